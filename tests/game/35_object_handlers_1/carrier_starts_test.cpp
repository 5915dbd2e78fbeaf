// The carriers' constructors and the followers' last state: the follower keeps its distance
// behind the carrier in integer words only, bounces on the positive half of a sine, and goes
// when the carrier's signal turns negative.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "group_object_services.h"

namespace {

using namespace group_objects;

// The two carrier entries differ only in the row, speed and countdown they set: both load RECORD
// and leave CARRIER_STEP as the handler for the next pass.
constexpr uint32_t START_A = 0x015976, START_B = 0x01599A, CARRIER_STEP = 0x0159BE,
                   LATE = 0x015AEA, RECORD = 0x015BF4;

TEST(CarrierStarts, RecordRowSpeedAndFirstPhase) {
    struct Case {
        uint32_t start;
        uint16_t row;
        uint32_t vel_x;
        uint16_t countdown;
    };
    // Speeds are signed 16.16 values: 0xFFFD2000 is -2.875 and 0xFFFD8000 is -2.5 per pass, so
    // both carriers head towards lower x.
    const Case cases[] = {{START_A, 4, 0xFFFD2000, 120}, {START_B, 34, 0xFFFD8000, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        // The start value 99.5 has a nonzero fraction, so a write of the whole long would show:
        // row 4 must give 0x00048000, not 0x00040000.
        m.write32(TASK + POS_Y, 0x00638000);
        ASSERT_TRUE(m.call(c.start));
        EXPECT_EQ(s.records(), std::vector<uint32_t>{RECORD});
        EXPECT_EQ(m.read32(TASK + POS_Y), (uint32_t{c.row} << 16) | 0x8000u) << "fraction kept";
        EXPECT_EQ(m.read32(TASK + VEL_X), c.vel_x);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), c.countdown);
        EXPECT_EQ(m.read32(TASK + HANDLER), CARRIER_STEP);
        // Starting neither updates nor displays the object; the record load is the only service
        // called.
        EXPECT_EQ(s.routines(), std::vector<uint32_t>{INIT_OBJECT});
    }
}

TEST(BouncingFollowerLate, FollowsInIntegerWordsAndBouncesOnTheUpperHalf) {
    struct Case {
        uint16_t carrier_x, distance;
        uint8_t angle, next_angle;
        uint16_t follower_x;
    };
    const Case cases[] = {
        {0x0200, 88, 0x40, 0x42, 0x0200 - 88},
        {0x0030, 96, 0x7E, 0x00, static_cast<uint16_t>(0x0030 - 96)},  // wraps; mask after the add
        {0x0100, 96, 0x00, 0x02, 0x0100 - 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.write16(TASK + PARENT, LEADER & 0xFFFF);
        m.write8(LEADER + GROUP_STATE, 1);
        // The fractions differ (0x4000 here, 0xC000 in the follower), so a 32-bit copy or
        // subtraction would disturb the follower's own 0xC000.
        m.write32(LEADER + POS_X, (uint32_t{c.carrier_x} << 16) | 0x4000);
        m.write32(TASK + POS_X, 0x0000C000);
        // In this state SPEED_X holds the distance and the byte at COUNTDOWN holds the bounce
        // angle.
        m.write16(TASK + SPEED_X, c.distance);
        m.write8(TASK + COUNTDOWN, c.angle);
        // With no velocity, the update leaves x as the handler placed it.
        m.write32(TASK + VEL_X, 0);
        m.write32(TASK + HANDLER, LATE);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + POS_X), (uint32_t{c.follower_x} << 16) | 0xC000u);
        // The sine takes the angle from before the step, with a bounce height of 12.0.
        EXPECT_EQ(s.sines, (std::vector<Trig>{{0x000C0000, c.angle}}));
        EXPECT_EQ(m.read32(TASK + HEIGHT), static_cast<uint32_t>(times_sine(0x000C0000, c.angle)));
        EXPECT_EQ(m.read8(TASK + COUNTDOWN), c.next_angle);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{MULTIPLY_BY_SINE, UPDATE, DISPLAY}));
        EXPECT_EQ(m.read32(TASK + HANDLER), LATE);
    }
}

TEST(BouncingFollowerLate, NegativeSignalRemovesWithoutDrawing) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    m.write16(TASK + PARENT, LEADER & 0xFFFF);
    // 0xFF is -1 as a signed byte; the other test's 1 keeps the follower alive.
    m.write8(LEADER + GROUP_STATE, 0xFF);
    m.write32(TASK + HANDLER, LATE);
    ASSERT_TRUE(pass(m));
    EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
    EXPECT_TRUE(s.routines().empty());
}

}  // namespace
