// The scene-set masters' display-slot latches: the latched byte takes the slot mask (set 34 keeps
// only its bit 0, and later, at its recast, only bit 1), the mask gains bit 7 before the fade-in.
#include <gtest/gtest.h>

#include <cstdint>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

TEST(SceneSetSlotLatches, LatchTheMaskSetBit7AndGoOnToTheFadeIn) {
    struct Master {
        const char* name;
        uint32_t latch, fade_in;
        uint8_t kept;  // the bits of the mask that the latched byte keeps
    };
    const Master masters[] = {
        {"set 32", 0x0243D0, 0x0243E4, 0xFF},
        {"set 33", 0x024752, 0x024766, 0xFF},
        {"set 34", 0x0253C6, 0x0253E0, 0x01},
    };
    for (const Master& master : masters) {
        for (uint8_t mask : {0x00, 0x25, 0x5A, 0xA5, 0xFF}) {
            SCOPED_TRACE(master.name);
            Scene t;
            t.m.write32(MASTER, master.latch);
            t.m.write8(DISPLAY_SLOT_MASK, mask);
            t.m.write8(LATCHED, 0xC3);
            t.pass();
            EXPECT_EQ(t.m.read8(LATCHED), mask & master.kept) << std::hex << int(mask);
            EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), mask | 0x80);
            EXPECT_EQ(t.handler(), master.fade_in);
        }
    }
}

// The set-34 recast latches bit 1 of the mask only and leaves the mask as it is.
TEST(SceneSetSlotLatches, Set34RecastLatchesBit1Only) {
    for (uint8_t mask : {0x00, 0x02, 0x04, 0x5A, 0xA5, 0xFD, 0xFF}) {
        SceneMaster t;
        t.m.write32(MASTER, 0x025554);
        t.m.write8(DISPLAY_SLOT_MASK, mask);
        t.m.write8(LATCHED, 0xC3);
        t.turn_pass();
        EXPECT_EQ(t.m.read8(LATCHED), mask & 0x02) << std::hex << int(mask);
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), mask);
        EXPECT_EQ(t.phase(), 5);
    }
}

}  // namespace
