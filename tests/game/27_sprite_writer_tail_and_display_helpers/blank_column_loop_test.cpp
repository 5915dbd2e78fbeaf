// The blank-column loop of the tile-column writers: for each of D7.W + 1 sprites D5 points at
// tile row 1 + word A4+16 of the sprite's tile map and the common tail is called (not when byte
// A4+13 is $FF); afterwards sprite_table_index grows by D0.W. Each entry of the loop is checked
// against the stated effects and costs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TAIL = 0x00712E, LOOP_HEAD = 0x00710C, TAIL_RETURN = 0x007122;
constexpr uint32_t TABLE_INDEX = 0x107662, RECORD = 0x105800;

void prepare(GameMachine& m, uint8_t byte_13, uint16_t row, uint16_t sprites_minus_1, uint16_t count) {
    m.write8(RECORD + 13, byte_13);
    m.write16(RECORD + 16, row);
    m.write16(TABLE_INDEX, 0x0030);
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(7) = 0xCDEF0000u | sprites_minus_1;
    m.d(0) = 0x12340000u | count;
}

// From the doubling of the row to the end: one call of the tail per sprite with D5 at the
// sprite's tile map plus 2 x (1 + row) words, or none when byte A4+13 is $FF.
TEST(BlankColumnLoop, EverySpriteGetsOneTailCallAtItsFirstRowToBlank) {
    struct Case {
        const char* what;
        uint8_t byte_13;
        uint16_t sprites_minus_1;
        int calls;
    };
    const Case cases[] = {
        {"three sprites", 0x20, 2, 3},
        {"one sprite (D7.W = 0)", 0x00, 0, 1},
        {"byte A4+13 $FF: no call", 0xFF, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.byte_13, 4, c.sprites_minus_1, 5);
        m.d(3) = 0x00000005;  // 1 + row, as MOVEQ #1,D3 and the addition leave it
        const uint32_t first_sprite = 0x21u * 64;
        m.d(5) = first_sprite << 16 | 0x0000ABCD;
        std::vector<uint32_t> addresses;
        std::vector<uint32_t> returns;
        std::vector<uint32_t> column_values;
        m.stand_in(TAIL, [&](GameMachine& g) {
            addresses.push_back(g.d(5));
            returns.push_back(g.read32(g.a(7)));
            column_values.push_back(g.d(6));
        });
        ASSERT_TRUE(m.call(0x007102));
        ASSERT_EQ(addresses.size(), static_cast<size_t>(c.calls));
        for (int k = 0; k < c.calls; ++k) {
            EXPECT_EQ(addresses[k] >> 16, first_sprite + 64u * k + 10u) << "sprite " << k;
            EXPECT_EQ(returns[k], TAIL_RETURN);
            EXPECT_EQ(column_values[k], 1u + c.byte_13);
        }
        EXPECT_EQ(m.read16(TABLE_INDEX), 0x0035) << "grown by D0.W whether or not anything was blanked";
        EXPECT_EQ(m.d(5) >> 22, (first_sprite >> 6) + c.sprites_minus_1 + 1u) << "D5 moved on one sprite a pass";
        EXPECT_EQ(m.d(3), 0x000A0000u);
        EXPECT_EQ(m.d(4), 0x00400000u);
        EXPECT_EQ(m.d(7), 0xCDEFFFFFu);
    }
}

