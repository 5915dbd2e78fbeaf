// Data words of the program ROM run as instructions, for the entries whose paths pass over words
// that are not known (only how the paths end is), or whose words depend on the selected bank: the
// ROM's own words are decoded and executed at run time, one instruction at a time, by the
// interpreter core.
#pragma once

#include <cstdint>
#include <initializer_list>

// Where the words lie: a branch to an even address inside the area is followed, also into other
// code; one that leaves it ends the run.
struct RomWordsArea {
    uint32_t start;
    uint32_t end;
    int step_limit;              // instructions at the most before handing back to the dispatcher
    bool budget_at_branch_back;  // a branch back tests the cycle budget, as a loop head does
    bool follow_fixed_jumps;     // a JMP to a fixed address (absolute or PC-relative) goes on
};

// Program ROM 1, for entries in the paths of the game's code: no known path runs more than a
// dozen instructions and none loops.
inline constexpr RomWordsArea PROGRAM_ROM_1_WORDS{0x000000, 0x100000, 256, false, false};
// Data decoded as code, which no code of the game reaches: a branch back waits out the budget
// like a loop head and a JMP to a fixed address goes on like a branch. In the banked window the
// words are those of whatever bank is selected, and the longest known path runs about 180
// instructions.
inline constexpr RomWordsArea PROGRAM_ROM_1_DATA_WORDS{0x000000, 0x100000, 256, true, true};
inline constexpr RomWordsArea BANKED_WINDOW_WORDS{0x200000, 0x300000, 512, true, true};

// Runs the words from the PC, which must be one of entries (otherwise the wrong-entry stop), up
// to and including the first instruction that leaves: RTS, RTE, RTR, a call, a JMP (one to a
// fixed address only where the area says so), a branch to an odd address or out of the area,
// an exception entry or an SR write. STOP and RESET after the first instruction are left to the
// dispatcher. Each instruction adds its cycles and 1 to the instruction count; no interrupt is
// taken on the way. Where the area says so, a branch back tests the cycle budget after its own
// cycles and leaves with the PC at its target once the budget is reached; otherwise no budget is
// tested, and words that loop hand back to the dispatcher after the area's step limit.
void run_rom_words(const RomWordsArea& area, std::initializer_list<uint32_t> entries);
inline void run_rom_words(std::initializer_list<uint32_t> entries) {
    run_rom_words(PROGRAM_ROM_1_WORDS, entries);
}
