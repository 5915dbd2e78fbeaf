// The memory-card command service with a card in the slot: what a command routine finds when
// the service jumps to it through the command table, and the exit's lock after it returns. The
// table points at stand-ins, one per command code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "card_slot.h"
#include "game_machine.h"
#include "page_override.h"

namespace {

constexpr uint32_t CARD_COMMAND = 0xC1334C;
constexpr uint32_t CARD_COMMAND_EXIT = 0xC133BA;
constexpr uint32_t CARD_WRITE_LOCK = 0xC14E94;
constexpr uint32_t COMMAND_TABLE = 0xC1339A;
constexpr uint32_t TEST_ROUTINES = 0xC1FF00;  // command n's stand-in at + 8 n

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t SAVED_SP = 0x10FD00;
constexpr uint32_t CARD_TYPE = 0x10FCF4;
constexpr uint32_t CARD_COMMAND_BYTE = 0x10FDC4;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;

constexpr uint32_t CARD_BANK_SELECT = 0x11;        // in the start/select status page
constexpr uint32_t SYSTEM_LATCH_4_CLEAR = 0x19;    // in the system latch page $3A0000

constexpr int FLAG_S = 5;
constexpr int FLAG_MASK = 7;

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
            // Each table entry is a 32-bit address stored as two words, high word first: command 3
            // gives 0xC1FF18, pushed as 0x00C1 and 0xFF18.
            table.push_back(uint16_t((TEST_ROUTINES + 8 * n) >> 16));
            table.push_back(uint16_t(TEST_ROUTINES + 8 * n));
        }
        m.patch_rom(COMMAND_TABLE, table);
        CardSlot slot;
        // Filled with 0xAA so that a 0 found later can only come from a write. The vector is
        // declared before the override that points into it, and so outlives it.
        std::vector<uint8_t> latches(0x10000, 0xAA);
        PageOverride latch_writes(0x3A, nullptr, latches.data());
        // Replaces the 0xFF that CardSlot puts in odd bytes; the service itself has to write the 0
        // expected below.
        slot.status()[CARD_BANK_SELECT] = 0xAA;

        m.flag(FLAG_S) = 1;
        m.flag(FLAG_MASK) = 7;
        m.a(7) = 0x10F200;
        m.a(4) = 0x108000;  // anything but A5: the answer is cleared through A5
        m.a(6) = 0x00ABCDEF;
        // All ones, so the later check of the whole register also proves that the upper bits were
        // cleared.
        m.d(0) = 0xFFFFFFFF;
        m.write8(CARD_COMMAND_BYTE, command);
        // A stale error answer, which must be gone by the time the routine starts.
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
                // Stays within 0x81 to 0x85: command 6 answers 0x82. Commands 0 and 5 share an
                // answer, so seen.command is what tells the routines apart.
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
        // Two longs lie on the stack, the caller's return address and below it the exit's:
        // 0x10F200 - 8 = 0x10F1F8.
        EXPECT_EQ(seen.sp, sp - 8);
        // Together with the count of 1 below, this places the single lock call after the routine,
        // not before it.
        EXPECT_FALSE(seen.locked_before);
        EXPECT_EQ(locks, 1) << "card writes locked after the routine";
        EXPECT_EQ(m.read8(CARD_ANSWER), 0x81 + command % 5) << "the routine's answer reaches the caller";
        EXPECT_EQ(m.a(7), sp);
    }
}

}  // namespace
