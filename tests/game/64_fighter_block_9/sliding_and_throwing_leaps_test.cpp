// The move started at $0534B0 (a low leap and a landing slide) and the move started at $05363A
// (the same leap with a catch: the hold, the release slide, the throw and a backward leap).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_9_fixture.h"

namespace {

using namespace block9;

// Checks two moves that share a low leap and a landing slide, the second of which can also catch
// the opponent, through the same Block9 steps: fill fields, run one pass, compare calls, arguments
// and the next HANDLER. The catch path goes from the hold, which pins the fighter to the opponent,
// to a release slide, the throw and a backward leap. Opponent changes are posted to P2's PENDING
// field and do not take effect through a direct call. The airborne states use the gravity step,
// while the slides use MOTION_STEP with the extra speed and acceleration.
constexpr uint32_t SLIDE_START = 0x0534B0, SLIDE_WIND_UP = 0x0534F0, SLIDE_AIRBORNE = 0x053564, SLIDING = 0x0535F2;
constexpr uint32_t THROW_START = 0x05363A, THROW_WIND_UP = 0x05367A, THROW_AIRBORNE = 0x0536DC, THROW_SLIDE = 0x053776;
constexpr uint32_t HOLD = 0x053818, PIN = 0x053854, PIN_OFFSETS = 0x053894, RELEASE = 0x0538CA, RELEASE_SLIDE = 0x05390A;
constexpr uint32_t ACTION_C9 = 0x05393E, ACTION_C9_STATE = 0x053954, THROW = 0x05398A, ACTION_D3 = 0x0539B2;
constexpr uint32_t ACTION_D5 = 0x053A10, THROW_LEAP = 0x053A64;

TEST(Block9SlidingLeap, StartWindUpAndLeap) {
    Block9 b;
    ASSERT_TRUE(b.m.call(SLIDE_START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00080000u);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x4E);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00BA}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CDB}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), SLIDE_WIND_UP);

    Block9 t;
    // With bit 7 set the wind-up ends, and the first airborne gravity step already runs in this
    // pass.
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(t.pass(SLIDE_WIND_UP));
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, CREATE_TASK, SET_VEL_X, SET_OBJECT_ACTION,
                                                   GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{0x1AB1}));
    EXPECT_EQ(t.task_handlers(), (std::vector<uint32_t>{0x040D4A}));
    EXPECT_TRUE(t.tasks_owned_by_fighter());
    EXPECT_EQ(t.m.read32(P1 + GRAVITY), 0x00004200u);
    EXPECT_EQ(t.m.read32(P1 + VSPEED), 0x00029400u);
    EXPECT_EQ(t.d0_at(SET_VEL_X), 0x00058000u);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x00BB}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), SLIDE_AIRBORNE);
}

// The landings of both moves start the same slide and run its first step in that pass.
TEST(Block9SlidingLeap, LandingStartsTheSlide) {
    struct Case {
        uint32_t state, slide;
        uint16_t action;
        // Both 0 and a negative answer must land. -$8000 reaches D0 as $FFFF8000, which an
        // unsigned test would take for a large positive number.
        int32_t gravity;  // the landing test is signed
    };
    // The two moves differ here just in the slide's action number and in the state stored for the
    // next pass.
    for (const Case& c : {Case{SLIDE_AIRBORNE, SLIDING, 0x00BC, 0}, Case{THROW_AIRBORNE, THROW_SLIDE, 0x00C0, 0},
                          Case{SLIDE_AIRBORNE, SLIDING, 0x00BC, -0x8000},
                          Case{THROW_AIRBORNE, THROW_SLIDE, 0x00C0, -0x8000}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << c.gravity);
        Block9 b;
        b.gravity_result = c.gravity;
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(c.state));
        // The gravity step belongs to the airborne state and finds the landing; MOTION_STEP is the
        // slide's first step. The old motion has to be cleared before the slide's extra speed is
        // set, or the leap's speed would still act along the ground.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, SET_EXTRA_VEL, SET_EXTRA_ACCEL, SET_OBJECT_ACTION,
                                                       CREATE_TASK, MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_TRUE(b.motion_cleared());
        // In 16.16 fixed point these are a speed of 4.0 and an acceleration of 1/16.
        EXPECT_EQ(b.d0_at(SET_EXTRA_VEL), 0x00040000u);
        EXPECT_EQ(b.d0_at(SET_EXTRA_ACCEL), 0x00001000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x041558}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.slide);
        EXPECT_EQ(b.m.read8(P1 + 183), 1);
    }
}

