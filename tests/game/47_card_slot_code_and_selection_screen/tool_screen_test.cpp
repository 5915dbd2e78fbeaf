// time_tool_screen_setup and time_tool_screen_frame: the object and fields of the tool screen,
// the frame's calls in order, the script reload, the way out when the card is removed, player
// 2's D stepping the actions, and entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "tool_fixture.h"

namespace {

using namespace tools;

// Follows the tool screen from its set-up, through its frames, to its way out. The set-up builds
// the object, clears the screen's words and stores the frame routine as the task's handler. Each
// frame first tests for the card: without one it hands the screen back, and with one it runs the
// input and drawing routines, updates the object and runs on into the next-action step. Most
// routines are stood in, so the tests see the order of calls, their arguments and the state of the
// block at each call.
constexpr uint32_t SETUP = 0x030094, FRAME = 0x0300EC, NEXT_ACTION = 0x03014A;
constexpr uint32_t CURSOR_ROW = 0x030178, CURSOR_COLUMN = 0x0301B0, VALUE_BUTTONS = 0x0301E2, NIBBLE = 0x030490,
                   START_BUTTON = 0x0303F6, DRAW_SCREEN = 0x0302D4, DRAW_SELECTED = 0x03039A, STICK = 0x0304E2,
                   CURRENT_RECORD = 0x030556, DRAW_COUNTER = 0x0303DE;

TEST(TimeToolScreenSetup, MakesAKindOneObjectOnActionZeroAndQueuesTheText) {
    ToolMachine t;
    t.s.stand_in(services::INIT_OBJECT_FROM_RECORD, [](services::ServiceContext& c) { c.write16(TASK + 16, 9); }, 16, true);
    // Filled with a nonzero pattern so that each of the five words must really be cleared.
    for (uint32_t off : {128u, 130u, 134u, 136u, 138u}) t.m.write16(TASK + off, 0x5555);
    ASSERT_TRUE(t.m.call(SETUP));
    EXPECT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{services::INIT_OBJECT_FROM_RECORD, 0x03009E},
                                                         {services::SET_OBJECT_ACTION, 0x0300C8},
                                                         {services::QUEUE_TEXT, 0x0300E4}}));
    EXPECT_EQ(t.s.calls_to(services::INIT_OBJECT_FROM_RECORD)[0].regs[REG_A0], 0x0305C6u);
    const services::ServiceCall action = t.s.calls_to(services::SET_OBJECT_ACTION)[0];
    EXPECT_EQ(action.d(0) & 0xFFFF, 0u) << "the action read back from the word just cleared";
    EXPECT_EQ(action.memory8(127) & 0x40, 0x40) << "bit 6 set before the call";
    EXPECT_EQ(action.memory16(16), 1u) << "kind 1 over the record's";
    for (uint32_t off : {128u, 130u, 134u, 136u, 138u}) EXPECT_EQ(t.m.read16(TASK + off), 0u) << off;
    const services::ServiceCall text = t.s.calls_to(services::QUEUE_TEXT)[0];
    EXPECT_EQ(text.d(0) & 0xFFFF, 0u);
    EXPECT_EQ(text.d(1) & 0xFFFF, 34u);
    EXPECT_EQ(text.d(2) & 0xFFFF, 7u);
    EXPECT_EQ(text.d(3) & 0xFFFF, 0x7076u);
    EXPECT_EQ(text.regs[REG_A0], 0x030ADEu);
    EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(FRAME));
}

TEST(TimeToolScreenSetup, FromTheActionCallsReturnEveryArgumentOfTheTextIsSet) {
    ToolMachine t;
    // The action call may leave anything in these registers. Only their low words are loaded
    // afterwards, so the upper halves stay ones, as in $FFFF0022 for a D1 of 34.
    t.m.d(1) = t.m.d(2) = t.m.d(3) = 0xFFFFFFFF;
    t.m.a(0) = 0x123456;
    t.m.a(7) -= 4;
    const Counters before = counters();
    t.m.run_block(0x0300C8);
    expect_added(before, 64, 7);
    EXPECT_EQ(t.m.pc(), 0x001686u);
    EXPECT_EQ(t.m.d(1), 0xFFFF0022u);
    EXPECT_EQ(t.m.d(2), 0xFFFF0007u);
    EXPECT_EQ(t.m.d(3), 0xFFFF7076u);
    EXPECT_EQ(t.m.a(0), 0x030ADEu);
}

