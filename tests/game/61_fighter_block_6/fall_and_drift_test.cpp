// The fall and slide ending ($04CD22) and the twelve-pass drifting object ($04CE08).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "linked_object_fixture.h"

namespace {

using namespace block6;

constexpr uint32_t FALL_START = 0x04CD22, FALL = 0x04CD44, SLIDE = 0x04CD9E, DRIFT = 0x04CE08, DRIFT_FRAME = 0x04CE26;

// The start marks the object and releases its children (+186 := $FF); in the air vel_x is
// reversed once and the fall begins, on the ground (the height's integer word zero) the landing
// sound and the slide start in the same pass.
TEST(FallAndSlide, StartInTheAirOrOnTheGround) {
    struct Case {
        const char* name;
        uint32_t height;
        std::vector<int32_t> gravity;
        std::vector<uint32_t> routines;
        uint32_t next;
        uint32_t vel_x_at_first_call;
    };
    const std::vector<uint32_t> slide = {QUEUE_SOUND_COMMAND, SET_EXTRA_VEL, SET_EXTRA_ACCEL, MOTION_STEP,
                                         ADD_TO_DISPLAY_LIST};
    std::vector<uint32_t> fall_then_slide = {GRAVITY_STEP};
    fall_then_slide.insert(fall_then_slide.end(), slide.begin(), slide.end());
    const Case cases[] = {
        {"in the air", 0x00010000, {1}, {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}, FALL, 0xFFFF0000},
        {"in the air, landing at once", 0x00050000, {0}, fall_then_slide, SLIDE, 0xFFFF0000},
        {"on the ground", 0x00000000, {1}, slide, SLIDE, 0x00010000},
        {"below 1.0 counts as the ground", 0x0000FFFF, {1}, slide, SLIDE, 0x00010000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        b.s.stand_in(GRAVITY_STEP, [&b](services::ServiceContext& g) {
            g.d(0) = static_cast<uint32_t>(b.gravity_results.empty() ? 1 : b.gravity_results.front());
            if (!b.gravity_results.empty()) b.gravity_results.pop_front();
        }, 16, true);
        b.s.stand_in(QUEUE_SOUND_COMMAND, nullptr, 16, true);
        b.gravity_results.assign(c.gravity.begin(), c.gravity.end());
        b.m.write32(LINKED + HEIGHT, c.height);
        b.m.write32(LINKED + VEL_X, 0x00010000);
        b.m.write32(LINKED + VEL_HEIGHT, 0x55555555);
        ASSERT_TRUE(b.pass_of(LINKED, FALL_START));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.handler_of(LINKED), c.next);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_168), 1);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_186), 0xFF);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_117), 0x48);
        const services::ServiceCall first = b.s.calls().at(0);
        EXPECT_EQ(static_cast<uint32_t>(first.memory16(VEL_X)) << 16 | first.memory16(VEL_X + 2), c.vel_x_at_first_call);
        if (c.next == SLIDE) {
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A28}));
            for (uint32_t f : {VEL_X, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}) EXPECT_EQ(b.m.read32(LINKED + f), 0u) << f;
            EXPECT_EQ(b.d0s(SET_EXTRA_VEL), (std::vector<uint32_t>{0xFFFEE000}));
            EXPECT_EQ(b.d0s(SET_EXTRA_ACCEL), (std::vector<uint32_t>{0xFFFFE000}));
            EXPECT_EQ(b.m.read16(LINKED + COUNTDOWN), 11);
        }
    }
}

TEST(FallAndSlide, FallFramesReverseNothingMore) {
    for (int32_t d0 : {2, 0, -3}) {
        SCOPED_TRACE(d0);
        Block6 b;
        b.gravity_result = d0;
        b.m.write32(LINKED + VEL_X, 0x00020000);
        ASSERT_TRUE(b.pass_of(LINKED, FALL));
        if (d0 > 0) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read32(LINKED + VEL_X), 0x00020000u);
            EXPECT_EQ(b.handler_of(LINKED), FALL);
        } else {
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A28}));
            EXPECT_EQ(b.handler_of(LINKED), SLIDE);
        }
    }
}

