// The second leaping move at $0561E8: wind-up with the request mark, take-off, flight, the
// landing, the fall with the caught opponent, the six strikes and the closing slide.
#include <gtest/gtest.h>

#include "block_12_fixture.h"

namespace {

using namespace block12;

// Runs one move of the fighter a pass at a time and compares the recorded service calls (target,
// return address, D0) and the fighter's fields with fixed values. The path is start, wind-up and
// flight; from the flight a catch leads to the caught fall, the strikes and the slide, while a
// plain flight ends in the landing. What joins the steps is the handler field: a pass leaves the
// next state there, and a pause keeps that state in the pending field instead. A test may
// therefore enter at a state's address, but has to seed the fields that the earlier states would
// have left. Values such as $55 are seeds that show whether a field was written.
constexpr uint32_t START = 0x0561E8, WIND_UP = 0x05622E, FLIGHT = 0x0562A6, PLAIN_FLIGHT = 0x0562C8,
                   CAUGHT_FALL = 0x05631C, STRIKES = 0x05634C, NEXT_STRIKE = 0x056390, STRIKE = 0x0563B0,
                   SLIDE = 0x056412, SLIDE_FIRST = 0x056444, SLIDE_LATER = 0x056462;
// The two globals are displacements from $108000: -$75BC gives $100A44 and +$0A88 gives $108A88.
// The second is the first byte of a pair, one byte for each side.
constexpr uint32_t HIT_HOLD = 0x03E4AA, RELEASE = 0x03E506, SCROLL_BLOCK_COUNTER = 0x108000 - 0x75BC,
                   REQUEST_MARK = 0x108000 + 0x0A88;

// The start marks the side's byte and runs one wind-up step, whose tail sets +183 while +175 is 0.
TEST(SecondLeapingMove, StartMarksTheSideAndRunsTheWindUp) {
    struct Case {
        uint8_t side, b175, b183_after;
    };
    // The third case differs from the first only in +175, so the seed $55 left in +183 shows that
    // the tail skipped its store.
    for (const Case& c : {Case{0, 0x00, 1}, Case{1, 0x00, 1}, Case{0, 0x01, 0x55}}) {
        const uint8_t side = c.side;
        SCOPED_TRACE(testing::Message() << int(side) << " " << int(c.b175));
        Block12 f;
        f.m.write8(P1 + PLAYER_INDEX, side);
        // The word write clears the bytes of both sides, so that the check of the other side's
        // byte can show a mark put in the wrong place.
        f.m.write16(REQUEST_MARK, 0x0000);
        f.m.write8(P1 + B175, c.b175);
        f.m.write8(P1 + B182, 0x55);
        f.m.write8(P1 + B183, 0x55);
        f.set_start_bytes();
        f.pass(START);
        EXPECT_EQ(f.calls(), (std::vector<Call>{{RESET_ACTION, 0x0561EE, 0},
                                                {SET_ATTACK_DATA, 0x0561FA, 0},
                                                {SET_ACTION, 0x056218, 0x00C3},
                                                {UPDATE, 0x05623C, side},
                                                {HIT_LIST, 0x056242, side}}));
        EXPECT_EQ(f.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00004000u);
        f.expect_start_clears();
        // The hit code is read as memory stood at the call, so 98 has to be stored before the
        // action starts; a later store would fail here.
        EXPECT_EQ(f.s.calls_to(SET_ACTION).at(0).memory8(HIT_CODE), 98);
        EXPECT_EQ(f.m.read8(REQUEST_MARK + side), 0xFF);
        EXPECT_EQ(f.m.read8(REQUEST_MARK + 1 - side), 0x00);
        EXPECT_EQ(f.m.read8(P1 + B183), c.b183_after);
        // Unlike the start of the repeated strikes, which zeroes +182, this start leaves the byte
        // as it found it.
        EXPECT_EQ(f.m.read8(P1 + B182), 0x55);
        EXPECT_EQ(f.handler(), WIND_UP);
    }
}

// One pass goes from the end of the wind-up straight into the flight: the gravity step returns to
// $0562CE, inside the plain flight code at $0562C8, so the fighter already moves in the pass that
// takes off.
TEST(SecondLeapingMove, TakeOffRunsTheFirstFlightStep) {
    Block12 f;
    f.m.write8(P1 + ANIM, 0x80);
    f.pass(WIND_UP);
    // The third value is the whole of D0. The action number replaces just its low word, so the
    // $0006 of the speed $00060000 stays above it and $CE is recorded as $000600CE. At the update
    // D0 is 1, the answer of the gravity step.
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x05625A, 0x1E9A},
                                            {SET_VEL_BY_FACING, 0x05627E, 0x00060000},
                                            {SET_ACTION, 0x05628E, 0x000600CE},
                                            {CREATE_TASK, 0x0562A0, 0x000600CE},
                                            {GRAVITY_STEP, 0x0562CE, 0x000600CE},
                                            {UPDATE, 0x0562DA, 1},
                                            {HIT_LIST, 0x0562E0, 1}}));
    EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).a(6), 0x041308u);
    EXPECT_EQ(f.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(f.m.read32(P1 + GRAVITY), 0x00004800u);
    EXPECT_EQ(f.m.read32(P1 + VSPEED), 0x0005E800u);
    EXPECT_EQ(f.handler(), FLIGHT);
}

