// The notice box: set-up for a notice, the drawing pass with its countdown's first count, and
// the countdown's end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Takes the notice box from task set-up through drawing and countdown to the request for a clear
// screen. Drawing queues two sounds, a blank fill, four frame strips and then the box's own texts,
// so the tests find a call by its position in the recorded list. The two boxes share the frame and
// the countdown handler, but the first counts once in its drawing pass and the second does not.
constexpr uint32_t PREPARE_NOTICE_BOX = 0x00DCAA, SHOW_TEXT_THEN_NEXT = 0x00DCCA;
constexpr uint32_t NOTICE_COUNTDOWN = 0x00DDA4, NOTICE_CLOSING_WAIT = 0x00DDD0;
constexpr uint32_t queue_fill_blank = 0x001A00, queue_text_font_b = 0x00174E;
constexpr uint32_t notice_timer = 0x107FB0;

TEST(NoticeBoxes, PrepareSetsUpTheTaskForTheNotice) {
    FlowMachine f({queue_sound_command});
    GameMachine& m = f.m;
    m.write32(flow_handler, PREPARE_NOTICE_BOX);
    // Each field that set-up must clear is first given a non-zero value; otherwise a missing clear
    // would pass unnoticed.
    m.write16(0x100020, 0x84);
    m.write16(0x100022, 0xFFEE);
    m.write8(0x104198, 7);
    f.run_pass();
    EXPECT_EQ(m.read16(0x100020), 0);
    EXPECT_EQ(m.read16(0x100022), 0);
    EXPECT_EQ(m.read8(0x10418E), 0xFF);
    EXPECT_EQ(m.read8(scene_phase), 0x55);
    EXPECT_EQ(m.read8(0x104198), 0);
    EXPECT_EQ(m.read32(flow_handler), SHOW_TEXT_THEN_NEXT);
}

TEST(NoticeBoxes, DrawsTheBoxAndCountsOnceInTheSamePass) {
    FlowMachine f({queue_sound_command, queue_fill_blank, queue_text, queue_text_font_b});
    GameMachine& m = f.m;
    m.write32(flow_handler, SHOW_TEXT_THEN_NEXT);
    f.run_pass();
    const std::vector<uint32_t> order = {queue_sound_command, queue_sound_command, queue_fill_blank,
                                         queue_text, queue_text, queue_text, queue_text,
                                         queue_text_font_b, queue_text_font_b};
    ASSERT_EQ(f.targets(), order);
    // Call 2 is the blank fill, after the two sounds. It starts at 0x710D, the same D3 value as
    // the left frame column.
    EXPECT_EQ(f.calls[2].d3 & 0xFFFF, 0x710Du);
    const struct { uint32_t d3, a0; } texts[] = {{0x710C, 0xDF8F}, {0x7115, 0xDFA7}, {0x710D, 0xDFBF},
                                                 {0x73ED, 0xDFC7}, {0x714E, 0xDF58}, {0x71F0, 0xDF76}};
    // The texts begin at call 3: four frame strips through queue_text, then two lines through
    // queue_text_font_b.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(f.calls[3 + i].d3 & 0xFFFF, texts[i].d3) << i;
        EXPECT_EQ(f.calls[3 + i].a0, texts[i].a0) << i;
    }
    // The count starts at 120 and the drawing pass runs on into the countdown, which takes one
    // off.
    EXPECT_EQ(m.read16(notice_timer), 119);
    EXPECT_EQ(m.read32(flow_handler), NOTICE_COUNTDOWN);
}

TEST(NoticeBoxes, SecondBoxReturnsWithTheFullCount) {
    FlowMachine f({queue_sound_command, queue_fill_blank, queue_text, queue_text_font_b});
    GameMachine& m = f.m;
    m.write32(flow_handler, 0x00DE60);
    f.run_pass();
    ASSERT_EQ(f.calls.size(), 10u);
    // Calls 3 to 6 are the frame strips, so this box's three texts are calls 7 to 9, making ten in
    // all.
    const struct { uint32_t d3, a0; } texts[] = {{0x716E, 0xDF7B}, {0x7230, 0xDF84}, {0x7192, 0xDF87}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.calls[7 + i].target, queue_text_font_b) << i;
        EXPECT_EQ(f.calls[7 + i].d3 & 0xFFFF, texts[i].d3) << i;
        EXPECT_EQ(f.calls[7 + i].a0, texts[i].a0) << i;
    }
    // Still 120: this box returns after drawing, and the first count falls to the next pass.
    EXPECT_EQ(m.read16(notice_timer), 120);
    EXPECT_EQ(m.read32(flow_handler), NOTICE_COUNTDOWN);
}

