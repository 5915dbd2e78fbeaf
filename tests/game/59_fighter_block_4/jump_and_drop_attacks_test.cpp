// The jump-attack move ($04A00C) and the two drop attacks ($04A184, $04A2F8).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_4_fixture.h"

namespace {

using namespace block4;

// The landing of every airborne state: only a negative gravity_step result lands.
struct Landing {
    uint32_t state;
    uint16_t action;
};
// Each drop appears twice, once for the state that waits for the cue (0x04A268, 0x04A3AC) and once
// for the state after it (0x04A282, 0x04A3C6); both states of a pair must end in the same landing
// action.
const Landing LANDINGS[] = {{0x04A0FA, 0xC1}, {0x04A282, 0xC4}, {0x04A268, 0xC4}, {0x04A3C6, 0xC8}, {0x04A3AC, 0xC8}};

TEST(Block4JumpAndDrop, AirborneStatesLandOnlyOnANegativeStep) {
    for (const Landing& l : LANDINGS) {
        // 0 has to stay airborne here, unlike in the leap states of the leap-burst moves, where 0
        // already lands. 0x80000000 is the lowest 32-bit value and has a zero low word, so a test
        // of only that word would miss the landing.
        for (int32_t result : {0, 1, -1, static_cast<int32_t>(0x80000000)}) {
            SCOPED_TRACE(testing::Message() << l.state << " result " << result);
            Block4 b;
            b.gravity_result = result;
            // A nonzero pattern goes in first, so that motion_cleared() after a landing shows a
            // real change and not fields that were zero from the start.
            b.set_motion(0x11111111);
            b.m.write8(P1 + HIT_CODE, 0x52);
            ASSERT_TRUE(b.pass(l.state));
            if (result >= 0) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), l.state);
                EXPECT_TRUE(b.closed());
            } else {
                // A landing takes the place of the normal tail: UPDATE_FIGHTER and HIT_LIST are
                // absent, and END_AFTER_ANIMATION closes the pass instead.
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER,
                                                               SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
                EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u);
                EXPECT_TRUE(b.motion_cleared());
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{l.action}));
            }
        }
    }
}

