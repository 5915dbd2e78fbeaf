// Leaping attacks 1 and 2: the take-off by type, the horizontal speed that follows the vertical
// speed, the frame events that sound in the rise handlers, the top of the leap and the landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "67_fighter_block_13/block13_fixture.h"

namespace {

using namespace block13;

// One row per attack. The six addresses are handlers in the order a leap passes through them: a
// test runs one for a frame with turn, then compares the handler left installed with the next
// field. The shift is how far the vertical speed is shifted right to give the horizontal speed.
// The tests loop over both rows, so a change to one attack's handlers that the other does not
// share shows up as a difference between rows.
struct Leap {
    uint32_t start, windup, rise_a, rise_b, rise_c, fall;
    uint32_t attack_data;
    uint8_t windup_hit, takeoff_hit;
    uint16_t windup_action, leap_action, fall_action, landing_action;
    int shift;
};
// A shift of 2 makes the horizontal speed a quarter of the vertical speed, and the 1 in the second
// row makes it a half: $7E000 gives $1F800, $9C000 gives $4E000.
constexpr Leap LEAP_1{0x056B0E, 0x056B44, 0x056BD2, 0x056BF8, 0x056C1A, 0x056C6C, 0x80000, 0x4E, 0x4F, 0xBA, 0xBB, 0xBC, 0xBD, 2};
constexpr Leap LEAP_2{0x056CDC, 0x056D12, 0x056DA0, 0x056DC6, 0x056DE8, 0x056E58, 0x40000, 0x52, 0x53, 0xBE, 0xBF, 0xC0, 0xC1, 1};

TEST(B13LeapingAttacks, TheWindUpStartsTheAttack) {
    for (const Leap& l : {LEAP_1, LEAP_2}) {
        Block13 b;
        // Stage and substage start non-zero so that the zeros expected below prove a write by the
        // handler and not just fresh memory.
        b.m.write8(FIGHTER + MOVE_STAGE, 2);
        b.m.write8(FIGHTER + MOVE_SUBSTAGE, 3);
        b.m.write8(FIGHTER + INTERVAL_TIMER, 4);  // the byte before them stays
        ASSERT_TRUE(b.turn(l.start));
        // This reads D7 at the moment of each call. Comparing with a one-element list also proves
        // that the call is made exactly once.
        EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{l.attack_data}));
        EXPECT_EQ(b.m.read8(FIGHTER + HIT_CODE), l.windup_hit);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 0);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_SUBSTAGE), 0);
        EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 4);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{l.windup_action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.handler(), l.windup);
        // The short frame tail: no step mark.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_ACTION, UPDATE, HIT_LIST}));
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 0);
    }
}

// Both entries lie past the reset and past the load of the action number, so the action played is
// whatever D0 brings in. $0777 is in neither attack's row, so it can have come only from D0.
TEST(B13LeapingAttacks, TheSecondAttackCanBeEnteredAtItsActionStart) {
    for (uint32_t entry : {0x056D00u, 0x056D06u}) {
        Block13 b;
        b.m.d(0) = 0x0777;
        ASSERT_TRUE(b.turn(entry));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0777}));
        EXPECT_EQ(services::every_action_flagged(b.s), entry == 0x056D00u);  // $056D06 is the call itself
        EXPECT_EQ(b.handler(), 0x056D12u);
        EXPECT_EQ(b.s.count(RESET_FIGHTER_ACTION), 0);
    }
}

// The expected gravity and starting vertical speed for one attack and one fighter type. The
// horizontal speed has no field because it is worked out from vspeed and the attack's shift.
struct TakeOff {
    const Leap* leap;
    uint16_t type;
    uint32_t gravity, vspeed;
};

TEST(B13LeapingAttacks, TakeOffByType) {
    for (const TakeOff& c : {TakeOff{&LEAP_1, 12, 0x6000, 0x7E000}, TakeOff{&LEAP_1, 4, 0x8000, 0x90000},
                             TakeOff{&LEAP_2, 12, 0x6800, 0x9C000}, TakeOff{&LEAP_2, 4, 0x9000, 0xC6000}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.leap->start << " type " << c.type);
        const Leap& l = *c.leap;
        Block13 b;
        b.m.write16(FIGHTER + TYPE, c.type);
        b.m.write8(FIGHTER + MOVE_STAGE, 3);
        b.m.write8(FIGHTER + MOVE_SUBSTAGE, 3);
        // The wind-up handler takes off when its animation has ended, so the end has to be set
        // before the turn.
        b.end_animation();
        ASSERT_TRUE(b.turn(l.windup));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A59}));
        EXPECT_EQ(b.m.read32(FIGHTER + ATTACK_BITS), 0x400000u);
        EXPECT_EQ(b.m.read8(FIGHTER + HIT_CODE), l.takeoff_hit);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 0);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_SUBSTAGE), 0);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{l.leap_action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.m.read32(FIGHTER + GRAVITY), c.gravity);
        // The first rising step runs in the take-off frame.
        EXPECT_EQ(b.m.read32(FIGHTER + VEL_X), c.vspeed >> l.shift);
        // The horizontal speed comes from the speed before gravity is taken off, the stored
        // vertical speed from after it. For attack 1 with type 12, VEL_X is $7E000 >> 2 = $1F800
        // while VSPEED is already $7E000 - $6000 = $78000. Swapping the two steps would change
        // VEL_X.
        EXPECT_EQ(b.m.read32(FIGHTER + VSPEED), c.vspeed - c.gravity);
        EXPECT_EQ(b.handler(), l.rise_a);
        EXPECT_EQ(b.routines().back(), HIT_LIST);
    }
}

