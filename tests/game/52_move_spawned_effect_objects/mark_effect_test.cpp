// The "Shitmark" effect: the offset of the owner's mark count from the list of its move step,
// action $EF or $104 by the move step, shown until the animation ends and removed at once then.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// Starts the mark effect from its first handler and checks where it lands, which action it gets
// and how it ends. The owner's move step picks an offset list and the mark count picks the entry
// in it, which is added to the position copied from the owner. The start then runs on into the
// handler at 0x03EA10, so one call also shows the first frame. Motion fields are filled beforehand
// to prove the clear.
constexpr uint32_t FIRST_HANDLER = 0x03E962, HANDLER_ADDRESS = 0x03EA10, MARK_COUNT = 167,
                   MOVE_STEP = 182;

// mark_offset_table with two lists of four entries {x, height} behind it.
void place_offsets(GameMachine& m) {
    // The two leading longs are the list addresses 0x03EA30 and 0x03EA38, directly behind the
    // table. An entry is one word with signed x in the high byte and signed height in the low
    // byte: 0xF005 is x -16, height +5.
    m.patch_rom(0x03EA28, {0x0003, 0xEA30, 0x0003, 0xEA38,
                           0x0102, 0x0304, 0xF005, 0x7F80,      // move step 0
                           0x0A0B, 0x0C0D, 0x1020, 0x30F0});    // move step 1
}

TEST(MarkEffect, FirstFrameTagsPlacesAndStarts) {
    struct Case { uint8_t count, step, facing; int16_t x, height; uint16_t action; };
    // Any nonzero facing mirrors x and leaves the height as it is. Entry 2 of list 0 gives x 100 -
    // 16 = 84, or 116 when mirrored. Entry 3 is 0x7F80, and with facing 0x01 it gives x -27 and
    // height 20 - 128 = -108.
    for (const Case& k : std::vector<Case>{{0, 0, 0x00, 100 + 1, 20 + 2, 0x00EF},
                                          {2, 0, 0x00, 100 - 16, 20 + 5, 0x00EF},
                                          {2, 0, 0x80, 100 + 16, 20 + 5, 0x00EF},
                                          {3, 0, 0x01, 100 - 127, 20 - 128, 0x00EF},
                                          {1, 1, 0x00, 100 + 12, 20 + 13, 0x0104},
                                          {3, 1, 0x00, 100 + 48, 20 - 16, 0x0104}}) {
        Effect e;
        place_offsets(e.m);
        e.fill_motion();
        e.place_owner(100, 60, 20, k.facing);
        e.m.write8(OWNER + MARK_COUNT, k.count);
        e.m.write8(OWNER + MOVE_STEP, k.step);
        e.m.d(0) = 0xFFFFFFFF;  // the index words are cleared first, whatever the registers held
        e.m.d(1) = 0xFFFFFFFF;
        ASSERT_TRUE(e.run(FIRST_HANDLER));
        SCOPED_TRACE(testing::Message() << int(k.count) << " " << int(k.step) << " " << int(k.facing));
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x53686974u);
        EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x6D61726Bu);
        EXPECT_EQ(e.s.registers(INIT_OBJECT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{SHARED_EFFECT_RECORD}));
        e.expect_motion_cleared();
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), k.x);
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + HEIGHT)), k.height);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), HANDLER_ADDRESS);
        EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, 0x03E97E},
                                                           {COPY_PARENT_POSITION, 0x03E9AC},
                                                           {SET_OBJECT_ACTION, k.step ? 0x03EA0Au : 0x03E9F8u},
                                                           {UPDATE_OBJECT, 0x03EA20},
                                                           {ADD_TO_DISPLAY_LIST, 0x03EA26}}));
    }
}

TEST(MarkEffect, LaterStartClearsFromVelX) {
    Effect e;
    place_offsets(e.m);
    e.fill_motion();
    // This entry skips the first part of the clear, so the four longs ahead of VEL_X keep their
    // fill.
    ASSERT_TRUE(e.run(0x03E98E));
    for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X})
        EXPECT_EQ(e.m.read32(EFFECT + field), 0x11111111u) << field;
    // HEIGHT is left out because the placement writes its integer word afterwards: the owner's 0
    // plus 2 from the first entry.
    for (uint32_t field : {VEL_X, VEL_Y, VEL_HEIGHT, VSPEED, GRAVITY})
        EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
}

TEST(MarkEffect, HandlerRemovesWithoutShowingOnceTheAnimationEnded) {
    for (uint8_t anim : {uint8_t{0x00}, uint8_t{0x80}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, HANDLER_ADDRESS);
        e.m.write8(EFFECT + ANIM_FLAGS, anim);
        ASSERT_TRUE(e.run(HANDLER_ADDRESS));
        EXPECT_EQ(e.handler(), HANDLER_ADDRESS);
        // Bit 7 of the animation flags is tested before the update, so the ending pass shows no
        // last frame, unlike the common play-out loops. The handler stays as it was because the
        // removal is immediate.
        EXPECT_EQ(e.routines(), (anim ? std::vector<uint32_t>{REMOVE_TASK}
                                      : std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    }
}

}  // namespace
