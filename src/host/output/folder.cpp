/*
 * Turns a path into a folder descriptor and a last name, so that the system calls that follow act
 * in a folder opened earlier instead of looking its path up again. One list shared by the
 * functions holds those folders: keep_output_folder adds to it, close_output_folders empties it,
 * and the others search it by the folder part of their path. A path with no match there is used as
 * it stands. The later functions compare a kept folder with what its name leads to now, and build
 * from that the path a message shows.
 */
#include "host/output/folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/kept_folder.h"
#include "core/moved_folder_phrase.h"
#include "core/same_file.h"
#include "core/shown_text.h"

namespace {

struct KeptFolder {
    std::string path;  // as the names in it spell it
    int fd;            // O_PATH: looked in and made names in, never read
};

// Owns the descriptors. Adding a folder may move the elements, so a pointer from kept() is good
// only until the next keep or close.
std::vector<KeptFolder> kept_folders;

// "x/a.wav" gives "x" and "a.wav", "a.wav" gives "." and "a.wav", "/a.wav" gives "/" and "a.wav".
void split(const std::string& path, std::string* folder, std::string* name) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder->assign(1, '.');
        *name = path;
        return;
    }
    *folder = slash == 0 ? "/" : path.substr(0, slash);
    *name = path.substr(slash + 1);
}

// Folders match by their text alone: "x" and "./x" would be two entries.
const KeptFolder* kept(const std::string& folder) {
    for (const KeptFolder& k : kept_folders)
        if (k.path == folder) return &k;
    return nullptr;
}

const KeptFolder* kept_folder_of(const std::string& path, std::string* name) {
    std::string folder;
    split(path, &folder, name);
    return kept(folder);
}

}  // namespace

int keep_output_folder(const std::string& path) {
    std::string folder, name;
    split(path, &folder, &name);
    if (kept(folder)) return 0;
    int fd = open_kept_folder(folder);
    if (fd < 0) return -1;
    kept_folders.push_back(KeptFolder{folder, fd});
    return 0;
}

int output_folder(const std::string& path, std::string* name) {
    // The lookup cuts name to its last part even when it finds nothing, so a miss must put the
    // whole path back for AT_FDCWD.
    const KeptFolder* k = kept_folder_of(path, name);
    if (k) return k->fd;
    *name = path;
    return AT_FDCWD;
}

int folder_open(const std::string& path, int flags, mode_t mode) {
    std::string name;
    int folder = output_folder(path, &name);
    return openat(folder, name.c_str(), flags, mode);
}

int folder_lstat(const std::string& path, struct stat* st) {
    std::string name;
    int folder = output_folder(path, &name);
    return fstatat(folder, name.c_str(), st, AT_SYMLINK_NOFOLLOW);
}

int folder_unlink(const std::string& path) {
    std::string name;
    int folder = output_folder(path, &name);
    return unlinkat(folder, name.c_str(), 0);
}

bool name_holds(int fd, const std::string& path) {
    struct stat opened, named;
    // A failed look at either side also gives false, so false alone does not prove that the name
    // was replaced.
    return fstat(fd, &opened) == 0 && folder_lstat(path, &named) == 0 && same_file(opened, named);
}

bool folder_remove_if_same(int fd, const std::string& path) {
    struct stat own;
    if (fstat(fd, &own) != 0) return false;
    std::string name;
    int folder = output_folder(path, &name);
    return remove_if_same(folder, name, own);
}

int folder_rename(const std::string& from, const std::string& to, unsigned flags) {
    std::string from_name, to_name;
    int from_folder = output_folder(from, &from_name);
    int to_folder = output_folder(to, &to_name);
    return renameat2(from_folder, from_name.c_str(), to_folder, to_name.c_str(), flags);
}

int folder_link_descriptor(int fd, const std::string& to) {
    std::string name;
    int folder = output_folder(to, &name);
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    // Without AT_SYMLINK_FOLLOW the new name would be asked for the link in /proc, not for the
    // file it leads to.
    return linkat(AT_FDCWD, link.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
}

int folder_open_itself(const std::string& path, int flags, mode_t mode) {
    std::string name;
    if (const KeptFolder* k = kept_folder_of(path, &name)) return openat(k->fd, ".", flags, mode);
    std::string folder;
    split(path, &folder, &name);
    return open(folder.c_str(), flags, mode);
}

DIR* folder_list_of(const std::string& path) {
    std::string name;
    const KeptFolder* k = kept_folder_of(path, &name);
    if (!k) {
        std::string folder;
        split(path, &folder, &name);
        return opendir(folder.c_str());
    }
    // An O_PATH descriptor cannot be read, so "." is opened anew through it; closedir then closes
    // this one and leaves the kept one open.
    int fd = openat(k->fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    DIR* dir = fdopendir(fd);
    if (!dir) close(fd);
    return dir;
}

bool folder_still_at_name(const std::string& path) {
    std::string name;
    const KeptFolder* k = kept_folder_of(path, &name);
    if (!k) return true;
    struct stat found, now;
    // stat follows links, so a folder moved away but linked to from its old name still counts as
    // there.
    return fstat(k->fd, &found) == 0 && stat(k->path.c_str(), &now) == 0 && found.st_dev == now.st_dev &&
           found.st_ino == now.st_ino;
}

FolderGone folder_gone(const std::string& path) {
    std::string name;
    const KeptFolder* k = kept_folder_of(path, &name);
    return k ? folder_gone(k->fd) : FolderGone::no;
}

FolderNow folder_now(const std::string& path) {
    std::string name;
    const KeptFolder* k = kept_folder_of(path, &name);
    return k ? folder_now(k->fd) : FolderNow{};
}

std::string file_path_now(const std::string& path) {
    std::string name;
    const KeptFolder* k = kept_folder_of(path, &name);
    if (!k || folder_still_at_name(path)) return path;
    FolderNow now = folder_now(k->fd);
    if (now.path.empty()) return "";
    std::string at = now.path;
    if (at.back() != '/') at.push_back('/');
    at += name;
    // Through another mount, only a path that leads to the very file is named.
    struct stat kept, there;
    // The order matters: each stat buffer is compared only after the call that fills it has
    // succeeded.
    if (now.gone == FolderGone::unmounted &&
        (fstatat(k->fd, name.c_str(), &kept, AT_SYMLINK_NOFOLLOW) != 0 || lstat(at.c_str(), &there) != 0 ||
         kept.st_dev != there.st_dev || kept.st_ino != there.st_ino))
        return "";
    return at;
}

std::string shown_where(const std::string& path) {
    std::string at = file_path_now(path);
    if (!at.empty()) return shown_name(at.c_str());
    FolderNow now = folder_now(path);
    if (now.gone == FolderGone::unmounted)
        return shown_name(path.c_str()) + " (" + folder_gone_phrase(now.gone) + "; it " + unreached_fate(now) + ")";
    return shown_name(path.c_str()) + " (" + folder_gone_phrase(FolderGone::removed) + ")";
}

// Must come after the last hold file is removed, since that removal goes through these
// descriptors; later calls fall back to plain paths.
void close_output_folders() {
    for (const KeptFolder& k : kept_folders) close(k.fd);
    kept_folders.clear();
}
