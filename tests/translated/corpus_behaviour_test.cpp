// What the corpus's hand-written routine and its cycle override do, checked by their effects.
#include <gtest/gtest.h>

#include "conformance.h"
#include "machine/bus.h"

void tr_hand_example();
void tr_overridden();
void tr_copy_longs_behind();
void tr_wait_while_byte_set();

namespace {

class CorpusBehaviour : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        ASSERT_TRUE(load_conformance_images(MG_CONFORMANCE_PROG_IMAGE, MG_CONFORMANCE_SYS_IMAGE, images, message))
            << message;
        setup_conformance_bus(images);
        cpu = CpuState{};
        cpu.m68k_flags[FLAG_S] = 1;
        cpu.m68k_regs[REG_A7] = 0x10F000;
        mem_write32(0x10F000, 0x00ABCDEF);
    }
    ConformanceImages images;
};

TEST_F(CorpusBehaviour, HandWrittenRoutineClearsD0AndReturns) {
    cpu.m68k_regs[REG_D0] = 0x12345678;
    cpu.m68k_regs[REG_PC] = 0x00C000;
    cpu.m68k_flags[FLAG_X] = 1;
    tr_hand_example();
    EXPECT_EQ(cpu.m68k_regs[REG_D0], 0u);
    EXPECT_EQ(cpu.m68k_flags[FLAG_Z], 1);
    EXPECT_EQ(cpu.m68k_flags[FLAG_X], 1) << "MOVEQ leaves X";
    EXPECT_EQ(cpu.m68k_regs[REG_PC], 0x00ABCDEFu);
    EXPECT_EQ(cpu.m68k_regs[REG_A7], 0x10F004u);
    EXPECT_EQ(cpu.cycles, 20);
    EXPECT_EQ(cpu.instr_count, 2u);
}

TEST_F(CorpusBehaviour, OverriddenInstructionChargesItsRecordedCount) {
    cpu.m68k_regs[REG_D0] = 1;
    cpu.m68k_regs[REG_D0 + 1] = 2;
    cpu.m68k_regs[REG_D0 + 2] = 3;
    cpu.m68k_regs[REG_PC] = 0x00B800;
    tr_overridden();
    EXPECT_EQ(cpu.m68k_regs[REG_D0], 6u);
    EXPECT_EQ(cpu.cycles, 8 + 6 + 16);
    EXPECT_EQ(cpu.instr_count, 3u);
    EXPECT_EQ(cpu.m68k_regs[REG_PC], 0x00ABCDEFu);
}

// With no budget to speak of, a copy loop runs all its passes at once and leaves at its end.
TEST_F(CorpusBehaviour, CopyLoopWithTheLargestBudgetRunsToItsEnd) {
    for (uint32_t i = 0; i < 64; ++i) mem_write8(0x100200 + i, static_cast<uint8_t>(i + 1));
    cpu.m68k_regs[REG_A0 + 4] = 0x100200;
    cpu.m68k_regs[REG_D0 + 5] = 0xABCD000F;  // 16 passes
    cpu.m68k_regs[REG_PC] = 0x00BA00;
    cpu.cycle_budget = INT64_MAX;
    tr_copy_longs_behind();
    for (uint32_t i = 0; i < 64; ++i) ASSERT_EQ(mem_read8(0x1001FC + i), i + 1) << i;
    EXPECT_EQ(cpu.m68k_regs[REG_D0 + 5], 0xABCDFFFFu);
    EXPECT_EQ(cpu.m68k_regs[REG_A0 + 4], 0x100240u);
    EXPECT_EQ(cpu.m68k_regs[REG_A0 + 5], 0x10023Cu);
    EXPECT_EQ(cpu.m68k_regs[REG_PC], 0x00ABCDEFu);
    // LEA 8, then 16 passes of MOVE.L (A4)+,(A5)+ 20 and DBF: 15 taken at 10, the last at 14; RTS 16.
    EXPECT_EQ(cpu.cycles, 8 + 16 * 20 + 15 * 10 + 14 + 16);
    EXPECT_EQ(cpu.instr_count, 1u + 32u + 1u);
}

// A wait on a flag in work RAM that stays set: every pass up to the budget at once, leaving at
// the loop's head as the pass that reaches the budget would.
TEST_F(CorpusBehaviour, WaitLoopOnAPlainFlagCountsItsPassesToTheBudget) {
    struct Case {
        int64_t start;
        int64_t budget;
        uint32_t passes;
    };
    // TST.B (A0) 8 and BNE.S taken 10: 18 cycles a pass; one pass runs even past the budget.
    const Case cases[] = {{0, 1000, 56}, {0, 18 * 40, 40}, {100, 101, 1}, {500, 400, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        mem_write8(0x100300, 0x80);
        cpu.m68k_regs[REG_A0] = 0x100300;
        cpu.m68k_regs[REG_PC] = 0x00BD00;
        cpu.cycles = c.start;
        cpu.instr_count = 0;
        cpu.cycle_budget = c.budget;
        tr_wait_while_byte_set();
        EXPECT_EQ(cpu.m68k_regs[REG_PC], 0x00BD00u);
        EXPECT_EQ(cpu.cycles, c.start + 18 * int64_t{c.passes});
        EXPECT_EQ(cpu.instr_count, 2u * c.passes);
        EXPECT_EQ(cpu.m68k_flags[FLAG_N], 1);
        EXPECT_EQ(cpu.m68k_flags[FLAG_Z], 0);
    }
    // A clear flag: one pass and out through the RTS.
    mem_write8(0x100300, 0);
    cpu.m68k_regs[REG_PC] = 0x00BD00;
    cpu.cycles = 0;
    cpu.instr_count = 0;
    cpu.cycle_budget = 1000;
    tr_wait_while_byte_set();
    EXPECT_EQ(cpu.m68k_regs[REG_PC], 0x00ABCDEFu);
    EXPECT_EQ(cpu.cycles, 8 + 8 + 16);  // BNE.S not taken: 8
    EXPECT_EQ(cpu.m68k_flags[FLAG_Z], 1);
}

}  // namespace
