// sprite_column_writer_9: whole pieces through the column set-up (sprites left to right, the mask
// stream across columns, the tail after each column), the attribute word of one tile, the column
// end's count and back edge, and the copies entered inside a column.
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

const std::vector<PieceCase>& piece_cases = six_whole_pieces;

TEST(SpriteColumnWriter9, DrawsWholePiecesLeftToRight) {
    for (const PieceCase& c : piece_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        m.write16(SPRITE_TABLE_INDEX, 0x0010);
        Piece p;
        p.blank_code = c.tail_code;
        p.attribute = 0x2C04;
        p.rows_minus_1 = c.rows_minus_1;
        p.columns_minus_1 = c.columns_minus_1;
        p.masks = c.bits;
        const PieceRun run = run_piece(m, p, c.sprite);
        ASSERT_TRUE(run.returned);
        expect_piece_drawn(p, c.sprite);

        const uint32_t rows = p.rows_minus_1 + 1u, t = p.tiles();
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0010 + p.columns_minus_1 + 1) << "one count a column";
        EXPECT_EQ(m.d(5) >> 16, (64 * (c.sprite + p.columns_minus_1 + 1) + 2 * rows) & 0xFFFF)
            << "one sprite past the run";
        EXPECT_EQ(m.d(5) & 0xFFFF, attribute_word(p, t - 1));
        EXPECT_EQ(m.read16(SPRITE_WORD), (p.attribute + (palette_step(t - 1) << 8)) & 0xFFFF);
        EXPECT_EQ(m.a(0), DATA + 2 * t);
        EXPECT_EQ(m.a(1), DATA + 3 * t);
        EXPECT_EQ(m.a(2), DATA + 3 * t + (t + 3) / 4) << "a mask byte every fourth tile";

        EXPECT_EQ(run.tail_calls, expected_tail_calls(drawn(p, c.sprite), c.tail_code, WRITER_9_RETURN));
    }
}

// Word +14 = $F103, palette step $20, both mask bits set: sprite_word $1103 (the carry out of
// the palette byte is lost), the attribute word $1103 OR $0010 plus 2.
TEST(SpriteColumnWriter9, AttributeWordOfOneTile) {
    GameMachine m;
    clear_vram();
    Piece p;
    p.attribute = 0xF103;
    load_column_state(m, p, 2);
    m.write8(DATA + 2, 0x20);
    m.a(1) = DATA + 2;
    m.d(1) = 0xC0;
    m.a(3) = writer_9_step(15);
    m.run_block(writer_9_step(15));
    EXPECT_EQ(m.read16(SPRITE_WORD), 0x1103);
    EXPECT_EQ(vram(64 * 2 + 1), 0x1115);
}

TEST(SpriteColumnWriter9, SpriteTableIndexWraps) {
    GameMachine m;
    m.write16(SPRITE_TABLE_INDEX, 0xFFFF);
    m.d(7) = 0;
    m.a(7) = 0x10F000 - 4;
    m.write32(m.a(7), 0x00001234);
    m.run_block(WRITER_9_RETURN);
    EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0000);
    EXPECT_EQ(m.pc(), 0x001234u) << "the last column: RTS";
    EXPECT_EQ(m.a(7), 0x10F000u);
}

// A one-tile column without the tail from step 15: the column costs 138 + 58 up to the taken
// back edge; a budget reached there stops before the loop head, else the loop head runs on.
TEST(SpriteColumnWriter9, BudgetIsComparedAtTheBackEdgeOnly) {
    struct Case {
        const char* what;
        int64_t budget_after;
        uint8_t columns_left;
        uint32_t pc;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"budget reached exactly", 196, 1, WRITER_9_HEAD, 196, 20},
        {"one cycle short of it: the loop head runs", 197, 1, writer_9_step(15), 218, 22},
        {"the last column returns, whatever the budget", 0, 0, GameMachine::RETURN_SENTINEL, 216, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        Piece p;
        p.columns_minus_1 = c.columns_left;
        load_column_state(m, p, 7);
        m.a(3) = writer_9_step(15);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const Counters before = counters();
        m.run_block(writer_9_step(15), cpu.cycles + c.budget_after);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(vram(64 * 7), tile_word(0));
        const uint32_t after_column = (64 * 8 + 2) << 16 | 0x0300;
        if (c.pc == writer_9_step(15)) {
            EXPECT_EQ(m.d(5), (64u * 8) << 16) << "masked by the loop head";
        } else {
            EXPECT_EQ(m.d(5), after_column) << "not masked";
        }
        EXPECT_EQ(m.d(7) & 0xFFFF, c.columns_left ? 0u : 0xFFFFu);
    }
}

