// draw_ranking_table: the heading, text line, place labels and five rows of the table that the
// toggle names, the toggle flipped, and the row loop resumed after a budget exit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "ranking_fixture.h"

namespace {

using namespace ranking;

// Runs the game's table-drawing routine on an emulated machine and compares the text it asks for
// with a list built from the rows. Drawing loads both tables and replaces the two text writers
// with a recorder, so each call becomes one Text in call order. A test sets the toggle or leaves
// it alone, calls the routine, and then checks the recorded texts, the toggle left behind and, in
// places, the end registers. The last two tests enter at addresses inside the routine instead of
// at its start.
constexpr uint32_t DRAW_RANKING_TABLE = 0x02BFF6;
constexpr uint16_t SCORE_AT[] = {0x7250, 0x7254, 0x7258, 0x725C};     // rows 5, 4, 3, 2 by D5
// Indexed by D5 like SCORE_AT. The constructor puts both arrays in ROM as eight consecutive words,
// scores first, so they must stay in this order and at four entries each.
constexpr uint16_t INITIALS_AT[] = {0x7170, 0x7174, 0x7178, 0x717C};

// One recorded writer call: attr, d1, d2 and at are the low words of D0 to D3, and text is the
// address in A0. The defaulted comparison covers every field, so a text at the right place with a
// wrong attribute still fails.
struct Text {
    uint32_t writer;
    uint16_t attr, d1, d2, at;
    uint32_t text;
    std::string digits;  // the buffer's characters when the text is the score buffer
    bool operator==(const Text&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it when two lists differ, so
// addresses appear in hex instead of as raw bytes.
void PrintTo(const Text& t, std::ostream* os) {
    *os << std::hex << "{$" << t.writer << " attr $" << t.attr << " " << t.d1 << "," << t.d2 << " at $" << t.at
        << " text $" << t.text << " '" << t.digits << "'}";
}

// Every score here has a low byte of zero, which expected_texts relies on to tell the tables
// apart. The last score is zero, so row 5 must show one digit after seven blanks.
const Table ROWS_1 = {{{0x00500000, 0x41424300}, {0x00040000, 0x44454600}, {0x00003000, 0x47484900},
                       {0x00000200, 0x4A4B4C00}, {0x00000000, 0x4D4E4F00}}};
const Table ROWS_2 = {{{0x90000001, 0x51525300}, {0x08000001, 0x54555600}, {0x00700001, 0x57585900},
                       {0x00060001, 0x5A5A5A00}, {0x00005001, 0x30313200}}};

// The recorder captures this, so a Drawing must stay where it was built. The services are
// constructed from m, which therefore has to be declared before them.
struct Drawing {
    GameMachine m;
    services::GameServices s{m};
    std::vector<Text> texts;
    Drawing() {
        patch_score_chars(m);
        std::vector<uint16_t> positions(SCORE_AT, SCORE_AT + 4);
        positions.insert(positions.end(), INITIALS_AT, INITIALS_AT + 4);
        // Eight words from 0x02C160 end at 0x02C170, exactly where the first place label's text
        // begins; a longer list would overwrite the labels.
        m.patch_rom(0x02C160, positions);
        write_table(m, TABLE_1, ROWS_1);
        write_table(m, TABLE_2, ROWS_2);
        for (uint32_t writer : {services::QUEUE_TEXT, services::QUEUE_TEXT_FONT_C})
            s.stand_in(writer, [this, writer](services::ServiceContext& g) {
                Text t{writer, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                       static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0), ""};
                // The characters are copied during the call because every row formats its score
                // into the same buffer; read afterwards, all rows would show the last score.
                if (g.a(0) == SCORE_DIGIT_BUFFER)
                    for (uint32_t i = 0; i < 8; ++i) t.digits += static_cast<char>(g.read8(SCORE_DIGIT_BUFFER + i));
                texts.push_back(t);
                // The writers leave D0-D2 changed, so that each call must load its own.
                g.d(0) = 0x1111;
                g.d(1) = 0x2222;
                g.d(2) = 0x3333;
            });
    }
};

// Lists the 17 texts of a full draw in order: heading, text line, five place labels, then a score
// and its initials for each row. digits holds the formatted scores from row 1 down.
std::vector<Text> expected_texts(uint16_t heading_at, uint32_t heading, const Table& rows, const char* const digits[5]) {
    const uint32_t FONT_C = services::QUEUE_TEXT_FONT_C;
    std::vector<Text> want = {{FONT_C, 0x5000, 0x17, 2, heading_at, heading, ""},
                              {services::QUEUE_TEXT, 0xCC00, 0x19, 0, 0x70E7, 0x02C192, ""},
                              {FONT_C, 0xB000, 3, 2, 0x70A9, 0x02C170, ""}};
    const uint16_t label_at[] = {0x70AD, 0x70B1, 0x70B5, 0x70B9};
    for (uint32_t i = 0; i < 4; ++i) want.push_back({FONT_C, 0xC000, 3, 2, label_at[i], 0x02C172 + 2 * i, ""});
    // The low byte of the first score names the table: 0x90000001 leaves 1 and gives TABLE_2,
    // 0x00500000 leaves 0 and gives TABLE_1.
    const uint32_t base = rows[0].score & 0xFF ? TABLE_2 : TABLE_1;
    want.push_back({FONT_C, 0xB000, 15, 2, 0x7249, SCORE_DIGIT_BUFFER, digits[0]});
    // A row is a score long followed by a name long, so the initials are at offset 4 and are drawn
    // straight from the table, not from a copy.
    want.push_back({FONT_C, 0xB000, 5, 2, 0x7169, base + 4, ""});
    for (uint32_t row = 2; row <= 5; ++row) {
        // Positions run backwards: row 2 has D5 = 3 and goes to 0x725C, row 5 has D5 = 0 and goes
        // to 0x7250.
        const uint32_t d5 = 5 - row;
        want.push_back({FONT_C, 0xC000, 15, 2, SCORE_AT[d5], SCORE_DIGIT_BUFFER, digits[row - 1]});
        want.push_back({FONT_C, 0xC000, 5, 2, INITIALS_AT[d5], base + 8 * (row - 1) + 4, ""});
    }
    return want;
}

TEST(DrawRankingTable, AZeroToggleShowsTableOneAndLeavesFFFF) {
    Drawing d;
    d.m.write16(DISPLAY_TOGGLE, 0);
    ASSERT_TRUE(d.m.call(DRAW_RANKING_TABLE));
    const char* const digits[] = {"--500000", "---40000", "----3000", "-----200", "-------0"};
    EXPECT_EQ(d.texts, expected_texts(0x7124, 0x02C186, ROWS_1, digits));
    EXPECT_EQ(d.m.read16(DISPLAY_TOGGLE), 0xFFFF);
    EXPECT_EQ(d.m.d(5) & 0xFFFF, 0xFFFFu);
    // A6 has moved past five rows of 8 bytes.
    EXPECT_EQ(d.m.a(6), TABLE_1 + 40);
}

TEST(DrawRankingTable, AnyOtherToggleShowsTableTwoAndLeavesZero) {
    // 0x0001 and 0x8000 show that the whole word is tested against zero, not compared with the
    // 0xFFFF that a draw leaves.
    for (uint16_t toggle : {0xFFFF, 0x0001, 0x8000}) {
        Drawing d;
        d.m.write16(DISPLAY_TOGGLE, toggle);
        ASSERT_TRUE(d.m.call(DRAW_RANKING_TABLE));
        const char* const digits[] = {"90000001", "-8000001", "--700001", "---60001", "----5001"};
        EXPECT_EQ(d.texts, expected_texts(0x7104, 0x02C17A, ROWS_2, digits)) << toggle;
        EXPECT_EQ(d.m.read16(DISPLAY_TOGGLE), 0) << toggle;
        EXPECT_EQ(d.m.a(6), TABLE_2 + 40);
    }
}

// The toggle is not written here: the first heading at 0x7124 depends on it being zero in a new
// machine, and later draws use what the previous one left.
TEST(DrawRankingTable, SuccessiveDrawsAlternateTheTables) {
    Drawing d;
    std::vector<uint16_t> headings;
    for (int i = 0; i < 3; ++i) {
        d.texts.clear();
        ASSERT_TRUE(d.m.call(DRAW_RANKING_TABLE));
        headings.push_back(d.texts.at(0).at);
    }
    EXPECT_EQ(headings, (std::vector<uint16_t>{0x7124, 0x7104, 0x7124}));
}

TEST(DrawRankingTable, ARowLoopCutByTheBudgetFetchesTheNextRow) {
    Drawing d;
    d.m.write16(DISPLAY_TOGGLE, 0);
    d.m.a(6) = TABLE_1 + 16;  // row 3 next, with D5 = 2 as the loop leaves it after row 2
    d.m.d(5) = 2;
    ASSERT_TRUE(d.m.call(0x02C11C));
    // Rows 3, 4 and 5 remain, with two texts each.
    ASSERT_EQ(d.texts.size(), 6u);
    EXPECT_EQ(d.texts[0].digits, "----3000");
    EXPECT_EQ(d.texts[0].at, SCORE_AT[2]);
    EXPECT_EQ(d.texts[1].text, TABLE_1 + 20);
    EXPECT_EQ(d.texts[5].at, INITIALS_AT[0]);
}

TEST(DrawRankingTable, TheEntryInsideTheToggleTestRunsAsTheInterpreterDoes) {
    GameMachine m;
    expect_verified_block(m, 0x02C000);
}

}  // namespace
