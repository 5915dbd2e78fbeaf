// The thrower's recovery hop: the end-of-throw action, the hop with one gravity step in its first
// frame, the fall with two, the landing, the final state, the common end and the entries inside.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "hold_fixture.h"

namespace {

using namespace holds;

constexpr uint32_t RECOVERY = 0x066A00, WAIT = 0x066A16, RISE = 0x066A5C, FALL = 0x066A84;
constexpr uint32_t LAND = 0x066ACE, DONE_STATE = 0x066AE2;
const std::vector<uint32_t> COMMON_END = {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST};
constexpr uint32_t LANDING_LONGS[] = {52, 56, 60, 76, 80, 68, 40};

// Entered before the recovery's own address, the code runs on into it: one pass starts action 8,
// stores the wait state and finishes with the common end.
TEST(ThrowRecovery, TheEndOfThrowActionWaitsForItsAnimation) {
    HoldRun r;
    r.start(0x0669F2);  // the shared end of the throws runs on into the recovery
    r.pass();
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{8}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.handler(), WAIT);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00020000u);
    EXPECT_EQ(r.s.targets(), concat({SET_OBJECT_ACTION}, COMMON_END));
}

TEST(ThrowRecovery, TheHopRunsOneGravityStepInItsFirstFrame) {
    HoldRun r;
    r.gravity_as_stated = true;
    r.m.write32(ACTOR + 72, 0x00010000);
    r.start(WAIT);
    r.end_animation();
    r.pass();
    EXPECT_EQ(r.s.targets(), concat({SET_GRAVITY_FOR_TYPE, SET_VELOCITY_BY_FACING, QUEUE_OBJECT_TYPE_SOUND_2,
                                     SET_OBJECT_ACTION, services::GRAVITY_STEP},
                                    COMMON_END));
    EXPECT_EQ(r.s.first(SET_VELOCITY_BY_FACING).d0, 0xFFFD0000u);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{26}));
    EXPECT_TRUE(r.every_action_flagged());
    // The step moves by the old speed and then lowers it by the gravity at +72: 0x00070000 is kept
    // at +60, and 0x00070000 - 0x00010000 = 0x00060000 goes to +68.
    EXPECT_EQ(r.m.read32(ACTOR + 60), 0x00070000u);  // this step's speed: still rising
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00060000u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00040000u);
    EXPECT_EQ(r.handler(), RISE);
}

// The sign of the speed decides: 0 still counts as rising, a negative long falls. The first step
// belongs to the rising state; on a negative speed it starts action 27, clears +234 and runs on
// into the fall, which makes the second step.
TEST(ThrowRecovery, TheFallBeginsWithTwoGravityStepsInOneFrame) {
    struct Case {
        uint32_t speed;  // +68 before the rising step
        bool falls;
    };
    const Case cases[] = {{0x00010000, false}, {0x00000000, false}, {0xFFFF0000, true}, {0xC0000000, true}};
    for (const Case& c : cases) {
        HoldRun r;
        r.gravity_as_stated = true;
        r.m.write32(ACTOR + 68, c.speed);
        // Zero gravity keeps the speed the same through the step, so the value in the table is
        // also the one that is tested.
        r.m.write32(ACTOR + 72, 0);
        r.m.write32(ACTOR + HEIGHT, 0x7FFF0000);  // high enough to stay in the air
        r.m.write8(ACTOR + 234, 0xFF);
        r.start(RISE);
        r.pass();
        SCOPED_TRACE(testing::Message() << std::hex << c.speed);
        if (c.falls) {
            EXPECT_EQ(r.s.targets(), concat({services::GRAVITY_STEP, SET_OBJECT_ACTION, services::GRAVITY_STEP},
                                            COMMON_END));
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{27}));
            EXPECT_TRUE(r.every_action_flagged());
            EXPECT_EQ(r.m.read8(ACTOR + 234), 0);
            EXPECT_EQ(r.handler(), FALL);
        } else {
            EXPECT_EQ(r.s.targets(), concat({services::GRAVITY_STEP}, COMMON_END));
            EXPECT_EQ(r.m.read8(ACTOR + 234), 0xFF);
            EXPECT_EQ(r.handler(), RISE);
        }
    }
}

TEST(ThrowRecovery, LandingOnAResultOfZeroOrLessClearsTheMotionAndHeight) {
    // 0 lands as well as the negative values, down to the lowest long; 1 is the smallest result
    // that stays in the air.
    for (int32_t result : {1, 0, -1, static_cast<int32_t>(0x80000000)}) {
        HoldRun r;
        r.gravity_result = result;
        for (uint32_t field : LANDING_LONGS) r.m.write32(ACTOR + field, 0xFFF00000);
        r.start(FALL);
        r.pass();
        SCOPED_TRACE(result);
        const bool landed = result <= 0;
        for (uint32_t field : LANDING_LONGS) EXPECT_EQ(r.m.read32(ACTOR + field), landed ? 0u : 0xFFF00000u) << field;
        if (landed) {
            EXPECT_EQ(r.s.targets(), concat({services::GRAVITY_STEP, SET_OBJECT_ACTION, QUEUE_OBJECT_TYPE_SOUND},
                                            COMMON_END));
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{9}));
            EXPECT_TRUE(r.every_action_flagged());
            EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00010000u);
            EXPECT_EQ(r.handler(), LAND);
        } else {
            EXPECT_EQ(r.s.targets(), concat({services::GRAVITY_STEP}, COMMON_END));
            EXPECT_EQ(r.handler(), FALL);
        }
    }
}

