// sprite_writer_4 from its set-up to its return, one tile step at a time, from every place where
// a column can be taken over, and at its loop end: each tile gives a tile word (the tile byte
// under D2's high byte, or under 0 when the pair's first bit is set) and an attribute word (the
// base word with the attribute byte on its palette byte, + 2 for the second bit); the columns
// go from the record's last sprite back to its first and the bit pairs run on across columns.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "writer_4_fixture.h"

namespace {

using namespace writer4;

// The worked call: three tiles a column, two columns, base word $2305, attribute bytes $00-$50,
// the pairs 10 01 11 00 | 10 01 over two bytes, the first sprite's list at $1200.
TEST(SpriteWriter4, TwoColumnsOfThreeTilesFromTheLastSpriteBack) {
    GameMachine m;
    prepare(m, 0x1200, 0x2305, {0x00, 0x10, 0x20, 0x30, 0x40, 0x50}, {0x9C, 0x90});
    m.write16(RECORD + 16, 2);
    m.write8(RECORD + 18, 1);
    m.d(3) = 0xABCD0007;
    m.d(7) = 0xABCDEF55;
    std::vector<RecordedCall> calls;
    std::vector<uint16_t> d5_at_tail;
    m.stand_in(TAIL, [&](GameMachine& g) {
        calls.push_back({TAIL, g.read32(g.a(7))});
        d5_at_tail.push_back(static_cast<uint16_t>(g.d(5)));
    });
    Counters start = counters();
    ASSERT_TRUE(m.call(SETUP));
    const uint16_t last_sprite[] = {0x0010, 0x2305, 0x0711, 0x3307, 0x0012, 0x4307};
    const uint16_t first_sprite[] = {0x0713, 0x5305, 0x0014, 0x6305, 0x0715, 0x7307};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(vram(0x1240 + i), last_sprite[i]) << "sprite $49 word " << i;
        EXPECT_EQ(vram(0x1200 + i), first_sprite[i]) << "sprite $48 word " << i;
    }
    EXPECT_EQ(vram(0x1246), 0) << "the rest of the list is the tail's";
    EXPECT_EQ(calls, (std::vector<RecordedCall>{{TAIL, LOOP_END}, {TAIL, LOOP_END}}));
    EXPECT_EQ(d5_at_tail, (std::vector<uint16_t>{0x123F, 0x11FF}));
    EXPECT_EQ(m.a(0), TILE_BYTES + 6);
    EXPECT_EQ(m.a(1), ATTRIBUTE_BYTES + 6);
    EXPECT_EQ(m.a(2), PAIR_BYTES + 2);
    EXPECT_EQ(m.d(3), 2u) << "the second byte's load set all of D3";
    EXPECT_EQ(m.d(1) & 0xFF, 0u);
    EXPECT_EQ(m.d(0), 0x00007307u) << "the fifth tile's MOVEQ #0 cleared the upper word";
    EXPECT_EQ(m.d(5), 0x11FFu);
    EXPECT_EQ(m.d(7), 0x0000FFFFu) << "the set-up zero-extends the column count";
    EXPECT_EQ(m.d(6), 96u) << "w x 48 (the stood-in tail leaves D6)";
    EXPECT_EQ(m.a(3), step(14));
    EXPECT_EQ(m.read16(SPRITE_WORD), 0x7305) << "the last attribute byte, without the + 2";
    // Set-up 154; steps 144 + 128 + 134 + 122 + 144 + 128; two column ends of 22 and stood-in
    // tails of 16; the loop end 38 with the column head, then 30. The interpreter runs the
    // steps up to $0044C6, where no instructions are counted, so only the cycles are compared.
    EXPECT_EQ(cpu.cycles - start.cycles, 1098);
}

