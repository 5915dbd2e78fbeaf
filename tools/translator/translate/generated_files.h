// The C++ files that the translator writes: the routines of a folder spread over a number of
// files, the entry table and the index of routines that the tests walk.
#pragma once

#include <string>
#include <vector>

#include "common/routine_list.h"
#include "routine_code.h"

namespace tools {

// Writes <stem>_<k>.cpp for k in [0, files): the routines, in list order, in even shares.
bool write_routine_files(const std::vector<RoutineCode>& routines, const std::string& folder,
                         const std::string& stem, int files);

// Entry table: every entry address once, sorted. An address that several routines claim goes to
// the one whose list says it wins it; without exactly one such routine the table is not written.
bool write_entry_table(const std::vector<ListedRoutine>& routines, const std::string& path);

// Routines with their entries, extents and cycle overrides (index parallel to `codes`).
bool write_routine_index(const std::vector<ListedRoutine>& routines,
                         const std::vector<RoutineCode>& codes, const std::string& path);

}  // namespace tools
