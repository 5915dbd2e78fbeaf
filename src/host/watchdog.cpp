// Placeholder until the driver is built.
#include "host/watchdog.h"

#include "core/cpu_state.h"

int64_t frame_start_cycle;
int64_t watchdog_deadline;

void watchdog_kick() { watchdog_deadline = cpu.cycles + 1622015; }
