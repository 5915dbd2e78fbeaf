// The move started at $053040 (a leap whose X speed follows the vertical speed while rising) and
// the move started at $0531E6 (a leap with a catch in the air and its follow-up).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_9_fixture.h"

namespace {

using namespace block9;

// Runs 68000 state code for two leaps and compares the results with fixed values. A test fills the
// fighter's fields at P1, enters at a state address through pass() or call(), then checks the
// order of the routines reached, the D0 or D7 they were given, and the fields and next HANDLER
// left behind. States are chained through HANDLER, and a state that ends often runs the first step
// of the next one in the same pass, so a call list can span two states. Bit 7 of ANIM_FLAGS lets a
// ground state move on, and a gravity answer of zero or below means a landing.
constexpr uint32_t RISING_START = 0x053040, RISING_GROUND = 0x053076, RISING = 0x0530EE, FALLING = 0x053174;
constexpr uint32_t CATCH_START = 0x0531E6, WIND_UP = 0x05321C, CATCH_RISING = 0x053282, CATCH_FALLING = 0x0532FE;
constexpr uint32_t CAUGHT_FALLING = 0x05335E, FOLLOW_UP = 0x05339E, ACTION_C6 = 0x0533F4, BACK_LEAP = 0x05344A;

// gravity_step leaving `vspeed` in +68 as well as its answer in D0.
void gravity_leaves(Block9& b, uint32_t vspeed) {
    // b is captured by reference, so a gravity_result assigned after this call still reaches the
    // step, as the apex test below relies on. vspeed is copied and is the same for every step of
    // the pass. The Block9 must outlive the calls that use the lambda.
    b.s.stand_in(GRAVITY_STEP, [&b, vspeed](services::ServiceContext& g) {
        g.write32(P1 + VSPEED, vspeed);
        // The cast keeps the bits of a negative answer: -1 reaches D0 as $FFFFFFFF for the state's
        // signed test.
        g.d(0) = static_cast<uint32_t>(b.gravity_result);
    });
}

TEST(Block9RisingLeap, StartAndTakeOff) {
    Block9 b;
    ASSERT_TRUE(b.m.call(RISING_START));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00200000u);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x46);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B2}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), RISING_GROUND);
    // The lists are compared whole, so the order counts as well: reset, attack data and action
    // come before the update and the hit list that close the pass.
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));

    Block9 t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    // 6.0 differs on purpose from the take-off speed. Half of $00072000 is $00039000, while an X
    // speed worked out after the step would read $00030000. Being positive, it also keeps the
    // state short of the apex.
    gravity_leaves(t, 0x00060000);
    ASSERT_TRUE(t.pass(RISING_GROUND));
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{TYPE_SOUND_2, CREATE_TASK, SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.task_handlers(), (std::vector<uint32_t>{0x040C44}));
    EXPECT_TRUE(t.tasks_owned_by_fighter());
    // The take-off passes 1.5 here, yet VEL_X ends at 3.5625, because the rising state runs in
    // this same pass and writes its own half speed to the field.
    EXPECT_EQ(t.d0_at(SET_VEL_X), 0x00018000u);
    EXPECT_EQ(t.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(t.m.read32(P1 + GRAVITY), 0x00006000u);
    EXPECT_EQ(t.m.read32(P1 + VEL_X), 0x00039000u);  // half of 7.125, set before the step
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x00B3}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), RISING);
}

// While rising the X speed is half the vertical speed, negated for a non-zero facing byte.
TEST(Block9RisingLeap, RisingSpeedFollowsTheVerticalSpeed) {
    struct Case {
        uint32_t vspeed;
        uint8_t facing;
        uint32_t vel_x;
    };
    // $80 and $01 both negate, so the whole facing byte is tested and not just its top bit. The
    // last two rows fix the rounding: an arithmetic shift turns -1 into -1 and 1 into 0, where a
    // logical shift would make $7FFFFFFF of -1 and a division toward zero would make 0 of it.
    const Case cases[] = {{0x00040000, 0x80, 0xFFFE0000}, {0x00040000, 0x00, 0x00020000}, {0x00040000, 0x01, 0xFFFE0000},
                          {0xFFFFFFFF, 0x00, 0xFFFFFFFF}, {0x00000001, 0x00, 0x00000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vspeed << " " << int(c.facing));
        Block9 b;
        b.m.write32(P1 + VSPEED, c.vspeed);
        b.m.write8(P1 + FACING, c.facing);
        // The step leaves 1.0, whose half is $00008000, a value no row expects. The X speed must
        // therefore come from the vertical speed as it stood before the step.
        gravity_leaves(b, 0x00010000);
        ASSERT_TRUE(b.pass(RISING));
        EXPECT_EQ(b.m.read32(P1 + VEL_X), c.vel_x);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    }
}

