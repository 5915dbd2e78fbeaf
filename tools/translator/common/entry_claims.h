// Which routine the entry table names for each address: every address that a routine list
// gives, once; where several routines claim one, the routine whose list says it "wins" it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "common/routine_list.h"

namespace tools {

// Resolves the claims of all routines. Prints every address claimed by several routines
// without exactly one winner, and every "wins" that no other routine contests; returns false
// when there was any.
bool resolve_entry_claims(const std::vector<ListedRoutine>& routines,
                          std::map<uint32_t, const ListedRoutine*>& out);

// The address a routine is known by: its lowest entry.
uint32_t routine_start(const ListedRoutine& routine);

}  // namespace tools
