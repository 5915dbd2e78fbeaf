// The items of the system settings menu: the coin pairs, the two switches and the start timer.
// Each case puts the setting and the buttons in place, calls the item's handler (or drawer) as
// the menu does and compares the backup byte, the lock of the backup RAM and the records queued
// on the message list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

// Runs single ROM routines on a fresh emulated machine and compares the bytes they leave behind.
// ItemFixture sets the registers and an empty message list, the case writes settings and button
// bytes, and call() runs one entry point. queued() then returns what the routine appended, which
// is matched against bytes built with Record: a drawn line in full, or only the address of a fixed
// ROM record. Settings are read and written directly in backup RAM, so preparing a case leaves the
// write lock alone, and the lock's state afterwards shows whether a handler opened it.
constexpr uint32_t COIN_ITEM = 0xC1B14E;
constexpr uint32_t DRAW_COIN_LINE_2 = 0xC1B1AE;
constexpr uint32_t DRAW_COIN_LINE_1 = 0xC1B1BA;
constexpr uint32_t COIN_VALUE_RECORDS = 0xC1B1F6;
constexpr uint32_t SWITCH1_ITEM = 0xC1B242;
constexpr uint32_t DRAW_SWITCH1 = 0xC1B264;
constexpr uint32_t TIMER_ITEM = 0xC1B2BE;
constexpr uint32_t DRAW_TIMER = 0xC1B302;
constexpr uint32_t SWITCH2_ITEM = 0xC1B36A;
constexpr uint32_t DRAW_SWITCH2 = 0xC1B38C;

constexpr uint32_t SWITCH1_OFF_RECORD = 0xC1B286, SWITCH1_ON_RECORD = 0xC1B2A2;
constexpr uint32_t TIMER_OFF_RECORD = 0xC1B35A;
constexpr uint32_t SWITCH2_ON_RECORD = 0xC1B3AE, SWITCH2_OFF_RECORD = 0xC1B3CA;

constexpr uint32_t SYS_A5 = 0x10F300;
// A signed 16-bit displacement from $D08000 spans $D00000 to $D0FFFF, so every setting below is
// within reach of A4. The coin pairs, for instance, lie at -$7FC6.
constexpr uint32_t BACKUP_A4 = 0xD08000;
// Four bytes, two per coin line: the byte for a line and value is at COIN_SETTINGS + 2 * line +
// value, so the second value of the second line is $D0003D.
constexpr uint32_t COIN_SETTINGS = 0xD0003A;
constexpr uint32_t SWITCH_1 = 0xD00042;
constexpr uint32_t TIMER_OFF = 0xD00043;
constexpr uint32_t TIMER_SECONDS = 0xD00044;
constexpr uint32_t TIMER_TICKS = 0xD00045;
constexpr uint32_t SOUND_SETTING = 0xD00046;

constexpr uint32_t MENU_CURSOR = 0x10FCE2;
// 0 or 1 selects the highlighted value of a coin line; with 2 or 3 the drawers highlight neither.
constexpr uint32_t MENU_COLUMN = 0x10FCE8;
constexpr uint32_t P1_INPUT_PRESSED = 0x10FD97;
// Coin values and timer seconds step on this byte, while the switches and the coin highlight react
// to the pressed byte. The tests fill both to prove that each item reads the right one.
constexpr uint32_t P1_INPUT_REPEAT = 0x10FD98;
// Holds the address just past the last queued byte, so the list is empty when it equals
// MESSAGE_LIST.
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint8_t LEFT = 0x04, RIGHT = 0x08, BUTTON_A = 0x10, BUTTON_B = 0x20, BUTTON_C = 0x40;

// Goes straight to the array, past the bus and its lock; the mask turns $D0003A into index $003A.
uint8_t backup8(uint32_t address) { return get_backup_ram()[address & 0xFFFF]; }
void set_backup8(uint32_t address, uint8_t value) { get_backup_ram()[address & 0xFFFF] = value; }
// The write page table is indexed by the address bits above the low 16, so entry $D0 covers
// $D00000 to $D0FFFF. A null entry counts as locked.
bool backup_unlocked() { return write_pages[0xD0] != nullptr; }

