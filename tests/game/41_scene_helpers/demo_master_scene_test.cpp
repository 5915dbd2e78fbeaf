// The demonstration scene: its starter and the master task from its tag to its idle state; the
// states it publishes, the figures' replies it waits for, the buttons, and the hand-back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "41_scene_helpers/demo_master_scene_fixture.h"

namespace {

using namespace demo_master_scene;

struct StarterCase {
    uint16_t stage, flow, sides, fighter_1, fighter_2;
    uint16_t palette_set, second, fighter;
};

// The starter: the palette set of the stage (15 as 5), the master as a child of the caller, the
// stage (or 14 in flow step 5) and the fighter of the side in play for the figures.
TEST(DemoScene, StarterPublishesTheSceneSelectors) {
    const StarterCase cases[] = {
        {3, 0, 1, 7, 9, 0x13, 3, 7},   {15, 2, 1, 4, 9, 0x15, 15, 4}, {15, 5, 2, 4, 9, 0x15, 14, 9},
        {0, 5, 3, 1, 10, 0x10, 14, 10}, {9, 4, 0, 2, 6, 0x19, 9, 6},
    };
    for (const StarterCase& c : cases) {
        SCOPED_TRACE(c.stage * 100 + c.flow);
        Demo t;
        t.m.write16(STAGE_NUMBER, c.stage);
        t.m.write16(FLOW_PROGRESS, c.flow);
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write16(FIGHTER_1, c.fighter_1);
        t.m.write16(FIGHTER_2, c.fighter_2);
        t.m.a(4) = OWNER;
        ASSERT_TRUE(t.m.call(START_SCENE));
        EXPECT_EQ(t.palette_sets, std::vector<uint16_t>{c.palette_set});
        EXPECT_EQ(t.s.created(), std::vector<Created>{(Created{MASTER_TASK, 0x8000, OWNER})});
        EXPECT_EQ(t.m.read16(SCENE_SECOND), c.second);
        EXPECT_EQ(t.m.read16(SCENE_FIGHTER), c.fighter);
        EXPECT_EQ(t.m.d(0) & 0xFFFF, c.fighter);
    }
}

// The resume copy at $021D12 stores the D0.w it brings when Z is clear and 14 when Z is set.
TEST(DemoScene, StarterTailFromTheFlowBranch) {
    for (bool z : {false, true}) {
        Demo t;
        t.m.write16(MATCH_PLAYER_SIDES, 1);
        t.m.write16(FIGHTER_1, 6);
        t.m.d(0) = 0x77;
        set_ccr(t.m, z ? 0x04 : 0x00);
        ASSERT_TRUE(t.m.call(0x021D12));
        EXPECT_EQ(t.m.read16(SCENE_SECOND), z ? 14 : 0x77);
        EXPECT_EQ(t.m.read16(SCENE_FIGHTER), 6);
    }
}

// The first three handlers: the tag and the cleared display bytes, the cast with its parents and
// the screen change, the latch of the slot masks.
TEST(DemoScene, SetUpCreatesTheCastAndOpensTheScreen) {
    Demo t;
    t.m.write32(MASTER, MASTER_TASK);
    t.m.write8(DISPLAY_LIST_ENABLE, 0x3C);
    t.m.write8(LATCHED, 0x3C);
    t.pass();
    EXPECT_EQ(t.m.read32(MASTER + TAG), 0x44454D4Fu);  // "DEMO"
    EXPECT_EQ(t.m.read32(MASTER + TAG + 4), 0x204D4153u);  // " MAS"
    EXPECT_EQ(t.m.read8(DISPLAY_LIST_ENABLE), 0);
    EXPECT_EQ(t.m.read8(LATCHED), 0);
    EXPECT_EQ(t.handler(), SETUP);

    t.m.write16(MASTER + STATE, 9);
    t.m.write16(SKIP_REQUEST, 0xFFFF);
    t.pass();
    const std::vector<Created> cast = {
        {0x022DA2, 0x9FF1, 0},      {0x022DC4, 0x9FF2, 0},      {0x022DE6, 0x9FF3, 0},
        {0x022E08, 0x9FF4, 0},      {0x022C3E, 0x8310, 0},      {0x022C90, 0x8320, 0},
        {0x021F86, 0x8110, MASTER}, {0x02255A, 0x8120, MASTER},
    };
    EXPECT_EQ(t.s.created(), cast);
    EXPECT_EQ(t.claims, std::vector<uint32_t>{0x007D000E});
    EXPECT_EQ(t.fade_records, std::vector<uint32_t>{MASTER + FADE_RECORD});
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.state(), 0);
    EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0);
    EXPECT_EQ(t.handler(), LATCH_SLOTS);

    t.m.write8(RASTER_SLOT_MASK, 0x15);
    t.m.write8(DISPLAY_SLOT_MASK, 0x26);
    t.pass();
    EXPECT_EQ(t.m.read8(DISPLAY_LIST_ENABLE), 0x15);
    EXPECT_EQ(t.m.read8(LATCHED), 0x26);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0xA6);
    EXPECT_EQ(t.handler(), START_FADES);
}

