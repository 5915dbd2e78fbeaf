// Timed reaction $01F8 and the $01F9 launch: the head's pass with the flight speeds set at once,
// the launch after the wait, the landing through the release code, and the held reactions'
// release that sets the reaction fields and runs the head.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t HEAD = 0x03C6B4, LAUNCH = 0x03C72A, AIR = 0x03C746, RELEASE = 0x03C88C;

using Reaction = ReactionRig;

TEST(TimedReaction1f8, HeadShakesWithTheFlightSpeedsSet) {
    Reaction r;
    ASSERT_TRUE(r.m.call(HEAD));
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01F8, 0x40}}));
    EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 13);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
    EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 1);
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03C62Cu);
    EXPECT_EQ(r.m.read32(FIGHTER + PENDING), LAUNCH);
    EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), 0x4000u);
    EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0x50000u);
    EXPECT_EQ(r.s.velocity_x_asked(), 0xFFFD2000u);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_ACTION, CALL_LINKED_ROUTINE, RESET_ACTOR_LINKS, TARGET_PLAYER_ENTRY,
                                                    SET_TASK_HANDLER, ACTOR_SET_141, ACTOR_CHECK_137_141,
                                                    SET_VELOCITY_X_BY_FACING, UPDATE, HIT_LIST}));
}

TEST(TimedReaction1f8, SpeedEntryLeavesTheGravity) {
    Reaction r;
    r.m.write32(FIGHTER + GRAVITY, 0x1234);
    const Counters before = counters();
    r.m.run_block(0x03C706);
    expect_added(before, 56, 3);
    EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), 0x1234u);
    EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0x50000u);
    EXPECT_EQ(r.m.d(0), 0xFFFD2000u);
}

TEST(TimedReaction1f8, LaunchThenFallToTheLanding) {
    struct Case {
        int32_t landing_value;
        bool landed;
    };
    for (const Case& c : {Case{1, false}, Case{0, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.landing_value);
        Reaction r;
        r.m.write32(FIGHTER + HANDLER, LAUNCH);
        r.m.write16(FIGHTER + ACTION, 0x01F9);
        r.m.write8(FIGHTER + SIDE_FLAGS, 0x11);
        r.m.write8(FIGHTER + MOVE_STEP, 0x22);
        r.s.landing_value = 7;
        pass(r.m);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01F9, 0x40}}));
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{TYPE_SOUND_LIST_C, SET_ACTION, GRAVITY_STEP, UPDATE, HIT_LIST}));
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), AIR);
        r.s.forget_calls();
        r.s.landing_value = c.landing_value;
        pass(r.m);
        if (c.landed) {
            EXPECT_EQ(r.s.recorded_calls(), (std::vector<RecordedCall>{{GRAVITY_STEP, 0x03C74C},
                                                            {SET_ACTION, 0x03E858},
                                                            {RELEASE_TAIL, GameMachine::RETURN_SENTINEL}}));
            EXPECT_EQ(r.s.actions().back(), (Action{0x0193, 0x40}));
        } else {
            EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
        }
        EXPECT_EQ(r.m.read8(FIGHTER + SIDE_FLAGS), 0x11);  // the action at the landing was not $01C4
    }
}

TEST(TimedReaction1f8, ReleaseOfTheHeldReactionsSetsTheFieldsAndRunsTheHead) {
    struct Case {
        uint32_t entry;
        bool sound;
        uint8_t d7_low;
    };
    for (const Case& c : {Case{0x03C882, true, 0x40}, Case{RELEASE, false, 0x40}, Case{0x03C884, false, 0x42}}) {
        SCOPED_TRACE(c.entry);
        Reaction r;
        r.m.a(5) = 0x100A00;
        r.m.write8(0x100A00, 0x99);
        r.m.d(7) = 0x40;
        r.m.write8(FIGHTER + REACTION_CODE, 1);
        r.m.write8(FIGHTER + REACTION_ENTRY, 2);
        r.m.write16(FIGHTER + REACTION_MOVE, 0x0303);
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.s.sounds(), c.sound ? std::vector<uint16_t>{0x1AB8} : std::vector<uint16_t>{});
        EXPECT_EQ(r.m.read8(FIGHTER + REACTION_CODE), 63);
        EXPECT_EQ(r.m.read8(FIGHTER + REACTION_ENTRY), 0);
        EXPECT_EQ(r.m.read16(FIGHTER + REACTION_MOVE), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 13);  // the head's 13 replaces the 11
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01F8, 0x40}}));
        EXPECT_EQ(r.m.d(7) & 0xFF, c.d7_low);
        // The inner entry stores the byte at $004EB9 where A5 points.
        EXPECT_EQ(r.m.read8(0x100A00), c.entry == 0x03C884 ? r.m.read8(0x004EB9) : 0x99);
    }
}

TEST(TimedReaction1f8, ReleaseStopsAtTheBudgetBeforeTheHead) {
    GameMachine m;
    place_fighter(m);
    m.run_block(RELEASE, 0);
    EXPECT_EQ(m.pc(), HEAD);
    EXPECT_EQ(m.read8(FIGHTER + STATE_TIMER), 11);
}

}  // namespace
