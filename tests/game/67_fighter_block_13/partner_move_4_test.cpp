// Partner move 4: the opening with the request flag marked, the attach command when it ends, the
// follow-up, the signal wait and a sustained phase of 150 frames whose first interval is 3, and
// its three ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "67_fighter_block_13/block13_fixture.h"

namespace {

using namespace block13;

// The move runs from START through PULL_WAIT, FOLLOW_UP, SIGNAL_WAIT and HOLD_START to HOLD_STEP.
// From there a timeout leads to TIMEOUT_WAIT, and a release by the interval check leads to a
// handler of move 3 instead.
constexpr uint32_t START = 0x0572EC, PULL_WAIT = 0x05733C, FOLLOW_UP = 0x057376, SIGNAL_WAIT = 0x0573B0,
                   HOLD_START = 0x0573FC, HOLD_STEP = 0x05740E, RELEASE_WAIT = 0x057464, TIMEOUT_WAIT = 0x05749C;

// The calls that end the move: a last action, then a jump to the shared wait, which is why that
// one returns to the sentinel. The action's return address tells which of the two closings was
// taken, $0574F4 or $0574DE.
std::vector<RecordedCall> closing(uint32_t action_return) {
    return {{SET_ACTION, action_return}, {WAIT_THEN_NEUTRAL, GameMachine::RETURN_SENTINEL}};
}

TEST(B13PartnerMove4, TheStartMarksTheRequestFlagOfTheFightersSide) {
    for (uint8_t side : {0, 1}) {
        Block13 b;
        b.m.write8(FIGHTER + PLAYER_INDEX, side);
        b.m.write8(FIGHTER + MOVE_STAGE, 1);
        b.m.write8(FIGHTER + MOVE_SUBSTAGE, 1);
        ASSERT_TRUE(b.turn(START));
        // The last two calls belong to the pull wait, whose frame tail also returns to $057362.
        // The start runs on into it, so the first waiting frame is the start frame.
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{RESET_FIGHTER_ACTION, 0x0572F2}, {SET_ATTACK_DATA, 0x0572FE},
                                                           {SET_ACTION, 0x05731C}, {QUEUE_SOUND, 0x057326},
                                                           {UPDATE, 0x057362}, {HIT_LIST, 0x057368}}));
        EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{0x4000}));
        EXPECT_EQ(b.m.read8(FIGHTER + HIT_CODE), 0x62);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 0);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_SUBSTAGE), 0);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCE}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1EB7}));
        // The flag is a byte indexed by the player number: side 1 marks base + 1 and must leave
        // base + 0 alone.
        EXPECT_EQ(b.m.read8(PLAYER_REQUEST_TAKEN + side), 0xFF);
        EXPECT_EQ(b.m.read8(PLAYER_REQUEST_TAKEN + (1 - side)), 0);
        // A0 is left at the base and not at the marked byte, so the player number has to go into
        // the address as an index and not be added to A0.
        EXPECT_EQ(b.m.a(0), PLAYER_REQUEST_TAKEN);
        EXPECT_EQ(b.handler(), PULL_WAIT);
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);
    }
    Block13 b;  // $057320 queues whatever D0 holds
    b.m.d(0) = 0x0042;
    ASSERT_TRUE(b.turn(0x057320));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x0042}));
}

TEST(B13PartnerMove4, ThePartnerIsCommandedWhenTheOpeningEndsAndTheFollowUpPlays) {
    Block13 b;
    // With the partner's flags all set and the fighter's own animation still running, no command
    // may be sent.
    b.m.write8(PARTNER + ANIM_FLAGS, 0xFF);  // the partner's state is not looked at
    ASSERT_TRUE(b.turn(PULL_WAIT));
    EXPECT_EQ(b.pending(PARTNER), 0u);
    b.end_animation();
    ASSERT_TRUE(b.turn(PULL_WAIT));
    // The command is the attach handler's address with the top bit set: $0574FA becomes $800574FA.
    EXPECT_EQ(b.pending(PARTNER), 0x800574FAu);
    EXPECT_EQ(b.handler(), FOLLOW_UP);
    // The follow-up is installed but does not run yet. This frame still ends in the pull wait's
    // tail, and the follow-up's sound and action come a turn later.
    EXPECT_EQ(b.recorded(), frame_tail(0x057362));

    ASSERT_TRUE(b.turn(FOLLOW_UP));
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{QUEUE_SOUND, 0x057380}, {SET_ACTION, 0x057390},
                                                       {UPDATE, 0x05739C}, {HIT_LIST, 0x0573A2}}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A5A}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCF}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.handler(), SIGNAL_WAIT);
}

