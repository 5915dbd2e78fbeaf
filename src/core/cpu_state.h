// The 68000 state shared by translated routines, the dispatcher and the interpreter bridge.
#pragma once

#include <cstdint>

struct CpuState {
    uint64_t instr_count;    // instructions completed by translated routines
    int64_t cycle_budget;    // cpu_run gives control back once cycles reach this
    int64_t cycles;          // 68000 clocks since start: the machine's time base
    // D0-D7, A0-A7 (A7 active SP), other_sp, PC: the inactive stack pointer sits before the PC,
    // so REG_PC is 17 where the interpreter's register numbers (M68K_REG_PC = 16, core/m68k/m68k.h)
    // have none; interp_bridge.cpp copies between the two.
    uint32_t m68k_regs[18];
    uint8_t m68k_flags[8];   // x, n, z, v, c, s, t, mask
    uint8_t m68k_stopped;    // 1 while halted by STOP
};

enum CpuRegIndex : int {
    REG_D0 = 0,
    REG_A0 = 8,
    REG_A7 = 15,
    REG_OTHER_SP = 16,
    REG_PC = 17,
};

enum CpuFlagIndex : int {
    FLAG_X = 0,
    FLAG_N = 1,
    FLAG_Z = 2,
    FLAG_V = 3,
    FLAG_C = 4,
    FLAG_S = 5,
    FLAG_T = 6,
    FLAG_MASK = 7,
};

// Pending-interrupt bits of the machine.
enum : uint8_t {
    IRQ_VBLANK = 0x01,  // level 1
    IRQ_TIMER = 0x02,   // level 2
    IRQ_RESET = 0x04,   // level 3
};

extern CpuState cpu;
extern uint8_t irq_pending;

// A translated routine: selects its code by the PC, runs, stores the next PC and returns.
using NativeRoutine = void (*)();

// The interrupt level that irq_pending asks for: 3, 2, 1 or 0.
inline unsigned pending_irq_level(uint8_t pending) {
    if (pending & IRQ_RESET) return 3;
    if (pending & IRQ_TIMER) return 2;
    if (pending & IRQ_VBLANK) return 1;
    return 0;
}

// SR composed from the flag bytes; bits 14, 12, 11 and 7-5 read 0.
inline uint16_t compose_sr(const uint8_t* f) {
    return static_cast<uint16_t>(f[FLAG_T] << 15 | f[FLAG_S] << 13 | (f[FLAG_MASK] & 7) << 8 |
                                 f[FLAG_X] << 4 | f[FLAG_N] << 3 | f[FLAG_Z] << 2 |
                                 f[FLAG_V] << 1 | f[FLAG_C]);
}

// The flag bytes of SR (the inverse of compose_sr). Changes no stack pointer: see set_sr.
inline void split_sr(uint32_t sr, uint8_t* f) {
    f[FLAG_X] = (sr >> 4) & 1;
    f[FLAG_N] = (sr >> 3) & 1;
    f[FLAG_Z] = (sr >> 2) & 1;
    f[FLAG_V] = (sr >> 1) & 1;
    f[FLAG_C] = sr & 1;
    f[FLAG_S] = (sr >> 13) & 1;
    f[FLAG_T] = (sr >> 15) & 1;
    f[FLAG_MASK] = (sr >> 8) & 7;
}

// Reports a translated routine entered at an address it does not contain, and aborts.
[[noreturn]] void fatal_bad_entry(uint32_t pc);

// Writes SR: swaps A7 and other_sp when S changes. Charges nothing.
void set_sr(uint32_t value);
// Group 1/2 exception entry with a six-byte frame; sets and returns the new PC; charges 34.
uint32_t raise_exception(int vector, uint32_t stacked_pc);
// Autovectored interrupt entry (the dispatcher's, between blocks): out of STOP, supervisor
// state, trace off, the mask raised to the level; irq_pending stays as it is, since the handler
// acknowledges and the raised mask keeps the level out until then. Charges 44 after the frame.
void enter_interrupt(unsigned level);
// 68000 reset: supervisor, mask 7, SP and PC from $000000/$000004.
void cpu_reset();
