// The set-up of tile-column writers 9 and 10: the three parts of the tile data, the block and
// word steps, the block countdown, the landing point 52 bytes earlier per extra tile of a
// column, writer 10 starting at the record's last block, and the costs of the three paths.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SETUP = 0x0056C2;
constexpr uint32_t RECORD = 0x105800;

// Expected values must be worked out by hand for a new row. The landing is base - 52 x
// tiles_minus_1, with base $5A0C for writer 9 and $5D90 for writer 10: 15 gives $5A0C - 780 =
// $5700. D5 loses its low 22 bits, and for writer 10 then gains $400000 per unit of
// blocks_minus_1, so $00401234 with 3 ends at $01000000.
struct Case {
    const char* what;
    bool flip;
    uint16_t tiles_minus_1;  // word +16
    uint8_t blocks_minus_1;  // byte +18
    uint32_t d1, d5;
    uint8_t x_in;
    uint32_t pc, d5_out;
    uint8_t ccr_out;
    int64_t cycles;
    uint64_t instructions;
};

const Case cases[] = {
    {"writer 9, one tile a column", false, 0, 2, 12, 0x01401234, 1, 0x005A0C, 0x01400000, 0x10, 188, 18},
    {"writer 9, sixteen tiles a column", false, 15, 0, 64, 0x00405678, 0, 0x005700, 0x00400000, 0x00, 188, 18},
    {"writer 9, no tiles, block 0", false, 3, 0, 0, 0x003FFFFF, 0, 0x005A0C - 156, 0x00000000, 0x04, 188, 18},
    {"writer 9, word +16 past 15 lands in the set-up", false, 16, 0, 4, 0x80000000, 0, 0x0056CC, 0x80000000, 0x08,
     188, 18},
    {"writer 10, sixteen tiles, one block: D5 only masked", true, 15, 0, 16, 0x0080FFFF, 1, 0x005A84, 0x00800000,
     0x10, 196, 19},
    {"writer 10, one tile, four blocks: the last block", true, 0, 3, 4, 0x00401234, 1, 0x005D90, 0x01000000, 0x00,
     230, 23},
    {"writer 10, the address carries out", true, 2, 1, 8, 0xFFC01234, 0, 0x005D90 - 104, 0x00000000, 0x14, 230,
     23},
};

TEST(SetupSpriteColumnWriters910, SetsTheWritersRegisters) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // Bit 0 is the sole difference between the two values, and it picks writer 10 when set.
        m.write8(RECORD + 15, c.flip ? 0x31 : 0x30);
        m.write16(RECORD + 16, c.tiles_minus_1);
        m.write8(RECORD + 18, c.blocks_minus_1);
        m.a(0) = 0x00106000;
        m.a(4) = RECORD;
        m.a(6) = 0x3C0000;
        m.d(1) = c.d1;
        m.d(2) = 0x22222222;
        m.d(3) = 0x33333333;
        m.d(5) = c.d5;
        m.d(7) = 0x77777777;
        m.a(1) = m.a(2) = m.a(3) = 0x11111111;
        // N, Z, V and C start set so that a flag the set-up fails to clear shows up. X starts from
        // x_in, which the paths that only mask D5 must hand back.
        set_ccr(m, c.x_in << 4 | 0x0F);
        const auto regs = registers();
        const Counters before = counters();
        m.run_block(SETUP);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.a(3), c.pc);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.d(0), 0x00400000u);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(4), 0x00010000u);
        EXPECT_EQ(m.d(5), c.d5_out);
        EXPECT_EQ(m.d(6), 52u * c.tiles_minus_1);
        EXPECT_EQ(m.d(7), c.blocks_minus_1);
        EXPECT_EQ(m.a(1), 0x00106000u + 2 * c.d1);
        EXPECT_EQ(m.a(2), 0x00106000u + 3 * c.d1);
        EXPECT_EQ(ccr(), c.ccr_out);
        // Indices 0 to 7 stand for D0 to D7 and 8 onward for the address registers, so D1, D2 and
        // the other unlisted ones must come back unchanged.
        expect_registers_and_stacks_kept(regs, {0, 3, 4, 5, 6, 7, 9, 10, 11});
    }
}

}  // namespace
