// tile_list_writer_2's loop end, where sprite_writer_tail returns after a column, and the set-up
// of writers 3 and 4 that follows it in the program: the next column from the column head (or
// a stop there when the cycle budget is used up), the return after the last column, and the
// set-up's header, lists, column count and the writer it picks by the horizontal-flip bit.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "tile_list_writer_2_fixture.h"

namespace {

using namespace writer_2;

constexpr uint8_t CCR_X = 0x10, CCR_N = 0x08, CCR_Z = 0x04, CCR_C = 0x01;
constexpr uint16_t UNTOUCHED_VRAM_ADDRESS = 0x1234;

TEST(TileListWriter2LoopEnd, NextColumnBudgetStopOrReturn) {
    struct Case {
        const char* what;
        uint16_t d7;
        bool budget_reached;
        uint32_t pc;
        uint16_t d7_after;
        uint16_t vram_address;
        int stack_change;
        int64_t cycles;
        uint64_t instructions;
    };
    const uint32_t step = first_step(3);
    const Case cases[] = {
        {"the last column done: back to the caller", 0, false, 0x00386E, 0xFFFF, UNTOUCHED_VRAM_ADDRESS, 4, 30, 2},
        {"the budget reached by the branch: stop at the column head", 1, true, COLUMN_HEAD, 0, UNTOUCHED_VRAM_ADDRESS, 0, 10, 1},
        {"budget to spare: the next column's head, up to the jump", 1, false, step, 0, 0x2F80, 0, 38, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(3) = step;
        m.a(6) = 0x3C0002;
        m.d(5) = 0xABCD2FBF;  // one below the list just written
        m.d(7) = 0x5A5A0000u | c.d7;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x0000386E);
        const uint32_t stack = m.a(7);
        video_state.vram_addr = UNTOUCHED_VRAM_ADDRESS;
        set_ccr(m, CCR_X | CCR_C);
        const auto before_regs = registers();
        Counters before = counters();
        m.run_block(LOOP_END, c.budget_reached ? cpu.cycles + 10 : INT64_MAX);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(7), 0x5A5A0000u | c.d7_after) << "the upper word is kept";
        EXPECT_EQ(m.a(7), stack + c.stack_change);
        EXPECT_EQ(video_state.vram_addr, c.vram_address);
        if (c.vram_address == UNTOUCHED_VRAM_ADDRESS) {
            EXPECT_EQ(m.d(5), 0xABCD2FBFu);
            EXPECT_EQ(ccr(), CCR_X | CCR_C) << "no flag changes on this path";
        } else {
            EXPECT_EQ(m.d(5), 0xABCD2F80u) << "the sprite before the last one";
            EXPECT_EQ(ccr(), CCR_X) << "N, Z of $2F80, V and C cleared, X kept";
        }
        expect_registers_kept(before_regs, {5, 7});
    }
}

// After a budget stop the column head runs on its own, with D7 already counted down.
TEST(TileListWriter2LoopEnd, TheColumnHeadResumesAfterABudgetStop) {
    GameMachine m;
    m.a(3) = first_step(0);
    m.a(6) = 0x3C0002;
    m.d(5) = 0x0000FFFF;
    m.d(7) = 1;
    m.run_block(LOOP_END, cpu.cycles + 10);
    ASSERT_EQ(m.pc(), COLUMN_HEAD);
    Counters before = counters();
    m.run_block(COLUMN_HEAD);
    expect_added(before, 28, 3);
    EXPECT_EQ(m.pc(), 0x003E84u);
    EXPECT_EQ(m.d(5), 0x0000FFC0u);
    EXPECT_EQ(video_state.vram_addr, 0xFFC0);
    EXPECT_EQ(ccr() & (CCR_N | CCR_Z), CCR_N);
    EXPECT_EQ(m.d(7), 0u);
}

constexpr uint32_t DATA = 0x106400;

// The record and the data block's header, with the registers as the writer table's caller
// leaves them; D1 is the tile count, the distance between the lists.
void set_writer_3_call(GameMachine& m, uint8_t attribute_low, uint16_t w, uint8_t c, uint8_t nibble,
                       uint8_t high_byte, uint32_t tiles, uint16_t d5) {
    m.write8(RECORD + 14, 0x07);
    m.write8(RECORD + 15, attribute_low);
    m.write16(RECORD + 16, w);
    m.write8(RECORD + 18, c);
    m.write8(DATA, nibble);
    m.write8(DATA + 1, high_byte);
    m.a(0) = 0x0C000000u | DATA;  // the writer selector in the top byte
    m.d(1) = tiles;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0002;
    m.d(0) = 0x0000000C;
    m.d(2) = 0x22222122;  // bit 8 set: the X that LSL.W #8 leaves
    m.d(3) = 0x33333333;
    m.d(4) = 0x44444444;
    m.d(5) = 0x55550000u | d5;
    m.d(6) = 0x66666666;
    m.d(7) = 0x77777777;
    video_state.vram_addr = UNTOUCHED_VRAM_ADDRESS;
}

