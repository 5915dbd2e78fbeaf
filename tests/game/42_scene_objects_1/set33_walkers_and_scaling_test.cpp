// The walkers and the walk-off states of scene set 33 (shared with the cued figures), and its
// scaling figures: cues by the master's phases 7, 9 and 10, the walk until X leaves -127..447,
// the 70-turn count in phase 7, the sound once and the scale byte lowered to $80.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t WALKER_AWAIT = 0x0250C4, WALK_OFF_WAIT = 0x0250EC, WALK_OFF_STEP = 0x02510C;
constexpr uint32_t SCALING_COUNTDOWN = 0x025202, SCALING_AWAIT = 0x025240, SCALING_SHRINK = 0x025272,
                   SCALING_HOLD = 0x02528C;
constexpr uint32_t SCALE_BYTE = 114;

TEST(Walkers, FirstHandlers) {
    for (auto [first, record] : {std::pair<uint32_t, uint32_t>{0x025070, 0x02518A}, {0x02509A, 0x025198}}) {
        Scene t;
        t.m.write32(FIGURE, first);
        t.pass(FIGURE);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00EF});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(FIGURE + SPEED_X), 0x00018000u);
        EXPECT_EQ(t.s.count(DISPLAY), 0);
        EXPECT_EQ(t.handler(FIGURE), WALKER_AWAIT);
    }
}

// Phase 7 moves a walker on to the walk-off wait (displayed either way); phase 9 starts the walk
// in that same turn at the speed in the facing's direction.
TEST(Walkers, CuesAndWalk) {
    Scene t;
    t.m.write32(FIGURE, WALKER_AWAIT);
    t.m.write32(FIGURE + POS_X, 100u << 16);
    t.m.write32(FIGURE + SPEED_X, 0x00018000);
    for (uint16_t phase : {5, 6, 8, 9}) {
        t.m.write16(MASTER + PHASE, phase);
        t.pass(FIGURE);
        EXPECT_EQ(t.handler(FIGURE), WALKER_AWAIT);
    }
    t.m.write16(MASTER + PHASE, 7);
    t.pass(FIGURE);
    EXPECT_EQ(t.handler(FIGURE), WALK_OFF_WAIT);
    t.m.write16(MASTER + PHASE, 8);
    t.pass(FIGURE);
    EXPECT_EQ(t.handler(FIGURE), WALK_OFF_WAIT);
    EXPECT_EQ(t.s.count(DISPLAY), 6);
    EXPECT_EQ(t.s.count(VELOCITY_FROM_SPEED), 0);
    t.m.write16(MASTER + PHASE, 9);
    t.pass(FIGURE);
    EXPECT_EQ(t.handler(FIGURE), WALK_OFF_STEP);
    EXPECT_EQ(t.m.read32(FIGURE + VEL_X), 0x00018000u);
    EXPECT_EQ(t.m.read32(FIGURE + POS_X), 0x00658000u);  // moved in the same turn
}

// The bounds are tested before the move: a figure is displayed once more where it crossed and
// removed on its next turn; one already outside is removed without moving.
TEST(Walkers, WalkOffBounds) {
    struct Case {
        uint32_t pos_x, vel_x;
        int displayed_turns;
    };
    const Case cases[] = {
        {447u << 16, 0x00018000, 1}, {0xFF810000, 0xFFFE8000, 1}, {446u << 16, 0x00008000, 4},
        {448u << 16, 0x00018000, 0}, {0xFF800000, 0xFFFE8000, 0}, {0xFF810000, 0x00018000, 0},
    };
    for (const Case& c : cases) {
        Scene t;
        t.m.write32(FIGURE, WALK_OFF_STEP);
        t.m.write32(FIGURE + POS_X, c.pos_x);
        t.m.write32(FIGURE + VEL_X, c.vel_x);
        int turns = 0;
        while (t.handler(FIGURE) == WALK_OFF_STEP && turns < 10) {
            t.pass(FIGURE);
            ++turns;
        }
        if (c.displayed_turns == 0 && c.vel_x == 0x00018000 && c.pos_x == 0xFF810000) {
            EXPECT_GE(turns, 10);  // inside the bounds and walking right: still walking
            continue;
        }
        EXPECT_EQ(t.s.count(DISPLAY), c.displayed_turns) << std::hex << c.pos_x;
        EXPECT_EQ(turns, c.displayed_turns + 1);
        EXPECT_EQ(t.handler(FIGURE), REMOVE_TASK);
    }
}

