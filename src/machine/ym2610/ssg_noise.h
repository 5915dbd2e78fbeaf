// The SSG's noise generator: a 17-bit shift register whose feedback is linear, so that k
// shifts are one matrix over GF(2) and a long run of them can be taken in one jump.
#pragma once

#include <cstdint>

inline constexpr uint32_t NOISE_BITS = 17;
inline constexpr uint32_t NOISE_SEQUENCE = (1u << NOISE_BITS) - 1;  // every non-zero state recurs

constexpr uint32_t noise_shift(uint32_t lfsr) {
    uint32_t bit = (lfsr ^ (lfsr >> 3)) & 1;
    return (lfsr >> 1) | (bit << 16);
}

// noise_jumps.column[i][j] is where 2^i shifts take the state that only has bit j.
struct NoiseJumps {
    uint32_t column[NOISE_BITS][NOISE_BITS] = {};
};

constexpr uint32_t apply_jump(const uint32_t* column, uint32_t lfsr) {
    uint32_t out = 0;
    for (uint32_t j = 0; j < NOISE_BITS; ++j)
        if ((lfsr >> j) & 1) out ^= column[j];
    return out;
}

constexpr NoiseJumps make_noise_jumps() {
    NoiseJumps t;
    for (uint32_t j = 0; j < NOISE_BITS; ++j) t.column[0][j] = noise_shift(1u << j);
    for (uint32_t i = 1; i < NOISE_BITS; ++i)
        for (uint32_t j = 0; j < NOISE_BITS; ++j)
            t.column[i][j] = apply_jump(t.column[i - 1], t.column[i - 1][j]);
    return t;
}

inline constexpr NoiseJumps noise_jumps = make_noise_jumps();

// k shifts, k below 2^17.
constexpr uint32_t noise_jump(uint32_t lfsr, uint32_t k) {
    for (uint32_t i = 0; k; ++i, k >>= 1)
        if (k & 1) lfsr = apply_jump(noise_jumps.column[i], lfsr);
    return lfsr;
}

static_assert(noise_jump(1, 1) == noise_shift(1) && noise_jump(1, 3) == noise_shift(noise_shift(noise_shift(1))));
// The sequence repeats after 2^17 - 1 shifts (a prime: no shorter cycle but the all-zero
// state), so any number of shifts may be taken modulo that.
static_assert(noise_jump(1, NOISE_SEQUENCE) == 1 && noise_jump(0x1A5A5, NOISE_SEQUENCE) == 0x1A5A5);

constexpr uint32_t noise_after(uint32_t lfsr, uint64_t shifts) {
    return noise_jump(lfsr, static_cast<uint32_t>(shifts % NOISE_SEQUENCE));
}
