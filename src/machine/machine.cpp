/*
 * Schedules the processor against the raster timer, the watchdog and the video lines.
 * machine_run_frame sets the target cycles, run_until executes up to them and serves deadlines on
 * the way, and draw_line renders only lines whose inputs have changed.
 */
#include "machine/machine.h"

#include <algorithm>

#include "core/cpu_state.h"
#include "core/exec.h"
#include "machine/bus.h"
#include "machine/gfx.h"
#include "machine/palette.h"
#include "machine/render.h"
#include "machine/render_inputs.h"
#include "machine/sound.h"
#include "machine/video.h"

int64_t frame_start_cycle;
int64_t watchdog_deadline;

namespace {

// The render input generation each framebuffer line was drawn at (0: not drawn yet).
uint64_t drawn_generation[FRAME_HEIGHT];

// A line whose inputs have not changed since it was drawn already holds its pixels.
void draw_line(int line) {
    if (drawn_generation[line] == render_input_generation) return;
    render_line(line, framebuffer + size_t(line) * FRAME_WIDTH);
    drawn_generation[line] = render_input_generation;
}

}  // namespace

void watchdog_kick() { watchdog_deadline = cpu.cycles + WATCHDOG_PERIOD; }

void machine_reset() {
    irq_pending = IRQ_RESET;  // any pending vertical-blank or timer interrupt is dropped
    bus_reset();
    video_reset();
    palette_select_bank(0);
    fix_select_board(BOARD_FIX_ROM);
    sound_rom_select(BOARD_SOUND_ROM);
    sound_reset();
    cpu_reset();
    watchdog_deadline = cpu.cycles + WATCHDOG_PERIOD;
}

void machine_power_on() {
    // The cycle count must be cleared before the reset, which computes the watchdog deadline from
    // it.
    cpu.cycles = 0;
    frame_start_cycle = 0;
    machine_reset();
}

void run_until(int64_t target) {
    while (cpu.cycles < target) {
        // Stops at the nearest event. A deadline already reached skips cpu_run, and the checks
        // below handle it at once.
        int64_t limit = std::min({target, watchdog_deadline, timer_deadline_get()});
        if (cpu.cycles < limit) cpu_run(limit);
        if (timer_deadline_get() <= cpu.cycles) timer_fire();
        if (cpu.cycles >= watchdog_deadline) machine_reset();
    }
}

void machine_run_frame() {
    const int64_t frame_start = frame_start_cycle;
    for (int line = FIRST_LINE; line < FIRST_LINE + LINES_PER_FRAME; ++line) {
        run_until(frame_start + (line - FIRST_LINE) * CYCLES_PER_LINE);
        if (line >= 0 && line < FRAME_HEIGHT) draw_line(line);
        if (line == VBLANK_LINE) {
            run_until(frame_start + (VBLANK_LINE - FIRST_LINE) * CYCLES_PER_LINE + VBLANK_DELAY);
            video_vblank();
        }
    }
    // Advances from the nominal start, not from cpu.cycles, so cycles run past a target shorten
    // the next frame's work instead of accumulating as drift.
    frame_start_cycle = frame_start + CYCLES_PER_FRAME;
    run_until(frame_start + CYCLES_PER_FRAME);
}
