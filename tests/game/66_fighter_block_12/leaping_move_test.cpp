// The leaping move at $055F02: wind-up, take-off, flight with its catch and pause hand-overs,
// the landing, the fall with the caught opponent, the follow-up and the closing slide.
#include <gtest/gtest.h>

#include "block_12_fixture.h"

namespace {

using namespace block12;

constexpr uint32_t START = 0x055F02, WIND_UP = 0x055F38, FLIGHT = 0x055FB2, PLAIN_FLIGHT = 0x055FD6,
                   CAUGHT_FALL = 0x056074, FOLLOW_UP = 0x0560A4, RESTART = 0x0560F6, PLAY = 0x05610C,
                   SLIDE = 0x05616C, SLIDE_FIRST = 0x05619E, SLIDE_LATER = 0x0561B8;
constexpr uint32_t HIT_HOLD = 0x03E4AA, RELEASE = 0x03E506, SCROLL_BLOCK_COUNTER = 0x108000 - 0x75BC;

TEST(LeapingMove, StartAndWindUp) {
    Block12 f;
    f.set_start_bytes();
    f.pass(START);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{RESET_ACTION, 0x055F08, 0},
                                            {SET_ATTACK_DATA, 0x055F14, 0},
                                            {SET_ACTION, 0x055F32, 0x00C2},
                                            {UPDATE, 0x055F48, 0x00C2},
                                            {HIT_LIST, 0x055F4E, 0x00C2}}));
    EXPECT_EQ(f.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00008000u);
    f.expect_start_clears();
    EXPECT_EQ(f.s.calls_to(SET_ACTION).at(0).memory8(HIT_CODE), 94);
    EXPECT_EQ(f.m.read8(P1 + B183), 1);
    EXPECT_EQ(f.handler(), WIND_UP);
}

// The take-off pass ends with the first flight step, which is always the gravity step.
TEST(LeapingMove, TakeOffRunsTheFirstFlightStep) {
    Block12 f;
    f.m.write8(P1 + ANIM, 0x80 | 0x20 | 0x10);
    f.pass(WIND_UP);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x055F66, 0x1E9A},
                                            {SET_VEL_BY_FACING, 0x055F8A, 0x00050000},
                                            {SET_ACTION, 0x055F9A, 0x000500CA},
                                            {CREATE_TASK, 0x055FAC, 0x000500CA},
                                            {GRAVITY_STEP, 0x055FDC, 0x000500CA},
                                            {UPDATE, 0x055FE6, 1},
                                            {HIT_LIST, 0x055FEC, 1}}));
    const services::ServiceCall task = f.s.calls_to(CREATE_TASK).at(0);
    EXPECT_EQ(task.a(6), 0x041308u);
    EXPECT_EQ(task.word(REG_D0 + 7), 0x6000);
    EXPECT_EQ(task.d(6), P1);
    EXPECT_EQ(f.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(f.m.read32(P1 + GRAVITY), 0x00004800u);
    EXPECT_EQ(f.m.read32(P1 + VSPEED), 0x00051000u);
    EXPECT_EQ(f.handler(), FLIGHT);
}

// The catch wins over the pause; the pause hands over and still makes one gravity step.
TEST(LeapingMove, FlightMarks) {
    struct Case {
        uint8_t anim;
        std::vector<Call> calls;
        uint32_t handler, pending;
    };
    const Case cases[] = {
        {0x30,
         {{QUEUE_SOUND, 0x056050, 0x1A7B}, {SET_ACTION, 0x056060, 0x00CB}, {SET_TASK_HANDLER, 0x056072, COUNTDOWN_139},
          {UPDATE, 0x05609C, COUNTDOWN_139}, {HIT_LIST, 0x0560A2, COUNTDOWN_139}},
         COUNTDOWN_139, CAUGHT_FALL},
        {0x10,
         {{SET_TASK_HANDLER, 0x055FD6, COUNTDOWN_139}, {GRAVITY_STEP, 0x055FDC, COUNTDOWN_139}, {UPDATE, 0x055FE6, 1},
          {HIT_LIST, 0x055FEC, 1}},
         COUNTDOWN_139, PLAIN_FLIGHT},
        {0x00, {{GRAVITY_STEP, 0x055FDC, 0}, {UPDATE, 0x055FE6, 1}, {HIT_LIST, 0x055FEC, 1}}, FLIGHT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anim));
        Block12 f;
        f.m.write32(P1 + HANDLER, FLIGHT);
        f.m.write8(P1 + ANIM, c.anim);
        f.pass(FLIGHT);
        EXPECT_EQ(f.calls(), c.calls);
        EXPECT_EQ(f.handler(), c.handler);
        EXPECT_EQ(f.m.read32(P1 + PENDING), c.pending);
    }
}

