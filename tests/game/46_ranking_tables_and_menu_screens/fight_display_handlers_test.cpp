// The fight display task's handlers: the wait for the bout and before the opening, the opening's
// six frames and first full draw, the main handler, the wind-down and the six closing frames.
// The panel routines they call are stood in, so that each frame shows what it calls and queues.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fight_display_fixture.h"

namespace {

using namespace fight_display;

// Each handler address doubles as the task's state: pass() calls whatever the first long of the
// task holds, and a handler moves on by storing another address there. The tests below follow the
// chain INTRO, INTRO_WAIT, OPEN, MAIN, WIND_DOWN, CLOSE and back to IDLE. The word at TASK + 22 is
// the countdown of the waits, and the word at TASK + 128 is the slide's frame count, which goes up
// in the opening and down in the closing.
constexpr uint32_t INTRO = 0x02CD5C, INTRO_WAIT = 0x02CD9E, OPEN = 0x02CDB8, MAIN = 0x02CF7C, WIND_DOWN = 0x02CFD4,
                   CLOSE = 0x02D03E, FIRST_DRAW = 0x02CF2C;
// P1_STRIP and P2_STRIP here are routine addresses and hide the fixture's work RAM addresses of
// the same names, so in this namespace the plain names mean the code. Write
// fight_display::P1_STRIP to reach the data.
constexpr uint32_t BUILD_P1 = 0x02D672, BUILD_LEFT = 0x02D1A4, BUILD_P2 = 0x02D7B6, BUILD_RIGHT = 0x02D2B0,
                   DIGIT_BLOCKS = 0x02D4EC, TIMER_STEP = 0x02D3AE, P1_GAUGE_STEP = 0x02D5D2, P1_BLINK = 0x02D98E,
                   P1_SCORE = 0x02DAEC, P1_PORTRAIT = 0x02DE72, P2_GAUGE_STEP = 0x02D714, P2_BLINK = 0x02D9E2,
                   P2_SCORE = 0x02DC20, P2_PORTRAIT = 0x02DEE2, DRAW_DIGITS = 0x02D46A, PRINT_P1 = 0x02D6DC,
                   P1_NAME = 0x02D85C, P1_STRIP = 0x02DD7C, PRINT_P2 = 0x02D822, P2_NAME = 0x02D8F4, P2_STRIP = 0x02DDAA;

// The display's task with its panel routines stood in; each call keeps A3 as it was given.
struct Handlers : Display {
    // The log grows over every pass until a test clears it, so tests that check frame by frame
    // clear it after each one. The index of an entry is its place in the call order.
    std::vector<std::pair<uint32_t, uint32_t>> panel_calls;  // routine, A3
    Handlers() {
        // Each lambda takes r by value because it runs long after the loop has ended, and it holds
        // this, so the object has to stay where it was built.
        for (uint32_t r : {END_FLOWS, BUILD_P1, BUILD_LEFT, BUILD_P2, BUILD_RIGHT, DIGIT_BLOCKS, TIMER_STEP, P1_GAUGE_STEP,
                           P1_BLINK, P1_SCORE, P1_PORTRAIT, P2_GAUGE_STEP, P2_BLINK, P2_SCORE, P2_PORTRAIT, DRAW_DIGITS,
                           PRINT_P1, P1_NAME, P1_STRIP, PRINT_P2, P2_NAME, P2_STRIP})
            s.stand_in(r, [this, r](services::ServiceContext& g) { panel_calls.push_back({r, g.a(3)}); });
    }
    std::vector<uint32_t> routines() const {
        std::vector<uint32_t> r;
        for (auto& c : panel_calls) r.push_back(c.first);
        return r;
    }
    uint32_t handler() const { return m.read32(TASK); }
};

// Phase 0 gives up at once without even the end flows' call, phase $33 builds both panels, and the
// other phases tried keep waiting.
TEST(FightDisplayHandlers, TheWaitForTheBoutBuildsBothPanelsAtPhase33) {
    struct Case { uint8_t phase; uint32_t handler; std::vector<uint32_t> calls; };
    const Case cases[] = {
        {0x00, IDLE, {}},
        {0x44, INTRO, {END_FLOWS}},
        {0x01, INTRO, {END_FLOWS}},
        {0x33, INTRO_WAIT, {END_FLOWS, BUILD_P1, BUILD_LEFT, BUILD_P2, BUILD_RIGHT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.phase));
        Handlers h;
        h.m.write32(TASK, INTRO);
        h.m.write8(SCENE_PHASE, c.phase);
        // A leftover count would spoil the opening: $1234 is above 6, so the slide would be
        // skipped. The handler has to clear it before the opening starts.
        h.m.write16(TASK + 128, 0x1234);
        h.pass();
        EXPECT_EQ(h.handler(), c.handler);
        EXPECT_EQ(h.routines(), c.calls);
        if (c.phase == 0x33) {
            // Entry 0 is the end flows' call, so the four builds are entries 1 to 4, two for each
            // side.
            EXPECT_EQ(h.panel_calls[1].second, SIDE_1);
            EXPECT_EQ(h.panel_calls[2].second, SIDE_1);
            EXPECT_EQ(h.panel_calls[3].second, SIDE_2);
            EXPECT_EQ(h.panel_calls[4].second, SIDE_2);
            EXPECT_EQ(h.m.read16(TASK + 128), 0);
            EXPECT_EQ(h.m.read16(TASK + 22), 120);
        }
    }
}

// The countdown is lowered first and tested for a borrow after, so 120 gives 120 passes down to 0
// and one more that wraps to $FFFF and opens. The digit blocks are built once in the whole wait,
// while the end flows run on every pass.
TEST(FightDisplayHandlers, TheWaitBeforeTheOpeningLasts121Frames) {
    Handlers h;
    h.m.write32(TASK, INTRO_WAIT);
    h.m.write16(TASK + 22, 120);
    int frames = 0;
    while (h.handler() == INTRO_WAIT && frames < 200) h.pass(), ++frames;
    EXPECT_EQ(frames, 121);
    EXPECT_EQ(h.handler(), OPEN);
    EXPECT_EQ(h.s.count(END_FLOWS), 121);
    EXPECT_EQ(h.s.count(DIGIT_BLOCKS), 1);
    EXPECT_EQ(h.m.read16(TASK + 22), 0xFFFF);
    Handlers n;  // only a borrow opens: a count of $8000 or more is no borrow
    n.m.write32(TASK, INTRO_WAIT);
    // As a signed word $8000 is -32768, so a signed test for below zero would open here; the
    // unsigned subtraction to $7FFF does not borrow.
    n.m.write16(TASK + 22, 0x8000);
    n.pass();
    EXPECT_EQ(n.handler(), INTRO_WAIT);
    EXPECT_EQ(n.s.count(DIGIT_BLOCKS), 0);
    EXPECT_EQ(n.m.read16(TASK + 22), 0x7FFF);
}

// The queued slices of one opening or closing frame n (1-6) after the blank and the digit rows.
std::vector<Queued> slices(int n) {
    std::vector<Queued> q;
    // Widths are passed less one, and each frame adds three columns: frame 1 passes 2 for 3
    // columns, frame 6 passes 17 for all 18.
    const uint16_t w = static_cast<uint16_t>(3 * n - 1);
    // Bytes skipped at the start of each 36-byte left row, two per column. Frame 1 skips 30 and
    // shows the last 3 columns, frame 6 skips none, so the left panel seems to slide in from the
    // left edge.
    const uint32_t d7 = static_cast<uint32_t>(6 * (6 - n));
    for (uint32_t r = 0; r < 4; ++r) q.push_back(block(w, 0, static_cast<uint16_t>(0x7003 + r), LEFT_IMAGE + 36 * r + d7));
    for (uint32_t r = 0; r < 4; ++r)
        q.push_back(block(w, 0, static_cast<uint16_t>(0x7503 - 96 * n + r), RIGHT_IMAGE + 36 * r));
    return q;
}
std::vector<Queued> digit_rows(int n) {
    if (n < 2) return {};
    // The height less one. The digits drop in from the top, bottom row first, at two bytes a row:
    // frame 2 shows one row from $108824, frame 6 all five from $10881C, the start of the timer
    // blocks. Frame 1 has no digits yet.
    const uint16_t k = static_cast<uint16_t>(n - 2);
    return {text(0x3E00, 1, k, 0x7242, 0x108824u - 2u * k), text(0x3E00, 1, k, 0x7282, 0x10882Eu - 2u * k)};
}

// The count starts at 0 and each of six passes draws one wider frame. The handler is still OPEN
// after the sixth; only the seventh pass does the full draw and hands over to MAIN.
TEST(FightDisplayHandlers, TheOpeningSlidesThePanelsInOverSixFramesAndThenDrawsEverything) {
    Handlers h;
    h.m.write32(TASK, OPEN);
    h.m.write8(SCENE_PHASE, 0x44);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        h.pass();
        std::vector<Queued> want = {blank(0x27, 3, 0x7002)};
        for (const Queued& q : digit_rows(n)) want.push_back(q);
        for (const Queued& q : slices(n)) want.push_back(q);
        EXPECT_EQ(h.take(), want);
        EXPECT_EQ(h.routines(), std::vector<uint32_t>{END_FLOWS});
        EXPECT_EQ(h.handler(), OPEN);
        h.panel_calls.clear();
    }
    // Values other than zero, so that the clears made by the seventh pass can be seen.
    h.m.write16(0x105682, 0x1234);
    h.m.write32(0x105690, 0x11111111);
    h.m.write32(0x105694, 0x22222222);
    h.pass();
    EXPECT_EQ(h.routines(), (std::vector<uint32_t>{DRAW_DIGITS, BUILD_P1, PRINT_P1, P1_NAME, P1_SCORE, P1_STRIP, BUILD_P2,
                                                   PRINT_P2, P2_NAME, P2_SCORE, P2_STRIP, END_FLOWS}));
    EXPECT_EQ(h.panel_calls[1].second, SIDE_1);
    EXPECT_EQ(h.panel_calls[6].second, SIDE_2);
    EXPECT_EQ(h.s.words(DRAW_DIGITS, REG_D0), std::vector<uint16_t>{0x3E00});
    EXPECT_EQ(h.s.words(PRINT_P1, REG_D0), std::vector<uint16_t>{0x3000});
    EXPECT_EQ(h.s.words(PRINT_P2, REG_D0), std::vector<uint16_t>{0x3000});
    EXPECT_EQ(h.m.read16(0x105682), 0);
    EXPECT_EQ(h.m.read32(0x105690), 0u);
    EXPECT_EQ(h.m.read32(0x105694), 0u);
    EXPECT_EQ(h.handler(), MAIN);
    // The full draw is left wholly to the panel routines, which are stood in here, so the handler
    // itself queues nothing.
    EXPECT_TRUE(h.take().empty());
}

