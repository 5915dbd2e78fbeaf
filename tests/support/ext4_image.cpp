#include "ext4_image.h"

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string error_text(const std::string& what) { return what + ": " + std::strerror(errno); }

// Runs mkfs.ext4 on the image, no blocks kept for root (the tests run as root and would take
// them). Empty, or why it failed.
std::string make_file_system(const std::string& image) {
    pid_t child = fork();
    if (child < 0) return error_text("cannot start mkfs.ext4");
    if (child == 0) {
        int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        const char* argv[] = {"mkfs.ext4", "-q", "-F", "-m", "0", image.c_str(), nullptr};
        for (const char* tool : {"/usr/sbin/mkfs.ext4", "/sbin/mkfs.ext4"}) execv(tool, const_cast<char**>(argv));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    return WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "mkfs.ext4 is not installed" : "mkfs.ext4 failed";
}

// A free loop device on the image (open on fd), detached by the kernel once no one has it open
// and nothing is mounted from it. Its descriptor, or -1 with *why set.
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
        bool attached = ioctl(loop, LOOP_SET_FD, fd) == 0;
        loop_info64 info{};
        info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (attached && ioctl(loop, LOOP_SET_STATUS64, &info) == 0) break;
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

}  // namespace

Ext4Image::Ext4Image(const std::string& folder, long bytes) : path(folder + "/ext4"), image(folder + "/ext4.img") {
    if (geteuid() != 0) {
        unavailable = "a loop device and a mount take root";
        return;
    }
    int fd = open(image.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ftruncate(fd, bytes) != 0) {
        unavailable = error_text("the image file cannot be made");
        if (fd >= 0) close(fd);
        return;
    }
    unavailable = make_file_system(image);
    std::string device;
    int loop = unavailable.empty() ? attach_loop(fd, &device, &unavailable) : -1;
    close(fd);
    if (loop < 0) return;
    mkdir(path.c_str(), 0755);
    mounted = mount(device.c_str(), path.c_str(), "ext4", 0, nullptr) == 0;
    if (!mounted) unavailable = error_text("the ext4 image cannot be mounted");
    close(loop);  // the last of it, where nothing is mounted: the loop device is detached
}

Ext4Image::~Ext4Image() {
    if (mounted && umount2(path.c_str(), 0) != 0) umount2(path.c_str(), MNT_DETACH);
    rmdir(path.c_str());
    unlink(image.c_str());
}
