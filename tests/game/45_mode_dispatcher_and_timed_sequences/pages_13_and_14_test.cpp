// Pages 13 and 14 of the paged screen on the routes 3 and $FE: the whole run into the end, the
// skip tests after page 12 and page 13, a route changed during page 13, and the entries inside
// their steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

constexpr uint32_t PAGE_12_SLIDE_OUT = 0x029C34, PAGE_13_LOAD = 0x029C66, PAGE_13_TEXTS_B = 0x029CCE,
                   PAGE_13_SLIDE_OUT_WAIT = 0x029D94,
                   PAGE_14_LOAD = 0x029DDA, PAGE_14_SLIDE_IN = 0x029DFA, PAGE_14_SLIDE_IN_WAIT = 0x029E08,
                   PAGE_14_SLIDE_OUT_WAIT = 0x029EFE, SEQUENCE_END = 0x029F2E;
// PRINT_TEXT_RECORD is stood in as well, because page 14 prints its records directly where page 13
// calls the texts routine.
constexpr uint32_t LOAD_PAGE_BLOCK = 0x0295CC, TEXTS_B = 0x029866, PRINT_TEXT_RECORD = 0x028AEE;
constexpr uint32_t SCROLL_X = 0x100A20, SCROLL_X_STEP = 0x100A30;
constexpr uint32_t PAGE_OFFSET = 128, PAGE_COUNT = 130, PAGE_TEXT_OFFSET = 132, PAGE_PHASE = 134;
constexpr uint32_t RETURN_STEP = 0x028C86;

inline Event text(uint16_t address, uint32_t record) { return {PRINT_TEXT_RECORD, address, record}; }

// Starts the task as page 12 leaves it: offset 48, count 11 and the scroll at rest at 320.0. The
// offset grows by 4 a page, so page 13 loads with 52 and page 14 with 56.
struct LastPages {
    GameMachine m;
    SequenceServices s;
    explicit LastPages(uint32_t handler) {
        s.install(m);
        m.stand_in(LOAD_PAGE_BLOCK, [this](GameMachine& g) {
            // Logs the page offset as found at the call, which proves that the step moves it on
            // before it loads the block.
            s.events.push_back({LOAD_PAGE_BLOCK, g.read16(g.a(4) + PAGE_OFFSET)});
            g.write16(g.a(4) + PAGE_PHASE, 0x3456);
            g.write32(SCROLL_X, 0x02800000);
        });
        m.stand_in(TEXTS_B, [this](GameMachine&) { s.events.push_back(service(TEXTS_B)); });
        m.stand_in(PRINT_TEXT_RECORD, [this](GameMachine& g) { s.events.push_back(text(static_cast<uint16_t>(g.d(3)), g.a(0))); });
        m.write32(SEQUENCE_TASK, handler);
        m.write32(SEQUENCE_TASK + 12, 0);
        // The handler that a skip goes back to. It is never run here; the tests only wait for it
        // to be installed.
        m.write32(SEQUENCE_TASK + RETURN_HANDLER, RETURN_STEP);
        m.write16(SEQUENCE_TASK + PAGE_OFFSET, 48);
        m.write16(SEQUENCE_TASK + PAGE_COUNT, 11);
        m.write16(SEQUENCE_TASK + PAGE_TEXT_OFFSET, 22);
        m.write32(SCROLL_X, 0x01400000);
        m.write8(FLOW_ROUTE, 3);
    }
    // Passes until the handler is `handler`; the frame work moves scroll_x by its step.
    int run_until(uint32_t handler, std::map<uint32_t, int>& at, const std::function<void(int)>& each = nullptr) {
        // Returns the number of passes run, or 2000 if the handler never came up. The target
        // itself gets no entry in `at`, because the loop ends before recording it.
        int pass = 0;
        for (; pass < 2000 && m.read32(SEQUENCE_TASK) != handler; ++pass) {
            if (!at.count(m.read32(SEQUENCE_TASK))) at[m.read32(SEQUENCE_TASK)] = pass;
            if (each) each(pass);
            run_pass(m, SEQUENCE_TASK);
            // Leaves before the scroll moves, so a failed pass does not change the state any
            // further.
            if (::testing::Test::HasFatalFailure()) break;
            m.write32(SCROLL_X, m.read32(SCROLL_X) + m.read32(SCROLL_X_STEP));
        }
        return pass;
    }
};