// Entered inside the clearing of demo_state, the tail keeps the state and still goes on.
TEST(DemoScene, SetUpTailInsideTheStateClearKeepsTheState) {
    Demo t;
    t.m.write16(MASTER + STATE, 9);
    t.m.write16(SKIP_REQUEST, 0xFFFE);
    t.m.write32(MASTER, 0x021E0C);
    t.pass();
    EXPECT_EQ(t.state(), 9);
    EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0);
    EXPECT_EQ(t.handler(), LATCH_SLOTS);
}

// The fades: key $7D first, then each pair of the record up to the negative word, all with
// sequence 4; the opening wait takes its first test in the same turn.
TEST(DemoScene, FadesFollowTheRecordUpToItsEndWord) {
    struct FadeCase {
        std::vector<uint16_t> record;
        std::vector<Sequence> sequences;
    };
    const FadeCase cases[] = {
        {{0x8000}, {{0x7D, 0x0B45, 4}}},
        {{0x0012, 0x0345, 0x7FFF, 0x0001, 0xFFFF, 0x0099},
         {{0x7D, 0x0B45, 4}, {0x12, 0x345, 4}, {0x7FFF, 1, 4}}},
    };
    for (const FadeCase& c : cases) {
        Demo t;
        for (size_t i = 0; i < c.record.size(); ++i) t.m.write16(MASTER + FADE_RECORD + 2 * i, c.record[i]);
        t.m.d(1) = 0xFFFF0000;
        t.m.write32(MASTER, START_FADES);
        t.pass();
        EXPECT_EQ(t.sequences, c.sequences);
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(t.state(), 1);
        EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN), 29);  // 30 and the first test
        EXPECT_EQ(t.handler(), OPENING_WAIT);
    }
}

// The opening wait lasts 31 tests, the first in the fades' turn; then the cue handler follows.
TEST(DemoScene, OpeningWaitRunsThirtyOneTests) {
    Demo t;
    t.m.write32(MASTER, START_FADES);
    t.pass();
    int tests = 1;
    while (t.handler() == OPENING_WAIT) {
        t.pass();
        ASSERT_LT(++tests, 100);
    }
    EXPECT_EQ(tests, 31);
    EXPECT_EQ(t.handler(), CUE);
    EXPECT_EQ(t.state(), 1);
    EXPECT_TRUE(t.s.created().empty());
}

// Only the buttons A-D (bits 4-7) count; one in the fades' turn ends the scene in that turn.
TEST(DemoScene, ButtonInTheOpeningEndsTheScene) {
    for (uint16_t pressed : {0x0010, 0x0080, 0x00F0}) {
        Demo t;
        t.buttons = {pressed};
        t.m.write32(MASTER, START_FADES);
        t.pass();
        t.expect_exit_block();
    }
    Demo t;
    t.buttons = {0xFF0F};
    t.m.write32(MASTER, START_FADES);
    t.pass();
    EXPECT_EQ(t.handler(), OPENING_WAIT);
    EXPECT_EQ(t.state(), 1);
}

// States 2 to 4 without buttons: the cue (state 2, the scroll long), the wait for $FFFE, state
// 3 and the wait for $FFFD, then 91 decrements from 90 (state 4's turn included) to the exit.
TEST(DemoScene, StatesFollowTheFiguresReplies) {
    Demo t;
    t.m.write32(MASTER, CUE);
    t.pass();
    EXPECT_EQ(t.state(), 2);
    EXPECT_EQ(t.m.read32(SCROLL_LONG), 0xFFFE0000u);
    EXPECT_EQ(t.handler(), WAIT_WALK);
    for (uint16_t reply : {0x0000, 0xFFFD, 0xFFFF}) {
        t.m.write16(MASTER + REPLY, reply);
        t.pass();
        EXPECT_EQ(t.handler(), WAIT_WALK) << reply;
    }
    t.m.write16(MASTER + REPLY, 0xFFFE);
    t.pass();
    EXPECT_EQ(t.handler(), SECOND_PHASE);
    EXPECT_EQ(t.state(), 2);

    t.pass();
    EXPECT_EQ(t.state(), 3);
    EXPECT_EQ(t.handler(), WAIT_DONE);
    t.m.write16(MASTER + REPLY, 0xFFFD);
    t.pass();
    EXPECT_EQ(t.handler(), CLOSING);
    EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN), 90);

    int turns = 0;
    while (t.handler() != END_WAIT) {
        t.pass();
        if (turns == 0) {
            EXPECT_EQ(t.state(), 4);
        }
        ASSERT_LT(++turns, 200);
    }
    EXPECT_EQ(turns, 91);
    t.expect_exit_block();
}

