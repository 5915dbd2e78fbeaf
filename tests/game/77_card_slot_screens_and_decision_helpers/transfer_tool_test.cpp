// The transfer tool's first screens: the palette copy and resets, the direction menu and the
// title pass that runs into the group list.
#include <gtest/gtest.h>

#include "grid_editor_fixture.h"

namespace {

using namespace grid;

constexpr uint32_t TRANSFER_TOOL_START = 0x06F084, DIRECTION_MENU_START = 0x06F0BE,
                   DIRECTION_MENU_HANDLER = 0x06F0CE, TRANSFER_TITLE_START = 0x06F146,
                   GROUP_MENU_HANDLER = 0x06F176, TOOL_CURSOR_STEP = 0x06F822, QUEUE_TEXT_FONT_B = 0x00174E;
// The direction is a word at this offset from TASK. The menu's lines lie 12 bytes apart, so the
// line of direction 1 starts at $06F85E; the menu and the title both index the same text this way.
constexpr uint32_t TRANSFER_DIRECTION = 0x80, MENU_TEXT = 0x06F852;

// With the cursor step stood in, its calls are recorded with their registers, and these tests
// check what the menus pass to it rather than how the cursor moves.
struct TransferMachine : GridMachine {
    TransferMachine() { s.stand_in(TOOL_CURSOR_STEP).stand_in(QUEUE_TEXT_FONT_B); }
};

TEST(TransferTool, StartCopiesTheGamesPalettesAndResetsTheMenuWords) {
    TransferMachine t;
    std::vector<uint16_t> colours;
    // Each of the 256 values is different ($1000 up to $16F9), so a word that is skipped, repeated
    // or written out of order shows up in the comparison.
    for (uint16_t i = 0; i < 256; ++i) colours.push_back(static_cast<uint16_t>(0x1000 + 7 * i));
    t.m.patch_rom(0x0D0000, colours);
    t.m.write16(SETTINGS_LINE, 3);
    t.m.write16(BLOCK_MENU_CURSOR, 4);
    // The starting values 3, 4 and 9 all differ from the expected 0, 0 and 1, so a reset that did
    // not happen would be seen.
    t.settings(9, 2);
    ASSERT_TRUE(t.m.call(TRANSFER_TOOL_START));
    // palette RAM lies behind the fixture's device here, which records each word written
    std::vector<BusWrite> want;
    for (uint16_t i = 0; i < 256; ++i) want.push_back({0x400000u + 2 * i, 2, colours[i]});
    EXPECT_EQ(t.card_writes(), want);
    EXPECT_EQ(t.m.read16(SETTINGS_LINE), 0);
    EXPECT_EQ(t.m.read16(BLOCK_MENU_CURSOR), 0);
    EXPECT_EQ(t.set(), 1);
    EXPECT_EQ(t.subset(), 2);
    EXPECT_EQ(t.handler(), DIRECTION_MENU_START);
    EXPECT_TRUE(t.s.routines().empty());  // nothing queued in this pass
}

// A block run with a budget of 0 stops at the first loop head, before a word is copied. The return
// address is pushed by hand because the routine is entered by its block here, and its final return
// needs the sentinel on the stack to end the run.
TEST(TransferTool, CopyLoopResumesAtItsHead) {
    TransferMachine t;
    t.m.patch_rom(0x0D0000, {0xABCD});
    t.m.a(7) -= 4;
    t.m.write32(t.m.a(7), GameMachine::RETURN_SENTINEL);
    t.m.run_block(TRANSFER_TOOL_START, 0);
    EXPECT_EQ(t.m.pc(), 0x06F094u);
    ASSERT_TRUE(t.m.run_until(GameMachine::RETURN_SENTINEL));
    // Exactly 256 writes show that stopping at the head neither drops nor repeats a word; A1 ends
    // just past the last one, $400000 + 2 x 256 = $400200.
    ASSERT_EQ(t.card_writes().size(), 256u);
    EXPECT_EQ(t.card_writes()[0], (BusWrite{0x400000, 2, 0xABCD}));
    EXPECT_EQ(t.m.a(1), 0x400200u);
}

TEST(TransferTool, DirectionMenuShowsBothLinesAndTheCursorsLine) {
    for (const uint16_t row : {uint16_t(0), uint16_t(1)}) {
        TransferMachine t;
        t.cursor(0, row, 0);
        t.m.write32(TASK, DIRECTION_MENU_HANDLER);
        ASSERT_TRUE(t.m.call(DIRECTION_MENU_HANDLER));
        const auto steps = t.s.calls_to(TOOL_CURSOR_STEP);
        ASSERT_EQ(steps.size(), 1u);
        // D6 is the number of the last line, 1 for two choices, and D7 is the mask of the buttons
        // that move the cursor.
        EXPECT_EQ(steps[0].word(REG_D0 + 6), 1);
        EXPECT_EQ(steps[0].d(7), 3u);
        EXPECT_EQ(steps[0].return_address, 0x06F0D8u);
        // The list must be queued first: the cursor's line goes to the same place with another
        // attribute and has to land on top. For row 1 that is the text at $06F85E, at $71D3.
        EXPECT_EQ(t.texts(), (std::vector<EditorMachine::Text>{
                                 {MENU_TEXT, 0x9F00, 11, 1, 0x71D2, 0x06F0F4},
                                 {MENU_TEXT + 12u * row, 0xAF00, 11, 0, uint16_t(0x71D2 + row), 0x06F11A}}));
        EXPECT_EQ(t.handler(), DIRECTION_MENU_HANDLER);
    }
}

// The start routine clears the cursor, installs the handler and runs on into it, so the two texts
// are already queued in the same call.
TEST(TransferTool, DirectionMenuStartResetsTheCursorAndRunsThePass) {
    TransferMachine t;
    t.cursor(0, 1, 0);
    ASSERT_TRUE(t.m.call(DIRECTION_MENU_START));
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.row(), 0);
    EXPECT_EQ(t.handler(), DIRECTION_MENU_HANDLER);
    EXPECT_EQ(t.texts().size(), 2u);
}

