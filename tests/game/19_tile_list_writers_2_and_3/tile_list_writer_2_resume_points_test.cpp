// tile_list_writer_2 entered where a column can be resumed (a step start that the column head
// jumps to, or an instruction inside a step), and whole calls of writer 2 from its set-up: the
// columns go to the record's sprites from the last to the first, the bit pairs run on across
// columns, and each column ends with a call of sprite_writer_tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "tile_list_writer_2_fixture.h"

namespace {

using namespace writer_2;

// Every resume point, with D1 and the bit bytes 0 and D3 large unless the case says otherwise:
// the first, partial step's cost, then 114 / 11 a whole step, 16 / 2 a byte loaded after the
// entry and 22 / 2 for the column end.
TEST(TileListWriter2ResumePoints, EveryEntryRunsTheRestOfTheColumnToTheTail) {
    struct Case {
        uint32_t entry;
        uint32_t offset;  // within its step
        uint16_t d3;
        bool carry;
        int64_t first_step_cycles;
        uint64_t first_step_instructions;
        int later_loads;
    };
    const Case cases[] = {
        {0x003C36, 8, 100, false, 104, 10, 0},  {0x003C00, 0, 100, false, 114, 11, 0},
        {0x003C00, 0, 0, false, 130, 13, 3},    {0x003C04, 4, 100, false, 116, 12, 3},
        {0x003C06, 6, 100, false, 108, 11, 3},  {0x003C2C, 44, 100, false, 8, 1, 0},
        {0x003C3E, 16, 100, false, 72, 8, 0},   {0x003C72, 22, 100, false, 48, 6, 0},
        {0x003C82, 38, 100, false, 18, 2, 0},   {0x003C82, 38, 100, true, 24, 3, 0},
        {0x003CFC, 22, 100, false, 48, 6, 0},   {0x003D00, 26, 100, false, 36, 5, 0},
        {0x003D02, 28, 100, false, 32, 4, 0},   {0x003D02, 28, 100, true, 42, 5, 0},
        {0x003D0A, 36, 100, false, 22, 3, 0},   {0x003D40, 44, 100, false, 8, 1, 0},
        {0x003E00, 6, 100, false, 108, 11, 0},  {0x003E16, 28, 100, false, 32, 4, 0},
        {0x003E16, 28, 100, true, 42, 5, 0},    {0x003E2C, 4, 100, false, 116, 12, 0},
        {0x003E84, 0, 100, false, 114, 11, 0},  {0x003E84, 0, 0, false, 130, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " D3 " << c.d3
                                        << (c.carry ? " carry set" : ""));
        GameMachine m;
        set_column(m, 0x0300, 15, 0);
        m.d(3) = c.d3;
        m.d(1) = 0;
        m.d(0) = 0x0300;
        m.write16(SPRITE_WORD, 0x0300);
        set_ccr(m, c.carry ? 0x11 : 0x00);
        const uint32_t step = (c.entry - STEP_0) / STEP_LENGTH;
        ASSERT_EQ(step_start(step) + c.offset, c.entry);
        const uint32_t steps_after = 15 - step;
        const uint32_t writes = 2 * steps_after + (c.offset <= 8 ? 2 : 1);
        const bool loads_at_entry = c.offset == 4 || (c.offset == 0 && c.d3 == 0);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.first_step_cycles + 114 * steps_after + 22 + 16 * c.later_loads,
                     c.first_step_instructions + 11 * steps_after + 2 + 2 * c.later_loads);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), LOOP_END);
        EXPECT_EQ(m.d(5), 0x55550000u | (COLUMN - 1));
        EXPECT_EQ(m.a(0), TILE_WORDS + 2 * (steps_after + (c.offset <= 8 ? 1 : 0)));
        EXPECT_EQ(m.a(1), OFFSETS + steps_after + (c.offset <= 16 ? 1 : 0));
        EXPECT_EQ(m.a(2), BIT_PAIRS + (loads_at_entry ? 1 : 0) + c.later_loads);
        EXPECT_EQ(video_state.vram_addr, COLUMN + writes);
        EXPECT_EQ(ccr(), 0x00) << "the flags of SUBQ.W #1 on $2FC0";
    }
}

// $003E00 runs MOVEQ #3,D3 without the byte load before it: step 12 tests D1 as found.
TEST(TileListWriter2ResumePoints, MoveqEntryKeepsTheBitsInD1) {
    GameMachine m;
    set_column(m, 0x0300, 15, 0);
    m.d(3) = 0;
    m.d(1) = 0x80;
    m.write8(BIT_PAIRS, 0x40);
    m.run_block(0x003E00);
    EXPECT_EQ(vram(COLUMN + 1), 0x0310) << "step 12: bit 7 of D1";
    EXPECT_EQ(m.a(2), BIT_PAIRS) << "no byte loaded";
    EXPECT_EQ(m.d(3), 0u) << "3, then steps 13 to 15";
}

