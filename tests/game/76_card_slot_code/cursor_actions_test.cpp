// The cursor's ceiling compares unsigned: a cursor stepped to $80 or beyond is pulled back to
// cursor_max, both by cursor_down and by the list window's own down step that branches into it.
// Its floor tests bit 7 of the result: $80 steps up to $7F.
#include <gtest/gtest.h>

#include <cstdint>

#include "window_fixture.h"

namespace {

using namespace windows;

constexpr uint32_t CURSOR_UP = 0x06BD44, CURSOR_DOWN = 0x06BD50, LIST_UP = 0x06BD66, BODY_06BC66 = 0x06BC66;

TEST(CursorDown, TheCeilingComparesUnsigned) {
    struct Case {
        uint8_t cursor, cursor_max, result;
    };
    const Case cases[] = {{0x7F, 5, 5}, {0x7F, 0x90, 0x80}, {0x90, 0x90, 0x90}, {0x90, 0x7F, 0x7F}};
    for (uint32_t entry : {CURSOR_DOWN, BODY_06BC66}) {
        for (const Case& c : cases) {
            WindowMachine w;
            w.window(WINDOW, 10, 5, 8, 4, true);
            w.m.write8(GAME_FLAGS_2, 0x40);
            w.m.write8(P2_REPEAT, DOWN);
            w.m.write8(WINDOW + CURSOR, c.cursor);
            w.m.write8(WINDOW + CURSOR_MAX, c.cursor_max);
            ASSERT_TRUE(w.m.call(entry));
            EXPECT_EQ(w.m.read8(WINDOW + CURSOR), c.result)
                << std::hex << entry << " " << int(c.cursor) << " " << int(c.cursor_max);
        }
    }
}

TEST(CursorUp, TheFloorTestsBitSevenOfTheResult) {
    struct Case {
        uint8_t cursor, result;
    };
    const Case cases[] = {{0x80, 0x7F}, {1, 0}, {0, 0}};
    for (uint32_t entry : {CURSOR_UP, LIST_UP, BODY_06BC66}) {
        for (const Case& c : cases) {
            WindowMachine w;
            w.window(WINDOW, 10, 5, 8, 4, true);
            w.m.write8(GAME_FLAGS_2, 0x40);
            w.m.write8(P2_REPEAT, UP);
            w.m.write8(WINDOW + CURSOR, c.cursor);
            w.m.write8(WINDOW + FIRST_ENTRY, 5);
            ASSERT_TRUE(w.m.call(entry));
            EXPECT_EQ(w.m.read8(WINDOW + CURSOR), c.result) << std::hex << entry << " " << int(c.cursor);
            // Only the list scrolls, and only when the cursor was on its top row.
            EXPECT_EQ(w.m.read8(WINDOW + FIRST_ENTRY), entry == LIST_UP && c.cursor == 0 ? 4 : 5);
        }
    }
}

}  // namespace
