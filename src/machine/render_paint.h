// Painting into a line of colour indices (palette x 16 + value): pixel value 0 is
// transparent and leaves what lies beneath.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Rows of eight one-byte pixels are moved as 64-bit words, pixel 0 in the low byte.
static_assert(std::endian::native == std::endian::little, "pixel words assume a little-endian host");

inline uint64_t load_pixels(const uint8_t* src) {
    uint64_t v;
    std::memcpy(&v, src, 8);
    return v;
}

// The same eight pixels right to left.
inline uint64_t mirror_pixels(uint64_t pixels) { return __builtin_bswap64(pixels); }

#if defined(__SSE2__)

inline void paint_8_vector(uint16_t* dst, __m128i values, __m128i base) {
    __m128i transparent = _mm_cmpeq_epi16(values, _mm_setzero_si128());
    __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i painted = _mm_or_si128(_mm_and_si128(transparent, under),
                                   _mm_andnot_si128(transparent, _mm_or_si128(values, base)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), painted);
}

// No early exit for a transparent row: text rows mix empty and drawn tiles unpredictably,
// and the blend leaves transparent pixels as they were anyway.
inline void paint_8(uint16_t* dst, uint64_t pixels, uint16_t colour_base) {
    __m128i values = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<int64_t>(pixels)),
                                       _mm_setzero_si128());
    paint_8_vector(dst, values, _mm_set1_epi16(static_cast<int16_t>(colour_base)));
}

inline void paint_16(uint16_t* dst, uint64_t left, uint64_t right, uint16_t colour_base) {
    if (!(left | right)) return;
    __m128i bytes = _mm_set_epi64x(static_cast<int64_t>(right), static_cast<int64_t>(left));
    __m128i base = _mm_set1_epi16(static_cast<int16_t>(colour_base));
    paint_8_vector(dst, _mm_unpacklo_epi8(bytes, _mm_setzero_si128()), base);
    paint_8_vector(dst + 8, _mm_unpackhi_epi8(bytes, _mm_setzero_si128()), base);
}

#else

inline void paint_8(uint16_t* dst, uint64_t pixels, uint16_t colour_base) {
    for (int k = 0; k < 8; ++k) {
        uint16_t value = static_cast<uint16_t>((pixels >> (8 * k)) & 0xFF);
        dst[k] = value ? static_cast<uint16_t>(colour_base | value) : dst[k];
    }
}

inline void paint_16(uint16_t* dst, uint64_t left, uint64_t right, uint16_t colour_base) {
    paint_8(dst, left, colour_base);
    paint_8(dst + 8, right, colour_base);
}

#endif
