// tile_list_writer_1's tile steps: each tile entry of a column is its tile word and an attribute
// word built from the node's base word, the tile's palette offset and its two bits; the bit-pair
// stream is refilled every fourth tile, across columns; the column end moves D5 on, calls
// sprite_writer_tail and loops to the column pass head or returns. The routines entered
// midway through a column pass run its rest to the call of the tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t NODE = 0x105800;
constexpr uint32_t TILE_WORDS = 0x106000, OFFSETS = 0x106100, BIT_PAIRS = 0x106180;
constexpr uint32_t SPRITE_WORD = 0x107F56;
constexpr uint32_t STEP_0 = 0x0038BC, STEP_LENGTH = 46;
constexpr uint32_t COLUMN_HEAD = 0x0038B2, COLUMN_LOOP = 0x003BA2, WRITER_TAIL = 0x004F70;
constexpr uint16_t COLUMN = 0x2FC0;

uint16_t vram(uint16_t address) { return video_state.vram[vram_index(address)]; }

// The registers as the set-up leaves them for a column pass, tile i's word $1000 + i, zero
// palette offsets and bit pairs, base attribute word `base`.
void set_column_pass(GameMachine& m, uint16_t base, uint16_t rows_minus_1, uint8_t columns_minus_1) {
    for (uint32_t i = 0; i < 64; ++i) m.write16(TILE_WORDS + 2 * i, static_cast<uint16_t>(0x1000 + i));
    m.write16(NODE + 14, base);
    m.write16(NODE + 16, rows_minus_1);
    m.write8(NODE + 18, columns_minus_1);
    m.a(0) = TILE_WORDS;
    m.a(1) = OFFSETS;
    m.a(2) = BIT_PAIRS;
    m.a(4) = NODE;
    m.a(6) = 0x3C0002;
    m.d(3) = 0;
    m.d(4) = 0x0040;
    m.d(5) = COLUMN;
    m.d(7) = columns_minus_1;
    m.a(3) = 0x003B6E - 46u * rows_minus_1;
    for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = 0;
    video_state.vram_addr = COLUMN;
    video_state.vram_modulo = 1;
}

// Every routine, entered with bits left in D1 (D3 large, D1 and the bit bytes 0): the stated
// totals, plus 16 / 2 for each byte that a later step loads where the entry itself set D3 to 3,
// and the rest of the column written from the right place. `offset` is where the entry meets the
// step's own instructions (for one inside an instruction, where its decode rejoins them).
TEST(Writer1TileSteps, EveryEntryRunsTheRestOfTheColumnToTheTail) {
    struct Case {
        uint32_t entry;
        uint32_t offset;
        bool carry;
        int64_t cycles;
        uint64_t instructions;
        int later_loads;
    };
    const Case cases[] = {
        {0x0038C0, 4, false, 1848, 179, 3},  {0x0038C2, 6, false, 1840, 178, 3},
        {0x0038CC, 16, false, 1804, 175, 0}, {0x0038DE, 38, false, 1766, 170, 0},
        {0x0038F0, 6, false, 1726, 167, 3},  {0x003904, 26, false, 1654, 161, 0},
        {0x00390A, 32, false, 1648, 160, 0}, {0x003910, 38, false, 1636, 158, 0},
        {0x003910, 38, true, 1642, 159, 0},  {0x003914, 42, false, 1630, 158, 0},
        {0x003916, 44, false, 1626, 157, 0}, {0x00391E, 6, false, 1612, 156, 3},
        {0x00394A, 4, false, 1506, 146, 3},  {0x003950, 10, false, 1482, 143, 0},
        {0x003958, 18, false, 1454, 141, 0}, {0x00395C, 22, false, 1438, 140, 0},
        {0x003962, 28, false, 1422, 138, 0}, {0x003962, 28, true, 1432, 139, 0},
        {0x003968, 38, false, 1424, 137, 0}, {0x00396E, 44, false, 1406, 136, 0},
        {0x003972, 44, false, 1398, 135, 0}, {0x003A06, 8, false, 1038, 100, 0},
        {0x003A30, 4, false, 936, 91, 1},    {0x003AA6, 38, false, 634, 61, 0},
        {0x003AFA, 22, false, 412, 41, 0},   {0x003B04, 32, false, 394, 39, 0},
        {0x003B42, 6, false, 252, 25, 0},    {0x003B84, 22, false, 70, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << (c.carry ? " carry set" : ""));
        GameMachine m;
        set_column_pass(m, 0x0300, 15, 0);
        m.d(3) = 100;
        m.d(1) = 0;
        m.d(0) = 0x0300;
        m.write16(SPRITE_WORD, 0x0300);  // as a step before the entry left it
        set_ccr(m, c.carry ? 0x11 : 0x00);
        const uint32_t step = (c.entry - STEP_0) / STEP_LENGTH;
        const uint32_t steps_after = 15 - step;
        const uint32_t tile_words = steps_after + (c.offset <= 8 ? 1 : 0);
        const uint32_t offsets = steps_after + (c.offset <= 16 ? 1 : 0);
        const uint32_t writes = 2 * steps_after + (c.offset <= 8 ? 2 : 1);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles + 16 * c.later_loads, c.instructions + 2 * c.later_loads);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), COLUMN_LOOP);
        EXPECT_EQ(m.d(5), COLUMN + 0x40u) << "D5 on to the next sprite before the tail";
        EXPECT_EQ(m.a(0), TILE_WORDS + 2 * tile_words);
        EXPECT_EQ(m.a(1), OFFSETS + offsets);
        EXPECT_EQ(video_state.vram_addr, COLUMN + writes);
        EXPECT_EQ(vram(static_cast<uint16_t>(COLUMN + writes - 1)), 0x0300) << "the column's last attribute word";
    }
}

