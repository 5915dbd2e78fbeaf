// cued_follower: hidden until its figure's message status (+130) is 1, then it plays its action
// once, visible, and waits again; status -1 (or a table word of 0 when built) clears the status,
// blanks the two text cells at $72E9 and removes the piece. Other status values keep it waiting.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "41_scene_helpers/keyed_followers_fixture.h"

namespace {

using namespace keyed_followers;

// Handler addresses. A state shows only as the address handler() returns, and one pass may run
// through several: with the cue at 1, START ends in PLAYING.
constexpr uint32_t START = 0x022468, WAIT = 0x0224D0, PLAYING = 0x0224FA;
constexpr uint32_t ACTION_TABLE = 0x0224A4;
const Blank TALK_CELLS{1, 0, 0x72E9};

// START runs straight on into the cue test, so a single pass shows the construction plus the first
// decision of the wait.
TEST(CuedFollower, ConstructionCopiesFromTheFigureThenTestsTheCue) {
    struct Case {
        uint16_t cue;
        std::vector<uint32_t> calls;
        uint32_t handler;
    };
    // The cue is matched exactly: 1 plays and $FFFF finishes, while 2, which a test for nonzero
    // would let through, must wait.
    const std::vector<Case> cases{
        {0x0000, {INIT_OBJECT}, WAIT},
        {0xFFFE, {INIT_OBJECT}, WAIT},
        {0x0002, {INIT_OBJECT}, WAIT},
        {0x0001, {INIT_OBJECT, SET_ACTION, UPDATE, DISPLAY}, PLAYING},
        {0xFFFF, {INIT_OBJECT, QUEUE_FILL_BLANK}, REMOVE_TASK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        FollowerRun t;
        // The figure's last value, 9, picks the table row, so the $0188 in row 9 is the word the
        // piece must keep at WORD_128 and play.
        t.table(ACTION_TABLE, 9, 0x0188);
        t.figure(0x0120, 0x33, 0x1200, 9);
        t.m.write16(FIGURE + CUE, c.cue);
        // The piece's own attribute is added to the figure's: $F001 + $1200 = $10201, stored as
        // $0201. A plain copy would leave $1200.
        t.m.write16(TASK + DISPLAY_ATTR, 0xF001);
        t.start(START);
        t.pass();
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{SHARED_RECORD}));
        EXPECT_EQ(t.s.routines(), c.calls);
        EXPECT_EQ(t.handler(), c.handler);
        EXPECT_EQ(t.m.read16(TASK + POS_X), 0x0120);
        EXPECT_EQ(t.m.read8(TASK + FLAG_BYTE), 0x33);
        EXPECT_EQ(t.m.read16(TASK + DISPLAY_ATTR), 0x0201);  // wraps at 16 bits
        EXPECT_EQ(t.m.read16(TASK + WORD_128), 0x0188);
        if (c.cue == 0x0001) {
            EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x0188}));
        }
        // Only -1 is consumed. A cue of 1 stays in the figure, which is why the action can repeat.
        EXPECT_EQ(t.m.read16(FIGURE + CUE), c.cue == 0xFFFF ? 0 : c.cue);
        if (c.cue == 0xFFFF) {
            EXPECT_EQ(t.blanks, (std::vector<Blank>{TALK_CELLS}));
        }
    }
}

TEST(CuedFollower, ATableWordOfZeroFinishesAtOnce) {
    FollowerRun t;
    t.table(ACTION_TABLE, 3, 0);
    t.figure(0x0010, 0, 0, 3);
    // A cue of 1 would normally play. The zero table word wins over it: nothing is drawn, and the
    // cue is cleared although it was not -1.
    t.m.write16(FIGURE + CUE, 1);
    t.start(START);
    t.pass();
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, QUEUE_FILL_BLANK}));
    EXPECT_EQ(t.blanks, (std::vector<Blank>{TALK_CELLS}));
    EXPECT_EQ(t.m.read16(FIGURE + CUE), 0);
    EXPECT_EQ(t.handler(), REMOVE_TASK);
}

TEST(CuedFollower, PlaysOnceAndStartsAgainWhileTheCueHolds) {
    FollowerRun t;
    // Starting at WAIT skips the construction, so the action word normally taken from the table is
    // set by hand.
    t.m.write16(TASK + WORD_128, 0x0099);
    t.m.write16(FIGURE + CUE, 1);
    t.start(WAIT);
    t.pass();
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.handler(), PLAYING);

    t.pass();  // still playing
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(t.handler(), PLAYING);

    t.end_action();
    t.pass();  // the end frame is still drawn, then the wait is back
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(t.handler(), WAIT);

    t.pass();  // the cue still 1: the action starts again
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x0099}));
    EXPECT_EQ(t.handler(), PLAYING);
}

TEST(CuedFollower, WaitsHiddenUntilTheMessageEnds) {
    FollowerRun t;
    t.start(WAIT);
    // $8000, $FFFD and $FFFE are negative without being -1, so a test of the sign alone would end
    // the wait too early.
    for (uint16_t cue : {0x0000, 0xFFFE, 0x0002, 0x8000, 0xFFFD}) {
        SCOPED_TRACE(cue);
        t.m.write16(FIGURE + CUE, cue);
        t.pass();
        EXPECT_TRUE(t.s.routines().empty());
        EXPECT_EQ(t.handler(), WAIT);
        EXPECT_EQ(t.m.read16(FIGURE + CUE), cue);
    }
    t.m.write16(FIGURE + CUE, 0xFFFF);
    t.pass();
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{QUEUE_FILL_BLANK}));
    EXPECT_EQ(t.blanks, (std::vector<Blank>{TALK_CELLS}));
    EXPECT_EQ(t.m.read16(FIGURE + CUE), 0);
    EXPECT_EQ(t.handler(), REMOVE_TASK);
}

// The -1 written before the first pass outlasts two drawn passes: PLAYING gives way to WAIT only
// at the action's end, and the blanking and removal come in the pass after that.
TEST(CuedFollower, TheEndOfTheMessageWhilePlayingIsSeenOnlyOnceWaiting) {
    FollowerRun t;
    t.start(PLAYING);
    t.m.write16(FIGURE + CUE, 0xFFFF);
    t.pass();
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(t.handler(), PLAYING);
    t.end_action();
    t.pass();
    EXPECT_EQ(t.handler(), WAIT);
    t.pass();
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{QUEUE_FILL_BLANK}));
    EXPECT_EQ(t.handler(), REMOVE_TASK);
}

}  // namespace