struct ItemFixture {
    ItemFixture() {
        m.a(5) = SYS_A5;
        m.a(4) = BACKUP_A4;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    }
    void buttons(uint8_t pressed, uint8_t repeat) {
        m.write8(P1_INPUT_PRESSED, pressed);
        m.write8(P1_INPUT_REPEAT, repeat);
    }
    std::vector<uint8_t> queued() {
        std::vector<uint8_t> bytes;
        for (uint32_t at = MESSAGE_LIST; at < m.read32(MESSAGE_LIST_END); ++at) bytes.push_back(m.read8(at));
        return bytes;
    }
    // ASSERT_TRUE returns from this helper only, so after a failed run the calling test still goes
    // on to its own checks. The lock check applies to every routine called this way: each must
    // leave the message list released.
    void call(uint32_t entry) {
        ASSERT_TRUE(m.call(entry));
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    }
    GameMachine m;
};

// Builds expected bytes in the 68000's big-endian order, so l(0xC1B286) appends 00 C1 B2 86. Each
// call returns the record itself to allow chaining.
struct Record {
    std::vector<uint8_t> bytes;
    Record& b(uint8_t v) { bytes.push_back(v); return *this; }
    Record& w(uint16_t v) { return b(static_cast<uint8_t>(v >> 8)).b(static_cast<uint8_t>(v)); }
    Record& l(uint32_t v) { return w(static_cast<uint16_t>(v >> 16)).w(static_cast<uint16_t>(v)); }
};

// One coin line: base $7008 (slot 1) or $700B (slot 2); `lit` is the highlighted value, or -1.
std::vector<uint8_t> coin_line(int slot, uint8_t first, uint8_t second, int lit) {
    const uint16_t base = static_cast<uint16_t>(0x7008 + 3 * slot);
    Record r;
    // A zero long opens a record whose contents follow in the list itself; a fixed ROM record is
    // queued as its non-zero address instead, as pointer() builds it.
    r.l(0);
    // Each screen column adds $20 to the place word: $01E0 is column 15, $0280 column 20, $02C0
    // column 22 and $03A0 column 29. The base supplies the row, 8 or 11.
    const uint16_t digit_at[2] = {0x01E0, 0x02C0}, letter_at[2] = {0x0280, 0x03A0};
    const uint8_t values[2] = {first, second};
    for (int v = 0; v < 2; ++v) {
        const uint8_t digit = static_cast<uint8_t>(0x30 + values[v]);
        r.w(0x0003).w(static_cast<uint16_t>(base + digit_at[v])).w(lit == v ? 0x1108 : 0x0108).b(digit).b(0xFF);
        // The letter keeps the plain attribute even when its digit is lit. Only the digit 1 gets a
        // blank after it; 0 gets an S like the values from 2 up.
        r.w(0x0003).w(static_cast<uint16_t>(base + letter_at[v])).w(0x0108).b(digit == 0x31 ? 0x20 : 0x53).b(0xFF);
    }
    r.w(0x0000);
    return r.bytes;
}

std::vector<uint8_t> pointer(uint32_t record) { return Record().l(record).bytes; }

// Seconds are BCD, so each nibble becomes one digit: $59 gives $35 $39, the text "59".
std::vector<uint8_t> timer_line(uint8_t seconds) {
    Record r;
    r.l(0).w(0x0003).w(0x7391).w(0x0108).b(static_cast<uint8_t>(0x30 + (seconds >> 4))).b(static_cast<uint8_t>(0x30 + (seconds & 15)));
    // These six bytes and the two digits make eight, which keeps the closing zero word on an even
    // address.
    for (uint8_t c : {0x20, 0x73, 0x65, 0x63, 0x20, 0xFF}) r.b(c);
    r.w(0x0000);
    return r.bytes;
}

// ---- coin pairs ----

struct CoinStep {
    uint8_t value;
    uint8_t repeat;
    uint8_t expected;
};

