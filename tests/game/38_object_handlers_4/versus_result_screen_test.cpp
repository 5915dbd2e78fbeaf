// The versus result screen: the winner's round times, the best-time record and the 180-pass wait,
// and split_frames_to_seconds, which turns frames into BCD seconds and a fraction table offset.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/result_screen_writers.h"

namespace {

using namespace stage_objects;
using namespace result_screens;

constexpr uint32_t SCREEN = 0x01AE00, WAIT_STEP = 0x01B022, SPLIT = 0x01B044, INSIDE_STRING = 0x01ADFE;
constexpr uint32_t OWN = 0x100700, PARENT = 0x100800;
constexpr uint32_t TIMES_P1 = 0x105684, TIMES_P2 = 0x105688, BEST = 0x10E048;
constexpr uint32_t FRACTIONS = 0x01B060;

TEST(SplitFramesToSeconds, SecondsInBcdAndTheFractionOffset) {
    struct Case {
        uint32_t frames;
        uint8_t seconds;
        uint16_t offset;
    };
    const Case cases[] = {{0, 0x00, 0},     {1, 0x00, 2},    {59, 0x00, 118}, {60, 0x01, 0},
                          {61, 0x01, 2},    {659, 0x10, 118}, {3600, 0x60, 0}, {5999, 0x99, 118},
                          {6000, 0x00, 0},  {6060, 0x02, 0},  {6061, 0x02, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        GameMachine m;
        m.d(0) = c.frames;
        m.d(7) = 0xFFFFFFFF;
        set_ccr(m, 0x10);  // a stale X must not reach the first BCD addition
        ASSERT_TRUE(m.call(SPLIT));
        EXPECT_EQ(m.d(7), c.seconds);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.offset);
        EXPECT_EQ(m.d(1), 0xFFFFFFFFu);
    }
}

struct Screen {
    GameMachine m;
    Services s;
    Writers w;

