#include "core/kept_folder.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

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

// One line of /proc/self/mountinfo: "ID PARENT MAJOR:MINOR ROOT MOUNT_POINT ...", its paths with
// the octal escapes the kernel writes for space, tab, newline and backslash.
struct MountLine {
    long id = -1;
    unsigned major = 0, minor = 0;
    std::string root;         // the mount's root within its file system
    std::string mount_point;  // where it is mounted
};

std::string unescaped(const char* field, size_t n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) {
        bool octal = field[i] == '\\' && i + 3 < n;
        for (size_t k = 1; octal && k <= 3; ++k) octal = field[i + k] >= '0' && field[i + k] <= '7';
        if (octal) {
            text.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            text.push_back(field[i]);
        }
    }
    return text;
}

bool parse_mount_line(const char* line, MountLine* mount) {
    long parent;
    int used = 0;
    if (std::sscanf(line, "%ld %ld %u:%u %n", &mount->id, &parent, &mount->major, &mount->minor, &used) != 4)
        return false;
    const char* at = line + used;
    const char* end = std::strchr(at, ' ');
    if (!end) return false;
    mount->root = unescaped(at, static_cast<size_t>(end - at));
    at = end + 1;
    end = std::strchr(at, ' ');
    if (!end) return false;
    mount->mount_point = unescaped(at, static_cast<size_t>(end - at));
    return true;
}

// The mounts in this process's tree. False where the list cannot be read.
bool read_mounts(std::vector<MountLine>* mounts) {
    FILE* file = std::fopen("/proc/self/mountinfo", "re");
    if (!file) return false;
    char* line = nullptr;
    size_t room = 0;
    while (getline(&line, &room, file) > 0) {
        MountLine mount;
        if (parse_mount_line(line, &mount)) mounts->push_back(mount);
    }
    std::free(line);
    std::fclose(file);
    return true;
}

// Where each mount a kept folder is on has its root in its file system, noted while the mount
// was there. A mount's id names that mount for as long as any descriptor is open on it, as the
// kept folder's is: an id noted for one folder is never another mount's while that folder is kept.
std::map<long, std::string>& noted_roots() {
    static std::map<long, std::string> roots;
    return roots;
}

void note_mount_of(int folder) {
    long id = mount_id_of(folder);
    std::vector<MountLine> mounts;
    if (id < 0 || !read_mounts(&mounts)) return;
    for (const MountLine& mount : mounts)
        if (mount.id == id) noted_roots()[id] = mount.root;
}

// Whether the mount of that id is in this process's tree. True where the list cannot be read:
// nothing says the mount went.
bool mount_in_tree(long id) {
    std::vector<MountLine> mounts;
    if (!read_mounts(&mounts)) return true;
    for (const MountLine& mount : mounts)
        if (mount.id == id) return true;
    return false;
}

std::string joined(const std::string& folder, const std::string& rest) {
    if (rest.empty() || rest == "/") return folder;
    return (folder == "/" ? "" : folder) + rest;
}

// What the descriptor's link in /proc says: for a folder on a detached mount, its path from that
// mount's root.
std::string linked_path(int folder) {
    char text[PATH_MAX];
    std::string link = "/proc/self/fd/" + std::to_string(folder);
    ssize_t n = readlink(link.c_str(), text, sizeof text);
    if (n <= 0 || static_cast<size_t>(n) == sizeof text || text[0] != '/') return "";
    return std::string(text, static_cast<size_t>(n));
}

// "tmpfs" or "ramfs" where the folder's file system is held in memory alone, else empty.
std::string memory_file_system(int folder) {
    struct statfs fs;
    if (fstatfs(folder, &fs) != 0) return {};
    if (fs.f_type == TMPFS_MAGIC) return "tmpfs";
    if (fs.f_type == RAMFS_MAGIC) return "ramfs";
    return {};
}

// A folder whose mount was unmounted: found through another mount of its file system (the same
// device) whose root holds it, and known there by its device and inode. Its path in the file
// system is its path from the detached mount's root, under that root as noted when the folder was
// kept; a mount not noted is taken to have had the file system's root as its own, which the look
// by device and inode then bears out or not.
FolderNow find_unmounted(int folder) {
    FolderNow now;
    now.gone = FolderGone::unmounted;
    now.in_memory = memory_file_system(folder);
    struct stat kept;
    auto noted = noted_roots().find(mount_id_of(folder));
    std::string root = noted == noted_roots().end() ? "/" : noted->second;
    std::string from_mount_root = linked_path(folder);
    std::vector<MountLine> mounts;
    if (fstat(folder, &kept) != 0 || from_mount_root.empty() || !read_mounts(&mounts)) return now;
    std::string in_file_system = joined(root, from_mount_root);
    for (const MountLine& mount : mounts) {
        if (makedev(mount.major, mount.minor) != kept.st_dev) continue;
        now.file_system_mounted = true;
        const std::string& base = mount.root;
        bool under = base == "/" || in_file_system == base ||
                     (in_file_system.compare(0, base.size(), base) == 0 && in_file_system[base.size()] == '/');
        if (!under) continue;
        std::string path = joined(mount.mount_point, in_file_system.substr(base == "/" ? 0 : base.size()));
        struct stat there;
        if (stat(path.c_str(), &there) == 0 && there.st_dev == kept.st_dev && there.st_ino == kept.st_ino) {
            now.path = path;
            return now;
        }
    }
    return now;
}

}  // namespace

int open_kept_folder(const std::string& path) {
    int fd = open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) note_mount_of(fd);
    return fd;
}

FolderNow folder_now(int folder) {
    FolderNow now;
    now.gone = folder_gone(folder);
    if (now.gone == FolderGone::unmounted) return find_unmounted(folder);
    if (now.gone == FolderGone::no) now.path = linked_path(folder);
    return now;
}

std::string folder_path_now(int folder) { return folder_now(folder).path; }

bool folder_removed(int folder) {
    struct stat st;
    return fstat(folder, &st) == 0 && st.st_nlink == 0;
}

FolderGone folder_gone(int folder) {
    if (folder_removed(folder)) return FolderGone::removed;
    long id = mount_id_of(folder);
    return id >= 0 && !mount_in_tree(id) ? FolderGone::unmounted : FolderGone::no;
}
