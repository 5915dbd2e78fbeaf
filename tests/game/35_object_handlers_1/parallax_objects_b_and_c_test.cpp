// The parallax constructors at $014F60 and $014F98: record, action, the base taken after the
// action, the factors 20 and 16 and the layer-scroll handler.
#include <gtest/gtest.h>

#include <cstdint>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

// Runs two constructors that differ in record and action but end in the same state. They copy the
// object's position longs at 32 and 40 to a base at 128 and 132, store the two factors and install
// the handler 0x017952 without updating or drawing. The second test enters them after the action
// call and expects the same result.
struct Member {
    uint32_t start, record;
    uint16_t action;
};
const Member members[] = {{0x014F60, 0x015BAE, 0xB1}, {0x014F98, 0x015BBC, 0xB2}};

TEST(ParallaxObjectsBAndC, BaseIsTakenAfterTheActionWithFactors20And16) {
    for (const Member& member : members) {
        SCOPED_TRACE(member.start);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        log.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
            g.write32(BLOCK + 32, 0x01230045);
            g.write32(BLOCK + 40, 0xFFE0C000);
        }, 16, true);
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(member.start));
        EXPECT_EQ(log.records(), std::vector<uint32_t>{member.record});
        EXPECT_EQ(log.actions(), std::vector<uint16_t>{member.action});
        EXPECT_TRUE(log.action_flag_set());
        EXPECT_EQ(m.read32(BLOCK + 128), 0x01230045u);
        EXPECT_EQ(m.read32(BLOCK + 132), 0xFFE0C000u);
        EXPECT_EQ(m.read16(BLOCK + 136), 20);
        EXPECT_EQ(m.read16(BLOCK + 138), 16);
        EXPECT_EQ(m.read32(BLOCK), 0x017952u);
        EXPECT_EQ(log.updates() + log.displays(), 0);
    }
}

TEST(ParallaxObjectsBAndC, ResumeAfterTheActionWritesTheBaseWhateverD0Holds) {
    for (const uint32_t resume : {0x014F78u, 0x014FB0u}) {
        SCOPED_TRACE(resume);
        // No services are stood in here, since the remaining steps are plain stores.
        GameMachine m;
        m.a(4) = BLOCK;
        m.d(0) = 0xDEADBEEF;
        m.write32(BLOCK + 32, 0x00400008);
        m.write32(BLOCK + 40, 0x00100000);
        ASSERT_TRUE(m.call(resume));
        EXPECT_EQ(m.read32(BLOCK + 128), 0x00400008u);
        EXPECT_EQ(m.read32(BLOCK + 132), 0x00100000u);
        EXPECT_EQ(m.read16(BLOCK + 136), 20);
        EXPECT_EQ(m.read16(BLOCK + 138), 16);
        EXPECT_EQ(m.read32(BLOCK), 0x017952u);
        // D0 still holds the marker, so these steps neither need nor alter it.
        EXPECT_EQ(m.d(0), 0xDEADBEEFu);
    }
}

}  // namespace
