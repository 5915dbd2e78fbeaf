// sprite_writer_3: the column head, the unrolled steps and the column loop. Each tile is a tile
// word (D2's high byte, or $00 for a first bit of 1, over the tile byte) and an attribute word
// (the base word with the palette offset added to its high byte, plus 2 for a second bit of 1);
// the bit pairs come four tiles to a byte, across columns.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_list_writer_3_fixture.h"

namespace {

using namespace writer3;

struct Piece {
    const char* what;
    uint16_t w;
    uint8_t columns_minus_1;
    uint16_t base;
    uint8_t tile_high;
    uint16_t column;  // D5 at the head
    std::vector<uint8_t> bit_pairs;
    std::vector<uint8_t> offsets;
};

// Tile i's two bits, from bit-pair byte i / 4.
bool first_bit(const Piece& p, uint32_t i) {
    return i / 4 < p.bit_pairs.size() && (p.bit_pairs[i / 4] >> (7 - 2 * (i % 4)) & 1);
}
bool second_bit(const Piece& p, uint32_t i) {
    return i / 4 < p.bit_pairs.size() && (p.bit_pairs[i / 4] >> (6 - 2 * (i % 4)) & 1);
}
uint8_t offset(const Piece& p, uint32_t i) { return i < p.offsets.size() ? p.offsets[i] : 0; }
uint16_t palette_word(const Piece& p, uint32_t i) {
    return static_cast<uint16_t>(((p.base >> 8) + offset(p, i)) << 8 | (p.base & 0xFF));
}

// A whole call from the column head through every column to the RTS: the words of each sprite,
// one tail call per column with D5 already on the next sprite, the pointers and the cycles (head 28, a step 122, a load +16, a bit of 1 +6, ADD.W and JSR 22, the stood-in tail
// 16, DBF 10 per further column, DBF and RTS 30 at the end).
TEST(SpriteWriter3, WholePieceThroughTheColumnLoop) {
    const Piece pieces[] = {
        {"one tile, bits 0", 0, 0, 0x0300, 0x12, COLUMN, {0x00}, {}},
        {"sixteen tiles, bits all 1", 15, 0, 0x0300, 0x12, COLUMN, {0xFF, 0xFF, 0xFF, 0xFF}, {}},
        {"three tiles, two columns: a bit-pair byte spans them", 2, 1, 0x0400, 0x07, COLUMN,
         {0x1B, 0xE4}, {1, 2, 3, 4, 5, 6}},
        {"four tiles from step 12, three columns", 3, 2, 0x0A00, 0x33, COLUMN,
         {0x80, 0x40, 0x00, 0xC0}, {0, 0xFF, 0x10, 0, 0, 0x80}},
        {"palette byte wraps, low byte untouched", 0, 1, 0xF012, 0x01, COLUMN, {0x00 | 0x10}, {0x20, 0x20}},
        {"bit 1 set: the +2 carries into bit 2", 0, 0, 0x0502, 0x01, COLUMN, {0x40}, {}},
        {"low byte $FF: the +2 carries into the palette byte", 0, 0, 0x21FF, 0x01, COLUMN, {0x40}, {}},
        {"column address masked at the head", 1, 0, 0x0100, 0x02, 0x1234, {0x00}, {}},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.what);
        GameMachine m;
        set_writer_3(m, p.base, p.w, p.columns_minus_1, p.tile_high);
        m.d(5) = p.column;
        for (size_t i = 0; i < p.bit_pairs.size(); ++i) m.write8(BIT_PAIRS + i, p.bit_pairs[i]);
        for (size_t i = 0; i < p.offsets.size(); ++i) m.write8(OFFSETS + i, p.offsets[i]);
        std::vector<uint16_t> tail_d5;
        std::vector<uint32_t> tail_returns;
        m.stand_in(WRITER_TAIL, [&](GameMachine& g) {
            tail_d5.push_back(static_cast<uint16_t>(g.d(5)));
            tail_returns.push_back(g.read32(g.a(7)));
        });
        const uint32_t stack = m.a(7);
        Counters before = counters();
        ASSERT_TRUE(m.call(HEAD));

        const uint32_t columns = p.columns_minus_1 + 1u, per_column = p.w + 1u, tiles = columns * per_column;
        const uint32_t loads = (tiles + 3) / 4;
        uint32_t ones = 0;
        for (uint32_t c = 0; c < columns; ++c) {
            const uint16_t list = static_cast<uint16_t>((p.column & 0xFFC0) + 0x40 * c);
            for (uint32_t t = 0; t < per_column; ++t) {
                const uint32_t i = c * per_column + t;
                const uint8_t byte = m.read8(TILES + i);
                const uint16_t tile = first_bit(p, i) ? byte : static_cast<uint16_t>(p.tile_high << 8 | byte);
                const uint16_t attribute = static_cast<uint16_t>(palette_word(p, i) + (second_bit(p, i) ? 2 : 0));
                ones += first_bit(p, i) + second_bit(p, i);
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * t)), tile) << "tile " << i;
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * t + 1)), attribute) << "tile " << i;
            }
            EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * per_column)), 0) << "nothing past the column";
            ASSERT_LT(c, tail_d5.size());
            EXPECT_EQ(tail_d5[c], static_cast<uint16_t>(list + 0x40)) << "D5 on to the next sprite";
            EXPECT_EQ(tail_returns[c], LOOP_END);
        }
        EXPECT_EQ(tail_d5.size(), columns);
        // Cycles only: step starts without a translated routine run in the interpreter, which
        // does not count instructions.
        EXPECT_EQ(cpu.cycles - before.cycles, 28 * columns + 122 * tiles + 16 * loads + 6 * ones +
                                                  (22 + 16) * columns + 10 * (columns - 1) + 30);
        EXPECT_EQ(m.a(0), TILES + tiles);
        EXPECT_EQ(m.a(1), OFFSETS + tiles);
        EXPECT_EQ(m.a(2), BIT_PAIRS + loads);
        EXPECT_EQ(m.a(7), stack);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(1) & 0xFFFFFF00u, 0x00001100u) << "only D1's low byte changes";
        EXPECT_EQ(m.read16(SPRITE_WORD), palette_word(p, tiles - 1)) << "the last tile's word without the +2";
    }
}

