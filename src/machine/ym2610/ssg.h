// The SSG: three square-wave tone channels, a noise source, the mixer and the hardware
// envelope, stepped at master / 32 and averaged into output frames.
#pragma once

#include <cstdint>

struct ssg_engine {
    uint8_t regs[16] = {};
    uint32_t tone_count[3] = {0, 0, 0};
    uint8_t tone_state[3] = {0, 0, 0};
    uint32_t noise_count = 0;
    uint32_t noise_lfsr = 1;
    uint32_t env_count = 0;
    uint8_t env_step = 0;       // 0-31 within the current ramp
    uint8_t env_invert = 0;     // $1F while the ramp falls
    uint8_t env_holding = 0;
    int32_t carry = 0;          // the last step of an even frame, weighted into the odd one
    // Derived from the registers.
    uint32_t tone_period[3] = {1, 1, 1};
    uint32_t noise_period = 2;  // in steps: the noise shifts at half the tone rate
    uint32_t env_period = 1;
    // The channel sum only changes when a tone, the noise or the envelope does.
    int32_t last_sum = 0;
    uint8_t dirty = 1;
    uint32_t quiet = 0;         // steps ahead known to change nothing
    // Sources (ssg_source bits) that can change what is heard. The others are not stepped
    // frame by frame: they are `lag` steps behind and catch up in closed form before a
    // register write or a frame that steps everything.
    uint8_t heard = 0;
    uint64_t lag = 0;
};

enum ssg_source : uint8_t {
    SSG_TONE_A = 1, SSG_TONE_B = 2, SSG_TONE_C = 4, SSG_NOISE = 8, SSG_ENVELOPE = 16,
};

void ssg_reset(ssg_engine& ssg);
void ssg_write(ssg_engine& ssg, uint8_t reg, uint8_t data);
// One output frame: 4.5 steps, averaged with the even/odd frame pattern.
int32_t ssg_frame(ssg_engine& ssg, bool odd_frame);
// A block of frames into `out`, the first of them odd or even.
void ssg_render(ssg_engine& ssg, int32_t* out, uint32_t frames, bool first_odd);
