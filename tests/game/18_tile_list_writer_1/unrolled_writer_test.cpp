// Writer 1's column start and its unrolled tile steps run from step 0 and from two points inside
// it: one tile/attribute pair per step through VRAM_DATA, the flip-bit byte reloaded whenever D3
// runs out (and its count carried in from the caller), then D5 on by the column stride and the
// call of sprite_writer_tail with $003BA2 on the stack.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t COLUMN_START = 0x0038B2, COLUMN_JUMP = 0x0038BA;
constexpr uint32_t FROM_STEP_0 = 0x0038BC, FROM_TILE_WORD = 0x0038C4, FROM_ATTRIBUTE_ADD = 0x0038CE;
constexpr uint32_t RECORD = 0x105800;
constexpr uint32_t TILE_WORDS = 0x106000, ATTRIBUTES = 0x106100, FLIP_BITS = 0x106180;
constexpr uint32_t SPRITE_WORD = 0x107F56;
constexpr uint32_t WRITER_TAIL = 0x004F70, TAIL_RETURN = 0x003BA2;
constexpr uint16_t COLUMN = 0x2FC0;
constexpr uint8_t CCR_X = 0x10, CCR_N = 0x08, CCR_Z = 0x04, CCR_V = 0x02, CCR_C = 0x01;

uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

// A column of 16 tiles: tile i's word $1000 + i, attribute bytes 0, template `template_word`,
// the registers as the preparation leaves them (VRAM_ADDRESS already on the column).
void set_column(GameMachine& m, uint16_t template_word) {
    for (uint32_t i = 0; i < 16; ++i) m.write16(TILE_WORDS + 2 * i, static_cast<uint16_t>(0x1000 + i));
    m.write16(RECORD + 14, template_word);
    m.a(0) = TILE_WORDS;
    m.a(1) = ATTRIBUTES;
    m.a(2) = FLIP_BITS;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0002;
    m.d(4) = 0x00000040;
    m.d(5) = COLUMN;
    for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = 0;
    video_state.vram_addr = COLUMN;
    video_state.vram_modulo = 1;
}

// The column start clears bits 0-5 of D5's low word, sends it to VRAM_ADDRESS and jumps to the
// whole of A3; X is kept, the other flags come from the word.
TEST(UnrolledWriter, ColumnStartAlignsTheColumnAndJumps) {
    struct Case {
        uint32_t d5, d5_after;
        uint8_t ccr_after;
    };
    const Case cases[] = {
        {0x12345678, 0x12345640, CCR_X},
        {0xABCD003F, 0xABCD0000, CCR_X | CCR_Z},
        {0x0000FFFF, 0x0000FFC0, CCR_X | CCR_N},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "D5 $" << c.d5);
        GameMachine m;
        m.d(5) = c.d5;
        m.a(3) = 0x12003B6E;
        m.a(6) = 0x3C0002;
        set_ccr(m, CCR_X | CCR_V | CCR_C);
        const auto before_regs = registers();
        Counters before = counters();
        m.run_block(COLUMN_START);
        expect_added(before, 28, 3);
        EXPECT_EQ(m.d(5), c.d5_after);
        EXPECT_EQ(video_state.vram_addr, c.d5_after & 0xFFFF);
        EXPECT_EQ(m.pc(), 0x12003B6Eu) << "all 32 bits of A3";
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_registers_and_stacks_kept(before_regs, {5});
    }
}

TEST(UnrolledWriter, ColumnJumpOnlyJumps) {
    GameMachine m;
    m.a(3) = 0x00003B12;
    m.a(6) = 0x3C0002;
    video_state.vram_addr = 0x1234;
    set_ccr(m, CCR_N | CCR_C);
    const auto before_regs = registers();
    Counters before = counters();
    m.run_block(COLUMN_JUMP);
    expect_added(before, 8, 1);
    EXPECT_EQ(m.pc(), 0x00003B12u);
    EXPECT_EQ(ccr(), CCR_N | CCR_C);
    EXPECT_EQ(video_state.vram_addr, 0x1234);
    expect_registers_and_stacks_kept(before_regs, {});
}

