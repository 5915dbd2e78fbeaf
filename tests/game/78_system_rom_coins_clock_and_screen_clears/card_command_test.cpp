// The memory-card command service with the slot empty, and the card error entry: which answers
// and commands reach a screen through the two system-ROM tables, and what it sets up for the
// screen and restores after it. The lock, text-layer and screen routines are stand-ins.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "card_slot.h"
#include "game_machine.h"
#include "page_override.h"

namespace {

constexpr uint32_t CARD_COMMAND = 0xC1334C;
constexpr uint32_t CARD_ERROR = 0xC133C0;
constexpr uint32_t CARD_WRITE_LOCK = 0xC14E94;
constexpr uint32_t RESTORE_TEXT_LAYER = 0xC139EC;
constexpr uint32_t CHOICE_TABLE = 0xC133E2;
constexpr uint32_t SCREEN_TABLE = 0xC13446;
constexpr uint32_t TEST_SCREEN = 0xC13472;  // a screen address the test observes

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t SAVED_SP = 0x10FD00;
constexpr uint32_t CARD_TYPE = 0x10FCF4;
constexpr uint32_t SYS_MODE = 0x10FD80;
constexpr uint32_t SYS_MODE_KEPT = 0x10FE8E;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t CARD_COMMAND_BYTE = 0x10FDC4;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
constexpr uint32_t CARD_LAST_ANSWER = 0x10FDC7;
constexpr uint32_t TEXT_LAYER_SAVED = 0x10FEBA;

constexpr int FLAG_S = 5;
constexpr int FLAG_MASK = 7;

// Stand-ins for the lock and restore routines; counts their calls in order.
struct CardFixture {
    GameMachine m;
    std::vector<uint32_t> calls;

    CardFixture() {
        m.flag(FLAG_S) = 1;
        m.flag(FLAG_MASK) = 7;
        m.a(7) = 0x10F200;
        m.stand_in(CARD_WRITE_LOCK, [this](GameMachine&) { calls.push_back(CARD_WRITE_LOCK); });
        m.stand_in(RESTORE_TEXT_LAYER,
                   [this](GameMachine&) { calls.push_back(RESTORE_TEXT_LAYER); });
    }
};

// The emulated slot is empty: every command answers $80 and only the exit's lock runs.
TEST(CardCommand, EmptySlotAnswersNoCardForEveryCommand) {
    for (uint8_t command : {0, 1, 2, 3, 4, 5, 6, 7}) {
        CardFixture f;
        f.m.write8(CARD_COMMAND_BYTE, command);
        f.m.write8(CARD_TYPE, 0x12);
        f.m.a(6) = 0x00ABCDEF;
        const uint32_t sp = f.m.a(7);
        ASSERT_TRUE(f.m.call(CARD_COMMAND));
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x80) << int(command);
        EXPECT_EQ(f.m.read8(CARD_TYPE), 0xFF);
        // Below the caller's return address, the pushed address of the exit.
        EXPECT_EQ(f.m.read32(SAVED_SP), sp - 8);
        EXPECT_EQ(f.m.a(7), sp);
        EXPECT_EQ(f.m.a(5), SYS_A5);
        EXPECT_EQ(f.m.a(6), 0x00ABCDEFu) << "the card window is not loaded";
        EXPECT_EQ(f.m.d(0) & 0xFF, 0x30u) << "the masked detect bits";
        EXPECT_EQ(f.calls, std::vector<uint32_t>{CARD_WRITE_LOCK});
    }
}

// Answers outside $81-$85 return at once, after the copy into card_last_answer.
TEST(CardError, AnswersWithoutAScreenReturnAtOnce) {
    for (uint8_t answer : {0x00, 0x01, 0x7F, 0x80, 0x86, 0xC0, 0xFF}) {
        CardFixture f;
        f.m.write8(CARD_ANSWER, answer);
        f.m.write16(SYS_MODE, 0x8103);
        f.m.write32(MESSAGE_LIST_END, 0x0010FF08);
        f.m.write8(MESSAGE_LIST_LOCK, 1);
        f.m.d(0) = 0xFFFFFFFF;
        const uint32_t sp = f.m.a(7);
        ASSERT_TRUE(f.m.call(CARD_ERROR));
        EXPECT_EQ(f.m.read32(SAVED_SP), sp - 4) << "the stack pointer at the entry";
        EXPECT_EQ(f.m.read8(CARD_LAST_ANSWER), answer);
        EXPECT_EQ(f.m.d(0), uint32_t(uint8_t(answer - 0x81))) << int(answer);
        EXPECT_EQ(f.m.read16(SYS_MODE), 0x8103);
        EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), 0x0010FF08u);
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 1);
        EXPECT_EQ(f.m.flag(FLAG_MASK), 7);
        EXPECT_TRUE(f.calls.empty());
    }
}

