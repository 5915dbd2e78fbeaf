// The section editor's and the block table's steps: cursor (carry into the row and the page
// against wrapping), page step, hex digit entry and the cell's byte written into its word.
#include <gtest/gtest.h>

#include "grid_editor_fixture.h"

namespace {

using namespace grid;

// Runs the cursor, page, digit and cell routines of two byte editors on an emulated machine and
// checks what they leave in RAM, registers and card writes. Each case builds a fresh StepsMachine,
// sets the cursor, timer and keys, then enters one routine by its address. The routines share
// state through RAM: digit entry changes EDIT_VALUE, and the cell routine shows that byte at the
// cursor and, on A, merges it into a card word. Both editors go through the same kinds of cases
// but differ in wrapping, repeat rates and digit tables.
constexpr uint32_t SECTION_CURSOR_STEP = 0x06E48A, SECTION_SCROLL_STEP = 0x06E51E, SECTION_VALUE_ENTRY = 0x06E68E,
                   SECTION_CELL = 0x06E6E2, TABLE_VALUE_ENTRY = 0x06ED60, TABLE_CURSOR_STEP = 0x06EDB4,
                   TABLE_CELL = 0x06EE3A;
// Addresses of the ROM tables these routines index. StepsMachine fills them; the block table's
// cursor reads CURSOR_STEPS, which the constructor below does not touch.
constexpr uint32_t SECTION_STEPS_TABLE = 0x06E780, PAGE_STEPS = 0x06E768, SECTION_DIGITS = 0x06E6CA,
                   TABLE_DIGITS = 0x06ED9C, SECTION_CELLS = 0x06E758, TABLE_CELLS = 0x06EECC;

// The constructor writes the tables before any routine runs, so a case only has to set RAM and
// registers. The expected values in the cases are worked out from these tables and must change
// with them.
struct StepsMachine : GridMachine {
    StepsMachine() {
        std::vector<uint16_t> steps;
        // One entry for each combination of the four direction bits, as two words: column step,
        // then row step. Bits 8 and 4 move the column by +1 and -1, bits 2 and 1 the row, and
        // opposite directions cancel. Entry 9 is 0x0001, 0xFFFF: one column right, one row up.
        for (int bits = 0; bits < 16; ++bits) {
            steps.push_back(static_cast<uint16_t>(((bits & 8) ? 1 : 0) - ((bits & 4) ? 1 : 0)));
            steps.push_back(static_cast<uint16_t>(((bits & 2) ? 1 : 0) - ((bits & 1) ? 1 : 0)));
        }
        m.patch_rom(SECTION_STEPS_TABLE, steps);
        m.patch_rom(PAGE_STEPS, {0x0000, 0x0010, 0xFFF0, 0x0000});  // none, start 1, select 1, both
        // digit of key bit 23 - i: the same layout for both editors, offset by 1 in the section's
        std::vector<uint16_t> section, table;
        // Each word packs two digits, high byte first, so the byte at offset i belongs to key bit
        // 23 - i. For i = 6 the section's word is 0x2728 and the block table's 0x4647. The upper
        // nibbles 2 and 4 must be dropped by the routine: 0x27 counts as digit 7.
        for (int i = 0; i < 24; i += 2) {
            section.push_back(static_cast<uint16_t>(((i + 1) & 0xF) << 8 | ((i + 2) & 0xF) | 0x2020));
            table.push_back(static_cast<uint16_t>((i & 0xF) << 8 | ((i + 1) & 0xF) | 0x4040));
        }
        m.patch_rom(SECTION_DIGITS, section);
        m.patch_rom(TABLE_DIGITS, table);
        m.patch_rom(SECTION_CELLS, {0x7208, 0x7268, 0x72C8, 0x7328});
        std::vector<uint16_t> cells;
        for (int c = 0; c < 8; ++c) cells.push_back(static_cast<uint16_t>(0x712C + 0x60 * c));
        m.patch_rom(TABLE_CELLS, cells);
    }
};

// held comes before pressed here, but press() takes pressed first. Both are uint8_t, so swapping
// them still compiles.
struct CursorCase {
    uint16_t top, row, column;
    uint8_t timer, held, pressed;
    uint16_t want_top, want_row, want_column;
    uint8_t want_timer;
};

// A new press steps at once and leaves 11 in the timer: a load of 12 less this pass's decrement. A
// direction that is only held steps when the decrement reaches zero or less, and the timer is then
// reloaded with 8. UP and LEFT at row 0, column 0 both ask for one row less, yet the page drops by
// a single line.
TEST(SectionCursor, CarriesTheColumnIntoTheRowAndTheRowIntoThePage) {
    const CursorCase cases[] = {
        {8, 5, 3, 0, RIGHT, RIGHT, 8, 6, 0, 11},   // past column 3: column 0 of the next line
        {8, 5, 0, 0, LEFT, LEFT, 8, 4, 3, 11},
        {8, 15, 1, 0, DOWN, DOWN, 9, 15, 1, 11},   // past line 15: the page moves
        {8, 0, 1, 0, UP, UP, 7, 0, 1, 11},
        {0, 0, 0, 0, UP | LEFT, UP | LEFT, 0xFFFF, 0, 3, 11},  // the page step brings it back
        {8, 5, 1, 3, RIGHT, 0, 8, 5, 1, 2},
        {8, 5, 1, 1, RIGHT, 0, 8, 5, 2, 8},        // the pulse, then every 8 passes
        {8, 5, 1, 1, UP | LEFT, 0, 8, 4, 0, 8},    // every held direction on the pulse
        {8, 5, 1, 0x81, RIGHT, 0, 8, 5, 2, 8},     // $81 - 1 is below 0 (signed)
        {8, 5, 1, 6, 0, RIGHT, 8, 5, 1, 6},        // nothing held: untouched
    };
    for (const CursorCase& c : cases) {
        StepsMachine s;
        s.cursor(c.top, c.row, c.column);
        s.m.write8(CURSOR_TIMER, c.timer);
        s.press(c.pressed, c.held);
        s.m.d(2) = 0xFFFFFFFF;  // left by the caller: the step clears it itself
        ASSERT_TRUE(s.m.call(SECTION_CURSOR_STEP));
        EXPECT_EQ(s.top(), c.want_top) << c.row << " " << c.column << " " << int(c.held);
        EXPECT_EQ(s.row(), c.want_row) << c.row << " " << c.column << " " << int(c.held);
        EXPECT_EQ(s.column(), c.want_column) << c.row << " " << c.column << " " << int(c.held);
        EXPECT_EQ(s.m.read8(CURSOR_TIMER), c.want_timer) << int(c.timer);
    }
}

// The repeat works as in the section but with 24 on a new press and 12 after a pulse. Nothing
// carries here: column 7 plus 1 gives 0 while the row stays 5, and top must come back unchanged.
TEST(TableCursor, WrapsEachCoordinateWithinZeroToSeven) {
    const CursorCase cases[] = {
        {4, 5, 7, 0, RIGHT, RIGHT, 4, 5, 0, 23},   {4, 5, 0, 0, LEFT, LEFT, 4, 5, 7, 23},
        {4, 7, 2, 0, DOWN, DOWN, 4, 0, 2, 23},     {4, 0, 2, 0, UP, UP, 4, 7, 2, 23},
        {4, 5, 2, 5, RIGHT, 0, 4, 5, 2, 4},        {4, 5, 2, 1, RIGHT | UP, 0, 4, 4, 3, 12},
        {4, 5, 2, 1, LEFT | DOWN, 0, 4, 6, 1, 12},
        {4, 5, 2, 0, RIGHT, 0, 4, 5, 3, 12},       // 0 - 1 and $81 - 1 are below 0 (signed)
        {4, 5, 2, 0x81, RIGHT, 0, 4, 5, 3, 12},
        {4, 5, 2, 9, 0, 0, 4, 5, 2, 9},
    };
    for (const CursorCase& c : cases) {
        StepsMachine s;
        s.cursor(c.top, c.row, c.column);
        s.m.write8(CURSOR_TIMER, c.timer);
        s.press(c.pressed, c.held);
        s.m.d(2) = 0xFFFFFFFF;
        ASSERT_TRUE(s.m.call(TABLE_CURSOR_STEP));
        EXPECT_EQ(s.top(), c.want_top);
        EXPECT_EQ(s.row(), c.want_row) << c.row << " " << c.column << " " << int(c.held);
        EXPECT_EQ(s.column(), c.want_column) << c.row << " " << c.column << " " << int(c.held);
        EXPECT_EQ(s.m.read8(CURSOR_TIMER), c.want_timer) << int(c.timer);
    }
}

// A0 is left on the row step of the entry read: the new presses, plus every held direction on a
// repeat pulse.
TEST(EditorCursor, LeavesA0OnTheRowStepOfTheEntryItRead) {
    struct Case {
        uint32_t entry, table;
        uint8_t held, pressed, timer;
        uint32_t index;
    };
    const Case cases[] = {
        {SECTION_CURSOR_STEP, SECTION_STEPS_TABLE, RIGHT, RIGHT, 0, RIGHT},
        {SECTION_CURSOR_STEP, SECTION_STEPS_TABLE, UP | LEFT, UP, 5, UP},  // no pulse: the press only
        {SECTION_CURSOR_STEP, SECTION_STEPS_TABLE, UP | LEFT, 0, 1, UP | LEFT},
        {TABLE_CURSOR_STEP, CURSOR_STEPS, DOWN | RIGHT, 0, 1, DOWN | RIGHT},
        {TABLE_CURSOR_STEP, CURSOR_STEPS, LEFT | DOWN, LEFT, 0, LEFT},
    };
    for (const Case& c : cases) {
        StepsMachine s;
        s.cursor(8, 4, 2);
        s.m.write8(CURSOR_TIMER, c.timer);
        s.press(c.pressed, c.held);
        ASSERT_TRUE(s.m.call(c.entry));
        // Entries are 4 bytes long and the row step is the second word, hence the + 2. RIGHT is
        // index 8, so the section's routine ends with A0 at 0x06E780 + 2 + 32 = 0x06E7A2.
        EXPECT_EQ(s.m.a(0), c.table + 2 + 4 * c.index) << std::hex << c.entry << " " << int(c.held);
    }
}

// The step of 16 lines is added first and the limits 0 and 0x70 are applied afterwards: 0x68 +
// 0x10 = 0x78 becomes 0x70, and 0x05 - 0x10 = -11 becomes 0. The limits compare signed values; an
// unsigned compare would turn -1 into 0x70 instead of 0.
TEST(SectionScroll, StartOneMovesThePageWithRepeatAndTheLimitsAlwaysApply) {
    struct Case {
        int16_t top;
        uint8_t timer, held, pressed;
        int16_t want_top;
        uint8_t want_timer;
    };
    const Case cases[] = {
        {0x20, 0, START_1, START_1, 0x30, 14},   // a new press: at once, the timer loaded with 15
        {0x20, 5, START_1, 0, 0x20, 4},
        {0x20, 1, START_1, 0, 0x30, 2},          // the pulse, then every 2 passes
        {0x20, 0x81, START_1, 0, 0x30, 2},       // $81 - 1 is below 0 (signed)
        {0x68, 0, START_1, START_1, 0x70, 14},   // limited to $70
        {0x71, 7, 0, 0, 0x70, 7},                // nothing held: entry 0 and both limits
        {-1, 7, 0, 0, 0, 7},
        {0x05, 0, SELECT_1, SELECT_1, 0, 14},    // select 1 (never reported) moves back
        {0x30, 0, START_1 | SELECT_1, START_1 | SELECT_1, 0x30, 14},
        {0x7FFF, 7, 0, 0, 0x70, 7},
    };
    for (const Case& c : cases) {
        StepsMachine s;
        s.cursor(static_cast<uint16_t>(c.top), 0, 0);
        s.m.write8(SCROLL_TIMER, c.timer);
        // Start and select go in the third and fourth arguments, again pressed before held; the
        // first pair, used for the directions, stays zero.
        s.press(0, 0, c.pressed, c.held);
        s.m.d(2) = 0xFFFFFFFF;
        ASSERT_TRUE(s.m.call(SECTION_SCROLL_STEP));
        EXPECT_EQ(static_cast<int16_t>(s.top()), c.want_top) << c.top << " " << int(c.held);
        EXPECT_EQ(s.m.read8(SCROLL_TIMER), c.want_timer) << c.top << " " << int(c.held);
    }
}

TEST(SectionScroll, ResumeAtTheMergeUsesTheRegistersAsFound) {
    StepsMachine s;
    s.cursor(0x20, 0, 0);
    // Both keys are set in D0, and the mask in D2 reduces 3 to 2. Entry 2 of the page steps is
    // 0xFFF0, so 0x20 becomes 0x10. Without the mask, entry 3 would add nothing and the page would
    // stay at 0x20.
    s.m.d(0) = 0x0003;
    s.m.d(1) = 0x0000;
    s.m.d(2) = 0xFFFFFFFE;  // keeps bit 1 only: select 1
    ASSERT_TRUE(s.m.call(0x06E54E));
    EXPECT_EQ(s.top(), 0x10);
}

// The byte moves up one hex digit, its old upper digit drops out and the new one fills the low
// nibble: 0x4A with digit 7 gives 0xA7. With bits 22 and 3 both set, bit 22 decides. Without an
// accepted key the byte keeps its value.
TEST(EditorValueEntry, TheHighestKeyShiftsItsDigitIntoTheValue) {
    struct Case {
        uint32_t entry;
        uint8_t value;
        uint32_t keys;
        uint8_t want;
    };
    // The keys 0xFF8080E7 are the complement of 0x007F7F18, so the accepted keys are bits 22-16,
    // 14-8, 4 and 3.
    const Case cases[] = {
        {SECTION_VALUE_ENTRY, 0x4A, 1u << 17, 0xA7},        // entry 6 of the section's table: digit 7
        {SECTION_VALUE_ENTRY, 0x4A, 0, 0x4A},
        {SECTION_VALUE_ENTRY, 0x4A, 1u << 22 | 1u << 3, 0xA2},
        {SECTION_VALUE_ENTRY, 0x4A, 0xFF8080E7, 0x4A},      // bits outside the mask
        {TABLE_VALUE_ENTRY, 0x4A, 1u << 17, 0xA6},          // the block table's own table
        {TABLE_VALUE_ENTRY, 0x4A, 1u << 3, 0xA4},           // entry 20
    };
    for (const Case& c : cases) {
        StepsMachine s;
        s.m.write8(EDIT_VALUE, c.value);
        s.m.write32(P3_KEYS, c.keys);
        ASSERT_TRUE(s.m.call(c.entry));
        EXPECT_EQ(s.m.read8(EDIT_VALUE), c.want) << std::hex << c.entry << " " << c.keys;
    }
}

TEST(EditorValueEntry, KeyScanResumesAtItsLoopHead) {
    for (const uint32_t entry : {SECTION_VALUE_ENTRY, TABLE_VALUE_ENTRY}) {
        StepsMachine s;
        s.m.write8(EDIT_VALUE, 0x01);
        s.m.write32(P3_KEYS, 1u << 3);
        // Builds the stack a call would leave: the routine's final return pops the sentinel, which
        // is the address run_until waits for below.
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), GameMachine::RETURN_SENTINEL);
        s.m.run_block(entry, 0);
        // The first block ends at the head of the scan loop, before a digit is found; the rest of
        // the scan must work from the registers left there.
        EXPECT_EQ(s.m.pc(), entry + 0x18);
        ASSERT_TRUE(s.m.run_until(GameMachine::RETURN_SENTINEL));
        // Key bit 3 is entry 20, which holds (20 + 1) & 0xF = 5 in the section's table and 4 in
        // the block table's.
        EXPECT_EQ(s.m.read8(EDIT_VALUE), entry == SECTION_VALUE_ENTRY ? 0x15 : 0x14);
    }
}

