// --interp counts the passes of a wait on plain memory at once: it must leave cycles, PC, flags
// and the count of instructions run exactly where stepping the interpreter leaves them (the fallback of a native run steps
// it), whatever the budget, wherever the slice starts in the loop.
#include <gtest/gtest.h>

#include "core/exec.h"
#include "exec_fixture.h"
#include "machine/bus.h"
#include "routines.h"

namespace {

struct Outcome {
    int64_t cycles;
    uint32_t pc;
    uint16_t sr;
    uint32_t d0;
    uint64_t instructions;  // as the [exec] line counts them
};

struct Case {
    const char* what;
    uint32_t start;
    uint16_t value;      // the waited-on byte or word
    bool flags_zero;     // Z before the start (matters when it starts at the branch)
    int64_t budget;
};

Outcome run_case(const Case& c, bool interp_only) {
    reset_test_machine();
    // An entry that the loops never reach keeps the fallback a stepping interpreter.
    init_exec({{block::CHECK, probe_a}}, interp_only);
    start_at(c.start);
    cpu.m68k_regs[REG_A0] = 0x100300;
    cpu.m68k_regs[REG_A0 + 5] = 0x108000;
    mem_write8(0x100300, static_cast<uint8_t>(c.value));
    mem_write16(0x107FF0, c.value);
    cpu.m68k_flags[FLAG_Z] = c.flags_zero;
    cpu.cycles = 1000;
    cpu_run(c.budget);
    return Outcome{cpu.cycles, cpu.m68k_regs[REG_PC], compose_sr(cpu.m68k_flags), cpu.m68k_regs[REG_D0],
                   interp_instr_total};
}

TEST(WaitLoop, InterpreterOnlyRunEndsWhereSteppingEnds) {
    // TST.B (A0) 8 + BNE.S 10; TST.W -$10(A5) 12 + BMI.W 10.
    const Case cases[] = {
        {"byte set, ends after a branch", block::WAIT_BYTE, 0x01, false, 1000 + 18 * 30},
        {"byte set, ends after a test", block::WAIT_BYTE, 0x01, false, 1000 + 18 * 30 + 3},
        {"byte set, a budget inside the first test", block::WAIT_BYTE, 0x01, false, 1001},
        {"byte clear: out of the loop", block::WAIT_BYTE, 0x00, false, 1000 + 500},
        {"at the branch, flags agree", block::WAIT_BYTE + 2, 0x01, false, 1000 + 333},
        {"at the branch, the flags of an older value", block::WAIT_BYTE + 2, 0x01, true, 1000 + 333},
        {"at the branch, the value changed since the test", block::WAIT_BYTE + 2, 0x00, false, 1000 + 333},
        {"word negative", block::WAIT_WORD, 0x8000, false, 1000 + 22 * 17 + 12},
        {"word positive: out", block::WAIT_WORD, 0x7FFF, false, 1000 + 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome stepped = run_case(c, false);
        Outcome counted = run_case(c, true);
        EXPECT_EQ(counted.cycles, stepped.cycles);
        EXPECT_EQ(counted.pc, stepped.pc);
        EXPECT_EQ(counted.sr, stepped.sr);
        EXPECT_EQ(counted.d0, stepped.d0);
        EXPECT_EQ(counted.instructions, stepped.instructions);
        EXPECT_GT(counted.instructions, 0u);
    }
}

}  // namespace
