// The paged screen's set-up and page steps: the set-up's fields, fill, palettes and slider task,
// one page from its block to the slide-out, the scroll test at 320, and the entry inside
// step 7's call.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// Entry 0 is a filler, so STEP[n] is the handler address of step n. The tests compare these with
// the first long of the task block, which holds the current handler.
constexpr uint32_t STEP[] = {0,        0x029510, 0x0295C0, 0x029648, 0x02965C, 0x029670,
                             0x0296B6, 0x0296E6, 0x029724, 0x029762, 0x029798, 0x0297D6};
constexpr uint32_t PAGE_SLIDE_OUT = 0x02997E, FILL_HEAD = 0x029548;
constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, QUEUE_PALETTE_COPY = 0x009A72, LOAD_PAGE_BLOCK = 0x0295CC,
                   TEXTS_A = 0x029814, TEXTS_B = 0x029866;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, BUFFER = 0x108094, SCROLL_X = 0x100A20, SCROLL_X_STEP = 0x100A30;
// Byte offsets of word fields, counted from the start of the task block.
constexpr uint32_t PAGE_OFFSET = 128, PAGE_COUNT = 130, PAGE_TEXT_OFFSET = 132, PAGE_PHASE = 134;

inline Event load_set(uint16_t number) { return {LOAD_PALETTE_SET, number}; }
inline Event copy(uint16_t count, uint16_t from, uint16_t to) { return {QUEUE_PALETTE_COPY, count, from, to}; }

// Both texts routines, the palette services and the page loader only log their calls here, so a
// test checks the order of the steps and not what those routines draw.
struct Paged {
    GameMachine m;
    SequenceServices s;
    explicit Paged(uint32_t first) {
        s.install(m);
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) { s.events.push_back(load_set(g.read16(PALETTE_SET_NUMBER))); });
        m.stand_in(QUEUE_PALETTE_COPY, [this](GameMachine& g) {
            s.events.push_back(copy(static_cast<uint16_t>(g.d(5)), static_cast<uint16_t>(g.d(6)), static_cast<uint16_t>(g.d(7))));
        });
        m.stand_in(LOAD_PAGE_BLOCK, [this](GameMachine& g) {
            s.events.push_back(service(LOAD_PAGE_BLOCK));
            g.write16(g.a(4) + PAGE_PHASE, 0x3456);
            g.write32(SCROLL_X, 0x02800000);
        });
        m.stand_in(TEXTS_A, [this](GameMachine&) { s.events.push_back(service(TEXTS_A)); });
        m.stand_in(TEXTS_B, [this](GameMachine&) { s.events.push_back(service(TEXTS_B)); });
        m.write32(SEQUENCE_TASK, first);
        m.write32(SEQUENCE_TASK + 12, 0);
    }
    // One frame: the handler runs first, then the scroll moves by the step the handler left. The
    // sum wraps at 32 bits, so $FFF00000 acts as -16.0: $02800000 becomes $02700000, which is 640
    // to 624.
    void pass() {
        run_pass(m, SEQUENCE_TASK);
        m.write32(SCROLL_X, m.read32(SCROLL_X) + m.read32(SCROLL_X_STEP));
    }
};

TEST(PagedScreen, TheSetUpFillsTheBufferLoadsPalettesAndCreatesTheSlider) {
    Paged p(STEP[1]);
    // Guard longs on both sides of the 480 longs (1920 bytes), so a fill that starts early or runs
    // over is caught.
    for (uint32_t a : {BUFFER - 4, BUFFER + 1920}) p.m.write32(a, 0x12345678);
    // Non-zero beforehand, so the zeros expected after the pass prove that the set-up clears both
    // fields.
    p.m.write16(SEQUENCE_TASK + PAGE_COUNT, 7);
    p.m.write16(SEQUENCE_TASK + PAGE_TEXT_OFFSET, 9);
    p.pass();
    const std::vector<Event> want = {claim(0xEE, 0xEE),        claim(0xF0, 0xF0),        load_set(40),
                                     copy(64, 0x0A80, 0x90),   copy(2, 0x0C67, 0xC4),    copy(2, 0x0CBD, 0xC8),
                                     copy(2, 0x0AB8, 0xCA),    create(0x029F42, 0x9010, SEQUENCE_TASK)};
    EXPECT_EQ(p.s.take(), want);
    EXPECT_EQ(p.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_OFFSET), 4);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_COUNT), 0);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_TEXT_OFFSET), 0);
    for (uint32_t i = 0; i < 480; ++i) ASSERT_EQ(p.m.read32(BUFFER + 4 * i), 0x00FF0000u) << i;
    EXPECT_EQ(p.m.read32(BUFFER - 4), 0x12345678u);
    EXPECT_EQ(p.m.read32(BUFFER + 1920), 0x12345678u);
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK), STEP[2]);
}

