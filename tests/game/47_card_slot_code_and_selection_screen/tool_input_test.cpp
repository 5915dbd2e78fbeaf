// The tool screen's input: the cursor row held within 0-3, the column wrapping on rows 2-3,
// the value buttons through the row handlers (kind 1-18 wrapping, action not below 0, record
// rows with the step in D1), D restarting the chosen action, and entries inside the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "tool_fixture.h"

namespace {

using namespace tools;

constexpr uint32_t CURSOR_ROW = 0x030178, CURSOR_COLUMN = 0x0301B0, VALUE_BUTTONS = 0x0301E2,
                   CHANGE_RECORD_WORD = 0x030296;

TEST(MoveToolCursorRow, UpAndDownStayWithinTheFourRows) {
    struct Case {
        uint16_t row;
        uint8_t pressed;
        uint16_t new_row;
    };
    // The row moves by one and is then held to the limits: 9 with UP becomes 8, then 3. With both
    // directions pressed DOWN wins, so 1 gives 2. $8000 with DOWN is still negative and becomes 0,
    // but $7FFF with DOWN overflows to $8000 and neither limit is applied.
    const Case cases[] = {
        {0, UP, 0},    {3, DOWN, 3},      {1, UP, 0},           {2, DOWN, 3},     {9, UP, 3},
        {9, DOWN, 3},  {1, UP | DOWN, 2}, {2, LEFT | RIGHT, 2}, {0x8000, DOWN, 0}, {0x7FFF, DOWN, 0x8000},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write16(TASK + 128, c.row);
        t.m.write8(P1_PRESSED, c.pressed);
        // Both directions count as held throughout, so the case that presses only LEFT and RIGHT
        // on row 2 also proves that held buttons do not move the cursor.
        t.m.write8(P1_HELD, UP | DOWN);
        ASSERT_TRUE(t.m.call(CURSOR_ROW));
        EXPECT_EQ(t.m.read16(TASK + 128), c.new_row) << c.row << " " << int(c.pressed);
    }
}

TEST(MoveToolCursorRow, StatedTotalsOfItsPaths) {
    struct Case {
        uint16_t row;
        uint8_t pressed;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& c : {Case{1, 0, 44, 4}, Case{1, DOWN, 122, 11}, Case{2, UP, 128, 12}}) {
        ToolMachine t;
        t.m.write16(TASK + 128, c.row);
        t.m.write8(P1_PRESSED, c.pressed);
        // Sampled after the machine is set up, so that only the routine's own cycles and
        // instructions are compared.
        const Counters before = counters();
        ASSERT_TRUE(t.m.call(CURSOR_ROW));
        expect_added(before, c.cycles, c.instructions);
    }
}

TEST(MoveToolCursorColumn, OnRowsTwoAndThreeLeftAndRightWrapTheColumn) {
    struct Case {
        uint16_t row, column;
        uint8_t pressed;
        uint16_t new_column;
    };
    // Column 7 with RIGHT reaches 8 and wraps to 0, and 0 with LEFT wraps to 7; RIGHT wins when
    // both are pressed. The row test has no upper limit, so row 9 moves the column as rows 2 and 3
    // do.
    const Case cases[] = {
        {2, 7, RIGHT, 0}, {3, 0, LEFT, 7}, {2, 3, LEFT | RIGHT, 4}, {3, 5, UP, 5},
        {0, 3, RIGHT, 3}, {1, 3, LEFT, 3}, {0xFFFF, 3, LEFT, 3},   {9, 2, LEFT, 1},
        {0x8000, 3, LEFT, 3},  // signed: below 2, though the compare overflows
    };
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write16(TASK + 128, c.row);
        t.m.write16(TASK + 130, c.column);
        t.m.write8(P1_PRESSED, c.pressed);
        // Marker values: on a row below 2 the routine must return before it loads anything into D0
        // or D1.
        t.m.d(0) = 0x11111111;
        t.m.d(1) = 0x22222222;
        ASSERT_TRUE(t.m.call(CURSOR_COLUMN));
        EXPECT_EQ(t.m.read16(TASK + 130), c.new_column) << c.row << "," << c.column;
        if (static_cast<int16_t>(c.row) < 2) {
            EXPECT_EQ(t.m.d(0), 0x11111111u) << "the controls not read";
            EXPECT_EQ(t.m.d(1), 0x22222222u);
        }
    }
}

