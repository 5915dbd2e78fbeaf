// The slot move poll state, the open stances $31 and $36 with their chains, and the move input
// state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

constexpr uint32_t POLL_START = 0x03A75A, POLL = 0x03A7C4, STANCE_31 = 0x03A800, HANDLER_31 = 0x03A822,
                   INPUT_STATE = 0x03A908, INPUT_HANDLER = 0x03A912, STANCE_36 = 0x03A944, CHAIN_36 = 0x03A9AE,
                   HANDLER_37 = 0x03AA20, HANDLER_38 = 0x03AB14, SELECT_MOVE_INDEX = 0x039722,
                   DISPATCH_MOVE = 0x0397A2, CONTINUE_AFTER_MOVE = 0x03A728, SET_DECEL_BY_TYPE = 0x037784,
                   BRANCH_1 = 0x03A434, BRANCH_2 = 0x03A5B0;

struct OpenRig : MoveRig {
    uint8_t index = 0;
    OpenRig() {
        s.stand_in(SET_ACTION, services::service_effects::starts_action(), 16, true);
        s.stand_in(SELECT_MOVE_INDEX, [this](services::ServiceContext& g) {
            // The zero flag has to follow the index, because the handlers branch on it after the
            // call.
            g.d(0) = (g.d(0) & 0xFFFFFF00u) | index;
            g.flag(FLAG_Z) = index == 0;
        });
        for (uint32_t plain : {DISPATCH_MOVE, CONTINUE_AFTER_MOVE, SET_DECEL_BY_TYPE, BRANCH_1, BRANCH_2}) s.stand_in(plain);
        m.write8(FIGHTER + LANE, 1);
    }
};

TEST(OpenStances, PollStateStartsAndDispatchesAFoundIndex) {
    OpenRig r;
    r.m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
    r.m.write32(FIGHTER + VSPEED, 4);
    r.pass(POLL_START);
    EXPECT_EQ(r.s.actions()[0].number, 0x30);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x10u);
    EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0u);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
    EXPECT_EQ(r.handler(), POLL);
    EXPECT_EQ(r.s.count(UPDATE), 1);
    r.index = 2;
    r.s.clear();
    r.pass(POLL);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_SLOT_ENTRY, SELECT_MOVE_INDEX, DISPATCH_MOVE}));
    r.s.clear();
    // The index is still 2 here, yet the pass goes to the deceleration call: the animation end is
    // tested before the poll.
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.s.stand_in(0x03A800);  // the decelerating move's return point
    r.pass(POLL);
    EXPECT_EQ(r.s.calls_to(SET_DECEL_BY_TYPE).at(0).a(0), 0x03A870u);
}

TEST(OpenStances, Stance31RequestStepRefreshAndEnd) {
    struct Case {
        uint8_t request, step, anim;
        uint32_t last;
        uint16_t action;
    };
    // A request goes first, even with a step pending, as the case with request 2 and step 5 shows.
    // At the animation end a pending step is dispatched, and without one action 0x32 leads into
    // the input state. With neither a request nor the end bit the pass just updates.
    for (const Case& c : {Case{1, 0, 0x80, BRANCH_1, 0}, Case{2, 5, 0x80, BRANCH_2, 0}, Case{0, 0, 0, HIT_LIST, 0},
                          Case{0, 5, 0x80, DISPATCH_MOVE, 0}, Case{0, 0, 0x80, 0, 0x32}}) {
        OpenRig r;
        r.m.write8(FIGHTER + CONTROL_REQUEST, c.request);
        r.m.write8(FIGHTER + MOVE_STEP, c.step);
        r.m.write8(FIGHTER + ANIM_FLAGS, c.anim);
        r.m.write32(FIGHTER + VEL_X, 3);
        r.s.stand_in(INPUT_HANDLER + 0x10);  // $03A922: the input state's pass goes on there
        r.pass(HANDLER_31);
        if (c.action) {
            EXPECT_EQ(r.s.actions()[0].number, c.action);
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
            EXPECT_EQ(r.handler(), INPUT_HANDLER);
        } else {
            EXPECT_EQ(r.s.routines().back(), c.last) << int(c.request) << " " << int(c.step);
        }
    }
    OpenRig r;  // the start: action $31, then the handler's pass
    r.s.stand_in(0x03A844);
    r.pass(STANCE_31);
    EXPECT_EQ(r.s.actions()[0].number, 0x31);
    EXPECT_EQ(r.handler(), HANDLER_31);
}

TEST(OpenStances, Stance31DispatchKeepsTheUpperBitsOfD0) {
    OpenRig r;
    r.m.write8(FIGHTER + MOVE_STEP, 5);
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    // The step replaces the low byte alone, so 0x1203 with step 5 becomes 0x1205 and the 0x12
    // reaches the dispatcher.
    r.m.d(0) = 0x00001203;
    r.pass(HANDLER_31);
    EXPECT_EQ(r.s.calls_to(DISPATCH_MOVE).at(0).word(REG_D0), 0x1205);
}

