// Frame timing and the watchdog, shared with the machine's devices.
#pragma once

#include <cstdint>

// Cycle at which the current frame started.
extern int64_t frame_start_cycle;
// Cycle at which an unkicked watchdog resets the machine.
extern int64_t watchdog_deadline;

// Moves the watchdog deadline ahead; called by the I/O decoder.
void watchdog_kick();
