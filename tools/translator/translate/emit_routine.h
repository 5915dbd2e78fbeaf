// Writes one routine as a C++ function under the translated-routine contract.
//
// Shape of a generated routine:
//     void tr_<name>() {
//         uint32_t d0 = 0; ...                      registers the routine uses, as locals
//         TrFlags f{};                             X N Z V C as locals
//         switch (cpu.m68k_regs[REG_PC]) {         each entry loads what its paths need
//         case <entry>: d0 = cpu.m68k_regs[0]; tr_load_nzvc(f); goto L_<entry>; ...
//         default: fatal_bad_entry(...); }
//     L_<address>:                                 one block per instruction
//         { ... }
//     L_exit_<k>:                                  stores what the paths there may have changed
//     }
// Cycles and instruction counts are added in batches before every memory access, every call
// and every exit; a backward branch to an entry tests the budget.
#pragma once

#include <string>

#include "routine_code.h"

namespace tools {

// The C++ text of the routine's function.
std::string emit_routine(const RoutineCode& code);

}  // namespace tools
