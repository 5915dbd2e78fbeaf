// Whole rows drawn from synthetic video RAM over small synthetic ROMs.
//
// Colours are set so that a pixel names its palette entry: colour i of bank 0 is $FF000000 + i,
// of bank 1 $FF100000 + i. The backdrop is entry 4095.
#include "machine/render.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "machine/gfx.h"
#include "machine/palette.h"
#include "machine/video.h"
#include "tile_encoding.h"

namespace {

// Sprite tiles of the fixture ROM (16 tiles, mask 15).
constexpr uint32_t SOLID_TILES = 1;  // tiles 1-7: every pixel is the tile number
constexpr uint32_t RAMP_TILE = 8;    // pixel value = column (column 0 transparent)
constexpr uint32_t ROWS_TILE = 9;    // pixel value = row (row 0 transparent)

constexpr uint32_t BACKDROP = 0xFF000000 + 4095;

uint32_t colour(uint32_t palette, uint32_t value) { return 0xFF000000 + palette * 16 + value; }

struct Sprite {
    uint32_t y = 496;  // 496 puts the top on picture line 0
    uint32_t height = 1;
    uint32_t x = 0;
    bool chain = false;
    uint32_t hshrink = 15;
    uint32_t vshrink = 255;
};

class RenderTest : public ::testing::Test {
protected:
    std::vector<uint32_t> row = std::vector<uint32_t>(FRAME_WIDTH);

    void SetUp() override {
        std::vector<uint8_t> sprites;
        append_sprite_tile(sprites, [](int, int) { return 0; });
        for (int t = 1; t <= 7; ++t) append_sprite_tile(sprites, [t](int, int) { return t; });
        append_sprite_tile(sprites, [](int, int column) { return column; });
        append_sprite_tile(sprites, [](int r, int) { return r; });
        while (sprites.size() < 16 * 128) append_sprite_tile(sprites, [](int, int) { return 0; });

        // Game text tiles 0-255; board text tile $123 has a checker of values 0 and 3.
        std::vector<uint8_t> fix(256 * 32);
        put_fix_tile(fix, 1, [](int, int x) { return x + 1; });
        std::vector<uint8_t> board_fix(BOARD_FIX_ROM_BYTES);
        put_fix_tile(board_fix, 0x123, [](int y, int x) { return ((x + y) & 1) * 3; });

        // Zoom row V = 255 is the unshrunk identity: line r shows tile r >> 4, row r & 15.
        std::vector<uint8_t> zoom(ZOOM_ROM_BYTES);
        for (int v = 0; v < 256; ++v)
            for (int r = 0; r < 256; ++r) zoom[v * 256 + r] = static_cast<uint8_t>(r);
        gfx_convert(sprites.data(), sprites.size(), fix.data(), fix.size(), board_fix.data(),
                    zoom.data(), 0);

        for (uint32_t i = 0; i < PALETTE_COLOURS; ++i) {
            palette_state.palette_argb[0][i] = 0xFF000000 + i;
            palette_state.palette_argb[1][i] = 0xFF100000 + i;
        }
        palette_select_bank(0);
        video_reset();
        fix_select_board(BOARD_FIX_ROM);
    }
    void TearDown() override { gfx_free(); }

    void set_sprite(int n, const Sprite& s) {
        video_state.vram[0x8000 + n] = static_cast<uint16_t>(s.hshrink << 8 | s.vshrink);
        video_state.vram[0x8200 + n] =
            static_cast<uint16_t>(s.y << 7 | (s.chain ? 0x40 : 0) | s.height);
        video_state.vram[0x8400 + n] = static_cast<uint16_t>(s.x << 7);
        ++video_state.sprite_control_version;
    }
    // Tile index ti (0-31) of sprite n; flags are attribute bits 0-3.
    void set_tile(int n, int ti, uint32_t tile, uint32_t palette, uint32_t flags = 0) {
        video_state.vram[64 * n + 2 * ti] = static_cast<uint16_t>(tile);
        video_state.vram[64 * n + 2 * ti + 1] =
            static_cast<uint16_t>(palette << 8 | ((tile >> 16) & 15) << 4 | flags);
    }
    void set_text(int column, int text_row, uint16_t entry) {
        video_state.vram[0x7000 + column * 32 + text_row] = entry;
    }

