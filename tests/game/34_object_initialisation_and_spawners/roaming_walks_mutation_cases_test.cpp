// The fast walk's two brakes as later passes see them: the task runner enters the handler with
// whatever D0 the previous task left, so each pass must take its step from the block's brake
// step, not from a register that the braking set-up happened to leave holding it.
#include <gtest/gtest.h>

#include "roaming_object_fixture.h"

namespace {

using namespace roaming;

TEST(RoamingWalksMutationCases, EachBrakePassSubtractsTheStoredStepWhateverD0Holds) {
    struct Case {
        const char* what;
        uint32_t handler;
        uint32_t speed, step;  // after the braking set-up's own pass
        int passes_to_stop;    // handler passes, the stop included
    };
    const Case cases[] = {
        // 4.5 braked by a 32nd: 31 more steps reach 0, the 32nd borrows and stops.
        {"positive speed, brake at $012C6E", 0x012C6E, 0x00048000 - 0x2400, 0x00002400, 32},
        // -4.5 braked by a negative 32nd: the step that reaches exactly 0 does not borrow: stop.
        {"negative speed, brake at $012C94", 0x012C94, 0xFFFB8000 + 0x2400, 0xFFFFDC00, 31},
    };
    const uint32_t d0_on_entry[] = {0x00000000, 0x12345678, 0xFFFF0000};
    for (const Case& c : cases) {
        for (uint32_t d0 : d0_on_entry) {
            SCOPED_TRACE(testing::Message() << c.what << ", D0 on entry $" << std::hex << d0);
            Object o;
            o.m.write32(BLOCK, c.handler);
            o.m.write32(o.at(SPEED_X), c.speed);
            o.m.write32(o.at(BRAKE_STEP), c.step);
            uint32_t speed = c.speed;
            int passes = 0;
            while (o.handler() == c.handler && passes < 40) {
                o.m.d(0) = d0;
                o.pass();
                ++passes;
                if (o.handler() == c.handler) {
                    speed -= c.step;
                    ASSERT_EQ(o.m.read32(o.at(SPEED_X)), speed) << "pass " << passes;
                    EXPECT_EQ(o.m.read32(o.at(VEL_X)), speed) << "pass " << passes;
                }
            }
            EXPECT_EQ(passes, c.passes_to_stop);
            EXPECT_EQ(o.handler(), IDLE);
            EXPECT_EQ(o.m.read32(o.at(SPEED_X)), 0u);
            EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0u);
        }
    }
}

// The brakes stop on the carry of the subtraction, an unsigned borrow, not on the sign of the
// result: a speed that is negative as a signed long is a large unsigned one.
TEST(RoamingWalksMutationCases, BrakesStopOnTheUnsignedBorrow) {
    struct Case {
        const char* what;
        uint32_t handler, speed, step;
        bool stops;
    };
    const Case cases[] = {
        {"$012C6E: speed -1.0 is above the step unsigned: no borrow", 0x012C6E, 0xFFFF0000, 0x2400, false},
        {"$012C6E: speed equal to the step reaches 0 without a borrow", 0x012C6E, 0x2400, 0x2400, false},
        {"$012C6E: speed one below the step borrows", 0x012C6E, 0x23FF, 0x2400, true},
        {"$012C94: positive speed minus a negative step borrows", 0x012C94, 0x1000, 0xFFFFDC00, false},
        {"$012C94: speed -0.125 minus the step -0.140625 does not borrow", 0x012C94, 0xFFFFE000, 0xFFFFDC00, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object o;
        o.m.write32(BLOCK, c.handler);
        o.m.write32(o.at(SPEED_X), c.speed);
        o.m.write32(o.at(BRAKE_STEP), c.step);
        o.m.d(0) = c.step;
        o.pass();
        EXPECT_EQ(o.log, (Log{"update", "display"}));
        EXPECT_EQ(o.handler(), c.stops ? IDLE : c.handler);
        EXPECT_EQ(o.m.read32(o.at(SPEED_X)), c.stops ? 0u : c.speed - c.step);
        EXPECT_EQ(o.m.read32(o.at(VEL_X)), c.stops ? 0u : c.speed - c.step);
    }
}

}  // namespace
