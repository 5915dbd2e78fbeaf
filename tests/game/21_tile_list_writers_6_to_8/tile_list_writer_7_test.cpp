// tile_list_writer_7: per tile, the tile word (D2's high byte over the tile byte, or the tile byte
// alone when the mask pair's bit A is set) and the attribute word (D4 AND $FF31, + 2 when bit B is
// set); the pair counter in D3 loads a mask byte every fourth tile, across columns; the column end
// moves D5 to the next sprite and calls sprite_writer_tail; the loop end starts the next column at
// the loop head, stops there at the budget, or returns. Every routine entered inside the steps
// runs the rest of the column to the tail call.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "mask_stream.h"
#include "tile_list_writer_6_fixture.h"

namespace {

constexpr uint32_t GROUP = 0x105800;
constexpr uint32_t TILES = 0x106000, MASKS = 0x106100;
constexpr uint32_t LOOP_HEAD = 0x004A50, LOOP_END = 0x004CA2, WRITER_TAIL = 0x004F70;
constexpr uint32_t STEP_16 = 0x004C76;
constexpr uint16_t SPRITE_LIST = 0x1240;

uint16_t vram(uint16_t address) { return video_state.vram[vram_index(address)]; }

// The registers at the jump into the steps for columns of n + 1 tiles: tile bytes $01, $02, ...
// at A0, zero mask bytes at A2, D2 = $2300, D4 = $1530, D3 = 0, VRAM_ADDRESS at the first sprite.
void set_group(GameMachine& m, uint16_t n, uint16_t m_columns) {
    for (uint32_t i = 0; i < 0x100; ++i) m.write8(TILES + i, static_cast<uint8_t>(i + 1));
    for (uint32_t i = 0; i < 0x40; ++i) m.write8(MASKS + i, 0);
    m.write16(GROUP + 16, n);
    m.write8(GROUP + 18, static_cast<uint8_t>(m_columns));
    m.a(0) = TILES;
    m.a(2) = MASKS;
    m.a(3) = STEP_16 - 36u * n;
    m.a(4) = GROUP;
    m.a(6) = 0x3C0002;
    m.d(2) = 0xAAAA2300;
    m.d(3) = 0;
    m.d(4) = 0x55551530;
    m.d(5) = SPRITE_LIST;
    m.d(6) = 36u * n;
    m.d(7) = m_columns;
    for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = 0;
    video_state.vram_addr = SPRITE_LIST;
    video_state.vram_modulo = 1;
}

struct TailCall {
    uint16_t d5;
    uint32_t return_address;
    uint16_t vram_addr;
};

// sprite_writer_tail stands in as a plain return that records where the column stopped.
void record_tail_calls(GameMachine& m, std::vector<TailCall>& calls) {
    m.stand_in(WRITER_TAIL, [&calls](GameMachine& g) {
        calls.push_back({static_cast<uint16_t>(g.d(5)), g.read32(g.a(7)), video_state.vram_addr});
    });
}

// The group of the worked example: n = 2, two columns, mask bytes $6C and $80. The first column
// loads $6C, the second takes its last pair without a load and loads $80 at its second tile.
TEST(TileListWriter7, WorkedGroupRunsTwoColumnsWithTheMaskStreamCarriedOver) {
    GameMachine m;
    set_group(m, 2, 1);
    m.write8(MASKS, 0x6C);
    m.write8(MASKS + 1, 0x80);
    std::vector<TailCall> tails;
    record_tail_calls(m, tails);
    ASSERT_TRUE(m.call(m.a(3)));
    const uint16_t first[] = {0x2301, 0x1532, 0x0002, 0x1530, 0x0003, 0x1532};
    const uint16_t second[] = {0x2304, 0x1530, 0x0005, 0x1530, 0x2306, 0x1530};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(vram(static_cast<uint16_t>(0x1240 + i)), first[i]) << "first column, word " << i;
        EXPECT_EQ(vram(static_cast<uint16_t>(0x1280 + i)), second[i]) << "second column, word " << i;
    }
    ASSERT_EQ(tails.size(), 2u);
    EXPECT_EQ(tails[0].d5, 0x1280);
    EXPECT_EQ(tails[0].return_address, LOOP_END);
    EXPECT_EQ(tails[0].vram_addr, 0x1246);
    EXPECT_EQ(tails[1].d5, 0x12C0);
    EXPECT_EQ(tails[1].vram_addr, 0x1286);
    EXPECT_EQ(m.a(0), TILES + 6);
    EXPECT_EQ(m.a(2), MASKS + 2);
    EXPECT_EQ(m.d(3), 2u);
    EXPECT_EQ(m.d(5), 0x12C0u);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(m.a(3), 0x004C2Eu);
}

