#include "host/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/shown_text.h"
#include "host/png_writer.h"

namespace {

int refuse(const char* path, const char* why) {
    std::fprintf(stderr, "error: cannot write %s%s\n", shown_name(path).c_str(), why);
    return -1;
}

}  // namespace

int check_output_target(const char* path) {
    struct stat st;
    if (stat(path, &st) == 0) {
        if (!S_ISREG(st.st_mode)) return refuse(path, ": it is not a regular file");
        // Non-blocking: should the file have been swapped for a FIFO, the open must not wait.
        int fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return refuse(path, "");
        close(fd);
        return 0;
    }
    // A symlink that leads nowhere would make a file somewhere else.
    if (errno != ENOENT || lstat(path, &st) == 0) return refuse(path, "");
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return refuse(path, "");
    close(fd);
    unlink(path);
    return 0;
}

int check_screenshot_target(const char* path) {
    if (check_output_target(path) != 0) return -1;
    if (png_check_target(path) == 0) return 0;
    std::string why = std::string(": ") + std::strerror(errno);
    return refuse(path, why.c_str());
}
