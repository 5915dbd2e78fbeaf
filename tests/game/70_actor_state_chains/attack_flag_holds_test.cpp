// The opponent-open test, the attack-flag holds, the attack choice from the other fighter's
// hit code with its banked class read, and the timed attack-flag chains.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// Enters 68000 program code at fixed addresses in an emulated machine and checks the fighter
// fields, control block and registers that come out. The tests set up a HoldMachine: the other
// fighter's fields go in through OPPONENT, table bytes go into ROM, and a field that must change
// or survive gets a marker value first. A routine is then entered by state, run, call or block,
// the last for checks on where one stretch of code stops. The open test and the choice from the
// hit code are checked alone as well as through the holds and the two chains that use them. In the
// chains the order of calls matters, since the countdown and the state long carry over from one
// frame to the next.
constexpr uint32_t OPEN_TEST = 0x05F070, HOLD_80 = 0x05EEAA, HOLD_40 = 0x05EED6, WAIT_20 = 0x05EF3C,
                   HOLD = 0x05EF02, HOLD_INNER = 0x05EF08, BIT_16_SET = 0x05EF62, BIT_16_CLEAR = 0x05EF76,
                   CHOOSE = 0x05F028, READ_CLASS = 0x05F0B0, RESELECT = 0x05F0FA, HIT_TABLE = 0x05F11C,
                   CLASS_TABLE = 0x2C457E, BANK_0 = 0x100000, START_A = 0x05EF82, CHOICE_A = 0x05EF8E,
                   START_B = 0x05EFCA, CHOICE_B = 0x05EFD6, CHOICE_BIT_6 = 0x05F010, CHOICE_B_BRANCH = 0x05EFFA,
                   CHOICE_B_INNER = 0x05F000;

struct HoldMachine : RequestChainMachine {
    // The hit-code table byte of a code, and the bank-0 class row of the other fighter's type.
    // Codes from $66 on read past the table into placed code, as data: the codes of $80 and up,
    // which show how many bits of the code index it, need test bytes there.
    void hit_byte(uint8_t hit_code, uint8_t value) {
        // The code is added as an unsigned byte, so $93 lands at $05F11C + $93 = $05F1AF and never
        // before the table.
        const uint32_t at = HIT_TABLE + hit_code;
        if (hit_code < 0x66) {
            rom_byte(at, value);
            return;
        }
        // This range already holds code, so the other byte of the word has to survive. The 68000
        // is big-endian: an odd address is the low byte of its word and an even one the high byte.
        // Code $C5 gives $05F1E1, so the word at $05F1E0 keeps its high byte and takes the value
        // in its low one.
        const uint16_t word = m.read16(at & ~1u);
        m.patch_placed_rom(at & ~1u, {static_cast<uint16_t>(at & 1 ? (word & 0xFF00) | value : (word & 0x00FF) | value << 8)});
    }
    // Builds both steps of the lookup: the type's pointer in the class table, then the byte in the
    // row it points to. The program sees the bank at $200000, while the patch goes to BANK_0 in
    // ROM, hence the subtraction. For type 5 the row is $2D0500, its pointer is written at
    // $1C4592, and index $13 falls at $1D0513. Rows are $100 apart, so an 8-bit index stays inside
    // its own type's row.
    void class_byte(uint16_t type, uint8_t index, uint8_t value) {
        const uint32_t row = 0x2D0000 + 0x100u * type;
        rom_long(BANK_0 + (CLASS_TABLE - 0x200000) + 4u * type, row);
        rom_byte(BANK_0 + (row - 0x200000) + index, value);
    }
};

