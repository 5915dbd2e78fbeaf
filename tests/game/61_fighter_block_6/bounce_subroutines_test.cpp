// The bouncing effects' subroutines: the links taken from the creator, the place at the linked
// object, and the bounce rows with the zero gravity long that ends the list.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bouncing_effect_fixture.h"

namespace {

using namespace bounce6;

TEST(Block6BounceSubroutines, CopyLinksTakesTheCreatorsLinksAndBitZeroOfByte112) {
    for (uint8_t linked_112 : {0x00, 0x01, 0xFE, 0xFF}) {
        Bouncing b;
        // The fixture has already set both links, so they are zeroed here and the values checked
        // below can only come from the copy.
        b.m.write32(EFFECT + SECOND_OBJECT, 0);
        b.m.write32(EFFECT + OPPONENT, 0);
        b.m.write16(EFFECT + ROW, 0x1234);
        b.m.write8(EFFECT + STATE, 0x56);
        b.m.write8(LINKED + SIDE_BITS, linked_112);
        // All bits start set. A linked 0xFE must give 0 and 0xFF must give 1, so the byte is
        // replaced, not merged.
        b.m.write8(EFFECT + SIDE_BITS, 0xFF);
        b.m.a(4) = EFFECT;
        ASSERT_TRUE(b.m.call(COPY_LINKS));
        EXPECT_EQ(b.m.read32(EFFECT + SECOND_OBJECT), LINKED);
        EXPECT_EQ(b.m.read32(EFFECT + OPPONENT), TARGET);
        EXPECT_EQ(b.m.read16(EFFECT + ROW), 0);
        EXPECT_EQ(b.m.read8(EFFECT + STATE), 0);
        EXPECT_EQ(b.m.read8(EFFECT + SIDE_BITS), linked_112 & 1);
        EXPECT_EQ(b.m.a(3), LINKED);
    }
}

// Ahead means plus 64 for facing zero and minus 64 for the other values tried, 0x01 included. The
// height goes from 0x0030 to 0x0070.
TEST(Block6BounceSubroutines, PlaceAtLinkedObjectSixtyFourAheadAndUp) {
    struct Case {
        uint8_t facing;
        uint16_t x;
    } cases[] = {{0x00, 0x0100 + 64}, {0x80, 0x0100 - 64}, {0x01, 0x0100 - 64}};
    for (const Case& c : cases) {
        Bouncing b;
        b.m.write8(LINKED + FACING, c.facing);
        b.m.write8(LINKED + FACING + 1, 0x5A);
        b.m.write32(LINKED + POS_X, 0x01008888);
        b.m.write32(LINKED + POS_Y, 0x02008888);
        b.m.write32(LINKED + HEIGHT, 0x00308888);
        // These fractions of the effect must survive: only the integer words are written, so the
        // linked object's 0x8888 does not arrive.
        for (uint32_t f : {POS_X, POS_Y, HEIGHT}) b.m.write16(EFFECT + f + 2, 0x4321);
        b.m.a(4) = EFFECT;
        ASSERT_TRUE(b.m.call(PLACE_AT_LINKED));
        EXPECT_EQ(b.m.read8(EFFECT + FACING), c.facing);
        EXPECT_EQ(b.m.read8(EFFECT + FACING + 1), 0x5A);
        EXPECT_EQ(b.m.read32(EFFECT + POS_X), static_cast<uint32_t>(c.x) << 16 | 0x4321);
        EXPECT_EQ(b.m.read32(EFFECT + POS_Y), 0x02004321u);
        EXPECT_EQ(b.m.read32(EFFECT + HEIGHT), 0x00704321u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
        EXPECT_EQ(b.m.a(3), LINKED);
    }
}

TEST(Block6BounceSubroutines, LoadBounceRowByEffectNumberAndRow) {
    struct Case {
        uint8_t number;
        uint16_t row;
        uint8_t facing;
    } cases[] = {{0, 0, 0x00}, {2, 0, 0x80}, {3, 1, 0x00}};
    for (const Case& c : cases) {
        Bouncing b;
        b.m.write8(EFFECT + NUMBER, c.number);
        b.m.write16(EFFECT + ROW, c.row);
        b.m.write8(EFFECT + FACING, c.facing);
        b.m.a(4) = EFFECT;
        ASSERT_TRUE(b.m.call(LOAD_BOUNCE_ROW));
        // Row 0 of the fixture's tables carries the effect number in its values, which shows that
        // the right table was read; row 1 is the same in all four tables.
        uint32_t gravity = c.row == 0 ? 0x00001000u + c.number : 0x00003000u;
        uint32_t speed = c.row == 0 ? 0x00020000u + c.number : 0x00040000u;
        EXPECT_EQ(b.m.read32(EFFECT + GRAVITY), gravity);
        EXPECT_EQ(b.m.read32(EFFECT + VSPEED), speed);
        EXPECT_EQ(b.m.read32(EFFECT + VEL_X), c.facing ? 0xFFFD0000u : 0x00030000u);
        // D0 of 1 with Z clear reports a loaded row.
        EXPECT_EQ(b.m.d(0), 1u);
        EXPECT_EQ(b.m.flag(FLAG_Z), 0);
        EXPECT_EQ(b.m.a(3), LINKED);
        EXPECT_EQ(b.m.d(1), 8u * c.row);
        // A0 is left on the row's speed long: for number 3, row 1 that is 0x04E768 + 8 + 4 =
        // 0x04E774.
        EXPECT_EQ(b.m.a(0), bounce_table(c.number) + 8 * c.row + 4);
    }
}

TEST(Block6BounceSubroutines, ZeroGravityEndsTheListWhateverTheSpeed) {
    for (uint32_t speed : {0x00000000u, 0x00050000u}) {
        Bouncing b;
        b.bounce_rows(1, {{0, speed}});
        b.m.write8(EFFECT + NUMBER, 1);
        // The gravity long is stored even when it is zero, while the speeds and D0 keep these
        // fillers. Z is therefore what tells the caller that the list has ended.
        b.m.write32(EFFECT + GRAVITY, 0x77777777);
        b.m.write32(EFFECT + VSPEED, 0x66666666);
        b.m.write32(EFFECT + VEL_X, 0x55555555);
        b.m.d(0) = 0x12345678;
        b.m.a(4) = EFFECT;
        ASSERT_TRUE(b.m.call(LOAD_BOUNCE_ROW));
        EXPECT_EQ(b.m.read32(EFFECT + GRAVITY), 0u);
        EXPECT_EQ(b.m.read32(EFFECT + VSPEED), 0x66666666u);
        EXPECT_EQ(b.m.read32(EFFECT + VEL_X), 0x55555555u);
        EXPECT_EQ(b.m.d(0), 0x12345678u);
        EXPECT_EQ(b.m.flag(FLAG_Z), 1);
        EXPECT_EQ(b.s.count(SET_VEL_X), 0);
    }
}

}  // namespace
