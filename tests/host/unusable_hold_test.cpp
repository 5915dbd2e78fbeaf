// A name whose hidden hold file's name (.FILE.hold) has something on it that is no hold file of
// the program's (a link, a folder, a FIFO, a socket, a user's notes, a hard link, another user's
// file it may not write): a run at the new name is refused before it touches anything, so that no
// run goes on unguarded; a run over an earlier file holds it by that file's own lock. Whatever
// is at the hold file's name is left exactly as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/output/table.h"
#include "test_support.h"

namespace {

// The user a run takes where another user's file must be one it may not write or remove, and
// that other user.
constexpr uid_t RUN_USER = 65533;
constexpr uid_t OTHER_USER = 65534;

bool make_socket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::strcpy(address.sun_path, path.c_str());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    bool made = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) close(fd);
    return made;
}

// Another user's file at path in folder, made sticky and open to all, with mode.
bool make_theirs(const std::string& folder, const std::string& path, const std::string& text, mode_t mode) {
    write_text(path, text);
    return chmod(folder.c_str(), 01777) == 0 && chown(path.c_str(), OTHER_USER, OTHER_USER) == 0 &&
           chmod(path.c_str(), mode) == 0;
}

// What is at the hold file's name, made in folder.
struct Shape {
    const char* name;
    bool theirs;  // another user's, in a sticky folder: the run is RUN_USER's
    const char* words;  // what the refusal says of it
    bool (*make)(const std::string& folder, const std::string& hold);
};

const char* const NOT_A_HOLD = "beside it is not a hold file of this program";
const char* const THEIRS = "beside it is another user's hold file, which this run does not take over; its owner can remove it";

const Shape SHAPES[] = {
    {"DanglingSymlink", false, "(a symbolic link)",
     [](const std::string&, const std::string& hold) { return symlink("nowhere", hold.c_str()) == 0; }},
    {"SymlinkToAFileOfTheUsers", false, "(a symbolic link)",
     [](const std::string& folder, const std::string& hold) {
         write_text(folder + "/mine.txt", "a file of mine\n");
         return symlink("mine.txt", hold.c_str()) == 0;
     }},
    {"SymlinkToDevNull", false, "(a symbolic link)",
     [](const std::string&, const std::string& hold) { return symlink("/dev/null", hold.c_str()) == 0; }},
    {"Folder", false, "(a folder)",
     [](const std::string&, const std::string& hold) { return mkdir(hold.c_str(), 0755) == 0; }},
    {"Fifo", false, "(a FIFO)", [](const std::string&, const std::string& hold) { return mkfifo(hold.c_str(), 0644) == 0; }},
    {"Socket", false, "(a socket)", [](const std::string&, const std::string& hold) { return make_socket(hold); }},
    {"NotesOfTheUsers", false, "(a file that is not empty)",
     [](const std::string&, const std::string& hold) {
         write_text(hold, "notes of mine, not a hold");
         return true;
     }},
    {"EmptyHardLink", false, "(a file with other hard links)",
     [](const std::string& folder, const std::string& hold) {
         write_text(folder + "/empty", "");
         return link((folder + "/empty").c_str(), hold.c_str()) == 0;
     }},
    {"AnotherUsersStaleHold", true, THEIRS,
     [](const std::string& folder, const std::string& hold) { return make_theirs(folder, hold, "", 0644); }},
    {"AnotherUsersWritableStaleHold", true, THEIRS,
     [](const std::string& folder, const std::string& hold) { return make_theirs(folder, hold, "", 0666); }},
    {"AnotherUsersModeZeroFile", true, THEIRS,
     [](const std::string& folder, const std::string& hold) { return make_theirs(folder, hold, "", 0); }},
    {"AnotherUsersNotes", true, "(a file that is not empty)",
     [](const std::string& folder, const std::string& hold) {
         return make_theirs(folder, hold, "their notes", 0644);
     }},
};

// Each name in folder with what lstat finds (and a file's bytes, a link's target): equal before
// and after where nothing there was changed, removed, replaced or added.
std::string snapshot(const std::string& folder, const std::string& left_out = "") {
    std::string all;
    for (const std::string& name : names_in(folder)) {
        if (name == left_out) continue;
        std::string path = folder + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) continue;
        all += name + " " + std::to_string(st.st_ino) + " " + std::to_string(st.st_mode) + " " +
               std::to_string(st.st_nlink) + " " + std::to_string(st.st_uid) + " " + std::to_string(st.st_size);
        if (S_ISREG(st.st_mode)) all += " [" + text_of(path) + "]";
        char target[PATH_MAX];
        ssize_t length = S_ISLNK(st.st_mode) ? readlink(path.c_str(), target, sizeof target) : -1;
        if (length >= 0) all += " -> " + std::string(target, size_t(length));
        all += "\n";
    }
    return all;
}

