// The strike chain move: the start, every state's pass with and without its event or end, the
// changes with their sounds, hit codes and actions, the three children and the slide.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "leap_fixture.h"

namespace {

using namespace block7;

// START and S1 to S11 are code addresses; the S values are also what the fighter's handler holds
// between passes, so a change of state shows as a new handler. CHILD is the handler given to the
// spawned tasks.
constexpr uint32_t START = 0x051068, S1 = 0x05109E, S2 = 0x0510C0, S3 = 0x05111C, S4 = 0x051178, S5 = 0x05119A,
                   S6 = 0x0511F6, S7 = 0x051252, S8 = 0x051274, S9 = 0x0512AE, S10 = 0x0512EA, S11 = 0x051338,
                   CHILD = 0x0407C6;
// The calls of a pass that only waits. Passes that do more make these two last, except those that
// finish through END_MOVE.
const std::vector<uint32_t> TAIL = {UPDATE_FIGHTER, HIT_LIST};
constexpr uint32_t Q = QUEUE_SOUND_COMMAND, A = SET_OBJECT_ACTION;

TEST(Block7StrikeChain, Start) {
    Block7Leaps b;
    // The marks are set first, so finding them cleared at the action call proves that the start
    // cleared them.
    b.set_marks();
    ASSERT_TRUE(b.m.call(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, A, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00008000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCA}));
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{94}));
    EXPECT_TRUE(b.marks_cleared_at_actions());
    EXPECT_EQ(b.handler(), S1);
}

// Each row gives the state, the frame flags, the animation flags, the calls in order, the handler
// left, then sounds, actions and hit codes. Bit 0x08 of the frame flags is the event and bit 0x80
// of the animation flags is the end. Waiting rows use 0xF7 or 0x7F to show that the other bits
// don't count. Hit code 0x77 means that the change writes none: in the whole move C1 still shows
// 94 from the start, and C5 and C6 still show 95 from C4.
TEST(Block7StrikeChain, StatePasses) {
    const StatePass cases[] = {
        {"S1 event", S1, 0x08, 0x00, {CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}, S2, {}, {}, {}},
        {"S1 waits", S1, 0xF7, 0x7F, TAIL, S1, {}, {}, {}},
        {"S1 ends first", S1, 0x00, 0x80, {Q, Q, SET_VEL_X, A, UPDATE_FIGHTER, HIT_LIST}, S3, {0x1CAB, 0x1A26}, {0xCB}, {0x77}},
        {"S2 waits", S2, 0xFF, 0x7F, TAIL, S2, {}, {}, {}},
        {"C1", S2, 0x00, 0x80, {Q, Q, SET_VEL_X, A, UPDATE_FIGHTER, HIT_LIST}, S3, {0x1CAB, 0x1A26}, {0xCB}, {0x77}},
        {"S3 waits", S3, 0x08, 0x00, TAIL, S3, {}, {}, {}},
        {"C2", S3, 0x00, 0x80, {Q, Q, A, UPDATE_FIGHTER, HIT_LIST}, S4, {0x1A26, 0x1A26}, {0xCC}, {95}},
        {"S4 event", S4, 0x08, 0x00, {CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}, S5, {}, {}, {}},
        {"S4 waits", S4, 0xF7, 0x00, TAIL, S4, {}, {}, {}},
        {"S4 ends first", S4, 0x00, 0x80, {Q, Q, A, UPDATE_FIGHTER, HIT_LIST}, S6, {0x1CAC, 0x1A26}, {0xCB}, {94}},
        {"C3", S5, 0x00, 0x80, {Q, Q, A, UPDATE_FIGHTER, HIT_LIST}, S6, {0x1CAC, 0x1A26}, {0xCB}, {94}},
        {"S6 waits", S6, 0x08, 0x7F, TAIL, S6, {}, {}, {}},
        {"C4", S6, 0x00, 0x80, {Q, Q, A, UPDATE_FIGHTER, HIT_LIST}, S7, {0x1CAD, 0x1A26}, {0xCC}, {95}},
        {"S7 event", S7, 0x08, 0x00, {CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}, S8, {}, {}, {}},
        {"S7 ends first", S7, 0x00, 0x80, {A, UPDATE_FIGHTER, HIT_LIST}, S9, {}, {0xCB}, {0x77}},
        {"C5", S8, 0x00, 0x80, {A, UPDATE_FIGHTER, HIT_LIST}, S9, {}, {0xCB}, {0x77}},
        {"S9 waits", S9, 0x00, 0x00, TAIL, S9, {}, {}, {}},
        {"C6", S9, 0x00, 0x80, {A, UPDATE_FIGHTER, HIT_LIST}, S10, {}, {0xCD}, {0x77}},
        {"S10 waits", S10, 0xF7, 0x00, TAIL, S10, {}, {}, {}},
        {"S10 ends first", S10, 0x00, 0x80, {END_MOVE}, S10, {}, {}, {}},
        {"slide", S10, 0x08, 0x00, {SET_EXTRA_VEL, SET_EXTRA_ACCEL, MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}, S11, {}, {}, {}},
        {"S11", S11, 0x00, 0x7F, {MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}, S11, {}, {}, {}},
        {"S11 ends", S11, 0x00, 0x80, {MOTION_STEP, END_MOVE}, S11, {}, {}, {}},
    };
    for (const StatePass& c : cases) expect_state_pass(c);
}