TEST(Block9SlidingLeap, SlideEndsWithTheAnimation) {
    struct Case {
        uint32_t slide;
        uint16_t action;
    };
    for (const Case& c : {Case{SLIDING, 0x00BD}, Case{THROW_SLIDE, 0x00C1}}) {
        Block9 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        // A clear of one word would leave $4000 or $00020000 behind, so the two zero checks below
        // require the full 32 bits to be cleared.
        b.m.write32(P1 + EXTRA_VEL_X, 0x00024000);  // both words non-zero
        b.m.write32(P1 + EXTRA_ACCEL_X, 0xFFFFF000);
        ASSERT_TRUE(b.pass(c.slide));
        // The end is tested before the slide's step: neither MOTION_STEP nor the update runs in
        // this pass.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
        EXPECT_EQ(b.m.read32(P1 + EXTRA_VEL_X), 0u);
        EXPECT_EQ(b.m.read32(P1 + EXTRA_ACCEL_X), 0u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
    }
}

TEST(Block9SlidingLeap, LaterEntries) {
    Block9 b;
    ASSERT_TRUE(b.m.call(0x05350C));
    EXPECT_EQ(b.m.read8(P1 + 183), 1);
    Block9 c;
    // The entry lies past the load of the task's handler address, so CREATE_TASK takes A6 as
    // found. The rest of the leap still runs and stores SLIDE_AIRBORNE.
    c.m.a(6) = 0x01234567;
    ASSERT_TRUE(c.m.call(0x05352C));
    EXPECT_EQ(c.task_handlers(), (std::vector<uint32_t>{0x01234567}));
    EXPECT_EQ(c.m.read32(P1 + HANDLER), SLIDE_AIRBORNE);
}

TEST(Block9ThrowingLeap, StartWindUpAndLeap) {
    Block9 b;
    ASSERT_TRUE(b.m.call(THROW_START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00040000u);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x52);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00BE}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CDB}));

    Block9 t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(t.pass(THROW_WIND_UP));
    // The speeds match the first move's leap, but this wind-up creates no task.
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{0x1AB1}));
    EXPECT_EQ(t.d0_at(SET_VEL_X), 0x00058000u);
    EXPECT_EQ(t.m.read32(P1 + GRAVITY), 0x00004200u);
    EXPECT_EQ(t.m.read32(P1 + VSPEED), 0x00029400u);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x00BF}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), THROW_AIRBORNE);

    Block9 e;
    // The entry is one word into the reset call, whose address words decode as the ORI. The reset
    // is therefore skipped, and the byte operation leaves the $01 above it alone: $0100 becomes
    // $0128.
    e.m.d(4) = 0x0100;
    ASSERT_TRUE(e.m.call(0x05363C));  // ORI.B #$28,D4, then the attack data
    EXPECT_EQ(e.m.d(4), 0x0128u);
    EXPECT_EQ(e.routines().at(0), SET_ATTACK_DATA);
    Block9 m;
    m.m.a(3) = 0x100800;
    m.m.a(6) = 0x100900;
    m.m.write8(0x100800, 0x5A);
    m.m.d(0) = 0x1234;
    // The entry takes the place of the load of D0, which is why $1234 comes out as the sound
    // number. Both address registers advance by one, as a byte move with postincrement does.
    ASSERT_TRUE(m.m.call(0x05366C));  // MOVE.B (A3)+,(A6)+, then the sound with D0 as it is
    EXPECT_EQ(m.m.read8(0x100900), 0x5A);
    EXPECT_EQ(m.m.a(3), 0x100801u);
    EXPECT_EQ(m.m.a(6), 0x100901u);
    EXPECT_EQ(m.sounds(), (std::vector<uint16_t>{0x1234}));
}

