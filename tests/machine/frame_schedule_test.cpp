// The frame's schedule as the program sees it: when the vertical blank and the raster timer
// interrupt, what the line counter reads, from which line a write shows, when the watchdog
// resets. The figures are written out here rather than taken from machine/machine.h, so that a
// change of the schedule's constants shows: line k of a frame starting at F begins at
// F + (k + 16) x 768, the vertical blank comes at F + 184,894, the frame lasts 202,752 cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/gfx.h"
#include "machine/palette.h"
#include "machine/render.h"
#include "schedule_probe.h"

namespace {

constexpr int64_t FRAME_CYCLES = 202752;
constexpr int64_t LINE_CYCLES = 768;
constexpr int64_t VBLANK_IN_FRAME = 184894;  // 574 cycles into line 224
constexpr int64_t WATCHDOG_CYCLES = 1622015;

constexpr int64_t first_cycle(int frame, int line) {
    return frame * FRAME_CYCLES + (line + 16) * LINE_CYCLES;
}
constexpr int64_t last_cycle(int frame, int line) { return first_cycle(frame, line) + LINE_CYCLES - 1; }

class FrameSchedule : public ::testing::Test {
protected:
    void TearDown() override { gfx_free(); }
};

TEST_F(FrameSchedule, VerticalBlankIsRaised574CyclesIntoLine224OfEveryFrame) {
    probe_machine_power_on(1, {});
    run_frames(2);
    EXPECT_EQ(probe_cycles_of(IRQ_VBLANK),
              (std::vector<int64_t>{VBLANK_IN_FRAME, FRAME_CYCLES + VBLANK_IN_FRAME}));
    EXPECT_EQ(cpu.cycles, 2 * FRAME_CYCLES);
}

// Lines -16 to 239 count $100 to $1FF, 240 to 246 count $F8 to $FE. The frame start moves on
// before line 247 runs: its first cycle reads $FF, the rest already $100, as line -16 does.
TEST_F(FrameSchedule, LineCounterAtTheFirstAndLastCycleOfLines) {
    struct Case {
        int line;
        uint16_t at_first_cycle;
        uint16_t at_last_cycle;
    };
    const Case cases[] = {
        {-16, 0x100, 0x100}, {0, 0x110, 0x110},   {224, 0x1F0, 0x1F0}, {239, 0x1FF, 0x1FF},
        {240, 0x0F8, 0x0F8}, {246, 0x0FE, 0x0FE}, {247, 0x0FF, 0x100},
    };
    probe_machine_power_on(1, {});
    run_frames(2);
    for (int frame = 0; frame < 2; ++frame) {
        for (const Case& c : cases) {
            SCOPED_TRACE("frame " + std::to_string(frame) + " line " + std::to_string(c.line));
            EXPECT_EQ(counter_read_at(first_cycle(frame, c.line)), c.at_first_cycle);
            EXPECT_EQ(counter_read_at(last_cycle(frame, c.line)), c.at_last_cycle);
        }
    }
}

// A line is drawn from the state at its first cycle: a write made up to the cycle before shows
// on it, a write at that cycle or later from the next line on.
TEST_F(FrameSchedule, AWriteShowsFromTheLineAfterTheOneItIsMadeIn) {
    constexpr uint16_t BACKDROP_AFTER = 0x7FFF;
    const uint32_t backdrop_address = PALETTE_RAM + 2 * BACKDROP_COLOUR;
    // The text layer's column 5 of text row 14, which covers lines 96 to 103 at x 40 to 47.
    const uint16_t text_address = 0x7000 + 5 * 32 + 14;
    auto backdrop_at = [&](int64_t cycle) {
        return std::vector<ProbeWrite>{{cycle, backdrop_address, BACKDROP_AFTER}};
    };
    auto text_tile_at = [&](int64_t cycle) {
        return std::vector<ProbeWrite>{{cycle, VRAM_ADDRESS, text_address},
                                       {cycle, VRAM_DATA, TEXT_ENTRY}};
    };
    struct Case {
        const char* what;
        std::vector<ProbeWrite> writes;
        bool text;          // false: the backdrop, seen at x 0 of every line
        int first_changed;  // the first line that shows the write (224: none)
    };
    const Case cases[] = {
        {"backdrop at the last cycle of line 99", backdrop_at(last_cycle(0, 99)), false, 100},
        {"backdrop at the first cycle of line 100", backdrop_at(first_cycle(0, 100)), false, 101},
        {"backdrop at the last cycle of line -1", backdrop_at(last_cycle(0, -1)), false, 0},
        {"backdrop at the first cycle of line 0", backdrop_at(first_cycle(0, 0)), false, 1},
        {"backdrop at the first cycle of line 223", backdrop_at(first_cycle(0, 223)), false, 224},
        {"text tile at the last cycle of line 99", text_tile_at(last_cycle(0, 99)), true, 100},
        {"text tile at the first cycle of line 100", text_tile_at(first_cycle(0, 100)), true, 101},
    };
    const uint32_t backdrop_before = palette_to_argb(BACKDROP_BEFORE);
    const uint32_t backdrop_after = palette_to_argb(BACKDROP_AFTER);
    const uint32_t text_colour = palette_to_argb(TEXT_COLOUR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probe_machine_power_on(1, c.writes);
        run_frames(1);
        const int first_line = c.text ? 96 : 0;
        const int end_line = c.text ? 104 : FRAME_HEIGHT;
        const int x = c.text ? 40 : 0;
        const uint32_t after = c.text ? text_colour : backdrop_after;
        std::vector<int> lines_wrong;
        for (int line = first_line; line < end_line; ++line) {
            uint32_t expected = line >= c.first_changed ? after : backdrop_before;
            if (framebuffer[line * FRAME_WIDTH + x] != expected) lines_wrong.push_back(line);
        }
        EXPECT_EQ(lines_wrong, std::vector<int>{}) << "lines drawn wrong";
        if (c.text) {
            EXPECT_EQ(framebuffer[103 * FRAME_WIDTH + 39], backdrop_before);  // text column 4
        }
    }
}

// The timer fires at the first block boundary at or after its deadline, which may lie in the
// next line.
TEST_F(FrameSchedule, RasterTimerFiresInTheLineOfTheFirstBlockBoundaryAtOrAfterItsDeadline) {
    struct Fire {
        int64_t cycle;
        uint16_t counter;
    };
    auto timer_mode = [](uint16_t mode) {
        return std::vector<ProbeWrite>{{0, VIDEO_CONTROL, mode}, {0, TIMER_RELOAD_HIGH, 0}};
    };
    auto with = [](std::vector<ProbeWrite> writes, ProbeWrite more) {
        writes.push_back(more);
        return writes;
    };
    struct Case {
        const char* what;
        int64_t block_cycles;
        std::vector<ProbeWrite> writes;
        int frames;
        std::vector<Fire> fires;  // the first ones
    };
    const Case cases[] = {
        // 184,894 + 2 x 2,017: the first cycle of line 230, in both frames.
        {"restarted by each vertical blank", 1,
         with(timer_mode(0x0050), {0, TIMER_RELOAD_LOW, 2016}), 2,
         {{first_cycle(0, 230), 0x1F6}, {first_cycle(1, 230), 0x1F6}}},
        {"armed at the second cycle of line 100 to its last cycle", 1,
         with(timer_mode(0x0030), {first_cycle(0, 100) + 1, TIMER_RELOAD_LOW, 382}), 1,
         {{last_cycle(0, 100), 0x174}}},
        {"the same deadline reached in blocks of 16 cycles", 16,
         with(timer_mode(0x0030), {first_cycle(0, 100), TIMER_RELOAD_LOW, 382}), 1,
         {{first_cycle(0, 101), 0x175}}},
        // Deadlines 766 apart from 89,854 on: each fires at the boundary after it.
        {"repeating in blocks of 16 cycles", 16,
         with(timer_mode(0x00B0), {first_cycle(0, 100), TIMER_RELOAD_LOW, 382}), 1,
         {{first_cycle(0, 101), 0x175}, {first_cycle(0, 102), 0x176}, {first_cycle(0, 103), 0x177}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probe_machine_power_on(c.block_cycles, c.writes);
        run_frames(c.frames);
        std::vector<int64_t> fired = probe_cycles_of(IRQ_TIMER);
        ASSERT_GE(fired.size(), c.fires.size());
        for (size_t i = 0; i < c.fires.size(); ++i) {
            EXPECT_EQ(fired[i], c.fires[i].cycle) << "fire " << i;
            EXPECT_EQ(counter_read_at(fired[i]), c.fires[i].counter) << "fire " << i;
        }
    }
}

// The watchdog resets the machine at the first block boundary at or after 1,622,015 cycles from
// the power-on, the last kick or the last reset; the frames run on through it.
TEST_F(FrameSchedule, WatchdogResetsAtTheFirstBlockBoundaryAtOrAfterItsDeadline) {
    struct Reset {
        int64_t cycle;
        uint16_t counter;
    };
    struct Case {
        const char* what;
        int64_t block_cycles;
        std::vector<ProbeWrite> writes;
        int frames;
        std::vector<Reset> resets;  // after the power-on's
    };
    const Case cases[] = {
        // Both resets fall into line 247 (of frames 7 and 15), after the frame start moved on.
        {"never kicked", 1, {}, 17, {{WATCHDOG_CYCLES, 0x100}, {2 * WATCHDOG_CYCLES, 0x100}}},
        {"kicked at cycle 1,000,000, in blocks of 16 cycles", 16,
         {{1000000, WATCHDOG_KICK, 0, true}}, 21,
         {{1000000 + WATCHDOG_CYCLES + 1, 0x1F6}, {1000000 + 2 * WATCHDOG_CYCLES + 2, 0x1F6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probe_machine_power_on(c.block_cycles, c.writes);
        run_frames(c.frames);
        std::vector<int64_t> resets = probe_cycles_of(IRQ_RESET);
        ASSERT_EQ(resets.size(), c.resets.size() + 1);
        EXPECT_EQ(resets[0], 0);
        for (size_t i = 0; i < c.resets.size(); ++i) {
            EXPECT_EQ(resets[i + 1], c.resets[i].cycle) << "reset " << i + 1;
            EXPECT_EQ(counter_read_at(resets[i + 1]), c.resets[i].counter) << "reset " << i + 1;
        }
        if (c.block_cycles != 1) continue;
        // A reset leaves the frames' time alone: every frame's vertical blank stays in its place.
        std::vector<int64_t> vblanks = probe_cycles_of(IRQ_VBLANK);
        ASSERT_EQ(vblanks.size(), static_cast<size_t>(c.frames));
        for (int frame = 0; frame < c.frames; ++frame)
            EXPECT_EQ(vblanks[frame], frame * FRAME_CYCLES + VBLANK_IN_FRAME) << "frame " << frame;
    }
}

}  // namespace