// Whole calls from the set-up (interpreted up to the column head) with the tail stood in: the
// columns' tile lists from the last sprite down, the words in each, and the state at the return.
TEST(TileListWriter2ResumePoints, WholeCallsFillTheSpritesFromTheLastDown) {
    struct Case {
        const char* what;
        uint16_t w;
        uint8_t c;
        uint16_t d5;
        uint16_t base;
        std::vector<uint8_t> offsets, bit_pairs;
        std::vector<uint16_t> lists;       // column by column
        std::vector<uint16_t> attributes;  // tile by tile
        int64_t cycles;
    };
    const Case cases[] = {
        {"two columns of two tiles", 1, 1, 0x0400, 0x0500, {1, 2, 3, 4}, {0xC0},
         {0x0440, 0x0400}, {0x0612, 0x0700, 0x0800, 0x0900},
         154 + 2 * (2 * 114 + 22) + 16 + 16 + 38 + 30 + 2 * 16},
        {"three columns of one tile, D5 not yet aligned", 0, 2, 0x0117, 0x0100, {0, 0, 0}, {0x00},
         {0x0180, 0x0140, 0x0100}, {0x0100, 0x0100, 0x0100},
         154 + 3 * (114 + 22) + 16 + 2 * 38 + 30 + 3 * 16},
        {"five tiles a column: the bits run on across the column boundary", 4, 1, 0x2000, 0x0100,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0x00, 0x20, 0x80},
         {0x2040, 0x2000}, {0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0110, 0x0100, 0x0100, 0x0110, 0x0100},
         154 + 2 * (5 * 114 + 22) + 3 * 16 + 2 * 10 + 38 + 30 + 2 * 16},
        {"one column of sixteen tiles", 15, 0, 0x7FC0, 0x0300, std::vector<uint8_t>(16, 0),
         {0x40, 0x00, 0x00, 0x01}, {0x7FC0},
         {0x0302, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300,
          0x0300, 0x0300, 0x0300, 0x0300, 0x0302},
         126 + 16 * 114 + 22 + 4 * 16 + 2 * 6 + 30 + 16},
        {"fourteen tiles: the bit-pair bytes are loaded at steps 2, 6, 10 and 14", 13, 0, 0x7FC0, 0x0300,
         std::vector<uint8_t>(14, 0), {0x00, 0x40, 0x00, 0x00}, {0x7FC0},
         {0x0300, 0x0300, 0x0300, 0x0300, 0x0302, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300,
          0x0300, 0x0300, 0x0300},
         126 + 14 * 114 + 22 + 4 * 16 + 6 + 30 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column(m, c.base, c.w, c.c);
        for (size_t i = 0; i < c.offsets.size(); ++i) m.write8(OFFSETS + static_cast<uint32_t>(i), c.offsets[i]);
        for (size_t i = 0; i < c.bit_pairs.size(); ++i) m.write8(BIT_PAIRS + static_cast<uint32_t>(i), c.bit_pairs[i]);
        m.d(5) = 0x55550000u | c.d5;
        m.d(3) = 0x33333333;
        m.d(6) = 0x66666666;
        m.d(7) = 0x77777777;
        m.a(3) = 0x00333333;
        struct TailCall {
            uint16_t d5, vram_addr;
            uint32_t return_address;
        };
        std::vector<TailCall> tail_calls;
        m.stand_in(WRITER_TAIL, [&](GameMachine& g) {
            tail_calls.push_back({static_cast<uint16_t>(g.d(5)), video_state.vram_addr, g.read32(g.a(7))});
        });
        Counters before = counters();
        ASSERT_TRUE(m.call(0x003BA8));
        EXPECT_EQ(cpu.cycles - before.cycles, c.cycles);
        const uint32_t rows = c.w + 1u, columns = c.c + 1u;
        ASSERT_EQ(tail_calls.size(), columns);
        for (uint32_t col = 0; col < columns; ++col) {
            SCOPED_TRACE(testing::Message() << "column " << col);
            const uint16_t list = c.lists[col];
            EXPECT_EQ(tail_calls[col].d5, static_cast<uint16_t>(list - 1));
            EXPECT_EQ(tail_calls[col].vram_addr, list + 2 * rows);
            EXPECT_EQ(tail_calls[col].return_address, LOOP_END);
            for (uint32_t j = 0; j < rows; ++j) {
                const uint32_t tile = col * rows + j;
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * j)), 0x1000 + tile) << "tile " << tile;
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * j + 1)), c.attributes[tile]) << "tile " << tile;
            }
        }
        const uint32_t tiles = rows * columns;
        EXPECT_EQ(m.a(0), TILE_WORDS + 2 * tiles);
        EXPECT_EQ(m.a(1), OFFSETS + tiles);
        EXPECT_EQ(m.a(2), BIT_PAIRS + (tiles + 3) / 4);
        EXPECT_EQ(m.d(5), 0x55550000u | static_cast<uint16_t>((c.d5 & 0xFFC0) - 1)) << "one below the first sprite's list";
        EXPECT_EQ(m.d(7), 0x0000FFFFu);
        EXPECT_EQ(m.d(6), 46u * c.w);
        EXPECT_EQ(m.a(3), first_step(c.w));
        EXPECT_EQ(m.d(2), 0x22222222u) << "never touched";
        EXPECT_EQ(m.d(4), 0x44444444u) << "never touched";
    }
}

}  // namespace