TEST(SecondLeapingMove, FlightMarks) {
    // For a pause, handler is COUNTDOWN_139 and pending holds the state that is to follow it;
    // without a pause the flight stays its own handler and pending stays 0.
    struct Case {
        uint8_t anim;
        int32_t gravity;
        std::vector<uint32_t> targets;
        uint32_t handler, pending;
    };
    // $30 contains the bit of $10 as well, yet it gives the catch: a sound, action $CF and no
    // gravity step in that pass. The two marks must not be treated as independent.
    const Case cases[] = {
        {0x30, 1, {QUEUE_SOUND, SET_ACTION, SET_TASK_HANDLER, UPDATE, HIT_LIST}, COUNTDOWN_139, CAUGHT_FALL},
        {0x10, 1, {SET_TASK_HANDLER, GRAVITY_STEP, UPDATE, HIT_LIST}, COUNTDOWN_139, PLAIN_FLIGHT},
        // A landing in the pass of the pause hand-over runs the landing at once.
        {0x10, 0, {SET_TASK_HANDLER, GRAVITY_STEP, OBJECT_TYPE_SOUND, SET_ATTACK_POINTER, SET_ACTION,
                   END_AFTER_ANIMATION}, COUNTDOWN_139, PLAIN_FLIGHT},
        {0x00, 1, {GRAVITY_STEP, UPDATE, HIT_LIST}, FLIGHT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.anim) << " " << c.gravity);
        Block12 f;
        f.gravity_d0 = c.gravity;
        f.m.write32(P1 + HANDLER, FLIGHT);
        f.m.write8(P1 + ANIM, c.anim);
        f.m.write8(P1 + B183, 0x55);
        f.pass(FLIGHT);
        EXPECT_EQ(f.targets(), c.targets);
        EXPECT_EQ(f.handler(), c.handler);
        EXPECT_EQ(f.m.read32(P1 + PENDING), c.pending);
        // The conditional covers the whole OR: a catch or a landing keeps the seed $55, and the
        // other two rows end in the plain flight's tail, which stores 1.
        EXPECT_EQ(f.m.read8(P1 + B183), c.anim == 0x30 || c.gravity == 0 ? 0x55 : 1);
        if (c.anim == 0x30) {
            EXPECT_EQ(f.sounds(), std::vector<uint16_t>{0x1A7B});
            EXPECT_EQ(f.actions(), std::vector<uint16_t>{0x00CF});
            // This return address lies between CAUGHT_FALL and STRIKES, so the catch leaves
            // through the tail of the caught fall and not through the plain flight's, which
            // returns to $0562DA.
            EXPECT_EQ(f.s.calls_to(UPDATE).at(0).return_address, 0x056344u);
        }
    }
}

TEST(SecondLeapingMove, LandingClearsTheMotionAndStartsAction9) {
    Block12 f;
    f.gravity_d0 = 0;
    // The motion fields start out nonzero, since a clear that was left out would not show on
    // fields that were already 0.
    f.set_motion(0x33333333);
    f.pass(PLAIN_FLIGHT);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{GRAVITY_STEP, 0x0562CE, 0},
                                            {OBJECT_TYPE_SOUND, 0x05649A, 0},
                                            {SET_ATTACK_POINTER, 0x0564A2, 7},
                                            {SET_ACTION, 0x0564DA, 9},
                                            {END_AFTER_ANIMATION, GameMachine::RETURN_SENTINEL, 9}}));
    f.expect_motion_cleared();
    // The entry at $0564D4 lies behind the load of the action number, so the action started is
    // whatever D0 holds, here $ABCD in place of 9. The fixture's demand for the action flag is
    // lifted for this pass.
    f.actions_need_flag = false;
    f.m.d(0) = 0x0000ABCD;
    f.pass(0x0564D4);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_ACTION, 0x0564DA, 0xABCD},
                                            {END_AFTER_ANIMATION, GameMachine::RETURN_SENTINEL, 0xABCD}}));
}

