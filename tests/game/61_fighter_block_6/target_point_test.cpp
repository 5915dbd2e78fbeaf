// The target point beside the object at +148, the turn toward it (unsigned), the nearness test
// with its 16-unit band, and the action from the stance table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bouncing_effect_fixture.h"

namespace {

using namespace bounce6;

constexpr uint32_t TARGET_POINT = 0x04E9BE, OFFSETS = 0x04E9E0, STANCE_TABLE = 0x04EA0A;

// The effect of the bouncing fixture's layout, with its own subroutines running.
struct Pointing : Split {
    Pointing() {
        m.patch_rom(OFFSETS, {0x0008, 0x0018, 0x0028, 0x0038});
        m.write32(EFFECT + OPPONENT, TARGET);
        m.a(4) = EFFECT;
    }
};

TEST(Block6TargetPoint, OffsetByTheLowTwoBitsNegatedWhileFacing) {
    struct Case {
        uint8_t number, facing;
        uint32_t offset;
    } cases[] = {{0, 0x00, 0x0008}, {5, 0x00, 0x0018}, {6, 0x80, 0xFFD8}, {3, 0x01, 0xFFC8}};
    for (const Case& c : cases) {
        Pointing b;
        b.m.write8(EFFECT + NUMBER, c.number);
        b.m.write8(EFFECT + FACING, c.facing);
        b.m.write16(TARGET + POS_X, 0x0200);
        b.m.a(3) = TARGET;
        b.m.d(0) = 0xFFFFFFFF;
        b.m.d(1) = 0xABCD0000;
        ASSERT_TRUE(b.m.call(TARGET_POINT));
        EXPECT_EQ(b.m.d(0), c.offset);
        EXPECT_EQ(b.m.d(1), 0xABCD0000u | static_cast<uint16_t>(0x0200 + c.offset));
    }
}

TEST(Block6TargetPoint, TheTurnComparesUnsigned) {
    struct Case {
        uint16_t target_x, own_x;
        uint8_t facing_after;
        bool changes;
    } cases[] = {{0x0100, 0x00F7, 0x00, true}, {0x0100, 0x00F9, 0x80, true}, {0xFFF0, 0x0010, 0x00, true},
                 {0x0100, 0x00F8, 0x00, false},   // the point is $F8 (the offset negated by +88)
                 {0x0010, 0xFFF0, 0x80, true}};   // the point $0008 lies lower, unsigned
    for (const Case& c : cases) {
        Pointing b;
        b.m.write16(TARGET + POS_X, c.target_x);
        b.m.write16(EFFECT + POS_X, c.own_x);
        b.m.write8(EFFECT + FACING, 0x33);
        b.m.write8(EFFECT + FACING + 1, 0x44);
        b.m.write8(EFFECT + MIRROR, 0x55);
        ASSERT_TRUE(b.m.call(TURN_TO_POINT));
        if (!c.changes) {
            EXPECT_EQ(b.m.read8(EFFECT + FACING), 0x33);
            EXPECT_EQ(b.m.read8(EFFECT + FACING + 1), 0x44);
            EXPECT_EQ(b.m.read8(EFFECT + MIRROR), 0x55);
            EXPECT_EQ(b.m.flag(FLAG_Z), 1);
            EXPECT_EQ(b.m.flag(FLAG_C), 0);
            continue;
        }
        EXPECT_EQ(b.m.read8(EFFECT + FACING), c.facing_after) << c.own_x;
        EXPECT_EQ(b.m.read8(EFFECT + MIRROR), c.facing_after);
        EXPECT_EQ(b.m.read8(EFFECT + FACING + 1), 0x33);
    }
}

TEST(Block6TargetPoint, TheNearnessBandDependsOnByte132) {
    // The point P = $0108 (offset 8 by effect 0); x is the own position.
    struct Case {
        uint8_t mirror;
        uint16_t x;
        bool near;
        uint8_t z;
    } cases[] = {
        {0x00, 0x0100, false, 1}, {0x00, 0x0101, true, 1}, {0x00, 0x0110, true, 1}, {0x00, 0x0111, false, 0},
        {0x00, 0x00FF, false, 0}, {0x80, 0x0110, false, 1}, {0x80, 0x010F, true, 1}, {0x80, 0x0100, true, 1},
        {0x80, 0x00FF, false, 0}, {0x80, 0x0111, false, 0},
        {0x00, 0x8000, false, 0},  // signed words: $8000 lies below P - 8
    };
    for (const Case& c : cases) {
        Pointing b;
        b.m.write16(TARGET + POS_X, 0x0100);
        b.m.write32(TARGET + HEIGHT, 0);
        b.m.write8(EFFECT + MIRROR, c.mirror);
        b.m.write16(EFFECT + POS_X, c.x);
        ASSERT_TRUE(b.m.call(NEARNESS));
        EXPECT_EQ(b.m.d(0), c.near ? 0u : 0x0008u) << int(c.mirror) << " " << c.x;
        EXPECT_EQ(b.m.flag(FLAG_Z), c.z) << int(c.mirror) << " " << c.x;
        EXPECT_EQ(b.m.d(2) & 0xFFFF, c.x);
    }
}

// P + 8 wraps to a negative word and is compared with x as a signed word: with P = $8000,
// an own position of $7FFC lies above P + 8 = $8008 (-32760) and is not near.
TEST(Block6TargetPoint, TheBandsEdgesCompareAsSignedWords) {
    Pointing b;
    b.m.write16(TARGET + POS_X, 0x7FF8);
    b.m.write32(TARGET + HEIGHT, 0);
    b.m.write8(EFFECT + MIRROR, 0x00);
    b.m.write16(EFFECT + POS_X, 0x7FFC);
    ASSERT_TRUE(b.m.call(NEARNESS));
    EXPECT_EQ(b.m.d(0), 0x0008u);
    EXPECT_EQ(b.m.flag(FLAG_Z), 0);
}

TEST(Block6TargetPoint, NoNearnessTestWhileTheObjectIsInTheAir) {
    for (uint32_t height : {0x00000001u, 0x7FFF0000u, 0x00000000u, 0xFFFF0000u}) {
        Pointing b;
        b.m.write32(TARGET + HEIGHT, height);
        b.m.write16(TARGET + POS_X, 0x0100);
        b.m.write16(EFFECT + POS_X, 0x0108);
        b.m.d(0) = 0x11111111;
        b.m.d(1) = 0x22222222;
        b.m.d(2) = 0x33333333;
        ASSERT_TRUE(b.m.call(NEARNESS));
        bool in_air = static_cast<int32_t>(height) > 0;
        EXPECT_EQ(b.m.d(0), in_air ? 0x11111111u : 0u) << height;
        EXPECT_EQ(b.m.d(1), in_air ? 0x22222222u : 0x22220110u);
        EXPECT_EQ(b.m.d(2), in_air ? 0x33333333u : 0x33330108u);
    }
}

// The turn and the nearness test branch back into the faces at $04E106/$04E11A and the far side
// of the reach test at $04E1EA and run them on to their RTS in the same block; a budget spent at
// the branch leaves at that address with nothing of the code there done.
TEST(Block6TargetPoint, TheSharedTailsRunInlineUntilTheBudgetIsSpent) {
    struct Case {
        uint32_t entry, stop;
        uint8_t mirror;
        uint16_t point;  // D1 as the target point step leaves it
    } cases[] = {{0x04E96C, 0x04E106, 0x55, 0x0200}, {0x04E96C, 0x04E11A, 0x55, 0x0080},
                 {0x04E98E, 0x04E1EA, 0x80, 0x0100}};
    constexpr uint32_t STACK = 0x10F000, CALLER = 0x00012346;
    for (const Case& c : cases) {
        for (int64_t budget : {INT64_MAX, int64_t{0}}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.stop << " " << budget);
            Pointing b;
            b.m.write16(EFFECT + POS_X, 0x0100);
            b.m.write8(EFFECT + FACING, 0x33);
            b.m.write8(EFFECT + MIRROR, c.mirror);
            b.m.a(7) = STACK;
            b.m.write32(STACK, CALLER);
            b.m.d(0) = 0x00000008;
            b.m.d(1) = c.point;
            b.m.run_block(c.entry, budget);
            if (budget == 0) {
                EXPECT_EQ(b.m.pc(), c.stop);
                EXPECT_EQ(b.m.a(7), STACK);
                EXPECT_EQ(b.m.read8(EFFECT + FACING), 0x33);
                EXPECT_EQ(b.m.read8(EFFECT + MIRROR), c.mirror);
                EXPECT_EQ(b.m.d(0), 0x00000008u);
                continue;
            }
            EXPECT_EQ(b.m.pc(), CALLER);
            EXPECT_EQ(b.m.a(7), STACK + 4);
            if (c.entry == 0x04E98E) {
                EXPECT_EQ(b.m.d(0), 0u);  // own position within 8 of the point
            } else {
                const uint8_t face = c.stop == 0x04E106 ? 0x00 : 0x80;
                EXPECT_EQ(b.m.read8(EFFECT + FACING), face);
                EXPECT_EQ(b.m.read8(EFFECT + MIRROR), face);
                EXPECT_EQ(b.m.read8(EFFECT + FACING + 1), 0x33);
            }
        }
    }
}

