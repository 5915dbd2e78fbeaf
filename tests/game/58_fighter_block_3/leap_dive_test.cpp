// The leap-and-dive move ($0487C8): wind-up, take-off, the rise with its sound countdown, the
// dive on the cue of bit 5, the fall from the apex and the two landings, and its stray entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_3_fixture.h"

namespace {

using namespace block3;

constexpr uint32_t START = 0x0487C8, WIND_UP = 0x0487FE, RISE_COUNTING = 0x048892, RISE = 0x0488AE,
                   DIVE_COUNTING = 0x04892A, DIVE = 0x048948, FALL_AFTER_DIVE = 0x0489A2, FALL_FROM_APEX = 0x0489F4;

TEST(Block3LeapDive, StartAndWindUp) {
    Block3 b;
    ASSERT_TRUE(b.m.call(START));
    EXPECT_EQ(b.routines(), then_tail({RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION}));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00400000}));
    EXPECT_TRUE(b.new_hit_code(0x42));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xAE}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), WIND_UP);
    EXPECT_TRUE(b.closed());

    for (uint8_t cue : {0x00, 0x01, 0x81}) {  // a cue on the wind-up's last pass still sounds first
        SCOPED_TRACE(int(cue));
        Block3 w;
        w.m.write8(P1 + ACTION_FLAGS, cue);
        ASSERT_TRUE(w.pass(WIND_UP));
        EXPECT_EQ(w.routines(), then_tail(cue ? std::vector<uint32_t>{QUEUE_SOUND_COMMAND} : std::vector<uint32_t>{}));
        EXPECT_EQ(w.sounds(), cue ? std::vector<uint16_t>{0x1C68} : std::vector<uint16_t>{});
        EXPECT_EQ(w.m.read8(P1 + ACTION_FLAGS), cue & 0xFE);
        EXPECT_EQ(w.m.read32(P1 + HANDLER), WIND_UP);
    }
}

// The take-off falls into the counting rise: the timer goes from 10 to 9 and the rise's gravity
// step runs in the same pass.
TEST(Block3LeapDive, TakeOff) {
    Block3 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(WIND_UP));
    EXPECT_EQ(b.routines(), then_tail({QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, SET_VEL_X, CREATE_TASK, GRAVITY_STEP}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A11}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xAF}));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00004000u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x0003C000u);
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00080000u);
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03F5FE}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_EQ(b.m.read16(P1 + COUNT), 9);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), RISE_COUNTING);
    EXPECT_TRUE(b.closed());
}

// The countdown of the rise and of the dive: a signed test of the subtraction, the sound on a
// result of zero or less ($8000 - 1 overflows, so $8000 counts as run out).
TEST(Block3LeapDive, SoundCountdown) {
    struct Case {
        uint32_t state;
        uint16_t timer_before, timer_after;
        bool sound;
        uint32_t handler_after;
    };
    const Case cases[] = {
        {RISE_COUNTING, 2, 1, false, RISE_COUNTING},       {RISE_COUNTING, 1, 0xFFFF, true, RISE},
        {RISE_COUNTING, 0, 0xFFFF, true, RISE},            {RISE_COUNTING, 0x8000, 0xFFFF, true, RISE},
        {RISE_COUNTING, 0x8001, 0xFFFF, true, RISE},       {DIVE_COUNTING, 2, 1, false, DIVE_COUNTING},
        {DIVE_COUNTING, 1, 0, true, DIVE},                 {DIVE_COUNTING, 0x8000, 0x7FFF, true, DIVE},
        {DIVE_COUNTING, 0x8001, 0x8000, true, DIVE},       {DIVE_COUNTING, 0xFFFF, 0xFFFF, false, DIVE},
        {DIVE_COUNTING, 0xFFFE, 0xFFFD, true, DIVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << c.timer_before);
        Block3 b;
        b.m.write16(P1 + COUNT, c.timer_before);
        b.m.write32(P1 + VSPEED, 0x00010000);
        ASSERT_TRUE(b.pass(c.state));
        EXPECT_EQ(b.sounds(), c.sound ? std::vector<uint16_t>{0x1C69} : std::vector<uint16_t>{});
        EXPECT_EQ(b.m.read16(P1 + COUNT), c.timer_after);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.handler_after);
        // The rise goes on into its gravity step, the dive into its motion step.
        const uint32_t next = c.state == RISE_COUNTING ? GRAVITY_STEP : MOTION_STEP;
        EXPECT_EQ(b.routines(), then_tail(c.sound ? std::vector<uint32_t>{QUEUE_SOUND_COMMAND, next}
                                                  : std::vector<uint32_t>{next}));
        EXPECT_TRUE(b.closed());
    }
}

