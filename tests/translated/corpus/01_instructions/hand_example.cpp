// Stands in for code at $00C000 whose bytes are not known: it clears D0 and returns, as
// MOVEQ #0,D0 / RTS would (20 cycles, 2 instructions).
#include "translated_ops.h"

void tr_hand_example() {
    if (cpu.m68k_regs[REG_PC] != 0x00C000) fatal_bad_entry(cpu.m68k_regs[REG_PC]);
    cpu.cycles += 4;
    cpu.instr_count += 1;
    cpu.m68k_regs[REG_D0] = 0;
    uint8_t* f = cpu.m68k_flags;
    f[FLAG_N] = 0;
    f[FLAG_Z] = 1;
    f[FLAG_V] = 0;
    f[FLAG_C] = 0;
    cpu.cycles += 16;
    cpu.instr_count += 1;
    uint32_t a7 = cpu.m68k_regs[REG_A7];
    cpu.m68k_regs[REG_PC] = read32(a7);
    cpu.m68k_regs[REG_A7] = a7 + 4;
}
