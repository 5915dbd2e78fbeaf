// Placeholder until the dispatcher is built.
#include "core/cpu_state.h"
#include "core/exec.h"

void lower_budget(int64_t x) {
    if (x < cpu.cycle_budget) cpu.cycle_budget = x;
}
void interp_refresh_irq() {}