class UnusableHold : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // An encoder in place of ffmpeg that waits for the gate and copies what it gets.
        path_entry = gated_stub_encoder(tools);
        // Open to the run's user too.
        for (const std::string& dir : {roms.path, out.path, tools.path}) chmod(dir.c_str(), 0777);
        folder = out.file("shared");
        fresh_folder();
    }
    // The folder the outputs go in, empty and open to all.
    void fresh_folder() {
        std::filesystem::remove_all(folder);
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    }
    // The words of a run of frames frames with args in folder, as RUN_USER where as_run_user.
    std::vector<std::string> words(const std::vector<std::string>& args, bool as_run_user, int frames = 3) const {
        std::vector<std::string> all;
        if (as_run_user)
            all = {"--reuid=" + std::to_string(RUN_USER), "--regid=" + std::to_string(RUN_USER), "--clear-groups", "--",
                   MG_TEST_DRIVER};
        for (std::string word : {"--rom-path", roms.path.c_str(), "--headless", "--frames"}) all.push_back(word);
        all.push_back(std::to_string(frames));
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
    static const char* program(bool as_run_user) { return as_run_user ? "/usr/bin/setpriv" : MG_TEST_DRIVER; }
    // Whether this system can give the test the shape; where not, the reason is kept in skipped,
    // for the test to be skipped once its other shapes have run.
    bool can_make(const Shape& shape) {
        if (shape.theirs && geteuid() != 0) {
            skipped += std::string("; ") + shape.name + ": another user's file takes root";
            return false;
        }
        if (shape.theirs && access("/usr/bin/setpriv", X_OK) != 0) {
            skipped += std::string("; ") + shape.name + ": setpriv is not installed, and root may write any file";
            return false;
        }
        return true;
    }
    std::string skipped;
    std::string hold() const { return folder + "/.a.wav.hold"; }
    ScratchDir roms;
    ScratchDir out;
    ScratchDir tools;
    std::string folder;
    std::string path_entry;
};

std::string refusal(const Shape& shape) {
    std::string line = "error: cannot write a.wav: .a.wav.hold ";
    if (shape.words[0] == '(') line.append(NOT_A_HOLD).append(" ");
    return line.append(shape.words);
}

// Each shape: a run at the new name ends with status 2 and a line naming the hold file's name,
// before it has written anything; a run over an earlier file writes it (its own lock holds it),
// status 0. Either way what is at the hold file's name, and everything else there, stays.
TEST_F(UnusableHold, EachShapeIsLeftAsItIsAndNoRunGoesOnUnguarded) {
    for (const Shape& shape : SHAPES) {
        if (!can_make(shape)) continue;
        for (bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(shape.name) + (earlier ? " beside an earlier file" : " beside a new name"));
            fresh_folder();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(shape.make(folder, hold())) << std::strerror(errno);
            if (earlier) {
                write_text(folder + "/a.wav", "an earlier WAV");
                if (shape.theirs) { ASSERT_EQ(chown((folder + "/a.wav").c_str(), RUN_USER, RUN_USER), 0); }
            }
            std::string before = snapshot(folder, "a.wav");
            RunResult r = run_program(program(shape.theirs), words({"--wav", "a.wav"}, shape.theirs), folder);
            if (earlier) {
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_TRUE(is_whole_wav(folder + "/a.wav"));
            } else {
                EXPECT_EQ(r.status, 2) << r.err;
                EXPECT_NE(r.err.find(refusal(shape)), std::string::npos) << r.err;
                EXPECT_EQ(r.err.find("[marrowgate] duskhold"), std::string::npos) << "the run went on\n" << r.err;
            }
            EXPECT_EQ(snapshot(folder, "a.wav"), before);
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run" << skipped;
}

// Every kind of output is held the same way: a user's notes at the hold file's name of a new
// name refuse the run, and stay.
TEST_F(UnusableHold, EveryKindIsRefusedAndTheNotesKept) {
    for (const OutputKind& kind : OUTPUT_KINDS) {
        SCOPED_TRACE(kind.option);
        std::string name = std::string("out") + (kind.check == TargetCheck::miss_list ? ".txt" : ".bin");
        std::string notes = folder + "/." + name + ".hold";
        write_text(notes, "notes of mine, not a hold");
        std::string argument = kind.file ? name : "1:" + name;
        RunResult r = run_program(MG_TEST_DRIVER, words({kind.option, argument}, false), folder, {path_entry});
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("error: cannot write " + name + ": ." + name + ".hold " + NOT_A_HOLD), std::string::npos)
            << r.err;
        EXPECT_EQ(text_of(notes), "notes of mine, not a hold");
        EXPECT_EQ(names_in(folder), std::vector<std::string>{"." + name + ".hold"});
        std::remove(notes.c_str());
    }
}

