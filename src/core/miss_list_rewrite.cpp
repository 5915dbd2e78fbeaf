#include "core/miss_list_rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/file_room.h"
#include "core/miss_list_mark.h"
#include "core/miss_list_own_copy.h"
#include "core/miss_list_temporary.h"
#include "core/new_file_rights.h"
#include "core/write_all_at.h"

void (*before_rewrite_step)(int step) = nullptr;

namespace {

// The mark overwrites the list's first bytes in one write, which a signal cannot cut short while
// it stays within one page.
constexpr size_t MAX_MARK_BYTES = 4096;

void step(int number) {
    if (before_rewrite_step) before_rewrite_step(number);
}

enum class CopyWritten { yes, failed, in_the_way, not_own, not_synced };

// Puts the temporary at the copy's name. A file already there is replaced only where it is a
// copy of the list (the one the list was read from, or one this program left): anything else
// is kept (not_own). failed or in_the_way with errno set.
CopyWritten put_copy(const RewriteOf& list, const std::string& temp, const std::string& copy) {
    int folder = list.place.folder;
    if (renameat2(folder, temp.c_str(), folder, copy.c_str(), RENAME_NOREPLACE) == 0) return CopyWritten::yes;
    if (errno != EEXIST && errno != EINVAL) return CopyWritten::failed;
    struct stat there;
    if (fstatat(folder, copy.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
        bool read_from = list.copy_read && same_file(there, *list.copy_read) && there.st_nlink == 1;
        if (!read_from && !is_own_copy(folder, copy, list.st, list.old, &there)) return CopyWritten::not_own;
    } else if (errno != ENOENT) {
        return CopyWritten::failed;
    }
    if (renameat(folder, temp.c_str(), folder, copy.c_str()) == 0) return CopyWritten::yes;
    int error = errno;
    bool in_the_way = (error == EPERM || error == EACCES) &&
                      fstatat(folder, copy.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
    errno = error;
    return in_the_way ? CopyWritten::in_the_way : CopyWritten::failed;
}

// The copy, written whole and durable before it takes its name, and that name durable before the
// list is marked (*made: its file). failed or in_the_way with errno set and nothing left; not_own
// with nothing left; not_synced, errno set, with the copy at its name: a list marked then could be
// left, after a crash, naming a copy that is not there.
CopyWritten write_copy(const RewriteOf& list, const std::string& copy, const std::string& text, struct stat* made) {
    std::string temp;
    int fd = make_temporary_beside(list.place.folder, list.st.st_ino, &temp);
    if (fd < 0) return CopyWritten::failed;
    if (fstat(fd, made) != 0) {
        int error = errno;
        close(fd);
        unlinkat(list.place.folder, temp.c_str(), 0);
        errno = error;
        return CopyWritten::failed;
    }
    // Best effort: a copy whose rights cannot be given stays its writer's alone.
    [[maybe_unused]] RightsGiven given = give_new_file_rights(fd, list.fd, NewFileUse::read_back_by_name);
    // Synced whole, its owner and mode as well as its bytes: they tell it this program's to a run
    // that finishes the list from it after the machine went down.
    bool ok = write_all_at(fd, text.data(), text.size(), 0) && sync_whole_file(fd);
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    CopyWritten written = ok ? put_copy(list, temp, copy) : CopyWritten::failed;
    if (written != CopyWritten::yes) {
        if (ok) error = errno;
        remove_if_same(list.place.folder, temp, *made);
        errno = error;
        return written;
    }
    return sync_folder(list.place.folder) ? CopyWritten::yes : CopyWritten::not_synced;
}

// The mark's line, naming the copy by the path any link of the list leads a reader to; by its
// name alone, beside the list, when that path is too long for the mark or holds a byte that
// would end the line.
std::string mark_for(const std::string& copy) {
    std::string named = copy;
    if (named.empty() || named[0] != '/') {
        char* here = getcwd(nullptr, 0);
        named = here ? std::string(here) + "/" + copy : "";
        std::free(here);
    }
    bool plain = !named.empty() && std::none_of(named.begin(), named.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    std::string line(UNFINISHED_REWRITE_MARK);
    size_t room = MAX_MARK_BYTES - UNFINISHED_REWRITE_MARK.size() - UNFINISHED_REWRITE_MARK_END.size();
    line += plain && named.size() <= room ? named : copy.substr(copy.rfind('/') + 1);
    line += UNFINISHED_REWRITE_MARK_END;
    return line;
}

// The copy's path for the mark: in the folder where it is now (the folder may have been moved
// since the check), else as messages name it.
std::string copy_path_for_mark(const ListPlace& place, const std::string& copy) {
    std::string folder = folder_path_now(place.folder);
    if (folder.empty()) return shown_beside(place, copy);
    return folder + (folder.back() == '/' ? "" : "/") + copy;
}

// With the copy whole: marks the list, writes the new list behind the mark, then its first bytes
// over the mark, and cuts it to the new list's size; the list is synced whole before the caller
// removes the copy. False with errno set; the list is marked from the first write on, and, once
// the mark is overwritten, it is the new list (and the blank line where the mark was longer).
bool overwrite_marked(int fd, const std::string& text, const std::string& mark) {
    step(1);
    if (!write_all_at(fd, mark.data(), mark.size(), 0) || !sync_file_data(fd)) return false;
    step(2);
    size_t m = mark.size();
    if (text.size() > m && !write_all_at(fd, text.data() + m, text.size() - m, static_cast<off_t>(m))) return false;
    if (ftruncate(fd, static_cast<off_t>(std::max(text.size(), m))) != 0 || !sync_file_data(fd)) return false;
    step(3);
    std::string head = text.substr(0, std::min(text.size(), m));
    if (head.size() < m) head += blank_line_over_mark(m - head.size());
    if (!write_all_at(fd, head.data(), head.size(), 0)) return false;
    step(4);
    if (text.size() < m && ftruncate(fd, static_cast<off_t>(text.size())) != 0) return false;
    return sync_file_data(fd);
}

}  // namespace

std::string rewrite_copy_path(const std::string& list_path, ino_t inode) {
    size_t slash = list_path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : list_path.substr(0, slash + 1);
    return folder + rewrite_copy_name(inode);
}

Rewritten rewrite_in_place(const RewriteOf& list, const std::string& text) {
    int fd = fcntl(list.fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return Rewritten::left_as_it_was;
    const std::string copy = rewrite_copy_name(list.st.st_ino);
    struct stat made;
    CopyWritten written = write_copy(list, copy, text, &made);
    if (written != CopyWritten::yes) {
        int error = errno;
        close(fd);
        errno = error;
        switch (written) {
        case CopyWritten::in_the_way: return Rewritten::copy_in_the_way;
        case CopyWritten::not_own: return Rewritten::not_own_copy;
        case CopyWritten::not_synced: return Rewritten::copy_not_synced;
        default: return Rewritten::left_as_it_was;
        }
    }
    // The room the list grows into, taken before any of it is overwritten: a full disk is met
    // here, with the list as it was. (A file system without the call meets it behind the mark.)
    std::string mark = mark_for(copy_path_for_mark(list.place, copy));
    size_t largest = std::max(text.size(), mark.size());
    if (largest > static_cast<size_t>(list.st.st_size)) {
        if (!reserve_room(fd, largest) && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
            int error = errno;
            // Some file systems (ext4) keep what a reservation took before it failed, past the
            // list's end: room the list never uses. The list's own bytes are all its data.
            give_back_room(fd, {{0, static_cast<uint64_t>(list.st.st_size)}}, largest, true);
            // A list read from a copy an earlier rewrite left (marked or not) still needs the
            // copy, which holds that new list and this run's addresses now.
            char first = 0;
            bool keep = list.copy_read ||
                        (pread(fd, &first, 1, 0) == 1 && begins_unfinished_rewrite(std::string_view(&first, 1)));
            close(fd);
            if (!keep) remove_if_same(list.place.folder, copy, made);
            errno = error;
            return keep ? Rewritten::in_copy : Rewritten::left_as_it_was;
        }
    }
    bool ok = overwrite_marked(fd, text, mark);
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        errno = error;
        return Rewritten::in_copy;
    }
    step(5);
    // A copy that cannot be removed holds the list as it is now: the next run removes it.
    remove_if_same(list.place.folder, copy, made);
    return sync_folder(list.place.folder) ? Rewritten::done : Rewritten::done_removal_not_synced;
}
