#include "machine/ym2610/adpcm_a.h"

#include "machine/ym2610/sample_memory.h"

namespace {

const int16_t step_size[49] = {16,  17,  19,  21,  23,  25,  28,  31,  34,  37,  41,   45,   50,
                               55,  60,  66,  73,  80,  88,  97,  107, 118, 130, 143,  157,  173,
                               190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494,  544,  598,
                               658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552};
const int8_t step_change[8] = {-1, -1, -1, -1, 2, 5, 7, 9};

// Decoding per step index and nibble: the signed delta and the next step index.
struct adpcm_a_tables {
    int16_t delta[49][16];
    uint8_t next_index[49][16];
    adpcm_a_tables() {
        for (int i = 0; i < 49; ++i) {
            for (int nibble = 0; nibble < 16; ++nibble) {
                int d = ((2 * (nibble & 7) + 1) * step_size[i]) >> 3;
                delta[i][nibble] = static_cast<int16_t>((nibble & 8) ? -d : d);
                int next = i + step_change[nibble & 7];
                next_index[i][nibble] = static_cast<uint8_t>(next < 0 ? 0 : (next > 48 ? 48 : next));
            }
        }
    }
};
const adpcm_a_tables decode;

// Attenuation a = (31 - instrument level) + (63 - total level): the accumulator times
// 15 - a mod 8, shifted right by 3 + a / 8, then scaled by 4 (the low bits are lost first).
// From 63 on the voice is silent.
void refresh_levels(adpcm_a_engine& a) {
    int32_t total = a.regs[0x01] & 0x3f;
    for (int i = 0; i < 6; ++i) {
        uint8_t pl = a.regs[0x08 + i];
        int32_t vol = ((pl & 0x1f) ^ 0x1f) + (total ^ 0x3f);
        a.scale[i] = vol >= 63 ? 0 : 15 - (vol & 7);
        a.shift[i] = (vol >> 3) + 3;
        a.left_mask[i] = (pl & 0x80) ? -1 : 0;
        a.right_mask[i] = (pl & 0x40) ? -1 : 0;
    }
}

}  // namespace

void adpcm_a_reset(adpcm_a_engine& a) {
    a = adpcm_a_engine{};
    for (int i = 0; i < 6; ++i) a.regs[0x08 + i] = 0xdf;
    refresh_levels(a);
}

void adpcm_a_write(adpcm_a_engine& a, uint8_t reg, uint8_t data) {
    if (reg >= 0x30) return;
    a.regs[reg] = data;
    a.dirty = 1;
    if (reg == 0x01 || (reg >= 0x08 && reg < 0x0e)) refresh_levels(a);
    if (reg != 0x00) return;
    for (int i = 0; i < 6; ++i) {
        if (!((data >> i) & 1)) continue;
        adpcm_a_voice& v = a.voice[i];
        if (data & 0x80) {
            v.playing = 0;
            continue;
        }
        v.playing = 1;
        v.low_nibble_next = 0;
        v.address = static_cast<uint32_t>(a.regs[0x10 + i] | (a.regs[0x18 + i] << 8)) << 8;
        v.accumulator = 0;
        v.step_index = 0;
    }
}

// The end register is inclusive and compared on the low 20 bits of the address, read afresh
// at every fetch; the voice stops before fetching the byte after it.
uint8_t adpcm_a_clock(adpcm_a_engine& a, ym2610_host& host) {
    uint8_t ended = 0;
    a.dirty = 1;
    for (int i = 0; i < 6; ++i) {
        adpcm_a_voice& v = a.voice[i];
        if (!v.playing) {
            v.accumulator = 0;
            continue;
        }
        uint32_t nibble;
        if (!v.low_nibble_next) {
            uint32_t end = static_cast<uint32_t>(a.regs[0x20 + i] | (a.regs[0x28 + i] << 8)) + 1;
            if (((v.address ^ (end << 8)) & 0xfffff) == 0) {
                v.playing = 0;
                v.accumulator = 0;
                ended |= static_cast<uint8_t>(1 << i);
                continue;
            }
            v.current_byte = host.read_sample_memory(ym_memory_kind::adpcm_a, v.address++ & 0xffffff);
            nibble = v.current_byte >> 4;
            v.low_nibble_next = 1;
        } else {
            nibble = v.current_byte & 15;
            v.low_nibble_next = 0;
        }
        // The 12-bit accumulator wraps.
        v.accumulator = ((v.accumulator + decode.delta[v.step_index][nibble]) << 20) >> 20;
        v.step_index = decode.next_index[v.step_index][nibble];
    }
    return ended;
}

uint8_t adpcm_a_render(adpcm_a_engine& a, ym2610_host& host, const uint8_t* env_ticked, int32_t* left,
                       int32_t* right, uint32_t frames) {
    // With no voice playing and every accumulator at 0, clocks change nothing and the output is 0.
    bool idle = true;
    for (const adpcm_a_voice& v : a.voice) idle &= !v.playing && v.accumulator == 0;
    if (idle) {
        a.dirty = 0;
        a.out_left = a.out_right = 0;
        return 0;
    }
    uint8_t ended = 0;
    for (uint32_t n = 0; n < frames; ++n) {
        if (env_ticked[n]) ended |= adpcm_a_clock(a, host);
        adpcm_a_output(a, left[n], right[n]);
    }
    return ended;
}

void adpcm_a_output(adpcm_a_engine& a, int32_t& left, int32_t& right) {
    if (a.dirty) {
        a.dirty = 0;
        a.out_left = a.out_right = 0;
        for (int i = 0; i < 6; ++i) {
            int32_t value = ((a.voice[i].accumulator * a.scale[i]) >> a.shift[i]) * 4;
            a.out_left += value & a.left_mask[i];
            a.out_right += value & a.right_mask[i];
        }
    }
    left += a.out_left;
    right += a.out_right;
}
