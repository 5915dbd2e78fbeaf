/*
 * Resolves a list's path to a folder and a name, then makes and syncs files relative to that
 * folder's descriptor. Failures reach the caller through errno, so it is set or kept on the
 * failing paths.
 */
#include "core/miss_list_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "core/random_bytes.h"

namespace {

// As the kernel's own limit on the links of one lookup.
constexpr int MAX_LINKS = 40;

// The folder keeps its slash, so that folder + name is the path again: "a/b" gives "a/" and "b",
// "b" gives "" and "b".
void split(const std::string& path, std::string* folder, std::string* name) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder->clear();
        *name = path;
        return;
    }
    *folder = path.substr(0, slash + 1);
    *name = path.substr(slash + 1);
}

}  // namespace

bool follow_list_links(const std::string& path, std::string* folder, std::string* name, bool* followed) {
    std::string at = path;
    // Up to 40 links are followed; the 41st turn may still find the file, but one more link ends
    // in ELOOP.
    for (int links = 0; links <= MAX_LINKS; ++links) {
        if (followed) *followed = links > 0;
        split(at, folder, name);
        struct stat st;
        if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        char text[PATH_MAX];
        ssize_t n = readlink(at.c_str(), text, sizeof text);
        if (n < 0) return false;
        // readlink cuts a long target without an error, so a full buffer may hold only part of it.
        if (static_cast<size_t>(n) == sizeof text) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::string target(text, static_cast<size_t>(n));
        // A relative target counts from the link's own folder: "../b" read at "lists/a" becomes
        // "lists/../b".
        at = target[0] == '/' ? target : *folder + target;
    }
    errno = ELOOP;
    return false;
}

int open_list_folder(const std::string& folder) {
    return open_kept_folder(folder.empty() ? "." : folder);
}

int make_file_beside(int folder, const std::string& prefix, std::string* made) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6];
        random_bytes(random, sizeof random, static_cast<unsigned long>(attempt));
        *made = prefix;
        // sizeof counts the closing null, hence the - 1: byte 200 % 62 is 14, the letter O.
        for (unsigned char byte : random) *made += letters[byte % (sizeof letters - 1)];
        // O_EXCL fails on a name already taken; only that failure earns another try.
        int fd = openat(folder, made->c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool sync_file_data(int fd) {
    while (fdatasync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool sync_whole_file(int fd) {
    while (fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool sync_folder(int folder) {
    // An O_PATH descriptor cannot be synced, so the folder is opened anew for reading.
    int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES || errno == EPERM;
    bool synced = sync_whole_file(fd) || errno == EINVAL || errno == EOPNOTSUPP || errno == EROFS;
    int error = errno;
    close(fd);
    errno = error;
    return synced;
}
