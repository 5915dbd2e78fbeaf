// Every output ends through one last step: whatever becomes of its name or its folder during the
// run, each kind ends where the others do, and its line says where it is. The run is held at its
// first frames by a gated encoder while the change is made:
// - the name of an earlier file with another hard link removed: the output takes the free name,
//   the other link left as it was;
// - the output's name removed and its folder made read-only by the folder's owner (another user):
//   the output can go back neither to its name nor beside it, and the line says the name was
//   removed (not that another file took it) and why;
// - its folder moved, or removed: the output is finished in the folder found;
// - its folder's mount unmounted (`umount -l`, of the folder or of one above it): the folder is
//   still in its file system, where the output is finished; the line names it through another
//   mount of that file system that reaches it, or says that none does; of a tmpfs or ramfs
//   mounted nowhere, which frees its files once no descriptor is open on it, that the output goes
//   with it at the end of the run. Nothing is written where the mount was. A WAV file that filled
//   its tmpfs before is said in one line, incomplete and gone with its folder.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ext4_image.h"
#include "test_mount.h"
#include "test_support.h"

namespace {

// The user a run takes where the test is root, who would write in a read-only folder.
constexpr uid_t RUN_USER = 65534;

bool holds_bytes(const std::string& path) { return file_size(path) > 0; }
bool is_there(const std::string& path) { return file_size(path) >= 0; }

struct Kind {
    const char* name;
    const char* option;
    const char* prefix;  // of the option's value, before the name: a screenshot's frame
    const char* file;    // the output's name in its folder
    long at_size;        // the bytes at its name before the change; -1: it is written after it
    const char* what;    // the output in the lines' words, where the line says where it is
    const char* lead;    // the line before the output's name, and between it and the words
    const char* joint;
    const char* gone_with;  // the words of a folder removed during the run
    bool (*is_whole)(const std::string& path);
    bool encoder_fails;
    bool takes_a_name;  // written at (or over) its name: its name may be emptied, or freed
};

// The screenshot is taken at frame 5, after the change; the WAV file is at its name with its
// header from the first frame; the recording takes its name once the encoder has written a byte;
// the miss list is written only at the end.
const Kind KINDS[] = {
    {"Screenshot", "--screenshot", "5:", "a.png", -1, "picture", "error: cannot write ", ": ",
     "its folder was removed during the run, and the picture with it", is_picture, false, true},
    {"Wav", "--wav", "", "a.wav", 44, "sound", "error: cannot write ", ": ",
     "its folder was removed during the run, and the sound with it", is_whole_wav, false, true},
    {"Recording", "--record", "", "a.mkv", 1, "recording", "error: cannot write ", ": ",
     "its folder was removed during the run, and the recording with it", holds_bytes, false, true},
    {"FailedRecording", "--record", "", "a.mkv", 1, "incomplete recording", "error: the video encoder failed; ",
     " was not written; ", "its folder was removed during the run", holds_bytes, true, false},
    {"MissList", "--dump-misses", "", "m.txt", -1, "list", "error: cannot write ", ": ",
     "its folder was removed during the run; this run's entry points were not merged", is_there, false, false},
};

enum class Change {
    earlier_name_removed,  // of a file with another hard link
    name_emptied,          // the output's name removed, the folder made read-only
    folder_moved,
    folder_removed,
    unmounted_elsewhere,  // a bind mount, its file system still mounted where it was bound from
    unmounted_elsewhere_above,
    unmounted_nowhere,  // a file system mounted once (a tmpfs)
    unmounted_nowhere_above,
    unmounted_nowhere_ramfs,
    unmounted_nowhere_on_disk,  // an ext4 image, which keeps its files once mounted nowhere
    unmounted_nowhere_full,     // a tmpfs the WAV file fills
    unmounted_unreached,  // the file system still mounted, at a folder beside the output's only
};

struct ChangeCase {
    const char* name;
    Change change;
};

const ChangeCase CHANGES[] = {
    {"EarlierNameRemoved", Change::earlier_name_removed},
    {"NameEmptied", Change::name_emptied},
    {"FolderMoved", Change::folder_moved},
    {"FolderRemoved", Change::folder_removed},
    {"UnmountedElsewhere", Change::unmounted_elsewhere},
    {"UnmountedElsewhereAbove", Change::unmounted_elsewhere_above},
    {"UnmountedNowhere", Change::unmounted_nowhere},
    {"UnmountedNowhereAbove", Change::unmounted_nowhere_above},
    {"UnmountedNowhereRamfs", Change::unmounted_nowhere_ramfs},
    {"UnmountedNowhereOnDisk", Change::unmounted_nowhere_on_disk},
    {"UnmountedNowhereFull", Change::unmounted_nowhere_full},
    {"UnmountedUnreached", Change::unmounted_unreached},
};

using Case = std::tuple<Kind, ChangeCase>;

// Every kind with every change that can be made to it: only an output written at (or over) a name
// of its own has a name to free or empty, and only one at its name before the change can lose it.
std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Kind& kind : KINDS)
        for (const ChangeCase& change : CHANGES) {
            bool of_the_name = change.change == Change::earlier_name_removed || change.change == Change::name_emptied;
            if (of_the_name && !kind.takes_a_name) continue;
            if (change.change == Change::name_emptied && kind.at_size < 0) continue;
            // Only the WAV file is written as the run goes, and meets a full disk with its name.
            if (change.change == Change::unmounted_nowhere_full && std::string(kind.name) != "Wav") continue;
            all.emplace_back(kind, change);
        }
    return all;
}

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }
void PrintTo(const ChangeCase& change, std::ostream* os) { *os << change.name; }

