#include "ext4_image.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "test_mount.h"

namespace {

constexpr const char* MKFS_EXT4[] = {"/usr/sbin/mkfs.ext4", "/sbin/mkfs.ext4"};

std::string error_text(const std::string& what) { return what + ": " + std::strerror(errno); }

// The image: a file with no name in folder where its file system makes one (O_TMPFILE), else one
// whose name is removed at once, so that whichever way the test ends no image is left. Its
// descriptor, or -1 with *why set.
int make_image(const std::string& folder, long bytes, std::string* why) {
    int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::string name = folder + "/ext4.img";
        fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) unlink(name.c_str());
    }
    if (fd >= 0 && ftruncate(fd, bytes) == 0) return fd;
    *why = error_text("the image file cannot be made");
    if (fd >= 0) close(fd);
    return -1;
}

// Binds the image (open on fd) to a free loop device, which the kernel detaches once no one has
// it open and nothing is mounted from it (autoclear, given with the binding where the kernel
// takes both at once, so that no kill between the two leaves it bound for good). The device's
// descriptor, or -1 with *why set.
int attach_loop(int fd, std::string* device, std::string* why) {
    int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    if (control < 0) {
        *why = error_text("no loop device: /dev/loop-control");
        return -1;
    }
    int loop = -1;
    // Another process may take the free device between the two steps: a next one is asked for.
    for (int attempt = 0; attempt < 10 && loop < 0; ++attempt) {
        int number = ioctl(control, LOOP_CTL_GET_FREE);
        if (number < 0) break;
        *device = "/dev/loop" + std::to_string(number);
        loop = open(device->c_str(), O_RDWR | O_CLOEXEC);
        if (loop < 0) break;
        loop_config config{};
        config.fd = static_cast<__u32>(fd);
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (ioctl(loop, LOOP_CONFIGURE, &config) == 0) break;
        bool attached = false;
        if (errno == EINVAL || errno == ENOTTY) {  // a kernel older than LOOP_CONFIGURE
            attached = ioctl(loop, LOOP_SET_FD, fd) == 0;
            if (attached && ioctl(loop, LOOP_SET_STATUS64, &config.info) == 0) break;
        }
        int error = errno;
        if (attached) ioctl(loop, LOOP_CLR_FD, 0);
        close(loop);
        loop = -1;
        errno = error;
        if (attached || errno != EBUSY) break;
    }
    if (loop < 0) *why = error_text("no loop device: " + (device->empty() ? "/dev/loop-control" : *device));
    close(control);
    return loop;
}

// Runs mkfs.ext4 on the device, no blocks kept for root (the tests run as root and would take
// them). Empty, or why it failed.
std::string make_file_system(const std::string& device) {
    pid_t child = fork();
    if (child < 0) return error_text("cannot start mkfs.ext4");
    if (child == 0) {
        int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        const char* argv[] = {"mkfs.ext4", "-q", "-F", "-m", "0", device.c_str(), nullptr};
        for (const char* tool : MKFS_EXT4) execv(tool, const_cast<char**>(argv));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    return "mkfs.ext4 failed on " + device;
}

// Why a test of this system cannot have the image; empty where it must.
std::string cannot_have_one() {
    if (geteuid() != 0) return "a loop device and a mount take root";
    if (access("/dev/loop-control", F_OK) != 0) return "this system has no loop devices (no /dev/loop-control)";
    for (const char* tool : MKFS_EXT4)
        if (access(tool, X_OK) == 0) return {};
    return "mkfs.ext4 is not installed (e2fsprogs)";
}

}  // namespace

Ext4Image::Ext4Image(const std::string& folder, long bytes) : path(folder + "/ext4") {
    unavailable = cannot_have_one();
    if (!unavailable.empty()) return;
    // With root, loop devices and mkfs.ext4 there, the tests that need the image fail without it.
    unavailable = enter_own_mount_namespace();
    int fd = unavailable.empty() ? make_image(folder, bytes, &unavailable) : -1;
    std::string device;
    int loop = fd >= 0 ? attach_loop(fd, &device, &unavailable) : -1;
    if (fd >= 0) close(fd);  // the loop device holds the image now
    if (loop >= 0) unavailable = make_file_system(device);
    if (loop >= 0 && unavailable.empty()) {
        if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
            unavailable = error_text("the folder for the image cannot be made");
        mounted = unavailable.empty() && mount_in_own_namespace(device, path, "ext4");
        if (unavailable.empty() && !mounted) unavailable = error_text("the ext4 image cannot be mounted");
    }
    if (loop >= 0) close(loop);  // the last of it where nothing is mounted: the loop device is detached
    if (mounted) stop_if_told_when_mounted();
    if (!unavailable.empty()) ADD_FAILURE() << "no ext4 image: " << unavailable;
}

Ext4Image::~Ext4Image() {
    if (mounted && umount2(path.c_str(), 0) != 0) umount2(path.c_str(), MNT_DETACH);
    rmdir(path.c_str());
}
