// The partner's strikes of moves 1 and 2: placed beside and above the owner by its facing, the
// strike action by the owner's type, and the launch from the owner's current position.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "67_fighter_block_13/block13_fixture.h"

namespace {

using namespace block13;

// One start case: the entry to run, the owner's type and facing, and what must come of them. The
// wait is the handler the start leaves installed.
struct Strike {
    uint32_t entry;
    uint16_t owner_type;
    uint8_t facing;
    uint16_t row, action;
    int16_t x_offset;
    std::vector<uint16_t> sounds;
    uint32_t wait;
};

// The partner stands 72 to the side of the owner and 52 above it: 400 + 72 or 400 - 72, and 10 +
// 52 = 62. Facing 0x01 mirrors the offset just as 0x80 does.
TEST(B13PartnerStrikes, TheStartPlacesThePartnerByFacingAndType) {
    // The entry and the owner's type together choose the row. The action follows it in steps of 2:
    // row 0x20 gives 0x12E, 0x21 gives 0x130, 0x22 gives 0x132 and 0x23 gives 0x134.
    for (const Strike& c : {Strike{0x056882, 12, 0x00, 0x20, 0x12E, 72, {0x1A58}, 0x0568F8},
                            Strike{0x056882, 12, 0x80, 0x20, 0x12E, -72, {0x1A58}, 0x0568F8},
                            Strike{0x056882, 9, 0x01, 0x22, 0x132, -72, {0x1A58}, 0x0568F8},
                            Strike{0x056A52, 12, 0x00, 0x21, 0x130, 72, {}, 0x056ABE},
                            Strike{0x056A52, 9, 0x00, 0x23, 0x134, 72, {}, 0x056ABE}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " type " << c.owner_type << " facing " << int(c.facing));
        Block13 b;
        b.m.write16(FIGHTER + TYPE, c.owner_type);
        b.m.write8(FIGHTER + FACING, c.facing);
        b.m.write16(FIGHTER + POS_X, 400);
        b.m.write16(FIGHTER + HEIGHT, 10);
        b.m.write8(PARTNER + SIDE_FLAGS, 0x55);
        ASSERT_TRUE(b.turn(c.entry, PARTNER));
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.m.read16(PARTNER + MOVE_TABLE_INDEX), c.row);
        EXPECT_EQ(static_cast<int16_t>(b.m.read16(PARTNER + POS_X)), 400 + c.x_offset);
        EXPECT_EQ(b.m.read16(PARTNER + HEIGHT), 62);
        EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 0);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 1);
        EXPECT_EQ(b.handler(PARTNER), c.wait);
        EXPECT_EQ(b.routines().back(), HIT_LIST);  // the wait's first frame
    }
}

// While the animation runs, the wait just ends in the frame tail. Once it has ended, the position
// is copied from the owner again before the launch.
TEST(B13PartnerStrikes, TheLaunchStartsFromTheOwnersCurrentPosition) {
    struct Launch {
        uint32_t wait, fly;
        std::vector<RecordedCall> calls;
    };
    // The two strikes launch with the same calls in a different order: the first sets the action
    // before the velocity, the second after it. The lists keep each order exactly.
    for (const Launch& c : {Launch{0x0568F8, 0x056942,
                                   {{COPY_PARENT_POSITION, 0x056920}, {OFFSET_BY_TABLE, 0x056926}, {SET_ACTION, 0x056936},
                                    {X_VELOCITY_FROM_TABLE, 0x05693C}, {FLY_OFF_SCREEN, GameMachine::RETURN_SENTINEL}}},
                            Launch{0x056ABE, 0x056B08,
                                   {{COPY_PARENT_POSITION, 0x056AE6}, {OFFSET_BY_TABLE, 0x056AEC},
                                    {X_VELOCITY_FROM_TABLE, 0x056AF2}, {SET_ACTION, 0x056B02},
                                    {FLY_OFF_SCREEN, GameMachine::RETURN_SENTINEL}}}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.wait);
        Block13 b;
        // The place the start would give with the owner at 400; were it kept, the launch would
        // begin from there and not from the owner.
        b.m.write16(PARTNER + POS_X, 472);
        ASSERT_TRUE(b.turn(c.wait, PARTNER));
        // In both waits the update call returns 14 bytes after the entry, so one expression serves
        // both cases.
        EXPECT_EQ(b.recorded(), frame_tail(c.wait + 14));
        EXPECT_EQ(b.m.read8(PARTNER + STEP_MARK), 1);

        b.m.write16(FIGHTER + POS_X, 123);  // the fighter moved during the strike
        // It is the partner's own animation that ends the wait, so it must be named here; the call
        // without an argument is the one used for the fighter.
        b.end_animation(PARTNER);
        ASSERT_TRUE(b.turn(c.wait, PARTNER));
        EXPECT_EQ(b.recorded(), c.calls);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x26}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.m.read16(PARTNER + POS_X), 123);
        EXPECT_EQ(b.handler(PARTNER), c.fly);

        ASSERT_TRUE(b.turn(c.fly, PARTNER));
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{FLY_OFF_SCREEN, GameMachine::RETURN_SENTINEL}}));
    }
}

}  // namespace
