// The driven sprite's bob (a sine around the bob centre, 24 up and 8 down) and its position
// (anchor X less 64 and 3/8 of the split's sway; Y the negated vertical offset of scroll_block).
#include <gtest/gtest.h>

#include <cstdint>

#include "driven_sprite_fixture.h"
#include "game_machine.h"

namespace {

using namespace driven_sprite;

// The phase byte at +144 is stepped before the sine lookup, so the stepped value picks both the
// sine word and the amplitude: 0x7F becomes 0x80 and already swings 8 down.
TEST(DrivenSpriteBob, PhaseStepsAndTheHalfTurnChoosesTheAmplitude) {
    struct Case {
        const char* what;
        uint8_t phase;
        uint16_t sine;
        uint8_t phase_after;
        int32_t offset;
    };
    // A sine word counts in 65536ths, except that 0x0001 stands for a full 1.0: 0x8000 with
    // amplitude 24 gives 12.0, or 0x000C0000.
    const Case cases[] = {
        {"first half, sine 1.0: 24 up", 0x3F, 0x0001, 0x40, 0x00180000},
        {"first half, sine 0.5: 12 up", 0x40, 0x8000, 0x41, 0x000C0000},
        {"phase 128 starts the lower half: 8 down", 0x7F, 0x0001, 0x80, -0x00080000},
        {"lower half, sine 0.5: 4 down", 0xBF, 0x8000, 0xC0, -0x00040000},
        {"255 wraps to 0; sine 0 keeps the centre", 0xFF, 0x0000, 0x00, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // The other angles hold 0.25, so a lookup one angle off would give 6 up or 2 down and
        // fail.
        flat_sine(m, 0x4000);
        sine_word(m, c.phase_after, c.sine);
        place_sprite(m, HOVER);
        m.write8(SPRITE + 144, c.phase);
        m.write8(SPRITE + 145, 0x77);
        // The centre's fraction 0x1234 has to survive the long add, and the stale height written
        // next has to be replaced, not added to.
        m.write32(SPRITE + 136, 0x00501234);
        m.write32(SPRITE + 40, 0xDEADBEEF);
        ASSERT_TRUE(m.call(BOB));
        EXPECT_EQ(m.read8(SPRITE + 144), c.phase_after);
        EXPECT_EQ(m.read8(SPRITE + 145), 0x77);
        const uint32_t height = 0x00501234u + static_cast<uint32_t>(c.offset);
        EXPECT_EQ(m.read32(SPRITE + 40), height);
        EXPECT_EQ(m.d(0), height);
        EXPECT_EQ(m.d(1), c.sine);
    }
}

TEST(DrivenSpritePosition, XIsAnchorLessSixtyFourLessThreeEighthsOfTheSway) {
    struct Case {
        const char* what;
        uint32_t sway;
        uint16_t offset;  // D0's low word on return
    };
    // Six times the sway is cut to its integer word, divided by 16 rounding down, and added to 64:
    // 16.0 gives 96, then 6, then 70. For 0x1770 the product 36000 reads as -29536, a sixteenth of
    // it is -1846, and the sum -1782 is 0xF90A.
    const Case cases[] = {
        {"no sway", 0x00000000, 64},
        {"16.0 to the right", 0x00100000, 70},
        {"16.0 to the left: the sprite moves right", 0xFFF00000, 58},
        {"a product of -1 takes the next lower sixteenth", 0xFFFFD555, 63},
        {"a product of +1 rounds down to 0", 0x00002AAA, 64},
        {"6 x sway beyond a word wraps", 0x17700000, 0xF90A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        place_sprite(m, HOVER);
        m.write32(SPRITE + 128, 0x012C9999);  // anchor X 300; the fraction is not read
        m.write32(SPRITE + 32, 0x11112222);
        m.write32(SPRITE + 36, 0x33334444);
        m.write32(SPLIT + 140, c.sway);
        m.write16(0x100A7C, 0x0030);
        // This call bypasses turn, so A5 has to be given the same value here.
        m.a(5) = 0x108000;
        ASSERT_TRUE(m.call(POSITION));
        const uint16_t x = static_cast<uint16_t>(300 - c.offset);
        EXPECT_EQ(m.read32(SPRITE + 32), (static_cast<uint32_t>(x) << 16) | 0x2222);
        EXPECT_EQ(m.read32(SPRITE + 36), 0xFFD04444u);
        EXPECT_EQ(m.a(3), SPLIT);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.offset);
        EXPECT_EQ(m.d(1) & 0xFFFF, x);
    }
}

// The split block need not be scroll_block: the sway comes from the parent, the Y word always
// from scroll_block.
TEST(DrivenSpritePosition, SwayFromTheParentYFromScrollBlock) {
    GameMachine m;
    place_sprite(m, HOVER);
    m.write16(SPRITE + 10, 0x0500);
    m.write32(0x10058C, 0x00100000);
    // A decoy, like the parent's own +124 word below: either value would show up in X or Y if the
    // two source blocks were swapped.
    m.write32(SPLIT + 140, 0x7FFF0000);
    m.write16(SPRITE + 128, 100);
    m.write16(0x100A7C, 0xFFF0);
    m.write16(0x10057C, 0x1234);
    m.a(5) = 0x108000;
    ASSERT_TRUE(m.call(POSITION));
    EXPECT_EQ(m.read16(SPRITE + 32), 100 - 70);
    EXPECT_EQ(m.read16(SPRITE + 36), 0x0010);
    EXPECT_EQ(m.a(3), 0x100500u);
}

}  // namespace
