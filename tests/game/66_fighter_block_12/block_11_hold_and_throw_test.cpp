// The hold and throw that end block 11's second move ($055584-$0556F0).
#include <gtest/gtest.h>

#include "block_12_fixture.h"

namespace {

using namespace block12;

constexpr uint32_t WAIT = 0x055584, STEP_FORWARD = 0x0555B2, FIRST_EVENT = 0x0555E4, SLIDE_START = 0x05565A,
                   SECOND_EVENT = 0x055684;
constexpr uint32_t OPPONENT_HELD = 0x03E2F0, EFFECT = 0x03EC30;

TEST(Block11Hold, WaitsForTheFollowUpThenSwitchesTheOpponent) {
    Block12 f;
    f.m.write32(P1 + HANDLER, WAIT);
    f.pass(WAIT);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{UPDATE, 0x0555AA, 0}, {HIT_LIST, 0x0555B0, 0}}));
    EXPECT_EQ(f.handler(), WAIT);
    EXPECT_EQ(f.m.read32(P2 + PENDING), 0u);

    // An earlier request of the opponent, bit 6 included, is replaced; the update still runs.
    f.m.write32(P2 + PENDING, 0x40123456);
    f.m.write8(P1 + ANIM, 0x80);
    f.pass(WAIT);
    EXPECT_EQ(f.m.read32(P2 + PENDING), 0x8003E2F0u);
    EXPECT_EQ(f.handler(), STEP_FORWARD);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

TEST(Block11Hold, StepsForwardAndRunsTheFirstEventTest) {
    Block12 f;
    f.m.write8(P1 + FRAME_FLAGS, 0x00);
    f.pass(STEP_FORWARD);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x0555BC, 0x1C8B},
                                            {SET_VEL_BY_FACING, 0x0555C8, 0x00030000},
                                            {SET_ACTION, 0x0555D8, 0x000300C6},
                                            {UPDATE, 0x05563C, 0x000300C6},
                                            {HIT_LIST, 0x055642, 0x000300C6}}));
    EXPECT_TRUE(f.actions_flagged());
    EXPECT_EQ(f.m.read8(P1 + 167), 7);
    EXPECT_EQ(f.handler(), FIRST_EVENT);
}

// The event wins over the animation end of the same pass, and the freeze comes back to the state.
TEST(Block11Hold, FirstEventFreezesAndSignalsTheOpponent) {
    Block12 f;
    f.m.write32(P1 + HANDLER, FIRST_EVENT);
    f.m.write8(P1 + FRAME_FLAGS, 0x08 | 0x10);
    f.m.write8(P1 + ANIM, 0x80);
    f.pass(FIRST_EVENT);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{CREATE_TASK, SET_TASK_HANDLER, UPDATE, HIT_LIST}));
    const services::ServiceCall task = f.s.calls_to(CREATE_TASK).at(0);
    EXPECT_EQ(task.a(6), EFFECT);
    EXPECT_EQ(task.word(REG_D0 + 7), 0x6000);
    EXPECT_EQ(task.d(6), P1);
    const services::ServiceCall freeze = f.s.calls_to(SET_TASK_HANDLER).at(0);
    EXPECT_EQ(freeze.d(0), COUNTDOWN_174);
    EXPECT_EQ(freeze.d(1), FIRST_EVENT);
    EXPECT_EQ(freeze.return_address, 0x05561Eu);
    EXPECT_EQ(f.m.read8(P1 + FRAME_FLAGS), 0x10);  // only bit 3 cleared
    EXPECT_EQ(f.m.read8(P2 + FRAME_FLAGS), 0x08);
    EXPECT_EQ(f.m.read8(P1 + B174), 12);
    EXPECT_EQ(f.m.read32(P1 + PENDING), FIRST_EVENT);
    EXPECT_EQ(f.handler(), COUNTDOWN_174);
}

