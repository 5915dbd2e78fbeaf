// The match preparation: both chains of three handlers, from the fighter set-up to the
// installed fight start.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Follows two parallel chains that prepare a match and both end by installing FIGHT_START. Each
// begins with the fighter set-up and a one-frame wait, goes on to a middle step (latching the
// display mask in one chain, resetting the scroll block in the other) and finishes with the stage
// spawner. The tests enter each handler separately through flow_handler, so a handler's result is
// checked by the address it leaves for the next one.
constexpr uint32_t PREPARE_MATCH = 0x00C896, LATCH_DISPLAY_SLOTS = 0x00C8BE, SPAWN_STAGE = 0x00C8DE;
constexpr uint32_t PREPARE_MATCH_B = 0x00C92A, RESET_SCROLL = 0x00C952, SPAWN_STAGE_B = 0x00C97E;
constexpr uint32_t FIGHT_START = 0x00C99E;

constexpr uint32_t start_player_slot_tasks = 0x00E0CE, select_stage_palette = 0x00F59C;
constexpr uint32_t select_stage_palette_b = 0x00F5E6, pick_setting_a = 0x05B4EC, pick_setting_b = 0x05B57C;
constexpr uint32_t run_stage_spawner = 0x011B4A, stage_palette_task = 0x007962;
constexpr uint32_t display_slot_mask = 0x1051E2, display_slot_mask_latched = 0x1051E3;
constexpr uint32_t byte_104198 = 0x104198, scroll_block = 0x100A20;

TEST(MatchPreparation, FirstHandlerSetsUpAndWaitsOneFrame) {
    const struct { uint32_t step; uint32_t palette; uint32_t continuation; } cases[] = {
        {PREPARE_MATCH, select_stage_palette, LATCH_DISPLAY_SLOTS},
        {PREPARE_MATCH_B, select_stage_palette_b, RESET_SCROLL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        FlowMachine f({start_player_slot_tasks, c.palette, pick_setting_a, pick_setting_b, task_wait_frames});
        f.m.write32(flow_handler, c.step);
        // The upper half is filled to show that only the low word of d0 is set to the frame count:
        // 0xABCD0000 must arrive as 0xABCD0001.
        f.m.d(0) = 0xABCD0000;
        f.run_pass();
        EXPECT_EQ(f.targets(), (std::vector<uint32_t>{start_player_slot_tasks, c.palette, pick_setting_a,
                                                      pick_setting_b, task_wait_frames}));
        EXPECT_EQ(f.calls.back().d0, 0xABCD0001u);
        // The next handler is passed to task_wait_frames in a0, so the continuation is checked
        // there and not in flow_handler.
        EXPECT_EQ(f.calls.back().a0, c.continuation);
    }
}

TEST(MatchPreparation, LatchCopiesTheMaskThenSetsItsBit7) {
    // With 0x05 the copy must be 0x05 while the mask itself becomes 0x85; setting bit 7 before
    // copying would give 0x85 in both. With 0x85 the bit is already set and both bytes stay equal.
    for (uint8_t mask : {0x05, 0x85}) {
        SCOPED_TRACE(mask);
        FlowMachine f({});
        f.m.write32(flow_handler, LATCH_DISPLAY_SLOTS);
        f.m.write8(display_slot_mask, mask);
        f.run_pass();
        EXPECT_EQ(f.m.read8(scene_phase), 17);
        EXPECT_EQ(f.m.read8(display_slot_mask_latched), mask);
        EXPECT_EQ(f.m.read8(display_slot_mask), mask | 0x80);
        EXPECT_EQ(f.m.read8(byte_104198), 0xF0);
        EXPECT_EQ(f.m.read32(flow_handler), SPAWN_STAGE);
    }
}

TEST(MatchPreparation, ResetScrollSetsTheScrollBlock) {
    FlowMachine f({});
    f.m.write32(flow_handler, RESET_SCROLL);
    // Fills all 12 bytes that are checked below, so the zeros must have been written by the
    // handler.
    for (int i = 0; i < 12; i += 4) f.m.write32(scroll_block + i, 0x12345678);
    f.run_pass();
    EXPECT_EQ(f.m.read16(scroll_block), 0x00A0);
    EXPECT_EQ(f.m.read16(scroll_block + 2), 0x0000);
    EXPECT_EQ(f.m.read32(scroll_block + 4), 0u);
    EXPECT_EQ(f.m.read32(scroll_block + 8), 0u);
    EXPECT_EQ(f.m.read8(scene_phase), 17);
    EXPECT_EQ(f.m.read8(byte_104198), 0xF0);
    EXPECT_EQ(f.m.read32(flow_handler), SPAWN_STAGE_B);
}

// The stage spawner, then the stage palette task (priority $6000, no parent) whatever
// create_task returns, then the fight start.
TEST(MatchPreparation, SpawnStepsCreateTheStagePaletteTask) {
    for (uint32_t step : {SPAWN_STAGE, SPAWN_STAGE_B}) {
        // Both results of create_task, 0 and 0xFFFFFFFF, must lead to the same next handler, so a
        // failed creation does not stop the flow.
        for (uint32_t result : {0u, 0xFFFFFFFFu}) {
            SCOPED_TRACE(step + result);
            FlowMachine f({run_stage_spawner});
            uint32_t handler = 0, priority = 0, parent = 1;
            f.m.stand_in(create_task, [&](GameMachine& g) {
                handler = g.a(6);
                priority = g.d(7) & 0xFFFF;
                parent = g.d(6);
                g.d(7) = result;
            });
            f.m.write32(flow_handler, step);
            f.run_pass();
            EXPECT_EQ(f.targets(), (std::vector<uint32_t>{run_stage_spawner}));
            EXPECT_EQ(handler, stage_palette_task);
            EXPECT_EQ(priority, 0x6000u);
            EXPECT_EQ(parent, 0u);
            EXPECT_EQ(f.m.read32(flow_handler), FIGHT_START);
        }
    }
}

}  // namespace
