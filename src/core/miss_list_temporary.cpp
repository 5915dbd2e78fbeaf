#include "core/miss_list_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr char TEMPORARY_PREFIX[] = ".misses.";
constexpr char RANDOM_TAIL[] = "XXXXXX";  // what mkostemp fills in
constexpr size_t RANDOM_TAIL_BYTES = sizeof RANDOM_TAIL - 1;

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// ".misses.INODE.": what the name of each temporary of the list begins with.
std::string own_prefix(ino_t inode) {
    return TEMPORARY_PREFIX + std::to_string(static_cast<unsigned long long>(inode)) + ".";
}

int make_named(std::string name, std::string* made) {
    *made = std::move(name);
    return mkostemp(made->data(), O_CLOEXEC);
}

}  // namespace

int make_temporary_beside(const std::string& list_path, ino_t inode, std::string* made) {
    return make_named(folder_of(list_path) + own_prefix(inode) + RANDOM_TAIL, made);
}

int make_trial_beside(const std::string& path, std::string* made) {
    return make_named(folder_of(path) + TEMPORARY_PREFIX + RANDOM_TAIL, made);
}

void remove_stale_temporaries(const std::string& list_path, ino_t inode) {
    std::string folder = folder_of(list_path);
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const std::string prefix = own_prefix(inode);
    // A folder that cannot be read whole leaves some behind: they hold nothing the list lacks.
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0 || std::strlen(name) != prefix.size() + RANDOM_TAIL_BYTES)
            continue;
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
        // Another user's in a sticky folder stays: harmless, and not this run's to say.
        unlinkat(dirfd(dir), name, 0);
    }
    closedir(dir);
}
