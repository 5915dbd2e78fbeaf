// The leap with the hover: the start and its second way in, the wind-up, the rise, the hover with
// its two kinds of effect task and its sounds, the descent and the landing, and the entries
// inside the hover's instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "57_fighter_block_2/block_2_fixture.h"

namespace {

using namespace block2;

constexpr uint32_t START = 0x04EBEE, WIND_UP = 0x04EC24, RISE = 0x04EC7A, HOVER_FIRST = 0x04ECE6,
                   HOVER = 0x04ECFE, HOVER_TAIL = 0x04ED0C, DESCENT = 0x04ED9A;
constexpr uint32_t HOVER_EFFECT = 0x03FD02, HOVER_BURST = 0x03FC1E;
// Byte offsets from the fighter's base. EFFECT_COUNT is reloaded with 3 when it drops below zero,
// BURST_STEP with 4 when it reaches zero, so either task comes at every fourth tail. BURST_STEP
// moves only while BURSTS is above zero.
constexpr uint32_t EFFECT_COUNT = 174, BURST_STEP = 182, BURSTS = 186;

struct Leap : Block2 {
    Leap() { m.a(4) = P1; }
};

TEST(Block6Leap, TheStartSetsTheAttackAndWaitsForTheWindUp) {
    Leap l;
    l.m.write8(P1 + HIT_CODE, 0x11);
    ASSERT_TRUE(l.pass(START));
    EXPECT_EQ(l.attack_values(), (std::vector<uint32_t>{0x00200000}));
    EXPECT_TRUE(l.new_hit_code(0x46));
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00D5}));
    EXPECT_EQ(l.m.read32(P1 + HANDLER), WIND_UP);
    EXPECT_EQ(l.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_TRUE(l.closed());
}

// Entering past the calls must leave the seeded hit code 0x11 alone, while bytes 168 and 169 and
// the action are still set.
TEST(Block6Leap, TheSecondWayInSkipsTheCallsAndTheHitCode) {
    Leap l;
    l.m.write8(P1 + HIT_CODE, 0x11);
    ASSERT_TRUE(l.pass(0x04EC0A));
    EXPECT_EQ(l.m.read8(P1 + HIT_CODE), 0x11);
    EXPECT_EQ(l.m.read8(P1 + 169), 0x77);
    EXPECT_EQ(l.m.read8(P1 + 168), 0);
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00D5}));
}

// Bit 7 of ANIM_FLAGS ends the wind-up. SET_VEL_X gets the same positive 0x00020000 for both
// facings, so the caller does not apply the direction itself.
TEST(Block6Leap, TheTakeOffRunsTheFirstRiseStep) {
    for (uint8_t facing : {0x00, 0x80}) {
        Leap l;
        l.m.write8(P1 + ANIM_FLAGS, 0x80);
        l.m.write8(P1 + FACING, facing);
        ASSERT_TRUE(l.pass(WIND_UP));
        EXPECT_EQ(l.m.read32(P1 + GRAVITY), 0x00004800u);
        EXPECT_EQ(l.m.read32(P1 + VSPEED), 0x0002D000u);
        EXPECT_EQ(l.d0_at(SET_VEL_X), 0x00020000u);
        EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00B2}));
        EXPECT_EQ(l.m.read32(P1 + HANDLER), RISE);
        EXPECT_EQ(l.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER,
                                                       HIT_LIST}));
    }
}

// A vertical speed of zero already counts as the top, as does -1. The hover's first step follows
// at once: the count of 36 reads 35, EFFECT_COUNT has run out and been reloaded with 3, and
// BURST_STEP has gone from 4 to 3. GRAVITY_STEP ran once, for the rise alone.
TEST(Block6Leap, TheTopOfTheRiseStartsTheHoverInTheSameFrame) {
    for (int32_t vspeed : {0, -1}) {
        Leap l;
        l.m.write32(P1 + VSPEED, static_cast<uint32_t>(vspeed));
        l.m.write32(P1 + VEL_HEIGHT, 0x11111111);
        l.m.write8(P1 + EFFECT_COUNT, 0x33);
        ASSERT_TRUE(l.pass(RISE));
        EXPECT_EQ(l.sounds(), (std::vector<uint16_t>{0x1A3B, 0x1CBC}));
        EXPECT_EQ(l.m.read32(P1 + VEL_HEIGHT), 0u);
        EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00B3}));
        EXPECT_EQ(l.m.read16(P1 + COUNT), 35);  // the first hover step already ran
        EXPECT_EQ(l.m.read8(P1 + EFFECT_COUNT), 3);
        EXPECT_EQ(l.task_handlers(), (std::vector<uint32_t>{HOVER_EFFECT}));
        EXPECT_EQ(l.m.read8(P1 + BURST_STEP), 3);
        EXPECT_EQ(l.m.read8(P1 + BURSTS), 2);
        EXPECT_EQ(l.m.read32(P1 + HANDLER), HOVER_FIRST);
        EXPECT_EQ(l.s.count(GRAVITY_STEP), 1);
    }
}

