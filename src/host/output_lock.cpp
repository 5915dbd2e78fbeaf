#include "host/output_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/miss_list_lock.h"
#include "core/shown_text.h"
#include "host/output_name.h"

namespace {

struct HeldFile {
    std::string target;  // where the output's name leads
    int fd;              // the open file description the lock belongs to; -1 on a file system without locks
    dev_t device;
    ino_t inode;
    bool placeholder;  // made by this run where there was no file
    Hold kind;
};

std::vector<HeldFile> held_files;

// The largest number of times a name is looked at again when it changes between the look and
// the open.
constexpr int MAX_ATTEMPTS = 100;

struct flock whole_file(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

enum class Locked { yes, by_another, no_locks };

// no_locks: the file system keeps none (ENOLCK on a network mount whose lock service is gone,
// EINVAL or EOPNOTSUPP where it never had one); the file is written, but not held.
Locked take_lock(int fd, Hold kind) {
    // A list's hold leaves out the byte its merging runs may take turns with (core/miss_list_lock.h).
    struct flock lock = kind == Hold::sole ? whole_file(F_WRLCK) : miss_list_hold_lock();
    while (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EACCES) return Locked::by_another;
        return Locked::no_locks;
    }
    return Locked::yes;
}

// Another run may write the same file at once, and one of the two be lost without a word.
void warn_not_held(const char* path) {
    std::fprintf(stderr, "warning: %s is not held against other runs: its file system keeps no locks\n",
                 shown_name(path).c_str());
}

HeldFile* held_file(dev_t device, ino_t inode) {
    for (HeldFile& held : held_files)
        if (held.device == device && held.inode == inode) return &held;
    return nullptr;
}

HeldFile* held_target(const std::string& target) {
    for (HeldFile& held : held_files)
        if (held.target == target) return &held;
    return nullptr;
}

// Whether a process other than this one holds a lock on the file at path (this run's own holds
// are on the files in held_files).
bool held_by_another(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock lock = whole_file(F_WRLCK);
    bool held = fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(fd);
    return held;
}

// A private name beside target for a placeholder on its way out: ".NAME.gonePID-N".
std::string aside_name(const std::string& target, int attempt) {
    std::string folder, name;
    split_name(target.c_str(), &folder, &name);
    return folder + "/." + name.substr(0, 64) + ".gone" + std::to_string(getpid()) + "-" + std::to_string(attempt);
}

// Whether the file at path is the one held, still an empty regular file.
bool still_the_empty_placeholder(const std::string& path, const HeldFile& held) {
    struct stat now;
    return lstat(path.c_str(), &now) == 0 && now.st_dev == held.device && now.st_ino == held.inode &&
           S_ISREG(now.st_mode) && now.st_size == 0;
}

// Ends one hold; a placeholder still empty, still at its name and held by no other run goes.
// It is first moved from its name to a private one, and what was moved is looked at there: a
// file put at the name since the look (another run's, or one written into) is never removed,
// but goes back to its name.
void let_go(const HeldFile& held) {
    if (held.fd >= 0) close(held.fd);
    if (!held.placeholder || !still_the_empty_placeholder(held.target, held)) return;
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        std::string aside = aside_name(held.target, attempt);
        if (renameat2(AT_FDCWD, held.target.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) continue;
            // A file system without the flag: removed as it was looked at, as the best it allows.
            if (errno == EINVAL && !held_by_another(held.target)) unlink(held.target.c_str());
            return;  // else gone already, or no way to move it: left as it is
        }
        if (still_the_empty_placeholder(aside, held) && !held_by_another(aside)) {
            unlink(aside.c_str());
            return;
        }
        if (renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, held.target.c_str(), RENAME_NOREPLACE) != 0)
            std::fprintf(stderr, "warning: %s was moved to %s, as another file has taken its name\n",
                         shown_name(held.target.c_str()).c_str(), shown_name(aside.c_str()).c_str());
        return;
    }
}

}  // namespace

int refuse_held_output(const char* path) {
    std::fprintf(stderr, "error: cannot write %s: another run is writing it\n", shown_name(path).c_str());
    return OUTPUT_HELD;
}

