// The fighter's two partner-launch moves: the airborne one ($04B7A2) and the one with the back
// jump ($04BA18), with their landings and stray entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_5_fixture.h"

namespace {

using namespace block5;

// Runs the two launch moves one handler at a time: each check builds a fresh Block5, plants fields
// of the fighter and partner, enters the game code at one address and compares the ordered routine
// calls, the values passed and the handler left for the next pass. The airborne chain goes
// $04B7A2, $04B7E0, $04B828, $04B852, $04B8B8, and a landing from any of the last three handlers
// that take a gravity step leads to $04B92A. The ground chain goes $04BA18, $04BA5E, $04BA9A,
// $04BAB0, $04BB26. A handler expected at the end of one check is the entry of another, so the two
// addresses must change together.
constexpr uint32_t TYPE_SOUND_CALL = TYPE_SOUND;

TEST(Block5AirLaunch, StartKeepsTheMotion) {
    Block5 b;
    // Both speeds are planted nonzero so that reading them back unchanged proves the start keeps
    // the motion; only GRAVITY takes a new value, $3800.
    b.m.write32(P1 + VSPEED, 0x00020000);
    b.m.write32(P1 + VEL_X, 0x00011000);
    ASSERT_TRUE(b.pass(0x04B7A2));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_ACTION_FLAGS, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00020000}));
    EXPECT_TRUE(b.new_hit_code(0x56));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC2}));
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00003800u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x00020000u);
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x00011000u);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04B7E0u);
    EXPECT_TRUE(b.closed());
}

// Action $C2 in the air: the animation end sends the partner (an earlier request replaced) only
// while airborne; a landing (0 counts) runs the landing step in the same pass.
TEST(Block5AirLaunch, C2Passes) {
    struct Case {
        int32_t gravity;
        uint8_t anim;
    };
    // The cases cover both sides of the gravity result: 1 is airborne with and without the
    // animation end, while 0 and -5 both land. The case {0, $80} has both events at once and shows
    // that the landing wins.
    for (const Case& c : {Case{1, 0x00}, Case{1, 0x80}, Case{0, 0x80}, Case{-5, 0x00}}) {
        SCOPED_TRACE(testing::Message() << c.gravity << " " << int(c.anim));
        Block5 b;
        b.gravity_result = c.gravity;
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        // An old request is planted so that a replaced one can be told from one left alone.
        b.m.write32(PARTNER + PENDING, 0x40012345);
        b.set_motion(0x22222222);
        ASSERT_TRUE(b.pass(0x04B7E0));
        if (c.gravity > 0) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            // With gravity 1 and anim $80, PENDING goes from $40012345 to $8004B956, the address
            // $04B956 with bit 31 set, and the handler moves to $04B828. With anim $00 both stay
            // as they were.
            EXPECT_EQ(b.m.read32(PARTNER + PENDING), c.anim ? 0x8004B956u : 0x40012345u);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), c.anim ? 0x04B828u : 0x04B7E0u);
            EXPECT_TRUE(b.closed());
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND_CALL, SET_OBJECT_ACTION,
                                                           UPDATE_FIGHTER, HIT_LIST}));
            // The animation end of case {0, $80} must not reach the partner, so the old request
            // survives the landing.
            EXPECT_EQ(b.m.read32(PARTNER + PENDING), 0x40012345u);
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
            EXPECT_TRUE(b.motion_cleared());
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC5}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04B92Au);
        }
    }
}

TEST(Block5AirLaunch, SpringAndC3) {
    Block5 b;
    ASSERT_TRUE(b.pass(0x04B828));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER,
                                                   HIT_LIST}));
    // As signed longs with 16 fraction bits, the spring is 5.6875 for VSPEED and $FFFE8000 is -1.5
    // for SET_VEL_X.
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x0005B000u);
    EXPECT_EQ(b.d0_values(SET_VEL_X), (std::vector<uint32_t>{0xFFFE8000}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC3}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04B852u);
    EXPECT_TRUE(b.closed());

    // The cue and the end of $C3 in one pass: the sound, then the attack fall with a second
    // gravity step in the same pass.
    Block5 e;
    e.m.write8(P1 + ACTION_FLAGS, 0x01);
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.pass(0x04B852));
    // The first GRAVITY_STEP belongs to $C3 and the second to the fall of $C4, which starts
    // without waiting for the next pass.
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, SET_ATTACK_POINTER,
                                                   SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1E6C}));
    // The cue must be consumed along with its sound, or another pass through a handler that tests
    // it would queue the sound again.
    EXPECT_EQ(e.m.read8(P1 + ACTION_FLAGS), 0);
    EXPECT_EQ(e.d0_values(SET_ATTACK_POINTER), (std::vector<uint32_t>{0x00200000}));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xC4}));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), 0x04B8B8u);

    // A landing pass with the cue set: the sound first, then the landing.
    Block5 l;
    l.gravity_result = 0;
    // Bit 1 is set beside the cue bit, so the sound depends on bit 0 and not on the byte being
    // exactly 1.
    l.m.write8(P1 + ACTION_FLAGS, 0x03);
    ASSERT_TRUE(l.pass(0x04B852));
    EXPECT_EQ(l.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, TYPE_SOUND_CALL,
                                                   SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0xC5}));
}

