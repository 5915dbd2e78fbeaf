#include "core/kept_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The id of the mount the descriptor is on ("mnt_id:" in its /proc/self/fdinfo entry), or -1
// where the system does not say.
long mount_id_of(int fd) {
    std::string info = "/proc/self/fdinfo/" + std::to_string(fd);
    FILE* file = std::fopen(info.c_str(), "re");
    if (!file) return -1;
    long id = -1;
    char line[256];
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, "mnt_id:", 7) == 0) id = std::strtol(line + 7, nullptr, 10);
    std::fclose(file);
    return id;
}

// Whether the mount of that id is in this process's tree (a line of /proc/self/mountinfo starts
// with it). True where the list cannot be read: nothing says the mount went.
bool mount_in_tree(long id) {
    FILE* file = std::fopen("/proc/self/mountinfo", "re");
    if (!file) return true;
    bool found = false;
    char* line = nullptr;
    size_t room = 0;
    while (!found && getline(&line, &room, file) > 0) found = std::strtol(line, nullptr, 10) == id;
    std::free(line);
    std::fclose(file);
    return found;
}

}  // namespace

std::string folder_path_now(int folder) {
    // A detached mount's folder reads as a path from that mount's own root, which leads elsewhere.
    if (folder_gone(folder) != FolderGone::no) return "";
    char text[PATH_MAX];
    std::string link = "/proc/self/fd/" + std::to_string(folder);
    ssize_t n = readlink(link.c_str(), text, sizeof text);
    if (n <= 0 || static_cast<size_t>(n) == sizeof text || text[0] != '/') return "";
    return std::string(text, static_cast<size_t>(n));
}

bool folder_removed(int folder) {
    struct stat st;
    return fstat(folder, &st) == 0 && st.st_nlink == 0;
}

FolderGone folder_gone(int folder) {
    if (folder_removed(folder)) return FolderGone::removed;
    long id = mount_id_of(folder);
    return id >= 0 && !mount_in_tree(id) ? FolderGone::unmounted : FolderGone::no;
}
