// The conformance harness itself: it passes a correct routine and names what a wrong one gets
// wrong (counters an access saw and fast paths that only run with the page tables included); a
// cycle override is allowed exactly its recorded difference; a routine entered where it has no
// entry ends the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "conformance.h"
#include "machine/bus.h"
#include "translated/runtime/handwritten.h"

void tr_run_tasks();
void trc_build_sprite_blocks();

namespace {

// Hand-made versions of the lone RTS at $001228 (task_head_handler), right and wrong.
enum class Fault { none, cycles, no_count, half_read, extra_write, flag, pc, slow_by_two, late_count, only_with_pages };

template <Fault F>
void hand_rts() {
    if (cpu.m68k_regs[REG_PC] != 0x001228) fatal_bad_entry(cpu.m68k_regs[REG_PC]);
    uint32_t a7 = cpu.m68k_regs[REG_A7];
    uint32_t pc = 0;
    if (F == Fault::late_count) pc = read32(a7);  // before the instruction is charged
    cpu.cycles += F == Fault::cycles ? 14 : F == Fault::slow_by_two ? 18 : 16;
    if (F != Fault::no_count) cpu.instr_count += 1;
    if (F != Fault::late_count) pc = F == Fault::half_read ? read16(a7) : read32(a7);
    // A fast path gone wrong: seen only when the page tables are in place.
    if (F == Fault::only_with_pages && read_pages[(a7 >> 16) & 0xFFu]) get_work_ram()[0x100] ^= 1;
    if (F == Fault::extra_write) write16(a7, 0);
    if (F == Fault::flag) cpu.m68k_flags[FLAG_Z] ^= 1;
    cpu.m68k_regs[REG_A7] = a7 + 4;
    cpu.m68k_regs[REG_PC] = F == Fault::pc ? pc + 2 : pc;
}

const uint32_t rts_entry[] = {0x001228};
const TranslatedOverride two_more[] = {{0x001228, 2}};

TranslatedRoutine routine(NativeRoutine fn, const TranslatedOverride* overrides = nullptr, uint32_t count = 0) {
    return TranslatedRoutine{"hand_rts", fn, 7, 1, rts_entry, 1, overrides, count, 0x1228, 0x122A};
}

class Harness : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        ASSERT_TRUE(load_conformance_images(MG_CONFORMANCE_PROG_IMAGE, MG_CONFORMANCE_SYS_IMAGE, images, message))
            << message;
        setup_conformance_bus(images);
    }
    CaseOutcome run(const TranslatedRoutine& r) {
        CaseState state;
        make_case_state(0x5EED, 0x001228, state);
        return run_conformance_case(r, state);
    }
    ConformanceImages images;
};

TEST_F(Harness, PassesARoutineThatMatches) {
    CaseOutcome o = run(routine(hand_rts<Fault::none>));
    EXPECT_TRUE(o.same) << o.difference;
    EXPECT_EQ(o.instructions, 1u);
    EXPECT_EQ(o.cycles, 16);
}

TEST_F(Harness, NamesWhatAWrongRoutineGetsWrong) {
    struct Case {
        NativeRoutine fn;
        const char* difference;
    };
    const Case cases[] = {
        {hand_rts<Fault::cycles>, "cycles native 14 interpreter 16"},
        {hand_rts<Fault::no_count>, "the interpreter made 0 of the native block's 2 accesses"},
        {hand_rts<Fault::half_read>, "bus, in the instruction at $001228: interpreter read16"},
        {hand_rts<Fault::extra_write>, "the interpreter made 2 of the native block's 3 accesses"},
        {hand_rts<Fault::flag>, "flag Z native"},
        {hand_rts<Fault::pc>, "PC native"},
        {hand_rts<Fault::slow_by_two>, "cycles native 18 interpreter 16"},
        {hand_rts<Fault::late_count>, "counters at the read of"},
        {hand_rts<Fault::only_with_pages>, "with the page tables: work RAM at $100100"},
    };
    for (const Case& c : cases) {
        CaseOutcome o = run(routine(c.fn));
        EXPECT_FALSE(o.same);
        EXPECT_NE(o.difference.find(c.difference), std::string::npos) << o.difference;
    }
}

TEST_F(Harness, AllowsExactlyTheRecordedOverride) {
    EXPECT_TRUE(run(routine(hand_rts<Fault::slow_by_two>, two_more, 1)).same);
    CaseOutcome o = run(routine(hand_rts<Fault::none>, two_more, 1));
    EXPECT_FALSE(o.same);
    EXPECT_NE(o.difference.find("cycles native 16 interpreter 18"), std::string::npos) << o.difference;
}

TEST(TranslatedRoutineDeathTest, EndsTheRunWhenEnteredWhereItHasNoEntry) {
    cpu.m68k_regs[REG_PC] = 0x0011BE;  // inside run_tasks' first instruction, not an entry
    EXPECT_DEATH(tr_run_tasks(), "fatal: recompiled routine entered at \\$0011BE, which it does not contain");
    cpu.m68k_regs[REG_PC] = 0x010011BC;  // the entry's address with high bits set
    EXPECT_DEATH(tr_run_tasks(), "entered at \\$10011BC");
}

// A routine finds its entry by the word index above its lowest entry ($002850 here, the highest
// $002DBE): every PC that is no entry must still end the run, whatever index it comes to.
TEST(TranslatedRoutineDeathTest, NoPcNearTheEntriesOfAManyEntryRoutineRunsIt) {
    const uint32_t not_entries[] = {
        0x00284E,    // a word below the lowest entry
        0x002851,    // odd, one byte above it
        0x002864,    // even, between two entries
        0x002DBF,    // odd, just above the highest
        0x002DC0,    // the next word after the highest
        0x01002850,  // the lowest entry with a bit above the 24 set
        0x80002DBE,  // the highest with the top bit set
    };
    for (uint32_t pc : not_entries) {
        char shown[16];
        std::snprintf(shown, sizeof shown, "\\$%06X", pc);
        cpu.m68k_regs[REG_PC] = pc;
        EXPECT_DEATH(trc_build_sprite_blocks(), std::string("entered at ") + shown + ", which it does not contain");
    }
}

}  // namespace
