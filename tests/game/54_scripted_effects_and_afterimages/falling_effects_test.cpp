// The three falling effects: their construction and placement, the frozen wait of the entrance
// phase, the animation waits that run the next state in the same frame, the throws, and the
// fall that ends at the screen edge ahead or on the ground (signed, zero included).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;

// Drives three falling effects state by state, calling run at a state's address and checking the
// object's fields, the next handler and the recorded calls. Effect A is thrown as it is created,
// whereas B and C first pass through a wait and two animation states and are thrown when the
// second one ends. The fall states of all three follow the same ending rules and finish by setting
// REMOVE_TASK as the handler. Since a finished state continues into the next one in the same call,
// a single run can show the work of two states.
constexpr uint32_t EFFECT_A = 0x0416F8, EFFECT_A_UNLOADED = 0x041708, EFFECT_A_FALL = 0x041788;
constexpr uint32_t EFFECT_B = 0x0417AA, EFFECT_B_WAIT = 0x04181C, EFFECT_B_FIRST = 0x041844,
                   EFFECT_B_SECOND = 0x04187C, EFFECT_B_FALL = 0x0418CC;
// B and C have the same chain of states but differ in the actions they start, the moment of their
// sound and how much of the owner's side byte they keep.
constexpr uint32_t EFFECT_C = 0x041AA4, EFFECT_C_WAIT = 0x041B00, EFFECT_C_FIRST = 0x041B28,
                   EFFECT_C_SECOND = 0x041B56, EFFECT_C_FALL = 0x041BB0;

TEST(FallingEffects, EffectAIsPlacedThrownAndFallsFromItsFirstFrame) {
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x80}}) {
        SCOPED_TRACE(int(facing));
        ScriptedEffect e;
        e.fill_motion();
        // For this owner the results are x 160 - 54 = 106 or 160 + 54 = 214, and height 20 + 96 =
        // 116.
        e.place_owner(160, 90, 20, facing);
        e.m.write8(OWNER + SIDE_BYTE, 0x2D);
        ASSERT_TRUE(e.run(EFFECT_A));
        // Any non-zero facing places it ahead; only bit 7 turns the throw.
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), facing ? 160 + 54 : 160 - 54);
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 20 + 96);
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT + 2), 0u);
        // The throw is 3.0 to the left unless bit 7 is set, so facing 0x01 is placed at 214 and
        // still thrown left.
        EXPECT_EQ(e.m.read32(EFFECT + VEL_X), (facing & 0x80) ? 0x00030000u : 0xFFFD0000u);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x2800u);
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x37000u - 0x2800u);  // one gravity step
        // The step uses the speed as it was before gravity: the height velocity holds the full
        // 0x37000 (3.4375) while the stored vertical speed has already dropped to 0x34800
        // (3.28125).
        EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0x37000u);
        for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y})
            EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0x2D);
        EXPECT_EQ(e.m.read8(EFFECT + SPRITE_MODE), 0x84);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x8F}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), EFFECT_A_FALL);
        // The last two return addresses lie between EFFECT_A_FALL and EFFECT_B, which shows that
        // the fall state itself ran in the creating call and that the first frame is drawn.
        EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, 0x041704},
                                                           {COPY_PARENT_POSITION, 0x041732},
                                                           {SET_OBJECT_ACTION, 0x041782},
                                                           {UPDATE_OBJECT, 0x0417A2},
                                                           {ADD_TO_DISPLAY_LIST, 0x0417A8}}));
        EXPECT_EQ(e.s.calls_to(INIT_OBJECT_FROM_RECORD).at(0).a(0), SHARED_EFFECT_RECORD);
    }
}

TEST(FallingEffects, EffectAWithoutItsRecordKeepsAuxVelocity) {
    ScriptedEffect e;
    e.fill_motion();
    // This address follows the record call. The first motion clear is passed over too, so one long
    // keeps its fill pattern while the next is cleared and the rest of the construction goes on as
    // usual.
    ASSERT_TRUE(e.run(EFFECT_A_UNLOADED));
    EXPECT_EQ(e.m.read32(EFFECT + AUX_VEL_X), 0x11111111u);
    EXPECT_EQ(e.m.read32(EFFECT + AUX_ACCEL_X), 0u);
    EXPECT_EQ(e.s.count(INIT_OBJECT_FROM_RECORD), 0);
    EXPECT_EQ(e.handler(), EFFECT_A_FALL);
}

