#include "machine/ym2610/fm.h"

#include <cmath>
#include <numbers>

namespace {

// The chip's two tables, a quarter wave of -log2(sin) in 4.8 fixed point and 2^x over one
// octave with a 10-bit fraction, expanded for speed: the log-sine over the whole wave with the
// sign in bit 13, and the signed exponent with its octave shift for every level reachable.
struct fm_tables {
    uint16_t log_sin[1024];
    int16_t volume[0x4000];
    uint8_t eg_increment[64][8];
    fm_tables() {
        uint16_t quarter[256], exponent[256];
        for (int i = 0; i < 256; ++i) {
            double s = std::sin((2.0 * i + 1.0) * std::numbers::pi / 1024.0);
            quarter[i] = static_cast<uint16_t>(std::lround(-std::log2(s) * 256.0));
            exponent[i] = static_cast<uint16_t>(std::lround((std::exp2(i / 256.0) - 1.0) * 1024.0));
        }
        for (int i = 0; i < 1024; ++i)
            log_sin[i] = static_cast<uint16_t>(quarter[(i & 0x100) ? (~i & 0xff) : (i & 0xff)] | ((i & 0x200) << 4));
        for (uint32_t level = 0; level < 0x2000; ++level) {
            uint32_t whole = level >> 8;
            int32_t mag = whole >= 13 ? 0 : static_cast<int32_t>(((exponent[~level & 0xff] | 0x400u) << 2) >> whole);
            volume[level] = static_cast<int16_t>(mag);
            volume[level | 0x2000] = static_cast<int16_t>(-mag);
        }
        // Below rate 48 an envelope step adds 0 or 1 in one of four patterns; above, the
        // patterns double per group of four rates, up to 8 at rates 60-63.
        static const uint8_t low[4][8] = {{0, 1, 0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 1, 1, 0, 1},
                                          {0, 1, 1, 1, 0, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1}};
        static const uint8_t high[4][8] = {{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 2},
                                           {1, 2, 1, 2, 1, 2, 1, 2}, {1, 2, 2, 2, 1, 2, 2, 2}};
        for (int rate = 0; rate < 64; ++rate) {
            for (int k = 0; k < 8; ++k) {
                uint8_t v;
                if (rate < 2) v = 0;
                else if (rate < 4) v = low[0][k];
                else if (rate < 48) v = low[rate & 3][k];
                else if (rate < 60) v = static_cast<uint8_t>(high[rate & 3][k] << ((rate - 48) >> 2));
                else v = 8;
                eg_increment[rate][k] = v;
            }
        }
    }
};
const fm_tables tables;

const uint8_t detune_table[4][32] = {
    {0},
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 8, 8},
    {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 16, 16, 16},
    {2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 22, 22, 22, 22},
};

// Samples per LFO step for each rate setting.
const uint8_t lfo_period[8] = {108, 77, 71, 67, 62, 44, 8, 5};
// A stopped LFO restarts two samples behind a full period.
constexpr int32_t lfo_sub_start = -2;

// Vibrato: for each sensitivity and eighth of a quarter wave, two right shifts of the
// F-number's top seven bits whose sum is the offset (7 drops the term).
const uint8_t pm_shift_a[8][8] = {
    {7, 7, 7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7, 1, 1},
    {7, 7, 7, 7, 1, 1, 1, 1}, {7, 7, 7, 1, 1, 1, 1, 0}, {7, 7, 1, 1, 0, 0, 0, 0},
    {7, 7, 1, 1, 0, 0, 0, 0}, {7, 7, 1, 1, 0, 0, 0, 0}};
const uint8_t pm_shift_b[8][8] = {
    {7, 7, 7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 2, 2, 2, 2}, {7, 7, 7, 2, 2, 2, 7, 7},
    {7, 7, 2, 2, 7, 7, 2, 2}, {7, 7, 2, 7, 7, 7, 2, 7}, {7, 7, 7, 2, 7, 7, 2, 1},
    {7, 7, 7, 2, 7, 7, 2, 1}, {7, 7, 7, 2, 7, 7, 2, 1}};

