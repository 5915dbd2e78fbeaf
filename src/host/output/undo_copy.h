// What a file held before an output is copied over it in place (placement.h's copy_into_place),
// kept whole beside it from before the first byte of the file changes until the copy is done and
// synced, as a database keeps its rollback journal: a run killed at any moment of the copy leaves
// the earlier content whole in the file or in this copy, and a copy that fails midway is undone
// from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/output/file_system.h"
#include "host/output/needless_file.h"

struct EarlierContent {
    std::string copy;             // ".FILE.earlierPID-N" beside the file; empty: none (an empty file)
    // Open on the copy (for reading and writing) from its making to its end: what is put back is
    // what the run copied, whatever another hand moves onto the copy's name meanwhile.
    int fd = -1;
    uint64_t size = 0;            // of the earlier file
    std::vector<DataRange> data;  // where it held data; the rest of it was holes
};

// Copies the content of the file fd is open on (for reading and writing, at target) into a new
// file beside target, hole for hole, so that it takes no more room than the earlier file: made
// with no name and mode 0600, given the earlier file's rights as core/new_file_rights.h gives a
// copy kept beside it (its owner, group, mode and access ACL where the run may give them, else
// the run's with no one let do more than the earlier file lets them), synced, and only then named by earlier_copy_name
// (host/output/temporary.h), that name synced in the folder. On a file system that makes no
// unnamed file it is made under a temporary file's name and renamed to its own once synced: a
// copy at that name is whole. The copy stays open (earlier->fd) until drop_earlier_copy or
// leave_earlier_copy. An empty file has nothing to keep: no copy. False with errno set, nothing
// left behind.
bool keep_earlier_aside(int fd, const std::string& target, EarlierContent* earlier);

// Puts the earlier content back over the file fd is open on, from its copy's descriptor: its data
// written back, zeros (a hole where the file system punches one) only where the file holds data
// now that the earlier file did not, its size as it was; synced. False with errno set.
bool put_earlier_back(int fd, const EarlierContent& earlier);

// Removes the copy (once the file holds the new output whole and synced, or the earlier content
// again) and closes it: its name only where it still holds the run's copy, never a file moved
// onto it; where that removal fails, the copy is emptied (host/output/needless_file.h).
DroppedFile drop_earlier_copy(EarlierContent* earlier);

// Leaves the copy beside target for good (where the earlier content could not be put back) and
// closes it: the name of a file beside target that holds the earlier content, its own name where
// that still holds the run's copy, else a new copy of it at a free copy name (keep_earlier_aside);
// empty where there is no copy or none could be made.
std::string leave_earlier_copy(EarlierContent* earlier, const std::string& target);
