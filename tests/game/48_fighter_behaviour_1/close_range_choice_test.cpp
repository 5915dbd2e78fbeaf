// Close-range attack choice by close_range_table: the far variant becomes the close one at or
// under the threshold for attacker type, opponent type and button.
#include <gtest/gtest.h>

#include <cstdint>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t CHOOSE = 0x033FE4, RESUME_ROW = 0x034000, RESUME_OPPONENT = 0x034006,
                   RESUME_INDEX = 0x034012, INNER = 0x034004;
constexpr uint32_t TABLE = 0x03403C;

struct Choice : Fighters {
    Choice(uint16_t attacker, uint16_t opponent) {
        m.write16(P1 + 16, attacker);
        m.write16(P2 + 16, opponent);
        m.write8(P1 + 180, 0x0C);
        m.d(0) = 0xABCD0030;
    }
    void threshold(uint16_t attacker, uint16_t opponent, int button, int8_t value) {
        const uint32_t at = TABLE + 52u * (attacker - 1) + 4u * (opponent - 1) + static_cast<uint32_t>(button);
        const uint32_t even = at & ~1u;
        uint16_t word = m.read16(even);
        word = (at & 1) ? static_cast<uint16_t>((word & 0xFF00) | static_cast<uint8_t>(value))
                        : static_cast<uint16_t>((word & 0x00FF) | static_cast<uint8_t>(value) << 8);
        m.patch_rom(even, {word});
    }
};

TEST(CloseRangeChoice, ThresholdDecidesTheVariant) {
    struct Case {
        uint16_t attacker, opponent;
        uint32_t d7;
        int8_t threshold;
        uint16_t mine, other;
        bool close;
    };
    const Case cases[] = {
        {1, 1, 0, 40, 100, 140, true},        {1, 1, 0, 40, 100, 141, false},     {1, 1, 0, 40, 141, 100, false},
        {1, 1, 0, 40, 140, 100, true},        {13, 13, 3, 10, 5, 15, true},       {13, 13, 7, 10, 5, 16, false},
        {2, 5, 0xFFFFFFFE, 0, 50, 50, true},  {2, 5, 2, -1, 50, 50, false},       {3, 1, 1, -1, 0, 0x8000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attacker << " " << c.opponent << " " << c.d7 << " " << int(c.threshold)
                                        << " " << c.mine << " " << c.other);
        Choice t(c.attacker, c.opponent);
        t.threshold(c.attacker, c.opponent, static_cast<int>(c.d7 & 3), c.threshold);
        t.m.d(7) = c.d7;
        t.m.write16(P1 + 32, c.mine);
        t.m.write16(P2 + 32, c.other);
        ASSERT_TRUE(t.m.call(CHOOSE));
        EXPECT_EQ(t.m.d(1), c.close ? 1u : 0u);
        EXPECT_EQ(t.m.d(0), c.close ? 0xABCD002Eu : 0xABCD0030u);
        EXPECT_EQ(t.m.read8(P1 + 180), c.close ? 0x0A : 0x0C);
        EXPECT_EQ(t.m.a(3), P2);
        EXPECT_EQ(t.m.a(0), TABLE + 52u * (c.attacker - 1));
        EXPECT_EQ(t.m.d(7), (c.d7 & 0xFFFF0000u) | (c.d7 & 3));
        EXPECT_EQ(t.m.d(2) & 0xFFFF, static_cast<uint16_t>(static_cast<int16_t>(c.threshold)));
    }
}

TEST(CloseRangeChoice, NoTypeKeepsTheFarVariant) {
    {
        Choice t(0, 3);
        t.m.d(7) = 0x1237;
        ASSERT_TRUE(t.m.call(CHOOSE));
        EXPECT_EQ(t.m.d(1), 0u);
        EXPECT_EQ(t.m.d(2), 0u);
        EXPECT_EQ(t.m.a(0), TABLE);
        EXPECT_EQ(t.m.d(7), 0x1237u);
        EXPECT_EQ(ccr() & 0x0F, 0x04);
    }
    {
        Choice t(2, 0);
        t.m.d(7) = 0x1237;
        ASSERT_TRUE(t.m.call(CHOOSE));
        EXPECT_EQ(t.m.d(1), 0u);
        EXPECT_EQ(t.m.d(2), 52u);
        EXPECT_EQ(t.m.a(0), TABLE + 52u);
        EXPECT_EQ(t.m.d(7), 0x1237u);
        EXPECT_EQ(t.m.read8(P1 + 180), 0x0C);
    }
}

