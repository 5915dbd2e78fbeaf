#include "core/miss_list_lock.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <cerrno>
#include <cstdint>

namespace {

bool byte_range_everywhere = false;

constexpr uint32_t SMB2_SUPER_MAGIC_NUMBER = 0xFE534D42;

}  // namespace

bool flock_is_byte_range_lock(int fd) {
    if (byte_range_everywhere) return true;
    struct statfs fs;
    int result;
    do {
        result = fstatfs(fd, &fs);
    } while (result != 0 && errno == EINTR);
    if (result != 0) return false;
    // The file systems whose clients send flock() to the server as a lock on the whole file. The
    // magic is 32 bits, whatever the width (and sign) of f_type.
    switch (static_cast<uint32_t>(fs.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC_NUMBER:
    case V9FS_MAGIC: return true;
    default: return false;
    }
}

void treat_flock_as_byte_range_lock(bool always) { byte_range_everywhere = always; }
