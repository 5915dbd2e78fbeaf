// Whole runs whose screenshot, WAV file or recording replaces an earlier file that a file
// renamed over it would not replace whole, or could not replace at all: each is written into
// the file itself, status 0. And a last step that still fails keeps what the run wrote.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/output/table.h"
#include "test_mount.h"
#include "test_support.h"

namespace {

// The user a run takes where root would be let through (uid and gid alike), and the other user
// whose file it writes.
constexpr uid_t RUN_USER = 65533;
constexpr uid_t OTHER_USER = 65534;

std::string argument(const OutputKind& kind, const std::string& path) {
    return kind.file ? path : "1:" + path;
}

// The file's user and group.
std::pair<uid_t, gid_t> owner_of(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return {uid_t(-1), gid_t(-1)};
    return {st.st_uid, st.st_gid};
}

class OutputInPlace : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // An encoder in place of ffmpeg that copies what it gets (and then fails, with FAIL set).
        path_entry = gated_stub_encoder(tools, "cat > \"$out\"\n[ -z \"$FAIL\" ]");
        // Open to the run's user too.
        for (const std::string& dir : {roms.path, out.path, tools.path}) chmod(dir.c_str(), 0755);
    }
    // A run of 3 frames with args, as root or as RUN_USER.
    RunResult driver(const std::vector<std::string>& args, bool as_run_user) {
        std::vector<std::string> words{"--rom-path", roms.path, "--headless", "--frames", "3"};
        words.insert(words.end(), args.begin(), args.end());
        if (!as_run_user) return run_program(MG_TEST_DRIVER, words, out.path, {path_entry});
        std::vector<std::string> as_user{"--reuid=" + std::to_string(RUN_USER), "--regid=" + std::to_string(RUN_USER),
                                         "--clear-groups", "--", MG_TEST_DRIVER};
        as_user.insert(as_user.end(), words.begin(), words.end());
        return run_program("/usr/bin/setpriv", as_user, out.path, {path_entry});
    }
    ScratchDir roms;
    ScratchDir out;
    ScratchDir tools;
    std::string path_entry;
};

// An earlier file of the output's name, made by a situation: where it is, what else must show
// the new content (its other link, the file mounted onto it), and what is undone afterwards.
struct Earlier {
    std::string path;
    std::vector<std::string> also_new;
    TestMounts mounts;  // unmounted again at the end, also when a check fails
};

struct Situation {
    const char* name;
    bool as_run_user;  // the run is not root: root may rename over any file
    bool may_be_unavailable;  // a system may not let the test make it
    std::function<bool(const std::string& folder, Earlier*)> make;
};

}  // namespace

