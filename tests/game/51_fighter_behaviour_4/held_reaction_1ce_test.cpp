// Held reaction $01CE with timed release, and the air launch $01DD: the ground hold of 600
// counted passes while the other object stays attached, the release launch and fall, and the low
// throw in the air with its shake wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Exercises a hold that ends by count or by detachment, and the two ways out of its head: the
// ground path for a height of zero or below, the air path for a positive one. HEAD falls into the
// HOLD code, and HOLD on release falls into the FALL code, so one pass can cross several states.
// The tests therefore check INPUT_COUNTER and HANDLER together, and use landing_value to decide
// whether a fall step lands.
constexpr uint32_t HEAD = 0x03D538, HOLD = 0x03D5BA, FALL = 0x03D620, ATTACH_FLAG = 160;

// ATTACH_FLAG is set on the other object, not on the fighter, so the hold lasts by default.
// RELEASE_TAIL is replaced because the landing path ends there.
struct Held {
    GameMachine m;
    Services s;
    Held() {
        stand_in_services(m, s);
        s.stand_in(RELEASE_TAIL);
        place_fighter(m);
        m.write8(HOLDER + ATTACH_FLAG, 1);
    }
};

TEST(HeldReaction1ce, GroundHoldLastsSixHundredPasses) {
    Held h;
    fill_motion(h.m, 0x80000001);  // a height below the ground takes the ground path
    h.m.write8(FIGHTER + FACING_TO_RELATED, 0x00);
    h.m.write8(FIGHTER + FACING, 0x11);
    h.m.write32(FIGHTER + HANDLER, HEAD);
    pass(h.m);
    expect_motion_cleared(h.m);
    EXPECT_EQ(h.m.read8(FIGHTER + FACING), 0x00);
    EXPECT_EQ(h.m.read8(FIGHTER + FACING_SAVED), 0x00);
    EXPECT_EQ(h.m.read8(FIGHTER + FACING_HOLD), 0x80);
    EXPECT_EQ(h.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
    EXPECT_EQ(h.s.actions(), (std::vector<Action>{{0x01CE, 0x40}}));
    EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), HOLD);
    // The head stores 600 and the hold code counts once in the same pass.
    EXPECT_EQ(h.m.read16(FIGHTER + INPUT_COUNTER), 599);
    int passes = 1;
    // A positive value keeps the fighter in the air; with 0 the fall step inside the release pass
    // would already land and go to RELEASE_TAIL.
    h.s.landing_value = 1;
    while (h.m.read32(FIGHTER + HANDLER) == HOLD && passes < 700) {
        pass(h.m);
        ++passes;
    }
    // Pass 1 leaves 599 and pass 600 leaves 0. Pass 601 borrows to 0xFFFF and releases. The limit
    // of 700 keeps a broken release from looping for ever.
    EXPECT_EQ(passes, 601);
    EXPECT_EQ(h.m.read16(FIGHTER + INPUT_COUNTER), 0xFFFF);
    EXPECT_EQ(h.s.actions().back(), (Action{0x0150, 0x40}));
    EXPECT_EQ(h.m.read32(FIGHTER + GRAVITY), 0x4000u);
    EXPECT_EQ(h.m.read32(FIGHTER + VSPEED), 0x50000u);
    EXPECT_EQ(h.s.velocity_x_asked(), 0xFFFD2000u);
    EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), FALL);
}

TEST(HeldReaction1ce, DetachedAtOnceReleasesInTheHeadsPass) {
    for (uint32_t height : {0u, 0x80000000u}) {  // zero and below take the ground path
        Held h;
        h.m.write8(HOLDER + ATTACH_FLAG, 0);
        h.m.write32(FIGHTER + HEIGHT, height);
        h.s.landing_value = 1;
        ASSERT_TRUE(h.m.call(HEAD));
        // The attach flag is tested before the count, so a detached fighter releases with the full
        // 600 still in the counter. The first SET_ACTION below belongs to the hold, the second to
        // the release.
        EXPECT_EQ(h.m.read16(FIGHTER + INPUT_COUNTER), 600);
        EXPECT_EQ(h.s.targets(), (std::vector<uint32_t>{CALL_LINKED_ROUTINE, RESET_ACTOR_LINKS, MOVE_PLAYER_EVENT_BYTE,
                                                        SET_ACTION, TYPE_SOUND_WORD, ACTOR_SET_141, ACTOR_CHECK_137_141,
                                                        SET_VELOCITY_X_BY_FACING, SET_ACTION, GRAVITY_STEP, UPDATE,
                                                        HIT_LIST}));
    }
}

