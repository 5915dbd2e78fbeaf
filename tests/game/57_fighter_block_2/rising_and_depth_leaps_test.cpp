// The forward-rising leap attacks ($0477EA, $0479A6) and the depth leap with afterimages
// ($047B60).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_2_fixture.h"
#include "field_write_log.h"

namespace {

using namespace block2;

struct Member {
    uint32_t start, wind_up, rising, falling, attack_value;
    uint8_t hit_code, launch_hit_code;
    uint16_t wind_up_action, launch_action, top_action, landing_action, count;
    uint32_t vspeed;
};
const Member ONE{0x0477EA, 0x047820, 0x0478A8, 0x047932, 0x00080000, 0x4E, 0x4F, 0xBA, 0xBB, 0xBC, 0xBD, 12,
                 0x00090000};
const Member TWO{0x0479A6, 0x0479DC, 0x047A66, 0x047AF0, 0x00040000, 0x52, 0x53, 0xBE, 0xBF, 0xC0, 0xC1, 6,
                 0x000B8000};

TEST(Block2RisingLeap, StartAndLaunch) {
    for (const Member* m : {&ONE, &TWO}) {
        SCOPED_TRACE(m->start);
        Block2 b;
        ASSERT_TRUE(b.m.call(m->start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{m->attack_value}));
        EXPECT_TRUE(b.new_hit_code(m->hit_code));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{m->wind_up_action}));
        // The test does not write 0x55 itself. It is the value already in the field, so finding it
        // again means that the state did not touch the mark.
        EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);  // no closing mark in the wind-up

        // 0x01 and 0x80 must act alike: the whole byte is compared with zero, not a single bit.
        for (uint8_t facing : {0x00, 0x01, 0x80}) {
            SCOPED_TRACE(int(facing));
            Block2 l;
            l.m.write8(P1 + ANIM_FLAGS, 0x80);
            l.m.write8(P1 + FACING, facing);
            l.m.write32(P1 + POS_X, 0x00640123);
            // A leftover value that the launch has to clear.
            l.m.write8(P1 + 168, 3);
            l.steps_vspeed = true;
            // A small positive speed after the step keeps the leap rising. Zero or less would run
            // straight on into the top.
            l.vspeed_after = 0x100;
            ASSERT_TRUE(l.pass(m->wind_up));
            // The launch runs on into the rising state within the same pass, which is why a
            // gravity step and the common tail follow the launch sound.
            EXPECT_EQ(l.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, CREATE_TASK, QUEUE_SOUND_COMMAND,
                                                           GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(l.m.read32(P1 + ATTACK_BITS), 0x00400000u);
            EXPECT_TRUE(l.new_hit_code(m->launch_hit_code));
            EXPECT_EQ(l.m.read8(P1 + 168), 0);
            // The launch shifts the fighter 16 whole units towards the facing, from 0x64 to 0x74
            // or 0x54. The fraction 0x0123 must survive.
            EXPECT_EQ(l.m.read32(P1 + POS_X), facing ? 0x00540123u : 0x00740123u);
            EXPECT_EQ(l.m.read32(P1 + GRAVITY), 0x00008000u);
            EXPECT_EQ(l.actions(), (std::vector<uint16_t>{m->launch_action}));
            EXPECT_EQ(l.task_handlers(), (std::vector<uint32_t>{0x03F234}));
            EXPECT_TRUE(l.tasks_owned_by_fighter());
            EXPECT_EQ(l.sounds(), (std::vector<uint16_t>{0x1A18}));
            // The rising state's first pass: half the launch speed towards the facing.
            const uint32_t half = m->vspeed / 2;
            // Leap one launches at 9.0, so it moves at 4.5: 0x00048000, or 0xFFFB8000 when facing
            // the other way. This also checks the launch's vertical speed, which is not read
            // directly.
            EXPECT_EQ(l.m.read32(P1 + VEL_X), facing ? 0u - half : half);
            // The rising state has already taken one step, so 12 reads 11 and 6 reads 5.
            EXPECT_EQ(l.m.read16(P1 + COUNT), m->count - 1);
            EXPECT_EQ(l.m.read32(P1 + HANDLER), m->rising);
        }
    }
}