// A gravity result of 0 or below (signed) is a landing.
TEST(SecondLeapingMove, LandsAtZeroOrBelowSigned) {
    // An unsigned test would take -1 and INT32_MIN ($FFFFFFFF and $80000000) for large positive
    // results and keep the fighter in the air.
    for (int32_t d0 : {1, 0x7FFFFFFF, 0, -1, INT32_MIN}) {
        SCOPED_TRACE(d0);
        Block12 f;
        f.gravity_d0 = d0;
        f.pass(PLAIN_FLIGHT);
        if (d0 <= 0)
            EXPECT_EQ(f.s.count(OBJECT_TYPE_SOUND), 1);
        else
            EXPECT_EQ(f.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
    }
}

// Landing with a caught opponent makes no landing sound and starts no action. The pass still
// updates the fighter and its hit list, and the strikes begin with the next pass.
TEST(SecondLeapingMove, CaughtFallSwitchesTheOpponentOnLanding) {
    Block12 f;
    f.gravity_d0 = -5;
    f.pass(CAUGHT_FALL);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
    f.expect_switch(P2, HIT_HOLD);
    EXPECT_EQ(f.handler(), STRIKES);
}

// Six strikes: the opponent switched back to $03E4AA at the first five ends and released at the
// sixth; the speed set once; scroll_block_counter held at 3.
TEST(SecondLeapingMove, SixStrikes) {
    // The first pass sets the count and the speed and then runs on into the code for a single
    // strike. Later strikes enter at NEXT_STRIKE, behind that set-up, and so neither reload the
    // count of 6 nor set the speed again.
    Block12 f;
    f.set_motion(0x55555555);
    f.pass(STRIKES);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x056356, 0x1E9C},
                                            {SET_VEL_BY_FACING, 0x05638A, 0x00030000},
                                            {QUEUE_SOUND, 0x05639A, 0x00031ACA},
                                            {SET_ACTION, 0x0563AA, 0x000300D0},
                                            {UPDATE, 0x0563E4, 0x000300D0},
                                            {HIT_LIST, 0x0563EA, 0x000300D0}}));
    f.expect_motion_cleared();
    EXPECT_EQ(f.m.read16(P1 + COUNT_164), 6);
    EXPECT_EQ(f.m.read16(SCROLL_BLOCK_COUNTER), 3);
    for (int end = 1; end <= 6; ++end) {
        SCOPED_TRACE(end);
        // The counter is zeroed before the pass, so the 3 read afterwards must have been written
        // by this pass and cannot be left over from the one before.
        f.m.write16(SCROLL_BLOCK_COUNTER, 0);
        f.m.write8(P1 + ANIM, 0x80);
        f.next_pass();
        EXPECT_EQ(f.m.read16(SCROLL_BLOCK_COUNTER), 3);
        // The count goes from 6 to 5 at the first end and from 2 to 1 at the fifth, each leaving
        // through the tail at $05640A. The sixth brings it to 0 and uses the ordinary tail of the
        // strike.
        EXPECT_EQ(f.s.calls_to(UPDATE).at(0).return_address, end < 6 ? 0x05640Au : 0x0563E4u);
        f.expect_switch(P2, end < 6 ? HIT_HOLD : RELEASE);
        EXPECT_EQ(f.handler(), end < 6 ? NEXT_STRIKE : SLIDE);
        if (end < 6) {
            f.next_pass();
            EXPECT_EQ(f.sounds(), std::vector<uint16_t>{0x1ACA});
            EXPECT_EQ(f.actions(), std::vector<uint16_t>{0x00D0});
            EXPECT_EQ(f.handler(), STRIKE);
        }
    }
}

// The count is tested signed after its decrement (SUBQ.W then BGT, so $8000 overflows to a release).
TEST(SecondLeapingMove, StrikeCountIsSigned) {
    struct Case {
        uint16_t left;
        uint32_t opponent_state;
    };
    // BGT weighs the sign together with the overflow: $8000 - 1 leaves $7FFF, which looks
    // positive, but the true result is -32769 and the opponent is released. $7FFF - 1 = $7FFE does
    // not overflow and holds.
    for (const Case& c : {Case{2, HIT_HOLD}, Case{1, RELEASE}, Case{0, RELEASE}, Case{0x8001, RELEASE},
                          Case{0x8000, RELEASE}, Case{0x7FFF, HIT_HOLD}}) {
        SCOPED_TRACE(c.left);
        Block12 f;
        f.m.write16(P1 + COUNT_164, c.left);
        f.m.write8(P1 + ANIM, 0x80);
        f.pass(STRIKE);
        f.expect_switch(P2, c.opponent_state);
    }
}

