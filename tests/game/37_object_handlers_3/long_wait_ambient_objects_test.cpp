// Behaviour of the long-wait spawner's figures: the walker's turn and end bounds, the dasher's
// and pauser's untested passes, the diver's sinking and hops, the riser, and the entries inside
// the walker's comparison and the pauser's count store.
#include <gtest/gtest.h>

#include "37_object_handlers_3/phased_and_long_wait_figure_services.h"

namespace {

using namespace ambient_figures_b;

// The two layers get different scrolls, 32.0 at offset 4 and 48.0 at offset 8, so a figure that
// adds the wrong layer's scroll ends at a wrong X.
struct LongWaitFigure : ::testing::Test {
    GameMachine m;
    FigureServices s;
    void SetUp() override {
        s.install(m);
        m.a(4) = TASK;
        m.write32(LAYER_SCROLL_X + 4, 0x00200000);
        m.write32(LAYER_SCROLL_X + 8, 0x00300000);
    }
    // This writes the integer word of the 16.16 position and leaves the fraction word below it
    // alone. The cast keeps the bit pattern of a negative X.
    void x_word(int16_t x) { m.write16(TASK + POS_X, static_cast<uint16_t>(x)); }
    void height_word(int16_t h) { m.write16(TASK + HEIGHT, static_cast<uint16_t>(h)); }
};

// These are the state at the start and the results after the constructor's pass, which already
// includes the first test of the left bound.
struct WalkerStartCase {
    int16_t x;
    uint8_t facing;
    uint32_t vel_x, handler;
};

TEST_F(LongWaitFigure, WalkerGoesLeftAndTurnsBelowMinus32) {
    // The bound is strict: at -32 the walker goes on left at -2.0, and at -33 it turns at once to
    // +2.0 and takes the handler of the way back.
    const WalkerStartCase cases[] = {{0, 0x80, 0xFFFE0000, 0x0191A8},
                                     {-32, 0x80, 0xFFFE0000, 0x0191A8},
                                     {-33, 0x00, 0x00020000, 0x0191D2}};
    for (const auto& c : cases) {
        // Each case gets its own machine and recorder, so the single record, action and display
        // belong to that case alone.
        GameMachine g;
        FigureServices f;
        f.install(g);
        g.a(4) = TASK;
        // The stray low bit shows that the facing byte is stored whole: merely setting bit 7 would
        // leave 0x81 instead of 0x80.
        g.write8(TASK + FACING, 0x01);
        g.write16(TASK + POS_X, static_cast<uint16_t>(c.x));
        run_pass(g, 0x01917C);
        EXPECT_EQ(f.records(), std::vector<uint32_t>{0x0191F2});
        EXPECT_EQ(f.actions(), std::vector<uint16_t>{10});
        EXPECT_FALSE(f.action_without_bit_6());
        EXPECT_EQ(g.read8(TASK + FACING), c.facing) << c.x;
        EXPECT_EQ(g.read32(TASK + VEL_X), c.vel_x) << c.x;
        EXPECT_EQ(g.read32(TASK + HANDLER), c.handler) << c.x;
        EXPECT_EQ(f.count(DISPLAY), 1) << c.x;  // drawn on the constructor's pass either way
        // The walker's bounds are fixed X values, so neither the stage scroll nor the visibility
        // test may be called.
        EXPECT_EQ(f.count(ADD_STAGE_SCROLL_X) + f.count(APPLY_LAYER_SCROLL_X), 0);
    }
}

TEST_F(LongWaitFigure, WalkerOnItsWayBackEndsAbove992) {
    const std::tuple<int16_t, uint32_t, int> cases[] = {
        {992, 0x0191D2, 1}, {993, WAIT_LONG, 0}, {-1000, 0x0191D2, 1}, {0x7FFF, WAIT_LONG, 0}};
    for (const auto& [x, handler, drawn] : cases) {
        // The recorder is shared by the cases, so it is emptied before each one; otherwise the
        // counts of 0 and 1 below would add up.
        s.forget_routines();
        x_word(x);
        m.write32(TASK + HANDLER, 0x0191D2);
        run_handler(m);
        // X 992 stays and 993 ends the figure before it is updated or drawn. There is no left
        // bound on the way back, so -1000 goes on.
        EXPECT_EQ(m.read32(TASK + HANDLER), handler) << x;
        EXPECT_EQ(s.count(DISPLAY), drawn) << x;
        EXPECT_EQ(s.count(UPDATE), drawn) << x;
    }
}

// Entered at $0191AC: ORI.B #$00,-(A0), ORI.B #$B9,(A0) and ORI.B #$F8,D0, then the display call.
TEST_F(LongWaitFigure, EntryInsideTheWalkersComparison) {
    // A byte predecrement lowers A0 by 1, so it starts one above the target. There 0x02 OR 0x00 OR
    // 0xB9 gives 0xBB, and in D0 0x01 OR 0xF8 gives 0xF9.
    m.a(0) = 0x100701;
    m.write8(0x100700, 0x02);
    m.d(0) = 0x00000001;
    m.run_block(0x0191AC);
    EXPECT_EQ(m.a(0), 0x100700u);
    EXPECT_EQ(m.read8(0x100700), 0xBBu);
    EXPECT_EQ(m.d(0), 0x000000F9u);
    EXPECT_EQ(pending_call(m), (RecordedCall{DISPLAY, 0x0191BE}));
}

TEST_F(LongWaitFigure, DasherRunsUntested120PassesThenLeavesOutOfView) {
    m.write8(TASK + FACING, 0x80);
    m.write32(TASK + POS_X, 0x00100000);
    // The dasher is out of view from the start, so an early visibility test would end it before
    // its 120 passes are over.
    s.visible = false;
    run_pass(m, 0x019200);
    EXPECT_EQ(s.records(), std::vector<uint32_t>{0x019300});
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{42});
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(s.scroll_offsets, std::vector<uint32_t>{8});
    EXPECT_EQ(m.read32(TASK + SPEED_X), 0x00040000u);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01923Eu);
    // The constructor's pass already counts: 120 is loaded and stepped to 119. After pass 120 the
    // count is 0, and pass 121 borrows and is the first to test the visibility.
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 119);
    // The start at 16.0 plus the 48.0 of the layer at offset 8 is 64.0, and the facing of 0x80
    // turns the speed of 4.0 leftwards, which leaves 60.0.
    EXPECT_EQ(m.read32(TASK + POS_X), 0x00400000u - 0x00040000u);  // scrolled, then moved left
    for (int pass = 2; pass <= 120; ++pass) run_handler(m);
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 0);
    EXPECT_EQ(s.count(DISPLAY), 120);
    run_handler(m);  // pass 121
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 1);
    // The count stays at 120 because a dasher found out of view is returned to the long wait
    // without being drawn.
    EXPECT_EQ(s.count(DISPLAY), 120);
    EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_LONG);
}

