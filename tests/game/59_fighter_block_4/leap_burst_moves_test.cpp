// The leap-burst moves A ($04A964) and B ($04ABE8, second entry $04AC08) with the descent, burst
// ($04AB0C), fall ($04AAE6) and landing ($04AB80) states they share.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_4_fixture.h"

namespace {

using namespace block4;

constexpr uint32_t BURST = 0x04AB0C, FALL = 0x04AAE6, LANDING = 0x04AB80;
// The debris tasks in the order of their creation. created() is compared with the whole list, so a
// changed order fails just as a missing task does.
const std::vector<uint32_t> DEBRIS = {0x03F8FA, 0x03F940, 0x03F986, 0x03F9CC, 0x03FA12};

TEST(Block4LeapBurst, OpeningGivesWayToTheDashInTheSamePass) {
    struct Move {
        uint32_t start, dash;
        // The attack data also decides the landing later: bit 15, set in move A's 0x8000 and clear
        // in move B's 0x4000, selects the landing action.
        uint32_t attack_data;
        uint8_t hit_code;
        uint16_t opening, dash_action, sound;
    };
    for (const Move& v : {Move{0x04A964, 0x04A9F2, 0x8000, 0x5E, 0xCA, 0xCB, 0x1E20},
                          Move{0x04ABE8, 0x04AC76, 0x4000, 0x62, 0xCE, 0xCF, 0x1E2E}}) {
        SCOPED_TRACE(v.start);
        Block4 b;
        // Both bytes start at zero, so a flag bit set at the wrong offset or through A5 instead of
        // the fighter's pointer would show up here.
        b.m.write8(P1 + 129, 0x00);            // beside the object flags
        b.m.write8(0x108000 + OBJECT_FLAGS, 0x00);  // the same offset from A5
        ASSERT_TRUE(b.pass(v.start));
        EXPECT_EQ(b.m.read8(P1 + 129), 0x00);
        EXPECT_EQ(b.m.read8(0x108000 + OBJECT_FLAGS), 0x00);
        // SET_OBJECT_ACTION comes twice but the tail only once: the start runs through the opening
        // into the dash without ending the pass, and the dash action is the one that stands
        // afterwards.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, SET_VEL_X,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{v.attack_data}));
        EXPECT_TRUE(b.new_hit_code(v.hit_code));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{v.opening, v.dash_action}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{v.sound}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x40000000u);
        EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00050000u);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), v.dash);
    }
    // The opening state with its animation ended only runs its tail.
    for (uint32_t opening : {0x04A9A4u, 0x04AC28u}) {
        // The start has already installed the dash by the end of its own pass. Entered by itself,
        // the opening state must therefore ignore even the end bit and leave HANDLER alone.
        Block4 o;
        o.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(o.pass(opening));
        EXPECT_EQ(o.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(o.m.read32(P1 + HANDLER), opening);
    }
    // Move B's second entry skips the reset, the attack data and the hit code.
    Block4 s;
    // A seed that is not a hit code of this move, so the check below can tell a skipped store from
    // a store of 0x62.
    s.m.write8(P1 + HIT_CODE, 0x11);
    ASSERT_TRUE(s.pass(0x04AC08));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION,
                                                   SET_VEL_X, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(s.m.read8(P1 + HIT_CODE), 0x11);
    // This test does not write byte 168; the 0x77 is there from the setup and shows that the clear
    // beside the hit code was skipped as well.
    EXPECT_EQ(s.m.read8(P1 + 168), 0x77);
}