TEST(Block11Hold, FreezeRefusedWhileASwitchIsPending) {
    Block12 f;
    f.m.write32(P1 + HANDLER, FIRST_EVENT);
    f.m.write32(P1 + PENDING, 0x80055000);
    f.m.write8(P1 + FRAME_FLAGS, 0x08);
    f.pass(FIRST_EVENT);
    EXPECT_EQ(f.handler(), FIRST_EVENT);
    EXPECT_EQ(f.m.read8(P1 + B174), 12);
    EXPECT_EQ(f.m.read32(P1 + PENDING), 0x80055000u);
}

// The end of action $C6 starts $C9 and runs the slide start, whose event test is only a test: the
// slide is set once, at the frame with bit 3, and the next pass belongs to the second-event state.
TEST(Block11Hold, AnimationEndStartsTheSlideOnce) {
    Block12 f;
    f.m.write32(P1 + HANDLER, FIRST_EVENT);
    f.m.write8(P1 + ANIM, 0x80);
    f.m.write32(P1 + VEL_X, 0x12345678);
    f.pass(FIRST_EVENT);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_ACTION, 0x055654, 0x00C9},
                                            {MOTION_STEP, 0x0556C8, 0x00C9},
                                            {UPDATE, 0x0556CE, 0x00C9},
                                            {HIT_LIST, 0x0556D4, 0x00C9}}));
    EXPECT_EQ(f.handler(), SLIDE_START);
    EXPECT_EQ(f.m.read32(P1 + VEL_X), 0x12345678u);
    f.m.write8(P1 + FRAME_FLAGS, 0x08);
    f.next_pass();
    EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_EXTRA_VEL, 0x055672, 0x00040000},
                                            {SET_EXTRA_ACCEL, 0x05567E, 0x00002000},
                                            {MOTION_STEP, 0x0556C8, 0x00002000},
                                            {UPDATE, 0x0556CE, 0x00002000},
                                            {HIT_LIST, 0x0556D4, 0x00002000}}));
    EXPECT_EQ(f.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(f.m.read8(P1 + FRAME_FLAGS), 0x08);  // tested, not cleared
    EXPECT_EQ(f.handler(), SECOND_EVENT);
    f.next_pass();
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{MOTION_STEP, UPDATE, HIT_LIST}));
}

// The freeze at the second event continues at the state that was current: the slide start when
// its event has not come yet, the second-event state once it has.
TEST(Block11Hold, SecondEventFreezeContinuesAtTheCurrentState) {
    struct Case {
        uint8_t frame_flags;
        uint32_t continuation;
    };
    for (const Case& c : {Case{0x10, SLIDE_START}, Case{0x18, SECOND_EVENT}}) {
        SCOPED_TRACE(int(c.frame_flags));
        Block12 f;
        f.m.write32(P1 + HANDLER, SLIDE_START);
        f.m.write8(P1 + FRAME_FLAGS, c.frame_flags);
        f.pass(SLIDE_START);
        const services::ServiceCall freeze = f.s.calls_to(SET_TASK_HANDLER).at(0);
        EXPECT_EQ(freeze.d(0), COUNTDOWN_174);
        EXPECT_EQ(freeze.d(1), c.continuation);
        EXPECT_EQ(freeze.return_address, 0x0556AAu);
        EXPECT_EQ(f.m.read8(P2 + FRAME_FLAGS), 0x10);
        EXPECT_EQ(f.m.read8(P1 + FRAME_FLAGS), c.frame_flags & 0x08);
        EXPECT_EQ(f.m.read8(P1 + B174), 12);
        EXPECT_EQ(f.s.count(MOTION_STEP), 0);
    }
}

TEST(Block11Hold, EndOfTheSlideStartsC7AndEndsAfterIt) {
    Block12 f;
    f.m.write32(P1 + HANDLER, SECOND_EVENT);
    f.m.write8(P1 + ANIM, 0x80);
    f.m.write32(P1 + VEL_X, 0x12345678);
    f.pass(SECOND_EVENT);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_ACTION, 0x0556EA, 0x00C7}, {END_AFTER_ANIMATION, GameMachine::RETURN_SENTINEL, 0x00C7}}));
    EXPECT_EQ(f.m.read32(P1 + VEL_X), 0u);
    EXPECT_TRUE(f.actions_flagged());
}

}  // namespace
