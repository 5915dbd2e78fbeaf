// sprite_writer_1 entered at a bit test of step 0, inside step 1's ORI.W and step 2's DBF, at
// step 2's tile word and ORI.W and at step 8's copy of the base word: each writes the rest of
// the column and calls sprite_writer_tail with $00003BA2 pushed. The tail's return point runs
// the column loop's DBF D7: on to the column head, a stop there when the budget is used up, or
// the return to write_sprite_piece.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "core/exec.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "writer_1_column_fixture.h"

namespace {

using namespace writer_1_column;

constexpr uint32_t ATTRIBUTE_BYTES = TILE_BYTES, BIT_PAIRS = FLAG_BYTES, COLUMN_HEAD = 0x0038B2;
constexpr uint16_t BLOCK = 0x2FC0, BASE = 0x0300;

// A column of 16 tiles under way: tile word i is $1000 + i, attribute bytes and bit pairs 0,
// D3 far from a refill, D1 and the carry clear, D0 and sprite_word as a step left them.
void set_column(GameMachine& m) {
    set_column_under_way(m, BLOCK, BASE, 0x1000);
    m.write16(RECORD + 16, 15);
    m.a(3) = 0x0038BC;
}

// The stated totals, words and list advances of each entry, with no refill after the entry
// (the entry inside step 2's DBF sets D3 to 3 itself, so steps 6, 10 and 14 load a byte).
TEST(SpriteWriter1ColumnEntries, EachEntryWritesTheRestOfTheColumnAndCallsTheTail) {
    struct Case {
        uint32_t entry;
        uint32_t words;
        int64_t cycles;
        uint64_t instructions;
        uint32_t tile_words, attribute_bytes, bit_pair_bytes;
    };
    const Case cases[] = {
        {0x0038D6, 31, 1768, 172, 15, 15, 0}, {0x0038E0, 31, 1754, 170, 15, 15, 0},
        {0x0038E2, 31, 1750, 169, 15, 15, 0}, {0x00390C, 29, 1652, 159, 14, 14, 0},
        {0x00391A, 28, 1668, 163, 14, 14, 3}, {0x003920, 28, 1608, 155, 14, 14, 0},
        {0x003938, 27, 1534, 149, 13, 13, 0}, {0x003A36, 15, 912, 88, 7, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        set_column(m);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), TAIL_RETURN);
        EXPECT_EQ(video_state.vram_addr, BLOCK + c.words);
        EXPECT_EQ(m.a(0), TILE_WORDS + 2 * c.tile_words);
        EXPECT_EQ(m.a(1), ATTRIBUTE_BYTES + c.attribute_bytes);
        EXPECT_EQ(m.a(2), BIT_PAIRS + c.bit_pair_bytes);
        EXPECT_EQ(m.d(5), BLOCK + 0x40u) << "D5 on to the next sprite's block";
        EXPECT_EQ(vram(BLOCK + c.words - 2), 0x1000 + c.tile_words - 1) << "the column's last tile word";
        EXPECT_EQ(vram(BLOCK + c.words), 0) << "nothing behind the column";
    }
}

// What the first words of each entry are built from: the D0, D1, carry and tile list that the
// entry finds, and what its decoded start changes (D6, the next tile word's high byte).
TEST(SpriteWriter1ColumnEntries, TheFirstWordsComeFromWhatTheEntryFinds) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d0;
        uint8_t d1;
        bool carry;
        uint16_t first_words[3];
        uint32_t d6_after;
        uint16_t first_tile_word;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"$0038D6: both bit tests of tile 0 on the D0 found", 0x0038D6, 0x1200, 0xC0, false,
         {0x1212, 0x1000, BASE}, 0, 0x1000, 1768 + 16, 174},
        {"$0038E0: only the lower bit of tile 0", 0x0038E0, 0x1200, 0x80, false, {0x1202, 0x1000, BASE}, 0, 0x1000,
         1754 + 6, 171},
        {"$0038E2 with the carry set: D0 + 2", 0x0038E2, 0x1200, 0x00, true, {0x1202, 0x1000, BASE}, 0, 0x1000,
         1750 + 6, 170},
        {"$0038E2 with the carry clear: D0 as found", 0x0038E2, 0x1200, 0x00, false, {0x1200, 0x1000, BASE}, 0,
         0x1000, 1750, 169},
        {"$00390C: D0 as found whatever the carry, then the tile word with bit 8 set", 0x00390C, 0x1200, 0x00, true,
         {0x1200, 0x1100, BASE}, 0, 0x1100, 1652, 159},
        {"$00391A: step 2 takes its bits from the D1 found", 0x00391A, 0x1200, 0xC0, false,
         {0x1000, BASE | 0x0012, 0x1001}, 0x1A, 0x1000, 1668 + 16, 165},
        {"$003920: step 2's tile word first", 0x003920, 0x1200, 0x40, false, {0x1000, BASE | 0x0002, 0x1001}, 0,
         0x1000, 1608 + 6, 156},
        {"$003938: the OR on the D0 found, then its lower bit", 0x003938, 0x1200, 0x80, false,
         {0x1212, 0x1000, BASE}, 0, 0x1000, 1534 + 6, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column(m);
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.d(6) = 0;
        set_ccr(m, c.carry ? 0x11 : 0x00);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(vram(BLOCK + i), c.first_words[i]) << "word " << i;
        EXPECT_EQ(m.d(6), c.d6_after);
        EXPECT_EQ(m.read16(TILE_WORDS), c.first_tile_word);
    }
}

