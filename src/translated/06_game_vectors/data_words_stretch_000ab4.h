// The data words at $000AB4-$000BED run as instructions, for the entries whose paths pass over
// words that the reconstruction does not hold.
#pragma once

#include <cstdint>
#include <initializer_list>

// Runs the ROM's words from the PC, which must be one of `entries`, up to the first transfer of
// control: a call, a return, a computed jump, an exception, an SR write, STOP, or a branch
// to an odd address or out of program ROM 1. A branch to an even address of program ROM 1 is
// followed on both paths. Each instruction is decoded from the words as they are at run time
// and executed by the interpreter core, with its cycles and one instruction added to the
// counters; no interrupt is taken on the way and the cycle budget is not tested.
void run_data_words_stretch_000ab4(std::initializer_list<uint32_t> entries);