// The dasher's and the pauser's counts are unsigned: $8000 and 1 move on untested, 0 ends them.
TEST(LongWaitFigureCounts, EndOnTheBorrowOnly) {
    struct Case {
        uint32_t count_handler;
        uint16_t count, after;
        uint32_t handler_after;
        int tests;
    };
    // On the borrow the handler moves on to the next stage and that stage's visibility test runs
    // in the same pass, hence one test for count 0. The figure is visible here, so it is drawn in
    // the tested and the untested cases alike.
    for (const Case& c : {Case{0x01923E, 0x8000, 0x7FFF, 0x01923E, 0}, Case{0x01923E, 1, 0, 0x01923E, 0},
                          Case{0x01923E, 0, 0xFFFF, 0x01924A, 1}, Case{0x01948A, 0x8000, 0x7FFF, 0x01948A, 0},
                          Case{0x01948A, 1, 0, 0x01948A, 0}, Case{0x01948A, 0, 0xFFFF, 0x0194A6, 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.count_handler << " " << c.count);
        GameMachine g;
        FigureServices f;
        f.install(g);
        g.a(4) = TASK;
        g.write32(TASK + HANDLER, c.count_handler);
        g.write16(TASK + COUNTDOWN, c.count);
        run_handler(g);
        EXPECT_EQ(g.read16(TASK + COUNTDOWN), c.after);
        EXPECT_EQ(g.read32(TASK + HANDLER), c.handler_after);
        EXPECT_EQ(f.count(APPLY_LAYER_SCROLL_X), c.tests);
        EXPECT_EQ(f.count(DISPLAY), 1);
    }
}

TEST_F(LongWaitFigure, DasherCheckKeepsAVisibleDasher) {
    // The handler is set straight to the check stage. It keeps itself while the dasher is in view,
    // so there is no time limit after the count.
    m.write32(TASK + HANDLER, 0x01924A);
    run_handler(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01924Au);
    EXPECT_EQ(s.count(DISPLAY), 1);
}

TEST_F(LongWaitFigure, DiverSinksToHeight32ThenHops) {
    // The height is tested before the move at -2.0. The constructor's pass goes from 36 to 34, the
    // next from 34 to 32, and the third finds 32 and hops.
    height_word(36);
    // A velocity with both words set shows that the constructor clears the whole long.
    m.write32(TASK + VEL_X, 0x00031234);
    run_pass(m, 0x019262);
    EXPECT_EQ(s.records(), std::vector<uint32_t>{0x01930E});
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{43});
    EXPECT_EQ(s.scroll_offsets, std::vector<uint32_t>{8});
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0xFFFE0000u);
    EXPECT_EQ(m.read32(TASK + VEL_X), 0u);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x019292u);
    EXPECT_EQ(m.read16(TASK + HEIGHT), 34);
    run_handler(m);  // 34: still above 32, sinks to 32
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x019292u);
    EXPECT_EQ(s.count(DISPLAY), 2);
    EXPECT_FALSE(s.action_without_bit_6());
    // Clearing the flags makes the hop prove that it sets bit 6 itself, rather than profiting from
    // the bit left by the constructor.
    m.write8(TASK + OBJECT_FLAGS, 0);
    run_handler(m);  // 32: the hop starts on this pass
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{43, 44}));
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + GRAVITY), 0x00002000u);
    // The velocity takes the full hop speed of 2.0 before gravity is taken off: VSPEED is then 2.0
    // - 0.125 = 1.875, ready for the next pass.
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0x00020000u);
    EXPECT_EQ(m.read32(TASK + VSPEED), 0x0001E000u);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0192D0u);
    EXPECT_EQ(s.count(DISPLAY), 3);
}

