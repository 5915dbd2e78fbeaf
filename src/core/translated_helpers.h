// Flag, shift, BCD, SR and memory helpers of the generated translated code. Each generated
// source file includes this header and so carries private copies of the helpers it calls.
// No helper charges cycles: the calling routine charges the instruction.
#pragma once

#include <cstdint>

#include "core/cpu_state.h"
#include "core/memory.h"

namespace {

// Computes 68000 results and leaves the condition codes behind in cpu.m68k_flags, one byte of 0 or
// 1 per flag. Order of calls therefore matters: abcd and sbcd take X as an earlier add, subtract
// or shift left it. The add, subtract and compare wrappers pick a width for shared templates,
// which mask their operands first, so stale upper bits in an argument do no harm. Narrow results
// come back zero-extended, and merging them into a register is left to the caller. The memory and
// stack helpers set no flags themselves.
inline uint8_t* tr_flags() { return cpu.m68k_flags; }

template <int Bits>
inline uint32_t tr_add(uint32_t a, uint32_t b) {
    // Shifting 1u by 32 would be undefined, so the 32-bit mask is written out.
    constexpr uint32_t mask = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
    constexpr int s = Bits - 1;
    a &= mask;
    b &= mask;
    // The 64-bit sum keeps the carry out of bit 31, which a 32-bit sum would lose.
    uint64_t wide = static_cast<uint64_t>(a) + b;
    uint32_t r = static_cast<uint32_t>(wide) & mask;
    uint8_t* f = tr_flags();
    f[FLAG_C] = f[FLAG_X] = static_cast<uint8_t>((wide >> Bits) & 1);
    // Overflow: both operands have the sign the result lacks. In 8 bits $7F + $01 = $80 sets V and
    // N and leaves C clear.
    f[FLAG_V] = static_cast<uint8_t>((((a ^ r) & (b ^ r)) >> s) & 1);
    f[FLAG_N] = static_cast<uint8_t>((r >> s) & 1);
    f[FLAG_Z] = r == 0;
    return r;
}

// Operands must already be masked to Bits, since the borrow is a plain unsigned compare. X stays
// as it was, as CMP requires; tr_sub copies C into it afterwards.
template <int Bits>
inline void tr_cmp_flags(uint32_t src, uint32_t dst, uint32_t r) {
    constexpr int s = Bits - 1;
    uint8_t* f = tr_flags();
    f[FLAG_C] = dst < src;
    // In 8 bits $80 - $01 = $7F: the signs of the operands differ and the result lost dst's sign,
    // so V is set.
    f[FLAG_V] = static_cast<uint8_t>((((src ^ dst) & (dst ^ r)) >> s) & 1);
    f[FLAG_N] = static_cast<uint8_t>((r >> s) & 1);
    f[FLAG_Z] = r == 0;
}

template <int Bits>
inline uint32_t tr_sub(uint32_t src, uint32_t dst) {
    constexpr uint32_t mask = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
    src &= mask;
    dst &= mask;
    uint32_t r = (dst - src) & mask;
    tr_cmp_flags<Bits>(src, dst, r);
    tr_flags()[FLAG_X] = tr_flags()[FLAG_C];
    return r;
}

template <int Bits>
inline void tr_cmp(uint32_t src, uint32_t dst) {
    constexpr uint32_t mask = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
    src &= mask;
    dst &= mask;
    tr_cmp_flags<Bits>(src, dst, (dst - src) & mask);
}

[[maybe_unused]] inline uint32_t add8(uint32_t a, uint32_t b) { return tr_add<8>(a, b); }
[[maybe_unused]] inline uint32_t add16(uint32_t a, uint32_t b) { return tr_add<16>(a, b); }
[[maybe_unused]] inline uint32_t add32(uint32_t a, uint32_t b) { return tr_add<32>(a, b); }
[[maybe_unused]] inline uint32_t sub8(uint32_t src, uint32_t dst) { return tr_sub<8>(src, dst); }
[[maybe_unused]] inline uint32_t sub16(uint32_t src, uint32_t dst) { return tr_sub<16>(src, dst); }
[[maybe_unused]] inline uint32_t sub32(uint32_t src, uint32_t dst) { return tr_sub<32>(src, dst); }
[[maybe_unused]] inline void cmp8(uint32_t src, uint32_t dst) { tr_cmp<8>(src, dst); }
[[maybe_unused]] inline void cmp16(uint32_t src, uint32_t dst) { tr_cmp<16>(src, dst); }
[[maybe_unused]] inline void cmp32(uint32_t src, uint32_t dst) { tr_cmp<32>(src, dst); }

// LSL.W/LSR.W with the count in a register.
[[maybe_unused]] inline uint32_t lsl16(uint32_t value, uint32_t count) {
    uint8_t* f = tr_flags();
    uint32_t n = count & 63;
    uint32_t v = value & 0xFFFF;
    uint32_t r;
    if (n == 0) {
        r = v;
        // A zero count clears C but must leave X alone.
        f[FLAG_C] = 0;
    } else if (n <= 16) {
        // The last bit shifted out lands in bit 16: $8001 by 1 gives $10002, so r is $0002 and C
        // and X are 1.
        uint32_t shifted = v << n;
        r = shifted & 0xFFFF;
        f[FLAG_C] = f[FLAG_X] = (shifted >> 16) & 1;
    } else {
        // Past 16 the last bit out is zero too, and a C++ shift by 32 or more would be undefined.
        r = 0;
        f[FLAG_C] = f[FLAG_X] = 0;
    }
    f[FLAG_V] = 0;
    f[FLAG_N] = (r >> 15) & 1;
    f[FLAG_Z] = r == 0;
    return r;
}

[[maybe_unused]] inline uint32_t lsr16(uint32_t value, uint32_t count) {
    uint8_t* f = tr_flags();
    uint32_t n = count & 63;
    uint32_t v = value & 0xFFFF;
    uint32_t r;
    if (n == 0) {
        r = v;
        f[FLAG_C] = 0;
    } else if (n <= 16) {
        r = v >> n;
        // The last bit out is bit n - 1, so a count of 16 returns 0 with the old bit 15 in C and
        // X.
        f[FLAG_C] = f[FLAG_X] = (v >> (n - 1)) & 1;
    } else {
        r = 0;
        f[FLAG_C] = f[FLAG_X] = 0;
    }
    f[FLAG_V] = 0;
    f[FLAG_N] = (r >> 15) & 1;
    f[FLAG_Z] = r == 0;
    return r;
}

// ABCD and SBCD; N and V follow the interpreter core's model of the undefined flags.
[[maybe_unused]] inline uint32_t abcd(uint32_t src, uint32_t dst) {
    uint8_t* f = tr_flags();
    uint32_t low = (src & 0xF) + (dst & 0xF) + f[FLAG_X];
    uint32_t u = ~low;
    // Decimal correction: $58 + $47 with X clear has low digits 8 + 7 = $F, corrected to $15; the
    // sum $A5 exceeds $99, so C and X are set and $05 remains.
    if (low > 9) low += 6;
    uint32_t res = (src & 0xF0) + (dst & 0xF0) + low;
    f[FLAG_C] = f[FLAG_X] = res > 0x99;
    if (res > 0x99) res -= 0xA0;
    f[FLAG_V] = ((u & res) >> 7) & 1;
    f[FLAG_N] = (res >> 7) & 1;
    // Z is only ever cleared, so over a multi-byte number it ends set only if it was set before
    // and every byte came out zero.
    if (res & 0xFF) f[FLAG_Z] = 0;
    return res & 0xFF;
}

[[maybe_unused]] inline uint32_t sbcd(uint32_t src, uint32_t dst) {
    uint8_t* f = tr_flags();
    uint32_t low = (dst & 0xF) - (src & 0xF) - f[FLAG_X];
    uint32_t u = ~low;
    // A borrow wraps the unsigned difference far above 9. For $42 - $17 with X clear, 2 - 7 - 6 is
    // -11, and adding $30 gives $25.
    if (low > 9) low -= 6;
    uint32_t res = low + (dst & 0xF0) - (src & 0xF0);
    // A borrow from the high digit wraps as well: $17 - $42 sets C and X, and adding $A0 brings
    // the result to $75.
    f[FLAG_C] = f[FLAG_X] = res > 0x99;
    if (res > 0x99) res += 0xA0;
    res &= 0xFF;
    f[FLAG_V] = ((u & res) >> 7) & 1;
    f[FLAG_N] = (res >> 7) & 1;
    if (res) f[FLAG_Z] = 0;
    return res;
}

[[maybe_unused]] inline uint32_t get_sr() { return compose_sr(cpu.m68k_flags); }

[[maybe_unused]] inline uint32_t read8(uint32_t a) { return mem_read8(a); }
[[maybe_unused]] inline uint32_t read16(uint32_t a) { return mem_read16(a); }
[[maybe_unused]] inline uint32_t read32(uint32_t a) { return mem_read32(a); }
[[maybe_unused]] inline void write8(uint32_t a, uint32_t v) { mem_write8(a, static_cast<uint8_t>(v)); }
[[maybe_unused]] inline void write16(uint32_t a, uint32_t v) {
    mem_write16(a, static_cast<uint16_t>(v));
}
[[maybe_unused]] inline void write32(uint32_t a, uint32_t v) { mem_write32(a, v); }

[[maybe_unused]] inline void push32(uint32_t v) {
    // A7 moves first, so the long lands at the new top of the stack; pop32 reads before it moves
    // A7 back.
    cpu.m68k_regs[REG_A7] -= 4;
    mem_write32(cpu.m68k_regs[REG_A7], v);
}

[[maybe_unused]] inline uint32_t pop32() {
    uint32_t v = mem_read32(cpu.m68k_regs[REG_A7]);
    cpu.m68k_regs[REG_A7] += 4;
    return v;
}

}  // namespace
