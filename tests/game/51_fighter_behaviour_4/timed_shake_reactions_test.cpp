// The timed shake reactions of the $0150 launch: every head's action and wait, the common tail
// (linked, reaction state 8, the shake wait with the launch as continuation), the $03D14A head's
// link and height tests and its timer by the attack data, the task creations in front of the
// $03CAC0 head, the wait for the animation's end at $03D7DC, and the budget at the branches back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t SHAKE_WAIT = 0x03C62C, LAUNCH_150 = 0x03C5DC, DRIFT_HOLD = 0x03D1CA;

struct Reaction {
    GameMachine m;
    Services s;
    Reaction() {
        stand_in_services(m, s);
        place_fighter(m);
    }
};

void expect_common_tail(Reaction& r, uint32_t continuation) {
    EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 1);
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), SHAKE_WAIT);
    EXPECT_EQ(r.m.read32(FIGHTER + PENDING), continuation);
    ASSERT_GE(r.s.recorded_calls().size(), 2u);
    EXPECT_EQ(r.s.recorded_calls()[r.s.recorded_calls().size() - 2], (RecordedCall{UPDATE, r.s.recorded_calls()[r.s.recorded_calls().size() - 2].return_address}));
    EXPECT_EQ(r.s.recorded_calls().back().target, HIT_LIST);
}

TEST(TimedShakeReactions, EveryHeadStartsItsActionAndWaitsForTheLaunch) {
    struct Case {
        uint32_t head;
        uint16_t action;
        uint8_t timer;
        std::vector<uint16_t> sounds;
        int tasks;
    };
    const Case cases[] = {
        {0x03C584, 0x0150, 13, {}, 0},      {0x03C66C, 0x01C4, 13, {0x153B}, 0},
        {0x03C69A, 0x01E2, 13, {}, 0},      {0x03CAC0, 0x01E2, 11, {}, 0},
        {0x03D4CA, 0x01E2, 11, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.head);
        Reaction r;
        r.m.write32(FIGHTER + ATTACK_FLAGS, 0xFFFFFFFF);
        r.m.write8(FIGHTER + SIDE_FLAGS, 0x5A);
        r.m.write8(FIGHTER + MOVE_STEP, 0x77);
        ASSERT_TRUE(r.m.call(c.head));
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{c.action, 0x40}}));
        EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), c.timer);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
        EXPECT_EQ(r.s.sounds(), c.sounds);
        EXPECT_EQ(static_cast<int>(r.s.tasks().size()), c.tasks);
        const bool side_moved = c.head == 0x03C66C;
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), side_moved ? 0x5A : 0x77);
        EXPECT_EQ(r.m.read8(FIGHTER + SIDE_FLAGS), side_moved ? 0 : 0x5A);
        expect_common_tail(r, LAUNCH_150);
    }
}

TEST(TimedShakeReactions, TaskCreationsInFrontOfTheElevenPassHead) {
    struct Case {
        uint32_t entry;
        uint32_t d0_at_creation;
    };
    for (const Case& c : {Case{0x03D4CA, 0x12345601}, Case{0x03D4C6, 0x1234566F}}) {
        SCOPED_TRACE(c.entry);
        Reaction r;
        r.m.d(0) = 0x12345601;
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.s.tasks(), (std::vector<CreatedTask>{{0x040054, 0x6000, FIGHTER, c.d0_at_creation},
                                                       {0x04006E, 0x6000, FIGHTER, c.d0_at_creation}}));
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01E2, 0x40}}));
        EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 11);
    }
}

TEST(TimedShakeReactions, Head134TestsTheHolderThenTheHeight) {
    Reaction linked;
    linked.m.write8(HOLDER + LINK_STATE, 1);
    linked.m.write32(FIGHTER + HEIGHT, 0x10000);
    const Counters before = counters();
    linked.m.run_block(0x03D14A);
    expect_added(before, 38, 3);
    ASSERT_TRUE(linked.m.call(0x03D14A));
    EXPECT_EQ(linked.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});
    EXPECT_EQ(linked.m.a(3), HOLDER);
    EXPECT_EQ(linked.m.read8(FIGHTER + LINK_STATE), 0);
    EXPECT_TRUE(linked.s.actions().empty());

    Reaction air;
    air.m.write32(FIGHTER + HEIGHT, 0x00000001);
    ASSERT_TRUE(air.m.call(0x03D14A));
    EXPECT_EQ(air.s.actions(), (std::vector<Action>{{0x0150, 0x40}}));
    EXPECT_EQ(air.m.read8(FIGHTER + STATE_TIMER), 13);
    expect_common_tail(air, LAUNCH_150);
}

TEST(TimedShakeReactions, Head134OnTheGroundShakesBeforeTheDriftingHold) {
    struct Case {
        uint32_t attack_data;
        uint8_t timer;
    };
    for (const Case& c : {Case{0, 8}, Case{0x00020000, 6}, Case{0x00080000, 6}, Case{0x00200000, 6},
                          Case{0x00800000, 6}, Case{0xFF55FFFF, 8}, Case{0x00AA0000, 6}}) {
        SCOPED_TRACE(c.attack_data);
        Reaction r;
        r.m.write32(FIGHTER + ATTACK_DATA, c.attack_data);
        ASSERT_TRUE(r.m.call(0x03D14A));
        EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), c.timer);
        EXPECT_EQ(r.m.d(7), c.attack_data & 0x00AA0000);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x0134, 0x40}}));
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{CALL_LINKED_ROUTINE, RESET_ACTOR_LINKS, TYPE_SOUND_WORD,
                                                        RANDOM_REACTION_SOUND, TARGET_PLAYER_ENTRY, ACTOR_SET_141,
                                                        ACTOR_CHECK_137_141, SET_ACTION, SET_TASK_HANDLER, UPDATE,
                                                        HIT_LIST}));
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 0u);  // this head leaves the reaction fields
        expect_common_tail(r, DRIFT_HOLD);
    }
}

TEST(TimedShakeReactions, WaitsForTheAnimationEndThenRunsTheHead) {
    for (uint8_t anim : {0x00, 0x7F, 0x80}) {
        SCOPED_TRACE(int(anim));
        Reaction r;
        r.m.write32(FIGHTER + HANDLER, 0x03D7DC);
        r.m.write8(FIGHTER + ANIM_FLAGS, anim);
        pass(r.m);
        if (anim & 0x80) {
            EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01E2, 0x40}}));
            EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 13);
            expect_common_tail(r, LAUNCH_150);
        } else {
            EXPECT_EQ(r.s.recorded_calls(), (std::vector<RecordedCall>{{UPDATE, 0x03D7EE}, {HIT_LIST, 0x03D7F4}}));
            EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03D7DCu);
        }
    }
}

TEST(TimedShakeReactions, BranchesBackStopAtTheBudget) {
    struct Case {
        uint32_t entry, target;
    };
    for (const Case& c : {Case{0x03CAD6, 0x03C59E}, Case{0x03D4EE, 0x03CAC0}, Case{0x03C6B0, 0x03C59E},
                          Case{0x03C68C, 0x03C59E}}) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        place_fighter(m);
        m.run_block(c.entry, 0);
        EXPECT_EQ(m.pc(), c.target);
    }
}

}  // namespace
