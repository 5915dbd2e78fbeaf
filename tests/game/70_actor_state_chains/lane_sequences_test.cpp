// The lane-press sequences and the lane sequences with probes: the lane tests in their order,
// the one-call presses, the attack-bits branch on the other lane with its stick and command_a,
// the release into the $1F38 wait, the probes, and the entry inside sequence a's lane test.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// Checks the lane sequences from their first state through to the wait that follows. The two press
// sequences alternate between a press state and a release state until bit 12 of the attack bits
// appears, then wait for it to clear. The four probe sequences either branch on the attack bits
// when the actor is on the other lane, or press a random button on the near lane and reach the
// same branch later through a probe state. The table of sequences is shared by the tests below, so
// a new row is run through all of the table-driven checks.
constexpr uint32_t BIT_12_CLEAR = 0x05EAF2, WAIT_1F38 = 0x05ECF8, ACTION_LIST_WAIT = 0x05ED9E,
                   WATCH_LANE = 0x05ECC8, LANE_RELEASE = 0x05EBFA, LANE_RELEASE_B = 0x05EC72,
                   SEQUENCE_A_INNER = 0x05EB08;

TEST(LaneSequences, TheLanePressesEndOnEitherLaneAndPressForOneCall) {
    struct Seq {
        uint32_t start, release;
        uint8_t button;
    };
    for (const Seq& q : {Seq{0x05EA64, 0x05EA8C, 5}, Seq{0x05EAAC, 0x05EAD4, 8}}) {
        SCOPED_TRACE(testing::Message() << std::hex << q.start);
        // The counter is a bit mask: 1 moves the other fighter off the near lane, 2 moves the
        // actor, 3 moves both. With both moved the cost is still 40 cycles, which shows that the
        // second test was not reached.
        for (int lanes = 1; lanes < 4; ++lanes) {
            RequestChainMachine e;
            e.set_f8(tb::DEPTH_LANE, lanes & 1 ? 0x80 : 0, OPPONENT);
            e.set_f8(tb::DEPTH_LANE, lanes & 2 ? 1 : 0);
            Block b = e.block(q.start);
            EXPECT_EQ(b.next_pc, RESET_CONTROL_BLOCK);
            EXPECT_EQ(b.cycles, lanes & 1 ? 40 : 64);  // the other fighter's lane first
        }
        RequestChainMachine c;
        c.set_cb8(cb::STICK, 3);
        ASSERT_TRUE(c.state(q.start));
        EXPECT_EQ(c.cb8(cb::BUTTONS), q.button);
        EXPECT_EQ(c.cb8(cb::STICK), 0);
        EXPECT_EQ(c.cb8(cb::BUSY), 0xFF);
        EXPECT_EQ(c.state_long(), q.release);
        // Clearing the busy byte by hand makes the later check meaningful: $FF can then come only
        // from the second press.
        c.set_cb8(cb::BUSY, 0);
        ASSERT_TRUE(c.state(q.release));
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
        // With bit 12 absent, the release state clears the button and goes back to the press
        // state, so the button is down for one call at a time.
        EXPECT_EQ(c.state_long(), q.start);
        ASSERT_TRUE(c.state(q.start));
        EXPECT_EQ(c.cb8(cb::BUSY), 0xFF);  // every press sets it again
        c.set_f32(tb::ATTACK_BITS, 0x00001000);
        ASSERT_TRUE(c.state(q.release));
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
        EXPECT_EQ(c.state_long(), BIT_12_CLEAR);
        EXPECT_FALSE(c.ended());
        // Every bit but 12 is set. The chain ends here, so the other attack bits do not hold this
        // wait.
        c.set_f32(tb::ATTACK_BITS, 0xFFFFEFFF);
        ASSERT_TRUE(c.state(BIT_12_CLEAR));
        EXPECT_TRUE(c.ended());
    }
}

// One probe sequence: its first state, the probe state it enters after the random button, and the
// stick, command_a and next state of its attack-bits branch. A command_a of 0 means the branch
// leaves that field and its frame count at 0. height_first marks the sequence that tests the
// height before the other fighter's lane, which shows in the cycle count.
struct Sequence {
    uint32_t state, probe;
    uint8_t stick, command_a;
    uint32_t next;
    bool height_first;
};
const Sequence SEQUENCES[] = {{0x05EAFE, 0x05EB28, 3, 0, WATCH_LANE, false},
                              {0x05EB4E, 0x05EB78, 7, 0, WATCH_LANE, false},
                              {0x05EB9E, 0x05EBC8, 3, 1, LANE_RELEASE, false},
                              {0x05EC1A, 0x05EC42, 7, 2, LANE_RELEASE_B, true}};

