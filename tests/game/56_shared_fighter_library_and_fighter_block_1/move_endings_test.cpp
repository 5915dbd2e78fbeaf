// The common endings of moves: end_fighter_move with the neutral set-up, the wait for the end of
// the action before it, and the child's finish that detaches it from its owner.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_1_fixture.h"

namespace {

using namespace block1;

// Bytes the neutral set-up clears, and the state a move leaves before it ends.
constexpr uint32_t CLEARED_BYTES[] = {206, 129, 130, 173, 169, 168, 175, 225, 133};

// Fixture for a fighter at the end of a move. The fields the neutral set-up changes start with
// values other than the expected ones, so a skipped write shows; +64 is a neighbour that must come
// through unchanged.
struct Ending : Block1 {
    Ending() {
        set_motion(0x01020304);
        m.write32(P1 + 64, 0x0A0B0C0D);  // not a motion long of the ending
        m.write32(P1 + 202, 0xFFFFFFFF);
        for (uint32_t f : CLEARED_BYTES) m.write8(P1 + f, 0x5A);
        m.write8(P1 + 128, 0x00);
        m.write8(P1 + HIT_CODE, 0x33);
        m.write8(P1 + CLOSING_MARK, 0);
    }
    // The complete state after an ending, shared by the tests that enter the ending directly and
    // those that reach it through the wait. +128 is the odd one out: it is set to $FF where the
    // other bytes are cleared.
    void expect_neutral() const {
        for (uint32_t f : motion_longs()) EXPECT_EQ(m.read32(P1 + f), 0u) << f;
        EXPECT_EQ(m.read32(P1 + 64), 0x0A0B0C0Du);
        EXPECT_EQ(m.read32(P1 + 202), 0u);
        for (uint32_t f : CLEARED_BYTES) EXPECT_EQ(m.read8(P1 + f), 0) << f;
        EXPECT_EQ(m.read8(P1 + 128), 0xFF);
        EXPECT_EQ(m.read8(P1 + HIT_CODE), 0);  // clear_attack_state ran
        EXPECT_EQ(m.read32(P1 + HANDLER), NEUTRAL);
        EXPECT_EQ(m.read8(P1 + CLOSING_MARK), 1);
    }
};

TEST(MoveEndings, EndFighterMoveStopsEverythingAndRunsOneNeutralStep) {
    Ending e;
    uint32_t handler_at_update = 0;
    // The handler long is captured during the update, since after the return it would read the
    // same whether it was installed before or after that call.
    e.s.stand_in(UPDATE_FIGHTER, [&handler_at_update](services::ServiceContext& g) { handler_at_update = g.m.read32(P1); });
    ASSERT_TRUE(e.m.call(END_MOVE));
    e.expect_neutral();
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    // The two return addresses are six bytes apart, the length of one JSR with a long address, so
    // the hit list call follows the update with nothing between them.
    EXPECT_EQ(e.s.calls_to(UPDATE_FIGHTER).at(0).return_address, 0x045750u);
    EXPECT_EQ(e.s.calls_to(HIT_LIST).at(0).return_address, 0x045756u);
    EXPECT_EQ(handler_at_update, NEUTRAL);  // installed before the update runs
}

// Entering here skips the clears of the first six motion longs. The remaining four are cleared and
// the rest of the set-up still runs, as the installed neutral handler shows.
TEST(MoveEndings, SecondEntryClearsOnlyTheLastFourMotionLongs) {
    Ending e;
    ASSERT_TRUE(e.m.call(0x0456FE));
    for (uint32_t f : {76u, 80u, 216u, 220u, 52u, 56u}) EXPECT_EQ(e.m.read32(P1 + f), 0x01020304u) << f;
    for (uint32_t f : {60u, 40u, 68u, 72u}) EXPECT_EQ(e.m.read32(P1 + f), 0u) << f;
    EXPECT_EQ(e.m.read32(P1 + HANDLER), NEUTRAL);
}

// The closing mark follows the clear of +175, so only a call that writes +175 keeps +183 unset.
TEST(MoveEndings, NeutralClosingMarkUnlessTheUpdateSets175) {
    Ending e;
    // The write comes after the set-up has cleared +175 and before the mark is decided, so it is
    // the 1 that the closing step sees. The mark then keeps the 0 given by the fixture.
    e.s.stand_in(UPDATE_FIGHTER, [](services::ServiceContext& g) { g.write8(g.a(4) + CLOSING_CHECK, 1); });
    ASSERT_TRUE(e.m.call(END_MOVE));
    EXPECT_EQ(e.m.read8(P1 + CLOSING_MARK), 0);
}

// Bit 7 of the animation flags means the action has ended; $7F shows that the other bits do not
// count. From the start the wait is installed as handler, while entry at the wait leaves the
// handler long alone until the action ends.
TEST(MoveEndings, FinishActionWaitsForTheEndOfTheAction) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t anim_flags;
        bool ended;
    };
    const Case cases[] = {
        {"playing, from the start", FINISH_ACTION, 0x7F, false},
        {"playing, from the wait", FINISH_WAIT, 0x00, false},
        {"ended, from the start", FINISH_ACTION, 0x80, true},
        {"ended, from the wait", FINISH_WAIT, 0x80, true},
        {"entered at $045906 while playing", 0x045906, 0x00, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ending e;
        e.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
        e.m.write32(P1 + HANDLER, 0x012345);
        // The fixture leaves $5A in +175, and a frame that is still waiting does not clear it.
        // Without this zero the closing mark expected below would not be set.
        e.m.write8(P1 + CLOSING_CHECK, 0);
        e.m.d(7) = 0x11223301;
        ASSERT_TRUE(e.m.call(c.entry));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));  // one pair in either case
        if (c.ended) {
            e.expect_neutral();
        } else {
            EXPECT_EQ(e.m.read32(P1 + HANDLER), c.entry == FINISH_ACTION ? FINISH_WAIT : 0x012345u);
            EXPECT_EQ(e.s.calls_to(UPDATE_FIGHTER).at(0).return_address, 0x045914u);
            EXPECT_EQ(e.s.calls_to(HIT_LIST).at(0).return_address, 0x04591Au);
            EXPECT_EQ(e.m.read32(P1 + HEIGHT), 0x01020304u);
            EXPECT_EQ(e.m.read8(P1 + CLOSING_MARK), 1);
        }
        // The entry at $045906 falls inside an instruction: it changes D7's low byte from $01 to
        // $7F, keeps the upper bytes, and goes on to the ending although bit 7 of the flags is
        // clear.
        EXPECT_EQ(e.m.d(7), c.entry == 0x045906 ? 0x1122337Fu : 0x11223301u);
    }
}

