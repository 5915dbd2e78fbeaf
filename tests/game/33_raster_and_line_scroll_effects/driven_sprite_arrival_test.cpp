// The driven sprite's arrival: the start and the wait for the split, the rise, the brake that
// creates the follower and the landing that hands over to the first hover.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "driven_sprite_fixture.h"
#include "game_machine.h"

namespace {

using namespace driven_sprite;

TEST(DrivenSpriteArrival, StartAndWaitCompareTheSplitPositionWithNineSeventySix) {
    struct Case {
        const char* what;
        uint16_t split_position;
        uint32_t next;
    };
    const Case cases[] = {
        {"exactly 976 keeps waiting", 976, WAIT},
        {"977 starts the rise", 977, RISE_START},
        {"a negative word never starts it", 0xFC18, WAIT},
        {"the largest word starts it", 0x7FFF, RISE_START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t entry : {START, WAIT}) {
            GameMachine m;
            Trace t;
            stand_in_services(m, t);
            place_sprite(m, entry);
            m.write32(SPRITE + 128, 0x12345678);
            m.write16(SPLIT + 144, c.split_position);
            turn(m);
            EXPECT_EQ(m.read32(SPRITE), c.next);
            EXPECT_EQ(t.draws, 0);
            EXPECT_EQ(t.updates, 0);
            if (entry == START) {
                EXPECT_EQ(t.records, (std::vector<uint32_t>{RECORD}));
                EXPECT_EQ(m.read32(SPRITE + 128), 0x00E00000u);  // anchor X 224.0
            } else {
                EXPECT_TRUE(t.records.empty());
                EXPECT_EQ(m.read32(SPRITE + 128), 0x12345678u);
            }
        }
    }
}

TEST(DrivenSpriteArrival, RiseStartsWithSoundActionAndHeightThenDraws) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    place_sprite(m, RISE_START);
    m.write8(SPRITE + 127, 0x01);
    turn(m);
    EXPECT_EQ(t.sounds, (std::vector<uint16_t>{0x00F0}));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x45}));
    EXPECT_EQ(t.flags_at_action, (std::vector<uint8_t>{0x41}));  // bit 6 set before the start
    EXPECT_EQ(m.read32(SPRITE + 60), 0x00010000u);
    EXPECT_EQ(m.read32(SPRITE + 40), 0xFFC10000u);  // -64.0, then one object step of 1.0
    EXPECT_EQ(m.read32(SPRITE), RISE);
    EXPECT_EQ(t.draws, 1);
}

// From -64.0 at 1.0 a turn, the rise draws 224 times; the turn that finds 160 starts action $46
// and runs the brake body at once.
TEST(DrivenSpriteArrival, RiseEndsOnTheFirstTurnAtOneSixty) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    place_sprite(m, RISE_START);
    int turns = 0;
    while (m.read32(SPRITE) != BRAKE_WAIT && turns < 400) {
        turn(m);
        ++turns;
    }
    EXPECT_EQ(turns, 225);
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x45, 0x46}));
    // 224 rise draws, then the brake body's draw on the same turn (1.0 - 1/16 is still rising).
    EXPECT_EQ(t.draws, 225);
    EXPECT_EQ(m.read32(SPRITE + 60), 0x0000F000u);
    EXPECT_EQ(m.read16(SPRITE + 40), 160);
}

