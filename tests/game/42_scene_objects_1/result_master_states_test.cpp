// The result scene master from the end of its first state to its idle state: the palette list
// and the scene's opening, the fades, the waits with their counts, the phases the figures act on,
// the reports it waits for, the buttons, the ending and the hand-back to the game-flow task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t FIRST_STATE_END = 0x023008, LATCH_SLOTS = 0x02304A, START_FADES = 0x02305E,
                   OPENING_WAIT = 0x0230A0, PHASE_2 = 0x0230C0, WAIT_WINNER = 0x0230D6,
                   PHASE_3 = 0x0230F8, WAIT_REPORTS = 0x02311E, CLOSING_WAIT = 0x023156,
                   CLOSING_WAIT_HANDLER = 0x023168, WAIT_FADE_OUT = 0x0231AE, IDLE = 0x0231CE;
constexpr uint16_t BUTTON_A = 0x0010, BUTTON_D = 0x0080, NOT_A_BUTTON = 0xFF0F;  // bits outside 4-7

void expect_ending(Scene& t) {
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.phase(), 0xFFFF);
    EXPECT_EQ(t.m.read16(EXIT_CODE), 0xFFFF);
    EXPECT_EQ(t.countdown(), 0);
    ASSERT_FALSE(t.s.created().empty());
    EXPECT_EQ(t.s.created().back(), (Created{FADE_OUT_TASK, 0x9000, MASTER}));
    EXPECT_EQ(t.handler(), WAIT_FADE_OUT);
}

// The first state goes on after the WINNER's creation: palette set, slot $7D, the fighter's pair
// and the scene's pairs into the list at +160, the screen change and sound $0034.
TEST(ResultMaster, FirstStateEndsWithTheFadeListAndTheScreenChange) {
    Scene t;
    t.s.stand_in(ADD_FIGHTER_FADE, [](services::ServiceContext& g) { g.a(6) += 4; });
    t.s.stand_in(REGISTER_SCENE_FADE);
    t.m.write16(PALETTE_SET, 0x8013);
    t.m.write16(EXIT_CODE, 0xFFFF);
    t.m.a(4) = MASTER;
    ASSERT_TRUE(t.m.call(FIRST_STATE_END));
    EXPECT_EQ(t.palette_sets(), std::vector<uint16_t>{0x8013});
    EXPECT_EQ(t.claims(), std::vector<uint32_t>{0x007D000E});
    // A6 of add_fighter_fade_entry, then of register_scene_fade.
    std::vector<uint32_t> fade_calls;
    for (const services::ServiceCall& c : t.s.calls())
        if (c.routine == ADD_FIGHTER_FADE || c.routine == REGISTER_SCENE_FADE) fade_calls.push_back(c.a(6));
    EXPECT_EQ(fade_calls, (std::vector<uint32_t>{MASTER + 160, MASTER + 164}));
    EXPECT_EQ(t.m.read16(EXIT_CODE), 0);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x0034});
    EXPECT_EQ(t.handler(), LATCH_SLOTS);
}

TEST(ResultMaster, LatchesTheSlotMaskAndSetsItsBit7) {
    for (uint8_t mask : {0x00, 0x25, 0xA5}) {
        Scene t;
        t.m.write32(MASTER, LATCH_SLOTS);
        t.m.write8(DISPLAY_SLOT_MASK, mask);
        t.pass();
        EXPECT_EQ(t.m.read8(LATCHED), mask);
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), mask | 0x80);
        EXPECT_EQ(t.handler(), START_FADES);
    }
}

// Sequence 4 on key $7D to $0B45, then on every pair of the list up to the end word; then the
// opening wait's first test in the same turn.
TEST(ResultMaster, StartsTheFadesOfTheWholeList) {
    struct Case {
        std::vector<uint16_t> list;
        std::vector<Sequence> expected;
    };
    const std::vector<Case> cases = {
        {{0x0012, 0x0345, 0xFFFF}, {{0x7D, 0x0B45, 4}, {0x0012, 0x0345, 4}}},
        {{0x0012, 0x0345, 0x0020, 0x0400, 0x7FFF, 0x0001, 0x8000},
         {{0x7D, 0x0B45, 4}, {0x0012, 0x0345, 4}, {0x0020, 0x0400, 4}, {0x7FFF, 0x0001, 4}}},
        {{0xFFFF}, {{0x7D, 0x0B45, 4}}},
    };
    for (const Case& c : cases) {
        Scene t;
        t.m.write32(MASTER, START_FADES);
        for (size_t i = 0; i < c.list.size(); ++i) t.m.write16(MASTER + PALETTE_LIST + 2 * i, c.list[i]);
        t.pass();
        EXPECT_EQ(t.sequences(), c.expected);
        EXPECT_EQ(t.phase(), 1);
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(t.input_reads(), 1);
        EXPECT_EQ(t.countdown(), 44);
        EXPECT_EQ(t.handler(), OPENING_WAIT);
    }
}

