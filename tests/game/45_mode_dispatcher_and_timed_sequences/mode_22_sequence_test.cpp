// The mode-22 sequence task: its start pass, the chain of ten screens entered with their return
// steps, the skip tests between screens, the ending hold of the sixth step, the signal to the
// game flow at the end, and the skip watcher's two presses.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

constexpr uint32_t SEQUENCE_START = 0x028B72, STEP_1 = 0x028C02, STEP_6 = 0x028C86, STEP_7 = 0x028CD6;
constexpr uint32_t STEP_11 = 0x028D46, SEQUENCE_END = 0x028D5A, ENDING_HOLD = 0x028C9E;
constexpr uint32_t SET3_SCREEN = 0x02B0BE;
constexpr uint32_t WATCHER = 0x028B10, WATCHER_DELAY = 0x028B2E, WATCHER_SECOND = 0x028B44;
constexpr uint32_t PARENT = 0x100300;

// The screens in the order they play, each with the step it returns to.
struct Screen {
    uint32_t first_handler, return_step;
};
// Each return step is the one that enters the next row's screen, with two exceptions: 0x028C86 is
// STEP_6, which calls no screen and leads to STEP_7, and the last row returns to SEQUENCE_END.
constexpr Screen SCREENS[] = {{0x028D72, 0x028C16}, {0x028E60, 0x028C32}, {0x02906E, 0x028C4E},
                              {0x029458, 0x028C6A}, {0x029510, 0x028C86}, {0x02A240, 0x028CF2},
                              {0x02A82E, 0x028D0E}, {0x02AB0C, 0x028D2A}, {0x02ADCA, 0x028D46},
                              {0x02B0BE, 0x028D5A}};

struct Sequence {
    GameMachine m;
    SequenceServices s;
    std::vector<uint32_t> screens;  // first handlers in the order they ran

    Sequence() {
        s.install(m);
        // Each screen ends in its first pass: handler := return_handler.
        for (const Screen& screen : SCREENS) {
            const uint32_t first = screen.first_handler;
            m.stand_in(first, [this, first](GameMachine& g) {
                screens.push_back(first);
                g.write32(g.a(4), g.read32(g.a(4) + RETURN_HANDLER));
            });
        }
        m.write16(SEQUENCE_TASK + 10, static_cast<uint16_t>(PARENT - 0x100000));
        // Cleared so that a 0xFFEA found here later can only have been written during the test.
        m.write16(PARENT + 34, 0);
    }
    void pass() { run_pass(m, SEQUENCE_TASK); }
};

TEST(Mode22Sequence, StartClearsTheSkipFlagCreatesTheWatcherAndClaimsSevenSlots) {
    struct Case {
        uint8_t flow_route;
        bool sound;
    };
    // The sound depends on bit 7 of the route: 0x80 and 0xFF have it, 0x7F and 0x00 do not.
    for (const Case c : {Case{0x80, true}, Case{0xFF, true}, Case{0x7F, false}, Case{0x00, false}}) {
        Sequence q;
        q.m.write8(FLOW_ROUTE, c.flow_route);
        q.m.write32(SEQUENCE_TASK, SEQUENCE_START);
        // Starts out set, so the 0 checked below proves that the start pass clears it. A leftover
        // flag would otherwise send step 2 straight to the last screen.
        q.m.write16(SEQUENCE_TASK + SKIP_FLAG, 0xFFFF);
        q.pass();
        std::vector<Event> want = {create(WATCHER, 0x8000, SEQUENCE_TASK)};
        // The list is compared in order: the watcher is created first, then the seven claims
        // follow in this sequence, and the sound comes last.
        for (uint16_t key : {0xED, 0xE7, 7, 8, 9, 10, 11}) want.push_back(claim(key, 14));
        if (c.sound) want.push_back(sound(0x0047));
        EXPECT_EQ(q.s.take(), want) << std::hex << int(c.flow_route);
        EXPECT_EQ(q.m.read16(SEQUENCE_TASK + SKIP_FLAG), 0);
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), STEP_1);
    }
}

