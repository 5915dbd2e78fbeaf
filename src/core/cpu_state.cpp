#include "core/cpu_state.h"

#include <cstdio>
#include <cstdlib>

#include "machine/bus.h"

CpuState cpu;
uint8_t irq_pending;

void fatal_bad_entry(uint32_t pc) {
    std::fprintf(stderr, "fatal: recompiled routine entered at $%06X, which it does not contain\n",
                 pc);
    std::abort();
}

namespace {
void swap_stack_pointers() {
    uint32_t a7 = cpu.m68k_regs[REG_A7];
    cpu.m68k_regs[REG_A7] = cpu.m68k_regs[REG_OTHER_SP];
    cpu.m68k_regs[REG_OTHER_SP] = a7;
}
}  // namespace

void set_sr(uint32_t value) {
    uint8_t* f = cpu.m68k_flags;
    uint8_t s = (value >> 13) & 1;
    if (s != f[FLAG_S]) {
        f[FLAG_S] = s;
        swap_stack_pointers();
    }
    f[FLAG_T] = (value >> 15) & 1;
    f[FLAG_MASK] = (value >> 8) & 7;
    f[FLAG_X] = (value >> 4) & 1;
    f[FLAG_N] = (value >> 3) & 1;
    f[FLAG_Z] = (value >> 2) & 1;
    f[FLAG_V] = (value >> 1) & 1;
    f[FLAG_C] = value & 1;
}

uint32_t raise_exception(int vector, uint32_t stacked_pc) {
    uint8_t* f = cpu.m68k_flags;
    uint16_t old_sr = compose_sr(f);
    if (!f[FLAG_S]) {
        f[FLAG_S] = 1;
        swap_stack_pointers();
    }
    f[FLAG_T] = 0;
    cpu.cycles += 34;  // charged before the frame is written, like every access
    uint32_t& a7 = cpu.m68k_regs[REG_A7];
    a7 -= 4;
    mem_write32(a7, stacked_pc);
    a7 -= 2;
    mem_write16(a7, old_sr);
    uint32_t pc = mem_read32(static_cast<uint32_t>(vector) * 4);
    cpu.m68k_regs[REG_PC] = pc;
    return pc;
}

void cpu_reset() {
    for (uint32_t& r : cpu.m68k_regs) r = 0;
    for (uint8_t& f : cpu.m68k_flags) f = 0;
    cpu.m68k_stopped = 0;
    cpu.m68k_flags[FLAG_S] = 1;
    cpu.m68k_flags[FLAG_MASK] = 7;
    cpu.m68k_regs[REG_A7] = mem_read32(0);
    cpu.m68k_regs[REG_PC] = mem_read32(4);
}
