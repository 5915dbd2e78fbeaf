// cpu_run: engine choice, interrupt entry, STOP, budgets and the fallback's miss recording.
#include <gtest/gtest.h>

#include <cstring>

#include "core/entry_lookup.h"
#include "core/exec.h"
#include "core/miss_list.h"
#include "core/processor_port.h"
#include "core/profile.h"
#include "exec_fixture.h"
#include "machine/bus.h"
#include "machine/video.h"
#include "routines.h"

namespace {

// Tests that loop over several cases call SetUp() again by hand, because the machine, the pending
// interrupts and the probe records are global and one case would leak into the next.
class Dispatcher : public testing::Test {
protected:
    void SetUp() override {
        reset_test_machine();
        routine_calls = 0;
        probe_calls.clear();
    }
};

std::vector<uint32_t> misses() {
    return std::vector<uint32_t>(miss_log.miss_list, miss_log.miss_list + miss_log.miss_count);
}

uint16_t ram_word(uint32_t address) { return mem_read16(address); }

// A zero count marks a free slot, so the count is tested before start_pc is compared. The result
// is 0 when no profiled run began at start_pc.
uint64_t profile_count(uint32_t start_pc) {
    for (const ProfileSlot& slot : profile_table)
        if (slot.count && slot.start_pc == start_pc) return slot.count;
    return 0;
}

// The state the sum program leaves, to compare engines.
struct SumResult {
    uint32_t regs[18];
    uint16_t sr;
    std::vector<uint8_t> ram;
};

// The order of the setup matters. The reset clears the CPU state, so start_at comes after it, and
// init_exec turns verify off, so set_verify has to follow init_exec.
SumResult run_sum_program(const std::vector<EntryRecord>& table, bool interp_only, bool verify) {
    reset_test_machine();
    init_exec(table, interp_only);
    set_verify(verify ? 1 : 0);
    start_at(block::SUM);
    cpu.m68k_regs[REG_D0 + 2] = 0x5A5A;
    cpu.m68k_regs[REG_D0 + 3] = 0xFFFFFFFF;
    cpu_run(100000);
    set_verify(0);
    SumResult result;
    std::memcpy(result.regs, cpu.m68k_regs, sizeof result.regs);
    result.sr = compose_sr(cpu.m68k_flags);
    result.ram.assign(get_work_ram(), get_work_ram() + 0x200);
    return result;
}

TEST_F(Dispatcher, NativeAndInterpretedEnginesAgree) {
    SumResult interp = run_sum_program(sum_table(), true, false);
    EXPECT_EQ(routine_calls, 0) << "--interp builds the tables but never calls a routine";
    EXPECT_NE(lookup_entry(block::SUM), nullptr);
    EXPECT_EQ(native_block_count, 0u);
    EXPECT_EQ(interp_instr_total, 2u + 10 * 3 + 1 + 2 + 3 + 4 + 1 + 1) << "every instruction, interpreted";
    EXPECT_EQ(miss_log.miss_count, 0u);
    // STOP is an opcode word and an immediate word, so a processor stopped at idle has its PC 4
    // bytes past the start of the STOP.
    EXPECT_EQ(interp.regs[REG_PC], block::IDLE + 4);
    EXPECT_EQ(cpu.m68k_stopped, 1);

    // The totals checked next belong to this run alone: 38 + 6 = 44, without the 44 counted in the
    // interpreter run, so the setup of a run has to clear the counters.
    SumResult native = run_sum_program(sum_table(), false, false);
    // $1000 (whole loop), $1014 and $1140 run natively; $1100, $101E and idle are interpreted.
    EXPECT_EQ(native_block_count, 3u);
    EXPECT_EQ(native_instr_total, 2u + 10 * 3 + 1 + 2 + 3);
    EXPECT_EQ(interp_instr_total, 4u + 1 + 1);
    EXPECT_EQ(misses(), (std::vector<uint32_t>{block::SUM_SUB, block::SUM_EXIT, block::IDLE}));

    for (int i = 0; i < 18; ++i) EXPECT_EQ(native.regs[i], interp.regs[i]) << "register " << i;
    EXPECT_EQ(native.sr, interp.sr);
    EXPECT_EQ(native.ram, interp.ram);
    EXPECT_EQ(ram_word(0x100000), 9);
    EXPECT_EQ(ram_word(0x100012), 0);
}

// A PC that only shares a routine's slot (odd, high bits set, a system ROM mirror) may come from
// any ROM's vectors or jumps: it runs in the interpreter exactly as under --interp, and no
// routine is entered at an address it does not contain.
TEST_F(Dispatcher, APcThatIsNoEntryRunsInTheInterpreter) {
    std::vector<EntryRecord> table = sum_table();
    table.push_back({0xC00400, probe_a});
    table.push_back({0xC00402, probe_b});
    // Each PC differs from a listed address in bits that a slot index drops. For example,
    // $01001000 without the bits above 23 is $001000, and $C20400 lies $20000, the size of the
    // system ROM, above $C00400.
    for (uint32_t pc : {block::SUM + 1, 0xFF000000u | block::SUM, 0x01000000u | block::SUM,
                        0xC20400u, 0xC00403u, 0x01C00402u, 0xFFC00402u}) {
        SCOPED_TRACE(testing::Message() << std::hex << pc);
        SumResult expected;
        // The interpreter pass has to come first, as it fills expected for the second pass. The
        // loop variable hides the global interp_only inside the loop.
        for (bool interp_only : {true, false}) {
            reset_test_machine();
            init_exec(table, interp_only);
            probe_calls.clear();
            start_at(pc);
            cpu_run(20000);
            SumResult result;
            std::memcpy(result.regs, cpu.m68k_regs, sizeof result.regs);
            result.sr = compose_sr(cpu.m68k_flags);
            result.ram.assign(get_work_ram(), get_work_ram() + 0x200);
            if (interp_only) {
                expected = result;
                continue;
            }
            EXPECT_TRUE(probe_calls.empty());
            for (int i = 0; i < 18; ++i) EXPECT_EQ(result.regs[i], expected.regs[i]) << "register " << i;
            EXPECT_EQ(result.sr, expected.sr);
            EXPECT_EQ(result.ram, expected.ram);
        }
    }
}

TEST_F(Dispatcher, EmptyTableRunsEverythingInTheInterpreter) {
    // No flag is passed here: an empty table is enough to switch the core to interpreter only,
    // which the global interp_only then shows.
    init_exec({});
    EXPECT_EQ(interp_only, 1);
    for (uint32_t pc : {0x000000u, block::SUM, 0x200000u, 0xC00400u})
        EXPECT_EQ(lookup_entry(pc), nullptr);
    start_at(block::SUM);
    cpu_run(100000);
    EXPECT_EQ(cpu.m68k_regs[REG_PC], block::IDLE + 4);
    EXPECT_EQ(cpu.cycles, 100000);
    EXPECT_EQ(native_block_count, 0u);
    EXPECT_EQ(miss_log.miss_count, 0u) << "no miss list under --interp";
}

TEST_F(Dispatcher, LimitAtOrBelowTheCycleCounterRunsNothing) {
    init_exec(sum_table());
    for (int64_t limit : {100, 50}) {
        start_at(block::SUM);
        cpu.cycles = 100;
        // With mask 0 the pending level 3 would be admitted at once, so the untouched PC and A7
        // show that the budget is tested before interrupts are offered.
        cpu.m68k_flags[FLAG_MASK] = 0;
        irq_pending = IRQ_RESET | IRQ_VBLANK;
        cpu_run(limit);
        EXPECT_EQ(cpu.cycle_budget, limit);
        EXPECT_EQ(cpu.cycles, 100);
        EXPECT_EQ(cpu.m68k_regs[REG_PC], block::SUM) << "no interrupt offered";
        EXPECT_EQ(cpu.m68k_regs[REG_A7], SUPERVISOR_SP);
        EXPECT_EQ(routine_calls, 0);
    }
}

TEST_F(Dispatcher, InterruptEntry) {
    struct Case {
        uint8_t mask;
        uint8_t s;
        uint8_t t;
        uint8_t pending;
        unsigned level;  // 0: none entered
    };
    // An interrupt is entered when its level is above the mask, and the highest pending level
    // wins. IRQ_RESET is level 3, IRQ_TIMER 2 and IRQ_VBLANK 1. So timer and vblank together enter
    // nothing at mask 2, but enter level 2 at mask 1.
    const Case cases[] = {
        {7, 1, 0, IRQ_RESET | IRQ_VBLANK, 0},
        {0, 1, 0, IRQ_RESET | IRQ_VBLANK, 3},
        {2, 1, 0, IRQ_TIMER | IRQ_VBLANK, 0},
        {1, 1, 1, IRQ_TIMER | IRQ_VBLANK, 2},
        {0, 0, 0, IRQ_VBLANK, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << int{c.mask} << " pending " << int{c.pending});
        SetUp();
        // The handlers share probe_a and the interrupted code has probe_b, so probe 0 in the
        // record means that a handler ran and probe 1 that no interrupt was taken. The recorded PC
        // tells the handlers apart.
        init_exec({{block::IRQ1_HANDLER, probe_a},
                   {block::IRQ2_HANDLER, probe_a},
                   {block::IRQ3_HANDLER, probe_a},
                   {block::JUMP_TO_IDLE, probe_b}});
        start_at(block::JUMP_TO_IDLE);
        cpu.m68k_flags[FLAG_MASK] = c.mask;
        cpu.m68k_flags[FLAG_T] = c.t;
        // Carry is set so that it can be seen in the stacked SR and, unchanged, in the SR the
        // handler runs with.
        cpu.m68k_flags[FLAG_C] = 1;
        if (!c.s) {  // user state: A7 is the user stack pointer
            cpu.m68k_flags[FLAG_S] = 0;
            cpu.m68k_regs[REG_A7] = USER_SP;
            cpu.m68k_regs[REG_OTHER_SP] = SUPERVISOR_SP;
        }
        uint16_t old_sr = compose_sr(cpu.m68k_flags);
        irq_pending = c.pending;
        cpu_run(1);  // an entry past the budget still runs the handler's first block

        ASSERT_EQ(probe_calls.size(), 1u);
        // Entering a handler does not acknowledge the interrupt. That is left to the program, and
        // the probe does not do it.
        EXPECT_EQ(irq_pending, c.pending);
        if (!c.level) {
            EXPECT_EQ(probe_calls[0].probe, 1);
            EXPECT_EQ(probe_calls[0].cycles, 0);
            EXPECT_EQ(cpu.m68k_regs[REG_A7], SUPERVISOR_SP);
            continue;
        }
        uint32_t handler = c.level == 1   ? block::IRQ1_HANDLER
                           : c.level == 2 ? block::IRQ2_HANDLER
                                          : block::IRQ3_HANDLER;
        EXPECT_EQ(probe_calls[0].probe, 0);
        EXPECT_EQ(probe_calls[0].pc, handler);
        // The 44 cycles of the interrupt entry are charged before the handler starts. The other 4
        // of the final 48 come with the probe's block.
        EXPECT_EQ(probe_calls[0].cycles, 44);
        EXPECT_EQ(cpu.cycles, 48);
        EXPECT_EQ(cpu.m68k_regs[REG_A7], SUPERVISOR_SP - 6) << "frame on the supervisor stack";
        EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], USER_SP);
        // The 6-byte frame is the old SR at the new A7 and the return PC as a long word 2 bytes
        // above it. That PC is still the start address, so none of the interrupted code ran.
        EXPECT_EQ(ram_word(SUPERVISOR_SP - 6), old_sr);
        EXPECT_EQ(mem_read32(SUPERVISOR_SP - 4), block::JUMP_TO_IDLE);
        EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2000 | c.level << 8 | 1)
            << "s set, t clear, mask = level";
    }
}

