// Game mode 10: the single scene and its wait, and the scene sequence with its four waits.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Exercises game mode 10 from the entry of its single scene to the hand-over to the mode-11
// set-up. A scene start is followed by a wait that polls flow_report; 0xFFF6 there ends the scene,
// triggers the clean-up calls and installs the next handler. ENTER_MODE_10_SCENES then chooses a
// scene from the type of the deciding side, a flag and the progress, and with it one of four
// waits. The scene services are only recorded, so the tests compare the order of calls and the
// variables left behind.
constexpr uint32_t ENTER_SCENE_0210EC = 0x00C532;
constexpr uint32_t ENTER_SCENE_021216 = 0x00C54E;
constexpr uint32_t MODE_10_SCENE_WAIT = 0x00C566;
constexpr uint32_t ENTER_MODE_10_SCENES = 0x00C59A;
constexpr uint32_t SCENE_021D36_START = 0x00C5CE;
constexpr uint32_t WAIT_A = 0x00C5DE, WAIT_B = 0x00C62C, WAIT_C = 0x00C68E, WAIT_D = 0x00C6D4;
constexpr uint32_t MODE_11_SETUP = 0x00C6FA, LATER_MODE_11_SETUP = 0x00C750;
constexpr uint32_t END_OF_SEQUENCE = 0x00DCA4;

constexpr uint32_t start_scene_0210EC = 0x021096, start_scene_021216 = 0x0210BE;
constexpr uint32_t start_scene_021D36 = 0x021CDA, start_scene_sets_32_34 = 0x0240E0;
constexpr uint32_t start_scene_set_8 = 0x0207E8, fade_to_base_palettes = 0x00E1EA;

constexpr uint32_t palette_set_number = 0x105698;
constexpr uint32_t match_player_sides = 0x1041D6;
constexpr uint32_t side_1_type = 0x10561C, side_2_type = 0x10561E;
constexpr uint32_t scene_set_8_flag = 0x107FC1;
constexpr uint32_t flow_progress = 0x10562A;
constexpr uint32_t last_decided_progress = 0x107FB8;

// The returned object is built directly in the caller's variable, so each test gets a fresh
// machine without a copy or move.
FlowMachine scene_machine() {
    return FlowMachine({start_scene_0210EC, start_scene_021216, start_scene_021D36, start_scene_sets_32_34,
                        start_scene_set_8, reset_raster_effects, fade_to_base_palettes,
                        request_task_removal_by_priority});
}

TEST(Mode10Scene, EntryStepsStartTheSceneAndWaitInTheSamePass) {
    for (uint32_t entry : {ENTER_SCENE_0210EC, ENTER_SCENE_021216}) {
        SCOPED_TRACE(entry);
        FlowMachine f = scene_machine();
        f.m.write32(flow_handler, entry);
        // Reporting the end in advance lets one pass show both halves: the scene start, then the
        // wait's clean-up and its move to ENTER_MODE_10_SCENES.
        f.m.write16(flow_report, 0xFFF6);  // already over: the wait acts in the same pass
        f.run_pass();
        // Here the task removal comes before the raster reset; the four waits of the sequence make
        // these calls the other way round.
        EXPECT_EQ(f.targets(), (std::vector<uint32_t>{
                                   entry == ENTER_SCENE_0210EC ? start_scene_0210EC : start_scene_021216,
                                   request_task_removal_by_priority, reset_raster_effects}));
        EXPECT_EQ(f.m.read16(game_mode), 10);
        EXPECT_EQ(f.m.read16(palette_set_number), 7);
        EXPECT_EQ(f.m.read16(flow_report), 0);
        EXPECT_EQ(f.m.read32(flow_handler), ENTER_MODE_10_SCENES);
    }
}

TEST(Mode10Scene, WaitKeepsWaitingOnOtherCodesAndEndsOnTheEndRequest) {
    // Near misses of 0xFFF6, which is -10 as a signed word: its neighbour -9, the positive 10, and
    // 0 for no report.
    for (uint16_t report : {0xFFF7, 0x000A, 0x0000}) {
        FlowMachine f = scene_machine();
        f.m.write32(flow_handler, MODE_10_SCENE_WAIT);
        f.m.write16(flow_report, report);
        f.run_pass();
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.m.read32(flow_handler), MODE_10_SCENE_WAIT);
    }
    FlowMachine f = scene_machine();
    f.m.write16(flow_signal, 132);
    // The scene end is reported too, so the end request must win over it.
    f.m.write16(flow_report, 0xFFF6);
    f.run_one_block(MODE_10_SCENE_WAIT);
    EXPECT_EQ(f.m.pc(), END_OF_SEQUENCE);
}

struct Sequence {
    uint16_t sides, type_1, type_2;
    uint8_t set_8_flag;
    uint16_t progress, last_progress;
    std::vector<uint32_t> starts;
    uint32_t handler;
    uint16_t recorded;
};

