// sprite_column_writer_10: flipped pieces through the column set-up (the data's first column in
// the run's last sprite, every attribute word keeping the flip bit), the borrow below sprite 0,
// the column end's exits and the copies entered inside a column or in the column end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_column_writer_fixture.h"

namespace {

using namespace column_writers;

using PieceCase = sprite_writers::WholePieceCase;

const PieceCase piece_cases[] = {
    {"one tile a column, three columns", 0xFF, 0, 2, {0xE4}, 5},
    {"sixteen tiles, one column", 0xFF, 15, 0, {0x1B, 0xFF, 0x80, 0x01}, 0x20},
    {"three tiles, two columns: the mask byte runs on into the next column", 0xFF, 2, 1, {0x93, 0x6C}, 3},
    {"the tail after every column, D6 = $FF", 0xFE, 1, 2, {0xA5, 0x5A}, 0x40},
};

TEST(SpriteColumnWriter10, DrawsFlippedPiecesFromTheLastSprite) {
    for (const PieceCase& c : piece_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        m.write16(SPRITE_TABLE_INDEX, 0x0010);
        Piece p;
        p.blank_code = c.tail_code;
        p.attribute = 0x2C05;
        p.rows_minus_1 = c.rows_minus_1;
        p.columns_minus_1 = c.columns_minus_1;
        p.masks = c.bits;
        const PieceRun run = run_piece(m, p, c.sprite);
        ASSERT_TRUE(run.returned);
        expect_piece_drawn(p, c.sprite);
        for (uint32_t i = 0; i < p.tiles(); ++i) EXPECT_EQ(attribute_word(p, i) & 1, 1) << "tile " << i;

        const uint32_t rows = p.rows_minus_1 + 1u, t = p.tiles();
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0010 + p.columns_minus_1 + 1);
        EXPECT_EQ(m.d(5) >> 16, (64 * (c.sprite - 1) + 2 * rows) & 0xFFFF) << "one sprite before the run";
        EXPECT_EQ(m.d(5) & 0xFFFF, attribute_word(p, t - 1));
        EXPECT_EQ(m.a(2), DATA + 3 * t + (t + 3) / 4);

        EXPECT_EQ(run.tail_calls, expected_tail_calls(drawn(p, c.sprite), c.tail_code, WRITER_10_RETURN));
    }
}

// A run that starts at sprite 0: the last SUB.L D0,D5 borrows.
TEST(SpriteColumnWriter10, RunFromSpriteZeroBorrowsAtTheEnd) {
    GameMachine m;
    clear_vram();
    Piece p;
    p.attribute = 0x0101;
    p.rows_minus_1 = 2;
    const PieceRun run = run_piece(m, p, 0);
    ASSERT_TRUE(run.returned);
    EXPECT_EQ(m.d(5) >> 16, 0xFFC0u + 6);
    EXPECT_EQ(m.flag(FLAG_C), 1);
    EXPECT_EQ(m.flag(FLAG_X), 1);
    expect_piece_drawn(p, 0);
}

// The writer's first instruction: a fresh mask count, the loop head, the jump.
TEST(SpriteColumnWriter10, StartClearsTheMaskCount) {
    GameMachine m;
    m.d(3) = 0x00070005;
    m.d(5) = 0x0123FFFF;
    m.a(3) = writer_10_step(15);
    const Counters before = counters();
    m.run_block(WRITER_10_START);
    expect_added(before, 26, 3);
    EXPECT_EQ(m.d(3), 0u);
    EXPECT_EQ(m.d(5), 0x01000000u);
    EXPECT_EQ(m.pc(), writer_10_step(15));
}

