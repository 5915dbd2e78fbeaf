// The timed stance, its release into the depth-shift chain, the action $222 states and the stance
// attack branches with their recovery handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <tuple>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

constexpr uint32_t STANCE_START = 0x039F20, STANCE = 0x039F4E, SET_STANCE_ACTION = 0x039FB4,
                   RELEASE = 0x03A0CE, CHAIN = 0x03A106, COUNT = 0x03A13A, END = 0x03A1B2, ACTION_222 = 0x03A1E0,
                   HANDLER_222 = 0x03A232, STATE_256 = 0x03A256, STATE_2DA = 0x03A2DA, CONTINUE_AFTER_MOVE = 0x03A728,
                   SELECT_MOVE_INDEX = 0x039722, DISPATCH_MOVE = 0x0397A2, SET_DECEL_BY_TYPE = 0x037784,
                   ATTACK_SOUND = 0x071B96, RESET_MOVE_STATE = 0x03BD7C;
constexpr uint32_t STANCE_MOVE = 0x07F000;  // the routine of move number 1 in the table $03A41C

struct StanceRig : MoveRig {
    uint8_t index = 0;
    StanceRig() {
        // Each start clears bit 6 of the object flags, so that every start must set it again.
        s.stand_in(SET_ACTION,
                   services::service_effects::both(services::service_effects::starts_action(),
                                                   services::service_effects::clears_end_and_action_flags()),
                   16, true);
        s.stand_in(SELECT_MOVE_INDEX, [this](services::ServiceContext& g) {
            g.d(0) = index;
            g.flag(FLAG_Z) = index == 0;
        });
        for (uint32_t plain : {DISPATCH_MOVE, SET_DECEL_BY_TYPE, ATTACK_SOUND, CONTINUE_AFTER_MOVE, STANCE_MOVE,
                               RESET_MOVE_STATE})
            s.stand_in(plain);
        // Move numbers: lane 1, facing 0, stick 3 gives move 1; the routine table names STANCE_MOVE.
        std::vector<uint16_t> zeros(32, 0);
        // The move table is read by bytes. It is zeroed first, so a stick value without an entry
        // of its own means no move; the patch after it must come second or it would be wiped. Its
        // word $0001 at offset 2 puts the 1 into byte 3, the entry for stick 3.
        m.patch_rom(0x03A3CC, zeros);
        m.patch_rom(0x03A3CC + 2, {0x0001});
        // Longword entries: number 0 is $00000000 and number 1 is $0007F000, which is STANCE_MOVE.
        m.patch_rom(0x03A41C, {0x0000, 0x0000, 0x0007, 0xF000});
        // A chain table is two count bytes followed by two longword speeds. This one has counts of
        // 2 and speeds $00010000 and $00020000; a fighter outside lane 1 gets the second speed
        // negated, $FFFE0000.
        m.patch_rom(0x03AE34, {0x0202, 0x0001, 0x0000, 0x0002, 0x0000});
        // Counts of 3 here, so a test can tell from SHIFT_COUNT which table was used: after the
        // first count in line, 2 is left with this table and 1 with $03AE34.
        m.patch_rom(0x03AF4C, {0x0303, 0x0000, 0x8000, 0x0000, 0x8000});
        m.write8(FIGHTER + LANE, 1);
    }
};

TEST(TimedStance, StartSetsTheStanceAndRunsTheFirstPass) {
    StanceRig r;
    r.m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
    r.m.write8(FIGHTER + FACING_HOLD, 0x80);
    r.m.write32(FIGHTER + VEL_Y, 5);
    r.pass(STANCE_START);
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), 0u);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x800u);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING), 0x80);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), 0x80);
    // The first pass has already taken one off, so the start itself sets 32.
    EXPECT_EQ(r.m.read8(FIGHTER + TIMER_167), 31);
    EXPECT_EQ(r.handler(), STANCE);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x22, 0x40}}));  // started once, kept on the pass
    EXPECT_EQ(r.s.count(UPDATE), 1);
}

