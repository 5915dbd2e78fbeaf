// sprite_writer_4's set-up and column head: D7 takes the columns after the first, D5 moves up to
// the last sprite's tile list, A3 the step that leaves the column's tiles, D3 0; the head aligns
// D5, points VRAM_ADDRESS there and jumps. Also the set-up entered part-way, where it uses the
// registers as found, and inside its MOVE.W, where the words run as two ORI.Bs.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/video.h"

namespace {

constexpr uint32_t RECORD = 0x105800;
constexpr uint32_t SETUP = 0x004210;
constexpr uint32_t SIXTEENTH_STEP = 0x00450A;

void prepare(GameMachine& m, uint16_t tiles_less_one, uint8_t columns_less_one, uint32_t d5) {
    m.write16(RECORD + 16, tiles_less_one);
    m.write8(RECORD + 18, columns_less_one);
    m.a(4) = RECORD;
    m.a(6) = VRAM_DATA;
    m.d(5) = d5;
    m.d(3) = 0xABCD1234;
    m.d(6) = 0x5555AAAA;
    m.d(7) = 0xFFFFFFFF;
    video_state.vram_addr = 0x0777;
}

// From the start: one column (BEQ.W taken, D5 and X as found) or more (D5 + 64 c in 16 bits,
// X and C of that sum; the flags at the jump are those of the masked D5 with X from the sum).
TEST(SpriteWriter4Setup, PreparesTheLastSpriteAndTheStep) {
    struct Case {
        const char* what;
        uint16_t n;
        uint8_t c;
        uint32_t d5, d5_after;
        uint32_t a3;
        uint8_t ccr_before, ccr_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"one column, one tile", 0, 0, 0x00001234, 0x00001200, SIXTEENTH_STEP, 0x10, 0x10, 126, 11},
        {"four columns from $0080", 3, 3, 0x00000080, 0x00000140, SIXTEENTH_STEP - 3 * 48, 0x10, 0x00, 154, 14},
        {"sixteen tiles: the first step", 15, 1, 0x00000080, 0x000000C0, 0x00423A, 0x00, 0x00, 154, 14},
        {"the sum wraps in the low word", 1, 1, 0x7777FFC0, 0x77770000, SIXTEENTH_STEP - 48, 0x00, 0x14, 154,
         14},
        {"255 columns", 0, 255, 0x0000C000, 0x0000FFC0, SIXTEENTH_STEP, 0x00, 0x08, 154, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.n, c.c, c.d5);
        set_ccr(m, c.ccr_before);
        const auto before = registers();
        Counters start = counters();
        m.run_block(SETUP);
        EXPECT_EQ(m.d(7), c.c);
        EXPECT_EQ(m.d(5), c.d5_after);
        EXPECT_EQ(video_state.vram_addr, c.d5_after & 0xFFFF);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(6), 48u * c.n);
        EXPECT_EQ(m.a(3), c.a3);
        EXPECT_EQ(m.pc(), c.a3);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_registers_and_stacks_kept(before, {3, 5, 6, 7, REG_A0 + 3});
        expect_added(start, c.cycles, c.instructions);
    }
}

// Entered part-way: each uses what it does not set as found. D6 = $ABCD0002 (only its low word
// is multiplied from $004224), A3 = $004500, D5 = $013F, which the head masks to $0100.
TEST(SpriteWriter4Setup, LaterEntriesUseTheRegistersAsFound) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d3, d6, a3;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"$004220: w from the record (5)", 0x004220, 0, 240, SIXTEENTH_STEP - 240, 100, 8},
        {"$004224: D6.w x 48", 0x004224, 0, 96, SIXTEENTH_STEP - 96, 88, 7},
        {"$004228: D6 as found", 0x004228, 0, 0xABCD0002, SIXTEENTH_STEP - 0xABCD0002, 46, 6},
        {"$00422C: A3 - D6 as found", 0x00422C, 0, 0xABCD0002, 0x004500 - 0xABCD0002, 38, 5},
        {"$00422E: A3 as found", 0x00422E, 0, 0xABCD0002, 0x004500, 32, 4},
        {"$004230, the column head: D3 and A3 as found", 0x004230, 0x00000002, 0xABCD0002, 0x004500, 28, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, 5, 3, 0x013F);
        m.d(3) = 2;
        m.d(6) = 0xABCD0002;
        m.d(7) = 0x11;
        m.a(3) = 0x004500;
        set_ccr(m, 0x1F);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.d(3), c.d3);
        EXPECT_EQ(m.d(6), c.d6);
        EXPECT_EQ(m.a(3), c.a3);
        EXPECT_EQ(m.pc(), c.a3);
        EXPECT_EQ(m.d(5), 0x0100u);
        EXPECT_EQ(m.d(7), 0x11u) << "only the start reads the column count";
        EXPECT_EQ(video_state.vram_addr, 0x0100);
        EXPECT_EQ(ccr(), 0x10) << "X kept, N and Z of $0100, V = C = 0";
        expect_added(start, c.cycles, c.instructions);
    }
}

// Inside the MOVE.W 16(A4),D6: ORI.B #$FC on the byte at A0 and ORI.B #$FA on the byte at
// A0 + D0.w - 32, then SUBA.L D6,A3 with both as found, D3 := 0 and the column head.
TEST(SpriteWriter4Setup, InsideTheMoveTwoBytesAreOred) {
    GameMachine m;
    prepare(m, 5, 3, 0x1240);
    m.a(0) = 0x106000;
    m.d(0) = 0x5555FFF0;  // D0.w = -16: the second byte at A0 - 48
    m.d(6) = 0x30;
    m.a(3) = 0x004500;
    m.write8(0x106000, 0x01);
    m.write8(0x106000 - 48, 0x04);
    m.write8(0x106001, 0x00);
    Counters start = counters();
    m.run_block(0x004222);
    EXPECT_EQ(m.read8(0x106000), 0xFD);
    EXPECT_EQ(m.read8(0x106000 - 48), 0xFE);
    EXPECT_EQ(m.read8(0x106001), 0x00);
    EXPECT_EQ(m.d(6), 0x30u);
    EXPECT_EQ(m.a(3), 0x004500u - 0x30);
    EXPECT_EQ(m.pc(), 0x004500u - 0x30);
    EXPECT_EQ(m.d(3), 0u);
    EXPECT_EQ(video_state.vram_addr, 0x1240);
    expect_added(start, 76, 7);
}

}  // namespace
