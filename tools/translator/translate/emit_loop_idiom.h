// Loops that only copy or fill memory (equal MOVEs with postincrement and a DBF back to the
// first) get a bulk path at their head: as many whole passes as lie in plain memory and within
// the budget run at once, element by element in the loop's own order, with the registers, flags
// and counters the passes leave; the rest runs instruction by instruction.
#pragma once

#include <cstdint>

#include "emit_context.h"

namespace tools {

// Writes the bulk path when the loop at head is such a loop; false (nothing written) otherwise.
bool emit_copy_loop(EmitContext& e, uint32_t head);

// Loops that wait (TST.B or TST.W of a memory operand and a BNE, BEQ, BPL or BMI back to it, as a
// frame wait polls a flag that an interrupt changes) get a path at their head: when the operand
// lies in plain memory, nothing can change it before the routine leaves at the budget, so all the
// passes up to the budget are counted at once. False (nothing written) for any other loop.
bool emit_wait_loop(EmitContext& e, uint32_t head);

}  // namespace tools
