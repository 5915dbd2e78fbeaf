// The counter-reactive object's states from the idle action on: reaction, the uncounted wait,
// the counted period of 300, the single hop and the end action, one pass at a time.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t COUNTER = 0x100A44;
constexpr uint32_t IDLE = 0x013ADE, REACT = 0x013B0A, WAIT = 0x013B3E, COUNTING = 0x013B4C, AIR = 0x013B6A,
                   END = 0x013BAA;

struct CounterWatch {
    GameMachine m;
    Services s;
    CounterWatch(uint32_t handler) {
        object_machine(m, s);
        m.write32(TASK + HANDLER, handler);
    }
    void pass(uint16_t counter) {
        m.write16(COUNTER, counter);
        s.forget_routines();
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
    uint16_t countdown() { return m.read16(TASK + COUNTDOWN); }
};

const std::vector<uint32_t> SHOWN{UPDATE, DISPLAY};

TEST(CounterWatch, IdleUntilTheCounterTurnsNonZeroThenReactsInTheSamePass) {
    CounterWatch o(IDLE);
    o.pass(0);
    EXPECT_EQ(o.s.routines(), SHOWN);
    EXPECT_EQ(o.handler(), IDLE);
    o.pass(3);
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(o.s.actions(), (std::vector<uint16_t>{0x75}));
    EXPECT_FALSE(o.s.action_without_bit_6());
    EXPECT_EQ(o.handler(), REACT);
}

TEST(CounterWatch, ReactionEndStartsThePeriodAndAStillSetCounterHoldsItUncounted) {
    CounterWatch o(REACT);
    o.pass(1);
    EXPECT_EQ(o.s.routines(), SHOWN);
    EXPECT_EQ(o.handler(), REACT);
    o.m.write8(TASK + ANIM_FLAGS, 0x80);
    o.m.write8(TASK + OBJECT_FLAGS, 0);
    o.pass(1);
    EXPECT_EQ(o.s.actions(), (std::vector<uint16_t>{0x6E}));
    EXPECT_FALSE(o.s.action_without_bit_6());
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(o.handler(), WAIT);
    for (int i = 0; i < 5; ++i) o.pass(2);
    EXPECT_EQ(o.countdown(), 300u);
    EXPECT_EQ(o.handler(), WAIT);
    EXPECT_EQ(o.s.routines(), SHOWN);
}

// A zero counter in the wait state's very first pass already counts that pass.
TEST(CounterWatch, ZeroCounterCountsFromTheFirstWaitPass) {
    CounterWatch o(REACT);
    o.m.write8(TASK + ANIM_FLAGS, 0x80);
    o.pass(0);
    EXPECT_EQ(o.handler(), COUNTING);
    EXPECT_EQ(o.countdown(), 299u);
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
}

// The period ends on the 301st decrement, the one from 0; the end action is shown in that pass.
TEST(CounterWatch, PeriodOf300EndsOnThe301stCountedPass) {
    CounterWatch o(WAIT);
    o.m.write16(TASK + COUNTDOWN, 300);
    for (int i = 0; i < 300; ++i) o.pass(0);
    EXPECT_EQ(o.countdown(), 0u);
    EXPECT_EQ(o.handler(), COUNTING);
    EXPECT_TRUE(o.s.actions().empty());
    o.m.write8(TASK + OBJECT_FLAGS, 0);
    o.pass(0);
    EXPECT_EQ(o.s.actions(), (std::vector<uint16_t>{0x76}));
    EXPECT_FALSE(o.s.action_without_bit_6());
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(o.handler(), END);
}

// One hop: no pass is counted in the air; from the landing pass on every pass counts, whatever
// the counter holds, and the handler stays on the air state.
TEST(CounterWatch, HopPausesTheCountUntilLandingThenCountsEveryPass) {
    CounterWatch o(COUNTING);
    o.m.write16(TASK + COUNTDOWN, 100);
    o.pass(5);
    EXPECT_EQ(o.m.read32(TASK + GRAVITY), 0x00004000u);
    EXPECT_EQ(o.m.read32(TASK + VSPEED), 0x00020000u - 0x4000u);
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
    EXPECT_EQ(o.handler(), AIR);
    EXPECT_EQ(o.countdown(), 100u);

    int passes = 1;
    while (o.m.read32(TASK + HEIGHT) != 0 || o.countdown() == 100) {
        o.pass(5);
        ++passes;
        ASSERT_LT(passes, 100);
        if (o.countdown() == 100) {
            EXPECT_GT(static_cast<int32_t>(o.m.read32(TASK + HEIGHT)), 0);
        }
    }
    EXPECT_EQ(o.countdown(), 99u);  // the landing pass counts
    EXPECT_EQ(o.m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(o.handler(), AIR);
    o.pass(5);
    o.pass(0);
    EXPECT_EQ(o.countdown(), 97u);
    EXPECT_EQ(o.m.read32(TASK + HEIGHT), 0u);
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
    EXPECT_EQ(o.handler(), AIR);
}

// The pass after gravity_step: D0 above 0 is still in the air and counts nothing; at 0 or below
// the landing clears vel_height and height, whole longs only, and counts the pass. pos_y and
// vel_y beside them stay (update_object adds vel_y to pos_y).
TEST(CounterWatch, LandingClearsHeightAndItsVelocityOnly) {
    struct Case {
        uint32_t d0;
        bool landed;
    };
    for (const Case& c : {Case{1, false}, Case{0, true}, Case{0xFFFF8000, true}, Case{0x80000000, true}}) {
        SCOPED_TRACE(c.d0);
        CounterWatch o(AIR);
        o.m.write16(TASK + COUNTDOWN, 50);
        o.m.write32(TASK + POS_Y, 0x00001234);
        o.m.write32(TASK + VEL_Y, 0x00005678);
        o.m.write32(TASK + HEIGHT, 0x00018000);
        o.m.write32(TASK + VEL_HEIGHT, 0xFFFF8000);
        o.m.d(0) = c.d0;
        ASSERT_TRUE(o.m.call(0x013B70));
        EXPECT_EQ(o.s.routines(), SHOWN);
        EXPECT_EQ(o.m.read32(TASK + POS_Y), 0x000068ACu);
        EXPECT_EQ(o.m.read32(TASK + VEL_Y), 0x00005678u);
        EXPECT_EQ(o.m.read32(TASK + HEIGHT), c.landed ? 0u : 0x00010000u);
        EXPECT_EQ(o.m.read32(TASK + VEL_HEIGHT), c.landed ? 0u : 0xFFFF8000u);
        EXPECT_EQ(o.countdown(), c.landed ? 49u : 50u);
    }
}

// The end action's end restarts the idle action, and the idle test runs in the same pass.
TEST(CounterWatch, EndActionEndGoesBackToIdleInTheSamePass) {
    struct Case {
        uint16_t counter;
        std::vector<uint16_t> actions;
        uint32_t handler;
    };
    const Case cases[] = {{0, {0x74}, IDLE}, {4, {0x74, 0x75}, REACT}};
    for (const Case& c : cases) {
        CounterWatch o(END);
        o.m.write8(TASK + ANIM_FLAGS, 0x80);
        o.pass(c.counter);
        EXPECT_EQ(o.s.actions(), c.actions);
        EXPECT_EQ(o.handler(), c.handler);
        EXPECT_EQ(o.s.routines().back(), DISPLAY);
    }
}

TEST(CounterWatch, EntryInsideTheReactHandlerStoreOrsD1AndRunsTheReactTest) {
    CounterWatch o(REACT);
    o.m.d(1) = 0x12345670;
    o.m.run_block(0x013B06);
    EXPECT_EQ(o.m.d(1), 0x1234567Au);
    EXPECT_EQ(pending_call(o.m), (RecordedCall{UPDATE, 0x013B1A}));
}

}  // namespace
