// exec_init: the lookup table from the entry table, and a fresh execution core.
#include "core/entry_lookup.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/exec.h"
#include "core/fatal.h"
#include "core/m68k/m68k.h"
#include "core/memory.h"
#include "core/miss_list.h"
#include "core/profile.h"
#include "core/verify.h"

EntryLookup entry_lookup;
bool interp_only;

namespace {

constexpr uint32_t MIN_BUCKETS = 16;

// The entries the lookup keeps, in list order: only those at which translated code can live,
// and of two that share a slot, the one listed later.
std::vector<const EntryRecord*> kept_entries(const EntryRecord* table, size_t count) {
    std::vector<bool> slot_taken(ENTRY_SLOTS_TOTAL);
    std::vector<const EntryRecord*> kept;
    for (size_t i = count; i-- > 0;) {
        // No PC can equal an address above 32 bits.
        if (table[i].m68k_addr > UINT32_MAX) continue;
        int32_t slot = entry_slot(static_cast<uint32_t>(table[i].m68k_addr));
        if (slot < 0 || slot_taken[static_cast<size_t>(slot)]) continue;
        slot_taken[static_cast<size_t>(slot)] = true;
        kept.push_back(&table[i]);
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

// Empty buckets for at least twice `entries` (a power of two), reusing the last allocation.
void reset_buckets(size_t entries) {
    uint32_t buckets = MIN_BUCKETS;
    uint32_t shift = 32 - 4;
    while (buckets < 2 * entries) buckets *= 2, shift -= 1;
    if (buckets > entry_lookup.capacity) {
        entry_lookup.buckets = static_cast<EntryBucket*>(
            checked_realloc(entry_lookup.buckets, buckets * sizeof(EntryBucket), "entry lookup table"));
        entry_lookup.capacity = buckets;
    }
    std::memset(static_cast<void*>(entry_lookup.buckets), 0, buckets * sizeof(EntryBucket));
    entry_lookup.hash_shift = shift;
}

void insert_entry(uint32_t pc, uint32_t routine) {
    uint32_t mask = (~0u) >> entry_lookup.hash_shift;
    uint32_t i = entry_bucket(pc, entry_lookup.hash_shift);
    while (entry_lookup.buckets[i].routine && entry_lookup.buckets[i].pc != pc) i = (i + 1) & mask;
    entry_lookup.buckets[i] = EntryBucket{pc, routine};
}

// The list of the distinct routines of `entries`, numbered from 1 in the order first listed,
// reusing the last allocation; returns the number of each entry's routine (0 for none).
std::vector<uint32_t> number_routines(const std::vector<const EntryRecord*>& entries) {
    std::unordered_map<NativeRoutine, uint32_t> numbers;
    std::vector<uint32_t> of_entry;
    of_entry.reserve(entries.size());
    for (const EntryRecord* e : entries) {
        uint32_t n = 0;
        if (e->routine) n = numbers.emplace(e->routine, static_cast<uint32_t>(numbers.size() + 1)).first->second;
        of_entry.push_back(n);
    }
    size_t needed = numbers.size() + 1;
    if (needed > entry_lookup.routine_capacity) {
        entry_lookup.routines = static_cast<NativeRoutine*>(
            checked_realloc(entry_lookup.routines, needed * sizeof(NativeRoutine), "entry lookup routines"));
        entry_lookup.routine_capacity = static_cast<uint32_t>(needed);
    }
    entry_lookup.routines[0] = nullptr;
    for (const auto& [routine, n] : numbers) entry_lookup.routines[n] = routine;
    return of_entry;
}

}  // namespace

void exec_init(const EntryRecord* table, size_t count, bool interpreter_only) {
    miss_log_reset();
    profile_reset();
    verify_reset_counters();
    native_block_count = 0;
    native_instr_total = 0;
    interp_instr_total = 0;
    rom_words_instr_total = 0;

    interp_only = interpreter_only || count == 0;
    std::vector<const EntryRecord*> kept = kept_entries(table, count);
    reset_buckets(kept.size());
    std::vector<uint32_t> routine_of = number_routines(kept);
    for (size_t i = 0; i < kept.size(); ++i) {
        // A routine listed without a function cannot be entered: the interpreter runs there.
        if (routine_of[i]) insert_entry(static_cast<uint32_t>(kept[i]->m68k_addr), routine_of[i]);
    }

    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    // Instruction words come straight from the mapped pages; device pages (and every page while
    // a block is being recorded) still go through the fetch callbacks.
    m68k_set_fetch_pages(read_pages);
}
