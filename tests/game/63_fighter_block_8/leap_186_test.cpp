// The leap 186: take-off and launch in the starting pass, the flight with its two sound events
// and the landing with hit code 79.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_8_fixture.h"

namespace {

using namespace block8;

// Follows leap 186 through its three handlers: the start falls through the take-off into the
// flight within one pass, and the flight repeats until the gravity step's result is negative. The
// landing then takes over and hands the fighter to END_AFTER_ANIMATION. The tests set the gravity
// result and flag bytes by hand to pick a branch, and compare the recorded service calls in order.
constexpr uint32_t START = 0x051ED8, TAKE_OFF = 0x051F16, FLIGHT = 0x051F80;

TEST(Block8Leap186, StartLaunchesInTheSamePass) {
    Block8 b;
    b.set_marks();
    ASSERT_TRUE(b.m.call(START));
    // Two actions in one pass: 186 from the start, 187 from the launch. The frame's gravity step,
    // update and hit list run once, after both.
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   QUEUE_SOUND_COMMAND, SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00080000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{186, 187}));
    EXPECT_EQ(b.at_actions(HIT_CODE), (std::vector<uint8_t>{78, 78}));
    EXPECT_TRUE(b.marks_cleared_at_actions());
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A8F}));
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00040000u);
    const services::ServiceCall launch = b.s.calls_to(SET_VEL_X).at(0);
    // The launch fields must be in the block before the velocity call, so they are read from its
    // snapshot. Two words make each long: 0x0003 and 0x8000 give 0x00038000.
    EXPECT_EQ(launch.memory16(GRAVITY) << 16 | launch.memory16(GRAVITY + 2), 0x00004000u);
    EXPECT_EQ(launch.memory16(VSPEED) << 16 | launch.memory16(VSPEED + 2), 0x00038000u);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), FLIGHT);
}

// The take-off state launches while bit 7 of +126 is clear and runs its tail while it is set.
TEST(Block8Leap186, TakeOffWaitsWhileTheEndBitIsSet) {
    Block8 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(TAKE_OFF));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), TAKE_OFF);
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);

    Block8 c;
    // Every bit but 7 is set, so the launch can depend on bit 7 alone.
    c.m.write8(P1 + ANIM_FLAGS, 0x7F);
    ASSERT_TRUE(c.pass(TAKE_OFF));
    EXPECT_EQ(c.sounds(), (std::vector<uint16_t>{0x1A8F}));
    EXPECT_EQ(c.m.read32(P1 + HANDLER), FLIGHT);
}

TEST(Block8Leap186, FlightEvents) {
    struct Case {
        uint8_t flags;
        std::vector<uint16_t> sounds;
    };
    // Bit 1's sound goes before bit 0's, as 0x03 shows. 0xFC sets the six other bits, which must
    // neither play a sound nor be cleared.
    const Case cases[] = {{0x00, {}}, {0x01, {0x1A43}}, {0x02, {0x1E4D}}, {0x03, {0x1E4D, 0x1A43}}, {0xFC, {}}};
    for (const Case& c : cases) {
        Block8 b;
        b.m.write8(P1 + ACTION_FLAGS, c.flags);
        ASSERT_TRUE(b.pass(FLIGHT));
        EXPECT_EQ(b.sounds(), c.sounds) << int(c.flags);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), c.flags & 0xFC) << int(c.flags);
        EXPECT_EQ(b.s.routines().back(), HIT_LIST);
    }
}

TEST(Block8Leap186, Landing) {
    // Only the sign counts: 0 still flies, while -1 and INT32_MIN both land.
    for (int32_t d0 : {0, 1, -1, INT32_MIN}) {
        SCOPED_TRACE(d0);
        Block8 b;
        b.gravity_result = d0;
        b.set_motion(0x11111111);
        b.set_marks();
        ASSERT_TRUE(b.pass(FLIGHT));
        if (d0 >= 0) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            continue;
        }
        // A landing pass skips the update and the hit list and leaves through END_AFTER_ANIMATION
        // instead.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 79);
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{188}));
    }
}

TEST(Block8Leap186, EntriesInsideAndWithinTheCode) {
    // $052000: of the motion longs only the gravity is cleared.
    Block8 b;
    // Non-zero motion shows which longs this late entry still reaches; the clears before it and
    // the landing's TYPE_SOUND are passed by.
    b.set_motion(0x11111111);
    ASSERT_TRUE(b.m.call(0x052000));
    for (uint32_t f : motion_longs()) EXPECT_EQ(b.m.read32(P1 + f), f == GRAVITY ? 0u : 0x11111111u) << f;
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 79);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{188}));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));

    // $051F28: ORI.B #$20,D3, then the step on +183.
    Block8 c;
    // Only the low byte of D3 may change: 0x01 | 0x20 = 0x21.
    c.m.d(3) = 0xABCDEF01;
    ASSERT_TRUE(c.m.call(0x051F28));
    EXPECT_EQ(c.m.d(3), 0xABCDEF21u);
    EXPECT_EQ(c.m.read8(P1 + BYTE_183), 1);
    EXPECT_TRUE(c.routines().empty());
}

}  // namespace