TEST(Block4JumpAndDrop, JumpAttackPhases) {
    Block4 b;
    ASSERT_TRUE(b.pass(0x04A00C));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00040000}));
    EXPECT_TRUE(b.new_hit_code(0x52));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xBE}));
    // The start installs the phase 1 state and goes no further in this pass; the later phases are
    // entered directly below, each on a new Block4, so no phase depends on what the one before it
    // left.
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04A042u);

    // Phase 1 ends: the dash and, in the same pass, phase 2's tail.
    Block4 d;
    // Bit 7 of ANIM_FLAGS is the end-of-animation signal that the phases wait for.
    d.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(d.pass(0x04A042));
    EXPECT_EQ(d.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_VEL_X, UPDATE_FIGHTER, HIT_LIST}));
    // The dash stores 0x40000000 and the jump below stores 0x00400000. Both checks compare the
    // whole long, so a bit left over from another phase would fail them.
    EXPECT_EQ(d.m.read32(P1 + ATTACK_BITS), 0x40000000u);
    EXPECT_EQ(d.actions(), (std::vector<uint16_t>{0xBF}));
    // Speeds are 16.16 fixed point: 0x00040000 is 4.0 for the dash, and the jump below uses 5.0
    // across, 4.5 (0x00048000) up and a gravity of 0.25 (0x00004000).
    EXPECT_EQ(d.d0_at(SET_VEL_X), 0x00040000u);
    EXPECT_EQ(d.m.read32(P1 + HANDLER), 0x04A090u);

    // Phase 2 ends: the jump, its sound and, in the same pass, the first airborne step.
    Block4 j;
    j.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(j.pass(0x04A090));
    // The order differs from the dash: here the speed is set before the action, there the action
    // comes first. The single GRAVITY_STEP shows that the airborne state already runs in the pass
    // that launches the jump.
    EXPECT_EQ(j.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(j.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(j.m.read32(P1 + GRAVITY), 0x00004000u);
    EXPECT_EQ(j.m.read32(P1 + VSPEED), 0x00048000u);
    EXPECT_EQ(j.d0_at(SET_VEL_X), 0x00050000u);
    EXPECT_EQ(j.actions(), (std::vector<uint16_t>{0xC0}));
    EXPECT_EQ(j.sounds(), (std::vector<uint16_t>{0x1A12}));
    EXPECT_EQ(j.m.read32(P1 + HANDLER), 0x04A0FAu);

    // Neither phase goes on before its animation ends; the airborne cue is queued and cleared.
    for (uint32_t state : {0x04A042u, 0x04A090u}) {
        Block4 w;
        ASSERT_TRUE(w.pass(state));
        EXPECT_EQ(w.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(w.m.read32(P1 + HANDLER), state);
    }
    Block4 c;
    c.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(c.pass(0x04A0FA));
    EXPECT_EQ(c.sounds(), (std::vector<uint16_t>{0x1E2A}));
    EXPECT_EQ(c.m.read8(P1 + ACTION_FLAGS), 0);
}

TEST(Block4JumpAndDrop, DropAttacksLaunchDownwardAndPlayTheCueSoundOnce) {
    // Drop A keeps its facing and resets the flags inline; it negates 6.0 for any facing bit.
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}, uint8_t{0x01}}) {
        SCOPED_TRACE(int(facing));
        Block4 b;
        b.set_motion(0x11111111);
        b.m.write8(P1 + FACING, facing);
        // FACING_SAVED starts at a value that none of the facings has, so the check below proves
        // that the start copied FACING into it.
        b.m.write8(P1 + FACING_SAVED, 0x77);
        b.m.write8(P1 + 133, 0);
        // These three bytes start nonzero because the start has to zero them itself;
        // RESET_ACTION_FLAGS is not in this move's call list, while drop B does call it.
        for (uint32_t f : {161u, 170u, 171u}) b.m.write8(P1 + f, 0x99);
        // Of 0xF5 only 0x15 is left: bits 5 to 7 are cleared and the set bits 0, 2 and 4 stay. The
        // same byte must reach SET_ATTACK_DATA in the low byte of D1 with the upper 24 bits
        // untouched, so 0xABCDEF00 becomes 0xABCDEF15.
        b.m.write8(P1 + MOVE_FLAGS, 0xF5);
        b.m.d(1) = 0xABCDEF00;
        ASSERT_TRUE(b.pass(0x04A184));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ATTACK_DATA, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        for (uint32_t f : {52u, 56u, 60u, 68u, 72u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
        // The start stops only part of the motion: these five longs keep the pattern while the
        // five above go to zero. Drop B is held to the same split.
        for (uint32_t f : {76u, 80u, 216u, 220u, 40u}) EXPECT_EQ(b.m.read32(P1 + f), 0x11111111u) << f;
        EXPECT_EQ(b.m.read8(P1 + FACING), facing);
        EXPECT_EQ(b.m.read8(P1 + FACING_SAVED), facing);
        EXPECT_EQ(b.m.read8(P1 + 133), 0x80);
        for (uint32_t f : {161u, 170u, 171u}) EXPECT_EQ(b.m.read8(P1 + f), 0) << f;
        EXPECT_EQ(b.m.read8(P1 + MOVE_FLAGS), 0x15);
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(1), 0xABCDEF15u);
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00020000}));
        EXPECT_TRUE(b.new_hit_code(0x56));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC2}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A23}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04A1FEu);

        Block4 l;
        l.m.write8(P1 + FACING, facing);
        l.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(l.pass(0x04A1FE));
        // 6.0 is stored straight into VEL_X, so no SET_VEL_X appears in the call list below. Its
        // negation is 0 - 0x00060000 = 0xFFFA0000.
        EXPECT_EQ(l.m.read32(P1 + VEL_X), facing ? 0xFFFA0000u : 0x00060000u);
        EXPECT_EQ(l.m.read32(P1 + GRAVITY), 0x00004000u);
        // 0xFFFE0000 is -2.0. The jump attack starts with a positive VSPEED, so the negative sign
        // sends the fighter down from the first step.
        EXPECT_EQ(l.m.read32(P1 + VSPEED), 0xFFFE0000u);
        EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0xC3}));
        EXPECT_EQ(l.sounds(), (std::vector<uint16_t>{0x1A3E}));
        EXPECT_EQ(l.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, GRAVITY_STEP,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(l.m.read32(P1 + HANDLER), 0x04A268u);
    }

    // Drop B: reset_action_flags, then 7.0 through set_velocity_x_by_facing.
    Block4 f;
    f.set_motion(0x11111111);
    ASSERT_TRUE(f.pass(0x04A2F8));
    EXPECT_EQ(f.routines(), (std::vector<uint32_t>{RESET_ACTION_FLAGS, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
    for (uint32_t v : {52u, 56u, 60u, 68u, 72u}) EXPECT_EQ(f.m.read32(P1 + v), 0u) << v;
    for (uint32_t v : {76u, 80u, 216u, 220u, 40u}) EXPECT_EQ(f.m.read32(P1 + v), 0x11111111u) << v;
    EXPECT_EQ(f.attack_values(), (std::vector<uint32_t>{0x00010000}));
    EXPECT_TRUE(f.new_hit_code(0x5A));
    EXPECT_EQ(f.actions(), (std::vector<uint16_t>{0xC6}));
    EXPECT_EQ(f.sounds(), (std::vector<uint16_t>{0x1A23}));
    EXPECT_EQ(f.m.read32(P1 + HANDLER), 0x04A34Cu);
    // Drop B falls harder than drop A: its VSPEED 0xFFFC8000 is -3.5 and its gravity 0x00007000 is
    // 0.4375, against -2.0 and 0.25.
    Block4 g;
    g.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(g.pass(0x04A34C));
    EXPECT_EQ(g.m.read32(P1 + GRAVITY), 0x00007000u);
    EXPECT_EQ(g.m.read32(P1 + VSPEED), 0xFFFC8000u);
    EXPECT_EQ(g.d0_at(SET_VEL_X), 0x00070000u);
    EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0xC7}));
    EXPECT_EQ(g.sounds(), (std::vector<uint16_t>{0x1A3E}));
    EXPECT_EQ(g.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(g.m.read32(P1 + HANDLER), 0x04A3ACu);

    // The cue: once, then the state without the cue test.
    struct Cue {
        // The state tests bit 0 of ACTION_FLAGS; after is the state installed once that bit has
        // been seen.
        uint32_t state, after;
    };
    for (const Cue& c : {Cue{0x04A268, 0x04A282}, Cue{0x04A3AC, 0x04A3C6}}) {
        Block4 q;
        q.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(q.pass(c.state));
        EXPECT_EQ(q.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(q.sounds(), (std::vector<uint16_t>{0x1E2B}));
        EXPECT_EQ(q.m.read32(P1 + HANDLER), c.after);
        // With no cue the handler must stay, so that the test is made again in the next pass.
        Block4 n;
        ASSERT_TRUE(n.pass(c.state));
        EXPECT_EQ(n.m.read32(P1 + HANDLER), c.state);
        // The second state neither sounds nor clears the bit, so a cue that is set again during
        // the same fall stays silent. This is how the sound is kept to one.
        Block4 a;
        a.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(a.pass(c.after));
        EXPECT_TRUE(a.sounds().empty());
        EXPECT_EQ(a.m.read8(P1 + ACTION_FLAGS), 0x01);
    }
}

TEST(Block4JumpAndDrop, StrayEntries) {
    // $04A008: $28 into D4, then the reset call.
    Block4 a;
    // The stray entries OR their constants into registers and memory, so the targets start nonzero
    // to tell an OR from a plain load: 0x01 | 0x28 = 0x29.
    a.m.d(4) = 0x01;
    a.m.pc() = 0x04A008;
    a.m.run_block(0x04A008);
    EXPECT_EQ(a.m.d(4), 0x29u);
    EXPECT_EQ(a.m.pc(), RESET_FIGHTER_ACTION);

    // $04A020 and $04A320: the word at A2 ORed with $00B4 (A2 on by two from $04A320), then the
    // clears and the action of the move.
    struct Or {
        uint32_t entry, a2_after;
        uint16_t action;
    };
    for (const Or& o : {Or{0x04A020, 0x104000, 0xBE}, Or{0x04A320, 0x104002, 0xC6}}) {
        Block4 b;
        b.m.a(2) = 0x104000;
        // 0x0101 | 0x00B4 = 0x01B5. Only the entry at 0x04A320 moves A2 on, by the size of the
        // word.
        b.m.write16(0x104000, 0x0101);
        b.m.write8(P1 + HIT_CODE, 0x99);
        ASSERT_TRUE(b.m.call(o.entry));
        EXPECT_EQ(b.m.read16(0x104000), 0x01B5);
        EXPECT_EQ(b.m.a(2), o.a2_after);
        // The hit code keeps its seed because these entries lie past the store, while the two
        // bytes at 168 and 169 are still cleared.
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x99);
        EXPECT_EQ(b.m.read8(P1 + 168), 0);
        EXPECT_EQ(b.m.read8(P1 + 169), 0);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{o.action}));
    }

    // $04A0F0: 2 into D7, then the airborne state.
    Block4 c;
    c.m.d(7) = 0x10;
    ASSERT_TRUE(c.m.call(0x04A0F0));
    EXPECT_EQ(c.m.d(7), 0x12u);
    EXPECT_EQ(c.m.read32(P1 + HANDLER), 0x04A0FAu);
    EXPECT_EQ(c.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));

    // $04A124: a byte moved down by one through A0, then the closing mark.
    Block4 d;
    // A0 is lowered before the read and again before the write: it reads at 0x10400F, writes at
    // 0x10400E and ends there.
    d.m.a(0) = 0x104010;
    d.m.write8(0x10400F, 0x5A);
    d.m.write8(0x10400E, 0x00);
    ASSERT_TRUE(d.m.call(0x04A124));
    EXPECT_EQ(d.m.a(0), 0x10400Eu);
    EXPECT_EQ(d.m.read8(0x10400E), 0x5A);
    EXPECT_TRUE(d.closed());

    // $04A206: $B9 into the fighter's first byte, A4 on by one, $14 into D0, the hit list.
    Block4 e;
    e.m.write32(P1 + HANDLER, 0x0004A1FE);
    e.m.d(0) = 0x100;
    e.m.a(4) = P1;
    ASSERT_TRUE(e.m.call(0x04A206));
    EXPECT_EQ(e.m.read8(P1), 0xB9);
    EXPECT_EQ(e.m.a(4), P1 + 1);
    EXPECT_EQ(e.m.d(0), 0x114u);
    // UPDATE_FIGHTER is passed over, so the hit list runs alone, with A4 already one byte past the
    // fighter.
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{HIT_LIST}));
}

}  // namespace