TEST(LaneSequences, OnTheOtherLaneTheAttackBitsChooseTheStickOrTheRelease) {
    struct Case {
        uint32_t attack_bits;
        int outcome;  // 0: the sequence's next, 1: stays in the $1F38 wait, 2: the action-list wait
    };
    for (const Sequence& q : SEQUENCES) {
        // Bits 11 and 5 ($0820) are tested first and choose the stick. They also lie inside $1F38,
        // so testing that mask first would send these two cases to the release. Bits 12 and 3 are
        // in $1F38 only and hold its wait; bit 16 and 0 are in neither mask and pass through it.
        for (const Case& k : {Case{0x00000800, 0}, Case{0x00000020, 0}, Case{0x00001000, 1}, Case{0x00000008, 1},
                              Case{0x00010000, 2}, Case{0, 2}}) {
            SCOPED_TRACE(testing::Message() << std::hex << q.state << " bits " << k.attack_bits);
            RequestChainMachine c;
            c.set_f8(tb::DEPTH_LANE, 2);
            c.set_f8(tb::DEPTH_LANE, 1, OPPONENT);  // not looked at on this path
            // On the near lane a nonzero height ends the sequence. Here it must have no effect.
            c.set_f32(tb::HEIGHT, 0x00010000);
            c.set_cb8(cb::STICK, 9);
            c.set_cb8(cb::BUTTONS, 9);
            c.set_cb8(cb::STICK - 1, 0x5A);  // the bytes around the stick and buttons stay
            c.set_cb8(cb::BUTTONS + 1, 0x5A);
            c.set_f32(tb::ATTACK_BITS, k.attack_bits);
            ASSERT_TRUE(c.state(q.state));
            EXPECT_FALSE(c.ended());
            EXPECT_EQ(c.cb8(cb::STICK - 1), 0x5A);
            EXPECT_EQ(c.cb8(cb::BUTTONS + 1), 0x5A);
            EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
            if (k.outcome == 0) {
                EXPECT_EQ(c.state_long(), q.next);
                EXPECT_EQ(c.cb8(cb::STICK), q.stick);
                EXPECT_EQ(c.f8(tb::COMMAND_A), q.command_a);
                // A command is held for 6 frames, and the count is written only along with a
                // nonzero command_a.
                EXPECT_EQ(c.f8(tb::COMMAND_A_FRAMES), q.command_a ? 6 : 0);
                EXPECT_EQ(c.m.d(0), k.attack_bits & 0x0820);
            } else {
                // The $1F38 wait already runs within this call: $1000 stays in it, while $00010000
                // has gone on to the action-list wait.
                EXPECT_EQ(c.state_long(), k.outcome == 1 ? WAIT_1F38 : ACTION_LIST_WAIT);
                EXPECT_EQ(c.cb8(cb::STICK), 0);
                EXPECT_EQ(c.m.d(0), k.attack_bits & 0x1F38);
            }
        }
    }
}

TEST(LaneSequences, OnTheNearLaneTheyEndOrPressARandomButton) {
    for (const Sequence& q : SEQUENCES) {
        SCOPED_TRACE(testing::Message() << std::hex << q.state);
        // Both the other fighter's lane and the height stop it; sequence d tests the height first.
        RequestChainMachine both;
        both.set_f8(tb::DEPTH_LANE, 1, OPPONENT);
        both.set_f32(tb::HEIGHT, 0x80000000);
        Block b = both.block(q.state);
        EXPECT_EQ(b.next_pc, RESET_CONTROL_BLOCK);
        // Either obstacle ends the sequence, so with both present only the 4-cycle difference
        // tells which one was tested first.
        EXPECT_EQ(b.cycles, q.height_first ? 96 : 92);
        for (int which = 0; which < 2; ++which) {
            RequestChainMachine e;
            // The lowest bit of the height long is enough to stop the sequence, so the whole long
            // is tested and not just its upper word.
            if (which) e.set_f32(tb::HEIGHT, 0x00000001);
            else e.set_f8(tb::DEPTH_LANE, 0xFF, OPPONENT);
            ASSERT_TRUE(e.state(q.state));
            EXPECT_TRUE(e.ended());
        }
        for (uint8_t random : {uint8_t{0x02}, uint8_t{0x81}}) {
            RequestChainMachine c;
            c.set_cb8(cb::STICK, 9);
            ASSERT_TRUE(c.state(q.state, {random}));
            EXPECT_EQ(c.cb8(cb::STICK), 0);
            EXPECT_EQ(c.cb8(cb::BUTTONS), random & 1 ? 8 : 5);
            EXPECT_EQ(c.state_long(), q.probe);
        }
    }
}

