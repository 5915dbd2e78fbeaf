// The extra horizontal motion step: the amount added to the position and its copy by the signs
// and sizes of the extra velocity E and the velocity V, then the extra acceleration A added to
// E, with both cleared when E reaches or passes zero.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

// STEP takes the fighter's address in A4 and works on the longs at the offsets below, read here as
// 16.16 values where 0x10000 is 1.0. CLEAR_TAIL lies 0x62 bytes after STEP and is called on its
// own in the second test.
constexpr uint32_t STEP = 0x037D1C, CLEAR_TAIL = 0x037D7E, FIGHTER = 0x100400;
constexpr uint32_t POS = 32, POS_COPY = 44, VEL = 52, EXTRA_VEL = 216, EXTRA_ACCEL = 220;

struct Case {
    const char* name;
    uint32_t e, v, a;
    uint32_t amount;            // added to +32 and +44
    uint32_t extra_after, accel_after;
    // X is left from the addition of A, while C is cleared afterwards. So 3.0 plus -1.0, which
    // carries out of bit 31, returns 0x10 with C reading 0.
    uint8_t ccr;                // X N Z V C on return
    // Zero here marks a row whose timing is not compared.
    int64_t cycles;
    uint64_t instructions;
};

// When the signs of E and V differ the amount is E + V, with zero counting as positive. With like
// signs E is used if it is at least as far from zero as V. A smaller positive E gives twice V, so
// 1.0 below 3.0 adds 6.0; a smaller negative E gives V alone, so -1.0 and -3.0 add -3.0.
TEST(HorizontalMotionStep, AmountByTheSignsAndTheAccelerationRunOut) {
    const Case cases[] = {
        {"both zero, positive acceleration starts it", 0, 0, 0x8000, 0, 0x8000, 0x8000, 0x00, 234, 16},
        {"both zero, no acceleration clears both", 0, 0, 0, 0, 0, 0, 0x04, 264, 17},
        {"E zero, V positive: twice V", 0, 0x10000, 0, 0x20000, 0, 0, 0x04, 0, 0},
        {"E zero, V negative: E + V", 0, 0xFFFF0000, 0, 0xFFFF0000, 0, 0, 0x04, 0, 0},
        {"E 3.0 above V 1.0: E", 0x30000, 0x10000, 0xFFFF0000, 0x30000, 0x20000, 0xFFFF0000, 0x10, 0, 0},
        {"E equal to V: E, not twice V", 0x10000, 0x10000, 0, 0x10000, 0x10000, 0, 0x00, 0, 0},
        {"E 1.0 below V 3.0: twice V", 0x10000, 0x30000, 0xFFFF0000, 0x60000, 0, 0, 0x14, 0, 0},
        {"both negative, E -1.0 above V -3.0: V", 0xFFFF0000, 0xFFFD0000, 0x8000, 0xFFFD0000, 0xFFFF8000, 0x8000,
         0x08, 0, 0},
        {"both negative, E -3.0 below V -1.0: E", 0xFFFD0000, 0xFFFF0000, 0x8000, 0xFFFD0000, 0xFFFD8000, 0x8000,
         0x08, 230, 16},
        {"E 2.0 run down to exactly zero", 0x20000, 0, 0xFFFE0000, 0x20000, 0, 0, 0x14, 0, 0},
        {"E -2.0 plus 1.0 stays negative", 0xFFFE0000, 0, 0x10000, 0xFFFE0000, 0xFFFF0000, 0x10000, 0x08, 0, 0},
        {"E -1.0 run up to exactly zero", 0xFFFF0000, 0, 0x10000, 0xFFFF0000, 0, 0, 0x14, 0, 0},
        {"E and A positive past the highest value: stored wrapped", 0x7FFF0000, 0, 0x20000, 0x7FFF0000, 0x80010000,
         0x20000, 0x08, 0, 0},
        {"E and A negative past the lowest value: stored wrapped", 0x80000001, 0, 0x80000000, 0x80000001, 1, 0x80000000,
         0x10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        m.a(4) = FIGHTER;
        m.write32(FIGHTER + POS, 0x01000000);
        m.write32(FIGHTER + POS_COPY, 0x02000000);
        m.write32(FIGHTER + VEL, c.v);
        m.write32(FIGHTER + EXTRA_VEL, c.e);
        m.write32(FIGHTER + EXTRA_ACCEL, c.a);
        m.d(2) = 0x2222;
        const auto before = registers();
        const Counters start = counters();
        ASSERT_TRUE(m.call(STEP));
        // The sum wraps at 32 bits, so a negative amount moves the position back: 0x01000000 plus
        // 0xFFFD0000 is 0x00FD0000.
        EXPECT_EQ(m.read32(FIGHTER + POS), 0x01000000 + c.amount);
        EXPECT_EQ(m.read32(FIGHTER + POS_COPY), 0x02000000 + c.amount);
        EXPECT_EQ(m.read32(FIGHTER + VEL), c.v);
        // A sign flipped by overflow does not count as reaching zero: 0x7FFF0000 plus 0x20000 is
        // stored as 0x80010000 and A stays.
        EXPECT_EQ(m.read32(FIGHTER + EXTRA_VEL), c.extra_after);
        EXPECT_EQ(m.read32(FIGHTER + EXTRA_ACCEL), c.accel_after);
        EXPECT_EQ(m.d(0), static_cast<uint32_t>(c.e + c.a));
        // Bit 31 of the exclusive or is set just when E and V have different signs.
        EXPECT_EQ(m.d(1), c.e ^ c.v);
        EXPECT_EQ(ccr(), c.ccr);
        expect_registers_kept(before, {0, 1});
        if (c.cycles != 0) expect_added(start, c.cycles, c.instructions);
    }
}

TEST(HorizontalMotionStep, ClearTailClearsOnlyTheAcceleration) {
    GameMachine m;
    m.a(4) = FIGHTER;
    m.write32(FIGHTER + EXTRA_VEL, 0x12345678);
    m.write32(FIGHTER + EXTRA_ACCEL, 0x9ABCDEF0);
    // 0x1B sets X, N, V and C with Z clear, so a change to any of the five flags shows.
    set_ccr(m, 0x1B);
    const auto before = registers();
    const Counters start = counters();
    ASSERT_TRUE(m.call(CLEAR_TAIL));
    EXPECT_EQ(m.read32(FIGHTER + EXTRA_VEL), 0x12345678u);
    EXPECT_EQ(m.read32(FIGHTER + EXTRA_ACCEL), 0u);
    EXPECT_EQ(ccr(), 0x14);  // X kept, Z set
    expect_registers_kept(before, {});
    expect_added(start, 40, 2);
}

}  // namespace