TEST(HandleToolValueButtons, RowZeroStepsTheKindWithinOneToEighteen) {
    struct Case {
        uint16_t kind;
        uint8_t pressed, held;
        uint16_t new_kind;
    };
    // A adds the step and wins over B, which subtracts it; the step is 1, or 16 while C is held.
    // Leaving the range gives the opposite end and drops the remainder: 5 - 16 = -11 becomes 18,
    // and 10 + 16 = 26 becomes 1, not 8.
    const Case cases[] = {
        {1, B, 0, 18}, {18, A, 0, 1}, {5, B, C, 18}, {10, A, C, 1}, {3, A, C, 1}, {7, A | B, 0, 8}, {2, B, 0, 1},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write16(TASK + 16, c.kind);
        // A kind step must leave the chosen action alone and restart it, so this $21 has to arrive
        // in D0 of the one recorded call.
        t.m.write16(TASK + 134, 0x21);
        t.m.write8(P1_PRESSED, c.pressed);
        t.m.write8(P1_HELD, c.held);
        ASSERT_TRUE(t.m.call(VALUE_BUTTONS));
        EXPECT_EQ(t.m.read16(TASK + 16), c.new_kind) << c.kind << " " << int(c.pressed) << " " << int(c.held);
        ASSERT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{services::SET_OBJECT_ACTION, 0x030276}}));
        EXPECT_EQ(t.s.words(services::SET_OBJECT_ACTION, REG_D0), (std::vector<uint16_t>{0x21}));
        EXPECT_EQ(t.s.calls_to(services::SET_OBJECT_ACTION)[0].memory8(127) & 0x40, 0x40);
    }
}

TEST(HandleToolValueButtons, RowOneStepsTheChosenActionNeverBelowZero) {
    struct Case {
        uint16_t action;
        uint8_t pressed, held;
        uint16_t new_action;
    };
    // A result below zero is held at 0, as in 5 - 16 = -11. There is no upper limit: $7FFF plus 1
    // is stored as $8000, because the overflowing add does not count as below zero.
    const Case cases[] = {{0, B, 0, 0}, {0, A, C, 16}, {5, B, C, 0}, {0x7FFF, A, 0, 0x8000}, {4, B, 0, 3}, {4, A | B, C, 20}};
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write16(TASK + 128, 1);
        t.m.write16(TASK + 134, c.action);
        t.m.write8(P1_PRESSED, c.pressed | D);
        t.m.write8(P1_HELD, c.held);
        ASSERT_TRUE(t.m.call(VALUE_BUTTONS));
        EXPECT_EQ(t.m.read16(TASK + 134), c.new_action) << c.action;
        ASSERT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{services::SET_OBJECT_ACTION, 0x030294}})) << "D not looked at";
        EXPECT_EQ(t.s.words(services::SET_OBJECT_ACTION, REG_D0), (std::vector<uint16_t>{c.new_action}));
    }
}

TEST(HandleToolValueButtons, RecordRowsGetTheStepInD1) {
    struct Case {
        uint16_t row;
        uint8_t pressed, held;
        uint16_t step;
    };
    // Only a held C multiplies the step by 16; the last two cases hold other buttons and still get
    // 1 and -1.
    for (const Case& c : {Case{2, A, 0, 1}, Case{3, B, 0, 0xFFFF}, Case{2, A, C, 16}, Case{3, B, C, 0xFFF0},
                          Case{2, A, uint8_t(D | B | A), 1}, Case{3, B, uint8_t(UP | DOWN), 0xFFFF}}) {
        ToolMachine t;
        // With the edit routine stood in, the test sees just the arguments the handler passes on.
        t.s.stand_in(CHANGE_RECORD_WORD);
        t.m.write16(TASK + 128, c.row);
        t.m.write8(P1_PRESSED, c.pressed);
        t.m.write8(P1_HELD, c.held);
        ASSERT_TRUE(t.m.call(VALUE_BUTTONS));
        ASSERT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{CHANGE_RECORD_WORD, 0x030236}}));
        const services::ServiceCall call = t.s.calls_to(CHANGE_RECORD_WORD)[0];
        EXPECT_EQ(call.d(1) & 0xFFFF, c.step);
        EXPECT_EQ(call.d(1) >> 16, c.step < 0x8000 ? 0u : 0xFFFFu) << "a whole-register MOVEQ, then a word shift";
        // The row is scaled by four to index the handler table, so row 3 arrives with 12 in D0.
        EXPECT_EQ(call.d(0) & 0xFFFF, 4u * c.row);
        EXPECT_EQ(call.a(0), CHANGE_RECORD_WORD);
    }
}

