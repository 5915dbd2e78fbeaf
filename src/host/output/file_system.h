// What the folder and the file at an output's name allow, and the copy of new content over a
// file that keeps its inode: the facts that the opening, the temporary files and the placement of
// an output all rest on.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/access_acl.h"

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

// Gives the new file fd is open on the earlier file's owner, mode and access ACL (acl, read from
// it: core/access_acl.h). 0; 1 when the owner cannot be given (a rename would change the file's
// owner); -1 with errno set.
int take_over_owner_and_mode(int fd, const struct stat& earlier, const std::vector<AclEntry>& acl);

// Writes the n bytes of data over the content of the regular file fd is open on, keeping its
// inode. The part past the file's end is written first, so that a full disk or a file size
// limit is met before any of the old content is overwritten (the file is then cut back to its
// old size); only then is the rest written over the old content and the file cut to n bytes.
// False with errno set; *intact tells whether the old content is still there whole.
bool write_over(int fd, const uint8_t* data, size_t n, bool* intact);
// write_over with the whole content of the file from_fd is open on.
bool copy_over(int from_fd, int fd, bool* intact);

// Where a file holds data: [start, end), as SEEK_DATA and SEEK_HOLE find it. The rest of the file
// up to its size is holes, which read as zeros and take no room on the disk.
struct DataRange {
    uint64_t start;
    uint64_t end;
};
// The data ranges of the file fd is open on, up to size (the whole file as one range where its file
// system tells no holes). False with errno set.
bool data_ranges(int fd, uint64_t size, std::vector<DataRange>* ranges);
// Copies the bytes [start, end) of the file from_fd is open on to the same offsets of fd's. False
// with errno set (EIO where the source ends before end).
bool copy_range(int from_fd, int fd, uint64_t start, uint64_t end);
// Takes the room the file fd is open on needs to hold size bytes (fallocate, its size kept), so
// that writing over its holes and past its end cannot meet a full disk. True also where the file
// system takes no room ahead; false with errno set where the room is not there.
bool reserve_room(int fd, uint64_t size);
// Makes [start, end) of the file fd is open on read as zeros, its room given back: a hole punched
// where the file system can, else zeros written over the data there. False with errno set.
bool clear_range(int fd, uint64_t start, uint64_t end);
