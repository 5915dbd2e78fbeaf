// Translated copies that run through another routine's code. A routine list often translates
// the same bytes several times, once per resume point, each copy with its own entries and
// extent; every copy is its own machine code, so the copies multiply the code the host runs
// through its caches. Where a routine's code is part of another's and behaves the same from
// its entries (the same instructions, each continuing inside or leaving at the same places,
// the same cycle overrides), its entries become entries of the other routine, the host, and
// its function only passes its own entries on to the host's.
#pragma once

#include <vector>

#include "routine_code.h"

namespace tools {

// For each routine (parallel to `codes`), the index of the routine whose code it runs through,
// or -1 where it keeps its own. Hosts gain the entries of the routines they take over. Only
// routines translated from bytes take part; a host is never itself taken over. The choice
// depends only on the codes, so every folder's run of the translator makes the same one.
std::vector<int> share_copies(std::vector<RoutineCode>& codes);

// The function of a routine that runs through its host: its own entries go to the host's
// function, any other address ends the run as a routine's unknown entry does.
std::string emit_shared_copy(const RoutineCode& code, const RoutineCode& host);

}  // namespace tools