// The pair of palette sequences on keys 9 and 10. The number comes first here, unlike in
// sequence(), where it is the last argument.
std::vector<Event> pp(uint16_t s, uint16_t w9, uint16_t w10) { return {sequence(9, w9, s), sequence(10, w10, s)}; }

TEST(Pages13And14, Routes3AndFEShowBothPagesAndEnd) {
    for (uint8_t route : {0x03, 0xFE}) {
        LastPages p(PAGE_12_SLIDE_OUT);
        p.m.write8(FLOW_ROUTE, route);
        std::map<uint32_t, int> at;
        p.run_until(SEQUENCE_END, at);
        // Page 13 creates one object task where the paged screen's first page creates two.
        std::vector<Event> want = {{LOAD_PAGE_BLOCK, 52}, create(0x02A194, 0x9102, SEQUENCE_TASK)};
        auto add = [&](const std::vector<Event>& e) { want.insert(want.end(), e.begin(), e.end()); };
        add(pp(0, 14, 14));
        want.push_back(service(TEXTS_B));
        add(pp(5, 9, 10));
        add(pp(5, 14, 14));
        want.push_back({LOAD_PAGE_BLOCK, 56});
        // From here page 14 follows, with its two text records printed after the fade to 9 and 10,
        // where page 13 has its texts before it.
        add(pp(0, 14, 14));
        add(pp(5, 9, 10));
        want.push_back(text(0x704A, 0x02BAA9));
        want.push_back(text(0x7110, 0x02BAD0));
        add(pp(5, 14, 14));
        EXPECT_EQ(p.s.take(), want) << int(route);
        // 48 + 4 + 4: both pages move the offset on, although only page 13 raises the count, from
        // 11 to 12.
        EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_OFFSET), 56);
        EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_COUNT), 12) << "page 14 does not count";
        EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_TEXT_OFFSET), 22);
        EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), 0x3456) << "page 14 writes no phase";
        EXPECT_EQ(p.m.read32(SCROLL_X), 0u);
        EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0u);
        EXPECT_EQ(p.m.read8(SCREEN_STATE), 7);
    }
}

TEST(Pages13And14, ASkipAfterPage12EndsInTheSlideOutsLastPass) {
    LastPages p(PAGE_12_SLIDE_OUT);
    // The flag is set before the first pass, but it is acted on only when the slide-out is over.
    p.m.write16(SEQUENCE_TASK + SKIP_FLAG, 0xFFFF);
    std::map<uint32_t, int> at;
    p.run_until(RETURN_STEP, at);
    // The range takes in priority $9102, which page 13's object would have had, and page 13 is
    // never loaded on this path.
    EXPECT_EQ(p.s.take(), (std::vector<Event>{removal(0x9000, 0x9FFF)}));
    EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0xFFF00000u) << "nothing is cleared";
    // The slide-out's own phase is still there, so the skip path leaves that word alone too.
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), 0x2345);
    EXPECT_EQ(at.count(PAGE_13_LOAD), 0u);
}

TEST(Pages13And14, WithoutASkipPage12sSlideOutClearsNothingUntilPage13Loads) {
    LastPages p(PAGE_12_SLIDE_OUT);
    std::map<uint32_t, int> at;
    // Stops with page 13's load installed but not yet run, so the checks below see what the
    // slide-out alone left behind.
    p.run_until(PAGE_13_LOAD, at);
    EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0xFFF00000u);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), 0x2345);
    run_pass(p.m, SEQUENCE_TASK);
    EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0u);
    EXPECT_EQ(p.m.read32(SCROLL_X), 0x02800000u);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_OFFSET), 52);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_COUNT), 12);
}

