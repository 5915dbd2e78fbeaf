// The scene-3 slide screen: its steps in order and on their passes, the display-slot latch, the
// slide of scroll block +44 down to -96.0, the texts and palettes, the end, and the object task
// that restarts its action every pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// Each of these is a handler address. A task block's first long holds the handler for the next
// pass, so the tests name the running step by reading SEQUENCE_TASK and start any step directly by
// writing its address there.
constexpr uint32_t STEP_1 = 0x028E60, STEP_2 = 0x028E6E, STEP_3 = 0x028E8E, STEP_4 = 0x028EB2, STEP_5 = 0x028EC4,
                   STEP_6 = 0x028ED2, STEP_7 = 0x028EF2, STEP_8 = 0x028F28, STEP_9 = 0x028F54,
                   STEP_10 = 0x028FDA, STEP_11 = 0x02900C;
constexpr uint32_t OBJECT_START = 0x029032, OBJECT_SHOW = 0x029042, RETURN_STEP = 0x028C32;
constexpr uint32_t START_SCENE_SET_3 = 0x01D646, REGISTER_FADES = 0x01D702, CLEAR_SCROLL_AND_FADE = 0x01D7C8;
constexpr uint32_t PRINT_TEXT_RECORD = 0x028AEE;
constexpr uint32_t INIT_OBJECT = 0x0121C0, SET_ACTION = 0x00E9DC, UPDATE_OBJECT = 0x00E9F8, ADD_TO_LIST = 0x0024EE;
constexpr uint32_t SCROLL_44 = 0x100A2C, SCROLL_56 = 0x100A38;
constexpr uint32_t OBJECT_TASK = 0x100800;

inline Event text(uint16_t address, uint32_t record) { return {PRINT_TEXT_RECORD, address, record}; }

struct Slide3 {
    GameMachine m;
    SequenceServices s;
    Slide3() {
        s.install(m);
        m.stand_in(START_SCENE_SET_3, [this](GameMachine&) { s.events.push_back(service(START_SCENE_SET_3)); });
        m.stand_in(REGISTER_FADES, [this](GameMachine& g) {
            s.events.push_back(service(REGISTER_FADES));
            // The wait after step 3 depends on this value: without it the countdown would hold
            // whatever the block held before.
            g.write16(g.a(4) + COUNTDOWN, 15);
        });
        m.stand_in(CLEAR_SCROLL_AND_FADE, [this](GameMachine& g) {
            s.events.push_back(service(CLEAR_SCROLL_AND_FADE));
            // Position and speed are cleared together. With a speed left in +56, pass() would move
            // +44 away from zero again.
            g.write32(SCROLL_56, 0);
            g.write32(SCROLL_44, 0);
        });
        m.stand_in(PRINT_TEXT_RECORD, [this](GameMachine& g) {
            // The screen address is only the low word of D3, so the upper half is cut off before
            // the event is logged.
            s.events.push_back(text(static_cast<uint16_t>(g.d(3)), g.a(0)));
        });
        m.write32(SEQUENCE_TASK, STEP_1);
        m.write32(SEQUENCE_TASK + 12, 0);
        m.write32(SEQUENCE_TASK + RETURN_HANDLER, RETURN_STEP);
    }
    // One pass of the task, then the frame work's part that moves +44 by the speed +56.
    void pass() {
        run_pass(m, SEQUENCE_TASK);
        // The move comes after the handler, so a speed set in a pass already counts in that pass.
        // The long is 16.16 fixed point, and the unsigned sum wraps, so adding 0xFFFF4000
        // subtracts 0.75.
        m.write32(SCROLL_44, m.read32(SCROLL_44) + m.read32(SCROLL_56));
    }
};

