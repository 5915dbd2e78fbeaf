// The sprite origin: the object's position less its frame offsets, mirrored when the node is
// flipped and scaled by (scale + 1) / 256 unless the scale byte is $FF, with the node's
// horizontal scale byte copied only without separate scales; checked against the rule as
// described, with its costs, and the resume entries.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t COMPUTE_SPRITE_ORIGIN = 0x002674;
constexpr uint32_t OBJECT = 0x100400, LIST = 0x105762;
constexpr uint16_t NODE = 0x0060;

struct Case {
    const char* what;
    int16_t pos_x, pos_y, height, offset_x, offset_y;
    bool flip;
    uint8_t columns_minus_1, display_flags, scale_hi, scale_lo;
    int64_t cycles;
    uint64_t instructions;
};

int16_t scaled(int16_t v, uint8_t s) {
    if (s == 0xFF) return v;
    int32_t product = static_cast<int32_t>(v) * (s + 1);
    return static_cast<int16_t>(product >> 8);  // arithmetic: towards minus infinity
}

const Case cases[] = {
    {"scale $FF: unscaled", 100, 50, 20, 8, 30, false, 0, 0x00, 0x00, 0xFF, 188, 16},
    {"half scale", 100, 50, 20, 8, 30, false, 0, 0x00, 0x00, 0x7F, 314, 20},
    {"negative offsets at half scale: -1 stays -1, -256 becomes -128", 0, 0, 0, -1, -256, false, 0, 0x00, 0, 0x7F, 314, 20},
    {"flipped, one column, offset 6: mirrored to 10", 40, 60, 0, 6, 4, true, 0, 0x00, 0x00, 0xFF, 230, 21},
    {"flipped, 256 columns: 0 - offset", 40, 60, 0, 6, 4, true, 0xFF, 0x00, 0x00, 0x3F, 356, 25},
    {"separate scales, both $FF", 10, 20, 30, 40, 50, false, 0, 0x80, 0xFF, 0xFF, 190, 18},
    {"separate scales", 10, 20, 30, 400, -500, false, 0, 0x80, 0x3F, 0xBF, 318, 22},
    {"large offset: the product is shifted as a long", 0, 0, 0, 0x7FFF, -0x8000, false, 0, 0x00, 0, 0xFE, 314, 20},
};

TEST(ComputeSpriteOrigin, FollowsTheDescribedRule) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write16(OBJECT + 32, static_cast<uint16_t>(c.pos_x));
        m.write16(OBJECT + 36, static_cast<uint16_t>(c.pos_y));
        m.write16(OBJECT + 40, static_cast<uint16_t>(c.height));
        m.write16(OBJECT + 84, static_cast<uint16_t>(c.offset_x));
        m.write16(OBJECT + 86, static_cast<uint16_t>(c.offset_y));
        m.write8(OBJECT + 114, c.scale_hi);
        m.write8(OBJECT + 115, c.scale_lo);
        m.write8(OBJECT + 116, c.display_flags);
        m.write8(LIST + NODE + 12, 0x5A);
        m.write8(LIST + NODE + 15, c.flip ? 0x01 : 0xFE);
        m.write8(LIST + NODE + 18, c.columns_minus_1);
        m.a(4) = OBJECT;
        m.a(0) = LIST;
        m.d(5) = 0x12340000u | NODE;
        m.d(3) = 0xAAAA0000;
        m.d(4) = 0xBBBB0000;
        std::vector<uint32_t> before = registers();
        Counters start = counters();
        ASSERT_TRUE(m.call(COMPUTE_SPRITE_ORIGIN));

        int16_t h = c.offset_x;
        if (c.flip) h = static_cast<int16_t>(16 * ((c.columns_minus_1 + 1) & 0xFF) - h);
        const bool separate = c.display_flags & 0x80;
        h = scaled(h, separate ? c.scale_hi : c.scale_lo);
        const int16_t w = scaled(c.offset_y, c.scale_lo);
        EXPECT_EQ(m.d(3), 0xAAAA0000u | static_cast<uint16_t>(c.pos_x - h));
        EXPECT_EQ(m.d(4), 0xBBBB0000u | static_cast<uint16_t>(c.pos_y + c.height - w));
        EXPECT_EQ(m.read8(LIST + NODE + 12), separate ? 0x5A : c.scale_lo);
        expect_registers_kept(before, {0, 1, 2, 3, 4});
        expect_added(start, c.cycles, c.instructions);
    }
}

// Entered at the branch on the flip bit, Z decides: set, no mirroring whatever the node says.
// Entered at $0026C8, byte +115 is added to whatever D0's low byte holds.
TEST(ComputeSpriteOrigin, ResumeEntriesRunOnFromWhereTheyStart) {
    GameMachine m;
    m.write8(OBJECT + 114, 0xFF);
    m.write8(OBJECT + 115, 0x7F);
    m.write8(OBJECT + 116, 0x00);
    m.write8(LIST + NODE + 15, 0x01);  // flipped
    m.a(4) = OBJECT;
    m.a(0) = LIST;
    m.d(5) = NODE;
    m.d(1) = 6;
    m.d(2) = 8;
    m.d(3) = 100;
    m.d(4) = 100;
    set_ccr(m, 0x04);
    ASSERT_TRUE(m.call(0x00268E));
    EXPECT_EQ(m.d(3) & 0xFFFF, 100u - 3) << "6 at half scale, not mirrored";
    EXPECT_EQ(m.d(4) & 0xFFFF, 100u - 4);

    GameMachine n;
    n.write8(OBJECT + 114, 0xFF);
    n.write8(OBJECT + 115, 0x3F);
    n.a(4) = OBJECT;
    n.d(0) = 0x3F;   // with byte +115 = $3F: D0.b = $7E, a factor of 126 / 256
    n.d(1) = 0x0001;
    n.d(2) = 0x0100;
    n.d(3) = 0;
    n.d(4) = 0;
    ASSERT_TRUE(n.call(0x0026C8));
    EXPECT_EQ(n.d(4) & 0xFFFF, static_cast<uint16_t>(-126));
    EXPECT_EQ(n.d(3) & 0xFFFF, static_cast<uint16_t>(-1)) << "horizontal unscaled with $FF";
}

}  // namespace
