// The driven sprite's departure: the jump with its drifting anchor, the fall and the shrink,
// the hidden time, the second crossing and the re-arm on the split's position.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "driven_sprite_fixture.h"
#include "game_machine.h"

namespace {

using namespace driven_sprite;

TEST(DrivenSpriteDeparture, DepartStartReleasesTheFollowerAndJumps) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    place_sprite(m, DEPART_START);
    m.write32(SPRITE + 132, 0x11111111);
    m.write32(SPRITE + 128, 0x00800000);
    m.write8(SPRITE + 126, 0x80);  // cleared by the action start: no early end
    turn(m);
    EXPECT_EQ(m.read16(SPRITE + 146), 0xFFFFu);
    EXPECT_EQ(t.sounds, (std::vector<uint16_t>{0x15D3, 0x00F4}));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x48}));
    expect_each_action_marked(t);
    EXPECT_EQ(m.read32(SPRITE), DEPART);
    // The body ran: velocity 0 - 1/16, anchor moved by it, one gravity step (2.0, then 2.0 - 1/8).
    EXPECT_EQ(m.read32(SPRITE + 132), 0xFFFFF000u);
    EXPECT_EQ(m.read32(SPRITE + 128), 0x007FF000u);
    EXPECT_EQ(m.read32(SPRITE + 60), 0x00020000u);
    EXPECT_EQ(m.read32(SPRITE + 68), 0x0001E000u);
    EXPECT_EQ(m.read32(SPRITE + 72), 0x00002000u);
    EXPECT_EQ(t.draws, 1);
}

// When action $48 ends the shrink value is set, action $49 starts and the fall handler's
// gravity step runs on the same turn.
TEST(DrivenSpriteDeparture, EndOfTheJumpActionStartsTheFallOnTheSameTurn) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    place_sprite(m, DEPART);
    m.write8(SPRITE + 126, 0x80);
    m.write32(SPRITE + 132, 0xFFFF0000);
    m.write32(SPRITE + 128, 0x00400000);
    m.write32(SPRITE + 68, 0x00010000);
    m.write32(SPRITE + 72, 0x00002000);
    m.write32(SPRITE + 40, 0x00300000);
    turn(m);
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x49}));
    expect_each_action_marked(t);
    EXPECT_EQ(m.read32(SPRITE + 132), 0xFFFEF000u);
    EXPECT_EQ(m.read32(SPRITE + 128), 0x00400000u + 2 * 0xFFFEF000u);  // two anchor steps this turn
    EXPECT_EQ(m.read32(SPRITE + 60), 0x00010000u);  // one gravity step: from the fall handler
    EXPECT_EQ(m.read32(SPRITE + 68), 0x0000E000u);
    EXPECT_EQ(m.read32(SPRITE + 140), 0x00FF0000u - 0x00012000u);
    EXPECT_EQ(m.read16(SPRITE + 114), 0x00FD);
    EXPECT_EQ(m.read32(SPRITE), FALL);
    EXPECT_EQ(t.draws, 1);
}

TEST(DrivenSpriteDeparture, FallStopsTheGravityOnceTheSpeedIsMinusOneAndAnEighthOrLess) {
    struct Case {
        uint32_t vspeed;
        uint32_t next;
    };
    const Case cases[] = {{0xFFFEE001, FALL}, {0xFFFEE000, SHRINK}, {0xFFFE0000, SHRINK}, {0x7FFF0000, FALL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vspeed);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        place_sprite(m, FALL);
        m.write32(SPRITE + 68, c.vspeed);
        m.write32(SPRITE + 72, 0x00002000);
        m.write32(SPRITE + 40, 0x00300000);
        m.write32(SPRITE + 140, 0x00100000);
        turn(m);
        EXPECT_EQ(m.read32(SPRITE + 60), c.vspeed);
        EXPECT_EQ(m.read32(SPRITE), c.next);
        EXPECT_EQ(t.draws, 1);
    }
}

