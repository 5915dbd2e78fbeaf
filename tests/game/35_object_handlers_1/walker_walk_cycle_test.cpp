// The walker's start, walk and speed-up, the hop handler and the random hopper.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "walker_object_fixture.h"

namespace {

using namespace walker;

// Follows the walker through its chain of handlers: start, walk, speed-up and run, with one
// airborne handler shared by the hops. Several stages fall through into the next within one pass,
// so the pass counts include the turn that belongs to both. The tests write a handler and the
// fields it reads into the block, call pass(), then compare the block and the ordered log. The
// airborne handler learns where to go on landing from PENDING, which the hop's set-up fills.
constexpr uint32_t WALK = 0x01516C, SPEEDUP = 0x0151A4, RUN_STEP = 0x0151EC, HOPPER = 0x015394,
                   HOPPER_REHOP = 0x0153BA;

using Log = std::vector<std::string>;

// gravity_step as stated: D0 = the old vspeed when positive, else the old vspeed plus height.
void install_gravity_with_result(Object& o) {
    // Sets the speeds as the fixture's version does but also returns D0, which the airborne
    // handler needs to decide on landing. With speed 0xFFFF0000, height 0x00010000 gives 0 and
    // height 0x00010001 gives 1. A speed of 0 is not positive, so D0 is then the height itself.
    o.s.stand_in(services::GRAVITY_STEP, [&o](services::ServiceContext& g) {
        uint32_t speed = g.read32(o.at(VSPEED));
        g.write32(o.at(VEL_HEIGHT), speed);
        g.write32(o.at(VSPEED), speed - g.read32(o.at(GRAVITY)));
        g.d(0) = static_cast<int32_t>(speed) > 0 ? speed : speed + g.read32(o.at(HEIGHT));
    });
}

TEST(WalkerWalkCycle, WalksOneHundredTwentyOnePassesThenSpeedsUpToTheThirdAction) {
    Object o;
    o.m.write32(BLOCK, WALK_CYCLE);
    o.m.write16(o.at(BASE_ACTION), 0x00B5);
    // Well to the right of the removal limit at -16, so only the countdown can end the walk.
    o.m.write16(o.at(POS_X), 0x0100);
    // A leftover acceleration that the start has to clear.
    o.m.write32(o.at(ACCEL_X), 0x12345678);
    o.pass();
    EXPECT_EQ(o.log(), (Log{"action B5", "update", "display"}));
    EXPECT_EQ(o.m.read32(o.at(ACCEL_X)), 0u);
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFF0000u);
    EXPECT_EQ(o.m.read16(o.at(COUNTDOWN)), 119) << "the first walk step runs in the start pass";
    EXPECT_EQ(o.handler(), WALK);

    int walk_passes = 0;
    // From 119, the 119th pass reaches 0 and the 120th borrows, which ends the walk. With the
    // start pass that makes 121 walk steps.
    while (o.handler() == WALK && walk_passes < 200) {
        o.pass();
        ++walk_passes;
    }
    EXPECT_EQ(walk_passes, 120) << "120 more passes, the last one borrowing";
    EXPECT_EQ(o.log(), (Log{"action B6", "update", "display"})) << "the first speed-up step in the same pass";
    // One speed-up step takes 0x1000 (1/16) off the speed: -1.0 becomes -1.0625.
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFEF000u);
    EXPECT_EQ(o.handler(), SPEEDUP);

    // Starts at 1 because the walk's last pass already took a step. After seven steps the speed is
    // 0xFFFE9000; the eighth reaches the limit 0xFFFE8000 and starts base action + 2.
    int speedup_passes = 1;
    while (o.handler() == SPEEDUP && speedup_passes < 20) {
        o.pass();
        ++speedup_passes;
    }
    EXPECT_EQ(speedup_passes, 8) << "seven drawn speed-up passes, the third action in the eighth";
    EXPECT_EQ(o.log(), (Log{"action B7", "update", "display"})) << "the call returns into the run";
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFE8000u);
    // The run's set-up and its first step follow in that same pass, so 60 is already down to 59.
    EXPECT_EQ(o.m.read16(o.at(COUNTDOWN)), 59);
    EXPECT_EQ(o.handler(), RUN_STEP);
}

