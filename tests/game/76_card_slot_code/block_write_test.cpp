// Block write: the target screen follows the cursor with the target range highlighted, the
// question toggles with any direction, and yes writes copy_buffer's bytes word by word from the
// target on, each word between the card latches, up to the first $FF of the source.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;
using Text = EditorMachine::Text;

// RANGE_CURSOR_STEP is stood in so that the cursor stays where a test puts it; the two drawing
// routines leave just their calls in the record.
struct BlockWrite : EditorMachine {
    BlockWrite() { s.stand_in(RANGE_CURSOR_STEP).stand_in(DRAW_ROW_LABELS).stand_in(DRAW_DATA_ROWS); }
};

// The start is data_base + 8 x (top + row) + column, so cursor(2, 1, 6) gives 8 x 3 + 6 = 30 bytes
// past DATA. The end lies RANGE_LENGTH further, at 43, and the low and high bounds lie 511 bytes
// to either side of the start.
TEST(BlockWrite, TargetScreenHighlightsStartPlusRangeLength) {
    BlockWrite e;
    e.m.write16(TASK + RANGE_LENGTH, 13);
    e.cursor(2, 1, 6);
    ASSERT_TRUE(e.m.call(PASTE_TARGET));
    const uint32_t target = DATA + 8 * 3 + 6;
    EXPECT_EQ(e.field32(RANGE_START), target);
    EXPECT_EQ(e.field32(RANGE_END), target + 13);
    EXPECT_EQ(e.field32(RANGE_LOW), target - 511);
    EXPECT_EQ(e.field32(RANGE_HIGH), target + 511);
    EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{RANGE_CURSOR_STEP, 0x06CB50}, {DRAW_DATA_ROWS, 0x06CB98}}));
}

// The end is a 16-bit add: across a 64 KB boundary it lies below the start.
TEST(BlockWrite, TargetRangeEndWrapsInItsLowWord) {
    BlockWrite e;
    e.m.write32(TASK + DATA_BASE, 0x10FFF0);
    // $FFF0 + $20 is $10010; the carry out of the low word is dropped, so the end is $100010 and
    // not $110010.
    e.m.write16(TASK + RANGE_LENGTH, 0x20);
    e.cursor(0, 0, 0);
    ASSERT_TRUE(e.m.call(PASTE_TARGET));
    EXPECT_EQ(e.field32(RANGE_END), 0x100010u);
}

TEST(BlockWrite, AAsksWithTheAnswerNo) {
    BlockWrite e;
    // A stale yes is planted, so the 0 below shows that A resets the answer before the question
    // opens.
    e.m.write16(TASK + TOOL_CHOICE, 0xFFFF);
    e.press(A);
    ASSERT_TRUE(e.m.call(PASTE_TARGET));
    EXPECT_EQ(e.field16(TOOL_CHOICE), 0);
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D7C4, 0xF000, 27, 0, 0x70D7, 0x06CBBA}}));
    EXPECT_EQ(e.handler(), PASTE_CONFIRM);
}

TEST(BlockWrite, BOnTheTargetScreenFinishes) {
    BlockWrite e;
    e.cursor(4, 3, 2);
    e.m.write16(TASK + RANGE_SHOWN, 0xFFFF);
    // B is tested ahead of A and of the cursor step: the next handler is the menu, not
    // PASTE_CONFIRM, and RANGE_CURSOR_STEP is absent from the record.
    e.press(B | A);
    ASSERT_TRUE(e.m.call(PASTE_TARGET));
    EXPECT_EQ(e.row(), 0);
    EXPECT_EQ(e.column(), 0);
    EXPECT_EQ(e.field16(RANGE_SHOWN), 0);
    EXPECT_EQ(e.m.read16(DRAWN_TOP_ROW), 0xFFFF);
    EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{DRAW_ROW_LABELS, 0x06CCCC},
                                                         {DRAW_DATA_ROWS, 0x06CCD0},
                                                         {QUEUE_TEXT, 0x06CCEC},
                                                         {QUEUE_FILL_BLANK, 0x06CCFE}}));
    const auto blank = e.s.calls_to(QUEUE_FILL_BLANK).at(0);
    EXPECT_EQ(blank.word(REG_D0 + 1), 0x1B);
    EXPECT_EQ(blank.word(REG_D0 + 2), 0);
    EXPECT_EQ(blank.word(REG_D0 + 3), 0x70D7);
    EXPECT_EQ(e.texts().at(0), (Text{0x06D6AC, 0x4000, 27, 0, 0x70CD, 0x06CCEC}));
    EXPECT_EQ(e.handler(), BLOCK_MENU_HANDLER);
}

