// Writer 1's preparation of a record's tile list, entered at its later instructions: the list
// pointers, the flip-bit count, the column counter, the column stride and the first step, then
// the column start's jump into writer 1's steps; a mirrored record goes through writer 2's set-up
// to its last column and writer 2's steps. The entry at $003878 runs the writer table's last
// three longs as ORI.B #imm,D0 first.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t FROM_TABLE = 0x003878, FROM_MIRROR_TEST = 0x003894, FROM_COUNT = 0x00389E;
constexpr uint32_t FROM_MULTIPLY = 0x0038A8, FROM_STEP_BACK = 0x0038B0;
constexpr uint32_t RECORD = 0x105800;
constexpr uint8_t CCR_X = 0x10, CCR_N = 0x08, CCR_Z = 0x04;

// Words that fit what the writer table's last three longs do as code: ORI.B #imm,D0 three
// times, the immediates ORed together $FE.
void patch_table_tail(GameMachine& m) { m.patch_rom(0x003878, {0x0000, 0x00F0, 0x0000, 0x000E, 0x0000, 0x0080}); }

// The record (w = 2: three tiles a column) and registers as the caller leaves them, with
// values that show what each entry does not write.
void set_up(GameMachine& m, uint8_t mirror_byte, uint8_t columns_minus_1) {
    patch_table_tail(m);
    m.write8(RECORD + 15, mirror_byte);
    m.write16(RECORD + 16, 2);
    m.write8(RECORD + 18, columns_minus_1);
    m.a(0) = 0x0C0A4000;
    m.a(1) = 0x11111111;
    m.a(2) = 0x22222222;
    m.a(3) = 0x00333333;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0002;
    m.d(0) = 0xAB000004;
    m.d(1) = 10;
    m.d(3) = 0x33333333;
    m.d(4) = 0x44444444;
    m.d(5) = 0x55551234;
    m.d(6) = 0x66660003;
    m.d(7) = 0x77777777;
    video_state.vram_addr = 0;
}

struct Expected {
    uint32_t a1, a2, a3, d0, d3, d4, d5, d6, d7;
};

void expect_registers(GameMachine& m, const Expected& e) {
    EXPECT_EQ(m.a(0), 0x0C0A4000u);
    EXPECT_EQ(m.a(1), e.a1);
    EXPECT_EQ(m.a(2), e.a2);
    EXPECT_EQ(m.a(3), e.a3);
    EXPECT_EQ(m.pc(), e.a3) << "the jump goes to A3";
    EXPECT_EQ(m.d(0), e.d0);
    EXPECT_EQ(m.d(1), 10u);
    EXPECT_EQ(m.d(3), e.d3);
    EXPECT_EQ(m.d(4), e.d4);
    EXPECT_EQ(m.d(5), e.d5);
    EXPECT_EQ(m.d(6), e.d6);
    EXPECT_EQ(m.d(7), e.d7);
    EXPECT_EQ(m.a(4), RECORD);
    EXPECT_EQ(m.a(6), 0x3C0002u);
    EXPECT_EQ(video_state.vram_addr, e.d5 & 0xFFFF) << "VRAM_ADDRESS";
}

// The plain path from each entry: what the instructions from the entry on write, the rest as
// found (from $0038B0 on, A3 - D6 wraps in 32 bits). The multiply is charged 42.
TEST(TileListPreparation, PlainPathFromEachEntry) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        Expected e;
    };
    const uint32_t a1 = 0x0C0A4000 + 20, a2 = 0x0C0A4000 + 30;
    const Case cases[] = {
        {FROM_TABLE, 202, 21, {a1, a2, 0x3B12, 0xAB0000FE, 0, 0x44440040, 0x55551200, 92, 4}},
        {FROM_MIRROR_TEST, 136, 12, {0x11111111, 0x22222222, 0x3B12, 0xAB000004, 0, 0x44440040, 0x55551200, 92, 4}},
        {FROM_COUNT, 108, 9,
         {0x11111111, 0x22222222, 0x3B12, 0xAB000004, 0, 0x44440040, 0x55551200, 92, 0x77777777}},
        {FROM_MULTIPLY, 84, 6,
         {0x11111111, 0x22222222, 0x3B6E - 138, 0xAB000004, 0x33333333, 0x44444444, 0x55551200, 138, 0x77777777}},
        {FROM_STEP_BACK, 34, 4,
         {0x11111111, 0x22222222, 0x99CD3330, 0xAB000004, 0x33333333, 0x44444444, 0x55551200, 0x66660003,
          0x77777777}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        set_up(m, 0x00, 4);
        set_ccr(m, CCR_X | CCR_Z);  // Z set: the BNE.W entered at $003894 does not branch
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        expect_registers(m, c.e);
        EXPECT_EQ(ccr(), CCR_X) << "N Z from $1200, X never written";
        EXPECT_EQ(m.a(7), stack);
    }
}

