// dispatch_by_side_and_other_code with stale upper bits in D1 and D2 at entry: both registers are
// cleared before their byte is loaded, so the row and the handler depend on the two bytes alone.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t DISPATCH_BY_SIDE = 0x00F0EC, SIDE_ROW_TABLE = 0x00F114;
constexpr uint32_t CURRENT = 0x100800, OTHER_RECORD = 0x102100;
constexpr uint32_t ROWS = 0x103000;      // row s at ROWS + 0x100 s
constexpr uint32_t HANDLERS = 0x0FE000;  // handler of row s, code c at HANDLERS + 0x100 s + 4 (c - 7)

TEST(DispatchBySideAndOtherCodeStaleRegisters, IndexesComeFromTheBytesOnly) {
    struct Case { uint8_t side, code; uint32_t d1, d2; };
    for (const Case& c : {Case{2, 9, 0xFFFFFF00, 0xFFFFFFFF}, Case{1, 7, 0x12345678, 0x0000FF00},
                          Case{3, 27, 0x0000FF03, 0x80008000}}) {
        GameMachine m;
        for (uint16_t s = 0; s < 4; ++s) {
            const uint32_t row = ROWS + 0x100u * s;
            m.patch_rom(SIDE_ROW_TABLE + 4u * s, {static_cast<uint16_t>(row >> 16), static_cast<uint16_t>(row)});
            for (uint32_t k = 0; k < 21; ++k) m.write32(row + 4 * k, HANDLERS + 0x100u * s + 4 * k);
        }
        m.write8(CURRENT + 135, c.side);
        m.write8(OTHER_RECORD, c.code);
        m.a(4) = CURRENT;
        m.a(1) = OTHER_RECORD;
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        const uint32_t expected = HANDLERS + 0x100u * c.side + 4u * static_cast<uint32_t>(c.code - 7);
        bool called = false;
        m.stand_in(expected, [&](GameMachine& g) {
            called = true;
            g.d(0) = 0;
        });
        ASSERT_TRUE(m.call(DISPATCH_BY_SIDE));
        EXPECT_TRUE(called) << "side " << int(c.side) << " code " << int(c.code);
        EXPECT_EQ(m.a(0), expected);
        EXPECT_EQ(m.d(1), 4u * c.side);
        EXPECT_EQ(m.d(2), 4u * static_cast<uint32_t>(c.code - 7));
    }
}

}  // namespace