TEST(Mode22Sequence, WithoutASkipAllTenScreensPlayThenTheGameFlowIsTold) {
    Sequence q;
    q.m.write32(SEQUENCE_TASK, SEQUENCE_START);
    // Clears the pending-switch bit at +12, without which the steps could not install their
    // handlers.
    q.m.write32(SEQUENCE_TASK + 12, 0);
    // Start, then per screen: the calling step and the screen's pass; the sixth step has a pass of
    // its own; then the end.
    int passes = passes_until(q.m, SEQUENCE_TASK, REMOVE_TASK, 100);
    std::vector<uint32_t> want;
    for (const Screen& screen : SCREENS) want.push_back(screen.first_handler);
    EXPECT_EQ(q.screens, want);
    // One start pass, two for each of the ten screens, one for the sixth step and one for the end
    // make 23.
    EXPECT_EQ(passes, 1 + 2 * 10 + 1 + 1);
    EXPECT_EQ(q.m.read16(PARENT + 34), 0xFFEA);
    // The end leaves the field alone, so it still holds the return step given to the last screen.
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK + RETURN_HANDLER), 0x028D5Au);
}

TEST(Mode22Sequence, EveryStepCallsItsScreenWithItsReturnStep) {
    struct Case {
        uint32_t step, screen, return_step;
    };
    const Case cases[] = {{0x028C02, 0x028D72, 0x028C16}, {0x028C16, 0x028E60, 0x028C32},
                          {0x028C32, 0x02906E, 0x028C4E}, {0x028C4E, 0x029458, 0x028C6A},
                          {0x028C6A, 0x029510, 0x028C86}, {0x028CD6, 0x02A240, 0x028CF2},
                          {0x028CF2, 0x02A82E, 0x028D0E}, {0x028D0E, 0x02AB0C, 0x028D2A},
                          {0x028D2A, 0x02ADCA, 0x028D46}, {0x028D46, 0x02B0BE, 0x028D5A}};
    for (const Case& c : cases) {
        Sequence q;
        q.m.write32(SEQUENCE_TASK, c.step);
        q.pass();
        // After its single pass a step has only installed the screen as the handler; the screen
        // itself runs from the next pass, so its return step must already be stored by then.
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), c.screen) << std::hex << c.step;
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK + RETURN_HANDLER), c.return_step) << std::hex << c.step;
    }
}

TEST(Mode22Sequence, ASkipFlagBetweenScreensGoesToTheLastScreen) {
    // Steps 1 and 11 test no flag; steps 2-5 and 7-10 do, whatever its non-zero value.
    const uint32_t with_test[] = {0x028C16, 0x028C32, 0x028C4E, 0x028C6A, 0x028CD6, 0x028CF2, 0x028D0E, 0x028D2A};
    for (uint32_t step : with_test) {
        // 0x0001 and 0x8000 each have one byte at zero, so the test must look at the whole word,
        // and it must be for non-zero, not for a sign.
        for (uint16_t flag : {0xFFFF, 0x0001, 0x8000}) {
            Sequence q;
            q.m.write32(SEQUENCE_TASK, step);
            q.m.write16(SEQUENCE_TASK + SKIP_FLAG, flag);
            q.pass();
            EXPECT_EQ(q.m.read32(SEQUENCE_TASK), SET3_SCREEN) << std::hex << step << " " << flag;
            EXPECT_EQ(q.m.read32(SEQUENCE_TASK + RETURN_HANDLER), 0x028D5Au) << std::hex << step;
        }
    }
    Sequence q;
    q.m.write32(SEQUENCE_TASK, STEP_1);
    q.m.write16(SEQUENCE_TASK + SKIP_FLAG, 0xFFFF);
    q.pass();
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK), 0x028D72u) << "the first step tests no flag";
}

TEST(Mode22Sequence, ASkipDuringTheFirstScreenEndsTheSequenceAfterTheLastScreen) {
    Sequence q;
    q.m.write32(SEQUENCE_TASK, STEP_1);
    q.pass();
    // The flag is set after step 1 has installed the first screen. That screen still plays to its
    // end, as the flag is tested by the steps between screens; step 2 then finds it and goes to
    // the last one.
    q.m.write16(SEQUENCE_TASK + SKIP_FLAG, 0xFFFF);
    passes_until(q.m, SEQUENCE_TASK, REMOVE_TASK, 20);
    EXPECT_EQ(q.screens, (std::vector<uint32_t>{0x028D72, 0x02B0BE}));
    EXPECT_EQ(q.m.read16(PARENT + 34), 0xFFEA);
}

