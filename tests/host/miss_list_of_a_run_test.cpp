// The miss list of a whole run: the list found at the check before the first frame is the one
// merged at the end, and a file of the user's beside it is never taken for the program's own.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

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

}  // namespace
