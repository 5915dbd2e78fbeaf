// The set-33 master's closing: the timed palette steps and the sound, phase 11 with the end task
// at turn 129, and the report $FFF6 once the end task has set the countdown word.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t BEGIN_CLOSING = 0x024B26, HAND_BACK = 0x024C52, AWAIT_END = 0x024C74, IDLE = 0x024C94;

TEST(Set33Closing, TimedStepsToTheHandBack) {
    Scene t;
    t.m.write16(MASTER + PARENT, 0x0D00);
    t.m.write32(MASTER, BEGIN_CLOSING);
    std::vector<std::pair<int, Sequence>> seen;
    std::vector<int> sound_turns;
    int hand_back_turn = -1;
    for (int turn = 0; turn <= 130; ++turn) {
        const size_t before = t.sequences().size(), sounds = t.s.sounds().size();
        t.pass();
        for (size_t i = before; i < t.sequences().size(); ++i) seen.push_back({turn, t.sequences()[i]});
        if (t.s.sounds().size() > sounds) sound_turns.push_back(turn);
        if (turn == 0) {
            EXPECT_EQ(t.phase(), 10);
        }
        if (t.handler() == AWAIT_END && hand_back_turn < 0) hand_back_turn = turn;
    }
    const std::vector<std::pair<int, Sequence>> expected = {
        {0, {0x76, 0x0B41, 3}}, {8, {0x76, 0x0B42, 3}}, {18, {0x76, 0x0B43, 3}}, {28, {0x76, 0x0B44, 3}},
        {38, {0xC0, 0x000E, 5}}, {38, {0x74, 0x000F, 6}}, {38, {0x76, 0x000F, 6}}, {83, {0xC0, 0x000F, 4}},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(sound_turns, std::vector<int>{38});
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x0A60});
    EXPECT_EQ(hand_back_turn, 129);
    EXPECT_EQ(t.phase(), 11);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01B1B0, 0x9000, MASTER}}));
    EXPECT_EQ(t.countdown(), 0);
    EXPECT_EQ(t.m.read16(0x100D22), 0);
    t.m.write16(MASTER + COUNTDOWN, 0xFFFF);  // the end task's done flag
    t.pass();
    EXPECT_EQ(t.m.read16(0x100D22), 0xFFF6);
    EXPECT_EQ(t.handler(), IDLE);
    t.m.write16(0x100D22, 0);
    t.pass();
    EXPECT_EQ(t.m.read16(0x100D22), 0);
}

// The hand-back clears the countdown before the end task exists: a $FFFF left by the last wait
// does not end the wait.
TEST(Set33Closing, HandBackClearsTheDoneFlag) {
    Scene t;
    t.m.write32(MASTER, HAND_BACK);
    t.m.write16(MASTER + COUNTDOWN, 0xFFFF);
    t.pass();
    EXPECT_EQ(t.handler(), AWAIT_END);
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0);
}

// Resume copies: $024B34 uses the D0 and D2 it brings; $024C06 also D1.
TEST(Set33Closing, ResumeCopies) {
    {
        Scene t;
        t.m.a(4) = MASTER;
        t.m.d(0) = 0x11;
        t.m.d(2) = 0x22;
        ASSERT_TRUE(t.m.call(0x024B34));
        EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x11, 0x22, 3}}));
        EXPECT_EQ(t.countdown(), 7);
    }
    {
        Scene t;
        t.m.a(4) = MASTER;
        t.m.d(0) = 0x11;
        t.m.d(1) = 0x09;
        t.m.d(2) = 0x22;
        ASSERT_TRUE(t.m.call(0x024C06));
        EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x11, 0x22, 9}}));
        EXPECT_EQ(t.countdown(), 44);
    }
}

}  // namespace
