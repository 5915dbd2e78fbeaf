// The choice marker: hidden until choice_phase is -24, then placed from the two ROM tables by
// choice_cursor (a signed word index, so cursors outside 0-3 read neighbouring longs) and
// flashed by bit 2 of $104196; at -26 it is lit and holds where it is; at -31 it marks itself
// gone and removes itself without drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/choice_followers_fixture.h"

namespace {

using namespace choice_followers;

constexpr uint32_t INIT = 0x0206BE, WAIT = 0x0206DE, PLACE = 0x0206FC, HOLD = 0x020772;
constexpr uint32_t MARKER_RECORD = 0x0207A2, X_TABLE = 0x020746, HEIGHT_TABLE = 0x020756;
constexpr uint32_t FLASH_BYTE = 0x104196;
constexpr uint16_t PANELS_ARRIVED = 0xFFE8, CHOICE_MADE = 0xFFE6, PANELS_LEAVE = 0xFFE1;
constexpr uint32_t CURSOR = WORD_128, PHASE = WORD_130;

// Table values for the test; the height table's last long is the one the code's words give.
constexpr uint32_t X[4] = {0x00300000, 0x00700000, 0x00B00000, 0x00F08000};
constexpr uint32_t H[4] = {0x00580000, 0x00440000, 0x00360000, 0x00140000};

struct MarkerRun : ChildRun {
    MarkerRun() {
        m.patch_rom(X_TABLE, {uint16_t(X[0] >> 16), uint16_t(X[0]), uint16_t(X[1] >> 16), uint16_t(X[1]),
                              uint16_t(X[2] >> 16), uint16_t(X[2]), uint16_t(X[3] >> 16), uint16_t(X[3]),
                              uint16_t(H[0] >> 16), uint16_t(H[0]), uint16_t(H[1] >> 16), uint16_t(H[1]),
                              uint16_t(H[2] >> 16), uint16_t(H[2])});
        m.write32(TASK + POS_Y, 0x00123456);
    }
    void controller(uint16_t cursor, uint16_t phase) {
        m.write16(OWNER + CURSOR, cursor);
        m.write16(OWNER + PHASE, phase);
    }
};

TEST(ChoiceMarker, HiddenUntilThePanelsHaveArrived) {
    for (uint16_t phase : {uint16_t{0}, uint16_t{0xFFE9}, uint16_t{0xFFE7}, PANELS_ARRIVED}) {
        SCOPED_TRACE(phase);
        MarkerRun t;
        t.controller(1, phase);
        t.start(INIT);
        t.pass();
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{MARKER_RECORD}));
        EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x1A}));
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_TRUE(t.untouched());
        EXPECT_EQ(t.handler(), phase == PANELS_ARRIVED ? PLACE : WAIT);
        if (phase == PANELS_ARRIVED) continue;
        t.pass();
        EXPECT_TRUE(t.s.routines().empty());
        EXPECT_EQ(t.handler(), WAIT);
        t.controller(1, PANELS_ARRIVED);
        t.pass();
        EXPECT_TRUE(t.untouched());
        EXPECT_EQ(t.handler(), PLACE);
    }
}

