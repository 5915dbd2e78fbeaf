// A child object and its owner: the position copy (integer words only), the attachment with
// the move-indexed offset (mirrored for any non-zero facing byte, 16-bit adds), and the detach
// onto the parked handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"
#include "task_block.h"

namespace {

using namespace library;

// Checks how a child object takes its place from its owner and how it lets go again. COPY follows
// the child's PARENT word and takes the owner's integer position and facing, and OFFSET adds a
// table row chosen by the child's move index. ATTACH combines both, clears old motion and marks
// the owner; DETACH removes that mark and parks the child.
constexpr uint32_t ATTACH = 0x04693C, OFFSET = 0x04699A, DETACH = 0x046A70, PARKED = 0x046A8E, COPY = 0x046C82;
constexpr uint32_t OFFSETS = 0x0469C4;
constexpr uint32_t CHILD = 0x100700, OWNER = P1;
using task_block::PARENT, task_block::POS_X, task_block::POS_Y, task_block::HEIGHT, task_block::ACTION;
constexpr uint32_t MOVE_INDEX = 188, HAS_CHILD = 160;
constexpr uint32_t MOTION[] = {76, 80, 216, 220, 52, 56, 60, 40, 68, 72};

// Owner and child get different fractions, so a word copy can be told from a long copy: X must
// read $0123AAAA afterwards, the owner's integer word over the child's own fraction.
struct Child : Library {
    Child() {
        m.a(4) = CHILD;
        m.write16(CHILD + PARENT, static_cast<uint16_t>(OWNER - 0x100000));
        m.write32(OWNER + POS_X, 0x01234567);
        m.write32(OWNER + POS_Y, 0x00456789);
        m.write32(OWNER + HEIGHT, 0x0030ABCD);
        m.write8(OWNER + FACING, 0x80);
        m.write32(CHILD + POS_X, 0x0000AAAA);
        m.write32(CHILD + POS_Y, 0x0000BBBB);
        m.write32(CHILD + HEIGHT, 0x0000CCCC);
    }
    // A row is two signed words, X then height, 4 bytes in all; -8 is stored as $FFF8.
    void offset_row(uint16_t index, int16_t x, int16_t height) {
        m.write16(CHILD + MOVE_INDEX, index);
        m.patch_rom(OFFSETS + 4 * index, {static_cast<uint16_t>(x), static_cast<uint16_t>(height)});
    }
};

TEST(CopyParentPosition, TakesTheIntegerWordsAndTheFacing) {
    Child c;
    ASSERT_TRUE(c.m.call(COPY));
    EXPECT_EQ(c.m.read32(CHILD + POS_X), 0x0123AAAAu);
    EXPECT_EQ(c.m.read32(CHILD + POS_Y), 0x0045BBBBu);
    EXPECT_EQ(c.m.read32(CHILD + HEIGHT), 0x0030CCCCu);
    EXPECT_EQ(c.m.read8(CHILD + FACING), 0x80);
    EXPECT_EQ(c.m.a(3), OWNER);
}

TEST(CopyParentPosition, ParentWordIsSignExtended) {
    Child c;
    c.m.write16(CHILD + PARENT, 0x8400);  // $100000 + $FFFF8400 = $0F8400, program ROM
    c.m.write32(CHILD + POS_X, 0);
    ASSERT_TRUE(c.m.call(COPY));
    // Zero extension would give $108400 instead, so A3 tells the two apart.
    EXPECT_EQ(c.m.a(3), 0x0F8400u);
}

TEST(AttachToOwner, ClearsMotionMarksTheOwnerAndOffsetsByTheMoveRow) {
    Child c;
    for (uint32_t f : MOTION) c.m.write32(CHILD + f, 0x01010101);
    for (uint32_t f : {168u, 169u, 112u, 116u, 117u}) c.m.write8(CHILD + f, 0x77);
    c.m.write16(OWNER + ACTION, 0x01C3);
    c.m.write16(CHILD + TYPE, 0x0009);
    c.offset_row(5, 0x0010, -0x0008);
    ASSERT_TRUE(c.m.call(ATTACH));
    for (uint32_t f : {76u, 80u, 216u, 220u, 52u, 56u, 60u, 68u, 72u}) EXPECT_EQ(c.m.read32(CHILD + f), 0u) << f;
    EXPECT_EQ(c.m.read32(CHILD + HEIGHT), 0x00280000u);  // the owner's $0030, fraction cleared, - 8
    // The integer word is $0123 - $0010 = $0113. The test sets no facing on the child, so the
    // mirroring depends on the owner's facing being copied before the offset is added.
    EXPECT_EQ(c.m.read32(CHILD + POS_X), 0x0123AAAAu - 0x00100000u);  // mirrored: the owner faces left
    for (uint32_t f : {168u, 169u, 112u, 116u, 117u}) EXPECT_EQ(c.m.read8(CHILD + f), 0) << f;
    EXPECT_EQ(c.m.read8(OWNER + HAS_CHILD), 1);
    EXPECT_EQ(c.m.read16(CHILD + 184), 0x01C3);
    EXPECT_EQ(c.m.read16(CHILD + 186), 0x0009);
    EXPECT_EQ(c.m.read16(CHILD + 114), 0xFFFF);
    // A0 ends on the height word of row 5, $0469C4 + 20 + 2 = $0469DA, and D0.W still holds the
    // offset read there.
    EXPECT_EQ(c.m.a(0), OFFSETS + 4 * 5 + 2);
    EXPECT_EQ(c.m.d(0) & 0xFFFF, 0xFFF8u);
}

TEST(OffsetPositionByTable, MirrorsForAnyNonZeroFacingByteAndAddsSixteenBits) {
    struct Case {
        const char* what;
        uint8_t facing;
        uint16_t x_word, height_word;
        int16_t dx, dh;
        uint16_t x_after, height_after;
    };
    const Case cases[] = {
        {"facing 0", 0x00, 0x0100, 0x0020, 0x0010, 0x0008, 0x0110, 0x0028},
        {"facing $01 mirrors too", 0x01, 0x0100, 0x0020, 0x0010, 0x0008, 0x00F0, 0x0028},
        {"the height offset is never mirrored", 0x80, 0x0100, 0x0020, 0x0010, -0x0008, 0x00F0, 0x0018},
        {"the adds wrap at 16 bits", 0x00, 0xFFF8, 0x0002, 0x0010, -0x0004, 0x0008, 0xFFFE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Child c;
        c.m.write8(CHILD + FACING, k.facing);
        // The low words $1234 and $5678 must come back unchanged, since the adds touch the integer
        // words alone. In the wrap case $FFF8 + $0010 gives $0008 and the carry is dropped.
        c.m.write32(CHILD + POS_X, static_cast<uint32_t>(k.x_word) << 16 | 0x1234);
        c.m.write32(CHILD + HEIGHT, static_cast<uint32_t>(k.height_word) << 16 | 0x5678);
        // Row 42 sits at $046A6C, the last four bytes before the DETACH code at $046A70.
        c.offset_row(42, k.dx, k.dh);
        ASSERT_TRUE(c.m.call(OFFSET));
        EXPECT_EQ(c.m.read32(CHILD + POS_X), static_cast<uint32_t>(k.x_after) << 16 | 0x1234);
        EXPECT_EQ(c.m.read32(CHILD + HEIGHT), static_cast<uint32_t>(k.height_after) << 16 | 0x5678);
    }
}

TEST(OffsetPositionByTable, RowIndexWrapsAtSixteenBits) {
    Child c;
    c.m.write16(CHILD + MOVE_INDEX, 0x4001);  // 4 x $4001 = $10004 -> $0004: row 1
    c.m.patch_rom(OFFSETS + 4, {0x0003, 0x0004});
    c.m.write8(CHILD + FACING, 0);
    c.m.write32(CHILD + POS_X, 0);
    c.m.write32(CHILD + HEIGHT, 0);
    ASSERT_TRUE(c.m.call(OFFSET));
    // Without the wrap the row would be read 64 KB further on, at $0569C8.
    EXPECT_EQ(c.m.read16(CHILD + POS_X), 3);
    EXPECT_EQ(c.m.read16(CHILD + HEIGHT), 4);
}

TEST(DetachFromOwner, ClearsTheMarkAndParksTheChild) {
    Child c;
    c.m.write8(OWNER + HAS_CHILD, 1);
    c.m.write8(CHILD + 168, 0xFF);
    c.m.write8(CHILD + 106, 0xFF);
    ASSERT_TRUE(c.m.call(DETACH));
    EXPECT_EQ(c.m.read8(OWNER + HAS_CHILD), 0);
    EXPECT_EQ(c.m.read8(CHILD + 168), 0);
    // $FF becoming $EF shows that bit 4 is cleared and the other seven bits stay.
    EXPECT_EQ(c.m.read8(CHILD + 106), 0xEF);
    EXPECT_EQ(c.m.read32(CHILD), PARKED);
    EXPECT_EQ(c.m.a(3), OWNER);
    // The snapshot is taken after DETACH, which itself changes A3, because the parked handler
    // alone must keep the registers.
    const std::vector<uint32_t> before = registers();
    ASSERT_TRUE(c.m.call(PARKED));
    expect_registers_kept(before, {});
}

}  // namespace
