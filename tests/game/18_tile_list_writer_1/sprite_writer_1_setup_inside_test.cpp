// sprite_writer_1_setup entered inside two displacement words. Inside MOVE.B 18(A4),D7 the words
// run as ORI.B #$00,(A2), which rewrites the byte at A2 unchanged, and the set-up goes on from
// MOVE.W #$0040,D4 the writer-1 way with D3 and D7 as found. Inside MOVE.W 16(A4),D6 they run as
// ORI.B #$FC,(A0) and ORI.B #$FA,$02C0(A6), the second a byte access of VRAM_DATA, and the set-up
// goes on from SUBA.L D6,A3 with A3 and D6 as found.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t INSIDE_COLUMN_LOAD = 0x00389C, INSIDE_ROW_LOAD = 0x0038A6;
constexpr uint32_t RECORD = 0x105800, LISTS = 0x106000, BIT_PAIRS = 0x106300;
constexpr uint8_t CCR_X = 0x10, CCR_N = 0x08, CCR_Z = 0x04, CCR_V = 0x02, CCR_C = 0x01;

// Registers that show what each member leaves alone.
void set_registers(GameMachine& m, uint16_t d5) {
    m.a(0) = LISTS;
    m.a(1) = 0x00111111;
    m.a(2) = BIT_PAIRS;
    m.a(3) = 0x00333333;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0002;
    m.d(3) = 0x33333333;
    m.d(4) = 0x44444444;
    m.d(5) = 0x55550000u | d5;
    m.d(6) = 0x66666666;
    m.d(7) = 0x77777777;
}

// From inside the column load: D4, D6 and A3 from n, VRAM_ADDRESS from D5, the jump to step
// 15 - n, whatever bit 0 of byte 15 says; the byte at A2 written back as read.
TEST(SpriteWriter1SetupInside, InsideTheColumnLoadTheSetUpGoesTheWriter1Way) {
    struct Case {
        uint16_t n;
        uint8_t attribute_low;
        uint8_t bit_pair_byte;
        uint16_t d5_in, d5_out;
        uint8_t ccr_in, ccr_out;
    };
    const Case cases[] = {
        {0, 0x00, 0x5A, 0x1234, 0x1200, 0, 0},
        {15, 0x01, 0x80, 0x0FFF, 0x0FC0, CCR_X | CCR_C, CCR_X},
        {5, 0x01, 0x00, 0x803F, 0x8000, CCR_Z, CCR_N},
        {11, 0x00, 0xFF, 0x003F, 0x0000, CCR_N | CCR_V, CCR_Z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n);
        GameMachine m;
        m.write8(RECORD + 15, c.attribute_low);
        m.write16(RECORD + 16, c.n);
        m.write8(RECORD + 18, 9);
        m.write8(BIT_PAIRS, c.bit_pair_byte);
        set_registers(m, c.d5_in);
        set_ccr(m, c.ccr_in);
        const std::vector<uint32_t> before_regs = registers();
        Counters before = counters();
        m.run_block(INSIDE_COLUMN_LOAD);
        expect_added(before, 120, 9);
        const uint32_t step = 0x003B6Eu - 46u * c.n;
        EXPECT_EQ(m.pc(), step);
        EXPECT_EQ(m.a(3), step);
        EXPECT_EQ(m.d(6), 46u * c.n);
        EXPECT_EQ(m.d(4), 0x44440040u);
        EXPECT_EQ(m.d(5), 0x55550000u | c.d5_out);
        EXPECT_EQ(video_state.vram_addr, c.d5_out);
        EXPECT_EQ(m.read8(BIT_PAIRS), c.bit_pair_byte);
        EXPECT_EQ(ccr(), c.ccr_out) << "N, Z of D5, V = C = 0, X as found";
        expect_registers_kept(before_regs, {REG_D0 + 4, REG_D0 + 5, REG_D0 + 6, REG_A0 + 3});
    }
}

// From inside the row load: the byte at A0 ORed with $FC, the video RAM word at the current
// address read for its high byte, ORed with $FA and written to both halves (the address moves on
// by VRAM_MODULO), then VRAM_ADDRESS from D5 and the jump to A3 - D6 as found.
TEST(SpriteWriter1SetupInside, InsideTheRowLoadTwoOrisThenTheJumpFromA3AndD6AsFound) {
    struct Case {
        uint8_t list_byte;
        uint16_t vram_word;
        uint16_t vram_after;
    };
    const Case cases[] = {
        {0x00, 0x1234, 0xFAFA},
        {0x03, 0x05FF, 0xFFFF},
        {0xFC, 0x0000, 0xFAFA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "video RAM word $" << c.vram_word);
        GameMachine m;
        for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = 0;
        video_state.vram[0x1000] = c.vram_word;
        video_state.vram[0x1001] = 0xBEEF;
        video_state.vram_addr = 0x1000;
        video_state.vram_modulo = 1;
        m.write8(LISTS, c.list_byte);
        set_registers(m, 0x2345);
        m.a(3) = 0x003B6E;
        m.d(6) = 46 * 4;
        const std::vector<uint32_t> before_regs = registers();
        Counters before = counters();
        m.run_block(INSIDE_ROW_LOAD);
        expect_added(before, 70, 6);
        EXPECT_EQ(m.read8(LISTS), c.list_byte | 0xFC);
        EXPECT_EQ(video_state.vram[0x1000], c.vram_after);
        EXPECT_EQ(video_state.vram[0x1001], 0xBEEF);
        EXPECT_EQ(video_state.vram_addr, 0x2340) << "written after the byte write moved it";
        EXPECT_EQ(m.pc(), 0x003B6Eu - 46u * 4);
        EXPECT_EQ(m.a(3), 0x003B6Eu - 46u * 4);
        EXPECT_EQ(m.d(5), 0x55552340u);
        expect_registers_kept(before_regs, {REG_D0 + 5, REG_A0 + 3});
    }
}

}  // namespace
