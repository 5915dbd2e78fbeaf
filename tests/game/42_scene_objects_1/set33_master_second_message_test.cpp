// The set-33 master's second message: the status in +130 after every step, the page palettes
// and phase 7 when a step's D0 is non-zero, phase 8 after 90 turns, the message's end, the holds
// cut by a button, the cleared box in phase 9 and the hand-over to the closing.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t BEGIN = 0x024A12, STEP = 0x024A26, PAGE_PALETTES = 0x024A60, WAIT_CUE = 0x024A96,
                   RESUME = 0x024AA8, REST = 0x024AB4, HOLD = 0x024AD6, CLEAR_BOX = 0x024AEC,
                   WAIT_WALK_OFF = 0x024B10, BEGIN_CLOSING = 0x024B26, SECOND_MESSAGES = 0x024A54;

struct SecondMessage : SceneMaster {
    SecondMessage() { m.write32(MASTER, BEGIN); }
};

// The whole run: 1 while typing, -2 on the page's end and on the call that ends its pause
// (D0 = 1), phase 7 and the palettes, 90 turns, phase 8, the message to its end, the hold, phase 9
// and the box, 31 turns to the closing.
TEST(Set33SecondMessage, Timeline) {
    SecondMessage t;
    t.m.patch_rom(SECOND_MESSAGES, {0x2122, 0x2324});
    t.m.write16(FIGHTER_INDEX, 3);
    t.m.write16(MASTER + REPORT, 0xFFFD);
    t.msg.steps = {{1, 0}, {0xFFFE, 0}, {0xFFFE, 1}, {1, 0}, {0xFFFF, 0xFFFF}};
    t.turn_pass();
    EXPECT_EQ(t.phase(), 6);
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{0x00000024});
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 1);
    EXPECT_EQ(t.handler(), STEP);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFE);
    EXPECT_EQ(t.handler(), STEP);
    t.turn_pass();
    EXPECT_EQ(t.handler(), PAGE_PALETTES);
    t.turn_pass();
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0xC0, 0x0B1B, 6}, {0x74, 0x0B1E, 6}}));
    EXPECT_EQ(t.phase(), 7);
    EXPECT_EQ(t.countdown(), 89);
    EXPECT_EQ(t.handler(), WAIT_CUE);
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFE);  // not written while cueing
    const int cue_turn = t.msg.turn;
    while (t.handler() != RESUME && t.msg.turn < 200) t.turn_pass();
    EXPECT_EQ(t.msg.turn - cue_turn, 90);
    t.turn_pass();
    EXPECT_EQ(t.phase(), 8);
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 1);
    EXPECT_EQ(t.handler(), REST);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFF);
    EXPECT_EQ(t.handler(), HOLD);
    EXPECT_EQ(t.countdown(), 60);
    const int end_turn = t.msg.turn;
    while (t.handler() != CLEAR_BOX && t.msg.turn < 400) t.turn_pass();
    EXPECT_EQ(t.msg.turn - end_turn, 61);
    t.turn_pass();
    EXPECT_EQ(t.phase(), 9);
    EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{0x70961F05});
    EXPECT_EQ(t.handler(), WAIT_WALK_OFF);
    const int box_turn = t.msg.turn;
    while (t.handler() != BEGIN_CLOSING && t.msg.turn < 500) t.turn_pass();
    EXPECT_EQ(t.msg.turn - box_turn + 1, 31);
    EXPECT_EQ(t.msg.hurries(), 5);
}

// A message that ends with its first page also leads to the palettes; the buttons cut the holds.
TEST(Set33SecondMessage, EarlyEndAndButtons) {
    {
        SecondMessage t;
        t.msg.steps = {{0xFFFF, 0xFFFF}};
        t.turn_pass();
        EXPECT_EQ(t.handler(), PAGE_PALETTES);
    }
    {
        SecondMessage t;
        t.m.write32(MASTER, HOLD);
        t.m.write16(MASTER + COUNTDOWN, 60);
        t.msg.pressed_turns = {1};
        t.turn_pass();
        EXPECT_EQ(t.handler(), CLEAR_BOX);
    }
    {
        SecondMessage t;
        t.m.write32(MASTER, CLEAR_BOX);
        t.msg.pressed_turns = {3};
        t.turn_pass();
        t.turn_pass();
        EXPECT_EQ(t.handler(), WAIT_WALK_OFF);
        t.turn_pass();
        EXPECT_EQ(t.handler(), BEGIN_CLOSING);
    }
}

// Entries inside instructions: $024B06 and $024B08 leave +22 as they find it.
TEST(Set33SecondMessage, EntriesInsideInstructions) {
    for (uint32_t entry : {0x024B06u, 0x024B08u}) {
        SecondMessage t;
        t.m.a(4) = MASTER;
        t.m.a(6) = 0x100A00;
        t.m.write16(MASTER + COUNTDOWN, 5);
        ASSERT_TRUE(t.m.call(entry));
        EXPECT_EQ(t.countdown(), 4);
        EXPECT_EQ(t.handler(), entry == 0x024B06 ? WAIT_WALK_OFF : BEGIN);
        EXPECT_EQ(t.m.read8(0x100A00), entry == 0x024B06 ? 0x16 : 0xBC);
    }
    {
        SecondMessage t;
        t.m.a(4) = MASTER;
        t.m.write16(MASTER + PHASE, 6);
        ASSERT_TRUE(t.m.call(0x024A80));
        EXPECT_EQ(t.phase(), 7);
        EXPECT_EQ(t.handler(), WAIT_CUE);
    }
    {
        SecondMessage t;
        t.m.a(2) = 0x100A00;
        t.m.d(3) = 1;
        t.m.write16(0x100A48, 0x8002);
        t.m.a(4) = MASTER;
        expect_verified_block(t.m, 0x024A2C);
        EXPECT_EQ(t.m.read16(0x100A48), 0xC001);
    }
}

}  // namespace
