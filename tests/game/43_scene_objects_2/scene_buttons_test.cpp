// scene_button_test and scene_message_skip on the real input reader: only the buttons A-D of
// players in play count; the skip makes the current page complete at the next message step.
#include <gtest/gtest.h>

#include <cstdint>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

constexpr uint32_t ACTIVE_PLAYERS = 0x100027, PRESSED_1 = 0x10419F, PRESSED_2 = 0x1041A3, PAGE_LENGTH = 0x10E050,
                   PROGRESS = 0x1056A8, DELAY = 0x1056AA;

struct Case {
    uint8_t active, pressed_1, pressed_2;
    uint16_t buttons;
};
const Case CASES[] = {
    {1, 0x10, 0x00, 0x10}, {2, 0x00, 0x80, 0x80}, {3, 0x20, 0x40, 0x60}, {1, 0x00, 0xF0, 0x00},
    {2, 0xF0, 0x00, 0x00}, {3, 0x0F, 0x0F, 0x00}, {0, 0xFF, 0xFF, 0x00}, {3, 0x1F, 0x00, 0x10},
};

TEST(SceneButtonTest, ButtonsOfPlayersInPlay) {
    for (const Case& c : CASES) {
        GameMachine m;
        m.write8(ACTIVE_PLAYERS, c.active);
        m.write8(PRESSED_1, c.pressed_1);
        m.write8(PRESSED_2, c.pressed_2);
        m.d(6) = 0xFFFFFFFF;
        set_ccr(m, 0x1F);
        ASSERT_TRUE(m.call(BUTTON_TEST));
        EXPECT_EQ(m.d(6), c.buttons) << int(c.active) << " " << int(c.pressed_1) << " " << int(c.pressed_2);
        EXPECT_EQ(ccr(), c.buttons ? 0x10 : 0x14);  // X kept, Z only without a button
    }
}

TEST(SceneMessageSkip, HurriesThePageOnlyOnAButton) {
    for (const Case& c : CASES) {
        GameMachine m;
        m.write8(ACTIVE_PLAYERS, c.active);
        m.write8(PRESSED_1, c.pressed_1);
        m.write8(PRESSED_2, c.pressed_2);
        m.write16(PAGE_LENGTH, 95);
        m.write16(PROGRESS, 7);
        m.write8(DELAY, 3);
        m.write8(DELAY + 1, 0x55);
        m.write16(MESSAGE_SKIP_REQUEST, 0xFFFE);
        ASSERT_TRUE(m.call(MESSAGE_SKIP));
        EXPECT_EQ(m.d(6) & 0xFFFF, c.buttons);
        EXPECT_EQ(m.read16(PROGRESS), c.buttons ? 95 : 7);
        EXPECT_EQ(m.read8(DELAY), c.buttons ? 0 : 3);
        EXPECT_EQ(m.read8(DELAY + 1), 0x55);
        EXPECT_EQ(m.read16(MESSAGE_SKIP_REQUEST), c.buttons ? 0 : 0xFFFE);
        EXPECT_EQ(ccr() & 0x0F, 0x04);
    }
}

// The mask entry works on the D6 it finds; the branch entry follows the Z flag it finds.
TEST(SceneButtonTest, EntriesInside) {
    GameMachine m;
    m.d(6) = 0x1234ABCD;
    m.run_block(0x027202);
    EXPECT_EQ(m.d(6), 0x123400C0u);
    for (uint8_t z : {uint8_t{0x04}, uint8_t{0x00}}) {
        GameMachine n;
        n.write16(PAGE_LENGTH, 47);
        set_ccr(n, z);
        ASSERT_TRUE(n.call(0x027212));
        EXPECT_EQ(n.read16(PROGRESS), z ? 0 : 47);
    }
    GameMachine k;
    k.a(2) = 0x100000;
    k.a(6) = 0x100F00;
    expect_verified_block(k, 0x027220);
}

}  // namespace
