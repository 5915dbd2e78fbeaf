// The walker's leaping variants (walk, rise, high rise, fall, walk again) and the bounce relaunch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "walker_object_fixture.h"

namespace {

using namespace walker;

// LEAP_START is the walk's set-up, entered by the variants and again when the fall lands. It runs
// on into the walk step in the same pass, so the handler left behind is WALK, not LEAP_START.
constexpr uint32_t LEAP_START = 0x0152C2, WALK = 0x0152DE, RISE = 0x015310, HIGH_RISE = 0x015344,
                   FALL = 0x015376, BOUNCE = 0x0153BA;

TEST(WalkerLeap, EachVariantStartsItsActionAndTheWalk) {
    // The four starts differ only in their action; the motion values and the handler afterwards
    // must be the same for each.
    for (auto [start, action] : {std::pair<uint32_t, const char*>{0x015266, "action 52"}, {0x01527E, "action 54"},
                                 {0x015296, "action 53"}, {0x0152AE, "action 55"}}) {
        SCOPED_TRACE(action);
        Object o;
        o.m.write32(BLOCK, start);
        // The acceleration, height and height speed start nonzero, so the zeros read back prove
        // that the set-up clears them.
        o.m.write32(o.at(ACCEL_X), 0x11111111);
        o.m.write32(o.at(HEIGHT), 0x00050000);
        o.m.write32(o.at(VEL_HEIGHT), 0x00010000);
        o.m.write16(o.at(POS_X), 100);
        o.pass();
        EXPECT_EQ(o.log(), (std::vector<std::string>{action, "update", "display"}));
        EXPECT_EQ(o.m.read32(o.at(ACCEL_X)), 0u);
        EXPECT_EQ(o.m.read32(o.at(HEIGHT)), 0u);
        EXPECT_EQ(o.m.read32(o.at(VEL_HEIGHT)), 0u);
        // $FFFEE000 is -$12000, or -1.125 in 16.16.
        EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFEE000u);
        // The count is already one down from 120, because the first walk step runs in the set-up's
        // pass.
        EXPECT_EQ(o.m.read16(o.at(COUNTDOWN)), 119);
        EXPECT_EQ(o.handler(), WALK);
    }
}

TEST(WalkerLeap, WalkStepRemovesAtMinus16AndRisesOnTheBorrow) {
    struct Case {
        int16_t x;
        uint16_t countdown;
        uint32_t handler;
        std::vector<std::string> log;
    };
    // The row with X -16 and count 0 meets both conditions at once: removal wins, with no gravity
    // step, update or display.
    for (const Case& c : {Case{-16, 5, REMOVE_TASK, {}}, Case{-15, 5, WALK, FRAME_TAIL}, Case{-16, 0, REMOVE_TASK, {}},
                          Case{50, 0, RISE, {"gravity", "update", "display"}}}) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.countdown);
        Object o;
        o.m.write32(BLOCK, WALK);
        o.m.write16(o.at(POS_X), static_cast<uint16_t>(c.x));
        o.m.write16(o.at(COUNTDOWN), c.countdown);
        // A leftover vertical speed that the start of the rise must discard; if it survived, the
        // step would give $31000 instead of $1000.
        o.m.write32(o.at(VSPEED), 0x00030000);
        o.m.write32(o.at(VEL_X), 0xFFFEE000);
        o.pass();
        EXPECT_EQ(o.handler(), c.handler);
        EXPECT_EQ(o.log(), c.log);
        if (c.handler == RISE) {
            // Gravity is subtracted from the speed, so the negative value -$1000 lifts the object:
            // 0 - (-$1000) = $1000. The same pass takes $400 off the leftward speed, from
            // $FFFEE000 to $FFFEE400.
            EXPECT_EQ(o.m.read32(o.at(GRAVITY)), 0xFFFFF000u);
            EXPECT_EQ(o.m.read32(o.at(VSPEED)), 0x00001000u) << "cleared, then raised by the step";
            EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFEE400u);
        }
    }
}

// The rise tests the height before its gravity step; at 16 the high rise takes over in the same
// pass and the speed gains $400 twice.
TEST(WalkerLeap, RiseTurnsIntoTheHighRiseAtHeight16) {
    struct Case {
        uint32_t height;
        uint32_t handler, gravity, vel_x;
    };
    // $000FFFFF is one unit below 16.0 and keeps rising. $FFFF0000 is -1.0, so the height is
    // compared as signed; read as unsigned it would count as far above 16.
    for (const Case& c : {Case{0x000FFFFF, RISE, 0xFFFFF000, 0xFFFEE400}, Case{0x00100000, HIGH_RISE, 0x800, 0xFFFEE800},
                          Case{0xFFFF0000, RISE, 0xFFFFF000, 0xFFFEE400}}) {
        SCOPED_TRACE(c.height);
        Object o;
        o.m.write32(BLOCK, RISE);
        o.m.write32(o.at(HEIGHT), c.height);
        o.m.write32(o.at(GRAVITY), 0xFFFFF000);
        o.m.write32(o.at(VSPEED), 0x00020000);
        o.m.write32(o.at(VEL_X), 0xFFFEE000);
        o.pass();
        EXPECT_EQ(o.handler(), c.handler);
        EXPECT_EQ(o.m.read32(o.at(GRAVITY)), c.gravity);
        EXPECT_EQ(o.m.read32(o.at(VEL_X)), c.vel_x);
        // A single gravity entry in the switching row too shows that the rise hands over before
        // its own step, and only the high rise's step runs.
        EXPECT_EQ(o.log(), (std::vector<std::string>{"gravity", "update", "display"}));
    }
}

