// Writes the C++ of one 68000 instruction: its effect on the routine's registers, flags and
// memory, its cycles, and its exit when it leaves the routine. Each group of instructions is
// written by its own file (emit_instruction_groups.h).
#pragma once

#include "core/m68k/decoder.h"
#include "emit_context.h"

namespace tools {

void emit_instruction(EmitContext& emit, const M68kInstr& in);

}  // namespace tools
