// The card latches and the card-format screen: the yes/no question, no leaving the tool, yes
// clearing 512 KB of the card from $800000 and writing the header.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;
using Text = EditorMachine::Text;

// The format screen runs through its three handlers in this order. The COM_TOOL addresses are
// where it hands the task back: COM_TOOL_LEAVE after a no, COM_TOOL_CHECK_CARD once a format is
// done.
constexpr uint32_t FORMAT_ENTER = 0x06D314, FORMAT_CONFIRM = 0x06D36E, FORMAT_DONE = 0x06D42C,
                   COM_TOOL_LEAVE = 0x06C2EC, COM_TOOL_CHECK_CARD = 0x06C0FA;

TEST(CardLatches, UnlockAndLockWriteTheirLatchesInOrder) {
    EditorMachine e;
    // D0 has to survive both latch routines, so a caller can keep a value there across them.
    e.m.d(0) = 0x1234;
    ASSERT_TRUE(e.m.call(CARD_WRITE_UNLOCK));
    EXPECT_EQ(e.dev.writes, UNLOCK);
    EXPECT_EQ(e.m.flag(FLAG_N), 1);
    EXPECT_EQ(e.m.flag(FLAG_Z), 0);
    e.dev.writes.clear();
    ASSERT_TRUE(e.m.call(CARD_WRITE_LOCK));
    EXPECT_EQ(e.dev.writes, LOCK);
    EXPECT_EQ(e.m.d(0), 0x1234u);
}

TEST(CardFormat, EnterSavesAndClearsTheDisplayBytesAndAsks) {
    EditorMachine e;
    const uint32_t bytes[] = {0x1051E2, 0x1051E3, 0x1051E4, 0x1051E5, 0x104198};
    // Five distinct values, $11 to $55, expose a byte saved in the wrong place; the fifth display
    // byte is not adjacent to the others yet is saved right after them.
    for (int i = 0; i < 5; ++i) e.m.write8(bytes[i], uint8_t(0x11 * (i + 1)));
    e.m.write16(TASK + TOOL_CHOICE, 0xFFFF);
    ASSERT_TRUE(e.m.call(FORMAT_ENTER));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(e.m.read8(DISPLAY_SAVE + i), 0x11 * (i + 1));
        EXPECT_EQ(e.m.read8(bytes[i]), 0);
    }
    EXPECT_EQ(e.field16(TOOL_CHOICE), 0);
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D818, 0x0000, 27, 0, 0x70D0, 0x06D366}}));
    EXPECT_EQ(e.handler(), FORMAT_CONFIRM);
}

TEST(CardFormat, DirectionsFlipTheAnswerOncePerPass) {
    EditorMachine e;
    e.press(LEFT | RIGHT | UP);
    ASSERT_TRUE(e.m.call(FORMAT_CONFIRM));
    EXPECT_EQ(e.field16(TOOL_CHOICE), 0xFFFF);
    ASSERT_TRUE(e.m.call(FORMAT_CONFIRM));
    EXPECT_EQ(e.field16(TOOL_CHOICE), 0);
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D7FC, 0x0000, 27, 0, 0x70D0, 0x06D3A4},
                                            {0x06D818, 0x0000, 27, 0, 0x70D0, 0x06D3A4}}));
    EXPECT_EQ(e.handler(), 0u);
}

TEST(CardFormat, NoLeavesWithoutWritingTheCard) {
    EditorMachine e;
    // $00FF is non-zero as a word but its high byte is 0, so it reads as no. The empty write list
    // shows that not even the latches are touched.
    e.m.write16(TASK + TOOL_CHOICE, 0x00FF);  // only the high byte counts
    e.press(A);
    ASSERT_TRUE(e.m.call(FORMAT_CONFIRM));
    EXPECT_EQ(e.handler(), COM_TOOL_LEAVE);
    EXPECT_TRUE(e.dev.writes.empty());
}

