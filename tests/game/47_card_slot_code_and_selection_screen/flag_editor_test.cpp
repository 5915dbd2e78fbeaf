// run_hidden_flag_editor: the unlock code while paused, the cursor and the toggle of the open
// editor, the box queued every frame, the close when the pause ends, and byte_to_binary_digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "tool_fixture.h"

namespace {

using namespace tools;

// Runs the hidden flag editor's code on a test machine and checks memory, queued calls and cycle
// counts after each run. A test sets the pause flag, the state byte and the input bytes, calls the
// routine for one frame, then reads back the state, the cursor or the recorded calls. The state
// byte ties the cases together: below OPEN it counts the codes matched so far, and at OPEN the
// same entry point moves the cursor, inverts a bit and queues the box. The byte-to-digits helper
// is called alone as well; its results are the row values the box prints.
constexpr uint32_t RUN_FLAG_EDITOR = 0x02FCAA, BYTE_TO_BINARY = 0x02FEBE;
constexpr uint32_t STATE = 0x108A1E, ROW = 0x108A20, BIT = 0x108A22;
constexpr uint8_t OPEN = 0xAC;

// The five codes: A, B, C, D, then up; the sixth byte is not used.
void patch_codes(GameMachine& m) { m.patch_rom(0x02FCF4, {0x1020, 0x4080, 0x0100}); }

// Writes the open state directly, so a test needs no patched codes. The pause flag has to be set
// with it, because an open state without the pause makes the routine close the editor instead of
// serving the cursor.
void open_editor(ToolMachine& t, uint16_t row, uint16_t bit) {
    t.m.write8(GAME_PAUSED, 1);
    t.m.write8(STATE, OPEN);
    t.m.write16(ROW, row);
    t.m.write16(BIT, bit);
}

TEST(HiddenFlagEditor, TheFiveCodesInOrderOpenItAndOtherPressesAreIgnored) {
    ToolMachine t;
    patch_codes(t.m);
    t.m.write8(GAME_PAUSED, 1);
    // The whole byte is compared with the code of the current step, and a mismatch keeps the
    // progress. The second 0x40 therefore leaves the state at 3, and 0x11 leaves it at 4 although
    // it contains the up bit 0x01; up alone then opens the editor.
    const uint8_t presses[] = {0x10, 0x00, 0x20, 0x08, 0x40, 0x40, 0x80, 0x11, 0x01};
    const uint8_t states[] = {1, 1, 2, 2, 3, 3, 4, 4, OPEN};
    // Starting values other than zero, so that the zeros expected at the end show that opening
    // resets the cursor.
    t.m.write16(ROW, 3);
    t.m.write16(BIT, 5);
    for (size_t i = 0; i < sizeof presses; ++i) {
        t.m.write8(P1_PRESSED, presses[i]);
        ASSERT_TRUE(t.m.call(RUN_FLAG_EDITOR));
        EXPECT_EQ(t.m.read8(STATE), states[i]) << "press " << i;
    }
    EXPECT_EQ(t.m.read16(ROW), 0u);
    EXPECT_EQ(t.m.read16(BIT), 0u);
    EXPECT_TRUE(t.s.routines().empty()) << "opened, but first drawn in the next frame";
}

TEST(HiddenFlagEditor, AStateOutsideTheStepsIsMaskedToItsLowThreeBitsFirst) {
    struct Case {
        uint8_t state, press, after;
    };
    // 0x0A masks to 2, whose code is 0x40, and the state becomes 3; 0x0C masks to 4 and the last
    // code opens the editor. 0xAD masks to 5, where the zero sixth byte equals the empty press, so
    // the state moves on to 6.
    for (const Case& c : {Case{0x0A, 0x40, 3}, Case{0x0C, 0x01, OPEN}, Case{0x0F, 0x00, 7}, Case{0xAD, 0x00, 6}}) {
        ToolMachine t;
        patch_codes(t.m);
        t.m.write8(GAME_PAUSED, 1);
        t.m.write8(STATE, c.state);
        // A marker in the byte before the state, to catch a store that is wider than a byte.
        t.m.write8(STATE - 1, 0x5A);
        t.m.write8(P1_PRESSED, c.press);
        ASSERT_TRUE(t.m.call(RUN_FLAG_EDITOR));
        EXPECT_EQ(t.m.read8(STATE), c.after) << std::hex << int(c.state);
        EXPECT_EQ(t.m.read8(STATE - 1), 0x5Au);
    }
}

TEST(HiddenFlagEditor, WithoutThePauseTheProgressStaysAndNothingHappens) {
    ToolMachine t;
    patch_codes(t.m);
    t.m.write8(STATE, 2);
    // This is the code that state 2 waits for, so it would advance to 3 if the missing pause did
    // not stop the routine first.
    t.m.write8(P1_PRESSED, 0x40);
    const Counters before = counters();
    ASSERT_TRUE(t.m.call(RUN_FLAG_EDITOR));
    expect_added(before, 64, 5);
    EXPECT_EQ(t.m.read8(STATE), 2u);
    EXPECT_TRUE(t.s.routines().empty());
}

TEST(HiddenFlagEditor, TheEndOfThePauseClosesTheOpenEditorOnce) {
    ToolMachine t;
    t.m.write8(STATE, OPEN);
    t.m.write8(TOOL_TASK_ACTIVE, 0xFF);
    ASSERT_TRUE(t.m.call(RUN_FLAG_EDITOR));
    EXPECT_EQ(t.m.read8(STATE), 0u);
    EXPECT_EQ(t.m.read8(TOOL_TASK_ACTIVE), 0u);
    ASSERT_EQ(t.s.routines(), (std::vector<uint32_t>{services::QUEUE_FILL_BLANK}));
    const services::ServiceCall c = t.s.calls_to(services::QUEUE_FILL_BLANK)[0];
    EXPECT_EQ(c.return_address, 0x02FEF6u);
    EXPECT_EQ(c.d(1) & 0xFFFF, 0x000Du);
    EXPECT_EQ(c.d(2) & 0xFFFF, 0x0009u);
    // The blanking starts at the same map address as the first text of the box, 0x71AB, and has
    // the same D1 of 13.
    EXPECT_EQ(c.d(3) & 0xFFFF, 0x71ABu);
    ASSERT_TRUE(t.m.call(RUN_FLAG_EDITOR));
    EXPECT_EQ(t.s.routines().size(), 1u) << "closed: the next frame returns at once";
}

TEST(HiddenFlagEditor, DirectionsMoveTheCursorWithWrapInTheOrderUpDownLeftRight) {
    struct Case {
        uint16_t row, bit;
        uint8_t repeat;
        uint16_t new_row, new_bit;
    };
    // Rows wrap within 0 to 3 and bits within 0 to 7. Opposite directions cancel out, two
    // different axes move in one call, and the four buttons leave the cursor alone.
    const Case cases[] = {
        {0, 0, UP, 3, 0},          {3, 0, DOWN, 0, 0},       {0, 0, LEFT, 0, 7},
        {0, 7, RIGHT, 0, 0},       {2, 4, UP | DOWN, 2, 4},  {1, 1, UP | LEFT, 0, 0},
        {1, 6, DOWN | RIGHT, 2, 7}, {2, 3, A | B | C | D, 2, 3},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        open_editor(t, c.row, c.bit);
        t.m.write8(P1_REPEAT, c.repeat);
        ASSERT_TRUE(t.m.call(RUN_FLAG_EDITOR));
        EXPECT_EQ(t.m.read16(ROW), c.new_row) << int(c.row) << "," << int(c.bit) << " " << int(c.repeat);
        EXPECT_EQ(t.m.read16(BIT), c.new_bit) << int(c.row) << "," << int(c.bit) << " " << int(c.repeat);
    }
}

TEST(HiddenFlagEditor, ButtonAInvertsTheBitUnderTheCursorExceptTheEditorsOwnBit) {
    struct Case {
        uint16_t row, bit;
        uint32_t flags_after;
    };
    // Row 0 is the high byte of the long, so the cursor stands on bit 8 * (3 - row) + bit. Row 1,
    // bit 6 gives 16 + 6 = 22, which turns 0x00800000 into 0x00C00000. Row 1, bit 7 is bit 23, the
    // one that A must not change.
    const Case cases[] = {
        {0, 0, 0x01800000}, {0, 3, 0x08800000}, {1, 6, 0x00C00000},
        {1, 7, 0x00800000}, {3, 7, 0x00800080}, {2, 1, 0x00800200},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        open_editor(t, c.row, c.bit);
        t.m.write32(GAME_FLAGS, 0x00800000);
        t.m.write8(P1_PRESSED, A);
        ASSERT_TRUE(t.m.call(RUN_FLAG_EDITOR));
        EXPECT_EQ(t.m.read32(GAME_FLAGS), c.flags_after) << c.row << "," << c.bit;
        const std::vector<uint32_t> values = t.s.registers(QUEUE_HEX_NUMBER, REG_D0 + 7);
        ASSERT_EQ(values.size(), 5u);
        EXPECT_EQ(values[4], (c.flags_after >> (8 * (3 - c.row) + c.bit)) & 1) << "the new bit shown in the same frame";
    }
}

TEST(HiddenFlagEditor, TheOpenEditorQueuesItsWholeBoxEveryFrame) {
    ToolMachine t;
    open_editor(t, 2, 5);
    t.m.write32(GAME_FLAGS, 0xA5010080);
    for (int frame = 0; frame < 2; ++frame) {
        t.s.clear();
        ASSERT_TRUE(t.m.call(RUN_FLAG_EDITOR));
        const uint32_t T = services::QUEUE_TEXT, H = QUEUE_HEX_NUMBER;
        EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{T, T, T, H, H, H, H, T, T, H}));
        // One row down adds 2 to the map address and one bit to the right adds 32. The cursor at
        // row 2, bit 5 thus highlights its row label at +4 and its bit label at +32 * 5.
        EXPECT_EQ(t.d3(T), (std::vector<uint16_t>{0x71AB, 0x724D, 0x71AE, 0x71AE + 4, 0x724D + 32 * 5}));
        EXPECT_EQ(t.s.words(T, REG_D0 + 1), (std::vector<uint16_t>{13, 7, 3, 3, 0}));
        EXPECT_EQ(t.s.words(T, REG_D0 + 2), (std::vector<uint16_t>{0, 0, 6, 0, 0}));
        EXPECT_EQ(t.s.words(T, REG_D0), (std::vector<uint16_t>{0xCF00, 0xCF00, 0xCF00, 0x5F00, 0x5F00}));
        // The highlighted labels are cut from the same texts: row labels lie 8 bytes apart, so row
        // 2 starts at +16, and a bit label is one character, so bit 5 is at +5.
        EXPECT_EQ(t.s.registers(T, REG_A0), (std::vector<uint32_t>{0x02FEF8, 0x02FF06, 0x02FF0E, 0x02FF0E + 16, 0x02FF06 + 5}));
        EXPECT_EQ(t.d3(H), (std::vector<uint16_t>{0x724E, 0x7250, 0x7252, 0x7254, 0x724E + 4 + 32 * 5}));
        EXPECT_EQ(t.s.registers(H, REG_D0 + 7), (std::vector<uint32_t>{0x10100101, 0x10000000, 0x00000000, 0x00000001, 0}));
        EXPECT_EQ(t.s.words(H, REG_D0), (std::vector<uint16_t>{0x6F00, 0x6F00, 0x6F00, 0x6F00, 0x5F00}));
        EXPECT_EQ(t.s.words(H, REG_D0 + 1), (std::vector<uint16_t>{7, 7, 7, 7, 0}));
        EXPECT_EQ(t.s.recorded().back().return_address, 0x02FEBCu);
    }
}

