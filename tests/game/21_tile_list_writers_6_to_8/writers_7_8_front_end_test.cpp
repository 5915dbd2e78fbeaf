// The front end of writers 7 and 8: the tile bank ORed into the group's attribute byte, the tile
// high byte into D2, the palette increment added to sprite_word's palette byte, D4 from
// sprite_word, then by the horizontal-flip bit writer 7's set-up (first sprite) or writer 8's
// (last sprite of the run), each ending in its loop head's jump into the steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t GROUP = 0x105800;
constexpr uint32_t DATA = 0x106000;
constexpr uint32_t SPRITE_WORD = 0x107F56;

struct Group {
    uint8_t bank;
    uint16_t attribute;
    uint8_t increment;
    uint32_t d1;
    uint16_t n;
    uint8_t m;
    uint16_t d5;
};

// The group record, its tile data (bank byte, tile high byte $37, tile bytes, the palette
// increment D1 bytes after the first tile byte) and the registers of the front end's caller.
void set_front_end(GameMachine& m, const Group& g) {
    m.write16(GROUP + 14, g.attribute);
    m.write16(GROUP + 16, g.n);
    m.write8(GROUP + 18, g.m);
    m.write8(GROUP + 13, 0x5A);
    m.write8(DATA, g.bank);
    m.write8(DATA + 1, 0x37);
    for (uint32_t i = 0; i < 0x20; ++i) m.write8(DATA + 2 + i, static_cast<uint8_t>(0xE0 + i));
    m.write8(DATA + 2 + g.d1, g.increment);
    m.write16(SPRITE_WORD, 0xDEAD);
    m.a(0) = DATA;
    m.a(4) = GROUP;
    m.a(6) = 0x3C0002;
    m.d(1) = g.d1;
    m.d(2) = 0xAAAA00FF;
    m.d(3) = 0x33333333;
    m.d(4) = 0xBBBB0000;
    m.d(5) = 0x77770000u | g.d5;
    m.d(6) = 0x66666666;
    m.d(7) = 0x77777777;
    video_state.vram_addr = 0;
    video_state.vram_modulo = 1;
}

