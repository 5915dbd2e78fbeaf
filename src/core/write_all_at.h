// A positioned write that does not stop short: pwrite() may take fewer bytes than asked, or be
// interrupted by a signal, and every writer of the run's files needs all of them at their offset.
#pragma once

#include <sys/types.h>

#include <cstddef>

// Writes the n bytes of data at offset. False with errno set (EIO for a write that took nothing).
bool write_all_at(int fd, const void* data, size_t n, off_t offset);
