// The calendar chip: commands over the serial lines, shifting the time out, the pulse
// outputs, and the fixed time.
#include "machine/calendar.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "core/cpu_state.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/io.h"

namespace {

// Sends the four bits lowest first: data on bit 0, clocked by raising bit 1, and then bit 2 makes
// the command take effect. Command 3 writes 1, 3, 1, 3, 0, 2, 0, 2, then 4 and 0.
void send_command(int command) {
    for (int bit = 0; bit < 4; ++bit) {
        uint8_t data = static_cast<uint8_t>((command >> bit) & 1);
        bus_write8(CALENDAR_CONTROL, data);
        bus_write8(CALENDAR_CONTROL, data | 2);
    }
    bus_write8(CALENDAR_CONTROL, 4);
    bus_write8(CALENDAR_CONTROL, 0);
}

// The chip's serial output is bit 7 of the status port, so the shift leaves 0 or 1.
uint8_t data_out() { return bus_read8(COIN_CALENDAR_STATUS) >> 7; }

// An unparsable text is reported as a test failure, but the helper still returns 0 and the test
// goes on.
CalendarTime time_of(const char* text) {
    CalendarTime time = 0;
    EXPECT_TRUE(calendar_parse(text, &time)) << text;
    return time;
}

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        cpu = CpuState{};
        // Must come before sysio_init, which loads the time at start-up. The fresh CpuState puts
        // the cycle counter at 0, where the pulse samples begin.
        calendar_fix_time(time_of("2026-12-16 10:30:05"));
        sysio_init(ARCADE_BOARD);
    }
    // The fixed time is global and would otherwise carry over into later tests.
    void TearDown() override { calendar_fix_time(std::nullopt); }
};

TEST_F(CalendarTest, CommandThreeLoadsTheTimeAndCommandOneShiftsItOut) {
    calendar_fix_time(time_of("2024-02-29 23:59:59"));  // taken again at command 3
    send_command(3);
    EXPECT_EQ(calendar_state.rtc_mode, 3);
    send_command(1);
    uint64_t read = 0;
    for (int bit = 0; bit < 48; ++bit) {
        // Bit 0 is on the output as soon as command 1 is in effect, so each bit is read before the
        // clock pulse that brings up the next one.
        read |= uint64_t{data_out()} << bit;
        bus_write8(CALENDAR_CONTROL, 0);
        bus_write8(CALENDAR_CONTROL, 2);
    }
    // Read from the top: year 24, month 2 as one hex digit, weekday 4 (Thursday, Sunday being 0),
    // day 29, then 23:59:59, all but the month in BCD. SetUp loaded another time, so this proves
    // that command 3 loaded afresh.
    EXPECT_EQ(read, 0x242429235959u);
}

TEST_F(CalendarTest, ControlPortMirrorsOnTheLowSevenAddressBits) {
    for (int bit = 0; bit < 4; ++bit) {
        // $3810D1 and $3800D1 both end in $51 in their low seven bits, while $380050 ends in $50.
        // The four 1 bits thus arrive, but the mode stays 0 until the strobe reaches a matching
        // address, and then becomes 15.
        bus_write8(0x3810D1, 1);
        bus_write8(0x3810D1, 3);
    }
    bus_write8(0x380050, 4);  // not the control port
    EXPECT_EQ(calendar_state.rtc_mode, 0);
    bus_write8(0x3800D1, 4);
    EXPECT_EQ(calendar_state.rtc_mode, 15);
}