// One pass moves the handler to STEP_7 with no service called, which is the extra pass in the
// count for the whole chain.
TEST(Mode22Sequence, TheSixthStepWithoutASkipGoesOnNextPass) {
    Sequence q;
    q.m.write32(SEQUENCE_TASK, STEP_6);
    q.pass();
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK), STEP_7);
    EXPECT_TRUE(q.s.take().empty());
}

TEST(Mode22Sequence, TheSixthStepWithASkipHoldsThenClearsThenWaitsForTheLastScreen) {
    Sequence q;
    q.m.write32(SEQUENCE_TASK, STEP_6);
    q.m.write32(SEQUENCE_TASK + 12, 0);
    q.m.write16(SEQUENCE_TASK + SKIP_FLAG, 0xFFFF);
    q.pass();
    EXPECT_EQ(q.s.take(), (std::vector<Event>{service(PAIR_SEQUENCE_0E)}));
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK), ENDING_HOLD);
    EXPECT_EQ(q.m.read16(SEQUENCE_TASK + COUNTDOWN), 119) << "the first decrement in the same pass";
    // The clean-up on the 120th pass after the step.
    for (int pass = 1; pass < 120; ++pass) {
        q.pass();
        ASSERT_TRUE(q.s.events.empty()) << pass;
    }
    q.pass();
    EXPECT_EQ(q.s.take(), (std::vector<Event>{raster_reset(), removal(0x9000, 0x9FFF)}));
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK), TASK_WAIT_HANDLER);
    // The wait handler finds its successor at +12. Two passes go by before STEP_11 is installed,
    // and a third runs it and installs the last screen.
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK + 12), STEP_11);
    EXPECT_EQ(q.m.read8(SEQUENCE_TASK + 20), 2);
    // The last screen's step three passes later.
    q.pass();
    q.pass();
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK), STEP_11);
    q.pass();
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK), SET3_SCREEN);
}

TEST(Mode22Sequence, TheEndTellsTheParentByItsLinkAndRemovesTheTask) {
    // The link is an offset from 0x100000, so 0x3F00 addresses the block at 0x103F00. A link of 0
    // is no special case: the word goes to 0x100022.
    for (uint16_t link : {0x0000, 0x0300, 0x3F00}) {
        Sequence q;
        q.m.write16(SEQUENCE_TASK + 10, link);
        q.m.write32(SEQUENCE_TASK, SEQUENCE_END);
        q.pass();
        EXPECT_EQ(q.m.read16(0x100000 + link + 34), 0xFFEA) << std::hex << link;
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), REMOVE_TASK);
        EXPECT_EQ(q.m.a(3), 0x100000u + link);
    }
}

// The skip watcher as a task of its own, linked at +10 to the sequence task, whose SKIP_FLAG it
// sets. The flag starts at 0 so that a test can tell when it is written.
struct Watcher {
    GameMachine m;
    SequenceServices s;
    Watcher() {
        s.install(m);
        m.write16(WATCHER_TASK + 10, static_cast<uint16_t>(SEQUENCE_TASK - 0x100000));
        m.write32(WATCHER_TASK, WATCHER);
        m.write16(SEQUENCE_TASK + SKIP_FLAG, 0);
    }
    void pass() { run_pass(m, WATCHER_TASK); }
};

TEST(SkipWatcher, WaitsForANewButtonPress) {
    // Bits 0 to 3 and 8 to 11 must not count as a press, while the next test uses 0x0010 and
    // 0x0080 as presses.
    for (uint16_t input : {0x0000, 0x000F, 0x0F00}) {
        Watcher w;
        w.s.inputs = {input};
        w.pass();
        EXPECT_EQ(w.m.read32(WATCHER_TASK), WATCHER) << std::hex << input;
    }
}

