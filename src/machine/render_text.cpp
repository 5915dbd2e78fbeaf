#include "machine/render_text.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "machine/gfx.h"
#include "machine/render_paint.h"
#include "machine/video.h"

namespace {

constexpr uint32_t FIX_MAP = 0x7000;
constexpr uint32_t FIX_BANK_MAP = 0x7500;

// Where the text layer of one line takes its tiles from.
struct TextLine {
    const uint8_t* tiles;  // null: no text tiles at all
    uint64_t count;        // tile numbers from here on draw nothing
    const uint16_t* map;   // the row's entries: column c at map[c * 32]
    const uint16_t* bank_row;
    bool banked;
    uint32_t row_offset;   // of the line's pixel row within a tile
};

TextLine text_line(uint32_t s) {
    const GfxCache& g = gfx_cache;
    const uint16_t* vram = video_state.vram;
    uint32_t row = s >> 3;
    return TextLine{
        g.fix_use_board_rom ? g.board_fix_pixels : g.game_fix_pixels,
        g.fix_use_board_rom ? BOARD_FIX_TILES : g.game_fix_tiles,
        vram + FIX_MAP + row,
        vram + FIX_BANK_MAP + ((row - 1) & 31),
        g.fix_banking && !g.fix_use_board_rom && g.fix_bank_type == 1,
        (s & 7) * 8,
    };
}

// Column c's eight pixels (0 where nothing is drawn) and their colour base.
inline uint64_t text_pixels(const TextLine& text, int c, uint16_t* colour_base) {
    uint32_t entry = text.map[c * 32];
    uint32_t t = entry & 0xFFF;
    if (text.banked) {
        // Two bank bits per column, six columns to a word, stored inverted.
        uint32_t bank_word = text.bank_row[(c / 6) * 32];
        t |= (((bank_word >> ((5 - c % 6) * 2)) & 3) ^ 3) << 12;
    }
    *colour_base = static_cast<uint16_t>((entry >> 12) * 16);
    if (t >= text.count) return 0;
    return load_pixels(text.tiles + static_cast<size_t>(t) * FIX_TILE_PIXELS + text.row_offset);
}

}  // namespace

void read_text_row(uint32_t s, TextRow& row) {
    TextLine text = text_line(s);
    if (!text.tiles) {
        std::fill(std::begin(row.pixels), std::end(row.pixels), 0);
        std::fill(std::begin(row.colour_base), std::end(row.colour_base), 0);
        return;
    }
    for (int c = 0; c < FIX_COLUMNS; ++c) row.pixels[c] = text_pixels(text, c, &row.colour_base[c]);
}

