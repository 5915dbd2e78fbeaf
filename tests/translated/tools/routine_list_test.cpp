// Routine lists: what a list can say, and the mistakes that stop the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/routine_list.h"
#include "image_fixture.h"

namespace {

// The caller picks the folder because the parser takes the subsystem number from its name. Writing
// again to the same folder replaces the earlier list, and the stream is closed before the path is
// returned.
std::string write_list(const std::string& folder, const std::string& text) {
    std::filesystem::path dir = std::filesystem::path(scratch_dir()) / folder;
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "routines.txt";
    std::ofstream(file) << text;
    return file.string();
}

// Addresses may be bare, or start with $ or 0x, and are hexadecimal in each form. A second entries
// line adds to the first instead of replacing it, so four entries come out in the order they were
// written.
TEST(RoutineList, ReadsEveryKindOfLine) {
    std::string path = write_list("12_example",
                                  "# a comment\n"
                                  "routine first_one\n"
                                  "  entries 001000 $001004 0x1008   # trailing comment\n"
                                  "  entries 00100C\n"
                                  "  extent 001000 001020\n"
                                  "  wins 001004\n"
                                  "  override 001008 cycles 6 : a register ADD.L that the code times at 6\n"
                                  "routine by_hand\n"
                                  "  entries 001020\n"
                                  "  handwritten : data words that only the effects describe\n");
    std::vector<tools::ListedRoutine> routines;
    ASSERT_TRUE(tools::parse_routine_list(path, routines));
    // The routine line of by_hand ends first_one. Stopping here on a wrong count keeps the
    // indexing below in bounds.
    ASSERT_EQ(routines.size(), 2u);
    const tools::ListedRoutine& a = routines[0];
    EXPECT_EQ(a.name, "first_one");
    EXPECT_EQ(a.folder, "12_example");
    EXPECT_EQ(a.subsystem, 12);
    EXPECT_EQ(a.entries, (std::vector<uint32_t>{0x1000, 0x1004, 0x1008, 0x100C}));
    EXPECT_TRUE(a.has_extent);
    EXPECT_EQ(a.extent_lo, 0x1000u);
    EXPECT_EQ(a.extent_hi, 0x1020u);
    EXPECT_EQ(a.wins, std::vector<uint32_t>{0x1004});
    ASSERT_EQ(a.overrides.size(), 1u);
    // The override's address is hexadecimal like the others, while its cycle count is a plain
    // number. The reason is the text after the colon, without the space in front of it.
    EXPECT_EQ(a.overrides[0].address, 0x1008u);
    EXPECT_EQ(a.overrides[0].cycles, 6);
    EXPECT_EQ(a.overrides[0].reason, "a register ADD.L that the code times at 6");
    EXPECT_TRUE(routines[1].handwritten);
    EXPECT_EQ(routines[1].handwritten_reason, "data words that only the effects describe");
    EXPECT_EQ(tools::routine_function_name(a), "tr_first_one");
}

// Each text has one mistake, and the part of the message that names it is checked, so that a list
// refused for another reason does not pass.
TEST(RoutineList, RejectsWhatTheBuildCannotUse) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The address 1000000 needs 25 bits and so fails like zz, which is not hexadecimal at all. In
    // a rom_words row the area word decides which range is valid: $200000 fails without one,
    // because the row then means program ROM 1, and $001000 fails after banked. An unknown area
    // word such as window is read as an address and gets the address message, whereas data with no
    // address after it gets the usage line.
    const Case cases[] = {
        {"entries 001000\n", "before the first 'routine' line"},
        {"routine a\n entries 001001\n", "is odd"},
        {"routine a\n entries 1000000\n", "not a 24-bit hexadecimal address"},
        {"routine a\n entries zz\n", "not a 24-bit hexadecimal address"},
        {"routine a\n", "has no entries"},
        {"routine Bad-Name\n entries 001000\n", "names use a-z"},
        {"routine a\n entries 001000\n extent 002000 001000\n", "must lie above its start"},
        {"routine a\n entries 001000\n override 001000 cycles 6\n", "needs a reason"},
        {"routine a\n entries 001000\n override 001000 cycles x : why\n", "is not a cycle count"},
        {"routine a\n entries 001000\n handwritten\n", "needs a reason"},
        {"routine a\n entries 001000\n jump 001000\n", "unknown keyword 'jump'"},
        {"rom_words a 001000\n", "needs what the words are"},
        {"rom_words a : the words\n", "use: rom_words"},
        {"rom_words a data : the words\n", "use: rom_words"},
        {"rom_words a 001001 : the words\n", "is odd"},
        {"rom_words a banked 001000 : the words\n", "outside the banked window"},
        {"rom_words a 200000 : the words\n", "outside program ROM 1"},
        {"rom_words a window 200000 : the words\n", "not a 24-bit hexadecimal address"},
        {"rom_words a 001000 : the words\n entries 001004\n", "after a rom_words row"},
    };
    for (const Case& c : cases) {
        // The folder name has a valid number, so the complaint about a missing subsystem number
        // cannot hide the mistake under test. Every case overwrites the same file.
        std::string path = write_list("05_cases", c.text);
        std::vector<tools::ListedRoutine> routines;
        // The capture ends before the checks, so the text of a failed check is not swallowed by
        // it.
        testing::internal::CaptureStderr();
        bool ok = tools::parse_routine_list(path, routines);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok) << c.text;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.text << " gave: " << err;
    }
}

// The leading zero of 07 is dropped, giving 7. A digit at the start is not enough, as 7x_frame
// gives -1 just like a name without any number.
TEST(RoutineList, FolderNameCarriesTheSubsystem) {
    EXPECT_EQ(tools::folder_subsystem("07_frame_tasks"), 7);
    EXPECT_EQ(tools::folder_subsystem("81_data"), 81);
    EXPECT_EQ(tools::folder_subsystem("frame_tasks"), -1);
    EXPECT_EQ(tools::folder_subsystem("7x_frame"), -1);
    // The list itself is valid, which leaves the folder name as the only cause of the failure.
    std::string path = write_list("no_number", "routine a\n entries 001000\n");
    std::vector<tools::ListedRoutine> routines;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(tools::parse_routine_list(path, routines));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("must start with its subsystem number"),
              std::string::npos);
}

}  // namespace