TEST(SysSettingsCoinItem, AAndBStepTheHighlightedValueWithWrapAround) {
    // All results fit one rule: step first, then turn 0 into 9 and anything above 9 into 1. Thus 1
    // with B goes to 0 and becomes 9, while 0 with B wraps to $FF and becomes 1, as does $0C
    // stepped down to $0B. A wins when both buttons are set.
    const CoinStep steps[] = {
        {5, BUTTON_A, 6}, {5, BUTTON_B, 4}, {9, BUTTON_A, 1}, {1, BUTTON_B, 9}, {0, BUTTON_A, 1}, {0, BUTTON_B, 1},
        {8, BUTTON_A | BUTTON_B, 9}, {0x0C, BUTTON_B, 1}, {2, BUTTON_B | BUTTON_C | 0x0F, 1},
    };
    for (uint16_t cursor : {0, 1}) {
        for (uint8_t column : {0, 1}) {
            for (const CoinStep& s : steps) {
                ItemFixture f;
                f.m.write16(MENU_CURSOR, cursor);
                f.m.write8(MENU_COLUMN, column);
                const uint32_t edited = COIN_SETTINGS + 2 * cursor + column;
                // The neighbour in the same pair; it holds 3 to show that the step touches one
                // byte only.
                const uint32_t other = COIN_SETTINGS + 2 * cursor + (column ^ 1);
                set_backup8(edited, s.value);
                set_backup8(other, 3);
                f.buttons(0, s.repeat);
                f.call(COIN_ITEM);
                // The int casts matter: a uint8_t would be streamed as a character.
                SCOPED_TRACE(::testing::Message() << "cursor " << cursor << " column " << int(column) << " value "
                                                  << int(s.value) << " repeat " << std::hex << int(s.repeat));
                EXPECT_EQ(backup8(edited), s.expected);
                EXPECT_EQ(backup8(other), 3);
                EXPECT_TRUE(backup_unlocked());
                EXPECT_EQ(f.m.read8(MENU_COLUMN), column);
                // The line of the edited slot is redrawn, the edited value highlighted.
                const uint8_t first = column == 0 ? s.expected : 3, second = column == 0 ? 3 : s.expected;
                EXPECT_EQ(f.queued(), coin_line(cursor, first, second, column));
            }
        }
    }
}

TEST(SysSettingsCoinItem, LeftOrRightOnlyMovesTheHighlight) {
    // Left and right together still flip the column once, not twice. A is in the pressed byte
    // alone here, so it must not step the value.
    for (uint8_t pressed : {LEFT, RIGHT, uint8_t(LEFT | RIGHT | BUTTON_A)}) {
        for (uint16_t cursor : {0, 1}) {
            ItemFixture f;
            f.m.write16(MENU_CURSOR, cursor);
            f.m.write8(MENU_COLUMN, 0);
            set_backup8(COIN_SETTINGS + 2 * cursor, 1);
            set_backup8(COIN_SETTINGS + 2 * cursor + 1, 4);
            f.buttons(pressed, 0);
            f.call(COIN_ITEM);
            EXPECT_EQ(f.m.read8(MENU_COLUMN), 1);
            // Moving the highlight writes work RAM only, so the backup RAM must stay locked.
            EXPECT_FALSE(backup_unlocked());
            EXPECT_EQ(backup8(COIN_SETTINGS + 2 * cursor), 1);
            EXPECT_EQ(f.queued(), coin_line(cursor, 1, 4, 1)) << std::hex << int(pressed) << " cursor " << cursor;
        }
    }
    // And back to the first value.
    ItemFixture f;
    // Right moves the highlight from 1 back to 0, so the column toggles whichever direction is
    // pressed.
    f.m.write8(MENU_COLUMN, 1);
    f.buttons(RIGHT, 0);
    f.call(COIN_ITEM);
    EXPECT_EQ(f.m.read8(MENU_COLUMN), 0);
}

TEST(SysSettingsCoinItem, OtherButtonsChangeNothingAndDrawNothing) {
    // A or B newly pressed but not in the repeat byte, and left or right only in the repeat byte.
    for (auto [pressed, repeat] : {std::pair<uint8_t, uint8_t>{0, 0}, {BUTTON_A | BUTTON_B, 0}, {0, LEFT | RIGHT},
                                  {BUTTON_C | 0x03, BUTTON_C | 0xC3}}) {
        ItemFixture f;
        set_backup8(COIN_SETTINGS, 5);
        f.buttons(pressed, repeat);
        f.call(COIN_ITEM);
        EXPECT_EQ(f.queued(), std::vector<uint8_t>{});
        EXPECT_EQ(f.m.read8(MENU_COLUMN), 0);
        EXPECT_EQ(backup8(COIN_SETTINGS), 5);
        EXPECT_FALSE(backup_unlocked());
    }
}

