// Frame timing, run-until and the watchdog that resets an unkicked machine.
#pragma once

#include <cstdint>

constexpr int64_t WATCHDOG_PERIOD = 1622015;  // one cycle short of eight frames

// Cycle at which the current frame started.
extern int64_t frame_start_cycle;
// Cycle at which an unkicked watchdog resets the machine.
extern int64_t watchdog_deadline;

// Moves the watchdog deadline ahead; called by the I/O decoder.
void watchdog_kick();

// Everything the power-on reset and the watchdog reset have in common: the devices, the 68000
// and the reset interrupt; the watchdog starts over.
void machine_reset();
// Power-on: time starts at cycle 0, then machine_reset.
void machine_power_on();

// Runs the machine until cycles >= target, firing the raster timer and the watchdog at the
// first block boundary at or after their deadlines.
void run_until(int64_t target);
