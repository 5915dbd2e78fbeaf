// Air attack 575: the start's sound, request bytes and attack fields, the fall with its move
// sound and voice, the landing with action 576 and the end through
// return_to_neutral_keep_height.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "leap_fixture.h"

namespace {

using namespace block7;

constexpr uint32_t START = 0x050D56, FALL = 0x050DC0, LANDING = 0x050E40;

TEST(Block7AirAttack, StartWritesTheAttackFieldsAndFalls) {
    Block7Leaps b;
    for (uint32_t field : {BYTE_168, ACTION_REQUEST, BYTE_162, BYTE_171, BYTE_170, BYTE_169})
        b.m.write8(P1 + field, 0xFF);
    b.m.write8(P1 + MOVE_FLAGS, 0xEA);
    b.m.write8(P1 + ATTACK_FLAGS_LOW, 0x20);
    b.m.write32(P1 + ATTACK_DATA, 0x12345678);
    b.m.write8(0x108000 + BYTE_168, 0x5A);  // work RAM at A5 with the same offset is no field of the fighter
    b.m.write8(P1 + 167, 0x5B);             // the fields beside the cleared bytes are left
    ASSERT_TRUE(b.m.call(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER,
                                                   HIT_LIST}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A26}));
    for (uint32_t field : {BYTE_168, ACTION_REQUEST, BYTE_162, BYTE_171, BYTE_170, BYTE_169})
        EXPECT_EQ(b.at_actions(field), (std::vector<uint8_t>{0})) << field;
    EXPECT_EQ(b.m.read8(P1 + MOVE_FLAGS), 0x0A);
    EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).byte(REG_D0 + 1), 0x0A);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00080000u);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_EXTENT), 0x00010000u);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA), 0u);
    EXPECT_EQ(b.m.read8(P1 + ATTACK_FLAGS_LOW), 0x20);  // attack data valid is not written
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{28}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{575}));
    EXPECT_EQ(b.handler(), FALL);
    EXPECT_EQ(b.m.read8(0x108000 + BYTE_168), 0x5A);
    EXPECT_EQ(b.m.read8(P1 + 167), 0x5B);
}

// Bits 0 and 1 of +110: the move sound before the voice, each only on its bit, both cleared.
TEST(Block7AirAttack, FallEventBits) {
    struct Case {
        uint8_t flags;
        std::vector<uint32_t> calls;
    };
    const Case cases[] = {{0x00, {}},
                          {0x01, {MOVE_SOUND}},
                          {0x02, {RANDOM_VOICE}},
                          {0x03, {MOVE_SOUND, RANDOM_VOICE}},
                          {0xFC, {}}};
    for (const Case& c : cases) {
        Block7Leaps b;
        b.m.write8(P1 + ACTION_FLAGS, c.flags);
        b.m.write8(P1 + HIT_CODE, 28);
        ASSERT_TRUE(b.pass(FALL));
        EXPECT_EQ(b.calls_of({MOVE_SOUND, RANDOM_VOICE}), c.calls) << int(c.flags);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), c.flags & 0xFC);
        EXPECT_EQ(b.s.routines().back(), HIT_LIST);
    }
}

// Started at or below the ground, the move lands in its first pass: 575, then 576 at once, and
// the landing handler's pass runs too. The attack fields stay through the landing.
TEST(Block7AirAttack, LandsInTheFirstPass) {
    for (int32_t d0 : {0, -0x10000}) {
        Block7Leaps b;
        b.gravity_result = d0;
        b.set_motion(0x22222222);
        ASSERT_TRUE(b.m.call(START));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                       SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{575, 576}));
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{28, 28}));
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00080000u);
        EXPECT_EQ(b.handler(), LANDING);
    }
}

TEST(Block7AirAttack, FallKeepsGoingWhileAboveTheGround) {
    Block7Leaps b;
    b.gravity_result = 1;
    b.set_motion(0x22222222);
    ASSERT_TRUE(b.pass(FALL));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x22222222u);
    EXPECT_EQ(b.handler(), FALL);
}

TEST(Block7AirAttack, LandingHandler) {
    struct Case {
        uint8_t anim, marks;
        std::vector<uint32_t> routines;
        uint8_t byte_183;
    };
    const Case cases[] = {{0x00, 0x00, {UPDATE_FIGHTER, HIT_LIST}, 1},
                          {0x7F, 0x01, {UPDATE_FIGHTER, HIT_LIST}, 0x55},
                          {0x80, 0x00, {END_KEEP_HEIGHT}, 0x55}};
    for (const Case& c : cases) {
        Block7Leaps b;
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        b.m.write8(P1 + BYTE_175, c.marks);
        b.m.write8(P1 + BYTE_183, 0x55);
        ASSERT_TRUE(b.pass(LANDING));
        EXPECT_EQ(b.routines(), c.routines) << int(c.anim);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), c.byte_183) << int(c.anim);
    }
}

}  // namespace