// Phase 0 is acted on before anything is queued or called. The count is compared as a signed word,
// so $FFF0 is -16 and still draws, going up by one to -15.
TEST(FightDisplayHandlers, TheOpeningEndsAtPhase0AndDrawsAtOnceWithACountOf7OrMore) {
    Handlers h;
    h.m.write32(TASK, OPEN);
    h.m.write8(SCENE_PHASE, 0);
    h.pass();
    EXPECT_EQ(h.handler(), IDLE);
    EXPECT_TRUE(h.take().empty());
    EXPECT_TRUE(h.panel_calls.empty());
    Handlers g;
    g.m.write32(TASK, OPEN);
    g.m.write8(SCENE_PHASE, 0x44);
    g.m.write16(TASK + 128, 0x7FF0);  // signed: above 6
    g.pass();
    EXPECT_EQ(g.handler(), MAIN);
    EXPECT_EQ(g.routines().front(), DRAW_DIGITS);
    Handlers s;
    s.m.write32(TASK, OPEN);
    s.m.write8(SCENE_PHASE, 0x44);
    s.m.write16(TASK + 128, 0xFFF0);  // signed: below 6, so still a frame of slices
    s.pass();
    EXPECT_EQ(s.handler(), OPEN);
    EXPECT_EQ(s.m.read16(TASK + 128), 0xFFF1);
}

