// Partner move 3 from the signal wait on: the partner's signal bits, the sustained phase's timer
// and interval, the interval check's actor calls and gauge step, the release by the opposing
// fighter's gauge, the two wait handlers and the closing action; and the entries inside
// instructions of this code.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "67_fighter_block_13/block13_fixture.h"

namespace {

using namespace block13;

// Drives the move's handlers turn by turn: signal wait, hold start, hold step with its interval
// check, then a release or timeout wait and the closing action. The fighter's HANDLER field
// carries control from one phase to the next, and the partner and the opposing fighter are steered
// by an address with the top bit set in their PENDING field. A zero ATTACH_STATE closes the move
// from the signal wait, the hold step and both later waits. Return addresses in the log tell apart
// code paths that call the same routines.
constexpr uint32_t SIGNAL_WAIT = 0x056FC0, HOLD_START = 0x05700E, HOLD_STEP = 0x057038,
                   INTERVAL_CHECK = 0x057060, RELEASE_WAIT = 0x05710A, TIMEOUT_WAIT = 0x057144;

// The second routine is entered by a jump, so its return address is the turn's sentinel.
// SET_ACTION's return address is a parameter because the closing code stands at two places:
// $0571BA is reached from the signal wait and the hold step, $057196 from the release and timeout
// waits.
std::vector<RecordedCall> closing(uint32_t action_return) {
    return {{SET_ACTION, action_return}, {WAIT_THEN_NEUTRAL, GameMachine::RETURN_SENTINEL}};
}

TEST(B13SustainedPhase, TheSignalWaitFollowsThePartnersBits) {
    struct Case {
        uint8_t attach, bits;
        uint16_t type;
        bool closes, switches;
    };
    // A zero attach state closes even with bit 5 set, and bit 4 closes before bit 5 counts, as $30
    // shows. Bit 5 alone switches; $4F has neither bit and goes on waiting.
    for (const Case& c : {Case{0, 0x20, 12, true, false}, Case{1, 0x10, 12, true, false}, Case{1, 0x30, 7, true, false},
                          Case{1, 0x20, 12, false, true}, Case{1, 0x4F, 12, false, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.attach) << " " << std::hex << int(c.bits));
        Block13 b;
        b.m.write16(FIGHTER + TYPE, c.type);
        b.m.write8(FIGHTER + ATTACH_STATE, c.attach);
        b.m.write8(PARTNER + ANIM_FLAGS, c.bits);
        b.m.write32(PARTNER + PENDING, 0x1234);
        b.m.write32(FIGHTER + HANDLER, SIGNAL_WAIT);
        ASSERT_TRUE(b.turn(SIGNAL_WAIT));
        if (c.closes) {
            EXPECT_EQ(b.recorded(), closing(0x0571BA));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(c.type == 12 ? 0xCC : 0xC4)}));
            EXPECT_TRUE(services::every_action_flagged(b.s));
        } else {
            // A switch still finishes the frame with the wait's own tail, so the hold starts on
            // the next turn.
            EXPECT_EQ(b.recorded(), frame_tail(0x056FFA));
            EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);
        }
        EXPECT_EQ(b.pending(PARTNER), c.switches ? 0x80057266u : 0x1234u);
        EXPECT_EQ(b.handler(), c.switches ? HOLD_START : SIGNAL_WAIT);
    }
}

TEST(B13SustainedPhase, TheHoldStartsWithTheTypesLength) {
    for (auto [type, length] : {std::pair{uint16_t{12}, uint16_t{120}}, std::pair{uint16_t{8}, uint16_t{150}}}) {
        Block13 b;
        b.m.write16(FIGHTER + TYPE, type);
        // The hold step runs in the same turn and would close the move if the partner were not
        // attached.
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write8(FIGHTER + GAUGE_DIVIDER, 9);
        ASSERT_TRUE(b.turn(HOLD_START));
        EXPECT_EQ(b.m.read8(FIGHTER + GAUGE_DIVIDER), 0);
        // The hold step runs at once: one frame counted off both.
        EXPECT_EQ(b.m.read16(FIGHTER + MOVE_TIMER), length - 1);
        EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 3);
        EXPECT_EQ(b.handler(), HOLD_STEP);
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{UPDATE, 0x057056}, {HIT_LIST, 0x05705C}}));
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 0);
    }
}

