// Loaded into a run (LD_PRELOAD) to stand for a disk that fails writes to one file while another
// hand renames a file of its own onto the copy of that file's earlier content:
//   MG_FAILING_FILE    the file (by its path) whose writes fail with EIO, from its first on
//   MG_FAILING_WRITES  how many of them fail before the rest go through (absent: all)
//   MG_MOVE_ONTO_COPY  a file renamed, just before the first write fails, onto the copy of what
//                      MG_FAILING_FILE held that this process made beside it (".BASE.earlierPID-N")
//   MG_NO_UNNAMED_FILES  set: a file system that makes no file without a name (O_TMPFILE fails)
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
using Openat = int (*)(int, const char*, int, ...);

std::atomic<long> failed{0};

bool writes_failing_file(int fd) {
    const char* path = std::getenv("MG_FAILING_FILE");
    struct stat file, opened;
    return path && stat(path, &file) == 0 && fstat(fd, &opened) == 0 && file.st_dev == opened.st_dev &&
           file.st_ino == opened.st_ino;
}

// Renames MG_MOVE_ONTO_COPY onto the first name beside MG_FAILING_FILE that is a copy of its
// earlier content made by this process.
void move_onto_copy() {
    const char* from = std::getenv("MG_MOVE_ONTO_COPY");
    const char* file = std::getenv("MG_FAILING_FILE");
    const char* slash = std::strrchr(file, '/');
    char folder[4096], prefix[512], to[4096 + 512];
    std::snprintf(folder, sizeof folder, "%.*s", slash ? static_cast<int>(slash - file) : 1, slash ? file : ".");
    std::snprintf(prefix, sizeof prefix, ".%s.earlier%ld-", slash ? slash + 1 : file, static_cast<long>(getpid()));
    DIR* dir = from ? opendir(folder) : nullptr;
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix, std::strlen(prefix)) != 0) continue;
        std::snprintf(to, sizeof to, "%s/%s", folder, entry->d_name);
        rename(from, to);
        break;
    }
    closedir(dir);
}

ssize_t write_or_fail(const char* name, int fd, const void* data, size_t n, off_t offset) {
    const char* limit = std::getenv("MG_FAILING_WRITES");
    if (writes_failing_file(fd) && (!limit || failed < std::atol(limit))) {
        if (failed++ == 0) move_onto_copy();
        errno = EIO;
        return -1;
    }
    Pwrite real = reinterpret_cast<Pwrite>(dlsym(RTLD_NEXT, name));
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, data, n, offset);
}

int open_named_only(const char* name, int folder, const char* path, int flags, mode_t mode) {
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("MG_NO_UNNAMED_FILES")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    Openat real = reinterpret_cast<Openat>(dlsym(RTLD_NEXT, name));
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(folder, path, flags, mode);
}

// open(2) and open64 as the program calls them with a path alone (a folder's O_TMPFILE among them).
int open_path_named_only(const char* name, const char* path, int flags, mode_t mode) {
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("MG_NO_UNNAMED_FILES")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using Open = int (*)(const char*, int, ...);
    Open real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(path, flags, mode);
}

mode_t mode_of(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_of(flags, args);
    va_end(args);
    return open_named_only("openat", folder, path, flags, mode);
}
extern "C" int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_of(flags, args);
    va_end(args);
    return open_path_named_only("open", path, flags, mode);
}
extern "C" int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_of(flags, args);
    va_end(args);
    return open_path_named_only("open64", path, flags, mode);
}
extern "C" int openat64(int folder, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_of(flags, args);
    va_end(args);
    return open_named_only("openat64", folder, path, flags, mode);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t n, off_t offset) {
    return write_or_fail("pwrite", fd, data, n, offset);
}
extern "C" ssize_t pwrite64(int fd, const void* data, size_t n, off_t offset) {
    return write_or_fail("pwrite64", fd, data, n, offset);
}