TEST(AttackFlagHolds, TheOpenTestReadsBit6ThenTheOtherFightersFlagsAndData) {
    struct Case {
        const char* what;
        uint8_t handler_flags;
        uint32_t other_flags;  // the long at +202
        uint16_t type;
        uint32_t other_data;   // the long at +198
        bool open;
    };
    // $EE000000 leaves out bits 28 and 24, which is why $11FFFFFF stays open. The first case would
    // close on its flags and on its kind 9 data, so it shows that bit 6 overrides both. The open
    // cases of kinds 2 and 9 set all the data bits apart from those cleared for the case:
    // $FFDFFFFF lacks bit 21, $FFBF3FFF lacks bits 22, 15 and 14.
    const Case cases[] = {
        {"bit 6 opens at once", 0x40, 0xEE000000, 9, 0x0040C000, true},
        {"a bit of $EE000000 closes", 0, 0x02000000, 1, 0, false},
        {"bits outside $EE000000", 0, 0x11FFFFFF, 1, 0xFFFFFFFF, true},
        {"kind 2 with bit 21", 0, 0, 2, 0x00200000, false},
        {"kind 2 without bit 21", 0, 0, 2, 0xFFDFFFFF, true},
        {"kind 9 with $00400000", 0, 0, 9, 0x00400000, false},
        {"kind 9 with $00004000", 0, 0, 9, 0x00004000, false},
        {"kind 9 without", 0, 0, 9, 0xFFBF3FFF, true},
        {"kind 3 ignores the data", 0, 0, 3, 0xFFFFFFFF, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HoldMachine c;
        c.set_f8(tb::HANDLER_FLAGS, k.handler_flags);
        c.set_f32(tb::ATTACK_FLAGS, k.other_flags, OPPONENT);
        c.set_f16(tb::TYPE, k.type, OPPONENT);
        c.set_f32(tb::ATTACK_DATA, k.other_data, OPPONENT);
        // X goes in set so that the last check can tell a routine that leaves it alone from one
        // that clears it.
        c.m.flag(FLAG_X) = 1;
        ASSERT_TRUE(c.state(OPEN_TEST));
        // The answer is a full long, -1 for open and 0 for closed, and Z agrees with it, so a
        // caller can branch without testing D0.
        EXPECT_EQ(c.m.d(0), k.open ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(c.m.flag(FLAG_Z), k.open ? 0 : 1);
        EXPECT_EQ(c.m.flag(FLAG_X), 1);
    }
}

TEST(AttackFlagHolds, TheHeadsEndWhenClosedOrQuietElseArmTheirFlagAndStick) {
    struct Head {
        uint32_t entry, flag;
        uint8_t stick;
        bool countdown;
        uint32_t next;
    };
    // The first two heads share the hold as their next state and arm the countdown; the third
    // waits on bit 16 instead and must leave the countdown as it found it.
    for (const Head& h : {Head{HOLD_80, 0x80, 7, true, HOLD}, Head{HOLD_40, 0x40, 6, true, HOLD},
                          Head{WAIT_20, 0x20, 7, false, BIT_16_SET}}) {
        SCOPED_TRACE(testing::Message() << std::hex << h.entry);
        HoldMachine closed;
        // Bit 31 belongs to the closing mask. The attack is switched on as well, so only the
        // closed test can be what ends the head, and the zero call count shows that this test
        // comes before the attack fields are read.
        closed.set_f32(tb::ATTACK_FLAGS, 0x80000000, OPPONENT);
        closed.other_fighter_attacks = true;
        ASSERT_TRUE(closed.state(h.entry));
        EXPECT_TRUE(closed.ended());
        EXPECT_EQ(closed.s.count(READ_OTHER_ATTACK_FIELDS), 0);

        // Open, but with no attack from the other fighter: the head still ends.
        HoldMachine quiet;
        ASSERT_TRUE(quiet.state(h.entry));
        EXPECT_TRUE(quiet.ended());

        HoldMachine c;
        c.other_fighter_attacks = true;
        // With all ones beforehand, a result of exactly one flag proves that the head stores the
        // long instead of setting a bit in it. $3333 does the same job for the countdown.
        c.set_f32(tb::ATTACK_FLAGS, 0xFFFFFFFF);
        c.set_cb16(cb::COUNTDOWN, 0x3333);
        ASSERT_TRUE(c.state(h.entry));
        EXPECT_FALSE(c.ended());
        EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), h.flag);
        EXPECT_EQ(c.cb8(cb::STICK), h.stick);
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), h.countdown ? 4 : 0x3333);
        EXPECT_EQ(c.state_long(), h.next);
    }
}