// A screen request holds back the panel steps but not the end flows or the change of handler. The
// end request at TASK + 33 wins over phase 0: with both, the task winds down with a countdown of
// 30 instead of going idle.
TEST(FightDisplayHandlers, TheMainHandlerStepsThePanelsUnlessAScreenRequestIsPending) {
    const std::vector<uint32_t> panels = {TIMER_STEP, P1_GAUGE_STEP, P1_BLINK, P1_SCORE, P1_PORTRAIT,
                                          P2_GAUGE_STEP, P2_BLINK, P2_SCORE, P2_PORTRAIT, END_FLOWS};
    struct Case { uint8_t request, end_request, phase; uint32_t handler; uint16_t countdown; };
    for (Case c : {Case{0, 0, 0x44, MAIN, 5}, Case{0xFF, 0, 0x44, MAIN, 5}, Case{0, 1, 0, WIND_DOWN, 30},
                   Case{0, 0, 0, IDLE, 5}, Case{1, 0, 0, IDLE, 5}}) {
        SCOPED_TRACE(testing::Message() << int(c.request) << " " << int(c.end_request) << " " << int(c.phase));
        Handlers h;
        h.m.write32(TASK, MAIN);
        h.m.write8(SCREEN_STATE_REQUEST, c.request);
        h.m.write8(TASK + 33, c.end_request);
        h.m.write8(SCENE_PHASE, c.phase);
        h.m.write16(TASK + 22, 5);
        h.pass();
        EXPECT_EQ(h.routines(), c.request ? std::vector<uint32_t>{END_FLOWS} : panels);
        if (!c.request) {
            // Entry 0 is the timer step, which belongs to neither side, so its A3 is not checked.
            for (int i = 1; i <= 4; ++i) EXPECT_EQ(h.panel_calls[i].second, SIDE_1);
            for (int i = 5; i <= 8; ++i) EXPECT_EQ(h.panel_calls[i].second, SIDE_2);
        }
        EXPECT_EQ(h.handler(), c.handler);
        EXPECT_EQ(h.m.read16(TASK + 22), c.countdown);
    }
}

