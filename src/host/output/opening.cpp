#include "host/output/opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/new_file_rights.h"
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

// Opens target itself (for writing, or as access says), as the file that lstat found there (st).
// -1 with errno set.
int open_target(const std::string& target, const struct stat& st, int access = O_WRONLY) {
    // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
    int fd = folder_open(target, access | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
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

// Opens the earlier file at target (st) to read its rights from: for reading, or for writing
// where it may only be written. -1 with errno set (EAGAIN: replaced since the look).
int open_earlier(const std::string& target, const struct stat& st) {
    int fd = open_target(target, st, O_RDONLY);
    if (fd < 0 && errno == EACCES) fd = open_target(target, st);
    return fd;
}

// Gives the temporary file fd, made beside the earlier file at target (st), that file's rights
// for use (core/new_file_rights.h). -1 with errno set where they cannot be read or given.
int give_earlier_rights(int fd, const std::string& target, const struct stat& st, NewFileUse use,
                        RightsGiven* given) {
    int earlier = open_earlier(target, st);
    if (earlier < 0) return -1;
    *given = give_new_file_rights(fd, earlier, use);
    int error = errno;
    close(earlier);
    errno = error;
    return *given == RightsGiven::failed ? -1 : 0;
}

// Gives the temporary file fd (at part), made beside the earlier file at target (st), that file's
// rights as one renamed over it. 0 with its owner and group; 1 where the run cannot give them (a
// rename would change the file's owner; the rights given are no wider than the earlier file's);
// -1, the temporary file removed, with errno kept.
int take_over_earlier(int fd, const std::string& part, const std::string& target, const struct stat& st) {
    RightsGiven given = RightsGiven::failed;
    if (give_earlier_rights(fd, target, st, NewFileUse::takes_its_name, &given) != 0) {
        int error = errno;
        close(fd);
        folder_unlink(part);
        errno = error;
        return -1;
    }
    return given == RightsGiven::whole ? 0 : 1;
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
        // An empty file (such as a killed run leaves) is no earlier file to keep where a file
        // renamed over it replaces it whole; one with other links, or one a rename may not
        // replace, is written in place as a full one is, so that each of its names shows the output.
        bool nothing_to_keep = !file->existed || (st.st_size == 0 && rename_replaces_whole(target, st));
        if (when_new != WhenNew::beside && nothing_to_keep) {
            file->placement = Placement::at_name;
            if (when_new == WhenNew::moved_to_name) {
                // Open to no one but its writer until it has an earlier file's rights.
                fd = open_beside(target, extension, &file->part, file->existed ? 0600 : 0666);
                int given = fd >= 0 && file->existed ? take_over_earlier(fd, file->part, target, st) : 0;
                if (given < 0 && errno == EAGAIN) continue;  // replaced since the look
                if (given < 0) return -1;
                if (given == 1) {
                    // An empty file whose owner a new one cannot take is written at its name.
                    close(fd);
                    folder_unlink(file->part);
                    fd = -1;
                } else if (fd >= 0 || !file->existed || !takes_no_new_file(errno)) {
                    return fd;
                }
                // So is an empty file in a folder that takes no new one.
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
            bool rights_given = false;
            if (whole || in_place == InPlace::copied) {
                // Open to no one but its writer until it has the earlier file's rights.
                fd = open_beside(target, extension, &file->part, file->existed ? 0600 : 0666);
                if (fd < 0 && (!file->existed || !takes_no_new_file(errno))) return -1;
            }
            if (fd >= 0 && whole && file->existed) {
                int given = take_over_earlier(fd, file->part, target, st);
                if (given < 0 && errno == EAGAIN) continue;  // replaced since the look
                if (given < 0) return -1;
                rights_given = true;
                whole = given == 0;
            }
            if (fd >= 0) {
                if (whole) {
                    file->placement = Placement::beside;
                    return fd;
                }
                if (in_place == InPlace::copied) {
                    // Open to no one more than the file it goes into, until it is copied there;
                    // where its rights cannot be read or given, to its writer alone.
                    RightsGiven given;
                    if (!rights_given) give_earlier_rights(fd, target, st, NewFileUse::kept_beside, &given);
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
