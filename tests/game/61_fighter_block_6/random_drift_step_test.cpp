// random_drift_step: the countdown of +164 (a signed test of the result), the turn, the random
// index into the speed table behind the RTS and the reload with 8 + index.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// Runs the drift step on a fighter at P1 whose COUNT and FACING are chosen, with scripted random
// values, then reads back the facing, the speed passed to SET_VEL_X and the new count. The two
// tests that call the routine from its start load the speed table into ROM first. The last test
// enters after the speed call, with the index already in D7, so it needs neither the table nor a
// random value.
constexpr uint32_t SPEED_TABLE = 0x04D5E2;

// The speed table's longs (program ROM data): entry n is $1000 * (n + 1).
void load_speeds(GameMachine& m) {
    std::vector<uint16_t> words;
    // Each long is stored as a high and a low word. The cast is needed because the product is an
    // int, and its last value, $8000, would be a narrowing error inside the braces.
    for (uint16_t n = 0; n < 8; ++n) words.insert(words.end(), {0x0000, static_cast<uint16_t>(0x1000 * (n + 1))});
    m.patch_rom(SPEED_TABLE, words);
}

TEST(Block6RandomDrift, CountsDownAndTurnsWhenNoLongerPositive) {
    struct Case {
        uint16_t count;
        bool turns;
    };
    // The result is judged as a signed value even on overflow: $8000 - 1 gives $7FFF and still
    // turns, while $7FFF - 1 stays positive and counts on.
    for (const Case c : {Case{2, false}, Case{1, true}, Case{0, true}, Case{0x8000, true}, Case{0x8001, true},
                         Case{0x7FFF, false}}) {
        SCOPED_TRACE(c.count);
        Split b;
        load_speeds(b.m);
        // $13 & 7 is 3, which picks the speed $4000 and reloads the count with 8 + 3 = 11.
        b.s.random_values = {0x13};
        b.m.write16(P1 + COUNT, c.count);
        b.m.write8(P1 + FACING, 0x01);
        b.m.write32(P1 + VEL_X, 0x77);
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(RANDOM_DRIFT_STEP));
        if (c.turns) {
            EXPECT_EQ(b.m.read8(P1 + FACING), 0x81);
            EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u - 0x4000u);  // index 3, against the new facing
            EXPECT_EQ(b.m.read16(P1 + COUNT), 11);
            EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{RANDOM_BYTE, 0x04D5C4}, {SET_VEL_X, 0x04D5D8}}));
        } else {
            EXPECT_EQ(b.m.read8(P1 + FACING), 0x01);
            EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x77u);
            EXPECT_EQ(b.m.read16(P1 + COUNT), static_cast<uint16_t>(c.count - 1));
            EXPECT_TRUE(b.routines().empty());
        }
    }
}

TEST(Block6RandomDrift, IndexTakesTheLowThreeBits) {
    struct Case {
        uint32_t random;
        uint32_t speed;
        uint16_t reload;
    };
    // $F8 has its low three bits clear and acts like 0; $FE gives index 6, so speed $7000 and
    // reload 14.
    for (const Case c : {Case{0x00, 0x1000, 8}, Case{0x07, 0x8000, 15}, Case{0xF8, 0x1000, 8}, Case{0xFE, 0x7000, 14}}) {
        Split b;
        load_speeds(b.m);
        b.s.random_values = {c.random};
        b.m.write8(P1 + FACING, 0x80);  // turns to 0: the speed as it stands
        b.m.d(7) = 0xABCD0000;
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(RANDOM_DRIFT_STEP));
        EXPECT_EQ(b.m.read8(P1 + FACING), 0x00);
        EXPECT_EQ(b.s.registers(SET_VEL_X, REG_D0), (std::vector<uint32_t>{c.speed}));
        EXPECT_EQ(b.m.read16(P1 + COUNT), c.reload);
        // The reload is a word operation, so the high half of D7 survives.
        EXPECT_EQ(b.m.d(7), 0xABCD0000u | c.reload);
    }
}

TEST(Block6RandomDrift, ReloadWrapsAndSetsX) {
    Split b;
    b.m.a(4) = P1;
    // $FFF9 + 8 is $10001: the word keeps 1 and the carry goes to X.
    b.m.d(7) = 0x0000FFF9;
    b.m.flag(FLAG_X) = 0;
    ASSERT_TRUE(b.m.call(0x04D5D8));
    EXPECT_EQ(b.m.read16(P1 + COUNT), 1);
    EXPECT_EQ(b.m.flag(FLAG_X), 1);
}

}  // namespace