// Two direction bits are set because a flip per bit would bring the answer back to 0. The press
// stays in place, so the second call flips $FFFF to 0. Text $06D7A8 belongs to yes, $06D7C4 to no.
TEST(BlockWrite, AnyDirectionTogglesTheAnswerOnce) {
    BlockWrite e;
    e.press(UP | RIGHT);
    ASSERT_TRUE(e.m.call(PASTE_CONFIRM));
    EXPECT_EQ(e.field16(TOOL_CHOICE), 0xFFFF);
    ASSERT_TRUE(e.m.call(PASTE_CONFIRM));
    EXPECT_EQ(e.field16(TOOL_CHOICE), 0);
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D7A8, 0xF000, 27, 0, 0x70D7, 0x06CBF4},
                                            {0x06D7C4, 0xF000, 27, 0, 0x70D7, 0x06CBF4}}));
    EXPECT_EQ(e.handler(), 0u);
}

TEST(BlockWrite, ANoGoesBackToTheTargetScreen) {
    BlockWrite e;
    e.m.write16(TASK + RANGE_SHOWN, 0xFFFF);
    e.m.d(1) = 0x00050005;
    e.m.d(2) = 0x00050005;
    e.press(A);
    ASSERT_TRUE(e.m.call(PASTE_CONFIRM));
    EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{QUEUE_FILL_BLANK, 0x06CC1C}}));
    const auto blank = e.s.calls_to(QUEUE_FILL_BLANK).at(0);
    EXPECT_EQ(blank.d(1), 0x0005001Bu);  // the question's line: 28 x 1 at $70D7
    EXPECT_EQ(blank.d(2), 0x00050000u);
    EXPECT_EQ(blank.word(REG_D0 + 3), 0x70D7);
    EXPECT_EQ(e.field16(RANGE_SHOWN), 0xFFFF);
    EXPECT_EQ(e.handler(), PASTE_TARGET);
}

// A buffer as range copy leaves it, and a target of $AA bytes from DATA.
struct Paste : BlockWrite {
    // The answer is already yes and A is pressed, so the first PASTE_CONFIRM pass writes at once.
    // The cursor cell, 8 x 3 + 3 = 27 bytes into the data, is not one of the targets used, which
    // shows that the write takes its address from RANGE_START.
    Paste(uint32_t target, uint8_t start_odd, std::vector<uint16_t> buffer) {
        for (uint32_t i = 0; i < 32; i += 2) m.write16(DATA + i, 0xAAAA);
        for (size_t i = 0; i < buffer.size(); ++i) m.write16(COPY_BUFFER + 2 * i, buffer[i]);
        m.write32(TASK + RANGE_START, target);
        m.write8(TASK + COPY_START_ODD, start_odd);
        m.write16(TASK + TOOL_CHOICE, 0xFFFF);
        m.write16(TASK + RANGE_SHOWN, 0xFFFF);
        cursor(1, 2, 3);
        press(A);
    }
    std::vector<uint16_t> data(int words) const {
        std::vector<uint16_t> out;
        for (int i = 0; i < words; ++i) out.push_back(m.read16(DATA + 2 * i));
        return out;
    }
};

TEST(BlockWrite, YesWritesAtAnyAlignment) {
    struct Case {
        uint32_t target;
        uint8_t start_odd;
        std::vector<uint16_t> buffer;
        std::vector<uint16_t> data;
        // Counts the words written between latches, half-replaced ones included. DATA does not go
        // through the device, so a word leaves just two unlock and two lock writes there.
        size_t words_written;
    };
    // The odd source with the odd target, traced: reading starts at the buffer's second byte, so
    // $01 joins the target's own $AA as $AA01; $02 is followed by $FF, so it replaces a high byte
    // alone and gives $02AA.
    const Case cases[] = {
        // even source, even target: whole words, the last high byte alone
        {DATA + 2, 0, {0x0102, 0x03FF, 0xFFFF}, {0xAAAA, 0x0102, 0x03AA, 0xAAAA}, 2},
        {DATA + 2, 0, {0x0102, 0x0304, 0xFFFF}, {0xAAAA, 0x0102, 0x0304, 0xAAAA}, 2},
        // odd source: from the buffer's second byte
        {DATA + 2, 1, {0x0001, 0x0203, 0xFFFF}, {0xAAAA, 0x0102, 0x03AA, 0xAAAA}, 2},
        // odd target: the target's own high byte comes first and stays
        {DATA + 3, 0, {0x0102, 0x03FF, 0xFFFF}, {0xAAAA, 0xAA01, 0x0203, 0xAAAA}, 2},
        {DATA + 3, 1, {0x0001, 0x02FF, 0xFFFF}, {0xAAAA, 0xAA01, 0x02AA, 0xAAAA}, 2},
        // a $FF inside the data ends the write there
        {DATA + 2, 0, {0x0102, 0xFF04, 0x0506, 0xFFFF}, {0xAAAA, 0x0102, 0xAAAA, 0xAAAA}, 1},
        // the first byte to read is $FF: nothing
        {DATA + 2, 0, {0xFF02, 0xFFFF}, {0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA}, 0},
    };
    for (const Case& c : cases) {
        Paste e(c.target, c.start_odd, c.buffer);
        ASSERT_TRUE(e.m.call(PASTE_CONFIRM));
        EXPECT_EQ(e.data(4), c.data) << std::hex << c.target << " " << int(c.start_odd) << " " << c.buffer[0];
        EXPECT_EQ(e.dev.writes.size(), 4 * c.words_written);
        EXPECT_EQ(e.row(), 0);
        EXPECT_EQ(e.column(), 0);
        EXPECT_EQ(e.field16(RANGE_SHOWN), 0);
        EXPECT_EQ(e.handler(), BLOCK_MENU_HANDLER);
    }
}