TEST(B13SustainedPhase, TheTimerRunsOutAtOneOrLessSigned) {
    struct Case {
        uint16_t timer;
        bool out;
    };
    // The test is signed and allows for overflow: $8000 - 1 gives $7FFF, which looks positive, yet
    // the phase ends because -32768 was below 1. A starting $7FFF drops to $7FFE and the phase
    // goes on.
    for (const Case& c : {Case{2, false}, Case{1, true}, Case{0, true}, Case{0x8000, true}, Case{0x8001, true},
                          Case{0x7FFF, false}, Case{0xFFFF, true}}) {
        SCOPED_TRACE(c.timer);
        Block13 b;
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write16(FIGHTER + MOVE_TIMER, c.timer);
        b.m.write8(FIGHTER + INTERVAL_TIMER, 3);
        b.m.write32(PARTNER + PENDING, 0);
        ASSERT_TRUE(b.turn(HOLD_STEP));
        EXPECT_EQ(b.m.read16(FIGHTER + MOVE_TIMER), static_cast<uint16_t>(c.timer - 1));
        if (c.out) {
            EXPECT_EQ(b.pending(PARTNER), 0x800572C6u);
            EXPECT_EQ(b.handler(), TIMEOUT_WAIT);
            EXPECT_EQ(b.recorded(), frame_tail(0x057152));  // the timeout wait's first frame
            // The timer is handled before the interval: when it runs out the interval stays at 3,
            // otherwise it drops to 2 in the same frame.
            EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 3);
            EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);
        } else {
            EXPECT_EQ(b.pending(PARTNER), 0u);
            EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 2);
        }
    }
    Block13 b;  // a detached partner closes the move before the timer counts
    b.m.write16(FIGHTER + MOVE_TIMER, 50);
    ASSERT_TRUE(b.turn(HOLD_STEP));
    EXPECT_EQ(b.recorded(), closing(0x0571BA));
    EXPECT_EQ(b.m.read16(FIGHTER + MOVE_TIMER), 50);
}

// The interval count is a signed byte too: $80 and up count as 1 or less.
TEST(B13SustainedPhase, TheIntervalRunsOutAtOneOrLessSigned) {
    struct Case {
        uint8_t interval;
        bool check;
    };
    // $80 - 1 overflows to $7F and still counts as run out, whereas a starting $7F drops to $7E
    // and goes on. A check reloads the count with 4, which hides the decremented value.
    for (const Case& c : {Case{2, false}, Case{1, true}, Case{0, true}, Case{0x80, true}, Case{0x81, true},
                          Case{0x7F, false}}) {
        SCOPED_TRACE(int(c.interval));
        Block13 b;
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write16(FIGHTER + MOVE_TIMER, 100);
        b.m.write8(FIGHTER + INTERVAL_TIMER, c.interval);
        // The largest gauge that is not negative as a signed byte; $80 would end the phase during
        // the check.
        b.m.write8(OPPONENT + GAUGE, 0x7F);
        ASSERT_TRUE(b.turn(HOLD_STEP));
        EXPECT_EQ(b.s.count(ACTOR_SET_141), c.check ? 1 : 0);
        EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), c.check ? 4 : c.interval - 1);
    }
}

// Start values and expected results of one interval check. The sides word affects where the gauge
// stops rising.
struct Check {
    uint8_t gauge, divider;
    uint16_t sides;
    uint8_t gauge_after, divider_after;
};

TEST(B13SustainedPhase, TheIntervalCheckRaisesTheOwnGaugeEverySecondTime) {
    // The gauge steps when the divider falls below zero: 0 - 1 raises it and reloads 1, 1 - 1 = 0
    // does not, hence one step in two checks. $80 is negative and steps too. With sides 0 a gauge
    // of $60 stops both counts, with sides 3 the stop is $78; sides 2 at $78 still steps, and $FF
    // wraps to 0.
    for (const Check& c : {Check{0x10, 0, 0, 0x11, 1}, Check{0x10, 1, 0, 0x10, 0}, Check{0x10, 0x80, 0, 0x11, 1},
                           Check{0x10, 0x7F, 0, 0x10, 0x7E}, Check{0x60, 0, 0, 0x60, 0}, Check{0x60, 0, 3, 0x61, 1},
                           Check{0x78, 0, 3, 0x78, 0}, Check{0x78, 0, 2, 0x79, 1}, Check{0xFF, 0, 0, 0x00, 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.gauge) << " " << int(c.divider) << " " << c.sides);
        Block13 b;
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write16(FIGHTER + MOVE_TIMER, 100);
        b.m.write8(FIGHTER + INTERVAL_TIMER, 1);
        b.m.write8(FIGHTER + GAUGE, c.gauge);
        b.m.write8(FIGHTER + GAUGE_DIVIDER, c.divider);
        b.m.write16(MATCH_PLAYER_SIDES, c.sides);
        b.m.write8(OPPONENT + GAUGE, 0x7F);
        ASSERT_TRUE(b.turn(HOLD_STEP));
        // The check makes the two frame calls first, from its own place in the code: a frame
        // without a check returns to $057056 and $05705C instead.
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{UPDATE, 0x057066}, {HIT_LIST, 0x05706C},
                                                           {ACTOR_SET_141, 0x05709A}, {ACTOR_CHECK_137_141, 0x0570A0}}));
        // A4 points at the opposing fighter during both actor calls and holds the fighter again
        // afterwards; without that restore, later code would work on the wrong object.
        EXPECT_EQ(b.s.registers(ACTOR_SET_141, REG_A0 + 4), (std::vector<uint32_t>{OPPONENT}));
        EXPECT_EQ(b.s.registers(ACTOR_CHECK_137_141, REG_A0 + 4), (std::vector<uint32_t>{OPPONENT}));
        EXPECT_EQ(b.m.a(4), FIGHTER);
        EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 4);
        EXPECT_EQ(b.m.read8(FIGHTER + GAUGE), c.gauge_after);
        EXPECT_EQ(b.m.read8(FIGHTER + GAUGE_DIVIDER), c.divider_after);
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 0);
        EXPECT_EQ(b.handler(), 0u);
    }
}