const uint8_t am_shift[4] = {8, 3, 1, 0};

// Operator index (0-3 for operators 1-4) of a register's slot field.
const uint8_t slot_operator[4] = {0, 2, 1, 3};

inline uint8_t keycode_of(uint32_t block_fnum) {
    uint32_t block = (block_fnum >> 11) & 7;
    uint32_t f11 = (block_fnum >> 10) & 1, f10 = (block_fnum >> 9) & 1;
    uint32_t f9 = (block_fnum >> 8) & 1, f8 = (block_fnum >> 7) & 1;
    uint32_t n3 = (f11 & (f10 | f9 | f8)) | ((f11 ^ 1) & f10 & f9 & f8);
    return static_cast<uint8_t>((block << 2) | (f11 << 1) | n3);
}

inline uint32_t step_from_fnum(uint32_t fnum12, uint32_t block, const fm_operator& op) {
    uint32_t base = (fnum12 << block) >> 2;
    base = (base + static_cast<uint32_t>(op.detune_delta)) & 0x1ffff;
    uint32_t mul2 = op.multiple ? op.multiple * 2u : 1u;
    return (base * mul2) >> 1;
}

uint16_t operator_block_fnum(const fm_engine& fm, int chan, int opi) {
    if (chan == 2 && (fm.mode & 0xc0) && opi != 3) {
        static const uint8_t special_index[3] = {1, 2, 0};
        return fm.special_fnum[special_index[opi]];
    }
    return fm.ch[chan].block_fnum;
}

void refresh_channel(fm_engine& fm, int chan) {
    fm_channel& c = fm.ch[chan];
    for (int i = 0; i < 4; ++i) {
        fm_operator& op = c.op[i];
        uint16_t bf = operator_block_fnum(fm, chan, i);
        op.keycode = keycode_of(bf);
        int32_t dt = detune_table[op.detune & 3][op.keycode];
        op.detune_delta = (op.detune & 4) ? -dt : dt;
        op.phase_step = step_from_fnum((bf & 0x7ffu) << 1, (bf >> 11) & 7, op);
        uint32_t ksr = op.keycode >> (3 - op.key_scale);
        auto rate = [ksr](uint32_t r) -> uint8_t {
            if (r == 0) return 0;
            uint32_t v = 2 * r + ksr;
            return static_cast<uint8_t>(v > 63 ? 63 : v);
        };
        op.eg_rate[FM_ATTACK] = rate(op.attack);
        op.eg_rate[FM_DECAY] = rate(op.decay);
        op.eg_rate[FM_SUSTAIN] = rate(op.sustain_rate);
        op.eg_rate[FM_RELEASE] = rate(op.release * 2u + 1u);
        // A rate steps when the envelope counter's low (11 - rate / 4) bits are zero; the next
        // three bits pick the increment.
        for (int st = 0; st < 4; ++st) {
            uint32_t shift = op.eg_rate[st] >> 2;
            uint32_t low = shift < 11 ? 11 - shift : 0;
            op.eg_mask[st] = static_cast<uint16_t>((1u << low) - 1);
            op.eg_index_shift[st] = static_cast<uint8_t>(low);
        }
        uint32_t sl = op.sustain_level == 15 ? 31 : op.sustain_level;
        op.sustain_att = static_cast<uint16_t>(sl << 5);
        op.tl_att = static_cast<uint16_t>(op.total_level << 3);
    }
    c.dirty = 0;
}

void start_attack(fm_operator& op) {
    op.env_state = FM_ATTACK;
    if (op.eg_rate[FM_ATTACK] >= 62) op.env_att = 0;
}

void clock_keystate(fm_operator& op) {
    uint8_t live = op.key_live;
    op.key_state = live;
    if (live) {
        op.phase = 0;
        op.ssg_inverted = (op.ssg_eg >> 2) & 1;
        start_attack(op);
    } else {
        if ((op.ssg_eg & 8) && op.ssg_inverted) op.env_att = (0x200 - op.env_att) & 0x3ff;
        op.ssg_inverted = 0;
        op.env_state = FM_RELEASE;
    }
}

