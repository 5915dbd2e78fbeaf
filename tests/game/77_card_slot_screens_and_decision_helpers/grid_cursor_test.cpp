// The grid editor's edit-mode steps: the cursor with auto-repeat and the sign toggle, the hex
// digit entry and the cell shown and written as a two's-complement word between the latches.
#include <gtest/gtest.h>

#include "grid_editor_fixture.h"

namespace {

using namespace grid;

struct CursorCase {
    uint16_t row, column;
    uint8_t timer, held, pressed;
    uint16_t want_row, want_column;
    uint8_t want_timer;
};

TEST(GridCursor, MovesOnNewPressesAndOnRepeatPulsesEachCoordinateWrappingOnItsOwn) {
    const CursorCase cases[] = {
        {4, 3, 0, RIGHT, RIGHT, 4, 0, 23},   // a new press: at once, the timer loaded with 24
        {4, 0, 0, LEFT, LEFT, 4, 3, 23},     {12, 1, 0, DOWN, DOWN, 0, 1, 23},
        {0, 1, 0, UP, UP, 12, 1, 23},        {5, 1, 0, DOWN | RIGHT, DOWN, 6, 1, 23},
        {4, 1, 9, RIGHT, 0, 4, 1, 8},        // held: no move until the timer runs out
        {4, 1, 1, RIGHT, 0, 4, 2, 12},       // the pulse: all held directions, 12 passes on
        {4, 1, 1, RIGHT | DOWN, 0, 5, 2, 12},
        {4, 1, 1, LEFT | UP, 0, 3, 0, 12},
        {4, 1, 0, RIGHT, 0, 4, 2, 12},       // 0 - 1 is below 0
        {4, 1, 0x80, RIGHT, 0, 4, 2, 12},    // $80 - 1 overflows: below 0 as a signed result
        {4, 1, 0x81, RIGHT, 0, 4, 2, 12},    // $81 - 1 = $80 is below 0
        {4, 1, 7, 0, RIGHT, 4, 1, 7},        // nothing held: the timer keeps its value
        {4, 1, 0, UP | DOWN, UP | DOWN, 4, 1, 23},
        {4, 2, 0, RIGHT, RIGHT, 4, 3, 23},   // 3 and 12 are still in range
        {11, 1, 0, DOWN, DOWN, 12, 1, 23},
        {4, 1, 1, RIGHT | A, 0, 4, 2, 12},   // only the four direction bits index the steps
        {4, 1, 9, RIGHT, A | B, 4, 1, 8},    // and only they reload the timer
    };
    for (const CursorCase& c : cases) {
        GridMachine g;
        g.cursor(9, c.row, c.column);
        g.m.write8(CURSOR_TIMER, c.timer);
        g.press(c.pressed, c.held);
        g.m.d(2) = 0xFFFFFFFF;  // left by the caller: the step clears it itself
        g.m.write16(GRID_EDIT_VALUE, 0x0123);
        ASSERT_TRUE(g.m.call(GRID_CURSOR_STEP));
        EXPECT_EQ(g.m.read16(GRID_EDIT_VALUE), 0x0123);  // only D flips the sign
        EXPECT_EQ(g.row(), c.want_row) << c.row << " " << c.column << " " << int(c.held);
        EXPECT_EQ(g.column(), c.want_column) << c.row << " " << c.column << " " << int(c.held);
        EXPECT_EQ(g.m.read8(CURSOR_TIMER), c.want_timer) << int(c.timer);
        EXPECT_EQ(g.top(), 9);
    }
}

TEST(GridCursor, AHeldDirectionRepeatsAfter23PassesThenEvery12) {
    GridMachine g;
    g.cursor(0, 0, 0);
    std::vector<int> moves;
    for (int pass = 0; pass < 50; ++pass) {
        g.press(pass == 0 ? DOWN : 0, DOWN);
        const uint16_t before = g.row();
        ASSERT_TRUE(g.m.call(GRID_CURSOR_STEP));
        if (g.row() != before) moves.push_back(pass);
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 23, 35, 47}));
}

TEST(GridCursor, DFlipsTheSignAlsoWithNoDirectionHeld) {
    for (const uint8_t held : {uint8_t(0), RIGHT}) {
        GridMachine g;
        g.m.write16(GRID_EDIT_VALUE, 0x0ABC);
        g.press(D, held);
        ASSERT_TRUE(g.m.call(GRID_CURSOR_STEP));
        EXPECT_EQ(g.m.read16(GRID_EDIT_VALUE), 0x8ABC);
        g.press(D, held);
        ASSERT_TRUE(g.m.call(GRID_CURSOR_STEP));
        EXPECT_EQ(g.m.read16(GRID_EDIT_VALUE), 0x0ABC);
    }
}

