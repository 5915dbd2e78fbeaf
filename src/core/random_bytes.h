// Unpredictable bytes for the names of the files a run makes beside another, so that names
// another user took ahead of it cannot keep it from making one.
#pragma once

#include <cstddef>

// Fills out with n bytes from the kernel's random source; where that gives none, bytes mixed
// from the clock, the process id and salt (which the caller varies on each try).
void random_bytes(unsigned char* out, size_t n, unsigned long salt);