TEST(CloseRangeChoice, CloseOutcomeWrapsTheHitCode) {
    Choice t(1, 1);
    t.threshold(1, 1, 0, 10);
    t.m.write8(P1 + 180, 1);
    t.m.d(7) = 0;
    ASSERT_TRUE(t.m.call(CHOOSE));
    EXPECT_EQ(t.m.read8(P1 + 180), 0xFF);
}

TEST(CloseRangeChoice, ResumeEntriesRunTheRestWithTheCallersRegisters) {
    {
        Choice t(1, 1);  // A0 := A0 + D2, then the opponent's type and the rest
        t.m.a(0) = TABLE - 52;
        t.m.d(2) = 52;
        t.m.a(3) = P2;
        t.threshold(1, 1, 1, 20);
        t.m.d(7) = 1;
        t.m.d(1) = 0;
        ASSERT_TRUE(t.m.call(RESUME_ROW));
        EXPECT_EQ(t.m.d(1), 1u);
    }
    for (bool z : {true, false}) {
        Choice t(1, 1);  // on the caller's Z: return at once, or go on with D1 as found
        t.m.a(0) = TABLE;
        t.m.a(3) = P2;
        t.m.d(1) = 1;
        t.m.d(7) = 0;
        t.threshold(1, 1, 0, 20);
        set_ccr(t.m, z ? 0x04 : 0);
        ASSERT_TRUE(t.m.call(RESUME_OPPONENT));
        EXPECT_EQ(t.m.d(1), 1u);
        EXPECT_EQ(t.m.read8(P1 + 180), z ? 0x0C : 0x0A);
    }
    {
        Choice t(1, 1);  // from the button mask with D1 = 4 x (opponent type - 1) as found
        t.m.a(0) = TABLE;
        t.m.a(3) = P2;
        t.m.d(1) = 4;  // the second group: opponent type 2
        t.m.d(7) = 2;
        t.threshold(1, 2, 2, 0);
        t.m.write16(P1 + 32, 9);
        t.m.write16(P2 + 32, 9);
        ASSERT_TRUE(t.m.call(RESUME_INDEX));
        EXPECT_EQ(t.m.d(1), 1u);
    }
    {
        Choice t(1, 1);  // ORI.B #4 into the byte at A0, then RTS
        t.m.a(0) = 0x102000;
        t.m.write8(0x102000, 0x81);
        ASSERT_TRUE(t.m.call(INNER));
        EXPECT_EQ(t.m.read8(0x102000), 0x85);
        EXPECT_EQ(t.m.d(0), 0xABCD0030u);
    }
}

}  // namespace

namespace {

// Inside ANDI.W #3,D7: ORI.B #$47,D3, then the rest of the choice with the registers as found.
TEST(CloseRangeChoice, StrayEntryInsideTheButtonMask) {
    Choice t(1, 1);
    t.m.a(0) = TABLE;
    t.m.a(3) = P2;
    t.m.d(1) = 2;
    t.m.d(3) = 0x100;
    t.threshold(1, 1, 2, 7);
    t.m.write16(P1 + 32, 10);
    t.m.write16(P2 + 32, 3);
    ASSERT_TRUE(t.m.call(0x034014));
    EXPECT_EQ(t.m.d(3), 0x147u);
    EXPECT_EQ(t.m.d(1), 1u);  // a distance of 7 equals the limit
    EXPECT_EQ(t.m.read8(P1 + 180), 0x0A);
}

// Inside close_range_table: stand-in words NEG.B $3C38.w and an illegal word; the exception is
// taken with $034084 as the faulting PC.
TEST(CloseRangeChoice, TableEntryNegatesAndTakesTheIllegalException) {
    Choice t(1, 1);
    t.m.patch_rom(0x034080, {0x4438, 0x3C38, 0x4AFC});
    t.m.run_block(0x034080);
    EXPECT_EQ(t.m.read32(t.m.a(7) + 2), 0x034084u);
    EXPECT_EQ(t.m.pc(), t.m.read32(4 * 4));
}

}  // namespace
