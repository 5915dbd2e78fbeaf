// An output written beside an earlier file whose last step, the rename over that file, fails for
// a reason of the system that arose during the run: the whole output stays under its temporary
// name, the line names the reason and that name, and the earlier file is as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "test_mount.h"
#include "test_support.h"

namespace {

// The user a run takes where root would rename in a folder without write permission.
constexpr uid_t RUN_USER = 65534;

// What happens to the earlier file or its folder once the run has started.
enum class Situation {
    immutable_file,    // the earlier file is made immutable (EPERM, also for root)
    read_only_folder,  // its folder loses write permission, the run not being root (EACCES)
    mounted_file,      // the earlier file is bind-mounted onto its own name (EBUSY)
};

struct FailedRenameCase {
    const char* name;
    const char* option;
    const char* file;         // the output's name in the folder
    const char* frame;        // before the name in the option's word: a screenshot's frame
    const char* part_prefix;  // the temporary's name, around the run's process id
    const char* part_suffix;
    const char* left_words;  // "the picture", "the sound", "the recording"
    long part_at_start;      // the bytes its temporary holds once the run is under way; -1: none yet
    Situation situation;
    int error;  // the rename's errno
};

void PrintTo(const FailedRenameCase& c, std::ostream* os) { *os << c.name; }

// A screenshot's temporary is made and renamed at its frame, in one step (no folder can be made
// read-only between the two), and a file mounted onto its name by then is written in place: of
// these situations only the immutable file fails its rename. The WAV file and the recording make
// their temporaries at the start and rename them at the end.
const FailedRenameCase CASES[] = {
    {"PictureOverAnImmutableFile", "--screenshot", "s.png", "5:", ".s.png.part", "-0", "the picture", -1,
     Situation::immutable_file, EPERM},
    {"SoundOverAnImmutableFile", "--wav", "k.wav", "", ".k.wav.part", "-0", "the sound", 44,
     Situation::immutable_file, EPERM},
    {"SoundInAFolderMadeReadOnly", "--wav", "k.wav", "", ".k.wav.part", "-0", "the sound", 44,
     Situation::read_only_folder, EACCES},
    {"SoundOverAFileMountedOntoItsName", "--wav", "k.wav", "", ".k.wav.part", "-0", "the sound", 44,
     Situation::mounted_file, EBUSY},
    {"RecordingOverAnImmutableFile", "--record", "v.mp4", "", ".v.part", "-0.mp4", "the recording", 0,
     Situation::immutable_file, EPERM},
    {"RecordingInAFolderMadeReadOnly", "--record", "v.mp4", "", ".v.part", "-0.mp4", "the recording", 0,
     Situation::read_only_folder, EACCES},
    {"RecordingOverAFileMountedOntoItsName", "--record", "v.mp4", "", ".v.part", "-0.mp4", "the recording", 0,
     Situation::mounted_file, EBUSY},
};

// Sets or clears the file's immutable flag. 0, or the errno.
int set_immutable(const std::string& path, bool on) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    int flags = 0;
    int error = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        error = errno;
    } else {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        if (ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) error = errno;
    }
    close(fd);
    return error;
}

// Undoes, also when a check fails, what the test did to the folder, and ends a run still going.
struct Undo : GatedRun {
    std::string folder, earlier;
    bool immutable = false, read_only = false;
    TestMounts mounts;
    ~Undo() {
        end_run();
        mounts.unmount_all();
        if (immutable) set_immutable(earlier, false);
        if (read_only) chmod(folder.c_str(), 0755);
    }
};

class FailedRename : public testing::TestWithParam<FailedRenameCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // An encoder in place of ffmpeg that says it has started (the run has taken its holds),
        // waits for the gate and copies what it gets.
        path_entry = gated_stub_encoder(tools);
        // Open to the run's user too.
        for (const std::string& dir : {roms.path, out.path, tools.path, gates.path}) chmod(dir.c_str(), 0755);
    }
    // The run's words: 10 frames of the output into folder (the current folder), held at its first
    // frame by a recording that waits for the gate where the output is no recording itself.
    std::vector<std::string> words(const FailedRenameCase& c, const std::string& argument) const {
        std::vector<std::string> all{"--rom-path", roms.path, "--headless", "--frames", "10", c.option, argument};
        if (std::string(c.option) != "--record") all.insert(all.end(), {"--record", gates.file("held.raw")});
        return all;
    }
    ScratchDir roms;
    ScratchDir out;
    ScratchDir tools;
    ScratchDir gates;  // the encoder's gate and its word that it has started; the run's user may write it
    std::string path_entry;
};

