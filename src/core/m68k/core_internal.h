// The interpreter's state and the inline building blocks its instruction handlers share:
// memory access through the embedder's callbacks, effective addresses, flags, conditions.
#pragma once

#include <cstdint>

#include "core/m68k/decoder.h"
#include "core/m68k/m68k.h"

// The effective-address helpers are small and instantiated per mode; inlining them into every
// handler keeps a call off each memory operand.
#define CORE68K_INLINE inline __attribute__((always_inline))

namespace core68k {

struct CoreState {
    uint32_t r[16];     // D0-D7, A0-A7; A7 is the active stack pointer
    uint32_t pc;        // address of the next word to fetch
    uint32_t other_sp;  // the inactive stack pointer: USP while S = 1, SSP while S = 0
    // N and Z are kept as results: N is the sign of n_result, Z is set when z_result is 0. Most
    // instructions then store one sign-extended result into both.
    uint32_t n_result, z_result;
    uint32_t flag_x, flag_v, flag_c;                  // 0 or 1 each
    uint32_t flag_s, flag_t;                          // 0 or 1 each
    uint32_t mask;                                    // interrupt mask 0-7
    uint32_t irq_level;                               // requested level 0-7
    uint32_t nmi_pending;                             // level 7 rose and is not yet taken
    uint32_t stopped;                                 // halted by STOP
    // Non-zero when the loop must look at interrupts or STOP before the next instruction:
    // stopped, NMI pending, or the requested level above the mask. Kept by update_attention().
    uint32_t attention;
    // Set while `budget` is lowered by budget_drop so that the running loop, which tests only the
    // budget after each instruction, leaves its fast path to look at `attention`.
    uint32_t attention_drop;
    // The running m68k_execute sums the instructions' base cycles itself and runs while that sum
    // is below `budget`. Everything else (interrupt entries, exceptions, path-dependent terms)
    // lowers the budget, so requested - budget is the extra cycles used; m68k_end_timeslice
    // lowers it by budget_drop once, which `slice_ended` records.
    int64_t budget;
    int64_t requested;
    uint32_t slice_ended;
};

extern CoreState core;

using Handler = void (*)(uint32_t opcode);

// One entry of the dispatch table, filled from the decoder and the cycle table at m68k_init.
struct OpcodeEntry {
    Handler handler;
    uint8_t cycles;      // base cycles, charged by the loop (DBcc: those of the branching path)
    uint8_t per_count;   // shift by register: cycles per bit; MOVEM: cycles per register
    int8_t alt_delta;    // Bcc not taken, Scc false, DBcc condition true: that path - base
    int8_t alt2_delta;   // DBcc counter expired: that path - base
    int16_t trap_delta;  // exception raised: cycles_trap - base
};

extern OpcodeEntry dispatch[65536];

inline void add_cycles(int n) { core.budget -= n; }

constexpr int64_t budget_drop = int64_t{1} << 40;

// Builds the handler of one decoded opcode (ops_flow.cpp, with the per-group files).
Handler select_handler(const M68kInstr& in);

// ---- Sizes ---------------------------------------------------------------------------------
template <int S> constexpr uint32_t size_mask = S == 1 ? 0xFFu : S == 2 ? 0xFFFFu : 0xFFFFFFFFu;
template <int S> constexpr int size_bits = S * 8;
template <int S> constexpr uint32_t msb(uint32_t v) { return (v >> (S * 8 - 1)) & 1; }

template <int S> inline uint32_t sign_extend(uint32_t v) {
    if constexpr (S == 1) return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(v)));
    else if constexpr (S == 2) return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(v)));
    else return v;
}

inline uint32_t& dreg(unsigned n) { return core.r[n & 7]; }
inline uint32_t& areg(unsigned n) { return core.r[8 + (n & 7)]; }

// Writes the low S bytes of a data register, keeping the others.
template <int S> inline void set_dreg(unsigned n, uint32_t v) {
    uint32_t& d = dreg(n);
    d = (d & ~size_mask<S>) | (v & size_mask<S>);
}

// ---- Memory ----------------------------------------------------------------------------------
template <int S> inline uint32_t read_mem(uint32_t address) {
    if constexpr (S == 1) return m68k_read_memory_8(address) & 0xFF;
    else if constexpr (S == 2) return m68k_read_memory_16(address) & 0xFFFF;
    else return m68k_read_memory_32(address);
}

template <int S> inline void write_mem(uint32_t address, uint32_t v) {
    if constexpr (S == 1) m68k_write_memory_8(address, v & 0xFF);
    else if constexpr (S == 2) m68k_write_memory_16(address, v & 0xFFFF);
    else m68k_write_memory_32(address, v);
}

template <int S> inline uint32_t read_pcrel(uint32_t address) {
    if constexpr (S == 1) return m68k_read_pcrelative_8(address) & 0xFF;
    else if constexpr (S == 2) return m68k_read_pcrelative_16(address) & 0xFFFF;
    else return m68k_read_pcrelative_32(address);
}

