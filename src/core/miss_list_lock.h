// The locks on a miss list. A run holds the list from its check before the first frame to the
// end of its merge with an open-file-description lock for reading on the bytes before
// MISS_LIST_TURN_BYTE (host/output/hold.h), which other runs' holds for reading share and their
// holds for writing (an output of another kind at that name) are refused by. Runs merging into
// the list take turns with a lock of their own:
// - flock() where the file system keeps it apart from byte-range locks (local ones): the run's
//   own hold is then no obstacle to it, and neither are other merging runs' holds;
// - where flock() is itself made a lock on the whole file (NFS, SMB/CIFS, 9P), it would wait for
//   the run's own hold and every other run's: the turn is then a lock for writing on the byte at
//   MISS_LIST_TURN_BYTE alone, past any list and apart from the holds. Another process's flock()
//   there covers that byte too, so it still keeps a merge waiting.
#pragma once

#include <fcntl.h>
#include <sys/types.h>

// Past the longest list (2^24 lines of 8 bytes), within 31 bits for any lock protocol.
constexpr off_t MISS_LIST_TURN_BYTE = 0x7FFFFFFF;

// The lock of a run's hold on a list: for reading, on the bytes before MISS_LIST_TURN_BYTE.
inline struct flock miss_list_hold_lock() {
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = MISS_LIST_TURN_BYTE;
    return lock;
}

// Whether the file system fd is on turns flock() into a lock on the file's bytes.
bool flock_is_byte_range_lock(int fd);
// Makes flock_is_byte_range_lock answer true everywhere: the tests' stand-in for such a file
// system.
void treat_flock_as_byte_range_lock(bool always);
