// Translated copies that run through another routine's code. A routine list often translates
// the same bytes several times, once per resume point, each copy with its own entries and
// extent; every copy is its own machine code, so the copies multiply the code the host runs
// through its caches. Where a routine's code is part of another's and behaves the same from
// its entries (the same instructions, each continuing inside or leaving at the same places,
// the same cycle overrides), its entries become entries of the other routine's code, the host's,
// which goes into a function of its own; the functions of the host and of its copies each pass
// only their own entries on to it, so that a routine still ends the run where it has no entry.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "routine_code.h"

namespace tools {

// For each routine (parallel to `codes`), the index of the routine whose code it runs through,
// or -1 where it keeps its own. Hosts gain the entries of the routines they take over. Only
// routines translated from bytes take part; a host is never itself taken over. The choice
// depends only on the codes, so every folder's run of the translator makes the same one.
std::vector<int> share_copies(std::vector<RoutineCode>& codes);

// The function that holds a host's code: entered at the host's entries and its copies'.
std::string shared_code_name(const RoutineCode& host);

// The function of a routine that runs through shared code (a copy, or the host itself): its own
// entries go to the code, any other address ends the run as a routine's unknown entry does.
std::string emit_entry_check(const RoutineCode& code, const std::set<uint32_t>& entries, const RoutineCode& host);

}  // namespace tools
