// The drift object's two states: a runs while the X word is below 816, b while it is above 352;
// each switch sets the velocity 1.0 and clears the facing (b also the depth velocity) and runs
// the other state's test in the same pass.
#include <gtest/gtest.h>

#include <cstdint>

#include "scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t START_A = 0x012648, STATE_A = 0x01265C, STATE_B = 0x01268A;

TEST(DriftObject, ConstructorStartsAction6AndWaitsForStateA) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(0x012628));
    EXPECT_EQ(log.records(), std::vector<uint32_t>{0x0133A8});
    EXPECT_EQ(log.actions(), std::vector<uint16_t>{6});
    EXPECT_TRUE(log.action_flag_set());
    EXPECT_EQ(m.read32(BLOCK), START_A);
    EXPECT_EQ(log.displays(), 0);
}

TEST(DriftObject, StatesSwitchAtTheirLimits) {
    struct Case {
        const char* what;
        uint32_t entry;
        int16_t x;
        uint32_t handler;
        bool restarted;     // facing cleared and vel_x set to 1.0
        bool vel_y_cleared;
    };
    const Case cases[] = {
        {"start a, X 100", START_A, 100, STATE_A, true, false},
        {"a at 815 stays", STATE_A, 815, STATE_A, false, false},
        {"a at 816 goes to b", STATE_A, 816, STATE_B, true, true},
        {"start a at 900 goes on to b", START_A, 900, STATE_B, true, true},
        {"a at -5 stays", STATE_A, -5, STATE_A, false, false},
        {"a at -32768 stays (signed compare)", STATE_A, -32768, STATE_A, false, false},
        {"b at 32767 stays", STATE_B, 32767, STATE_B, false, false},
        {"b at 353 stays", STATE_B, 353, STATE_B, false, false},
        {"b at 352 goes back to a", STATE_B, 352, STATE_A, true, false},
        {"b at -400 goes back to a", STATE_B, -400, STATE_A, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.write32(BLOCK, c.entry);
        m.write32(BLOCK + 32, static_cast<uint32_t>(static_cast<uint16_t>(c.x)) << 16 | 0x4000);
        m.write32(BLOCK + 52, 0x12345678);
        m.write32(BLOCK + 56, 0x0000C000);
        m.write8(BLOCK + 88, 0x80);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(BLOCK), c.handler);
        EXPECT_EQ(m.read32(BLOCK + 52), c.restarted ? 0x00010000u : 0x12345678u);
        EXPECT_EQ(m.read8(BLOCK + 88), c.restarted ? 0x00 : 0x80);
        EXPECT_EQ(m.read32(BLOCK + 56), c.vel_y_cleared ? 0u : 0x0000C000u);
        EXPECT_EQ(log.updates(), 1);
        EXPECT_EQ(log.displays(), 1);
    }
}

}  // namespace
