// The looping pair: the leader's constructor, the twin's delayed start, the shared launch and
// descent up to the loop, the exit phase, and the entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>

#include "group_object_services.h"

namespace {

using namespace group_objects;

// Follows the pair from creation to removal by calling the installed handler once per pass and
// checking the fields, the next handler and the order of service calls. The leader goes straight
// to ACTION_START, while the twin first waits, then copies the leader's depth and joins the same
// launch. DESCENT_STEP runs until the vertical speed reaches zero and passes on to LOOP_STEP, and
// EXIT_STEP ends in REMOVE_TASK. Several hand-overs run the next phase's first step in the same
// pass, so the expected counts and speeds are already one step on.
constexpr uint32_t LEADER_CREATE = 0x015680, TWIN_CREATE = 0x0156B4, TWIN_START = 0x015700,
                   ACTION_START = 0x015710, DESCENT_STEP = 0x015746, LOOP_STEP = 0x01577E,
                   LOOP_BODY = 0x01578E, EXIT_STEP = 0x0157EC, PAIR_RECORD = 0x015BE6;
constexpr uint32_t LOOP_ANCHOR_X = 128, LOOP_ANCHOR_HEIGHT = 132;

TEST(LoopingPair, LeaderCreatesItsTwinLoadsTheRecordAndPicksADepth) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    m.write32(TASK + POS_Y, 0x0001C000);
    // 0x7F has bits set above the low five, so the expected depth of 47 (0x2F) shows that they are
    // dropped before 16 is added.
    s.random = {0x7F};
    ASSERT_TRUE(m.call(LEADER_CREATE));
    EXPECT_EQ(s.created(), (std::vector<Created>{{TWIN_CREATE, 0x6311, TASK}}));
    EXPECT_EQ(s.records(), (std::vector<uint32_t>{PAIR_RECORD}));
    EXPECT_EQ(m.read32(TASK + POS_Y), 0x002FC000u);  // (31) + 16, fraction kept
    EXPECT_EQ(m.read32(TASK + HANDLER), ACTION_START);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{CREATE_TASK, INIT_OBJECT, RANDOM_BYTE}));
}

TEST(LoopingPair, TwinSetsItselfUpOnItsEleventhPassEightHigher) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    m.write32(TASK + HEIGHT, 0x00308000);
    ASSERT_TRUE(m.call(TWIN_CREATE));
    // Starts at 1 because the creation call already counts as the first pass.
    int passes = 1;
    while (m.read32(TASK + HANDLER) != TWIN_START && passes < 50) {
        EXPECT_TRUE(s.records().empty());
        ASSERT_TRUE(pass(m));
        ++passes;
    }
    EXPECT_EQ(passes, 11);
    EXPECT_EQ(s.records(), (std::vector<uint32_t>{PAIR_RECORD}));
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0x00388000u);
    EXPECT_EQ(s.count(UPDATE) + s.count(DISPLAY), 0);
}

// The twin's start delay counts a word down and ends only on its borrow: $8000 waits on.
TEST(LoopingPair, TwinWaitEndsOnlyOnTheBorrow) {
    // Just the 0 borrows, becoming 0xFFFF. 0xFFFF goes to 0xFFFE and must keep waiting although it
    // is negative as a signed word, and 0x8000 goes to 0x7FFF.
    for (uint16_t count : {0, 1, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(testing::Message() << std::hex << count);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.write32(TASK + HANDLER, 0x0156C0);
        m.write16(TASK + COUNTDOWN, count);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), uint16_t(count - 1));
        EXPECT_EQ(s.records().size(), count == 0 ? 1u : 0u);
        EXPECT_EQ(m.read32(TASK + HANDLER), count == 0 ? TWIN_START : 0x0156C0u);
    }
}

TEST(LoopingPair, TwinTakesTheLeadersDepthAndLaunchesFromTheScrollAtItsOwnStart) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    // The parent link is a word holding the low half of the leader's address.
    m.write16(TASK + PARENT, LEADER & 0xFFFF);
    m.write32(LEADER + POS_Y, 0x0024C000);
    m.write32(TASK + POS_X, 0x00100000);
    m.write32(SCROLL_X, 0x02008000);
    m.write32(TASK + HANDLER, TWIN_START);
    ASSERT_TRUE(pass(m));
    EXPECT_EQ(m.read32(TASK + POS_Y), 0x0024C000u);
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x0054}));
    EXPECT_FALSE(s.action_without_bit_6());
    // The gravity step subtracts GRAVITY: with -0x400 stored, the launch speed of -2.0 rises by
    // 0x400 a pass towards zero.
    EXPECT_EQ(m.read32(TASK + VSPEED), 0xFFFE0000u + 0x400u);  // one gravity step already taken
    EXPECT_EQ(m.read32(TASK + GRAVITY), 0xFFFFFC00u);
    EXPECT_EQ(m.read32(TASK + VEL_X), 0xFFFD8000u);
    EXPECT_EQ(m.read32(TASK + POS_X), 0x02108000u + 0xFFFD8000u);  // record X + scroll, then moved
    EXPECT_EQ(m.read32(TASK + HANDLER), DESCENT_STEP);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_ACTION, GRAVITY_STEP, UPDATE, DISPLAY}));
}