// Columns of every length from one step to all sixteen, with every bit 0 and attribute bytes 0:
// tile t of data column i lands in sprite (first + c - i) as $07 above its byte, and the
// attribute word is the base word.
TEST(SpriteWriter4, ColumnsGoFromTheLastSpriteToTheFirst) {
    struct Case {
        const char* what;
        uint16_t n;
        uint8_t c;
        int64_t cycles;
    };
    const Case cases[] = {
        {"sixteen tiles: from $00423A through the interpreter to $004286", 15, 0, 2210},
        {"one tile a column, three columns: from $00450A", 0, 2, 756},
        {"two tiles a column, two columns", 1, 1, 802},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, 0x0400, 0x2305, {}, {}, 0x00);
        m.write16(RECORD + 16, c.n);
        m.write8(RECORD + 18, c.c);
        m.stand_in(TAIL);
        Counters start = counters();
        ASSERT_TRUE(m.call(SETUP));
        int tile = 0;
        for (int column = 0; column <= c.c; ++column) {
            const uint16_t block = static_cast<uint16_t>(0x0400 + 64 * (c.c - column));
            for (int t = 0; t <= c.n; ++t, ++tile) {
                EXPECT_EQ(vram(block + 2 * t), 0x0700 + tile) << "column " << column << " tile " << t;
                EXPECT_EQ(vram(block + 2 * t + 1), 0x2305) << "column " << column << " tile " << t;
            }
            EXPECT_EQ(vram(block + 2 * c.n + 2), 0) << "column " << column;
        }
        EXPECT_EQ(m.a(0), TILE_BYTES + static_cast<uint32_t>(tile));
        EXPECT_EQ(m.a(2), PAIR_BYTES + static_cast<uint32_t>((tile + 3) / 4));
        EXPECT_EQ(m.d(5), 0x03FFu);
        EXPECT_EQ(m.a(3), step(16 - c.n));
        EXPECT_EQ(cpu.cycles - start.cycles, c.cycles);
    }
}

// Sixteen tiles with attribute bytes 1 to 16: every step starts again from the base word and
// adds only its own byte onto the palette byte.
TEST(SpriteWriter4, EveryStepAddsItsOwnAttributeByteToTheBaseWord) {
    GameMachine m;
    prepare(m, 0x0400, 0x2305, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {}, 0x00);
    m.write16(RECORD + 16, 15);
    m.write8(RECORD + 18, 0);
    m.stand_in(TAIL);
    ASSERT_TRUE(m.call(SETUP));
    for (int t = 0; t < 16; ++t) {
        EXPECT_EQ(vram(0x0400 + 2 * t), 0x0700 + t) << "tile " << t;
        EXPECT_EQ(vram(0x0400 + 2 * t + 1), ((0x23 + t + 1) << 8) | 0x05) << "tile " << t;
    }
}

// One tile from step 16: the two words by the pair's bits, D2's high byte and the base word, and
// the cost: 122 and 13 for the step with both bits 0 and no load, 6 and 1 for each set bit, 16
// and 2 for a load, then 22 and 2 for SUBQ.W and the call of the tail.
TEST(SpriteWriter4, OneTileByItsBits) {
    struct Case {
        const char* what;
        uint8_t d1;
        uint32_t d3;
        uint16_t attr_base;
        uint8_t attribute_byte;
        uint16_t tile_word, attribute_word, sprite_word;
        uint32_t d3_after, a2_advance;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"bits 00", 0x00, 1, 0x2305, 0x10, 0x07AB, 0x3305, 0x3305, 0, 0, 144, 15},
        {"bits 10: high byte 0", 0x80, 1, 0x2305, 0x10, 0x00AB, 0x3305, 0x3305, 0, 0, 150, 16},
        {"bits 01: + 2", 0x40, 1, 0x2305, 0x10, 0x07AB, 0x3307, 0x3305, 0, 0, 150, 16},
        {"the palette byte wraps", 0x40, 1, 0xF012, 0x20, 0x07AB, 0x1014, 0x1012, 0, 0, 150, 16},
        {"the + 2 carries into the palette byte", 0x40, 1, 0x21FF, 0x00, 0x07AB, 0x2201, 0x21FF, 0, 0, 150, 16},
        {"D3 runs out: the byte $FF is loaded", 0x00, 0xABCD0000, 0x2305, 0x10, 0x00AB, 0x3307, 0x3305, 3, 1, 172,
         19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, 0x1200, c.attr_base, {c.attribute_byte}, {0xFF}, 0xAB);
        m.d(0) = 0x55AA0000;
        m.d(1) = c.d1;
        m.d(3) = c.d3;
        m.d(5) = 0x1200;
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(step(16));
        EXPECT_EQ(vram(0x1200), c.tile_word);
        EXPECT_EQ(vram(0x1201), c.attribute_word);
        EXPECT_EQ(m.read16(SPRITE_WORD), c.sprite_word);
        EXPECT_EQ(m.d(3), c.d3_after);
        EXPECT_EQ(m.a(2), PAIR_BYTES + c.a2_advance);
        EXPECT_EQ(m.d(5), 0x11FFu);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.read32(stack - 4), LOOP_END);
        expect_added(start, c.cycles, c.instructions);
    }
}

