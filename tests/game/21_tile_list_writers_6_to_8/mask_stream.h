// The mask stream that the writers' every-height tests feed to writers 6 to 8: eight bytes whose
// bit pairs give every tile step each of the four combinations across two columns.
#pragma once

#include <cstdint>

namespace mask_stream {

inline constexpr uint8_t STREAM[] = {0x9C, 0x63, 0xA5, 0x5A, 0xF0, 0x0F, 0xC3, 0x3C};

// Tile i of the group takes bits 7 - 2(i mod 4) (bit A) and 6 - 2(i mod 4) (bit B) of byte i / 4.
inline bool bit_a(int tile) { return (STREAM[tile / 4] >> (7 - 2 * (tile % 4))) & 1; }
inline bool bit_b(int tile) { return (STREAM[tile / 4] >> (6 - 2 * (tile % 4))) & 1; }

}  // namespace mask_stream