TEST(AttackFlagHolds, TheHoldCountsFourQuietFramesAndEndsOnFlag3) {
    struct Case {
        const char* what;
        bool attacks;
        uint8_t handler_flags, flag_170;
        uint16_t countdown;
        bool ends;
        uint16_t after;
    };
    // The count goes down first and the hold ends when it reaches 0, so 1 is the last frame, while
    // 0 wraps to $FFFF and goes on. The last two cases fix the order: flag_170 = 3 is looked at
    // after the re-arm or the count, because the countdown reads 4 in one and 2 in the other
    // although both end.
    const Case cases[] = {
        {"the other attacks: re-armed", true, 0, 0, 1, false, 4},
        {"bit 6: re-armed", false, 0x40, 0, 1, false, 4},
        {"flag_170 = 2: re-armed", false, 0, 2, 1, false, 4},
        {"quiet, running", false, 0, 0, 4, false, 3},
        {"quiet, the last frame", false, 0, 0, 1, true, 0},
        {"quiet from 0 wraps", false, 0, 0, 0, false, 0xFFFF},
        {"flag_170 = 3 while attacking", true, 0, 3, 1, true, 4},
        {"flag_170 = 3 while counting", false, 0, 3, 3, true, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HoldMachine c;
        c.set_state(HOLD);
        c.other_fighter_attacks = k.attacks;
        c.set_f8(tb::HANDLER_FLAGS, k.handler_flags);
        c.set_f8(tbx::FLAG_170, k.flag_170);
        c.set_cb16(cb::COUNTDOWN, k.countdown);
        ASSERT_TRUE(c.state(HOLD));
        EXPECT_EQ(c.ended(), k.ends);
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), k.after);
    }
    // Closed ends it before any count.
    HoldMachine closed;
    // Byte 1 of the big-endian long holds bits 23 to 16, so $20 there is bit 21, which closes for
    // kind 2.
    closed.set_f16(tb::TYPE, 2, OPPONENT);
    closed.set_f8(tb::ATTACK_DATA + 1, 0x20, OPPONENT);
    closed.set_cb16(cb::COUNTDOWN, 4);
    ASSERT_TRUE(closed.state(HOLD));
    EXPECT_TRUE(closed.ended());
    EXPECT_EQ(closed.cb16(cb::COUNTDOWN), 4);

    // Inside the closed test's branch: BTST D3,(A2) and the attack-field call.
    HoldMachine inner;
    // BTST on a memory operand takes the bit number modulo 8. D3 = $0B therefore tests bit 3,
    // which $08 has set, and Z comes out clear. The countdown falling from 2 to 1 shows that the
    // entry then runs on into the hold's quiet count.
    inner.m.a(2) = 0x109000;
    inner.m.d(3) = 0x0B;
    inner.m.write8(0x109000, 0x08);
    inner.set_cb16(cb::COUNTDOWN, 2);
    ASSERT_TRUE(inner.state(HOLD_INNER));
    EXPECT_EQ(inner.s.count(READ_OTHER_ATTACK_FIELDS), 1);
    EXPECT_EQ(inner.cb16(cb::COUNTDOWN), 1);
}

TEST(AttackFlagHolds, Bit16SetThenClearEndsTheWait) {
    HoldMachine c;
    c.set_state(BIT_16_SET);
    // All bits but 16 are set, so no other bit can end the first wait. The same value later ends
    // the second wait, because bit 16 is then the one that is clear.
    c.set_f32(tb::ATTACK_BITS, 0xFFFEFFFF);
    ASSERT_TRUE(c.state(BIT_16_SET));
    EXPECT_EQ(c.state_long(), BIT_16_SET);
    c.set_f32(tb::ATTACK_BITS, 0x00010000);
    ASSERT_TRUE(c.state(BIT_16_SET));
    EXPECT_EQ(c.state_long(), BIT_16_CLEAR);
    // Bit 16 is still set here, so the second state has to hold for this frame.
    ASSERT_TRUE(c.state(BIT_16_CLEAR));
    EXPECT_FALSE(c.ended());
    c.set_f32(tb::ATTACK_BITS, 0xFFFEFFFF);
    ASSERT_TRUE(c.state(BIT_16_CLEAR));
    EXPECT_TRUE(c.ended());
}

