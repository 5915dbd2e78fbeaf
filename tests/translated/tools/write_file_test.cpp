// The build tools' file writer: a file it cannot write is named with the reason, and the build
// step fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text_util.h"
#include "image_fixture.h"

namespace {

TEST(WriteFile, NamesTheFileAndTheReasonItCannotBeWritten) {
    const std::string dir = scratch_dir() + "/write_file";
    std::filesystem::create_directories(dir);
    struct Case {
        std::string path;
        const char* reason;
        bool compared_first;  // also through write_file_if_changed (/dev/full reads without end)
    };
    const Case cases[] = {
        {dir + "/no_such_folder/out.cpp", "No such file or directory", true},
        {dir, "Is a directory", true},
        {"/dev/full", "No space left on device", false},  // fails only when the buffer goes out
    };
    for (const Case& c : cases) {
        for (bool only_if_changed : {false, true}) {
            if (only_if_changed && !c.compared_first) continue;
            SCOPED_TRACE(c.path + (only_if_changed ? " (if changed)" : ""));
            testing::internal::CaptureStderr();
            bool written = only_if_changed ? tools::write_file_if_changed(c.path, "text\n")
                                           : tools::write_file(c.path, "text\n");
            EXPECT_FALSE(written);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "error: cannot write " + c.path + ": " + c.reason + "\n");
        }
    }
}

}  // namespace
