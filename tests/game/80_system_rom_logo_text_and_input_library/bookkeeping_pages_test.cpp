// The bookkeeping detail pages: one inline record per row, drawn at once with the registers kept
// around the engine; the day pages stop at the first record with month 0, the month pages draw
// six rows from the given month on, the slot's months 7-12 add the "TOTAL" row; and the date,
// month and day-digit cells of a row.
// The message-list engine is a stand-in; the month labels
// and the BCD translation table are system-ROM data, put in place by the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t DAY_PAGE = 0xC1A96E;
constexpr uint32_t MONTH_PAGE = 0xC1A9BC;
constexpr uint32_t DAY_TIME_PAGE = 0xC1AA96;
constexpr uint32_t MONTH_TOTAL_PAGE = 0xC1AAE4;
constexpr uint32_t MONTH_TIME_PAGE = 0xC1AB22;
constexpr uint32_t DATE_CELL = 0xC1AC68;
constexpr uint32_t DAY_DIGITS = 0xC1ACF6;

constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t MONTH_LABELS = 0xC1ACC2;
constexpr uint32_t TRANSLATE_TABLE = 0xC131B4;

constexpr uint32_t SYS_A5 = 0x10F300;
// The tables lie back to back in 16-byte records: seven days from 0x10F500 to 0x10F570, six months
// up to 0x10F5D0, six more up to 0x10F630, then the total. Reading past one table therefore lands
// in valid-looking data of the next.
constexpr uint32_t DETAIL = 0x10F500;
constexpr uint32_t MONTHS_1_TO_6 = 0x10F570;
constexpr uint32_t MONTHS_7_TO_12 = 0x10F5D0;
constexpr uint32_t TOTAL = 0x10F630;
// Holds the address just past the last byte queued; the list is empty when it equals MESSAGE_LIST.
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

using Bytes = std::vector<uint8_t>;

