// Move 211: the effect object, the attack fields and action 211 in the order of
// play_action_then_neutral, then the handler behind the block.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_8_fixture.h"

namespace {

using namespace block8;

// Runs move 211's start in one pass and checks the order of its effects by snapshots: the effect
// task is created first, then the attack fields are written, then the action begins, and byte +168
// is set only after that. The second test enters at the action call with its own number in D0.
TEST(Block8Move211, Start) {
    Block8 b;
    b.s.stand_in(CREATE_TASK, nullptr, 16, true);
    b.set_marks();
    b.m.write8(P1 + HIT_CODE, 0x33);
    // This value and the one at +202 are planted to tell apart what the start writes and what it
    // keeps: the attack bits must survive, while 0x12345678 must become 0x01000000 before the
    // action begins.
    b.m.write32(P1 + ATTACK_BITS, 0x80000000);
    b.m.write32(P1 + 202, 0x12345678);
    ASSERT_TRUE(b.m.call(0x05287E));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, CREATE_TASK, SET_OBJECT_ACTION,
                                                   QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x040AA0}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).memory8(HIT_CODE), 0x33);  // created before the hit code
    const services::ServiceCall action = b.s.calls_to(SET_OBJECT_ACTION).at(0);
    EXPECT_EQ(action.memory8(HIT_CODE), 51);
    EXPECT_EQ(action.memory16(202), 0x0100);
    EXPECT_EQ(action.memory16(204), 0x0000);
    EXPECT_EQ(action.memory8(BYTE_225), 2);
    EXPECT_TRUE(b.marks_cleared_at_actions());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{211}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E4B}));
    EXPECT_EQ(b.m.read8(P1 + BYTE_168), 1);
    EXPECT_EQ(b.m.read8(P1 + BYTE_169), 0);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x0528D8u);
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
}

TEST(Block8Move211, ActionFromD0AtItsCall) {
    Block8 b;
    b.m.d(0) = 0x0099;
    b.m.write8(P1 + OBJECT_FLAGS, 0x40);
    ASSERT_TRUE(b.m.call(0x0528BC));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0099}));
    EXPECT_EQ(b.m.read8(P1 + BYTE_168), 1);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E4B}));
}

}  // namespace
