// The reaction-step handler installs, react_by_partner_or_type, the finish of a reaction and
// the choice of the next state through next_state_handler_table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "70_actor_state_chains/reaction_fixture.h"

namespace {

using namespace reaction;

// Checks how an actor's reaction code chooses its next handler. Two heads step a counter and then
// install a handler unless the type and attack data forbid it, and the partner-or-type choice can
// lead back into the first head. The finish resets the reaction fields and picks a handler by
// type, and the last routine finds one through a byte from one of three tables. Tests seed the
// handler long with a known value, so a path that installs nothing can be told from one that does.
// Totals from run_block cover a single block, up to where it leaves for another routine or
// returns.
constexpr uint32_t STEP_THEN_A = 0x05F87C, TEST_A = 0x05F884, STEP_THEN_B = 0x05F8D6, TEST_B = 0x05F8DE,
                   TEST_B_MISDECODE = 0x05F8E0, TEST_B_TYPE_9_BRANCH = 0x05F8FE, TEST_B_BIT_4 = 0x05F900,
                   BY_PARTNER_OR_TYPE = 0x05FABE, FINISH = 0x05FA78, SELECT_NEXT = 0x05FF2E;
constexpr uint32_t HANDLER_A = 0x0602FA, HANDLER_B = 0x0603C2, HANDLER_067966 = 0x067966;
constexpr uint32_t NEXT_HANDLERS = 0x05FF82, MOVE_PAIRS = 0x2C4426, ACTION_ROWS = 0x2C354E, TYPE_ROWS = 0x2C0BA6;
// Rows built by the tests go here, inside the window whose bank 1 the fixture has selected.
constexpr uint32_t ROW = 0x2F0000;
constexpr uint32_t OLD_HANDLER = 0x00123456;

// Whether one type and attack-data byte let the handler be installed. Type 2 is refused by bit 5,
// type 9 by bit 4 or bit 2.
struct InstallCase {
    uint16_t type;
    uint8_t byte_199;
    bool installs;
};
// $DF is every bit but 5 and $EB every bit but 4 and 2, so types 2 and 9 pass with all their
// harmless bits set. Type 5 with $34 carries all three refusing bits and still installs, because
// the bits count only for their own type.
const InstallCase INSTALL_CASES[] = {{2, 0x20, false}, {2, 0xDF, true},  {9, 0x10, false}, {9, 0x04, false},
                                     {9, 0xEB, true},  {0, 0xFF, true},  {5, 0x34, true}};

TEST(ReactionStepInstalls, TheTestOfTypeAndAttackDataBits) {
    for (const InstallCase& k : INSTALL_CASES) {
        for (uint32_t head : {STEP_THEN_A, STEP_THEN_B}) {
            SCOPED_TRACE(testing::Message() << head << " type " << k.type << " +199 " << int{k.byte_199});
            ReactionMachine r;
            r.s.stand_in(STEP_BYTE_169);
            r.set16(TYPE, k.type);
            r.set8(ATTACK_DATA + 1, k.byte_199);
            r.set8(FRAME_DATA, 0xFF);
            r.set32(HANDLER, OLD_HANDLER);
            // A3 is cleared so that the later check proves the head loads it from the actor's
            // opponent field.
            r.m.a(3) = 0;
            ASSERT_TRUE(r.run(head));
            EXPECT_EQ(r.m.a(3), OTHER);
            // The call returns to head + 8, which is where TEST_A and TEST_B begin. The step
            // therefore always comes before the test.
            EXPECT_EQ(r.s.calls_to(STEP_BYTE_169).at(0).return_address, head + 8);
            // $FF becomes $EF: bit 4 is cleared whether or not a handler is installed.
            EXPECT_EQ(r.f8(FRAME_DATA), 0xEF);
            uint32_t handler = head == STEP_THEN_A ? HANDLER_A : HANDLER_B;
            EXPECT_EQ(r.handler(), k.installs ? handler : OLD_HANDLER);
            // Installing moves the old handler into the pending long; a refusal leaves that long
            // at 0.
            EXPECT_EQ(r.f32(PENDING), k.installs ? OLD_HANDLER : 0u);
            EXPECT_EQ(r.s.count(services::SET_TASK_HANDLER), k.installs ? 1 : 0);
        }
    }
}

TEST(ReactionStepInstalls, PathTotalsAndTheEntriesInsideTheSecondTest) {
    // One run from an entry with a chosen Z flag. z matters for the entry that starts on a
    // conditional branch, since the compare that would normally set the flag has been skipped.
    struct Case {
        uint32_t entry;
        uint16_t type;
        uint8_t byte_199;
        uint8_t z;
        bool installs;
        int64_t cycles;  // up to the RTS or the JSR
        uint64_t instructions;
    };
    // Each further bit test that passes adds 24 cycles and 2 instructions: 142 for type 1, 166 for
    // type 2, 190 for type 9. From the type 9 branch, Z set leads to the bit 4 test and a refusal,
    // while Z clear skips it, so even type 9 with $10 installs. The bit 4 entry lies past the type
    // test, so there type 3 is refused as well.
    for (const Case& k : {Case{TEST_A, 2, 0x20, 0, false, 84, 6}, Case{TEST_A, 9, 0x10, 0, false, 110, 8},
                          Case{TEST_A, 9, 0x04, 0, false, 160, 12}, Case{TEST_A, 1, 0x00, 0, true, 142, 10},
                          Case{TEST_A, 2, 0x00, 0, true, 166, 12}, Case{TEST_A, 9, 0x00, 0, true, 190, 14},
                          Case{TEST_B_MISDECODE, 3, 0, 0, true, 130, 10}, Case{TEST_B_TYPE_9_BRANCH, 9, 0x10, 1, false, 48, 4},
                          Case{TEST_B_TYPE_9_BRANCH, 3, 0x10, 0, true, 80, 6},
                          Case{TEST_B_TYPE_9_BRANCH, 9, 0x10, 0, true, 104, 8}, Case{TEST_B_BIT_4, 3, 0x00, 0, true, 96, 7},
                          Case{TEST_B_BIT_4, 3, 0x10, 0, false, 40, 3}}) {
        SCOPED_TRACE(testing::Message() << k.entry << " type " << k.type << " +199 " << int{k.byte_199});
        ReactionMachine r;
        r.set16(TYPE, k.type);
        r.set8(ATTACK_DATA + 1, k.byte_199);
        r.set32(HANDLER, OLD_HANDLER);
        r.m.flag(FLAG_Z) = k.z;
        r.m.d(4) = 0x00000011;
        Counters before = counters();
        r.m.run_block(k.entry);
        expect_added(before, k.cycles, k.instructions);
        EXPECT_EQ(r.m.pc() == services::SET_TASK_HANDLER, k.installs);
        if (k.entry == TEST_B_MISDECODE) {
            // Starting two bytes into the test changes D4 from $11 to $7B before the normal path
            // resumes.
            EXPECT_EQ(r.m.d(4), 0x0000007Bu);
        }
    }
    // A pending switch keeps the old handler.
    ReactionMachine r;
    r.set16(TYPE, 1);
    r.set32(HANDLER, OLD_HANDLER);
    // Only the first byte of the pending long is set, which already makes the long nonzero. Type 1
    // would otherwise install.
    r.set8(PENDING, 0x80);
    ASSERT_TRUE(r.run(TEST_B));
    EXPECT_EQ(r.handler(), OLD_HANDLER);
}

TEST(ReactionStepInstalls, ByPartnerOrType) {
    struct Case {
        uint8_t player_index;
        uint16_t other_type;
        std::vector<uint32_t> calls;
        uint32_t handler;
    };
    // Indexes 2 and 3 go to the move-index routine, and the first case shows that this is decided
    // before type 11 is looked at. $80 takes the same way as 0 and 1, as it would in a signed
    // compare with 2. On that way type 11 enters the first head and other types run the type
    // routine.
    for (const Case& k : {Case{2, 11, {SET_HANDLER_BY_MOVE_INDEX}, OLD_HANDLER},
                          Case{3, 0, {SET_HANDLER_BY_MOVE_INDEX}, OLD_HANDLER},
                          Case{0x80, 0, {TYPE_ROUTINE, PLAYER_RECORD}, HANDLER_067966},
                          Case{1, 10, {TYPE_ROUTINE, PLAYER_RECORD}, HANDLER_067966},
                          Case{0, 11, {STEP_BYTE_169, services::SET_TASK_HANDLER}, HANDLER_A}}) {
        SCOPED_TRACE(testing::Message() << int{k.player_index} << " type " << k.other_type);
        ReactionMachine r;
        r.s.stand_in(STEP_BYTE_169);
        // This long supplies the routine for both dispatch cases. The other object's type is 0 in
        // one and 10 in the other, so that type does not select the entry.
        r.rom_long(0x05FB02, TYPE_ROUTINE);
        r.set8(PLAYER_INDEX, k.player_index);
        r.set16(TYPE, k.other_type, OTHER);
        r.set8(REACTION_CLASS, 0x33);
        r.set32(HANDLER, OLD_HANDLER);
        ASSERT_TRUE(r.run(BY_PARTNER_OR_TYPE));
        EXPECT_EQ(r.routines(), k.calls);
        EXPECT_EQ(r.handler(), k.handler);
        EXPECT_EQ(r.f8(REACTION_LEVEL), 3);
        // Only the path to HANDLER_067966 clears the class. Its list of calls has no
        // set_task_handler, so the handler is stored directly there and the pending long plays no
        // part.
        EXPECT_EQ(r.f8(REACTION_CLASS), k.handler == HANDLER_067966 ? 0 : 0x33);
        if (k.calls[0] == SET_HANDLER_BY_MOVE_INDEX) {
            EXPECT_EQ(r.s.calls_to(SET_HANDLER_BY_MOVE_INDEX).at(0).return_address, 0x05FAF2u);
        }
    }
    // Type 11 branches back to the first head: at the budget the block stops there.
    ReactionMachine r;
    r.set16(TYPE, 11, OTHER);
    Counters before = counters();
    // A budget of 0 stops the block at the backward branch, so the totals cover the choice without
    // the head it leads to.
    r.m.run_block(BY_PARTNER_OR_TYPE, 0);
    expect_added(before, 70, 5);
    EXPECT_EQ(r.m.pc(), STEP_THEN_A);
    EXPECT_EQ(r.f8(REACTION_LEVEL), 3);
}

TEST(ReactionFinish, ClearsTheLevelAndPicksTheHandlerByType) {
    struct Case {
        uint16_t type;
        uint8_t byte_199;
        uint32_t handler;  // 0: set_handler_by_type_table
        int64_t cycles;
        uint64_t instructions;
    };
    // Type 5 gets its handler even with bit 3 set. Type 11 gets its own only with bit 3 clear, as
    // $F7 shows, and otherwise joins the remaining types at the type table.
    for (const Case& k : {Case{5, 0x08, 0x00067830, 132, 8}, Case{11, 0x00, 0x00055772, 182, 12},
                          Case{11, 0xF7, 0x00055772, 182, 12}, Case{11, 0x08, 0, 168, 11}, Case{4, 0x00, 0, 144, 9}}) {
        SCOPED_TRACE(testing::Message() << k.type << " +199 " << int{k.byte_199});
        ReactionMachine r;
        r.set16(TYPE, k.type);
        r.set8(ATTACK_DATA + 1, k.byte_199);
        r.set8(REACTION_LEVEL, 2);
        r.set8(MODE_FLAG, 1);
        // Bit 5 is already set, so a BSET on it leaves Z clear. The other object starts at 0 and
        // must end with bit 3 set.
        r.set8(ANIM_FLAGS, 0x20);
        r.set8(ANIM_FLAGS, 0x00, OTHER);
        r.set32(HANDLER, OLD_HANDLER);
        Counters before = counters();
        r.m.run_block(FINISH);
        expect_added(before, k.cycles, k.instructions);
        EXPECT_EQ(r.f8(REACTION_LEVEL), 0);
        EXPECT_EQ(r.f8(MODE_FLAG), 0);
        EXPECT_EQ(r.f8(ANIM_FLAGS), 0x20);
        EXPECT_EQ(r.f8(ANIM_FLAGS, OTHER), 0x08);
        EXPECT_EQ(r.m.flag(FLAG_Z), 0);  // from the BSET on a bit already set, or the handler
        if (k.handler) {
            EXPECT_EQ(r.handler(), k.handler);
        } else {
            EXPECT_EQ(r.m.pc(), SET_HANDLER_BY_TYPE_TABLE);
            // The type-table routine is called, not jumped to: the block stops at its first
            // instruction with the return address on top of the stack.
            EXPECT_EQ(r.m.read32(r.m.a(7)), 0x05FABAu);
        }
    }
}

// One way to the handler table: the related object's index and the lookup's answer choose the
// table, pair is where the byte is read, and a3 is the object left in A3. asks tells whether
// actor_lookup_251 is consulted, which is not the case for indexes 2 and $FF.
struct NextCase {
    const char* what;
    uint8_t related_index;
    bool lookup;
    uint8_t byte;
    uint32_t pair;  // address of the pair's second byte
    uint32_t a3;
    bool asks;
};

TEST(NextStateSelection, ThreeTablesByWhoTheRelatedObjectIs) {
    for (const NextCase& k : {
             // A row is 8 bytes, four pairs of two. Move 577 starts at 577 x 8 = 4616, situation 1
             // adds 2 for the second pair, and the final 1 picks that pair's second byte. The
             // own-type rows are indexed by the reaction source instead: $80 x 8 = $400, so that
             // byte counts as unsigned.
             NextCase{"per move, index 2", 2, true, 0x03, MOVE_PAIRS + 577 * 8 + 2 + 1, RELATED, false},
             NextCase{"per move, index $FF", 0xFF, true, 0x0B, MOVE_PAIRS + 577 * 8 + 2 + 1, RELATED, false},
             NextCase{"special action", 1, true, 0x05, ROW + 5 * 8 + 2 + 1, OTHER, true},
             NextCase{"own type", 0, false, 0x0A, ROW + 0x100 + 0x80 * 8 + 2 + 1, OTHER, true},
             NextCase{"own type, index 7", 0, false, 0x07, ROW + 0x100 + 0x80 * 8 + 2 + 1, OTHER, true}}) {
        SCOPED_TRACE(k.what);
        ReactionMachine r;
        std::vector<uint16_t> handlers;
        // Seven test longs; the eighth is placed code, the ROM's own.
        for (uint16_t n = 0; n < 7; ++n) handlers.insert(handlers.end(), {0x00EE, n});
        r.m.patch_rom(NEXT_HANDLERS, handlers);
        r.lookup_251 = k.lookup;
        r.set8(PLAYER_INDEX, k.related_index, RELATED);
        r.set16(REACTION_MOVE, 577);
        r.set8(SITUATION, 0x01);
        r.set8(REACTION_SOURCE, 0x80);
        r.set16(TYPE, 4);
        r.set16(TYPE, 6, OTHER);
        // Row pointers are longs: 24 is 4 x 6 for the other object's type, and 16 in the next line
        // is 4 x 4 for the actor's own.
        r.rom_long(ACTION_ROWS + 24, ROW);
        r.rom_long(TYPE_ROWS + 16, ROW + 0x100);
        r.rom_byte(k.pair, k.byte);
        // A1 and D0 hold useless values on entry, so a result that depended on what the caller
        // left there would miss the patched tables.
        r.m.a(1) = 0x00F00000;  // no table base
        r.m.d(0) = 0xFFFFFFFF;
        r.m.d(1) = 0xFFFF0000;  // the handler's index is D1.W: the caller's upper word stays out
        ASSERT_TRUE(r.run(SELECT_NEXT));
        EXPECT_EQ(r.s.count(LOOKUP_251), k.asks ? 1 : 0);
        if ((k.byte & 7) == 7) {
            // Only the low three bits of the byte select a handler: $0B acts as 3 and $0A as 2.
            // Index 7 reads at 7 x 4 = 28, just past the seven patched longs.
            EXPECT_EQ(r.handler(), r.m.read32(NEXT_HANDLERS + 28));  // the word after the table
        } else {
            EXPECT_EQ(r.handler(), 0x00EE0000u + (k.byte & 7));
        }
        EXPECT_EQ(r.m.a(3), k.a3);
    }
}

TEST(NextStateSelection, PathTotalsOfTheHead) {
    struct Case {
        uint8_t related_index;
        bool lookup;
        int64_t cycles;
        uint64_t instructions;
    };
    // Index 2 makes no lookup call, so its total has no 16 cycles for the stub. With index 1 the
    // two answers differ by 6 cycles and one instruction, which tells the special-action path from
    // the own-type path.
    for (const Case& k : {Case{2, false, 186, 17}, Case{1, true, 62 + 16 + 216, 4 + 21}, Case{1, false, 62 + 16 + 210, 4 + 20}}) {
        SCOPED_TRACE(testing::Message() << int{k.related_index} << " " << k.lookup);
        ReactionMachine r;
        r.lookup_251 = k.lookup;
        r.set8(PLAYER_INDEX, k.related_index, RELATED);
        Counters before = counters();
        ASSERT_TRUE(r.run(SELECT_NEXT));
        expect_added(before, k.cycles, k.instructions);  // the stand-in of actor_lookup_251: 16 cycles
    }
}

}  // namespace
