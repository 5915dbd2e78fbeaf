#include "core/kept_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

std::string folder_path_now(int folder) {
    if (folder_removed(folder)) return "";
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