TEST(TimedStance, StanceActionPairsAndRestartOnlyWhenChanged) {
    // Lane 1 takes the first action of a pair and the other lanes the second. Any non-zero
    // ALT_ACTIONS selects the pair $207/$208, as the value 5 shows.
    for (auto [lane, alt, action] : {std::tuple{1, 0, 0x22}, std::tuple{0, 0, 0x23}, std::tuple{1, 1, 0x207},
                                     std::tuple{2, 5, 0x208}}) {
        StanceRig r;
        r.m.write8(FIGHTER + LANE, static_cast<uint8_t>(lane));
        r.m.write8(FIGHTER + ALT_ACTIONS, static_cast<uint8_t>(alt));
        r.pass(SET_STANCE_ACTION);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{static_cast<uint16_t>(action), 0x40}}));
        r.s.clear();
        // The action now running is the one wanted, so it must not be started again, which would
        // restart its animation on each stance pass. Z set on return tells the caller that nothing
        // changed.
        r.pass(SET_STANCE_ACTION);
        EXPECT_EQ(r.s.count(SET_ACTION), 0);
        EXPECT_EQ(r.m.flag(FLAG_Z), 1);
    }
}

TEST(TimedStance, EachPassInItsOrderOfPrecedence) {
    struct Case {
        uint8_t timer, request, index, stick, low_bits, facing;
        uint32_t goes_to;
    };
    // Most cases leave the lower-ranked conditions switched on, so a wrong order would show. Timer
    // 1 wins over request, index and stick; then requests 1 and 2 win over the index, and the
    // index over the stick. Stick 3 finds move 1 with facing 0, but with facing $80 it reads byte
    // 16 + 3 = 19, which is 0. Stick $13 must also give move 1, so its upper bits are masked off.
    // Request 3 belongs to neither attack and leaves an ordinary pass.
    for (const Case& c : {Case{1, 1, 1, 3, 0x20, 0x80, 0x02A},  // timeout: action $2A
                          Case{5, 1, 1, 3, 0x20, 0x80, SET_DECEL_BY_TYPE}, Case{5, 2, 1, 3, 0x20, 0x80, SET_DECEL_BY_TYPE},
                          Case{5, 0, 1, 3, 0x20, 0x80, DISPATCH_MOVE}, Case{5, 0, 0, 3, 0x20, 0x00, STANCE_MOVE},
                          Case{5, 0, 0, 3, 0x20, 0x80, HIT_LIST}, Case{5, 0, 0, 0, 0x00, 0x00, 0x05A},
                          Case{5, 0, 0, 0x13, 0x00, 0x00, STANCE_MOVE}, Case{5, 3, 0, 0, 0x00, 0x80, HIT_LIST}}) {
        SCOPED_TRACE(testing::Message() << int(c.timer) << " " << int(c.request) << " " << int(c.index) << " "
                                        << int(c.stick) << " " << int(c.low_bits) << " " << int(c.facing));
        StanceRig r;
        for (uint32_t back : {0x03A46Au, 0x03A5E4u}) r.s.stand_in(back);
        r.m.write8(FIGHTER + TIMER_167, c.timer);
        r.m.write8(FIGHTER + CONTROL_REQUEST, c.request);
        r.index = c.index;
        r.s.stand_in(GET_SLOT_ENTRY, [c](services::ServiceContext& g) { g.d(7) = c.stick; });
        // ATTACK_BITS is a big-endian longword, so offset 3 is its lowest byte: $20 written here
        // is bit 5 of the longword.
        r.m.write8(FIGHTER + ATTACK_BITS + 3, c.low_bits);
        r.m.write8(FIGHTER + FACING, c.facing);
        r.m.write8(FIGHTER + FACING_SAVED, 0x80);
        // With the lane 1 stance action already running, the pass does not start it again, so the
        // first recorded action belongs to the branch under test.
        r.m.write16(FIGHTER + ACTION, 0x22);
        r.pass(STANCE);
        // goes_to has two meanings: below $100 it is the number of the first action started,
        // otherwise the address of a routine that must be among the calls.
        if (c.goes_to < 0x100) {
            ASSERT_FALSE(r.s.actions().empty());
            EXPECT_EQ(r.s.actions()[0].number, c.goes_to);
            if (c.goes_to == 0x05A) {
                EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x20u);  // the turn's attack bits
            }
        } else {
            const std::vector<uint32_t> calls = r.s.routines();
            EXPECT_NE(std::find(calls.begin(), calls.end(), c.goes_to), calls.end());
        }
    }
}

