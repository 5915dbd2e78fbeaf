// The rewrite of a miss list over its own bytes, for a list that must keep its file (it has other
// hard links, or its owner cannot be given to a new file). However it is interrupted (a kill, a
// full disk, a machine that goes down), the list afterwards holds no address that no run wrote:
// the new list is first written whole into a copy beside the list and made durable, the list is
// marked (core/miss_list_mark.h) while its bytes are overwritten, and the copy goes once the list
// is whole again.
#pragma once

#include <sys/types.h>

#include <string>

// The copy's path: beside the list, named after its inode, which a rewrite in place keeps.
std::string rewrite_copy_path(const std::string& list_path, ino_t inode);

enum class Rewritten {
    done,
    left_as_it_was,  // errno set: the list holds the old list, nothing left beside it
    in_copy,         // errno set: the list is marked, its new list whole in the copy
};

// Rewrites the regular file at list_path (inode: the file's) to hold text.
Rewritten rewrite_in_place(const std::string& list_path, ino_t inode, const std::string& text);

// Makes a file beside path with a short name of its own, whatever the length of path's name
// (".misses.XXXXXX"), into *made. -1 with errno set when none can be made.
int make_beside(const std::string& path, std::string* made);

// Called between the steps of rewrite_in_place with the number of the step about to be taken
// (1: the mark, 2: the new list's bytes after it, 3: its first bytes over the mark, 4: the copy
// removed): the tests' way of stopping a rewrite part way.
extern void (*before_rewrite_step)(int step);
