// The follower bit's advance compares as a signed byte, and the +152 take-over takes its side bit
// from the owner that attach leaves in A3: two stated behaviours that no other test of the folder
// told apart from a changed instruction.
#include <gtest/gtest.h>

#include <cstdint>

#include "57_fighter_block_2/block_2_fixture.h"
#include "split_fixture.h"

namespace {

using namespace block2;

constexpr uint32_t ADVANCE_FOLLOWER_BIT = 0x04EB12, FOLLOWER_BITS = 0x108BB2, FOLLOWER_ACTIVE = 0x108BB4;
constexpr uint32_t BIT_NUMBER = 182;

// The advance compares bit number + 1 with 6 as a signed byte: from $80 the next number is $81,
// which is negative and so below 6, and it sets bit 1 ($81 modulo 8) rather than wrapping to 0.
TEST(Block6FollowerAdvanceAndTakeOver, TheFollowerBitAdvanceComparesSigned) {
    Block2 b;
    b.m.write8(SECOND + SIDE, 1);
    b.m.write16(FOLLOWER_ACTIVE, 0x0000);
    b.m.write8(FOLLOWER_BITS, 0x5A);
    b.m.write8(FOLLOWER_BITS + 1, 0x41);  // bit 0 set: the advance goes on
    b.m.write8(P1 + BIT_NUMBER, 0x80);
    b.m.a(4) = P1;
    ASSERT_TRUE(b.m.call(ADVANCE_FOLLOWER_BIT));
    EXPECT_EQ(b.m.read8(FOLLOWER_BITS + 1), 0x02);
    EXPECT_EQ(b.m.read8(FOLLOWER_BITS), 0x5A);
    EXPECT_TRUE(b.routines().empty());
}

// The take-over of the +152 block copies bit 0 of the owner's +112 (the owner being the block
// that attach leaves in A3), whatever another address register points at.
TEST(Block6FollowerAdvanceAndTakeOver, TheTakeOverCopiesTheOwnersSideBit) {
    for (uint8_t owner_bits : {uint8_t{0xFE}, uint8_t{0x01}}) {
        SCOPED_TRACE(int(owner_bits));
        split6::Split b;
        b.m.write16(P1 + ACTION, 0x00AF);
        b.m.write8(P1 + split6::SIDE_BITS, owner_bits);
        b.m.a(2) = split6::CHILD;  // a block whose +112 says the opposite
        b.m.write8(split6::CHILD + split6::SIDE_BITS, static_cast<uint8_t>(~owner_bits));
        ASSERT_TRUE(b.partner_pass(0x04D2E0));
        EXPECT_EQ(b.m.read8(SECOND + split6::SIDE_BITS), owner_bits & 1);
    }
}

}  // namespace