// Three runs started at once at one new name whose hold file's name is unusable: none goes on
// unguarded (at most one writes, the others are refused with status 2); over an earlier file,
// the one that holds it writes, and the two others find it held. The encoder holds each run that
// starts at its first frame until all have been checked.
TEST_F(UnusableHold, ThreeRunsAtOnceAreNeverUnguarded) {
    for (const char* shape_name : {"DanglingSymlink", "Folder", "AnotherUsersStaleHold"}) {
        const Shape* shape = nullptr;
        for (const Shape& s : SHAPES)
            if (std::string(s.name) == shape_name) shape = &s;
        ASSERT_NE(shape, nullptr);
        if (!can_make(*shape)) continue;
        for (bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(shape_name) + (earlier ? " beside an earlier file" : " beside a new name"));
            fresh_folder();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(shape->make(folder, hold())) << std::strerror(errno);
            if (earlier) {
                write_text(folder + "/a.wav", "an earlier WAV");
                if (shape->theirs) { ASSERT_EQ(chown((folder + "/a.wav").c_str(), RUN_USER, RUN_USER), 0); }
            }
            std::string before = snapshot(folder, "a.wav");
            std::string gate = tools.file("go");
            const char* const recordings[3] = {"v0.raw", "v1.raw", "v2.raw"};
            const char* const errs[3] = {"err0", "err1", "err2"};
            pid_t pids[3];
            for (int i = 0; i < 3; ++i) {
                std::remove(tools.file(recordings[i]).c_str());  // a root run's, which RUN_USER may not write
                std::vector<std::string> args{"--wav", "a.wav", "--record", tools.file(recordings[i])};
                pids[i] = start_program(program(shape->theirs), words(args, shape->theirs, 10), tools.file(errs[i]),
                                        folder, {path_entry, "GATE=" + gate});
                ASSERT_GT(pids[i], 0);
            }
            // Those that are refused end at once; one that holds the name waits at the gate.
            bool refused = wait_until([&] {
                return child_has_ended(pids[0]) + child_has_ended(pids[1]) + child_has_ended(pids[2]) >= (earlier ? 2 : 3);
            });
            EXPECT_TRUE(refused) << "a run neither ended nor waited at the gate";
            write_text(gate, "");
            int written = 0;
            for (int i = 0; i < 3; ++i) {
                RunResult r = wait_program(pids[i], tools.file(errs[i]), 30000);
                if (r.status == 0) {
                    ++written;
                    continue;
                }
                EXPECT_EQ(r.status, 2) << r.err;
                std::string line = earlier ? "error: cannot write a.wav: another run is writing it" : refusal(*shape);
                EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
            }
            EXPECT_EQ(written, earlier ? 1 : 0);
            if (earlier) { EXPECT_TRUE(is_whole_wav(folder + "/a.wav")); }
            EXPECT_EQ(snapshot(folder, "a.wav"), before);
            std::remove(gate.c_str());
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run" << skipped;
}

// A file moved onto the name once the run has started, with such a hold file: never replaced. A
// run at the new name was refused before; one over an earlier file leaves its sound beside the
// file that took the name, which the line names, status 1.
TEST_F(UnusableHold, AFileMovedOntoTheNameDuringTheRunIsKept) {
    for (const char* shape_name : {"DanglingSymlink", "Folder", "Fifo"}) {
        const Shape* shape = nullptr;
        for (const Shape& s : SHAPES)
            if (std::string(s.name) == shape_name) shape = &s;
        ASSERT_NE(shape, nullptr);
        for (bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(shape_name) + (earlier ? " beside an earlier file" : " beside a new name"));
            fresh_folder();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(shape->make(folder, hold())) << std::strerror(errno);
            if (earlier) write_text(folder + "/a.wav", "an earlier WAV");
            std::string before = snapshot(folder, "a.wav");
            std::string gate = tools.file("go"), err = tools.file("err");
            std::remove(gate.c_str());
            pid_t pid = start_program(MG_TEST_DRIVER, words({"--wav", "a.wav", "--record", tools.file("v.raw")}, false, 10),
                                      err, folder, {path_entry, "GATE=" + gate});
            ASSERT_GT(pid, 0);
            // Refused at once at a new name; over an earlier file, the sound's temporary is there.
            std::string part = ".a.wav.part" + std::to_string(pid) + "-0";
            bool started = wait_until([&] { return child_has_ended(pid) || file_size(folder + "/" + part) >= 44; });
            EXPECT_TRUE(started) << text_of(err);
            write_text(folder + "/other", "the user's file, moved onto the name");
            ASSERT_EQ(rename((folder + "/other").c_str(), (folder + "/a.wav").c_str()), 0);
            write_text(gate, "");
            RunResult r = wait_program(pid, err, 30000);
            EXPECT_EQ(text_of(folder + "/a.wav"), "the user's file, moved onto the name");
            if (earlier) {
                EXPECT_EQ(r.status, 1) << r.err;
                EXPECT_NE(r.err.find("error: cannot write a.wav: another file took its name during the run; the sound "
                                     "was left in " + part),
                          std::string::npos)
                    << r.err;
                EXPECT_TRUE(is_whole_wav(folder + "/" + part));
                std::remove((folder + "/" + part).c_str());
            } else {
                EXPECT_EQ(r.status, 2) << r.err;
                EXPECT_NE(r.err.find(refusal(*shape)), std::string::npos) << r.err;
            }
            EXPECT_EQ(snapshot(folder, "a.wav"), before);
        }
    }
}

