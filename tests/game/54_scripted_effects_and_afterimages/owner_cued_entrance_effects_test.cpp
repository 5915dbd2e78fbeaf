// The owner-cued entrance effects: frozen while the fighters enter, the owner's actions seen one
// state at a time and for equality only, the release that slides on unattached, and the drop
// that is thrown and ends at the screen edge or on the ground.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;

// The release goes through its states in the order listed, from construction to the slide, and the
// drop does the same from DROP to DROP_FALL. Both have a wait that lasts as long as SCENE_PHASE is
// ENTRANCE_PHASE, and only after it do they look for the owner's cues.
constexpr uint32_t RELEASE = 0x042512, RELEASE_WAIT = 0x04256C, RELEASE_FIRST = 0x042594,
                   RELEASE_SECOND = 0x0425C8, RELEASE_SLIDE = 0x042628;
constexpr uint32_t DROP = 0x042640, DROP_WAIT = 0x04269A, DROP_OWNER_WAIT = 0x0426C2, DROP_FALL = 0x042716;
// Byte offset from EFFECT of a word that must hold 12 after the release.
constexpr uint32_t MOVE_COUNTER = 164;

TEST(OwnerCuedEntranceEffects, BuiltAtTheOwnerAndFrozenWhileTheFightersEnter) {
    struct Case { uint32_t first, wait, next; uint16_t first_action, next_action; uint16_t height; };
    // In the entrance phase the pass stops in the wait state; with 0x33 the same pass goes through
    // the wait and starts the next action. The drop names action 187 twice because it starts it
    // again on leaving the wait.
    for (const Case& k : std::vector<Case>{{RELEASE, RELEASE_WAIT, RELEASE_FIRST, 104, 184, 0},
                                          {DROP, DROP_WAIT, DROP_OWNER_WAIT, 187, 187, 25}}) {
        for (uint8_t phase : {ENTRANCE_PHASE, uint8_t{0x33}}) {
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << int(phase));
            ScriptedEffect e;
            // Each action's flag is checked on its own: the stand-in clears bit 6 again.
            e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
            e.fill_motion();
            e.m.write8(SCENE_PHASE, phase);
            e.place_owner(80, 40, 25, 0);
            e.m.write8(EFFECT + SIDE_BYTE, 0x11);
            ASSERT_TRUE(e.run(k.first));
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), 80);
            e.expect_motion_cleared();
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
            EXPECT_TRUE(services::every_action_flagged(e.s));
            if (phase == ENTRANCE_PHASE) {
                EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), k.height);  // the release clears after its attach
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.first_action}));
                EXPECT_EQ(e.handler(), k.wait);
                EXPECT_EQ(e.s.count(UPDATE_OBJECT), 1);
            } else {
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.first_action, k.next_action}));
                EXPECT_EQ(e.handler(), k.next);
            }
        }
    }
}

TEST(OwnerCuedEntranceEffects, ReleaseFollowsTheOwnersActionsOneStateAtATime) {
    struct Case { uint32_t state; uint16_t owner_action; uint32_t next; std::vector<uint16_t> actions; };
    // RELEASE_FIRST answers only to 0x1C2 and RELEASE_SECOND only to 0x1C3. The first row shows
    // the cost of equality: an owner already at 0x1C3 does not move the first state on, so a
    // skipped 0x1C2 leaves the effect waiting. RELEASE_SECOND likewise ignores 0x1C4.
    for (const Case& k : std::vector<Case>{{RELEASE_FIRST, 0x1C3, RELEASE_FIRST, {}},
                                          {RELEASE_FIRST, 0x1C2, RELEASE_SECOND, {185}},
                                          {RELEASE_SECOND, 0x1C2, RELEASE_SECOND, {}},
                                          {RELEASE_SECOND, 0x1C4, RELEASE_SECOND, {}},
                                          {RELEASE_SECOND, 0x1C3, RELEASE_SLIDE, {186}}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << k.owner_action);
        ScriptedEffect e;
        e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
        e.m.write32(EFFECT + HANDLER, k.state);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.place_owner(90, 30, 40, 0x80);
        // The effect starts at 10 and the owner stands at 90, so the final position tells whether
        // this pass attached: 90 if it did, 10 if it did not.
        e.m.write16(EFFECT + POS_X, 10);
        // The effect's own facing has to be set by hand, because the releasing pass makes no copy
        // from the owner and still needs a direction for its speed.
        e.m.write8(EFFECT + FACING, 0x80);
        ASSERT_TRUE(e.run(k.state));
        EXPECT_EQ(e.handler(), k.next);
        EXPECT_EQ(e.actions(), k.actions);
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
        if (k.next == RELEASE_SLIDE) {
            // Released: the sound, 1.5 by the facing, not attached again.
            EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x18D0}));
            // Speeds are 16.16 fixed point: 1.5 is 0x00018000, and its negative is 0xFFFE8000.
            // Facing 0x80 therefore slides towards smaller x, the opposite of the drop below.
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), 0xFFFE8000u);
            EXPECT_EQ(e.m.read16(EFFECT + MOVE_COUNTER), 12);
            EXPECT_EQ(e.m.read8(EFFECT + SPRITE_MODE), 0x84);
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), 10);
            EXPECT_EQ(e.s.count(COPY_PARENT_POSITION), 0);
        } else {
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), 90);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 40);
        }
    }
    // The slide looks at no owner action: the end of its animation alone stores REMOVE_TASK.
    for (bool ended : {false, true}) {
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, RELEASE_SLIDE);
        e.animation_ended(ended);
        ASSERT_TRUE(e.run(RELEASE_SLIDE));
        EXPECT_EQ(e.handler(), ended ? REMOVE_TASK : RELEASE_SLIDE);
    }
}