TEST(Slide3Screen, RunsItsStepsOnTheirPassesAndReturns) {
    Slide3 q;
    std::map<uint32_t, int> first_pass;
    std::vector<std::pair<int, Event>> timeline;
    int pass = 0;
    // The bound only keeps a stuck sequence from looping forever; the run expected below ends
    // after 600 passes.
    for (; pass < 2000 && q.m.read32(SEQUENCE_TASK) != RETURN_STEP; ++pass) {
        // The handler is read before the pass because the pass may replace it with the next step.
        const uint32_t handler = q.m.read32(SEQUENCE_TASK);
        if (!first_pass.count(handler)) first_pass[handler] = pass;
        q.pass();
        // A fatal assertion in a helper leaves only that helper, so the loop has to look for it
        // itself and stop.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        for (const Event& e : q.s.take()) timeline.push_back({pass, e});
    }
    EXPECT_EQ(first_pass[STEP_2], 1);
    EXPECT_EQ(first_pass[STEP_3], 2);
    // Sixteen decrements, in passes 2 to 17, take 15 past zero, so step 5 first runs in pass 18.
    EXPECT_EQ(first_pass[STEP_5], 2 + 16) << "the countdown of 15, its first decrement in the pass of step 3";
    // The slide: -0.75 a frame from 0 down to -96.0 is 128 frames; the step that sees it is step 6.
    const int slide_end = first_pass[STEP_7] - 1;
    // Step 5 runs in pass 18 and the position is -0.75 after it, so -96.0 is reached after pass
    // 145. Pass 146 sees it and sets step 7, which first runs in pass 147.
    EXPECT_EQ(slide_end, first_pass[STEP_5] + 128);
    EXPECT_EQ(first_pass[STEP_8], first_pass[STEP_7] + 1);
    EXPECT_EQ(first_pass[STEP_9], first_pass[STEP_8] + 302);
    EXPECT_EQ(first_pass[STEP_10], first_pass[STEP_9] + 122);
    EXPECT_EQ(first_pass[STEP_11], first_pass[STEP_10] + 27);
    // From pass 147 the steps begin at 148, 450, 572 and 599, and the return handler is in place
    // once 600 passes have run.
    EXPECT_EQ(pass, first_pass[STEP_11] + 1);
    std::vector<Event> events;
    // The pass numbers are dropped here: this comparison covers the order and arguments of the
    // calls, while the timing is covered by first_pass.
    for (const auto& [p, e] : timeline) events.push_back(e);
    std::vector<Event> want = {service(START_SCENE_SET_3), create(OBJECT_START, 0x9010, SEQUENCE_TASK),
                               service(REGISTER_FADES),    sequence(11, 14, 0),
                               text(0x70CA, 0x02B5C4),     text(0x7153, 0x02B5CF),
                               sequence(11, 11, 5)};
    for (uint16_t key : {0xB7, 0xB8, 0xAB, 0xAC, 0xAD, 0xAE}) want.push_back(sequence(key, 14, 5));
    want.push_back(service(CLEAR_SCROLL_AND_FADE));
    want.push_back(sequence(11, 14, 5));
    want.push_back(raster_reset());
    want.push_back(removal(0x9000, 0x9FFF));
    EXPECT_EQ(events, want);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(q.m.read8(SCREEN_STATE_REQUEST), 0xFF);
}

TEST(Slide3Screen, StepTwoLatchesSlotsZeroAndOneUnderTheLatchsBitSeven) {
    struct Case {
        uint8_t mask, latched, latched_after, mask_after;
    };
    // The new latch is bit 7 of the old latch with bits 0 and 1 of the mask: latch $FF and mask
    // $07 give $80 | $03 = $83. The second case shows that bit 7 does not come from the mask. The
    // mask itself only gains bit 7, so $07 becomes $87.
    const Case cases[] = {{0x07, 0xFF, 0x83, 0x87}, {0x80, 0x7F, 0x00, 0x80}, {0x02, 0x00, 0x02, 0x82}, {0xFD, 0x80, 0x81, 0xFD}};
    for (const Case& c : cases) {
        Slide3 q;
        q.m.write32(SEQUENCE_TASK, STEP_2);
        q.m.write8(DISPLAY_SLOT_MASK, c.mask);
        q.m.write8(DISPLAY_SLOT_MASK_LATCHED, c.latched);
        q.pass();
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK_LATCHED), c.latched_after) << std::hex << int(c.mask) << " " << int(c.latched);
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK), c.mask_after);
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), STEP_3);
    }
}

TEST(Slide3Screen, StepThreeShowsStateSevenAndGoesOnWithoutAnObjectTask) {
    for (bool free_block : {true, false}) {
        Slide3 q;
        if (!free_block) {
            // This replaces the task creation with one that answers -1 in D7, and the step has to
            // go on just the same.
            q.m.stand_in(CREATE_TASK, [](GameMachine& g) { g.d(7) = 0xFFFFFFFF; });
        }
        q.m.write32(SEQUENCE_TASK, STEP_3);
        q.pass();
        EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), STEP_4) << free_block;
        EXPECT_EQ(q.m.read16(SEQUENCE_TASK + COUNTDOWN), 14) << free_block;
    }
}

TEST(Slide3Screen, TheSlideStopsAtMinus96OrBelowAsASignedLong) {
    struct Case {
        uint32_t position;
        bool stops;
    };
    // $FFA00000 is -96.0 and stops; one unit above it does not. $80000000 stops and $7FFFFFFF goes
    // on, which holds only for a signed compare.
    const Case cases[] = {{0xFFA00000, true},  {0xFF9F8000, true},  {0x80000000, true},
                          {0xFFA00001, false}, {0x00000000, false}, {0x7FFFFFFF, false}};
    for (const Case& c : cases) {
        Slide3 q;
        q.m.write32(SEQUENCE_TASK, STEP_6);
        q.m.write32(SCROLL_44, c.position);
        q.m.write32(SCROLL_56, 0xFFFF4000);
        // The task is run without the frame's move, so the position read back is what the step
        // itself left.
        run_pass(q.m, SEQUENCE_TASK);
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), c.stops ? STEP_7 : STEP_6) << std::hex << c.position;
        // A position that went past the end, such as -96.5 in $FF9F8000, is set back to exactly
        // -96.0.
        EXPECT_EQ(q.m.read32(SCROLL_44), c.stops ? 0xFFA00000u : c.position) << std::hex << c.position;
        EXPECT_EQ(q.m.read32(SCROLL_56), c.stops ? 0u : 0xFFFF4000u) << std::hex << c.position;
    }
}

