// tile_column_writer_13: whole groups through the set-up (sprites from the first on, the flag
// stream across columns, the tail after each column unless drawn at full height), the cost and
// attribute word of one tile, the column end and loop step with their exits, the stop at the
// back edge and its resume, and the copies entered inside a step's words.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace {

using namespace sprite_writers;

constexpr uint32_t SETUP = 0x006508, LOOP_HEAD = 0x00654A, COLUMN_END_ADD = 0x0067F4, LOOP_STEP = 0x006800;
constexpr uint32_t TAIL_RETURN = 0x006800;

constexpr uint32_t step_start(int j) { return 0x006552 + 42u * static_cast<uint32_t>(j); }

struct Group {
    uint8_t vshrink = 0xFF;  // byte +13: $FF draws without the tail
    uint16_t attr = 0x2C00;  // word +14, bit 0 clear for writer 13
    uint8_t palette = 0x11;  // added to attr's high byte
    uint16_t rows_minus_1 = 0;
    uint8_t columns_minus_1 = 0;
    std::vector<uint8_t> flags;  // one per four tiles; missing ones read as 0
    uint32_t tiles() const { return (rows_minus_1 + 1u) * (columns_minus_1 + 1u); }
    uint32_t flag_bytes() const { return DATA + 2 * tiles() + 1; }
};

uint16_t tile_word(uint32_t i) { return static_cast<uint16_t>(0x4000 + 3 * i); }

void load_group(GameMachine& m, const Group& g) {
    write_record(m, g.vshrink, g.rows_minus_1, g.columns_minus_1);
    m.write16(RECORD + 14, g.attr);
    const uint32_t t = g.tiles();
    for (uint32_t i = 0; i < t; ++i) m.write16(DATA + 2 * i, tile_word(i));
    m.write8(DATA + 2 * t, g.palette);
    for (uint32_t i = 0; i < (t + 3) / 4; ++i) m.write8(g.flag_bytes() + i, i < g.flags.size() ? g.flags[i] : 0);
}

// Palette and horizontal flip from the template, bit 4 and bit 1 from the tile's flag bits.
uint16_t attribute_word(const Group& g, uint32_t i) {
    const unsigned bits = tile_bits(g.flags, i);
    const uint16_t templ = static_cast<uint16_t>((((g.attr >> 8) + g.palette) & 0xFF) << 8 | (g.attr & 0xFF));
    return static_cast<uint16_t>((templ & 0xFF01) | (bits & 2 ? 0x0010 : 0) | (bits & 1 ? 0x0002 : 0));
}

// Sets up a run the way the sprite code does, the tail stood in to record its calls.
void prepare_run(GameMachine& m, const Group& g, uint32_t first_sprite, std::vector<TailCall>& calls) {
    record_tail_calls(m, calls);
    load_group(m, g);
    load_dispatch_registers(m, g.tiles(), first_sprite);
}

using GroupCase = sprite_writers::WholePieceCase;

std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 37 + 11);
    return v;
}

const GroupCase group_cases[] = {
    {"one tile a column, three columns, full height", 0xFF, 0, 2, {0xE4}, 5},
    {"sixteen tiles, one column", 0xFF, 15, 0, {0x1B, 0xFF, 0x80, 0x01}, 0x20},
    {"three tiles, two columns: the second column's first tile takes bits 1-0", 0xFF, 2, 1, {0x93, 0x6C}, 3},
    {"the tail after every column with D6 = $FF", 0xFE, 1, 2, {0xA5, 0x5A}, 0x40},
    {"the tail with D6 = 1", 0x00, 3, 1, {0x0F, 0xF0}, 0x100},
    {"256 columns of one tile", 0xFF, 0, 255, pattern(64), 0},
    {"sixteen tiles, two columns, with the tail", 0x7F, 15, 1, pattern(8), 0x1F0},
    // A flag byte every fourth tile whichever step reloads it: these heights move the reloads
    // over most of the sixteen steps.
    {"five tiles, three columns: reloads from step 11", 0xFF, 4, 2, pattern(4), 0x80},
    {"ten tiles, two columns: reloads from step 6", 0xFF, 9, 1, pattern(5), 0x90},
    {"fifteen tiles, two columns: reloads from step 1", 0xFF, 14, 1, pattern(8), 0xA0},
};

