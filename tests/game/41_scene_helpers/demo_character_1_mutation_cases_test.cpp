// The walk ends on the countdown's borrow (it was 0), not on a negative result: a countdown that
// is already past $7FFF still walks.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "demo_character_1_services.h"

namespace {

using namespace demo_character_1;

constexpr uint32_t FIGURE = TASK, MASTER = 0x100200;
constexpr uint32_t WALK = 0x022112, TALK_START = 0x022142, REPLY = 130;

TEST(DemoCharacter1WalkCountdown, OnlyTheBorrowFromZeroEndsTheWalk) {
    struct Case {
        uint16_t countdown;
        bool ends;
    };
    const Case cases[] = {{0, true}, {1, false}, {0xFFFF, false}, {0x8000, false}, {0x8001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        GameMachine m;
        Services s;
        DemoServices demo;
        demo.install(m, s);
        // The figure reaches its master through a 16-bit offset at +10: $100200 - $100000 = $0200.
        // The reply at MASTER + REPLY depends on it.
        m.write16(FIGURE + 10, static_cast<uint16_t>(MASTER - 0x100000));
        // The handler long is preset to WALK so that a continuing walk, which leaves WALK there,
        // can be told from the switch to TALK_START.
        m.write32(FIGURE, WALK);
        m.write16(FIGURE + COUNTDOWN, c.countdown);
        m.write32(FIGURE + VEL_X, 0x00010000);
        m.a(4) = FIGURE;
        ASSERT_TRUE(m.call(WALK));
        // The decrement is stored on the ending pass too: 0 becomes $FFFF, while $8001 becomes
        // $8000 and walks on.
        EXPECT_EQ(m.read16(FIGURE + COUNTDOWN), static_cast<uint16_t>(c.countdown - 1));
        EXPECT_EQ(m.read32(FIGURE), c.ends ? TALK_START : WALK);
        EXPECT_EQ(m.read32(FIGURE + VEL_X), c.ends ? 0u : 0x00010000u);
        EXPECT_EQ(m.read16(MASTER + REPLY), c.ends ? 0xFFFE : 0);
        EXPECT_EQ(s.calls, (std::vector<uint32_t>{UPDATE, DISPLAY}));
    }
}

}  // namespace
