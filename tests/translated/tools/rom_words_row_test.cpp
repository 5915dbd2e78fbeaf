// A routine declared in one row of a routine list: the ROM's own words run from its entries, its
// body written by the translator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/routine_list.h"
#include "common/text_util.h"
#include "emit_rom_words.h"
#include "generated_files.h"
#include "image_fixture.h"

namespace {

// The folder name matters, because the 30 in front of it becomes the subsystem of the parsed
// routines. Each call overwrites the same routines.txt, and the temporary stream closes at the end
// of its statement, so the text is on disk before the parser opens it. A failed parse does not
// stop the caller, which therefore checks the size before it indexes the result.
std::vector<tools::ListedRoutine> parse(const std::string& text) {
    std::filesystem::path dir = std::filesystem::path(scratch_dir()) / "30_rows";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "routines.txt") << text;
    std::vector<tools::ListedRoutine> routines;
    EXPECT_TRUE(tools::parse_routine_list((dir / "routines.txt").string(), routines)) << text;
    return routines;
}

// A row is complete on its own line, so an ordinary routine can follow it and another row can
// follow that one. The optional word before the addresses selects the constant handed to
// run_rom_words: banked, data, or nothing for program ROM 1 code.
TEST(RomWordsRow, DeclaresAWholeRoutineAndItsBody) {
    const std::vector<tools::ListedRoutine> routines =
        parse("rom_words table_words_00f068 00F068 $00F070 : the table's longs run as ORI.B #imm,D0  # not a comment\n"
              "routine after\n"
              "  entries 001000\n"
              "rom_words window_words banked 200016 : window data decoded as code\n"
              "rom_words data_words data 0A0000 : program ROM 1 data decoded as code\n");
    ASSERT_EQ(routines.size(), 4u);
    const tools::ListedRoutine& row = routines[0];
    EXPECT_EQ(row.name, "table_words_00f068");
    EXPECT_EQ(row.subsystem, 30);
    EXPECT_EQ(row.entries, (std::vector<uint32_t>{0xF068, 0xF070}));
    EXPECT_TRUE(row.rom_words);
    EXPECT_FALSE(row.handwritten);
    EXPECT_FALSE(tools::translated_from_bytes(row));
    EXPECT_TRUE(tools::translated_from_bytes(routines[1]));
    // After the colon a # belongs to the note and starts no comment, which is why the note keeps
    // it along with both spaces in front of it.
    EXPECT_EQ(row.rom_words_note, "the table's longs run as ORI.B #imm,D0  # not a comment");
    EXPECT_EQ(routines[1].entries, std::vector<uint32_t>{0x1000});

    // The emitted comment joins the note's words with single spaces, so the two spaces before the
    // # come out as one here.
    EXPECT_EQ(tools::emit_rom_words_routine(row),
              "// the table's longs run as ORI.B #imm,D0 # not a comment\n"
              "void tr_table_words_00f068() {\n"
              "    run_rom_words(PROGRAM_ROM_1_WORDS, {0x00F068u, 0x00F070u});\n"
              "}\n");
    EXPECT_NE(tools::emit_rom_words_routine(routines[2]).find("run_rom_words(BANKED_WINDOW_WORDS, {0x200016u});"),
              std::string::npos);
    EXPECT_NE(tools::emit_rom_words_routine(routines[3]).find("run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0000u});"),
              std::string::npos);
}

// The note is 230 characters long with a space at its end: ten words of seven characters and
// twenty of eight, each counted with its space. That cannot fit on one line of at most 100.
TEST(RomWordsRow, ALongNoteIsWrappedBetweenWords) {
    tools::ListedRoutine r;
    r.name = "long_note";
    r.entries = {0x1000};
    r.rom_words = true;
    for (int i = 0; i < 30; ++i) r.rom_words_note += "words" + std::to_string(i) + " ";
    std::string text = tools::emit_rom_words_routine(r);
    // The loop looks at lines that end in a newline, and lines counts them all. The function
    // itself takes three, so more than four means that the note was split into at least two.
    size_t start = 0, lines = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1, ++lines) {
        std::string line = text.substr(start, end - start);
        EXPECT_LE(line.size(), 100u) << line;
        if (line.rfind("//", 0) == 0) {
            EXPECT_NE(line.back(), ' ') << line;
        }
    }
    EXPECT_GT(lines, 4u);
    EXPECT_NE(text.find("words0 "), std::string::npos);
    // The last word must be followed directly by the newline, with the note's final space dropped.
    EXPECT_NE(text.find("words29\n"), std::string::npos);
}

// A folder's generated files hold its rows' routines in list order; only a file that holds one
// includes the runner of the ROM's words.
TEST(RomWordsRow, GoesIntoTheFolderFilesInListOrder) {
    const std::vector<tools::ListedRoutine> routines =
        parse("rom_words first_words 001000 : the first words\n"
              "rom_words second_words 001004 : the second words\n");
    // Each code only points at its row, so the routines vector has to outlive codes and must not
    // be resized in between. Nothing is decoded for these rows; listed is the one field the test
    // sets.
    std::vector<tools::RoutineCode> codes(routines.size());
    for (size_t i = 0; i < routines.size(); ++i) codes[i].listed = &routines[i];
    const std::string stem = scratch_dir() + "/30_rows_gen";
    // The last argument is the number of files, named by the stem plus _0 and _1. Two rows over
    // two files put one in each.
    ASSERT_TRUE(tools::write_routine_files(codes, "30_rows", stem, 2));
    std::string first, second;
    ASSERT_TRUE(tools::read_file(stem + "_0.cpp", first));
    ASSERT_TRUE(tools::read_file(stem + "_1.cpp", second));
    EXPECT_NE(first.find("#include \"translated/runtime/rom_words_runner.h\""), std::string::npos);
    EXPECT_NE(first.find("void tr_first_words() {\n    run_rom_words(PROGRAM_ROM_1_WORDS, {0x001000u});"),
              std::string::npos);
    EXPECT_EQ(first.find("tr_second_words"), std::string::npos);
    EXPECT_NE(second.find("void tr_second_words() {"), std::string::npos);

    // A file is still written when there are no routines at all, and it must come without the
    // include.
    ASSERT_TRUE(tools::write_routine_files({}, "30_rows", stem + "_none", 1));
    std::string none;
    ASSERT_TRUE(tools::read_file(stem + "_none_0.cpp", none));
    EXPECT_EQ(none.find("rom_words_runner.h"), std::string::npos);
}

}  // namespace
