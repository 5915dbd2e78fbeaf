// The message-list engine: one walk carries out every queued message (inline in the list or at
// an address) and empties the list under message_list_lock; its commands set the video
// registers and write fills, strings in four formats and two-row texts to the data port.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

#include "message_list_fixture.h"

namespace {

using namespace message_list;

TEST_F(MessageListEngineTest, EmptyListTakesAndDropsTheLockAndWritesNothing) {
    m.write32(MESSAGE_CALL_SP, 0x0010FEE0);
    video_state.vram_addr = 0x1234;
    ASSERT_TRUE(m.call(RUN_MESSAGE_LIST));
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    EXPECT_EQ(m.read32(MESSAGE_CALL_SP), MESSAGE_CALL_STACK);
    EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
    EXPECT_EQ(video_state.vram_addr, 0x1234);
    EXPECT_EQ(m.a(6), 0x3C0000u);
    EXPECT_EQ(m.a(4), 0x3C0002u);
}

// While a writer holds the lock the walk returns at once and the queued entries stay.
TEST_F(MessageListEngineTest, HeldLockLeavesTheListQueued) {
    queue(Bytes().l(0).head(0, ADDRESS).w(0x7000).head(0, FILL).w(0x1111).head(0, END));
    m.write8(MESSAGE_LIST_LOCK, 2);
    const std::vector<uint32_t> before = registers();
    ASSERT_TRUE(m.call(RUN_MESSAGE_LIST));
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 2);
    EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 14);
    EXPECT_EQ(m.read32(MESSAGE_CALL_SP), 0u);
    EXPECT_EQ(vram(0x7000), 0);
    expect_registers_kept(before, {});
}

// Entered inside the lock test, the words set bits 7, 6 and 1 of the byte at A0 and return.
TEST_F(MessageListEngineTest, EntryInsideTheFirstInstructionOnlySetsBitsAtA0) {
    m.a(0) = 0x100010;
    m.write8(0x100010, 0x05);
    queue(Bytes().l(0).head(0, END));
    ASSERT_TRUE(m.call(INSIDE_FIRST_TEST));
    EXPECT_EQ(m.read8(0x100010), 0xC7);
    EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 6);
    EXPECT_EQ(m.read32(MESSAGE_CALL_SP), 0u);
}

// Inline messages, an address entry and an inline message again: each entry starts where the
// previous inline message's end command stopped, and an address entry takes one long.
TEST_F(MessageListEngineTest, WalkRunsInlineAndAddressedMessagesInOrder) {
    put(0x100000, Bytes().head(0, ADDRESS).w(0x7040).head(2, FILL).w(0x2222).head(0, END));
    queue(Bytes()
              .l(0).head(0, ADDRESS).w(0x7000).head(3, FILL).w(0x1111).head(0, END)
              .l(0x100000)
              .l(0).head(0, ADDRESS).w(0x7001).head(1, FILL).w(0x3333).head(0, END));
    walk();
    EXPECT_EQ(words(0x7000, 4), (std::vector<uint16_t>{0x1111, 0x3333, 0x1111, 0}));
    EXPECT_EQ(words(0x7040, 3), (std::vector<uint16_t>{0x2222, 0x2222, 0}));
    EXPECT_EQ(m.read32(MESSAGE_CALL_SP), MESSAGE_CALL_STACK);
}

// A code of 14 or more ends the whole walk: the rest of its message and the later entries are
// dropped with the list.
TEST_F(MessageListEngineTest, CodeBeyondTheTableEndsTheWalk) {
    put(0x100000, Bytes().head(0, ADDRESS).w(0x7000).head(1, FILL).w(0x1111).head(0, END));
    put(0x100020, Bytes().head(0, ADDRESS).w(0x7001).head(1, FILL).w(0x2222)
                      .head(0, BEYOND_TABLE).head(1, FILL).w(0x2223).head(0, END));
    put(0x100040, Bytes().head(0, ADDRESS).w(0x7002).head(1, FILL).w(0x3333).head(0, END));
    for (uint8_t code : {uint8_t{BEYOND_TABLE}, uint8_t{0xFF}}) {
        SCOPED_TRACE(code);
        m.write8(0x100020 + 9, code);  // the code byte of the third command
        clear_vram();
        queue(Bytes().l(0x100000).l(0x100020).l(0x100040));
        walk();
        EXPECT_EQ(words(0x7000, 4), (std::vector<uint16_t>{0x1111, 0x2222, 0, 0}));
    }
}