// The loop end where the tail returns: the next column through the column head, the stop at the
// budget with the column head as the PC, or the return after the last column.
TEST(SpriteWriter4, LoopEnd) {
    struct Case {
        const char* what;
        uint32_t d7;
        uint16_t d5;
        int64_t budget;
        uint32_t pc, d7_after;
        uint16_t address;
        int64_t cycles;
        uint64_t instructions;
        uint8_t ccr_after;
    };
    const Case cases[] = {
        {"columns left: the column head runs in line", 3, 0x123F, INT64_MAX, step(14), 2, 0x1200, 38, 4, 0x10},
        {"below sprite 0 the list wraps to $FFC0", 3, 0xFFFF, INT64_MAX, step(14), 2, 0xFFC0, 38, 4, 0x18},
        {"columns left, budget reached: stop at the column head", 3, 0x123F, 0, COLUMN_HEAD, 2, 0x0777, 10, 1, 0x1F},
        {"last column: return", 0, 0x123F, INT64_MAX, 0x00012344, 0xFFFF, 0x0777, 30, 2, 0x1F},
        {"only the low word counts", 0x00050000, 0x123F, 0, 0x00012344, 0x0005FFFF, 0x0777, 30, 2, 0x1F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.d5, 0x2305, {}, {});
        Counters start{};
        const uint32_t stack = run_loop_end(m, LOOP_END, step(14), c.d7, c.budget, start);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(7), c.d7_after);
        EXPECT_EQ(video_state.vram_addr, c.address);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.a(7), c.pc == 0x00012344 ? stack + 4 : stack);
    }
}

// What is left of a step after an entry at offset `at`, with both bits 0, the carry clear, no
// load and no tested bit set: its cost, the words it writes and the bytes it takes.
struct Rest {
    int at;
    int64_t cycles;
    uint64_t instructions;
    int words, tile_bytes, attribute_bytes;
};
constexpr Rest rests[] = {
    {0, 122, 13, 2, 1, 1},  {6, 116, 13, 2, 1, 1}, {8, 112, 12, 2, 1, 1}, {10, 108, 11, 2, 1, 1},
    {12, 104, 10, 2, 1, 1}, {14, 102, 10, 2, 1, 1}, {16, 98, 10, 2, 1, 1}, {18, 94, 9, 2, 1, 1},
    {22, 78, 7, 1, 0, 1},   {28, 58, 6, 1, 0, 1},  {30, 50, 5, 1, 0, 0},  {34, 34, 4, 1, 0, 0},
    {38, 22, 3, 1, 0, 0},   {40, 18, 2, 1, 0, 0},  {42, 16, 2, 1, 0, 0},  {44, 12, 2, 1, 0, 0},
    {46, 8, 1, 1, 0, 0},
};

