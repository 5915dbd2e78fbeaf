// sprite_writer_1_steps, the last two steps entered at step 15: the DBRA on D3 loads a flag byte
// only when it expires, the attribute word is the base word with the tile byte added to its high
// byte, then OR $0010 for the upper flag bit and + 2 (an addition) for the lower one, and each
// step costs 114 cycles and 11 instructions plus 16/2 for a load, 10/1 and 6/1 for the bits.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t STEP_15 = 0x003B40, STEP_16 = 0x003B6E;
constexpr uint32_t RECORD = 0x105800;
constexpr uint32_t TILE_WORDS = 0x106000, TILE_BYTES = 0x106100, FLAG_BYTES = 0x106180;
constexpr uint32_t SPRITE_WORD = 0x107F56;
constexpr uint16_t COLUMN = 0x0C80;

uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

TEST(SpriteWriter1Steps, TwoTilesFromBaseWordTileBytesAndFlagBits) {
    struct Case {
        const char* what;
        uint16_t d3;
        uint8_t d1, flag_byte;
        uint16_t base;
        uint8_t tile_bytes[2];
        uint16_t attributes[2];
        uint32_t d3_after;
        int loads, upper_bits, lower_bits;
    };
    const Case cases[] = {
        {"D3 = 0: a byte is loaded and D3 becomes 3, upper word cleared", 0, 0x00, 0xF0, 0x0300, {0, 0},
         {0x0312, 0x0312}, 0x00000002, 1, 2, 2},
        {"D3 = $FFFF: taken to $FFFE, no load", 0xFFFF, 0x9C, 0xFF, 0x0300, {0, 0}, {0x0310, 0x0302}, 0xABCDFFFD, 0,
         1, 1},
        {"flag byte $9C: upper only, then lower only", 0, 0x00, 0x9C, 0x0300, {0, 0}, {0x0310, 0x0302}, 0x00000002, 1,
         1, 1},
        {"the tile byte wraps in the high byte", 5, 0x40, 0x00, 0xF0A2, {0x20, 0x00}, {0x10A4, 0xF0A2}, 0xABCD0003, 0,
         0, 1},
        {"$FFFE + 2 wraps to $0000", 5, 0x40, 0x00, 0xFFFE, {0, 0}, {0x0000, 0xFFFE}, 0xABCD0003, 0, 0, 1},
        {"the OR leaves a set bit 4 as it is", 5, 0x80, 0x00, 0x0111, {0, 0}, {0x0111, 0x0111}, 0xABCD0003, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write16(TILE_WORDS, 0x2001);
        m.write16(TILE_WORDS + 2, 0x2002);
        m.write8(TILE_BYTES, c.tile_bytes[0]);
        m.write8(TILE_BYTES + 1, c.tile_bytes[1]);
        m.write8(FLAG_BYTES, c.flag_byte);
        m.write16(RECORD + 14, c.base);
        m.a(0) = TILE_WORDS;
        m.a(1) = TILE_BYTES;
        m.a(2) = FLAG_BYTES;
        m.a(4) = RECORD;
        m.a(6) = 0x3C0002;
        m.d(1) = c.d1;
        m.d(3) = 0xABCD0000u | c.d3;
        m.d(4) = 0x0040;
        m.d(5) = COLUMN;
        video_state.vram_addr = COLUMN;
        video_state.vram_modulo = 1;
        Counters start = counters();
        m.run_block(STEP_15);
        EXPECT_EQ(vram(COLUMN), 0x2001);
        EXPECT_EQ(vram(COLUMN + 1), c.attributes[0]);
        EXPECT_EQ(vram(COLUMN + 2), 0x2002);
        EXPECT_EQ(vram(COLUMN + 3), c.attributes[1]);
        EXPECT_EQ(video_state.vram_addr, COLUMN + 4);
        EXPECT_EQ(m.d(3), c.d3_after);
        EXPECT_EQ(m.a(2), FLAG_BYTES + static_cast<uint32_t>(c.loads));
        EXPECT_EQ(m.d(0) & 0xFFFF, c.attributes[1]) << "the last attribute word";
        EXPECT_EQ(m.read16(SPRITE_WORD), static_cast<uint16_t>(c.base + (c.tile_bytes[1] << 8)))
            << "the last tile's byte added, no flag bits";
        EXPECT_EQ(m.d(5), COLUMN + 0x40u);
        expect_added(start, 2 * 114 + 22 + 16 * c.loads + 10 * c.upper_bits + 6 * c.lower_bits,
                     2u * 11 + 2 + 2 * c.loads + c.upper_bits + c.lower_bits);
    }
}

// A column of one tile: step 16 alone, 136 cycles without a load or a flag bit.
TEST(SpriteWriter1Steps, OneTileFromStep16) {
    GameMachine m;
    m.write16(TILE_WORDS, 0x2001);
    m.write16(RECORD + 14, 0x0300);
    m.a(0) = TILE_WORDS;
    m.a(1) = TILE_BYTES;
    m.a(2) = FLAG_BYTES;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0002;
    m.d(3) = 1;
    m.d(4) = 0x0040;
    m.d(5) = COLUMN;
    video_state.vram_addr = COLUMN;
    video_state.vram_modulo = 1;
    const uint32_t stack = m.a(7);
    Counters start = counters();
    m.run_block(STEP_16);
    EXPECT_EQ(vram(COLUMN), 0x2001);
    EXPECT_EQ(vram(COLUMN + 1), 0x0300);
    EXPECT_EQ(video_state.vram_addr, COLUMN + 2);
    EXPECT_EQ(m.pc(), 0x004F70u);
    EXPECT_EQ(m.read32(stack - 4), 0x00003BA2u);
    expect_added(start, 136, 13);
}

}  // namespace
