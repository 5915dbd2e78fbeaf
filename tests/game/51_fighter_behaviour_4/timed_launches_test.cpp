// Timed launches: the second chain's head and wait, both launches with their gravity and speeds,
// the height held at 259 while falling, and the landing through the release code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

TEST(TimedLaunches, HeadOfTheSecondChain) {
    ReactionRig r;
    ASSERT_TRUE(r.m.call(0x03E250));
    EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 12);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01E2, 0x40}}));
    EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 1);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03C62Cu);
    EXPECT_EQ(r.m.read32(FIGHTER + PENDING), 0x03E2A6u);
    EXPECT_EQ(r.s.recorded_calls().back(), (RecordedCall{HIT_LIST, 0x03E2A2}));
}

TEST(TimedLaunches, LaunchHeldAt259AndLand) {
    struct Case {
        uint32_t launch, fall;
        uint32_t gravity, vspeed;
        bool velocity;
    };
    for (const Case& c : {Case{0x03E120, 0x03E136, 0x6C00, 0xC0000, false},
                          Case{0x03E2A6, 0x03E2C8, 0x7A00, 0xF8000, true}}) {
        SCOPED_TRACE(c.launch);
        ReactionRig r;
        r.m.write32(FIGHTER + HANDLER, c.launch);
        r.m.write16(FIGHTER + HEIGHT, 300);
        r.s.landing_value = 1;
        pass(r.m);
        EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), c.gravity);
        EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), c.vspeed);
        EXPECT_EQ(r.m.read16(FIGHTER + HEIGHT), 259);
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), c.fall);
        EXPECT_EQ(r.s.count(SET_VELOCITY_X_BY_FACING), c.velocity ? 1 : 0);
        EXPECT_EQ(r.s.velocity_x_asked(), c.velocity ? 0xFFFF4000u : 0u);
        r.m.write16(FIGHTER + HEIGHT, 0xFFF0);  // negative heights are left alone
        r.s.forget_calls();
        pass(r.m);
        EXPECT_EQ(r.m.read16(FIGHTER + HEIGHT), 0xFFF0);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
        r.s.forget_calls();
        r.s.landing_value = 0;
        pass(r.m);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, RELEASE_TAIL}));
    }
}

}  // namespace
