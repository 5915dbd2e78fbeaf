// The calendar chip's serial routines: the read through the emulated chip, the control-line
// traffic of the write, and the second copy on the banked window's ports, whose status byte is
// a program-ROM byte the tests choose.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "game_machine.h"
#include "page_override.h"
#include "machine/calendar.h"

namespace {

constexpr uint32_t READ_CALENDAR = 0xC12C78;
constexpr uint32_t WRITE_CALENDAR = 0xC12CF2;
constexpr uint32_t CONTROL_WRITE = 0xC12DB0;
constexpr uint32_t READ_CALENDAR_2 = 0xC12DB8;
constexpr uint32_t WRITE_CALENDAR_2 = 0xC12E32;
constexpr uint32_t CONTROL_WRITE_2 = 0xC12EF0;
constexpr uint32_t CLOCK_PULSE_2 = 0xC12EDE;
constexpr uint32_t DELAY_B = 0xC184F4;
constexpr uint32_t CALENDAR_WEEKDAY = 0xC12EF8;

constexpr uint32_t CALENDAR_TIME = 0x10FDD2;
constexpr uint32_t DATE_WORK_MONTH_WEEKDAY = 0x10FD01;
// Where CALENDAR_STATUS_2 ($220001) lies in the program image: ROM 2's bank 0.
constexpr uint32_t STATUS_2_WORD = 0x120000;

struct Fields {
    uint8_t year, month, day, weekday, hours, minutes, seconds;
};

// The time the emulated chip gives at each read.
void fix_clock(const char* text) {
    CalendarTime time = 0;
    ASSERT_TRUE(calendar_parse(text, &time)) << text;
    calendar_fix_time(time);
}

Fields read_time(GameMachine& m) {
    return Fields{m.read8(CALENDAR_TIME),     m.read8(CALENDAR_TIME + 1), m.read8(CALENDAR_TIME + 2),
                  m.read8(CALENDAR_TIME + 3), m.read8(CALENDAR_TIME + 4), m.read8(CALENDAR_TIME + 5),
                  m.read8(CALENDAR_TIME + 6)};
}

// The control bytes a write sends, decoded into commands and data bytes.
struct Traffic {
    std::vector<int> commands;
    std::vector<uint8_t> bytes;
    bool well_formed = true;
};

Traffic decode(const std::vector<uint8_t>& writes) {
    Traffic t;
    std::vector<int> bits;
    size_t i = 0;
    while (i < writes.size()) {
        if (writes[i] == 0x04) {  // strobe, then all lines low; the last four bits are the command
            if (i + 1 >= writes.size() || writes[i + 1] != 0x00 || bits.size() < 4) {
                t.well_formed = false;
                return t;
            }
            const size_t data_bits = bits.size() - 4;
            for (size_t b = 0; b + 8 <= data_bits; b += 8) {
                uint8_t v = 0;
                for (int k = 0; k < 8; ++k) v |= uint8_t(bits[b + k] << k);
                t.bytes.push_back(v);
            }
            if (data_bits % 8 != 0) t.well_formed = false;
            int command = 0;
            for (int k = 0; k < 4; ++k) command |= bits[data_bits + k] << k;
            t.commands.push_back(command);
            bits.clear();
            i += 2;
            continue;
        }
        // A bit: data with clock low, with clock high, with clock low again.
        if (i + 2 >= writes.size() || writes[i] > 1 || writes[i + 1] != (writes[i] | 2) ||
            writes[i + 2] != writes[i]) {
            t.well_formed = false;
            return t;
        }
        bits.push_back(writes[i]);
        i += 3;
    }
    if (!bits.empty()) t.well_formed = false;
    return t;
}

struct CalendarFixture {
    GameMachine m;
    std::vector<uint8_t> writes;
    int weekday_calls = 0;

    CalendarFixture() { m.stand_in(DELAY_B); }