TEST(ScalingFigures, FirstHandlers) {
    for (auto [first, record, sound] : {std::tuple<uint32_t, uint32_t, uint16_t>{0x0251A6, 0x02529A, 0x18C6},
                                        {0x0251D4, 0x0252A8, 0x18C7}}) {
        Scene t;
        t.m.write32(FIGURE, first);
        t.pass(FIGURE);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00F0});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read16(FIGURE + 128), sound);
        EXPECT_EQ(t.countdown(FIGURE), 70);
        EXPECT_EQ(t.handler(FIGURE), SCALING_COUNTDOWN);
    }
}

// The count runs only in phase 7 and ends after its 71st turn; then phase 10 queues the sound
// once and shrinks from that turn on.
TEST(ScalingFigures, CountdownCueAndShrink) {
    Scene t;
    t.m.write32(FIGURE, SCALING_COUNTDOWN);
    t.m.write16(FIGURE + COUNTDOWN, 70);
    t.m.write16(FIGURE + 128, 0x18C6);
    t.m.write8(FIGURE + SCALE_BYTE, 0x88);
    int phase_7_turns = 0, turn = 0;
    while (t.handler(FIGURE) == SCALING_COUNTDOWN && turn < 300) {
        ++turn;
        const uint16_t phase = turn % 4 == 0 ? 8 : 7;
        phase_7_turns += phase == 7;
        t.m.write16(MASTER + PHASE, phase);
        t.pass(FIGURE);
    }
    EXPECT_EQ(phase_7_turns, 71);
    EXPECT_EQ(t.handler(FIGURE), SCALING_AWAIT);
    EXPECT_EQ(t.s.count(DISPLAY), turn);
    t.m.write16(MASTER + PHASE, 9);
    t.pass(FIGURE);
    EXPECT_TRUE(t.s.sounds().empty());
    t.m.write16(MASTER + PHASE, 10);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x18C6});
    EXPECT_EQ(t.m.read8(FIGURE + SCALE_BYTE), 0x86);
    EXPECT_EQ(t.handler(FIGURE), SCALING_SHRINK);
    for (int i = 0; i < 5; ++i) t.pass(FIGURE);
    EXPECT_EQ(t.s.sounds().size(), 1u);
    EXPECT_EQ(t.m.read8(FIGURE + SCALE_BYTE), 0x80);
    EXPECT_EQ(t.handler(FIGURE), SCALING_HOLD);
}

// The scale byte: above $80 after the step it goes on; $80 or below (also from $02 to $82) is
// raised to $80; $00 and $01 wrap to $FE and $FF; $FF takes 64 turns.
TEST(ScalingFigures, ShrinkSteps) {
    struct Case {
        uint8_t start;
        int turns;
    };
    const Case cases[] = {{0x82, 1}, {0x02, 1}, {0x81, 1}, {0x84, 2}, {0xFF, 64}, {0x00, 64}, {0x01, 65}};
    for (const Case& c : cases) {
        Scene t;
        t.m.write32(FIGURE, SCALING_SHRINK);
        t.m.write8(FIGURE + SCALE_BYTE, c.start);
        int turns = 0;
        while (t.handler(FIGURE) == SCALING_SHRINK && turns < 200) {
            t.pass(FIGURE);
            ++turns;
        }
        EXPECT_EQ(turns, c.turns) << int(c.start);
        EXPECT_EQ(t.m.read8(FIGURE + SCALE_BYTE), 0x80);
        EXPECT_EQ(t.s.count(DISPLAY), turns);
    }
}

}  // namespace
