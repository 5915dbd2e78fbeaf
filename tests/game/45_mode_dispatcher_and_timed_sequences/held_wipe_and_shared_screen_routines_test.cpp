// The column blanking by position, the set-40 start and its spawn entries, the palette pairs,
// the set-40 object, the held object and the two text-wipe objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"
#include "task_block.h"

namespace {

using namespace timed_sequences;

// SPAWN_CHILD lies four bytes into SPAWN_TASK, past the load of A6, so it creates whatever task
// the caller's A6 names.
constexpr uint32_t BLANK_COLUMN = 0x02B4AA, SPAWN_TASK = 0x02B506, SPAWN_CHILD = 0x02B50A,
                   SEQUENCE_5_THEN_E7 = 0x02B56E, SET40_OBJECT = 0x02B58C;
constexpr uint32_t HELD = 0x02B3AC, HELD_SHOW = 0x02B3E2, WIPE_RIGHT = 0x02B3FE, WIPE_RIGHT_REST = 0x02B448,
                   WIPE_LEFT = 0x02B456, WIPE_LEFT_REST = 0x02B494;
constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00, LOAD_PALETTE_SET = 0x00FB44, INIT_OBJECT = 0x0121C0,
                   SET_ACTION = 0x00E9DC, UPDATE_OBJECT = 0x00E9F8, ADD_TO_LIST = 0x0024EE;
using task_block::POS_X;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, OBJECT = 0x100B00;

inline Event fill(uint16_t address, uint16_t w, uint16_t h) { return {QUEUE_FILL_BLANK, address, w, h}; }
inline Event load_set(uint16_t number) { return {LOAD_PALETTE_SET, number}; }

struct Objects {
    GameMachine m;
    SequenceServices s;
    Objects() {
        s.install(m, false);
        m.stand_in(QUEUE_FILL_BLANK, [this](GameMachine& g) {
            // Only the low words of D3, D1 and D2 are recorded, so whatever a caller leaves in the
            // high halves does not affect the comparison.
            s.events.push_back(fill(static_cast<uint16_t>(g.d(3)), static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2))));
        });
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) {
            s.events.push_back(load_set(g.read16(PALETTE_SET_NUMBER)));
            // The palette set has to be loaded before the screen state is requested; a start that
            // made its request first would fail here.
            EXPECT_EQ(g.read8(SCREEN_STATE_REQUEST), 0);
        });
        // The value returned is recorded as the argument of the UPDATE_OBJECT event. This is how
        // the wipe tests see the 16.16 X that was shown on each pass.
        s.object_services([](services::ServiceContext& g) { return g.read32(g.a(4) + POS_X); });
    }
};

TEST(BlankTextColumnAtX, BlanksTheColumnOfThePositionMaskedToEightBits) {
    struct Case {
        int16_t x;
        int column;  // -1: nothing queued
    };
    // Positions from 0 to 319 queue a fill and others do not. The column is (x & 0xF8) / 8, so it
    // wraps at 256: 300 & 0xF8 = 40 gives column 5, and 319 gives 7 rather than 39.
    const Case cases[] = {{0, 0},   {7, 0},   {8, 1},   {255, 31}, {256, 0},     {300, 5},   {319, 7},
                          {160, 20}, {320, -1}, {-1, -1}, {-32768, -1}, {32767, -1}};
    for (const Case& c : cases) {
        Objects o;
        // The high word is filled with a pattern to show that the position is taken from the low
        // word of D3 alone.
        o.m.d(3) = 0xABCD0000u | static_cast<uint16_t>(c.x);
        ASSERT_TRUE(o.m.call(BLANK_COLUMN));
        std::vector<Event> want;
        // A column is 32 addresses wide from 0x7000, so column 5 starts at 0x70A0.
        if (c.column >= 0) want.push_back(fill(static_cast<uint16_t>(0x7000 + 32 * c.column), 0, 0x1F));
        EXPECT_EQ(o.s.take(), want) << c.x;
    }
}

