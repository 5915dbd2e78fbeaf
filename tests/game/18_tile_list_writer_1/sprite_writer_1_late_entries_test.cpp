// sprite_writer_1 entered at later instructions of steps 2, 4, 8 and 9: each finishes the column
// from its entry, with what it finds in D0, D1, D3, the carry and sprite_word standing for the
// instructions of its step that it skips, and calls sprite_writer_tail with $00003BA2 pushed.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "writer_1_column_fixture.h"

namespace {

using namespace writer_1_column;

constexpr uint32_t ATTRIBUTE_BYTES = TILE_BYTES, BIT_PAIRS = FLAG_BYTES;
constexpr uint16_t BLOCK = 0x1C40, BASE = 0x0500;

// A column under way: tile word i is $2000 + i, attribute bytes and bit pairs 0, D3 far from a
// refill, D1 and the carry clear, D0 and sprite_word as the step before left them.
void set_column(GameMachine& m) { set_column_under_way(m, BLOCK, BASE, 0x2000); }

struct Entry {
    uint32_t address;
    uint32_t words;
    int64_t cycles;
    uint64_t instructions;
    uint32_t a0_bytes, a1_bytes, a2_bytes;
    uint16_t d3_after;  // from D3 = 100
    uint32_t first_dbf_step;
};

// The stated counts; $00397A sets D3 to 3 itself and so loads at steps 8 and 12.
constexpr Entry ENTRIES[] = {
    {0x003942, 27, 1516, 147, 26, 13, 0, 87, 3}, {0x003974, 24, 1390, 134, 24, 12, 0, 88, 4},
    {0x00397A, 24, 1416, 138, 24, 12, 2, 0, 5},  {0x00397E, 23, 1368, 132, 22, 12, 0, 89, 5},
    {0x003986, 23, 1340, 130, 22, 11, 0, 89, 5}, {0x003A3C, 15, 892, 87, 14, 8, 0, 93, 9},
    {0x003A76, 13, 738, 72, 12, 6, 0, 94, 10},
};

// Every entry with the budget already used up still finishes the column in one call.
TEST(SpriteWriter1LateEntries, EachEntryFinishesTheColumnAndCallsTheTail) {
    for (const Entry& e : ENTRIES) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << e.address);
        GameMachine m;
        set_column(m);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(e.address, 0);
        expect_added(before, e.cycles, e.instructions);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read16(m.a(7)), 0x0000);
        EXPECT_EQ(m.read16(m.a(7) + 2), TAIL_RETURN);
        EXPECT_EQ(m.a(0), TILE_WORDS + e.a0_bytes);
        EXPECT_EQ(m.a(1), ATTRIBUTE_BYTES + e.a1_bytes);
        EXPECT_EQ(m.a(2), BIT_PAIRS + e.a2_bytes);
        EXPECT_EQ(m.d(3) & 0xFFFF, e.d3_after);
        EXPECT_EQ(m.d(5), BLOCK + 0x40u);
        EXPECT_EQ(video_state.vram_addr, BLOCK + e.words);
        EXPECT_EQ(vram(BLOCK + e.words - 2), 0x2000 + e.a0_bytes / 2 - 1) << "the column's last tile word";
    }
}

// With D3 = 0 the first DBF D3 that runs falls through and loads a byte (at $003974 the entry
// itself), and every fourth step after it: 16 cycles, 2 instructions and one byte each; the
// first byte's bits reach the first whole step's tile.
TEST(SpriteWriter1LateEntries, ACountdownAtZeroLoadsAtTheFirstDbf) {
    for (const Entry& e : ENTRIES) {
        if (e.address == 0x00397A) continue;  // sets D3 before it reads it
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << e.address);
        GameMachine m;
        set_column(m);
        m.d(3) = 0;
        m.write8(BIT_PAIRS, 0x40);
        Counters before = counters();
        m.run_block(e.address);
        const uint32_t loads = (15 - e.first_dbf_step) / 4 + 1;
        expect_added(before, e.cycles + 16 * loads + 6, e.instructions + 2 * loads + 1);
        EXPECT_EQ(m.a(2), BIT_PAIRS + loads);
        EXPECT_EQ(m.d(3) & 0xFFFF, 3 - (15 - e.first_dbf_step) % 4);
        const uint32_t first_whole_step_word = e.address == 0x003974 ? 1 : 2;
        EXPECT_EQ(vram(BLOCK + first_whole_step_word), BASE + 2) << "the loaded byte's lower bit";
    }
}

