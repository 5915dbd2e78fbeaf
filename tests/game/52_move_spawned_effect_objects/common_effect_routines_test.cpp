// The common ends, the play-out loops, the three owner tests and the effect code that runs
// through them: the falling effect's launch tail, the shadow's follow step and the attach.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// Runs effect routines by address on one effect block and its owner, checking the handler left for
// the next turn, the registers and the order and return addresses of service calls. Many entries
// store a handler and run straight into it, so one call shows both the start and the first pass.
// An effect ends in one of two ways: a last shown frame with 0x001326 stored as the next handler,
// or a direct jump to REMOVE_TASK with nothing shown. The owner tests hand their answers back in
// D0, D1, A3 and the flags, which makes those registers part of the contract.
TEST(CommonEffectRoutines, FinalFrameShowsOnceAndRemovesOnTheNextTurn) {
    Effect e;
    ASSERT_TRUE(e.run(FINAL_FRAME_AND_REMOVE));
    EXPECT_EQ(e.handler(), 0x001326u);
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{UPDATE_OBJECT, 0x03EC52}, {ADD_TO_DISPLAY_LIST, 0x03EC58}}));
}

// The handler field keeps its old value because the task is removed by a jump within this turn,
// not by storing a handler for the next one.
TEST(CommonEffectRoutines, EndEffectRemovesNowWithoutShowing) {
    Effect e;
    e.m.write32(EFFECT + HANDLER, 0x03F006);
    ASSERT_TRUE(e.run(END_EFFECT));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
    EXPECT_EQ(e.handler(), 0x03F006u);
}

TEST(CommonEffectRoutines, PlayOutLoopsStoreRemoveTaskOnTheLastShownPass) {
    // The end is signalled by bit 7 of the animation flags: 0x7F plays on and 0x80 ends. An entry
    // ahead of a loop stores that loop's handler, while entry at the loop itself leaves the
    // handler field alone until the end.
    struct Case { uint32_t entry; uint8_t anim; uint32_t handler; bool follows; };
    for (const Case& k : std::vector<Case>{{PLAY_UNTIL_ANIMATION_END, 0x00, PLAY_HANDLER, false},
                                          {PLAY_UNTIL_ANIMATION_END, 0x80, 0x001326, false},
                                          {PLAY_HANDLER, 0x7F, 0x0BADBAD, false},
                                          {PLAY_HANDLER, 0x80, 0x001326, false},
                                          {START_FOLLOW_OWNER, 0x00, FOLLOW_HANDLER, true},
                                          {START_FOLLOW_OWNER, 0x80, 0x001326, true},
                                          {FOLLOW_HANDLER, 0x80, 0x001326, true}}) {
        Effect e;
        // A value that no routine here stores, so the 0x7F case can show that the handler field
        // was not written at all.
        e.m.write32(EFFECT + HANDLER, 0x0BADBAD);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        e.place_owner(100, 50, 7, 0x80);
        ASSERT_TRUE(e.run(k.entry));
        EXPECT_EQ(e.handler(), k.handler) << std::hex << k.entry;
        std::vector<uint32_t> want = {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST};
        // Following copies the owner's position before the update, so the frame is built at the
        // place the owner has this turn.
        if (k.follows) want.insert(want.begin(), COPY_PARENT_POSITION);
        EXPECT_EQ(e.routines(), want);
        EXPECT_EQ(e.m.read16(EFFECT + POS_X), k.follows ? 100 : 0);
    }
    Effect e;
    ASSERT_TRUE(e.run(START_FOLLOW_OWNER));
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x03ECA2},
                                                       {UPDATE_OBJECT, 0x03ECA8},
                                                       {ADD_TO_DISPLAY_LIST, 0x03ECAE}}));
}

