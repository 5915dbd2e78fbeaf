// Leap attacks 186, 190 and 198: the wind-up with the attack data set, the launch in the pass
// that finds the wind-up's animation run out, the air handler's flag sound and the landing with
// its slide; and the entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "leap_fixture.h"

namespace {

using namespace block7;

struct Member {
    uint32_t start, ground, air;
    uint32_t attack_data;
    uint8_t hit_code;
    uint16_t action;
    uint32_t vspeed, speed;
    uint16_t launch_sound;
    bool tail_marks;  // the ground pass ends with the +175/+183 rule
};

const Member members[] = {
    {0x0509D6, 0x050A0C, 0x050A6C, 0x00080000, 78, 186, 0x0001B000, 0x00024000, 0x1A25, true},
    {0x050B0A, 0x050B40, 0x050BA0, 0x00040000, 82, 190, 0x00024000, 0x00040000, 0x1A25, true},
    {0x050E68, 0x050E9E, 0x050EF2, 0x00010000, 90, 198, 0x00024000, 0x00040000, 0x1A26, false},
};

TEST(Block7LeapAttacks, StartRunsTheFirstGroundPass) {
    for (const Member& w : members) {
        SCOPED_TRACE(w.action);
        Block7Leaps b;
        b.set_marks();
        ASSERT_TRUE(b.m.call(w.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), w.attack_data);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{w.action}));
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{w.hit_code}));
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_EQ(b.handler(), w.ground);
    }
}

// The pass that finds bit 7 of +126 set launches without moving the fighter or entering it in
// the hit list, and runs the air handler in the same pass.
TEST(Block7LeapAttacks, LaunchWhenTheWindUpHasRunOut) {
    for (const Member& w : members) {
        SCOPED_TRACE(w.action);
        Block7Leaps b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(b.pass(w.ground));
        const std::vector<uint32_t> routines = b.routines();
        ASSERT_GE(routines.size(), 4u);
        EXPECT_EQ(std::vector<uint32_t>(routines.begin(), routines.begin() + 4),
                  (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, GRAVITY_STEP}));
        EXPECT_EQ(b.d0_at(SET_VEL_X), w.speed);
        EXPECT_EQ(b.long_at(SET_VEL_X, GRAVITY), 0x00004800u);
        EXPECT_EQ(b.long_at(SET_VEL_X, VSPEED), w.vspeed);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(w.action + 1)}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{w.launch_sound}));
        EXPECT_EQ(b.handler(), w.air);
        EXPECT_EQ(routines.back(), HIT_LIST);  // the air handler's pass
    }
}

// Byte +183 is set to 1 only when +175 is 0, and never cleared; leap 198's ground pass leaves it.
TEST(Block7LeapAttacks, GroundPassTail) {
    for (const Member& w : members)
        for (uint8_t marks : {0x00, 0x01, 0x80}) {
            SCOPED_TRACE(w.action);
            Block7Leaps b;
            b.m.write8(P1 + BYTE_175, marks);
            b.m.write8(P1 + BYTE_183, 0x55);
            ASSERT_TRUE(b.pass(w.ground));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), w.tail_marks && marks == 0 ? 1 : 0x55) << int(marks);
            EXPECT_EQ(b.handler(), w.ground);
        }
}

// The flag sound only in passes that find bit 0 of +110 set; the air handler clears it.
TEST(Block7LeapAttacks, AirHandlerFlagSound) {
    for (const Member& w : {members[0], members[1]})
        for (uint8_t flags : {0x00, 0x01, 0xFE, 0xFF}) {
            SCOPED_TRACE(w.action);
            Block7Leaps b;
            b.m.write8(P1 + ACTION_FLAGS, flags);
            ASSERT_TRUE(b.pass(w.air));
            EXPECT_EQ(b.sounds(), flags & 1 ? std::vector<uint16_t>{0x1CA8} : std::vector<uint16_t>{}) << int(flags);
            EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), flags & 0xFE);
            EXPECT_EQ(b.routines().back(), HIT_LIST);
        }
}

TEST(Block7LeapAttacks, AirPassTail) {
    for (uint8_t marks : {0x00, 0x02}) {
        Block7Leaps b;
        b.m.write8(P1 + BYTE_175, marks);
        ASSERT_TRUE(b.pass(0x050BA0));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), marks == 0 ? 1 : 0);
    }
}