TEST_F(Dispatcher, HandlerWithoutRoutineRecordsTheMissAndRunsNothingPastTheBudget) {
    init_exec({{block::JUMP_TO_IDLE, probe_a}});
    start_at(block::JUMP_TO_IDLE);
    cpu.m68k_flags[FLAG_MASK] = 0;
    irq_pending = IRQ_TIMER;
    // The entry costs 44 cycles and uses up the budget of 1. A native handler would still run its
    // first block, but the interpreter tests the budget first, so the miss is recorded while no
    // instruction runs and the profile stays empty.
    cpu_run(1);
    EXPECT_EQ(cpu.m68k_regs[REG_PC], block::IRQ2_HANDLER);
    EXPECT_EQ(cpu.cycles, 44);
    EXPECT_EQ(interp_instr_total, 0u);
    EXPECT_EQ(misses(), std::vector<uint32_t>{block::IRQ2_HANDLER});
    for (const ProfileSlot& slot : profile_table) EXPECT_EQ(slot.count, 0u);
}

TEST_F(Dispatcher, StoppedProcessorIdlesToTheBudgetAndWakesOnAHigherLevel) {
    for (bool interp : {false, true}) {
        SCOPED_TRACE(interp ? "--interp" : "fallback");
        SetUp();
        // The code under test is not covered by this entry. It keeps the table from being empty,
        // which would force interpreter only and make both passes the same.
        init_exec({{block::JUMP_TO_IDLE, probe_a}}, interp);
        start_at(block::WAIT);  // stop #$2100
        // The STOP sets the mask to 1 and the vblank is level 1, which is not above it, so it
        // cannot wake the processor.
        irq_pending = IRQ_VBLANK;
        cpu_run(1000);
        EXPECT_EQ(cpu.m68k_stopped, 1);
        EXPECT_EQ(cpu.m68k_flags[FLAG_MASK], 1);
        EXPECT_EQ(cpu.cycles, 1000);
        uint64_t steps = interp_instr_total;

        // The limit is an absolute cycle count, not a length, so this call moves the counter on by
        // 1000.
        cpu_run(2000);
        EXPECT_EQ(cpu.cycles, 2000);
        EXPECT_EQ(interp_instr_total, steps) << "a stopped processor runs nothing";

        // Level 2 is above mask 1. The handler acknowledges the timer and leaves the vblank
        // pending, and after its return the program executes the STOP again.
        irq_pending |= IRQ_TIMER;
        cpu_run(3000);
        EXPECT_EQ(ram_word(0x100302), 1) << "the level-2 handler ran once";
        EXPECT_EQ(irq_pending, IRQ_VBLANK);
        EXPECT_EQ(cpu.m68k_stopped, 1) << "back at the STOP";
        EXPECT_EQ(cpu.m68k_regs[REG_PC], block::WAIT + 4);
        EXPECT_EQ(cpu.cycles, 3000);
    }
}

