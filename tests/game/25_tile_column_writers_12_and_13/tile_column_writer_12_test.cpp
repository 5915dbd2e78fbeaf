// sprite_column_writer_12: flipped pieces through the set-up (the data's first column in the
// run's last sprite), the tile words built from the three byte streams, the tail calls, the
// borrow below sprite 0, the column end's exits and the stop at the back edge's budget check.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_column_writer_12_fixture.h"

namespace {

using namespace column_writer_12;

// One piece and the sprite its run starts at; the text names the case in a failure's trace.
struct PieceCase {
    const char* what;
    Piece piece;
    uint32_t first_sprite;
};

// Fields not passed keep the defaults of Piece: attribute $3001, whose bit 0 picks writer 12, high
// byte $25, no header byte 1 and palette bytes of 3 × i.
Piece piece(uint8_t blank_code, uint16_t rows_minus_1, uint8_t columns_minus_1, std::vector<uint8_t> flags) {
    Piece p;
    p.blank_code = blank_code;
    p.rows_minus_1 = rows_minus_1;
    p.columns_minus_1 = columns_minus_1;
    p.flags = std::move(flags);
    return p;
}

std::vector<PieceCase> piece_cases() {
    // Flag pairs are taken from the top of the byte down: $24 is 00 10 01 00, so three tiles use
    // the first three pairs and the last stays unread. With three tiles a column, $93 (10 01 00
    // 11) gives its last pair, 11, to the second column's first tile.
    std::vector<PieceCase> cases = {
        {"one tile a column, three columns; flag pairs 00 10 01", piece(0xFF, 0, 2, {0x24}), 5},
        {"sixteen tiles, one column", piece(0xFF, 15, 0, {0x1B, 0xFF, 0x80, 0x01}), 0x20},
        {"three tiles, two columns: the flag byte runs on into the next column", piece(0xFF, 2, 1, {0x93, 0x6C}), 3},
        {"the tail after every column, D6 = $FF", piece(0xFE, 1, 2, {0xA5, 0x5A}), 0x40},
        {"the tail with D6 = 1", piece(0x00, 3, 1, {0xC3, 0x3C}), 0x41},
        {"256 columns of one tile", piece(0xFF, 0, 255, {0x11, 0x22, 0x44, 0x88}), 0x100},
    };
    // $55 sets the second flag bit of all four tiles, so the low byte becomes $03 + 2 = $05. The
    // palette bytes are each added to $F0 modulo 256, not to one another: the words are $1005,
    // $FF05, $0005 and $EF05.
    Piece overflow = piece(0xFF, 3, 0, {0x55});
    overflow.attribute = 0xF003;  // bit 1 set: + 2 carries into bit 2
    overflow.palettes = {0x20, 0x0F, 0x10, 0xFF};
    cases.push_back({"palette bytes wrap the high byte; + 2 carries", overflow, 9});
    // $F0 sets both flag bits for the first column's tiles and none for the second's. With a high
    // byte of 0 the first flag bit makes no difference to the tile number, only the + 2 shows.
    Piece header = piece(0xFF, 1, 1, {0xF0});
    header.header_1 = 0x0A;  // byte +15 becomes $A1
    header.high_byte = 0x00;
    cases.push_back({"header byte 1 into byte +15, high byte 0", header, 0x7E});
    return cases;
}

TEST(SpriteColumnWriter12, DrawsFlippedPiecesFromTheLastSprite) {
    for (const PieceCase& c : piece_cases()) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        m.write16(SPRITE_TABLE_INDEX, 0x0010);
        const Piece& p = c.piece;
        const PieceRun run = run_piece(m, p, c.first_sprite);
        ASSERT_TRUE(run.returned);
        expect_piece_drawn(p, c.first_sprite);
        EXPECT_EQ(m.read8(RECORD + 15), p.byte_15());

        const uint32_t rows = p.rows_minus_1 + 1u, t = p.tiles();
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0010 + p.columns_minus_1 + 1);
        EXPECT_EQ(m.read16(SPRITE_WORD), sprite_word_after(p, t - 1)) << "the last tile's word without + 2";
        // The SUB.L runs after the last column too, so the address ends a sprite too low, still 2
        // × rows into it: for sprite 5 and one row, 64 × 4 + 2 = $102.
        EXPECT_EQ(m.d(5) >> 16, (64 * (c.first_sprite - 1) + 2 * rows) & 0xFFFF) << "one sprite before the run";
        EXPECT_EQ(m.d(5) & 0xFFFF, attribute_word(p, t - 1));
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.a(0), DATA + 2 + t);
        EXPECT_EQ(m.a(1), DATA + 2 + 2 * t);
        // Flag bytes are counted over the whole piece, not per column, and a partly used one
        // counts in full: six tiles take two.
        EXPECT_EQ(m.a(2), DATA + 2 + 2 * t + (t + 3) / 4);
        // A load sets 3 and each later tile takes one off: three tiles leave 1, sixteen leave 0
        // and a load due at the next tile.
        EXPECT_EQ(m.d(3), 3u - (t + 3) % 4) << "the flag count left";

        const std::vector<TailCall> expected = expected_tail_calls(drawn(p, c.first_sprite), p.blank_code, RETURN);
        EXPECT_EQ(run.tail_calls, expected);
        if (p.blank_code == 0xFF) {
            EXPECT_EQ(m.d(6), 0u) << "the column end's D6";
        }
    }
}

