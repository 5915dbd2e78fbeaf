/*
 * Tells from file status, mount attributes and the process's capabilities whether a rename may
 * stand in for the file at a name, and copies new content over an open file that keeps its inode.
 * The copy from memory and the copy from another descriptor each hand a range writer to one shared
 * template, which alone fixes the order of the steps. A failed copy returns false with its cause
 * in errno, so clean-up must not disturb that value.
 */
#include "host/output/file_system.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/write_all_at.h"
#include "host/output/folder.h"

namespace {

bool has_capability(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    // Each element holds 32 capabilities as bits: number 35 would be bit 3 of data[1].
    return data[capability / 32].effective & (1u << (capability % 32));
}

// A mount point is never renamed over (EBUSY): a file bind-mounted onto its name.
bool is_mount_point(const std::string& target, const struct stat& st, const struct stat& folder) {
    std::string name;
    int folder_fd = output_folder(target, &name);
    struct statx stx;
    // The mask says whether the attribute is reported at all; without it a clear bit would prove
    // nothing, so the device numbers decide.
    if (statx(folder_fd, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_INO, &stx) == 0 &&
        (stx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT))
        return stx.stx_attributes & STATX_ATTR_MOUNT_ROOT;
    return st.st_dev != folder.st_dev;  // a kernel that does not say: another file system at least
}

// The folder target is in, as the run found it.
bool folder_status(const std::string& target, struct stat* folder) {
    std::string name;
    int folder_fd = output_folder(target, &name);
    if (folder_fd != AT_FDCWD) return fstat(folder_fd, folder) == 0;
    size_t slash = target.rfind('/');
    // "a" gives ".", "/a" gives "/" and "/x/a" gives "/x".
    std::string path = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    return stat(path.c_str(), folder) == 0;
}

// Puts n bytes of new content over the file fd is open on, in the order write_over gives:
// put_range(from, to) writes the new content's bytes [from, to) at the same offsets.
template <typename PutRange>
bool put_over(int fd, uint64_t n, PutRange put_range, bool* intact) {
    *intact = true;
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    uint64_t old_size = static_cast<uint64_t>(st.st_size);
    // With 100 old bytes and n = 150, [100, 150) is written first and [0, 100) after it; with n =
    // 40 this step is skipped, [0, 40) is written and the file cut to 40.
    if (n > old_size && !put_range(old_size, n)) {
        int error = errno;
        *intact = ftruncate(fd, static_cast<off_t>(old_size)) == 0;
        // The ftruncate may have changed errno; the caller needs the write's error.
        errno = error;
        return false;
    }
    *intact = false;
    // *intact is already false here, since even a write that fails may have replaced some old
    // bytes.
    return put_range(0, std::min(n, old_size)) && (n >= old_size || ftruncate(fd, static_cast<off_t>(n)) == 0);
}

}  // namespace

bool rename_replaces_whole(const std::string& target, const struct stat& st) {
    if (st.st_nlink > 1) return false;
    struct stat folder;
    if (!folder_status(target, &folder)) return false;
    if (is_mount_point(target, st, folder)) return false;
    uid_t user = geteuid();
    if ((folder.st_mode & S_ISVTX) && st.st_uid != user && folder.st_uid != user && !has_capability(CAP_FOWNER))
        return false;
    return true;
}

bool takes_no_new_file(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT;
}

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
    auto put_range = [from_fd, fd](uint64_t from, uint64_t to) { return copy_range(from_fd, fd, from, to); };
    return put_over(fd, static_cast<uint64_t>(source.st_size), put_range, intact);
}

bool copy_range(int from_fd, int fd, uint64_t start, uint64_t end) {
    // At most 1 MiB is held at a time, and less for a shorter range.
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min<uint64_t>(1 << 20, end - start)));
    while (start < end) {
        size_t want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), end - start));
        ssize_t got = pread(from_fd, buffer.data(), want, static_cast<off_t>(start));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) errno = EIO;  // the source was cut short meanwhile
            return false;
        }
        if (!write_all_at(fd, buffer.data(), static_cast<size_t>(got), static_cast<off_t>(start))) return false;
        // A short read advances only by what it got, and the next turn asks for the rest.
        start += static_cast<uint64_t>(got);
    }
    return true;
}