// Two gravity steps appear in one pass: the rising state's own, which finds the apex, and the
// first one of the falling state it switches to.
TEST(Block9RisingLeap, CueThenApexInOnePass) {
    Block9 b;
    b.m.write8(P1 + ACTION_FLAGS, 0x01);
    b.m.write32(P1 + VSPEED, 0x00004000);
    // The speed is +0.25 before the step and -0.125 after it, so the apex is decided on the value
    // the step leaves. The answer in D0 stays positive, which shows that it plays no part in the
    // apex test and keeps the falling state from landing at once.
    gravity_leaves(b, 0xFFFFE000);
    b.gravity_result = 0x00020000;
    ASSERT_TRUE(b.pass(RISING));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, SET_ATTACK_POINTER, SET_VEL_X,
                                                   SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CEF}));
    // The cue bit is consumed with its sound; left set, it would queue the sound again on the next
    // rising pass.
    EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0);
    EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x00800000u);
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00003000u);
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x0001C000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B4}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), FALLING);
}

TEST(Block9RisingLeap, Landing) {
    // Zero already counts as a landing, as does any answer just below it, so the test is signed
    // and includes the boundary.
    for (int32_t gravity : {0, -1}) {
        Block9 b;
        b.gravity_result = gravity;
        // A non-zero pattern goes into the motion fields first, since motion_cleared() would prove
        // nothing on fields that were zero from the start.
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(FALLING));
        // No update or hit list follows here, because the landing hands control to
        // END_AFTER_ANIMATION instead of closing the pass itself.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B5}));
    }
}

// Entries on words inside instructions: their decodes, then the code they run into.
TEST(Block9RisingLeap, EntriesInsideInstructions) {
    // The displacement $4EB9 is the opcode word of a JSR, and the call's address words decode as
    // the second ORI. The reset call is thus used up as operands, which is why
    // RESET_FIGHTER_ACTION is absent from the list. The bytes become $02 | $75 = $77 and $01 | $28
    // = $29.
    Block9 b;
    b.m.a(0) = 0x100000;
    b.m.write8(0x104EB9, 0x02);
    b.m.d(4) = 0x12345601;
    ASSERT_TRUE(b.m.call(0x05303C));  // ORI.B #$75,$4EB9(A0); ORI.B #$28,D4; then the move's steps
    EXPECT_EQ(b.m.read8(0x104EB9), 0x77);
    EXPECT_EQ(b.m.d(4), 0x12345629u);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));

    Block9 c;
    c.m.d(4) = 0x00000001;
    // This entry lies past the load of the take-off X speed, so whatever D0 holds goes to
    // SET_VEL_X; the rest of the take-off still runs and sets action $B3.
    c.m.d(0) = 0x00055555;
    gravity_leaves(c, 0x00010000);
    ASSERT_TRUE(c.m.call(0x0530C6));  // three ORI, then set_velocity_x_by_facing with D0 as it is
    EXPECT_EQ(c.m.d(4), 0x0000203Du);
    EXPECT_EQ(c.d0_at(SET_VEL_X), 0x00055555u);
    EXPECT_EQ(c.actions(), (std::vector<uint16_t>{0x00B3}));

    // Entered past the load of the sound number, the code queues D0 as found.
    Block9 s;
    s.m.d(0) = 0x4321;
    ASSERT_TRUE(s.m.call(0x0530FC));
    EXPECT_EQ(s.sounds(), (std::vector<uint16_t>{0x4321}));

    // Bit 2 of the condition codes is Z. The entry lies after the facing test, so Z stands for its
    // result: set leaves 4.0 positive and gives 2.0, clear gives -2.0. The negation and the
    // halving both still run after this point.
    for (uint8_t z : {0x00, 0x04}) {
        Block9 n;
        n.m.d(0) = 0x00040000;
        set_ccr(n.m, z);
        ASSERT_TRUE(n.m.call(0x05310A));
        EXPECT_EQ(n.m.read32(P1 + VEL_X), z ? 0x00020000u : 0xFFFE0000u);
    }

    // run_block() leaves off when control reaches HIT_LIST, so the program counter and A4 can be
    // read at that point. $01 | $B9 stays $B9, and the byte-sized ORI changes $100 to $114 without
    // touching the upper bytes.
    Block9 o;
    o.m.write8(P1, 0x01);
    o.m.d(0) = 0x100;
    o.m.pc() = 0x053122;
    o.m.run_block(0x053122);  // ORI.B #$B9,(A4)+; ORI.B #$14,D0
    EXPECT_EQ(o.m.read8(P1), 0xB9);
    EXPECT_EQ(o.m.a(4), P1 + 1);
    EXPECT_EQ(o.m.d(0), 0x114u);
    EXPECT_EQ(o.m.pc(), HIT_LIST);
}

