// The end of the auto-scroll sequence clears bit 3 of the latched slot mask and no other bit:
// a mask with its high bit set keeps it.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SLOT = 0x100D00;
constexpr uint32_t AUTOSCROLL_STATE = 0x108008, AUTOSCROLL_DISTANCE = 0x10800A;
constexpr uint32_t MASK_LATCHED = 0x1051E3;
constexpr uint32_t FOLLOW_PARENT_X_SCROLLED = 0x010704, FINAL_HANDLER = 0x0106A6, ENTRY_HANDLER = 0x0105B0;

TEST(AutoscrollEnd, ClearsBitThreeOfTheLatchedMaskOnly) {
    struct Case { uint8_t mask, after; };
    for (const Case& c : {Case{0xFF, 0xF7}, Case{0x88, 0x80}, Case{0x80, 0x80}, Case{0x08, 0x00}}) {
        SCOPED_TRACE(int(c.mask));
        GameMachine m;
        m.a(4) = SLOT;
        m.write32(SLOT, FINAL_HANDLER);
        m.stand_in(FOLLOW_PARENT_X_SCROLLED);
        m.write16(AUTOSCROLL_STATE, 1);
        m.write16(AUTOSCROLL_DISTANCE, 9864);  // this step reaches 9872: the end
        m.write8(MASK_LATCHED, c.mask);
        ASSERT_TRUE(m.call(FINAL_HANDLER));
        EXPECT_EQ(m.read32(SLOT), ENTRY_HANDLER);
        EXPECT_EQ(m.read8(MASK_LATCHED), c.after);
    }
}

}  // namespace
