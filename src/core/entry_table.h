// One row of the table of translated entry points that the generated code provides.
#pragma once

#include <cstdint>

#include "core/cpu_state.h"

struct EntryRecord {
    uint64_t m68k_addr;     // 68000 address at which the routine can be entered
    NativeRoutine routine;  // the routine to call there
};
