// The cross-lane commands: the heads' lane checks, the mode-5 button choice by the other
// fighter's lane, the tail's second look at that lane, and the wait for an attack or a lane.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Runs the cross-lane command heads and the wait that follows them in an emulated machine. A head
// first checks that its own lane is zero and the other fighter's is not, then loads its stick and
// button codes, lets the mode-5 pick replace the button, and passes to a tail that checks the
// other lane again before pressing. The wait then leaves for an attack or for a change of lane,
// the attack being looked at first. The tests enter each of these steps by itself as well as
// through a head, so lanes, mode and the codes in D0 and D1 can be set apart from each other.
constexpr uint32_t HEAD_5_5 = 0x05EDE4, HEAD_5_8 = 0x05EDFE, HEAD_0_5 = 0x05EE16, HEAD_0_8 = 0x05EE2E,
                   HEAD_5_8_MISDECODE = 0x05EE08, TAIL = 0x05EE44, AWAIT_ATTACK_OR_LANE = 0x05EE5C,
                   PICK_BUTTON = 0x05EE8C, PICK_OTHER_LANE = 0x05EEA6, AWAIT_ATTACK = 0x05D966,
                   WATCH_ATTACK = 0x05D996, AWAIT_BIT_12_CLEAR = 0x05EAF2;

TEST(CrossLaneCommands, HeadsPressTheirCodesOrTheModeFiveButton) {
    struct Head {
        uint32_t entry;
        uint8_t stick, buttons;
    };
    struct Case {
        uint16_t mode;
        uint8_t other_lane;
    };
    for (const Head& h : {Head{HEAD_5_5, 5, 5}, Head{HEAD_5_8, 5, 8}, Head{HEAD_0_5, 0, 5}, Head{HEAD_0_8, 0, 8}}) {
        // The own lane is left unset, which is the zero the heads ask for. Mode $0105 has 5 in its
        // low byte but keeps the head's own button, so the whole word is compared. Lane $FF stands
        // for lanes other than 1, and they take the same button as lane 2.
        for (const Case& k : {Case{1, 1}, Case{1, 2}, Case{5, 1}, Case{5, 2}, Case{5, 0xFF}, Case{0x0105, 1}}) {
            SCOPED_TRACE(testing::Message() << h.entry << " mode " << k.mode << " lane " << int{k.other_lane});
            CommandStateMachine c;
            c.set_state(SOME_STATE);
            c.set_cb16(cb::MODE, k.mode);
            c.set_f8(tb::DEPTH_LANE, k.other_lane, OPPONENT);
            c.m.d(0) = 0x12345678;  // both codes come from the head, not from the caller
            c.m.d(1) = 0x9ABCDEF0;
            ASSERT_TRUE(c.state(h.entry));
            EXPECT_FALSE(c.ended());
            EXPECT_EQ(c.state_long(), AWAIT_ATTACK_OR_LANE);
            EXPECT_EQ(c.cb8(cb::STICK), h.stick);
            // Outside mode 5 the head's button stands. In mode 5 the other lane decides whatever
            // the head loaded: the head with 5 and 5 presses 8 when the other fighter is in lane
            // 2.
            uint8_t buttons = k.mode != 5 ? h.buttons : k.other_lane == 1 ? 5 : 8;
            EXPECT_EQ(c.cb8(cb::BUTTONS), buttons);
        }
    }
}

