// The dropped runners and the fast dropped runner: the set-up, the fall, the landing frame and
// the run that ends when the runner leaves the screen window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drop_and_runner_services.h"

namespace {

using namespace drop_and_runner;
using Log = std::vector<std::string>;

TEST(DroppedRunnerConstructors, LoadTheirRecordAndSetNoAction) {
    const struct {
        uint32_t entry, record;
    } cases[] = {{0x016312, 0x0165F2}, {0x016322, 0x016600}, {0x016332, 0x01660E}, {0x016342, 0x01661C},
                 {0x016352, 0x01662A}, {0x016362, 0x016638}, {0x016372, 0x016646}, {0x016382, 0x016654}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        m.write32(BLOCK, c.entry);
        ASSERT_TRUE(run_turn(m));
        EXPECT_EQ(s.log(), Log{hex_line("record", c.record)});
        EXPECT_EQ(m.read32(BLOCK), 0x016392u);
    }
}

// Falls from 1.0 with action $102, drawn every frame, then lands, runs at 2.0 by its facing
// and is drawn in the landing frame with action $100.
TEST(DroppedRunner, FallsThenRunsByItsFacing) {
    for (uint8_t facing : {0x00, 0x80}) {
        SCOPED_TRACE(int(facing));
        GameMachine m;
        Services s;
        s.record_pos_x = 0x00500000;
        s.record_height = 0x00010000;
        s.record_facing = facing;
        stand_in_services(m, s);
        m.write32(LAYER_SCROLL_X, 0x00208000);
        m.write32(BLOCK, 0x016312);
        ASSERT_TRUE(run_turn(m));
        m.write32(BLOCK + 68, 0x00038000);  // left over: the start clears it
        ASSERT_TRUE(run_turn(m));
        EXPECT_EQ(s.log(), (Log{"record 165F2", "stage scroll 0", "action 102", "update 102", "display"}));
        EXPECT_EQ(m.read32(BLOCK + 32), 0x00708000u);
        EXPECT_EQ(m.read32(BLOCK + 68), 0xFFFFE000u);  // cleared, then one gravity step
        EXPECT_EQ(m.read32(BLOCK + 72), 0x00002000u);
        EXPECT_EQ(m.read32(BLOCK + 64), 0x00020000u);
        int turns = 0;
        while (m.read32(BLOCK) == 0x0163C4 && turns < 40) {
            s.clear();
            ASSERT_TRUE(run_turn(m));
            ++turns;
        }
        EXPECT_EQ(s.log(), (Log{"action 100", "visible", "update 100", "display"}));
        EXPECT_TRUE(s.action_flag_set());
        const uint32_t vel_x = facing ? 0xFFFE0000u : 0x00020000u;
        EXPECT_EQ(m.read32(BLOCK + 52), vel_x);
        EXPECT_EQ(m.read32(BLOCK + 40), 0u);
        EXPECT_EQ(m.read32(BLOCK + 60), 0u);
        EXPECT_EQ(m.read32(BLOCK + 32), 0x00708000u + vel_x);
        EXPECT_EQ(m.read32(BLOCK), 0x016402u);
    }
}

// At height 0 the start frame lands at once: never drawn with action $102. Off screen in that
// frame it is removed at once.
TEST(DroppedRunner, StartingOnTheGroundLandsInItsStartFrame) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        GameMachine m;
        Services s;
        s.visible = visible;
        stand_in_services(m, s);
        m.write32(BLOCK, 0x016392);
        ASSERT_TRUE(run_turn(m));
        Log expected{"stage scroll 0", "action 102", "action 100"};
        if (visible) {
            for (const char* line : {"visible", "update 100", "display"}) expected.push_back(line);
        } else {
            expected.push_back("off screen");
        }
        EXPECT_EQ(s.log(), expected);
        EXPECT_EQ(m.read32(BLOCK), visible ? 0x016402u : REMOVE_TASK);
    }
}

TEST(DroppedRunner, RunsUntilItLeavesTheScreenWindow) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    m.write32(BLOCK, 0x016402);
    m.write16(BLOCK + 96, 0x100);
    ASSERT_TRUE(run_turn(m));
    s.visible = false;
    ASSERT_TRUE(run_turn(m));
    EXPECT_EQ(s.log(), (Log{"visible", "update 100", "display", "off screen"}));
    EXPECT_EQ(m.read32(BLOCK), REMOVE_TASK);
}

