// The rewrite of a miss list over its own bytes, for a list that must keep its file (it has other
// hard links, or its owner cannot be given to a new file). However it is interrupted (a kill, a
// full disk, a machine that goes down), the list afterwards holds no address that no run wrote:
// the new list is first written whole into a copy beside the list and made durable, the list is
// marked (core/miss_list_mark.h) while its bytes are overwritten, and the copy goes once the list
// is whole again.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "core/miss_list_merge.h"
#include "core/miss_list_place.h"

// The copy's path: beside the list, named after its inode, which a rewrite in place keeps. The
// copy has the list's rights as core/new_file_rights.h gives a copy read back by its name: no
// one may do more with it than with the list, save the run's own user, who may read it; where
// another user's run made it, the list's owner and group keep their access through entries of
// its access ACL. A run finishes the list from it only where the copy is its own user's or the
// list's owner's (core/own_file_beside.h).
std::string rewrite_copy_path(const std::string& list_path, ino_t inode);

enum class Rewritten {
    done,
    left_as_it_was,   // errno set: the list holds the old list, nothing left beside it
    in_copy,          // errno set: the list is marked, its new list whole in the copy
    copy_in_the_way,  // errno set: the list as it was; a copy at the copy's name (another user's
                      // in a sticky folder, left by a rewrite finished since) cannot be replaced
    not_own_copy,     // the list as it was; the file at the copy's name is none this program made
                      // (core/miss_list_own_copy.h), kept as it is
    copy_not_synced,  // errno set: the list as it was, not marked, its new list whole in the copy,
                      // whose name the folder's sync failed to make durable (the next run takes it)
    done_removal_not_synced,  // errno set: the list is the new list, durable; the copy was removed,
                              // but the folder's sync failed: it may come back after a crash
};

// What a rewrite in place takes: the list's place and its file, open for writing (fd, st), the
// list as it was read (for a file found at the copy's name), and the copy it was read from where
// that is at the copy's name (else null).
struct RewriteOf {
    const ListPlace& place;
    int fd;
    const struct stat& st;
    const MissListText& old;
    const struct stat* copy_read;
};

// Rewrites the list to hold text.
Rewritten rewrite_in_place(const RewriteOf& list, const std::string& text);

// Called between the steps of rewrite_in_place with the number of the step about to be taken
// (1: the mark, 2: the new list's bytes after it, 3: its first bytes over the mark, 4: the list
// cut to the new list's size where the mark was longer, 5: the copy removed): the tests' way of
// stopping a rewrite part way.
extern void (*before_rewrite_step)(int step);