    Screen(uint8_t side, uint16_t first, uint16_t second, uint16_t best) {
        s.install(m);
        w.install(m);
        m.a(4) = OWN;
        m.write16(OWN + 10, static_cast<uint16_t>(PARENT));
        m.write8(PARENT + 44, side);
        m.write16(PARENT + 34, 0);
        const uint32_t times = side == 1 ? TIMES_P1 : TIMES_P2;
        const uint32_t other = side == 1 ? TIMES_P2 : TIMES_P1;
        m.write16(times, first);
        m.write16(times + 2, second);
        m.write32(other, 0x00050006);  // the loser's times are never shown
        m.write16(BEST, best);
    }
};

Text text(uint16_t attribute, uint16_t columns, uint16_t rows, uint16_t address, uint32_t string) {
    return {QUEUE_TEXT, attribute, columns, rows, address, string};
}

TEST(VersusResultScreen, BothRoundsAndARecordByTheSecond) {
    // Side 2 won rounds of 61 and 659 frames; the best stood at 660.
    Screen t(2, 61, 659, 660);
    ASSERT_TRUE(t.m.call(SCREEN));
    const std::vector<Text> expected = {
        {FONT_B, 0xD000, 0x11, 1, 0x716E, 0x01B0D8},
        text(0x6300, 3, 0, 0x71F2, 0x01AD7F),
        text(0x6300, 3, 0, 0x71F5, 0x01AD83),
        text(0x8C00, 1, 0, 0x7332, FRACTIONS + 2),
        {NUMBER_C, 0x8000, 1, 0, 0x72D1, 0x01},
        text(0x6300, 0, 0, 0x72B1, 0x01B0E1),
        text(0x6300, 0, 0, 0x7311, 0x01B0E2),
        text(0x8C00, 1, 0, 0x7336, FRACTIONS + 118),
        {NUMBER_C, 0x8000, 1, 0, 0x72D5, 0x10},
        text(0x6300, 0, 0, 0x72B5, 0x01B0E1),
        text(0x6300, 0, 0, 0x7315, 0x01B0E2),
        text(0xAC00, 1, 0, 0x733A, FRACTIONS + 2),
        {NUMBER_C, 0xAC5A, 1, 0, 0x72D9, 0x01},  // D0 as the fraction's writer left it
        text(0x6300, 0, 0, 0x72B9, 0x01B0E1),
        text(0x6300, 0, 0, 0x7319, 0x01B0E2),
        text(0x6300, 4, 1, 0x71D9, 0x01B0E3),
    };
    EXPECT_EQ(t.w.texts, expected);
    EXPECT_EQ(t.m.read16(BEST), 61);  // the first beat 660, the second did not beat 61
    EXPECT_EQ(t.m.read16(OWN + COUNTDOWN), 179);
    EXPECT_EQ(t.m.read32(OWN + HANDLER), WAIT_STEP);
}

// Which slots are shown and what the best time becomes, by the winner's slots and the record.
TEST(VersusResultScreen, SlotsShownAndRecordKept) {
    struct Case {
        uint8_t side;
        uint16_t first, second, best;
        std::vector<uint16_t> addresses;  // the text-layer addresses written, in order
        uint16_t best_after;
        uint16_t best_attribute;
    };
    const std::vector<uint16_t> first_only = {0x716E, 0x71F2, 0x7332, 0x72D1, 0x72B1, 0x7311,
                                              0x733A, 0x72D9, 0x72B9, 0x7319, 0x71D9};
    const std::vector<uint16_t> second_only = {0x716E, 0x71F5, 0x7336, 0x72D5, 0x72B5, 0x7315,
                                               0x733A, 0x72D9, 0x72B9, 0x7319, 0x71D9};
    const std::vector<uint16_t> none = {0x716E, 0x733A, 0x72D9, 0x72B9, 0x7319, 0x71D9};
    const Case cases[] = {
        {1, 600, 0, 600, first_only, 600, 0x8C00},         // equal is no record
        {1, 600, 0, 601, first_only, 600, 0xAC00},
        {3, 0, 700, 650, second_only, 650, 0x8C00},        // byte +44 other than 1: side 2
        {2, 0, 0, 0x1234, none, 0x1234, 0x8C00},
        {1, 500, 400, 900, {}, 400, 0xAC00},               // both beat it, the second the new one
        {2, 0x8000, 0x7FFF, 0x9000, {}, 0x7FFF, 0xAC00},   // compared unsigned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Screen t(c.side, c.first, c.second, c.best);
        ASSERT_TRUE(t.m.call(SCREEN));
        if (!c.addresses.empty()) {
            std::vector<uint16_t> addresses;
            for (const Text& x : t.w.texts) addresses.push_back(x.address);
            EXPECT_EQ(addresses, c.addresses);
        }
        EXPECT_EQ(t.m.read16(c.side == 1 ? TIMES_P1 : TIMES_P2), c.first);  // the times are kept
        EXPECT_EQ(t.m.read16(BEST), c.best_after);
        ASSERT_GE(t.w.texts.size(), 6u);
        const Text& best_fraction = t.w.texts[t.w.texts.size() - 5];
        EXPECT_EQ(best_fraction.address, 0x733A);
        EXPECT_EQ(best_fraction.attribute, c.best_attribute);
        EXPECT_EQ(t.w.texts[t.w.texts.size() - 4].attribute >> 8, c.best_attribute >> 8);
    }
}

// The dispatcher hears $FFF1 on the 180th pass after the creation pass; the task then ends.
TEST(VersusResultScreen, SignalsAfter180Passes) {
    Screen t(1, 60, 0, 100);
    ASSERT_TRUE(t.m.call(SCREEN));
    int pass = 0;
    while (t.m.read16(PARENT + 34) == 0 && pass < 300) {
        ++pass;
        ASSERT_TRUE(t.m.call(t.m.read32(OWN + HANDLER)));
    }
    EXPECT_EQ(pass, 180);
    EXPECT_EQ(t.m.read16(PARENT + 34), 0xFFF1);
    EXPECT_EQ(t.m.read32(OWN + HANDLER), REMOVE_TASK);
}

// $01ADFE, the last word of a caption string, takes 1 from A7 and runs on into the screen.
TEST(VersusResultScreen, EntryInsideTheCaptionStringLowersA7) {
    GameMachine m;
    m.a(4) = OWN;
    m.a(7) = 0x10EF00;
    m.run_block(INSIDE_STRING);
    EXPECT_EQ(m.pc(), FONT_B);
    EXPECT_EQ(m.a(7), 0x10EF00u - 1 - 4);
}

}  // namespace
