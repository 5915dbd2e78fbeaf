// The cued figures of scene set 33: record, action, delay and speed of each; the delay counted
// only while the master's phase is 7; the next action and the hand-over to the walk-off states.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t AWAIT_CUE = 0x025020, WALK_OFF_WAIT = 0x0250EC;
constexpr uint32_t ACTION = 96;

struct CuedCase {
    uint32_t first, record;
    uint16_t action, delay;
    uint32_t speed;
};
const CuedCase CUED[] = {
    {0x024F04, 0x025136, 0xE9, 0, 0x00014000}, {0x024F32, 0x025144, 0xE9, 0, 0x00014000},
    {0x024F60, 0x025152, 0xEB, 30, 0x00012000}, {0x024F90, 0x025160, 0xEB, 30, 0x00012000},
    {0x024FC0, 0x02516E, 0xED, 60, 0x00010000}, {0x024FF0, 0x02517C, 0xED, 60, 0x00010000},
};

TEST(CuedFigures, FirstHandlers) {
    for (const CuedCase& c : CUED) {
        Scene t;
        t.m.write16(FIGURE + COUNTDOWN, 0x5555);
        t.m.write32(FIGURE, c.first);
        t.pass(FIGURE);
        SCOPED_TRACE(c.first);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.countdown(FIGURE), c.delay);
        EXPECT_EQ(t.m.read32(FIGURE + SPEED_X), c.speed);
        EXPECT_EQ(t.s.count(DISPLAY), 0);
        EXPECT_EQ(t.handler(FIGURE), AWAIT_CUE);
    }
}

// With a delay of n the next action starts in the (n + 1)-th turn that finds phase 7; turns with
// another phase pause the count; the figure is displayed every turn.
TEST(CuedFigures, DelayCountsOnlyInPhase7) {
    for (uint16_t delay : {0, 30, 60}) {
        Scene t;
        t.m.write32(FIGURE, AWAIT_CUE);
        t.m.write16(FIGURE + COUNTDOWN, delay);
        t.m.write16(FIGURE + ACTION, 0x00EB);
        int phase_7_turns = 0, turn = 0;
        while (t.handler(FIGURE) == AWAIT_CUE && turn < 300) {
            ++turn;
            const uint16_t phase = (turn % 3 == 0) ? 8 : 7;  // every third turn is not phase 7
            phase_7_turns += phase == 7;
            t.m.write16(MASTER + PHASE, phase);
            t.pass(FIGURE);
            EXPECT_EQ(t.s.count(DISPLAY), turn);
        }
        EXPECT_EQ(phase_7_turns, delay + 1);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00EC});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.handler(FIGURE), WALK_OFF_WAIT);
    }
}

// A phase that skips 7 leaves the figure waiting for good.
TEST(CuedFigures, NoCueWithoutPhase7) {
    Scene t;
    t.m.write32(FIGURE, AWAIT_CUE);
    for (uint16_t phase : {6, 8, 9, 10}) {
        t.m.write16(MASTER + PHASE, phase);
        t.pass(FIGURE);
    }
    EXPECT_EQ(t.handler(FIGURE), AWAIT_CUE);
    EXPECT_EQ(t.countdown(FIGURE), 0);
    EXPECT_TRUE(t.s.actions().empty());
}

TEST(CuedFigures, EntryInsideTheSixthFiguresStore) {
    Scene t;
    t.m.a(4) = FIGURE;
    t.m.d(0) = 0x0001;
    t.m.d(2) = 0x0000;
    ASSERT_TRUE(t.m.call(0x025012));
    EXPECT_EQ(t.m.d(0), 0x28BDu);
    EXPECT_EQ(t.m.d(2), 0x20u);
    EXPECT_EQ(t.handler(FIGURE), 0u);
}

}  // namespace