TEST_F(MessageListEngineTest, FillsCountAByteWithZeroAs256) {
    run_message(Bytes().head(0, ADDRESS).w(0x1000).head(0, FILL).w(0xABCD)
                    .head(0, ADDRESS).w(0x2000).head(3, FILL_COUNTING).w(0x12FE)
                    .head(0, ADDRESS).w(0x3000).head(0, FILL_COUNTING).w(0x4500).head(0, END));
    EXPECT_EQ(words(0x1000, 257), [] { std::vector<uint16_t> v(256, 0xABCD); v.push_back(0); return v; }());
    EXPECT_EQ(words(0x2000, 4), (std::vector<uint16_t>{0x12FE, 0x12FF, 0x1200, 0}));
    EXPECT_EQ(vram(0x3000), 0x4500);
    EXPECT_EQ(vram(0x30FF), 0x45FF);
    EXPECT_EQ(vram(0x3100), 0);
}

// The modulo is P sign-extended; the address commands keep the address in D6 for moves.
TEST_F(MessageListEngineTest, ModuloAndAddressCommands) {
    struct Case { uint8_t p; uint16_t modulo; };
    for (Case c : {Case{0xFF, 0xFFFF}, Case{0x80, 0xFF80}, Case{0x7F, 0x007F}, Case{0x20, 0x0020}}) {
        SCOPED_TRACE(c.p);
        run_message(Bytes().head(c.p, MODULO).head(0, END));
        EXPECT_EQ(video_state.vram_modulo, c.modulo);
    }
    run_message(Bytes().head(1, MODULO).head(0, ADDRESS).w(0x7100).head(0, MOVE_ADDRESS).w(0xFFE0)
                    .head(2, FILL).w(0x5555).head(0, MOVE_ADDRESS).w(0x0042).head(1, FILL).w(0x6666)
                    .head(0, END));
    EXPECT_EQ(words(0x70E0, 2), (std::vector<uint16_t>{0x5555, 0x5555}));
    EXPECT_EQ(vram(0x7122), 0x6666);  // the move adds to the address set, not to the port's
    EXPECT_EQ(m.d(6) & 0xFFFF, 0x7122u);
}