TEST(TileColumnWriter13, DrawsWholeGroupsFromTheFirstSprite) {
    for (const GroupCase& c : group_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        m.write16(SPRITE_TABLE_INDEX, 0x0010);
        Group g;
        g.vshrink = c.tail_code;
        g.rows_minus_1 = c.rows_minus_1;
        g.columns_minus_1 = c.columns_minus_1;
        g.flags = c.bits;
        std::vector<TailCall> calls;
        prepare_run(m, g, c.sprite, calls);
        ASSERT_TRUE(m.call(SETUP));

        const uint32_t rows = g.rows_minus_1 + 1u, columns = g.columns_minus_1 + 1u, t = g.tiles();
        std::vector<TailCall> expected_calls;
        for (uint32_t col = 0; col < columns; ++col) {
            const uint32_t sprite = c.sprite + col;
            for (uint32_t r = 0; r < rows; ++r) {
                const uint32_t i = col * rows + r;
                SCOPED_TRACE(testing::Message() << "column " << col << " tile " << r);
                EXPECT_EQ(vram(64 * sprite + 2 * r), tile_word(i));
                EXPECT_EQ(vram(64 * sprite + 2 * r + 1), attribute_word(g, i));
            }
            EXPECT_EQ(vram(64 * sprite + 2 * rows), 0) << "below the tiles is the tail's";
            if (c.tail_code != 0xFF) {
                expected_calls.push_back({(64 * sprite + 2 * rows) << 16 | attribute_word(g, col * rows + rows - 1),
                                          1u + c.tail_code, TAIL_RETURN});
            }
        }
        EXPECT_EQ(calls, expected_calls);
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0010 + columns) << "one count a column";
        EXPECT_EQ(m.d(5) >> 16, (64 * (c.sprite + columns) + 2 * rows) & 0xFFFF);
        EXPECT_EQ(m.d(5) & 0xFFFF, attribute_word(g, t - 1));
        EXPECT_EQ(m.d(7), 0x0000FFFFu);
        EXPECT_EQ(m.a(0), DATA + 2 * t);
        EXPECT_EQ(m.a(2), g.flag_bytes() + (t + 3) / 4) << "a flag byte every fourth tile";
        EXPECT_EQ(m.a(3), 0x0067C8u - 42 * g.rows_minus_1);
        EXPECT_EQ(m.d(0), 0x00400000u);
        EXPECT_EQ(m.d(4), 0x00010000u);
    }
}

// One tile a column from step 15's start, the last column, full height: the step's cost by its
// flag bits and flag-byte load, then the column end (26, 3) and the last loop step with the RTS
// (52, 4).
TEST(TileColumnWriter13, OneTileCostsByItsFlagBits) {
    struct Case {
        const char* what;
        uint32_t d1, d3;
        uint8_t flag_byte;
        uint16_t attribute;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"flag bits 00", 0x12345600, 1, 0, 0x3A01, 94 + 78, 12 + 7},
        {"flag bits 10: tile-number bit 16", 0x12345680, 1, 0, 0x3A11, 104 + 78, 13 + 7},
        {"flag bits 01: vertical flip", 0x12345640, 1, 0, 0x3A03, 100 + 78, 13 + 7},
        {"a flag byte loaded, bits 11", 0x12345600, 0, 0xC0, 0x3A13, 126 + 78, 16 + 7},
        {"a flag byte loaded, bits 00", 0x123456FF, 0, 0x3F, 0x3A01, 110 + 78, 14 + 7},
        {"D3's upper word does not stop the load", 0x12345600, 0x00050000, 0x80, 0x3A11, 120 + 78, 15 + 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        m.write8(RECORD + 13, 0xFF);
        m.write16(DATA, 0xFFFF);
        m.write8(DATA + 0x10, c.flag_byte);
        m.a(0) = DATA;
        m.a(2) = DATA + 0x10;
        m.a(4) = RECORD;
        m.a(6) = 0x3C0000;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00012344);
        m.d(0) = 0x00400000;
        m.d(1) = c.d1;
        m.d(2) = 0x99993A7F;  // bits 7-1 never reach video RAM
        m.d(3) = c.d3;
        m.d(4) = 0x00010000;
        m.d(5) = 0x02400000;
        m.d(7) = 0;
        const Counters start = counters();
        m.run_block(0x0067C8);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), 0x00012344u) << "the RTS";
        EXPECT_EQ(vram(0x0240), 0xFFFF);
        EXPECT_EQ(vram(0x0241), c.attribute);
        EXPECT_EQ(m.d(2), 0x99990000u | c.attribute);
        const bool loaded = (c.d3 & 0xFFFF) == 0;
        EXPECT_EQ(m.a(2), DATA + 0x10 + (loaded ? 1 : 0));
        EXPECT_EQ(m.d(3), loaded ? 3u : c.d3 - 1);
    }
}

