/*
 * Checks how the processor state handles status register writes, exception entry, reset and
 * interrupt levels, all through the global cpu and irq_pending. Tests that stack a frame or fetch
 * a vector need a BusFixture, whose constructor also clears cpu, so registers are set up after it;
 * the SetSr tests need no bus and clear cpu themselves.
 */
#include "core/cpu_state.h"

#include <gtest/gtest.h>

#include "bus_fixture.h"

namespace {
uint16_t sr() { return compose_sr(cpu.m68k_flags); }
}  // namespace

TEST(SetSr, StackSwaps) {
    struct Case {
        uint8_t s_before;
        uint16_t value;
        bool swapped;
    };
    // Bit 13 ($2000) is S, and the stack pointers trade places only when it changes: 0 to $2700
    // swaps, 1 to $2000 does not.
    const Case cases[] = {{0, 0x2700, true}, {1, 0x0000, true}, {1, 0x2000, false}, {0, 0x0000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        cpu = CpuState{};
        cpu.m68k_flags[FLAG_S] = c.s_before;
        cpu.m68k_regs[REG_A7] = 0x1000;
        cpu.m68k_regs[REG_OTHER_SP] = 0x2000;
        set_sr(c.value);
        EXPECT_EQ(cpu.m68k_regs[REG_A7], c.swapped ? 0x2000u : 0x1000u);
        EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], c.swapped ? 0x1000u : 0x2000u);
        EXPECT_EQ(sr(), c.value);
    }
}

TEST(SetSr, DropsUnimplementedBits) {
    cpu = CpuState{};
    set_sr(0xFFFF);
    // What remains is T $8000, S $2000, the mask $0700 and the five condition codes $001F.
    EXPECT_EQ(sr(), 0xA71F);
    EXPECT_EQ(cpu.m68k_flags[FLAG_T], 1);
    EXPECT_EQ(cpu.m68k_flags[FLAG_MASK], 7);
    EXPECT_EQ(cpu.cycles, 0);
}

TEST(RaiseException, FromUserStateStacksOnTheSupervisorStack) {
    BusFixture machine;
    const uint32_t user_sp = 0x10E000, super_sp = 0x10F300;
    cpu.m68k_regs[REG_A7] = user_sp;
    cpu.m68k_regs[REG_OTHER_SP] = super_sp;
    cpu.m68k_flags[FLAG_MASK] = 2;
    cpu.m68k_flags[FLAG_T] = 1;
    cpu.m68k_flags[FLAG_C] = 1;
    select_vectors(0);  // vector 47 from the cartridge's page
    uint32_t pc = raise_exception(47, 0x00E6C0);
    EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], user_sp);
    // The frame is six bytes, the old SR below the return address. The stacks swap before the
    // push, so it lands on the supervisor stack and the user pointer is saved unchanged.
    EXPECT_EQ(cpu.m68k_regs[REG_A7], super_sp - 6);
    EXPECT_EQ(mem_read16(super_sp - 6), 0x8201);  // old SR: t, mask 2, c; s clear
    EXPECT_EQ(mem_read32(super_sp - 4), 0x00E6C0u);
    // S is set and T cleared for the handler, while the mask 2 and the carry carry over.
    EXPECT_EQ(sr(), 0x2201);
    EXPECT_EQ(pc, uint32_t{machine.prog_word(47 * 4)} << 16 | machine.prog_word(47 * 4 + 2));
    EXPECT_EQ(cpu.m68k_regs[REG_PC], pc);
    EXPECT_EQ(cpu.cycles, 34);
}

TEST(RaiseException, InSupervisorStateDoesNotSwap) {
    BusFixture machine;
    cpu.m68k_flags[FLAG_S] = 1;
    cpu.m68k_regs[REG_A7] = 0x10F000;
    cpu.m68k_regs[REG_OTHER_SP] = 0x10E000;
    raise_exception(5, 0x1234);
    // A7 is already the supervisor stack here; a swap would put the frame on the other one.
    EXPECT_EQ(cpu.m68k_regs[REG_A7], 0x10EFFAu);
    EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], 0x10E000u);
    EXPECT_EQ(mem_read16(0x10EFFA), 0x2000);
    // Vector 5 comes from page $00, which shows the system ROM's first 128 bytes after reset.
    EXPECT_EQ(cpu.m68k_regs[REG_PC], uint32_t{machine.sys_word(20)} << 16 | machine.sys_word(22));
}

TEST(CpuReset, LoadsStackAndPcFromTheSystemVectors) {
    BusFixture machine;
    cpu.m68k_regs[3] = 99;
    cpu.m68k_regs[REG_OTHER_SP] = 5;
    cpu.m68k_stopped = 1;
    cpu.cycles = 1000;
    irq_pending = 2;
    cpu_reset();
    EXPECT_EQ(sr(), 0x2700);
    // The loop stops short of A7, which reset loads from the vector instead of clearing.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(cpu.m68k_regs[i], 0u) << i;
    EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], 0u);
    EXPECT_EQ(cpu.m68k_regs[REG_A7], uint32_t{machine.sys_word(0)} << 16 | machine.sys_word(2));
    EXPECT_EQ(cpu.m68k_regs[REG_PC], uint32_t{machine.sys_word(4)} << 16 | machine.sys_word(6));
    EXPECT_EQ(cpu.m68k_stopped, 0);
    // The cycle count and pending interrupts outlive a reset; both were made nonzero above so that
    // clearing them would show.
    EXPECT_EQ(cpu.cycles, 1000);
    EXPECT_EQ(irq_pending, 2);
}

TEST(PendingLevel, HighestBitWins) {
    const uint8_t pending[] = {0, 1, 2, 3, 4, 5, 7};
    const unsigned level[] = {0, 1, 2, 2, 3, 3, 3};
    // sizeof serves as the element count because the elements are single bytes. Pending 5 (binary
    // 101) gives level 3, from bit 2.
    for (size_t i = 0; i < sizeof pending; ++i) EXPECT_EQ(pending_irq_level(pending[i]), level[i]);
}

TEST(FatalBadEntry, PrintsSixDigitsAndAborts) {
    EXPECT_DEATH(fatal_bad_entry(0x009A73),
                 "fatal: recompiled routine entered at \\$009A73, which it does not contain");
}
