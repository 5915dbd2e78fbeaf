// Loaded into a run (LD_PRELOAD) to stand for a file system that keeps no locks, as a network
// mount whose lock service is gone: every lock call fails with ENOLCK; other fcntl() calls go
// through.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdarg>

namespace {

bool is_lock_call(int cmd) {
    switch (cmd) {
    case F_GETLK:
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW: return true;
    default: return false;
    }
}

using Fcntl = int (*)(int, int, ...);

// Every fcntl() command takes one argument or none; one read as a pointer passes on either. A
// lock call fails; any other goes to the real function of that name.
int fail_locks(const char* name, int fd, int cmd, void* arg) {
    if (is_lock_call(cmd)) {
        errno = ENOLCK;
        return -1;
    }
    Fcntl real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, name));
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, cmd, arg);
}

}  // namespace

extern "C" int fcntl(int fd, int cmd, ...) {
    va_list args;
    va_start(args, cmd);
    void* arg = va_arg(args, void*);
    va_end(args);
    return fail_locks("fcntl", fd, cmd, arg);
}

extern "C" int fcntl64(int fd, int cmd, ...) {
    va_list args;
    va_start(args, cmd);
    void* arg = va_arg(args, void*);
    va_end(args);
    return fail_locks("fcntl64", fd, cmd, arg);
}

extern "C" int flock(int, int) noexcept {
    errno = ENOLCK;
    return -1;
}