// The slide moves and displays while the decremented count stays above zero, then sets +167
// and detaches without a motion step; the 12 stored at the set-up give 11 slide frames.
TEST(FallAndSlide, SlideCountdown) {
    struct Case {
        uint16_t count;
        bool moves;
    };
    for (const Case c : {Case{11, true}, Case{2, true}, Case{1, false}, Case{0, false}, Case{0x8000, false}}) {
        SCOPED_TRACE(c.count);
        Block6 b;
        b.m.write16(LINKED + COUNTDOWN, c.count);
        b.m.d(0) = 0x13572468;
        ASSERT_TRUE(b.pass_of(LINKED, SLIDE));
        EXPECT_EQ(b.routines(), (c.moves ? std::vector<uint32_t>{MOTION_STEP, ADD_TO_DISPLAY_LIST}
                                        : std::vector<uint32_t>{DETACH}));
        EXPECT_EQ(b.m.read8(LINKED + BYTE_167), c.moves ? 0 : 1);
        if (c.moves) {
            EXPECT_EQ(b.d0s(MOTION_STEP), (std::vector<uint32_t>{0x13572468}));  // D0 as found
        }
    }
}

// $04CD6E enters the slide's set-up at its third CLR.L: +52 and +60 keep their values.
TEST(FallAndSlide, SecondEntryClearsOnlyTheLastThreeLongs) {
    Block6 b;
    b.set_motion_of(LINKED, 0x66666666);
    b.m.a(4) = LINKED;
    ASSERT_TRUE(b.m.call(0x04CD6E));
    EXPECT_EQ(b.m.read32(LINKED + VEL_X), 0x66666666u);
    EXPECT_EQ(b.m.read32(LINKED + VEL_HEIGHT), 0x66666666u);
    for (uint32_t f : {HEIGHT, VSPEED, GRAVITY}) EXPECT_EQ(b.m.read32(LINKED + f), 0u) << f;
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_EXTRA_VEL, SET_EXTRA_ACCEL, MOTION_STEP, ADD_TO_DISPLAY_LIST}));
    EXPECT_EQ(b.handler_of(LINKED), SLIDE);
}

// The drifting object: the D0 it is entered with as extra velocity, -0.125 as acceleration,
// twelve counted passes of which eleven move and the twelfth removes it; $04CE0A skips the
// velocity and ORs $C2 into D3.
TEST(DriftingObject, FirstTurn) {
    for (uint32_t entry : {DRIFT, 0x04CE0Au}) {
        SCOPED_TRACE(entry);
        Block6 b;
        b.m.a(4) = CHILD;
        b.m.d(0) = 0x00024000;
        b.m.d(3) = 0x11223301;
        ASSERT_TRUE(b.m.call(entry));
        if (entry == DRIFT) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_EXTRA_VEL, SET_EXTRA_ACCEL, MOTION_STEP, ADD_TO_DISPLAY_LIST}));
            EXPECT_EQ(b.d0s(SET_EXTRA_VEL), (std::vector<uint32_t>{0x00024000}));
            EXPECT_EQ(b.m.d(3), 0x11223301u);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_EXTRA_ACCEL, MOTION_STEP, ADD_TO_DISPLAY_LIST}));
            EXPECT_EQ(b.m.d(3), 0x112233C3u);
        }
        EXPECT_EQ(b.d0s(SET_EXTRA_ACCEL), (std::vector<uint32_t>{0xFFFFE000}));
        EXPECT_EQ(b.m.read16(CHILD + COUNTDOWN), 11);
        EXPECT_EQ(b.handler_of(CHILD), DRIFT_FRAME);
    }
}

TEST(DriftingObject, ElevenPassesMoveAndTheTwelfthRemoves) {
    Block6 b;
    b.m.a(4) = CHILD;
    ASSERT_TRUE(b.m.call(DRIFT));
    for (int pass = 2; pass <= 12; ++pass) ASSERT_TRUE(b.pass_of(CHILD, DRIFT_FRAME));
    EXPECT_EQ(b.s.count(MOTION_STEP), 11);
    EXPECT_EQ(b.s.count(ADD_TO_DISPLAY_LIST), 11);
    EXPECT_EQ(b.s.routines().back(), REMOVE_TASK);
    EXPECT_EQ(b.m.read16(CHILD + COUNTDOWN), 0);
    for (uint16_t count : {uint16_t{0x8000}, uint16_t{0}}) {
        SCOPED_TRACE(count);
        Block6 c;
        c.m.write16(CHILD + COUNTDOWN, count);
        ASSERT_TRUE(c.pass_of(CHILD, DRIFT_FRAME));
        EXPECT_EQ(c.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
    }
}

}  // namespace
