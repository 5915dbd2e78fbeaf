// ADPCM-B: the delta-T unit, one voice of 4-bit ADPCM at a programmable rate.
#pragma once

#include <cstdint>

class ym2610_host;

struct adpcm_b_engine {
    uint8_t regs[0x10] = {};     // $10-$1F of bank 0
    uint8_t playing = 0;
    uint8_t end_flag = 0;
    uint32_t address = 0;        // nibble address of the next fetch
    uint8_t byte = 0;            // the byte whose high nibble was fetched last
    uint32_t position = 0;       // 16-bit fraction between decoded values
    int32_t accumulator = 0;
    int32_t previous = 0;
    int32_t step = 127;
};

void adpcm_b_reset(adpcm_b_engine& b);
void adpcm_b_write(adpcm_b_engine& b, uint8_t reg, uint8_t data);
void adpcm_b_clock(adpcm_b_engine& b, ym2610_host& host);
void adpcm_b_output(const adpcm_b_engine& b, int32_t& left, int32_t& right);
// A block of frames, clocked and added to `left`/`right`.
void adpcm_b_render(adpcm_b_engine& b, ym2610_host& host, int32_t* left, int32_t* right, uint32_t frames);