// A run that ends at sprite 0: the last SUB.L D0,D5 borrows, and the RTS leaves its flags.
TEST(SpriteColumnWriter12, RunEndingAtSpriteZeroBorrows) {
    GameMachine m;
    clear_vram();
    const Piece p = piece(0xFF, 2, 1, {});
    const PieceRun run = run_piece(m, p, 0);
    ASSERT_TRUE(run.returned);
    expect_piece_drawn(p, 0);
    // Three tiles move the address from 0 to 6; taking 64 off wraps it to $FFC6.
    EXPECT_EQ(m.d(5) >> 16, 0xFFC0u + 6);
    EXPECT_EQ(ccr(), 0x19) << "X, N and C of the borrow";
}

// The column end and the loop step from the routines that start there: the tail call, the
// final RTS, the budget reached at the back edge (also exactly), and the loop head run on.
TEST(SpriteColumnWriter12, ColumnEndExits) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t blank_code;
        uint32_t d7;
        // Cycles allowed from the entry on; the back edge stops once the cycles used are equal to
        // or above this.
        int64_t budget_after;
        uint32_t pc;
        int64_t cycles;
        uint64_t instructions;
    };
    constexpr uint32_t SENTINEL = GameMachine::RETURN_SENTINEL;
    // The budget pairs sit on either side of the check: from the tail's return the back edge is
    // reached after 32 cycles, so 32 stops at the loop head, while 33 goes on through its 22
    // cycles to 54.
    const Case cases[] = {
        {"tail return, the last column: RTS", RETURN, 0, 0, 0, SENTINEL, 52, 4},
        {"tail return, budget reached exactly", RETURN, 0, 1, 32, HEAD, 32, 3},
        {"tail return, under budget: the loop head", RETURN, 0, 1, 33, step(3), 54, 5},
        {"SUB.L, budget passed", 0x006500, 0, 2, 1, HEAD, 16, 2},
        {"SUB.L, under budget", 0x006500, 0, 2, 17, step(3), 38, 4},
        {"DBRA, the last column", 0x006502, 0, 0, 0, SENTINEL, 30, 2},
        {"DBRA, only the low word counts", 0x006502, 0, 0x00010000, 1 << 20, SENTINEL, 30, 2},
        {"DBRA, under budget", 0x006502, 0, 5, 11, step(3), 32, 3},
        {"ADD.L in the last step, byte +13 = $FF: no tail, back edge", 0x0064D0, 0xFF, 1, 0, HEAD,
         94 + 26 + 32, 15},
        {"ADD.L in the last step: the tail", 0x0064D0, 0x40, 1, 0, TAIL, 94 + 46, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(RECORD + 13, c.blank_code);
        // One count wraps this to 0, so a counted column is told from one entered past the count.
        m.write16(SPRITE_TABLE_INDEX, 0xFFFF);
        m.a(4) = RECORD;
        m.a(3) = step(3);
        m.a(6) = 0x3C0000;
        m.d(0) = 0x00400000;
        m.d(4) = 0x00010000;
        // Address $0422 is $22 into sprite 16, so that alignment shows: SUB.L gives $03E2, which
        // the loop head cuts to $03C0. Entry at the DBRA skips the SUB.L and gives $0400; entry at
        // the ADD.L first adds two words, giving $03E4.
        m.d(5) = 0x04221234;
        m.d(7) = c.d7;
        m.a(7) -= 4;
        m.write32(m.a(7), SENTINEL);
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(c.entry, cpu.cycles + c.budget_after);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        // The count lies at the tail's return, so entries at the SUB.L and DBRA miss it, as does a
        // run that stops at the tail.
        const bool counted = c.entry == RETURN || (c.entry == 0x0064D0 && c.pc != TAIL);
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), counted ? 0x0000 : 0xFFFF) << "wraps to 0";
        if (c.pc == step(3)) {
            EXPECT_EQ(m.d(5), c.entry == 0x006502 ? 0x04000000u : 0x03C00000u) << "aligned by the loop head";
        } else if (c.pc == HEAD) {
            EXPECT_EQ(m.d(5) >> 16, c.entry == 0x0064D0 ? 0x03E4u : 0x03E2u) << "not aligned yet";
        }
        if (c.pc == TAIL) {
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), RETURN);
            EXPECT_EQ(m.d(6), 0x41u);
        }
        if (c.pc == SENTINEL) {
            EXPECT_EQ(m.a(7), stack + 4);
            // DBRA changes the low word alone: $00010000 ends as $0001FFFF.
            EXPECT_EQ(m.d(7), c.d7 | 0xFFFF);
        }
    }
}