TEST(HeldReaction1ce, HoldCountReleasesOnlyOnTheBorrow) {
    struct Case {
        uint16_t count, after;
        bool released;
    };
    // The release depends on the borrow out of 0, not on the sign of the result: 0x8001 becomes
    // 0x8000, which is negative, and the hold goes on. 0x8000 to 0x7FFF covers signed overflow.
    for (const Case& c : {Case{0, 0xFFFF, true}, Case{1, 0, false}, Case{0x8000, 0x7FFF, false},
                          Case{0x8001, 0x8000, false}, Case{0xFFFF, 0xFFFE, false}}) {
        SCOPED_TRACE(c.count);
        Held h;
        h.m.write32(FIGHTER + HANDLER, HOLD);
        h.m.write16(FIGHTER + INPUT_COUNTER, c.count);
        pass(h.m);
        EXPECT_EQ(h.m.read16(FIGHTER + INPUT_COUNTER), c.after);
        EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), c.released ? FALL : HOLD);
        EXPECT_EQ(h.s.count(TYPE_SOUND_WORD), c.released ? 1 : 0);
    }
}

TEST(HeldReaction1ce, FallLandsAtZero) {
    for (int32_t landing : {1, 0, -2}) {  // zero or below (signed) lands
        Held h;
        h.m.write32(FIGHTER + HANDLER, FALL);
        h.s.landing_value = landing;
        pass(h.m);
        // A landing leaves the pass through RELEASE_TAIL, so the fall code's own UPDATE and
        // HIT_LIST must not run as well.
        EXPECT_EQ(h.s.targets(), landing > 0 ? (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST})
                                             : (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, RELEASE_TAIL}));
    }
}

TEST(HeldReaction1ce, AirLaunchWithItsShakeWait) {
    struct Case {
        uint32_t entry;
        uint32_t gravity;
        bool linked;
    };
    // The second entry lies past the link and gravity set-up, so the seeded 0x7777 and the clear
    // link byte survive while the rest of the launch is the same.
    for (const Case& c : {Case{HEAD, 0x4000, true}, Case{0x03D646, 0x7777, false}}) {
        SCOPED_TRACE(c.entry);
        Held h;
        // The smallest positive height is enough to choose the air path.
        h.m.write32(FIGHTER + HEIGHT, 1);
        h.m.write32(FIGHTER + GRAVITY, 0x7777);
        ASSERT_TRUE(h.m.call(c.entry));
        EXPECT_EQ(h.m.read32(FIGHTER + GRAVITY), c.gravity);
        EXPECT_EQ(h.m.read32(FIGHTER + VSPEED), 0x18000u);
        EXPECT_EQ(h.s.velocity_x_asked(), 0xFFFE0000u);
        EXPECT_EQ(h.s.actions(), (std::vector<Action>{{0x01DD, 0x40}}));
        EXPECT_EQ(h.m.read8(FIGHTER + STATE_TIMER), 10);
        EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), 0x03C62Cu);
        // HANDLER holds the shake wait, and PENDING holds the routine that is to follow it.
        EXPECT_EQ(h.m.read32(FIGHTER + PENDING), 0x03D690u);
        EXPECT_EQ(h.m.read8(FIGHTER + LINK_STATE), c.linked ? 1 : 0);
        EXPECT_EQ(h.s.recorded_calls().back(), (RecordedCall{HIT_LIST, 0x03D68E}));
    }
}

}  // namespace
