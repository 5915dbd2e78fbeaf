// The calendar setting screen of the test menu: the screen built from the chip, the edit line
// redrawn every frame with the field under the cursor in palette 1, the cursor and value keys,
// and the chip write that restarts the screen or, when refused, lets the editing go on. The
// field tables are system-ROM data, so the fixture puts a calendar's offsets and ranges in place;
// the chip routines, the text clear, the weekday text and the frame wait are stand-ins.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"
#include "game_services.h"

namespace {

constexpr uint32_t CALENDAR_SCREEN = 0xC1991A;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t READ_CALENDAR = 0xC12C78;
constexpr uint32_t WRITE_CALENDAR = 0xC12CF2;
constexpr uint32_t QUEUE_WEEKDAY = 0xC1924E;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t FIXED_RECORD = 0xC19AC2;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t EDIT_FIELD = 0x10FCDA;
constexpr uint32_t P1_INPUT_PRESSED = 0x10FD97;
constexpr uint32_t P1_INPUT_REPEAT = 0x10FD98;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t CALENDAR_TIME = 0x10FDD2;  // year, month, day, weekday, hour, minute, second
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, KEY_A = 0x10, KEY_B = 0x20, KEY_C = 0x40, KEY_D = 0x80;
enum Field { MONTH, DAY, YEAR, HOUR, MINUTE, SECOND };

using Time = std::array<uint8_t, 7>;

struct Cell {
    uint16_t place;
    uint16_t code;
    std::string text;
    bool operator==(const Cell&) const = default;
};

struct Frame {
    uint8_t pressed = 0, repeat = 0;
};

struct CalendarFixture {
    GameMachine m;
    Time chip{0x26, 0x12, 0x18, 5, 0x06, 0x47, 0x03};
    std::vector<Frame> frames_in;            // controls for each frame; then one frame of none
                                             // (to see the last edit line) and C
    services::GameServices record{m};
    uint8_t write_answer = 0;                // D7 of the write: non-zero refuses
    int fixed_records = 0;
    std::vector<Cell> fixed_cells;           // the inline record after the fixed record
    std::vector<std::vector<Cell>> edit_lines;  // every edit line, in order

    CalendarFixture() {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        // Field n edits this offset of calendar_time: month, day, year, hour, minute, second.
        m.patch_rom(0xC199FC, {0x0102, 0x0004, 0x0506});
        // The highest and the lowest value by offset (the year's are never read).
        m.patch_rom(0xC19A44, {0x9912, 0x3106, 0x2359, 0x5900});
        m.patch_rom(0xC19A4C, {0x0001, 0x0100, 0x0000, 0x0000});
        record.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
        record.stand_in(READ_CALENDAR, [this](services::ServiceContext& g) {
            for (uint32_t i = 0; i < 7; ++i) g.write8(CALENDAR_TIME + i, chip[i]);
        });
        // The chip write sees calendar_time.
        record.stand_in_watching(WRITE_CALENDAR, CALENDAR_TIME, 7, [this](services::ServiceContext& g) {
            if (write_answer == 0) chip = time();
            g.d(7) = (g.d(7) & 0xFFFFFF00u) | write_answer;
        });
        // The weekday text in the form of a field: code 8, two characters, the end.
        record.stand_in(QUEUE_WEEKDAY, [](services::ServiceContext& g) {
            const uint32_t a0 = g.a(0);
            g.write16(a0, 0x0108);
            g.write16(a0 + 2, static_cast<uint16_t>(0x5730 + g.read8(CALENDAR_TIME + 3)));  // "W<d>"
            g.write16(a0 + 4, 0xFF00);
            g.a(0) = a0 + 6;
        });
        record.stand_in(WAIT_FRAME, [this](services::ServiceContext& g) {
            read_list(g.m);
            const int n = static_cast<int>(frames_in.size());
            const int frame = frames() - 1;  // this one's number
            const Frame in = frame < n ? frames_in[frame] : frame == n ? Frame{} : Frame{KEY_C, 0};
            g.write8(P1_INPUT_PRESSED, in.pressed);
            g.write8(P1_INPUT_REPEAT, in.repeat);
        });
    }

