/*
 * Remembers files by path, device and inode, and later removes those whose path still leads to the
 * same inode; both functions put errno back, so the error of the failure being handled survives
 * them.
 */
#include "host/output/left_by_failure.h"

#include <sys/stat.h>

#include <cerrno>

#include "host/output/folder.h"

void note_left_file(LeftByFailure* left, const std::string& path) {
    struct stat st;
    int error = errno;
    if (!path.empty() && folder_lstat(path, &st) == 0 && S_ISREG(st.st_mode))
        left->files.push_back({path, st.st_dev, st.st_ino});
    errno = error;
}

std::vector<std::string> end_left_by_failure(LeftByFailure* left) {
    int error = errno;
    std::vector<std::string> removed;
    for (const LeftFile& file : left->files) {
        struct stat st;
        // A file that is gone, replaced or not removable is left out of the returned names, yet
        // forgotten with the rest.
        if (folder_lstat(file.path, &st) == 0 && st.st_dev == file.device && st.st_ino == file.inode &&
            folder_unlink(file.path) == 0)
            removed.push_back(file.path);
    }
    *left = LeftByFailure{};
    errno = error;
    return removed;
}
