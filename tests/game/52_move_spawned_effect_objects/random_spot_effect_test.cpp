// move_effect_36: a random spot of the table on the owner, a new spot whenever the animation
// runs out, the end when the owner leaves action $00B3 and the hold with the owner.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// The two offsets are neighbouring words in the effect that hold the chosen spot between passes.
constexpr uint32_t HANDLER_ADDRESS = 0x03FC7E, SPOT_X = 134, SPOT_HEIGHT = 136;

// Writes known x and height pairs over the spot table. Only fifteen words are replaced; the
// sixteenth, the height of the last spot, keeps the value in the ROM.
void place_spots(GameMachine& m) {
    m.patch_rom(0x03FCE2, {0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008,
                           0xFFF0, 0x0020, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F});
}

TEST(RandomSpotEffect, FirstFrameTakesARandomSpot) {
    struct Case { uint8_t owner_side; uint8_t random; uint8_t facing; int16_t dx, dy; uint8_t side; };
    // The low three bits of the random byte pick one of eight spots of four bytes. $04 and $0C
    // both give spot 4, at byte 16, which is {-16, 32}. $FF gives spot 7, whose height $0040 is
    // the word that place_spots leaves alone. A non-zero facing negates x, and bit 0 of the
    // owner's side byte selects $88 or 0.
    for (const Case& k : std::vector<Case>{{0x01, 0x04, 0x00, -16, 32, 0x88},
                                          {0x03, 0x0C, 0x80, 16, 32, 0x88},
                                          {0xFE, 0xFF, 0x01, -0x000F, 0x0040, 0x00},
                                          {0x00, 0x00, 0x00, 1, 2, 0x00}}) {
        Effect e;
        place_spots(e.m);
        e.s.random_values = {k.random};
        e.place_owner(100, 0, 50, k.facing);
        e.m.write16(OWNER + ACTION, 0x00B3);
        e.m.write8(OWNER + SIDE_BYTE, k.owner_side);
        e.m.write8(EFFECT + SIDE_BYTE, 0x55);  // cleared first
        ASSERT_TRUE(e.run(0x03FC1E));
        SCOPED_TRACE(testing::Message() << int(k.random) << " " << int(k.facing));
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), k.side);
        EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x48);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0x00B3);
        // The stored x already has the facing's sign applied, so it equals the distance from the
        // owner.
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + SPOT_X)), k.dx);
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + SPOT_HEIGHT)), k.dy);
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 100 + k.dx);
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 50 + k.dy);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0013}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), HANDLER_ADDRESS);
        EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03FCBC}));
    }
}

TEST(RandomSpotEffect, HandlerEndsRestartsHoldsOrShows) {
    struct Case { uint16_t owner_action; uint8_t anim; bool held; std::vector<uint32_t> calls; uint32_t handler; };
    // The owner's action is tested first, so a removed effect is not even positioned. An ended
    // animation draws a new spot and is still shown in the same pass. A held owner switches the
    // handler to $03ED36 and skips UPDATE_OBJECT.
    const std::vector<Case> cases = {
        {0x00B4, 0x00, false, {REMOVE_TASK}, HANDLER_ADDRESS},
        {0x00B3, 0x00, false, {COPY_PARENT_POSITION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, HANDLER_ADDRESS},
        {0x00B3, 0x80, false, {COPY_PARENT_POSITION, RANDOM_BYTE, SET_OBJECT_ACTION, COPY_PARENT_POSITION,
                               UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, HANDLER_ADDRESS},
        {0x00B3, 0x00, true, {COPY_PARENT_POSITION, COPY_PARENT_POSITION, ADD_TO_DISPLAY_LIST}, 0x03ED36},
    };
    for (const Case& k : cases) {
        Effect e;
        place_spots(e.m);
        // SET_OBJECT_ACTION is replaced by a routine that clears the end and action flags, so that
        // after a restart the animation no longer counts as ended.
        e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
        e.m.write32(EFFECT + HANDLER, HANDLER_ADDRESS);
        e.m.write16(EFFECT + BOUND_ACTION, 0x00B3);
        e.m.write16(EFFECT + SPOT_X, 0xFFFE);
        e.m.write16(EFFECT + SPOT_HEIGHT, 0x0003);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.m.write8(OWNER + HOLD_FLAGS, k.held ? 0x80 : 0);
        e.place_owner(10, 0, 20, 0);
        ASSERT_TRUE(e.run(HANDLER_ADDRESS));
        EXPECT_EQ(e.routines(), k.calls) << k.owner_action << " " << int(k.anim) << " " << k.held;
        EXPECT_EQ(e.handler(), k.handler);
        // Only the plain pass keeps the spot set above and gives 10 - 2 = 8 and 20 + 3 = 23. The
        // held pass also makes three calls, hence the second condition.
        if (k.calls.size() == 3 && !k.held) {
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), 8);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 23);
        }
    }
}

}  // namespace
