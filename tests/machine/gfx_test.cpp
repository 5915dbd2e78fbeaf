// Conversion of sprite and text tiles, the slot mask and the text-bank rule.
#include "machine/gfx.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/palette.h"
#include "tile_encoding.h"

namespace {

// The two game ROMs start empty so that a test sizes them itself, while the board text ROM and the
// zoom table start at full size, because gfx_convert takes only a pointer for them and has no
// length to check.
struct GfxInputs {
    std::vector<uint8_t> sprites;
    std::vector<uint8_t> fix;
    std::vector<uint8_t> board_fix = std::vector<uint8_t>(BOARD_FIX_ROM_BYTES);
    std::vector<uint8_t> zoom = std::vector<uint8_t>(ZOOM_ROM_BYTES);

    void convert(int32_t bank_type = 0) {
        gfx_convert(sprites.data(), sprites.size(), fix.data(), fix.size(), board_fix.data(),
                    zoom.data(), bank_type);
    }
};

class GfxTest : public ::testing::Test {
protected:
    // gfx_cache is global and its stores outlive a test body, so they are released here.
    // FreeClearsTheStores has already freed them by then, so gfx_free must bear being called
    // twice.
    void TearDown() override { gfx_free(); }
};

TEST(SpriteTileConversion, PlanesAndHalves) {
    struct Case {
        int first_byte;       // where the four plane bytes go
        uint8_t planes[4];
        int row, column;      // the one pixel they light
        uint8_t value;
    };
    // Four consecutive bytes hold eight pixels of one row, with weights 1, 4, 2 and 8, and bit 0
    // is the leftmost pixel. Bytes 64 and up are the left half, bytes 0 to 63 the right. Byte 64 +
    // 4 * 7 is therefore row 7 on the left: 0x10 in the second and fourth bytes lights column 4
    // with 4 + 8 = 12.
    const Case cases[] = {
        {64, {0x01, 0x00, 0x00, 0x00}, 0, 0, 1},
        {64, {0x00, 0x01, 0x00, 0x00}, 0, 0, 4},  // the second byte weighs 4
        {64, {0x00, 0x00, 0x01, 0x00}, 0, 0, 2},
        {64, {0x00, 0x00, 0x00, 0x01}, 0, 0, 8},
        {0, {0x80, 0x80, 0x80, 0x80}, 0, 15, 15},  // right half, most significant bit last
        {64 + 4 * 7, {0x00, 0x10, 0x00, 0x10}, 7, 4, 12},
        {4 * 15, {0x01, 0x00, 0x01, 0x00}, 15, 8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_byte);
        uint8_t src[128] = {};
        for (int b = 0; b < 4; ++b) src[c.first_byte + b] = c.planes[b];
        uint8_t out[256];
        convert_sprite_tile(src, out);
        // All 256 pixels are compared, so a bit that also lights a second place fails too.
        for (int i = 0; i < 256; ++i)
            EXPECT_EQ(out[i], i == c.row * 16 + c.column ? c.value : 0) << "pixel " << i;
    }
}

TEST(FixTileConversion, NibblesInRowOrder) {
    // A byte holds two pixels with the left one in the low nibble, so 0x21 gives 1 and then 2.
    // Each pair of columns has its own run of eight bytes, one per row: offset 16 for columns 0-1,
    // 24 for 2-3, 0 for 4-5 and 8 for 6-7.
    uint8_t src[32] = {};
    src[16] = 0x21;      // row 0, pixels 0 and 1
    src[0] = 0x43;       // row 0, pixels 4 and 5
    src[24 + 7] = 0xF5;  // row 7, pixels 2 and 3
    src[8 + 3] = 0x9E;   // row 3, pixels 6 and 7
    uint8_t out[64];
    convert_fix_tile(src, out);
    uint8_t expected[64] = {};
    expected[0] = 1;
    expected[1] = 2;
    expected[4] = 3;
    expected[5] = 4;
    expected[7 * 8 + 2] = 5;
    expected[7 * 8 + 3] = 15;
    expected[3 * 8 + 6] = 14;
    expected[3 * 8 + 7] = 9;
    for (int i = 0; i < 64; ++i) EXPECT_EQ(out[i], expected[i]) << "pixel " << i;
}

TEST_F(GfxTest, SlotCountIsAPowerOfTwoWithBlankSpares) {
    struct Case {
        size_t tiles;
        uint32_t mask;
    };
    // The mask is the tile count rounded up to a power of two, less one: 5 tiles take 8 slots and
    // give mask 7, with slots 5 to 7 blank. No tiles at all still leave one blank slot and mask 0.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 3}, {4, 3}, {5, 7}, {129, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        GfxInputs in;
        for (size_t t = 0; t < c.tiles; ++t)
            append_sprite_tile(in.sprites, [&](int, int) { return static_cast<int>(t % 15) + 1; });
        // A tile takes 128 bytes, so 100 more must not add one. Were they counted, the case of 2
        // tiles would give mask 3 instead of 1.
        in.sprites.resize(in.sprites.size() + 100);  // a partial tile is ignored
        in.convert();
        EXPECT_EQ(gfx_cache.sprite_tile_mask, c.mask);
        for (size_t slot = 0; slot <= c.mask; ++slot) {
            // Real tiles are filled with 1 to 15 and never 0, so a blank spare cannot pass for a
            // tile.
            uint8_t expected = slot < c.tiles ? static_cast<uint8_t>(slot % 15 + 1) : 0;
            EXPECT_EQ(gfx_cache.sprite_pixels[slot * 256], expected) << "slot " << slot;
            EXPECT_EQ(gfx_cache.sprite_pixels[slot * 256 + 255], expected) << "slot " << slot;
        }
    }
}

