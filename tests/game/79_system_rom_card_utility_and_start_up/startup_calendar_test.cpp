// States 12 and 13 of the start-up screen loop: the calendar setting screen. The field tables are
// system-ROM data, so the fixture puts a calendar's offsets and ranges in place; the calendar chip
// routines are stand-ins that record their calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t CALENDAR_INIT = 0xC17B5E;
constexpr uint32_t CALENDAR_STEP = 0xC17C06;
constexpr uint32_t APPEND_FIELD = 0xC17D34;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t READ_CALENDAR = 0xC12C78;
constexpr uint32_t WRITE_CALENDAR = 0xC12CF2;
constexpr uint32_t WRITE_CALENDAR_2 = 0xC12E32;
constexpr uint32_t SELECT_CARTRIDGE_SLOT = 0xC11F94;
constexpr uint32_t APPEND_WEEKDAY_TEXT = 0xC1924E;
constexpr uint32_t SCREEN_TEXT = 0xC17D72;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t STARTUP_SCREEN_STATE = 0x10FCD8;
constexpr uint32_t FIELD_CURSOR = 0x10FCDA;
constexpr uint32_t P1_INPUT_PRESSED = 0x10FD97;
constexpr uint32_t P1_INPUT_REPEAT = 0x10FD98;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t CALENDAR_TIME = 0x10FDD2;  // year, month, day, weekday, hours, minutes, seconds
constexpr uint32_t START_SELECT_PRESSED = 0x10FEDD;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t BACKUP_SLOT_BYTE = 0x5E;  // offset into backup RAM

constexpr uint8_t LEFT = 0x04, RIGHT = 0x08, KEY_D = 0x80;
constexpr uint8_t KEY_A = 0x10, KEY_B = 0x20;
constexpr int MASK = 7;

struct CalendarFixture {
    GameMachine m;
    int clears = 0, reads = 0, writes = 0, slot_writes = 0, selects = 0;
    // Stays -1 until the slot select runs; the 68000 interrupt mask itself is 0 to 7, so -1 can't
    // be mistaken for a recorded mask.
    int mask_at_select = -1;
    uint8_t write_answer = 0;  // D7 from sys_write_calendar: 0 sent, 1 rejected

    CalendarFixture() {
        m.a(5) = SYS_A5;
        // An end pointer equal to the list start means an empty list, which lets the tests find
        // records by their distance from MESSAGE_LIST.
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.write16(STARTUP_SCREEN_STATE, 13);
        // Field n edits this offset of calendar_time: month, day, year, hours, minutes, seconds.
        m.patch_rom(0xC17C4C, {0x0102, 0x0004, 0x0506});
        // Highest and lowest values by offset (year, month, day, weekday, hours, minutes, seconds).
        m.patch_rom(0xC17C94, {0x9912, 0x3106, 0x2359, 0x5900});
        // Read byte by byte against the table above: the month, offset 1, has 0x12 there and 0x01
        // here, so it runs from 01 to 12.
        m.patch_rom(0xC17C9C, {0x0001, 0x0100, 0x0000, 0x0000});
        m.stand_in(VRAM_CLEAR_RUN, [this](GameMachine&) { ++clears; });
        m.stand_in(READ_CALENDAR, [this](GameMachine&) { ++reads; });
        // Appends nothing, so after the weekday's place word the list holds only what the calendar
        // routine writes itself.
        m.stand_in(APPEND_WEEKDAY_TEXT);
        m.stand_in(WRITE_CALENDAR, [this](GameMachine& g) {
            ++writes;
            g.d(7) = write_answer;
        });
        m.stand_in(WRITE_CALENDAR_2, [this](GameMachine&) { ++slot_writes; });
        m.stand_in(SELECT_CARTRIDGE_SLOT, [this](GameMachine& g) {
            ++selects;
            // The mask has to be sampled inside the call, because it is back at its old value by
            // the time the step returns.
            mask_at_select = g.flag(MASK);
        });
    }
    // Bytes are BCD in CALENDAR_TIME order, so 0x47 is 47. A shorter vector leaves the later bytes
    // as they were.
    void set_time(std::vector<uint8_t> bytes) {
        for (uint32_t i = 0; i < bytes.size(); ++i) m.write8(CALENDAR_TIME + i, bytes[i]);
    }
    // The text of one field record at addr: tens and units characters.
    std::pair<uint8_t, uint8_t> digits(uint32_t addr) const { return {m.read8(addr + 6), m.read8(addr + 7)}; }
};