TEST(MoveEndings, BranchBackToEndFighterMoveStopsThereWhenTheBudgetIsSpent) {
    Ending e;
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    e.m.a(7) -= 4;
    // With a budget of 0 the block stops on the branch target before end_fighter_move has done
    // anything, so the height is still intact. The second run goes on to the first call, by which
    // time the height is cleared.
    e.m.run_block(FINISH_WAIT, 0);
    EXPECT_EQ(e.m.pc(), END_MOVE);
    EXPECT_EQ(e.m.read32(P1 + HEIGHT), 0x01020304u);
    e.m.run_block(FINISH_WAIT);
    EXPECT_EQ(e.m.pc(), CLEAR_ATTACK_STATE);  // ran on into end_fighter_move
    EXPECT_EQ(e.m.read32(P1 + HEIGHT), 0u);
}

// Fixture for a child object. A4 addresses the child's block, whose parent word $0400 is an offset
// from $100000 and so names the owner at $100400.
struct Child : Block1 {
    static constexpr uint32_t CHILD_BLOCK = 0x100600, OWNER = 0x100400;
    Child() {
        m.a(4) = CHILD_BLOCK;
        m.write16(CHILD_BLOCK + PARENT, 0x0400);
        m.write8(OWNER + CHILD, 1);
        m.write8(CHILD_BLOCK + 168, 0x77);
        m.write8(CHILD_BLOCK + FRAME_FLAGS, 0xFF);
    }
};