TEST(HandleToolValueButtons, DAloneRestartsTheChosenActionAndNothingElse) {
    for (uint16_t row : {0, 1, 2, 3}) {
        ToolMachine t;
        t.m.write16(TASK + 128, row);
        t.m.write16(TASK + 16, 4);
        t.m.write16(TASK + 134, 9);
        t.m.write8(P1_PRESSED, D | LEFT);
        ASSERT_TRUE(t.m.call(VALUE_BUTTONS));
        EXPECT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{services::SET_OBJECT_ACTION, 0x03020C}}));
        EXPECT_EQ(t.s.words(services::SET_OBJECT_ACTION, REG_D0), (std::vector<uint16_t>{9}));
        EXPECT_EQ(t.m.read16(TASK + 16), 4u);
        EXPECT_EQ(t.m.read16(TASK + 134), 9u);
    }
    ToolMachine t;
    // C only scales a step made by A or B, so pressing it alone must call nothing.
    t.m.write8(P1_PRESSED, C | LEFT);
    ASSERT_TRUE(t.m.call(VALUE_BUTTONS));
    EXPECT_TRUE(t.s.routines().empty());
}

TEST(ToolInputStrayEntries, TheTableWordsAndOperandsRunAsDecodedBeforeJoining) {
    {
        ToolMachine t;  // ANDI.L #$D36C0010,(A6): a negative result keeps the kind step's branch
        t.m.a(6) = 0x108300;
        // All ones leave exactly the mask behind, $D36C0010. Its bit 31 makes the flags negative,
        // so kind 5 goes to 18 as if it had stepped below 1, although D1 holds a step of 1.
        t.m.write32(0x108300, 0xFFFFFFFF);
        t.m.write16(TASK + 16, 5);
        t.m.d(1) = 1;
        t.m.run_block(0x030246);
        EXPECT_EQ(t.m.read32(0x108300), 0xD36C0010u);
        EXPECT_EQ(t.m.read16(TASK + 16), 18u) << "the branch on the AND's flags not taken";
    }
    {
        ToolMachine t;  // from inside the clamp: ORs into D0, then the column routine's row test
        // Row 3 with RIGHT would move the column from 2 to 3 on a normal entry; here it has to
        // stay 2.
        t.m.write16(TASK + 128, 3);
        t.m.write8(P1_PRESSED, RIGHT);
        t.m.write16(TASK + 130, 2);
        t.m.d(0) = 0;
        const Counters before = counters();
        ASSERT_TRUE(t.m.call(0x0301AC));
        expect_added(before, 48, 4);
        EXPECT_EQ(t.m.d(0), 0x4E750C6Cu);
        EXPECT_EQ(t.m.read16(TASK + 130), 2u) << "returns without reading the controls";
    }
    {
        ToolMachine t;  // three ORs to D3 from the handler table, then the kind step with D1 as found
        t.m.d(3) = 0;
        // A step of -1 left in D1 takes kind 1 to 0, which wraps to 18.
        t.m.d(1) = 0xFFFF;
        t.m.write16(TASK + 16, 1);
        ASSERT_TRUE(t.m.call(0x03023C));
        EXPECT_EQ(t.m.d(3), 0xFEu);
        EXPECT_EQ(t.m.read16(TASK + 16), 18u);
    }
}

}  // namespace
