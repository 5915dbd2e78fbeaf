// Data of the banked program-ROM window ($200000-$2FFFFF) run as instructions: no code of the
// game reaches these words, but the entry table holds the addresses at which other data words
// jump or call into them. Their values are those of whatever bank is selected, so the ROM's
// own words are decoded and executed at run time, one instruction at a time, by the
// interpreter core.
#pragma once

#include <cstdint>
#include <initializer_list>

// Runs the words from the PC, which must be one of entries (otherwise the wrong-entry stop), up
// to and including the first instruction that leaves: a BRA or Bcc to an odd address or out of
// the window, BSR, JSR, JMP, RTS/RTR/RTE, an exception entry or an SR write. A branch to an even
// address of the window is followed; one that goes back tests the cycle budget after its own
// cycles and leaves with the PC at its target once the budget is reached. Each instruction adds
// its cycles and 1 to the instruction count; no interrupt is taken on the way.
namespace banked_window {
void run_rom_words(std::initializer_list<uint32_t> entries);
}  // namespace banked_window
