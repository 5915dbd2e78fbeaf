// How far the translation has come: routines and entries built per subsystem and in total,
// against the game's full set, and the built entry table itself.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/routine_list.h"

namespace tools {

// The game's full set: 13,958 routines and 27,924 entries, of which 26,201 lie in program ROM 1
// ($000000-$0FFFFF), 105 in the banked window ($200000-$2FFFFF) and 1,618 in the system ROM.
constexpr int GAME_ROUTINES = 13958;
constexpr int GAME_ENTRIES = 27924;
constexpr int GAME_ENTRIES_ROM1 = 26201;
constexpr int GAME_ENTRIES_BANKED = 105;
constexpr int GAME_ENTRIES_SYSTEM = 1618;

// The figures as text: a line per subsystem, the totals and the entries per area.
std::string progress_report(const std::vector<ListedRoutine>& routines,
                            const std::map<uint32_t, const ListedRoutine*>& table);

// The table as text: "AAAAAA RRRRRR" per entry, the entry address and the address its routine
// is known by (its lowest entry), six upper-case hexadecimal digits each, ascending.
std::string entry_table_listing(const std::map<uint32_t, const ListedRoutine*>& table);

}  // namespace tools