// Label entry n: three letters that name it and the end byte $FF (entry 0 is never a month).
std::string label(int n) {
    static const char* names[13] = {"---", "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return names[n];
}

void append_word(Bytes& out, uint16_t w) {
    out.push_back(uint8_t(w >> 8));
    out.push_back(uint8_t(w));
}

void append_text(Bytes& out, const std::string& text) {
    for (char c : text) out.push_back(uint8_t(c));
}

std::string count_text(uint32_t n) {
    std::string digits = std::to_string(n);
    // Needs n of at most 9,999,999. There is no clamp here, and with eight digits the unsigned
    // subtraction would wrap to a huge length.
    return std::string(7 - digits.size(), ' ') + digits;
}

// Takes the finished address of the cell, whereas append_time and append_date take the row's
// column 0 and add their own offsets.
void append_count(Bytes& out, uint16_t address, uint32_t n) {
    append_word(out, 0x0003);
    append_word(out, address);
    append_word(out, 0x0108);
    append_text(out, count_text(n));
    out.push_back(0xFF);
}

// The time cell for whole minutes and seconds below 999 minutes.
void append_time(Bytes& out, uint16_t row, uint32_t seconds) {
    std::string minutes = std::to_string(seconds / 60);
    append_word(out, 0x0003);
    append_word(out, row + 0x380);
    append_word(out, 0x0108);
    append_text(out, std::string(3 - minutes.size(), ' ') + minutes);
    out.push_back(0xFF);
    append_word(out, 0x0003);
    append_word(out, row + 0x3E0);
    append_word(out, 0x0108);
    out.push_back(':');
    // The operators run left to right: 2499 % 60 = 39, then 39 / 10 = 3. The last digit can skip
    // the % 60 because 60 is a multiple of 10, so 2499 % 10 = 9 gives ":39".
    out.push_back(uint8_t('0' + seconds % 60 / 10));
    out.push_back(uint8_t('0' + seconds % 10));
    out.push_back(0xFF);
}

// Follows the memory order that put_record writes from offset 1 on; offset 0 has no field here.
struct Record {
    uint8_t month;  // BCD
    uint8_t day;    // BCD
    uint8_t flag;
    uint32_t first, second, third;
};

// Only the flag is taken from the record. Month number and day text are passed in already decoded,
// so the expected bytes do not depend on a second BCD conversion in the test.
void append_date(Bytes& out, uint16_t row, const Record& r, int month_number, const std::string& day) {
    append_word(out, 0x0003);
    append_word(out, row + 0x80);
    append_word(out, r.flag == 0 ? 0x1108 : 0x0108);
    append_text(out, label(month_number) + "/" + day);
    // The end byte $FF plus a padding 0. Header and text take 12 bytes, so the pad brings the cell
    // to 14 and keeps the next cell's words on an even address, which the 68000 requires.
    append_word(out, 0xFF00);
}

// Each page call leaves one entry in `rows` per run of the engine, holding the exact bytes queued
// at that moment. Tests that call several pages on the one machine must clear `rows` in between.
class BookkeepingPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<uint16_t> labels;
        for (int n = 0; n < 13; ++n) {
            std::string l = label(n);
            // Two big-endian words make one 4-byte entry: "JAN" becomes 0x4A41, 0x4EFF. Month n is
            // then found at MONTH_LABELS + 4 * n, and entry 0 has to be there to keep that
            // spacing.
            labels.push_back(uint16_t(uint8_t(l[0]) << 8 | uint8_t(l[1])));
            labels.push_back(uint16_t(uint8_t(l[2]) << 8 | 0xFF));
        }
        m.patch_rom(MONTH_LABELS, labels);
        std::vector<uint16_t> table;  // BCD to binary; bytes that are no BCD read $EE
        // 0x31 gives 3 * 10 + 1 = 31, while 0x1A has a low digit above 9 and gives 0xEE.
        auto entry = [](int i) { return uint8_t((i >> 4) < 10 && (i & 15) < 10 ? (i >> 4) * 10 + (i & 15) : 0xEE); };
        // The even index goes into the high byte, so that byte i of the table answers for value i
        // in the machine's big-endian memory.
        for (int i = 0; i < 256; i += 2) table.push_back(uint16_t(entry(i) << 8 | entry(i + 1)));
        m.patch_rom(TRANSLATE_TABLE, table);

        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        // The engine draws the row and leaves the list empty; it keeps no register but A5 and A7.
        m.stand_in(RUN_MESSAGE_LIST, [this](GameMachine& g) {
            // The lock byte has to be back at 0 by the time the engine is called, and the tests
            // check it again after the page returns.
            EXPECT_EQ(g.read8(MESSAGE_LIST_LOCK), 0);
            Bytes row;
            for (uint32_t at = MESSAGE_LIST; at < g.read32(MESSAGE_LIST_END); ++at) row.push_back(g.read8(at));
            rows.push_back(row);
            // Without this reset the next row would be appended behind the one just copied, and
            // its capture would hold both.
            g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
            // Wrecking D0-D7, A0-A4 and A6 forces the page to save its record pointer, row address
            // and counters around the call; a page relying on the engine to keep them would go
            // wrong from the second row on.
            for (int n = 0; n < 8; ++n) g.d(n) = 0xDEAD0000u + n;
            for (int n = 0; n < 5; ++n) g.a(n) = 0x00BAD000u + 0x10 * n;
            g.a(6) = 0x00BAD060;
        });
    }

    void put_record(uint32_t at, const Record& r) {
        // 0x99 at offset 0 belongs to no expected cell, so a read that is off by one byte would
        // spoil the month.
        m.write8(at, 0x99);
        m.write8(at + 1, r.month);
        m.write8(at + 2, r.day);
        m.write8(at + 3, r.flag);
        m.write32(at + 4, r.first);
        m.write32(at + 8, r.second);
        m.write32(at + 12, r.third);
    }

    // The row as the page appends it: a null entry, the cells, the end word.
    static Bytes row_of(const Bytes& cells) {
        // The four zero bytes come before the first cell and the zero word after the last one,
        // once per row and not per cell.
        Bytes out{0, 0, 0, 0};
        for (uint8_t b : cells) out.push_back(b);
        append_word(out, 0x0000);
        return out;
    }

    GameMachine m;
    std::vector<Bytes> rows;
};

TEST_F(BookkeepingPagesTest, DayPagesDrawRowsUpToTheFirstRecordWithMonthZero) {
    const Record days[] = {{0x12, 0x31, 0, 1, 22, 333}, {0x07, 0x05, 1, 4000, 0, 9999999}};
    for (uint32_t page : {DAY_PAGE, DAY_TIME_PAGE}) {
        SCOPED_TRACE(page);
        rows.clear();
        put_record(DETAIL, days[0]);
        put_record(DETAIL + 16, days[1]);
        // Month 0 is the sole reason to stop here: day, flag and counts are all non-zero.
        put_record(DETAIL + 32, {0x00, 0x04, 1, 5, 5, 5});
        put_record(DETAIL + 48, {0x06, 0x03, 1, 6, 6, 6});  // after the stop: never shown
        m.a(2) = 0x12345678;                                 // the day pages load A2 themselves
        ASSERT_TRUE(m.call(page));

        ASSERT_EQ(rows.size(), 2u);
        Bytes row0, row1;
        append_date(row0, 0x7009, days[0], 12, "31");
        append_count(row0, 0x7009 + 0x180, 1);
        append_count(row0, 0x7009 + 0x280, 22);
        append_date(row1, 0x700C, days[1], 7, " 5");
        append_count(row1, 0x700C + 0x180, 4000);
        append_count(row1, 0x700C + 0x280, 0);
        if (page == DAY_PAGE) {
            append_count(row0, 0x7009 + 0x380, 333);
            append_count(row1, 0x700C + 0x380, 9999999);
        } else {
            append_time(row0, 0x7009, 333);
            // 9999999 / 4000 = 2499 seconds, shown as " 41" and ":39"; row 0 has 333 / 1, shown as
            // "  5" and ":33".
            append_time(row1, 0x700C, 9999999 / 4000);
        }
        EXPECT_EQ(rows[0], row_of(row0));
        EXPECT_EQ(rows[1], row_of(row1));
        // A2 stays on the record that stopped the page, and D5 is one step past the last row
        // drawn: 0x7009 + 2 * 3 = 0x700F.
        EXPECT_EQ(m.a(2), DETAIL + 32);
        EXPECT_EQ(m.d(5) & 0xFFFF, 0x700Fu);
        EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    }
}

