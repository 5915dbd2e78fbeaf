// sprite_column_writer_14: whole objects from the loop head (sprites from the last back to the
// first, the flag stream across columns, the tail after each column), the loop head, the column
// end, the count of sprites and the budget at the back edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_column_writer_14_fixture.h"

namespace {

using namespace writer_14;

using ObjectCase = sprite_writers::WholePieceCase;

const ObjectCase object_cases[] = {
    {"one tile a column, three columns, no tail", 0xFF, 0, 2, {0xE4}, 5},
    {"sixteen tiles, one column (step 1 interpreted)", 0xFF, 15, 0, {0x1B, 0xFF, 0x80, 0x01}, 0x20},
    {"five tiles, two columns: the flag byte runs on into the next column", 0xFF, 4, 1, {0x93, 0x6C, 0xC3}, 3},
    {"fourteen tiles, two columns, the tail with D6 = $FF", 0xFE, 13, 1, {0xA5, 0x5A, 0xFF, 0x00, 0x3C, 0xC3, 0x99}, 0x40},
    {"three tiles, two columns: the second starts at the first byte's fourth pair; D6 = 1", 0x00, 2, 1, {0x1E, 0xB4}, 0x101},
    {"seven tiles, three columns, from the interpreter", 0x7F, 6, 2, {0xFF, 0x00, 0x55, 0xAA, 0x0F, 0xF0}, 0x17C},
};

TEST(SpriteColumnWriter14, DrawsWholeObjectsFromTheLastSpriteBack) {
    for (const ObjectCase& c : object_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        std::vector<TailCall> calls;
        record_tail_calls(m, calls);
        m.write16(SPRITE_TABLE_INDEX, 0x0010);
        Object o;
        o.tail_code = c.tail_code;
        o.tiles_minus_1 = c.rows_minus_1;
        o.columns_minus_1 = c.columns_minus_1;
        o.flags = c.bits;
        load_registers(m, o, c.sprite);
        ASSERT_TRUE(m.call(HEAD));

        const uint32_t rows = o.rows(), t = o.tiles(), columns = o.columns_minus_1 + 1u;
        const DrawnPiece drawn{rows, columns, [&](uint32_t col) { return c.sprite - col; }, tile_word,
                               [&](uint32_t i) { return attribute_word(o, i); }, "map"};
        expect_drawn(drawn);
        EXPECT_EQ(calls, expected_tail_calls(drawn, c.tail_code, RETURN_POINT));
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0010 + columns) << "one count a column";
        const uint32_t last_block = 64 * (c.sprite - o.columns_minus_1);
        EXPECT_EQ(m.d(5), ((last_block + 2 * rows - 64) & 0xFFFF) << 16 | attribute_word(o, t - 1))
            << "one sprite before the last column, not masked";
        EXPECT_EQ(m.d(2), 0xBEEF0000u | attribute_word(o, t - 1)) << "the high word is not used";
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(6), c.tail_code == 0xFF ? 0u : c.tail_code + 1u) << "the stood-in tail leaves D6 alone";
        EXPECT_EQ(m.a(0), TILES + 2 * t);
        EXPECT_EQ(m.a(2), FLAGS + (t + 3) / 4) << "a flag byte every fourth tile";
        EXPECT_EQ(m.d(3), 3 - (t - 1) % 4);
        EXPECT_EQ(m.d(4), 0x00010000u);
        EXPECT_EQ(m.d(0), 0x00400000u);
        EXPECT_EQ(m.a(3), first_step(rows));
    }
}

// The loop head, then a one-tile column that calls the tail: the first tile loads a flag byte,
// and the return point is pushed as a long, high word first.
TEST(SpriteColumnWriter14, TailCallPushesTheReturnPoint) {
    GameMachine m;
    clear_vram();
    Object o;
    o.tail_code = 0x05;
    o.flags = {0xC0};
    load_registers(m, o, 9);
    m.run_block(HEAD);
    EXPECT_EQ(m.pc(), step(16));
    EXPECT_EQ(m.d(5), (64u * 9) << 16);
    const uint32_t stack = m.a(7);
    const Counters before = counters();
    m.run_block(step(16));
    expect_added(before, 126 + 46, 16 + 4);
    EXPECT_EQ(m.pc(), TAIL);
    EXPECT_EQ(m.a(7), stack - 4);
    EXPECT_EQ(m.read16(stack - 4), 0x0000);
    EXPECT_EQ(m.read16(stack - 2), 0x6AE4);
    EXPECT_EQ(m.d(6), 6u);
    EXPECT_EQ(m.d(5), (64u * 9 + 2) << 16 | 0x2C13);
    EXPECT_EQ(vram(64 * 9), tile_word(0));
    EXPECT_EQ(vram(64 * 9 + 1), 0x2C13) << "tile number bit 16 and the vertical flip";
}

