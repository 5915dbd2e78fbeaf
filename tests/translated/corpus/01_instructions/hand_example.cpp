// Stands in for code at $00C000 whose bytes are not known: it clears D0 and returns, as
// MOVEQ #0,D0 / RTS would (20 cycles, 2 instructions).
#include "translated/runtime/handwritten.h"

void tr_hand_example() {
    if (cpu.m68k_regs[REG_PC] != 0x00C000) fatal_bad_entry(cpu.m68k_regs[REG_PC]);
    charge(4, 1);
    cpu.m68k_regs[REG_D0] = 0;
    logic_flags<32>(0);
    do_return();
}
