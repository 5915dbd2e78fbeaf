// Page 12 of the paged screen: the whole page on an ordinary route, the turn to page 13 on the
// routes 3 and $FE, the slide-in that ends in its first pass, and the entries inside its
// instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// The first long of the sequence task holds the address of the step its next pass runs, so these
// addresses serve both as start points and as keys of the pass map. An ordinary route runs them in
// the order listed and then goes to SEQUENCE_END; the routes 3 and $FE leave after the first texts
// for ROUTE_PAGE_12_SLIDE_OUT.
constexpr uint32_t LATCH = 0x0299FC, SLIDE_IN = 0x029A10, TEXTS_A_STEP = 0x029A6A, HOLD_A = 0x029A9A,
                   ROUTE_CHOICE = 0x029AD8, TEXTS_B_STEP = 0x029B2A, HOLD_B = 0x029B60, TAIL_B = 0x029B9E,
                   SLIDE_OUT = 0x029BDC, FINISH = 0x029C12;
constexpr uint32_t SEQUENCE_END = 0x029F2E, ROUTE_PAGE_12_SLIDE_OUT = 0x029C34;
constexpr uint32_t TEXTS_A = 0x029814, TEXTS_B = 0x029866;
// The scroll and its step are 16.16 fixed-point longs at absolute addresses, so $02800000 is 640.
// PAGE_PHASE is a byte offset and must be added to SEQUENCE_TASK.
constexpr uint32_t SCROLL_X = 0x100A20, SCROLL_X_STEP = 0x100A30, PAGE_PHASE = 134;

struct Page12 {
    GameMachine m;
    SequenceServices s;
    Page12() {
        s.install(m);
        m.stand_in(TEXTS_A, [this](GameMachine&) { s.events.push_back(service(TEXTS_A)); });
        m.stand_in(TEXTS_B, [this](GameMachine&) { s.events.push_back(service(TEXTS_B)); });
        m.stand_in(ROUTE_PAGE_12_SLIDE_OUT, [this](GameMachine&) { s.events.push_back(service(ROUTE_PAGE_12_SLIDE_OUT)); });
        m.write32(SEQUENCE_TASK, LATCH);
        m.write32(SEQUENCE_TASK + 12, 0);
        m.write32(SCROLL_X, 0x02800000);
        m.write16(SEQUENCE_TASK + PAGE_PHASE, 0x3456);
        m.write8(SCREEN_STATE, 0x55);
    }
    // Returns the number of passes run before the task's handler became the wanted one; that step
    // itself is not run and gets no entry in the map. For each other step the map keeps the first
    // pass that ran it. The cap of 2000 ends the loop if the step is never reached.
    int run_until(uint32_t handler, std::map<uint32_t, int>& at) {
        int pass = 0;
        for (; pass < 2000 && m.read32(SEQUENCE_TASK) != handler; ++pass) {
            if (!at.count(m.read32(SEQUENCE_TASK))) at[m.read32(SEQUENCE_TASK)] = pass;
            run_pass(m, SEQUENCE_TASK);
            if (::testing::Test::HasFatalFailure()) break;
            // The passes only set the speed, so the test moves the scroll itself after each one.
            // The sum wraps as 32 bits: $02800000 + $FFF00000 = $02700000, which is 640 - 16 =
            // 624.
            m.write32(SCROLL_X, m.read32(SCROLL_X) + m.read32(SCROLL_X_STEP));
        }
        return pass;
    }
};

// What both kinds of route record before they part. The comparison is by order too, so the first
// texts must come after the two (.., 15, 0) events and before the four that end in 5.
std::vector<Event> first_half() {
    return {create(0x02A0E8, 0x9101, SEQUENCE_TASK), create(0x02A194, 0x9102, SEQUENCE_TASK),
            sequence(9, 15, 0), sequence(10, 15, 0), service(TEXTS_A),
            sequence(9, 9, 5), sequence(10, 10, 5), sequence(9, 14, 5), sequence(10, 14, 5)};
}

