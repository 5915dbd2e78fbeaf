// The end-of-run statistics and the interpreter profile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "core/exec.h"
#include "core/m68k/m68k.h"
#include "core/profile.h"
#include "exec_fixture.h"
#include "translated/runtime/rom_words_runner.h"
#include "routines.h"

namespace {

// The profile switch is global, so it is turned off before each test and again afterwards, to keep
// it from reaching tests outside this fixture.
class ExecStats : public testing::Test {
protected:
    void SetUp() override {
        reset_test_machine();
        set_profile(false);
    }
    void TearDown() override { set_profile(false); }

    // With the profile on, printing also frees the slots, so a second call no longer shows the
    // same profile lines.
    std::string stats() {
        testing::internal::CaptureStderr();
        print_exec_stats();
        return testing::internal::GetCapturedStderr();
    }
};

// Stands in for a translated routine: it is entered as a native block, but its instructions are
// interpreted from the ROM words and counted as such.
void sum_tail_words() { run_rom_words({block::SUM_TAIL}); }

// The text comes from the same disassembler, run on the current machine, so the expected line
// follows the loaded image. The count is right-aligned in ten columns and the address padded to
// six digits.
std::string profile_line(uint64_t count, uint32_t pc) {
    char text[256];
    m68k_disassemble(text, pc, M68K_CPU_TYPE_68000);
    char line[400];
    std::snprintf(line, sizeof line, "[profile] %10llu interpreted from $%06X  %s\n",
                  static_cast<unsigned long long>(count), pc, text);
    return line;
}

TEST_F(ExecStats, SummaryLine) {
    struct Case {
        bool interp_only;
        const char* expected;
        bool tail_from_rom_words = false;
    };
    // The total is 44 instructions in each case. The plain native run has 38 of them native, and
    // 38 / 44 is 86.36%. Moving the three tail instructions to the interpreter leaves 35 / 44, or
    // 79.55%, while the block count stays at 3.
    const Case cases[] = {
        // Interpreter only: the same 44 instructions as below, all of them interpreted.
        {true,
         "[exec] native blocks 0, native instructions 0, interpreted instructions 44 (0.00% native), 0 "
         "uncovered entry points\n"
         "[exec] of the interpreted instructions, 0 run from ROM words for translated routines\n"},
        {false,
         "[exec] native blocks 3, native instructions 38, interpreted instructions 6 (86.36% native), 3 "
         "uncovered entry points\n"
         "[exec] of the interpreted instructions, 0 run from ROM words for translated routines\n"},
        // The tail's three instructions run from its ROM words: called natively, not translated.
        {false,
         "[exec] native blocks 3, native instructions 35, interpreted instructions 9 (79.55% native), 3 "
         "uncovered entry points\n"
         "[exec] of the interpreted instructions, 3 run from ROM words for translated routines\n",
         true},
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<EntryRecord> table = sum_table();
        for (EntryRecord& e : table)
            if (c.tail_from_rom_words && e.m68k_addr == block::SUM_TAIL) e.routine = sum_tail_words;
        init_exec(table, c.interp_only);
        start_at(block::SUM);
        cpu_run(100000);
        EXPECT_EQ(stats(), c.expected);
    }
}

TEST_F(ExecStats, ProfileListsTheLargestCountsFirstAndIsConsumed) {
    init_exec(sum_table());
    // The two entries for MISSES add up in one slot to 12 + 8 = 20, ahead of CHECK with 10 and SUM
    // with 5. SUM is added first, so insertion order would give a different listing.
    profile_add(block::SUM, 5);
    profile_add(block::MISSES, 12);
    profile_add(block::CHECK, 10);
    profile_add(block::MISSES, 8);
    profile_add(block::FILL, 0);  // a run of no instructions leaves no trace
    const std::string exec_line =
        "[exec] native blocks 0, native instructions 0, interpreted instructions 0 (0.00% native), 0 "
        "uncovered entry points\n"
        "[exec] of the interpreted instructions, 0 run from ROM words for translated routines\n";
    // Printing with the profile off leaves the slots in place, which is why the next call can
    // still list them.
    EXPECT_EQ(stats(), exec_line) << "no profile unless asked for";
    set_profile(true);
    EXPECT_EQ(stats(), profile_line(20, block::MISSES) + profile_line(10, block::CHECK) +
                           profile_line(5, block::SUM) + exec_line);
    EXPECT_EQ(stats(), exec_line) << "printed slots are freed";
}

// Interpreter only there are no fallback runs to profile: the profile says so, with the count.
TEST_F(ExecStats, InterpreterOnlyProfileSaysWhyItIsEmpty) {
    init_exec(sum_table(), true);
    start_at(block::SUM);
    cpu_run(100000);
    set_profile(true);
    std::string out = stats();
    // rfind with position 0 can match at the very start alone, so this is a test for a prefix.
    EXPECT_EQ(out.rfind("[profile] interpreter only: all 44 instructions interpreted, no fallback runs to "
                        "profile\n[exec] ",
                        0),
              0u)
        << out;
}

TEST_F(ExecStats, EqualCountsPrintInSlotOrder) {
    init_exec({});
    // Repeats the hash of the profile table: a 32-bit product, wrapped on overflow, of which the
    // low bits are kept. The mask works as a remainder because PROFILE_SLOTS is a power of two.
    auto slot_of = [](uint32_t pc) { return (pc * 0x9E3779B1u) & (PROFILE_SLOTS - 1); };
    uint32_t first = block::MISSES_LOOP, second = block::MISSES_FAR;  // slots 3780 and 2352
    if (slot_of(first) > slot_of(second)) std::swap(first, second);
    // The entry of the higher slot goes in first, so a listing in insertion order would fail. With
    // slots 3780 and 2352 the swap above makes MISSES_FAR the first line.
    profile_add(second, 7);
    profile_add(first, 7);
    set_profile(true);
    std::string out = stats();
    EXPECT_EQ(out.rfind(profile_line(7, first) + profile_line(7, second), 0), 0u) << out;
}

TEST_F(ExecStats, ProfilePrintsAtMostTwentyLines) {
    init_exec({});
    // The counts run from 1 to 30, so the last address, $1000 + 2 * 29 = $103A, has the largest
    // and leads the output. The ten smallest are left out.
    for (uint32_t i = 0; i < 30; ++i) profile_add(0x1000 + 2 * i, i + 1);
    set_profile(true);
    std::string out = stats();
    size_t lines = 0;
    for (size_t pos = out.find("[profile]"); pos != std::string::npos;
         pos = out.find("[profile]", pos + 1))
        ++lines;
    EXPECT_EQ(lines, 20u);
    EXPECT_EQ(out.rfind(profile_line(30, 0x1000 + 2 * 29), 0), 0u);
}

TEST_F(ExecStats, FullProfileDropsNewStartAddresses) {
    init_exec({});
    // Distinct addresses take up every slot. After that $200000 finds no free one and its 99 is
    // lost, while $100000 already has a slot and still counts, which gives PROFILE_SLOTS + 1.
    for (uint32_t i = 0; i < PROFILE_SLOTS; ++i) profile_add(0x100000 + 2 * i, 1);
    profile_add(0x200000, 99);
    profile_add(0x100000, 1);
    uint64_t total = 0;
    for (const ProfileSlot& slot : profile_table) {
        EXPECT_NE(slot.start_pc, 0x200000u);
        total += slot.count;
    }
    EXPECT_EQ(total, PROFILE_SLOTS + 1u);
}

}  // namespace
