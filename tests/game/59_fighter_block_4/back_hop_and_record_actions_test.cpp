// The record actions ($04ADC4, $04ADCE) and the back hop ($04ADE0, second entry $04AE08).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_4_fixture.h"

namespace {

using namespace block4;

// Each state of the hop picks its successor by writing an address into HANDLER: the start installs
// FIRST, then RISING, FALLING and LANDED follow, and LANDED ends the move. The tests enter a state
// directly, so each one has to preset the flags, speeds and gravity result that state branches on.
constexpr uint32_t HOP_START = 0x04ADE0, HOP_SECOND = 0x04AE08, FIRST = 0x04AE36, RISING = 0x04AE9A,
                   FALLING = 0x04AEDE, LANDED = 0x04AF48;

TEST(Block4BackHop, RecordActionsHandTheirRecordToTheLibrary) {
    for (uint32_t entry : {0x04ADC4u, 0x04ADCEu}) {
        Block4 b;
        ASSERT_TRUE(b.pass(entry));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{START_FROM_RECORD}));
        // Both entries make the same call and differ only in A0. The two records are four bytes
        // apart and end where HOP_START begins.
        EXPECT_EQ(b.s.calls_to(START_FROM_RECORD).at(0).a(0), entry == 0x04ADC4 ? 0x04ADD8u : 0x04ADDCu);
    }
}

TEST(Block4BackHop, StartClearsFiveMotionLongsAndSetsTheAttack) {
    Block4 b;
    b.set_motion(0x11111111);
    b.m.write8(P1 + ATTACK_EXTRA, 0);
    ASSERT_TRUE(b.pass(HOP_START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_ACTION_FLAGS, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    for (uint32_t f : {52u, 56u, 60u, 68u, 72u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
    for (uint32_t f : {76u, 80u, 216u, 220u, 40u}) EXPECT_EQ(b.m.read32(P1 + f), 0x11111111u) << f;
    // The long at +202 also covers MOVE_FLAGS at +205, so this pins that byte to 0 as well as the
    // leading byte to 1.
    EXPECT_EQ(b.m.read32(P1 + ATTACK_FLAGS), 0x01000000u);
    EXPECT_TRUE(b.new_hit_code(0x33));
    EXPECT_EQ(b.m.read8(P1 + ATTACK_EXTRA), 3);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC6}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A23}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), FIRST);

    // The second entry keeps the attack flags and the hit code.
    Block4 s;
    // Neither value matches what the full start stores ($01000000 and $33), so a store made after
    // the second entry would show.
    s.m.write32(P1 + ATTACK_FLAGS, 0x12345678);
    s.m.write8(P1 + HIT_CODE, 0x44);
    ASSERT_TRUE(s.pass(HOP_SECOND));
    EXPECT_EQ(s.m.read32(P1 + ATTACK_FLAGS), 0x12345678u);
    EXPECT_EQ(s.m.read8(P1 + HIT_CODE), 0x44);
    EXPECT_EQ(s.m.read8(P1 + 168), 0);
    EXPECT_EQ(s.m.read8(P1 + 169), 0);
    EXPECT_EQ(s.m.read8(P1 + ATTACK_EXTRA), 3);
}

TEST(Block4BackHop, HopRisesToItsApexAndLandsOnlyOnANegativeStep) {
    // The end of $C6: the hop, and in the same pass the first rising step.
    Block4 h;
    h.m.write8(P1 + ANIM_FLAGS, 0x80);
    // The preset bit 6 must survive: $40 becomes $42, so the state sets bit 1 and does not
    // overwrite the byte.
    h.m.write8(P1 + CONTROL, 0x40);
    h.steps_vspeed = true;
    // The speed has to stay above 0 here, because the rising step of this same pass would
    // otherwise take the apex and leave FALLING in HANDLER.
    h.vspeed_after = 0x00030000;
    ASSERT_TRUE(h.pass(FIRST));
    EXPECT_EQ(h.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER,
                                                   HIT_LIST}));
    EXPECT_EQ(h.m.read32(P1 + GRAVITY), 0x00006800u);
    EXPECT_EQ(h.s.calls_to(SET_VEL_X).at(0).d(0), 0xFFFC0000u);
    EXPECT_EQ(h.actions(), (std::vector<uint16_t>{0x1A}));
    EXPECT_EQ(h.m.read32(P1 + ATTACK_BITS), 0x00200000u);
    EXPECT_EQ(h.m.read8(P1 + CONTROL), 0x42);
    EXPECT_EQ(h.m.read32(P1 + HANDLER), RISING);
    EXPECT_EQ(h.s.calls_to(SET_VEL_X).at(0).d(0), 0xFFFC0000u);

    // From the vertical-speed store on: the gravity kept.
    Block4 v;
    v.m.write32(P1 + GRAVITY, 0x00001234);
    v.m.a(4) = P1;
    v.m.run_block(0x04AE62);
    EXPECT_EQ(v.m.read32(P1 + GRAVITY), 0x00001234u);
    EXPECT_EQ(v.m.read32(P1 + VSPEED), 0x00041000u);

    // Rising: the apex on a vertical speed of 0 or less after the step (not on D0).
    struct Rise {
        int32_t vspeed;
        bool apex;
    };
    // The last row guards the operand size: $7FFFFFFF is positive as a long, but its low word
    // $FFFF would look negative and give a false apex.
    for (const Rise& r : {Rise{1, false}, Rise{0, true}, Rise{-1, true}, Rise{0x7FFFFFFF, false}}) {
        SCOPED_TRACE(r.vspeed);
        Block4 b;
        b.steps_vspeed = true;
        b.vspeed_after = r.vspeed;
        b.gravity_result = r.apex ? 0x10000 : -1;  // D0 says the reverse
        b.m.write8(P1 + CONTROL, 0x00);
        ASSERT_TRUE(b.pass(RISING));
        if (r.apex) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x1B}));
            EXPECT_EQ(b.m.read8(P1 + CONTROL), 0x02);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), FALLING);
            // At the apex the pass runs on into the falling state, which makes its own gravity
            // step. The positive result set above keeps that step from landing, so HANDLER stays
            // at FALLING.
            EXPECT_EQ(b.s.count(GRAVITY_STEP), 2);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), RISING);
        }
    }

    // Falling: 0 stays in the air, a negative value lands.
    for (int32_t result : {0, 1, -1}) {
        SCOPED_TRACE(result);
        Block4 f;
        // Unlike rising, falling does branch on the result of the gravity step.
        f.gravity_result = result;
        f.set_motion(0x11111111);
        ASSERT_TRUE(f.pass(FALLING));
        if (result >= 0) {
            EXPECT_EQ(f.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        } else {
            EXPECT_EQ(f.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION,
                                                           UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_TRUE(f.motion_cleared());
            EXPECT_EQ(f.actions(), (std::vector<uint16_t>{9}));
            EXPECT_EQ(f.m.read32(P1 + HANDLER), LANDED);
        }
    }
    Block4 e;
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.pass(LANDED));
    // Once the animation has ended, END_MOVE is the whole pass: the usual UPDATE_FIGHTER and
    // HIT_LIST tail must not run after it.
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{END_MOVE}));
}

TEST(Block4BackHop, ClosingMarkEntry) {
    Block4 b;
    // $04AE52 lies inside the first state, between its entry and the vertical-speed store at
    // $04AE62, so this enters a state midway.
    ASSERT_TRUE(b.m.call(0x04AE52));
    EXPECT_TRUE(b.closed());
}

}  // namespace
