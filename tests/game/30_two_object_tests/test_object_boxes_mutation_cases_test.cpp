// test_object_boxes entered at $00F00E, the carry test of A4's record count: it branches on the
// carry found at entry alone, not on the sign, so a set N with a clear carry goes on to A3.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t AT_CARRY_TEST = 0x00F00E, BOX_PAIR_TABLE = 0x00F064;
constexpr uint32_t OTHER_BOX_COUNT = 0x108006;
constexpr uint32_t CURRENT = 0x100800, OTHER = 0x100500;
constexpr uint32_t CURRENT_RECORDS = 0x102000, OTHER_RECORDS = 0x102100;
constexpr uint32_t HANDLER = 0x0FE000;
constexpr uint8_t BOX_CODE = 3;

TEST(TestObjectBoxesCarryEntry, BranchesOnTheCarryFoundAtEntryOnly) {
    struct Case { uint8_t ccr; bool searches; };
    // X N Z V C: carry alone fails; sign without overflow (a "less" but no carry) searches.
    for (const Case& c : {Case{0x01, false}, Case{0x09, false}, Case{0x08, true}, Case{0x02, true}, Case{0x00, true}}) {
        GameMachine m;
        m.write8(OTHER + 92, 0x20);  // one record
        m.write32(CURRENT + 122, CURRENT_RECORDS);
        m.write32(OTHER + 122, OTHER_RECORDS);
        m.write8(CURRENT_RECORDS, BOX_CODE);
        m.patch_rom(BOX_PAIR_TABLE + 4 * BOX_CODE, {HANDLER >> 16, HANDLER & 0xFFFF});
        m.write16(OTHER_BOX_COUNT, 0x5555);
        m.a(4) = CURRENT;
        m.a(3) = OTHER;
        m.d(7) = 0;  // A4's count minus 1, as the SUBQ left it
        int calls = 0;
        m.stand_in(HANDLER, [&](GameMachine& g) {
            ++calls;
            g.d(0) = 0;  // the pair meets
        });
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(AT_CARRY_TEST));
        EXPECT_EQ(calls, c.searches ? 1 : 0) << "ccr " << int(c.ccr);
        EXPECT_EQ(m.d(0), c.searches ? 0u : 0xFFFFFFFFu);
        EXPECT_EQ(m.read16(OTHER_BOX_COUNT), c.searches ? 0 : 0x5555);
    }
}

}  // namespace
