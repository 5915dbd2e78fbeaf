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
// waiting for another's turn has nothing else left to finish. The list's path is looked up once,
// at the check before the first frame; its folder is kept open from then on and every later step
// is taken in it (core/miss_list_place.h). Beside the list, only the program's own files are ever
// removed or replaced (core/miss_list_own_copy.h, core/miss_list_temporary.h).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/exec.h"
#include "core/miss_list.h"
#include "core/miss_list_lock.h"
#include "core/miss_list_mark.h"
#include "core/miss_list_merge.h"
#include "core/miss_list_own_copy.h"
#include "core/miss_list_place.h"
#include "core/miss_list_read.h"
#include "core/miss_list_rewrite.h"
#include "core/miss_list_temporary.h"
#include "core/moved_folder_phrase.h"
#include "core/new_file_rights.h"
#include "core/own_file_beside.h"
#include "core/shown_text.h"
#include "core/write_all_at.h"

namespace {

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

// What is at the list's name in its folder: nothing yet, or a regular file.
struct ListTarget {
    bool exists;
    struct stat st;  // when it exists
};

// Looks at the list's name. False after the "error: " line when it is neither absent nor a
// regular file; a symlink there was put there since the list was found.
bool look_at(const ListPlace& place, const std::string& shown, ListTarget* target) {
    target->exists = false;
    struct stat st;
    if (fstatat(place.folder, place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return true;
        refuse(shown, why_not(errno, false));
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        std::fprintf(stderr, "error: %s became a symbolic link during the run; it was left as it is, without this "
                             "run's entry points\n",
                     shown.c_str());
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "error: %s is not a regular file; the miss list was not written\n", shown.c_str());
        return false;
    }
    target->exists = true;
    target->st = st;
    return true;
}

// Finds the list: the path itself, or the file its symlinks lead to, in a folder then opened
// (place). False after the "error: " line when the path is neither absent nor a regular file, or
// its folder cannot be opened.
bool find_list(const char* path, const std::string& shown, ListPlace* place, ListTarget* target) {
    struct stat st;
    if (lstat(path, &st) != 0 && errno != ENOENT) {
        refuse(shown, why_not(errno, false));
        return false;
    }
    std::string folder, name;
    bool followed = false;
    bool to_nothing = !follow_list_links(path, &folder, &name, &followed);
    if (!to_nothing && followed) to_nothing = fstatat(AT_FDCWD, (folder + name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0;
    if (to_nothing) {
        std::fprintf(stderr, "error: %s leads to no regular file; the miss list was not written\n", shown.c_str());
        return false;
    }
    if (name.empty() || name == "." || name == "..") {
        std::fprintf(stderr, "error: %s is not a regular file; the miss list was not written\n", shown.c_str());
        return false;
    }
    place->folder = open_list_folder(folder);
    if (place->folder < 0) {
        refuse(shown, why_not(errno, false));
        return false;
    }
    place->name = name;
    place->shown_folder = folder;
    if (look_at(*place, shown, target)) return true;
    close(place->folder);
    place->folder = -1;
    return false;
}

// Reads the old list from fd into list. False after the "error: " line when the list cannot be
// read, is longer than a list can be, or is no miss list: rewriting it then would lose it.
bool read_old_list(const std::string& shown_path, int fd, MissListText& list) {
    const char* shown = shown_path.c_str();
    switch (read_list_text(fd, list)) {
    case ListRead::read: return true;
    case ListRead::unreadable: std::fprintf(stderr, "error: cannot read %s\n", shown); return false;
    case ListRead::too_long:
        std::fprintf(stderr, "error: %s is longer than a miss list can be; it was left as it was\n", shown);
        return false;
    case ListRead::not_a_list: break;
    }
    std::fprintf(stderr,
                 "error: %s is not a miss list (line %ld is no address, comment or blank line); "
                 "it was left as it was\n",
                 shown, list.line());
    return false;
}

// Reads the copy of a marked list from fd into list. Empty, or why it is no list to take, in the
// words that follow its name in the one line said of it: "cannot be read: REASON", "is longer
// than a miss list can be", "is not a miss list (line N is no address, comment or blank line)".
std::string read_copy_text(int fd, MissListText& list) {
    switch (read_list_text(fd, list)) {
    case ListRead::read: return "";
    case ListRead::unreadable: return std::string("cannot be read: ") + std::strerror(errno);
    case ListRead::too_long: return "is longer than a miss list can be";
    case ListRead::not_a_list: break;
    }
    return "is not a miss list (line " + std::to_string(list.line()) + " is no address, comment or blank line)";
}

// The copy of a marked list that it was read from: its folder (owned where it is not the
// list's), name, path for messages and file.
struct CopyUsed {
    bool used = false;
    int folder = -1;
    bool own_folder = false;
    std::string name, shown;
    struct stat st;
    void release() {
        if (own_folder) close(folder);
        own_folder = false;
        folder = -1;
    }
    ~CopyUsed() { release(); }
};

// A copy of a marked list, open for reading (fd), or why it cannot be read: absent, another
// user's (not_own), or another reason (why).
struct OpenedCopy {
    int fd;
    bool absent;
    std::string why;
    bool not_own = false;
};

// Opens name in folder as a copy of the list (list_st): a regular file of one link on the
// list's file system, owned by the user running or by the list's owner (core/own_file_beside.h;
// its name, the list's copy's, is checked by the caller). A file with other links, or another
// user's, is another file too: never taken into the list.
OpenedCopy open_copy(int folder, const std::string& name, const struct stat& list_st, struct stat* st) {
    int fd = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {-1, errno == ENOENT, std::strerror(errno)};
    const char* wrong = nullptr;
    if (fstat(fd, st) != 0 || !S_ISREG(st->st_mode))
        wrong = "it is no regular file";
    else if (st->st_dev != list_st.st_dev)
        wrong = "it is on another file system than the list";
    else if (st->st_nlink != 1)
        wrong = "it has other hard links";
    bool not_own = !wrong && !may_be_own_file_beside(*st, &list_st);
    if (!wrong && !not_own) return {fd, false, ""};
    close(fd);
    return {-1, false, wrong ? wrong : "", not_own};
}

// A list that is not marked, with a copy of its own beside it (core/miss_list_own_copy.h) that
// holds every address it holds: a rewrite in place was stopped before the mark was written, or
// after the mark was overwritten (the list then is the new list, with the blank line where the
// mark was longer until the last cut). The copy holds the new list whole, made durable before the
// mark: the list is taken from it (*used). A copy that holds the list as it is was left once the
// list was whole, and one that lacks an address of the list before the list changed: neither is
// any part of it.
void take_copy_beside(const ListPlace& place, const struct stat& list_st, MissListText& list, CopyUsed* used) {
    const std::string own = rewrite_copy_name(list_st.st_ino);
    MissListText copy;
    struct stat file;
    if (!is_own_copy(place.folder, own, list_st, list, &file, &copy) || copy.text() == list.text() ||
        !holds_every_address_of(copy, list))
        return;
    list = std::move(copy);
    used->used = true;
    used->folder = place.folder;
    used->name = own;
    used->shown = shown_beside(place, own);
    used->st = file;
}

// Reads the list from fd into list, or, where a rewrite in place was cut short, the new list from
// its copy (*used). A marked list is taken from the copy the mark names, where it names the
// list's own copy (named after its inode) and that is there; else the one beside the list (a
// folder moved since the mark was written holds it). The mark of any other file is refused, that
// file left as it is. False after the "error: " line when no copy can be read: the list's own
// bytes are then never taken. A list that is not marked is its own bytes, or those of its copy
// beside it (take_copy_beside).
bool read_list(const ListPlace& place, const struct stat& list_st, const std::string& shown, int fd,
               MissListText& list, CopyUsed* used) {
    char head[4096];
    ssize_t n;
    do {
        n = pread(fd, head, sizeof head, 0);
    } while (n < 0 && errno == EINTR);
    std::string_view start(head, n > 0 ? static_cast<size_t>(n) : 0);
    if (!begins_unfinished_rewrite(start)) {
        if (!read_old_list(shown, fd, list)) return false;
        take_copy_beside(place, list_st, list, used);
        return true;
    }
    std::string named = rewrite_copy_named(start, "");
    if (named.empty()) {
        std::fprintf(stderr,
                     "error: %s holds an unfinished rewrite, and its first line names no copy of its new list; "
                     "it was left as it was\n",
                     shown.c_str());
        return false;
    }
    const std::string own = rewrite_copy_name(list_st.st_ino);
    size_t slash = named.rfind('/');
    std::string named_folder = slash == std::string::npos ? "" : named.substr(0, slash + 1);
    bool names_own = named.substr(slash == std::string::npos ? 0 : slash + 1) == own;
    OpenedCopy opened{-1, true, ""};
    if (names_own && !named_folder.empty()) {
        used->folder = open_list_folder(named_folder);
        if (used->folder < 0)
            opened = {-1, errno == ENOENT, std::strerror(errno)};
        else {
            used->own_folder = true;
            opened = open_copy(used->folder, own, list_st, &used->st);
        }
        used->shown = named;
    }
    if (!names_own || named_folder.empty() || opened.absent) {
        std::string tried = used->shown;
        used->release();
        used->folder = place.folder;
        used->shown = shown_beside(place, own);
        opened = open_copy(place.folder, own, list_st, &used->st);
        if (opened.absent && !names_own) {
            used->shown = named;
            opened.why = "the list's own copy is named " + own;
        } else if (opened.absent && !tried.empty()) {
            used->shown = tried;
        }
    }
    used->name = own;
    std::string shown_copy = shown_name(used->shown.c_str());
    if (opened.not_own) {
        std::fprintf(stderr,
                     "error: %s holds an unfinished rewrite, and no copy of this program's holds its new list: "
                     "%s is another user's file (kept as it is); the list was left as it was\n",
                     shown.c_str(), shown_copy.c_str());
        return false;
    }
    if (opened.fd < 0) {
        std::fprintf(stderr,
                     "error: %s holds an unfinished rewrite; its new list, in %s, cannot be read: %s; "
                     "it was left as it was\n",
                     shown.c_str(), shown_copy.c_str(), opened.why.c_str());
        return false;
    }
    std::string why = read_copy_text(opened.fd, list);
    close(opened.fd);
    if (!why.empty()) {
        std::fprintf(stderr, "error: %s holds an unfinished rewrite; its new list, in %s, %s; it was left as it was\n",
                     shown.c_str(), shown_copy.c_str(), why.c_str());
        return false;
    }
    used->used = true;
    return true;
}

// Whether the list must be rewritten in place: a rename would change its file (it has other
// links) or its owner. (A group the run cannot give is met only when it tries.)
bool rewritten_in_place(const struct stat& list_st) {
    return list_st.st_nlink > 1 || (geteuid() != 0 && list_st.st_uid != geteuid());
}

// Whether a file at the list's copy name that this program did not make (a user's, or one with
// other links) is in the way of the list's rewrite in place. The copy the list was read from is
// its own.
bool copy_name_taken(const ListPlace& place, const struct stat& list_st, const MissListText& list,
                     const CopyUsed& used) {
    const std::string own = rewrite_copy_name(list_st.st_ino);
    struct stat there;
    if (fstatat(place.folder, own.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (used.used && same_file(there, used.st)) return false;
    return !is_own_copy(place.folder, own, list_st, list, &there);
}

void refuse_copy_name_taken(const std::string& shown, const std::string& copy) {
    std::fprintf(stderr,
                 "error: cannot write %s: its rewrite in place needs the name %s, which holds a file this program "
                 "did not make (kept as it is); move that file away, then run again; the list was left as it was\n",
                 shown.c_str(), shown_name(copy.c_str()).c_str());
}

// Why the copy the list was finished from cannot be removed: error, or the sticky folder's rule
// that keeps another user's file where it is.
std::string why_copy_stays(const CopyUsed& copy, int error) {
    struct stat file, dir;
    if ((error == EPERM || error == EACCES) &&
        fstatat(copy.folder, copy.name.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 && fstat(copy.folder, &dir) == 0 &&
        (dir.st_mode & S_ISVTX) && file.st_uid != geteuid())
        return "it is another user's file in a sticky folder";
    return why_not(error, false);
}

enum class Replaced {
    done,
    failed,
    not_tried,
    done_not_synced,  // errno set: the new list is at the name, but the folder's sync of the rename failed
};

// Writes the text to a new file in the list's folder (a short name of its own, whatever the
// length of the list's name), gives it the old file's (list_fd's) owner, group, mode and access
// ACL (core/new_file_rights.h), and renames it over the list (which exists: at least as the empty
// file made to be locked), its bytes durable before the rename and the rename before the copy a
// cut-short rewrite left goes.
// not_tried, with nothing changed, when the new file cannot be made to stand in for the old one;
// failed, with errno set and the old list as it was, when the writing itself failed;
// done_not_synced, errno set, where the rename may not be on the disk.
Replaced replace_by_rename(const ListPlace& place, const ListTarget& target, int list_fd, const std::string& text) {
    if (target.st.st_nlink > 1) return Replaced::not_tried;
    std::string temp;
    int fd = make_temporary_beside(place.folder, target.st.st_ino, &temp);
    if (fd < 0) return Replaced::not_tried;
    struct stat own;
    bool ready = fstat(fd, &own) == 0;
    if (!ready) {
        close(fd);
        unlinkat(place.folder, temp.c_str(), 0);
        return Replaced::not_tried;
    }
    // A new file that cannot have the list's owner and group is no list to rename over it.
    if (give_new_file_rights(fd, list_fd, NewFileUse::takes_its_name) != RightsGiven::whole) {
        close(fd);
        remove_if_same(place.folder, temp, own);
        return Replaced::not_tried;
    }
    bool ok = write_all_at(fd, text.data(), text.size(), 0) && sync_file_data(fd);
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && renameat(place.folder, temp.c_str(), place.folder, place.name.c_str()) != 0) {
        // A rename the folder refuses at the end (a file mounted onto the name, say): the list is
        // rewritten in place instead, rather than losing this run's addresses.
        remove_if_same(place.folder, temp, own);
        return Replaced::not_tried;
    }
    if (ok) return sync_folder(place.folder) ? Replaced::done : Replaced::done_not_synced;
    remove_if_same(place.folder, temp, own);
    errno = error;
    return Replaced::failed;
}

// A list its owner made read-only is not replaced behind their back; a new list goes into its
// folder, which must take new files (the list's, and the one the merge writes beside it: tried
// here as the merge will make it). With beside_too, so must the folder of an existing list: its
// new text goes into a new file there, which is renamed over it or kept while it is rewritten in
// place. False after the "error: " line with the reason.
bool may_write(const ListPlace& place, const ListTarget& target, const std::string& shown, bool beside_too) {
    if (target.exists) {
        // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
        int fd = openat(place.folder, place.name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            refuse(shown, why_not(errno, false));
            return false;
        }
        close(fd);
        if (!beside_too) return true;
    }
    std::string temp;
    int fd = make_trial_beside(place.folder, target.exists ? &target.st : nullptr, &temp);
    if (fd < 0) {
        int error = errno;
        bool folder_there = !folder_removed(place.folder);
        if (!folder_there) error = ENOENT;  // the unnamed trial meets a removed folder with EPERM
        if (target.exists && (error == EACCES || error == EPERM)) error = ENOENT;  // the file itself is writable
        refuse(shown, why_not(error, error == ENOENT && folder_there));
        return false;
    }
    struct stat made;
    if (!temp.empty() && fstat(fd, &made) == 0) remove_if_same(place.folder, temp, made);
    close(fd);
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
Locked lock_list(const ListPlace& place, ListTarget* target, const std::string& shown, int* fd_out, bool* created,
                 bool (*wait_ended)(), bool* announced, bool* without_turn) {
    *created = !target->exists;
    // Open for writing as well: the turn's lock on a byte is a lock for writing.
    int flags = O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | (*created ? O_CREAT | O_EXCL : 0);
    int fd = openat(place.folder, place.name.c_str(), flags, 0666);
    if (fd < 0) {
        // Made, removed or replaced by a symlink since it was looked at: look again.
        if (errno == EEXIST || errno == ENOENT || errno == ELOOP) return Locked::retry;
        std::fprintf(stderr, "error: cannot %s %s: %s\n", *created ? "write" : "read", shown.c_str(),
                     why_not(errno, *created).c_str());
        return Locked::failed;
    }
    struct stat held, now;
    if (fstat(fd, &held) != 0) {
        close(fd);
        std::fprintf(stderr, "error: cannot read %s\n", shown.c_str());
        return Locked::failed;
    }
    hold_list(fd);
    Locked locked = take_lock(fd, shown, wait_ended, announced, without_turn);
    if (locked != Locked::yes) {
        close(fd);
        if (locked == Locked::failed) std::fprintf(stderr, "error: cannot lock %s\n", shown.c_str());
        // An empty file made only to be locked is no list to leave behind.
        if (*created) remove_if_same(place.folder, place.name, held);
        return locked;
    }
    if (fstatat(place.folder, place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !same_file(held, now)) {
        close(fd);
        return Locked::retry;
    }
    target->exists = true;
    target->st = held;
    *fd_out = fd;
    return Locked::yes;
}

// What merge_locked returns where the list holds the merged entries but a sync of its folder
// failed (its line said): -1 to the caller, the list kept.
constexpr int MERGED_NOT_SYNCED = 1;

// The line of a list whose folder could not be synced, saying what is where.
void say_folder_not_synced(const std::string& shown, int error, const std::string& where) {
    std::fprintf(stderr, "error: cannot write %s: its folder could not be synced: %s; %s\n", shown.c_str(),
                 std::strerror(error), where.c_str());
}

// With the lock held: reads the list, adds this run's misses and writes it back. With the turn
// held (turn_held), no other run is writing the list's temporaries: those left are a killed
// run's. 0, -1 after the "error: " line, or MERGED_NOT_SYNCED.
int merge_locked(const std::string& shown, const ListPlace& place, const ListTarget& target, int fd, bool turn_held) {
    if (turn_held) remove_stale_temporaries(place.folder, target.st);
    MissListText old;
    CopyUsed used;
    if (!read_list(place, target.st, shown, fd, old, &used)) return -1;
    if (used.used)
        std::fprintf(stderr, "warning: a rewrite of %s was cut short; it is finished from %s\n", shown.c_str(),
                     shown_name(used.shown.c_str()).c_str());
    // With the turn held, a copy of the list's own beside it other than the one read is one a
    // run left once the list was whole, or before the list changed (it lacks an address the list
    // holds), or beside another link than the one a marked list names: no part of it. Only a
    // file this program made goes; any other stays.
    const std::string own_copy = rewrite_copy_name(target.st.st_ino);
    struct stat there;
    if (fstatat(place.folder, own_copy.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        !(used.used && same_file(there, used.st)) && is_own_copy(place.folder, own_copy, target.st, old, &there))
        remove_if_same(place.folder, own_copy, there);
    MergedList merged = merge_miss_list(old, miss_log.miss_list, static_cast<size_t>(miss_log.miss_count));
    Replaced replaced = replace_by_rename(place, target, fd, merged.text);
    Rewritten rewritten = Rewritten::left_as_it_was;
    if (replaced == Replaced::not_tried)
        rewritten = rewrite_in_place({place, fd, target.st, old, used.used ? &used.st : nullptr}, merged.text);
    const int step_error = errno;
    std::string copy = shown_name(shown_beside(place, own_copy).c_str());
    bool merged_in = replaced == Replaced::done || replaced == Replaced::done_not_synced ||
                     rewritten == Rewritten::done || rewritten == Rewritten::done_removal_not_synced;
    if (!merged_in) {
        int error = step_error;
        std::string why = std::strerror(error);
        if (rewritten == Rewritten::copy_not_synced)
            say_folder_not_synced(shown, error, "it was left as it was, and its new list is whole in " + copy +
                                                    ", which the next run finishes it from");
        else if (rewritten == Rewritten::in_copy)
            std::fprintf(stderr, "error: cannot write %s: %s; its new list is whole in %s, which the next run "
                                 "finishes it from\n",
                         shown.c_str(), why.c_str(), copy.c_str());
        else if (rewritten == Rewritten::copy_in_the_way) {
            CopyUsed in_the_way;
            in_the_way.folder = place.folder;
            in_the_way.name = own_copy;
            std::fprintf(stderr, "error: cannot write %s: its copy %s, left by an earlier rewrite, cannot be replaced: "
                                 "%s; it was left as it was\n",
                         shown.c_str(), copy.c_str(), why_copy_stays(in_the_way, error).c_str());
        } else if (rewritten == Rewritten::not_own_copy)
            refuse_copy_name_taken(shown, shown_beside(place, own_copy));
        else
            std::fprintf(stderr, "error: cannot write %s: %s; it was left as it was\n", shown.c_str(), why.c_str());
        return -1;
    }
    // What the list holds may not be on the disk where a sync of its folder failed: said after
    // the counts, which the list does hold.
    int not_synced = 0;
    std::string where;
    if (replaced == Replaced::done_not_synced) {
        // The copy it was finished from stays: should the rename be lost, the list is marked again,
        // and needs it. No later run takes it for the new list's (named after its old inode).
        not_synced = step_error;
        where = "the list holds the merged entries, but they may not be on the disk";
        if (used.used)
            where += "; " + shown_name(used.shown.c_str()) + ", which it was finished from, was kept: remove it "
                     "once they are";
    } else if (rewritten == Rewritten::done_removal_not_synced) {
        not_synced = step_error;
        where = "the list holds the merged entries, but the removal of " + copy + " may not be on the disk";
    } else if (used.used && !remove_if_same(used.folder, used.name, used.st) && errno != ENOENT &&
               errno != EEXIST) {
        // A copy another user's run left in a sticky folder stays: said, since only they (or the
        // folder's owner) can remove it. The list needs it no longer.
        int error = errno;
        std::fprintf(stderr, "warning: %s, which %s was finished from, cannot be removed: %s\n",
                     shown_name(used.shown.c_str()).c_str(), shown.c_str(), why_copy_stays(used, error).c_str());
    } else if (used.used && !sync_folder(used.folder)) {
        not_synced = errno;
        where = "the list holds the merged entries, but the removal of " + shown_name(used.shown.c_str()) +
                " may not be on the disk";
    }
    // The count is of this run's misses, also those the list held already; the next line says
    // how many it did not.
    std::fprintf(stderr, "[exec] %zu new entry points; %s now lists %zu\n", static_cast<size_t>(miss_log.miss_count),
                 shown.c_str(), merged.listed);
    std::fprintf(stderr, "[exec] %zu of them were not listed before\n", merged.new_count);
    if (!not_synced) return 0;
    say_folder_not_synced(shown, not_synced, where);
    return MERGED_NOT_SYNCED;
}

// Runs renaming new lists over one another while this one waits each make it look again; far
// more than that many at once is a list that cannot be held.
constexpr int MAX_LOCK_ATTEMPTS = 10000;

// The list the check before the first frame found, kept for the merge at the end.
struct FoundList {
    std::string path;
    ListPlace place;
};
FoundList found_at_check;

void forget(FoundList* found) {
    if (found->place.folder >= 0) close(found->place.folder);
    found->place = ListPlace{};
    found->path.clear();
}

// Whether path still leads to the name in the folder the list was found in.
bool still_leads_there(const char* path, const ListPlace& place) {
    std::string folder, name;
    if (!follow_list_links(path, &folder, &name) || name != place.name) return false;
    struct stat now, found;
    return stat(folder.empty() ? "." : folder.c_str(), &now) == 0 && fstat(place.folder, &found) == 0 &&
           same_file(now, found);
}

// Merges into the list at place, found for path. Where path no longer leads there (its folder
// moved or unmounted, or a link at it re-pointed), the list found is still the one written, in
// its folder wherever that is now, and the name is left as it is: said at the end, and an error.
int merge_into(const char* path, ListPlace* place, bool (*wait_ended)()) {
    const std::string given = shown_name(path);
    std::string shown = given;
    std::string moved;  // why path no longer leads to the list, said once it is merged
    if (!still_leads_there(path, *place)) {
        FolderNow now = folder_now(place->folder);
        if (now.gone == FolderGone::removed) {
            // No path reaches what would be merged, nor ever will.
            std::fprintf(stderr, "error: cannot write %s: %s; this run's entry points were not merged\n",
                         given.c_str(), folder_gone_phrase(now.gone).c_str());
            return -1;
        }
        // A folder whose mount was unmounted is still in its file system, maybe reached through
        // another mount of it: the list is merged there as in a moved folder.
        struct stat here, found;
        bool folder_moved = now.gone == FolderGone::unmounted ||
                            stat(place->shown_folder.empty() ? "." : place->shown_folder.c_str(), &here) != 0 ||
                            fstat(place->folder, &found) != 0 || !same_file(here, found);
        // A folder still at its name is named as it was found.
        std::string at = folder_moved ? now.path : place->shown_folder;
        bool told = !folder_moved || !at.empty();
        if (folder_moved && told) place->shown_folder = at + (at.back() == '/' ? "" : "/");
        if (told) shown = shown_name(shown_beside(*place, place->name).c_str());
        if (!folder_moved)
            moved = "it no longer leads to the list this run found; the list is in " + shown;
        else if (now.gone == FolderGone::unmounted)
            moved = folder_left_phrase("list", now, told ? shown : "");
        else
            moved = folder_moved_phrase("list", told ? shown : "the folder this run found, whose path the system does not tell");
    }
    bool announced = false;
    for (int attempt = 0; attempt < MAX_LOCK_ATTEMPTS; ++attempt) {
        ListTarget target;
        if (!look_at(*place, shown, &target) || !may_write(*place, target, shown, false)) return -1;
        int fd = -1;
        bool created = false;
        bool without_turn = false;
        Locked locked = lock_list(*place, &target, shown, &fd, &created, wait_ended, &announced, &without_turn);
        if (locked == Locked::retry) continue;
        if (locked == Locked::failed) return -1;
        if (locked == Locked::wait_ended) {
            std::fprintf(stderr,
                         "warning: the wait for the lock on %s was ended; the list was left as it is, "
                         "without this run's entry points\n",
                         shown.c_str());
            return MISS_LIST_WAIT_ENDED;
        }
        int result = merge_locked(shown, *place, target, fd, !without_turn);
        // An empty file made only to be locked is no list to leave behind.
        if (result == -1 && created) remove_if_same(place->folder, place->name, target.st);
        close(fd);
        bool merged = result == 0 || result == MERGED_NOT_SYNCED;
        if (merged && !moved.empty()) std::fprintf(stderr, "error: cannot write %s: %s\n", given.c_str(), moved.c_str());
        return result == 0 && moved.empty() ? 0 : -1;
    }
    std::fprintf(stderr, "error: %s kept being replaced; the miss list was not written\n", shown.c_str());
    return -1;
}

}  // namespace

int check_miss_list_target(const char* path) {
    forget(&found_at_check);
    std::string shown = shown_name(path);
    FoundList found;
    ListTarget target;
    if (!find_list(path, shown, &found.place, &target)) return -1;
    found.path = path;
    bool usable = true;
    if (target.exists) {
        // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
        int fd = openat(found.place.folder, found.place.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            std::fprintf(stderr, "error: cannot read %s: %s\n", shown.c_str(), why_not(errno, false).c_str());
            usable = false;
        } else {
            MissListText old;
            CopyUsed used;
            usable = read_list(found.place, target.st, shown, fd, old, &used);
            close(fd);
            if (usable && rewritten_in_place(target.st) && copy_name_taken(found.place, target.st, old, used)) {
                refuse_copy_name_taken(shown, shown_beside(found.place, rewrite_copy_name(target.st.st_ino)));
                forget(&found);
                return MISS_LIST_FILE_IN_THE_WAY;
            }
        }
    }
    usable = usable && may_write(found.place, target, shown, true);
    if (!usable) {
        forget(&found);
        return -1;
    }
    found_at_check = found;
    return 0;
}

int dump_misses(const char* path, bool (*wait_ended)()) {
    FoundList found;
    if (found_at_check.place.folder >= 0 && found_at_check.path == path) {
        found = found_at_check;
        found_at_check = FoundList{};
    } else {
        ListTarget target;
        if (!find_list(path, shown_name(path), &found.place, &target)) return -1;
        found.path = path;
    }
    int result = merge_into(path, &found.place, wait_ended);
    forget(&found);
    return result;
}
