// dump_misses: merges this run's misses into the list file, which the next translation run
// reads. Only a regular file (or one a symlink leads to) that holds a miss list, or none yet, is
// ever replaced, and only while it is writable. Runs merging into one list at the same time take
// turns (core/miss_list_lock.h): each holds the turn from reading the list to writing the new
// one. The new list is written beside the old one and renamed over it, so a failed write leaves
// the accumulated list as it was; where a rename would change the file itself (it has other hard
// links, or its owner cannot be given to the new file), the list is rewritten in place, its new
// text kept whole in a copy beside it until that is done (core/miss_list_rewrite.h). A list in a
// folder that takes no new file can be written neither way: it is refused before the first
// frame. The merge comes last in a run, after the outputs that are the run's alone: a run
// waiting for another's turn has nothing else left to finish.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "core/exec.h"
#include "core/miss_list.h"
#include "core/miss_list_lock.h"
#include "core/miss_list_mark.h"
#include "core/miss_list_merge.h"
#include "core/miss_list_rewrite.h"
#include "core/miss_list_temporary.h"
#include "core/shown_text.h"
#include "core/write_all_at.h"

namespace {

constexpr unsigned long MAX_ADDRESS = 0xFFFFFF;
constexpr size_t LINE_BYTES = 8;  // "%06X\r\n"
// The longest list this program writes: every 24-bit address once. A longer file is no miss
// list, and reading it would have no end (a file that keeps growing) or no use.
constexpr uint64_t MAX_LIST_BYTES = (uint64_t{MAX_ADDRESS} + 1) * LINE_BYTES;

// Why a list cannot be written, in the words of the other outputs' messages. made_beside: the
// error came from making a file in a folder that is there.
std::string why_not(int error, bool made_beside) {
    switch (error) {
    case ENOENT: return made_beside ? "its folder takes no new files" : "no such folder";
    case ENOTDIR: return "a part of its path is not a folder";
    case ENAMETOOLONG: return "the name is too long";
    case EACCES:
    case EPERM: return "permission denied";
    case ELOOP: return "a symlink loop";
    default: return std::strerror(error);
    }
}

void refuse(const std::string& shown, const std::string& why) {
    std::fprintf(stderr, "error: cannot write %s: %s\n", shown.c_str(), why.c_str());
}

// Where the list is: the path itself, or the regular file its symlinks lead to.
struct ListTarget {
    std::string path;
    bool exists;
    struct stat st;  // when it exists
};

// False after the "error: " line when the path is neither absent nor a regular file.
bool find_target(const char* path, const std::string& shown, ListTarget* target) {
    target->path = path;
    target->exists = false;
    struct stat st;
    if (lstat(path, &st) != 0) {
        if (errno == ENOENT) return true;
        refuse(shown, why_not(errno, false));
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        char* resolved = realpath(path, nullptr);
        if (!resolved || stat(resolved, &st) != 0) {
            std::free(resolved);
            std::fprintf(stderr, "error: %s leads to no regular file; the miss list was not written\n",
                         shown.c_str());
            return false;
        }
        target->path = resolved;
        std::free(resolved);
    }
    if (!S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "error: %s is not a regular file; the miss list was not written\n",
                     shown.c_str());
        return false;
    }
    target->exists = true;
    target->st = st;
    return true;
}

// Reads the old list from fd into list. False after the "error: " line when the list cannot be
// read, is longer than a list can be, or is no miss list: rewriting it then would lose it.
bool read_old_list(const std::string& shown_path, int fd, MissListText& list) {
    const char* shown = shown_path.c_str();
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "error: cannot read %s\n", shown);
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > MAX_LIST_BYTES) {
        std::fprintf(stderr, "error: %s is longer than a miss list can be; it was left as it was\n", shown);
        return false;
    }
    uint64_t bytes = 0;
    bool is_list = true;
    char chunk[65536];
    for (off_t at = 0; is_list;) {
        ssize_t n = pread(fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::fprintf(stderr, "error: cannot read %s\n", shown);
            return false;
        }
        if (n == 0) break;
        at += n;
        bytes += static_cast<uint64_t>(n);
        if (bytes > MAX_LIST_BYTES) {
            std::fprintf(stderr, "error: %s is longer than a miss list can be; it was left as it was\n", shown);
            return false;
        }
        is_list = list.take(std::string_view(chunk, static_cast<size_t>(n)));
    }
    if (!is_list || !list.finish()) {
        std::fprintf(stderr,
                     "error: %s is not a miss list (line %ld is no address, comment or blank line); "
                     "it was left as it was\n",
                     shown, list.line());
        return false;
    }
    return true;
}