// The attribute words of two tiles (steps 14 and 15, entered inside step 14 where D3 is set to 3
// without a byte load, so D1 holds the bits as given): palette byte + offset modulo 256, the
// first bit ORs $0010, the second adds 2 to the word; the base word is reloaded for each tile.
TEST(Writer1TileSteps, AttributeWordsFromBaseOffsetAndBits) {
    struct Case {
        const char* what;
        uint16_t base;
        uint8_t offsets[2];
        uint8_t bits;  // tile 0: bits 7 and 6, tile 1: bits 5 and 4
        uint16_t attributes[2];
        int b1s, b2s;
    };
    const Case cases[] = {
        {"offsets added to the palette byte only", 0x12C5, {0x03, 0x00}, 0x00, {0x15C5, 0x12C5}, 0, 0},
        {"palette carry out of the high byte is lost", 0xF000, {0x20, 0xFF}, 0x00, {0x1000, 0xEF00}, 0, 0},
        {"offsets do not accumulate", 0x2000, {0x10, 0x10}, 0x00, {0x3000, 0x3000}, 0, 0},
        {"first bit: tile number bit 16", 0x0100, {0, 0}, 0x80 | 0x20, {0x0110, 0x0110}, 2, 0},
        {"first bit with bit 4 already set", 0x0111, {0, 0}, 0x80, {0x0111, 0x0111}, 1, 0},
        {"second bit sets vertical flip", 0x0100, {0, 0}, 0x40, {0x0102, 0x0100}, 0, 1},
        {"second bit with bit 1 set carries into bit 2", 0x0102, {0, 0}, 0x10, {0x0102, 0x0104}, 0, 1},
        {"second bit carries into the palette byte", 0x00FE, {0, 0}, 0x40, {0x0100, 0x00FE}, 0, 1},
        {"both bits", 0x0500, {0x01, 0x02}, 0xF0, {0x0612, 0x0712}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column_pass(m, c.base, 1, 0);
        m.write8(OFFSETS, c.offsets[0]);
        m.write8(OFFSETS + 1, c.offsets[1]);
        m.d(1) = 0xFFFFFF00u | c.bits;
        Counters before = counters();
        m.run_block(0x003B42);
        expect_added(before, 252 + 10 * c.b1s + 6 * c.b2s, 25u + c.b1s + c.b2s);
        EXPECT_EQ(m.d(3) & 0xFFFF, 2u) << "set to 3 without a load, counted down once by step 15";
        EXPECT_EQ(m.a(2), BIT_PAIRS);
        EXPECT_EQ(vram(COLUMN + 0), 0x1000);
        EXPECT_EQ(vram(COLUMN + 1), c.attributes[0]);
        EXPECT_EQ(vram(COLUMN + 2), 0x1001);
        EXPECT_EQ(vram(COLUMN + 3), c.attributes[1]);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.attributes[1]);
        // sprite_word keeps the base word with the palette offset; the bits only reach D0.
        EXPECT_EQ(m.read16(SPRITE_WORD), static_cast<uint16_t>(((c.base >> 8) + c.offsets[1]) << 8 | (c.base & 0xFF)));
    }
}

