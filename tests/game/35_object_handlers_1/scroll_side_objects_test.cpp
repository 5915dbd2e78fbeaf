// Scroll-side objects: X 80 while the integer word S of scroll_x is below 320 (signed), X 880
// while it is above, nothing at 320; variant c waits 3,000 passes, then sinks while drifting
// from its side and is removed at a height word of -96 or less.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t HANDLER_A = 0x014A2E, CREATE_B = 0x014A7E, HANDLER_B = 0x014A9C;
constexpr uint32_t CREATE_C = 0x014AAE, WAIT_C = 0x014AE2, SINK_C = 0x014B0A, UNDER_C = 0x014B20;
constexpr uint32_t SCROLL_X = 0x100A20;

// A machine with one object whose fields start at recognisable values, so a test can tell a field
// that was written from one left alone. In the block, offset 32 is X as 16.16 fixed point and 88
// is the facing byte.
struct Side {
    GameMachine m;
    ServiceLog log;
    explicit Side(uint16_t scroll) {
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        // The fraction of one half shows that only the integer word is compared: 320.5 still
        // counts as exactly 320.
        m.write32(SCROLL_X, (uint32_t{scroll} << 16) | 0x8000);
        m.write32(BLOCK + 32, 0x01238000);  // X 291.5
        // 0x41 is neither of the two facing values the handlers store, 0x00 and 0x80.
        m.write8(BLOCK + 88, 0x41);
    }
};

// One scroll word and the X word expected from it; where nothing is placed, x is the starting word
// 0x0123.
struct Placement {
    uint16_t scroll;
    bool placed;
    uint16_t x;
};
// 0xFFFF and 0x8000 are -1 and -32768 as signed words and so belong to the left side; an unsigned
// comparison would send them to 880.
constexpr Placement PLACEMENTS[] = {{319, true, 80}, {321, true, 880}, {320, false, 0x0123},
                                    {0xFFFF, true, 80}, {0x8000, true, 80}, {0x7FFF, true, 880}};

TEST(ScrollSideObjects, VariantAFacesTheOtherWayAndSkipsThePassAt320) {
    for (const Placement& c : PLACEMENTS) {
        SCOPED_TRACE(c.scroll);
        Side s(c.scroll);
        s.m.write32(BLOCK, HANDLER_A);
        ASSERT_TRUE(s.m.call(HANDLER_A));
        // Comparing the whole long also checks that placement leaves the fraction 0x8000 of X
        // alone.
        EXPECT_EQ(s.m.read32(BLOCK + 32), (uint32_t{c.x} << 16) | 0x8000);
        // This variant stores 0x80 at X 80 and 0x00 at X 880; at 320 the byte keeps its starting
        // value.
        EXPECT_EQ(s.m.read8(BLOCK + 88), !c.placed ? 0x41 : c.x == 80 ? 0x80 : 0x00);
        EXPECT_EQ(s.log.updates(), c.placed ? 1 : 0);
        EXPECT_EQ(s.log.displays(), c.placed ? 1 : 0);
        EXPECT_EQ(s.m.read32(BLOCK), HANDLER_A);
    }
}

TEST(ScrollSideObjects, VariantAConstructorRunsItsHandlerAtOnce) {
    Side s(100);
    ASSERT_TRUE(s.m.call(0x014A10));
    EXPECT_EQ(s.log.records(), std::vector<uint32_t>{0x014C98});
    EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x006D});
    EXPECT_TRUE(s.log.action_flag_set());
    EXPECT_EQ(s.m.read32(BLOCK), HANDLER_A);
    EXPECT_EQ(s.m.read16(BLOCK + 32), 80);
    EXPECT_EQ(s.m.read8(BLOCK + 88), 0x80);
    EXPECT_EQ(s.log.displays(), 1);
}

// Unlike variant a, this one is still updated and drawn at scroll 320, with the X and facing it
// already had. Its facing values are also the reverse: 0x00 at 80 and 0x80 at 880.
TEST(ScrollSideObjects, VariantBIsPlacedAndAlwaysDrawn) {
    for (const Placement& c : PLACEMENTS) {
        SCOPED_TRACE(c.scroll);
        Side s(c.scroll);
        s.m.write32(BLOCK, HANDLER_B);
        ASSERT_TRUE(s.m.call(HANDLER_B));
        EXPECT_EQ(s.m.read32(BLOCK + 32), (uint32_t{c.x} << 16) | 0x8000);
        EXPECT_EQ(s.m.read8(BLOCK + 88), !c.placed ? 0x41 : c.x == 80 ? 0x00 : 0x80);
        EXPECT_EQ(s.log.updates(), 1);
        EXPECT_EQ(s.log.displays(), 1);
    }
}

