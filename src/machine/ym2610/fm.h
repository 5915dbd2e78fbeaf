// The FM part of the chip: up to six OPN channel slots of four operators, the LFO and the
// envelope clock. All arithmetic is the chip's own: log-sine and exponent tables, a 20-bit
// phase accumulator per operator and 10-bit attenuation envelopes.
#pragma once

#include <cstdint>

enum fm_env_state : uint8_t { FM_ATTACK = 0, FM_DECAY = 1, FM_SUSTAIN = 2, FM_RELEASE = 3 };

struct fm_operator {
    // Register fields.
    uint8_t detune = 0;      // 3 bits; bit 2 negates
    uint8_t multiple = 0;    // 4 bits; 0 means one half
    uint8_t total_level = 0; // 7 bits
    uint8_t key_scale = 0;   // 2 bits
    uint8_t attack = 0, decay = 0, sustain_rate = 0, release = 0;  // 5, 5, 5, 4 bits
    uint8_t sustain_level = 0;  // 4 bits
    uint8_t am_enable = 0;
    uint8_t ssg_eg = 0;      // 4 bits; bit 3 enables

    // State.
    uint32_t phase = 0;      // 20 bits
    int32_t env_att = 0x3ff; // 10 bits of attenuation, 0 loudest
    fm_env_state env_state = FM_RELEASE;
    uint8_t key_live = 0;    // as last written through $28
    uint8_t key_state = 0;   // as sampled by the last clock
    uint8_t ssg_inverted = 0;

    // Derived from the registers and the channel's frequency; refreshed when they change.
    uint32_t phase_step = 0;   // without vibrato
    uint32_t step = 0;         // in use: with the vibrato offset of the channel's `step_pm`
    int32_t detune_delta = 0;
    uint8_t keycode = 0;
    uint8_t eg_rate[4] = {0, 0, 0, 0};
    uint16_t eg_mask[4] = {0, 0, 0, 0};
    uint8_t eg_index_shift[4] = {0, 0, 0, 0};
    uint16_t sustain_att = 0;
    uint16_t tl_att = 0;
    uint32_t am_mask = 0;      // all ones when the LFO's tremolo applies
    uint32_t attenuation = 0x3ff;  // envelope and total level, refreshed when either changes
    uint32_t level_offset = 0xffc; // the same with the tremolo, in log-sine units
};

struct fm_channel {
    fm_operator op[4];          // operators 1-4
    uint16_t block_fnum = 0;    // 3-bit block and 11-bit F-number
    uint8_t feedback = 0, algorithm = 0;
    uint8_t pan = 0xc0;         // bit 7 left, bit 6 right
    uint8_t am_sensitivity = 0, pm_sensitivity = 0;
    int16_t fb_history[2] = {0, 0};  // operator 1's last two outputs
    uint8_t present = 0;
    uint8_t dirty = 1;
    uint8_t dirty_attenuation = 1;
    uint8_t dirty_level = 1;
    uint8_t silent = 0;         // every operator at full attenuation
    uint32_t level_am = 0;      // tremolo the operators' level offsets include
    uint8_t step_pm = 0xff;     // LFO position the operators' steps were made for
    uint8_t key_pending = 0;    // a $28 write waits for the next sample
    uint8_t ssg_eg_any = 0;     // an operator has SSG-EG on
    // Envelope counter bits of which, while one is set on a tick, no operator's envelope can
    // step or change state; 0 while a change of state waits for the next tick.
    uint32_t env_wait_mask = 0;
};

struct fm_engine {
    fm_channel ch[6];
    uint8_t channel_mask = 0;
    uint32_t env_counter = 0;    // two low bits count the thirds of an envelope cycle
    uint8_t lfo_enable = 0, lfo_rate = 0;
    int32_t lfo_sub = 0;
    uint32_t lfo_step = 0;
    uint8_t mode = 0;            // $27
    uint16_t special_fnum[3] = {0, 0, 0};  // channel 2's operators 1-3 in special mode
    uint8_t fnum_latch = 0, special_latch = 0;  // bit 7 set: a high byte waits for its low byte
};

// The most frames one `fm_render` call takes.
constexpr uint32_t fm_max_block = 128;

void fm_init(fm_engine& fm, uint8_t channel_mask);
void fm_reset(fm_engine& fm);
// `bank` 0 or 1; `reg` $21-$B6 of that bank.
void fm_write(fm_engine& fm, unsigned bank, uint8_t reg, uint8_t data);
// Advances `frames` (at most `fm_max_block`) output frames of 144 master clocks, adds the
// channels to `left`/`right` and marks in `env_ticked` the frames in which the envelope clock
// ticked (the ADPCM-A voices share it).
void fm_render(fm_engine& fm, int32_t* left, int32_t* right, uint8_t* env_ticked, uint32_t frames);
