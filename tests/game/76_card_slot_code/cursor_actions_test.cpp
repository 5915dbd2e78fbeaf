// The cursor's ceiling compares unsigned: a cursor stepped to $80 or beyond is pulled back to
// cursor_max, both by cursor_down and by the list window's own down step that branches into it.
#include <gtest/gtest.h>

#include <cstdint>

#include "window_fixture.h"

namespace {

using namespace windows;

constexpr uint32_t CURSOR_DOWN = 0x06BD50, BODY_06BC66 = 0x06BC66;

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

}  // namespace