// Answer and command pick a byte of the 5 x 8 table (command masked to 3 bits); a negative
// byte means no screen, any other selects the screen's long.
TEST(CardError, TablesChooseTheScreen) {
    struct Case {
        uint8_t answer, command;
        uint32_t table_byte;  // offset of the byte in the choice table
        uint8_t choice;       // its value
        bool screen;
    };
    for (Case c : {Case{0x81, 0, 0, 0x00, true}, Case{0x83, 5, 21, 0x08, true},
                   Case{0x85, 7, 39, 0x10, true}, Case{0x82, 0x0B, 11, 0x04, true},
                   Case{0x84, 2, 26, 0x80, false}, Case{0x81, 6, 6, 0xFC, false}}) {
        CardFixture f;
        std::vector<uint16_t> choices(20, 0xFFFF);
        uint16_t& w = choices[c.table_byte / 2];
        w = c.table_byte % 2 ? uint16_t((w & 0xFF00) | c.choice)
                             : uint16_t((w & 0x00FF) | (c.choice << 8));
        f.m.patch_rom(CHOICE_TABLE, choices);
        std::vector<uint16_t> screens(10, 0);
        if (c.screen) {
            screens[c.choice / 2] = uint16_t(TEST_SCREEN >> 16);
            screens[c.choice / 2 + 1] = uint16_t(TEST_SCREEN);
        }
        f.m.patch_rom(SCREEN_TABLE, screens);

        f.m.write8(CARD_ANSWER, c.answer);
        f.m.write8(CARD_COMMAND_BYTE, c.command);
        f.m.write16(SYS_MODE, 0x8103);
        f.m.write32(MESSAGE_LIST_END, 0x0010FF08);
        f.m.write8(MESSAGE_LIST_LOCK, 1);
        f.m.write8(TEXT_LAYER_SAVED, 1);
        int screens_run = 0;
        f.m.stand_in(TEST_SCREEN, [&](GameMachine& g) {
            ++screens_run;
            EXPECT_EQ(g.read16(SYS_MODE), 0x0103) << "the system's vertical blank runs";
            EXPECT_EQ(g.read16(SYS_MODE_KEPT), 0x8103);
            EXPECT_EQ(g.read32(MESSAGE_LIST_END), 0x0010FF00u);
            EXPECT_EQ(g.read8(MESSAGE_LIST_LOCK), 0);
            EXPECT_EQ(g.read8(TEXT_LAYER_SAVED), 0);
            EXPECT_EQ(g.flag(FLAG_MASK), 0);
            EXPECT_EQ(g.read32(g.a(7)), 0xC1345Au) << "returns into the exit";
            EXPECT_EQ(g.d(0), uint32_t(c.choice));
            g.write16(SYS_MODE, 0x0000);  // a screen may change it
        });
        ASSERT_TRUE(f.m.call(CARD_ERROR));
        EXPECT_EQ(screens_run, c.screen ? 1 : 0) << int(c.answer) << " " << int(c.command);
        EXPECT_EQ(f.m.read8(CARD_LAST_ANSWER), c.answer);
        EXPECT_EQ(f.m.read16(SYS_MODE), 0x8103) << "restored, bit 7 and $10FD81 alike";
        if (c.screen) {
            EXPECT_EQ(f.calls, (std::vector<uint32_t>{CARD_WRITE_LOCK, RESTORE_TEXT_LAYER}));
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), 0x0010FF08u);
            EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 1);
        }
    }
}

// The memory-card command service with a card in the slot: what a command routine finds when
// the service jumps to it through the command table, and the exit's lock after it returns. The
// table points at stand-ins, one per command code.
constexpr uint32_t CARD_COMMAND_EXIT = 0xC133BA;
constexpr uint32_t COMMAND_TABLE = 0xC1339A;
constexpr uint32_t TEST_ROUTINES = 0xC1FF00;  // command n's stand-in at + 8 n

