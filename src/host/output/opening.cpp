#include "host/output/opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/output/file_system.h"
#include "host/output/folder.h"
#include "host/output/hold.h"
#include "host/output/name.h"
#include "host/output/temporary.h"

namespace {

// The file the output replaces: path itself, or where the symlinks along it lead, so that a
// link stays. Empty, with errno set, when that is no regular file or cannot be resolved, or
// when a link is one open() would refuse to follow in a shared folder (EACCES, as open gives).
std::string final_target(const char* path, struct stat* existing, bool* exists) {
    *exists = false;
    std::string target;
    bool to_nothing = false;
    switch (output_target_of(path, &target, &to_nothing)) {
    case LinkWalk::followed: break;
    case LinkWalk::refused: errno = EACCES; return {};
    case LinkWalk::failed: return {};
    }
    struct stat st;
    // A new name is made; a symlink that leads nowhere would make a file somewhere else, unless
    // it leads to a name this run holds for another output of its own.
    if (folder_lstat(target, &st) != 0)
        return errno == ENOENT && (!to_nothing || run_holds_name(target)) ? target : std::string();
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return {};
    }
    *existing = st;
    *exists = true;
    return target;
}

// Opens target itself for writing, as the file that lstat found there (st). -1 with errno set.
int open_target(const std::string& target, const struct stat& st) {
    // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
    int fd = folder_open(target, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != st.st_dev ||
        opened.st_ino != st.st_ino) {
        close(fd);
        errno = EAGAIN;  // replaced since the look
        return -1;
    }
    return fd;
}

}  // namespace

int open_output_file(const char* path, OutputFile* file, const std::string& extension, WhenNew when_new,
                     InPlace in_place) {
    for (int attempt = 0; attempt < MAX_LOOKS; ++attempt) {
        *file = OutputFile{};
        struct stat st{};
        file->target = final_target(path, &st, &file->existed);
        if (file->target.empty()) return -1;
        const std::string& target = file->target;
        int fd = -1;
        if (when_new != WhenNew::beside && (!file->existed || st.st_size == 0)) {
            file->placement = Placement::at_name;
            if (when_new == WhenNew::moved_to_name) {
                fd = open_beside(target, extension, &file->part);
                // An empty file in a folder that takes no new one is written at its name.
                if (fd >= 0 || !file->existed || !takes_no_new_file(errno)) return fd;
                file->part.clear();
            } else if (!file->existed) {
                fd = folder_open(target, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
                if (fd < 0 && (errno == EEXIST || errno == ELOOP)) continue;  // made since the look
                file->made = fd >= 0;
                if (fd >= 0) note_own_file(target, fd);
                return fd;
            }
        } else {
            bool whole = !file->existed || rename_replaces_whole(target, st);
            if (whole || in_place == InPlace::copied) {
                fd = open_beside(target, extension, &file->part);
                if (fd < 0 && (!file->existed || !takes_no_new_file(errno))) return -1;
            }
            if (fd >= 0 && whole && file->existed) {
                int given = take_over_owner_and_mode(fd, st);
                if (given < 0) {
                    int error = errno;
                    close(fd);
                    folder_unlink(file->part);
                    errno = error;
                    return -1;
                }
                whole = given == 0;
            }
            if (fd >= 0) {
                if (whole) {
                    file->placement = Placement::beside;
                    return fd;
                }
                if (in_place == InPlace::copied) {
                    // Readable by no more users than the file it goes into, until it is copied there.
                    int ignored = fchmod(fd, st.st_mode & 0777);
                    (void)ignored;
                    file->placement = Placement::copied_in;
                    return fd;
                }
                close(fd);
                folder_unlink(file->part);
            }
            // Into the file itself, as it goes.
            file->part.clear();
            file->placement = Placement::in_place;
        }
        fd = open_target(target, st);
        if (fd < 0 && (errno == EAGAIN || errno == ENOENT || errno == ELOOP)) continue;  // replaced since the look
        return fd;
    }
    errno = EAGAIN;
    return -1;
}

Renamed put_at_name(OutputFile* file) {
    Renamed renamed = rename_into_place(file->part, file->target, false);
    if (renamed == Renamed::done)
        file->part.clear();
    else
        file->placement = Placement::beside;
    return renamed;
}

int check_output_file(const char* path) {
    OutputFile file;
    int fd = open_output_file(path, &file);
    if (fd < 0) return -1;
    close(fd);
    if (!file.part.empty()) folder_unlink(file.part);
    return 0;
}