TEST(NoticeBoxes, CountdownEndAsksForAClearScreen) {
    FlowMachine f({queue_sound_command});
    GameMachine& m = f.m;
    m.write32(flow_handler, NOTICE_COUNTDOWN);
    // A timer of 1 needs two passes: the first uses up the last count and keeps the handler, and
    // the second finds nothing left and ends the countdown.
    m.write16(notice_timer, 1);
    m.write8(scene_phase, 0x55);
    f.run_pass();
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(m.read32(flow_handler), NOTICE_COUNTDOWN);
    f.run_pass();
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].d0 & 0xFFFF, 0x0A60u);
    EXPECT_EQ(m.read8(scene_phase), 0);
    EXPECT_EQ(m.read8(screen_state), 0xFE);
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), NOTICE_CLOSING_WAIT);
}

// Both notice boxes frame their inside with four strips of attribute $AF00: two rows 24 wide
// (D1 = $17) and two columns 8 high (D2 = 7).
TEST(NoticeBoxes, FrameStripsOfBothBoxes) {
    constexpr uint32_t queue_fill_blank = 0x001A00, queue_text_font_b = 0x00174E;
    // The D3 values fit steps of 1 per row and 32 per column: the rows start 9 apart (0x710C and
    // 0x7115), leaving 8 rows between them, and the columns differ by 0x2E0, which is 23 * 32, the
    // first and last of 24.
    const ServiceCall strips[] = {
        {queue_text, 0, 0xAF00, 0x17, 0, 0x710C, 0x00DF8F},
        {queue_text, 0, 0xAF00, 0x17, 0, 0x7115, 0x00DFA7},
        {queue_text, 0, 0xAF00, 0, 7, 0x710D, 0x00DFBF},
        {queue_text, 0, 0xAF00, 0, 7, 0x73ED, 0x00DFC7},
    };
    for (uint32_t box : {0x00DCCAu, 0x00DE60u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "box $" << box);
        FlowMachine f({queue_sound_command, queue_fill_blank, queue_text, queue_text_font_b});
        f.m.write32(flow_handler, box);
        f.run_pass();
        ASSERT_GE(f.calls.size(), 7u);
        for (size_t i = 0; i < 4; ++i) {
            // The comparison covers the whole record, so a copy is normalised first: the return
            // address differs between call sites, and the high words of D0 to D3 are not part of
            // what is checked. A0 is compared in full.
            ServiceCall call = f.calls[3 + i];
            call.return_address = 0;
            call.d0 &= 0xFFFF;
            call.d1 &= 0xFFFF;
            call.d2 &= 0xFFFF;
            call.d3 &= 0xFFFF;
            EXPECT_EQ(call, strips[i]) << i;
        }
    }
}

// Entered on the AND.L word before it, the store still names the second notice box.
TEST(NoticeBoxes, OddEntryStoresTheSecondBox) {
    GameMachine m;
    m.a(4) = flow_block;
    m.a(0) = 0x104000;
    m.write32(0x104000, 0xFFFF00FF);
    // The AND gives 0xFFFF00FF & 0x0F0F0F0F = 0x0F0F000F in memory and moves A0 on by one long; D0
    // must hold a mask because this entry uses whatever is there.
    m.d(0) = 0x0F0F0F0F;
    ASSERT_TRUE(m.call(0x00DE56));
    EXPECT_EQ(m.read32(0x104000), 0x0F0F000Fu);
    EXPECT_EQ(m.a(0), 0x104004u);
    EXPECT_EQ(m.read32(flow_block), 0x00DE60u);
}

}  // namespace
