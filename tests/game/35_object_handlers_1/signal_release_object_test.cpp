// The signal-release object: waits for $1589 in stage_shared_word, takes the shared facing,
// jumps off at the take-off frame, lands with sound $18CD and rests. Also the animated scenery
// object's constructor.
#include <gtest/gtest.h>

#include <cstdint>

#include "burst_swaying_signal_services.h"

namespace {

using namespace object_services;

constexpr uint32_t WAIT = 0x013E02, TAKEOFF = 0x013E3E, FALL = 0x013E6E, REST = 0x013E92;
constexpr uint32_t STAGE_SHARED_WORD = 0x108012, STAGE_SHARED_FACING = 0x108016;

struct Signal {
    GameMachine m;
    ServiceLog log;
    Signal() {
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
    }
};

TEST(AnimatedSceneryObject, ConstructorHandsOverToTheSharedHandler) {
    Signal s;
    ASSERT_TRUE(s.m.call(0x013DC2));
    EXPECT_EQ(s.log.records(), std::vector<uint32_t>{0x0142AA});
    EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x007A});
    EXPECT_TRUE(s.log.action_flag_set());
    EXPECT_EQ(s.m.read32(BLOCK), 0x017900u);
    EXPECT_EQ(s.log.updates() + s.log.displays(), 0);
}

TEST(SignalReleaseObject, WaitsForExactly1589) {
    for (uint16_t word : {0x0000, 0x1588, 0x158A, 0x8915, 0xFFFF, 0x1589}) {
        SCOPED_TRACE(word);
        Signal s;
        s.m.write32(BLOCK, WAIT);
        s.m.write16(STAGE_SHARED_WORD, word);
        s.m.write8(STAGE_SHARED_FACING, 0x80);
        s.m.write8(BLOCK + 106, 0x08);   // cleared by the action start before the take-off test
        ASSERT_TRUE(s.m.call(WAIT));
        EXPECT_EQ(s.m.read16(STAGE_SHARED_WORD), word);   // never cleared here
        EXPECT_EQ(s.log.updates(), 1);
        EXPECT_EQ(s.log.displays(), 1);
        if (word == 0x1589) {
            EXPECT_EQ(s.m.read8(BLOCK + 88), 0x80);
            EXPECT_EQ(s.m.read32(BLOCK + 64), 0xFFFE0000u);
            EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x010C});
            EXPECT_TRUE(s.log.action_flag_set());
            EXPECT_EQ(s.m.read32(BLOCK), TAKEOFF);
            EXPECT_EQ(s.m.read32(BLOCK + 52), 0u);   // no velocity before the take-off frame
        } else {
            EXPECT_EQ(s.m.read8(BLOCK + 88), 0);
            EXPECT_TRUE(s.log.actions().empty());
            EXPECT_EQ(s.m.read32(BLOCK), WAIT);
        }
    }
}

// Entered inside the facing copy: $58 ORed into the byte at A6, the facing kept, then the
// speed and the action start.
TEST(SignalReleaseObject, EntryInsideTheFacingCopy) {
    Signal s;
    s.m.a(6) = 0x101001;
    s.m.write8(0x101001, 0x03);
    s.m.write8(BLOCK + 88, 0x00);
    s.m.write8(STAGE_SHARED_FACING, 0x80);
    ASSERT_TRUE(s.m.call(0x013E1C));
    EXPECT_EQ(s.m.read8(0x101001), 0x5B);
    EXPECT_EQ(s.m.read8(BLOCK + 88), 0);
    EXPECT_EQ(s.m.read32(BLOCK + 64), 0xFFFE0000u);
    EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x010C});
    EXPECT_EQ(s.m.read32(BLOCK), TAKEOFF);
}

