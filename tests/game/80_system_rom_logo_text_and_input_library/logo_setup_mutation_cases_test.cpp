// Cases of the logo's first step and its column writer that the main tests leave open: the bank
// clears use registers that the step zeroes itself, whatever they held, and run 128 passes down
// from $402000 (the palette mirrors every 8 KB, so only A0 shows where they stopped); the second
// row's shrink fill stops at the end of its buffer, before sys_screen_phase (which the step's
// tail rewrites anyway); a blank tile is $FF whatever the column's last table byte was.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"
#include "machine/palette.h"
#include "machine/video.h"

namespace {

constexpr uint32_t PHASE_0 = 0xC17F0E;
constexpr uint32_t SELECT_PALETTE = 0xC18346;
constexpr uint32_t CLEAR_TEXT_LAYER = 0xC1835E;
constexpr uint32_t CLEAR_SPRITES = 0xC1839A;
constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t LAST_SHRINK_WORD = 0x10FCD6;
constexpr uint32_t SCREEN_PHASE = 0x10FCD8;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

TEST(SysLogoPhase0, ClearsBothBanksWhateverTheDataRegistersHeld) {
    GameMachine m;
    m.a(5) = SYS_A5;
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    m.stand_in(CLEAR_TEXT_LAYER);
    m.stand_in(CLEAR_SPRITES);
    for (int r = 0; r < 8; ++r) m.d(r) = 0x11111111u * static_cast<uint32_t>(r + 1);
    for (int bank = 0; bank < 2; ++bank)
        for (auto& colour : palette_state.palette_raw[bank]) colour = 0x7777;
    uint32_t a0_at_clear = 0;
    m.stand_in(CLEAR_TEXT_LAYER, [&](GameMachine& g) { a0_at_clear = g.a(0); });
    ASSERT_TRUE(m.call(PHASE_0));
    EXPECT_EQ(a0_at_clear, 0x400000u);  // bank 0's 128 passes of 64 bytes from $402000
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 3; i < PALETTE_COLOURS; ++i)
            ASSERT_EQ(palette_state.palette_raw[bank][i], 0) << "bank " << bank << " colour " << i;
}

TEST(SysLogoPhase0, TheShrinkFillsEndAtTheBufferAndPaletteRecord0IsAsked) {
    GameMachine m;
    m.a(5) = SYS_A5;
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    m.stand_in(CLEAR_TEXT_LAYER);
    m.stand_in(CLEAR_SPRITES);
    m.write16(SCREEN_PHASE, 0);
    uint16_t phase_at_select = 0xFFFF, last_shrink = 0, index = 0xFFFF;
    m.stand_in(SELECT_PALETTE, [&](GameMachine& g) {
        phase_at_select = g.read16(SCREEN_PHASE);
        last_shrink = g.read16(LAST_SHRINK_WORD);
        index = static_cast<uint16_t>(g.d(0));
    });
    ASSERT_TRUE(m.call(PHASE_0));
    EXPECT_EQ(phase_at_select, 0);
    EXPECT_EQ(last_shrink, 0x0FFF);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(m.read16(SCREEN_PHASE), 1);
}

TEST(SysLogoDrawColumns, BlankTilesAreFFAfterAnEvenTableByte) {
    GameMachine m;
    constexpr uint32_t table = 0x108000;
    for (uint32_t i = 0; i < 72; i += 2) m.write16(table + i, 0x4242);  // even last bytes
    m.a(0) = table;
    m.d(0) = 0x0100;
    m.d(2) = 0x0700;
    ASSERT_TRUE(m.call(0xC1830A));
    for (uint16_t column = 0; column < 18; ++column) {
        const uint16_t map = static_cast<uint16_t>(0x0100 + 0x40 * column);
        EXPECT_EQ(video_state.vram[map + 6], 0x0742) << column;  // the fourth table tile
        EXPECT_EQ(video_state.vram[map + 8], 0x07FF) << column;  // the first blank tile
    }
    EXPECT_EQ(m.d(2) & 0xFFFF, 0x07FFu);
}

}  // namespace
