// The group list and the kind-set menu of the transfer tool, and the cursor step they share.
#include <tuple>

#include "transfer_fixture.h"

namespace {

using namespace transfer;
using Text = EditorMachine::Text;

// Up -1 (and wins over down), down +1, below 0 to the last line, above it to 0; only the bits of
// D7 count. The last line is compared signed: one of $8000 and up is below every cursor.
TEST(ToolCursorStep, StepsAndWraps) {
    struct Case {
        uint16_t cursor, last;
        uint8_t pressed;
        uint16_t after;
    };
    for (const Case c : {Case{5, 13, DOWN, 6}, Case{5, 13, UP, 4}, Case{13, 13, DOWN, 0}, Case{0, 13, UP, 13},
                         Case{5, 13, UP | DOWN, 4}, Case{1, 1, DOWN, 0}, Case{0, 1, UP, 1}, Case{20, 13, DOWN, 0},
                         Case{20, 13, UP, 0}, Case{0, 4, UP | LEFT, 4}, Case{5, 0xFFF0, DOWN, 0},
                         Case{5, 0x8000, UP, 0}}) {
        TransferMachine e;
        e.m.write16(CURSOR_ROW, c.cursor);
        e.m.d(6) = c.last;
        e.m.d(7) = 3;
        e.press(c.pressed);
        ASSERT_TRUE(e.m.call(TOOL_CURSOR_STEP));
        EXPECT_EQ(e.row(), c.after) << c.cursor << " " << c.last << " " << int(c.pressed);
    }
}

TEST(ToolCursorStep, OtherBitsLeaveTheCursorAndD1) {
    TransferMachine e;
    e.m.write16(CURSOR_ROW, 3);
    e.m.d(6) = 13;
    e.m.d(7) = 3;
    e.m.d(1) = 0x12345678;
    e.press(LEFT | RIGHT | A | D);
    ASSERT_TRUE(e.m.call(TOOL_CURSOR_STEP));
    EXPECT_EQ(e.row(), 3);
    EXPECT_EQ(e.m.d(0) & 0xFFFF, 0u);
    EXPECT_EQ(e.m.d(1), 0x12345678u);
}

TEST(GroupMenu, DrawsTheListThenTheCursorsLine) {
    TransferMachine e;
    e.m.write32(TASK, GROUP_MENU);
    e.m.write16(CURSOR_ROW, 4);
    ASSERT_TRUE(e.m.call(GROUP_MENU));
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D4AA, 0x9F00, 12, 13, 0x71C5, 0x06F19C},
                                            {0x06D4AA + 4 * 13, 0xAF00, 12, 0, 0x71C5 + 4, 0x06F1C2}}));
    EXPECT_EQ(e.handler(), GROUP_MENU);
}

TEST(GroupMenu, StartTwoPicksTheGroup) {
    struct Case {
        uint16_t cursor;
        uint32_t next;
        uint16_t cursor_after;
    };
    for (const Case c : {Case{0, CONFIRM_ENTER, 0}, Case{5, KIND_SET_MENU, 0}, Case{13, KIND_SET_MENU, 0}}) {
        TransferMachine e;
        e.m.write16(CURSOR_ROW, c.cursor);
        e.m.write16(TASK + GROUP, 0xFFFF);
        e.start_buttons(START_2);
        ASSERT_TRUE(e.m.call(GROUP_MENU));
        EXPECT_EQ(e.field16(GROUP), c.cursor);
        EXPECT_EQ(e.row(), c.cursor_after);
        EXPECT_EQ(e.handler(), c.next);
    }
}

// Select 2 (never reported by the input reader, set here directly) wins over start 2.
TEST(GroupMenu, SelectTwoGoesBackToTheDirectionMenu) {
    for (const uint8_t buttons : {SELECT_2, uint8_t(SELECT_2 | START_2)}) {
        TransferMachine e;
        e.m.write16(CURSOR_ROW, 5);
        e.start_buttons(buttons);
        ASSERT_TRUE(e.m.call(GROUP_MENU));
        EXPECT_EQ(e.handler(), DIRECTION_MENU_START);
        EXPECT_EQ(e.field16(GROUP), 0);
        EXPECT_EQ(e.row(), 5);
    }
}

