// The action records of the tool screen: their addressing, the card-write latches, the byte and
// nibble edits of the word under the cursor, copy and paste, and the screen's display routines.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "tool_fixture.h"

namespace {

using namespace tools;

// Checks the path from a kind and an action to a 32-byte record, and what the screen does with
// that record. The address routines pick a table entry by kind and add 32 times the action; the
// edits, the copy and paste and the drawing are all tested against addresses worked out the same
// way. The table is patched to point into work RAM, so a test can fill a record, run a routine and
// read the result, while the device log holds the latch writes that must surround each change.
constexpr uint32_t RECORD_ADDRESS = 0x03053A, CURRENT_RECORD_ADDRESS = 0x030556, UNLOCK = 0x0305D4, LOCK = 0x0305E6,
                   CHANGE_RECORD_WORD = 0x030296, NIBBLE = 0x030490, START_BUTTON = 0x0303F6, DRAW_SCREEN = 0x0302D4,
                   DRAW_SELECTED = 0x03039A, DRAW_COUNTER = 0x0303DE, DRAW_RECORD_ROW = 0x030366;
constexpr uint32_t TABLES = 0x030572;

// action_record_tables: kind k's records from $108400 + $40 * k (work RAM, so that edits show).
uint32_t base(uint16_t kind) { return 0x108400 + 0x40u * kind; }
// Replaces the ROM table with 21 long pointers, high word first. The bases are $40 apart, room for
// two records, so action 2 or more of one kind lies in the next kind's space; kind 5, action 3 is
// at $1085A0, inside kind 6. That works because each machine uses a single kind. Call it before
// any routine that looks up a record, unless the test means to read the real ROM.
void patch_tables(GameMachine& m) {
    std::vector<uint16_t> w;
    for (uint16_t k = 0; k < 21; ++k) {
        w.push_back(static_cast<uint16_t>(base(k) >> 16));
        w.push_back(static_cast<uint16_t>(base(k)));
    }
    m.patch_rom(TABLES, w);
}

// The order inside these lists matters, as they are compared with the device's log element by
// element.
const std::vector<BusAccess> UNLOCK_WRITES{{0x3A0005, 1, 0xFF}, {0x3A0017, 1, 0xFF}};
const std::vector<BusAccess> LOCK_WRITES{{0x3A0015, 1, 0xFF}, {0x3A0007, 1, 0xFF}};
// The log expected from one edit: unlock, then lock. The changed word itself does not show up in
// it, because the patched records lie in work RAM, outside the device's address range.
std::vector<BusAccess> both_latches() {
    std::vector<BusAccess> w = UNLOCK_WRITES;
    w.insert(w.end(), LOCK_WRITES.begin(), LOCK_WRITES.end());
    return w;
}

TEST(ActionRecordAddress, BasePlus32TimesTheActionWithTheShiftedWordZeroExtended) {
    struct Case {
        uint16_t kind, action;
        uint32_t offset;
        uint8_t ccr;  // X N Z V C of the shift
    };
    // The shift by five keeps 16 bits. $FFFF gives $FFE0 with the last bit shifted out set, hence
    // X, N and C ($19); $0800 gives 0 with a carry, hence X, Z and C ($15); $0400 gives $8000 with
    // none, hence N alone ($08).
    const Case cases[] = {{3, 5, 160, 0x00}, {3, 0xFFFF, 0xFFE0, 0x19}, {7, 0x0800, 0, 0x15}, {18, 0x0020, 0x400, 0x00}, {1, 0x0400, 0x8000, 0x08}};
    for (const Case& c : cases) {
        // The two routines differ only in the word they read: TASK + 96 for the current action,
        // TASK + 134 for the chosen one. The other word gets $11, so reading the wrong one would
        // give an offset of $220.
        for (bool current : {false, true}) {
            ToolMachine t;
            patch_tables(t.m);
            t.m.write16(TASK + 16, c.kind);
            t.m.write16(TASK + (current ? 96 : 134), c.action);
            t.m.write16(TASK + (current ? 134 : 96), 0x0011);
            // The high word starts as ones to prove that it is cleared: offset $FFE0 must be added
            // as 65504, not as -32.
            t.m.d(0) = 0xFFFFFFFF;
            const std::vector<uint32_t> before = registers();
            const Counters counted = counters();
            ASSERT_TRUE(t.m.call(current ? CURRENT_RECORD_ADDRESS : RECORD_ADDRESS));
            expect_added(counted, 100, 10);
            EXPECT_EQ(t.m.a(0), base(c.kind) + c.offset) << c.kind << " " << c.action;
            EXPECT_EQ(t.m.d(0), c.offset);
            EXPECT_EQ(ccr(), c.ccr);
            expect_registers_kept(before, {REG_D0, REG_A0});
        }
    }
}

TEST(ActionRecordAddress, AKindOf2000OrMoreIndexesBelowTheTable) {
    ToolMachine t;
    // Four bytes per entry make $2000 into $8000, which as a signed word index is -32768. The
    // pointer therefore comes from ROM below the table, and patching the table would not affect
    // it.
    t.m.write16(TASK + 16, 0x2000);
    t.m.write16(TASK + 134, 1);
    ASSERT_TRUE(t.m.call(RECORD_ADDRESS));
    EXPECT_EQ(t.m.a(0), t.m.read32(TABLES - 0x8000) + 32);
}

TEST(CardWriteLatches, EachMakesItsTwoByteWritesAndLeavesNSet) {
    ToolMachine t;
    const std::vector<uint32_t> before = registers();
    ASSERT_TRUE(t.m.call(UNLOCK));
    // N is set because the last byte moved is $FF; the mask leaves X out of the comparison.
    EXPECT_EQ(ccr() & 0x0F, 0x08);
    ASSERT_TRUE(t.m.call(LOCK));
    EXPECT_EQ(ccr() & 0x0F, 0x08);
    EXPECT_EQ(t.dev.writes, both_latches());
    expect_registers_kept(before, {});
}

TEST(ChangeRecordWord, TheStepGoesIntoTheLowByteAndACarriedSumWithBit7SetStaysFF) {
    struct Case {
        uint8_t low, step, result;
    };
    // The byte sum decides. $05 + $FF = $104 carries with bit 7 clear and stays $04, while $81 +
    // $FF = $180 carries with bit 7 set and becomes $FF. Without a carry bit 7 does not matter:
    // $05 + $F0 stays $F5.
    const Case cases[] = {{0xFF, 0x01, 0x00}, {0x7F, 0x01, 0x80}, {0x00, 0xFF, 0xFF}, {0x05, 0xFF, 0x04}, {0x81, 0xFF, 0xFF},
                          {0x80, 0xFF, 0x7F}, {0xF5, 0x10, 0x05}, {0x05, 0xF0, 0xF5}, {0x95, 0xF0, 0xFF}};
    for (const Case& c : cases) {
        ToolMachine t;
        patch_tables(t.m);
        t.m.write16(TASK + 16, 2);
        t.m.write16(TASK + 134, 1);
        t.m.write16(TASK + 128, 2);
        t.m.write16(TASK + 130, 3);
        // Action 1 adds 32 bytes and column 3 on row 2 adds 6.
        const uint32_t word = base(2) + 32 + 6;
        // The high byte $8A must survive, so a carry out of the low byte may not reach it.
        t.m.write16(word, static_cast<uint16_t>(0x8A00 | c.low));
        // Only the low byte of D1 may count, so the rest is filled with ones.
        t.m.d(1) = 0xFFFFFF00 | c.step;
        ASSERT_TRUE(t.m.call(CHANGE_RECORD_WORD));
        EXPECT_EQ(t.m.read16(word), 0x8A00 | c.result) << std::hex << int(c.low) << " " << int(c.step);
        EXPECT_EQ(t.dev.writes, both_latches());
    }
}

TEST(ChangeRecordWord, RowTwoEditsWordsZeroToSevenAndAnyOtherRowWordsEightOn) {
    for (uint16_t row : {2, 3, 0, 7}) {
        ToolMachine t;
        patch_tables(t.m);
        t.m.write16(TASK + 16, 1);
        t.m.write16(TASK + 128, row);
        t.m.write16(TASK + 130, 5);
        t.m.d(1) = 1;
        ASSERT_TRUE(t.m.call(CHANGE_RECORD_WORD));
        // Column 5 is word 5 on row 2 and word 13 on the others. Rows 0 and 7 show that the
        // routine tests for row 2 alone and does not check the range itself.
        const uint32_t word = base(1) + 2 * (5 + (row == 2 ? 0 : 8));
        EXPECT_EQ(t.m.read16(word), 1u) << row;
    }
}

TEST(ChangeRecordWordNibble, PlayerTwosAAndBStepBits8To11Only) {
    struct Case {
        uint16_t word;
        uint8_t pressed;
        uint16_t result;
        bool written;
    };
    // The nibble wraps within itself: $0F23 with A gives $0023, with no carry into bit 12, and
    // $0023 with B gives $0F23. A wins over B, and other buttons neither change the step nor cause
    // a write.
    const Case cases[] = {{0x0F23, A, 0x0023, true},     {0x0F23, B, 0x0E23, true}, {0x0F23, A | B, 0x0023, true},
                          {0x0023, B, 0x0F23, true},     {0xF5FF, A, 0xF6FF, true}, {0x8E23, B | C | D, 0x8D23, true},
                          {0x0523, C | D | UP, 0x0523, false}};
    for (const Case& c : cases) {
        ToolMachine t;
        patch_tables(t.m);
        t.m.write16(TASK + 16, 4);
        t.m.write16(TASK + 128, 3);
        t.m.write16(TASK + 130, 1);
        // Row 3 starts at word 8, so column 1 is word 9.
        const uint32_t word = base(4) + 2 * 9;
        t.m.write16(word, c.word);
        t.m.write8(P2_PRESSED, c.pressed);
        ASSERT_TRUE(t.m.call(NIBBLE));
        EXPECT_EQ(t.m.read16(word), c.result) << std::hex << c.word << " " << int(c.pressed);
        // With neither A nor B pressed the latches must not be touched at all.
        EXPECT_EQ(t.dev.writes, c.written ? both_latches() : std::vector<BusAccess>{});
    }
}

// One press with the state before and after it. The mode is the word at TASK + 136 and armed the
// word at TASK + 138; copied means record to buffer, pasted means buffer to record.
struct StartCase {
    uint8_t pressed;
    uint16_t mode, armed;
    uint16_t new_mode, new_armed;
    bool copied, pasted;
};

TEST(HandleToolStartButton, SelectStepsTheModeAndStartCopiesArmsOrPastes) {
    // Bit 1 of the pressed byte steps the mode 0, 1, 2, 0 and disarms. Bit 0 acts by mode and wins
    // when both are set: mode 0 ignores it, mode 1 copies and returns to 0, and other modes arm on
    // the first press and paste on the second. Any nonzero armed word is enough, as the case with
    // $0001 shows.
    const StartCase cases[] = {
        {0x00, 1, 0, 1, 0, false, false},      {0x02, 0, 0xFFFF, 1, 0, false, false}, {0x02, 1, 0, 2, 0, false, false},
        {0x02, 2, 0xFFFF, 0, 0, false, false}, {0x02, 0xFFFF, 0, 0, 0, false, false}, {0x01, 0, 0, 0, 0, false, false},
        {0x01, 1, 0, 0, 0, true, false},       {0x01, 2, 0, 2, 0xFFFF, false, false}, {0x01, 2, 0xFFFF, 2, 0, false, true},
        {0x03, 1, 0, 0, 0, true, false},       {0x01, 5, 0x0001, 5, 0, false, true},  {0x04, 1, 0, 1, 0, false, false},
        {0x02, 0x8000, 0, 0x8001, 0, false, false},  // the compare with 2 is signed: $8001 is not greater
    };
    for (const StartCase& c : cases) {
        ToolMachine t;
        patch_tables(t.m);
        t.m.write16(TASK + 16, 6);
        t.m.write16(TASK + 134, 2);
        t.m.write16(TASK + 136, c.mode);
        t.m.write16(TASK + 138, c.armed);
        const uint32_t record = base(6) + 64;
        // Record and buffer get different patterns, so a copy, a paste and no transfer can be told
        // apart from the words alone.
        for (uint32_t i = 0; i < 32; i += 2) {
            t.m.write16(record + i, static_cast<uint16_t>(0x1100 + i));
            t.m.write16(RECORD_BUFFER + i, static_cast<uint16_t>(0x2200 + i));
        }
        t.m.write8(START_PRESSED, c.pressed);
        ASSERT_TRUE(t.m.call(START_BUTTON));
        EXPECT_EQ(t.m.read16(TASK + 136), c.new_mode) << int(c.pressed) << " " << c.mode << " " << c.armed;
        EXPECT_EQ(t.m.read16(TASK + 138), c.new_armed) << int(c.pressed) << " " << c.mode << " " << c.armed;
        for (uint32_t i = 0; i < 32; i += 2) {
            EXPECT_EQ(t.m.read16(RECORD_BUFFER + i), (c.copied ? 0x1100 : 0x2200) + i);
            EXPECT_EQ(t.m.read16(record + i), (c.pasted ? 0x2200 : 0x1100) + i);
        }
        EXPECT_EQ(t.dev.writes, c.pasted ? both_latches() : std::vector<BusAccess>{}) << "only a paste unlocks the card";
    }
}

TEST(DrawToolScreen, KindActionBothRecordRowsAndTheModeLabel) {
    for (uint16_t row : {0, 1, 2}) {
        for (uint16_t armed : {0, 0xFFFF}) {
            ToolMachine t;
            patch_tables(t.m);
            t.m.write16(TASK + 16, 5);
            t.m.write16(TASK + 134, 3);
            t.m.write16(TASK + 128, row);
            t.m.write16(TASK + 136, 2);
            t.m.write16(TASK + 138, armed);
            const uint32_t record = base(5) + 3 * 32;
            // Odd words have bit 15 set and even ones clear, so both marks must alternate along
            // each row.
            for (uint32_t i = 0; i < 16; ++i) t.m.write16(record + 2 * i, static_cast<uint16_t>(i % 2 ? 0x8123 + i : 0x0FF0 + i));
            ASSERT_TRUE(t.m.call(DRAW_SCREEN));
            const uint32_t T = services::QUEUE_TEXT, H = QUEUE_HEX_NUMBER;
            const std::vector<uint16_t> hex_d3 = t.d3(H), text_d3 = t.d3(T);
            const std::vector<uint32_t> hex_d7 = t.s.registers(H, REG_D0 + 7), text_a0 = t.s.registers(T, REG_A0);
            const std::vector<uint16_t> hex_d0 = t.s.words(H, REG_D0), text_d0 = t.s.words(T, REG_D0);
            // Kind, action and sixteen record words make 18 numbers; sixteen marks and the mode
            // label make 17 texts.
            ASSERT_EQ(hex_d3.size(), 18u);
            ASSERT_EQ(text_d3.size(), 17u);
            EXPECT_EQ(hex_d3[0], 0x7257);
            EXPECT_EQ(hex_d7[0] & 0xFFFF, 5u);
            EXPECT_EQ(hex_d0[0], row == 0 ? 0x1000 : 0);
            EXPECT_EQ(hex_d3[1], 0x7238);
            EXPECT_EQ(hex_d7[1] & 0xFFFF, 3u);
            EXPECT_EQ(hex_d0[1], row == 1 ? 0x1000 : 0);
            for (uint32_t i = 0; i < 16; ++i) {
                // Neighbouring words are 128 apart and the second row is one further on. Word 10
                // has its mark at $709B + 2 * 128 = $719B and its number 32 after that, at $71BB.
                const uint16_t field = static_cast<uint16_t>((i < 8 ? 0x709A : 0x709B) + 128 * (i % 8));
                EXPECT_EQ(text_d3[i], field);
                EXPECT_EQ(text_a0[i], i % 2 ? 0x030C06u : 0x030C05u) << "the mark by bit 15";
                EXPECT_EQ(hex_d3[2 + i], field + 32);
                EXPECT_EQ(hex_d7[2 + i] & 0xFFFF, i % 2 ? 0x8123 + i : 0x0FF0 + i);
                EXPECT_EQ(text_d0[i] & 0xFF00, armed ? 0 : 0x1000);
                EXPECT_EQ(hex_d0[2 + i] & 0xFF00, armed ? 0 : 0x1000);
            }
            EXPECT_EQ(text_d3[16], 0x73B7);
            // Mode 2 skips two labels of five characters each.
            EXPECT_EQ(text_a0[16], 0x030BF6u + 10);
            EXPECT_EQ(text_d0[16], 0x1000);
            // Both rows are read through one pointer, which must end just past the 32-byte record.
            EXPECT_EQ(t.m.a(6), record + 32);
        }
    }
}

// The writers leave D1.w = $FFFF and queue_hex_number changes D2 (queue_text leaves D2.w = $FFFF
// too): every call still gets the size its step loads.
TEST(DrawToolScreen, EveryCallGetsItsOwnSizesWhateverTheWritersLeaveInD1AndD2) {
    ToolMachine t;
    patch_tables(t.m);
    const auto leaves_sizes_spent = [](services::ServiceContext& c) {
        c.d(1) |= 0xFFFF;
        c.d(2) |= 0xFFFF;
    };
    t.s.stand_in(services::QUEUE_TEXT, leaves_sizes_spent);
    t.s.stand_in(QUEUE_HEX_NUMBER, leaves_sizes_spent);
    t.m.write16(TASK + 16, 5);
    t.m.write16(TASK + 136, 1);
    ASSERT_TRUE(t.m.call(DRAW_SCREEN));
    const uint32_t T = services::QUEUE_TEXT, H = QUEUE_HEX_NUMBER;
    // Sizes are passed as the count less one: 0 for a single mark, 1 and 2 for the two-digit kind
    // and three-digit action, 2 for each record word.
    std::vector<uint16_t> text_d1(16, 0), text_d2(17, 0), hex_d1{1, 2};
    text_d1.push_back(4);  // the mode label: five characters
    for (int i = 0; i < 16; ++i) hex_d1.push_back(2);
    EXPECT_EQ(t.s.words(T, REG_D0 + 1), text_d1);
    EXPECT_EQ(t.s.words(T, REG_D0 + 2), text_d2);
    EXPECT_EQ(t.s.words(H, REG_D0 + 1), hex_d1);
}

TEST(DrawSelectedRecordWord, OnRecordRowsTheWordUnderTheCursorOnceMore) {
    struct Case {
        uint16_t row, column;
        uint16_t d3;
        uint32_t word;
    };
    // These positions must match those of the full drawing: $70BA is $709A + 32. Column 7 on row 3
    // is word 15, at $70BB + 7 * 128.
    for (const Case& c : {Case{2, 3, 0x70BA + 3 * 128, 3}, Case{3, 7, 0x70BB + 7 * 128, 15}, Case{3, 0, 0x70BB, 8}}) {
        ToolMachine t;
        patch_tables(t.m);
        t.m.write16(TASK + 16, 1);
        t.m.write16(TASK + 128, c.row);
        t.m.write16(TASK + 130, c.column);
        for (uint32_t i = 0; i < 16; ++i) t.m.write16(base(1) + 2 * i, static_cast<uint16_t>(0x0A00 + i));
        t.m.d(6) = 0xFFFFFFFF;  // as draw_record_row leaves it: row 2 clears it first
        ASSERT_TRUE(t.m.call(DRAW_SELECTED));
        ASSERT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{QUEUE_HEX_NUMBER, 0x0303DC}}));
        const services::ServiceCall h = t.s.calls_to(QUEUE_HEX_NUMBER)[0];
        EXPECT_EQ(h.d(3) & 0xFFFF, c.d3);
        EXPECT_EQ(h.d(7) & 0xFFFF, 0x0A00 + c.word);
        EXPECT_EQ(h.d(0) & 0xFFFF, 0x1000u);
        EXPECT_EQ(h.d(1) & 0xFFFF, 2u);
    }
    // The row compares signed: $8000 is below 2, though subtracting 2 from it overflows.
    for (uint16_t row : {0, 1, 0xFFFF, 0x8000}) {
        // No table is patched here, since the routine must return before it looks up a record or
        // changes a register.
        ToolMachine t;
        t.m.write16(TASK + 128, row);
        const std::vector<uint32_t> before = registers();
        ASSERT_TRUE(t.m.call(DRAW_SELECTED));
        EXPECT_TRUE(t.s.routines().empty());
        expect_registers_kept(before, {});
    }
}