TEST_F(GfxTest, TextRomsZoomTableAndPaletteSetUp) {
    GfxInputs in;
    in.fix.resize(3 * 32);
    put_fix_tile(in.fix, 2, [](int y, int x) { return (y + x) & 15; });
    put_fix_tile(in.board_fix, 4095, [](int y, int) { return y + 1; });
    in.zoom[0] = 0x11;
    in.zoom[0xFFFF] = 0xEE;
    // Conversion also sets up the palette: this cleared entry of bank 1 and entry 0 of bank 0 both
    // hold the blank colour afterwards.
    palette_state.palette_argb[1][17] = 0;
    in.convert();

    EXPECT_EQ(gfx_cache.game_fix_tiles, 3u);
    // Tile 2, row 3, column 6 of the pattern is (3 + 6) & 15 = 9.
    EXPECT_EQ(gfx_cache.game_fix_pixels[2 * 64 + 3 * 8 + 6], 9);
    EXPECT_EQ(gfx_cache.board_fix_pixels[4095 * 64 + 7 * 8], 8);
    EXPECT_EQ(gfx_cache.zoom_rom[0], 0x11);
    EXPECT_EQ(gfx_cache.zoom_rom[0xFFFF], 0xEE);
    EXPECT_EQ(palette_state.palette_argb[0][0], PALETTE_BLANK_ARGB);
    EXPECT_EQ(palette_state.palette_argb[1][17], PALETTE_BLANK_ARGB);
}

TEST_F(GfxTest, EmptyTextRomIsLegal) {
    GfxInputs in;
    in.convert();
    EXPECT_EQ(gfx_cache.game_fix_tiles, 0u);
    // The store exists even with no tiles, which keeps it distinct from the null pointer that
    // gfx_free leaves.
    EXPECT_NE(gfx_cache.game_fix_pixels, nullptr);
    EXPECT_NE(gfx_cache.sprite_pixels, nullptr);
}

TEST_F(GfxTest, TextBankingNeedsALargeRomAndABankType) {
    struct Case {
        size_t fix_bytes;
        int32_t bank_type;
        int32_t banking;
    };
    // The size must exceed 0x20000 bytes, which is 4096 tiles of 32 bytes; a single further tile
    // turns banking on. The bank type is stored even where banking stays off, as in the first
    // case.
    const Case cases[] = {
        {0x20000, 1, 0}, {0x20000 + 32, 1, 1}, {0x20000 + 32, 0, 0}, {0x80000, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fix_bytes);
        GfxInputs in;
        in.fix.resize(c.fix_bytes);
        in.convert(c.bank_type);
        EXPECT_EQ(gfx_cache.fix_banking, c.banking);
        EXPECT_EQ(gfx_cache.fix_bank_type, c.bank_type);
    }
}

// EXPECT_EXIT runs the call in a child process, so the exit does not end the other tests. At 128
// bytes a tile, 2^50 bytes are 2^43 slots, far past a 32-bit mask. Only 128 bytes really exist, so
// the size has to be refused before reading.
TEST(GfxConvertDeathTest, SpriteStoreTooLargeEndsTheRun) {
    GfxInputs in;
    in.sprites.resize(128);
    // More tile slots than a tile mask can address: the run ends before any tile is read.
    EXPECT_EXIT(gfx_convert(in.sprites.data(), uint64_t{1} << 50, in.fix.data(), 0,
                            in.board_fix.data(), in.zoom.data(), 0),
                testing::ExitedWithCode(1), "error: out of memory \\(sprite tiles\\)");
}

TEST_F(GfxTest, FreeClearsTheStores) {
    GfxInputs in;
    in.convert();
    fix_select_board(GAME_FIX_ROM);
    EXPECT_EQ(gfx_cache.fix_use_board_rom, 0);
    fix_select_board(BOARD_FIX_ROM);
    gfx_free();
    EXPECT_EQ(gfx_cache.sprite_pixels, nullptr);
    EXPECT_EQ(gfx_cache.game_fix_pixels, nullptr);
    EXPECT_EQ(gfx_cache.board_fix_pixels, nullptr);
}

}  // namespace
