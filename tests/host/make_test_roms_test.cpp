// mg_make_test_roms writes the synthetic set into any folder, making it where it is missing, and
// says why when it cannot; its usage text is asked for, or given after a word it does not take.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

TEST(MakeTestRoms, WritesIntoAnyFolderOrSaysWhyNot) {
    ScratchDir dir;
    write_text(dir.file("a-file"), "");
    struct Case {
        std::string target;
        int status;
        std::string err;
    } cases[] = {
        {dir.path, 0, ""},
        {dir.file("new/and/deeper"), 0, ""},
        {dir.file("a-file/roms"), 1, "error: cannot make the folder " + dir.file("a-file/roms") + ": Not a directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        RunResult r = run_program(MG_MAKE_TEST_ROMS, {c.target});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(std::filesystem::is_regular_file(c.target + "/prog1.rom"), c.status == 0);
    }

    // A disk that fills: the file cut short is not left to pass for a ROM.
    std::string full = dir.file("full");
    RunResult r = run_program_with_file_limit(100000, MG_MAKE_TEST_ROMS, {full});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write the ROM set to " + full + ": cannot write " + full +
                         "/prog1.rom: File too large\n");
    EXPECT_FALSE(std::filesystem::exists(full + "/prog1.rom"));
}

namespace {

// What the program writes on its standard output, swapped onto the captured stream (its standard
// error dropped).
RunResult standard_output_of(std::vector<std::string> args, const std::string& cwd) {
    args.insert(args.begin(), {"-c", "exec 3>&2; \"$0\" \"$@\" 2>/dev/null >&3", MG_MAKE_TEST_ROMS});
    return run_program("/bin/sh", args, cwd);
}

}  // namespace

// Asked for, the usage text goes to standard output, status 0; after an option it does not take,
// to standard error, status 2. Either way no folder is made, least of all one named after the
// option.
TEST(MakeTestRoms, UsageTextInsteadOfAFolder) {
    ScratchDir dir;
    const std::string usage = std::string("usage: ") + MG_MAKE_TEST_ROMS + " DIR [--full] [--silent]\n";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err_first_line;  // empty: the usage text is on standard output instead
    } cases[] = {
        {{"--help"}, 0, ""},
        {{"-h"}, 0, ""},
        {{"roms", "--full", "--help"}, 0, ""},
        {{"--bogus"}, 2, std::string(MG_MAKE_TEST_ROMS) + ": unknown option --bogus\n"},
        {{"roms", "-x"}, 2, std::string(MG_MAKE_TEST_ROMS) + ": unknown option -x\n"},
        {{"roms", "more"}, 2, std::string(MG_MAKE_TEST_ROMS) + ": a second folder more\n"},
        {{}, 2, usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no words" : c.args.back());
        RunResult r = run_program(MG_MAKE_TEST_ROMS, c.args, dir.path);
        EXPECT_EQ(r.status, c.status);
        RunResult out = standard_output_of(c.args, dir.path);
        EXPECT_EQ(out.status, c.status);
        if (c.err_first_line.empty()) {
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(out.err.rfind(usage, 0), 0u) << out.err;
        } else {
            EXPECT_EQ(r.err.rfind(c.err_first_line, 0), 0u) << r.err;
            EXPECT_NE(r.err.find(usage), std::string::npos) << r.err;
            EXPECT_EQ(out.err, "");
        }
        EXPECT_EQ(names_in(dir.path), std::vector<std::string>{});
    }
}