TEST_F(Dispatcher, AcknowledgeInsideTheInterpreterReachesIt) {
    for (bool interp : {false, true}) {
        SCOPED_TRACE(interp ? "--interp" : "fallback");
        SetUp();
        init_exec({{block::JUMP_TO_IDLE, probe_a}}, interp);
        start_at(block::SPIN);
        cpu.m68k_flags[FLAG_MASK] = 0;
        irq_pending = IRQ_VBLANK;
        cpu_run(20000);
        // If the interpreter did not see the acknowledge, the level would still be raised when the
        // handler returns, mask 0 would admit it again and this count would grow past 1.
        EXPECT_EQ(ram_word(0x100300), 1) << "the handler acknowledged, so it ran once";
        EXPECT_EQ(irq_pending, 0);
        EXPECT_EQ(cpu.m68k_regs[REG_PC], block::SPIN);
    }
}

TEST_F(Dispatcher, InterpreterTakesAPendingLevelOnceItsMaskAdmitsIt) {
    for (bool interp : {false, true}) {
        SCOPED_TRACE(interp ? "--interp" : "fallback");
        SetUp();
        init_exec({{block::JUMP_TO_IDLE, probe_a}}, interp);
        start_at(block::UNMASK);
        // start_at leaves the mask at 7, so the interrupt cannot be entered before the program
        // starts. It has to be taken in the middle of an interpreter run, when the program lowers
        // the mask, and the handler's return brings back the mask of 0.
        irq_pending = IRQ_VBLANK;
        cpu_run(20000);
        EXPECT_EQ(ram_word(0x100300), 1);
        EXPECT_EQ(irq_pending, 0);
        EXPECT_EQ(cpu.m68k_flags[FLAG_MASK], 0);
    }
}

