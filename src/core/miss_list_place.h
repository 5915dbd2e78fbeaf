// Where a miss list is: its folder, open from the check before the first frame to the end of the
// merge, and its name in that folder. Every later step on the list and on the files beside it
// (the merge's temporaries, a rewrite's copy) is taken relative to that folder, so that a folder
// moved during the run, or a symlink put in its place, never leads a write elsewhere.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "core/kept_folder.h"
#include "core/same_file.h"  // same_file, remove_if_same: the files beside the list

struct ListPlace {
    int folder = -1;           // O_PATH descriptor of the folder
    std::string name;          // the list's name in it
    std::string shown_folder;  // the folder as messages name it: empty, or ending in '/'
};

// Follows the symlinks of path's last part (the folders before it are the kernel's to follow)
// to the folder and the name of the file they end at, which need not exist (*followed: a link
// was followed). False with errno set where a link cannot be read or they loop.
bool follow_list_links(const std::string& path, std::string* folder, std::string* name, bool* followed = nullptr);

// Opens folder (a path; empty: ".") as the list's folder. -1 with errno set.
int open_list_folder(const std::string& folder);

// The file name beside the list as messages name it.
inline std::string shown_beside(const ListPlace& place, const std::string& name) { return place.shown_folder + name; }

// Makes a new file of name prefix + six random letters and digits in folder, open for reading
// and writing, with mode 0600. -1 with errno set.
int make_file_beside(int folder, const std::string& prefix, std::string* made);

// Makes the file's bytes (and its size) durable; the whole file, its owner and mode too. False
// with errno set.
bool sync_file_data(int fd);
bool sync_whole_file(int fd);

// Makes the folder's renames and removals durable. True also where the folder cannot be synced
// at all (a folder the run may not read, a file system that refuses): nothing then tells whether
// they are. False with errno set where the sync failed (EIO, ...): they may not be on the disk.
bool sync_folder(int folder);
