// The calendar date check: sys_calendar_weekday converts the BCD date in calendar_time, rejects a
// day beyond its month (two-digit years divisible by 4 are leap years) and puts month * 16 + the
// day of the week in the calendar chip's byte; sys_translate_byte is its BCD lookup. The system
// ROM's three tables are not part of the image, so each case patches in a fixture: BCD values,
// month lengths, and as year offsets the weekday (0 = Sunday) of 1 January of 2000 + year.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t CALENDAR_WEEKDAY = 0xC12EF8;
constexpr uint32_t TRANSLATE_BYTE = 0xC131AA;

constexpr uint32_t BCD_TO_BINARY_TABLE = 0xC131B4;
constexpr uint32_t YEAR_WEEKDAYS = 0xC12F88;
constexpr uint32_t MONTH_DAYS = 0xC12FEC;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CALENDAR_YEAR = 0x10FDD2;
constexpr uint32_t CALENDAR_MONTH = 0x10FDD3;
constexpr uint32_t CALENDAR_DAY = 0x10FDD4;
constexpr uint32_t CALENDAR_WEEKDAY_BYTE = 0x10FDD5;
constexpr uint32_t WORK_YEAR = 0x10FD00;
constexpr uint32_t WORK_MONTH_WEEKDAY = 0x10FD01;
constexpr uint32_t WORK_DAY = 0x10FD02;

// Invalid BCD bytes get a marker that no valid byte converts to.
uint8_t bcd_table_entry(int byte) {
    const int high = byte >> 4, low = byte & 15;
    return (high < 10 && low < 10) ? static_cast<uint8_t>(10 * high + low) : static_cast<uint8_t>(0x80 | (byte & 0x7F));
}

int weekday_of(int year, int month, int day) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{2000 + year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<int>(weekday{sys_days{date}}.c_encoding());
}

std::vector<uint16_t> pack(const std::vector<uint8_t>& bytes) {
    std::vector<uint16_t> words;
    for (size_t i = 0; i < bytes.size(); i += 2)
        words.push_back(static_cast<uint16_t>(bytes[i] << 8 | (i + 1 < bytes.size() ? bytes[i + 1] : 0xFF)));
    return words;
}

uint8_t bcd(int value) { return static_cast<uint8_t>((value / 10) << 4 | value % 10); }

class SysCalendarWeekdayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<uint8_t> bcd_table(256), years(100);
        for (int b = 0; b < 256; ++b) bcd_table[b] = bcd_table_entry(b);
        for (int y = 0; y < 100; ++y) years[y] = static_cast<uint8_t>(weekday_of(y, 1, 1));
        m.patch_rom(BCD_TO_BINARY_TABLE, pack(bcd_table));
        m.patch_rom(YEAR_WEEKDAYS, pack(years));
        // Byte 0: February of a leap year; one filler byte rounds the table to words.
        m.patch_rom(MONTH_DAYS, pack({29, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0xFF}));
    }

    // Runs the check on a BCD date; returns D7.
    uint32_t check(uint8_t year, uint8_t month, uint8_t day) {
        m.a(5) = SYS_A5;
        m.write8(CALENDAR_YEAR, year);
        m.write8(CALENDAR_MONTH, month);
        m.write8(CALENDAR_DAY, day);
        EXPECT_TRUE(m.call(CALENDAR_WEEKDAY));
        return m.d(7);
    }

    GameMachine m;
};

// Every day of every year: the leap rule, the month lengths and the weekday in one sweep,
// against the calendar of the standard library.
TEST_F(SysCalendarWeekdayTest, EveryValidDateGivesItsWeekday) {
    static const int lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int year = 0; year < 100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int length = lengths[month] + (month == 2 && year % 4 == 0 ? 1 : 0);
            for (int day = 1; day <= length; ++day) {
                SCOPED_TRACE(testing::Message() << "20" << year << "-" << month << "-" << day);
                ASSERT_EQ(check(bcd(year), bcd(month), bcd(day)), 0u);
                ASSERT_EQ(m.read8(WORK_YEAR), year);
                ASSERT_EQ(m.read8(WORK_MONTH_WEEKDAY), month * 16 + weekday_of(year, month, day));
                ASSERT_EQ(m.read8(WORK_DAY), day);
            }
        }
    }
}