TEST(FallingEffects, EffectsBAndCAreStartedFrozenOrNot) {
    struct Case { uint32_t first, wait, next; uint8_t attr_mask; uint32_t ret_update, ret_frozen_draw; };
    // B keeps just bit 0 of the owner's side byte and C the whole byte. The owner's value 0x37
    // tells them apart: B ends with 0x01 and C with 0x37.
    for (const Case& k : std::vector<Case>{{EFFECT_B, EFFECT_B_WAIT, EFFECT_B_FIRST, 0x01, 0x041816, 0x04182C},
                                          {EFFECT_C, EFFECT_C_WAIT, EFFECT_C_FIRST, 0xFF, 0x041AFA, 0x041B10}}) {
        // 0x33 stands for a phase other than the entrance; the wait holds the effect in the
        // entrance phase and lets it go on in this one.
        for (uint8_t phase : {ENTRANCE_PHASE, uint8_t{0x33}}) {
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << int(phase));
            ScriptedEffect e;
            // Each action's flag is checked on its own: the stand-in clears bit 6 again.
            e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
            e.fill_motion();
            e.m.write8(SCENE_PHASE, phase);
            e.place_owner(100, 80, 0, 0);
            e.m.write8(OWNER + SIDE_BYTE, 0x37);
            ASSERT_TRUE(e.run(k.first));
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0x37 & k.attr_mask);
            // Unlike effect A, these two have no speed or gravity yet; both are set when the throw
            // comes.
            e.expect_motion_cleared();
            if (phase == ENTRANCE_PHASE) {
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x9C}));
                EXPECT_EQ(e.handler(), k.wait);
                // While frozen, the one update comes from the construction; the wait state then
                // draws without another, so the animation stands still.
                EXPECT_EQ(e.s.count(UPDATE_OBJECT), 1);
                EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, k.ret_frozen_draw}));
            } else {
                // The action restarts and the first animation steps again in the same frame.
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x9C, 0x9C}));
                EXPECT_EQ(e.handler(), k.next);
                EXPECT_EQ(e.s.count(UPDATE_OBJECT), 2);
                // The first of the two updates returns to an address ahead of the wait state, so
                // it belongs to the construction and the second to the first animation state.
                EXPECT_EQ(e.s.calls_to(UPDATE_OBJECT).at(0).return_address, k.ret_update);
            }
            EXPECT_TRUE(services::every_action_flagged(e.s));
        }
    }
    ScriptedEffect b;
    // All eight tag bytes start as 0xFF, so a changed first byte and a zero last byte must both
    // have been written by the construction.
    b.m.write32(EFFECT + TAG, 0xFFFFFFFF);
    b.m.write32(EFFECT + TAG + 4, 0xFFFFFFFF);
    ASSERT_TRUE(b.run(EFFECT_B));
    EXPECT_NE(b.m.read8(EFFECT + TAG), 0xFF);
    EXPECT_EQ(b.m.read8(EFFECT + TAG + 7), 0u);  // the tag ends in a zero byte
}

TEST(FallingEffects, AnimationWaitsRunTheNextStateInTheSameFrame) {
    struct Case { uint32_t state; std::vector<uint16_t> actions, sounds; uint32_t next; bool thrown; };
    // B plays its sound when the first animation ends, C when the second ends, together with the
    // throw. Each run moves on by exactly one state.
    for (const Case& k : std::vector<Case>{{EFFECT_B_FIRST, {0x9D}, {0x1A50}, EFFECT_B_SECOND, false},
                                          {EFFECT_B_SECOND, {0x9E}, {}, EFFECT_B_FALL, true},
                                          {EFFECT_C_FIRST, {0x9F}, {}, EFFECT_C_SECOND, false},
                                          {EFFECT_C_SECOND, {0x9E}, {0x1A50}, EFFECT_C_FALL, true}}) {
        for (bool ended : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << ended);
            ScriptedEffect e;
            e.actions_start();
            e.m.write8(EFFECT + FACING, 0x80);
            e.m.write32(EFFECT + HANDLER, k.state);
            e.animation_ended(ended);
            ASSERT_TRUE(e.run(k.state));
            if (!ended) {
                EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
                EXPECT_EQ(e.handler(), k.state);
                continue;
            }
            EXPECT_EQ(e.actions(), k.actions);
            EXPECT_EQ(e.sounds(), k.sounds);
            EXPECT_EQ(e.handler(), k.next);
            EXPECT_TRUE(services::every_action_flagged(e.s));
            // The state that ends makes no update of its own, because the end is tested first;
            // without that order the object would be stepped twice in one frame.
            EXPECT_EQ(e.s.count(UPDATE_OBJECT), 1);  // the new state's first step
            EXPECT_EQ(e.s.count(ADD_TO_DISPLAY_LIST), 1);
            if (k.thrown) {
                EXPECT_EQ(e.m.read32(EFFECT + VEL_X), 0x00020000u);  // -2.0 turned by bit 7
                EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x3000u);
                // The throw starts at 0x12000 (1.125), and the fall state's first step takes off
                // 0x3000, leaving 0xF000 (0.9375).
                EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x12000u - 0x3000u);
                EXPECT_EQ(e.m.read8(EFFECT + SPRITE_MODE), 0x84);
            } else {
                // The first animation state only changes the action, so the object must still hang
                // without gravity.
                EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
            }
        }
    }
}