    int clears() const { return record.count(VRAM_CLEAR_RUN); }
    int reads() const { return record.count(READ_CALENDAR); }
    int frames() const { return record.count(WAIT_FRAME); }
    // calendar_time at each chip write.
    std::vector<Time> written() const {
        std::vector<Time> found;
        for (const services::ServiceCall& c : record.calls_to(WRITE_CALENDAR)) {
            Time t{};
            for (uint32_t i = 0; i < 7; ++i) t[i] = c.watched8(CALENDAR_TIME + i);
            found.push_back(t);
        }
        return found;
    }

    Time time() const {
        Time t{};
        for (uint32_t i = 0; i < 7; ++i) t[i] = m.read8(CALENDAR_TIME + i);
        return t;
    }

    // One inline record: text-address commands, each with a code word and a text ended by $FF.
    std::vector<Cell> read_cells(GameMachine& g, uint32_t& at) {
        std::vector<Cell> cells;
        while (g.read16(at) != 0) {
            EXPECT_EQ(g.read16(at), 3);
            Cell c{g.read16(at + 2), g.read16(at + 4), {}};
            at += 6;
            for (uint8_t b; (b = g.read8(at++)) != 0xFF;) c.text.push_back(static_cast<char>(b));
            at = (at + 1) & ~1u;
            cells.push_back(c);
        }
        at += 2;
        return cells;
    }

    // What the vertical blank would draw: the list from its start, then emptied.
    void read_list(GameMachine& g) {
        EXPECT_EQ(g.read8(MESSAGE_LIST_LOCK), 0);
        uint32_t at = MESSAGE_LIST;
        const uint32_t end = g.read32(MESSAGE_LIST_END);
        bool after_fixed = false;
        while (at < end) {
            const uint32_t entry = g.read32(at);
            at += 4;
            if (entry == FIXED_RECORD) {
                ++fixed_records;
                after_fixed = true;
                continue;
            }
            EXPECT_EQ(entry, 0u);
            if (after_fixed) fixed_cells = read_cells(g, at);
            else edit_lines.push_back(read_cells(g, at));
            after_fixed = false;
        }
        EXPECT_EQ(at, end);
        g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    }

    void set_time(const Time& t) {
        for (uint32_t i = 0; i < 7; ++i) m.write8(CALENDAR_TIME + i, t[i]);
    }

    bool run() { return m.call(CALENDAR_SCREEN, 20'000'000); }
};

std::string bcd(uint8_t v) {
    return {v >> 4 ? static_cast<char>('0' + (v >> 4)) : ' ', static_cast<char>('0' + (v & 15))};
}

// The edit line for a time, with the field `highlight` in palette 1.
std::vector<Cell> edit_line(const Time& t, int highlight) {
    const uint16_t places[6] = {0x7119, 0x7179, 0x71D9, 0x7239, 0x7299, 0x72F9};
    const int offsets[6] = {1, 2, 0, 4, 5, 6};
    std::vector<Cell> cells;
    for (int n = 0; n < 6; ++n)
        cells.push_back({places[n], static_cast<uint16_t>(n == highlight ? 0x1108 : 0x0108), bcd(t[offsets[n]])});
    return cells;
}

TEST(SysCalendarScreen, ShowsTheChipAndTheEditLineHighlightingTheMenuItemFirst) {
    struct Case {
        uint16_t field_on_entry;
        int first_highlight;
    };
    for (const Case c : {Case{4, 4}, Case{0, 0}, Case{5, 5}, Case{6, -1}, Case{7, -1}, Case{12, -1}, Case{13, -1}}) {
        SCOPED_TRACE(c.field_on_entry);
        CalendarFixture f;
        f.m.write16(EDIT_FIELD, c.field_on_entry);
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.clears(), 1);
        EXPECT_EQ(f.reads(), 1);
        EXPECT_EQ(f.m.read32(0x400022), 0x0E000000u);
        EXPECT_EQ(f.fixed_records, 1);
        // The read-back values count 7-12, so a field word of 7-12 would highlight one of them.
        std::vector<Cell> fixed{{0x720A, 0x0108, "26"}, {0x714A, 0x0108, "12"}, {0x71AA, 0x0108, "18"},
                                {0x714D, 0x0108, " 6"}, {0x71AD, 0x0108, "47"}, {0x720D, 0x0108, " 3"},
                                {0x728A, 0x0108, "W5"}};
        if (c.field_on_entry >= 7 && c.field_on_entry <= 12) fixed[c.field_on_entry - 7].code = 0x1108;
        EXPECT_EQ(f.fixed_cells, fixed);
        ASSERT_EQ(f.edit_lines.size(), 2u);
        EXPECT_EQ(f.edit_lines[0], edit_line(f.chip, c.first_highlight));
        EXPECT_EQ(f.edit_lines[1], edit_line(f.chip, MONTH));
        EXPECT_EQ(f.frames(), 2);
        EXPECT_TRUE(f.written().empty());
    }
}

