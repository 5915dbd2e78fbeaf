// The set-up of tile-column writers 11 and 12: the two header bytes, the three parts of the
// piece's data, the step constants, the choice of writer by the flip bit, writer 12's start at
// the run's last sprite, the landing point 52 bytes earlier per extra tile, the exit flags and
// costs; and the entry inside the BTST, which always chooses writer 12.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SETUP = 0x005DDE, SETUP_INSIDE_BTST = 0x005E04;
constexpr uint32_t RECORD = 0x105800, DATA = 0x106000;

// The _out fields, pc and ccr_out hold the state when the chosen writer is about to run.
// rows_minus_1 is a word and columns_minus_1 a byte, matching the widths written to the record.
struct Case {
    const char* what;
    uint8_t header1, header2, byte15;
    uint16_t rows_minus_1;
    uint8_t columns_minus_1;
    uint32_t d2, d3, d5;
    uint8_t byte15_out;
    uint32_t pc, d2_out, d5_out;
    uint8_t ccr_out;
    int64_t cycles;
    uint64_t instructions;
};

// The landing is $006136 for writer 11 or $0064BA for writer 12, less 52 for each unit of
// rows_minus_1: with 3, $006136 - 156 = $00609A. D5's upper word is rounded down to a multiple of
// $40, so $0123 becomes $0100. Writer 12 first adds $40 per further column: $3F + 5 * $40 = $17F,
// which rounds to $140, or to $180 when the carry comes in.
const Case cases[] = {
    {"writer 11, header byte 1 zero", 0x00, 0x12, 0x00, 3, 2, 0xABCD0000, 0, 0x01234567, 0x00, 0x00609A,
     0xABCD1200, 0x01000000, 0x00, 230, 21},
    {"writer 11, header byte 1 $30: byte 15 rewritten unchanged", 0x30, 0x12, 0x40, 0, 0, 0xABCD0000, 0,
     0x01234567, 0x40, 0x006136, 0xABCD1200, 0x01000000, 0x00, 262, 23},
    {"writer 12 chosen after header byte 1 $A7 onto $41", 0xA7, 0x00, 0x41, 15, 0, 0, 0, 0x00400000, 0x71,
     0x0061AE, 0x00000000, 0x00400000, 0x00, 270, 24},
    {"writer 12, five more columns: D3's upper word carries into the sprite", 0x00, 0x00, 0x01, 0, 5,
     0x00000000, 0xFFFF0000, 0x003F0001, 0x01, 0x0064BA, 0x00000000, 0x01800000, 0x00, 272, 26},
    {"the same without the carry", 0x00, 0x00, 0x01, 0, 5, 0x00000000, 0x0000FFFF, 0x003F0001, 0x01, 0x0064BA,
     0x00000000, 0x01400000, 0x00, 272, 26},
    {"writer 12, 255 more columns from $F000: X from the carry out", 0x00, 0x00, 0x01, 3, 255, 0x00000000, 0,
     0xF0000000, 0x01, 0x00641E, 0x00000000, 0x2FC00000, 0x10, 272, 26},
    {"header byte 2 $FF; D2's upper word kept", 0x00, 0xFF, 0x00, 0, 0, 0x5555AAAA, 0, 0, 0x00, 0x006136,
     0x5555FF00, 0x00000000, 0x04, 230, 21},
    {"bit 8 of D2 into X; D5 $80000000 kept with N", 0x00, 0x00, 0x00, 0, 0, 0x00000100, 0, 0x80000000, 0x00,
     0x006136, 0x00000000, 0x80000000, 0x18, 230, 21},
    {"word 16 past 15: A3 below writer 11's first tile step, unaltered", 0x00, 0x00, 0x00, 16, 0, 0, 0,
     0x00400000, 0x00, 0x005DF6, 0x00000000, 0x00400000, 0x00, 230, 21},
};

