/*
 * Probes descriptors 0 to 2 in ascending order, fills the closed ones and remembers them for
 * closed_at_start; the signal settings last for the whole process.
 */
#include "host/standard_streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool stream_closed_at_start[3];

}  // namespace

void guard_standard_streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Noted before the open, so closed_at_start answers true even if /dev/null cannot be
        // opened.
        stream_closed_at_start[fd] = true;
        // The lowest free descriptor: this one, as those below it are open.
        int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) close(opened);
    }
    signal(SIGXFSZ, SIG_IGN);
}

bool closed_at_start(int fd) { return fd >= 0 && fd <= 2 && stream_closed_at_start[fd]; }

void ignore_lost_readers() { signal(SIGPIPE, SIG_IGN); }
