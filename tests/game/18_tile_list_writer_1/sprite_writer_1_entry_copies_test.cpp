// The copies of sprite_writer_1_steps entered at step starts, at later instructions of a step and
// inside instructions: each runs the rest of the column to the call of sprite_writer_tail, and
// its first step lacks what the instructions before its entry do (no D3 count, no tile word, no
// sprite_word refresh, flag bits from D1 or the carry as found, the ORIs of a decoded run).
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "writer_1_column_fixture.h"

namespace {

using namespace writer_1_column;

constexpr uint32_t COLUMN_LOOP = TAIL_RETURN;
constexpr uint32_t STEP_1 = 0x0038BC, STEP_LENGTH = 46;
constexpr uint16_t COLUMN = 0x1C40, BASE = 0x0300;

uint32_t step_of(uint32_t entry) { return (entry - STEP_1) / STEP_LENGTH + 1; }

// The steps' registers as the column set-up leaves them: tile i's word $1000 + i, tile bytes 0,
// flag bytes 0, D1 = 0 and D3 large, so that no flag byte is loaded unless a copy sets D3.
void set_column(GameMachine& m) {
    set_column_under_way(m, COLUMN, BASE, 0x1000);
    m.a(5) = 0x108000;
}

// Every copy ends at the tail call, having written two words for each step after its own and
// two (entered at instructions 1 to 4 or by run A) or one (later, or runs B to D) for its own.
TEST(SpriteWriter1EntryCopies, EachCopyWritesTheRestOfTheColumnAndCallsTheTail) {
    struct Case {
        uint32_t entry;
        bool whole_first_tile;
    };
    const Case cases[] = {
        {0x0038BE, true},  {0x0038C6, false}, {0x0038D2, false}, {0x0038DA, false}, {0x0038DC, false},
        {0x0038E4, false}, {0x0038E8, false}, {0x0038EA, true},  {0x0038EC, true},  {0x0038EE, true},
        {0x0038F4, false}, {0x0038FA, false}, {0x003900, false}, {0x003908, false}, {0x003936, false},
        {0x00393C, false}, {0x003940, false}, {0x003946, true},  {0x00394E, true},  {0x003960, false},
        {0x003966, false}, {0x00396C, false}, {0x003976, true},  {0x003978, true},  {0x00397C, true},
        {0x00398A, false}, {0x0039A4, true},  {0x003A02, true},  {0x003A20, false}, {0x003A50, false},
        {0x003A7A, false}, {0x003AB8, true},  {0x003B00, false}, {0x003B02, false}, {0x003B40, true},
        {0x003B46, true},  {0x003B6E, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        set_column(m);
        const uint32_t stack = m.a(7);
        m.run_block(c.entry);
        const uint32_t later_steps = 16 - step_of(c.entry);
        const uint32_t words = 2 * later_steps + (c.whole_first_tile ? 2 : 1);
        EXPECT_EQ(video_state.vram_addr, COLUMN + words);
        EXPECT_EQ(m.a(0), TILE_WORDS + 2 * (later_steps + (c.whole_first_tile ? 1 : 0)));
        EXPECT_EQ(vram(COLUMN + words - 2), 0x1000 + later_steps - (c.whole_first_tile ? 0 : 1))
            << "the last tile word";
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), COLUMN_LOOP);
        EXPECT_EQ(m.d(5) & 0xFFFF, COLUMN + (m.d(4) & 0xFFFF)) << "D5 on by D4 before the tail";
    }
}

// Stated word counts of single copies.
TEST(SpriteWriter1EntryCopies, StatedWordCounts) {
    struct Case {
        uint32_t entry;
        uint32_t words;
    };
    const Case cases[] = {
        {0x003B6E, 2},  {0x0038BE, 32}, {0x0038C6, 31}, {0x0038E8, 31}, {0x0038EA, 30},
        {0x0038EC, 30}, {0x003940, 27}, {0x003946, 26}, {0x00394E, 26}, {0x003960, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        set_column(m);
        m.run_block(c.entry);
        EXPECT_EQ(video_state.vram_addr, COLUMN + c.words);
    }
}

// The step in which the next flag byte is loaded: copies that skip the DBRA of their step count
// D3 down one step later, and run A and the copies at the MOVE.B or MOVEQ set D3 to 3 whatever
// it held. The flag byte is $FF, so the first tile it serves gets both bits ($0312).
TEST(SpriteWriter1EntryCopies, TheNextFlagByteIsLoadedInTheStatedStep) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d3;
        uint32_t load_step;  // 0: none
    };
    const Case cases[] = {
        {"$0038BE: run A, step 5 whatever D3", 0x0038BE, 0, 5},
        {"$0038BE with D3 = 100", 0x0038BE, 100, 5},
        {"$003AB8: run A, only step 16", 0x003AB8, 0, 16},
        {"$003946, D3 = 0", 0x003946, 0, 4},
        {"$003946, D3 = 5", 0x003946, 5, 9},
        {"$003946, D3 = 12", 0x003946, 12, 16},
        {"$00394E, D3 = 0", 0x00394E, 0, 5},
        {"$00394E, D3 = 11", 0x00394E, 11, 16},
        {"$0038EE: step 2 whatever D3", 0x0038EE, 100, 2},
        {"$0038EC: not in step 2, D3 = 3 for step 3", 0x0038EC, 0, 6},
        {"$003978: step 5, then step 9", 0x003978, 100, 5},
        {"$003B46: D3 = 3, no load up to step 16", 0x003B46, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column(m);
        m.write8(FLAG_BYTES, 0xFF);
        m.d(3) = 0xABCD0000u | c.d3;
        m.run_block(c.entry);
        const uint32_t first = step_of(c.entry);
        for (uint32_t step = first; step <= 16; ++step) {
            SCOPED_TRACE(step);
            const uint32_t attribute = COLUMN + 2 * (step - first) + 1;  // all these copies write whole tiles
            const bool served = c.load_step != 0 && step >= c.load_step && step < c.load_step + 4;
            EXPECT_EQ(vram(attribute), served ? 0x0312 : BASE);
        }
        const uint32_t loads = c.load_step == 0 ? 0 : (16 - c.load_step) / 4 + 1;
        EXPECT_EQ(m.a(2), FLAG_BYTES + loads);
    }
}

