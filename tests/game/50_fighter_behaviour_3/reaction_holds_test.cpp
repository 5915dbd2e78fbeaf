// The hold chains after the struck outcomes: the move class, the request window and the wait
// for the animation end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

// Steps two parallel hold chains, A and B, through the same three stages. The chain start asks for
// the move class: class 2 opens a timed window in which requests are polled, and class 3 goes
// straight to the wait for the animation end. The chains differ in how they finish, since A calls
// RESET_MOVE_STATE while B clears the fields on its own path, and in the condition for the frame
// mark.
constexpr uint32_t CHAIN_A = 0x03BB28, WINDOW_A = 0x03BB44, WAIT_A = 0x03BB7C, CHAIN_B = 0x03BC80,
                   WINDOW_B = 0x03BC9C, WAIT_B = 0x03BCD4, RESET_MOVE_STATE = 0x03BD7C, END_REACTION_HOLD_B = 0x03BDA0;

struct HoldRig : MoveRig {
    HoldRig() { s.stand_in(RESET_MOVE_STATE); }
};

TEST(ReactionHolds, ClassTwoOpensAWindowOfNineCountedPasses) {
    for (auto [chain, window, wait] : {std::tuple{CHAIN_A, WINDOW_A, WAIT_A}, std::tuple{CHAIN_B, WINDOW_B, WAIT_B}}) {
        HoldRig r;
        r.s.move_class = 2;
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x20);
        r.pass(chain);
        EXPECT_EQ(r.handler(), window);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), 7);
        // The timer starts at 8 and the chain's own pass already counts it to 7. Eight more passes
        // take it to -1, read as 0xFF, and that step below zero, not zero itself, moves the
        // handler on to the wait.
        for (int p = 2; p <= 9; ++p) r.pass(window);
        EXPECT_EQ(r.handler(), wait);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), 0xFF);
        EXPECT_EQ(r.s.count(UPDATE), 9);
    }
}

TEST(ReactionHolds, WindowCountsOnlyWithBit4Or5AndOtherClassesWaitAtOnce) {
    for (auto [chain, window, wait] : {std::tuple{CHAIN_A, WINDOW_A, WAIT_A}, std::tuple{CHAIN_B, WINDOW_B, WAIT_B}}) {
        HoldRig r;
        r.s.move_class = 2;
        r.pass(chain);
        EXPECT_EQ(r.handler(), window);
        // With bits 4 and 5 clear the window stays open without counting or polling, so the timer
        // keeps its starting value of 8.
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), 8);
        EXPECT_EQ(r.s.count(GET_ACTION_REQUEST), 0);
        HoldRig q;
        q.s.move_class = 3;
        q.pass(chain);
        EXPECT_EQ(q.handler(), wait);
    }
}

TEST(ReactionHolds, RequestWithAMoveEndsTheHold) {
    for (uint32_t window : {WINDOW_A, WINDOW_B}) {
        HoldRig r;
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x10);
        r.m.write8(FIGHTER + MOVE_TIMER, 3);
        r.s.request = 4;
        // A request for which the lookup finds no move is run and ends the pass. When a move is
        // found, as in the second rig, the hold goes on and the timer drops from 3 to 2.
        r.s.lookup_finds_move = false;
        r.pass(window);
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_ACTION_REQUEST, LOOKUP_MOVE, RUN_REQUEST}));
        HoldRig q;
        q.m.write8(FIGHTER + ANIM_FLAGS, 0x10);
        q.m.write8(FIGHTER + MOVE_TIMER, 3);
        q.s.request = 4;
        q.pass(window);
        EXPECT_EQ(q.m.read8(FIGHTER + MOVE_TIMER), 2);  // a found move counts a pass
    }
}

TEST(ReactionHolds, WaitMarksTheStateTimerAndEndsAtTheAnimationEnd) {
    for (uint32_t wait : {WAIT_A, WAIT_B}) {
        HoldRig r;
        r.m.write8(FIGHTER + 110, 0x04);
        r.pass(wait);
        EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 0xFF);
        EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
        HoldRig q;
        q.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        for (uint32_t b : {TIMER_167, SHIFT_COUNT, MOVE_STEP, SPEED_STEP, LANE}) q.m.write8(FIGHTER + b, 5);
        q.pass(wait);
        if (wait == WAIT_A) {
            EXPECT_EQ(q.s.routines(), (std::vector<uint32_t>{RESET_MOVE_STATE, END_FIGHTER_MOVE}));
            EXPECT_EQ(q.s.calls()[0].return_address, 0x03BB98u);
        } else {
            EXPECT_EQ(q.s.routines(), (std::vector<uint32_t>{END_FIGHTER_MOVE}));
            EXPECT_EQ(q.m.read32(FIGHTER + ATTACK_BITS), 0x00001000u);
            for (uint32_t b : {TIMER_167, SHIFT_COUNT, MOVE_STEP, SPEED_STEP, LANE}) EXPECT_EQ(q.m.read8(FIGHTER + b), 0);
        }
    }
}

TEST(ReactionHolds, ChainATailMarksOnlyWithTheStateTimerSet) {
    // Chain A needs a nonzero state timer as well as a clear inhibit flag. The wait stage stores
    // 0xFF in that timer, which is what lets its own pass set the mark.
    for (auto [timer, inhibit, mark] : {std::tuple{0, 0, 0}, std::tuple{0xFF, 0, 1}, std::tuple{0xFF, 1, 0}}) {
        HoldRig r;
        r.m.write8(FIGHTER + STATE_TIMER, static_cast<uint8_t>(timer));
        r.m.write8(FIGHTER + MARK_INHIBIT, static_cast<uint8_t>(inhibit));
        r.block(0x03BBAA);
        EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), mark);
    }
    // Chain B's tail marks whenever +175 is 0.
    HoldRig r;
    r.block(0x03BD02);
    EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
}

TEST(ReactionHolds, InnerEntries) {
    {
        HoldRig r;
        // The operand lies 0x44D8 below A6, so this value places it at 0x104000, where the OR can
        // be read back. The entry then runs on into CHAIN_A and its first call.
        r.m.a(6) = 0x104000 + 0x44D8;
        r.m.write32(0x104000, 0x00000001);
        r.block(0x03BB20);
        EXPECT_EQ(r.m.read32(0x104000), 0x28BC0003u);
        EXPECT_EQ(r.m.pc(), SET_MOVE_CLASS);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03BB2Eu);
    }
    {
        HoldRig r;
        r.m.d(1) = 0x00;
        r.block(0x03BD0A);
        EXPECT_EQ(r.m.d(1), 0xB7u);
        EXPECT_EQ(r.m.pc(), CALLER);
    }
    for (bool z : {true, false}) {
        HoldRig r;
        // This entry lies behind the test of the inhibit flag, so the zero flag passed in decides
        // about the mark.
        r.m.flag(FLAG_Z) = z;
        r.block(0x03BD06);
        EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), z ? 1 : 0);
    }
    {
        HoldRig r;
        r.block(END_REACTION_HOLD_B, 0);
        EXPECT_EQ(r.m.pc(), 0x03BD84u);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x00001000u);
    }
}

}  // namespace
