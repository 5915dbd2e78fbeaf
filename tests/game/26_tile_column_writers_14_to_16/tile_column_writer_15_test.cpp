// sprite_column_writer_15: whole sprites through the set-up (sprites from the first one up, the
// flag stream across columns, the tail after each column), the cost of a call, the column
// end's hand-over to the tail, the budget at the back edge, and the copies entered inside a
// column, including those inside an instruction and those at a branch.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_column_writer_15_fixture.h"

namespace {

using namespace writer_15;

using SpriteCase = sprite_writers::WholePieceCase;

const std::vector<SpriteCase>& sprite_cases = six_whole_pieces;

TEST(TileColumnWriter15, DrawsWholeSpritesUpwards) {
    for (const SpriteCase& c : sprite_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        m.write16(SPRITE_TABLE_INDEX, 0x0010);
        Sprite s;
        s.tail_control = c.tail_code;
        s.last_tile = c.rows_minus_1;
        s.last_column = c.columns_minus_1;
        s.flags = c.bits;
        const SpriteRun run = run_sprite(m, s, c.sprite);
        ASSERT_TRUE(run.returned);
        expect_sprite_drawn(s, c.sprite);

        const uint32_t rows = s.last_tile + 1u, t = s.tiles();
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0010 + s.last_column + 1) << "one count a column";
        EXPECT_EQ(m.d(5), ((64 * (c.sprite + s.last_column + 1) + 2 * rows) & 0xFFFF) << 16 |
                              attribute_word(s, t - 1))
            << "one sprite past the run, not masked";
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.a(0), DATA + 2 + t);
        EXPECT_EQ(m.a(2), flags_address(s) + (t + 3) / 4) << "a flag byte every fourth tile";

        const std::vector<TailCall> expected = expected_tail_calls(drawn(s, c.sprite), c.tail_code, RETURN_POINT);
        EXPECT_EQ(run.tail_calls, expected);
    }
}

// Three tiles a column, two columns, tile bytes $01-$06, flag bytes $9C and $40: the words
// spelled out.
TEST(TileColumnWriter15, FlagPairsRunOnAcrossColumns) {
    GameMachine m;
    clear_vram();
    Sprite s;
    s.last_tile = 2;
    s.last_column = 1;
    s.bank = 0x5A;
    s.palette = 0x00;
    s.attributes = 0x2C30;
    s.flags = {0x9C, 0x40};
    load_sprite(m, s);
    for (uint8_t i = 0; i < 6; ++i) m.write8(DATA + 2 + i, static_cast<uint8_t>(i + 1));
    m.stand_in(TAIL);
    m.a(0) = DATA;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(1) = 6;
    m.d(5) = (64u * 2) << 16;
    ASSERT_TRUE(m.call(SETUP));
    const uint16_t first[] = {0x0001, 0x2C30, 0x5A02, 0x2C32, 0x0003, 0x2C32};
    const uint16_t second[] = {0x5A04, 0x2C30, 0x5A05, 0x2C32, 0x5A06, 0x2C30};
    for (int w = 0; w < 6; ++w) {
        EXPECT_EQ(vram(128 + w), first[w]) << "first column, word " << w;
        EXPECT_EQ(vram(192 + w), second[w]) << "second column, word " << w;
    }
}

// One tile, one column, no tail: 224 cycles and 24 instructions from the loop head to the
// return, 6 and 1 more for each flag bit that is set.
TEST(TileColumnWriter15, CostOfAOneTileCall) {
    for (uint8_t flags : {0x00, 0x80, 0xC0}) {
        SCOPED_TRACE(testing::Message() << std::hex << "flag byte $" << int(flags));
        GameMachine m;
        clear_vram();
        Sprite s;
        s.flags = {flags};
        load_column_state(m, s, 6);
        m.d(3) = 0;
        m.d(5) |= 0x0015ABCD;  // address bits 5-0 and the data half: the loop head clears them
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const int bits = (flags >> 7) + (flags >> 6 & 1);
        const Counters before = counters();
        m.run_block(HEAD);
        EXPECT_EQ(m.pc(), step(0));
        m.run_block(step(0));
        expect_added(before, 224 + 6 * bits, 24u + bits);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(vram(64 * 6), tile_word(s, 0));
        EXPECT_EQ(vram(64 * 6 + 1), attribute_word(s, 0));
        EXPECT_EQ(m.d(3), 3u);
    }
}

