#include "host/output/placement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/shown_text.h"
#include "host/output/file_system.h"
#include "host/output/folder.h"
#include "host/output/hold.h"
#include "host/output/needless_file.h"
#include "host/output/temporary.h"
#include "host/output/undo_copy.h"

namespace {

Renamed as_renamed(NameOwner owner) {
    switch (owner) {
    case NameOwner::this_run: return Renamed::done;
    case NameOwner::another_run: return Renamed::held;
    case NameOwner::another_file: return Renamed::taken;
    }
    return Renamed::failed;
}

bool is_file(const struct stat& st, dev_t device, ino_t inode) { return st.st_dev == device && st.st_ino == inode; }

// Puts part at target's name in exchange for the file there, which the look found to be the one
// the run holds (device, inode). An exchange loses no file, whoever renames at the name
// meanwhile: done where the file that came out is the held one, which is removed then; else
// another file was put at the name since the look, and names are exchanged again until part holds
// the output once more, that file back at the name: taken. failed, with errno set, where nothing
// was exchanged (ENOENT: no file at the name any more; EINVAL: a file system that exchanges no
// names).
Renamed exchange_with_held(const std::string& part, const std::string& target, dev_t device, ino_t inode) {
    struct stat output, left;
    if (folder_lstat(part, &output) != 0 || folder_rename(part, target, RENAME_EXCHANGE) != 0) return Renamed::failed;
    if (folder_lstat(part, &left) == 0 && is_file(left, device, inode)) {
        // A file that held something was replaced by a whole output (an empty one by any): one
        // that stays empty later runs remove unsaid.
        DroppedFile dropped = drop_needless_file_at(part, device, inode);
        if (left.st_size > 0) warn_not_removed(dropped, part, target, "is whole", "what it held before this run");
        return Renamed::done;
    }
    for (int attempt = 0; attempt < MAX_LOOKS; ++attempt) {
        if (folder_rename(part, target, RENAME_EXCHANGE) != 0) {
            // The name was removed meanwhile, the output with it: it takes part's file back.
            if (errno == ENOENT) folder_rename(part, target, RENAME_NOREPLACE);
            break;
        }
        if (folder_lstat(part, &left) == 0 && is_file(left, output.st_dev, output.st_ino)) break;
    }
    return Renamed::taken;
}

// Opens the file at target to be copied over, for reading too, since its content is kept aside
// first. A file the run may write but not read cannot be: -1, *result not_kept_aside (EACCES).
int open_to_copy_over(const std::string& target, Renamed* result) {
    int flags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
    int fd = folder_open(target, O_RDWR | flags);
    if (fd >= 0 || errno != EACCES) return fd;
    int write_only = folder_open(target, O_WRONLY | flags);
    if (write_only >= 0) {
        close(write_only);
        *result = Renamed::not_kept_aside;
    }
    errno = EACCES;
    return -1;
}

}  // namespace

std::string renamed_reason(Renamed renamed) {
    switch (renamed) {
    case Renamed::held: return "another run is writing it";
    case Renamed::taken: return "another file took its name during the run";
    case Renamed::earlier_kept: return "an earlier file is at its name";
    case Renamed::not_kept_aside:
        return std::string("its earlier content could not be kept aside: ") + std::strerror(errno);
    case Renamed::done:
    case Renamed::failed: break;
    }
    return std::strerror(errno);
}

Renamed rename_into_place(const std::string& part, const std::string& target, bool replace_earlier) {
    // The part takes the hold over before it takes the name, so that the name is never free.
    struct stat part_st{};
    int part_fd = lock_for_name(part, &part_st);
    Renamed result = Renamed::failed;
    for (int attempt = 0; attempt < MAX_LOOKS; ++attempt) {
        struct stat st;
        if (folder_lstat(target, &st) == 0) {
            // An empty file (this run's own, or one a killed run left) is no earlier file.
            bool empty = S_ISREG(st.st_mode) && st.st_size == 0;
            result = as_renamed(owner_of_file_at(target, st));
            if (result != Renamed::done) break;
            if (!replace_earlier && !empty) {
                result = Renamed::earlier_kept;
                break;
            }
            // The file the run holds leaves the name only where it is still the one there when
            // the name is taken: a file swapped onto the name since the look is kept.
            dev_t device;
            ino_t inode;
            if (held_file_identity(target, &device, &inode)) {
                result = exchange_with_held(part, target, device, inode);
                if (result == Renamed::failed && errno == ENOENT) continue;  // removed since the look
                if (result != Renamed::failed || errno != EINVAL) break;
            }
            // A name the run does not hold, or a file system that exchanges no names.
            result = folder_rename(part, target) == 0 ? Renamed::done : Renamed::failed;
            break;
        }
        if (errno != ENOENT) break;
        if (new_name_held_by_another(target)) {
            result = Renamed::held;
            break;
        }
        // No file: none may take the name between the look and the rename.
        if (folder_rename(part, target, RENAME_NOREPLACE) == 0) {
            result = Renamed::done;
            break;
        }
        if (errno == EEXIST) continue;  // made since the look: look again
        if (errno == EINVAL)            // a file system without the flag
            result = folder_rename(part, target) == 0 ? Renamed::done : Renamed::failed;
        break;
    }
    int error = errno;
    if (result == Renamed::done)
        hold_file_put_at_name(target, part_fd, part_st);
    else if (part_fd >= 0)
        close(part_fd);
    errno = error;
    return result;
}