// The column end from its ADD.B (the routine of the loop head carries this entry) and the loop
// step from the tail's return.
TEST(TileColumnWriter13, ColumnEndAndLoopStepExits) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d6;
        uint8_t vshrink;
        uint32_t d7;
        uint16_t index;
        uint32_t d5;
        uint32_t pc;
        bool pushed;
        uint32_t d5_out;
        uint16_t index_out;
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"D6 = 1 and full height: no tail, the last column returns", COLUMN_END_ADD, 1, 0xFF, 0, 7, 0x02481234,
         0x00012344, false, 0x02881234, 8, 0x00, 74, 6},
        {"D6 = 0 and full height: no carry, the tail is called", COLUMN_END_ADD, 0, 0xFF, 0, 7, 0x02481234, TAIL,
         true, 0x02481234, 7, 0x08, 42, 3},
        {"vshrink $FE: the tail with $FF", COLUMN_END_ADD, 1, 0xFE, 0, 7, 0x02481234, TAIL, true, 0x02481234, 7,
         0x08, 42, 3},
        {"another column under the budget: the loop head and its jump", COLUMN_END_ADD, 1, 0xFF, 1, 7, 0x02481234,
         0x0067C8, false, 0x02800000, 8, 0x00, 76, 7},
        {"from the tail's return: the count wraps, the address too", LOOP_STEP, 0x20000, 0, 0, 0xFFFF, 0xFFC81234,
         0x00012344, false, 0x00081234, 0, 0x11, 52, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(RECORD + 13, c.vshrink);
        m.write16(SPRITE_TABLE_INDEX, c.index);
        m.a(3) = 0x0067C8;
        m.a(4) = RECORD;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00012344);
        const uint32_t sp = m.a(7);
        m.d(0) = 0x00400000;
        m.d(5) = c.d5;
        m.d(6) = c.d6;
        m.d(7) = c.d7;
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(5), c.d5_out);
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), c.index_out);
        if (c.pushed) {
            EXPECT_EQ(m.a(7), sp - 4);
            EXPECT_EQ(m.read32(m.a(7)), TAIL_RETURN);
            EXPECT_EQ(m.d(6), (c.d6 + c.vshrink) & 0xFF);
        } else {
            EXPECT_EQ(m.a(7), c.pc == 0x00012344u ? sp + 4 : sp);
        }
        if (c.pc == 0x00012344u) {
            EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        }
        EXPECT_EQ(ccr() & 0x1F, c.ccr_out);
    }
}

// A run cut at the back edge: the stop comes exactly when cycles reach the budget, with D5 not
// yet aligned, and resuming at the loop head draws what an uncut run draws.
TEST(TileColumnWriter13, StopsAtTheBackEdgeAndResumes) {
    Group g;
    g.rows_minus_1 = 0;
    g.columns_minus_1 = 2;
    g.flags = {0xB4};
    // tile with a flag-byte load, bits 10: 120 / 15; column end without the tail 26 / 3; loop step 32 / 3
    const int64_t to_back_edge = 120 + 26 + 32;
    const uint64_t instructions_to_back_edge = 15 + 3 + 3;

    for (const int64_t slack : {0, 1}) {
        SCOPED_TRACE(slack);
        GameMachine m;
        clear_vram();
        std::vector<TailCall> calls;
        prepare_run(m, g, 9, calls);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.run_block(SETUP);
        ASSERT_EQ(m.pc(), 0x0067C8u);
        const Counters start = counters();
        m.run_block(0x0067C8, cpu.cycles + to_back_edge + slack);
        if (slack == 0) {
            expect_added(start, to_back_edge, instructions_to_back_edge);
            EXPECT_EQ(m.pc(), LOOP_HEAD);
            EXPECT_EQ(m.d(5), (64 * 10 + 2) << 16 | attribute_word(g, 0)) << "not aligned yet";
            const Counters resume = counters();
            m.run_block(LOOP_HEAD);
            expect_added(resume, 22, 2);
        } else {
            expect_added(start, to_back_edge + 22, instructions_to_back_edge + 2);
        }
        EXPECT_EQ(m.pc(), 0x0067C8u);
        EXPECT_EQ(m.d(5), static_cast<uint32_t>(64 * 10) << 16);
        ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
        for (uint32_t col = 0; col < 3; ++col) {
            EXPECT_EQ(vram(64 * (9 + col)), tile_word(col));
            EXPECT_EQ(vram(64 * (9 + col) + 1), attribute_word(g, col));
        }
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 3);
    }
}