// The four string formats, from an address: the end mark is not written, a count of 0 means 256.
TEST_F(MessageListEngineTest, StringFormats) {
    put(0x100100, Bytes().text("HI").b(0x00).b(0x2E).text("XYZ"));
    put(0x100200, Bytes().w(0x1041).w(0x2042).w(0xFFFF).w(0x3043));
    struct Case { const char* name; uint8_t p; uint16_t w; uint32_t text; std::vector<uint16_t> out; };
    const Case cases[] = {
        {"bytes to an end byte", 0, 0x3100, 0x100100, {0x3148, 0x3149, 0}},
        {"end byte other than 0", 0, 0x012E, 0x100100, {0x0148, 0x0149, 0x0100, 0}},
        {"counted bytes", 1, 0x2203, 0x100100, {0x2248, 0x2249, 0x2200, 0}},
        {"words to an end word", 2, 0xFFFF, 0x100200, {0x1041, 0x2042, 0}},
        {"counted words", 3, 0x0003, 0x100200, {0x1041, 0x2042, 0xFFFF, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_vram();
        run_message(Bytes().head(c.p, STRING_FORMAT).w(c.w).head(0, ADDRESS).w(0x7200)
                        .head(0, STRING_AT).l(c.text).head(0, END));
        EXPECT_EQ(words(0x7200, static_cast<int>(c.out.size())), c.out);
    }
    // 0 as the byte count writes 256 bytes.
    clear_vram();
    run_message(Bytes().head(1, STRING_FORMAT).w(0x0100).head(0, ADDRESS).w(0x1000)
                    .head(0, STRING_AT).l(0x100100).head(0, END));
    EXPECT_NE(vram(0x10FF), 0);
    EXPECT_EQ(vram(0x1100), 0);
}

// The format and the address carry over from message to message within one walk.
TEST_F(MessageListEngineTest, FormatAndAddressCarryToTheNextMessage) {
    put(0x100100, Bytes().text("AB").b(0));
    queue(Bytes().l(0).head(0, STRING_FORMAT).w(0x0500).head(0, ADDRESS).w(0x7300).head(0, END)
              .l(0).head(0, STRING_AT).l(0x100100).head(0, END));
    walk();
    EXPECT_EQ(words(0x7300, 3), (std::vector<uint16_t>{0x0541, 0x0542, 0}));
}

// An inline string: the next command starts at the first even address after its end byte.
TEST_F(MessageListEngineTest, InlineStringRealignsTheNextCommand) {
    struct Case { const char* text; };
    for (Case c : {Case{"ABC"}, Case{"AB"}, Case{""}}) {
        SCOPED_TRACE(c.text);
        clear_vram();
        run_message(Bytes().head(0, STRING_FORMAT).w(0x0700).head(0, ADDRESS).w(0x7400)
                        .head(0, INLINE_STRING).text(c.text).b(0).align()
                        .head(0, ADDRESS).w(0x7410).head(1, FILL).w(0x9999).head(0, END));
        const size_t n = std::strlen(c.text);
        for (size_t i = 0; i < n; ++i) EXPECT_EQ(vram(static_cast<uint16_t>(0x7400 + i)), 0x0700 | c.text[i]);
        EXPECT_EQ(vram(static_cast<uint16_t>(0x7400 + n)), 0);
        EXPECT_EQ(vram(0x7410), 0x9999);
    }
}

// The string-at command with two counted words leaves A1 right after its long operand.
TEST_F(MessageListEngineTest, StringAtCountedWordsLeavesTheReadPositionAfterItsOperand) {
    put(0x100200, Bytes().w(0x1234).w(0x5678).w(0x9ABC));
    run_message(Bytes().head(3, STRING_FORMAT).w(0x0002).head(0, ADDRESS).w(0x7000)
                    .head(0, STRING_AT).l(0x100200).head(1, FILL).w(0x4444).head(0, END));
    EXPECT_EQ(words(0x7000, 4), (std::vector<uint16_t>{0x1234, 0x5678, 0x4444, 0}));
}

// Calls nest: each return goes on after the operand of the latest call; the stack pointer is
// reset for every walk.
TEST_F(MessageListEngineTest, CallsNestAndReturn) {
    put(0x100100, Bytes().head(1, FILL).w(0x0B0B).head(0, CALL).l(0x100180).head(1, FILL).w(0x0C0C)
                      .head(0, RETURN));
    put(0x100180, Bytes().head(1, FILL).w(0x0D0D).head(0, RETURN_TOO));
    run_message(Bytes().head(0, ADDRESS).w(0x7000).head(1, FILL).w(0x0A0A).head(0, CALL).l(0x100100)
                    .head(1, FILL).w(0x0E0E).head(0, END));
    EXPECT_EQ(words(0x7000, 6), (std::vector<uint16_t>{0x0A0A, 0x0B0B, 0x0D0D, 0x0C0C, 0x0E0E, 0}));
    EXPECT_EQ(m.read32(MESSAGE_CALL_SP), MESSAGE_CALL_STACK);
    EXPECT_EQ(m.read32(MESSAGE_CALL_STACK), 0x100000u + 14);  // after the first call's operand
    EXPECT_EQ(m.read32(MESSAGE_CALL_STACK + 4), 0x100100u + 10);

    // An end command inside a call leaves it open; the next walk starts the stack afresh.
    put(0x100300, Bytes().head(0, END));
    run_message(Bytes().head(0, CALL).l(0x100300));
    EXPECT_EQ(m.read32(MESSAGE_CALL_SP), MESSAGE_CALL_STACK + 4);
    run_message(Bytes().head(0, CALL).l(0x100300));
    EXPECT_EQ(m.read32(MESSAGE_CALL_SP), MESSAGE_CALL_STACK + 4);
}

// Two-row texts go along a row (modulo $20) and again one row lower with the upper byte + 1;
// the next command starts at the even address after the $FF.
TEST_F(MessageListEngineTest, TallTextWritesTwoRows) {
    for (const char* text : {"AB", "ABC"}) {
        SCOPED_TRACE(text);
        clear_vram();
        run_message(Bytes().head(0, ADDRESS).w(0x7085).head(0x01, TALL_TEXT).text(text).b(0xFF).align()
                        .head(0xFF, MODULO).head(0, ADDRESS).w(0x7000).head(1, FILL).w(0x7777).head(0, END));
        EXPECT_EQ(words(0x7085, 2, 0x20), (std::vector<uint16_t>{0x0141, 0x0142}));
        EXPECT_EQ(words(0x7086, 2, 0x20), (std::vector<uint16_t>{0x0241, 0x0242}));
        EXPECT_EQ(vram(0x7000), 0x7777);
        EXPECT_EQ(m.d(6) & 0xFFFF, 0x7000u);
    }
    run_message(Bytes().head(0, ADDRESS).w(0x7100).head(0x30, TALL_TEXT).text("A").b(0xFF).align().head(0, END));
    EXPECT_EQ(video_state.vram_modulo, 0x20);
    EXPECT_EQ(words(0x7100, 2), (std::vector<uint16_t>{0x3041, 0x3141}));
}

// The mapped two-row text draws $00-$1F and $60-$7F from tiles $80-$FF of the upper byte's
// group of 16 palettes; bit 0 of the upper byte picks the half.
TEST_F(MessageListEngineTest, MappedTallTextRemapsCodes) {
    struct Case { uint8_t p; uint8_t b; uint16_t first, second; };
    const Case cases[] = {
        {0x00, 0x61, 0x00E1, 0x00A1}, {0x00, 0x7F, 0x00FF, 0x00BF}, {0x00, 0x00, 0x00C0, 0x0080},
        {0x00, 0x1F, 0x00DF, 0x009F}, {0x00, 0x20, 0x0020, 0x0120}, {0x00, 0x5F, 0x005F, 0x015F},
        {0x00, 0x80, 0x0080, 0x0180}, {0x00, 0xFE, 0x00FE, 0x01FE},
        {0x00, 0x60, 0x00E0, 0x00A0}, {0xA4, 0x05, 0xA0C5, 0xA085},
        {0x25, 0x01, 0x2081, 0x20C1}, {0x25, 0x62, 0x20A2, 0x20E2}, {0x25, 0x41, 0x2541, 0x2641},
        {0x3C, 0x10, 0x30D0, 0x3090},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.p) << " " << int(c.b));
        run_message(Bytes().head(0, ADDRESS).w(0x7200).head(c.p, TALL_TEXT_MAPPED).b(c.b).b(0xFF)
                        .head(0, END));
        EXPECT_EQ(vram(0x7200), c.first);
        EXPECT_EQ(vram(0x7201), c.second);
        EXPECT_EQ(vram(0x7220), 0);
    }
}

