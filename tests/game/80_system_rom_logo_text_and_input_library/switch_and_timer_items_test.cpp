// The two on/off switches and the start timer of a settings page, and the page's item dispatcher.
// The records the drawers point at are system-ROM data; the tests only see their addresses.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

// Runs the settings-page routines at their system-ROM addresses inside a GameMachine and checks
// what they leave in backup RAM, the message list and the registers. Most tests build a fresh
// ItemFixture, seed backup RAM and a button byte, call an editor or drawer, and compare the queued
// words with an expected record. The switch editors react to the newly pressed byte, the timer
// editor to the auto-repeat byte. The last tests enter routines part-way or through the
// dispatcher, so they set the registers and flags that the skipped code would have supplied.
constexpr uint32_t SWITCH1_EDIT = 0xC19E7A, SWITCH1_DRAW = 0xC19E9C;
constexpr uint32_t TIMER_EDIT = 0xC19EF6, TIMER_STEP_BRANCH = 0xC19F20, TIMER_DRAW = 0xC19F3A;
constexpr uint32_t SWITCH2_EDIT = 0xC19FA2, SWITCH2_DRAW = 0xC19FC4;
constexpr uint32_t DISPATCHER = 0xC1A01E, DISPATCH_TAIL = 0xC1A020, ITEM_TABLE = 0xC1A02C;
constexpr uint32_t BYTE_TO_HEX = 0xC183E2;

constexpr uint32_t SWITCH1_OFF_RECORD = 0xC19EBE, SWITCH1_ON_RECORD = 0xC19EDA;
constexpr uint32_t SWITCH2_ZERO_RECORD = 0xC1A002, SWITCH2_ON_RECORD = 0xC19FE6;
constexpr uint32_t TIMER_OFF_RECORD = 0xC19F92;

constexpr uint32_t SWITCH_1 = 0xD00042, TIMER_OFF = 0xD00043, TIMER_SECONDS = 0xD00044;
constexpr uint32_t TIMER_TICKS = 0xD00045, SOUND_SETTING = 0xD00046;

constexpr uint32_t SYS_A5 = 0x10F300, BACKUP_A4 = 0xD08000;
constexpr uint32_t MENU_CURSOR = 0x10FCE2;
constexpr uint32_t P1_PRESSED = 0x10FD97, P1_REPEAT = 0x10FD98;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE, MESSAGE_LIST_LOCK = 0x10FDC2, MESSAGE_LIST = 0x10FF00;

constexpr uint8_t BUTTON_A = 0x10, BUTTON_B = 0x20;

// Returns a reference straight into the backup RAM array, so tests can seed and read bytes whether
// or not the bus lock is on. The address must not be below 0xD00000, the base that is subtracted.
uint8_t& backup(uint32_t address) { return get_backup_ram()[address - 0xD00000]; }

struct ItemFixture {
    ItemFixture() {
        m.a(5) = SYS_A5;
        m.a(4) = BACKUP_A4;
        // The end pointer holds the address of the next free byte, so pointing it at the start of
        // the list makes the list empty.
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    }
    // Reads the list as 16-bit words from its start up to, but not including, the end pointer; an
    // empty list gives an empty vector.
    std::vector<uint16_t> queued_words() {
        std::vector<uint16_t> words;
        for (uint32_t at = MESSAGE_LIST; at < m.read32(MESSAGE_LIST_END); at += 2) words.push_back(m.read16(at));
        return words;
    }
    // Backup RAM is still locked when a write through the bus does not stick.
    bool backup_locked(uint32_t address) {
        // XOR with 0x5A always yields a different byte, so reading the old value back proves that
        // the write was dropped. The old value is then restored through backup(), which works in
        // either state and keeps the probe from disturbing later checks.
        const uint8_t before = m.read8(address);
        m.write8(address, uint8_t(before ^ 0x5A));
        const bool locked = m.read8(address) == before;
        backup(address) = before;
        return locked;
    }
    GameMachine m;
};

// A record queued by address takes two words, high half first: 0xC19EDA becomes 0x00C1, 0x9EDA.
std::vector<uint16_t> pointer_record(uint32_t record) { return {uint16_t(record >> 16), uint16_t(record)}; }

// The timer's digits are queued as a record written out in the list, with two zero words where
// pointer_record has an address. Both digits share one word: '4' and '5' give 0x3435.
std::vector<uint16_t> timer_digits_record(char tens, char units) {
    return {0, 0, 0x0003, 0x738E, 0x0108, uint16_t(tens << 8 | units), 0x2073, 0x6563, 0x20FF, 0x0000};
}

