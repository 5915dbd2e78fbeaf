// Operations of the translated routines on their local copies of the registers and condition
// codes: the one copy of the flag rules of translated code, generated or hand-written (the
// conformance test checks them against the interpreter). Every routine source includes this
// header and so carries private copies of the operations it calls (anonymous namespace); they
// touch only their arguments, so the compiler keeps the registers and flags of a routine in
// machine registers and drops flag values that a later instruction overwrites. Results are
// returned truncated to the operation size; callers merge them into the destination.
#pragma once

#include <cstdint>

#include "core/cpu_state.h"

namespace {

struct TrFlags {
    uint8_t x, n, z, v, c;
};

// A generated routine loads and stores X apart from the other four: few instructions change it.
[[maybe_unused]] inline void tr_load_x(TrFlags& t) { t.x = cpu.m68k_flags[FLAG_X]; }

[[maybe_unused]] inline void tr_load_nzvc(TrFlags& t) {
    const uint8_t* f = cpu.m68k_flags;
    t.n = f[FLAG_N];
    t.z = f[FLAG_Z];
    t.v = f[FLAG_V];
    t.c = f[FLAG_C];
}

[[maybe_unused]] inline void tr_store_x(const TrFlags& t) { cpu.m68k_flags[FLAG_X] = static_cast<uint8_t>(t.x); }

[[maybe_unused]] inline void tr_store_nzvc(const TrFlags& t) {
    uint8_t* f = cpu.m68k_flags;
    f[FLAG_N] = static_cast<uint8_t>(t.n);
    f[FLAG_Z] = static_cast<uint8_t>(t.z);
    f[FLAG_V] = static_cast<uint8_t>(t.v);
    f[FLAG_C] = static_cast<uint8_t>(t.c);
}

[[maybe_unused]] inline TrFlags tr_load_flags() {
    TrFlags t{};
    tr_load_x(t);
    tr_load_nzvc(t);
    return t;
}

[[maybe_unused]] inline void tr_store_flags(const TrFlags& t) {
    tr_store_x(t);
    tr_store_nzvc(t);
}

// The condition code register as a byte: X N Z V C in bits 4-0.
[[maybe_unused]] inline uint32_t tr_ccr(const TrFlags& f) {
    return f.x << 4 | f.n << 3 | f.z << 2 | f.v << 1 | f.c;
}

[[maybe_unused]] inline void tr_set_ccr(TrFlags& f, uint32_t value) {
    f.x = (value >> 4) & 1;
    f.n = (value >> 3) & 1;
    f.z = (value >> 2) & 1;
    f.v = (value >> 1) & 1;
    f.c = value & 1;
}

// SR with the supervisor byte from the processor state and the condition codes from the routine.
[[maybe_unused]] inline uint32_t tr_sr(const TrFlags& f) {
    return (compose_sr(cpu.m68k_flags) & 0xFF00u) | tr_ccr(f);
}

template <int Bits>
constexpr uint32_t tr_mask() {
    return Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
}

// The operation size as host integer types, so that the compiler takes N, Z, V and C from the
// flags of the one host instruction that computes the result.
template <int Bits>
struct TrSized;
template <>
struct TrSized<8> {
    using U = uint8_t;
    using S = int8_t;
};
template <>
struct TrSized<16> {
    using U = uint16_t;
    using S = int16_t;
};
template <>
struct TrSized<32> {
    using U = uint32_t;
    using S = int32_t;
};

template <int Bits>
inline uint32_t tr_msb(uint32_t v) {
    return (v >> (Bits - 1)) & 1;
}

// Sign-extends the low Bits of v.
template <int Bits>
inline uint32_t tr_sext(uint32_t v) {
    if constexpr (Bits == 32) return v;
    else return static_cast<uint32_t>(static_cast<int32_t>(v << (32 - Bits)) >> (32 - Bits));
}

// Merges a result into a data register: bytes and words leave the upper bits alone.
template <int Bits>
inline uint32_t tr_merge(uint32_t reg, uint32_t value) {
    constexpr uint32_t m = tr_mask<Bits>();
    return (reg & ~m) | (value & m);
}

// N and Z from a result; V and C cleared (MOVE, logic operations, TST, ...).
template <int Bits>
inline void tr_logic(TrFlags& f, uint32_t r) {
    using U = typename TrSized<Bits>::U;
    using S = typename TrSized<Bits>::S;
    f.n = static_cast<S>(static_cast<U>(r)) < 0;
    f.z = static_cast<U>(r) == 0;
    f.v = 0;
    f.c = 0;
}

template <int Bits>
inline uint32_t tr_add(TrFlags& f, uint32_t src, uint32_t dst) {
    using U = typename TrSized<Bits>::U;
    using S = typename TrSized<Bits>::S;
    U s = static_cast<U>(src), d = static_cast<U>(dst);
    U r = static_cast<U>(s + d);
    S ignored;
    f.n = static_cast<S>(r) < 0;
    f.z = r == 0;
    f.v = __builtin_add_overflow(static_cast<S>(d), static_cast<S>(s), &ignored);
    f.c = f.x = r < s;
    return r;
}

// ADDX: Z is only cleared.
template <int Bits>
inline uint32_t tr_addx(TrFlags& f, uint32_t src, uint32_t dst) {
    constexpr uint32_t m = tr_mask<Bits>();
    src &= m;
    dst &= m;
    uint32_t r = (src + dst + f.x) & m;
    f.n = tr_msb<Bits>(r);
    if (r) f.z = 0;
    f.v = tr_msb<Bits>((src ^ r) & (dst ^ r));
    f.c = f.x = tr_msb<Bits>((src & dst) | (~r & (src | dst)));
    return r;
}

// CMP: the flags of dst - src without X.
template <int Bits>
inline void tr_cmp(TrFlags& f, uint32_t src, uint32_t dst) {
    using U = typename TrSized<Bits>::U;
    using S = typename TrSized<Bits>::S;
    U s = static_cast<U>(src), d = static_cast<U>(dst);
    U r = static_cast<U>(d - s);
    S ignored;
    f.n = static_cast<S>(r) < 0;
    f.z = r == 0;
    f.v = __builtin_sub_overflow(static_cast<S>(d), static_cast<S>(s), &ignored);
    f.c = d < s;
}

template <int Bits>
inline uint32_t tr_sub(TrFlags& f, uint32_t src, uint32_t dst) {
    tr_cmp<Bits>(f, src, dst);
    f.x = f.c;
    return (dst - src) & tr_mask<Bits>();
}

// SUBX: Z is only cleared.
template <int Bits>
inline uint32_t tr_subx(TrFlags& f, uint32_t src, uint32_t dst) {
    constexpr uint32_t m = tr_mask<Bits>();
    src &= m;
    dst &= m;
    uint32_t r = (dst - src - f.x) & m;
    f.n = tr_msb<Bits>(r);
    if (r) f.z = 0;
    f.v = tr_msb<Bits>((src ^ dst) & (r ^ dst));
    f.c = f.x = tr_msb<Bits>((src & r) | (~dst & (src | r)));
    return r;
}

template <int Bits>
inline uint32_t tr_neg(TrFlags& f, uint32_t dst) {
    return tr_sub<Bits>(f, dst, 0);
}

template <int Bits>
inline uint32_t tr_negx(TrFlags& f, uint32_t dst) {
    return tr_subx<Bits>(f, dst, 0);
}

// ---- Shifts and rotates: count already reduced modulo 64 (or 1-8 for immediate counts) --------

template <int Bits>
inline uint32_t tr_asl(TrFlags& f, uint32_t v, uint32_t n) {
    constexpr uint32_t m = tr_mask<Bits>();
    v &= m;
    uint32_t r;
    if (n == 0) {
        r = v;
        f.c = 0;
        f.v = 0;
    } else if (n < static_cast<uint32_t>(Bits)) {
        r = (v << n) & m;
        f.c = f.x = (v >> (Bits - n)) & 1;
        // V: the bits shifted through the sign position were not all equal.
        uint64_t top = v >> (Bits - 1 - n);  // the n + 1 highest bits
        uint64_t ones = (uint64_t{1} << (n + 1)) - 1;
        f.v = top != 0 && top != ones;
    } else {
        r = 0;
        f.c = f.x = n == static_cast<uint32_t>(Bits) ? (v & 1) : 0;
        f.v = v != 0;
    }
    f.n = tr_msb<Bits>(r);
    f.z = r == 0;
    return r;
}

template <int Bits>
inline uint32_t tr_asr(TrFlags& f, uint32_t v, uint32_t n) {
    constexpr uint32_t m = tr_mask<Bits>();
    v &= m;
    uint32_t r;
    if (n == 0) {
        r = v;
        f.c = 0;
    } else if (n < static_cast<uint32_t>(Bits)) {
        r = static_cast<uint32_t>(static_cast<int32_t>(tr_sext<Bits>(v)) >> n) & m;
        f.c = f.x = (v >> (n - 1)) & 1;
    } else {
        r = tr_msb<Bits>(v) ? m : 0;
        f.c = f.x = tr_msb<Bits>(v);
    }
    f.v = 0;
    f.n = tr_msb<Bits>(r);
    f.z = r == 0;
    return r;
}

template <int Bits>
inline uint32_t tr_lsl(TrFlags& f, uint32_t v, uint32_t n) {
    constexpr uint32_t m = tr_mask<Bits>();
    v &= m;
    uint32_t r;
    if (n == 0) {
        r = v;
        f.c = 0;
    } else if (n <= static_cast<uint32_t>(Bits)) {
        r = n == static_cast<uint32_t>(Bits) ? 0 : (v << n) & m;
        f.c = f.x = (v >> (Bits - n)) & 1;
    } else {
        r = 0;
        f.c = f.x = 0;
    }
    f.v = 0;
    f.n = tr_msb<Bits>(r);
    f.z = r == 0;
    return r;
}

template <int Bits>
inline uint32_t tr_lsr(TrFlags& f, uint32_t v, uint32_t n) {
    constexpr uint32_t m = tr_mask<Bits>();
    v &= m;
    uint32_t r;
    if (n == 0) {
        r = v;
        f.c = 0;
    } else if (n <= static_cast<uint32_t>(Bits)) {
        r = n == static_cast<uint32_t>(Bits) ? 0 : v >> n;
        f.c = f.x = (v >> (n - 1)) & 1;
    } else {
        r = 0;
        f.c = f.x = 0;
    }
    f.v = 0;
    f.n = tr_msb<Bits>(r);
    f.z = r == 0;
    return r;
}

template <int Bits>
inline uint32_t tr_rol(TrFlags& f, uint32_t v, uint32_t n) {
    constexpr uint32_t m = tr_mask<Bits>();
    v &= m;
    uint32_t r = v;
    if (n == 0) {
        f.c = 0;
    } else {
        uint32_t k = n % Bits;
        if (k) r = ((v << k) | (v >> (Bits - k))) & m;
        f.c = r & 1;
    }
    f.v = 0;
    f.n = tr_msb<Bits>(r);
    f.z = r == 0;
    return r;
}

template <int Bits>
inline uint32_t tr_ror(TrFlags& f, uint32_t v, uint32_t n) {
    constexpr uint32_t m = tr_mask<Bits>();
    v &= m;
    uint32_t r = v;
    if (n == 0) {
        f.c = 0;
    } else {
        uint32_t k = n % Bits;
        if (k) r = ((v >> k) | (v << (Bits - k))) & m;
        f.c = tr_msb<Bits>(r);
    }
    f.v = 0;
    f.n = tr_msb<Bits>(r);
    f.z = r == 0;
    return r;
}

// ROXL/ROXR rotate through X: a rotation of Bits + 1 bits.
template <int Bits>
inline uint32_t tr_roxl(TrFlags& f, uint32_t v, uint32_t n) {
    constexpr uint32_t m = tr_mask<Bits>();
    uint64_t wide = (static_cast<uint64_t>(f.x) << Bits) | (v & m);
    uint32_t k = n % (Bits + 1);
    for (uint32_t i = 0; i < k; ++i) {
        uint64_t top = (wide >> Bits) & 1;
        wide = ((wide << 1) | top) & ((uint64_t{1} << (Bits + 1)) - 1);
    }
    uint32_t r = static_cast<uint32_t>(wide) & m;
    f.x = static_cast<uint32_t>(wide >> Bits) & 1;
    f.c = f.x;
    f.v = 0;
    f.n = tr_msb<Bits>(r);
    f.z = r == 0;
    return r;
}

template <int Bits>
inline uint32_t tr_roxr(TrFlags& f, uint32_t v, uint32_t n) {
    constexpr uint32_t m = tr_mask<Bits>();
    uint64_t wide = (static_cast<uint64_t>(f.x) << Bits) | (v & m);
    uint32_t k = n % (Bits + 1);
    for (uint32_t i = 0; i < k; ++i) {
        uint64_t low = wide & 1;
        wide = (wide >> 1) | (low << Bits);
    }
    uint32_t r = static_cast<uint32_t>(wide) & m;
    f.x = static_cast<uint32_t>(wide >> Bits) & 1;
    f.c = f.x;
    f.v = 0;
    f.n = tr_msb<Bits>(r);
    f.z = r == 0;
    return r;
}

// ---- BCD: X, C and Z as the 68000 documents them; N and V as the interpreter models them ------

[[maybe_unused]] inline uint32_t tr_abcd(TrFlags& f, uint32_t src, uint32_t dst) {
    uint32_t low = (src & 0xF) + (dst & 0xF) + f.x;
    uint32_t u = ~low;
    if (low > 9) low += 6;
    uint32_t res = (src & 0xF0) + (dst & 0xF0) + low;
    f.c = f.x = res > 0x99;
    if (res > 0x99) res -= 0xA0;
    f.v = ((u & res) >> 7) & 1;
    f.n = (res >> 7) & 1;
    if (res & 0xFF) f.z = 0;
    return res & 0xFF;
}

[[maybe_unused]] inline uint32_t tr_sbcd(TrFlags& f, uint32_t src, uint32_t dst) {
    uint32_t low = (dst & 0xF) - (src & 0xF) - f.x;
    uint32_t u = ~low;
    if (low > 9) low -= 6;
    uint32_t res = low + (dst & 0xF0) - (src & 0xF0);
    f.c = f.x = res > 0x99;
    if (res > 0x99) res += 0xA0;
    res &= 0xFF;
    f.v = ((u & res) >> 7) & 1;
    f.n = (res >> 7) & 1;
    if (res) f.z = 0;
    return res;
}

// NBCD: 0 - dst - X in decimal. A zero operand with X clear stays as it is, with N set from the
// uncorrected difference $9A.
[[maybe_unused]] inline uint32_t tr_nbcd(TrFlags& f, uint32_t dst) {
    uint32_t res = 0x9A - (dst & 0xFF) - f.x;
    if (res == 0x9A) {
        f.v = 0;
        f.c = f.x = 0;
        f.n = 1;
        return dst & 0xFF;
    }
    uint32_t u = ~res;
    if ((res & 0xF) == 0xA) res = (res & 0xF0) + 0x10;
    res &= 0xFF;
    f.v = ((u & res) >> 7) & 1;
    f.c = f.x = 1;
    f.n = (res >> 7) & 1;
    if (res) f.z = 0;
    return res;
}

}  // namespace