TEST(Pages13And14, Page12sSlideOutShowsState7AndPage13sSlideInStopsTheScrollAt320) {
    LastPages p(PAGE_12_SLIDE_OUT);
    // A value other than 7, so the check after the first pass shows that this step writes the
    // state.
    p.m.write8(SCREEN_STATE, 0xFB);
    run_pass(p.m, SEQUENCE_TASK);
    EXPECT_EQ(p.m.read8(SCREEN_STATE), 7);
    std::map<uint32_t, int> at;
    p.run_until(PAGE_13_TEXTS_B, at);
    EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0u);
    EXPECT_EQ(p.m.read32(SCROLL_X), 0x01400000u) << "stopped at 320.0";
    // The first pages clear the phase when the slide-in stops; page 13 does not.
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), 0x1234) << "the phase stays";
}

TEST(Pages13And14, Page14sSlideInInstallsItsWaitAndTestsItInTheSamePass) {
    LastPages p(PAGE_14_SLIDE_IN);
    // At 640.0 the slide-in is not over, so the wait handler stays installed and the step is left
    // at -16.0.
    p.m.write32(SCROLL_X, 0x02800000);
    run_pass(p.m, SEQUENCE_TASK);
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK), PAGE_14_SLIDE_IN_WAIT);
    EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0xFFF00000u);
}

TEST(Pages13And14, Page13sSlideOutGoesToPage14OnlyOnTheRoutesWithoutASkip) {
    struct Case {
        uint8_t route;
        uint16_t skip;
        uint32_t handler;
    };
    // Routes 2, 4 and $FF lie next to the two accepted values, so a range test instead of an
    // equality test would show up. Any non-zero skip word counts, 1 as well as $FFFF.
    const Case cases[] = {{0x03, 0, PAGE_14_LOAD},      {0xFE, 0, PAGE_14_LOAD},      {0x03, 0xFFFF, SEQUENCE_END},
                          {0xFE, 0x0001, SEQUENCE_END}, {0x00, 0, SEQUENCE_END},      {0x02, 0, SEQUENCE_END},
                          {0xFF, 0, SEQUENCE_END},      {0x04, 0xFFFF, SEQUENCE_END}};
    for (const Case& c : cases) {
        LastPages p(PAGE_13_SLIDE_OUT_WAIT);
        p.m.write8(FLOW_ROUTE, c.route);
        p.m.write16(SEQUENCE_TASK + SKIP_FLAG, c.skip);
        // At 0 the slide-out is over, so a single pass reaches the choice of the next handler.
        p.m.write32(SCROLL_X, 0);
        p.m.write32(SCROLL_X_STEP, 0xFFF00000);
        p.m.write8(SCREEN_STATE, 0x55);
        run_pass(p.m, SEQUENCE_TASK);
        EXPECT_EQ(p.m.read32(SEQUENCE_TASK), c.handler) << int(c.route) << " " << c.skip;
        // The phase, scroll, step and state come out the same whichever handler is chosen.
        EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), 0x4567);
        EXPECT_EQ(p.m.read32(SCROLL_X), 0u);
        EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0u);
        EXPECT_EQ(p.m.read8(SCREEN_STATE), 7);
        EXPECT_TRUE(p.s.take().empty()) << "the end runs on the next pass";
    }
}

TEST(Pages13And14, Page14sSlideOutEndsThroughACountdownOf60) {
    LastPages p(PAGE_14_SLIDE_OUT_WAIT);
    // -16.0, one step past the end: the wait accepts it and puts the scroll back to exactly 0.
    p.m.write32(SCROLL_X, 0xFFF00000);
    p.m.write32(SCROLL_X_STEP, 0xFFF00000);
    run_pass(p.m, SEQUENCE_TASK);
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK), COUNTDOWN_HANDLER);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + COUNTDOWN), 60);
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK + 12), SEQUENCE_END);
    EXPECT_EQ(p.m.read32(SCROLL_X), 0u);
    EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0u);
    EXPECT_EQ(p.m.read8(SCREEN_STATE), 7);
    std::map<uint32_t, int> at;
    // The countdown handler runs once more than its count, since it ends on the borrow from 0: 60
    // gives 61 passes.
    EXPECT_EQ(p.run_until(SEQUENCE_END, at), 61);
}

