// Cases that pin down details the wider tests of these handlers pass over: the odd low bits of
// falling piece b's random Y step, and the action flag the single-action behaviour sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t FALLING_PIECE_B_CREATE = 0x014942, SINGLE_ACTION_BEHAVIOUR = 0x013544;
constexpr uint32_t WRAP_X = 0x01790E;

// The Y step keeps all five low bits of the second random byte, the odd ones too.
TEST(ObjectHandlersLowerMutationCases, FallingPieceBYStepKeepsFiveLowBits) {
    struct Case {
        uint32_t y_random;
        uint16_t y_step;
    };
    for (const Case& c : {Case{0x1F, 31}, Case{0x01, 1}, Case{0xE5, 5}, Case{0x20, 0}}) {
        SCOPED_TRACE(c.y_random);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        const std::vector<uint32_t> randoms = {0x00, c.y_random};
        size_t next = 0;
        m.stand_in(RANDOM_BYTE, [&](GameMachine& g) { g.d(0) = randoms.at(next++); });
        m.stand_in(WRAP_X, [](GameMachine&) {});
        m.a(4) = BLOCK;
        m.write32(BLOCK + 36, 0x00404321);
        ASSERT_TRUE(m.call(FALLING_PIECE_B_CREATE));
        EXPECT_EQ(m.read32(BLOCK + 36), 0x00404321u + (uint32_t{c.y_step} << 16));
    }
}

// The action is started with bit 6 of the object flags set, as every other action start.
TEST(ObjectHandlersLowerMutationCases, SingleActionBehaviourSetsTheActionFlag) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    m.write8(BLOCK + 127, 0x00);
    ASSERT_TRUE(m.call(SINGLE_ACTION_BEHAVIOUR));
    EXPECT_EQ(log.actions, std::vector<uint16_t>{0xA4});
    EXPECT_TRUE(log.action_flag_set);
}

}  // namespace