TEST_F(Dispatcher, LowerBudgetFromADeviceEndsTheInterpreterRun) {
    for (bool interp : {false, true}) {
        SCOPED_TRACE(interp ? "--interp" : "fallback");
        SetUp();
        init_exec({{block::JUMP_TO_IDLE, probe_a}}, interp);
        start_at(block::TIMER_ARM);
        // Arming the timer pulls the budget down from 1000000 to the deadline while the
        // interpreter is running, so the interpreter has to look at the budget again during the
        // run rather than keep the value it started with.
        cpu_run(1000000);
        int64_t deadline = timer_deadline_get();
        EXPECT_LT(deadline, 400) << "the timer was armed by the program";
        EXPECT_EQ(cpu.cycle_budget, deadline);
        EXPECT_GE(cpu.cycles, deadline);
        EXPECT_LT(cpu.cycles, deadline + 10)
            << "returned at the first instruction past the deadline";
    }
}

TEST_F(Dispatcher, StopByOnlyLowers) {
    cpu.cycle_budget = 1000;
    // The budget becomes the smaller of the old and the new value: 1000 against 2000 stays 1000,
    // and 1000 against 500 becomes 500. A device can bring the end of a run closer but cannot put
    // it off.
    processor_stop_by(2000);
    EXPECT_EQ(cpu.cycle_budget, 1000);
    processor_stop_by(1000);
    EXPECT_EQ(cpu.cycle_budget, 1000);
    processor_stop_by(500);
    EXPECT_EQ(cpu.cycle_budget, 500);
}

