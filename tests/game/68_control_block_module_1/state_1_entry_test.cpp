// State 1: its entry with the weighted command pick against the distance steps, and the command
// choice of the state-1 step (a weighted command code by fighter type, or state 2).
#include <gtest/gtest.h>

#include <string>

#include "decision_fixture.h"
#include "game_checks.h"

namespace {

using namespace decision;

// Each weight table holds four bytes per fighter type, so type 1's row starts at +4. The three
// routine tables hold four longs each and lie back to back, 16 bytes apart, so a fifth long read
// from AFTER_SECOND is the first one of BELOW_STEPS.
constexpr uint32_t FIRST_WEIGHTS = 0x05C34C, SECOND_WEIGHTS = 0x05C480;
constexpr uint32_t AFTER_SECOND = 0x05AC56, BELOW_STEPS = 0x05AC66, ABOVE_STEPS = 0x05AC76;
constexpr uint32_t OPTION_WEIGHTS = 0x05C4B8;

// A draw subtracts the weights of a row in turn from a random nibble until one borrows; the
// position of the borrow is the index. With 4, 4, 4, 4 a nibble of 5 gives 1 and 13 gives 3; with
// 2, 2, 2, 10 a nibble of 5 gives 2. The digits of each routine address name its table and index,
// so a failed comparison shows which entry was read.
void install_state_1_tables(DecisionMachine& f) {
    f.m.write16(FIGHTER + tb::TYPE, 1);
    f.rom_bytes(FIRST_WEIGHTS + 4, {4, 4, 4, 4});
    f.rom_bytes(SECOND_WEIGHTS + 4, {2, 2, 2, 10});
    f.rom_longs(AFTER_SECOND, {0x05E000, 0x05E010, 0x05E020, 0x05E030});
    f.rom_longs(BELOW_STEPS, {0x05E100, 0x05E110, 0x05E120, 0x05E130});
    f.rom_longs(ABOVE_STEPS, {0x05E200, 0x05E210, 0x05E220, 0x05E230});
    // 16 is above any nibble, so the option draw stops at the first weight whatever the random
    // value.
    f.rom_bytes(OPTION_WEIGHTS + 4, {16, 0, 0, 0});
}

struct EntryCase {
    std::string name;
    uint8_t distance_class, steps;
    std::vector<uint32_t> randoms;  // the option nibble, then the draws
    uint32_t routine;
};

TEST(State1Entry, CommandRoutineByTheDrawsAgainstTheDistanceSteps) {
    // The first draw's index is compared with the steps as a signed byte. 13 gives index 3, above
    // 0, hence ABOVE_STEPS[3] = 0x05E230; at distance class 6 the same result leads to a second
    // draw, where 5 gives AFTER_SECOND[2]. 0xFF counts as -1, so even index 0 is above it.
    const EntryCase cases[] = {
        {"first draw below the steps", 2, 2, {0, 5}, 0x05E110},
        {"below, distance class 6", 6, 2, {0, 5}, 0x05E110},
        {"above", 2, 0, {0, 13}, 0x05E230},
        {"above at distance class 6: second draw", 6, 0, {0, 13, 5}, 0x05E020},
        {"equal: second draw", 1, 1, {0, 4, 15}, 0x05E030},
        {"equal: second draw of 0", 1, 0, {0, 3, 0}, 0x05E000},
        {"steps negative: above (signed)", 1, 0xFF, {0, 0}, 0x05E200},
    };
    for (const EntryCase& c : cases) {
        DecisionMachine f;
        install_state_1_tables(f);
        f.set_block8(cb::DISTANCE_CLASS, c.distance_class);
        f.set_block8(cb::DISTANCE_STEPS, c.steps);
        // Set beforehand so that the clearing by the entry to state 1 can be seen.
        f.set_block8(cb::DECISION_REQUEST, 0xFF);
        f.s.random_values.assign(c.randoms.begin(), c.randoms.end());
        ASSERT_TRUE(f.m.call(ENTER_STATE_1_OR_3)) << c.name;
        EXPECT_EQ(f.block32(cb::COMMAND_ROUTINE), c.routine) << c.name;
        EXPECT_EQ(f.block16(cb::STATE), 1) << c.name;
        EXPECT_EQ(f.block8(cb::LAST_COMMAND), 0xFF) << c.name;
        EXPECT_EQ(f.block8(cb::REACTION_ENABLE), 0xFF) << c.name;
        EXPECT_EQ(f.block8(cb::DECISION_REQUEST), 0) << c.name;
        EXPECT_EQ(f.block8(cb::ENTRY_DISTANCE), c.distance_class) << c.name;
        EXPECT_EQ(f.block8(cb::SUB_INDEX), c.distance_class) << c.name;
        EXPECT_EQ(f.block8(cb::WEIGHTED_OPTION), 2) << c.name;  // the option's nibble 0 against 16
        // The number of nibbles taken proves that the second draw happens only in the rows that
        // list a third value.
        EXPECT_EQ(f.s.calls_to(services::RANDOM_NIBBLE).size(), c.randoms.size()) << c.name;
        EXPECT_EQ(f.s.calls_to(RESET_CONTROL_BLOCK).size(), 0u) << c.name;
    }
}

TEST(State1Entry, ClassKeyEntersStateThree) {
    DecisionMachine f;
    install_state_1_tables(f);
    f.install_flat_tables();
    f.m.write8(FIGHTER + tb::CLASS_KEY, 1);
    // The entry to state 1 would replace this with 0xFF; the entry to state 3 must leave it.
    f.set_block8(cb::LAST_COMMAND, 0x11);
    ASSERT_TRUE(f.m.call(ENTER_STATE_1_OR_3));
    EXPECT_EQ(f.block16(cb::STATE), 3);
    EXPECT_EQ(f.block8(cb::DECISION_REQUEST), 0xFF);
    EXPECT_EQ(f.block8(cb::LAST_COMMAND), 0x11);
    EXPECT_EQ(f.block8(cb::REACTION_ENABLE), 0);
    EXPECT_TRUE(f.s.calls_to(services::RANDOM_NIBBLE).empty());  // no option, no draw
}

TEST(State1Entry, WeightedIndexLoops) {
    struct Case { std::vector<uint8_t> weights; uint8_t random; uint32_t index; uint32_t routine; };
    // pick_weighted_index wraps its count into 0-3; the second draw does not.
    const Case cases[] = {
        {{4, 4, 4, 4}, 0, 0, 0x05E000}, {{4, 4, 4, 4}, 3, 0, 0x05E000}, {{4, 4, 4, 4}, 4, 1, 0x05E010},
        {{4, 4, 4, 4}, 11, 2, 0x05E020}, {{4, 4, 4, 4}, 12, 3, 0x05E030}, {{4, 4, 4, 4}, 15, 3, 0x05E030},
        {{1, 1, 1, 1, 1, 0xF0}, 4, 0, 0x05E040},  // a row under 16: the count passes 3
    };
    for (const Case& c : cases) {
        DecisionMachine f;
        install_state_1_tables(f);
        // Replaces the first BELOW_STEPS entry, so it has to come after install_state_1_tables,
        // which writes 0x05E100 there.
        f.rom_longs(AFTER_SECOND + 16, {0x05E040});  // the long after the table, read by count 4
        // The last row has six weights and runs into the next type's bytes. 4 less 1, 1, 1, 1
        // leaves 0, and the fifth weight borrows at a count of 4: wrapped, that is index 0;
        // unwrapped, it reads the long at AFTER_SECOND + 16.
        f.rom_bytes(FIRST_WEIGHTS + 4, c.weights);
        f.s.random_values = {c.random};
        ASSERT_TRUE(f.m.call(PICK_WEIGHTED_INDEX));
        EXPECT_EQ(f.m.d(1), c.index) << int(c.random);
        f.rom_bytes(SECOND_WEIGHTS + 4, c.weights);
        f.s.random_values = {c.random};
        ASSERT_TRUE(f.m.call(PICK_COMMAND_ROUTINE));
        EXPECT_EQ(f.block32(cb::COMMAND_ROUTINE), c.routine) << int(c.random);
    }
}

struct ChoiceCase {
    std::string name;
    std::vector<uint8_t> weights;
    uint8_t random;
    uint8_t byte_181;
    uint16_t code_chosen;  // 0: state 2
};

TEST(State1Command, WeightedCodeOrStateTwo) {
    // The borrow is unsigned: 5 - 200 is 61 as a byte, which looks positive, so a sign test would
    // go on to the second weight. When the weights add up to no more than the nibble, as 4, 4, 4,
    // 3 against 15, none borrows and the first code is taken.
    const ChoiceCase cases[] = {
        {"5 against 4, 4: the second", {4, 4, 4, 4}, 5, 0, 0x0B},
        {"0, 0, 0, 0: the first", {0, 0, 0, 0}, 9, 0, 0x0A},
        {"15 against 4 x 4: the fourth", {4, 4, 4, 4}, 15, 0, 0x0D},
        {"15 against 4, 4, 4, 3: none borrows, the first", {4, 4, 4, 3}, 15, 0, 0x0A},
        {"5 against 200: a borrow, not a sign (the first)", {200, 100, 0, 0}, 5, 0, 0x0A},
        {"the second row set", {8, 8, 0, 0}, 3, 1, 0x1A},
        {"code 0: state 2", {1, 1, 1, 13}, 1, 0, 0},
    };
    for (const ChoiceCase& c : cases) {
        DecisionMachine f;
        f.m.write16(FIGHTER + tb::TYPE, 1);
        f.m.write8(FIGHTER + tb::BYTE_181, c.byte_181);
        // Both weight rows get the same bytes, so byte_181 shows only in the code row that is
        // read: 0x0A to 0x0D for 0, 0x1A to 0x1D for 1.
        f.rom_bytes(0x05C4F0 + 4, c.weights);
        f.rom_bytes(0x05C528 + 4, c.weights);
        f.rom_bytes(0x05C560 + 4, {0x0A, 0x0B, 0x0C, 0x0D});
        f.rom_bytes(0x05C598 + 4, {0x1A, 0x1B, 0x1C, 0x1D});
        // The case is found by its name, so this string must match the one in the table. Nibble 1
        // uses up the first weight of 1 and borrows at the second, where the zero code lies.
        if (c.name == "code 0: state 2") f.rom_bytes(0x05C560 + 4, {0x0A, 0x00, 0x0C, 0x0D});
        // The routine table has one long per command code: code 0x0B reads 0x05CD8C + 44.
        f.rom_longs(0x05CD8C + 4 * c.code_chosen, {0x05E300u + c.code_chosen});
        f.install_flat_tables();
        f.set_block16(cb::STATE, 1);
        f.set_block8(cb::DECISION_REQUEST, 0xFF);
        f.s.random_values = {c.random};
        f.m.flag(FLAG_Z) = 1;  // the step's compare of the state with 1
        ASSERT_TRUE(f.m.call(STATE_1_MODE_TEST)) << c.name;
        if (c.code_chosen) {
            EXPECT_EQ(f.block8(cb::COMMAND), c.code_chosen) << c.name;
            EXPECT_EQ(f.block32(cb::COMMAND_ROUTINE), 0x05E300u + c.code_chosen) << c.name;
            EXPECT_EQ(f.block8(cb::LAST_COMMAND), 0xFF) << c.name;
            EXPECT_EQ(f.block8(cb::REACTION_ENABLE), 0xFF) << c.name;
            EXPECT_EQ(f.block8(cb::DECISION_REQUEST), 0) << c.name;
            EXPECT_EQ(f.block16(cb::STATE), 1) << c.name;
        } else {
            EXPECT_EQ(f.block16(cb::STATE), 2) << c.name;
            EXPECT_EQ(f.block8(cb::COMMAND), 0) << c.name;
            EXPECT_EQ(f.s.calls_to(RESET_CONTROL_BLOCK).size(), 1u) << c.name;
        }
    }
}

TEST(State1Command, ClassKeyOrOtherStateDrawsNothing) {
    {
        DecisionMachine f;
        f.install_flat_tables();
        // A class key on the opponent is enough for state 2, with no weights consulted; the
        // fighter's own key stays unset here.
        f.m.write8(OPPONENT + tb::CLASS_KEY, 2);
        f.m.flag(FLAG_Z) = 1;
        ASSERT_TRUE(f.m.call(STATE_1_MODE_TEST));
        EXPECT_EQ(f.block16(cb::STATE), 2);
        EXPECT_TRUE(f.s.calls_to(services::RANDOM_NIBBLE).empty());
    }
    {
        DecisionMachine f;
        f.set_block16(cb::STATE, 4);
        // Z clear stands for a state other than 1: the step then raises its request byte and ends
        // the control sequence instead of choosing a command.
        f.m.flag(FLAG_Z) = 0;
        ASSERT_TRUE(f.m.call(STATE_1_MODE_TEST));
        EXPECT_EQ(f.block8(cb::STEP_REQUEST), 0xFF);
        EXPECT_EQ(f.s.calls_to(END_CONTROL_SEQUENCE).size(), 1u);
        EXPECT_TRUE(f.s.calls_to(services::RANDOM_NIBBLE).empty());
    }
}

}  // namespace
