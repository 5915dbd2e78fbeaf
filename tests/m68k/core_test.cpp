// The execute loop's contract: slices, single steps, interrupts, STOP and ending a slice early.
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace {

// Each test lets start_core zero the memory and set the registers, stores machine words and
// vectors, then runs m68k_execute or m68k_take_interrupt. The returned cycles show how much ran,
// since a count such as 44 + 4 fits just one interrupt entry and one short instruction; registers
// and the stacked frame confirm the path. Programs, vectors, extra registers and the memory hook
// have to be set after start_core, which resets them or the memory they lie in.
constexpr uint16_t NOP = 0x4E71;
constexpr uint16_t STOP = 0x4E72;
constexpr uint32_t code = 0x1000;
constexpr uint32_t handler = 0x2000;

TEST(Execute, OneCycleRunsExactlyOneInstruction) {
    start_core(code);
    store_program(code, {0x2E3C, 0x1234, 0x5678, NOP});  // move.l #$12345678,d7 (12 cycles)
    EXPECT_EQ(m68k_execute(1), 12);
    EXPECT_EQ(reg(M68K_REG_D7), 0x12345678u);
    EXPECT_EQ(reg(M68K_REG_PC), code + 6);
}

TEST(Execute, RunsUntilTheCyclesAreUsed) {
    start_core(code);
    store_program(code, {NOP, NOP, NOP, NOP, NOP});
    // A slice never splits an instruction: after two NOPs 8 of 10 cycles are used, so a third runs
    // and the 2 cycles of overshoot are included in the result.
    EXPECT_EQ(m68k_execute(10), 12);  // three NOPs reach 10
    EXPECT_EQ(reg(M68K_REG_PC), code + 6);
    EXPECT_EQ(m68k_execute(0), 4);  // at least one instruction
}

TEST(Interrupts, EntryAtTheStartIsPartOfTheCallAndOneHandlerInstructionRuns) {
    start_core(code, 0x2000, 0x8000);
    // Autovectors start at 24, so level 2 uses vector 26, the long at $68.
    set_vector(24 + 2, handler);
    store_program(handler, {0x7005, NOP});  // moveq #5,d0
    m68k_set_irq(2);
    // The 44 cycles of the entry already exceed the budget of 1, yet the handler's first
    // instruction still runs, so a single step makes progress even when an interrupt is due.
    EXPECT_EQ(m68k_execute(1), 44 + 4);
    EXPECT_EQ(reg(M68K_REG_D0), 5u);
    EXPECT_EQ(reg(M68K_REG_PC), handler + 2);
    EXPECT_EQ(reg(M68K_REG_SR), 0x2200u);
    // The frame is six bytes: the SR word at $7FFA and below the old stack top the PC long at
    // $7FFC.
    EXPECT_EQ(reg(M68K_REG_SP), 0x8000u - 6);
    EXPECT_EQ(load_word(0x8000 - 6), 0x2000u);   // stacked SR
    EXPECT_EQ(load_long(0x8000 - 4), code);      // stacked PC
}

// The level equals the mask, the boundary case: a level must be greater than the mask to be taken.
TEST(Interrupts, AtOrBelowTheMaskNothingIsTaken) {
    start_core(code, 0x2300);
    store_program(code, {NOP});
    m68k_set_irq(3);
    EXPECT_EQ(m68k_take_interrupt(), 0);
    EXPECT_EQ(m68k_execute(1), 4);
    EXPECT_EQ(reg(M68K_REG_PC), code + 2);
}

TEST(Interrupts, EntryFromUserStateUsesTheSupervisorStack) {
    start_core(code, 0x0000, 0x8000);
    m68k_set_reg(M68K_REG_USP, 0x6000);
    set_vector(25, handler);
    store_program(handler, {NOP});
    m68k_set_irq(1);
    EXPECT_EQ(m68k_take_interrupt(), 44);
    EXPECT_EQ(reg(M68K_REG_SR), 0x2100u);
    EXPECT_EQ(reg(M68K_REG_SP), 0x8000u - 6);
    // The frame went to the supervisor stack, so the user's pointer has not moved.
    EXPECT_EQ(reg(M68K_REG_USP), 0x6000u);
}

TEST(Interrupts, ZeroVectorIsUsedAsItIs) {
    start_core(code, 0x2000);
    set_vector(24 + 1, 0);
    set_vector(15, 0x3000);  // the uninitialised-interrupt vector must not be used
    m68k_set_irq(1);
    EXPECT_EQ(m68k_take_interrupt(), 44);
    EXPECT_EQ(reg(M68K_REG_PC), 0u);
}

TEST(Interrupts, SampledBeforeEveryInstruction) {
    // move #$2000,sr lowers the mask; the pending level 1 is taken before the next instruction.
    start_core(code, 0x2700);
    store_program(code, {0x46FC, 0x2000, 0x7001, NOP});  // move #$2000,sr; moveq #1,d0
    set_vector(25, handler);
    store_program(handler, {0x7202, NOP});  // moveq #2,d1
    m68k_set_irq(1);
    // The budget is exact: 16 for the SR write leaves 48, the entry leaves 4, and the handler's
    // moveq uses those.
    int used = m68k_execute(16 + 44 + 4);
    EXPECT_EQ(used, 16 + 44 + 4);
    EXPECT_EQ(reg(M68K_REG_D0), 0u);  // the instruction after the SR write did not run yet
    EXPECT_EQ(reg(M68K_REG_D1), 2u);
    EXPECT_EQ(load_long(0x8000 - 4), code + 4);  // return address: the moveq after the SR write
}

void raise_level_two(uint32_t, bool is_write) {
    if (is_write) m68k_set_irq(2);
}

// The level rises in the middle of the move, which still completes; the stacked PC is therefore
// the address behind its two words.
TEST(Interrupts, RaisedFromACallbackIsTakenBeforeTheNextInstruction) {
    start_core(code, 0x2000);
    store_program(code, {0x31C0, 0x4000, 0x7001, NOP});  // move.w d0,($4000).w; moveq #1,d0
    set_vector(26, handler);
    store_program(handler, {0x7202, NOP});  // moveq #2,d1
    test_memory_hook = raise_level_two;
    EXPECT_EQ(m68k_execute(12 + 44 + 4), 12 + 44 + 4);
    test_memory_hook = nullptr;
    EXPECT_EQ(reg(M68K_REG_D0), 0u);
    EXPECT_EQ(reg(M68K_REG_D1), 2u);
    EXPECT_EQ(load_long(0x8000 - 4), code + 4);
}

TEST(Interrupts, LevelSevenIsTakenThroughAnyMaskOncePerRise) {
    start_core(code, 0x2700);
    set_vector(24 + 7, handler);
    store_program(handler, {NOP, NOP, NOP});
    m68k_set_irq(7);
    EXPECT_EQ(m68k_execute(1), 44 + 4);
    // The line is held at 7, so this step runs the handler's second NOP. Level 7 needs a new rise,
    // which the drop to 0 below makes possible.
    EXPECT_EQ(m68k_execute(1), 4);  // still at level 7: not taken again
    m68k_set_irq(0);
    m68k_set_irq(7);
    EXPECT_EQ(m68k_take_interrupt(), 44);
}

TEST(Stop, HaltsAndTheCallReturnsWithTheCyclesUsed) {
    start_core(code, 0x2700);
    store_program(code, {STOP, 0x2000, NOP});  // stop #$2000
    // The unused 996 cycles are not counted as spent; the caller has to account for the time that
    // passes while the core is stopped.
    EXPECT_EQ(m68k_execute(1000), 4);
    EXPECT_TRUE(m68k_is_stopped());
    EXPECT_EQ(reg(M68K_REG_SR), 0x2000u);
    EXPECT_EQ(reg(M68K_REG_PC), code + 4);
    // Stopped with nothing to take: returns at once, having used nothing.
    EXPECT_EQ(m68k_execute(1000), 0);
    // This is the exception to one instruction per call. A caller that loops until its cycles are
    // used must test for the stopped state, or it would never finish.
    EXPECT_EQ(m68k_execute(1), 0);
}

// The STOP itself loads SR with $2000, lowering the mask from 7 to 0; without that, level 3 would
// stay pending.
TEST(Stop, AnInterruptEndsItAndItsHandlerRuns) {
    start_core(code, 0x2700);
    store_program(code, {STOP, 0x2000, NOP});
    set_vector(27, handler);
    store_program(handler, {0x7003, NOP});
    EXPECT_EQ(m68k_execute(1), 4);
    m68k_set_irq(3);
    EXPECT_EQ(m68k_execute(1), 44 + 4);
    EXPECT_FALSE(m68k_is_stopped());
    EXPECT_EQ(reg(M68K_REG_D0), 3u);
    EXPECT_EQ(load_long(0x8000 - 4), code + 4);  // returns behind the STOP
}

TEST(Stop, StateCanBeSetAndCleared) {
    start_core(code);
    store_program(code, {NOP});
    m68k_set_stopped(true);
    EXPECT_TRUE(m68k_is_stopped());
    EXPECT_EQ(m68k_execute(100), 0);
    m68k_set_stopped(false);
    EXPECT_EQ(m68k_execute(1), 4);
}

// The privilege check comes before the operand is loaded into SR or the core halts. The frame
// holds the STOP's own address, so a plain return would run it again.
TEST(Stop, InUserStateIsAPrivilegeViolation) {
    start_core(code, 0x0000, 0x8000);
    m68k_set_reg(M68K_REG_USP, 0x6000);
    store_program(code, {STOP, 0x2000});
    set_vector(8, handler);
    EXPECT_EQ(m68k_execute(1), 4 + 34);
    EXPECT_FALSE(m68k_is_stopped());
    EXPECT_EQ(reg(M68K_REG_PC), handler);
    EXPECT_EQ(load_long(0x8000 - 4), code);  // the instruction's own address
}

uint32_t end_slice_address;
void end_slice_on_write(uint32_t address, bool is_write) {
    // The 68000 has 24 address lines, so the upper byte is dropped before comparing.
    if (is_write && (address & 0xFFFFFF) == end_slice_address) m68k_end_timeslice();
}

TEST(EndTimeslice, FromAMemoryCallbackEndsAfterTheCurrentInstruction) {
    start_core(code);
    // move.w d0,($4000).w; nop; nop ...
    store_program(code, {0x31C0, 0x4000, NOP, NOP, NOP, NOP});
    end_slice_address = 0x4000;
    test_memory_hook = end_slice_on_write;
    // The request comes during the move's write, but the move finishes and its 12 cycles are
    // returned. The request ends with this slice: the following call runs two NOPs for its 8
    // cycles.
    EXPECT_EQ(m68k_execute(100000), 12);
    test_memory_hook = nullptr;
    EXPECT_EQ(reg(M68K_REG_PC), code + 4);
    EXPECT_EQ(m68k_execute(8), 8);  // the next call runs normally
}

TEST(Registers, StackPointersFollowTheSupervisorBit) {
    start_core(code, 0x2700, 0x8000);
    m68k_set_reg(M68K_REG_USP, 0x6000);
    EXPECT_EQ(reg(M68K_REG_A7), 0x8000u);
    EXPECT_EQ(reg(M68K_REG_SP), 0x8000u);
    EXPECT_EQ(reg(M68K_REG_ISP), 0x8000u);
    m68k_set_reg(M68K_REG_SR, 0x0000);  // to user state: A7 becomes the USP
    EXPECT_EQ(reg(M68K_REG_A7), 0x6000u);
    EXPECT_EQ(reg(M68K_REG_USP), 0x6000u);
    EXPECT_EQ(reg(M68K_REG_ISP), 0x8000u);
    // In user state this changes only the inactive supervisor pointer; it shows up in A7 once the
    // S bit is set again.
    m68k_set_reg(M68K_REG_ISP, 0x9000);
    m68k_set_reg(M68K_REG_SR, 0x2000);
    EXPECT_EQ(reg(M68K_REG_A7), 0x9000u);
}

TEST(Registers, SrKeepsOnlyImplementedBits) {
    start_core(code);
    m68k_set_reg(M68K_REG_SR, 0xFFFF);
    // $A71F keeps T (bit 15), S (bit 13), the mask (bits 10-8) and the five condition codes; the
    // other bits read as zero.
    EXPECT_EQ(reg(M68K_REG_SR), 0xA71Fu);
}

TEST(Exceptions, TraceBitIsKeptButNeverTraps) {
    start_core(code, 0xA700);
    store_program(code, {NOP, NOP});
    // With a handler in the trace vector, a trap taken by mistake would show as a different PC.
    set_vector(9, handler);
    EXPECT_EQ(m68k_execute(1), 4);
    EXPECT_EQ(reg(M68K_REG_PC), code + 2);
    EXPECT_EQ(reg(M68K_REG_SR), 0xA700u);
}

TEST(Exceptions, CostTheirInstructionsTimePlus34) {
    struct Case {
        const char* what;
        std::initializer_list<uint16_t> program;
        unsigned vector;
        int cycles;
        // The faulting instruction's own address for illegal, line A, line F and unassigned words;
        // the address of the next instruction for TRAP, DIVU and CHK, which is code + 4 where an
        // immediate word follows.
        uint32_t stacked_pc;
    };
    const Case cases[] = {
        {"trap #3", {0x4E43}, 35, 38, code + 2},
        {"illegal", {0x4AFC}, 4, 38, code},
        {"line a", {0xA123}, 10, 38, code},
        {"line f $F000", {0xF000}, 11, 34, code},
        {"divu #0,d0", {0x80FC, 0x0000}, 5, 144 + 34, code + 4},
        {"chk #$10,d0 with d0 negative", {0x4180 | 0x3C, 0x0010}, 6, 14 + 34, code + 4},
        {"unassigned $4E7B", {0x4E7B}, 4, 34, code},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh start for each row also clears the previous row's vector, so an exception
        // through the wrong vector cannot reach the handler unnoticed.
        start_core(code, 0x2700, 0x8000);
        store_program(code, c.program);
        set_vector(c.vector, handler);
        m68k_set_reg(M68K_REG_D0, 0xFFFF);  // negative word for CHK
        EXPECT_EQ(m68k_execute(1), c.cycles);
        EXPECT_EQ(reg(M68K_REG_PC), handler);
        EXPECT_EQ(load_long(0x8000 - 4), c.stacked_pc);
    }
}

}  // namespace
