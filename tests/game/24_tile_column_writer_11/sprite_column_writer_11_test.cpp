// sprite_column_writer_11: whole objects from the loop head (sprites left to right, the flag
// stream across columns, the tail after each column), the loop head, the column end and its
// copies, the count of sprites and the budget at the back edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_column_writer_11_fixture.h"

namespace {

using namespace writer_11;

using ObjectCase = sprite_writers::WholePieceCase;

const ObjectCase object_cases[] = {
    {"one tile a column, three columns, no tail", 0xFF, 0, 2, {0xE4}, 5},
    {"sixteen tiles, one column (units 0 to 2 interpreted)", 0xFF, 15, 0, {0x1B, 0xFF, 0x80, 0x01}, 0x20},
    {"five tiles, two columns: the flag byte runs on into the next column", 0xFF, 4, 1, {0x93, 0x6C, 0xC3}, 3},
    {"four tiles, two columns, the tail with D6 = $FF", 0xFE, 3, 1, {0xA5, 0x5A}, 0x40},
    {"two tiles, two columns, the tail with D6 = 1", 0x00, 1, 1, {0x0F}, 0x100},
    {"eight tiles from unit 8", 0x7F, 7, 0, {0xFF, 0x00}, 0x17C},
    {"sixteen tiles, two columns, every flag bit set: + 2 in every unit", 0xFF, 15, 1, std::vector<uint8_t>(8, 0xFF), 0x30},
    {"sixteen tiles, two columns, only the second flag bits", 0xFF, 15, 1, std::vector<uint8_t>(8, 0x55), 0x60},
};

TEST(SpriteColumnWriter11, DrawsWholeObjectsLeftToRight) {
    for (const ObjectCase& c : object_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        std::vector<TailCall> calls;
        record_tail_calls(m, calls);
        m.write16(SPRITE_TABLE_INDEX, 0x0010);
        Object o;
        o.tail_code = c.tail_code;
        o.sprite_word = 0x2C04;
        o.tiles_minus_1 = c.rows_minus_1;
        o.columns_minus_1 = c.columns_minus_1;
        o.flags = c.bits;
        load_registers(m, o, c.sprite);
        ASSERT_TRUE(m.call(HEAD));

        const uint32_t rows = o.rows(), t = o.tiles(), columns = o.columns_minus_1 + 1u;
        const DrawnPiece drawn{rows, columns, [&](uint32_t col) { return c.sprite + col; },
                               [&](uint32_t i) { return tile_word(o, i); },
                               [&](uint32_t i) { return attribute_word(o, i); }};
        expect_drawn(drawn);
        EXPECT_EQ(calls, expected_tail_calls(drawn, c.tail_code, RETURN_POINT));
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0010 + columns) << "one count a column";
        EXPECT_EQ(m.d(5), ((64 * (c.sprite + columns) + 2 * rows) & 0xFFFF) << 16 | attribute_word(o, t - 1))
            << "one sprite past the last column, not masked";
        EXPECT_EQ(m.read16(SPRITE_WORD), sprite_word_of(o, t - 1)) << "without the + 2";
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(6), static_cast<uint8_t>(c.tail_code + 1)) << "the stood-in tail leaves D6 alone";
        EXPECT_EQ(m.a(0), DATA + t);
        EXPECT_EQ(m.a(1), DATA + 2 * t);
        EXPECT_EQ(m.a(2), DATA + 2 * t + (t + 3) / 4) << "a flag byte every fourth tile";
        EXPECT_EQ(m.d(3), 3 - (t - 1) % 4);
        EXPECT_EQ(m.d(4), 0x00010000u);
    }
}

// The loop head, then a one-tile column that calls the tail: the first tile loads a flag byte,
// and the return point is pushed as a long, high word first.
TEST(SpriteColumnWriter11, TailCallPushesTheReturnPoint) {
    GameMachine m;
    clear_vram();
    Object o;
    o.tail_code = 0x05;
    load_registers(m, o, 9);
    m.run_block(HEAD);
    EXPECT_EQ(m.pc(), unit(15));
    EXPECT_EQ(m.d(5), (64u * 9) << 16);
    const uint32_t stack = m.a(7);
    const Counters before = counters();
    m.run_block(unit(15));
    expect_added(before, 142 + 16 + 46, 15 + 2 + 4);
    EXPECT_EQ(m.pc(), TAIL);
    EXPECT_EQ(m.a(7), stack - 4);
    EXPECT_EQ(m.read16(stack - 4), 0x0000);
    EXPECT_EQ(m.read16(stack - 2), 0x6178);
    EXPECT_EQ(m.d(6), 6u);
}