// A reply of $FFFD already in place ends state 3 in its first turn.
TEST(DemoScene, StaleReplyEndsStateThreeAtOnce) {
    Demo t;
    t.m.write16(MASTER + REPLY, 0xFFFD);
    t.m.write32(MASTER, SECOND_PHASE);
    t.pass();
    EXPECT_EQ(t.state(), 3);
    EXPECT_EQ(t.handler(), CLOSING);
    EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN), 90);
}

// In state 3 a button only asks for a hurry; in states 2 and 4 it ends the scene.
TEST(DemoScene, ButtonsPerState) {
    {
        Demo t;
        t.m.write32(MASTER, WAIT_DONE);
        t.m.write16(MASTER + STATE, 3);
        t.buttons = {0x0040};
        t.pass();
        EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0xFFFE);
        EXPECT_EQ(t.handler(), WAIT_DONE);
        EXPECT_EQ(t.state(), 3);
        EXPECT_TRUE(t.s.created().empty());
        t.buttons = {0x0020};
        t.m.write16(MASTER + REPLY, 0xFFFD);
        t.pass();
        EXPECT_EQ(t.handler(), CLOSING);
    }
    for (uint32_t handler : {WAIT_WALK, CLOSING_WAIT}) {
        Demo t;
        t.m.write32(MASTER, handler);
        t.m.write16(MASTER + REPLY, 0xFFFE);
        t.m.write16(MASTER + COUNTDOWN, 50);
        t.buttons = {0x0010};
        t.pass();
        t.expect_exit_block();
    }
}

// After the exit the master waits until the closing task makes its countdown non-zero, then
// hands $FFF6 to its owner and idles for good.
TEST(DemoScene, EndWaitHandsBackToTheOwner) {
    Demo t;
    t.m.write32(MASTER, CLOSING_WAIT);
    t.buttons = {0x0010};
    t.pass();
    t.expect_exit_block();
    for (int i = 0; i < 3; ++i) t.pass();
    EXPECT_EQ(t.handler(), END_WAIT);
    EXPECT_EQ(t.m.read16(OWNER + DONE_CODE), 0);
    t.m.write16(MASTER + COUNTDOWN, 0xFFFF);
    t.pass();
    EXPECT_EQ(t.m.read16(OWNER + DONE_CODE), 0xFFF6);
    EXPECT_EQ(t.handler(), IDLE);
    t.m.write16(OWNER + DONE_CODE, 0);
    t.pass();
    EXPECT_EQ(t.m.read16(OWNER + DONE_CODE), 0);
    EXPECT_EQ(t.s.sounds().size(), 1u);
}

// The demonstration master's button mask, its handler stores and its countdown test.

// Only bits 4-7 of D6 are buttons in every state: other bits neither end nor hurry the scene.
TEST(DemoScene, OtherInputBitsAreNoButtons) {
    for (uint32_t handler : {WAIT_WALK, WAIT_DONE, CLOSING_WAIT}) {
        Demo t;
        t.m.write32(MASTER, handler);
        t.m.write16(MASTER + COUNTDOWN, 50);
        t.buttons = {0xFF0F};
        t.pass();
        EXPECT_EQ(t.handler(), handler) << std::hex << handler;
        EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0) << std::hex << handler;
        EXPECT_TRUE(t.s.created().empty()) << std::hex << handler;
    }
}

// The state handlers install their waits for the next turn: state 4's first turn leaves the
// closing wait as the handler.
TEST(DemoScene, ClosingHandlerInstallsTheClosingWait) {
    Demo t;
    t.m.write32(MASTER, CLOSING);
    t.m.write16(MASTER + COUNTDOWN, 90);
    t.pass();
    EXPECT_EQ(t.handler(), CLOSING_WAIT);
    EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN), 89);
}

// The closing wait ends on the borrow only, not on a signed overflow of the count.
// Both waits count a word down and end only on its borrow: $8000 counts on as 1 does.
TEST(DemoScene, OpeningAndClosingWaitsEndOnTheBorrowOnly) {
    for (uint32_t wait : {OPENING_WAIT, CLOSING_WAIT}) {
        for (uint16_t count : {1, 0x8000, 0x8001, 0xFFFF}) {
            SCOPED_TRACE(testing::Message() << std::hex << wait << " " << count);
            Demo t;
            t.m.write32(MASTER, wait);
            t.m.write16(MASTER + COUNTDOWN, count);
            t.pass();
            EXPECT_EQ(t.handler(), wait);
            EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN), uint16_t(count - 1));
        }
    }
    Demo t;
    t.m.write32(MASTER, OPENING_WAIT);
    t.m.write16(MASTER + COUNTDOWN, 0);
    t.pass();
    EXPECT_EQ(t.handler(), CUE);
    EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN), 0xFFFFu);
}

}  // namespace
