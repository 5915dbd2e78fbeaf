// The owner scatter effect with add_random_position_offset, and the bouncing piece that uses
// the same offset: random draws, the counter of the re-placing, the two flights.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t COUNTER = 138, SCATTER_HANDLER = 0x03FF20;

TEST(ScatterAndBounceEffects, RandomPositionOffset) {
    struct Case { std::vector<uint32_t> draws; uint8_t facing; int16_t dx, dy; };
    for (const Case& k : std::vector<Case>{{{1, 5, 0, 0}, 0x00, -78, 0},
                                          {{1, 5, 0, 0}, 0x80, 78, 0},
                                          {{0, 31, 63, 15}, 0x00, -42, 78},
                                          {{0, 31, 63, 15}, 0x02, 42, 78},
                                          {{0xFE, 0xE0, 0x40, 0x10}, 0x00, -73, 0}}) {
        Effect e;
        e.s.random_values = {k.draws.begin(), k.draws.end()};
        e.m.write8(EFFECT + FACING, k.facing);
        e.m.write16(EFFECT + POS_X, 1000);
        e.m.write16(EFFECT + HEIGHT, 10);
        e.m.d(1) = 0xFFFFFFFF;
        ASSERT_TRUE(e.run(0x03FF50));
        EXPECT_EQ(e.m.d(1) >> 16, 0u);  // D1 cleared as a whole long first
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 1000 + k.dx) << int(k.facing);
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + HEIGHT)), 10 + k.dy);
        EXPECT_EQ(e.s.count(RANDOM_BYTE), 4);
    }
}

TEST(ScatterAndBounceEffects, ScatterFirstFrameAndCounter) {
    for (uint32_t coin : {0u, 1u, 0xFEu}) {
        Effect e;
        e.fill_motion();
        e.s.random_values = {coin, 0, 0, 0, 0};
        e.m.write8(EFFECT + COUNTER, 5);  // cleared by the first frame
        ASSERT_TRUE(e.run(0x03FEB2));
        e.expect_motion_cleared();
        EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), (coin & 1) ? 0x48 : 0x84);
        EXPECT_EQ(e.m.read8(EFFECT + COUNTER), 2);  // 0, then below zero in the same pass
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x00F6}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), SCATTER_HANDLER);
        EXPECT_EQ(e.s.count(COPY_PARENT_POSITION), 2);
        EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03FF4E}));
    }
    struct Case { uint8_t counter, after; bool replaced; };
    for (const Case& k : std::vector<Case>{{1, 0, false}, {2, 1, false}, {0, 2, true}, {0x80, 0x7F, false}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, SCATTER_HANDLER);
        e.m.write8(EFFECT + COUNTER, k.counter);
        ASSERT_TRUE(e.run(SCATTER_HANDLER));
        EXPECT_EQ(e.m.read8(EFFECT + COUNTER), k.after) << int(k.counter);
        EXPECT_EQ(e.s.count(COPY_PARENT_POSITION), k.replaced ? 1 : 0);
        EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03FF4E}));
    }
    // The animation's end removes the piece at once; at the budget the routine leaves for $03EC5A.
    Effect e;
    e.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.run(SCATTER_HANDLER));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
    Effect f;
    f.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    f.m.run_block(SCATTER_HANDLER, 0);
    EXPECT_EQ(f.m.pc(), END_EFFECT);
}

TEST(ScatterAndBounceEffects, ScatterEntriesInsideTheFirstFrame) {
    for (uint8_t d0 : {uint8_t{0xFE}, uint8_t{0x01}}) {
        Effect e;
        e.m.d(0) = d0;
        ASSERT_TRUE(e.run(0x03FEF8));
        EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), d0 == 1 ? 0x48 : 0x00);
        EXPECT_EQ(e.recorded().front(), (RecordedCall{SET_OBJECT_ACTION, 0x03FF1A}));
    }
    // $03FEF0: ORI.W #$4EB9 into the word at A5 + 7 + D0.w (even address below), D0 stored at (A7).
    Effect e;
    e.m.d(0) = 0x0000FFF0;
    e.m.write16(0x107FF6, 0x0101);
    e.m.pc() = 0x03FEF0;
    uint32_t sp = e.m.a(7);
    ASSERT_TRUE(e.m.run_until(SET_OBJECT_ACTION));
    EXPECT_EQ(e.m.read16(0x107FF6), 0x4FB9);
    EXPECT_EQ(e.m.read32(sp), 0x0000FFF0u);
}

TEST(ScatterAndBounceEffects, BouncingPieceFirstFrame) {
    // Draws: the offset's four, the second and third of pick_bounce_motion, the fourth, the toss.
    for (uint32_t toss : {0u, 1u}) {
        Effect e;
        e.m.patch_rom(0x03FE42, {0x0010, 0x0020, 0x0030, 0xFF00, 0x0050, 0x0060, 0x0070, 0x0080});
        e.m.patch_rom(0x03FE72, {0x0001, 0x0000, 0x0002, 0x0000, 0x0003, 0x0000, 0x0004, 0x0000});
        e.s.random_values = {0, 0, 0, 0, 1, 3, 2, toss};
        e.fill_motion();
        e.m.write8(OWNER + SIDE_BYTE, 0x01);
        ASSERT_TRUE(e.run(0x03FD02));
        SCOPED_TRACE(toss);
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0x88);
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0u);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0xFFFFFF00u);  // sign-extended
        EXPECT_EQ(e.m.read32(EFFECT + VEL_X), 0xFFFD0000u);    // the second draw's bit 0 turns it
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(toss ? 2 : 1)}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y, VEL_HEIGHT})
            EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT + 2), 0u);
        EXPECT_EQ(e.handler(), 0x03FD92u);
        EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03FD90}));
    }
}

TEST(ScatterAndBounceEffects, BouncingPieceFlights) {
    struct Case { uint32_t entry; uint32_t vspeed, height; uint32_t handler; };
    for (const Case& k : std::vector<Case>{{0x03FD92, 0x8000, 0, 0x03FD92}, {0x03FDCC, 0x8000, 0, 0x03FDCC},
                                          {0x03FDCC, 0, 0, 0x001326}, {0x03FDCC, 0xFFFF0000, 0x20000, 0x03FDCC},
                                          // landed below the ground: D0 = -$20000 + $10000, signed
                                          {0x03FDCC, 0xFFFE0000, 0x10000, 0x001326}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, k.entry);
        e.m.write32(EFFECT + VSPEED, k.vspeed);
        e.m.write32(EFFECT + HEIGHT, k.height);
        ASSERT_TRUE(e.run(k.entry));
        EXPECT_EQ(e.handler(), k.handler) << std::hex << k.entry << " " << k.vspeed;
    }
    // Landing in the first flight: the bounce motion, byte +117 and the second flight at once.
    Effect e;
    e.m.patch_rom(0x03FE52, {0x0002, 0x0000, 0x0003, 0x0000});
    e.s.random_values = {1, 0, 0, 0};
    e.m.write32(EFFECT + HANDLER, 0x03FD92);
    e.m.write32(EFFECT + VSPEED, 0xFFFF0000);
    ASSERT_TRUE(e.run(0x03FD92));
    EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x84);
    EXPECT_EQ(e.handler(), 0x03FDCCu);
    EXPECT_EQ(e.s.count(RANDOM_BYTE), 4);
    EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0x30000u);  // the second flight's gravity step
    EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03FDE4}));
}

}  // namespace