// The first block of each entry, up to the call of the tail (byte A4+13 = $20) or, with $FF, the
// turn back to the loop head: cost and what each entry leaves out.
TEST(BlankColumnLoop, EachEntryRunsItsStatedStepsUpToTheCall) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        int64_t skip_cycles;  // with byte $FF, to the loop head
        uint64_t skip_instructions;
    };
    const Case cases[] = {
        {0x007100, 98, 9, 94, 10}, {0x007102, 86, 9, 82, 10}, {0x007110, 54, 5, 50, 6},
        {0x007112, 52, 5, 48, 6},  {0x007114, 46, 4, 42, 5},
    };
    for (const Case& c : cases) {
        for (uint8_t byte_13 : {uint8_t{0x20}, uint8_t{0xFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " byte $" << int{byte_13});
            GameMachine m;
            constexpr uint32_t BYTE = 0x104F00;
            m.write8(BYTE, 0x10);
            prepare(m, byte_13, 4, 1, 2);
            m.a(0) = BYTE;
            m.d(0) = 0x00000010;
            m.d(3) = 0x00070005;
            m.d(4) = 0x00400000;
            m.d(5) = 0x0862ABCD;
            const uint32_t stack = m.a(7);
            Counters start = counters();
            m.run_block(c.entry, 0);
            if (byte_13 == 0xFF) {
                expect_added(start, c.skip_cycles, c.skip_instructions);
                EXPECT_EQ(m.pc(), LOOP_HEAD) << "the budget is spent: leaves at the loop head";
                EXPECT_EQ(m.d(7) & 0xFFFF, 0u);
            } else {
                expect_added(start, c.cycles, c.instructions);
                EXPECT_EQ(m.pc(), TAIL);
                EXPECT_EQ(m.a(7), stack - 4);
                EXPECT_EQ(m.read32(m.a(7)), TAIL_RETURN);
                EXPECT_EQ(m.d(6), 0x21u);
            }
            const bool ori_a0 = c.entry == 0x007100;
            EXPECT_EQ(m.read8(BYTE), ori_a0 ? 0x53 : 0x10);
            EXPECT_EQ(m.d(0), c.entry == 0x007110 ? 0x00000093u : 0x00000010u);
            // D3 after the set-up: doubled and swapped from $007102, swapped only from $007100.
            const uint32_t d3 = c.entry == 0x007102 ? 0x000A0007u : c.entry == 0x007100 ? 0x00050007u : 0x00070005u;
            EXPECT_EQ(m.d(3), d3);
            // D5 for the first sprite: masked and offset, only offset from $007112, as found from
            // $007110 and $007114; with $FF one sprite further.
            uint32_t d5 = c.entry == 0x007110 || c.entry == 0x007114 ? 0x0862ABCDu
                          : c.entry == 0x007112                      ? 0x0862ABCDu + 0x00070005u
                                                                     : 0x08400000u + d3;
            if (byte_13 == 0xFF) d5 += 0x00400000u;
            EXPECT_EQ(m.d(5), d5);
        }
    }
}

TEST(BlankColumnLoop, TheReturnPointTheDbfAndTheLastAddition) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d7;
        int64_t cycles;
        uint64_t instructions;
        bool loops;
    };
    const Case cases[] = {
        {"return point, more sprites", TAIL_RETURN, 1, 16, 2, true},
        {"return point, the last sprite", TAIL_RETURN, 0, 52, 4, false},
        {"DBF, more sprites", 0x007124, 3, 10, 1, true},
        {"DBF, the last sprite", 0x007124, 0, 46, 3, false},
        {"the addition", 0x007128, 0xFFFF, 32, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, 0x20, 4, c.d7, 0xFFFE);
        m.d(4) = 0x00400000;
        m.d(5) = 0x08600000;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x005536);
        Counters start = counters();
        m.run_block(c.entry, 0);
        expect_added(start, c.cycles, c.instructions);
        if (c.loops) {
            EXPECT_EQ(m.pc(), LOOP_HEAD);
            EXPECT_EQ(m.d(7) & 0xFFFF, c.d7 - 1u);
            EXPECT_EQ(m.read16(TABLE_INDEX), 0x0030);
        } else {
            EXPECT_EQ(m.pc(), 0x005536u);
            EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(m.read16(TABLE_INDEX), 0x002E) << "D0.W = -2 added";
            EXPECT_EQ(ccr(), 0x11) << "X and C of the word addition";
        }
        EXPECT_EQ(m.d(5), c.entry == TAIL_RETURN ? 0x08A00000u : 0x08600000u);
    }
}

}  // namespace