// Kind 3 at frame 6 reads $053894 + 10: $F8 is -8, mirrored to +8 for facing 0.
void held_opponent(Block9& b) {
    // Sets up the numbers the hold tests share. Positions are 16.16: the opponent's whole part is
    // $0123, and the fighter keeps a fraction of its own, $1111, so a test can see which half of
    // the long is written.
    b.m.write16(P2 + TYPE, 3);
    b.m.write32(P2 + POS_X, 0x01238000);
    b.m.write32(P1 + POS_X, 0x00501111);
    b.m.write8(P1 + FRAME, 6);
    // The ROM is big-endian, so the word $F800 puts $F8 at offset 10 and 0 at offset 11.
    b.m.patch_rom(PIN_OFFSETS + 10, {0xF800});
}

TEST(Block9ThrowingLeap, CatchStartsTheHold) {
    Block9 b;
    held_opponent(b);
    // Bit 5 of ANIM_FLAGS in the air starts the catch ahead of the gravity step, so no
    // GRAVITY_STEP appears and the fighter stops where the catch finds it.
    b.m.write8(P1 + ANIM_FLAGS, 0x20);
    b.set_motion(0x11111111);
    ASSERT_TRUE(b.pass(THROW_AIRBORNE));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{CREATE_TASK, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x040DCA}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_TRUE(b.motion_cleared());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x01B0}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), HOLD);
    // The opponent is not switched yet; that waits until the hold's animation has ended.
    EXPECT_EQ(b.m.read32(P2 + PENDING), 0u);
    // The hold pins in the same pass as the catch: $0123 + 8 = $012B in the whole part, with the
    // fighter's own fraction $1111 kept and the opponent's $8000 not taken over. The copy of the
    // position must agree.
    EXPECT_EQ(b.m.read32(P1 + POS_X), 0x012B1111u);
    EXPECT_EQ(b.m.read32(P1 + POS_X_COPY), 0x012B1111u);
}

TEST(Block9ThrowingLeap, PinnedToTheHeldOpponent) {
    struct Case {
        uint16_t kind;
        uint8_t facing;
        uint16_t x;
    };
    // The offset is signed and mirrored by facing: $F8 gives $0123 + 8 = $012B for facing 0 and
    // $0123 - 8 = $011B for facing $80. Kind 0 at the same frame is not shifted, so the patched
    // byte is not used for it.
    for (const Case& c : {Case{3, 0x00, 0x0123 + 8}, Case{3, 0x80, 0x0123 - 8}, Case{0, 0x00, 0x0123}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << int(c.facing));
        Block9 b;
        held_opponent(b);
        b.m.write16(P2 + TYPE, c.kind);
        b.m.write8(P1 + FACING, c.facing);
        ASSERT_TRUE(b.m.call(PIN));
        EXPECT_EQ(b.m.read32(P1 + POS_X), static_cast<uint32_t>(c.x) << 16 | 0x1111);
    }
    Block9 e;
    held_opponent(e);
    // The end of the hold posts the opponent's switch and stores RELEASE, but sets no action: the
    // release's own work starts on the next pass.
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.pass(HOLD));
    EXPECT_TRUE(e.opponent_switching_to(0x03DD88));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), RELEASE);
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(e.m.read32(P1 + POS_X_COPY), 0x012B1111u);  // still pinned in that pass
}

TEST(Block9ThrowingLeap, ReleaseTakesTheOpponentsSlide) {
    for (uint8_t facing : {0x00, 0x80}) {
        Block9 b;
        b.m.write8(P1 + FACING, facing);
        // -2.5 is turned into its magnitude, $00028000, before the call. Passing it on with its
        // sign would let the sign count twice, once here and once when the service applies the
        // facing. The acceleration goes through unchanged.
        b.m.write32(P2 + EXTRA_VEL_X, 0xFFFD8000);
        b.m.write32(P2 + EXTRA_ACCEL_X, 0x00000800);
        ASSERT_TRUE(b.pass(RELEASE));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_EXTRA_VEL, SET_EXTRA_ACCEL,
                                                       SET_OBJECT_ACTION, MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E11}));
        EXPECT_EQ(b.d0_at(SET_EXTRA_VEL), 0x00028000u);  // the magnitude; the service applies the facing
        EXPECT_EQ(b.d0_at(SET_EXTRA_ACCEL), 0x00000800u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C8}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), RELEASE_SLIDE);
    }
}

