// The match result tally and the round-lead caption: the texts and figures by flow and side, the
// bonus sum into the human side's score, and the 120-pass wait before $FFF1.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/result_screen_writers.h"

namespace {

using namespace stage_objects;
using namespace result_screens;

constexpr uint32_t TALLY = 0x01AAEC, LEAD_CAPTION = 0x01AD3A, CAPTION_WAIT = 0x01AD0E;
constexpr uint32_t OWN = 0x100700, PARENT = 0x100800;
constexpr uint32_t MATCH_SIDES = 0x1041D6, FLOW_SELECTOR = 0x10562C;
constexpr uint32_t VITALITY_1 = 0x100489, VITALITY_2 = 0x100589;
constexpr uint32_t BONUS_A = 0x10801A, BONUS_B = 0x10801C, FLOW_BONUS = 0x10801E, TOTAL = 0x108022,
                   FLOW2_COUNT = 0x10802A, SCORE_P1 = 0x10E008, SCORE_P2 = 0x10E00C;
constexpr uint32_t CAPTIONS = 0x01ACBE, FLOW2_BONUSES = 0x01ACCE, FLOW_BONUSES = 0x01AD02;

std::vector<uint16_t> longs(std::initializer_list<uint32_t> values) {
    std::vector<uint16_t> words;
    for (uint32_t v : values) {
        words.push_back(static_cast<uint16_t>(v >> 16));
        words.push_back(static_cast<uint16_t>(v));
    }
    return words;
}

struct Tally {
    GameMachine m;
    Services s;
    Writers w;

    Tally(uint16_t flow, uint16_t sides) {
        // The ROM tables: a caption per flow 2-5, flow-2 bonuses by tally count, bonuses of flows 3-4.
        m.patch_rom(CAPTIONS, longs({0x0001E200, 0x0001E300, 0x0001E400, 0x0001E500,
                                     0x00100000, 0x00200000, 0x00300000, 0x00400000, 0x00500000,
                                     0x00600000, 0x00700000, 0x00800000, 0x00900000, 0x01000000,
                                     0x01100000, 0x01200000, 0x01300000,
                                     0xEEEEEEEE, 0x00030000, 0x00040000}));
        s.install(m);
        w.install(m);
        m.a(4) = OWN;
        m.write16(OWN + 10, static_cast<uint16_t>(PARENT));
        m.write16(FLOW_SELECTOR, flow);
        m.write16(MATCH_SIDES, sides);
        m.write8(VITALITY_1, 56);
        m.write8(VITALITY_2, 37);
        m.write16(BONUS_A, 0x4200);
        m.write16(BONUS_B, 0x1111);
        m.write32(FLOW_BONUS, 0x12345678);
        m.write32(TOTAL, 0x55555555);
        m.write16(FLOW2_COUNT, 2);
        m.write32(SCORE_P1, 0x0012340A);  // the play counter byte after each score stays
        m.write32(SCORE_P2, 0x0000900B);
    }
};

TEST(MatchResultTally, FlowTwoForSideOne) {
    Tally t(2, 1);
    ASSERT_TRUE(t.m.call(TALLY));
    const std::vector<Text> expected = {
        {FONT_B, 0xA000, 23, 1, 0x710E, 0x01AD5E},
        {FONT_A, 0xD000, 9, 1, 0x70D2, 0x01AD6A},
        {FONT_A, 0x8000, 10, 1, 0x70D6, 0x01AD74},
        {QUEUE_TEXT, 0x6300, 3, 0, 0x72B1, 0x01AD7F},
        {QUEUE_TEXT, 0x6300, 3, 0, 0x7391, 0x01AD83},
        {NUMBER_C, 0xD000, 3, 0, 0x72B2, 0x4200},
        {NUMBER_C, 0xD000, 3, 0, 0x7392, 0x5600},
        {FONT_A, 0xD000, 29, 1, 0x70D4, 0x0001E200},
        {NUMBER_C, 0xD000, 5, 0, 0x7354, 0x00300000},  // entry 2 of the flow-2 bonuses
        {NUMBER_C, 0x8000, 5, 0, 0x7356, 0x00300000 + 0x00009800},
    };
    EXPECT_EQ(t.w.texts, expected);
    EXPECT_EQ(t.m.read16(BONUS_B), 0x5600);
    EXPECT_EQ(t.m.read32(FLOW_BONUS), 0x00300000u);
    EXPECT_EQ(t.m.read16(FLOW2_COUNT), 3);
    const std::vector<Addition> additions = {
        {TOTAL, 0x42}, {TOTAL, 0x56}, {TOTAL, 0x003000}, {SCORE_P1, 0x003098}};
    EXPECT_EQ(t.w.additions, additions);
    EXPECT_EQ(t.m.read32(TOTAL), 0x00309800u);  // the fourth byte cleared with the rest
    EXPECT_EQ(t.m.read32(SCORE_P1), 0x0043320Au);
    EXPECT_EQ(t.m.read32(SCORE_P2), 0x0000900Bu);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x62});
    EXPECT_EQ(t.m.read32(OWN + HANDLER), CAPTION_WAIT);
}

