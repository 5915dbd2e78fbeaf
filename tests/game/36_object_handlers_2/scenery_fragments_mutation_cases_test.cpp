// Scenery fragments whose parent piece still has a layer height: the start copies the piece's
// whole layer position, so the fragment's own layer height begins at the piece's, not at 0.
#include <gtest/gtest.h>

#include <cstdint>

#include "drop_and_runner_services.h"

namespace {

using namespace drop_and_runner;

TEST(SceneryFragmentStart, TakesThePiecesLayerHeightAsItsOwn) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    m.write32(PARENT + 128, 0x00A08000);
    m.write32(PARENT + 132, 0x00058000);  // 5.5 above the layer's ground
    m.write16(BLOCK + 10, static_cast<uint16_t>(PARENT - 0x100000));
    m.write32(BLOCK, 0x0161C0);  // vspeed 4.0, gravity 0.125, 0.25 towards smaller X
    ASSERT_TRUE(run_turn(m));
    m.write32(BLOCK + 44, 0x12345678);  // the field after the height: not part of the copy
    ASSERT_TRUE(run_turn(m));  // the start and the first step
    EXPECT_EQ(m.read32(BLOCK + 40), 0x00058000u);
    EXPECT_EQ(m.read32(BLOCK + 132), 0x00058000u + 0x00040000u - 0x00002000u);
    EXPECT_EQ(m.read32(BLOCK + 128), 0x00A08000u - 0x00004000u);
}

}  // namespace