TEST(LaneSequences, TheProbesWaitUntilTheProbeClearsZAndKeepTheButton) {
    for (const Sequence& q : SEQUENCES) {
        SCOPED_TRACE(testing::Message() << std::hex << q.probe);
        RequestChainMachine w;
        w.set_state(q.probe);
        w.set_f8(tb::DEPTH_LANE, 1);
        // Bit 5 and bit 11 would both choose the stick branch, but on lane 1 the probe answers
        // zero for bit 11, so the state holds and the button stays down.
        w.set_f32(tb::ATTACK_BITS, 0x00000820);  // bit 11: the probe answers Z set
        w.set_cb8(cb::BUTTONS, 5);
        ASSERT_TRUE(w.state(q.probe));
        EXPECT_EQ(w.state_long(), q.probe);
        EXPECT_EQ(w.cb8(cb::BUTTONS), 5);

        // Back on the near lane the probe answers Z clear and the branch is taken anyway.
        RequestChainMachine c;
        c.set_state(q.probe);
        c.set_f32(tb::ATTACK_BITS, 0x00000020);
        c.set_cb8(cb::BUTTONS, 8);
        ASSERT_TRUE(c.state(q.probe));
        // These next states end at once on the near lane. The state long still holds the next
        // state, so it was stored without being run in this call.
        EXPECT_EQ(c.state_long(), q.next);
        EXPECT_EQ(c.cb8(cb::STICK), q.stick);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 8);
        EXPECT_EQ(c.f8(tb::COMMAND_A), q.command_a);

        RequestChainMachine r;
        r.set_state(q.probe);
        r.set_f32(tb::ATTACK_BITS, 0x00000100);
        // Bit 8 is outside $0820 but inside $1F38. The probe state therefore takes the release,
        // which clears the button that the stick branch keeps.
        r.set_cb8(cb::BUTTONS, 8);
        ASSERT_TRUE(r.state(q.probe));
        EXPECT_EQ(r.state_long(), WAIT_1F38);
        EXPECT_EQ(r.cb8(cb::BUTTONS), 0);
    }
}

TEST(LaneSequences, TheEntryInsideSequenceAsLaneTestOrsD7ThenTestsTheHeight) {
    for (uint32_t height : {0u, 0x00010000u}) {
        SCOPED_TRACE(height);
        RequestChainMachine c;
        c.m.d(7) = 0x00000004;
        c.set_f32(tb::HEIGHT, height);
        c.set_f8(tb::DEPTH_LANE, 1, OPPONENT);  // skipped: the lane test is inside the ORs
        ASSERT_TRUE(c.state(SEQUENCE_A_INNER, {0}));
        // The bytes of the lane test run as ORs into D7, and the 4 set beforehand is already among
        // the bits of the result. The height test after them still works: 0 goes on to the probe
        // state, nonzero ends.
        EXPECT_EQ(c.m.d(7), 0x66264B2Fu);
        EXPECT_EQ(c.ended(), height != 0);
        EXPECT_EQ(c.state_long(), height ? 0u : SEQUENCES[0].probe);
    }
}

TEST(LaneSequences, TheLaneReleaseWaitsForBit9OrEndsOnTheNearLane) {
    RequestChainMachine e;
    ASSERT_TRUE(e.state(LANE_RELEASE));
    EXPECT_TRUE(e.ended());
    RequestChainMachine c;
    c.set_state(LANE_RELEASE);
    c.set_f8(tb::DEPTH_LANE, 1);
    c.set_f8(tb::COMMAND_A, 1);
    // Every bit but 9 is set, so the state holds and command_a stays at 1. With $0200 alone the
    // command is released and the lane watch follows.
    c.set_f32(tb::ATTACK_BITS, 0xFFFFFDFF);
    ASSERT_TRUE(c.state(LANE_RELEASE));
    EXPECT_EQ(c.state_long(), LANE_RELEASE);
    EXPECT_EQ(c.f8(tb::COMMAND_A), 1);
    c.set_f32(tb::ATTACK_BITS, 0x00000200);
    ASSERT_TRUE(c.state(LANE_RELEASE));
    EXPECT_EQ(c.state_long(), WATCH_LANE);
    EXPECT_EQ(c.f8(tb::COMMAND_A), 0);
}

}  // namespace
