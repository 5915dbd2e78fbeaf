// mg_make_test_roms writes the synthetic set into any folder, making it where it is missing, and
// says why when it cannot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
