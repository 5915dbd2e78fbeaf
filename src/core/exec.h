// The dispatcher's entry points that device code and the driver call.
#pragma once

#include <cstdint>

// Makes the running cpu_run return by cycle x at the latest.
void lower_budget(int64_t x);
// Hands the pending interrupt level to a running interpreter.
void interp_refresh_irq();