// The walk over the list is a loop: cut by the budget at its head, it resumes where it stopped.
TEST(ResultMaster, FadeWalkResumesAtItsHead) {
    Scene t;
    const std::vector<uint16_t> list = {0x0012, 0x0345, 0x0020, 0x0400, 0xFFFF};
    for (size_t i = 0; i < list.size(); ++i) t.m.write16(MASTER + PALETTE_LIST + 2 * i, list[i]);
    t.m.a(4) = MASTER;
    t.m.a(6) = MASTER + PALETTE_LIST + 4;  // after the first pair
    t.m.run_block(0x02308A, 0);             // back from the first pair's sequence
    EXPECT_EQ(t.m.pc(), 0x02307Au);
    EXPECT_EQ(t.m.a(6), MASTER + PALETTE_LIST + 4);
    ASSERT_TRUE(t.m.call(0x02307A));
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x0020, 0x0400, 4}}));
    EXPECT_EQ(t.handler(), OPENING_WAIT);
}

// 46 tests of the opening wait, the first in the fades' turn; phase 2 on the turn after.
TEST(ResultMaster, OpeningWaitLasts46TestsThenPhase2) {
    Scene t;
    t.m.write16(MASTER + PALETTE_LIST, 0xFFFF);
    t.m.write32(MASTER, START_FADES);
    int tests = 0;
    while (t.handler() != PHASE_2 && tests < 100) {
        t.pass();
        ++tests;
    }
    EXPECT_EQ(tests, 46);
    EXPECT_EQ(t.input_reads(), 46);
    EXPECT_EQ(t.phase(), 1);
    t.m.write32(SCROLL_LONG, 0x12345678);
    t.pass();
    EXPECT_EQ(t.phase(), 2);
    EXPECT_EQ(t.m.read32(SCROLL_LONG), 0x00020000u);
    EXPECT_EQ(t.handler(), WAIT_WINNER);
}

// A button in the fades' turn ends the scene in that turn: the phase goes from 1 to -1.
TEST(ResultMaster, ButtonInTheFadeTurnEndsTheSceneAtOnce) {
    for (uint16_t button : {BUTTON_A, BUTTON_D}) {
        Scene t;
        t.m.write16(MASTER + PALETTE_LIST, 0xFFFF);
        t.m.write32(MASTER, START_FADES);
        t.buttons = {static_cast<uint16_t>(button | NOT_A_BUTTON)};
        t.pass();
        expect_ending(t);
        EXPECT_EQ(t.s.created().size(), 1u);
    }
}

TEST(ResultMaster, OtherInputBitsAreNoButton) {
    Scene t;
    t.m.write32(MASTER, OPENING_WAIT);
    t.m.write16(MASTER + COUNTDOWN, 5);
    t.buttons = {0xFF0F};
    t.pass();
    EXPECT_EQ(t.countdown(), 4);
    EXPECT_EQ(t.handler(), OPENING_WAIT);
}

// State 6 waits for the WINNER's -2; a button ends the scene.
TEST(ResultMaster, WaitForTheWinnersWalk) {
    struct Case {
        uint16_t report, buttons;
        uint32_t next;
    };
    const Case cases[] = {{0x0000, 0, WAIT_WINNER}, {0xFFFD, 0, WAIT_WINNER}, {0xFFFE, 0, PHASE_3},
                          {0xFFFE, BUTTON_A, WAIT_FADE_OUT}, {0x0000, BUTTON_D, WAIT_FADE_OUT},
                          {0x0000, NOT_A_BUTTON, WAIT_WINNER}};
    for (const Case& c : cases) {
        Scene t;
        t.m.write32(MASTER, WAIT_WINNER);
        t.m.write16(MASTER + PHASE, 2);
        t.m.write16(MASTER + REPORT, c.report);
        t.buttons = {c.buttons};
        t.pass();
        EXPECT_EQ(t.handler(), c.next) << c.report << " " << c.buttons;
        if (c.buttons & 0xF0) expect_ending(t);
    }
}

// Phase 3: the closing task, the reports cleared (an early -3 does not count), then one test of
// the wait for both reports in the same turn.
TEST(ResultMaster, Phase3CreatesTheClosingTaskAndClearsTheReports) {
    Scene t;
    t.m.write32(MASTER, PHASE_3);
    t.m.write16(MASTER + REPORT, 0xFFFD);
    t.m.write16(MASTER + CLOSING_REPORT, 0xFFFD);
    t.pass();
    EXPECT_EQ(t.phase(), 3);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{CLOSING_TASK, 0x8800, MASTER}}));
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 0);
    EXPECT_EQ(t.m.read16(MASTER + CLOSING_REPORT), 0);
    EXPECT_EQ(t.input_reads(), 1);
    EXPECT_EQ(t.handler(), WAIT_REPORTS);
}

