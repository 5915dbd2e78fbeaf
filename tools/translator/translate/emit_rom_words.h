// Writes the body of a routine declared by a rom_words row: the note as its comment, then a call
// that runs the loaded ROM's own words from its entries (src/translated/runtime/rom_words_runner.h).
#pragma once

#include <string>

#include "common/routine_list.h"

namespace tools {

// The C++ text of the routine's function.
std::string emit_rom_words_routine(const ListedRoutine& routine);

}  // namespace tools
