// The board scene parent after its first run: variant B's slot latch and text-layer wait, the
// phase-2, phase-3 and phase-15 waits (report before buttons; held buttons in phase 2, newly
// pressed ones after), the closing task, the hand-back of $FFF6 to the game-flow task and the
// idle handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "41_scene_helpers/board_scene_services.h"

namespace {

using namespace board_scene;

TEST(BoardSceneB, LatchesTheSlotsThenWaitsForTheTextLayer) {
    for (uint8_t mask : {0x00, 0x0F, 0x80, 0x7E}) {
        SCOPED_TRACE(int(mask));
        SceneRun r;
        r.start(LATCH_SLOTS, 2);
        r.m.write8(SLOT_MASK, mask);
        r.m.write8(SLOT_MASK_LATCHED, 0x55);
        r.pass();
        EXPECT_EQ(r.m.read8(SLOT_MASK_LATCHED), mask);
        EXPECT_EQ(r.m.read8(SLOT_MASK), mask | 0x80);
        EXPECT_EQ(r.handler(), START_TEXT_CLEAR);
    }

    SceneRun r;
    r.start(START_TEXT_CLEAR, 2);
    r.m.write8(SCREEN_STATE, 0);
    r.pass();  // the first turn sees its own $FF
    EXPECT_EQ(r.m.read8(SCREEN_STATE), 0xFF);
    EXPECT_EQ(r.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(r.handler(), WAIT_TEXT_CLEAR);

    r.m.write8(SCREEN_STATE_REQUEST, 0);
    r.m.write8(SCREEN_STATE, 3);
    r.pass();
    EXPECT_EQ(r.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(r.handler(), WAIT_TEXT_CLEAR);

    r.m.write8(SCREEN_STATE_REQUEST, 0);
    r.m.write8(SCREEN_STATE, 0);
    r.pass();
    EXPECT_EQ(r.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(r.handler(), PHASE_2);
    EXPECT_EQ(r.phase(), 2);
}

// One turn of a phase handler: the report, the buttons, and what it leads to.
TEST(BoardScenePhases, ReportBeforeButtonsAndTheRightButtonByte) {
    enum Outcome { STAY, NEXT_PHASE, SKIP, CLOSE };
    struct Case {
        uint32_t handler;
        uint16_t phase, report;
        uint8_t pressed, held;
        Outcome outcome;
        bool reads_input;
    };
    const Case cases[] = {
        // Phase 2: $FFFE leads to phase 3; a held button skips to phase 15.
        {PHASE_2, 2, 0xFFFE, 0xF0, 0xF0, NEXT_PHASE, false},
        {PHASE_2, 2, 0xFFFD, 0, 0, STAY, true},
        {PHASE_2, 2, 0xFFFF, 0, 0, STAY, true},
        {PHASE_2, 2, 0, 0, 0x10, SKIP, true},
        {PHASE_2, 2, 0, 0, 0x80, SKIP, true},
        {PHASE_2, 2, 0, 0xF0, 0x0F, STAY, true},
        // Phase 3: $FFFD closes; a newly pressed button skips to phase 15.
        {PHASE_3, 3, 0xFFFD, 0xF0, 0xF0, CLOSE, false},
        {PHASE_3, 3, 0xFFFE, 0, 0, STAY, true},
        {PHASE_3, 3, 0, 0x20, 0, SKIP, true},
        {PHASE_3, 3, 0, 0x40, 0x0F, SKIP, true},
        {PHASE_3, 3, 0, 0x0F, 0xF0, STAY, true},
        // Phase 15: $FFFD or a further press closes.
        {PHASE_15, 15, 0xFFFD, 0, 0, CLOSE, false},
        {PHASE_15, 15, 0xFFFE, 0, 0, STAY, true},
        {PHASE_15, 15, 0, 0x80, 0, CLOSE, true},
        {PHASE_15, 15, 0, 0x0F, 0xF0, STAY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " report " << c.report << " pressed "
                                        << int(c.pressed) << " held " << int(c.held));
        SceneRun r;
        r.start(c.handler, c.phase);
        r.m.write16(TASK + REPORT, c.report);
        r.m.write16(TASK + COUNTDOWN, 0x0123);
        r.pressed = c.pressed;
        r.held = c.held;
        r.pass();
        EXPECT_EQ(r.input_reads, c.reads_input ? 1 : 0);
        switch (c.outcome) {
        case STAY:
            EXPECT_EQ(r.handler(), c.handler);
            EXPECT_EQ(r.phase(), c.phase);
            EXPECT_TRUE(r.s.created().empty());
            break;
        case NEXT_PHASE:
            EXPECT_EQ(r.handler(), PHASE_3);
            EXPECT_EQ(r.phase(), 3);
            break;
        case SKIP:
            EXPECT_EQ(r.handler(), PHASE_15);
            EXPECT_EQ(r.phase(), 15);
            EXPECT_TRUE(r.s.created().empty());
            break;
        case CLOSE:
            EXPECT_EQ(r.s.created(), (std::vector<Created>{{CLOSING_TASK, 0x9000, TASK}}));
            EXPECT_EQ(r.m.read16(TASK + COUNTDOWN), 0);
            EXPECT_EQ(r.handler(), AWAIT_CLOSING_END);  // and it waits: +22 is 0
            EXPECT_EQ(r.phase(), c.phase);
            EXPECT_EQ(r.m.read16(GAME_FLOW + DONE_CODE), 0);
            break;
        }
    }
}

TEST(BoardSceneEnd, NegativeCountdownHandsBackFFF6AndIdles) {
    for (uint16_t countdown : {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF, 0xFFF0}) {
        SCOPED_TRACE(countdown);
        const bool ends = countdown & 0x8000;
        SceneRun r;
        r.start(AWAIT_CLOSING_END, 15);
        r.m.write16(TASK + COUNTDOWN, countdown);
        r.m.write16(GAME_FLOW + DONE_CODE, 0);
        r.pass();
        EXPECT_EQ(r.m.read16(GAME_FLOW + DONE_CODE), ends ? 0xFFF6 : 0);
        EXPECT_EQ(r.handler(), ends ? IDLE : AWAIT_CLOSING_END);
    }
}

// From the arrival report to the idle handler, turn by turn.
TEST(BoardSceneEnd, IdleParentIgnoresReportsAndButtons) {
    SceneRun r;
    r.start(PHASE_3, 3);
    r.m.write16(TASK + REPORT, 0xFFFD);
    r.pass();
    ASSERT_EQ(r.handler(), AWAIT_CLOSING_END);
    r.pass();
    EXPECT_EQ(r.handler(), AWAIT_CLOSING_END);
    r.m.write16(TASK + COUNTDOWN, 0xFFFF);  // the closing task is done
    r.pass();
    EXPECT_EQ(r.m.read16(GAME_FLOW + DONE_CODE), 0xFFF6);
    ASSERT_EQ(r.handler(), IDLE);

    r.m.write16(GAME_FLOW + DONE_CODE, 0);
    r.pressed = r.held = 0xF0;
    r.pass();
    EXPECT_EQ(r.input_reads, 0);
    EXPECT_TRUE(r.s.routines().empty());
    EXPECT_EQ(r.handler(), IDLE);
    EXPECT_EQ(r.phase(), 3);
    EXPECT_EQ(r.m.read16(GAME_FLOW + DONE_CODE), 0);
}

}  // namespace