// The event bit: S1, S7 and S10 clear it, S4 only tests it.
TEST(Block7StrikeChain, EventBitClearedOrKept) {
    for (uint32_t state : {S1, S4, S7, S10}) {
        Block7Leaps b;
        // 0x18 is the event bit 0x08 plus its neighbour 0x10. Clearing must leave 0x10, so a state
        // that wiped the whole byte would fail.
        b.m.write8(P1 + FRAME_FLAGS, 0x18);
        ASSERT_TRUE(b.pass(state));
        EXPECT_EQ(b.m.read8(P1 + FRAME_FLAGS), state == S4 ? 0x18 : 0x10) << std::hex << state;
    }
}

// S2 is run for the speed of change C1: 0x0002C000 is 2.75 in 16.16 fixed point. The loop then
// covers changes C2, C3 and C4, where the marks must already be clear when the action is set.
TEST(Block7StrikeChain, ChangesSetTheirMarksAndSpeed) {
    Block7Leaps b;
    b.set_marks();
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(S2));
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x0002C000u);
    for (uint32_t state : {S3, S5, S6}) {
        Block7Leaps c;
        c.set_marks();
        c.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(c.pass(state));
        EXPECT_TRUE(c.marks_cleared_at_actions()) << std::hex << state;
    }
}

// Comparing the whole list means that each event spawns exactly one task, with the same handler in
// all three states.
TEST(Block7StrikeChain, ChildrenAreTheTaggedEffect) {
    for (uint32_t state : {S1, S4, S7}) {
        Block7Leaps b;
        b.m.write8(P1 + FRAME_FLAGS, 0x08);
        ASSERT_TRUE(b.pass(state));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{CHILD}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
    }
}

// The slide starts with every motion long clear, then the extra speed 1.0 and change 0.0625.
TEST(Block7StrikeChain, Slide) {
    Block7Leaps b;
    // The motion longs start nonzero, and the snapshot is taken at the SET_EXTRA_VEL call, so the
    // clearing must come before the extra speed is set; done later, it would wipe that speed.
    b.set_motion(0x44444444);
    b.m.write8(P1 + FRAME_FLAGS, 0x08);
    ASSERT_TRUE(b.pass(S10));
    EXPECT_EQ(b.motion_at(SET_EXTRA_VEL), cleared_motion());
    EXPECT_EQ(b.d0_at(SET_EXTRA_VEL), 0x00010000u);
    EXPECT_EQ(b.d0_at(SET_EXTRA_ACCEL), 0x00001000u);
}

// S5 gets no animation end here, so it waits and runs straight into the tail. With +175 at 1, byte
// +183 keeps the 0 it started with.
TEST(Block7StrikeChain, TailMarksOnlyWhile175IsClear) {
    for (uint8_t marks : {0x00, 0x01}) {
        Block7Leaps b;
        b.m.write8(P1 + BYTE_175, marks);
        ASSERT_TRUE(b.pass(S5));
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), marks ? 0 : 1);
    }
}