// Every landing point, one column, through the dispatcher: the interpreter runs from the step
// start to the first routine on the way, which runs the rest; n + 1 tiles written from tile 0 of
// the sprite, a mask byte loaded at the first tile and every fourth after it. Mask bytes $C9
// give pairs (A 1, B 1), (A 0, B 0), (A 1, B 0), (A 0, B 1) in every run of four tiles.
TEST(TileListWriter7, EveryLandingPointWritesTheLastTilesOfTheSteps) {
    for (uint16_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        GameMachine m;
        set_group(m, n, 0);
        for (uint32_t i = 0; i < 4; ++i) m.write8(MASKS + i, 0xC9);
        std::vector<TailCall> tails;
        record_tail_calls(m, tails);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        ASSERT_TRUE(m.call(m.a(3)));
        const int tiles = n + 1, loads = (tiles + 3) / 4;
        int a_bits = 0, b_bits = 0;
        for (int t = 0; t < tiles; ++t) {
            const bool a = t % 4 == 0 || t % 4 == 2, b = t % 4 == 0 || t % 4 == 3;
            a_bits += a;
            b_bits += b;
            const uint16_t tile = static_cast<uint16_t>((a ? 0x0000 : 0x2300) | (t + 1));
            EXPECT_EQ(vram(static_cast<uint16_t>(SPRITE_LIST + 2 * t)), tile) << "tile " << t;
            EXPECT_EQ(vram(static_cast<uint16_t>(SPRITE_LIST + 2 * t + 1)), b ? 0x1532 : 0x1530) << "tile " << t;
        }
        // Steps, loads, set bits, the column end with the tail call, the stood-in tail's 16
        // and the loop end's last count-down with the return. Only cycles: the instruction
        // counter counts the translated routines' instructions, not the interpreter's.
        EXPECT_EQ(cpu.cycles - before.cycles, 74 * tiles + 16 * loads + 6 * (a_bits + b_bits) + 26 + 16 + 30);
        ASSERT_EQ(tails.size(), 1u);
        EXPECT_EQ(tails[0].vram_addr, SPRITE_LIST + 2 * tiles);
        EXPECT_EQ(m.a(0), TILES + tiles);
        EXPECT_EQ(m.a(2), MASKS + loads);
        EXPECT_EQ(m.a(7), stack);
    }
}

