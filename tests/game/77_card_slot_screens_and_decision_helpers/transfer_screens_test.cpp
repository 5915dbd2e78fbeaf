// The confirmation, message and result screens of the transfer tool.
#include "transfer_fixture.h"

namespace {

using namespace transfer;
using Text = EditorMachine::Text;
using Fill = TransferMachine::Fill;

// One call is enough to see both parts: the enter routine queues the question, then control goes
// straight on into $06F2B4, which queues the two choices and the cursor's choice. The cursor set
// to 1 beforehand is not reset, so the last line is the second choice, 3 bytes on in the text and
// one row lower ($725B).
TEST(TransferConfirm, EnterAsksAndRunsTheFirstPass) {
    TransferMachine e;
    e.m.write16(CURSOR_ROW, 1);
    ASSERT_TRUE(e.m.call(CONFIRM_ENTER));
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06F892, 0x9F00, 7, 0, 0x71F9, 0x06F2AE},
                                            {0x06F89D, 0x8F00, 2, 1, 0x725A, 0x06F2DA},
                                            {0x06F89D + 3, 0xAF00, 2, 0, 0x725B, 0x06F300}}));
    EXPECT_EQ(e.handler(), CONFIRM_HANDLER);
}

// The cursor is left at 0, the first choice. Fill sizes are passed less one, so {7, 2} covers 8
// columns by 3 rows from $71F9: the question's row and the rows of the two choices below it.
TEST(TransferConfirm, StartTwoOnTheFirstChoiceGoesBackToTheGroupList) {
    TransferMachine e;
    e.start_buttons(START_2);
    ASSERT_TRUE(e.m.call(CONFIRM_HANDLER));
    EXPECT_EQ(e.fills(), (std::vector<Fill>{{7, 2, 0x71F9, 0x06F320}}));
    EXPECT_EQ(e.handler(), TITLE_START);
    EXPECT_TRUE(e.s.calls_to(QUEUE_ENCODED_STRING).empty());
}

// The second choice: the message of the direction, the budget word as D1; the cursor stays 1.
TEST(TransferConfirm, StartTwoOnTheSecondChoiceShowsTheDirectionsMessage) {
    // $8000 has a low byte of 0 and 1 has a high byte of 0, so together they show that the whole
    // word is tested and that a nonzero direction of either form takes the second message.
    for (const uint16_t direction : {0, 1, 0x8000}) {
        TransferMachine e;
        e.m.write16(CURSOR_ROW, 1);
        e.m.write16(TASK + DIRECTION, direction);
        e.m.write16(CHARACTER_BUDGET, 47);
        e.start_buttons(START_2);
        ASSERT_TRUE(e.m.call(CONFIRM_HANDLER));
        const auto strings = e.s.calls_to(QUEUE_ENCODED_STRING);
        ASSERT_EQ(strings.size(), 1u);
        EXPECT_EQ(strings[0].a(0), direction ? 0x06F8FAu : 0x06F8BAu);
        EXPECT_EQ(strings[0].word(REG_D0 + 1), 47);
        EXPECT_EQ(strings[0].word(REG_D0 + 3), 0x7098);
        EXPECT_EQ(strings[0].return_address, 0x06F34Eu);
        EXPECT_EQ(e.handler(), MESSAGE_HANDLER);
        EXPECT_EQ(e.row(), 1);
    }
}

// The last line here is 1, so up at 0 wraps to 1. Select 2 has no effect on this screen, unlike on
// the message screen that follows it.
TEST(TransferConfirm, NoStartKeepsTheHandlerAndMovesTheCursor) {
    TransferMachine e;
    e.m.write32(TASK, CONFIRM_HANDLER);
    e.press(UP);
    e.start_buttons(SELECT_2);
    ASSERT_TRUE(e.m.call(CONFIRM_HANDLER));
    EXPECT_EQ(e.row(), 1);
    EXPECT_EQ(e.handler(), CONFIRM_HANDLER);
    EXPECT_TRUE(e.fills().empty());
}

// Group 0 starts at its own routine; another group goes to the common start handler. The fill
// clears 32 columns by 4 rows from $7098, the place where the confirmation screen queued the
// message.
TEST(TransferMessage, StartTwoBlanksTheMessageAndStartsTheCopy) {
    for (const uint16_t group : {0, 5}) {
        TransferMachine e;
        e.m.write16(TASK + GROUP, group);
        e.start_buttons(START_2);
        ASSERT_TRUE(e.m.call(MESSAGE_HANDLER));
        EXPECT_EQ(e.fills(), (std::vector<Fill>{{0x1F, 3, 0x7098, 0x06F37E}}));
        EXPECT_EQ(e.handler(), group ? START_HANDLER : START_ALL);
    }
}