// The whole move, one pass after another: the seven actions, the hit codes, every sound and the
// three children.
TEST(Block7StrikeChain, WholeMove) {
    Block7Leaps b;
    ASSERT_TRUE(b.m.call(START));
    // What each later pass finds: the event or the end of the state's animation.
    const std::vector<std::pair<uint8_t, uint8_t>> passes = {{0x08, 0}, {0, 0x80}, {0, 0x80}, {0x08, 0}, {0, 0x80},
                                                             {0, 0x80}, {0x08, 0}, {0, 0x80}, {0, 0x80}, {0x08, 0},
                                                             {0, 0}, {0, 0x80}};
    // Each pass runs the handler left by the one before, so the order of the pairs matters: event
    // S1 to S2, end to S3, end to S4, event to S5, and so on until the tenth pass enters S11, the
    // eleventh slides and the twelfth ends the move.
    for (const auto& [frame, anim] : passes) {
        // Both flag bytes are rewritten before every pass because S4 leaves its event bit set,
        // which would otherwise carry over into S5.
        b.m.write8(P1 + FRAME_FLAGS, frame);
        b.m.write8(P1 + ANIM_FLAGS, anim);
        ASSERT_TRUE(b.next_pass());
    }
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCA, 0xCB, 0xCC, 0xCB, 0xCC, 0xCB, 0xCD}));
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{94, 94, 95, 94, 95, 95, 95}));
    // Changes C1 to C4 queue two sounds each, which makes the eight; the start, C5 and C6 queue
    // none.
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CAB, 0x1A26, 0x1A26, 0x1A26, 0x1CAC, 0x1A26, 0x1CAD, 0x1A26}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{CHILD, CHILD, CHILD}));
    EXPECT_EQ(b.s.routines().back(), END_MOVE);
}

// These entries lie past the first instructions of a state, so the tests or register loads before
// them are skipped and the code works with whatever the registers hold.
TEST(Block7StrikeChain, InsideEntries) {
    {   // Always change C4, whatever the animation holds.
        Block7Leaps b;
        // This is two bytes into S6, past its check for the end of the animation, so the change
        // happens with no flag set.
        ASSERT_TRUE(b.m.call(0x0511F8));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CAD, 0x1A26}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCC}));
        EXPECT_EQ(b.handler(), S7);
    }
    {   // set_object_action with D0 as found and bit 6 of +127 not set.
        Block7Leaps b;
        b.m.d(0) = 0x1234;
        ASSERT_TRUE(b.m.call(0x05110C));
        // 0xDEAD is how the recorder shows an action call made without bit 6 of +127; the D0
        // actually passed is the 0x1234 checked next.
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xDEAD}));
        EXPECT_EQ(b.s.calls_to(A).at(0).word(REG_D0), 0x1234);
        EXPECT_EQ(b.handler(), S3);
    }
    {   // ORI.W #$6700,26(A2), then the spawn of S4.
        Block7Leaps b;
        b.m.a(2) = 0x101000;
        b.m.write16(0x101000 + 26, 0x0011);
        ASSERT_TRUE(b.m.call(0x05117C));
        // The OR keeps the low byte: 0x0011 with 0x6700 gives 0x6711.
        EXPECT_EQ(b.m.read16(0x101000 + 26), 0x6711);
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{CHILD}));
        EXPECT_EQ(b.handler(), S5);
    }
    {   // The spawn of S7 with the A6 and D7 it finds.
        Block7Leaps b;
        b.m.a(6) = 0x00012345;
        b.m.d(7) = 0x00000042;
        ASSERT_TRUE(b.m.call(0x051266));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x00012345}));
        EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).word(REG_D0 + 7), 0x0042);
        // D6 holds the fighter although the test never sets it, so it is loaded after this entry,
        // unlike A6 and D7.
        EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).d(6), P1);
    }
    {   // set_velocity_x_by_facing with D0 as found.
        Block7Leaps b;
        b.m.d(0) = 0x00050000;
        ASSERT_TRUE(b.m.call(0x0510FC));
        // The load of 0x0002C000 is skipped, so the caller's D0 becomes the speed, and the rest of
        // change C1 still runs.
        EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00050000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCB}));
    }
}

}  // namespace
