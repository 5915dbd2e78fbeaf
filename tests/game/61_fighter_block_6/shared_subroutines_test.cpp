// The move's shared pieces: the random one of two sounds, the turn toward the object at +148
// (an unsigned compare), the reach test by +132's side and the common end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// The two-word table at $04DC38 is patched with known sounds, and bit 0 alone picks between them:
// $FE has it clear and gives $1A40, $03 has it set and gives $1A41.
TEST(Block6SharedSubroutines, RandomSoundByBitZero) {
    for (uint32_t random : {0x00u, 0x01u, 0xFEu, 0x03u}) {
        Split b;
        b.m.patch_rom(0x04DC38, {0x1A40, 0x1A41});
        b.s.random_values = {random};
        b.m.d(0) = 0;
        ASSERT_TRUE(b.m.call(0x04DC20));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{static_cast<uint16_t>(random & 1 ? 0x1A41 : 0x1A40)}));
    }
}

TEST(Block6SharedSubroutines, RandomSoundKeepsTheUpperWordOfD0) {
    Split b;
    b.m.patch_rom(0x04DC38, {0x1A40, 0x1A41});
    b.s.stand_in(RANDOM_BYTE, [](services::ServiceContext& g) { g.d(0) = 0xABCD0001; });
    ASSERT_TRUE(b.m.call(0x04DC20));
    EXPECT_EQ(b.s.registers(QUEUE_SOUND_COMMAND, REG_D0), (std::vector<uint32_t>{0xABCD1A41}));
}

TEST(Block6SharedSubroutines, TurnComparesThePositionWordsUnsigned) {
    struct Case {
        uint16_t own, other;
        uint8_t facing;  // afterwards; 0x33 = unchanged
    };
    // The pairs with $FFF0 settle the kind of compare: taken as signed it would be -16, left of
    // $0010, and both results would swap. Equal words write nothing, so all the seeds survive.
    for (const Case c : {Case{0x0010, 0x0020, 0x00}, Case{0x0020, 0x0010, 0x80}, Case{0x0010, 0xFFF0, 0x00},
                         Case{0xFFF0, 0x0010, 0x80}, Case{0x0040, 0x0040, 0x33}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.own << " " << c.other);
        Split b;
        b.m.write16(SECOND + POS_X, c.own);
        b.m.write16(P2 + POS_X, c.other);
        b.m.write32(SECOND + OPPONENT, P2);
        b.m.write8(SECOND + FACING, 0x33);
        b.m.write8(SECOND + MIRROR, 0x33);
        // Byte +89 gets a seed of its own, $44, so that a turn can be seen to store the former $33
        // there, while equal positions leave $44 standing.
        b.m.write8(SECOND + 89, 0x44);
        b.m.a(4) = SECOND;
        ASSERT_TRUE(b.m.call(TURN));
        EXPECT_EQ(b.m.read8(SECOND + FACING), c.facing);
        EXPECT_EQ(b.m.read8(SECOND + MIRROR), c.facing);
        EXPECT_EQ(b.m.read8(SECOND + 89), c.facing == 0x33 ? 0x44 : 0x33);
        // A3 is left on the object read from +148 even when no turn takes place.
        EXPECT_EQ(b.m.a(3), P2);
    }
}

// $4F75 is the seeded $0100 combined with $4E75, the 68000's RTS opcode. The return is thus eaten
// as an immediate operand and A0 steps by a word; the run goes on into the other branch, which is
// why the facing turns from 0 to $80.
TEST(Block6SharedSubroutines, TurnEntryInsideTheClearingStore) {
    Split b;
    b.m.a(4) = SECOND;
    b.m.a(0) = 0x101000;
    b.m.write16(0x101000, 0x0100);
    b.m.write8(SECOND + FACING, 0x00);
    ASSERT_TRUE(b.m.call(0x04E116));
    EXPECT_EQ(b.m.read16(0x101000), 0x4F75);
    EXPECT_EQ(b.m.a(0), 0x101002u);
    EXPECT_EQ(b.m.read8(SECOND + FACING), 0x80);
}