// A copy of a marked list, open for reading (fd), or why it cannot be read: absent, or another
// reason (why).
struct OpenedCopy {
    int fd;
    bool absent;
    std::string why;
};

// Opens the file at path as a copy of the list at target: a regular file on the list's file
// system (its name, the list's copy's, is checked by the caller).
OpenedCopy open_copy(const std::string& path, const ListTarget& target) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {-1, errno == ENOENT, std::strerror(errno)};
    struct stat st;
    const char* wrong = nullptr;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        wrong = "it is no regular file";
    else if (st.st_dev != target.st.st_dev)
        wrong = "it is on another file system than the list";
    if (!wrong) return {fd, false, ""};
    close(fd);
    return {-1, false, wrong};
}

// Reads the list at target from fd into list, or, where a rewrite in place was cut short, the
// new list from its copy (*copy_used, else empty): the one beside the name the list was reached
// by (a folder moved since the mark was written holds it), else the one the mark names (beside
// another link of the list). Either must carry the list's inode in its name: the mark of any
// other file is refused, that file left as it is. False after the "error: " line when no copy can
// be read: the list's own bytes are then never taken.
bool read_list(const ListTarget& target, const std::string& shown, int fd, MissListText& list,
               std::string* copy_used) {
    copy_used->clear();
    char head[4096];
    ssize_t n;
    do {
        n = pread(fd, head, sizeof head, 0);
    } while (n < 0 && errno == EINTR);
    std::string_view start(head, n > 0 ? static_cast<size_t>(n) : 0);
    if (!begins_unfinished_rewrite(start)) return read_old_list(shown, fd, list);
    std::string named = rewrite_copy_named(start, target.path);
    if (named.empty()) {
        std::fprintf(stderr,
                     "error: %s holds an unfinished rewrite, and its first line names no copy of its new list; "
                     "it was left as it was\n",
                     shown.c_str());
        return false;
    }
    std::string copy = rewrite_copy_path(target.path, target.st.st_ino);
    OpenedCopy opened = open_copy(copy, target);
    if (opened.absent && named != copy) {
        copy = named;
        if (names_copy_of(named, target.st.st_ino))
            opened = open_copy(named, target);
        else
            opened = {-1, false, "the list's own copy is named " + rewrite_copy_name(target.st.st_ino)};
    }
    std::string shown_copy = shown_name(copy.c_str());
    if (opened.fd < 0) {
        std::fprintf(stderr,
                     "error: %s holds an unfinished rewrite; its new list, in %s, cannot be read: %s; "
                     "it was left as it was\n",
                     shown.c_str(), shown_copy.c_str(), opened.why.c_str());
        return false;
    }
    bool read = read_old_list(shown_copy, opened.fd, list);
    close(opened.fd);
    if (!read) {
        std::fprintf(stderr,
                     "error: %s holds an unfinished rewrite; its new list, in %s, is no miss list; "
                     "it was left as it was\n",
                     shown.c_str(), shown_copy.c_str());
        return false;
    }
    *copy_used = copy;
    return true;
}

// Why the file at path (a copy of the list) cannot be removed: error, or the sticky folder's rule
// that keeps another user's file where it is.
std::string why_copy_stays(const std::string& path, int error) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct stat file, dir;
    if ((error == EPERM || error == EACCES) && lstat(path.c_str(), &file) == 0 && stat(folder.c_str(), &dir) == 0 &&
        (dir.st_mode & S_ISVTX) && file.st_uid != geteuid())
        return "it is another user's file in a sticky folder";
    return why_not(error, false);
}

enum class Replaced { done, failed, not_tried };