    // Records the control bytes instead of sending them.
    void record_control(uint32_t control_write) {
        m.stand_in(control_write, [this](GameMachine& g) { writes.push_back(uint8_t(g.d(1))); });
    }
    // The date check: leaves month x 16 + weekday in the work byte and D7 = 0, or D7 = 1.
    void date_check(bool accepted, uint8_t month_weekday) {
        m.stand_in(CALENDAR_WEEKDAY, [this, accepted, month_weekday](GameMachine& g) {
            ++weekday_calls;
            if (accepted) g.write8(DATE_WORK_MONTH_WEEKDAY, month_weekday);
            g.d(7) = accepted ? 0 : 1;
        });
    }
    void set_time(const Fields& f) {
        const uint8_t b[7] = {f.year, f.month, f.day, f.weekday, f.hours, f.minutes, f.seconds};
        for (uint32_t i = 0; i < 7; ++i) m.write8(CALENDAR_TIME + i, b[i]);
    }
};

// Reads through the emulated chip: the BCD fields, the binary month turned into BCD, and the
// registers the read leaves.
TEST(CalendarSerial, ReadTakesTheChipsTimeWithTheMonthInBcd) {
    struct Case {
        const char* clock;
        Fields expected;  // weekday 0 = Sunday
    };
    for (const Case& c : {Case{"2026-12-18 03:45:07", {0x26, 0x12, 0x18, 5, 0x03, 0x45, 0x07}},
                          Case{"1999-01-31 23:59:59", {0x99, 0x01, 0x31, 0, 0x23, 0x59, 0x59}},
                          Case{"2024-09-09 00:00:00", {0x24, 0x09, 0x09, 1, 0x00, 0x00, 0x00}},
                          Case{"2030-10-01 12:30:45", {0x30, 0x10, 0x01, 2, 0x12, 0x30, 0x45}},
                          Case{"2000-11-05 07:08:09", {0x00, 0x11, 0x05, 0, 0x07, 0x08, 0x09}}}) {
        fix_clock(c.clock);
        CalendarFixture f;
        f.m.d(7) = 0x12340000;
        ASSERT_TRUE(f.m.call(READ_CALENDAR)) << c.clock;
        const Fields got = read_time(f.m);
        const Fields& e = c.expected;
        EXPECT_EQ(got.year, e.year) << c.clock;
        EXPECT_EQ(got.month, e.month) << c.clock;
        EXPECT_EQ(got.day, e.day) << c.clock;
        EXPECT_EQ(got.weekday, e.weekday) << c.clock;
        EXPECT_EQ(got.hours, e.hours) << c.clock;
        EXPECT_EQ(got.minutes, e.minutes) << c.clock;
        EXPECT_EQ(got.seconds, e.seconds) << c.clock;
        EXPECT_EQ(f.m.a(0), CALENDAR_TIME);
        EXPECT_EQ(f.m.d(1) & 0xFF, 0u);
        EXPECT_EQ(f.m.d(7) & 0xFFFF, 0xFFFFu);
        // The four bits after the frame shift the year's high digit down under them.
        EXPECT_EQ(f.m.d(0) & 0x0F, uint32_t(e.year >> 4)) << c.clock;
    }
    calendar_fix_time(std::nullopt);
}

// The status byte is masked to bit 7: a byte with every other bit set still reads 0, and with
// only bit 7 set every bit reads 1, so the month nibble 15 comes out as $15 unchecked.
TEST(CalendarSerial, SecondCopyReadsBit7OfItsOwnStatusByteOnly) {
    struct Case {
        uint16_t status_word;
        Fields expected;
        uint8_t d0, d2;
    };
    for (const Case& c : {Case{0x007F, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0x00, 0x00},
                          Case{0x0080, {0xFF, 0x15, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF}, 0xFF, 0x80}}) {
        CalendarFixture f;
        f.m.patch_rom(STATUS_2_WORD, {c.status_word});
        f.record_control(CONTROL_WRITE_2);
        ASSERT_TRUE(f.m.call(READ_CALENDAR_2));
        const Fields got = read_time(f.m);
        const Fields& e = c.expected;
        EXPECT_EQ(got.year, e.year);
        EXPECT_EQ(got.month, e.month);
        EXPECT_EQ(got.day, e.day);
        EXPECT_EQ(got.weekday, e.weekday);
        EXPECT_EQ(got.hours, e.hours);
        EXPECT_EQ(got.minutes, e.minutes);
        EXPECT_EQ(got.seconds, e.seconds);
        EXPECT_EQ(f.m.d(0) & 0xFF, c.d0);
        EXPECT_EQ(f.m.d(2) & 0xFF, c.d2);
        // Commands 3 and 1, then 52 clock pulses of two writes each ($02, $00).
        ASSERT_EQ(f.writes.size(), 2u * 14 + 52u * 2);
        const std::vector<uint8_t> commands(f.writes.begin(), f.writes.begin() + 28);
        const Traffic t = decode(commands);
        EXPECT_TRUE(t.well_formed);
        EXPECT_EQ(t.commands, (std::vector<int>{3, 1}));
        for (size_t i = 28; i < f.writes.size(); i += 2) {
            EXPECT_EQ(f.writes[i], 0x02);
            EXPECT_EQ(f.writes[i + 1], 0x00);
        }
    }
}

// The second copy's frame from a chip that answers on its status byte: one bit per clock
// pulse, least significant first; the binary month comes out in BCD, 10-12 included.
TEST(CalendarSerial, SecondCopyTurnsTheBinaryMonthIntoBcd) {
    struct Case {
        uint8_t month, bcd;
    };
    for (Case c : {Case{9, 0x09}, Case{10, 0x10}, Case{12, 0x12}}) {
        CalendarFixture f;
        std::vector<uint8_t> status(0x10000, 0);
        PageOverride status_reads(0x22, status.data(), nullptr);
        const uint8_t frame[6] = {0x45, 0x30, 0x12, 0x01, uint8_t(c.month << 4 | 2), 0x30};
        size_t bit = 0;
        auto present = [&] {
            status[1] = bit < 48 && (frame[bit / 8] >> (bit % 8) & 1) ? 0x80 : 0x00;
        };
        present();
        f.m.stand_in(CLOCK_PULSE_2, [&](GameMachine&) {
            ++bit;
            present();
        });
        f.record_control(CONTROL_WRITE_2);
        ASSERT_TRUE(f.m.call(READ_CALENDAR_2));
        const Fields got = read_time(f.m);
        EXPECT_EQ(got.month, c.bcd) << int(c.month);
        EXPECT_EQ(got.weekday, 2);
        EXPECT_EQ(got.seconds, 0x45);
        EXPECT_EQ(got.day, 0x01);
        EXPECT_EQ(got.year, 0x30);
        EXPECT_EQ(bit, 52u) << "48 bits and four more";
    }
}

// A write sends command 1, the six frame bytes least significant bit first (the month and
// weekday byte from the date check, not from calendar_time), then commands 2 and 0.
TEST(CalendarSerial, WriteSendsTheFrameAfterTheDateCheck) {
    for (uint32_t write : {WRITE_CALENDAR, WRITE_CALENDAR_2}) {
        CalendarFixture f;
        f.record_control(write == WRITE_CALENDAR ? CONTROL_WRITE : CONTROL_WRITE_2);
        f.date_check(true, 0xC3);
        f.set_time({0x27, 0x12, 0x01, 0x06, 0x23, 0x58, 0x42});
        f.m.a(5) = 0;
        ASSERT_TRUE(f.m.call(write));
        EXPECT_EQ(f.weekday_calls, 1);
        EXPECT_EQ(f.m.a(5), 0x10F300u);
        EXPECT_EQ(f.m.d(7), 0u);
        const Traffic t = decode(f.writes);
        EXPECT_TRUE(t.well_formed);
        EXPECT_EQ(t.commands, (std::vector<int>{1, 2, 0}));
        EXPECT_EQ(t.bytes, (std::vector<uint8_t>{0x42, 0x58, 0x23, 0x01, 0xC3, 0x27}));
        EXPECT_EQ(f.writes.size(), 3u * 4 * 3 + 3u * 2 + 48u * 3);
    }
}

// A date the check rejects sends nothing, not even command 1.
TEST(CalendarSerial, RejectedDateSendsNothing) {
    for (uint32_t write : {WRITE_CALENDAR, WRITE_CALENDAR_2}) {
        CalendarFixture f;
        f.record_control(write == WRITE_CALENDAR ? CONTROL_WRITE : CONTROL_WRITE_2);
        f.date_check(false, 0);
        f.set_time({0x25, 0x04, 0x31, 0x00, 0x10, 0x00, 0x00});
        ASSERT_TRUE(f.m.call(write));
        EXPECT_EQ(f.weekday_calls, 1);
        EXPECT_TRUE(f.writes.empty());
        EXPECT_EQ(f.m.d(7), 1u);
    }
}

// The command primitive on the real port: the emulated chip executes what it is sent, and a
// read after a write gives the emulated clock's time again.
TEST(CalendarSerial, ReadAfterWriteGivesTheClocksTimeAgain) {
    fix_clock("2021-06-15 10:20:30");
    CalendarFixture f;
    f.date_check(true, 0x61);
    f.set_time({0x99, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00});
    ASSERT_TRUE(f.m.call(WRITE_CALENDAR));
    EXPECT_EQ(calendar_state.rtc_mode, 0) << "command 0 last";
    ASSERT_TRUE(f.m.call(READ_CALENDAR));
    const Fields got = read_time(f.m);
    EXPECT_EQ(got.year, 0x21);
    EXPECT_EQ(got.month, 0x06);
    EXPECT_EQ(got.day, 0x15);
    EXPECT_EQ(got.seconds, 0x30);
    EXPECT_EQ(calendar_state.rtc_mode, 1) << "left in shift mode";
    calendar_fix_time(std::nullopt);
}

}  // namespace