TEST(LoopingPair, DescentEndsOnThe128thGravityStepAndStartsTheLoopAtTheAnchor) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    bool loop_body = false;
    // This address is where the sine call returns to, so replacing it stops the circle right after
    // its first call. Position and COUNTDOWN then still hold what the loop's set-up wrote; the
    // real body would move the object and advance the angle past 0xC0.
    m.stand_in(LOOP_BODY, [&](GameMachine&) { loop_body = true; });
    m.write32(TASK + HEIGHT, 0x00500000);
    m.write32(TASK + HANDLER, ACTION_START);
    int passes = 0;
    while (m.read32(TASK + HANDLER) != LOOP_STEP && passes < 500) {
        ASSERT_TRUE(pass(m));
        ++passes;
    }
    // The speed climbs from -0x20000 to 0 in steps of 0x400, and 0x20000 / 0x400 = 128.
    EXPECT_EQ(s.count(GRAVITY_STEP), 128);
    EXPECT_EQ(s.count(UPDATE), 127);  // the last pass of the descent is the loop's first
    EXPECT_EQ(m.read32(TASK + VSPEED), 0u);
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(m.read32(TASK + LOOP_ANCHOR_X), m.read32(TASK + POS_X));
    EXPECT_EQ(m.read32(TASK + LOOP_ANCHOR_HEIGHT), m.read32(TASK + HEIGHT));
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0x00C0);
    EXPECT_EQ(s.sines, (std::vector<Trig>{{0x00200000, 0xC0}}));
    EXPECT_TRUE(loop_body);
}

TEST(LoopingPair, ExitPhaseRisesAndDrawsUntilItsCountBorrows) {
    struct Case {
        uint16_t countdown;
        uint32_t next_handler;
        std::vector<uint32_t> calls;
    };
    // A count of 60 becomes 59 and 0x8000 becomes 0x7FFF, both with a full frame of calls. A count
    // of 0 wraps to 0xFFFF and installs REMOVE_TASK before gravity, update or display is reached,
    // hence the empty call list.
    const Case cases[] = {{60, EXIT_STEP, {GRAVITY_STEP, UPDATE, DISPLAY}},
                          {0x8000, EXIT_STEP, {GRAVITY_STEP, UPDATE, DISPLAY}},  // ends on the borrow only
                          {0, REMOVE_TASK, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.write32(TASK + HANDLER, EXIT_STEP);
        m.write16(TASK + COUNTDOWN, c.countdown);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + HANDLER), c.next_handler);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.countdown - 1));
        EXPECT_EQ(s.routines(), c.calls);
    }
}

TEST(LoopingPair, EntriesInsideInstructions) {
    {  // The word before the twin's RTS: SUBQ.B #3,-(A0), then the return.
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.a(0) = 0x100201;
        // The address is decremented before the access, so the byte at 0x100200 changes: 0x10 - 3
        // = 0x0D.
        m.write8(0x100200, 0x10);
        ASSERT_TRUE(m.call(0x0156FC));
        EXPECT_EQ(m.a(0), 0x100200u);
        EXPECT_EQ(m.read8(0x100200), 0x0D);
    }
    {  // Inside the exit decrement: ORI.B #0,(A6) and BCHG D1,(A2), then gravity_step.
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.a(6) = 0x100300;
        // OR with 0 must leave this byte unchanged, so a non-zero pattern is used to show a stray
        // write.
        m.write8(0x100300, 0x5A);
        m.a(2) = 0x100302;
        m.write8(0x100302, 0x01);
        m.d(1) = 8;  // bit 8 AND 7 = bit 0
        m.run_block(0x0157EE);
        EXPECT_EQ(m.read8(0x100300), 0x5A);
        EXPECT_EQ(m.read8(0x100302), 0x00);
        EXPECT_EQ(pending_call(m), (RecordedCall{GRAVITY_STEP, 0x0157FA}));
    }
    {  // Inside the update call: ORI.B #$F8,D0, then the display call.
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        // A byte-sized OR: 0x01 becomes 0xF9 and the 0x12 above it must survive.
        m.d(0) = 0x00001201;
        m.run_block(0x0157FC);
        EXPECT_EQ(m.d(0), 0x000012F9u);
        EXPECT_EQ(pending_call(m), (RecordedCall{DISPLAY, 0x015806}));
    }
}

}  // namespace
