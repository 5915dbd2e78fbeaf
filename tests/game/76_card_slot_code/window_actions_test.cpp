// The cursor actions, the openers and the small menu actions of the windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using namespace windows;

constexpr uint32_t CURSOR_UP = 0x06BD44, CURSOR_DOWN = 0x06BD50, LIST_UP = 0x06BD66, LIST_DOWN = 0x06BD7C,
                   JUMP_BY_CURSOR = 0x06BDA2, OPEN_TASK_WINDOW = 0x06BDC2, OPEN_WINDOW_FROM_CURSOR_TABLE = 0x06BDE4,
                   GET_TARGET_TASK = 0x06BE3C, TASK_AT_LIST_POSITION = 0x06BE46, TOGGLE_INPUT_HOLD = 0x06BE70,
                   INCREMENT_VALUE_DIGIT = 0x06BE76, DECREMENT_VALUE_DIGIT = 0x06BE8A, TOGGLE_CURSOR = 0x06BEB6,
                   CYCLE_WINDOW_STEP = 0x06BEC4, OPEN_WINDOW = 0x06B042, CLOSE_WINDOW = 0x06B146;

// Runs one action per row on a fresh machine and compares both the cursor and the first entry, so
// an action that should move one of them is also caught if it disturbs the other.
TEST(CursorSteps, StayWithinZeroAndTheLimit) {
    struct Case {
        uint32_t action;
        uint8_t cursor, cursor_max, first_entry, result, result_first;
    };
    // The odd rows fix the byte arithmetic. A cursor of 9 over a limit of 5 is pulled back to 5,
    // while $FF + 1 wraps to 0 before the limit is applied. LIST_UP moves the cursor first and
    // scrolls once it stands at 0; a first entry of $80 steps to $7F instead of being taken for a
    // negative number. TOGGLE_CURSOR gives the inverse of bit 0 alone, so 6 becomes 1.
    const Case cases[] = {
        {CURSOR_UP, 0, 5, 0, 0, 0},    {CURSOR_UP, 3, 5, 0, 2, 0},     {CURSOR_DOWN, 5, 5, 0, 5, 0},
        {CURSOR_DOWN, 2, 5, 0, 3, 0},  {CURSOR_DOWN, 9, 5, 0, 5, 0},   {CURSOR_DOWN, 0xFF, 5, 0, 0, 0},
        {LIST_UP, 0, 3, 0, 0, 0},      {LIST_UP, 0, 3, 5, 0, 4},       {LIST_UP, 2, 3, 5, 1, 5},
        {LIST_UP, 0, 3, 0x80, 0, 0x7F}, {TOGGLE_CURSOR, 0, 0, 0, 1, 0}, {TOGGLE_CURSOR, 1, 0, 0, 0, 0},
        {TOGGLE_CURSOR, 6, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        WindowMachine w;
        w.m.write8(WINDOW + CURSOR, c.cursor);
        w.m.write8(WINDOW + CURSOR_MAX, c.cursor_max);
        w.m.write8(WINDOW + FIRST_ENTRY, c.first_entry);
        ASSERT_TRUE(w.m.call(c.action));
        EXPECT_EQ(w.m.read8(WINDOW + CURSOR), c.result) << std::hex << c.action << " " << int(c.cursor);
        EXPECT_EQ(w.m.read8(WINDOW + FIRST_ENTRY), c.result_first) << std::hex << c.action;
    }
}

// The cursor walks down first; once it stands at 3, the fourth shown row, the first entry moves
// instead. Nothing moves when first entry plus cursor is already the last task.
TEST(ListDown, MovesTheCursorOrScrollsUpToTheLastTask) {
    struct Case {
        uint16_t tasks;
        uint8_t first_entry, cursor, new_first, new_cursor;
    };
    // With 10 tasks, 6 + 3 = 9 is the last one and stays, while 5 + 3 = 8 scrolls to 6. The last
    // two rows bring the sum to $80, where bit 7 is set: neither field may change, even with a
    // count of $8000 that is larger when read unsigned.
    const Case cases[] = {{10, 6, 3, 6, 3}, {10, 5, 3, 6, 3}, {10, 5, 1, 5, 2}, {10, 0x7E, 2, 0x7E, 2}, {0x8000, 0x80, 0, 0x80, 0}};
    for (const Case& c : cases) {
        WindowMachine w;
        w.m.write16(TASK_COUNT, c.tasks);
        w.m.write8(WINDOW + FIRST_ENTRY, c.first_entry);
        w.m.write8(WINDOW + CURSOR, c.cursor);
        ASSERT_TRUE(w.m.call(LIST_DOWN));
        EXPECT_EQ(w.m.read8(WINDOW + FIRST_ENTRY), c.new_first) << int(c.first_entry);
        EXPECT_EQ(w.m.read8(WINDOW + CURSOR), c.new_cursor) << int(c.first_entry);
    }
}

TEST(TaskAtListPosition, FollowsTheNextLinksFromTheListHead) {
    struct Case {
        uint16_t n;
        uint32_t block;
    };
    // A ring of four blocks, so that a count of $8001 (unsigned) ends one link past the head.
    for (const Case& c : {Case{0, 0x100100}, Case{1, 0x100400}, Case{3, 0x100200}, Case{0x8001, 0x100400}}) {
        WindowMachine w;
        // The word at offset 4 holds the low half of the next block's address. The ring runs
        // $100100, $100400, $100700, $100200 and back, so $8001 = 32769 links leave a remainder of
        // 1 and end at $100400.
        w.m.write16(0x100104, 0x0400);
        w.m.write16(0x100404, 0x0700);
        w.m.write16(0x100704, 0x0200);
        w.m.write16(0x100204, 0x0100);
        w.m.d(1) = c.n;
        // The explicit bound leaves room for the 32769 passes of the longest walk.
        ASSERT_TRUE(w.m.call(TASK_AT_LIST_POSITION, 10'000'000));
        EXPECT_EQ(w.m.a(0), c.block) << c.n;
        EXPECT_EQ(w.m.d(0), c.block) << c.n;
        // A count of 0 is caught before the loop and leaves D1 at 0; otherwise the loop counter
        // runs down past 0 to $FFFF.
        EXPECT_EQ(w.m.d(1) & 0xFFFF, c.n == 0 ? 0u : 0xFFFFu) << c.n;
    }
}

// Windows store the low word of their target alone; the action supplies the high word $0010, so
// $0A00 becomes $100A00 in A2.
TEST(GetTargetTask, FormsTheBlockAddressFromTheTargetWord) {
    WindowMachine w;
    w.m.write16(WINDOW + TARGET_TASK, 0x0A00);
    ASSERT_TRUE(w.m.call(GET_TARGET_TASK));
    EXPECT_EQ(w.m.a(2), 0x100A00u);
}

TEST(OpenTaskWindow, OpensKindFourOnTheTaskUnderTheCursor) {
    WindowMachine w;
    w.s.stand_in(OPEN_WINDOW, [](services::ServiceContext& c) { c.a(1) = 0x100C00; });
    w.m.write16(0x100104, 0x0400);
    w.m.write16(0x100404, 0x0700);
    // Cursor 1 plus first entry 1 is list position 2: two links from the head, $100400 and then
    // $100700, whose low word is expected as the target.
    w.m.write8(WINDOW + CURSOR, 1);
    w.m.write8(WINDOW + FIRST_ENTRY, 1);
    ASSERT_TRUE(w.m.call(OPEN_TASK_WINDOW));
    ASSERT_EQ(w.s.routines(), std::vector<uint32_t>{OPEN_WINDOW});
    EXPECT_EQ(w.s.calls()[0].d(0), 4u);
    EXPECT_EQ(w.m.read16(0x100C00 + TARGET_TASK), 0x0700u);
}

// The recorded order matters: the close comes before the opener, and the target word must still
// reach the new window, whose block the opener returns in A1.
TEST(OpenWindowFromCursorTable, ClosesThisWindowThenOpensTheChosenOneOnTheSameTarget) {
    WindowMachine w;
    w.s.stand_in(CLOSE_WINDOW).stand_in(0x0E0010, [](services::ServiceContext& c) { c.a(1) = 0x100C00; });
    w.rom_bytes(0x06BE00, std::string{0, 0x0E, 0, 0, 0, 0x0E, 0, 0x10});
    w.m.write8(WINDOW + CURSOR, 1);
    w.m.write16(WINDOW + TARGET_TASK, 0x0900);
    ASSERT_TRUE(w.m.call(OPEN_WINDOW_FROM_CURSOR_TABLE));
    EXPECT_EQ(w.s.recorded(), (std::vector<RecordedCall>{{CLOSE_WINDOW, 0x06BDE8}, {0x0E0010, 0x06BDF8}}));
    EXPECT_EQ(w.m.read16(0x100C00 + TARGET_TASK), 0x0900u);
}

TEST(Openers, EachLoadsItsKindAndOpensThroughOpenWindow) {
    struct Case {
        uint32_t entry;
        uint32_t kind;
    };
    // The entries lie six bytes apart within their two runs, but the kinds don't follow the
    // addresses: kind 6 comes after kind 10.
    const Case cases[] = {{0x06BE18, 5}, {0x06BE1E, 7}, {0x06BE24, 8}, {0x06BE2A, 9},  {0x06BE30, 10},
                          {0x06BE36, 6}, {0x06BE5E, 1}, {0x06BE64, 2}, {0x06BE6A, 3}};
    for (const Case& c : cases) {
        WindowMachine w;
        w.s.stand_in(OPEN_WINDOW);
        // Filling D0 beforehand shows that the opener loads the whole long, not just its low byte
        // or word.
        w.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(w.m.call(c.entry));
        ASSERT_EQ(w.s.routines(), std::vector<uint32_t>{OPEN_WINDOW});
        EXPECT_EQ(w.s.calls()[0].d(0), c.kind);
    }
}

TEST(JumpByCursor, JumpsToTheAddressOfTheCursorRow) {
    WindowMachine w;
    // Four longs, indexed by cursor * 4: row 2 reads the long at offset 8, $0E0020.
    w.rom_bytes(0x06BDB2, std::string{0, 0x0E, 0, 0, 0, 0x0E, 0, 0x10, 0, 0x0E, 0, 0x20, 0, 0x0E, 0, 0x30});
    w.s.stand_in(0x0E0020);
    w.m.write8(WINDOW + CURSOR, 2);
    ASSERT_TRUE(w.m.call(JUMP_BY_CURSOR));
    EXPECT_EQ(w.s.routines(), std::vector<uint32_t>{0x0E0020});
}

TEST(ValueDigits, StepOneDigitModuloSixteenWithoutCarry) {
    struct Case {
        uint32_t action;
        uint8_t cursor;
        uint16_t value, result;
    };
    // The cursor counts digits from the right, so cursor 1 turns $12F4 into $1204 and the F
    // doesn't carry into the 2. Cursor 6 asks for a rotation of 24 bits, which on a word equals 8,
    // so it changes the same digit as cursor 2.
    const Case cases[] = {{INCREMENT_VALUE_DIGIT, 0, 0x123F, 0x1230}, {DECREMENT_VALUE_DIGIT, 0, 0x1230, 0x123F},
                          {INCREMENT_VALUE_DIGIT, 1, 0x12F4, 0x1204}, {DECREMENT_VALUE_DIGIT, 3, 0x0234, 0xF234},
                          {INCREMENT_VALUE_DIGIT, 6, 0x1234, 0x1334}, {INCREMENT_VALUE_DIGIT, 2, 0x1234, 0x1334}};
    for (const Case& c : cases) {
        WindowMachine w;
        w.m.write8(WINDOW + CURSOR, c.cursor);
        w.m.write16(WINDOW + VALUE, c.value);
        w.m.d(1) = 0xFFFFFFFF;
        ASSERT_TRUE(w.m.call(c.action));
        EXPECT_EQ(w.m.read16(WINDOW + VALUE), c.result) << std::hex << c.value << " " << int(c.cursor);
        EXPECT_EQ(w.m.d(1) & 0xFFFF, 4u * c.cursor) << "D1 cleared before the digit number";
    }
}

TEST(ToggleWindowInputHold, InvertsTheHold) {
    // One machine serves all three calls on purpose, since each result is the input of the next.
    WindowMachine w;
    for (uint8_t expected : {0xFF, 0x00, 0xFF}) {
        ASSERT_TRUE(w.m.call(TOGGLE_INPUT_HOLD));
        EXPECT_EQ(w.m.read8(INPUT_HOLD), expected);
    }
}

TEST(CycleWindowStep, CountsZeroToFiveAndLoadsTheStepValueIntoTheHighByte) {
    struct Case {
        uint8_t step, new_step, high;
    };
    // The step is raised first and the value belongs to the new step, so 0 gives step 1 and $14.
    // $80 becomes $81, which counts as above 5 and returns to 0; a signed comparison would let it
    // pass. The low byte $77 must survive.
    const Case cases[] = {{0, 1, 0x14}, {2, 3, 0x18}, {4, 5, 0x1A}, {5, 0, 0x00}, {0xFF, 0, 0x00}, {0x80, 0, 0x00}};
    for (const Case& c : cases) {
        WindowMachine w;
        w.m.write8(WINDOW + STEP, c.step);
        w.m.write16(WINDOW + VALUE, 0x7777);
        ASSERT_TRUE(w.m.call(CYCLE_WINDOW_STEP));
        EXPECT_EQ(w.m.read8(WINDOW + STEP), c.new_step) << int(c.step);
        EXPECT_EQ(w.m.read16(WINDOW + VALUE), uint16_t(c.high << 8 | 0x77)) << int(c.step);
    }
}

}  // namespace
