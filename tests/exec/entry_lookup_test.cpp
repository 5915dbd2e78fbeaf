// The lookup tables that exec_init builds from the entry table.
#include "core/entry_lookup.h"

#include <gtest/gtest.h>

#include <vector>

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
        {0x1C00400, probe_b},  // shares the slot of $C00400 and, later, takes it over
        {0x100000000ull, probe_c},  // above 32 bits: no PC can be it, so slot 0 keeps $000000
        {0xC20500, probe_a},        // listed at a mirror: entered there only
    });
    EXPECT_EQ(interp_only, 0);
    struct Case {
        uint32_t pc;
        NativeRoutine expected;
    };
    // A routine is found only at the exact address it is listed at: a PC that merely shares
    // its slot runs in the interpreter rather than in a routine that does not contain it.
    const Case cases[] = {
        {0x000000, probe_a},   {0x009A72, probe_a},  {0x009A73, nullptr},
        {0x009A74, nullptr},   {0x0FFFFE, probe_b},  {0xFF009A72, nullptr},
        {0x01000000, nullptr}, {0x100000, nullptr},  {0x200016, probe_b},
        {0x2F7120, probe_c},   {0x2F7121, nullptr},  {0x1C00400, probe_b},
        {0xC00400, nullptr},   {0xC20400, nullptr},  {0xFFC00400, nullptr},
        {0xC10400, nullptr},   {0xD00000, nullptr},  {0x3C0000, nullptr},
        {0xC20500, probe_a},   {0xC00500, nullptr},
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

// Many entries of a few routines, in every window, after a smaller table: each entry finds its
// own routine (not one of the others kept beside it), the words between entries none.
TEST(EntryLookup, ManyEntriesEachFindTheirOwnRoutine) {
    reset_test_machine();
    init_exec({{0x001000, probe_a}});
    const NativeRoutine routines[] = {probe_a, probe_b, probe_c};
    std::vector<EntryRecord> table;
    auto address = [](uint32_t i) {
        uint32_t window = i % 3;
        uint32_t offset = (i / 3) * 4;  // every other word
        return window == 0 ? offset : window == 1 ? 0x200000 + offset : 0xC00000 + offset;
    };
    const uint32_t entries = 30000;
    for (uint32_t i = 0; i < entries; ++i) table.push_back({address(i), routines[(i / 3) % 3]});
    init_exec(table);
    for (uint32_t i = 0; i < entries; ++i) {
        SCOPED_TRACE(testing::Message() << std::hex << address(i));
        ASSERT_EQ(lookup_entry(address(i)), routines[(i / 3) % 3]);
        ASSERT_EQ(lookup_entry(address(i) + 2), nullptr);
    }
}

}  // namespace
