/*
 * Asks the kernel once without blocking, and falls back to a mixer seeded from the clock, process
 * id and salt.
 */
#include "core/random_bytes.h"

#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>

void random_bytes(unsigned char* out, size_t n, unsigned long salt) {
    // A short count is treated as a failure too; the loop below then overwrites every byte.
    if (getrandom(out, n, GRND_NONBLOCK) == static_cast<ssize_t>(n)) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t mixed = (static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(getpid()) << 32)) +
                     static_cast<uint64_t>(salt) * 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < n; ++i) {
        mixed = (mixed ^ (mixed >> 31)) * 0xBF58476D1CE4E5B9ull;
        out[i] = static_cast<unsigned char>(mixed >> 29);
    }
}