// The dive cue: the motion stops, the extra velocity and its decay start, and the dive's
// countdown runs in the same pass (the timer taken twice when the rise still counted).
TEST(Block3LeapDive, DiveCue) {
    for (uint32_t state : {RISE_COUNTING, RISE}) {
        SCOPED_TRACE(state);
        Block3 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x20);
        b.m.write16(P1 + COUNT, 5);
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(state));
        EXPECT_EQ(b.routines(), then_tail({SET_EXTRA_VEL, SET_EXTRA_ACCEL, SET_OBJECT_ACTION, MOTION_STEP}));
        for (uint32_t f : {GRAVITY, VSPEED, VEL_X, VEL_HEIGHT}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
        for (uint32_t f : {VEL_Y, HEIGHT, AUX_VEL_X, AUX_ACCEL_X}) EXPECT_EQ(b.m.read32(P1 + f), 0x11111111u) << f;
        EXPECT_TRUE(b.new_hit_code(0x43));
        EXPECT_EQ(b.d0_at(SET_EXTRA_VEL), 0x00060000u);
        EXPECT_EQ(b.d0_at(SET_EXTRA_ACCEL), 0x00003000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xB0}));
        EXPECT_EQ(b.m.read16(P1 + COUNT), state == RISE_COUNTING ? 3 : 4);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), DIVE_COUNTING);
        EXPECT_TRUE(b.closed());
    }
}

// The apex: the field vspeed after the step decides (signed), and the fall's gravity step runs
// in the same pass.
TEST(Block3LeapDive, Apex) {
    for (int32_t after : {1, 0x7FFFFFFF, 0, -1, INT32_MIN}) {
        SCOPED_TRACE(after);
        Block3 b;
        b.steps_vspeed = true;
        b.vspeed_after = after;
        b.gravity_result = -1;  // the step's D0 says nothing about the apex
        b.m.write32(P1 + GRAVITY, 0x00004000);
        ASSERT_TRUE(b.pass(RISE));
        if (after > 0) {
            EXPECT_EQ(b.routines(), then_tail({GRAVITY_STEP}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), RISE);
            continue;
        }
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ATTACK_POINTER, SET_VEL_X, SET_OBJECT_ACTION,
                                                       GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION,
                                                       END_AFTER_ANIMATION}));
        EXPECT_EQ(b.s.registers(SET_ATTACK_POINTER, REG_D0), (std::vector<uint32_t>{0x00400000, 0x80000000}));
        EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00038000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xAC, 0xB1}));
    }
    Block3 b;  // the apex with the fall still in the air: the gravity stays
    b.steps_vspeed = true;
    b.vspeed_after = 0;
    b.m.write32(P1 + GRAVITY, 0x00004000);
    ASSERT_TRUE(b.pass(RISE));
    EXPECT_EQ(b.routines(), then_tail({GRAVITY_STEP, SET_ATTACK_POINTER, SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP}));
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00004000u);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), FALL_FROM_APEX);
}

// Without a dive cue, counting the take-off pass as the first pass of the rise: the second sound
// on pass 10 and the apex on pass 15, when vspeed has gone from 3.75 to exactly 0.
TEST(Block3LeapDive, RisePassCounts) {
    Block3 b;
    b.s.stand_in(GRAVITY_STEP, [](services::ServiceContext& g) {
        const uint32_t v = g.m.read32(g.a(4) + 68);
        g.write32(g.a(4) + 68, v - g.m.read32(g.a(4) + 72));
        g.d(0) = 0x10000;
    });
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    b.m.write32(P1 + HANDLER, WIND_UP);
    int sound = 0, apex = 0;
    for (int pass = 1; pass <= 20 && !apex; ++pass) {
        ASSERT_TRUE(b.m.call(b.m.read32(P1 + HANDLER)));
        if (!sound && b.sounds().size() == 2) sound = pass;
        if (b.m.read32(P1 + HANDLER) == FALL_FROM_APEX) apex = pass;
    }
    EXPECT_EQ(sound, 10);
    EXPECT_EQ(apex, 15);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A11, 0x1C69}));
}