// A countdown of 30 gives 30 plain passes and a 31st that borrows. That last pass still steps the
// panels, then rebuilds the images and draws closing frame 6 itself, so CLOSE begins with frame 5.
// The timer, the blinks and the end flows stay still throughout.
TEST(FightDisplayHandlers, TheWindDownRuns31FramesAndItsLastFrameStartsTheClosing) {
    const std::vector<uint32_t> steps = {P1_GAUGE_STEP, P1_SCORE, P1_PORTRAIT, P2_GAUGE_STEP, P2_SCORE, P2_PORTRAIT};
    Handlers h;
    h.m.write32(TASK, WIND_DOWN);
    h.m.write16(TASK + 22, 30);
    for (int frame = 1; frame <= 30; ++frame) {
        h.pass();
        ASSERT_EQ(h.routines(), steps) << frame;
        for (int i = 0; i < 6; ++i) ASSERT_EQ(h.panel_calls[i].second, i < 3 ? SIDE_1 : SIDE_2) << frame;
        ASSERT_EQ(h.handler(), WIND_DOWN);
        h.panel_calls.clear();
    }
    EXPECT_TRUE(h.take().empty());
    h.pass();  // the countdown borrows: both images, the notices' blanks and the first closing frame
    std::vector<uint32_t> want = steps;
    for (uint32_t r : {BUILD_LEFT, BUILD_RIGHT, DIGIT_BLOCKS}) want.push_back(r);
    EXPECT_EQ(h.routines(), want);
    EXPECT_EQ(h.panel_calls[6].second, SIDE_1);
    EXPECT_EQ(h.panel_calls[7].second, SIDE_2);
    // The two notices are 5 columns by 2 rows at row 7, below the panels, so the large blank over
    // rows 2 to 6 does not reach them.
    std::vector<Queued> queued = {blank(4, 1, 0x7067), blank(4, 1, 0x7407), blank(0x27, 4, 0x7002)};
    for (const Queued& q : digit_rows(6)) queued.push_back(q);
    for (const Queued& q : slices(6)) queued.push_back(q);
    EXPECT_EQ(h.take(), queued);
    EXPECT_EQ(h.handler(), CLOSE);
    EXPECT_EQ(h.m.read16(TASK + 128), 6);
    EXPECT_EQ(h.s.count(END_FLOWS), 0);
    EXPECT_EQ(h.s.count(TIMER_STEP), 0);
    Handlers n;  // only a borrow ends the wind-down: a count of $8000 or more is no borrow
    n.m.write32(TASK, WIND_DOWN);
    n.m.write16(TASK + 22, 0x8000);
    n.pass();
    EXPECT_EQ(n.routines(), steps);
    EXPECT_EQ(n.handler(), WIND_DOWN);
    EXPECT_EQ(n.m.read16(TASK + 22), 0x7FFF);
}

