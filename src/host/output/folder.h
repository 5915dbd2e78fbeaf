// The folders the run's outputs are made in. Each is opened when the run takes its hold on a name
// in it (host/output/hold.h, the check before the first frame) and kept open until the run lets
// its last hold go, and every later step on a name in it (open, look, rename, link, remove) is made
// relative to that descriptor: should the folder be moved, removed or replaced by a symbolic link
// during the run, the run still writes only in the folder it found, never in one it did not. A
// name in a folder the run has not kept (a writer called outside a run) is used as a plain path.
//
// A name here is a path whose folders hold no symbolic link (as host/output/name.h resolves an
// output's name): its folder is the text before its last '/', "." when it has none.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "core/kept_folder.h"

// Opens path's folder and keeps it, where the run has not kept it yet. 0, or -1 with errno set.
int keep_output_folder(const std::string& path);
// The descriptor of path's folder where the run keeps it, with path's last name in it; else
// AT_FDCWD with path itself.
int output_folder(const std::string& path, std::string* name);

// The calls of the output layer on a name, made in its folder's descriptor; each as the plain call
// of that name (-1 or null with errno set). folder_open never follows a link at the last name
// unless flags leave out O_NOFOLLOW; folder_lstat never does.
int folder_open(const std::string& path, int flags, mode_t mode = 0);
int folder_lstat(const std::string& path, struct stat* st);
int folder_unlink(const std::string& path);
// Whether path's name still leads to the file fd is open on (no other file renamed over it, not
// removed).
bool name_holds(int fd, const std::string& path);
// Removes path only while it leads to the file fd is open on (core/same_file.h: remove_if_same):
// a file another hand moved onto the name is kept. False with errno set.
bool folder_remove_if_same(int fd, const std::string& path);
// renameat2 with flags (0: a plain rename); from and to in one folder or two.
int folder_rename(const std::string& from, const std::string& to, unsigned flags = 0);
// A new name to, in its folder, for the file fd is open on (linkat through the descriptor's link).
int folder_link_descriptor(int fd, const std::string& to);
// Opens the folder path is in itself, with flags (O_RDONLY | O_DIRECTORY to sync its names,
// O_TMPFILE to make a file in it with no name yet).
int folder_open_itself(const std::string& path, int flags, mode_t mode = 0);
// The folder path is in, for reading its names (closedir when done).
DIR* folder_list_of(const std::string& path);

// Whether path's folder is still the one the run found at its name (not moved, removed or
// replaced). True for a folder the run has not opened.
bool folder_still_at_name(const std::string& path);
// Whether path's folder, which the run keeps, has left the tree of folders (core/kept_folder.h:
// removed, or its file system unmounted); FolderGone::no for a folder the run has not kept.
FolderGone folder_gone(const std::string& path);
// Where path's folder, which the run keeps, is now (core/kept_folder.h: folder_now); for a folder
// the run has not kept, still at its name.
FolderNow folder_now(const std::string& path);
// The path that leads to the file at path now: path itself where its folder is still at its name;
// else through where the folder is now, also through another mount of its file system where its
// own was unmounted (there only where the file found is the one at path, by its device and inode);
// empty where no path reaches it.
std::string file_path_now(const std::string& path);
// How a message names the file at path (escaped, as core/shown_text.h shows names): path itself
// where its folder is still at its name; else where the folder is now ("/x/d.old/.a.wav.part12-0"),
// also through another mount of its file system where its own was unmounted (the file found there
// by its device and inode); where no path reaches it, path followed by " (its folder was removed
// during the run)", or " (its folder was unmounted during the run; it is in that file system,
// which is mounted nowhere now)" (core/moved_folder_phrase.h: unreached_fate, which says of a
// tmpfs or ramfs that the file goes with it at the end of the run).
std::string shown_where(const std::string& path);

// Closes every folder the run kept (when it lets its last hold go).
void close_output_folders();