// A rising pass: the speed from the vertical speed before the step, the top when the speed after
// it is zero or less, the count that starts the closing mark.
TEST(Block2RisingLeap, RisingPasses) {
    struct Case {
        int32_t vspeed_before, vspeed_after;
        uint8_t facing;
        uint16_t count;
        // Half the speed before the step, negated before it is halved. With facing set, 3 becomes
        // -3 and the arithmetic shift rounds down to -2, where halving first would give -1. At the
        // top the result is 0 instead.
        int32_t vel_x;
        bool top, mark;
    };
    // The mark comes when the stepped count is not greater than zero as a signed value. 2 steps to
    // 1 and sets nothing, 1 steps to 0 and sets it. 0x8000 stores 0x7FFF yet still marks, because
    // the comparison allows for the overflow. A decision on the stored sign alone would miss that
    // case.
    const Case cases[] = {
        {0x00090000, 0x00088000, 0x00, 5, 0x00048000, false, false},
        {0x00000003, 0x00000001, 0x00, 1, 0x00000001, false, true},
        {0x00000003, 0x00000001, 0x20, 1, -2, false, true},
        {0x00010000, 0x00008000, 0x00, 0, 0x00008000, false, true},
        {0x00010000, 0x00008000, 0x00, 0x8000, 0x00008000, false, true},  // the step overflows: not greater
        {0x00010000, 0x00008000, 0x00, 2, 0x00008000, false, false},
        {0x00020000, 0x00010000, 0x00, 5, 0x00010000, false, false},
        {0x00008000, 0x00000000, 0x00, 5, 0, true, false},
        {0x00008000, -1, 0x80, 5, 0, true, false},
    };
    for (const Member* m : {&ONE, &TWO}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << m->start << " " << c.vspeed_before << " " << c.vspeed_after << " "
                                            << c.count);
            Block2 b;
            b.m.write32(P1 + VSPEED, static_cast<uint32_t>(c.vspeed_before));
            b.m.write8(P1 + FACING, c.facing);
            b.m.write16(P1 + COUNT, c.count);
            // Bit 0 requests the voice, which the rising state queues before its gravity step.
            b.m.write8(P1 + ACTION_FLAGS, 0x01);
            b.steps_vspeed = true;
            b.vspeed_after = c.vspeed_after;
            ASSERT_TRUE(b.pass(m->rising));
            EXPECT_EQ(b.sounds().at(0), 0x1C4B);
            EXPECT_EQ(b.m.read32(P1 + VEL_X), static_cast<uint32_t>(c.vel_x));
            if (c.top) {
                // The second GRAVITY_STEP belongs to the falling state, whose first pass runs in
                // the same pass as the top.
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, SET_ATTACK_POINTER,
                                                               SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER,
                                                               HIT_LIST}));
                EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x00800000u);
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{m->top_action}));
                // Half the launch value of 0x8000, so the same state that ends the rise also
                // halves the gravity for the fall.
                EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00004000u);
                EXPECT_EQ(b.m.read32(P1 + HANDLER), m->falling);
                // The top leaves before the countdown, so the count keeps its value.
                EXPECT_EQ(b.m.read16(P1 + COUNT), c.count);
            } else {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, UPDATE_FIGHTER,
                                                               HIT_LIST}));
                // The cast is needed for count 0: the subtraction is done in int and gives -1,
                // while the field holds 0xFFFF.
                EXPECT_EQ(b.m.read16(P1 + COUNT), static_cast<uint16_t>(c.count - 1));
                EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), c.mark ? 1 : 0x55);
            }
        }
    }
}

TEST(Block2RisingLeap, FallingAndLanding) {
    for (const Member* m : {&ONE, &TWO}) {
        // Only a result above zero keeps the fighter falling. Exactly zero is already a landing.
        for (int32_t gravity : {1, 0, -1}) {
            SCOPED_TRACE(testing::Message() << m->start << " " << gravity);
            Block2 b;
            b.gravity_result = gravity;
            b.set_motion(0x11111111);
            // The landing replaces the attack bits but must leave the hit code as it was.
            b.m.write8(P1 + HIT_CODE, 0x33);
            ASSERT_TRUE(b.pass(m->falling));
            if (gravity > 0) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_TRUE(b.closed());
                continue;
            }
            // A landing ends in END_AFTER_ANIMATION and so skips the update and hit list of a
            // falling pass.
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION,
                                                           END_AFTER_ANIMATION}));
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
            EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x33);
            EXPECT_TRUE(b.motion_cleared());
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{m->landing_action}));
        }
    }
}