// SSG-EG ($90-$9F: bit 3 on, bit 2 attack, bit 1 alternate, bit 0 hold), sample by sample
// from key-on. The attack steps as without it; decay, sustain and release step four times as
// far and stop at $200, the bottom of every shape. Inverted (by the attack bit from key-on, by
// an alternation, or by a hold's final inversion, attack XOR alternate) the level heard is the
// envelope mirrored about $200: $200 - attenuation. Every sample at $200 or above, the key-on's
// $3FF included, a repeating shape restarts its attack (the phase too unless it alternates) and
// an alternating one flips; a holding shape takes its final inversion and, once out of the
// attack, holds: at $200 (full level) if inverted, else at $3FF. Inverted above $200, which only
// an attack from a key-on reaches, a repeating shape is silent and a holding one ($0B, $0D) is
// heard as the ten-bit mirror ($200 - att) & $3FF, a faint $281-$3FF, once the attack is below
// $380. A key-off makes the mirrored level the attenuation the release starts from (from above
// $200 that is above $200 too, which the release ends at once at $3FF).
void clock_ssg_eg(fm_operator& op) {
    if (!(op.env_att & 0x200)) return;
    if (op.env_state == FM_RELEASE) {
        op.env_att = 0x3ff;
        return;
    }
    uint8_t mode = op.ssg_eg;
    if (mode & 1) {
        op.ssg_inverted = ((mode >> 2) ^ (mode >> 1)) & 1;
        if (op.env_state != FM_ATTACK && !op.ssg_inverted) op.env_att = 0x3ff;
    } else {
        op.ssg_inverted ^= (mode >> 1) & 1;
        if (op.env_state == FM_DECAY || op.env_state == FM_SUSTAIN) start_attack(op);
        if (!(mode & 2)) op.phase = 0;
    }
}

// At the next tick an attack or decay that reached its end moves on to the next state.
inline bool state_change_due(const fm_operator& op) {
    return (op.env_state == FM_ATTACK && op.env_att == 0) ||
           (op.env_state == FM_DECAY && op.env_att >= op.sustain_att);
}

// Returns whether the attenuation moved.
bool clock_envelope(fm_operator& op, uint32_t counter) {
    if (state_change_due(op)) {
        if (op.env_state == FM_ATTACK) op.env_state = FM_DECAY;
        if (op.env_state == FM_DECAY && op.env_att >= op.sustain_att) op.env_state = FM_SUSTAIN;
    }
    uint32_t st = op.env_state;
    if (counter & op.eg_mask[st]) return false;
    uint32_t rate = op.eg_rate[st];
    int32_t inc = tables.eg_increment[rate][(counter >> op.eg_index_shift[st]) & 7];
    int32_t before = op.env_att;
    if (st == FM_ATTACK) {
        if (rate < 62) op.env_att += (~op.env_att * inc) >> 4;
    } else if (op.ssg_eg & 8) {
        if (op.env_att < 0x200) op.env_att += 4 * inc;
    } else {
        op.env_att += inc;
        if (op.env_att > 0x3ff) op.env_att = 0x3ff;
    }
    return op.env_att != before;
}

// A holding shape's inverted attack is silent until it is below this.
constexpr uint32_t ssg_hold_heard_below = 0x380;

// The level an inverted SSG-EG envelope is heard at: see `clock_ssg_eg`.
inline uint32_t ssg_inverted_level(uint8_t mode, uint32_t att) {
    if (att <= 0x200) return 0x200 - att;
    bool holding = mode & 1;
    return holding && att < ssg_hold_heard_below ? (0x200 - att) & 0x3ff : 0x3ff;
}

// The envelope's attenuation with the total level, clamped; the tremolo is added per sample.
// Adding it after the clamp is exact: at $3FF or more the operator is silent either way.
inline void refresh_attenuation(fm_operator& op) {
    uint32_t att = static_cast<uint32_t>(op.env_att);
    if ((op.ssg_eg & 8) && op.ssg_inverted) att = ssg_inverted_level(op.ssg_eg, att);
    att += op.tl_att;
    op.attenuation = att > 0x3ff ? 0x3ff : att;
}