TEST(Block5AirLaunch, C4FallAndLandingAction) {
    // The three results sit on each side of the boundary: only 1 keeps falling, and exactly 0
    // already counts as landed.
    for (int32_t gravity : {1, 0, -1}) {
        Block5 b;
        b.gravity_result = gravity;
        ASSERT_TRUE(b.pass(0x04B8B8));
        if (gravity > 0) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04B8B8u);
        } else {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC5}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04B92Au);
        }
    }
    Block5 e;
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.pass(0x04B92A));
    // END_MOVE is the whole pass here: neither UPDATE_FIGHTER nor HIT_LIST may follow it.
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{END_MOVE}));
    Block5 n;
    n.m.write8(P1 + CLOSING_CHECK, 1);
    ASSERT_TRUE(n.pass(0x04B92A));
    EXPECT_EQ(n.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    // $55 is the value of a pass that leaves no update mark, and it stays even with CLOSING_CHECK
    // set.
    EXPECT_EQ(n.m.read8(P1 + CLOSING_MARK), 0x55);
}

// $04B808 stores the spring without the partner's switch; $04B862 ORs 2 into D7.b before the
// gravity step; $04B90A ORs $AC into the byte at A0 + 68 and skips the clear of +68.
TEST(Block5AirLaunch, StrayEntries) {
    Block5 h;
    ASSERT_TRUE(h.m.call(0x04B808));
    EXPECT_EQ(h.m.read32(P1 + HANDLER), 0x04B828u);
    EXPECT_EQ(h.m.read32(PARTNER + PENDING), 0u);
    EXPECT_EQ(h.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));

    Block5 o;
    o.m.d(7) = 0x12345670;
    ASSERT_TRUE(o.m.call(0x04B862));
    // The OR is byte-sized: $70 becomes $72 and the upper three bytes of D7 stay.
    EXPECT_EQ(o.m.d(7), 0x12345672u);
    EXPECT_EQ(o.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));

    Block5 a;
    a.set_motion(0x33333333);
    // A0 points away from the fighter, so the byte changed by the OR ($01 with $AC gives $AD)
    // cannot be confused with the fighter's own fields.
    a.m.a(0) = 0x100800;
    a.m.write8(0x100800 + 68, 0x01);
    ASSERT_TRUE(a.m.call(0x04B90A));
    EXPECT_EQ(a.m.read8(0x100800 + 68), 0xADu);
    // VSPEED and HEIGHT keep the planted pattern because this entry comes after their clears,
    // while GRAVITY still ends at 0.
    EXPECT_EQ(a.m.read32(P1 + VSPEED), 0x33333333u);
    EXPECT_EQ(a.m.read32(P1 + GRAVITY), 0u);
    EXPECT_EQ(a.m.read32(P1 + HEIGHT), 0x33333333u);
    EXPECT_EQ(a.actions(), (std::vector<uint16_t>{0xC5}));
    EXPECT_EQ(a.m.read32(P1 + HANDLER), 0x04B92Au);
}

TEST(Block5GroundLaunch, StartStopsTheMotion) {
    Block5 b;
    b.set_motion(0x44444444);
    ASSERT_TRUE(b.pass(0x04BA18));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_ACTION_FLAGS, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00010000}));
    EXPECT_TRUE(b.new_hit_code(0x5A));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC6}));
    // The stop is partial: these four longs are cleared, and the four in the next loop must keep
    // the planted pattern, so a full motion clear would fail here.
    for (uint32_t f : {VEL_HEIGHT, VEL_X, GRAVITY, VSPEED}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
    for (uint32_t f : {VEL_Y, HEIGHT, AUX_VEL_X, EXTRA_VEL_X}) EXPECT_EQ(b.m.read32(P1 + f), 0x44444444u) << f;
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04BA5Eu);
    EXPECT_TRUE(b.closed());

    Block5 e;
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    // The old request already has bit 31 set, which must not protect it from being replaced.
    e.m.write32(PARTNER + PENDING, 0x80012345);
    ASSERT_TRUE(e.pass(0x04BA5E));
    EXPECT_TRUE(e.partner_switching_to(0x04BB9A));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), 0x04BA9Au);
    // No SET_OBJECT_ACTION appears, because action $C7 is left to the next pass at $04BA9A.
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
}

