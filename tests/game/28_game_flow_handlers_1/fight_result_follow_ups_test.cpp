// The fight result follow-ups: the waits for the caption tasks and the end of the result,
// then the hand-over to game_mode_dispatch.
#include <gtest/gtest.h>

#include <cstdint>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t RESULT_CAPTION = 0x00CB2E, RESULT_CODE_WAIT = 0x00CB3A, CAPTION_RETURN = 0x00CB76;
constexpr uint32_t CAPTION_REPORT_WAIT = 0x00CB7C, CAPTION_DELAY = 0x00CB9E, FINAL_CODE_WAIT = 0x00CBC6;
constexpr uint32_t game_mode_dispatch = 0x00CCB0, text_caption_handler_b = 0x01A13C;
constexpr uint32_t byte_100921 = 0x100921, countdown = 0x100016, byte_10567B = 0x10567B;

TEST(FightResultFollowUps, ResultCaptionWaitsForTheEndOfTheResult) {
    FlowMachine f({});
    GameMachine& m = f.m;
    m.write32(flow_handler, RESULT_CAPTION);
    m.write16(flow_report, 0xFAEC);  // left over: not the awaited code
    f.run_pass();
    EXPECT_EQ(m.read8(byte_100921), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), RESULT_CODE_WAIT);
    EXPECT_EQ(m.read16(flow_report), 0xFAEC);
    m.write16(flow_report, 0xFAD8);
    f.run_pass();
    EXPECT_EQ(m.read16(flow_report), 0);
    EXPECT_EQ(m.read32(flow_handler), game_mode_dispatch);
}

// The $FACE path: the caption's report, then 31 calls of the delay until the second caption,
// then the final wait.
TEST(FightResultFollowUps, CaptionReportDelayAndFinalWait) {
    FlowMachine f({create_task});
    GameMachine& m = f.m;
    f.run_one_block(CAPTION_RETURN);
    EXPECT_EQ(m.read32(flow_handler), CAPTION_REPORT_WAIT);
    m.write16(flow_report, 0xFAEC);
    f.run_pass();
    EXPECT_EQ(m.read32(flow_handler), CAPTION_REPORT_WAIT);
    m.write16(flow_report, 0xFFF2);
    f.run_pass();  // also the first decrement
    EXPECT_EQ(m.read16(flow_report), 0);
    EXPECT_EQ(m.read8(byte_100921), 0xFF);
    EXPECT_EQ(m.read16(countdown), 29);
    EXPECT_EQ(m.read32(flow_handler), CAPTION_DELAY);
    int calls = 1;
    while (f.calls.empty() && calls < 100) {
        f.run_pass();
        ++calls;
    }
    EXPECT_EQ(calls, 31);
    EXPECT_EQ(f.calls[0].return_address, 0x00CBBAu);
    EXPECT_EQ(m.a(6), text_caption_handler_b);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0x6100u);
    EXPECT_EQ(m.read8(byte_10567B), 0x44);
    EXPECT_EQ(m.read32(flow_handler), FINAL_CODE_WAIT);
    m.write16(flow_report, 0xFAD8);
    f.run_pass();
    EXPECT_EQ(m.read16(flow_report), 0);
    EXPECT_EQ(m.read32(flow_handler), game_mode_dispatch);
}

}  // namespace
