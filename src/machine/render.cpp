#include "machine/render.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "machine/gfx.h"
#include "machine/palette.h"
#include "machine/render_inputs.h"
#include "machine/render_paint.h"
#include "machine/render_sprite_list.h"
#include "machine/render_text.h"
#include "machine/video.h"

uint32_t framebuffer[FRAME_HEIGHT * FRAME_WIDTH];
uint64_t render_input_generation = 1;

namespace {

constexpr int SPRITES_PER_LINE = 96;
constexpr uint32_t SPRITE_SPACE_MASK = 0x1FF;  // sprite lines and positions wrap at 512

// A line of colour indices with room for 16 pixels either side, so that a sprite starting
// at X 497-511 (left of pixel 0) or at 305-319 needs no clipping while it is painted.
constexpr int LINE_MARGIN = 16;
struct LineBuffer {
    alignas(16) uint16_t index[LINE_MARGIN + FRAME_WIDTH + LINE_MARGIN];
};

// The tile columns drawn at each horizontal shrink: H + 1 of the 16, spread so that the
// shape keeps its proportions.
struct ShrinkRow {
    uint8_t count;
    uint8_t columns[16];
};

constexpr ShrinkRow shrink_table[16] = {
    {1, {8}},
    {2, {4, 8}},
    {3, {4, 8, 12}},
    {4, {2, 4, 8, 12}},
    {5, {2, 4, 8, 12, 14}},
    {6, {2, 4, 6, 8, 12, 14}},
    {7, {2, 4, 6, 8, 10, 12, 14}},
    {8, {0, 2, 4, 6, 8, 10, 12, 14}},
    {9, {0, 2, 4, 6, 8, 9, 10, 12, 14}},
    {10, {0, 2, 3, 4, 6, 8, 9, 10, 12, 14}},
    {11, {0, 2, 3, 4, 6, 8, 9, 10, 12, 14, 15}},
    {12, {0, 2, 3, 4, 6, 7, 8, 9, 10, 12, 14, 15}},
    {13, {0, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 15}},
    {14, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 15}},
    {15, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
};

constexpr bool shrink_table_is_consistent() {
    for (int h = 0; h < 16; ++h) {
        if (shrink_table[h].count != h + 1) return false;
        for (int i = 1; i < shrink_table[h].count; ++i)
            if (shrink_table[h].columns[i] <= shrink_table[h].columns[i - 1]) return false;
    }
    return true;
}
static_assert(shrink_table_is_consistent());

void paint_sprite_row(uint16_t* dst, uint32_t shrink, const uint8_t* src, bool hflip,
                      uint16_t colour_base) {
    uint64_t left = load_pixels(src);
    uint64_t right = load_pixels(src + 8);
    if (hflip) {
        uint64_t mirrored_left = mirror_pixels(right);
        right = mirror_pixels(left);
        left = mirrored_left;
    }
    if (shrink == 15) {
        paint_16(dst, left, right, colour_base);
        return;
    }
    if (!(left | right)) return;
    // Skipped columns take no place on the line: gather the drawn ones to the left.
    uint8_t source[16];
    std::memcpy(source, &left, 8);
    std::memcpy(source + 8, &right, 8);
    uint8_t gathered[16] = {};
    const ShrinkRow& row = shrink_table[shrink];
    for (int i = 0; i < row.count; ++i) gathered[i] = source[row.columns[i]];
    uint64_t gathered_left, gathered_right;
    std::memcpy(&gathered_left, gathered, 8);
    std::memcpy(&gathered_right, gathered + 8, 8);
    paint_16(dst, gathered_left, gathered_right, colour_base);
}

// Tile index within the sprite and row within that tile for sprite line d (0-511) of a
// sprite with vertical shrink vshrink and height in tiles.
inline void sprite_line_source(uint32_t d, uint32_t vshrink, uint32_t height,
                               const uint8_t* zoom, uint32_t* tile_index, uint32_t* tile_row) {
    uint32_t r = d & 0xFF;
    bool lower_half = d >= 256;
    if (lower_half) r = 255 - r;
    const uint8_t* zoom_row = zoom + vshrink * 256;
    uint8_t e;
    bool mirrored;
    if (height <= 32) {
        e = zoom_row[r];
        mirrored = lower_half;
    } else {
        // Tall sprites repeat their picture every w lines, each time followed by its mirror.
        uint32_t w = 2 * vshrink + 2;
        uint32_t q = r % w;
        if (q <= vshrink) {
            e = zoom_row[q];
            mirrored = lower_half;
        } else {
            e = zoom_row[w - 1 - q];
            mirrored = !lower_half;
        }
    }
    *tile_index = mirrored ? 31u - (e >> 4) : e >> 4;
    *tile_row = mirrored ? 15u - (e & 15) : e & 15u;
}

// One sprite's row on this line, found in a first pass so that its pixels are already on
// their way from memory when the second pass paints them.
struct SpriteRow {
    const uint8_t* src;  // 16 converted pixels
    int16_t x;           // position on the line, -15 to 319
    uint16_t colour_base;
    uint8_t hshrink;
    uint8_t hflip;
};

int find_sprite_rows(uint32_t s, SpriteRow* rows) {
    const GfxCache& g = gfx_cache;
    const uint16_t* vram = video_state.vram;
    const SpriteList& list = sprite_list_for(vram, video_state.sprite_control_version);
    uint32_t anim = video_state.auto_anim_counter;

    int counted = 0;
    int found = 0;
    for (int i = 0; i < list.active_count; ++i) {
        const ActiveSprite& sprite = list.active[i];
        uint32_t d = (s - sprite.top) & SPRITE_SPACE_MASK;
        if (d >= sprite.span) continue;
        if (++counted > SPRITES_PER_LINE) break;
        if (sprite.hidden) continue;

        uint32_t tile_index, tile_row;
        sprite_line_source(d, sprite.vshrink, sprite.height, g.zoom_rom, &tile_index, &tile_row);

        const uint16_t* map = vram + 64 * sprite.n + 2 * tile_index;
        uint32_t attributes = map[1];
        uint32_t tile = map[0] | ((attributes >> 4) & 15) << 16;
        if (attributes & 8)
            tile = (tile & ~7u) | (anim & 7);
        else if (attributes & 4)
            tile = (tile & ~3u) | (anim & 3);
        if (attributes & 2) tile_row = 15 - tile_row;
        tile &= g.sprite_tile_mask;

        const uint8_t* src = g.sprite_pixels + static_cast<size_t>(tile) * SPRITE_TILE_PIXELS +
                             tile_row * 16;
        __builtin_prefetch(src);
        rows[found++] = SpriteRow{src, sprite.line_x,
                                  static_cast<uint16_t>((attributes >> 8) * 16),
                                  sprite.hshrink, static_cast<uint8_t>(attributes & 1)};
    }
    return found;
}

void paint_sprites(const SpriteRow* rows, int count, uint16_t* line) {
    for (int i = 0; i < count; ++i) {
        const SpriteRow& row = rows[i];
        paint_sprite_row(line + row.x, row.hshrink, row.src, row.hflip, row.colour_base);
    }
}

void paint_text(const TextRow& row, uint16_t* line) {
    for (int c = 0; c < FIX_COLUMNS; ++c) paint_8(line + c * 8, row.pixels[c], row.colour_base[c]);
}

// A line without sprites: the text layer over the backdrop, straight into colours.
void draw_text_over_backdrop(const TextRow& row, const uint32_t* argb, uint32_t* out) {
    static_assert(FRAME_WIDTH == FIX_COLUMNS * 8);
    const uint32_t backdrop = argb[BACKDROP_COLOUR];
#if defined(__SSE2__)
    const __m128i backdrop4 = _mm_set1_epi32(static_cast<int32_t>(backdrop));
#endif
    for (int c = 0; c < FIX_COLUMNS; ++c) {
        uint64_t pixels = row.pixels[c];
        uint32_t* group = out + c * 8;
        if (!pixels) {
#if defined(__SSE2__)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(group), backdrop4);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(group + 4), backdrop4);
#else
            std::fill(group, group + 8, backdrop);
#endif
            continue;
        }
        for (int k = 0; k < 8; ++k) {
            uint32_t value = (pixels >> (8 * k)) & 0xFF;
            group[k] = value ? argb[row.colour_base[c] | value] : backdrop;
        }
    }
}

// The line's colour indices as ARGB. Eight pixels of one index (the backdrop, a flat area)
// take one lookup and two stores.
void look_up_colours(const uint16_t* indices, const uint32_t* argb, uint32_t* out) {
    static_assert(FRAME_WIDTH % 8 == 0);
    for (int x = 0; x < FRAME_WIDTH; x += 8) {
#if defined(__SSE2__)
        __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(indices + x));
        __m128i first = _mm_shufflelo_epi16(group, 0);
        first = _mm_unpacklo_epi64(first, first);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(group, first)) == 0xFFFF) {
            __m128i colour = _mm_set1_epi32(static_cast<int32_t>(argb[indices[x]]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), colour);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4), colour);
            continue;
        }
#endif
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k) out[x + k] = argb[indices[x + k]];
    }
}

}  // namespace

void render_line(int line, uint32_t* out) {
    uint32_t s = static_cast<uint32_t>(line + 16) & SPRITE_SPACE_MASK;
    const uint32_t* argb = palette_state.palette_argb[palette_state.palette_bank & 1];
    TextRow text;
    read_text_row(s, text);
    SpriteRow rows[SPRITES_PER_LINE];
    int sprite_count = gfx_cache.sprite_pixels ? find_sprite_rows(s, rows) : 0;
    if (sprite_count == 0) {
        draw_text_over_backdrop(text, argb, out);
        return;
    }
    // Margins included, so that no pixel of the buffer is left undefined; one fill, no
    // zeroing first.
    LineBuffer buffer;
    std::fill(std::begin(buffer.index), std::end(buffer.index), static_cast<uint16_t>(BACKDROP_COLOUR));
    uint16_t* indices = buffer.index + LINE_MARGIN;
    paint_sprites(rows, sprite_count, indices);
    paint_text(text, indices);
    look_up_colours(indices, argb, out);
}