TEST(Block4LeapBurst, DashEndsInTheLeapAndTheLeapsEndStartsTheAirAction) {
    struct Move {
        uint32_t dash, leap, before_cue;
        // Move A queues two sounds as it leaps and move B one, so the whole list is compared.
        std::vector<uint16_t> leap_sounds;
        uint16_t leap_action, air_action;
        // Move A leaps with the hit code of its start, 0x5E, and takes 0x5F only in the air. Move
        // B changes twice, from 0x62 to 0x63 at the leap and to 0x64 in the air.
        uint8_t leap_hit, air_hit;
        // The lists differ in CREATE_TASK, which only move B calls, between the sound and the air
        // action.
        std::vector<uint32_t> leap_end_routines;
    };
    const Move moves[] = {
        {0x04A9F2, 0x04AA66, 0x04AAC4, {0x1A12, 0x1E2A}, 0xCC, 0xCD, 0x5E, 0x5F,
         {QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
        {0x04AC76, 0x04ACEE, 0x04AD64, {0x1A12}, 0xD0, 0xD1, 0x63, 0x64,
         {QUEUE_SOUND_COMMAND, CREATE_TASK, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
    };
    for (const Move& v : moves) {
        SCOPED_TRACE(v.dash);
        Block4 d;
        d.m.write8(P1 + ANIM_FLAGS, 0x80);
        // For move A this value has to survive the leap; for move B it has to be replaced by 0x63.
        d.m.write8(P1 + HIT_CODE, 0x5E);
        d.m.write8(0x108000 + 169, 0x77);  // the same offset from A5
        ASSERT_TRUE(d.pass(v.dash));
        EXPECT_EQ(d.m.read32(P1 + ATTACK_BITS), 0x00400000u);
        EXPECT_EQ(d.m.read32(P1 + GRAVITY), 0x00004000u);
        EXPECT_EQ(d.m.read32(P1 + VSPEED), 0x00048000u);
        EXPECT_EQ(d.d0_at(SET_VEL_X), 0x00050000u);
        EXPECT_EQ(d.actions(), (std::vector<uint16_t>{v.leap_action}));
        EXPECT_EQ(d.sounds(), v.leap_sounds);
        EXPECT_EQ(d.m.read8(P1 + HIT_CODE), v.leap_hit);
        if (v.dash == 0x04AC76) {
            EXPECT_TRUE(d.new_hit_code(0x63));
            EXPECT_EQ(d.m.read8(0x108000 + 169), 0x77);
        } else {
            EXPECT_EQ(d.m.read8(P1 + 169), 0x77);
        }
        EXPECT_EQ(d.m.read32(P1 + HANDLER), v.leap);
        // The leap's first gravity step belongs to the pass in which the dash ends.
        EXPECT_EQ(d.s.count(GRAVITY_STEP), 1);

        // The leap's end: the sound, the new hit code, the air action; the descent test in the
        // same pass (height 20: the fall step).
        Block4 e;
        e.m.write8(P1 + ANIM_FLAGS, 0x80);
        // 20 is above the burst limit of 8, so the pass goes on to a gravity step and stops in the
        // state that waits for the cue.
        e.m.write16(P1 + HEIGHT, 20);
        ASSERT_TRUE(e.pass(v.leap));
        EXPECT_EQ(e.routines(), v.leap_end_routines);
        EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1A3B}));
        EXPECT_TRUE(e.new_hit_code(v.air_hit));
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{v.air_action}));
        EXPECT_EQ(e.m.read32(P1 + HANDLER), v.before_cue);
        if (v.dash == 0x04AC76) {
            EXPECT_EQ(e.created(), (std::vector<uint32_t>{0x03F882}));
            EXPECT_TRUE(e.tasks_owned_by_fighter());
            // The count that move B's descent state works down, one a pass, until it queues 0x1E2F
            // on the step from 1 to 0.
            EXPECT_EQ(e.m.read16(P1 + TIMER), 14);
        }
        // In the leap, 0 counts as landed.
        for (int32_t result : {1, 0, -1}) {
            Block4 l;
            l.gravity_result = result;
            l.m.write32(P1 + ATTACK_DATA, 0x8000);
            ASSERT_TRUE(l.pass(v.leap));
            // TYPE_SOUND is part of the landing and not of the airborne path, so its count tells
            // whether the step was taken as a landing.
            EXPECT_EQ(l.s.count(TYPE_SOUND), result > 0 ? 0 : 1) << result;
        }
    }
}