// The byte mark is called whether or not the action has ended. Only a playing child is then
// updated; one that has ended clears its owner's child byte and its own +168, and parks without an
// update or hit list in that frame.
TEST(MoveEndings, ChildFinishPlaysTheActionOutThenDetaches) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t anim_flags;
        bool ended;
    };
    const Case cases[] = {
        {"playing, from the start", FINISH_CHILD, 0x00, false},
        {"playing, from its state", 0x04592E, 0x7F, false},
        {"ended, from the start", FINISH_CHILD, 0x80, true},
        {"ended, from its state", 0x04592E, 0xFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Child k;
        k.m.write8(Child::CHILD_BLOCK + ANIM_FLAGS, c.anim_flags);
        k.m.write32(Child::CHILD_BLOCK + HANDLER, 0x04592E);
        ASSERT_TRUE(k.m.call(c.entry));
        EXPECT_EQ(k.s.calls_to(MARK_BYTE_168).at(0).return_address, 0x045934u);
        if (c.ended) {
            EXPECT_EQ(k.routines(), (std::vector<uint32_t>{MARK_BYTE_168}));
            EXPECT_EQ(k.m.read8(Child::OWNER + CHILD), 0);
            EXPECT_EQ(k.m.read8(Child::CHILD_BLOCK + 168), 0);
            // $FF becoming $EF means bit 4 alone was cleared; the other frame flags are preserved.
            EXPECT_EQ(k.m.read8(Child::CHILD_BLOCK + FRAME_FLAGS), 0xEF);
            EXPECT_EQ(k.m.read32(Child::CHILD_BLOCK + HANDLER), PARKED);
            EXPECT_EQ(k.m.a(3), Child::OWNER);
        } else {
            EXPECT_EQ(k.routines(), (std::vector<uint32_t>{MARK_BYTE_168, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(k.s.calls_to(UPDATE_FIGHTER).at(0).return_address, 0x045944u);
            EXPECT_EQ(k.s.calls_to(HIT_LIST).at(0).return_address, 0x04594Au);
            EXPECT_EQ(k.m.read8(Child::OWNER + CHILD), 1);
            EXPECT_EQ(k.m.read32(Child::CHILD_BLOCK + HANDLER), 0x04592Eu);
            EXPECT_EQ(k.m.read8(Child::CHILD_BLOCK + CLOSING_MARK), 1);
        }
    }
}

// An owner offset with its top bit set is sign-extended: the owner lies below $100000.
TEST(MoveEndings, ChildOwnerOffsetIsSignExtended) {
    Child k;
    // $FF00 as a signed word is -$100, giving $100000 - $100 = $0FFF00 in A3. The usual owner is
    // therefore not touched and keeps its child byte of 1.
    k.m.write16(Child::CHILD_BLOCK + PARENT, 0xFF00);
    k.m.write8(Child::CHILD_BLOCK + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(k.m.call(0x04592E));
    EXPECT_EQ(k.m.a(3), 0x0FFF00u);
    EXPECT_EQ(k.m.read8(Child::OWNER + CHILD), 1);
}

// $045942 is the last word of the update's JSR: ROXR.B #5,D4, then the hit list call.
TEST(MoveEndings, ChildCallOperandEnteredAsCode) {
    Child k;
    k.m.d(4) = 0x12345611;  // 0001 0001: the last bit out is bit 4, a 1
    // X is rotated in with the byte, so it must be known. From $11 with X clear, the five steps
    // give $08, $84, $42, $21 and $10, and the last one shifts a 1 into X and C.
    set_ccr(k.m, 0x00);
    k.m.run_block(0x045942);
    EXPECT_EQ(k.m.pc(), HIT_LIST);
    EXPECT_EQ(k.m.d(4), 0x12345610u);
    EXPECT_EQ(ccr(), 0x11);  // X and C from the last bit out
    EXPECT_EQ(k.m.read32(k.m.a(7)), 0x04594Au);
}

}  // namespace