// The count is lowered before it is used: from 6 the passes draw frames 5 to 1, and the pass that
// reaches 0 queues the blank alone, skips the digit blocks and goes idle.
TEST(FightDisplayHandlers, TheClosingShrinksThePanelsAndEndsWithTheBlankRectangleAlone) {
    Handlers h;
    h.m.write32(TASK, CLOSE);
    h.m.write16(TASK + 128, 6);
    for (int n = 5; n >= 1; --n) {
        SCOPED_TRACE(n);
        h.pass();
        // Five rows are blanked here against four in the opening. The panels reach row 6, and as
        // they shrink their old columns there would stay on screen; in the opening each frame
        // covers the one before.
        std::vector<Queued> want = {blank(0x27, 4, 0x7002)};
        for (const Queued& q : digit_rows(n)) want.push_back(q);
        for (const Queued& q : slices(n)) want.push_back(q);
        EXPECT_EQ(h.take(), want);
        EXPECT_EQ(h.routines(), std::vector<uint32_t>{DIGIT_BLOCKS});
        h.panel_calls.clear();
        EXPECT_EQ(h.handler(), CLOSE);
    }
    h.pass();
    EXPECT_EQ(h.take(), std::vector<Queued>{blank(0x27, 4, 0x7002)});
    EXPECT_TRUE(h.panel_calls.empty());
    EXPECT_EQ(h.handler(), IDLE);
}

TEST(FightDisplayHandlers, TheEntriesInsideTheClosingRunWithTheRegistersAsFound) {
    struct Case { uint32_t entry; uint32_t a0; uint16_t d1, d2, d3; Queued want; };
    const Case cases[] = {
        // ORI.B #$3C,-(A7) and ORI.B #$3C,D4 on the way: the blank fill with D1-D3 as found
        {0x02D040, 0, 0x0005, 0x0002, 0x7123, blank(5, 2, 0x7123)},
        // the third left row from its second instruction: A0 + D7 as found, D1 from the count
        {0x02D0EC, 0x100900, 0, 0, 0, block(8, 0, 0x7005, 0x100906)},
        // its call alone: everything as found
        {0x02D100, 0x100900, 3, 1, 0x7777, block(3, 1, 0x7777, 0x100900)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Handlers h;
        h.m.write16(TASK + 128, 3);
        h.m.d(7) = 6;
        h.m.a(0) = c.a0;
        h.m.d(1) = c.d1, h.m.d(2) = c.d2, h.m.d(3) = c.d3;
        h.m.d(4) = 0x100;
        h.m.run_block(c.entry);
        const uint32_t after = h.m.pc();
        h.call(after);  // the writer
        ASSERT_FALSE(h.queued.empty());
        EXPECT_EQ(h.queued.front(), c.want);
        expect_verified_block(h.m, c.entry);
    }
}

}  // namespace
