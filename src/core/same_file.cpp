/*
 * Identifies files by device and inode together, as inode numbers repeat across file systems.
 */
#include "core/same_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool remove_if_same(int folder, const std::string& name, const struct stat& own) {
    struct stat there;
    // A symbolic link at the name is judged itself, not its target.
    if (fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!same_file(there, own)) {
        errno = EEXIST;
        return false;
    }
    return unlinkat(folder, name.c_str(), 0) == 0;
}
