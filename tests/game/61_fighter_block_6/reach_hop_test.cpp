// The reach hop out of reach (flying on, or landing back into the turn) and the 90-frame
// countdown, whose 91st frame ends the move.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// Runs single handlers of the hop on the SECOND object through partner_pass, with the reach test
// forced to miss, and follows the stored handler, the cleared motion and the routines called.
constexpr uint32_t REACH_FRAME = 0x04E160, COUNTDOWN = 0x04E248, TURN_WAIT = 0x04E0D6;

struct ReachHop : Split {
    ReachHop() {
        m.write32(SECOND + OPPONENT, P2);
        s.stand_in(TURN);
        // Z clear is the answer that sends the frame on to the gravity step.
        s.stand_in(REACH_TEST, [](services::ServiceContext& g) { g.m.flag(FLAG_Z) = 0; });
    }
};

TEST(Block6ReachHop, OutOfReachItFliesOnOrLandsIntoTheTurn) {
    // Only a positive D0 keeps the hop in the air; 0 already counts as a landing, just as -1 does.
    for (int32_t d0 : {1, 0, -1}) {
        ReachHop b;
        b.gravity_result = d0;
        b.set_motion_of(SECOND, 0x44);
        ASSERT_TRUE(b.partner_pass(REACH_FRAME));
        if (d0 > 0) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{REACH_TEST, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.handler_of(SECOND), REACH_FRAME);
            continue;
        }
        EXPECT_TRUE(b.motion_cleared_of(SECOND)) << d0;
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0034}));
        EXPECT_EQ(b.s.count(TURN), 1);
        EXPECT_EQ(b.handler_of(SECOND), TURN_WAIT);
    }
}

TEST(Block6ReachHop, TheCountdownRunsNinetyOneFrames) {
    ReachHop b;
    b.m.write16(SECOND + COUNT, 90);
    int frames = 0;
    // The limit of 200 stops the loop if the move never finishes.
    while (b.s.count(FINISH_CHILD) == 0 && frames < 200) {
        ASSERT_TRUE(b.partner_pass(COUNTDOWN));
        ++frames;
    }
    EXPECT_EQ(frames, 91);
    // The finishing frame is counted in frames, but adds no countdown step and no fighter update.
    EXPECT_EQ(b.s.count(COUNTDOWN_STEP), 90);
    EXPECT_EQ(b.s.count(UPDATE_FIGHTER), 90);
}

}  // namespace