TEST(CommonEffectRoutines, CheckOwnerAnimationComparesTheBoundActionWithTheOwners) {
    // The flags are those of the word subtraction bound minus owner. For 0x0000 and 0xFFFF the
    // result is 1 with a borrow, so C is set and N clear; for 0x0008 and 0x0010 it is 0xFFF8,
    // which sets both.
    struct Case { uint16_t bound, owner; bool z, c, n; };
    for (const Case& k : std::vector<Case>{{0x00D7, 0x00D7, true, false, false},
                                          {0x0000, 0xFFFF, false, true, false},
                                          {0x0010, 0x0008, false, false, false},
                                          {0x0008, 0x0010, false, true, true}}) {
        Effect e;
        e.m.write16(EFFECT + BOUND_ACTION, k.bound);
        e.m.write16(OWNER + ACTION, k.owner);
        // The high half of D1 must survive because the bound action is loaded as a word, and D0
        // must come back untouched. A caller may keep values in both.
        e.m.d(1) = 0xABCD0000;
        e.m.d(0) = 0x12345678;
        ASSERT_TRUE(e.run(CHECK_OWNER_ANIMATION));
        EXPECT_EQ(e.m.a(3), OWNER);
        EXPECT_EQ(e.m.d(1), 0xABCD0000u | k.bound);
        EXPECT_EQ(e.m.d(0), 0x12345678u);
        EXPECT_EQ(e.m.flag(FLAG_Z), k.z) << k.bound << " " << k.owner;
        EXPECT_EQ(e.m.flag(FLAG_C), k.c) << k.bound << " " << k.owner;
        EXPECT_EQ(e.m.flag(FLAG_N), k.n) << k.bound << " " << k.owner;
    }
}

TEST(CommonEffectRoutines, PastBoundsOnlyWhenAboveBothSigned) {
    // The owner's action must be greater than both bounds, and equality with either one fails. The
    // compare is signed: 0xFFFF is -1 and is not past 1, while 1 is past 0xFFFF and 0xFFFE, which
    // are -1 and -2. An unsigned compare would turn both answers round.
    struct Case { uint16_t owner, bound, bound_2; uint32_t d0; };
    for (const Case& k : std::vector<Case>{{0x00B5, 0x00B3, 0x00B4, 1},
                                          {0x00B4, 0x00B3, 0x00B4, 0},
                                          {0x00B3, 0x00B3, 0x00B0, 0},
                                          {0x00B5, 0x00B3, 0x00B6, 0},
                                          {0x8000, 0x00B3, 0x00B4, 0},
                                          {0xFFFF, 0x0001, 0x0001, 0},
                                          {0x0001, 0xFFFF, 0xFFFE, 1}}) {
        Effect e;
        e.m.write16(OWNER + ACTION, k.owner);
        e.m.write16(EFFECT + BOUND_ACTION, k.bound);
        e.m.write16(EFFECT + BOUND_ACTION_2, k.bound_2);
        // All ones in D0 show that the answer is written as a full long, so a caller can test any
        // width of it.
        e.m.d(0) = 0xFFFFFFFF;
        e.m.d(1) = 0x55550000;
        ASSERT_TRUE(e.run(TEST_PAST_BOUNDS));
        EXPECT_EQ(e.m.d(0), k.d0) << std::hex << k.owner;
        EXPECT_EQ(e.m.flag(FLAG_Z), k.d0 == 0);
        EXPECT_EQ(e.m.d(1), 0x55550000u | k.owner);
        EXPECT_EQ(e.m.a(3), OWNER);
    }
    // From the first comparison on, with the caller's D1; and the shared tail.
    Effect e;
    e.m.write16(EFFECT + BOUND_ACTION, 5);
    e.m.write16(EFFECT + BOUND_ACTION_2, 6);
    // The owner's action is 0 while D1 holds 7. The answer 1 can then come from D1 alone, since 0
    // is not past 5 or 6.
    e.m.write16(OWNER + ACTION, 0);
    e.m.d(1) = 7;
    ASSERT_TRUE(e.run(0x03ECD2));
    EXPECT_EQ(e.m.d(0), 1u);
    // The shared tail turns an all-ones D0 into 1 and leaves Z to match, so its callers see 0 or
    // 1.
    e.m.d(0) = 0xFFFFFFFF;
    ASSERT_TRUE(e.run(0x03ECE2));
    EXPECT_EQ(e.m.d(0), 1u);
    EXPECT_FALSE(e.m.flag(FLAG_Z));
}