int hold_output(const char* path, Hold kind) {
    std::string target;
    if (follow_output_links(path, &target) != LinkWalk::followed) return 0;
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        struct stat st;
        bool exists = lstat(target.c_str(), &st) == 0;
        if (!exists && errno != ENOENT) return 0;
        if (exists && !S_ISREG(st.st_mode)) return 0;
        if (exists && held_file(st.st_dev, st.st_ino)) return 0;
        // Not blocking: should the file have been swapped for a FIFO, the open must not wait. A
        // lock for reading needs a file open for reading, one for writing one open for writing.
        int access = kind == Hold::sole ? O_WRONLY : O_RDONLY;
        int fd = exists ? open(target.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)
                        : open(target.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Made, removed or replaced by a symlink since the look: look again. Anything else leaves
        // nothing to hold, and the output's check says why it cannot be written.
        bool changed = exists ? errno == ENOENT || errno == ELOOP : errno == EEXIST;
        if (fd < 0 && changed) continue;
        if (fd < 0) return 0;
        Locked locked = take_lock(fd, kind);
        struct stat opened, now;
        bool same = fstat(fd, &opened) == 0 && lstat(target.c_str(), &now) == 0 &&
                    opened.st_dev == now.st_dev && opened.st_ino == now.st_ino;
        if (locked == Locked::by_another) {
            close(fd);
            if (!same) continue;
            return refuse_held_output(path);
        }
        if (!same) {
            close(fd);
            continue;
        }
        held_files.push_back(HeldFile{target, locked == Locked::yes ? fd : -1, opened.st_dev, opened.st_ino,
                                      !exists, kind});
        if (locked == Locked::no_locks) {
            close(fd);
            warn_not_held(path);
        }
        return 0;
    }
    std::fprintf(stderr, "error: cannot write %s: it keeps being replaced\n", shown_name(path).c_str());
    return -1;
}

Renamed rename_into_place(const std::string& part, const std::string& target, bool replace_earlier) {
    // The part takes the hold over before it takes the name, so that the name is never free.
    int part_fd = open(part.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat part_st;
    if (part_fd >= 0 && (fstat(part_fd, &part_st) != 0 || take_lock(part_fd, Hold::sole) != Locked::yes)) {
        close(part_fd);
        part_fd = -1;
    }
    HeldFile* held = held_target(target);
    Renamed result = Renamed::failed;
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        struct stat st;
        if (lstat(target.c_str(), &st) == 0) {
            bool ours = held && held->device == st.st_dev && held->inode == st.st_ino;
            // An empty file (this run's placeholder, or one a killed run left) is no earlier file.
            bool empty = S_ISREG(st.st_mode) && st.st_size == 0;
            if (!ours && held_by_another(target))
                result = Renamed::held;
            else if (!replace_earlier && !empty)
                result = Renamed::earlier_kept;
            else
                result = rename(part.c_str(), target.c_str()) == 0 ? Renamed::done : Renamed::failed;
            break;
        }
        if (errno != ENOENT) break;
        // No file: none may take the name between the look and the rename.
        if (renameat2(AT_FDCWD, part.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            result = Renamed::done;
            break;
        }
        if (errno == EEXIST) continue;  // made since the look: look again
        if (errno == EINVAL)            // a file system without the flag
            result = rename(part.c_str(), target.c_str()) == 0 ? Renamed::done : Renamed::failed;
        break;
    }
    int error = errno;
    if (result == Renamed::done && held && part_fd >= 0) {
        if (held->fd >= 0) close(held->fd);
        held->fd = part_fd;
        held->device = part_st.st_dev;
        held->inode = part_st.st_ino;
        held->placeholder = false;
    } else if (part_fd >= 0) {
        close(part_fd);
    }
    errno = error;
    return result;
}

bool may_write_in_place(const std::string& target) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0) return true;  // nothing there that anyone holds
    const HeldFile* held = held_target(target);
    if (held && held->device == st.st_dev && held->inode == st.st_ino) return true;
    return !held_by_another(target);
}

void release_output_holds(Hold kind) {
    std::vector<HeldFile> kept;
    for (const HeldFile& held : held_files) {
        if (held.kind == kind)
            let_go(held);
        else
            kept.push_back(held);
    }
    held_files = kept;
}

void release_all_output_holds() {
    release_output_holds(Hold::sole);
    release_output_holds(Hold::shared);
}

size_t output_holds_open() {
    size_t open = 0;
    for (const HeldFile& held : held_files)
        if (held.fd >= 0) ++open;
    return open;
}
