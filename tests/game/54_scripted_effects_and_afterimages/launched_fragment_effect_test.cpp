// The launched fragment effect: unseen while it waits for its owner's action $1AF, built and
// thrown by row 0 of the launch table in the pass that sees it, landing on a signed test and
// held on the ground; and launch_from_table with its rows 12 bytes apart and 16 bytes read.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;

constexpr uint32_t FRAGMENT = 0x042820, FRAGMENT_FALL = 0x0428B4, FRAGMENT_HELD = 0x04290C,
                   LAUNCH_FROM_TABLE = 0x04291A, LAUNCH_TABLE = 0x042954, LAUNCH_ROW = 128;

// Rows 0 and 1 of the table; row 0's speed long is row 1's first long.
void patch_table(GameMachine& m) {
    m.patch_rom(LAUNCH_TABLE, {0x0010, 0x0020, 0x0000, 0x3000, 0x0004, 0x8000, 0xFFFE, 0x0000,
                               0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006});
}

TEST(LaunchedFragmentEffect, WaitsUnseenThenIsBuiltAndThrownInTheSamePass) {
    for (uint16_t owner_action : {uint16_t{0x1AE}, uint16_t{0x1AF}}) {
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x80}}) {
            SCOPED_TRACE(testing::Message() << owner_action << " " << int(facing));
            ScriptedEffect e;
            e.fill_motion();
            patch_table(e.m);
            e.m.write32(EFFECT + HANDLER, FRAGMENT);
            e.m.write8(EFFECT + LAUNCH_ROW, 3);
            e.m.write16(OWNER + ACTION, owner_action);
            e.m.write8(OWNER + SIDE_BYTE, 0x27);
            e.place_owner(100, 50, 5, facing);
            ASSERT_TRUE(e.run(FRAGMENT));
            EXPECT_EQ(e.m.read8(EFFECT + LAUNCH_ROW), 0);
            if (owner_action != 0x1AF) {
                EXPECT_TRUE(e.routines().empty());
                EXPECT_EQ(e.handler(), FRAGMENT);
                continue;
            }
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), facing ? 100 - 0x10 : 100 + 0x10);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 5 + 0x20);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT + 2), 0u);
            for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y})
                EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x3000u);
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x48000u - 0x3000u);  // the first fall step
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), (facing & 0x80) ? 0x00020000u : 0xFFFE0000u);
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0x01);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{171}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.handler(), FRAGMENT_FALL);
            EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x0428CC}));
        }
    }
}

TEST(LaunchedFragmentEffect, LandsOnASignedTestAndHolds) {
    struct Case { uint32_t vspeed, height; bool lands; };
    for (const Case& k : std::vector<Case>{{0, 0, true}, {0xFFFF0000, 0x10000, true}, {0xFFFF0000, 0x10001, false},
                                          {1, 0xF0000000, false}}) {
        ScriptedEffect e;
        e.fill_motion();
        e.m.write32(EFFECT + HANDLER, FRAGMENT_FALL);
        e.m.write32(EFFECT + VSPEED, k.vspeed);
        e.m.write32(EFFECT + HEIGHT, k.height);
        ASSERT_TRUE(e.run(FRAGMENT_FALL));
        EXPECT_EQ(e.handler(), k.lands ? FRAGMENT_HELD : FRAGMENT_FALL) << k.vspeed << " " << k.height;
        EXPECT_EQ(e.actions(), k.lands ? std::vector<uint16_t>{172} : std::vector<uint16_t>{});
        EXPECT_TRUE(services::every_action_flagged(e.s));
        if (k.lands) {
            e.expect_motion_cleared();
            EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), 0u);
        }
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
    }
    ScriptedEffect h;
    h.m.write32(EFFECT + HANDLER, FRAGMENT_HELD);
    h.animation_ended(true);
    ASSERT_TRUE(h.run(FRAGMENT_HELD));
    EXPECT_EQ(h.handler(), FRAGMENT_HELD);
    EXPECT_EQ(h.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
}

TEST(LaunchedFragmentEffect, LaunchFromTableRowsOverlap) {
    // Row 1 starts 12 bytes in: its speed long lies 4 bytes past row 0's.
    ScriptedEffect e;
    patch_table(e.m);
    e.m.write8(EFFECT + LAUNCH_ROW, 1);
    e.m.write8(EFFECT + FACING, 0x80);
    e.m.write16(EFFECT + POS_X, 50);
    e.m.write16(EFFECT + HEIGHT, 7);
    ASSERT_TRUE(e.m.call(LAUNCH_FROM_TABLE));
    EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 50 + 2);  // -$FFFE mirrored
    EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 7);
    EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x00010002u);
    EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x00030004u);
    EXPECT_EQ(e.m.read32(EFFECT + VEL_X), 0u - 0x00050006u);
    EXPECT_EQ(e.m.a(0), LAUNCH_TABLE + 12 + 12);
    // The entries after the row offset and after the two offsets.
    ScriptedEffect f;
    patch_table(f.m);
    f.m.d(0) = 0;
    ASSERT_TRUE(f.m.call(0x042924));
    EXPECT_EQ(f.m.read16(EFFECT + POS_X), 0x10);
    EXPECT_EQ(f.m.read16(EFFECT + HEIGHT), 0x20);
    EXPECT_EQ(f.m.read32(EFFECT + VEL_X), 0xFFFE0000u);
    ScriptedEffect g;
    patch_table(g.m);
    g.m.a(0) = LAUNCH_TABLE + 8;
    ASSERT_TRUE(g.m.call(0x042940));
    EXPECT_EQ(g.m.read32(EFFECT + GRAVITY), 0x00048000u);
    EXPECT_EQ(g.m.read32(EFFECT + VSPEED), 0xFFFE0000u);
    EXPECT_EQ(g.m.read32(EFFECT + VEL_X), 0x00010002u);
    EXPECT_EQ(g.m.read16(EFFECT + POS_X), 0);
}

TEST(LaunchedFragmentEffect, EntriesInsideTheWait) {
    // Inside the clear of launch_row: the row is kept, D0's low byte gets bit 7.
    ScriptedEffect e;
    e.m.write8(EFFECT + LAUNCH_ROW, 5);
    e.m.d(0) = 0x01;
    e.m.write16(OWNER + ACTION, 0);
    ASSERT_TRUE(e.run(0x042822));
    EXPECT_EQ(e.m.read8(EFFECT + LAUNCH_ROW), 5);
    EXPECT_EQ(e.m.d(0), 0x81u);
    EXPECT_TRUE(e.routines().empty());
    // The NOP in front of the branch to the construction: built whatever the owner does.
    ScriptedEffect n;
    patch_table(n.m);
    ASSERT_TRUE(n.run(0x04283A));
    EXPECT_EQ(n.actions(), (std::vector<uint16_t>{171}));
    EXPECT_EQ(n.handler(), FRAGMENT_FALL);
}

}  // namespace