TEST(AttackFlagHolds, TheChoiceFollowsTheHitCodeTableSigned) {
    struct Case {
        uint8_t table;
        uint32_t flag;
        uint8_t stick;
    };
    // A byte of 1 gives flag $80 with stick 7, and the larger positive bytes tried give $40 with
    // stick 6. $7F is the largest positive signed byte; zero and negative bytes take the class
    // path in the next test.
    for (const Case& k : {Case{1, 0x80, 7}, Case{2, 0x40, 6}, Case{0x7F, 0x40, 6}}) {
        SCOPED_TRACE(int(k.table));
        HoldMachine c;
        c.set_f8(tb::HIT_CODE, 0xC5, OPPONENT);
        c.hit_byte(0xC5, k.table);  // all 8 bits of the hit code index this table
        c.m.write16(control_block::BANK_SELECT, 1);
        c.s.clear();
        ASSERT_TRUE(c.m.call(CHOOSE));
        EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), k.flag);
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_EQ(c.m.read16(0x200002), 1);  // still bank 1
    }
}

TEST(AttackFlagHolds, ZeroAndNegativeBytesTakeTheBankedClass) {
    struct Case {
        uint8_t table, class_byte;
        uint32_t flag;
    };
    // The class byte counts through its bits $38: $10 and $18 choose flag $40, while $00, $08 and
    // $20 choose $80. The bytes with other bits set check the mask: $D7 & $38 = $10 gives $40, and
    // $C7 & $38 = 0 gives $80.
    const Case cases[] = {{0, 0x10, 0x40}, {0x80, 0x18, 0x40}, {0xFF, 0xD7, 0x40}, {0, 0x08, 0x80},
                          {0, 0x20, 0x80}, {0x80, 0xC7, 0x80}, {0, 0x00, 0x80}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.table) << " " << int(k.class_byte));
        HoldMachine c;
        c.set_f16(tb::TYPE, 5, OPPONENT);
        c.set_f8(tb::HIT_CODE, 0x93, OPPONENT);
        c.hit_byte(0x93, k.table);
        c.class_byte(5, 0x13, k.class_byte);  // the low 7 bits of the hit code index the row
        // A decoy at the unmasked index. It differs from the real byte in bit 4, which lies inside
        // $38, so a lookup by $93 instead of $13 would fail the D5 check in each case.
        c.class_byte(5, 0x93, 0x10 ^ k.class_byte);
        ASSERT_TRUE(c.run(CHOOSE));
        EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), k.flag);
        EXPECT_EQ(c.cb8(cb::STICK), k.flag == 0x80 ? 7 : 6);
        EXPECT_EQ(c.m.read16(0x200002), 1);  // bank 1 again
        EXPECT_EQ(c.m.d(5) & 0xFFFF, k.class_byte & 0x38);
        EXPECT_EQ(c.m.d(0) & 0xFFFF, 0x2060);
        EXPECT_FALSE(c.bank_error);
    }
}

TEST(AttackFlagHolds, TheBankedReadLeavesTheWholeClassByteInD5) {
    HoldMachine c;
    c.set_f16(tb::TYPE, 12, OPPONENT);
    c.set_f8(tb::HIT_CODE, 0x7F, OPPONENT);
    c.class_byte(12, 0x7F, 0xC7);
    // The high word shows how wide the write is: the class byte arrives zero-extended in the low
    // word, $00C7, and $ABCD stays. The $38 mask is not applied yet at this point; that belongs to
    // the choice routine.
    c.m.d(5) = 0xABCDFFFF;
    ASSERT_TRUE(c.run(READ_CLASS));
    EXPECT_EQ(c.m.d(5), 0xABCD00C7u);
    EXPECT_EQ(c.m.a(0), 0x2D0000u + 0x100u * 12);
    EXPECT_EQ(c.m.d(0) & 0xFFFF, 0x2060);
    EXPECT_EQ(c.m.read16(0x200002), 1);
}

