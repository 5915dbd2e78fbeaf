// The mode-22 steps: start, wait for the signal -22, tear down and hand over to mode 23.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Drives the mode 22 steps one pass at a time by storing a step's address in the flow handler and
// reading back which step follows. A start step calls its services and falls into its wait in the
// same pass, and a wait leaves only when the signal word holds -22. The two waits that lead to
// mode 23 also set the marker and move the side byte to its saved place; the palette wait leads
// back into the mode 22 entry.
constexpr uint32_t START_OPPONENT_PALETTE_STEP = 0x00D802, ENTER_MODE_22_SEQUENCE = 0x00D83A;
constexpr uint32_t WAIT_MODE_22_SEQUENCE = 0x00D868, START_SCENE_34_STEP = 0x00D89E;
constexpr uint32_t WAIT_SCENE_34_STEP = 0x00D8B4, WAIT_OPPONENT_PALETTE_STEP = 0x00D814;
constexpr uint32_t ENTER_MODE_23_FLOW = 0x00D8EA;
constexpr uint32_t start_opponent_palette_task = 0x06A70A, clear_palette_slots = 0x072F84;
constexpr uint32_t start_sequence_028B72 = 0x028AC4, start_scene_set_34 = 0x028540;
constexpr uint32_t result_rank = 0x1056AB, flow_signal_word = 0x100022;
constexpr uint32_t flow_sides = 0x100024, flow_sides_saved = 0x100028, mode_22_marker = 0x100030;

FlowMachine machine() {
    return FlowMachine({start_opponent_palette_task, clear_palette_slots, start_sequence_028B72,
                        start_scene_set_34, reset_raster_effects, request_task_removal_by_priority});
}

TEST(Mode22Sequence, FirstPassStartsAndChecksOnce) {
    // ENTER_MODE_22_SEQUENCE appears twice because the rank splits it: rank 1 starts the sequence
    // and sets mode 22, while rank 2 calls nothing, leaves the mode at 5 and stores the scene 34
    // step.
    const struct { uint32_t step; uint8_t rank; uint16_t mode; std::vector<uint32_t> calls; uint32_t next; } cases[] = {
        {START_OPPONENT_PALETTE_STEP, 0, 22, {start_opponent_palette_task}, WAIT_OPPONENT_PALETTE_STEP},
        {ENTER_MODE_22_SEQUENCE, 1, 22, {clear_palette_slots, start_sequence_028B72}, WAIT_MODE_22_SEQUENCE},
        {ENTER_MODE_22_SEQUENCE, 2, 5, {}, START_SCENE_34_STEP},
        {START_SCENE_34_STEP, 2, 5, {clear_palette_slots, start_scene_set_34}, WAIT_SCENE_34_STEP},
    };
    for (const auto& c : cases) {
        // The rank is added so that the two rows sharing a step give different traces, 0xD83B and
        // 0xD83C.
        SCOPED_TRACE(c.step + c.rank);
        FlowMachine f = machine();
        GameMachine& m = f.m;
        m.write32(flow_handler, c.step);
        m.write8(result_rank, c.rank);
        m.write16(game_mode, 5);
        // Any value but -22 will do here; with the signal present the wait could finish in this
        // same pass and the next handler would not be the wait.
        m.write16(flow_signal_word, 0x1234);
        f.run_pass();
        EXPECT_EQ(f.targets(), c.calls);
        EXPECT_EQ(m.read16(game_mode), c.mode);
        EXPECT_EQ(m.read32(flow_handler), c.next);
    }
}

TEST(Mode22Sequence, SignalTearsDownAndHandsOver) {
    const struct { uint32_t wait; uint32_t next; bool marks; } cases[] = {
        {WAIT_OPPONENT_PALETTE_STEP, ENTER_MODE_22_SEQUENCE, false},
        {WAIT_MODE_22_SEQUENCE, ENTER_MODE_23_FLOW, true},
        {WAIT_SCENE_34_STEP, ENTER_MODE_23_FLOW, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        FlowMachine f = machine();
        GameMachine& m = f.m;
        m.write32(flow_handler, c.wait);
        m.write8(flow_sides, 2);
        // 0xFFEB is -21, the signal that ends the mode 21 waits. It must not end these.
        m.write16(flow_signal_word, 0xFFEB);
        f.run_pass();
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(m.read32(flow_handler), c.wait);
        m.write16(flow_signal_word, 0xFFEA);
        f.run_pass();
        ASSERT_EQ(f.targets(), (std::vector<uint32_t>{reset_raster_effects, request_task_removal_by_priority}));
        EXPECT_EQ(f.calls[1].d0 & 0xFFFF, 0x8000u);
        EXPECT_EQ(f.calls[1].d1 & 0xFFFF, 0x9FFFu);
        EXPECT_EQ(m.read32(flow_handler), c.next);
        // The zeros expected for the unmarked row rely on the machine's memory starting cleared,
        // since the test writes neither the marker nor the saved byte.
        EXPECT_EQ(m.read8(mode_22_marker), c.marks ? 0xFF : 0);
        EXPECT_EQ(m.read8(flow_sides_saved), c.marks ? 2 : 0);
        EXPECT_EQ(m.read8(flow_sides), c.marks ? 0 : 2);
    }
}

}  // namespace
