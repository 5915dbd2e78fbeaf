// The scenery fragments: what each constructor sets, and a whole flight from the landed piece's
// layer position back down to layer height 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drop_and_runner_services.h"

namespace {

using namespace drop_and_runner;
using Log = std::vector<std::string>;

struct Fragment {
    uint32_t entry, record;
    uint8_t facing;
    uint32_t vspeed, speed_x, action;
    int flight_steps;     // the step at which the layer height is back at 0
    uint32_t layer_x_end; // from a start at 160.5
};

const Fragment fragments[] = {
    {0x0161C0, 0x0165BA, 0x80, 0x00040000, 0x00004000, 0x10D, 63, 0x00A08000 - 0x000FC000},
    {0x0161FE, 0x0165C8, 0x00, 0x00040000, 0x00004000, 0x10E, 63, 0x00A08000 + 0x000FC000},
    {0x01623A, 0x0165D6, 0x80, 0x00030000, 0x00006000, 0x10F, 47, 0x00A08000 - 0x0011A000},
    {0x016278, 0x0165E4, 0x00, 0x00030000, 0x00006000, 0x10D, 47, 0x00A08000 + 0x0011A000},
};

TEST(SceneryFragmentConstructors, SetFacingSpeedsAndAction) {
    for (const auto& f : fragments) {
        SCOPED_TRACE(testing::Message() << std::hex << f.entry);
        GameMachine m;
        Services s;
        s.record_facing = 0x55;  // the record's facing is overwritten
        stand_in_services(m, s);
        m.write32(BLOCK, f.entry);
        ASSERT_TRUE(run_turn(m));
        EXPECT_EQ(s.log(), (Log{hex_line("record", f.record), hex_line("action", f.action)}));
        EXPECT_TRUE(s.action_flag_set());
        EXPECT_EQ(m.read8(BLOCK + 88), f.facing);
        EXPECT_EQ(m.read32(BLOCK + 72), 0x00002000u);
        EXPECT_EQ(m.read32(BLOCK + 68), f.vspeed);
        EXPECT_EQ(m.read32(BLOCK + 64), f.speed_x);
        EXPECT_EQ(m.read32(BLOCK), 0x0162B4u);
    }
}

// Every fragment starts at layer height 0 (the piece has landed) and is drawn in every step
// but the last, in which it only installs remove_task.
TEST(SceneryFragmentFlight, LeavesThePieceAndComesBackToHeightZero) {
    for (const auto& f : fragments) {
        SCOPED_TRACE(testing::Message() << std::hex << f.entry);
        GameMachine m;
        Services s;
        s.record_facing = 0x55;
        stand_in_services(m, s);
        m.write32(PARENT + 128, 0x00A08000);
        m.write32(PARENT + 132, 0);
        m.write16(PARENT + 136, 18);  // the landed piece's factors
        m.write16(PARENT + 138, 17);
        m.write16(BLOCK + 10, static_cast<uint16_t>(PARENT - 0x100000));
        m.write32(BLOCK, f.entry);
        ASSERT_TRUE(run_turn(m));
        s.clear();
        m.write32(BLOCK + 40, 0x00208000);  // the record's height: the start replaces it
        ASSERT_TRUE(run_turn(m));  // the start and the first step
        EXPECT_EQ(m.read32(BLOCK + 32), 0x00A08000u);  // the piece's layer place, set once
        EXPECT_EQ(m.read32(BLOCK + 40), 0u);
        EXPECT_EQ(m.read16(BLOCK + 136), 18);
        EXPECT_EQ(m.read16(BLOCK + 138), 17);
        int steps = 1;
        while (m.read32(BLOCK) != REMOVE_TASK && steps < 100) {
            ASSERT_TRUE(run_turn(m));
            ++steps;
        }
        EXPECT_EQ(steps, f.flight_steps);
        EXPECT_EQ(count(s, "layer display"), f.flight_steps - 1);
        EXPECT_EQ(s.log().size(), static_cast<size_t>(f.flight_steps - 1));
        EXPECT_EQ(m.read32(BLOCK + 128), f.layer_x_end);
        EXPECT_EQ(m.read32(BLOCK + 132), 0u);
    }
}

// Scenery fragments whose parent piece still has a layer height: the start copies the piece's
// whole layer position, so the fragment's own layer height begins at the piece's, not at 0.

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
