// The jump states' lookups: the vertical motion of the type, the codes of the input bytes, the
// direction bytes by facing and the air move of a row and column.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

// The routines here take the fighter's address in A4 and, where they need input, the raw bytes or
// their reduced indexes in D6 and D7. They answer through registers, fighter fields and the Z
// flag, so the tests check what is left in the registers as well as the code found.
constexpr uint32_t FIGHTER = 0x100400;

struct Lookups : ::testing::Test {
    GameMachine m;
    // This resets A4 alone. RAM, patched ROM and the other registers carry over from one loop case
    // to the next, so a case must write whatever it depends on.
    void SetUp() override { m.a(4) = FIGHTER; }
    // ROM is patched in words, so the neighbouring byte is read first and written back. An odd
    // address is the low byte: 7 at 0x0387E3 replaces the low half of the word at 0x0387E2.
    void byte(uint32_t address, uint8_t value) {
        const uint16_t word = m.read16(address & ~1u);
        m.patch_rom(address & ~1u, {static_cast<uint16_t>(address & 1 ? (word & 0xFF00) | value
                                                                       : (word & 0x00FF) | value << 8)});
    }
};

// Each type has an eight-byte row, so type 3 reads at offset 24: the first long goes to +72 and
// the second to +68.
TEST_F(Lookups, VerticalMotionByTheAttackBits) {
    struct Case {
        uint32_t attack, table;
    };
    for (const Case& c : {Case{0x00200000, 0x038638}, Case{0x00040000, 0x0386AA}, Case{0x00100000, 0x0386AA},
                          Case{0x00020000, 0x038638}}) {
        SCOPED_TRACE(c.attack);
        SetUp();
        m.write16(FIGHTER + 16, 3);
        m.write32(FIGHTER + 190, c.attack);
        m.patch_rom(c.table + 24, {0x0000, 0x3000, 0x0006, 0x0000});
        // The high halves of D0 and D7 must survive, because the routine changes just their low
        // words.
        m.d(0) = 0xABCD0000;
        m.d(7) = 0x12340000;
        ASSERT_TRUE(m.call(0x038606));
        EXPECT_EQ(m.read32(FIGHTER + 72), 0x3000u);
        EXPECT_EQ(m.read32(FIGHTER + 68), 0x60000u);
        EXPECT_EQ(m.d(0), 0xABCD0018u);
        EXPECT_EQ(m.d(7), 0x1234000Cu);
        EXPECT_EQ(m.a(0), c.table);
    }
}

// The high four bits of D6 index the code table at 0x0387D4: 0xF3 becomes 15 and finds 7, and 0x38
// becomes 3 and finds 0. After that zero, D7 is cut from 0x54 to 4, which finds 9 in the table at
// 0x038812.
TEST_F(Lookups, InputByteCodes) {
    byte(0x0387D4 + 15, 7);
    byte(0x0387D4 + 3, 0);
    byte(0x038812 + 4, 9);
    m.d(6) = 0xF3;
    ASSERT_TRUE(m.call(0x038802));
    EXPECT_EQ(m.d(5), 7u);
    EXPECT_EQ(m.d(6), 0x0Fu);
    EXPECT_EQ(ccr() & 0x11, 0);
    // A zero first code gives the second code of D7's low bits; a non-zero one leaves D0 and D7.
    m.d(6) = 0x38;
    m.d(7) = 0x54;
    m.d(0) = 0x1100;
    ASSERT_TRUE(m.call(0x03871A));
    EXPECT_EQ(m.d(5), 0u);
    EXPECT_EQ(m.d(7), 0x04u);
    EXPECT_EQ(m.d(0), 0x1109u);
    m.d(6) = 0xF0;
    m.d(7) = 0x54;
    m.d(0) = 0x1100;
    ASSERT_TRUE(m.call(0x03871A));
    EXPECT_EQ(m.d(5), 7u);
    EXPECT_EQ(m.d(7), 0x54u);
    EXPECT_EQ(m.d(0), 0x1100u);
}

// The second lookup after the gated one: D6 and D7 as the first left them; a non-zero first code
// returns at once with D0 kept.
TEST_F(Lookups, FirstCodeOrTheSecondCode) {
    byte(0x0387D4 + 5, 7);
    byte(0x0387D4 + 6, 0);
    byte(0x038812 + 2, 9);
    m.d(0) = 0x1100;
    // At this entry D6 and D7 are already indexes; no shift is applied to them.
    m.d(6) = 5;
    m.d(7) = 2;
    ASSERT_TRUE(m.call(0x03876C));
    EXPECT_EQ(m.d(5) & 0xFF, 7u);
    EXPECT_EQ(m.d(0), 0x1100u);
    EXPECT_EQ(ccr() & 0x04, 0);
    m.d(6) = 6;
    // D7 is not set again, so the first call must have left 2 in it for the second table.
    ASSERT_TRUE(m.call(0x03876C));
    EXPECT_EQ(m.d(5) & 0xFF, 0u);
    EXPECT_EQ(m.d(0), 0x1109u);
    EXPECT_EQ(m.a(0), 0x038814u);
}

