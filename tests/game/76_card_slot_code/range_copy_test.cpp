// Range copy: the first screen follows the cursor with a one-cell range and fixes the start
// with A; the second follows the other end, limits the lengths to 511 and copies the words
// from the start's word into copy_buffer with the end word and the pad bytes.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;
using Text = EditorMachine::Text;

// The cursor step and both drawing routines are replaced, so the cursor stays where a test puts it
// and the calls can be compared as a list.
struct RangeScreens : EditorMachine {
    RangeScreens() { s.stand_in(RANGE_CURSOR_STEP).stand_in(DRAW_ROW_LABELS).stand_in(DRAW_DATA_ROWS); }
};

TEST(RangeCopy, FirstScreenFollowsTheCursorWithAOneCellRange) {
    RangeScreens e;
    e.cursor(3, 2, 5);
    ASSERT_TRUE(e.m.call(COPY_MARK_START));
    // Top row 3 plus cursor row 2 is row 5, so the cell is DATA + 45.
    const uint32_t address = DATA + 8 * (3 + 2) + 5;
    // With start, end and both limits on the same cell, the drawing highlights exactly the byte
    // under the cursor.
    for (uint32_t field : {RANGE_START, RANGE_END, RANGE_LOW, RANGE_HIGH}) EXPECT_EQ(e.field32(field), address);
    // Each pair is a routine and the return address of its call, so the call site is checked as
    // well as the order.
    EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{RANGE_CURSOR_STEP, 0x06C92E}, {DRAW_DATA_ROWS, 0x06C95E}}));
}

TEST(RangeCopy, AFixesTheStartOfThePassBefore) {
    {
        RangeScreens b;
        b.press(A | B);  // B wins
        ASSERT_TRUE(b.m.call(COPY_MARK_START));
        EXPECT_EQ(b.handler(), BLOCK_MENU_HANDLER);
    }
    RangeScreens e;
    // This start deliberately does not match the cursor: A keeps what an earlier pass stored and
    // does not work it out again.
    e.m.write32(TASK + RANGE_START, 0x10A123);
    e.cursor(7, 6, 4);
    e.press(A);
    ASSERT_TRUE(e.m.call(COPY_MARK_START));
    EXPECT_TRUE(e.s.calls_to(RANGE_CURSOR_STEP).empty());
    // The screen position is saved so that B on the second screen can put the cursor back on it.
    EXPECT_EQ(e.field16(SAVED_COLUMN), 4);
    EXPECT_EQ(e.field16(SAVED_ROW), 6);
    EXPECT_EQ(e.field32(RANGE_START), 0x10A123u);
    // The limits are 511 bytes either way, here $109F24 and $10A322, so a highlighted range holds
    // at most 512 bytes with its start.
    EXPECT_EQ(e.field32(RANGE_LOW), 0x10A123u - 511);
    EXPECT_EQ(e.field32(RANGE_HIGH), 0x10A123u + 511);
    EXPECT_EQ(e.texts().back(), (Text{0x06D71C, 0xF000, 27, 0, 0x70CD, 0x06C9A4}));
    EXPECT_EQ(e.handler(), COPY_MARK_END);
}

TEST(RangeCopy, BOnTheFirstScreenGoesBackToTheMenu) {
    RangeScreens e;
    e.cursor(7, 6, 4);
    e.m.write16(TASK + RANGE_SHOWN, 0xFFFF);
    e.press(B);
    ASSERT_TRUE(e.m.call(COPY_MARK_START));
    EXPECT_EQ(e.row(), 0);
    EXPECT_EQ(e.column(), 0);
    // The cursor goes home but the top row stays, so the view does not jump.
    EXPECT_EQ(e.top(), 7);
    EXPECT_EQ(e.field16(RANGE_SHOWN), 0);
    // $FFFF makes the label routine draw even though the top row is unchanged. It is still there
    // after the call because the replaced routine does not store the row it drew.
    EXPECT_EQ(e.m.read16(DRAWN_TOP_ROW), 0xFFFF);
    EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{DRAW_ROW_LABELS, 0x06C9C2},
                                                         {DRAW_DATA_ROWS, 0x06C9C6},
                                                         {QUEUE_TEXT, 0x06C9E2}}));
    EXPECT_EQ(e.texts().back().text, 0x06D6ACu);
    EXPECT_EQ(e.handler(), BLOCK_MENU_HANDLER);
}

