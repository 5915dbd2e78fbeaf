// Arithmetic and logic instructions: ADD, SUB, CMP, AND, OR, EOR in all their forms, the X forms,
// NEG, NEGX, NOT, CLR, TST, TAS, the BCD operations, multiply, divide and CHK.
#include "core/m68k/alu.h"
#include "core/m68k/handlers.h"

namespace core68k {
namespace {

// Bits 0-2 of the opcode name the register of the effective address. Accessors that are given the
// whole opcode, such as areg(op) below, pick the same register.
inline unsigned ea_reg(uint32_t op) { return op & 7; }
// Bits 9-11 hold the second register; ADDQ and SUBQ keep their count in the same three bits.
inline unsigned high_reg(uint32_t op) { return (op >> 9) & 7; }

// <ea>,Dn
template <class Op> struct BinaryToRegister {
    template <int S, int M> static void run(uint32_t op) {
        // The source comes first, so its extension words are consumed and any step of its address
        // register is done before Dn is combined.
        uint32_t src = read_ea<M, S>(ea_reg(op));
        unsigned dn = high_reg(op);
        uint32_t r = Op::template apply<S>(src, dreg(dn));
        // A compare has writes false and ends with the flags. Otherwise set_dreg<S> replaces just
        // the low S bytes, so a byte or word operation keeps the rest of Dn.
        if constexpr (Op::writes) set_dreg<S>(dn, r);
    }
};

// Dn,<ea>
template <class Op> struct BinaryToEa {
    template <int S, int M> static void run(uint32_t op) {
        uint32_t src = dreg(high_reg(op));
        // The lambda gets the old operand and returns the one to store; apply sets the flags on
        // the way.
        modify_ea<M, S>(ea_reg(op), [src](uint32_t d) { return Op::template apply<S>(src, d); });
    }
};

// #imm,<ea>
template <class Op> struct ImmediateToEa {
    template <int S, int M> static void run(uint32_t op) {
        // The immediate directly follows the opcode, ahead of any extension words of <ea>.
        // Fetching it later would take an address word for the data.
        uint32_t src = fetch_imm<S>();
        if constexpr (Op::writes) {
            modify_ea<M, S>(ea_reg(op), [src](uint32_t d) { return Op::template apply<S>(src, d); });
        } else {
            // CMPI has no result to store, so the operand is read without a write and the returned
            // value is dropped.
            Op::template apply<S>(src, read_ea<M, S>(ea_reg(op)));
        }
    }
};

// ADDQ/SUBQ: to An the whole register changes and no flag does.
template <bool Add> struct Quick {
    template <int S, int M> static void run(uint32_t op) {
        // A count field of 0 stands for 8, so the range is 1 to 8.
        uint32_t q = ((op >> 9) & 7) ? (op >> 9) & 7 : 8;
        if constexpr (M == AREG) {
            areg(op) = Add ? areg(op) + q : areg(op) - q;
        } else {
            // The ALU helpers take (source, destination): alu_sub<S>(q, d) is d - q.
            modify_ea<M, S>(ea_reg(op), [q](uint32_t d) { return Add ? alu_add<S>(q, d) : alu_sub<S>(q, d); });
        }
    }
};

// ADDA/SUBA/CMPA: the source is sign-extended to 32 bits; ADDA/SUBA change no flag.
enum class AddressOp { add, sub, cmp };
template <AddressOp K> struct AddressArith {
    template <int S, int M> static void run(uint32_t op) {
        // A word of $8000 becomes $FFFF8000, so ADDA.W with it lowers An by 32768. The operand is
        // read before An is used: ADDA.L (A0)+,A0 adds to the already incremented A0.
        uint32_t src = sign_extend<S>(read_ea<M, S>(ea_reg(op)));
        uint32_t& an = areg(high_reg(op));
        // CMPA compares all 32 bits of An whatever the operand size, hence the fixed size 4 in its
        // branch.
        if constexpr (K == AddressOp::add) an += src;
        else if constexpr (K == AddressOp::sub) an -= src;
        else alu_cmp<4>(src, an);
    }
};

// ADDX/SUBX: Dy,Dx or -(Ay),-(Ax).
template <bool Add> struct Extended {
    template <int S, int M> static void run(uint32_t op) {
        // Both operands have the same mode, so M, taken from the source, decides between the
        // register and the memory form.
        if constexpr (M == DREG) {
            unsigned dx = high_reg(op);
            uint32_t src = dreg(op);
            set_dreg<S>(dx, Add ? alu_addx<S>(src, dreg(dx)) : alu_subx<S>(src, dreg(dx)));
        } else {
            // The source register steps down before the destination register. With Ay and Ax the
            // same register, the source is the first element below it and the destination the next
            // one down.
            uint32_t src = read_mem<S>(ea_address<PREDEC, S>(ea_reg(op)));
            // The address is kept for both the read and the write. Evaluating the mode again for
            // the write would decrement Ax twice.
            uint32_t a = ea_address<PREDEC, S>(high_reg(op));
            uint32_t dst = read_mem<S>(a);
            write_mem<S>(a, Add ? alu_addx<S>(src, dst) : alu_subx<S>(src, dst));
        }
    }
};

struct CompareMemory {  // CMPM (Ay)+,(Ax)+
    template <int S> static void run(uint32_t op) {
        // The source step is finished before the destination address is taken, so CMPM (A0)+,(A0)+
        // compares two neighbouring elements, and A0 moves past both.
        uint32_t src = read_mem<S>(ea_address<POSTINC, S>(ea_reg(op)));
        uint32_t dst = read_mem<S>(ea_address<POSTINC, S>(high_reg(op)));
        alu_cmp<S>(src, dst);
    }
};

enum class UnaryOp { negx, clr, neg, not_ };
template <UnaryOp K> struct Unary {
    template <int S, int M> static void run(uint32_t op) {
        // CLR needs no old value. Zero in n_result and z_result means N clear and Z set; X keeps
        // its value.
        if constexpr (K == UnaryOp::clr) {
            write_ea<M, S>(ea_reg(op), 0);
            core.n_result = core.z_result = 0;
            core.flag_v = 0;
            core.flag_c = 0;
        } else {
            modify_ea<M, S>(ea_reg(op), [](uint32_t d) {
                // Passing the operand as source and 0 as destination gives 0 - d, with the borrow
                // and overflow of an ordinary subtraction; NEGX also takes off X.
                if constexpr (K == UnaryOp::neg) return alu_sub<S>(d, 0);
                else if constexpr (K == UnaryOp::negx) return alu_subx<S>(d, 0);
                else {
                    // The complement also sets the bits above the operand size, so it is cut to
                    // size before the flags are derived.
                    uint32_t r = ~d & size_mask<S>;
                    set_logic_flags<S>(r);
                    return r;
                }
            });
        }
    }
};

struct Test {
    template <int S, int M> static void run(uint32_t op) { set_logic_flags<S>(read_ea<M, S>(ea_reg(op))); }
};

struct TestAndSet {
    template <int M> static void run(uint32_t op) {
        // The flags describe the byte as it was found; bit 7 is set afterwards in the value
        // written back.
        modify_ea<M, 1>(ea_reg(op), [](uint32_t d) {
            set_logic_flags<1>(d);
            return d | 0x80;
        });
    }
};

// ---- BCD ---------------------------------------------------------------------------------------
// X, C and Z as documented; N and V, which the 68000 leaves undefined, from the same sums.
uint32_t bcd_add(uint32_t src, uint32_t dst) {
    // The low digits are summed with X first, as their carry into the high digit needs a decimal
    // correction. $19 + $28 gives a low sum of $11, corrected to $17, and with the high digits
    // $47.
    uint32_t low = (src & 0xF) + (dst & 0xF) + core.flag_x;
    // V is derived from the low sum before its correction, so the complement has to be taken here.
    uint32_t u = ~low;
    if (low > 9) low += 6;
    uint32_t res = (src & 0xF0) + (dst & 0xF0) + low;
    // A total above $99 is a decimal carry: $95 + $10 makes $A5, so C and X are set and taking off
    // $A0 leaves $05.
    core.flag_c = core.flag_x = res > 0x99;
    if (core.flag_c) res -= 0xA0;
    core.flag_v = ((u & res) >> 7) & 1;
    core.n_result = sign_extend<1>(res & 0xFF);
    // Z is cleared by a nonzero byte and otherwise left alone, so after a multi-byte addition it
    // tells whether the whole number is zero, provided the program set Z beforehand.
    clear_z_unless_zero(res & 0xFF);
    return res & 0xFF;
}

uint32_t bcd_sub(uint32_t src, uint32_t dst) {
    // The subtraction is unsigned, so a digit borrow wraps to a huge number and the test for above
    // 9 catches it. $42 - $15 gives -3, corrected to -9; adding $40 - $10 makes $27.
    uint32_t low = (dst & 0xF) - (src & 0xF) - core.flag_x;
    uint32_t u = ~low;
    if (low > 9) low -= 6;
    uint32_t res = low + (dst & 0xF0) - (src & 0xF0);
    // A borrow out of the high digit wraps as well and so also exceeds $99. $10 - $20 gives -$10;
    // adding $A0 leaves $90 with C and X set.
    core.flag_c = core.flag_x = res > 0x99;
    if (core.flag_c) res += 0xA0;
    res &= 0xFF;
    core.flag_v = ((u & res) >> 7) & 1;
    core.n_result = sign_extend<1>(res);
    clear_z_unless_zero(res);
    return res;
}

template <bool Add> struct Bcd {
    template <int M> static void run(uint32_t op) {
        if constexpr (M == DREG) {
            unsigned dx = high_reg(op);
            // Only the low byte of each register takes part, and set_dreg<1> keeps the upper 24
            // bits of Dx.
            uint32_t src = dreg(op) & 0xFF;
            uint32_t dst = dreg(dx) & 0xFF;
            set_dreg<1>(dx, Add ? bcd_add(src, dst) : bcd_sub(src, dst));
        } else {
            uint32_t src = read_mem<1>(ea_address<PREDEC, 1>(ea_reg(op)));
            // As with ADDX, the source is stepped and read first, and one address serves the read
            // and the write.
            uint32_t a = ea_address<PREDEC, 1>(high_reg(op));
            uint32_t dst = read_mem<1>(a);
            write_mem<1>(a, Add ? bcd_add(src, dst) : bcd_sub(src, dst));
        }
    }
};

// NBCD: 0 - dst - X in decimal. A zero operand with X clear leaves the byte as it is (and N from
// the uncorrected difference $9A).
uint32_t bcd_negate(uint32_t dst) {
    // $9A is decimal 100 written with an uncarried low digit, so the difference is the ten's
    // complement: $25 with X clear gives $75.
    uint32_t res = 0x9A - dst - core.flag_x;
    // This is reached just when dst and X are both 0. There is no borrow, and Z keeps its earlier
    // value as for any zero result.
    if (res == 0x9A) {
        core.flag_v = 0;
        core.flag_c = core.flag_x = 0;
        set_flag_n(true);
        return dst;
    }
    uint32_t u = ~res;
    // A low digit of $A still owes its carry: $20 gives $7A, which becomes $80.
    if ((res & 0xF) == 0xA) res = (res & 0xF0) + 0x10;
    res &= 0xFF;
    core.flag_v = ((u & res) >> 7) & 1;
    core.flag_c = core.flag_x = 1;
    core.n_result = sign_extend<1>(res);
    clear_z_unless_zero(res);
    return res;
}

struct NegateBcd {
    template <int M> static void run(uint32_t op) {
        modify_ea<M, 1>(ea_reg(op), [](uint32_t d) { return bcd_negate(d); });
    }
};

// ---- Multiply, divide, CHK -------------------------------------------------------------------
template <bool Signed> struct Multiply {
    template <int M> static void run(uint32_t op) {
        // The operand is copied before Dn is overwritten, so MULU D0,D0 squares the low word of
        // D0.
        uint32_t src = read_ea<M, 2>(ea_reg(op));
        uint32_t& d = dreg(high_reg(op));
        uint32_t r;
        // Both factors are cut to 16 bits before they are multiplied, so the product fits 32 bits:
        // at most $FFFE0001 unsigned and $40000000 signed.
        if constexpr (Signed)
            r = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(src)) *
                                      static_cast<int32_t>(static_cast<int16_t>(d)));
        else r = src * (d & 0xFFFF);
        d = r;
        set_logic_flags<4>(r);
    }
};

