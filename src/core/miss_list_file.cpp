// dump_misses: merges this run's misses into the list file, which the next translation run
// reads. Only a regular file (or one a symlink leads to) that holds a miss list, or none yet, is
// ever replaced, and only while it is writable. The new list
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
#include "core/shown_text.h"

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
bool find_target(const char* path, const std::string& shown, ListTarget* target) {
    target->path = path;
    target->exists = false;
    struct stat st;
    if (lstat(path, &st) != 0) {
        if (errno == ENOENT) return true;
        std::fprintf(stderr, "error: cannot write %s\n", shown.c_str());
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        char* resolved = realpath(path, nullptr);
        if (!resolved || stat(resolved, &st) != 0) {
            std::free(resolved);
            std::fprintf(stderr, "error: %s leads to no regular file; the miss list was not written\n",
                         shown.c_str());
            return false;
        }
        target->path = resolved;
        std::free(resolved);
    }
    if (!S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "error: %s is not a regular file; the miss list was not written\n",
                     shown.c_str());
        return false;
    }
    target->exists = true;
    target->st = st;
    return true;
}

// Reads a list line by line: each line is blank, a comment ('#' to the end of the line), or an
// address of six hexadecimal digits (either case) with blanks around it and maybe a comment
// after it. Anything else is no miss list, and rewriting it would lose the file.
class ListReader {
public:
    explicit ListReader(AddressArray* array) : array_(array) {}
    // False from the first byte that makes the line none of the three forms.
    bool take(char c) {
        if (c == '\n') return end_line();
        switch (phase_) {
        case Phase::leading:
            if (is_blank(c)) return true;
            if (c == '#') return to(Phase::comment);
            if (hex_value(c) < 0) return bad();
            phase_ = Phase::digits;
            return digit(c);
        case Phase::digits:
            if (hex_value(c) >= 0) return digit(c);
            if (digits_ != ADDRESS_DIGITS) return bad();
            if (is_blank(c)) return to(Phase::trailing);
            return c == '#' ? to(Phase::comment) : bad();
        case Phase::trailing:
            if (is_blank(c)) return true;
            return c == '#' ? to(Phase::comment) : bad();
        case Phase::comment: return c != '\0' || bad();
        case Phase::bad: return false;
        }
        return false;
    }
    // The end of the file ends its last line.
    bool finish() { return end_line(); }
    long line() const { return line_; }

private:
    static constexpr int ADDRESS_DIGITS = 6;
    enum class Phase { leading, digits, trailing, comment, bad };
    static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
    static int hex_value(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool to(Phase phase) {
        phase_ = phase;
        return true;
    }
    bool bad() {
        phase_ = Phase::bad;
        return false;
    }
    bool digit(char c) {
        if (++digits_ > ADDRESS_DIGITS) return bad();
        value_ = value_ << 4 | static_cast<uint32_t>(hex_value(c));
        return true;
    }
    bool end_line() {
        if (phase_ == Phase::bad || (digits_ != 0 && digits_ != ADDRESS_DIGITS)) return bad();
        if (digits_ == ADDRESS_DIGITS) push_address(*array_, value_);
        phase_ = Phase::leading;
        digits_ = 0;
        value_ = 0;
        ++line_;
        return true;
    }

    AddressArray* array_;
    Phase phase_ = Phase::leading;
    int digits_ = 0;
    uint32_t value_ = 0;
    long line_ = 1;
};

// Reads the old list into array. False after the "error: " line when the list cannot be read,
// is longer than a list can be, or is no miss list: rewriting it then would lose it.
bool read_old_list(const std::string& shown_path, const ListTarget& target, AddressArray& array) {
    if (!target.exists) return true;
    const char* shown = shown_path.c_str();
    // Not blocking: should the file have been swapped for a FIFO, the open must not wait.
    int fd = open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) close(fd);
        std::fprintf(stderr, "error: cannot read %s\n", shown);
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > MAX_LIST_BYTES) {
        close(fd);
        std::fprintf(stderr, "error: %s is longer than a miss list can be; it was left as it was\n", shown);
        return false;
    }
    ListReader reader(&array);
    uint64_t bytes = 0;
    bool list = true;
    bool read_error = false;
    char chunk[65536];
    while (list) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) read_error = true;
        if (n <= 0) break;
        bytes += static_cast<uint64_t>(n);
        if (bytes > MAX_LIST_BYTES) {
            close(fd);
            std::fprintf(stderr, "error: %s is longer than a miss list can be; it was left as it was\n", shown);
            return false;
        }
        for (ssize_t i = 0; i < n && list; ++i) list = reader.take(chunk[i]);
    }
    close(fd);
    if (read_error) {
        std::fprintf(stderr, "error: cannot read %s\n", shown);
        return false;
    }
    if (!list || !reader.finish()) {
        std::fprintf(stderr,
                     "error: %s is not a miss list (line %ld is no address, comment or blank line); "
                     "it was left as it was\n",
                     shown, reader.line());
        return false;
    }
    return true;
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

namespace {

// The target, and the old list read from it: false after the "error: " line when the list must
// not be rewritten (no regular file, no list, not writable) or a new one cannot be made.
bool open_target(const char* path, ListTarget* target, AddressArray& array) {
    std::string shown = shown_name(path);
    if (!find_target(path, shown, target)) return false;
    if (target->exists) {
        if (!read_old_list(shown, *target, array)) return false;
        // A list its owner made read-only is not replaced behind their back.
        if (access(target->path.c_str(), W_OK) != 0) {
            std::fprintf(stderr, "error: cannot write %s\n", shown.c_str());
            return false;
        }
        return true;
    }
    // A new list goes into its folder, which must be there and writable.
    size_t slash = target->path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : target->path.substr(0, slash + 1);
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        std::fprintf(stderr, "error: cannot write %s\n", shown.c_str());
        return false;
    }
    return true;
}

AddressArray new_array(size_t capacity) {
    AddressArray array;
    array.cap = capacity;
    array.len = 0;
    array.values = static_cast<uint32_t*>(checked_calloc(array.cap, sizeof(uint32_t), "miss list merge"));
    return array;
}

}  // namespace

int check_miss_list_target(const char* path) {
    ListTarget target;
    AddressArray array = new_array(4096);
    bool ok = open_target(path, &target, array);
    std::free(array.values);
    return ok ? 0 : -1;
}

int dump_misses(const char* path) {
    ListTarget target;
    AddressArray array = new_array(static_cast<size_t>(miss_log.miss_count) + 4096);
    if (!open_target(path, &target, array)) {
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
        std::fprintf(stderr, "error: cannot write %s\n", shown_name(path).c_str());
        return -1;
    }
    std::fprintf(stderr, "[exec] %zu new entry points; %s now lists %zu\n",
                 static_cast<size_t>(miss_log.miss_count), shown_name(path).c_str(),
                 static_cast<size_t>(lines));
    return 0;
}