// Writes the text to a new file in the target's folder (a short name of its own, whatever the
// length of the target's name), gives it the old file's mode and owner, and renames it over the
// target (which exists: at least as the empty file made to be locked). not_tried, with nothing
// changed, when the new file cannot be made to stand in for the old one; failed, with errno
// set and the old list as it was, when the writing itself failed.
Replaced replace_by_rename(const ListTarget& target, const std::string& text) {
    if (target.st.st_nlink > 1) return Replaced::not_tried;
    std::string temp;
    int fd = make_temporary_beside(target.path, target.st.st_ino, &temp);
    if (fd < 0) return Replaced::not_tried;
    bool ready = fchmod(fd, target.st.st_mode & 07777) == 0;
    if (ready) {
        struct stat own;
        ready = fstat(fd, &own) == 0;
        if (ready && (own.st_uid != target.st.st_uid || own.st_gid != target.st.st_gid))
            ready = fchown(fd, target.st.st_uid, target.st.st_gid) == 0;
    }
    if (!ready) {
        close(fd);
        unlink(temp.c_str());
        return Replaced::not_tried;
    }
    bool ok = write_all_at(fd, text.data(), text.size(), 0);
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), target.path.c_str()) != 0) {
        // A rename the folder refuses at the end (a file mounted onto the name, say): the list is
        // rewritten in place instead, rather than losing this run's addresses.
        unlink(temp.c_str());
        return Replaced::not_tried;
    }
    if (!ok) unlink(temp.c_str());
    errno = error;
    return ok ? Replaced::done : Replaced::failed;
}

}  // namespace

namespace {

// A list its owner made read-only is not replaced behind their back; a new list goes into its
// folder, which must take new files (the list's, and the one the merge writes beside it: tried
// here as the merge will make it). With beside_too, so must the folder of an existing list: its
// new text goes into a new file there, which is renamed over it or kept while it is rewritten in
// place. False after the "error: " line with the reason.
bool may_write(const ListTarget& target, const std::string& shown, bool beside_too) {
    if (target.exists) {
        // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
        int fd = open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            refuse(shown, why_not(errno, false));
            return false;
        }
        close(fd);
        if (!beside_too) return true;
    }
    std::string temp;
    int fd = make_trial_beside(target.path, &temp);
    if (fd < 0) {
        int error = errno;
        size_t slash = target.path.rfind('/');
        std::string folder = slash == std::string::npos ? "." : target.path.substr(0, slash + 1);
        struct stat st;
        bool folder_there = stat(folder.c_str(), &st) == 0;
        if (target.exists && (error == EACCES || error == EPERM)) error = ENOENT;  // the file itself is writable
        refuse(shown, why_not(error, error == ENOENT && folder_there));
        return false;
    }
    close(fd);
    unlink(temp.c_str());
    return true;
}

enum class Locked { yes, retry, failed, wait_ended };

// How often a list whose lock another process holds is tried again: a wait that a stop signal
// ends must see it soon, and the lock never comes later than this after it is released.
constexpr long LOCK_RETRY_NS = 10000000L;

