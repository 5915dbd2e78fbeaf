// Falls entered from the actor code: the fall with the speeds the actor code left, landing into
// the fall recovery with the motion cleared after the smoke manager; the $0150 launch and its
// fall into the release code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t RECOVERY = 0x03D854;

struct Fall {
    GameMachine m;
    Services s;
    uint32_t height_at_smoke = 0;
    Fall() {
        stand_in_services(m, s);
        s.stand_in(SPAWN_SMOKE_MANAGER, [this](services::ServiceContext& g) {
            height_at_smoke = g.read32(g.a(4) + HEIGHT);
        });
        for (uint32_t onward : {RELEASE_TAIL, RECOVERY}) {
            s.stand_in(onward);
        }
        place_fighter(m);
    }
};

TEST(ActorEnteredFalls, FallToTheGroundThenTheRecovery) {
    for (int32_t landing : {1, 0, -2}) {
        SCOPED_TRACE(landing);
        Fall f;
        fill_motion(f.m, 0x01010101);
        f.m.write32(FIGHTER + VSPEED, 0x12345);
        f.m.write32(FIGHTER + HEIGHT, 0x00030000);
        f.s.landing_value = landing;
        ASSERT_TRUE(f.m.call(0x03D7F6));
        EXPECT_EQ(f.m.read32(FIGHTER + HANDLER), 0x03D7FCu);
        if (landing > 0) {
            EXPECT_EQ(f.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
            EXPECT_EQ(f.m.read32(FIGHTER + VSPEED), 0x12345u);  // the actor code's speed stays
        } else {
            EXPECT_EQ(f.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SPAWN_SMOKE_MANAGER, SET_ACTION, RECOVERY}));
            EXPECT_EQ(f.height_at_smoke, 0x00030000u);
            expect_motion_cleared(f.m);
            EXPECT_EQ(f.s.actions(), (std::vector<Action>{{0x0193, 0x40}}));
        }
    }
}

TEST(ActorEnteredFalls, LaunchThenFallIntoTheRelease) {
    Fall f;
    f.s.landing_value = 1;
    ASSERT_TRUE(f.m.call(0x03D8F0));
    EXPECT_EQ(f.s.actions(), (std::vector<Action>{{0x0150, 0x40}}));
    EXPECT_EQ(f.m.read32(FIGHTER + GRAVITY), 0x6800u);
    EXPECT_EQ(f.m.read32(FIGHTER + VSPEED), 0x41000u);
    EXPECT_EQ(f.s.velocity_x_asked(), 0xFFFCC000u);
    EXPECT_EQ(f.m.read32(FIGHTER + HANDLER), 0x03D928u);
    EXPECT_EQ(f.s.targets(), (std::vector<uint32_t>{TYPE_SOUND_WORD, SET_ACTION, SET_VELOCITY_X_BY_FACING, GRAVITY_STEP,
                                                    UPDATE, HIT_LIST}));
    f.s.forget_calls();
    f.s.landing_value = 0;
    pass(f.m);
    EXPECT_EQ(f.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, RELEASE_TAIL}));
    EXPECT_EQ(f.s.actions().back(), (Action{0x0193, 0x40}));
}

// The fall handlers that land into the release code test the gravity step's D0 signed: a step
// that leaves D0 below zero lands too (the $0150 launch, the fall of release reaction $1D6, of
// shake reaction $1D7's release, of the two shake-then-launch reactions, of the two timed
// launches of $1E2 and of launch reaction $1E2).
TEST(ActorEnteredFalls, FallHandlersLandAtZeroOrBelowSigned) {
    for (uint32_t handler : {0x03D928u, 0x03E5C2u, 0x03E7ACu, 0x03D9C0u, 0x03DA64u, 0x03E136u, 0x03E2C8u, 0x03CFC8u}) {
        for (int32_t landing : {1, 0, -2, -0x10000}) {
            SCOPED_TRACE(testing::Message() << std::hex << handler << " " << landing);
            Fall f;
            f.m.write32(FIGHTER + HANDLER, handler);
            f.s.landing_value = landing;
            pass(f.m);
            EXPECT_EQ(f.s.targets(), landing > 0 ? (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST})
                                                 : (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, RELEASE_TAIL}));
        }
    }
}

}  // namespace
