// The response engine: a weighted choice among eight response codes, the steps of the chosen
// response's command sequence, the installed command routine, and the end of the response.
#include <gtest/gtest.h>

#include <string>

#include "decision_fixture.h"
#include "game_checks.h"

namespace {

using namespace decision;

// Eight bytes are used at each address, so weights and codes do not overlap.
constexpr uint32_t WEIGHTS = 0x10A000, CODES = 0x10A010;
constexpr uint32_t SEQUENCE_TABLES = 0x10A100;  // parameter entry 11
// Table of longs indexed by the command byte: command 7 is found at + 28.
constexpr uint32_t COMMAND_ROUTINES = 0x05CD8C;

// The random byte is the one value drawn, and the slot is the index of the code that has to be
// chosen.
struct WeightCase {
    std::string name;
    std::vector<uint8_t> weights;
    uint8_t random;
    uint8_t slot;
};

// The weights are added up from slot 0, and the first slot whose running sum exceeds the random
// byte wins; if none does, the last slot is taken. With 10, 20, 30, 40 the sums are 10, 30, 60,
// 100: a draw of 59 stops at slot 2, while 60 is not below 60 and goes on to slot 3.
TEST(ResponseSelection, WeightedSlot) {
    const WeightCase cases[] = {
        {"all zero: the last", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 7},
        {"255 first, r 254", {255, 0, 0, 0, 0, 0, 0, 0}, 254, 0},
        {"255 first, r 255: the last", {255, 0, 0, 0, 0, 0, 0, 0}, 255, 7},
        {"r on the sum of the first three", {10, 20, 30, 40, 0, 0, 0, 0}, 60, 3},
        {"r one below it", {10, 20, 30, 40, 0, 0, 0, 0}, 59, 2},
        {"a zero weight is skipped", {10, 0, 5, 0, 0, 0, 0, 200}, 12, 2},
        {"the odd slot of a pair", {1, 1, 1, 1, 1, 1, 1, 1}, 5, 5},
        {"weights short of r: the last", {1, 1, 1, 1, 1, 1, 1, 1}, 8, 7},
    };
    for (const WeightCase& c : cases) {
        DecisionMachine f;
        for (size_t i = 0; i < 8; ++i) {
            f.m.write8(WEIGHTS + static_cast<uint32_t>(i), c.weights[i]);
            // The codes run from 0xC0 to 0xC7, so the stored response names the slot it came from.
            f.m.write8(CODES + static_cast<uint32_t>(i), static_cast<uint8_t>(0xC0 + i));
        }
        f.m.write32(BLOCK + cb::RESPONSE_WEIGHTS, WEIGHTS);
        f.m.write32(BLOCK + cb::RESPONSE_CODES, CODES);
        f.set_block8(cb::DECISION_REQUEST, 1);
        // Leftovers of the previous response: a new choice must restart the step count at 0 and
        // drop the reaction enable.
        f.set_block8(cb::RESPONSE_STEP, 3);
        f.set_block8(cb::REACTION_ENABLE, 0xFF);
        f.s.random_values = {c.random};
        ASSERT_TRUE(f.m.call(CHOOSE_WEIGHTED_RESPONSE));
        EXPECT_EQ(f.block8(cb::RESPONSE), 0xC0 + c.slot) << c.name;
        EXPECT_EQ(f.block8(cb::DECISION_REQUEST), 0) << c.name;
        EXPECT_EQ(f.block8(cb::RESPONSE_STEP), 0) << c.name;
        EXPECT_EQ(f.block8(cb::REACTION_ENABLE), 0) << c.name;
        // The choice ends by raising the step request, the flag without which START_RESPONSE_STEP
        // does nothing.
        EXPECT_EQ(f.block8(cb::STEP_REQUEST), 0xFF) << c.name;
    }
}

// With no decision request the routine must leave before drawing, since a draw would use up a
// random value and shift the ones that follow.
TEST(ResponseSelection, NoRequestNoDraw) {
    DecisionMachine f;
    f.set_block8(cb::RESPONSE, 0x12);
    ASSERT_TRUE(f.m.call(CHOOSE_WEIGHTED_RESPONSE));
    EXPECT_TRUE(f.s.calls_to(services::RANDOM_BYTE).empty());
    EXPECT_EQ(f.block8(cb::RESPONSE), 0x12);
    EXPECT_EQ(f.block8(cb::STEP_REQUEST), 0);
}

// A sequence takes 4 bytes per response code, so the offset is 4 times the code plus the step:
// code 2 at step 1 gives 9.
struct StepCase {
    std::string name;
    uint8_t response, step;
    uint16_t type;
    uint32_t table;        // the sequence table the step reads
    uint32_t offset;       // of the command byte in it
    uint8_t next;          // the byte after the command
    uint8_t last, marker;
};

TEST(ResponseSelection, StepReadsTheCommandOfTheSequence) {
    // Bit 7 of the code selects the table of the fighter's own type and is dropped from the index:
    // 0x85 with type 3 reads the table at 0x10A500 from 4 * 5 = 20, while 0x7F stays in the shared
    // table at 4 * 127 = 508. A zero after the command sets the last-command flag, and the 0x88
    // sets the marker.
    const StepCase cases[] = {
        {"code 2, step 1", 2, 1, 0, 0x10A200, 9, 0x05, 0, 0},
        {"code 2, step 0: the next byte 0", 2, 0, 0, 0x10A200, 8, 0x00, 0xFF, 0},
        {"code $85, type 3: the own type's table", 0x85, 0, 3, 0x10A500, 20, 0x88, 0, 0xFF},
        {"code $85, type 3, step 3: an odd step", 0x85, 3, 3, 0x10A500, 23, 0x00, 0xFF, 0},
        {"code $7F, type 3: the shared table", 0x7F, 0, 3, 0x10A200, 508, 0x01, 0, 0},
    };
    for (const StepCase& c : cases) {
        DecisionMachine f;
        f.param_entry(11, SEQUENCE_TABLES);
        f.m.write32(SEQUENCE_TABLES, 0x10A200);
        // The pointer for type 3, at 4 bytes per type.
        f.m.write32(SEQUENCE_TABLES + 12, 0x10A500);
        f.m.write16(FIGHTER + tb::TYPE, c.type);
        f.m.write8(c.table + c.offset, 0x07);
        f.m.write8(c.table + c.offset + 1, c.next);
        f.rom_longs(COMMAND_ROUTINES + 4 * 7, {0x0005E777});
        // Four bytes per type, so type 3 uses the row at + 12.
        f.rom_bytes(0x05C4B8 + 4 * c.type, {16, 0, 0, 0});
        f.set_block8(cb::RESPONSE, c.response);
        f.set_block8(cb::RESPONSE_STEP, c.step);
        f.set_block8(cb::STEP_REQUEST, 0xFF);
        f.s.random_values = {3};
        ASSERT_TRUE(f.m.call(START_RESPONSE_STEP)) << c.name;
        EXPECT_EQ(f.block8(cb::COMMAND), 7) << c.name;
        EXPECT_EQ(f.block32(cb::COMMAND_ROUTINE), 0x0005E777u) << c.name;
        EXPECT_EQ(f.block8(cb::LAST_COMMAND), c.last) << c.name;
        EXPECT_EQ(f.block8(cb::MARKER), c.marker) << c.name;
        EXPECT_EQ(f.block8(cb::STEP_REQUEST), 0) << c.name;
        // The step moves on by one, so the next request reads the following byte of the same
        // sequence.
        EXPECT_EQ(f.block8(cb::RESPONSE_STEP), c.step + 1) << c.name;
        EXPECT_EQ(f.block8(cb::WEIGHTED_OPTION), 2) << c.name;
        EXPECT_EQ(f.s.words(GET_PARAM_ENTRY, REG_D0), (std::vector<uint16_t>{11})) << c.name;
    }
}

TEST(ResponseSelection, ZeroCommandEndsTheSequenceWithItsRecord) {
    DecisionMachine f;
    f.param_entry(11, SEQUENCE_TABLES);
    f.m.write32(SEQUENCE_TABLES, 0x10A200);
    f.set_block8(cb::RESPONSE, 1);
    f.set_block8(cb::RESPONSE_STEP, 2);  // the byte at 4 + 2 of the table is 0
    f.set_block8(cb::STEP_REQUEST, 0xFF);
    // The high byte differs from zero to show that just the low byte, 6, goes into the record.
    f.set_block16(cb::STATE, 0x0106);
    f.set_block8(cb::SUB_INDEX, 0xFE);
    f.set_block8(cb::ATTACK_CLASS, 0x21);
    f.set_block8(cb::REACTION_MARK, 2);
    f.m.write32(BLOCK + cb::COMMAND_ROUTINE, 0x0005E000);
    ASSERT_TRUE(f.m.call(START_RESPONSE_STEP));
    EXPECT_EQ(f.block32(cb::COMMAND_ROUTINE), 0u);
    EXPECT_EQ(f.block8(cb::PANEL_TIMER), 120);
    // The record holds response, step, state, sub-index and class. The five values differ from one
    // another, so two bytes stored in the wrong order would show.
    EXPECT_EQ(f.block8(cb::SAVED), 1);
    EXPECT_EQ(f.block8(cb::SAVED + 1), 2);
    EXPECT_EQ(f.block8(cb::SAVED + 2), 6);  // the state's low byte, not the command
    EXPECT_EQ(f.block8(cb::SAVED + 3), 0xFE);
    EXPECT_EQ(f.block8(cb::SAVED + 4), 0x21);
    EXPECT_EQ(f.block8(cb::LAST_COMMAND), 0xFF);
    EXPECT_EQ(f.block8(cb::REACTION_MARK), 0);
    EXPECT_EQ(f.block8(cb::STEP_REQUEST), 0xFF);  // raised again by the shared end
    EXPECT_EQ(f.s.calls_to(END_CONTROL_SEQUENCE).size(), 1u);
    // The end of a sequence chooses no option, so no random nibble may be used up.
    EXPECT_TRUE(f.s.calls_to(services::RANDOM_NIBBLE).empty());
}

// Without a step request the counter stays and no table is looked up.
TEST(ResponseSelection, NoStepRequestNoStep) {
    DecisionMachine f;
    f.set_block8(cb::RESPONSE_STEP, 2);
    ASSERT_TRUE(f.m.call(START_RESPONSE_STEP));
    EXPECT_EQ(f.block8(cb::RESPONSE_STEP), 2);
    EXPECT_TRUE(f.s.calls_to(GET_PARAM_ENTRY).empty());
}

TEST(ResponseSelection, CommandRoutineRunsWithItsAddressInA0AndD0) {
    DecisionMachine f;
    constexpr uint32_t COMMAND = 0x05E500;
    uint32_t seen_a0 = 0, seen_d0 = 0;
    f.m.stand_in(COMMAND, [&](GameMachine& g) { seen_a0 = g.a(0); seen_d0 = g.d(0); });
    f.m.write32(BLOCK + cb::COMMAND_ROUTINE, COMMAND);
    ASSERT_TRUE(f.m.call(RUN_COMMAND_ROUTINE));
    EXPECT_EQ(seen_a0, COMMAND);
    EXPECT_EQ(seen_d0, COMMAND);

    // A machine with no routine installed: the call returns and A0 keeps its value.
    DecisionMachine idle;
    idle.m.a(0) = 0x1234;
    ASSERT_TRUE(idle.m.call(RUN_COMMAND_ROUTINE));
    EXPECT_EQ(idle.m.a(0), 0x1234u);
}

// No routine: the branch falls through to the RTS (MOVE.L 12, BNE.S 8, RTS 16); a routine: the
// branch is taken to MOVEA.L and JMP (A0) (12 + 10 + 4 + 8).
TEST(ResponseSelection, CommandStepCosts) {
    DecisionMachine idle;
    idle.m.a(7) = 0x10F000;
    // The block is entered without a call, so the return address for its RTS has to be put on the
    // stack by hand.
    idle.m.write32(0x10F000, 0x05A49E);
    Counters before = counters();
    idle.m.run_block(RUN_COMMAND_ROUTINE);
    // 12 + 8 + 16 = 36 cycles over 3 instructions; the taken branch below needs 34 over 4.
    expect_added(before, 36, 3);
    EXPECT_EQ(idle.m.pc(), 0x05A49Eu);

    DecisionMachine f;
    f.m.write32(BLOCK + cb::COMMAND_ROUTINE, 0x05E500);
    before = counters();
    f.m.run_block(RUN_COMMAND_ROUTINE);
    expect_added(before, 34, 4);
    EXPECT_EQ(f.m.pc(), 0x05E500u);
}

TEST(ResponseSelection, FinishAfterTheLastCommand) {
    for (uint8_t last : {0x00, 0xFF}) {  // one of the two alone: nothing
        DecisionMachine f;
        f.set_block8(cb::LAST_COMMAND, last);
        // The complement makes exactly one of the two flags non-zero in each pass: 0 with 0xFF,
        // then 0xFF with 0.
        f.set_block8(cb::STEP_REQUEST, static_cast<uint8_t>(~last));
        f.set_block16(cb::STATE, 4);
        ASSERT_TRUE(f.m.call(FINISH_RESPONSE));
        EXPECT_EQ(f.block16(cb::STATE), 4);
        EXPECT_TRUE(f.s.calls_to(RESET_CONTROL_BLOCK).empty());
    }
    {  // both, in state 1: state 2 and none of the ending
        DecisionMachine f;
        // Entering state 2 looks up its class and weight tables, so they must exist in this case.
        f.install_flat_tables();
        f.set_block8(cb::LAST_COMMAND, 0xFF);
        f.set_block8(cb::STEP_REQUEST, 0xFF);
        f.set_block16(cb::STATE, 1);
        f.set_block8(cb::HOLD_FLAG, 1);
        ASSERT_TRUE(f.m.call(FINISH_RESPONSE));
        EXPECT_EQ(f.block16(cb::STATE), 2);
        // The hold flag doubles as the sign that the ending, which clears it in the next case, was
        // not run.
        EXPECT_EQ(f.block8(cb::HOLD_FLAG), 1);
        EXPECT_TRUE(f.s.calls_to(TEST_ATTACK_OR_INPUT).empty());
    }
    {  // both, in state 5: the ending with the idle countdown
        DecisionMachine f;
        // Neither flag is 0xFF here: other non-zero values have to count as set too.
        f.set_block8(cb::LAST_COMMAND, 0x80);
        f.set_block8(cb::STEP_REQUEST, 0x81);
        f.set_block16(cb::STATE, 5);
        f.set_block8(cb::HOLD_FLAG, 1);
        f.set_block8(cb::RESPONSE, 9);
        f.set_block8(cb::RESPONSE_STEP, 2);
        f.set_block8(cb::COMMAND, 3);
        f.m.write16(PICKED_SETTING_A, 1);
        // Setting 1 uses the second row of 8 bytes, read as four words; the draw of 2 picks the
        // third of them, 0x89AB, as the countdown.
        f.rom_bytes(0x05CB9C + 8, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF});
        f.s.random_values = {2};
        ASSERT_TRUE(f.m.call(FINISH_RESPONSE));
        // The order counts as well as the calls: the attack or input test comes first, then the
        // reset, and the draw for the countdown last.
        EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{TEST_ATTACK_OR_INPUT, RESET_CONTROL_BLOCK, services::RANDOM_BYTE}));
        EXPECT_EQ(f.block16(cb::STATE), 0);
        EXPECT_EQ(f.block16(cb::STATE_TIMER), 0x89AB);
        for (uint32_t field : {cb::HOLD_FLAG, cb::RESPONSE, cb::RESPONSE_STEP, cb::COMMAND, cb::LAST_COMMAND})
            EXPECT_EQ(f.block8(field), 0) << field;
    }
}

}  // namespace
