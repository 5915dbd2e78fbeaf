// The centre slide presenter: the vitality bonus it records, its slide to the centre and its
// signal on the 30th pass after the creation pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t PRESENTER = 0x01AA48, STEP = 0x01AAAA, RECORD = 0x01AADE;
constexpr uint32_t OWN = 0x100700, PARENT = 0x100800;
constexpr uint32_t MATCH_SIDES = 0x1041D6, WINNER_CODE = 0x10002C, BONUS_A = 0x10801A;
constexpr uint32_t VITALITY_1 = 0x100489, VITALITY_2 = 0x100589;

struct Presenter {
    GameMachine m;
    Services s;

    Presenter(uint16_t sides, uint8_t winner_code, int16_t x) {
        s.install(m);
        m.a(4) = OWN;
        m.write16(OWN + 10, static_cast<uint16_t>(PARENT));
        m.write16(MATCH_SIDES, sides);
        m.write8(WINNER_CODE, winner_code);
        m.write8(VITALITY_1, 56);
        m.write8(VITALITY_2, 1);
        m.write16(BONUS_A, 0x7777);
        m.write16(OWN + POS_X, static_cast<uint16_t>(x));  // where the init record would put it
    }
};

TEST(CentreSlidePresenter, BonusFigureBySideAndSkips) {
    struct Case {
        uint16_t sides;
        uint8_t winner_code;
        uint8_t vitality_1, vitality_2;
        uint16_t bonus;
    };
    const Case cases[] = {
        {1, 0, 56, 1, 0x5600},  {1, 1, 99, 1, 0x9900}, {2, 0, 56, 1, 0x0000},  // vitality 1 gives 0
        {2, 2, 56, 0, 0x0000},  {2, 0, 3, 120, 0x2000},                          // 120: only its low pair
        {3, 0, 56, 1, 0x7777},  {1, 3, 56, 1, 0x7777},  {2, 3, 56, 2, 0x7777},    // skipped: old value kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sides << "/" << int(c.winner_code) << "/" << int(c.vitality_2));
        Presenter t(c.sides, c.winner_code, 300);
        t.m.write8(VITALITY_1, c.vitality_1);
        t.m.write8(VITALITY_2, c.vitality_2);
        ASSERT_TRUE(t.m.call(PRESENTER));
        EXPECT_EQ(t.m.read16(BONUS_A), c.bonus);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x139});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(OWN + HANDLER), STEP);
        EXPECT_EQ(t.m.read16(OWN + COUNTDOWN), 29);  // first decrement in the creation pass
        EXPECT_EQ(t.s.count(UPDATE), 1);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
}

// The object moves 8 pixels a pass until a pass starts with it at 160 or less.
TEST(CentreSlidePresenter, SlidesLeftAndStopsAtTheCentre) {
    struct Case {
        int16_t start;
        int16_t stop;
        int moves;
    };
    const Case cases[] = {{200, 160, 5}, {165, 157, 1}, {161, 153, 1}, {160, 160, 0}, {-20, -20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Presenter t(3, 0, c.start);
        ASSERT_TRUE(t.m.call(PRESENTER));
        int moves = t.m.read16(OWN + POS_X) != static_cast<uint16_t>(c.start) ? 1 : 0;
        for (int pass = 0; pass < 12; ++pass) {
            const uint16_t before = t.m.read16(OWN + POS_X);
            ASSERT_TRUE(t.m.call(t.m.read32(OWN + HANDLER)));
            moves += t.m.read16(OWN + POS_X) != before;
        }
        EXPECT_EQ(static_cast<int16_t>(t.m.read16(OWN + POS_X)), c.stop);
        EXPECT_EQ(t.m.read32(OWN + VEL_X), 0u);
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(t.s.count(DISPLAY), 13);  // drawn every pass
    }
}

// $FFF0 once, on the 30th pass after the creation pass; the count then runs on from $FFFF and the
// task stays.
TEST(CentreSlidePresenter, SignalsOnceOnThe30thPass) {
    Presenter t(1, 0, 240);
    t.m.write16(PARENT + 34, 0);
    ASSERT_TRUE(t.m.call(PRESENTER));
    EXPECT_EQ(t.m.read32(OWN + VEL_X), 0xFFF80000u);
    int signals = 0, signal_pass = 0;
    for (int pass = 1; pass <= 60; ++pass) {
        ASSERT_TRUE(t.m.call(t.m.read32(OWN + HANDLER)));
        if (t.m.read16(PARENT + 34) == 0xFFF0) {
            ++signals;
            signal_pass = pass;
            t.m.write16(PARENT + 34, 0);
        }
    }
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(signal_pass, 30);
    EXPECT_EQ(t.m.read16(OWN + COUNTDOWN), 0xFFFF - 30);
    EXPECT_EQ(t.m.read32(OWN + HANDLER), STEP);
    EXPECT_EQ(t.s.count(REMOVE_TASK), 0);
}

}  // namespace
