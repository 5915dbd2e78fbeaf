// The machine's clock and schedule: the lines of a frame, the vertical blank, the raster timer's
// and the watchdog's deadlines, and the resets. Time is the 68000's cycle count (processor_now);
// the schedule runs the processor up to each event and then lets the device act.
#pragma once

#include <cstdint>

#include "machine/timing.h"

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

// One frame: each visible line is drawn into the framebuffer from the state at its start; the
// vertical blank comes VBLANK_DELAY cycles into line VBLANK_LINE; the frame start moves before
// the last line's cycles run.
void machine_run_frame();
