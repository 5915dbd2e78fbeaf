// The states after a hit: the two braking slides, the throw that lands into the timed wait, the
// next action with its end-of-state reset and the two-stage action that ends the chain.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hit_state_fixture.h"

namespace {

using namespace hit_states;

// Runs the machine code of the states after a hit in an emulated machine and checks what it leaves
// in the actor block, which services it calls and in what order. A test either stores a state's
// address as the actor's handler and runs one frame pass, or calls an address directly to see what
// an entry in mid-routine does. Expected call lists go through ending(), which appends the two
// calls that close a frame. A state moves on by storing the next handler, and several run straight
// into the next state, so one pass can show the work of two or three of them.
constexpr uint32_t SLIDE_A = 0x061C00, SLIDE_A_SOUND_CALL = 0x061C04, SLIDE_A_INSIDE = 0x061C26;
constexpr uint32_t SLIDE_STOP = 0x061C4A, SLIDE_STOP_STORE = 0x061C6E, SLIDE_WAIT = 0x061C74;
// The _INSIDE addresses lie in the middle of an instruction: its tail bytes are then decoded as a
// different instruction, and the code carries on from wherever that one ends.
constexpr uint32_t RECOVER_COUNT = 0x061C98, SLIDE_B = 0x061CBA, SLIDE_B_INSIDE = 0x061D12;
constexpr uint32_t SLIDE_B_END = 0x061D22, SLIDE_B_NEGATE_INSIDE = 0x061D3C, SLIDE_B_WAIT = 0x061D66;
constexpr uint32_t SLIDE_B_COUNT = 0x061D78, SLIDE_B_COUNT_BRANCH = 0x061D7C, LAUNCH = 0x061D9C;
constexpr uint32_t LAUNCH_AIR = 0x061DE0, TIMED_WAIT = 0x061E1A, TIMED_COUNT = 0x061E36;
constexpr uint32_t NEXT_ACTION = 0x061E64, NEXT_ACTION_END = 0x061E9E, NEXT_ACTION_COUNT = 0x061ED4;
constexpr uint32_t TWO_STAGE = 0x061F20, FIRST_STAGE = 0x061F5E, SECOND_STAGE = 0x061F7E;

// Adds the animation start to the recorded routines. The base fixture does not list it, so without
// this entry its call would be missing from targets().
struct SlideRun : HitStateRun {
    SlideRun() : HitStateRun({START_ACTOR_ANIMATION}) {}
};

// The whole start happens in one pass. The animation has not ended (bit 7 of ANIM_FLAGS is clear),
// so the pass stops with SLIDE_STOP as the handler and the braking is left for a later frame.
TEST(HitSlideStates, SlideAStartsTheActionAndWaitsForItsAnimation) {
    SlideRun r;
    r.m.write32(ACTOR + HEIGHT, 0x00050000);
    r.start(SLIDE_A);
    r.pass();
    EXPECT_EQ(r.targets(), ending({QUEUE_SOUND, SET_VELOCITY_X_BY_FACING, SET_OBJECT_ACTION, SPAWN_SMOKE_MANAGER,
                                   SPAWN_EFFECT_AT_OBJECT}));
    EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1AD8u);
    // 16.16 fixed point: 0xFFFD8000 is -3 + 0.5 = -2.5, handed over unmirrored because the service
    // applies the facing.
    EXPECT_EQ(r.s.first(SET_VELOCITY_X_BY_FACING).d0, 0xFFFD8000u);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x237}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.field32(HEIGHT), 0u);
    EXPECT_EQ(r.field32(ATTACK_BITS), 4u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.handler(), SLIDE_STOP);
    // The return address tells which of the routine's update calls closed the frame, something the
    // target alone cannot show.
    EXPECT_EQ(r.s.first(UPDATE_FIGHTER_OBJECT).return_address, 0x061CB2u);
}