// What every channel needs to know about one frame: the envelope clock and the LFO position.
struct fm_frame_clock {
    uint32_t env_count;
    uint32_t env_test;  // `env_count` on a tick, else all ones: see `env_wait_mask`
    uint8_t env_tick;
    uint8_t lfo_step;
    uint8_t update;     // the LFO moved (or the block starts): every channel needs an update
};

void clock_lfo(fm_engine& fm) {
    if (!fm.lfo_enable) {
        fm.lfo_sub = lfo_sub_start;
        fm.lfo_step = 0;
    } else if (++fm.lfo_sub >= lfo_period[fm.lfo_rate]) {
        fm.lfo_sub = 0;
        fm.lfo_step = (fm.lfo_step + 1) & 0x7f;
    }
}

// Vibrato position 0..31 and tremolo depth 0..126 of an LFO step.
inline uint32_t lfo_pm_of(uint32_t lfo_step) { return lfo_step >> 2; }
inline uint32_t lfo_am_of(uint32_t lfo_step) {
    uint32_t tri = (lfo_step & 0x40) ? (lfo_step & 0x3f) : (~lfo_step & 0x3f);
    return tri << 1;
}

// Clocks the envelope counter and the LFO for a block of frames, once for all channels.
void clock_frames(fm_engine& fm, fm_frame_clock* clocks, uint8_t* env_ticked, uint32_t frames) {
    for (uint32_t i = 0; i < frames; ++i) {
        fm.env_counter += 1;
        if ((fm.env_counter & 3) == 3) fm.env_counter += 1;
        uint32_t before = fm.lfo_step;
        clock_lfo(fm);
        fm_frame_clock& k = clocks[i];
        k.env_count = fm.env_counter >> 2;
        k.env_tick = (fm.env_counter & 3) == 0;
        k.env_test = k.env_tick ? k.env_count : ~0u;
        k.lfo_step = static_cast<uint8_t>(fm.lfo_step);
        // The first frame also takes up whatever register writes left pending.
        k.update = static_cast<uint8_t>(i == 0 || fm.lfo_step != before);
        env_ticked[i] = k.env_tick;
    }
}

uint32_t vibrato_step(uint32_t lfo_pm, uint16_t bf, uint8_t pms, const fm_operator& op) {
    uint32_t fnum = bf & 0x7ffu;
    uint32_t l = lfo_pm & 15;
    if (l & 8) l ^= 15;
    uint32_t top = fnum >> 4;
    uint32_t delta = (top >> pm_shift_a[pms][l]) + (top >> pm_shift_b[pms][l]);
    if (pms > 5) delta <<= pms - 5;
    delta >>= 2;
    uint32_t f = fnum << 1;
    f = (lfo_pm & 16) ? f - delta : f + delta;
    return step_from_fnum(f & 0xfff, (bf >> 11) & 7, op);
}

// The vibrato offset changes only with the LFO step: refresh the steps when it moves.
void refresh_steps(fm_engine& fm, int chan, const fm_frame_clock& k) {
    fm_channel& c = fm.ch[chan];
    uint32_t pm = c.pm_sensitivity ? lfo_pm_of(k.lfo_step) : 0;
    if (pm == c.step_pm) return;
    for (int i = 0; i < 4; ++i) {
        fm_operator& op = c.op[i];
        op.step = pm ? vibrato_step(pm, operator_block_fnum(fm, chan, i), c.pm_sensitivity, op) : op.phase_step;
    }
    c.step_pm = static_cast<uint8_t>(pm);
}

void clock_envelopes(fm_channel& c, const fm_frame_clock& k) {
    for (int i = 0; i < 4; ++i) {
        fm_operator& op = c.op[i];
        bool changed = c.dirty_attenuation;
        if (op.key_live != op.key_state) {
            clock_keystate(op);
            changed = true;
        }
        if (op.ssg_eg & 8) {
            clock_ssg_eg(op);
            changed = true;
        }
        if (k.env_tick) changed |= clock_envelope(op, k.env_count);
        if (changed) {
            refresh_attenuation(op);
            c.dirty_level = 1;
        }
    }
    c.key_pending = 0;
    c.dirty_attenuation = 0;
    // Most ticks step no envelope at all: find the counter bits that will keep it so.
    uint32_t wait = ~0u;
    for (const fm_operator& op : c.op) wait &= state_change_due(op) ? 0 : op.eg_mask[op.env_state];
    c.env_wait_mask = wait;
}

