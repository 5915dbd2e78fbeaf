// Writer 1's set-up section as the sprite set-up enters it for a record of 13 columns: 13 per-sprite
// entries set to -1, VRAM_MODULO := 1, the first column's tile map in D5, the tile count in D1,
// sprite_table_index moved past the record's columns, and the call of the routine that the
// tile-list address's top byte selects from the writer table, returning to $00386E.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t THIRTEEN_COLUMN_FILL = 0x003802, SET_UP_RETURN = 0x00386E;
constexpr uint32_t TOGGLE = 0x1056D0, TABLE_INDEX = 0x107662;
constexpr uint32_t LONGS = 0x107666 + 4 * 20, WORDS = 0x107C56 + 2 * 20;
constexpr uint32_t RECORD = 0x105800;
constexpr uint32_t CALLED = 0x000A1000;  // the table's first long, patched for the test
constexpr uint8_t CCR_X = 0x10, CCR_N = 0x08, CCR_Z = 0x04;

TEST(Writer1SetUpSection, ThirteenColumnEntryFillsReservesAndCalls) {
    struct Case {
        const char* what;
        uint16_t toggle, index, w;
        uint8_t columns_minus_1, selector;
        uint32_t called;
        uint16_t d5, index_after;
        uint32_t d0, d1;
        uint8_t ccr;
    };
    const Case cases[] = {
        {"13 columns of 4 tiles", 0x0100, 5, 3, 12, 0x00, CALLED, 0x4180, 18, 0, 52, CCR_Z},
        {"column byte $FF: no columns, no tiles", 0x0100, 5, 3, 0xFF, 0x00, CALLED, 0x4180, 5, 0, 0, CCR_Z},
        {"word +16 = $FFFF: no tiles", 0x0100, 5, 0xFFFF, 12, 0x00, CALLED, 0x4180, 18, 0, 0, CCR_Z},
        {"sprite number $0401: the shift drops bit 10, X comes from the index", 0x03FF, 1, 0, 12, 0x00, CALLED, 0x0040, 14, 0, 13,
         CCR_Z},
        {"index wraps past $FFFF", 0x0000, 0xFFFE, 0, 12, 0x00, CALLED, 0xFFC0, 11, 0, 13, CCR_X | CCR_Z},
        {"selector $80: offset 128, a long of the tile steps", 0x0100, 5, 3, 12, 0x80, 0x3B6C000E, 0x4180, 18,
         0x80, 52, CCR_N},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.patch_rom(0x003874, {static_cast<uint16_t>(CALLED >> 16), static_cast<uint16_t>(CALLED)});
        for (uint32_t i = 0; i < 14; ++i) {
            m.write32(LONGS + 4 * i, 0x12345678);
            m.write16(WORDS + 2 * i, 0x1234);
        }
        m.write16(TOGGLE, c.toggle);
        m.write16(TABLE_INDEX, c.index);
        m.write16(RECORD + 16, c.w);
        m.write8(RECORD + 18, c.columns_minus_1);
        m.write32(RECORD + 26, static_cast<uint32_t>(c.selector) << 24 | 0x0A4000);
        m.d(0) = 0xFFFFFFFF;
        m.d(1) = 0xFFFFFFFF;
        m.d(5) = 0xABCD0000;
        m.a(0) = LONGS;
        m.a(1) = WORDS;
        m.a(4) = RECORD;
        m.a(6) = 0x3C0000;
        video_state.vram_modulo = 7;
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.pc() = THIRTEEN_COLUMN_FILL;
        ASSERT_TRUE(m.run_until(c.called & 0xFFFFFF, 10'000));
        // 482 cycles whatever the multiply's operands; the 43 instructions are counted only
        // where translated code runs them, so they are left to the build's path check.
        EXPECT_EQ(cpu.cycles - before.cycles, 482);
        for (uint32_t i = 0; i < 14; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(m.read32(LONGS + 4 * i), i < 13 ? 0xFFFFFFFFu : 0x12345678u);
            EXPECT_EQ(m.read16(WORDS + 2 * i), i < 13 ? 0xFFFF : 0x1234);
        }
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(m.a(6), 0x3C0002u);
        EXPECT_EQ(m.d(5), 0xABCD0000u | c.d5);
        EXPECT_EQ(m.read16(TABLE_INDEX), c.index_after);
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.d(1), c.d1);
        EXPECT_EQ(m.a(0), static_cast<uint32_t>(c.selector) << 24 | 0x0A4000);
        EXPECT_EQ(m.a(1), c.called);
        EXPECT_EQ(m.pc(), c.called);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), SET_UP_RETURN);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

}  // namespace
