// The window text formatting and row drawing: hexadecimal digits appended to the line buffer, a
// byte as eight bit digits, the 20 x 16 word dump, and the rows of a window with the cursor row
// marked, or blanked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using namespace windows;

// The formatting routines share the line buffer and TEXT_INDEX: an append writes at the index and
// moves it on, so a line is built by appending one field after another. The word dump starts its
// line at index 0, while the task line continues from the index it finds. The row routines take
// text from A0 or fill with spaces, and combine the window's place and size with a row offset in
// D5 and a height correction in D4. The tests read the buffer, the queue records and the registers
// that these routines leave.
constexpr uint32_t APPEND_HEX_DIGITS = 0x06B9D6, BYTE_TO_BIT_DIGITS = 0x06B88A, DUMP_WORDS_TO_WINDOW = 0x06B8AA,
                   DRAW_WINDOW_ROWS = 0x06B8EC, CLEAR_WINDOW_ROWS = 0x06B93E,
                   FORMAT_TASK_LINE = 0x06B974;

TEST(AppendHexDigits, AppendsASpaceAndTheLowDigitsHighestFirst) {
    struct Case {
        uint32_t value;
        uint16_t digits_minus_1;
        std::string text;
    };
    // D7 holds the digit count less one. The value 000ABCDE with 5 asks for six digits and keeps
    // its leading zero, and FEDCBA98 with 3 shows only the low four.
    const Case cases[] = {{0x12345678, 0, " 8"}, {0x12345678, 7, " 12345678"}, {0xFEDCBA98, 3, " BA98"},
                          {0x000ABCDE, 5, " 0ABCDE"}};
    for (const Case& c : cases) {
        WindowMachine w;
        // The digits are looked up in a table in program ROM, so a test that formats numbers has
        // to put it in place first.
        w.rom_bytes(0x06BA0A, "0123456789ABCDEF");
        w.m.write16(TEXT_INDEX, 5);
        w.m.d(0) = c.value;
        w.m.d(7) = c.digits_minus_1;
        ASSERT_TRUE(w.m.call(APPEND_HEX_DIGITS));
        EXPECT_EQ(w.bytes_at(LINE_BUFFER + 5, int(c.text.size())), c.text);
        EXPECT_EQ(w.m.read16(TEXT_INDEX), 5u + c.text.size());
        // The rotation left over is one digit however many were printed: $12345678 comes back as
        // $23456781. A caller that needs the value again must reload it or allow for this.
        EXPECT_EQ(w.m.d(0), (c.value << 4) | (c.value >> 28)) << "rotated left by one digit";
        EXPECT_EQ(w.m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(w.m.a(1), LINE_BUFFER + 5 + c.text.size());
    }
}

TEST(AppendHexDigits, ANegativeIndexWritesBeforeTheBuffer) {
    WindowMachine w;
    w.rom_bytes(0x06BA0A, "0123456789ABCDEF");
    // $FFFE is -2 as a signed word, so the space goes to LINE_BUFFER - 2 and the digit to
    // LINE_BUFFER - 1.
    w.m.write16(TEXT_INDEX, 0xFFFE);
    w.m.d(0) = 0xC;
    w.m.d(7) = 0;
    ASSERT_TRUE(w.m.call(APPEND_HEX_DIGITS));
    EXPECT_EQ(w.bytes_at(LINE_BUFFER - 2, 2), " C");
}

TEST(ByteToBitDigits, PutsBitKOfTheByteIntoDigitK) {
    struct Case {
        uint8_t byte;
        uint32_t digits;
    };
    // Each bit becomes one hexadecimal digit, 0 or 1, so the result can be printed as eight
    // digits: $A5 is 1010 0101 and becomes $10100101.
    const Case cases[] = {{0xA5, 0x10100101}, {0x00, 0}, {0xFF, 0x11111111}, {0x80, 0x10000000}, {0x01, 0x00000001}};
    for (const Case& c : cases) {
        WindowMachine w;
        // The $55 above the byte must neither reach the digits nor be lost from D1.
        w.m.d(1) = 0x5500 | c.byte;
        w.m.d(5) = 0x55555555;
        w.m.d(6) = 0x66666666;
        ASSERT_TRUE(w.m.call(BYTE_TO_BIT_DIGITS));
        EXPECT_EQ(w.m.d(7), c.digits) << std::hex << int(c.byte);
        EXPECT_EQ(w.m.d(1), 0x5500u | c.byte);
        EXPECT_EQ(w.m.d(5), 0x55555555u);
        EXPECT_EQ(w.m.d(6), 0x66666666u);
        EXPECT_EQ(w.m.flag(FLAG_Z) != 0, c.byte == 0);
        EXPECT_EQ(w.m.flag(FLAG_X) != 0, (c.byte & 2) != 0) << "X is the last bit taken, bit 1";
    }
}

TEST(DumpWordsToWindow, QueuesSixtyFourWordsAsTwentyBySixteenAtColumnAndRowPlusTwo) {
    WindowMachine w;
    w.rom_bytes(0x06BA0A, "0123456789ABCDEF");
    // Column 255 + 2 = 257 leaves 1 after the six-bit mask, and row 30 + 2 = 32 leaves 0 after the
    // five-bit mask, so the block is queued at $7020.
    w.window(WINDOW, 0xFF, 30, 4, 4, true);  // column + 2 wraps in eight bits
    // A word takes five characters, a space and four digits. Four words fill a row of 20 and 64
    // words fill 16 rows, 320 characters in all; the rising pattern shows the order in which they
    // were read.
    for (int i = 0; i < 64; ++i) w.m.write16(0x10F000 + 2 * i, static_cast<uint16_t>(0x1111 * (i % 16)));
    w.m.a(2) = 0x10F000;
    w.m.d(0) = 0xAB00;
    w.m.write16(TEXT_INDEX, 7);  // the dump starts its own line at the buffer's start
    ASSERT_TRUE(w.m.call(DUMP_WORDS_TO_WINDOW));
    ASSERT_EQ(w.queue.size(), 1u);
    EXPECT_EQ(w.queue[0].tile, 0xAB00);
    EXPECT_EQ(w.queue[0].columns, 20);
    EXPECT_EQ(w.queue[0].rows, 16);
    EXPECT_EQ(w.queue[0].address, text_address(1, 0)) << "column $101 keeps six bits, row 32 five";
    EXPECT_EQ(w.queue[0].text.substr(0, 40), " 0000 1111 2222 3333 4444 5555 6666 7777");
    EXPECT_EQ(w.queue[0].text.size(), 320u);
    EXPECT_EQ(w.m.a(2), 0x10F080u);
    EXPECT_EQ(w.m.d(0), 0xAB00u);
    EXPECT_EQ(w.m.read16(TEXT_INDEX), 320u);
}

TEST(DrawWindowRows, MarksOnlyTheCursorRowOfAFocusedWindow) {
    struct Case {
        bool focus;
        uint8_t cursor;
        std::vector<uint16_t> tiles;
    };
    // With the focus, rows use $3E00 and the cursor's row $6E00; without it, all three use $5E00
    // and the cursor is ignored. Cursor 3 lies past the last row, index 2, so no row is marked.
    const Case cases[] = {{true, 1, {0x3E00, 0x6E00, 0x3E00}},
                          {false, 1, {0x5E00, 0x5E00, 0x5E00}},
                          {true, 3, {0x3E00, 0x3E00, 0x3E00}}};
    for (const Case& c : cases) {
        WindowMachine w;
        w.window(WINDOW, 7, 9, 2, 4, c.focus);
        w.m.write8(WINDOW + CURSOR, c.cursor);
        // Three rows of two characters: AB, then a zero byte and C, then DE.
        w.m.write32(0x10F000, 0x41420043);
        w.m.write16(0x10F004, 0x4445);
        w.m.a(0) = 0x10F000;
        w.junk({0, 1, 2, 3, 6, 7});
        // D4 is added to the height and D5 to the row: 4 - 1 gives three rows, starting at 9 + 1 =
        // 10, just below the title.
        w.m.d(4) = 0xFFFFFFFF;
        w.m.d(5) = 1;
        ASSERT_TRUE(w.m.call(DRAW_WINDOW_ROWS));
        ASSERT_EQ(w.queue.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w.queue[i].tile, c.tiles[i]) << i;
            EXPECT_EQ(w.queue[i].address, text_address(7, 10 + i));
        }
        EXPECT_EQ(w.queue[1].text, std::string("\0C", 2)) << "a zero byte is queued like any other";
        EXPECT_EQ(w.m.a(0), 0x10F006u);
        // D4 is left with the number of rows and D5 with the address of the first one, $7000 + 32
        // x 7 + 10 = $70EA.
        EXPECT_EQ(w.m.d(4) & 0xFFFF, 3u);
        EXPECT_EQ(w.m.d(5) & 0xFFFF, text_address(7, 10));
    }
}

