// The scroll-edge object: at X 0 and mirrored while the scroll's integer part is below 160
// (signed), at X 640 and unmirrored above it, and neither moved nor drawn at exactly 160.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t STEP = 0x015E14;

struct Case {
    uint16_t scroll;
    bool drawn;
    uint16_t x;      // integer word of pos_x after the pass
    uint8_t facing;
};

TEST(ScrollEdgeObject, EdgeFollowsTheSignedScrollAgainst160) {
    const Case cases[] = {
        {0, true, 0, 0x80},        {159, true, 0, 0x80},      {160, false, 0x0123, 0x7F},
        {161, true, 640, 0},       {0x7FFF, true, 640, 0},    {0x8000, true, 0, 0x80},
        {0xFFFF, true, 0, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, STEP);
        m.write16(SCROLL_X, c.scroll);
        m.write16(SCROLL_X + 2, 0x8000);
        m.write32(TASK + POS_X, 0x01234567);
        m.write8(TASK + FACING, 0x7F);  // other bits are cleared by the whole-byte store
        uint32_t pos_at_update = 0;
        uint8_t facing_at_update = 0;
        s.stand_in(UPDATE, [&](services::ServiceContext& g) {
            pos_at_update = g.read32(TASK + POS_X);
            facing_at_update = g.read8(TASK + FACING);
        }, 16, true);
        ASSERT_TRUE(m.call(STEP));
        const uint32_t pos = static_cast<uint32_t>(c.x) << 16 | 0x4567;  // fraction kept
        EXPECT_EQ(m.read32(TASK + POS_X), pos);
        EXPECT_EQ(m.read8(TASK + FACING), c.facing);
        EXPECT_EQ(m.read32(TASK + HANDLER), STEP);
        if (c.drawn) {
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
            EXPECT_EQ(pos_at_update, pos);
            EXPECT_EQ(facing_at_update, c.facing);
        } else {
            EXPECT_TRUE(s.routines().empty());
        }
    }
}

}  // namespace
