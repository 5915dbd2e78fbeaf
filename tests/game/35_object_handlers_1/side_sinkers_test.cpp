// Sinking side objects: a count of passes at the side spot, then a 0.5-a-pass descent with a
// 0-2 pixel shake; at a height word of 40 or less the shake restarts and byte +117 becomes $48;
// a negative height long removes the object.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t WAIT = 0x014BA8, DESCEND = 0x014BD4, FINAL = 0x014BF2;
constexpr uint32_t SCROLL_X = 0x100A20;

struct Sinker {
    GameMachine m;
    ServiceLog log;
    Sinker() {
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.write32(SCROLL_X, 100u << 16);  // below 320: the side spot is X 80
        m.write32(BLOCK + 32, 0x01238000);
    }
};

TEST(SideSinkers, ConstructorsStoreTheirCountAndShowNothing) {
    struct Case {
        uint32_t create, record;
        uint16_t action, count;
    };
    for (const Case& c : {Case{0x014B5C, 0x014CC2, 0x69, 1800}, Case{0x014B82, 0x014CD0, 0x6A, 2400}}) {
        SCOPED_TRACE(c.create);
        Sinker s;
        ASSERT_TRUE(s.m.call(c.create));
        EXPECT_EQ(s.log.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{c.action});
        EXPECT_TRUE(s.log.action_flag_set());
        EXPECT_EQ(s.m.read16(BLOCK + 22), c.count);
        EXPECT_EQ(s.m.read32(BLOCK), WAIT);
        EXPECT_EQ(s.log.updates() + s.log.displays(), 0);
    }
}

// 1800 shown passes at the side spot; the 1,801st starts the descent and already shakes and draws.
TEST(SideSinkers, WaitsItsCountThenDescendsInTheSamePass) {
    Sinker s;
    ASSERT_TRUE(s.m.call(0x014B5C));
    s.m.write32(BLOCK + 40, 0x00500000);  // height 80
    s.m.write32(BLOCK + 68, 0x11111111);
    s.m.write16(BLOCK + 132, 6);  // left over: not cleared by the constructor
    int pass = 0;
    while (s.m.read32(BLOCK) == WAIT && pass < 2000) {
        ++pass;
        ASSERT_TRUE(s.m.call(WAIT));
    }
    EXPECT_EQ(pass, 1801);
    EXPECT_EQ(s.m.read32(BLOCK), DESCEND);
    EXPECT_EQ(s.m.read32(BLOCK + 68), 0u);
    EXPECT_EQ(s.m.read32(BLOCK + 60), 0xFFFF8000u);
    EXPECT_EQ(s.m.read16(BLOCK + 132), 3);      // (6 + 1) & 3
    EXPECT_EQ(s.m.read16(BLOCK + 32), 80 + 3);  // (6 + 1) >> 1
    EXPECT_EQ(s.log.updates(), 1801);
    EXPECT_EQ(s.log.displays(), 1801);
}

TEST(SideSinkers, HeightWord40StartsTheFinalState) {
    struct Case {
        uint32_t height;
        bool final_state;
    };
    for (const Case& c : {Case{0x00290000, false}, Case{0x0028FFFF, true}, Case{0x00280000, true},
                          Case{0x00000000, true}}) {
        SCOPED_TRACE(c.height);
        Sinker s;
        s.m.write32(BLOCK, DESCEND);
        s.m.write32(BLOCK + 40, c.height);
        s.m.write16(BLOCK + 132, 2);
        s.m.write32(BLOCK + 128, 0xDEADBEEF);
        ASSERT_TRUE(s.m.call(DESCEND));
        EXPECT_EQ(s.m.read32(BLOCK), c.final_state ? FINAL : DESCEND);
        EXPECT_EQ(s.m.read8(BLOCK + 117), c.final_state ? 0x48 : 0x00);
        EXPECT_EQ(s.m.read32(BLOCK + 128), c.final_state ? 0u : 0xDEADBEEFu);
        // the shake counter restarts from 0 in the final state: 1, shake 0; else 3, shake 1
        EXPECT_EQ(s.m.read16(BLOCK + 132), c.final_state ? 1 : 3);
        EXPECT_EQ(s.m.read16(BLOCK + 32), c.final_state ? 80 : 81);
        EXPECT_EQ(s.log.displays(), 1);
    }
}

TEST(SideSinkers, ShakeRunsZeroOneOneTwo) {
    Sinker s;
    s.m.write32(BLOCK, FINAL);
    s.m.write32(BLOCK + 40, 0x00100000);
    s.m.write16(BLOCK + 132, 0);
    std::vector<uint16_t> xs;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(s.m.call(FINAL));
        xs.push_back(s.m.read16(BLOCK + 32));
    }
    EXPECT_EQ(xs, (std::vector<uint16_t>{80, 81, 81, 82, 80, 81, 81, 82}));
}

TEST(SideSinkers, OnlyANegativeHeightLongRemoves) {
    struct Case {
        uint32_t height;
        bool removed;
    };
    for (const Case& c : {Case{0x00000000, false}, Case{0x00000001, false}, Case{0xFFFFFFFF, true},
                          Case{0x80000000, true}}) {
        SCOPED_TRACE(c.height);
        Sinker s;
        s.m.write32(BLOCK, FINAL);
        s.m.write32(BLOCK + 40, c.height);
        ASSERT_TRUE(s.m.call(FINAL));
        EXPECT_EQ(s.m.read32(BLOCK), c.removed ? REMOVE_TASK : FINAL);
        EXPECT_EQ(s.log.updates(), c.removed ? 0 : 1);
        EXPECT_EQ(s.log.displays(), c.removed ? 0 : 1);
        EXPECT_EQ(s.m.read16(BLOCK + 32), c.removed ? 0x0123 : 80);
    }
}

}  // namespace
