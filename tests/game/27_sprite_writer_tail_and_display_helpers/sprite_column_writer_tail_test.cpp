// sprite_column_writer_tail: the rest of a tile column blanked with pairs of tile word $00FF
// and attribute word $0000, as many as the fill table's entry (row = word A4+16, column = bits
// 4-7 of D6) leaves of the fifteen-pair run; the caller's D0, D1 and A0 come back unchanged.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t TAIL = 0x00712E, FILL_TABLE = 0x0071E0, RECORD = 0x105800;
constexpr uint32_t RUN_END = 0x0071DE;
constexpr uint16_t FIRST_WORD = 0x1240, UNTOUCHED = 0xABCD;
constexpr uint32_t SAVED_D0 = 0x11112222, SAVED_D1 = 0x33334444, SAVED_A0 = 0x00105555;

uint16_t vram(uint16_t address) { return video_state.vram[vram_index(address)]; }

// The caller's state: the fill address in D5's upper half, the column value 1 + byte A4+13 in
// D6, the row at A4+16, and a table entry at (row, column).
void prepare(GameMachine& m, uint16_t row, uint8_t column_value, uint16_t entry) {
    for (uint32_t i = 0; i < 0x30; ++i) video_state.vram[FIRST_WORD - 8 + i] = UNTOUCHED;
    m.write16(RECORD + 16, row);
    const uint32_t index = ((row << 5) & 0xFFE0u) + ((column_value >> 3) & 0x1Eu);
    m.patch_rom(FILL_TABLE + index, {entry});
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(5) = static_cast<uint32_t>(FIRST_WORD) << 16 | 0x5A5A;
    m.d(6) = column_value;
    m.d(7) = 0x77777777;
    m.d(0) = SAVED_D0;
    m.d(1) = SAVED_D1;
    m.a(0) = SAVED_A0;
}

TEST(SpriteColumnWriterTail, TheTableEntryChoosesHowManyPairsAreWritten) {
    struct Case {
        const char* what;
        uint16_t row;
        uint8_t column_value;
        uint16_t entry;
        int pairs;
    };
    const Case cases[] = {
        {"entry 4: no pair", 2, 0x11, 4, 0},
        {"entry 8: one pair", 0, 0x01, 8, 1},
        {"entry 24: three pairs, last row, last column", 15, 0xF5, 24, 3},
        {"entry 104: thirteen pairs, landing in the interpreter", 7, 0x80, 104, 13},
        {"entry 120: all fifteen pairs", 4, 0x3A, 120, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.row, c.column_value, c.entry);
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = m.a(7);
        ASSERT_TRUE(m.call(TAIL));
        EXPECT_EQ(m.a(7), stack);
        expect_registers_kept(before, {6});
        EXPECT_EQ(m.d(6), 0x00020000u);
        for (int i = 0; i < 2 * c.pairs; ++i) {
            EXPECT_EQ(vram(static_cast<uint16_t>(FIRST_WORD + i)), i % 2 == 0 ? 0x00FF : 0x0000) << "word " << i;
        }
        EXPECT_EQ(vram(static_cast<uint16_t>(FIRST_WORD + 2 * c.pairs)), UNTOUCHED);
        EXPECT_EQ(vram(FIRST_WORD - 1), UNTOUCHED);
    }
}

// The set-up from each entry up to the jump into the run: the jump target, the registers it
// leaves, and the stated cost.
TEST(SpriteColumnWriterTail, EachEntryOfTheSetUpJumpsToTheEndOfTheRunLessTheEntry) {
    GameMachine m;
    // Row 3, column 5 (D6 = $5F): byte index 3 * 32 + 10.
    prepare(m, 3, 0x5F, 40);
    set_ccr(m, 0x1F);
    const uint32_t stack = m.a(7);
    Counters start = counters();
    m.run_block(TAIL);
    expect_added(start, 176, 17);
    EXPECT_EQ(m.pc(), RUN_END - 40);
    EXPECT_EQ(m.a(0), RUN_END - 40);
    EXPECT_EQ(m.a(7), stack - 12);
    EXPECT_EQ(m.read32(m.a(7)), SAVED_D0);
    EXPECT_EQ(m.read32(m.a(7) + 4), SAVED_D1);
    EXPECT_EQ(m.read32(m.a(7) + 8), SAVED_A0);
    EXPECT_EQ(m.d(0), static_cast<uint32_t>(FIRST_WORD) << 16 | 0x00FF);
    EXPECT_EQ(m.d(1), static_cast<uint32_t>(FIRST_WORD + 1) << 16);
    EXPECT_EQ(m.d(6), 0x00020000u);
    EXPECT_EQ(ccr(), 0x00) << "X cleared by the index addition, the rest by the move of D6";
}