// Every routine entered inside the steps, with a pair counter that does not run out unless the
// entry itself resets it, every mask bit clear and the carry clear: the rest of the column from
// the entry's point to the tail call, D5 on to the next sprite's list, $00004CA2 pushed. The
// entries at +2, +4 and +6 of a step set the counter to 3, so later steps load mask bytes.
TEST(TileListWriter7, EveryEntryInsideTheStepsRunsTheRestOfTheColumn) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint16_t words;
        uint32_t tile_bytes, mask_bytes;
        uint16_t counter_left;
    };
    const Case cases[] = {
        {0x004A68, 1190, 159, 32, 16, 0, 0x7FF0}, {0x004A6C, 1182, 158, 32, 16, 0, 0x7FF0},
        {0x004A70, 1166, 156, 31, 15, 0, 0x7FF0}, {0x004A76, 1154, 154, 31, 15, 0, 0x7FF0},
        {0x004A80, 1186, 159, 30, 15, 3, 1},      {0x004AA0, 1070, 143, 29, 14, 0, 0x7FF1},
        {0x004AA8, 1104, 148, 28, 14, 3, 2},      {0x004AAC, 1048, 140, 28, 14, 0, 0x7FF2},
        {0x004ACE, 978, 131, 26, 13, 0, 0x7FF3},  {0x004AFC, 886, 118, 24, 12, 0, 0x7FF4},
        {0x004AFE, 878, 117, 24, 11, 0, 0x7FF4},  {0x004B00, 870, 116, 23, 11, 0, 0x7FF4},
        {0x004B6A, 656, 87, 18, 8, 0, 0x7FF7},    {0x004B96, 562, 74, 15, 7, 0, 0x7FF8},
        {0x004BA8, 530, 70, 14, 7, 0, 0x7FF9},    {0x004BB8, 492, 65, 13, 6, 0, 0x7FF9},
        {0x004BBA, 488, 64, 13, 6, 0, 0x7FF9},    {0x004BC8, 480, 64, 12, 6, 1, 2},
        {0x004BEA, 414, 55, 10, 5, 2, 3},         {0x004C00, 344, 45, 9, 4, 0, 0x7FFB},
        {0x004C04, 338, 44, 9, 4, 0, 0x7FFB},     {0x004C50, 182, 23, 5, 2, 0, 0x7FFD},
        {0x004C58, 168, 22, 4, 2, 0, 2},          {0x004C60, 154, 19, 4, 2, 0, 0x7FFE},
        {0x004C6C, 122, 15, 3, 1, 0, 0x7FFE},     {0x004C70, 116, 14, 3, 1, 0, 0x7FFE},
        {0x004C76, 100, 12, 2, 1, 0, 0x7FFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        set_group(m, 15, 0);
        m.d(3) = 0x7FFF;
        m.d(1) = 0x12345600;
        m.d(0) = 0x2300;
        set_ccr(m, 0x0E);  // carry clear: the branches found at entry fall to the write
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(c.entry, 0);  // an exhausted budget changes nothing: no loop inside
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read16(m.a(7)), 0x0000);
        EXPECT_EQ(m.read16(m.a(7) + 2), 0x4CA2);
        EXPECT_EQ(m.d(5), SPRITE_LIST + 0x40u);
        EXPECT_EQ(video_state.vram_addr, SPRITE_LIST + c.words);
        EXPECT_EQ(vram(static_cast<uint16_t>(SPRITE_LIST + c.words - 1)), 0x1530) << "the last attribute word";
        EXPECT_EQ(m.a(0), TILES + c.tile_bytes);
        EXPECT_EQ(m.a(2), MASKS + c.mask_bytes);
        EXPECT_EQ(m.d(3), c.counter_left);
        EXPECT_EQ(m.d(1) & 0xFFFFFF00u, 0x12345600u) << "the mask byte lives in D1's low byte";
        EXPECT_EQ(m.d(4), 0x55551530u);
        expect_registers_kept(before, {0, 1, 3, 5, 6, 8, 10});
        EXPECT_EQ(ccr(), 0x00) << "the flags of D5 + $40";
    }
}

