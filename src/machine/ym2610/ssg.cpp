#include "machine/ym2610/ssg.h"

namespace {

// Output of one channel at each of the 32 envelope levels; a fixed volume v > 0 is level 2v+1.
// Three channels at full level just fit 16 bits; a frame divides the weighted sum by 9 x 3.
const int32_t level_amplitude[32] = {
    0,    64,   156,  282,  356,  444,  524,   612,   738,   882,   1018,  1170,  1402,  1672,  1930,  2224,
    2668, 3190, 3706, 4292, 5152, 6162, 7152, 8270, 10000, 12012, 14046, 16310, 19926, 23952, 28264, 32764};

void env_restart(ssg_engine& ssg) {
    ssg.env_step = 0;
    ssg.env_holding = 0;
    ssg.env_invert = (ssg.regs[13] & 4) ? 0 : 0x1f;
}

uint32_t at_least_one(uint32_t period) { return period ? period : 1; }

void refresh_periods(ssg_engine& ssg) {
    const uint8_t* r = ssg.regs;
    for (int ch = 0; ch < 3; ++ch) ssg.tone_period[ch] = at_least_one(r[ch * 2] | ((r[ch * 2 + 1] & 15u) << 8));
    ssg.noise_period = at_least_one(r[6] & 31u) * 2;
    ssg.env_period = at_least_one(r[11] | (static_cast<uint32_t>(r[12]) << 8));
}

int32_t mix_channels(const ssg_engine& ssg) {
    const uint8_t* r = ssg.regs;
    uint32_t env_level = ssg.env_step ^ ssg.env_invert;
    uint32_t noise = ssg.noise_lfsr & 1;
    int32_t sum = 0;
    for (int ch = 0; ch < 3; ++ch) {
        uint32_t on = (ssg.tone_state[ch] | ((r[7] >> ch) & 1)) & (noise | ((r[7] >> (ch + 3)) & 1));
        if (!on) continue;
        uint8_t amp = r[8 + ch];
        uint32_t level = (amp & 0x10) ? env_level : ((amp & 15u) ? (amp & 15u) * 2 + 1 : 0);
        sum += level_amplitude[level];
    }
    return sum;
}

// One step at master / 32; returns the sum of the three channels.
int32_t ssg_tick(ssg_engine& ssg) {
    bool changed = ssg.dirty;
    for (int ch = 0; ch < 3; ++ch) {
        if (++ssg.tone_count[ch] >= ssg.tone_period[ch]) {
            ssg.tone_count[ch] = 0;
            ssg.tone_state[ch] ^= 1;
            changed = true;
        }
    }
    if (++ssg.noise_count >= ssg.noise_period) {
        ssg.noise_count = 0;
        uint32_t bit = (ssg.noise_lfsr ^ (ssg.noise_lfsr >> 3)) & 1;
        ssg.noise_lfsr = (ssg.noise_lfsr >> 1) | (bit << 16);
        changed = true;
    }
    // The period counter keeps running while the envelope holds.
    if (++ssg.env_count >= ssg.env_period) {
        ssg.env_count = 0;
        if (!ssg.env_holding && ++ssg.env_step > 31) {
            uint8_t shape = ssg.regs[13];
            bool cont = shape & 8, hold = !cont || (shape & 1);
            bool alternate = cont ? (shape & 2) : (shape & 4);
            if (alternate) ssg.env_invert ^= 0x1f;
            if (hold) {
                ssg.env_holding = 1;
                ssg.env_step = 31;
            } else {
                ssg.env_step = 0;
            }
        }
        changed = true;
    }
    if (changed) {
        ssg.dirty = 0;
        ssg.last_sum = mix_channels(ssg);
    }
    return ssg.last_sum;
}

}  // namespace

void ssg_reset(ssg_engine& ssg) {
    int32_t carry = ssg.carry;
    ssg = ssg_engine{};
    ssg.carry = carry;
    env_restart(ssg);
    refresh_periods(ssg);
}

void ssg_write(ssg_engine& ssg, uint8_t reg, uint8_t data) {
    if (reg > 15) return;
    ssg.regs[reg] = data;
    // The envelope restarts its shape but not its period counter.
    if (reg == 13) env_restart(ssg);
    refresh_periods(ssg);
    ssg.dirty = 1;
}

// Steps until the next tone edge, noise shift or envelope step.
uint32_t quiet_steps(const ssg_engine& ssg) {
    uint32_t n = ssg.env_period > ssg.env_count ? ssg.env_period - ssg.env_count : 1;
    for (int ch = 0; ch < 3; ++ch) {
        uint32_t t = ssg.tone_period[ch] > ssg.tone_count[ch] ? ssg.tone_period[ch] - ssg.tone_count[ch] : 1;
        n = t < n ? t : n;
    }
    uint32_t t = ssg.noise_period > ssg.noise_count ? ssg.noise_period - ssg.noise_count : 1;
    return (t < n ? t : n) - 1;
}

int32_t ssg_frame(ssg_engine& ssg, bool odd_frame) {
    // 4.5 steps per frame: an even frame weighs five new steps 2,2,2,2,1, an odd one the even
    // frame's last step once and four new steps twice.
    uint32_t steps = odd_frame ? 4 : 5;
    if (!ssg.dirty && ssg.quiet >= steps) {
        // Nothing changes within this frame: only the counters move.
        ssg.quiet -= steps;
        for (int ch = 0; ch < 3; ++ch) ssg.tone_count[ch] += steps;
        ssg.noise_count += steps;
        ssg.env_count += steps;
        int32_t v = ssg.last_sum;
        int32_t sum = odd_frame ? ssg.carry + 8 * v : 9 * v;
        if (!odd_frame) ssg.carry = v;
        return sum / 27;
    }
    int32_t sum;
    if (!odd_frame) {
        sum = 0;
        for (int i = 0; i < 4; ++i) sum += 2 * ssg_tick(ssg);
        ssg.carry = ssg_tick(ssg);
        sum += ssg.carry;
    } else {
        sum = ssg.carry;
        for (int i = 0; i < 4; ++i) sum += 2 * ssg_tick(ssg);
    }
    ssg.quiet = quiet_steps(ssg);
    return sum / 27;
}
