// write_plane_tile_maps: the column at the plane's left screen edge and the next 20, wrapping at
// the plane's width, copied into the tile maps of 21 consecutive sprites, R tiles (2R words)
// each; skipped when the column and the sprite offset match the call two frames before.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t WRITER = 0x00745E, LOOP_HEAD = 0x0074F0, LOOP_TAIL = 0x0075E6;
constexpr uint32_t PLANE = 0x105800, MAP = 0x102000, CALLER = 0x0073F8;
constexpr uint32_t SLOT_OFFSET = 0x107660, TABLE_INDEX = 0x107662, TOGGLE = 0x1056D0;
constexpr uint16_t UNTOUCHED = 0xABCD;
constexpr int COLUMNS = 32;

uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

// Map word w of column c (tile words even, attribute words odd), distinct for every word.
uint16_t map_word(int column, int word) { return static_cast<uint16_t>(0x1000 + column * 0x40 + word); }

struct Plane {
    uint16_t x = 0x0123, mask = 0x01FF, tiles = 20;
    uint16_t column_now = 0xFFFF, column_before = 0xFFFF, offset_now = 0xFFFF, offset_before = 0xFFFF;
};

void prepare(GameMachine& m, const Plane& p, uint16_t toggle, uint16_t table_index, uint16_t slot_offset) {
    m.write16(PLANE + 32, p.x);
    m.write16(PLANE + 74, p.tiles);
    m.write32(PLANE + 76, MAP);
    m.write16(PLANE + 80, p.column_now);
    m.write16(PLANE + 82, p.column_before);
    m.write16(PLANE + 86, p.offset_now);
    m.write16(PLANE + 88, p.offset_before);
    m.write16(PLANE + 90, p.mask);
    for (int c = 0; c < COLUMNS; ++c) {
        for (int w = 0; w < 2 * p.tiles; ++w) m.write16(MAP + 4u * p.tiles * c + 2u * w, map_word(c, w));
    }
    m.write16(TOGGLE, toggle);
    m.write16(TABLE_INDEX, table_index);
    m.write16(SLOT_OFFSET, slot_offset);
    for (uint32_t i = 0; i < 0x8000; ++i) video_state.vram[i] = UNTOUCHED;
    m.a(4) = PLANE;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
}

// The whole copy, for R from 0 to 20: sprite k of the strip holds column (18 + k) mod 32, and
// nothing after its 2R words.
TEST(WritePlaneTileMaps, EachSpriteGetsTheNextColumnWrappingAtThePlanesWidth) {
    for (uint16_t tiles : {uint16_t{0}, uint16_t{1}, uint16_t{12}, uint16_t{20}}) {
        SCOPED_TRACE(testing::Message() << "R = " << tiles);
        GameMachine m;
        Plane p;
        p.tiles = tiles;
        prepare(m, p, 190, 5, 0x0042);
        const uint32_t stack = m.a(7);
        ASSERT_TRUE(m.call(WRITER));
        EXPECT_EQ(m.a(7), stack);
        const uint32_t first_sprite = 1 + 190 + 5;
        for (int k = 0; k < 21; ++k) {
            const int column = (18 + k) % COLUMNS;
            const uint32_t base = (first_sprite + k) * 64;
            for (int w = 0; w < 2 * tiles; ++w) {
                ASSERT_EQ(vram(base + w), map_word(column, w)) << "sprite " << k << " word " << w;
            }
            EXPECT_EQ(vram(base + 2 * tiles), UNTOUCHED) << "sprite " << k;
        }
        EXPECT_EQ(vram(first_sprite * 64 - 1), UNTOUCHED);
        EXPECT_EQ(vram((first_sprite + 21) * 64), UNTOUCHED);
        EXPECT_EQ(m.read16(PLANE + 80), 18);
        EXPECT_EQ(m.read16(PLANE + 82), 0xFFFF);
        EXPECT_EQ(m.read16(PLANE + 86), 0x0042);
        EXPECT_EQ(m.read16(PLANE + 88), 0xFFFF);
        EXPECT_EQ(m.d(0) & 0xFFFF, static_cast<uint32_t>(4 * ((18 + 21) % COLUMNS))) << "one column past the last";
        EXPECT_EQ(m.d(4) & 0xFFFF, 0x7Cu);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
    }
}