// The landing clears the ten motion longs in its stated order.
TEST(Block2RisingLeap, LandingClearsInOrder) {
    const std::vector<uint32_t> cleared{76, 80, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY};
    for (const Member* m : {&ONE, &TWO}) {
        SCOPED_TRACE(m->start);
        Block2 b;
        b.gravity_result = 0;
        b.set_motion(0x11111111);
        // The log is created after the motion fields are filled, so that it does not record those
        // writes and holds only what the landing does.
        FieldWriteLog log(b.m, P1);
        ASSERT_TRUE(b.pass(m->falling));
        EXPECT_EQ(log.order_of(cleared), cleared);
    }
}

TEST(Block2RisingLeap, SecondEntries) {
    // Member 1 from the clear of +168 keeps the caller's hit code and +169.
    Block2 a;
    a.m.write8(P1 + HIT_CODE, 0x21);
    a.m.write8(P1 + 169, 0x22);
    a.m.write8(P1 + 168, 0x23);
    // This entry lies 28 bytes into the start routine, past the writes of the hit code and +169,
    // but still sets the wind-up action.
    ASSERT_TRUE(a.m.call(0x047806));
    EXPECT_EQ(a.m.read8(P1 + HIT_CODE), 0x21);
    EXPECT_EQ(a.m.read8(P1 + 169), 0x22);
    EXPECT_EQ(a.m.read8(P1 + 168), 0);
    EXPECT_EQ(a.actions(), (std::vector<uint16_t>{0x00BA}));
    // Member 2's landing from its first clear leaves the attack bits.
    Block2 l;
    l.m.write32(P1 + ATTACK_BITS, 0x00000123);
    l.set_motion(0x11111111);
    // The full landing would have replaced these bits with 0x80000000. Entering at the first clear
    // skips that write and keeps the rest.
    ASSERT_TRUE(l.m.call(0x047B22));
    EXPECT_EQ(l.m.read32(P1 + ATTACK_BITS), 0x00000123u);
    EXPECT_TRUE(l.motion_cleared());
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00C1}));
}

// The states of the depth leap in the order they run. The entry sets +135 and runs on into the
// rising state, which becomes the handler.
constexpr uint32_t DEPTH_ENTRY = 0x047B60, DEPTH_RISING = 0x047B6C, GLIDE = 0x047C2A, POSE = 0x047CD0,
                   RETURN = 0x047D4C;

TEST(Block2DepthLeap, RisingAndTop) {
    // 1 is the smallest speed that still rises. 0 and -1 both reach the top.
    for (int32_t after : {1, 0x10000, 0, -1}) {
        SCOPED_TRACE(after);
        Block2 b;
        // Side 1 makes the indexing visible: the byte tables are checked at +1 and the long tables
        // at +4.
        b.m.write8(P1 + SIDE, 1);
        b.steps_vspeed = true;
        b.vspeed_after = after;
        b.m.write8(P1 + 135, 0);
        ASSERT_TRUE(b.m.call(DEPTH_ENTRY));
        // +135 holds 2 from the entry on. The return state sets it back to 0.
        EXPECT_EQ(b.m.read8(P1 + 135), 2);
        if (after > 0) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), DEPTH_RISING);
            EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);
            continue;
        }
        // The top runs on into the glide's first pass.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, RESET_ACTION_FLAGS, SET_ATTACK_DATA,
                                                       SET_OBJECT_ACTION, CREATE_TASK, GRAVITY_STEP, UPDATE_FIGHTER,
                                                       HIT_LIST}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00001000u);
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00100000}));
        EXPECT_TRUE(b.new_hit_code(0x4A));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B6}));
        EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0x00018000u);
        EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x0000D000u);
        EXPECT_EQ(b.m.read8(AFTERIMAGE_STATE + 1), 2);
        EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + 1), 0);
        EXPECT_EQ(b.m.read32(AFTERIMAGE_RECORDS + 4), 0x047DCEu);
        EXPECT_EQ(b.m.read32(AFTERIMAGE_ROUTINE + 4), 0x043160u);
        // The task and its work area are passed in a6 and a0, so the registers at the call are
        // checked rather than memory.
        const services::ServiceCall task = b.s.calls_to(CREATE_TASK).at(0);
        EXPECT_EQ(task.a(6), AFTERIMAGE_TASK);
        EXPECT_EQ(task.a(0), AFTERIMAGE_WORK);
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_EQ(b.m.read32(P1 + HANDLER), GLIDE);
    }
}