// The first entry skips the load of the sound number, so the caller's D0 reaches the sound service
// unchanged. The second skips the action call as well, and only the smoke and effect calls remain
// before the frame end.
TEST(HitSlideStates, EnteredAtItsSoundCallOrInsideTheActionCallTheStartRunsOn) {
    SlideRun r;
    r.m.d(0) = 0x1234;
    ASSERT_TRUE(r.m.call(SLIDE_A_SOUND_CALL));
    EXPECT_EQ(r.s.first(QUEUE_SOUND).d0, 0x1234u);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x237}));

    r.s.clear();
    // The low byte starts at zero, so the 0xDC found afterwards can come only from the OR.
    r.m.d(0) = 0x1100;
    ASSERT_TRUE(r.m.call(SLIDE_A_INSIDE));  // ORI.B #$DC,D0 first
    EXPECT_EQ(r.m.d(0) & 0xFF, 0xDCu);
    EXPECT_EQ(r.targets(), ending({SPAWN_SMOKE_MANAGER, SPAWN_EFFECT_AT_OBJECT}));
    EXPECT_EQ(r.handler(), SLIDE_STOP);
}

TEST(HitSlideStates, TheSlideChangeIsNegatedForAnyNonZeroFacingByte) {
    struct Case {
        uint8_t facing;
        uint32_t change;
    };
    for (const Case c : {Case{0x00, 0x00004000}, Case{0x80, 0xFFFFC000}, Case{0x01, 0xFFFFC000}}) {
        SlideRun r;
        r.m.write8(ACTOR + ANIM_FLAGS, 0x80);
        r.m.write8(ACTOR + FACING, c.facing);
        r.m.write32(ACTOR + VEL_X, 0xFFFE0000);
        r.start(SLIDE_STOP);
        r.pass();
        EXPECT_EQ(r.field32(AUX_ACCEL_X), c.change) << int(c.facing);
        // The -2.0 moves over with its sign, and VEL_X is cleared so that the speed is not held in
        // both fields.
        EXPECT_EQ(r.field32(AUX_VEL_X), 0xFFFE0000u);
        EXPECT_EQ(r.field32(VEL_X), 0u);
        EXPECT_EQ(r.handler(), SLIDE_WAIT);  // still sliding: the frame ends
        EXPECT_EQ(r.targets(), ending({}));
    }
}

// With no speed to brake, the slide is over at once and the pass runs through the wait into the
// count. For type 4 the variant byte is set to 2; types 3 and 5, the neighbours on both sides,
// keep the marker 0x55.
TEST(HitSlideStates, SlideAWithoutSpeedStartsTheAnimationAndTheCountInTheSamePass) {
    struct Case {
        uint16_t type;
        uint8_t variant;
    };
    for (const Case c : {Case{4, 2}, Case{3, 0x55}, Case{5, 0x55}}) {
        SlideRun r;
        r.m.write8(ACTOR + ANIM_FLAGS, 0x80);
        r.m.write16(ACTOR + TYPE, c.type);
        r.m.write8(ACTOR + BYTE_250, 0x55);
        r.start(SLIDE_STOP);
        r.pass();
        EXPECT_EQ(r.byte(BYTE_250), c.variant) << c.type;
        EXPECT_EQ(r.targets(), ending({START_ACTOR_ANIMATION}));
        EXPECT_EQ(r.byte(PAUSE), 11);  // 12, counted once in this pass
        EXPECT_EQ(r.handler(), RECOVER_COUNT);
    }
}

// An entry at the handler store skips the handover of the speed, so the markers in VEL_X and
// AUX_ACCEL_X survive. AUX_VEL_X must be non-zero here: at zero the wait would run on into the
// count and the handler would no longer be SLIDE_WAIT.
TEST(HitSlideStates, EnteredAtTheHandlerStoreOnlyTheWaitRuns) {
    SlideRun r;
    r.m.write32(ACTOR + VEL_X, 0x11111111);
    r.m.write32(ACTOR + AUX_VEL_X, 0x00010000);
    r.m.write32(ACTOR + AUX_ACCEL_X, 0x22222222);
    ASSERT_TRUE(r.m.call(SLIDE_STOP_STORE));
    EXPECT_EQ(r.handler(), SLIDE_WAIT);
    EXPECT_EQ(r.field32(VEL_X), 0x11111111u);
    EXPECT_EQ(r.field32(AUX_ACCEL_X), 0x22222222u);
}