// The words of one tile (step 16, counter not running out) from the two mask bits.
TEST(TileListWriter7, TileAndAttributeWordsFromTheMaskPair) {
    struct Case {
        const char* what;
        uint16_t d2, d4;
        uint8_t tile, mask;
        uint16_t tile_word, attribute;
        int set_bits;
    };
    const Case cases[] = {
        {"both clear", 0x3700, 0x12FF, 0xA5, 0x00, 0x37A5, 0x1231, 0},
        {"bit A: no high byte", 0x3700, 0x12FF, 0xA5, 0x80, 0x00A5, 0x1231, 1},
        {"bit B: vertical flip", 0x3700, 0x12FF, 0xA5, 0x40, 0x37A5, 0x1233, 1},
        {"both", 0x3700, 0x12FF, 0xA5, 0xC0, 0x00A5, 0x1233, 2},
        {"mask keeps palette, bits 5-4 and flip", 0x0100, 0xFFFF, 0x00, 0x00, 0x0100, 0xFF31, 0},
        {"flip bit set again after the mask", 0x0100, 0xFFFF, 0x00, 0x40, 0x0100, 0xFF33, 1},
        {"only the top pair counts", 0x4400, 0x2000, 0x11, 0x3F, 0x4411, 0x2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_group(m, 0, 0);
        m.write8(TILES, c.tile);
        m.d(2) = c.d2;
        m.d(4) = 0xABCD0000u | c.d4;
        m.d(3) = 1;
        m.d(1) = c.mask;
        m.d(0) = 0x98760000;
        Counters start = counters();
        m.run_block(STEP_16);
        expect_added(start, 100 + 6 * c.set_bits, 12u + c.set_bits);
        EXPECT_EQ(vram(SPRITE_LIST), c.tile_word);
        EXPECT_EQ(vram(SPRITE_LIST + 1), c.attribute);
        EXPECT_EQ(m.d(4), 0xABCD0000u | c.attribute) << "D4 keeps the word, its top half untouched";
        EXPECT_EQ(m.d(0), (c.mask & 0x80) ? c.tile_word : 0x98760000u | c.tile_word)
            << "bit A clears the whole of D0 before the tile byte";
        EXPECT_EQ(m.d(1) & 0xFF, static_cast<uint8_t>(c.mask << 2));
        EXPECT_EQ(m.d(3), 0u);
    }
}

// The pair counter: a count-down past 0 loads the next mask byte and restarts at 3; the routines
// that begin at the counter reset or the mask load set it whatever it held.
TEST(TileListWriter7, PairCounterDecidesWhereMaskBytesAreLoaded) {
    struct Case {
        uint32_t entry;
        uint16_t counter;
        uint32_t mask_bytes;
        uint16_t counter_left;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x004C76, 0, 1, 3, 116, 14}, {0x004C76, 1, 0, 0, 100, 12}, {0x004C76, 3, 0, 2, 100, 12},
        {0x004C50, 0, 1, 2, 198, 25}, {0x004C50, 1, 1, 3, 198, 25}, {0x004C50, 2, 0, 0, 182, 23},
        {0x004C50, 3, 0, 1, 182, 23}, {0x004C58, 0xFFFF, 0, 2, 168, 22},
        {0x004C00, 0, 1, 0, 360, 47}, {0x004C00, 1, 1, 1, 360, 47}, {0x004C00, 2, 1, 2, 360, 47},
        {0x004C00, 3, 1, 3, 360, 47}, {0x004BEA, 0, 2, 3, 414, 55}, {0x004BEA, 0xFFFF, 2, 3, 414, 55},
        {0x004AAC, 0, 4, 3, 1112, 148}, {0x004AAC, 3, 3, 2, 1096, 146}, {0x004ACE, 0, 3, 0, 1026, 137},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << ", counter " << c.counter);
        GameMachine m;
        set_group(m, 15, 0);
        m.d(3) = c.counter;
        m.d(1) = 0;
        Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.a(2), MASKS + c.mask_bytes);
        EXPECT_EQ(m.d(3), c.counter_left);
    }
}