// Quotient overflow leaves Dn alone and sets N and V (Z and C clear).
inline void division_overflow() {
    // One constant serves both flags: its top bit gives N, and being nonzero it gives Z clear.
    core.n_result = core.z_result = 0x80000000u;
    core.flag_v = 1;
    core.flag_c = 0;
}

template <bool Signed> struct Divide {
    template <int M> static void run(uint32_t op) {
        uint32_t src = read_ea<M, 2>(ea_reg(op));
        uint32_t& d = dreg(high_reg(op));
        // Zero has to be ruled out before the C++ division. Vector 5 is raised with the PC already
        // past the operand words, so the handler returns to the next instruction; Dn is unchanged.
        if (src == 0) {
            core.flag_c = 0;
            raise_trap(op, 5, core.pc);
            return;
        }
        uint32_t quotient, remainder;
        if constexpr (Signed) {
            int32_t dividend = static_cast<int32_t>(d);
            int32_t divisor = static_cast<int16_t>(src);
            // This quotient, 2^31, does not fit int32_t and the C++ division would be undefined,
            // so the case is decided before dividing.
            if (dividend == INT32_MIN && divisor == -1) {
                division_overflow();
                return;
            }
            int32_t q = dividend / divisor;
            // The quotient must fit a signed word. The test comes before the write to d, which is
            // a reference to Dn itself.
            if (q < -32768 || q > 32767) {
                division_overflow();
                return;
            }
            quotient = static_cast<uint32_t>(q);
            // The remainder takes the sign of the dividend: -7 / 2 gives quotient -3 and remainder
            // -1.
            remainder = static_cast<uint32_t>(dividend % divisor);
        } else {
            quotient = d / src;
            if (quotient > 0xFFFF) {
                division_overflow();
                return;
            }
            remainder = d % src;
        }
        // The remainder goes to the high word and the quotient to the low one: DIVU of 100007 by
        // 10 leaves $00072710. The flags follow the quotient as a word.
        d = (remainder & 0xFFFF) << 16 | (quotient & 0xFFFF);
        set_logic_flags<2>(quotient);
    }
};