    const std::vector<uint32_t>& draw(int line) {
        render_line(line, row.data());
        return row;
    }
};

std::vector<uint32_t> backdrop_row() { return std::vector<uint32_t>(FRAME_WIDTH, BACKDROP); }

// Lists the differing pixels so that a failure reads as a picture diff.
void expect_row(const std::vector<uint32_t>& actual, const std::vector<uint32_t>& expected) {
    std::string diff;
    int shown = 0;
    for (int x = 0; x < FRAME_WIDTH; ++x) {
        if (actual[x] == expected[x]) continue;
        if (shown++ < 12) {
            char text[64];
            std::snprintf(text, sizeof text, " x=%d: %08X want %08X;", x, actual[x], expected[x]);
            diff += text;
        }
    }
    EXPECT_TRUE(diff.empty()) << shown << " pixels differ:" << diff;
}

TEST_F(RenderTest, EmptyLineShowsTheBackdropOfTheSelectedBank) {
    expect_row(draw(0), backdrop_row());
    palette_select_bank(1);
    expect_row(draw(223), std::vector<uint32_t>(FRAME_WIDTH, 0xFF100000 + 4095));
}

TEST_F(RenderTest, UnshrunkSpriteAndFlips) {
    set_sprite(0, {.x = 10});
    set_tile(0, 0, RAMP_TILE, 2);
    set_sprite(1, {.x = 40});
    set_tile(1, 0, RAMP_TILE, 3, 1);  // horizontal flip: source pixel 15 first
    std::vector<uint32_t> want = backdrop_row();
    for (uint32_t k = 1; k < 16; ++k) {
        want[10 + k] = colour(2, k);
        want[40 + 15 - k] = colour(3, k);
    }
    expect_row(draw(5), want);
}

// The sprite list is resolved once and reused while the control words stay the same: a
// change through the data port between two lines (a raster effect) shows on the next line.
TEST_F(RenderTest, ControlWordWrittenThroughTheDataPortBetweenLinesShowsOnTheNextLine) {
    set_sprite(0, {.x = 10});
    set_tile(0, 0, SOLID_TILES + 1, 2);
    std::vector<uint32_t> at_10 = backdrop_row();
    for (int k = 0; k < 16; ++k) at_10[10 + k] = colour(2, 2);
    expect_row(draw(3), at_10);

    video_reg_write(0x3C0000, 0x8400);             // address: sprite 0's X word
    video_reg_write(0x3C0002, uint16_t(200 << 7));  // X = 200
    std::vector<uint32_t> at_200 = backdrop_row();
    for (int k = 0; k < 16; ++k) at_200[200 + k] = colour(2, 2);
    expect_row(draw(4), at_200);

    // The upper half of the video address space folds onto the same words.
    video_reg_write(0x3C0000, 0x8A00);  // $8A00 is word $8200: sprite 0's height, now 0
    video_reg_write(0x3C0002, uint16_t(496 << 7));
    expect_row(draw(5), backdrop_row());
}

TEST_F(RenderTest, VerticalFlipTurnsRowThreeIntoRowTwelve) {
    set_sprite(0, {.x = 0});
    set_tile(0, 0, ROWS_TILE, 1, 2);
    std::vector<uint32_t> want = backdrop_row();
    for (int x = 0; x < 16; ++x) want[x] = colour(1, 12);
    expect_row(draw(3), want);
}

TEST_F(RenderTest, VerticalCoverageWrapsAt512) {
    struct Case {
        uint32_t y, height;
        int line;
        bool covered;
    };
    const Case cases[] = {
        {496, 1, 0, true},  {496, 1, 15, true}, {496, 1, 16, false},
        {0, 2, 0, true},    {0, 2, 15, true},   {0, 2, 16, false},  // Y = 0: top at sprite line 0
        {400, 1, 96, true}, {400, 1, 95, false}, {400, 1, 112, false},
        {16, 33, 223, true},  // 33 tiles and more cover every line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " line " << c.line);
        set_sprite(0, {.y = c.y, .height = c.height, .x = 0});
        for (int ti = 0; ti < 32; ++ti) set_tile(0, ti, 3, 1);
        EXPECT_EQ(draw(c.line)[0], c.covered ? colour(1, 3) : BACKDROP);
    }
}

TEST_F(RenderTest, ChainedSpritesFollowTheShrinkOfThePreviousOne) {
    set_sprite(0, {.x = 100, .hshrink = 15});
    set_tile(0, 0, RAMP_TILE, 1);
    set_sprite(1, {.y = 0, .height = 0, .x = 0, .chain = true, .hshrink = 7});
    set_tile(1, 0, RAMP_TILE, 2);
    set_sprite(2, {.y = 0, .height = 0, .x = 0, .chain = true, .hshrink = 15});
    set_tile(2, 0, RAMP_TILE, 3);
    std::vector<uint32_t> want = backdrop_row();
    for (uint32_t k = 1; k < 16; ++k) want[100 + k] = colour(1, k);
    for (uint32_t i = 1; i < 8; ++i) want[116 + i] = colour(2, 2 * i);  // columns 0, 2, ..., 14
    for (uint32_t k = 1; k < 16; ++k) want[124 + k] = colour(3, k);
    expect_row(draw(0), want);
}

TEST_F(RenderTest, HorizontalShrinkDrawsTheTableColumns) {
    struct Case {
        uint32_t hshrink;
        bool hflip;
        std::vector<uint32_t> values;  // ramp pixels drawn from X on, left to right
    };
    const Case cases[] = {
        {0, false, {8}},
        {1, false, {4, 8}},
        {8, false, {0, 2, 4, 6, 8, 9, 10, 12, 14}},
        {13, false, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 15}},
        // Flipped, column k shows source pixel 15 - k.
        {3, true, {13, 11, 7, 3}},
        {8, true, {15, 13, 11, 9, 7, 6, 5, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shrink " << c.hshrink << " flip " << c.hflip);
        set_sprite(0, {.x = 200, .hshrink = c.hshrink});
        set_tile(0, 0, RAMP_TILE, 4, c.hflip ? 1 : 0);
        std::vector<uint32_t> want = backdrop_row();
        for (size_t i = 0; i < c.values.size(); ++i)
            if (c.values[i]) want[200 + i] = colour(4, c.values[i]);
        expect_row(draw(0), want);
    }
}

TEST_F(RenderTest, HorizontalWrapAndTheHiddenBand) {
    set_sprite(0, {.x = 500});  // columns 12-15 land on pixels 0-3
    set_tile(0, 0, RAMP_TILE, 5);
    set_sprite(1, {.x = 400});
    set_tile(1, 0, 1, 6);
    set_sprite(2, {.x = 310, .hshrink = 14});  // clipped on the right, no wrap into view
    set_tile(2, 0, 2, 7);
    set_sprite(3, {.x = 505, .hshrink = 7});  // shrunk: its eighth column lands on pixel 0
    set_tile(3, 0, RAMP_TILE, 8);
    std::vector<uint32_t> want = backdrop_row();
    for (uint32_t k = 12; k < 16; ++k) want[k - 12] = colour(5, k);
    want[0] = colour(8, 14);
    for (int x = 310; x < 320; ++x) want[x] = colour(7, 2);
    expect_row(draw(0), want);
}

TEST_F(RenderTest, EdgesOfTheHiddenBand) {
    struct Case {
        uint32_t x;
        int first_lit, last_lit;  // pixels of the solid tile on the line; -1: none
    };
    const Case cases[] = {
        {304, 304, 319}, {319, 319, 319}, {320, -1, -1}, {496, -1, -1}, {497, 0, 0}, {511, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        set_sprite(0, {.x = c.x});
        set_tile(0, 0, 3, 1);
        std::vector<uint32_t> want = backdrop_row();
        for (int x = c.first_lit; x >= 0 && x <= c.last_lit; ++x) want[x] = colour(1, 3);
        expect_row(draw(0), want);
    }
}

TEST_F(RenderTest, NinetySixSpritesPerLineCountingHiddenOnesButNotEmptyOnes) {
    // Sprite n draws one pixel (shrink 0: column 8) at x = n in palette n + 1.
    for (int n = 0; n < 102; ++n) {
        set_sprite(n, {.x = static_cast<uint32_t>(n), .hshrink = 0});
        set_tile(n, 0, 3, n + 1);
    }
    set_sprite(5, {.height = 0, .x = 5, .hshrink = 0});            // absent: not counted
    set_sprite(6, {.height = 0, .x = 0, .chain = true, .hshrink = 0});  // continues an absent one
    set_sprite(10, {.x = 400, .hshrink = 0});                      // counted, draws nothing
    std::vector<uint32_t> want = backdrop_row();
    // Sprites 0-97 less the two absent ones make 96; 98-101 are past the limit.
    for (int n = 0; n < 98; ++n)
        if (n != 5 && n != 6 && n != 10) want[n] = colour(n + 1, 3);
    expect_row(draw(0), want);
    // A line the sprites do not reach is not limited by them.
    set_sprite(120, {.y = 400, .x = 150, .hshrink = 0});
    set_tile(120, 0, 3, 9);
    EXPECT_EQ(draw(96)[150], colour(9, 3));
}

TEST_F(RenderTest, LaterSpritesCoverEarlierOnesExceptWhereTransparent) {
    set_sprite(0, {.x = 50});
    set_tile(0, 0, 2, 1);
    set_sprite(1, {.x = 50});
    set_tile(1, 0, RAMP_TILE, 2);
    std::vector<uint32_t> want = backdrop_row();
    want[50] = colour(1, 2);  // the ramp's column 0 is transparent
    for (uint32_t k = 1; k < 16; ++k) want[50 + k] = colour(2, k);
    expect_row(draw(0), want);
}

TEST_F(RenderTest, AutoAnimationReplacesTheLowTileBits) {
    struct Case {
        uint32_t flags;
        uint32_t shown;  // value of the solid tile drawn; 0 = nothing
    };
    // Tile $1000 with counter 13: bit 3 gives $1005, bit 2 gives $1001, both give $1005.
    const Case cases[] = {{0, 0}, {8, 5}, {4, 1}, {12, 5}};
    video_state.auto_anim_counter = 13;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        set_sprite(0, {.x = 0});
        set_tile(0, 0, 0x1000, 1, c.flags);
        EXPECT_EQ(draw(0)[0], c.shown ? colour(1, c.shown) : BACKDROP);
    }
}

TEST_F(RenderTest, TileNumberHighBitsAndTheSlotMask) {
    set_sprite(0, {.x = 0});
    set_tile(0, 0, 0x30006, 1);  // bits 16-19 from the attribute word; masked to tile 6
    EXPECT_EQ(draw(0)[0], colour(1, 6));
}

TEST_F(RenderTest, VerticalShrinkReadsTheZoomTable) {
    // Row V = 3 of the table: line r of the sprite shows tile (r & 3) + 1, row r + 1.
    for (int r = 0; r < 256; ++r)
        gfx_cache.zoom_rom[3 * 256 + r] = static_cast<uint8_t>(((r & 3) + 1) << 4 | ((r + 1) & 15));
    gfx_cache.zoom_rom[3 * 256 + 255] = 0x3A;
    for (int ti = 0; ti < 32; ++ti) set_tile(0, ti, ROWS_TILE, ti + 1);

    struct Case {
        uint32_t height;
        uint32_t y;
        int line;
        uint32_t tile_index, tile_row;
    };
    const Case cases[] = {
        {2, 496, 0, 1, 1},  // direct reading of r = 0
        {2, 496, 5, 2, 6},
        // Height 32, sprite line 256: lower half, r = 255, mirrored: 31 - 3, 15 - 10.
        {32, 240, 0, 28, 5},
        // Height 33 and more: w = 2V + 2 = 8 lines, then the mirror image.
        {40, 496, 1, 2, 2},   // q = 1 <= V: direct
        {40, 496, 6, 29, 13}, // q = 6 > V: entry w - 1 - q = 1, mirrored in the upper half
        {40, 496, 9, 2, 2},   // repeats every 8 lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << " line " << c.line);
        set_sprite(0, {.y = c.y, .height = c.height, .x = 0, .vshrink = 3});
        EXPECT_EQ(draw(c.line)[0], colour(c.tile_index + 1, c.tile_row));
    }
}

TEST_F(RenderTest, TextLayerDrawsOverSpritesWithTransparency) {
    set_sprite(0, {.x = 16});
    set_tile(0, 0, 4, 2);
    set_text(2, 2, 0x5123);  // picture line 0 is text row 2
    std::vector<uint32_t> want = backdrop_row();
    for (int x = 16; x < 32; ++x) want[x] = colour(2, 4);
    for (int px = 0; px < 8; ++px)
        if (px & 1) want[16 + px] = colour(5, 3);  // even pixels of row 0 are transparent
    expect_row(draw(0), want);

    // From the game text ROM (256 tiles) the same entry is out of range and draws nothing.
    fix_select_board(GAME_FIX_ROM);
    for (int px = 0; px < 8; ++px) want[16 + px] = colour(2, 4);
    set_text(39, 29, 0xF001);  // text row 29 is picture line 223
    std::vector<uint32_t> last = backdrop_row();
    for (int px = 0; px < 8; ++px) last[312 + px] = colour(15, px + 1);
    expect_row(draw(0), want);
    expect_row(draw(223), last);
}

// Lines without sprites take a shorter way; transparent text pixels still show the backdrop
// of the selected bank there.
TEST_F(RenderTest, TextAloneOverTheBackdrop) {
    set_text(2, 2, 0x5123);
    set_text(3, 2, 0x5000);  // tile 0: all transparent
    palette_select_bank(1);
    std::vector<uint32_t> want(FRAME_WIDTH, 0xFF100000 + 4095);
    for (int px = 1; px < 8; px += 2) want[16 + px] = 0xFF100000 + 5 * 16 + 3;
    expect_row(draw(0), want);
}

TEST_F(RenderTest, TextBankWordsExtendTheTileNumber) {
    // A game text ROM over 128 KB with bank type 1.
    std::vector<uint8_t> sprites(128), board(BOARD_FIX_ROM_BYTES), zoom(ZOOM_ROM_BYTES);
    std::vector<uint8_t> fix(0x6000 * 32);
    put_fix_tile(fix, 0x0001, [](int, int) { return 1; });
    put_fix_tile(fix, 0x1001, [](int, int) { return 2; });
    put_fix_tile(fix, 0x3001, [](int, int) { return 3; });
    gfx_convert(sprites.data(), sprites.size(), fix.data(), fix.size(), board.data(), zoom.data(), 1);
    for (uint32_t i = 0; i < PALETTE_COLOURS; ++i) palette_state.palette_argb[0][i] = 0xFF000000 + i;
    fix_select_board(GAME_FIX_ROM);

    // Columns 0-5 share one bank word per row; column c's bits sit at (5 - c) * 2, inverted.
    for (int c = 0; c < 7; ++c) set_text(c, 2, 0x0001);
    video_state.vram[0x7500 + 1] = 0b11'10'00'11'11'11;  // row 2 reads entry (2 - 1)
    video_state.vram[0x7500 + 32 + 1] = 0b11 << 10;       // column 6
    std::vector<uint32_t> want = backdrop_row();
    const uint32_t value_by_column[7] = {1, 2, 3, 1, 1, 1, 1};
    for (int c = 0; c < 7; ++c)
        for (int px = 0; px < 8; ++px) want[c * 8 + px] = colour(0, value_by_column[c]);
    expect_row(draw(0), want);

    // The system text tiles are never banked.
    fix_select_board(BOARD_FIX_ROM);
    expect_row(draw(0), backdrop_row());
}

// Whatever the 68000 leaves in video RAM, drawing stays inside the line and the stores
// (meaningful under the sanitizer build).
TEST_F(RenderTest, AnyVideoRamContentIsSafeToDraw) {
    uint32_t seed = 1;
    for (uint16_t& word : video_state.vram) {
        seed = seed * 1103515245 + 12345;
        word = static_cast<uint16_t>(seed >> 16);
    }
    ++video_state.sprite_control_version;
    std::vector<uint32_t> rows(FRAME_WIDTH + 2, 0x12345678);
    for (int board = 0; board < 2; ++board) {
        fix_select_board(board);
        for (int line = 0; line < FRAME_HEIGHT; ++line) {
            render_line(line, rows.data() + 1);
            ASSERT_EQ(rows[0], 0x12345678u);
            ASSERT_EQ(rows[FRAME_WIDTH + 1], 0x12345678u);
        }
    }
}

TEST_F(RenderTest, NothingIsDrawnFromFreedStores) {
    set_sprite(0, {.x = 0});
    set_tile(0, 0, 3, 1);
    set_text(0, 2, 0x0123);
    gfx_free();
    expect_row(draw(0), backdrop_row());
}

}  // namespace