// The column end's exits without the tail, from the copies at its SUB.L and ADD.B and from the
// return point: a budget reached at the back edge stops before the loop head.
TEST(SpriteColumnWriter10, ColumnEndExits) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d6;
        uint16_t d7;
        int64_t budget_after;
        uint32_t pc;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"SUB.L, the last column: RTS", 0x005DD6, 0, 0, 0, GameMachine::RETURN_SENTINEL, 36, 3},
        {"SUB.L, budget reached", 0x005DD6, 0, 1, 16, WRITER_10_HEAD, 16, 2},
        {"SUB.L, under budget: the loop head", 0x005DD6, 0, 1, 17, writer_10_step(3), 38, 4},
        {"return point, budget reached", WRITER_10_RETURN, 0, 2, 32, WRITER_10_HEAD, 32, 3},
        {"ADD.B onto D6 = $FF carries: no tail", 0x005DC6, 0xFF, 0, 0, GameMachine::RETURN_SENTINEL, 12 + 26 + 6 + 30,
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(RECORD + 13, 0x01);
        m.write16(SPRITE_TABLE_INDEX, 7);
        m.a(4) = RECORD;
        m.a(3) = writer_10_step(3);
        m.d(0) = 0x00400000;
        m.d(5) = 0x04221234;
        m.d(6) = c.d6;
        m.d(7) = c.d7;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const Counters before = counters();
        m.run_block(c.entry, cpu.cycles + c.budget_after);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(5), c.pc == writer_10_step(3) ? 0x03C00000u : 0x03E21234u);
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), c.entry == 0x005DD6 ? 7 : 8);
    }
}

// Copies entered inside a column run it to the tail call: the cost with no mask bit set and no
// mask byte due (the copy at $005D94 loads one regardless), and the return point pushed.
TEST(SpriteColumnWriter10, ResumeCopiesRunToTheTail) {
    struct Case {
        uint32_t entry;
        uint64_t instructions;
        int64_t cycles;
        uint32_t mask_bytes;
    };
    const Case cases[] = {
        {0x005B1C, 188, 1858, 0}, {0x005B96, 154, 1528, 0}, {0x005BB8, 146, 1444, 0},
        {0x005D94, 19, 186, 1},   {0x005DB8, 8, 78, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        Piece p;
        p.blank_code = 0x10;
        p.rows_minus_1 = 15;
        load_column_state(m, p, 4);
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.read32(stack - 4), WRITER_10_RETURN);
        EXPECT_EQ(m.a(2), DATA + 3 * 16 + c.mask_bytes);
    }
}

// The final RTS alone takes the long it pops as it is.
TEST(SpriteColumnWriter10, FinalReturnAlone) {
    GameMachine m;
    m.a(7) = 0x10EFFC;
    m.write32(0x10EFFC, 0x01005A7C);
    const Counters before = counters();
    m.run_block(0x005DDC);
    expect_added(before, 16, 1);
    EXPECT_EQ(m.pc(), 0x01005A7Cu);
    EXPECT_EQ(m.a(7), 0x10F000u);
}

// Entries in an instruction's extension words: ORI.B #$01,(A0) on the next tile word, with
// ORI.B #$45,D6 in front of it from $005BAA (its D6 replaced at the column end), and ORI.B
// #$45,D4 from $005C1C, which every later ADD.L D4,D5 adds.
TEST(SpriteColumnWriter10, MisalignedEntriesKeepTheirDecodedEffects) {
    struct Case {
        uint32_t entry;
        uint16_t next_tile_word;
        uint32_t d4;
    };
    const Case cases[] = {
        {0x005B7A, 0x4100, 0x00010000}, {0x005BAA, 0x4100, 0x00010000}, {0x005C1C, 0x4000, 0x00010045}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        Piece p;
        p.blank_code = 0x10;
        p.rows_minus_1 = 15;
        load_column_state(m, p, 4);
        m.write16(DATA, 0x4000);
        m.d(6) = 0;
        m.run_block(c.entry);
        EXPECT_EQ(m.read16(DATA), c.next_tile_word);
        EXPECT_EQ(m.d(4), c.d4);
        EXPECT_EQ(m.d(6), 0x11u) << "set by the column end";
        EXPECT_EQ(m.pc(), TAIL);
    }
}

}  // namespace
