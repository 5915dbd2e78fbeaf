// The reaction tests of the state handlers and the entry sequences of states 2 to 8: a test whose
// condition holds pops its handler's return address, enters its state and returns to the
// handler's caller with the response codes and weights of the opponent's attack class.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "decision_fixture.h"
#include "game_checks.h"

namespace {

using namespace decision;

constexpr uint32_t CLASS_TABLE = TABLES;           // level 1: one pair per type (type 0 only)
// Two longs, the first and the second level 3 table; gauge and clock decide which of them a lookup
// follows.
constexpr uint32_t PAIR = TABLES + 0x100;
constexpr uint32_t LEVEL3_FIRST = TABLES + 0x200;  // by sub-index, gauge and clock 32 or more
constexpr uint32_t LEVEL3_SECOND = TABLES + 0x300;
constexpr uint32_t WEIGHT_TABLE = TABLES + 0x80;
constexpr uint32_t WEIGHT_RECORDS = TABLES + 0x2000;
constexpr uint32_t POSITION_SUB_INDEX = 0x05AE5C;

// Address of the eight response codes that a lookup should end on: 0x100 bytes per sub-index, 8
// per class. Sub-index 3 with class 33 gives 0x10A408, the same as sub-index 4 with class 1, so
// the tests also compare the stored class and sub-index on their own.
uint32_t codes_of(uint32_t level3, int sub, int attack_class) {
    return (level3 == LEVEL3_FIRST ? 0x10A000u : 0x10C000u) + 0x100u * static_cast<uint32_t>(sub) +
           8u * static_cast<uint32_t>(attack_class);
}

// Every parameter entry of the sequences leads to the same class table or weight table.
void install_tables(DecisionMachine& f) {
    // Entries 0 to 4 lead to the class table and 8 to 10 to the weight table. As the targets are
    // shared, the tests tell the sequences apart by the entry numbers they ask for, not by the
    // pointers they get.
    for (int n = 0; n <= 4; ++n) f.param_entry(n, CLASS_TABLE);
    for (int n = 8; n <= 10; ++n) f.param_entry(n, WEIGHT_TABLE);
    f.m.write32(CLASS_TABLE, PAIR);
    f.m.write32(PAIR, LEVEL3_FIRST);
    f.m.write32(PAIR + 4, LEVEL3_SECOND);
    for (uint32_t sub = 0; sub < 16; ++sub) {
        f.m.write32(LEVEL3_FIRST + 4 * sub, 0x10A000u + 0x100u * sub);
        f.m.write32(LEVEL3_SECOND + 4 * sub, 0x10C000u + 0x100u * sub);
    }
    f.m.write32(WEIGHT_TABLE, WEIGHT_RECORDS);
    // One byte per position zone: zone 2 gives sub-index 0x0D and zone 3 gives 0x0E, as the cases
    // of states 6 and 7 expect.
    f.rom_bytes(POSITION_SUB_INDEX, {0x0B, 0x0C, 0x0D, 0x0E});
    // Gauge and clock are both 64, well over the limit of 32, so the lookups go through
    // LEVEL3_FIRST.
    f.m.write8(FIGHTER + tb::GAUGE, 0x40);
    f.m.write8(SECONDS_CLOCK, 0x40);
    // The setting picks the weight record, 8 bytes apiece: 2 gives WEIGHT_RECORDS + 16, which the
    // sequence test expects in each case.
    f.m.write16(PICKED_SETTING_B, 2);
}

// One row of the condition table. The set-up runs after the common starting values and may
// override them; the state is compared only when the test takes over.
struct TestCase {
    std::string name;
    uint32_t entry;
    std::function<void(DecisionMachine&)> set_up;
    bool takes_over;
    uint16_t state;        // after a take-over
    uint8_t answered;      // ControlBlock.opp_hit_answered afterwards
};

// Writes the whole long, so a second call replaces the bits of the first; some rows use this to
// override what enabled_in_zone stored.
void own_attack(DecisionMachine& f, uint32_t bits) { f.m.write32(FIGHTER + tb::ATTACK_BITS, bits); }
void opp32(DecisionMachine& f, uint32_t field, uint32_t v) { f.m.write32(OPPONENT + field, v); }
void opp8(DecisionMachine& f, uint32_t field, uint8_t v) { f.m.write8(OPPONENT + field, v); }
// Meets the conditions that the tests of states 6 and 7 share: enabled, a zone that is not
// negative, an own attack bit inside $FC0000, and a height above the ground. A failing row then
// spoils one condition and leaves the rest, which shows that this one alone is enough to refuse.
void enabled_in_zone(DecisionMachine& f) {
    f.set_block8(cb::REACTION_ENABLE, 0xFF);
    f.set_block8(cb::POSITION_ZONE, 1);
    own_attack(f, 0x00040000);
    f.m.write32(FIGHTER + tb::HEIGHT, 0x00100000);
}

TEST(ReactionTests, TakeOverOnlyWhenEveryConditionHolds) {
    // The last column shows which tests use the hit count. It starts at 3 against a count of 5.
    // Tests 4 and 8 refuse when both are equal and copy the count when they take over. Test 5
    // takes over even with equal counts and, like test 6, leaves the 3. Test 7 copies the count
    // once its own conditions hold, even if it then finds nothing to react to. Rows named for a
    // mask set bits beside it: 0xFFFD9FF7 leaves clear just the bits 0x00026008 that test 5 looks
    // for.
    const TestCase cases[] = {
        {"8: own attack bits", TEST_STATE_8, [](DecisionMachine& f) { own_attack(f, 0x00010000); opp8(f, tb::ATTACH_STATE, 1); }, false, 0, 3},
        {"8: own bit 24 only, outside the mask", TEST_STATE_8, [](DecisionMachine& f) { own_attack(f, 0xFF00FFFF); opp8(f, tb::ATTACH_STATE, 1); }, true, 8, 5},
        {"8: hit with attack data", TEST_STATE_8, [](DecisionMachine& f) { opp8(f, tb::HIT_CODE, 9); opp32(f, tb::ATTACK_DATA, 0x00004000); }, true, 8, 5},
        {"8: hit with flag bit 24", TEST_STATE_8, [](DecisionMachine& f) { opp8(f, tb::HIT_CODE, 9); opp32(f, tb::ATTACK_FLAGS, 0x01000000); }, true, 8, 5},
        {"8: hit, data outside the mask, not attached", TEST_STATE_8, [](DecisionMachine& f) { opp8(f, tb::HIT_CODE, 9); opp32(f, tb::ATTACK_DATA, 0xFF003F0F); }, false, 0, 3},
        {"8: no hit, attached", TEST_STATE_8, [](DecisionMachine& f) { opp8(f, tb::ATTACH_STATE, 2); }, true, 8, 5},
        {"8: no hit, not attached", TEST_STATE_8, [](DecisionMachine& f) { opp32(f, tb::ATTACK_FLAGS, 0x01000000); }, false, 0, 3},
        {"8: count answered", TEST_STATE_8, [](DecisionMachine& f) { opp8(f, tb::ATTACH_STATE, 1); f.set_block8(cb::HIT_ANSWERED, 5); }, false, 0, 5},
        {"4: flags $E2000000 with own attack", TEST_STATE_4, [](DecisionMachine& f) { opp32(f, tb::ATTACK_FLAGS, 0x02000000); own_attack(f, 0x00FF0000); }, true, 4, 5},
        {"4: extent without own attack", TEST_STATE_4, [](DecisionMachine& f) { opp32(f, tb::ATTACK_EXTENT, 0x00000001); }, true, 4, 5},
        {"4: data bit 13", TEST_STATE_4, [](DecisionMachine& f) { opp32(f, tb::ATTACK_DATA, 0x00002000); }, true, 4, 5},
        {"4: data outside the mask", TEST_STATE_4, [](DecisionMachine& f) { opp32(f, tb::ATTACK_DATA, 0x00FFDF0F); }, false, 0, 3},
        {"4: extent with own attack", TEST_STATE_4, [](DecisionMachine& f) { opp32(f, tb::ATTACK_EXTENT, 1); own_attack(f, 0x00800000); }, false, 0, 3},
        {"4: own bits outside $FF0000", TEST_STATE_4, [](DecisionMachine& f) { opp32(f, tb::ATTACK_EXTENT, 1); own_attack(f, 0xFF00FFFF); }, true, 4, 5},
        {"4: count answered", TEST_STATE_4, [](DecisionMachine& f) { opp32(f, tb::ATTACK_FLAGS, 0x80000000); f.set_block8(cb::HIT_ANSWERED, 5); }, false, 0, 5},
        {"5: flag bit 3, counts equal", TEST_STATE_5, [](DecisionMachine& f) { opp32(f, tb::ATTACK_FLAGS, 0x00000008); f.set_block8(cb::HIT_ANSWERED, 5); }, true, 5, 5},
        {"5: flag bit 17", TEST_STATE_5, [](DecisionMachine& f) { opp32(f, tb::ATTACK_FLAGS, 0x00020000); }, true, 5, 3},
        {"5: own bits outside $FF0000", TEST_STATE_5, [](DecisionMachine& f) { opp32(f, tb::ATTACK_FLAGS, 0x00004000); own_attack(f, 0xFF00FFFF); }, true, 5, 3},
        {"5: own attack", TEST_STATE_5, [](DecisionMachine& f) { opp32(f, tb::ATTACK_FLAGS, 0x00004000); own_attack(f, 0x00010000); }, false, 0, 3},
        {"5: flags outside the mask", TEST_STATE_5, [](DecisionMachine& f) { opp32(f, tb::ATTACK_FLAGS, 0xFFFD9FF7); }, false, 0, 3},
        {"7: attack data", TEST_STATE_7, [](DecisionMachine& f) { enabled_in_zone(f); opp32(f, tb::ATTACK_DATA, 0x00002000); }, true, 7, 5},
        {"7: nothing to react to, answered all the same", TEST_STATE_7, [](DecisionMachine& f) { enabled_in_zone(f); opp32(f, tb::ATTACK_DATA, 0x00001F0F); }, false, 0, 5},
        {"7: not enabled", TEST_STATE_7, [](DecisionMachine& f) { enabled_in_zone(f); f.set_block8(cb::REACTION_ENABLE, 0); opp32(f, tb::ATTACK_EXTENT, 1); }, false, 0, 3},
        {"7: own bits outside $FC0000", TEST_STATE_7, [](DecisionMachine& f) { enabled_in_zone(f); own_attack(f, 0x00030000); opp32(f, tb::ATTACK_EXTENT, 1); }, false, 0, 3},
        {"7: own bit 25", TEST_STATE_7, [](DecisionMachine& f) { enabled_in_zone(f); own_attack(f, 0x02040000); opp32(f, tb::ATTACK_EXTENT, 1); }, false, 0, 3},
        {"7: no zone", TEST_STATE_7, [](DecisionMachine& f) { enabled_in_zone(f); f.set_block8(cb::POSITION_ZONE, 0xFF); opp32(f, tb::ATTACK_EXTENT, 1); }, false, 0, 3},
        {"6: in the air, data inside $1F03", TEST_STATE_6, [](DecisionMachine& f) { enabled_in_zone(f); opp32(f, tb::ATTACK_DATA, 0x00001F03); }, true, 6, 3},
        {"6: on the ground", TEST_STATE_6, [](DecisionMachine& f) { enabled_in_zone(f); f.m.write32(FIGHTER + tb::HEIGHT, 0); }, false, 0, 3},
        {"6: extent", TEST_STATE_6, [](DecisionMachine& f) { enabled_in_zone(f); opp32(f, tb::ATTACK_EXTENT, 0x00010000); }, false, 0, 3},
        {"6: data bit 2", TEST_STATE_6, [](DecisionMachine& f) { enabled_in_zone(f); opp32(f, tb::ATTACK_DATA, 0x00000004); }, false, 0, 3},
        {"6: no zone", TEST_STATE_6, [](DecisionMachine& f) { enabled_in_zone(f); f.set_block8(cb::POSITION_ZONE, 0x80); }, false, 0, 3},
        {"6: not enabled", TEST_STATE_6, [](DecisionMachine& f) { enabled_in_zone(f); f.set_block8(cb::REACTION_ENABLE, 0); }, false, 0, 3},
        {"6: own bits outside $FC0000", TEST_STATE_6, [](DecisionMachine& f) { enabled_in_zone(f); own_attack(f, 0x01030000); }, false, 0, 3},
    };
    for (const TestCase& c : cases) {
        DecisionMachine f;
        install_tables(f);
        // State 1 is the target of none of the tests, so a state write shows, and so does its
        // absence.
        f.set_block16(cb::STATE, 1);
        f.set_block8(cb::HIT_COUNT, 5);
        f.set_block8(cb::HIT_ANSWERED, 3);
        // A response in progress: its code, last-command flag and command routine. A take-over
        // must wipe them; a refused test must leave the response as it is.
        f.set_block8(cb::RESPONSE, 0x44);
        f.set_block8(cb::LAST_COMMAND, 0xFF);
        f.m.write32(BLOCK + cb::COMMAND_ROUTINE, 0x0005E000);
        c.set_up(f);
        // Taken before the run, since a take-over drops one return address on the way out. Either
        // way out, the stack has to be level again afterwards.
        uint32_t a7 = f.m.a(7);
        uint32_t reached = f.run_from_handler(c.entry);
        // The exit is the real proof of a take-over: with the handler's own return address popped,
        // the RTS lands in the handler's caller and the rest of the handler is skipped.
        EXPECT_EQ(reached, c.takes_over ? HANDLER_CALLER : HANDLER_RETURN) << c.name;
        EXPECT_EQ(f.m.a(7), a7) << c.name;
        EXPECT_EQ(f.block8(cb::HIT_ANSWERED), c.answered) << c.name;
        if (c.takes_over) {
            EXPECT_EQ(f.block16(cb::STATE), c.state) << c.name;
            EXPECT_EQ(f.block8(cb::DECISION_REQUEST), 0xFF) << c.name;
            EXPECT_EQ(f.block8(cb::RESPONSE), 0) << c.name;
            EXPECT_EQ(f.block8(cb::LAST_COMMAND), 0) << c.name;
            EXPECT_EQ(f.block32(cb::COMMAND_ROUTINE), 0u) << c.name;
        } else {
            EXPECT_EQ(f.block16(cb::STATE), 1) << c.name;
            EXPECT_EQ(f.block8(cb::RESPONSE), 0x44) << c.name;
            // The reset belongs to the take-over, so a refused test may not have called it on the
            // way.
            EXPECT_EQ(f.s.calls_to(RESET_CONTROL_BLOCK).size(), 0u) << c.name;
        }
    }
}

// What each sequence leaves: the class of its classifier, the parameter entries it looked up in
// order, the sub-index after its range checks, and the records it stored.
struct SequenceCase {
    std::string name;
    uint32_t entry;  // a test, or enter_state_2/enter_state_3 jumped to by a handler
    std::function<void(DecisionMachine&)> set_up;
    uint16_t state;
    std::vector<uint16_t> entries;  // D0 at each get_param_entry
    uint8_t attack_class;
    uint8_t sub_index;
    uint8_t reaction_mark;
};

// Puts the fighters 50 apart with an attack active, which is what the range checks look for. State
// 2 then replaces its sub-index by 6 with mark 1, state 4 by 7 with mark 2, and state 3 keeps the
// distance class it was given.
void near_after_attack(DecisionMachine& f) {
    f.m.write8(FIGHTER + tb::BYTE_181, 1);
    f.m.write16(FIGHTER + tb::POS_X, 100);
    f.m.write16(OPPONENT + tb::POS_X, 150);
    f.set_block16(cb::ATTACK_ACTIVE, 0x00FF);
}

TEST(ReactionTests, EntrySequencesStoreTheRecordsOfTheClassAndSubIndex) {
    // The sub-index comes from one of three places: DISTANCE_CLASS in states 2 and 3,
    // DISTANCE_CLASS_B in 4, 5 and 8, and the zone table in 6 and 7. The class has different
    // sources too: state 7 stores what it finds in D7, here 0x12, and state 8 reads the byte at
    // 0x05C320 plus the partner's move table index, here 3, which gives 0x16.
    const SequenceCase cases[] = {
        {"state 2", ENTER_STATE_2, [](DecisionMachine& f) { opp32(f, tb::ATTACK_BITS, 0x40000000); f.set_block8(cb::DISTANCE_CLASS, 2); }, 2, {0, 8}, 1, 2, 0},
        {"state 2, near: sub-index 6", ENTER_STATE_2, [](DecisionMachine& f) { near_after_attack(f); f.set_block8(cb::DISTANCE_CLASS, 2); }, 2, {0, 8}, 0, 6, 1},
        {"state 3", ENTER_STATE_3, [](DecisionMachine& f) { opp32(f, tb::ATTACK_BITS, 0x00200000); f.set_block8(cb::DISTANCE_CLASS, 3); }, 3, {0, 8}, 9, 3, 0},
        {"state 3 runs no range check", ENTER_STATE_3, [](DecisionMachine& f) { near_after_attack(f); f.set_block8(cb::DISTANCE_CLASS, 1); }, 3, {0, 8}, 0, 1, 0},
        {"state 4, near after an attack: 7 wins over 6", TEST_STATE_4, [](DecisionMachine& f) { near_after_attack(f); opp32(f, tb::ATTACK_FLAGS, 0x20000000); opp32(f, tb::ATTACK_EXTENT, 0x00000400); f.set_block8(cb::DISTANCE_CLASS_B, 1); }, 4, {1, 9}, 15, 7, 2},
        {"state 4, far", TEST_STATE_4, [](DecisionMachine& f) { opp32(f, tb::ATTACK_EXTENT, 0x08000000); f.set_block8(cb::DISTANCE_CLASS_B, 2); }, 4, {1, 9}, 4, 2, 0},
        {"state 5", TEST_STATE_5, [](DecisionMachine& f) { opp32(f, tb::ATTACK_FLAGS, 0x00020010); opp8(f, tb::CLASS_KEY, 1); f.set_block8(cb::DISTANCE_CLASS_B, 3); }, 5, {1, 9}, 33, 3, 0},
        {"state 6: the sub-index of the zone", TEST_STATE_6, [](DecisionMachine& f) { enabled_in_zone(f); f.set_block8(cb::POSITION_ZONE, 2); opp32(f, tb::ATTACK_BITS, 0x20000000); }, 6, {2, 8}, 2, 0x0D, 0},
        {"state 7: the sub-index of the zone", TEST_STATE_7, [](DecisionMachine& f) { enabled_in_zone(f); f.set_block8(cb::POSITION_ZONE, 3); opp32(f, tb::ATTACK_DATA, 0x00004000); f.m.d(7) = 0x12; }, 7, {4, 9}, 0x12, 0x0E, 0},
        {"state 8", TEST_STATE_8, [](DecisionMachine& f) { opp8(f, tb::ATTACH_STATE, 1); f.m.write32(OPPONENT + tb::PARTNER_OBJECT, PARTNER); f.m.write16(PARTNER + tb::MOVE_TABLE_INDEX, 3); f.rom_bytes(0x05C320, {0xFF, 0xFF, 0xFF, 0x16}); f.set_block8(cb::DISTANCE_CLASS_B, 1); }, 8, {3, 10}, 0x16, 1, 0},
    };
    for (const SequenceCase& c : cases) {
        DecisionMachine f;
        install_tables(f);
        // One hit that has not been answered yet; without it the tests of states 4 and 8 would
        // refuse before their sequences start.
        f.set_block8(cb::HIT_COUNT, 1);
        c.set_up(f);
        uint32_t reached = f.run_from_handler(c.entry);
        // Just any return is asked for here, because the rows leave in different ways: a test
        // returns to the handler's caller, while enter_state_3, for one, returns to the handler's
        // return address.
        EXPECT_NE(reached, 0u) << c.name;
        EXPECT_EQ(f.block16(cb::STATE), c.state) << c.name;
        EXPECT_EQ(f.s.words(GET_PARAM_ENTRY, REG_D0), c.entries) << c.name;
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), c.attack_class) << c.name;
        EXPECT_EQ(f.block8(cb::SUB_INDEX), c.sub_index) << c.name;
        EXPECT_EQ(f.block8(cb::REACTION_MARK), c.reaction_mark) << c.name;
        // For the first row, sub-index 2 and class 1, this is 0x10A000 + 0x200 + 8 = 0x10A208.
        EXPECT_EQ(f.block32(cb::RESPONSE_CODES), codes_of(LEVEL3_FIRST, c.sub_index, c.attack_class)) << c.name;
        EXPECT_EQ(f.block32(cb::RESPONSE_WEIGHTS), WEIGHT_RECORDS + 8u * 2) << c.name;
        // State 3 is the one sequence here that does not reset the control block.
        EXPECT_EQ(f.s.calls_to(RESET_CONTROL_BLOCK).size(), c.state == 3 ? 0u : 1u) << c.name;
    }
}

