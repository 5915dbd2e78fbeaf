// The handlers that the fighter hands to its block at +152: the take-over with the rise to
// height 160 and the hover that lasts while the owner plays action $AF and the count of 120
// holds, and the second take-over that sets the block off or stops it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// The tests run handlers on the block SECOND while P1 acts as its owner, whose ACTION the watch
// reads. TAKE_OVER leads into RISING, and RISING into WATCHING, within a single pass, so a test of
// the rise must also satisfy the watch or the block would split. SECOND_TAKE_OVER is a separate
// entry that branches on the block's own action. Return addresses in the recorded calls show how
// far one pass ran.
constexpr uint32_t TAKE_OVER = 0x04D2E0, RISING = 0x04D332, WATCHING = 0x04D344, SECOND_TAKE_OVER = 0x04D37A;

// Height 0x40 is below the limit, so the block stays in RISING although the watch has already
// taken one from the count. P1's SIDE_BITS are 0xFF, yet the block ends with 0x01. The vertical
// speed 0x00050000 is 5.0 in 16.16 form.
TEST(Block6Plus152Handlers, TakeOverAttachesRisesAndHovers) {
    Split b;
    b.m.write16(P1 + ACTION, 0x00AF);
    b.m.write8(P1 + SIDE_BITS, 0xFF);
    b.m.write16(SECOND + HEIGHT, 0x0040);
    ASSERT_TRUE(b.partner_pass(TAKE_OVER));
    EXPECT_EQ(b.m.read16(SECOND + OFFSET_ROW), 0x0018);
    EXPECT_EQ(b.m.read8(SECOND + SIDE_BITS), 0x01);
    EXPECT_EQ(b.m.read8(SECOND + BYTE_117), 0x84);
    EXPECT_EQ(b.m.read32(SECOND + VEL_HEIGHT), 0x00050000u);
    EXPECT_EQ(b.m.read16(SECOND + COUNT), 119);  // 120, and this frame's decrement
    EXPECT_EQ(b.m.read8(SECOND + BYTE_168), 0x01);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00BE}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A2E}));
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{ATTACH_TO_OWNER, 0x04D2EC}, {SET_OBJECT_ACTION, 0x04D31C},
                                                       {QUEUE_SOUND_COMMAND, 0x04D32C}, {UPDATE_FIGHTER, 0x04D366},
                                                       {HIT_LIST, 0x04D36C}}));
    EXPECT_EQ(b.handler_of(SECOND), RISING);
    EXPECT_TRUE(b.closed_at(SECOND));
}

// The limit is strict and signed: 0xA0 (160) keeps rising, 0xA1 stops, and 0x8000 counts as
// negative and keeps rising. Action $AF and a count of 5 keep the watch from splitting the block.
TEST(Block6Plus152Handlers, RiseStopsAboveHeight160Signed) {
    struct Case {
        uint16_t height;
        bool stops;
    };
    for (const Case c : {Case{0x009F, false}, Case{0x00A0, false}, Case{0x00A1, true}, Case{0x8000, false},
                         Case{0x7FFF, true}}) {
        SCOPED_TRACE(c.height);
        Split b;
        b.m.write16(P1 + ACTION, 0x00AF);
        b.m.write16(SECOND + COUNT, 5);
        b.m.write16(SECOND + HEIGHT, c.height);
        b.m.write32(SECOND + VEL_HEIGHT, 0x00050000);
        ASSERT_TRUE(b.partner_pass(RISING));
        EXPECT_EQ(b.m.read32(SECOND + VEL_HEIGHT), c.stops ? 0u : 0x00050000u);
        EXPECT_EQ(b.handler_of(SECOND), c.stops ? WATCHING : RISING);
        EXPECT_EQ(b.m.read16(SECOND + COUNT), 4);  // the watch runs in the same frame
    }
}

