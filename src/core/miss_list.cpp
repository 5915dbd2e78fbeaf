// The list of entry points that had no translated routine.
#include "core/miss_list.h"

#include <cstring>

#include "core/entry_lookup.h"
#include "core/fatal.h"

// Keeps the run's misses in one global: record_miss tests and sets a slot's bit before it lists
// the address, so miss_log_reset must come first to allocate the bitmap.
MissLog miss_log;

namespace {
constexpr size_t MISS_BITMAP_BYTES = ENTRY_SLOTS_TOTAL / 8;
}

void miss_log_reset() {
    if (miss_log.miss_seen_bits)
        std::memset(miss_log.miss_seen_bits, 0, MISS_BITMAP_BYTES);
    else
        miss_log.miss_seen_bits =
            static_cast<uint8_t*>(checked_calloc(MISS_BITMAP_BYTES, 1, "miss bitmap"));
    miss_log.miss_count = 0;
}

void record_miss(uint32_t pc) {
    int32_t slot = entry_slot(pc);
    if (slot < 0) return;
    // Slot 13, for example, is bit 5 of byte 1.
    uint8_t& byte = miss_log.miss_seen_bits[slot >> 3];
    uint8_t bit = static_cast<uint8_t>(1u << (slot & 7));
    if (byte & bit) return;
    byte |= bit;
    // With the list full, a new miss keeps its bit but its address is dropped.
    if (miss_log.miss_count < MISS_LIST_CAPACITY)
        miss_log.miss_list[miss_log.miss_count++] = pc & 0xFFFFFE;
}
