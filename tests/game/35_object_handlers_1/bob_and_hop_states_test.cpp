// The four-way random object's bobbing state (start, 60-pass countdown, view test) and its falling
// hop (brake, blink on the way down, end wait once far below the ground line).
#include <gtest/gtest.h>

#include <cstdint>

#include "burst_swaying_signal_services.h"
#include "game_checks.h"

namespace {

using namespace object_services;

constexpr uint32_t BOB_START = 0x014106, BOB_START_INSIDE = 0x014102, BOB_COUNTDOWN_INSIDE = 0x014112,
                   BOB_COUNTDOWN = 0x014116, BOB_VIEW = 0x014124, HOP = 0x0141C8, HOP_AFTER_GRAVITY = 0x0141E4,
                   END_WAIT = 0x01426E;
constexpr uint32_t APPLY_LAYER_SCROLL_X = 0x01799E;

struct Bobber {
    GameMachine m;
    ServiceLog log;
    explicit Bobber(bool in_view = true) {
        stand_in_object_services(m, log);
        m.stand_in(APPLY_LAYER_SCROLL_X, [in_view](GameMachine& g) {
            g.d(0) = in_view ? 0 : 0xFFFFFFFF;
            set_ccr(g, in_view ? 0x04 : 0x08);
        });
        m.a(4) = BLOCK;
        m.write32(BLOCK + 132, 0x00070000);   // base height 7
        m.write32(BLOCK + 40, 0x12345678);
    }
};

// The start keeps the random byte as the angle, sets 60 and bobs in the same pass: the countdown
// is already 59 and the angle has moved on by one.
TEST(BobState, StartBobsAtTheRandomAngle) {
    for (uint32_t d0 : {0x00000000u, 0x123456C0u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(d0);
        Bobber b;
        b.m.write8(BLOCK + 23, 0x44);
        b.m.d(0) = d0;
        ASSERT_TRUE(b.m.call(BOB_START));
        const uint8_t angle = static_cast<uint8_t>(d0);
        EXPECT_EQ(b.log.sines(), (std::vector<SineCall>{{0x00100000, angle}}));
        EXPECT_EQ(b.m.read8(BLOCK + 22), uint8_t(angle + 1));
        EXPECT_EQ(b.m.read8(BLOCK + 23), 0x44);
        EXPECT_EQ(b.m.read16(BLOCK + 192), 59);
        EXPECT_EQ(b.m.read32(BLOCK + 40), 0x00070000u + sine_stub(0x00100000, angle));
        EXPECT_EQ(b.m.read32(BLOCK), BOB_COUNTDOWN);
        EXPECT_EQ(b.log.updates(), 1);
        EXPECT_EQ(b.log.displays(), 1);
    }
}

// Entered inside the JSR: D7.b |= $80 first, then the same start.
TEST(BobState, EntryInsideTheRandomCall) {
    Bobber b;
    b.m.d(7) = 0x00001201;
    b.m.d(0) = 0x10;
    ASSERT_TRUE(b.m.call(BOB_START_INSIDE));
    EXPECT_EQ(b.m.d(7), 0x00001281u);
    EXPECT_EQ(b.m.read8(BLOCK + 22), 0x11);
    EXPECT_EQ(b.m.read32(BLOCK), BOB_COUNTDOWN);
}

// The countdown's borrow runs the view test at once: in view it bobs, out of view it goes
// straight to the end wait (600, first decrement in this pass) without a bob step.
TEST(BobState, CountdownAndViewTest) {
    struct Case {
        uint16_t countdown;
        bool in_view;
        uint32_t handler;
        int sines, displays;
    };
    for (const Case& c : {Case{5, false, BOB_COUNTDOWN, 1, 1}, Case{0, true, BOB_VIEW, 1, 1},
                          Case{0, false, END_WAIT, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.countdown << " " << c.in_view);
        Bobber b(c.in_view);
        b.m.write32(BLOCK, BOB_COUNTDOWN);
        b.m.write16(BLOCK + 192, c.countdown);
        b.m.write8(BLOCK + 22, 0x30);
        ASSERT_TRUE(b.m.call(BOB_COUNTDOWN));
        EXPECT_EQ(b.m.read32(BLOCK), c.handler);
        EXPECT_EQ(int(b.log.sines().size()), c.sines);
        EXPECT_EQ(b.log.displays(), c.displays);
        EXPECT_EQ(b.m.read16(BLOCK + 192), uint16_t(c.countdown - 1));
        if (c.handler == END_WAIT) {
            EXPECT_EQ(b.m.read16(BLOCK + 22), 599);
            EXPECT_EQ(b.m.read32(BLOCK + 40), 0x12345678u);
        } else {
            EXPECT_EQ(b.m.read8(BLOCK + 22), 0x31);
        }
    }
}

// Entered inside the handler store: D1.b |= $16 first (kept when the bob step does not run).
TEST(BobState, EntryInsideTheHandlerStore) {
    Bobber b(false);
    b.m.d(1) = 0x12345601;
    b.m.write16(BLOCK + 192, 0);
    ASSERT_TRUE(b.m.call(BOB_COUNTDOWN_INSIDE));
    EXPECT_EQ(b.m.d(1), 0x12345617u);
    EXPECT_EQ(b.m.read32(BLOCK), END_WAIT);
}

TEST(BobState, ViewHandlerKeepsBobbingWhileInView) {
    for (bool in_view : {true, false}) {
        SCOPED_TRACE(in_view);
        Bobber b(in_view);
        b.m.write32(BLOCK, BOB_VIEW);
        ASSERT_TRUE(b.m.call(BOB_VIEW));
        EXPECT_EQ(b.m.read32(BLOCK), in_view ? BOB_VIEW : END_WAIT);
        EXPECT_EQ(b.log.displays(), in_view ? 1 : 0);
    }
}

// The hop: the blink bit flips in every pass with vspeed <= 0, the brake comes off vel_x, the
// gravity step runs, and a height word of -33 or less ends in the wait.
TEST(HopState, DriftBlinkAndFall) {
    struct Case {
        uint32_t vspeed, brake;
        int16_t height;
        bool blinks, waits;
    };
    const Case cases[] = {
        {0x00010000, 0x00000200, 10, false, false}, {0x00000000, 0x00000200, 10, true, false},
        {0xFFFF0000, 0xFFFFFE00, -32, true, false}, {0xFFFF0000, 0x00000000, -33, true, true},
        {0x00000001, 0x00000000, -100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vspeed << " " << c.height);
        Bobber b;
        b.m.write32(BLOCK, HOP);
        b.m.write32(BLOCK + 68, c.vspeed);
        b.m.write32(BLOCK + 72, 0x00000400);
        b.m.write32(BLOCK + 194, c.brake);
        b.m.write32(BLOCK + 52, 0x00020000);
        b.m.write16(BLOCK + 90, 0x2001);
        b.m.write16(BLOCK + 40, static_cast<uint16_t>(c.height));
        ASSERT_TRUE(b.m.call(HOP));
        EXPECT_EQ(b.m.read16(BLOCK + 90), c.blinks ? 0x0001 : 0x2001);
        EXPECT_EQ(b.m.read32(BLOCK + 52), 0x00020000u - c.brake);
        EXPECT_EQ(b.m.read32(BLOCK + 60), c.vspeed);
        EXPECT_EQ(b.m.read32(BLOCK + 68), c.vspeed - 0x400);
        EXPECT_EQ(b.m.read32(BLOCK), c.waits ? END_WAIT : HOP);
        EXPECT_EQ(b.log.updates(), c.waits ? 0 : 1);
        EXPECT_EQ(b.log.displays(), c.waits ? 0 : 1);
        if (c.waits) {
            EXPECT_EQ(b.m.read16(BLOCK + 22), 599);
        }
    }
}

TEST(HopState, ResumeAfterTheGravityStep) {
    for (int16_t height : {-32, -33, 32752}) {  // 32752: far above, where height + 32 overflows
        SCOPED_TRACE(height);
        Bobber b;
        b.m.write32(BLOCK, HOP);
        b.m.write16(BLOCK + 40, static_cast<uint16_t>(height));
        ASSERT_TRUE(b.m.call(HOP_AFTER_GRAVITY));
        EXPECT_EQ(b.m.read32(BLOCK), height == -33 ? END_WAIT : HOP);
        EXPECT_EQ(b.log.displays(), height == -33 ? 0 : 1);
    }
}

}  // namespace
