// How a generated routine finds where it was entered.
#pragma once

#include <cstdint>

namespace {

// A routine's entry as the word index above its lowest entry: PC - lowest rotated right by one,
// so that an odd PC, or one below the lowest entry, gives an index above every entry's.
[[maybe_unused]] inline uint32_t tr_entry_index(uint32_t pc, uint32_t lowest) {
    uint32_t offset = pc - lowest;
    return offset >> 1 | offset << 31;
}

}  // namespace