// A stop at the back edge resumes at the loop head as if nothing had happened: the same
// video RAM words as an uncut run.
TEST(SpriteColumnWriter12, StopAtTheBackEdgeResumes) {
    Piece p = piece(0x20, 1, 3, {0x9C, 0x63});
    // A budget of 0 is already reached at each back edge; 2^40 cycles are far more than the run
    // needs.
    for (const int64_t budget : {int64_t{0}, int64_t{1} << 40}) {
        SCOPED_TRACE(budget ? "uncut" : "stopping at every back edge");
        GameMachine m;
        clear_vram();
        std::vector<TailCall> calls;
        record_tail_calls(m, calls);
        load_column_state(m, p, 0x30);
        // Replaces the fixture's 100, so that the first tile loads a flag byte; otherwise the
        // tiles would be drawn without the piece's flag bits.
        m.d(3) = 0;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        int stops = 0;
        m.pc() = HEAD;
        for (int blocks = 0; m.pc() != GameMachine::RETURN_SENTINEL; ++blocks) {
            // Guards against a run that never returns; the cut run needs 16 blocks, four for each
            // column.
            ASSERT_LT(blocks, 20);
            if (m.pc() == TAIL) {
                ASSERT_TRUE(m.run_until(RETURN));
                continue;
            }
            if (m.pc() == HEAD) ++stops;
            m.run_block(m.pc(), cpu.cycles + budget);
        }
        EXPECT_EQ(stops, budget ? 1 : 4) << "the first entry and one per back edge";
        EXPECT_EQ(calls.size(), 4u);
        // The state was loaded with the run's last sprite, $30, and four columns go downwards from
        // it, so the first is $2D.
        expect_piece_drawn(p, 0x30 - 3);
    }
}

}  // namespace
