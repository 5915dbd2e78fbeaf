// The stack pointer's words at $000000 taken as code: a byte-immediate instruction that sets
// the flags from D0's low byte and leaves D0 as it is (8 cycles), then the reset PC's high word
// at $000004, which is no instruction: it costs nothing itself and enters the illegal-
// instruction exception with its own address stacked.
#include "translated_ops.h"

void tr_vector_word_000000();

void tr_vector_word_000000() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x000000) fatal_bad_entry(pc);
    cpu.cycles += 8;
    cpu.instr_count += 1;
    const uint32_t low = cpu.m68k_regs[REG_D0] & 0xFF;
    uint8_t* f = cpu.m68k_flags;
    f[FLAG_N] = static_cast<uint8_t>(low >> 7);
    f[FLAG_Z] = low == 0;
    f[FLAG_V] = 0;
    f[FLAG_C] = 0;
    cpu.instr_count += 1;
    raise_exception(4, 0x000004);
}
