// The finish step, the second hold on bit 25 and the follow-up check that closes it, and the
// entries inside the branch table before the finish step (the table's own words stood in).
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Follows the second hold from its start through its two waits to the choice of the next command,
// and checks the finish step by itself and from the table words that run into it. START_HOLD_B
// notes the class and arms command 2, AWAIT_START waits for bit 25 to be set, and AWAIT_END waits
// for it to clear and then compares the class with the noted one. The outcome is an end, the
// mode-2 entry or a draw from the same tables as the pick within a distance class.
constexpr uint32_t FINISH = 0x05D6A6, START_HOLD_B = 0x05D6C0, AWAIT_START = 0x05D6E0, AWAIT_END = 0x05D6F6;

TEST(FinishAndFollowUp, TheFinishStepArmsCommand1AndNotesTheClass) {
    CommandStateMachine c;
    // Each data register gets its own pattern, $11111111 times its number, so a changed or swapped
    // register shows up below.
    for (int r = 0; r < 8; ++r) c.m.d(r) = 0x11111111u * static_cast<uint32_t>(r);
    c.m.a(0) = 0x123456;
    c.set_cb8(cb::DISTANCE_CLASS, 0x80);
    ASSERT_TRUE(c.state(FINISH));
    EXPECT_EQ(c.f8(tb::COMMAND_A), 1);
    EXPECT_EQ(c.f8(tb::COMMAND_A_FRAMES), 6);
    EXPECT_EQ(c.cb8(cb::STICK), 3);
    EXPECT_EQ(c.cb8(cb::NOTED_CLASS), 0x80);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(c.m.d(r), 0x11111111u * static_cast<uint32_t>(r));
    EXPECT_EQ(c.m.a(0), 0x123456u);
    // The flags are those of the noted byte: $80 has its top bit set and is not zero, hence N = 1
    // and Z = 0. Code that runs after the step can see them.
    EXPECT_EQ(c.m.flag(FLAG_N), 1);
    EXPECT_EQ(c.m.flag(FLAG_Z), 0);
}

// ATTACK_BITS is the top byte of a long, so bit 25 is $02 in it and bit 24 is $01. Command 2 stays
// armed until the bit is seen; the same frame then clears it and moves on to AWAIT_END.
TEST(FinishAndFollowUp, TheSecondHoldWaitsForBit25ToComeAndGo) {
    CommandStateMachine c;
    c.set_cb8(cb::DISTANCE_CLASS, 2);
    ASSERT_TRUE(c.state(START_HOLD_B));
    EXPECT_EQ(c.f8(tb::COMMAND_A), 2);
    EXPECT_EQ(c.f8(tb::COMMAND_A_FRAMES), 6);
    EXPECT_EQ(c.cb8(cb::BUSY), 0xFF);
    EXPECT_EQ(c.cb8(cb::NOTED_CLASS), 2);
    EXPECT_EQ(c.state_long(), AWAIT_START);

    c.set_f8(tb::ATTACK_BITS, 0x01);  // bit 24 only
    ASSERT_TRUE(c.state(AWAIT_START));
    EXPECT_EQ(c.state_long(), AWAIT_START);
    EXPECT_EQ(c.f8(tb::COMMAND_A), 2);

    c.set_f8(tb::ATTACK_BITS, 0x02);
    ASSERT_TRUE(c.state(AWAIT_START));
    EXPECT_EQ(c.f8(tb::COMMAND_A), 0);
    EXPECT_EQ(c.state_long(), AWAIT_END);  // its test ran at once and waits on the set bit
    EXPECT_FALSE(c.ended());
}

enum class Outcome { stays, ends, mode_2, pick, pick_tied };