// The worked tile: header bytes $05 and $12 and record bytes $31, $08 leave D2 = $1200 and the
// base word $3158; tile byte $40, palette offset $02 and bit pair 01 give the tile word $1240,
// the attribute word $335A and sprite_word $3358.
TEST(SpriteWriter3, WorkedTile) {
    GameMachine m;
    set_writer_3(m, 0x3158, 0, 0, 0x12);
    m.write8(TILES, 0x40);
    m.write8(OFFSETS, 0x02);
    m.write8(BIT_PAIRS, 0x40);
    m.stand_in(WRITER_TAIL);
    ASSERT_TRUE(m.call(HEAD));
    EXPECT_EQ(vram(COLUMN), 0x1240);
    EXPECT_EQ(vram(COLUMN + 1), 0x335A);
    EXPECT_EQ(m.read16(SPRITE_WORD), 0x3358);
}

// The loop end: a further column goes on with the head in the same block below the budget and
// stops before it at the budget; the last column returns.
TEST(SpriteWriter3, LoopEndBudgetExitAndReturn) {
    struct Case {
        const char* what;
        uint8_t d7;
        int64_t budget;
        uint32_t pc;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"further column, budget left: the head runs", 1, INT64_MAX, 0x0041D4 - 48 * 2, 38, 4},
        {"further column, budget reached: exit at the head", 1, 0, HEAD, 10, 1},
        {"last column: DBF runs out and RTS returns", 0, INT64_MAX, 0x00386E, 30, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_writer_3(m, 0x0100, 2, c.d7);
        m.d(5) = 0x1234;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00386E);
        set_ccr(m, 0x1F);
        const uint32_t stack = m.a(7);
        video_state.vram_addr = 0x0777;
        Counters before = counters();
        m.run_block(LOOP_END, c.budget);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(7) & 0xFFFF, static_cast<uint32_t>(c.d7 - 1) & 0xFFFF);
        if (c.pc == HEAD || c.d7 == 0) {
            EXPECT_EQ(video_state.vram_addr, 0x0777) << "nothing of a next column";
            EXPECT_EQ(m.d(5), 0x1234u);
        } else {
            EXPECT_EQ(video_state.vram_addr, 0x1200);
            EXPECT_EQ(m.d(5), 0x1200u);
            EXPECT_EQ(ccr(), 0x10) << "N, Z from D5, V = C = 0, X kept";
        }
        EXPECT_EQ(m.a(7), c.d7 == 0 ? stack + 4 : stack);
    }
}