TEST_F(LongWaitFigure, DiverCreatedLowHopsOnItsConstructorsPass) {
    // Height 32 is not above the floor, so the constructor, the sink test and the hop start run in
    // one pass. Both actions are set but the diver is drawn once.
    height_word(32);
    run_pass(m, 0x019262);
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{43, 44}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0192D0u);
    EXPECT_EQ(s.count(GRAVITY_STEP), 1);
    EXPECT_EQ(s.count(DISPLAY), 1);
}

TEST_F(LongWaitFigure, DiverClimbEndsAtHeight256AndRestartsEachHop) {
    m.write32(TASK + GRAVITY, 0x00002000);
    // The climb ends from height 256 upwards, compared as signed, so -10 goes on. The ending pass
    // draws nothing, yet it still makes its gravity step.
    const std::tuple<int16_t, uint32_t, int> cases[] = {{255, 0x0192D0, 1}, {256, WAIT_LONG, 0},
                                                        {-10, 0x0192D0, 1}};
    for (const auto& [height, handler, drawn] : cases) {
        s.forget_routines();
        m.write32(TASK + VEL_HEIGHT, 0);
        m.write32(TASK + VSPEED, 0x00010000);
        height_word(height);
        m.write32(TASK + HANDLER, 0x0192D0);
        run_handler(m);
        EXPECT_EQ(m.read32(TASK + HANDLER), handler) << height;
        EXPECT_EQ(s.count(DISPLAY), drawn) << height;
        EXPECT_EQ(s.count(GRAVITY_STEP), 1) << height;
    }
    // The hop's action has ended: the next hop starts with speed 2.0, in place or, with the
    // budget spent, by leaving at the hop start.
    for (int64_t budget : {INT64_MAX, int64_t{0}}) {
        // Bit 7 marks the hop's action as ended. The small speed 0x100 that follows makes the
        // reload to 2.0 visible.
        m.write8(TASK + ANIM_FLAGS, 0x80);
        m.write32(TASK + VSPEED, 0x00000100);
        m.run_block(0x0192D0, budget);
        // With no budget the block stops at the hop start before anything is reloaded, so VSPEED
        // still holds 0x100. Running on from there must give the same result as the uninterrupted
        // path.
        if (budget == 0) {
            EXPECT_EQ(m.pc(), 0x0192AAu);
            EXPECT_EQ(m.read32(TASK + VSPEED), 0x00000100u);
            m.run_block(0x0192AA);
        }
        EXPECT_EQ(m.read32(TASK + VSPEED), 0x00020000u);
        EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x0192CA}));
        // The block stopped on a call whose service never ran, so the return address is still on
        // the stack and is removed before the next round.
        m.a(7) += 4;
    }
}