// The worked case of the entry at step 12's mask load: mask bytes $9C and $40, tile bytes $10-$14.
TEST(TileListWriter7, EntryAtStep12MaskLoadReadsTwoMaskBytes) {
    GameMachine m;
    set_group(m, 4, 0);
    for (uint8_t i = 0; i < 5; ++i) m.write8(TILES + i, static_cast<uint8_t>(0x10 + i));
    m.write8(MASKS, 0x9C);
    m.write8(MASKS + 1, 0x40);
    m.d(3) = 0xFFFF;
    m.d(4) = 0x1532;
    Counters start = counters();
    m.run_block(0x004BEA);
    expect_added(start, 444, 60);
    const uint16_t words[] = {0x0010, 0x1530, 0x2311, 0x1532, 0x0012, 0x1532, 0x2313, 0x1530, 0x2314, 0x1532};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(vram(static_cast<uint16_t>(SPRITE_LIST + i)), words[i]) << "word " << i;
    EXPECT_EQ(m.a(0), TILES + 5);
    EXPECT_EQ(m.a(2), MASKS + 2);
    EXPECT_EQ(m.d(1) & 0xFF, 0u);
    EXPECT_EQ(m.d(3), 3u);
    EXPECT_EQ(m.d(0), 0x00002314u);
    EXPECT_EQ(m.d(5), 0x1280u);
    EXPECT_EQ(m.pc(), WRITER_TAIL);
}

// Routines whose entry skips part of a step: they write what the registers hold at that point.
TEST(TileListWriter7, EntriesMidStepUseTheRegistersAsFound) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d0;
        uint8_t d1;
        uint16_t d4;
        uint8_t ccr;
        std::vector<uint16_t> first_words;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"inside step 15's bit-B branch: D4 OR $44 written", 0x004C70, 0, 0x80, 0x1200, 0x00,
         {0x1244, 0x0010, 0x1200}, 122, 15},
        {"inside step 15's bit-A branch: D0's high byte kept", 0x004C60, 0xAB00, 0x80, 0x1532, 0x00,
         {0xAB10, 0x1532, 0x2311, 0x1530}, 160, 20},
        {"inside step 1's bit-A branch: D0's high byte kept", 0x004A68, 0x7700, 0x00, 0x1530, 0x00,
         {0x7710, 0x1530, 0x2311, 0x1530}, 1190, 159},
        {"step 5's tile write: D0 written as found", 0x004AFE, 0xCAFE, 0x00, 0x1530, 0x00,
         {0xCAFE, 0x1530, 0x2310, 0x1530}, 878, 117},
        {"step 3's bit-A shift: bit clear keeps D0's high byte", 0x004AAC, 0x5500, 0x00, 0x1530, 0x00,
         {0x5510, 0x1530, 0x2311}, 1048, 140},
        {"step 3's bit-A shift: bit set clears it", 0x004AAC, 0x5500, 0x80, 0x1530, 0x00,
         {0x0010, 0x1530, 0x2311}, 1054, 141},
        {"inside step 12's bit-B branch: D4 OR $44 written", 0x004C04, 0, 0x00, 0x1500, 0x00,
         {0x1544, 0x2310, 0x1500}, 338, 44},
        {"step 9's bit-B branch, carry set", 0x004B96, 0, 0x00, 0x1530, 0x01, {0x1532, 0x2310}, 568, 75},
        {"step 9's bit-B branch, carry clear", 0x004B96, 0, 0x00, 0x1530, 0x1E, {0x1530, 0x2310}, 562, 74},
        {"step 10's bit-B branch, carry set", 0x004BBA, 0, 0x00, 0x1530, 0x01, {0x1532, 0x2310}, 494, 65},
        {"step 10's bit-B shift: no mask, the add carries", 0x004BB8, 0, 0x80, 0xFFFE, 0x00,
         {0x0000, 0x2310, 0x0000}, 498, 66},
        {"step 1's bit-B branch, carry set: the add carries", 0x004A76, 0, 0x00, 0xFFFE, 0x01,
         {0x0000, 0x2310, 0x0000}, 1160, 155},
        {"step 8's tile write: D0 as found", 0x004B6A, 0x0BAD, 0x00, 0x1530, 0x00, {0x0BAD, 0x1530, 0x2310}, 656, 87},
        {"step 14's attribute write: D4 as found", 0x004C50, 0, 0x00, 0x15FF, 0x00, {0x15FF, 0x2310, 0x1531}, 182, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_group(m, 15, 0);
        for (uint8_t i = 0; i < 16; ++i) m.write8(TILES + i, static_cast<uint8_t>(0x10 + i));
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.d(3) = 0x7FFF;  // no mask byte loaded on the way
        m.d(4) = c.d4;
        set_ccr(m, c.ccr);
        Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        for (size_t i = 0; i < c.first_words.size(); ++i)
            EXPECT_EQ(vram(static_cast<uint16_t>(SPRITE_LIST + i)), c.first_words[i]) << "word " << i;
    }
}

