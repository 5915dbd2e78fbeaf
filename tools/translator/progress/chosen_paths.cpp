/*
 * Collects the addresses of the chosen bytes, groups the table's entries by routine, and follows
 * each entry's paths to see whether an instruction on them covers such an address.
 */
#include "chosen_paths.h"

#include <algorithm>

#include "routine_code.h"

namespace tools {

bool entries_over_chosen_bytes(const RomImages& images, const std::vector<ListedRoutine>& routines,
                               const std::map<uint32_t, const ListedRoutine*>& table,
                               const std::vector<ChosenRange>& chosen, std::set<uint32_t>& out) {
    std::set<uint32_t> chosen_addresses;
    for (const ChosenRange& r : chosen)
        if (!r.ignored)
            for (uint32_t i = 0; i < r.count; ++i) chosen_addresses.insert(r.address + i);
    // Built from all listed routines, not only those in the table, and passed to each search for a
    // routine's code.
    EntryOwners owners;
    for (const ListedRoutine& r : routines)
        for (uint32_t e : r.entries) owners.emplace(e, &r);
    // Grouping lets each routine's code be found once for all its entries.
    std::map<const ListedRoutine*, std::vector<uint32_t>> owned;
    for (const auto& [address, owner] : table)
        if (translated_from_bytes(*owner)) owned[owner].push_back(address);
    bool ok = true;
    for (const auto& [routine, entries] : owned) {
        RoutineCode code;
        if (!find_routine_code(images, *routine, owners, code)) {
            ok = false;
            continue;
        }
        // The first chosen address at or after pc decides: with $1003 chosen, a four-byte
        // instruction at $1000 covers it, a two-byte one does not.
        auto over_chosen = [&](uint32_t pc) {
            auto byte = chosen_addresses.lower_bound(pc);
            return byte != chosen_addresses.end() && *byte < pc + code.instructions.at(pc).length;
        };
        for (uint32_t entry : entries) {
            const std::set<uint32_t> reached = instructions_reached(code, entry);
            if (std::any_of(reached.begin(), reached.end(), over_chosen)) out.insert(entry);
        }
    }
    return ok;
}

}  // namespace tools