// The operators' level offsets follow their attenuation and the tremolo.
void refresh_levels(fm_channel& c, const fm_frame_clock& k) {
    uint32_t am = lfo_am_of(k.lfo_step) >> am_shift[c.am_sensitivity];
    if (am == c.level_am && !c.dirty_level) return;
    c.silent = 1;
    for (fm_operator& op : c.op) {
        op.level_offset = (op.attenuation + (am & op.am_mask)) << 2;
        c.silent &= op.attenuation >= 0x3ff;
    }
    c.level_am = am;
    c.dirty_level = 0;
}

// Everything of a frame but the phase advance and the output: the part that only changes on
// an envelope tick, an LFO step, with SSG-EG or after a register write.
void update_channel(fm_engine& fm, int chan, const fm_frame_clock& k) {
    fm_channel& c = fm.ch[chan];
    if (c.dirty) {
        refresh_channel(fm, chan);
        c.step_pm = 0xff;
        c.dirty_attenuation = 1;
    }
    refresh_steps(fm, chan, k);
    if (c.key_pending | c.ssg_eg_any | k.env_tick | c.dirty_attenuation) clock_envelopes(c, k);
    refresh_levels(c, k);
}

inline void advance_phases(fm_channel& c) {
    for (fm_operator& op : c.op) op.phase = (op.phase + op.step) & 0xfffff;
}

// An operator's 14-bit signed output with `mod` added to its 10-bit phase. The attenuation (at
// most $47D with the tremolo) never carries into the sign bit of the log-sine value. Nothing is
// rounded on the way from the envelope: a level step is four log-sine units (1/64 octave), and
// only the exponent table, its octave shift and each carrier's halving round the sample.
inline int32_t operator_output(const fm_operator& op, int32_t mod) {
    uint32_t phase = (op.phase >> 10) + static_cast<uint32_t>(mod);
    return tables.volume[tables.log_sin[phase & 0x3ff] + op.level_offset];
}

// Operator 1 (`o1`, fed back) is modulated by `mod1`; other modulation adds half an output to
// the phase, and each heard operator is halved before the channel sums them.
template <unsigned ALGORITHM>
int32_t algorithm_output(const fm_channel& c, int32_t mod1, int32_t& o1) {
    o1 = operator_output(c.op[0], mod1);
    auto out = [&](int i, int32_t mod) { return operator_output(c.op[i], mod >> 1); };
    int32_t o2, o3, o4;
    switch (ALGORITHM) {
    case 0: o2 = out(1, o1); o3 = out(2, o2); o4 = out(3, o3); return o4 >> 1;
    case 1: o2 = out(1, 0); o3 = out(2, o1 + o2); o4 = out(3, o3); return o4 >> 1;
    case 2: o2 = out(1, 0); o3 = out(2, o2); o4 = out(3, o1 + o3); return o4 >> 1;
    case 3: o2 = out(1, o1); o3 = out(2, 0); o4 = out(3, o2 + o3); return o4 >> 1;
    case 4: o2 = out(1, o1); o3 = out(2, 0); o4 = out(3, o3); return (o2 >> 1) + (o4 >> 1);
    case 5: o2 = out(1, o1); o3 = out(2, o1); o4 = out(3, o1); return (o2 >> 1) + (o3 >> 1) + (o4 >> 1);
    case 6: o2 = out(1, o1); o3 = out(2, 0); o4 = out(3, 0); return (o2 >> 1) + (o3 >> 1) + (o4 >> 1);
    default: o2 = out(1, 0); o3 = out(2, 0); o4 = out(3, 0); return (o1 >> 1) + (o2 >> 1) + (o3 >> 1) + (o4 >> 1);
    }
}

