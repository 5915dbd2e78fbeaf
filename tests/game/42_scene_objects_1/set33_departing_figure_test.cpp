// The departing figure of scene set 33 and its overlay: their actions by the fighter, standing
// until the master's phase 3, the walk left at 8.0 until X <= -128, the report -3 and the
// removal of both.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t START = 0x024C96, WAIT = 0x024CD8, WALK = 0x024D08, OVERLAY_START = 0x024D3E,
                   OVERLAY_FOLLOW = 0x024D6A, RECORD = 0x024DA4;
constexpr uint32_t OVERLAY = 0x100800;

TEST(DepartingFigure, SetUpAndOverlay) {
    Scene t;
    t.m.write16(FIGHTER_INDEX, 3);
    t.m.write8(FIGHTER_FLAGS, 0x81);
    t.m.write16(FIGURE + 128, 0x5555);
    t.m.write32(FIGURE, START);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(FIGURE + 128), 0);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{OVERLAY_START, 0x9011, FIGURE}}));
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00E1});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read8(FIGURE + 112), 0x81);
    EXPECT_EQ(t.s.count(DISPLAY), 0);
    EXPECT_EQ(t.handler(FIGURE), WAIT);

    t.m.write16(OVERLAY + PARENT, static_cast<uint16_t>(FIGURE - 0x100000));
    t.m.write32(OVERLAY, OVERLAY_START);
    t.pass(OVERLAY);
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x00E1, 0x010F}));
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read8(OVERLAY + 112), 0x81);
    EXPECT_EQ(t.handler(OVERLAY), OVERLAY_FOLLOW);
}

// Phases other than 3 (also above) keep it standing and displayed; from 176 it moves in 38 turns
// and leaves in the 39th, with -3 to the master, -1 in +128 and not displayed; the overlay copies
// its position each turn and ends on its next turn.
TEST(DepartingFigure, WalksOffFromPhase3) {
    Scene t;
    t.m.write16(OVERLAY + PARENT, static_cast<uint16_t>(FIGURE - 0x100000));
    t.m.write32(FIGURE, WAIT);
    t.m.write32(OVERLAY, OVERLAY_FOLLOW);
    t.m.write32(FIGURE + POS_X, 176u << 16);
    for (uint16_t phase : {0, 2, 4, 0xFFFF}) {
        t.m.write16(MASTER + PHASE, phase);
        t.pass(FIGURE);
        t.pass(OVERLAY);
    }
    EXPECT_EQ(t.handler(FIGURE), WAIT);
    EXPECT_EQ(t.s.count(DISPLAY), 8);
    EXPECT_EQ(t.m.read32(FIGURE + POS_X), 176u << 16);
    t.m.write16(MASTER + PHASE, 3);
    int turns = 0, moved = 0;
    while (t.handler(FIGURE) != REMOVE_TASK && turns < 60) {
        const int displays = t.s.count(DISPLAY);
        t.pass(FIGURE);
        ++turns;
        if (t.s.count(DISPLAY) > displays) ++moved;
        t.pass(OVERLAY);
        if (t.handler(FIGURE) != REMOVE_TASK) {
            EXPECT_EQ(t.m.read32(OVERLAY + POS_X), t.m.read32(FIGURE + POS_X));
        }
    }
    EXPECT_EQ(moved, 38);
    EXPECT_EQ(turns, 39);
    EXPECT_EQ(t.m.read32(FIGURE + VEL_X), 0xFFF80000u);
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFD);
    EXPECT_EQ(t.m.read16(FIGURE + 128), 0xFFFF);
    EXPECT_EQ(t.handler(OVERLAY), REMOVE_TASK);
}

TEST(DepartingFigure, AlreadyOffStageLeavesAtOnce) {
    Scene t;
    t.m.write32(FIGURE, WAIT);
    t.m.write16(MASTER + PHASE, 3);
    t.m.write32(FIGURE + POS_X, 0xFF800000);  // -128
    t.pass(FIGURE);
    EXPECT_EQ(t.s.count(DISPLAY), 0);
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFD);
    EXPECT_EQ(t.handler(FIGURE), REMOVE_TASK);
    Scene u;
    u.m.write32(FIGURE, WALK);
    u.m.write32(FIGURE + POS_X, 0xFF810000);  // -127 still walks
    u.pass(FIGURE);
    EXPECT_EQ(u.s.count(DISPLAY), 1);
    EXPECT_EQ(u.handler(FIGURE), WALK);
}

}  // namespace