// Bit 5 plays the sound and moves the handler on to HOVER, which lies past the test, so later
// passes do not ask again. The count still falls in this pass.
TEST(Block6Leap, TheHoverSoundOnBitFiveDropsTheTest) {
    Leap l;
    l.m.write8(P1 + ANIM_FLAGS, 0x20);
    l.m.write16(P1 + COUNT, 36);
    l.m.write8(P1 + EFFECT_COUNT, 2);
    ASSERT_TRUE(l.pass(HOVER_FIRST));
    EXPECT_EQ(l.sounds(), (std::vector<uint16_t>{0x153B}));
    EXPECT_EQ(l.m.read32(P1 + HANDLER), HOVER);
    EXPECT_EQ(l.m.read16(P1 + COUNT), 35);
}

// The two counters run out differently. EFFECT_COUNT creates its task when 0 becomes 0xFF, but
// 0x80 becomes 0x7F and creates none. BURST_STEP fires at zero or below, signed: 0x81 becomes 0x80
// and fires. Firing first lowers BURSTS: 2 becomes 1 and creates a task, while 1 becomes 0,
// creates none and leaves the step at 0. With BURSTS at 0 or 0x80 the step is not touched.
TEST(Block6Leap, TheHoverTailCountsItsEffectTasks) {
    struct Case {
        uint8_t effects, step, bursts;
        std::vector<uint32_t> tasks;
        uint8_t effects_after, step_after, bursts_after;
    } cases[] = {
        {0, 4, 2, {HOVER_EFFECT}, 3, 3, 2},
        {1, 4, 2, {}, 0, 3, 2},
        {2, 1, 2, {HOVER_BURST}, 1, 4, 1},
        {2, 1, 1, {}, 1, 0, 0},
        {2, 3, 0, {}, 1, 3, 0},
        {2, 3, 0x80, {}, 1, 3, 0x80},
        {0x80, 0x81, 2, {HOVER_BURST}, 0x7F, 4, 1},
    };
    for (const Case& c : cases) {
        Leap l;
        // A count of 20 keeps the hover from ending, so the tail is reached.
        l.m.write16(P1 + COUNT, 20);
        l.m.write8(P1 + EFFECT_COUNT, c.effects);
        l.m.write8(P1 + BURST_STEP, c.step);
        l.m.write8(P1 + BURSTS, c.bursts);
        ASSERT_TRUE(l.pass(HOVER));
        EXPECT_EQ(l.task_handlers(), c.tasks) << int(c.effects) << " " << int(c.step) << " " << int(c.bursts);
        EXPECT_EQ(l.m.read8(P1 + EFFECT_COUNT), c.effects_after);
        EXPECT_EQ(l.m.read8(P1 + BURST_STEP), c.step_after);
        EXPECT_EQ(l.m.read8(P1 + BURSTS), c.bursts_after);
        EXPECT_TRUE(l.tasks_owned_by_fighter());
        EXPECT_TRUE(l.closed());
        EXPECT_EQ(l.s.count(GRAVITY_STEP), 0);
    }
}

TEST(Block6Leap, TheHoverTailsEndCheckReadsTheFightersByte175) {
    for (uint8_t check : {0x00, 0x01}) {
        Leap l;
        l.m.write16(P1 + COUNT, 20);
        l.m.write8(P1 + CLOSING_CHECK, check);
        l.m.write8(P1 + EFFECT_COUNT, 2);
        ASSERT_TRUE(l.pass(HOVER));
        EXPECT_EQ(l.closed(), check == 0);
        EXPECT_EQ(l.m.read8(P1 + EFFECT_COUNT), 1);  // the tail goes on either way
    }
}