TEST(SysStartupCalendar, FieldRecordShowsTheValueAndHighlightsTheCursorField) {
    struct Case {
        uint8_t value;
        uint16_t index, cursor;
        uint8_t tens, units;
        uint16_t text_command;
    };
    const Case cases[] = {
        {0x59, 4, 4, '5', '9', 0x1108},  // under the cursor: palette 1
        {0x59, 4, 3, '5', '9', 0x0108},
        {0x07, 0, 5, ' ', '7', 0x0108},  // a tens digit 0 stays a space
        {0x00, 2, 0, ' ', '0', 0x0108},
        {0x31, 9, 9, '3', '1', 0x1108},
    };
    for (const auto& c : cases) {
        CalendarFixture f;
        f.m.write16(FIELD_CURSOR, c.cursor);
        // Deliberately not where MESSAGE_LIST_END points: the record lands here only if the
        // routine appends at A0.
        f.m.a(0) = MESSAGE_LIST + 0x20;
        f.m.d(0) = c.value;
        // The high word is filler; only the low word, 0x7299, may reach the record as its place.
        f.m.d(2) = 0xABCD7299;
        f.m.d(6) = c.index;
        ASSERT_TRUE(f.m.call(APPEND_FIELD));
        const uint32_t r = MESSAGE_LIST + 0x20;
        // Three words, two characters and the closing 0xFF00 word make ten bytes, so A0 is ready
        // for the next record.
        EXPECT_EQ(f.m.a(0), r + 10);
        // D6 moves on by itself, so a caller can draw consecutive fields without counting them.
        EXPECT_EQ(f.m.d(6) & 0xFFFF, c.index + 1u);
        EXPECT_EQ(f.m.read16(r), 3);
        EXPECT_EQ(f.m.read16(r + 2), 0x7299);
        EXPECT_EQ(f.m.read16(r + 4), c.text_command);
        EXPECT_EQ(f.digits(r), std::make_pair(c.tens, c.units)) << int(c.value);
        EXPECT_EQ(f.m.read16(r + 8), 0xFF00);
    }
}

TEST(SysStartupCalendar, InitShowsTheReadBackValuesAndTheEditFields) {
    CalendarFixture f;
    f.set_time({0x26, 0x12, 0x18, 5, 0x06, 0x47, 0x03});
    f.m.write16(STARTUP_SCREEN_STATE, 12);
    f.m.write16(FIELD_CURSOR, 3);
    // Colours are words, so address 0x400002 is colour 1 and 0x400022 is colour 17. The preset
    // differs from both expected results, so each long shows that two colours were written.
    f.m.write32(0x400002, 0x12345678);
    f.m.write32(0x400022, 0x12345678);
    ASSERT_TRUE(f.m.call(CALENDAR_INIT));
    EXPECT_EQ(f.m.read32(0x400002), 0x0EEE0000u) << "colours 1 and 2: the normal text";
    EXPECT_EQ(f.m.read32(0x400022), 0x0E000000u) << "colours 17 and 18: the field under the cursor";
    EXPECT_EQ(f.clears, 1);
    EXPECT_EQ(f.reads, 1);
    EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 13);
    EXPECT_EQ(f.m.read16(FIELD_CURSOR), 0);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);

    // The screen record: its fixed text, then an inline record of the read-back values.
    EXPECT_EQ(f.m.read32(MESSAGE_LIST), SCREEN_TEXT);
    EXPECT_EQ(f.m.read32(MESSAGE_LIST + 4), 0u);
    struct Shown {
        uint16_t place;
        uint8_t tens, units;
    };
    // Places count 32 words per column from 0x7000: 0x714A is 10 * 32 + 10, column 10, row 10. The
    // records follow the byte order of CALENDAR_TIME, year first, although the month stands
    // leftmost on screen.
    const Shown read_back[] = {{0x720A, '2', '6'}, {0x714A, '1', '2'}, {0x71AA, '1', '8'},
                               {0x714D, ' ', '6'}, {0x71AD, '4', '7'}, {0x720D, ' ', '3'}};
    uint32_t r = MESSAGE_LIST + 8;
    for (const auto& s : read_back) {
        EXPECT_EQ(f.m.read16(r + 2), s.place);
        EXPECT_EQ(f.m.read16(r + 4), 0x0108) << "no read-back value is highlighted";
        EXPECT_EQ(f.digits(r), std::make_pair(s.tens, s.units)) << std::hex << s.place;
        r += 10;
    }
    EXPECT_EQ(f.m.read16(r), 3);
    EXPECT_EQ(f.m.read16(r + 2), 0x728A);  // the weekday name (its stand-in appends nothing)
    // This zero word ends the inline record; the next long starts another one.
    EXPECT_EQ(f.m.read16(r + 4), 0);
    r += 6;

    // The edit fields, drawn while the cursor still holds its old field (3); it is reset after.
    EXPECT_EQ(f.m.read32(r), 0u);
    r += 4;
    // Here the order is that of the cursor: month, day, year, hours, minutes, seconds.
    // Neighbouring places differ by 0x60, which is three columns on the same row.
    const Shown fields[] = {{0x7119, '1', '2'}, {0x7179, '1', '8'}, {0x71D9, '2', '6'},
                            {0x7239, ' ', '6'}, {0x7299, '4', '7'}, {0x72F9, ' ', '3'}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.m.read16(r + 2), fields[i].place);
        EXPECT_EQ(f.m.read16(r + 4), i == 3 ? 0x1108 : 0x0108);
        EXPECT_EQ(f.digits(r), std::make_pair(fields[i].tens, fields[i].units));
        r += 10;
    }
    EXPECT_EQ(f.m.read16(r), 0);
    EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), r + 2);
}

