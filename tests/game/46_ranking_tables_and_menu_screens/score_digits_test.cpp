// format_score_digits: eight characters of a BCD score, leading zeros blank, the last digit
// always a digit, and its loop resumed after a budget exit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game_checks.h"
#include "game_machine.h"
#include "ranking_fixture.h"

namespace {

using namespace ranking;

TEST(FormatScoreDigits, BlanksLeadingZerosAndPrintsTheRestAsDigits) {
    struct Case {
        uint32_t score;
        const char* text;
    };
    const Case cases[] = {
        {0x00012345, "---12345"}, {0x00012340, "---12340"}, {0x00000000, "-------0"},
        {0x10000000, "10000000"}, {0x00000009, "-------9"}, {0x00100000, "--100000"},
        {0x99999999, "99999999"},
    };
    for (const Case& c : cases) {
        GameMachine m;
        patch_score_chars(m);
        m.d(7) = c.score;
        ASSERT_TRUE(m.call(FORMAT_SCORE_DIGITS));
        EXPECT_EQ(digit_buffer(m), c.text) << std::hex << c.score;
        EXPECT_EQ(m.a(0), SCORE_DIGIT_BUFFER);
        EXPECT_EQ(m.a(1), SCORE_DIGIT_BUFFER + 8);
        EXPECT_EQ(m.d(6) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(7), (c.score & 0xFFFF0000) | (c.score & 0xF)) << "the score back, its low word the last digit";
        EXPECT_EQ(m.d(1) & 0xFF, static_cast<uint32_t>(c.text[7]));
    }
}

TEST(FormatScoreDigits, ANibbleAboveNineIndexesPastTheDigits) {
    GameMachine m;
    patch_score_chars(m);
    const uint8_t after[2] = {m.read8(0x02CC7E), m.read8(0x02CC7F)};  // placed code after the ten digits
    m.d(7) = 0x0000B00A;
    ASSERT_TRUE(m.call(FORMAT_SCORE_DIGITS));
    const std::string text = digit_buffer(m);
    EXPECT_EQ(text.substr(0, 4), "----");
    EXPECT_EQ(static_cast<uint8_t>(text[4]), after[1]) << "digit 11 is the second byte after the table";
    EXPECT_EQ(text.substr(5, 2), "00");
    EXPECT_EQ(static_cast<uint8_t>(text[7]), after[0]) << "digit 10 is the first byte after the table";
}

TEST(FormatScoreDigits, ALoopCutByTheBudgetGoesOnWhereItStopped) {
    GameMachine m;
    patch_score_chars(m);
    m.d(7) = 0x00012345;
    m.run_block(FORMAT_SCORE_DIGITS, 0);
    ASSERT_EQ(m.pc(), 0x02CC3Eu);
    EXPECT_EQ(m.a(1), SCORE_DIGIT_BUFFER + 1);
    EXPECT_EQ(m.d(6) & 0xFFFF, 5u);
    int blocks = 1;
    while (m.pc() == 0x02CC3E && blocks < 20) {
        m.run_block(0x02CC3E, 0);
        ++blocks;
    }
    EXPECT_EQ(blocks, 7) << "one block per pass of the seven";
    EXPECT_EQ(digit_buffer(m), "---12345") << "the digit table, once chosen, stays across the exits";
}

TEST(FormatScoreDigits, EntriesAfterItsFirstLoadRunWithTheRegistersFound) {
    {
        GameMachine m;  // at the buffer load: A0 as found names the table for leading zeros
        patch_score_chars(m);
        m.a(0) = DIGIT_CHARS;
        m.d(7) = 0x00000120;
        ASSERT_TRUE(m.call(0x02CC38));
        EXPECT_EQ(digit_buffer(m), "00000120");
    }
    {
        GameMachine m;  // at the masking: D0 as found is the digit, D6 the passes left
        patch_score_chars(m);
        m.a(0) = BLANK_CHARS;
        m.a(1) = SCORE_DIGIT_BUFFER;
        m.d(6) = 0;
        m.d(0) = 0x7;
        m.d(7) = 0x80000000;
        ASSERT_TRUE(m.call(0x02CC42));
        EXPECT_EQ(digit_buffer(m).substr(0, 2), "78");
        EXPECT_EQ(m.a(1), SCORE_DIGIT_BUFFER + 2);
    }
}

TEST(FormatScoreDigits, TheRecordsInFrontRunIntoItAsTheInterpreterDoes) {
    for (uint32_t entry : {0x02CC18u, 0x02CC26u, 0x02CC2Eu}) {
        GameMachine m;
        patch_score_chars(m);
        // Records whose words run as byte operations on (A1) and (A0) and moves that change
        // nothing, then the formatter.
        m.patch_rom(0x02CC18, {0x0011, 0x0001, 0x0010, 0x0000, 0x4E71, 0x4E71, 0x4E71,
                               0x0011, 0x0000, 0x0018, 0x0000, 0x4E71, 0x4E71, 0x4E71});
        m.a(0) = 0x108900;
        m.a(1) = 0x108910;
        m.d(7) = 0x00000042;
        expect_verified_block(m, entry);
    }
}

}  // namespace
