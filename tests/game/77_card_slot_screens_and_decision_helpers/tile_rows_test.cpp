// Tile rows entered as code: each $2020 word reads a long and each $1020 word a byte below A0
// (predecrement), and the run ends in the code after the rows.
#include <gtest/gtest.h>

#include <string>

#include "grid_editor_fixture.h"

namespace {

using namespace grid;

constexpr uint32_t TOP = 0x10C000;  // A0 on entry; the bytes below it hold their address's low byte

// D0 after the reads of `runs` (L: a long read, B: a byte read) from TOP down.
uint32_t d0_after(const std::string& runs, uint32_t d0) {
    uint32_t a0 = TOP;
    for (const char kind : runs) {
        if (kind == 'L') {
            a0 -= 4;
            d0 = (a0 & 0xFF) << 24 | ((a0 + 1) & 0xFF) << 16 | ((a0 + 2) & 0xFF) << 8 | ((a0 + 3) & 0xFF);
        } else {
            a0 -= 1;
            d0 = (d0 & 0xFFFFFF00) | (a0 & 0xFF);
        }
    }
    return d0;
}

std::string runs(std::initializer_list<std::pair<int, char>> parts) {
    std::string out;
    for (const auto& [n, kind] : parts) out.append(static_cast<size_t>(n), kind);
    return out;
}


void fill_below_top(GameMachine& m) {
    for (uint32_t a = TOP - 0x300; a < TOP; ++a) m.write8(a, static_cast<uint8_t>(a));
}

TEST(TileRows, EntriesReadBelowA0AndRunIntoTheScreensStart) {
    struct Case {
        uint32_t entry;
        std::string reads;
        uint32_t handler;  // of the start that the rows run into
        uint8_t screen_state;  // 7 from the section editor's start; the block table's keeps it
    };
    const std::string table_rows =
        runs({{12, 'B'}, {15, 'L'}, {15, 'B'}, {15, 'L'}, {15, 'B'}, {15, 'L'}, {15, 'B'}, {15, 'L'}, {15, 'B'},
              {15, 'L'}, {15, 'B'}, {15, 'L'}, {15, 'B'}, {15, 'L'}, {12, 'B'}});
    const Case cases[] = {
        {0x06E326, runs({{5, 'L'}, {5, 'B'}, {5, 'L'}, {5, 'B'}, {5, 'L'}, {5, 'B'}}), 0x06E370, 7},
        {0x06E330, runs({{5, 'B'}, {5, 'L'}, {5, 'B'}, {5, 'L'}, {5, 'B'}}), 0x06E370, 7},
        {0x06E90A, table_rows, 0x06EADE, 0},
        {0x06E948, table_rows.substr(31), 0x06EADE, 0},
        {0x06EA12, table_rows.substr(132), 0x06EADE, 0},
    };
    for (const Case& c : cases) {
        GridMachine g;
        fill_below_top(g.m);
        g.m.a(0) = TOP;
        g.m.d(0) = 0x55555555;
        g.m.write8(SCREEN_STATE, 0);
        ASSERT_TRUE(g.m.call(c.entry)) << std::hex << c.entry;
        uint32_t lowered = 0;
        for (const char kind : c.reads) lowered += kind == 'L' ? 4 : 1;
        EXPECT_EQ(g.m.a(0), TOP - lowered) << std::hex << c.entry;
        EXPECT_EQ(g.m.d(0), d0_after(c.reads, 0x55555555)) << std::hex << c.entry;
        EXPECT_EQ(g.handler(), c.handler) << std::hex << c.entry;
        EXPECT_EQ(g.m.read8(SCREEN_STATE), c.screen_state) << std::hex << c.entry;
    }
}

TEST(TileRows, LoweringsAreTheStatedOnes) {
    // 75 and 55 for the grid's rows, 534, 458 and 222 for the section editor's images, 145 for
    // the block table's rows (checked through D0: the palette copy reloads A0)
    GridMachine g;
    fill_below_top(g.m);
    for (const auto& [entry, lowered] :
         {std::pair{0x06E326u, 75u}, {0x06E330u, 55u}, {0x06E90Au, 534u}, {0x06E948u, 458u}, {0x06EA12u, 222u}}) {
        g.m.a(0) = TOP;
        ASSERT_TRUE(g.m.call(entry));
        EXPECT_EQ(g.m.a(0), TOP - lowered) << std::hex << entry;
    }
}

TEST(TileRows, BlockTableRowsRunIntoThePaletteCopy) {
    GridMachine g;
    fill_below_top(g.m);
    g.m.a(0) = TOP;
    g.m.d(0) = 0x55555555;
    ASSERT_TRUE(g.m.call(0x06F010));
    const std::string reads = runs({{3, 'L'}, {3, 'B'}, {3, 'L'}, {3, 'B'}, {3, 'L'}, {3, 'B'}, {3, 'L'}, {3, 'B'},
                                    {5, 'L'}, {3, 'B'}, {3, 'L'}, {3, 'B'}, {3, 'L'}, {3, 'B'}, {3, 'L'}, {3, 'B'},
                                    {3, 'L'}, {5, 'B'}});
    uint32_t lowered = 0;
    for (const char kind : reads) lowered += kind == 'L' ? 4 : 1;
    EXPECT_EQ(lowered, 145u);
    EXPECT_EQ(g.m.d(0), d0_after(reads, 0x55555555));
    EXPECT_EQ(g.m.a(0), 0x0D0200u);
    EXPECT_EQ(g.handler(), 0x06F0BEu);
    EXPECT_EQ(g.set(), 1);
}

}  // namespace