// Instruction words come from the fetch page table where the embedder gave one and the page has
// a pointer, otherwise from m68k_read_immediate_*.
extern const uint8_t* const* fetch_pages;

inline uint32_t fetch_word_at(uint32_t address) {
    if (fetch_pages) {
        if (const uint8_t* page = fetch_pages[(address >> 16) & 0xFF]) {
            const uint8_t* p = page + (address & 0xFFFE);
            return static_cast<uint32_t>(p[0]) << 8 | p[1];
        }
    }
    return m68k_read_immediate_16(address) & 0xFFFF;
}

inline uint32_t fetch16() {
    uint32_t pc = core.pc;
    core.pc = pc + 2;
    return fetch_word_at(pc);
}

inline uint32_t fetch32() {
    uint32_t pc = core.pc;
    core.pc = pc + 4;
    if (fetch_pages) {
        uint32_t high = fetch_word_at(pc);
        return high << 16 | fetch_word_at(pc + 2);
    }
    return m68k_read_immediate_32(pc);
}

// An immediate operand of size S (a byte is the low byte of its word).
template <int S> inline uint32_t fetch_imm() {
    if constexpr (S == 1) return fetch16() & 0xFF;
    else if constexpr (S == 2) return fetch16();
    else return fetch32();
}

inline void push32(uint32_t v) {
    core.r[15] -= 4;
    write_mem<4>(core.r[15], v);
}

inline void push16(uint32_t v) {
    core.r[15] -= 2;
    write_mem<2>(core.r[15], v);
}

inline uint32_t pop32() {
    uint32_t v = read_mem<4>(core.r[15]);
    core.r[15] += 4;
    return v;
}

inline uint32_t pop16() {
    uint32_t v = read_mem<2>(core.r[15]);
    core.r[15] += 2;
    return v;
}

// ---- Effective addresses ----------------------------------------------------------------------
// Mode numbers are M68kEaMode values.
constexpr int DREG = M68K_EA_DREG, AREG = M68K_EA_AREG, IND = M68K_EA_IND, POSTINC = M68K_EA_POSTINC,
              PREDEC = M68K_EA_PREDEC, DISP = M68K_EA_DISP, INDEX = M68K_EA_INDEX, ABS_W = M68K_EA_ABS_W,
              ABS_L = M68K_EA_ABS_L, PC_DISP = M68K_EA_PC_DISP, PC_INDEX = M68K_EA_PC_INDEX,
              IMM = M68K_EA_IMM;
constexpr int EA_MODE_COUNT = 13;  // NONE .. IMM

// The byte step of (A7)+ and -(A7) is 2, keeping the stack pointer even.
template <int S> inline uint32_t step_of(unsigned reg) {
    if constexpr (S == 1) return (reg & 7) == 7 ? 2 : 1;
    else return S;
}

// Index term of a brief extension word.
CORE68K_INLINE uint32_t index_value(uint32_t ext) {
    uint32_t x = core.r[(ext >> 12) & 15];
    if (!(ext & 0x800)) x = sign_extend<2>(x);
    return x + sign_extend<1>(ext & 0xFF);
}

// Computes the address of a memory operand, fetching its extension words and applying the
// increment or decrement.
template <int M, int S> CORE68K_INLINE uint32_t ea_address(unsigned reg) {
    if constexpr (M == IND) return areg(reg);
    else if constexpr (M == POSTINC) {
        uint32_t a = areg(reg);
        areg(reg) = a + step_of<S>(reg);
        return a;
    } else if constexpr (M == PREDEC) {
        areg(reg) -= step_of<S>(reg);
        return areg(reg);
    } else if constexpr (M == DISP) return areg(reg) + sign_extend<2>(fetch16());
    else if constexpr (M == INDEX) return areg(reg) + index_value(fetch16());
    else if constexpr (M == ABS_W) return sign_extend<2>(fetch16());
    else if constexpr (M == ABS_L) return fetch32();
    else if constexpr (M == PC_DISP) {
        uint32_t base = core.pc;
        return base + sign_extend<2>(fetch16());
    } else if constexpr (M == PC_INDEX) {
        uint32_t base = core.pc;
        return base + index_value(fetch16());
    } else return 0;
}

template <int M> constexpr bool is_memory_mode = M >= IND && M <= PC_INDEX;
template <int M> constexpr bool is_pcrel_mode = M == PC_DISP || M == PC_INDEX;

// Reads a source operand of size S.
template <int M, int S> CORE68K_INLINE uint32_t read_ea(unsigned reg) {
    if constexpr (M == DREG) return dreg(reg) & size_mask<S>;
    else if constexpr (M == AREG) return areg(reg) & size_mask<S>;
    else if constexpr (M == IMM) return fetch_imm<S>();
    else if constexpr (is_pcrel_mode<M>) return read_pcrel<S>(ea_address<M, S>(reg));
    else if constexpr (is_memory_mode<M>) return read_mem<S>(ea_address<M, S>(reg));
    else return 0;
}