TEST(Block9CatchingLeap, StartWindUpAndLeap) {
    Block9 b;
    ASSERT_TRUE(b.m.call(CATCH_START));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00100000u);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x4A);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B6}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), WIND_UP);
    EXPECT_EQ(b.m.read8(P1 + 183), 1);

    // Same speeds as the first leap's take-off, but no task is created here.
    Block9 t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    gravity_leaves(t, 0x00060000);
    ASSERT_TRUE(t.pass(WIND_UP));
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{TYPE_SOUND_2, SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.d0_at(SET_VEL_X), 0x00018000u);
    EXPECT_EQ(t.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(t.m.read32(P1 + GRAVITY), 0x00006000u);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x00B7}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), CATCH_RISING);
}

// Bit 5 of +126 while rising: the catch starts in that pass and no rising gravity step runs.
TEST(Block9CatchingLeap, CatchWhileRising) {
    Block9 b;
    // The cue and the catch are raised together to fix their order: $1CEF belongs to the cue and
    // is queued first, $1A96 belongs to the catch.
    b.m.write8(P1 + ACTION_FLAGS, 0x01);
    b.m.write8(P1 + ANIM_FLAGS, 0x20);
    b.m.write32(P1 + VEL_X, 0x00018000);
    b.m.write32(P1 + VSPEED, 0x00050000);
    b.m.write32(P1 + GRAVITY, 0x00006000);
    b.m.write8(P1 + 183, 0x55);
    ASSERT_TRUE(b.pass(CATCH_RISING));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, QUEUE_SOUND_COMMAND, CREATE_TASK,
                                                   SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CEF, 0x1A96}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x040CC4}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    // Both speeds are zeroed while gravity stays at $6000, so the fighter drops from rest. The
    // single gravity step in the list is the first one of CAUGHT_FALLING.
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0u);
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00006000u);  // kept
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C5}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), CAUGHT_FALLING);
    // $55 is neither 0 nor 1, so it shows that the catch pass does not write +183 at all.
    EXPECT_EQ(b.m.read8(P1 + 183), 0x55);

    // Once past the apex the mark no longer starts a catch.
    Block9 f;
    f.m.write8(P1 + ANIM_FLAGS, 0x20);
    ASSERT_TRUE(f.pass(CATCH_FALLING));
    EXPECT_EQ(f.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
}

TEST(Block9CatchingLeap, CaughtLandingSwitchesTheOpponent) {
    for (int32_t gravity : {0, -0x8000}) {  // the landing test is signed
        Block9 b;
        b.gravity_result = gravity;
        ASSERT_TRUE(b.pass(CAUGHT_FALLING));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_TRUE(b.opponent_switching_to(0x03DC64));
        // The landing stores FOLLOW_UP but does not run it: no new action appears in this pass,
        // and the follow-up's work waits for the next one.
        EXPECT_EQ(b.m.read32(P1 + HANDLER), FOLLOW_UP);
        // The return address tells apart calls of the same routine. This one lies inside
        // CAUGHT_FALLING, so the landing pass uses that state's own update call.
        EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).return_address, 0x053370u);
    }
}

TEST(Block9CatchingLeap, ApexAndLandingInAction15) {
    Block9 b;
    // A vertical speed of exactly zero is already the apex; the fighter does not need to be moving
    // down.
    gravity_leaves(b, 0);
    ASSERT_TRUE(b.pass(CATCH_RISING));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ATTACK_POINTER, SET_VEL_X, SET_OBJECT_ACTION,
                                                   GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x00800000u);
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x0001C000u);
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00003000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B8}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), CATCH_FALLING);

    Block9 l;
    l.gravity_result = 0;
    l.set_motion(0x11111111);
    ASSERT_TRUE(l.pass(CATCH_FALLING));
    EXPECT_EQ(l.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    // This landing plays action $15, where the first leap has its own $B5.
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x0015}));
    EXPECT_EQ(l.m.read32(P1 + ATTACK_BITS), 0x80000000u);
    EXPECT_TRUE(l.motion_cleared());
}

