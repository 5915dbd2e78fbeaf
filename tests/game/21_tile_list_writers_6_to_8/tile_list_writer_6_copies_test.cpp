// tile_list_writer_6's set-up from the read of n and the copies of its steps: the set-up points
// A3 at step 16 - n (34 bytes a step) and D3 at 0, and the column head sends the column's tile
// list address; the copies run from their landing or resume point, or from inside a DBF or a
// BCC.W, to the call of the tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_list_writer_6_fixture.h"

namespace {

using namespace writer6;

constexpr uint16_t COLUMN = 0x0C40;

TEST(SpriteWriter6Copies, SetUpAimsAtStep16MinusN) {
    struct Case {
        uint16_t n;
        uint32_t landing;
        uint16_t d5, address;
    };
    const Case cases[] = {
        {0, 0x0049DE, 0x0C7F, 0x0C40},
        {1, 0x0049BC, 0x0C40, 0x0C40},
        {2, 0x00499A, 0xFFFF, 0xFFC0},
        {11, 0x004868, 0x0001, 0x0000},
        {15, 0x0047E0, 0x1234, 0x1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        GameMachine m;
        prepare(m, c.d5, {});
        m.write16(RECORD + 16, c.n);
        m.d(3) = 0xFFFFFFFF;
        m.d(6) = 0xFFFF0000;
        m.d(7) = 0x12345678;
        set_ccr(m, 0x10);
        const auto before = registers();
        Counters start = counters();
        m.run_block(0x0047C6);
        EXPECT_EQ(m.pc(), c.landing);
        EXPECT_EQ(m.a(3), c.landing);
        EXPECT_EQ(m.a(3), step(16 - c.n));
        EXPECT_EQ(m.d(6), 34u * c.n);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(5), c.address);
        EXPECT_EQ(video_state.vram_addr, c.address);
        EXPECT_EQ(ccr(), (c.address & 0x8000 ? 0x18 : 0x10) | (c.address == 0 ? 0x04 : 0)) << "X kept";
        expect_registers_kept(before, {3, 5, 6, 11});
        expect_added(start, 100, 8);
    }
}

// Whole runs from the routine's start: byte +18 columns after the first move D5 up 64 words each,
// the columns go from the last sprite to the first, one tile each for n = 0 and sixteen for n = 15.
TEST(SpriteWriter6Copies, WholeRunsForTheSmallestAndLargestColumns) {
    struct Case {
        const char* what;
        uint16_t n, d5;
        uint8_t more_columns;
        std::vector<uint16_t> tails_at;
    };
    const Case cases[] = {
        {"n = 0, three columns", 0, 0x0C40, 2, {0x0CBF, 0x0C7F, 0x0C3F}},
        {"n = 15, one column", 15, 0x0C40, 0, {0x0C3F}},
        {"n = 0 from sprite 0: D5 wraps", 0, 0x0000, 0, {0xFFFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.d5, {0x55, 0x55, 0x55, 0x55});
        m.write16(RECORD + 16, c.n);
        m.write8(RECORD + 18, c.more_columns);
        m.d(0) = 0x4501;
        std::vector<uint16_t> tails_at;
        m.stand_in(TAIL, [&](GameMachine& g) { tails_at.push_back(static_cast<uint16_t>(g.d(5))); });
        ASSERT_TRUE(m.call(0x0047B6));
        EXPECT_EQ(tails_at, c.tails_at);
        const int tiles = c.n + 1;
        int tile = 0;
        for (uint16_t column_end : c.tails_at) {
            const uint16_t list = static_cast<uint16_t>(column_end + 1);
            for (int t = 0; t < tiles; ++t, ++tile) {
                EXPECT_EQ(vram(list + 2 * t), 0x1000 + tile) << "tile " << tile;
                EXPECT_EQ(vram(list + 2 * t + 1), 0x4503) << "pairs 01: + 2 only";
            }
        }
        EXPECT_EQ(m.a(0), TILE_WORDS + 2u * tile);
        EXPECT_EQ(m.a(2), PAIR_BYTES + (tile + 3u) / 4);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(5) & 0xFFFF, c.tails_at.back());
    }
}

// Step 16 alone, the landing point of n = 0, by the pair and the counter.
TEST(SpriteWriter6Copies, Step16CostByPairAndLoad) {
    struct Case {
        uint16_t d3;
        uint8_t d1, byte;
        uint16_t attribute;
        int64_t cycles;
        uint64_t instructions;
        uint32_t d3_after;
    };
    const Case cases[] = {
        {1, 0x00, 0xFF, 0x2301, 88, 10, 0},
        {1, 0xC0, 0xFF, 0x2313, 104, 12, 0},
        {0, 0x00, 0xC0, 0x2313, 120, 14, 3},
        {0, 0xFF, 0x00, 0x2301, 104, 12, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d3 << " " << int(c.d1) << " " << int(c.byte));
        GameMachine m;
        prepare(m, COLUMN, {c.byte});
        m.d(0) = 0x23FF;
        m.d(1) = c.d1;
        m.d(3) = c.d3;
        Counters start = counters();
        m.run_block(0x0049DE);
        EXPECT_EQ(vram(COLUMN), 0x1000);
        EXPECT_EQ(vram(COLUMN + 1), c.attribute);
        EXPECT_EQ(m.d(3), c.d3_after);
        EXPECT_EQ(m.pc(), TAIL);
        expect_added(start, c.cycles, c.instructions);
    }
}

// The copies from inside a step or from a later point: what the entry step does differently, then
// the rest of the column with zero pairs and no byte load (D3 = 100 where the entry keeps D3).
TEST(SpriteWriter6Copies, EntriesInsideAndAfterAStepStart) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t first_word, first_attribute;
        int words;
        uint32_t d3_after, d6_after, d4_after;
        uint32_t a2_advance;
        int64_t cycles;
        uint64_t instructions;
    };
    // D0 = $23FE, D1 = $80, D4 = $80, D6 = $200 at entry; a first tile word of 0 means the entry
    // step writes no tile word.
    const Case cases[] = {
        {"inside step 2's DBF: no load, D3 restarts at 3, bit A from D1", 0x004804, 0x1000, 0x2310, 30, 1, 0x21A,
         0x80, 3, 1014 + 10 + 3 * 16, 123 + 1 + 3 * 2},
        {"inside step 15's DBF", 0x0049BE, 0x1000, 0x2310, 4, 2, 0x21A, 0x80, 0, 156 + 10, 19 + 1},
        {"inside step 3's second BCC.W: ORI.B #$40,D4, D0 as found", 0x004840, 0, 0x23FE, 27, 87, 0x200, 0xC0, 0,
         896 + 10, 108 + 1},
        {"step 5's first shift: D0 unmasked", 0x004876, 0, 0x23FE, 23, 89, 0x200, 0x80, 0, 784 + 10, 95 + 1},
        {"step 6's attribute write", 0x0048AA, 0, 0x23FE, 21, 90, 0x200, 0x80, 0, 690 + 10, 83 + 1},
        {"step 13's masking", 0x004982, 0, 0x2310, 7, 97, 0x200, 0x80, 0, 264 + 10, 32 + 1},
        {"step 15's start, the landing point of n = 1", 0x0049BC, 0x1000, 0x2310, 4, 98, 0x200, 0x80, 0, 154 + 10,
         18 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, COLUMN, {0, 0, 0, 0});
        const uint16_t first = c.first_word ? COLUMN : COLUMN + 1;
        video_state.vram_addr = first;
        m.d(0) = 0x23FE;
        m.d(1) = 0x80;
        m.d(3) = 100;
        m.d(4) = 0x80;
        m.d(6) = 0x200;
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(c.entry);
        if (c.first_word) {
            EXPECT_EQ(vram(COLUMN), c.first_word);
        }
        EXPECT_EQ(vram(COLUMN + 1), c.first_attribute);
        EXPECT_EQ(video_state.vram_addr, first + c.words);
        EXPECT_EQ(m.d(3), c.d3_after);
        EXPECT_EQ(m.d(6), c.d6_after);
        EXPECT_EQ(m.d(4), c.d4_after);
        EXPECT_EQ(m.a(2), PAIR_BYTES + c.a2_advance);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.read32(stack - 4), LOOP_END);
        expect_added(start, c.cycles, c.instructions);
    }
}

TEST(SpriteWriter6Copies, TailCallAlone) {
    GameMachine m;
    prepare(m, COLUMN, {});
    const auto before = registers();
    set_ccr(m, 0x0A);
    Counters start = counters();
    m.run_block(0x004A02);
    EXPECT_EQ(m.pc(), TAIL);
    EXPECT_EQ(m.a(7), before[15] - 4);
    EXPECT_EQ(m.read32(m.a(7)), LOOP_END);
    EXPECT_EQ(ccr(), 0x0A);
    expect_registers_kept(before, {});
    expect_added(start, 18, 1);
}

}  // namespace
