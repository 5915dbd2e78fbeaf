// Delayed launcher: 30 unseen passes from the constructor's own, then action $6F, vel_x -2.0 and
// sound $18BF, drawn from the launch pass on until its X word is 288 or less.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t CREATE = 0x014D58, WAIT = 0x014D6C, FLIGHT = 0x014D9E;

struct Launcher {
    GameMachine m;
    ServiceLog log;
    explicit Launcher(uint16_t x) {
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.write32(BLOCK + 32, uint32_t{x} << 16);
        m.write32(BLOCK + 52, 0x12345678);
    }
};

TEST(DelayedLauncher, WaitsThirtyPassesUnseenThenLaunchesAndDraws) {
    Launcher l(400);
    ASSERT_TRUE(l.m.call(CREATE));
    EXPECT_EQ(l.log.records(), std::vector<uint32_t>{0x015B5A});
    EXPECT_EQ(l.m.read32(BLOCK), WAIT);
    EXPECT_EQ(l.m.read16(BLOCK + 22), 29);
    int pass = 1;
    while (l.m.read32(BLOCK) == WAIT && pass < 100) {
        EXPECT_EQ(l.log.updates() + l.log.displays(), 0);
        ++pass;
        ASSERT_TRUE(l.m.call(WAIT));
    }
    EXPECT_EQ(pass, 31);
    EXPECT_EQ(l.m.read32(BLOCK), FLIGHT);
    EXPECT_EQ(l.log.actions(), std::vector<uint16_t>{0x6F});
    EXPECT_TRUE(l.log.action_flag_set());
    EXPECT_EQ(l.log.sounds(), std::vector<uint16_t>{0x18BF});
    EXPECT_EQ(l.m.read32(BLOCK + 52), 0xFFFE0000u);
    EXPECT_EQ(l.log.updates(), 1);
    EXPECT_EQ(l.log.displays(), 1);
    ASSERT_TRUE(l.m.call(FLIGHT));
    EXPECT_EQ(l.log.displays(), 2);
}

// X 288 or less at launch: removed in the launch pass after the sound, never drawn.
TEST(DelayedLauncher, LaunchAtOrLeftOf288RemovesAtOnce) {
    struct Case {
        uint16_t x;
        bool removed;
    };
    for (const Case& c : {Case{288, true}, Case{289, false}, Case{0xFF00, true}}) {
        SCOPED_TRACE(c.x);
        Launcher l(c.x);
        l.m.write32(BLOCK, WAIT);
        l.m.write16(BLOCK + 22, 0);
        ASSERT_TRUE(l.m.call(WAIT));
        EXPECT_EQ(l.log.sounds(), std::vector<uint16_t>{0x18BF});
        EXPECT_EQ(l.m.read32(BLOCK), c.removed ? REMOVE_TASK : FLIGHT);
        EXPECT_EQ(l.log.displays(), c.removed ? 0 : 1);
    }
}

}  // namespace
