// random_pause_follower: built beside its figure with the action the figure's index picks, it
// plays the action visibly while following the figure's X, then hides for a random 0, 64, 128
// or 192 frames and plays it again; a table word of 0 removes it before it is ever drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "41_scene_helpers/keyed_followers_fixture.h"

namespace {

using namespace keyed_followers;

// Drives the follower's handlers one turn at a time through the shared fixture, which stores the
// figure's fields, supplies the random byte and records the routines called. Control passes from
// START to PLAY, then to FOLLOW until the action ends, then to PAUSE and back to PLAY. The action
// number chosen at construction stays in WORD_128, which is why each replay can start it again
// without another table lookup.
constexpr uint32_t START = 0x022394, PLAY = 0x022402, FOLLOW = 0x022418, PAUSE = 0x022456;
constexpr uint32_t ACTION_TABLE = 0x0223D6;

// The display attribute is a sum of the record's word and the figure's, not a copy: $F000 + $1234
// leaves $0234. Construction only stores the action number and installs PLAY; the action itself
// starts on the following turn.
TEST(RandomPauseFollower, ConstructionCopiesFromTheFigureAndPicksTheAction) {
    struct Case {
        uint16_t index;
        uint16_t record_attr, figure_attr, sum;
    };
    for (const Case& c : {Case{0, 0x0010, 0x2300, 0x2310}, Case{7, 0x8001, 0x0123, 0x8124},
                          Case{21, 0xF000, 0x1234, 0x0234}}) {  // the sum wraps at 16 bits
        SCOPED_TRACE(c.index);
        FollowerRun t;
        t.table(ACTION_TABLE, c.index, 0x0155);
        t.figure(0x00A0, 0x5A, c.figure_attr, c.index);
        t.m.write16(TASK + DISPLAY_ATTR, c.record_attr);  // what the record left there
        t.start(START);
        t.pass();
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{SHARED_RECORD}));
        EXPECT_EQ(t.m.read16(TASK + POS_X), 0x00A0);
        EXPECT_EQ(t.m.read8(TASK + FLAG_BYTE), 0x5A);
        EXPECT_EQ(t.m.read16(TASK + DISPLAY_ATTR), c.sum);
        EXPECT_EQ(t.m.read16(TASK + WORD_128), 0x0155);
        EXPECT_EQ(t.handler(), PLAY);
        EXPECT_TRUE(t.untouched());
        EXPECT_TRUE(t.s.actions().empty());
    }
}

// The zero is still stored in WORD_128, but REMOVE_TASK is installed as the handler in place of
// PLAY.
TEST(RandomPauseFollower, ATableWordOfZeroRemovesThePiece) {
    FollowerRun t;
    t.table(ACTION_TABLE, 4, 0);
    t.figure(0x0040, 0x01, 0x0100, 4);
    t.start(START);
    t.pass();
    EXPECT_EQ(t.handler(), REMOVE_TASK);
    EXPECT_EQ(t.m.read16(TASK + WORD_128), 0);
    EXPECT_TRUE(t.untouched());
    t.pass();  // the removal runs on the next turn
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
}

TEST(RandomPauseFollower, PlaysFollowsThenPausesForTheRandomLength) {
    struct Case {
        uint8_t random;
        uint16_t pause;  // the count left after the set-up frame's own step
    };
    // The low two bits of the random byte times 64 give the pause: $41 has 1, so 64, and $FE has
    // 2, so 128. The frame that sets the count also takes one off it, leaving 63 and 127.
    for (const Case& c : {Case{0x41, 63}, Case{0xFE, 127}, Case{0x07, 191}, Case{0xC5, 63}}) {
        SCOPED_TRACE(static_cast<int>(c.random));
        FollowerRun t;
        t.m.write16(TASK + WORD_128, 0x0177);
        t.m.write16(FIGURE + POS_X, 0x0030);
        t.start(PLAY);
        t.pass();
        EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x0177}));
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.handler(), FOLLOW);
        EXPECT_TRUE(t.drawn());
        EXPECT_EQ(t.m.read16(TASK + POS_X), 0x0030);

        t.m.write16(FIGURE + POS_X, 0x0034);
        t.pass();
        // The recorded routines cover the latest turn only, so SET_ACTION from the turn before is
        // absent here.
        EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(t.m.read16(TASK + POS_X), 0x0034);

        t.end_action();
        t.s.random = {c.random};
        t.m.write16(FIGURE + POS_X, 0x0038);
        t.pass();
        EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{RANDOM_BYTE}));  // hidden from now
        EXPECT_EQ(t.m.read16(TASK + POS_X), 0x0038);
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), c.pause);
        EXPECT_EQ(t.handler(), PAUSE);

        // These turns bring the count down to 0, which does not yet end the pause. With the set-up
        // frame they make the full hidden length, 1 + 63 = 64 frames in the first case.
        for (int frame = 0; frame < c.pause; ++frame) t.pass();
        EXPECT_TRUE(t.s.routines().empty());
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0);
        EXPECT_EQ(t.handler(), PAUSE);

        t.m.write16(FIGURE + POS_X, 0x0050);
        t.pass();  // the borrow starts the action again and shows it
        EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
        EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x0177}));
        EXPECT_EQ(t.handler(), FOLLOW);
        EXPECT_EQ(t.m.read16(TASK + POS_X), 0x0050);
    }
}

// $FC has both low bits clear, so the count starts at 0 and the set-up frame's own step borrows to
// $FFFF. Control runs on through PLAY in the same turn, and the piece is drawn with no hidden
// frame.
TEST(RandomPauseFollower, APauseOfZeroRestartsInTheFrameThatSawTheEnd) {
    FollowerRun t;
    t.m.write16(TASK + WORD_128, 0x0042);
    t.start(FOLLOW);
    t.end_action();
    t.s.random = {0xFC};
    t.pass();
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{RANDOM_BYTE, SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x0042}));
    EXPECT_EQ(t.handler(), FOLLOW);
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0xFFFF);
}

TEST(RandomPauseFollower, OnlyABorrowEndsThePause) {
    // The three counts separate a borrow from other tests of the result: $8000 becomes $7FFF,
    // $FFFF becomes $FFFE and stays negative, and 1 becomes 0. None of them may end the pause.
    for (uint16_t count : {0x8000, 0xFFFF, 0x0001}) {
        SCOPED_TRACE(count);
        FollowerRun t;
        t.start(PAUSE);
        t.m.write16(TASK + COUNTDOWN, count);
        t.pass();
        EXPECT_TRUE(t.s.routines().empty());
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(count - 1));
        EXPECT_EQ(t.handler(), PAUSE);
    }
}

// With a budget of 0 the borrow does not run on into PLAY but returns with the program counter
// there, the decremented count already stored. A4 is set by hand because the block is entered
// directly, not through a turn of the fixture.
TEST(RandomPauseFollower, TheBorrowLeavesAtTheLoopHeadWhenTheBudgetIsSpent) {
    FollowerRun t;
    t.m.a(4) = TASK;
    t.m.write16(TASK + COUNTDOWN, 0);
    t.m.write32(TASK + HANDLER, PAUSE);
    t.m.run_block(PAUSE, 0);
    EXPECT_EQ(t.m.pc(), PLAY);
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0xFFFF);
}

}  // namespace
