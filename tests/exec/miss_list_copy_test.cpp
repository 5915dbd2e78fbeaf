// A miss list's cut-short rewrite in place and what a merge leaves beside a list: the copy is the
// list's own (named after its inode, on its file system), found beside the list after a move or
// beside another link of it, readable by the list's owner when another user's run left it and by
// no one the list keeps out; the temporaries a killed run left go with the next merge, another
// list's stay.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/exec.h"
#include "core/miss_list.h"
#include "core/miss_list_mark.h"
#include "core/miss_list_rewrite.h"
#include "access_acl_fixture.h"
#include "exec_fixture.h"
#include "miss_list_test_support.h"
#include "test_mount.h"

namespace {

namespace fs = std::filesystem;

// The list's owner, and the other user whose run rewrites it (uid and gid alike).
constexpr uid_t LIST_OWNER = 65533;
constexpr uid_t OTHER_USER = 65534;

ino_t inode_of(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// In a child process: takes the user's uid and gid, no other groups. False when it cannot.
bool become(uid_t user) { return setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0; }

// The child's rewrite stops before step (before_rewrite_step), as a kill would stop it.
int stop_at = 0;
void exit_at_step(int step) {
    if (step == stop_at) std::_Exit(0);
}

// In a child process as user (root: user 0): merges addresses into list, its rewrite in place
// stopped before step (0: not stopped). The child's exit status: 0 when stopped, 10 when the
// merge succeeded, 11 when it failed, 12 when the user could not be taken.
ChildRun merge_as(const std::string& err_path, uid_t user, const std::string& list, const std::vector<uint32_t>& addresses,
                  int step = 0) {
    return run_in_child(err_path, [&] {
        if (user != 0 && !become(user)) return 12;
        miss_log_reset();
        for (uint32_t a : addresses) record_miss(a);
        stop_at = step;
        before_rewrite_step = exit_at_step;
        return dump_misses(list.c_str()) == 0 ? 10 : 11;
    });
}

int exit_status(const ChildRun& run) { return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1; }

std::string merged_line(const std::string& list, size_t misses, size_t listed, size_t new_count) {
    return "[exec] " + std::to_string(misses) + " new entry points; " + list + " now lists " + std::to_string(listed) +
           "\n[exec] " + std::to_string(new_count) + " of them were not listed before\n";
}

std::string mark_naming(const std::string& copy) {
    return std::string(UNFINISHED_REWRITE_MARK) + copy + std::string(UNFINISHED_REWRITE_MARK_END);
}

class MissListCopy : public testing::Test {
protected:
    void SetUp() override {
        reset_test_machine();
        init_exec({});
        dir = fresh_test_folder("mg_miss_copy_");
        chmod(dir.c_str(), 0755);  // open to the other users the tests run as
        err = (dir / "err.txt").string();
    }
    void TearDown() override {
        fs::remove_all(dir);
        before_rewrite_step = nullptr;
    }
    // Runs dump_misses on list in this process, returning its result and what it printed.
    std::pair<int, std::string> dump(const std::string& list) {
        testing::internal::CaptureStderr();
        int result = dump_misses(list.c_str());
        return {result, testing::internal::GetCapturedStderr()};
    }

    fs::path dir;
    std::string err;
};

}  // namespace

// Another user's run rewrites a list in a sticky folder in place (it cannot give a new file the
// list's owner) and is killed with the list marked. The copy it left is that user's file, which
// anyone who may write the folder could have put there: the list's owner's run takes it for no
// copy of the program's, says so, and leaves the list and the copy as they were. That user's next
// run finishes the list from its own copy and removes it, whether the list has a second link or
// not (its run rewrites it in place either way).
TEST_F(MissListCopy, CutShortRewriteOfAnotherUserIsFinishedByThatUsersNextRun) {
    if (geteuid() != 0) GTEST_SKIP() << "files of other users take root";
    const std::vector<uint32_t> old_addresses{0x001000, 0x00A000}, others{0x003000, 0x005000}, owners{0x004000};
    for (bool second_link : {false, true}) {
        SCOPED_TRACE(second_link ? "a list with a second link" : "a list of one link");
        SetUp();
        std::string shared = (dir / "shared").string();
        fs::create_directory(shared);
        ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
        std::string list = shared + "/misses.txt";
        write_text(list, list_of(old_addresses));
        ASSERT_EQ(chown(list.c_str(), LIST_OWNER, LIST_OWNER), 0);
        ASSERT_EQ(chmod(list.c_str(), 0666), 0);
        if (second_link) fs::create_hard_link(list, shared + "/other.txt");
        std::string copy = rewrite_copy_path(list, inode_of(list));

        ChildRun cut = merge_as(err, OTHER_USER, list, others, 2);
        ASSERT_EQ(exit_status(cut), 0) << cut.status << cut.err;
        ASSERT_TRUE(begins_unfinished_rewrite(text_of(list))) << "the other user's rewrite is stopped with the list marked";
        const std::string marked = text_of(list), copy_text = text_of(copy);
        ASSERT_EQ(copy_text, list_of({0x001000, 0x003000, 0x005000, 0x00A000}));

        ChildRun refused = merge_as(err, LIST_OWNER, list, owners);
        EXPECT_EQ(exit_status(refused), 11) << refused.status;
        EXPECT_EQ(refused.err, "error: " + list + " holds an unfinished rewrite, and no copy of this program's holds its "
                               "new list: " + copy + " is another user's file (kept as it is); the list was left as it "
                               "was\n");
        EXPECT_EQ(text_of(list), marked);
        EXPECT_EQ(text_of(copy), copy_text);
        EXPECT_EQ(hidden_files(shared), std::vector<std::string>{fs::path(copy).filename().string()})
            << "no temporary left";

        ChildRun finish = merge_as(err, OTHER_USER, list, {0x002000});
        EXPECT_EQ(exit_status(finish), 10) << finish.status << finish.err;
        EXPECT_EQ(finish.err, "warning: a rewrite of " + list + " was cut short; it is finished from " + copy + "\n" +
                                  merged_line(list, 1, 5, 1));
        EXPECT_EQ(text_of(list), list_of({0x001000, 0x002000, 0x003000, 0x005000, 0x00A000}));
        EXPECT_TRUE(hidden_files(shared).empty()) << "the copy is removed by its own user's run";
    }
}

// A list marked by a rewrite in place (through its second link) that was stopped, in a folder
// moved since: its mark names the copy at the folder's old path, and the copy beside the list is
// the one it is finished from.
TEST_F(MissListCopy, MarkedListIsFinishedAfterItsFolderMoved) {
    fs::create_directory(dir / "mk");
    std::string list = (dir / "mk" / "misses.txt").string();
    write_text(list, list_of({0x001000, 0x00A000}));
    fs::create_hard_link(list, dir / "mk" / "other.txt");
    ChildRun cut = merge_as(err, 0, (dir / "mk" / "other.txt").string(), {0x003000}, 2);
    ASSERT_EQ(exit_status(cut), 0) << cut.status << cut.err;
    ASSERT_NE(text_of(list).find(mark_naming(rewrite_copy_path((dir / "mk" / "other.txt").string(), inode_of(list)))),
              std::string::npos)
        << text_of(list).substr(0, 200);

    fs::rename(dir / "mk", dir / "mk2");
    list = (dir / "mk2" / "misses.txt").string();
    std::string copy = rewrite_copy_path(list, inode_of(list));
    testing::internal::CaptureStderr();
    EXPECT_EQ(check_miss_list_target(list.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    miss_log_reset();
    record_miss(0x004000);
    auto [result, out] = dump(list);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out, "warning: a rewrite of " + list + " was cut short; it is finished from " + copy + "\n" +
                       merged_line(list, 1, 4, 1));
    EXPECT_EQ(text_of(list), list_of({0x001000, 0x003000, 0x004000, 0x00A000}));
    EXPECT_EQ(text_of((dir / "mk2" / "other.txt").string()), text_of(list));
    EXPECT_EQ(hidden_files(dir / "mk2"), std::vector<std::string>{}) << "no copy left";
}

// A marked list is finished only from its own copy: a file named after its inode, on its file
// system, beside the list or beside another link of it (where the rewriting run reached it). A
// mark naming any other file is refused, by the check and by the merge, as a mark whose copy
// cannot be read; the list and that file are left as they are.
TEST_F(MissListCopy, MarkedListIsTakenOnlyFromItsOwnCopy) {
    enum class Named { other_inode, own_name_other_file_system, beside_another_link, other_inode_own_copy_beside };
    struct Case {
        const char* name;
        Named named;
        const char* why;  // null: finished
    } cases[] = {
        {"another folder's copy of another list", Named::other_inode, "the list's own copy is named "},
        {"the list's copy name on another file system", Named::own_name_other_file_system,
         "it is on another file system than the list"},
        {"the list's copy beside its link in another folder", Named::beside_another_link, nullptr},
        {"another list's copy, the list's own beside it", Named::other_inode_own_copy_beside, nullptr},
    };
    const std::string copy_text = "00B000\n";
    std::string skipped;  // the cases this system cannot give the test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string list = (dir / "misses.txt").string();
        write_text(list, "");
        ino_t inode = inode_of(list);
        fs::create_directory(dir / "elsewhere");
        std::string named = (dir / "elsewhere" / rewrite_copy_name(inode + 1)).string();
        std::string taken;  // the copy the list is finished from
        struct Tmpfs {
            std::string path;
            TestMounts mounts;
            bool mounted = false;
        } tmpfs;
        switch (c.named) {
        case Named::other_inode: break;
        case Named::own_name_other_file_system:
            tmpfs.path = (dir / "elsewhere").string();
            tmpfs.mounted = tmpfs.mounts.mount("tmpfs", tmpfs.path, "tmpfs", 0, "size=64k");
            if (!tmpfs.mounted) {
                skipped += std::string("; ") + c.name + ": no tmpfs can be mounted here";
                continue;
            }
            named = tmpfs.path + "/" + rewrite_copy_name(inode);
            break;
        case Named::beside_another_link:
            fs::create_hard_link(list, dir / "elsewhere" / "link.txt");
            named = taken = (dir / "elsewhere" / rewrite_copy_name(inode)).string();
            break;
        case Named::other_inode_own_copy_beside:
            taken = rewrite_copy_path(list, inode);
            write_text(taken, copy_text);
            break;
        }
        write_text(named, copy_text);
        const std::string marked = mark_naming(named) + "00000C\n";
        write_text(list, marked);
        ASSERT_EQ(inode_of(list), inode);

        testing::internal::CaptureStderr();
        int checked = check_miss_list_target(list.c_str());
        std::string check_out = testing::internal::GetCapturedStderr();
        record_miss(0x001000);
        auto [result, out] = dump(list);
        if (!c.why) {
            EXPECT_EQ(checked, 0) << check_out;
            EXPECT_EQ(result, 0) << out;
            EXPECT_EQ(out.substr(0, out.find('\n') + 1),
                      "warning: a rewrite of " + list + " was cut short; it is finished from " + taken + "\n");
            EXPECT_EQ(text_of(list), "001000\n00B000\n");
            EXPECT_FALSE(fs::exists(taken));
            if (named != taken) {
                EXPECT_EQ(text_of(named), copy_text) << "the file the mark names is left as it is";
            }
            continue;
        }
        std::string why = c.why;
        if (c.named == Named::other_inode) why += rewrite_copy_name(inode);
        std::string refused = "error: " + list + " holds an unfinished rewrite; its new list, in " + named +
                              ", cannot be read: " + why + "; it was left as it was\n";
        EXPECT_EQ(checked, -1);
        EXPECT_EQ(check_out, refused);
        EXPECT_EQ(result, -1);
        EXPECT_EQ(out, refused);
        EXPECT_EQ(text_of(list), marked);
        EXPECT_EQ(text_of(named), copy_text) << "the file the mark names is left as it is";
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run" << skipped;
}

// Runs killed while they write a list's new text (a file size limit stops them mid-write) leave
// their temporaries beside it. The next merge into a list removes that list's own and keeps
// another list's in the same folder, whose run might still be writing it; the next merge into
// that list removes it.
TEST_F(MissListCopy, StaleTemporariesGoWithTheNextMergeIntoTheirList) {
    std::string first = (dir / "first.txt").string(), second = (dir / "second.txt").string();
    std::vector<uint32_t> many;
    for (uint32_t a = 0x010000; a < 0x010000 + 2 * 100; a += 2) many.push_back(a);
    // The temporary each killed run leaves, found as what is new in the folder after it.
    auto killed_merge = [&](const std::string& list) {
        write_text(list, "00A000\n");
        std::vector<std::string> before = hidden_files(dir);
        ChildRun killed = run_in_child(err, [&] {
            rlimit no_core{0, 0}, limit{64, 64};
            setrlimit(RLIMIT_CORE, &no_core);
            setrlimit(RLIMIT_FSIZE, &limit);
            miss_log_reset();
            for (uint32_t a : many) record_miss(a);
            return dump_misses(list.c_str()) == 0 ? 10 : 11;
        });
        EXPECT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGXFSZ) << killed.status;
        std::vector<std::string> after = hidden_files(dir), added;
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
        EXPECT_EQ(added.size(), 1u);
        EXPECT_EQ(text_of(list), "00A000\n");
        return added.empty() ? std::string() : added[0];
    };
    std::string first_temporary = killed_merge(first);
    std::string second_temporary = killed_merge(second);
    ASSERT_FALSE(first_temporary.empty());
    ASSERT_FALSE(second_temporary.empty());
    EXPECT_EQ(hidden_files(dir), (std::vector<std::string>{std::min(first_temporary, second_temporary),
                                                           std::max(first_temporary, second_temporary)}))
        << "the second list's run kept the first's temporary";

    miss_log_reset();
    record_miss(0x001000);
    auto [result, out] = dump(first);
    EXPECT_EQ(result, 0) << out;
    EXPECT_EQ(out, merged_line(first, 1, 2, 1)) << "the list's own temporaries go unsaid";
    EXPECT_EQ(hidden_files(dir), std::vector<std::string>{second_temporary});

    auto [second_result, second_out] = dump(second);
    EXPECT_EQ(second_result, 0) << second_out;
    EXPECT_EQ(hidden_files(dir), std::vector<std::string>{});
}

// Beside a list, only files this program made are removed or replaced: a file at a copy's or a
// temporary's name that holds other bytes (a user's notes), or that has other hard links, is kept
// as it is. Where the list must be rewritten in place through that copy's name, or its mark names
// such a file, the list is refused, by the check and by the merge alike, and left as it was. A
// copy this program left is the new list of a rewrite cut short, which the next merge finishes
// the list from (the list as it was, or the copy's text with the blank line where the mark was),
// unless it holds just what the list holds, or the list holds an address the copy lacks (changed
// since): it then just goes, as does a cut-short temporary this program left.
TEST_F(MissListCopy, OnlyTheProgramsOwnFilesBesideAListAreRemoved) {
    enum class Beside { copy, temporary };
    enum class Ends { kept, removed, finished, copy_name_taken, copy_unreadable, copy_not_own };
    // Users the files may be given to (the run is root's): the list's owner, and another.
    constexpr uid_t ROOT = 0, ANOTHER = OTHER_USER;
    struct Case {
        const char* name;
        Beside beside;
        const char* text;
        bool file_linked;  // the file has another hard link
        bool list_linked;  // the list has one: it is rewritten in place
        bool marked;       // the list's mark names the file
        Ends ends;
        const char* list_text = "00A000\n";
        uid_t owner = ROOT;       // the file's
        uid_t list_owner = ROOT;  // the list's
    } cases[] = {
        {"a user's file at the copy's name, the list renamed over", Beside::copy, "notes of mine\n", false, false, false,
         Ends::kept},
        {"a user's file at the copy's name, the list rewritten in place", Beside::copy, "notes of mine\n", false, true,
         false, Ends::copy_name_taken},
        {"a user's file at a temporary's name", Beside::temporary, "notes of mine\n", false, false, false, Ends::kept},
        {"a copy with another link, the list rewritten in place", Beside::copy, "00A000\n00B000\n", true, true, false,
         Ends::copy_name_taken},
        {"a copy with another link that the mark names", Beside::copy, "00A000\n00B000\n", true, false, true,
         Ends::copy_unreadable},
        {"a temporary with another link", Beside::temporary, "00A000\n", true, false, false, Ends::kept},
        {"a copy this program left, the list rewritten in place", Beside::copy, "00A000\n00B000\n", false, true, false,
         Ends::finished},
        {"a copy this program left, the list renamed over", Beside::copy, "00A000\n00B000\n", false, false, false,
         Ends::finished},
        {"a copy this program left, the list its text and a blank line", Beside::copy, "00A000\n00B000\n", false, true,
         false, Ends::finished, "00A000\n00B000\n          \n"},
        {"a copy this program left, the list that and a blank line of a user's", Beside::copy, "00A000\n00B000\n",
         false, true, false, Ends::copy_name_taken, "00A000\n00B000\n \t \n"},
        {"a copy this program left, the list its text and a note", Beside::copy, "00A000\n00B000\n", false, true,
         false, Ends::copy_name_taken, "00A000\n00B000\n# a note\n"},
        {"a copy left before an address was added to the list", Beside::copy, "00B000\n", false, true, false,
         Ends::removed},
        {"a copy left once the list was whole", Beside::copy, "00A000\n", false, true, false, Ends::removed},
        {"a temporary this program left, cut short", Beside::temporary, "00A000\n00B0", false, false, false,
         Ends::removed},
        // Anyone who may write the folder could have made another user's file: never the program's.
        {"another user's copy, the list renamed over", Beside::copy, "00A000\n00B000\n", false, false, false,
         Ends::kept, "00A000\n", ANOTHER},
        {"another user's copy, the list rewritten in place", Beside::copy, "00A000\n00B000\n", false, true, false,
         Ends::copy_name_taken, "00A000\n", ANOTHER},
        {"another user's copy that the mark names", Beside::copy, "00A000\n00B000\n", false, false, true,
         Ends::copy_not_own, "00A000\n", ANOTHER},
        {"another user's copy that a list of theirs names", Beside::copy, "00A000\n00B000\n", false, false, true,
         Ends::copy_not_own, "00A000\n", ANOTHER, LIST_OWNER},
        {"another user's temporary, cut short", Beside::temporary, "00A000\n00B0", false, false, false, Ends::kept,
         "00A000\n", ANOTHER},
        // A copy of the list's owner's is one a run of root's left, which gives the list's owner.
        {"a copy of the list's owner's", Beside::copy, "00A000\n00B000\n", false, false, false, Ends::finished,
         "00A000\n", LIST_OWNER, LIST_OWNER},
        {"a copy of the list's owner's that the mark names", Beside::copy, "00A000\n00B000\n", false, false, true,
         Ends::finished, "00A000\n", LIST_OWNER, LIST_OWNER},
        {"a temporary of the list's owner's, cut short", Beside::temporary, "00A000\n00B0", false, false, false,
         Ends::removed, "00A000\n", LIST_OWNER, LIST_OWNER},
    };
    std::string skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.owner != ROOT || c.list_owner != ROOT) && geteuid() != 0) {
            skipped += std::string("; ") + c.name;
            continue;
        }
        SetUp();
        fs::create_directory(dir / "l");
        std::string list = (dir / "l" / "misses.txt").string();
        write_text(list, c.list_text);
        ino_t inode = inode_of(list);
        std::string file = c.beside == Beside::copy
                               ? rewrite_copy_path(list, inode)
                               : (dir / "l" / (".misses." + std::to_string(inode) + ".abc123")).string();
        write_text(file, c.text);
        if (c.file_linked) fs::create_hard_link(file, dir / "linked.txt");
        if (c.list_linked) fs::create_hard_link(list, dir / "l" / "other.txt");
        if (c.marked) write_text(list, mark_naming(file) + "00000C\n");
        ASSERT_EQ(chown(file.c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(chown(list.c_str(), c.list_owner, c.list_owner), 0);
        const std::string list_text = text_of(list);

        testing::internal::CaptureStderr();
        int checked = check_miss_list_target(list.c_str());
        std::string check_out = testing::internal::GetCapturedStderr();
        miss_log_reset();
        record_miss(0x001000);
        auto [result, out] = dump(list);

        std::string refused;
        if (c.ends == Ends::copy_name_taken)
            refused = "error: cannot write " + list + ": its rewrite in place needs the name " + file +
                      ", which holds a file this program did not make (kept as it is); move that file away, then run "
                      "again; the list was left as it was\n";
        if (c.ends == Ends::copy_unreadable)
            refused = "error: " + list + " holds an unfinished rewrite; its new list, in " + file +
                      ", cannot be read: it has other hard links; it was left as it was\n";
        if (c.ends == Ends::copy_not_own)
            refused = "error: " + list + " holds an unfinished rewrite, and no copy of this program's holds its new "
                      "list: " + file + " is another user's file (kept as it is); the list was left as it was\n";
        if (!refused.empty()) {
            EXPECT_EQ(checked, c.ends == Ends::copy_name_taken ? MISS_LIST_FILE_IN_THE_WAY : -1);
            EXPECT_EQ(check_out, refused);
            EXPECT_EQ(result, -1);
            EXPECT_EQ(out, refused);
            EXPECT_EQ(text_of(list), list_text);
        } else if (c.ends == Ends::finished) {
            EXPECT_EQ(checked, 0) << check_out;
            EXPECT_EQ(result, 0) << out;
            EXPECT_EQ(out, "warning: a rewrite of " + list + " was cut short; it is finished from " + file + "\n" +
                               merged_line(list, 1, 3, 1));
            EXPECT_EQ(text_of(list), "001000\n00A000\n00B000\n");
        } else {
            EXPECT_EQ(checked, 0) << check_out;
            EXPECT_EQ(result, 0) << out;
            EXPECT_EQ(text_of(list), "001000\n00A000\n");
        }
        if (c.ends == Ends::removed || c.ends == Ends::finished) {
            EXPECT_FALSE(fs::exists(file));
            EXPECT_EQ(hidden_files(dir / "l"), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(text_of(file), c.text) << "the file is kept as it was";
        EXPECT_EQ(fs::hard_link_count(file), c.file_linked ? 2u : 1u);
        EXPECT_EQ(hidden_files(dir / "l"), std::vector<std::string>{fs::path(file).filename().string()})
            << "nothing else left beside the list";
    }
    if (!skipped.empty()) GTEST_SKIP() << "files of other users take root: not run" << skipped;
}

// A list with links in two folders, marked by a rewrite through one of them that was stopped,
// beside the other a copy of its name that an earlier run left before it marked the list. The
// merge through the other link takes the copy the mark names, never the stale one; both go.
TEST_F(MissListCopy, TheCopyTheMarkNamesIsReadOverAStaleOne) {
    fs::create_directory(dir / "a");
    fs::create_directory(dir / "b");
    std::string list = (dir / "a" / "misses.txt").string(), other = (dir / "b" / "misses.txt").string();
    write_text(list, "");
    fs::create_hard_link(list, other);
    ino_t inode = inode_of(list);
    std::string marks_copy = rewrite_copy_path(list, inode), stale = rewrite_copy_path(other, inode);
    write_text(marks_copy, "00B000\n");
    write_text(stale, "00E000\n");
    write_text(list, mark_naming(marks_copy) + "00000C\n");
    ASSERT_EQ(inode_of(list), inode);

    testing::internal::CaptureStderr();
    EXPECT_EQ(check_miss_list_target(other.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    miss_log_reset();
    record_miss(0x001000);
    auto [result, out] = dump(other);
    EXPECT_EQ(result, 0) << out;
    EXPECT_EQ(out, "warning: a rewrite of " + other + " was cut short; it is finished from " + marks_copy + "\n" +
                       merged_line(other, 1, 2, 1));
    EXPECT_EQ(text_of(list), "001000\n00B000\n");
    EXPECT_EQ(hidden_files(dir / "a"), std::vector<std::string>{});
    EXPECT_EQ(hidden_files(dir / "b"), std::vector<std::string>{}) << "the stale copy, this program's, goes too";
}

// The copy of a list rewritten in place (left by a rewrite stopped once it is written) has the
// list's access ACL and permission bits, never execute, and read for the run's own user, who
// reads it back: no one else may read it who may not read the list (a list others may only
// write, as a drop box, keeps its lines from them in its copy too).
TEST_F(MissListCopy, TheCopyLetsNoOneMoreThanTheList) {
    struct Case {
        mode_t list_mode;  // before its ACL is set
        const char* list_acl;
        mode_t copy_mode;
        const char* copy_acl;
    } cases[] = {
        {0644, nullptr, 0644, ""},
        {0620, nullptr, 0620, ""},
        {0200, nullptr, 0600, ""},
        {0222, nullptr, 0622, ""},
        {0622, nullptr, 0622, ""},
        {0751, nullptr, 0640, ""},
        // User 65534 may write the copy, not read it.
        {0600, "u::rw-,u:65534:-w-,g::r--,m::rw-,o::---", 0660, "u::rw-,u:65534:-w-,g::r--,m::rw-,o::---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("a list of mode 0" + std::to_string(c.list_mode / 64) + std::to_string(c.list_mode / 8 % 8) +
                     std::to_string(c.list_mode % 8) + (c.list_acl ? std::string(" and the ACL ") + c.list_acl : ""));
        fs::remove_all(dir / "lists");
        fs::create_directory(dir / "lists");
        std::string list = (dir / "lists" / "misses.txt").string();
        write_text(list, "# the user's list\n");
        fs::create_hard_link(list, dir / "lists" / "link.txt");
        ASSERT_EQ(chmod(list.c_str(), c.list_mode), 0);
        if (c.list_acl && !set_acl(list, c.list_acl))
            GTEST_SKIP() << "the temporary folder's file system takes no ACL: " << std::strerror(errno);
        ChildRun run = merge_as(err, 0, list, {0x001000}, 1);
        ASSERT_EQ(exit_status(run), 0) << "the rewrite was not stopped: " << run.err;
        std::string copy = (dir / "lists" / (".misses-rewrite-" + std::to_string(inode_of(list)))).string();
        struct stat st;
        ASSERT_EQ(stat(copy.c_str(), &st), 0) << "no copy was left";
        EXPECT_EQ(st.st_mode & 07777, c.copy_mode);
        EXPECT_EQ(acl_of(copy), c.copy_acl);
    }
}
