// The list merged at the end is the one the check before the first frame found, in the folder it
// found: a folder moved or removed during the run, or a link at the name re-pointed, never leads
// the merge to another folder's list. The name is then left as it is, and the merge ends with a
// line that names where the run's list is, and an error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/exec.h"
#include "core/miss_list.h"
#include "exec_fixture.h"
#include "miss_list_test_support.h"

namespace {

namespace fs = std::filesystem;

// Hidden names are listed too, so a leftover copy or temporary shows up in a comparison. The names
// are sorted because directory iteration has no fixed order. A folder that does not exist throws.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class MissListPlace : public testing::Test {
protected:
    void SetUp() override {
        reset_test_machine();
        init_exec({});
        dir = fs::canonical(fresh_test_folder("mg_miss_place_"));  // the path the system names a moved folder by
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

}  // namespace

// Each case goes through the same order: check the name, change what it leads to, then merge
// through that same name. The change has to fall between the two calls, since the test is about
// the merge keeping to what the check found.
TEST_F(MissListPlace, OnlyTheListFoundAtTheCheckIsMerged) {
    enum class Change { folder_moved_link_put, folder_moved_folder_put, folder_removed, link_re_pointed };
    struct Case {
        const char* name;
        Change change;
        bool list_there;  // else a new name
    } cases[] = {
        {"folder moved, a link to another project's folder in its place", Change::folder_moved_link_put, true},
        {"a new name, its folder moved and a link put in its place", Change::folder_moved_link_put, false},
        {"folder moved, a new folder in its place", Change::folder_moved_folder_put, true},
        {"folder removed and made anew", Change::folder_removed, false},
        {"the link at the name re-pointed", Change::link_re_pointed, true},
    };
    // Its address and its note appear in no other list here, so a merge that strayed into this
    // file would change its text.
    const std::string others_list = "# another project's list\n00C000\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fs::create_directories(dir / "d");
        fs::create_directories(dir / "elsewhere");
        write_text(dir / "elsewhere" / "m.txt", others_list);
        fs::path list = dir / "d" / "m.txt";
        // The name handed to both the check and the merge. It differs from the list's own path
        // only where a link is re-pointed.
        fs::path given = list;
        if (c.change == Change::link_re_pointed) {
            given = dir / "link.txt";
            fs::create_symlink(list, given);
        }
        if (c.list_there) write_text(list, "00A000\n");

        testing::internal::CaptureStderr();
        ASSERT_EQ(check_miss_list_target(given.c_str()), 0);
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "");
        fs::path found = list;  // where the list found is at the end
        switch (c.change) {
        case Change::folder_moved_link_put:
            // The rename carries the list along to d.old, while the old path now resolves through
            // the link to elsewhere/m.txt, an existing list that a plain open of the name would
            // reach.
            fs::rename(dir / "d", dir / "d.old");
            fs::create_directory_symlink(dir / "elsewhere", dir / "d");
            found = dir / "d.old" / "m.txt";
            break;
        case Change::folder_moved_folder_put:
            // The new folder is empty, so a merge that went by the name would create m.txt in it.
            fs::rename(dir / "d", dir / "d.old");
            fs::create_directory(dir / "d");
            found = dir / "d.old" / "m.txt";
            break;
        case Change::folder_removed:
            fs::remove_all(dir / "d");
            fs::create_directory(dir / "d");
            break;
        case Change::link_re_pointed:
            // Removes the link itself, not the list it points to, so the list stays at d/m.txt and
            // found needs no change.
            fs::remove(given);
            fs::create_symlink(dir / "elsewhere" / "m.txt", given);
            break;
        }
        miss_log_reset();
        record_miss(0x001000);
        testing::internal::CaptureStderr();
        int result = dump_misses(given.c_str());
        std::string out = testing::internal::GetCapturedStderr();

        // An error is due even where the run's addresses were merged, because the name given no
        // longer leads to the list that holds them.
        EXPECT_EQ(result, -1) << out;
        EXPECT_EQ(text_of(dir / "elsewhere" / "m.txt"), others_list) << "the other folder's list is untouched";
        EXPECT_EQ(names_in(dir / "elsewhere"), std::vector<std::string>{"m.txt"}) << "nothing made in the other folder";
        // No list is left to merge into, so the error is the whole output and the checks on found
        // are passed over.
        if (c.change == Change::folder_removed) {
            EXPECT_EQ(out, "error: cannot write " + given.string() +
                               ": its folder was removed during the run; this run's entry points were not merged\n");
            EXPECT_EQ(names_in(dir / "d"), std::vector<std::string>{}) << "nothing made in the new folder";
            continue;
        }
        std::string why = c.change == Change::link_re_pointed
                              ? "it no longer leads to the list this run found; the list is in "
                              : "its folder was moved during the run; the list is in ";
        std::string ends = "error: cannot write " + given.string() + ": " + why + found.string() + "\n";
        // Guards the subtraction below: with output shorter than the expected ending, the unsigned
        // difference would wrap to a huge position and substr would throw.
        ASSERT_GE(out.size(), ends.size()) << out;
        EXPECT_EQ(out.substr(out.size() - ends.size()), ends) << out;
        EXPECT_NE(out.find(found.string() + " now lists"), std::string::npos) << out;
        // The recorded 0x001000 sorts ahead of the listed 00A000; a list that was only a new name
        // at the check holds the recorded address alone.
        EXPECT_EQ(text_of(found), c.list_there ? "001000\n00A000\n" : "001000\n");
        EXPECT_EQ(names_in(found.parent_path()), std::vector<std::string>{"m.txt"}) << "nothing left beside it";
        // Checked for this case alone: after a link is put in its place, d leads to elsewhere,
        // which rightly holds m.txt.
        if (c.change == Change::folder_moved_folder_put) {
            EXPECT_EQ(names_in(dir / "d"), std::vector<std::string>{}) << "nothing made in the new folder";
        }
    }
}
