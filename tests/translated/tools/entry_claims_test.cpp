// The entry table's claims: each address once, a contested address to its declared winner.
#include <gtest/gtest.h>

#include "common/entry_claims.h"
#include "progress_figures.h"

namespace {

// Builds a list entry in subsystem 7; tests that need another subsystem or a hand-written routine
// change the fields afterwards. wins names the contested addresses this routine takes, and each of
// them must also be claimed by another routine.
tools::ListedRoutine routine(const char* name, std::vector<uint32_t> entries, std::vector<uint32_t> wins = {}) {
    tools::ListedRoutine r;
    r.name = name;
    r.list_path = "routines.txt";
    r.subsystem = 7;
    r.entries = std::move(entries);
    r.wins = std::move(wins);
    return r;
}

TEST(EntryClaims, EachAddressOnceAndSorted) {
    std::vector<tools::ListedRoutine> routines = {routine("b", {0x2000, 0x1004}), routine("a", {0x1000})};
    std::map<uint32_t, const tools::ListedRoutine*> table;
    ASSERT_TRUE(tools::resolve_entry_claims(routines, table));
    // Each line gives an entry and then the lowest entry of its routine: 002000 is followed by
    // 001004 although "b" lists 0x2000 first. The lines are in address order, whatever the order
    // of the routines.
    EXPECT_EQ(tools::entry_table_listing(table), "001000 001000\n001004 001004\n002000 001004\n");
}

TEST(EntryClaims, AContestedAddressGoesToItsWinner) {
    std::vector<tools::ListedRoutine> routines = {routine("copy_one", {0x1000, 0x1008}),
                                                routine("copy_two", {0x1004, 0x1008}, {0x1008})};
    std::map<uint32_t, const tools::ListedRoutine*> table;
    ASSERT_TRUE(tools::resolve_entry_claims(routines, table));
    EXPECT_EQ(table.at(0x1008)->name, "copy_two");
    // Four claims give three entries, because 0x1008 is kept once.
    EXPECT_EQ(table.size(), 3u);
}

TEST(EntryClaims, RefusesUnsettledClaims) {
    struct Case {
        std::vector<tools::ListedRoutine> routines;
        const char* message;
    };
    // The three ways to leave a claim unsettled: nobody wins a shared address, both claimants win
    // it, or a routine wins an address that it alone claims.
    const Case cases[] = {
        {{routine("one", {0x1000}), routine("two", {0x1000})}, "one list must say 'wins'"},
        {{routine("one", {0x1000}, {0x1000}), routine("two", {0x1000}, {0x1000})}, "more than one list says 'wins'"},
        {{routine("one", {0x1000}, {0x1000})}, "which no other routine claims"},
    };
    for (const Case& c : cases) {
        std::map<uint32_t, const tools::ListedRoutine*> table;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(tools::resolve_entry_claims(c.routines, table));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

// Subsystem 4: "a" by hand, "c" on the ROM's words; subsystem 7: "d" translated from bytes, one
// of its entries over a chosen byte.
TEST(Progress, CountsAgainstTheWholeGame) {
    std::vector<tools::ListedRoutine> routines = {routine("a", {0xC00400}), routine("c", {0xC00410, 0xC00412}),
                                                  routine("d", {0x1000, 0x1004})};
    // The helper puts every routine in subsystem 7, so the first two are moved to 4 here.
    for (int i : {0, 1}) routines[size_t(i)].subsystem = 4;
    routines[0].handwritten = true;
    routines[1].rom_words = true;
    std::map<uint32_t, const tools::ListedRoutine*> table;
    ASSERT_TRUE(tools::resolve_entry_claims(routines, table));
    // Subsystem 4's sources place $C00400-$C0041F, two of their files the same four bytes; two
    // of those bytes are chosen.
    const std::vector<tools::PlacedSection> sections = {{0xC00400, 0xC00410, "src/04_boot/a.s"},
                                                        {0xC0040C, 0xC00420, "src/04_boot/b.s"},
                                                        {0x001000, 0x001008, "src/07_tasks/c.s"}};
    // The end of a section is exclusive, and shared bytes count once: 16 bytes of a.s and 20 of
    // b.s overlap in $C0040C-$C0040F, which gives 32 rather than 36.
    tools::SubsystemBytes bytes = tools::subsystem_bytes(sections, {{0xC00402, 2, "04_boot"}});
    // The last argument is the set of entries whose paths run over chosen bytes; of the two
    // entries of "d" only 0x1004 is in it.
    std::string report = tools::progress_report(routines, table, bytes, {0x1004});
    // These searches compare the text exactly, so a changed column width or title has to be
    // changed in the header and in both rows.
    EXPECT_NE(report.find("subsystem  routines  by hand  ROM words  entries  by hand  ROM words  stated only  "
                          "on chosen  placed bytes  chosen\n"),
              std::string::npos)
        << report;
    // The four kinds of entry add up to the entries column: 1 by hand, 2 on ROM words, none stated
    // only and none on chosen bytes make 3.
    EXPECT_NE(report.find("        4         2        1          1        3        1          2            0"
                          "          0            32       2\n"),
              std::string::npos)
        << report;
    // Both entries of "d" are translated from bytes, so they divide into 1 stated only and 1 on
    // chosen bytes.
    EXPECT_NE(report.find("        7         1        0          0        2        0          0            1"
                          "          1             8       0\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("routines: 3 in the routine lists (the full translation divides the same code into "
                          "13958)\n"),
              std::string::npos)
        << report;
    // The totals of the three address ranges below add up to this one: 26201 + 105 + 1618 = 27924.
    // The entries found do so too: 2 + 0 + 3 = 5.
    EXPECT_NE(report.find("entries: 5 of 27924"), std::string::npos) << report;
    EXPECT_NE(report.find("$000000-$0FFFFF: 2 of 26201"), std::string::npos) << report;
    EXPECT_NE(report.find("$200000-$2FFFFF: 0 of 105"), std::string::npos) << report;
    EXPECT_NE(report.find("$C00000-$C1FFFF: 3 of 1618"), std::string::npos) << report;
    // The percentages are shares of the 2 entries translated from bytes, not of all 5, so one
    // entry on each side gives 50% twice.
    EXPECT_NE(report.find("entries written by hand: 1, run on the ROM's words: 2\n"
                          "entries translated from bytes: 2\n"
                          "  paths over no chosen byte: 1 of 2 (50.00%)\n"
                          "  paths over a chosen byte: 1 of 2 (50.00%)\n"),
              std::string::npos)
        << report;
}

}  // namespace
