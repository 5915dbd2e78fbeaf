// The entry table's claims: each address once, a contested address to its declared winner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/entry_claims.h"
#include "progress_figures.h"

namespace {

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
    EXPECT_EQ(tools::entry_table_listing(table), "001000 001000\n001004 001004\n002000 001004\n");
}

TEST(EntryClaims, AContestedAddressGoesToItsWinner) {
    std::vector<tools::ListedRoutine> routines = {routine("copy_one", {0x1000, 0x1008}),
                                                routine("copy_two", {0x1004, 0x1008}, {0x1008})};
    std::map<uint32_t, const tools::ListedRoutine*> table;
    ASSERT_TRUE(tools::resolve_entry_claims(routines, table));
    EXPECT_EQ(table.at(0x1008)->name, "copy_two");
    EXPECT_EQ(table.size(), 3u);
}

TEST(EntryClaims, RefusesUnsettledClaims) {
    struct Case {
        std::vector<tools::ListedRoutine> routines;
        const char* message;
    };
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

TEST(Progress, CountsAgainstTheWholeGame) {
    std::vector<tools::ListedRoutine> routines = {routine("a", {0x1000, 0x1004}), routine("b", {0xC00400}),
                                                  routine("c", {0xC00410, 0xC00412})};
    for (int i : {1, 2}) {
        routines[size_t(i)].subsystem = 4;
        routines[size_t(i)].handwritten = true;
    }
    std::map<uint32_t, const tools::ListedRoutine*> table;
    ASSERT_TRUE(tools::resolve_entry_claims(routines, table));
    // Subsystem 4's sources place $C00400-$C0041F, two of their files the same four bytes; two
    // of those bytes are chosen.
    const std::vector<tools::PlacedSection> sections = {{0xC00400, 0xC00410, "src/04_boot/a.s"},
                                                        {0xC0040C, 0xC00420, "src/04_boot/b.s"},
                                                        {0x001000, 0x001008, "src/07_tasks/c.s"}};
    tools::SubsystemBytes bytes = tools::subsystem_bytes(sections, {{0xC00402, 2, "04_boot"}});
    std::string report = tools::progress_report(routines, table, {"c"}, bytes);
    EXPECT_NE(report.find("        4         2             2          1        3             3          2"
                          "            32       2\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("        7         1             0          0        2             0          0"
                          "             8       0\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("routines: 3 of 13958"), std::string::npos) << report;
    EXPECT_NE(report.find("entries: 5 of 27924"), std::string::npos) << report;
    EXPECT_NE(report.find("$000000-$0FFFFF: 2 of 26201"), std::string::npos) << report;
    EXPECT_NE(report.find("$200000-$2FFFFF: 0 of 105"), std::string::npos) << report;
    EXPECT_NE(report.find("$C00000-$C1FFFF: 3 of 1618"), std::string::npos) << report;
}

}  // namespace

// A hand-written routine counts as running the ROM's words by its own body, whether its file holds
// it alone or beside others.
TEST(ProgressFigures, RomWordsAreFoundByTheRoutinesOwnBody) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mg_progress_rom_words";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "table_words.cpp") << "void tr_second();\nvoid tr_second() { set_effect(); }\n"
                                                 "void tr_first();\nvoid tr_first() { run_rom_words({0x100}); }\n";
    std::ofstream(folder / "alone.cpp") << "void tr_alone() {\n    run_rom_words({0x200});\n}\n";
    struct Case {
        const char* name;
        bool handwritten;
        bool expected;
    };
    for (const Case& c : {Case{"first", true, true}, Case{"second", true, false}, Case{"alone", true, true},
                          Case{"missing", true, false}, Case{"first", false, false}}) {
        SCOPED_TRACE(c.name);
        tools::ListedRoutine r = routine(c.name, {0x100});
        r.list_path = (folder / "routines_table.txt").string();
        r.handwritten = c.handwritten;
        EXPECT_EQ(tools::runs_rom_words(r), c.expected);
    }
    std::filesystem::remove_all(folder);
}
