// Sprite and text-layer tiles converted once to one byte per pixel, and the sprite
// vertical-shrink table.
#pragma once

#include <cstdint>

constexpr uint32_t SPRITE_TILE_BYTES = 128;    // planar 16x16 tile in the sprite ROM
constexpr uint32_t SPRITE_TILE_PIXELS = 256;   // converted: 16 rows of 16
constexpr uint32_t FIX_TILE_BYTES = 32;        // packed 8x8 tile in a text ROM
constexpr uint32_t FIX_TILE_PIXELS = 64;       // converted: 8 rows of 8
constexpr uint32_t BOARD_FIX_ROM_BYTES = 0x20000;
constexpr uint32_t BOARD_FIX_TILES = BOARD_FIX_ROM_BYTES / FIX_TILE_BYTES;
constexpr uint32_t ZOOM_ROM_BYTES = 0x10000;

struct GfxCache {
    uint8_t* sprite_pixels;      // SPRITE_TILE_PIXELS per slot; the slot count is a power of two
    uint32_t sprite_tile_mask;   // slot count - 1
    uint8_t* game_fix_pixels;    // FIX_TILE_PIXELS per game text tile
    uint64_t game_fix_tiles;
    uint8_t* board_fix_pixels;   // BOARD_FIX_TILES system text tiles
    int32_t fix_banking;         // game text ROM over 128 KB with a bank type named
    int32_t fix_bank_type;       // only type 1 banks the text layer
    int32_t fix_use_board_rom = 1;  // 1: the text layer draws system text tiles
    uint8_t zoom_rom[ZOOM_ROM_BYTES];  // row V: per sprite line, tile index << 4 | tile row
};

extern GfxCache gfx_cache;

// Converts all tiles and copies the shrink table; fills both palettes' converted colours
// with the blank colour. board_fix_rom holds at least 128 KB and zoom_rom at least 64 KB.
// Ends the run when memory runs out; returns 0. Converting again replaces the old stores.
int gfx_convert(const uint8_t* sprite_rom, uint64_t sprite_size, const uint8_t* fix_rom,
                uint64_t fix_size, const uint8_t* board_fix_rom, const uint8_t* zoom_rom,
                int32_t fix_bank_type);
// The text layer's tiles: from the board's own fix ROM or from the game's.
constexpr int BOARD_FIX_ROM = 1;
constexpr int GAME_FIX_ROM = 0;
void fix_select_board(int board);
void gfx_free();

// Single-tile converters, shared with the tests.
void convert_sprite_tile(const uint8_t* src, uint8_t* out);
void convert_fix_tile(const uint8_t* src, uint8_t* out);