TEST(SysCalendarScreen, LeftAndRightMoveTheFieldCursorAndWrap) {
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        int field;
    };
    const Case cases[] = {
        {"right", {{RIGHT, 0}, {RIGHT, 0}}, DAY + 1},
        {"left on the month wraps to the second", {{LEFT, 0}}, SECOND},
        {"right on the second wraps to the month", {{LEFT, 0}, {RIGHT, 0}}, MONTH},
        {"left and right together move right", {{LEFT | RIGHT, 0}}, DAY},
        {"right is taken from the newly pressed keys only", {{0, RIGHT}, {0, LEFT}}, MONTH},
        {"five times left", {{LEFT, 0}, {LEFT, 0}, {LEFT, 0}, {LEFT, 0}, {LEFT, 0}}, DAY},
        {"up and down move nothing", {{UP, 0}, {DOWN, 0}, {UP | DOWN, 0}}, MONTH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalendarFixture f;
        f.frames_in = {{0, 0}};
        f.frames_in.insert(f.frames_in.end(), c.frames.begin(), c.frames.end());
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.m.read16(EDIT_FIELD), c.field);
        EXPECT_EQ(f.edit_lines.back(), edit_line(f.chip, c.field));
        EXPECT_EQ(f.time(), f.chip);
    }
}

TEST(SysCalendarScreen, AAndBStepTheFieldInBcdWithinItsRange) {
    struct Case {
        int field;
        uint8_t start, key, steps, result;
    };
    const Case cases[] = {
        {YEAR, 0x99, KEY_A, 1, 0x00},  {YEAR, 0x00, KEY_B, 1, 0x99},  {YEAR, 0x09, KEY_A, 1, 0x10},
        {MONTH, 0x12, KEY_A, 1, 0x01}, {MONTH, 0x01, KEY_B, 1, 0x12}, {MONTH, 0x09, KEY_A, 1, 0x10},
        {MONTH, 0x10, KEY_B, 2, 0x08}, {DAY, 0x31, KEY_A, 1, 0x01},   {DAY, 0x01, KEY_B, 1, 0x31},
        {HOUR, 0x23, KEY_A, 1, 0x00},  {HOUR, 0x00, KEY_B, 1, 0x23},  {MINUTE, 0x59, KEY_A, 1, 0x00},
        {MINUTE, 0x00, KEY_B, 1, 0x59}, {SECOND, 0x58, KEY_A, 3, 0x01}, {SECOND, 0x00, KEY_B, 1, 0x59},
        {SECOND, 0x30, KEY_A | KEY_B, 1, 0x31},
    };
    const int offsets[6] = {1, 2, 0, 4, 5, 6};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " from " << std::hex << int(c.start));
        CalendarFixture f;
        f.chip[offsets[c.field]] = c.start;
        f.frames_in = {{0, 0}};
        for (int i = 0; i < c.field; ++i) f.frames_in.push_back({RIGHT, 0});
        // Held: the repeat byte alone steps the value, once a frame.
        for (int i = 0; i < c.steps; ++i) f.frames_in.push_back({0, c.key});
        ASSERT_TRUE(f.run());
        Time expected = f.chip;
        expected[offsets[c.field]] = c.result;
        EXPECT_EQ(f.time(), expected);
        EXPECT_EQ(f.edit_lines.back(), edit_line(expected, c.field));
    }
}

