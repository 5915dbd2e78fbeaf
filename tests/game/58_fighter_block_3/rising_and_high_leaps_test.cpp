// The rising jump ($048D3C) and the high leap ($048F2C): the openings, the take-off, the rise
// (the drift at half the vertical speed, the braking term), the apex with its four effects, the
// fall and the landing, and the stray entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_3_fixture.h"

namespace {

using namespace block3;

constexpr uint32_t RISING = 0x048D3C, RISING_OPENING = 0x048D7E, RISING_BEFORE_CUE = 0x048DFA, RISING_RISE = 0x048E12,
                   RISING_FALL = 0x048EBC;
constexpr uint32_t HIGH = 0x048F2C, HIGH_FIRST = 0x048F62, HIGH_SECOND = 0x048FB0, HIGH_BRAKING = 0x049054,
                   HIGH_RISE = 0x0490A2, HIGH_FALL = 0x04914E;
const std::vector<uint32_t> APEX_EFFECTS = {0x03F71E, 0x03F744, 0x03F76A, 0x03F790};

// Both openings end their passes without the update mark.
TEST(Block3RisingAndHighLeaps, StartsAndOpenings) {
    Block3 r;
    ASSERT_TRUE(r.m.call(RISING));
    EXPECT_EQ(r.routines(), then_tail({RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_VEL_X, SET_OBJECT_ACTION}));
    EXPECT_EQ(r.attack_values(), (std::vector<uint32_t>{0x00080000}));
    EXPECT_EQ(r.d0_at(SET_VEL_X), 0x00008000u);
    EXPECT_TRUE(r.new_hit_code(0x4E));
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0xBA}));
    EXPECT_EQ(r.m.read32(P1 + HANDLER), RISING_OPENING);
    EXPECT_FALSE(r.closed());

    Block3 h;
    ASSERT_TRUE(h.m.call(HIGH));
    EXPECT_EQ(h.routines(), then_tail({RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION}));
    EXPECT_EQ(h.attack_values(), (std::vector<uint32_t>{0x00040000}));
    EXPECT_TRUE(h.new_hit_code(0x52));
    EXPECT_EQ(h.actions(), (std::vector<uint16_t>{0xBE}));
    EXPECT_EQ(h.m.read32(P1 + HANDLER), HIGH_FIRST);
    EXPECT_FALSE(h.closed());

    for (uint32_t state : {RISING_OPENING, HIGH_FIRST}) {  // a cue sounds $1C6A, the state stays
        SCOPED_TRACE(state);
        Block3 b;
        b.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(b.pass(state));
        EXPECT_EQ(b.routines(), then_tail({QUEUE_SOUND_COMMAND}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1C6A}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), state);
        EXPECT_FALSE(b.closed());
    }

    Block3 s;  // the first opening's end starts the second, which has no cue test
    s.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(s.pass(HIGH_FIRST));
    EXPECT_EQ(s.routines(), then_tail({SET_OBJECT_ACTION}));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xBF}));
    EXPECT_TRUE(s.new_hit_code(0x53));
    EXPECT_EQ(s.m.read32(P1 + HANDLER), HIGH_SECOND);
    Block3 c;
    c.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(c.pass(HIGH_SECOND));
    EXPECT_EQ(c.routines(), then_tail({}));
    EXPECT_EQ(c.m.read8(P1 + ACTION_FLAGS), 0x01);
    EXPECT_FALSE(c.closed());
}

TEST(Block3RisingAndHighLeaps, RisingTakeOffAndCue) {
    Block3 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(RISING_OPENING));
    EXPECT_EQ(b.routines(), then_tail({CREATE_TASK, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, GRAVITY_STEP}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03F81E}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_TRUE(b.new_hit_code(0x4F));
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00006000u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x00060000u);
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x00030000u);  // the first drift, from 6.0
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xBB}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A1E}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), RISING_BEFORE_CUE);
    EXPECT_FALSE(b.closed());

    for (uint8_t cue : {0x00, 0x01}) {
        Block3 c;
        c.m.write8(P1 + ACTION_FLAGS, cue);
        c.m.write32(P1 + VSPEED, 0x00010000);
        ASSERT_TRUE(c.pass(RISING_BEFORE_CUE));
        EXPECT_EQ(c.sounds(), cue ? std::vector<uint16_t>{0x1C6B} : std::vector<uint16_t>{});
        EXPECT_EQ(c.m.read32(P1 + HANDLER), cue ? RISING_RISE : RISING_BEFORE_CUE);
    }
}