TEST(HiddenFlagEditor, TheHighlightedDigitShowsTheBitUnderTheCursor) {
    ToolMachine t;
    open_editor(t, 3, 6);
    t.m.write32(GAME_FLAGS, 0x00800040);
    // The high half is filled with ones so that a mask built without clearing the whole register
    // would show up in the value checked below.
    t.m.d(2) = 0xFFFF0000;
    ASSERT_TRUE(t.m.call(RUN_FLAG_EDITOR));
    EXPECT_EQ(t.s.registers(QUEUE_HEX_NUMBER, REG_D0 + 2).back(), 0x40u) << "the mask in a cleared D2, ANDed with the byte";
    EXPECT_EQ(t.s.registers(QUEUE_HEX_NUMBER, REG_D0 + 7).back(), 1u);
    EXPECT_EQ(t.d3(QUEUE_HEX_NUMBER).back(), 0x724E + 6 + 32 * 6);
    EXPECT_EQ(t.s.words(QUEUE_HEX_NUMBER, REG_D0 + 1).back(), 0u) << "one digit, whatever the flag byte read into D1";
    EXPECT_EQ(t.s.words(QUEUE_HEX_NUMBER, REG_D0).back(), 0x5F00u);
}

TEST(HiddenFlagEditor, TheOtherBitsOfTheByteDoNotLightTheDigit) {
    ToolMachine z;
    open_editor(z, 0, 3);
    // 0xF7 has each bit set except bit 3, the one under the cursor.
    z.m.write32(GAME_FLAGS, 0xF7800000);
    ASSERT_TRUE(z.m.call(RUN_FLAG_EDITOR));
    EXPECT_EQ(z.s.registers(QUEUE_HEX_NUMBER, REG_D0 + 7).back(), 0u);
}