TEST_F(BookkeepingPagesTest, FullDayPagesDrawSevenRowsFromRowNineToRowTwentySeven) {
    for (uint32_t page : {DAY_PAGE, DAY_TIME_PAGE}) {
        SCOPED_TRACE(page);
        rows.clear();
        // Twelve records run on past the seven day slots into the month tables, all with a
        // non-zero month. The page must therefore stop by its row count, as no month 0 follows.
        for (int r = 0; r < 12; ++r) put_record(DETAIL + 16 * r, {uint8_t(r + 1), uint8_t(0x10 + r), 1, 60, 7, 600});
        ASSERT_TRUE(m.call(page));
        ASSERT_EQ(rows.size(), 7u);
        for (int r = 0; r < 7; ++r) {
            SCOPED_TRACE(r);
            uint16_t row = uint16_t(0x7009 + 3 * r);
            Bytes cells;
            // The day bytes run from 0x10 to 0x16 for the rows shown, so their text is "1"
            // followed by the row number.
            append_date(cells, row, {uint8_t(r + 1), 0, 1, 0, 0, 0}, r + 1, std::string{'1', char('0' + r)});
            append_count(cells, row + 0x180, 60);
            append_count(cells, row + 0x280, 7);
            if (page == DAY_PAGE)
                append_count(cells, row + 0x380, 600);
            else
                append_time(cells, row, 10);
            // The time page shows 600 / 60 = 10 seconds, which is "  0" and ":10".
            EXPECT_EQ(rows[r], row_of(cells));
        }
        EXPECT_EQ(m.a(2), DETAIL + 0x70);
        EXPECT_EQ(m.d(5) & 0xFFFF, 0x701Eu);
        // A word counter run down by DBRA ends at -1, so $FFFF shows that all seven passes were
        // used up.
        EXPECT_EQ(m.d(6) & 0xFFFF, 0xFFFFu);
    }
}