TEST(ReactionTests, StateThreeKeepsTheResponseAndRaisesTheRequest) {
    DecisionMachine f;
    install_tables(f);
    // A response at its second step. Entering state 3 changes the state and asks for a new
    // decision, but these fields stay until that decision replaces them.
    f.set_block8(cb::RESPONSE, 0x21);
    f.set_block8(cb::RESPONSE_STEP, 2);
    f.set_block8(cb::LAST_COMMAND, 0xFF);
    f.m.write32(BLOCK + cb::COMMAND_ROUTINE, 0x0005E000);
    EXPECT_EQ(f.run_from_handler(ENTER_STATE_3), HANDLER_RETURN);
    EXPECT_EQ(f.block8(cb::DECISION_REQUEST), 0xFF);
    EXPECT_EQ(f.block8(cb::RESPONSE), 0x21);
    EXPECT_EQ(f.block8(cb::RESPONSE_STEP), 2);
    EXPECT_EQ(f.block8(cb::LAST_COMMAND), 0xFF);
    EXPECT_EQ(f.block32(cb::COMMAND_ROUTINE), 0x0005E000u);
}

TEST(ReactionTests, ResetStepRaisesTheRequestAfterTheReset) {
    DecisionMachine f;
    f.set_block8(cb::RESPONSE, 3);
    f.set_block8(cb::RESPONSE_STEP, 4);
    f.set_block8(cb::LAST_COMMAND, 0xFF);
    // Starts at 0, so the 0xFF found afterwards can come only from the step itself.
    f.set_block8(cb::DECISION_REQUEST, 0);
    ASSERT_TRUE(f.m.call(CONTROL_BLOCK_RESET_STEP));
    EXPECT_EQ(f.s.calls_to(RESET_CONTROL_BLOCK).size(), 1u);
    EXPECT_EQ(f.block8(cb::DECISION_REQUEST), 0xFF);
    EXPECT_EQ(f.block8(cb::RESPONSE), 0);
    EXPECT_EQ(f.block8(cb::RESPONSE_STEP), 0);
    EXPECT_EQ(f.block8(cb::LAST_COMMAND), 0);
}