TEST(ClearWindowRows, FillsWidthByHeightPlusTheCorrectionWithSpaces) {
    struct Case {
        bool focus;
        uint32_t correction;
        uint16_t rows;
    };
    // The corrections are signed: 6 - 1 leaves five rows, and 6 - 5 leaves one.
    for (const Case& c : {Case{true, 0xFFFFFFFF, 5}, Case{false, 0xFFFFFFFB, 1}}) {
        WindowMachine w;
        w.window(WINDOW, 2, 3, 9, 6, c.focus);
        w.junk({0, 1, 2, 3});
        w.m.d(4) = c.correction;
        w.m.d(5) = 1;
        ASSERT_TRUE(w.m.call(CLEAR_WINDOW_ROWS));
        // The tile is the window's attribute with the character code $20, a space, in its low
        // byte.
        EXPECT_EQ(w.queue, (std::vector<Queued>{{'F', static_cast<uint16_t>(c.focus ? 0x3E20 : 0x5E20), 9, c.rows,
                                                 text_address(2, 4), ""}}));
    }
}

TEST(FormatTaskLine, AppendsTheEntryOfRowPlusFirstEntryAndRestoresTheRow) {
    struct Case {
        uint32_t row;
        uint8_t first_entry;
        uint32_t block;
        std::string line;
    };
    // Head $100100 -> $100400 -> $100700; the entry number is the byte sum of row and first_entry.
    const Case cases[] = {{0x5A5A0001, 1, 0x100700, " 02 100700 0ABCDE 7001 TASK-SEV "},
                          {0x00000000, 0, 0x100100, " 00 100100 012345 1234 HEADHEAD "},
                          {0x000000FF, 2, 0x100400, " 01 100400 FFFFFF 0000 FOUR4444 "}};
    for (const Case& c : cases) {
        WindowMachine w;
        w.rom_bytes(0x06BA0A, "0123456789ABCDEF");
        // A link is the low word of the next block's address, stored at offset 4.
        w.m.write16(0x100104, 0x0400);
        w.m.write16(0x100404, 0x0700);
        w.m.write32(0x100100, 0x00012345);
        w.m.write16(0x100108, 0x1234);
        w.tag(0x100100, "HEADHEAD");
        w.m.write32(0x100400, 0xFFFFFFFF);
        w.m.write16(0x100408, 0x0000);
        w.tag(0x100400, "FOUR4444");
        // Six digits are printed for the handler, so the top byte $12 must not appear in the line.
        w.m.write32(0x100700, 0x120ABCDE);
        w.m.write16(0x100708, 0x7001);
        w.tag(0x100700, "TASK-SEV");
        w.m.write8(WINDOW + FIRST_ENTRY, c.first_entry);
        w.m.write16(TEXT_INDEX, 32);  // the second line of the list
        w.m.d(7) = c.row;
        ASSERT_TRUE(w.m.call(FORMAT_TASK_LINE));
        EXPECT_EQ(w.bytes_at(LINE_BUFFER + 32, 32), c.line) << std::hex << c.row;
        EXPECT_EQ(w.m.read16(TEXT_INDEX), 64u);
        EXPECT_EQ(w.m.d(7), c.row) << "the row is restored";
        EXPECT_EQ(w.m.a(0), c.block);
        EXPECT_EQ(w.m.a(1), LINE_BUFFER + 32 + 31) << "left on the closing space";
        EXPECT_EQ(w.m.a(2), c.block + 32);
        // Each append leaves its value rotated left by a digit: the handler, then the priority over its low word.
        const auto rotated = [](uint32_t v) { return v << 4 | v >> 28; };
        // For the block at $100700, $120ABCDE rotates to $20ABCDE1, the priority replaces the low
        // word to give $20AB7001, and the last append rotates that to $0AB70012.
        const uint32_t handler_and_priority = (rotated(w.m.read32(c.block)) & 0xFFFF0000) | w.m.read16(c.block + 8);
        EXPECT_EQ(w.m.d(0), rotated(handler_and_priority)) << "the priority rotated by a digit";
    }
}

}  // namespace
