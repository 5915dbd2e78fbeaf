/*
 * Allocation wrappers that turn a failed request into a message on stderr and exit status 1, so
 * callers need no null check.
 */
#include "core/fatal.h"

#include <cstdio>
#include <cstdlib>

void fatal_out_of_memory(const char* what) {
    std::fprintf(stderr, "error: out of memory (%s)\n", what);
    std::exit(1);
}

void* checked_calloc(size_t count, size_t size, const char* what) {
    void* p = std::calloc(count ? count : 1, size ? size : 1);
    if (!p) fatal_out_of_memory(what);
    return p;
}

void* checked_realloc(void* ptr, size_t size, const char* what) {
    // Size 0 could return null without a failure.
    void* p = std::realloc(ptr, size ? size : 1);
    if (!p) fatal_out_of_memory(what);
    return p;
}