// The creation reports failure with D7 = -1. Both tasks are due in this pass, and both counters
// are reloaded all the same, so a lost effect is not tried again on the next frame.
TEST(Block6Leap, TheCountersAreResetWhenNoTaskWasFree) {
    Leap l;
    l.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0xFFFFFFFF; });
    l.m.write16(P1 + COUNT, 20);
    l.m.write8(P1 + EFFECT_COUNT, 0);
    l.m.write8(P1 + BURST_STEP, 1);
    l.m.write8(P1 + BURSTS, 2);
    ASSERT_TRUE(l.pass(HOVER));
    EXPECT_EQ(l.m.read8(P1 + EFFECT_COUNT), 3);
    EXPECT_EQ(l.m.read8(P1 + BURST_STEP), 4);
}

// The test is signed and follows the decrement: 2 leaves 1 and hovers on, while 1 leaves 0 and
// ends. The vertical speed is cleared before the descent's first gravity step, which runs in the
// same pass. The list holds no CREATE_TASK, so the ending pass skips the effect tail.
TEST(Block6Leap, TheHoverEndsWhenItsCountReachesZero) {
    for (uint16_t count : {1, 0, 0x8000, 2}) {
        Leap l;
        l.m.write16(P1 + COUNT, count);
        l.m.write32(P1 + VSPEED, 0x11111111);
        ASSERT_TRUE(l.pass(HOVER));
        bool ends = count != 2;  // $8000 - 1 overflows, and BLE takes it as below zero
        EXPECT_EQ(l.m.read32(P1 + HANDLER), ends ? DESCENT : HOVER) << count;
        if (!ends) continue;
        EXPECT_EQ(l.sounds(), (std::vector<uint16_t>{0x153B}));
        EXPECT_EQ(l.m.read32(P1 + VSPEED), 0u);
        EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00B4}));
        EXPECT_EQ(l.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                       UPDATE_FIGHTER, HIT_LIST}));
    }
}

// GRAVITY_STEP's D0 decides the landing, and zero counts as landed just as a negative value does.
// The landing pass goes to END_AFTER_ANIMATION and does not reach UPDATE_FIGHTER or HIT_LIST from
// here.
TEST(Block6Leap, TheLandingEndsTheMove) {
    for (int32_t d0 : {0, -5}) {
        Leap l;
        l.gravity_result = d0;
        l.set_motion(0x11111111);
        ASSERT_TRUE(l.pass(DESCENT));
        EXPECT_TRUE(l.motion_cleared());
        EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00B5}));
        EXPECT_EQ(l.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    }
}

// A4 starts one long above the seeded word because the entry lowers it by 4 before writing. The
// seeded bit 0x100 survives in the result.
TEST(Block6Leap, EntriesInsideTheHoverInstructions) {
    Leap l;
    l.m.write32(0x100A00, 0x00000100);
    l.m.a(4) = 0x100A04;
    l.m.run_block(0x04ED00);
    EXPECT_EQ(l.m.a(4), 0x100A00u);
    EXPECT_EQ(l.m.read32(0x100A00), 0x6F000172u);
    EXPECT_EQ(l.m.pc(), UPDATE_FIGHTER);

    Leap o;
    o.m.d(0) = 0x12345601;
    o.m.run_block(0x04ED08);
    EXPECT_EQ(o.m.d(0), 0x12345615u);
    EXPECT_EQ(o.m.pc(), HIT_LIST);

    // X takes part as a ninth bit: 1 00100001 becomes 0 00011001, which gives 0x19 and a clear X.
    Leap r;
    r.m.d(4) = 0x00000021;
    r.m.flag(FLAG_X) = 1;
    r.m.run_block(0x04ED0A);
    EXPECT_EQ(r.m.d(4) & 0xFF, 0x19u);  // X:00100001 rotated right by 5
    EXPECT_EQ(r.m.flag(FLAG_X), 0);
    EXPECT_EQ(r.m.pc(), HIT_LIST);

    // A6 is chosen so that adding 0x4DF9 lands on 0x100A00. The same A6 value then turns up as the
    // created task's handler.
    Leap t;
    t.m.a(6) = 0x100A00 - 0x4DF9;
    t.m.write32(0x100A00, 0x00000100);
    t.m.d(3) = 0x00000010;
    ASSERT_TRUE(t.m.call(0x04ED20));
    EXPECT_EQ(t.m.read32(0x100A00), 0x6A00011Au);
    EXPECT_EQ(t.m.d(3), 0x00000012u);
    EXPECT_EQ(t.task_handlers(), (std::vector<uint32_t>{0x100A00 - 0x4DF9}));
}

}  // namespace