TEST(WalkerWalkCycle, OnlyTheWalkRemovesTheObjectAtMinusSixteen) {
    struct Case {
        uint32_t handler;
        uint16_t x;
        uint32_t handler_after;
        Log log;
    };
    // X is compared as a signed word: 0xFFF0 is -16 and goes, 0xFFF1 is -15 and stays, 0x8000 is
    // -32768 and goes. The start handler begins its action before it reaches the walk's test, so
    // that case logs an action but no drawing.
    for (const Case& c : {Case{WALK, 0xFFF0, REMOVE_TASK, {}}, Case{WALK, 0x8000, REMOVE_TASK, {}},
                          Case{WALK, 0xFFF1, WALK, {"update", "display"}},
                          Case{WALK_CYCLE, 0xFFF0, REMOVE_TASK, {"action 56"}},
                          Case{SPEEDUP, 0xFFF0, SPEEDUP, {"update", "display"}}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " x " << c.x);
        Object o;
        o.m.write32(BLOCK, c.handler);
        o.m.write16(o.at(BASE_ACTION), 0x0056);
        o.m.write16(o.at(POS_X), c.x);
        // Neither value lets the handler move on by itself: the walk has passes left, and one
        // speed-up step from -1.0 stays short of the limit.
        o.m.write16(o.at(COUNTDOWN), 10);
        o.m.write32(o.at(VEL_X), 0xFFFF0000);
        o.pass();
        EXPECT_EQ(o.handler(), c.handler_after);
        EXPECT_EQ(o.log(), c.log);
    }
}

TEST(WalkerWalkCycle, SpeedUpAtOrBelowTheLimitStartsTheThirdActionAtOnce) {
    // The step comes before the test, so 0xFFFE9000 lands exactly on the limit. The other two
    // start at the limit and far beyond it.
    for (uint32_t speed : {0xFFFE9000u, 0xFFFE8000u, 0xFFF00000u}) {
        SCOPED_TRACE(testing::Message() << std::hex << speed);
        Object o;
        o.m.write32(BLOCK, SPEEDUP);
        o.m.write16(o.at(BASE_ACTION), 0x0100);
        o.m.write32(o.at(VEL_X), speed);
        o.pass();
        EXPECT_EQ(o.log(), (Log{"action 102", "update", "display"}));
        EXPECT_EQ(o.handler(), RUN_STEP);
    }
}

// Inside the MOVE.W of the base action: ORI.L into D4, ORI.B #$7F into D6, then the action call
// with D0 as it was.
TEST(WalkerWalkCycle, DecodeEntryOrsIntoD4AndD6AndStartsTheActionInD0) {
    Object o;
    // Set beforehand because the fixture's action routine checks bit 6 on each start.
    o.m.write8(o.at(OBJECT_FLAGS), 0x40);
    o.m.d(0) = 0xAAAA0123;
    o.m.d(4) = 0x00000001;
    o.m.d(6) = 0x12345600;
    ASSERT_TRUE(o.m.call(0x0151C8));
    EXPECT_EQ(o.m.d(4), 0x544008EDu);
    // A byte-sized OR: the upper 24 bits of D6 stay.
    EXPECT_EQ(o.m.d(6), 0x1234567Fu);
    EXPECT_EQ(o.log(), (Log{"action 123", "update", "display"}));
    EXPECT_EQ(o.handler(), RUN_STEP);
}

