// ADPCM-A: six voices of 4-bit ADPCM from external memory, one nibble per envelope cycle.
#pragma once

#include <cstdint>

class ym2610_host;

struct adpcm_a_voice {
    uint8_t playing = 0;
    uint8_t low_nibble_next = 0;
    uint8_t current_byte = 0;
    uint32_t address = 0;        // byte address of the next fetch
    int32_t accumulator = 0;     // 12-bit, signed
    int32_t step_index = 0;
};

struct adpcm_a_engine {
    uint8_t regs[0x30] = {};
    adpcm_a_voice voice[6];
    // The mixed output changes only with a nibble or a register write.
    int32_t out_left = 0, out_right = 0;
    uint8_t dirty = 1;
    // Per voice, from the level registers: the accumulator's multiplier (0 when silent) and
    // shift, and all ones for each side it is heard on.
    int32_t scale[6] = {}, shift[6] = {}, left_mask[6] = {}, right_mask[6] = {};
};

void adpcm_a_reset(adpcm_a_engine& a);
// Register $00-$2F of bank 1. Key-ons restart voices at once; a dump (bit 7 of $00) stops
// them, and a dumped voice keeps sounding its last value until the next nibble time.
void adpcm_a_write(adpcm_a_engine& a, uint8_t reg, uint8_t data);
// Decodes one nibble per playing voice; returns the voices that reached their end.
uint8_t adpcm_a_clock(adpcm_a_engine& a, ym2610_host& host);
void adpcm_a_output(adpcm_a_engine& a, int32_t& left, int32_t& right);
// A block of frames: clocks on the frames marked in `env_ticked` and adds the output to
// `left`/`right`; returns the voices that reached their end.
uint8_t adpcm_a_render(adpcm_a_engine& a, ym2610_host& host, const uint8_t* env_ticked, int32_t* left,
                       int32_t* right, uint32_t frames);