// The entries inside instructions run their decoded words and rejoin the code.
TEST(ReactionTests, EntriesInsideInstructions) {
    {  // $05AB0A: ORI.B #$08,D2, then the own-attack test of state 5 and its take-over
        DecisionMachine f;
        install_tables(f);
        // ORI.B touches the low byte alone: 0x70 becomes 0x78 and the upper three bytes stay.
        f.m.d(2) = 0x12345670;
        EXPECT_EQ(f.run_from_handler(0x05AB0A), HANDLER_CALLER);
        EXPECT_EQ(f.block16(cb::STATE), 5);
        EXPECT_EQ(f.m.d(2), 0x12345678u);
    }
    {  // $05AEBA: ORI.B #$10,D5, then the state 5 sequence without the state write
        DecisionMachine f;
        install_tables(f);
        // This entry lies behind the state write, so the 7 has to survive the whole sequence.
        f.set_block16(cb::STATE, 7);
        f.m.d(5) = 0x00000001;
        for (uint32_t address : {RUN_END, HANDLER_CALLER}) {  // the take-over popped the handler's return
            f.m.a(7) -= 4;
            f.m.write32(f.m.a(7), address);
        }
        f.m.stand_in(HANDLER_CALLER, nullptr, 0);
        f.m.pc() = 0x05AEBA;
        ASSERT_TRUE(f.m.run_until(RUN_END));
        EXPECT_EQ(f.m.d(5), 0x00000011u);
        EXPECT_EQ(f.block16(cb::STATE), 7);
        EXPECT_EQ(f.s.words(GET_PARAM_ENTRY, REG_D0), (std::vector<uint16_t>{1, 9}));
    }
    {  // $05AE1C: the class-table lookup of state 3 with D0 as found
        DecisionMachine f;
        install_tables(f);
        f.param_entry(2, CLASS_TABLE);
        // enter_state_3 asks for entry 0 first. Here the first number asked for must be the 2 left
        // in D0, while the weight entry 8 stays the same.
        f.m.d(0) = 2;
        f.set_block8(cb::DISTANCE_CLASS, 1);
        ASSERT_TRUE(f.m.call(0x05AE1C));
        EXPECT_EQ(f.s.words(GET_PARAM_ENTRY, REG_D0), (std::vector<uint16_t>{2, 8}));
        EXPECT_EQ(f.block8(cb::SUB_INDEX), 1);
    }
}

}  // namespace