// The entry inside step 2's counter test: D6.b OR $1A, then the counter reset without a load.
TEST(TileListWriter7, EntryInsideStep2CounterTestSetsD6BitsAndTheCounter) {
    GameMachine m;
    set_group(m, 15, 0);
    m.d(6) = 0x12345681;
    m.d(3) = 0;
    m.run_block(0x004A80);
    EXPECT_EQ(m.d(6), 0x1234569Bu);
    EXPECT_EQ(m.a(2), MASKS + 3) << "loads in steps 6, 10 and 14 only";
    EXPECT_EQ(m.d(3), 1u);
}

// The column end's add of $40 to D5.w gives the flags the tail starts with.
TEST(TileListWriter7, ColumnEndFlagsComeFromTheAddToD5) {
    struct Case {
        uint32_t d5;
        uint32_t d5_after;
        uint8_t ccr;
    };
    for (const Case& c : {Case{0xABCDFFC0, 0xABCD0000, 0x15}, Case{0x00007FC0, 0x00008000, 0x0A},
                          Case{0x00001240, 0x00001280, 0x00}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "D5 $" << c.d5);
        GameMachine m;
        set_group(m, 0, 0);
        m.d(3) = 1;
        m.d(5) = c.d5;
        m.run_block(STEP_16);
        EXPECT_EQ(m.d(5), c.d5_after);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// The loop end counts D7.w down: more columns go to the loop head, which stops at the budget
// (after the branch's 10 cycles) or points VRAM_ADDRESS at the next sprite and jumps to A3.
TEST(TileListWriter7, LoopEndStartsTheNextColumnStopsAtTheBudgetOrReturns) {
    struct Case {
        const char* what;
        uint32_t d7;
        int64_t budget_ahead;
        uint32_t pc;
        int64_t cycles;
        uint64_t instructions;
        uint32_t d7_after;
    };
    const Case cases[] = {
        {"last column: return", 0xFFFF0000, 1000, 0x00123456, 30, 2, 0xFFFFFFFF},
        {"budget reached by the branch", 0x00000002, 10, LOOP_HEAD, 10, 1, 0x00000001},
        {"budget one cycle further: the loop head runs", 0x00000002, 11, 0x004C2E, 38, 4, 0x00000001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_group(m, 2, 2);
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00123456);
        const uint32_t stack = m.a(7);
        m.d(7) = c.d7;
        m.d(5) = 0x12AB;
        video_state.vram_addr = 0x0777;
        set_ccr(m, 0x1F);
        m.run_block(LOOP_END, cpu.cycles + c.budget_ahead);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(7), c.d7_after);
        EXPECT_EQ(m.a(7), c.pc == 0x00123456 ? stack + 4 : stack);
        const bool head_ran = c.pc == 0x004C2E;
        EXPECT_EQ(m.d(5), head_ran ? 0x1280u : 0x12ABu);
        EXPECT_EQ(video_state.vram_addr, head_ran ? 0x1280 : 0x0777);
        EXPECT_EQ(ccr(), head_ran ? 0x10 : 0x1F) << "X kept; the head's flags from the address word";
    }
}

TEST(TileListWriter7, LoopEntriesChargeTheirStatedCosts) {
    for (uint32_t d7 : {0u, 2u}) {
        SCOPED_TRACE(testing::Message() << "D7 " << d7);
        GameMachine m;
        set_group(m, 2, 2);
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00123456);
        m.d(7) = d7;
        Counters start = counters();
        m.run_block(LOOP_END);
        expect_added(start, d7 == 0 ? 30 : 38, d7 == 0 ? 2 : 4);
    }
    GameMachine m;
    set_group(m, 2, 2);
    m.d(5) = 0x0000FFFF;
    set_ccr(m, 0x10);
    Counters start = counters();
    m.run_block(LOOP_HEAD);
    expect_added(start, 28, 3);
    EXPECT_EQ(m.pc(), 0x004C2Eu);
    EXPECT_EQ(m.d(5), 0x0000FFC0u);
    EXPECT_EQ(video_state.vram_addr, 0xFFC0);
    EXPECT_EQ(ccr(), 0x18) << "X kept, N from the word written";
}

