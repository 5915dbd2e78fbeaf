// --verify: the verified block and every line of its report.
#include "core/verify.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/exec.h"
#include "core/m68k/m68k.h"
#include "exec_fixture.h"
#include "machine/bus.h"
#include "routines.h"

namespace {

// Runs native routines with verification on, so that a block executed natively is replayed by the
// interpreter and differences are reported on stderr. The tests steer the routines through the
// shared fault variables, capture stderr and compare it with the exact expected text.
class Verify : public testing::Test {
protected:
    // Also called by hand inside tests that need a fresh machine. It clears the fault variables,
    // so a test must choose its fault after this call, and the verify counters start again from
    // zero.
    void SetUp() override {
        reset_test_machine();
        routine_calls = 0;
        check_fault = CheckFault::none;
        check_raises_vblank = false;
        fill_fault = false;
        init_exec({{block::CHECK, check_routine},
                   {block::FILL, fill_routine},
                   {block::FILL_LOOP, fill_routine},
                   {block::LINE_READS, line_reads_routine}});
        set_verify(1);
    }
    // The fault variables and the verify setting are global, so they are put back here to keep
    // them from leaking into other tests.
    void TearDown() override {
        set_verify(0);
        check_raises_vblank = false;
        check_fault = CheckFault::none;
        fill_fault = false;
    }

