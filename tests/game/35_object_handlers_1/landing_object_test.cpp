// The landing object: X moved by the spawner's child offset, a 21-pass drift at -0.25 a pass,
// then a fall under gravity; on landing action $A9, scroll_block_counter 8 with sound $18CD when
// the counter was 0, and removal once the landing animation has ended.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t CREATE = 0x0147AE, DRIFT = 0x0147F6, FALL = 0x014816, REST = 0x014862;
constexpr uint32_t SPAWNER = 0x101000, SCROLL_BLOCK_COUNTER = 0x100A44;

struct Landing {
    GameMachine m;
    ServiceLog log;
    Landing() {
        stand_in_object_services(m, log);
        // set_object_action clears the animation flags, as the real one does; update_object
        // moves the height by vel_height.
        log.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
            g.write8(g.a(4) + 126, 0);
        }, 16, true);
        log.stand_in(UPDATE_OBJECT, [](services::ServiceContext& g) {
            g.write32(g.a(4) + 40, g.read32(g.a(4) + 40) + g.read32(g.a(4) + 60));
        }, 16, true);
        m.a(4) = BLOCK;
        m.write16(BLOCK + 10, SPAWNER & 0xFFFF);
    }
};

TEST(LandingObject, ConstructorTakesTheChildOffsetAndDriftsAtOnce) {
    for (uint16_t offset : {0x0000, 0x0100}) {
        SCOPED_TRACE(offset);
        Landing l;
        l.m.write16(SPAWNER + 134, offset);
        l.m.write32(BLOCK + 32, 0x00501234);
        l.m.write32(BLOCK + 40, 0x00300000);
        l.m.write32(BLOCK + 72, 0x12345678);
        ASSERT_TRUE(l.m.call(CREATE));
        EXPECT_EQ(l.log.records(), std::vector<uint32_t>{0x014C6E});
        EXPECT_EQ(l.log.actions(), std::vector<uint16_t>{0x00A8});
        EXPECT_TRUE(l.log.action_flag_set());
        EXPECT_EQ(l.m.read32(BLOCK + 32), 0x00501234u + (uint32_t{offset} << 16));
        EXPECT_EQ(l.m.read16(SPAWNER + 134), offset + 0x100);
        EXPECT_EQ(l.m.read32(BLOCK + 72), 0u);
        EXPECT_EQ(l.m.read32(BLOCK + 68), 0xFFFFC000u);  // gravity 0 keeps the speed
        EXPECT_EQ(l.m.read32(BLOCK + 60), 0xFFFFC000u);
        EXPECT_EQ(l.m.read16(BLOCK + 22), 19);
        EXPECT_EQ(l.m.read32(BLOCK), DRIFT);
        EXPECT_EQ(l.m.read32(BLOCK + 40), 0x002FC000u);
        EXPECT_EQ(l.log.updates(), 1);
        EXPECT_EQ(l.log.displays(), 1);
        EXPECT_TRUE(l.log.sounds().empty());
    }
}

// Constructor in pass 1, drift in passes 2-20, gravity and sound $18C4 in pass 21; the speed
// stays -0.25 through the drift and drops by $1000 a pass from pass 21 on.
TEST(LandingObject, DriftLastsTwentyOnePasses) {
    Landing l;
    l.m.write32(BLOCK + 40, 0x00400000);
    ASSERT_TRUE(l.m.call(CREATE));
    for (int pass = 2; pass <= 20; ++pass) {
        ASSERT_TRUE(l.m.call(l.m.read32(BLOCK)));
        ASSERT_EQ(l.m.read32(BLOCK), DRIFT) << pass;
    }
    EXPECT_EQ(l.m.read32(BLOCK + 40), 0x00400000u - 20 * 0x4000);
    EXPECT_TRUE(l.log.sounds().empty());
    ASSERT_TRUE(l.m.call(l.m.read32(BLOCK)));
    EXPECT_EQ(l.log.sounds(), std::vector<uint16_t>{0x18C4});
    EXPECT_EQ(l.m.read32(BLOCK), FALL);
    EXPECT_EQ(l.m.read32(BLOCK + 72), 0x1000u);
    EXPECT_EQ(l.m.read32(BLOCK + 60), 0xFFFFC000u);
    EXPECT_EQ(l.m.read32(BLOCK + 68), 0xFFFFB000u);
    ASSERT_TRUE(l.m.call(l.m.read32(BLOCK)));
    EXPECT_EQ(l.m.read32(BLOCK + 60), 0xFFFFB000u);
    EXPECT_EQ(l.m.read32(BLOCK + 68), 0xFFFFA000u);
    EXPECT_EQ(l.log.displays(), 22);
}