// Every place inside the steps where a column is taken over: the routine there finishes the
// step and runs the steps behind it to the call of the tail. D0 = $1234, sprite_word = $4000,
// attribute bytes 1, so the first word written shows where the entry joins the step: the tile
// word under D2 ($0710), under D0's high byte ($1210) or 0 ($0010); the attribute word from the
// base ($2405), from sprite_word as found ($4100, $4000, or + D0.b: $7400) or D0 as found
// ($1234, $1236 where ADDQ.W #2 runs whatever the bit). The words inside a second BCC.W set
// bit 6 of D4. D3 = 100 keeps every DBF D3 looping.
TEST(SpriteWriter4, EveryEntryRunsTheRestOfTheColumn) {
    struct Case {
        uint32_t entry;
        int step, at;
        uint16_t first;
        uint32_t d4_after;
    };
    const Case cases[] = {
        {0x004286, 2, 28, 0x4100, 1},  {0x004290, 2, 38, 0x1234, 1},  {0x004298, 2, 46, 0x1234, 1},
        {0x0042AC, 3, 18, 0x1210, 1},  {0x0042C4, 3, 42, 0x1234, 0x41}, {0x0042C6, 3, 44, 0x1236, 1},
        {0x0042C8, 3, 46, 0x1234, 1},  {0x004300, 5, 6, 0x0710, 1},   {0x004302, 5, 8, 0x0710, 1},
        {0x004310, 5, 22, 0x2405, 1},  {0x004320, 5, 38, 0x1234, 1},  {0x004330, 6, 6, 0x0710, 1},
        {0x004340, 6, 22, 0x2405, 1},  {0x004362, 7, 8, 0x0710, 1},   {0x004384, 7, 42, 0x1234, 0x41},
        {0x004386, 7, 44, 0x1236, 1},  {0x004388, 7, 46, 0x1234, 1},  {0x0043C4, 9, 10, 0x1210, 1},
        {0x0043C6, 9, 12, 0x1210, 1},  {0x0043FA, 10, 16, 0x0010, 1}, {0x004400, 10, 22, 0x2405, 1},
        {0x004420, 11, 6, 0x0710, 1},  {0x004444, 11, 42, 0x1234, 0x41}, {0x00446C, 12, 34, 0x4000, 1},
        {0x004472, 12, 40, 0x1234, 1}, {0x004480, 13, 6, 0x0710, 1},  {0x004484, 13, 10, 0x1210, 1},
        {0x004486, 13, 12, 0x1210, 1}, {0x004488, 13, 14, 0x1210, 1}, {0x004498, 13, 30, 0x7400, 1},
        {0x0044C6, 14, 28, 0x4100, 1}, {0x0044C8, 14, 30, 0x7400, 1}, {0x004500, 15, 38, 0x1234, 1},
        {0x004506, 15, 44, 0x1236, 1}, {0x00450A, 16, 0, 0x0710, 1},  {0x004520, 16, 22, 0x2405, 1},
        {0x004530, 16, 38, 0x1234, 1}, {0x004532, 16, 40, 0x1234, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        ASSERT_EQ(c.entry, step(c.step) + static_cast<uint32_t>(c.at));
        const Rest* rest = nullptr;
        for (const Rest& r : rests) rest = r.at == c.at ? &r : rest;
        ASSERT_NE(rest, nullptr);
        GameMachine m;
        prepare(m, 0x1200, 0x2305, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {});
        m.write16(SPRITE_WORD, 0x4000);
        m.d(0) = 0x1234;
        m.d(1) = 0;
        m.d(3) = 100;
        m.d(4) = 1;
        set_ccr(m, 0x00);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(c.entry);
        const int steps_behind = 16 - c.step;
        // An entry on MOVEQ #3,D3 restarts the count: a byte (0) is loaded every fourth step.
        const int loads = c.at == 6 ? steps_behind / 4 : 0;
        EXPECT_EQ(vram(0x1200), c.first);
        EXPECT_EQ(video_state.vram_addr, 0x1200u + rest->words + 2 * steps_behind);
        EXPECT_EQ(m.a(0), TILE_BYTES + rest->tile_bytes + steps_behind);
        EXPECT_EQ(m.a(1), ATTRIBUTE_BYTES + rest->attribute_bytes + steps_behind);
        EXPECT_EQ(m.a(2), PAIR_BYTES + static_cast<uint32_t>(loads));
        EXPECT_EQ(m.d(4), c.d4_after);
        EXPECT_EQ(m.d(5), 0x11FFu);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(stack - 4), LOOP_END);
        expect_added(start, rest->cycles + 122 * steps_behind + 16 * loads + 22,
                     rest->instructions + 13 * steps_behind + 2 * loads + 2);
    }
}

// Entries that use a flag or D1 as found: a BCC.W tests the carry the routine is entered with;
// an entry on MOVEQ #3,D3 tests the bits D1 holds and counts four tiles from there.
TEST(SpriteWriter4, EntriesUseTheCarryAndBitsAsFound) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t d1, ccr;
        uint16_t first;
        uint32_t a2_advance;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"first BCC.W, carry set: MOVEQ #0 clears the high byte", 0x004486, 0, 0x01, 0x0010, 0, 110 + 366 + 22,
         11 + 39 + 2},
        {"first BCC.W, carry set, step 9", 0x0043C6, 0, 0x01, 0x0010, 1, 110 + 854 + 16 + 22, 11 + 91 + 2 + 2},
        {"second BCC.W, carry set: + 2", 0x004472, 0, 0x01, 0x1236, 0, 24 + 488 + 22, 3 + 52 + 2},
        {"second BCC.W of step 16, carry set", 0x004532, 0, 0x01, 0x1236, 0, 24 + 22, 3 + 2},
        {"MOVEQ #3 in step 13 with D1's first bit set", 0x004480, 0x80, 0x00, 0x0010, 0, 122 + 366 + 22,
         14 + 39 + 2},
        {"MOVEQ #3 in step 5: loads at steps 9 and 13", 0x004300, 0x80, 0x00, 0x0010, 2, 122 + 1342 + 32 + 22,
         14 + 143 + 4 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, 0x1200, 0x2305, {}, {0, 0, 0});
        m.d(0) = 0x1234;
        m.d(1) = c.d1;
        m.d(3) = c.entry == 0x0043C6 ? 3 : 100;
        set_ccr(m, c.ccr);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(vram(0x1200), c.first);
        EXPECT_EQ(m.a(2), PAIR_BYTES + c.a2_advance);
        EXPECT_EQ(m.pc(), TAIL);
        expect_added(start, c.cycles, c.instructions);
    }
}

}  // namespace
