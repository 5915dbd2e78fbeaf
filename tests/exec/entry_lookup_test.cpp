// The lookup tables that exec_init builds from the entry table.
#include "core/entry_lookup.h"

#include <gtest/gtest.h>

#include "core/exec.h"
#include "exec_fixture.h"
#include "routines.h"

namespace {

TEST(EntryLookup, FindsTheRoutineOfEachWindow) {
    reset_test_machine();
    init_exec({
        {0x000000, probe_a},
        {0x009A72, probe_a},
        {0x0FFFFE, probe_b},
        {0x100000, probe_c},  // work RAM: ignored
        {0x200016, probe_b},
        {0x2F7120, probe_c},
        {0xC00400, probe_c},
        {0xD00000, probe_a},  // backup RAM: ignored
        {0x1C00400,
         probe_b},  // bits above 23 play no part: the same slot as $C00400, later row wins
    });
    EXPECT_EQ(interp_only, 0);
    struct Case {
        uint32_t pc;
        NativeRoutine expected;
    };
    const Case cases[] = {
        {0x000000, probe_a},   {0x009A72, probe_a},
        {0x009A73, probe_a},  // odd: the routine below, whose entry check then rejects it
        {0x009A74, nullptr},   {0x0FFFFE, probe_b},
        {0xFF009A72, probe_a}, {0x100000, nullptr},
        {0x200016, probe_b},   {0x2F7120, probe_c},
        {0xC00400, probe_b},   {0xC20400, probe_b},  // the system ROM repeats every 128 KB
        {0xCE0400, probe_b},   {0xC10400, nullptr},
        {0xD00000, nullptr},   {0x3C0000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pc);
        EXPECT_EQ(lookup_entry(c.pc), c.expected);
    }
}

TEST(EntryLookup, InterpreterOnlyStillBuildsTheTables) {
    reset_test_machine();
    init_exec({{0x001000, probe_a}}, true);
    EXPECT_EQ(interp_only, 1);
    EXPECT_EQ(lookup_entry(0x001000), probe_a);
}

TEST(EntryLookup, ANewInitStartsFromEmptyTables) {
    reset_test_machine();
    init_exec({{0x001000, probe_a}, {0x200000, probe_a}, {0xC00000, probe_a}});
    init_exec({{0x002000, probe_b}});
    EXPECT_EQ(lookup_entry(0x001000), nullptr);
    EXPECT_EQ(lookup_entry(0x200000), nullptr);
    EXPECT_EQ(lookup_entry(0xC00000), nullptr);
    EXPECT_EQ(lookup_entry(0x002000), probe_b);
}

}  // namespace
