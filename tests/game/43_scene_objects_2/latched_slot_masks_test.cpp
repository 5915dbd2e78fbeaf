// The latches of the display-slot mask in scenes 27, 35, 36 and 37: each copies display_slot_mask
// into display_slot_mask_latched, keeps only its own bits there, and sets bit 7 of the mask where
// the scene does so.
#include <gtest/gtest.h>

#include <cstdint>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

TEST(SceneLatches, LatchedMaskKeepsItsBitsAndTheMaskGetsBit7) {
    struct Case {
        uint32_t state;
        uint8_t kept;
        bool sets_bit_7;
    };
    const Case cases[] = {
        {0x025AF0, 0xFF, true},   // scene 35: the whole mask
        {0x026194, 0x01, true},   // scene 36, the opening
        {0x0263DC, 0x02, false},  // scene 36, the middle
        {0x026530, 0x04, false},  // scene 36, the closing (after its box clear)
        {0x026B6A, 0x01, true},   // scene 37, the opening
        {0x026D7A, 0x02, true},   // scene 37, the closing
        {0x02730C, 0x01, true},   // scene 27
    };
    for (const Case& c : cases) {
        for (uint8_t mask : {uint8_t{0x5A}, uint8_t{0x25}}) {
            Controller t;
            t.m.write8(DISPLAY_SLOT_MASK, mask);
            t.m.write8(LATCHED, 0xC3);
            t.start(c.state);
            t.pass();
            EXPECT_EQ(t.m.read8(LATCHED), mask & c.kept) << std::hex << c.state << " " << int(mask);
            EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), c.sets_bit_7 ? (mask | 0x80) : mask)
                << std::hex << c.state << " " << int(mask);
        }
    }
}

}  // namespace