TEST_F(CalendarTest, PulseOutputs) {
    struct Case {
        int command;
        int64_t half_period;
    };
    // Half periods in CPU cycles at 12,000,000 a second: 64 Hz gives 12,000,000 / 128 = 93,750.
    // 256 Hz would be 23,437.5 and is cut to 23,437. Commands 8 to 11 are periods of 1, 10, 30 and
    // 60 seconds.
    const Case cases[] = {{4, 93750},    {5, 23437},     {6, 2929},       {7, 1464},
                          {8, 6000000}, {9, 60000000}, {10, 180000000}, {11, 360000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        send_command(c.command);
        EXPECT_EQ(calendar_state.rtc_tp_half_period, c.half_period);
    }
    send_command(2);  // time set: the period stays
    EXPECT_EQ(calendar_state.rtc_tp_half_period, 360000000);

    send_command(8);
    struct Sample {
        int64_t cycles;
        uint8_t bits;  // bit 6 pulse, bit 7 one-hertz
    };
    // Samples both sides of each edge. With command 8 the pulse has the same period as the
    // one-hertz bit, so the two change together.
    const Sample samples[] = {
        {0, 0x00}, {5999999, 0x00}, {6000000, 0xC0}, {11999999, 0xC0}, {12000000, 0x00}};
    for (const Sample& s : samples) {
        cpu.cycles = s.cycles;
        EXPECT_EQ(bus_read8(COIN_CALENDAR_STATUS) & 0xC0, s.bits) << s.cycles;
    }
}

TEST(CalendarParse, AcceptedTexts) {
    struct Case {
        const char* text;
        CalendarTime time;
    };
    // An hour of 123 becomes 12 x 16 + 3 = $C3. Text after a "T" isn't read as a time, so those
    // fields are 0. Year -2026 gives 74, which is -26 modulo 100, and the huge year gives 47, the
    // last two digits of 2,147,483,647.
    const Case cases[] = {
        {"2026-12-16 10:30:05", 0x26C316103005},  // a Wednesday
        {"2026-1-1", 0x261401000000},             // missing fields are 0
        {"2024-02-29 23:59:59", 0x242429235959},
        {"0-1-1", 0x001601000000},                // January counts in the year before
        {"  2026-12-16   10:30:05", 0x26C316103005},
        {"2026-12-16T10:30:05", 0x26C316000000},
        {"2026-12-16 10", 0x26C316100000},
        {"2026-12-16 99:75:61", 0x26C316997561},  // time fields are not range-checked
        {"2026-12-16 123:0:0", 0x26C316C30000},   // BCD kept to 8 bits
        // Negative and huge years keep a valid year byte and weekday.
        {"-2026-12-16", 0x74C116000000},
        {"99999999999-12-16", 0x47C116000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CalendarTime time = 0;
        ASSERT_TRUE(calendar_parse(c.text, &time));
        EXPECT_EQ(time, c.time);
    }
}

TEST(CalendarParse, RejectedTexts) {
    for (const char* text : {"2026-13-01", "2026-0-10", "2026-12", "2026-12-0", "2026-12-32",
                             "2026 -12-16", "", "abc", "-", "2026-99999999999-1",
                             "2026-12-99999999999"}) {
        // Starts at 1 so that the last check shows a rejected text leaves the caller's value
        // untouched.
        CalendarTime time = 1;
        EXPECT_FALSE(calendar_parse(text, &time)) << text;
        EXPECT_EQ(time, 1u) << text;
    }
}

TEST_F(CalendarTest, StartUpLoadsTheFixedTimeOrTheHostClock) {
    EXPECT_EQ(calendar_state.rtc_shift, 0x26C316103005u);
    // The same half period as command 4 selects, here without any command sent.
    EXPECT_EQ(calendar_state.rtc_tp_half_period, 93750);

    calendar_fix_time(std::nullopt);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CalendarTime host = rtc_now();
    // tm_year counts from 1900: 126 becomes 26 and then $26. Only year and month are compared, so
    // seconds passing between the two clock readings don't matter within a month.
    EXPECT_EQ(host >> 40, static_cast<uint64_t>((local.tm_year % 100 / 10) << 4 | local.tm_year % 10));
    // tm_mon starts at 0 while the chip's month starts at 1. The shift binds tighter than the
    // mask, so this takes bits 36 to 39.
    EXPECT_EQ(host >> 36 & 15, uint64_t(local.tm_mon + 1));
}

}  // namespace
