#include "core/miss_list_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/miss_list_place.h"
#include "core/miss_list_read.h"
#include "core/own_file_beside.h"

namespace {

constexpr char TEMPORARY_PREFIX[] = ".misses.";
constexpr char TRIAL_PREFIX[] = ".misses-trial-";
constexpr size_t RANDOM_TAIL_BYTES = 6;  // what make_file_beside adds

// ".misses.INODE.": what the name of each temporary of the list begins with.
std::string own_prefix(ino_t inode) {
    return TEMPORARY_PREFIX + std::to_string(static_cast<unsigned long long>(inode)) + ".";
}

bool is_letter_or_digit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool has_temporary_name(const char* name, const std::string& prefix) {
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0 || std::strlen(name) != prefix.size() + RANDOM_TAIL_BYTES)
        return false;
    for (const char* c = name + prefix.size(); *c; ++c)
        if (!is_letter_or_digit(*c)) return false;
    return true;
}

// A cut-short list still reads as one: a line cut in its digits or its comment is a line.
bool is_own_temporary(int folder, const char* name, const struct stat& list, struct stat* file) {
    int fd = openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    MissListText text;
    bool own = fstat(fd, file) == 0 && may_be_own_file_beside(*file, &list) &&
               read_list_text(fd, text) == ListRead::read;
    close(fd);
    return own;
}

// The names in folder, read through a descriptor of its own (folder's stays open); null where it
// cannot be read.
DIR* list_of(int folder) {
    int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return nullptr;
    DIR* dir = fdopendir(listed);
    if (!dir) close(listed);
    return dir;
}

// The process id in a trial's name ".misses-trial-PID-XXXXXX"; 0 where name is none.
long trial_process(const char* name) {
    size_t prefix = sizeof TRIAL_PREFIX - 1;
    if (std::strncmp(name, TRIAL_PREFIX, prefix) != 0) return 0;
    const char* digits = name + prefix;
    long pid = 0;
    const char* c = digits;
    for (; *c >= '0' && *c <= '9' && c - digits < 10; ++c) pid = pid * 10 + (*c - '0');
    if (c == digits || *c != '-' || std::strlen(c + 1) != RANDOM_TAIL_BYTES) return 0;
    for (const char* tail = c + 1; *tail; ++tail)
        if (!is_letter_or_digit(*tail)) return 0;
    return pid;
}

// Removes the trials of checks whose process is gone (killed between the trial's making and its
// removal): empty files at a trial's name that may be the program's own (core/own_file_beside.h).
void remove_stale_trials(int folder, const struct stat* list) {
    DIR* dir = list_of(folder);
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        long pid = trial_process(entry->d_name);
        if (pid <= 0 || pid == getpid() || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat file;
        if (fstatat(folder, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) != 0 || !may_be_own_file_beside(file, list) ||
            file.st_size != 0)
            continue;
        remove_if_same(folder, entry->d_name, file);
    }
    closedir(dir);
}

}  // namespace

int make_temporary_beside(int folder, ino_t inode, std::string* made) {
    return make_file_beside(folder, own_prefix(inode), made);
}

int make_trial_beside(int folder, const struct stat* list, std::string* made) {
    made->clear();
    int fd = openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // EISDIR: a kernel that knows no O_TMPFILE takes it for the O_DIRECTORY in it.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    remove_stale_trials(folder, list);
    return make_file_beside(folder, TRIAL_PREFIX + std::to_string(static_cast<long>(getpid())) + "-", made);
}

bool is_any_list_temporary_name(const std::string& name) {
    if (has_temporary_name(name.c_str(), TEMPORARY_PREFIX) || trial_process(name.c_str()) > 0) return true;
    size_t digits = std::strlen(TEMPORARY_PREFIX), end = name.find('.', digits);
    if (end == std::string::npos || end == digits) return false;
    for (size_t i = digits; i < end; ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return has_temporary_name(name.c_str(), name.substr(0, end + 1));
}

void remove_stale_temporaries(int folder, const struct stat& list) {
    DIR* dir = list_of(folder);
    if (!dir) return;
    const std::string prefix = own_prefix(list.st_ino);
    // A folder that cannot be read whole leaves some behind: they hold nothing the list lacks.
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (!has_temporary_name(name, prefix)) continue;
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
        struct stat file;
        if (!is_own_temporary(folder, name, list, &file)) continue;
        // The list's owner's in a sticky folder stays: harmless, and not this run's to say.
        remove_if_same(folder, name, file);
    }
    closedir(dir);
}
