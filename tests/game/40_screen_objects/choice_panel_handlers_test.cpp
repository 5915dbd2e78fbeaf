// The choice panels' handler chain, pass by pass against the controller's choice_phase: the
// start wait, the twelve-pass slide-in and its $FFE8 answer, the cursor highlight and the choice,
// the exit wait and the twelve-pass slide-out that answers $FFE4 and ends the panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/choice_panel_services.h"

namespace {

using namespace choice_panels;

constexpr uint32_t WAIT_START = 0x02043E, SLIDE_IN = 0x02045A, FOLLOW_CURSOR = 0x02048E,
                   WAIT_EXIT = 0x0204FC, SLIDE_OUT = 0x020536;

struct Panel {
    GameMachine m;
    Services s;
    Panel(uint32_t handler, uint16_t phase) {
        install_panel_services(m, s);
        m.write32(TASK + HANDLER, handler);
        m.write16(CONTROLLER + CHOICE_PHASE, phase);
    }
    // One pass of the task system for this panel.
    void pass() {
        s.forget_routines();
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
};

TEST(ChoicePanelWaitStart, OnlyTheStartSignalStartsTheSlideIn) {
    for (uint16_t phase : {0x0000, 0xFFDB, 0xFFDD, 0xFFE8, 0xFFE6, 0xFFE1, 0xFFE4, 0x00DC}) {
        SCOPED_TRACE(phase);
        Panel p(WAIT_START, phase);
        p.m.write16(TASK + COUNTDOWN, 11);
        p.pass();
        EXPECT_TRUE(p.s.routines().empty());  // neither moved nor displayed
        EXPECT_EQ(p.m.read32(TASK + HANDLER), WAIT_START);
        EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 11);
    }
}

// With the count at 11 the panel moves on eleven passes; the twelfth answers $FFE8, stops it
// and shows it without moving, in the same pass already watching the cursor.
TEST(ChoicePanelSlideIn, MovesElevenPassesThenAnswersInPlace) {
    Panel p(WAIT_START, PHASE_START);
    p.m.write16(TASK + COUNTDOWN, 11);
    p.m.write32(TASK + VEL_X, 0x00010000);
    p.m.write32(TASK + VEL_HEIGHT, 0xFFF08000);  // both words non-zero: the whole long is cleared
    p.m.write16(TASK + PANEL_INDEX, 1);
    p.m.write16(CONTROLLER + CHOICE_CURSOR, 3);
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        p.pass();
        EXPECT_EQ(p.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(p.m.read32(TASK + HANDLER), SLIDE_IN);
        EXPECT_EQ(p.m.read16(CONTROLLER + CHOICE_PHASE), PHASE_START);
        EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 11 - n);
    }
    p.pass();
    EXPECT_EQ(p.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(p.m.read16(CONTROLLER + CHOICE_PHASE), PHASE_IN_PLACE);
    EXPECT_EQ(p.m.read32(TASK + HANDLER), FOLLOW_CURSOR);
    EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 0xFFFF);
    EXPECT_EQ(p.m.read32(TASK + VEL_X), 0u);
    EXPECT_EQ(p.m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(p.m.read32(TASK + POS_X), 11u * 0x00010000);
    EXPECT_EQ(p.m.read32(TASK + HEIGHT), 11u * 0xFFF08000);
}

// Cursor watch: the byte +112 follows the cursor every pass; on $FFE6 the panel under the cursor
// flags itself chosen and starts its action + 1; every panel then waits for the exit in the same
// pass. A cursor outside 0-3 marks no panel.
TEST(ChoicePanelFollowCursor, HighlightAndChoice) {
    struct Case {
        uint16_t index, cursor, phase;
        uint8_t display;
        bool chosen;
        uint32_t next;
    };
    for (const Case& c : {Case{2, 2, PHASE_IN_PLACE, 0xA7, false, FOLLOW_CURSOR},
                          Case{2, 1, PHASE_IN_PLACE, 0x00, false, FOLLOW_CURSOR},
                          Case{0, 0, PHASE_LEAVE, 0xA7, false, FOLLOW_CURSOR},
                          Case{3, 0, PHASE_START, 0x00, false, FOLLOW_CURSOR},
                          Case{2, 2, PHASE_CHOSEN, 0xA7, true, WAIT_EXIT},
                          Case{2, 3, PHASE_CHOSEN, 0x00, false, WAIT_EXIT},
                          Case{1, 7, PHASE_CHOSEN, 0x00, false, WAIT_EXIT},
                          Case{3, 0x0103, PHASE_CHOSEN, 0x00, false, WAIT_EXIT}}) {
        SCOPED_TRACE(testing::Message() << c.index << " cursor " << c.cursor << " phase " << c.phase);
        Panel p(FOLLOW_CURSOR, c.phase);
        p.m.write16(TASK + PANEL_INDEX, c.index);
        p.m.write16(CONTROLLER + CHOICE_CURSOR, c.cursor);
        p.m.write8(TASK + HIGHLIGHT, 0xA7);
        p.m.write8(TASK + DISPLAY_BYTE, 0x55);
        p.m.write16(TASK + ACTION, 0x0014);
        p.pass();
        EXPECT_EQ(p.m.read8(TASK + DISPLAY_BYTE), c.display);
        EXPECT_EQ(p.m.read16(TASK + CHOSEN), c.chosen ? 0xFFFF : 0);
        EXPECT_EQ(p.s.actions(), c.chosen ? std::vector<uint16_t>{0x15} : std::vector<uint16_t>{});
        EXPECT_FALSE(p.s.action_without_bit_6());
        EXPECT_EQ(p.m.read32(TASK + HANDLER), c.next);
        EXPECT_EQ(p.s.count(UPDATE), 1);
        EXPECT_EQ(p.s.count(DISPLAY), 1);
        EXPECT_EQ(p.m.read16(CONTROLLER + CHOICE_PHASE), c.phase);
    }
}

// Waiting for the exit: phases other than $FFE1 keep the panel shown where it is.
TEST(ChoicePanelWaitExit, WaitsForTheLeaveSignal) {
    for (uint16_t phase : {PHASE_CHOSEN, PHASE_IN_PLACE, PHASE_START, PHASE_GONE, uint16_t{0xFFE2}}) {
        SCOPED_TRACE(phase);
        Panel p(WAIT_EXIT, phase);
        p.m.write32(TASK + EXIT_VEL_X, 0x00100000);
        p.pass();
        EXPECT_EQ(p.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(p.m.read32(TASK + HANDLER), WAIT_EXIT);
        EXPECT_EQ(p.m.read32(TASK + VEL_X), 0u);
    }
}

// On $FFE1 the exit velocities are loaded and the panel moves on twelve passes; the twelfth
// answers $FFE4 and leaves remove_task as its handler, still moving and shown.
TEST(ChoicePanelSlideOut, MovesTwelvePassesThenAnswersAndEnds) {
    Panel p(WAIT_EXIT, PHASE_LEAVE);
    p.m.write32(TASK + EXIT_VEL_X, 0x00030000);
    p.m.write32(TASK + EXIT_VEL_HEIGHT, 0xFFFF8000);
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        p.pass();
        EXPECT_EQ(p.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(p.m.read32(TASK + HANDLER), SLIDE_OUT);
        EXPECT_EQ(p.m.read16(CONTROLLER + CHOICE_PHASE), PHASE_LEAVE);
        EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 11 - n);
    }
    EXPECT_EQ(p.m.read32(TASK + VEL_X), 0x00030000u);
    EXPECT_EQ(p.m.read32(TASK + VEL_HEIGHT), 0xFFFF8000u);
    p.pass();
    EXPECT_EQ(p.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(p.m.read16(CONTROLLER + CHOICE_PHASE), PHASE_GONE);
    EXPECT_EQ(p.m.read32(TASK + HANDLER), REMOVE_TASK);
    EXPECT_EQ(p.m.read32(TASK + POS_X), 12u * 0x00030000);
    EXPECT_EQ(p.m.read32(TASK + HEIGHT), 12u * 0xFFFF8000);
}

// Both slides end on the borrow of their count, not on its sign: $8001 and $FFFF go on.
TEST(ChoicePanelSlides, EndOnTheBorrowOfTheCountNotOnItsSign) {
    struct Case {
        uint32_t handler;
        uint16_t count;
        bool ends;
    };
    for (const Case& c : {Case{SLIDE_IN, 0x8001, false}, Case{SLIDE_IN, 0xFFFF, false}, Case{SLIDE_IN, 0x0001, false},
                          Case{SLIDE_IN, 0x0000, true}, Case{SLIDE_OUT, 0x8001, false},
                          Case{SLIDE_OUT, 0xFFFF, false}, Case{SLIDE_OUT, 0x0001, false},
                          Case{SLIDE_OUT, 0x0000, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " count " << c.count);
        const bool in = c.handler == SLIDE_IN;
        Panel p(c.handler, in ? PHASE_START : PHASE_LEAVE);
        p.m.write16(TASK + COUNTDOWN, c.count);
        p.m.write16(TASK + PANEL_INDEX, 1);
        p.m.write16(CONTROLLER + CHOICE_CURSOR, 3);
        p.pass();
        EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
        const uint32_t next = in ? FOLLOW_CURSOR : REMOVE_TASK;
        EXPECT_EQ(p.m.read32(TASK + HANDLER), c.ends ? next : c.handler);
        const uint16_t answer = in ? PHASE_IN_PLACE : PHASE_GONE;
        EXPECT_EQ(p.m.read16(CONTROLLER + CHOICE_PHASE), c.ends ? answer : (in ? PHASE_START : PHASE_LEAVE));
    }
}

// The whole chain in order, as one panel sees the controller's phases.
TEST(ChoicePanelChain, FromStartToEnd) {
    Panel p(WAIT_START, 0);
    p.m.write16(TASK + COUNTDOWN, 11);
    p.m.write16(TASK + PANEL_INDEX, 1);
    p.m.write8(TASK + HIGHLIGHT, 0xF9);
    p.m.write16(CONTROLLER + CHOICE_CURSOR, 1);
    p.pass();
    EXPECT_EQ(p.m.read32(TASK + HANDLER), WAIT_START);
    p.m.write16(CONTROLLER + CHOICE_PHASE, PHASE_START);
    for (int n = 0; n < 12; ++n) p.pass();
    EXPECT_EQ(p.m.read16(CONTROLLER + CHOICE_PHASE), PHASE_IN_PLACE);
    EXPECT_EQ(p.m.read8(TASK + DISPLAY_BYTE), 0xF9);
    p.m.write16(CONTROLLER + CHOICE_PHASE, PHASE_CHOSEN);
    p.pass();
    EXPECT_EQ(p.m.read16(TASK + CHOSEN), 0xFFFF);
    EXPECT_EQ(p.m.read32(TASK + HANDLER), WAIT_EXIT);
    p.m.write16(CONTROLLER + CHOICE_PHASE, PHASE_LEAVE);
    for (int n = 0; n < 12; ++n) p.pass();
    EXPECT_EQ(p.m.read16(CONTROLLER + CHOICE_PHASE), PHASE_GONE);
    EXPECT_EQ(p.m.read32(TASK + HANDLER), REMOVE_TASK);
}

// Later entries that start from a branch or from A3 as they find them.
TEST(ChoicePanelEntries, BranchEntriesDecideByTheFlagsTheyFind) {
    {
        SCOPED_TRACE("$0204CC with Z set: the choice");
        Panel p(FOLLOW_CURSOR, PHASE_START);
        p.m.write16(TASK + ACTION, 0x0020);
        set_ccr(p.m, 0x04);
        const Counters before = counters();
        p.m.run_block(0x0204CC);
        expect_added(before, 82, 6);
        EXPECT_EQ(pending_call(p.m), (RecordedCall{SET_ACTION, 0x0204F6}));
        EXPECT_EQ(p.m.read16(TASK + CHOSEN), 0xFFFF);
        EXPECT_EQ(p.m.d(0) & 0xFFFF, 0x21u);
    }
    {
        SCOPED_TRACE("$0204CC with Z clear: display only");
        Panel p(FOLLOW_CURSOR, PHASE_START);
        set_ccr(p.m, 0x00);
        const Counters before = counters();
        p.m.run_block(0x0204CC);
        expect_added(before, 32, 2);
        EXPECT_EQ(pending_call(p.m), (RecordedCall{UPDATE, 0x0204D6}));
        EXPECT_EQ(p.m.read16(TASK + CHOSEN), 0);
    }
    {
        SCOPED_TRACE("$020506 reads the phase through the A3 it is entered with");
        Panel p(WAIT_EXIT, 0);
        p.m.write16(0x100800 + CHOICE_PHASE, PHASE_LEAVE);
        p.m.a(3) = 0x100800;
        p.m.write32(TASK + EXIT_VEL_X, 0x00050000);
        p.m.run_block(0x020506);
        EXPECT_EQ(p.m.read32(TASK + VEL_X), 0x00050000u);
        EXPECT_EQ(p.m.read32(TASK + HANDLER), SLIDE_OUT);
    }
}

}  // namespace