// The whole front end from its start: what it leaves at the jump into the chosen writer.
TEST(WritersSevenEightFrontEnd, PreparesTheChosenWriterAndJumpsIntoItsSteps) {
    struct Case {
        const char* what;
        Group g;
        uint8_t attribute_low;  // byte +15 afterwards
        uint16_t sprite_word;
        uint16_t d5;
        uint32_t a3;
        int64_t cycles;
        uint64_t instructions;
        uint8_t ccr;
    };
    const Case cases[] = {
        {"writer 7, no bank", {0x00, 0x1230, 0x03, 6, 2, 4, 0x1255}, 0x30, 0x1530, 0x1240, 0x4C2E, 258, 22, 0x00},
        {"writer 7, bank $1C: $C0 into the attribute", {0x1C, 0x1230, 0x03, 6, 2, 4, 0x1255}, 0xF0, 0x15F0,
         0x1240, 0x4C2E, 290, 24, 0x00},
        {"writer 7, bank above 15 loses its high bits", {0xF5, 0x1208, 0x00, 6, 0, 0, 0x8000}, 0x58, 0x1258,
         0x8000, 0x4C76, 290, 24, 0x08},
        {"writer 7, the palette carry is lost to X", {0x00, 0xF230, 0x20, 6, 15, 0, 0x1255}, 0x30, 0x1230,
         0x1240, 0x4A5A, 258, 22, 0x10},
        {"writer 7, D1 = 0: the increment is the first tile byte's place", {0x00, 0x1230, 0x01, 0, 1, 0, 0x1255},
         0x30, 0x1330, 0x1240, 0x4C52, 258, 22, 0x00},
        {"writer 8, one column: no offset", {0x00, 0x1231, 0x03, 6, 2, 0, 0x1255}, 0x31, 0x1531, 0x1240, 0x4EA6,
         266, 23, 0x00},
        {"writer 8, four columns: the last sprite first", {0x00, 0x1231, 0x03, 6, 2, 3, 0x1255}, 0x31, 0x1531,
         0x1300, 0x4EA6, 294, 26, 0x00},
        {"writer 8, the offset carries: X from the add", {0x00, 0x1231, 0x00, 6, 0, 3, 0xFF80}, 0x31, 0x1231,
         0x0040, 0x4EEE, 294, 26, 0x10},
        {"writer 8 with a bank and several columns", {0x03, 0x1201, 0x00, 6, 15, 1, 0x0000}, 0x31, 0x1231,
         0x0040, 0x4CD2, 326, 28, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_front_end(m, c.g);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(0x004A0C);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.a3);
        EXPECT_EQ(m.a(3), c.a3);
        EXPECT_EQ(m.read8(GROUP + 15), c.attribute_low);
        EXPECT_EQ(m.read16(SPRITE_WORD), c.sprite_word);
        EXPECT_EQ(m.a(0), DATA + 2);
        EXPECT_EQ(m.a(2), DATA + 3 + c.g.d1) << "the first mask byte";
        EXPECT_EQ(m.d(2), 0xAAAA3700u);
        EXPECT_EQ(m.d(4), 0xBBBB0000u | c.sprite_word);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(6), 36u * c.g.n);
        EXPECT_EQ(m.d(7), c.g.m);
        EXPECT_EQ(m.d(5), 0x77770000u | c.d5);
        EXPECT_EQ(video_state.vram_addr, c.d5);
        EXPECT_EQ(m.read8(GROUP + 13), 0x5A);
        EXPECT_EQ(m.a(7), stack);
        expect_registers_kept(before, {0, 2, 3, 4, 5, 6, 7, 8, 10, 11});
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// The routines entered at later instructions of the front end and of the writers' set-ups, with
// the registers as the instructions before them leave them.
TEST(WritersSevenEightFrontEnd, LaterEntriesRunOnToTheSameJump) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t attribute;
        uint8_t m;
        int64_t cycles;
        uint64_t instructions;
        uint32_t a3;
        uint32_t d7;
        uint32_t d3;
    };
    const Case cases[] = {
        {"sprite_word copy, writer 7", 0x004A20, 0x1230, 2, 200, 16, 0x4C2E, 2, 0},
        {"sprite_word copy, writer 8, one column", 0x004A20, 0x1231, 0, 208, 17, 0x4EA6, 0, 0},
        {"sprite_word copy, writer 8, three columns", 0x004A20, 0x1231, 2, 236, 20, 0x4EA6, 2, 0},
        {"attribute load, writer 7", 0x004A2C, 0x1230, 2, 156, 13, 0x4C2E, 2, 0},
        {"attribute load, writer 8", 0x004A2C, 0x1231, 0, 164, 14, 0x4EA6, 0, 0},
        {"attribute load, writer 8, three columns", 0x004A2C, 0x1231, 2, 192, 17, 0x4EA6, 2, 0},
        {"flip test, writer 7", 0x004A30, 0x1230, 2, 144, 12, 0x4C2E, 2, 0},
        {"flip test, writer 8", 0x004A30, 0x1231, 0, 152, 13, 0x4EA6, 0, 0},
        {"flip test, writer 8, three columns", 0x004A30, 0x1231, 2, 180, 16, 0x4EA6, 2, 0},
        {"writer 7's D3 clear", 0x004A40, 0x1231, 2, 100, 8, 0x4C2E, 0x77777777, 0},
        {"writer 7's read of n", 0x004A42, 0x1231, 2, 96, 7, 0x4C2E, 0x77777777, 0x33333333},
        {"writer 8's read of n", 0x004CB8, 0x1230, 2, 100, 8, 0x4EA6, 0x77777777, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_front_end(m, {0x00, c.attribute, 0x00, 6, 2, c.m, 0x1255});
        m.write16(SPRITE_WORD, c.attribute);  // as the copy before these entries left it
        m.a(0) = DATA + 2;
        m.a(2) = DATA + 8;
        set_ccr(m, 0x10);
        Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.a3);
        EXPECT_EQ(m.d(6), 72u);
        EXPECT_EQ(m.d(7), c.d7);
        EXPECT_EQ(m.d(3), c.d3);
        const bool eight = c.a3 == 0x4EA6;
        EXPECT_EQ(m.d(5), 0x77770000u | (eight && c.m != 0 && c.entry != 0x004CB8 ? 0x12C0u : 0x1240u));
        EXPECT_EQ(video_state.vram_addr, m.d(5) & 0xFFFF);
        EXPECT_EQ(m.read16(SPRITE_WORD), c.attribute);
        // X comes from the last add on the path: the palette increment's (no carry here) or the
        // column offset's (no carry); kept where neither runs.
        const bool added = c.entry == 0x004A20 || (eight && c.m != 0 && c.entry != 0x004CB8);
        EXPECT_EQ(ccr() & 0x10, added ? 0x00 : 0x10);
    }
}

