// The parallax object's base and factors, and the bobbing object's sine height, angle, sound
// once a period and drawing only while on screen.
#include <gtest/gtest.h>

#include <cstdint>

#include "scenery_object_services.h"

namespace {

using namespace scenery_objects;

// The base is taken after the action was set: the stand-in moves the object to show it.
TEST(ParallaxObject, BaseIsCopiedAfterTheActionWithFactors18And17) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    // Both positions are written during the action call. A base copied before that call would hold
    // the earlier values and fail the checks of +128 and +132 below.
    log.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
        g.write32(BLOCK + 32, 0x00510008);
        g.write32(BLOCK + 40, 0xFFF08000);
    }, 16, true);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(0x012548));
    EXPECT_EQ(log.records(), std::vector<uint32_t>{0x01338C});
    EXPECT_EQ(log.actions(), std::vector<uint16_t>{3});
    EXPECT_TRUE(log.action_flag_set());
    EXPECT_EQ(m.read32(BLOCK + 128), 0x00510008u);
    EXPECT_EQ(m.read32(BLOCK + 132), 0xFFF08000u);
    EXPECT_EQ(m.read16(BLOCK + 136), 18);
    EXPECT_EQ(m.read16(BLOCK + 138), 17);
    EXPECT_EQ(m.read32(BLOCK), 0x017952u);
    EXPECT_EQ(log.displays(), 0);
}

TEST(BobbingObject, ConstructorStartsAtAngle64) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(0x012580));
    EXPECT_EQ(log.records(), std::vector<uint32_t>{0x01339A});
    EXPECT_EQ(log.actions(), std::vector<uint16_t>{4});
    EXPECT_TRUE(log.action_flag_set());
    EXPECT_EQ(m.read16(BLOCK + 128), 64);
    EXPECT_EQ(m.read32(BLOCK + 130), 0x00024000u);
    EXPECT_EQ(m.read32(BLOCK), 0x0125AEu);
}

TEST(BobbingObject, HeightAngleSoundAndDrawing) {
    struct Case {
        uint16_t angle;
        bool on_screen;
        uint16_t angle_after;
        bool sound, drawn;
    };
    // The angle advances and wraps from 255 to 0 on screen or off, but the sound needs both the
    // wrap and the object being on screen.
    const Case cases[] = {
        {64, true, 65, false, true},   {255, true, 0, true, true},     {255, false, 0, false, false},
        {100, false, 101, false, false}, {0, true, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        uint32_t sine_d0 = 0, sine_d1 = 0;
        // multiply_by_sine: a result that shows which angle it was given.
        m.stand_in(MULTIPLY_BY_SINE, [&](GameMachine& g) {
            sine_d0 = g.d(0);
            sine_d1 = g.d(1);
            // The angle lands in the integer word, so each case expects a different height.
            g.d(0) = 0x00010000u * (g.d(1) & 0xFF);
        });
        m.stand_in(APPLY_LAYER_SCROLL_X, [&](GameMachine& g) {
            g.d(0) = c.on_screen ? 0 : 0xFFFFFFFF;
            set_ccr(g, c.on_screen ? 0x04 : 0x08);
        });
        m.a(4) = BLOCK;
        m.write32(BLOCK, 0x0125AE);
        m.write16(BLOCK + 128, c.angle);
        ASSERT_TRUE(m.call(0x0125AE));
        EXPECT_EQ(sine_d0, 0x00040000u);
        EXPECT_EQ(sine_d1 & 0xFFFF, c.angle);
        EXPECT_EQ(m.read32(BLOCK + 40), 0x00010000u * c.angle + 0x8000);
        EXPECT_EQ(m.read16(BLOCK + 128), c.angle_after);
        // The update runs once even when the object is off screen; only the sound and the display
        // depend on the scroll result.
        EXPECT_EQ(log.updates(), 1);
        EXPECT_EQ(log.sounds(), c.sound ? std::vector<uint16_t>{0x18CC} : std::vector<uint16_t>{});
        EXPECT_EQ(log.displays(), c.drawn ? 1 : 0);
        EXPECT_EQ(m.read32(BLOCK), 0x0125AEu);
    }
}

}  // namespace
