// What each entry of a routine loads and each exit stores back.
#include <gtest/gtest.h>

#include "state_flow.h"

namespace {

using tools::InstructionEffects;
using tools::STATE_FLAGS;
using tools::STATE_NZVC;

constexpr uint32_t D0 = 1u << 0, D1 = 1u << 1, D7 = 1u << 7, A7 = 1u << 15;

InstructionEffects effects(uint32_t touched, uint32_t written, bool exits, std::vector<uint32_t> successors) {
    return InstructionEffects{touched, written, exits, std::move(successors)};
}

// $100 ORI.B #n,D7 runs on into $104 RTS, which is an entry of its own (a return point);
// $200 MOVEQ #0,D0 / $202 RTS is a second path that shares nothing with the first.
TEST(StateFlow, ExitsStoreWhatPathsIntoThemMayHaveWrittenAndEntriesLoadIt) {
    std::map<uint32_t, InstructionEffects> code = {
        {0x100, effects(D7 | STATE_FLAGS, D7 | STATE_FLAGS, false, {0x104})},
        {0x104, effects(A7, A7, true, {})},
        {0x200, effects(D0 | STATE_NZVC, D0 | STATE_NZVC, false, {0x202})},
        {0x202, effects(A7, A7, true, {})},
    };
    tools::StatePlan plan = tools::plan_state(code, {0x100, 0x104, 0x200});
    EXPECT_EQ(plan.stores.at(0x104), D7 | A7 | STATE_FLAGS);
    EXPECT_EQ(plan.stores.at(0x202), D0 | A7 | STATE_NZVC);
    EXPECT_EQ(plan.stores.count(0x100), 0u);
    EXPECT_EQ(plan.loads.at(0x100), D7 | A7 | STATE_FLAGS);
    // The RTS alone stores D7 and the flags, which the path from $100 may have changed, so the
    // entry there must load them to store them back unchanged.
    EXPECT_EQ(plan.loads.at(0x104), D7 | A7 | STATE_FLAGS);
    // X is neither touched nor stored on that path.
    EXPECT_EQ(plan.loads.at(0x200), D0 | A7 | STATE_NZVC);
}

// $300 SUBQ.W #1,D1 / $302 BNE.S $300 (the budget test can leave there) / $304 RTS.
TEST(StateFlow, LoopsCarryWhatTheirExitsStore) {
    std::map<uint32_t, InstructionEffects> code = {
        {0x300, effects(D1 | STATE_FLAGS, D1 | STATE_FLAGS, false, {0x302})},
        {0x302, effects(STATE_NZVC, 0, true, {0x300, 0x304})},
        {0x304, effects(A7, A7, true, {})},
    };
    tools::StatePlan plan = tools::plan_state(code, {0x300, 0x304});
    EXPECT_EQ(plan.stores.at(0x302), D1 | STATE_FLAGS);
    EXPECT_EQ(plan.stores.at(0x304), D1 | A7 | STATE_FLAGS);
    EXPECT_EQ(plan.loads.at(0x300), D1 | A7 | STATE_FLAGS);
    EXPECT_EQ(plan.loads.at(0x304), D1 | A7 | STATE_FLAGS);
}

}  // namespace