TEST(SecondLeapingMove, SecondTranslations) {
    Block12 f;
    // $056368: ORI.B #$AC into +56 + D0.w, the clears from +60 on, the speed.
    f.set_motion(0x66666666);
    // With D0.w = 4 the OR hits the byte at +60, and the clear of +60 that follows wipes it out.
    // Had it hit +56, the $66 there would have become $EE.
    f.m.d(0) = 0x00000004;
    f.m.write8(P1 + 60, 0x01);
    f.pass(0x056368);
    EXPECT_EQ(f.m.read32(P1 + 56), 0x66666666u);  // not cleared: its words are the OR's operands
    for (uint32_t field : {60u, 40u, 68u, 72u}) EXPECT_EQ(f.m.read32(P1 + field), 0u) << field;
    EXPECT_EQ(f.m.read32(P1 + 52), 0x66666666u);
    EXPECT_EQ(f.calls().at(0), (Call{SET_VEL_BY_FACING, 0x05638A, 0x00030000}));
    // $056408: ROXR.B #5,D4 and the hit-list call.
    f.m.d(4) = 0x00000040;
    // X takes part in the rotation as a ninth bit. From $40 with X set, the first step gives $A0
    // with X clear, and four more give $50, $28, $14 and $0A.
    f.m.flag(FLAG_X) = 1;
    f.pass(0x056408);
    EXPECT_EQ(f.m.d(4), 0x0Au);
    EXPECT_EQ(f.targets(), std::vector<uint32_t>{HIT_LIST});
    EXPECT_EQ(f.s.calls().at(0).return_address, 0x056410u);
}

TEST(SecondLeapingMove, ClosingSlide) {
    Block12 f;
    // The slide hands its plain speed over: VEL_X arrives in D0 at SET_SECONDARY_VEL and is then
    // zeroed, so the same speed is not applied twice.
    f.m.write32(P1 + VEL_X, 0x00030000);
    f.pass(SLIDE);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_SECONDARY_VEL, 0x056422, 0x00030000},
                                            {SET_SECONDARY_ACCEL, 0x05642E, 0x00001000},
                                            {SET_ACTION, 0x05643E, 0x00D1},
                                            {UPDATE, 0x05648C, 0x00D1},
                                            {HIT_LIST, 0x056492, 0x00D1}}));
    EXPECT_EQ(f.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(f.handler(), SLIDE_FIRST);
    std::vector<uint16_t> sounds;
    // The first event is taken by SLIDE_FIRST, which gives $1ACA and passes on to SLIDE_LATER;
    // that state gives $1A94 for each of the two events after it.
    for (int event = 0; event < 3; ++event) {
        f.m.write8(P1 + ACTION_FLAGS, 0x01);
        f.next_pass();
        EXPECT_EQ(f.m.read8(P1 + ACTION_FLAGS), 0);
        for (uint16_t s : f.sounds()) sounds.push_back(s);
        EXPECT_EQ(f.handler(), SLIDE_LATER);
    }
    EXPECT_EQ(sounds, (std::vector<uint16_t>{0x1ACA, 0x1A94, 0x1A94}));
    // Event and animation end fall in the same pass: the sound is queued and the handler moved on
    // before the move ends, so the last event is not lost.
    f.m.write8(P1 + ACTION_FLAGS, 0x01);
    f.m.write8(P1 + ANIM, 0x80);
    f.pass(SLIDE_FIRST);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x056458, 0x1ACA},
                                            {END_MOVE, GameMachine::RETURN_SENTINEL, 0x1ACA}}));
    EXPECT_EQ(f.handler(), SLIDE_LATER);
    // $056432 sets bit 6 and starts the action in D0 as found; $056486 is the tail's update call.
    f.m.d(0) = 0x0000BEEF;
    f.m.write8(P1 + OBJ_FLAGS, 0);
    f.pass(0x056432);
    EXPECT_EQ(f.calls().at(0), (Call{SET_ACTION, 0x05643E, 0xBEEF}));
    EXPECT_TRUE(f.actions_flagged());
    f.pass(0x056486);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

}  // namespace