TEST(SkipWatcher, ASecondPressSetsTheSkipFlagAndRemovesTheWatcher) {
    Watcher w;
    w.s.inputs = {0x0010};
    w.pass();
    EXPECT_EQ(w.m.read32(WATCHER_TASK), WATCHER_DELAY);
    // The word is 4, so its high byte, the one the delay counts down, is 0.
    EXPECT_EQ(w.m.read16(WATCHER_TASK + COUNTDOWN), 4);
    // The delay's byte borrows at once and the second state reads the buttons in the same pass.
    w.pass();
    // One read for the first press and one by the second state, which the delay enters within this
    // same pass. The handler left shows that this read did not count as the second press.
    EXPECT_EQ(w.s.input_reads, 2);
    EXPECT_EQ(w.m.read16(WATCHER_TASK + COUNTDOWN), 30);
    EXPECT_EQ(w.m.read32(WATCHER_TASK), WATCHER_SECOND);
    EXPECT_EQ(w.m.read16(SEQUENCE_TASK + SKIP_FLAG), 0) << "one press does not skip";
    // One input per pass: the first leaves the watcher waiting, the second is the press that sets
    // the flag in the parent and removes the watcher.
    w.s.inputs = {0x0000, 0x0080};
    w.pass();
    EXPECT_EQ(w.m.read32(WATCHER_TASK), WATCHER_SECOND);
    w.pass();
    EXPECT_EQ(w.m.read16(SEQUENCE_TASK + SKIP_FLAG), 0xFFFF);
    EXPECT_EQ(w.m.read32(WATCHER_TASK), REMOVE_TASK);
}

TEST(SkipWatcher, TheDelayCountsOnlyTheHighByteOfItsWord) {
    struct Case {
        uint16_t countdown, after;
        uint32_t handler;
    };
    // A high byte of 0 borrows at once whatever the low byte holds, and the second state then
    // stores its 30. 0x0100 becomes 0x0000 without a borrow and waits on; 0x8004 becomes 0x7F04,
    // so the test is on the borrow and not on the sign.
    const Case cases[] = {{0x0004, 30, WATCHER_SECOND}, {0x00FF, 30, WATCHER_SECOND},
                          {0x0100, 0x0000, WATCHER_DELAY}, {0x8004, 0x7F04, WATCHER_DELAY}};
    for (const Case& c : cases) {
        Watcher w;
        w.m.write32(WATCHER_TASK, WATCHER_DELAY);
        w.m.write16(WATCHER_TASK + COUNTDOWN, c.countdown);
        w.pass();
        EXPECT_EQ(w.m.read16(WATCHER_TASK + COUNTDOWN), c.after) << std::hex << c.countdown;
        EXPECT_EQ(w.m.read32(WATCHER_TASK), c.handler) << std::hex << c.countdown;
    }
}

TEST(Mode22Sequence, EntriesInsideInstructionsReplayWithoutDifference) {
    // The entries lie in step 2, step 6, the ending hold and step 3, in this order.
    for (uint32_t entry : {0x028C20u, 0x028C8Cu, 0x028CACu, 0x028C46u}) {
        GameMachine m;
        m.a(4) = SEQUENCE_TASK;
        m.a(6) = 0x10C000;
        m.a(7) = 0x10F000;
        expect_verified_block(m, entry);
    }
}

// The entry is behind the start of the D0 load, so the caller's D0 is installed where the second
// screen's handler would be. The return step 0x028C32 is still stored, and D2 gains 0x60 with its
// high word kept.
TEST(Mode22Sequence, TheEntryInsideTheSecondStepCallsWithD0AsItIs) {
    Sequence q;
    q.m.d(0) = 0x00012345;
    q.m.d(2) = 0xAAAA0000;
    q.m.a(4) = SEQUENCE_TASK;
    ASSERT_TRUE(q.m.call(0x028C20));
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK), 0x00012345u);
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK + RETURN_HANDLER), 0x028C32u);
    EXPECT_EQ(q.m.d(2), 0xAAAA0060u);
}

TEST(SkipWatcher, TheSecondPressTooCountsOnlyButtonsAToD) {
    for (uint16_t input : {0x000F, 0x0F00, 0x0100}) {
        Watcher w;
        // Starts directly in the second state, so that the first press and the delay play no part
        // in the result.
        w.m.write32(WATCHER_TASK, WATCHER_SECOND);
        w.s.inputs = {input};
        w.pass();
        EXPECT_EQ(w.m.read32(WATCHER_TASK), WATCHER_SECOND) << std::hex << input;
        EXPECT_EQ(w.m.read16(SEQUENCE_TASK + SKIP_FLAG), 0) << std::hex << input;
    }
}

}  // namespace
