// The stance class, the situation byte with its stop on 7, the reaction class from the banked
// tables and the two reaction counters.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/reaction_fixture.h"

namespace {

using namespace reaction;

// Checks how a hit is classified: a stance class in D6 is ORed with the strength in D7 into the
// situation byte, table bytes give the reaction class, and a frame counter is matched with a table
// byte to mark the reaction due. Where a table holds row pointers, the test plants both the
// pointer to ROW and the byte in that row. The entries at return points start after a call, so the
// test sets what the call would have delivered: D6, or Z for the related state.
constexpr uint32_t STORE_RETURN = 0x05FC7E, SET_CLASS_TABLE_READ = 0x05FD12, FROM_ATTACK_RETURN = 0x05FCB6,
                   STEP_RETURN = 0x05FD28;
constexpr uint32_t MOVE_CLASSES = 0x2C4CF0, HIT_ROWS = 0x2C457E, ACTION_ROWS = 0x2C4AE4, STEP_HIT_ROWS = 0x2C4D1C,
                   STEP_ACTION_ROWS = 0x2C526A, STEP_MOVE_BYTES = 0x2C5476;
constexpr uint32_t ROW = 0x2F0000;  // a row in bank 1 of the window

// Height is tested first, then the lane, then the attack bits: the first row meets all three
// conditions and still gets 2. D0 changes only when the attack bits are reached, and then holds
// them masked with $14000040; $EBFFFFBF is the complement of that mask and gives 0.
TEST(StanceAndReaction, StanceClassInTheOrderOfItsTests) {
    struct Case {
        uint32_t height;
        uint8_t lane;
        uint32_t bits;
        uint8_t d6;
        uint32_t d0;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& k : {Case{0x80000000, 1, 0x14000040, 2, 0x0BADBEEF, 46, 4}, Case{0x00000001, 0, 0, 2, 0x0BADBEEF, 46, 4},
                          Case{0, 1, 0x14000040, 3, 0x0BADBEEF, 70, 7}, Case{0, 0, 0x04000000, 1, 0x04000000, 112, 11},
                          Case{0, 0, 0x10000040, 1, 0x10000040, 112, 11}, Case{0, 0, 0x80000000, 0, 0, 114, 12},
                          Case{0, 0, 0xEBFFFFBF, 0, 0, 114, 12}}) {
        SCOPED_TRACE(testing::Message() << k.height << " " << int{k.lane} << " " << k.bits);
        ReactionMachine r;
        r.set32(HEIGHT, k.height);
        r.set8(DEPTH_LANE, k.lane);
        r.set32(ATTACK_BITS, k.bits);
        r.m.d(0) = 0x0BADBEEF;
        r.m.d(6) = 0xFFFFFFFF;
        Counters before = counters();
        ASSERT_TRUE(r.run(CLASSIFY_STANCE));
        expect_added(before, k.cycles, k.instructions);
        EXPECT_EQ(r.m.d(6), k.d6);
        EXPECT_EQ(r.m.d(0), k.d0);
        if (k.d6 == 2) {
            // N still shows the sign of the height, so D6 is loaded before the height test;
            // loading 2 afterwards would clear N.
            EXPECT_EQ(r.m.flag(FLAG_N), k.height >> 31);
        }
    }
}

TEST(StanceAndReaction, TheSituationIsClassOrFlagAndSevenStops) {
    struct Case {
        uint8_t lane;
        uint32_t d7;
        uint8_t stored;
    };
    // The strength 4 adds bit 2 to the class, so lane class 3 gives 3 | 4 = 7, the value that
    // leads to the stop.
    for (const Case& k : {Case{0, 0, 0}, Case{0, 4, 4}, Case{1, 0, 3}, Case{1, 4, 7}}) {
        SCOPED_TRACE(testing::Message() << int{k.lane} << " " << k.d7);
        ReactionMachine r;
        r.s.stand_in(ILLEGAL_AT_00000C);
        r.set8(DEPTH_LANE, k.lane);
        r.m.d(7) = k.d7;
        ASSERT_TRUE(r.run(STORE_SITUATION));
        EXPECT_EQ(r.f8(SITUATION), k.stored);
        EXPECT_EQ(r.s.count(ILLEGAL_AT_00000C), k.stored == 7 ? 1 : 0);
    }
    ReactionMachine r;
    r.m.d(6) = 3;
    r.m.d(7) = 4;
    Counters before = counters();
    r.m.run_block(STORE_RETURN);
    expect_added(before, 44, 5);
    EXPECT_EQ(r.m.pc(), ILLEGAL_AT_00000C);
}

TEST(StanceAndReaction, ReactionClassByMoveHitCodeOrSpecialAction) {
    {
        ReactionMachine r;
        r.set16(MOVE_INDEX, 0x0010, OTHER);
        r.rom_byte(MOVE_CLASSES + 0x10, 0x9A);
        r.m.d(5) = 0x12340000;
        Counters before = counters();
        ASSERT_TRUE(r.run(SET_REACTION_CLASS));
        expect_added(before, 74, 6);
        EXPECT_EQ(r.f8(REACTION_CLASS), 0x9A);
        EXPECT_EQ(r.m.d(5), 0x1234009Au);
        EXPECT_EQ(r.m.a(0), MOVE_CLASSES);
        // This entry follows the loading of A0 and D0, so both must be given; the index word is
        // signed.
        r.m.a(0) = ROW;
        r.m.d(0) = 0xFFFE;  // -2 from the second entry
        r.rom_byte(ROW - 2, 0x21);
        ASSERT_TRUE(r.run(SET_CLASS_TABLE_READ));
        EXPECT_EQ(r.f8(REACTION_CLASS), 0x21);
    }
    struct Case {
        bool related;
        uint8_t hit_code;
        uint16_t action;
        uint32_t table;
        int index;
    };
    // The row pointer is the long at table + 4 * the other's type, here + 8. Without the related
    // state the index is the hit code less bit 7, so $C5 reads $45. With it the index is the
    // action minus 572, so 570 reads two bytes before the row.
    for (const Case& k : {Case{false, 0x45, 600, HIT_ROWS, 0x45}, Case{false, 0xC5, 600, HIT_ROWS, 0x45},
                          Case{true, 0x45, 575, ACTION_ROWS, 3}, Case{true, 0x45, 570, ACTION_ROWS, -2}}) {
        SCOPED_TRACE(testing::Message() << k.related << " " << int{k.hit_code} << " " << k.action);
        ReactionMachine r;
        r.related_state = k.related;
        r.set16(TYPE, 2, OTHER);
        r.set8(HIT_CODE, k.hit_code, OTHER);
        r.set16(ACTION, k.action, OTHER);
        r.rom_long(k.table + 8, ROW);
        r.rom_byte(ROW + static_cast<uint32_t>(k.index), 0x5C);
        Counters before = counters();
        ASSERT_TRUE(r.run(REACTION_FROM_ATTACK));
        expect_added(before, 18 + 16 + (k.related ? 130 : 128), 1 + 12);
        EXPECT_EQ(r.f8(REACTION_CLASS), 0x5C);
    }
}

TEST(StanceAndReaction, CountersSetReactionDueOnTheTableByte) {
    struct Case {
        uint8_t frames;
        uint8_t byte;
        bool due;
    };
    // Due means that the incremented count equals the byte: 4 becomes 5 and matches 5, 5 becomes 6
    // and does not, and $FF wraps to 0, which matches 0 but not 1.
    for (const Case& k : {Case{4, 5, true}, Case{5, 5, false}, Case{0xFF, 0, true}, Case{0xFF, 1, false}}) {
        for (int path = 0; path < 3; ++path) {
            SCOPED_TRACE(testing::Message() << int{k.frames} << " byte " << int{k.byte} << " path " << path);
            ReactionMachine r;
            r.related_state = path == 1;
            r.set8(REACTION_FRAMES, k.frames);
            // Unlike in REACTION_FROM_ATTACK, the type and hit code are the object's own, and bit
            // 7 stays in the index. The action is still the other's: 580 - 572 = 8.
            r.set16(TYPE, 1);
            r.set8(HIT_CODE, 0x90);  // zero-extended
            r.set16(ACTION, 580, OTHER);
            r.set16(MOVE_INDEX, 0x0020);
            if (path == 0) {
                r.rom_long(STEP_HIT_ROWS + 4, ROW);
                r.rom_byte(ROW + 0x90, k.byte);
            } else if (path == 1) {
                r.rom_long(STEP_ACTION_ROWS + 4, ROW);
                r.rom_byte(ROW + 8, k.byte);
            } else {
                // Here the move index is added straight to the table, with no row pointer between.
                r.rom_byte(STEP_MOVE_BYTES + 0x20, k.byte);
            }
            ASSERT_TRUE(r.run(path == 2 ? STEP_BY_MOVE : STEP_BYTE_169));
            EXPECT_EQ(r.f8(REACTION_FRAMES), static_cast<uint8_t>(k.frames + 1));
            EXPECT_EQ(r.f8(REACTION_DUE), k.due ? 0xFF : 0x00);
        }
    }
    // The increment wraps with X, C and Z set, before the related-state check.
    ReactionMachine r;
    r.set8(REACTION_FRAMES, 0xFF);
    r.s.stand_in(CHECK_RELATED_STATE);
    ASSERT_TRUE(r.run(STEP_BYTE_169));
    // $15 is X ($10), Z ($04) and C ($01), read as they stand when the check is called.
    EXPECT_EQ(r.s.calls_to(CHECK_RELATED_STATE).at(0).ccr() & 0x15, 0x15);
    // Entered at the return point with Z set, path b reads before the row for an action below 572.
    ReactionMachine b;
    b.set16(TYPE, 0);
    b.set16(ACTION, 571, OTHER);
    b.rom_long(STEP_ACTION_ROWS, ROW);
    b.rom_byte(ROW - 1, 7);
    // This entry is past the increment, so the count is compared as it stands: 7 with the byte at
    // ROW + 571 - 572.
    b.set8(REACTION_FRAMES, 7);
    b.m.flag(FLAG_Z) = 1;
    ASSERT_TRUE(b.run(STEP_RETURN));
    EXPECT_EQ(b.f8(REACTION_DUE), 0xFF);
    ReactionMachine a;
    a.set16(TYPE, 0, OTHER);
    a.set16(ACTION, 571, OTHER);
    a.rom_long(ACTION_ROWS, ROW);
    a.rom_byte(ROW - 1, 0x66);
    // Z set takes the place of the skipped check's answer and selects the action rows.
    a.m.flag(FLAG_Z) = 1;
    ASSERT_TRUE(a.run(FROM_ATTACK_RETURN));
    EXPECT_EQ(a.f8(REACTION_CLASS), 0x66);
}

}  // namespace
