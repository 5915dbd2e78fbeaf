// The oracle's check of the decoder's data as the translator reads it.
#pragma once

#include <string>
#include <vector>

#include "oracle.h"
#include "test_memory.h"

// Decodes the instruction at initial.pc from the test memory as it was before the step (call it
// before running the step) and returns the differences from what the record shows ("" if none).
std::string check_decoder(const CpuSnapshot& initial, const CpuSnapshot& final_state,
                          const std::vector<MemoryWrite>& writes, int cycles);