TEST_F(BookkeepingPagesTest, DateCellHighlightsFlagZeroAndBlanksALeadingZeroOfTheDay) {
    struct Case {
        uint8_t month, day, flag;
        uint16_t attribute;
        std::string text;
    };
    // Flags 0x01, 0x80 and 0xFF all give the plain attribute, so the test is for zero and not for
    // one bit. Months 0x10 and 0x12 must be converted from BCD first: used raw, 0x10 would be
    // entry 16 of a 13-entry table. Day 0x00 blanks just the tens and keeps " 0".
    const Case cases[] = {
        {0x01, 0x09, 0x00, 0x1108, "JAN/ 9"}, {0x10, 0x10, 0x01, 0x0108, "OCT/10"},
        {0x12, 0x31, 0x80, 0x0108, "DEC/31"}, {0x09, 0x00, 0xFF, 0x0108, "SEP/ 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        put_record(DETAIL, {c.month, c.day, c.flag, 0, 0, 0});
        m.a(0) = 0x10F700;
        m.a(2) = DETAIL;
        m.d(5) = 0x7012;
        ASSERT_TRUE(m.call(DATE_CELL));
        Bytes expected;
        append_word(expected, 0x0003);
        // Row address 0x7012 plus 0x80, four columns to the right.
        append_word(expected, 0x7092);
        append_word(expected, c.attribute);
        append_text(expected, c.text);
        append_word(expected, 0xFF00);
        Bytes written;
        for (uint32_t at = 0x10F700; at < 0x10F700 + expected.size(); ++at) written.push_back(m.read8(at));
        EXPECT_EQ(written, expected);
        EXPECT_EQ(m.a(0), 0x10F700 + expected.size());
    }
}

TEST_F(BookkeepingPagesTest, DayDigitsWriteTwoCharactersOfTheBcdDay) {
    struct Case {
        uint8_t day;
        const char* text;
    };
    for (const Case& c : {Case{0x05, " 5"}, Case{0x09, " 9"}, Case{0x10, "10"}, Case{0x31, "31"}, Case{0x00, " 0"}}) {
        SCOPED_TRACE(c.text);
        m.d(0) = c.day;
        m.a(0) = 0x10F700;
        ASSERT_TRUE(m.call(DAY_DIGITS));
        EXPECT_EQ(m.read8(0x10F700), uint8_t(c.text[0]));
        EXPECT_EQ(m.read8(0x10F701), uint8_t(c.text[1]));
        // A0 advances by the two characters alone; the date cell's end byte is not part of this
        // routine's output.
        EXPECT_EQ(m.a(0), 0x10F702u);
    }
}

// Months 1-6 and 7-12 of the three-count page, of the time page, and of the slot's page that
// adds the total row after months 7-12 only.
TEST_F(BookkeepingPagesTest, MonthPagesDrawSixMonthsAndTheSlotPageTheTotalAfterDecember) {
    // Month and day hold 0xEE, so a label taken from the record and not from D7 would fail. The
    // third count is 120 times the first, which makes every month's average 120 seconds, "  2" and
    // ":00".
    for (int r = 0; r < 12; ++r) put_record(MONTHS_1_TO_6 + 16 * r, {0xEE, 0xEE, 1, uint32_t(r + 1), uint32_t(100 * r), uint32_t(120 * (r + 1))});
    // 78 and 6600 are the sums of the months' first and second counts, but 15600 is not the sum of
    // the third (9360). The average of 200 seconds, 3:20, thus proves that the total row divides
    // its own record's values.
    put_record(TOTAL, {0xEE, 0xEE, 1, 78, 6600, 2 * 7800});
    struct Case {
        uint32_t page;
        uint32_t first_record;
        uint8_t first_month;
        bool time;
        bool total;
    };
    const Case cases[] = {
        {MONTH_PAGE, MONTHS_1_TO_6, 1, false, false},       {MONTH_PAGE, MONTHS_7_TO_12, 7, false, false},
        {MONTH_TIME_PAGE, MONTHS_1_TO_6, 1, true, false},   {MONTH_TIME_PAGE, MONTHS_7_TO_12, 7, true, false},
        {MONTH_TOTAL_PAGE, MONTHS_1_TO_6, 1, true, false},  {MONTH_TOTAL_PAGE, MONTHS_7_TO_12, 7, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " from month " + std::to_string(c.first_month));
        rows.clear();
        // Unlike the day pages, these take the first record in A2 and the month number in D7 from
        // the caller, and the two must match.
        m.a(2) = c.first_record;
        m.d(7) = c.first_month;  // as the detail screen loads it: MOVEQ
        ASSERT_TRUE(m.call(c.page));
        ASSERT_EQ(rows.size(), c.total ? 7u : 6u);
        for (int r = 0; r < 6; ++r) {
            SCOPED_TRACE(r);
            int month = c.first_month + r;
            uint16_t row = uint16_t(0x7009 + 3 * r);
            Bytes cells;
            append_word(cells, 0x0003);
            // The month label starts at 0xC0, two columns right of where the day pages put their
            // date.
            append_word(cells, row + 0xC0);
            append_word(cells, 0x0108);
            append_text(cells, label(month));
            cells.push_back(0xFF);
            append_count(cells, row + 0x180, month);
            // The record for month n was written with index n - 1, hence 100 * (month - 1): month
            // 7 shows 600.
            append_count(cells, row + 0x280, 100 * (month - 1));
            if (c.time)
                append_time(cells, row, 120);
            else
                append_count(cells, row + 0x380, 120 * month);
            EXPECT_EQ(rows[r], row_of(cells));
        }
        if (c.total) {
            Bytes cells;
            append_word(cells, 0x0003);
            // 0x701B is the row after the sixth month, 0x7009 + 6 * 3.
            append_word(cells, 0x701B + 0xC0);
            append_word(cells, 0x0108);
            append_text(cells, "TOTAL");
            cells.push_back(0xFF);
            append_count(cells, 0x701B + 0x180, 78);
            append_count(cells, 0x701B + 0x280, 6600);
            append_time(cells, 0x701B, 200);
            EXPECT_EQ(rows[6], row_of(cells));
        }
        // D7 is compared as a whole long and ends at 7 or 13, one past the last month drawn.
        EXPECT_EQ(m.d(7), uint32_t(c.first_month + 6));
        // For months 7-12 this is the address of TOTAL itself. The total row moves neither A2 nor
        // D5 on, so both end the same with or without it.
        EXPECT_EQ(m.a(2), c.first_record + 96);
        EXPECT_EQ(m.d(5) & 0xFFFF, 0x701Bu);
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    }
}

}  // namespace