TEST(StartSceneSet40, LoadsTheSetRequestsStateFBAndCreatesItsObject) {
    Objects o;
    o.m.a(4) = SEQUENCE_TASK;
    o.m.stand_in(CREATE_TASK, [&o](GameMachine& g) {
        o.s.events.push_back(create(g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)));
        EXPECT_EQ(g.read8(SCREEN_STATE), 0xFB);
        EXPECT_EQ(g.read8(SCREEN_STATE_REQUEST), 0xFF);
    });
    ASSERT_TRUE(o.m.call(START_SCENE_SET_40));
    // The new task's parent in D6 is the caller's A4.
    EXPECT_EQ(o.s.take(), (std::vector<Event>{load_set(40), create(SET40_OBJECT, 0x9100, SEQUENCE_TASK)}));
}

TEST(StartSceneSet40, TheSpawnEntriesCreateTheirTaskAt9100AndKeepD7sHighWord) {
    Objects o;
    o.m.stand_in(CREATE_TASK, [&o](GameMachine& g) {
        o.s.events.push_back(create(g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)));
        // The routine loads the task number as a word, so 0x12340000 must arrive as 0x12349100. A
        // long load would clear the upper half.
        EXPECT_EQ(g.d(7) >> 16, 0x1234u);
    });
    o.m.a(4) = SEQUENCE_TASK;
    o.m.d(7) = 0x12340000;
    ASSERT_TRUE(o.m.call(SPAWN_TASK));
    // The second entry takes the handler from A6, so a value of the test's own has to come out in
    // the create event. D7 is set again because the first call left 0x9100 in its low word.
    o.m.a(6) = 0x00054321;
    o.m.d(7) = 0x12340000;
    ASSERT_TRUE(o.m.call(SPAWN_CHILD));
    EXPECT_EQ(o.s.take(), (std::vector<Event>{create(SET40_OBJECT, 0x9100, SEQUENCE_TASK), create(0x00054321, 0x9100, SEQUENCE_TASK)}));
}

TEST(PalettePairs, StartSequence5OnEDThenE7WithTheirRomPalettes) {
    struct Case {
        uint32_t entry;
        uint16_t ed_palette, e7_palette;
    };
    for (const Case c : {Case{PAIR_SEQUENCE_OWN, 0xED, 0xE7}, Case{0x02B540, 0x568, 0x567}, Case{PAIR_SEQUENCE_0E, 0x0E, 0x0E}}) {
        Objects o;
        ASSERT_TRUE(o.m.call(c.entry));
        EXPECT_EQ(o.s.take(), (std::vector<Event>{sequence(0xED, c.ed_palette, 5), sequence(0xE7, c.e7_palette, 5)})) << std::hex << c.entry;
        // The registers are left as the second sequence call had them: key 0xE7, 5 and the second
        // palette.
        EXPECT_EQ(o.m.d(0) & 0xFFFF, 0xE7u);
        EXPECT_EQ(o.m.d(1) & 0xFFFF, 5u);
        EXPECT_EQ(o.m.d(2) & 0xFFFF, c.e7_palette);
    }
    Objects o;  // the second half with the caller's key and palette
    o.m.d(0) = 0x33;
    o.m.d(2) = 0x44;
    // D1 is not set by the test, so the 5 in the first event comes from this entry. The caller's
    // key and palette serve the first call alone; the second is fixed at 0xE7 with 0x0E.
    ASSERT_TRUE(o.m.call(SEQUENCE_5_THEN_E7));
    EXPECT_EQ(o.s.take(), (std::vector<Event>{sequence(0x33, 0x44, 5), sequence(0xE7, 0x0E, 5)}));
}

TEST(Set40Object, SetsItselfUpThenStepsAndShowsEveryPass) {
    Objects o;
    o.m.write32(OBJECT, SET40_OBJECT);
    run_pass(o.m, OBJECT);
    EXPECT_EQ(o.s.take(), (std::vector<Event>{{INIT_OBJECT, 0x02B5AE}, {SET_ACTION, 0x46, 1}}));
    // The set-up pass neither updates nor lists the object. It installs 0x028B02, which takes over
    // from the next pass.
    EXPECT_EQ(o.m.read32(OBJECT), 0x028B02u);
}