// Inside the BNE.W: its displacement word and the two words after it decode as an AND of $7E00
// into the word 44 bytes past A0 + D1 (a 32-bit index) and an OR of 0 into the byte at A2; then
// writer 7's set-up from the read of n. D3 and D7 keep what they held.
TEST(WritersSevenEightFrontEnd, EntryInsideTheChoiceBranchAndsAWordAndRunsWriter7Setup) {
    struct Case {
        uint32_t d1;
        uint32_t word_address;
    };
    for (const Case& c : {Case{6, DATA + 2 + 6 + 44}, Case{0xFFFFFFF0, DATA + 2 - 16 + 44}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "D1 $" << c.d1);
        GameMachine m;
        set_front_end(m, {0x00, 0x1230, 0x00, 6, 3, 2, 0x1255});
        m.a(0) = DATA + 2;
        m.a(2) = DATA + 9;
        m.d(1) = c.d1;
        m.write16(c.word_address, 0xFFFF);
        m.write16(c.word_address + 2, 0xFFFF);
        m.write8(DATA + 9, 0x9C);
        set_ccr(m, 0x1F);
        Counters start = counters();
        m.run_block(0x004A38);
        expect_added(start, 134, 9);
        EXPECT_EQ(m.read16(c.word_address), 0x7E00);
        EXPECT_EQ(m.read16(c.word_address + 2), 0xFFFF);
        EXPECT_EQ(m.read8(DATA + 9), 0x9C);
        EXPECT_EQ(m.pc(), 0x004C76u - 108u);
        EXPECT_EQ(m.d(6), 108u);
        EXPECT_EQ(m.d(3), 0x33333333u);
        EXPECT_EQ(m.d(7), 0x77777777u);
        EXPECT_EQ(video_state.vram_addr, 0x1240);
        EXPECT_EQ(ccr(), 0x10) << "X kept, the rest from the address word";
    }
}

// Writer 8's set-up alone: n = 3 and n = 0.
TEST(WritersSevenEightFrontEnd, Writer8SetupFromTheReadOfN) {
    for (uint16_t n : {3, 0}) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        GameMachine m;
        set_front_end(m, {0x00, 0x1231, 0x00, 6, n, 5, 0xABFF});
        set_ccr(m, 0x00);
        Counters start = counters();
        m.run_block(0x004CB8);
        expect_added(start, 100, 8);
        EXPECT_EQ(m.d(6), 36u * n);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.pc(), 0x004EEEu - 36u * n);
        EXPECT_EQ(m.d(5), 0x7777ABC0u);
        EXPECT_EQ(video_state.vram_addr, 0xABC0);
        EXPECT_EQ(ccr(), 0x08);
    }
}

// A whole group through the dispatcher: the front end, then writer 7 column by column (the
// tail stands in as a plain return). The tile data of the worked example: tile high byte $23,
// tile bytes $01-$06, increment 0, mask bytes $6C and $80, two columns of three tiles.
TEST(WritersSevenEightFrontEnd, GroupThroughTheFrontEndAndWriter7) {
    GameMachine m;
    set_front_end(m, {0x00, 0x1530, 0x00, 6, 2, 1, 0x1240});
    m.write8(DATA + 1, 0x23);
    for (uint8_t i = 0; i < 6; ++i) m.write8(DATA + 2 + i, static_cast<uint8_t>(i + 1));
    m.write8(DATA + 9, 0x6C);
    m.write8(DATA + 10, 0x80);
    for (uint32_t i = 0; i < 0x100; ++i) video_state.vram[0x1200 + i] = 0;
    int tail_calls = 0;
    m.stand_in(0x004F70, [&tail_calls](GameMachine&) { ++tail_calls; });
    const uint32_t stack = m.a(7);
    ASSERT_TRUE(m.call(0x004A0C));
    const uint16_t first[] = {0x2301, 0x1532, 0x0002, 0x1530, 0x0003, 0x1532};
    const uint16_t second[] = {0x2304, 0x1530, 0x0005, 0x1530, 0x2306, 0x1530};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(video_state.vram[0x1240 + i], first[i]) << "first column, word " << i;
        EXPECT_EQ(video_state.vram[0x1280 + i], second[i]) << "second column, word " << i;
    }
    EXPECT_EQ(tail_calls, 2);
    EXPECT_EQ(m.a(7), stack);
    EXPECT_EQ(m.a(0), DATA + 8);
    EXPECT_EQ(m.a(2), DATA + 11);
    EXPECT_EQ(m.d(5), 0x777712C0u);
}

}  // namespace
