#include "host/output/undo_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/new_file_rights.h"
#include "host/output/folder.h"
#include "host/output/temporary.h"

namespace {

// The path beside target of the copy's name at attempt (host/output/temporary.h's tries).
std::string copy_path(const std::string& target, int attempt) {
    return path_beside(target, earlier_copy_name(last_name(target), getpid(), attempt_of_try(attempt)));
}

// A new file for the copy: with no name where the file system makes one (*being_made left
// empty), else a temporary file beside target (in *being_made), so that the copy's own name is
// only ever on a whole copy. -1 with errno set.
int open_copy(const std::string& target, std::string* being_made) {
    being_made->clear();
    int fd = folder_open_itself(target, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    fd = open_beside(target, "", being_made, 0600);
    if (fd < 0) being_made->clear();
    return fd;
}

// Gives the synced copy fd is open on (unnamed, or at being_made) a free copy name beside target
// (in *path), never one that another file has.
bool name_copy(int fd, const std::string& target, const std::string& being_made, std::string* path) {
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        *path = copy_path(target, attempt);
        int result = being_made.empty() ? folder_link_descriptor(fd, *path)
                                        : folder_rename(being_made, *path, RENAME_NOREPLACE);
        if (result != 0 && errno == EINVAL && !being_made.empty()) {  // a file system without the flag
            struct stat st;
            if (folder_lstat(*path, &st) == 0) continue;
            result = errno == ENOENT ? folder_rename(being_made, *path) : -1;
        }
        if (result == 0) return true;
        if (errno != EEXIST) break;
    }
    path->clear();
    return false;
}

// Syncs the names in target's folder, so that a name made there is on the disk.
bool sync_folder(const std::string& target) {
    int folder = folder_open_itself(target, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    bool ok = fsync(folder) == 0;
    int error = errno;
    close(folder);
    errno = error;
    return ok;
}

}  // namespace

bool keep_earlier_aside(int fd, const std::string& target, EarlierContent* earlier) {
    *earlier = EarlierContent{};
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    earlier->size = static_cast<uint64_t>(st.st_size);
    if (!data_ranges(fd, earlier->size, &earlier->data)) return false;
    if (earlier->size == 0) return true;
    std::string being_made, path;
    int copy = open_copy(target, &being_made);
    if (copy < 0) return false;
    bool ok = ftruncate(copy, st.st_size) == 0;
    for (const DataRange& range : earlier->data) ok = ok && copy_range(fd, copy, range.start, range.end);
    ok = ok && give_new_file_rights(copy, fd, NewFileUse::kept_beside) != RightsGiven::failed && fsync(copy) == 0;
    bool named = ok && name_copy(copy, target, being_made, &path);
    ok = named && sync_folder(target);
    if (!ok) {
        int error = errno;
        folder_remove_if_same(copy, named ? path : being_made);
        close(copy);
        errno = error;
        return false;
    }
    earlier->copy = path;
    earlier->fd = copy;
    return true;
}

bool put_earlier_back(int fd, const EarlierContent& earlier) {
    struct stat st;
    bool ok = fstat(fd, &st) == 0;
    // Where the earlier file had holes (within its size), what the copy wrote there goes.
    uint64_t at = 0;
    for (const DataRange& range : earlier.data) {
        ok = ok && clear_range(fd, at, range.start) && copy_range(earlier.fd, fd, range.start, range.end);
        at = range.end;
    }
    ok = ok && clear_range(fd, at, earlier.size);
    return ok && ftruncate(fd, static_cast<off_t>(earlier.size)) == 0 && fsync(fd) == 0;
}

DroppedFile drop_earlier_copy(EarlierContent* earlier) {
    if (earlier->fd < 0) return {};
    int error = errno;
    DroppedFile dropped = drop_needless_file(earlier->fd, earlier->copy);
    close(earlier->fd);
    earlier->fd = -1;
    errno = error;
    return dropped;
}

std::string leave_earlier_copy(EarlierContent* earlier, const std::string& target) {
    if (earlier->fd < 0) return {};
    int error = errno;
    std::string kept;
    if (name_holds(earlier->fd, earlier->copy)) {
        kept = earlier->copy;
    } else {
        // Another file was moved onto the copy's name (which a line must not name as the earlier
        // content): the run's own copy is copied again, to a free name.
        EarlierContent again;
        if (keep_earlier_aside(earlier->fd, target, &again)) {
            kept = again.copy;
            close(again.fd);
        }
    }
    close(earlier->fd);
    earlier->fd = -1;
    errno = error;
    return kept;
}
