// The edit mode's value: C loads the cell under the cursor, a hex key shifts a digit in (the
// highest key bit only), the value is shown over the cell, and A (once) or B (held) writes it
// into the cell's byte between the card write latches.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;

// The cell of line r, column c at top row t lies at DATA + 8 (t + r) + c.
uint32_t cell(uint16_t top, uint16_t row, uint16_t column) { return DATA + 8 * (top + row) + column; }

TEST(ValueEntry, CLoadsTheCellUnderTheCursor) {
    for (const uint16_t column : {uint16_t(2), uint16_t(5)}) {
        EditorMachine e;
        e.cursor(3, 4, column);
        e.m.write16(cell(3, 4, column & ~1), 0xA15C);
        e.press(C);
        ASSERT_TRUE(e.m.call(VALUE_ENTRY));
        EXPECT_EQ(e.m.read8(EDIT_VALUE), column & 1 ? 0x5C : 0xA1) << column;
        EXPECT_EQ(e.m.a(6), cell(3, 4, column & ~1));
    }
}

TEST(ValueEntry, HexKeyShiftsInOneDigitFromTheHighestKeyBit) {
    struct Case {
        uint32_t keys;
        uint8_t expected;
    };
    const Case cases[] = {
        {0, 0x4B},                        // no key: unchanged
        {1u << 22, 0xB0}, {1u << 16, 0xB6}, {1u << 14, 0xB7}, {1u << 8, 0xBD},
        {1u << 4, 0xBE},  {1u << 3, 0xBF},
        {1u << 16 | 1u << 3, 0xB6},       // several keys: the highest bit counts
        {0xFF8080E7, 0x4B},               // bits outside the mask
    };
    for (const Case& c : cases) {
        EditorMachine e;
        e.m.write8(EDIT_VALUE, 0x4B);
        e.m.write32(P3_KEYS, c.keys);
        ASSERT_TRUE(e.m.call(VALUE_ENTRY));
        EXPECT_EQ(e.m.read8(EDIT_VALUE), c.expected) << std::hex << c.keys;
    }
}

TEST(ValueEntry, CLoadsBeforeTheDigitShiftsIn) {
    EditorMachine e;
    e.cursor(0, 0, 1);
    e.m.write16(DATA, 0x0029);
    e.m.write32(P3_KEYS, 1u << 20);  // digit 2
    e.press(C);
    ASSERT_TRUE(e.m.call(VALUE_ENTRY));
    EXPECT_EQ(e.m.read8(EDIT_VALUE), 0x92);
}

TEST(ValueEntry, KeyScanResumesAtItsLoopHead) {
    EditorMachine e;
    e.m.write8(EDIT_VALUE, 0x01);
    e.m.write32(P3_KEYS, 1u << 3);
    e.m.a(7) -= 4;
    e.m.write32(e.m.a(7), GameMachine::RETURN_SENTINEL);
    e.m.run_block(VALUE_ENTRY, 0);
    EXPECT_EQ(e.m.pc(), 0x06C57Au);
    ASSERT_TRUE(e.m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(e.m.read8(EDIT_VALUE), 0x1F);
}

TEST(ValueEntry, EntryInsideTheTableLoadMasksD6) {
    EditorMachine e;
    e.m.write8(EDIT_VALUE, 0x07);
    e.m.d(6) = 0x123456AB;
    ASSERT_TRUE(e.m.call(0x06C58A));
    EXPECT_EQ(e.m.d(0), 0x7Bu);
    EXPECT_EQ(e.m.d(6), 0x1234000Bu);
    EXPECT_EQ(e.m.read8(EDIT_VALUE), 0x7B);
}

// A6 as draw_data_rows leaves it: the first row shown.
struct CellWrite : EditorMachine {
    CellWrite(uint16_t top, uint16_t row, uint16_t column) {
        cursor(top, row, column);
        m.a(6) = DATA + 8 * top;
        m.write8(EDIT_VALUE, 0x3C);
    }
};

TEST(CellWrite, ShowsTheValueOverTheCursorCell) {
    CellWrite e(2, 5, 6);
    ASSERT_TRUE(e.m.call(CELL_SHOW_AND_WRITE));
    const auto calls = e.s.calls_to(QUEUE_HEX_NUMBER);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].word(REG_D0 + 3), cell_vram(6) + 5);
    EXPECT_EQ(calls[0].byte(REG_D0 + 7), 0x3C);
    EXPECT_EQ(calls[0].word(REG_D0), 0xF000);
    EXPECT_EQ(calls[0].d(1), 1u);
    EXPECT_EQ(calls[0].return_address, 0x06C5DCu);
    EXPECT_TRUE(e.dev.writes.empty());
}

TEST(CellWrite, AOnceOrBHeldWritesTheCellsByte) {
    struct Case {
        uint16_t column;
        uint8_t pressed, held;
        uint16_t expected;
        uint16_t old = 0x1122;
    };
    const Case cases[] = {
        {4, A, 0, 0x3C22},  {5, A, 0, 0x113C},  {5, 0, B, 0x113C},
        {4, 0, A, 0x1122},  // A held without a new press: nothing
        {4, B, 0, 0x1122},  // B pressed but not held
        {4, A, 0, 0x3CFF, 0xFFFF}, {5, A, 0, 0xFF3C, 0xFFFF},  // the other byte whole, nothing of the cell's
    };
    for (const Case& c : cases) {
        CellWrite e(1, 2, c.column);
        e.m.write16(cell(1, 2, c.column & ~1), c.old);
        e.press(c.pressed, c.held);
        ASSERT_TRUE(e.m.call(CELL_SHOW_AND_WRITE));
        EXPECT_EQ(e.m.read16(cell(1, 2, c.column & ~1)), c.expected) << c.column << " " << int(c.pressed);
        std::vector<BusWrite> latches = UNLOCK;
        latches.insert(latches.end(), LOCK.begin(), LOCK.end());
        EXPECT_EQ(e.dev.writes, c.expected == 0x1122 ? std::vector<BusWrite>{} : latches);
        // A6 is left at the cell's word when it wrote.
        EXPECT_EQ(e.m.a(6), c.expected == 0x1122 ? DATA + 8 : cell(1, 2, c.column & ~1));
    }
}

TEST(CellWrite, TheStoreLiesBetweenUnlockAndLock) {
    CellWrite e(0, 0, 0);
    e.m.write32(TASK + DATA_BASE, 0x800000);
    e.m.a(6) = 0x800000;
    e.dev.card[0x800000] = 0x1122;
    e.press(A);
    ASSERT_TRUE(e.m.call(CELL_SHOW_AND_WRITE));
    std::vector<BusWrite> expected = UNLOCK;
    expected.push_back({0x800000, 2, 0x3C22});
    expected.insert(expected.end(), LOCK.begin(), LOCK.end());
    EXPECT_EQ(e.dev.writes, expected);
}

TEST(CellWrite, EmptyCardLoadsFFAndTheWriteGoesNowhere) {
    EditorMachine e;
    e.m.write32(TASK + DATA_BASE, 0x800100);
    e.cursor(0, 1, 3);
    e.press(C);
    ASSERT_TRUE(e.m.call(VALUE_ENTRY));
    EXPECT_EQ(e.m.read8(EDIT_VALUE), 0xFF);
}

TEST(CellWrite, B_HeldWritesEveryPass) {
    CellWrite e(0, 0, 0);
    e.press(0, B);
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(e.m.call(CELL_SHOW_AND_WRITE));
    EXPECT_EQ(e.dev.writes.size(), 12u);
    EXPECT_EQ(e.m.read8(DATA), 0x3C);
}

}  // namespace
