// choose_round_grade: points class against seven descending limits, time class against nine
// ascending limits (or rows 10 and 11), the matrix cell, the full-vitality step, the grade's
// action, bonus and tally word, and the versus-match flags on return.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Runs one routine of the emulated program with its lookup tables in ROM replaced by values that
// tell the outcomes apart, on a new machine for each row of a case table. Each row names the
// matrix cell it expects to be read, and the other cells hold a filler, so a wrong class shows up
// as a wrong grade. The grade is then read back from separate results: the action set, D0, D1 and
// the tally word in RAM. A second test covers only the wrap of that tally.
constexpr uint32_t CHOOSE_ROUND_GRADE = 0x01A5F6;
constexpr uint32_t ACTION_TABLE = 0x01A694, BONUS_TABLE = 0x01A6A4, MATRIX = 0x01A6C4,
                   POINTS_LIMITS = 0x01A724, TIME_LIMITS = 0x01A744;
constexpr uint32_t FLOW_SELECTOR = 0x10562C, TIME_LIMIT = 0x105680, TIME_FRAMES = 0x105682,
                   MATCH_SIDES = 0x1041D6, GRADE_TALLY = 0x105674, ROUND_POINTS_P2 = 0x105694;
constexpr uint32_t SIDE_OBJECT = 0x100500;
constexpr uint8_t FILL_GRADE = 14;  // every matrix cell but the one a case expects

// Table contents for the tests: limits that show the comparisons, one action, bonus and tally
// word per grade that tell the grades apart.
void patch_tables(GameMachine& m, int row, int column, uint8_t cell) {
    // The tables go in as one run of words from ACTION_TABLE, so the size of each block places the
    // next: 8 words end at $01A6A4, 8 pairs at $01A6C4, 96 bytes at $01A724. A word added or
    // dropped would shift each table after it.
    std::vector<uint16_t> words;
    for (int g = 0; g < 8; ++g) words.push_back(static_cast<uint16_t>(0x0140 + g));        // actions
    for (int g = 0; g < 8; ++g) {
        words.push_back(static_cast<uint16_t>(0x1000 * (g + 1) + 0x50));                   // bonus (BCD)
        words.push_back(static_cast<uint16_t>(1u << g));                                    // tally word
    }
    // Twelve time rows of eight points columns. A cell holds twice its grade: 6 means grade 3, and
    // the filler 14 means grade 7, which no row of the case table expects.
    std::vector<uint8_t> matrix(96, FILL_GRADE);
    matrix[static_cast<size_t>(row * 8 + column)] = cell;
    // Packed high byte first, the 68000's order: row 1, column 2 is byte 10, the upper half of the
    // sixth word.
    for (size_t i = 0; i < matrix.size(); i += 2)
        words.push_back(static_cast<uint16_t>(matrix[i] << 8 | matrix[i + 1]));
    // The first limit that the points equal or exceed gives the column: $00300000 fails two limits
    // and meets the third, so column 2. Below all seven it is column 7.
    for (uint32_t limit : {0x00500000u, 0x00400000u, 0x00300000u, 0x00200000u, 0x00100000u, 0x00050000u,
                           0x00010000u}) {
        words.push_back(static_cast<uint16_t>(limit >> 16));
        words.push_back(static_cast<uint16_t>(limit));
    }
    words.insert(words.end(), {0, 0});  // $01A740-$01A743, read by neither loop
    // A time equal to a limit still belongs to that limit's row: 600 gives row 0, 601 gives row 1.
    for (int t = 1; t <= 9; ++t) words.push_back(static_cast<uint16_t>(600 * t));
    m.patch_rom(ACTION_TABLE, words);
}

struct Case {
    const char* what;
    uint32_t points;  // the long at A0
    // Signed, because the limits are compared that way: -5 falls in row 0, while as an unsigned
    // word it would be 65531 and land in row 9.
    int16_t time;
    uint16_t flow_selector;
    uint8_t time_limit;
    uint16_t sides;
    // $60 counts as full with sides 1 or 2, and $78 with sides 3. The last cases swap the two
    // values to show that neither works for the other kind of match.
    uint8_t vitality;
    int row, column;
    // The cell before the vitality step, so the expected grade is not always half of it: cell 4 is
    // grade 2, and full vitality makes that 1.
    uint8_t cell;
    int grade;  // expected grade
};

