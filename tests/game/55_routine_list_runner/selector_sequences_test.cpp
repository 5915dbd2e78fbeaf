// triple_action_sequence and effect_action_sequence: the wait for the running animation, the
// plays of $1BE and $1BF, the effect task and the $18C8 cues, and the end through routine_list_end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "55_routine_list_runner/runner_fixture.h"

namespace {

using namespace runner;

constexpr uint32_t TRIPLE = 0x043D20, TRIPLE_REPEAT = 0x043D5A, TRIPLE_LAST = 0x043DA0;
constexpr uint32_t EFFECT = 0x043DB8, EFFECT_SPAWN = 0x043DEC, EFFECT_LAST = 0x043E2C;
constexpr uint32_t OWN = 0x00ABCDEF;

struct Sequence : Runner {
    Sequence() {
        m.write32(SAVED_HANDLER, OWN);
        m.write32(SAVED_HANDLER + 4, 0x00FEDCBA);
    }
};

TEST(SelectorSequences, TriplePlays1BEThreeTimesThen1BF) {
    Sequence s;
    s.end_animation();  // entered with the running animation over: $1BE starts in the same call
    ASSERT_TRUE(s.m.call(TRIPLE));
    EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
    EXPECT_EQ(s.m.read32(P1), TRIPLE_REPEAT);
    EXPECT_EQ(s.m.read8(P1 + LIST_TIMER), 2);
    ASSERT_TRUE(s.pass());  // running
    EXPECT_EQ(s.m.read32(P1), TRIPLE_REPEAT);
    for (int i = 0; i < 2; ++i) {
        s.end_animation();
        ASSERT_TRUE(s.pass());
        EXPECT_EQ(s.m.read32(P1), TRIPLE_REPEAT);
    }
    s.end_animation();  // the third end: $1BF, and its first frame in the same call
    size_t from = s.calls.size();
    ASSERT_TRUE(s.pass());
    EXPECT_EQ(s.targets_since(from), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
    EXPECT_EQ(s.m.read32(P1), TRIPLE_LAST);
    EXPECT_EQ(s.actions_set, (std::vector<uint16_t>{0x1BE, 0x1BE, 0x1BE, 0x1BF}));
    EXPECT_EQ(s.flagged, (std::vector<bool>{true, true, true, true}));
    ASSERT_TRUE(s.pass());
    EXPECT_EQ(s.m.read32(P1), TRIPLE_LAST);
    s.end_animation();  // $1BF over: the saved handler back, the frame still done
    from = s.calls.size();
    ASSERT_TRUE(s.pass());
    EXPECT_EQ(s.targets_since(from), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    EXPECT_EQ(s.m.read32(P1), OWN);
}

TEST(SelectorSequences, TripleWaitsAndCountsSigned) {
    {
        Sequence s;  // the running animation is waited out
        ASSERT_TRUE(s.m.call(TRIPLE));
        EXPECT_EQ(s.m.read32(P1), 0x043D26u);
        EXPECT_TRUE(s.actions_set.empty());
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    }
    for (uint8_t timer : {0x00, 0x80, 0xFF, 0x01}) {
        SCOPED_TRACE(int(timer));
        Sequence s;  // a counter of $80 and up (or 0) goes to $1BF at the next end
        s.m.write32(P1, TRIPLE_REPEAT);
        s.m.write8(P1 + LIST_TIMER, timer);
        s.end_animation();
        ASSERT_TRUE(s.pass());
        const bool restart = timer == 0x01;
        EXPECT_EQ(s.actions_set, std::vector<uint16_t>{static_cast<uint16_t>(restart ? 0 : 0x1BF)});
        EXPECT_EQ(s.m.read32(P1), restart ? TRIPLE_REPEAT : TRIPLE_LAST);
    }
}

TEST(SelectorSequences, EffectSequenceCreatesOneEffectAndQueuesItsCues) {
    Sequence s;
    s.m.write8(P1 + PLAYER_INDEX, 1);
    s.end_animation();
    ASSERT_TRUE(s.m.call(EFFECT));
    EXPECT_EQ(s.m.read32(P1), EFFECT_SPAWN);
    EXPECT_EQ(s.actions_set, std::vector<uint16_t>{0x1BE});
    ASSERT_TRUE(s.pass());  // $1BE runs
    EXPECT_EQ(s.m.read32(P1), EFFECT_SPAWN);
    s.end_animation();
    size_t from = s.calls.size();
    ASSERT_TRUE(s.pass());  // the effect, $1BF and its first frame
    EXPECT_EQ(s.targets_since(from), (std::vector<uint32_t>{CREATE_TASK, SET_ACTION, UPDATE, HIT_LIST}));
    const services::ServiceCall& create = s.recorder.calls()[from];
    EXPECT_EQ(create.a(6), 0x0416F8u);
    EXPECT_EQ(create.word(7), 0x6000);
    EXPECT_EQ(create.d(6), P1);
    EXPECT_EQ(s.m.read32(P1), EFFECT_LAST);
    // Each cue of $1BF queues $18C8; on the frame the sequence ends it is not served.
    s.m.write8(P1 + ACTION_FLAGS, 0x01);
    from = s.calls.size();
    ASSERT_TRUE(s.pass());
    EXPECT_EQ(s.targets_since(from), (std::vector<uint32_t>{QUEUE_SOUND, UPDATE, HIT_LIST}));
    EXPECT_EQ(s.recorder.calls()[from].word(0), 0x18C8);
    EXPECT_EQ(s.m.read8(P1 + ACTION_FLAGS), 0);
    ASSERT_TRUE(s.pass());
    s.m.write8(P1 + ACTION_FLAGS, 0x01);
    s.end_animation();
    from = s.calls.size();
    ASSERT_TRUE(s.pass());
    EXPECT_EQ(s.targets_since(from), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    EXPECT_EQ(s.m.read32(P1), 0x00FEDCBAu);  // side 1's slot
    EXPECT_EQ(s.m.read8(P1 + ACTION_FLAGS), 0x01);
    EXPECT_EQ(s.actions_set, (std::vector<uint16_t>{0x1BE, 0x1BF}));
    EXPECT_TRUE(s.every_call_flagged());
}

// $043E3C is the branch after the cue bit's clear: entered there, Z decides.
TEST(SelectorSequences, CueBranchUsesTheFlagAsFound) {
    for (bool z : {false, true}) {
        Sequence s;
        set_ccr(s.m, z ? 0x04 : 0);
        ASSERT_TRUE(s.m.call(0x043E3C));
        EXPECT_EQ(s.targets(), z ? (std::vector<uint32_t>{UPDATE, HIT_LIST})
                                 : (std::vector<uint32_t>{QUEUE_SOUND, UPDATE, HIT_LIST}));
    }
}

}  // namespace