TEST(Block9CatchingLeap, FollowUpAndBackwardLeap) {
    Block9 b;
    b.set_motion(0x11111111);
    ASSERT_TRUE(b.pass(FOLLOW_UP));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{CREATE_TASK, TYPE_SOUND, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x040D1E}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_TRUE(b.motion_cleared());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C6}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), ACTION_C6);
    EXPECT_EQ(b.m.read8(P1 + 183), 1);

    Block9 l;
    // The end of action $C6 starts the leap and its first gravity step in one pass. SET_VEL_X
    // receives -3.0, the sign that makes the leap go backward.
    l.m.write8(P1 + ANIM_FLAGS, 0x80);
    l.m.write8(P1 + 183, 0x55);
    ASSERT_TRUE(l.pass(ACTION_C6));
    EXPECT_EQ(l.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(l.m.read32(P1 + GRAVITY), 0x00004000u);
    EXPECT_EQ(l.m.read32(P1 + VSPEED), 0x00050000u);
    EXPECT_EQ(l.d0_at(SET_VEL_X), 0xFFFD0000u);
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00C7}));
    EXPECT_EQ(l.m.read32(P1 + HANDLER), BACK_LEAP);
    EXPECT_EQ(l.m.read8(P1 + 183), 0x55);  // the leap never marks +183

    Block9 d;
    d.gravity_result = 0;
    ASSERT_TRUE(d.pass(BACK_LEAP));
    EXPECT_EQ(d.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    EXPECT_EQ(d.actions(), (std::vector<uint16_t>{0x0015}));
}

TEST(Block9CatchingLeap, EntriesInsideInstructions) {
    Block9 b;
    b.m.d(4) = 0x00000101;
    b.m.d(7) = 0x00000001;
    // The immediate $4E754E71 is the opcodes of RTS and NOP, so the return ahead of the leap is
    // read as data and execution runs on into it. With D4 = $101 = 257 the target is A7 - 4 + 257
    // - 71, which is 182 bytes above the caller's A7 and clear of the return address. $01000000 |
    // $4E754E71 gives $4F754E71.
    const uint32_t target = b.m.a(7) - 4 + 0x101 - 71;  // A7 below the return address call() pushes
    b.m.write32(target, 0x01000000);
    ASSERT_TRUE(b.m.call(0x05323C));  // ORI.L #$4E754E71,-71(A7,D4.L); ORI.B #$0E,D7; the leap
    EXPECT_EQ(b.m.read32(target), 0x4F754E71u);
    EXPECT_EQ(b.m.d(7) & 0xFF, 0x0Fu);
    EXPECT_EQ(b.routines().at(0), SET_VEL_X);

    Block9 w;
    // The entry is one word before CATCH_RISING. A word move stores the low half of D2, $1234, and
    // leaves out $ABCD.
    w.m.a(1) = 0x100800;
    w.m.d(2) = 0xABCD1234;
    ASSERT_TRUE(w.m.call(0x053280));  // MOVE.W D2,(A1), then the rising state
    EXPECT_EQ(w.m.read16(0x100800), 0x1234);
    EXPECT_EQ(w.routines().at(0), GRAVITY_STEP);

    Block9 m;
    ASSERT_TRUE(m.m.call(0x0532C0));
    EXPECT_EQ(m.m.read8(P1 + 183), 1);

    Block9 o;
    o.m.d(0) = 0x01;
    // A0 serves the second call, and the first must leave it alone. MOVE.B -(A0),-(A0) steps to
    // $100801 for the read, then to $100800 for the write, so the byte moves down by one address.
    o.m.a(0) = 0x100802;
    o.m.write8(0x100801, 0x3C);
    ASSERT_TRUE(o.m.call(0x053400));  // ORI.B #$14,D0, the hit list, then MOVE.B -(A0),-(A0) skipped
    EXPECT_EQ(o.m.d(0) & 0xFF, 0x15u);
    ASSERT_TRUE(o.m.call(0x053408));
    EXPECT_EQ(o.m.read8(0x100800), 0x3C);
    EXPECT_EQ(o.m.read8(P1 + 183), 1);
}

}  // namespace
