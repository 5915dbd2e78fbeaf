// The files a merge writes beside a miss list before it renames one over the list or over the
// copy of a rewrite in place. Each is named after the list it is for (".misses.INODE.XXXXXX",
// INODE the list's inode number), so that the run holding the list's turn can tell a temporary a
// killed run left of this list from one of another list in the same folder, whose run may still
// be writing it.
#pragma once

#include <sys/types.h>

#include <string>

// Makes a file in folder (the list's, whose inode is inode) with a short name of its own,
// whatever the length of the list's name, into *made. -1 with errno set when none can be made.
int make_temporary_beside(int folder, ino_t inode, std::string* made);

// Makes a file in folder as a merge would, to learn whether the folder takes one: a file with no
// name where the file system makes one (*made empty), so that a run killed before it is closed
// leaves nothing; else ".misses-trial-PID-XXXXXX" (*made), which the caller removes, and which a
// later check removes where its process is gone (owned by the run's user or by owner, the list's:
// no other user's file). -1 with errno set when none can be made.
int make_trial_beside(int folder, uid_t owner, std::string* made);

// Removes the temporaries of the list whose inode is inode that are left in folder: regular
// files of one link, named as this list's temporaries, that read as a miss list (a killed run's
// may be cut short in any line). Any other file is left. Only with the list's turn held: no run
// is writing one then.
void remove_stale_temporaries(int folder, ino_t inode);
