// The figures of scene set 34: A, B (only without the setting byte $10E055) and C; figure D with
// its second action from phase 6; the message overlay following the master's status in +198.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t FIGURE_HANDLER = 0x02574A, D_WATCH = 0x025786, D_HANDLER = 0x0257B0,
                   OVERLAY_START = 0x0257BE, OVERLAY_WAIT = 0x0257CE, OVERLAY_PLAY = 0x025804;
constexpr uint32_t RECORD_ABC = 0x025758, RECORD_D = 0x025824, SETTING = 0x10E055, STATUS = 198;

TEST(Set34Figures, FiguresAToC) {
    struct Case {
        uint32_t first;
        uint8_t setting;
        uint16_t action;  // 0: left out
    };
    const Case cases[] = {{0x0256D4, 1, 0xF1}, {0x0256F6, 0, 0x16F}, {0x0256F6, 1, 0}, {0x025728, 0xFF, 0xF2}};
    for (const Case& c : cases) {
        Scene t;
        t.m.write8(SETTING, c.setting);
        t.m.write32(FIGURE, c.first);
        t.pass(FIGURE);
        SCOPED_TRACE(c.first);
        if (c.action == 0) {
            EXPECT_TRUE(t.s.records().empty());
            EXPECT_EQ(t.handler(FIGURE), REMOVE_TASK);
            continue;
        }
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD_ABC});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.s.count(DISPLAY), 0);
        EXPECT_EQ(t.handler(FIGURE), FIGURE_HANDLER);
        t.pass(FIGURE);
        EXPECT_EQ(t.s.routines().back(), DISPLAY);
    }
}

// Figure D: action $F3 and a watch step in its first turn; $F4 in the turn that finds phase 6.
TEST(Set34Figures, FigureDChangesAtPhase6) {
    Scene t;
    t.m.write32(FIGURE, 0x025766);
    t.m.write16(MASTER + PHASE, 5);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD_D});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0xF3});
    EXPECT_EQ(t.s.count(DISPLAY), 1);
    EXPECT_EQ(t.handler(FIGURE), D_WATCH);
    for (uint16_t phase : {5, 7, 0xFFFF}) {
        t.m.write16(MASTER + PHASE, phase);
        t.pass(FIGURE);
    }
    EXPECT_EQ(t.s.actions().size(), 1u);
    t.m.write16(MASTER + PHASE, 6);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0xF3, 0xF4}));
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.handler(FIGURE), D_HANDLER);
    EXPECT_EQ(t.s.count(DISPLAY), 5);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.actions().size(), 2u);
    EXPECT_EQ(t.s.count(DISPLAY), 6);
}

// The overlay: hidden while the status is not 1, plays a whole run once started (the status is
// looked at again only when the run has ended), restarts at once on 1, and ends on $FFFF.
TEST(Set34Figures, MessageOverlay) {
    Scene t;
    t.m.write32(FIGURE, OVERLAY_START);
    t.m.write16(MASTER + STATUS, 0xFFFE);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD_D});
    EXPECT_EQ(t.handler(FIGURE), OVERLAY_WAIT);
    EXPECT_EQ(t.s.count(DISPLAY), 0);
    t.m.write16(MASTER + STATUS, 1);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x11E});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.s.count(DISPLAY), 1);
    EXPECT_EQ(t.handler(FIGURE), OVERLAY_PLAY);
    t.m.write16(MASTER + STATUS, 0xFFFF);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.count(DISPLAY), 2);
    EXPECT_EQ(t.handler(FIGURE), OVERLAY_PLAY);
    t.m.write16(MASTER + STATUS, 1);
    t.m.write8(FIGURE + ANIM_FLAGS, 0x80);  // the run has ended, the status is 1 again
    t.pass(FIGURE);
    EXPECT_EQ(t.s.actions().size(), 2u);
    EXPECT_EQ(t.s.count(DISPLAY), 3);
    EXPECT_EQ(t.handler(FIGURE), OVERLAY_PLAY);
    t.m.write16(MASTER + STATUS, 0xFFFF);
    t.m.write8(FIGURE + ANIM_FLAGS, 0x80);
    t.pass(FIGURE);
    EXPECT_EQ(t.handler(FIGURE), REMOVE_TASK);
    EXPECT_EQ(t.s.count(DISPLAY), 3);
}

TEST(Set34Figures, OverlayEndOfRunCutByTheBudget) {
    Scene t;
    t.m.a(4) = FIGURE;
    t.m.write8(FIGURE + ANIM_FLAGS, 0x80);
    t.m.run_block(OVERLAY_PLAY, 0);
    EXPECT_EQ(t.m.pc(), 0x0257C8u);
}

}  // namespace
