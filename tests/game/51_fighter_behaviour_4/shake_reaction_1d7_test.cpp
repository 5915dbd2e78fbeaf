// Shake reaction with input countdown: the link test, the $01D7 pose held until its animation
// ends, the 300-pass countdown with the other object's counter lowered by the slot input and the
// shake, the release launch and landing, and the entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Takes the shake reaction from its head through the pose wait and the countdown to the launch and
// landing. The handler long steps through HEAD, WAIT, COUNT and FALL, and bit 7 of the animation
// flags ends the wait. The input reduction at REDUCE is replaced by a counter, so these tests
// check when it is called and not what it subtracts.
constexpr uint32_t HEAD = 0x03E6E4, WAIT = 0x03E71E, COUNT = 0x03E752, FALL = 0x03E7AC, REDUCE = 0x03E7C6;

struct Shake : ReactionRig {
    int reductions = 0;
    uint32_t d0_at_reduction = 0;
    Shake() {
        // The callback captures this, so it goes on writing to the Shake it was built in; a copy
        // would not receive the counts.
        s.stand_in(REDUCE, [this](services::ServiceContext& g) {
            ++reductions;
            d0_at_reduction = g.d(0);
        });
        m.patch_rom(0x03C668, {0x0001, 0xFFFF});
    }
};

TEST(ShakeReaction1d7, LinkedOtherHandsOver) {
    Shake k;
    k.m.write8(HOLDER + LINK_STATE, 1);
    ASSERT_TRUE(k.m.call(HEAD));
    EXPECT_EQ(k.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});
    EXPECT_EQ(k.m.a(3), HOLDER);
    // The hand-over leaves before the hold mark is set, so a linked holder means that no pose
    // starts.
    EXPECT_EQ(k.m.read8(FIGHTER + HOLD_MARK), 0);
}

TEST(ShakeReaction1d7, PoseCountdownAndRelease) {
    Shake k;
    k.m.write32(FIGHTER + HANDLER, HEAD);
    pass(k.m);
    EXPECT_EQ(k.s.actions(), (std::vector<Action>{{0x01D7, 0x40}}));
    EXPECT_EQ(k.m.read8(FIGHTER + HOLD_MARK), 0xFF);
    EXPECT_EQ(k.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
    EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), WAIT);
    pass(k.m);
    EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), WAIT);  // still animating
    k.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    pass(k.m);
    EXPECT_EQ(k.s.actions().back(), (Action{0x01D8, 0x40}));
    EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), COUNT);
    EXPECT_EQ(k.m.read16(FIGHTER + INPUT_COUNTER), 299);  // the first count in the same pass
    EXPECT_EQ(k.m.read8(FIGHTER + STATE_TIMER), 1);
    // Starts at 1 because the pass that entered COUNT already took the count from 300 to 299. The
    // limit of 400 ends the loop if the handler never leaves COUNT.
    int passes = 1;
    k.s.landing_value = 1;
    while (k.m.read32(FIGHTER + HANDLER) == COUNT && passes < 400) {
        pass(k.m);
        ++passes;
    }
    EXPECT_EQ(passes, 300);
    // The reduction also runs in the pass that releases, hence 300 calls and not 299.
    EXPECT_EQ(k.reductions, 300);
    EXPECT_EQ(k.s.actions().back(), (Action{0x0150, 0x40}));
    EXPECT_EQ(k.m.read32(FIGHTER + GRAVITY), 0x4000u);
    EXPECT_EQ(k.m.read32(FIGHTER + VSPEED), 0x50000u);
    EXPECT_EQ(k.s.velocity_x_asked(), 0xFFFD2000u);
    EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), FALL);
    k.s.forget_calls();
    k.s.landing_value = 0;
    pass(k.m);
    EXPECT_EQ(k.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, RELEASE_TAIL}));
}

TEST(ShakeReaction1d7, CountAtOneZeroOrTheSignBoundaryReleases) {
    struct Case {
        uint16_t counter;
        bool releases;
    };
    // The release comes when the lowered count is zero or less in signed terms, with overflow
    // taken into account: 1 becomes 0 and releases, 2 becomes 1 and goes on. 0x8000 releases
    // although its stored result would be 0x7FFF.
    for (const Case& c : {Case{1, true}, Case{0, true}, Case{0x8000, true}, Case{2, false}, Case{0x8001, true}}) {
        SCOPED_TRACE(c.counter);
        Shake k;
        k.m.write32(FIGHTER + HANDLER, COUNT);
        k.m.write16(FIGHTER + INPUT_COUNTER, c.counter);
        k.s.landing_value = 1;
        pass(k.m);
        EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), c.releases ? FALL : COUNT);
    }
}

TEST(ShakeReaction1d7, EntriesInsideInstructions) {
    Shake k;
    k.m.a(0) = 0x100902;
    k.m.write8(0x100901, 0x5A);
    // The entry reads as a byte move with predecrement on both sides through A0: it reads
    // 0x100901, writes 0x100900 and leaves A0 two lower.
    ASSERT_TRUE(k.m.call(0x03E732));
    EXPECT_EQ(k.m.read8(0x100900), 0x5A);
    EXPECT_EQ(k.m.a(0), 0x100900u);

    Shake o;
    o.m.d(0) = 0x00000001;
    o.m.write16(FIGHTER + INPUT_COUNTER, 10);
    // From this entry the code still stores COUNT as the handler and runs the first countdown
    // step, so 10 becomes 9.
    ASSERT_TRUE(o.m.call(0x03E748));
    EXPECT_EQ(o.d0_at_reduction, 0xDDu);  // before the shake step's table word replaces it
    EXPECT_EQ(o.m.read32(FIGHTER + HANDLER), COUNT);
    EXPECT_EQ(o.m.read16(FIGHTER + INPUT_COUNTER), 9);
}

}  // namespace
