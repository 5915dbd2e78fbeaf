// Fall recovery and the shared release tail: the landing wait, staying down until the other
// fighter's bit 3, the 18-pass shake, the release code's side flags, the release tail's bounce
// hold of 8 passes, the bounce fall and landing, and the hand-over to the settling handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Steps the fighter through recovery and release one pass at a time, following the chain by the
// address each state leaves in HANDLER: WAIT, CHECK, SHAKE, then the tail's HOLD, FALL and SETTLE.
// A state that ends often runs its successor in the same pass, so the pass counters start at 1.
// The shake and the bounce hold keep their countdown in the same byte, offset 139, but test it
// differently.
constexpr uint32_t WAIT = 0x03D85A, CHECK = 0x03D878, SHAKE = 0x03D8CE, TAIL = 0x03E858, HOLD = 0x03E8AE,
                   FALL = 0x03E8C2, SETTLE = 0x03E92C;

struct Recovery {
    GameMachine m;
    Services s;
    Recovery() {
        stand_in_services(m, s);
        // SETTLE is stood in so that the landing pass stops there, leaving the handler and the
        // timer value 6 as the landing wrote them.
        s.stand_in(SETTLE);
        place_fighter(m);
        // The fraction 0x1234 is there to show that shaking moves the whole part of X and leaves
        // the low word alone.
        m.write32(FIGHTER + POS_X, 0x00501234);
    }
};

TEST(FallRecovery, WaitsForTheLandingAnimationThenStaysDown) {
    Recovery r;
    r.m.write32(FIGHTER + HANDLER, 0x03D854);
    pass(r.m);  // the store and the first wait pass: still animating
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), WAIT);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 2);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    pass(r.m);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x0238, 0x40}}));
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), CHECK);
    EXPECT_EQ(r.s.count(UPDATE), 2);  // the check ran in the same pass
}

TEST(FallRecovery, ShakesEighteenPassesThenReleases) {
    Recovery r;
    r.m.write32(FIGHTER + HANDLER, CHECK);
    r.m.write8(HOLDER + HOLDER_FLAGS, 0x08);
    pass(r.m);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{TYPE_SOUND_WORD, RANDOM_REACTION_SOUND, ACTOR_SET_141,
                                                    ACTOR_CHECK_137_141, SET_ACTION, UPDATE, HIT_LIST}));
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01EF, 0x40}}));
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), SHAKE);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 4);
    EXPECT_EQ(r.m.read16(FIGHTER + POS_X), 0x0051);
    // The check pass has already shaken once, moving X from 0x0050 to 0x0051, so it counts as the
    // first. The limit of 50 keeps a handler that never leaves SHAKE from hanging the test.
    int shakes = 1;
    while (r.m.read32(FIGHTER + HANDLER) == SHAKE && shakes < 50) {
        pass(r.m);
        ++shakes;
    }
    EXPECT_EQ(shakes, 19);  // 18 shaking passes, the 19th releases
    EXPECT_EQ(r.m.read16(FIGHTER + POS_X), 0x0050);
    EXPECT_EQ(r.m.read16(FIGHTER + POS_X + 2), 0x1234);
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), HOLD);
    // 0xFFFE8000 is -1.5 in 16.16 fixed point. It is asked for by the release tail, which runs in
    // the same pass that ends the shaking.
    EXPECT_EQ(r.s.velocity_x_asked(), 0xFFFE8000u);
}

// Only a borrow (the timer was 0) ends the shaking: a timer byte of $80 or more still shakes,
// although the decrement leaves N set or sets V.
TEST(FallRecovery, OnlyABorrowOfTheTimerEndsTheShaking) {
    // 0x80 drops to 0x7F and sets V, 0x81 and 0xFF keep N set, and 0x01 reaches zero; each still
    // shakes. Only 0x00 borrows.
    for (uint8_t timer : {uint8_t{0x80}, uint8_t{0x81}, uint8_t{0xFF}, uint8_t{0x01}, uint8_t{0x00}}) {
        SCOPED_TRACE(int(timer));
        Recovery r;
        r.m.write32(FIGHTER + HANDLER, SHAKE);
        r.m.write8(FIGHTER + 139, timer);  // bounce_timer
        pass(r.m);
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), timer == 0 ? HOLD : SHAKE);
        if (timer != 0) {
            EXPECT_EQ(r.m.read8(FIGHTER + 139), uint8_t(timer - 1));
        }
    }
}