// One try for the turn: with flock(), or with the lock on the turn's byte where flock() would
// meet the holds. 0, or -1 with errno EWOULDBLOCK while another process has the turn.
int try_turn(int fd, bool by_byte) {
    if (!by_byte) return flock(fd, LOCK_EX | LOCK_NB);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = MISS_LIST_TURN_BYTE;
    lock.l_len = 1;
    if (fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
    if (errno == EAGAIN || errno == EACCES) errno = EWOULDBLOCK;
    return -1;
}

// Holds the file fd is open on as the run's hold does (host/output/hold.h), for a list that
// another run's rename put at the name since that hold was taken. A file another run holds for
// writing (its own output at this name, taken in the moment between) cannot be held as well.
void hold_list(int fd) {
    struct flock lock = miss_list_hold_lock();
    while (fcntl(fd, F_OFD_SETLK, &lock) != 0 && errno == EINTR) {
    }
}

// Takes the turn on fd, waiting while another process has it: said once (*announced) when it is
// found taken, given up when wait_ended answers true. yes, failed (errno set) or wait_ended;
// *without_turn where the file system keeps no locks and the list is merged without a turn.
Locked take_lock(int fd, const std::string& shown, bool (*wait_ended)(), bool* announced, bool* without_turn) {
    *without_turn = false;
    bool by_byte = flock_is_byte_range_lock(fd);
    while (try_turn(fd, by_byte) != 0) {
        if (errno == EINTR) continue;
        if (errno == ENOLCK) {
            // A file system that keeps no locks (a network mount whose lock service is gone): the
            // run's addresses are merged without a turn rather than lost with its end.
            std::fprintf(stderr, "warning: %s is merged without taking turns with other runs: its file system keeps no locks\n",
                         shown.c_str());
            *without_turn = true;
            return Locked::yes;
        }
        if (errno != EWOULDBLOCK) return Locked::failed;
        if (!*announced) {
            std::fprintf(stderr, "[exec] waiting for the lock on %s, held by another run; Ctrl-C leaves it as it is\n",
                         shown.c_str());
            *announced = true;
        }
        if (wait_ended && wait_ended()) return Locked::wait_ended;
        timespec pause{0, LOCK_RETRY_NS};
        nanosleep(&pause, nullptr);
    }
    return Locked::yes;
}

// Opens the list (making it, empty, when there is none yet) and waits for the lock that runs
// merging into it at the same time take in turn. A list another run renamed a new one over while
// this one waited is no longer the list: retry with the new one. Sets target to what is held.
Locked lock_list(ListTarget* target, const std::string& shown, int* fd_out, bool* created,
                 bool (*wait_ended)(), bool* announced, bool* without_turn) {
    *created = !target->exists;
    // Open for writing as well: the turn's lock on a byte is a lock for writing.
    int flags = O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | (*created ? O_CREAT | O_EXCL : 0);
    int fd = open(target->path.c_str(), flags, 0666);
    if (fd < 0) {
        // Made, removed or replaced by a symlink since it was looked at: look again.
        if (errno == EEXIST || errno == ENOENT || errno == ELOOP) return Locked::retry;
        std::fprintf(stderr, "error: cannot %s %s: %s\n", *created ? "write" : "read", shown.c_str(),
                     why_not(errno, *created).c_str());
        return Locked::failed;
    }
    hold_list(fd);
    Locked locked = take_lock(fd, shown, wait_ended, announced, without_turn);
    if (locked != Locked::yes) {
        close(fd);
        if (locked == Locked::failed) std::fprintf(stderr, "error: cannot lock %s\n", shown.c_str());
        // An empty file made only to be locked is no list to leave behind.
        if (*created) unlink(target->path.c_str());
        return locked;
    }
    struct stat held, now;
    if (fstat(fd, &held) != 0 || lstat(target->path.c_str(), &now) != 0 ||
        held.st_dev != now.st_dev || held.st_ino != now.st_ino) {
        close(fd);
        return Locked::retry;
    }
    target->exists = true;
    target->st = held;
    *fd_out = fd;
    return Locked::yes;
}

// With the lock held: reads the list, adds this run's misses and writes it back. With the turn
// held (turn_held), no other run is writing the list's temporaries: those left are a killed
// run's.
int merge_locked(const char* path, const std::string& shown, const ListTarget& target, int fd, bool turn_held) {
    if (turn_held) remove_stale_temporaries(target.path, target.st.st_ino);
    MissListText old;
    std::string copy_used;
    if (!read_list(target, shown, fd, old, &copy_used)) return -1;
    if (!copy_used.empty())
        std::fprintf(stderr, "warning: a rewrite of %s was cut short; it is finished from %s\n", shown.c_str(),
                     shown_name(copy_used.c_str()).c_str());
    // With the turn held and the list unmarked, a copy of its own beside it is one a run left that
    // was stopped before it marked the list or after the list was whole again: no part of it.
    std::string own_copy = rewrite_copy_path(target.path, target.st.st_ino);
    if (own_copy != copy_used) unlink(own_copy.c_str());
    MergedList merged = merge_miss_list(old, miss_log.miss_list, static_cast<size_t>(miss_log.miss_count));
    Replaced replaced = replace_by_rename(target, merged.text);
    Rewritten rewritten = Rewritten::left_as_it_was;
    if (replaced == Replaced::not_tried) rewritten = rewrite_in_place(target.path, target.st.st_ino, merged.text);
    if (replaced != Replaced::done && rewritten != Rewritten::done) {
        int error = errno;
        std::string why = std::strerror(error);
        if (rewritten == Rewritten::in_copy)
            std::fprintf(stderr, "error: cannot write %s: %s; its new list is whole in %s, which the next run "
                                 "finishes it from\n",
                         shown.c_str(), why.c_str(), shown_name(own_copy.c_str()).c_str());
        else if (rewritten == Rewritten::copy_in_the_way)
            std::fprintf(stderr, "error: cannot write %s: its copy %s, left by an earlier rewrite, cannot be replaced: "
                                 "%s; it was left as it was\n",
                         shown.c_str(), shown_name(own_copy.c_str()).c_str(), why_copy_stays(own_copy, error).c_str());
        else
            std::fprintf(stderr, "error: cannot write %s: %s; it was left as it was\n", shown.c_str(), why.c_str());
        return -1;
    }
    // A copy another user's run left in a sticky folder stays: said, since only they (or the
    // folder's owner) can remove it. The list needs it no longer.
    if (!copy_used.empty() && unlink(copy_used.c_str()) != 0 && errno != ENOENT) {
        int error = errno;
        std::fprintf(stderr, "warning: %s, which %s was finished from, cannot be removed: %s\n",
                     shown_name(copy_used.c_str()).c_str(), shown.c_str(), why_copy_stays(copy_used, error).c_str());
    }
    // The count is of this run's misses, also those the list held already; the next line says
    // how many it did not.
    std::fprintf(stderr, "[exec] %zu new entry points; %s now lists %zu\n", static_cast<size_t>(miss_log.miss_count),
                 shown_name(path).c_str(), merged.listed);
    std::fprintf(stderr, "[exec] %zu of them were not listed before\n", merged.new_count);
    return 0;
}

// Runs renaming new lists over one another while this one waits each make it look again; far
// more than that many at once is a list that cannot be held.
constexpr int MAX_LOCK_ATTEMPTS = 10000;

}  // namespace

