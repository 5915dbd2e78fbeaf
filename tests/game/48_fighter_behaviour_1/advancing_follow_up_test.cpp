// The advancing follow-up of the stationary attack body (per-type extra motion, the class looked
// up each frame, the request window, the motion step, the slide end) and the advancing window
// step after its motion step.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

// Runs single passes of the follow-up's handlers and checks which handler the fighter holds
// afterwards. The move class leads either to a request window or straight to the plain step. The
// window goes over to the step when its count runs out, and the step to END_WAIT when the extra
// velocity reaches zero. The stubs choose the branches: flags from the lookups, a class byte, and
// the velocity left by the motion step.
constexpr uint32_t FOLLOW_UP = 0x03784E, CLASS_HANDLER = 0x03786C, WINDOW_HANDLER = 0x03789A,
                   STEP_HANDLER = 0x0378E6, END_WAIT = 0x037A1C, WINDOW_STEP = 0x037804;
constexpr uint32_t HIT_CODE_LOOKUP = 0x03790C, EXTRA_MOTION = 0x0379AA, CLASS_LOOKUP = 0x036736,
                   DIRECTION_LOOKUP = 0x034508, STATIONARY_PATH = 0x03459E, JUMP_BY_COMMAND = 0x03456A;

struct FollowUp : Mover {
    bool entry = true, admitted = false;
    uint8_t move_class = 1;
    uint32_t extra_left = 0x10000;
    FollowUp() {
        // Z clear means an entry was found; Z set sends FOLLOW_UP down the stationary path.
        record(HIT_CODE_LOOKUP, [this](GameMachine& g) { set_ccr(g, entry ? 0 : 0x04); });
        record(EXTRA_MOTION);
        record(CLASS_LOOKUP, [this](GameMachine& g) { g.write8(P1 + CLASS, move_class); });
        record(DIRECTION_LOOKUP, [this](GameMachine& g) { set_ccr(g, admitted ? 0x04 : 0); });
        // Stores the velocity that remains after the step, because the slide end is decided from
        // it. The default $10000 keeps the slide going.
        record(MOTION_STEP, [this](GameMachine& g) { g.write32(P1 + EXTRA_VEL, extra_left); });
        m.write8(P1 + FACING, 0x80);
    }
};

TEST(AdvancingFollowUp, StartsOnAHitCodeEntryOrTakesTheStationaryPath) {
    FollowUp t;
    t.move_class = 2;
    ASSERT_TRUE(t.pass(FOLLOW_UP));
    EXPECT_EQ(t.m.read8(P1 + FACING_SAVED), 0x80);
    EXPECT_EQ(t.m.read8(P1 + LOCK), 0x80);
    EXPECT_EQ(t.handler(), WINDOW_HANDLER);
    EXPECT_EQ(t.m.read8(P1 + WINDOW), 8);  // the window is opened; its first pass finds it closed
    FollowUp s;
    s.entry = false;
    ASSERT_TRUE(s.pass_until(FOLLOW_UP, STATIONARY_PATH));
}

TEST(AdvancingFollowUp, ClassWindowAndStep) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t cls, flags106, anim, window;
        bool request, takes;
        uint32_t handler_after;
        uint8_t window_after;
    };
    // In the window rows the count drops only with $10 or $20 in the animation byte: 5 becomes 4,
    // while 0 borrows to $FF and installs the step handler. Bit 3 of +106 keeps class 2 from
    // opening the window and also ends an open one, with the count left as it was; class 3 still
    // opens it.
    const Case cases[] = {
        {"class 1: no window", CLASS_HANDLER, 1, 0, 0, 5, false, false, STEP_HANDLER, 5},
        {"class 3 opens it", CLASS_HANDLER, 3, 0x08, 0, 5, false, false, WINDOW_HANDLER, 8},
        {"class 2 with bit 3 does not", CLASS_HANDLER, 2, 0x08, 0, 5, false, false, STEP_HANDLER, 5},
        {"window counts", WINDOW_HANDLER, 2, 0, 0x20, 5, false, false, WINDOW_HANDLER, 4},
        {"window closed: no count", WINDOW_HANDLER, 2, 0, 0, 5, false, false, WINDOW_HANDLER, 5},
        {"window runs out", WINDOW_HANDLER, 2, 0, 0x10, 0, false, false, STEP_HANDLER, 0xFF},
        {"bit 3 ends it for class 2", WINDOW_HANDLER, 2, 0x08, 0x20, 5, false, false, STEP_HANDLER, 5},
        {"request without a move", WINDOW_HANDLER, 3, 0, 0x20, 5, true, false, WINDOW_HANDLER, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowUp t;
        t.move_class = c.cls;
        t.request = c.request;
        t.lookup_takes = c.takes;
        t.m.write32(P1 + HANDLER, c.entry);
        t.m.write8(P1 + CLASS, c.cls);
        t.m.write8(P1 + 106, c.flags106);
        t.m.write8(P1 + ANIM, c.anim);
        t.m.write8(P1 + WINDOW, c.window);
        ASSERT_TRUE(t.pass(c.entry));
        EXPECT_EQ(t.handler(), c.handler_after);
        EXPECT_EQ(t.m.read8(P1 + WINDOW), c.window_after);
        // The window decides only what is installed for the next pass; motion and update still run
        // in this one.
        EXPECT_TRUE(t.called(MOTION_STEP));
        EXPECT_TRUE(t.called(UPDATE));
    }
}