std::string real_path(const std::string& path) {
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? std::string(real) : path;
}

// Undoes, also when a check fails, what the test did: the run first, then the folder's mode, the
// descriptor it holds on an unmounted file system and the mounts, the last made first.
struct Undo : GatedRun {
    std::string read_only_folder;
    int file_system = -1;
    TestMounts mounts;
    ~Undo() {
        end_run();
        if (!read_only_folder.empty()) chmod(read_only_folder.c_str(), 0755);
        if (file_system >= 0) close(file_system);
        mounts.unmount_all();
    }
    bool mount_on(const std::string& source, const std::string& point, const char* type, unsigned long flags) {
        if (mkdir(point.c_str(), 0755) != 0 && errno != EEXIST) return false;
        return mounts.mount(source, point, type, flags, type ? "size=64m" : "");
    }
    bool unmount(const std::string& point) { return mounts.unmount(point); }
};

class OutputFinishedAfterAChange : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // Writes a byte, says it has started, waits for the gate, then keeps the frames (and fails
        // where FAIL is set): a run holds at its first frames until the gate is there.
        path_entry = gated_stub_encoder(tools, "cat >> \"$out\"\n[ -z \"$FAIL\" ]", "printf x > \"$out\"");
        for (const std::string& dir : {roms.path, out.path, tools.path, gates.path}) chmod(dir.c_str(), 0755);
    }
    ScratchDir roms, out, tools;
    ScratchDir gates;  // the encoder's gate, its word that it has started and its file; the run's user writes there
    std::string path_entry;
};