TEST(SpriteColumnWriter11, LoopHeadRoundsDownToTheSprite) {
    GameMachine m;
    m.a(3) = unit(12);
    m.d(5) = 0x12345678;
    set_ccr(m, 0x1F);
    const Counters before = counters();
    m.run_block(HEAD);
    expect_added(before, 22, 2);
    EXPECT_EQ(m.d(5), 0x12000000u);
    EXPECT_EQ(m.pc(), unit(12));
    EXPECT_EQ(ccr(), 0x10) << "X kept, N Z V C of the AND";
}

// The column end from its first instruction, with byte 13 deciding the tail: D6, the flags the
// ADD.B leaves and hands over, and the cost up to the exit.
TEST(SpriteColumnWriter11, ColumnEndHandsTheTailItsCount) {
    for (const TailCodeCase& c : tail_code_cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "byte 13 $" << int{c.code});
        GameMachine m;
        m.a(4) = RECORD;
        set_ccr(m, 0x1F);
        expect_tail_count(m, c, COLUMN_END, 46, 4, RETURN_POINT);
    }
}

// Byte 13 = $FF skips the tail; the column still counts. From the column end and from its
// BCS.W (with the carry found there), to each loop exit.
TEST(SpriteColumnWriter11, LoopTailExits) {
    const LoopTailCase cases[] = {
        {"last column: RTS", COLUMN_END, 0, INT64_MAX / 2, GameMachine::RETURN_SENTINEL, 78, 7},
        {"budget reached exactly", COLUMN_END, 3, 58, HEAD, 58, 6},
        {"one cycle short: the loop head runs", COLUMN_END, 3, 59, unit(13), 80, 8},
        {"from the BCS.W, last column", 0x006170, 0, INT64_MAX / 2, GameMachine::RETURN_SENTINEL, 62, 5},
        {"from the BCS.W, budget", 0x006170, 1, 42, HEAD, 42, 4},
        {"from the BCS.W, next column", 0x006170, 1, 43, unit(13), 64, 6},
        {"from the tail's return, last column", RETURN_POINT, 0, INT64_MAX / 2, GameMachine::RETURN_SENTINEL, 52, 4},
        {"from the tail's return, budget", RETURN_POINT, 2, 32, HEAD, 32, 3},
        {"from the tail's return, next column", RETURN_POINT, 2, 33, unit(13), 54, 5},
    };
    for (const LoopTailCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = RECORD;
        m.d(5) = 0xFFFFFFFF;  // $003FFFFF after ADD.L D0,D5, with its carry
        // The carry set is the one the column end's ADD.B leaves for $FF.
        const uint32_t stack = run_loop_tail(m, c, unit(13));
        if (c.entry == COLUMN_END) {
            EXPECT_EQ(m.d(6), 0u);
        }
        if (c.pc == unit(13)) {
            EXPECT_EQ(m.d(5), 0u) << "masked by the loop head";
            EXPECT_EQ(ccr(), 0x14) << "Z of the AND, X of ADD.L D0,D5";
        } else {
            EXPECT_EQ(m.d(5), 0x003FFFFFu) << "not masked";
            EXPECT_EQ(ccr(), 0x11) << "X and C of ADD.L D0,D5";
        }
        EXPECT_EQ(m.a(7), c.pc == GameMachine::RETURN_SENTINEL ? stack + 4 : stack);
    }
}

// Entered at the BCS.W with the carry clear, the copy calls the tail with D6 and the other
// flags exactly as it found them.
TEST(SpriteColumnWriter11, BranchCopyTakesTheFlagsItFinds) {
    GameMachine m;
    m.d(6) = 0x000000C3;
    set_ccr(m, 0x1E);
    const Counters before = counters();
    m.run_block(0x006170);
    expect_added(before, 30, 2);
    EXPECT_EQ(m.pc(), TAIL);
    EXPECT_EQ(m.d(6), 0xC3u);
    EXPECT_EQ(ccr(), 0x1E);
}

TEST(SpriteColumnWriter11DeathTest, StopsTheRunWhenEnteredElsewhere) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameMachine m;
    NativeRoutine routine = lookup_entry(HEAD);
    ASSERT_NE(routine, nullptr);
    m.pc() = 0x005E24;
    EXPECT_DEATH(routine(), "recompiled routine entered at \\$005E24, which it does not contain");
}

}  // namespace
