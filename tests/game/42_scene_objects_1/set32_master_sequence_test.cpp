// The set-32 master's timed sequence: the fades, the waits with their step counts, the message
// (stepped only for fighters below 4), the buttons, the fade-out and the report $FFF6.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t LATCH = 0x0243D0, FADE_IN = 0x0243E4, SHOW = 0x024410, PHASE_2 = 0x024436,
                   BEGIN_MESSAGE = 0x02446A, MESSAGE_STEP = 0x02447A, HOLD = 0x0244A0,
                   FADE_OUT = 0x0244BA, HAND_BACK = 0x0244F4, IDLE = 0x02451A,
                   START_SET32_MESSAGE = 0x02451C, MESSAGE_TABLE = 0x02452E;

struct Set32Sequence : SceneMaster {
    Set32Sequence() {
        m.write16(MASTER + PALETTE_LIST, 0x0070);
        m.write16(MASTER + PALETTE_LIST + 2, 0x0097);
        m.write16(MASTER + PALETTE_LIST + 4, 0x00B8);
        m.write16(MASTER + PALETTE_LIST + 6, 0x0038);
        m.write16(MASTER + PALETTE_LIST + 8, 0xFFFF);
        m.write32(MASTER, LATCH);
    }
};

// Counting the latch's turn as 1: shown in turn 3, phase 2 in turn 34, the message in turn 95,
// the fade-out in turn 155 + M and the report in turn 216 + M.
TEST(Set32Sequence, TimelineWithoutButtons) {
    for (int m_steps : {1, 4}) {
        Set32Sequence t;
        t.m.write16(FIGHTER_INDEX, 2);
        t.msg.message_ending_after(m_steps - 1);
        EXPECT_EQ(t.run_to(SHOW), 2);
        t.run_to(0x02441C);
        EXPECT_EQ(t.msg.turn, 3);
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x70, 0x97, 5}, {0xB8, 0x38, 5}}));
        EXPECT_EQ(t.phase(), 1);
        EXPECT_EQ(t.run_to(PHASE_2) + 1, 34);
        t.run_to(0x024450);
        EXPECT_EQ(t.phase(), 2);
        EXPECT_EQ(t.m.read32(SCROLL_LONG), 0x00020000u);
        EXPECT_EQ(t.run_to(BEGIN_MESSAGE) + 1, 95);
        EXPECT_EQ(t.run_to(FADE_OUT) + 1, 155 + m_steps);
        EXPECT_EQ(t.phase(), 3);
        EXPECT_EQ(t.msg.steps_taken(), m_steps);
        EXPECT_EQ(t.msg.hurries(), m_steps);
        t.forget_sequences();
        t.run_to(HAND_BACK);
        EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x70, 14, 6}, {0xB8, 14, 6}, {0x00, 14, 6}}));
        EXPECT_EQ(t.run_to(IDLE), 216 + m_steps);
        EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0xFFF6);
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    }
}

// Fighters 4 and above (signed) start the message but never step it.
TEST(Set32Sequence, MessageNotSteppedFromFighter4) {
    for (uint16_t fighter : {4, 5, 11}) {
        Set32Sequence t;
        t.m.write16(FIGHTER_INDEX, fighter);
        t.m.write32(MASTER, BEGIN_MESSAGE);
        t.pass();
        EXPECT_EQ(t.msg.started().size(), 1u);
        EXPECT_EQ(t.msg.steps_taken() + t.msg.hurries(), 0);
        EXPECT_EQ(t.handler(), HOLD);
        EXPECT_EQ(t.countdown(), 59);
    }
    Set32Sequence t;
    t.m.write16(FIGHTER_INDEX, 0xFFFF);
    t.m.write32(MASTER, BEGIN_MESSAGE);
    t.pass();
    EXPECT_EQ(t.msg.steps_taken(), 1);
    EXPECT_EQ(t.handler(), MESSAGE_STEP);
}

// A button in a wait or the hold goes to the fade-out in the same turn; in the message step it
// only hurries.
TEST(Set32Sequence, ButtonsSkipToTheFadeOut) {
    for (uint32_t state : {SHOW, 0x02441Cu, PHASE_2, 0x024450u, HOLD}) {
        Set32Sequence t;
        t.m.write32(MASTER, state);
        t.m.write16(MASTER + COUNTDOWN, 20);
        t.msg.pressed_turns = {1};
        t.msg.turn = 1;
        t.pass();
        EXPECT_EQ(t.handler(), HAND_BACK) << std::hex << state;
        EXPECT_EQ(t.countdown(), 60);
        EXPECT_EQ(t.sequences().back(), (Sequence{0x00, 14, 6}));
    }
    Set32Sequence t;
    t.m.write16(FIGHTER_INDEX, 1);
    t.m.write32(MASTER, MESSAGE_STEP);
    t.msg.pressed_turns = {1};
    t.msg.turn = 1;
    t.pass();
    EXPECT_EQ(t.handler(), MESSAGE_STEP);
    EXPECT_EQ(t.msg.hurries(), 1);
}

// An empty list: no fade-in sequence; the fade-out starts only palette 0.
TEST(Set32Sequence, EmptyPaletteList) {
    Set32Sequence t;
    t.m.write16(MASTER + PALETTE_LIST, 0xFFFF);
    t.m.write32(MASTER, FADE_IN);
    t.pass();
    EXPECT_TRUE(t.sequences().empty());
    EXPECT_EQ(t.countdown(), 30);
    t.m.write32(MASTER, FADE_OUT);
    t.pass();
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x00, 14, 6}}));
}

// The message number: the table byte at the index in D7's low byte, its high byte the index's.
TEST(Set32Sequence, MessageOfTheFighter) {
    Set32Sequence t;
    t.m.patch_rom(MESSAGE_TABLE, {0x1122, 0x3344, 0x5566});
    for (uint16_t fighter : {0x0000, 0x0003, 0x0104}) {
        t.msg.forget_started();
        t.m.write16(FIGHTER_INDEX, fighter);
        t.m.a(4) = MASTER;
        ASSERT_TRUE(t.m.call(START_SET32_MESSAGE));
        const uint8_t bytes[] = {0x11, 0x22, 0x33, 0x44, 0x55};
        const uint16_t want = static_cast<uint16_t>((fighter & 0xFF00) | (fighter < 5 ? bytes[fighter] : 0));
        if (fighter < 5) {
            EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{0x00050000u | want}) << fighter;
        } else {
            ASSERT_EQ(t.msg.started().size(), 1u);
            EXPECT_EQ(t.msg.started()[0] >> 8, 0x0501u);
        }
    }
}

// Entries inside instructions: $024442 skips the phase and $100A30 and waits 61 steps.
TEST(Set32Sequence, EntriesInsideInstructions) {
    Set32Sequence t;
    t.m.a(4) = MASTER;
    t.m.a(0) = 0x100A00;
    t.m.write16(MASTER + PHASE, 1);
    t.m.write16(MASTER + COUNTDOWN, 10);  // not loaded on this path
    ASSERT_TRUE(t.m.call(0x024442));
    EXPECT_EQ(t.phase(), 1);
    EXPECT_EQ(t.m.read32(SCROLL_LONG), 0u);
    EXPECT_EQ(t.countdown(), 9);
    EXPECT_EQ(t.handler(), 0x024450u);
    expect_verified_block(t.m, 0x024412);
}

}  // namespace