// The first attribute word of copies entered after a step's first instructions, and the second
// one where the first step did not shift D1 (or shifted it once).
TEST(SpriteWriter1EntryCopies, TheFirstAttributeWordStartsFromWhatTheCopyFinds) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d0;
        uint8_t d1;
        bool carry;
        uint16_t sprite_word;
        uint16_t first, second;
    };
    const Case cases[] = {
        {"$0038C6: sprite_word refreshed, both bits", 0x0038C6, 0x1200, 0xC0, false, 0x0700, 0x0312, BASE},
        {"$0038D2: sprite_word as left, upper bit", 0x0038D2, 0x1200, 0x80, false, 0x0700, 0x0710, BASE},
        {"$0038DC: OR $0010, + 2 from bit 7", 0x0038DC, 0x1200, 0x80, false, BASE, 0x1212, BASE},
        {"$0038DC: OR $0010 only; the next pair one bit later", 0x0038DC, 0x1200, 0x60, false, BASE, 0x1210,
         0x0312},
        {"$003966: as $0038DC in step 4", 0x003966, 0x1200, 0x80, false, BASE, 0x1212, BASE},
        {"$003960: bit 7 ORs $0010", 0x003960, 0x1200, 0x80, false, BASE, 0x1210, BASE},
        {"$003960: bit 6 adds 2", 0x003960, 0x1200, 0x40, false, BASE, 0x1202, BASE},
        {"$00396C: carry set adds 2", 0x00396C, 0x1200, 0x00, true, BASE, 0x1202, BASE},
        {"$00396C: carry clear", 0x00396C, 0x1200, 0x00, false, BASE, 0x1200, BASE},
        {"$0038E4: D0 as found, D1 not shifted", 0x0038E4, 0x1234, 0xC0, true, BASE, 0x1234, 0x0312},
        {"$0038E8: D0 as found, D1 not shifted", 0x0038E8, 0x1234, 0xC0, true, BASE, 0x1234, 0x0312},
        {"$00393C: the lower bit from bit 7", 0x00393C, 0x1200, 0x80, false, BASE, 0x1202, BASE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column(m);
        m.d(0) = 0xEEEE0000u | c.d0;
        m.d(1) = c.d1;
        m.write16(SPRITE_WORD, c.sprite_word);
        set_ccr(m, c.carry ? 0x11 : 0x00);
        m.run_block(c.entry);
        EXPECT_EQ(vram(COLUMN), c.first);
        EXPECT_EQ(vram(COLUMN + 1), 0x1000) << "the next step's tile word";
        EXPECT_EQ(vram(COLUMN + 2), c.second);
        EXPECT_EQ(m.d(0) >> 16, 0xEEEEu) << "D0's upper word is never changed";
    }
}

// Runs B and C set bit 0 of the byte at A0, the high byte of the next tile word, which the next
// step sends with bit 8 set; run D sets bit 6 of D4, which the column end adds to D5.
TEST(SpriteWriter1EntryCopies, DecodedRunsChangeTheNextTileWordOrD4) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d4_in, d4_out;
        bool next_tile_word_bit_8;
    };
    const Case cases[] = {
        {"$0038DA: run B", 0x0038DA, 0x0040, 0x0040, true},
        {"$003908: run B", 0x003908, 0x0040, 0x0040, true},
        {"$003B02: run B", 0x003B02, 0x0040, 0x0040, true},
        {"$003A20: run C, step 9's tile word", 0x003A20, 0x0040, 0x0040, true},
        {"$003940: run D", 0x003940, 0x12345600, 0x12345640, false},
        {"$0038E4: run D", 0x0038E4, 0x00000081, 0x000000C1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column(m);
        m.d(0) = 0x5678;
        m.d(4) = c.d4_in;
        set_ccr(m, 0x1F);
        m.run_block(c.entry);
        EXPECT_EQ(vram(COLUMN), 0x5678) << "D0 as found, no + 2";
        EXPECT_EQ(vram(COLUMN + 1), c.next_tile_word_bit_8 ? 0x1100 : 0x1000);
        EXPECT_EQ(m.read16(TILE_WORDS), c.next_tile_word_bit_8 ? 0x1100 : 0x1000);
        EXPECT_EQ(m.d(4), c.d4_out);
        EXPECT_EQ(m.d(5), static_cast<uint16_t>(COLUMN + c.d4_out));
    }
}

}  // namespace