TEST(WalkerLeap, HighRiseFallsWhenTheSpeedIsZeroOrLess) {
    struct Case {
        uint32_t vspeed;  // before the step; gravity $800 takes it down
        uint32_t handler;
    };
    // The speed is tested after the step: $801 - $800 leaves 1 and the climb goes on, $800 leaves
    // exactly 0 and falls, and $100 leaves -$700 and falls.
    for (const Case& c : {Case{0x801, HIGH_RISE}, Case{0x800, FALL}, Case{0x100, FALL}}) {
        SCOPED_TRACE(c.vspeed);
        Object o;
        o.m.write32(BLOCK, HIGH_RISE);
        o.m.write32(o.at(GRAVITY), 0x800);
        o.m.write32(o.at(VSPEED), c.vspeed);
        o.m.write32(o.at(HEIGHT), 0x00180000);
        o.m.write32(o.at(VEL_X), 0xFFFF0000);
        o.pass();
        EXPECT_EQ(o.handler(), c.handler);
        EXPECT_EQ(o.log(), (std::vector<std::string>{"gravity", "update", "display"}));
        if (c.handler == FALL) {
            // The fall sets a height speed of -0.5 ($FFFF8000), whatever speed the climb ended
            // with.
            EXPECT_EQ(o.m.read32(o.at(VEL_HEIGHT)), 0xFFFF8000u);
            EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFF0000u) << "+$400 by the high rise, -$400 by the fall";
        } else {
            EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFF0400u);
        }
    }
}

TEST(WalkerLeap, FallWalksAgainAtHeightZeroOrBelow) {
    struct Case {
        uint32_t height;
        uint32_t handler, vel_x;
        std::vector<std::string> log;
    };
    // One unit above the ground still falls, and its X speed goes from $FFFF0000 to $FFFEFC00. At
    // 0 or -0.25 ($FFFFC000) the walk's set-up overwrites that result with $FFFEE000 and puts the
    // height back to exactly 0.
    for (const Case& c : {Case{0x00000001, FALL, 0xFFFEFC00, FRAME_TAIL}, Case{0, WALK, 0xFFFEE000, FRAME_TAIL},
                          Case{0xFFFFC000, WALK, 0xFFFEE000, FRAME_TAIL}}) {
        SCOPED_TRACE(c.height);
        Object o;
        o.m.write32(BLOCK, FALL);
        o.m.write32(o.at(HEIGHT), c.height);
        o.m.write32(o.at(VEL_HEIGHT), 0xFFFF8000);
        o.m.write32(o.at(VEL_X), 0xFFFF0000);
        // A landing row runs the walk step in the same pass, so X has to be above -16 or the
        // object would be removed instead of walking.
        o.m.write16(o.at(POS_X), 100);
        o.m.write16(o.at(COUNTDOWN), 7);
        o.pass();
        EXPECT_EQ(o.handler(), c.handler);
        EXPECT_EQ(o.m.read32(o.at(VEL_X)), c.vel_x);
        EXPECT_EQ(o.log(), c.log);
        if (c.handler == WALK) {
            EXPECT_EQ(o.m.read32(o.at(HEIGHT)), 0u);
            EXPECT_EQ(o.m.read32(o.at(VEL_HEIGHT)), 0u);
            EXPECT_EQ(o.m.read16(o.at(COUNTDOWN)), 119);
        }
    }
}

TEST(WalkerLeap, SpentBudgetAtTheFallsBackEdgeResumesAtTheWalkSetUp) {
    Object o;
    o.m.write32(o.at(HEIGHT), 0);
    o.m.write32(o.at(VEL_X), 0xFFFF0000);
    // With no budget left, the run stops at the branch back to the set-up. The fall's -$400 is
    // already stored, but the walk speed $FFFEE000 is not, and nothing has been updated or drawn.
    o.m.run_block(FALL, 0);
    EXPECT_EQ(o.m.pc(), LEAP_START);
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFEFC00u);
    EXPECT_TRUE(o.log().empty());
}

TEST(WalkerBounce, RelaunchHopsAgainUntilMinus32) {
    struct Case {
        int16_t x;
        uint32_t handler;
        std::vector<std::string> log;
    };
    // The bounce has its own left limit: it goes on at -31, where the walk would already have
    // removed the object at -16.
    for (const Case& c : {Case{-32, REMOVE_TASK, {}}, Case{-31, AIRBORNE_STEP, FRAME_TAIL}}) {
        SCOPED_TRACE(c.x);
        Object o;
        o.m.write32(BLOCK, BOUNCE);
        o.m.write16(o.at(POS_X), static_cast<uint16_t>(c.x));
        o.pass();
        EXPECT_EQ(o.handler(), c.handler);
        EXPECT_EQ(o.log(), c.log);
        // A gravity step in this pass would have left $7000, so the kept row also shows that the
        // hop's first pass takes nothing off the launch speed.
        EXPECT_EQ(o.m.read32(o.at(VSPEED)), 0x00008000u) << "stored before the X test";
        EXPECT_EQ(o.m.read32(o.at(GRAVITY)), 0x00001000u);
        if (c.handler == AIRBORNE_STEP) {
            // The relaunch stores its own address as the pending handler, while the airborne step
            // takes the handler slot.
            EXPECT_EQ(o.m.read32(o.at(PENDING)), BOUNCE);
        }
    }
}

}  // namespace
