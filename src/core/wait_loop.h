// Waits that --interp need not step through: at the PC a TST.B or TST.W of plain memory and a
// BNE, BEQ, BPL or BMI back to it (as the game's frame wait polls a flag that only an interrupt
// changes). Until the slice's budget nothing can change the value, so the instructions the
// interpreter would run are counted at once, ending where it would end: after the first
// instruction that reaches the budget.
#pragma once

#include <cstdint>

// Runs the wait at cpu's PC up to the budget when there is one and it goes on waiting; returns
// whether it did (cycles, flags and the PC as the interpreter leaves them) and, in instructions,
// how many instructions the interpreter would have run.
bool skip_wait_loop(int64_t budget, uint64_t* instructions);