// The countdowns of the slides and the waits: SUBQ.B, over when the result is zero.
TEST(HitSlideStates, TheCountdownsEndWhenTheCountReachesZeroAndWrapFromZero) {
    struct Case {
        uint32_t handler;
        uint8_t count;
        bool ends;
    };
    // The end depends on the result being exactly zero. 1 becomes 0 and ends; 0 becomes 0xFF and
    // goes on for another 255 passes; 0x80 becomes 0x7F with overflow, where a signed "zero or
    // less" branch would end too early.
    for (const Case c : {Case{RECOVER_COUNT, 1, true}, Case{RECOVER_COUNT, 0, false}, Case{RECOVER_COUNT, 2, false},
                         Case{SLIDE_B_COUNT, 1, true}, Case{SLIDE_B_COUNT, 0, false}, Case{TIMED_COUNT, 1, true},
                         Case{TIMED_COUNT, 0x80, false}}) {
        SlideRun r;
        r.m.write8(ACTOR + PAUSE, c.count);
        r.m.write8(ACTOR + 140, 0x33);
        r.m.write8(ACTOR + BYTE_236, 0x80);
        r.m.write8(ACTOR + BYTE_175, 1);
        r.start(c.handler);
        r.pass();
        EXPECT_EQ(r.byte(PAUSE), static_cast<uint8_t>(c.count - 1));
        // An ending count only stores RECOVERY_STATE. That state's own code does not run in this
        // pass, and the frame closes with the same two calls as on a pass that goes on counting.
        EXPECT_EQ(r.handler(), c.ends ? RECOVERY_STATE : c.handler) << std::hex << c.handler << " " << int(c.count);
        EXPECT_EQ(r.byte(140), c.ends ? 0 : 0x33);
        EXPECT_EQ(r.byte(BYTE_236), c.ends ? 0 : 0x80);
        EXPECT_EQ(r.targets(), ending({}));
    }
}

// This entry lies behind the subtraction, so the caller's Z flag decides and PAUSE plays no part.
// The handler is set to the count first, which makes the change to RECOVERY_STATE visible.
TEST(HitSlideStates, TheCountBranchTakesTheFlagsItFinds) {
    SlideRun r;
    r.start(SLIDE_B_COUNT);
    r.m.flag(FLAG_Z) = 1;
    ASSERT_TRUE(r.m.call(SLIDE_B_COUNT_BRANCH));
    EXPECT_EQ(r.handler(), RECOVERY_STATE);
}

// Unlike slide A, the action starts before the speed is set, and a type sound is added. The motion
// must be cleared before the speed call, or the new speed would be lost.
TEST(HitSlideStates, SlideBClearsAllMotionAndStartsTheAction) {
    SlideRun r;
    r.fill_all_motion(0x01020304);
    r.start(SLIDE_B);
    r.pass();
    EXPECT_EQ(r.targets(), ending({QUEUE_SOUND, SET_OBJECT_ACTION, SET_VELOCITY_X_BY_FACING, QUEUE_TYPE_SOUND_FOR_STAGE,
                                   SPAWN_SMOKE_MANAGER, SPAWN_EFFECT_AT_OBJECT}));
    // VEL_X is zero too, although -3.0 was asked for, because the speed service is only recorded
    // here and stores nothing.
    EXPECT_TRUE(r.all_motion_is(0));
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x236}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1AD8u);
    EXPECT_EQ(r.s.first(SET_VELOCITY_X_BY_FACING).d0, 0xFFFD0000u);
    EXPECT_EQ(r.field32(ATTACK_BITS), 4u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.handler(), SLIDE_B_END);
}

// 0x0100 OR 0x62 gives 0x0162 in D6. The bytes of the smoke call are used up by this, so the
// effect is the first service reached.
TEST(HitSlideStates, SlideBEnteredInsideTheSmokeCallRunsOn) {
    SlideRun r;
    r.m.d(6) = 0x0100;
    ASSERT_TRUE(r.m.call(SLIDE_B_INSIDE));  // ORI.B #$62,D6 first
    EXPECT_EQ(r.m.d(6), 0x0162u);
    EXPECT_EQ(r.targets(), ending({SPAWN_EFFECT_AT_OBJECT}));
}