TEST(PagedScreen, AFillCutByTheBudgetResumesAtItsLoopHead) {
    Paged p(STEP[1]);
    p.m.write32(BUFFER + 1920, 0x12345678);
    p.m.a(4) = SEQUENCE_TASK;
    // The step is entered by setting PC and not through call(), so the return address has to be
    // pushed by hand. Without the sentinel there the last run_until would have no place to stop.
    p.m.a(7) -= 4;
    p.m.write32(p.m.a(7), GameMachine::RETURN_SENTINEL);
    p.m.pc() = STEP[1];
    ASSERT_TRUE(p.m.run_until(0x029540));  // the return point after the second claim
    // The second argument is a cycle deadline, not a length. With only 300 cycles the block has to
    // leave the fill before it is done.
    p.m.run_block(0x029540, cpu.cycles + 300);
    int cuts = 0;
    // Each turn re-enters at the loop head with the registers as the cut left them. The limit of
    // 1000 keeps a fill that makes no progress from hanging the test.
    while (p.m.pc() == FILL_HEAD && cuts < 1000) {
        ++cuts;
        p.m.run_block(FILL_HEAD, cpu.cycles + 300);
    }
    // Makes sure the fill really was interrupted several times; otherwise the checks below would
    // say nothing about resuming.
    EXPECT_GT(cuts, 5);
    ASSERT_TRUE(p.m.run_until(GameMachine::RETURN_SENTINEL));
    for (uint32_t i = 0; i < 480; ++i) ASSERT_EQ(p.m.read32(BUFFER + 4 * i), 0x00FF0000u) << i;
    EXPECT_EQ(p.m.read32(BUFFER + 1920), 0x12345678u) << "exactly 480 longs";
}

TEST(PagedScreen, APageRunsFromItsBlockToTheSlideOut) {
    Paged p(STEP[2]);
    p.m.write8(DISPLAY_SLOT_MASK, 0x05);
    // Maps each handler to the first pass that found it installed. Differences between two entries
    // are the passes from one step to the next, with any wait handler in between included.
    std::map<uint32_t, int> at;
    int pass = 0;
    for (; pass < 1000 && p.m.read32(SEQUENCE_TASK) != PAGE_SLIDE_OUT; ++pass) {
        const uint32_t handler = p.m.read32(SEQUENCE_TASK);
        if (!at.count(handler)) at[handler] = pass;
        p.pass();
        // An ASSERT inside run_pass leaves only that helper, so the loop has to look for the
        // failure itself and stop.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    EXPECT_EQ(at[STEP[3]], 1);
    EXPECT_EQ(at[STEP[4]], 2);
    // From 640 down to 320 at -16 a frame: 20 frames after step 4, which tests once itself.
    EXPECT_EQ(at[STEP[6]], 2 + 20 + 1);
    EXPECT_EQ(at[STEP[7]] - at[STEP[6]], 1);
    // A countdown of n takes n + 1 passes. Together with the pass of the step that starts it, a
    // count of 120 gives 122 and a count of 25 gives 27.
    EXPECT_EQ(at[STEP[8]] - at[STEP[7]], 122);
    EXPECT_EQ(at[STEP[9]] - at[STEP[8]], 27);
    EXPECT_EQ(at[STEP[10]] - at[STEP[9]], 1);
    EXPECT_EQ(at[STEP[11]] - at[STEP[10]], 122);
    EXPECT_EQ(pass - at[STEP[11]], 27);
    std::vector<Event> want = {service(LOAD_PAGE_BLOCK), create(0x02A0E8, 0x9101, SEQUENCE_TASK),
                               create(0x02A194, 0x9102, SEQUENCE_TASK)};
    // The page shows two rounds with the same palette sequences; only the texts routine differs.
    // That makes 2 x 7 events after the first three.
    for (const auto& [pal, texts] : {std::pair<int, uint32_t>{0, TEXTS_A}, std::pair<int, uint32_t>{1, TEXTS_B}}) {
        (void)pal;
        want.push_back(sequence(9, 15, 0));
        want.push_back(sequence(10, 15, 0));
        want.push_back(service(texts));
        want.push_back(sequence(9, 9, 5));
        want.push_back(sequence(10, 10, 5));
        want.push_back(sequence(9, 14, 5));
        want.push_back(sequence(10, 14, 5));
    }
    EXPECT_EQ(p.s.take(), want);
    EXPECT_EQ(p.m.read8(DISPLAY_SLOT_MASK_LATCHED), 0x05);
    // Bit 7 is added to the mask, $05 | $80 = $85, while the latched copy checked above has the
    // value without it.
    EXPECT_EQ(p.m.read8(DISPLAY_SLOT_MASK), 0x85);
    EXPECT_EQ(p.m.read32(SCROLL_X), 0x01400000u);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), 0);
    EXPECT_EQ(p.m.read8(SCREEN_STATE), 7);
}

