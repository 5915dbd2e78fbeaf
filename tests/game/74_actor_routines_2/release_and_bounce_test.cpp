// The release and bounce chain's state heads: the release with the fighter's position as its
// reference, the launches with a speed set, the three passes on the ground, the second throw-off
// and landing and the signed recovery count. The code that goes on from the release's lookup,
// from the first launch and from the first landing is the held-object reactions'; it is stood in
// where these heads return into it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

// The two launch entries lie two bytes apart: the first runs an instruction that clears D2, the
// second starts just past it, so a D2 given by the caller stands.
constexpr uint32_t BOUNCE_LAUNCH = 0x067508, BOUNCE_LAUNCH_B = 0x06750A, BOUNCE_AIRBORNE = 0x067514;
constexpr uint32_t BOUNCE_DOWN = 0x067570, BOUNCE_SECOND_AIRBORNE = 0x067584, BOUNCE_RECOVER = 0x0675D4;
// Where the held-object reactions' code takes over.
constexpr uint32_t AFTER_RELEASE_LOOKUP = 0x0674B6, AFTER_LAUNCH_MOTION = 0x06750E, AFTER_FIRST_GRAVITY = 0x06751A;

TEST(ReleaseBounce, ReleaseTakesTheFighterAsReferenceAndLooksUpItsAction) {
    ChainRun r;
    r.s.record(AFTER_RELEASE_LOOKUP);  // ends the call where the held-object code goes on
    r.m.write8(ACTOR + 168, 0x12);
    r.m.write8(ACTOR + 175, 0x00);
    r.m.write8(ACTOR + OBJECT_FLAGS, 0x81);
    r.m.write32(OTHER + 32, 0x00A08000);
    r.m.write32(OTHER + 40, 0x00304000);
    r.start(RELEASE_REACTION);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{LOOKUP_CODE_WORD, AFTER_RELEASE_LOOKUP, 0, 0},
                                                     {AFTER_RELEASE_LOOKUP, 0x0FFFF0, 0, 0}}));
    EXPECT_EQ(r.m.read8(ACTOR + 168), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
    EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS), 0x61);  // bits 6 and 5 set, bit 7 cleared
    // The long at +32 of the other fighter goes to +44 and the one at +40 goes to +48; the two
    // values differ, so a swapped copy fails.
    EXPECT_EQ(r.m.read32(ACTOR + 44), 0x00A08000u);
    EXPECT_EQ(r.m.read32(ACTOR + 48), 0x00304000u);
    EXPECT_EQ(r.s.recorder.calls()[0].a(3), OTHER);
}

TEST(ReleaseBounce, LaunchesTakeTheFirstOrTheGivenSpeedSet) {
    struct Case {
        uint32_t entry, d2_in, d2_at_call;
    };
    // The 0x1234 in the high word shows that the first entry clears the whole long: a word clear
    // would leave 0x12340000. The second entry passes its 4 on unchanged.
    for (const Case& c : {Case{BOUNCE_LAUNCH, 0x12340004, 0}, Case{BOUNCE_LAUNCH_B, 4, 4}}) {
        SCOPED_TRACE(c.entry);
        ChainRun r;
        r.s.record(AFTER_LAUNCH_MOTION);
        r.m.d(2) = c.d2_in;
        r.start(c.entry);
        r.pass();
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{SET_REACTION_MOTION, AFTER_LAUNCH_MOTION}));
        EXPECT_EQ(r.s.calls()[0].return_address, AFTER_LAUNCH_MOTION);
        EXPECT_EQ(r.s.recorder.calls()[0].d(2), c.d2_at_call);
    }
}

// The state makes its gravity call and returns into the stood-in address, so the branch on the
// result is not run here.
TEST(ReleaseBounce, AirborneStateHandsItsGravityResultOn) {
    ChainRun r;
    r.s.record(AFTER_FIRST_GRAVITY);
    r.start(BOUNCE_AIRBORNE);
    r.pass();
    EXPECT_EQ(r.s.calls()[0], (ServiceCall{GRAVITY_STEP, AFTER_FIRST_GRAVITY, 0, 0}));
}

// The timer starts at 2: the first pass brings it to 1 and runs only the tail, the second brings
// it to 0, starts the motion with D2 at 4 and stores the next state.
TEST(ReleaseBounce, GroundPassesEndInTheSecondSpeedSet) {
    ChainRun r;
    r.m.write8(ACTOR + TIMER, 2);
    r.start(BOUNCE_DOWN);
    r.pass();
    EXPECT_EQ(r.targets(), then_tail({}));
    EXPECT_EQ(r.s.calls()[0].return_address, 0x0675EAu);
    EXPECT_EQ(r.s.recorder.calls()[0].a(3), OTHER);  // the tail loads A3
    EXPECT_EQ(r.handler(), BOUNCE_DOWN);

    r.pass();  // 1 to 0
    EXPECT_EQ(r.targets(), then_tail({SET_REACTION_MOTION}));
    EXPECT_EQ(r.s.calls()[0].return_address, 0x06757Cu);
    EXPECT_EQ(r.s.recorder.calls()[0].d(2), 4u);
    EXPECT_EQ(r.handler(), BOUNCE_SECOND_AIRBORNE);
}