// What each entry's first words are built from.
TEST(SpriteWriter1LateEntries, TheFirstWordsComeFromWhatTheEntryFinds) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d0;
        uint8_t d1;
        uint16_t d3;
        bool carry;
        uint16_t sprite_word;
        uint8_t attribute_byte;
        uint16_t first_words[3];
        int64_t extra_cycles;
        uint64_t extra_instructions;
    };
    const Case cases[] = {
        {"$003942 adds 2 whatever D1 and the carry hold", 0x003942, 0xFFFE, 0x00, 100, false, BASE, 0,
         {0x0000, 0x2000, BASE}, 0, 0},
        {"$00397A with D3 = 0: D1's bits serve step 4", 0x00397A, 0, 0xC0, 0x0000, false, BASE, 0,
         {0x2000, BASE | 0x12, 0x2001}, 16, 2},
        {"$00397A with D3 = $FFFF: the same", 0x00397A, 0, 0xC0, 0xFFFF, false, BASE, 0,
         {0x2000, BASE | 0x12, 0x2001}, 16, 2},
        {"$00397E: step 4's attribute word first, A0's word from step 5", 0x00397E, 0, 0x00, 100, false, 0x7777, 0x03,
         {BASE + 0x0300, 0x2000, BASE}, 0, 0},
        {"$003986: the carry out of sprite_word's high byte is lost", 0x003986, 0x0001, 0x80, 100, false, 0xFF24, 0,
         {0x0034, 0x2000, BASE}, 10, 1},
        {"$003A3C: the byte from A1 added to the sprite_word found", 0x003A3C, 0, 0x00, 100, false, 0x4000, 0x05,
         {0x4500, 0x2000, BASE}, 0, 0},
        {"$003A76 with C and D1 bit 7 set: $0010 ORed in, then 2 added", 0x003A76, 0x1200, 0x80, 100, true, BASE, 0,
         {0x1212, 0x2000, BASE}, 16, 2},
        {"$003A76 with C and D1 bit 7 clear: D0 as found", 0x003A76, 0x1200, 0x00, 100, false, BASE, 0,
         {0x1200, 0x2000, BASE}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column(m);
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.d(3) = c.d3;
        m.write16(SPRITE_WORD, c.sprite_word);
        m.write8(ATTRIBUTE_BYTES, c.attribute_byte);
        m.write8(BIT_PAIRS, 0x00);
        m.write8(BIT_PAIRS + 1, 0x00);
        set_ccr(m, c.carry ? 0x11 : 0x00);
        int64_t cycles = 0;
        uint64_t instructions = 0;
        for (const Entry& e : ENTRIES)
            if (e.address == c.entry) cycles = e.cycles, instructions = e.instructions;
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, cycles + c.extra_cycles, instructions + c.extra_instructions);
        for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(vram(BLOCK + i), c.first_words[i]) << "word " << i;
    }
}

// $00397A: D3 := 3 without a load, so D1 serves steps 4 to 7 and exactly two bytes are read,
// at steps 8 and 12, whatever D3 held.
TEST(SpriteWriter1LateEntries, FromTheMoveqTheBytesLoadAtStepsEightAndTwelve) {
    for (uint16_t d3 : {uint16_t{0}, uint16_t{0xFFFF}, uint16_t{7}}) {
        SCOPED_TRACE(testing::Message() << "D3 = " << d3);
        GameMachine m;
        set_column(m);
        m.d(3) = d3;
        m.d(1) = 0x1B;  // steps 4-7: 00 01 10 11
        m.write8(BIT_PAIRS, 0x80);
        m.write8(BIT_PAIRS + 1, 0x40);
        m.run_block(0x00397A);
        EXPECT_EQ(m.a(2), BIT_PAIRS + 2);
        const uint16_t expected[12] = {BASE,        BASE | 0x02, BASE | 0x10, BASE | 0x12, BASE | 0x10, BASE, BASE,
                                       BASE,        BASE | 0x02, BASE,        BASE,        BASE};
        for (uint32_t k = 0; k < 12; ++k)
            EXPECT_EQ(vram(BLOCK + 2 * k + 1), expected[k]) << "step " << (4 + k);
    }
}

}  // namespace
