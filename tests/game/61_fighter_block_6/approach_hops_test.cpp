// After the jumps: the course by the height of the object at +148, the approach hops until it is
// no more than 16 ahead in the facing direction, the stop and rise to the height limit of its
// type, the fall, landing and turn before the reach hop; the reach hop and the countdown that the
// object runs on into.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

constexpr uint32_t COURSE = 0x04DEFC, APPROACH = 0x04DF14, BETWEEN_HOPS = 0x04DF9C, STOP_AND_RISE = 0x04DFEC,
                   HEIGHT_CHECK = 0x04E020, FALLING = 0x04E074, TURN_WAIT = 0x04E0D6, REACH_FRAME = 0x04E160,
                   COUNTDOWN = 0x04E248;
// One word per type of the other object, used as that type's height limit. The word of type 2 lies
// at 0x04E048, where the last test here enters the table as code.
constexpr uint32_t LIMITS = 0x04E044;

// Links the second object to P2, whose height, position and type steer the tested code, and stands
// TURN in so that a landing just records the call.
struct Hops : Split {
    Hops() {
        m.write32(SECOND + OPPONENT, P2);
        s.stand_in(TURN);
    }
};

// An other height of zero or below, signed, leads to the approach with course byte 2. Above zero
// the course byte is 3 and the own height picks the handler: zero leaves FALLING, while a long of
// just 1 already leaves TURN_WAIT.
TEST(Block6ApproachHops, CourseByTheOtherObjectsHeight) {
    struct Case {
        uint32_t other_height, own_height;
        uint8_t course;
        uint32_t handler;
    };
    for (const Case c : {Case{0, 0, 2, APPROACH}, Case{0xFFFF0000, 0, 2, APPROACH}, Case{0x10000, 0, 3, FALLING},
                         Case{0x10000, 0x10000, 3, TURN_WAIT}, Case{0x10000, 0x00000001, 3, TURN_WAIT}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.other_height << " " << c.own_height);
        Hops b;
        b.m.write32(P2 + HEIGHT, c.other_height);
        b.m.write32(SECOND + HEIGHT, c.own_height);
        b.m.write16(P2 + POS_X, 0x0200);  // far ahead
        // A positive result keeps the object in the air. With 0 the approach and the fall would
        // land in this same pass and leave BETWEEN_HOPS or TURN_WAIT instead.
        b.gravity_result = 1;
        ASSERT_TRUE(b.partner_pass(COURSE));
        EXPECT_EQ(b.m.read8(SECOND + BYTE_186), c.course);
        EXPECT_EQ(b.handler_of(SECOND), c.handler);
    }
}

TEST(Block6ApproachHops, ApproachEndsWithinSixteenInTheFacingDirection) {
    struct Case {
        uint8_t facing;
        uint16_t own, other;
        bool there;
    };
    // The distance is signed and taken along the facing: facing 0x00 from 0x0100 to 0x0111 is 17
    // and goes on, to 0x0110 is 16 and ends. Facing 0x80 mirrors this, so 0x00EF is 17 ahead. An
    // other object level or behind also ends the approach.
    for (const Case c : {Case{0x00, 0x0100, 0x0111, false}, Case{0x00, 0x0100, 0x0110, true},
                         Case{0x00, 0x0100, 0x0100, true}, Case{0x00, 0x0100, 0x00F0, true},
                         Case{0x80, 0x0100, 0x00EF, false}, Case{0x80, 0x0100, 0x00F0, true},
                         Case{0x80, 0x0100, 0x0100, true}, Case{0x80, 0x0100, 0x0180, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.facing) << " " << c.own << " " << c.other);
        Hops b;
        b.s.stand_in(STOP_AND_RISE);
        b.m.write8(SECOND + FACING, c.facing);
        b.m.write16(SECOND + POS_X, c.own);
        b.m.write16(P2 + POS_X, c.other);
        b.gravity_result = 1;
        ASSERT_TRUE(b.partner_pass(APPROACH));
        if (c.there) {
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x152A}));
            EXPECT_EQ(b.routines().back(), STOP_AND_RISE);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        }
        EXPECT_EQ(b.m.read8(SECOND + CLOSING_MARK), 0x55);
    }
}

