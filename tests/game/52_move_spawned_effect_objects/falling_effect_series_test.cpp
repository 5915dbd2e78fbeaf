// The falling effect series: the members' speeds, gravities and offsets, the facing byte that
// ends up in the gravity's low byte, the fall to the ground and the hold with the owner.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// Runs four members of one falling effect series, which differ in speed, gravity and start offset
// and share the rest of their code. A member's entry places the effect beside its owner, starts
// the action, stores handler 0x03F5A6 and runs that handler's first pass in the same call. On
// later turns the handler falls until the ground or the animation's end, then goes through the
// common final frame. An owner on hold swaps in a second handler, which keeps showing the effect
// and puts the saved handler back after the hold.
struct Member { uint32_t first; uint32_t speed, gravity; int16_t dx, dy; };

const std::vector<Member> MEMBERS = {{0x03F4E8, 0x34000, 0x3C00, -32, 0x50},
                                     {0x03F500, 0x30000, 0x3400, -40, 0x40},
                                     {0x03F518, 0x3C000, 0x2C00, -44, 0x30},
                                     {0x03F530, 0x28000, 0x2400, -48, 0x28}};

TEST(FallingEffectSeries, FirstFrameThrowsFromTheOffset) {
    for (const Member& k : MEMBERS) {
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}, uint8_t{0x01}}) {
            Effect e;
            e.fill_motion();
            e.place_owner(160, 90, 100, facing);
            // Two bits are set in the owner's side byte so that the expected 1 shows the effect
            // keeps bit 0 and drops bit 1.
            e.m.write8(OWNER + SIDE_BYTE, 0x03);
            e.m.d(2) = 0xAAAA0000;
            ASSERT_TRUE(e.run(k.first));
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << int(facing));
            // The speed looks at bit 7 of the facing byte, but the offset below is mirrored for
            // any nonzero facing. With facing 0x01 the first member starts at 160 + 32 = 192 and
            // still moves by +0x34000.
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), (facing & 0x80) ? 0u - k.speed : k.speed);
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), k.gravity | facing);
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0u - (k.gravity | facing));  // one step taken
            // The step hands on the speed from before gravity was taken off, which is 0 on the
            // first pass, so the effect does not drop until the next one.
            EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0u);
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 160 + (facing ? -k.dx : k.dx));
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 100 + k.dy);
            for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, VEL_Y}) EXPECT_EQ(e.m.read32(EFFECT + field), 0u);
            EXPECT_EQ(e.m.read32(EFFECT + EXTRA_VEL_X), 0x11111111u);  // not part of this clear
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 1);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0126}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.handler(), 0x03F5A6u);
            // The offset is loaded as a word: the low half of D2 ends up holding dx unmirrored,
            // and the high half keeps the caller's value.
            EXPECT_EQ(e.m.d(2), 0xAAAA0000u | static_cast<uint16_t>(k.dx));
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, 0x03F550},
                                                               {COPY_PARENT_POSITION, 0x03F562},
                                                               {SET_OBJECT_ACTION, 0x03F5A0},
                                                               {UPDATE_OBJECT, 0x03F5D6},
                                                               {ADD_TO_DISPLAY_LIST, 0x03F5DC}}));
        }
    }
}

TEST(FallingEffectSeries, EndsOnTheGroundOrAtTheAnimationsEnd) {
    // With gravity left at 0, the sum of vspeed and height decides: zero or less is the ground.
    // The case with 0x100000 of height is far above it and rising, so the animation flag alone
    // must end it.
    struct Case { uint32_t vspeed, height; uint8_t anim; bool ends; };
    for (const Case& k : std::vector<Case>{{0, 0, 0, true}, {0, 0x10000, 0, false},
                                          {0xFFFF0000, 0x10000, 0, true}, {0x8000, 0, 0, false},
                                          {0x8000, 0x100000, 0x80, true},
                                          // below the ground: D0 = -$20000 + $10000 is negative
                                          {0xFFFE0000, 0x10000, 0, true}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x03F5A6);
        e.m.write32(EFFECT + VSPEED, k.vspeed);
        e.m.write32(EFFECT + HEIGHT, k.height);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        ASSERT_TRUE(e.run(0x03F5A6));
        EXPECT_EQ(e.handler(), k.ends ? 0x001326u : 0x03F5A6u) << k.vspeed << " " << k.height;
        EXPECT_EQ(e.recorded().back().return_address, k.ends ? 0x03EC58u : 0x03F5DCu);
    }
}

TEST(FallingEffectSeries, HeldOwnerFreezesTheEffect) {
    Effect e;
    e.place_owner(0, 0, 50, 0);
    // Bit 7 of the owner's hold flags is set before the first frame, so the hold takes effect in
    // the same call that starts the effect.
    e.m.write8(OWNER + HOLD_FLAGS, 0x80);
    ASSERT_TRUE(e.run(0x03F530));
    EXPECT_EQ(e.m.read32(EFFECT + RESUME_HANDLER), 0x03F5A6u);
    EXPECT_EQ(e.handler(), 0x03F5E8u);
    EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0u);  // no gravity step
    // The frozen effect is still put on the display list, or it would vanish for as long as the
    // hold lasts.
    EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03F5FC}));
    EXPECT_EQ(e.s.count(UPDATE_OBJECT), 0);
    // The hold handler tests the block A3 holds, not the owner.
    for (uint8_t other : {uint8_t{0x80}, uint8_t{0x00}}) {
        e.m.a(3) = OTHER;
        e.m.write8(OTHER + HOLD_FLAGS, other);
        ASSERT_TRUE(e.run(0x03F5E8));
        // Release restores the handler saved in RESUME_HANDLER but does not run it. That pass just
        // shows the effect, and the fall goes on from the next turn.
        EXPECT_EQ(e.handler(), other ? 0x03F5E8u : 0x03F5A6u);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}));
        e.m.write32(EFFECT + HANDLER, 0x03F5E8);
    }
}

// Both ends branch back to final_frame_and_remove: below the budget its store and its call of
// update_object run in the same block; at the budget the block leaves at $03EC46 with nothing
// of it done.
TEST(FallingEffectSeries, EndsRunFinalFrameInlineBelowTheBudget) {
    struct Case { uint32_t entry; uint8_t anim; uint32_t d0; };
    // The first entry ends through the animation flag. The second starts after the gravity step,
    // with the height sum handed over in D0, where 0 counts as the ground.
    for (const Case& k : std::vector<Case>{{0x03F5A6, 0x80, 1}, {0x03F5CA, 0x00, 0}}) {
        for (int64_t budget : {int64_t{INT64_MAX}, int64_t{0}}) {
            Effect e;
            e.m.write32(EFFECT + HANDLER, 0x03F5A6);
            e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
            e.m.d(0) = k.d0;
            uint32_t sp = e.m.a(7);
            e.m.run_block(k.entry, budget);
            SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << budget);
            if (budget) {
                EXPECT_EQ(e.m.pc(), UPDATE_OBJECT);
                // The block stops at the call with the return address already pushed, so the stack
                // is one long lower.
                EXPECT_EQ(e.m.a(7), sp - 4);
                EXPECT_EQ(e.m.read32(e.m.a(7)), 0x03EC52u);
                EXPECT_EQ(e.handler(), 0x001326u);
            } else {
                EXPECT_EQ(e.m.pc(), FINAL_FRAME_AND_REMOVE);
                EXPECT_EQ(e.m.a(7), sp);
                EXPECT_EQ(e.handler(), 0x03F5A6u);
            }
        }
    }
}

}  // namespace
