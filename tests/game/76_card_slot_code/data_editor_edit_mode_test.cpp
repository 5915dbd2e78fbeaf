// The edit mode: its calls in order and the select-2 exit, the cursor over the 8 x 8 grid with
// wrap-around into the next line and scrolling at the top and bottom, the row scrolling by
// start 1 and select 1 kept in range, and both auto-repeats.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;

TEST(EditMode, CallsItsStepsInOrder) {
    EditorMachine e;
    for (uint32_t r : {CURSOR_STEP, SCROLL_STEP, VALUE_ENTRY, DRAW_ROW_LABELS, DRAW_DATA_ROWS, CELL_SHOW_AND_WRITE})
        e.s.stand_in(r);
    e.m.write32(TASK, EDIT_MODE_HANDLER);
    ASSERT_TRUE(e.m.call(EDIT_MODE_HANDLER));
    EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{CURSOR_STEP, 0x06C45C},
                                                         {SCROLL_STEP, 0x06C460},
                                                         {VALUE_ENTRY, 0x06C464},
                                                         {DRAW_ROW_LABELS, 0x06C468},
                                                         {DRAW_DATA_ROWS, 0x06C46C},
                                                         {CELL_SHOW_AND_WRITE, 0x06C470}}));
    EXPECT_EQ(e.handler(), EDIT_MODE_HANDLER);
}

TEST(EditMode, Select2GoesBackAfterTheCellWrite) {
    EditorMachine e;
    for (uint32_t r : {CURSOR_STEP, SCROLL_STEP, VALUE_ENTRY, DRAW_ROW_LABELS, DRAW_DATA_ROWS, CELL_SHOW_AND_WRITE})
        e.s.stand_in(r);
    e.cursor(5, 3, 6);
    e.press(0, 0, SELECT_2);
    ASSERT_TRUE(e.m.call(EDIT_MODE_HANDLER));
    EXPECT_EQ(e.s.routines().back(), QUEUE_TEXT);
    EXPECT_EQ(e.s.routines().at(5), CELL_SHOW_AND_WRITE);
    EXPECT_EQ(e.texts(), (std::vector<EditorMachine::Text>{{0x06D6AC, 0x4000, 27, 0, 0x70CD, 0x06C4A2}}));
    EXPECT_EQ(e.row(), 0);
    EXPECT_EQ(e.column(), 0);
    EXPECT_EQ(e.top(), 5);
    EXPECT_EQ(e.handler(), SETTINGS_HANDLER);
}

struct Position {
    uint16_t top, row, column;
    bool operator==(const Position&) const = default;
};
void PrintTo(const Position& p, std::ostream* os) { *os << "{top " << p.top << " row " << p.row << " col " << p.column << "}"; }

TEST(EditMode, CursorStepWrapsAndScrolls) {
    struct Case {
        Position from;
        uint8_t pressed;
        Position to;
    };
    const Case cases[] = {
        {{4, 2, 3}, RIGHT, {4, 2, 4}},
        {{4, 2, 7}, RIGHT, {4, 3, 0}},           // into the next line
        {{4, 7, 7}, RIGHT, {5, 7, 0}},           // the next line by scrolling
        {{4, 0, 0}, LEFT, {3, 0, 7}},            // line -1 becomes line 0 and the top row - 1
        {{0, 0, 0}, LEFT, {0xFFFF, 0, 7}},       // not limited here
        {{4, 7, 3}, DOWN, {5, 7, 3}},
        {{4, 0, 3}, UP, {3, 0, 3}},
        {{4, 3, 7}, RIGHT | DOWN, {4, 5, 0}},    // the wrap's line change and the row step add up
        {{4, 2, 0}, LEFT | UP, {4, 0, 7}},
        {{4, 7, 7}, RIGHT | DOWN, {5, 7, 0}},     // one scroll for line 9
    };
    for (const Case& c : cases) {
        EditorMachine e;
        e.cursor(c.from.top, c.from.row, c.from.column);
        e.press(c.pressed, c.pressed);
        ASSERT_TRUE(e.m.call(CURSOR_STEP));
        EXPECT_EQ((Position{e.top(), e.row(), e.column()}), c.to) << int(c.pressed);
    }
}

