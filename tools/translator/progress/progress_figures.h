// How far the translation has come: routines and entries built per subsystem and in total,
// against the game's full set, and the built entry table itself.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/chosen_bytes.h"
#include "common/rom_image.h"
#include "common/routine_list.h"
#include "translated/game_totals.h"

namespace tools {

// Per subsystem, the bytes its folder's sources place and, of them, those marked as chosen.
struct SubsystemBytes {
    std::map<int, size_t> placed;
    std::map<int, size_t> chosen;
};
SubsystemBytes subsystem_bytes(const std::vector<PlacedSection>& sections, const std::vector<ChosenRange>& chosen);

// The figures as text: a line per subsystem (routines and entries, of them written by hand and
// run on the ROM's words; of the entries translated from bytes, those whose paths run over no
// chosen byte and those that run over at least one, as over_chosen holds them; placed and chosen
// bytes), the totals, the entries per area and the share of translated entries on chosen bytes.
std::string progress_report(const std::vector<ListedRoutine>& routines,
                            const std::map<uint32_t, const ListedRoutine*>& table, const SubsystemBytes& bytes = {},
                            const std::set<uint32_t>& over_chosen = {});

// The table as text: "AAAAAA RRRRRR" per entry, the entry address and the address its routine
// is known by (its lowest entry), six upper-case hexadecimal digits each, ascending.
std::string entry_table_listing(const std::map<uint32_t, const ListedRoutine*>& table);

}  // namespace tools
