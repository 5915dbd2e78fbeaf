// The held dash strike: the hold of fifteen passes with the attack set, the strike action, the
// dash at 2.75 and the finish with its effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dust_attack_fixture.h"

namespace {

using namespace block7;

constexpr uint32_t START = 0x050C3E, HOLD = 0x050C6A, STRIKE = 0x050C96, DASH = 0x050CDA, EFFECT = 0x03EC04;
const std::vector<uint32_t> FRAME = {UPDATE_FIGHTER, HIT_LIST};

TEST(Block7HeldDashStrike, StartSetsTheAttackAndHolds) {
    Block7 b;
    b.set_marks();
    b.m.write16(P1 + ACTION, 0x77);
    ASSERT_TRUE(b.m.call(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00020000u);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 86);
    EXPECT_EQ(b.m.read8(P1 + BYTE_168), 0);
    EXPECT_EQ(b.m.read8(P1 + BYTE_169), 0);
    EXPECT_EQ(b.m.read16(P1 + REPEATS), 14);  // 15, and the first hold pass
    EXPECT_EQ(b.m.read32(P1 + HANDLER), HOLD);
    EXPECT_EQ(b.m.read16(P1 + ACTION), 0x77);  // the animation that was playing goes on
}

// The hold lasts sixteen passes of its handler: the sixteenth borrows and starts the strike.
TEST(Block7HeldDashStrike, HoldLastsSixteenPasses) {
    Block7 b;
    ASSERT_TRUE(b.m.call(START));
    int passes = 1;
    while (b.m.read32(P1 + HANDLER) == HOLD && passes < 40) {
        b.s.clear();
        ASSERT_TRUE(b.pass(HOLD));
        ++passes;
    }
    EXPECT_EQ(passes, 16);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{194}));
    EXPECT_EQ(b.m.read16(P1 + REPEATS), 0xFFFF);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), STRIKE);
}

// The count is tested by the borrow: only 0 ends the hold, $8000 and above go on counting.
TEST(Block7HeldDashStrike, HoldEndsOnTheBorrow) {
    for (uint16_t count : {0x0000, 0x0001, 0x8000, 0x8001, 0xFFFF}) {
        SCOPED_TRACE(count);
        Block7 b;
        b.m.write16(P1 + REPEATS, count);
        ASSERT_TRUE(b.pass(HOLD));
        EXPECT_EQ(b.m.read16(P1 + REPEATS), static_cast<uint16_t>(count - 1));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), count == 0 ? STRIKE : HOLD);
        EXPECT_EQ(b.count(SET_OBJECT_ACTION), count == 0 ? 1u : 0u);
    }
}

TEST(Block7HeldDashStrike, StrikeEndStartsTheDash) {
    Block7 b;
    ASSERT_TRUE(b.pass(STRIKE));
    EXPECT_EQ(b.routines(), FRAME);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), STRIKE);

    b.s.clear();
    b.end_animation();
    ASSERT_TRUE(b.pass(STRIKE));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, UPDATE_FIGHTER,
                                                   HIT_LIST}));
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x0002C000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{195}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A26}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), DASH);
}

TEST(Block7HeldDashStrike, DashSoundOnEachEventBit) {
    for (uint8_t flags : {0x00, 0x01, 0xFF}) {
        SCOPED_TRACE(int(flags));
        Block7 b;
        b.m.write8(P1 + ACTION_FLAGS, flags);
        b.m.write32(P1 + VEL_X, 0x2C000);
        ASSERT_TRUE(b.pass(DASH));
        EXPECT_EQ(b.sounds(), flags & 1 ? std::vector<uint16_t>{0x1CA9} : std::vector<uint16_t>{});
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), flags & 0xFE);
        EXPECT_EQ(b.s.routines().back(), HIT_LIST);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x2C000u);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), DASH);
    }
}

// The finish: the motion cleared, the effect created with the fighter as its parent (a full
// task list changes nothing), action 196 and finish_animation_then_neutral.
TEST(Block7HeldDashStrike, DashEndFinishes) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        Block7 b;
        if (full) b.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0xFFFFFFFF; });
        b.set_motion(0x01010101);
        b.m.write8(P1 + ACTION_FLAGS, 0x01);
        b.end_animation();
        ASSERT_TRUE(b.pass(DASH));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, CREATE_TASK, SET_OBJECT_ACTION,
                                                       FINISH_THEN_NEUTRAL}));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{EFFECT}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{196}));
    }
}

// Entered at $050D16 the first four motion longs are kept.
TEST(Block7HeldDashStrike, FinishFromTheVelocityClear) {
    Block7 b;
    b.set_motion(0x01010101);
    ASSERT_TRUE(b.m.call(0x050D16));
    for (uint32_t f : motion_longs())
        EXPECT_EQ(b.m.read32(P1 + f), f == 76 || f == 80 || f == 216 || f == 220 ? 0x01010101u : 0u) << f;
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{EFFECT}));
}

// Entered inside the hold's decrement, ORI.L #$65000010,-(A4) lowers A4 for the frame.
TEST(Block7HeldDashStrike, EntryInsideTheHold) {
    Block7 b;
    b.m.write32(P1 - 4, 0x00000001);
    ASSERT_TRUE(b.m.call(0x050C6C));
    EXPECT_EQ(b.m.read32(P1 - 4), 0x65000011u);
    EXPECT_EQ(b.routines(), FRAME);
    for (const services::ServiceCall& c : b.s.calls()) EXPECT_EQ(c.a(4), P1 - 4);
}

}  // namespace
