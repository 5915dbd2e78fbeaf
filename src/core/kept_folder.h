// A folder kept open by a descriptor (O_PATH) since it was found, to make every later step in it
// wherever it goes: where it is now, and whether it is gone. The miss list's folder and the
// host's output folders are kept so.
#pragma once

#include <string>

// The folder's path now (it may have been moved since it was opened): empty where the system
// cannot say, or the folder is gone (folder_gone).
std::string folder_path_now(int folder);

// Whether the folder was removed since it was opened (it has no name left).
bool folder_removed(int folder);

// How a kept folder left the tree of folders this process sees, if it did.
enum class FolderGone {
    no,         // still in the tree, maybe at another path
    removed,    // it has no name left
    unmounted,  // its file system, or one above it, was unmounted (umount -l): no path reaches it
};
FolderGone folder_gone(int folder);