// The frame with the screen's own routines stood in, so that only its order of calls shows.
struct ScreenFrame : ToolMachine {
    ScreenFrame() {
        // Without this the status byte stays $70 and the frame would leave by the no-card path
        // before reaching any of the routines below.
        card_present();
        for (uint32_t r : {CURSOR_ROW, CURSOR_COLUMN, VALUE_BUTTONS, NIBBLE, START_BUTTON, DRAW_SCREEN, DRAW_SELECTED, STICK,
                           DRAW_COUNTER})
            s.stand_in(r);
        // A recognizable address in A0, which the reload test looks for in the object's frame
        // data.
        s.stand_in(CURRENT_RECORD, [](services::ServiceContext& c) { c.a(0) = 0x0A1B2C; });
    }
};

TEST(TimeToolScreenFrame, WithACardItRunsTheScreensRoutinesInOrder) {
    ScreenFrame t;
    // Equal words at TASK + 98 and TASK + 100 mean that the sequence has not changed, so no script
    // load may appear among the calls.
    t.m.write16(TASK + 98, 7);
    t.m.write16(TASK + 100, 7);
    t.m.write32(TASK + 106, 0x11223344);
    t.m.write8(TASK + 102, 0x05);
    ASSERT_TRUE(t.m.call(FRAME));
    // Input and edits come before the drawing, so a change shows in the same frame. The last call
    // returns to $03014A, the start of the next-action step, which does nothing here because the
    // flag byte at TASK + 126 is 0.
    EXPECT_EQ(t.s.recorded(),
              (std::vector<RecordedCall>{{CURSOR_ROW, 0x0300FE},         {CURSOR_COLUMN, 0x030102}, {VALUE_BUTTONS, 0x030106},
                                         {NIBBLE, 0x03010A},             {START_BUTTON, 0x03010E},  {DRAW_SCREEN, 0x030112},
                                         {DRAW_SELECTED, 0x030116},      {STICK, 0x03011A},
                                         {UPDATE_OBJECT_IN_PLACE, 0x030140}, {services::ADD_TO_DISPLAY_LIST, 0x030146},
                                         {DRAW_COUNTER, 0x03014A}}));
    EXPECT_EQ(t.m.read32(TASK + 106), 0x11223344u) << "an unchanged sequence keeps the frame data";
    EXPECT_EQ(t.m.read8(TASK + 102), 0x05u);
    EXPECT_EQ(t.m.read32(TASK), 0u) << "the handler is not touched";
}

TEST(TimeToolScreenFrame, ANewSequenceReloadsTheScriptAndPointsTheFrameDataAtTheRecord) {
    ScreenFrame t;
    t.m.write16(TASK + 98, 7);
    t.m.write16(TASK + 100, 0xFFFF);
    // Stores a pointer of its own, so the test can tell that the record's address is written after
    // the script load and not before it.
    t.s.stand_in(LOAD_OBJECT_ACTION_SCRIPT, [](services::ServiceContext& c) { c.write32(TASK + 106, 0x99999999); }, 16, true);
    ASSERT_TRUE(t.m.call(FRAME));
    const std::vector<uint32_t> r = t.s.routines();
    // The eleven calls of an ordinary frame plus the load and the record lookup, which come after
    // the eight screen routines and before the object's update.
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[8], LOAD_OBJECT_ACTION_SCRIPT);
    EXPECT_EQ(r[9], CURRENT_RECORD);
    const services::ServiceCall update = t.s.calls_to(UPDATE_OBJECT_IN_PLACE)[0];
    EXPECT_EQ(static_cast<uint32_t>(update.memory16(106)) << 16 | update.memory16(108), 0x000A1B2Cu) << "the record over what the script load stored";
    EXPECT_EQ(update.memory8(102), 0xFFu);
}