TEST(CardFormat, YesClearsTheCardAndWritesTheHeader) {
    EditorMachine e;
    e.dev.writable = true;
    e.press(A | DOWN);  // flipped to yes first, then A acts on it
    ASSERT_TRUE(e.m.call(FORMAT_CONFIRM, 20'000'000));
    EXPECT_EQ(e.handler(), FORMAT_DONE);
    // 2 unlock writes, $40000 cleared words, 12 header words and 2 lock writes: one pair of
    // latches spans the whole job. The clear has to come first, because the header at $800100 lies
    // inside the cleared range.
    ASSERT_EQ(e.dev.writes.size(), 2 + 0x80000 / 2 + 12 + 2);
    EXPECT_EQ(std::vector<BusWrite>(e.dev.writes.begin(), e.dev.writes.begin() + 2), UNLOCK);
    EXPECT_EQ(std::vector<BusWrite>(e.dev.writes.end() - 2, e.dev.writes.end()), LOCK);
    for (uint32_t i = 0; i < 0x80000 / 2; ++i) {
        const BusWrite& w = e.dev.writes[2 + i];
        ASSERT_EQ(w, (BusWrite{0x800000 + 2 * i, 2, 0})) << i;
    }
    std::string header;
    for (uint32_t a = 0x800100; a < 0x800118; a += 2) {
        header += char(e.dev.card[a] >> 8);
        header += char(e.dev.card[a] & 0xFF);
    }
    // The first four characters are the COMP that COM_TOOL_CHECK_CARD waits for, so a freshly
    // formatted card is accepted.
    EXPECT_EQ(header, "COMPUTER  MOVEMENT  DATA");
    EXPECT_EQ(e.dev.card[0x800118], 0);
    EXPECT_EQ(e.m.a(0), 0x800118u);
}

TEST(CardFormat, ClearResumesAtItsLoopHeads) {
    EditorMachine e;
    e.m.write16(TASK + TOOL_CHOICE, 0xFFFF);
    e.press(A);
    e.m.a(7) -= 4;
    e.m.write32(e.m.a(7), GameMachine::RETURN_SENTINEL);
    e.m.run_block(FORMAT_CONFIRM, 0);
    EXPECT_EQ(e.m.pc(), CARD_WRITE_UNLOCK);
    e.m.run_block(CARD_WRITE_UNLOCK);
    e.m.run_block(0x06D3CA, 0);
    EXPECT_EQ(e.m.pc(), 0x06D3CEu);
    // One pass of the clear loop covers $40 bytes, or 32 words, so A0 stands at $800040 when the
    // block yields. The full write total below shows that no pass is lost or repeated on resuming.
    EXPECT_EQ(e.m.a(0), 0x800040u);
    ASSERT_TRUE(e.m.run_until(GameMachine::RETURN_SENTINEL, 20'000'000));
    EXPECT_EQ(e.handler(), FORMAT_DONE);
    EXPECT_EQ(e.dev.writes.size(), 2 + 0x80000 / 2 + 12 + 2);
}

TEST(CardFormat, HeaderResumeWritesTheLastFourLongs) {
    EditorMachine e;
    e.dev.writable = true;
    // $800108 is 8 bytes into the 24-byte header, which leaves 16 bytes: 8 words, then the 2 lock
    // writes. The first word is the two spaces after COMPUTER. This entry lies past the unlock.
    e.m.a(0) = 0x800108;
    ASSERT_TRUE(e.m.call(0x06D408));
    EXPECT_EQ(e.dev.card[0x800108], 0x2020);
    EXPECT_EQ(e.dev.card[0x800114], 0x4441);
    EXPECT_EQ(e.dev.card[0x800116], 0x5441);
    EXPECT_EQ(e.dev.writes.size(), 8u + 2);
    EXPECT_EQ(e.handler(), FORMAT_DONE);
}

TEST(CardFormat, DoneShowsTheResultAndChecksTheCard) {
    EditorMachine e;
    ASSERT_TRUE(e.m.call(FORMAT_DONE));
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D7E0, 0x0000, 27, 1, 0x70D0, 0x06D448}}));
    EXPECT_EQ(e.handler(), COM_TOOL_CHECK_CARD);
}

}  // namespace
