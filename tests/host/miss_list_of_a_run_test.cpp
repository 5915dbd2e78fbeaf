// The miss list of a whole run: the list found at the check before the first frame is the one
// merged at the end, a file of the user's beside it is never taken for the program's own, and a
// sync that fails loses nothing and fails the run with a line that says where the list is.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "injected_fault.h"
#include "test_support.h"

namespace {

class MissListOfARun : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(make_rom_set(roms.path)); }
    ScratchDir roms;
    ScratchDir out;
};

// A list with another hard link is rewritten in place through a copy named after its inode; a
// user's notes at that name are kept, and the run is refused before its first frame.
TEST_F(MissListOfARun, AUsersFileAtTheCopysNameRefusesTheRun) {
    write_text(out.file("m.txt"), "00A000\n");
    ASSERT_EQ(link(out.file("m.txt").c_str(), out.file("other.txt").c_str()), 0);
    struct stat st;
    ASSERT_EQ(stat(out.file("m.txt").c_str(), &st), 0);
    std::string copy = ".misses-rewrite-" + std::to_string(st.st_ino);
    write_text(out.file(copy), "notes of mine\n");

    RunResult r = run_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "2", "--dump-misses",
                                               "m.txt"},
                              out.path);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "error: cannot write m.txt: its rewrite in place needs the name " + copy +
                         ", which holds a file this program did not make (kept as it is); move that file away, then "
                         "run again; the list was left as it was\n");
    EXPECT_EQ(text_of(out.file(copy)), "notes of mine\n");
    EXPECT_EQ(text_of(out.file("m.txt")), "00A000\n");
    EXPECT_EQ(names_in(out.path), (std::vector<std::string>{copy, "m.txt", "other.txt"}));
}

// A list with another hard link, left by a run killed part way through its rewrite in place, with
// its new list whole in the copy beside it: as it was, marked, or the new list and the blank line
// that stands where the longer mark was until the last cut. The next run finishes the list from
// the copy and removes it.
TEST_F(MissListOfARun, ARewriteKilledAtAnyStepIsFinishedByTheNextRun) {
    const std::string new_list = "00A000\n00B000\n";
    struct Case {
        const char* name;
        std::string list;  // COPY: the copy's path
    } cases[] = {
        {"killed before the list was marked", "00A000\n"},
        {"killed with the list marked", "!unfinished rewrite of this miss list; its new list is in COPY !\n00000C\n"},
        {"killed before the list was cut to its size", new_list + std::string(70, ' ') + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty_folder(out.path);
        write_text(out.file("m.txt"), "");
        ASSERT_EQ(link(out.file("m.txt").c_str(), out.file("other.txt").c_str()), 0);
        struct stat st;
        ASSERT_EQ(stat(out.file("m.txt").c_str(), &st), 0);
        std::string copy = ".misses-rewrite-" + std::to_string(st.st_ino);
        std::string list = c.list;
        if (list.find("COPY") != std::string::npos) list.replace(list.find("COPY"), 4, out.file(copy));
        write_text(out.file("m.txt"), list);
        write_text(out.file(copy), new_list);

        RunResult r = run_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "2",
                                                   "--dump-misses", "m.txt"},
                                  out.path);
        EXPECT_EQ(r.status, 0) << r.err;
        std::string shown_copy = list.find(out.file(copy)) != std::string::npos ? out.file(copy) : copy;
        EXPECT_NE(r.err.find("warning: a rewrite of m.txt was cut short; it is finished from " + shown_copy + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(text_of(out.file("m.txt")), new_list);
        EXPECT_EQ(names_in(out.path), (std::vector<std::string>{"m.txt", "other.txt"}));
    }
}

// In a sticky folder open to all, user A (65534), who cannot read user B's (1000) list, puts a
// file at the name of the list's rewrite copy: the list's comment line and addresses, and one of
// A's. Where the list is whole, B's run leaves that file alone and merges into the list as it is;
// where the list is marked (a rewrite of B's own cut short, say), no copy of the program's holds
// its new list: said, status 1, the list as it was. The file is never merged, removed or named as
// B's run's.
TEST_F(MissListOfARun, ACopyAnotherUserPutBesideTheListIsNeverMergedIntoIt) {
    if (geteuid() != 0) GTEST_SKIP() << "files of other users, and a run as another, take root";
    constexpr uid_t USER_A = 65534, USER_B = 1000;
    const std::string notes = "# do not lose these notes\n010010 # hot loop\n010020 # boot\n";
    for (const std::string& dir : {roms.path, out.path}) ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "the list marked" : "the list whole");
        empty_folder(out.path);
        ASSERT_EQ(chmod(out.path.c_str(), 01777), 0);
        const std::string list = out.file("list.txt");
        write_text(list, notes);
        struct stat st;
        ASSERT_EQ(stat(list.c_str(), &st), 0);
        const std::string copy = ".misses-rewrite-" + std::to_string(st.st_ino);
        if (marked) write_text(list, "!unfinished rewrite of this miss list; its new list is in " + copy + " !\n");
        ASSERT_EQ(chown(list.c_str(), USER_B, USER_B), 0);
        ASSERT_EQ(chmod(list.c_str(), 0600), 0);
        const std::string planted = "# do not lose these notes\n010010\n010020\n0DEAD0 # planted\n";
        write_text(out.file(copy), planted);
        ASSERT_EQ(chown(out.file(copy).c_str(), USER_A, USER_A), 0);
        const std::string before = text_of(list);

        RunResult r = run_program("/usr/bin/setpriv",
                                  {"--reuid=" + std::to_string(USER_B), "--regid=" + std::to_string(USER_B),
                                   "--clear-groups", "--", MG_TEST_DRIVER, "--rom-path", roms.path, "--headless",
                                   "--interp", "--frames", "1", "--dump-misses", "list.txt"},
                                  out.path);
        if (r.status != 0 && r.err.find("Permission denied") != std::string::npos)
            GTEST_SKIP() << "user " << USER_B << " cannot reach the temporary folder: " << r.err;
        EXPECT_EQ(r.err.find("cut short"), std::string::npos) << r.err;
        if (marked) {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "error: list.txt holds an unfinished rewrite, and no copy of this program's holds its new "
                             "list: " + copy + " is another user's file (kept as it is); the list was left as it was\n");
            EXPECT_EQ(text_of(list), before);
        } else {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(text_of(list).substr(0, notes.size()), notes) << "the list lost B's lines";
            EXPECT_EQ(text_of(list).find("0DEAD0"), std::string::npos) << text_of(list);
        }
        EXPECT_EQ(text_of(out.file(copy)), planted);
        EXPECT_EQ(names_in(out.path), (std::vector<std::string>{copy, "list.txt"}));
    }
}

