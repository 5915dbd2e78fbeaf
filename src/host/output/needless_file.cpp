/*
 * Removes a file the run has no more use for, and where its name cannot be removed tries to empty
 * it instead. One function works from an open descriptor, the other from a path and the file's
 * device and inode; both restore errno and report through DroppedFile, which warn_not_removed
 * turns into a warning.
 */
#include "host/output/needless_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/shown_text.h"
#include "host/output/folder.h"

DroppedFile drop_needless_file(int fd, const std::string& path) {
    int error = errno;
    DroppedFile dropped;
    // A name that no longer holds fd's file is not touched, and one already gone counts as
    // success.
    if (name_holds(fd, path) && folder_unlink(path) != 0 && errno != ENOENT) {
        dropped.error = errno;
        // Another link would lose the bytes it shows: such a file is only ever left as it is.
        struct stat st;
        // Truncating needs fd open for writing; with a read-only one the file is reported as left.
        bool emptied = fstat(fd, &st) == 0 && st.st_nlink == 1 && ftruncate(fd, 0) == 0;
        dropped.how = emptied ? Dropped::emptied : Dropped::left;
    }
    errno = error;
    return dropped;
}

DroppedFile drop_needless_file_at(const std::string& path, dev_t device, ino_t inode) {
    int error = errno;
    DroppedFile dropped;
    if (folder_unlink(path) == 0 || errno == ENOENT) {
        errno = error;
        return dropped;
    }
    // The reason the unlink failed is kept now, before the calls below can overwrite errno.
    dropped.error = errno;
    dropped.how = Dropped::left;
    // The open does not truncate, since the file must first prove to be the expected one;
    // O_NONBLOCK keeps a FIFO at the name from blocking the run, and O_NOFOLLOW refuses a link
    // there.
    int fd = folder_open(path, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_dev == device && st.st_ino == inode && st.st_nlink == 1 &&
        ftruncate(fd, 0) == 0)
        dropped.how = Dropped::emptied;
    if (fd >= 0) close(fd);
    errno = error;
    return dropped;
}

void warn_not_removed(const DroppedFile& dropped, const std::string& path, const std::string& target, const char* is,
                      const char* holds) {
    if (dropped.how == Dropped::removed) return;
    std::string what_now = dropped.how == Dropped::emptied ? "it was emptied, and a later run removes it"
                                                           : std::string("it holds ") + holds +
                                                                 ": remove it once it is not needed";
    std::fprintf(stderr, "warning: %s %s, but %s beside it cannot be removed: %s; %s\n",
                 shown_name(target.c_str()).c_str(), is, shown_where(path).c_str(), std::strerror(dropped.error),
                 what_now.c_str());
}