// The column end hands D6 = byte +13 + 1 to the tail, with the flags of that addition, and
// leaves the return point on the stack.
TEST(TileColumnWriter15, ColumnEndCallsTheTail) {
    for (const TailCodeCase& c : tail_code_cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "byte +13 $" << int(c.code));
        GameMachine m;
        clear_vram();
        Sprite s;
        s.tail_control = c.code;
        load_column_state(m, s, 4);
        m.d(6) = 0xFFFFFFFF;
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(step(0));
        expect_added(before, 98 + 46, 13 + 4);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.d(6), c.d6);
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(stack - 4), RETURN_POINT);
        EXPECT_EQ(m.d(5), (64u * 4 + 2) << 16 | attribute_word(s, 0));
    }
}

TEST(TileColumnWriter15, ReturnPointCountsTheSprite) {
    GameMachine m;
    m.write16(SPRITE_TABLE_INDEX, 0xFFFF);
    m.d(7) = 0;
    m.d(5) = 0xFFC2ABCD;
    m.a(7) = 0x10F000 - 4;
    m.write32(m.a(7), 0x00001234);
    const Counters before = counters();
    m.run_block(RETURN_POINT);
    expect_added(before, 62, 4);
    EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0000);
    EXPECT_EQ(m.pc(), 0x001234u) << "the last column: RTS";
    EXPECT_EQ(m.a(7), 0x10F000u);
    EXPECT_EQ(m.d(5), 0x0002ABCDu) << "the next sprite, carried out of the top";
    EXPECT_EQ(ccr(), 0x11) << "X and C of the addition";
}

// A one-tile column without the tail from step 0: 98 + 26 + 42 up to the taken back edge; a
// budget reached there stops at the loop head with D5 unmasked, else the loop head runs on.
TEST(TileColumnWriter15, BudgetIsComparedAtTheBackEdgeOnly) {
    struct Case {
        const char* what;
        int64_t budget_after;
        uint8_t columns_left;
        uint32_t pc;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"budget reached exactly", 166, 1, HEAD, 166, 19},
        {"one cycle short of it: the loop head runs", 167, 1, step(0), 188, 21},
        {"the last column returns, whatever the budget", 0, 0, GameMachine::RETURN_SENTINEL, 186, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        Sprite s;
        s.last_column = c.columns_left;
        load_column_state(m, s, 7);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const Counters before = counters();
        m.run_block(step(0), cpu.cycles + c.budget_after);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(vram(64 * 7), tile_word(s, 0));
        const uint32_t after_column = (64 * 8 + 2) << 16 | attribute_word(s, 0);
        if (c.pc == step(0)) {
            EXPECT_EQ(m.d(5), (64u * 8) << 16) << "masked by the loop head";
        } else {
            EXPECT_EQ(m.d(5), after_column) << "not masked";
        }
        EXPECT_EQ(m.d(7) & 0xFFFF, c.columns_left ? 0u : 0xFFFFu);
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 1);
    }
}

TEST(TileColumnWriter15, LoopHeadMasksAndJumps) {
    GameMachine m;
    m.a(3) = step(7);
    m.d(5) = 0x8FFFFFFF;
    set_ccr(m, 0x13);
    const Counters before = counters();
    m.run_block(HEAD);
    expect_added(before, 22, 2);
    EXPECT_EQ(m.pc(), step(7));
    EXPECT_EQ(m.d(5), 0x8FC00000u);
    EXPECT_EQ(ccr(), 0x18) << "N from D5, V and C cleared, X kept";
    m.pc() = 0x006B40;
    m.a(3) = step(2);
    m.run_block(0x006B40);
    EXPECT_EQ(m.pc(), step(2));
}

