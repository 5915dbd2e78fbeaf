// dump_misses: merges this run's misses into the list file, which the next translation run
// reads. The new list is written beside the old one and renamed over it, so a failed write
// leaves the accumulated list as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/exec.h"
#include "core/fatal.h"
#include "core/miss_list.h"

namespace {

constexpr unsigned long MAX_ADDRESS = 0xFFFFFF;

struct AddressArray {
    uint32_t* values;
    size_t len;
    size_t cap;
};

void push_address(AddressArray& array, uint32_t value) {
    if (array.len == array.cap) {
        array.cap *= 2;
        array.values = static_cast<uint32_t*>(
            checked_realloc(array.values, array.cap * sizeof(uint32_t), "miss list merge"));
    }
    array.values[array.len++] = value;
}

// Reads the old list if there is one, 63 characters at a time (a longer line gives several
// chunks); a chunk that starts with a hexadecimal number gives one address, and a value above 24
// bits cannot be one and is dropped. False when the list exists but cannot be read: rewriting it
// then would lose it.
bool read_old_list(const char* path, AddressArray& array) {
    FILE* in = std::fopen(path, "r");
    if (!in) return errno == ENOENT;
    char chunk[64];
    while (std::fgets(chunk, sizeof chunk, in)) {
        char* end = nullptr;
        unsigned long value = std::strtoul(chunk, &end, 16);
        if (end == chunk || value > MAX_ADDRESS) continue;
        push_address(array, static_cast<uint32_t>(value));
    }
    bool ok = !std::ferror(in);
    std::fclose(in);
    return ok;
}

// The permissions the list should keep: the old file's, or those of a newly created file.
mode_t list_file_mode(const char* path) {
    struct stat st;
    if (stat(path, &st) == 0) return st.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes the sorted values without repeats to a new file beside path and renames it over path.
// Returns the number of lines, or -1 with path untouched.
long write_list(const char* path, const uint32_t* values, size_t len) {
    size_t path_len = std::strlen(path);
    char* temp = static_cast<char*>(checked_calloc(path_len + 8, 1, "miss list file name"));
    std::memcpy(temp, path, path_len);
    std::memcpy(temp + path_len, ".XXXXXX", 8);
    int fd = mkstemp(temp);
    if (fd < 0) {
        std::free(temp);
        return -1;
    }
    long lines = 0;
    bool ok = fchmod(fd, list_file_mode(path)) == 0;
    FILE* out = ok ? fdopen(fd, "w") : nullptr;
    if (!out) {
        close(fd);
        ok = false;
    }
    for (size_t i = 0; ok && i < len; ++i) {
        if (i > 0 && values[i] == values[i - 1]) continue;
        ok = std::fprintf(out, "%06X\n", values[i]) > 0;
        lines += 1;
    }
    if (out && std::fclose(out) != 0) ok = false;
    if (ok && std::rename(temp, path) != 0) ok = false;
    if (!ok) unlink(temp);
    std::free(temp);
    return ok ? lines : -1;
}

}  // namespace

int dump_misses(const char* path) {
    AddressArray array;
    array.cap = static_cast<size_t>(miss_log.miss_count) + 4096;
    array.len = 0;
    array.values =
        static_cast<uint32_t*>(checked_calloc(array.cap, sizeof(uint32_t), "miss list merge"));
    if (!read_old_list(path, array)) {
        std::free(array.values);
        return -1;
    }
    for (uint64_t i = 0; i < miss_log.miss_count; ++i) push_address(array, miss_log.miss_list[i]);
    std::sort(array.values, array.values + array.len);
    long lines = write_list(path, array.values, array.len);
    std::free(array.values);
    if (lines < 0) return -1;
    std::fprintf(stderr, "[exec] %zu new entry points; %s now lists %zu\n",
                 static_cast<size_t>(miss_log.miss_count), path, static_cast<size_t>(lines));
    return 0;
}
