/*
 * Feeds a regular file to the list's parser in chunks, stopping at the first failure.
 */
#include "core/miss_list_read.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

ListRead read_list_text(int fd, MissListText& list) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return ListRead::unreadable;
    if (static_cast<uint64_t>(st.st_size) > MAX_LIST_BYTES) return ListRead::too_long;
    uint64_t bytes = 0;
    char chunk[65536];
    for (off_t at = 0;;) {
        // pread leaves the descriptor's own offset alone, so at must advance by what was read.
        ssize_t n = pread(fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ListRead::unreadable;
        if (n == 0) break;
        at += n;
        bytes += static_cast<uint64_t>(n);
        // The file may have grown since fstat, so the bytes actually read are held to the limit
        // too.
        if (bytes > MAX_LIST_BYTES) return ListRead::too_long;
        if (!list.take(std::string_view(chunk, static_cast<size_t>(n)))) return ListRead::not_a_list;
    }
    return list.finish() ? ListRead::read : ListRead::not_a_list;
}
