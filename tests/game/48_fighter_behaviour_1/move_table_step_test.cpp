// Move table step: one press against the row that move_row names, accepted, switched to the
// alternative table, or the table closed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Checks one call of the move table step against a single row. Scan places that row in the table
// at +208 and stands in for the two input routines, so the press is a chosen button with a set
// direction. A match on the row's first two bytes moves +187 on; otherwise bytes 3 and 4 are tried
// the same way and, if they match, bytes 6 to 9 become the new table address. When neither
// matches, +186 turns $FF and the table is closed.
constexpr uint32_t SCAN = 0x0352CC, SLOT_ENTRY = 0x031EB6, DIRECTION = 0x0320D2;
constexpr uint32_t TABLE = 0x102000, ALT_TABLE = 0x0FE000;

struct Scan : Fighters {
    uint8_t direction = 2;
    Scan(uint8_t button_index, std::array<uint8_t, 10> row) {
        // button_code_table byte i = i (index 0: no button).
        std::vector<uint16_t> codes;
        // Packs two table bytes into each word, for example i = 2 gives $0203, so a button index
        // stands for itself as code.
        for (int i = 0; i < 16; i += 2) codes.push_back(static_cast<uint16_t>(i << 8 | (i + 1)));
        m.patch_rom(0x031EE8, codes);
        record(SLOT_ENTRY, [button_index](GameMachine& g) {
            g.d(0) = 0;
            g.d(6) = static_cast<uint32_t>(button_index) << 4;
            g.d(7) = 5;
        });
        record(DIRECTION, [this](GameMachine& g) { g.d(0) = direction; });
        m.write32(P1 + 208, TABLE);
        m.write8(P1 + 187, 1);
        for (int i = 0; i < 10; ++i) m.write8(TABLE + 26 + i, row[i]);
    }
};

TEST(MoveTableStep, OnePressAgainstTheRow) {
    const uint32_t alt = ALT_TABLE;
    const uint8_t a0 = alt >> 24, a1 = alt >> 16 & 0xFF, a2 = alt >> 8 & 0xFF, a3 = alt & 0xFF;
    struct Case {
        const char* name;
        uint8_t button;
        std::array<uint8_t, 10> row;
        uint8_t row_after, closed_after;
        uint32_t table_after;
    };
    // Direction $FF matches any direction. The end row closes the table although its alternative
    // would match button $F, and with no button a row of zeros is not taken as a match.
    const Case cases[] = {
        {"button and direction", 3, {3, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 0, TABLE},
        {"any direction", 3, {3, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 0, TABLE},
        {"wrong direction, no alternative", 3, {3, 1, 0, 0, 0, 0, a0, a1, a2, a3}, 1, 0xFF, TABLE},
        {"wrong direction, alternative", 3, {3, 1, 0, 3, 2, 0, a0, a1, a2, a3}, 2, 0, ALT_TABLE},
        {"other button, alternative any", 4, {3, 2, 0, 4, 0xFF, 0, a0, a1, a2, a3}, 2, 0, ALT_TABLE},
        {"other button, alternative other", 4, {3, 2, 0, 5, 0xFF, 0, a0, a1, a2, a3}, 1, 0xFF, TABLE},
        {"alternative's direction wrong", 4, {3, 2, 0, 4, 1, 0, a0, a1, a2, a3}, 1, 0xFF, TABLE},
        {"end row", 0xF, {0xFF, 0xFF, 0, 0xF, 0xFF, 0, a0, a1, a2, a3}, 1, 0xFF, TABLE},
        {"no button", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0, TABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scan s(c.button, c.row);
        ASSERT_TRUE(s.m.call(SCAN));
        EXPECT_EQ(s.m.read8(P1 + 187), c.row_after);
        EXPECT_EQ(s.m.read8(P1 + 186), c.closed_after);
        EXPECT_EQ(s.m.read32(P1 + 208), c.table_after);
        if (c.table_after == ALT_TABLE) {
            EXPECT_EQ(s.m.d(0), 0u);
        }
        // Without a button the step returns before it asks for the direction.
        EXPECT_EQ(s.calls.size(), c.button ? 2u : 1u);
    }
}

TEST(MoveTableStep, ClosedTableReadsNothing) {
    Scan s(3, {3, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    // The value 1 closes the table as well as $FF does; the row would match, so only this byte
    // stops the step.
    s.m.write8(P1 + 186, 1);
    const std::vector<uint32_t> before = registers();
    ASSERT_TRUE(s.m.call(SCAN));
    EXPECT_TRUE(s.calls.empty());
    EXPECT_EQ(s.m.read8(P1 + 187), 1);
    expect_registers_kept(before, {});
}

TEST(MoveTableStep, RowIndexIsAnUnsignedByte) {
    Scan s(3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // As a signed byte 200 would be -56 and point below the table; unsigned, the row lies at 200 *
    // 26 = 5200.
    s.m.write8(P1 + 187, 200);
    s.m.write8(TABLE + 26 * 200, 3);
    s.m.write8(TABLE + 26 * 200 + 1, 0xFF);
    ASSERT_TRUE(s.m.call(SCAN));
    EXPECT_EQ(s.m.read8(P1 + 187), 201);
}

}  // namespace
