// The file system an output's folder is on is unmounted during the run (`umount -l` of a mount on
// that folder or on one above it): the run's kept folder now reads, through /proc, as a path from
// the detached mount's own root ("/a.png"), which leads to no output. Every kind says instead that
// its folder was unmounted, and the output with it; nothing is written at the path the mount left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "test_support.h"

namespace {

struct UnmountedKind {
    const char* name;
    const char* option;
    const char* prefix;    // of the option's value, before the name: a screenshot's frame
    const char* file;      // the output's name in its folder
    long at_size;        // the bytes the output holds at its name before the unmount; -1: none yet
    const char* line;    // the run's line about it, before and after the output's path
    const char* line_end;
    bool encoder_fails;  // the recording's encoder exits with a failure
};

// The screenshot is taken at frame 0, before the recording's encoder is sent a frame; the WAV file
// is at its name with its header from the first frame; the recording takes its name once the
// encoder has written a byte; the miss list is written only at the end.
const UnmountedKind KINDS[] = {
    {"Screenshot", "--screenshot", "0:", "a.png", 1, "error: cannot write ",
     ": its folder was unmounted during the run, and the picture with it", false},
    {"Wav", "--wav", "", "a.wav", 44, "error: cannot write ", ": its folder was unmounted during the run, and the sound with it",
     false},
    {"Recording", "--record", "", "a.mkv", 1, "error: cannot write ",
     ": its folder was unmounted during the run, and the recording with it", false},
    {"FailedRecording", "--record", "", "a.mkv", 1, "error: the video encoder failed; ",
     " was not written; its folder was unmounted during the run", true},
    {"MissList", "--dump-misses", "", "m.txt", -1, "error: cannot write ",
     ": its folder was unmounted during the run; this run's entry points were not merged", false},
};

struct MountPlace {
    const char* name;
    const char* folder;  // the output's folder, in the mount
};

const MountPlace PLACES[] = {{"OnItsFolder", ""}, {"OnAFolderAboveIt", "d/"}};

using UnmountedCase = std::tuple<UnmountedKind, MountPlace>;

void PrintTo(const UnmountedKind& kind, std::ostream* os) { *os << kind.name; }
void PrintTo(const MountPlace& place, std::ostream* os) { *os << place.name; }

// Undoes, also when a check fails, the mount and the run.
struct Undo : GatedRun {
    std::string mount_point;
    bool mounted = false;
    ~Undo() {
        end_run();
        if (mounted) umount2(mount_point.c_str(), MNT_DETACH);
    }
};

class OutputOfAnUnmountedFolder : public testing::TestWithParam<UnmountedCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // Writes a byte, says it has started, waits for the gate, then keeps the frames (and fails
        // where FAIL is set): a run holds at its first frames until the gate is there.
        path_entry = gated_stub_encoder(tools, "cat >> \"$out\"\n[ -z \"$FAIL\" ]", "printf x > \"$out\"");
    }
    ScratchDir roms, out, tools;
    std::string path_entry;
};

TEST_P(OutputOfAnUnmountedFolder, SaysItWentWithTheFileSystem) {
    const auto& [kind, place] = GetParam();
    Undo undo;
    undo.mount_point = out.file("m");
    ASSERT_EQ(mkdir(undo.mount_point.c_str(), 0755), 0);
    if (mount("tmpfs", undo.mount_point.c_str(), "tmpfs", 0, "size=64m") != 0)
        GTEST_SKIP() << "this system does not let the test mount a file system: " << std::strerror(errno);
    undo.mounted = true;
    const std::string folder = std::string("m/") + place.folder;
    if (*place.folder) {
        ASSERT_EQ(mkdir(out.file(folder).c_str(), 0755), 0);
    }

    const std::string name = folder + kind.file;
    std::vector<std::string> words{"--rom-path", roms.path, "--headless", "--frames", "10", kind.option,
                                   kind.prefix + name};
    if (std::string(kind.option) != "--record") words.insert(words.end(), {"--record", tools.file("v.raw")});
    undo.gate = tools.file("go");
    std::string ready = tools.file("ready"), err = tools.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER, words, err, out.path, {path_entry, "GATE=" + undo.gate, "READY=" + ready, kind.encoder_fails ? "FAIL=1" : "FAIL"});
    ASSERT_GT(pid, 0);
    undo.running = pid;
    ASSERT_TRUE(wait_for_size(ready, 0)) << "the run did not start its encoder\n" << text_of(err);
    if (kind.at_size >= 0) {
        ASSERT_TRUE(wait_for_size(out.file(name), kind.at_size)) << text_of(err);
    }

    ASSERT_EQ(umount2(undo.mount_point.c_str(), MNT_DETACH), 0) << std::strerror(errno);
    undo.mounted = false;
    write_text(undo.gate, "");
    RunResult r = wait_program(pid, err, 60000);
    undo.running = -1;

    EXPECT_EQ(r.status, 1) << r.err;
    std::string line = kind.line + name + kind.line_end;
    EXPECT_NE(("\n" + r.err).find("\n" + line + "\n"), std::string::npos) << "no line\n" << line << "\nin\n" << r.err;
    EXPECT_EQ(r.err.find("its folder was moved"), std::string::npos) << r.err;
    EXPECT_EQ(names_in(undo.mount_point), std::vector<std::string>{}) << "the run wrote where the mount was";
}

INSTANTIATE_TEST_SUITE_P(EachKind, OutputOfAnUnmountedFolder,
                         testing::Combine(testing::ValuesIn(KINDS), testing::ValuesIn(PLACES)),
                         [](const testing::TestParamInfo<UnmountedCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
