// The fighter after its split: the hold of the split action, the drifting fall, the landing and
// the two countdowns before the closing action; and the two entries inside the MOVE.L at $04D504.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// These are the handler addresses of four successive states. A state stores the next one's address
// when it ends, and the hold's end and the first count's end also run the next state in the same
// pass.
constexpr uint32_t HOLD = 0x04D4B8, FALLING = 0x04D50A, FIRST_COUNT = 0x04D570, SECOND_COUNT = 0x04D582;

TEST(Block6SplitFighter, HoldWaitsForTheEndOfTheAnimation) {
    Split b;
    b.stand_in_drift();
    ASSERT_TRUE(b.pass(HOLD));
    // Each recorded pair is the routine called and the address it returns to, so the list pins the
    // call sites as well as their order.
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{UPDATE_FIGHTER, 0x04D4C6}, {HIT_LIST, 0x04D4CC}}));
    EXPECT_EQ(b.handler_of(P1), HOLD);
    EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);  // no end check
}

TEST(Block6SplitFighter, HoldEndStartsTheFallInTheSameFrame) {
    Split b;
    b.stand_in_drift();
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    // The parent's $FE has bit 0 clear while the fighter's own bit is set, so a result of 0 can
    // come only from overwriting, not from merging the two.
    b.m.write8(GRANDPARENT + SIDE_BITS, 0xFE);
    b.m.write8(P1 + SIDE_BITS, 0x01);
    b.m.write32(P1 + VSPEED, 0x1234);
    b.m.write16(P1 + COUNT, 9);
    // A gravity result above 0 means still falling. Without it the fall that runs in this same
    // pass would land at once and replace action $147 and the handler checked below.
    b.gravity_result = 1;
    ASSERT_TRUE(b.pass(HOLD));
    EXPECT_EQ(b.m.read8(P1 + SIDE_BITS), 0x00);  // bit 0 of the parent's only
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00001800u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0u);
    EXPECT_EQ(b.m.read16(P1 + COUNT), 0);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0147}));
    EXPECT_EQ(b.handler_of(P1), FALLING);
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{SET_OBJECT_ACTION, 0x04D504}, {GRAVITY_STEP, 0x04D510},
                                                       {RANDOM_DRIFT_STEP, 0x04D518}, {UPDATE_FIGHTER, 0x04D51E},
                                                       {HIT_LIST, 0x04D524}}));
}

TEST(Block6SplitFighter, LandingStartsTheCountdowns) {
    // Zero and a negative result both count as landed; only a result above 0 keeps the fall going.
    for (int32_t result : {0, -1}) {
        Split b;
        b.stand_in_drift();
        b.set_motion(0x55);
        b.gravity_result = result;
        ASSERT_TRUE(b.pass(FALLING));
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0149}));
        EXPECT_EQ(b.m.read16(P1 + COUNT), 11);
        EXPECT_EQ(b.m.read8(P1 + ROUTINE_TIMER), 6);
        EXPECT_EQ(b.handler_of(P1), FIRST_COUNT);
        // Gravity is stepped before the drift, so the landing frame leaves the fall without
        // drifting once more.
        EXPECT_EQ(b.s.count(RANDOM_DRIFT_STEP), 0);
    }
}

TEST(Block6SplitFighter, CountdownsEndInTurn) {
    struct Case {
        uint32_t entry;
        uint16_t count;
        uint8_t timer;
        uint32_t handler;  // afterwards
        bool closes;
    };
    // A count of 2 goes to 1 and stays, while 1 goes to 0 and moves on, stepping the timer in the
    // same pass; with a timer of 1 that pass also closes. The tests are signed and heed overflow:
    // $8000 less 1 gives $7FFF but counts as below zero, and so does a timer of $80.
    const Case cases[] = {
        {FIRST_COUNT, 2, 6, FIRST_COUNT, false},     {FIRST_COUNT, 1, 6, SECOND_COUNT, false},
        {FIRST_COUNT, 1, 1, SECOND_COUNT, true},     {FIRST_COUNT, 0x8000, 6, SECOND_COUNT, false},
        {FIRST_COUNT, 0, 3, SECOND_COUNT, false},    {SECOND_COUNT, 0, 2, SECOND_COUNT, false},
        {SECOND_COUNT, 0, 0x81, SECOND_COUNT, true}, {SECOND_COUNT, 0, 0x80, SECOND_COUNT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.count << " " << int(c.timer));
        Split b;
        b.m.write16(P1 + COUNT, c.count);
        b.m.write8(P1 + ROUTINE_TIMER, c.timer);
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.handler_of(P1), c.handler);
        // Byte +117 gets $84 at the change from the first count to the second, not on passes that
        // begin in the second.
        EXPECT_EQ(b.m.read8(P1 + BYTE_117), c.handler == SECOND_COUNT && c.entry == FIRST_COUNT ? 0x84 : 0);
        if (c.closes) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
            // The closing pass calls the finish instead of the update and the hit list, never
            // both.
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, FINISH_CHILD}));
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        }
        EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);
    }
}

TEST(Block6SplitFighter, EntriesInsideTheHandlerStore) {
    {
        Split b;
        b.stand_in_drift();
        b.m.d(4) = 0x12345681;
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(0x04D506));
        EXPECT_EQ(b.m.d(4), 0x1234568Bu);
        EXPECT_EQ(b.s.calls_to(GRAVITY_STEP).at(0).return_address, 0x04D510u);
    }
    {
        Split b;
        b.stand_in_drift();
        // Both operands are predecremented bytes, so A2 goes from $101002 to $101001 for the
        // source and $101000 for the destination.
        b.m.a(2) = 0x101002;
        b.m.write8(0x101001, 0x80);
        b.m.write8(0x101000, 0x80);
        b.m.a(4) = P1;
        b.m.flag(FLAG_X) = 0;
        // ADDX clears Z on a nonzero result but never sets it, so Z has to be set beforehand to be
        // seen kept. $80 + $80 + 0 gives $100: the byte is 0, with carry, extend and overflow set.
        b.m.flag(FLAG_Z) = 1;
        b.gravity_result = 1;
        b.s.stand_in(GRAVITY_STEP);  // keep the flags of the ADDX for the call's record
        ASSERT_TRUE(b.m.call(0x04D508));
        const services::ServiceCall call = b.s.calls_to(GRAVITY_STEP).at(0);
        EXPECT_EQ(b.m.read8(0x101000), 0x00);
        EXPECT_EQ(call.a(2), 0x101000u);
        EXPECT_EQ(call.ccr() & 0x1F, 0x17);  // X, Z (kept), V and C set, N clear
    }
}

}  // namespace