TEST_F(SysCalendarWeekdayTest, DayBeyondItsMonthIsRejected) {
    struct Case {
        uint8_t year, month, day;
    };
    // 29 February outside years divisible by 4 (no century rule for the two digits), the 31st
    // of the short months, and a day past every month's length.
    const Case rejected[] = {{0x01, 0x02, 0x29}, {0x99, 0x02, 0x29}, {0x02, 0x02, 0x30},
                             {0x00, 0x02, 0x30}, {0x24, 0x04, 0x31}, {0x24, 0x06, 0x31},
                             {0x24, 0x09, 0x31}, {0x24, 0x11, 0x31}, {0x24, 0x12, 0x32},
                             {0x24, 0x01, 0x99}};
    for (const Case& c : rejected) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.year) << " " << int(c.month) << " " << int(c.day));
        m.write8(WORK_MONTH_WEEKDAY, 0x77);
        m.write8(CALENDAR_WEEKDAY_BYTE, 0x05);
        EXPECT_EQ(check(c.year, c.month, c.day), 1u);
        // The work bytes are written up to the check; the weekday nibble stays 0.
        EXPECT_EQ(m.read8(WORK_YEAR), bcd_table_entry(c.year));
        EXPECT_EQ(m.read8(WORK_MONTH_WEEKDAY), (bcd_table_entry(c.month) << 4) & 0xFF);
        EXPECT_EQ(m.read8(WORK_DAY), bcd_table_entry(c.day));
        EXPECT_EQ(m.read8(CALENDAR_WEEKDAY_BYTE), 0x05);  // never read or written here
    }
}

// Day 0 passes the check and counts one day before the 1st; the weekday byte is left alone.
TEST_F(SysCalendarWeekdayTest, DayZeroIsTheDayBeforeTheFirst) {
    struct Case {
        int year, month;
    };
    for (const Case c : {Case{24, 3}, Case{23, 3}, Case{5, 12}, Case{10, 2}}) {
        m.write8(CALENDAR_WEEKDAY_BYTE, 0x05);
        EXPECT_EQ(check(bcd(c.year), bcd(c.month), 0x00), 0u);
        const int day_before = (weekday_of(c.year, c.month, 1) + 6) % 7;
        EXPECT_EQ(m.read8(WORK_MONTH_WEEKDAY), c.month * 16 + day_before) << c.year << "/" << c.month;
        EXPECT_EQ(m.read8(CALENDAR_WEEKDAY_BYTE), 0x05);
    }
    // 0 January: the day of the year is $FFFF in word arithmetic, then the year offset is added
    // and the sum divided as a long (whose upper word is 0).
    EXPECT_EQ(check(0x24, 0x01, 0x00), 0u);
    EXPECT_EQ(m.read8(WORK_MONTH_WEEKDAY), 0x10 + ((0xFFFF + weekday_of(24, 1, 1)) & 0xFFFF) % 7);
}

// Month 0 is not tested: the month sum runs on through the bytes after the table until its
// byte counter wraps to 0, and the routine still ends with a weekday. A month of 0 leaves D3 = 0,
// which counts February as 29 days in every year.
TEST_F(SysCalendarWeekdayTest, MonthZeroSumsUntilTheCounterWraps) {
    for (int year : {24, 25}) {
        EXPECT_EQ(check(bcd(year), 0x00, 0x01), 0u);
        unsigned sum = 0;
        for (int month = 1; month < 256; ++month)
            sum += (month == 2) ? 29 : m.read8(MONTH_DAYS + month);
        sum = (sum + weekday_of(year, 1, 1)) & 0xFFFF;  // day 1 counts as 0
        EXPECT_EQ(m.read8(WORK_MONTH_WEEKDAY), sum % 7) << year;
    }
}

TEST_F(SysCalendarWeekdayTest, TranslateByteUsesTheLowByteOnly) {
    struct Case {
        uint32_t d0, expected;
    };
    const Case cases[] = {{0x00001234, 0x00000022}, {0xABCD0099, 0xABCD0063}, {0x0000FF00, 0x00000000},
                          {0x7777FFFA, 0x777700FA}};
    for (const Case& c : cases) {
        m.d(0) = c.d0;
        EXPECT_TRUE(m.call(TRANSLATE_BYTE));
        EXPECT_EQ(m.d(0), c.expected) << std::hex << c.d0;
    }
}

}  // namespace