// Writes a destination operand of size S (no read).
template <int M, int S> CORE68K_INLINE void write_ea(unsigned reg, uint32_t v) {
    if constexpr (M == DREG) set_dreg<S>(reg, v);
    else if constexpr (M == AREG) areg(reg) = v;
    else if constexpr (is_memory_mode<M> && !is_pcrel_mode<M>) write_mem<S>(ea_address<M, S>(reg), v);
}

// Read-modify-write of a destination operand: reads it, stores f(value).
template <int M, int S, class F> CORE68K_INLINE void modify_ea(unsigned reg, F f) {
    if constexpr (M == DREG) {
        set_dreg<S>(reg, f(dreg(reg) & size_mask<S>));
    } else if constexpr (is_memory_mode<M> && !is_pcrel_mode<M>) {
        uint32_t a = ea_address<M, S>(reg);
        write_mem<S>(a, f(read_mem<S>(a)));
    }
}

// ---- Flags -----------------------------------------------------------------------------------
template <int S> inline void set_nz(uint32_t r) {
    core.n_result = core.z_result = sign_extend<S>(r & size_mask<S>);
}

inline uint32_t flag_n() { return core.n_result >> 31; }
inline uint32_t flag_z() { return core.z_result == 0; }
inline void set_flag_n(bool n) { core.n_result = n ? 0x80000000u : 0; }
inline void set_flag_z(bool z) { core.z_result = z ? 0 : 1; }
// ADDX, SUBX, NEGX and the BCD operations only ever clear Z.
inline void clear_z_unless_zero(uint32_t r) {
    if (r) core.z_result = r;
}

template <int S> inline void set_logic_flags(uint32_t r) {
    set_nz<S>(r);
    core.flag_v = 0;
    core.flag_c = 0;
}

template <int C> inline bool condition() {
    const CoreState& c = core;
    if constexpr (C == 0) return true;
    else if constexpr (C == 1) return false;
    else if constexpr (C == 2) return !c.flag_c && c.z_result != 0;
    else if constexpr (C == 3) return c.flag_c || c.z_result == 0;
    else if constexpr (C == 4) return !c.flag_c;
    else if constexpr (C == 5) return c.flag_c;
    else if constexpr (C == 6) return c.z_result != 0;
    else if constexpr (C == 7) return c.z_result == 0;
    else if constexpr (C == 8) return !c.flag_v;
    else if constexpr (C == 9) return c.flag_v;
    else if constexpr (C == 10) return static_cast<int32_t>(c.n_result) >= 0;
    else if constexpr (C == 11) return static_cast<int32_t>(c.n_result) < 0;
    else if constexpr (C == 12) return flag_n() == c.flag_v;
    else if constexpr (C == 13) return flag_n() != c.flag_v;
    else if constexpr (C == 14) return c.z_result != 0 && flag_n() == c.flag_v;
    else return c.z_result == 0 || flag_n() != c.flag_v;
}

bool condition_at_runtime(unsigned cond);

// ---- Status register, exceptions ---------------------------------------------------------------
inline uint32_t get_sr() {
    const CoreState& c = core;
    return c.flag_t << 15 | c.flag_s << 13 | c.mask << 8 | c.flag_x << 4 | flag_n() << 3 |
           flag_z() << 2 | c.flag_v << 1 | c.flag_c;
}

inline void set_ccr(uint32_t v) {
    core.flag_x = (v >> 4) & 1;
    set_flag_n((v >> 3) & 1);
    set_flag_z((v >> 2) & 1);
    core.flag_v = (v >> 1) & 1;
    core.flag_c = v & 1;
}

// Switches between user and supervisor state, swapping the stack pointers.
inline void set_supervisor(uint32_t s) {
    if (s != core.flag_s) {
        uint32_t sp = core.r[15];
        core.r[15] = core.other_sp;
        core.other_sp = sp;
        core.flag_s = s;
    }
}

inline void update_attention() {
    core.attention = core.stopped | core.nmi_pending | (core.irq_level > core.mask);
    if (core.attention && !core.attention_drop) {
        core.attention_drop = 1;
        core.budget -= budget_drop;
    }
}

// Writes SR; bits 14, 12, 11 and 7-5 do not exist. A lowered mask is seen before the next
// instruction, when the execute loop samples the interrupt level.
inline void set_sr(uint32_t v) {
    set_ccr(v);
    core.flag_t = (v >> 15) & 1;
    core.mask = (v >> 8) & 7;
    set_supervisor((v >> 13) & 1);
    update_attention();
}

// Enters exception `vector` with a six-byte frame holding stacked_pc. Charges nothing.
void enter_exception(unsigned vector, uint32_t stacked_pc);

// An exception raised by the instruction being executed: enters it and charges the difference
// between the instruction's exception cost and the base cycles already charged.
void raise_trap(uint32_t opcode, unsigned vector, uint32_t stacked_pc);

// Privilege violation: the instruction's own address is stacked (its opcode was the last word
// fetched). Returns true when the instruction must not run.
inline bool privilege_violated(uint32_t opcode) {
    if (core.flag_s) return false;
    raise_trap(opcode, 8, core.pc - 2);
    return true;
}

}  // namespace core68k