// Unlike the length of the hold, the reload of 4 is the same for type 12 and type 3. MOVE_STAGE is
// preset to 9 to show that the check leaves it alone.
TEST(B13SustainedPhase, TheIntervalCheckSetsFourFramesForEitherType) {
    for (uint16_t type : {12, 3}) {
        Block13 b;
        b.m.write16(FIGHTER + TYPE, type);
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write16(FIGHTER + MOVE_TIMER, 100);
        b.m.write8(FIGHTER + INTERVAL_TIMER, 1);
        b.m.write8(FIGHTER + MOVE_STAGE, 9);
        ASSERT_TRUE(b.turn(HOLD_STEP));
        EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 4) << type;
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 9) << type;
    }
}

// The flag drops the actor calls, the gauge step and the reload of the interval. The count
// therefore falls on through 1, 0 and $FF and the check comes again on the next frame, until the
// step from $80 to $7F makes it positive and ordinary frames return.
TEST(B13SustainedPhase, WithGameFlagsBitOneOnlyTheEndTestRemains) {
    Block13 b;
    b.m.write8(GAME_FLAGS, 0x02);
    b.m.write8(FIGHTER + ATTACH_STATE, 1);
    b.m.write16(FIGHTER + MOVE_TIMER, 100);
    b.m.write8(FIGHTER + INTERVAL_TIMER, 1);
    b.m.write8(FIGHTER + GAUGE, 0x10);
    ASSERT_TRUE(b.turn(HOLD_STEP));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 0);  // not set back: the next frame checks again
    EXPECT_EQ(b.m.read8(FIGHTER + GAUGE), 0x10);
    ASSERT_TRUE(b.turn(HOLD_STEP));
    EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 0xFF);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    b.m.write8(FIGHTER + INTERVAL_TIMER, 0x80);  // $80 still counts as run out; $7F then lasts
    ASSERT_TRUE(b.turn(HOLD_STEP));
    EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 0x7F);
    ASSERT_TRUE(b.turn(HOLD_STEP));
    EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 0x7E);
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{UPDATE, 0x057056}, {HIT_LIST, 0x05705C}}));

    b.m.write8(OPPONENT + GAUGE, 0x80);  // the opposing fighter's sign still ends the phase
    b.m.write8(FIGHTER + INTERVAL_TIMER, 1);
    ASSERT_TRUE(b.turn(HOLD_STEP));
    EXPECT_EQ(b.handler(), RELEASE_WAIT);
}

// The sign of the opposing gauge ends the phase from inside the check. The partner gets the same
// pending address as on a timeout, the opposing fighter gets one of its own, and the release wait
// runs its first frame in the same turn.
TEST(B13SustainedPhase, ANegativeOpposingGaugeReleases) {
    Block13 b;
    b.m.write8(FIGHTER + ATTACH_STATE, 1);
    b.m.write16(FIGHTER + MOVE_TIMER, 100);
    b.m.write8(FIGHTER + INTERVAL_TIMER, 1);
    b.m.write8(FIGHTER + GAUGE, 0x90);  // the fighter's own sign is not the test
    b.m.write8(OPPONENT + GAUGE, 0x80);
    // Preset to ones, so the two word checks show the whole long replaced by 8.
    b.m.write32(OPPONENT + ATTACK_FLAGS, 0xFFFFFFFF);
    ASSERT_TRUE(b.turn(HOLD_STEP));
    EXPECT_EQ(b.pending(PARTNER), 0x800572C6u);
    EXPECT_EQ(b.m.read16(OPPONENT + ATTACK_FLAGS), 0);
    EXPECT_EQ(b.m.read16(OPPONENT + ATTACK_FLAGS + 2), 8);
    EXPECT_EQ(b.pending(OPPONENT), 0x80061466u);
    EXPECT_EQ(b.handler(), RELEASE_WAIT);
    EXPECT_EQ(b.recorded().back(), (RecordedCall{HIT_LIST, 0x05711E}));  // the release wait's first frame
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);

    Block13 t;  // a positive opposing gauge: the frame ends without the step mark
    t.m.write8(FIGHTER + ATTACH_STATE, 1);
    t.m.write16(FIGHTER + MOVE_TIMER, 100);
    t.m.write8(FIGHTER + INTERVAL_TIMER, 1);
    t.m.write8(FIGHTER + GAUGE, 0x90);
    ASSERT_TRUE(t.turn(HOLD_STEP));
    EXPECT_EQ(t.handler(), 0u);
    EXPECT_EQ(t.pending(OPPONENT), 0u);
}

