// The run-in of ORI.B #imm,D2 words in front of clear_palette_copy_queue, entered at one of its
// words: together the immediates from any entry on set bits $E7 of D2, whatever each one is,
// and every ORI costs 8 cycles; then CLR.W of palette_copy_count and RTS, whose flags are the
// ones left (N 0, Z 1, V C 0, X as found).
#pragma once

#include <cstdint>

#include "translated_ops.h"

inline void run_palette_clear_lead(uint32_t entry, int ori_count) {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != entry) fatal_bad_entry(pc);
    int64_t cyc = cpu.cycles + 8 * ori_count;
    uint64_t icount = cpu.instr_count + static_cast<uint64_t>(ori_count);
    cpu.m68k_regs[REG_D0 + 2] |= 0xE7u;

    cyc += 16;  // CLR.W -162(A5): palette_copy_count
    icount += 1;
    cpu.cycles = cyc;
    cpu.instr_count = icount;
    write16(cpu.m68k_regs[REG_A0 + 5] + 0xFFFFFF5Eu, 0u);
    uint8_t* f = cpu.m68k_flags;
    f[FLAG_N] = 0;
    f[FLAG_Z] = 1;
    f[FLAG_V] = 0;
    f[FLAG_C] = 0;

    cyc += 16;  // RTS
    icount += 1;
    cpu.cycles = cyc;
    cpu.instr_count = icount;
    const uint32_t a7 = cpu.m68k_regs[REG_A7];
    cpu.m68k_regs[REG_PC] = read32(a7);
    cpu.m68k_regs[REG_A7] = a7 + 4;
}