TEST(TimedStance, TimeoutReleasesIntoTheDepthShiftChain) {
    StanceRig r;
    r.m.write8(FIGHTER + TIMER_167, 1);
    // Lane 0 makes the release action $2D; the lane 1 case of the precedence test gets $2A.
    r.m.write8(FIGHTER + LANE, 0);
    r.pass(STANCE);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x2D, 0x40}}));
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x400u);
    EXPECT_EQ(r.handler(), RELEASE);
    // The release at the animation end: speed step 0, the speed reversed, the chain with $03AE34.
    r.s.clear();
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.m.write8(FIGHTER + SPEED_STEP, 7);
    r.s.stand_in(SET_VELOCITY_X_BY_FACING, [](services::ServiceContext& g) { g.write32(g.a(4) + VEL_X, g.d(0)); });
    r.m.patch_rom(0x039C24, {0x0001, 0x8000});
    r.m.write16(FIGHTER + ACTION, 0x2D);
    r.pass(RELEASE);
    EXPECT_EQ(r.m.read8(FIGHTER + SPEED_STEP), 0);
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0xFFFE8000u);
    EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), 1);  // 2 from $03AE34 (other lanes), one count in line
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), 0xFFFE0000u);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x2E, 0x40}}));  // the action plus one
    EXPECT_EQ(r.handler(), COUNT);
}

TEST(DepthShiftChain, CountsDownThenEndsTheMove) {
    StanceRig r;
    r.m.write8(FIGHTER + LANE, 1);
    r.m.write16(FIGHTER + ACTION, 0x40);
    // CHAIN is entered directly here, so the test must supply the table address in A0 that a
    // caller would have loaded.
    r.m.a(0) = 0x03AF4C;
    r.m.write8(FIGHTER + FACING, 0x80);
    // ATTACK_BITS starts at +190, so this longword fills the word before it and its upper half.
    // The word at +188 must survive while the full longword at +190 becomes $400.
    r.m.write32(FIGHTER + 188, 0x11111111);
    r.pass(CHAIN);
    EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), 2);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), 0x80);  // the facing saved
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x400u);
    EXPECT_EQ(r.m.read16(FIGHTER + 188), 0x1111);
    // The count is 2 after the first pass, 1 after this one and 0 after the next, which ends the
    // chain. The action goes up by one at both steps: $40 to $41 when the chain starts, $41 to $42
    // when it ends.
    r.pass(COUNT);
    r.m.write32(FIGHTER + VEL_X, 9);
    r.pass(COUNT);
    EXPECT_EQ(r.s.actions().size(), 2u);
    EXPECT_EQ(r.s.actions()[1].number, 0x42);
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
    // The fighter changes lane only when the count has run out, from 1 to 0 here.
    EXPECT_EQ(r.m.read8(FIGHTER + LANE), 0);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x80000000u);
    EXPECT_EQ(r.handler(), END);
    r.s.clear();
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.pass(END);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{RESET_MOVE_STATE, STOP_FIGHTER_MOTION}));
    EXPECT_EQ(r.handler(), END);  // it stays installed
}