// The list's folder moved during the run and a link to another project's folder put at its name:
// the run's list is merged where its folder went, the other project's list is untouched.
TEST_F(MissListOfARun, AFolderReplacedByALinkDuringTheRunKeepsTheList) {
    ASSERT_EQ(mkdir(out.file("d").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(out.file("elsewhere").c_str(), 0755), 0);
    write_text(out.file("d/m.txt"), "00A000\n");
    const std::string others = "# another project's list\n00C000\n";
    write_text(out.file("elsewhere/m.txt"), others);
    std::string err = roms.file("err.txt");
    // The WAV file, written from the first frames on, tells that the run is past its checks.
    pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "-1", "--wav", "w.wav",
                                               "--dump-misses", "d/m.txt"},
                              err, out.path);
    ASSERT_GT(pid, 0);
    bool started = wait_for_size(out.file("w.wav"), 44 + 4 * 1000, 30000);
    if (!started) kill(pid, SIGKILL);
    ASSERT_TRUE(started) << text_of(err);
    ASSERT_EQ(std::rename(out.file("d").c_str(), out.file("d.old").c_str()), 0);
    ASSERT_EQ(symlink("elsewhere", out.file("d").c_str()), 0);
    kill(pid, SIGINT);
    RunResult r = wait_program(pid, err, 30000);

    char* real = realpath(out.file("d.old").c_str(), nullptr);
    ASSERT_NE(real, nullptr);
    std::string moved_to = std::string(real) + "/m.txt";
    free(real);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("error: cannot write d/m.txt: its folder was moved during the run; the list is in " + moved_to +
                         "\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(text_of(out.file("elsewhere/m.txt")), others);
    EXPECT_EQ(names_in(out.file("elsewhere")), std::vector<std::string>{"m.txt"});
    EXPECT_EQ(text_of(out.file("d.old/m.txt")), "00A000\n");
    EXPECT_EQ(names_in(out.file("d.old")), std::vector<std::string>{"m.txt"});
}