TEST(EditMode, CursorRepeatsElevenPassesAfterThePressThenEveryEight) {
    EditorMachine e;
    e.cursor(0, 0, 0);
    std::vector<int> moves;
    for (int pass = 0; pass < 30; ++pass) {
        e.press(pass == 0 ? RIGHT : 0, RIGHT);
        const uint16_t before = e.column() + 8 * e.row();
        ASSERT_TRUE(e.m.call(CURSOR_STEP));
        if (e.column() + 8 * e.row() != before) moves.push_back(pass);
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 11, 19, 27}));
}

TEST(EditMode, CursorStepWithNothingHeldLeavesTheTimer) {
    EditorMachine e;
    e.m.write8(CURSOR_TIMER, 1);
    e.press(RIGHT, 0);
    ASSERT_TRUE(e.m.call(CURSOR_STEP));
    EXPECT_EQ(e.m.read8(CURSOR_TIMER), 1);
    EXPECT_EQ(e.column(), 0);
}

// The timer counts down as a signed byte: $81 is below zero already.
TEST(EditMode, CursorTimerIsASignedByte) {
    EditorMachine e;
    e.m.write8(CURSOR_TIMER, 0x81);
    e.press(0, DOWN);
    ASSERT_TRUE(e.m.call(CURSOR_STEP));
    EXPECT_EQ(e.m.read8(CURSOR_TIMER), 8);
    EXPECT_EQ(e.row(), 1);
    e.m.write8(CURSOR_TIMER, 2);
    ASSERT_TRUE(e.m.call(CURSOR_STEP));
    EXPECT_EQ(e.m.read8(CURSOR_TIMER), 1);
    EXPECT_EQ(e.row(), 1);
}

TEST(EditMode, ScrollStepKeepsTheTopRowInRange) {
    struct Case {
        uint16_t kind, top;
        uint8_t pressed;
        uint16_t expected;
    };
    const Case cases[] = {
        {0, 5, START_1, 4},     {0, 5, SELECT_1, 6},   {0, 0, START_1, 0},    // below 0: back to 0
        {1, 10, SELECT_1, 10},  {1, 11, 0, 10},        // above the kind's limit: the limit
        {2, 0xFFFF, 0, 0},      {0, 24, SELECT_1, 24}, {0, 0x8000, 0, 0},     // $8000 is negative
        {3, 0x7FFF, 0, 30},
    };
    for (const Case& c : cases) {
        EditorMachine e;
        e.top_row_limits({24, 10, 16, 30, 8});
        e.m.write16(DATA_KIND, c.kind);
        e.m.write16(TOP_ROW, c.top);
        e.press(0, 0, c.pressed, c.pressed);
        ASSERT_TRUE(e.m.call(SCROLL_STEP));
        EXPECT_EQ(e.top(), c.expected) << c.kind << " " << c.top;
    }
}

TEST(EditMode, ScrollRepeatsFourteenPassesAfterThePressThenEveryEight) {
    for (const uint8_t button : {START_1, SELECT_1}) {  // up and down
        EditorMachine e;
        e.top_row_limits({200, 200, 200, 200, 200});
        e.m.write16(TOP_ROW, 100);
        std::vector<int> moves;
        for (int pass = 0; pass < 32; ++pass) {
            e.press(0, 0, pass == 0 ? button : 0, button);
            const uint16_t before = e.top();
            ASSERT_TRUE(e.m.call(SCROLL_STEP));
            if (e.top() != before) moves.push_back(pass);
        }
        EXPECT_EQ(moves, (std::vector<int>{0, 14, 22, 30})) << int(button);
    }
}

TEST(EditMode, ScrollEntryAtTheLimitBranchTakesTheFlagsAsFound) {
    EditorMachine e;
    e.m.write16(TOP_ROW, 9);
    e.m.d(0) = 3;
    e.m.flag(FLAG_N) = 1;  // limit below the top row: the limit is stored
    e.m.flag(FLAG_V) = 0;
    ASSERT_TRUE(e.m.call(0x06C508));
    EXPECT_EQ(e.top(), 3);
    e.m.write16(TOP_ROW, 9);
    e.m.flag(FLAG_N) = 0;
    ASSERT_TRUE(e.m.call(0x06C508));
    EXPECT_EQ(e.top(), 9);
}

}  // namespace