// State 8: both reports -3 go on to the closing wait without reading the buttons; a button only
// hurries the talking figure (scene_exit_code -2) and goes on to the closing wait.
TEST(ResultMaster, WaitForBothReports) {
    struct Case {
        uint16_t report, closing_report, buttons;
        uint32_t next;
        uint16_t exit_code;
        int reads;
    };
    const Case cases[] = {
        {0xFFFD, 0xFFFD, 0, CLOSING_WAIT, 0, 0},
        {0xFFFD, 0xFFFD, BUTTON_A, CLOSING_WAIT, 0, 0},
        {0xFFFD, 0x0000, 0, WAIT_REPORTS, 0, 1},
        {0x0000, 0xFFFD, 0, WAIT_REPORTS, 0, 1},
        {0xFFFE, 0xFFFD, 0, WAIT_REPORTS, 0, 1},
        {0x0000, 0x0000, BUTTON_D, CLOSING_WAIT, 0xFFFE, 1},
        {0x0000, 0x0000, NOT_A_BUTTON, WAIT_REPORTS, 0, 1},
    };
    for (const Case& c : cases) {
        Scene t;
        t.m.write32(MASTER, WAIT_REPORTS);
        t.m.write16(MASTER + PHASE, 3);
        t.m.write16(MASTER + REPORT, c.report);
        t.m.write16(MASTER + CLOSING_REPORT, c.closing_report);
        t.buttons = {c.buttons};
        t.pass();
        EXPECT_EQ(t.handler(), c.next) << c.report << " " << c.closing_report << " " << c.buttons;
        EXPECT_EQ(t.m.read16(EXIT_CODE), c.exit_code);
        EXPECT_EQ(t.input_reads(), c.reads);
        EXPECT_EQ(t.phase(), 3);
    }
}

// The closing wait: phase 4 and 121 tests, the first in the turn that starts it; then the ending,
// which overwrites a hurry code with -1.
TEST(ResultMaster, ClosingWaitLasts121TestsThenEnds) {
    Scene t;
    t.m.write32(MASTER, CLOSING_WAIT);
    t.m.write16(EXIT_CODE, 0xFFFE);
    int tests = 0;
    while (t.handler() != WAIT_FADE_OUT && tests < 200) {
        t.pass();
        ++tests;
        if (tests == 1) {
            EXPECT_EQ(t.phase(), 4);
            EXPECT_EQ(t.handler(), CLOSING_WAIT_HANDLER);
            EXPECT_EQ(t.countdown(), 119);
        }
    }
    EXPECT_EQ(tests, 121);
    expect_ending(t);
}

TEST(ResultMaster, ButtonEndsTheClosingWait) {
    Scene t;
    t.m.write32(MASTER, CLOSING_WAIT_HANDLER);
    t.m.write16(MASTER + PHASE, 4);
    t.m.write16(MASTER + COUNTDOWN, 50);
    t.buttons = {NOT_A_BUTTON, BUTTON_A};
    t.pass();
    EXPECT_EQ(t.countdown(), 49);
    EXPECT_EQ(t.handler(), CLOSING_WAIT_HANDLER);
    t.pass();
    expect_ending(t);
}

// The hand-back: $FFEE into word +34 of the game-flow task once the fade-out task has set the
// countdown word; then the master idles.
TEST(ResultMaster, HandsBackOnlyAfterTheFadeOut) {
    Scene t;
    t.m.write32(MASTER, WAIT_FADE_OUT);
    t.pass();
    t.pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0);
    EXPECT_EQ(t.handler(), WAIT_FADE_OUT);
    t.m.write16(MASTER + COUNTDOWN, 0x8000);
    t.pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0xFFEE);
    EXPECT_EQ(t.handler(), IDLE);
    t.m.write16(FLOW_TASK + DONE_CODE, 0);
    t.pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0);
    EXPECT_EQ(t.handler(), IDLE);
}

// Entries inside instructions: $023182 runs the ending without writing screen_state; $023112
// clears neither report; $0230FC creates the closing task with the A6 it is entered with.
TEST(ResultMaster, EntriesInsideInstructions) {
    {
        Scene t;
        t.m.write8(SCREEN_STATE, 0x33);
        t.m.a(4) = MASTER;
        ASSERT_TRUE(t.m.call(0x023182));
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 0x33);
        EXPECT_EQ(t.phase(), 0xFFFF);
        EXPECT_EQ(t.s.created(), (std::vector<Created>{{FADE_OUT_TASK, 0x9000, MASTER}}));
    }
    {
        Scene t;
        t.m.write16(MASTER + REPORT, 0xFFFD);
        t.m.write16(MASTER + CLOSING_REPORT, 0xFFFD);
        t.m.a(4) = MASTER;
        ASSERT_TRUE(t.m.call(0x023112));  // neither report is cleared: both count at once
        EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFD);
        EXPECT_EQ(t.m.read16(MASTER + CLOSING_REPORT), 0xFFFD);
        EXPECT_EQ(t.handler(), CLOSING_WAIT);
    }
    {
        Scene t;
        t.m.a(4) = MASTER;
        t.m.a(6) = 0x012345;
        ASSERT_TRUE(t.m.call(0x0230FC));
        EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x012345, 0x8800, MASTER}}));
    }
}

}  // namespace
