// Bound reaction: the link and height tests, the hold with its hand-over to the actor code, the
// $01D5 pose until its animation ends, and the release with the type's bound sound into the
// release tail's bounce.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// HEAD leaves POSE in PENDING, and POSE installs WAIT. SOUNDS is a table of words, one per fighter
// type, read when WAIT lets go.
constexpr uint32_t HEAD = 0x03E5DC, POSE = 0x03E638, WAIT = 0x03E654, SOUNDS = 0x03E6C8, RELATED_OBJECT = 156;

// The holder's link is one way out of the head and the fighter's height the other. A height of 1
// is the smallest fraction and 0x80000000 is negative; both count as airborne, so the whole long
// is compared with zero.
TEST(BoundReaction, LinkedOtherOrAirborneFighter) {
    ReactionRig linked;
    linked.m.write8(HOLDER + LINK_STATE, 1);
    ASSERT_TRUE(linked.m.call(HEAD));
    EXPECT_EQ(linked.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});

    for (uint32_t height : {1u, 0x80000000u}) {
        ReactionRig air;
        air.m.write32(FIGHTER + HEIGHT, height);
        ASSERT_TRUE(air.m.call(HEAD));
        EXPECT_EQ(air.s.actions(), (std::vector<Action>{{0x014F, 0x40}}));
        EXPECT_EQ(air.m.read8(FIGHTER + STATE_TIMER), 13);
    }
    GameMachine budget;
    place_fighter(budget);
    budget.write32(FIGHTER + HEIGHT, 1);
    // With no budget the run ends on the airborne branch's target, before any code there is
    // executed.
    budget.run_block(HEAD, 0);
    EXPECT_EQ(budget.pc(), 0x03C46Eu);
}

TEST(BoundReaction, HoldPoseAndRelease) {
    ReactionRig r;
    r.m.patch_rom(SOUNDS, {0x1100, 0x1101, 0x1102});
    // Type 2 picks the third word of the patched table, 0x1102, which the release has to queue.
    r.m.write16(FIGHTER + TYPE, 2);
    ASSERT_TRUE(r.m.call(HEAD));
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x013B, 0x40}}));
    EXPECT_EQ(r.m.read8(FIGHTER + HOLD_MARK), 0xFF);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), ACTOR_REACT_STATE_HANDLER);
    EXPECT_EQ(r.m.read32(FIGHTER + PENDING), POSE);
    // The test moves the continuation from PENDING into HANDLER by hand, in the place of the actor
    // code that holds the fighter meanwhile.
    r.m.write32(FIGHTER + HANDLER, POSE);
    pass(r.m);
    EXPECT_EQ(r.m.read32(FIGHTER + RELATED_OBJECT), HOLDER);
    EXPECT_EQ(r.s.actions().back(), (Action{0x01D5, 0xC0}));
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), WAIT);
    // Bit 7 of the animation flags ends the wait, so this one pass makes the whole release. The
    // height set next must come out as zero, since the bounce starts from the ground.
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.m.write32(FIGHTER + HEIGHT, 0x10000);
    r.s.forget_calls();
    pass(r.m);
    EXPECT_EQ(r.s.sounds(), std::vector<uint16_t>{0x1102});
    EXPECT_EQ(r.s.actions().back(), (Action{0x0193, 0xC0}));
    EXPECT_EQ(r.s.velocity_x_asked(), 0x18000u);
    EXPECT_EQ(r.m.read32(FIGHTER + HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), 0x4800u);
    EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0x36000u);
    EXPECT_EQ(r.m.read8(FIGHTER + BOUNCE_TIMER), 7);  // the bounce hold's first count ran on
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03E8AEu);
    // Only the first nine calls are compared, because the pass runs on into the bounce and records
    // further calls after them.
    const std::vector<uint32_t> targets = r.s.targets();
    EXPECT_EQ(std::vector<uint32_t>(targets.begin(), targets.begin() + 9),
              (std::vector<uint32_t>{TYPE_SOUND_WORD, ACTOR_SET_141, ACTOR_CHECK_137_141, SPAWN_BOUND_EFFECT, QUEUE_SOUND,
                                     SET_ACTION, SET_VELOCITY_X_BY_FACING, SPAWN_SMOKE_MANAGER, MOVE_PLAYER_EVENT_BYTE}));
}

TEST(BoundReaction, BoundSoundIndexIsASignedWord) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    place_fighter(m);
    m.write16(FIGHTER + TYPE, 0xFFFF);  // doubled: -2, the word before the table
    ASSERT_TRUE(m.call(0x03E6B6));
    // The expected sound is read from the ROM just below the table. An unsigned index would reach
    // 65,534 bytes past its start and find another word.
    EXPECT_EQ(s.sounds(), std::vector<uint16_t>{m.read16(SOUNDS - 2)});
}

}  // namespace
