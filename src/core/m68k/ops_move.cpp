// Data movement: MOVE, MOVEA, MOVEQ, MOVEM, MOVEP, LEA, PEA, EXG, SWAP, EXT, LINK, UNLK,
// the SR/CCR/USP moves and Scc.
#include "core/m68k/alu.h"
#include "core/m68k/handlers.h"

namespace core68k {
namespace {

inline unsigned ea_reg(uint32_t op) { return op & 7; }
inline unsigned high_reg(uint32_t op) { return (op >> 9) & 7; }

// MOVE.L to -(An) stores its long as two words, the low one (at address + 2) first.
struct Move {
    template <int S, int Ms, int Md> static void run(uint32_t op) {
        // The source is read completely before the destination address is formed. MOVE.W
        // (A0)+,-(A0) therefore writes back to the word it has just read.
        uint32_t v = read_ea<Ms, S>(ea_reg(op));
        set_logic_flags<S>(v);
        if constexpr (S == 4 && Md == PREDEC) {
            // For $12345678 and An at $1008, a is $1004: $5678 goes to $1006 first, then $1234 to
            // $1004.
            uint32_t a = ea_address<PREDEC, 4>(high_reg(op));
            write_mem<2>(a + 2, v & 0xFFFF);
            write_mem<2>(a, v >> 16);
        } else {
            write_ea<Md, S>(high_reg(op), v);
        }
    }
};

// Builds the handlers of one size and source mode, indexed by destination mode.
template <int S, int Ms, size_t... Md>
constexpr std::array<Handler, EA_MODE_COUNT> move_row(std::index_sequence<Md...>) {
    return {{&Move::run<S, Ms, static_cast<int>(Md)>...}};
}

template <int S, size_t... Ms>
constexpr std::array<std::array<Handler, EA_MODE_COUNT>, EA_MODE_COUNT> move_table(std::index_sequence<Ms...>) {
    return {{move_row<S, static_cast<int>(Ms)>(std::make_index_sequence<EA_MODE_COUNT>{})...}};
}

Handler pick_move(unsigned size, unsigned src, unsigned dst) {
    static constexpr auto seq = std::make_index_sequence<EA_MODE_COUNT>{};
    // The decoder's mode numbers index the table directly and also serve as the template mode
    // arguments. The outer order of byte, word, long has to agree with size_index.
    static constexpr std::array<std::array<std::array<Handler, EA_MODE_COUNT>, EA_MODE_COUNT>, 3> table = {
        move_table<1>(seq), move_table<2>(seq), move_table<4>(seq)};
    return table[size_index(size)][src][dst];
}

struct MoveAddress {
    template <int S, int M> static void run(uint32_t op) {
        // A word is widened to the whole register and no flag changes. In MOVEA.L (A0)+,A0 the
        // loaded value replaces the incremented address.
        areg(high_reg(op)) = sign_extend<S>(read_ea<M, S>(ea_reg(op)));
    }
};

void move_quick(uint32_t op) {
    // The 8-bit immediate covers -128 to 127: $80 loads $FFFFFF80, and the flags are taken from
    // all 32 bits.
    uint32_t v = sign_extend<1>(op & 0xFF);
    dreg(high_reg(op)) = v;
    set_logic_flags<4>(v);
}

// MOVEM registers to memory. For -(An) the list is stored from A7 down to D0 at falling
// addresses, An's own entry being its value before the instruction; a long is stored as two
// words, the low one first.
struct MoveMultipleToMemory {
    template <int S, int M> static void run(uint32_t op) {
        // The register mask directly follows the opcode, before any extension words of the
        // address, so it has to be fetched before ea_address runs.
        uint32_t mask = fetch16();
        // The table's cost is extended by per_count for each register in the list; an empty mask
        // adds nothing.
        add_cycles(dispatch[op].per_count * __builtin_popcount(mask));
        unsigned reg = ea_reg(op);
        if constexpr (M == PREDEC) {
            uint32_t a = areg(reg);
            for (unsigned i = 0; i < 16; ++i) {
                if (!(mask & (1u << i))) continue;
                // For -(An) the mask is reversed: bit 0 is A7 and bit 15 is D0. The loop still
                // runs from bit 0 up, which puts D0 at the lowest address.
                uint32_t v = core.r[15 - i];
                a -= S;
                if constexpr (S == 4) {
                    write_mem<2>(a + 2, v & 0xFFFF);
                    write_mem<2>(a, v >> 16);
                } else {
                    write_mem<2>(a, v);
                }
            }
            // An is written back after the loop; updating it inside would store a decremented An
            // if An is in the list.
            areg(reg) = a;
        } else {
            // In the other modes bit 0 is D0 and bit 15 is A7, addresses rise, and the address
            // register is left as it was.
            uint32_t a = ea_address<M, S>(reg);
            for (unsigned i = 0; i < 16; ++i) {
                if (!(mask & (1u << i))) continue;
                write_mem<S>(a, core.r[i]);
                a += S;
            }
        }
    }
};

// MOVEM memory to registers; words are sign-extended to 32 bits, data registers included.
struct MoveMultipleToRegisters {
    template <int S, int M> static void run(uint32_t op) {
        uint32_t mask = fetch16();
        add_cycles(dispatch[op].per_count * __builtin_popcount(mask));
        unsigned reg = ea_reg(op);
        // The address is held in a local copy, so loading the base register from the list does not
        // move the remaining reads. For (An)+ the loop does the stepping itself.
        uint32_t a = M == POSTINC ? areg(reg) : ea_address<M, S>(reg);
        for (unsigned i = 0; i < 16; ++i) {
            if (!(mask & (1u << i))) continue;
            // Operands addressed relative to the PC go through their own read path.
            uint32_t v = is_pcrel_mode<M> ? read_pcrel<S>(a) : read_mem<S>(a);
            core.r[i] = sign_extend<S>(v);
            a += S;
        }
        // The final address is stored last, so when An is also in the list the incremented address
        // replaces the value loaded from memory.
        if constexpr (M == POSTINC) areg(reg) = a;
    }
};

// MOVEP: bytes at every other address.
template <bool ToMemory> struct MovePeripheral {
    template <int S> static void run(uint32_t op) {
        uint32_t a = areg(op) + sign_extend<2>(fetch16());
        unsigned dn = high_reg(op);
        if constexpr (ToMemory) {
            uint32_t v = dreg(dn);
            // The most significant byte goes first: a long $11223344 puts $11, $22, $33 and $44 at
            // a, a+2, a+4 and a+6. A word starts at shift 8 and writes two bytes.
            for (int shift = S * 8 - 8; shift >= 0; shift -= 8, a += 2) write_mem<1>(a, v >> shift);
        } else {
            uint32_t v = 0;
            // The bytes are gathered in the same order; a word load then replaces the low half of
            // Dn alone.
            for (int i = 0; i < S; ++i, a += 2) v = v << 8 | read_mem<1>(a);
            set_dreg<S>(dn, v);
        }
    }
};

struct LoadEffectiveAddress {
    // The address itself is the result: the operand is not read, and no flag changes.
    template <int M> static void run(uint32_t op) { areg(high_reg(op)) = ea_address<M, 4>(ea_reg(op)); }
};

struct PushEffectiveAddress {
    // The address is complete before push32 lowers the stack pointer, so PEA (A7) pushes the old
    // A7.
    template <int M> static void run(uint32_t op) { push32(ea_address<M, 4>(ea_reg(op))); }
};

template <int Kind> void exchange(uint32_t op) {  // 0: Dx,Dy  1: Ax,Ay  2: Dx,Ay
    // Both names refer to the registers themselves, so the swap covers all 32 bits and leaves the
    // flags alone.
    uint32_t& x = Kind == 1 ? areg(high_reg(op)) : dreg(high_reg(op));
    uint32_t& y = Kind == 0 ? dreg(op) : areg(op);
    uint32_t t = x;
    x = y;
    y = t;
}

void swap_halves(uint32_t op) {
    uint32_t& d = dreg(op);
    d = d >> 16 | d << 16;
    set_logic_flags<4>(d);
}

void extend_word(uint32_t op) {
    uint32_t v = sign_extend<1>(dreg(op));
    // EXT.W widens the low byte into the low word and keeps the high word: $12340080 becomes
    // $1234FF80.
    set_dreg<2>(op, v);
    set_logic_flags<2>(v);
}

void extend_long(uint32_t op) {
    uint32_t v = sign_extend<2>(dreg(op));
    dreg(op) = v;
    set_logic_flags<4>(v);
}

// LINK A7 stores the already decremented A7.
void link(uint32_t op) {
    // With A7 at $2000, LINK A6,#-8 stores A6 at $1FFC, sets A6 to $1FFC and leaves A7 at $1FF4.
    uint32_t disp = sign_extend<2>(fetch16());
    core.r[15] -= 4;
    write_mem<4>(core.r[15], areg(op));
    areg(op) = core.r[15];
    core.r[15] += disp;
}

void unlink(uint32_t op) {
    // This undoes LINK: A7 returns to the saved slot and the old register value is popped from it.
    // The register is written after the pop, so for UNLK A7 the popped value is what remains.
    core.r[15] = areg(op);
    uint32_t v = pop32();
    areg(op) = v;
}

void move_to_usp(uint32_t op) {
    if (privilege_violated(op)) return;
    // other_sp holds the stack pointer that is not active. Past the privilege check the core is in
    // supervisor mode, so that is the user stack pointer.
    core.other_sp = areg(op);
}

void move_from_usp(uint32_t op) {
    if (privilege_violated(op)) return;
    areg(op) = core.other_sp;
}

struct MoveFromSr {
    // Reading SR is not privileged on the 68000, unlike writing it.
    template <int M> static void run(uint32_t op) { write_ea<M, 2>(ea_reg(op), get_sr()); }
};

struct MoveToCcr {
    template <int M> static void run(uint32_t op) { set_ccr(read_ea<M, 2>(ea_reg(op))); }
};

struct MoveToSr {
    template <int M> static void run(uint32_t op) {
        // The check precedes the operand read, so a refused instruction does not step an address
        // register in (An)+ or -(An).
        if (privilege_violated(op)) return;
        set_sr(read_ea<M, 2>(ea_reg(op)));
    }
};

struct SetConditionally {
    template <int M> static void run(uint32_t op) {
        // The condition sits in bits 8-11 of the opcode: $57C0 shifted by 8 gives $57, whose low
        // four bits select condition 7.
        bool c = condition_at_runtime(op >> 8);
        if constexpr (M == DREG) {
            // The table charges the true case for a register; a false condition adds the
            // difference. The memory forms need no such correction.
            if (!c) add_cycles(dispatch[op].alt_delta);
        }
        write_ea<M, 1>(ea_reg(op), c ? 0xFF : 0x00);
    }
};

}  // namespace

Handler select_move_handler(const M68kInstr& in) {
    unsigned s = in.size;
    switch (in.op) {
    case M68K_OP_MOVE: return pick_move(s, in.src.mode, in.dst.mode);
    case M68K_OP_MOVEA: return pick_sm<MoveAddress>(s, in.src.mode);
    case M68K_OP_MOVEQ: return move_quick;
    case M68K_OP_MOVEM:
        // A register list as source means a store, so the memory operand is the destination;
        // otherwise it is the source.
        return in.src.mode == M68K_EA_REGLIST ? pick_sm<MoveMultipleToMemory>(s, in.dst.mode)
                                              : pick_sm<MoveMultipleToRegisters>(s, in.src.mode);
    case M68K_OP_MOVEP:
        return in.src.mode == M68K_EA_DREG ? pick_s<MovePeripheral<true>>(s) : pick_s<MovePeripheral<false>>(s);
    case M68K_OP_LEA: return pick_m<LoadEffectiveAddress>(in.src.mode);
    case M68K_OP_PEA: return pick_m<PushEffectiveAddress>(in.src.mode);
    case M68K_OP_EXG:
        // Two address registers are recognised by the source. With a data register source, the
        // destination mode tells Dx,Dy from Dx,Ay.
        if (in.src.mode == M68K_EA_AREG) return exchange<1>;
        return in.dst.mode == M68K_EA_DREG ? exchange<0> : exchange<2>;
    case M68K_OP_SWAP: return swap_halves;
    case M68K_OP_EXT: return s == M68K_SIZE_WORD ? extend_word : extend_long;
    case M68K_OP_LINK: return link;
    case M68K_OP_UNLK: return unlink;
    case M68K_OP_MOVE_USP: return in.dst.mode == M68K_EA_USP ? move_to_usp : move_from_usp;
    case M68K_OP_MOVE_FROM_SR: return pick_m<MoveFromSr>(in.dst.mode);
    case M68K_OP_MOVE_TO_CCR: return pick_m<MoveToCcr>(in.src.mode);
    case M68K_OP_MOVE_TO_SR: return pick_m<MoveToSr>(in.src.mode);
    case M68K_OP_SCC: return pick_m<SetConditionally>(in.dst.mode);
    default: return nullptr;
    }
}

}  // namespace core68k
