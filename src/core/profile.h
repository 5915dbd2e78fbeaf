// Instructions spent in fallback runs of the interpreter, keyed by the PC each run started at.
#pragma once

#include <cstdint>

constexpr uint32_t PROFILE_SLOTS = 4096;

struct ProfileSlot {
    uint32_t start_pc;
    uint64_t count;  // 0: free slot
};

extern ProfileSlot profile_table[PROFILE_SLOTS];

void profile_reset();
// Adds count instructions under start_pc; dropped when the table is full of other PCs.
void profile_add(uint32_t start_pc, uint64_t count);
// Prints up to 20 "[profile]" lines, largest count first, and frees the printed slots. Returns
// the number of lines printed.
int print_profile();
