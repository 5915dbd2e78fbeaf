#include "core/file_room.h"

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/write_all_at.h"

bool data_ranges(int fd, uint64_t size, std::vector<DataRange>* ranges) {
    ranges->clear();
    uint64_t at = 0;
    while (at < size) {
        off_t start = lseek(fd, static_cast<off_t>(at), SEEK_DATA);
        if (start < 0 && errno == ENXIO) break;  // only a hole from here to the end
        if (start < 0 && errno == EINVAL) {      // no holes told: all of it data
            ranges->push_back({at, size});
            break;
        }
        if (start < 0) return false;
        off_t end = lseek(fd, start, SEEK_HOLE);
        if (end < 0) return false;
        uint64_t stop = std::min(static_cast<uint64_t>(end), size);
        if (static_cast<uint64_t>(start) >= stop) break;
        ranges->push_back({static_cast<uint64_t>(start), stop});
        at = stop;
    }
    return true;
}

bool reserve_room(int fd, uint64_t size) {
    if (size == 0) return true;
    int result;
    do result = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EOPNOTSUPP;
}

bool clear_range(int fd, uint64_t start, uint64_t end) {
    if (start >= end) return true;
    if (fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(start),
                  static_cast<off_t>(end - start)) == 0)
        return true;
    if (errno != EOPNOTSUPP) return false;
    // Zeros written only where there is data: a hole reads as zeros already.
    std::vector<DataRange> data;
    if (!data_ranges(fd, end, &data)) return false;
    std::vector<uint8_t> zeros(1 << 16);
    for (const DataRange& range : data) {
        for (uint64_t at = std::max(range.start, start); at < std::min(range.end, end);) {
            size_t n = static_cast<size_t>(std::min<uint64_t>(zeros.size(), std::min(range.end, end) - at));
            if (!write_all_at(fd, zeros.data(), n, static_cast<off_t>(at))) return false;
            at += n;
        }
    }
    return true;
}

void give_back_room(int fd, const std::vector<DataRange>& data, uint64_t reserved, bool holds_before) {
    int error = errno;
    struct stat st;
    if (fstat(fd, &st) == 0) {
        // The room is taken in whole blocks: the last one reaches past reserved.
        uint64_t block = st.st_blksize > 0 ? static_cast<uint64_t>(st.st_blksize) : 1;
        uint64_t end = (reserved + block - 1) / block * block, size = static_cast<uint64_t>(st.st_size);
        // In a file left incomplete no byte is known to read as a zero that a hole may stand for.
        uint64_t at = holds_before ? 0 : size;
        for (size_t i = 0; holds_before && i < data.size() && at < end; ++i) {
            clear_range(fd, at, std::min(data[i].start, end));
            at = data[i].end;
        }
        clear_range(fd, at, end);
        // Some file systems (ext4) punch no hole past a file's end, but give back what lies
        // there when the file is cut to its own size.
        if (end > size) {
            while (ftruncate(fd, st.st_size) != 0 && errno == EINTR) {
            }
        }
    }
    errno = error;
}
