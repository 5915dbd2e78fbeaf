// The sliders' arrival tests at their edges: the slowing step arrives at exactly 80 (left, X at
// most 80) and at exactly 240 (right, X at least 240), and one pixel short of it keeps sliding;
// X is compared as a signed word.
#include <gtest/gtest.h>

#include <cstdint>

#include "40_screen_objects/phase_glider_slider_services.h"

namespace {

using namespace stage_objects;
using namespace presentation_objects;

struct EdgeCase {
    uint32_t slowing_step;
    int16_t x;
    bool arrives;
    uint32_t next_handler;
};

TEST(SliderArrivalEdges, SlowingStepArrivesOnlyAtOrPastItsMark) {
    for (const EdgeCase& c : {EdgeCase{0x020EF4, 80, true, 0x020F3E}, EdgeCase{0x020EF4, 81, false, 0x020EF4},
                              EdgeCase{0x020FE0, 240, true, 0x02102A}, EdgeCase{0x020FE0, 239, false, 0x020FE0},
                              // The compares are signed: a negative X is left of both marks.
                              EdgeCase{0x020EF4, -1, true, 0x020F3E}, EdgeCase{0x020EF4, -32768, true, 0x020F3E},
                              EdgeCase{0x020FE0, -1, false, 0x020FE0}, EdgeCase{0x020FE0, -32768, false, 0x020FE0},
                              EdgeCase{0x020FE0, 32767, true, 0x02102A}}) {
        SCOPED_TRACE(testing::Message() << c.slowing_step << " x " << c.x);
        ObjectRun t;
        t.start(c.slowing_step);
        t.set_x(c.x);
        t.pass();
        EXPECT_EQ(t.handler(), c.next_handler);
        EXPECT_EQ(t.sequences.size(), c.arrives ? 1u : 0u);
        EXPECT_EQ(t.s.sounds().size(), c.arrives ? 1u : 0u);
    }
}

}  // namespace