TEST(Block5GroundLaunch, C7AndTheJump) {
    Block5 b;
    ASSERT_TRUE(b.pass(0x04BA9A));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC7}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04BAB0u);

    // The cue and the animation end in one pass: the sound first, then the jump and its first
    // gravity step.
    Block5 j;
    j.m.write8(P1 + ACTION_FLAGS, 0x01);
    j.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(j.pass(0x04BAB0));
    EXPECT_EQ(j.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_ATTACK_POINTER, SET_VEL_X,
                                                   SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(j.sounds(), (std::vector<uint16_t>{0x1E6C}));
    EXPECT_EQ(j.d0_values(SET_ATTACK_POINTER), (std::vector<uint32_t>{0x00200000}));
    // With 16 fraction bits the jump is 4.125 for VSPEED against a gravity of 0.171875, and
    // $FFFDC000 is -2.25 for SET_VEL_X.
    EXPECT_EQ(j.m.read32(P1 + VSPEED), 0x00042000u);
    EXPECT_EQ(j.m.read32(P1 + GRAVITY), 0x00002C00u);
    EXPECT_EQ(j.d0_values(SET_VEL_X), (std::vector<uint32_t>{0xFFFDC000}));
    EXPECT_EQ(j.actions(), (std::vector<uint16_t>{0xC8}));
    EXPECT_EQ(j.m.read32(P1 + HANDLER), 0x04BB26u);
    EXPECT_TRUE(j.closed());
}

TEST(Block5GroundLaunch, LandingAtZero) {
    Block5 b;
    b.gravity_result = 0;
    b.set_motion(0x55555555);
    ASSERT_TRUE(b.pass(0x04BB26));
    // Unlike the airborne landing, this one hands the rest of the pass to END_AFTER_ANIMATION, so
    // no UPDATE_FIGHTER or HIT_LIST call is expected.
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND_CALL, SET_OBJECT_ACTION,
                                                   END_AFTER_ANIMATION}));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
    EXPECT_TRUE(b.motion_cleared());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC9}));
}

// $04BA20 ORs 0 into D1.b and sets the attack data from D7 as found; $04BAEC ORs $B9 into D0.b
// and $86 into D3.b and jumps without the attack bits; $04BB08 sets the speed from D0 as found.
TEST(Block5GroundLaunch, StrayEntries) {
    Block5 a;
    a.m.d(7) = 0x00ABCDEF;
    a.m.d(1) = 0x80;
    ASSERT_TRUE(a.m.call(0x04BA20));
    EXPECT_EQ(a.attack_values(), (std::vector<uint32_t>{0x00ABCDEF}));
    // $80 ORed with 0 stays $80, so N alone is set. The mask leaves out X, which an OR does not
    // change.
    EXPECT_EQ(a.s.calls_to(SET_ATTACK_DATA).at(0).ccr() & 0x0F, 0x08);  // N from D1.b, Z V C clear
    EXPECT_TRUE(a.new_hit_code(0x5A));
    EXPECT_EQ(a.actions(), (std::vector<uint16_t>{0xC6}));

    Block5 j;
    j.m.d(0) = 0x00000100;
    j.m.d(3) = 0x00000001;
    ASSERT_TRUE(j.m.call(0x04BAEC));
    // $01 ORed with $86 gives $87.
    EXPECT_EQ(j.m.d(3), 0x00000087u);
    // SET_ATTACK_POINTER is missing compared with the normal jump because the entry lies past it,
    // yet VSPEED is still loaded.
    EXPECT_EQ(j.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER,
                                                   HIT_LIST}));
    EXPECT_EQ(j.m.read32(P1 + VSPEED), 0x00042000u);

    Block5 v;
    v.m.d(0) = 0x00012345;
    ASSERT_TRUE(v.m.call(0x04BB08));
    // The planted D0 arrives in place of the usual $FFFDC000, since the entry lies after the load
    // of that constant.
    EXPECT_EQ(v.d0_values(SET_VEL_X), (std::vector<uint32_t>{0x00012345}));
    EXPECT_EQ(v.actions(), (std::vector<uint16_t>{0xC8}));
}

}  // namespace
