/*
 * Runs the CPU in slices that end at the nearest of the target, the watchdog deadline and the
 * timer deadline, and serves whichever deadline has come due after each slice.
 */
#include "host/watchdog.h"

#include <algorithm>

#include "core/cpu_state.h"
#include "core/exec.h"
#include "machine/bus.h"
#include "machine/gfx.h"
#include "machine/palette.h"
#include "machine/sound.h"
#include "machine/video.h"

int64_t frame_start_cycle;
int64_t watchdog_deadline;

void watchdog_kick() { watchdog_deadline = cpu.cycles + WATCHDOG_PERIOD; }

void machine_reset() {
    irq_pending = IRQ_RESET;  // any pending vertical-blank or timer interrupt is dropped
    bus_reset();
    video_reset();
    palette_select_bank(0);
    fix_select_board(1);
    sound_rom_select(1);
    sound_reset();
    cpu_reset();
    watchdog_deadline = cpu.cycles + WATCHDOG_PERIOD;
}

void machine_power_on() {
    // Zeroed before machine_reset, which counts the first watchdog deadline from it: 0 + 1622015.
    cpu.cycles = 0;
    frame_start_cycle = 0;
    machine_reset();
}

void run_until(int64_t target) {
    while (cpu.cycles < target) {
        int64_t limit = std::min({target, watchdog_deadline, timer_deadline_get()});
        // Skipped when a deadline has already passed: the checks below serve it and the loop goes
        // round again.
        if (cpu.cycles < limit) cpu_run(limit);
        if (timer_deadline_get() <= cpu.cycles) timer_fire();
        if (cpu.cycles >= watchdog_deadline) machine_reset();
    }
}