// Inside step 2's DBF: D3 becomes 3 without a load, so the countdown loads bytes at steps 6, 10
// and 14 and leaves 2 after step 15; the bytes' bits reach tiles 6, 10 and 14.
TEST(SpriteWriter1ColumnEntries, InsideStepTwosDbfTheCountdownRestartsAtThree) {
    GameMachine m;
    set_column(m);
    m.write8(BIT_PAIRS + 0, 0x80);
    m.write8(BIT_PAIRS + 1, 0x40);
    m.write8(BIT_PAIRS + 2, 0xC0);
    m.run_block(0x00391A);
    EXPECT_EQ(m.d(3) & 0xFFFF, 2u);
    EXPECT_EQ(m.a(2), BIT_PAIRS + 3);
    // Step s writes its attribute word at BLOCK + 2 (s - 2) + 1.
    for (uint32_t step = 2; step <= 15; ++step) {
        const uint16_t expected = step == 6 ? 0x0310 : step == 10 ? 0x0302 : step == 14 ? 0x0312 : BASE;
        EXPECT_EQ(vram(BLOCK + 2 * (step - 2) + 1), expected) << "step " << step;
    }
}

// Step 8 entered at its copy of the base word: no tile word in step 8, the attribute byte added
// to the fresh copy, and A0's first word sent by step 9.
TEST(SpriteWriter1ColumnEntries, StepEightFromItsCopyOfTheBaseWord) {
    GameMachine m;
    set_column(m);
    m.write16(RECORD + 14, 0x2300);
    m.write16(SPRITE_WORD, 0x7777);
    m.write8(ATTRIBUTE_BYTES, 0x01);
    m.run_block(0x003A36);
    EXPECT_EQ(vram(BLOCK + 0), 0x2400);
    EXPECT_EQ(vram(BLOCK + 1), 0x1000);
    EXPECT_EQ(vram(BLOCK + 2), 0x2300);
    EXPECT_EQ(m.read16(SPRITE_WORD), 0x2300) << "the last tile's copy with its attribute byte 0";
}

// The tail's return point: DBF D7 with columns left goes on through the column head to the
// entry step (38 cycles, 4 instructions, whether the column head runs in the same call or the
// next), stops at the column head when the budget is used up (10 and 1, D7 counted down), and
// with no column left returns to write_sprite_piece (30 and 2).
TEST(SpriteWriter1ColumnEntries, TheTailsReturnPointLoopsStopsOrReturns) {
    constexpr uint32_t PIECE_RETURN = 0x00386E;
    {
        SCOPED_TRACE("columns left, budget left");
        GameMachine m;
        set_column(m);
        m.d(7) = 0xABCD0002;
        m.d(5) = BLOCK + 0x40 + 0x15;
        m.a(3) = 0x003B6E;
        Counters before = counters();
        const uint64_t interpreted_before = interp_instr_total;
        m.pc() = TAIL_RETURN;
        ASSERT_TRUE(m.run_until(0x003B6E));
        // The interpreter counts what it runs apart, wherever the column head is not translated.
        EXPECT_EQ(cpu.cycles - before.cycles, 38);
        EXPECT_EQ(cpu.instr_count - before.instructions + interp_instr_total - interpreted_before, 4u);
        EXPECT_EQ(m.d(7), 0xABCD0001u);
        EXPECT_EQ(m.d(5) & 0xFFFF, BLOCK + 0x40u);
        EXPECT_EQ(video_state.vram_addr, BLOCK + 0x40u);
    }
    {
        SCOPED_TRACE("columns left, budget used up");
        GameMachine m;
        set_column(m);
        m.d(7) = 1;
        Counters before = counters();
        m.run_block(TAIL_RETURN, 0);
        expect_added(before, 10, 1);
        EXPECT_EQ(m.pc(), COLUMN_HEAD);
        EXPECT_EQ(m.d(7), 0u);
        EXPECT_EQ(video_state.vram_addr, BLOCK) << "the column head has not run";
    }
    {
        SCOPED_TRACE("last column");
        GameMachine m;
        set_column(m);
        m.d(7) = 0x00120000;
        m.a(7) -= 4;
        m.write32(m.a(7), PIECE_RETURN);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(TAIL_RETURN);
        expect_added(before, 30, 2);
        EXPECT_EQ(m.pc(), PIECE_RETURN);
        EXPECT_EQ(m.a(7), stack + 4);
        EXPECT_EQ(m.d(7), 0x0012FFFFu);
    }
}

}  // namespace