    // Runs the one block at pc (the budget ends the run after it) and returns stderr.
    std::string run_block(uint32_t pc) {
        start_at(pc);
        // The budget is compared with the running cycle count, so starting from 0 with a budget of
        // 1 lets the 74-cycle check block finish and stops the run before a second block.
        cpu.cycles = 0;
        // D1 gets a recognisable upper half because the block loads only its low word: AAAA0000
        // becomes AAAA1234 when the read returns 0x1234.
        cpu.m68k_regs[REG_D0 + 1] = 0xAAAA0000;
        mem_write16(0x100012, 0x1234);
        return run_capturing_stderr(1);
    }
};

std::string disassembly_line(uint32_t pc) {
    char text[256];
    m68k_disassemble(text, pc, M68K_CPU_TYPE_68000);
    char line[300];
    // The longest result is 4 + 6 + 2 + 255 characters, the newline and the terminator, 269 bytes
    // in all, so it fits the 300-byte buffer.
    std::snprintf(line, sizeof line, "    %06X  %s\n", pc, text);
    return line;
}

// The seven instructions of the check block, oldest first.
std::string check_block_listing() {
    std::string out;
    for (uint32_t pc : {0x2000u, 0x2002u, 0x2008u, 0x200Eu, 0x2010u, 0x2016u, 0x2018u})
        out += disassembly_line(pc);
    return out;
}

const char* const HEADER = "[verify] MISMATCH in block entered at $002000 (7 instructions)\n";

// The block adds the word 0x1234 to 5, giving 0x1239 in D0, and also stores it as a long. The
// counters show that one block of seven instructions ran natively and was checked once.
TEST_F(Verify, MatchingBlockPrintsNothing) {
    EXPECT_EQ(run_block(block::CHECK), "");
    EXPECT_EQ(verify_state.verify_blocks, 1u);
    EXPECT_EQ(verify_state.verify_mismatches, 0u);
    EXPECT_EQ(native_block_count, 1u);
    EXPECT_EQ(native_instr_total, 7u);
    EXPECT_EQ(cpu.m68k_regs[REG_D0], 0x1239u);
    EXPECT_EQ(mem_read32(0x100020), 0x1239u) << "the native results stand";
    EXPECT_EQ(cpu.cycles, 74);
}

TEST_F(Verify, ReportsEachKindOfDifference) {
    struct Case {
        const char* name;
        CheckFault fault;
        std::string lines;  // between the header and the listing; empty: no report at all
    };
    // An access that differs ends the matching, and replayed reads then return 0: after the wrong
    // write the interpreter gets 5 + 0 = 5 in D0 and leaves D1 at AAAA0000. The interp column
    // lists a read as 0 even when the replay received the logged value, as the later write of 1239
    // shows. Long writes appear as two word accesses. PC bits above 23 and the trace flag are not
    // compared, so those two cases expect silence.
    const Case cases[] = {
        {"register D", CheckFault::wrong_d0, "  D0 native 00001339 interp 00001239\n"},
        {"register A", CheckFault::wrong_a1, "  A1 native 00100024 interp 00100020\n"},
        {"flag", CheckFault::wrong_z, "  SR native 2704 interp 2700 (XNZVC)\n"},
        {"PC", CheckFault::wrong_pc, "  PC native 001F02 interp 001F00\n"},
        {"other SP", CheckFault::wrong_other_sp, "  other SP native 0010E002 interp 0010E000\n"},
        {"PC above bit 23 only", CheckFault::pc_high_byte, ""},
        {"t only", CheckFault::trace_bit, ""},
        {"written value", CheckFault::wrong_write,
         "  bus: interpreter write16 $100010=5 where native did write16 $100010=6\n"
         "    native W16 $100010=6            interp W16 $100010=5\n"
         "    native R16 $100012=1234         interp R16 $100012=0\n"
         "    native W16 $100020=0            interp W16 $100020=0\n"
         "    native W16 $100022=1239         interp W16 $100022=5\n"
         "  D0 native 00001239 interp 00000005\n"
         "  D1 native AAAA1234 interp AAAA0000\n"},
        {"read address", CheckFault::read_other,
         "  bus: interpreter read16 $100012 where native did read16 $100014\n"
         "    native W16 $100010=5            interp W16 $100010=5\n"
         "    native R16 $100014=0            interp R16 $100012=0\n"
         "    native W16 $100020=0            interp W16 $100020=0\n"
         "    native W16 $100022=5            interp W16 $100022=5\n"},
        {"read past the log", CheckFault::first_write_only,
         "  bus: interpreter read16 $100012 after native's last access\n"
         "    native W16 $100010=5            interp W16 $100010=5\n"
         "    native                          interp R16 $100012=0\n"
         "    native                          interp W16 $100020=0\n"
         "    native                          interp W16 $100022=5\n"},
        {"write past the log", CheckFault::no_long_write,
         "  bus: interpreter write16 $100020=0 after native's last access\n"
         "    native W16 $100010=5            interp W16 $100010=5\n"
         "    native R16 $100012=1234         interp R16 $100012=0\n"
         "    native                          interp W16 $100020=0\n"
         "    native                          interp W16 $100022=1239\n"},
        {"accesses left over", CheckFault::extra_read,
         "  bus: interpreter made 4 accesses, native 5\n"
         "    native W16 $100010=5            interp W16 $100010=5\n"
         "    native R16 $100012=1234         interp R16 $100012=0\n"
         "    native W16 $100020=0            interp W16 $100020=0\n"
         "    native W16 $100022=1239         interp W16 $100022=1239\n"
         "    native R16 $100030=0            interp \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, not per case. Without this call, memory and
        // counters would carry over and the expected count of one block would fail from the second
        // case on.
        SetUp();
        check_fault = c.fault;
        std::string expected = c.lines.empty() ? "" : HEADER + c.lines + check_block_listing();
        EXPECT_EQ(run_block(block::CHECK), expected);
        EXPECT_EQ(verify_state.verify_mismatches, c.lines.empty() ? 0u : 1u);
        EXPECT_EQ(verify_state.verify_blocks, 1u);
    }
}

TEST_F(Verify, InterruptRaisedDuringTheBlockIsLeftToTheDispatcher) {
    check_raises_vblank = true;
    start_at(block::CHECK);
    // An open interrupt mask means a pending vblank could be taken at once, which is what makes a
    // replay that enters the handler visible. It has to follow start_at, so run_block, which goes
    // straight on to the run, cannot be used here.
    cpu.m68k_flags[FLAG_MASK] = 0;
    mem_write16(0x100012, 0x1234);
    EXPECT_EQ(run_capturing_stderr(1), "") << "the replay must not enter the handler";
    EXPECT_EQ(irq_pending, IRQ_VBLANK);
    EXPECT_EQ(cpu.m68k_regs[REG_PC], block::IDLE);
}

// The wrong write makes the two sides disagree on memory and D0: the replay ends with 5 in both,
// native with 6 and 0x1239. Finding the native values afterwards shows that the replay's state was
// discarded.
TEST_F(Verify, NativeResultsStandAfterAMismatch) {
    check_fault = CheckFault::wrong_write;
    run_block(block::CHECK);
    EXPECT_EQ(mem_read16(0x100010), 6);
    EXPECT_EQ(cpu.m68k_regs[REG_D0], 0x1239u);
    EXPECT_EQ(cpu.m68k_regs[REG_PC], block::IDLE);
    EXPECT_EQ(cpu.cycles, 74);
    EXPECT_EQ(cpu.m68k_stopped, 0);
}

TEST_F(Verify, LongBlockShowsAtMost64AccessesAnd48Instructions) {
    fill_fault = true;
    start_at(block::FILL);
    cpu.m68k_regs[REG_D0] = 0x12345678;
    std::string out = run_capturing_stderr(100000);
    // The faulty word is the 70th access, at 0x100100 + 69 * 2 = 0x10018A, beyond the 64 that are
    // listed. Comparison therefore covers the whole block, and only the printing is capped.
    EXPECT_EQ(
        out.rfind("[verify] MISMATCH in block entered at $002300 (73 instructions)\n"
                  "  bus: interpreter write16 $10018A=5678 where native did write16 $10018A=5679\n"
                  "    native W16 $100100=1234         interp W16 $100100=1234\n",
                  0),
        0u)
        << out;
    size_t access_lines = 0, listing_lines = 0, pos = 0;
    std::string first_listed, last_listed;
    // Splits the report into lines, relying on the output ending in a newline. Access lines are
    // told from register lines by their four leading spaces, and listing lines by the leading
    // zeros of a six-digit address below $010000.
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        std::string line = out.substr(pos, end - pos + 1);
        if (line.rfind("    native ", 0) == 0) ++access_lines;
        if (line.rfind("    00", 0) == 0) {
            if (!listing_lines++) first_listed = line;
            last_listed = line;
        }
        pos = end + 1;
    }
    EXPECT_EQ(access_lines, 64u) << "70 native accesses, 64 listed";
    EXPECT_EQ(listing_lines, 48u) << "73 instructions, the last 48 listed";
    // Counting from zero, 73 - 48 = 25 is the first instruction kept.
    EXPECT_EQ(first_listed, disassembly_line(0x230A)) << "instruction 25 is the loop's DBF";
    EXPECT_EQ(last_listed, disassembly_line(0x230E));

    // Clears the fault and the earlier D0, so the fill now writes zeros. The address read below is
    // that of the last of 35 longs, 0x100100 + 34 * 4 = 0x100188.
    SetUp();
    start_at(block::FILL);
    EXPECT_EQ(run_capturing_stderr(100000), "") << "the same block without the fault";
    EXPECT_EQ(mem_read32(0x100188), 0u);
}

TEST_F(Verify, DeviceReadsReplayWithTheValuesTheBlockRead) {
    start_at(block::LINE_READS);
    // This is cycle 3820, 20 before the boundary at 3840. It is set after start_at, and the budget
    // below is one cycle past it so that the run ends with this block.
    cpu.cycles = 5 * 768 - 20;  // the two reads fall on either side of a line boundary
    EXPECT_EQ(run_capturing_stderr(cpu.cycles + 1), "");
    // Guards the test itself: if both reads gave the same value, a replay that read the device
    // again at one fixed time could pass unnoticed.
    EXPECT_NE(cpu.m68k_regs[REG_D0] & 0xFFFF, cpu.m68k_regs[REG_D0 + 1] & 0xFFFF);
    EXPECT_EQ(verify_state.verify_mismatches, 0u);
}

TEST_F(Verify, ReportsStopAfterTwentyButTheCountGoesOn) {
    check_fault = CheckFault::wrong_d0;
    // One capture spans all the runs and the statistics, and SetUp is not repeated, so the
    // mismatch count builds up to 25 while the reports stop at 20.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 25; ++i) {
        start_at(block::CHECK);
        cpu.cycles = 0;
        cpu_run(1);
    }
    print_exec_stats();
    std::string out = testing::internal::GetCapturedStderr();
    size_t reports = 0;
    for (size_t pos = out.find("[verify] MISMATCH"); pos != std::string::npos;
         pos = out.find("[verify] MISMATCH", pos + 1))
        ++reports;
    EXPECT_EQ(reports, 20u);
    EXPECT_NE(out.find("[verify] 25 blocks checked, 25 mismatches\n"), std::string::npos) << out;
}

TEST_F(Verify, CorrectRoutinesOverAWholeProgram) {
    // Replaces the fixture's routine table with the one for the summing program.
    init_exec(sum_table());
    set_verify(1);
    start_at(block::SUM);
    set_profile(false);
    testing::internal::CaptureStderr();
    cpu_run(100000);
    print_exec_stats();
    std::string out = testing::internal::GetCapturedStderr();
    // Requires the statistics to be the very start of the output, so a mismatch report printed
    // during the run would fail this check as well as the count.
    EXPECT_EQ(out.rfind("[verify] 3 blocks checked, 0 mismatches\n[exec] ", 0), 0u) << out;
    EXPECT_EQ(cpu.m68k_regs[REG_PC], block::IDLE + 4);
}

}  // namespace
