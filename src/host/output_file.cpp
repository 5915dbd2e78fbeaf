#include "host/output_file.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/write_all_at.h"
#include "host/output_lock.h"
#include "host/output_name.h"

namespace {

// The file the output replaces: path itself, or where the symlinks along it lead, so that a
// link stays. Empty, with errno set, when that is no regular file or cannot be resolved, or
// when a link is one open() would refuse to follow in a shared folder (EACCES, as open gives).
std::string final_target(const char* path, struct stat* existing, bool* exists) {
    *exists = false;
    std::string target;
    bool to_nothing = false;
    switch (follow_output_links(path, &target, &to_nothing)) {
    case LinkWalk::followed: break;
    case LinkWalk::refused: errno = EACCES; return {};
    case LinkWalk::failed: return {};
    }
    struct stat st;
    // A new name is made; a symlink that leads nowhere would make a file somewhere else, unless
    // it leads to a name this run holds for another output of its own.
    if (lstat(target.c_str(), &st) != 0)
        return errno == ENOENT && (!to_nothing || run_holds_name(target)) ? target : std::string();
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return {};
    }
    *existing = st;
    *exists = true;
    return target;
}

// A new file beside target, for the content to be written into before it takes target's name:
// ".NAME.partPID-N", or ".STEM.partPID-N.EXT" with an extension. Its descriptor, or -1.
int create_beside(const std::string& target, const std::string& extension, std::string* name) {
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string suffix = extension.empty() ? std::string() : "." + extension;
    if (!suffix.empty() && base.size() > suffix.size() && base.ends_with(suffix))
        base.resize(base.size() - suffix.size());
    base = base.substr(0, KEPT_NAME_BYTES);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = folder + "." + base + ".part" + std::to_string(getpid()) + "-" + std::to_string(attempt) + suffix;
        int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool has_capability(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    return data[capability / 32].effective & (1u << (capability % 32));
}

// A mount point is never renamed over (EBUSY): a file bind-mounted onto its name.
bool is_mount_point(const std::string& target, const struct stat& st, const struct stat& folder) {
    struct statx stx;
    if (statx(AT_FDCWD, target.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_INO, &stx) == 0 &&
        (stx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT))
        return stx.stx_attributes & STATX_ATTR_MOUNT_ROOT;
    return st.st_dev != folder.st_dev;  // a kernel that does not say: another file system at least
}

// Whether a file renamed over target would stand in for it whole, and the rename be allowed:
// no other hard link that would keep the old content, no mount point, and no sticky folder that
// keeps another user's file from being replaced (unless the folder is this user's, or the user
// may act for any owner).
bool rename_replaces_whole(const std::string& target, const struct stat& st) {
    if (st.st_nlink > 1) return false;
    std::string folder_name, name;
    split_name(target.c_str(), &folder_name, &name);
    struct stat folder;
    if (stat(folder_name.c_str(), &folder) != 0) return false;
    if (is_mount_point(target, st, folder)) return false;
    uid_t user = geteuid();
    if ((folder.st_mode & S_ISVTX) && st.st_uid != user && folder.st_uid != user && !has_capability(CAP_FOWNER))
        return false;
    return true;
}

// The folder takes no new file (a read-only folder or file system, one without write
// permission, one such as /proc that makes no new names).
bool takes_no_new_file(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT;
}

// Opens target itself for writing, as the file that lstat found there (st). -1 with errno set.
int open_target(const std::string& target, const struct stat& st) {
    // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
    int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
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

// Gives the new file beside target the earlier file's owner and mode. 0; 1 when the owner
// cannot be given (a rename would change the file's owner); -1 with errno set.
int take_over_owner_and_mode(int fd, const struct stat& earlier) {
    struct stat own;
    if (fstat(fd, &own) != 0) return -1;
    if ((own.st_uid != earlier.st_uid || own.st_gid != earlier.st_gid) &&
        fchown(fd, earlier.st_uid, earlier.st_gid) != 0)
        return 1;
    return fchmod(fd, earlier.st_mode & 07777) == 0 ? 0 : -1;
}

// The largest number of times a name is looked at again when it changes between the look and
// the open.
constexpr int MAX_ATTEMPTS = 100;

}  // namespace

int open_output_file(const char* path, OutputFile* file, const std::string& extension, WhenNew when_new,
                     InPlace in_place) {
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        *file = OutputFile{};
        struct stat st{};
        file->target = final_target(path, &st, &file->existed);
        if (file->target.empty()) return -1;
        const std::string& target = file->target;
        int fd = -1;
        if (when_new != WhenNew::beside && (!file->existed || st.st_size == 0)) {
            file->placement = Placement::at_name;
            if (when_new == WhenNew::moved_to_name) {
                fd = create_beside(target, extension, &file->part);
                // An empty file in a folder that takes no new one is written at its name.
                if (fd >= 0 || !file->existed || !takes_no_new_file(errno)) return fd;
                file->part.clear();
            } else if (!file->existed) {
                fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
                if (fd < 0 && (errno == EEXIST || errno == ELOOP)) continue;  // made since the look
                file->made = fd >= 0;
                if (fd >= 0) note_own_file(target, fd);
                return fd;
            }
        } else {
            bool whole = !file->existed || rename_replaces_whole(target, st);
            if (whole || in_place == InPlace::copied) {
                fd = create_beside(target, extension, &file->part);
                if (fd < 0 && (!file->existed || !takes_no_new_file(errno))) return -1;
            }
            if (fd >= 0 && whole && file->existed) {
                int given = take_over_owner_and_mode(fd, st);
                if (given < 0) {
                    int error = errno;
                    close(fd);
                    unlink(file->part.c_str());
                    errno = error;
                    return -1;
                }
                whole = given == 0;
            }
            if (fd >= 0) {
                if (whole) {
                    file->placement = Placement::beside;
                    return fd;
                }
                if (in_place == InPlace::copied) {
                    // Readable by no more users than the file it goes into, until it is copied there.
                    int ignored = fchmod(fd, st.st_mode & 0777);
                    (void)ignored;
                    file->placement = Placement::copied_in;
                    return fd;
                }
                close(fd);
                unlink(file->part.c_str());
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

int open_beside(const std::string& target, const std::string& extension, std::string* part) {
    return create_beside(target, extension, part);
}

int check_output_file(const char* path) {
    OutputFile file;
    int fd = open_output_file(path, &file);
    if (fd < 0) return -1;
    close(fd);
    if (!file.part.empty()) unlink(file.part.c_str());
    return 0;
}

namespace {

// Puts n bytes of new content over the file fd is open on, in the order write_over gives:
// put_range(from, to) writes the new content's bytes [from, to) at the same offsets.
template <typename PutRange>
bool put_over(int fd, uint64_t n, PutRange put_range, bool* intact) {
    *intact = true;
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    uint64_t old_size = static_cast<uint64_t>(st.st_size);
    if (n > old_size && !put_range(old_size, n)) {
        int error = errno;
        *intact = ftruncate(fd, static_cast<off_t>(old_size)) == 0;
        errno = error;
        return false;
    }
    *intact = false;
    return put_range(0, std::min(n, old_size)) && (n >= old_size || ftruncate(fd, static_cast<off_t>(n)) == 0);
}

}  // namespace

bool write_over(int fd, const uint8_t* data, size_t n, bool* intact) {
    auto put_range = [fd, data](uint64_t from, uint64_t to) {
        return write_all_at(fd, data + from, static_cast<size_t>(to - from), static_cast<off_t>(from));
    };
    return put_over(fd, n, put_range, intact);
}

bool copy_over(int from_fd, int fd, bool* intact) {
    *intact = true;
    struct stat source;
    if (fstat(from_fd, &source) != 0) return false;
    std::vector<uint8_t> buffer(1 << 20);
    auto put_range = [from_fd, fd, &buffer](uint64_t from, uint64_t to) {
        while (from < to) {
            size_t want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), to - from));
            ssize_t got = pread(from_fd, buffer.data(), want, static_cast<off_t>(from));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                if (got == 0) errno = EIO;  // the source was cut short meanwhile
                return false;
            }
            if (!write_all_at(fd, buffer.data(), static_cast<size_t>(got), static_cast<off_t>(from))) return false;
            from += static_cast<uint64_t>(got);
        }
        return true;
    };
    return put_over(fd, static_cast<uint64_t>(source.st_size), put_range, intact);
}

Renamed copy_into_place(const std::string& part, const std::string& target, bool* intact) {
    *intact = true;
    Renamed allowed = in_place_allowed(target);
    if (allowed != Renamed::done) return allowed;
    int from = open(part.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0) return Renamed::failed;
    int to = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    bool ok = to >= 0 && copy_over(from, to, intact);
    int error = errno;
    if (to >= 0 && close(to) != 0 && ok) {
        ok = false;
        error = errno;
    }
    close(from);
    // A run killed before this point leaves the whole output in part.
    if (ok) unlink(part.c_str());
    errno = error;
    return ok ? Renamed::done : Renamed::failed;
}

bool name_holds(int fd, const std::string& target) {
    struct stat opened, named;
    return fstat(fd, &opened) == 0 && lstat(target.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::string keep_copy_beside(int fd, const std::string& target) {
    // Opened again through the descriptor's own link, which reaches the file also when no name does.
    int from = open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return {};
    std::string part;
    int to = create_beside(target, "", &part);
    bool intact;
    bool ok = to >= 0 && copy_over(from, to, &intact);
    int error = errno;
    close(from);
    if (to >= 0 && close(to) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok && to >= 0) unlink(part.c_str());
    errno = error;
    return ok ? part : std::string();
}