TEST(SpriteWriter3Setup, HeaderListsAndTheWriterThatTheFlipBitPicks) {
    struct Case {
        const char* what;
        uint8_t attribute_low, nibble;
        uint16_t w;
        uint8_t c;
        uint16_t d5;
        uint8_t attribute_after;
        uint32_t a3;
        uint16_t d5_after;
        bool writer_4;
        uint8_t ccr;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"writer 3, no nibble, one tile a column", 0x00, 0x00, 0, 2, 0x0105, 0x00, 0x0041D4, 0x0100, false, CCR_X, 220, 21},
        {"writer 3, all 16 steps", 0x00, 0x00, 15, 0, 0x0140, 0x00, 0x003F04, 0x0140, false, CCR_X, 220, 21},
        {"writer 3, the nibble ORed in; bits already set stay", 0x24, 0xA5, 3, 1, 0xFFC7, 0x74, 0x0041D4 - 144, 0xFFC0, false, CCR_X | CCR_N, 252, 23},
        {"writer 4, one column: D5 is not moved", 0x01, 0x00, 2, 0, 0x0200, 0x01, 0x00450A - 96, 0x0200, true, CCR_X, 220, 21},
        {"writer 4 from the last of four columns", 0x01, 0x00, 5, 3, 0x8140, 0x01, 0x00450A - 240, 0x8200, true, CCR_N, 248, 24},
        {"writer 4, the nibble as well", 0x81, 0x03, 0, 1, 0x0000, 0xB1, 0x00450A, 0x0040, true, 0x00, 280, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        const uint32_t tiles = (c.w + 1u) * (c.c + 1u);
        set_writer_3_call(m, c.attribute_low, c.w, c.c, c.nibble, 0x9C, tiles, c.d5);
        const auto before_regs = registers();
        Counters before = counters();
        m.run_block(0x003EBE);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.a3);
        EXPECT_EQ(m.a(3), c.a3);
        EXPECT_EQ(m.read8(RECORD + 15), c.attribute_after);
        EXPECT_EQ(m.a(0), (0x0C000000u | DATA) + 2);
        EXPECT_EQ(m.a(1), (0x0C000000u | DATA) + 2 + tiles);
        EXPECT_EQ(m.a(2), (0x0C000000u | DATA) + 2 + 2 * tiles);
        EXPECT_EQ(m.d(2) & 0xFFFF, 0x9C00u);
        EXPECT_EQ(m.d(2) >> 16, 0x2222u);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(4), c.writer_4 ? 0x44444444u : 0x44440040u);
        EXPECT_EQ(m.d(5), 0x55550000u | c.d5_after);
        EXPECT_EQ(m.d(6), 48u * c.w);
        EXPECT_EQ(m.d(7), c.c);
        EXPECT_EQ(video_state.vram_addr, c.d5_after);
        EXPECT_EQ(ccr(), c.ccr);
        expect_registers_kept(before_regs, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }
}

// Entered inside the BTST: ORI.B #$0F,D0 clears Z, so writer 4's set-up runs whatever the flip
// bit holds, on the list registers and D2 as found.
TEST(SpriteWriter3Setup, EntryInsideTheBitTestAlwaysPicksWriter4) {
    struct Case {
        uint8_t attribute_low;
        uint8_t c;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {{0x00, 0, 144, 13}, {0x00, 2, 172, 16}, {0x01, 2, 172, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attribute low byte " << int(c.attribute_low) << ", c " << int(c.c));
        GameMachine m;
        set_writer_3_call(m, c.attribute_low, 4, c.c, 0x0F, 0x9C, 20, 0x0100);
        m.d(0) = 0xFFFFFF30;
        m.a(1) = 0x00101111;
        m.a(2) = 0x00102222;
        const auto before_regs = registers();
        Counters before = counters();
        m.run_block(0x003ED8);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.d(0), 0xFFFFFF3Fu);
        EXPECT_EQ(m.pc(), 0x00450Au - 4 * 48);
        EXPECT_EQ(m.d(5) & 0xFFFF, 0x0100u + 0x40u * c.c);
        EXPECT_EQ(video_state.vram_addr, 0x0100u + 0x40u * c.c);
        EXPECT_EQ(m.read8(RECORD + 15), c.attribute_low) << "the header is not read";
        expect_registers_kept(before_regs, {0, 3, 5, 6, 7, 11});
    }
}

}  // namespace