TEST(AttackFlagHolds, ABankThatNeverAnswersLeavesForTheErrorPath) {
    // Bank 0 answers with 1: the first poll never succeeds.
    HoldMachine c;
    // The word at offset 2 of the bank is what the program reads at $200002 once the bank is
    // switched in.
    c.m.patch_rom(0x100002, {1});
    c.m.write16(control_block::BANK_SELECT, 1);
    // The routine leaves for the error path and does not return to a caller, so the PC is set by
    // hand and the run is bounded by a limit.
    c.m.pc() = READ_CLASS;
    c.m.run_until(ROM_BANK_ERROR, 20'000'000);
    EXPECT_EQ(c.m.pc(), ROM_BANK_ERROR);
    EXPECT_EQ(c.m.d(0) & 0xFFFF, 0xFFFF);

    // Entered with 0 tries the second poll goes straight to the error path.
    HoldMachine z;
    // The try counter is the low word: 0 less one gives $FFFF, and the upper word $1234 is not
    // touched.
    z.m.d(0) = 0x12340000;
    z.m.run_block(RESELECT);
    EXPECT_EQ(z.m.pc(), ROM_BANK_ERROR);
    EXPECT_EQ(z.m.d(0), 0x1234FFFFu);
}

TEST(AttackFlagHolds, ChainARearmsOnBit6AndFlag2AndChoosesEveryFrame) {
    HoldMachine c;
    c.set_f8(tb::HIT_CODE, 4, OPPONENT);
    c.hit_byte(4, 1);
    // The head arms 4 and runs on into the choice state in the same call, so the first count is
    // already taken and 3 is left.
    ASSERT_TRUE(c.state(START_A));
    EXPECT_EQ(c.state_long(), CHOICE_A);
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 3);
    EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), 0x80u);
    // A quiet other fighter: chosen in the head's call and the next two, ended in the third.
    ASSERT_TRUE(c.state(CHOICE_A));
    ASSERT_TRUE(c.state(CHOICE_A));
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 1);
    EXPECT_FALSE(c.ended());
    // Cleared so that a choice made in the ending frame would show. The count reaches 0 first, and
    // the flags stay 0.
    c.set_f32(tb::ATTACK_FLAGS, 0);
    ASSERT_TRUE(c.state(CHOICE_A));
    EXPECT_TRUE(c.ended());
    EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), 0u);

    for (int rearm = 0; rearm < 3; ++rearm) {
        HoldMachine r;
        r.set_state(CHOICE_A);
        // One frame is left, so without a re-arm this call would end the chain. Each pass supplies
        // a single reason to re-arm, and the table byte 2 shows that the choice still follows in
        // that frame.
        r.set_cb16(cb::COUNTDOWN, 1);
        r.hit_byte(0, 2);
        if (rearm == 0) r.other_fighter_attacks = true;
        if (rearm == 1) r.set_f8(tb::HANDLER_FLAGS, 0x40);
        if (rearm == 2) r.set_f8(tbx::FLAG_170, 2);
        ASSERT_TRUE(r.state(CHOICE_A));
        EXPECT_EQ(r.cb16(cb::COUNTDOWN), 4);
        EXPECT_EQ(r.state_long(), CHOICE_A);
        EXPECT_EQ(r.f32(tb::ATTACK_FLAGS), 0x40u);
    }
    HoldMachine f;
    f.set_state(CHOICE_A);
    // The attack alone would re-arm and choose. flag_170 = 3 wins, and it ends the chain before
    // any choice, since the flags stay 0.
    f.other_fighter_attacks = true;
    f.set_f8(tbx::FLAG_170, 3);
    ASSERT_TRUE(f.state(CHOICE_A));
    EXPECT_TRUE(f.ended());
    EXPECT_EQ(f.f32(tb::ATTACK_FLAGS), 0u);
}

