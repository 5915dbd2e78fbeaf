// tile_list_writer_2's tile steps entered midway through a column: each runs the rest of the
// column (the tile word, then the attribute word built from the record's base word, the tile's
// palette offset and its two bits) and calls sprite_writer_tail with the loop end as the return
// address, D5 one below the column's tile list so that the column head then picks the sprite
// before it. Entries inside extension words run the ORI.Bs that their words decode as.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_list_writer_2_fixture.h"

namespace {

using namespace writer_2;

// Every entry, with D3 large (no byte loaded unless the entry itself loads one), D1 and the
// bit bytes 0 and C clear: the rest of the column from the right place, the totals and the
// call of the tail.
TEST(TileListWriter2Steps, EveryEntryRunsTheRestOfTheColumnToTheTail) {
    struct Case {
        uint32_t entry;
        uint32_t offset;      // where the entry meets its step's own instructions
        uint32_t words;       // written through VRAM_DATA
        int64_t cycles;
        uint64_t instructions;
        uint32_t bytes_loaded;
    };
    const Case cases[] = {
        {0x003BEC, 26, 31, 1768, 172, 0}, {0x003C10, 16, 29, 1690, 164, 0},
        {0x003CBC, 4, 22, 1310, 128, 3},  {0x003CC0, 8, 22, 1266, 122, 0},
        {0x003D60, 38, 15, 862, 83, 0},   {0x003D90, 32, 13, 736, 72, 0},
        {0x003DA6, 8, 12, 696, 67, 0},    {0x003DCA, 44, 11, 600, 58, 0},
        {0x003DEE, 38, 9, 512, 49, 0},    {0x003E30, 8, 6, 354, 34, 0},
        {0x003E80, 42, 3, 148, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        set_column(m, 0x0300, 15, 0);
        m.d(3) = 100;
        m.d(1) = 0;
        m.d(0) = 0xABCD0300;
        m.write16(SPRITE_WORD, 0x0300);  // as the step before the entry left it
        set_ccr(m, 0x00);
        const uint32_t step = (c.entry - STEP_0) / STEP_LENGTH;
        const uint32_t steps_after = 15 - step;
        const uint32_t tile_words = steps_after + (c.offset <= 8 ? 1 : 0);
        const uint32_t offsets = steps_after + (c.offset <= 16 ? 1 : 0);
        const uint32_t stack = m.a(7);
        const auto before_regs = registers();
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), LOOP_END);
        EXPECT_EQ(m.d(5), 0x55550000u | (COLUMN - 1)) << "one below the tile list, upper word kept";
        EXPECT_EQ(m.a(0), TILE_WORDS + 2 * tile_words);
        EXPECT_EQ(m.a(1), OFFSETS + offsets);
        EXPECT_EQ(m.a(2), BIT_PAIRS + c.bytes_loaded);
        EXPECT_EQ(video_state.vram_addr, COLUMN + c.words);
        EXPECT_EQ(vram(static_cast<uint16_t>(COLUMN + c.words - 1)), 0x0300) << "the column's last attribute word";
        if (c.entry == 0x003E80) {
            EXPECT_EQ(vram(COLUMN), 0x0302) << "step 14's attribute word: the ADDQ runs";
        }
        EXPECT_EQ(m.d(0) >> 16, 0xABCDu) << "D0's upper word";
        EXPECT_EQ(ccr() & 0x1F, 0x00) << "the SUBQ's flags for a non-zero D5";
        expect_registers_kept(before_regs, {0, 1, 3, 5, 6, 8, 9, 10});
        if (c.entry != 0x003D60) {  // the one ORI.B on D6
            EXPECT_EQ(m.d(6), before_regs[6]);
        }
    }
}

