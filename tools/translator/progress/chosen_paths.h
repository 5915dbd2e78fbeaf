// Which translated entries rest on chosen bytes: an entry whose paths through its routine run an
// instruction over a byte marked chosen stands or falls with that choice, and with a user's ROM
// whose bytes differ there it is left to the interpreter.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "common/chosen_bytes.h"
#include "common/rom_image.h"
#include "common/routine_list.h"

namespace tools {

// Of the entries in the table whose routine is translated from bytes, those whose paths run
// over at least one chosen byte whose value the processor uses. False (with the problems
// printed) when a routine's code cannot be found.
bool entries_over_chosen_bytes(const RomImages& images, const std::vector<ListedRoutine>& routines,
                               const std::map<uint32_t, const ListedRoutine*>& table,
                               const std::vector<ChosenRange>& chosen, std::set<uint32_t>& out);

}  // namespace tools