TEST(SetupSpriteColumnWriters1112, SetsTheWritersRegisters) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(DATA, c.header1);
        m.write8(DATA + 1, c.header2);
        m.write8(RECORD + 15, c.byte15);
        m.write16(RECORD + 16, c.rows_minus_1);
        m.write8(RECORD + 18, c.columns_minus_1);
        m.a(0) = DATA;
        m.a(4) = RECORD;
        // D1 is the distance between the data parts: past the two header bytes A0 is DATA + 2, and
        // two steps of 10 give A1 and A2.
        m.d(1) = 10;
        m.d(2) = c.d2;
        m.d(3) = c.d3;
        m.d(5) = c.d5;
        // A value in both halves shows that the column count replaces the whole long of D7, not
        // just its low byte.
        m.d(7) = 0x77777777;
        // N, Z, V and C start set and X clear, so flags merely left over would not match the
        // table.
        set_ccr(m, 0x0F);
        const auto regs = registers();
        const Counters before = counters();
        m.run_block(SETUP);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        // The jump target must also stay in A3.
        EXPECT_EQ(m.a(3), c.pc);
        EXPECT_EQ(m.read8(RECORD + 15), c.byte15_out);
        EXPECT_EQ(m.d(0), 0x00400000u);
        EXPECT_EQ(m.d(2), c.d2_out);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(4), 0x00010000u);
        EXPECT_EQ(m.d(5), c.d5_out);
        EXPECT_EQ(m.d(6), 52u * c.rows_minus_1);
        EXPECT_EQ(m.d(7), c.columns_minus_1);
        EXPECT_EQ(m.a(0), DATA + 2);
        EXPECT_EQ(m.a(1), DATA + 12);
        EXPECT_EQ(m.a(2), DATA + 22);
        EXPECT_EQ(ccr(), c.ccr_out);
        // The list counts D0 to D7 as 0 to 7 and A0 upward from 8, so D1 and A4 to A6 must come
        // through unchanged.
        expect_registers_and_stacks_kept(regs, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }
}

// Entered inside the BTST: ORI.B #$0F,D0, writer 12 whatever the flip bit, no header byte read.
TEST(SetupSpriteColumnWriters1112, EntryInsideTheBitTestAlwaysTakesWriter12) {
    // Zero skips the move to the last sprite, while 2 takes it.
    for (uint8_t columns_minus_1 : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "byte 18 = " << int(columns_minus_1));
        GameMachine m;
        m.write8(DATA, 0x5A);
        // With bit 0 clear, the normal entry would choose writer 11.
        m.write8(RECORD + 15, 0x00);
        m.write16(RECORD + 16, 1);
        m.write8(RECORD + 18, columns_minus_1);
        m.a(0) = DATA;
        m.a(4) = RECORD;
        // This entry comes after D0 is loaded, so the test supplies the sprite step itself.
        m.d(0) = 0x00400000;
        m.d(5) = 0x00400000;
        set_ccr(m, 0x10);
        const auto regs = registers();
        const Counters before = counters();
        m.run_block(SETUP_INSIDE_BTST);
        // The move to the last sprite adds 34 cycles and four instructions.
        expect_added(before, columns_minus_1 ? 172 : 138, columns_minus_1 ? 16 : 12);
        EXPECT_EQ(m.pc(), 0x0064BAu - 52);
        EXPECT_EQ(m.d(0), 0x0040000Fu);
        // Two further columns add 2 * $40 to the upper word: $40 + $80 = $C0.
        EXPECT_EQ(m.d(5), columns_minus_1 ? 0x00C00000u : 0x00400000u);
        EXPECT_EQ(m.read8(RECORD + 15), 0x00);
        EXPECT_EQ(m.flag(FLAG_X), columns_minus_1 ? 0 : 1) << "the ADD.L's carry, else kept";
        expect_registers_and_stacks_kept(regs, {0, 3, 5, 6, 7, 11});
    }
}

}  // namespace
