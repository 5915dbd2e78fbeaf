#include "host/output/undo_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/access_acl.h"
#include "host/output/folder.h"
#include "host/output/placement.h"
#include "host/output/temporary.h"

namespace {

// The earlier file's mode for its copy, never wider than it (no set-id bits): where the copy's
// group is another than the earlier file's, that group gets only what everyone had. The copy's
// owner, where it is not the earlier file's, is the user who could read the earlier file.
mode_t copy_mode(const struct stat& earlier, bool group_given) {
    mode_t mode = earlier.st_mode & 0777;
    if (!group_given) mode = (mode & ~070) | (mode & ((mode & 07) << 3));
    return mode;
}

// The earlier file's access ACL for its copy, by the same rule: where the copy's group is another
// than the earlier file's, its group entry keeps only what the entry for everyone else gives.
void limit_copy_acl(std::vector<AclEntry>* acl, bool group_given) {
    if (group_given) return;
    uint16_t everyone = 0;
    for (const AclEntry& entry : *acl)
        if (entry.tag == AclTag::other) everyone = entry.permission;
    for (AclEntry& entry : *acl)
        if (entry.tag == AclTag::owning_group) entry.permission &= everyone;
}

// Gives the copy (fd) the owner, group, mode and access ACL of the earlier file (earlier_fd, its
// status earlier) as far as it can. False with errno set where its mode or ACL cannot be set.
bool give_owner_and_mode(int fd, int earlier_fd, const struct stat& earlier) {
    std::vector<AclEntry> acl;
    if (!read_access_acl(earlier_fd, &acl)) return false;
    struct stat own;
    if (fstat(fd, &own) != 0) return false;
    if (own.st_uid != earlier.st_uid && fchown(fd, earlier.st_uid, static_cast<gid_t>(-1)) != 0) {
        // Not given (a user who cannot give files away): the copy stays the user's own.
    }
    bool group = own.st_gid == earlier.st_gid || fchown(fd, static_cast<uid_t>(-1), earlier.st_gid) == 0;
    limit_copy_acl(&acl, group);
    return give_access_rights(fd, acl, copy_mode(earlier, group));
}

// Removes path only where it still leads to the file fd is open on: a file another hand moved onto
// the name is kept.
void remove_if_same(int fd, const std::string& path) {
    int error = errno;
    if (name_holds(fd, path)) folder_unlink(path);
    errno = error;
}

// The path beside target of the copy's name at attempt.
std::string copy_path(const std::string& target, int attempt) {
    return path_beside(target, earlier_copy_name(last_name(target), getpid(), attempt));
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
    for (int attempt = 0; attempt < MAX_LOOKS; ++attempt) {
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
    ok = ok && give_owner_and_mode(copy, fd, st) && fsync(copy) == 0;
    bool named = ok && name_copy(copy, target, being_made, &path);
    ok = named && sync_folder(target);
    if (!ok) {
        int error = errno;
        remove_if_same(copy, named ? path : being_made);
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

void give_back_room(int fd, const EarlierContent& earlier, uint64_t reserved, bool holds_earlier) {
    int error = errno;
    struct stat st;
    if (fstat(fd, &st) == 0) {
        // The room is taken in whole blocks: the last one reaches past reserved.
        uint64_t block = st.st_blksize > 0 ? static_cast<uint64_t>(st.st_blksize) : 1;
        uint64_t end = (reserved + block - 1) / block * block, size = static_cast<uint64_t>(st.st_size);
        // In a file left incomplete no byte is known to read as a zero that a hole may stand for.
        uint64_t at = holds_earlier ? 0 : size;
        for (size_t i = 0; holds_earlier && i < earlier.data.size() && at < end; ++i) {
            clear_range(fd, at, std::min(earlier.data[i].start, end));
            at = earlier.data[i].end;
        }
        clear_range(fd, at, end);
        // Some file systems (ext4) punch no hole past a file's end, but give back what lies
        // there when the file is cut to its own size.
        if (end > size) ftruncate(fd, st.st_size);
    }
    errno = error;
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
