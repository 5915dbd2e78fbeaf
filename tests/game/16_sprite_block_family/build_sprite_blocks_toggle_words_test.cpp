// build_sprite_blocks and its two toggle words: each flips only its low byte, on its own, and the
// whole word enters the first video-RAM address; with no display list two calls hide all 380.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_block_fixture.h"

namespace {

using namespace sprite_blocks;

// Stopped by the budget after the first pass of the clear, the set-up's results are in place.
TEST(BuildSpriteBlocksToggleWords, EachWordFlipsItsLowByteAndTheWholeWordEntersTheAddress) {
    struct Case {
        uint16_t toggle, toggle_2;
        uint16_t toggle_after, toggle_2_after;
        uint16_t first_address;  // toggle after + $8201, modulo $10000
        uint8_t x;               // the carry of that addition, kept through the pass
    };
    const Case cases[] = {
        {0x0000, 0x1234, 0x00BE, 0x128A, 0x82BF, 0},
        {0x00BE, 0x00BE, 0x0000, 0x0000, 0x8201, 0},
        {0x7F00, 0x0000, 0x7FBE, 0x00BE, 0x01BF, 1},  // $7FBE + $8201 = $101BF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "toggle $" << c.toggle << ", toggle_2 $" << c.toggle_2);
        GameMachine m;
        fill_sprite_state(m);
        m.write16(TOGGLE, c.toggle);
        m.write16(TOGGLE_2, c.toggle_2);
        m.d(6) = 0x66660000;
        Counters start = counters();
        m.run_block(BUILD_SPRITE_BLOCKS, 0);
        EXPECT_EQ(m.pc(), 0x002878u);
        expect_added(start, 108 + 1150, 9 + 96);
        EXPECT_EQ(m.read16(TOGGLE), c.toggle_after);
        EXPECT_EQ(m.read16(TOGGLE_2), c.toggle_2_after);
        EXPECT_EQ(m.d(6), 0x66660000u | c.first_address);
        EXPECT_EQ(video_state.vram_addr, static_cast<uint16_t>(c.first_address + 95));
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(ccr() >> 4, c.x);
    }
}

// Both display bytes zero: the first call zeroes one half, the second the other, and nothing is
// uploaded in between; both shadow halves end cleared and the words around them stay.
TEST(BuildSpriteBlocksToggleWords, TwoCallsWithoutADisplayListHideEverySprite) {
    GameMachine m;
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x00BE);
    for (int call = 0; call < 2; ++call) {
        push_caller(m);
        m.run_block(BUILD_SPRITE_BLOCKS);
        ASSERT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
    EXPECT_EQ(m.read16(TOGGLE), 0x00BE);
    for (uint32_t s = 1; s <= 380; ++s) {
        ASSERT_EQ(vram(0x8200 + s), 0) << "sprite " << s;
        ASSERT_EQ(m.read16(CONTROL_BUFFER + 2 * (s - 1)), 0) << "shadow of sprite " << s;
    }
    EXPECT_EQ(vram(0x8200), vram_pattern(0x8200));
    EXPECT_EQ(vram(0x837D), vram_pattern(0x837D));
    EXPECT_EQ(m.read16(CONTROL_BUFFER - 2), 0xBEEF);
    EXPECT_EQ(m.read16(CONTROL_BUFFER + 760), 0xBEEF);
}

}  // namespace