// The mirrored path: writer 2's last step for w = 2, D4 not written, D5 moved to the last column
// (when there is more than one) with X from that addition, writer 2's column start. Entered at
// $003894 the BNE.W decides on Z as found, without reading the mirror bit.
TEST(TileListPreparation, MirroredPathGoesToWriter2sLastColumn) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t mirror_byte, columns_minus_1;
        uint32_t d5;
        uint8_t ccr_in, ccr_out;
        int64_t cycles;
        uint64_t instructions;
        uint32_t d5_after;
    };
    const Case cases[] = {
        {"one column: D5 stays", FROM_TABLE, 0x01, 0, 0x55551234, CCR_X, CCR_X, 202, 21, 0x55551200},
        {"four columns: D5 three tile maps on", FROM_TABLE, 0xFF, 3, 0x55551234, CCR_X, 0, 230, 24, 0x555512C0},
        {"the move carries out of the low word", FROM_TABLE, 0x01, 3, 0x5555FFF0, 0, CCR_X, 230, 24, 0x55550080},
        {"Z clear at the BNE.W: mirrored whatever byte +15", FROM_MIRROR_TEST, 0x00, 3, 0x55551234, CCR_X, 0, 164,
         15, 0x555512C0},
        {"Z clear at the BNE.W, one column", FROM_MIRROR_TEST, 0x00, 0, 0x55551234, 0, 0, 136, 12, 0x55551200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up(m, c.mirror_byte, c.columns_minus_1);
        m.d(5) = c.d5;
        set_ccr(m, c.ccr_in);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        const bool from_table = c.entry == FROM_TABLE;
        expect_registers(m, {from_table ? 0x0C0A4000u + 20 : 0x11111111u, from_table ? 0x0C0A4000u + 30 : 0x22222222u,
                              0x3E84 - 92, from_table ? 0xAB0000FEu : 0xAB000004u, 0, 0x44444444, c.d5_after, 92,
                              c.columns_minus_1});
        EXPECT_EQ(ccr(), c.ccr_out);
    }
}

// The first step follows w (one tile: the last step; sixteen: step 0), and with no tiles the
// three list pointers meet.
TEST(TileListPreparation, FirstStepAndListPointers) {
    struct Case {
        uint16_t w;
        uint32_t tiles;
        uint32_t first_step;
    };
    const Case cases[] = {{0, 0, 0x3B6E}, {15, 0, 0x38BC}, {15, 48, 0x38BC}, {7, 1, 0x3B6E - 46 * 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "w " << c.w << " tiles " << c.tiles);
        GameMachine m;
        set_up(m, 0x00, 0);
        m.write16(RECORD + 16, c.w);
        m.d(1) = c.tiles;
        m.run_block(FROM_TABLE);
        EXPECT_EQ(m.pc(), c.first_step);
        EXPECT_EQ(m.a(1), 0x0C0A4000 + 2 * c.tiles);
        EXPECT_EQ(m.a(2), 0x0C0A4000 + 3 * c.tiles);
        EXPECT_EQ(m.d(6), 46u * c.w);
    }
}

// The table's words run as code by the interpreter core agree with a verified replay on both
// paths.
TEST(TileListPreparation, TableWordsReplayWithoutDifference) {
    for (uint8_t mirror_byte : {0x00, 0x01}) {
        SCOPED_TRACE(static_cast<int>(mirror_byte));
        GameMachine m;
        set_up(m, mirror_byte, 3);
        expect_verified_block(m, FROM_TABLE);
    }
}

}  // namespace