// Whole runs to the tail call: where the flip-bit count stands on entry decides when bytes are
// reloaded (D3.W = 0: at once, then every fourth tile; 1: on the second tile; $FFFF: never within
// a column), the entries inside step 0 skip its count (and at +18 also its tile word, its
// attribute byte and the copy of the template), and every run ends with the flags of
// ADD.W D4,D5.
TEST(UnrolledWriter, RunsFromStepZeroReloadFlipBytesAsTheCountRunsOut) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d3, d1;
        uint8_t flip_bytes[4];
        int64_t cycles;
        uint64_t instructions;
        uint32_t a2_advance, d3_after;
        uint16_t first_attributes[2];  // the first two attribute words sent
        uint32_t d5;
        uint8_t ccr_after;
    };
    const Case cases[] = {
        {"count 0, every bit 1: reloads on tiles 1, 5, 9 and 13", FROM_STEP_0, 0x5555'0000, 0,
         {0xFF, 0xFF, 0xFF, 0xFF}, 2166, 218, 4, 0, {0x0312, 0x0312}, COLUMN, 0},
        {"count $FFFF: no reload, bits 16-31 kept", FROM_STEP_0, 0xABCD'FFFF, 0, {0xFF, 0xFF, 0xFF, 0xFF},
         1846, 178, 0, 0xABCD'FFEF, {0x0300, 0x0300}, COLUMN, 0},
        {"count 1: the first tile takes D1 as found, the second reloads", FROM_STEP_0, 0x5555'0001, 0x80,
         {0x40, 0x00, 0x00, 0x00}, 1846 + 64 + 10 + 6, 178 + 8 + 2, 4, 1, {0x0310, 0x0302}, COLUMN, 0},
        {"entered at the tile word: no count for the first tile", FROM_TILE_WORD, 0, 0xC0,
         {0x40, 0x00, 0x00, 0x00}, 1836 + 64 + 16 + 6, 177 + 8 + 3, 4, 1, {0x0312, 0x0302}, COLUMN, 0},
        {"closing carries out of D5's low word", FROM_STEP_0, 100, 0, {0, 0, 0, 0}, 1846, 178, 0, 84,
         {0x0300, 0x0300}, 0x7777'FFC0, CCR_X | CCR_Z | CCR_C},
        {"closing overflows into bit 15", FROM_STEP_0, 100, 0, {0, 0, 0, 0}, 1846, 178, 0, 84,
         {0x0300, 0x0300}, 0x7FC0, CCR_N | CCR_V},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_column(m, 0x0300);
        m.d(5) = c.d5;
        m.d(3) = c.d3;
        m.d(1) = 0x1111'1100 | c.d1;
        for (uint32_t i = 0; i < 4; ++i) m.write8(FLIP_BITS + i, c.flip_bytes[i]);
        set_ccr(m, 0x1F);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.a(2), FLIP_BITS + c.a2_advance);
        EXPECT_EQ(m.d(3), c.d3_after);
        EXPECT_EQ(m.d(1) & 0xFFFFFF00u, 0x1111'1100u);
        EXPECT_EQ(vram(COLUMN + 1), c.first_attributes[0]);
        EXPECT_EQ(vram(COLUMN + 3), c.first_attributes[1]);
        EXPECT_EQ(vram(COLUMN), 0x1000) << "tile word first";
        EXPECT_EQ(vram(COLUMN + 30), 0x100F);
        EXPECT_EQ(video_state.vram_addr, static_cast<uint16_t>(COLUMN + 32));
        EXPECT_EQ(m.a(0), TILE_WORDS + 32);
        EXPECT_EQ(m.a(1), ATTRIBUTES + 16);
        EXPECT_EQ(m.d(5), (c.d5 & 0xFFFF0000u) | static_cast<uint16_t>(c.d5 + 0x40));
        EXPECT_EQ(ccr(), c.ccr_after) << "the flags of ADD.W D4,D5";
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read16(m.a(7)), 0x0000);
        EXPECT_EQ(m.read16(m.a(7) + 2), TAIL_RETURN);
        EXPECT_EQ(m.read16(SPRITE_WORD), 0x0300) << "the last tile's word before its flip bits";
    }
}

// Entered at the addition of the attribute byte: the first tile sends no tile word and reads no
// attribute byte; D0.B is the byte and sprite_word as found is the word it is added to.
TEST(UnrolledWriter, EnteredAtTheAttributeAdditionUsesD0AndSpriteWordAsFound) {
    GameMachine m;
    set_column(m, 0x0300);
    m.d(0) = 0x9999'9905;
    m.d(1) = 0;
    m.d(3) = 100;
    m.write16(SPRITE_WORD, 0x2233);
    m.write8(ATTRIBUTES, 0x01);
    Counters before = counters();
    m.run_block(FROM_ATTRIBUTE_ADD);
    expect_added(before, 1796, 174);
    EXPECT_EQ(vram(COLUMN), 0x2733) << "first a lone attribute word";
    EXPECT_EQ(vram(COLUMN + 1), 0x1000) << "then the next step's tile word, the list's first";
    EXPECT_EQ(vram(COLUMN + 2), 0x0400) << "with the list's first attribute byte";
    EXPECT_EQ(video_state.vram_addr, static_cast<uint16_t>(COLUMN + 31));
    EXPECT_EQ(m.a(0), TILE_WORDS + 30);
    EXPECT_EQ(m.a(1), ATTRIBUTES + 15);
    EXPECT_EQ(m.d(0) >> 16, 0x9999u) << "bits 16-31 of D0 kept";
}

}  // namespace
