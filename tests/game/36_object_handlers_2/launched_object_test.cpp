// Launched object: stands beside its parent until the parent's word +128 is non-zero, is thrown
// with scale shrinking, moves to the next display list once falling at depth 56 or less, and ends
// at height -128.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "36_object_handlers_2/fighter_spawned_family_services.h"

namespace {

using namespace fighter_spawned_family;

constexpr uint32_t CONSTRUCTOR = 0x016908, WAIT = 0x01694E, RISE = 0x0169A8, FALL = 0x0169C6;

struct Launched {
    GameMachine m;
    ServiceLog log;
    Launched() {
        stand_in_services(m, log);
        m.a(4) = BLOCK;
        m.write16(BLOCK + 10, link_to(PARENT));
    }
    uint32_t handler() const { return m.read32(BLOCK); }
    bool turn() { return m.call(handler()); }
};

TEST(LaunchedObject, ConstructorTakesTheParentsPlaceOneDeeper) {
    Launched l;
    l.m.write8(PARENT + 88, 0x80);
    l.m.write32(PARENT + 32, 0x01501234);
    l.m.write32(PARENT + 36, 0x00405678);
    l.m.write32(PARENT + 40, 0x00109ABC);
    ASSERT_TRUE(l.m.call(CONSTRUCTOR));
    EXPECT_EQ(l.log.records(), std::vector<uint32_t>{0x0169F0});
    EXPECT_EQ(l.log.actions(), std::vector<uint16_t>{0x25});
    EXPECT_TRUE(l.log.action_flag_set());
    EXPECT_EQ(l.m.read8(BLOCK + 88), 0x80);
    EXPECT_EQ(l.m.read32(BLOCK + 32), 0x01500000u);   // integer words only
    EXPECT_EQ(l.m.read32(BLOCK + 36), 0x00410000u);
    EXPECT_EQ(l.m.read32(BLOCK + 40), 0x00100000u);
    EXPECT_EQ(l.handler(), WAIT);
    EXPECT_EQ(l.log.displays(), 0);
}

// Any non-zero word +128 of the parent launches it, by facing, and the rising step runs at once.
TEST(LaunchedObject, WaitsForTheParentsWordThenIsThrownByFacing) {
    struct Case {
        uint16_t signal;
        uint8_t facing;
        bool launched;
        uint32_t vel_x;
    };
    for (const Case& c : {Case{0x0000, 0x00, false, 0}, Case{0xFF00, 0x00, true, 0x00040000},
                          Case{0x0001, 0x80, true, 0xFFFC0000}}) {
        SCOPED_TRACE(c.signal);
        Launched l;
        l.m.write32(BLOCK, WAIT);
        l.m.write8(BLOCK + 88, c.facing);
        l.m.write16(BLOCK + 36, 80);
        l.m.write16(BLOCK + 114, 0x00FF);
        l.m.write16(PARENT + 128, c.signal);
        ASSERT_TRUE(l.turn());
        EXPECT_EQ(l.log.displays(), 1);
        if (!c.launched) {
            EXPECT_EQ(l.handler(), WAIT);
            EXPECT_TRUE(l.log.actions().empty());
            EXPECT_EQ(l.m.read16(BLOCK + 114), 0x00FF);
            continue;
        }
        EXPECT_EQ(l.handler(), RISE);
        EXPECT_EQ(l.log.actions(), std::vector<uint16_t>{0x26});
        EXPECT_TRUE(l.log.action_flag_set());
        EXPECT_EQ(l.m.read32(BLOCK + 52), c.vel_x);
        EXPECT_EQ(l.m.read32(BLOCK + 56), 0x00008000u);
        EXPECT_EQ(l.m.read32(BLOCK + 72), 0x00004000u);
        EXPECT_EQ(l.m.read32(BLOCK + 68), 0x0005C000u);   // 6.0 after the first gravity step
        EXPECT_EQ(l.m.read32(BLOCK + 40), 0x00060000u);
        EXPECT_EQ(l.m.read16(BLOCK + 114), 0x00FD);
    }
}

// The display switch needs a falling object (vspeed negative) at a depth word of 56 or less.
TEST(LaunchedObject, SwitchesDisplayListOnlyWhenFallingAtShallowDepth) {
    struct Case {
        uint32_t vspeed;
        uint16_t depth;
        bool switched;
    };
    for (const Case& c : {Case{0xFFFF0000, 56, true}, Case{0xFFFF0000, 57, false}, Case{0, 10, false},
                          Case{0xFFFF0000, 0xFFF0, true}}) {
        SCOPED_TRACE(c.depth);
        Launched l;
        l.m.write32(BLOCK, RISE);
        l.m.write32(BLOCK + 68, c.vspeed);
        l.m.write16(BLOCK + 36, c.depth);
        l.m.write16(BLOCK + 40, 20);
        l.m.write16(BLOCK + 90, 0x0004);
        ASSERT_TRUE(l.turn());
        EXPECT_EQ(l.m.read16(BLOCK + 90), c.switched ? 0x1004 : 0x0004);
        EXPECT_EQ(l.handler(), c.switched ? FALL : RISE);
        EXPECT_EQ(l.log.displays(), 1);
    }
}

// The height word before the move decides: -128 ends without a move or draw; scale goes on
// shrinking through zero.
TEST(LaunchedObject, EndsAtHeightMinus128WithoutAFinalMove) {
    struct Case {
        uint16_t height;
        bool removed;
    };
    for (const Case& c : {Case{0xFF80, true}, Case{0xFF81, false}, Case{0x8000, true}}) {
        SCOPED_TRACE(c.height);
        Launched l;
        l.m.write32(BLOCK, FALL);
        l.m.write16(BLOCK + 40, c.height);
        l.m.write32(BLOCK + 68, 0xFFF00000);
        l.m.write16(BLOCK + 114, 0x0001);
        ASSERT_TRUE(l.turn());
        EXPECT_EQ(l.m.read16(BLOCK + 114), 0xFFFF);
        EXPECT_EQ(l.handler(), c.removed ? REMOVE_TASK : FALL);
        EXPECT_EQ(l.log.updates(), c.removed ? 0 : 1);
        EXPECT_EQ(l.log.displays(), c.removed ? 0 : 1);
        EXPECT_EQ(l.m.read16(BLOCK + 40), c.removed ? c.height : static_cast<uint16_t>(c.height - 16));
    }
}

}  // namespace