struct SwitchItem {
    const char* name;
    uint32_t edit, draw, byte, zero_record, on_record;
};
const SwitchItem SWITCHES[] = {
    {"switch 1", SWITCH1_EDIT, SWITCH1_DRAW, SWITCH_1, SWITCH1_OFF_RECORD, SWITCH1_ON_RECORD},
    {"switch 2", SWITCH2_EDIT, SWITCH2_DRAW, SOUND_SETTING, SWITCH2_ZERO_RECORD, SWITCH2_ON_RECORD},
};

TEST(SysSwitchItems, ANewPressTurnsTheSwitchOverAndQueuesTheMatchingRecord) {
    struct Case {
        uint8_t stored, pressed, after;
    };
    // Any non-zero byte counts as on, so 0x05 and 0xFF both turn to 0 and the stored result is
    // always 0 or 1. A and B together turn the switch over once, not twice, and the other bits in
    // the pressed byte make no difference.
    const Case cases[] = {
        {0x00, BUTTON_A, 1}, {0x01, BUTTON_A, 0}, {0x00, BUTTON_B, 1},
        {0x01, BUTTON_A | BUTTON_B, 0}, {0x05, BUTTON_B, 0}, {0xFF, BUTTON_A | 0x0F, 0},
    };
    for (const SwitchItem& item : SWITCHES) {
        for (const Case& c : cases) {
            ItemFixture f;
            backup(item.byte) = c.stored;
            f.m.write8(P1_PRESSED, c.pressed);
            ASSERT_TRUE(f.m.call(item.edit));
            EXPECT_EQ(backup(item.byte), c.after) << item.name << " stored " << int(c.stored);
            EXPECT_EQ(f.queued_words(), pointer_record(c.after ? item.on_record : item.zero_record)) << item.name;
            EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
            EXPECT_FALSE(f.backup_locked(item.byte)) << "left unlocked for the page to lock";
        }
    }
}

TEST(SysSwitchItems, WithoutANewAOrBNothingChangesAndNothingIsQueued) {
    for (const SwitchItem& item : SWITCHES) {
        // 0xCF has every bit set except those of A (0x10) and B (0x20), so no other button may
        // trigger the switch.
        for (uint8_t pressed : {0x00, 0x0F, 0xCF}) {
            ItemFixture f;
            backup(item.byte) = 1;
            f.m.write8(P1_PRESSED, pressed);
            f.m.write8(P1_REPEAT, BUTTON_A | BUTTON_B);  // auto-repeat alone does not count
            ASSERT_TRUE(f.m.call(item.edit));
            EXPECT_EQ(backup(item.byte), 1) << item.name;
            EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST) << item.name;
            EXPECT_TRUE(f.backup_locked(item.byte)) << item.name;
            EXPECT_TRUE(f.backup_locked(TIMER_SECONDS)) << item.name;
        }
    }
}

TEST(SysSwitchItems, TheDrawerShowsTheNonZeroRecordForAnyNonZeroValue) {
    for (const SwitchItem& item : SWITCHES) {
        // 0x80 has bit 0 clear, so it tells a test for non-zero apart from a test of the lowest
        // bit.
        for (uint8_t stored : {0x00, 0x01, 0x80}) {
            ItemFixture f;
            backup(item.byte) = stored;
            f.m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 8);  // appended after what is queued
            ASSERT_TRUE(f.m.call(item.draw));
            EXPECT_EQ(f.m.read32(MESSAGE_LIST + 8), stored ? item.on_record : item.zero_record) << item.name;
            EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 12);
            EXPECT_EQ(backup(item.byte), stored) << "the drawer only reads";
        }
    }
}

TEST(SysSwitchItems, EachSwitchKeepsToItsOwnByte) {
    ItemFixture f;
    f.m.write8(P1_PRESSED, BUTTON_A);
    ASSERT_TRUE(f.m.call(SWITCH1_EDIT));
    EXPECT_EQ(backup(SWITCH_1), 1);
    EXPECT_EQ(backup(SOUND_SETTING), 0);
    // The pressed byte is still set from the first call and both calls share one machine, so a
    // write to the wrong byte would show up in the pair of checks that follows.
    ASSERT_TRUE(f.m.call(SWITCH2_EDIT));
    EXPECT_EQ(backup(SWITCH_1), 1);
    EXPECT_EQ(backup(SOUND_SETTING), 1);
}

