// What the control block observes of the two fighters each frame: the opponent's hit codes
// (filtered by type for 62-189, the partner's move index once per attachment), the distance
// classes against the thresholds of parameter entries 5 and 6, and the position zone from the
// boxes of entry 7 placed by the fighter's facing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "68_control_block_module_1/control_block_fixture.h"

namespace {

using namespace control_block;

// The hit-code filter of opponent type 2: a byte table in ROM, 1 for code 70 only.
void filter_marking_70(ControlBlockMachine& c) {
    constexpr uint32_t FILTER = 0x0E0000;
    c.rom_long(HIT_FILTER_TABLE + 8, FILTER);
    std::vector<uint16_t> bytes(64, 0x0202);
    bytes[(70 - 62) / 2] = 0x0102;  // byte 8 (code 70) is 1, byte 9 is 2
    c.m.patch_rom(FILTER, bytes);
    c.m.write16(OPPONENT + TYPE, 2);
}

TEST(OpponentHits, ACodeIsRecordedWhenItFirstShowsAndAgainAfterAZeroFrame) {
    ControlBlockMachine c;
    filter_marking_70(c);
    const std::vector<uint8_t> codes = {0, 70, 70, 70, 0, 70};
    const std::vector<uint8_t> seen = {0, 0xFF, 0xFF, 0xFF, 0, 0xFF};
    const std::vector<uint8_t> counts = {0, 1, 1, 1, 1, 2};
    for (size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(i);
        c.m.write8(OPPONENT + HIT_CODE, codes[i]);
        ASSERT_TRUE(c.run(TRACK_OPPONENT_HITS));
        EXPECT_EQ(c.cb8(CB_OPP_HIT_SEEN), seen[i]);
        EXPECT_EQ(c.cb8(CB_OPP_HIT_COUNT), counts[i]);
    }
    EXPECT_EQ(c.cb8(CB_OPP_HIT_CODE), 70);
}

TEST(OpponentHits, ANewCodeWithoutAZeroFrameIsRecordedOutsideTheFilteredRangeOrWhenMarked) {
    struct Case {
        uint8_t code;
        bool recorded;
    };
    // 61 and 190-255 skip the table; 62-189 need a filter byte of exactly 1.
    for (const Case& k : {Case{61, true}, Case{62, false}, Case{70, true}, Case{71, false}, Case{189, false},
                          Case{190, true}, Case{200, true}, Case{255, true}, Case{1, true}}) {
        SCOPED_TRACE(int(k.code));
        ControlBlockMachine c;
        filter_marking_70(c);
        c.set_cb8(CB_OPP_HIT_SEEN, 0xFF);
        c.set_cb8(CB_OPP_HIT_CODE, 12);
        c.set_cb8(CB_OPP_HIT_COUNT, 0xFF);
        c.m.write8(OPPONENT + HIT_CODE, k.code);
        ASSERT_TRUE(c.run(TRACK_OPPONENT_HITS));
        EXPECT_EQ(c.cb8(CB_OPP_HIT_SEEN), 0xFF);
        EXPECT_EQ(c.cb8(CB_OPP_HIT_CODE), k.recorded ? k.code : 12);
        EXPECT_EQ(c.cb8(CB_OPP_HIT_COUNT), k.recorded ? 0 : 0xFF);  // the count wraps
        EXPECT_EQ(c.m.d(0) & 0xFF, k.code);
    }
}

TEST(OpponentHits, TheSameCodeStillShowingIsNotRecordedAgain) {
    ControlBlockMachine c;
    c.set_cb8(CB_OPP_HIT_SEEN, 0xFF);
    c.set_cb8(CB_OPP_HIT_CODE, 200);
    c.set_cb8(CB_OPP_HIT_COUNT, 4);
    c.m.write8(OPPONENT + HIT_CODE, 200);
    ASSERT_TRUE(c.run(TRACK_OPPONENT_HITS));
    EXPECT_EQ(c.cb8(CB_OPP_HIT_COUNT), 4);
    EXPECT_EQ(c.cb8(CB_OPP_HIT_SEEN), 0xFF);
}

TEST(OpponentHits, TheFirstFrameOfAnAttachmentRecordsThePartnersMoveIndex) {
    ControlBlockMachine c;
    c.m.write8(OPPONENT + ATTACH_STATE, 1);
    c.m.write16(OPPONENT_PARTNER + MOVE_TABLE_INDEX, 0x0129);
    ASSERT_TRUE(c.run(TRACK_OPPONENT_HITS));
    EXPECT_EQ(c.cb8(CB_OPP_HIT_CODE), 0x29);
    EXPECT_EQ(c.cb8(CB_OPP_HIT_SEEN), 0xFF);
    EXPECT_EQ(c.cb8(CB_OPP_ATTACH_SEEN), 0xFF);
    EXPECT_EQ(c.cb8(CB_OPP_HIT_COUNT), 1);
    // The next frame, still attached with hit code 0: nothing recorded, the code no longer seen.
    ASSERT_TRUE(c.run(TRACK_OPPONENT_HITS));
    EXPECT_EQ(c.cb8(CB_OPP_HIT_SEEN), 0);
    EXPECT_EQ(c.cb8(CB_OPP_HIT_COUNT), 1);
    EXPECT_EQ(c.cb8(CB_OPP_ATTACH_SEEN), 0xFF);
    // Detached: the attachment mark goes back to 0.
    c.m.write8(OPPONENT + ATTACH_STATE, 0);
    ASSERT_TRUE(c.run(TRACK_OPPONENT_HITS));
    EXPECT_EQ(c.cb8(CB_OPP_ATTACH_SEEN), 0);
}

// Parameter entries 5, 6 and 7 in bank 1: for fighter type 1, the records of opponent type 2.
struct Distances {
    static constexpr uint32_t ENTRY_TABLES = 0x201000, RECORDS_5 = 0x201100, RECORDS_6 = 0x201200,
                              BOXES = 0x201300;
    explicit Distances(ControlBlockMachine& c) {
        c.m.write32(BLOCK_0 + CB_PARAM_TABLE, PARAM_TABLE);
        c.bank_1_long(PARAM_TABLE + 20, ENTRY_TABLES);
        c.bank_1_long(PARAM_TABLE + 24, ENTRY_TABLES + 0x10);
        c.bank_1_long(PARAM_TABLE + 28, ENTRY_TABLES + 0x20);
        c.bank_1_long(ENTRY_TABLES + 4, RECORDS_5);
        c.bank_1_long(ENTRY_TABLES + 0x14, RECORDS_6);
        c.bank_1_long(ENTRY_TABLES + 0x24, BOXES);
        c.bank_1_words(RECORDS_5, {1, 1, 1, 1, 20, 60, 120, 80});  // type 1's record, then type 2's
        c.bank_1_words(RECORDS_6, {1, 1, 1, 1, 10, 30, 50, 0xFFF0});
        c.m.write16(FIGHTER + TYPE, 1);
        c.m.write16(OPPONENT + TYPE, 2);
    }
};

TEST(DistanceClasses, TheClassCountsTheThresholdsTheDistanceExceeds) {
    struct Case {
        int16_t fighter_x, opponent_x;
        uint8_t class_key, distance_class, steps;
    };
    for (const Case& k : {Case{100, 120, 0, 0, 0}, Case{100, 121, 0, 1, 1}, Case{300, 200, 0, 2, 2},
                          Case{0, 500, 0, 3, 3}, Case{100, 160, 0, 1, 1}, Case{100, 161, 0, 2, 2},
                          Case{100, 180, 1, 4, 2}, Case{100, 181, 1, 5, 2}, Case{181, 100, 1, 5, 2},
                          Case{100, 100, 1, 4, 0}}) {
        SCOPED_TRACE(k.opponent_x - k.fighter_x);
        ControlBlockMachine c;
        Distances d(c);
        c.m.write16(FIGHTER + POS_X, static_cast<uint16_t>(k.fighter_x));
        c.m.write16(OPPONENT + POS_X, static_cast<uint16_t>(k.opponent_x));
        c.m.write8(FIGHTER + CLASS_KEY, k.class_key);
        c.set_cb8(CB_DISTANCE_CLASS, 9);
        ASSERT_TRUE(c.run(UPDATE_DISTANCE_CLASS));
        EXPECT_EQ(c.cb8(CB_DISTANCE_CLASS_PREV), 9);
        EXPECT_EQ(c.cb8(CB_DISTANCE_CLASS), k.distance_class);
        EXPECT_EQ(c.cb8(CB_DISTANCE_STEPS), k.steps);
    }
}

TEST(DistanceClasses, TheSecondSetKeepsNoPreviousClassAndComparesTheFourthWordUnsigned) {
    ControlBlockMachine c;
    Distances d(c);
    c.m.write16(FIGHTER + POS_X, 0);
    c.m.write16(OPPONENT + POS_X, 40);
    c.m.write8(FIGHTER + CLASS_KEY, 1);
    c.set_cb8(CB_DISTANCE_CLASS_PREV, 7);
    ASSERT_TRUE(c.run(UPDATE_DISTANCE_CLASS_B));
    EXPECT_EQ(c.cb8(CB_DISTANCE_CLASS_B), 4);  // 40 is not above $FFF0
    EXPECT_EQ(c.cb8(CB_DISTANCE_STEPS_B), 2);
    EXPECT_EQ(c.cb8(CB_DISTANCE_CLASS_PREV), 7);
}

TEST(PositionZone, TheFirstBoxTriedThatHoldsTheOpponentGivesItsValue) {
    struct Case {
        uint8_t facing;
        int16_t opponent_x, opponent_height;
        uint8_t zone;
    };
    // Three boxes: the first in address order (tried last) covers everything near; the last one
    // (tried first) is (upper 40, lower 0, far 100, near 20); the middle one is empty.
    for (const Case& k : {Case{0x00, 250, 10, 0x31}, Case{0x00, 220, 0, 0x31}, Case{0x00, 300, 40, 0x31},
                          Case{0x80, 150, 10, 0x31}, Case{0x80, 100, 10, 0x31}, Case{0x00, 150, 10, 0x33},
                          Case{0x80, 250, 10, 0x33}, Case{0x00, 250, 41, 0x33}, Case{0x00, 219, 10, 0x33},
                          Case{0x00, 2000, 10, 0xFF},
                          // signed 16-bit bounds: a difference that overflows, a height below 0
                          Case{0x00, -32700, 10, 0xFF}, Case{0x00, 250, -5, 0x33}}) {
        SCOPED_TRACE(k.opponent_x * 1000 + k.opponent_height + k.facing);
        ControlBlockMachine c;
        Distances d(c);
        // Opponent type 2: its block is the second 24 bytes.
        std::vector<uint16_t> words(24, 0);
        const std::vector<uint16_t> block = {200, 0xFF38, 500, 0xFE0C,  // wide: x -500..500, height -200..200
                                             0, 1, 0, 1,              // empty: lower above upper
                                             40, 0, 100, 20};
        for (size_t i = 0; i < block.size(); ++i) words[12 + i] = block[i];
        c.bank_1_words(Distances::BOXES, words);
        c.m.patch_rom(ZONE_VALUES, {0x0031, 0x0032, 0x0033});
        c.m.write16(FIGHTER + POS_X, 200);
        c.m.write16(FIGHTER + HEIGHT, 0);
        c.m.write8(FIGHTER + FACING, k.facing);
        c.m.write16(OPPONENT + POS_X, static_cast<uint16_t>(k.opponent_x));
        c.m.write16(OPPONENT + HEIGHT, static_cast<uint16_t>(k.opponent_height));
        ASSERT_TRUE(c.run(UPDATE_POSITION_ZONE));
        EXPECT_EQ(c.cb8(CB_POSITION_ZONE), k.zone);
        if (k.zone == 0xFF) {
            EXPECT_EQ(c.m.d(0), 0xFFFFFFFFu);
        }
    }
}

}  // namespace