TEST(SpriteColumnWriterTail, LaterEntriesTakeWhatTheEarlierStepsWouldHaveLeft) {
    // $007134: D0's upper half is the caller's, not D5's.
    {
        GameMachine m;
        prepare(m, 1, 0x21, 16);
        m.d(0) = 0x0300FFFF;
        Counters start = counters();
        m.run_block(0x007134);
        expect_added(start, 140, 15);
        EXPECT_EQ(m.pc(), RUN_END - 16);
        EXPECT_EQ(m.d(0), 0x030000FFu);
        EXPECT_EQ(m.d(1), static_cast<uint32_t>(FIRST_WORD + 1) << 16);
    }
    // $007140: D0.W already holds the row.
    {
        GameMachine m;
        prepare(m, 6, 0x71, 32);
        m.d(0) = 0xAAAA0006;
        m.d(1) = 0xBBBB0000;
        Counters start = counters();
        m.run_block(0x007140);
        expect_added(start, 108, 12);
        EXPECT_EQ(m.pc(), RUN_END - 32);
        EXPECT_EQ(m.d(0), 0xAAAA00FFu);
        EXPECT_EQ(m.d(1), 0xBBBB0000u);
    }
}

// Inside the mask: an ORI.B #$40 into (A6)+, and D6.W as found is the table index itself.
TEST(SpriteColumnWriterTail, EnteredInsideTheMaskOrsIntoA6AndIndexesWithD6AsFound) {
    GameMachine m;
    constexpr uint32_t BYTE = 0x104F00;
    m.write8(BYTE, 0x81);
    m.patch_rom(FILL_TABLE + 0x46, {56});
    m.a(6) = BYTE;
    m.d(6) = 0x00000046;
    set_ccr(m, 0x10);
    Counters start = counters();
    m.run_block(0x007146);
    expect_added(start, 84, 9);
    EXPECT_EQ(m.read8(BYTE), 0xC1);
    EXPECT_EQ(m.a(6), BYTE + 1);
    EXPECT_EQ(m.pc(), RUN_END - 56);
    EXPECT_EQ(ccr(), 0x10) << "X left as found";
}

// The row enters the index as a 16-bit value: row $FFFF reads 32 bytes below the table, in the
// run itself (the ADD.L D6,D0 at $0071C2 for column 1), and the target is the 32-bit
// difference.
TEST(SpriteColumnWriterTail, ANegativeRowReadsBelowTheTable) {
    GameMachine m;
    m.write16(RECORD + 16, 0xFFFF);
    m.a(4) = RECORD;
    m.d(6) = 0x12;  // column 1
    m.run_block(TAIL);
    EXPECT_EQ(m.a(0), RUN_END - 0xD086u);
    EXPECT_EQ(m.pc(), m.a(0));
}

// Entered at the addition before pair 3: thirteen pairs, the restore and the return.
TEST(SpriteColumnWriterTail, TheRunEnteredBeforePairThreeWritesThirteenPairsAndReturns) {
    GameMachine m;
    constexpr uint32_t RETURN = 0x007122;
    for (uint32_t i = 0; i < 0x30; ++i) video_state.vram[FIRST_WORD - 8 + i] = UNTOUCHED;
    m.a(6) = 0x3C0000;
    m.d(0) = static_cast<uint32_t>(FIRST_WORD) << 16 | 0x00FF;
    m.d(1) = static_cast<uint32_t>(FIRST_WORD - 1) << 16;  // one addition still to come
    m.d(6) = 0x00020000;
    m.a(7) -= 4;
    m.write32(m.a(7), RETURN);
    for (uint32_t saved : {SAVED_A0, SAVED_D1, SAVED_D0}) {
        m.a(7) -= 4;
        m.write32(m.a(7), saved);
    }
    const uint32_t stack = m.a(7);
    Counters start = counters();
    m.run_block(0x007174);
    expect_added(start, 514, 53);
    EXPECT_EQ(m.pc(), RETURN);
    EXPECT_EQ(m.a(7), stack + 16);
    EXPECT_EQ(m.d(0), SAVED_D0);
    EXPECT_EQ(m.d(1), SAVED_D1);
    EXPECT_EQ(m.a(0), SAVED_A0);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(vram(static_cast<uint16_t>(FIRST_WORD + i)), i % 2 == 0 ? 0x00FF : 0x0000) << "word " << i;
    }
    EXPECT_EQ(vram(FIRST_WORD + 26), UNTOUCHED);
}

TEST(SpriteColumnWriterTail, TheFinalReturnOnlyPopsThePc) {
    GameMachine m;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x007122);
    const uint32_t stack = m.a(7);
    set_ccr(m, 0x0A);
    const std::vector<uint32_t> before = registers();
    Counters start = counters();
    m.run_block(RUN_END);
    expect_added(start, 16, 1);
    EXPECT_EQ(m.pc(), 0x007122u);
    EXPECT_EQ(m.a(7), stack + 4);
    expect_registers_kept(before, {});
    EXPECT_EQ(ccr(), 0x0A);
}

}  // namespace