// The hold works by starting action 0x15F afresh on each pass, so the action never gets beyond its
// beginning. Once HELD_SHOW is installed the restart stops and the action can advance.
TEST(HeldObject, HoldsTheFirstFrameFor31PassesThenLetsItRun) {
    Objects o;
    o.m.write32(OBJECT, HELD);
    run_pass(o.m, OBJECT);
    EXPECT_EQ(o.s.take(), (std::vector<Event>{{INIT_OBJECT, 0x02B3F0}}));
    // A count of 30 gives 31 passes: the 30th brings it to 0 and the 31st borrows and changes the
    // handler, with the action started once more on that pass.
    EXPECT_EQ(o.m.read16(OBJECT + COUNTDOWN), 30);
    int actions = 0, passes = 0;
    for (; passes < 100 && o.m.read32(OBJECT) != HELD_SHOW; ++passes) {
        run_pass(o.m, OBJECT);
        const std::vector<Event> e = o.s.take();
        ASSERT_EQ(e.size(), 3u);
        EXPECT_EQ(e[0], (Event{SET_ACTION, 0x15F, 1}));
        EXPECT_EQ(e[1].service, UPDATE_OBJECT) << "shown from its first pass";
        ++actions;
    }
    EXPECT_EQ(actions, 31);
    run_pass(o.m, OBJECT);
    const std::vector<Event> e = o.s.take();
    // Two events instead of three: the SET_ACTION is gone, and the update and listing remain.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].service, UPDATE_OBJECT);
}

// The columns blanked on each pass (-1: none) and the X words shown.
struct Wipe {
    std::vector<int> columns;
    std::vector<int> xs;
};

// Runs a wipe object from the given 16.16 X for a number of passes and gathers one column entry
// per pass and one X per update. handler_after is optional and receives the handler left after the
// last pass.
Wipe run_wipe(uint32_t start, uint32_t x, int passes, uint32_t* handler_after = nullptr) {
    Objects o;
    o.m.write32(OBJECT, start);
    o.m.write32(OBJECT + POS_X, x);
    o.m.stand_in(INIT_OBJECT, nullptr);  // keep the position given
    Wipe w;
    for (int p = 0; p < passes; ++p) {
        run_pass(o.m, OBJECT);
        int column = -1;
        for (const Event& e : o.s.take()) {
            // Turns the fill address back into its column: 0x70E0 - 0x7000 = 224, and 224 / 32 =
            // 7.
            if (e.service == QUEUE_FILL_BLANK) column = (static_cast<int>(e.a) - 0x7000) / 32;
            // The shift drops the fraction and is unsigned, so this helper suits starts on the
            // screen; a negative X would come out as a large number.
            if (e.service == UPDATE_OBJECT) w.xs.push_back(static_cast<int>(e.a >> 16));
        }
        w.columns.push_back(column);
    }
    if (handler_after) *handler_after = o.m.read32(OBJECT);
    return w;
}

TEST(WipeObjects, TheConstructorsStartTheirActionsFromTheirRecords) {
    struct Case {
        uint32_t start, record;
        uint16_t action;
    };
    for (const Case c : {Case{WIPE_RIGHT, 0x02B4E0, 0x126}, Case{WIPE_LEFT, 0x02B4D2, 0x127}}) {
        Objects o;
        o.m.write32(OBJECT, c.start);
        run_pass(o.m, OBJECT);
        const std::vector<Event> e = o.s.take();
        // The constructor runs on into the first move in the same pass, so more events may follow
        // the two compared here.
        ASSERT_GE(e.size(), 2u);
        EXPECT_EQ(e[0], (Event{INIT_OBJECT, c.record}));
        EXPECT_EQ(e[1], (Event{SET_ACTION, c.action, 1})) << std::hex << c.start;
    }
}