// The brake is 0.125 (0x2000), half that of slide A, and facing 0x40 again shows that any non-zero
// byte negates it. The animation starts in this pass although the actor still moves at 3.0,
// whereas slide A starts it after the slide has stopped.
TEST(HitSlideStates, SlideBEndOfAnimationBrakesAndChoosesTheVariantForTypes3And4) {
    struct Case {
        uint16_t type;
        uint8_t facing;
        uint8_t variant;
        uint32_t change;
    };
    for (const Case c : {Case{3, 0, 2, 0x2000}, Case{4, 0x40, 2, 0xFFFFE000}, Case{2, 0, 0x55, 0x2000}}) {
        SlideRun r;
        r.m.write8(ACTOR + ANIM_FLAGS, 0x80);
        r.m.write16(ACTOR + TYPE, c.type);
        r.m.write8(ACTOR + FACING, c.facing);
        r.m.write8(ACTOR + BYTE_250, 0x55);
        r.m.write32(ACTOR + VEL_X, 0x00030000);
        r.start(SLIDE_B_END);
        r.pass();
        EXPECT_EQ(r.byte(BYTE_250), c.variant) << c.type;
        EXPECT_EQ(r.field32(AUX_ACCEL_X), c.change);
        EXPECT_EQ(r.field32(AUX_VEL_X), 0x00030000u);
        EXPECT_EQ(r.field32(VEL_X), 0u);
        EXPECT_EQ(r.targets(), ending({START_ACTOR_ANIMATION}));
        EXPECT_EQ(r.handler(), SLIDE_B_WAIT);
    }
}

// VEL_X is left at zero, so the end of the animation, the wait and the first count all fall into
// one pass: 12 is stored and counted down to 11.
TEST(HitSlideStates, SlideBWithoutSpeedStartsTheCountInTheSamePass) {
    SlideRun r;
    r.m.write8(ACTOR + ANIM_FLAGS, 0x80);
    r.start(SLIDE_B_END);
    r.pass();
    EXPECT_EQ(r.byte(PAUSE), 11);
    EXPECT_EQ(r.handler(), SLIDE_B_COUNT);
}

// Bit 7 of ANIM_FLAGS is clear, so neither the handover of the speed nor the animation start may
// happen yet.
TEST(HitSlideStates, SlideBWaitsWhileTheAnimationRuns) {
    SlideRun r;
    r.m.write32(ACTOR + VEL_X, 0x00030000);
    r.start(SLIDE_B_END);
    r.pass();
    EXPECT_EQ(r.handler(), SLIDE_B_END);
    EXPECT_EQ(r.field32(VEL_X), 0x00030000u);
    EXPECT_EQ(r.targets(), ending({}));
}

// The entry swallows the branch that would skip the negation, so the negation is always reached.
// D0 is zero and stays zero when negated. The word at A0 goes from 0x0001 to 0x6703, so A0 must
// point to writable memory.
TEST(HitSlideStates, EnteredInsideTheFacingTestTheWordAtA0IsOredAndTheChangeNegated) {
    SlideRun r;
    r.m.a(0) = 0x100900;
    r.m.write16(0x100900, 0x0001);
    r.m.d(0) = 0;
    r.m.write16(ACTOR + TYPE, 3);
    ASSERT_TRUE(r.m.call(SLIDE_B_NEGATE_INSIDE));
    EXPECT_EQ(r.m.read16(0x100900), 0x6703);
    EXPECT_EQ(r.field32(AUX_ACCEL_X), 0u);
    EXPECT_EQ(r.byte(BYTE_250), 2);
    EXPECT_EQ(r.targets(), ending({START_ACTOR_ANIMATION}));
}