TEST(SysStartupCalendar, LeftAndRightMoveTheCursorWithWrapAround) {
    struct Case {
        uint16_t cursor;
        uint8_t pressed;
        uint16_t after;
    };
    const Case cases[] = {
        {0, RIGHT, 1}, {3, LEFT, 2}, {0, LEFT, 5}, {5, RIGHT, 0},
        {2, LEFT | RIGHT, 3},  // right wins
        {4, 0, 4},
    };
    for (const auto& c : cases) {
        CalendarFixture f;
        f.m.write16(FIELD_CURSOR, c.cursor);
        f.m.write8(P1_INPUT_PRESSED, c.pressed);
        f.m.write8(P1_INPUT_REPEAT, KEY_A);  // no value change in a frame that moves the cursor
        f.set_time({0x26, 0x05, 0x10, 1, 0x10, 0x20, 0x30});
        ASSERT_TRUE(f.m.call(CALENDAR_STEP));
        EXPECT_EQ(f.m.read16(FIELD_CURSOR), c.after) << c.cursor << " " << int(c.pressed);
        EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 13);
        // A zero long, six records of ten bytes and the closing zero word.
        EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 4 + 60 + 2) << "the fields are drawn";
        // With no direction pressed, A is free to step field 4, so that row is left out. The month
        // is field 0, which makes the rows that leave or reach field 0 the telling ones.
        if (c.pressed) {
            EXPECT_EQ(f.m.read8(CALENDAR_TIME + 1), 0x05);
        }
    }
}

TEST(SysStartupCalendar, ValueKeysStepTheFieldWithinItsRange) {
    struct Case {
        const char* what;
        uint16_t cursor;
        uint8_t key, before, after;
    };
    const Case cases[] = {
        {"month up", 0, KEY_A, 0x09, 0x10},
        {"month past 12 to 01", 0, KEY_A, 0x12, 0x01},
        {"month below 01 to 12", 0, KEY_B, 0x01, 0x12},
        {"day past 31 to 01", 1, KEY_A, 0x31, 0x01},
        {"day down over a tens digit", 1, KEY_B, 0x10, 0x09},
        {"year 99 up to 00", 2, KEY_A, 0x99, 0x00},
        {"year 00 down to 99", 2, KEY_B, 0x00, 0x99},
        {"hours below 00 to 23", 3, KEY_B, 0x00, 0x23},
        {"minutes past 59 to 00", 4, KEY_A, 0x59, 0x00},
        {"seconds down", 5, KEY_B, 0x30, 0x29},
        {"A wins over B", 4, KEY_A | KEY_B, 0x20, 0x21},
    };
    // Mirrors the offset table in the fixture. Offset 3, the weekday, is absent, so no cursor
    // position edits it.
    const uint32_t offset[] = {1, 2, 0, 4, 5, 6};
    for (const auto& c : cases) {
        CalendarFixture f;
        f.set_time({0x26, 0x05, 0x10, 3, 0x10, 0x20, 0x30});
        f.m.write8(CALENDAR_TIME + offset[c.cursor], c.before);
        f.m.write16(FIELD_CURSOR, c.cursor);
        // Value keys are read from the repeat byte, whereas the cursor keys come from the pressed
        // byte.
        f.m.write8(P1_INPUT_REPEAT, c.key);
        f.m.d(4) = 0x12345678;
        ASSERT_TRUE(f.m.call(CALENDAR_STEP)) << c.what;
        // Checking all seven bytes shows that a wrap carries nowhere: minutes going from 0x59 to
        // 0x00 leave the hours at 0x10.
        for (uint32_t i = 0; i < 7; ++i) {
            const uint8_t unchanged[] = {0x26, 0x05, 0x10, 3, 0x10, 0x20, 0x30};
            const uint8_t want = i == offset[c.cursor] ? c.after : unchanged[i];
            EXPECT_EQ(f.m.read8(CALENDAR_TIME + i), want) << c.what << " byte " << i;
        }
        EXPECT_EQ(f.m.read16(FIELD_CURSOR), c.cursor) << c.what;
        // Only the low byte of D4 is cleared; its upper three bytes must survive the step.
        EXPECT_EQ(f.m.d(4), 0x12345600u) << c.what;
        EXPECT_EQ(f.writes, 0) << "only D writes the chip";
    }
}

