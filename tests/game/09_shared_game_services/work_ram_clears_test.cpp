// The work-RAM clears: exactly their longs become zero, the registers and flags they leave, a
// budget exit resumed at the loop head, and the two entries that start outside an instruction
// (the text word taken as TRAP #15, the ORI.B inside the first LEA).
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TEXT_WORD = 0x00E6BE;
constexpr uint32_t CLEAR_TASK_BLOCKS_LOW = 0x00E6C0;
constexpr uint32_t LOW_LOOP_HEAD = 0x00E6CC;
constexpr uint32_t CLEAR_GAME_WORK_RAM = 0x00E6D4;
constexpr uint32_t INSIDE_FIRST_LEA = 0x00E6D6;
constexpr uint32_t WORK_LOOP_HEAD = 0x00E6E0;

constexpr uint32_t GAME_WORK_LONGS = 14'271;

// A pattern with no zero byte over [from, to), so that every cleared byte shows.
void fill(GameMachine& m, uint32_t from, uint32_t to) {
    for (uint32_t a = from; a < to; a += 4) m.write32(a, 0xA5000000u | (a & 0xFFFF) | 0x00010101u);
}

struct Clear {
    const char* name;
    uint32_t entry;
    uint32_t first, end;  // the longs cleared
};

const Clear clears[] = {
    {"clear_task_blocks_low", CLEAR_TASK_BLOCKS_LOW, 0x100000, 0x100100},
    {"clear_game_work_ram", CLEAR_GAME_WORK_RAM, 0x100100, 0x100100 + 4 * GAME_WORK_LONGS},
};

TEST(WorkRamClears, ZeroExactlyTheirLongsAndLeaveTheStatedRegistersAndFlags) {
    for (const Clear& c : clears) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        fill(m, 0x100000, c.end + 8);
        m.d(0) = 0x12345678;
        m.d(7) = 0xABCD0000;
        set_ccr(m, 0x1B);  // X N V C set, Z clear
        std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(c.entry));
        for (uint32_t a = c.first; a < c.end; a += 4) ASSERT_EQ(m.read32(a), 0u) << std::hex << a;
        EXPECT_NE(m.read32(c.end), 0u) << "the long after the last is kept";
        if (c.first > 0x100000) {
            EXPECT_NE(m.read32(c.first - 4), 0u) << "the long before is kept";
        }
        EXPECT_EQ(m.a(0), c.end);
        EXPECT_EQ(m.d(0), 0u);
        EXPECT_EQ(m.d(7), 0xABCDFFFFu) << "DBRA's counter ends at $FFFF, the high word kept";
        expect_registers_kept(before, {0, 7, 8});
        EXPECT_EQ(ccr(), 0x14) << "X kept, Z from the last store";
    }
}

TEST(WorkRamClears, ABudgetExitResumesAtTheLoopHeadAndFinishesTheSame) {
    const uint32_t heads[] = {LOW_LOOP_HEAD, WORK_LOOP_HEAD};
    for (int i = 0; i < 2; ++i) {
        const Clear& c = clears[i];
        SCOPED_TRACE(c.name);
        GameMachine m;
        fill(m, 0x100000, c.end + 8);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.run_block(c.entry, cpu.cycles + 200);
        ASSERT_EQ(m.pc(), heads[i]) << "left at the loop head";
        uint32_t cleared = m.a(0) - c.first;
        EXPECT_GT(cleared, 0u);
        EXPECT_LT(cleared, c.end - c.first);
        EXPECT_EQ(m.read32(m.a(0)), 0xA5000000u | (m.a(0) & 0xFFFF) | 0x00010101u) << "not yet cleared";
        EXPECT_EQ(m.d(7) & 0xFFFF, (c.end - c.first) / 4 - 1 - cleared / 4);
        m.run_block(heads[i]);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        for (uint32_t a = c.first; a < c.end; a += 4) ASSERT_EQ(m.read32(a), 0u) << std::hex << a;
        EXPECT_NE(m.read32(c.end), 0u);
        EXPECT_EQ(m.a(0), c.end);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
    }
}

TEST(WorkRamClears, TheTextWordEnteredAsCodeTakesTrap15) {
    GameMachine m;
    const uint32_t stack = m.a(7);
    m.run_block(TEXT_WORD);
    EXPECT_EQ(m.pc(), m.read32(47 * 4)) << "continues at the address of vector 47";
    EXPECT_EQ(m.a(7), stack - 6);
    EXPECT_EQ(m.read32(stack - 4), CLEAR_TASK_BLOCKS_LOW) << "return address after the trap";
    EXPECT_EQ(m.read16(stack - 6) & 0x2000, 0x2000) << "the stacked SR";
}

TEST(WorkRamClears, TheDecodeInsideTheFirstLeaClearsFromA0AsFound) {
    // ORI.B #0,(A0) reads the byte at A0 and writes it back; then the clear starts at that A0.
    const uint32_t from = 0x100104;
    GameMachine m;
    fill(m, 0x100000, from + 4 * GAME_WORK_LONGS + 8);
    m.a(0) = from;
    const uint32_t before_first = m.read32(from - 4);
    ASSERT_TRUE(m.call(INSIDE_FIRST_LEA));
    for (uint32_t a = from; a < from + 4 * GAME_WORK_LONGS; a += 4) ASSERT_EQ(m.read32(a), 0u) << std::hex << a;
    EXPECT_EQ(m.read32(from - 4), before_first);
    EXPECT_NE(m.read32(from + 4 * GAME_WORK_LONGS), 0u);
    EXPECT_EQ(m.a(0), from + 4 * GAME_WORK_LONGS);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
}

}  // namespace
