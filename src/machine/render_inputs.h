// A count of changes to what the line renderer reads: video RAM, the palettes and their bank, the
// auto-animation counter and the tile stores. A line drawn when the count last had its present
// value would be drawn the same again.
#pragma once

#include <cstdint>

extern uint64_t render_input_generation;

inline void render_inputs_changed() { ++render_input_generation; }
