// The number writers: the digit formatters (characters right to left, leading zeros blanked
// from the third digit up), the writers that hand the buffer to a font writer with their widths
// and rows, the counter display's eight-tile record with its zero and digit phases, and the
// entries that start inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t QUEUE_NUMBER_FONT_B = 0x0018C4, QUEUE_NUMBER_FONT_A = 0x0018DC,
                   QUEUE_COUNTER_DISPLAY = 0x0018EE, QUEUE_NUMBER_BLANKED_FONT_A = 0x001992,
                   FORMAT_DIGITS = 0x0019A2, FORMAT_DIGITS_BLANKED = 0x0019BA;
constexpr uint32_t QUEUE_TEXT_FONT_A = 0x0016E4, QUEUE_TEXT_FONT_B = 0x00174E;
constexpr uint32_t DIGIT_CHARS = 0x0019F0, COUNTER_BLANK_TILES = 0x001936, COUNTER_DIGIT_TILES = 0x001946;
constexpr uint32_t DIGIT_BUFFER = 0x1056C6, OFFSET = 0x1041DA, QUEUE = 0x1041DC;

const char HEX[] = "0123456789ABCDEF";

uint8_t digit_tile(int nibble) { return static_cast<uint8_t>(0x80 + nibble); }
constexpr uint8_t BLANK_TILE = 0x7E;

void place_tables(GameMachine& m) {
    for (int i = 0; i < 16; i += 2) {
        m.patch_rom(DIGIT_CHARS + static_cast<uint32_t>(i), {static_cast<uint16_t>(HEX[i] << 8 | HEX[i + 1])});
        m.patch_rom(COUNTER_DIGIT_TILES + static_cast<uint32_t>(i),
                    {static_cast<uint16_t>(digit_tile(i) << 8 | digit_tile(i + 1))});
    }
    m.patch_rom(COUNTER_BLANK_TILES, {static_cast<uint16_t>(BLANK_TILE << 8 | 0x11)});  // only entry 0 is read
}

std::string buffer(const GameMachine& m, int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += static_cast<char>(m.read8(DIGIT_BUFFER + static_cast<uint32_t>(i)));
    return s;
}

