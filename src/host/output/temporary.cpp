#include "host/output/temporary.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>

#include "core/random_bytes.h"
#include "host/output/file_system.h"
#include "host/output/folder.h"

namespace {

// base less ".EXT" where it ends so: the part of the name a temporary with extension keeps.
std::string stem_of(const std::string& base, const std::string& suffix) {
    if (!suffix.empty() && base.size() > suffix.size() && base.ends_with(suffix))
        return base.substr(0, base.size() - suffix.size());
    return base;
}

// A whole number as std::to_string writes it (no sign, no leading zero) at text[*at], moved past.
bool read_number(const std::string& text, size_t* at, long* value) {
    size_t start = *at, end = start;
    while (end < text.size() && end - start < 10 && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == start || (text[start] == '0' && end - start > 1)) return false;
    long number = std::stol(text.substr(start, end - start));
    if (number > INT_MAX) return false;
    *value = number;
    *at = end;
    return true;
}

// name is ".KEPT.WORDPID-N" followed by suffix (WORD: "part" or "earlier").
bool matches(const std::string& name, const std::string& kept, const char* word, const std::string& suffix,
             long* pid) {
    std::string prefix = "." + kept + "." + word;
    if (!name.starts_with(prefix)) return false;
    size_t at = prefix.size();
    long attempt = 0;
    if (!read_number(name, &at, pid) || at >= name.size() || name[at] != '-') return false;
    ++at;
    if (!read_number(name, &at, &attempt)) return false;
    return name.compare(at, std::string::npos, suffix) == 0;
}

}  // namespace

std::string kept_part_of(const std::string& part, const std::string& base) {
    if (part.size() <= KEPT_NAME_BYTES) return part;
    char hash[24];
    std::snprintf(hash, sizeof hash, "-%016" PRIx64, name_hash(base));
    return part.substr(0, KEPT_NAME_BYTES) + hash;
}

uint64_t name_hash(const std::string& name) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string temporary_name(const std::string& base, const std::string& extension, long pid, int attempt) {
    std::string suffix = extension.empty() ? std::string() : "." + extension;
    std::string kept = kept_part_of(stem_of(base, suffix), base);
    return "." + kept + ".part" + std::to_string(pid) + "-" + std::to_string(attempt) + suffix;
}

bool is_temporary_of(const std::string& name, const std::string& base, const std::string& extension, long* pid) {
    if (matches(name, kept_part_of(base, base), "part", "", pid)) return true;
    if (extension.empty()) return false;
    std::string suffix = "." + extension;
    return matches(name, kept_part_of(stem_of(base, suffix), base), "part", suffix, pid);
}

std::string earlier_copy_name(const std::string& base, long pid, int attempt) {
    std::string kept = kept_part_of(base, base);
    return "." + kept + ".earlier" + std::to_string(pid) + "-" + std::to_string(attempt);
}

bool is_earlier_copy_of(const std::string& name, const std::string& base, long* pid) {
    return matches(name, kept_part_of(base, base), "earlier", "", pid);
}

namespace {

// Whether name is ".K.WORDPID-N" for some K, followed by nothing or, where extension_allowed, by
// ".EXT" (EXT not empty).
bool has_form(const std::string& name, const std::string& word, bool extension_allowed) {
    if (!name.starts_with(".")) return false;
    const std::string dot_word = "." + word;
    for (size_t at = name.find(dot_word, 2); at != std::string::npos; at = name.find(dot_word, at + 1)) {
        size_t after = at + dot_word.size();
        long pid = 0, attempt = 0;
        if (!read_number(name, &after, &pid) || after >= name.size() || name[after] != '-') continue;
        ++after;
        if (!read_number(name, &after, &attempt)) continue;
        if (after == name.size()) return true;
        if (extension_allowed && name[after] == '.' && after + 1 < name.size()) return true;
    }
    return false;
}

}  // namespace

bool is_any_temporary_name(const std::string& name) { return has_form(name, "part", true); }

bool is_any_earlier_copy_name(const std::string& name) { return has_form(name, "earlier", false); }

int attempt_of_try(int attempt) {
    if (attempt < MAX_LOOKS) return attempt;
    uint32_t random = 0;
    random_bytes(reinterpret_cast<unsigned char*>(&random), sizeof random, static_cast<unsigned long>(attempt));
    return MAX_LOOKS + static_cast<int>(random % (static_cast<uint32_t>(INT_MAX) - MAX_LOOKS + 1));
}

namespace {

struct flock writer_lock(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = TEMPORARY_WRITER_BYTE;
    lock.l_len = 1;
    return lock;
}

}  // namespace

std::string last_name(const std::string& target) { return target.substr(target.rfind('/') + 1); }

std::string path_beside(const std::string& target, const std::string& name) {
    return target.substr(0, target.rfind('/') + 1) + name;
}

int open_beside(const std::string& target, const std::string& extension, std::string* part, mode_t mode) {
    const std::string base = last_name(target);
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        *part = path_beside(target, temporary_name(base, extension, getpid(), attempt_of_try(attempt)));
        int fd = folder_open(*part, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Where the file system keeps no locks the file is written all the same; a later run
            // then takes it, once empty, for a killed run's.
            struct flock lock = writer_lock(F_WRLCK);
            while (fcntl(fd, F_OFD_SETLK, &lock) != 0 && errno == EINTR) {
            }
            return fd;
        }
        if (errno != EEXIST) return fd;
    }
    return -1;
}

bool temporary_being_written(const std::string& path) {
    int fd = folder_open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) fd = folder_open(path, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock lock = writer_lock(F_WRLCK);
    bool written = fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(fd);
    return written;
}