TEST(Block6ApproachHops, HopLandsAndTheNextHopStartsAtTheEnd) {
    Hops b;
    b.m.write16(P2 + POS_X, 0x0300);
    b.gravity_result = 0;
    ASSERT_TRUE(b.partner_pass(APPROACH));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0034}));
    EXPECT_EQ(b.handler_of(SECOND), BETWEEN_HOPS);
    b.s.clear();
    // Bit 7 of the animation flags reports the end of the landing's animation, the event that
    // starts the next hop.
    b.m.write8(SECOND + ANIM_FLAGS, 0x80);
    b.gravity_result = 1;
    ASSERT_TRUE(b.partner_pass(BETWEEN_HOPS));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0032}));
    // Speeds are 16.16 fixed point: 3.0 forward here and 5.0 upward below, with a gravity of
    // 0x6800, about 0.41.
    EXPECT_EQ(b.s.registers(SET_VEL_X, REG_D0), (std::vector<uint32_t>{0x00030000}));
    EXPECT_EQ(b.m.read32(SECOND + GRAVITY), 0x6800u);
    EXPECT_EQ(b.m.read32(SECOND + VSPEED), 0x50000u);
    EXPECT_EQ(b.handler_of(SECOND), APPROACH);
    EXPECT_EQ(b.routines().back(), HIT_LIST);  // the approach's frame followed
}

TEST(Block6ApproachHops, StopRisesAndWaitsForTheLimitOfTheType) {
    Hops b;
    b.m.patch_rom(LIMITS, {0x0010, 0x0020, 0x0030});
    b.m.write16(P2 + TYPE, 2);
    // The filler 9 tells cleared fields from untouched ones: VEL_Y has to keep it.
    for (uint32_t f : {VEL_X, VEL_Y, VEL_HEIGHT, VSPEED, GRAVITY}) b.m.write32(SECOND + f, 9);
    b.m.write16(SECOND + HEIGHT, 0x0030);  // equal to the limit: waits
    // The flags start clear, so the flag found at the action call must come from the tested code.
    b.m.write8(SECOND + OBJ_FLAGS, 0x00);
    ASSERT_TRUE(b.partner_pass(STOP_AND_RISE));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    for (uint32_t f : {VEL_X, VSPEED, GRAVITY}) EXPECT_EQ(b.m.read32(SECOND + f), 0u) << f;
    EXPECT_EQ(b.m.read32(SECOND + VEL_Y), 9u);
    EXPECT_EQ(b.m.read32(SECOND + VEL_HEIGHT), 0x00018000u);
    EXPECT_EQ(b.m.read8(SECOND + BYTE_186), 2);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0036}));
    EXPECT_EQ(b.handler_of(SECOND), HEIGHT_CHECK);
    b.s.clear();
    b.m.write16(SECOND + HEIGHT, 0x0031);
    ASSERT_TRUE(b.partner_pass(HEIGHT_CHECK));
    EXPECT_EQ(b.m.read32(SECOND + VEL_HEIGHT), 0u);  // the countdown's start stops the rise
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0038}));
    // From 89 the object needs 90 more passes: 89 that count down to zero and one that finds the
    // zero and borrows.
    EXPECT_EQ(b.m.read16(SECOND + COUNT), 89);
    EXPECT_EQ(b.handler_of(SECOND), COUNTDOWN);
}

// The limit and the own height word compare as signed words: a height word below the ground
// ($FFF0, or $8010 where the subtraction overflows) lies below every limit and keeps the object
// waiting, where an unsigned or a sign test would start the countdown.
TEST(Block6ApproachHops, TheLimitAndTheHeightCompareAsSignedWords) {
    struct Case { uint16_t own; bool counts_down; };
    // With the limit 0x0030, limit less height gives 0x0030 - 0x8010 = 0x8020, negative only
    // through overflow, and 0x0030 - 0xFFF0 = 0x0040, positive although 0xFFF0 is the larger
    // unsigned number.
    for (const Case c : {Case{0x8010, false}, Case{0xFFF0, false}, Case{0x7FFF, true}}) {
        SCOPED_TRACE(c.own);
        Hops b;
        b.m.patch_rom(LIMITS, {0x0010, 0x0020, 0x0030});
        b.m.write16(P2 + TYPE, 2);
        b.m.write32(SECOND + HANDLER, HEIGHT_CHECK);
        b.m.write16(SECOND + HEIGHT, c.own);
        ASSERT_TRUE(b.partner_pass(HEIGHT_CHECK));
        EXPECT_EQ(b.handler_of(SECOND), c.counts_down ? COUNTDOWN : HEIGHT_CHECK);
        EXPECT_EQ(b.actions(), c.counts_down ? std::vector<uint16_t>{0x0038} : std::vector<uint16_t>{});
    }
}

TEST(Block6ApproachHops, FallLandsIntoTheTurn) {
    Hops b;
    b.set_motion_of(SECOND, 0x44);
    b.m.write8(SECOND + BYTE_133, 0x55);
    b.gravity_result = 0;
    ASSERT_TRUE(b.partner_pass(FALLING));
    EXPECT_TRUE(b.motion_cleared_of(SECOND));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0034}));
    EXPECT_EQ(b.m.read8(SECOND + BYTE_133), 0);
    // Each pair joins a routine with a code address. The last two lie beyond TURN_WAIT at
    // 0x04E0D6, so the turn's first frame runs in the same pass as the landing.
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{GRAVITY_STEP, 0x04E07A}, {SET_OBJECT_ACTION, 0x04E0C6},
                                                       {TURN, 0x04E0D0}, {UPDATE_FIGHTER, 0x04E0E6},
                                                       {HIT_LIST, 0x04E0EC}}));
    EXPECT_EQ(b.handler_of(SECOND), TURN_WAIT);
}

