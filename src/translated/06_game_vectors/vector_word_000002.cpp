// The stack pointer's low word at $000002 taken as code: a line-F word of the kind that costs
// no table time, so only the exception entry (vector 11, its own address stacked) is charged.
#include "translated_ops.h"

void tr_vector_word_000002();

void tr_vector_word_000002() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x000002) fatal_bad_entry(pc);
    cpu.instr_count += 1;
    raise_exception(11, 0x000002);
}