// An inline string after a string at an address, and a mapped two-row text of more than one
// character followed by another command.

// The string-at command leaves its flag in D3; the inline string that follows must still move
// the read position past its own text.
TEST_F(MessageListEngineTest, InlineStringAfterAStringAtAnAddressStillRealigns) {
    put(0x100100, Bytes().text("Z").b(0));
    run_message(Bytes().head(0, STRING_FORMAT).w(0x0300).head(0, ADDRESS).w(0x7400)
                    .head(0, STRING_AT).l(0x100100)
                    .head(0, INLINE_STRING).text("QR").b(0).align()
                    .head(0, ADDRESS).w(0x7410).head(1, FILL).w(0x9999).head(0, END));
    EXPECT_EQ(words(0x7400, 4), (std::vector<uint16_t>{0x035A, 0x0351, 0x0352, 0}));
    EXPECT_EQ(vram(0x7410), 0x9999);
}

// The mapped text goes along the row, one column ($20 words) per character, and the command
// after its $FF is carried out (read from the text itself, its second byte would end the walk).
TEST_F(MessageListEngineTest, MappedTallTextGoesAlongTheRowAndTheNextCommandRuns) {
    run_message(Bytes().head(0, ADDRESS).w(0x7085).head(0x02, TALL_TEXT_MAPPED).b(0x01).text("AB")
                    .b(0xFF).head(1, FILL).w(0x4242).head(0, END));
    EXPECT_EQ(video_state.vram_modulo, 0x20);
    EXPECT_EQ(words(0x7085, 4, 0x20), (std::vector<uint16_t>{0x00C1, 0x0241, 0x0242, 0}));
    EXPECT_EQ(words(0x7086, 4, 0x20), (std::vector<uint16_t>{0x0081, 0x0341, 0x0342, 0x4242}));
}

}  // namespace