// The landing test is on the speed before the step plus the height: still in the air while
// that is above 0; a rising object is always in the air.
TEST(LandingObject, LandingTestAndTheCounter) {
    struct Case {
        uint32_t vspeed, height;
        uint16_t counter;
        bool lands;
        uint16_t counter_after;
        std::vector<uint16_t> sounds;
    };
    for (const Case& c : {
             Case{0xFFFFC000, 0x00004001, 0, false, 0, {}},
             Case{0xFFFFC000, 0x00004000, 0, true, 8, {0x18CD}},
             Case{0xFFFFC000, 0x00004000, 3, true, 3, {}},
             Case{0x00010000, 0xFFF00000, 0, false, 0, {}},
             Case{0x80000000, 0x80000000, 0, true, 8, {0x18CD}},  // the sum wraps to 0
         }) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vspeed << " " << c.height << " " << c.counter);
        Landing l;
        l.m.write32(BLOCK, FALL);
        l.m.write32(BLOCK + 68, c.vspeed);
        l.m.write32(BLOCK + 40, c.height);
        l.m.write16(SCROLL_BLOCK_COUNTER, c.counter);
        l.m.write8(BLOCK + 126, 0x80);
        ASSERT_TRUE(l.m.call(FALL));
        EXPECT_EQ(l.m.read32(BLOCK), c.lands ? REST : FALL);
        EXPECT_EQ(l.log.actions(), c.lands ? std::vector<uint16_t>{0x00A9} : std::vector<uint16_t>{});
        EXPECT_TRUE(l.log.action_flag_set());
        EXPECT_EQ(l.m.read32(BLOCK + 60), c.lands ? 0u : c.vspeed);
        EXPECT_EQ(l.m.read16(SCROLL_BLOCK_COUNTER), c.counter_after);
        EXPECT_EQ(l.log.sounds(), c.sounds);
        EXPECT_EQ(l.log.updates(), 1);  // the landing pass is drawn by the rest step
        EXPECT_EQ(l.log.displays(), 1);
    }
}

// The drift count is unsigned: only the step from 0 ends it.
TEST(LandingObject, DriftEndsOnTheBorrowOnly) {
    for (uint16_t countdown : {0x0000, 0x0001, 0x8000}) {
        SCOPED_TRACE(countdown);
        Landing l;
        l.m.write32(BLOCK, DRIFT);
        l.m.write16(BLOCK + 22, countdown);
        l.m.write32(BLOCK + 40, 0x00400000);
        l.m.write32(BLOCK + 68, 0xFFFFC000);
        ASSERT_TRUE(l.m.call(DRIFT));
        const bool ends = countdown == 0;
        EXPECT_EQ(l.m.read16(BLOCK + 22), static_cast<uint16_t>(countdown - 1));
        EXPECT_EQ(l.m.read32(BLOCK), ends ? FALL : DRIFT);
        EXPECT_EQ(l.m.read32(BLOCK + 72), ends ? 0x1000u : 0u);
        EXPECT_EQ(l.log.sounds(), ends ? std::vector<uint16_t>{0x18C4} : std::vector<uint16_t>{});
        EXPECT_EQ(l.log.displays(), 1);
    }
}

TEST(LandingObject, RestEndsWhenTheAnimationHasEnded) {
    for (uint8_t flags : {0x00, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(int{flags});
        Landing l;
        l.m.write32(BLOCK, REST);
        l.m.write8(BLOCK + 126, flags);
        ASSERT_TRUE(l.m.call(REST));
        const bool ended = (flags & 0x80) != 0;
        EXPECT_EQ(l.m.read32(BLOCK), ended ? REMOVE_TASK : REST);
        EXPECT_EQ(l.log.updates(), ended ? 0 : 1);
        EXPECT_EQ(l.log.displays(), ended ? 0 : 1);
    }
}

TEST(LandingObject, AnObjectAtAQuarterOrLessLandsInItsFirstPass) {
    Landing l;
    l.m.write32(BLOCK + 40, 0x00004000);
    ASSERT_TRUE(l.m.call(CREATE));
    EXPECT_EQ(l.log.actions(), (std::vector<uint16_t>{0x00A8, 0x00A9}));
    EXPECT_EQ(l.m.read32(BLOCK), REST);
    EXPECT_EQ(l.m.read16(SCROLL_BLOCK_COUNTER), 8);
}

}  // namespace