TEST(Block6ApproachHops, ReachHopFromTheEndOfTheTurnsAnimation) {
    Hops b;
    // Z clear answers that the target is not in reach, so the hop's first frame stays in
    // REACH_FRAME instead of going on to the countdown.
    b.s.stand_in(REACH_TEST, [](services::ServiceContext& g) { g.m.flag(FLAG_Z) = 0; });
    b.m.write8(SECOND + ANIM_FLAGS, 0x80);
    b.gravity_result = 1;
    ASSERT_TRUE(b.partner_pass(TURN_WAIT));
    EXPECT_EQ(b.m.read32(SECOND + GRAVITY), 0x4800u);
    EXPECT_EQ(b.m.read32(SECOND + VSPEED), 0x1B000u);
    EXPECT_EQ(b.s.registers(SET_VEL_X, REG_D0), (std::vector<uint32_t>{0x00028000}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0032}));
    EXPECT_EQ(b.handler_of(SECOND), REACH_FRAME);
}

TEST(Block6ApproachHops, InReachStartsTheCountdownAndSetsTheFollowerBit) {
    Hops b;
    b.s.stand_in(REACH_TEST, [](services::ServiceContext& g) { g.m.flag(FLAG_Z) = 1; });
    b.m.write8(P1 + SIDE, 1);
    // The side byte 1 of P1 selects the second of the two bytes. Bit 4 joins the bits already
    // there, 0x21 becoming 0x31, and the first byte stays zero.
    b.m.write8(FOLLOWER_BITS + 1, 0x21);
    for (uint32_t f : {VEL_X, VEL_Y, VEL_HEIGHT, VSPEED, GRAVITY}) b.m.write32(SECOND + f, 9);
    ASSERT_TRUE(b.partner_pass(REACH_FRAME));
    for (uint32_t f : {VEL_X, VEL_HEIGHT, VSPEED, GRAVITY}) EXPECT_EQ(b.m.read32(SECOND + f), 0u) << f;
    EXPECT_EQ(b.m.read32(SECOND + VEL_Y), 9u);
    EXPECT_EQ(b.m.read8(FOLLOWER_BITS), 0);
    EXPECT_EQ(b.m.read8(SECOND + BYTE_186), 4);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1AC4}));
    EXPECT_EQ(b.m.read8(FOLLOWER_BITS + 1), 0x31);
    EXPECT_EQ(b.m.read16(SECOND + COUNT), 89);
    EXPECT_EQ(b.routines().back(), HIT_LIST);
}

TEST(Block6ApproachHops, CountdownEndsOnTheBorrow) {
    // 0 - 1 borrows and ends the countdown; 1 - 1 = 0 does not, so a zero count still gets one
    // more pass.
    for (uint16_t count : {0, 1, 0x8000}) {  // $8000 - 1 overflows without a borrow
        Hops b;
        b.m.write16(SECOND + COUNT, count);
        ASSERT_TRUE(b.partner_pass(COUNTDOWN));
        if (count == 0) {
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A2F}));
            EXPECT_EQ(b.s.count(COUNTDOWN_STEP), 0);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{COUNTDOWN_STEP, UPDATE_FIGHTER, HIT_LIST}));
        }
    }
}

TEST(Block6ApproachHops, TableEntryRunsTheRomsWords) {
    Hops b;
    // Height limits whose words decode as the stated instructions, then the own-height test.
    b.m.patch_rom(0x04E048, {0x0040, 0x0010, 0x0040, 0x0040, 0x0040, 0x0000, 0x0040, 0x0000, 0x0060, 0x0058,
                             0x0030, 0x0030});
    b.m.a(4) = SECOND;
    // The word 0x0060 decodes as ORI.W to -(A0), so A0 steps from 0x101010 to 0x10100E and 0x0058
    // lands there. The last ORI.B writes 124 past the new A0 with D1 as its index, hence the zero
    // in D1.
    b.m.a(0) = 0x101010;
    b.m.d(1) = 0;
    b.m.d(0) = 0x0001;
    b.gravity_result = 1;
    ASSERT_TRUE(b.m.call(0x04E048));
    EXPECT_EQ(b.m.read16(0x10100E), 0x0058);
    EXPECT_EQ(b.m.read8(0x10100E + 124), 0x30);
    EXPECT_EQ(b.handler_of(SECOND), FALLING);
    expect_verified_block(b.m, 0x04E048);
}

}  // namespace