TEST(KindSetMenu, DrawsAndStartTwoPicksTheKindSet) {
    TransferMachine e;
    e.m.write16(CURSOR_ROW, 3);
    e.start_buttons(START_2);
    ASSERT_TRUE(e.m.call(KIND_SET_MENU));
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06F86A, 0x9F00, 7, 4, 0x7214, 0x06F224},
                                            {0x06F86A + 3 * 8, 0xAF00, 7, 0, 0x7214 + 3, 0x06F24A}}));
    EXPECT_EQ(e.field16(KIND_SET), 3);
    EXPECT_EQ(e.row(), 0);
    EXPECT_EQ(e.handler(), CONFIRM_ENTER);
}

// Select 2 blanks four of the five rows and puts the cursor back on the group.
TEST(KindSetMenu, SelectTwoBlanksFourRowsAndRestoresTheCursor) {
    TransferMachine e;
    e.m.write16(CURSOR_ROW, 2);
    e.m.write16(TASK + GROUP, 5);
    e.start_buttons(SELECT_2 | START_2);
    ASSERT_TRUE(e.m.call(KIND_SET_MENU));
    EXPECT_EQ(e.fills(), (std::vector<TransferMachine::Fill>{{7, 3, 0x7214, 0x06F284}}));
    EXPECT_EQ(e.row(), 5);
    EXPECT_EQ(e.field16(KIND_SET), 0);
    EXPECT_EQ(e.handler(), TITLE_START);
}

TEST(KindSetMenu, NoButtonKeepsTheHandler) {
    TransferMachine e;
    e.m.write32(TASK, KIND_SET_MENU);
    e.press(DOWN);
    ASSERT_TRUE(e.m.call(KIND_SET_MENU));
    EXPECT_EQ(e.row(), 1);
    EXPECT_EQ(e.handler(), KIND_SET_MENU);
}

// $06F20A: the attribute word taken as SUBX.B D0,D7; the list is queued with D0 as found.
TEST(KindSetMenu, EntryInsideTheAttributeLoadKeepsD0) {
    TransferMachine e;
    e.m.d(0) = 0x5500;
    e.m.d(7) = 0x10;
    e.m.flag(FLAG_X) = 1;
    e.m.run_block(0x06F20A);
    EXPECT_EQ(e.m.d(7) & 0xFF, 0x0Fu);
    EXPECT_EQ(e.m.pc(), QUEUE_TEXT);
    EXPECT_EQ(e.m.d(0) & 0xFFFF, 0x5500u);
    EXPECT_EQ(e.m.a(0), 0x06F86Au);
}

// The group list's last line is 13: down there wraps to 0, up at 0 to 13.
TEST(GroupMenu, CursorWrapsAtTheLastGroup) {
    for (const auto& [cursor, pressed, after] : {std::tuple{13, DOWN, 0}, std::tuple{0, UP, 13}}) {
        TransferMachine e;
        e.m.write16(CURSOR_ROW, static_cast<uint16_t>(cursor));
        e.press(pressed);
        ASSERT_TRUE(e.m.call(GROUP_MENU));
        EXPECT_EQ(e.row(), after);
    }
}

// Only start 2 and select 2 count; start 1, select 1 and bit 4 leave both menus as they are.
TEST(KindSetMenu, OtherStartButtonsAreIgnored) {
    for (const uint32_t menu : {GROUP_MENU, KIND_SET_MENU}) {
        for (const uint8_t buttons : {START_1, SELECT_1, uint8_t(0x10)}) {
            TransferMachine e;
            e.m.write32(TASK, menu);
            e.m.write16(CURSOR_ROW, 2);
            e.start_buttons(buttons);
            ASSERT_TRUE(e.m.call(menu));
            EXPECT_EQ(e.handler(), menu);
            EXPECT_EQ(e.row(), 2);
            EXPECT_TRUE(e.fills().empty());
        }
    }
}

}  // namespace