TEST(Block6StanceAction, TheColumnOfTheEffectsRow) {
    struct Case {
        uint8_t number;
        uint16_t column, action;
    } cases[] = {{0x07, 1, 0x010D}, {0x00, 2, 0x0102}, {0x04, 3, 0x0103}};
    for (const Case& c : cases) {
        Split b;
        std::vector<uint16_t> table;
        for (uint16_t k = 0; k < 16; ++k) table.push_back(static_cast<uint16_t>(0x0100 + k));
        b.m.patch_rom(STANCE_TABLE, table);
        b.m.a(4) = P1;
        b.m.write8(P1 + NUMBER, c.number);
        b.m.d(0) = 0xFFFF0000u | c.column;
        b.m.d(1) = 0xFFFFFFFF;
        ASSERT_TRUE(b.m.call(STANCE_ACTION));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).d(1), 8u * (c.number & 3) + 2u * c.column);
    }
}

TEST(Block6StanceAction, FromTheByteAtA0KeepingTheUpperByteOfTheWord) {
    for (uint8_t flags : {0x00, 0x40}) {
        Split b;
        b.m.write8(0x100900, 0x5A);
        b.m.a(0) = 0x100900;
        b.m.a(4) = P1;
        b.m.d(0) = 0x12345600;
        b.m.write8(P1 + OBJ_FLAGS, flags);
        ASSERT_TRUE(b.m.call(0x04E9FA));
        services::ServiceCall c = b.s.calls_to(SET_OBJECT_ACTION).at(0);
        EXPECT_EQ(c.d(0), 0x1234565Au);
        EXPECT_EQ(c.flags[FLAG_Z], flags ? 0 : 1);
        EXPECT_EQ(b.m.read8(P1 + OBJ_FLAGS), flags | 0x40);
    }
}

}  // namespace
