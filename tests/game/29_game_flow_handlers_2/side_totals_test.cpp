// Both sides' totals: every group of add_side_1_totals and add_side_2_totals adds its source
// byte into its total in decimal (a plain sum, a sum of 80 or more without carry, a saturating
// sum).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t TASK = flow_block;

// One group of add_side_1_totals or add_side_2_totals: source byte S added into total byte T.
TEST(SideTotals, EveryGroupAddsItsSourceInDecimalAndSaturatesOnCarryOnly) {
    struct Group {
        uint32_t routine, source, total;
    };
    const Group groups[] = {
        {0x00D2EA, 0x105666, 0x10566C}, {0x00D2EA, 0x105668, 0x10566D}, {0x00D2EA, 0x10566A, 0x10566E},
        {0x00D33A, 0x105667, 0x105670}, {0x00D33A, 0x105669, 0x105671}, {0x00D33A, 0x10566A, 0x105672},
    };
    struct Sum {
        uint8_t total, source, expected;
    };
    const Sum sums[] = {
        {0x12, 0x34, 0x46},  // the source, not the total twice
        {0x45, 0x40, 0x85},  // bit 7 set, no decimal carry: stored as it is
        {0x95, 0x07, 0x99},  // decimal carry: saturates
    };
    for (const Group& g : groups) {
        for (const Sum& s : sums) {
            SCOPED_TRACE(testing::Message() << std::hex << "total $" << g.total << ": $" << int(s.total) << " + $"
                                            << int(s.source));
            GameMachine m;
            m.write8(g.source, s.source);
            m.write8(g.total, s.total);
            m.d(0) = 0x000000AA;
            m.d(1) = 0x000000BB;
            ASSERT_TRUE(m.call(g.routine));
            EXPECT_EQ(m.read8(g.total), s.expected);
        }
    }
}

}  // namespace
