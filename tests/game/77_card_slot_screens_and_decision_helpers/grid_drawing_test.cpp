// The grid's drawing: thirteen background lines from two overlapping tile rows, and the block's
// values as a sign and three hex digits, the palettes alternating like a chessboard.
#include <gtest/gtest.h>

#include "grid_editor_fixture.h"

namespace {

using namespace grid;

// Calls the grid's two drawing routines on an emulated machine and compares the text, block and
// number calls they queue with the expected lists. The background is thirteen block calls; the
// values are 13 rows of 4 cells, each queued as a sign and then a number. Settings choose the set
// and subset, which decide the block the values come from and the length of its rows. Other cases
// enter the routines midway to check which registers they rely on.
TEST(GridDrawing, BackgroundLinesAlternateTheTwoTileRows) {
    GridMachine g;
    ASSERT_TRUE(g.m.call(GRID_DRAW_BACKGROUND));
    const auto blocks = g.blocks();
    ASSERT_EQ(blocks.size(), 13u);
    for (uint16_t k = 0; k < 13; ++k)
        EXPECT_EQ(blocks[k], (GridMachine::Block{k % 2 ? 0x06E330u : 0x06E326u, 0x13, 0,
                                                 static_cast<uint16_t>(0x71CA + k), 0x06DFC6u + 24 * k}))
            << k;
    // D2's clear is not the last load: each call finds N = Z = V = C = 0
    for (const auto& c : g.s.calls_to(QUEUE_TEXT_BLOCK))
        EXPECT_EQ(c.flags[FLAG_N] | c.flags[FLAG_Z] | c.flags[FLAG_V] | c.flags[FLAG_C], 0) << std::hex << c.return_address;
}

// The entry lies 8 bytes before the seventh call's return address, 0x06DFC6 + 24 * 6 = 0x06E056,
// past the loads for that call. The first block therefore shows the planted A0 and D3, while the
// next loads its own address, 0x71CA + 7 = 0x71D1.
TEST(GridDrawing, ResumeBeforeTheSeventhLineCallsWithTheRegistersAsFound) {
    GridMachine g;
    g.m.a(0) = 0x123456;
    g.m.d(3) = 0x7777;
    ASSERT_TRUE(g.m.call(0x06E04E));
    const auto blocks = g.blocks();
    ASSERT_EQ(blocks.size(), 7u);
    EXPECT_EQ(blocks[0].tiles, 0x123456u);
    EXPECT_EQ(blocks[0].vram, 0x7777);
    EXPECT_EQ(blocks[0].return_address, 0x06E056u);
    EXPECT_EQ(blocks[1].vram, 0x71D1);
}

// A word with bit 15 set gets the second sign and is negated: 0xF001 becomes 0x0FFF. 0x8000
// negates to itself, so it reaches the number writer unchanged.
TEST(GridDrawing, ValuesShowSignAndMagnitude) {
    struct Case {
        uint16_t word;
        uint32_t sign;
        uint16_t digits;
    };
    const Case cases[] = {
        {0x0FFF, GRID_SIGNS, 0x0FFF},     {0xF001, GRID_SIGNS + 1, 0x0FFF}, {0x1234, GRID_SIGNS, 0x1234},
        {0x8000, GRID_SIGNS + 1, 0x8000}, {0x0000, GRID_SIGNS, 0x0000},     {0xFFFF, GRID_SIGNS + 1, 0x0001},
    };
    for (const Case& c : cases) {
        GridMachine g;
        // settings() takes the set first and block() the subset first, so both name set 2 of
        // subset 1.
        g.settings(2, 1);
        g.m.write16(block(1, 2), c.word);
        ASSERT_TRUE(g.m.call(GRID_DRAW_VALUES));
        const auto texts = g.texts();
        ASSERT_EQ(texts.size(), 52u);
        EXPECT_EQ(texts[0], (EditorMachine::Text{c.sign, 0x2000, 0, 0, 0x71EA, 0x06E12E})) << std::hex << c.word;
        // the hex writer shows the low three digits: $1234 as 234, $8000 as 000
        EXPECT_EQ(g.numbers()[0], (GridMachine::Number{c.digits, 2, 0x2000, 0x720A})) << std::hex << c.word;
    }
}

TEST(GridDrawing, CellsAlternateLikeAChessboardAndRowsFollowTheSubsetsLayout) {
    for (const int16_t subset : {0, 1, 2, 4}) {
        GridMachine g;
        g.settings(5, subset);
        const uint32_t stride = subset >= 2 ? 24 : 8;
        // Every cell gets its own value, at most 0xC03, so a wrong stride shows up as a wrong
        // number and the sign stays plus.
        for (uint32_t r = 0; r < 13; ++r)
            for (uint32_t k = 0; k < 4; ++k) g.m.write16(block(subset, 5) + stride * r + 2 * k, uint16_t(0x100 * r + k));
        ASSERT_TRUE(g.m.call(GRID_DRAW_VALUES));
        const auto numbers = g.numbers();
        const auto texts = g.texts();
        ASSERT_EQ(numbers.size(), 52u);
        for (uint16_t r = 0; r < 13; ++r)
            for (uint16_t k = 0; k < 4; ++k) {
                const auto i = 4 * r + k;
                const uint16_t attribute = (r + k) % 2 ? 0x1000 : 0x2000;
                // Rows are 1 apart and cells 0xA0 apart; the last cell is at 0x71EA + 12 + 0x1E0 =
                // 0x73D6.
                const uint16_t vram = static_cast<uint16_t>(0x71EA + r + 0xA0 * k);
                EXPECT_EQ(texts[i], (EditorMachine::Text{GRID_SIGNS, attribute, 0, 0, vram, 0x06E12E})) << r << k;
                EXPECT_EQ(numbers[i], (GridMachine::Number{uint16_t(0x100 * r + k), 2, attribute,
                                                           uint16_t(vram + 0x20)}))
                    << subset << " " << r << " " << k;
            }
        // A6 keeps the start of the block while A3 walks the rows, ending 13 * 24 = 312 or 13 * 8
        // = 104 bytes on.
        EXPECT_EQ(g.m.a(6), block(subset, 5));
        EXPECT_EQ(g.m.a(3), block(subset, 5) + 13 * stride);
    }
}

TEST(GridDrawing, ASubsetBelowZeroComparesSignedAndKeepsTheShortRows) {
    // subset -1 with set 14 indexes entry 0 of the table (-56 + 4 x 14); -1 is below 2 (signed).
    // -32768 x 56 leaves 0 in the low word; -32768 - 2 overflows and is still below 2 (signed).
    struct Case {
        int16_t set, subset;
        uint32_t block;
    };
    for (const Case& c : {Case{14, -1, block(0, 0)}, Case{3, -32768, block(0, 3)}}) {
        GridMachine g;
        g.settings(c.set, c.subset);
        ASSERT_TRUE(g.m.call(GRID_DRAW_VALUES));
        EXPECT_EQ(g.m.a(6), c.block) << c.subset;
        // An end 104 bytes on proves the 8-byte rows; an unsigned compare would pick 24-byte rows
        // and end at 312.
        EXPECT_EQ(g.m.a(3), c.block + 13 * 8) << c.subset;
    }
}

// The set is used as it is, not less one: subset 3 with set 0 gives table offset 56 * 3 + 4 * 0 =
// 168.
TEST(GridDrawing, SetZeroReadsTheSubsetsFirstEntry) {
    GridMachine g;
    g.settings(0, 3);
    ASSERT_TRUE(g.m.call(GRID_DRAW_VALUES));
    EXPECT_EQ(g.m.a(6), block(3, 0));
}

TEST(GridDrawing, EntryInsideThePaletteLoadDrawsTheFirstCellFromTheRegistersItFinds) {
    GridMachine g;
    g.m.d(0) = 0x80000000;
    g.m.d(4) = 0x1000;
    g.m.d(7) = 0x7000;
    g.m.a(3) = block(0, 0);
    g.m.write16(block(0, 0), 0x8123);
    g.m.run_block(0x06E10A);
    EXPECT_EQ(g.m.pc(), QUEUE_TEXT);
    // The counters hold one less than the 13 rows and the 4 cells of a row.
    EXPECT_EQ(g.m.d(6), 12u);
    EXPECT_EQ(g.m.d(5), 3u);
    EXPECT_EQ(g.m.a(0), GRID_SIGNS + 1);
    // The palette is the one planted in D4; a full run starts with 0x2000.
    EXPECT_EQ(g.m.d(0) & 0xFFFF, 0x1000u);
    EXPECT_EQ(g.m.read32(g.m.a(7) + 4), 0x7000u);  // D3 pushed under the return address
    EXPECT_EQ(g.m.read32(g.m.a(7)), 0x06E12Eu);
}


}  // namespace
