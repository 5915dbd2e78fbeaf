// The first screen of the mode-22 sequence: the order and pass of every service call from the
// first handler to the return step, the display-slot latch, the text, and the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

constexpr uint32_t FIRST_SCREEN = 0x028D72, SHOW = 0x028D9A, HOLD = 0x028DF0, FADE = 0x028E0E, END = 0x028E3A;
constexpr uint32_t PRINT_TEXT_RECORD = 0x028AEE, RETURN_STEP = 0x028C16;

// A machine with the sequence task ready to enter its first screen. The text calls are kept twice:
// as a bare service event for the order of calls, and with their registers in texts, so that the
// timeline need not carry arguments.
struct FirstScreen {
    GameMachine m;
    SequenceServices s;
    std::vector<std::pair<uint32_t, uint32_t>> texts;  // D3.w, A0
    FirstScreen() {
        s.install(m);
        m.stand_in(PRINT_TEXT_RECORD, [this](GameMachine& g) {
            texts.push_back({g.d(3) & 0xFFFF, g.a(0)});
            s.events.push_back(service(PRINT_TEXT_RECORD));
        });
        m.write32(SEQUENCE_TASK, FIRST_SCREEN);
        // Clears bit 7 of the byte at +12. While it is set, the steps could not install their
        // waits and the screen would stay on one handler.
        m.write32(SEQUENCE_TASK + 12, 0);
        m.write32(SEQUENCE_TASK + RETURN_HANDLER, RETURN_STEP);
    }
};

TEST(FirstScreen, RunsItsStepsOnTheirPassesAndReturnsOnPass279) {
    FirstScreen f;
    std::map<uint32_t, int> step_pass;
    std::vector<std::pair<int, Event>> timeline;
    int pass = 0;
    for (; pass < 400 && f.m.read32(SEQUENCE_TASK) != RETURN_STEP; ++pass) {
        const uint32_t handler = f.m.read32(SEQUENCE_TASK);
        // The handler is read before the pass runs, so this is the pass on which a step is
        // executed, not the one that installed it.
        if (!step_pass.count(handler)) step_pass[handler] = pass;
        run_pass(f.m, SEQUENCE_TASK);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // take() empties the event list, which is what ties each event to the pass that made it.
        for (const Event& e : f.s.take()) timeline.push_back({pass, e});
    }
    // The end step runs on pass 278 and the counter goes up once more before the loop sees
    // RETURN_STEP. A wait of 150 brings the next step 152 passes later (2 to 154), and a wait of
    // 60 brings it 62 later (154 to 216, 216 to 278).
    EXPECT_EQ(pass, 279);
    EXPECT_EQ(step_pass[SHOW], 2);
    EXPECT_EQ(step_pass[HOLD], 154);
    EXPECT_EQ(step_pass[FADE], 216);
    EXPECT_EQ(step_pass[END], 278);
    const std::vector<std::pair<int, Event>> want = {
        {0, service(START_SCENE_SET_40)},
        {0, sequence(9, 14, 0)},
        {2, service(PRINT_TEXT_RECORD)},
        {2, service(PAIR_SEQUENCE_OWN)},
        {2, sequence(9, 9, 5)},
        {154, service(PAIR_SEQUENCE_0E)},
        {216, sequence(9, 14, 5)},
        {278, raster_reset()},
        {278, removal(0x9000, 0x9FFF)},
    };
    EXPECT_EQ(timeline, want);
    EXPECT_EQ(f.texts, (std::vector<std::pair<uint32_t, uint32_t>>{{0x71EE, 0x02B5BC}}));
}

