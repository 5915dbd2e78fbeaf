#include "host/output_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/shown_text.h"

bool lock_output(int fd) {
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno != EWOULDBLOCK;
    }
    return true;
}

bool output_held(const char* path) {
    // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
    int fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool held = !lock_output(fd);
    close(fd);  // lets the lock go again
    return held;
}

int refuse_held_output(const char* path) {
    std::fprintf(stderr, "error: cannot write %s: another run is writing it\n", shown_name(path).c_str());
    return OUTPUT_HELD;
}
