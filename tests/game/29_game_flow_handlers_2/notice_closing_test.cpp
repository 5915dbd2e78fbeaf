// The chain after a notice's countdown: wait for the clear, leave, remove, reload, sounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Runs the whole closing chain on one machine, so the call list grows across the passes and is
// checked once at the end. Each step stores the address of the next, except the palette reload,
// which leaves that to set_task_handler. The wait repeats its screen request on every pass shown
// and moves on when screen_state reads 0.
constexpr uint32_t NOTICE_CLOSING_WAIT = 0x00DDD0, NOTICE_END_FLOW = 0x00DDEC;
constexpr uint32_t NOTICE_RELOAD_PALETTES = 0x00DDF8, NOTICE_FINAL_SOUNDS = 0x00DE1A;
constexpr uint32_t ENTER_MODE_7_SET_5 = 0x00BCEE, palette_reload_handler = 0x00E6E8;

TEST(NoticeClosing, WaitsForTheClearScreenThenRunsTheChain) {
    FlowMachine f({end_game_flow_screen, request_task_removal_by_priority, set_task_handler,
                   queue_sound_command});
    GameMachine& m = f.m;
    m.write32(flow_handler, NOTICE_CLOSING_WAIT);
    m.write8(screen_state, 0xFE);
    m.write8(0x10418E, 0xFF);
    f.run_pass();
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), NOTICE_CLOSING_WAIT);
    m.write8(screen_state, 0);
    // Cleared so that the 0xFF expected after the next pass must come from that pass and not from
    // the one before.
    m.write8(screen_state_request, 0);
    f.run_pass();
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    EXPECT_EQ(m.read8(0x10418E), 0);
    EXPECT_EQ(m.read32(flow_handler), NOTICE_END_FLOW);
    f.run_pass();
    EXPECT_EQ(m.read32(flow_handler), NOTICE_RELOAD_PALETTES);
    f.run_pass();
    EXPECT_EQ(m.read32(flow_handler), NOTICE_RELOAD_PALETTES);  // the handler comes from set_task_handler
    m.write32(flow_handler, NOTICE_FINAL_SOUNDS);
    f.run_pass();
    EXPECT_EQ(m.read32(flow_handler), ENTER_MODE_7_SET_5);
    // One screen end, one removal, one handler change and three sounds; the two waiting passes add
    // none.
    ASSERT_EQ(f.calls.size(), 6u);
    EXPECT_EQ(f.calls[0].target, end_game_flow_screen);
    EXPECT_EQ(f.calls[1].d0 & 0xFFFF, 0x5000u);
    EXPECT_EQ(f.calls[1].d1 & 0xFFFF, 0x9FFFu);
    EXPECT_EQ(f.calls[2].d0, palette_reload_handler);
    EXPECT_EQ(f.calls[2].d1, NOTICE_FINAL_SOUNDS);
    std::vector<uint32_t> sounds;
    for (size_t i = 3; i < 6; ++i) sounds.push_back(f.calls[i].d0 & 0xFFFF);
    EXPECT_EQ(sounds, (std::vector<uint32_t>{4, 3, 7}));
}

}  // namespace