// One pass from a handler at a 16.16 position: the calls made (the column queued, the position
// shown, the display list) and the handler and position left.
struct Step {
    const char* name;
    uint32_t handler, x;
    std::vector<Event> calls;
    uint32_t handler_after, x_after;
};

TEST(WipeObjects, EachPassCallsInOrderAndLeavesTheHandlerAndPosition) {
    const auto shown = [](uint32_t x) { return Event{UPDATE_OBJECT, x}; };
    const auto column = [](int c) { return fill(static_cast<uint16_t>(0x7000 + 32 * c), 0, 0x1F); };
    const Event listed{ADD_TO_LIST};
    // Each move step lies 0x20 bytes into its constructor, which falls through into it; that is
    // why a constructor's own pass already moves by 8.
    const uint32_t RIGHT_MOVE = 0x02B41E, LEFT_MOVE = 0x02B476;
    // Both objects move first, stop at 160 and then blank. The right one blanks at its new X less
    // 8, the left one at its new X: from 0 the right one shows 8 and blanks column 0, from 320 the
    // left one shows 312 and blanks (312 & 0xF8) / 8 = 7. The blanking is queued before the update
    // in either case.
    const Step steps[] = {
        {"right constructor at 0", WIPE_RIGHT, 0, {{INIT_OBJECT, 0x02B4E0}, {SET_ACTION, 0x126, 1}, column(0), shown(0x00080000), listed}, RIGHT_MOVE, 0x00080000},
        {"left constructor at 320", WIPE_LEFT, 320u << 16, {{INIT_OBJECT, 0x02B4D2}, {SET_ACTION, 0x127, 1}, column(7), shown(312u << 16), listed}, LEFT_MOVE, 312u << 16},
        // The bounds are signed: left of the screen the right object moves on, blanking nothing.
        {"right at -32", RIGHT_MOVE, 0xFFE00000, {shown(0xFFE80000), listed}, RIGHT_MOVE, 0xFFE80000},
        {"right at -32768", RIGHT_MOVE, 0x80000000, {shown(0x80080000), listed}, RIGHT_MOVE, 0x80080000},  // -32760 - 160 overflows
        {"left at 169", LEFT_MOVE, 169u << 16, {column(20), shown(161u << 16), listed}, LEFT_MOVE, 161u << 16},
        {"left at 4", LEFT_MOVE, 4u << 16, {column(20), shown(0x00A00000), listed}, WIPE_LEFT_REST, 0x00A00000},
        {"left at 168.5", LEFT_MOVE, 0x00A88000, {column(20), shown(0x00A00000), listed}, WIPE_LEFT_REST, 0x00A00000},
        {"right at 200", RIGHT_MOVE, 200u << 16, {column(19), shown(0x00A00000), listed}, WIPE_RIGHT_REST, 0x00A00000},
        {"right resting", WIPE_RIGHT_REST, 0x00A00000, {shown(0x00A00000), listed}, WIPE_RIGHT_REST, 0x00A00000},
        {"left resting", WIPE_LEFT_REST, 0x00A00000, {column(20), shown(0x00A00000), listed}, WIPE_LEFT_REST, 0x00A00000},
    };
    for (const Step& c : steps) {
        Objects o;
        o.m.write32(OBJECT, c.handler);
        o.m.write32(OBJECT + POS_X, c.x);
        run_pass(o.m, OBJECT);
        EXPECT_EQ(o.s.take(), c.calls) << c.name;
        EXPECT_EQ(o.m.read32(OBJECT), c.handler_after) << c.name;
        EXPECT_EQ(o.m.read32(OBJECT + POS_X), c.x_after) << c.name;
    }
}

