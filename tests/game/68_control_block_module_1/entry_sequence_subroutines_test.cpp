// The range checks that turn the sub-index into 6 or 7 when the opponent (or its attached
// partner) is near, and the selectors of the response codes and weights.
#include <gtest/gtest.h>

#include <string>

#include "decision_fixture.h"
#include "game_checks.h"

namespace {

using namespace decision;

// Places a fighter, its opponent and a partner object in the machine's memory, calls the range
// checks and the response selectors by address, and reads D0 and the control block back. One table
// of positions drives check 6 and, for the rows that get past its first test, check 7. A hit puts
// 6 or 7 in the low byte of D0 and 1 or 2 in the reaction mark; a miss leaves D0 as it was and the
// mark at 0. The selector tests build chains of pointers in memory and check the address that ends
// up in the block.
struct RangeCase {
    std::string name;
    uint8_t class_key, byte_181, attach, facing;
    uint16_t own_x, opponent_x, partner_x;
    bool hit;
};

// The opponent counts up to and including 128 on either side: 100 against 228 hits, 229 misses. An
// attached partner has an uneven window, 128 behind and 32 ahead, which the facing byte mirrors. A
// partner outside it does not settle the answer, as the opponent is measured next: with the
// partner at 133 and the opponent at 200, the distance of 100 still hits.
const RangeCase range_cases[] = {
        {"128 apart", 0, 1, 0, 0, 100, 228, 0, true},
        {"129 apart", 0, 1, 0, 0, 100, 229, 0, false},
        {"128 apart, the other side", 0, 1, 0, 0, 300, 172, 0, true},
        {"overlapping, byte 181 zero", 0, 0, 0, 0, 100, 100, 0, false},
        {"overlapping, class key set", 1, 1, 0, 0, 100, 100, 0, false},
        {"partner 128 behind", 0, 1, 1, 0, 228, 900, 100, true},
        {"partner 32 ahead", 0, 1, 1, 0, 100, 900, 132, true},
        {"partner 33 ahead, opponent far", 0, 1, 1, 0, 100, 900, 133, false},
        {"partner 33 ahead, opponent near", 0, 1, 1, 0, 100, 200, 133, true},
        {"partner 129 behind, opponent far", 0, 1, 1, 0, 229, 900, 100, false},
        {"mirrored: partner 32 behind", 0, 1, 1, 1, 132, 900, 100, true},
        {"mirrored: partner 33 behind, opponent far", 0, 1, 1, 1, 133, 900, 100, false},
};

// The partner pointer is written even when the attach state is 0, so those rows also show that the
// state decides whether the partner is measured. In the row "129 apart" the partner at 0 is 100
// behind the fighter, inside its window, yet the row has to miss.
void place_range_case(DecisionMachine& f, const RangeCase& c) {
    f.m.write8(FIGHTER + tb::CLASS_KEY, c.class_key);
    f.m.write8(FIGHTER + tb::BYTE_181, c.byte_181);
    f.m.write8(FIGHTER + tb::FACING, c.facing);
    f.m.write8(OPPONENT + tb::ATTACH_STATE, c.attach);
    f.m.write32(OPPONENT + tb::PARTNER_OBJECT, PARTNER);
    f.m.write16(FIGHTER + tb::POS_X, c.own_x);
    f.m.write16(OPPONENT + tb::POS_X, c.opponent_x);
    f.m.write16(PARTNER + tb::POS_X, c.partner_x);
}

TEST(EntrySequenceSubroutines, RangeCheckSix) {
    for (const RangeCase& c : range_cases) {
        DecisionMachine f;
        place_range_case(f, c);
        // Bit 8 is set so that a hit must give $0106: only the low byte of D0 may be replaced.
        f.m.d(0) = 0x00000102;
        ASSERT_TRUE(f.m.call(RANGE_CHECK_6));
        EXPECT_EQ(f.m.d(0), c.hit ? 0x00000106u : 0x00000102u) << c.name;
        EXPECT_EQ(f.block8(cb::REACTION_MARK), c.hit ? 1 : 0) << c.name;
    }
}

// Check 7 measures the partner and the opponent as check 6 does, without its first test.
TEST(EntrySequenceSubroutines, RangeCheckSevenMeasuresAsSixDoes) {
    for (const RangeCase& c : range_cases) {
        // These two rows overlap and miss only through the class key or byte 181. Check 7 does not
        // make that test, so their expected miss does not hold for it.
        if (c.class_key != 0 || c.byte_181 == 0) continue;
        DecisionMachine f;
        place_range_case(f, c);
        f.set_block16(cb::ATTACK_ACTIVE, 0x00FF);
        f.m.d(0) = 0x00000103;
        ASSERT_TRUE(f.m.call(RANGE_CHECK_7));
        EXPECT_EQ(f.m.d(0), c.hit ? 0x00000107u : 0x00000103u) << c.name;
        EXPECT_EQ(f.block8(cb::REACTION_MARK), c.hit ? 2 : 0) << c.name;
    }
}

TEST(EntrySequenceSubroutines, RangeCheckSevenOnlyWhenTheAttackEndedThisFrame) {
    struct Case { uint16_t active_word; uint8_t byte_181; uint16_t opponent_x; bool hit; };
    // The three rows with another word put the opponent at distance 0, so only the word can make
    // them miss. The first two have byte 181 at zero and still follow the distance.
    const Case cases[] = {{0x00FF, 0, 228, true}, {0x00FF, 0, 229, false}, {0xFFFF, 1, 100, false},
                          {0x0000, 1, 100, false}, {0xFF00, 1, 100, false}};
    for (const Case& c : cases) {
        DecisionMachine f;
        f.set_block16(cb::ATTACK_ACTIVE, c.active_word);
        f.m.write8(FIGHTER + tb::BYTE_181, c.byte_181);
        f.m.write8(FIGHTER + tb::CLASS_KEY, 1);  // not looked at by this check
        f.m.write16(FIGHTER + tb::POS_X, 100);
        f.m.write16(OPPONENT + tb::POS_X, c.opponent_x);
        f.m.d(0) = 0x00000003;
        ASSERT_TRUE(f.m.call(RANGE_CHECK_7));
        EXPECT_EQ(f.m.d(0), c.hit ? 0x00000007u : 0x00000003u) << c.active_word << " " << c.opponent_x;
        EXPECT_EQ(f.block8(cb::REACTION_MARK), c.hit ? 2 : 0);
    }
}

// Entered with the distance already in D2. The compare is signed: $0080 is 128 and hits, $0081 is
// 129 and misses, and $8000 is -32768 and hits.
TEST(EntrySequenceSubroutines, RangeCheckSevenFromItsLastCompare) {
    for (uint16_t d2 : {0x0080, 0x0081, 0x8000}) {
        DecisionMachine f;
        f.m.d(2) = d2;
        f.m.d(0) = 0;
        ASSERT_TRUE(f.m.call(0x05ADB0));
        bool hit = static_cast<int16_t>(d2) <= 128;
        EXPECT_EQ(f.m.d(0), hit ? 7u : 0u) << d2;
        EXPECT_EQ(f.block8(cb::REACTION_MARK), hit ? 2 : 0) << d2;
    }
}

TEST(EntrySequenceSubroutines, RangeCheckSixInsideItsAttachTest) {
    // $05AD20: ORI.L #$6724246B,-(A0) and ORI.L #$322C0020,(A0)+, then the partner distance with D1
    // and A2 as found.
    DecisionMachine f;
    // The predecrement takes A0 to $109800 and the postincrement brings it back to $109804, so
    // both constants are ORed into the same long. It starts at zero so that it ends up holding
    // just those two.
    f.m.a(0) = 0x109804;
    f.m.write32(0x109800, 0x00000000);
    f.m.a(2) = PARTNER;
    f.m.d(1) = 100;
    f.m.write16(PARTNER + tb::POS_X, 150);
    ASSERT_TRUE(f.m.call(0x05AD20));
    EXPECT_EQ(f.m.read32(0x109800), 0x6724246Bu | 0x322C0020u);
    EXPECT_EQ(f.m.a(0), 0x109804u);
    EXPECT_EQ(f.m.d(0) & 0xFF, 6u);  // -50 is beyond -32: the opponent, at distance 0, hits
}

struct CodesCase {
    std::string name;
    uint8_t gauge, clock;
    bool second;
};

TEST(EntrySequenceSubroutines, ResponseCodesByTypeGaugeSubIndexAndClass) {
    // The second table is taken when the gauge or the clock is below 32, compared unsigned: $FF
    // stays with the first table, where a signed compare would see -1.
    const CodesCase cases[] = {{"both 32 or more", 32, 32, false}, {"gauge 31", 31, 40, true},
                               {"clock 31", 200, 31, true}, {"gauge $FF, clock $FF", 0xFF, 0xFF, false}};
    for (const CodesCase& c : cases) {
        DecisionMachine f;
        f.m.write16(FIGHTER + tb::TYPE, 2);
        f.m.write8(FIGHTER + tb::GAUGE, c.gauge);
        f.m.write8(SECONDS_CLOCK, c.clock);
        // Type 2 picks the long at 4 * 2 = 8, which leads to a pair of pointers, and each of the
        // pair leads to a table of longs indexed by the sub-index.
        f.m.write32(TABLES + 8, TABLES + 0x100);            // type 2's pair
        f.m.write32(TABLES + 0x100, TABLES + 0x200);        // first
        f.m.write32(TABLES + 0x104, TABLES + 0x300);        // second
        f.m.write32(TABLES + 0x200 + 4 * 5, 0x10A000);
        f.m.write32(TABLES + 0x300 + 4 * 5, 0x10B000);
        f.set_block8(cb::ATTACK_CLASS, 0x23);
        f.m.a(0) = TABLES;
        f.m.d(0) = 5;
        ASSERT_TRUE(f.m.call(SELECT_RESPONSE_CODES));
        // The attack class picks an 8-byte entry: 8 * $23 = $118, so the first table gives
        // $10A118.
        uint32_t want = (c.second ? 0x10B000u : 0x10A000u) + 8u * 0x23;
        EXPECT_EQ(f.block32(cb::RESPONSE_CODES), want) << c.name;
        EXPECT_EQ(f.m.a(0), want) << c.name;
        EXPECT_EQ(f.block8(cb::SUB_INDEX), 5) << c.name;
        EXPECT_EQ(f.m.d(0), 8u * 0x23) << c.name;
        EXPECT_EQ(f.m.d(1), c.second ? 4u : 0u) << c.name;
    }
}

// The entry fetched for D0 = 9 is a table of pointers by type. Type 1 takes the long at offset 4,
// and setting B picks an 8-byte record from there: $10A000 + 8 * 3 = $10A018.
TEST(EntrySequenceSubroutines, ResponseWeightsThroughTheSetting) {
    DecisionMachine f;
    f.m.write16(FIGHTER + tb::TYPE, 1);
    f.param_entry(9, TABLES);
    f.m.write32(TABLES + 4, 0x10A000);
    f.m.write16(PICKED_SETTING_B, 3);
    f.m.d(0) = 9;
    ASSERT_TRUE(f.m.call(SELECT_RESPONSE_WEIGHTS));
    EXPECT_EQ(f.block32(cb::RESPONSE_WEIGHTS), 0x10A000u + 8 * 3);
    EXPECT_EQ(f.s.words(GET_PARAM_ENTRY, REG_D0), (std::vector<uint16_t>{9}));
}

}  // namespace