int check_miss_list_target(const char* path) {
    std::string shown = shown_name(path);
    ListTarget target;
    if (!find_target(path, shown, &target)) return -1;
    if (target.exists) {
        // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
        int fd = open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            std::fprintf(stderr, "error: cannot read %s: %s\n", shown.c_str(), why_not(errno, false).c_str());
            return -1;
        }
        MissListText old;
        std::string copy_used;
        bool read = read_list(target, shown, fd, old, &copy_used);
        close(fd);
        if (!read) return -1;
    }
    return may_write(target, shown, true) ? 0 : -1;
}

int dump_misses(const char* path, bool (*wait_ended)()) {
    std::string shown = shown_name(path);
    bool announced = false;
    for (int attempt = 0; attempt < MAX_LOCK_ATTEMPTS; ++attempt) {
        ListTarget target;
        if (!find_target(path, shown, &target) || !may_write(target, shown, false)) return -1;
        int fd = -1;
        bool created = false;
        bool without_turn = false;
        Locked locked = lock_list(&target, shown, &fd, &created, wait_ended, &announced, &without_turn);
        if (locked == Locked::retry) continue;
        if (locked == Locked::failed) return -1;
        if (locked == Locked::wait_ended) {
            std::fprintf(stderr,
                         "warning: the wait for the lock on %s was ended; the list was left as it is, "
                         "without this run's entry points\n",
                         shown.c_str());
            return MISS_LIST_WAIT_ENDED;
        }
        int result = merge_locked(path, shown, target, fd, !without_turn);
        // An empty file made only to be locked is no list to leave behind.
        if (result != 0 && created) unlink(target.path.c_str());
        close(fd);
        return result;
    }
    std::fprintf(stderr, "error: %s kept being replaced; the miss list was not written\n", shown.c_str());
    return -1;
}
