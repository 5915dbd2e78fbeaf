// Memory of the translated routines' MOVEM and their copy and fill loops, taken as host memory
// where the page tables allow: a block that lies in one page of plain memory is read or written
// at once, and a loop runs as many passes at once as fit.
#pragma once

#include <cstdint>

#include "core/cpu_state.h"
#include "machine/bus.h"

namespace {

// A block of n bytes at a, for MOVEM: its host address when it lies in one page of plain
// memory and starts at an even address, else null.
[[maybe_unused]] inline const uint8_t* tr_read_block(uint32_t a, uint32_t n) {
    a &= 0xFFFFFFu;
    const uint8_t* page = read_pages[a >> 16];
    uint32_t offset = a & 0xFFFFu;
    if (page && (offset & 1u) == 0 && offset + n <= 0x10000u) [[likely]] return page + offset;
    return nullptr;
}

[[maybe_unused]] inline uint8_t* tr_write_block(uint32_t a, uint32_t n) {
    a &= 0xFFFFFFu;
    uint8_t* page = write_pages[a >> 16];
    uint32_t offset = a & 0xFFFFu;
    if (page && (offset & 1u) == 0 && offset + n <= 0x10000u) [[likely]] return page + offset;
    return nullptr;
}

[[maybe_unused]] inline uint32_t tr_get16(const uint8_t* p) {
    uint16_t w;
    __builtin_memcpy(&w, p, 2);
    return __builtin_bswap16(w);
}

[[maybe_unused]] inline uint32_t tr_get32(const uint8_t* p) {
    uint32_t v;
    __builtin_memcpy(&v, p, 4);
    return __builtin_bswap32(v);
}

[[maybe_unused]] inline void tr_put16(uint8_t* p, uint32_t v) {
    uint16_t w = __builtin_bswap16(static_cast<uint16_t>(v));
    __builtin_memcpy(p, &w, 2);
}

[[maybe_unused]] inline void tr_put32(uint8_t* p, uint32_t v) {
    uint32_t b = __builtin_bswap32(v);
    __builtin_memcpy(p, &b, 4);
}

// Copy and fill loops: how many of `wanted` passes of `step` bytes lie in one page of plain
// memory on each side, with the host addresses.
[[maybe_unused]] inline uint32_t tr_fill_span(uint32_t to, uint32_t step, uint32_t size, uint32_t wanted,
                                              uint8_t*& dst) {
    to &= size > 1 ? 0xFFFFFEu : 0xFFFFFFu;  // words and longs go to the even address, as on the bus
    uint8_t* page = write_pages[to >> 16];
    if (!page) return 0;
    uint32_t fit = (0x10000u - (to & 0xFFFFu)) / step;
    dst = page + (to & 0xFFFFu);
    return wanted < fit ? wanted : fit;
}

[[maybe_unused]] inline uint32_t tr_copy_span(uint32_t from, uint32_t to, uint32_t step, uint32_t size,
                                              uint32_t wanted, const uint8_t*& src, uint8_t*& dst) {
    from &= size > 1 ? 0xFFFFFEu : 0xFFFFFFu;
    const uint8_t* page = read_pages[from >> 16];
    if (!page) return 0;
    uint32_t fit = (0x10000u - (from & 0xFFFFu)) / step;
    src = page + (from & 0xFFFFu);
    uint32_t n = tr_fill_span(to, step, size, wanted < fit ? wanted : fit, dst);
    return n;
}

// Of n passes of `cycles` each, how many run before the budget test at the loop's back-edge
// ends the routine: at least one, as the loop itself runs one before its first test.
[[maybe_unused]] inline uint32_t tr_passes_within_budget(int64_t cyc, int cycles, uint32_t n) {
    if (n == 0 || cyc >= cpu.cycle_budget) return n ? 1u : 0u;
    int64_t room = cpu.cycle_budget - cyc;  // positive; no overflow even with the largest budget
    int64_t passes = room / cycles + (room % cycles != 0);
    return passes < n ? static_cast<uint32_t>(passes) : n;
}

// Element by element in the loop's order, so that overlapping ranges come out as the 68000
// leaves them; returns the last element moved.
template <int Size>
inline uint32_t tr_copy_elements(const uint8_t* src, uint8_t* dst, uint32_t count) {
    uint8_t element[Size] = {};
    for (uint32_t i = 0; i < count; ++i) {
        __builtin_memcpy(element, src + i * Size, Size);
        __builtin_memcpy(dst + i * Size, element, Size);
    }
    uint32_t value = 0;
    for (int b = 0; b < Size; ++b) value = value << 8 | element[b];
    return value;
}

template <int Size>
inline uint32_t tr_fill_elements(uint8_t* dst, uint32_t count, uint32_t value) {
    uint8_t element[Size];
    for (int b = 0; b < Size; ++b) element[b] = static_cast<uint8_t>(value >> (8 * (Size - 1 - b)));
    for (uint32_t i = 0; i < count; ++i) __builtin_memcpy(dst + i * Size, element, Size);
    return Size == 4 ? value : value & ((1u << (8 * Size)) - 1u);
}

}  // namespace