TEST(Page12, AnOrdinaryRouteShowsTheSecondTextsAndEnds) {
    // $02 and $04 enclose route 3, and $FD and $FF enclose $FE, so a range test in place of two
    // exact compares would fail here.
    for (uint8_t route : {0x00, 0x02, 0x04, 0xFF, 0xFD}) {
        Page12 p;
        p.m.write8(FLOW_ROUTE, route);
        p.m.write8(DISPLAY_SLOT_MASK, 0x05);
        std::map<uint32_t, int> at;
        const int passes = p.run_until(SEQUENCE_END, at);
        std::vector<Event> want = first_half();
        for (const Event& e : {sequence(9, 14, 0), sequence(10, 14, 0), service(TEXTS_B), sequence(9, 9, 5),
                               sequence(10, 10, 5), sequence(9, 14, 5), sequence(10, 14, 5)}) {
            want.push_back(e);
        }
        EXPECT_EQ(p.s.take(), want) << int(route);
        EXPECT_EQ(at[SLIDE_IN], 1);
        // The slide-in's first pass, pass 1, still sees 640. Twenty moves of 16 reach 320 after
        // pass 20, pass 21 sees it and ends the slide, and the text step runs in pass 22.
        EXPECT_EQ(at[TEXTS_A_STEP], 1 + 20 + 1) << "640 down to 320 at -16, tested once in the start's pass";
        // Differences between steps measure each wait by itself, so a change in the slide-in's
        // length does not disturb these counts.
        EXPECT_EQ(at[ROUTE_CHOICE] - at[HOLD_A], 122);
        EXPECT_EQ(at[TEXTS_B_STEP] - at[ROUTE_CHOICE], 27);
        EXPECT_EQ(at[TAIL_B] - at[HOLD_B], 122);
        EXPECT_EQ(at[SLIDE_OUT] - at[TAIL_B], 27);
        EXPECT_EQ(passes - at[FINISH], 1);
        EXPECT_EQ(p.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(p.m.read32(SCROLL_X), 0u);
        EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), 0);
        // The latched copy holds the mask as it was on entry, while the live mask gains bit 7: $05
        // | $80 = $85.
        EXPECT_EQ(p.m.read8(DISPLAY_SLOT_MASK_LATCHED), 0x05);
        EXPECT_EQ(p.m.read8(DISPLAY_SLOT_MASK), 0x85);
    }
}

TEST(Page12, Routes3AndFETurnToPage13AfterTheFirstTexts) {
    for (uint8_t route : {0x03, 0xFE}) {
        Page12 p;
        p.m.write8(FLOW_ROUTE, route);
        std::map<uint32_t, int> at;
        p.run_until(ROUTE_PAGE_12_SLIDE_OUT, at);
        EXPECT_EQ(p.s.take(), first_half()) << int(route);
        // count() leaves the map as it is, whereas the index operator would insert a zero for the
        // missing step.
        EXPECT_EQ(at.count(TEXTS_B_STEP), 0u);
        EXPECT_EQ(p.m.read8(SCREEN_STATE), 0x55) << "no state of its own on this path";
        run_pass(p.m, SEQUENCE_TASK);
        EXPECT_EQ(p.s.take(), (std::vector<Event>{service(ROUTE_PAGE_12_SLIDE_OUT)}));
    }
}

TEST(Page12, ASlideInAlreadyAt320EndsInTheStartsPass) {
    // The integer words are 320 and 256. The first is exactly on the bound, the second is past it
    // and must be put back to 320.
    for (uint32_t scroll : {0x01400000u, 0x01000000u}) {
        Page12 p;
        p.m.write32(SEQUENCE_TASK, SLIDE_IN);
        p.m.write32(SCROLL_X, scroll);
        run_pass(p.m, SEQUENCE_TASK);
        EXPECT_EQ(p.m.read32(SEQUENCE_TASK), TEXTS_A_STEP);
        EXPECT_EQ(p.m.read32(SCROLL_X), 0x01400000u);
        EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0u);
        EXPECT_EQ(p.s.take().size(), 2u);
    }
}

TEST(Page12, EntriesInsideInstructionsReplayWithoutDifference) {
    // These addresses fall between the starts of the named steps; $029C10, for one, is two bytes
    // before FINISH. Each entry gets a new machine, so that what one block writes cannot affect
    // the next.
    for (uint32_t entry : {0x029A06u, 0x029ABAu, 0x029BBAu, 0x029C1Au, 0x029C10u}) {
        GameMachine m;
        m.a(2) = 0x10C010;
        m.a(4) = SEQUENCE_TASK;
        m.a(7) = 0x10F000;
        expect_verified_block(m, entry);
    }
}

TEST(Page12, TheFinishHandsOverToTheSequencesEnd) {
    Page12 p;
    // Starting here skips the slide-out, so the 7 found afterwards must have been stored by the
    // finish itself.
    p.m.write32(SEQUENCE_TASK, FINISH);
    run_pass(p.m, SEQUENCE_TASK);
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK), SEQUENCE_END);
    EXPECT_EQ(p.m.read8(SCREEN_STATE), 7);
}

TEST(Page12, TheSlideInMarksThePageSlidingInAndSetsTheSpeed) {
    Page12 p;
    p.m.write32(SEQUENCE_TASK, SLIDE_IN);
    run_pass(p.m, SEQUENCE_TASK);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), 0x1234);
    EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0xFFF00000u);
    // With the scroll at 640 the bound is not met in the first pass, so the task stays on the
    // slide-in's waiting step, which lies between SLIDE_IN and TEXTS_A_STEP.
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK), 0x029A24u);
    EXPECT_EQ(p.m.read8(SCREEN_STATE), 0x55) << "no state store on the way in";
}

}  // namespace
