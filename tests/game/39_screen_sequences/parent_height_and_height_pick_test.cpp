// The height follower's per-pass copy of its parent's height, and the hover height that its
// parents take from bits 2-4 of the main-loop pass count.
#include <gtest/gtest.h>

#include <cstdint>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t FOLLOW_PARENT_HEIGHT = 0x01E3A2, PICK_HEIGHT = 0x01E3C0, DRAW_TAIL = 0x01E3B8;
constexpr uint32_t PASS_COUNT = 0x104194;

TEST(FollowParentHeight, CopiesTheWholeLongAndCallsUpdate) {
    struct Case {
        uint16_t parent;
        uint32_t parent_block;
        uint32_t height;
        uint8_t want_nz;  // N, Z as CCR bits
    };
    for (const Case& c : {Case{0x0600, 0x100600, 0x0003C000, 0}, Case{0x0700, 0x100700, 0, 4},
                          Case{0x0800, 0x100800, 0xFFFE8000, 8}}) {
        SCOPED_TRACE(c.parent);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(TASK + 10, c.parent);
        m.write32(c.parent_block + HEIGHT, c.height);
        m.write32(TASK + HEIGHT, 0x12345678);
        set_ccr(m, 0x13);  // X and V, C set before
        const auto before = registers();
        m.pc() = FOLLOW_PARENT_HEIGHT;
        m.run_block(FOLLOW_PARENT_HEIGHT);
        EXPECT_EQ(m.read32(TASK + HEIGHT), c.height);
        EXPECT_EQ(m.a(3), c.parent_block);
        EXPECT_EQ(ccr(), 0x10 | c.want_nz);
        EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, DRAW_TAIL}));
        expect_registers_kept(before, {REG_A0 + 3, REG_A7});
    }
}

// A parent word with bit 15 set addresses below $100000: here the program ROM.
TEST(FollowParentHeight, NegativeParentWordAddressesBelowWorkRam) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.patch_rom(0x0FFF28, {0x0001, 0x8000});
    m.write16(TASK + 10, 0xFF00);
    m.pc() = FOLLOW_PARENT_HEIGHT;
    m.run_block(FOLLOW_PARENT_HEIGHT);
    EXPECT_EQ(m.a(3), 0x000FFF00u);
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0x00018000u);
}

TEST(PickHeightByPassCounter, HeightWordFromBits2To4) {
    struct Case {
        uint16_t count;
        uint16_t height, d0;
    };
    for (const Case& c : {Case{0x0000, 2, 0}, Case{0xFFE3, 2, 0}, Case{0x0004, 0, 0}, Case{0x0010, 0, 0},
                          Case{0x0014, 0, 0}, Case{0x0008, 1, 8}, Case{0x000C, 1, 8}, Case{0x0018, 1, 8},
                          Case{0x001C, 1, 8}, Case{0x8017, 0, 0}}) {
        SCOPED_TRACE(c.count);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(PASS_COUNT, c.count);
        m.write32(TASK + HEIGHT, 0x7777ABCD);
        m.d(0) = 0x5A5A0000 | 0xFFFF;
        set_ccr(m, 0x1F);
        const auto before = registers();
        ASSERT_TRUE(m.call(PICK_HEIGHT));
        EXPECT_EQ(m.read16(TASK + HEIGHT), c.height);
        EXPECT_EQ(m.read16(TASK + HEIGHT + 2), 0xABCD);  // the fraction word is left alone
        EXPECT_EQ(m.d(0), 0x5A5A0000u | c.d0);
        EXPECT_EQ(ccr(), 0x10 | (c.d0 == 0 ? 4 : 0));
        expect_registers_kept(before, {REG_D0});
    }
}

}  // namespace
