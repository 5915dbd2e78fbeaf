// dump_misses: merges this run's misses into the list file, which the next translation run
// reads. Only a regular file (or one a symlink leads to) is ever read or replaced. The new list
// is written beside the old one and renamed over it, so a failed write leaves the accumulated
// list as it was; where a rename would change the file itself (it has other hard links, or its
// owner cannot be given to the new file), the list is rewritten in place instead.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/exec.h"
#include "core/fatal.h"
#include "core/miss_list.h"

namespace {

constexpr unsigned long MAX_ADDRESS = 0xFFFFFF;
constexpr size_t LINE_BYTES = 7;  // "%06X\n"
// The longest list this program writes: every 24-bit address once. A longer file is no miss
// list, and reading it would have no end (a file that keeps growing) or no use.
constexpr uint64_t MAX_LIST_BYTES = (uint64_t{MAX_ADDRESS} + 1) * LINE_BYTES;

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

// Where the list is: the path itself, or the regular file its symlinks lead to.
struct ListTarget {
    std::string path;
    bool exists;
    struct stat st;  // when it exists
};

// False after the "error: " line when the path is neither absent nor a regular file.
bool find_target(const char* path, ListTarget* target) {
    target->path = path;
    target->exists = false;
    struct stat st;
    if (lstat(path, &st) != 0) {
        if (errno == ENOENT) return true;
        std::fprintf(stderr, "error: cannot write %s\n", path);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        char* resolved = realpath(path, nullptr);
        if (!resolved || stat(resolved, &st) != 0) {
            std::free(resolved);
            std::fprintf(stderr, "error: %s leads to no regular file; the miss list was not written\n",
                         path);
            return false;
        }
        target->path = resolved;
        std::free(resolved);
    }
    if (!S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "error: %s is not a regular file; the miss list was not written\n",
                     path);
        return false;
    }
    target->exists = true;
    target->st = st;
    return true;
}

// Reads the old list, 63 characters at a time (a longer line gives several chunks); a chunk
// that starts with a hexadecimal number gives one address, and a value above 24 bits cannot be
// one and is dropped. False after the "error: " line when the list cannot be read or is longer
// than a list can be: rewriting it then would lose it.
bool read_old_list(const char* shown_path, const ListTarget& target, AddressArray& array) {
    if (!target.exists) return true;
    // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
    int fd = open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) close(fd);
        std::fprintf(stderr, "error: cannot read %s\n", shown_path);
        return false;
    }
    FILE* in = fdopen(fd, "r");
    if (!in) {
        close(fd);
        std::fprintf(stderr, "error: cannot read %s\n", shown_path);
        return false;
    }
    bool too_long = static_cast<uint64_t>(st.st_size) > MAX_LIST_BYTES;
    uint64_t bytes = 0;
    char chunk[64];
    while (!too_long && std::fgets(chunk, sizeof chunk, in)) {
        bytes += std::strlen(chunk);
        if (bytes > MAX_LIST_BYTES) too_long = true;
        char* end = nullptr;
        unsigned long value = std::strtoul(chunk, &end, 16);
        if (end == chunk || value > MAX_ADDRESS) continue;
        push_address(array, static_cast<uint32_t>(value));
    }
    bool read_error = std::ferror(in) != 0;
    std::fclose(in);
    if (too_long) {
        std::fprintf(stderr, "error: %s is longer than a miss list can be; it was left as it was\n",
                     shown_path);
        return false;
    }
    if (read_error) std::fprintf(stderr, "error: cannot read %s\n", shown_path);
    return !read_error;
}

// The sorted values without repeats, one "%06X\n" line each.
std::string list_text(const uint32_t* values, size_t len, long* lines) {
    std::string text;
    text.reserve(len * LINE_BYTES);
    *lines = 0;
    char line[16];
    for (size_t i = 0; i < len; ++i) {
        if (i > 0 && values[i] == values[i - 1]) continue;
        std::snprintf(line, sizeof line, "%06X\n", values[i]);
        text += line;
        *lines += 1;
    }
    return text;
}

bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

mode_t new_file_mode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

enum class Replaced { done, failed, not_tried };

// Writes the text to a new file in the target's folder (a short name of its own, whatever the
// length of the target's name), gives it the old file's mode and owner, and renames it over the
// target. not_tried, with nothing changed, when the new file cannot be made to stand in for the
// old one; failed when the writing itself failed.
Replaced replace_by_rename(const ListTarget& target, const std::string& text) {
    if (target.exists && target.st.st_nlink > 1) return Replaced::not_tried;
    size_t slash = target.path.rfind('/');
    std::string temp = slash == std::string::npos ? std::string()
                                                   : target.path.substr(0, slash + 1);
    temp += ".misses.XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Replaced::not_tried;
    mode_t mode = target.exists ? target.st.st_mode & 07777 : new_file_mode();
    bool ready = fchmod(fd, mode) == 0;
    if (ready && target.exists) {
        struct stat own;
        ready = fstat(fd, &own) == 0;
        if (ready && (own.st_uid != target.st.st_uid || own.st_gid != target.st.st_gid))
            ready = fchown(fd, target.st.st_uid, target.st.st_gid) == 0;
    }
    if (!ready) {
        close(fd);
        unlink(temp.c_str());
        return Replaced::not_tried;
    }
    bool ok = write_all(fd, text);
    if (close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), target.path.c_str()) != 0) ok = false;
    if (!ok) unlink(temp.c_str());
    return ok ? Replaced::done : Replaced::failed;
}

// Overwrites the existing file itself, keeping its inode: links, owner and mode stay.
bool rewrite_in_place(const ListTarget& target, const std::string& text) {
    int fd = open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && write_all(fd, text) &&
              ftruncate(fd, static_cast<off_t>(text.size())) == 0;
    if (close(fd) != 0) ok = false;
    return ok;
}

}  // namespace

int check_miss_list_target(const char* path) {
    ListTarget target;
    if (!find_target(path, &target)) return -1;
    if (target.exists) {
        int fd = open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            std::fprintf(stderr, "error: cannot read %s\n", path);
            return -1;
        }
        close(fd);
        if (static_cast<uint64_t>(target.st.st_size) > MAX_LIST_BYTES) {
            std::fprintf(stderr, "error: %s is longer than a miss list can be; it was left as it was\n",
                         path);
            return -1;
        }
        return 0;
    }
    // A new list goes into its folder, which must be there and writable.
    size_t slash = target.path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : target.path.substr(0, slash + 1);
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        std::fprintf(stderr, "error: cannot write %s\n", path);
        return -1;
    }
    return 0;
}

int dump_misses(const char* path) {
    ListTarget target;
    if (!find_target(path, &target)) return -1;
    AddressArray array;
    array.cap = static_cast<size_t>(miss_log.miss_count) + 4096;
    array.len = 0;
    array.values =
        static_cast<uint32_t*>(checked_calloc(array.cap, sizeof(uint32_t), "miss list merge"));
    if (!read_old_list(path, target, array)) {
        std::free(array.values);
        return -1;
    }
    for (uint64_t i = 0; i < miss_log.miss_count; ++i) push_address(array, miss_log.miss_list[i]);
    std::sort(array.values, array.values + array.len);
    long lines = 0;
    std::string text = list_text(array.values, array.len, &lines);
    std::free(array.values);

    Replaced replaced = replace_by_rename(target, text);
    bool ok = replaced == Replaced::done ||
              (replaced == Replaced::not_tried && target.exists && rewrite_in_place(target, text));
    if (!ok) {
        std::fprintf(stderr, "error: cannot write %s\n", path);
        return -1;
    }
    std::fprintf(stderr, "[exec] %zu new entry points; %s now lists %zu\n",
                 static_cast<size_t>(miss_log.miss_count), path, static_cast<size_t>(lines));
    return 0;
}
