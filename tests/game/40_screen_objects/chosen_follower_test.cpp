// The chosen follower of choice panel 1: its construction pass (also when the panel is already
// chosen), the switch to action $11 once, its highlight taken from its own +130, and the pass in
// which the panel's word +128 reads $FFFF, which removes it without drawing it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/choice_followers_fixture.h"

namespace {

using namespace choice_followers;

// Runs the follower's handlers against a panel record at OWNER and checks what each pass copies,
// starts and draws. INIT goes straight on into the work of WAIT, and WAIT moves to FOLLOW once the
// panel's chosen word is non-zero. Both handlers copy the panel's position and set the highlight
// before the removal check decides whether the pass draws.
constexpr uint32_t INIT = 0x020562, WAIT = 0x020588, FOLLOW = 0x0205B0, PANEL_RECORD = 0x0207BE;
constexpr uint32_t OWN_VALUE = 130;

TEST(ChosenFollower, ConstructionPassStartsItsActionAndFollowsAtOnce) {
    struct Case {
        uint16_t chosen;
        std::vector<uint16_t> actions;
        uint32_t next;
    };
    // With the panel already chosen, the construction pass starts both actions in order, $10 then
    // $11, and skips WAIT as the next handler.
    for (const Case& c : {Case{0, {0x10}, WAIT}, Case{0xFFFF, {0x10, 0x11}, FOLLOW}}) {
        SCOPED_TRACE(c.chosen);
        ChildRun t;
        t.owner_at(0x00500000, 0x00120000, 0x00300000);
        t.m.write16(OWNER + CHOSEN, c.chosen);
        t.start(INIT);
        t.pass();
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{PANEL_RECORD}));
        EXPECT_EQ(t.s.actions(), c.actions);
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read8(TASK + OWN_VALUE), 1);
        EXPECT_EQ(t.handler(), c.next);
        EXPECT_EQ(t.m.read32(TASK + POS_X), 0x00500000u);
        EXPECT_EQ(t.m.read32(TASK + POS_Y), 0x00120000u);
        EXPECT_EQ(t.m.read32(TASK + HEIGHT), 0x00300000u);
        EXPECT_TRUE(t.drawn());
    }
}

TEST(ChosenFollower, ChosenOnlyOnceThenNoLongerReadsThePanel) {
    ChildRun t;
    t.start(WAIT);
    t.pass();
    EXPECT_TRUE(t.s.actions().empty());
    EXPECT_EQ(t.handler(), WAIT);
    t.m.write16(OWNER + CHOSEN, 1);
    t.pass();
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x11}));
    EXPECT_EQ(t.handler(), FOLLOW);
    EXPECT_TRUE(t.drawn());
    // The move to FOLLOW is one-way: clearing the chosen word neither restarts an action nor
    // brings WAIT back, while the position is still copied. The empty action list expected below
    // relies on the log covering the latest pass only.
    t.m.write16(OWNER + CHOSEN, 0);
    t.owner_at(0x00010000, 0x00020000, 0x00030000);
    t.pass();
    EXPECT_TRUE(t.s.actions().empty());
    EXPECT_EQ(t.handler(), FOLLOW);
    EXPECT_EQ(t.m.read32(TASK + POS_X), 0x00010000u);
    EXPECT_EQ(t.m.read32(TASK + HEIGHT), 0x00030000u);
    EXPECT_TRUE(t.drawn());
}

TEST(ChosenFollower, HighlightIsItsOwnValueWhileThePanelIsLit) {
    struct Case {
        uint32_t handler;
        uint8_t panel_highlight, own_value, before;
        uint8_t expected;
    };
    // The panel's byte is only tested for non-zero, never copied: 0x80 gives the own value 0x01,
    // and 0x46 gives 0x07. In each case the starting byte differs from the expected one, so a pass
    // that leaves the highlight unwritten fails.
    for (const Case& c : {Case{WAIT, 0x00, 0x01, 0x55, 0x00}, Case{WAIT, 0x80, 0x01, 0x00, 0x01},
                          Case{FOLLOW, 0x46, 0x07, 0x00, 0x07}, Case{FOLLOW, 0x00, 0x07, 0x07, 0x00}}) {
        // The cast prints the byte as a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << c.handler << " " << int(c.panel_highlight));
        ChildRun t;
        t.m.write8(OWNER + HIGHLIGHT, c.panel_highlight);
        t.m.write8(TASK + OWN_VALUE, c.own_value);
        t.m.write8(TASK + HIGHLIGHT, c.before);
        t.start(c.handler);
        t.pass();
        EXPECT_EQ(t.m.read8(TASK + HIGHLIGHT), c.expected);
        EXPECT_TRUE(t.drawn());
    }
}

TEST(ChosenFollower, PanelGoneRemovesItWithoutDrawing) {
    for (uint32_t handler : {WAIT, FOLLOW}) {
        SCOPED_TRACE(handler);
        ChildRun t;
        t.owner_at(0x00400000, 0x00080000, 0x00200000);
        t.m.write8(OWNER + HIGHLIGHT, 1);
        t.m.write8(TASK + OWN_VALUE, 1);
        t.m.write16(OWNER + WORD_128, 0xFFFF);
        t.start(handler);
        t.pass();
        // The pass ends by storing REMOVE_TASK as the handler, from WAIT as well as from FOLLOW.
        EXPECT_EQ(t.handler(), REMOVE_TASK);
        EXPECT_TRUE(t.untouched());
        // The position copy and the highlight still happen in the removal pass.
        EXPECT_EQ(t.m.read32(TASK + POS_X), 0x00400000u);
        EXPECT_EQ(t.m.read32(TASK + POS_Y), 0x00080000u);
        EXPECT_EQ(t.m.read32(TASK + HEIGHT), 0x00200000u);
        EXPECT_EQ(t.m.read8(TASK + HIGHLIGHT), 1);
    }
    // A word +128 one away from $FFFF keeps it.
    ChildRun t;
    // 0xFFFE is also negative as a signed word, so this pins the removal test to equality with
    // $FFFF rather than to the sign.
    t.m.write16(OWNER + WORD_128, 0xFFFE);
    t.start(FOLLOW);
    t.pass();
    EXPECT_EQ(t.handler(), FOLLOW);
    EXPECT_TRUE(t.drawn());
}

}  // namespace
