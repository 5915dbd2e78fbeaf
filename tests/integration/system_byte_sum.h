// The byte the system ROM's power-on check expects at $C00080: the sum of the vectors
// ($C00000-$C0007F) and of $C00082-$C1FFFF, modulo 256 (the system image in the 68000's order).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline uint8_t system_byte_sum(const std::vector<uint8_t>& sys) {
    uint8_t sum = 0;
    for (size_t i = 0; i < 0x80; ++i) sum = uint8_t(sum + sys[i]);
    for (size_t i = 0x82; i < sys.size(); ++i) sum = uint8_t(sum + sys[i]);
    return sum;
}
