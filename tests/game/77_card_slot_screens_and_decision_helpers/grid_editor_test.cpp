// The grid editor's screens: the fixed texts of its first pass, the selection mode's keys and
// drawing, and the edit mode's order of steps.
#include <gtest/gtest.h>

#include "grid_editor_fixture.h"

namespace {

using namespace grid;

TEST(GridEditor, FirstPassQueuesTheLabelsTitleHeaderAndModeLine) {
    GridMachine g;
    ASSERT_TRUE(g.m.call(GRID_EDITOR_ENTER));
    std::vector<EditorMachine::Text> want;
    for (uint16_t k = 0; k < 13; ++k)
        want.push_back({0x06D560u + 8 * k, static_cast<uint16_t>(k % 2 ? 0x2000 : 0x1000), 7, 0,
                        static_cast<uint16_t>(0x70CA + k), 0x06DADEu + 28 * k});
    want.push_back({0x06E297, 0x2000, 7, 0, 0x70C9, 0x06DC4A});
    want.push_back({0x06E292, 0xF000, 4, 0, 0x70C8, 0x06DC7E});
    EXPECT_EQ(g.texts(), want);
    EXPECT_EQ(g.blocks(), (std::vector<GridMachine::Block>{{0x06E2A4, 0x13, 0, 0x71C9, 0x06DC62}}));
    EXPECT_EQ(g.handler(), GRID_SELECT_HANDLER);
}

TEST(GridEditor, ResumeInsideTheTwelfthLabelKeepsD0AndD1) {
    GridMachine g;
    g.m.d(0) = 0xAAAA1234;
    g.m.d(1) = 0xBBBB0005;
    ASSERT_TRUE(g.m.call(0x06DBFE));
    const auto texts = g.texts();
    ASSERT_EQ(texts.size(), 4u);  // the twelfth label, the thirteenth, the title, the mode line
    EXPECT_EQ(texts[0], (EditorMachine::Text{0x06D5B8, 0x1234, 5, 0, 0x70D5, 0x06DC12}));
}

TEST(GridEditor, EntriesInsideDataAndOperands) {
    {  // the tile words before the first label: 20 long, 28 byte, 28 long and 25 byte reads
        GridMachine g;
        g.m.a(0) = 0x10C000;
        ASSERT_TRUE(g.m.call(0x06D9F8));
        EXPECT_EQ(g.s.calls_to(QUEUE_TEXT).front().a(0), 0x06D560u);
        EXPECT_EQ(g.s.calls_to(QUEUE_TEXT).size(), 15u);
    }
    {  // inside the title's call: ORI.B #$86,D0, then the header
        GridMachine g;
        g.m.d(0) = 0x12345601;
        g.m.run_block(0x06DC46);
        EXPECT_EQ(g.m.d(0), 0x12345687u);
        EXPECT_EQ(g.m.pc(), 0x0016B6u);
        EXPECT_EQ(g.m.a(3), 0u);
    }
    {  // inside the second header's address: BSET D2,D0, then the header call with A0 as found
        GridMachine g;
        g.m.d(0) = 0x00000001;
        g.m.d(2) = 0x00000024;  // bit 36 & 31 = 4
        g.m.a(0) = 0x06E2A4;
        ASSERT_TRUE(g.m.call(0x06DD0C));
        EXPECT_EQ(g.s.calls_to(QUEUE_TEXT_BLOCK).front().d(0), 0x11u);
        EXPECT_EQ(g.blocks().front(), (GridMachine::Block{0x06E2A4, 0x13, 0, 0x71C9, 0x06DD20}));
    }
}

TEST(GridEditor, DecodedTileWordsEndWithALongReadBelowA0Then25ByteReads) {
    // 20 long, 28 byte and 28 long reads lower A0 by 220 before the last long read's upper half
    // stays in D0 (the byte reads and the first label's attribute replace the rest)
    GridMachine g;
    for (uint32_t a = 0x10C000 - 0x100; a < 0x10C000; ++a) g.m.write8(a, static_cast<uint8_t>(a));
    g.m.a(0) = 0x10C000;
    g.m.run_block(0x06D9F8);
    EXPECT_EQ(g.m.d(0), 0x24251000u);  // the long at $10C000 - 220 = $10BF24
    EXPECT_EQ(g.m.a(0), 0x06D560u);
    EXPECT_EQ(g.m.pc(), QUEUE_TEXT);
}

struct SelectCase {
    int16_t set, subset;
    uint8_t pressed;
    int16_t want_set, want_subset;
};

TEST(GridSelect, KeysStepTheSetAndSubsetWithinTheirRanges) {
    const SelectCase cases[] = {
        {1, 0, UP, 13, 0},         {13, 0, DOWN, 1, 0},      {5, 0, UP, 4, 0},
        {5, 0, DOWN, 6, 0},        {1, 0, UP | DOWN, 1, 0},  // 0 is not above 0: down then runs
        {5, 0, UP | DOWN, 4, 0},   // above 0: down is skipped
        {2, 0, LEFT, 2, 4},        {2, 4, RIGHT, 2, 0},      {2, 2, LEFT | RIGHT, 2, 2},
        {2, 3, LEFT, 2, 2},        {0, 0, 0, 0, 0},          // left by another screen: kept
        {0, 1, DOWN, 1, 1},        {0, 1, UP, 13, 1},        {14, 1, 0, 14, 1},
        {14, 1, DOWN, 1, 1},
        {-1, 2, 0, -1, 2},         // the name's offset is an unsigned product: 13 x $FFFF
    };
    for (const SelectCase& c : cases) {
        GridMachine g;
        g.settings(c.set, c.subset);
        g.press(c.pressed);
        ASSERT_TRUE(g.m.call(GRID_SELECT_HANDLER));
        EXPECT_EQ(g.set(), c.want_set) << c.set << " " << int(c.pressed);
        EXPECT_EQ(g.subset(), c.want_subset) << c.subset << " " << int(c.pressed);
        const auto texts = g.texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], (EditorMachine::Text{0x06D4AAu + 13u * static_cast<uint16_t>(c.want_set), 0xF000, 12, 0,
                                                  0x7168, 0x06DD46}))
            << c.set;
        EXPECT_EQ(texts[1], (EditorMachine::Text{0x06E2F4u + 10 * static_cast<uint32_t>(c.want_subset), 0xF000, 9,
                                                  0, 0x7308, 0x06DD6A}));
        EXPECT_EQ(g.handler(), 0u);
    }
}