TEST(SysSettingsCoinLines, EachLineShowsItsPairWithTheHighlightOnlyOnTheCursorsLine) {
    struct LineCase {
        uint32_t entry;
        int slot;
        uint16_t cursor;
        uint8_t column;
        int lit;
    };
    // A value is lit only when the cursor equals the line's slot and the column is 0 or 1. Columns
    // 2 and 3 and a cursor on another item give -1.
    const LineCase cases[] = {
        {DRAW_COIN_LINE_1, 0, 0, 0, 0}, {DRAW_COIN_LINE_1, 0, 0, 1, 1}, {DRAW_COIN_LINE_1, 0, 1, 0, -1},
        {DRAW_COIN_LINE_1, 0, 0, 2, -1}, {DRAW_COIN_LINE_1, 0, 0, 3, -1},
        {DRAW_COIN_LINE_2, 1, 1, 0, 0}, {DRAW_COIN_LINE_2, 1, 1, 1, 1}, {DRAW_COIN_LINE_2, 1, 0, 1, -1},
        {DRAW_COIN_LINE_2, 1, 4, 0, -1},
    };
    for (const LineCase& c : cases) {
        ItemFixture f;
        // Four different bytes reveal a line that reads the wrong pair: slot 0 must show 1 and 3,
        // slot 1 must show 5 and 7.
        for (uint8_t i = 0; i < 4; ++i) set_backup8(COIN_SETTINGS + i, static_cast<uint8_t>(1 + 2 * i));  // 1 3 5 7
        f.m.write16(MENU_CURSOR, c.cursor);
        f.m.write8(MENU_COLUMN, c.column);
        f.call(c.entry);
        const uint8_t first = static_cast<uint8_t>(1 + 4 * c.slot), second = static_cast<uint8_t>(3 + 4 * c.slot);
        EXPECT_EQ(f.queued(), coin_line(c.slot, first, second, c.lit))
            << std::hex << c.entry << " cursor " << c.cursor << " column " << int(c.column);
    }
}

TEST(SysSettingsCoinLines, ValueOneShowsABlankAndTwoToNineTheLetterS) {
    for (uint8_t value = 0; value <= 9; ++value) {
        ItemFixture f;
        set_backup8(COIN_SETTINGS, value);
        // The second value runs the other way, so both positions meet every digit; with 8 first,
        // the second is 1 and takes the blank.
        set_backup8(COIN_SETTINGS + 1, static_cast<uint8_t>(9 - value));
        f.m.write8(MENU_COLUMN, 2);
        f.call(DRAW_COIN_LINE_1);
        EXPECT_EQ(f.queued(), coin_line(0, value, static_cast<uint8_t>(9 - value), -1)) << int(value);
    }
}

TEST(SysSettingsCoinValueRecords, AdvancesItsPointersAndOffsetsByTheBase) {
    ItemFixture f;
    set_backup8(COIN_SETTINGS + 2, 1);
    // The output goes to a buffer away from the message list, because this routine writes wherever
    // A0 points.
    f.m.a(0) = 0x10F400;
    f.m.a(3) = COIN_SETTINGS + 2;
    f.m.d(2) = 1;
    f.m.d(3) = 0x0280;
    f.m.d(4) = 0x01E0;
    f.m.d(6) = 0x700B;
    f.m.d(7) = 0;
    f.m.write16(MENU_CURSOR, 1);
    f.call(COIN_VALUE_RECORDS);
    // Two records of eight bytes each, one for the digit and one for the letter.
    EXPECT_EQ(f.m.a(0), 0x10F400u + 16);
    EXPECT_EQ(f.m.a(3), COIN_SETTINGS + 3);
    EXPECT_EQ(f.m.d(1) & 0xFF, 0x31u);
    // The offsets come back with the base added: $0280 + $700B = $728B, and $01E0 + $700B = $71EB.
    EXPECT_EQ(f.m.d(3) & 0xFFFF, 0x728Bu);
    EXPECT_EQ(f.m.d(4) & 0xFFFF, 0x71EBu);
    std::vector<uint8_t> written;
    for (uint32_t at = 0x10F400; at < 0x10F410; ++at) written.push_back(f.m.read8(at));
    EXPECT_EQ(written, (Record().w(3).w(0x71EB).w(0x1108).b(0x31).b(0xFF).w(3).w(0x728B).w(0x0108).b(0x20).b(0xFF).bytes));
}