TEST(GridHexKeys, ShiftTheDigitInKeepingTheSignAndThreeDigits) {
    struct Case {
        uint16_t value;
        uint32_t keys;
        uint16_t want;
    };
    const Case cases[] = {
        {0x8ABC, 1u << 17, 0x8BC5},           // digit 5
        {0x0123, 0, 0x0123},                  // no key
        {0x0123, 0xFF8080E7, 0x0123},         // bits outside the mask
        {0x0FFF, 1u << 22, 0x0FF0},           // digit 0
        {0x7123, 1u << 3, 0x023F},            // bits 12-14 cleared, digit F
        {0x8001, 1u << 16 | 1u << 3, 0x8016}, // two keys: the higher bit counts
        {0x0000, 1u << 8, 0x000D},
    };
    for (const Case& c : cases) {
        GridMachine g;
        g.m.write16(GRID_EDIT_VALUE, c.value);
        g.m.write32(P3_KEYS, c.keys);
        ASSERT_TRUE(g.m.call(GRID_HEX_KEY_STEP));
        EXPECT_EQ(g.m.read16(GRID_EDIT_VALUE), c.want) << std::hex << c.value << " " << c.keys;
    }
}

TEST(GridHexKeys, KeyScanResumesAtItsLoopHeadAndTheMergeEntries) {
    {
        GridMachine g;
        g.m.write16(GRID_EDIT_VALUE, 0x8001);
        g.m.write32(P3_KEYS, 1u << 3);
        g.m.a(7) -= 4;
        g.m.write32(g.m.a(7), GameMachine::RETURN_SENTINEL);
        g.m.run_block(GRID_HEX_KEY_STEP, 0);
        EXPECT_EQ(g.m.pc(), 0x06DDE6u);
        ASSERT_TRUE(g.m.run_until(GameMachine::RETURN_SENTINEL));
        EXPECT_EQ(g.m.read16(GRID_EDIT_VALUE), 0x801F);
    }
    {
        GridMachine g;
        g.m.d(0) = 0x1234F00D;
        g.m.d(1) = 0x8000;
        ASSERT_TRUE(g.m.call(0x06DE0A));
        EXPECT_EQ(g.m.read16(GRID_EDIT_VALUE), 0x800D);
        g.m.d(0) = 0x0000F00D;
        g.m.d(1) = 0x0000;
        ASSERT_TRUE(g.m.call(0x06DE0E));
        EXPECT_EQ(g.m.read16(GRID_EDIT_VALUE), 0xF00D);
        EXPECT_EQ(g.m.flag(FLAG_N), 1);
    }
}

TEST(GridCell, ShowsTheMarkSignAndDigitsAtTheCursorCell) {
    for (const uint16_t value : {uint16_t(0x0ABC), uint16_t(0x8ABC)}) {
        GridMachine g;
        g.cursor(0, 5, 2);
        g.m.write16(GRID_EDIT_VALUE, value);
        g.press(UP | B | D);  // only A writes
        ASSERT_TRUE(g.m.call(GRID_CELL_SHOW_AND_WRITE));
        const uint16_t vram = static_cast<uint16_t>(mark_vram(2) + 5);
        EXPECT_EQ(g.texts(), (std::vector<EditorMachine::Text>{
                                 {CURSOR_MARK, 0xE000, 0, 0, vram, 0x06DEF4},
                                 {value & 0x8000 ? GRID_SIGNS + 1 : GRID_SIGNS, 0xE000, 0, 0,
                                  uint16_t(vram + 0x20), 0x06DF18}}));
        EXPECT_EQ(g.numbers(), (std::vector<GridMachine::Number>{{value, 2, 0xE000, uint16_t(vram + 0x40)}}));
        EXPECT_TRUE(g.card_writes().empty());
    }
}

TEST(GridCell, AWritesTheValueAsATwosComplementWordBetweenTheLatches) {
    struct Case {
        int16_t subset;
        uint16_t row, column, value;
        uint32_t offset;
        uint16_t stored;
    };
    const Case cases[] = {
        {0, 2, 3, 0x8000, 8 * 2 + 6, 0x0000},   // minus zero
        {1, 0, 0, 0x8FFF, 0, 0xF001},
        {0, 12, 3, 0x0ABC, 8 * 12 + 6, 0x0ABC},
        {2, 1, 2, 0x0123, 24 + 4, 0x0123},      // 24-byte rows
        {4, 12, 1, 0x8001, 24 * 12 + 2, 0xFFFF},
        {-1, 1, 1, 0x0005, 8 + 2, 0x0005},      // the subset's compare is signed: -1 is below 2
        {-32768, 1, 1, 0x0005, 8 + 2, 0x0005},  // and -32768 - 2 overflows, still below 2
        {0, 0, 0, 0x7ABC, 0, 0x0ABC},           // bits 12-14 are not part of the magnitude
    };
    for (const Case& c : cases) {
        GridMachine g;
        g.settings(1, c.subset);
        g.cursor(0, c.row, c.column);
        g.m.write16(GRID_EDIT_VALUE, c.value);
        g.m.a(6) = 0x800000;
        g.press(A);
        ASSERT_TRUE(g.m.call(GRID_CELL_SHOW_AND_WRITE));
        std::vector<BusWrite> want = UNLOCK;
        want.push_back({0x800000 + c.offset, 2, c.stored});
        want.insert(want.end(), LOCK.begin(), LOCK.end());
        EXPECT_EQ(g.card_writes(), want) << c.subset << " " << c.row << " " << c.column;
        EXPECT_EQ(g.m.a(6), 0x800000 + c.offset);
        EXPECT_EQ(g.m.flag(FLAG_N), 1);
    }
}

}  // namespace