// One channel over a block, frame by frame into `out`. Registers change only between blocks,
// so the algorithm gets a loop of its own and the feedback setting stays in registers.
template <unsigned ALGORITHM>
void render_channel(fm_engine& fm, int chan, const fm_frame_clock* clocks, uint32_t frames, int32_t* out) {
    fm_channel& c = fm.ch[chan];
    // Operator 1 feeds back the sum of its last two outputs, shifted.
    const uint32_t fb_shift = 10u - c.feedback;
    const int32_t fb_on = c.feedback ? -1 : 0;
    int32_t older = c.fb_history[0], newer = c.fb_history[1];
    for (uint32_t i = 0; i < frames; ++i) {
        const fm_frame_clock& k = clocks[i];
        if (k.update | c.ssg_eg_any | ((k.env_test & c.env_wait_mask) == 0)) update_channel(fm, chan, k);
        advance_phases(c);
        int32_t o1 = 0;
        // Every operator fully attenuated puts out 0 whatever its phase.
        out[i] = c.silent ? 0 : algorithm_output<ALGORITHM>(c, ((older + newer) >> fb_shift) & fb_on, o1);
        older = newer;
        newer = o1;
    }
    c.fb_history[0] = static_cast<int16_t>(older);
    c.fb_history[1] = static_cast<int16_t>(newer);
}

// Released to full attenuation with nothing pending, a channel stays silent until a register
// write: its envelopes cannot move, so only the phases need to run on.
bool channel_idle(const fm_channel& c) {
    if (c.dirty | c.key_pending | c.dirty_attenuation | c.ssg_eg_any | !c.silent) return false;
    for (const fm_operator& op : c.op)
        if (op.env_state != FM_RELEASE || op.env_att < 0x3ff) return false;
    return true;
}

// A block of steps (each below 2^21) adds up without a carry out of 32 bits, so the 20-bit
// wrap can be taken once at the end.
static_assert(uint64_t{fm_max_block} * ((0x1ffffu * 30u) >> 1) < (uint64_t{1} << 32));

// The phases advance by n steps at once over each run of frames with the same vibrato
// position: the whole block without vibrato.
void run_idle_channel(fm_engine& fm, int chan, const fm_frame_clock* clocks, uint32_t frames) {
    fm_channel& c = fm.ch[chan];
    for (uint32_t i = 0; i < frames;) {
        refresh_steps(fm, chan, clocks[i]);
        uint32_t run = 1;
        if (c.pm_sensitivity == 0) {
            run = frames - i;
        } else {
            uint32_t pm = lfo_pm_of(clocks[i].lfo_step);
            while (i + run < frames && lfo_pm_of(clocks[i + run].lfo_step) == pm) ++run;
        }
        for (fm_operator& op : c.op) op.phase = (op.phase + op.step * run) & 0xfffff;
        i += run;
    }
    c.fb_history[0] = frames > 1 ? 0 : c.fb_history[1];
    c.fb_history[1] = 0;
}

using channel_renderer = void (*)(fm_engine&, int, const fm_frame_clock*, uint32_t, int32_t*);
const channel_renderer renderers[8] = {render_channel<0>, render_channel<1>, render_channel<2>, render_channel<3>,
                                       render_channel<4>, render_channel<5>, render_channel<6>, render_channel<7>};

void mix_channel(const fm_channel& c, const int32_t* out, int32_t* left, int32_t* right, uint32_t frames) {
    if (c.pan & 0x80)
        for (uint32_t i = 0; i < frames; ++i) left[i] += out[i];
    if (c.pan & 0x40)
        for (uint32_t i = 0; i < frames; ++i) right[i] += out[i];
}

}  // namespace

void fm_init(fm_engine& fm, uint8_t channel_mask) {
    fm = fm_engine{};
    fm.channel_mask = channel_mask;
    fm_reset(fm);
}

void fm_reset(fm_engine& fm) {
    uint8_t mask = fm.channel_mask;
    uint32_t counter = fm.env_counter;
    fm = fm_engine{};
    fm.channel_mask = mask;
    fm.env_counter = counter;
    fm.lfo_sub = lfo_sub_start;
    for (int i = 0; i < 6; ++i) fm.ch[i].present = (mask >> i) & 1;
}