// ---- switches ----

struct SwitchItem {
    const char* name;
    uint32_t handler, drawer, setting, off_record, on_record;
};
// Both switches go through the same checks and differ only in their addresses. The ROM order of
// the records differs too: off comes first for switch 1, on for switch 2.
const SwitchItem SWITCHES[] = {
    {"switch 1", SWITCH1_ITEM, DRAW_SWITCH1, SWITCH_1, SWITCH1_OFF_RECORD, SWITCH1_ON_RECORD},
    {"switch 2", SWITCH2_ITEM, DRAW_SWITCH2, SOUND_SETTING, SWITCH2_OFF_RECORD, SWITCH2_ON_RECORD},
};

// The new value passes through D0's low byte only: the rest of D0 is the caller's on return.
TEST(SysSettingsSwitchItems, AOrBNewlyPressedTogglesAndDrawsTheMatchingRecord) {
    for (const SwitchItem& s : SWITCHES) {
        // Any non-zero value counts as on and goes to 0. The 5 rules out a flip of the lowest bit,
        // which would leave 4.
        for (auto [before, after] : {std::pair<uint8_t, uint8_t>{0, 1}, {1, 0}, {5, 0}, {0xFF, 0}}) {
            for (uint8_t pressed : {BUTTON_A, BUTTON_B, uint8_t(BUTTON_A | BUTTON_B | LEFT)}) {
                ItemFixture f;
                set_backup8(s.setting, before);
                f.buttons(pressed, 0);
                // A pattern with no zero byte, so a wider write to D0 shows up; turning a switch
                // on must give $A5C3E101.
                f.m.d(0) = 0xA5C3E1F7;
                f.call(s.handler);
                SCOPED_TRACE(::testing::Message() << s.name << " " << int(before) << " pressed " << std::hex << int(pressed));
                EXPECT_EQ(backup8(s.setting), after);
                EXPECT_TRUE(backup_unlocked());
                EXPECT_EQ(f.queued(), pointer(after ? s.on_record : s.off_record));
                EXPECT_EQ(f.m.d(0), 0xA5C3E100u | after);
            }
        }
    }
}

TEST(SysSettingsSwitchItems, RepeatPulsesAndOtherButtonsAreIgnored) {
    for (const SwitchItem& s : SWITCHES) {
        for (auto [pressed, repeat] : {std::pair<uint8_t, uint8_t>{0, BUTTON_A}, {0, BUTTON_B}, {0xCF, 0}}) {  // $CF: all but A and B
            ItemFixture f;
            set_backup8(s.setting, 1);
            f.buttons(pressed, repeat);
            f.call(s.handler);
            EXPECT_EQ(backup8(s.setting), 1) << s.name;
            EXPECT_FALSE(backup_unlocked()) << s.name;
            EXPECT_EQ(f.queued(), std::vector<uint8_t>{}) << s.name;
        }
    }
}

TEST(SysSettingsSwitchItems, DrawerShowsTheOnRecordForAnyNonZeroValue) {
    for (const SwitchItem& s : SWITCHES) {
        for (uint8_t value : {0, 1, 2, 0x80}) {
            ItemFixture f;
            set_backup8(s.setting, value);
            f.call(s.drawer);
            EXPECT_EQ(f.queued(), pointer(value ? s.on_record : s.off_record)) << s.name << " " << int(value);
            // Drawing must not normalise the stored byte: $80 shows as on and stays $80.
            EXPECT_EQ(backup8(s.setting), value);
        }
    }
}

// ---- timer ----

struct TimerStep {
    uint8_t seconds;
    uint8_t repeat;
    uint8_t expected;
};

