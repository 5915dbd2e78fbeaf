// The state dispatch and the state handlers: the jump through the ROM's handler table, the
// readiness test first, each handler's row of reaction tests, the closing checks that enter
// state 2, the first handler's timer; and the readiness and opponent tests themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "68_control_block_module_1/control_block_fixture.h"

namespace {

using namespace control_block;

void answer(ControlBlockMachine& c, uint32_t routine, bool z) {
    c.s.stand_in(routine, [z](services::ServiceContext& g) { g.flag(FLAG_Z) = z ? 1 : 0; });
}

TEST(StateDispatch, TheStateIndexesTheHandlerTable) {
    for (uint16_t state : {0, 3, 8}) {
        SCOPED_TRACE(state);
        ControlBlockMachine c;
        // Whichever state is tested, its table slot leads to the same handler, so the expected
        // call is the same and only the slot address varies: state 3 reads STATE_HANDLERS + 12.
        c.rom_long(STATE_HANDLERS + 4 * state, 0x05A936);
        // Not ready makes the handler stop after its first call, which leaves a single record to
        // compare.
        answer(c, TEST_FIGHTER_READY, false);
        c.set_cb16(CB_STATE, state);
        ASSERT_TRUE(c.run_with_d0(DISPATCH_CONTROL_STATE, 0xFFFF0000));  // the index is D0.W alone
        // 0x05A93A is four bytes past the handler's entry at 0x05A936, which ties the readiness
        // call to the handler the jump reached.
        EXPECT_EQ(c.recorded(), (std::vector<RecordedCall>{{TEST_FIGHTER_READY, 0x05A93A}}));
        // The scaling by 4 is also done on the low word, so the high word survives: state 3 leaves
        // 0xFFFF000C.
        EXPECT_EQ(c.m.d(0), 0xFFFF0000u | (4u * state));
    }
}

// A handler's entry address with the reaction tests it runs, in call order.
struct Row {
    uint32_t handler;
    std::vector<uint32_t> tests;
};

TEST(StateHandlers, ANotReadyFighterRunsNoTestAndAReadyOneRunsTheHandlersRow) {
    const std::vector<uint32_t> all5 = {REACTION_TEST_8, REACTION_TEST_7, REACTION_TEST_4, REACTION_TEST_5,
                                        REACTION_TEST_6};
    // The rows differ in which reaction tests they leave out; 0x05A91E, for one, skips
    // REACTION_TEST_5. Comparing the whole call list checks the order and also that no state entry
    // follows.
    for (const Row& r : {Row{0x05A8CA, all5}, Row{0x05A902, all5},
                         Row{0x05A91E, {REACTION_TEST_8, REACTION_TEST_7, REACTION_TEST_4, REACTION_TEST_6}},
                         Row{0x05A936, {REACTION_TEST_8, REACTION_TEST_7}},
                         Row{0x05A946, {REACTION_TEST_8, REACTION_TEST_7}},
                         Row{0x05A956, {REACTION_TEST_8, REACTION_TEST_7, REACTION_TEST_6}}}) {
        SCOPED_TRACE(r.handler);
        {
            ControlBlockMachine c;
            answer(c, TEST_FIGHTER_READY, false);
            ASSERT_TRUE(c.run(r.handler));
            EXPECT_EQ(c.routines(), (std::vector<uint32_t>{TEST_FIGHTER_READY}));
        }
        ControlBlockMachine c;
        answer(c, TEST_FIGHTER_READY, true);
        ASSERT_TRUE(c.run(r.handler));
        std::vector<uint32_t> want = {TEST_FIGHTER_READY};
        want.insert(want.end(), r.tests.begin(), r.tests.end());
        EXPECT_EQ(c.routines(), want);
    }
}

// This handler runs neither REACTION_TEST_7 nor REACTION_TEST_6, and it asks only whether the
// opponent attacks, not whether an attack is closing.
TEST(StateHandlers, TheOpponentCheckHandlerEntersState2WhenTheOpponentAttacks) {
    for (bool attacking : {true, false}) {
        SCOPED_TRACE(attacking);
        ControlBlockMachine c;
        answer(c, TEST_FIGHTER_READY, true);
        answer(c, TEST_OPPONENT_ATTACKING, attacking);
        ASSERT_TRUE(c.run(0x05A8E6));
        std::vector<uint32_t> want = {TEST_FIGHTER_READY, REACTION_TEST_8, REACTION_TEST_4, REACTION_TEST_5,
                                      TEST_OPPONENT_ATTACKING};
        if (attacking) want.push_back(ENTER_STATE_2);
        EXPECT_EQ(c.routines(), want);
    }
}

TEST(StateHandlers, TheClosingChecksEnterState2OnAnAttackingOpponentOrAClosingAttack) {
    struct Case {
        bool attacking, closing, enters;
    };
    // Either reason alone is enough for state 2; the last case has neither and must end without a
    // state entry.
    for (const Case& k : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(k.attacking * 2 + k.closing);
        ControlBlockMachine c;
        answer(c, TEST_FIGHTER_READY, true);
        answer(c, TEST_OPPONENT_ATTACKING, k.attacking);
        // TEST_CLOSING_ATTACK answers yes with Z clear, the reverse of the readiness and opponent
        // tests, hence the negation.
        answer(c, TEST_CLOSING_ATTACK, !k.closing);
        ASSERT_TRUE(c.run(0x05A89E));
        std::vector<uint32_t> want = {TEST_FIGHTER_READY, REACTION_TEST_8, REACTION_TEST_7, REACTION_TEST_4,
                                      REACTION_TEST_5, REACTION_TEST_6, TEST_OPPONENT_ATTACKING};
        // An attacking opponent already settles the matter, so the closing test is skipped.
        if (!k.attacking) want.push_back(TEST_CLOSING_ATTACK);
        if (k.enters) want.push_back(ENTER_STATE_2);
        EXPECT_EQ(c.routines(), want);
    }
}

TEST(StateHandlers, TheFirstHandlerCountsItsTimerDownAndEntersState1WhenItRunsOut) {
    struct Case {
        uint8_t class_key;
        uint16_t timer, timer_after;
        bool enters_state_1;
    };
    // $8000 - 1 overflows: the signed test of the count sees -32769, not above 0.
    for (const Case& k : {Case{0, 5, 4, false}, Case{0, 1, 0, true}, Case{0, 0, 0, true}, Case{0, 0x8000, 0, true}, Case{0, 0x8001, 0, true},
                          Case{0, 0x7FFF, 0x7FFE, false}, Case{1, 5, 0, true}}) {
        // The offset of 100000 keeps the class-key case apart from the other case with timer 5 in
        // a failure message.
        SCOPED_TRACE(k.timer + k.class_key * 100000);
        ControlBlockMachine c;
        answer(c, TEST_ATTACK_OR_INPUT, true);
        answer(c, TEST_FIGHTER_READY, true);
        answer(c, TEST_OPPONENT_ATTACKING, false);
        answer(c, TEST_CLOSING_ATTACK, true);
        c.m.write8(FIGHTER + CLASS_KEY, k.class_key);
        c.set_cb16(CB_STATE_TIMER, k.timer);
        ASSERT_TRUE(c.run(0x05A85A));
        std::vector<uint32_t> want = {TEST_ATTACK_OR_INPUT, TEST_FIGHTER_READY, REACTION_TEST_8, REACTION_TEST_7,
                                      REACTION_TEST_4, REACTION_TEST_5, REACTION_TEST_6};
        // With a class key the handler goes from the reaction tests to the expired timer, skipping
        // both closing checks.
        if (!k.class_key) want.insert(want.end(), {TEST_OPPONENT_ATTACKING, TEST_CLOSING_ATTACK});
        if (k.enters_state_1) want.push_back(ENTER_STATE_1_OR_3);
        EXPECT_EQ(c.routines(), want);
        EXPECT_EQ(c.cb16(CB_STATE_TIMER), k.timer_after);
    }
}

TEST(StateHandlers, TheFirstHandlersClosingChecksEnterState2AndItsReadinessTestDecides) {
    {
        ControlBlockMachine c;
        answer(c, TEST_ATTACK_OR_INPUT, true);
        answer(c, TEST_FIGHTER_READY, false);  // Z from the readiness test, not from the first test
        ASSERT_TRUE(c.run(0x05A85A));
        EXPECT_EQ(c.routines(), (std::vector<uint32_t>{TEST_ATTACK_OR_INPUT, TEST_FIGHTER_READY}));
    }
    for (bool attacking : {true, false}) {
        ControlBlockMachine c;
        // The first test answers Z clear here and Z set in the block above; in both, the later
        // readiness answer decides.
        answer(c, TEST_ATTACK_OR_INPUT, false);
        answer(c, TEST_FIGHTER_READY, true);
        answer(c, TEST_OPPONENT_ATTACKING, attacking);
        // Each pass has exactly one reason for state 2: with attacking true, Z set means no
        // closing attack; with it false, Z clear means there is one.
        answer(c, TEST_CLOSING_ATTACK, attacking);  // Z clear: closing
        c.set_cb16(CB_STATE_TIMER, 5);
        ASSERT_TRUE(c.run(0x05A85A));
        EXPECT_EQ(c.routines().back(), ENTER_STATE_2);
        // Entering state 2 leaves the timer uncounted: it is lowered only after both closing
        // checks have found nothing.
        EXPECT_EQ(c.cb16(CB_STATE_TIMER), 5);
    }
}

TEST(Readiness, TheFighterIsReadyOnlyWithNothingHoldingIt) {
    struct Case {
        uint32_t field, size, value;
        bool ready;
        std::vector<uint32_t> calls;
    };
    // Bit 31 marks an offset as belonging to the control block; it is masked off again when the
    // address is formed.
    const uint32_t CB = 0x80000000;  // a control-block field
    // Size 0 writes nothing and gives the idle fighter. In the flags byte only 0x40 blocks: 0xBF,
    // all the other bits, does not. In the attack bits, 0x08 or 0x10 alone calls for the list
    // search, but with 0x100 or 0x200 beside them the fighter is refused before any search.
    for (const Case& k :
         {Case{0, 0, 0, true, {MATCH_FIXED_ACTIONS}}, Case{CB | CB_HOLD, 1, 1, false, {}},
          Case{CB | CB_PENDING, 1, 0x80, false, {}}, Case{HIT_CODE, 1, 1, false, {}},
          Case{ATTACK_VARIANT, 1, 1, false, {}}, Case{ATTACK_EXTENT, 4, 0x00000001, false, {}},
          Case{ATTACK_DATA, 4, 0x00010000, false, {}}, Case{FIGHTER_FLAGS, 1, 0x40, false, {}},
          Case{FIGHTER_FLAGS, 1, 0xBF, true, {MATCH_FIXED_ACTIONS}}, Case{ATTACK_BITS, 4, 0x00001000, false, {}},
          Case{ATTACK_BITS, 4, 0x02000000, false, {}}, Case{ATTACK_BITS, 4, 0x00000108, false, {}},
          Case{ATTACK_BITS, 4, 0x00000008, true, {FIND_ACTION_IN_LIST, MATCH_FIXED_ACTIONS}},
          Case{ATTACK_BITS, 4, 0x00000010, true, {FIND_ACTION_IN_LIST, MATCH_FIXED_ACTIONS}},
          Case{ATTACK_BITS, 4, 0x00000009, true, {FIND_ACTION_IN_LIST, MATCH_FIXED_ACTIONS}},
          Case{ATTACK_BITS, 4, 0x00000218, false, {}},
          Case{ATTACK_BITS, 4, 0x000000E7, true, {MATCH_FIXED_ACTIONS}},
          Case{ATTACK_BITS, 4, 0x04000000, true, {MATCH_FIXED_ACTIONS}}}) {
        SCOPED_TRACE(k.field * 1000 + k.value);
        ControlBlockMachine c;
        answer(c, FIND_ACTION_IN_LIST, false);
        answer(c, MATCH_FIXED_ACTIONS, false);
        const uint32_t at = (k.field & CB) ? BLOCK_0 + (k.field & ~CB) : FIGHTER + k.field;
        if (k.size == 1) c.m.write8(at, static_cast<uint8_t>(k.value));
        if (k.size == 4) c.m.write32(at, k.value);
        ASSERT_TRUE(c.run(TEST_FIGHTER_READY));
        // An empty call list proves that the field itself refused the fighter, before either
        // action test ran.
        EXPECT_EQ(c.routines(), k.calls);
        EXPECT_EQ(c.z(), k.ready);
        // D0 repeats the answer in Z: 0 for ready, 1 for not ready.
        EXPECT_EQ(c.m.d(0), k.ready ? 0u : 1u);
    }
}

TEST(Readiness, TheActionTestsDecideAfterTheBits) {
    struct Case {
        bool in_list, allows, ready;
    };
    // An action found in the list refuses the fighter even when the fixed actions would allow it;
    // one not in the list still needs their consent.
    for (const Case& k : {Case{true, true, false}, Case{false, true, true}, Case{false, false, false}}) {
        ControlBlockMachine c;
        answer(c, FIND_ACTION_IN_LIST, k.in_list);
        // Z set from MATCH_FIXED_ACTIONS is a refusal, so the answer is negated.
        answer(c, MATCH_FIXED_ACTIONS, !k.allows);
        c.m.write32(FIGHTER + ATTACK_BITS, 0x00800008);  // bit 23 lies outside every mask
        ASSERT_TRUE(c.run(TEST_FIGHTER_READY));
        EXPECT_EQ(c.z(), k.ready);
        EXPECT_EQ(c.m.d(0), k.ready ? 0u : 1u);
        EXPECT_EQ(c.s.calls_to(FIND_ACTION_IN_LIST).at(0).d(1), 0x00000008u);  // D1 holds the bits AND $318
    }
}

TEST(OpponentTests, AttackingMeansAttackDataAndNoHitCode) {
    struct Case {
        uint8_t hit_code;
        uint32_t extent, data;
        bool attacking;
    };
    // Either long is enough when it is not zero, but a hit code overrules both: data 0x00010000
    // counts with hit code 0 and not with 5.
    for (const Case& k : {Case{0, 0, 0x00010000, true}, Case{0, 0x00000001, 0, true}, Case{5, 0, 0x00010000, false},
                          Case{0, 0, 0, false}}) {
        ControlBlockMachine c;
        c.m.write8(OPPONENT + HIT_CODE, k.hit_code);
        c.m.write32(OPPONENT + ATTACK_EXTENT, k.extent);
        c.m.write32(OPPONENT + ATTACK_DATA, k.data);
        ASSERT_TRUE(c.run(TEST_OPPONENT_ATTACKING));
        EXPECT_EQ(c.z(), k.attacking);
        EXPECT_EQ(c.m.d(0), k.attacking ? 0u : 1u);
    }
}

TEST(OpponentTests, AClosingAttackIsOneOfFourAttackKindsWithTheDistanceClassFallen) {
    struct Case {
        uint32_t bits;
        uint8_t now, before;
        bool closing;
    };
    // 0x47FFFFFF has all the bits except 31, 29, 28 and 27, and does not count even though the
    // class falls. The classes compare as signed bytes: 0x80 is -128, so going from 0x7F to 0x80
    // is a fall and the reverse is a rise. An equal class is no fall.
    for (const Case& k : {Case{0x08000000, 2, 3, true}, Case{0x80000000, 0, 1, true}, Case{0x30000000, 2, 3, true},
                          Case{0x08000000, 3, 3, false}, Case{0x08000000, 4, 3, false},
                          Case{0x47FFFFFF, 2, 3, false}, Case{0x08000000, 0x80, 0x7F, true},
                          Case{0x08000000, 0x7F, 0x80, false}}) {
        SCOPED_TRACE(k.bits);
        ControlBlockMachine c;
        c.m.write32(FIGHTER + ATTACK_BITS, k.bits);
        c.set_cb8(CB_DISTANCE_CLASS, k.now);
        c.set_cb8(CB_DISTANCE_CLASS_PREV, k.before);
        ASSERT_TRUE(c.run(TEST_CLOSING_ATTACK));
        EXPECT_EQ(c.z(), !k.closing);
        // The yes here is D0 = -1 with Z clear, unlike TEST_OPPONENT_ATTACKING, whose yes is 0
        // with Z set.
        EXPECT_EQ(c.m.d(0), k.closing ? 0xFFFFFFFFu : 0u);
    }
}

TEST(OpponentTests, AttackBitsOrTheUpBitUnlessTheStickCodeIs8) {
    struct Case {
        uint32_t bits;
        uint8_t stick, held, latched;
        bool clear;
    };
    // A bit within 0x00FF0000 is enough whatever the stick code. Otherwise bit 0 of either the
    // held or the latched byte counts, unless the stick code is 8; 0xFE, with bit 0 down, does
    // not.
    for (const Case& k : {Case{0x00010000, 8, 0, 0, true}, Case{0x00800000, 0, 0, 0, true},
                          Case{0xFF00FFFF, 0, 0, 0, false}, Case{0, 8, 1, 1, false}, Case{0, 7, 1, 0, true},
                          Case{0, 7, 0, 1, true}, Case{0, 7, 0xFE, 0xFE, false}}) {
        SCOPED_TRACE(k.bits + k.stick * 16 + k.held);
        ControlBlockMachine c;
        c.m.write8(FIGHTER + SLOT_INDEX, 3);
        c.m.write32(FIGHTER + ATTACK_BITS, k.bits);
        c.set_cb8(CB_STICK, k.stick);
        // Each slot has four bytes, so slot 3 starts at offset 12.
        c.m.write8(SLOT_TABLE + 12, k.held);
        c.m.write8(SLOT_TABLE + 13, k.latched);
        c.m.write8(SLOT_TABLE, 1);  // another slot's up bit
        ASSERT_TRUE(c.run(TEST_ATTACK_OR_INPUT));
        EXPECT_EQ(c.z(), !k.clear);
    }
}

}  // namespace
