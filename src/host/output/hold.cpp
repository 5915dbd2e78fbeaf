#include "host/output/hold.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/miss_list_lock.h"
#include "core/own_file_beside.h"
#include "core/shown_text.h"
#include "host/output/file_system.h"
#include "host/output/folder.h"
#include "host/output/name.h"
#include "host/output/temporary.h"

namespace {

struct HeldFile {
    std::string target;  // where the output's name leads
    Hold kind;
    // The file at the name: found at the hold, or put there by this run since.
    bool has_file;
    int fd;  // the open file description its lock belongs to; -1 where none is locked
    dev_t device;
    ino_t inode;
    // The hold file beside the name: made for a new name, or a killed run's taken over.
    bool has_hold_file;
    int hold_fd;  // -1 on a file system without locks
    dev_t hold_device;
    ino_t hold_inode;
};

std::vector<HeldFile> held_files;

// An output's name as the run looked it up at its hold: where its links led then is where it
// leads for the rest of the run.
struct LookedUp {
    std::string path;
    std::string target;
    bool to_nothing;
};

std::vector<LookedUp> names_looked_up;

const LookedUp* looked_up(const char* path) {
    for (const LookedUp& name : names_looked_up)
        if (name.path == path) return &name;
    return nullptr;
}

// A sole hold's bytes: all those before a temporary file's writer's byte (host/output/
// temporary.h), so that the hold the run takes on its temporary file as it takes its name, through
// an open file description of its own, never meets the lock of the one the file is written through.
struct flock hold_bytes(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = TEMPORARY_WRITER_BYTE;
    return lock;
}

enum class Locked { yes, by_another, no_locks };

// no_locks: the file system keeps none (ENOLCK on a network mount whose lock service is gone,
// EINVAL or EOPNOTSUPP where it never had one); the file is written, but not held.
Locked take_lock(int fd, Hold kind) {
    // A list's hold leaves out the byte its merging runs may take turns with (core/miss_list_lock.h).
    struct flock lock = kind == Hold::sole ? hold_bytes(F_WRLCK) : miss_list_hold_lock();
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

bool same_file(const struct stat& st, dev_t device, ino_t inode) { return st.st_dev == device && st.st_ino == inode; }

HeldFile* held_file(dev_t device, ino_t inode) {
    for (HeldFile& held : held_files)
        if (held.has_file && held.device == device && held.inode == inode) return &held;
    return nullptr;
}

HeldFile* held_target(const std::string& target) {
    for (HeldFile& held : held_files)
        if (held.target == target) return &held;
    return nullptr;
}

// Whether a lock of another open file description is on the bytes the holds lock of the file fd is
// open on (a temporary file's writer's lock alone is no hold).
bool locked_elsewhere(int fd) {
    struct flock lock = hold_bytes(F_WRLCK);
    return fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// Whether a process other than this one holds a lock on the file at path (this run's own holds
// are on the files in held_files, and callers tell those apart first).
bool held_by_another(const std::string& path) {
    int fd = folder_open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) fd = folder_open(path, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    // One of this run's own files, swapped onto the name since the caller looked at it: the lock
    // on it is the run's own hold.
    struct stat st;
    bool own = fstat(fd, &st) == 0 && held_file(st.st_dev, st.st_ino);
    bool held = !own && locked_elsewhere(fd);
    close(fd);
    return held;
}

// Whether another run holds target's hold file: a run that took the name while it had no file.
bool name_held_by_another(const std::string& target, const HeldFile* own) {
    std::string hold = hold_file_name(target);
    int fd = folder_open(hold, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ours = fstat(fd, &st) == 0 && own && own->has_hold_file && same_file(st, own->hold_device, own->hold_inode);
    bool held = !ours && locked_elsewhere(fd);
    close(fd);
    return held;
}

enum class HoldFile { taken, no_locks, by_another, absent, not_made, in_the_way, not_writable };

// Why what lstat found at a hold file's name is not a hold file of this program, which is a
// regular, empty file with one link and nothing else; null where it is one. What is not one (a
// link, a folder, a user's notes, a hard link to a user's file) the program never opens for
// writing, locks, changes or removes.
const char* not_a_hold_file(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (!S_ISREG(st.st_mode)) return "a device";
    if (st.st_size != 0) return "a file that is not empty";
    if (st.st_nlink != 1) return "a file with other hard links";
    return nullptr;
}

// Takes the lock of kind on target's hold file, made where make is true and it is not there (a
// killed run's is taken over). Sets *fd (-1 with no_locks) and *st for taken and no_locks;
// *shape, for in_the_way, says what is at the name instead. not_writable: a hold file that no run
// holds and that this user may not open for writing, or that is not the program's own beside the
// file at target (beside; null where none is there: core/own_file_beside.h), another user's, which
// anyone who may write the folder could have put there; it is taken only where make is true.
HoldFile take_hold_file(const std::string& target, const struct stat* beside, Hold kind, bool make, int* fd_out,
                        struct stat* st_out, const char** shape) {
    std::string hold = hold_file_name(target);
    for (int attempt = 0; attempt < MAX_LOOKS; ++attempt) {
        struct stat found;
        int fd;
        if (folder_lstat(hold, &found) != 0) {
            if (errno != ENOENT) return HoldFile::not_made;
            if (!make) return HoldFile::absent;
            fd = folder_open(hold, O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
            // Made by another run meanwhile: look at it. Else the folder takes no new file.
            if (fd < 0) {
                if (errno == EEXIST) continue;
                return HoldFile::not_made;
            }
        } else {
            if ((*shape = not_a_hold_file(found))) return HoldFile::in_the_way;
            bool theirs = !may_be_own_file_beside(found, beside);
            fd = theirs ? -1 : folder_open(hold, O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
            if (theirs || (fd < 0 && (errno == EACCES || errno == EPERM))) {
                // Another user's hold file that this user may not write: it still tells whether
                // its run is there, where it may be read.
                fd = folder_open(hold, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
                bool held = fd >= 0 && locked_elsewhere(fd);
                if (fd >= 0) close(fd);
                return held ? HoldFile::by_another : HoldFile::not_writable;
            }
            // Removed or replaced since the look: look again.
            if (fd < 0) continue;
        }
        Locked locked = take_lock(fd, kind);
        struct stat opened, now;
        bool same = fstat(fd, &opened) == 0 && folder_lstat(hold, &now) == 0 &&
                    same_file(now, opened.st_dev, opened.st_ino);
        if (!same) {
            // Removed by the run that held it (or replaced) while this one waited for its lock.
            close(fd);
            continue;
        }
        if ((*shape = not_a_hold_file(opened))) {
            close(fd);
            return HoldFile::in_the_way;
        }
        if (!may_be_own_file_beside(opened, beside)) {  // put there since the look
            close(fd);
            return HoldFile::not_writable;
        }
        if (locked == Locked::by_another) {
            close(fd);
            return HoldFile::by_another;
        }
        *st_out = opened;
        if (locked == Locked::no_locks) {
            close(fd);
            *fd_out = -1;
            return HoldFile::no_locks;
        }
        *fd_out = fd;
        return HoldFile::taken;
    }
    return HoldFile::not_made;
}

// The last name of target's hold file, as a line shows it.
std::string shown_hold_file(const std::string& target) {
    std::string folder, name;
    split_name(hold_file_name(target).c_str(), &folder, &name);
    return shown_name(name.c_str());
}

// A new name whose hold file's name has something else on it, which the run leaves as it is: it
// cannot hold the name against other runs, so it writes nothing there.
int refuse_hold_in_the_way(const char* path, const std::string& target, const char* shape) {
    std::fprintf(stderr,
                 "error: cannot write %s: %s beside it is not a hold file of this program (%s); "
                 "move it away, or write another name\n",
                 shown_name(path).c_str(), shown_hold_file(target).c_str(), shape);
    return OUTPUT_HELD;
}

// A new name whose hold file, left by a run that has gone, this user may not take over: another
// user's, or one this user may not write.
int refuse_hold_not_writable(const char* path, const std::string& target) {
    std::string hold = hold_file_name(target);
    struct stat st;
    bool theirs = folder_lstat(hold, &st) == 0 && st.st_uid != geteuid();
    std::fprintf(stderr, "error: cannot write %s: %s beside it is %s\n", shown_name(path).c_str(),
                 shown_hold_file(target).c_str(),
                 theirs ? "another user's hold file, which this run does not take over; its owner can remove it, or "
                          "write another name"
                        : "a hold file, which this run may not write; move it away, or write another name");
    return OUTPUT_HELD;
}

// Removes the hold file of held, while this run holds it alone: a shared hold is first made the
// run's alone, which fails while another run holds it too (that run removes it at its end).
// Without locks it is removed while it is still the one made.
void remove_hold_file(const HeldFile& held) {
    if (!held.has_hold_file) return;
    bool alone = held.hold_fd < 0 || held.kind == Hold::sole || take_lock(held.hold_fd, Hold::sole) == Locked::yes;
    std::string hold = hold_file_name(held.target);
    struct stat now;
    // One that another hand has written into since is no hold file any more, and is kept. One
    // that cannot be removed is said, so that no hold file is left without a word.
    if (alone && folder_lstat(hold, &now) == 0 && same_file(now, held.hold_device, held.hold_inode) &&
        now.st_size == 0 && folder_unlink(hold) != 0 && errno != ENOENT) {
        const char* reason = std::strerror(errno);
        std::fprintf(stderr,
                     "warning: cannot remove %s beside %s, this run's hold file: %s; it holds nothing, and may "
                     "be removed\n",
                     shown_hold_file(held.target).c_str(), shown_where(held.target).c_str(), reason);
    }
    if (held.hold_fd >= 0) close(held.hold_fd);
}

void let_go(const HeldFile& held) {
    if (held.fd >= 0) close(held.fd);
    remove_hold_file(held);
}

// Holds target, a regular file found at the name: by its own lock and by its hold file, should a
// run have left one (another that took the name while it had none, or a killed run). 0,
// OUTPUT_HELD after the line, or 1 to look again.
int hold_existing(const char* path, const std::string& target, const struct stat& st, Hold kind, bool* no_locks) {
    // Not blocking: should the file have been swapped for a FIFO, the open must not wait. A
    // lock for reading needs a file open for reading, one for writing one open for writing.
    int fd = folder_open(target, (kind == Hold::sole ? O_WRONLY : O_RDONLY) | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    // Removed or replaced by a symlink since the look: look again. Anything else leaves nothing
    // to hold, and the output's check says why it cannot be written.
    if (fd < 0) return errno == ENOENT || errno == ELOOP ? 1 : 0;
    Locked locked = take_lock(fd, kind);
    struct stat opened, now;
    bool same = fstat(fd, &opened) == 0 && folder_lstat(target, &now) == 0 &&
                same_file(now, opened.st_dev, opened.st_ino) && same_file(st, opened.st_dev, opened.st_ino);
    if (!same || locked == Locked::by_another) {
        close(fd);
        return same ? refuse_held_output(path) : 1;
    }
    HeldFile held{target, kind, true, -1, opened.st_dev, opened.st_ino, false, -1, 0, 0};
    if (locked == Locked::yes)
        held.fd = fd;
    else
        close(fd);
    *no_locks = locked == Locked::no_locks;
    struct stat hold_st;
    const char* shape = nullptr;
    switch (take_hold_file(target, &opened, kind, false, &held.hold_fd, &hold_st, &shape)) {
    case HoldFile::by_another:
        let_go(held);
        return refuse_held_output(path);
    case HoldFile::taken:
    case HoldFile::no_locks:
        held.has_hold_file = true;
        held.hold_device = hold_st.st_dev;
        held.hold_inode = hold_st.st_ino;
        break;
    // A folder that takes no new file, or a hold file no run can take (each run that finds no
    // file at the name is refused for it): the file's lock holds the name.
    case HoldFile::absent:
    case HoldFile::not_made:
    case HoldFile::in_the_way:
    case HoldFile::not_writable: break;
    }
    held_files.push_back(held);
    return 0;
}

// Holds target, a new name, by its hold file. 0, OUTPUT_HELD after the line, or 1 to look
// again (a file has taken the name meanwhile).
int hold_new(const char* path, const std::string& target, Hold kind, bool* no_locks) {
    HeldFile held{target, kind, false, -1, 0, 0, false, -1, 0, 0};
    struct stat hold_st;
    const char* shape = nullptr;
    switch (take_hold_file(target, nullptr, kind, true, &held.hold_fd, &hold_st, &shape)) {
    case HoldFile::by_another: return refuse_held_output(path);
    case HoldFile::in_the_way: return refuse_hold_in_the_way(path, target, shape);
    case HoldFile::not_writable: return refuse_hold_not_writable(path, target);
    case HoldFile::absent:
    case HoldFile::not_made: return 0;  // nothing can be held, nor written: the output's check says why
    case HoldFile::taken:
    case HoldFile::no_locks: break;
    }
    held.has_hold_file = true;
    held.hold_device = hold_st.st_dev;
    held.hold_inode = hold_st.st_ino;
    *no_locks = held.hold_fd < 0;
    // A run that found a file at the name takes its lock before it looks at the hold file; this
    // one looks at the name after its hold file's lock, so that one of the two sees the other.
    struct stat st;
    if (folder_lstat(target, &st) == 0 || errno != ENOENT) {
        remove_hold_file(held);
        return 1;
    }
    held_files.push_back(held);
    return 0;
}

}  // namespace

std::string hold_file_name(const std::string& target) {
    std::string folder, name;
    split_name(target.c_str(), &folder, &name);
    return folder + "/." + kept_part_of(name, name) + ".hold";
}

bool is_any_hold_file_name(const std::string& name) {
    return name.size() > 6 && name.starts_with(".") && name.ends_with(".hold");
}

int refuse_held_output(const char* path) {
    std::fprintf(stderr, "error: cannot write %s: another run is writing it\n", shown_name(path).c_str());
    return OUTPUT_HELD;
}

bool run_holds_name(const std::string& target) { return held_target(target) != nullptr; }

LinkWalk output_target_of(const char* path, std::string* target, bool* to_nothing) {
    bool ignored;
    if (!to_nothing) to_nothing = &ignored;
    if (const LookedUp* name = looked_up(path)) {
        *target = name->target;
        *to_nothing = name->to_nothing;
        return LinkWalk::followed;
    }
    return follow_output_links(path, target, to_nothing);
}

int hold_output(const char* path, Hold kind) {
    std::string target;
    bool to_nothing = false;
    if (output_target_of(path, &target, &to_nothing) != LinkWalk::followed) return 0;
    // Nothing to hold where the folder cannot be opened: the output's check says why.
    if (keep_output_folder(target) != 0) return 0;
    if (!looked_up(path)) names_looked_up.push_back(LookedUp{path, target, to_nothing});
    if (held_target(target)) return 0;
    for (int attempt = 0; attempt < MAX_LOOKS; ++attempt) {
        struct stat st;
        bool exists = folder_lstat(target, &st) == 0;
        if (!exists && errno != ENOENT) return 0;
        if (exists && !S_ISREG(st.st_mode)) return 0;
        if (exists && held_file(st.st_dev, st.st_ino)) return 0;
        bool no_locks = false;
        int status = exists ? hold_existing(path, target, st, kind, &no_locks) : hold_new(path, target, kind, &no_locks);
        if (status == 1) continue;
        if (status == 0 && no_locks) warn_not_held(path);
        return status;
    }
    std::fprintf(stderr, "error: cannot write %s: it keeps being replaced\n", shown_name(path).c_str());
    return -1;
}

NameOwner owner_of_file_at(const std::string& target, const struct stat& st) {
    const HeldFile* held = held_target(target);
    if (held && held->has_file && same_file(st, held->device, held->inode)) return NameOwner::this_run;
    if (held_by_another(target) || name_held_by_another(target, held)) return NameOwner::another_run;
    return held ? NameOwner::another_file : NameOwner::this_run;
}

bool new_name_held_by_another(const std::string& target) {
    return name_held_by_another(target, held_target(target));
}

bool held_file_identity(const std::string& target, dev_t* device, ino_t* inode) {
    const HeldFile* held = held_target(target);
    if (!held || !held->has_file) return false;
    *device = held->device;
    *inode = held->inode;
    return true;
}

int lock_for_name(const std::string& part, struct stat* st) {
    int fd = folder_open(part, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && (fstat(fd, st) != 0 || take_lock(fd, Hold::sole) != Locked::yes)) {
        close(fd);
        fd = -1;
    }
    return fd;
}

void hold_file_put_at_name(const std::string& target, int part_fd, const struct stat& part_st) {
    HeldFile* held = held_target(target);
    if (!held) {
        if (part_fd >= 0) close(part_fd);
        return;
    }
    if (held->fd >= 0) close(held->fd);
    held->fd = part_fd;
    held->has_file = true;
    held->device = part_st.st_dev;
    held->inode = part_st.st_ino;
    if (part_fd < 0) {  // no lock on it: still the file the run put there
        struct stat now;
        if (folder_lstat(target, &now) == 0) {
            held->device = now.st_dev;
            held->inode = now.st_ino;
        }
    }
}

void note_own_file(const std::string& target, int fd) {
    HeldFile* held = held_target(target);
    struct stat st;
    if (!held || fstat(fd, &st) != 0) return;
    if (held->fd >= 0) close(held->fd);
    held->fd = -1;
    held->has_file = true;
    held->device = st.st_dev;
    held->inode = st.st_ino;
    // A description of its own, so that the lock lasts as long as the hold, not the writer's descriptor.
    int own = open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (own >= 0 && take_lock(own, held->kind) == Locked::yes)
        held->fd = own;
    else if (own >= 0)
        close(own);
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
    // The last hold let go: no step of the run acts on an output's name any more.
    if (held_files.empty()) {
        close_output_folders();
        names_looked_up.clear();
    }
}

void release_all_output_holds() {
    release_output_holds(Hold::sole);
    release_output_holds(Hold::shared);
}

size_t output_holds_open() {
    size_t open = 0;
    for (const HeldFile& held : held_files) open += (held.fd >= 0) + (held.hold_fd >= 0);
    return open;
}