// An attached partner keeps either wait running; detaching closes it. At that point the timeout
// wait also gives the opposing fighter a pending address, which the release had already done
// before its wait began.
TEST(B13SustainedPhase, TheWaitsCloseOnceThePartnerHasDetached) {
    for (uint32_t wait : {RELEASE_WAIT, TIMEOUT_WAIT}) {
        Block13 b;
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write32(OPPONENT + PENDING, 0);
        ASSERT_TRUE(b.turn(wait));
        EXPECT_EQ(b.recorded(), frame_tail(wait == RELEASE_WAIT ? 0x057118 : 0x057152));
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);
        b.m.write8(FIGHTER + ATTACH_STATE, 0);
        b.m.write16(FIGHTER + TYPE, 3);
        ASSERT_TRUE(b.turn(wait));
        EXPECT_EQ(b.recorded(), closing(0x057196));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC4}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.pending(OPPONENT), wait == TIMEOUT_WAIT ? 0x8003E774u : 0u);
    }
}

TEST(B13SustainedPhase, EntriesInsideInstructionsAndMoveFoursIntervalTest) {
    {   // $056FF0: D5's low byte OR $0E, then update_fighter_object.
        Block13 b;
        b.m.a(4) = FIGHTER;
        b.m.d(5) = 0xABCD0030;
        b.m.run_block(0x056FF0);
        EXPECT_EQ(b.m.d(5), 0xABCD003Eu);
        EXPECT_EQ(b.m.pc(), UPDATE);
        // The block stops at the call with the return address pushed, the same $056FFA as in the
        // signal wait's frame tail.
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x056FFAu);
    }
    {   // $057120: two long ORs at the stack, then the timeout's switch of the block at A3.
        Block13 b;
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.a(4) = FIGHTER;
        // A block other than PARTNER, to show that the switch goes through A3 as found.
        b.m.a(3) = OPPONENT_PARTNER;
        b.m.a(7) = 0x10E800;
        b.m.d(0) = 0x200;
        b.m.write32(OPPONENT_PARTNER + PENDING, 0);
        b.m.run_block(0x057120);
        EXPECT_EQ(b.m.read32(0x10E800), 0x6606197Cu);               // A7 + 1, made even
        EXPECT_EQ(b.m.read32(0x10E800 + 0x200 - 104), 0x4E75266Cu);  // A7 + D0.w - 104
        EXPECT_EQ(b.pending(OPPONENT_PARTNER), 0x800572C6u);
        EXPECT_EQ(b.pending(PARTNER), 0u);
        EXPECT_EQ(b.handler(), TIMEOUT_WAIT);
        EXPECT_EQ(b.m.pc(), UPDATE);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x057152u);
    }
    {   // $057172: bit 7 of A3's byte +12 set, then the closing action.
        Block13 b;
        b.m.a(3) = OPPONENT;
        b.m.write32(OPPONENT + PENDING, 0x00012345);
        ASSERT_TRUE(b.turn(0x057172));
        EXPECT_EQ(b.pending(OPPONENT), 0x80012345u);
        EXPECT_EQ(b.recorded(), closing(0x057196));
    }
    // $057420: back to the interval check when the flags say less or equal, else the short tail.
    for (auto [z, n, v, back] : {std::tuple{1, 0, 0, true}, std::tuple{0, 1, 0, true}, std::tuple{0, 0, 1, true},
                                 std::tuple{0, 1, 1, false}, std::tuple{0, 0, 0, false}}) {
        Block13 b;
        b.m.a(4) = FIGHTER;
        // Signed less or equal holds when Z is set or when N and V differ. With Z clear, N and V
        // both set or both clear take the tail.
        b.m.flag(FLAG_Z) = static_cast<uint8_t>(z);
        b.m.flag(FLAG_N) = static_cast<uint8_t>(n);
        b.m.flag(FLAG_V) = static_cast<uint8_t>(v);
        b.m.run_block(0x057420, 0);  // no budget: a branch back stops at its head
        EXPECT_EQ(b.m.pc(), back ? INTERVAL_CHECK : UPDATE) << z << n << v;
        if (!back) {
            EXPECT_EQ(b.m.read32(b.m.a(7)), 0x05742Au);
        }
    }
}

}  // namespace