TEST_F(Dispatcher, BankRule) {
    struct Case {
        uint32_t bank;
        uint32_t start;
        std::vector<int> probes;
        std::vector<uint32_t> misses;
    };
    const Case cases[] = {
        {0, block::BANK1_START, {0}, {block::IDLE}},
        // Bank 1 hides the routines of $200000-$21FFFF: interpreted up to $2F7120, and the
        // jump to $200040 is a miss although the table has a routine there.
        {1, block::BANK1_START, {2}, {block::BANK1_START, block::BANK1_FAR, block::IDLE}},
        {1, block::ROM2_HIGH, {2}, {block::IDLE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bank " << c.bank << " start " << std::hex << c.start);
        SetUp();
        init_exec({{block::BANK1_START, probe_a},
                   {block::BANK1_FAR, probe_b},
                   {block::ROM2_HIGH, probe_c}});
        // The bank is selected after SetUp, which rebuilds the bus, and before the run, so that
        // the lookup of the start address already follows it.
        bank_write(ROM_BANK_SELECT, c.bank);
        start_at(c.start);
        cpu_run(100000);  // the probes leave for idle, whose STOP ends the run
        std::vector<int> probes;
        for (const ProbeCall& call : probe_calls) probes.push_back(call.probe);
        EXPECT_EQ(probes, c.probes);
        EXPECT_EQ(misses(), c.misses);
        if (c.bank && c.start == block::BANK1_START) {
            EXPECT_EQ(cpu.m68k_regs[REG_D0 + 2], 2u);
            // The jump to $200040 is recorded as a miss without ending the run, so all four
            // instructions count under the address where the run started.
            EXPECT_EQ(profile_count(block::BANK1_START), 4u)
                << "one run through the hidden routine";
        }
    }
}

TEST_F(Dispatcher, FallbackRecordsMissesOnlyWhereItJumped) {
    init_exec({{block::JUMP_TO_IDLE, jump_to_idle_routine}});
    start_at(block::MISSES);
    // The longest 68000 instruction is 10 bytes, so a forward step of that size can be plain
    // fall-through. The loop head at $1804 is listed because a backward jump leads to it.
    cpu_run(100000);
    // Steps of up to 10 bytes (the 10-byte move, the short forward branch) are not jumps.
    EXPECT_EQ(misses(), (std::vector<uint32_t>{block::MISSES, block::MISSES_LOOP, block::MISSES_FAR,
                                               block::IDLE}));
    EXPECT_EQ(routine_calls, 1);
    // The run from $1800 takes 15 instructions and ends where it reaches the routine at $1A00. The
    // STOP at idle is the sixteenth, in a run of its own.
    EXPECT_EQ(interp_instr_total, 16u);
    EXPECT_EQ(mem_read32(0x100200), 0x11223344u);
    EXPECT_EQ(profile_count(block::MISSES), 15u);
    EXPECT_EQ(profile_count(block::IDLE), 1u);
}

// The fallback steps one instruction at a time, so a device read in it sees the time of its own
// instruction: two reads of the line counter 16 cycles apart fall on either side of a line.
TEST_F(Dispatcher, FallbackDeviceReadsSeeTheTimeOfTheirOwnInstruction) {
    init_exec({{block::JUMP_TO_IDLE, probe_a}});  // nothing at LINE_READS: the fallback runs it
    start_at(block::LINE_READS);
    cpu.cycles = 5 * 768 - 10;  // the first read in line 4, the second (16 cycles on) in line 5
    cpu_run(cpu.cycles + 200);
    EXPECT_EQ(cpu.m68k_regs[REG_D0] >> 7 & 0x1FF, 256u + 4);
    EXPECT_EQ(cpu.m68k_regs[REG_D0 + 1] >> 7 & 0x1FF, 256u + 5);
}

TEST_F(Dispatcher, BudgetExitResumesAtTheLoopHead) {
    init_exec(sum_table());
    start_at(block::SUM);
    // The routine leaves in the middle of the loop, so it has to store registers and a PC from
    // which the next cpu_run can carry on with the remaining passes.
    cpu_run(40);  // lea, moveq, then the loop's first back-edge passes the budget
    EXPECT_EQ(cpu.m68k_regs[REG_PC], block::SUM_LOOP);
    EXPECT_EQ(native_block_count, 1u);
    cpu_run(100000);
    EXPECT_EQ(ram_word(0x100012), 0);
    EXPECT_EQ(ram_word(0x100000), 9);
    EXPECT_EQ(cpu.m68k_regs[REG_PC], block::IDLE + 4);
}

using DispatcherDeath = Dispatcher;

// The dispatcher never does this (above); a routine called at a PC it does not contain is a
// fault of the translation itself, and its entry check ends the run.
TEST_F(DispatcherDeath, RoutineEnteredAtAnAddressItDoesNotContain) {
    struct Case {
        uint32_t pc;
        const char* message;
    };
    // The messages are regular expressions, hence the escaped dollar sign. The address is padded
    // to six digits but not cut to 24 bits, so the second case prints seven.
    const Case cases[] = {
        {block::SUM + 1,
         "fatal: recompiled routine entered at \\$001001, which it does not contain"},
        {0x01000000 | block::SUM,
         "fatal: recompiled routine entered at \\$1001000, which it does not contain"},
    };
    for (const Case& c : cases) {
        // The routine is called directly because cpu_run would find no entry for these PCs.
        // EXPECT_DEATH runs the block in a child process, so neither the exit nor the changed
        // state reaches the next case.
        EXPECT_DEATH(
            {
                init_exec(sum_table());
                start_at(c.pc);
                sum_routine();
            },
            c.message);
    }
}

}  // namespace
