// Ends the run on a failure the program cannot continue from.
#pragma once

#include <cstddef>

// Prints "error: out of memory (<what>)" and exits with status 1.
[[noreturn]] void fatal_out_of_memory(const char* what);

// malloc/calloc/realloc that end the run instead of returning null. A size of 0 is legal and
// returns a unique pointer that must still be freed.
void* checked_calloc(size_t count, size_t size, const char* what);
void* checked_realloc(void* ptr, size_t size, const char* what);