TEST(Slide3Screen, StepFiveTestsTheSlideInItsOwnPass) {
    struct Case {
        uint32_t position;
        uint32_t handler, speed;
    };
    // At -96.0 the step goes straight to step 7 with the speed at 0. At -95.0 the speed of -0.75
    // stays and step 6 takes over the test.
    for (const Case c : {Case{0xFFA00000, STEP_7, 0}, Case{0xFFA10000, STEP_6, 0xFFFF4000}}) {
        Slide3 q;
        q.m.write32(SEQUENCE_TASK, STEP_5);
        q.m.write32(SCROLL_44, c.position);
        run_pass(q.m, SEQUENCE_TASK);
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), c.handler) << std::hex << c.position;
        EXPECT_EQ(q.m.read32(SCROLL_56), c.speed) << std::hex << c.position;
    }
}

TEST(Slide3Screen, EntriesInsideInstructions) {
    {
        Slide3 q;  // MOVEQ #-54,D0, then the first text at the caller's D3
        q.m.a(4) = SEQUENCE_TASK;
        q.m.d(3) = 0x1234;
        // The entry is the immediate word $70CA, the first text's address, which reads as MOVEQ
        // #$CA,D0. D3 is therefore not loaded for the first text, while the second still loads its
        // own $7153.
        ASSERT_TRUE(q.m.call(0x028F06));
        EXPECT_EQ(q.m.d(0), 0xFFFFFFCAu);
        EXPECT_EQ(q.s.take(), (std::vector<Event>{text(0x1234, 0x02B5C4), text(0x7153, 0x02B5CF)}));
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), STEP_8);
    }
    {
        Slide3 q;  // ORI.B #$E8,D0, then the return
        q.m.d(0) = 0x12345601;
        ASSERT_TRUE(q.m.call(0x029006));
        // Only the low byte changes: $01 | $E8 = $E9.
        EXPECT_EQ(q.m.d(0), 0x123456E9u);
    }
    {
        Slide3 q;  // SUB.B D0,D0, then the removal with the high priority and the return step
        q.m.a(4) = SEQUENCE_TASK;
        q.m.d(0) = 0x1234A5C3;
        // All five condition flags start set. SUB.B takes no borrow from X, so the low byte still
        // becomes 00.
        set_ccr(q.m, 0x1F);
        ASSERT_TRUE(q.m.call(0x029020));
        // The immediate $9000 runs as SUB.B D0,D0, so the low bound is the caller's word $A5C3
        // with its low byte cleared, $A500.
        EXPECT_EQ(q.s.take(), (std::vector<Event>{removal(0xA500, 0x9FFF)}));
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), RETURN_STEP);
    }
}

TEST(Slide3Object, InitialisesThenRestartsItsActionEveryPass) {
    GameMachine m;
    std::vector<Event> calls;
    m.stand_in(INIT_OBJECT, [&](GameMachine& g) { calls.push_back({INIT_OBJECT, g.a(0)}); });
    m.stand_in(SET_ACTION, [&](GameMachine& g) {
        // The second value is bit 6 of the object's byte +127 at the time of the call; the shift
        // binds before the AND. It has to be set before the action is, on every pass.
        calls.push_back({SET_ACTION, g.d(0) & 0xFFFF, static_cast<uint32_t>(g.read8(g.a(4) + 127) >> 6 & 1)});
    });
    m.stand_in(UPDATE_OBJECT, [&](GameMachine&) { calls.push_back({UPDATE_OBJECT}); });
    m.stand_in(ADD_TO_LIST, [&](GameMachine&) { calls.push_back({ADD_TO_LIST}); });
    m.write32(OBJECT_TASK, OBJECT_START);
    run_pass(m, OBJECT_TASK);
    run_pass(m, OBJECT_TASK);
    // The first pass runs on from the initialisation into the showing part, so it already sets the
    // action, updates and lists the object. The second pass repeats those three calls without a
    // new initialisation.
    const std::vector<Event> want = {{INIT_OBJECT, 0x029060}, {SET_ACTION, 0x157, 1}, {UPDATE_OBJECT}, {ADD_TO_LIST},
                                     {SET_ACTION, 0x157, 1},  {UPDATE_OBJECT},        {ADD_TO_LIST}};
    EXPECT_EQ(calls, want);
    EXPECT_EQ(m.read32(OBJECT_TASK), OBJECT_SHOW);
}

}  // namespace
