// The middle of the overlap of two boxes, each mirrored by its owner's facing, as the spawn
// position of a new effect.
#include <gtest/gtest.h>

#include <cstdint>

#include "effect_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t PLACE = 0x0691AA, MIDPOINT = 0x06925E, BOX_POINTERS = 0x108D26;
constexpr uint32_t ACTOR_BOX = 0x10C000, TARGET_BOX = 0x10C010, NEW_BLOCK = FIRST_FREE;

struct Range {
    int16_t origin, lower, upper;  // the extents in units of 4 pixels
};

TEST(BoxOverlapMidpoint, GivesTheMiddleAndHalfWidthOfTheOverlap) {
    struct Case {
        Range first, second;
        int16_t middle, half, smaller_lower, larger_upper;
    };
    const Case cases[] = {
        {{0, 0, 10}, {0, 5, 25}, 30, 10, 0, 100},     // [0, 40] and [20, 100]
        {{0, 0, 3}, {0, 5, 8}, 16, -4, 0, 32},        // apart: the middle of the gap
        {{0, 0, 1}, {-3, -1, 0}, -2, -2, -7, 4},      // apart by 3: the half width floors
        {{0, 5, 25}, {0, 0, 10}, 30, 10, 0, 100},     // the same overlap in the other order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.middle << " " << c.half);
        EffectRun r;
        r.m.d(0) = static_cast<uint16_t>(c.first.origin);
        r.m.d(1) = static_cast<uint16_t>(c.first.lower);
        r.m.d(2) = static_cast<uint16_t>(c.first.upper);
        r.m.d(3) = static_cast<uint16_t>(c.second.origin);
        r.m.d(4) = static_cast<uint16_t>(c.second.lower);
        r.m.d(5) = static_cast<uint16_t>(c.second.upper);
        ASSERT_TRUE(r.m.call(MIDPOINT));
        EXPECT_EQ(static_cast<int16_t>(r.m.d(1)), c.middle);
        EXPECT_EQ(static_cast<int16_t>(r.m.d(2)), c.half);
        EXPECT_EQ(static_cast<int16_t>(r.m.d(4)), c.smaller_lower);
        EXPECT_EQ(static_cast<int16_t>(r.m.d(5)), c.larger_upper);
    }
}

// The current object at x 100 with the box -2..6 (92..124), height 50 with -5..5 (30..70); the
// other object's box covers both, so the overlap is the current object's own box.
struct Placement : EffectRun {
    Placement(uint8_t actor_index = 0, uint8_t target_index = 1) {
        m.write8(ACTOR + PLAYER_INDEX, actor_index);
        m.write8(TARGET + PLAYER_INDEX, target_index);
        m.write32(BOX_POINTERS + 8 * actor_index, ACTOR_BOX);
        m.write32(BOX_POINTERS + 8 * target_index + 4, TARGET_BOX);
        const uint8_t actor_box[] = {5, 0xFB, 0xFE, 6}, target_box[] = {100, 0x9C, 0x9C, 100};
        for (uint32_t i = 0; i < 4; ++i) {
            m.write8(ACTOR_BOX + 1 + i, actor_box[i]);  // upper, lower, left, right
            m.write8(TARGET_BOX + 1 + i, target_box[i]);
        }
        m.write16(ACTOR + POS_X, 100);
        m.write16(ACTOR + HEIGHT, 50);
        m.write16(ACTOR + POS_Y, 0x0123);
        m.write16(TARGET + POS_X, 100);
        m.write16(TARGET + HEIGHT, 40);
        m.write16(TARGET + POS_Y, 0x0777);
        m.a(3) = TARGET;
        m.a(1) = NEW_BLOCK;
    }
};

TEST(EffectPlacement, MirrorsTheBoxWhenTheFrameFlagAndFacingDisagree) {
    struct Case {
        uint8_t frame_flags, not_mirrored;
        int16_t x;
    };
    const Case cases[] = {{0x00, 0, 108}, {0x80, 0, 92}, {0x7F, 1, 92}, {0x80, 1, 108}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.frame_flags) << " " << int(c.not_mirrored));
        Placement r;
        r.m.write8(ACTOR + FRAME_FLAGS, c.frame_flags);
        r.m.write8(ACTOR + NOT_MIRRORED, c.not_mirrored);
        ASSERT_TRUE(r.m.call(PLACE));
        EXPECT_EQ(static_cast<int16_t>(r.m.read16(NEW_BLOCK + SPAWN_X)), c.x);
        EXPECT_EQ(r.m.read16(NEW_BLOCK + SPAWN_HEIGHT), 50);  // 30..70, never mirrored
        EXPECT_EQ(r.m.read16(NEW_BLOCK + SPAWN_Y), 0x0123);   // the current object's depth
        EXPECT_EQ(r.m.a(1), NEW_BLOCK);
        EXPECT_EQ(r.m.a(0), NEW_BLOCK);
        EXPECT_EQ(r.m.a(2), ACTOR_BOX);
    }
}

TEST(EffectPlacement, TakesTheOtherObjectsBoxFromItsOwnRowAndMirrorsItByItsOwnFacing) {
    // The other object's box 0..10 at x 60 (60..100) cuts the current object's 92..124 to
    // 92..100; mirrored by the other object's facing it is 20..60 and misses, giving 76 and -16.
    for (bool mirrored : {false, true}) {
        Placement r(1, 0);
        r.m.write8(TARGET_BOX + 3, 0);
        r.m.write8(TARGET_BOX + 4, 10);
        r.m.write16(TARGET + POS_X, 60);
        r.m.write8(TARGET + NOT_MIRRORED, mirrored ? 1 : 0);
        ASSERT_TRUE(r.m.call(PLACE));
        EXPECT_EQ(static_cast<int16_t>(r.m.read16(NEW_BLOCK + SPAWN_X)), mirrored ? 76 : 96);
    }
}

TEST(EffectPlacement, VerticalRangesTakeByteTwoAsTheLowerExtent) {
    Placement r;
    r.m.write8(TARGET_BOX + 1, 15);  // the other object's 40..100
    r.m.write8(TARGET_BOX + 2, 0);
    ASSERT_TRUE(r.m.call(PLACE));
    EXPECT_EQ(r.m.read16(NEW_BLOCK + SPAWN_HEIGHT), 55);  // 40..70
    EXPECT_EQ(static_cast<int16_t>(r.m.d(3)), 40);
}

TEST(EffectPlacement, TheMirrorStepsLastNegateEnteredAloneFeedsTheMidpoint) {
    EffectRun r;
    r.m.d(5) = 0xABCD0007;
    const uint32_t stack = r.m.a(7);
    r.m.run_block(0x069220);
    EXPECT_EQ(r.m.d(5), 0xABCDFFF9u);
    EXPECT_EQ(r.m.pc(), MIDPOINT);
    EXPECT_EQ(r.m.read32(stack - 4), 0x069226u);
}

}  // namespace