TEST(RangeCopy, SecondScreenMeasuresBothLengths) {
    struct Case {
        uint32_t start;
        uint16_t top, row, column;
        uint16_t range_length, copy_length;
    };
    // Range_length is the distance from start to end; copy_length is measured from the start
    // rounded down to an even address. For DATA + 11 to DATA + 16 that gives 5 and 6; for DATA +
    // 21 back to DATA + 3 it gives 18 and 17.
    const Case cases[] = {
        {DATA + 10, 0, 1, 2, 0, 0},          // the same cell, an even start
        {DATA + 11, 0, 1, 3, 0, 1},          // the same cell, an odd start
        {DATA + 11, 0, 2, 0, 5, 6},          // forwards
        {DATA + 20, 0, 0, 3, 17, 17},        // backwards: the distance back
        {DATA + 21, 0, 0, 3, 18, 17},
        {DATA, 64, 0, 0, 511, 511},          // 512 away: 511
        {DATA + 8 * 100, 0, 0, 0, 511, 511}, // 800 back: 511
        {DATA - 0x8000, 0, 0, 0, 0x8000, 0x8000},  // the limit is a signed word: $8000 passes
        {0x80000000, 0, 0, 0, 0xA000, 0xA000},     // below 0 by N != V: the overflowed difference stays
    };
    for (const Case& c : cases) {
        RangeScreens e;
        e.m.write32(TASK + RANGE_START, c.start);
        e.cursor(c.top, c.row, c.column);
        ASSERT_TRUE(e.m.call(COPY_MARK_END));
        EXPECT_EQ(e.field32(RANGE_END), DATA + 8 * (c.top + c.row) + c.column);
        EXPECT_EQ(e.field16(RANGE_LENGTH), c.range_length) << std::hex << c.start;
        EXPECT_EQ(e.field16(COPY_LENGTH), c.copy_length) << std::hex << c.start;
        EXPECT_EQ(e.s.recorded().back(), (RecordedCall{DRAW_DATA_ROWS, 0x06CA64}));
    }
}

// A distance of 65,536 or more is limited by its low word only.
TEST(RangeCopy, LengthLimitLooksAtTheLowWordOnly) {
    RangeScreens e;
    e.m.write32(TASK + DATA_BASE, 0x200000);
    // The distance is $200000 - $1EFFFC = $10004; its low word, 4, is below 511 and is stored as
    // it is.
    e.m.write32(TASK + RANGE_START, 0x1F0000 - 4);
    e.cursor(0, 0, 0);
    ASSERT_TRUE(e.m.call(COPY_MARK_END));
    EXPECT_EQ(e.field16(RANGE_LENGTH), 4);  // $10004
    EXPECT_EQ(e.field16(COPY_LENGTH), 4);
}

TEST(RangeCopy, BOnTheSecondScreenReturnsToTheStartCell) {
    RangeScreens e;
    e.m.write16(TASK + SAVED_COLUMN, 6);
    e.m.write16(TASK + SAVED_ROW, 2);
    e.m.write16(TASK + RANGE_SHOWN, 0xFFFF);
    e.cursor(1, 5, 1);
    // B takes precedence over A here too, so nothing is copied.
    e.press(B | A);
    ASSERT_TRUE(e.m.call(COPY_MARK_END));
    EXPECT_EQ(e.column(), 6);
    EXPECT_EQ(e.row(), 2);
    // The mark stays on because the first screen, which comes next, shows a range as well.
    EXPECT_EQ(e.field16(RANGE_SHOWN), 0xFFFF);
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D700, 0xF000, 27, 0, 0x70CD, 0x06CB2E}}));
    EXPECT_EQ(e.handler(), COPY_MARK_START);
}

// Sets up the second screen on the pass where A is pressed.
struct Copy : RangeScreens {
    // Data bytes 0x10, 0x11, ... from DATA; the range from start to end, copy_length as the
    // second screen measured it.
    Copy(uint32_t start, uint32_t end) {
        // The high byte of a word is at the even address, so offset 4 holds $1415: byte $14, then
        // $15.
        for (uint32_t i = 0; i < 64; i += 2) m.write16(DATA + i, static_cast<uint16_t>((0x10 + i) << 8 | (0x11 + i)));
        m.write32(TASK + RANGE_START, start);
        m.write32(TASK + RANGE_END, end);
        const uint32_t even_start = start & ~1u;
        // The absolute distance from the even start. For DATA + 9 back to DATA + 5 it is 8 - 5 =
        // 3.
        m.write16(TASK + COPY_LENGTH, static_cast<uint16_t>(end >= even_start ? end - even_start : even_start - end));
        m.write16(TASK + RANGE_SHOWN, 0xFFFF);
        // The cursor's cell, DATA + 44, is not the end set above: the copy has to use the stored
        // range. The position is not zero, so the reset to row and column 0 can be seen.
        cursor(2, 3, 4);
        press(A);
    }
    std::vector<uint16_t> buffer(int words) const {
        std::vector<uint16_t> out;
        for (int i = 0; i < words; ++i) out.push_back(m.read16(COPY_BUFFER + 2 * i));
        return out;
    }
};