TEST(SysTimerItem, AAndBStepTheSecondsInBcdWithWrapAroundAndSetTheFlags) {
    struct Case {
        uint8_t stored, repeat, after;
    };
    // The step is repeated while the result is 60 or above. From 0x59, A gives 60 and runs on
    // through 99 to 00; from 0x75, B counts down until 59. With both buttons held A wins, so 0x30
    // becomes 0x31.
    const Case cases[] = {
        {0x58, BUTTON_A, 0x59}, {0x59, BUTTON_A, 0x00}, {0x00, BUTTON_B, 0x59}, {0x10, BUTTON_B, 0x09},
        {0x09, BUTTON_A, 0x10}, {0x01, BUTTON_B, 0x00}, {0x30, BUTTON_A | BUTTON_B, 0x31},
        {0x75, BUTTON_A, 0x00},  // out of range: stepped on until it falls below 60
        {0x75, BUTTON_B, 0x59},
    };
    for (const Case& c : cases) {
        ItemFixture f;
        backup(TIMER_SECONDS) = c.stored;
        // The off flag starts in agreement with the stored seconds, so cases that reach or leave
        // 00 must change it: 0x01 with B takes it from 0 to 1, 0x00 with B from 1 to 0.
        backup(TIMER_OFF) = c.stored == 0;
        backup(TIMER_TICKS) = 0x12;
        f.m.write8(P1_REPEAT, c.repeat);
        ASSERT_TRUE(f.m.call(TIMER_EDIT));
        SCOPED_TRACE(testing::Message() << std::hex << "stored " << int(c.stored) << " repeat " << int(c.repeat));
        EXPECT_EQ(backup(TIMER_SECONDS), c.after);
        EXPECT_EQ(backup(TIMER_TICKS), 0x3B);
        EXPECT_EQ(backup(TIMER_OFF), c.after == 0 ? 1 : 0);
        // Each BCD nibble becomes one character, so 0x59 is drawn as '5' and '9'. A result of 00
        // queues the off record instead, because the editor goes on into the drawer after updating
        // the flag.
        const std::vector<uint16_t> drawn = c.after == 0 ? pointer_record(TIMER_OFF_RECORD)
                                                         : timer_digits_record('0' + (c.after >> 4), '0' + (c.after & 15));
        EXPECT_EQ(f.queued_words(), drawn);
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
    }
}

TEST(SysTimerItem, TakesTheAutoRepeatByteAndIgnoresOtherButtons) {
    for (uint8_t repeat : {0x00, 0x0F, 0xCF}) {
        ItemFixture f;
        backup(TIMER_SECONDS) = 0x20;
        f.m.write8(P1_REPEAT, repeat);
        f.m.write8(P1_PRESSED, BUTTON_A);  // the newly pressed byte does not count here
        ASSERT_TRUE(f.m.call(TIMER_EDIT));
        EXPECT_EQ(backup(TIMER_SECONDS), 0x20);
        EXPECT_EQ(backup(TIMER_TICKS), 0);
        EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
        EXPECT_TRUE(f.backup_locked(TIMER_SECONDS));
    }
}

TEST(SysTimerItem, TheDrawerShowsTheDigitsOrTheOffRecord) {
    struct Case {
        uint8_t off, seconds;
        std::vector<uint16_t> drawn;
    };
    // The drawer takes the flag as given: seconds of 00 with the flag clear are drawn as the
    // digits 00, not as the off record. Keeping flag and seconds in step is the editor's job.
    const Case cases[] = {
        {0, 0x07, timer_digits_record('0', '7')},
        {0, 0x45, timer_digits_record('4', '5')},
        {1, 0x45, pointer_record(TIMER_OFF_RECORD)},  // the flag decides, not the digits
        {0, 0x00, timer_digits_record('0', '0')},
    };
    for (const Case& c : cases) {
        ItemFixture f;
        backup(TIMER_OFF) = c.off;
        backup(TIMER_SECONDS) = c.seconds;
        ASSERT_TRUE(f.m.call(TIMER_DRAW));
        EXPECT_EQ(f.queued_words(), c.drawn) << int(c.off) << " " << std::hex << int(c.seconds);
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
    }
}

TEST(SysTimerItem, ABudgetCutDecimalStepResumesToTheSameResult) {
    // Counting down from 00 runs the step 41 times (99, 98, ..., 59); with no budget every pass
    // is cut at the loop head and the dispatcher resumes it there.
    ItemFixture f;
    backup(TIMER_SECONDS) = 0x00;
    f.m.write8(P1_REPEAT, BUTTON_B);
    cpu.cycle_budget = 0;
    f.m.run_block(TIMER_EDIT, 0);
    // This is the loop head, 8 bytes before TIMER_STEP_BRANCH, and the branch test below expects
    // the same address when another step is due.
    EXPECT_EQ(f.m.pc(), 0xC19F18u);
    ASSERT_TRUE(f.m.call(0xC19F18));  // the rest as a subroutine: it ends with the drawer's RTS
    EXPECT_EQ(backup(TIMER_SECONDS), 0x59);
    EXPECT_EQ(backup(TIMER_OFF), 0);
}

