// Knock-down fall, ground hold and get-up: the fall to the landing, the landing pass with its
// first hold count, the end of the landing animation, 600 counted passes while attached, the
// get-up through the release code, and the entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Steps the fighter through FALL, WAIT and DOWN by running passes on HANDLER, with landing_value
// and ANIM_FLAGS set by hand to trigger the changes. INPUT_COUNTER is shared by WAIT and DOWN, so
// the count carries on when the landing animation ends. The get-up leaves through RELEASE_TAIL,
// whose recorded call marks the end of the hold.
constexpr uint32_t FALL = 0x03D690, WAIT = 0x03D6F8, DOWN = 0x03D716, ATTACH_FLAG = 160;

// The other object starts attached; a test that wants the immediate get-up clears ATTACH_FLAG
// again.
struct Knockdown {
    GameMachine m;
    Services s;
    Knockdown() {
        stand_in_services(m, s);
        s.stand_in(RELEASE_TAIL);
        place_fighter(m);
        m.write8(HOLDER + ATTACH_FLAG, 1);
    }
};

TEST(KnockdownFall, LandsAndHoldsSixHundredPassesThenGetsUp) {
    Knockdown k;
    k.m.write32(FIGHTER + HANDLER, FALL);
    k.s.landing_value = 3;
    pass(k.m);
    EXPECT_EQ(k.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
    k.s.forget_calls();
    k.s.landing_value = 0;
    // Nonzero motion is written just before the landing pass, so the zeros found afterwards must
    // come from that pass.
    fill_motion(k.m, 0x10001000);
    pass(k.m);
    EXPECT_EQ(k.s.actions(), (std::vector<Action>{{0x0193, 0x40}}));
    expect_motion_cleared(k.m);
    EXPECT_EQ(k.m.read16(FIGHTER + INPUT_COUNTER), 599);  // the hold test ran in the landing pass
    EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), WAIT);
    EXPECT_EQ(k.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, SPAWN_SMOKE_MANAGER, UPDATE, HIT_LIST}));
    // Bit 7 of ANIM_FLAGS marks the end of the animation. The pass that sees it starts the next
    // action and still takes one from the count.
    k.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    pass(k.m);
    EXPECT_EQ(k.s.actions().back(), (Action{0x0238, 0x40}));
    EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), DOWN);
    EXPECT_EQ(k.m.read16(FIGHTER + INPUT_COUNTER), 598);
    int passes = 2;
    while (k.m.read32(FIGHTER + HANDLER) == DOWN && k.s.count(RELEASE_TAIL) == 0 && passes < 700) {
        pass(k.m);
        ++passes;
    }
    EXPECT_EQ(passes, 601);
    EXPECT_EQ(k.s.count(ACTOR_SET_141), 1);
    EXPECT_EQ(k.s.actions().back(), (Action{0x0193, 0x40}));
    EXPECT_EQ(k.s.recorded_calls().back().target, RELEASE_TAIL);
}

TEST(KnockdownFall, DetachedAtTheLandingGetsUpAtOnce) {
    Knockdown k;
    k.m.write8(HOLDER + ATTACH_FLAG, 0);
    k.m.write32(FIGHTER + HANDLER, FALL);
    k.s.landing_value = -1;
    pass(k.m);
    // No count is taken when the fighter is already detached: the 600 stored at the landing is
    // left whole and the get-up runs in the same pass.
    EXPECT_EQ(k.m.read16(FIGHTER + INPUT_COUNTER), 600);
    EXPECT_EQ(k.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, SPAWN_SMOKE_MANAGER, ACTOR_SET_141,
                                                    ACTOR_CHECK_137_141, SET_ACTION, RELEASE_TAIL}));
}

TEST(KnockdownFall, HoldCountGetsUpOnlyOnTheBorrow) {
    struct Case {
        uint16_t count, after;
        bool up;
    };
    // Only 0 wraps to 0xFFFF and gets up. The case 0x8001 to 0x8000 would fail if the code tested
    // the sign of the result instead of the borrow.
    for (const Case& c : {Case{0, 0xFFFF, true}, Case{1, 0, false}, Case{0x8000, 0x7FFF, false},
                          Case{0x8001, 0x8000, false}, Case{0xFFFF, 0xFFFE, false}}) {
        SCOPED_TRACE(c.count);
        for (uint32_t handler : {WAIT, DOWN}) {
            Knockdown k;
            k.m.write32(FIGHTER + HANDLER, handler);
            k.m.write16(FIGHTER + INPUT_COUNTER, c.count);
            pass(k.m);
            EXPECT_EQ(k.m.read16(FIGHTER + INPUT_COUNTER), c.after);
            EXPECT_EQ(k.s.count(RELEASE_TAIL), c.up ? 1 : 0);
            // A get-up replaces the rest of the pass, so UPDATE runs only while the hold
            // continues.
            EXPECT_EQ(k.s.count(UPDATE), c.up ? 0 : 1);
        }
    }
}

TEST(KnockdownFall, EntriesInsideInstructions) {
    Knockdown k;
    // Four different values show which clears the entry skips: the first three survive and only
    // EXTRA_ACCEL_X becomes 0.
    k.m.write32(FIGHTER + AUX_VEL_X, 1);
    k.m.write32(FIGHTER + AUX_ACCEL_X, 2);
    k.m.write32(FIGHTER + EXTRA_VEL_X, 3);
    k.m.write32(FIGHTER + EXTRA_ACCEL_X, 4);
    k.m.write8(HOLDER + ATTACH_FLAG, 1);
    ASSERT_TRUE(k.m.call(0x03D6CC));
    EXPECT_EQ(k.m.read32(FIGHTER + AUX_VEL_X), 1u);
    EXPECT_EQ(k.m.read32(FIGHTER + AUX_ACCEL_X), 2u);
    EXPECT_EQ(k.m.read32(FIGHTER + EXTRA_VEL_X), 3u);
    EXPECT_EQ(k.m.read32(FIGHTER + EXTRA_ACCEL_X), 0u);

    Knockdown inner;
    // A0 must point to writable memory, since the bytes run from this entry change the byte there.
    // In D0 the upper word must stay 0xABCD while the low word goes from 0x0001 to 0x0015.
    inner.m.a(0) = 0x100900;
    inner.m.write8(0x100900, 0x02);
    inner.m.d(0) = 0xABCD0001;
    ASSERT_TRUE(inner.m.call(0x03D69A));
    EXPECT_EQ(inner.m.read8(0x100900), 0xBB);
    EXPECT_EQ(inner.m.d(0), 0xABCD0015u);
    EXPECT_EQ(inner.s.recorded_calls(), (std::vector<RecordedCall>{{HIT_LIST, 0x03D6A8}}));

    Knockdown bset;
    // The low byte 0x00 becomes 0x7F and bit 8 is kept, giving 0x17F. The action number then comes
    // from D0 as the caller left it.
    bset.m.d(6) = 0x100;
    bset.m.d(0) = 0x1234;
    ASSERT_TRUE(bset.m.call(0x03D706));
    EXPECT_EQ(bset.m.d(6), 0x17Fu);
    EXPECT_EQ(bset.s.actions().front().number, 0x1234);
}

}  // namespace