TEST(Block2DepthLeap, GlideLandingPoseAndReturn) {
    Block2 g;
    g.m.write8(P1 + ACTION_FLAGS, 0x01);
    // Side 0 uses the first slot of the tables, so the landing's write is looked for at
    // AFTERIMAGE_AUX itself.
    g.m.write8(P1 + SIDE, 0);
    g.gravity_result = 0;
    g.set_motion(0x11111111);
    g.m.write32(P1 + POS_Y, 0x00050000);
    ASSERT_TRUE(g.pass(GLIDE));
    EXPECT_EQ(g.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, TYPE_SOUND, QUEUE_SOUND_COMMAND,
                                                   SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(g.sounds(), (std::vector<uint16_t>{0x1C4E, 0x1A17}));
    EXPECT_TRUE(g.motion_cleared());
    EXPECT_EQ(g.m.read32(P1 + ATTACK_BITS), 0x00000800u);
    // The landing sets a fixed depth of 34 (0x22) and does not add to the old one, as the start
    // value of 5 shows.
    EXPECT_EQ(g.m.read32(P1 + POS_Y), 0x00220000u);
    EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0x00B7}));
    // The top cleared this byte for its side. The landing changes it to 2.
    EXPECT_EQ(g.m.read8(AFTERIMAGE_AUX), 2);
    EXPECT_EQ(g.m.read32(P1 + HANDLER), POSE);

    Block2 p;
    p.m.write8(P1 + ANIM_FLAGS, 0x80);
    // The byte at +132 has to reach both FACING and +89, and 0x80 shows that the whole byte is
    // copied.
    p.m.write8(P1 + 132, 0x80);
    ASSERT_TRUE(p.pass(POSE));
    EXPECT_EQ(p.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, CREATE_TASK, QUEUE_SOUND_COMMAND,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(p.m.read8(P1 + FACING), 0x80);
    EXPECT_EQ(p.m.read8(P1 + 89), 0x80);
    EXPECT_EQ(p.m.read32(P1 + ATTACK_BITS), 0x00000400u);
    // This is -0.5 in 16.16. The glide's depth speed was +1.5, so the fighter now moves back the
    // other way.
    EXPECT_EQ(p.m.read32(P1 + VEL_Y), 0xFFFF8000u);
    EXPECT_EQ(p.d0_at(SET_VEL_X), 0x00034000u);
    EXPECT_EQ(p.actions(), (std::vector<uint16_t>{0x00B8}));
    EXPECT_EQ(p.task_handlers(), (std::vector<uint32_t>{0x041526}));
    EXPECT_TRUE(p.tasks_owned_by_fighter());
    EXPECT_EQ(p.sounds(), (std::vector<uint16_t>{0x1A23}));
    EXPECT_EQ(p.m.read32(P1 + HANDLER), RETURN);

    // The second entry lies inside the return state, past the voice and the first five clears. It
    // is called directly, while the state itself runs as a pass.
    for (uint32_t entry : {RETURN, 0x047D96u}) {
        Block2 r;
        r.m.write8(P1 + ACTION_FLAGS, 0x01);
        r.m.write8(P1 + ANIM_FLAGS, 0x80);
        r.m.write8(P1 + 135, 2);
        r.set_motion(0x11111111);
        ASSERT_TRUE(entry == RETURN ? r.pass(entry) : r.m.call(entry));
        // The depth is set to exactly 24 (0x18) through both entries.
        EXPECT_EQ(r.m.read32(P1 + POS_Y), 0x00180000u);
        EXPECT_EQ(r.m.read8(P1 + 135), 0);
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x00B9}));
        EXPECT_EQ(r.routines().back(), END_AFTER_ANIMATION);
        for (uint32_t f : {56u, 60u, 40u, 68u, 72u}) EXPECT_EQ(r.m.read32(P1 + f), 0u) << f;
        // These five fields are cleared before the second entry point, so entering there leaves
        // their fill value of 0x11111111.
        for (uint32_t f : {76u, 80u, 216u, 220u, 52u})
            EXPECT_EQ(r.m.read32(P1 + f), entry == RETURN ? 0u : 0x11111111u) << f;
        if (entry == RETURN) { EXPECT_EQ(r.sounds(), (std::vector<uint16_t>{0x1C4F})); }
    }
    // With no flag set the return state just waits: no voice, no clears and no new action.
    Block2 c;
    ASSERT_TRUE(c.pass(RETURN));
    EXPECT_EQ(c.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_TRUE(c.closed());
}

}  // namespace
