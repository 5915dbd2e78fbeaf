// Data words of program ROM 1 run as instructions, for the entries whose paths pass over words
// that are not known (only how the paths end is): the ROM's own words are decoded and executed
// at run time, one instruction at a time, by the interpreter core.
#pragma once

#include <cstdint>
#include <initializer_list>

// Runs the words from the PC, which must be one of entries (otherwise the wrong-entry stop), up
// to and including the first instruction that leaves: RTS, RTE, RTR, a call, a jump, a branch to
// an odd address or outside program ROM 1, an exception entry or an SR write. A branch to an
// even address of program ROM 1 is followed, also into other code; STOP and RESET after the
// first instruction are left to the dispatcher. Each instruction adds its cycles and 1 to the
// instruction count; no interrupt is taken on the way and no cycle budget is tested (should the
// words loop, the run hands back to the dispatcher after 256 instructions).
void run_rom_words(std::initializer_list<uint32_t> entries);
