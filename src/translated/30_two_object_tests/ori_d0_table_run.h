// Longs of a jump table entered as code: while every high word is zero, each long decodes as
// ORI.B #imm,D0 with its low byte as the immediate.
#pragma once

#include <cstdint>

// Runs the longs from `from` up to `to` as ORI.B #imm,D0 (8 cycles and one instruction each,
// charged at once: they make no data access) and leaves the PC at `to`. Returns false without
// running anything when a long in that range has a non-zero high word.
bool run_ori_d0_table(uint32_t from, uint32_t to);
