// The display-slot latches of scenes 27, 34 and 38: the latched copy keeps one bit of the mask
// (bit 0, or bit 1 on scene 27's closing and scene 38's special path), and all but scene 27's
// set bit 7 of the mask itself. Masks with bits 0 and 1 clear, and with bit 7 clear and the
// others set, tell each mask and each set bit apart.
#include <gtest/gtest.h>

#include <cstdint>

#include "44_scene_objects_3/scene_services.h"

namespace {

using namespace scene_objects_3;

struct Latch {
    uint32_t state;
    uint8_t kept;  // the bits of the mask the latched copy keeps
    bool sets_bit_7;
};

const Latch LATCHES[] = {
    {0x0274D2, 0x02, false},  // scene 27's closing
    {0x027B84, 0x01, true},   // scene 38's opening
    {0x027EF8, 0x02, true},   // scene 38's special path, which also creates the special figure
    {0x028360, 0x01, true},   // the set-34 variant
    {0x02866A, 0x01, true},   // scene 34
};

TEST(Scene3Latches, KeepOneBitAndSetBit7) {
    for (const Latch& l : LATCHES) {
        for (uint8_t mask : {0x00, 0x7F, 0xFC, 0x83}) {
            SceneServices t;
            t.m.write8(DISPLAY_SLOT_MASK, mask);
            t.m.write8(LATCHED, 0x5A);
            t.start(l.state);
            SCOPED_TRACE(::testing::Message() << std::hex << "state $" << l.state << " mask $" << int(mask));
            EXPECT_EQ(t.m.read8(LATCHED), mask & l.kept);
            EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), l.sets_bit_7 ? (mask | 0x80) : mask);
        }
    }
}

}  // namespace