// Registers of a column begun elsewhere: D3 large so that no flag byte is due, D1 = 0.
void load_column_state(GameMachine& m, uint32_t sprite) {
    m.write8(RECORD + 13, 0xFF);
    for (uint32_t i = 0; i < 16; ++i) m.write16(DATA + 2 * i, tile_word(i));
    m.a(0) = DATA;
    m.a(2) = DATA + 0x40;
    m.a(3) = 0x0067C8;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x00012344);
    m.d(0) = 0x00400000;
    m.d(1) = 0;
    m.d(2) = 0x3A7F;
    m.d(3) = 100;
    m.d(4) = 0x00010000;
    m.d(5) = (64 * sprite + 1) << 16;
    m.d(7) = 0;
}

TEST(TileColumnWriter13, EntryOnAnOriImmediateSetsBit0OfTheNextTileNumber) {
    // +26 of step 4: ORI.B #$01,(A0), then the BCC.W to +36, always taken; the attribute
    // word is D2 as found. Eleven more tiles follow, then the last column's end.
    for (const uint32_t entry : {step_start(4) + 26, step_start(4) + 22}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        clear_vram();
        load_column_state(m, 6);
        m.d(6) = 0x00000100;
        const Counters start = counters();
        m.run_block(entry);
        const bool with_d6 = entry == step_start(4) + 22;
        expect_added(start, (with_d6 ? 8 : 0) + 16 + 10 + 4 + 12 + 6 + 11 * 94 + 78, (with_d6 ? 1 : 0) + 5 + 11 * 12 + 7);
        EXPECT_EQ(m.read8(DATA), 0x41) << "bit 0 set before the next tile reads it";
        EXPECT_EQ(vram(64 * 6 + 1), 0x3A7F) << "no ANDI.W and no flag bits";
        EXPECT_EQ(vram(64 * 6 + 2), 0x4100);
        EXPECT_EQ(vram(64 * 6 + 3), 0x3A01);
        EXPECT_EQ(m.pc(), 0x00012344u);
    }
}

TEST(TileColumnWriter13, EntryOnABranchDisplacementAddsToD4) {
    // +32 of step 10: ORI.B #$42,D4, then MOVE.W D2,D5 at +36; every later ADD.L D4,D5 adds
    // $42 to the low word too, so a tile-number word of $FFBE or more moves the address on.
    GameMachine m;
    clear_vram();
    load_column_state(m, 6);
    m.write16(DATA, 0xFFC0);
    const Counters start = counters();
    m.run_block(step_start(10) + 32);
    expect_added(start, 8 + 4 + 12 + 6 + 5 * 94 + 78, 4 + 5 * 12 + 7);
    EXPECT_EQ(m.d(4), 0x00010042u);
    EXPECT_EQ(vram(64 * 6 + 1), 0x3A7F) << "no +2 of the second flag bit";
    EXPECT_EQ(vram(64 * 6 + 2), 0xFFC0);
    EXPECT_EQ(vram(64 * 6 + 3), 0x0000) << "the carry skips a word";
    EXPECT_EQ(vram(64 * 6 + 4), 0x3A01);
}

TEST(TileColumnWriter13, EntryOnTheDbraDisplacementSkipsTheFlagByte) {
    // +2 of step 5: ORI.B #$1A,D6 and MOVEQ #3,D3: the tile uses D1 as found, and the next
    // load comes four tiles later.
    GameMachine m;
    clear_vram();
    load_column_state(m, 6);
    m.d(1) = 0xC0;
    m.d(3) = 0;
    m.d(5) = static_cast<uint32_t>(64 * 6) << 16;
    m.write8(DATA + 0x40, 0x00);
    m.write8(DATA + 0x41, 0x80);
    const Counters start = counters();
    m.run_block(step_start(5) + 2);
    // the rest of step 5 with both bits set, ten more tiles, two of them loading a flag byte and
    // the ninth with its first bit set
    expect_added(start, 12 + (126 - 14 - 8 - 4) + 10 * 94 + 2 * 16 + 10 + 78, 2 + 13 + 10 * 12 + 2 * 2 + 1 + 7);
    EXPECT_EQ(vram(64 * 6 + 1), 0x3A13) << "D1's bits as found";
    EXPECT_EQ(m.a(2), DATA + 0x42) << "loads at the fifth and ninth tile only";
    EXPECT_EQ(vram(64 * 6 + 2 * 8 + 1), 0x3A11) << "the ninth tile from the second byte";
}

}  // namespace