TEST(DepthShiftChain, CountEndsAtZeroOrBelowAsASignedByte) {
    // The decrement is judged as a signed comparison, overflow included. $80 - 1 gives $7F, but as
    // -128 - 1 it is below zero and ends the count; $7F - 1 = $7E is positive and goes on. A plain
    // test of the result's sign bit would get $80 wrong.
    for (auto [count, ends] : {std::pair{0x80, true}, std::pair{0x81, true}, std::pair{1, true}, std::pair{2, false},
                               std::pair{0x7F, false}}) {
        StanceRig r;
        r.m.write8(FIGHTER + SHIFT_COUNT, static_cast<uint8_t>(count));
        r.m.write16(FIGHTER + ACTION, 0x40);
        r.pass(COUNT);
        EXPECT_EQ(r.s.count(SET_ACTION), ends ? 1 : 0) << count;
        if (ends) {
            EXPECT_EQ(r.s.actions()[0], (Action{0x41, 0x40}));
        }
    }
}

TEST(TimedStance, NonZeroFacingTakesTheSecondHalfOfTheMoveTable) {
    for (auto [facing, called] : {std::pair{0x80, true}, std::pair{0x00, false}}) {
        StanceRig r;
        r.m.patch_rom(0x03A3CC, {0x0000});          // stick 1, facing 0: no move
        // The second half begins 16 bytes in. The word $0001 puts its 1 into byte 17, which is
        // stick 1 of that half.
        r.m.patch_rom(0x03A3CC + 16, {0x0001});     // stick 1, a non-zero facing: move 1
        r.m.write8(FIGHTER + TIMER_167, 5);
        r.s.stand_in(GET_SLOT_ENTRY, [](services::ServiceContext& g) { g.d(7) = 1; });
        r.m.write8(FIGHTER + FACING, static_cast<uint8_t>(facing));
        // The saved facing equals the facing, so the turn cannot start and hide the result of the
        // table lookup.
        r.m.write8(FIGHTER + FACING_SAVED, static_cast<uint8_t>(facing));
        r.m.write16(FIGHTER + ACTION, 0x22);
        r.pass(STANCE);
        EXPECT_EQ(r.s.count(STANCE_MOVE), called ? 1 : 0) << facing;
    }
}

TEST(TimedStance, FlagPathAtTheAnimationEnd) {
    for (int lane : {1, 0}) {
        StanceRig r;
        r.m.write8(FIGHTER + LANE, static_cast<uint8_t>(lane));
        r.m.write8(FIGHTER + TIMER_167, 5);
        // With bit 5 set and the animation at its end, the pass goes back to the plain stance: the
        // attack bits return to $800, the stance action for the lane is started, and the pass
        // still finishes through HIT_LIST.
        r.m.write8(FIGHTER + ATTACK_BITS + 3, 0x20);
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        r.pass(STANCE);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x800u);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{static_cast<uint16_t>(lane == 1 ? 0x22 : 0x23), 0x40}}));
        EXPECT_EQ(r.s.count(HIT_LIST), 1);
    }
}

TEST(DepthShiftChain, BranchesBackLeaveAtTheBudget) {
    // With a budget of 0 a backward branch must leave with the PC at its target instead of running
    // on. A0 tells how far the code came: $03A15C loads the table address before branching to
    // CHAIN, while the other two branch to $03A15C and have not loaded it yet, so A0 stays 0.
    for (auto [entry, target, a0] : {std::tuple{0x03A15Cu, CHAIN, 0x03AF4Cu}, std::tuple{0x03A2BCu, 0x03A15Cu, 0u},
                                     std::tuple{0x03A340u, 0x03A15Cu, 0u}}) {
        StanceRig r;
        r.m.a(0) = 0;
        r.block(entry, 0);
        EXPECT_EQ(r.m.pc(), target);
        EXPECT_EQ(r.m.a(0), a0);
    }
}