TEST(DrawFrameCounter, TheCounterByteAsTwoDigits) {
    ToolMachine t;
    t.m.write8(TASK + 102, 0xC7);
    t.m.d(7) = 0x12345678;
    ASSERT_TRUE(t.m.call(DRAW_COUNTER));
    const services::ServiceCall h = t.s.calls_to(QUEUE_HEX_NUMBER)[0];
    // Only the low byte of D7 is replaced; the digit count in D1 keeps the old upper bytes off the
    // screen.
    EXPECT_EQ(h.d(7), 0x123456C7u);
    EXPECT_EQ(h.d(3) & 0xFFFF, 0x72B8u);
    EXPECT_EQ(h.d(1) & 0xFFFF, 1u);
    EXPECT_EQ(h.d(0) & 0xFFFF, 0u);
    EXPECT_EQ(h.return_address, 0x0303F4u);
}

TEST(DrawRecordRow, ALoopHeadExitResumesWithTheFieldsLeft) {
    ToolMachine t;
    // One pass takes the count from 5 to 4 and moves the position on by 128, ready for the next
    // field at the loop head.
    t.m.d(6) = 5;
    t.m.d(3) = 0x709A + 32;
    t.m.run_block(0x030390, 0);
    EXPECT_EQ(t.m.pc(), 0x030368u);
    EXPECT_EQ(t.m.d(6) & 0xFFFF, 4u);
    EXPECT_EQ(t.m.d(3) & 0xFFFF, 0x709A + 128u);
}

}  // namespace