// The pull wait ends in its own copy of the step-mark test, whose RTS is an entry of its own.
TEST(B13PartnerMove4, ThePullWaitsStepMarkWaitsForItsHold) {
    for (uint8_t hold : {0, 1, 0x80}) {
        Block13 b;
        b.m.write8(FIGHTER + STEP_MARK_HOLD, hold);
        // The 7 is a value the handler does not write, so it shows whether the mark was left alone
        // or set to 1. A hold of $80 blocks the mark just as 1 does.
        b.m.write8(FIGHTER + STEP_MARK, 7);
        ASSERT_TRUE(b.turn(PULL_WAIT));
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), hold ? 7 : 1) << int(hold);
    }
}

TEST(B13PartnerMove4, TheSignalWaitAndTheHold) {
    struct Case {
        uint8_t attach, bits;
        bool closes, switches;
    };
    // The tests have an order. A partner no longer attached closes the move whatever the bits say;
    // then bit 4 closes it, even with bit 5 set as in $30; bit 5 alone starts the hold; with
    // neither bit the wait goes on.
    for (const Case& c : {Case{0, 0, true, false}, Case{1, 0x10, true, false}, Case{1, 0x30, true, false},
                          Case{1, 0x20, false, true}, Case{1, 0, false, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.attach) << " " << std::hex << int(c.bits));
        Block13 b;
        b.m.write16(FIGHTER + TYPE, 5);  // $D0 for every type
        b.m.write8(FIGHTER + ATTACH_STATE, c.attach);
        b.m.write8(PARTNER + ANIM_FLAGS, c.bits);
        // The handler field is filled in first so that the rows which install nothing can be
        // checked for an unchanged value.
        b.m.write32(FIGHTER + HANDLER, SIGNAL_WAIT);
        ASSERT_TRUE(b.turn(SIGNAL_WAIT));
        if (c.closes) {
            EXPECT_EQ(b.recorded(), closing(0x0574F4));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xD0}));
            EXPECT_TRUE(services::every_action_flagged(b.s));
        } else {
            EXPECT_EQ(b.recorded(), frame_tail(0x0573E8));
        }
        EXPECT_EQ(b.pending(PARTNER), c.switches ? 0x8005751Eu : 0u);
        EXPECT_EQ(b.handler(), c.switches ? HOLD_START : SIGNAL_WAIT);
    }
    Block13 b;
    b.m.write8(FIGHTER + ATTACH_STATE, 1);
    ASSERT_TRUE(b.turn(HOLD_START));
    // The start frame already counts as a hold frame: 150 becomes 149 and the first interval of 3
    // becomes 2.
    EXPECT_EQ(b.m.read16(FIGHTER + MOVE_TIMER), 149);
    EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 2);
    EXPECT_EQ(b.handler(), HOLD_STEP);
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{UPDATE, 0x05742A}, {HIT_LIST, 0x057430}}));
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 0);
    // Two more frames bring the first interval check, which sets the interval back to 4.
    ASSERT_TRUE(b.turn(HOLD_STEP));
    EXPECT_TRUE(b.s.count(ACTOR_SET_141) == 0);
    // The interval goes from 2 to 1 in the turn before and to 0 in this one, which brings the
    // check after the frame tail. The timer counts on through both turns, from 149 to 147.
    ASSERT_TRUE(b.turn(HOLD_STEP));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE, HIT_LIST, ACTOR_SET_141, ACTOR_CHECK_137_141}));
    EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 4);
    EXPECT_EQ(b.m.read16(FIGHTER + MOVE_TIMER), 147);
}

TEST(B13PartnerMove4, TheTimerRunsOutAtOneOrLessSigned) {
    struct Case {
        uint16_t timer;
        bool out;
    };
    // The result is judged as a signed subtraction and not by the stored word. $8000 less 1 is
    // stored as $7FFF, which looks positive, yet $8000 stands for -32768 and the timer is out.
    // $7FFF itself is a large positive count and goes on.
    for (const Case& c : {Case{2, false}, Case{1, true}, Case{0, true}, Case{0x8000, true}, Case{0x8001, true},
                          Case{0x7FFF, false}}) {
        SCOPED_TRACE(c.timer);
        Block13 b;
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write32(FIGHTER + HANDLER, HOLD_STEP);
        b.m.write16(FIGHTER + MOVE_TIMER, c.timer);
        // At 3 the interval cannot reach 0 in this frame, so a change of handler can come only
        // from the timer.
        b.m.write8(FIGHTER + INTERVAL_TIMER, 3);
        ASSERT_TRUE(b.turn(HOLD_STEP));
        EXPECT_EQ(b.m.read16(FIGHTER + MOVE_TIMER), static_cast<uint16_t>(c.timer - 1));
        EXPECT_EQ(b.handler(), c.out ? TIMEOUT_WAIT : HOLD_STEP);
        EXPECT_EQ(b.pending(PARTNER), c.out ? 0x800572C6u : 0u);
    }
}