TEST(AdvancingFollowUp, SlideEndClearsTheMotionAndWaitsForTheAnimation) {
    FollowUp t;
    t.extra_left = 0;
    for (uint32_t f : {HEIGHT, VEL_X, AUX_VEL, EXTRA_ACCEL}) t.m.write32(P1 + f, 3);
    ASSERT_TRUE(t.pass(STEP_HANDLER));
    EXPECT_EQ(t.handler(), END_WAIT);
    for (uint32_t f : {HEIGHT, VEL_X, AUX_VEL, EXTRA_ACCEL}) EXPECT_EQ(t.m.read32(P1 + f), 0u);
    EXPECT_TRUE(t.called(UPDATE));

    // With the animation already over, the same pass goes on to CLEAR_ATTACK instead of waiting in
    // END_WAIT, and the update is not reached before it.
    FollowUp e;
    e.extra_left = 0;
    e.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(e.pass_until(STEP_HANDLER, CLEAR_ATTACK));
    EXPECT_FALSE(e.called(UPDATE));

    FollowUp w;
    w.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(w.pass_until(END_WAIT, CLEAR_ATTACK));
    FollowUp x;
    ASSERT_TRUE(x.pass(END_WAIT));
    // The wait has no motion step: exactly these two calls are made.
    EXPECT_EQ(x.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

TEST(AdvancingWindowStep, CountsTheWindowAndTestsTheCommand) {
    struct Case {
        const char* name;
        uint8_t window, flags106;
        bool admitted;
        uint32_t extra_left, handler_after, stop;
    };
    // $1234 is a marker handler that stays unless the pass installs another. A window of 3 keeps
    // it, 0 borrows and installs $037814, and an extra velocity of 0 installs END_WAIT. A stop of
    // 0 means that the pass runs to its return.
    const Case cases[] = {
        {"counting", 3, 0, false, 0x10000, 0x1234, 0},
        {"borrow installs the step", 0, 0, false, 0x10000, 0x037814, 0},
        {"command admitted", 3, 0x08, true, 0x10000, 0x1234, JUMP_BY_COMMAND},
        {"command not admitted", 3, 0x08, false, 0x10000, 0x1234, 0},
        {"slide end", 3, 0, false, 0, END_WAIT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowUp t;
        t.admitted = c.admitted;
        t.extra_left = c.extra_left;
        t.m.write32(P1 + HANDLER, 0x1234);
        t.m.write8(P1 + WINDOW, c.window);
        t.m.write8(P1 + 106, c.flags106);
        t.m.d(2) = 0x0000FFFE;
        if (c.stop != 0) {
            ASSERT_TRUE(t.pass_until(WINDOW_STEP, c.stop));
            // An admitted command leaves through the jump after the motion step but before any
            // update.
            EXPECT_FALSE(t.called(UPDATE));
        } else {
            ASSERT_TRUE(t.pass(WINDOW_STEP));
            EXPECT_TRUE(t.called(UPDATE));
        }
        // D2 enters with $FFFE in its low word and must come out sign-extended to a long, -2.
        EXPECT_EQ(t.m.d(2), 0xFFFFFFFEu);
        EXPECT_EQ(t.handler(), c.handler_after);
        EXPECT_TRUE(t.called(MOTION_STEP));
    }
}

}  // namespace
