// Builds sprite and text ROM bytes from pixel values, the inverse of the graphics conversion,
// so that fixtures can be written as pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// pixel(row, column) gives a value 0-15 for a 16x16 sprite tile; appends 128 ROM bytes.
inline void append_sprite_tile(std::vector<uint8_t>& rom,
                               const std::function<int(int, int)>& pixel) {
    uint8_t tile[128] = {};
    // Plane weights of the four bytes of a half row: 1, 4, 2, 8.
    static constexpr int plane_weight[4] = {1, 4, 2, 8};
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            int value = pixel(row, column);
            uint8_t* group = tile + (column < 8 ? 64 : 0) + 4 * row;
            for (int b = 0; b < 4; ++b)
                if (value & plane_weight[b]) group[b] |= static_cast<uint8_t>(1 << (column & 7));
        }
    }
    rom.insert(rom.end(), tile, tile + 128);
}

// pixel(row, column) gives a value 0-15 for an 8x8 text tile; writes 32 ROM bytes at tile t.
inline void put_fix_tile(std::vector<uint8_t>& rom, uint32_t t,
                         const std::function<int(int, int)>& pixel) {
    static constexpr int pair_offset[4] = {16, 24, 0, 8};
    uint8_t* tile = rom.data() + t * 32;
    for (int y = 0; y < 8; ++y)
        for (int pair = 0; pair < 4; ++pair)
            tile[pair_offset[pair] + y] =
                static_cast<uint8_t>(pixel(y, 2 * pair) | pixel(y, 2 * pair + 1) << 4);
}