// Each of these states hands the opponent on once its animation has ended and still moves,
// updates and lists the fighter in that pass.
TEST(Block9ThrowingLeap, HandOversAtTheEndOfEachAction) {
    struct Case {
        uint32_t state, reaction, next;
    };
    for (const Case& c : {Case{RELEASE_SLIDE, 0x03DDB2, ACTION_C9}, Case{ACTION_C9_STATE, 0x03DDF2, THROW}}) {
        // b has its animation ended and r does not. The second run shows that nothing is posted
        // and the state is kept while the action still plays.
        SCOPED_TRACE(testing::Message() << std::hex << c.state);
        Block9 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(b.pass(c.state));
        EXPECT_TRUE(b.opponent_switching_to(c.reaction));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.next);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}));
        Block9 r;
        ASSERT_TRUE(r.pass(c.state));
        EXPECT_EQ(r.m.read32(P2 + PENDING), 0u);
        EXPECT_EQ(r.m.read32(P1 + HANDLER), c.state);
    }
    Block9 s;
    // ACTION_C9 sets the action once, stores ACTION_C9_STATE and runs on into it, hence the motion
    // step in the same pass. Later passes enter at the stored address, so the action is not set
    // again.
    ASSERT_TRUE(s.pass(ACTION_C9));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x00C9}));
    EXPECT_EQ(s.m.read32(P1 + HANDLER), ACTION_C9_STATE);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}));
}

TEST(Block9ThrowingLeap, ThrowAndItsSoundCues) {
    Block9 b;
    ASSERT_TRUE(b.pass(THROW));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x040DF6}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00D3}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), ACTION_D3);
    struct Case {
        uint8_t cues;
        std::vector<uint16_t> sounds;
    };
    // The two cue bits are independent. With both set, both sounds are queued in one pass, the one
    // for bit 0 first.
    for (const Case& c : {Case{0x00, {}}, Case{0x01, {0x1A96}}, Case{0x02, {0x1CDD}}, Case{0x03, {0x1A96, 0x1CDD}}}) {
        SCOPED_TRACE(int(c.cues));
        Block9 d;
        d.m.write8(P1 + ACTION_FLAGS, c.cues);
        // A non-zero value makes the clearing of +245 visible. That clearing and the single
        // SPAWN_BY_FLAG call happen even when no cue is set.
        d.m.write8(P1 + 245, 0x77);
        ASSERT_TRUE(d.pass(ACTION_D3));
        EXPECT_EQ(d.sounds(), c.sounds);
        EXPECT_EQ(d.m.read8(P1 + ACTION_FLAGS), 0);
        EXPECT_EQ(d.m.read8(P1 + 245), 0);
        EXPECT_EQ(d.s.count(SPAWN_BY_FLAG), 1);
    }
    Block9 e;
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    // Both cues are raised together with the end of the animation, and no sound is queued: the end
    // is tested first, and the cues are left unplayed in this pass.
    e.m.write8(P1 + ACTION_FLAGS, 0x03);
    ASSERT_TRUE(e.pass(ACTION_D3));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x00D5}));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), ACTION_D5);
    EXPECT_EQ(e.m.read8(P1 + 183), 1);
}

TEST(Block9ThrowingLeap, BackwardLeapAfterD5) {
    Block9 b;
    // The leap starts as soon as $D5 has ended. In 16.16 the vertical speed is 5.5 and the X speed
    // passed on is -4.5, a leap backward.
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(ACTION_D5));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00005800u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x00058000u);
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0xFFFB8000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0014}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), THROW_LEAP);
    // While $D5 is still playing, +183 is marked just when +175 is zero; with +175 set it keeps
    // the 0 it had.
    for (uint8_t byte_175 : {0x00, 0x01}) {
        Block9 w;
        w.m.write8(P1 + 175, byte_175);
        ASSERT_TRUE(w.pass(ACTION_D5));
        EXPECT_EQ(w.m.read8(P1 + 183), byte_175 ? 0 : 1);
    }
}

}  // namespace
