#include "machine/ym2610/ssg.h"

#include <algorithm>

#include "machine/ym2610/ssg_noise.h"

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

// A period counter run n steps: it wraps to 0 on reaching its period (at once, when a period
// write left it above); returns the number of wraps.
uint64_t run_counter(uint32_t& count, uint32_t period, uint64_t n) {
    if (n == 0) return 0;
    uint64_t wraps = 0;
    if (count >= period) {
        count = 0;
        wraps = 1;
        --n;
    }
    uint64_t total = count + n;
    count = static_cast<uint32_t>(total % period);
    return wraps + total / period;
}

// The end of a ramp: alternate, hold or start the next one.
void env_ramp_end(ssg_engine& ssg) {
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

// n envelope steps at once: whole ramps only flip the direction (alternating shapes), so
// the shape repeats every 64 steps unless it holds.
void run_envelope(ssg_engine& ssg, uint64_t n) {
    if (ssg.env_holding || n == 0) return;
    uint64_t to_end = 32u - ssg.env_step;
    if (n < to_end) {
        ssg.env_step = static_cast<uint8_t>(ssg.env_step + n);
        return;
    }
    n -= to_end;
    env_ramp_end(ssg);
    if (ssg.env_holding) return;
    // Every further 32 steps end a ramp the same way: an even number of them changes nothing.
    if ((n / 32) & 1) env_ramp_end(ssg);
    ssg.env_step = static_cast<uint8_t>(n % 32);
}

// Brings the sources that were left behind up to the present.
void catch_up(ssg_engine& ssg) {
    uint64_t n = ssg.lag;
    if (n == 0) return;
    ssg.lag = 0;
    uint8_t behind = static_cast<uint8_t>(~ssg.heard);
    for (int ch = 0; ch < 3; ++ch)
        if (behind & (SSG_TONE_A << ch))
            ssg.tone_state[ch] ^= run_counter(ssg.tone_count[ch], ssg.tone_period[ch], n) & 1;
    if (behind & SSG_NOISE)
        ssg.noise_lfsr = noise_after(ssg.noise_lfsr, run_counter(ssg.noise_count, ssg.noise_period, n));
    if (behind & SSG_ENVELOPE) run_envelope(ssg, run_counter(ssg.env_count, ssg.env_period, n));
}

// The sources that feed a channel that can be heard: one whose level is not a fixed 0, with
// that source enabled in the mixer. A holding envelope changes nothing either.
uint8_t heard_sources(const ssg_engine& ssg) {
    const uint8_t* r = ssg.regs;
    uint8_t heard = 0;
    for (int ch = 0; ch < 3; ++ch) {
        uint8_t amp = r[8 + ch];
        bool enveloped = amp & 0x10;
        if (!enveloped && !(amp & 15)) continue;
        if (!((r[7] >> ch) & 1)) heard |= static_cast<uint8_t>(SSG_TONE_A << ch);
        if (!((r[7] >> (ch + 3)) & 1)) heard |= SSG_NOISE;
        if (enveloped && !ssg.env_holding) heard |= SSG_ENVELOPE;
    }
    return heard;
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
        ssg.noise_lfsr = noise_shift(ssg.noise_lfsr);
        changed = true;
    }
    // The period counter keeps running while the envelope holds.
    if (++ssg.env_count >= ssg.env_period) {
        ssg.env_count = 0;
        if (!ssg.env_holding && ++ssg.env_step > 31) env_ramp_end(ssg);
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
    // What was left behind ran under the old registers.
    catch_up(ssg);
    ssg.regs[reg] = data;
    // The envelope restarts its shape but not its period counter.
    if (reg == 13) env_restart(ssg);
    refresh_periods(ssg);
    ssg.dirty = 1;
}

namespace {

uint32_t steps_to_wrap(uint32_t count, uint32_t period) { return period > count ? period - count : 1; }

// Steps until the next tone edge, noise shift or envelope step among the sources heard.
uint32_t quiet_steps(const ssg_engine& ssg) {
    uint32_t n = UINT32_MAX;
    if (ssg.heard & SSG_ENVELOPE) n = steps_to_wrap(ssg.env_count, ssg.env_period);
    for (int ch = 0; ch < 3; ++ch)
        if (ssg.heard & (SSG_TONE_A << ch)) n = std::min(n, steps_to_wrap(ssg.tone_count[ch], ssg.tone_period[ch]));
    if (ssg.heard & SSG_NOISE) n = std::min(n, steps_to_wrap(ssg.noise_count, ssg.noise_period));
    return n - 1;
}

// 4.5 steps per frame: an even frame weighs five new steps 2,2,2,2,1, an odd one the even
// frame's last step once and four new steps twice.
uint32_t steps_in_frame(bool odd_frame) { return odd_frame ? 4 : 5; }

int32_t stepped_frame(ssg_engine& ssg, bool odd_frame) {
    catch_up(ssg);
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
    ssg.heard = heard_sources(ssg);
    ssg.quiet = quiet_steps(ssg);
    return sum / 27;
}

// Frames in which nothing heard changes all hear the same sum: only the counters of what is
// heard move. Returns how many of the frames from `first` on it took.
uint32_t quiet_frames(ssg_engine& ssg, int32_t* out, uint32_t first, uint32_t frames, bool first_odd) {
    if (ssg.dirty) return 0;
    uint32_t steps = 0, n = first;
    const int32_t v = ssg.last_sum, even_value = 9 * v / 27, odd_value = 8 * v;
    for (; n < frames; ++n) {
        bool odd = ((n + first_odd) & 1) != 0;
        uint32_t frame_steps = steps_in_frame(odd);
        if (ssg.quiet - steps < frame_steps) break;
        steps += frame_steps;
        if (odd) {
            out[n] = (ssg.carry + odd_value) / 27;
        } else {
            out[n] = even_value;
            ssg.carry = v;
        }
    }
    ssg.quiet -= steps;
    for (int ch = 0; ch < 3; ++ch)
        if (ssg.heard & (SSG_TONE_A << ch)) ssg.tone_count[ch] += steps;
    if (ssg.heard & SSG_NOISE) ssg.noise_count += steps;
    if (ssg.heard & SSG_ENVELOPE) ssg.env_count += steps;
    ssg.lag += steps;
    return n - first;
}

}  // namespace

void ssg_render(ssg_engine& ssg, int32_t* out, uint32_t frames, bool first_odd) {
    for (uint32_t n = 0; n < frames;) {
        n += quiet_frames(ssg, out, n, frames, first_odd);
        if (n == frames) break;
        out[n] = stepped_frame(ssg, ((n + first_odd) & 1) != 0);
        ++n;
    }
}

int32_t ssg_frame(ssg_engine& ssg, bool odd_frame) {
    int32_t out;
    ssg_render(ssg, &out, 1, odd_frame);
    return out;
}