Renamed in_place_allowed(const std::string& target) {
    struct stat st;
    if (folder_lstat(target, &st) != 0)  // nothing there that anyone holds, but maybe the name
        return new_name_held_by_another(target) ? Renamed::held : Renamed::done;
    return as_renamed(owner_of_file_at(target, st));
}

bool may_write_in_place(const std::string& target) { return in_place_allowed(target) == Renamed::done; }

Renamed copy_into_place(const std::string& part, const std::string& target, bool* intact, std::string* earlier_in) {
    *intact = true;
    if (earlier_in) earlier_in->clear();
    Renamed allowed = in_place_allowed(target);
    if (allowed != Renamed::done) return allowed;
    int from = folder_open(part, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0) return Renamed::failed;
    Renamed result = Renamed::failed;
    int to = open_to_copy_over(target, &result);
    if (to >= 0 && !writes_held_file(to, target)) {
        // Another file was swapped onto the name since the look: it is not written.
        close(to);
        close(from);
        return Renamed::taken;
    }
    struct stat source;
    EarlierContent earlier;
    bool ok = to >= 0 && fstat(from, &source) == 0;
    uint64_t size = ok ? static_cast<uint64_t>(source.st_size) : 0;
    if (ok && !keep_earlier_aside(to, target, &earlier)) {
        ok = false;
        result = Renamed::not_kept_aside;
    }
    // The room the output takes over the earlier file, its holes too, is taken before its first
    // byte changes, so that a full disk leaves it as it was.
    bool reserving = ok;
    ok = ok && reserve_room(to, size);
    // Synced before part goes, so that the whole output is on the disk in one of the two.
    ok = ok && copy_over(from, to, intact) && fsync(to) == 0;
    int error = errno;
    if (!ok && !*intact && put_earlier_back(to, earlier)) *intact = true;
    // Also a reservation that failed part way: a file system may keep what it took.
    if (!ok && reserving) give_back_room(to, earlier.data, size, *intact);
    if (to >= 0 && close(to) != 0 && ok) {
        ok = false;
        *intact = false;
        error = errno;
    }
    // The earlier content stays beside the file only where the file may hold neither it nor the
    // output whole; a run killed before this point leaves the whole output in part.
    const char* is = ok ? "is whole" : "holds what it held before again";
    if (ok || *intact) {
        std::string copy = earlier.copy;
        warn_not_removed(drop_earlier_copy(&earlier), copy, target, is, "what it held before this run");
    } else if (std::string kept = leave_earlier_copy(&earlier, target); earlier_in) {
        *earlier_in = kept;
    }
    close(from);
    if (ok) warn_not_removed(drop_needless_file_at(part, source.st_dev, source.st_ino), part, target, is, "a copy of it");
    errno = error;
    return ok ? Renamed::done : result;
}

bool writes_held_file(int fd, const std::string& target) {
    dev_t device;
    ino_t inode;
    struct stat opened;
    if (held_file_identity(target, &device, &inode))
        return fstat(fd, &opened) == 0 && is_file(opened, device, inode);
    return !run_holds_name(target);
}

KeptCopy keep_lost_name(int fd, const std::string& target) {
    KeptCopy kept;
    struct stat at_name;
    kept.name_removed = folder_lstat(target, &at_name) != 0 && errno == ENOENT;
    // Opened again through the descriptor's own link, which reaches the file also when no name does.
    int from = open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        kept.error = errno;
        return kept;
    }
    std::string part;
    int to = open_beside(target, "", &part);
    bool intact;
    bool ok = to >= 0 && copy_over(from, to, &intact);
    int error = errno;
    close(from);
    if (to >= 0 && close(to) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        if (to >= 0) folder_unlink(part);
        kept.error = error;
        return kept;
    }
    kept.copy = part;
    kept.renamed = rename_into_place(part, target, false);
    kept.error = errno;
    return kept;
}

std::string copy_failure_reason(Renamed copied, bool intact, const std::string& earlier_in) {
    std::string why = renamed_reason(copied);
    if (!intact) why += ", and it is incomplete";
    if (!earlier_in.empty()) why += "; what it held before is in " + shown_where(earlier_in);
    return why;
}

void say_left_in(const char* path, const std::string& reason, const char* what, const std::string& part) {
    std::fprintf(stderr, "error: cannot write %s: %s; the %s was left in %s\n", shown_name(path).c_str(),
                 reason.c_str(), what, shown_where(part).c_str());
}

void say_not_kept(const char* path, const char* what, const KeptCopy& kept) {
    if (kept.name_removed)
        std::fprintf(stderr, "error: cannot write %s: its name was removed during the run, and the %s could not be put "
                             "back at it: %s\n",
                     shown_name(path).c_str(), what, std::strerror(kept.error));
    else
        std::fprintf(stderr, "error: cannot write %s: %s, and the %s could not be kept beside it: %s\n",
                     shown_name(path).c_str(), renamed_reason(Renamed::taken).c_str(), what,
                     std::strerror(kept.error));
}