// The drift: vspeed before the step, negated for any non-zero facing byte, then halved with
// its sign kept.
TEST(Block3RisingAndHighLeaps, RisingDrift) {
    struct Case {
        uint32_t vspeed;
        uint8_t facing;
        uint32_t drift;
    };
    for (const Case& c : {Case{0x00060000, 0x00, 0x00030000}, Case{0x00060000, 0x80, 0xFFFD0000},
                          Case{0x00060000, 0x01, 0xFFFD0000}, Case{0x00000001, 0x01, 0xFFFFFFFF},
                          Case{0x00000001, 0x00, 0}, Case{0x00000003, 0x00, 1}, Case{0xFFFFFFFD, 0x00, 0xFFFFFFFE}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vspeed << " " << int(c.facing));
        Block3 b;
        b.m.write8(P1 + FACING, c.facing);
        b.m.write32(P1 + VSPEED, c.vspeed);
        b.steps_vspeed = true;
        b.vspeed_after = 1;
        ASSERT_TRUE(b.pass(RISING_RISE));
        EXPECT_EQ(b.m.read32(P1 + VEL_X), c.drift);
        EXPECT_EQ(b.routines(), then_tail({GRAVITY_STEP}));
        EXPECT_FALSE(b.closed());
    }
}

// The apex of both: four effects, the forward motion stopped, the new gravity, action $BC, and
// the fall's gravity step in the same pass.
TEST(Block3RisingAndHighLeaps, Apex) {
    for (bool high : {false, true}) {
        for (int32_t after : {1, 0, -1, INT32_MIN}) {
            SCOPED_TRACE(testing::Message() << high << " " << after);
            Block3 b;
            b.steps_vspeed = true;
            b.vspeed_after = after;
            b.gravity_result = -1;  // the step's D0 does not decide the apex
            b.m.write32(P1 + VEL_X, 0x11111111);
            b.m.write8(P1 + HIT_CODE, 0x54);
            ASSERT_TRUE(b.pass(high ? HIGH_RISE : RISING_RISE));
            if (after > 0) {
                EXPECT_EQ(b.routines(), then_tail({GRAVITY_STEP}));
                EXPECT_EQ(b.closed(), high);
                continue;
            }
            std::vector<uint32_t> calls{GRAVITY_STEP, CREATE_TASK, CREATE_TASK, CREATE_TASK, CREATE_TASK,
                                        SET_ATTACK_POINTER};
            if (!high) calls.push_back(SET_VEL_X);
            for (uint32_t r : {SET_OBJECT_ACTION, GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION})
                calls.push_back(r);
            EXPECT_EQ(b.routines(), calls);
            EXPECT_EQ(b.task_handlers(), APEX_EFFECTS);
            EXPECT_TRUE(b.tasks_owned_by_fighter());
            EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x00800000u);
            if (!high) { EXPECT_EQ(b.d0_at(SET_VEL_X), 0u); }
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xBC, static_cast<uint16_t>(high ? 0xC1 : 0xBD)}));
        }
    }
    for (bool high : {false, true}) {  // the apex pass with the fall still in the air
        for (uint8_t facing : {0x00, 0x80}) {
            Block3 b;
            b.steps_vspeed = true;
            b.vspeed_after = 0;
            b.m.write8(P1 + FACING, facing);
            b.m.write32(P1 + VEL_X, 0x11111111);
            ASSERT_TRUE(b.pass(high ? HIGH_RISE : RISING_RISE));
            EXPECT_EQ(b.m.read32(P1 + GRAVITY), high ? 0x00004000u : 0x00003800u);
            if (high) { EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u); }
            EXPECT_EQ(b.m.read32(P1 + HANDLER), high ? HIGH_FALL : RISING_FALL);
            EXPECT_TRUE(b.closed());
        }
    }
}

// Touchdown on a negative step only; the landing stores $80000000 itself and leaves the hit
// code alone.
TEST(Block3RisingAndHighLeaps, Landing) {
    for (bool high : {false, true}) {
        for (int32_t result : {1, 0, -1}) {
            SCOPED_TRACE(testing::Message() << high << " " << result);
            Block3 b;
            b.gravity_result = result;
            b.set_motion(0x11111111);
            b.m.write8(P1 + HIT_CODE, 0x99);
            b.m.write32(P1 + ATTACK_BITS, 0x00800000);
            ASSERT_TRUE(b.pass(high ? HIGH_FALL : RISING_FALL));
            if (result >= 0) {
                EXPECT_EQ(b.routines(), then_tail({GRAVITY_STEP}));
                EXPECT_TRUE(b.closed());
                continue;
            }
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION,
                                                           END_AFTER_ANIMATION}));
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
            EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x99);
            EXPECT_TRUE(b.motion_cleared());
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(high ? 0xC1 : 0xBD)}));
        }
    }
}

