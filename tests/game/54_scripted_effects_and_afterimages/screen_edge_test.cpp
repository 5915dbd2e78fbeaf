// The screen-edge test: one edge only, chosen by the whole facing byte, the limit itself
// counting as past, and signed 32-bit sums that wrap near the ends of the range.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;

constexpr uint32_t TEST_SCREEN_EDGE_PASSED = 0x042BD4;

TEST(ScreenEdgeTest, OneEdgeAheadWithAMarginOf32) {
    struct Case { uint32_t scroll, pos_x; uint8_t facing; bool past; uint32_t limit; };
    const std::vector<Case> cases = {
        {0x00400000, 0x01A00000, 0x00, true, 0x01A00000},   // scroll + 352.0 exactly
        {0x00400000, 0x019FFFFF, 0x00, false, 0x01A00000},
        {0x00400000, 0xF0000000, 0x00, false, 0x01A00000},  // far left, facing right: not past
        {0x00400000, 0x00200000, 0x01, true, 0x00200000},   // scroll - 32.0 exactly, any non-zero byte
        {0x00400000, 0x00200001, 0x80, false, 0x00200000},
        {0x00400000, 0x70000000, 0x40, false, 0x00200000},  // far right, facing left: not past
        {0x7FF00000, 0x00000000, 0x00, true, 0x81500000},   // the sum wraps negative
        {0x80100000, 0x7FFFFFFF, 0x02, false, 0x7FF00000},  // the difference wraps positive
        {0x80100000, 0x7FF00000, 0x02, true, 0x7FF00000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.scroll << " " << k.pos_x << " " << int(k.facing));
        ScriptedEffect e;
        e.m.write32(SCROLL_X, k.scroll);
        e.m.write32(EFFECT + POS_X, k.pos_x);
        e.m.write8(EFFECT + FACING, k.facing);
        ASSERT_TRUE(e.m.call(TEST_SCREEN_EDGE_PASSED));
        EXPECT_EQ(e.m.d(0), k.past ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(e.m.flag(FLAG_Z), k.past ? 0 : 1);
        EXPECT_EQ(e.m.flag(FLAG_N), k.past ? 1 : 0);
        EXPECT_EQ(e.m.d(1), k.limit);
    }
}

}  // namespace