TEST(HopUntilLanded, LandsWhenTheNextHeightIsZeroOrBelow) {
    struct Case {
        uint32_t vspeed, height;
        bool lands;
    };
    for (const Case& c : {Case{0x00010000, 0, false}, Case{0x00000001, 0, false}, Case{0, 0, true},
                          Case{0xFFFF0000, 0x00010000, true}, Case{0xFFFF0000, 0x00010001, false},
                          Case{0xFFFF8000, 0, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vspeed << " " << c.height);
        Object o;
        install_gravity_with_result(o);
        o.m.write32(BLOCK, AIRBORNE_STEP);
        // The top byte 0x8F is there to show that landing copies all 32 bits, not just a 24-bit
        // address.
        o.m.write32(o.at(PENDING), 0x8F0151EC);
        o.m.write32(o.at(VEL_X), 0xFFFF0000);
        o.m.write32(o.at(ACCEL_X), 0xFFFFF000);
        o.m.write32(o.at(VSPEED), c.vspeed);
        o.m.write32(o.at(GRAVITY), 0x2000);
        o.m.write32(o.at(HEIGHT), c.height);
        o.pass();
        EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFEF000u) << "the acceleration is added every pass";
        EXPECT_EQ(o.log(), (Log{"gravity", "update", "display"}));
        if (c.lands) {
            EXPECT_EQ(o.handler(), 0x8F0151ECu) << "the whole pending long";
            EXPECT_EQ(o.m.read32(o.at(HEIGHT)), 0u);
            // The gravity step had just stored the old vertical speed here, so 0 shows that
            // landing clears it.
            EXPECT_EQ(o.m.read32(o.at(VEL_HEIGHT)), 0u);
        } else {
            EXPECT_EQ(o.handler(), AIRBORNE_STEP);
            // Still the starting height: the handler does not add the velocity itself.
            EXPECT_EQ(o.m.read32(o.at(HEIGHT)), c.height);
            EXPECT_EQ(o.m.read32(o.at(VEL_HEIGHT)), c.vspeed);
        }
    }
}

TEST(RandomHopper, PicksTheActionFromBitZeroAndHopsUntilMinusThirtyTwo) {
    struct Case {
        uint8_t random;
        uint16_t x;
        uint16_t action;
        uint32_t handler;
    };
    // Bit 0 alone picks the action: 0xFE gives 0xB3, while 0x01 and 0x03 give 0xB4. For X, 0xFFE1
    // is -31 and stays; 0xFFE0 is -32 and is removed.
    for (const Case& c : {Case{0xFE, 0x0000, 0xB3, AIRBORNE_STEP}, Case{0x01, 0xFFE1, 0xB4, AIRBORNE_STEP},
                          Case{0x03, 0xFFE0, 0xB4, REMOVE_TASK}}) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.random) << " x " << c.x);
        Object o;
        o.m.write32(BLOCK, HOPPER);
        o.m.write16(o.at(POS_X), c.x);
        o.m.write32(o.at(ACCEL_X), 0x1234);
        o.randoms = {c.random};
        o.pass();
        char action[16];
        std::snprintf(action, sizeof action, "action %X", c.action);
        EXPECT_EQ(o.handler(), c.handler);
        EXPECT_EQ(o.m.read32(o.at(ACCEL_X)), 0u);
        EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFEE000u);
        EXPECT_EQ(o.m.read32(o.at(VSPEED)), 0x00008000u);
        EXPECT_EQ(o.m.read32(o.at(GRAVITY)), 0x00001000u);
        // The action and the speeds are set before the X test, so even a removed object has them;
        // only the update and display are skipped.
        if (c.handler == REMOVE_TASK) {
            EXPECT_EQ(o.log(), (Log{action}));
        } else {
            EXPECT_EQ(o.log(), (Log{action, "update", "display"}));
            EXPECT_EQ(o.m.read32(o.at(PENDING)), HOPPER_REHOP);
        }
    }
}

// The walk's end sets bit 6 of the object flags itself before it starts the next action: an object
// whose flag was cleared while walking still gets it back.

TEST(WalkerWalkCycle, WalkEndSetsBitSixBeforeTheNextAction) {
    Object o;
    o.m.write32(BLOCK, WALK);
    o.m.write16(o.at(BASE_ACTION), 0x00B5);
    o.m.write16(o.at(POS_X), 0x0100);
    // At 0 the next decrement borrows, so this single pass ends the walk.
    o.m.write16(o.at(COUNTDOWN), 0);
    // Bit 6 is clear while bits 7 and 0 are set, so a plain store of 0x40 would show up as a lost
    // bit.
    o.m.write8(o.at(OBJECT_FLAGS), 0x81);
    o.m.write32(o.at(VEL_X), 0xFFFF0000);
    o.pass();
    // Stops here on an empty log, because front() on an empty vector is undefined.
    ASSERT_FALSE(o.log().empty());
    EXPECT_EQ(o.log().front(), "action B6");
    EXPECT_EQ(o.m.read8(o.at(OBJECT_FLAGS)), 0xC1) << "only bit 6 added";
}

}  // namespace