// Copies entered inside a column run it to the tail call: the cost with no flag bit set and no
// flag byte due (unless the entry itself restarts the count), and the return point pushed.
TEST(TileColumnWriter15, ResumeCopiesRunToTheTail) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x006B92, 1436, 188}, {0x006B98, 1468, 193}, {0x006BBA, 1342, 176}, {0x006C00, 1174, 154},
        {0x006C02, 1168, 153}, {0x006C30, 1062, 139}, {0x006C60, 954, 125},  {0x006C62, 950, 124},
        {0x006C74, 910, 118},  {0x006C96, 848, 111},  {0x006CB8, 750, 97},   {0x006CC0, 750, 98},
        {0x006CCA, 712, 92},   {0x006CCC, 708, 92},   {0x006CCE, 704, 91},   {0x006CE8, 652, 85},
        {0x006D04, 568, 73},   {0x006D08, 562, 73},   {0x006D10, 536, 69},   {0x006D44, 424, 54},
        {0x006D5A, 370, 47},   {0x006D80, 278, 35},   {0x006D94, 236, 30},   {0x006DB4, 162, 19},
        {0x006DB8, 144, 17},   {0x006DC6, 124, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        Sprite s;
        s.tail_control = 0x10;
        s.last_tile = 15;
        load_column_state(m, s, 4);
        const Counters before = counters();
        run_to_tail(m, c.entry, RETURN_POINT);
        expect_added(before, c.cycles, c.instructions);
    }
}