TEST_F(LongWaitFigure, RiserMirrorsBeforeTheScrollAndEndsAt256AfterDrawing) {
    for (bool mirror : {false, true}) {
        GameMachine g;
        FigureServices f;
        f.install(g);
        g.a(4) = TASK;
        g.write32(LAYER_SCROLL_X + 4, 0x00200000);
        // The two runs differ in this switch alone, which forces the result of the random mirror.
        f.mirror = mirror;
        g.write16(TASK + POS_X, 100);
        g.write16(TASK + HEIGHT, 10);
        run_pass(g, 0x0193EA);
        EXPECT_EQ(f.records(), std::vector<uint32_t>{0x019446});
        EXPECT_EQ(f.actions(), std::vector<uint16_t>{252});
        EXPECT_FALSE(f.action_without_bit_6());
        EXPECT_EQ(f.scroll_offsets, std::vector<uint32_t>{4});
        EXPECT_EQ(f.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, RANDOM_MIRROR, ADD_STAGE_SCROLL_X,
                                                  VELOCITY_FROM_SPEED, UPDATE, DISPLAY}));
        // Unmirrored, 100 + 32 + 1 = 133. Mirrored, 220 + 32 - 1 = 251. Scrolling first and
        // mirroring afterwards would give 187.
        EXPECT_EQ(g.read16(TASK + POS_X), (mirror ? 220 : 100) + 0x20 + (mirror ? -1 : 1));
        EXPECT_EQ(g.read32(TASK + VEL_X), mirror ? 0xFFFF0000u : 0x00010000u);
        EXPECT_EQ(g.read32(TASK + VEL_HEIGHT), 0x00010000u);
        EXPECT_EQ(g.read32(TASK + SPEED_X), 0x00010000u);
        EXPECT_EQ(g.read32(TASK + HANDLER), 0x019428u);
    }
    // Unlike the diver, the riser is tested after it has been drawn, so the display count is 1
    // even on the pass that ends it. The comparison is signed, so -32768 stays.
    const std::pair<int16_t, uint32_t> cases[] = {
        {255, 0x019428}, {256, WAIT_LONG}, {300, WAIT_LONG}, {-16, 0x019428}, {-32768, 0x019428}};
    for (const auto& [height, handler] : cases) {
        s.forget_routines();
        height_word(height);
        m.write32(TASK + HANDLER, 0x019428);
        run_handler(m);
        EXPECT_EQ(m.read32(TASK + HANDLER), handler) << height;
        EXPECT_EQ(s.count(DISPLAY), 1) << height;
    }
}

TEST_F(LongWaitFigure, PauserWalksRightUntested100PassesThenGesturesAndLeaves) {
    m.write8(TASK + FACING, 0x80);  // the record's facing does not turn the walk
    // The old vertical velocity of 5.0 must be cleared by the constructor, or the pauser would
    // rise as it walks.
    m.write32(TASK + VEL_HEIGHT, 0x00050000);
    s.visible = false;
    run_pass(m, 0x019454);
    EXPECT_EQ(s.records(), std::vector<uint32_t>{0x0194E6});
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{240});
    EXPECT_EQ(m.read32(TASK + VEL_X), 0x00020000u);
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(s.scroll_offsets, std::vector<uint32_t>{8});
    // The count of 100 has been stepped once in the constructor's pass. It reaches 0 on pass 100,
    // and the borrow on pass 101 starts the gesture.
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 99);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01948Au);
    for (int pass = 2; pass <= 100; ++pass) run_handler(m);
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 0);
    EXPECT_EQ(s.count(DISPLAY), 100);
    // The visibility has to be switched on before pass 101, as that pass makes the first test and
    // would otherwise end the pauser.
    s.visible = true;
    m.write8(TASK + OBJECT_FLAGS, 0);
    run_handler(m);  // pass 101: the gesture starts and the test runs
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{240, 245}));
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0194A6u);
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 1);
    EXPECT_EQ(s.count(DISPLAY), 101);
    run_handler(m);  // the gesture goes on
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0194A6u);
    EXPECT_EQ(s.actions().size(), 2u);
    // The end of the gesture's action, not a count, sends the pauser back to walking. Action 240
    // is set a second time and the handler moves to the final walk.
    m.write8(TASK + ANIM_FLAGS, 0x80);
    m.write8(TASK + OBJECT_FLAGS, 0);
    run_handler(m);  // the gesture has ended: walking again
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{240, 245, 240}));
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0194C6u);
    EXPECT_EQ(s.count(DISPLAY), 103);
    s.visible = false;
    run_handler(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_LONG);
    EXPECT_EQ(s.count(DISPLAY), 103);
    // Passes 101 to 104 make one test each. The last finds the pauser out of view, so the displays
    // stay at 100 + 3 = 103.
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 4);
}