TEST(Block4LeapBurst, CueAndDescentTests) {
    struct Case {
        uint32_t state;
        uint8_t anim;
        // The height as a signed whole word and the fraction word after it. Only the whole word is
        // compared with 8.
        uint16_t height_word, height_fraction;
        int32_t result;
        bool burst, landed;
        // 0 means that the handler is not checked, as in the rows that land.
        uint32_t handler;
    };
    const uint32_t A_CUE = 0x04AAC4, A_DESCENT = 0x04AADC, B_CUE = 0x04AD64, B_DESCENT = 0x04AD7E;
    for (const Case& c : {
             // The limit is 8 inclusive: 9 goes on falling and 8 bursts, even with the fraction
             // 0xFF00 that puts the height almost at 9. 0x8000 and 0xFFFF burst as -32768 and -1,
             // so the comparison is signed. Bit 5 of ANIM_FLAGS (0x20) is the cue, and the descent
             // is tested in the same pass that sees it.
             Case{A_CUE, 0x00, 9, 0, 1, false, false, A_CUE}, Case{A_CUE, 0x20, 9, 0, 1, false, false, A_DESCENT},
             Case{A_CUE, 0x20, 8, 0xFF00, 1, true, false, FALL}, Case{A_DESCENT, 0x00, 9, 0, 0, false, true, 0},
             Case{A_DESCENT, 0x00, 0x8000, 0, 1, true, false, FALL}, Case{A_DESCENT, 0x00, 0xFFFF, 0, 1, true, false, FALL},
             Case{B_CUE, 0x20, 9, 0, 1, false, false, B_DESCENT}, Case{B_CUE, 0x20, 8, 0, 1, true, false, FALL},
             Case{B_DESCENT, 0x00, 9, 0, 0, false, true, 0}, Case{B_DESCENT, 0x00, 9, 0, -1, false, true, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.state << " anim " << int(c.anim) << " height " << c.height_word);
        Block4 b;
        b.gravity_result = c.result;
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        b.m.write16(P1 + HEIGHT, c.height_word);
        b.m.write16(P1 + HEIGHT + 2, c.height_fraction);
        // A burst has to leave this at 5, which shows that the height test comes before move B's
        // count.
        b.m.write16(P1 + TIMER, 5);
        ASSERT_TRUE(b.pass(c.state));
        // Two paths queue 0x153B, the cue and the landing, so either one makes the first sound
        // match. The size test keeps the index off an empty list.
        EXPECT_EQ(b.sounds().size() > 0 && b.sounds()[0] == 0x153B, (c.anim & 0x20) != 0 || c.landed);
        EXPECT_EQ(b.created() == DEBRIS, c.burst);
        EXPECT_EQ(b.s.count(TYPE_SOUND), c.landed ? 1 : 0);
        if (c.burst) {
            EXPECT_TRUE(b.tasks_owned_by_fighter());
            // back() is used because the burst's action is the last one set in the pass, whatever
            // came before it.
            EXPECT_EQ(b.actions().back(), 0xB5);
            EXPECT_EQ(b.s.count(GRAVITY_STEP), 1);  // the fall's step, none before the burst
            EXPECT_EQ(b.m.read16(P1 + TIMER), 5);
        }
        if (c.handler) {
            EXPECT_EQ(b.m.read32(P1 + HANDLER), c.handler);
        }
    }
}

TEST(Block4LeapBurst, FallAndLanding) {
    for (int32_t result : {1, 0, -1}) {
        Block4 f;
        f.gravity_result = result;
        ASSERT_TRUE(f.pass(FALL));
        // As in the leap, 0 lands here too; only a positive result keeps the fighter falling.
        EXPECT_EQ(f.s.count(TYPE_SOUND), result > 0 ? 0 : 1);
        if (result > 0) {
            EXPECT_TRUE(f.closed());
        }
    }
    struct Case {
        uint32_t attack_data;
        uint16_t action;
    };
    // The choice rests on bit 15 alone: 0x8000 has it and gives 0xAD, while 0xFFFF7FFF has every
    // other bit and still gives 0xB1. With the moves' own data, A lands with 0xAD and B with 0xB1.
    for (const Case& c : {Case{0x00008000, 0xAD}, Case{0xFFFF7FFF, 0xB1}, Case{0x00004000, 0xB1}}) {
        Block4 l;
        l.set_motion(0x11111111);
        l.m.write32(P1 + ATTACK_DATA, c.attack_data);
        ASSERT_TRUE(l.pass(LANDING));
        // The action is set before the attack pointer here; the jump and drop landings do it the
        // other way round.
        EXPECT_EQ(l.routines(), (std::vector<uint32_t>{TYPE_SOUND, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION,
                                                       SET_ATTACK_POINTER, END_AFTER_ANIMATION}));
        EXPECT_EQ(l.sounds(), (std::vector<uint16_t>{0x153B}));
        EXPECT_EQ(l.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(l.d0_at(SET_ATTACK_POINTER), 0x80000000u);
        EXPECT_TRUE(l.motion_cleared());
    }
}

// The count is a signed test of the subtraction: from $8000 it overflows and sounds as well.
TEST(Block4LeapBurst, MoveBCountsItsDescentDownToASound) {
    struct Case {
        uint16_t timer, after;
        bool sound;
    };
    // 0 is left as it is and stays silent, so the sound does not repeat once the count has run
    // out. From 0x8000 the stored word becomes 0x7FFF, which looks positive, but the true result
    // is below zero and so it sounds; 0x7FFF to 0x7FFE is an ordinary positive step and does not.
    for (const Case& c : {Case{15, 14, false}, Case{2, 1, false}, Case{1, 0, true}, Case{0, 0, false},
                          Case{0x8000, 0x7FFF, true}, Case{0x8001, 0x8000, true}, Case{0x7FFF, 0x7FFE, false}}) {
        SCOPED_TRACE(c.timer);
        Block4 b;
        // A height of 30 keeps the burst out of the way, so the pass reaches the count.
        b.m.write16(P1 + HEIGHT, 30);
        b.m.write16(P1 + TIMER, c.timer);
        ASSERT_TRUE(b.pass(0x04AD7E));
        EXPECT_EQ(b.m.read16(P1 + TIMER), c.after);
        EXPECT_EQ(b.sounds(), c.sound ? std::vector<uint16_t>{0x1E2F} : std::vector<uint16_t>{});
        EXPECT_TRUE(b.closed());
    }
}

TEST(Block4LeapBurst, StrayAndResumeEntries) {
    // $04AAE0: the byte at A0 + 40 rewritten unchanged, then the fall.
    Block4 a;
    a.m.a(0) = 0x104000;
    // 0x104028 is A0 + 40. Since the byte is written back unchanged, the check can only show that
    // it was not damaged.
    a.m.write8(0x104028, 0x80);
    ASSERT_TRUE(a.m.call(0x04AAE0));
    EXPECT_EQ(a.m.read8(0x104028), 0x80);
    EXPECT_EQ(a.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));

    // $04AB02 by the Z flag; $04AB0A the RTS alone.
    for (uint8_t z : {uint8_t{0}, uint8_t{1}}) {
        Block4 b;
        // With Z set the entry goes on to the closing mark; with Z clear it returns without it.
        b.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(b.m.call(0x04AB02));
        EXPECT_EQ(b.closed(), z == 1);
    }
    Block4 r;
    ASSERT_TRUE(r.m.call(0x04AB0A));
    EXPECT_FALSE(r.closed());

    // $04AC48: the long at A7 + D4.w ORed with $4E75297C, $BE into D0, then the dash start.
    Block4 c;
    // The long to be changed lies relative to A7, so the test pushes the return address itself and
    // knows the exact stack pointer at the entry.
    c.m.a(7) -= 4;
    c.m.write32(c.m.a(7), 0x0FFFF0);  // the return to the test
    const uint32_t sp = c.m.a(7);
    c.m.write32(sp - 0x20, 0x00000001);
    // Only the low word counts as the index: 0xFFE0 is -32, which gives A7 - 0x20. There
    // 0x00000001 | 0x4E75297C = 0x4E75297D.
    c.m.d(4) = 0xFFFFFFE0;
    c.m.write32(P1 + ATTACK_BITS, 0x12345678);
    c.m.pc() = 0x04AC48;
    ASSERT_TRUE(c.m.run_until(0x0FFFF0));
    EXPECT_EQ(c.m.read32(sp - 0x20), 0x4E75297Du);
    EXPECT_EQ(c.actions(), (std::vector<uint16_t>{0xCF}));
    EXPECT_EQ(c.m.read32(P1 + ATTACK_BITS), 0x12345678u);  // its store was the OR's immediate

    // $04AC5A: $7F into D6, the action D0 holds.
    Block4 d;
    d.m.d(6) = 0;
    d.m.d(0) = 0x0042;
    d.m.write8(P1 + OBJECT_FLAGS, 0);
    ASSERT_TRUE(d.m.call(0x04AC5A));
    EXPECT_EQ(d.m.d(6), 0x7Fu);
    EXPECT_EQ(d.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x0042);
    // actions() gives 0xDEAD for a call made while bit 6 of OBJECT_FLAGS is clear. This entry does
    // not set the bit, so the action number is read from the recorded D0 above.
    EXPECT_EQ(d.actions(), (std::vector<uint16_t>{0xDEAD}));

    // $04AD20: D5's low byte from $04ACDB + D4, 2 into D7 (reloaded), then the effect.
    Block4 e;
    // A zero index makes 0x04ACDB itself the source, so the expected byte can be read from the
    // same address.
    e.m.d(4) = 0;
    e.m.d(5) = 0x12345600;
    e.m.run_block(0x04AD20);
    EXPECT_EQ(e.m.d(5) & 0xFFFFFF00u, 0x12345600u);
    EXPECT_EQ(e.m.d(5) & 0xFF, e.m.read8(0x04ACDB));
    EXPECT_EQ(e.m.pc(), CREATE_TASK);
    // The 2 put into D7 cannot be seen afterwards, because the low word is loaded again before the
    // task is created.
    EXPECT_EQ(e.m.d(7) & 0xFFFF, 0x6000u);
}

}  // namespace