TEST(SysTimerItem, EnteredAtTheStepBranchItTestsTheFlagsItIsGiven) {
    struct Case {
        uint8_t carry;
        uint32_t next_pc;
    };
    for (const Case c : {Case{0, 0xC19F18}, Case{1, 0xC19F3A}}) {
        ItemFixture f;
        f.m.write8(0x3A001D, 0);  // unlocked by the editor's head, which this entry skips
        // 0x42 is already below 60, yet with carry clear the routine must still take another step.
        // That shows the branch relies on the incoming carry and does not compare D2 again.
        f.m.d(2) = 0x42;
        f.m.flag(FLAG_C) = c.carry;
        f.m.run_block(TIMER_STEP_BRANCH, 0);
        if (c.carry) {
            // Below 60: stored, and the drawer's digits queued up to the converter call.
            EXPECT_EQ(backup(TIMER_SECONDS), 0x42);
            EXPECT_EQ(f.m.pc(), BYTE_TO_HEX);
        } else {
            EXPECT_EQ(f.m.pc(), c.next_pc) << "60 or above: another step, cut by the budget";
            // The seconds are stored only after the loop ends, so a cut between steps leaves the
            // old byte in place.
            EXPECT_EQ(backup(TIMER_SECONDS), 0);
        }
    }
}

TEST(SysItemDispatcher, JumpsToTheRoutineOfTheItemUnderTheCursor) {
    ItemFixture f;
    // Three 32-bit entries, high word first: the editors of switch 1, the timer and switch 2. Item
    // 2 is read at ITEM_TABLE + 8.
    f.m.patch_rom(ITEM_TABLE, {0x00C1, 0x9E7A, 0x00C1, 0x9EF6, 0x00C1, 0x9FA2});
    for (uint16_t item : {0, 1, 2}) {
        f.m.write16(MENU_CURSOR, item);
        f.m.a(7) = 0x10F000;
        f.m.pc() = DISPATCHER;
        const uint32_t target = f.m.read32(ITEM_TABLE + 4 * item);
        ASSERT_TRUE(f.m.run_until(target, 10'000)) << item;
        EXPECT_EQ(f.m.d(0) & 0xFFFF, 4u * item);
    }
}

// MENU_CURSOR lies 0x9E2 above SYS_A5, and the word 0x09E2 is also the 68000 instruction BSET
// D4,-(A2). Entry two bytes into the dispatcher therefore sets a bit and then goes on with the
// item number already in D0.
TEST(SysItemDispatcher, EnteredOnTheDisplacementWordItSetsABitBelowA2First) {
    ItemFixture f;
    f.m.patch_rom(ITEM_TABLE, {0x00C1, 0x9E7A, 0x00C1, 0x9EF6, 0x00C1, 0x9FA2});
    struct Case {
        uint8_t before, bit, after;
    };
    // For a byte in memory the 68000 takes the bit number modulo 8: 11 sets bit 3, giving 0x08,
    // and 15 sets bit 7, turning 0x7F into 0xFF.
    const Case cases[] = {{0x00, 11, 0x08}, {0x08, 3, 0x08}, {0xF0, 7, 0xF0}, {0x7F, 15, 0xFF}};
    for (const Case& c : cases) {
        f.m.write8(0x10F401, c.before);
        f.m.a(2) = 0x10F402;
        f.m.d(4) = c.bit;
        // Two word additions turn 2 into 4 and then 8, the table offset, while the upper half
        // 0xABCD must survive. They also replace the Z flag that the bit instruction set from the
        // old bit.
        f.m.d(0) = 0xABCD0002;  // item 2
        f.m.run_block(DISPATCH_TAIL);
        EXPECT_EQ(f.m.a(2), 0x10F401u);
        EXPECT_EQ(f.m.read8(0x10F401), c.after);
        EXPECT_EQ(f.m.d(0), 0xABCD0008u);
        EXPECT_EQ(f.m.pc(), 0xC19FA2u);
        EXPECT_EQ(f.m.flag(FLAG_Z), 0) << "Z from the second addition";
    }
}

}  // namespace
