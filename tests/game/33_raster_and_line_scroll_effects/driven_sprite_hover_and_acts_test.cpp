// The driven sprite's hovers and act sequence: the hover's countdown and continuation, the
// actions $4A, $4B (eight times) and $4C each waited out, and the second hover's set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "driven_sprite_fixture.h"
#include "game_machine.h"

namespace {

using namespace driven_sprite;

TEST(DrivenSpriteHover, CountdownBorrowTakesTheWholeContinuationLongNextTurn) {
    struct Case {
        uint16_t countdown;
        uint32_t continuation;
        uint32_t next;
    };
    const Case cases[] = {
        {1, ACT_START, HOVER},
        {0, ACT_START, ACT_START},
        {0, 0xC001172E, 0xC001172E},  // the top bits come along
        {0x8000, DEPART_START, HOVER},  // the countdown is unsigned
        {0x8001, DEPART_START, HOVER},
        {0xFFFF, DEPART_START, HOVER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        flat_sine(m, 0);
        place_sprite(m, HOVER);
        m.write16(SPRITE + 22, c.countdown);
        m.write32(SPRITE + 12, c.continuation);
        turn(m);
        EXPECT_EQ(m.read32(SPRITE), c.next);
        EXPECT_EQ(m.read16(SPRITE + 22), static_cast<uint16_t>(c.countdown - 1));
        EXPECT_EQ(t.draws, 1);  // the body runs on the switching turn too
        EXPECT_EQ(t.updates, 1);
    }
}

// The landing sets 480 and runs the hover once; 480 more turns follow, the last of which
// borrows, and act_start runs on the turn after that.
TEST(DrivenSpriteHover, FirstHoverRunsFourHundredEightyOneTurns) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    flat_sine(m, 0);
    place_sprite(m, BRAKE);
    m.write32(SPRITE + 60, 0x00001000);
    m.write32(SPRITE + 12, 0);
    turn(m);  // lands, first hover turn
    int hover_turns = 1;
    while (m.read32(SPRITE) == HOVER && hover_turns < 1000) {
        turn(m);
        ++hover_turns;
    }
    EXPECT_EQ(hover_turns, 481);
    EXPECT_EQ(m.read32(SPRITE), ACT_START);
    EXPECT_TRUE(t.actions.empty());
    turn(m);
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x4A}));
    EXPECT_EQ(m.read32(SPRITE), ACT_WAIT);
}

// With every animation ending on the object step of its first drawn turn, the sequence starts
// $4A once, $4B eight times and $4C once, then the second hover with action $47.
TEST(DrivenSpriteHover, ActSequencePlaysFortyBEightTimesThenFortyCAndRehovers) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    flat_sine(m, 0);
    place_sprite(m, ACT_START);
    m.write32(SPRITE + 12, 0);
    t.end_animation = true;
    std::vector<uint32_t> handlers;
    for (int i = 0; i < 12 && m.read32(SPRITE) != HOVER; ++i) {
        turn(m);
        handlers.push_back(m.read32(SPRITE));
    }
    const std::vector<uint16_t> want = {0x4A, 0x4B, 0x4B, 0x4B, 0x4B, 0x4B, 0x4B, 0x4B, 0x4B, 0x4C, 0x47};
    EXPECT_EQ(t.actions, want);
    expect_each_action_marked(t);
    EXPECT_EQ(handlers.back(), HOVER);
    EXPECT_EQ(m.read32(SPRITE + 12), DEPART_START);
    EXPECT_EQ(m.read16(SPRITE + 22), 299);  // 300, then the hover body's first step
    EXPECT_EQ(m.read8(SPRITE + 148), 0xC0);
    EXPECT_EQ(t.draws, static_cast<int>(handlers.size()));  // every turn of the sequence draws
}

// An animation flag that is already set when an action starts cannot end the wait at once:
// the action start clears it. A wait handler that finds it clear only bobs and draws.
TEST(DrivenSpriteHover, WaitHandlersHoldWhileTheAnimationRuns) {
    for (uint32_t handler : {ACT_WAIT, REPEAT, ACT_END}) {
        SCOPED_TRACE(handler);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        flat_sine(m, 0);
        place_sprite(m, handler);
        m.write8(SPRITE + 126, 0x7F);
        m.write16(SPRITE + 22, 5);
        turn(m);
        EXPECT_EQ(m.read32(SPRITE), handler);
        EXPECT_TRUE(t.actions.empty());
        EXPECT_EQ(m.read16(SPRITE + 22), 5);
        EXPECT_EQ(t.draws, 1);
    }
}

TEST(DrivenSpriteHover, EndedAnimationLeadsOnPerHandler) {
    struct Case {
        const char* what;
        uint32_t handler;
        uint16_t countdown;
        uint16_t action;
        uint32_t next;
        uint16_t countdown_after;
    };
    const Case cases[] = {
        {"act wait resets the count to 8 and starts $4B", ACT_WAIT, 0, 0x4B, REPEAT, 7},
        {"repeat keeps counting down", REPEAT, 3, 0x4B, REPEAT, 2},
        {"repeat at 0 borrows into $4C", REPEAT, 0, 0x4C, ACT_END, 0xFFFF},
        {"repeat at $8000 does not borrow", REPEAT, 0x8000, 0x4B, REPEAT, 0x7FFF},
        {"repeat at $8001 does not borrow", REPEAT, 0x8001, 0x4B, REPEAT, 0x8000},
        {"repeat at $FFFF does not borrow", REPEAT, 0xFFFF, 0x4B, REPEAT, 0xFFFE},
        {"act end starts the second hover", ACT_END, 0, 0x47, HOVER, 299},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        flat_sine(m, 0);
        place_sprite(m, c.handler);
        m.write8(SPRITE + 126, 0x80);
        m.write16(SPRITE + 22, c.countdown);
        m.write32(SPRITE + 12, 0);
        turn(m);
        EXPECT_EQ(t.actions, (std::vector<uint16_t>{c.action}));
        expect_each_action_marked(t);
        EXPECT_EQ(m.read32(SPRITE), c.next);
        EXPECT_EQ(m.read16(SPRITE + 22), c.countdown_after);
        EXPECT_EQ(t.draws, 1);  // the new state's body draws on the same turn
    }
}

}  // namespace
