// The routine as the reconstruction has to write it, not knowing its words. A build from the
// user's bytes translates it from them instead and leaves this file out: were it compiled, the
// routine would be defined twice.
#include "translated/runtime/handwritten.h"

void tr_written_here() { fatal_bad_entry(cpu.m68k_regs[REG_PC]); }