// At the take-off frame: vspeed 0, gravity 0.25, vel_x from -2.0 and the facing, and the first
// gravity step at once; at height zero or below that step already lands.
TEST(SignalReleaseObject, TakeOffFrame) {
    struct Case {
        uint8_t frame_byte, facing;
        uint32_t height;
        uint32_t handler, vel_x;
        bool lands;
    };
    for (const Case& c : {Case{0xF7, 0x00, 0x00100000, TAKEOFF, 0x12345678, false},
                          Case{0x08, 0x00, 0x00100000, FALL, 0xFFFE0000, false},
                          Case{0x08, 0x80, 0x00000001, FALL, 0x00020000, false},
                          Case{0x08, 0x80, 0x00000000, REST, 0, true},
                          Case{0x08, 0x00, 0xFFF00000, REST, 0, true}}) {
        SCOPED_TRACE(testing::Message() << int(c.frame_byte) << " " << c.height);
        Signal s;
        s.m.write32(BLOCK, TAKEOFF);
        s.m.write8(BLOCK + 106, c.frame_byte);
        s.m.write8(BLOCK + 88, c.facing);
        s.m.write32(BLOCK + 64, 0xFFFE0000);
        s.m.write32(BLOCK + 52, 0x12345678);
        s.m.write32(BLOCK + 68, 0x00030000);
        s.m.write32(BLOCK + 40, c.height);
        ASSERT_TRUE(s.m.call(TAKEOFF));
        EXPECT_EQ(s.m.read32(BLOCK), c.handler);
        EXPECT_EQ(s.m.read32(BLOCK + 52), c.vel_x);
        EXPECT_EQ(s.m.read32(BLOCK + 40), c.height);   // a landing keeps the height
        EXPECT_EQ(s.log.sounds(), c.lands ? std::vector<uint16_t>{0x18CD} : std::vector<uint16_t>{});
        EXPECT_EQ(s.log.updates(), 1);
        EXPECT_EQ(s.log.displays(), 1);
        if (c.handler != TAKEOFF) {
            EXPECT_EQ(s.m.read32(BLOCK + 72), 0x00004000u);
            EXPECT_EQ(s.m.read32(BLOCK + 68), 0xFFFFC000u);   // 0 less one gravity step
        } else {
            EXPECT_EQ(s.m.read32(BLOCK + 68), 0x00030000u);
        }
    }
}

// The fall lands when the step reports zero or below: positive speed never lands, a falling
// speed lands when it takes the height to 0 or below.
TEST(SignalReleaseObject, FallLandsOnZeroOrBelow) {
    struct Case {
        uint32_t vspeed, height;
        bool lands;
    };
    for (const Case& c : {Case{0x00000001, 0xFFF00000, false}, Case{0xFFFFC000, 0x00004001, false},
                          Case{0xFFFFC000, 0x00004000, true}, Case{0xFFFF0000, 0x00004000, true},
                          Case{0x00000000, 0x00000000, true}}) {
        SCOPED_TRACE(testing::Message() << c.vspeed << " " << c.height);
        Signal s;
        s.m.write32(BLOCK, FALL);
        s.m.write32(BLOCK + 68, c.vspeed);
        s.m.write32(BLOCK + 72, 0x00004000);
        s.m.write32(BLOCK + 40, c.height);
        s.m.write32(BLOCK + 52, 0x00020000);
        ASSERT_TRUE(s.m.call(FALL));
        EXPECT_EQ(s.m.read32(BLOCK), c.lands ? REST : FALL);
        EXPECT_EQ(s.m.read32(BLOCK + 52), c.lands ? 0u : 0x00020000u);
        EXPECT_EQ(s.m.read32(BLOCK + 60), c.lands ? 0u : c.vspeed);
        EXPECT_EQ(s.m.read32(BLOCK + 40), c.height);
        EXPECT_EQ(s.log.sounds(), c.lands ? std::vector<uint16_t>{0x18CD} : std::vector<uint16_t>{});
        EXPECT_EQ(s.log.updates(), 1);
        EXPECT_EQ(s.log.displays(), 1);
    }
}

TEST(SignalReleaseObject, RestsOnScreenForever) {
    Signal s;
    s.m.write32(BLOCK, REST);
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(s.m.call(REST));
    EXPECT_EQ(s.m.read32(BLOCK), REST);
    EXPECT_EQ(s.log.updates(), 3);
    EXPECT_EQ(s.log.displays(), 3);
    EXPECT_TRUE(s.log.sounds().empty());
}

}  // namespace