// A flight pass that stays in the air ends with the step mark: +183 := 1 when +175 is 0, kept
// otherwise (the bytes beside +175 are set while it is 0, and clear while it is set).
TEST(LeapingMove, FlightPassMarksTheStepUnlessHeld) {
    for (uint32_t entry : {FLIGHT, PLAIN_FLIGHT}) {
        for (uint8_t hold : {0x00, 0x80}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << int(hold));
            Block12 f;
            f.m.write32(P1 + HANDLER, entry);
            f.m.write8(P1 + B174, hold ? 0x00 : 0x01);
            f.m.write8(P1 + B175, hold);
            f.m.write8(P1 + 176, hold ? 0x00 : 0x01);
            f.m.write8(P1 + B183, 0x55);
            f.pass(entry);
            EXPECT_EQ(f.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
            EXPECT_EQ(f.m.read8(P1 + B183), hold ? 0x55 : 0x01);
        }
    }
}

// A gravity result of 0 or below (signed) is a landing.
TEST(LeapingMove, LandingClearsTheMotionAndStartsAction9) {
    struct Case {
        int32_t d0;
        bool lands;
    };
    for (const Case& c : {Case{1, false}, Case{0x7FFFFFFF, false}, Case{0, true}, Case{-1, true},
                          Case{INT32_MIN, true}}) {
        SCOPED_TRACE(c.d0);
        Block12 f;
        f.gravity_d0 = c.d0;
        f.set_motion(0x33333333);
        f.pass(PLAIN_FLIGHT);
        if (c.lands) {
            EXPECT_EQ(f.calls(), (std::vector<Call>{{GRAVITY_STEP, 0x055FDC, 0},
                                                    {OBJECT_TYPE_SOUND, 0x056000, static_cast<uint32_t>(c.d0)},
                                                    {SET_ATTACK_POINTER, 0x056008, 7},
                                                    {SET_ACTION, 0x056040, 9},
                                                    {END_AFTER_ANIMATION, GameMachine::RETURN_SENTINEL, 9}}));
            f.expect_motion_cleared();
        } else {
            EXPECT_EQ(f.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
            EXPECT_EQ(f.m.read32(P1 + HEIGHT), 0x33333333u);
        }
    }
}

TEST(LeapingMove, SecondTranslations) {
    Block12 f;
    // $055FF0: the +175 test's branch on Z as found.
    for (uint8_t z : {0, 1}) {
        f.m.write8(P1 + B183, 0x55);
        f.m.flag(FLAG_Z) = z;
        f.pass(0x055FF0);
        EXPECT_EQ(f.m.read8(P1 + B183), z ? 1 : 0x55);
    }
    f.actions_need_flag = false;
    // $05605A: the catch's action call with D0 as found, then the hand-over.
    f.m.d(0) = 0x00001234;
    f.pass(0x05605A);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_ACTION, 0x056060, 0x1234}, {SET_TASK_HANDLER, 0x056072, COUNTDOWN_139},
                                            {UPDATE, 0x05609C, COUNTDOWN_139}, {HIT_LIST, 0x0560A2, COUNTDOWN_139}}));
    EXPECT_EQ(f.s.calls_to(SET_TASK_HANDLER).at(0).d(1), CAUGHT_FALL);
    // $05606E: ORI.B #$E8,D0, then the update.
    f.m.d(0) = 0x00000101;
    f.pass(0x05606E);
    EXPECT_EQ(f.m.d(0), 0x000001E9u);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

