// Writes one routine as a C++ function under the translated-routine contract.
//
// Shape of a generated routine:
//     void tr_<name>() {
//         uint32_t d0 = cpu.m68k_regs[0]; ...      registers the routine uses, as locals
//         TrFlags f = tr_load_flags();             X N Z V C as locals
//         switch (cpu.m68k_regs[REG_PC]) { case <entry>: goto L_<entry>; ...
//                                          default: fatal_bad_entry(...); }
//     L_<address>:                                 one block per instruction
//         { ... }
//     L_exit:                                      stores what the routine changed, returns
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