// The high leap's take-off: the step and the braking term by the whole facing byte, the speed
// by bit 7 in the service, two sounds, and the first braking pass in the same pass.
TEST(Block3RisingAndHighLeaps, HighTakeOff) {
    for (uint8_t facing : {0x00, 0x01, 0x80}) {
        SCOPED_TRACE(int(facing));
        Block3 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        b.m.write8(P1 + FACING, facing);
        b.m.write32(P1 + POS_X, 0x0010ABCD);
        b.m.write32(P1 + VEL_X, facing & 0x80 ? 0xFFFA0000 : 0x00060000);  // as the service sets it
        ASSERT_TRUE(b.pass(HIGH_SECOND));
        EXPECT_EQ(b.routines(), then_tail({CREATE_TASK, SET_OBJECT_ACTION, SET_VEL_X, QUEUE_SOUND_COMMAND,
                                           QUEUE_SOUND_COMMAND, GRAVITY_STEP}));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03F81E}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_EQ(b.m.read32(P1 + POS_X), facing ? 0x0000ABCDu : 0x0020ABCDu);
        EXPECT_TRUE(b.new_hit_code(0x54));
        EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x0000A000u);
        EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x000B4000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC0}));
        EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00060000u);
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A1E, 0x1C6B}));
        EXPECT_EQ(b.m.read32(P1 + EXTRA_VEL_X), facing ? 0xFFFFFC00u : 0x00001C00u);
        // A facing byte with bit 7 clear keeps +6.0, which the stop test for a non-zero byte ends at once.
        EXPECT_EQ(b.m.read32(P1 + VEL_X), facing == 0 ? 0x0005E400u : facing == 0x80 ? 0xFFF9FC00u : 0u);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), facing == 0x01 ? HIGH_RISE : HIGH_BRAKING);
        EXPECT_TRUE(b.closed());
    }
    for (uint8_t ccr : {0x04, 0x00}) {  // $049024 decides on the flags as they stand
        Block3 b;
        b.m.d(0) = 0x00001000;
        b.m.a(7) = 0x10F000;
        set_ccr(b.m, ccr);
        b.m.run_block(0x049024);
        EXPECT_EQ(b.m.read32(P1 + EXTRA_VEL_X), ccr ? 0x00001000u : 0xFFFFF000u);
        EXPECT_EQ(b.m.pc(), SET_VEL_X);
        EXPECT_EQ(b.m.d(0), 0x00060000u);
    }
}

// The braking: the term grows by $C00 whatever the facing and is subtracted by the whole facing
// byte; the speed stops at zero or once it crosses to the facing's side.
TEST(Block3RisingAndHighLeaps, Braking) {
    struct Case {
        uint8_t facing;
        uint32_t extra, vel_x, vel_after;
        bool stops;
    };
    const Case cases[] = {
        {0x00, 0x00001000, 0x00060000, 0x0005E400, false}, {0x80, 0xFFFFF000, 0xFFFA0000, 0xFFF9FC00, false},
        {0x00, 0x00001000, 0x00001C01, 1, false},          {0x00, 0x00001000, 0x00001C00, 0, true},
        {0x00, 0x00001000, 0x00001000, 0, true},           {0x80, 0x00000000, 0xFFFFF3FF, 0xFFFFFFFF, false},
        {0x80, 0x00000000, 0xFFFFF400, 0, true},           {0x80, 0x00000000, 0xFFFFF401, 0, true},
        {0x01, 0xFFFFF000, 0x00060000, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.facing) << " " << c.vel_x);
        Block3 b;
        b.m.write8(P1 + FACING, c.facing);
        b.m.write32(P1 + EXTRA_VEL_X, c.extra);
        b.m.write32(P1 + VEL_X, c.vel_x);
        b.m.write32(P1 + VSPEED, 0x00010000);
        b.m.d(1) = 0x5A5A5A5A;  // a stop stores zero, not what another register holds
        ASSERT_TRUE(b.pass(HIGH_BRAKING));
        EXPECT_EQ(b.m.read32(P1 + EXTRA_VEL_X), c.extra + 0xC00);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), c.vel_after);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.stops ? HIGH_RISE : HIGH_BRAKING);
        EXPECT_EQ(b.routines(), then_tail({GRAVITY_STEP}));
    }
}