TEST(AttackFlagHolds, ChainBSwitchesOnBit6AndIgnoresFlag2) {
    HoldMachine c;
    c.hit_byte(0, 1);
    c.set_f8(tbx::FLAG_170, 2);
    ASSERT_TRUE(c.state(START_B));
    EXPECT_EQ(c.state_long(), CHOICE_B);
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 3);  // flag_170 = 2 does not re-arm here
    EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), 0x80u);
    // Both an attack and bit 6 are present now: the attack re-arms the count to 4, and bit 6 moves
    // the chain on to its other state.
    c.other_fighter_attacks = true;
    c.set_f8(tb::HANDLER_FLAGS, 0x40);
    c.set_f32(tb::ATTACK_FLAGS, 0);
    ASSERT_TRUE(c.state(CHOICE_B));
    EXPECT_EQ(c.state_long(), CHOICE_BIT_6);
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 4);
    EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), 0x80u);  // chosen in the same call
    c.other_fighter_attacks = false;
    // With the attack gone and one frame left, a state that counted would reach 0 and end here.
    c.set_cb16(cb::COUNTDOWN, 1);
    c.set_f32(tb::ATTACK_FLAGS, 0);
    ASSERT_TRUE(c.state(CHOICE_BIT_6));  // no open test and no count here
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 1);
    EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), 0x80u);
    EXPECT_EQ(c.s.count(READ_OTHER_ATTACK_FIELDS), 0);
    c.set_f8(tbx::FLAG_170, 3);
    ASSERT_TRUE(c.state(CHOICE_BIT_6));
    EXPECT_TRUE(c.ended());

    HoldMachine d;
    // Without bit 6 this state ends at once, even though nothing else asks for it.
    d.set_state(CHOICE_BIT_6);
    ASSERT_TRUE(d.state(CHOICE_BIT_6));
    EXPECT_TRUE(d.ended());

    HoldMachine q;
    q.set_state(CHOICE_B);
    q.set_cb16(cb::COUNTDOWN, 1);
    q.set_f8(tb::HANDLER_FLAGS, 0x40);
    ASSERT_TRUE(q.state(CHOICE_B));
    EXPECT_TRUE(q.ended());  // the count runs out before bit 6 is looked at
}

// A chain head arms its countdown and runs on into its state's call of the open test in one
// block; the entry inside chain B's flag_170 compare runs on to the RTS it shares.
TEST(AttackFlagHolds, TheHeadsAndTheInnerEntryRunAsOneBlockToTheirExit) {
    struct Case {
        uint32_t entry;
        uint64_t instructions;
        int64_t cycles;
        uint32_t next_pc;  // 0: the caller's return address
        uint32_t pushed;   // the return address of the call it left by, 0 for none
    };
    const Case cases[] = {
        {START_A, 3, 54, OPEN_TEST, 0x05EF92},
        {START_B, 3, 54, OPEN_TEST, 0x05EFDA},
        {CHOICE_B_INNER, 2, 48, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        HoldMachine c;
        // The inner entry works on the long at A2 + 24864, so A2 is set back by that much to land
        // on $109000. The two heads do not depend on it.
        c.m.a(2) = 0x109000 - 24864;
        // Read before the run, because the RTS takes it off the stack.
        const uint32_t caller = c.m.read32(c.m.a(7));
        Block b = c.block(k.entry);
        EXPECT_EQ(b.instructions, k.instructions);
        EXPECT_EQ(b.cycles, k.cycles);
        EXPECT_EQ(b.next_pc, k.next_pc ? k.next_pc : caller);
        if (k.pushed) {
            EXPECT_EQ(c.pushed(), k.pushed);
        }
    }
}

TEST(AttackFlagHolds, ChainBsInnerEntriesRunTheirBytes) {
    for (uint8_t z : {uint8_t{0}, uint8_t{1}}) {
        HoldMachine c;
        c.set_f8(tb::HANDLER_FLAGS, 0x40);
        // Z is the state the skipped compare would have left. The field has bit 6 set in both
        // passes, so a difference in the outcome can come only from the flag on entry: clear
        // switches the state, set leaves the state long at 0. Both ways go on to the choice.
        c.m.flag(FLAG_Z) = z;
        c.hit_byte(0, 2);
        ASSERT_TRUE(c.state(CHOICE_B_BRANCH));
        EXPECT_EQ(c.state_long(), z ? 0u : CHOICE_BIT_6);
        EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), 0x40u);
    }
    HoldMachine o;
    o.m.a(2) = 0x109000 - 24864;
    // The entry adds the bits $67000616 to the long: $10000001 becomes $77000617. That is neither
    // negative nor zero, so N and Z are both clear.
    o.m.write32(0x109000, 0x10000001);
    ASSERT_TRUE(o.state(CHOICE_B_INNER));
    EXPECT_EQ(o.m.read32(0x109000), 0x77000617u);
    EXPECT_EQ(o.m.flag(FLAG_N), 0);
    EXPECT_EQ(o.m.flag(FLAG_Z), 0);
}

}  // namespace