constexpr uint32_t CARD_BANK_SELECT = 0x11;        // in the start/select status page
constexpr uint32_t SYSTEM_LATCH_4_CLEAR = 0x19;    // in the system latch page $3A0000

struct Entry {
    int command = -1;
    uint8_t answer = 0xEE, card_type = 0, bank_select = 0xEE, latch_4_clear = 0xEE;
    uint32_t a0 = 0, a5 = 0, a6 = 0, d0 = 0, return_address = 0, saved_sp = 0, sp = 0;
    bool locked_before = false;
};

TEST(CardCommandWithACard, CommandRoutineStartsWithTheCardWindowAndACleanAnswer) {
    for (uint8_t command = 0; command < 8; ++command) {
        SCOPED_TRACE(int(command));
        GameMachine m;
        std::vector<uint16_t> table;
        for (uint32_t n = 0; n < 8; ++n) {
            table.push_back(uint16_t((TEST_ROUTINES + 8 * n) >> 16));
            table.push_back(uint16_t(TEST_ROUTINES + 8 * n));
        }
        m.patch_rom(COMMAND_TABLE, table);
        CardSlot slot;
        std::vector<uint8_t> latches(0x10000, 0xAA);
        PageOverride latch_writes(0x3A, nullptr, latches.data());
        slot.status()[CARD_BANK_SELECT] = 0xAA;

        m.flag(FLAG_S) = 1;
        m.flag(FLAG_MASK) = 7;
        m.a(7) = 0x10F200;
        m.a(4) = 0x108000;  // anything but A5: the answer is cleared through A5
        m.a(6) = 0x00ABCDEF;
        m.d(0) = 0xFFFFFFFF;
        m.write8(CARD_COMMAND_BYTE, command);
        m.write8(CARD_ANSWER, 0x85);
        m.write8(CARD_TYPE, 0x12);

        Entry seen;
        int locks = 0;
        for (int n = 0; n < 8; ++n) {
            m.stand_in(TEST_ROUTINES + 8 * uint32_t(n), [&, n](GameMachine& g) {
                seen.command = n;
                seen.answer = g.read8(CARD_ANSWER);
                seen.card_type = g.read8(CARD_TYPE);
                seen.bank_select = slot.status()[CARD_BANK_SELECT];
                seen.latch_4_clear = latches[SYSTEM_LATCH_4_CLEAR];
                seen.a0 = g.a(0);
                seen.a5 = g.a(5);
                seen.a6 = g.a(6);
                seen.d0 = g.d(0);
                seen.sp = g.a(7);
                seen.return_address = g.read32(g.a(7));
                seen.saved_sp = g.read32(SAVED_SP);
                seen.locked_before = locks > 0;
                g.write8(CARD_ANSWER, uint8_t(0x81 + n % 5));  // the routine's own answer
            });
        }
        m.stand_in(CARD_WRITE_LOCK, [&](GameMachine&) { ++locks; });
        const uint32_t sp = m.a(7);
        ASSERT_TRUE(m.call(CARD_COMMAND));

        EXPECT_EQ(seen.command, command) << "the table's entry for the code";
        EXPECT_EQ(seen.answer, 0) << "the answer starts at done";
        EXPECT_EQ(seen.card_type, 0xFF);
        EXPECT_EQ(seen.a0, TEST_ROUTINES + 8u * command);
        EXPECT_EQ(seen.a5, SYS_A5);
        EXPECT_EQ(seen.a6, 0x800000u) << "the card window";
        EXPECT_EQ(seen.d0, command * 4u) << "the code times four, upper word 0";
        EXPECT_EQ(seen.bank_select, 0) << "card bank 0";
        EXPECT_EQ(seen.latch_4_clear, 0);
        EXPECT_EQ(seen.return_address, CARD_COMMAND_EXIT) << "the routine returns into the exit";
        EXPECT_EQ(seen.saved_sp, seen.sp);
        EXPECT_EQ(seen.sp, sp - 8);
        EXPECT_FALSE(seen.locked_before);
        EXPECT_EQ(locks, 1) << "card writes locked after the routine";
        EXPECT_EQ(m.read8(CARD_ANSWER), 0x81 + command % 5) << "the routine's answer reaches the caller";
        EXPECT_EQ(m.a(7), sp);
    }
}

}  // namespace
