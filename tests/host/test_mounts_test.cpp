// The tests' mounts: a test killed while its file system is mounted (SIGKILL, or SIGINT as Ctrl-C
// sends it) leaves nothing mounted and no loop device bound, as it mounts only in its program's
// own mount namespace, which goes with the program, and its image's loop device clears itself once
// that mount has gone; and where an ext4 image can be had, one that cannot be made fails the test.
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ext4_image.h"
#include "test_support.h"

namespace {

bool is_under(const std::string& path, const std::string& folder) { return path.rfind(folder + "/", 0) == 0; }

// The mount points under folder in a mount namespace, as /proc/PID/mountinfo tells them.
std::vector<std::string> mounts_under(const std::string& folder, const std::string& mountinfo) {
    std::vector<std::string> points;
    std::ifstream in(mountinfo);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        fields >> id >> parent >> device >> root >> point;
        if (is_under(point, folder)) points.push_back(point);
    }
    return points;
}

// The loop devices bound to a file under folder.
std::vector<std::string> loop_devices_on_files_under(const std::string& folder) {
    std::vector<std::string> devices;
    std::error_code ec;
    for (const auto& device : std::filesystem::directory_iterator("/sys/block", ec)) {
        std::ifstream in(device.path() / "loop" / "backing_file");
        std::string backing;
        if (std::getline(in, backing) && is_under(backing, folder)) devices.push_back(device.path().filename());
    }
    return devices;
}

bool ext4_images_can_be_had() {
    return geteuid() == 0 && access("/dev/loop-control", F_OK) == 0 &&
           (access("/usr/sbin/mkfs.ext4", X_OK) == 0 || access("/sbin/mkfs.ext4", X_OK) == 0);
}

// The files (not folders) left under folder.
std::vector<std::string> files_under(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (!entry.is_directory()) files.push_back(entry.path());
    return files;
}

}  // namespace

TEST(KilledTest, LeavesNoMountAndNoLoopDevice) {
    if (geteuid() != 0) GTEST_SKIP() << "mounts take root";
    const bool loop_devices = ext4_images_can_be_had();
    struct Case {
        const char* test;  // of test_exec
        bool on_a_loop_device;
    } cases[] = {
        {"MissList.AReservationThatFailsPartWayGivesItsRoomBack", true},  // an ext4 image
        {"MissList.ListToBeFinishedOnAFullDiskKeepsItsCopy", false},      // a tmpfs
    };
    std::string skipped;
    for (const Case& c : cases) {
        if (c.on_a_loop_device && !loop_devices) {
            skipped += std::string("; ") + c.test + ": no loop devices or no mkfs.ext4 here";
            continue;
        }
        for (int kill_with : {SIGKILL, SIGINT}) {
            SCOPED_TRACE(std::string(c.test) + " killed by " + sigabbrev_np(kill_with));
            ScratchDir temporary;  // the killed test's TMPDIR
            ScratchDir logs;
            const std::string output = logs.file("output");
            pid_t pid = fork();
            if (pid == 0) {
                int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                if (out < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) _exit(126);
                // As at a terminal, whatever this program was started with: Ctrl-C ends it.
                signal(SIGINT, SIG_DFL);
                sigset_t none;
                sigemptyset(&none);
                sigprocmask(SIG_SETMASK, &none, nullptr);
                setenv("TMPDIR", temporary.path.c_str(), 1);
                setenv("MG_TEST_STOP_WHEN_MOUNTED", "1", 1);
                std::string filter = std::string("--gtest_filter=") + c.test;
                execl(MG_TEST_EXEC, MG_TEST_EXEC, filter.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            ASSERT_GT(pid, 0);
            // Ends the test where a check fails while it is stopped, and undoes what a test that
            // mounts in this program's namespace leaves here.
            struct Cleanup {
                pid_t test;
                std::string folder;
                ~Cleanup() {
                    if (test > 0 && kill(test, SIGKILL) == 0) waitpid(test, nullptr, 0);
                    for (const std::string& point : mounts_under(folder, "/proc/self/mountinfo"))
                        umount2(point.c_str(), MNT_DETACH);
                }
            } cleanup{pid, temporary.path};
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
            if (!WIFSTOPPED(status)) cleanup.test = -1;
            ASSERT_TRUE(WIFSTOPPED(status)) << "the test ended (status " << status << ") before it mounted:\n"
                                            << text_of(output);
            const std::string its_mounts = "/proc/" + std::to_string(pid) + "/mountinfo";
            EXPECT_EQ(mounts_under(temporary.path, its_mounts).size(), 1u) << "the test's mount is not up";
            if (c.on_a_loop_device) {
                EXPECT_EQ(loop_devices_on_files_under(temporary.path).size(), 1u) << "no loop device on the image";
            }
            ASSERT_EQ(kill(pid, kill_with), 0);
            ASSERT_EQ(kill(pid, SIGCONT), 0);  // a stopped process takes SIGINT once it goes on
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            cleanup.test = -1;
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == kill_with) << status << "\n" << text_of(output);

            EXPECT_EQ(mounts_under(temporary.path, "/proc/self/mountinfo"), std::vector<std::string>{});
            // The last of the mount may go a moment after the process, in the kernel's own time.
            EXPECT_TRUE(wait_until([&] { return loop_devices_on_files_under(temporary.path).empty(); }))
                << "a loop device is still bound to the image";
            EXPECT_EQ(files_under(temporary.path), std::vector<std::string>{}) << "no image or file of its is left";
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run" << skipped;
}

// With root, loop devices and mkfs.ext4 there, an image that cannot be made or mounted is a
// failure of the test that needs it, not a reason to skip it; and it leaves no loop device bound.
TEST(Ext4ImageThatCannotBeHad, FailsTheTest) {
    if (!ext4_images_can_be_had()) GTEST_SKIP() << "no root, no loop devices or no mkfs.ext4 here";
    struct Case {
        const char* what;
        long bytes;
        bool folder_taken;  // by a file: nothing can be mounted there
        const char* failure;
    } cases[] = {
        {"too small for an ext4 file system", 4096, false, "mkfs.ext4 failed"},
        {"a file where it is to be mounted", 8 << 20, true, "the ext4 image cannot be mounted: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir folder;
        if (c.folder_taken) write_text(folder.file("ext4"), "");
        EXPECT_NONFATAL_FAILURE({ Ext4Image image(folder.path, c.bytes); }, c.failure);
        EXPECT_EQ(loop_devices_on_files_under(folder.path), std::vector<std::string>{});
        using Names = std::vector<std::string>;
        EXPECT_EQ(names_in(folder.path), c.folder_taken ? Names{"ext4"} : Names{});
    }
}
