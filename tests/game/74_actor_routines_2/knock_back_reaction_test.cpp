// The knock-back reaction: the push of -2.5 with action $0237, its move into the second X
// velocity with a brake against it, the exact stop and the 18 passes before the hit reaction.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

// These tests follow the knockback from state to state, mostly entering each one through its
// handler with only the fields it reads prepared. The start pushes the actor and plays an action;
// when that ends, the slide moves the push from +52 to +76 and sets a brake at +80. The stop state
// then polls +76 for zero, and the recovery counts the timer down before handing over to the hit
// reaction. A pass that only waits makes no calls beyond the update and hit list calls that end
// it.
constexpr uint32_t START_KNOCKBACK = 0x0673DE, KNOCKBACK_DECODE = 0x067420, KNOCKBACK_SLIDE = 0x06742A;
constexpr uint32_t KNOCKBACK_STOP = 0x067454, KNOCKBACK_RECOVER = 0x06746C;

TEST(KnockBack, StartPushesAlongTheFacingAndEndsInTheSlideState) {
    // Types 4 and 5 lie on either side of a type test: 4 gets 2 at +250, while 5 keeps the seed
    // $77.
    for (uint16_t type : {4, 5}) {
        SCOPED_TRACE(type);
        ChainRun r;
        r.m.write16(ACTOR + TYPE, type);
        r.m.write32(ACTOR + HEIGHT, 0x00120000);
        r.m.write8(ACTOR + 250, 0x77);
        r.end_animation();
        r.start(START_KNOCKBACK);
        r.pass();
        // The push of -2.5 is $FFFD8000 in 16.16 form, -3 plus a half. The action number is then
        // moved as a word, so the upper half stays and D0 reads $FFFD0237 from there on.
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{QUEUE_SOUND, 0x0673E8, 0x1AD8, 0},
                                                         {SET_VELOCITY_BY_FACING, 0x0673F8, 0xFFFD8000, 0},
                                                         {SPAWN_EFFECT_AT_OBJECT, 0x0673FE, 0xFFFD8000, 0},
                                                         {SET_OBJECT_ACTION, 0x06740E, 0xFFFD0237, 0},
                                                         {UPDATE_FIGHTER_OBJECT, 0x06747E, 0xFFFD0237, 0},
                                                         {ADD_TO_HIT_LIST, 0x067484, 0xFFFD0237, 0}}));
        EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
        EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 4u);
        EXPECT_EQ(r.m.read8(ACTOR + 250), type == 4 ? 2 : 0x77);
        EXPECT_EQ(r.handler(), KNOCKBACK_SLIDE);  // the action start cleared the ended bit
    }
}

TEST(KnockBack, DecodeInsideTheTypeTestOrsIntoA0AndStoresByte250) {
    ChainRun r;
    r.m.write16(ACTOR + TYPE, 5);
    r.m.a(0) = 0x100900;
    r.m.write8(0x100900, 0x10);
    ASSERT_TRUE(r.m.call(KNOCKBACK_DECODE));
    EXPECT_EQ(r.m.read8(0x100900), 0x16);
    EXPECT_EQ(r.m.read8(ACTOR + 250), 2);  // whatever the type
    EXPECT_EQ(r.targets(), then_tail({}));
}

TEST(KnockBack, SlideEndMovesThePushAndBrakesAgainstIt) {
    struct Case {
        uint8_t facing;
        uint32_t brake;
    };
    // The brake is a quarter: $4000, or $FFFFC000 for -0.25. Facing $01 gets the same sign as $80,
    // so the choice goes by the whole byte being zero and not by bit 7. The push of 2.5 is ten
    // such quarters, so steps of that size can meet the exact zero that the stop state needs.
    for (const Case& c : {Case{0x00, 0x00004000}, Case{0x80, 0xFFFFC000}, Case{0x01, 0xFFFFC000}}) {
        SCOPED_TRACE(int(c.facing));
        ChainRun r;
        r.m.write8(ACTOR + FACING, c.facing);
        r.m.write32(ACTOR + 52, 0xFFFD8000);
        r.start(KNOCKBACK_SLIDE);
        r.pass();
        EXPECT_EQ(r.targets(), then_tail({}));  // still sliding
        EXPECT_EQ(r.m.read32(ACTOR + 52), 0xFFFD8000u);
        r.end_animation();
        r.pass();
        EXPECT_EQ(r.targets(), then_tail({}));  // the stop state: the second velocity is not 0 yet
        EXPECT_EQ(r.m.read32(ACTOR + 76), 0xFFFD8000u);
        EXPECT_EQ(r.m.read32(ACTOR + 80), c.brake);
        EXPECT_EQ(r.m.read32(ACTOR + 52), 0u);
        EXPECT_EQ(r.handler(), KNOCKBACK_STOP);
    }
}

TEST(KnockBack, StopWaitsForAnExactZeroAndTheRecoveryLasts18Passes) {
    ChainRun r;
    // The smallest value above zero still keeps the state waiting, so the whole long is compared,
    // not just its upper word.
    r.m.write32(ACTOR + 76, 0x00000001);
    r.start(KNOCKBACK_STOP);
    r.pass();
    EXPECT_EQ(r.targets(), then_tail({}));
    EXPECT_EQ(r.handler(), KNOCKBACK_STOP);

    r.m.write32(ACTOR + 76, 0);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{START_ACTOR_ANIMATION, 0x067460, 0, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x06747E, 0, 0},
                                                     {ADD_TO_HIT_LIST, 0x067484, 0, 0}}));
    // The recovery already runs once in the pass that stops, so a count of 18 shows 17 here, and
    // 17 further passes bring it to 0.
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 17);
    EXPECT_EQ(r.handler(), KNOCKBACK_RECOVER);
    int passes = 1;
    // The limit of 40 ends the loop if the handler should never change.
    while (r.handler() == KNOCKBACK_RECOVER && passes < 40) {
        r.pass();
        EXPECT_EQ(r.targets(), then_tail({}));
        ++passes;
    }
    EXPECT_EQ(passes, 18);  // counted from the pass that stopped
    EXPECT_EQ(r.handler(), ACTOR_HIT_REACTION);
}

TEST(KnockBack, RecoveryEndsOnlyWhenItsCountReachesExactlyZero) {
    struct Case {
        uint8_t timer;
        uint32_t handler;
    };
    // The count is lowered and then compared with zero. 1 becomes 0 and ends, 0 wraps to $FF and
    // $80 becomes $7F, and both of those go on, so neither a borrow nor a sign change ends the
    // recovery.
    for (const Case& c : {Case{2, KNOCKBACK_RECOVER}, Case{1, ACTOR_HIT_REACTION}, Case{0, KNOCKBACK_RECOVER},
                          Case{0x80, KNOCKBACK_RECOVER}}) {
        SCOPED_TRACE(int(c.timer));
        ChainRun r;
        r.m.write8(ACTOR + TIMER, c.timer);
        r.start(KNOCKBACK_RECOVER);
        r.pass();
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), uint8_t(c.timer - 1));
        EXPECT_EQ(r.handler(), c.handler);
        EXPECT_EQ(r.targets(), then_tail({}));
    }
}

}  // namespace