// Each output kind over an earlier file a rename cannot replace (another user's file in a sticky
// folder, a file mounted onto its name, a folder that takes no new file) or would not replace
// whole (a file of a group that a new file of the user cannot be given, a file with a second
// hard link, whose other name would keep the old content): the run ends with status 0, the file
// holds what a run writing a new name writes, its owner and its other names stay, and nothing
// else is left beside it.
TEST_F(OutputInPlace, EveryOutputOverAFileARenameWouldNotReplace) {
    if (geteuid() != 0) GTEST_SKIP() << "files of other users take root";
    if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv is not installed";
    const Situation situations[] = {
        {"another user's file in a sticky folder", true, false,
         [](const std::string& folder, Earlier* e) {
             e->path = folder + "/take";
             write_text(e->path, "bob\n");
             return chmod(folder.c_str(), 01777) == 0 && chown(e->path.c_str(), OTHER_USER, OTHER_USER) == 0 &&
                    chmod(e->path.c_str(), 0666) == 0;
         }},
        {"a folder that takes no new file", true, false,
         [](const std::string& folder, Earlier* e) {
             e->path = folder + "/take";
             write_text(e->path, "an earlier file\n");
             return chown(e->path.c_str(), RUN_USER, RUN_USER) == 0 && chmod(folder.c_str(), 0755) == 0;
         }},
        {"a file of a group the user is not in", true, false,
         [](const std::string& folder, Earlier* e) {
             e->path = folder + "/take";
             write_text(e->path, "an earlier file\n");
             return chown(folder.c_str(), RUN_USER, RUN_USER) == 0 && chown(e->path.c_str(), RUN_USER, OTHER_USER) == 0;
         }},
        {"a file with a second hard link", false, false,
         [](const std::string& folder, Earlier* e) {
             e->path = folder + "/take";
             write_text(e->path, "an earlier file\n");
             e->also_new.push_back(folder + "/other-link");
             return link(e->path.c_str(), e->also_new.back().c_str()) == 0;
         }},
        {"a file mounted onto its name", false, true,
         [](const std::string& folder, Earlier* e) {
             e->path = folder + "/take";
             write_text(e->path, "the name's own file\n");
             e->also_new.push_back(folder + "/mounted");
             write_text(e->also_new.back(), "an earlier file\n");
             return e->mounts.bind(e->also_new.back(), e->path);
         }},
    };
    std::string skipped;  // the situations this system does not let the test make
    for (const OutputKind& kind : OUTPUT_KINDS) {
        if (kind.writing != Writing::rewritten) continue;
        // What a run writes at a new name.
        std::string reference_name = std::string("ref") + kind.option;
        RunResult r = driver({kind.option, argument(kind, reference_name)}, false);
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<uint8_t> reference = read_file(out.file(reference_name));
        ASSERT_FALSE(reference.empty());
        for (const Situation& s : situations) {
            SCOPED_TRACE(std::string(kind.option) + " over " + s.name);
            std::string folder = out.file("shared");
            std::filesystem::remove_all(folder);
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
            Earlier earlier;
            if (!s.make(folder, &earlier)) {
                EXPECT_TRUE(s.may_be_unavailable) << "cannot make the earlier file";
                skipped += std::string("; ") + kind.option + " over " + s.name;
                continue;
            }
            std::vector<std::string> before = names_in(folder);
            std::pair<uid_t, gid_t> owner = owner_of(earlier.path);
            r = driver({kind.option, argument(kind, earlier.path)}, s.as_run_user);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
            EXPECT_TRUE(read_file(earlier.path) == reference);
            for (const std::string& name : earlier.also_new) EXPECT_TRUE(read_file(name) == reference) << name;
            EXPECT_EQ(owner_of(earlier.path), owner);
            EXPECT_EQ(names_in(folder), before);
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "this system does not let the test make the earlier file: not run" << skipped;
}

// A miss list that a rename cannot replace (a file mounted onto its name) is rewritten in place:
// the run's merge is not lost with the rename.
TEST_F(OutputInPlace, AMissListARenameCannotReplaceIsRewrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "a mount takes root";
    std::string list = out.file("m.txt"), mounted = out.file("mounted.txt");
    write_text(list, "the name's own file\n");
    write_text(mounted, "# the user's list\n00a000\n");
    TestMounts mounts;
    if (!mounts.bind(mounted, list)) GTEST_SKIP() << "this system does not let the test mount a file";
    RunResult r = driver({"--dump-misses", "m.txt"}, false);
    mounts.unmount(list);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(text_of(mounted), "# the user's list\n00A000\n");
    EXPECT_EQ(text_of(list), "the name's own file\n");
    EXPECT_EQ(names_in(out.path), (std::vector<std::string>{"m.txt", "mounted.txt"}));
}

// An earlier file's name taken by a folder while the run went on: the folder is no file the run
// found there, and the sound and the recording are kept under their temporary names, which the
// lines name, status 1. The encoder waits for the gate, and with it the run, until the names are taken.
TEST_F(OutputInPlace, AnEarlierNameTakenByAFolderKeepsTheOutput) {
    write_text(out.file("k.wav"), "an earlier WAV");
    write_text(out.file("v.mp4"), "an earlier recording");
    std::string gate = tools.file("go");
    std::string err = tools.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER,
                              {"--rom-path", roms.path, "--headless", "--frames", "10", "--wav", "k.wav", "--record",
                               "v.mp4"},
                              err, out.path, {path_entry, "GATE=" + gate});
    ASSERT_GT(pid, 0);
    std::string wav_part = ".k.wav.part" + std::to_string(pid) + "-0";
    std::string recording_part = ".v.part" + std::to_string(pid) + "-0.mp4";
    // The sound's temporary is opened after the recording's: both are there.
    ASSERT_TRUE(wait_for_size(out.file(wav_part), 44)) << text_of(err);
    for (const char* name : {"k.wav", "v.mp4"}) {
        ASSERT_EQ(rename(out.file(name).c_str(), out.file(std::string(name) + ".old").c_str()), 0);
        ASSERT_EQ(mkdir(out.file(name).c_str(), 0755), 0);
    }
    write_text(gate, "");
    RunResult r = wait_program(pid, err, 30000);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("error: cannot write v.mp4: another file took its name during the run; the recording was left in " + recording_part + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("error: cannot write k.wav: another file took its name during the run; the sound was left in " + wav_part + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(file_size(out.file(recording_part)), 10L * 320 * 224 * 4);
    std::vector<uint8_t> wav = read_file(out.file(wav_part));
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44);
    EXPECT_EQ(text_of(out.file("k.wav.old")), "an earlier WAV");
}

// A failed recording on a new name that cannot take it at the end: what the encoder wrote is
// kept under its temporary name, named in the line, not removed with the failure.
TEST_F(OutputInPlace, AFailedRecordingThatCannotTakeItsNameIsKept) {
    std::string gate = tools.file("go");
    std::string err = tools.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "10", "--record", "v.mp4"},
                              err, out.path, {path_entry, "GATE=" + gate, "FAIL=1"});
    ASSERT_GT(pid, 0);
    std::string part = ".v.part" + std::to_string(pid) + "-0.mp4";
    ASSERT_TRUE(wait_for_size(out.file(part), 0)) << text_of(err);
    // The new name is held by a hidden hold file beside it, not by a file at the name.
    EXPECT_EQ(file_size(out.file("v.mp4")), -1);
    ASSERT_EQ(mkdir(out.file("v.mp4").c_str(), 0755), 0);
    write_text(gate, "");
    RunResult r = wait_program(pid, err, 30000);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("error: the video encoder failed; v.mp4 was not written; what the encoder wrote was left in " +
                         part + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(file_size(out.file(part)), 10L * 320 * 224 * 4);
}

// A screenshot written in place over a file with a second link, on a disk that fills: the room
// the picture needs past the earlier file's end is taken first, so the failure leaves the
// earlier file whole under both names.
TEST_F(OutputInPlace, AFullDiskLeavesAFileWrittenInPlaceAsItWas) {
    write_text(out.file("s.png"), "an earlier picture");
    ASSERT_EQ(link(out.file("s.png").c_str(), out.file("t.png").c_str()), 0);
    RunResult r = run_program_with_file_limit(100000, MG_TEST_DRIVER,
                                              {"--rom-path", roms.path, "--headless", "--frames", "3", "--screenshot",
                                               "1:s.png"},
                                              out.path);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: cannot write s.png: File too large\n"), std::string::npos) << r.err;
    for (const char* name : {"s.png", "t.png"}) EXPECT_EQ(text_of(out.file(name)), "an earlier picture") << name;
    EXPECT_EQ(names_in(out.path), (std::vector<std::string>{"s.png", "t.png"}));
}