TEST(ByteToBinaryDigits, EachBitBecomesANibbleBitZeroFirst) {
    struct Case {
        uint8_t byte;
        uint32_t digits;
    };
    // Bit 0 lands in the leftmost digit: 0xA5 read from its lowest bit is 1,0,1,0,0,1,0,1, hence
    // 0x10100101.
    const Case cases[] = {{0x00, 0}, {0x01, 0x10000000}, {0x80, 0x00000001}, {0xA5, 0x10100101}, {0xFF, 0x11111111}};
    for (const Case& c : cases) {
        GameMachine m;
        m.d(0) = 0x12345600 | c.byte;
        m.d(1) = 0xABCD0000;
        const Counters before = counters();
        ASSERT_TRUE(m.call(BYTE_TO_BINARY));
        EXPECT_EQ(m.d(7), c.digits);
        EXPECT_EQ(m.d(0), 0x12345600u) << "D0.b ends as 0";
        EXPECT_EQ(m.d(1), 0x0000FFFFu) << "the count a whole-register MOVEQ";
        const int ones = __builtin_popcount(c.byte);
        // Two setup instructions, four for each of the eight passes and the RTS make 35. A set bit
        // adds one instruction and 6 cycles. The loop branch costs 10 cycles seven times and 14
        // when it runs out.
        expect_added(before, 8 + 8 * 34 + 6 * ones + 7 * 10 + 14 + 16, 35 + ones);
    }
}