// Counting the take-off pass as the first rising pass, with the services' own arithmetic for
// the speed and the gravity step: the speed stops on pass 15 (facing 0) or 17 (facing $80), and
// the apex comes on pass 18.
TEST(Block3RisingAndHighLeaps, HighLeapPassCounts) {
    for (uint8_t facing : {0x00, 0x80}) {
        SCOPED_TRACE(int(facing));
        Block3 b;
        b.m.write8(P1 + FACING, facing);
        b.s.stand_in(SET_VEL_X, [](services::ServiceContext& g) {
            uint32_t v = g.d(0);
            if (g.m.read8(g.a(4) + 88) & 0x80) v = 0u - v;
            g.write32(g.a(4) + 52, v);
        });
        b.s.stand_in(GRAVITY_STEP, [](services::ServiceContext& g) {
            const uint32_t v = g.m.read32(g.a(4) + 68);
            g.write32(g.a(4) + 68, v - g.m.read32(g.a(4) + 72));
            g.d(0) = 0x10000;
        });
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        b.m.write32(P1 + HANDLER, HIGH_SECOND);
        int stopped = 0, apex = 0;
        for (int pass = 1; pass <= 20 && !apex; ++pass) {
            ASSERT_TRUE(b.m.call(b.m.read32(P1 + HANDLER)));
            if (!stopped && b.m.read32(P1 + HANDLER) != HIGH_BRAKING) stopped = pass;
            if (b.m.read32(P1 + HANDLER) == HIGH_FALL) apex = pass;
        }
        EXPECT_EQ(stopped, facing ? 17 : 15);
        EXPECT_EQ(apex, 18);
    }
}

// The rising jump's apex on pass 16 counting the take-off pass, 6.0 down to 0 in steps of 0.375.
TEST(Block3RisingAndHighLeaps, RisingJumpPassCount) {
    Block3 b;
    b.s.stand_in(GRAVITY_STEP, [](services::ServiceContext& g) {
        const uint32_t v = g.m.read32(g.a(4) + 68);
        g.write32(g.a(4) + 68, v - g.m.read32(g.a(4) + 72));
        g.d(0) = 0x10000;
    });
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    b.m.write32(P1 + HANDLER, RISING_OPENING);
    int apex = 0;
    for (int pass = 1; pass <= 20 && !apex; ++pass) {
        ASSERT_TRUE(b.m.call(b.m.read32(P1 + HANDLER)));
        if (b.m.read32(P1 + HANDLER) == RISING_FALL) apex = pass;
    }
    EXPECT_EQ(apex, 16);
}

TEST(Block3RisingAndHighLeaps, StrayEntries) {
    Block3 l;  // $048F08: ORs into the flags and the byte at A0 + 68, then the last clear
    l.m.a(0) = 0x102000;
    l.m.write8(0x102000 + 68, 0x10);
    l.set_motion(0x11111111);
    ASSERT_TRUE(l.m.call(0x048F08));
    EXPECT_EQ(l.m.read8(0x102000 + 68), 0xBC);
    EXPECT_EQ(l.m.read32(P1 + GRAVITY), 0u);
    EXPECT_EQ(l.m.read32(P1 + VSPEED), 0x11111111u);
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0xBD}));
    EXPECT_EQ(l.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));

    // $049108 reads as a branch into fighter block 5, whose words there read as an OR of $EC
    // into -(A0), an OR of $7F into D6 and the action call without the bit-6 set.
    for (int verified = 0; verified < 2; ++verified) {
        Block3 b;
        b.m.write8(P1 + OBJECT_FLAGS, 0x00);
        b.m.a(0) = 0x102001;
        b.m.write8(0x102000, 0x01);
        b.m.d(6) = 0x00000100;
        b.m.a(7) = 0x10F000;
        if (verified) {
            expect_verified_block(b.m, 0x049108);
            continue;
        }
        b.m.run_block(0x049108);
        EXPECT_EQ(b.m.pc(), SET_OBJECT_ACTION);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x04BD24u);
        EXPECT_EQ(b.m.a(0), 0x102000u);
        EXPECT_EQ(b.m.read8(0x102000), 0xED);
        EXPECT_EQ(b.m.d(6), 0x0000017Fu);
        EXPECT_EQ(ccr() & 0x0F, 0x00);
        EXPECT_EQ(b.m.read8(P1 + OBJECT_FLAGS), 0x00);
    }
}

}  // namespace