TEST(FirstScreen, ShowLatchesSlotZeroAndSwitchesTheSlotsOn) {
    struct Case {
        uint8_t mask, latched, mask_after;
    };
    // Bit 0 of the mask goes to the latch and bit 7 is then set in the mask: 0x05 latches 1 and
    // becomes 0x85, while 0xFE latches 0 and already has bit 7.
    for (const Case c : {Case{0x05, 0x01, 0x85}, Case{0xFE, 0x00, 0xFE}, Case{0x80, 0x00, 0x80}, Case{0x00, 0x00, 0x80}}) {
        FirstScreen f;
        f.m.write32(SEQUENCE_TASK, SHOW);
        f.m.write8(DISPLAY_SLOT_MASK, c.mask);
        // Filled with ones so that a latched 0 proves a write and cannot be a leftover.
        f.m.write8(DISPLAY_SLOT_MASK_LATCHED, 0xFF);
        run_pass(f.m, SEQUENCE_TASK);
        EXPECT_EQ(f.m.read8(DISPLAY_SLOT_MASK_LATCHED), c.latched) << std::hex << int(c.mask);
        EXPECT_EQ(f.m.read8(DISPLAY_SLOT_MASK), c.mask_after) << std::hex << int(c.mask);
        EXPECT_EQ(f.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(f.m.read8(SCREEN_STATE_REQUEST), 0) << "no request of its own";
        EXPECT_EQ(f.m.read16(SEQUENCE_TASK + COUNTDOWN), 150);
        EXPECT_EQ(f.m.read32(SEQUENCE_TASK), COUNTDOWN_HANDLER);
        // The long at +12 holds the handler that COUNTDOWN_HANDLER is to install when the wait is
        // over.
        EXPECT_EQ(f.m.read32(SEQUENCE_TASK + 12), HOLD);
    }
}

TEST(FirstScreen, TheEndClearsTheTextLayerAndInstallsTheReturnStep) {
    FirstScreen f;
    f.m.write32(SEQUENCE_TASK, END);
    // An address that no step contains shows that the end takes its target from the task's
    // RETURN_HANDLER field.
    f.m.write32(SEQUENCE_TASK + RETURN_HANDLER, 0x00ABCDEF);
    run_pass(f.m, SEQUENCE_TASK);
    EXPECT_EQ(f.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(f.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(f.s.take(), (std::vector<Event>{raster_reset(), removal(0x9000, 0x9FFF)}));
    EXPECT_EQ(f.m.read32(SEQUENCE_TASK), 0x00ABCDEFu);
}

TEST(FirstScreen, APendingSwitchKeepsTheStepsOwnWaitFromBeingInstalled) {
    // set_task_handler changes nothing while bit 7 of byte +12 is set: the step stays the handler
    // until the end-of-pass commit decides.
    FirstScreen f;
    f.m.write32(SEQUENCE_TASK, HOLD);
    f.m.write32(SEQUENCE_TASK + 12, 0x80012345);
    run_pass(f.m, SEQUENCE_TASK);
    EXPECT_EQ(f.m.read32(SEQUENCE_TASK), HOLD);
    EXPECT_EQ(f.m.read32(SEQUENCE_TASK + 12), 0x80012345u);
    // The countdown is written although the handler change is refused, so a step that runs again
    // under a pending switch sets its wait anew.
    EXPECT_EQ(f.m.read16(SEQUENCE_TASK + COUNTDOWN), 60);
}

// The entry lies in the hold step behind the start of its D0 load. D0 as found becomes the
// handler, FADE still goes to +12, and D2 gains 0xD8 in its low byte with the high word kept.
TEST(FirstScreen, TheEntryInsideTheHoldsLoadCallsWithD0AsItIs) {
    FirstScreen f;
    f.m.a(4) = SEQUENCE_TASK;
    f.m.d(0) = 0x00024680;
    f.m.d(2) = 0x11110000;
    ASSERT_TRUE(f.m.call(0x028DFC));
    EXPECT_EQ(f.m.d(2), 0x111100D8u);
    EXPECT_EQ(f.m.read32(SEQUENCE_TASK), 0x00024680u);
    EXPECT_EQ(f.m.read32(SEQUENCE_TASK + 12), FADE);
}

}  // namespace
