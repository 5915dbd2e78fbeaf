// Loaded into a run (LD_PRELOAD) to stand for a file system that takes no room ahead of a write:
// fallocate() that would only reserve room fails with EOPNOTSUPP; punching a hole goes through.
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/types.h>

#include <cerrno>

namespace {

using Fallocate = int (*)(int, int, off_t, off_t);

int reserve_nothing(const char* name, int fd, int mode, off_t offset, off_t len) {
    if (!(mode & FALLOC_FL_PUNCH_HOLE)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    Fallocate real = reinterpret_cast<Fallocate>(dlsym(RTLD_NEXT, name));
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, mode, offset, len);
}

}  // namespace

extern "C" int fallocate(int fd, int mode, off_t offset, off_t len) {
    return reserve_nothing("fallocate", fd, mode, offset, len);
}
extern "C" int fallocate64(int fd, int mode, off_t offset, off_t len) {
    return reserve_nothing("fallocate64", fd, mode, offset, len);
}
