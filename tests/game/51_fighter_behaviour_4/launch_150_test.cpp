// The $0150 launch: the take-off after the shake wait, the depth and gravity steps of each pass,
// the landing through the release code (side flags from the move step only for action $01C4),
// and the counter release that starts action $0150 and launches in the same pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Follows the launch from its take-off or from the counter release into the air handler and on to
// the landing. TAKEOFF sets the speeds, installs AIR and runs on into it, so the first air step
// belongs to the take-off pass. COUNTDOWN reaches the same code once its counter borrows. The
// landing path shares the fighter's action and side fields with the release code, which ends in a
// replaced tail.
constexpr uint32_t TAKEOFF = 0x03C5DC, AIR = 0x03C60C, COUNTDOWN = 0x03D206;

struct Launch {
    GameMachine m;
    Services s;
    Launch() {
        stand_in_services(m, s);
        // The release tail takes the rest of the pass.
        s.stand_in(RELEASE_TAIL);
        place_fighter(m);
    }
};

TEST(Launch150, TakeOffSetsTheArcAndRunsTheFirstSteps) {
    Launch l;
    l.m.write32(FIGHTER + HANDLER, TAKEOFF);
    // A value above 0 keeps the first air step from landing, so the pass ends with UPDATE and
    // HIT_LIST.
    l.s.landing_value = 3;
    pass(l.m);
    EXPECT_EQ(l.m.read32(FIGHTER + GRAVITY), 0x4000u);
    // In 16.16 the upward speed is 5.0 and the gravity above is 0.25.
    EXPECT_EQ(l.m.read32(FIGHTER + VSPEED), 0x50000u);
    EXPECT_EQ(l.s.velocity_x_asked(), 0xFFFD2000u);  // -2.875
    EXPECT_EQ(l.m.read32(FIGHTER + ATTACK_BITS), 0x80000000u);
    EXPECT_EQ(l.m.read32(FIGHTER + HANDLER), AIR);
    EXPECT_EQ(l.s.recorded_calls(), (std::vector<RecordedCall>{{SET_VELOCITY_X_BY_FACING, 0x03C5F8},
                                                    {SET_UNIT_SPEED_BY_SIDE, 0x03C606},
                                                    {PUT_ON_GROUND, 0x03C612},
                                                    {GRAVITY_STEP, 0x03C618},
                                                    {UPDATE, 0x03C624},
                                                    {HIT_LIST, 0x03C62A}}));
}

TEST(Launch150, LandsThroughTheReleaseCode) {
    struct Case {
        int32_t landing_value;
        uint16_t action;
        bool landed;
        uint8_t side_flags;
    };
    // The action is compared as a whole word: 0x81C4 has the same low byte as 0x01C4 but leaves
    // the side flags at 0x11. The neighbours 0x01C3 and 0x01C5 do so too, and a positive landing
    // value changes nothing even for 0x01C4.
    for (const Case& c : {Case{1, 0x01C4, false, 0x11}, Case{0, 0x01C4, true, 0x22}, Case{-5, 0x01C4, true, 0x22},
                          Case{0, 0x01C5, true, 0x11}, Case{0, 0x01C3, true, 0x11}, Case{INT32_MIN, 0x81C4, true, 0x11}}) {
        SCOPED_TRACE(testing::Message() << c.landing_value << " " << c.action);
        Launch l;
        l.m.write32(FIGHTER + HANDLER, AIR);
        l.m.write16(FIGHTER + ACTION, c.action);
        // Side flags and move step differ, so 0x22 afterwards can only be the copied step.
        l.m.write8(FIGHTER + SIDE_FLAGS, 0x11);
        l.m.write8(FIGHTER + MOVE_STEP, 0x22);
        l.s.landing_value = c.landing_value;
        pass(l.m);
        EXPECT_EQ(l.m.read8(FIGHTER + SIDE_FLAGS), c.side_flags);
        if (c.landed) {
            // RELEASE_TAIL is reached by a jump, not a call, so the return address it finds is the
            // sentinel of the pass itself. UPDATE and HIT_LIST are absent because the tail takes
            // over the pass.
            EXPECT_EQ(l.s.recorded_calls(), (std::vector<RecordedCall>{{PUT_ON_GROUND, 0x03C612},
                                                            {GRAVITY_STEP, 0x03C618},
                                                            {SET_ACTION, 0x03E858},
                                                            {RELEASE_TAIL, GameMachine::RETURN_SENTINEL}}));
            EXPECT_EQ(l.s.actions(), (std::vector<Action>{{0x0193, 0x40}}));
        } else {
            EXPECT_EQ(l.s.targets(), (std::vector<uint32_t>{PUT_ON_GROUND, GRAVITY_STEP, UPDATE, HIT_LIST}));
        }
    }
}

TEST(Launch150, CounterReleaseLaunchesInTheSamePass) {
    struct Case {
        uint16_t counter, after;
        bool released;
    };
    // Release comes only when 0 wraps to 0xFFFF. A result of 0 or a negative one such as 0xFFFE
    // keeps counting.
    for (const Case& c : {Case{0, 0xFFFF, true}, Case{1, 0, false}, Case{0x8000, 0x7FFF, false}, Case{0xFFFF, 0xFFFE, false}}) {
        SCOPED_TRACE(c.counter);
        Launch l;
        // A2 needs a writable address because the words run at this entry change memory at A2 +
        // 24; the low byte 0x11 must be kept.
        l.m.a(2) = 0x100900;
        l.m.write16(0x100900 + 24, 0x0011);
        l.m.write16(FIGHTER + INPUT_COUNTER, c.counter);
        l.s.landing_value = 1;
        ASSERT_TRUE(l.m.call(COUNTDOWN));
        EXPECT_EQ(l.m.read16(0x100900 + 24), 0x6611);  // the words in front, entered as code
        EXPECT_EQ(l.m.read16(FIGHTER + INPUT_COUNTER), c.after);
        if (c.released) {
            EXPECT_EQ(l.s.actions(), (std::vector<Action>{{0x0150, 0x40}}));
            // A release goes through action start, take-off and the first air step without waiting
            // for another pass.
            EXPECT_EQ(l.s.targets(), (std::vector<uint32_t>{SET_ACTION, SET_VELOCITY_X_BY_FACING, SET_UNIT_SPEED_BY_SIDE,
                                                            PUT_ON_GROUND, GRAVITY_STEP, UPDATE, HIT_LIST}));
            EXPECT_EQ(l.m.read32(FIGHTER + HANDLER), AIR);
            EXPECT_EQ(l.m.read32(FIGHTER + VSPEED), 0x50000u);
        } else {
            EXPECT_EQ(l.s.recorded_calls(), (std::vector<RecordedCall>{{UPDATE, 0x03D21A}, {HIT_LIST, 0x03D220}}));
        }
    }
}

TEST(Launch150, InnerEntriesAndTheBudget) {
    // No services are replaced here, so the test runs single blocks and stays clear of the calls
    // that follow them.
    GameMachine m;
    place_fighter(m);
    m.d(6) = 0xABCD0001;
    const Counters before = counters();
    // Entering at this address alters only the low byte of D6, from 0x01 to 0xE9, and still
    // installs AIR.
    m.run_block(0x03C602);
    expect_added(before, 48, 3);
    EXPECT_EQ(m.d(6), 0xABCD00E9u);
    EXPECT_EQ(m.read32(FIGHTER + HANDLER), AIR);
    // Even with a budget of 0 the block completes and leaves the program counter at TAKEOFF.
    m.run_block(0x03D290, 0);
    EXPECT_EQ(m.pc(), TAKEOFF);
}

}  // namespace
