// The reach box test with a box of +-30000 round the actor: a related object inside it lies more
// than 32767 from one bound, so each of the four bound comparisons subtracts past the 16-bit range
// (V set) and only a signed test reads the result right. Both facings give the same box.
#include <gtest/gtest.h>

#include <cstdint>

#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

constexpr uint32_t BOX_TABLES = 0x200F78, TYPE_TABLE = 0x201000, BOX_ROWS = 0x201200;

void patch_bank1_long(GameMachine& m, uint32_t address, uint32_t value) {
    m.patch_rom(banked_image_offset(address, 1), {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

TEST(ReachBoxWideBounds, BoundsFurtherThan32767FromTheObjectCompareSigned) {
    struct Case {
        uint8_t facing;
        int16_t x, h;
        bool inside;
    };
    // Actor (type 2) at x 100, height 50; box e0 30000, e1 -30000, e2 30000, e3 -30000:
    // x from -29900 to 30100, height from -29950 to 30050.
    const Case cases[] = {
        {0x00, -10000, -10000, true},  // far x bound - x = 40100, upper height bound - h = 40050
        {0x00, 10000, 10000, true},    // near x bound - x = -39900, lower height bound - h = -39950
        {0x80, -10000, 10000, true},   {0x80, 10000, -10000, true},
        {0x00, 30101, 50, false},      {0x00, -29901, 50, false},
        {0x80, 100, 30051, false},     {0x80, 100, -29951, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " x " << c.x << " h " << c.h);
        ChainRun r;
        give_banks_their_ids(r.m);
        patch_bank1_long(r.m, BOX_TABLES + 28, TYPE_TABLE);
        patch_bank1_long(r.m, TYPE_TABLE + 2 * 4, BOX_ROWS);
        r.m.patch_rom(banked_image_offset(BOX_ROWS + 24 - 8, 1),
                      {30000, static_cast<uint16_t>(-30000), 30000, static_cast<uint16_t>(-30000)});
        r.m.write16(ACTOR + TYPE, 2);
        r.m.write16(OTHER + TYPE, 1);
        r.m.write32(ACTOR + POS_X, 100 << 16);
        r.m.write32(ACTOR + HEIGHT, 50 << 16);
        r.m.write8(ACTOR + FACING, c.facing);
        r.m.write32(OTHER + POS_Y, 0x00180000);
        r.m.write16(OTHER + POS_X, static_cast<uint16_t>(c.x));
        r.m.write16(OTHER + HEIGHT, static_cast<uint16_t>(c.h));
        ASSERT_TRUE(r.m.call(TEST_REACH_BOX));
        EXPECT_EQ(r.m.d(0), c.inside ? 0u : 0xFFFFFFFFu);
    }
}

}  // namespace