// Select 2 is tested before start 2, so with both pressed no copy is started, and this handler
// queues no fill of its own on the way back.
TEST(TransferMessage, SelectTwoGoesBackToTheGroupList) {
    TransferMachine e;
    e.m.write32(TASK, MESSAGE_HANDLER);
    e.start_buttons(SELECT_2 | START_2);
    ASSERT_TRUE(e.m.call(MESSAGE_HANDLER));
    EXPECT_EQ(e.handler(), TITLE_START);
    EXPECT_TRUE(e.fills().empty());
}

// The branch back to $06F328 is a loop head: with the budget spent the install waits for the
// dispatcher.
TEST(TransferMessage, SelectTwoWithTheBudgetSpentStopsAtTheInstall) {
    TransferMachine e;
    e.m.write32(TASK, MESSAGE_HANDLER);
    e.start_buttons(SELECT_2);
    e.m.run_block(MESSAGE_HANDLER, 0);
    // The button has been tested by now but the task's handler is still the old one. Running the
    // block at $06F328 on its own then completes the change, so a stop between the two loses
    // nothing.
    EXPECT_EQ(e.m.pc(), 0x06F328u);
    EXPECT_EQ(e.handler(), MESSAGE_HANDLER);
    e.m.run_block(0x06F328);
    EXPECT_EQ(e.handler(), TITLE_START);
}

TEST(TransferMessage, NoButtonKeepsTheHandler) {
    TransferMachine e;
    e.m.write32(TASK, MESSAGE_HANDLER);
    ASSERT_TRUE(e.m.call(MESSAGE_HANDLER));
    EXPECT_EQ(e.handler(), MESSAGE_HANDLER);
}

// The done line is queued on every pass until start 2 or select 2.
TEST(TransferDone, QueuesItsLineEveryPassUntilAButton) {
    TransferMachine e;
    e.m.write32(TASK, DONE_HANDLER);
    ASSERT_TRUE(e.m.call(DONE_HANDLER));
    ASSERT_TRUE(e.m.call(DONE_HANDLER));
    EXPECT_EQ(e.handler(), DONE_HANDLER);
    e.start_buttons(SELECT_2);
    // The pass that sees the button still queues the line before it tests the buttons, which is
    // why three passes give three lines.
    ASSERT_TRUE(e.m.call(DONE_HANDLER));
    EXPECT_EQ(e.handler(), TITLE_START);
    // The return address $06F80A is also the wait handler's entry: after queueing its line the
    // done handler runs on into the same button test.
    const Text line{0x06F8A3, 0x8F00, 10, 0, 0x71D9, 0x06F80A};
    EXPECT_EQ(e.texts(), (std::vector<Text>{line, line, line}));
}

// Both entries lie past the loads of D0 and D3, so the caller's attribute and position go through.
// $06F7FE still loads A0 with the done line's address; $06F802 is past that load too and queues
// whatever A0 holds.
TEST(TransferDone, ResumesQueueWithTheRegistersAsFound) {
    for (const uint32_t entry : {0x06F7FEu, 0x06F802u}) {
        TransferMachine e;
        e.m.d(0) = 0x1100;
        e.m.d(3) = 0x7123;
        e.m.a(0) = 0x12345;
        ASSERT_TRUE(e.m.call(entry));
        const auto texts = e.texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].attribute, 0x1100);
        EXPECT_EQ(texts[0].vram, 0x7123);
        EXPECT_EQ(texts[0].text, entry == 0x06F7FE ? 0x06F8A3u : 0x12345u);
    }
}

// Start 1 and select 1 are ignored, so the handler only changes when bit start 2 or select 2 is
// set.
TEST(TransferWait, EitherButtonGoesBackToTheGroupList) {
    for (const uint8_t buttons : {uint8_t(0), START_2, SELECT_2, START_1, SELECT_1}) {
        TransferMachine e;
        e.m.write32(TASK, WAIT_HANDLER);
        e.start_buttons(buttons);
        ASSERT_TRUE(e.m.call(WAIT_HANDLER));
        EXPECT_EQ(e.handler(), (buttons & (START_2 | SELECT_2)) ? TITLE_START : WAIT_HANDLER) << int(buttons);
    }
}

}  // namespace