TEST(TransferTool, StartAndSelectOnTheDirectionMenu) {
    struct Case {
        uint8_t start;
        uint32_t handler;
        uint16_t direction, row;
    };
    // The cursor is on row 1 in each case. Start 2 stores that row as the direction and then
    // clears the cursor for the group list; select 2 wins when both are pressed and leaves
    // direction and cursor alone.
    const Case cases[] = {
        {START_2, TRANSFER_TITLE_START, 1, 0},
        {SELECT_2, COM_TOOL_MENU_START, 0xAAAA, 1},
        {START_2 | SELECT_2, COM_TOOL_MENU_START, 0xAAAA, 1},
        {START_1, DIRECTION_MENU_HANDLER, 0xAAAA, 1},
        {0x50, DIRECTION_MENU_HANDLER, 0xAAAA, 1},  // the byte's other bits (the reader keeps 4 and 6)
    };
    for (const Case& c : cases) {
        TransferMachine t;
        t.cursor(0, 1, 0);
        // $AAAA is neither 0 nor 1, so a direction that was not written can be told from a stored
        // row.
        t.m.write16(TASK + TRANSFER_DIRECTION, 0xAAAA);
        t.m.write32(TASK, DIRECTION_MENU_HANDLER);
        t.press(0, 0, c.start);
        ASSERT_TRUE(t.m.call(DIRECTION_MENU_HANDLER));
        EXPECT_EQ(t.handler(), c.handler) << int(c.start);
        EXPECT_EQ(t.field16(TRANSFER_DIRECTION), c.direction) << int(c.start);
        EXPECT_EQ(t.row(), c.row) << int(c.start);
        EXPECT_EQ(t.texts().size(), 2u);  // the lines are queued first
    }
}

TEST(TransferTool, TitlePassQueuesTheDirectionsTitleAndRunsIntoTheGroupList) {
    for (const uint16_t direction : {uint16_t(0), uint16_t(1)}) {
        TransferMachine t;
        t.m.write16(TASK + TRANSFER_DIRECTION, direction);
        t.m.a(7) -= 4;
        t.m.write32(t.m.a(7), GameMachine::RETURN_SENTINEL);
        t.m.pc() = TRANSFER_TITLE_START;
        // The title pass does not return by itself but runs on into the group list. Stopping at
        // $06F180, where the cursor step returns to, ends the run before the list is drawn, with
        // the list's handler already installed.
        ASSERT_TRUE(t.m.run_until(0x06F180));
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
        const auto titles = t.s.calls_to(QUEUE_TEXT_FONT_B);
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0].a(0), MENU_TEXT + 12u * direction);
        EXPECT_EQ(titles[0].word(REG_D0), 0x8000);
        EXPECT_EQ(titles[0].word(REG_D0 + 1), 0x17);
        EXPECT_EQ(titles[0].word(REG_D0 + 2), 1);
        EXPECT_EQ(titles[0].word(REG_D0 + 3), 0x70E2);
        EXPECT_EQ(titles[0].return_address, 0x06F170u);
        EXPECT_EQ(t.handler(), GROUP_MENU_HANDLER);
        const auto steps = t.s.calls_to(TOOL_CURSOR_STEP);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].d(7), 3u);
        // 13 is the last line of the group list, against 1 in the direction menu.
        EXPECT_EQ(steps[0].word(REG_D0 + 6), 13);
        EXPECT_EQ(steps[0].return_address, 0x06F180u);
    }
}

}  // namespace