TEST(SysSettingsTimerItem, AAndBStepTheSecondsInBcdWithinZeroToFiftyNine) {
    // The step is decimal and repeats until the result is at most $59. From $59, A passes $60 to
    // $99 and ends at $00; from $00, B passes $99 down to $60 and ends at $59. Out-of-range values
    // such as $75 therefore come back into range at the first press.
    const TimerStep steps[] = {
        {0x58, BUTTON_A, 0x59}, {0x59, BUTTON_A, 0x00}, {0x00, BUTTON_B, 0x59}, {0x09, BUTTON_A, 0x10},
        {0x10, BUTTON_B, 0x09}, {0x01, BUTTON_B, 0x00}, {0x30, BUTTON_A | BUTTON_B, 0x31},
        {0x75, BUTTON_A, 0x00}, {0x75, BUTTON_B, 0x59}, {0x60, BUTTON_A, 0x00},
    };
    for (const TimerStep& s : steps) {
        // The off flag must follow from the new seconds alone, so both old values have to give the
        // same result.
        for (uint8_t old_off : {0, 1}) {
            ItemFixture f;
            set_backup8(TIMER_SECONDS, s.seconds);
            set_backup8(TIMER_OFF, old_off);
            set_backup8(TIMER_TICKS, 0x12);
            f.buttons(0, s.repeat);
            f.call(TIMER_ITEM);
            SCOPED_TRACE(::testing::Message() << std::hex << int(s.seconds) << " repeat " << int(s.repeat));
            EXPECT_TRUE(backup_unlocked());
            EXPECT_EQ(backup8(TIMER_SECONDS), s.expected);
            // Each step reloads the ticks with $3B, whatever they held; the $12 set above proves
            // the write.
            EXPECT_EQ(backup8(TIMER_TICKS), 0x3B);
            EXPECT_EQ(backup8(TIMER_OFF), s.expected == 0 ? 1 : 0);
            EXPECT_EQ(f.queued(), s.expected == 0 ? pointer(TIMER_OFF_RECORD) : timer_line(s.expected));
        }
    }
}

TEST(SysSettingsTimerItem, NoAOrBInTheRepeatByteChangesNothing) {
    for (auto [pressed, repeat] : {std::pair<uint8_t, uint8_t>{0, 0}, {BUTTON_A | BUTTON_B, 0}, {0, 0xCF}}) {
        ItemFixture f;
        set_backup8(TIMER_SECONDS, 0x20);
        f.buttons(pressed, repeat);
        f.call(TIMER_ITEM);
        EXPECT_EQ(backup8(TIMER_SECONDS), 0x20);
        // The case never sets the ticks, so 0 is simply their starting value and shows that the
        // reload did not run.
        EXPECT_EQ(backup8(TIMER_TICKS), 0);
        EXPECT_FALSE(backup_unlocked());
        EXPECT_EQ(f.queued(), std::vector<uint8_t>{});
    }
}

TEST(SysSettingsTimerDraw, DigitsWhileOnAndTheOffRecordWhileOff) {
    // The flag alone decides: zero seconds with the flag clear still draw "00 sec", and 30 seconds
    // with it set draw the off record. Any non-zero flag counts, as the 2 shows.
    for (auto [seconds, off] : {std::pair<uint8_t, uint8_t>{0x07, 0}, {0x59, 0}, {0x00, 0}, {0x30, 1}, {0x00, 2}}) {
        ItemFixture f;
        set_backup8(TIMER_SECONDS, seconds);
        set_backup8(TIMER_OFF, off);
        f.call(DRAW_TIMER);
        EXPECT_EQ(f.queued(), off ? pointer(TIMER_OFF_RECORD) : timer_line(seconds)) << std::hex << int(seconds);
    }
}

// The decimal step's loop resumes at its head: a run cut at every pass ends as an uncut one.
TEST(SysSettingsTimerItem, DecimalStepResumesAtItsLoopHead) {
    ItemFixture f;
    set_backup8(TIMER_SECONDS, 0x75);
    f.buttons(0, BUTTON_A);
    f.m.run_block(TIMER_ITEM, 0);
    int blocks = 1;
    // The first block already makes the pass from $75 to $76, hence the count starting at 1. Each
    // further block makes one pass, until one ends somewhere other than the loop head.
    while (f.m.pc() == 0xC1B2E0) {
        f.m.run_block(0xC1B2E0, 0);
        ++blocks;
    }
    // $76 to $99 are 24 passes cut at the branch back; the 25th ($00) leaves the loop.
    EXPECT_EQ(blocks, 25);
    // Nothing runs after the loop, so the final block must itself have stored the seconds, set the
    // flag and queued the record.
    EXPECT_EQ(backup8(TIMER_SECONDS), 0x00);
    EXPECT_EQ(backup8(TIMER_OFF), 1);
    EXPECT_EQ(f.queued(), pointer(TIMER_OFF_RECORD));
}

}  // namespace