TEST(PagedScreen, TheScrollStopsAtAnIntegerWordOf320OrLessAsASignedWord) {
    struct Case {
        uint32_t scroll;
        bool stops;
    };
    // Only the upper word counts, read as signed: $0140 is 320 and stops whatever the fraction,
    // $0141 is 321 and goes on, $8000 is -32768 and stops, $7FFF is 32767 and goes on.
    const Case cases[] = {{0x01400000, true},  {0x0140FFFF, true},  {0x013F0000, true}, {0xFFFF0000, true},
                          {0x80000000, true},  {0x01410000, false}, {0x02800000, false}, {0x7FFF0000, false}};
    for (const Case& c : cases) {
        Paged p(STEP[5]);
        p.m.write32(SCROLL_X, c.scroll);
        p.m.write32(SCROLL_X_STEP, 0xFFF00000);
        p.m.write16(SEQUENCE_TASK + PAGE_PHASE, 0x1234);
        // Uses run_pass and not Paged::pass, which would add the step afterwards and blur the
        // scroll value the handler left.
        run_pass(p.m, SEQUENCE_TASK);
        EXPECT_EQ(p.m.read32(SEQUENCE_TASK), c.stops ? STEP[6] : STEP[5]) << std::hex << c.scroll;
        // A stop puts the scroll at exactly 320.0, even from far below it. Otherwise the long
        // stays untouched, fraction included.
        EXPECT_EQ(p.m.read32(SCROLL_X), c.stops ? 0x01400000u : c.scroll) << std::hex << c.scroll;
        EXPECT_EQ(p.m.read32(SCROLL_X_STEP), c.stops ? 0u : 0xFFF00000u) << std::hex << c.scroll;
        EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), c.stops ? 0 : 0x1234) << std::hex << c.scroll;
        // The two object tasks are created only in the pass that stops the scroll.
        EXPECT_EQ(p.s.take().size(), c.stops ? 2u : 0u);
    }
}

TEST(PagedScreen, StepFourTestsTheScrollInItsOwnPass) {
    Paged p(STEP[4]);
    p.m.write32(SCROLL_X, 0x01400000);
    run_pass(p.m, SEQUENCE_TASK);
    // With the scroll already at 320.0 the task goes from step 4 to step 6 in a single pass; step
    // 5 never gets a pass of its own.
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK), STEP[6]);
    EXPECT_EQ(p.s.take(), (std::vector<Event>{create(0x02A0E8, 0x9101, SEQUENCE_TASK), create(0x02A194, 0x9102, SEQUENCE_TASK)}));
    EXPECT_EQ(p.m.read32(SCROLL_X_STEP), 0u);
    EXPECT_EQ(p.m.read16(SEQUENCE_TASK + PAGE_PHASE), 0);
}

TEST(PagedScreen, TheEntryInsideStepSevensCallMovesAByteThenRunsStepEight) {
    Paged p(STEP[8]);
    // call() enters by address and not through the task block, so A4, which run_pass would load,
    // is set here.
    p.m.a(4) = SEQUENCE_TASK;
    p.m.a(0) = 0x100000;
    p.m.a(1) = 0x10C101;
    // The byte is read at A0 + $4E75 and stored through A1, which then moves on by one. After that
    // the run continues with step 8's two sequences.
    p.m.write8(0x100000 + 0x4E75, 0x5A);
    ASSERT_TRUE(p.m.call(0x029720));
    EXPECT_EQ(p.m.read8(0x10C101), 0x5A);
    EXPECT_EQ(p.m.a(1), 0x10C102u);
    EXPECT_EQ(p.s.take(), (std::vector<Event>{sequence(9, 14, 5), sequence(10, 14, 5)}));
    // Step 8 leaves its successor in the continuation long at +12, as a wait needs it.
    EXPECT_EQ(p.m.read32(SEQUENCE_TASK + 12), STEP[9]);
}

}  // namespace