// Nothing is decided while bit 25 is set. After that a class above the noted one ends the
// sequence, by signed comparison: 0 is above $FF (-1), but $80 (-128) is below 0. An equal or
// lower class goes on to the mode test, where the opponent's lane and then LINKED choose the way.
TEST(FinishAndFollowUp, TheFollowUpCheckEndsEntersMode2OrPicksTheNextCommand) {
    struct Case {
        const char* what;
        // Goes into ATTACK_BITS: $02 is bit 25 still set, 0 is the bit gone.
        uint8_t byte_190, distance_class, noted_class;
        uint16_t mode;
        uint8_t other_lane, linked;
        Outcome outcome;
    };
    const Case cases[] = {
        {"bit 25 still set", 0x02, 3, 0, 1, 0, 0, Outcome::stays},
        {"class grown by one", 0x00, 2, 1, 1, 0, 0, Outcome::ends},
        {"noted $FF, class 0", 0x00, 0, 0xFF, 1, 0, 0, Outcome::ends},
        {"class dropped, mode 0", 0x00, 1, 2, 0, 0, 0, Outcome::ends},
        {"class dropped, mode 1, other lane", 0x00, 1, 2, 1, 1, 0, Outcome::mode_2},
        {"class equal, mode 1", 0x00, 2, 2, 1, 0, 0, Outcome::pick},
        {"class equal, mode 1, tied", 0x00, 2, 2, 1, 0, 1, Outcome::pick_tied},
        {"negative class below noted", 0x00, 0x80, 0, 1, 0, 0, Outcome::pick},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CommandStateMachine c;
        c.set_state(AWAIT_END);
        c.set_f8(tb::ATTACK_BITS, k.byte_190);
        c.set_cb8(cb::DISTANCE_CLASS, k.distance_class);
        c.set_cb8(cb::NOTED_CLASS, k.noted_class);
        c.set_cb16(cb::MODE, k.mode);
        c.set_f8(tb::DEPTH_LANE, k.other_lane, OPPONENT);
        c.set_f8(tb::LINKED, k.linked);
        // The single nibble is there for the rows that draw; the other rows must leave it unused,
        // as the RANDOM_NIBBLE count checks.
        ASSERT_TRUE(c.state(AWAIT_END, {0}));
        EXPECT_EQ(c.ended(), k.outcome == Outcome::ends);
        EXPECT_EQ(c.s.count(ENTER_MODE_2), k.outcome == Outcome::mode_2 ? 1 : 0);
        bool picks = k.outcome == Outcome::pick || k.outcome == Outcome::pick_tied;
        ASSERT_EQ(c.s.count(RANDOM_NIBBLE), picks ? 1 : 0);
        if (picks) {
            bool tied = k.outcome == Outcome::pick_tied;
            // Rows are 4 bytes long and the fighter's type is 1, so both pointers stand 4 past the
            // start of their table.
            EXPECT_EQ(c.s.calls_to(RANDOM_NIBBLE).at(0).a(0), (tied ? 0x05C528u : 0x05C4F0u) + 4);
            EXPECT_EQ(c.s.calls_to(RANDOM_NIBBLE).at(0).a(1), (tied ? 0x05C598u : 0x05C560u) + 4);
        }
        if (k.outcome == Outcome::stays) {
            EXPECT_EQ(c.state_long(), AWAIT_END);
        }
    }
}

// $2001 x 4 = $8004, which as a signed word is -$7FFC, so the row lies at $05C4F0 - $7FFC =
// $0544F4. An unsigned offset would give $0644F4.
TEST(FinishAndFollowUp, TheTypeTimesFourIsASignedWordOffset) {
    CommandStateMachine c;
    c.set_state(AWAIT_END);
    c.set_cb16(cb::MODE, 1);
    c.set_f16(tb::TYPE, 0x2001);  // x 4 = $8004, negative
    ASSERT_TRUE(c.state(AWAIT_END, {0}));
    ASSERT_EQ(c.s.count(RANDOM_NIBBLE), 1);
    EXPECT_EQ(c.s.calls_to(RANDOM_NIBBLE).at(0).a(0), 0x05C4F0u - 0x8000 + 4);
}