TEST(CommonEffectRoutines, ActionChangedOnlyWhenTheOwnerLeftBothActions) {
    // This is a test for equality with two actions, not for a range: 0x00AB lies between 0x00AA
    // and 0x00AC and still counts as changed.
    struct Case { uint16_t owner; uint32_t d0; };
    for (const Case& k : std::vector<Case>{{0x00AA, 0}, {0x00AC, 0}, {0x00AB, 1}, {0x0000, 1}}) {
        Effect e;
        e.m.write16(EFFECT + BOUND_ACTION, 0x00AA);
        e.m.write16(EFFECT + BOUND_ACTION_2, 0x00AC);
        e.m.write16(OWNER + ACTION, k.owner);
        ASSERT_TRUE(e.run(CHECK_ACTION_CHANGED));
        EXPECT_EQ(e.m.d(0), k.d0) << std::hex << k.owner;
        EXPECT_EQ(e.m.flag(FLAG_Z), k.d0 == 0);
        EXPECT_EQ(static_cast<uint16_t>(e.m.d(1)), k.owner);
    }
    // The branch to the shared tail leaves for $03ECE2 when the budget is spent.
    Effect e;
    // The second bound stays 0, so the owner's action 2 matches neither bound and the branch is
    // taken.
    e.m.write16(EFFECT + BOUND_ACTION, 1);
    e.m.write16(OWNER + ACTION, 2);
    e.m.run_block(CHECK_ACTION_CHANGED, 0);
    EXPECT_EQ(e.m.pc(), 0x03ECE2u);
}

TEST(CommonEffectRoutines, FallingTailPlaysThenLaunchesAndFallsToTheEnd) {
    Effect e;
    ASSERT_TRUE(e.run(0x041B40));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x009F}));
    EXPECT_TRUE(services::every_action_flagged(e.s));
    EXPECT_EQ(e.handler(), 0x041B56u);
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{SET_OBJECT_ACTION, 0x041B50},
                                                       {UPDATE_OBJECT, 0x041B66},
                                                       {ADD_TO_DISPLAY_LIST, 0x041B6C}}));
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}}) {
        Effect f;
        f.m.write8(EFFECT + FACING, facing);
        f.m.write8(EFFECT + ANIM_FLAGS, 0x80);
        f.m.write32(EFFECT + HANDLER, 0x041B56);
        // The edge test answers in both D0 and Z. Zero with Z set means still inside the area,
        // which lets the first falling pass go on to its update and display.
        f.s.stand_in(TEST_PAST_AREA_EDGE, [](services::ServiceContext& c) { c.d(0) = 0; c.flag(FLAG_Z) = 1; });
        ASSERT_TRUE(f.run(0x041B50));
        EXPECT_EQ(f.s.words(QUEUE_SOUND_COMMAND, REG_D0), (std::vector<uint16_t>{0x1A50}));
        EXPECT_EQ(f.m.read32(EFFECT + GRAVITY), 0x3000u);
        EXPECT_EQ(f.m.read32(EFFECT + VSPEED), 0x12000u - 0x3000u);  // one gravity step taken
        // Speeds are 16.16 fixed point, so this is 2 pixels a pass: to the right with facing 0x80
        // and to the left with 0x00.
        EXPECT_EQ(f.m.read32(EFFECT + VEL_X), facing ? 0x00020000u : 0xFFFE0000u);
        EXPECT_EQ(f.actions(), (std::vector<uint16_t>{0x009E}));
        EXPECT_EQ(f.m.read8(EFFECT + DISPLAY_BYTE), 0x84);
        EXPECT_EQ(f.handler(), 0x041BB0u);
        // The gravity step changes the speed but is missing from this list, because it runs as
        // real game code and is not one of the recorded services.
        EXPECT_EQ(f.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION,
                                                        TEST_PAST_AREA_EDGE, UPDATE_OBJECT,
                                                        ADD_TO_DISPLAY_LIST}));
    }
}