TEST(FormatDigits, WritesOneCharacterANibbleMostSignificantFirst) {
    struct Case {
        uint32_t d7;
        uint16_t digits_minus_1;
        const char* text;
    };
    const Case cases[] = {{0x0000000B, 0, "B"}, {0x12345678, 3, "5678"}, {0xFEDCBA98, 7, "FEDCBA98"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameMachine m;
        place_tables(m);
        for (int i = 0; i < 10; ++i) m.write8(DIGIT_BUFFER + static_cast<uint32_t>(i), '*');
        m.d(7) = c.d7;
        m.d(2) = 0x12340000u | c.digits_minus_1;
        m.d(6) = 0x66660000;
        ASSERT_TRUE(m.call(FORMAT_DIGITS));
        const int digits = c.digits_minus_1 + 1;
        EXPECT_EQ(buffer(m, digits + 1), std::string(c.text) + "*") << "no terminator";
        EXPECT_EQ(m.d(7), digits == 8 ? 0u : c.d7 >> (4 * digits));
        EXPECT_EQ(m.d(6), 0x66660000u | (c.d7 >> (4 * (digits - 1)) & 0xF));
        EXPECT_EQ(m.d(2), 0x1234FFFFu);
        EXPECT_EQ(m.a(0), DIGIT_BUFFER);
    }
}

TEST(FormatDigitsBlanked, BlanksLeadingZerosButTheLastAndOnlyFromThreeDigits) {
    struct Case {
        uint32_t d7;
        uint16_t digits_minus_1;
        const char* text;
    };
    const Case cases[] = {
        {0x0042, 3, "  42"}, {0x0000, 3, "   0"}, {0x3005, 3, "3005"}, {0x07, 1, "07"},
        {0x0, 0, "0"},       {0x00A, 2, "  A"},  {0x0100, 3, " 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameMachine m;
        place_tables(m);
        m.d(7) = c.d7;
        m.d(1) = 0x11110000u | c.digits_minus_1;
        ASSERT_TRUE(m.call(FORMAT_DIGITS_BLANKED));
        EXPECT_EQ(buffer(m, c.digits_minus_1 + 1), c.text);
        EXPECT_EQ(m.d(1), 0x11110000u | c.digits_minus_1) << "D1 unchanged";
    }
}

// The writers call a font writer with the buffer, their width and two rows; it is stood in to
// see what it is given.
TEST(NumberWriters, HandTheBufferToTheirFontWriter) {
    struct Case {
        const char* what;
        uint32_t entry, writer;
        uint16_t d1;
        uint32_t d7;
        const char* text;
        uint16_t writer_d1;
    };
    const Case cases[] = {
        {"font B, one digit: two columns", QUEUE_NUMBER_FONT_B, QUEUE_TEXT_FONT_B, 1, 0x7, "7", 1},
        {"font B, three digits: six columns", QUEUE_NUMBER_FONT_B, QUEUE_TEXT_FONT_B, 3, 0x905, "905", 5},
        {"font A, four digits", QUEUE_NUMBER_FONT_A, QUEUE_TEXT_FONT_A, 3, 0x0042, "0042", 3},
        {"font A blanked, four digits", QUEUE_NUMBER_BLANKED_FONT_A, QUEUE_TEXT_FONT_A, 3, 0x0042, "  42", 3},
        {"the two-row entry passes D1 on", 0x00198A, QUEUE_TEXT_FONT_B, 9, 0, "", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        place_tables(m);
        struct Seen {
            uint32_t a0 = 0, d1 = 0, d2 = 0, d3 = 0;
            std::string text;
            int calls = 0;
        } seen;
        const int length = static_cast<int>(std::string(c.text).size());
        m.stand_in(c.writer, [&](GameMachine& g) {
            seen = {g.a(0), g.d(1), g.d(2), g.d(3), buffer(g, length), seen.calls + 1};
        });
        m.d(1) = c.d1;
        m.d(7) = c.d7;
        m.d(3) = 0x7123;
        m.a(0) = 0x00ABCDEF;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(seen.calls, 1);
        if (c.entry != 0x00198A) {
            EXPECT_EQ(seen.a0, DIGIT_BUFFER);
        } else {
            EXPECT_EQ(seen.a0, 0x00ABCDEFu) << "A0 as found";
        }
        EXPECT_EQ(seen.d1 & 0xFFFF, c.writer_d1);
        EXPECT_EQ(seen.d2 & 0xFFFF, 1u) << "two tile rows";
        EXPECT_EQ(seen.d3 & 0xFFFF, 0x7123u);
        EXPECT_EQ(seen.text, c.text);
    }
}

TEST(QueueCounterDisplay, BlanksLeadingZerosOfTheFirstSevenNibbles) {
    struct Case {
        uint32_t d7;
        int blanks;  // leading zeros shown blank
    };
    const Case cases[] = {{0x00000000, 7}, {0x00010005, 3}, {0x80000000, 0}, {0x0000000F, 7}, {0x00000012, 6}, {0x12345678, 0}, {0x00A0B0C0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d7);
        GameMachine m;
        place_tables(m);
        m.write16(OFFSET, 0x0004);
        m.write16(QUEUE + 4, 0xFFFF);
        m.d(7) = c.d7;
        m.d(0) = 0x55553300;
        m.d(3) = 0x7400;
        ASSERT_TRUE(m.call(QUEUE_COUNTER_DISPLAY));
        std::vector<uint16_t> want = {0x7400, 7, 0};
        for (int i = 0; i < 8; ++i) {
            int nibble = c.d7 >> (28 - 4 * i) & 0xF;
            want.push_back(static_cast<uint16_t>(0x3300 | (i < c.blanks ? BLANK_TILE : digit_tile(nibble))));
        }
        want.push_back(0xFFFF);
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(m.read16(QUEUE + 4 + 2 * static_cast<uint32_t>(i)), want[i]) << "word " << i;
        EXPECT_EQ(m.read16(OFFSET), 0x0004 + 22);
        EXPECT_EQ(m.d(7), (c.d7 & 0xFFFF0000u) | (c.d7 & 0xF)) << "high word kept, low word the last nibble";
        EXPECT_EQ(m.d(1) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(0), 0x55553300u | digit_tile(c.d7 & 0xF));
        EXPECT_EQ(m.d(2) & 0xFFFF, c.d7 >> 4 & 0xF) << "the seventh nibble";
        EXPECT_EQ(m.a(1), QUEUE + 4 + 2 * 11) << "on the terminator";
    }
}

// Entries inside instructions: the MOVE.W #0's immediate read as ORI.B #6,D0 before the zero
// phase, with D1 as found; the first copy's table read as MOVEQ #$1E,D0, stored; the formatter's
// extension word as a branch into digit_chars, which run as code up to an illegal word.
TEST(NumberWriters, EntriesInsideInstructionsRunTheirDecodes) {
    GameMachine m;
    place_tables(m);
    m.a(1) = QUEUE;
    m.write16(OFFSET, 0);
    m.d(0) = 0x3300;
    m.d(1) = 1;  // two passes, then the last nibble
    m.d(7) = 0x30000000;
    ASSERT_TRUE(m.call(0x001902));
    // Two passes (D1 = 1 as found), the first nibble 3 going to the digit phase, then the last.
    EXPECT_EQ(m.read16(QUEUE), 0x3300 | digit_tile(3));
    EXPECT_EQ(m.read16(QUEUE + 2), 0x3300 | digit_tile(0));
    EXPECT_EQ(m.read16(QUEUE + 4), 0x3300 | digit_tile(0)) << "the last nibble";
    EXPECT_EQ(m.read16(QUEUE + 6), 0xFFFF);

    GameMachine n;
    n.a(1) = QUEUE + 0x20;
    n.d(0) = 0x12345678;
    ASSERT_TRUE(n.call(0x001928));
    EXPECT_EQ(n.d(0), 0x1Eu);
    EXPECT_EQ(n.read16(QUEUE + 0x20), 0x001E);
    EXPECT_EQ(n.read16(QUEUE + 0x22), 0xFFFF);

    GameMachine k;
    place_tables(k);
    k.a(3) = 0x106000;
    k.d(3) = 0x00000010;
    k.write16(0x106000 + 0x10 + 0x35, 0xBEEF);
    const uint32_t stack = k.a(7);
    k.run_block(0x0019CC);
    EXPECT_EQ(k.d(1) & 0xFFFF, 0xBEEFu) << "MOVE.W $35(A3,D3.W),D1";
    EXPECT_EQ(k.read32(k.a(7) + 2), 0x0019FAu) << "the illegal word's address stacked";
    EXPECT_EQ(k.a(7), stack - 6);
    EXPECT_EQ(k.pc(), k.read32(4 * 4)) << "vector 4";
}

}  // namespace
