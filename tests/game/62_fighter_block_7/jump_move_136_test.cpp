// Jumping move 136: the start with its attack fields and sounds, the ground phase that never
// marks +183, the launch, the twelve air passes before the tail may mark +183, and the landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "leap_fixture.h"

namespace {

using namespace block7;

constexpr uint32_t START = 0x0517CE, GROUND = 0x051818, AIR = 0x051868;

TEST(Block7JumpMove136, Start) {
    Block7Leaps b;
    b.set_marks();
    b.m.write32(P1 + ATTACK_EXTENT, 0x12345678);
    b.m.write8(P1 + ATTACK_FLAGS_LOW, 0x20);
    ASSERT_TRUE(b.m.call(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND,
                                                   QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_EXTENT), 0u);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA), 0x00000020u);
    EXPECT_EQ(b.m.read8(P1 + ATTACK_FLAGS_LOW), 0x20);
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{33}));
    EXPECT_TRUE(b.marks_cleared_at_actions());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{136}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A23, 0x1C97}));
    EXPECT_EQ(b.handler(), GROUND);
}

TEST(Block7JumpMove136, GroundPhaseNeverMarks183) {
    for (uint8_t marks : {0x00, 0x01}) {
        Block7Leaps b;
        b.m.write8(P1 + BYTE_175, marks);
        ASSERT_TRUE(b.pass(GROUND));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0);
        EXPECT_EQ(b.handler(), GROUND);
    }
}

// The launch values, the count of 12 and action 137, and the air phase in the same pass, whose
// step takes the count to 11.
TEST(Block7JumpMove136, Launch) {
    Block7Leaps b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(GROUND));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.long_at(SET_VEL_X, GRAVITY), 0x00005000u);
    EXPECT_EQ(b.long_at(SET_VEL_X, VSPEED), 0x0005F000u);
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00018000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{137}));
    EXPECT_EQ(b.m.read16(P1 + 164), 11);
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0);
    EXPECT_EQ(b.handler(), AIR);
}

// Air passes 1 to 12 leave +183; from pass 13 on it is set while +175 is 0.
TEST(Block7JumpMove136, AirPassesBeforeTheTailMarks) {
    Block7Leaps b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(GROUND));
    for (int n = 2; n <= 12; ++n) {
        ASSERT_TRUE(b.next_pass());
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0) << n;
    }
    EXPECT_EQ(b.m.read16(P1 + 164), 0);
    ASSERT_TRUE(b.next_pass());
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
}

// The count is compared as a signed word after the step; +175 non-zero keeps +183.
TEST(Block7JumpMove136, AirCountIsSigned) {
    struct Case {
        uint16_t count;
        uint8_t marks, byte_183;
    };
    const Case cases[] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0x8000, 0, 0}, {0x8001, 0, 1}};
    for (const Case& c : cases) {
        Block7Leaps b;
        b.m.write16(P1 + 164, c.count);
        b.m.write8(P1 + BYTE_175, c.marks);
        ASSERT_TRUE(b.pass(AIR));
        EXPECT_EQ(b.m.read16(P1 + 164), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), c.byte_183) << c.count;
    }
}

// Landing: sound $1AAC, every motion long cleared before action 172, no update, and the count
// left where it was.
TEST(Block7JumpMove136, Landing) {
    for (int32_t d0 : {0, -1, INT32_MIN}) {
        Block7Leaps b;
        b.gravity_result = d0;
        b.set_motion(0x66666666);
        b.m.write16(P1 + 164, 5);
        ASSERT_TRUE(b.pass(AIR));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION,
                                                       END_AFTER_ANIMATION}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1AAC}));
        EXPECT_EQ(b.motion_at(SET_OBJECT_ACTION), cleared_motion());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{172}));
        EXPECT_EQ(b.m.read16(P1 + 164), 5);
    }
}

TEST(Block7JumpMove136, InsideEntries) {
    {
        Block7Leaps b;
        b.m.d(0) = 5;
        ASSERT_TRUE(b.m.call(0x05180C));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{5}));
        EXPECT_EQ(b.handler(), GROUND);
    }
    {
        Block7Leaps b;
        b.m.d(2) = 0x12345600;
        ASSERT_TRUE(b.m.call(0x051810));
        EXPECT_EQ(b.m.d(2), 0x123456FFu);
        EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).flags[FLAG_X], 1);  // the borrow out of 0
        EXPECT_EQ(b.handler(), GROUND);
    }
}

}  // namespace
