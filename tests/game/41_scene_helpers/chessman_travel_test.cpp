// The CHESSMAN object's travel: unseen until its parent's phase 2, the answer $FFFE, a drawn wait
// for phase 3, 30 more passes, a walk of 64 passes, the arrival exactly on the target with the
// arrival task created, and the hold whose run-out answers $FFFD. Phase 15 lands it at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "41_scene_helpers/chessman_fixture.h"

namespace {

using namespace chessman;

constexpr uint32_t START_X = 0x00300000, START_Y = 0x00800000;
constexpr uint32_t GOAL_X = 0x00700000, GOAL_Y = 0x00600000;

// A CHESSMAN as its set-up leaves it: on its start square, facing right towards the target,
// with a 64th of the distance as its speed.
struct Travel : Board {
    Travel() {
        m.write32(CHESSMAN + POS_X, START_X);
        m.write32(CHESSMAN + POS_Y, START_Y);
        m.write32(CHESSMAN + TARGET_X, GOAL_X);
        m.write32(CHESSMAN + TARGET_Y, GOAL_Y);
        m.write32(CHESSMAN + SPEED_X, (GOAL_X - START_X) / 64);
        m.write8(CHESSMAN + FACING, 0);
        start(WAIT_PHASE_2);
    }
    // The parent's signal word keeps what it held: the arrival does not answer.
    void expect_arrived_this_pass(uint16_t signal_held = 0) {
        EXPECT_EQ(m.read32(CHESSMAN + POS_X), GOAL_X);
        EXPECT_EQ(m.read32(CHESSMAN + POS_Y), GOAL_Y);
        EXPECT_EQ(m.read32(CHESSMAN + VEL_X), 0u);
        EXPECT_EQ(m.read32(CHESSMAN + VEL_Y), 0u);
        EXPECT_EQ(scale_returns, std::vector<uint32_t>{0x021978});
        EXPECT_EQ(s.created(), (std::vector<Created>{{ARRIVAL_TASK, 0x8230, CHESSMAN}}));
        // The hold runs at once: $FFFF counted down to $FFFE, drawn.
        EXPECT_EQ(m.read16(CHESSMAN + COUNTDOWN), 0xFFFEu);
        EXPECT_EQ(handler(), HOLD);
        EXPECT_TRUE(drawn());
        EXPECT_EQ(signal(), signal_held);
    }
};

TEST(ChessmanTravel, WholeJourneyFromPhase2ToTheFinalAnswer) {
    Travel t;
    for (uint16_t phase : {0, 1, 3, 15, 0xFFFF}) {  // only phase 2 is awaited here
        t.phase(phase);
        t.pass();
        EXPECT_EQ(t.handler(), WAIT_PHASE_2) << phase;
        EXPECT_TRUE(t.s.routines().empty()) << phase;
        EXPECT_EQ(t.signal(), 0u);
    }

    // Phase 2: the answer, and in the same pass the wait for phase 3 draws it.
    t.phase(2);
    t.pass();
    EXPECT_EQ(t.signal(), 0xFFFEu);
    EXPECT_EQ(t.handler(), WAIT_PHASE_3);
    EXPECT_TRUE(t.drawn());
    t.pass();
    EXPECT_EQ(t.handler(), WAIT_PHASE_3);
    EXPECT_TRUE(t.drawn());

    // Phase 3: thirty more passes on the start square, drawn; the walk starts in the 31st.
    t.phase(3);
    for (int n = 1; n <= 30; ++n) {
        t.pass();
        EXPECT_EQ(t.handler(), PAUSE) << n;
        EXPECT_EQ(t.m.read16(CHESSMAN + COUNTDOWN), 30 - n) << n;
        EXPECT_TRUE(t.drawn()) << n;
        EXPECT_EQ(t.m.read32(CHESSMAN + POS_X), START_X) << n;
    }
    t.pass();
    EXPECT_EQ(t.handler(), WALK);
    EXPECT_EQ(t.m.read32(CHESSMAN + VEL_Y), static_cast<uint32_t>(int32_t(GOAL_Y - START_Y) / 64));
    EXPECT_EQ(t.m.read32(CHESSMAN + VEL_X), (GOAL_X - START_X) / 64);
    EXPECT_EQ(t.s.count(VELOCITY_FROM_SPEED), 1);
    EXPECT_EQ(t.m.read16(CHESSMAN + COUNTDOWN), 63u);
    EXPECT_EQ(t.scale_returns, std::vector<uint32_t>{0x02195A});
    EXPECT_TRUE(t.drawn());
    EXPECT_EQ(t.m.read32(CHESSMAN + POS_X), START_X + (GOAL_X - START_X) / 64);

    // 63 more walking passes, then the 65th arrives.
    for (int n = 2; n <= 64; ++n) {
        t.pass();
        EXPECT_EQ(t.handler(), WALK) << n;
        EXPECT_TRUE(t.drawn()) << n;
        EXPECT_TRUE(t.s.created().empty()) << n;
    }
    EXPECT_EQ(t.m.read32(CHESSMAN + POS_X), GOAL_X);
    EXPECT_EQ(t.m.read32(CHESSMAN + POS_Y), GOAL_Y);
    t.pass();
    t.expect_arrived_this_pass(0xFFFE);

    // The arrival task gives the hold count; it runs out in the pass that counts below zero.
    t.m.write16(CHESSMAN + COUNTDOWN, 2);
    for (uint16_t left : {1, 0}) {
        t.pass();
        EXPECT_EQ(t.m.read16(CHESSMAN + COUNTDOWN), left);
        EXPECT_EQ(t.signal(), 0xFFFEu);
        EXPECT_TRUE(t.drawn());
    }
    t.pass();
    EXPECT_EQ(t.signal(), 0xFFFDu);
    EXPECT_EQ(t.m.read16(CHESSMAN + COUNTDOWN), 0xFFFFu);
    EXPECT_EQ(t.handler(), HOLD);
    EXPECT_TRUE(t.drawn());
    EXPECT_TRUE(t.s.created().empty());
}

// The walk covers a 64th of the distance per pass, rounded down; the arrival snaps to the target
// whatever the walk covered.
TEST(ChessmanTravel, VerticalStepIsTheFlooredSixtyFourthAndTheArrivalSnaps) {
    struct Case {
        uint32_t start_y, target_y, vel_y;
    };
    const Case cases[] = {
        {0x00100001, 0x00200000, 0x00003FFF},
        {0x00200000, 0x00100001, 0xFFFFC000},
        {0x00200000, 0x00200000, 0x00000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.start_y << " -> " << c.target_y);
        Travel t;
        t.m.write32(CHESSMAN + POS_Y, c.start_y);
        t.m.write32(CHESSMAN + TARGET_Y, c.target_y);
        t.m.write16(CHESSMAN + COUNTDOWN, 0);
        t.phase(3);
        t.start(PAUSE);
        t.pass();
        EXPECT_EQ(t.m.read32(CHESSMAN + VEL_Y), c.vel_y);
        for (int n = 2; n <= 65; ++n) t.pass();
        EXPECT_EQ(t.m.read32(CHESSMAN + POS_Y), c.target_y);
        EXPECT_EQ(t.handler(), HOLD);
    }
}

// A skip (phase 15) in the phase-3 wait, the pause or the walk lands the object in that pass.
TEST(ChessmanTravel, PhaseFifteenLandsAtOnceFromEveryMovingState) {
    for (uint32_t state : {WAIT_PHASE_3, PAUSE, WALK}) {
        SCOPED_TRACE(testing::Message() << std::hex << state);
        Travel t;
        t.m.write16(CHESSMAN + COUNTDOWN, 20);
        t.m.write32(CHESSMAN + VEL_X, 0x12345);
        t.m.write32(CHESSMAN + VEL_Y, 0x6789);
        t.phase(15);
        t.start(state);
        t.pass();
        t.expect_arrived_this_pass();
        EXPECT_EQ(t.s.count(VELOCITY_FROM_SPEED), 0);
    }
}

// The pause and the walk count a word down and end only on its borrow: a count of $8000 or more
// goes on counting, as 1 does; only 0 ends the state in this pass.
TEST(ChessmanTravel, PauseAndWalkEndOnlyOnTheBorrow) {
    for (uint32_t state : {PAUSE, WALK}) {
        for (uint16_t count : {0, 1, 0x8000, 0x8001, 0xFFFF}) {
            SCOPED_TRACE(testing::Message() << std::hex << state << " " << count);
            Travel t;
            t.phase(3);
            t.m.write16(CHESSMAN + COUNTDOWN, count);
            t.start(state);
            t.pass();
            if (count != 0) {
                EXPECT_EQ(t.handler(), state);
                EXPECT_EQ(t.m.read16(CHESSMAN + COUNTDOWN), uint16_t(count - 1));
                EXPECT_TRUE(t.s.created().empty());
            } else if (state == PAUSE) {
                EXPECT_EQ(t.handler(), WALK);
                EXPECT_EQ(t.m.read16(CHESSMAN + COUNTDOWN), 63u);
            } else {
                t.expect_arrived_this_pass();
            }
            EXPECT_TRUE(t.drawn());
        }
    }
}

// Phases other than 3 and 15 keep the object waiting, drawn, where it stands.
TEST(ChessmanTravel, PhaseThreeWaitIgnoresOtherPhases) {
    for (uint16_t phase : {0, 1, 2, 4, 14, 16, 0xFFFF}) {
        Travel t;
        t.phase(phase);
        t.start(WAIT_PHASE_3);
        t.pass();
        EXPECT_EQ(t.handler(), WAIT_PHASE_3) << phase;
        EXPECT_TRUE(t.drawn()) << phase;
        EXPECT_EQ(t.m.read32(CHESSMAN + POS_X), START_X) << phase;
    }
}

// Entered at $021900, the skip branch tests the Z flag as it stands.
TEST(ChessmanTravel, EntryAtTheSkipBranchTestsTheFlagsAsTheyStand) {
    for (bool z : {true, false}) {
        Travel t;
        t.m.write16(CHESSMAN + COUNTDOWN, 5);
        t.phase(15);
        t.m.a(4) = CHESSMAN;
        set_ccr(t.m, z ? 0x04 : 0x00);
        t.m.run_block(0x021900);
        if (z) {
            EXPECT_EQ(t.m.read32(CHESSMAN + POS_X), GOAL_X);
            EXPECT_EQ(pending_call(t.m), (RecordedCall{SET_SCALE, 0x021978}));
        } else {
            EXPECT_EQ(t.m.read16(CHESSMAN + COUNTDOWN), 4u);
            EXPECT_EQ(pending_call(t.m), (RecordedCall{UPDATE, 0x021912}));
        }
    }
}

// Entered inside the pause's branch, decrement and update call, the words run as ORs into memory
// and D0 (N from D0's low byte, Z, V and C clear, X kept) and then make the display call that
// returns to the pause's RTS. The countdown and the object are left alone.
TEST(ChessmanTravel, EntriesInsideThePausesWordsOrIntoMemoryAndD0) {
    struct Case {
        uint32_t entry;
        bool predecrement;  // ORI.W #$536C,-(A6) first
        bool or_into_a0;    // ORI.B #$B9,(A0)
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& c : {Case{0x021902, true, true, 78, 5}, Case{0x021906, false, true, 60, 4},
                          Case{0x02190E, false, false, 28, 2}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Travel t;
        t.m.write16(CHESSMAN + COUNTDOWN, 5);
        t.m.a(4) = CHESSMAN;
        t.m.a(6) = 0x100902;
        t.m.a(0) = 0x100A00;
        t.m.d(0) = 0x12345601;
        t.m.write16(0x100900, 0x0081);
        t.m.write16(0x100902, 0x4400);
        t.m.write8(0x100A00, 0x04);
        set_ccr(t.m, 0x17);  // X set, Z, V and C set to be cleared
        const Counters before = counters();
        t.m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(pending_call(t.m), (RecordedCall{DISPLAY, 0x021918}));
        EXPECT_EQ(t.m.a(6), c.predecrement ? 0x100900u : 0x100902u);
        EXPECT_EQ(t.m.read16(0x100900), c.predecrement ? 0x53EDu : 0x0081u);
        EXPECT_EQ(t.m.read16(0x100902), 0x4400u);
        EXPECT_EQ(t.m.read8(0x100A00), c.or_into_a0 ? 0xBDu : 0x04u);
        EXPECT_EQ(t.m.d(0), 0x123456F9u);
        EXPECT_EQ(ccr(), 0x18);
        EXPECT_EQ(t.m.read16(CHESSMAN + COUNTDOWN), 5u);
        EXPECT_EQ(t.m.read32(CHESSMAN + POS_X), START_X);
        EXPECT_EQ(t.s.count(UPDATE), 0);
    }
}

}  // namespace