TEST(WipeObjects, TheConstructorsRunOnceAndTheirMoveStepsFromTheSecondPass) {
    for (const uint32_t start : {WIPE_RIGHT, WIPE_LEFT}) {
        Objects o;
        o.m.write32(OBJECT, start);
        o.m.write32(OBJECT + POS_X, start == WIPE_RIGHT ? 0 : 320u << 16);
        int inits = 0;
        for (int p = 0; p < 2; ++p) {
            run_pass(o.m, OBJECT);
            for (const Event& e : o.s.take()) inits += e.service == INIT_OBJECT;
        }
        EXPECT_EQ(inits, 1) << std::hex << start;
        // Two moves of 8 lead from 0 to 16 and from 320 to 304. Together with the single
        // INIT_OBJECT this shows that the second pass entered at the move step and not at the
        // constructor.
        EXPECT_EQ(o.m.read32(OBJECT + POS_X) >> 16, start == WIPE_RIGHT ? 16u : 304u) << std::hex << start;
    }
}

TEST(WipeObjects, TheRightOneBlanksBehindItselfAndStopsAt160) {
    uint32_t handler = 0;
    const Wipe w = run_wipe(WIPE_RIGHT, 0, 22, &handler);
    // Twenty moves of 8 cover 160 pixels. On pass p the object stands at 8 * (p + 1) and the
    // column just left is p, so columns 0 to 19 are cleared without a gap.
    for (int p = 0; p < 20; ++p) {
        EXPECT_EQ(w.xs[p], 8 * (p + 1)) << p;
        EXPECT_EQ(w.columns[p], p) << p;
    }
    EXPECT_EQ(w.xs[20], 160);
    EXPECT_EQ(w.columns[20], -1) << "no blanking once stopped";
    EXPECT_EQ(handler, WIPE_RIGHT_REST);
}

TEST(WipeObjects, TheRightOneStopsAtExactly160ClearingTheFraction) {
    Objects o;
    o.m.write32(OBJECT, 0x02B41E);
    o.m.write32(OBJECT + POS_X, 0x009B8000);  // 155.5
    run_pass(o.m, OBJECT);
    // 155.5 + 8 = 163.5 lies past the middle, and the whole long is replaced by 160.0. Writing the
    // integer word alone would leave 0x8000 in the fraction.
    EXPECT_EQ(o.m.read32(OBJECT + POS_X), 0x00A00000u);
    EXPECT_EQ(o.m.read32(OBJECT), WIPE_RIGHT_REST);
    const std::vector<Event> e = o.s.take();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.front(), fill(0x7000 + 32 * 19, 0, 0x1F)) << "the column at 152";
}

TEST(WipeObjects, TheLeftOneBlanksUnderItselfByTheMaskedRuleAndKeepsBlankingColumn20) {
    uint32_t handler = 0;
    const Wipe w = run_wipe(WIPE_LEFT, 320u << 16, 24, &handler);
    for (int p = 0; p < 20; ++p) {
        const int x = 312 - 8 * p;
        EXPECT_EQ(w.xs[p], x) << p;
        EXPECT_EQ(w.columns[p], (x & 0xF8) / 8) << p;  // 312-256 give columns 7-0, then 31-20
    }
    EXPECT_EQ(w.columns[0], 7);
    EXPECT_EQ(w.columns[7], 0);
    EXPECT_EQ(w.columns[8], 31);
    // Pass 19 arrives at 160, which is column 20, and the resting handler blanks that same column
    // again on each later pass. The right object's resting step queues nothing.
    for (int p = 19; p < 24; ++p) EXPECT_EQ(w.columns[p], 20) << p;
    EXPECT_EQ(handler, WIPE_LEFT_REST);
}

// 152 + 8 and 168 - 8 both land exactly on 160, so this also shows that reaching the middle counts
// as arriving. The constructor's pass then ends with the resting handler installed.
TEST(WipeObjects, AnObjectStartingPastTheMiddleStopsOnItsFirstStep) {
    uint32_t handler = 0;
    const Wipe right = run_wipe(WIPE_RIGHT, 152u << 16, 1, &handler);
    EXPECT_EQ(right.xs[0], 160);
    EXPECT_EQ(handler, WIPE_RIGHT_REST);
    const Wipe left = run_wipe(WIPE_LEFT, 168u << 16, 1, &handler);
    EXPECT_EQ(left.xs[0], 160);
    EXPECT_EQ(left.columns[0], 20);
    EXPECT_EQ(handler, WIPE_LEFT_REST);
}

}  // namespace