TEST(GridSelect, HeaderFormFollowsTheSubset) {
    for (int16_t subset = 0; subset < 5; ++subset) {
        GridMachine g;
        g.settings(3, subset);
        ASSERT_TRUE(g.m.call(GRID_SELECT_HANDLER));
        const auto blocks = g.blocks();
        ASSERT_EQ(blocks.size(), 14u);  // the header and the 13 background lines
        EXPECT_EQ(blocks[0], (GridMachine::Block{subset > 1 ? 0x06E2CCu : 0x06E2A4u, 0x13, 0, 0x71C9, 0x06DD20}))
            << subset;
        EXPECT_EQ(blocks[1].return_address, 0x06DFC6u);
    }
}

TEST(GridSelect, PassDrawsNamesBackgroundAndValuesThenStart2OpensTheEditMode) {
    GridMachine g;
    g.settings(3, 0);
    g.press(0, 0, START_2);
    ASSERT_TRUE(g.m.call(GRID_SELECT_HANDLER));
    EXPECT_EQ(g.s.calls_to(QUEUE_TEXT_BLOCK).size(), 14u);
    EXPECT_EQ(g.s.calls_to(QUEUE_TEXT).size(), 2u + 52);
    EXPECT_EQ(g.numbers().size(), 52u);
    EXPECT_EQ(g.handler(), GRID_EDIT_ENTER);
    EXPECT_EQ(g.m.a(6), block(0, 3));
}

TEST(GridSelect, Select2LeavesToTheToolMenuBeforeAnything) {
    GridMachine g;
    g.settings(1, 0);
    g.press(UP, 0, SELECT_2 | START_2);
    ASSERT_TRUE(g.m.call(GRID_SELECT_HANDLER));
    EXPECT_EQ(g.handler(), COM_TOOL_MENU_START);
    EXPECT_EQ(g.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(g.set(), 1);
    EXPECT_TRUE(g.s.routines().empty());
}

TEST(GridEdit, EnterStartsAtTheFirstCellAndRunsTheStepsInOrder) {
    GridMachine g;
    g.cursor(0, 7, 2);
    for (const uint32_t step : {GRID_CURSOR_STEP, GRID_HEX_KEY_STEP, GRID_DRAW_BACKGROUND, GRID_DRAW_VALUES,
                                GRID_CELL_SHOW_AND_WRITE})
        g.s.stand_in(step);
    ASSERT_TRUE(g.m.call(GRID_EDIT_ENTER));
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.column(), 0);
    EXPECT_EQ(g.handler(), GRID_EDIT_HANDLER);
    EXPECT_EQ(g.s.routines(), (std::vector<uint32_t>{GRID_CURSOR_STEP, GRID_HEX_KEY_STEP, GRID_DRAW_BACKGROUND,
                                                     GRID_DRAW_VALUES, GRID_CELL_SHOW_AND_WRITE}));
    std::vector<uint32_t> returns;
    for (const auto& c : g.s.recorded()) returns.push_back(c.return_address);
    EXPECT_EQ(returns, (std::vector<uint32_t>{0x06DD9A, 0x06DD9E, 0x06DDA2, 0x06DDA6, 0x06DDAA}));
}

TEST(GridEdit, Select2GoesBackToTheSelectionModeAfterTheSteps) {
    GridMachine g;
    g.m.write32(TASK, GRID_EDIT_HANDLER);
    g.press(0, 0, SELECT_2);
    ASSERT_TRUE(g.m.call(GRID_EDIT_HANDLER));
    EXPECT_EQ(g.handler(), GRID_SELECT_HANDLER);
    EXPECT_EQ(g.numbers().size(), 52u + 1);  // the values and the cursor cell
}

}  // namespace