TEST(Pages13And14, EntriesInsidePage13And14Steps) {
    {
        // The handler long stays 0 in these blocks because call() enters by address; only A4 has
        // to point at the task.
        LastPages p(0);  // page 13's hold from its D1 load: the first call with D0 and D2 as found
        p.m.a(4) = SEQUENCE_TASK;
        p.m.d(0) = 0x77;
        p.m.d(2) = 0x66;
        ASSERT_TRUE(p.m.call(0x029D06));
        // Only the first call shows the caller's $77 and $66. The second loads its own key and
        // word, so it is the usual 10, 10.
        EXPECT_EQ(p.s.take(), (std::vector<Event>{sequence(0x77, 0x66, 5), sequence(10, 10, 5)}));
        EXPECT_EQ(p.m.read32(SEQUENCE_TASK + 12), 0x029D3Cu);
    }
    {
        LastPages p(0);  // the countdown's D1 load with the caller's D0
        p.m.a(4) = SEQUENCE_TASK;
        p.m.d(0) = 0x00012340;
        ASSERT_TRUE(p.m.call(0x029F20));
        // D0 is stored as the handler just as it was passed in, while the continuation is still
        // set by the step itself.
        EXPECT_EQ(p.m.read32(SEQUENCE_TASK), 0x00012340u);
        EXPECT_EQ(p.m.read32(SEQUENCE_TASK + 12), SEQUENCE_END);
    }
    {
        LastPages p(0);  // the end actions without the scroll test
        p.m.a(4) = SEQUENCE_TASK;
        // Not 0, so the cleared scroll below proves that the end actions ran from this entry.
        p.m.write32(SCROLL_X, 0x01000000);
        ASSERT_TRUE(p.m.call(0x029F06));
        EXPECT_EQ(p.m.read32(SCROLL_X), 0u);
        EXPECT_EQ(p.m.read16(SEQUENCE_TASK + COUNTDOWN), 60);
    }
    {
        LastPages p(0);  // two ORs into D5, then the end actions from the state store: scroll_x kept
        p.m.a(4) = SEQUENCE_TASK;
        p.m.a(0) = 0x10C100;
        p.m.d(4) = 0x10;
        p.m.d(5) = 0;
        // The first operand is at A0 + D4 - $53 = $10C0BD and the second at A0 - 1 = $10C0FF.
        // Their OR is $01 | $80 = $81.
        p.m.write8(0x10C100 + 0x10 - 0x53, 0x01);
        p.m.write8(0x10C0FF, 0x80);
        p.m.write32(SCROLL_X, 0x01000000);
        p.m.write32(SCROLL_X_STEP, 0xFFF00000);
        ASSERT_TRUE(p.m.call(0x029F08));
        EXPECT_EQ(p.m.d(5) & 0xFF, 0x81u);
        // This entry lies past the clearing of scroll and step, so both keep their values, while
        // the state and the countdown are still written.
        EXPECT_EQ(p.m.read32(SCROLL_X), 0x01000000u);
        EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0xFFF00000u);
        EXPECT_EQ(p.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(p.m.read16(SEQUENCE_TASK + COUNTDOWN), 60);
    }
    GameMachine m;
    m.a(4) = SEQUENCE_TASK;
    m.a(7) = 0x10F000;
    expect_verified_block(m, 0x029EFA);
}

TEST(Pages13And14, Page13sTailWaits25PassesThroughTheCountdownHandler) {
    LastPages p(0x029D3C);
    run_pass(p.m, SEQUENCE_TASK);
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK), COUNTDOWN_HANDLER);
    // With a count of 25 the countdown handler runs 26 times before it installs the continuation.
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + COUNTDOWN), 25);
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK + 12), 0x029D7Au);
}

}  // namespace