TEST(TimeToolScreenFrame, WithoutACardItGivesTheScreenBackAndDoesNothingElse) {
    // Bits 4 and 5 of the status must both be clear for a card to count as present, so one set bit
    // is enough to leave: $50 and $60 take the same path as $70.
    for (uint8_t status : {0x70, 0x50, 0x60}) {
        ScreenFrame t;
        t.dev.status = status;
        t.m.write8(TOOL_TASK_ACTIVE, 0xFF);
        // The current bands differ from the ones saved at TASK + 132, so the restore can be seen.
        t.m.write16(PAUSED_BANDS, 0x7FFE);
        t.m.write16(TASK + 132, 0x0C00);
        const Counters before = counters();
        ASSERT_TRUE(t.m.call(FRAME));
        expect_added(before, 122, 8);
        EXPECT_EQ(t.m.read8(TOOL_TASK_ACTIVE), 0u);
        EXPECT_EQ(t.m.read16(PAUSED_BANDS), 0x0C00u) << "the saved bands, not 0";
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7u);
        EXPECT_EQ(t.m.read32(TASK), 0x0002FF2Au);
        EXPECT_TRUE(t.s.routines().empty());
    }
}

TEST(ToolScreenNextAction, PlayerTwosDStartsTheNextActionOnceTheAnimationEnded) {
    struct Case {
        uint8_t anim_flags, p2_held;
        uint16_t action;
        bool started;
        int64_t cycles;
        uint64_t instructions;
    };
    // Bit 7 of the flag byte is tested first, so with it clear even a held D is not read. $7F
    // holds every button but D. The action has no limits here: $FFFF goes to 0 and $7FFF to $8000.
    const Case cases[] = {
        {0x00, 0xFF, 5, false, 40, 3},     {0x80, 0x7F, 5, false, 70, 6}, {0x80, 0x80, 5, true, 112, 9},
        {0xFF, 0x80, 0xFFFF, true, 112, 9}, {0x80, 0x80, 0x7FFF, true, 112, 9},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write8(TASK + 126, c.anim_flags);
        t.m.write8(P2_HELD, c.p2_held);
        // The step starts from the current action at TASK + 96; the chosen one at TASK + 134 gets
        // a different value to show that it is neither used nor changed.
        t.m.write16(TASK + 96, c.action);
        t.m.write16(TASK + 134, 3);
        t.m.a(7) -= 4;
        // A planted return address: a PC of $0FFFF0 means the step simply returned. When an action
        // starts, the call pushes $030176 below it instead.
        t.m.write32(t.m.a(7), 0x0FFFF0);
        const Counters before = counters();
        t.m.run_block(NEXT_ACTION);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(t.m.pc(), c.started ? services::SET_OBJECT_ACTION : 0x0FFFF0u);
        if (c.started) {
            EXPECT_EQ(t.m.d(0) & 0xFFFF, static_cast<uint16_t>(c.action + 1));
            EXPECT_EQ(t.m.read8(TASK + 127) & 0x40, 0x40);
            EXPECT_EQ(t.m.read32(t.m.a(7)), 0x030176u);
        }
        EXPECT_EQ(t.m.read16(TASK + 134), 3u) << "the chosen action stays";
    }
}

TEST(ToolScreenStrayEntries, DecodesThatChangeTheBlockBeforeTheStepsTheyJoin) {
    {
        ToolMachine t;  // the handler long ORed with $4E7541FA before the set-up goes on
        // $00030094 ORed with $4E7541FA gives $4E7741FE. The value is still there at the end
        // because the run stops at the action call, before the set-up stores the frame handler.
        t.m.write32(TASK, 0x00030094);
        t.m.a(0) = 0x108000;
        t.m.run_block(0x030090);
        EXPECT_EQ(t.m.read32(TASK), 0x4E7741FEu);
        EXPECT_EQ(t.m.pc(), services::SET_OBJECT_ACTION) << "on from the kind store to the action call";
        EXPECT_EQ(t.m.read16(TASK + 16), 1u);
    }
}

}  // namespace
