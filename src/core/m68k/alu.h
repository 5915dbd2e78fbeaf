// Arithmetic and logic of the 68000 with its condition codes, shared by the handlers.
#pragma once

#include "core/m68k/core_internal.h"

namespace core68k {

// Returns the sum cut to S bytes, upper bits zero, so a caller keeping the rest of a register must
// merge it, as set_dreg does.
template <int S> inline uint32_t alu_add(uint32_t src, uint32_t dst) {
    src &= size_mask<S>;
    dst &= size_mask<S>;
    // Summed in 64 bits so that the carry out of a long operation survives in bit 32.
    uint64_t wide = static_cast<uint64_t>(src) + dst;
    uint32_t r = static_cast<uint32_t>(wide) & size_mask<S>;
    core.flag_c = core.flag_x = static_cast<uint32_t>(wide >> size_bits<S>) & 1;
    // Overflow means both operands differ in sign from the result: for bytes, 0x7F + 0x01 gives
    // 0x80, so V is 1 and C is 0.
    core.flag_v = msb<S>((src ^ r) & (dst ^ r));
    set_nz<S>(r);
    return r;
}

// dst - src.
template <int S> inline uint32_t alu_sub(uint32_t src, uint32_t dst) {
    src &= size_mask<S>;
    dst &= size_mask<S>;
    uint32_t r = (dst - src) & size_mask<S>;
    // The borrow is an unsigned comparison, valid only because both operands were masked first.
    core.flag_c = core.flag_x = src > dst;
    // Overflow needs operands of different sign and a result whose sign left dst's: for bytes,
    // 0x80 - 0x01 gives 0x7F and sets V.
    core.flag_v = msb<S>((src ^ dst) & (dst ^ r));
    set_nz<S>(r);
    return r;
}

// Flags as in alu_sub, except that X keeps its value.
template <int S> inline void alu_cmp(uint32_t src, uint32_t dst) {
    src &= size_mask<S>;
    dst &= size_mask<S>;
    uint32_t r = (dst - src) & size_mask<S>;
    core.flag_c = src > dst;
    core.flag_v = msb<S>((src ^ dst) & (dst ^ r));
    set_nz<S>(r);
}

// ADDX/SUBX/NEGX: Z is only ever cleared.
template <int S> inline uint32_t alu_addx(uint32_t src, uint32_t dst) {
    src &= size_mask<S>;
    dst &= size_mask<S>;
    uint64_t wide = static_cast<uint64_t>(src) + dst + core.flag_x;
    uint32_t r = static_cast<uint32_t>(wide) & size_mask<S>;
    core.flag_c = core.flag_x = static_cast<uint32_t>(wide >> size_bits<S>) & 1;
    core.flag_v = msb<S>((src ^ r) & (dst ^ r));
    // N is stored alone because set_nz would also overwrite z_result, losing a non-zero result
    // from an earlier part of a multi-word sum.
    core.n_result = sign_extend<S>(r);
    clear_z_unless_zero(r);
    return r;
}

template <int S> inline uint32_t alu_subx(uint32_t src, uint32_t dst) {
    src &= size_mask<S>;
    dst &= size_mask<S>;
    // In 64 bits, 0xFFFFFFFF plus X stays above any dst; in 32 bits it would wrap to 0 and lose
    // the borrow.
    uint64_t subtrahend = static_cast<uint64_t>(src) + core.flag_x;
    uint32_t r = (dst - static_cast<uint32_t>(subtrahend)) & size_mask<S>;
    core.flag_c = core.flag_x = subtrahend > dst;
    core.flag_v = msb<S>((src ^ dst) & (dst ^ r));
    core.n_result = sign_extend<S>(r);
    clear_z_unless_zero(r);
    return r;
}

// Binary operations as types, for the handler templates.
struct OpAdd {
    static constexpr bool writes = true;
    template <int S> static uint32_t apply(uint32_t src, uint32_t dst) { return alu_add<S>(src, dst); }
};
struct OpSub {
    static constexpr bool writes = true;
    template <int S> static uint32_t apply(uint32_t src, uint32_t dst) { return alu_sub<S>(src, dst); }
};
struct OpCmp {
    static constexpr bool writes = false;
    template <int S> static uint32_t apply(uint32_t src, uint32_t dst) {
        alu_cmp<S>(src, dst);
        // Hands back the operand unchanged, since a compare yields only flags.
        return dst;
    }
};
struct OpAnd {
    static constexpr bool writes = true;
    template <int S> static uint32_t apply(uint32_t src, uint32_t dst) {
        uint32_t r = src & dst & size_mask<S>;
        // Clears V and C and leaves X alone, as the other two logic operations do.
        set_logic_flags<S>(r);
        return r;
    }
};
struct OpOr {
    static constexpr bool writes = true;
    template <int S> static uint32_t apply(uint32_t src, uint32_t dst) {
        uint32_t r = (src | dst) & size_mask<S>;
        set_logic_flags<S>(r);
        return r;
    }
};
struct OpEor {
    static constexpr bool writes = true;
    template <int S> static uint32_t apply(uint32_t src, uint32_t dst) {
        uint32_t r = (src ^ dst) & size_mask<S>;
        set_logic_flags<S>(r);
        return r;
    }
};

}  // namespace core68k
