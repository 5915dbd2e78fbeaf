// Move 190: the start that launches in the same pass, the airborne events and the landing with
// hit code 83.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_8_fixture.h"

namespace {

using namespace block8;

// Takes move 190 from its start through the launch to the landing, and also enters its code at
// inner addresses. The start stores the ground state, which launches in the same pass unless the
// end bit is set; the airborne state then handles its sound events before it looks at the gravity
// result. A negative result runs the landing, which ends in END_AFTER_ANIMATION instead of the
// frame's tail.
constexpr uint32_t START = 0x052028, GROUND = 0x052066, AIRBORNE = 0x0520D0;

TEST(Block8Move190, StartLaunchesInTheSamePass) {
    Block8 b;
    b.set_marks();
    ASSERT_TRUE(b.m.call(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   QUEUE_SOUND_COMMAND, SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00040000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{190, 191}));
    EXPECT_EQ(b.at_actions(HIT_CODE), (std::vector<uint8_t>{82, 82}));
    EXPECT_TRUE(b.marks_cleared_at_actions());
    const services::ServiceCall first = b.s.calls_to(SET_OBJECT_ACTION).at(0);
    // The attack bits must be in place when action 190 begins, so they are read from the first
    // call's snapshot and not only after the pass.
    EXPECT_EQ(first.memory16(ATTACK_BITS) << 16 | first.memory16(ATTACK_BITS + 2), 0x00400000u);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A8F}));
    const services::ServiceCall launch = b.s.calls_to(SET_VEL_X).at(0);
    EXPECT_EQ(launch.d(0), 0x00040000u);
    EXPECT_EQ(launch.memory16(GRAVITY) << 16 | launch.memory16(GRAVITY + 2), 0x00006800u);
    EXPECT_EQ(launch.memory16(VSPEED) << 16 | launch.memory16(VSPEED + 2), 0x00088000u);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), AIRBORNE);
}

TEST(Block8Move190, GroundStateWaitsWhileTheEndBitIsSet) {
    Block8 b;
    // With the end bit set the state only runs its tail. It is the clear bit that launches, which
    // is why the start gets through in one pass.
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(GROUND));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), GROUND);
}

TEST(Block8Move190, AirborneEventsAndLanding) {
    struct Case {
        uint8_t flags;
        int32_t d0;
        std::vector<uint16_t> sounds;
        bool lands;
    };
    // The last row has both events and a landing in one pass: the two sounds still play, which
    // shows that the events come before the landing branch. A result of 0 does not land.
    const Case cases[] = {{0x03, 1, {0x1E4D, 0x1A43}, false}, {0x01, 0, {0x1A43}, false}, {0x02, 0, {0x1E4D}, false},
                          {0x00, -1, {}, true},                {0x03, INT32_MIN, {0x1E4D, 0x1A43}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.flags) << " " << c.d0);
        Block8 b;
        b.m.write8(P1 + ACTION_FLAGS, c.flags);
        b.gravity_result = c.d0;
        b.set_motion(0x11111111);
        b.set_marks();
        ASSERT_TRUE(b.pass(AIRBORNE));
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0);
        if (!c.lands) {
            EXPECT_EQ(b.s.routines().back(), HIT_LIST);
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
            continue;
        }
        EXPECT_EQ(b.s.routines().back(), END_AFTER_ANIMATION);
        // Counted from the end because zero to two event sounds come earlier. The last three calls
        // are TYPE_SOUND, SET_OBJECT_ACTION and END_AFTER_ANIMATION.
        EXPECT_EQ(b.s.routines().at(b.s.routines().size() - 3), TYPE_SOUND);
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(b.at_actions(HIT_CODE), (std::vector<uint8_t>{83}));
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{192}));
    }
}

TEST(Block8Move190, EntriesInsideAndWithinTheCode) {
    // $05203C: ORI.W #$00B4,(A2), then the start's steps without the hit code.
    Block8 b;
    b.m.a(2) = 0x100900;
    // The OR touches only the low byte here: 0x01 | 0xB4 = 0xB5, so 0x1201 becomes 0x12B5. A2 must
    // point at writable memory for this entry.
    b.m.write16(0x100900, 0x1201);
    b.m.write8(P1 + HIT_CODE, 0x33);
    ASSERT_TRUE(b.m.call(0x05203C));
    EXPECT_EQ(b.m.read16(0x100900), 0x12B5);
    EXPECT_EQ(b.at_actions(HIT_CODE).at(0), 0x33);
    EXPECT_EQ(b.actions().at(0), 190);

    // $05205A: the action from D0 as it is.
    Block8 c;
    // This entry is past the code that loads the action number, so whatever D0 holds is what
    // starts.
    c.m.d(0) = 0x0077;
    c.m.write8(P1 + OBJECT_FLAGS, 0x40);
    ASSERT_TRUE(c.m.call(0x05205A));
    EXPECT_EQ(c.actions().at(0), 0x0077);

    // $052100: the landing when N and V differ.
    const uint8_t ccrs[][2] = {{0x00, 0}, {0x08, 1}, {0x02, 1}, {0x0A, 0}, {0x04, 0}};
    for (const auto& f : ccrs) {
        Block8 d;
        set_ccr(d.m, f[0]);
        ASSERT_TRUE(d.m.call(0x052100));
        EXPECT_EQ(d.s.routines().back(), f[1] ? END_AFTER_ANIMATION : HIT_LIST) << int(f[0]);
    }

    // $052138: the clears and the landing action, without the hit code and the attack bits.
    Block8 e;
    e.set_motion(0x11111111);
    e.m.write8(P1 + HIT_CODE, 0x33);
    ASSERT_TRUE(e.m.call(0x052138));
    EXPECT_TRUE(e.motion_cleared());
    EXPECT_EQ(e.m.read8(P1 + HIT_CODE), 0x33);
    // The attack bits keep the 0 they had before the call, since the store of 0x80000000 lies
    // ahead of this entry.
    EXPECT_EQ(e.m.read32(P1 + ATTACK_BITS), 0u);
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{192}));
}

}  // namespace
