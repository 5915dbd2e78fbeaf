// Reading a miss list's text from an open file, without a word said: the callers say what a
// failure means for the file they read.
#pragma once

#include <cstdint>

#include "core/miss_list_merge.h"

// The longest list this program writes: every 24-bit address once, eight bytes a line with CR
// LF line ends. A longer file is no miss list, and reading it would have no end (a file that
// keeps growing) or no use.
constexpr uint64_t MAX_LIST_BYTES = uint64_t{0x1000000} * 8;

enum class ListRead { read, unreadable, too_long, not_a_list };

// Reads the regular file fd is open on into list, from its first byte.
ListRead read_list_text(int fd, MissListText& list);