TEST(B13PartnerMove4, TheThreeEndsOfTheHold) {
    {   // A release by the interval check goes on with move 3's release wait, closing with $CC or $C4.
        Block13 b;
        b.m.write16(FIGHTER + TYPE, 12);
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write16(FIGHTER + MOVE_TIMER, 100);
        // An interval of 1 reaches 0 in this turn and so brings the check, which with the
        // opponent's gauge at $C0 releases the hold long before the 100 frames are over.
        b.m.write8(FIGHTER + INTERVAL_TIMER, 1);
        b.m.write8(OPPONENT + GAUGE, 0xC0);
        ASSERT_TRUE(b.turn(HOLD_STEP));
        EXPECT_EQ(b.handler(), 0x05710Au);
        EXPECT_EQ(b.pending(PARTNER), 0x800572C6u);
        // Clearing the state by hand stands for the partner's detach, since the partner's handlers
        // are not run in this test.
        b.m.write8(FIGHTER + ATTACH_STATE, 0);
        ASSERT_TRUE(b.turn(0x05710A));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCC}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
    }
    {   // The timer runs out: the partner's release wait, and $D0 once it has detached.
        Block13 b;
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write16(FIGHTER + MOVE_TIMER, 1);
        // Timer and interval would both run out in this frame. The timer is tested first and
        // leaves the hold, so the interval is still 1 afterwards and no check is called.
        b.m.write8(FIGHTER + INTERVAL_TIMER, 1);
        ASSERT_TRUE(b.turn(HOLD_STEP));
        EXPECT_EQ(b.pending(PARTNER), 0x800572C6u);
        EXPECT_EQ(b.handler(), TIMEOUT_WAIT);
        EXPECT_EQ(b.recorded(), frame_tail(0x0574A8));
        EXPECT_EQ(b.m.read8(FIGHTER + INTERVAL_TIMER), 1);
        b.m.write8(FIGHTER + ATTACH_STATE, 0);
        ASSERT_TRUE(b.turn(TIMEOUT_WAIT));
        // The timeout wait also commands the opponent when it closes. RELEASE_WAIT below shares
        // the closing at $0574DE but leaves the opponent's command at 0.
        EXPECT_EQ(b.pending(OPPONENT), 0x8003E774u);
        EXPECT_EQ(b.recorded(), closing(0x0574DE));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xD0}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
    }
    {   // The partner detaches: $D0 at once.
        Block13 b;
        // The attach state is left at 0, which ends the hold at once although 100 frames remain.
        b.m.write16(FIGHTER + MOVE_TIMER, 100);
        ASSERT_TRUE(b.turn(HOLD_STEP));
        EXPECT_EQ(b.recorded(), closing(0x0574F4));
    }
    for (uint8_t attach : {1, 0}) {  // the release wait that nothing installs
        Block13 b;
        b.m.write8(FIGHTER + ATTACH_STATE, attach);
        ASSERT_TRUE(b.turn(RELEASE_WAIT));
        EXPECT_EQ(b.recorded(), attach ? frame_tail(0x057470) : closing(0x0574DE));
        EXPECT_EQ(b.pending(OPPONENT), 0u);
    }
    {   // $0573E6: D4's low byte rotated right by 5 through X, then add_object_to_hit_list.
        Block13 b;
        b.m.a(4) = FIGHTER;
        // The upper three bytes must come through unchanged, because the rotation is byte-sized.
        b.m.d(4) = 0x12345601;
        b.m.flag(FLAG_X) = 1;
        b.m.run_block(0x0573E6);
        // X:b7..b0 = 1:00000001 rotated right 5 times: 0:00011000.
        EXPECT_EQ(b.m.d(4), 0x12345618u);
        EXPECT_EQ(b.m.flag(FLAG_X), 0);
        // The block stops at the call: PC is already at the target and the return address lies on
        // top of the stack.
        EXPECT_EQ(b.m.pc(), HIT_LIST);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x0573EEu);
    }
}

}  // namespace
