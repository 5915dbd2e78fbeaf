// Cases that pin the figures' countdowns, limits and stores where a near-miss of the code would
// pass the walk-through tests: an unsigned countdown from $8000, a height exactly one above the
// diver's floor, and the whole long of the vertical velocity cleared before the rise count.
#include <gtest/gtest.h>

#include "37_object_handlers_3/phased_and_long_wait_figure_services.h"

namespace {

using namespace ambient_figures_b;

struct FigureNearMisses : ::testing::Test {
    GameMachine m;
    FigureServices s;
    void SetUp() override {
        s.install(m);
        m.a(4) = TASK;
    }
};

// The dasher's count acts only on the borrow: $8000 steps to $7FFF and keeps counting.
TEST_F(FigureNearMisses, DasherCountFrom8000KeepsCounting) {
    m.write16(TASK + COUNTDOWN, 0x8000);
    m.write32(TASK + HANDLER, 0x01923E);
    run_handler(m);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0x7FFF);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01923Eu);
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 0);
}

// The diver sinks while its height is above 32: at 33 it sinks again, at 32 it hops.
TEST_F(FigureNearMisses, DiverAt33StillSinks) {
    for (int16_t height : {33, 32}) {
        GameMachine g;
        FigureServices f;
        f.install(g);
        g.a(4) = TASK;
        g.write16(TASK + HEIGHT, static_cast<uint16_t>(height));
        g.write32(TASK + VEL_HEIGHT, 0xFFFE0000);
        g.write32(TASK + HANDLER, 0x019292);
        run_handler(g);
        EXPECT_EQ(g.read32(TASK + HANDLER), height == 33 ? 0x019292u : 0x0192D0u) << height;
    }
}

// The linger-and-rise step clears the whole vertical velocity long, not its fraction alone.
TEST_F(FigureNearMisses, LingerRiseClearsTheWholeVerticalVelocity) {
    m.write32(TASK + VEL_HEIGHT, 0xFFFE8000);
    m.run_block(0x01959A);
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 9);  // 10, stepped once in the same pass
}

}  // namespace