TEST(OwnerCuedEntranceEffects, DropIsThrownOnTheOwnersCueAndFalls) {
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}}) {
        // 0x1BE is one short of the cue and must change nothing; only 0x1BF throws the drop.
        for (uint16_t owner_action : {uint16_t{0x1BE}, uint16_t{0x1BF}}) {
            ScriptedEffect e;
            e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
            e.m.write32(EFFECT + HANDLER, DROP_OWNER_WAIT);
            e.m.write8(EFFECT + FACING, facing);
            e.m.write16(OWNER + ACTION, owner_action);
            e.m.write16(OWNER + POS_X, 99);
            ASSERT_TRUE(e.run(DROP_OWNER_WAIT));
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), 0);  // never attached again
            if (owner_action != 0x1BF) {
                EXPECT_EQ(e.handler(), DROP_OWNER_WAIT);
                continue;
            }
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x2800u);
            // The throw and the first fall step share a pass, so one gravity is already gone:
            // 3.125 - 0.15625 = 2.96875, or 0x2F800.
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x32000u - 0x2800u);
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), facing ? 0x00020000u : 0xFFFE0000u);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{188}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.handler(), DROP_FALL);
        }
    }
    struct Case { int32_t pos_x; uint32_t vspeed, height; bool ends, stepped; };
    // Row 1 ends at x 352 with its speed unchanged, so the edge is checked before the fall step.
    // The others show that the height moves by the old speed and gravity comes off afterwards:
    // 0x10001 - 0x10000 leaves 1, still in the air, whereas the reduced speed 0xFFFEFF00 would
    // already put it below zero. A height of exactly 0 counts as landed.
    for (const Case& k : std::vector<Case>{{352 << 16, 0x10000, 0, true, false},  // past the edge while rising
                                          {100 << 16, 0, 0, true, true},
                                          {100 << 16, 0xFFFF0000, 0x10001, false, true},
                                          {100 << 16, 0xFFFF0000, 0xFFFF, true, true}}) {  // below the ground
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, DROP_FALL);
        e.m.write32(EFFECT + POS_X, static_cast<uint32_t>(k.pos_x));
        e.m.write32(EFFECT + VSPEED, k.vspeed);
        e.m.write32(EFFECT + GRAVITY, 0x100);
        e.m.write32(EFFECT + HEIGHT, k.height);
        ASSERT_TRUE(e.run(DROP_FALL));
        EXPECT_EQ(e.handler(), k.ends ? REMOVE_TASK : DROP_FALL) << k.pos_x << " " << k.vspeed;
        // The subtraction is unsigned and may wrap: a speed of 0 becomes 0xFFFFFF00, which is
        // -0x100 as the game reads it.
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), k.stepped ? k.vspeed - 0x100 : k.vspeed);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    }
}

TEST(OwnerCuedEntranceEffects, EntriesPartWayAndInsideInstructions) {
    // Into the release's clear run at the height: the earlier clears are not made.
    ScriptedEffect r;
    r.fill_motion();
    // Keeping the entrance phase stops the pass in the wait. Otherwise the release would go on to
    // RELEASE_FIRST, a state that copies the owner's height over the cleared one.
    r.m.write8(SCENE_PHASE, ENTRANCE_PHASE);
    ASSERT_TRUE(r.run(0x042540));
    EXPECT_EQ(r.m.read32(EFFECT + VEL_X), 0x11111111u);
    EXPECT_EQ(r.m.read32(EFFECT + HEIGHT), 0u);
    // Into the drop's clear run at vspeed.
    ScriptedEffect d;
    d.fill_motion();
    d.m.write8(SCENE_PHASE, ENTRANCE_PHASE);
    ASSERT_TRUE(d.run(0x04266C));
    // 0x11111111 is the fill value. VEL_HEIGHT keeping it while VSPEED is zero fixes the order of
    // the clears: VEL_HEIGHT comes before the entry point and VSPEED at or after it.
    EXPECT_EQ(d.m.read32(EFFECT + VEL_HEIGHT), 0x11111111u);
    EXPECT_EQ(d.m.read32(EFFECT + VSPEED), 0u);
    // Inside the branches of the two ends: AND.B (A6),D3 and AND.B D2,(A6)+, then the step.
    ScriptedEffect a;
    a.m.a(6) = 0x100A00;
    a.m.write8(0x100A00, 0x0F);
    a.m.d(3) = 0xFFFFFF3C;
    ASSERT_TRUE(a.run(0x042630));
    // 0x3C AND 0x0F gives 0x0C in the low byte only; the upper three bytes of D3 stay set.
    EXPECT_EQ(a.m.d(3), 0xFFFFFF0Cu);
    EXPECT_EQ(a.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    ScriptedEffect b;
    b.m.a(6) = 0x100A00;
    b.m.write8(0x100A00, 0xF0);
    b.m.d(2) = 0x3C;
    ASSERT_TRUE(b.run(0x042728));
    // Here the result goes to memory: 0xF0 AND 0x3C is 0x30, and the postincrement moves A6 on by
    // one byte.
    EXPECT_EQ(b.m.read8(0x100A00), 0x30);
    EXPECT_EQ(b.m.a(6), 0x100A01u);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    // Inside the action flag's set before the release action.
    ScriptedEffect c;
    c.m.d(0) = 0x55;
    c.m.d(6) = 0;
    ASSERT_TRUE(c.run(0x042600));
    EXPECT_EQ(c.m.d(6), 0x7Fu);
    // D0 is already past its load at this entry, so the 0x55 put there becomes the action number,
    // and the release still reaches its slide state.
    EXPECT_EQ(c.actions(), (std::vector<uint16_t>{0x55}));
    EXPECT_EQ(c.handler(), RELEASE_SLIDE);
}

}  // namespace