// The order matters when the shift drops set bits, because an arithmetic shift rounds towards
// minus infinity. -$7E001 is $FFF81FFF, and shifted right by 2 it is $FFFE07FF; shifting first and
// negating afterwards would give $FFFE0800.
TEST(B13LeapingAttacks, TheHorizontalSpeedIsNegatedBeforeTheShift) {
    struct Case {
        const Leap* leap;
        uint8_t facing;
        uint32_t vspeed, vel_x;
    };
    // The speeds ending in 1 are the ones that tell the two orders apart. Facing $01 and $80 both
    // negate, so the test is for a non-zero byte and not for the top bit alone.
    for (const Case& c : {Case{&LEAP_1, 0x00, 0x7E001, 0x1F800}, Case{&LEAP_1, 0x80, 0x7E001, 0xFFFE07FF},
                          Case{&LEAP_1, 0x01, 0x40000, 0xFFFF0000}, Case{&LEAP_2, 0x00, 0x9C001, 0x4E000},
                          Case{&LEAP_2, 0x80, 0x9C001, 0xFFFB1FFF}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vspeed << " facing " << int(c.facing));
        Block13 b;
        b.m.write8(FIGHTER + FACING, c.facing);
        b.m.write32(FIGHTER + VSPEED, c.vspeed);
        // Gravity is tiny against the speed, so the fighter is still rising after the step and the
        // handler ends in its plain frame tail, not at the top of the leap.
        b.m.write32(FIGHTER + GRAVITY, 0x100);
        ASSERT_TRUE(b.turn(c.leap->rise_c));
        EXPECT_EQ(b.m.read32(FIGHTER + VEL_X), c.vel_x);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
    }
}

TEST(B13LeapingAttacks, FrameEventsSoundInTheRiseHandlers) {
    for (const Leap* l : {&LEAP_1, &LEAP_2}) {
        for (uint16_t type : {12, 2}) {
            Block13 b;
            b.m.write16(FIGHTER + TYPE, type);
            b.m.write32(FIGHTER + VSPEED, 0x40000);
            b.m.write32(FIGHTER + GRAVITY, 0x100);
            // Bit 1 is the event and bit 0 is a bystander: $03 must become $01, so the handler
            // clears its own bit and leaves the other.
            b.m.write8(FIGHTER + ACTION_FLAGS, 0x03);
            ASSERT_TRUE(b.turn(l->rise_a));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{static_cast<uint16_t>(type == 12 ? 0x1EB6 : 0x1ECF)}));
            EXPECT_EQ(b.m.read8(FIGHTER + ACTION_FLAGS), 0x01);
            EXPECT_EQ(b.handler(), l->rise_b);  // rise b ran at once and found the bit clear
            EXPECT_EQ(b.s.count(GRAVITY_STEP), 1);

            // The flags still hold $01 from the turn before, so rise b has no event to act on. The
            // sound list starts afresh with each turn, which is why it can be empty here.
            ASSERT_TRUE(b.turn(l->rise_b));
            EXPECT_TRUE(b.sounds().empty());
            b.m.write8(FIGHTER + ACTION_FLAGS, 0x02);
            ASSERT_TRUE(b.turn(l->rise_b));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1559, 0x1A38}));
            EXPECT_EQ(b.m.read8(FIGHTER + ACTION_FLAGS), 0);
            EXPECT_EQ(b.handler(), l->rise_c);

            b.m.write8(FIGHTER + ACTION_FLAGS, 0x02);  // rise c no longer looks at the bit
            ASSERT_TRUE(b.turn(l->rise_c));
            EXPECT_TRUE(b.sounds().empty());
            EXPECT_EQ(b.m.read8(FIGHTER + ACTION_FLAGS), 0x02);
        }
    }
    Block13 b;  // the return points of attack 1's second event
    b.m.write32(FIGHTER + VSPEED, 0x40000);
    b.m.write8(FIGHTER + ACTION_FLAGS, 0x02);
    ASSERT_TRUE(b.turn(LEAP_1.rise_b));
    // The two sounds are queued by separate calls, and the return address tells which call was
    // made first.
    EXPECT_EQ(b.recorded().at(0), (RecordedCall{QUEUE_SOUND, 0x056C0A}));
    EXPECT_EQ(b.recorded().at(1), (RecordedCall{QUEUE_SOUND, 0x056C14}));
}