TEST(FinishAndFollowUp, TheMode2EntryAtTheBudgetLeavesBeforeItsSetUp) {
    CommandStateMachine c;
    c.set_state(AWAIT_END);
    c.set_cb16(cb::MODE, 1);
    c.set_f8(tb::DEPTH_LANE, 1, OPPONENT);
    // The budget of 0 stops the run at the jump, before the entry can change MODE. The way here
    // takes 9 instructions, against 6 for the time-out in the command pick.
    Block b = c.block(AWAIT_END, 0);
    EXPECT_EQ(b.next_pc, ENTER_MODE_2);
    EXPECT_EQ(c.cb16(cb::MODE), 1);
    EXPECT_EQ(b.instructions, 9u);
    EXPECT_EQ(b.cycles, 110);
}

// The last four longs of the branch table: the sixth's low word decodes as ASR.W D5,D4, the
// other three as ORI.B #imm,D5 with immediates that OR to $BE.
void table_tail(CommandStateMachine& c) {
    // The patch covers $05D696 to $05D6A5, right up to FINISH, so the last ORI runs straight on
    // into the finish step. Each ORI.B uses the low byte of its second word: $B2 | $0C | $00 =
    // $BE.
    c.m.patch_rom(0x05D696, {0x0005, 0xEA64, 0x0005, 0xD2B2, 0x0005, 0xD20C, 0x0005, 0xD200});
}

// Entry $05D698 starts with the shift, while $05D69A starts behind it and takes one instruction
// less. The shift costs 6 + 2n cycles for a count of n: 108 + 6 = 114 for 0, 108 + 14 = 122 for 4
// and 108 + 46 = 154 for 20.
TEST(FinishAndFollowUp, TheTableEntriesShiftD4OrD5AndRunTheFinishStep) {
    struct Case {
        uint32_t entry;
        uint32_t d5, d4;
        uint32_t d4_after;
        uint8_t x_after;
        uint64_t instructions;
        int64_t cycles;
    };
    // Only the low word of D4 shifts: $F00F by 4 gives $FF00, and by 20 it fills with its sign to
    // $FFFF, while $7000 by 20 gives 0. The $1234 above it stays.
    for (const Case& k : {Case{0x05D69A, 0x00000001, 0x1234F00F, 0x1234F00F, 1, 8, 108},
                          Case{0x05D698, 0x00000000, 0x1234F00F, 0x1234F00F, 1, 9, 114},
                          Case{0x05D698, 0x00000014, 0x1234F00F, 0x1234FFFF, 1, 9, 154},
                          Case{0x05D698, 0x00000014, 0x12347000, 0x12340000, 0, 9, 154},
                          Case{0x05D698, 0x00000004, 0x1234F00F, 0x1234FF00, 1, 9, 122}}) {
        SCOPED_TRACE(testing::Message() << k.entry << " D5 " << k.d5 << " D4 " << k.d4);
        CommandStateMachine c;
        table_tail(c);
        c.m.d(5) = k.d5;
        c.m.d(4) = k.d4;
        // X starts at 1 so that both effects show: a count of 0 leaves it alone, and shifting
        // $7000 by 20 clears it with the last bit out.
        c.m.flag(FLAG_X) = 1;
        c.set_cb8(cb::DISTANCE_CLASS, 2);
        Block b = c.block(k.entry);
        EXPECT_EQ(b.instructions, k.instructions);
        EXPECT_EQ(b.cycles, k.cycles);
        EXPECT_EQ(c.m.d(4), k.d4_after);
        // The OR comes after the shift, so the shift still uses D5 as it was set here, not the
        // value with $BE in it.
        EXPECT_EQ(c.m.d(5), k.d5 | 0xBE);
        EXPECT_EQ(c.m.flag(FLAG_X), k.x_after);
        EXPECT_EQ(c.f8(tb::COMMAND_A), 1);
        EXPECT_EQ(c.cb8(cb::STICK), 3);
        EXPECT_EQ(c.cb8(cb::NOTED_CLASS), 2);
        table_tail(c);
        expect_verified_block(c.m, k.entry);
    }
}

}  // namespace