// The attribute words of eleven tiles (entered at step 5's byte load, which then recurs at steps
// 9 and 13): the palette byte plus the offset modulo 256 with the base's low byte, OR $0010 for
// the first bit, then + 2 over the whole word for the second.
TEST(TileListWriter2Steps, AttributeWordsFromBaseOffsetAndBits) {
    struct Case {
        const char* what;
        uint16_t base;
        uint8_t offset;
        uint8_t bits;  // the same byte for every load, its four pairs alike
        uint16_t attribute;
        uint16_t sprite_word;
    };
    const Case cases[] = {
        {"the palette byte wraps, the low byte is untouched", 0xF010, 0x20, 0x00, 0x1010, 0x1010},
        {"the second bit adds 2", 0xF010, 0x20, 0x55, 0x1012, 0x1010},
        {"the first bit sets tile number bit 16", 0x0300, 0x01, 0xAA, 0x0410, 0x0400},
        {"both bits: the OR, then the carry of + 2 through bits 1 to 4", 0x020E, 0x00, 0xFF, 0x0220, 0x020E},
        {"+ 2 carries into the palette byte", 0x05FE, 0x00, 0x55, 0x0600, 0x05FE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column(m, c.base, 15, 0);
        for (uint32_t i = 0; i < 16; ++i) m.write8(OFFSETS + i, c.offset);
        for (uint32_t i = 0; i < 4; ++i) m.write8(BIT_PAIRS + i, c.bits);
        m.d(3) = 0x7777;  // the entry loads a byte whatever D3 holds
        const int first = (c.bits & 0x80) ? 11 : 0, second = (c.bits & 0x40) ? 11 : 0;  // tiles with each bit set
        Counters before = counters();
        m.run_block(0x003CBC);
        expect_added(before, 1310 + 10 * first + 6 * second, 128u + first + second);
        for (uint32_t t = 0; t < 11; ++t) {
            EXPECT_EQ(vram(static_cast<uint16_t>(COLUMN + 2 * t)), 0x1000 + t) << "tile " << t;
            EXPECT_EQ(vram(static_cast<uint16_t>(COLUMN + 2 * t + 1)), c.attribute) << "tile " << t;
        }
        EXPECT_EQ(m.read16(SPRITE_WORD), c.sprite_word) << "the last tile's sum, without the bits";
        EXPECT_EQ(m.d(0) & 0xFFFF, c.attribute);
        EXPECT_EQ(m.a(2), BIT_PAIRS + 3);
        EXPECT_EQ(m.d(3), 1u) << "3 in all 32 bits at step 13's load, counted down twice";
    }
}

// The bits run on from what D1 holds at the entry, two a tile from bit 7, until D3 runs out and
// the next byte is loaded. Entered at step 9's ORI.W, whose OR runs whatever the first bit was.
TEST(TileListWriter2Steps, BitsRunOnFromD1UntilTheNextLoad) {
    GameMachine m;
    set_column(m, 0x0100, 15, 0);
    m.d(3) = 2;                       // steps 10 and 11 count down, step 12 loads
    m.d(1) = 0xFFFFFF00u | 0xB0;      // 1, then (0,1), (1,0)
    m.write8(BIT_PAIRS, 0xC6);        // (1,1), (0,0), (0,1), (1,0)
    m.d(0) = 0x0100;
    Counters before = counters();
    m.run_block(0x003D90);
    const uint16_t attributes[] = {0x0112, 0x0102, 0x0110, 0x0112, 0x0100, 0x0102, 0x0110};
    for (uint32_t j = 0; j < 7; ++j) {
        EXPECT_EQ(vram(static_cast<uint16_t>(COLUMN + 2 * j)), attributes[j]) << "step " << 9 + j;
        if (j > 0) {
            EXPECT_EQ(vram(static_cast<uint16_t>(COLUMN + 2 * j - 1)), 0x1000 + j - 1) << "step " << 9 + j;
        }
    }
    // Each first bit set adds 10 and an instruction, each second bit 6 and one, the load 16 and two.
    expect_added(before, 736 + 6 + 6 + 10 + 16 + 16 + 6 + 10, 72u + 9);
    EXPECT_EQ(m.a(2), BIT_PAIRS + 1);
    EXPECT_EQ(m.d(3), 0u) << "3 after the load, then steps 13 to 15";
    EXPECT_EQ(m.d(1), 0xFFFFFF00u) << "the byte shifted out, bits 8-31 kept";
}

// Entries that take what an earlier instruction would have set: the attribute byte added to
// sprite_word as found, the bits of tile 0 from D1 and D0 of the entry.
TEST(TileListWriter2Steps, EntriesWorkOnTheStateAsFound) {
    {
        SCOPED_TRACE("$003C10: no copy of the base word before the offset is added");
        GameMachine m;
        set_column(m, 0x0300, 15, 0);
        m.d(3) = 100;
        m.d(1) = 0;
        m.write16(SPRITE_WORD, 0x12F4);
        m.write8(OFFSETS, 0x01);
        m.run_block(0x003C10);
        EXPECT_EQ(vram(COLUMN), 0x13F4);
        EXPECT_EQ(vram(COLUMN + 2), 0x0300) << "step 2 copies the base word again";
        EXPECT_EQ(m.read16(SPRITE_WORD), 0x0300);
    }
    {
        SCOPED_TRACE("$003BEC: tile 0's bits from D1 on the D0 of the entry");
        GameMachine m;
        set_column(m, 0x0300, 15, 0);
        m.d(3) = 100;
        m.d(1) = 0xC0;
        m.d(0) = 0x0200;
        Counters before = counters();
        m.run_block(0x003BEC);
        EXPECT_EQ(vram(COLUMN), 0x0212);
        EXPECT_EQ(vram(COLUMN + 2), 0x0300);
        expect_added(before, 1768 + 16, 174);
    }
}

// $003D60, on the displacement word of step 8's first BCC.W: ORI.B #$40,D6 and ORI.B #$01,(A0),
// then the second BCC.W always branches, so step 8's attribute word is the D0 of the entry and
// step 9's tile word has bit 8 set.
TEST(TileListWriter2Steps, EntryInsideStep8DecodesTwoOris) {
    GameMachine m;
    set_column(m, 0x0300, 15, 0);
    m.d(3) = 100;
    m.d(1) = 0xFF;            // the bits of step 8 are not tested
    m.d(6) = 0x12345601;
    m.d(0) = 0xFFFF;
    m.write16(TILE_WORDS, 0x2000);
    set_ccr(m, 0x1F);         // X kept by both ORIs, the others cleared
    Counters before = counters();
    m.run_block(0x003D60);
    EXPECT_EQ(m.d(6), 0x12345641u);
    EXPECT_EQ(m.read16(TILE_WORDS), 0x2100) << "the list itself is changed";
    EXPECT_EQ(vram(COLUMN), 0xFFFF) << "step 8's attribute word: D0 as on entry";
    EXPECT_EQ(vram(COLUMN + 1), 0x2100) << "step 9's tile word";
    // D1 = $FF, untouched by step 8, gives both bits set to steps 9 to 12, then 0.
    expect_added(before, 862 + 4 * 16, 83u + 8);
    EXPECT_EQ(vram(COLUMN + 2), 0x0312);
}

// The entries of steps 10 to 14 on what they find: the word written first, the bits still in D1,
// the DBF they skip, and (at $003DEE) the tile-list byte that the decoded ORI.B changes.
TEST(TileListWriter2Steps, LaterEntriesOnTheStateAsFound) {
    {
        SCOPED_TRACE("$003E80: ADDQ.W #2 on D0 = $FFFF carries out; D0's upper word is kept");
        GameMachine m;
        set_column(m, 0x0300, 15, 0);
        m.d(3) = 100;
        m.d(1) = 0;
        m.d(0) = 0x1234FFFF;
        m.run_block(0x003E80);
        EXPECT_EQ(vram(COLUMN), 0x0001);
        EXPECT_EQ(vram(COLUMN + 1), 0x1000) << "step 15's tile word";
        EXPECT_EQ(m.d(0), 0x12340300u);
    }
    {
        SCOPED_TRACE("$003DCA: D0.w as found first, D1 not shifted for step 10");
        GameMachine m;
        set_column(m, 0x0300, 15, 0);
        m.d(3) = 100;
        m.d(1) = 0x80;  // step 11 takes bits 7 and 6
        m.d(0) = 0xBEEF;
        m.run_block(0x003DCA);
        EXPECT_EQ(vram(COLUMN), 0xBEEF);
        EXPECT_EQ(vram(COLUMN + 2), 0x0310) << "step 11's first bit";
    }
    {
        SCOPED_TRACE("$003DA6 with D3 = 0: step 10 runs without its DBF, step 11's DBF loads a byte");
        GameMachine m;
        set_column(m, 0x0300, 15, 0);
        m.d(3) = 0xABCD0000;
        m.d(1) = 0x00;
        m.write8(BIT_PAIRS, 0x40);  // step 11: the second bit
        Counters before = counters();
        m.run_block(0x003DA6);
        EXPECT_EQ(vram(COLUMN + 1), 0x0300) << "step 10 on D1 as found";
        EXPECT_EQ(vram(COLUMN + 3), 0x0302) << "step 11 on the loaded byte";
        // 3 in all 32 bits after the load; steps 12 to 14 count it down and step 15 loads again.
        EXPECT_EQ(m.a(2), BIT_PAIRS + 2);
        EXPECT_EQ(m.d(3), 3u);
        expect_added(before, 696 + 2 * 16 + 6, 67u + 2 * 2 + 1);
    }
    {
        SCOPED_TRACE("$003DEE: ORI.B #1 on the tile list's next byte, step 11's bits untested");
        GameMachine m;
        set_column(m, 0x0300, 15, 0);
        m.d(3) = 100;
        m.d(1) = 0x40;  // step 12: the second bit; step 11 would have taken it
        m.d(0) = 0x7777;
        m.write16(TILE_WORDS, 0x2000);
        set_ccr(m, 0x11);
        Counters before = counters();
        m.run_block(0x003DEE);
        EXPECT_EQ(vram(COLUMN), 0x7777) << "step 11's attribute word: D0 as found";
        EXPECT_EQ(vram(COLUMN + 1), 0x2100) << "step 12's tile word, read after the OR";
        EXPECT_EQ(m.read16(TILE_WORDS), 0x2100);
        EXPECT_EQ(vram(COLUMN + 2), 0x0302);
        expect_added(before, 512 + 6, 49u + 1);
    }
}

}  // namespace