// Resumed at the head after the budget exit: the same column as without the cut.
TEST(SpriteWriter3, HeadAfterBudgetExitWritesTheAddressAndJumps) {
    GameMachine m;
    set_writer_3(m, 0x0100, 13, 0);
    m.d(5) = 0x1234;
    Counters before = counters();
    m.run_block(HEAD);
    expect_added(before, 28, 3);
    EXPECT_EQ(m.pc(), step_start(2));
    EXPECT_EQ(video_state.vram_addr, 0x1200);
    EXPECT_EQ(m.d(5), 0x1200u);
}

// Entries inside step 2 and step 4: the tile word from D0 as found; the bit-pair byte load run
// whatever D3 holds; the second bit test on the C flag found.
TEST(SpriteWriter3, EntriesInsideSteps2And4) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;
        uint16_t d3;
        uint16_t first_word;   // the first word written
        uint32_t tile_bytes;   // A0's advance
        int64_t cycles;
        uint64_t instructions;
    };
    // With D3 = 2 and no byte left to load at the entry, steps start counting D3 down from 2;
    // entered at the load, D3 is 3 and the next load comes four step starts later.
    const Case cases[] = {
        {"$003F78: tile word from D0 as found", 0x003F78, 0x00, 100, 0xABCD, 13, 1694, 179},
        {"$003FC8: load with D3 = 2 all the same", 0x003FC8, 0x00, 2, 0x1200, 12, 1488 + 2 * 16, 159 + 4},
        {"$003FEC with C = 0: word as found", 0x003FEC, 0x00, 100, 0xABCD, 11, 1382, 147},
        {"$003FEC with C = 1: plus 2", 0x003FEC, 0x01, 100, 0xABCF, 11, 1388, 148},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_writer_3(m, 0x0100, 15, 0);
        m.d(0) = 0xFFFFABCD;
        m.d(3) = c.d3;
        m.write8(BIT_PAIRS, 0x00);
        set_ccr(m, c.ccr);
        video_state.vram_addr = COLUMN;
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.read32(m.a(7)), LOOP_END);
        EXPECT_EQ(vram(COLUMN), c.first_word);
        EXPECT_EQ(m.a(0), TILES + c.tile_bytes);
        EXPECT_EQ(m.d(5), COLUMN + 0x40u);
    }
}

// Entered at the load of step 4 with bits left over: the new byte's bits 7 and 6 serve step 4.
TEST(SpriteWriter3, LoadEntryTakesTheNewByteForItsTile) {
    GameMachine m;
    set_writer_3(m, 0x0100, 15, 0);
    m.d(1) = 0x000011FF;
    m.d(3) = 2;
    m.write8(BIT_PAIRS, 0x80);
    video_state.vram_addr = COLUMN;
    m.run_block(0x003FC8);
    EXPECT_EQ(vram(COLUMN), 0x0000) << "first bit 1: high byte $00 over tile byte 0";
    EXPECT_EQ(vram(COLUMN + 1), 0x0100) << "second bit 0";
    EXPECT_EQ(vram(COLUMN + 2), 0x1201);
    EXPECT_EQ(m.a(2), BIT_PAIRS + 3) << "loads at steps 4, 8 and 12";
}

}  // namespace
