// The block menu: up/down over three items with wrap-around, the item under the cursor drawn
// in palette 14, A starting the chosen function with its status line and the range highlight,
// D closing the box.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;
using Text = EditorMachine::Text;

TEST(BlockMenu, DrawsTheItemsWithTheCursorHighlighted) {
    const uint32_t returns[3][3] = {{0x06C802, 0x06C81E, 0x06C83A},
                                    {0x06C862, 0x06C87E, 0x06C89A},
                                    {0x06C8B8, 0x06C8D4, 0x06C8F0}};
    for (uint16_t cursor = 0; cursor < 3; ++cursor) {
        EditorMachine e;
        e.m.write16(BLOCK_MENU_CURSOR, cursor);
        ASSERT_TRUE(e.m.call(BLOCK_MENU_HANDLER));
        std::vector<Text> expected;
        for (int item = 0; item < 3; ++item)
            expected.push_back({0x06D898u + 6 * item, uint16_t(item == cursor ? 0xE000 : 0x1000), 5, 0,
                                uint16_t(0x7389 + item), returns[cursor][item]});
        EXPECT_EQ(e.texts(), expected) << cursor;
        EXPECT_EQ(e.handler(), 0u);
    }
}

TEST(BlockMenu, CursorWrapsOverTheThreeItems) {
    struct Case {
        uint16_t from;
        uint8_t pressed;
        uint16_t to;
    };
    const Case cases[] = {{0, UP, 2},   {2, DOWN, 0}, {1, DOWN, 2},         {1, UP, 0}, {1, 0, 1},
                          {5, 0, 0},    {0xFFFF, 0, 2},
                          {1, LEFT, 1}, {1, DOWN | RIGHT, 2}};  // only bits 0 and 1 move it
    for (const Case& c : cases) {
        EditorMachine e;
        e.m.write16(BLOCK_MENU_CURSOR, c.from);
        e.press(c.pressed);
        ASSERT_TRUE(e.m.call(BLOCK_MENU_HANDLER));
        EXPECT_EQ(e.m.read16(BLOCK_MENU_CURSOR), c.to) << c.from << " " << int(c.pressed);
    }
}

TEST(BlockMenu, AStartsTheItemMovedTo) {
    struct Case {
        uint16_t from;
        uint8_t pressed;
        uint32_t text, return_address, handler;
    };
    const Case cases[] = {
        {0, A, 0x06D700, 0x06C776, COPY_MARK_START},
        {1, A, 0x06D738, 0x06C7AA, PASTE_TARGET},
        {2, A, 0x06D754, 0x06C7D4, SEARCH_HANDLER},
        {0, A | UP, 0x06D754, 0x06C7D4, SEARCH_HANDLER},
        {0, A | DOWN, 0x06D738, 0x06C7AA, PASTE_TARGET},
        {7, A, 0x06D700, 0x06C776, COPY_MARK_START},  // 7 wraps to 0
    };
    for (const Case& c : cases) {
        EditorMachine e;
        e.m.write16(BLOCK_MENU_CURSOR, c.from);
        e.press(c.pressed);
        ASSERT_TRUE(e.m.call(BLOCK_MENU_HANDLER));
        EXPECT_EQ(e.texts(), (std::vector<Text>{{c.text, 0xF000, 27, 0, 0x70CD, c.return_address}}));
        EXPECT_EQ(e.field16(RANGE_SHOWN), 0xFFFF);
        EXPECT_EQ(e.handler(), c.handler);
    }
}

TEST(BlockMenu, DClosesTheBoxAndWinsOverA) {
    EditorMachine e;
    e.m.write16(BLOCK_MENU_CURSOR, 1);
    e.press(D | A | DOWN);
    ASSERT_TRUE(e.m.call(BLOCK_MENU_HANDLER));
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D8AA, 0x1000, 5, 3, 0x7388, 0x06C90E}}));
    EXPECT_EQ(e.field16(RANGE_SHOWN), 0);
    EXPECT_EQ(e.m.read16(BLOCK_MENU_CURSOR), 1);
    EXPECT_EQ(e.handler(), SETTINGS_HANDLER);
}

TEST(BlockMenu, EntriesInsideTheHandler) {
    {   // Inside the D test's mask: an OR into D0, then the menu without the D test.
        EditorMachine e;
        e.press(D | DOWN);
        e.m.d(0) = 0x00000011;
        e.m.run_block(0x06C708);
        EXPECT_EQ(e.m.read16(BLOCK_MENU_CURSOR), 1);
    }
    {   // At the delta table read with A0 and D1 as found.
        EditorMachine e;
        e.m.a(0) = UPDOWN_DELTAS + 4;  // +1
        e.m.d(1) = A;
        ASSERT_TRUE(e.m.call(0x06C720));
        EXPECT_EQ(e.m.read16(BLOCK_MENU_CURSOR), 1);
        EXPECT_EQ(e.handler(), PASTE_TARGET);
    }
    {   // The D path's text load.
        EditorMachine e;
        e.m.d(0) = 0x2000;
        e.m.d(1) = 3;
        e.m.d(2) = 1;
        e.m.d(3) = 0x7111;
        ASSERT_TRUE(e.m.call(0x06C902));
        EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D8AA, 0x2000, 3, 1, 0x7111, 0x06C90E}}));
        EXPECT_EQ(e.handler(), SETTINGS_HANDLER);
    }
}

}  // namespace
