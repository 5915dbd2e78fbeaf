// m68k_execute_run_on: where the interpreter hands back to translated code (marks, interrupts)
// and which jump targets it reports on the way.
#include <gtest/gtest.h>

#include <vector>

#include "core_fixture.h"

namespace {

constexpr uint16_t NOP = 0x4E71;
constexpr uint32_t code = 0x1000;
constexpr uint32_t handler = 0x2000;

std::vector<uint32_t> jumps;
void note_jump(uint32_t pc) { jumps.push_back(pc); }

struct Marks {
    std::vector<uint8_t> bits = std::vector<uint8_t>(0x1000000 / 16, 0);
    void mark(uint32_t a) { bits[(a & 0xFFFFFF) >> 4] |= static_cast<uint8_t>(1u << ((a >> 1) & 7)); }
};

M68kRunOn run_on_with(const Marks& marks) {
    jumps.clear();
    M68kRunOn run_on{};
    run_on.marks = marks.bits.data();
    run_on.on_jump = note_jump;
    return run_on;
}

TEST(RunOn, EndsBeforeAMarkedInstructionReachedInLineOrByAJump) {
    struct Case {
        const char* what;
        uint32_t mark;
        uint32_t end_pc;
        uint64_t instructions;
        bool jumped;
    };
    // $1000 nop; nop; bra.s $1020 ... $1020 moveq #1,d0; nop
    const Case cases[] = {
        {"in line", code + 2, code + 2, 1, false},
        {"the branch target", code + 0x20, code + 0x20, 3, true},
        {"passed over by the branch", code + 6, code + 0x22, 4, false},  // runs on to the budget
        {"at the start: one instruction runs first", code, code + 0x22, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_core(code);
        store_program(code, {NOP, NOP, 0x601A, NOP, NOP});
        store_program(code + 0x20, {0x7001, NOP, NOP});
        Marks marks;
        marks.mark(c.mark);
        M68kRunOn run_on = run_on_with(marks);
        m68k_execute_run_on(4 + 4 + 10 + 4, &run_on);
        EXPECT_EQ(reg(M68K_REG_PC), c.end_pc);
        EXPECT_EQ(run_on.instructions, c.instructions);
        EXPECT_EQ(run_on.jumped_to_mark, c.jumped);
        EXPECT_FALSE(run_on.interrupt_pending);
    }
}

TEST(RunOn, ReportsEachJumpTargetButNotALoopsRepeatsOrAMark) {
    // $1000 moveq #2,d1; $1002 dbf d1,$1002 (on itself: no jump); $1006 bra.s $100A (a step of
    // 4 bytes: no jump); $100A bra.s $1020; $1020 bsr.s $1040; $1040 rts -> $1022.
    start_core(code);
    store_program(code, {0x7202, 0x51C9, 0xFFFE, 0x6002, NOP, 0x6014});
    store_program(code + 0x20, {0x611E, NOP});
    store_program(code + 0x40, {0x4E75});
    Marks marks;
    marks.mark(code + 0x22);  // the return point
    M68kRunOn run_on = run_on_with(marks);
    m68k_execute_run_on(1000, &run_on);
    EXPECT_EQ(jumps, (std::vector<uint32_t>{code + 0x20, code + 0x40}));
    EXPECT_EQ(reg(M68K_REG_PC), code + 0x22);
    EXPECT_TRUE(run_on.jumped_to_mark);
    EXPECT_EQ(run_on.instructions, 1u + 3 + 1 + 1 + 1 + 1);
}

TEST(RunOn, LeavesAnInterruptThatBecomesAdmissibleToTheCaller) {
    // move #$2000,sr lowers the mask under a pending level 1: the call ends before the entry.
    start_core(code, 0x2700);
    store_program(code, {0x46FC, 0x2000, 0x7001, NOP});
    set_vector(25, handler);
    store_program(handler, {NOP});
    m68k_set_irq(1);
    Marks marks;
    M68kRunOn run_on = run_on_with(marks);
    EXPECT_EQ(m68k_execute_run_on(1000, &run_on), 16);
    EXPECT_TRUE(run_on.interrupt_pending);
    EXPECT_EQ(reg(M68K_REG_PC), code + 4);
    EXPECT_EQ(reg(M68K_REG_SR), 0x2000u);
    // m68k_execute takes it as before.
    EXPECT_EQ(m68k_execute(1), 44 + 4);
}

}  // namespace