// Flows 3 and 4: the count restarts, the caption and bonus of the flow, no bonus figure printed
// but the bonus in the total; side 2 (any value but 1) takes side 2's vitality and score.
TEST(MatchResultTally, OtherFlowsAndSideTwo) {
    struct Case {
        uint16_t flow, sides;
        uint32_t caption, bonus;
        uint8_t vitality_byte;
        uint32_t score, score_after;
    };
    const Case cases[] = {
        {3, 2, 0x0001E300, 0x00030000, 0x37, SCORE_P2, 0x0004690Bu},
        {4, 3, 0x0001E400, 0x00040000, 0x37, SCORE_P2, 0x0005690Bu},
        {4, 1, 0x0001E400, 0x00040000, 0x56, SCORE_P1, 0x0017320Au},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flow << "/" << c.sides);
        Tally t(c.flow, c.sides);
        ASSERT_TRUE(t.m.call(TALLY));
        ASSERT_EQ(t.w.texts.size(), 9u);
        EXPECT_EQ(t.w.texts[6].source, uint32_t{c.vitality_byte} << 8);
        EXPECT_EQ(t.w.texts[7], (Text{FONT_A, 0xD000, 29, 1, 0x70D4, c.caption}));
        EXPECT_EQ(t.w.texts[8].address, 0x7356);
        EXPECT_EQ(t.m.read16(FLOW2_COUNT), 0);
        EXPECT_EQ(t.m.read32(FLOW_BONUS), c.bonus);
        const uint32_t total = 0x42 + c.vitality_byte + (c.bonus >> 8);
        EXPECT_EQ(t.m.read32(TOTAL), total << 8);
        EXPECT_EQ(t.w.additions.back(), (Addition{c.score, total}));
        EXPECT_EQ(t.m.read32(c.score), c.score_after);
    }
}

// Flow 5: the short caption only, with nothing else touched; the round-lead caption is the same.
TEST(MatchResultTally, FlowFiveAndRoundLeadCaptionWriteTheShortCaption) {
    for (uint32_t entry : {TALLY, LEAD_CAPTION}) {
        SCOPED_TRACE(entry);
        Tally t(5, 1);
        ASSERT_TRUE(t.m.call(entry));
        const std::vector<Text> caption = {{FONT_B, 0xB000, 15, 1, 0x7190, 0x01ADF7}};
        EXPECT_EQ(t.w.texts, caption);
        EXPECT_TRUE(t.w.additions.empty());
        EXPECT_TRUE(t.s.sounds().empty());
        EXPECT_EQ(t.m.read16(FLOW2_COUNT), 2);
        EXPECT_EQ(t.m.read16(BONUS_B), 0x1111);
        EXPECT_EQ(t.m.read32(FLOW_BONUS), 0x12345678u);
        EXPECT_EQ(t.m.read32(SCORE_P1), 0x0012340Au);
        EXPECT_EQ(t.m.read32(OWN + HANDLER), CAPTION_WAIT);
    }
}

// Vitality 0 or 1 gives a bonus of 0; a saturated total reads $99999900 and the score gets 999999.
TEST(MatchResultTally, LowVitalityAndSaturation) {
    for (uint8_t vitality : {uint8_t{0}, uint8_t{1}}) {
        Tally t(3, 1);
        t.m.write8(VITALITY_1, vitality);
        ASSERT_TRUE(t.m.call(TALLY));
        EXPECT_EQ(t.m.read16(BONUS_B), 0);
    }
    Tally t(2, 2);
    t.m.write16(FLOW2_COUNT, 0);
    t.m.patch_rom(FLOW2_BONUSES, longs({0x99999900}));
    ASSERT_TRUE(t.m.call(TALLY));
    EXPECT_EQ(t.m.read32(TOTAL), 0x99999900u);
    EXPECT_EQ(t.w.additions.back(), (Addition{SCORE_P2, 0x999999}));
    EXPECT_EQ(t.m.read32(SCORE_P2), 0x9999990Bu);
}

// The wait is armed on the pass after the caption; $FFF1 comes on the 120th pass after that one.
TEST(MatchResultTally, CaptionWaitSignalsAndEnds) {
    Tally t(5, 1);
    ASSERT_TRUE(t.m.call(LEAD_CAPTION));
    int pass = 0;
    while (t.m.read16(PARENT + 34) == 0 && pass < 300) {
        ++pass;
        ASSERT_TRUE(t.m.call(t.m.read32(OWN + HANDLER)));
    }
    EXPECT_EQ(pass, 121);  // the arming pass and 120 after it
    EXPECT_EQ(t.m.read16(PARENT + 34), 0xFFF1);
    EXPECT_EQ(t.m.read32(OWN + HANDLER), REMOVE_TASK);
}

// Entered after the two vitality figures with flow_selector 5, the bonus stays 0, the count is
// kept, the caption is the table's fourth and no flow-2 figure is printed.
TEST(MatchResultTally, BonusChoiceForFlowFive) {
    GameMachine m;
    Services s;
    Writers w;
    s.install(m);
    w.install(m);
    m.patch_rom(0x01ACBE, {0x0001, 0xE200, 0x0001, 0xE300, 0x0001, 0xE400, 0x0001, 0xE500});
    m.a(4) = OWN;
    m.write16(FLOW_SELECTOR, 5);
    m.write16(BONUS_A, 0x1200);
    m.write16(BONUS_B, 0x3400);
    m.write32(FLOW_BONUS, 0x12345678);
    m.write16(FLOW2_COUNT, 7);
    ASSERT_TRUE(m.call(0x01ABCE));
    EXPECT_EQ(m.read32(FLOW_BONUS), 0u);
    EXPECT_EQ(m.read16(FLOW2_COUNT), 7);
    ASSERT_EQ(w.texts.size(), 2u);
    EXPECT_EQ(w.texts[0], (Text{FONT_A, 0xD000, 29, 1, 0x70D4, 0x0001E500}));
    EXPECT_EQ(w.texts[1].address, 0x7356);
    EXPECT_EQ(m.read32(TOTAL), 0x00004600u);
}

}  // namespace
