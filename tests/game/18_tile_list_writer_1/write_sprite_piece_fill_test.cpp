// write_sprite_piece entered at two word stores of its fill: the rest of the fill stores D1 as
// words through A1 and longs through A0, word first, and the piece writer then sets VRAM_MODULO,
// places the piece's first sprite, counts its tiles, reserves its sprites and calls the set-up
// of its format through sprite_setup_table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t SETUP_TABLE = 0x003874, PIECE_RETURN = 0x00386E;
constexpr uint32_t TOGGLE = 0x1056D0, TABLE_INDEX = 0x107662;
constexpr uint32_t LONGS = 0x107700, WORDS = 0x107C80;
constexpr uint32_t RECORD = 0x105800, TILE_DATA = 0x0A4000;
constexpr uint32_t SETUPS[4] = {0x0A0000, 0x0A1000, 0x0A2000, 0x0A3000};
constexpr uint8_t CCR_X = 0x10, CCR_N = 0x08, CCR_Z = 0x04;

void patch_setup_table(GameMachine& m) {
    std::vector<uint16_t> words;
    for (uint32_t s : SETUPS) {
        words.push_back(static_cast<uint16_t>(s >> 16));
        words.push_back(static_cast<uint16_t>(s));
    }
    m.patch_rom(SETUP_TABLE, words);
}

struct Piece {
    uint16_t n;
    uint8_t c;
    uint8_t table_offset;
    uint16_t toggle, index;
};

// The caller's jump: D1 = -1, A0 and A1 at the tables, A6 on VRAM_ADDRESS, its return address on
// the stack.
void enter_fill(GameMachine& m, const Piece& p) {
    patch_setup_table(m);
    m.write16(RECORD + 16, p.n);
    m.write8(RECORD + 18, p.c);
    m.write32(RECORD + 26, static_cast<uint32_t>(p.table_offset) << 24 | TILE_DATA);
    m.write16(TOGGLE, p.toggle);
    m.write16(TABLE_INDEX, p.index);
    for (uint32_t i = 0; i < 16; ++i) {
        m.write32(LONGS + 4 * i, 0x11111111);
        m.write16(WORDS + 2 * i, 0x2222);
    }
    m.d(1) = 0xFFFFFFFF;
    m.d(5) = 0xABCD0000;
    m.a(0) = LONGS;
    m.a(1) = WORDS;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x000037A0);
    video_state.vram_modulo = 7;
}

// Each entry stores its words and longs and nothing past them, then calls the set-up with the
// stated totals.
TEST(WriteSpritePieceFill, EachEntryStoresItsRestOfTheFillAndCallsTheSetUp) {
    struct Case {
        uint32_t entry;
        uint32_t words, longs;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x003804, 13, 12, 470, 42},
        {0x003828, 4, 3, 290, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        enter_fill(m, {2, 1, 0, 0, 5});
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        for (uint32_t i = 0; i < 16; ++i) {
            EXPECT_EQ(m.read16(WORDS + 2 * i), i < c.words ? 0xFFFF : 0x2222) << "word " << i;
            EXPECT_EQ(m.read32(LONGS + 4 * i), i < c.longs ? 0xFFFFFFFFu : 0x11111111u) << "long " << i;
        }
        EXPECT_EQ(m.pc(), SETUPS[0]);
        EXPECT_EQ(m.a(1), SETUPS[0]);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), PIECE_RETURN);
        EXPECT_EQ(m.a(6), 0x3C0002u);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(m.a(0), TILE_DATA);
        EXPECT_EQ(m.d(1), 6u);
        EXPECT_EQ(m.d(5), 0xABCD0180u);
        EXPECT_EQ(m.read16(TABLE_INDEX), 7);
    }
}

// The piece writer's figures: the first sprite's block, the tile count T = (n + 1) x (c + 1)
// (16-bit n + 1, 8-bit c + 1), sprite_table_index grown by the columns, the set-up picked by the
// pointer's top byte, and the flags at the call (N, Z of that byte, X from the index addition).
TEST(WriteSpritePieceFill, ThePieceWriterPlacesCountsReservesAndPicksTheSetUp) {
    struct Case {
        const char* what;
        Piece piece;
        uint16_t d5;
        uint32_t tiles;
        uint16_t index_after;
        uint8_t ccr;
    };
    const Case cases[] = {
        {"one tile at sprite 6", {0, 0, 0, 0, 5}, 0x0180, 1, 6, CCR_Z},
        {"sixteen rows, four columns", {15, 3, 0, 0x0100, 0x0020}, 0x4840, 64, 0x0024, CCR_Z},
        {"n = $FFFF: n + 1 wraps to 0", {0xFFFF, 2, 0, 0, 0}, 0x0040, 0, 3, CCR_Z},
        {"c = 255: no columns counted, the index kept", {3, 255, 0, 0, 9}, 0x0280, 0, 9, CCR_Z},
        {"the sprite number wraps at 16 bits", {0, 0, 0, 0xFFFF, 0x0400}, 0x0000, 1, 0x0401, CCR_Z},
        {"the index addition carries: X", {1, 1, 0, 0, 0xFFFE}, 0xFFC0, 4, 0x0000, CCR_X | CCR_Z},
        {"offset 4: the second set-up", {0, 0, 4, 0, 0}, 0x0040, 1, 1, 0},
        {"offset 12: the fourth set-up", {0, 0, 12, 0, 0}, 0x0040, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        enter_fill(m, c.piece);
        m.run_block(0x003828);
        EXPECT_EQ(m.d(5), 0xABCD0000u | c.d5);
        EXPECT_EQ(m.d(1), c.tiles);
        EXPECT_EQ(m.read16(TABLE_INDEX), c.index_after);
        EXPECT_EQ(m.a(0), static_cast<uint32_t>(c.piece.table_offset) << 24 | TILE_DATA) << "the top byte stays in A0";
        EXPECT_EQ(m.d(0), c.piece.table_offset);
        EXPECT_EQ(m.pc(), SETUPS[c.piece.table_offset / 4]);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

}  // namespace