// Entered at $019480: ORI.W #$0016,-(A4), then the pauser's handler store and count on A4 - 2.
TEST_F(LongWaitFigure, EntryInsideThePausersCountStoreWorksOnTheBlockBelow) {
    // The predecrement moves A4 down by 2, so later offsets land two bytes lower: the count at +22
    // is now TASK + 20 and steps from 3 to 2. The word prepared here receives the OR and is then
    // covered by the handler long stored at the same address.
    m.write16(TASK - 2, 0x0100);
    m.write16(TASK + 20, 3);  // the count word as seen from A4 - 2
    m.run_block(0x019480);
    EXPECT_EQ(m.a(4), TASK - 2);
    EXPECT_EQ(m.read32(TASK - 2), 0x01948Au);
    EXPECT_EQ(m.read16(TASK + 20), 2);
    // The block ends at the update call, and the return address shows that the entry joined the
    // pauser's normal path.
    EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, 0x0194D6}));
}

// The figures' countdowns, limits and stores at their edges: an unsigned countdown from $8000, a
// height exactly one above the diver's floor, and the whole long of the vertical velocity
// cleared before the rise count.

struct LongWaitFigureLimits : ::testing::Test {
    GameMachine m;
    FigureServices s;
    // No layer scroll is set here, because these tests do not check an X position.
    void SetUp() override {
        s.install(m);
        m.a(4) = TASK;
    }
};

// The dasher's count acts only on the borrow: $8000 steps to $7FFF and keeps counting.
TEST_F(LongWaitFigureLimits, DasherCountFrom8000KeepsCounting) {
    m.write16(TASK + COUNTDOWN, 0x8000);
    m.write32(TASK + HANDLER, 0x01923E);
    run_handler(m);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0x7FFF);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01923Eu);
    // No visibility test means that the handler did not go on to its check stage.
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 0);
}

// The diver sinks while its height is above 32 (signed): at 33 it sinks again, at 32 and at a
// negative height it hops.
TEST_F(LongWaitFigureLimits, DiverAt33StillSinks) {
    for (int16_t height : {33, 32, -16}) {
        GameMachine g;
        FigureServices f;
        f.install(g);
        g.a(4) = TASK;
        g.write16(TASK + HEIGHT, static_cast<uint16_t>(height));
        // At -2.0 the diver at 33 ends the pass at 31, but the height was tested before the move,
        // so the hop has to wait for the next pass.
        g.write32(TASK + VEL_HEIGHT, 0xFFFE0000);
        g.write32(TASK + HANDLER, 0x019292);
        run_handler(g);
        EXPECT_EQ(g.read32(TASK + HANDLER), height == 33 ? 0x019292u : 0x0192D0u) << height;
        // A pass that only sinks sets no action; the hop start sets 44.
        EXPECT_EQ(f.actions(), height == 33 ? std::vector<uint16_t>{} : std::vector<uint16_t>{44}) << height;
    }
}

// The linger-and-rise step clears the whole vertical velocity long, not its fraction alone.
TEST_F(LongWaitFigureLimits, LingerRiseClearsTheWholeVerticalVelocity) {
    // The value is -1.5, with both words nonzero. Clearing the fraction alone would leave
    // 0xFFFE0000, and clearing the integer word alone would leave 0x00008000.
    m.write32(TASK + VEL_HEIGHT, 0xFFFE8000);
    m.run_block(0x01959A);
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 9);  // 10, stepped once in the same pass
}

}  // namespace
