// Clipping a sprite chain: the screen position through the layer's scroll, then off the screen,
// the left cut, the right cut or the whole chain by its ends against the bounds, with the clip
// tables indexed as described, the width scaled through the low word only, the costs, and the
// entries inside the routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t CLIP_SPRITE_CHAIN = 0x0026E8;
constexpr uint32_t LEFT_TABLE = 0x00277E, RIGHT_TABLE = 0x0027FC;
constexpr uint32_t SCREEN_X = 0x107F52, SCREEN_Y = 0x107F54;
constexpr uint32_t SCROLL_X = 0x100A4C, SCROLL_Y = 0x100A60;
constexpr uint32_t NODE = 0x105800;
constexpr uint32_t UNTOUCHED = 0x5A5A5A5A;

uint32_t left_long(uint32_t c) { return 0x11000000u + c; }
uint32_t right_long(uint32_t r) { return 0x22000000u + r; }

void place_tables(GameMachine& m) {
    // The left table's longs up to its room before the right cut, the right table's 32.
    for (uint32_t c = 0; c < 23; ++c)
        m.patch_rom(LEFT_TABLE + 4 * c, {static_cast<uint16_t>(left_long(c) >> 16), static_cast<uint16_t>(left_long(c))});
    // The right longs from 21 on are placed code, which the routine reads as data: the ROM's own
    // repeat there ($3D400002), so test longs tell which one it takes.
    for (uint32_t r = 0; r < 33; ++r) {
        const std::vector<uint16_t> words = {static_cast<uint16_t>(right_long(r) >> 16), static_cast<uint16_t>(right_long(r))};
        if (r < 21) {
            m.patch_rom(RIGHT_TABLE + 4 * r, words);
        } else {
            m.patch_placed_rom(RIGHT_TABLE + 4 * r, words);
        }
    }
}

enum Outcome { off_screen, whole, cut_left, cut_right };

struct Case {
    const char* what;
    int16_t x, y;
    uint8_t columns_minus_1, scale, flags;
    Outcome outcome;
    uint32_t long_22;
    int64_t cycles;   // 0: not checked
    uint64_t instructions;
};

const Case cases[] = {
    {"on the screen, fixed", 100, 50, 1, 0xFF, 0x40, whole, 0xFFFFFFFF, 260, 24},
    {"right end at -8: off", -24, 0, 0, 0xFF, 0x40, off_screen, UNTOUCHED, 194, 18},
    {"right end at -7, x = -23: whole", -23, 0, 0, 0xFF, 0x40, whole, 0xFFFFFFFF, 0, 0},
    {"x = -24, right end -8: off", -24, 0, 0, 0xFF, 0x40, off_screen, UNTOUCHED, 0, 0},
    {"x = -24, right end above -8: left cut, c = 1", -24, 0, 1, 0xFF, 0x40, cut_left, left_long(1), 282, 27},
    {"x = -60: left cut, c = 3", -60, 0, 5, 0xFF, 0x40, cut_left, left_long(3), 0, 0},
    {"x = 328: off", 328, 0, 0, 0xFF, 0x40, off_screen, UNTOUCHED, 0, 0},
    {"right end 330: -1", 314, 0, 0, 0xFF, 0x40, cut_right, 0xFFFFFFFF, 0, 0},
    {"x = 327 is on; right end 343, n = 0: r = 1", 327, 0, 0, 0xFF, 0x40, cut_right, right_long(1), 330, 33},
    {"right end 380, n = 3: q = 2, r = 2", 316, 0, 3, 0xFF, 0x40, cut_right, right_long(2), 0, 0},
    {"half scale: 6 columns count as 3", -40, 0, 5, 0x7F, 0x40, cut_left, left_long(2), 344, 29},
    {"scale $FE on 32 columns: 254 wide", 100, 0, 31, 0xFE, 0x40, cut_right, right_long(32), 0, 0},
};