TEST(FastRunner, SetsUpAndTakesItsFirstFallStepInTheFirstTurn) {
    GameMachine m;
    Services s;
    s.record_pos_x = 0x00500000;
    s.record_height = 0x00040000;
    stand_in_services(m, s);
    m.write32(LAYER_SCROLL_X, 0x00208000);
    m.write32(BLOCK + 68, 0x00038000);
    m.write32(BLOCK, 0x016420);
    ASSERT_TRUE(run_turn(m));
    EXPECT_EQ(s.log(), (Log{"record 16662", "action 8D", "stage scroll 0", "update 8D", "display"}));
    EXPECT_TRUE(s.action_flag_set());
    EXPECT_EQ(m.read32(BLOCK + 32), 0x00708000u);
    EXPECT_EQ(m.read32(BLOCK + 68), 0xFFFFE000u);  // one gravity step below 0
    EXPECT_EQ(m.read32(BLOCK + 72), 0x00002000u);
    EXPECT_EQ(m.read32(BLOCK + 64), 0x00040000u);
    EXPECT_EQ(m.read32(BLOCK), 0x01645Au);
}

// The landing frame takes two gravity steps; with a negative gravity the second one can find
// the object in the air again, and that frame ends in the second display tail.
TEST(FastRunner, LandingFrameTakesTwoGravitySteps) {
    const struct {
        uint8_t facing;
        uint32_t gravity;
        Log expected;
        uint32_t vspeed_after, handler;
    } cases[] = {
        {0x00, 0x00002000, {"action 8B", "visible", "update 8B", "display"}, 0xFFFF4000, 0x0164B2},
        {0x80, 0x00002000, {"action 8B", "visible", "update 8B", "display"}, 0xFFFF4000, 0x0164B2},
        {0x00, 0xFFFFC000, {"update 8D", "display"}, 0x00000000, 0x01645A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " " << std::hex << c.gravity);
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        m.write32(BLOCK, 0x01645A);
        m.write16(BLOCK + 96, 0x8D);
        m.write8(BLOCK + 88, c.facing);
        m.write32(BLOCK + 32, 0x00800000);
        m.write32(BLOCK + 40, 0x00008000);
        m.write32(BLOCK + 64, 0x00040000);
        m.write32(BLOCK + 68, 0xFFFF8000);
        m.write32(BLOCK + 72, c.gravity);
        ASSERT_TRUE(run_turn(m));
        EXPECT_EQ(s.log(), c.expected);
        EXPECT_TRUE(s.action_flag_set());
        EXPECT_EQ(m.read32(BLOCK + 68), c.vspeed_after);
        EXPECT_EQ(m.read32(BLOCK), c.handler);
        if (c.handler == 0x0164B2) {
            const uint32_t vel_x = c.facing ? 0xFFFC0000u : 0x00040000u;
            EXPECT_EQ(m.read32(BLOCK + 52), vel_x);
            EXPECT_EQ(m.read32(BLOCK + 40), 0u);
            EXPECT_EQ(m.read32(BLOCK + 60), 0u);
            EXPECT_EQ(m.read32(BLOCK + 32), 0x00800000u + vel_x);  // drawn already moved
        }
    }
}

// An ended run animation is restarted before the visibility test, so the removal of a runner
// that has left the window still starts the action again first.
TEST(FastRunner, RestartsAnEndedRunBeforeTheVisibilityTest) {
    const struct {
        uint8_t anim_flags;
        bool visible;
        Log expected;
        uint32_t handler;
    } cases[] = {
        {0x00, true, {"visible", "update 8B", "display"}, 0x0164B2},
        {0x80, true, {"action 8B", "visible", "update 8B", "display"}, 0x0164B2},
        {0x7F, false, {"off screen"}, REMOVE_TASK},
        {0x80, false, {"action 8B", "off screen"}, REMOVE_TASK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.anim_flags) << " " << c.visible);
        GameMachine m;
        Services s;
        s.visible = c.visible;
        stand_in_services(m, s);
        m.write32(BLOCK, 0x0164B2);
        m.write16(BLOCK + 96, 0x8B);
        m.write8(BLOCK + 126, c.anim_flags);
        ASSERT_TRUE(run_turn(m));
        EXPECT_EQ(s.log(), c.expected);
        EXPECT_TRUE(s.action_flag_set());
        EXPECT_EQ(m.read32(BLOCK), c.handler);
    }
}

}  // namespace