TEST(EditorCell, ShowsTheTypedValueAtTheCursorCell) {
    struct Case {
        uint32_t entry;
        uint16_t row, column;
        uint16_t vram, attribute;
        uint32_t return_address;
    };
    const Case cases[] = {{SECTION_CELL, 9, 3, 0x7328 + 9, 0xF000, 0x06E706},
                          {TABLE_CELL, 6, 5, 0x712C + 0x60 * 5 + 6, 0xE000, 0x06EE5E}};
    for (const Case& c : cases) {
        StepsMachine s;
        s.cursor(0, c.row, c.column);
        s.m.write8(EDIT_VALUE, 0x5C);
        ASSERT_TRUE(s.m.call(c.entry));
        const auto numbers = s.numbers();
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0].value & 0xFF, 0x5C);
        // The digit count is passed less one, so 1 shows both digits of the byte.
        EXPECT_EQ(numbers[0].digits, 1);
        EXPECT_EQ(numbers[0].attribute, c.attribute);
        EXPECT_EQ(numbers[0].vram, c.vram);
        EXPECT_EQ(s.s.calls_to(QUEUE_HEX_NUMBER)[0].return_address, c.return_address);
        EXPECT_TRUE(s.card_writes().empty());
    }
}

// The card is written a word at a time, so the routine has to read the word, replace one byte and
// keep the other half.
TEST(EditorCell, AReplacesTheCursorBytesHalfOfItsWordBetweenTheLatches) {
    struct Case {
        uint32_t entry;
        uint16_t row, column;
        uint32_t word;
        uint16_t stored;
    };
    // The byte offset is the row times 4 or 8 plus the column, and its lowest bit selects the
    // half. Row 2, column 7 of the block table is byte 23: the word at 22, low byte, so 0x1234
    // becomes 0x125D.
    const Case cases[] = {
        {SECTION_CELL, 3, 2, 4 * 3 + 2, 0x5D34},  // an even offset: the high byte
        {SECTION_CELL, 3, 1, 4 * 3 + 0, 0x125D},  // odd: the low byte
        {SECTION_CELL, 15, 3, 4 * 15 + 2, 0x125D},
        {TABLE_CELL, 2, 4, 8 * 2 + 4, 0x5D34},
        {TABLE_CELL, 2, 7, 8 * 2 + 6, 0x125D},
    };
    for (const Case& c : cases) {
        StepsMachine s;
        s.cursor(0, c.row, c.column);
        s.m.write8(EDIT_VALUE, 0x5D);
        s.dev.card[0x800000 + c.word] = 0x1234;
        s.m.a(6) = 0x800000;
        s.m.d(2) = 0xFFFFFFFF;  // the upper byte of D2.w is not the value's
        s.press(A);
        ASSERT_TRUE(s.m.call(c.entry));
        // The whole write list is compared in order, so an extra data write or a latch write out
        // of place fails the case.
        std::vector<BusWrite> want = UNLOCK;
        want.push_back({0x800000 + c.word, 2, c.stored});
        want.insert(want.end(), LOCK.begin(), LOCK.end());
        EXPECT_EQ(s.card_writes(), want) << std::hex << c.entry << " " << c.row << " " << c.column;
        EXPECT_EQ(s.m.a(6), 0x800000 + c.word);
    }
}

}  // namespace