TEST(ScrollSideObjects, VariantBConstructorRunsItsHandlerAtOnce) {
    // A scroll of 400 is above 320, so the constructor's own pass must already place the object at
    // 880.
    Side s(400);
    ASSERT_TRUE(s.m.call(CREATE_B));
    EXPECT_EQ(s.log.records(), std::vector<uint32_t>{0x014CA6});
    EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x0067});
    EXPECT_TRUE(s.log.action_flag_set());
    EXPECT_EQ(s.m.read32(BLOCK), HANDLER_B);
    EXPECT_EQ(s.m.read16(BLOCK + 32), 880);
    EXPECT_EQ(s.log.displays(), 1);
}

// The wait keeps the object on its side without drifting; the 3,001st step (countdown 0)
// starts the sink and runs its test in the same pass.
TEST(ScrollSideObjects, VariantCWaitsThenSinks) {
    // Offset 22 is the countdown, 40 the height, 60 its velocity, 64 the drift speed and 128 the
    // drift accumulator, the last four in 16.16 fixed point.
    struct Case {
        uint16_t countdown;
        uint32_t height, handler, vel_height, speed;
        uint16_t x;
    };
    // Countdown 0x8000 becomes 0x7FFF and the wait goes on, so it ends on the borrow from 0 and
    // not on a sign test. With the wait over, a positive height gives 0xE000 + 0x6000 = 0x14000,
    // integer word 1, plus toggle 1: X 82. Height 0 already counts as under the ground, and the
    // slower speed gives 0xE000 + 0x1800 = 0xF800, integer word 0, plus toggle 1: X 81.
    for (const Case& c : {Case{5, 0x00100000, WAIT_C, 0x12345678, 0x6000, 80},
                          Case{0x8000, 0x00100000, WAIT_C, 0x12345678, 0x6000, 80},
                          Case{0, 0x00100000, SINK_C, 0xFFFF6000, 0x6000, 80 + 1 + 1},
                          Case{0, 0x00000000, UNDER_C, 0xFFFF6000, 0x1800, 80 + 0 + 1}}) {
        SCOPED_TRACE(c.countdown);
        Side s(100);
        s.m.write32(BLOCK, WAIT_C);
        s.m.write16(BLOCK + 22, c.countdown);
        s.m.write32(BLOCK + 40, c.height);
        // A marker value: it must survive while the object waits and be replaced by 0xFFFF6000,
        // which is -0.625 per pass, when the sink starts.
        s.m.write32(BLOCK + 60, 0x12345678);
        s.m.write32(BLOCK + 64, 0x6000);
        s.m.write32(BLOCK + 128, 0x0000E000);
        ASSERT_TRUE(s.m.call(WAIT_C));
        EXPECT_EQ(s.m.read32(BLOCK), c.handler);
        EXPECT_EQ(s.m.read16(BLOCK + 22), static_cast<uint16_t>(c.countdown - 1));
        EXPECT_EQ(s.m.read32(BLOCK + 60), c.vel_height);
        EXPECT_EQ(s.m.read32(BLOCK + 64), c.speed);
        EXPECT_EQ(s.m.read16(BLOCK + 32), c.x);
        EXPECT_EQ(s.log.displays(), 1);
    }
}

// The drift: accumulator += speed; X word := side + the accumulator's integer word (negated
// when facing) + the toggle word, which reads 1, 0, 1, ... from the first drift pass. At S = 320
// the X word is not reset, so the whole distance is added again each pass.
TEST(ScrollSideObjects, VariantCDriftsAwayFromItsSide) {
    struct Case {
        uint16_t scroll;
        uint32_t accumulator;
        std::vector<uint16_t> xs;
    };
    // From 0x1F000 the accumulator goes to 0x25000, 0x2B000, 0x31000 and 0x37000, so the integer
    // words are 2, 2, 3, 3. On the right side they are subtracted, but the toggle is still added.
    // At 320 the words are 1, 1, 2, 2 and X builds on itself: 0x123 + 1 + 1 = 0x125, + 1 = 0x126,
    // + 2 + 1 = 0x129, + 2 = 0x12B.
    for (const Case& c : {Case{100, 0x0001F000, {80 + 2 + 1, 80 + 2, 80 + 3 + 1, 80 + 3}},
                          Case{500, 0x0001F000, {880 - 2 + 1, 880 - 2, 880 - 3 + 1, 880 - 3}},
                          Case{320, 0x00010000, {0x0125, 0x0126, 0x0129, 0x012B}}}) {
        SCOPED_TRACE(c.scroll);
        Side s(c.scroll);
        s.m.write32(BLOCK, SINK_C);
        s.m.write32(BLOCK + 40, 0x00100000);
        s.m.write32(BLOCK + 64, 0x6000);
        s.m.write32(BLOCK + 128, c.accumulator);
        s.m.write16(BLOCK + 132, 0);
        std::vector<uint16_t> xs;
        for (int pass = 0; pass < 4; ++pass) {
            ASSERT_TRUE(s.m.call(SINK_C));
            xs.push_back(s.m.read16(BLOCK + 32));
        }
        EXPECT_EQ(xs, c.xs);
        // The accumulator keeps its fraction and grows by the speed in each pass, whatever the
        // scroll, even where X itself is not reset.
        EXPECT_EQ(s.m.read32(BLOCK + 128), c.accumulator + 4 * 0x6000);
        EXPECT_EQ(s.log.displays(), 4);
    }
}

