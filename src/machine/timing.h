// The machine's clocks, every one derived from the 68000's: the line timing, the frame rate, the
// watchdog's period, the Z80's share of the clock, the sample rate and the YM2610's timer steps.
// The host reads its pacing, its sample rate and the encoder's frame rate from here.
#pragma once

#include <cstdint>

constexpr int64_t CPU_CLOCK_HZ = 12000000;  // 68000 cycles a second: the machine's time base

// The line timing.
constexpr int64_t CYCLES_PER_LINE = 768;
constexpr int LINES_PER_FRAME = 264;  // numbered -16 to 247; 0 to 223 are visible
constexpr int FIRST_LINE = -16;
constexpr int VBLANK_LINE = 224;
constexpr int64_t CYCLES_PER_FRAME = CYCLES_PER_LINE * LINES_PER_FRAME;
constexpr int64_t VBLANK_DELAY = 574;  // cycles into the vertical-blank line
// machine_run_frame raises the vertical blank before it runs on to the next line's start.
static_assert(VBLANK_DELAY >= 0 && VBLANK_DELAY < CYCLES_PER_LINE,
              "the vertical blank must come inside its line");

constexpr double FRAMES_PER_SECOND = double(CPU_CLOCK_HZ) / double(CYCLES_PER_FRAME);

constexpr int64_t WATCHDOG_PERIOD = 8 * CYCLES_PER_FRAME - 1;  // one cycle short of eight frames

// The sound side: the Z80 runs at a third of the 68000's clock; the YM2610 makes one stereo
// sample every 72 Z80 cycles, its timer A counts once a sample, timer B once every 16 samples.
constexpr int64_t M68K_CYCLES_PER_Z80_CYCLE = 3;
constexpr int64_t Z80_CYCLES_PER_SAMPLE = 72;
constexpr uint32_t AUDIO_FRAMES_PER_SECOND = CPU_CLOCK_HZ / M68K_CYCLES_PER_Z80_CYCLE / Z80_CYCLES_PER_SAMPLE;
constexpr int64_t Z80_CYCLES_PER_TIMER_A_COUNT = Z80_CYCLES_PER_SAMPLE;
constexpr int64_t Z80_CYCLES_PER_TIMER_B_COUNT = 16 * Z80_CYCLES_PER_TIMER_A_COUNT;

// The figures the recorded runs, the WAV header and the encoder's "-r 59.185606" were made with:
// a change of the clocks above that moves one of them is a change of the machine.
static_assert(CYCLES_PER_FRAME == 202752);
static_assert(FRAMES_PER_SECOND > 59.1856055 && FRAMES_PER_SECOND < 59.1856065, "59.185606 at six places");
static_assert(WATCHDOG_PERIOD == 1622015);
static_assert(AUDIO_FRAMES_PER_SECOND == 55555);
static_assert(Z80_CYCLES_PER_TIMER_A_COUNT == 72 && Z80_CYCLES_PER_TIMER_B_COUNT == 1152);