TEST(SpriteColumnWriter14, LoopHeadRoundsDownToTheSprite) {
    GameMachine m;
    m.a(3) = step(12);
    m.d(5) = 0x12345678;
    set_ccr(m, 0x1F);
    const Counters before = counters();
    m.run_block(HEAD);
    expect_added(before, 22, 2);
    EXPECT_EQ(m.d(5), 0x12000000u);
    EXPECT_EQ(m.pc(), step(12));
    EXPECT_EQ(ccr(), 0x10) << "X kept, N Z V C of the AND";
}

// No routine starts at the column end: step 16 runs one tile (no flag byte due, both bits clear,
// 94 cycles and 12 instructions) into it.
void load_last_tile(GameMachine& m, uint32_t d5) {
    m.a(0) = TILES;
    m.write16(TILES, tile_word(0));
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(1) = 0;
    m.d(2) = 0x2C01;
    m.d(3) = 100;
    m.d(4) = 0x00010000;
    m.d(5) = d5;
}

// The column end with byte 13 deciding the tail: D6, the flags the ADD.B leaves and hands over,
// and the cost up to the exit.
TEST(SpriteColumnWriter14, ColumnEndHandsTheTailItsCount) {
    for (const TailCodeCase& c : tail_code_cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "byte 13 $" << int{c.code});
        GameMachine m;
        load_last_tile(m, 0x01000000);
        expect_tail_count(m, c, step(16), 94 + 46, 12 + 4, RETURN_POINT);
        EXPECT_EQ(m.d(5), 0x01022C01u) << "after the column's last write";
    }
}

// Byte 13 = $FF skips the tail; the column still counts. From step 16 through the column end and
// from the tail's return, to each loop exit.
TEST(SpriteColumnWriter14, LoopTailExits) {
    const LoopTailCase cases[] = {
        {"last column: RTS", step(16), 0, INT64_MAX / 2, GameMachine::RETURN_SENTINEL, 94 + 78, 12 + 7},
        {"budget reached exactly", step(16), 3, 94 + 58, HEAD, 94 + 58, 12 + 6},
        {"one cycle short: the loop head runs", step(16), 3, 94 + 59, step(13), 94 + 80, 12 + 8},
        {"from the tail's return, last column", RETURN_POINT, 0, INT64_MAX / 2, GameMachine::RETURN_SENTINEL, 52, 4},
        {"from the tail's return, budget", RETURN_POINT, 2, 32, HEAD, 32, 3},
        {"from the tail's return, next column", RETURN_POINT, 2, 33, step(13), 54, 5},
    };
    for (const LoopTailCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // Either way D5 is $FFC02C01 after SUB.L D0,D5, which borrows.
        load_last_tile(m, c.entry == RETURN_POINT ? 0x00002C01 : 0xFFFE0000);
        const uint32_t stack = run_loop_tail(m, c, step(13));
        EXPECT_EQ(m.d(6), c.entry == RETURN_POINT ? 0x1234u : 0u);
        if (c.pc == step(13)) {
            EXPECT_EQ(m.d(5), 0xFFC00000u) << "masked by the loop head";
            EXPECT_EQ(ccr(), 0x18) << "N of the AND, X of SUB.L D0,D5";
        } else {
            EXPECT_EQ(m.d(5), 0xFFC02C01u) << "not masked";
            EXPECT_EQ(ccr(), 0x19) << "X, N and C of SUB.L D0,D5";
        }
        EXPECT_EQ(m.a(7), c.pc == GameMachine::RETURN_SENTINEL ? stack + 4 : stack);
    }
}

TEST(SpriteColumnWriter14DeathTest, StopsTheRunWhenEnteredElsewhere) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameMachine m;
    NativeRoutine routine = lookup_entry(HEAD);
    ASSERT_NE(routine, nullptr);
    m.pc() = 0x006830;
    EXPECT_DEATH(routine(), "recompiled routine entered at \\$006830, which it does not contain");
}

// Sixteen tiles, so that all sixteen steps run; the flag pairs give every step each of the
// four bit combinations across the two columns.
TEST(SpriteColumnWriter14, EveryStepKeepsPaletteAndHorizontalFlip) {
    for (const uint16_t attributes : {uint16_t{0xFFFF}, uint16_t{0x8001}, uint16_t{0x7F00}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "D2 $" << attributes);
        GameMachine m;
        clear_vram();
        Object o;
        o.attributes = attributes;
        o.tiles_minus_1 = 15;
        o.columns_minus_1 = 1;
        o.flags = {0x1B, 0xE4, 0x1B, 0xE4, 0xE4, 0x1B, 0xE4, 0x1B};
        load_registers(m, o, 0x30);
        ASSERT_TRUE(m.call(HEAD));
        for (uint32_t col = 0; col < 2; ++col) {
            const uint32_t sprite = 0x30 - col;
            for (uint32_t r = 0; r < 16; ++r) {
                SCOPED_TRACE(testing::Message() << "column " << col << " step " << r + 1);
                EXPECT_EQ(vram(64 * sprite + 2 * r), tile_word(16 * col + r));
                EXPECT_EQ(vram(64 * sprite + 2 * r + 1), attribute_word(o, 16 * col + r));
            }
        }
    }
}

}  // namespace