TEST(ScrollSideObjects, VariantCIsRemovedAtMinus96) {
    struct Case {
        uint32_t height;
        bool removed;
    };
    // Only the signed integer word decides: 0xFFA0 is -96 and goes with any fraction, 0xFFA1 is
    // -95 and stays, and 0x8000 is the lowest value.
    for (const Case& c : {Case{0xFFA00000, true}, Case{0xFFA0FFFF, true}, Case{0xFFA10000, false},
                          Case{0x80000000, true}, Case{0x00000000, false}}) {
        SCOPED_TRACE(c.height);
        Side s(100);
        s.m.write32(BLOCK, UNDER_C);
        s.m.write32(BLOCK + 40, c.height);
        ASSERT_TRUE(s.m.call(UNDER_C));
        // Removal is a change of handler to the remove routine, made before the update and display
        // calls, so neither runs in that pass.
        EXPECT_EQ(s.m.read32(BLOCK), c.removed ? REMOVE_TASK : UNDER_C);
        EXPECT_EQ(s.log.displays(), c.removed ? 0 : 1);
        EXPECT_EQ(s.log.updates(), c.removed ? 0 : 1);
    }
}

// Below the ground with the height word already -96: the slow speed and the removal in the
// pass in which the wait ends, without drawing.
TEST(ScrollSideObjects, VariantCDeepAtTheEndOfTheWaitIsRemovedAtOnce) {
    // The height word 0xFF80 is -128, past the limit. One call passes through the wait, the start
    // of the sink and the test under the ground; the slow speed in the block shows that the last
    // stage was entered before the removal.
    Side s(100);
    s.m.write32(BLOCK, WAIT_C);
    s.m.write16(BLOCK + 22, 0);
    s.m.write32(BLOCK + 40, 0xFF800000);
    ASSERT_TRUE(s.m.call(WAIT_C));
    EXPECT_EQ(s.m.read32(BLOCK + 64), 0x1800u);
    EXPECT_EQ(s.m.read32(BLOCK), REMOVE_TASK);
    EXPECT_EQ(s.log.displays(), 0);
}

TEST(ScrollSideObjects, VariantCConstructorWaitsAtItsSide) {
    Side s(100);
    // The accumulator and toggle are filled with nonzero values first, because the constructor
    // itself has to clear them; leftovers would shift the first drift.
    s.m.write32(BLOCK + 128, 0xFFFFFFFF);
    s.m.write16(BLOCK + 132, 1);
    ASSERT_TRUE(s.m.call(CREATE_C));
    EXPECT_EQ(s.log.records(), std::vector<uint32_t>{0x014CB4});
    EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x0068});
    EXPECT_TRUE(s.log.action_flag_set());
    EXPECT_EQ(s.m.read32(BLOCK + 128), 0u);
    EXPECT_EQ(s.m.read16(BLOCK + 132), 0);
    EXPECT_EQ(s.m.read32(BLOCK + 64), 0x6000u);
    // The constructor stores 3000 and runs the wait in the same pass, which takes off the first
    // step.
    EXPECT_EQ(s.m.read16(BLOCK + 22), 2999);
    EXPECT_EQ(s.m.read32(BLOCK), WAIT_C);
    EXPECT_EQ(s.m.read16(BLOCK + 32), 80);
    // The facing on the left side is 0x00, as in variant b and opposite to variant a.
    EXPECT_EQ(s.m.read8(BLOCK + 88), 0x00);
    EXPECT_EQ(s.log.displays(), 1);
}

}  // namespace