TEST(OpenStances, InputStateDispatchesOrContinuesAfterTheMove) {
    OpenRig r;
    r.m.write8(FIGHTER + TIMER_167, 4);
    r.pass(INPUT_STATE);
    EXPECT_EQ(r.m.read8(FIGHTER + TIMER_167), 0);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_SLOT_ENTRY, SELECT_MOVE_INDEX, UPDATE, HIT_LIST}));
    r.index = 1;
    r.s.clear();
    r.pass(INPUT_HANDLER);
    EXPECT_EQ(r.s.routines().back(), DISPATCH_MOVE);
    r.s.clear();
    // The index is still 1, but the end bit is tested first, so neither the slot entry nor the
    // selection is asked for.
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.pass(INPUT_HANDLER);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{CONTINUE_AFTER_MOVE}));
}

TEST(OpenStances, Stance36ThroughItsChain) {
    OpenRig r;
    // The rig puts the fighter in lane 1; in lane 0 this start uses action 0x39, and the later
    // 0x03A9FE uses 0x3A.
    r.m.write8(FIGHTER + LANE, 0);
    r.m.write32(FIGHTER + HEIGHT, 3);
    r.pass(STANCE_36);
    EXPECT_EQ(r.s.actions()[0].number, 0x39);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 8u);
    EXPECT_EQ(r.m.read32(FIGHTER + HEIGHT), 0u);
    EXPECT_EQ(r.handler(), CHAIN_36);
    r.s.clear();
    // This is where the deceleration call returns. Stopping there keeps the next action out of
    // this pass; it gets its own rig below.
    r.s.stand_in(0x03A9FE);
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.pass(CHAIN_36);
    EXPECT_EQ(r.s.calls_to(SET_DECEL_BY_TYPE).at(0).a(0), 0x03AA6Eu);
    // $37/$3A from its return point, then the handler $03AA20.
    OpenRig q;
    q.m.write8(FIGHTER + LANE, 0);
    q.m.write8(FIGHTER + MOVE_STEP, 1);  // no refresh
    q.pass(0x03A9FE);
    EXPECT_EQ(q.s.actions()[0].number, 0x3A);
    EXPECT_EQ(q.handler(), HANDLER_37);
    OpenRig t;
    t.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    t.m.write32(FIGHTER + VEL_Y, 2);
    t.m.write8(FIGHTER + TIMER_167, 5);
    t.pass(HANDLER_37);
    EXPECT_EQ(t.s.actions()[0].number, 0x38);
    EXPECT_EQ(t.m.read8(FIGHTER + TIMER_167), 0);
    EXPECT_EQ(t.m.read32(FIGHTER + VEL_Y), 0u);
    EXPECT_EQ(t.handler(), HANDLER_38);
    EXPECT_EQ(t.s.routines().back(), HIT_LIST);  // the new action cleared the end bit: its first pass updates
    OpenRig v;  // a pending move step at the end of $37/$3A: the dispatcher with D0's low byte replaced
    v.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    v.m.write8(FIGHTER + MOVE_STEP, 5);
    v.m.d(0) = 0x12345600;
    v.pass(HANDLER_37);
    EXPECT_EQ(v.s.routines().back(), DISPATCH_MOVE);
    EXPECT_EQ(v.s.calls_to(DISPATCH_MOVE).at(0).d(0), 0x12345605u);
    EXPECT_EQ(v.s.count(SET_ACTION), 0);
    OpenRig u;
    u.index = 3;
    u.pass(HANDLER_38);
    EXPECT_EQ(u.s.routines().back(), DISPATCH_MOVE);
    OpenRig w;
    w.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    w.pass(HANDLER_38);
    EXPECT_EQ(w.s.routines(), (std::vector<uint32_t>{CONTINUE_AFTER_MOVE}));
}

TEST(OpenStances, SelectIndexBeforeTheRequestInTheChain) {
    OpenRig r;
    r.index = 2;
    // Both a found index and a request are present, and the index wins. Stance 0x31 differs: there
    // a request comes before the pending step.
    r.m.write8(FIGHTER + CONTROL_REQUEST, 1);
    r.pass(CHAIN_36);
    EXPECT_EQ(r.s.routines().back(), DISPATCH_MOVE);
    OpenRig q;
    q.m.write8(FIGHTER + CONTROL_REQUEST, 2);
    q.pass(CHAIN_36);
    EXPECT_EQ(q.s.routines().back(), BRANCH_2);
}

TEST(OpenStances, EntryInsideTheSlotEntryCall) {
    OpenRig r;
    r.m.d(3) = 0x01;
    // The entry lies inside the call instruction of HANDLER_38, so its operand runs as an OR into
    // D3 before the selection call is reached.
    r.block(0x03AB20);
    EXPECT_EQ(r.m.d(3), 0xB7u);
    EXPECT_EQ(r.m.pc(), SELECT_MOVE_INDEX);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03AB28u);
}

}  // namespace
