// The tile-list writer dispatch: the end of the cache-invalidation run, the tile map of the node's
// first sprite, the tile count, sprite_table_index moved past the node's columns, and the call
// of the writer that the top byte of the node's long +26 picks from tile_list_writer_table,
// with A6 on the data port while the writer runs and back on the address port after it.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t RUN_NINTH_PAIR_WORD = 0x003814, AFTER_COLUMN_COUNT = 0x003852;
constexpr uint32_t WRITER_TABLE = 0x003874, WRITER_RETURN = 0x00386E;
constexpr uint32_t TOGGLE = 0x1056D0, TABLE_INDEX = 0x107662;
constexpr uint32_t CACHE_LONGS = 0x107666, CACHE_BYTES = 0x107C56;
constexpr uint32_t NODE = 0x105800;
constexpr uint32_t TILE_BLOCK = 0x0A4000;

// Four writer addresses, so that each index byte shows which long it picked.
constexpr uint32_t WRITERS[4] = {0x003884, 0x0A1000, 0x0A2000, 0x0A3000};

void patch_writer_table(GameMachine& m) {
    std::vector<uint16_t> words;
    for (uint32_t w : WRITERS) {
        words.push_back(static_cast<uint16_t>(w >> 16));
        words.push_back(static_cast<uint16_t>(w));
    }
    m.patch_rom(WRITER_TABLE, words);
}

struct Node {
    uint16_t rows_minus_1;
    uint8_t columns_minus_1;
    uint8_t writer_index;
};

void set_node(GameMachine& m, const Node& n) {
    m.write16(NODE + 16, n.rows_minus_1);
    m.write8(NODE + 18, n.columns_minus_1);
    m.write32(NODE + 26, static_cast<uint32_t>(n.writer_index) << 24 | TILE_BLOCK);
}

// The registers refresh_sprite_tile_map hands to the run, with its caller's return on the stack.
void enter_from_refresh(GameMachine& m, uint32_t longs, uint32_t bytes) {
    m.d(1) = 0xFFFFFFFF;
    m.a(0) = longs;
    m.a(1) = bytes;
    m.a(4) = NODE;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x000036EE);
}

// Entered at the word store of the ninth pair from the end: that word, then eight whole pairs.
TEST(TileListWriterDispatch, TheRunFromItsNinthPairWordInvalidatesNineWordsAndEightLongs) {
    GameMachine m;
    patch_writer_table(m);
    set_node(m, {0, 0, 0});
    for (uint32_t i = 0; i < 12; ++i) {
        m.write32(CACHE_LONGS + 4 * (10 + i), 0x11111111);
        m.write16(CACHE_BYTES + 2 * (10 + i), 0x2222);
    }
    enter_from_refresh(m, CACHE_LONGS + 4 * 10, CACHE_BYTES + 2 * 10);
    m.run_block(RUN_NINTH_PAIR_WORD);
    for (uint32_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.read32(CACHE_LONGS + 4 * (10 + i)), i < 8 ? 0xFFFFFFFFu : 0x11111111u);
        EXPECT_EQ(m.read16(CACHE_BYTES + 2 * (10 + i)), i < 9 ? 0xFFFF : 0x2222);
    }
}