TEST(RangeCopy, ACopiesTheWordsWithEndWordAndPads) {
    struct Case {
        uint32_t start, end;
        std::vector<uint16_t> buffer;
        // Flags for the padded bytes: start_odd when the first word's high byte was replaced by
        // $00, end_even when the last word's low byte was replaced by $FF.
        uint8_t start_odd, end_even;
    };
    // The copy takes copy_length / 2 + 1 words and then adds $FFFF. From DATA + 4, a length of 3
    // gives two words, and a length of 4 gives three, the last one padded.
    const Case cases[] = {
        {DATA + 4, DATA + 7, {0x1415, 0x1617, 0xFFFF}, 0, 0},
        {DATA + 5, DATA + 7, {0x0015, 0x1617, 0xFFFF}, 1, 0},  // the byte before the range: $00
        {DATA + 4, DATA + 8, {0x1415, 0x1617, 0x18FF, 0xFFFF}, 0, 1},  // the byte after it: $FF
        {DATA + 4, DATA + 4, {0x14FF, 0xFFFF}, 0, 1},
        {DATA + 5, DATA + 5, {0x0015, 0xFFFF}, 1, 0},
        {DATA + 9, DATA + 5, {0x0019, 0x1A1B, 0xFFFF}, 1, 0},  // backwards: as many bytes on from the start
    };
    for (const Case& c : cases) {
        Copy e(c.start, c.end);
        ASSERT_TRUE(e.m.call(COPY_MARK_END));
        EXPECT_EQ(e.buffer(int(c.buffer.size())), c.buffer) << std::hex << c.start << " " << c.end;
        EXPECT_EQ(e.m.read8(TASK + COPY_START_ODD), c.start_odd);
        EXPECT_EQ(e.m.read8(TASK + COPY_END_EVEN), c.end_even);
        EXPECT_EQ(e.row(), 0);
        EXPECT_EQ(e.column(), 0);
        EXPECT_EQ(e.field16(RANGE_SHOWN), 0);
        EXPECT_EQ(e.m.read16(DRAWN_TOP_ROW), 0xFFFF);
        EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{DRAW_ROW_LABELS, 0x06CADE},
                                                             {DRAW_DATA_ROWS, 0x06CAE2},
                                                             {QUEUE_TEXT, 0x06CAFE}}));
        EXPECT_EQ(e.handler(), BLOCK_MENU_HANDLER);
    }
}

TEST(RangeCopy, LongestCopyFillsTheBuffer) {
    Copy e(DATA, DATA + 511);
    ASSERT_TRUE(e.m.call(COPY_MARK_END));
    EXPECT_EQ(e.m.read16(COPY_BUFFER + 512), 0xFFFF);   // 256 words, then the end word
    // Compared with the source itself, because the fixture fills only the first 64 data bytes.
    EXPECT_EQ(e.m.read16(COPY_BUFFER + 510), e.m.read16(DATA + 510));
}

TEST(RangeCopy, CopyResumesAtItsLoopHead) {
    Copy e(DATA + 4, DATA + 20);
    // The return address is pushed by hand because the pass is run in two pieces instead of
    // through call().
    e.m.a(7) -= 4;
    e.m.write32(e.m.a(7), GameMachine::RETURN_SENTINEL);
    // With a budget of 0 the run stops at the loop head; the second run must finish the copy from
    // the registers and memory left there. The length of 16 makes nine words, so the padded last
    // word is at offset 16 and the end word at 18.
    e.m.run_block(COPY_MARK_END, 0);
    EXPECT_EQ(e.m.pc(), 0x06CA96u);
    ASSERT_TRUE(e.m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(e.m.read16(COPY_BUFFER + 16), 0x24FF);
    EXPECT_EQ(e.m.read16(COPY_BUFFER + 18), 0xFFFF);
}

TEST(RangeCopy, EmptyCardCopiesFFFF) {
    // Even start and odd end, so no byte is padded. The data equals the end word here, so the copy
    // has to go by its length and not by the values it reads.
    Copy e(0x800002, 0x800005);
    ASSERT_TRUE(e.m.call(COPY_MARK_END));
    EXPECT_EQ(e.buffer(3), (std::vector<uint16_t>{0xFFFF, 0xFFFF, 0xFFFF}));
}

}  // namespace