TEST(CrossLaneCommands, WrongLanesEndTheSequence) {
    struct Case {
        uint8_t own_lane, other_lane;
    };
    for (uint32_t head : {HEAD_5_5, HEAD_5_8, HEAD_0_5, HEAD_0_8}) {
        // The first two cases fail on the own lane, where $80 counts like 1 because the test is
        // for zero. The third has the own lane right but the other one at zero.
        for (const Case& k : {Case{1, 1}, Case{0x80, 1}, Case{0, 0}}) {
            SCOPED_TRACE(testing::Message() << head << ": " << int{k.own_lane} << "/" << int{k.other_lane});
            CommandStateMachine c;
            c.set_state(SOME_STATE);
            c.set_cb8(cb::STICK, 9);
            c.set_f8(tb::DEPTH_LANE, k.own_lane);
            c.set_f8(tb::DEPTH_LANE, k.other_lane, OPPONENT);
            ASSERT_TRUE(c.state(head));
            EXPECT_TRUE(c.ended());
        }
    }
    // Each head ends at its own lane tests, before the button pick and the tail.
    struct Ends {
        uint8_t own_lane, other_lane;
        uint64_t instructions;
        int64_t cycles;
    };
    for (uint32_t head : {HEAD_5_5, HEAD_5_8, HEAD_0_5, HEAD_0_8}) {
        // A wrong own lane ends after the first test, 3 instructions; a wrong other lane needs the
        // second test as well, 5 instructions.
        for (const Ends& k : {Ends{1, 1, 3, 40}, Ends{0, 0, 5, 64}}) {
            SCOPED_TRACE(testing::Message() << head << ": " << int{k.own_lane} << "/" << int{k.other_lane});
            CommandStateMachine c;
            c.set_f8(tb::DEPTH_LANE, k.own_lane);
            c.set_f8(tb::DEPTH_LANE, k.other_lane, OPPONENT);
            c.set_f8(136, 1, OPPONENT);
            c.set_f8(136, 1);
            Block b = c.block(head);
            // The way out is the shared end of a sequence, and its first act is to call the reset.
            // That call closes the block with END_RETURN on the stack.
            EXPECT_EQ(b.next_pc, RESET_CONTROL_BLOCK);
            EXPECT_EQ(c.pushed(), END_RETURN);
            EXPECT_EQ(b.instructions, k.instructions);
            EXPECT_EQ(b.cycles, k.cycles);
        }
    }
    // The tail looks at the other lane once more: entered with it 0, nothing is pressed.
    CommandStateMachine c;
    c.set_cb8(cb::STICK, 9);
    c.m.d(0) = 3;
    c.m.d(1) = 4;
    ASSERT_TRUE(c.state(TAIL));
    EXPECT_TRUE(c.ended());
}

TEST(CrossLaneCommands, PickCrossLaneButtonLeavesD1OutsideModeFive) {
    struct Case {
        uint32_t entry;
        uint16_t mode;
        uint8_t other_lane;
        uint32_t d1;
        int64_t cycles;
        uint64_t instructions;
    };
    // In mode 5 the pick writes the whole of D1, so $12345678 becomes 5 or 8 with the upper word
    // cleared; in mode 4 the register is untouched. Lanes 0 and 3 both give 8, since the test is
    // for lane 1 alone. The last entry lies past the mode and lane tests and loads 8 even in mode
    // 4.
    for (const Case& k : {Case{PICK_BUTTON, 4, 1, 0x12345678, 40, 3}, Case{PICK_BUTTON, 5, 1, 0x00000005, 70, 6},
                          Case{PICK_BUTTON, 5, 3, 0x00000008, 76, 7}, Case{PICK_BUTTON, 5, 0, 0x00000008, 76, 7},
                          Case{PICK_OTHER_LANE, 4, 1, 0x00000008, 20, 2}}) {
        SCOPED_TRACE(testing::Message() << k.entry << " mode " << k.mode << " lane " << int{k.other_lane});
        CommandStateMachine c;
        c.set_cb16(cb::MODE, k.mode);
        c.set_f8(tb::DEPTH_LANE, k.other_lane, OPPONENT);
        c.m.d(1) = 0x12345678;
        Counters before = counters();
        ASSERT_TRUE(c.run(k.entry));
        expect_added(before, k.cycles, k.instructions);
        EXPECT_EQ(c.m.d(1), k.d1);
    }
}

TEST(CrossLaneCommands, TheHeadEnteredInsideItsLaneTestRunsOnFromTheButtonLoad) {
    CommandStateMachine c;
    c.set_f8(tb::DEPTH_LANE, 1);  // not looked at from here
    c.set_f8(tb::DEPTH_LANE, 2, OPPONENT);
    c.set_cb16(cb::MODE, 1);
    // This entry adds the bits $6700080E to D7, so 1 becomes $6700080F. The 1 shows that the old
    // contents are kept and not overwritten.
    c.m.d(7) = 0x00000001;
    Counters before = counters();
    c.m.run_block(HEAD_5_8_MISDECODE);
    expect_added(before, 42, 4);
    EXPECT_EQ(c.m.d(7), 0x6700080Fu);
    EXPECT_EQ(c.m.pc(), PICK_BUTTON);
    // The call to the button pick ends the block, and this is where the head resumes afterwards.
    EXPECT_EQ(c.pushed(), 0x05EE14u);
    // Run through to the end, the entry presses the head's own 5 and 8: mode 1 leaves the button
    // as loaded, and the own lane of 1, which would end the head from its start, does no harm.
    ASSERT_TRUE(c.state(HEAD_5_8_MISDECODE));
    EXPECT_EQ(c.state_long(), AWAIT_ATTACK_OR_LANE);
    EXPECT_EQ(c.cb8(cb::STICK), 5);
    EXPECT_EQ(c.cb8(cb::BUTTONS), 8);
}