// Either condition is enough. Actions $AE and $B0 split at once whatever the count. With $AF held,
// a count of 1 leaves 0 and goes on, 0 borrows and splits, and 0x8000 leaves 0x7FFF without a
// borrow. A loaded count of 120 therefore splits on the 121st decrement.
TEST(Block6Plus152Handlers, WatchSplitsWhenTheOwnerLeavesAfOrTheCountBorrows) {
    struct Case {
        uint16_t owner_action, count;
        bool splits;
    };
    for (const Case c : {Case{0x00AF, 1, false}, Case{0x00AF, 0, true}, Case{0x00AE, 7, true},
                         Case{0x00B0, 0x8000, true}, Case{0x00AF, 0x8000, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.owner_action << " " << c.count);
        Split b;
        b.m.write16(P1 + ACTION, c.owner_action);
        b.m.write16(SECOND + COUNT, c.count);
        ASSERT_TRUE(b.partner_pass(WATCHING));
        const std::vector<uint32_t> r = b.routines();
        if (c.splits) {
            ASSERT_FALSE(b.task_handlers().empty());
            EXPECT_EQ(b.task_handlers().front(), 0x04D7BAu);  // the afterimage first
            EXPECT_EQ(b.s.calls_to(CREATE_TASK).front().return_address, 0x04D45Cu);
        } else {
            EXPECT_EQ(r, (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            // A3 must still name the owner when UPDATE_FIGHTER is reached.
            EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).a(3), P1);  // the owner
            EXPECT_EQ(b.m.read16(SECOND + COUNT), static_cast<uint16_t>(c.count - 1));
        }
    }
}

// Action $AF and a count of 3 rule out a split, so only the set check byte can keep the block from
// being closed.
TEST(Block6Plus152Handlers, EndCheckLeaves183WhileSet) {
    Split b;
    b.m.write16(P1 + ACTION, 0x00AF);
    b.m.write16(SECOND + COUNT, 3);
    b.m.write8(SECOND + CLOSING_CHECK, 1);
    ASSERT_TRUE(b.partner_pass(WATCHING));
    EXPECT_FALSE(b.closed_at(SECOND));
}

// Action $BE is the one TAKE_OVER gave the block. The caller passes a positive 4.0 and facing 0x80
// turns it into 0xFFFC0000, which is -4.0; the height speed gets the same negative value. The
// handler moves to $04D3A6 and its frame runs in this pass, which height 0x50 keeps airborne.
TEST(Block6Plus152Handlers, SecondTakeOverSetsOffInActionBe) {
    Split b;
    b.m.write16(SECOND + ACTION, 0x00BE);
    b.m.write8(SECOND + BYTE_168, 1);
    b.m.write8(SECOND + BYTE_117, 0x84);
    b.m.write8(SECOND + FACING, 0x80);
    b.m.write16(SECOND + HEIGHT, 0x0050);  // in the air: the airborne frame follows
    ASSERT_TRUE(b.partner_pass(SECOND_TAKE_OVER));
    EXPECT_EQ(b.m.read8(SECOND + BYTE_168), 0);
    EXPECT_EQ(b.s.registers(SET_VEL_X, REG_D0), (std::vector<uint32_t>{0x00040000}));
    EXPECT_EQ(b.m.read32(SECOND + VEL_X), 0xFFFC0000u);  // 4.0 against the facing
    EXPECT_EQ(b.m.read32(SECOND + VEL_HEIGHT), 0xFFFC0000u);
    EXPECT_EQ(b.m.read8(SECOND + BYTE_117), 0);
    EXPECT_EQ(b.handler_of(SECOND), 0x04D3A6u);
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{SET_VEL_X, 0x04D394}, {UPDATE_FIGHTER, 0x04D3E6},
                                                       {HIT_LIST, 0x04D3EC}}));
}

// Both speeds are cleared, but bytes 168 and 117 keep their values, unlike in the set-off. The
// handler does not change either; the pass goes straight to FINISH_CHILD with no fighter update.
TEST(Block6Plus152Handlers, SecondTakeOverStopsInAnyOtherAction) {
    Split b;
    b.m.write16(SECOND + ACTION, 0x00BF);
    b.m.write8(SECOND + BYTE_168, 1);
    b.m.write8(SECOND + BYTE_117, 0x84);
    b.m.write32(SECOND + VEL_X, 0x11111111);
    b.m.write32(SECOND + VEL_HEIGHT, 0x22222222);
    ASSERT_TRUE(b.partner_pass(SECOND_TAKE_OVER));
    EXPECT_EQ(b.m.read32(SECOND + VEL_X), 0u);
    EXPECT_EQ(b.m.read32(SECOND + VEL_HEIGHT), 0u);
    EXPECT_EQ(b.m.read8(SECOND + BYTE_168), 1);
    EXPECT_EQ(b.m.read8(SECOND + BYTE_117), 0x84);
    EXPECT_EQ(b.handler_of(SECOND), SECOND_TAKE_OVER);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{FINISH_CHILD}));
}

}  // namespace