// The comparison with the call two frames before: the column and the sprite offset both equal
// skip the copy (the four words still rotate); either one different copies.
TEST(WritePlaneTileMaps, TheCopyIsSkippedOnlyWhenColumnAndOffsetMatchTwoCallsBefore) {
    struct Case {
        const char* what;
        uint16_t column_before, offset_before;
        bool copies;
        int64_t cycles;
        uint64_t instructions;
        uint32_t exit_pc;
    };
    const Case cases[] = {
        {"both equal", 18, 0x0042, false, 190, 14, CALLER},
        {"another offset", 18, 0x0041, true, 462, 40, LOOP_TAIL - 12 * 20},
        {"another column", 17, 0x0042, true, 426, 37, LOOP_TAIL - 12 * 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Plane p;
        p.column_now = 7;
        p.column_before = c.column_before;
        p.offset_now = 0x0055;
        p.offset_before = c.offset_before;
        prepare(m, p, 0, 0, 0x0042);
        Counters start = counters();
        m.run_block(WRITER);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.exit_pc);
        EXPECT_EQ(m.read16(PLANE + 80), 18);
        EXPECT_EQ(m.read16(PLANE + 82), 7);
        EXPECT_EQ(m.read16(PLANE + 86), 0x0042);
        EXPECT_EQ(m.read16(PLANE + 88), 0x0055);
        if (c.copies) {
            EXPECT_EQ(m.a(0), MAP + 4u * 20 * 18) << "column 18's first pair";
            EXPECT_EQ(m.d(2), 0x00400000u) << "sprite 1's tile map";
            EXPECT_EQ(m.d(7) & 0xFFFF, 20u);
            EXPECT_EQ(ccr() & 0x1F, 0x00) << "from the MOVE.W #20 and the LSR.W";
        } else {
            EXPECT_EQ(vram(64), UNTOUCHED);
        }
    }
}

// The first column's offset is formed with word additions: column x R above $3FFF wraps in
// the low word and keeps the product's high half above it.
TEST(WritePlaneTileMaps, TheFirstColumnOffsetWrapsInSixteenBits) {
    GameMachine m;
    Plane p;
    p.x = 0x0FF0;  // column 255
    p.mask = 0x0FFF;
    p.tiles = 20;
    prepare(m, p, 0, 0, 0);
    m.run_block(WRITER);
    const uint32_t product = 255 * 20;  // 5100: times 4 = 20400 = $4FB0, no wrap
    EXPECT_EQ(m.d(1), 4 * product);
    EXPECT_EQ(m.d(4) & 0xFFFF, 0x3FCu);

    GameMachine w;
    p.x = 0xFFF0;  // column 4095
    p.mask = 0xFFFF;
    prepare(w, p, 0, 0, 0);
    w.run_block(WRITER);
    const uint32_t big = 4095 * 20;  // 81900 = $13FEC
    EXPECT_EQ(w.d(1), (big & 0xFFFF0000u) | ((4 * big) & 0xFFFF));
}

// Entered inside the column store: an ORI.W #$B041 into (A0), then the inequality branch is
// always taken, with D0 and D1 as found; on through the set-up to the loop head's jump.
TEST(WritePlaneTileMaps, EnteredInsideTheColumnStoreOrsIntoA0AndAlwaysCopies) {
    GameMachine m;
    Plane p;
    p.column_now = 3;
    p.column_before = 5;
    p.offset_now = 0x0010;
    p.offset_before = 0x0042;
    prepare(m, p, 0, 0, 0x0042);
    constexpr uint32_t WORD = 0x104F00;
    m.write16(WORD, 0x0002);
    m.a(0) = WORD;
    m.d(0) = 5;  // equal to word +82 would not matter: Z is clear after the ORI.W
    m.d(1) = 5;
    Counters start = counters();
    m.run_block(0x007474);
    expect_added(start, 338 + 18, 28 + 3);
    EXPECT_EQ(m.read16(WORD), 0xB043);
    EXPECT_EQ(m.pc(), LOOP_TAIL - 12 * 20);
    EXPECT_EQ(m.read16(PLANE + 80), 3) << "not written from here";
    EXPECT_EQ(m.read16(PLANE + 82), 5);
    EXPECT_EQ(m.read16(PLANE + 86), 0x0042);
    EXPECT_EQ(m.read16(PLANE + 88), 0x0010);
    EXPECT_EQ(m.a(0), MAP + 4u * 20 * 5) << "column 5 from D0 as found";
}