TEST(ClipSpriteChain, DecidesByTheEndsOfTheChain) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        place_tables(m);
        m.write16(NODE + 8, static_cast<uint16_t>(c.x));
        m.write16(NODE + 10, static_cast<uint16_t>(c.y));
        m.write8(NODE + 12, c.scale);
        m.write8(NODE + 18, c.columns_minus_1);
        m.write32(NODE + 22, UNTOUCHED);
        m.write8(NODE + 30, 0x05);
        m.write8(NODE + 31, c.flags);
        m.a(4) = NODE;
        m.a(1) = 0x00ABCDEF;
        Counters start = counters();
        ASSERT_TRUE(m.call(CLIP_SPRITE_CHAIN));
        EXPECT_EQ(m.read16(SCREEN_X), static_cast<uint16_t>(c.x));
        EXPECT_EQ(m.read16(SCREEN_Y), static_cast<uint16_t>(c.y));
        EXPECT_EQ(m.read8(NODE + 30), c.outcome == off_screen ? 0x85 : 0x05);
        EXPECT_EQ(m.read32(NODE + 22), c.long_22);
        EXPECT_EQ(m.a(1), 0x00ABCDEFu) << "no scroll: A1 kept";
        if (c.cycles) {
            expect_added(start, c.cycles, c.instructions);
        }
    }
}

// Scrolled nodes: the layer's integer scroll words subtracted, A1 left at the scroll block.
TEST(ClipSpriteChain, SubtractsTheLayersScroll) {
    for (uint8_t layer = 0; layer < 4; ++layer) {
        SCOPED_TRACE(layer);
        GameMachine m;
        place_tables(m);
        for (uint32_t l = 0; l < 4; ++l) {
            m.write32(SCROLL_X + 4 * l, (10 + l) << 16 | 0xFFFF);
            m.write32(SCROLL_Y + 4 * l, (20 + l) << 16 | 0xFFFF);
        }
        m.write16(NODE + 8, 150);
        m.write16(NODE + 10, 80);
        m.write8(NODE + 12, 0xFF);
        m.write8(NODE + 18, 0);
        m.write8(NODE + 31, static_cast<uint8_t>(layer << 2 | 0x83));
        m.a(4) = NODE;
        Counters start = counters();
        ASSERT_TRUE(m.call(CLIP_SPRITE_CHAIN));
        EXPECT_EQ(m.read16(SCREEN_X), 150 - (10 + layer));
        EXPECT_EQ(m.read16(SCREEN_Y), 80 - (20 + layer));
        EXPECT_EQ(m.a(1), 0x100A00u);
        EXPECT_EQ(m.read32(NODE + 22), 0xFFFFFFFFu);
        expect_added(start, 306, 28);
    }
}

// Entries inside instructions: ORI.B #$4E,(A2) before the scale step; ORI.B #$1E,D7 then the
// return; and a decision taken from the flags found at entry.
TEST(ClipSpriteChain, EntriesInsideTheRoutine) {
    GameMachine m;
    m.a(2) = 0x106000;
    m.write8(0x106000, 0x01);
    m.a(4) = NODE;
    m.write8(NODE + 12, 0xFF);
    m.d(6) = 32;
    m.d(7) = 100;
    m.write32(NODE + 22, UNTOUCHED);
    ASSERT_TRUE(m.call(0x002718));
    EXPECT_EQ(m.read8(0x106000), 0x4F);
    EXPECT_EQ(m.read32(NODE + 22), 0xFFFFFFFFu) << "132 as the right end: whole";

    GameMachine n;
    n.d(7) = 0x12345600;
    ASSERT_TRUE(n.call(0x002758));
    EXPECT_EQ(n.d(7), 0x1234561Eu);

    for (bool z : {true, false}) {
        GameMachine k;
        k.a(4) = NODE;
        k.write32(NODE + 22, UNTOUCHED);
        k.write8(NODE + 30, 0);
        set_ccr(k, z ? 0x04 : 0x00);
        ASSERT_TRUE(k.call(0x002730));
        EXPECT_EQ(k.read8(NODE + 30), z ? 0x80 : 0x00) << "BLE taken on Z";
    }
}

}  // namespace