// Entries on a DBRA's displacement word decode as ORI.B #$1A,D6 and set D3 to 3 without a
// flag byte: the next tiles take their bits from D1 as found and the next byte comes later.
TEST(TileColumnWriter15, EntriesInsideTheCountRestartItWithoutAFlagByte) {
    struct Case {
        uint32_t entry;
        int steps;  // steps from the entry's to the end of the column
        uint32_t bytes_read;
    };
    for (const Case& c : {Case{0x006B98, 14, 3}, Case{0x006CE8, 6, 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        Sprite s;
        s.palette = 0x00;  // D4 = the attribute word $2C30
        load_column_state(m, s, 4);
        m.d(1) = 0xC0;
        m.d(3) = 0;
        const uint32_t flags = m.a(2);
        m.run_block(c.entry);
        EXPECT_EQ(m.a(2), flags + c.bytes_read);
        EXPECT_EQ(vram(256), tile_byte(0)) << "bank bit from D1 as found";
        EXPECT_EQ(vram(257), 0x2C32) << "flip bit from D1 as found";
        EXPECT_EQ(vram(256 + 2 * c.steps), 0) << "no more tiles";
        EXPECT_EQ(m.d(6), 0x00u) << "the column end replaces D6";
    }
}

// Entries on the first BCC.W's displacement decode as ORI.B #$45,D4: the tile keeps D5's high
// byte, takes its bank bit as the flip bit, and bit 0 stays set in every later attribute word.
TEST(TileColumnWriter15, EntriesInsideTheBankTestSetTheFlipBitForGood) {
    for (uint32_t entry : {0x006CCAu, 0x006DC6u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << entry);
        GameMachine m;
        clear_vram();
        Sprite s;
        s.palette = 0x00;  // D4 = the attribute word $2C30
        load_column_state(m, s, 4);
        m.d(1) = 0x80;
        m.d(5) |= 0x7700;
        m.run_block(entry);
        EXPECT_EQ(vram(256), 0x7700 | tile_byte(0));
        EXPECT_EQ(vram(257), 0x2C33);
        if (entry == 0x006CCA) {
            EXPECT_EQ(vram(259), 0x2C31) << "the next tile keeps bit 0";
            EXPECT_EQ(vram(256 + 13), 0x2C31) << "and the column's last";
        }
        EXPECT_EQ(m.d(4), entry == 0x006CCA ? 0x2C31u : 0x2C33u) << "the last tile's flip bit stays in D4";
    }
}

// The entry on the second BCC.W's displacement decodes as ORI.B #$44,D4: that tile's attribute
// word is D4 with bits 6 and 2, the next step's ANDI.W clears them again.
TEST(TileColumnWriter15, EntryInsideTheFlipTestWritesBits6And2) {
    GameMachine m;
    clear_vram();
    Sprite s;
    s.palette = 0x00;  // D4 = the attribute word $2C30
    load_column_state(m, s, 4);
    m.d(5) = 257u << 16 | 0x1111;
    m.run_block(0x006D5A);
    EXPECT_EQ(vram(257), 0x2C74);
    EXPECT_EQ(vram(259), 0x2C30);
}

// Entries at a branch take the carry they find; entries after a skipped test do what follows
// it; entries at the flag byte load take a byte whatever D3 holds; the MOVEQ alone takes none.
TEST(TileColumnWriter15, EntriesMidStepStartFromTheStateFound) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;
        uint32_t d5;
        uint16_t d4;
        uint32_t word_address;
        uint16_t word;
    };
    const uint16_t byte0 = tile_byte(0);
    const Case cases[] = {
        {"first BCC.W, carry clear: D5's high byte", 0x006C74, 0x00, 256u << 16 | 0x7700, 0x2C30, 256,
         static_cast<uint16_t>(0x7700 | byte0)},
        {"first BCC.W, carry set: high byte 0", 0x006C74, 0x01, 256u << 16 | 0x7700, 0x2C30, 256, byte0},
        {"second BCC.W, carry clear", 0x006D04, 0x00, 257u << 16, 0x2C30, 257, 0x2C30},
        {"second BCC.W, carry set: vertical flip", 0x006D04, 0x01, 257u << 16, 0x2C30, 257, 0x2C32},
        {"CLR.W D5: high byte 0 whatever the bank bit", 0x006CCC, 0x00, 256u << 16 | 0x7700, 0x2C30, 256, byte0},
        {"ADDQ.W #2,D4 whatever the flip bit", 0x006C60, 0x00, 257u << 16, 0x2C30, 257, 0x2C32},
        {"MOVE.W D4,D5 without the ANDI.W", 0x006C62, 0x00, 257u << 16, 0x2CFF, 257, 0x2CFF},
        {"MOVE.L D5,(A6): D5 as found", 0x006DB4, 0x00, 257u << 16 | 0xABCD, 0x2C30, 257, 0xABCD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        Sprite s;
        s.tail_control = 0x10;
        load_column_state(m, s, 4);
        m.d(4) = c.d4;
        m.d(5) = c.d5;
        set_ccr(m, c.ccr);
        m.run_block(c.entry);
        EXPECT_EQ(vram(c.word_address), c.word);
        EXPECT_EQ(m.pc(), TAIL);
    }
}

TEST(TileColumnWriter15, FlagByteEntries) {
    struct Case {
        uint32_t entry;
        uint32_t d3;
        uint32_t bytes_read;
        uint32_t d3_out;
    };
    const Case cases[] = {
        {0x006C96, 100, 2, 0},  // step 7: a byte now, the next one four steps on
        {0x006CC0, 100, 2, 1},  // step 6
        {0x006D94, 0, 0, 2},    // step 1's MOVEQ #3,D3: no byte, the bits of D1 as found
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        Sprite s;
        s.palette = 0x00;  // D4 = the attribute word $2C30
        s.flags = {0xC0};
        load_column_state(m, s, 4);
        m.d(3) = c.d3;
        if (c.bytes_read == 0) m.d(1) = 0xC0;
        const uint32_t flags = m.a(2);
        m.run_block(c.entry);
        EXPECT_EQ(m.a(2), flags + c.bytes_read);
        EXPECT_EQ(m.d(3), c.d3_out);
        EXPECT_EQ(vram(256), tile_byte(0)) << "bank bit set";
        EXPECT_EQ(vram(257), 0x2C32) << "flip bit set";
    }
}

// Every column height, three columns: the flag byte reloads fall on every tile step, and each
// reload must leave three more tiles to the byte (a step that counted wrong shifts the pairs).
TEST(TileColumnWriter15, EveryStepReloadsTheFlagByteForFourTiles) {
    for (uint16_t last_tile = 0; last_tile < 16; ++last_tile) {
        SCOPED_TRACE(testing::Message() << "tiles per column " << last_tile + 1);
        GameMachine m;
        writer_15::clear_vram();
        writer_15::Sprite s;
        s.last_tile = last_tile;
        s.last_column = 2;
        for (uint32_t i = 0; i < (s.tiles() + 3) / 4; ++i) s.flags.push_back(static_cast<uint8_t>(0x1B + 0x5D * i));
        const writer_15::SpriteRun run = writer_15::run_sprite(m, s, 0x40);
        ASSERT_TRUE(run.returned);
        writer_15::expect_sprite_drawn(s, 0x40);
    }
}

}  // namespace