// A gravity result of 0 or below lands: the ten motion longs are clear before the slide is set,
// the landing code goes in with the marks cleared, and finish_animation_then_neutral follows.
TEST(Block7LeapAttacks, Landing) {
    struct Landing {
        uint32_t air;
        uint8_t hit_code;
        uint32_t slide, change;
        uint16_t action;
    };
    const Landing landings[] = {{0x050A6C, 79, 0x00024000, 0x00002000, 188}, {0x050BA0, 83, 0x00040000, 0x00003000, 192}};
    for (const Landing& l : landings)
        for (int32_t d0 : {1, 0, -1, INT32_MIN}) {
            SCOPED_TRACE(l.action);
            SCOPED_TRACE(d0);
            Block7Leaps b;
            b.gravity_result = d0;
            b.set_motion(0x11111111);
            b.set_marks();
            ASSERT_TRUE(b.pass(l.air));
            if (d0 > 0) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                continue;
            }
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, SET_AUX_VEL, SET_AUX_ACCEL, SET_OBJECT_ACTION,
                                                           END_AFTER_ANIMATION}));
            EXPECT_EQ(b.motion_at(SET_AUX_VEL), cleared_motion());
            EXPECT_EQ(b.d0_at(SET_AUX_VEL), l.slide);
            EXPECT_EQ(b.d0_at(SET_AUX_ACCEL), l.change);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{l.action}));
            EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{l.hit_code}));
            EXPECT_TRUE(b.marks_cleared_at_actions());
        }
}

// Entries inside instructions, as their decodes run.
TEST(Block7LeapAttacks, InsideEntries) {
    {   // ORI.B #$7E,D7 leaves Z clear: the launch, whatever +126 holds.
        Block7Leaps b;
        b.m.d(7) = 0;
        ASSERT_TRUE(b.m.call(0x050A0E));
        EXPECT_EQ(b.m.d(7) & 0xFF, 0x7Eu);
        EXPECT_EQ(b.s.routines().at(0), SET_VEL_X);
        EXPECT_EQ(b.handler(), 0x050A6Cu);
    }
    {   // ORI.B #$AC,68(A0), then the landing from the clear of the gravity: +68 is kept.
        Block7Leaps b;
        b.m.a(0) = 0x101000;
        b.m.write8(0x101000 + 68, 0x01);
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.m.call(0x050AC4));
        EXPECT_EQ(b.m.read8(0x101000 + 68), 0xADu);
        EXPECT_EQ(b.long_at(SET_AUX_VEL, VSPEED), 0x11111111u);
        EXPECT_EQ(b.long_at(SET_AUX_VEL, GRAVITY), 0u);
        EXPECT_EQ(b.long_at(SET_AUX_VEL, HEIGHT), 0x11111111u);
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{79}));
    }
    {   // Leap 190 from the clear of vel_y: the four longs before it are kept.
        Block7Leaps b;
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.m.call(0x050BEE));
        EXPECT_EQ(b.motion_at(SET_AUX_VEL),
                  (std::vector<uint32_t>{0x11111111, 0x11111111, 0x11111111, 0x11111111, 0x11111111, 0, 0, 0, 0, 0}));
    }
    {   // Leap 190 from the clear of +169: the landing hit code is not stored.
        Block7Leaps b;
        b.m.write8(P1 + HIT_CODE, 82);
        ASSERT_TRUE(b.m.call(0x050C08));
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{82}));
        EXPECT_EQ(b.d0_at(SET_AUX_VEL), 0x00040000u);
    }
    {   // Two ORI.Ls: the long at A4 + 44 + D4.w and the long at A0; the slide speed is D0's.
        Block7Leaps b;
        b.m.d(4) = 0xFFFF0004;
        b.m.a(0) = 0x101000;
        b.m.d(0) = 0x00012345;
        ASSERT_TRUE(b.m.call(0x050C06));
        EXPECT_EQ(b.m.read32(P1 + 48), 0x422C00A9u);
        EXPECT_EQ(b.m.read32(0x101000), 0x203C0004u);
        EXPECT_EQ(b.d0_at(SET_AUX_VEL), 0x00012345u);
        EXPECT_EQ(b.s.routines().back(), END_AFTER_ANIMATION);
    }
    {   // MOVE.B -(A0),-(A0) before the ground pass's tail.
        Block7Leaps b;
        b.m.a(0) = 0x101002;
        b.m.write8(0x101001, 0x5A);
        ASSERT_TRUE(b.m.call(0x050B54));
        EXPECT_EQ(b.m.a(0), 0x101000u);
        EXPECT_EQ(b.m.read8(0x101000), 0x5Au);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
    }
    {   // ORI.B #$CE,D0: the landing test on the sign of D0 only.
        for (uint32_t d0 : {0x00000000u, 0x80000000u}) {
            Block7Leaps b;
            b.m.d(0) = d0;
            ASSERT_TRUE(b.m.call(0x050BB6));
            EXPECT_EQ(b.s.routines().back(), d0 ? END_AFTER_ANIMATION : HIT_LIST) << d0;
        }
    }
}

}  // namespace
