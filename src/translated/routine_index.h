// The generated index of translated routines: every routine with its entries, its extent and
// its cycle overrides, for the conformance test, the benchmark and the progress figures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/cpu_state.h"

struct TranslatedOverride {
    uint32_t address;     // the instruction
    int32_t cycle_delta;  // what the routine charges there beyond the shared cycle table
};

struct TranslatedRoutine {
    const char* name;
    NativeRoutine routine;
    uint16_t subsystem;
    uint8_t handwritten;  // 1: not from assembled bytes (written by hand or run on the ROM's words)
    const uint32_t* entries;
    uint32_t entry_count;
    const TranslatedOverride* overrides;
    uint32_t override_count;
    uint32_t extent_lo;  // the code translated lies in [extent_lo, extent_hi)
    uint32_t extent_hi;
};

extern const TranslatedRoutine translated_routines[];
extern const size_t translated_routine_count;
