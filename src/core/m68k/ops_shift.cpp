// Shifts, rotates and the single-bit operations.
#include "core/m68k/alu.h"
#include "core/m68k/handlers.h"

namespace core68k {
namespace {

enum ShiftKind { ASL, ASR, LSL, LSR, ROL, ROR, ROXL, ROXR };

// Shifts the S-byte value v by n (0-63) and sets the flags as the 68000 does.
template <int Kind, int S> uint32_t shift(uint32_t v, unsigned n) {
    constexpr unsigned bits = size_bits<S>;
    constexpr uint64_t mask = size_mask<S>;
    // Working in 64 bits leaves room for bits shifted past a long operand and for the extra X bit
    // of ROXL and ROXR.
    uint64_t x = v & mask;
    uint64_t r = x;
    core.flag_v = 0;
    if (n == 0) {
        // A count of 0 leaves X alone; C is cleared, except that the rotates through X copy X into
        // it.
        core.flag_c = (Kind == ROXL || Kind == ROXR) ? core.flag_x : 0;
    } else if constexpr (Kind == ASL || Kind == LSL) {
        r = n < bits ? (x << n) & mask : 0;
        // The last bit shifted out is bit (bits - n), so for a byte shifted by 8 it is bit 0.
        // Beyond the operand size C and X are 0, and the test also keeps the shift count from
        // going negative.
        core.flag_c = core.flag_x = n <= bits ? static_cast<uint32_t>(x >> (bits - n)) & 1 : 0;
        if constexpr (Kind == ASL) {
            // V: the sign changed at some step, i.e. the top n + 1 bits were not all equal.
            if (n < bits) {
                // For a byte and n = 2, top is $E0. $40 has mixed top bits and sets V; $E0 has
                // equal ones and shifts to $80 without V.
                uint64_t top = mask & ~((uint64_t{1} << (bits - 1 - n)) - 1);
                core.flag_v = (x & top) != 0 && (x & top) != top;
            } else {
                // Zeros have moved through the whole operand, so any set bit has changed the sign
                // on its way.
                core.flag_v = x != 0;
            }
        }
    } else if constexpr (Kind == LSR) {
        r = n < bits ? x >> n : 0;
        // The last bit out is bit (n - 1); at a count equal to the size that is the top bit.
        core.flag_c = core.flag_x = n <= bits ? static_cast<uint32_t>(x >> (n - 1)) & 1 : 0;
    } else if constexpr (Kind == ASR) {
        uint64_t sign = (x >> (bits - 1)) & 1;
        if (n < bits) {
            r = x >> n;
            // The n vacated bits are filled with the sign: $90 shifted by 3 is $12, the fill is
            // $E0, and the result $F2 is -112 / 8 = -14.
            if (sign) r |= mask & ~(mask >> n);
            core.flag_c = core.flag_x = static_cast<uint32_t>(x >> (n - 1)) & 1;
        } else {
            // Once the whole operand is shifted out, the sign fills the result, C and X.
            r = sign ? mask : 0;
            core.flag_c = core.flag_x = static_cast<uint32_t>(sign);
        }
    } else if constexpr (Kind == ROL || Kind == ROR) {
        // A nonzero multiple of the size leaves the value unchanged, but C is still set from it
        // below. X takes no part.
        unsigned k = n % bits;
        if (k) r = Kind == ROL ? ((x << k) | (x >> (bits - k))) & mask : ((x >> k) | (x << (bits - k))) & mask;
        core.flag_c = Kind == ROL ? static_cast<uint32_t>(r & 1) : static_cast<uint32_t>(r >> (bits - 1)) & 1;
    } else {  // ROXL, ROXR: a rotation over bits + 1 bits, X being the extra one
        unsigned k = n % (bits + 1);
        if (k) {
            constexpr uint64_t wide_mask = (mask << 1) | 1;
            // X sits just above the operand. ROXL.B by 1 of $80 with X set has w = $180, which
            // rotates to $101: the result is $01 and X stays set.
            uint64_t w = uint64_t{core.flag_x} << bits | x;
            w = Kind == ROXL ? ((w << k) | (w >> (bits + 1 - k))) & wide_mask
                             : ((w >> k) | (w << (bits + 1 - k))) & wide_mask;
            r = w & mask;
            core.flag_x = static_cast<uint32_t>(w >> bits) & 1;
        }
        core.flag_c = core.flag_x;
    }
    set_nz<S>(static_cast<uint32_t>(r));
    return static_cast<uint32_t>(r);
}

// Dy shifted by #1-8 or by Dx modulo 64 (2 cycles per bit).
template <int Kind, bool CountInRegister> struct ShiftRegister {
    template <int S> static void run(uint32_t op) {
        unsigned n;
        if constexpr (CountInRegister) {
            // The count is reduced modulo 64, not modulo the operand size, and the cycles are
            // charged for the full count even where a rotate repeats itself.
            n = dreg(op >> 9) & 63;
            add_cycles(dispatch[op].per_count * n);
        } else {
            n = (op >> 9) & 7;
            // The 3-bit field cannot hold 8, so 0 stands for it.
            if (n == 0) n = 8;
        }
        set_dreg<S>(op, shift<Kind, S>(dreg(op), n));
    }
};

template <int Kind> struct ShiftMemory {
    template <int M> static void run(uint32_t op) {
        // The memory forms work on a word and shift by exactly one bit.
        modify_ea<M, 2>(op & 7, [](uint32_t v) { return shift<Kind, 2>(v, 1); });
    }
};

template <int Kind, bool CountInRegister> Handler pick_shift_register(unsigned size) {
    return pick_s<ShiftRegister<Kind, CountInRegister>>(size);
}

template <int Kind> Handler pick_shift(const M68kInstr& in) {
    // A destination other than a data register means the memory form; otherwise the source mode
    // tells a register count from an immediate one.
    if (in.dst.mode != M68K_EA_DREG) return pick_m<ShiftMemory<Kind>>(in.dst.mode);
    return in.src.mode == M68K_EA_DREG ? pick_shift_register<Kind, true>(in.size)
                                       : pick_shift_register<Kind, false>(in.size);
}

enum BitKind { BTST, BCHG, BCLR, BSET };

// Bit number from Dn or from an immediate byte; modulo 32 on Dn, modulo 8 on memory bytes.
template <int Kind, bool Immediate> struct BitOperation {
    template <int M> static void run(uint32_t op) {
        // The immediate word precedes any extension words of the address, so it is fetched before
        // the operand is reached.
        uint32_t bit = Immediate ? fetch16() & 0xFF : dreg(op >> 9);
        constexpr int S = M == DREG ? 4 : 1;
        // Bit number 12 tests bit 12 of a data register but bit 4 of a memory byte.
        uint32_t m = 1u << (bit & (S == 4 ? 31 : 7));
        if constexpr (Kind == BTST) {
            // The masked bit goes straight into z_result, so Z is set when the bit was 0; the
            // other flags keep their values.
            core.z_result = read_ea<M, S>(op & 7) & m;
        } else {
            modify_ea<M, S>(op & 7, [m](uint32_t v) {
                // Z is taken from the old value, before the bit is changed.
                core.z_result = v & m;
                if constexpr (Kind == BCHG) return v ^ m;
                else if constexpr (Kind == BCLR) return v & ~m;
                else return v | m;
            });
        }
    }
};

template <int Kind> Handler pick_bit(const M68kInstr& in) {
    return in.src.mode == M68K_EA_DREG ? pick_m<BitOperation<Kind, false>>(in.dst.mode)
                                       : pick_m<BitOperation<Kind, true>>(in.dst.mode);
}

}  // namespace

Handler select_shift_handler(const M68kInstr& in) {
    switch (in.op) {
    case M68K_OP_ASL: return pick_shift<ASL>(in);
    case M68K_OP_ASR: return pick_shift<ASR>(in);
    case M68K_OP_LSL: return pick_shift<LSL>(in);
    case M68K_OP_LSR: return pick_shift<LSR>(in);
    case M68K_OP_ROL: return pick_shift<ROL>(in);
    case M68K_OP_ROR: return pick_shift<ROR>(in);
    case M68K_OP_ROXL: return pick_shift<ROXL>(in);
    case M68K_OP_ROXR: return pick_shift<ROXR>(in);
    case M68K_OP_BTST: return pick_bit<BTST>(in);
    case M68K_OP_BCHG: return pick_bit<BCHG>(in);
    case M68K_OP_BCLR: return pick_bit<BCLR>(in);
    case M68K_OP_BSET: return pick_bit<BSET>(in);
    // Null sends select_handler on to its fallback, as this is the last group it tries.
    default: return nullptr;
    }
}

}  // namespace core68k
