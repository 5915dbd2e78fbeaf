/*
 * Repeats pwrite() from the first byte not yet taken; with n of 0 it succeeds without a call.
 */
#include "core/write_all_at.h"

#include <unistd.h>

#include <cerrno>

bool write_all_at(int fd, const void* data, size_t n, off_t offset) {
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < n) {
        ssize_t written = pwrite(fd, bytes + done, n - done, offset + static_cast<off_t>(done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A return of 0 sets no errno, so the caller would read a stale value.
            if (written == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}
