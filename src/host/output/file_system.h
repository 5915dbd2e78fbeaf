// What the folder and the file at an output's name allow, and the copy of new content over a
// file that keeps its inode: the facts that the opening, the temporary files and the placement of
// an output all rest on. A file's holes and room are the core's (core/file_room.h), which the miss
// list's rewrite shares.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/file_room.h"  // the holes and room of the files copied over

// The largest number of times a name is looked at again when it changes between the look and
// the step that acts on it.
constexpr int MAX_LOOKS = 100;

// Whether a file renamed over target (the file st found there) would stand in for it whole, and
// the rename be allowed: no other hard link that would keep the old content, no mount point, and
// no sticky folder that keeps another user's file from being replaced (unless the folder is this
// user's, or the user may act for any owner).
bool rename_replaces_whole(const std::string& target, const struct stat& st);

// Whether a failure to make a file (its errno) says that the folder takes no new file: a
// read-only folder or file system, one without write permission, one such as /proc that makes no
// new names.
bool takes_no_new_file(int error);

// Writes the n bytes of data over the content of the regular file fd is open on, keeping its
// inode. The part past the file's end is written first, so that a full disk or a file size
// limit is met before any of the old content is overwritten (the file is then cut back to its
// old size); only then is the rest written over the old content and the file cut to n bytes.
// False with errno set; *intact tells whether the old content is still there whole.
bool write_over(int fd, const uint8_t* data, size_t n, bool* intact);
// write_over with the whole content of the file from_fd is open on.
bool copy_over(int from_fd, int fd, bool* intact);
// Copies the bytes [start, end) of the file from_fd is open on to the same offsets of fd's. False
// with errno set (EIO where the source ends before end).
bool copy_range(int from_fd, int fd, uint64_t start, uint64_t end);
