// Palette key lists of the presentation screen: claiming a slot per key of a fighter's list with
// the side's offset and recording the shifted keys, and later starting sequence 5 on every
// recorded key; the list ends, the 16-bit sums, D7 kept across failed claims, the list number's
// low word, and the budget exits at both loops' heads.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/presentation_close_services.h"

namespace {

using namespace presentation;

constexpr uint32_t KEY_LIST = 0x100800, RECORD = 0x100900;

struct Lists {
    GameMachine m;
    PresentationServices s;
    Lists() { s.install(m); }
    // Points entry `number` of the list table at a key list in work RAM.
    void key_list(int number, const std::vector<uint16_t>& words) {
        m.patch_rom(LIST_TABLE + 4 * number, {static_cast<uint16_t>(KEY_LIST >> 16),
                                              static_cast<uint16_t>(KEY_LIST & 0xFFFF)});
        for (size_t i = 0; i < words.size(); ++i) m.write16(KEY_LIST + 2 * i, words[i]);
    }
    std::vector<uint16_t> recorded(int words) const {
        std::vector<uint16_t> out;
        for (int i = 0; i < words; ++i) out.push_back(m.read16(RECORD + 2 * i));
        return out;
    }
};

TEST(ClaimPaletteSlotsFromList, ClaimsEachShiftedKeyAndRecordsThePairs) {
    for (uint32_t claim_result : {0u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(claim_result);
        Lists l;
        l.s.claim_result = claim_result;
        // The second word of the second item wraps when shifted.
        l.key_list(2, {0x0010, 0x0A00, 0x0110, 0x0020, 0x0B00, 0xFFFE, 0x8000, 0x0077});
        l.m.d(0) = 0xABCD0002;
        l.m.d(7) = 0x00000005;
        l.m.a(3) = RECORD;
        ASSERT_TRUE(l.m.call(CLAIM_SLOTS_FROM_LIST));
        EXPECT_EQ(l.s.claims, (std::vector<Claim>{{0x15, 0x0A00}, {0x25, 0x0B00}}));
        EXPECT_EQ(l.recorded(6), (std::vector<uint16_t>{0x15, 0x115, 0x25, 0x0003, 0xFFFF, 0}));
        EXPECT_EQ(l.m.a(3), RECORD + 10);
        EXPECT_EQ(l.m.d(7), 5u) << "kept across the claims";
        EXPECT_EQ(l.m.d(1) & 0xFFFF, 0x8000u) << "the end word read";
        EXPECT_EQ(l.m.a(6), KEY_LIST + 14) << "past the end word";
        EXPECT_EQ(l.m.a(7), 0x10F000u);
    }
}

TEST(ClaimPaletteSlotsFromList, AListEndingAtOnceRecordsOnlyTheEndWord) {
    Lists l;
    l.key_list(0, {0xFFFF, 0x1234, 0x5678});
    l.m.d(0) = 0;
    l.m.d(7) = 1;
    l.m.a(3) = RECORD;
    ASSERT_TRUE(l.m.call(CLAIM_SLOTS_FROM_LIST));
    EXPECT_TRUE(l.s.claims.empty());
    EXPECT_EQ(l.recorded(2), (std::vector<uint16_t>{0xFFFF, 0}));
    EXPECT_EQ(l.m.a(3), RECORD + 2);
}

// Only the low word of four times the list number indexes the table: $4001 picks entry 1.
TEST(ClaimPaletteSlotsFromList, ListNumberCountsByTheLowWordAfterDoubling) {
    Lists l;
    l.key_list(1, {0x0030, 0x0C00, 0x0000, 0x8000});
    l.m.d(0) = 0x12344001;
    l.m.d(7) = 0;
    l.m.a(3) = RECORD;
    ASSERT_TRUE(l.m.call(CLAIM_SLOTS_FROM_LIST));
    EXPECT_EQ(l.s.claims, (std::vector<Claim>{{0x30, 0x0C00}}));
}

// A shifted key of $8000 or more is recorded as it is; walking the record then takes it for the
// end, so no sequence starts.
TEST(PaletteKeyLists, AShiftedKeyWithBit15EndsTheLaterWalk) {
    Lists l;
    l.key_list(3, {0x7FFE, 0x0D00, 0x0001, 0xFFFF});
    l.m.d(0) = 3;
    l.m.d(7) = 5;
    l.m.a(3) = RECORD;
    ASSERT_TRUE(l.m.call(CLAIM_SLOTS_FROM_LIST));
    EXPECT_EQ(l.s.claims, (std::vector<Claim>{{0x8003, 0x0D00}}));
    EXPECT_EQ(l.recorded(3), (std::vector<uint16_t>{0x8003, 0x0006, 0xFFFF}));
    l.m.a(3) = RECORD;
    ASSERT_TRUE(l.m.call(START_SEQUENCES_FROM_LIST));
    EXPECT_TRUE(l.s.sequences.empty());
    EXPECT_EQ(l.m.a(3), RECORD + 2);
}

TEST(StartPaletteSequencesFromList, StartsSequenceFiveOnEveryRecordedKey) {
    Lists l;
    for (uint16_t i = 0; i < 5; ++i)
        l.m.write16(RECORD + 2 * i, std::vector<uint16_t>{0x15, 0x115, 0x7FFF, 0x0003, 0xFFFE}[i]);
    l.m.d(1) = 0x77770000;
    l.m.a(3) = RECORD;
    ASSERT_TRUE(l.m.call(START_SEQUENCES_FROM_LIST));
    EXPECT_EQ(l.s.sequences, (std::vector<Sequence>{{0x15, 5, 0x115}, {0x7FFF, 5, 0x0003}}));
    EXPECT_EQ(l.s.sequence_d1_high, (std::vector<uint32_t>{0x7777, 0x7777})) << "only D1.w is set";
    EXPECT_EQ(l.m.a(3), RECORD + 10);
}

// Both back edges test the budget: with none left they stop at the loop head, and the next block
// goes on from there with the same registers.
TEST(PaletteKeyLists, BudgetExitsStopAtTheLoopHeads) {
    Lists l;
    l.key_list(0, {0x0040, 0x0E00, 0x0002, 0x8000});
    l.m.a(6) = KEY_LIST;
    l.m.a(3) = RECORD;
    l.m.a(7) -= 4;
    l.m.write32(l.m.a(7), 0x00000003);  // D7 saved before the claim
    l.m.d(7) = 0xFFFFFFFF;
    Counters before = counters();
    l.m.run_block(0x020AE6, 0);
    EXPECT_EQ(l.m.pc(), 0x020ACAu);
    expect_added(before, 30, 2);
    EXPECT_EQ(l.m.d(7), 3u);
    l.m.run_block(0x020ACA);
    EXPECT_EQ(pending_call(l.m), (RecordedCall{CLAIM_SLOT, 0x020AE6}));
    EXPECT_EQ(l.m.d(1) & 0xFFFF, 0x43u);
    EXPECT_EQ(l.m.d(2) & 0xFFFF, 0x0E00u);

    l.m.write16(RECORD, 0x0021);
    l.m.write16(RECORD + 2, 0x0300);
    l.m.write16(RECORD + 4, 0xFFFF);
    l.m.a(3) = RECORD;
    before = counters();
    l.m.run_block(0x020BB8, 0);
    EXPECT_EQ(l.m.pc(), START_SEQUENCES_FROM_LIST);
    expect_added(before, 10, 1);
    l.m.run_block(START_SEQUENCES_FROM_LIST);
    EXPECT_EQ(pending_call(l.m), (RecordedCall{START_SEQUENCE, 0x020BB8}));
    EXPECT_EQ(l.m.d(0) & 0xFFFF, 0x21u);
}

}  // namespace