TEST(Block3LeapDive, DiveEnds) {
    Block3 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    b.set_motion(0x11111111);
    ASSERT_TRUE(b.pass(DIVE));
    EXPECT_EQ(b.routines(), then_tail({SET_ATTACK_POINTER, SET_VEL_X, GRAVITY_STEP}));
    EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x00400000u);
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00038000u);
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00007C00u);
    for (uint32_t f : {VSPEED, EXTRA_VEL_X, EXTRA_ACCEL_X}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
    for (uint32_t f : {VEL_Y, VEL_HEIGHT, HEIGHT, AUX_VEL_X}) EXPECT_EQ(b.m.read32(P1 + f), 0x11111111u) << f;
    EXPECT_EQ(b.m.read32(P1 + HANDLER), FALL_AFTER_DIVE);
}

// After the dive a zero step lands, after the apex only a negative one.
TEST(Block3LeapDive, Landings) {
    struct Case {
        uint32_t state;
        int32_t result;
        bool lands;
    };
    for (const Case& c : {Case{FALL_AFTER_DIVE, 1, false}, Case{FALL_AFTER_DIVE, 0, true},
                          Case{FALL_AFTER_DIVE, -1, true}, Case{FALL_AFTER_DIVE, INT32_MIN, true},
                          Case{FALL_FROM_APEX, 1, false}, Case{FALL_FROM_APEX, 0, false},
                          Case{FALL_FROM_APEX, -1, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << c.result);
        Block3 b;
        b.gravity_result = c.result;
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(c.state));
        if (!c.lands) {
            EXPECT_EQ(b.routines(), then_tail({GRAVITY_STEP}));
            EXPECT_TRUE(b.closed());
            EXPECT_EQ(b.m.read32(P1 + HANDLER), c.state);
            continue;
        }
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION,
                                                       END_AFTER_ANIMATION}));
        EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u);
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xB1}));
    }
}

// $048800 sounds $1C68 without testing or clearing the cue; $048824 copies a byte down through
// A0 before the mark step; $048A44 ORs $AC into the byte at A0 + 68 and lands from the last clear.
TEST(Block3LeapDive, StrayEntries) {
    Block3 a;
    a.m.write8(P1 + ACTION_FLAGS, 0x01);
    a.m.d(0) = 0x12345600;
    ASSERT_TRUE(a.m.call(0x048800));
    EXPECT_EQ(a.routines(), then_tail({QUEUE_SOUND_COMMAND}));
    EXPECT_EQ(a.sounds(), (std::vector<uint16_t>{0x1C68}));
    EXPECT_EQ(a.m.read8(P1 + ACTION_FLAGS), 0x01);

    Block3 c;
    c.m.a(0) = 0x102002;
    c.m.write16(0x102000, 0x0042);
    ASSERT_TRUE(c.m.call(0x048824));
    EXPECT_EQ(c.m.a(0), 0x102000u);
    EXPECT_EQ(c.m.read16(0x102000), 0x4242);
    EXPECT_TRUE(c.closed());
    EXPECT_TRUE(c.routines().empty());

    Block3 l;
    l.m.a(0) = 0x102000;
    l.m.write8(0x102000 + 68, 0x01);
    l.set_motion(0x11111111);
    ASSERT_TRUE(l.m.call(0x048A44));
    EXPECT_EQ(l.m.read8(0x102000 + 68), 0xAD);
    EXPECT_EQ(l.m.read32(P1 + GRAVITY), 0u);
    for (uint32_t f : {AUX_VEL_X, VEL_X, VEL_HEIGHT, HEIGHT, VSPEED}) EXPECT_EQ(l.m.read32(P1 + f), 0x11111111u) << f;
    EXPECT_EQ(l.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0xB1}));
}

}  // namespace
