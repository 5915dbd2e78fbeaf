// Turn-and-hold reaction and the short launch: the link test, the facing turned when both
// objects face the same way, the pose and the animating handler; the launch's reaction fields,
// arc, action and fall to the landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

using Reaction = ReactionRig;

// Calls two fighter reactions by address and checks the fighter's block together with the recorded
// service calls. The turn-and-hold entry at 0x03CF10 looks at the holder's link first: a linked
// holder sends it to ACTOR_TAKE_OVER, otherwise it sets facing, action and handler. The launch at
// 0x03CF78 sets up its motion and runs on into its first falling pass, so the expectations after
// that one call cover both. The landing checks then reuse the same rig.
TEST(TurnHoldReaction1c5, TurnsAwayWhenBothFaceTheSameWay) {
    struct Case {
        // The turn flips bit 7 and leaves the other bits: 0x01 against 0x01 gives 0x81, not 0x80.
        // The saved byte is the facing before the flip, so it equals to_related in each case.
        uint8_t to_related, other_facing, facing, saved;
    };
    // The own facing byte is compared after the link has set it to facing_to_related.
    for (const Case& c : {Case{0x80, 0x80, 0x00, 0x80}, Case{0x00, 0x00, 0x80, 0x00}, Case{0x80, 0x00, 0x80, 0x80},
                          Case{0x01, 0x01, 0x81, 0x01}, Case{0x00, 0x80, 0x00, 0x00}}) {
        SCOPED_TRACE(testing::Message() << int(c.to_related) << " " << int(c.other_facing));
        Reaction r;
        r.m.write8(FIGHTER + FACING_TO_RELATED, c.to_related);
        r.m.write8(HOLDER + FACING, c.other_facing);
        ASSERT_TRUE(r.m.call(0x03CF10));
        EXPECT_EQ(r.m.read8(FIGHTER + FACING), c.facing);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), c.saved);
        EXPECT_EQ(r.m.read8(FIGHTER + HOLD_MARK), 0xFF);
        EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 1);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01C5, 0x40}}));
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03CF6Au);
        // The return address lies beyond the stored handler 0x03CF6A, which shows that the
        // handler's first pass runs within the starting call.
        EXPECT_EQ(r.s.recorded_calls().back(), (RecordedCall{HIT_LIST, 0x03CF76}));
    }
}

TEST(TurnHoldReaction1c5, LinkedHolderEndsAfterFourInstructions) {
    Reaction r;
    r.m.write8(HOLDER + LINK_STATE, 1);
    const Counters before = counters();
    r.m.run_block(0x03CF10);
    expect_added(before, 38, 3);
    EXPECT_EQ(r.m.a(3), HOLDER);
    ASSERT_TRUE(r.m.call(0x03CF10));
    EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});
    EXPECT_EQ(r.m.read8(FIGHTER + HOLD_MARK), 0);
}

TEST(LaunchReaction1e2, ThrowsAndFallsToTheLanding) {
    Reaction r;
    // Nonzero values go in first, so that the zeros expected below prove a clear and not just
    // fresh RAM.
    r.m.write8(FIGHTER + HOLD_MARK, 0xFF);
    r.m.write8(FIGHTER + REACTION_ENTRY, 3);
    r.m.write16(FIGHTER + REACTION_MOVE, 3);
    r.s.landing_value = 1;
    ASSERT_TRUE(r.m.call(0x03CF78));
    EXPECT_EQ(r.m.read8(FIGHTER + REACTION_CODE), 70);
    EXPECT_EQ(r.m.read8(FIGHTER + REACTION_ENTRY), 0);
    EXPECT_EQ(r.m.read16(FIGHTER + REACTION_MOVE), 0);
    EXPECT_EQ(r.m.read8(FIGHTER + HOLD_MARK), 0);
    EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), 0x4000u);
    // Still the full launch speed, because the gravity step is answered by the recorder and takes
    // nothing off.
    EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0x40000u);
    EXPECT_EQ(r.s.velocity_x_asked(), 0xFFFE8000u);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01E2, 0x40}}));
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03CFC8u);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{ACTOR_SET_141, ACTOR_CHECK_137_141, SET_VELOCITY_X_BY_FACING,
                                                    SET_ACTION, GRAVITY_STEP, UPDATE, HIT_LIST}));
    for (uint16_t action : {0x01C4, 0x01E2}) {
        r.s.forget_calls();
        r.s.forget_actions();
        // A gravity step answer of 0 means landed. The answer 1 used above kept the fighter
        // falling through UPDATE and HIT_LIST.
        r.s.landing_value = 0;
        r.m.write16(FIGHTER + ACTION, action);
        r.m.write8(FIGHTER + SIDE_FLAGS, 1);
        r.m.write8(FIGHTER + MOVE_STEP, 2);
        pass(r.m);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, RELEASE_TAIL}));
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x0193, 0x40}}));
        // The landing rewrites the side flags for action 0x01C4 but leaves them alone for 0x01E2,
        // although both go through the same calls.
        EXPECT_EQ(r.m.read8(FIGHTER + SIDE_FLAGS), action == 0x01C4 ? 2 : 1);
    }
}

}  // namespace
