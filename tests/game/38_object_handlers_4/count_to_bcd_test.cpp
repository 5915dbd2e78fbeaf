// count_to_bcd: a count in D7.w becomes BCD by counting up, with its odd low end (1 gives 0).
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t COUNT_TO_BCD = 0x01B0EE, BEFORE_LOOP = 0x01B100, LOOP_HEAD = 0x01B102;

TEST(CountToBcd, CountsBecomeBcdWithUpperBitsAndXClear) {
    struct Case {
        uint16_t count;
        uint32_t bcd;
    };
    const Case cases[] = {{0, 0},        {1, 0},          {2, 0x0002},  {9, 0x0009},   {10, 0x0010},
                          {56, 0x0056},  {99, 0x0099},    {100, 0x0100}, {120, 0x0120}, {255, 0x0255},
                          {9999, 0x9999}, {0x8000, 0},     {0xFFFF, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        GameMachine m;
        m.d(7) = 0xABCD0000u | c.count;  // junk above the count word
        set_ccr(m, 0x1F);
        ASSERT_TRUE(m.call(COUNT_TO_BCD));
        EXPECT_EQ(m.d(7), c.bcd);
        EXPECT_EQ(m.d(1), 1u);
        EXPECT_EQ(m.d(2), 0u);
        EXPECT_EQ(m.d(6), c.bcd & 0xFF);
        EXPECT_EQ(m.flag(FLAG_X), 0);
    }
}

// A pass cut at the loop head resumes there and ends with the same result.
TEST(CountToBcd, LoopResumedAtItsHeadEndsAlike) {
    GameMachine m;
    constexpr uint32_t RET = 0x0FFFE0;
    m.d(7) = 156;
    m.a(7) -= 4;
    m.write32(m.a(7), RET);
    m.run_block(COUNT_TO_BCD, 0);
    EXPECT_EQ(m.pc(), LOOP_HEAD);
    int blocks = 1;
    while (m.pc() != RET && blocks < 1000) {
        m.run_block(m.pc(), cpu.cycles);  // a budget already reached: one loop pass per block
        ++blocks;
    }
    EXPECT_EQ(m.pc(), RET);
    EXPECT_GT(blocks, 100);
    EXPECT_EQ(m.d(7), 0x0156u);
}

// Entered before the loop head with the loop registers as count_to_bcd sets them: D0.w + 1 passes.
TEST(CountToBcd, EntryBeforeTheLoopCountsD0PlusOne) {
    GameMachine m;
    m.d(0) = 2;
    m.d(1) = 1;
    m.d(2) = 0;
    m.d(6) = 0;
    m.d(7) = 0;
    set_ccr(m, 0);
    ASSERT_TRUE(m.call(BEFORE_LOOP));
    EXPECT_EQ(m.d(7), 0x0003u);
}

}  // namespace