TEST(ThrowRecovery, TheLandingClearsTheMotionInItsOrder) {
    // +52, +56, +60, +76, +80, +68, +40, each long written as its two words (high word first),
    // and nothing else of the motion longs written in that frame.
    HoldRun r;
    r.gravity_result = 0;
    for (uint32_t field : LANDING_LONGS) r.m.write32(ACTOR + field, 0xFFF00000);
    r.start(FALL);
    const uint32_t stack = r.m.a(7);
    access_log_begin();
    r.pass();
    std::vector<LoggedAccess> writes;
    // The filter takes the whole range from +40 to +83, not just the cleared longs, so a stray
    // write to a field in between, such as +72, fails the comparison.
    for (const LoggedAccess& a : writes_of(end_access_log(stack, 64)))
        if (a.addr >= ACTOR + 40 && a.addr < ACTOR + 84) writes.push_back(a);
    std::vector<LoggedAccess> expected;
    for (uint32_t field : LANDING_LONGS) {
        expected.push_back({true, ACTOR + field, 0, 2});
        expected.push_back({true, ACTOR + field + 2, 0, 2});
    }
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(r.handler(), LAND);
}

// In the final state the attack-state clear and the motion stop replace the common end, and the
// handler stays, so a second pass does the same work again.
TEST(ThrowRecovery, TheFinalStateKeepsClearingWithoutTheCommonEnd) {
    HoldRun r;
    r.start(LAND);
    r.pass();
    EXPECT_EQ(r.handler(), LAND);
    r.end_animation();
    r.pass();
    EXPECT_EQ(r.handler(), DONE_STATE);
    EXPECT_EQ(r.s.targets(), COMMON_END);  // the pass that stores the final state still ends there
    for (int pass = 0; pass < 2; ++pass) {
        // +175 is cleared by the state, which would make the common end set +183 to 1. That +183
        // stays 0 shows the common end was not run.
        r.m.write8(ACTOR + 175, 0x12);
        r.m.write8(ACTOR + 183, 0x00);
        r.pass();
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{CLEAR_ATTACK_STATE, STOP_FIGHTER_MOTION}));
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 183), 0);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(r.handler(), DONE_STATE);
    }
}

// The entry at 0x066B08 tests +175 itself and ignores the flags it is given. The one at 0x066B0C
// comes after that test and goes by the caller's Z flag, even when it disagrees with the byte.
TEST(ThrowRecovery, TheCommonEndMarksByte183OnlyWhile175IsZero) {
    struct Case {
        uint32_t entry;
        uint8_t b175, ccr;
        uint8_t b183;
    };
    // 0x04 in the flags is Z. At 0x066B08 it contradicts the byte: 0x00 with Z clear still marks,
    // 0x01 with Z set does not. At 0x066B0C, 0x00 with Z clear marks nothing.
    const Case cases[] = {{0x066B08, 0x00, 0x00, 1}, {0x066B08, 0x01, 0x04, 0}, {0x066B08, 0x80, 0x04, 0},
                          {0x066B0C, 0x00, 0x04, 1}, {0x066B0C, 0x00, 0x00, 0}};
    for (const Case& c : cases) {
        HoldRun r;
        r.m.write8(ACTOR + 175, c.b175);
        set_ccr(r.m, c.ccr);
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.m.read8(ACTOR + 183), c.b183) << std::hex << c.entry << " " << int(c.b175);
    }
}

// 0x066AA0 lies inside the run of clears, so part of them is read as other instructions that work
// through A0 and D4; the code then falls back in step and starts the action and the landing state.
TEST(ThrowRecovery, TheDecodeInsideTheLandingClears) {
    HoldRun r;
    r.m.a(0) = 0x102000;
    r.m.write16(0x102000, 0x0001);
    r.m.write8(0x102009, 0x01);
    // Ones in the high word show that the instruction changes the low word alone.
    r.m.d(4) = 0xFFFF0000;
    r.m.d(0) = 0x77;  // the action it starts
    for (uint32_t field : LANDING_LONGS) r.m.write32(ACTOR + field, 0x11111111);
    ASSERT_TRUE(r.m.call(0x066AA0));
    EXPECT_EQ(r.m.read16(0x102000), 0x42AD);
    EXPECT_EQ(r.m.d(4), 0xFFFF42ACu);
    EXPECT_EQ(r.m.read8(0x102009), 0x3D);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x77}));
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x11111111u);  // the clears it runs over are not done
    EXPECT_EQ(r.m.read32(ACTOR + 40), 0x11111111u);
    EXPECT_EQ(r.handler(), LAND);
}

}  // namespace