// The type comes from side 1 only when the sides word is exactly 1, otherwise from side 2, and is
// compared as a signed number. From 11 up, or with the flag set, scene set 8 starts and wait D
// follows. Below that, progress 12 and later lead to the 32/34 scenes, and the other rows start
// scene 021D36.
TEST(Mode10SceneSequence, DispatcherPicksTheScenePath) {
    // last_decided_progress keeps the 32/34 scenes from starting twice for one progress. Progress
    // 12 after 5 starts them, records 12 and waits in B; 12 after 12 skips them, makes the
    // clean-up calls at once and goes where wait B would have gone. The flag row keeps its 5,
    // since scene set 8 records nothing.
    const Sequence cases[] = {
        {1, 10, 20, 0, 3, 0, {start_scene_021D36}, WAIT_A, 0},           // side 1 decides
        {3, 20, 10, 0, 3, 0, {start_scene_021D36}, WAIT_A, 0},           // only 1 selects side 1
        {2, 0, 11, 0, 3, 0, {start_scene_set_8}, WAIT_D, 0},
        {1, 0x8005, 0, 0, 3, 0, {start_scene_021D36}, WAIT_A, 0},        // negative is below 11
        {1, 2, 0, 1, 13, 5, {start_scene_set_8}, WAIT_D, 5},
        {1, 2, 0, 0, 12, 5, {start_scene_sets_32_34}, WAIT_B, 12},
        {1, 2, 0, 0, 13, 5, {start_scene_sets_32_34}, WAIT_C, 13},
        {1, 2, 0, 0, 12, 12, {reset_raster_effects, fade_to_base_palettes, request_task_removal_by_priority},
         SCENE_021D36_START, 12},
        {1, 2, 0, 0, 14, 14, {reset_raster_effects, fade_to_base_palettes, request_task_removal_by_priority},
         LATER_MODE_11_SETUP, 14},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.progress * 1000 + c.type_1);
        FlowMachine f = scene_machine();
        GameMachine& m = f.m;
        m.write32(flow_handler, ENTER_MODE_10_SCENES);
        m.write16(flow_report, 0x1234);  // cleared first
        // Mode 9 is a marker: the mode becomes 10 only on the path to wait D.
        m.write16(game_mode, 9);
        m.write16(match_player_sides, c.sides);
        m.write16(side_1_type, c.type_1);
        m.write16(side_2_type, c.type_2);
        m.write8(scene_set_8_flag, c.set_8_flag);
        m.write16(flow_progress, c.progress);
        m.write16(last_decided_progress, c.last_progress);
        f.run_pass();
        EXPECT_EQ(f.targets(), c.starts);
        EXPECT_EQ(m.read32(flow_handler), c.handler);
        EXPECT_EQ(m.read16(last_decided_progress), c.recorded);
        EXPECT_EQ(m.read16(game_mode), c.handler == WAIT_D ? 10 : 9);
        EXPECT_EQ(m.read16(flow_report), 0);
    }
}

TEST(Mode10SceneSequence, WaitsActOnTheSceneEnd) {
    // B and C also fade the palettes, and only B requests a text-layer transition with 0xFB. A and
    // D share their calls and their next handler.
    const struct { uint32_t wait; std::vector<uint32_t> calls; uint32_t next; bool screen; } cases[] = {
        {WAIT_A, {reset_raster_effects, request_task_removal_by_priority}, MODE_11_SETUP, false},
        {WAIT_B, {reset_raster_effects, fade_to_base_palettes, request_task_removal_by_priority},
         SCENE_021D36_START, true},
        {WAIT_C, {reset_raster_effects, fade_to_base_palettes, request_task_removal_by_priority},
         LATER_MODE_11_SETUP, false},
        {WAIT_D, {reset_raster_effects, request_task_removal_by_priority}, MODE_11_SETUP, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        FlowMachine f = scene_machine();
        f.m.write32(flow_handler, c.wait);
        f.run_pass();  // nothing reported yet
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.m.read32(flow_handler), c.wait);
        f.m.write16(flow_report, 0xFFF6);
        f.run_pass();
        EXPECT_EQ(f.targets(), c.calls);
        EXPECT_EQ(f.m.read32(flow_handler), c.next);
        EXPECT_EQ(f.m.read8(screen_state), c.screen ? 0xFB : 0);
        EXPECT_EQ(f.m.read8(screen_state_request), c.screen ? 0xFF : 0);
    }
}

// Waits A, B and C leave on the end request; wait D ignores it.
TEST(Mode10SceneSequence, EndRequestLeavesAllWaitsButD) {
    for (uint32_t wait : {WAIT_A, WAIT_B, WAIT_C, WAIT_D}) {
        SCOPED_TRACE(wait);
        FlowMachine f = scene_machine();
        f.m.write16(flow_signal, 132);
        f.run_one_block(wait);
        // The program counter shows how the block ended: at END_OF_SEQUENCE when it left the flow,
        // at CALLER when it simply returned to wait again.
        EXPECT_EQ(f.m.pc(), wait == WAIT_D ? CALLER : END_OF_SEQUENCE);
    }
}

}  // namespace