TEST_P(OutputFinishedAfterAChange, EndsWhereItsLineSays) {
    const auto& [kind, change_case] = GetParam();
    const Change change = change_case.change;
    bool as_another_user = change == Change::name_emptied && geteuid() == 0;
    if (as_another_user && access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "setpriv is not installed, and root writes in a folder without write permission";

    std::unique_ptr<Ext4Image> disk;  // unmounted after the run, as the last of its file system goes
    Undo undo;
    undo.gate = gates.file("go");
    const std::string file = kind.file;
    std::string folder;     // the output's, in out
    std::string mount_at;   // the mount unmounted during the run
    std::string found_in;   // where the output's folder is reached from once it has left, if any
    std::string where;      // as the line names it
    auto cannot_mount = [] { return std::string("this system does not let the test mount: ") + std::strerror(errno); };
    switch (change) {
    case Change::earlier_name_removed:
        write_text(out.file(file), "an earlier file of the user's\n");
        ASSERT_EQ(link(out.file(file).c_str(), out.file("other link").c_str()), 0);
        break;
    case Change::name_emptied:
        folder = "d/";
        // The folder's owner lets the run's user write in it, until the owner makes it read-only.
        ASSERT_EQ(mkdir(out.file("d").c_str(), 0755), 0);
        ASSERT_EQ(chmod(out.file("d").c_str(), 0777), 0);
        if (as_another_user) {
            ASSERT_EQ(chown(gates.path.c_str(), RUN_USER, RUN_USER), 0);
        }
        break;
    case Change::folder_moved:
        found_in = out.file("d.old/");
        where = real_path(out.path) + "/d.old/" + file;
        [[fallthrough]];
    case Change::folder_removed:
        folder = "d/";
        ASSERT_EQ(mkdir(out.file("d").c_str(), 0755), 0);
        break;
    case Change::unmounted_elsewhere:
    case Change::unmounted_elsewhere_above: {
        // The mount table writes the space of the folder bound from as an escape.
        ASSERT_EQ(mkdir(out.file("the disk").c_str(), 0755), 0);
        if (!undo.mount_on(out.file("the disk"), out.file("B"), nullptr, MS_BIND)) GTEST_SKIP() << cannot_mount();
        mount_at = out.file("B");
        bool above = change == Change::unmounted_elsewhere_above;
        folder = above ? "B/d/" : "B/";
        if (above) {
            ASSERT_EQ(mkdir(out.file("the disk/d").c_str(), 0755), 0);
        }
        found_in = out.file(above ? "the disk/d/" : "the disk/");
        where = real_path(found_in) + "/" + file;
        break;
    }
    case Change::unmounted_nowhere:
    case Change::unmounted_nowhere_above:
    case Change::unmounted_nowhere_ramfs:
    case Change::unmounted_nowhere_on_disk:
    case Change::unmounted_nowhere_full: {
        if (change == Change::unmounted_nowhere_on_disk) {
            disk = std::make_unique<Ext4Image>(out.path, 8 << 20);
            if (!disk->unavailable.empty()) GTEST_SKIP() << disk->unavailable;
            mount_at = disk->path;
            folder = "ext4/";
        } else {
            const char* type = change == Change::unmounted_nowhere_ramfs ? "ramfs" : "tmpfs";
            if (!undo.mount_on(type, out.file("m"), type, 0)) GTEST_SKIP() << cannot_mount();
            mount_at = out.file("m");
            folder = change == Change::unmounted_nowhere_above ? "m/d/" : "m/";
        }
        bool above = change == Change::unmounted_nowhere_above;
        if (above) {
            ASSERT_EQ(mkdir(out.file("m/d").c_str(), 0755), 0);
        }
        if (change == Change::unmounted_nowhere_full) {
            // All but 16 KB taken: the sound of the run's ten frames does not fit.
            struct statvfs room;
            ASSERT_EQ(statvfs(mount_at.c_str(), &room), 0);
            int filler = open(out.file("m/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(filler, 0);
            off_t taken = static_cast<off_t>(room.f_bavail * room.f_frsize) - (16 << 10);
            EXPECT_EQ(fallocate(filler, 0, 0, taken), 0) << std::strerror(errno);
            close(filler);
        }
        // The test keeps the file system, to read what the run left in it.
        undo.file_system = open(out.file(folder).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(undo.file_system, 0);
        found_in = "/proc/self/fd/" + std::to_string(undo.file_system) + "/";
        break;
    }
    case Change::unmounted_unreached:
        // One file system bound at x and at y, its own mount gone: the output's folder is y.
        if (!undo.mount_on("tmpfs", out.file("m"), "tmpfs", 0)) GTEST_SKIP() << cannot_mount();
        ASSERT_EQ(mkdir(out.file("m/x").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(out.file("m/y").c_str(), 0755), 0);
        ASSERT_TRUE(undo.mount_on(out.file("m/x"), out.file("x"), nullptr, MS_BIND)) << std::strerror(errno);
        ASSERT_TRUE(undo.mount_on(out.file("m/y"), out.file("y"), nullptr, MS_BIND)) << std::strerror(errno);
        ASSERT_TRUE(undo.unmount(out.file("m"))) << std::strerror(errno);
        mount_at = out.file("y");
        folder = "y/";
        undo.file_system = open(out.file("y").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(undo.file_system, 0);
        found_in = "/proc/self/fd/" + std::to_string(undo.file_system) + "/";
        break;
    }

    const std::string name = folder + file;
    std::vector<std::string> words{"--rom-path", roms.path, "--headless", "--frames", "10", kind.option,
                                   kind.prefix + name};
    if (std::string(kind.option) != "--record") words.insert(words.end(), {"--record", gates.file("v.raw")});
    std::string program = MG_TEST_DRIVER;
    if (as_another_user) {
        words.insert(words.begin(), {"--reuid=" + std::to_string(RUN_USER), "--regid=" + std::to_string(RUN_USER),
                                     "--clear-groups", "--", MG_TEST_DRIVER});
        program = "/usr/bin/setpriv";
    }
    std::string ready = gates.file("ready"), err = tools.file("err.txt");
    pid_t pid = start_program(program, words, err, out.path,
                              {path_entry, "GATE=" + undo.gate, "READY=" + ready, kind.encoder_fails ? "FAIL=1" : "FAIL"});
    ASSERT_GT(pid, 0);
    undo.running = pid;
    ASSERT_TRUE(wait_for_size(ready, 0)) << "the run did not start its encoder\n" << text_of(err);
    // Over an earlier file, the output is written beside it until the end.
    if (kind.at_size >= 0 && change != Change::earlier_name_removed) {
        ASSERT_TRUE(wait_for_size(out.file(name), kind.at_size)) << text_of(err);
    }

    std::string words_said;  // what the line says after the output's name
    switch (change) {
    case Change::earlier_name_removed: ASSERT_EQ(std::remove(out.file(file).c_str()), 0); break;
    case Change::name_emptied:
        ASSERT_EQ(std::remove(out.file(name).c_str()), 0);
        ASSERT_EQ(chmod(out.file("d").c_str(), 0555), 0);
        undo.read_only_folder = out.file("d");
        words_said = std::string("its name was removed during the run, and the ") + kind.what +
                     " could not be put back at it: Permission denied";
        break;
    case Change::folder_moved:
        ASSERT_EQ(rename(out.file("d").c_str(), out.file("d.old").c_str()), 0);
        words_said = std::string("its folder was moved during the run; the ") + kind.what + " is in " + where;
        break;
    case Change::folder_removed:
        empty_folder(out.file("d"));
        ASSERT_EQ(rmdir(out.file("d").c_str()), 0);
        words_said = kind.gone_with;
        break;
    case Change::unmounted_elsewhere:
    case Change::unmounted_elsewhere_above:
    case Change::unmounted_nowhere:
    case Change::unmounted_nowhere_above:
    case Change::unmounted_nowhere_ramfs:
    case Change::unmounted_nowhere_on_disk:
    case Change::unmounted_nowhere_full:
    case Change::unmounted_unreached: {
        if (change == Change::unmounted_nowhere_on_disk) {
            ASSERT_EQ(umount2(mount_at.c_str(), MNT_DETACH), 0) << std::strerror(errno);
        } else {
            ASSERT_TRUE(undo.unmount(mount_at)) << std::strerror(errno);
        }
        // A tmpfs or ramfs mounted nowhere frees its files once no descriptor is open on it.
        std::string in_memory = change == Change::unmounted_nowhere_ramfs ? "ramfs" : "tmpfs";
        std::string fate = !where.empty() ? "is in " + where
                           : change == Change::unmounted_unreached
                               ? "is in that file system, in a folder none of its mounts reaches now"
                           : change == Change::unmounted_nowhere_on_disk
                               ? "is in that file system, which is mounted nowhere now"
                               : "goes with that file system, a " + in_memory + " mounted nowhere now, at the end of the run";
        words_said = std::string("its folder was unmounted during the run; the ") + kind.what + " " + fate;
        break;
    }
    }
    write_text(undo.gate, "");
    RunResult r = wait_program(pid, err, 60000);
    undo.running = -1;

    if (change == Change::earlier_name_removed) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(kind.is_whole(out.file(file))) << r.err;
        EXPECT_EQ(text_of(out.file("other link")), "an earlier file of the user's\n");
        EXPECT_EQ(names_in(out.path), (std::vector<std::string>{file, "other link"}));
        return;
    }
    EXPECT_EQ(r.status, 1) << r.err;
    if (change == Change::unmounted_nowhere_full) {
        // The sound is cut where the file system filled, and the one line says that too.
        long data_bytes = file_size(found_in + file) - 44;
        ASSERT_GT(data_bytes, 0) << r.err;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", double(data_bytes) / (55555 * 4.0));
        words_said = std::string("No space left on device; it is incomplete, holding the first ") + seconds +
                     " seconds of sound, and " + words_said;
    }
    std::string line = kind.lead + name + kind.joint + words_said;
    EXPECT_NE(("\n" + r.err).find("\n" + line + "\n"), std::string::npos) << "no line\n" << line << "\nin\n" << r.err;
    EXPECT_EQ(r.err.find("another file took its name"), std::string::npos) << r.err;
    std::string lead = std::string("\n") + kind.lead + name;
    size_t first = ("\n" + r.err).find(lead);
    EXPECT_EQ(("\n" + r.err).find(lead, first + 1), std::string::npos) << "two lines for one output\n" << r.err;
    if (change == Change::name_emptied || change == Change::folder_removed) {
        EXPECT_EQ(file_size(out.file(name)), -1);
    } else if (!found_in.empty()) {
        EXPECT_TRUE(kind.is_whole(found_in + file)) << found_in + file << " is not the output\n" << r.err;
    }
    if (!mount_at.empty()) {
        EXPECT_EQ(names_in(mount_at), std::vector<std::string>{}) << "the run wrote where the mount was";
    }
}

INSTANTIATE_TEST_SUITE_P(EachKindAndChange, OutputFinishedAfterAChange,
                         testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