// The loop tail: back to the loop head's jump while sprites are left (leaving at the head when
// the budget is spent), and the return after the last.
TEST(WritePlaneTileMaps, TheLoopTailMovesToTheNextSpriteAndColumn) {
    struct Case {
        const char* what;
        uint16_t d7;
        int64_t budget;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"more sprites, budget left", 4, INT64_MAX, 98, 10},
        {"more sprites, budget spent", 4, 0, 80, 7},
        {"the last sprite", 0, INT64_MAX, 100, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Plane p;
        p.tiles = 3;
        prepare(m, p, 0, 0, 0);
        m.d(0) = 0x7C;  // column 31: the next is column 0
        m.d(2) = 0x0123ABCD;
        m.d(3) = 0x00010000;
        m.d(4) = 0x7C;
        m.d(5) = 0x00400000;
        m.d(6) = 0xFFC00000;
        m.d(7) = c.d7;
        m.a(1) = MAP;
        m.a(2) = 0x0075C2;
        Counters start = counters();
        m.run_block(LOOP_TAIL, c.budget);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0u);
        EXPECT_EQ(m.d(1), 0u) << "R x column 0";
        EXPECT_EQ(m.d(2), 0x01400000u);
        if (c.d7 == 0) {
            EXPECT_EQ(m.pc(), CALLER);
        } else if (c.budget == 0) {
            EXPECT_EQ(m.pc(), LOOP_HEAD);
        } else {
            EXPECT_EQ(m.pc(), 0x0075C2u);
            EXPECT_EQ(m.a(0), MAP);
        }
    }
}

// The run entered at its translated landing points: from each, the rest of the run's words go
// to the video RAM address in D2's upper half, and the tail follows.
TEST(WritePlaneTileMaps, RunLandingPointsWriteTheRestOfTheColumn) {
    struct Case {
        uint32_t entry;
        int run_word;     // the run word the entry lies in
        int part;         // 0 at its read, 1 at its write, 2 at its addition
    };
    const Case cases[] = {
        {0x007500, 1, 2},  {0x007504, 2, 1},  {0x00750A, 3, 1},  {0x007520, 7, 0},
        {0x007524, 7, 2},  {0x007530, 9, 2},  {0x007542, 12, 2}, {0x007544, 13, 0},
        {0x007552, 15, 1}, {0x007556, 16, 0}, {0x007574, 21, 0},
    };
    constexpr uint16_t START = 0x2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        Plane p;
        prepare(m, p, 0, 0, 0);
        constexpr uint32_t WORDS = 0x104000;
        for (int i = 0; i < 40; ++i) m.write16(WORDS + 2 * i, static_cast<uint16_t>(0x6000 + i));
        m.a(0) = WORDS;
        m.d(2) = static_cast<uint32_t>(START) << 16 | 0x7777;
        m.d(3) = 0x00010000;
        m.d(7) = 0;  // the last sprite: the tail returns
        m.d(4) = 0x7C;
        m.d(5) = 0x00400000;
        m.d(6) = 0xFFC00000;
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), CALLER);
        // Words written: the write of the entry's run word if not yet done, then every later one.
        const int written = (39 - c.run_word) + (c.part <= 1 ? 1 : 0);
        const int reads = (39 - c.run_word) + (c.part == 0 ? 1 : 0);
        // Entered at an addition, the address moves on before the first write.
        const uint32_t first = START + (c.part == 2 ? 1u : 0u);
        for (int i = 0; i < written; ++i) {
            const uint16_t expected = (c.part == 1 && i == 0) ? 0x7777 : static_cast<uint16_t>(0x6000 + i - (c.part == 1 ? 1 : 0));
            ASSERT_EQ(vram(first + i), expected) << "word " << i;
        }
        EXPECT_EQ(vram(first + written), UNTOUCHED);
        EXPECT_EQ(vram(START - 1), UNTOUCHED);
        EXPECT_EQ(m.a(0), WORDS + 2u * reads);
    }
}

}  // namespace
