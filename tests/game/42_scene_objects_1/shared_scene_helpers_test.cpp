// The scene sets' shared helpers: the button tests on the newly pressed bits 4-7, the page's
// reveal, the countdown's cut, the fighter's palette pair with its claim, and the figure handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t APPEND_PAIR = 0x025832, FIGURE_HANDLER = 0x0258BA, POLL = 0x0258C8, HURRY = 0x0258D4,
                   CUT_WAIT = 0x0258F4, PALETTE_TABLE = 0x025852;
constexpr uint32_t SHOWN = 0x1056A8, DELAY = 0x1056AA, REVEAL_COUNT = 0x10E050;

// Only bits 4-7 count; Z tells whether one was pressed.
TEST(SceneHelpers, PollButtons) {
    struct Case {
        uint16_t input;
        uint16_t d6;
    };
    const Case cases[] = {{0x0000, 0}, {0x000F, 0}, {0x0010, 0x10}, {0xFF8F, 0x80}, {0x00F0, 0xF0}};
    for (const Case& c : cases) {
        Scene t;
        t.buttons = {c.input};
        t.m.a(4) = FIGURE;
        ASSERT_TRUE(t.m.call(POLL));
        EXPECT_EQ(t.m.d(6), 0x12340000u | c.d6) << c.input;
        EXPECT_EQ((ccr() & 0x04) != 0, c.d6 == 0);
        EXPECT_EQ(ccr() & 0x0B, 0);
    }
}

// A press reveals the page (count, delay 0) and clears scene_exit_code; no press writes nothing.
TEST(SceneHelpers, HurryScreenMessage) {
    for (uint16_t input : {0x0000, 0x000C, 0x0020}) {
        Scene t;
        t.buttons = {input};
        t.m.write16(REVEAL_COUNT, 95);
        t.m.write16(SHOWN, 3);
        t.m.write8(DELAY, 7);
        t.m.write16(EXIT_CODE, 0xFFFE);
        t.m.a(4) = FIGURE;
        ASSERT_TRUE(t.m.call(HURRY));
        const bool pressed = (input & 0xF0) != 0;
        EXPECT_EQ(t.m.read16(SHOWN), pressed ? 95 : 3);
        EXPECT_EQ(t.m.read8(DELAY), pressed ? 0 : 7);
        EXPECT_EQ(t.m.read16(EXIT_CODE), pressed ? 0 : 0xFFFE);
        EXPECT_NE(ccr() & 0x04, 0);  // Z set either way
    }
}

TEST(SceneHelpers, CutWaitOnButton) {
    for (uint16_t input : {0x0000, 0x0001, 0x0040}) {
        for (uint16_t countdown : {0, 25}) {
            Scene t;
            t.buttons = {input};
            t.m.write16(FIGURE + COUNTDOWN, countdown);
            t.m.a(4) = FIGURE;
            ASSERT_TRUE(t.m.call(CUT_WAIT));
            EXPECT_EQ(t.countdown(FIGURE), (input & 0xF0) ? 0 : countdown);
        }
    }
}

// The key is the table byte plus the flags (a byte add), the pair (k, k - $80), A6 past it.
TEST(SceneHelpers, AppendFighterPalettePair) {
    struct Case {
        uint16_t fighter;
        uint8_t table_byte, flags;
        uint16_t key, source;
    };
    const Case cases[] = {{3, 0x91, 0x00, 0x0091, 0x0011}, {0, 0xF0, 0x20, 0x0010, 0xFF90},
                          {5, 0x70, 0x02, 0x0072, 0xFFF2}};
    for (const Case& c : cases) {
        Scene t;
        std::vector<uint16_t> table(16, 0x5555);
        table[c.fighter / 2] = (c.fighter & 1) ? (0x5500 | c.table_byte) : (c.table_byte << 8 | 0x55);
        t.m.patch_rom(PALETTE_TABLE, table);
        t.m.write16(FIGHTER_INDEX, c.fighter);
        t.m.write8(FIGHTER_FLAGS, c.flags);
        t.m.a(4) = MASTER;
        t.m.a(6) = MASTER + PALETTE_LIST + 4;
        t.m.d(1) = 0xABCD0000;
        ASSERT_TRUE(t.m.call(APPEND_PAIR));
        EXPECT_EQ(t.m.read16(MASTER + PALETTE_LIST + 4), c.key);
        EXPECT_EQ(t.m.read16(MASTER + PALETTE_LIST + 6), c.source);
        EXPECT_EQ(t.m.a(6), MASTER + PALETTE_LIST + 8);
        EXPECT_EQ(t.claims(), std::vector<uint32_t>{static_cast<uint32_t>(c.key) << 16 | 14});
        EXPECT_EQ(t.m.d(1), 0xABCD0000u | c.key);
    }
}

TEST(SceneHelpers, FigureHandler) {
    Scene t;
    t.m.write32(FIGURE, FIGURE_HANDLER);
    t.pass(FIGURE);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY, UPDATE, DISPLAY}));
    EXPECT_EQ(t.handler(FIGURE), FIGURE_HANDLER);
}

}  // namespace