TEST(DrivenSpriteDeparture, ShrinkScaleTakesTheUnclampedIntegerWordAndHidesAtMinusSixtyFour) {
    struct Case {
        const char* what;
        uint32_t shrink;
        uint32_t height;
        uint16_t scale;
        bool drawn;
    };
    const Case cases[] = {
        {"above -64.0 draws", 0x00FF0000, 0xFFC00001, 0x00FD, true},
        {"exactly -64.0 hides", 0x00FF0000, 0xFFC00000, 0x00FD, false},
        {"below -64.0 hides", 0x00FF0000, 0xFF000000, 0x00FD, false},
        {"a shrink value below 0 goes into the scale", 0x00010000, 0x00100000, 0xFFFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        place_sprite(m, SHRINK);
        m.write32(SPRITE + 140, c.shrink);
        m.write32(SPRITE + 40, c.height);
        m.write32(SPRITE + 132, 0xFFFF8000);
        m.write32(SPRITE + 128, 0x00400000);
        m.write16(SPRITE + 22, 7);
        turn(m);
        EXPECT_EQ(m.read32(SPRITE + 140), c.shrink - 0x00012000u);
        EXPECT_EQ(m.read16(SPRITE + 114), c.scale);
        EXPECT_EQ(m.read32(SPRITE + 128), 0x003F8000u);
        EXPECT_EQ(t.draws, c.drawn ? 1 : 0);
        EXPECT_EQ(t.updates, c.drawn ? 1 : 0);
        EXPECT_EQ(m.read32(SPRITE), c.drawn ? SHRINK : HIDDEN);
        EXPECT_EQ(m.read16(SPRITE + 22), c.drawn ? 7 : 510);
    }
}

// Hidden for 510 turns after the one that hid it; on the 511th the re-entry runs and the pass
// body draws on the same turn.
TEST(DrivenSpriteDeparture, HiddenTimeThenReentryAtAFixedPlace) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    place_sprite(m, HIDDEN);
    m.write16(SPRITE + 22, 510);
    m.write32(SPRITE + 128, 0x0123ABCD);
    m.write32(SPRITE + 40, 0x4567EF01);
    m.write32(SPRITE + 60, 0x12345678);
    m.write8(SPRITE + 88, 0x5A);
    for (int i = 0; i < 510; ++i) turn(m);
    EXPECT_EQ(m.read32(SPRITE), HIDDEN);
    EXPECT_EQ(t.draws, 0);
    EXPECT_EQ(t.updates, 0);
    EXPECT_EQ(m.read32(SPRITE + 128), 0x0123ABCDu);
    turn(m);
    EXPECT_EQ(m.read8(SPRITE + 88), 0);
    EXPECT_EQ(m.read32(SPRITE + 128), 0x0020ABCDu + 0x00014000u);  // 32 over the old fraction, then the pass step
    EXPECT_EQ(m.read32(SPRITE + 40), 0x0038EF01u);  // 56 with its old fraction; vel_height 0
    EXPECT_EQ(m.read32(SPRITE + 56), 0x00003000u);
    EXPECT_EQ(m.read16(SPRITE + 114), 255);
    EXPECT_EQ(m.read32(SPRITE + 60), 0u);
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x5E}));
    expect_each_action_marked(t);
    EXPECT_EQ(m.read32(SPRITE), PASS);
    EXPECT_EQ(t.draws, 1);
}

// The hidden wait ends on the borrow only: a count of 0 ends it, every other count (however
// large, whatever its sign bit) keeps the sprite hidden and undrawn.
TEST(DrivenSpriteDeparture, HiddenWaitEndsOnTheBorrowOnly) {
    struct Case {
        uint16_t countdown;
        bool reenters;
    };
    const Case cases[] = {{0, true}, {1, false}, {0x8000, false}, {0x8001, false}, {0xFFFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        place_sprite(m, HIDDEN);
        m.write16(SPRITE + 22, c.countdown);
        turn(m);
        EXPECT_EQ(m.read16(SPRITE + 22), static_cast<uint16_t>(c.countdown - 1));
        EXPECT_EQ(m.read32(SPRITE), c.reenters ? PASS : HIDDEN);
        EXPECT_EQ(t.draws, c.reenters ? 1 : 0);
    }
}

// The pass tests the pos_x word that the position step wrote before the anchor moved.
TEST(DrivenSpriteDeparture, PassEndsWithoutDrawingOnceXReachesFourFortyEight) {
    struct Case {
        uint16_t anchor;  // pos_x = anchor - 64 with no sway
        bool ends;
    };
    const Case cases[] = {{447 + 64, false}, {448 + 64, true}, {0x7FFF, true}, {0x8040, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        place_sprite(m, PASS);
        m.write16(SPRITE + 128, c.anchor);
        m.write16(SPLIT + 144, 2000);  // the re-arm keeps waiting
        turn(m);
        EXPECT_EQ(m.read16(SPRITE + 32), static_cast<uint16_t>(c.anchor - 64));
        EXPECT_EQ(m.read32(SPRITE + 128), (static_cast<uint32_t>(c.anchor) << 16) + 0x00014000u);
        EXPECT_EQ(m.read32(SPRITE), c.ends ? REARM : PASS);
        EXPECT_EQ(t.draws, c.ends ? 0 : 1);
    }
}

TEST(DrivenSpriteDeparture, RearmWaitsUntilTheSplitIsBelowNineSeventySix) {
    struct Case {
        uint16_t split_position;
        uint32_t next;
    };
    const Case cases[] = {{976, REARM}, {975, START}, {0x8000, START}, {0x7FFF, REARM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.split_position);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        place_sprite(m, REARM);
        m.write16(SPLIT + 144, c.split_position);
        turn(m);
        EXPECT_EQ(m.read32(SPRITE), c.next);
        EXPECT_EQ(m.a(3), SPLIT);
        EXPECT_TRUE(t.records.empty());  // driven_sprite_start runs from the next turn
        EXPECT_EQ(t.draws, 0);
    }
}

}  // namespace
