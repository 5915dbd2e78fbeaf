// Held and spawn reaction heads: the slide head's set-up and tasks, the $01C7 hold that marks the
// fighter linked and held, the link test of both, and the spawn head's bit 7 and its one bound
// effect in the first pass the animation is running.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t RELATED_OBJECT = 156;

struct Head {
    GameMachine m;
    Services s;
    // D0 given to the two setters, call by call.
    std::vector<uint32_t> secondary() const { return s.values({SET_SECONDARY_X_VELOCITY, SET_SECONDARY_X_ACCELERATION}); }
    Head() {
        stand_in_services(m, s);
        place_fighter(m);
    }
};

TEST(HeldAndSpawnHeads, LinkedHolderHandsOverToTheActorCode) {
    // Both heads read LINK_STATE of the other object first. When it is set, the take-over is the
    // sole call and the fighter's own link byte stays 0, so nothing of the set-up may come before
    // the test.
    for (uint32_t head : {0x03D744, 0x03DA7E}) {
        Head h;
        h.m.write8(HOLDER + LINK_STATE, 1);
        ASSERT_TRUE(h.m.call(head));
        EXPECT_EQ(h.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});
        EXPECT_EQ(h.m.read8(FIGHTER + LINK_STATE), 0);
    }
}

TEST(HeldAndSpawnHeads, SlideHeadSetsUpAndWaits) {
    Head h;
    // The two facing bytes differ, so the checks below can tell a copy of FACING_TO_RELATED from a
    // byte left unchanged.
    h.m.write8(FIGHTER + FACING_TO_RELATED, 0x00);
    h.m.write8(FIGHTER + FACING, 0x11);
    ASSERT_TRUE(h.m.call(0x03D744));
    EXPECT_EQ(h.s.actions(), (std::vector<Action>{{0x013B, 0x40}}));
    // Both are signed 16.16 values: 0xFFFE0000 is -2.0 and 0xFFFFF800 is -0.03125, so the
    // acceleration has the same sign as the velocity.
    EXPECT_EQ(h.secondary(), (std::vector<uint32_t>{0xFFFE0000, 0xFFFFF800}));
    EXPECT_EQ(h.s.tasks().size(), 2u);
    EXPECT_EQ(h.s.tasks()[0].handler, 0x041544u);
    EXPECT_EQ(h.s.tasks()[1].handler, 0x04015Eu);
    EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), 0x03D7DCu);
    EXPECT_EQ(h.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
    EXPECT_EQ(h.m.read8(FIGHTER + FACING), 0x00);
    EXPECT_EQ(h.m.read8(FIGHTER + FACING_SAVED), 0x00);
    EXPECT_EQ(h.m.read8(FIGHTER + FACING_HOLD), 0x80);
    EXPECT_EQ(h.s.recorded_calls().back(), (RecordedCall{HIT_LIST, 0x03D7DA}));
}

TEST(HeldAndSpawnHeads, Hold1c7MarksItselfLinkedAndHeld) {
    Head h;
    // Motion, flags and facing start with values the head must replace; a skipped clear or copy
    // would show up as a leftover.
    fill_motion(h.m, 0x12341234);
    h.m.write32(FIGHTER + ATTACK_FLAGS, 0xFFFFFFFF);
    h.m.write8(FIGHTER + FACING, 0x00);
    h.m.write8(FIGHTER + FACING_SAVED, 0x11);
    h.m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
    ASSERT_TRUE(h.m.call(0x03DA7E));
    EXPECT_EQ(h.m.read8(FIGHTER + LINK_STATE), 1);
    EXPECT_EQ(h.m.read8(FIGHTER + HOLD_MARK), 0xFF);
    EXPECT_EQ(h.m.read32(FIGHTER + ATTACK_FLAGS), 8u);  // attack flags 0, reaction state 8
    EXPECT_EQ(h.m.read8(FIGHTER + FACING), 0x80);
    EXPECT_EQ(h.m.read8(FIGHTER + FACING_SAVED), 0x80);
    EXPECT_EQ(h.m.read8(FIGHTER + FACING_HOLD), 0x80);
    expect_motion_cleared(h.m);
    EXPECT_EQ(h.s.actions(), (std::vector<Action>{{0x01C7, 0x40}}));
    EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), 0x03DB00u);
    h.s.forget_calls();
    pass(h.m);
    EXPECT_EQ(h.s.recorded_calls(), (std::vector<RecordedCall>{{UPDATE, 0x03DB06}, {HIT_LIST, 0x03DB0C}}));
}

TEST(HeldAndSpawnHeads, SpawnHeadOneEffectWhileTheAnimationRuns) {
    Head h;
    // The head runs on into the animation test at 0x03DB2A in the same call, spawns the effect and
    // moves HANDLER to 0x03DB40, which keeps later passes from spawning it again.
    ASSERT_TRUE(h.m.call(0x03DB0E));
    EXPECT_EQ(h.m.read32(FIGHTER + RELATED_OBJECT), HOLDER);
    EXPECT_EQ(h.s.actions(), (std::vector<Action>{{0x0228, 0x80}}));
    EXPECT_EQ(h.s.count(SPAWN_BOUND_EFFECT), 1);
    EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), 0x03DB40u);

    // With bit 7 of ANIM_FLAGS set, the pass still updates and builds the hit list, but HANDLER
    // stays at 0x03DB2A and no effect is spawned.
    Head ended;
    ended.m.write32(FIGHTER + HANDLER, 0x03DB2A);
    ended.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    pass(ended.m);
    EXPECT_EQ(ended.s.count(SPAWN_BOUND_EFFECT), 0);
    EXPECT_EQ(ended.m.read32(FIGHTER + HANDLER), 0x03DB2Au);
    EXPECT_EQ(ended.s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

}  // namespace
