// The layer object's constructor, and the entries of the animation-end handlers and display
// tails that lie inside instructions or start an action with D0 as found.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

TEST(LayerObjectConstructor, CopiesThePositionAndHeightAfterTheActionStarts) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    // The record sets the start position and height; the action start then changes the X
    // fraction, and the copies, taken after the action starts, hold that change.
    log.stand_in(INIT_OBJECT_FROM_RECORD, [](services::ServiceContext& g) {
        g.write32(g.a(4) + 32, 0x01238000);
        g.write32(g.a(4) + 40, 0xFFF04000);
    }, 16, true);
    log.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
        g.write16(g.a(4) + 34, 0x0001);
    }, 16, true);
    m.a(4) = BLOCK;
    m.write32(BLOCK + 136, 0xFFFFFFFF);
    ASSERT_TRUE(m.call(0x014F28));
    EXPECT_EQ(log.records(), std::vector<uint32_t>{0x015BA0});
    EXPECT_EQ(log.actions(), std::vector<uint16_t>{0xB0});
    EXPECT_TRUE(log.action_flag_set());
    EXPECT_EQ(m.read32(BLOCK + 128), 0x01230001u);  // whole long, fraction word included
    EXPECT_EQ(m.read32(BLOCK + 132), 0xFFF04000u);
    EXPECT_EQ(m.read16(BLOCK + 136), 8);
    EXPECT_EQ(m.read16(BLOCK + 138), 13);
    EXPECT_EQ(m.read32(BLOCK), 0x017952u);
    EXPECT_EQ(log.updates(), 0);
    EXPECT_EQ(log.displays(), 0);
}

// $014D2E starts the dash object's last action with D0 as found, then its end wait runs at
// once: drawn while the action plays.
TEST(AnimEndEntries, ActionEntryUsesD0AsFound) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    log.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
        g.write8(g.a(4) + 126, 0);
    }, 16, true);
    m.a(4) = BLOCK;
    m.d(0) = 0xFFFF1234;
    m.write8(BLOCK + 126, 0x80);
    ASSERT_TRUE(m.call(0x014D2E));
    EXPECT_EQ(log.actions(), std::vector<uint16_t>{0x1234});
    EXPECT_TRUE(log.action_flag_set());
    EXPECT_EQ(m.read32(BLOCK), 0x014D40u);
    EXPECT_EQ(log.updates(), 1);
    EXPECT_EQ(log.displays(), 1);
}

// $014A02 sets bits of D0 and returns; $014A06, $01482E and $0141FA are display calls' returns.
TEST(AnimEndEntries, TailEntriesOnlyReturn) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    m.write32(BLOCK, 0x0149F0);
    m.d(0) = 0x00000010;
    ASSERT_TRUE(m.call(0x014A02));
    EXPECT_EQ(m.d(0), 0x000000FEu);
    for (uint32_t entry : {0x014A06u, 0x01482Eu, 0x0141FAu}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        m.d(0) = 5;
        ASSERT_TRUE(m.call(entry));
        EXPECT_EQ(m.d(0), 5u);
    }
    EXPECT_EQ(m.read32(BLOCK), 0x0149F0u);
    EXPECT_EQ(log.updates() + log.displays(), 0);
}

}  // namespace
