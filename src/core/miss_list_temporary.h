// The files a merge writes beside a miss list before it renames one over the list or over the
// copy of a rewrite in place. Each is named after the list it is for (".misses.INODE.XXXXXX",
// INODE the list's inode number), so that the run holding the list's turn can tell a temporary a
// killed run left of this list from one of another list in the same folder, whose run may still
// be writing it.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

// Makes a file in folder (the list's, whose inode is inode) with a short name of its own,
// whatever the length of the list's name, into *made. -1 with errno set when none can be made.
int make_temporary_beside(int folder, ino_t inode, std::string* made);

// Whether name (a last name) is of the form of a temporary of any list (".misses.INODE.XXXXXX")
// or of a merge's trial (".misses-trial-PID-XXXXXX").
bool is_any_list_temporary_name(const std::string& name);

// Makes a file in folder as a merge would, to learn whether the folder takes one: a file with no
// name where the file system makes one (*made empty), so that a run killed before it is closed
// leaves nothing; else ".misses-trial-PID-XXXXXX" (*made), which the caller removes, and which a
// later check removes where its process is gone and it may be the program's own beside the list
// (list: its status; null where there is none): no other user's file. -1 with errno set when none
// can be made.
int make_trial_beside(int folder, const struct stat* list, std::string* made);

// Removes the temporaries of the list (list: its status) that are left in folder: files named as
// this list's temporaries that may be the program's own (core/own_file_beside.h) and read as a
// miss list (a killed run's may be cut short in any line). Any other file, another user's among
// them, is left. Only with the list's turn held: no run is writing one then.
void remove_stale_temporaries(int folder, const struct stat& list);
