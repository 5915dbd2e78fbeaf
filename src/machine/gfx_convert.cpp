#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/fatal.h"
#include "machine/gfx.h"
#include "machine/palette.h"
#include "machine/render_inputs.h"

GfxCache gfx_cache;

namespace {

// Byte x of spread_bits(b) is bit x of b: eight one-bit pixels, leftmost first.
constexpr uint64_t spread_bits(uint8_t b) {
    uint64_t out = 0;
    for (int x = 0; x < 8; ++x) out |= static_cast<uint64_t>((b >> x) & 1) << (8 * x);
    return out;
}

struct SpreadTable {
    uint64_t bits[256];
};

constexpr SpreadTable make_spread_table() {
    SpreadTable t{};
    for (int b = 0; b < 256; ++b) t.bits[b] = spread_bits(static_cast<uint8_t>(b));
    return t;
}

constexpr SpreadTable spread_table = make_spread_table();

// Eight pixels from four plane bytes; the second byte is the plane of weight 4.
inline void convert_sprite_half_row(const uint8_t* planes, uint8_t* out) {
    uint64_t pixels = spread_table.bits[planes[0]] | spread_table.bits[planes[2]] << 1 |
                      spread_table.bits[planes[1]] << 2 | spread_table.bits[planes[3]] << 3;
    for (int x = 0; x < 8; ++x) out[x] = static_cast<uint8_t>(pixels >> (8 * x));
}

bool is_blank_tile(const uint8_t* tile) {
    uint64_t any = 0;
    for (uint32_t i = 0; i < SPRITE_TILE_BYTES; i += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, tile + i, 8);
        any |= bytes;
    }
    return any == 0;
}

void convert_fix_tiles(const uint8_t* src, uint64_t tiles, uint8_t* out) {
    for (uint64_t t = 0; t < tiles; ++t)
        convert_fix_tile(src + t * FIX_TILE_BYTES, out + t * FIX_TILE_PIXELS);
}

}  // namespace

void convert_sprite_tile(const uint8_t* src, uint8_t* out) {
    for (int row = 0; row < 16; ++row) {
        convert_sprite_half_row(src + 64 + 4 * row, out + 16 * row);
        convert_sprite_half_row(src + 4 * row, out + 16 * row + 8);
    }
}

void convert_fix_tile(const uint8_t* src, uint8_t* out) {
    // Pixel pairs 0-1, 2-3, 4-5 and 6-7 of a row live 16, 24, 0 and 8 bytes into the tile.
    static constexpr int pair_offset[4] = {16, 24, 0, 8};
    for (int y = 0; y < 8; ++y) {
        for (int pair = 0; pair < 4; ++pair) {
            uint8_t b = src[pair_offset[pair] + y];
            out[8 * y + 2 * pair] = b & 0xF;
            out[8 * y + 2 * pair + 1] = static_cast<uint8_t>(b >> 4);
        }
    }
}

int gfx_convert(const uint8_t* sprite_rom, uint64_t sprite_size, const uint8_t* fix_rom,
                uint64_t fix_size, const uint8_t* board_fix_rom, const uint8_t* zoom_rom,
                int32_t fix_bank_type) {
    GfxCache& g = gfx_cache;
    gfx_free();

    // A power-of-two slot count lets the renderer mask any tile number into the store;
    // slots past the ROM's last tile stay blank.
    uint64_t sprite_tiles = sprite_size / SPRITE_TILE_BYTES;
    uint64_t slots = sprite_tiles < 2 ? 1 : std::bit_ceil(sprite_tiles);
    if (slots == 0 || slots - 1 > UINT32_MAX) fatal_out_of_memory("sprite tiles");
    g.sprite_pixels = static_cast<uint8_t*>(checked_calloc(slots, SPRITE_TILE_PIXELS, "sprite tiles"));
    // A blank tile converts to blank pixels, which the zeroed store already holds: its pages are
    // then never touched (a sprite space larger than its ROMs is mostly blank).
    for (uint64_t t = 0; t < sprite_tiles; ++t) {
        const uint8_t* tile = sprite_rom + t * SPRITE_TILE_BYTES;
        if (!is_blank_tile(tile)) convert_sprite_tile(tile, g.sprite_pixels + t * SPRITE_TILE_PIXELS);
    }
    g.sprite_tile_mask = static_cast<uint32_t>(slots - 1);

    uint64_t fix_tiles = fix_size / FIX_TILE_BYTES;
    g.game_fix_pixels = static_cast<uint8_t*>(checked_calloc(fix_tiles, FIX_TILE_PIXELS, "text tiles"));
    convert_fix_tiles(fix_rom, fix_tiles, g.game_fix_pixels);
    g.game_fix_tiles = fix_tiles;

    g.board_fix_pixels = static_cast<uint8_t*>(
        checked_calloc(BOARD_FIX_TILES, FIX_TILE_PIXELS, "system text tiles"));
    convert_fix_tiles(board_fix_rom, BOARD_FIX_TILES, g.board_fix_pixels);

    g.fix_bank_type = fix_bank_type;
    g.fix_banking = (fix_size > BOARD_FIX_ROM_BYTES && fix_bank_type != 0) ? 1 : 0;
    std::memcpy(g.zoom_rom, zoom_rom, ZOOM_ROM_BYTES);

    palette_fill_argb(PALETTE_BLANK_ARGB);
    render_inputs_changed();
    return 0;
}

void fix_select_board(int board) {
    if (gfx_cache.fix_use_board_rom != board) render_inputs_changed();
    gfx_cache.fix_use_board_rom = board;
}

void gfx_free() {
    GfxCache& g = gfx_cache;
    std::free(g.sprite_pixels);
    std::free(g.game_fix_pixels);
    std::free(g.board_fix_pixels);
    g.sprite_pixels = nullptr;
    g.game_fix_pixels = nullptr;
    g.board_fix_pixels = nullptr;
    g.sprite_tile_mask = 0;
    g.game_fix_tiles = 0;
    render_inputs_changed();
}
