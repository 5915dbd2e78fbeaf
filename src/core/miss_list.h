// Entry points at which the dispatcher fell back to the interpreter: one bit per lookup slot so a
// repeated miss costs a bit test, and the addresses in the order they were first missed.
#pragma once

#include <cstdint>

constexpr uint32_t MISS_LIST_CAPACITY = 65536;

struct MissLog {
    uint8_t* miss_seen_bits;  // one bit per lookup slot (entry_slot), allocated by exec_init
    uint64_t miss_count;      // addresses listed, at most MISS_LIST_CAPACITY
    uint32_t miss_list[MISS_LIST_CAPACITY];
};

extern MissLog miss_log;

// Allocates (or clears) the bitmap and empties the list.
void miss_log_reset();
// Lists pc & $FFFFFE the first time it is seen, if translated code could live there.
void record_miss(uint32_t pc);
