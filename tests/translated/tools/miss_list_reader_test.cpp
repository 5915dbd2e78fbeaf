// The translation's reader of a miss list: a list whose rewrite in place was cut short is refused,
// its own bytes never taken, with the copy that holds its new list named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/miss_list_mark.h"
#include "image_fixture.h"
#include "translate/user_bytes.h"

namespace {

TEST(MissListReader, RefusesAListWhoseRewriteWasCutShort) {
    const std::string dir = scratch_dir() + "/miss_list_reader";
    std::filesystem::create_directories(dir);
    const std::string list = dir + "/misses.txt", copy = dir + "/.misses-rewrite-12";
    struct Case {
        const char* name;
        std::string named;  // what the mark names
        std::string shown;  // the copy as the line names it
    } cases[] = {
        {"a copy", copy, " (its new list is in " + copy + ")"},
        {"no copy", "/etc/passwd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cut leaves an address no run wrote (00000C) behind the mark.
        std::ofstream(list) << UNFINISHED_REWRITE_MARK << c.named << UNFINISHED_REWRITE_MARK_END << "00000C\n00A000\n";
        tools::UserBytesOptions options;
        options.misses = list;
        std::vector<tools::ListedRoutine> routines;
        tools::UserBytesReport report;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(tools::prepare_user_routines({}, {}, options, routines, report));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "error: mg_translate: " + list + " holds an unfinished rewrite" + c.shown +
                      "; a marrowgate run with --dump-misses " + list + " finishes it\n");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