TEST(ChooseRoundGrade, ClassifiesLooksUpAndRewards) {
    const Case cases[] = {
        {"points equal to the first limit", 0x00500000, 100, 0, 99, 1, 0, 0, 0, 6, 3},
        {"points just below the first limit", 0x00499999, 100, 0, 99, 1, 0, 0, 1, 6, 3},
        {"points equal to the last limit", 0x00010000, 100, 0, 99, 1, 0, 0, 6, 6, 3},
        {"points below every limit", 0x00009999, 100, 0, 99, 1, 0, 0, 7, 6, 3},
        {"zero points", 0, 100, 0, 99, 1, 0, 0, 7, 6, 3},
        {"points from 800000 are negative as a long", 0x80012300, 100, 0, 99, 1, 0, 0, 7, 6, 3},
        {"the fourth byte counts in the long", 0x004999FF, 100, 0, 99, 1, 0, 0, 1, 6, 3},
        {"time equal to the first limit", 0x00500000, 600, 0, 99, 1, 0, 0, 0, 4, 2},
        {"time just above the first limit", 0x00500000, 601, 0, 99, 1, 0, 1, 0, 4, 2},
        {"time equal to the last limit", 0x00500000, 5400, 0, 99, 1, 0, 8, 0, 4, 2},
        {"time above every limit", 0x00500000, 5401, 0, 99, 1, 0, 9, 0, 4, 2},
        {"negative time", 0x00500000, -5, 0, 99, 1, 0, 0, 0, 4, 2},
        {"no time limit", 0x00300000, 5401, 0, 0xFF, 1, 0, 10, 2, 10, 5},
        {"flow selector 5", 0x00300000, 5401, 5, 99, 1, 0, 11, 2, 10, 5},
        {"flow selector 5 without time limit", 0x00300000, 5401, 5, 0xFF, 1, 0, 11, 2, 10, 5},
        {"full vitality one grade better", 0x00300000, 700, 0, 99, 1, 0x60, 1, 2, 4, 1},
        {"full vitality from grade 1", 0x00300000, 700, 0, 99, 2, 0x60, 1, 2, 2, 0},
        {"full vitality leaves grade 0", 0x00300000, 700, 0, 99, 1, 0x60, 1, 2, 0, 0},
        {"$60 is not full in a versus match", 0x00300000, 700, 0, 99, 3, 0x60, 1, 2, 4, 2},
        {"$78 is full in a versus match", 0x00300000, 700, 0, 99, 3, 0x78, 1, 2, 4, 1},
        {"$78 is not full against the computer", 0x00300000, 700, 0, 99, 1, 0x78, 1, 2, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Services s;
        object_machine(m, s);
        patch_tables(m, c.row, c.column, c.cell);
        m.write32(ROUND_POINTS_P2, c.points);
        m.write16(TIME_FRAMES, static_cast<uint16_t>(c.time));
        m.write16(FLOW_SELECTOR, c.flow_selector);
        m.write8(TIME_LIMIT, c.time_limit);
        m.write16(MATCH_SIDES, c.sides);
        m.write8(SIDE_OBJECT + 137, c.vitality);
        m.write16(GRADE_TALLY, 0x0100);
        m.a(0) = ROUND_POINTS_P2;
        m.a(3) = SIDE_OBJECT;
        // The bonus is compared with all of D0 below, so an upper word left over from here would
        // fail the test.
        m.d(0) = 0xDEADBEEF;
        m.d(6) = 0x5A5A5A5A;  // the classes start from zero whatever the registers hold
        m.d(7) = 0xA5A5A5A5;
        ASSERT_TRUE(m.call(CHOOSE_ROUND_GRADE));
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{static_cast<uint16_t>(0x0140 + c.grade)});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.d(0), static_cast<uint32_t>(0x1000 * (c.grade + 1) + 0x50));
        EXPECT_EQ(m.d(1) & 0xFFFF, 1u << c.grade);
        EXPECT_EQ(m.read16(GRADE_TALLY), 0x0100 + (1u << c.grade));
        // Z is bit 2 of the condition codes, hence the mask 4.
        EXPECT_EQ(ccr() & 4, c.sides == 3 ? 4 : 0);  // Z: versus match, no score addition
    }
}

TEST(ChooseRoundGrade, TallyWordAddsWithoutLimit) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    patch_tables(m, 0, 0, 14);  // grade 7: tally word $0080
    m.write16(GRADE_TALLY, 0xFFC0);
    m.write32(ROUND_POINTS_P2, 0x00500000);
    m.write16(TIME_FRAMES, 1);
    m.a(0) = ROUND_POINTS_P2;
    m.a(3) = SIDE_OBJECT;
    ASSERT_TRUE(m.call(CHOOSE_ROUND_GRADE));
    // $FFC0 + $0080 is $10040, of which the word keeps $0040; a clamped sum would read $FFFF.
    EXPECT_EQ(m.read16(GRADE_TALLY), 0x0040);
}

}  // namespace