// The target's own high byte goes through the same end test as the source bytes. Here it is $FF,
// so the write stops at its first word, before the latches are opened.
TEST(BlockWrite, OddTargetKeepingAnFFWritesNothing) {
    Paste e(DATA + 3, 0, {0x0102, 0xFFFF});
    e.m.write16(DATA + 2, 0xFF77);
    ASSERT_TRUE(e.m.call(PASTE_CONFIRM));
    EXPECT_EQ(e.m.read16(DATA + 2), 0xFF77);
    EXPECT_TRUE(e.dev.writes.empty());
}

TEST(BlockWrite, EachWordBetweenTheLatchesIntoTheCard) {
    Paste e(0x800010, 0, {0x0102, 0x0304, 0x05FF, 0xFFFF});
    ASSERT_TRUE(e.m.call(PASTE_CONFIRM));
    std::vector<BusWrite> expected;
    for (uint16_t w : {uint16_t(0x0102), uint16_t(0x0304)}) {
        expected.insert(expected.end(), UNLOCK.begin(), UNLOCK.end());
        expected.push_back({uint32_t(0x800010 + (w == 0x0304 ? 2 : 0)), 2, w});
        expected.insert(expected.end(), LOCK.begin(), LOCK.end());
    }
    // The last byte in a high byte: the word read back ($FFFF, no card) keeps its low byte.
    expected.insert(expected.end(), UNLOCK.begin(), UNLOCK.end());
    // The high byte is replaced in two read-modify-write steps: $FFFF is masked to $00FF, then
    // $0500 is ORed into a fresh read of $FFFF, which leaves $FFFF because the empty card did not
    // keep the first write.
    expected.push_back({0x800014, 2, 0x00FF});
    expected.push_back({0x800014, 2, 0xFFFF});
    expected.insert(expected.end(), LOCK.begin(), LOCK.end());
    EXPECT_EQ(e.dev.writes, expected);
}

TEST(BlockWrite, WriteResumesAtItsLoopHead) {
    Paste e(DATA + 2, 0, {0x0102, 0x0304, 0x0506, 0xFFFF});
    // The block is entered without call(), so the test pushes the return address itself; run_until
    // then follows the loop to that sentinel.
    e.m.a(7) -= 4;
    e.m.write32(e.m.a(7), GameMachine::RETURN_SENTINEL);
    e.m.run_block(PASTE_CONFIRM, 0);
    ASSERT_TRUE(e.m.run_until(GameMachine::RETURN_SENTINEL, 4'000'000));
    EXPECT_EQ(e.data(5), (std::vector<uint16_t>{0xAAAA, 0x0102, 0x0304, 0x0506, 0xAAAA}));
}

TEST(BlockWrite, FinishHandlerForcesTheLabels) {
    BlockWrite e;
    e.m.write16(DRAWN_TOP_ROW, 4);
    e.cursor(4, 3, 2);
    ASSERT_TRUE(e.m.call(BLOCK_FINISH));
    EXPECT_EQ(e.m.read16(DRAWN_TOP_ROW), 0xFFFF);
    // The row stays at 3, where B on the target screen sets it to 0: this handler does not reset
    // it, so a search left through BLOCK_FINISH keeps its row.
    EXPECT_EQ(e.row(), 3);
    EXPECT_EQ(e.s.routines(), (std::vector<uint32_t>{DRAW_ROW_LABELS, DRAW_DATA_ROWS, QUEUE_TEXT, QUEUE_FILL_BLANK}));
    EXPECT_EQ(e.handler(), BLOCK_MENU_HANDLER);
}

// $06CCFC is two bytes before the return address $06CCFE, so execution starts inside the
// QUEUE_FILL_BLANK call, whose last word runs as a byte move: $78 replaces $DD and the rest of D5
// stays.
TEST(BlockWrite, EntryInsideTheBlankCallCopiesD0ToD5) {
    BlockWrite e;
    e.m.d(0) = 0x12345678;
    e.m.d(5) = 0xAABBCCDD;
    ASSERT_TRUE(e.m.call(0x06CCFC));
    EXPECT_EQ(e.m.d(5), 0xAABBCC78u);
    EXPECT_EQ(e.handler(), BLOCK_MENU_HANDLER);
}

}  // namespace