TEST(CommonEffectRoutines, LaunchedEffectEndsPastTheEdgeOrOnTheGround) {
    // Gravity is left at 0, so the landing test comes down to height plus vspeed, and a sum of
    // zero or less ends the effect. -0x10000 + 0x10000 = 0 ends it; 0x8000 + 0 is half a pixel up
    // and goes on. The first case is high in the air and rising, so the edge alone must end it.
    struct Case { bool past_edge; uint32_t vspeed, height; bool ends; };
    for (const Case& k : std::vector<Case>{{true, 0x10000, 0x100000, true},
                                          {false, 0, 0, true},  // exactly on the ground
                                          {false, 0, 0x10000, false},
                                          {false, 0xFFFF0000, 0x10000, true},
                                          {false, 0x8000, 0, false}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x041BB0);
        e.m.write32(EFFECT + VSPEED, k.vspeed);
        e.m.write32(EFFECT + HEIGHT, k.height);
        bool edge = k.past_edge;
        e.s.stand_in(TEST_PAST_AREA_EDGE, [edge](services::ServiceContext& c) {
            c.d(0) = edge ? 0xFFFFFFFF : 0;
            c.flag(FLAG_Z) = !edge;
        });
        ASSERT_TRUE(e.run(0x041BB0));
        EXPECT_EQ(e.handler(), k.ends ? 0x001326u : 0x041BB0u) << k.vspeed << " " << k.height;
        // The return address tells the two display calls apart: 0x03EC58 belongs to the common
        // final frame, 0x041BD0 to the falling handler's own pass.
        EXPECT_EQ(e.s.recorded().back(), k.ends ? (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03EC58})
                                                : (RecordedCall{ADD_TO_DISPLAY_LIST, 0x041BD0}));
    }
}

TEST(CommonEffectRoutines, ShadowStepTakesTheOwnersXAndAction) {
    struct Case { uint8_t end_signal; uint16_t owner_action, own_action; bool starts; };
    for (const Case& k : std::vector<Case>{{0x01, 0x0010, 0x0011, false},
                                          {0x00, 0x0010, 0x0010, false},
                                          {0x00, 0x0010, 0x0011, true}}) {
        Effect e;
        // This entry lies after the point where A3 is loaded, so the test has to supply the
        // owner's address itself.
        e.m.a(3) = OWNER;
        e.m.write8(OWNER + END_SIGNAL, k.end_signal);
        e.m.write16(OWNER + POS_X, 0x0123);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.m.write16(EFFECT + ACTION, k.own_action);
        ASSERT_TRUE(e.run(0x0422F2));
        if (k.end_signal) {
            EXPECT_EQ(e.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
            // X is still 0 although the owner stands at 0x0123, so the end signal is tested before
            // anything is copied.
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), 0);
            continue;
        }
        EXPECT_EQ(e.m.read16(EFFECT + POS_X), 0x0123);
        // An action is started only when it differs from the shadow's own. Starting it again on
        // each pass would be a new request for an action already running.
        EXPECT_EQ(e.actions(), (k.starts ? std::vector<uint16_t>{k.owner_action} : std::vector<uint16_t>{}));
        EXPECT_EQ(e.s.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x042324}));
    }
    // The branch to end_effect: inline below the budget, else the routine leaves for $03EC5A.
    Effect e;
    e.m.a(3) = OWNER;
    e.m.write8(OWNER + END_SIGNAL, 1);
    e.m.run_block(0x0422F2, 0);
    EXPECT_EQ(e.m.pc(), END_EFFECT);
    Effect f;
    f.m.a(3) = OWNER;
    f.m.write8(OWNER + END_SIGNAL, 1);
    f.m.run_block(0x0422F2);
    EXPECT_EQ(f.m.pc(), REMOVE_TASK);
}

TEST(CommonEffectRoutines, AttachClearsFromExtraAccelerationAndStartsActionFF) {
    Effect e;
    e.fill_motion();
    e.m.write8(OWNER + SIDE_BYTE, 0x5A);
    // The routine is stepped with run_until instead of run, so the recorder has to be cleared by
    // hand.
    e.s.clear();
    e.m.pc() = 0x040C08;
    // The stop address is the return address of the SET_OBJECT_ACTION call, so nothing after the
    // start of the action has run.
    ASSERT_TRUE(e.m.run_until(0x040C40));
    // HEIGHT can be checked as a whole long here because the owner's height, copied in after the
    // clear, is 0.
    for (uint32_t field : {EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY})
        EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
    for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X})
        EXPECT_EQ(e.m.read32(EFFECT + field), 0x11111111u) << field;
    // The owner's side byte arrives whole, with no bits masked off.
    EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0x5A);
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x00FF}));
    EXPECT_TRUE(services::every_action_flagged(e.s));
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x040C2A}, {SET_OBJECT_ACTION, 0x040C40}}));
}

}  // namespace
