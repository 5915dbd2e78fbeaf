// The fight countdown, the delay and the result wait, run pass by pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Runs the handlers between the start of a fight and its result against a simulated machine, with
// memory and registers as the only link between test and code. A test puts a handler address in
// flow_handler, sets the game variables that handler reads, runs passes, and then checks which
// handler is installed next. The countdown first waits for the text layer, then for its delay, and
// hands over to the result wait, which acts on the code in flow_report. Single blocks are entered
// by address where only their exit matters.
constexpr uint32_t FIGHT_COUNTDOWN = 0x00CA5E, FIGHT_DELAY = 0x00CAA4, FIGHT_RESULT_WAIT = 0x00CAC4;
constexpr uint32_t RESULT_CAPTION = 0x00CB2E, CAPTION_RETURN = 0x00CB76, CLOSING_STEPS = 0x00DCA4;
constexpr uint32_t text_caption_handler_b = 0x01A13C, text_caption_handler_c = 0x01A0D8;
constexpr uint32_t flow_selector = 0x10562C, stage_number = 0x105626, delay = 0x107FB0;
constexpr uint32_t opponent_type = 0x105662, player_type = 0x105664, byte_10567B = 0x10567B;

// The delay by selector and stage: the pass that loads it makes the first decrement, and the
// phase becomes $33 when it counts below 0.
TEST(FightCountdown, DelayBySelectorAndStage) {
    // 121 passes mean a load of 120: pass 1 leaves 119, pass 120 leaves 0 and pass 121 goes below
    // 0. In the same way 61 passes mean a load of 60. The longer delay needs both selector 1 and
    // stage 8, so each of the other two rows changes just one of them.
    const struct { uint16_t selector, stage; int passes; } cases[] = {{1, 8, 121}, {1, 7, 61}, {2, 8, 61}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector * 100 + c.stage);
        FlowMachine f({create_task});
        GameMachine& m = f.m;
        m.write32(flow_handler, FIGHT_COUNTDOWN);
        m.write8(screen_state, 0xFA);
        f.run_pass();  // the text layer still busy: only the request
        EXPECT_EQ(m.read8(screen_state_request), 0xFF);
        EXPECT_EQ(m.read32(flow_handler), FIGHT_COUNTDOWN);
        m.write8(screen_state, 0);
        m.write16(flow_selector, c.selector);
        m.write16(stage_number, c.stage);
        int passes = 0;
        // The limit of 200 turns a countdown that never ends into a failed comparison instead of a
        // hang.
        while (m.read8(scene_phase) != 0x33 && passes < 200) {
            f.run_pass();
            ++passes;
        }
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(m.read8(play_side_flags) & 0x80, 0x80);
        EXPECT_EQ(m.read32(flow_handler), FIGHT_RESULT_WAIT);
        EXPECT_TRUE(f.calls.empty());  // no result code yet
    }
}

TEST(FightCountdown, ResultCodes) {
    // The two codes with caption b move on to RESULT_CAPTION, and 0xFAE2 also overwrites both
    // types. 0xFACE uses caption c and keeps the handler, while 0xFAD8 and 0 must leave everything
    // as it was.
    const struct { uint16_t code; uint32_t caption; uint32_t next; uint8_t phase; uint16_t types; } cases[] = {
        {0xFAEC, text_caption_handler_b, RESULT_CAPTION, 0x77, 0x0005},
        {0xFAE2, text_caption_handler_b, RESULT_CAPTION, 0x77, 0xFFFF},
        {0xFACE, text_caption_handler_c, FIGHT_RESULT_WAIT, 0x66, 0x0005},
        {0xFAD8, 0, FIGHT_RESULT_WAIT, 0, 0x0005},
        {0x0000, 0, FIGHT_RESULT_WAIT, 0, 0x0005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        FlowMachine f({create_task});
        GameMachine& m = f.m;
        m.write16(flow_report, c.code);
        m.write16(opponent_type, 5);
        m.write16(player_type, 5);
        // The 9 is a marker: it survives for every code but 0xFAE2, which stores 3.
        for (uint32_t b : {0x10002Cu, 0x10002Du, 0x10002Eu}) m.write8(b, 9);
        m.write32(flow_handler, FIGHT_RESULT_WAIT);
        // The parent starts at 1 so that an expected parent of 0 can only come from the call
        // itself; a task still 0 means that no caption was created.
        uint32_t task = 0, parent = 1;
        m.stand_in(create_task, [&](GameMachine& g) { task = g.a(6); parent = g.d(6); });
        bool reached_caption_return = false;  // the follow-up there is a later step's
        m.stand_in(CAPTION_RETURN, [&](GameMachine&) { reached_caption_return = true; });
        f.run_pass();
        EXPECT_EQ(task, c.caption);
        if (c.caption != 0) {
            EXPECT_EQ(parent, c.caption == text_caption_handler_b ? 0u : flow_block);
        }
        EXPECT_EQ(reached_caption_return, c.code == 0xFACE);
        EXPECT_EQ(m.read32(flow_handler), c.next);
        EXPECT_EQ(m.read8(scene_phase), c.phase);
        EXPECT_EQ(m.read16(game_mode), c.caption ? 14 : 0);
        EXPECT_EQ(m.read16(opponent_type), c.types);
        EXPECT_EQ(m.read16(player_type), c.types);
        EXPECT_EQ(m.read8(0x10002E), c.code == 0xFAE2 ? 3 : 9);
        EXPECT_EQ(m.read8(byte_10567B), c.code == 0xFACE ? 0x38 : 0);
        EXPECT_EQ(m.read16(flow_report), c.code);  // never changed here
    }
}

TEST(FightCountdown, CaptionReturnSetsPhaseModeAndHandler) {
    FlowMachine f({});
    f.run_one_block(0x00CB1A);
    EXPECT_EQ(f.m.read8(scene_phase), 0x77);
    EXPECT_EQ(f.m.read16(game_mode), 14);
    EXPECT_EQ(f.m.read32(flow_handler), RESULT_CAPTION);
}

TEST(FightCountdown, CloseSignalLeavesEveryStep) {
    for (uint32_t step : {FIGHT_COUNTDOWN, FIGHT_DELAY, FIGHT_RESULT_WAIT}) {
        FlowMachine f({});
        f.m.write16(flow_signal, 0x0084);
        // A result code is pending as well, so the result wait passes only if it obeys the signal
        // before the code.
        f.m.write16(flow_report, 0xFAEC);
        f.run_one_block(step);
        EXPECT_EQ(f.m.pc(), CLOSING_STEPS) << step;
    }
}

}  // namespace
