// The attract notice screen's exit: the poll of the text layer, the close, the two sleeps
// through the task system's own task_wait_frames with the removal request between them, and
// the entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// These are code addresses of the program under test. Some are stored in the handler long and run
// by run_pass, some are only expected values, and EXIT_POLL_NOP, REMOVAL_D1_LOAD and WAIT_JSR_ORI
// are entered directly through run_one_block.
constexpr uint32_t EXIT_POLL = 0x00B0F2;
constexpr uint32_t EXIT_POLL_NOP = 0x00B100;
constexpr uint32_t AFTER_CLOSE = 0x00B10A;
constexpr uint32_t AFTER_FIRST_WAIT = 0x00B12C;
constexpr uint32_t REMOVAL_D1_LOAD = 0x00B130;
constexpr uint32_t WAIT_JSR_ORI = 0x00B146;
constexpr uint32_t SCENE_SET_4_START = 0x00B28C;

TEST(AttractNoticeExit, PollReturnsWhileTheTextLayerIsBusy) {
    FlowMachine f({end_game_flow_screen});
    GameMachine& m = f.m;
    m.write32(flow_handler, EXIT_POLL);
    m.write8(screen_state, 0xFE);
    m.write8(slow_motion_byte, 0x12);
    for (int pass = 0; pass < 4; ++pass) {
        // Cleared before each pass, so the $FF checked below must come from that pass and not from
        // an earlier one.
        m.write8(screen_state_request, 0);
        f.run_pass();
        EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    }
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(m.read8(slow_motion_byte), 0x12);
    EXPECT_EQ(m.read32(flow_handler), EXIT_POLL);
}

// From the pass that finds the text layer idle: the close, four passes of sleep, the removal
// request, one more sleep, then the scene-set-4 title screen.
TEST(AttractNoticeExit, ClosesSleepsRemovesAndHandsOverToTheNextScreen) {
    FlowMachine f({end_game_flow_screen, start_scene_set_4, draw_title_text});
    GameMachine& m = f.m;
    m.write32(flow_handler, EXIT_POLL);
    m.write8(screen_state, 0);
    m.write8(scene_phase, 0x33);
    m.write8(slow_motion_byte, 0x12);

    f.run_pass();
    EXPECT_EQ(f.targets(), std::vector<uint32_t>{end_game_flow_screen});
    EXPECT_EQ(m.read8(slow_motion_byte), 0);
    EXPECT_EQ(m.read8(scene_phase), 0);
    EXPECT_EQ(m.read8(screen_state), 0xFB);
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    EXPECT_EQ(m.read32(flow_continuation), AFTER_FIRST_WAIT);

    int passes = 0;
    uint32_t handler = 0;
    // run_pass returns the handler it read before the call, so the loop ends after the pass that
    // ran AFTER_FIRST_WAIT: four sleeping passes plus that one make 5. The limit of 20 ends the
    // loop if the handler never comes up.
    do {
        handler = f.run_pass();
        ++passes;
    } while (handler != AFTER_FIRST_WAIT && passes < 20);
    EXPECT_EQ(passes, 5);
    EXPECT_EQ(m.read32(flow_continuation), SCENE_SET_4_START);

    passes = 0;
    while (f.count(start_scene_set_4) == 0 && passes < 20) {
        f.run_pass();
        ++passes;
    }
    // One pass sleeps, the second runs the start of the next screen.
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(m.read16(game_mode), 3);
}

TEST(AttractNoticeExit, RemovalStepAsksForTheBandAndSleepsOnePass) {
    FlowMachine f({request_task_removal_by_priority, task_wait_frames});
    GameMachine& m = f.m;
    m.write32(flow_handler, AFTER_FIRST_WAIT);
    f.run_pass();
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].target, request_task_removal_by_priority);
    // Only the low words are compared, because the test gives the upper halves of D0 and D1 no
    // value.
    EXPECT_EQ(f.calls[0].d0 & 0xFFFF, 0x5000u);
    EXPECT_EQ(f.calls[0].d1 & 0xFFFF, 0x9FFFu);
    EXPECT_EQ(f.calls[1].target, task_wait_frames);
    EXPECT_EQ(f.calls[1].d0 & 0xFFFF, 1u);
    EXPECT_EQ(f.calls[1].a0, SCENE_SET_4_START);
}

TEST(AttractNoticeExit, SecondEntriesAndTheDecodedOri) {
    {
        // At the load of D1 the lower bound is whatever D0.W holds.
        FlowMachine f({request_task_removal_by_priority});
        f.m.d(0) = 0x00001234;
        f.run_one_block(REMOVAL_D1_LOAD);
        EXPECT_EQ(f.m.pc(), request_task_removal_by_priority);
        EXPECT_EQ(f.m.d(0), 0x1234u);
        EXPECT_EQ(f.m.d(1) & 0xFFFF, 0x9FFFu);
        EXPECT_EQ(cpu.cycles, 28);
    }
    {
        FlowMachine f({end_game_flow_screen});
        f.m.write8(slow_motion_byte, 0xFF);
        f.run_one_block(EXIT_POLL_NOP);
        EXPECT_EQ(f.m.read8(slow_motion_byte), 0);
        // The block stops at the call itself: PC holds the service's address and the top of the
        // stack the address it would return to.
        EXPECT_EQ(f.m.pc(), end_game_flow_screen);
        EXPECT_EQ(f.m.read32(f.m.a(7)), AFTER_CLOSE);
        EXPECT_EQ(cpu.cycles, 38);
    }
    {
        FlowMachine f({});
        f.m.d(0) = 0x00000001;
        f.run_one_block(WAIT_JSR_ORI);
        // The low word of the JSR's target $0012FC serves as the immediate: $01 | $FC = $FD, and
        // its bit 7 sets N.
        EXPECT_EQ(f.m.d(0), 0xFDu);
        EXPECT_EQ(f.m.flag(FLAG_N), 1);
        EXPECT_EQ(f.m.pc(), CALLER);
        EXPECT_EQ(cpu.cycles, 24);
    }
}

}  // namespace