TEST(DrivenSpriteArrival, RiseTestsTheSignedHeightWord) {
    struct Case {
        uint16_t height;
        bool draws;
    };
    const Case cases[] = {{159, true}, {160, false}, {0x7FFF, false}, {0x8000, true}, {0xFFFF, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        place_sprite(m, RISE);
        m.write16(SPRITE + 40, c.height);
        m.write32(SPRITE + 60, 0x00010000);  // still rising: the brake body does not land
        turn(m);
        EXPECT_EQ(t.actions.empty(), c.draws);
        expect_each_action_marked(t);
        EXPECT_EQ(m.read32(SPRITE), c.draws ? RISE : BRAKE_WAIT);
    }
}

TEST(DrivenSpriteArrival, BrakeWaitCreatesTheFollowerOnlyOnceActionFortySixHasEnded) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        place_sprite(m, BRAKE_WAIT);
        m.write8(SPRITE + 126, ended ? 0x80 : 0x7F);
        m.write16(SPRITE + 146, 0xFFFF);
        m.write32(SPRITE + 60, 0x00010000);
        turn(m);
        if (ended) {
            EXPECT_EQ(t.created, (std::vector<uint32_t>{FOLLOWER_START}));
            EXPECT_EQ(t.created_priority, 0x5002);
            EXPECT_EQ(t.created_owner, SPRITE);
            EXPECT_EQ(m.read16(SPRITE + 146), 0u);
            EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x47}));
            expect_each_action_marked(t);
            EXPECT_EQ(m.read32(SPRITE), BRAKE);  // no free block changes nothing of the sprite's own
        } else {
            EXPECT_TRUE(t.created.empty());
            EXPECT_EQ(m.read16(SPRITE + 146), 0xFFFFu);
            EXPECT_TRUE(t.actions.empty());
            EXPECT_EQ(m.read32(SPRITE), BRAKE_WAIT);
        }
        EXPECT_EQ(m.read32(SPRITE + 60), 0x0000F000u);  // the brake body ran in both cases
        EXPECT_EQ(t.draws, 1);
    }
}

// Braking from 1.0 takes 16 steps of 1/16; the sixteenth gives 0, which lands: the landing
// set-up and the first hover turn run on that turn.
TEST(DrivenSpriteArrival, BrakeLandsOnTheSixteenthStepAndStartsTheHover) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    flat_sine(m, 0);
    place_sprite(m, BRAKE);
    m.write32(SPRITE + 60, 0x00010000);
    m.write32(SPRITE + 40, 0x00200000);
    m.write32(SPRITE + 12, 0);
    for (int i = 1; i <= 15; ++i) {
        turn(m);
        EXPECT_EQ(m.read32(SPRITE), BRAKE);
    }
    EXPECT_EQ(t.draws, 15);
    EXPECT_TRUE(t.sounds.empty());
    const uint32_t landing_height = m.read32(SPRITE + 40);
    turn(m);
    EXPECT_EQ(t.sounds, (std::vector<uint16_t>{0x1AD3}));
    EXPECT_EQ(m.read32(SPRITE + 60), 0u);
    EXPECT_EQ(m.read32(SPRITE + 136), landing_height - 0x00180000u);
    EXPECT_EQ(m.read8(SPRITE + 144), 0x41);      // a quarter turn, then the hover's bob step
    EXPECT_EQ(m.read16(SPRITE + 22), 479);       // 480, then the hover's first countdown step
    EXPECT_EQ(m.read8(SPRITE + 148), 0x80);
    EXPECT_EQ(m.read32(SPRITE), HOVER);
    EXPECT_EQ(m.read32(SPRITE + 12), ACT_START);
    EXPECT_EQ(m.read32(SPRITE + 40), landing_height - 0x00180000u);  // bob offset 0 with sine 0
    EXPECT_EQ(t.draws, 16);
}

// The brake tests vel_height as a signed long after the step: a speed that is already
// negative lands at once.
TEST(DrivenSpriteArrival, BrakeLandsOnASignedSpeedOfZeroOrLess) {
    struct Case {
        uint32_t speed;
        bool lands;
    };
    const Case cases[] = {{0x00001001, false}, {0x00001000, true}, {0xFFFF0000, true}, {0x7FFFFFFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        flat_sine(m, 0);
        place_sprite(m, BRAKE);
        m.write32(SPRITE + 60, c.speed);
        m.write32(SPRITE + 12, 0);
        turn(m);
        EXPECT_EQ(m.read32(SPRITE), c.lands ? HOVER : BRAKE);
        EXPECT_EQ(t.sounds.size(), c.lands ? 1u : 0u);
        EXPECT_EQ(m.read32(SPRITE + 60), c.lands ? 0u : c.speed - 0x1000u);
    }
}

TEST(DrivenSpriteArrival, LandingWithASwitchPendingKeepsTheOldHandler) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    flat_sine(m, 0);
    place_sprite(m, BRAKE);
    m.write32(SPRITE + 60, 0x00001000);
    m.write32(SPRITE + 12, 0x80012345);
    turn(m);
    EXPECT_EQ(m.read32(SPRITE), BRAKE);
    EXPECT_EQ(m.read32(SPRITE + 12), 0x80012345u);
    EXPECT_EQ(m.read16(SPRITE + 22), 479);
}

}  // namespace
