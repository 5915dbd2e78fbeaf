// The number cells of a bookkeeping row: seven-character right-aligned counts with leading
// blanks and the clamp at 9,999,999, the average time per count as minutes and seconds with its
// clamp and its zero case, and the unsigned division they share.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t COUNT1_CELL = 0xC1AD2A;
constexpr uint32_t COUNT2_CELL = 0xC1AD36;
constexpr uint32_t COUNT3_CELL = 0xC1AD42;
constexpr uint32_t TIME_CELL = 0xC1ADC0;
constexpr uint32_t DIVIDE = 0xC1AE82;

// The counts sit as big-endian longs at offsets 4, 8 and 12 of the record. ROW_ADDRESS is the
// row's column 0; a step of 0x20 moves one column right, so 0x380 lies 28 columns along, at
// 0x738C.
constexpr uint32_t RECORD = 0x10F500;
constexpr uint32_t OUT = 0x10F700;
constexpr uint16_t ROW_ADDRESS = 0x700C;

class BookkeepingNumberCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.a(5) = 0x10F300;
        // The 0xEE fill is what lets a test see a byte written past a cell's end; zeroes could
        // hide a stray 0 write.
        for (uint32_t i = 0; i < 64; ++i) m.write8(OUT + i, 0xEE);
    }

    // Runs a cell on a record with the given counts; A0 at OUT, D5 the row's column 0.
    void run_cell(uint32_t cell, uint32_t first, uint32_t second, uint32_t third) {
        m.write32(RECORD + 4, first);
        m.write32(RECORD + 8, second);
        m.write32(RECORD + 12, third);
        m.a(0) = OUT;
        m.a(2) = RECORD;
        // The high word of D5 carries junk, so the check after the call proves that the whole long
        // survives and not just the address half.
        m.d(5) = 0xABCD0000u | ROW_ADDRESS;
        m.d(7) = 0x7777AAAA;
        stack_before = m.a(7);
        ASSERT_TRUE(m.call(cell));
        EXPECT_EQ(m.a(7), stack_before);
        EXPECT_EQ(m.a(2), RECORD);
        EXPECT_EQ(m.d(5), 0xABCD0000u | ROW_ADDRESS);
        EXPECT_EQ(m.d(7), 0x7777AAAAu) << "the division keeps D7";
    }

    // The text of a command-8 record: the bytes from `at` up to and including $FF.
    std::string text_at(uint32_t at) const {
        std::string text;
        // Stops at $FF and has no length limit, so `at` must point at text that really ends. The
        // parameter is a copy, and the caller's address does not move.
        for (uint8_t b = m.read8(at); b != 0xFF; b = m.read8(++at)) text += char(b);
        return text;
    }

    GameMachine m;
    uint32_t stack_before = 0;
};

