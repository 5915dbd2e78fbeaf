#include "core/miss_list_rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/miss_list_mark.h"
#include "core/miss_list_temporary.h"
#include "core/write_all_at.h"

void (*before_rewrite_step)(int step) = nullptr;

namespace {

// The mark overwrites the list's first bytes in one write, which a signal cannot cut short while
// it stays within one page.
constexpr size_t MAX_MARK_BYTES = 4096;

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

bool sync_data(int fd) {
    while (fdatasync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Makes a rename or removal in the folder durable; a folder that cannot be synced (some file
// systems refuse) is no reason to fail.
void sync_folder(const std::string& path) {
    int fd = open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

void step(int number) {
    if (before_rewrite_step) before_rewrite_step(number);
}

enum class CopyWritten { yes, failed, in_the_way };

// Gives the copy (fd) what lets whoever may write the list read it: the list's permission bits
// with read wherever they have write, and its owner and group where the run may (root's run: the
// list's owner may then remove the copy too), else its group alone where the run may. Best
// effort: a copy the list's owner cannot read is refused by their run, which says why.
void give_list_rights(int fd, const struct stat& list) {
    struct stat own;
    if (fstat(fd, &own) != 0) return;
    if ((own.st_uid != list.st_uid || own.st_gid != list.st_gid) && fchown(fd, list.st_uid, list.st_gid) != 0 &&
        own.st_gid != list.st_gid) {
        // A group the run is not in leaves the copy the run's: its bits for others then count.
        [[maybe_unused]] int given = fchown(fd, static_cast<uid_t>(-1), list.st_gid);
    }
    mode_t bits = list.st_mode & 0777;
    [[maybe_unused]] int changed = fchmod(fd, bits | (bits & 0222) >> 1);
}

// The copy, written whole and durable, under its name. failed or in_the_way with errno set and
// nothing left.
CopyWritten write_copy(const std::string& list_path, const struct stat& list, const std::string& copy,
                       const std::string& text) {
    std::string temp;
    int fd = make_temporary_beside(list_path, list.st_ino, &temp);
    if (fd < 0) return CopyWritten::failed;
    give_list_rights(fd, list);
    bool ok = write_all_at(fd, text.data(), text.size(), 0) && sync_data(fd);
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    bool in_the_way = false;
    if (ok && std::rename(temp.c_str(), copy.c_str()) != 0) {
        ok = false;
        error = errno;
        struct stat there;
        in_the_way = (error == EPERM || error == EACCES) && lstat(copy.c_str(), &there) == 0;
    }
    if (!ok) {
        unlink(temp.c_str());
        errno = error;
        return in_the_way ? CopyWritten::in_the_way : CopyWritten::failed;
    }
    sync_folder(copy);
    return CopyWritten::yes;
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

// With the copy whole: marks the list, writes the new list behind the mark, then its first bytes
// over the mark. False with errno set; the list is marked from the first write on.
bool overwrite_marked(int fd, const std::string& text, const std::string& mark) {
    step(1);
    if (!write_all_at(fd, mark.data(), mark.size(), 0) || !sync_data(fd)) return false;
    step(2);
    size_t m = mark.size();
    if (text.size() > m && !write_all_at(fd, text.data() + m, text.size() - m, static_cast<off_t>(m))) return false;
    if (ftruncate(fd, static_cast<off_t>(std::max(text.size(), m))) != 0 || !sync_data(fd)) return false;
    step(3);
    // A new list shorter than the mark is followed by blanks up to the mark's end, a blank line,
    // until the file is cut to the list.
    std::string head = text.substr(0, std::min(text.size(), m));
    if (head.size() < m) head += std::string(m - head.size() - 1, ' ') + "\n";
    if (!write_all_at(fd, head.data(), head.size(), 0)) return false;
    if (text.size() < m && ftruncate(fd, static_cast<off_t>(text.size())) != 0) return false;
    return sync_data(fd);
}

}  // namespace

std::string rewrite_copy_path(const std::string& list_path, ino_t inode) {
    size_t slash = list_path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : list_path.substr(0, slash + 1);
    return folder + rewrite_copy_name(inode);
}

Rewritten rewrite_in_place(const std::string& list_path, ino_t inode, const std::string& text) {
    int fd = open(list_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Rewritten::left_as_it_was;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_ino != inode) {
        close(fd);
        errno = EINVAL;
        return Rewritten::left_as_it_was;
    }
    std::string copy = rewrite_copy_path(list_path, inode);
    CopyWritten written = write_copy(list_path, st, copy, text);
    if (written != CopyWritten::yes) {
        int error = errno;
        close(fd);
        errno = error;
        return written == CopyWritten::in_the_way ? Rewritten::copy_in_the_way : Rewritten::left_as_it_was;
    }
    // The room the list grows into, taken before any of it is overwritten: a full disk is met
    // here, with the list as it was. (A file system without the call meets it behind the mark.)
    std::string mark = mark_for(copy);
    size_t largest = std::max(text.size(), mark.size());
    if (largest > static_cast<size_t>(st.st_size)) {
        int reserved;
        do {
            reserved = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(largest));
        } while (reserved != 0 && errno == EINTR);
        if (reserved != 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
            int error = errno;
            // A list an earlier rewrite left marked still needs the copy, which holds its list
            // and this run's addresses now.
            char first = 0;
            bool marked = pread(fd, &first, 1, 0) == 1 && begins_unfinished_rewrite(std::string_view(&first, 1));
            close(fd);
            if (!marked) unlink(copy.c_str());
            errno = error;
            return marked ? Rewritten::in_copy : Rewritten::left_as_it_was;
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
    step(4);
    unlink(copy.c_str());
    sync_folder(copy);
    return Rewritten::done;
}