struct Check {
    template <int M> static void run(uint32_t op) {
        int32_t bound = static_cast<int16_t>(read_ea<M, 2>(ea_reg(op)));
        int32_t value = static_cast<int16_t>(dreg(high_reg(op)));
        // Z reflects the checked word whether or not a trap follows.
        core.z_result = static_cast<uint32_t>(value);
        core.flag_v = 0;
        core.flag_c = 0;
        // The negative test comes first, so a negative value traps with N set even if it also lies
        // above a negative bound. Values from 0 to the bound pass without a trap.
        if (value < 0) {
            set_flag_n(true);
            raise_trap(op, 6, core.pc);
        } else if (value > bound) {
            set_flag_n(false);
            raise_trap(op, 6, core.pc);
        } else {
            set_flag_n(false);
        }
    }
};

}  // namespace

Handler select_arith_handler(const M68kInstr& in) {
    unsigned s = in.size;
    unsigned src = in.src.mode;
    unsigned dst = in.dst.mode;
    switch (in.op) {
    case M68K_OP_ADD:
        // Dn,Dn counts as the register form; BinaryToEa gets the remaining destinations.
        return dst == M68K_EA_DREG ? pick_sm<BinaryToRegister<OpAdd>>(s, src) : pick_sm<BinaryToEa<OpAdd>>(s, dst);
    case M68K_OP_SUB:
        return dst == M68K_EA_DREG ? pick_sm<BinaryToRegister<OpSub>>(s, src) : pick_sm<BinaryToEa<OpSub>>(s, dst);
    case M68K_OP_AND:
        return dst == M68K_EA_DREG ? pick_sm<BinaryToRegister<OpAnd>>(s, src) : pick_sm<BinaryToEa<OpAnd>>(s, dst);
    case M68K_OP_OR:
        return dst == M68K_EA_DREG ? pick_sm<BinaryToRegister<OpOr>>(s, src) : pick_sm<BinaryToEa<OpOr>>(s, dst);
    // EOR has no <ea>,Dn form, so even a data register destination goes through BinaryToEa.
    case M68K_OP_EOR: return pick_sm<BinaryToEa<OpEor>>(s, dst);
    case M68K_OP_CMP: return pick_sm<BinaryToRegister<OpCmp>>(s, src);
    case M68K_OP_ADDI: return pick_sm<ImmediateToEa<OpAdd>>(s, dst);
    case M68K_OP_SUBI: return pick_sm<ImmediateToEa<OpSub>>(s, dst);
    case M68K_OP_ANDI: return pick_sm<ImmediateToEa<OpAnd>>(s, dst);
    case M68K_OP_ORI: return pick_sm<ImmediateToEa<OpOr>>(s, dst);
    case M68K_OP_EORI: return pick_sm<ImmediateToEa<OpEor>>(s, dst);
    case M68K_OP_CMPI: return pick_sm<ImmediateToEa<OpCmp>>(s, dst);
    case M68K_OP_ADDQ: return pick_sm<Quick<true>>(s, dst);
    case M68K_OP_SUBQ: return pick_sm<Quick<false>>(s, dst);
    case M68K_OP_ADDA: return pick_sm<AddressArith<AddressOp::add>>(s, src);
    case M68K_OP_SUBA: return pick_sm<AddressArith<AddressOp::sub>>(s, src);
    case M68K_OP_CMPA: return pick_sm<AddressArith<AddressOp::cmp>>(s, src);
    // The X forms and the two-operand BCD forms are selected by the source mode alone, since their
    // destination mode is the same.
    case M68K_OP_ADDX: return pick_sm<Extended<true>>(s, src);
    case M68K_OP_SUBX: return pick_sm<Extended<false>>(s, src);
    case M68K_OP_CMPM: return pick_s<CompareMemory>(s);
    case M68K_OP_NEGX: return pick_sm<Unary<UnaryOp::negx>>(s, dst);
    case M68K_OP_CLR: return pick_sm<Unary<UnaryOp::clr>>(s, dst);
    case M68K_OP_NEG: return pick_sm<Unary<UnaryOp::neg>>(s, dst);
    case M68K_OP_NOT: return pick_sm<Unary<UnaryOp::not_>>(s, dst);
    case M68K_OP_TST: return pick_sm<Test>(s, dst);
    case M68K_OP_TAS: return pick_m<TestAndSet>(dst);
    case M68K_OP_ABCD: return pick_m<Bcd<true>>(src);
    case M68K_OP_SBCD: return pick_m<Bcd<false>>(src);
    case M68K_OP_NBCD: return pick_m<NegateBcd>(dst);
    case M68K_OP_MULU: return pick_m<Multiply<false>>(src);
    case M68K_OP_MULS: return pick_m<Multiply<true>>(src);
    case M68K_OP_DIVU: return pick_m<Divide<false>>(src);
    case M68K_OP_DIVS: return pick_m<Divide<true>>(src);
    case M68K_OP_CHK: return pick_m<Check>(src);
    // Null tells select_handler that the operation belongs to another group.
    default: return nullptr;
    }
}

}  // namespace core68k