TEST(HitSlideStates, TheLaunchThrowsTheActorUpAndStaysWhileInTheAir) {
    SlideRun r;
    r.start(LAUNCH);
    r.pass();
    EXPECT_EQ(r.targets(), ending({SET_OBJECT_ACTION, QUEUE_TYPE_SOUND_FOR_STAGE, SPAWN_SMOKE_MANAGER, GRAVITY_STEP}));
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x193}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.field32(VSPEED), 0x00028000u);
    EXPECT_EQ(r.field32(GRAVITY), 0x00008000u);
    EXPECT_EQ(r.field32(ATTACK_BITS), 4u);
    EXPECT_EQ(r.handler(), LAUNCH_AIR);
    EXPECT_EQ(r.s.first(UPDATE_FIGHTER_OBJECT).return_address, 0x061E5Cu);
}

// The landing clears byte 175 before the frame end looks at it, which is why byte 183 is marked in
// the same pass. The action start comes last because it belongs to the timed wait the landing runs
// into.
TEST(HitSlideStates, TheLandingClearsTheMotionAndRunsIntoTheTimedWait) {
    SlideRun r;
    r.airborne = false;
    r.fill_all_motion(0x7);
    r.m.write8(ACTOR + BYTE_175, 0xFF);
    r.start(LAUNCH_AIR);
    r.pass();
    EXPECT_EQ(r.targets(), ending({GRAVITY_STEP, QUEUE_TYPE_SOUND_FOR_STAGE, SPAWN_SMOKE_MANAGER, SET_OBJECT_ACTION}));
    EXPECT_TRUE(r.all_motion_is(0));
    EXPECT_EQ(r.byte(BYTE_175), 0);
    EXPECT_EQ(r.byte(BYTE_183), 1);  // +175 is zero now
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x250}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.byte(PAUSE), 47);
    EXPECT_EQ(r.handler(), TIMED_COUNT);
}

TEST(HitSlideStates, TheTimedWaitMarksTheAttackTestOnlyWhileByte175IsZero) {
    for (const uint8_t phase : {0x00, 0xFF}) {
        SlideRun r;
        // A count of 5 keeps the wait from ending, so the handler stays out of the picture.
        r.m.write8(ACTOR + PAUSE, 5);
        r.m.write8(ACTOR + BYTE_175, phase);
        r.start(TIMED_COUNT);
        r.pass();
        EXPECT_EQ(r.byte(BYTE_183), phase == 0 ? 1 : 0);
    }
    SlideRun r;
    ASSERT_TRUE(r.m.call(TIMED_WAIT));
    EXPECT_EQ(r.byte(PAUSE), 47);  // 48, counted in the setting pass
}

// The new number is the current action plus one in 16 bits: 0x0120 gives 0x0121, and 0xFFFF wraps
// to 0 without any check.
TEST(HitSlideStates, TheNextActionFollowsTheCurrentOneInNumber) {
    for (const uint16_t action : {0x0120, 0xFFFF}) {
        SlideRun r;
        r.m.write16(ACTOR + ACTION, action);
        r.m.write32(ACTOR + VEL_X, 5);
        r.m.write32(ACTOR + HEIGHT, 5);
        r.start(NEXT_ACTION);
        r.pass();
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(action + 1)}));
        EXPECT_EQ(r.field32(VEL_X), 0u);
        EXPECT_EQ(r.field32(HEIGHT), 0u);
        EXPECT_EQ(r.targets(), ending({SET_OBJECT_ACTION, QUEUE_TYPE_SOUND_FOR_STAGE, SPAWN_SMOKE_MANAGER}));
        EXPECT_EQ(r.s.first(UPDATE_FIGHTER_OBJECT).return_address, 0x061F90u);
        EXPECT_EQ(r.handler(), NEXT_ACTION_END);
        EXPECT_EQ(r.byte(BYTE_183), 0);  // the wait goes straight to the update
    }
}