// Copies entered inside a column run it to the tail call: the cost with no mask bit set and no
// mask byte due, and the return point pushed.
TEST(SpriteColumnWriter9, ResumeCopiesRunToTheTail) {
    struct Case {
        uint32_t entry;
        uint64_t instructions;
        int64_t cycles;
    };
    const Case cases[] = {
        {0x005776, 196, 1942}, {0x005794, 189, 1866}, {0x0057C0, 177, 1742},
        {0x005908, 88, 874},   {0x005962, 64, 642},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        Piece p;
        p.blank_code = 0x10;
        p.rows_minus_1 = 15;
        load_column_state(m, p, 4);
        const Counters before = counters();
        run_to_tail(m, c.entry, WRITER_9_RETURN);
        expect_added(before, c.cycles, c.instructions);
    }
}

// Entries in a branch's displacement word: ORI.B #$45,D4 makes every later ADD.L D4,D5 of the
// column add $45 to the written word as well; ORI.B #$01,(A0) sets bit 0 of the next tile
// word's high byte, in work RAM but not in program ROM.
TEST(SpriteColumnWriter9, MisalignedEntriesKeepTheirDecodedEffects) {
    for (uint32_t entry : {0x005794u, 0x005898u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << entry);
        GameMachine m;
        clear_vram();
        Piece p;
        load_column_state(m, p, 4);
        m.run_block(entry);
        EXPECT_EQ(m.d(4), 0x00010045u);
    }
    {
        GameMachine m;
        clear_vram();
        Piece p;
        load_column_state(m, p, 4);
        m.write16(DATA, 0x4000);
        m.run_block(0x005962);
        EXPECT_EQ(m.read16(DATA), 0x4100);
        EXPECT_EQ(vram(256 + 1), 0x4100) << "unit 12 writes the changed word";
    }
    {
        GameMachine m;
        clear_vram();
        Piece p;
        load_column_state(m, p, 4);
        m.a(0) = 0x000100;
        const uint16_t rom_word = m.read16(0x000100);
        m.run_block(0x005962);
        EXPECT_EQ(m.read16(0x000100), rom_word) << "program ROM keeps its byte";
    }
}

// The branch entries take the carry they find: set, the tile gets its mask effect.
TEST(SpriteColumnWriter9, BranchEntriesUseTheCarryFound) {
    struct Case {
        uint32_t entry;
        uint8_t ccr;
        uint16_t attribute_out;
    };
    const Case cases[] = {
        {0x005858, 0x00, 0x1204}, {0x005858, 0x01, 0x1214},
        {0x005A02, 0x00, 0x1204}, {0x005A02, 0x01, 0x1206},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " ccr " << int(c.ccr));
        GameMachine m;
        clear_vram();
        Piece p;
        p.blank_code = 0x10;
        load_column_state(m, p, 4);
        m.d(5) = 0x01021204;
        set_ccr(m, c.ccr);
        m.run_block(c.entry);
        EXPECT_EQ(vram(0x0102), c.attribute_out);
    }
}

// The start of a one-tile column: a mask byte load when D3's low word is 0, else a count down.
TEST(SpriteColumnWriter9, OneTileColumnLoadsItsMaskByte) {
    for (uint32_t d3 : {0x00070000u, 0x00000002u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "D3 $" << d3);
        GameMachine m;
        clear_vram();
        Piece p;
        p.blank_code = 0x10;
        p.masks = {0x40};
        load_column_state(m, p, 4);
        m.d(3) = d3;
        const Counters before = counters();
        m.run_block(writer_9_step(15));
        const bool load = (d3 & 0xFFFF) == 0;
        expect_added(before, load ? 138 + 16 + 6 + 46 : 138 + 46, load ? 14 + 2 + 1 + 4 : 14 + 4);
        EXPECT_EQ(m.d(3), load ? 3u : 0x00000001u);
        EXPECT_EQ(m.a(2), DATA + 3 + (load ? 1 : 0));
        EXPECT_EQ(vram(256 + 1), load ? 0x0302 : 0x0300);
    }
}

}  // namespace