TEST(B13LeapingAttacks, TheTopChangesTheAttackAndFallsInTheSameFrame) {
    struct Case {
        const Leap* leap;
        uint16_t type;
        uint32_t vel_x, gravity;
        uint8_t facing = 0;  // non-zero: the last rising speed is negative, its high word set
    };
    for (const Case& c : {Case{&LEAP_1, 12, 0x2000, 0x800}, Case{&LEAP_2, 12, 0, 0x4000}, Case{&LEAP_2, 5, 0, 0x6000},
                          Case{&LEAP_1, 12, 0, 0x800, 0x80}, Case{&LEAP_2, 12, 0, 0x4000, 0x80}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.leap->start << " type " << c.type);
        Block13 b;
        b.m.write16(FIGHTER + TYPE, c.type);
        b.m.write8(FIGHTER + FACING, c.facing);
        b.m.write32(FIGHTER + VSPEED, 0x800);  // the last rising step
        // Gravity equals the remaining speed, so the step brings it to exactly 0. That already
        // counts as the top, and the handler goes over to the fall.
        b.m.write32(FIGHTER + GRAVITY, 0x800);
        // The height is far above 0, so the first falling step cannot land the fighter in the same
        // frame.
        b.m.write32(FIGHTER + HEIGHT, 0x300000);
        b.m.write8(FIGHTER + HIT_CODE, 0x4F);
        ASSERT_TRUE(b.turn(c.leap->rise_a));
        EXPECT_EQ(b.s.registers(SET_ATTACK_POINTER, REG_D0), (std::vector<uint32_t>{0x800000}));
        EXPECT_EQ(b.m.read8(FIGHTER + HIT_CODE), 0);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.leap->fall_action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        // One gravity step is the last of the rise, the other the first of the fall.
        EXPECT_EQ(b.s.count(GRAVITY_STEP), 2);
        // Attack 1 keeps the speed of the last rising step, $800 >> 2 = $200 or its negative
        // $FFFFFE00 when facing is set. Attack 2 drops to 0 at the top.
        EXPECT_EQ(b.m.read32(FIGHTER + VEL_X), c.leap->shift == 2 ? (c.facing ? 0xFFFFFE00u : 0x200u) : 0u);
        EXPECT_EQ(b.m.read32(FIGHTER + GRAVITY), c.leap->shift == 2 ? 0x800u : c.gravity);
        // The fall starts from speed 0, so after its first step the speed is minus one gravity:
        // -$800 for attack 1, -$4000 or -$6000 for attack 2, which takes a new gravity by type.
        EXPECT_EQ(b.m.read32(FIGHTER + VSPEED), 0u - (c.leap->shift == 2 ? 0x800u : c.gravity));
        EXPECT_EQ(b.handler(), c.leap->fall);
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);  // the fall's frame tail marks the step
    }
}

TEST(B13LeapingAttacks, TheLandingClearsAllMotion) {
    for (const Leap* l : {&LEAP_1, &LEAP_2}) {
        Block13 b;
        // The fields are filled before height and speed are written, so that the two values the
        // landing depends on are not overwritten by the filler.
        for (uint32_t f : {40u, 52u, 56u, 60u, 68u, 72u, 76u, 80u, 216u, 220u}) b.m.write32(FIGHTER + f, 0x11111);
        b.m.write32(FIGHTER + HEIGHT, 0x8000);
        b.m.write32(FIGHTER + VSPEED, 0xFFFF0000);  // -1.0: the height after this step is below 0
        ASSERT_TRUE(b.turn(l->fall));
        // A landing does not reach UPDATE or HIT_LIST in the handler. It leaves through the shared
        // wait, so the usual frame tail must not be expected here.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_ACTION, WAIT_THEN_NEUTRAL}));
        EXPECT_EQ(b.m.read32(FIGHTER + ATTACK_BITS), 0x80000000u);
        for (uint32_t f : {40u, 52u, 56u, 60u, 68u, 72u, 76u, 80u, 216u, 220u}) EXPECT_EQ(b.m.read32(FIGHTER + f), 0u) << f;
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{l->landing_action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));

        Block13 still;  // still above the ground: the fighter frame tail
        // One step at -1.0 takes the height from 2.0 to 1.0, which is still above 0, so the fall
        // goes on.
        still.m.write32(FIGHTER + HEIGHT, 0x20000);
        still.m.write32(FIGHTER + VSPEED, 0xFFFF0000);
        ASSERT_TRUE(still.turn(l->fall));
        EXPECT_EQ(still.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
        EXPECT_EQ(still.m.read8(FIGHTER + STEP_MARK), 1);
    }
}

}  // namespace