// The variant is chosen when the animation ends, from the action that is running: 0x232 gives 1
// and 0x233 gives 2. Type 4 keeps the marker 0x55 even in action 0x232, but the count starts for
// it all the same.
TEST(HitSlideStates, TheNextActionVariantIsSetForType3Only) {
    struct Case {
        uint16_t type;
        uint16_t action;
        uint8_t variant;
    };
    for (const Case c : {Case{3, 0x232, 1}, Case{3, 0x233, 2}, Case{4, 0x232, 0x55}}) {
        SlideRun r;
        r.m.write8(ACTOR + ANIM_FLAGS, 0x80);
        r.m.write16(ACTOR + TYPE, c.type);
        r.m.write16(ACTOR + ACTION, c.action);
        r.m.write8(ACTOR + BYTE_250, 0x55);
        r.start(NEXT_ACTION_END);
        r.pass();
        EXPECT_EQ(r.byte(BYTE_250), c.variant) << c.type << " " << c.action;
        EXPECT_EQ(r.byte(PAUSE), 11);
        EXPECT_EQ(r.handler(), NEXT_ACTION_COUNT);
    }
}

// The last count runs the reset and the start of the two-stage action in one pass. Since
// CLEAR_ATTACK_STATE is only recorded, the cleared bytes are the work of the state itself.
TEST(HitSlideStates, TheEndOfTheNextActionResetsTheStateAndStartsTheTwoStageAction) {
    for (const bool sound_due : {false, true}) {
        SlideRun r;
        r.m.write8(ACTOR + PAUSE, 1);
        r.fill_all_motion(0x9);
        for (uint32_t f : {170u, 171u, 140u, 234u, 236u, 250u}) r.m.write8(ACTOR + f, 0x44);
        r.m.write8(ACTOR + BYTE_175, 0x44);
        r.m.write8(ACTOR + 206, 0xFF);
        r.m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
        // Bit 0 marks a sound that is due. It is used up when the sound is queued, while bit 7
        // must survive: both 0x81 and 0x80 end as 0x80.
        r.m.write8(ACTOR + ACTION_FLAGS, sound_due ? 0x81 : 0x80);
        r.start(NEXT_ACTION_COUNT);
        r.pass();
        std::vector<uint32_t> calls = {CLEAR_ATTACK_STATE};
        if (sound_due) calls.push_back(QUEUE_TYPE_SOUND_D);
        calls.push_back(SET_OBJECT_ACTION);
        EXPECT_EQ(r.targets(), ending(calls));
        EXPECT_TRUE(r.all_motion_is(0));
        for (uint32_t f : {170u, 171u, 140u, 234u, 236u, 250u}) EXPECT_EQ(r.byte(f), 0) << f;
        // Only the top two bits of byte 206 are cleared: 0xFF becomes 0x3F.
        EXPECT_EQ(r.byte(206), 0x3F);
        EXPECT_EQ(r.field32(ATTACK_BITS), 4u);
        EXPECT_EQ(r.field32(ATTACK_FLAGS), 0x00010000u);
        EXPECT_EQ(r.byte(ACTION_FLAGS), 0x80);
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x130}));
        EXPECT_EQ(r.byte(BYTE_183), 1);  // +175 was cleared
        EXPECT_EQ(r.handler(), FIRST_STAGE);
    }
}

TEST(HitSlideStates, TheTwoStageActionStartsTheSecondActionWhenTheFirstHasEnded) {
    {
        SlideRun r;
        r.m.write8(ACTOR + ANIM_FLAGS, 0x80);
        r.m.write8(ACTOR + BYTE_175, 0xFF);
        r.start(TWO_STAGE);
        r.pass();
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x130, 0x131}));
        EXPECT_TRUE(r.every_action_flagged());
        EXPECT_EQ(r.handler(), SECOND_STAGE);
        // Byte 175 is 0xFF, so the frame end leaves byte 183 unmarked; the run below has it at
        // zero and gets the mark.
        EXPECT_EQ(r.byte(BYTE_183), 0);
    }
    SlideRun w;  // the animation runs on: the second stage's code without a new action
    w.start(FIRST_STAGE);
    w.pass();
    EXPECT_EQ(w.targets(), ending({}));
    EXPECT_EQ(w.handler(), FIRST_STAGE);
    EXPECT_EQ(w.byte(BYTE_183), 1);
}

}  // namespace
