// set_scale_from_depth: the scale word from depth_scale_table by the depth word of pos_y, one
// entry per pair of depths, and no limit on the offset at either end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t OBJECT = 0x100400, DEPTH = 36, SCALE = 114;
constexpr uint32_t SET_SCALE_FROM_DEPTH = 0x021C18, TABLE = 0x021C2C, TABLE_WORDS = 87;

struct DepthCase {
    uint16_t depth;
    uint16_t offset;       // D0.w afterwards
    uint32_t word_at;      // the table word taken
};

TEST(SetScaleFromDepth, LooksUpOneWordPerPairOfDepths) {
    GameMachine m;
    std::vector<uint16_t> table;
    for (uint32_t i = 0; i < TABLE_WORDS; ++i) table.push_back(static_cast<uint16_t>(0x0100 + i * 3));
    m.patch_rom(TABLE, table);
    const DepthCase cases[] = {
        {28, 0, TABLE},         {29, 0, TABLE},          {30, 2, TABLE + 2},    {31, 2, TABLE + 2},
        {115, 86, TABLE + 86},  {200, 172, 0x021CD8},    {201, 172, 0x021CD8},
        {27, 0xFFFE, 0x021C2A}, {202, 174, 0x021CDA},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.depth);
        m.a(4) = OBJECT;
        m.d(0) = 0xABCD0000u | 0x5555u;
        m.write16(OBJECT + DEPTH, c.depth);
        m.write16(OBJECT + DEPTH + 2, 0xFFFF);  // the fraction plays no part
        m.write16(OBJECT + SCALE, 0xEEEE);
        const Counters before = counters();
        m.run_block(SET_SCALE_FROM_DEPTH);
        expect_added(before, 66, 5);
        EXPECT_EQ(m.d(0), 0xABCD0000u | c.offset);  // the upper half of D0 is kept
        EXPECT_EQ(m.read16(OBJECT + SCALE), m.read16(c.word_at));
    }
    EXPECT_EQ(m.read16(0x021C2A), 0x4E75);  // depth 27 reads the routine's own RTS
}

}  // namespace