void fm_write(fm_engine& fm, unsigned bank, uint8_t reg, uint8_t data) {
    if (reg < 0x30) {
        if (bank != 0) return;
        switch (reg) {
        case 0x22:
            fm.lfo_enable = (data >> 3) & 1;
            fm.lfo_rate = data & 7;
            break;
        case 0x27:
            if ((fm.mode ^ data) & 0xc0) fm.ch[2].dirty = 1;
            fm.mode = data;
            break;
        case 0x28: {
            unsigned code = data & 7;
            if ((code & 3) == 3) break;
            int chan = static_cast<int>((code & 3) + ((code & 4) ? 3 : 0));
            for (int i = 0; i < 4; ++i) fm.ch[chan].op[i].key_live = (data >> (4 + i)) & 1;
            fm.ch[chan].key_pending = 1;
            break;
        }
        default:
            break;
        }
        return;
    }
    unsigned sub = reg & 3;
    if (sub == 3) return;
    int chan = static_cast<int>(bank * 3 + sub);
    fm_channel& c = fm.ch[chan];
    if (reg < 0xa0) {
        fm_operator& op = c.op[slot_operator[(reg >> 2) & 3]];
        switch (reg & 0xf0) {
        case 0x30: op.detune = (data >> 4) & 7; op.multiple = data & 15; break;
        case 0x40: op.total_level = data & 0x7f; break;
        case 0x50: op.key_scale = data >> 6; op.attack = data & 31; break;
        case 0x60:
            op.am_enable = data >> 7;
            op.am_mask = op.am_enable ? ~0u : 0u;
            c.dirty_level = 1;
            op.decay = data & 31;
            break;
        case 0x70: op.sustain_rate = data & 31; break;
        case 0x80: op.sustain_level = data >> 4; op.release = data & 15; break;
        case 0x90:
            op.ssg_eg = data & 15;
            c.ssg_eg_any = 0;
            for (const fm_operator& o : c.op) c.ssg_eg_any |= o.ssg_eg >> 3;
            break;
        default: break;
        }
        c.dirty = 1;
        return;
    }
    switch (reg & 0xfc) {
    case 0xa0:
        if (fm.fnum_latch & 0x80) {
            c.block_fnum = static_cast<uint16_t>(((fm.fnum_latch & 0x3f) << 8) | data);
            c.dirty = 1;
        }
        break;
    case 0xa4:
        fm.fnum_latch = static_cast<uint8_t>(0x80 | (data & 0x3f));
        break;
    case 0xa8:
        if (bank == 0 && (fm.special_latch & 0x80)) {
            fm.special_fnum[sub] = static_cast<uint16_t>(((fm.special_latch & 0x3f) << 8) | data);
            fm.ch[2].dirty = 1;
        }
        break;
    case 0xac:
        if (bank == 0) fm.special_latch = static_cast<uint8_t>(0x80 | (data & 0x3f));
        break;
    case 0xb0:
        c.feedback = (data >> 3) & 7;
        c.algorithm = data & 7;
        break;
    case 0xb4:
        c.pan = data & 0xc0;
        c.am_sensitivity = (data >> 4) & 3;
        if ((data & 7) != c.pm_sensitivity) c.dirty = 1;
        c.pm_sensitivity = data & 7;
        break;
    default:
        break;
    }
}

void fm_render(fm_engine& fm, int32_t* left, int32_t* right, uint8_t* env_ticked, uint32_t frames) {
    fm_frame_clock clocks[fm_max_block];
    clock_frames(fm, clocks, env_ticked, frames);
    // Channel by channel: a channel's state stays in cache and its loop in the predictors.
    int32_t out[fm_max_block];
    for (int chan = 0; chan < 6; ++chan) {
        fm_channel& c = fm.ch[chan];
        if (!c.present) continue;
        if (channel_idle(c)) {
            run_idle_channel(fm, chan, clocks, frames);
            continue;
        }
        renderers[c.algorithm](fm, chan, clocks, frames, out);
        mix_channel(c, out, left, right, frames);
    }
}
