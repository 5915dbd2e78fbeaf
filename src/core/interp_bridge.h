// Moves the 68000 state between CpuState and the interpreter core around an interpreted run.
#pragma once

#include <cstdint>

// 1 from interp_load_state to interp_store_state: the core holds the current state.
extern int32_t interp_context_live;

void interp_load_state();
void interp_store_state();
int interp_is_stopped();
void interp_set_stopped();
void interp_clear_stopped();
// The core's program counter while the context is live.
uint32_t interp_pc();