TEST(FallRecovery, BitClearEntryInFrontOfTheAction) {
    Recovery r;
    // A3 points away from HOLDER to show that the bit is cleared through the register as it was
    // found.
    r.m.a(3) = 0x100900;
    r.m.write8(0x100900, 0xFF);
    r.m.d(0) = 0x0000000B;  // bit 11 & 7 = 3
    const Counters before = counters();
    r.m.run_block(0x03D846);
    expect_added(before, 52, 3);
    EXPECT_EQ(r.m.read8(0x100900), 0xF7);
    EXPECT_EQ(r.m.pc(), SET_ACTION);
}

TEST(ReleaseTail, ReleaseCodeCopiesTheMoveStepOnlyForAction1c4) {
    // 0x11C4 shares its low byte with 0x01C4, so it catches a comparison made on the byte instead
    // of the whole word.
    for (uint16_t action : {0x01C4, 0x01C5, 0x11C4}) {
        Recovery r;
        r.m.write16(FIGHTER + ACTION, action);
        r.m.write8(FIGHTER + MOVE_STEP, 9);
        r.m.write8(FIGHTER + SIDE_FLAGS, 1);
        r.m.d(0) = 0;
        r.m.run_block(0x03C618);  // a landing that runs the release code in line
        EXPECT_EQ(r.m.read8(FIGHTER + SIDE_FLAGS), action == 0x01C4 ? 9 : 1);
        EXPECT_EQ(r.m.d(0) & 0xFFFF, 0x0193u);
        EXPECT_EQ(r.m.pc(), SET_ACTION);
    }
}

TEST(ReleaseTail, BounceHoldsEightPassesFallsAndSettles) {
    Recovery r;
    r.m.write32(FIGHTER + HANDLER, TAIL);
    r.m.write8(FIGHTER + FACING, 0x80);
    r.m.write8(FIGHTER + FACING_SAVED, 0);
    // Nonzero leftovers prove that the tail writes these fields itself: two become 0, and gravity
    // and vertical speed get fresh values.
    for (uint32_t field : {VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}) r.m.write32(FIGHTER + field, 0x11111);
    pass(r.m);
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(FIGHTER + HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), 0x4800u);
    EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0x36000u);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), 0x80);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 6);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_VELOCITY_X_BY_FACING, TYPE_SOUND_FOR_STAGE, SPAWN_SMOKE_MANAGER,
                                                    MOVE_PLAYER_EVENT_BYTE, UPDATE, HIT_LIST}));
    int holds = 1;
    while (r.m.read32(FIGHTER + HANDLER) == HOLD && holds < 50) {
        // The pass that ends the hold also takes the first gravity step. A landing value of 1
        // keeps the fighter in the air there, so the loop stops at FALL and not already at SETTLE.
        r.s.landing_value = 1;
        pass(r.m);
        ++holds;
    }
    EXPECT_EQ(holds, 9);  // 8 holding passes, the 9th begins the fall
    EXPECT_EQ(r.s.count(GRAVITY_STEP), 1);
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), FALL);
    r.s.forget_calls();
    // Zero from the gravity step means landed. Motion is refilled first so that the clearing can
    // be seen.
    r.s.landing_value = 0;
    fill_motion(r.m, 0x55555555);
    pass(r.m);
    expect_motion_cleared(r.m);
    EXPECT_EQ(r.m.read8(FIGHTER + BOUNCE_TIMER), 6);
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), SETTLE);
    EXPECT_EQ(r.s.actions().back(), (Action{0x0238, 0x40}));
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SPAWN_SMOKE_MANAGER, TYPE_SOUND_FOR_STAGE, SET_ACTION,
                                                    SETTLE}));
}

TEST(ReleaseTail, BounceHoldCountIsSigned) {
    struct Case {
        uint8_t timer;
        bool holds;
    };
    // The hold lasts while the byte is above zero as a signed number: 1 and 0x7F hold, but 0x80
    // and 0x81 count as negative and fall. The shake differs, since there 0x80 continues.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{0x80, false}, Case{0x81, false}, Case{0x7F, true}}) {
        SCOPED_TRACE(int(c.timer));
        Recovery r;
        r.m.write32(FIGHTER + HANDLER, HOLD);
        r.m.write8(FIGHTER + BOUNCE_TIMER, c.timer);
        r.s.landing_value = 1;
        pass(r.m);
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), c.holds ? HOLD : FALL);
    }
}

TEST(ReleaseTail, SettlingReturnsEndTheRelease) {
    Recovery r;
    // These two addresses lie inside the settling code behind SETTLE, so they are entered
    // directly, without passing through the stub.
    ASSERT_TRUE(r.m.call(0x03E93A));
    EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{ACTOR_RELEASE_CONTINUATION});
    Recovery h;
    ASSERT_TRUE(h.m.call(0x03E94C));
    EXPECT_EQ(h.s.recorded_calls(), (std::vector<RecordedCall>{{HIT_LIST, 0x03E952}}));
}

}  // namespace