// The entries inside extension words do what their decodes do before rejoining the steps: an
// ORI.B into the next tile word's high byte (which the next step then sends), into D6 or into D4,
// and the bit test after the ORI finds the carry clear, so the +2 is skipped.
TEST(Writer1TileSteps, EntriesInsideInstructionsRunTheirDecodes) {
    struct Case {
        uint32_t entry;
        bool ors_tile_word;
        uint32_t d6_after;
        bool attribute_first;  // the first word written is D0 as found
    };
    const Case cases[] = {
        {0x0038DE, true, 0x00000000, true},
        {0x003968, true, 0x00000000, true},
        {0x00396E, false, 0x00000000, true},
        {0x003AA6, true, 0x00000040, true},
        {0x003B42, false, 0x0000001A, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        set_column_pass(m, 0x0300, 15, 0);
        m.write16(TILE_WORDS, 0x1234);
        m.d(0) = 0x5678;
        m.d(1) = 0;
        m.d(3) = 100;
        m.d(6) = 0;
        set_ccr(m, 0x1F);  // carry set: only a skipped bit test leaves the +2 out
        m.run_block(c.entry);
        EXPECT_EQ(m.d(6), c.d6_after);
        EXPECT_EQ(m.d(4), 0x0040u) << "ORI.B #$40 into D4 leaves $0040 as it is";
        const uint16_t tile_word = c.ors_tile_word ? 0x1334 : 0x1234;
        EXPECT_EQ(m.read16(TILE_WORDS), tile_word);
        if (c.attribute_first) {
            EXPECT_EQ(vram(COLUMN), 0x5678) << "D0 as found, without the addition of 2";
            EXPECT_EQ(vram(COLUMN + 1), tile_word);
        } else {
            EXPECT_EQ(vram(COLUMN), tile_word);
            EXPECT_EQ(m.a(2), BIT_PAIRS) << "no byte loaded";
        }
    }
}

// Whole nodes from the column pass head (a stand-in doing its address write and jump through
// A3) to the return: one tail call per column with D5 already on the next sprite, the bit-pair
// stream running on across columns, and the stated cost (K + 1) x (114 (R + 1) + 22) + 38 K + 30
// plus the byte loads, the bits, the stood-in tail (16 each) and the first column pass head (28).
TEST(Writer1TileSteps, ColumnsOfANodeShareTheBitStream) {
    struct Case {
        const char* what;
        uint16_t rows_minus_1;
        uint8_t columns_minus_1;
        std::vector<uint8_t> bit_pairs;
        std::vector<uint16_t> attributes;  // tile by tile, column 0 first
        int loads, b1s, b2s;
    };
    const Case cases[] = {
        {"three rows: the second byte serves column 1 from its second tile", 2, 1, {0x00, 0xFF},
         {0x0300, 0x0300, 0x0300, 0x0300, 0x0312, 0x0312}, 2, 2, 2},
        {"one row: one tile entry per column", 0, 2, {0x9C}, {0x0310, 0x0302, 0x0312}, 1, 2, 2},
        {"one column of 16 rows", 15, 0, {0x40, 0x00, 0x00, 0x01},
         {0x0302, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300,
          0x0300, 0x0300, 0x0300, 0x0300, 0x0302},
         4, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column_pass(m, 0x0300, c.rows_minus_1, c.columns_minus_1);
        for (size_t i = 0; i < c.bit_pairs.size(); ++i) m.write8(BIT_PAIRS + static_cast<uint32_t>(i), c.bit_pairs[i]);
        m.stand_in(COLUMN_HEAD, [](GameMachine& g) {
            g.d(5) &= 0xFFFFFFC0u;
            g.write16(0x3C0000, static_cast<uint16_t>(g.d(5)));
            g.a(7) -= 4;
            g.write32(g.a(7), g.a(3));
        }, 28);
        struct TailCall {
            uint16_t d5, vram_addr;
            uint32_t return_address;
        };
        std::vector<TailCall> tail_calls;
        m.stand_in(WRITER_TAIL, [&](GameMachine& g) {
            tail_calls.push_back({static_cast<uint16_t>(g.d(5)), video_state.vram_addr, g.read32(g.a(7))});
        });
        Counters before = counters();
        ASSERT_TRUE(m.call(COLUMN_HEAD));
        const int rows = c.rows_minus_1 + 1, columns = c.columns_minus_1 + 1;
        EXPECT_EQ(cpu.cycles - before.cycles, columns * (114 * rows + 22) + 38 * (columns - 1) + 30 +
                                                  16 * c.loads + 10 * c.b1s + 6 * c.b2s + 16 * columns + 28);
        ASSERT_EQ(tail_calls.size(), static_cast<size_t>(columns));
        for (int col = 0; col < columns; ++col) {
            SCOPED_TRACE(testing::Message() << "column " << col);
            const uint16_t map = static_cast<uint16_t>(COLUMN + 0x40 * col);
            EXPECT_EQ(tail_calls[col].d5, map + 0x40);
            EXPECT_EQ(tail_calls[col].vram_addr, map + 2 * rows) << "just after the column's last entry";
            EXPECT_EQ(tail_calls[col].return_address, COLUMN_LOOP);
            for (int j = 0; j < rows; ++j) {
                const int tile = col * rows + j;
                EXPECT_EQ(vram(static_cast<uint16_t>(map + 2 * j)), 0x1000 + tile) << "tile " << tile;
                EXPECT_EQ(vram(static_cast<uint16_t>(map + 2 * j + 1)), c.attributes[tile]) << "tile " << tile;
            }
            EXPECT_EQ(vram(static_cast<uint16_t>(map + 2 * rows)), 0) << "nothing after the column but the tail";
        }
        const uint32_t tiles = static_cast<uint32_t>(rows * columns);
        EXPECT_EQ(m.a(0), TILE_WORDS + 2 * tiles);
        EXPECT_EQ(m.a(1), OFFSETS + tiles);
        EXPECT_EQ(m.a(2), BIT_PAIRS + (tiles + 3) / 4);
        EXPECT_EQ(m.d(5) & 0xFFFF, COLUMN + 0x40u * columns);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu) << "the column counter ran out";
    }
}

}  // namespace
