// Lookup of translated routines by 68000 program counter: an open-addressed hash table of the
// listed entry addresses, at most half full, so a lookup costs one or two probes of one cache
// line each however many entries the game lists (a table of a slot per ROM word would be
// megabytes, and a lookup a cache miss). A bucket holds the PC and the number of its routine in
// a list of the distinct routines, eight bytes, so that the table a growing game spreads its
// lookups over stays small (the routines are far fewer than their entries, and their list stays
// in the cache). A PC finds a routine only at the exact address it was listed at, so a PC that
// merely shares its word slot (an odd PC, one with bits above 23 set, a mirror of the system
// ROM) runs in the interpreter: a routine is only ever entered at one of its own entries,
// whatever the ROM data jumps to. Of two entries that share a slot (entry_slot), the later one
// listed is kept.
#pragma once

#include <cstdint>

#include "core/banked_window.h"
#include "core/cpu_state.h"

struct EntryBucket {
    uint32_t pc;       // the exact PC the routine is entered at
    uint32_t routine;  // its number in EntryLookup::routines; 0: an empty bucket, which ends a probe
};

struct EntryLookup {
    EntryBucket* buckets;     // a power of two of them
    uint32_t hash_shift;      // 32 - log2 of the bucket count
    uint32_t capacity;        // buckets allocated
    NativeRoutine* routines;  // the distinct routines by number; [0] is null
    uint32_t routine_capacity;  // routines allocated
};

constexpr uint32_t ENTRY_SLOTS_ROM = 0x80000;
constexpr uint32_t ENTRY_SLOTS_SYSROM = 0x10000;
constexpr uint32_t ENTRY_SLOTS_TOTAL = 2 * ENTRY_SLOTS_ROM + ENTRY_SLOTS_SYSROM;

extern EntryLookup entry_lookup;
// Set: every block runs in the interpreter and the tables are never consulted.
extern bool interp_only;

// Slot of pc among all ENTRY_SLOTS_TOTAL (ROM 1, then the banked window, then the system ROM),
// or -1 where translated code cannot live. Bit 0 and bits 24-31 of pc play no part.
inline int32_t entry_slot(uint32_t pc) {
    uint32_t a = pc & 0xFFFFFE;
    if (a <= 0x0FFFFF) return static_cast<int32_t>(a >> 1);
    if (a - 0x200000 <= 0x0FFFFF)
        return static_cast<int32_t>(ENTRY_SLOTS_ROM + ((a - 0x200000) >> 1));
    if (a - 0xC00000 <= 0x0FFFFF)
        return static_cast<int32_t>(2 * ENTRY_SLOTS_ROM + ((a >> 1) & 0xFFFF));
    return -1;
}

// The bucket at which the probe for pc starts: Fibonacci hashing, which spreads the even,
// clustered entry addresses of the ROMs over the whole table.
inline uint32_t entry_bucket(uint32_t pc, uint32_t hash_shift) {
    return (pc * 0x9E3779B1u) >> hash_shift;
}

// The routine listed at exactly pc, or null. Needs the tables of exec_init.
inline NativeRoutine lookup_entry(uint32_t pc) {
    const EntryBucket* buckets = entry_lookup.buckets;
    uint32_t mask = (~0u) >> entry_lookup.hash_shift;
    for (uint32_t i = entry_bucket(pc, entry_lookup.hash_shift);; i = (i + 1) & mask) {
        const EntryBucket& b = buckets[i];
        if (!b.routine) return nullptr;
        if (b.pc == pc) return entry_lookup.routines[b.routine];
    }
}

// While a bank other than 0 is selected, a routine of bank 0's code belongs to code that is not
// mapped, so its PC runs in the interpreter. Bits 24-31 of pc play no part.
inline bool bank_hides_entry(uint32_t pc, uint32_t bank_offset) {
    return bank_offset != 0 && runs_in_bank_0_only(pc & 0xFFFFFF);
}