// The value keys from the return point after the edit line, with D0's upper word set: the field's
// offset is read by D0.W, the field number alone (the whole of D0 would read the other half of the
// system ROM).
TEST(SysCalendarScreen, TheFieldOffsetIsReadByTheFieldNumberAlone) {
    CalendarFixture f;
    f.set_time(f.chip);
    f.m.write16(EDIT_FIELD, DAY);
    f.m.write8(P1_INPUT_REPEAT, KEY_A);
    f.m.d(0) = 0xFFFF0000;
    ASSERT_NE(f.m.read8(0xC199FC - 0x10000 + DAY), 2);
    ASSERT_TRUE(f.m.call(0xC199D4));
    Time expected = f.chip;
    expected[2] = 0x19;
    EXPECT_EQ(f.time(), expected);
}

TEST(SysCalendarScreen, TheCursorKeysWinOverTheValueKeys) {
    CalendarFixture f;
    f.frames_in = {{0, 0}, {RIGHT, KEY_A}, {LEFT | KEY_A, KEY_B}};
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.time(), f.chip);
    EXPECT_EQ(f.m.read16(EDIT_FIELD), MONTH);
}

// A newly pressed A or B is in both bytes, as the input reader leaves them: only the repeat
// byte's A and B step the value, and the pressed byte's A or B is no cursor key.
TEST(SysCalendarScreen, ANewlyPressedValueKeyStepsTheValueAndLeavesTheCursor) {
    for (uint8_t key : {KEY_A, KEY_B}) {
        SCOPED_TRACE(testing::Message() << "key " << std::hex << int(key));
        CalendarFixture f;
        f.frames_in = {{0, 0}, {key, key}};
        ASSERT_TRUE(f.run());
        Time expected = f.chip;
        expected[1] = key == KEY_A ? 0x01 : 0x11;  // the month, 12 -> 1 or 12 -> 11
        EXPECT_EQ(f.time(), expected);
        EXPECT_EQ(f.m.read16(EDIT_FIELD), MONTH);
    }
}

TEST(SysCalendarScreen, ButtonDWritesTheChipAndStartsAgainFromIt) {
    CalendarFixture f;
    f.frames_in = {{0, 0}, {RIGHT, 0}, {0, KEY_A}, {KEY_D, 0}};
    ASSERT_TRUE(f.run());
    Time edited{0x26, 0x12, 0x19, 5, 0x06, 0x47, 0x03};
    EXPECT_EQ(f.written(), std::vector<Time>{edited});
    EXPECT_EQ(f.clears(), 2);
    EXPECT_EQ(f.reads(), 2);
    EXPECT_EQ(f.fixed_records, 2);
    EXPECT_EQ(f.fixed_cells[2], (Cell{0x71AA, 0x0108, "19"}));
    // After the restart the first edit line still shows the cursor's field, then the month.
    ASSERT_GE(f.edit_lines.size(), 2u);
    EXPECT_EQ(f.edit_lines[f.edit_lines.size() - 2], edit_line(edited, DAY));
    EXPECT_EQ(f.edit_lines.back(), edit_line(edited, MONTH));
    EXPECT_EQ(f.m.read16(EDIT_FIELD), MONTH);
}

TEST(SysCalendarScreen, ARefusedWriteKeepsEditing) {
    CalendarFixture f;
    f.write_answer = 1;
    f.chip[2] = 0x30;  // the 30th
    f.frames_in = {{0, 0}, {RIGHT, 0}, {0, KEY_A}, {KEY_D, 0}, {0, KEY_A}, {KEY_D, 0}};
    ASSERT_TRUE(f.run());
    Time first = f.chip, second = f.chip;
    first[2] = 0x31;
    second[2] = 0x01;
    EXPECT_EQ(f.written(), (std::vector<Time>{first, second}));
    EXPECT_EQ(f.clears(), 1);
    EXPECT_EQ(f.reads(), 1);
    EXPECT_EQ(f.time(), second);
    EXPECT_EQ(f.m.read16(EDIT_FIELD), DAY);
    EXPECT_EQ(f.edit_lines.back(), edit_line(second, DAY));
}

TEST(SysCalendarScreen, ButtonCLeavesWithoutWritingAndWinsOverD) {
    CalendarFixture f;
    f.frames_in = {{0, 0}, {0, KEY_B}, {KEY_C | KEY_D, 0}};
    ASSERT_TRUE(f.run());
    EXPECT_TRUE(f.written().empty());
    EXPECT_EQ(f.frames(), 3);
    EXPECT_EQ(f.m.read8(CALENDAR_TIME + 1), 0x11);  // the edit stays in work RAM only
}

}  // namespace
