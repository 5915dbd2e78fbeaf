// test_box_overlap compares heights as signed words: with the two heights far apart on either side
// of zero the difference overflows, and the answer must still follow the signed order.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TEST_BOX_OVERLAP = 0x00F490;
constexpr uint32_t CURRENT = 0x100800, OTHER = 0x100500;                // A4, A3
constexpr uint32_t CURRENT_RECORD = 0x102000, OTHER_RECORD = 0x102100;  // A2, A1

// Both boxes span -10..10 (x4 = -40..40) high and -5..5 wide, 20 apart on x at one depth:
// only the heights decide. The upper bound is A4's height + 80, the lower A4's height - 80.
void place(GameMachine& m, uint32_t block, uint32_t record, int16_t x, int16_t height) {
    m.write16(block + 32, static_cast<uint16_t>(x));
    m.write16(block + 36, 50);
    m.write16(block + 40, static_cast<uint16_t>(height));
    m.write8(record + 1, 10);
    m.write8(record + 2, static_cast<uint8_t>(-10));
    m.write8(record + 3, static_cast<uint8_t>(-5));
    m.write8(record + 4, 5);
}

TEST(TestBoxOverlapSignedHeights, FarApartHeightsFailWhenTheDifferenceOverflows) {
    struct Case { int16_t current, other; uint32_t d0; };
    for (const Case& c : {Case{-0x7000, 0x7000, 0xFFFFFFFF}, Case{0x7000, -0x7000, 0xFFFFFFFF},
                          Case{0x7000, 0x7000, 0}, Case{-0x7000, -0x7000, 0}}) {
        GameMachine m;
        place(m, CURRENT, CURRENT_RECORD, 100, c.current);
        place(m, OTHER, OTHER_RECORD, 120, c.other);
        m.write8(CURRENT + 115, 0xFF);  // scale byte $FF: offsets as they are
        m.a(4) = CURRENT;
        m.a(3) = OTHER;
        m.a(2) = CURRENT_RECORD;
        m.a(1) = OTHER_RECORD;
        ASSERT_TRUE(m.call(TEST_BOX_OVERLAP));
        EXPECT_EQ(m.d(0), c.d0) << "heights " << c.current << ", " << c.other;
    }
}

}  // namespace