// The addresses a list holds (its lines of six hex digits, comments and blank lines aside).
std::set<std::string> addresses_in(const std::string& text) {
    std::set<std::string> addresses;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.size() >= 6 && line.find_first_not_of("0123456789ABCDEF") >= 6) addresses.insert(line.substr(0, 6));
    return addresses;
}

bool holds_all(const std::set<std::string>& list, const std::set<std::string>& addresses) {
    for (const std::string& a : addresses)
        if (!list.count(a)) return false;
    return true;
}

// Each fsync and fdatasync of a merge made to fail in turn (EIO), over a list renamed over, one
// rewritten in place, and each finished from the copy a cut rewrite left: the run ends with status
// 1 and a line for the list; a failed sync of the folder says that, and where the new list is.
// Nothing is lost: the list holds what it held, and, where the line says the entries are merged
// or the new list whole in the copy, after the next run (which adds none) all of them, with
// nothing left beside it.
TEST_F(MissListOfARun, EverySyncThatFailsFailsTheRunAndLosesNothing) {
    if (strace_program().empty()) GTEST_SKIP() << "strace is missing or cannot trace here: not run";
    if (access(MG_MARROWGATE, X_OK) != 0) GTEST_SKIP() << MG_MARROWGATE << " is not built";
    std::string forty;
    for (int i = 1; i <= 40; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "%06X\n", 0x10000 + i * 16);
        forty += line;
    }
    const std::string new_list = forty + "0F0000\n";
    struct Case {
        const char* name;
        bool other_link;
        bool cut_rewrite;  // marked, its new list in the copy beside it
    } cases[] = {
        {"a list of one link, renamed over", false, false},
        {"a list with another link, rewritten in place", true, false},
        {"a cut rewrite of a list of one link, finished from its copy", false, true},
        {"a cut rewrite of a list with another link, finished from its copy", true, true},
    };
    const std::vector<std::string> args = {"--rom-path", roms.path, "--headless", "--frames", "2", "--dump-misses",
                                           "m.txt"};
    std::vector<std::string> interp = args;
    interp.insert(interp.begin(), "--interp");  // adds no entry point: what the list holds is the earlier run's
    std::string copy;
    auto set_up = [&](const Case& c) {
        empty_folder(out.path);
        write_text(out.file("m.txt"), "");
        if (c.other_link && link(out.file("m.txt").c_str(), out.file("other.txt").c_str()) != 0) return false;
        struct stat st;
        if (stat(out.file("m.txt").c_str(), &st) != 0) return false;
        copy = ".misses-rewrite-" + std::to_string(st.st_ino);
        if (!c.cut_rewrite) {
            write_text(out.file("m.txt"), forty);
            return true;
        }
        write_text(out.file("m.txt"), "!unfinished rewrite of this miss list; its new list is in " + out.file(copy) +
                                          " !\n00000C\n");
        write_text(out.file(copy), new_list);
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<std::string> kept = addresses_in(c.cut_rewrite ? new_list : forty);
        const std::vector<std::string> beside = c.other_link ? std::vector<std::string>{"m.txt", "other.txt"}
                                                             : std::vector<std::string>{"m.txt"};
        ASSERT_TRUE(set_up(c));
        RunResult whole;
        std::vector<TracedCall> syncs = calls_of_run("fsync,fdatasync", MG_MARROWGATE, args, out.path, {}, &whole);
        ASSERT_EQ(whole.status, 0) << whole.err;
        const std::set<std::string> merged = addresses_in(text_of(out.file("m.txt")));
        ASSERT_GT(merged.size(), kept.size()) << "the run found no entry point";
        ASSERT_TRUE(holds_all(merged, kept));
        ASSERT_FALSE(syncs.empty());
        for (const TracedCall& call : syncs) {
            SCOPED_TRACE(call.line);
            ASSERT_TRUE(set_up(c));
            RunResult r = run_with_fault(fault_at(call, "EIO"), MG_MARROWGATE, args, out.path);
            EXPECT_EQ(r.status, 1) << r.err;
            std::string why = rest_of_line(r.err, "error: cannot write m.txt: ");
            ASSERT_FALSE(why.empty()) << r.err;
            // A folder's sync: "fsync(5</the/folder>)".
            bool of_folder = call.line.find("<" + out.path + ">") != std::string::npos;
            const std::string folder_not_synced = "its folder could not be synced: Input/output error; ";
            if (of_folder) {
                const std::string not_on_disk = "the list holds the merged entries, but they may not be on the disk";
                std::set<std::string> forms = {
                    not_on_disk,
                    not_on_disk + "; " + out.file(copy) + ", which it was finished from, was kept: remove it once they are",
                    "the list holds the merged entries, but the removal of " + copy + " may not be on the disk",
                    "the list holds the merged entries, but the removal of " + out.file(copy) + " may not be on the disk",
                    "it was left as it was, and its new list is whole in " + copy + ", which the next run finishes it from",
                };
                EXPECT_EQ(why.rfind(folder_not_synced, 0), 0u) << why;
                EXPECT_TRUE(why.size() > folder_not_synced.size() && forms.count(why.substr(folder_not_synced.size())))
                    << why;
            }
            bool all_there = why.find("holds the merged entries") != std::string::npos ||
                             why.find("new list is whole in") != std::string::npos;
            // The copy a list renamed over was finished from, kept until the rename is on the disk.
            std::string kept_copy = rest_of_line(why, "; " + out.file(copy) + ", which it was finished from, was kept");
            RunResult next = run_program(MG_MARROWGATE, interp, out.path);
            EXPECT_EQ(next.status, 0) << next.err;
            std::set<std::string> after = addresses_in(text_of(out.file("m.txt")));
            EXPECT_TRUE(holds_all(after, all_there ? merged : kept)) << why << "\n" << text_of(out.file("m.txt"));
            std::vector<std::string> left = beside;
            if (!kept_copy.empty()) left.insert(left.begin(), copy);
            EXPECT_EQ(names_in(out.path), left) << why;
        }
    }
}