TEST(LeapingMove, CaughtFallSwitchesTheOpponentOnLanding) {
    Block12 f;
    f.pass(CAUGHT_FALL);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
    EXPECT_EQ(f.m.read32(P2 + PENDING), 0u);
    f.gravity_d0 = 0;
    f.m.write32(P2 + PENDING, 0x80012345);
    f.set_motion(0x44444444);
    f.pass(CAUGHT_FALL);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
    f.expect_switch(P2, HIT_HOLD);
    EXPECT_EQ(f.handler(), FOLLOW_UP);
    EXPECT_EQ(f.m.read32(P1 + VEL_X), 0x44444444u);  // not cleared on this pass
}

// The follow-up: three plays of $CC, the opponent switched to $03E4AA at the first two ends and to
// $03E506 at the third; scroll_block_counter held at 2 on every pass.
TEST(LeapingMove, FollowUpPlaysCCThreeTimes) {
    Block12 f;
    f.set_motion(0x55555555);
    f.m.write8(P1 + B182, 0x55);
    f.pass(FOLLOW_UP);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x0560D6, 0x1A93},
                                            {QUEUE_SOUND, 0x0560E0, 0x1E9B},
                                            {SET_VEL_BY_FACING, 0x0560EC, 0x00030000},
                                            {SET_ACTION, 0x056106, 0x000300CC},
                                            {UPDATE, 0x05613E, 0x000300CC},
                                            {HIT_LIST, 0x056144, 0x000300CC}}));
    f.expect_motion_cleared();
    EXPECT_EQ(f.m.read8(P1 + B182), 0);
    EXPECT_EQ(f.m.read16(P1 + COUNT_164), 3);
    EXPECT_EQ(f.m.read16(SCROLL_BLOCK_COUNTER), 2);
    EXPECT_EQ(f.handler(), PLAY);
    for (int end = 1; end <= 3; ++end) {
        SCOPED_TRACE(end);
        f.m.write16(SCROLL_BLOCK_COUNTER, 0);
        f.m.write32(P2 + PENDING, 0);
        f.m.write8(P1 + ANIM, 0x80);
        f.next_pass();
        EXPECT_EQ(f.m.read16(SCROLL_BLOCK_COUNTER), 2);
        EXPECT_EQ(f.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        EXPECT_EQ(f.s.calls_to(UPDATE).at(0).return_address, end < 3 ? 0x056164u : 0x05613Eu);
        f.expect_switch(P2, end < 3 ? HIT_HOLD : RELEASE);
        EXPECT_EQ(f.handler(), end < 3 ? RESTART : SLIDE);
        if (end < 3) {
            f.next_pass();
            EXPECT_EQ(f.actions(), std::vector<uint16_t>{0x00CC});
            EXPECT_EQ(f.handler(), PLAY);
            EXPECT_EQ(f.s.count(SET_VEL_BY_FACING), 0);
        }
    }
}

// The plays of $CC are counted signed after the decrement (SUBQ.W then BGT): 0 and below, and
// $8000, which overflows, release the opponent.
TEST(LeapingMove, PlayCountIsSigned) {
    struct Case {
        uint16_t left;
        uint32_t opponent_state, handler;
    };
    for (const Case& c : {Case{2, HIT_HOLD, RESTART}, Case{1, RELEASE, SLIDE}, Case{0, RELEASE, SLIDE},
                          Case{0x8001, RELEASE, SLIDE}, Case{0x8000, RELEASE, SLIDE},
                          Case{0x7FFF, HIT_HOLD, RESTART}}) {
        SCOPED_TRACE(c.left);
        Block12 f;
        f.m.write16(P1 + COUNT_164, c.left);
        f.m.write8(P1 + ANIM, 0x80);
        f.pass(PLAY);
        f.expect_switch(P2, c.opponent_state);
        EXPECT_EQ(f.handler(), c.handler);
        EXPECT_EQ(f.m.read16(P1 + COUNT_164), uint16_t(c.left - 1));
    }
}