// From $003814 the whole dispatch runs: D5 from sprite_buffer_toggle and sprite_table_index,
// shifted to a tile map address (the sum wraps at 16 bits, the shift drops what leaves bit 15).
TEST(TileListWriterDispatch, ComputesTheFirstTileMapCountsTheTilesAndCallsTheWriter) {
    struct Case {
        const char* what;
        uint16_t toggle, index;
        Node node;
        uint16_t d5;           // low word of D5 at the call
        uint32_t tiles;        // D1
        uint32_t columns;      // D0 before the table index replaced it: the index advance
    };
    const Case cases[] = {
        {"second buffer half, first slot", 0x00BE, 0, {2, 3, 0}, 0x2FC0, 12, 4},
        {"first half, slot 5", 0x0000, 5, {15, 0, 4}, 0x0180, 16, 1},
        {"the sum past $3FF drops out of the shift", 0x00BE, 0x0342, {0, 1, 8}, 0x0040, 2, 2},
        {"the 16-bit sum wraps", 0xFFFF, 0, {1, 19, 12}, 0x0000, 40, 20},
        {"a column byte of $FF: no columns, no tiles", 0x0000, 7, {3, 0xFF, 0}, 0x0200, 0, 0},
        {"rows word $FFFF: no tiles", 0x0000, 7, {0xFFFF, 2, 0}, 0x0200, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_writer_table(m);
        set_node(m, c.node);
        m.write16(TOGGLE, c.toggle);
        m.write16(TABLE_INDEX, c.index);
        video_state.vram_modulo = 9;
        enter_from_refresh(m, CACHE_LONGS, CACHE_BYTES);
        m.d(5) = 0xABCD1234;
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(RUN_NINTH_PAIR_WORD);

        const uint32_t writer = WRITERS[c.node.writer_index / 4];
        EXPECT_EQ(m.pc(), writer);
        EXPECT_EQ(m.a(1), writer);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), WRITER_RETURN);
        EXPECT_EQ(m.d(5), 0xABCD0000u | c.d5) << "D5's upper word as it came";
        EXPECT_EQ(m.d(1), c.tiles);
        EXPECT_EQ(m.d(0), c.node.writer_index);
        EXPECT_EQ(m.flag(FLAG_Z), c.node.writer_index == 0 ? 1 : 0);
        EXPECT_EQ(m.a(0), static_cast<uint32_t>(c.node.writer_index) << 24 | TILE_BLOCK);
        EXPECT_EQ(m.a(6), 0x3C0002u);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(m.read16(TABLE_INDEX), static_cast<uint16_t>(c.index + c.columns));
        expect_added(start, 390, 34);
    }
}

// Entered after the column count: D0 is taken as found, so only the tile count, the index
// advance and the call follow from it.
TEST(TileListWriterDispatch, EnteredAfterTheColumnCountUsesD0AsFound) {
    GameMachine m;
    patch_writer_table(m);
    set_node(m, {4, 9, 4});  // the column byte is not read from here
    m.write16(TABLE_INDEX, 30);
    m.a(4) = NODE;
    m.a(6) = 0x3C0002;
    m.d(0) = 0xFFFF0003;
    m.d(5) = 0x00001240;
    Counters start = counters();
    m.run_block(AFTER_COLUMN_COUNT);
    EXPECT_EQ(m.d(1), 15u) << "(4 + 1) x 3";
    EXPECT_EQ(m.read16(TABLE_INDEX), 33);
    EXPECT_EQ(m.pc(), WRITERS[1]);
    EXPECT_EQ(m.read32(m.a(7)), WRITER_RETURN);
    EXPECT_EQ(m.d(5), 0x00001240u);
    EXPECT_EQ(m.a(6), 0x3C0002u);
    expect_added(start, 136, 9);
}

// The whole call: the writer finds A6 on the data port and the modulo at 1; when it returns,
// $00386E moves A6 back to the address port and returns to refresh_sprite_tile_map's caller.
TEST(TileListWriterDispatch, TheWriterReturnsThroughTheDispatchToItsCaller) {
    GameMachine m;
    patch_writer_table(m);
    set_node(m, {1, 2, 12});
    m.write16(TOGGLE, 0x00BE);
    m.write16(TABLE_INDEX, 4);
    bool called = false;
    m.stand_in(WRITERS[3], [&](GameMachine& g) {
        called = true;
        EXPECT_EQ(g.a(6), 0x3C0002u);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(g.d(1), 6u);
        EXPECT_EQ(g.d(5) & 0xFFFF, (0xBE + 1 + 4) * 64u);
        EXPECT_EQ(g.read32(g.a(7)), WRITER_RETURN);
    });
    m.d(1) = 0xFFFFFFFF;
    m.a(0) = CACHE_LONGS;
    m.a(1) = CACHE_BYTES;
    m.a(4) = NODE;
    m.a(6) = 0x3C0000;
    const uint32_t stack = m.a(7);
    ASSERT_TRUE(m.call(RUN_NINTH_PAIR_WORD));
    EXPECT_TRUE(called);
    EXPECT_EQ(m.a(6), 0x3C0000u);
    EXPECT_EQ(m.a(7), stack);
    EXPECT_EQ(m.read16(TABLE_INDEX), 7);
}

}  // namespace