using namespace mask_stream;

constexpr uint32_t W7_GROUP = 0x105800, W7_TILES = 0x106000, W7_MASKS = 0x106100;
constexpr uint32_t W7_STEP_16 = 0x004C76, W7_TAIL = 0x004F70;

// Writer 7 over every column height and two columns, left to right: the tile word is D2's high
// byte over the tile byte (none with bit A), the attribute word D4 AND $FF31 (palette bit 15
// kept) plus 2 with bit B, the mask stream running on into the second column.
TEST(TileListWriter7, EveryHeightTakesTheMaskStreamAcrossTwoColumns) {
    for (uint16_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        GameMachine m;
        for (uint32_t i = 0; i < 0x40; ++i) m.write8(W7_TILES + i, static_cast<uint8_t>(0x41 + i));
        for (uint32_t i = 0; i < sizeof STREAM; ++i) m.write8(W7_MASKS + i, STREAM[i]);
        m.write16(W7_GROUP + 16, n);
        m.write8(W7_GROUP + 18, 1);
        m.a(0) = W7_TILES;
        m.a(2) = W7_MASKS;
        m.a(3) = W7_STEP_16 - 36u * n;
        m.a(4) = W7_GROUP;
        m.a(6) = 0x3C0002;
        m.d(0) = 0;
        m.d(2) = 0xAAAAC3FF;
        m.d(3) = 0;
        m.d(4) = 0x5555C3FF;
        m.d(5) = 0x1240;
        m.d(6) = 36u * n;
        m.d(7) = 1;
        video_state.vram_addr = 0x1240;
        video_state.vram_modulo = 1;
        std::vector<uint16_t> d2_at_tail;
        m.stand_in(W7_TAIL, [&](GameMachine& g) { d2_at_tail.push_back(static_cast<uint16_t>(g.d(2))); });
        ASSERT_TRUE(m.call(m.a(3)));
        const int tiles = n + 1;
        for (int column = 0; column < 2; ++column) {
            const uint16_t list = static_cast<uint16_t>(0x1240 + 0x40 * column);
            for (int t = 0; t < tiles; ++t) {
                const int i = column * tiles + t;
                const uint16_t tile = static_cast<uint16_t>((bit_a(i) ? 0 : 0xC300) | (0x41 + i));
                const uint16_t attribute = static_cast<uint16_t>(0xC331 | (bit_b(i) ? 2 : 0));
                EXPECT_EQ(writer6::vram(list + 2 * t), tile) << "tile " << i;
                EXPECT_EQ(writer6::vram(list + 2 * t + 1), attribute) << "tile " << i;
            }
        }
        EXPECT_EQ(d2_at_tail, (std::vector<uint16_t>{0xC3FF, 0xC3FF}));
        EXPECT_EQ(m.d(2), 0xAAAAC3FFu);
        EXPECT_EQ(m.d(4) >> 16, 0x5555u);
        EXPECT_EQ(m.a(0), W7_TILES + 2u * tiles);
        EXPECT_EQ(m.a(2), W7_MASKS + (2u * tiles + 3) / 4);
        EXPECT_EQ(m.d(3), 3u - (2u * tiles - 1) % 4) << "pairs left in the last byte";
    }
}

}  // namespace