// The row of the air-move lookups: the direction code of D7's low four bits from the table of
// the fighter's facing.
TEST_F(Lookups, FacingTablePointer) {
    // Any non-zero facing selects the table at 0x038990, as 0x01 shows beside 0x80. D0 starts as
    // all ones, so its upper bytes must be cleared for the byte code to equal the whole long.
    for (uint8_t facing : {0x00, 0x80, 0x01}) {
        SCOPED_TRACE(static_cast<int>(facing));
        SetUp();
        m.write8(FIGHTER + 88, facing);
        byte(0x038980 + 5, 3);
        byte(0x038990 + 5, 4);
        m.d(7) = 0x25;
        m.d(0) = 0xFFFFFFFF;
        m.a(0) = 0;
        ASSERT_TRUE(m.call(0x038952));
        EXPECT_EQ(m.d(0), facing ? 4u : 3u);
        EXPECT_EQ(m.a(0), (facing ? 0x038990u : 0x038980u) + 5);
        EXPECT_EQ(m.d(7), 5u);
    }
}

// Byte +191 is bits 16 to 23 of the long at +190. Its bit 7 is looked at before bit 6, so 0xC0
// uses the same gate table as 0x80. The low bits of D7 give a direction code through the facing
// table, that code indexes the gate, and an open gate lets the code of D6's high bits through. D6
// and D7 end reduced to 5 and 2 even when the gate is closed.
TEST_F(Lookups, GatedDirectionCode) {
    struct Case {
        uint8_t b191, facing;
        uint32_t gate_table;
        uint8_t gate, code;
        uint32_t d0;
    };
    const Case cases[] = {
        {0xC0, 0, 0x0387E4, 1, 6, 6}, {0x40, 0x01, 0x0387EE, 1, 6, 6}, {0x00, 0, 0x0387F8, 1, 6, 6},
        {0x80, 0, 0x0387E4, 0, 6, 0}, {0x80, 0, 0x0387E4, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        m.write8(FIGHTER + 191, c.b191);
        m.write8(FIGHTER + 88, c.facing);
        byte((c.facing ? 0x038990 : 0x038980) + 2, 3);
        byte((c.facing ? 0x038980 : 0x038990) + 2, 4);  // the other facing's table: a closed gate
        byte(c.gate_table + 3, c.gate);
        byte(c.gate_table + 4, 0);
        byte(0x0387D4 + 5, c.code);
        m.d(6) = 0x5A;
        m.d(7) = 0x12;
        ASSERT_TRUE(m.call(0x038782));
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ((ccr() & 0x04) != 0, c.d0 == 0);
        EXPECT_EQ(m.d(6), 5u);
        EXPECT_EQ(m.d(7), 2u);
    }
}

// The old code moves from +128 to +129 before the new one is stored, so 9 then 4 reports a change
// with Z clear.
TEST_F(Lookups, DirectionBytesRecordTheCodeAndTellAChange) {
    byte(0x038990 + 15, 4);
    byte(0x038970 + 15, 0x21);
    m.write8(FIGHTER + 88, 0x01);
    m.write8(FIGHTER + 89, 0x01);
    m.write8(FIGHTER + 128, 9);
    m.d(7) = 0x1F;
    m.d(1) = 0x5500;
    ASSERT_TRUE(m.call(0x038912));
    EXPECT_EQ(m.d(7), 0x0Fu);
    EXPECT_EQ(m.d(0), 4u);
    EXPECT_EQ(m.read8(FIGHTER + 128), 4);
    EXPECT_EQ(m.read8(FIGHTER + 129), 9);
    EXPECT_EQ(m.read8(FIGHTER + 134), 0x21);
    EXPECT_EQ(ccr() & 0x04, 0);
    EXPECT_EQ(m.d(1), 0x5500u);
    // D7 still holds 15, so the same code is found again and Z is set.
    ASSERT_TRUE(m.call(0x038912));
    EXPECT_EQ(ccr() & 0x04, 0x04);
    EXPECT_EQ(m.read8(FIGHTER + 129), 4);
    EXPECT_EQ(m.d(1), 0x5501u);
    // The code is still 4, but +89 no longer equals +88, and that alone is reported as a change.
    m.write8(FIGHTER + 89, 0x80);
    ASSERT_TRUE(m.call(0x038912));
    EXPECT_EQ(ccr() & 0x04, 0);
}

// Type 1 finds 3 in the byte table, which picks the long at offset 12, here 0x0FE000. Row 2 adds
// 16, and the high bits of D6 find column 2, so the answer is read from 0x0FE012. The two routines
// differ in their table of addresses.
TEST_F(Lookups, AirMoveOfTheTypesRowTable) {
    for (uint32_t routine : {0x038864u, 0x038898u}) {
        SetUp();
        const uint32_t addresses = routine == 0x038864 ? 0x0389B8 : 0x038A9C;
        m.write16(FIGHTER + 16, 1);
        byte(0x0389AA + 1, 3);
        m.patch_rom(addresses + 12, {0x000F, 0xE000});
        byte(0x0387D4 + 5, 2);
        byte(0x0FE000 + 16 + 2, 0x2B);
        m.d(0) = 2;
        m.d(6) = 0x50;
        ASSERT_TRUE(m.call(routine));
        EXPECT_EQ(m.d(6) & 0xFF, 0x2Bu);
        EXPECT_EQ(m.d(0), 16u);
        EXPECT_EQ(m.d(1), 12u);
        EXPECT_EQ(m.a(0), 0x0FE010u);
        EXPECT_EQ(ccr() & 0x0C, 0);
    }
}

}  // namespace