TEST(CrossLaneCommands, AwaitAttackOrLanePrefersTheAttack) {
    struct Case {
        uint32_t field;
        uint8_t size;
        uint32_t value;
        uint8_t own_lane;
        uint32_t state;
    };
    // The cases with an attack in lane 1 fix the priority: the lane alone would release, but the
    // attack wins. With no attack, lane 0 goes on waiting, and both 1 and $80 release, as the test
    // is for non-zero.
    for (const Case& k : {Case{0, 0, 0, 0, AWAIT_ATTACK_OR_LANE}, Case{0, 0, 0, 1, AWAIT_BIT_12_CLEAR},
                          Case{0, 0, 0, 0x80, AWAIT_BIT_12_CLEAR}, Case{tb::HIT_CODE, 1, 0x40, 1, WATCH_ATTACK},
                          Case{tb::ATTACK_AUX, 1, 0x01, 0, WATCH_ATTACK},
                          Case{tb::ATTACK_EXTENT, 4, 0x00000100, 1, WATCH_ATTACK},
                          Case{tb::ATTACK_DATA, 4, 0x80000000, 0, WATCH_ATTACK}}) {
        SCOPED_TRACE(testing::Message() << k.field << "=" << k.value << " lane " << int{k.own_lane});
        CommandStateMachine c;
        c.set_state(AWAIT_ATTACK_OR_LANE);
        c.set_cb8(cb::STICK, 5);
        c.set_cb8(cb::BUTTONS, 8);
        c.set_f8(tb::DEPTH_LANE, k.own_lane);
        if (k.size == 1) c.set_f8(k.field, static_cast<uint8_t>(k.value));
        if (k.size == 4) c.set_f32(k.field, k.value);
        ASSERT_TRUE(c.state(AWAIT_ATTACK_OR_LANE));
        EXPECT_EQ(c.state_long(), k.state);
        // Only the lane change lets go of the controls. The attack path keeps stick 5 and button 8
        // pressed and starts a countdown of 120 instead.
        bool released = k.state == AWAIT_BIT_12_CLEAR;
        EXPECT_EQ(c.cb8(cb::STICK), released ? 0 : 5);
        EXPECT_EQ(c.cb8(cb::BUTTONS), released ? 0 : 8);
        if (k.state == WATCH_ATTACK) {
            EXPECT_EQ(c.cb16(cb::COUNTDOWN), 120);
        }
    }
}

TEST(CrossLaneCommands, TheAttackBranchLeavesForAwaitAttack) {
    CommandStateMachine c;
    c.set_state(AWAIT_ATTACK_OR_LANE);
    c.set_f8(tb::HIT_CODE, 0x40);
    // A budget of 0 stops the run at the branch itself, so the state long has not been changed
    // yet; that is left to the code at AWAIT_ATTACK.
    Block b = c.block(AWAIT_ATTACK_OR_LANE, 0);
    EXPECT_EQ(b.instructions, 6u);
    EXPECT_EQ(b.cycles, 74);
    EXPECT_EQ(b.next_pc, AWAIT_ATTACK);
    EXPECT_EQ(c.state_long(), AWAIT_ATTACK_OR_LANE);
    // Waiting on the near lane: 9 instructions; released: 12.
    CommandStateMachine w;
    Block wait = w.block(AWAIT_ATTACK_OR_LANE);
    EXPECT_EQ(wait.instructions, 9u);
    EXPECT_EQ(wait.cycles, 112);
    // The same machine now has a non-zero lane, and the release costs three instructions more than
    // a frame of waiting.
    w.set_f8(tb::DEPTH_LANE, 1);
    Block release = w.block(AWAIT_ATTACK_OR_LANE);
    EXPECT_EQ(release.instructions, 12u);
    EXPECT_EQ(release.cycles, 166);
}

}  // namespace