TEST(SysStartupCalendar, StartOneLeavesAtOnceWithoutDrawing) {
    CalendarFixture f;
    f.m.write8(START_SELECT_PRESSED, 0x01);
    // D and right arrive in the same frame as start 1 and must both be ignored: no chip write, and
    // the cursor stays at 2.
    f.m.write8(P1_INPUT_PRESSED, KEY_D | RIGHT);
    f.m.write16(FIELD_CURSOR, 2);
    ASSERT_TRUE(f.m.call(CALENDAR_STEP));
    EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 0);
    EXPECT_EQ(f.m.read16(FIELD_CURSOR), 2);
    EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
    EXPECT_EQ(f.writes, 0);
}

TEST(SysStartupCalendar, ButtonDWritesTheChipAndRebuildsOnlyAfterASend) {
    struct Case {
        const char* what;
        uint8_t slot_byte, answer;
        int selects, slot_writes, clears;
    };
    const Case cases[] = {
        {"slot byte bit 7 set: main calendar only", 0x80, 0, 0, 0, 1},
        {"slot byte bit 7 clear: the slot's calendar first", 0x01, 0, 1, 1, 1},
        {"a rejected date is not rebuilt", 0xFF, 1, 0, 0, 0},
        {"rejected after the slot was written", 0x00, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        CalendarFixture f;
        get_backup_ram()[BACKUP_SLOT_BYTE] = c.slot_byte;
        f.write_answer = c.answer;
        // Starting from 0 makes both changes visible: up to 7 around the slot select, and back to
        // 0 before the return.
        f.m.flag(MASK) = 0;
        f.m.write16(FIELD_CURSOR, 4);
        // Left comes along to show that D takes precedence: after a rejected write the cursor is
        // still 4, not 3.
        f.m.write8(P1_INPUT_PRESSED, KEY_D | LEFT);
        f.m.write8(P1_INPUT_REPEAT, KEY_A);
        // Day 31 is within the field's 01 to 31 range even in April, so the ranges alone don't
        // catch this date. The outcome hangs on the D7 answer of the write routine.
        f.set_time({0x26, 0x04, 0x31, 3, 0x10, 0x20, 0x30});
        ASSERT_TRUE(f.m.call(CALENDAR_STEP)) << c.what;
        EXPECT_EQ(f.writes, 1) << c.what;
        EXPECT_EQ(f.selects, c.selects) << c.what;
        EXPECT_EQ(f.slot_writes, c.slot_writes) << c.what;
        if (c.selects) {
            EXPECT_EQ(f.mask_at_select, 7) << c.what;
        }
        EXPECT_EQ(f.m.flag(MASK), 0) << c.what;
        EXPECT_EQ(f.clears, c.clears) << c.what;
        // Clear and read counts match because a rebuild does both, as the init state does; a
        // rejected write does neither and keeps the edited values on screen.
        EXPECT_EQ(f.reads, c.clears) << c.what;
        EXPECT_EQ(f.m.read16(FIELD_CURSOR), c.clears ? 0 : 4) << c.what;
        EXPECT_EQ(f.m.read8(CALENDAR_TIME + 5), 0x20) << c.what << ": D makes no edit";
        EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 13) << c.what;
    }
}

}  // namespace
