// add_bcd_to_counter (six-digit BCD addition that stops at 999999 and keeps the byte after the
// counter) and add_points_to_score (the side's score and round points, by D1.b).
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

// Both routines are entered by address with their arguments in registers: A0 and D0 for the
// counter addition, D0 and the low byte of D1 for the scoring.
constexpr uint32_t ADD_POINTS_TO_SCORE = 0x01B110, ADD_BCD_TO_COUNTER = 0x01B160;
constexpr uint32_t SCORE_P1 = 0x10E008, SCORE_P2 = 0x10E00C, ROUND_POINTS_P1 = 0x105690,
                   ROUND_POINTS_P2 = 0x105694, LAST_POINTS_P1 = 0x10092E, LAST_POINTS_P2 = 0x100934,
                   SCRATCH = 0x108026, MATCH_SIDES = 0x1041D6;
constexpr uint32_t COUNTER = 0x104800;

TEST(AddBcdToCounter, AddsLowThreeBytesAndSaturates) {
    struct Case {
        const char* what;
        // Big-endian order puts the three BCD bytes in the upper 24 bits: 0x12345600 is the
        // counter 123456 followed by the byte 00.
        uint32_t counter;  // three BCD bytes and the byte after them
        uint32_t amount;
        uint32_t after;
    };
    for (const Case& c : {
             Case{"plain addition", 0x12345600, 0x00654321, 0x77777700},
             Case{"carry into the next pair", 0x00009934, 0x00000001, 0x00010034},
             Case{"carry through every pair", 0x09999900, 0x00000001, 0x10000000},
             Case{"999990 + 10 saturates, fourth byte kept", 0x99999012, 0x00000010, 0x99999912},
             Case{"500000 + 500000 saturates", 0x500000AB, 0x00500000, 0x999999AB},
             Case{"top byte of the amount ignored", 0x00000000, 0xFF000001, 0x00000100},
             Case{"non-decimal digit corrected by 6", 0x00000A00, 0x00000001, 0x00001100},
             Case{"non-decimal amount", 0x00000000, 0x0000000F, 0x00001500},
         }) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write32(COUNTER, c.counter);
        m.a(0) = COUNTER;
        m.d(0) = c.amount;
        // D1 to D6 start as junk, so the exact register checks below also show that the routine
        // clears the upper bits it does not use.
        for (int i = 1; i < 7; ++i) m.d(i) = 0x5A5A5A5A;
        ASSERT_TRUE(m.call(ADD_BCD_TO_COUNTER));
        EXPECT_EQ(m.read32(COUNTER), c.after);
        // The scratch long receives the amount as passed, including the top byte that the addition
        // ignores, as the 0xFF000001 case shows.
        EXPECT_EQ(m.read32(SCRATCH), c.amount);
        EXPECT_EQ(m.a(1), SCRATCH);
        EXPECT_EQ(m.d(6), 0u);
        if ((c.after & 0xFFFFFF00) != 0x99999900) {  // D0-D2: the new counter bytes
            EXPECT_EQ(m.d(0), c.after >> 24);
            EXPECT_EQ(m.d(1), c.after >> 16 & 0xFF);
            EXPECT_EQ(m.d(2), c.after >> 8 & 0xFF);
        }
        // After saturation the low bytes of D0-D2 are left open; only their upper 24 bits must
        // still be clear.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(m.d(i) & 0xFFFFFF00, 0u);
        EXPECT_EQ(m.d(3), c.amount >> 16 & 0xFF);
        EXPECT_EQ(m.d(4), c.amount >> 8 & 0xFF);
        EXPECT_EQ(m.d(5), c.amount & 0xFF);
    }
}

TEST(AddPointsToScore, AwardsToTheSideOfD1) {
    struct Case {
        uint8_t side;
        uint16_t match_sides;
        // Only D1.b = 1 selects side 1; 0, 2 and 0xFF all award to side 2, whatever the low byte
        // of match_sides holds.
        bool side_1;
    };
    for (const Case& c : {Case{1, 1, true}, Case{1, 3, true}, Case{2, 1, false}, Case{0, 2, false},
                          Case{0xFF, 1, false}, Case{2, 3, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.side) << " sides " << c.match_sides);
        GameMachine m;
        m.write16(MATCH_SIDES, c.match_sides);
        // Both sides start with equal values, so an award to the wrong side shows up in the checks
        // of the other pair.
        for (uint32_t counter : {SCORE_P1, SCORE_P2}) m.write32(counter, 0x00123407);  // play counter 7
        for (uint32_t counter : {ROUND_POINTS_P1, ROUND_POINTS_P2}) m.write32(counter, 0x00050011);
        m.d(0) = 0x00000150;
        // The upper bits of D1 are junk because only its low byte may choose the side.
        m.d(1) = 0x12345600u | c.side;
        ASSERT_TRUE(m.call(ADD_POINTS_TO_SCORE));
        const uint32_t score = c.side_1 ? SCORE_P1 : SCORE_P2, other_score = c.side_1 ? SCORE_P2 : SCORE_P1;
        const uint32_t round = c.side_1 ? ROUND_POINTS_P1 : ROUND_POINTS_P2;
        const uint32_t other_round = c.side_1 ? ROUND_POINTS_P2 : ROUND_POINTS_P1;
        // 001234 + 000150 gives 001384 with the play counter 07 kept; the round points go from
        // 000500 to 000650 and keep their trailing 0x11.
        EXPECT_EQ(m.read32(score), 0x00138407u);
        EXPECT_EQ(m.read32(round), 0x00065011u);
        EXPECT_EQ(m.read32(other_score), 0x00123407u);
        EXPECT_EQ(m.read32(other_round), 0x00050011u);
        EXPECT_EQ(m.read32(c.side_1 ? LAST_POINTS_P1 : LAST_POINTS_P2), 0x00000150u);
        EXPECT_EQ(m.read32(c.side_1 ? LAST_POINTS_P2 : LAST_POINTS_P1), 0u);
    }
}

// Only a high byte of 3 in match_player_sides skips the score: then the amount goes to the
// round points alone and last_points is not written.
TEST(AddPointsToScore, HighByteThreeSkipsTheScore) {
    for (uint8_t side : {1, 2}) {
        SCOPED_TRACE(int(side));
        GameMachine m;
        // The 3 sits in the high byte here; the same digit in the low byte, as in the test above,
        // still scores.
        m.write16(MATCH_SIDES, 0x0300);
        m.write32(side == 1 ? SCORE_P1 : SCORE_P2, 0x00123407);
        m.d(0) = 0x00000150;
        m.d(1) = side;
        ASSERT_TRUE(m.call(ADD_POINTS_TO_SCORE));
        EXPECT_EQ(m.read32(side == 1 ? SCORE_P1 : SCORE_P2), 0x00123407u);
        // The round points were not preset, so they hold just the amount: 000150 in the upper
        // three bytes and 00 in the byte after.
        EXPECT_EQ(m.read32(side == 1 ? ROUND_POINTS_P1 : ROUND_POINTS_P2), 0x00015000u);
        EXPECT_EQ(m.read32(side == 1 ? LAST_POINTS_P1 : LAST_POINTS_P2), 0u);
    }
}

}  // namespace