// Landing, the animation start and the first recovery count happen in one pass, so the handler is
// already the recovery state when the tail has run.
TEST(ReleaseBounce, SecondLandingClearsTheMotionAndStartsTheRecovery) {
    ChainRun r;
    // One entry covers the first pass; with the list used up, the second gravity step answers 0.
    r.airborne = {true};
    r.start(BOUNCE_SECOND_AIRBORNE);
    r.pass();
    EXPECT_EQ(r.targets(), then_tail({GRAVITY_STEP}));
    EXPECT_EQ(r.handler(), BOUNCE_SECOND_AIRBORNE);

    r.fill_landing_fields(0x22222222);
    r.pass();  // exactly 0: landed
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{GRAVITY_STEP, 0x06758A, 0, 0},
                                                     {QUEUE_SOUND_FOR_STAGE, 0x067592, 0, 0},
                                                     {SPAWN_SMOKE_MANAGER, 0x0675BA, 0, 0},
                                                     {START_ACTOR_ANIMATION, 0x0675C0, 0, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x0675EA, 0, 0},
                                                     {ADD_TO_HIT_LIST, 0x0675F0, 0, 0}}));
    EXPECT_EQ(r.landing_fields(), std::vector<uint32_t>(7, 0));
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 4u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 7);
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 11);  // 12, and the recovery's first count this pass
    EXPECT_EQ(r.handler(), BOUNCE_RECOVER);
}

// Unlike the ground count, which needs exactly 0, this count is judged by its sign after the
// decrement.
TEST(ReleaseBounce, RecoveryEndsOnASignedCount) {
    for (const CountCase& c : SIGNED_COUNTS) {
        SCOPED_TRACE(int(c.count));
        ChainRun r;
        r.m.write8(ACTOR + TIMER, c.count);
        r.start(BOUNCE_RECOVER);
        r.pass();
        EXPECT_EQ(r.targets(), then_tail({}));
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), static_cast<uint8_t>(c.count - 1));
        EXPECT_EQ(r.handler(), c.ends ? ACTOR_HIT_REACTION : BOUNCE_RECOVER);
    }
}

TEST(ReleaseBounce, GroundCountEndsOnlyAtExactlyZero) {
    struct Case {
        uint8_t timer, after;
        bool ends;
    };
    // Going from 1 to 0 ends the count. A start of 0 wraps to 0xFF and 0x81 goes to 0x80; both are
    // negative as signed bytes, yet the state goes on, so a sign test here would be wrong.
    for (const Case& c : {Case{1, 0, true}, Case{0, 0xFF, false}, Case{0x81, 0x80, false}}) {
        SCOPED_TRACE(int(c.timer));
        ChainRun r;
        r.m.write8(ACTOR + TIMER, c.timer);
        r.start(BOUNCE_DOWN);
        r.pass();
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), c.after);
        EXPECT_EQ(r.targets(), then_tail(c.ends ? std::vector<uint32_t>{SET_REACTION_MOTION} : std::vector<uint32_t>{}));
        EXPECT_EQ(r.handler(), c.ends ? BOUNCE_SECOND_AIRBORNE : BOUNCE_DOWN);
    }
}

TEST(ReleaseBounce, SecondLandingTakesANegativeGravityResultAsLanded) {
    ChainRun r;
    // With N set and V clear a signed test for zero or less holds, while a test for equality alone
    // would keep the fighter in the air.
    r.s.effects[GRAVITY_STEP] = [](GameMachine& g) {  // below 0: N set, Z, V and C clear
        g.flag(FLAG_N) = 1;
        g.flag(FLAG_Z) = 0;
        g.flag(FLAG_V) = 0;
        g.flag(FLAG_C) = 0;
    };
    r.start(BOUNCE_SECOND_AIRBORNE);
    r.pass();
    EXPECT_EQ(r.targets(), then_tail({GRAVITY_STEP, QUEUE_SOUND_FOR_STAGE, SPAWN_SMOKE_MANAGER, START_ACTOR_ANIMATION}));
    EXPECT_EQ(r.handler(), BOUNCE_RECOVER);
}

// From 0x81, setting bit 6 gives 0xC1, clearing bit 7 gives 0x41 and setting bit 5 gives 0x61. The
// final value is the same in another order, so only the logged writes can prove this one.
TEST(ReleaseBounce, ReleaseSetsBit6ClearsBit7AndSetsBit5InThatOrder) {
    ChainRun r;
    r.s.record(AFTER_RELEASE_LOOKUP);
    r.m.write8(ACTOR + OBJECT_FLAGS, 0x81);
    r.start(RELEASE_REACTION);
    access_log_begin();
    r.pass();
    std::vector<uint32_t> flags;
    for (const LoggedAccess& a : writes_of(end_access_log(0, 0)))
        if (a.addr == ACTOR + OBJECT_FLAGS) flags.push_back(a.value);
    EXPECT_EQ(flags, (std::vector<uint32_t>{0xC1, 0x41, 0x61}));
}

TEST(ReleaseBounce, SecondLandingClearsTheMotionLongsInTheirOrder) {
    ChainRun r;
    r.fill_landing_fields(0x22222222);
    r.start(BOUNCE_SECOND_AIRBORNE);
    access_log_begin();
    r.pass();  // landed
    std::vector<uint32_t> cleared;
    // The write at the field's own address is what counts: the low half of a long cleared as two
    // words is at the field plus 2, which matches no listed field, so each clear appears once.
    for (const LoggedAccess& a : writes_of(end_access_log(0, 0)))
        for (uint32_t field : LANDING_CLEARS)
            if (a.addr == ACTOR + field) cleared.push_back(field);
    EXPECT_EQ(cleared, (std::vector<uint32_t>{52, 56, 60, 76, 80, 68, 40}));
}

}  // namespace