TEST(Action222States, StartsWaitAndHandOverToTheChain) {
    // $03A200 enters ACTION_222 past the clearing of the eight motion fields, so these keep their
    // pattern. VSPEED and GRAVITY are cleared further on and come out as 0 for all four entries.
    for (auto [entry, all_motion] : {std::pair{ACTION_222, true}, std::pair{0x03A200u, false}, std::pair{STATE_256, true},
                                     std::pair{STATE_2DA, true}}) {
        for (int lane : {1, 0}) {
            StanceRig r;
            r.m.write8(FIGHTER + LANE, static_cast<uint8_t>(lane));
            const uint32_t motion[] = {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT};
            for (uint32_t field : motion) r.m.write32(FIGHTER + field, 0x11111111);
            r.m.write32(FIGHTER + VSPEED, 0x00030003);
            r.m.write32(FIGHTER + GRAVITY, 0x00030003);
            r.pass(entry);
            EXPECT_EQ(r.s.actions()[0].number, lane == 1 ? 0x222 : 0x225);
            for (uint32_t field : motion) EXPECT_EQ(r.m.read32(FIGHTER + field), all_motion ? 0u : 0x11111111u) << field;
            EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0u);
            EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), 0u);
            EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x400u);
            const uint32_t handler = entry == STATE_256 ? 0x03A2A8u : entry == STATE_2DA ? 0x03A32Cu : HANDLER_222;
            EXPECT_EQ(r.handler(), handler);
            // At the animation end: the variant speed (none for $03A232) and the chain with $03AF4C.
            r.s.clear();
            r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
            r.pass(handler);
            // The table $03AF4C gives 3 and the chain counts once in line, so 2 is left.
            EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), 2);
            EXPECT_EQ(r.m.read8(FIGHTER + SPEED_STEP), handler == 0x03A2A8u ? 1 : handler == 0x03A32Cu ? 2 : 0);
            EXPECT_EQ(r.handler(), COUNT);
        }
    }
}

TEST(StanceAttackBranches, BothBranchesThroughTheirRecovery) {
    struct Case {
        uint8_t request;
        uint16_t first, second;
        uint32_t bits, table, recover;
    };
    // The two branches have the same shape and differ in their numbers: the action pair, the
    // attack bits, the speed table passed in A0 and the recovery handler.
    for (const Case& c : {Case{1, 0x3D, 0x3E, 0x200, 0x03A4B6, 0x03A574}, Case{2, 0x4F, 0x50, 0x100, 0x03A630, 0x03A6EE}}) {
        StanceRig r;
        r.m.write8(FIGHTER + TIMER_167, 5);
        r.m.write8(FIGHTER + CONTROL_REQUEST, c.request);
        r.m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
        r.m.write32(FIGHTER + VEL_X, 0x11111111);
        r.m.write32(FIGHTER + VEL_Y, 0x11111111);
        r.pass(STANCE);
        EXPECT_EQ(r.s.calls_to(SET_DECEL_BY_TYPE).at(0).a(0), c.table);
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);  // stopped; the speed routine is stood in
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), 0u);
        EXPECT_EQ(r.s.actions()[0].number, c.first);
        EXPECT_EQ(r.s.count(ATTACK_SOUND), 1);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), c.bits);
        // The request is used up when the attack starts; left in place, it would still be there
        // for the next stance pass.
        EXPECT_EQ(r.m.read8(FIGHTER + CONTROL_REQUEST), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), 0x80);
        r.s.clear();
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        // The attack's own handler is taken from the field rather than named, so this step also
        // depends on the branch having installed one.
        r.pass(r.handler());
        EXPECT_EQ(r.s.actions()[0].number, c.second);
        EXPECT_EQ(r.handler(), c.recover);
        EXPECT_EQ(r.m.read8(FIGHTER + TIMER_167), 0);  // cleared with the recovery handler's store
        // The recovery polls a move index once, then hands over at the animation end.
        r.m.write8(FIGHTER + ANIM_FLAGS, 0);
        r.index = 4;
        r.s.clear();
        r.pass(c.recover);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 4);
        r.s.clear();
        r.pass(c.recover);
        // A non-zero MOVE_STEP stops further polling, so the index chosen first is kept until the
        // animation ends.
        EXPECT_EQ(r.s.count(SELECT_MOVE_INDEX), 0);
        r.s.clear();
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        r.pass(c.recover);
        // The hand-over is the only call of this pass: no update or hit list runs before
        // CONTINUE_AFTER_MOVE.
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{CONTINUE_AFTER_MOVE}));
    }
}