// The reach is 8 to either side, both ends included: from $0100 the other may stand at $00F8 to
// $0108, while $00F7 and $0109 fail. Any height other than zero fails first.
TEST(Block6SharedSubroutines, ReachTestBothSides) {
    struct Case {
        uint8_t mirror;
        uint32_t other_height;
        uint16_t own, other;
        bool in_reach, d0_cleared;
    };
    // The mirror side decides which end is tested first. With $00 the end at $0108 answers at once
    // and keeps D0, while with $80 the end at $00F8 does so; reaches found by the later compares
    // clear D0.
    const Case cases[] = {
        {0x00, 0x10000, 0x0100, 0x0100, false, false}, {0x00, 0, 0x0100, 0x0108, true, false},
        {0x00, 0, 0x0100, 0x00F8, true, true},          {0x00, 0, 0x0100, 0x0109, false, false},
        {0x00, 0, 0x0100, 0x00F7, false, false},        {0x00, 0, 0x0100, 0x0100, true, true},
        {0x80, 0, 0x0100, 0x00F8, true, false},         {0x80, 0, 0x0100, 0x0108, true, true},
        {0x80, 0, 0x0100, 0x00F7, false, false},        {0x80, 0, 0x0100, 0x0109, false, false},
        {0x80, 0, 0x0100, 0x0100, true, true},          {0x80, 0x80000000, 0x0100, 0x0100, false, false},
        // signed compares: the other end, $FFFE, lies below the own word 2
        {0x00, 0, 0x0002, 0xFFF6, false, false},        {0x00, 0, 0x0002, 0xFFFA, true, true},
        {0x80, 0, 0x0002, 0xFFF2, false, false},        {0x80, 0, 0xFFFE, 0xFFFA, true, true},
        // the upper end wraps to $8008: the compare overflows and counts as below
        {0x00, 0, 0x7FFC, 0x8000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.mirror) << " " << c.own << " " << c.other);
        Split b;
        b.m.write32(SECOND + OPPONENT, P2);
        // Both heights used have a zero low word, so a test of the word alone would let them
        // through; the whole long has to be zero.
        b.m.write32(P2 + HEIGHT, c.other_height);
        b.m.write16(P2 + POS_X, c.other);
        b.m.write16(SECOND + POS_X, c.own);
        b.m.write8(SECOND + MIRROR, c.mirror);
        b.m.a(4) = SECOND;
        b.m.d(0) = 0x5555;
        b.m.d(1) = 0x1111;
        ASSERT_TRUE(b.m.call(REACH_TEST));
        // Z is the answer. D0 can't stand in for it, since it keeps $5555 on a miss and also on
        // the hit at the first end.
        EXPECT_EQ(b.m.flag(FLAG_Z), c.in_reach ? 1 : 0);
        EXPECT_EQ(b.m.d(0), c.d0_cleared ? 0u : 0x5555u);
        if (c.other_height) {
            // D1 still holding its seed shows that the height rejects before the position compares
            // use that register.
            EXPECT_EQ(b.m.d(1), 0x1111u);
        }
    }
}

TEST(Block6SharedSubroutines, CommonEndClearsStartsAndLeaves) {
    Split b;
    // A nonzero fill makes the difference visible: four longs must become zero, and the six listed
    // after them must keep $66666666.
    b.set_motion_of(SECOND, 0x66666666);
    b.m.write32(SECOND + HANDLER, 0x04DE9E);
    b.m.a(4) = SECOND;
    ASSERT_TRUE(b.m.call(COMMON_END));
    for (uint32_t f : {52u, 60u, 68u, 72u}) EXPECT_EQ(b.m.read32(SECOND + f), 0u) << f;
    for (uint32_t f : {76u, 80u, 216u, 220u, 56u, 40u}) EXPECT_EQ(b.m.read32(SECOND + f), 0x66666666u) << f;
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A2F}));
    EXPECT_EQ(b.m.read8(SECOND + BYTE_186), 1);
    EXPECT_EQ(b.routines().back(), FINISH_CHILD);
    // The handler stays as it was seeded, so the common end installs no state of its own;
    // finishing the child is its last call.
    EXPECT_EQ(b.handler_of(SECOND), 0x04DE9Eu);
}

}  // namespace