// The check before the first frame, whether the list's folder takes a new file, killed between
// the making of its trial and its removal (at the run's first unlinkat): with unnamed files
// nothing is left; on a file system without them, the trial, named after its process, goes with
// the next run's check. Another user's trial there is theirs to remove, and stays.
TEST_F(MissListOfARun, ACheckKilledAtItsTrialLeavesNothingTheNextRunKeeps) {
    if (strace_program().empty()) GTEST_SKIP() << "strace is missing or cannot trace here: not run";
    std::vector<std::string> named_only = preload_environment(MG_FAILING_WRITES_SHIM);
    named_only.push_back("MG_NO_UNNAMED_FILES=1");
    struct Case {
        const char* name;
        std::vector<std::string> env;
    } cases[] = {
        {"a file system that makes unnamed files", {}},
        {"a file system that makes none", named_only},
    };
    const std::vector<std::string> args = {"--rom-path", roms.path, "--interp", "--headless", "--frames", "1",
                                           "--dump-misses", "m.txt"};
    // Of a process that is gone (above the kernel's largest process id).
    const std::string theirs = ".misses-trial-4194305-AbCd12";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty_folder(out.path);
        write_text(out.file("m.txt"), "00A000\n");
        bool other_user = geteuid() == 0;
        if (other_user) {
            write_text(out.file(theirs), "");
            ASSERT_EQ(chown(out.file(theirs).c_str(), 1000, 1000), 0);
        }
        std::vector<std::string> expected = {"m.txt"};
        if (other_user) expected.insert(expected.begin(), theirs);
        RunResult killed = run_with_fault("unlinkat:signal=KILL:when=1", MG_TEST_DRIVER, args, out.path, c.env);
        if (c.env.empty()) {
            EXPECT_EQ(killed.status, 0) << "the check removed a name: " << killed.err;
            EXPECT_EQ(names_in(out.path), expected);
        } else {
            EXPECT_EQ(killed.status, 128 + SIGKILL) << killed.err;
            EXPECT_GT(names_in(out.path).size(), expected.size()) << "the trial was not named";
        }
        RunResult next = run_program(MG_TEST_DRIVER, args, out.path, c.env);
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(names_in(out.path), expected);
        EXPECT_EQ(text_of(out.file("m.txt")), "00A000\n");
    }
}

}  // namespace