TEST(FallingEffects, FallEndsAtTheEdgeAheadOrOnTheGround) {
    struct Case { int32_t pos_x; uint32_t vspeed, height; bool ends; bool stepped; };
    // The edge is tested first and is inclusive: at 352 the fall ends with the vertical speed
    // untouched, and one fraction unit before it the fall goes on. The ground test then adds the
    // speed from before the gravity step to the height. With speed -1.0, height 0xFFFF gives -1
    // and ends, 0x10000 gives 0 and ends, and 0x10001 gives 1 and continues.
    const std::vector<Case> cases = {
        {352 << 16, 0x10000, 0x100000, true, false},  // already past the right edge: no gravity step
        {(352 << 16) - 1, 0x10000, 0x100000, false, true},
        {100 << 16, 0, 0, true, true},                // not rising and height 0: landed
        {100 << 16, 0xFFFF0000, 0x10000, true, true},  // reaches exactly 0
        {100 << 16, 0xFFFF0000, 0x10001, false, true},
        {100 << 16, 0xFFFF0000, 0xFFFF, true, true},  // falls below the ground: negative ends it too
        {100 << 16, 0x1, 0xFF000000, false, true},   // rising: never lands
    };
    for (uint32_t fall : {EFFECT_A_FALL, EFFECT_B_FALL, EFFECT_C_FALL}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << fall << " " << k.pos_x << " " << k.vspeed);
            ScriptedEffect e;
            e.m.write32(EFFECT + HANDLER, fall);
            e.m.write32(EFFECT + POS_X, static_cast<uint32_t>(k.pos_x));
            e.m.write32(EFFECT + VSPEED, k.vspeed);
            // Small but non-zero, so the stored speed reveals whether the gravity step ran.
            e.m.write32(EFFECT + GRAVITY, 0x100);
            e.m.write32(EFFECT + HEIGHT, k.height);
            ASSERT_TRUE(e.run(fall));
            // Ending does not remove the object at once; the handler is switched and takes effect
            // on the next call.
            EXPECT_EQ(e.handler(), k.ends ? REMOVE_TASK : fall);
            // Landing still takes the gravity step, so the speed stays unchanged just for the edge
            // case.
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), k.stepped ? k.vspeed - 0x100 : k.vspeed);
            // The last frame is updated and drawn like any other, whichever condition ended the
            // fall.
            EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        }
    }
}

TEST(FallingEffects, EntryInsideTheActionFlagSetStartsTheActionInD0) {
    ScriptedEffect e;
    // A recognisable word in place of the usual 0x9C, since entering here skips the load of the
    // action number.
    e.m.d(0) = 0x1234;
    e.m.d(6) = 0xAAAAAA00;
    e.m.write8(EFFECT + OBJECT_FLAGS, 0);
    // The entrance phase stops the run at the wait state; any later state would start more actions
    // and blur the check.
    e.m.write8(SCENE_PHASE, ENTRANCE_PHASE);
    ASSERT_TRUE(e.run(0x041806));
    // The byte-sized write changes the low byte of D6 alone, which the 0xAAAAAA pattern above it
    // makes visible.
    EXPECT_EQ(e.m.d(6), 0xAAAAAA7Fu);
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x1234}));
    EXPECT_EQ(e.m.read8(EFFECT + OBJECT_FLAGS), 0);  // the flag is not set on this way in
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{SET_OBJECT_ACTION, 0x041810},
                                                       {UPDATE_OBJECT, 0x041816},
                                                       {ADD_TO_DISPLAY_LIST, 0x04182C}}));
    EXPECT_EQ(e.handler(), EFFECT_B_WAIT);
}

}  // namespace