// These addresses lie off the normal paths, some of them inside longer instructions, so operand
// words are executed as instructions of their own. Registers and scratch memory are set up so that
// the effect of these odd decodings can be seen.
TEST(TimedStance, InnerEntries) {
    {
        StanceRig r;  // $03A048: ORI.B into -(A2), ORI.B into D1, action $23
        // The predecrement moves A2 to $101000 before the access. The byte there starts as 1, and
        // that bit must still be set in $2D, since ORI only adds bits.
        r.m.a(2) = 0x101001;
        r.m.write8(0x101000, 0x01);
        r.m.d(1) = 0;
        r.block(0x03A048);
        EXPECT_EQ(r.m.read8(0x101000), 0x2D);
        EXPECT_EQ(r.m.d(1), 0x87u);
        EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), 0x23);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03A062u);
    }
    {
        StanceRig r;  // $03A054: ORI.B into -(A3) and D6, D0 kept
        r.m.a(3) = 0x101001;
        r.m.d(0) = 0x0777;
        r.m.d(6) = 0;
        r.block(0x03A054);
        EXPECT_EQ(r.m.read8(0x101000), 0xEC);
        EXPECT_EQ(r.m.d(6), 0x7Fu);
        EXPECT_EQ(r.m.d(0), 0x0777u);
    }
    {
        StanceRig r;  // $03A000 with Z set keeps D0, with Z clear takes $5B
        r.m.d(0) = 0x5A;
        r.m.flag(FLAG_Z) = 1;
        r.block(0x03A000);
        // Only the low word is compared, because the action number is a word.
        EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), 0x5A);
        StanceRig q;
        q.m.d(0) = 0x5A;
        q.m.flag(FLAG_Z) = 0;
        q.block(0x03A000);
        EXPECT_EQ(static_cast<uint16_t>(q.m.d(0)), 0x5B);
    }
    {
        StanceRig r;  // $03A30A: ORI.L into D7, ANDI.B into -(A5), ORI.B into D6
        r.m.d(7) = 0;
        r.m.a(5) = 0x101001;
        r.m.write8(0x101000, 0xFF);
        r.block(0x03A30A);
        // The immediate is made of two instruction words read as data: $6704 is a BEQ.S and $303C
        // a MOVE.W of an immediate into D0.
        EXPECT_EQ(r.m.d(7), 0x6704303Cu);
        EXPECT_EQ(r.m.read8(0x101000), 0xEC);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03A31Eu);
    }
    {
        StanceRig r;  // $03A620: MOVE.B -(A0),-(A0)
        // Both operands predecrement the same register, source first: the byte is read at $101001
        // and written at $101000, and A0 ends two lower.
        r.m.a(0) = 0x101002;
        r.m.write8(0x101001, 0x5A);
        r.block(0x03A620);
        EXPECT_EQ(r.m.a(0), 0x101000u);
        EXPECT_EQ(r.m.read8(0x101000), 0x5A);
    }
    {
        StanceRig r;  // $03A156 and $03A41A
        r.m.d(1) = 0;
        r.block(0x03A156);
        EXPECT_EQ(r.m.d(1), 0xB7u);
        // $03A41A is the single word in front of the routine table at $03A41C; running it returns
        // to the caller.
        r.block(0x03A41A);
        EXPECT_EQ(r.m.pc(), CALLER);
    }
}

}  // namespace
