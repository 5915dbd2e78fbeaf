// The address error vector's high word at $00000C taken as code: an unassigned word, which costs
// nothing itself and enters the illegal-instruction exception with its own address stacked.
#include "translated_ops.h"

void tr_vector_word_00000c();

void tr_vector_word_00000c() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x00000C) fatal_bad_entry(pc);
    cpu.instr_count += 1;
    raise_exception(4, 0x00000C);
}