TEST(ByteToBinaryDigits, ALoopCutByTheBudgetGoesOnWhereItStopped) {
    GameMachine m;
    m.d(0) = 0x5A;
    // With a budget of 0 the block stops at the first branch back, after the setup and one pass.
    // Seven more blocks finish the loop, which gives the count of 8; the limit of 20 ends the test
    // if the loop never leaves.
    m.run_block(BYTE_TO_BINARY, 0);
    ASSERT_EQ(m.pc(), 0x02FEC2u);
    int blocks = 1;
    while (m.pc() == 0x02FEC2 && blocks < 20) {
        m.run_block(0x02FEC2, 0);
        ++blocks;
    }
    EXPECT_EQ(blocks, 8);
    EXPECT_EQ(m.d(7), 0x01011010u);
}

TEST(HiddenFlagEditorStrayEntries, TheCodeTableRunsAsWordsAndTheRowTwoDecodeTakesTheIllegalTrap) {
    {
        ToolMachine t;
        t.m.patch_rom(0x02FCF4, {0x4E71, 0x4E71, 0x4E71});  // stand-in words: three NOPs
        t.m.write8(P1_REPEAT, 0);
        const Counters before = counters();
        t.m.run_block(0x02FCF4);
        EXPECT_EQ(t.m.pc(), 0x001686u) << "on into the open editor's steps up to its first call";
        expect_added(before, 12 + 30 + 70 + 64, 3 + 3 + 5 + 7);
    }
    {
        GameMachine m;
        m.patch_rom(0x02FCF4, {0x4E71, 0x4E71, 0x4E71});
        expect_verified_block(m, 0x02FCF4);
    }
    {
        GameMachine m;
        const uint32_t sp = m.a(7);
        const Counters before = counters();
        m.run_block(0x02FE00);
        expect_added(before, 10 + 34, 2);
        EXPECT_EQ(m.pc(), m.read32(0x10)) << "the illegal-instruction vector";
        // The 68000 pushes a status word and a long program counter, 6 bytes, so the address of
        // the illegal word is found 2 bytes above the new stack pointer.
        EXPECT_EQ(m.a(7), sp - 6);
        EXPECT_EQ(m.read32(m.a(7) + 2), 0x02FE04u);
    }
}

}  // namespace