// A run at a new name whose folder is moved during the run (and a new folder made at its name):
// the run's hold file goes from the folder it was made in, the moved one, and the line says where
// the sound is; nothing is made in the new folder.
TEST_F(UnusableHold, AMovedFolderKeepsNoHoldFile) {
    std::string moved = out.file("moved");
    std::string gate = tools.file("go"), err = tools.file("err");
    pid_t pid = start_program(MG_TEST_DRIVER, words({"--wav", "shared/a.wav", "--record", tools.file("v.raw")}, false, 10),
                              err, out.path, {path_entry, "GATE=" + gate});
    ASSERT_GT(pid, 0);
    // A new name takes the sound with its header in.
    ASSERT_TRUE(wait_for_size(folder + "/a.wav", 44)) << text_of(err);
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{".a.wav.hold", "a.wav"}));
    ASSERT_EQ(rename(folder.c_str(), moved.c_str()), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    write_text(gate, "");
    RunResult r = wait_program(pid, err, 30000);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("error: cannot write shared/a.wav: its folder was moved during the run; the sound is in " +
                         moved + "/a.wav"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(names_in(moved), std::vector<std::string>{"a.wav"});
    EXPECT_TRUE(names_in(folder).empty());
}

// A hold file the run cannot remove at its end (its folder made read-only during the run, the run
// not root) is not left without a word: a warning names it, and the sound is written all the same.
TEST_F(UnusableHold, AHoldFileThatCannotBeRemovedIsSaid) {
    if (geteuid() != 0) GTEST_SKIP() << "the run's user takes root";
    if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv is not installed, and root removes any file";
    ASSERT_EQ(chown(folder.c_str(), RUN_USER, RUN_USER), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    std::string gate = tools.file("go"), err = tools.file("err");
    pid_t pid = start_program(program(true), words({"--wav", "a.wav", "--record", tools.file("v.raw")}, true, 10), err,
                              folder, {path_entry, "GATE=" + gate});
    ASSERT_GT(pid, 0);
    // Made before the folder is read-only: the sound at its name, with its header in.
    bool started = wait_for_size(folder + "/a.wav", 44);
    chmod(folder.c_str(), 0555);
    write_text(gate, "");
    RunResult r = wait_program(pid, err, 30000);
    chmod(folder.c_str(), 0755);
    ASSERT_TRUE(started) << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("warning: cannot remove .a.wav.hold beside a.wav, this run's hold file: Permission denied; it "
                         "holds nothing, and may be removed\n"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(is_whole_wav(folder + "/a.wav"));
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{".a.wav.hold", "a.wav"}));
}

}  // namespace