TEST_P(FailedRename, LeavesTheWholeOutputInItsTemporaryAndSaysWhy) {
    const FailedRenameCase& c = GetParam();
    bool root = geteuid() == 0;
    if (c.situation != Situation::read_only_folder && !root)
        GTEST_SKIP() << (c.situation == Situation::mounted_file ? "a mount" : "an immutable file") << " takes root";
    bool as_run_user = c.situation == Situation::read_only_folder && root;
    if (as_run_user && access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "setpriv is not installed, and root renames in a folder without write permission";

    // What a run writes at a new name.
    std::string reference_name = std::string("ref-") + c.file;
    RunResult r = run_program(MG_TEST_DRIVER, words(c, c.frame + reference_name), out.path, {path_entry});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<uint8_t> reference = read_file(out.file(reference_name));
    ASSERT_FALSE(reference.empty());
    std::remove(gates.file("held.raw").c_str());

    std::string folder = out.file("shared");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string earlier_text = "an earlier file of the user's\n";
    std::string earlier = folder + "/" + c.file;
    write_text(earlier, earlier_text);
    if (as_run_user) {
        for (const std::string& path : {folder, earlier, gates.path}) ASSERT_EQ(chown(path.c_str(), RUN_USER, RUN_USER), 0);
    }
    Undo undo;
    undo.folder = folder;
    undo.earlier = earlier;
    undo.gate = gates.file("go");
    std::string ready = gates.file("ready");
    std::vector<std::string> run_words = words(c, c.frame + std::string(c.file));
    std::string program = MG_TEST_DRIVER;
    if (as_run_user) {
        std::vector<std::string> as_user{"--reuid=" + std::to_string(RUN_USER), "--regid=" + std::to_string(RUN_USER),
                                         "--clear-groups", "--", MG_TEST_DRIVER};
        run_words.insert(run_words.begin(), as_user.begin(), as_user.end());
        program = "/usr/bin/setpriv";
    }
    std::string err = tools.file("err.txt");
    pid_t pid = start_program(program, run_words, err, folder, {path_entry, "GATE=" + undo.gate, "READY=" + ready});
    ASSERT_GT(pid, 0);
    undo.running = pid;
    ASSERT_TRUE(wait_for_size(ready, 0)) << "the run did not start its encoder";
    // The sound's temporary is opened after the encoder starts: the situation waits for it.
    std::string part = c.part_prefix + std::to_string(pid) + c.part_suffix;
    if (c.part_at_start >= 0) {
        ASSERT_TRUE(wait_for_size(folder + "/" + part, c.part_at_start)) << "no " << part << "\n" << text_of(err);
    }

    switch (c.situation) {
    case Situation::immutable_file:
        if (int error = set_immutable(earlier, true)) GTEST_SKIP() << "this file system keeps no immutable flag: " << std::strerror(error);
        undo.immutable = true;
        break;
    case Situation::read_only_folder:
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
        undo.read_only = true;
        break;
    case Situation::mounted_file:
        if (!undo.mounts.bind(earlier, earlier))
            GTEST_SKIP() << "this system does not let the test mount a file: " << std::strerror(errno);
        break;
    }
    write_text(undo.gate, "");
    r = wait_program(pid, err, 60000);
    undo.running = -1;

    EXPECT_EQ(r.status, 1) << r.err;
    std::string line = std::string("error: cannot write ") + c.file + ": " + std::strerror(c.error) + "; " +
                       c.left_words + " was left in " + part;
    EXPECT_NE(("\n" + r.err).find("\n" + line + "\n"), std::string::npos) << "no line\n" << line << "\nin\n" << r.err;
    EXPECT_TRUE(read_file(folder + "/" + part) == reference) << part << " does not hold the whole output";
    EXPECT_TRUE(text_of(earlier) == earlier_text) << "the earlier file was changed";
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{part, c.file}));
}

INSTANTIATE_TEST_SUITE_P(EachKind, FailedRename, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<FailedRenameCase>& info) { return std::string(info.param.name); });

}  // namespace