TEST(ChoiceMarker, PlacedByTheCursorAndFlashing) {
    // Cursor 4 reads the height table's first long as x and the lock step's first words as
    // height; cursor -1 reads the words before the x table and the x table's last long.
    struct Case {
        uint16_t cursor;
        uint32_t x, height;
    };
    for (const Case& c : {Case{0, X[0], H[0]}, Case{1, X[1], H[1]}, Case{2, X[2], H[2]}, Case{3, X[3], H[3]},
                          Case{4, H[0], 0x197C0046}, Case{0xFFFF, 0x24EE4E75, X[3]}}) {
        for (uint8_t flash : {uint8_t{0x00}, uint8_t{0x04}, uint8_t{0xFB}}) {
            SCOPED_TRACE(testing::Message() << c.cursor << " flash " << int(flash));
            MarkerRun t;
            t.controller(c.cursor, PANELS_ARRIVED);
            t.m.write8(FLASH_BYTE, flash);
            t.m.write8(TASK + HIGHLIGHT, 0x46);
            t.start(PLACE);
            t.pass();
            EXPECT_EQ(t.m.read32(TASK + POS_X), c.x);
            EXPECT_EQ(t.m.read32(TASK + HEIGHT), c.height);
            EXPECT_EQ(t.m.read32(TASK + POS_Y), 0x00123456u);
            EXPECT_EQ(t.m.read8(TASK + HIGHLIGHT), (flash & 4) ? 0x46 : 0x00);
            EXPECT_TRUE(t.drawn());
            EXPECT_EQ(t.handler(), PLACE);
        }
    }
}

TEST(ChoiceMarker, ChoiceMadeLightsAndHoldsUntilThePanelsLeave) {
    MarkerRun t;
    t.controller(2, CHOICE_MADE);
    t.m.write8(FLASH_BYTE, 0);
    t.start(PLACE);
    t.pass();
    EXPECT_EQ(t.m.read32(TASK + POS_X), X[2]);
    EXPECT_EQ(t.m.read32(TASK + HEIGHT), H[2]);
    EXPECT_EQ(t.m.read8(TASK + HIGHLIGHT), 0x46);
    EXPECT_EQ(t.handler(), HOLD);
    EXPECT_TRUE(t.drawn());

    // Held: the cursor and the flash bit no longer move or dim it.
    t.controller(0, 0xFFE5);
    t.m.write8(FLASH_BYTE, 4);
    t.pass();
    EXPECT_EQ(t.m.read32(TASK + POS_X), X[2]);
    EXPECT_EQ(t.m.read8(TASK + HIGHLIGHT), 0x46);
    EXPECT_EQ(t.handler(), HOLD);
    EXPECT_TRUE(t.drawn());
    EXPECT_EQ(t.m.read16(TASK + WORD_128), 0u);

    t.controller(0, PANELS_LEAVE);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + WORD_128), 0xFFFFu);
    EXPECT_EQ(t.handler(), REMOVE_TASK);
    EXPECT_TRUE(t.untouched());
}

TEST(ChoiceMarker, StillPlacingIgnoresTheLeavePhase) {
    // Only the hold handler tests -31: a marker still placing when it comes keeps placing.
    MarkerRun t;
    t.controller(1, PANELS_LEAVE);
    t.start(PLACE);
    t.pass();
    EXPECT_EQ(t.handler(), PLACE);
    EXPECT_TRUE(t.drawn());
    EXPECT_EQ(t.m.read16(TASK + WORD_128), 0u);
}

TEST(ChoiceMarker, EntryInsideTheTableLoadOrsIntoMemoryAndSkipsThePlacement) {
    // $020710 is the first table load's index word, taken as ORI.B #$20,$7B(A6,D2.L); then
    // ORI.W #$28,D0 and the flash and phase steps, without touching the position.
    MarkerRun t;
    t.controller(1, PANELS_ARRIVED);
    t.m.write8(FLASH_BYTE, 4);
    t.m.a(4) = TASK;
    t.m.a(3) = OWNER;
    t.m.a(6) = 0x100900;
    t.m.d(2) = 0x00000010;
    t.m.d(0) = 0x12340001;
    t.m.write8(0x10098B, 0x41);
    t.m.run_block(0x020710);
    EXPECT_EQ(t.m.read8(0x10098B), 0x61);
    EXPECT_EQ(t.m.d(0), 0x12340029u);
    EXPECT_EQ(t.m.read32(TASK + POS_X), 0u);
    EXPECT_EQ(t.m.read8(TASK + HIGHLIGHT), 0x46);
    EXPECT_EQ(pending_call(t.m), (RecordedCall{UPDATE, 0x02073E}));
}

}  // namespace