TEST_F(BookkeepingNumberCellsTest, CountsAreSevenCharactersWithLeadingBlanksAndClamped) {
    struct Case {
        uint32_t count;
        const char* text;
    };
    // The values straddle the limit: 9999999 is shown as it is and 10000000 is the first to be
    // clamped. The two counts with the top bit set would be negative in a signed comparison and
    // slip under the limit. 1000001 proves that zeros after the first digit stay digits, and 0
    // still shows one "0".
    const Case cases[] = {
        {0, "      0"},          {7, "      7"},           {100, "    100"},        {1234, "   1234"},
        {1000000, "1000000"},    {9999998, "9999998"},  {9999999, "9999999"},     {10000000, "9999999"},
        {0x80000000u, "9999999"}, {0xFFFFFFFFu, "9999999"}, {1000001, "1000001"}, {50000, "  50000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Both other counts lie above the limit, so a cell reading the wrong field would show
        // 9999999.
        run_cell(COUNT3_CELL, 0x11111111, 0x22222222, c.count);
        EXPECT_EQ(m.read16(OUT), 0x0003);
        EXPECT_EQ(m.read16(OUT + 2), ROW_ADDRESS + 0x380);
        EXPECT_EQ(m.read16(OUT + 4), 0x0108);
        EXPECT_EQ(text_at(OUT + 6), c.text);
        // Three header words take 6 bytes and the text 7, which puts the end byte at offset 13 and
        // the next free byte at 14.
        EXPECT_EQ(m.read8(OUT + 13), 0xFF);
        EXPECT_EQ(m.a(0), OUT + 14);
        EXPECT_EQ(m.read8(OUT + 14), 0xEE) << "nothing written past the end byte";
    }
}

TEST_F(BookkeepingNumberCellsTest, EachCountCellTakesItsOwnCountAndColumn) {
    struct Case {
        uint32_t cell;
        uint16_t column_offset;
        const char* text;
    };
    // The columns are 0x100 apart, eight characters, which leaves one free column after each
    // seven-character count.
    const Case cases[] = {
        {COUNT1_CELL, 0x180, "     12"},
        {COUNT2_CELL, 0x280, "    345"},
        {COUNT3_CELL, 0x380, "   6789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column_offset);
        run_cell(c.cell, 12, 345, 6789);
        EXPECT_EQ(m.read16(OUT + 2), ROW_ADDRESS + c.column_offset);
        EXPECT_EQ(text_at(OUT + 6), c.text);
        EXPECT_EQ(m.a(0), OUT + 14);
    }
}

TEST_F(BookkeepingNumberCellsTest, TimeCellWritesMinutesAndSecondsPerCount) {
    struct Case {
        uint32_t first;
        uint32_t third;
        const char* minutes;
        const char* seconds;
    };
    // The average is third / first in whole seconds, cut down and not rounded: 3725 / 5 = 745,
    // which is 12 * 60 + 25. The limit 59,940 is 999 * 60, so a clamped time always has seconds
    // "00".
    const Case cases[] = {
        {5, 3725, " 12", "25"},            // 745 s
        {1, 1000000, "999", "00"},         // clamped to 59,940 s
        {1, 59940, "999", "00"},           // the limit itself
        {1, 59939, "998", "59"},           // just below it
        {2, 0xFFFFFFFFu, "999", "00"},     // the quotient compares unsigned
        {0, 12345, "  0", "00"},           // no counts: no division
        {60, 59, "  0", "00"},             // less than a second
        {1, 61, "  1", "01"},
        {3, 1800 * 3, " 30", "00"},        // a zero after a digit shows as "0"
        {1, 6000, "100", "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.third) + " / " + std::to_string(c.first));
        run_cell(TIME_CELL, c.first, 0x22222222, c.third);
        EXPECT_EQ(m.read16(OUT), 0x0003);
        EXPECT_EQ(m.read16(OUT + 2), ROW_ADDRESS + 0x380);
        EXPECT_EQ(m.read16(OUT + 4), 0x0108);
        EXPECT_EQ(text_at(OUT + 6), c.minutes);
        EXPECT_EQ(m.read8(OUT + 9), 0xFF);
        EXPECT_EQ(m.read16(OUT + 10), 0x0003);
        // The seconds start three columns (0x60) after the minutes, directly behind their three
        // characters. Each of the two records is 6 + 3 + 1 = 10 bytes long, hence A0 at OUT + 20.
        EXPECT_EQ(m.read16(OUT + 12), ROW_ADDRESS + 0x3E0);
        EXPECT_EQ(m.read16(OUT + 14), 0x0108);
        EXPECT_EQ(text_at(OUT + 16), std::string(":") + c.seconds);
        EXPECT_EQ(m.read8(OUT + 19), 0xFF);
        EXPECT_EQ(m.a(0), OUT + 20);
    }
}

TEST_F(BookkeepingNumberCellsTest, DivisionGivesQuotientAndRemainderAndKeepsD7) {
    struct Case {
        uint32_t dividend;
        uint32_t divisor;
        uint32_t quotient;
        uint32_t remainder;
    };
    // The 0x10000 case needs a divisor wider than 16 bits, more than a single 68000 DIVU accepts;
    // the remainder there fills 16 bits as well.
    const Case cases[] = {
        {9999999, 1000000, 9, 999999},
        {745, 60, 12, 25},
        {5, 10, 0, 5},
        {0xFFFFFFFFu, 1, 0xFFFFFFFFu, 0},
        {0xFFFFFFFFu, 0x10000, 0xFFFF, 0xFFFF},
        {1234, 0, 0xFFFFFFFFu, 1234},  // no caller divides by 0: all quotient bits set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dividend) + " / " + std::to_string(c.divisor));
        // D4 goes in as the dividend and comes back as the remainder, while D3 keeps the divisor.
        // D0 starts with junk, so leftover bits in the quotient would show.
        m.d(4) = c.dividend;
        m.d(3) = c.divisor;
        m.d(0) = 0x5555AAAA;
        m.d(1) = 0x01010101;
        m.d(7) = 0x00C0FFEE;
        m.a(0) = OUT;
        uint32_t stack = m.a(7);
        ASSERT_TRUE(m.call(DIVIDE));
        EXPECT_EQ(m.d(0), c.quotient);
        EXPECT_EQ(m.d(4), c.remainder);
        EXPECT_EQ(m.d(3), c.divisor);
        EXPECT_EQ(m.d(1), 0x01010101u);
        EXPECT_EQ(m.d(7), 0x00C0FFEEu);
        EXPECT_EQ(m.a(0), OUT);
        EXPECT_EQ(m.a(7), stack);
    }
}

}  // namespace
