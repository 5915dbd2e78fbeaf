// A folder kept open by a descriptor (O_PATH) since it was found, to make every later step in it
// wherever it goes: where it is now, and whether it is gone. The miss list's folder and the
// host's output folders are kept so.
#pragma once

#include <string>

// Opens path as a kept folder (O_PATH), and notes where the mount it is on has its root in its
// file system: should that mount be unmounted during the run (umount -l), the folder is found
// again through another mount of the same file system. -1 with errno set.
int open_kept_folder(const std::string& path);

// The folder's path now (it may have been moved since it was opened, or its mount unmounted while
// another mount of its file system still reaches it): empty where the system cannot say, or no
// path reaches the folder (folder_now).
std::string folder_path_now(int folder);

// Whether the folder was removed since it was opened (it has no name left).
bool folder_removed(int folder);

// How a kept folder left the tree of folders this process sees, if it did.
enum class FolderGone {
    no,         // still in the tree, maybe at another path
    removed,    // it has no name left
    unmounted,  // its mount, or one above it, was unmounted (umount -l): it is still in its file
                // system, which is reached, if at all, through another mount only
};
FolderGone folder_gone(int folder);

// Where a kept folder is now, for a line that says where what the run wrote in it went.
struct FolderNow {
    FolderGone gone = FolderGone::no;
    std::string path;  // its path now; empty where none reaches it, or the system does not tell
    // unmounted, path empty: a mount of its file system is still there, but none reaches the folder
    bool file_system_mounted = false;
    // unmounted: "tmpfs" or "ramfs" where its file system is held in memory alone, which frees its
    // files once it is mounted nowhere and no descriptor is open on it; else empty
    std::string in_memory;
};
FolderNow folder_now(int folder);