TEST(LeapingMove, FollowUpSecondTranslations) {
    Block12 f;
    f.m.d(5) = 0x00000001;
    f.pass(0x056108);  // ORI.B #$0C,D5, then the play's steps
    EXPECT_EQ(f.m.d(5), 0x0Du);
    EXPECT_EQ(f.m.read16(SCROLL_BLOCK_COUNTER), 2);
    f.m.d(4) = 0x00000020;
    f.m.flag(FLAG_X) = 0;
    f.pass(0x05613C);  // ROXR.B #5,D4, then the hit-list call
    EXPECT_EQ(f.m.d(4), 0x01u);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{HIT_LIST, 0x056144, 0}}));
    f.m.d(0) = 0;
    f.pass(0x056160);  // ORI.B #$14,D0, then the hit-list call
    EXPECT_EQ(f.calls(), (std::vector<Call>{{HIT_LIST, 0x05616A, 0x14}}));
    f.m.a(0) = 0x100902;
    f.m.write8(0x100901, 0x77);
    f.m.write8(0x100900, 0x00);
    f.pass(0x056142);  // MOVE.B -(A0),-(A0)
    EXPECT_EQ(f.m.a(0), 0x100900u);
    EXPECT_EQ(f.m.read8(0x100900), 0x77);
    f.m.d(0) = 0x00077777;
    f.pass(0x0560E6);
    EXPECT_EQ(f.calls().at(0), (Call{SET_VEL_BY_FACING, 0x0560EC, 0x00077777}));
    f.actions_need_flag = false;  // entered at the action call, past the setting of bit 6
    f.pass(0x056100);
    EXPECT_EQ(f.calls().at(0).target, SET_ACTION);
    EXPECT_EQ(f.handler(), PLAY);
}

// The closing slide: the second velocity and its change, action $CD, $1ACA at the first event,
// $1A94 at every later one, the end with the animation.
TEST(LeapingMove, ClosingSlide) {
    Block12 f;
    f.m.write32(P1 + VEL_X, 0x00030000);
    f.pass(SLIDE);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_SECONDARY_VEL, 0x05617C, 0x00030000},
                                            {SET_SECONDARY_ACCEL, 0x056188, 0x00001000},
                                            {SET_ACTION, 0x056198, 0x00CD},
                                            {UPDATE, 0x0561E0, 0x00CD},
                                            {HIT_LIST, 0x0561E6, 0x00CD}}));
    EXPECT_EQ(f.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(f.handler(), SLIDE_FIRST);
    std::vector<uint16_t> sounds;
    for (int event = 0; event < 3; ++event) {
        f.m.write8(P1 + ACTION_FLAGS, 0x01);
        f.next_pass();
        for (uint16_t s : f.sounds()) sounds.push_back(s);
        EXPECT_EQ(f.handler(), SLIDE_LATER);
    }
    EXPECT_EQ(sounds, (std::vector<uint16_t>{0x1ACA, 0x1A94, 0x1A94}));
    // An event on the pass the animation ends: its sound, then the end.
    f.m.write8(P1 + ACTION_FLAGS, 0x01);
    f.m.write8(P1 + ANIM, 0x80);
    f.next_pass();
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x0561CC, 0x1A94},
                                            {END_MOVE, GameMachine::RETURN_SENTINEL, 0x1A94}}));
    f.m.write8(P1 + ACTION_FLAGS, 0x01);
    f.m.write8(P1 + ANIM, 0x80);
    f.pass(SLIDE_FIRST);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x0561B0, 0x1ACA},
                                            {END_MOVE, GameMachine::RETURN_SENTINEL, 0x1ACA}}));
}

}  // namespace
