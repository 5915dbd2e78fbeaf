// What follows the search: the miss and hit handlers, the pass back to the search, and the
// cursor step of the range screens with its mark; and the entries inside their instructions.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;
using Text = EditorMachine::Text;

// Drawing, cursor and scroll routines are replaced: the cursor stays as set, and the handlers' own
// choices and call order are what is tested.
struct Results : EditorMachine {
    Results() { s.stand_in(DRAW_ROW_LABELS).stand_in(DRAW_DATA_ROWS).stand_in(CURSOR_STEP).stand_in(SCROLL_STEP); }
};

TEST(SearchResults, MissHandlerTakesAOverB) {
    struct Case {
        uint8_t pressed;
        uint32_t handler;
        uint16_t range_shown;
    };
    // Handler 0 means the field was not written: with no button pressed the task stays in its
    // handler. Only the way to BLOCK_FINISH takes the mark away.
    const Case cases[] = {{0, 0, 0xFFFF}, {A, SEARCH_HANDLER, 0xFFFF}, {B, BLOCK_FINISH, 0}, {A | B, SEARCH_HANDLER, 0xFFFF}};
    for (const Case& c : cases) {
        Results e;
        e.m.write16(TASK + RANGE_SHOWN, 0xFFFF);
        e.press(c.pressed);
        ASSERT_TRUE(e.m.call(SEARCH_MISS));
        EXPECT_EQ(e.handler(), c.handler) << int(c.pressed);
        EXPECT_EQ(e.field16(RANGE_SHOWN), c.range_shown);
    }
}

TEST(SearchResults, MissResumeAtTheBranchTakesZAsFound) {
    for (const bool z : {false, true}) {
        Results e;
        // D0 holds B in both passes, so the flag alone decides. Z clear counts as A pressed and
        // goes to the search; Z set goes on to the test of B, which finishes.
        e.m.d(0) = B;
        e.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(e.m.call(0x06CE0C));
        EXPECT_EQ(e.handler(), z ? BLOCK_FINISH : SEARCH_HANDLER);
    }
}

TEST(SearchResults, MissEntryInsideTheBitTest) {
    Results e;
    e.m.a(0) = 0x108100;
    e.m.write8(0x108100, 0x9C);
    // Only the low byte of D5 changes, from $10 to $14, while A0 steps over a byte that stays as
    // it was.
    e.m.d(5) = 0x11111110;
    ASSERT_TRUE(e.m.call(0x06CE0A));
    EXPECT_EQ(e.m.a(0), 0x108101u);
    EXPECT_EQ(e.m.read8(0x108100), 0x9C);
    EXPECT_EQ(e.m.d(5), 0x11111114u);
    EXPECT_EQ(e.m.flag(FLAG_Z), 0);
    EXPECT_EQ(e.m.flag(FLAG_N), 0);
}

TEST(SearchResults, HitHandlerMarksTheCursorCellAndTakesBOverA) {
    struct Case {
        uint8_t pressed;
        uint32_t handler;
    };
    // With both buttons pressed B wins here, the opposite of the miss handler.
    for (const Case& c : {Case{0, 0}, Case{A, SEARCH_NEXT}, Case{B, BLOCK_FINISH}, Case{A | B, BLOCK_FINISH}}) {
        Results e;
        e.m.write16(TASK + RANGE_SHOWN, 0xFFFF);
        e.cursor(3, 6, 2);
        e.press(c.pressed);
        ASSERT_TRUE(e.m.call(SEARCH_HIT));
        // Top row 3 plus cursor row 6 is row 9; all four range fields get this cell, so the hit
        // shows as a single marked byte.
        const uint32_t address = DATA + 8 * 9 + 2;
        for (uint32_t field : {RANGE_START, RANGE_END, RANGE_LOW, RANGE_HIGH}) EXPECT_EQ(e.field32(field), address);
        EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{DRAW_ROW_LABELS, 0x06CEA4}, {DRAW_DATA_ROWS, 0x06CED4}}));
        EXPECT_EQ(e.handler(), c.handler) << int(c.pressed);
        EXPECT_EQ(e.field16(RANGE_SHOWN), c.handler == BLOCK_FINISH ? 0 : 0xFFFF);
    }
}

TEST(SearchResults, NextHandlerRedrawsAndSearchesAgain) {
    Results e;
    // No button is needed: the pass redraws the labels, then the data, and hands over to the
    // search.
    ASSERT_TRUE(e.m.call(SEARCH_NEXT));
    EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{DRAW_ROW_LABELS, 0x06CF02}, {DRAW_DATA_ROWS, 0x06CF06}}));
    EXPECT_EQ(e.handler(), SEARCH_HANDLER);
}

TEST(SearchResults, NextEntryInsideTheHandlerStoreAddsDecimal) {
    Results e;
    // Both pointers start one past their bytes because the decimal add steps them down before it
    // reads. The sum is 19 + 24 + 1 from the X flag = 44.
    e.m.a(0) = 0x108101;
    e.m.a(6) = 0x108201;
    e.m.write8(0x108100, 0x19);
    e.m.write8(0x108200, 0x24);
    e.m.flag(FLAG_X) = 1;
    ASSERT_TRUE(e.m.call(0x06CF0A));
    EXPECT_EQ(e.m.read8(0x108200), 0x44);
    EXPECT_EQ(e.m.a(0), 0x108100u);
    EXPECT_EQ(e.m.a(6), 0x108200u);
}

TEST(SearchResults, RangeCursorStepQueuesLabelsThenTheMark) {
    Results e;
    // The drawn row equals the top row, so the labels would be skipped; the step has to write
    // $FFFF first to have them drawn again before the mark is queued over them.
    e.m.write16(DRAWN_TOP_ROW, 2);
    e.cursor(2, 5, 3);
    ASSERT_TRUE(e.m.call(RANGE_CURSOR_STEP));
    EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{CURSOR_STEP, 0x06CF12},
                                                         {SCROLL_STEP, 0x06CF16},
                                                         {DRAW_ROW_LABELS, 0x06CF20},
                                                         {QUEUE_TEXT, 0x06CF4A}}));
    EXPECT_EQ(e.m.read16(DRAWN_TOP_ROW), 0xFFFF);
    // One column left of the cursor's byte, in the cursor's line.
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D8AA, 0xF000, 3, 0, uint16_t(cell_vram(3) - 0x20 + 5), 0x06CF4A}}));
    // These compare the full 32-bit registers, so the upper words have to be clear too.
    EXPECT_EQ(e.s.calls_to(QUEUE_TEXT).at(0).d(1), 3u);
    EXPECT_EQ(e.s.calls_to(QUEUE_TEXT).at(0).d(2), 0u);
}

}  // namespace
