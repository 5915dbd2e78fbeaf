// The travel cycle's countdowns end on the borrow alone, and its speed limits are signed long
// comparisons: a countdown word with bit 15 set keeps running, and a velocity far below zero is
// not above the forward limit.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_machine.h"

namespace {

constexpr uint32_t BLOCK = 0x100A00;
constexpr uint32_t SERVICES[] = {0x075302, 0x072B90, 0x010276, 0x010DC6, 0x010C34, 0x010C5E,
                                 0x010C7C, 0x010CB4, 0x010CC6, 0x010CD0, 0x010D24};
constexpr uint32_t BOUNCE = 0x010C34;
constexpr uint32_t FORWARD_CRUISE = 0x010A2E, FAR_REST = 0x010ADA, BACK_CRUISE = 0x010B5C,
                   NEAR_REST_BOB = 0x010BFC, RESTART_SPEED_UP = 0x0109FE, FORWARD_SLOW_DOWN = 0x010A5E,
                   BACK_SLOW_DOWN = 0x010B8A, FAR_STOP = 0x010A98, NEAR_REST_START = 0x010BC6;

// The block with every service stood in as a bare return; the bounce reports no end.
void put_block(GameMachine& m, uint32_t handler) {
    m.a(4) = BLOCK;
    for (uint32_t service : SERVICES) m.stand_in(service);
    m.stand_in(BOUNCE, [](GameMachine& g) { g.flag(FLAG_C) = 0; });
    m.write32(BLOCK, handler);
    m.write32(BLOCK + 136, 0x1234);
    m.write16(BLOCK + 144, 600);
}

TEST(SplitTravelCountdowns, OnlyTheBorrowEndsTheState) {
    for (uint32_t state : {FORWARD_CRUISE, FAR_REST, BACK_CRUISE, NEAR_REST_BOB}) {
        for (uint16_t countdown : {uint16_t{0x8000}, uint16_t{0xFFFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << state << " countdown " << countdown);
            GameMachine m;
            put_block(m, state);
            m.write16(BLOCK + 172, countdown);
            ASSERT_TRUE(m.call(state));
            EXPECT_EQ(m.read16(BLOCK + 172), static_cast<uint16_t>(countdown - 1));
            EXPECT_EQ(m.read32(BLOCK), state);
        }
    }
}

TEST(SplitTravelSpeedLimit, LaterForwardRunComparesSigned) {
    for (uint32_t velocity : {0x80000000u, 0xFFFFA000u}) {
        SCOPED_TRACE(testing::Message() << std::hex << velocity);
        GameMachine m;
        put_block(m, RESTART_SPEED_UP);
        m.write32(BLOCK + 152, velocity);
        m.write16(BLOCK + 172, 7);
        ASSERT_TRUE(m.call(RESTART_SPEED_UP));
        EXPECT_EQ(m.read32(BLOCK), RESTART_SPEED_UP);
        EXPECT_EQ(m.read16(BLOCK + 172), 7);
    }
}

// The stops clear the whole velocity long, whatever its integer word, and leave the acceleration
// next to it alone.
TEST(SplitTravelStops, ClearTheWholeVelocityLong) {
    struct Case {
        uint32_t state;
        uint32_t position, velocity, acceleration;
        uint32_t next;
    };
    const Case cases[] = {
        {FORWARD_SLOW_DOWN, 0x04C00000, 0x00012000, 0xFFFFFF80, FAR_STOP},
        {BACK_SLOW_DOWN, 0x00900000, 0xFFFFF000, 0x00000080, NEAR_REST_START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state);
        GameMachine m;
        put_block(m, c.state);
        m.write32(BLOCK + 144, c.position);
        m.write32(BLOCK + 152, c.velocity);
        m.write32(BLOCK + 156, c.acceleration);
        ASSERT_TRUE(m.call(c.state));
        EXPECT_EQ(m.read32(BLOCK), c.next);
        EXPECT_EQ(m.read32(BLOCK + 152), 0u);
        EXPECT_EQ(m.read32(BLOCK + 156), c.acceleration);
    }
}

}  // namespace
