// A file's holes and the room it takes on the disk: where it holds data, room reserved ahead of
// a write over it, a range cleared, and the room a reservation took given back. The miss list's
// rewrite in place and the outputs copied over an earlier file take their room through these.
#pragma once

#include <cstdint>
#include <vector>

// Where a file holds data: [start, end), as SEEK_DATA and SEEK_HOLE find it. The rest of the file
// up to its size is holes, which read as zeros and take no room on the disk.
struct DataRange {
    uint64_t start;
    uint64_t end;
};
// The data ranges of the file fd is open on, up to size (the whole file as one range where its file
// system tells no holes). False with errno set.
bool data_ranges(int fd, uint64_t size, std::vector<DataRange>* ranges);

// Takes the room the file fd is open on needs to hold size bytes (fallocate, its size kept), so
// that writing over its holes and past its end cannot meet a full disk. True also where the file
// system takes no room ahead; false with errno set where the room is not there.
bool reserve_room(int fd, uint64_t size);

// Makes [start, end) of the file fd is open on read as zeros, its room given back: a hole punched
// where the file system can, else zeros written over the data there. False with errno set.
bool clear_range(int fd, uint64_t start, uint64_t end);

// Gives back the room reserve_room took, whole or part way, for the file fd is open on over
// [0, reserved): where the file holds what it held before the reservation again (holds_before;
// data: where that was data), wherever it had holes or had ended; in a file left incomplete, only
// past its end. The content is not changed; errno is kept.
void give_back_room(int fd, const std::vector<DataRange>& data, uint64_t reserved, bool holds_before);
