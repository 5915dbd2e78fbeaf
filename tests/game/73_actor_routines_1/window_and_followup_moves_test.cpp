// The window move (the windows that hand the related object over, the leap of type 6, the end
// pose), the follow-up move and its two endings, the frame tails and the end-pose handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "move_chains_fixture.h"

namespace {

using namespace actor_routines;

// Drives the window move and the follow-up move one pass at a time and checks the handler, the
// related object's switch and the ordered service calls after each step. A window move can hand
// over to a grab-like pair of handlers during its windows, leap for type 6, or fall into its end
// pose. The follow-up move goes through a set-up, phase 1 and, unless the follow-up is taken,
// phase 2. Tests write the animation, frame and sound flags into the actor before a pass, since
// those bytes steer the handlers.
constexpr uint32_t WINDOW_START = 0x065AD2, WINDOW_HANDLER = 0x065AF0, WINDOW_INSIDE = 0x065B08;
constexpr uint32_t END_POSE_A = 0x065B86, FOLLOWUP_SETUP = 0x065C0A, FOLLOWUP_ODD_ENTRY = 0x065C4E;
constexpr uint32_t PHASE1_START = 0x065C5A, PHASE1 = 0x065C78, PHASE2_START = 0x065CC4, PHASE2 = 0x065CE2;
constexpr uint32_t END_POSE_B = 0x065CF6, END_POSE_C = 0x065F84;
// The two tails make the same three calls; the window move spawns the effect first, the follow-up
// move last. Keeping two lists pins that order.
const std::vector<uint32_t> TAIL_1 = {SPAWN_EFFECT_BY_FLAG, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST};
const std::vector<uint32_t> TAIL_2 = {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SPAWN_EFFECT_BY_FLAG};

TEST(WindowMove, StartSpawnsTheFirstChildAndRunsTheFirstPass) {
    MoveRun r(7);
    r.m.write16(ACTOR + ACTION, 0x0120);
    r.m.write8(ACTOR + 106, 0x08);  // cleared by the action start: no window on this pass
    r.m.write8(ACTOR + 161, 7);
    r.start(WINDOW_START);
    r.pass();
    // The tail follows the action start directly, so the start runs on into the window handler
    // within one pass.
    EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, TAIL_1));
    EXPECT_EQ(r.s.first(SPAWN_MOVE_CHILD).d0, 1u);
    EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x0121});
    EXPECT_EQ(r.handler(), WINDOW_HANDLER);
    EXPECT_TRUE(r.actor_actions_flagged());
}

TEST(WindowMove, WindowsAndTheAnimationEnd) {
    struct Case {
        uint16_t type;
        uint8_t related_137, frame_flags, request, anim;
        uint32_t handler, related_switch;
        bool hit_amount;
    };
    // Window A needs bit 3 of +106 and request 7, window B bit 4 and request 8. Bit 3 is examined
    // first: with 0x18 and request 8 window B is not tried, and the pass goes on to the animation
    // end.
    const Case cases[] = {
        {7, 0x00, 0x08, 7, 0x00, 0x050C3E, 0x80066C6E, false},     // window A
        {7, 0x00, 0x08, 7, 0x80, 0x050C3E, 0x80066C6E, false},     // A skips the animation end
        {7, 0x00, 0x10, 8, 0x00, 0x050E68, 0x80066C7C, true},      // window B
        {7, 0x00, 0x18, 8, 0x00, WINDOW_HANDLER, 0, false},        // bit 3 decides, request not 7
        {7, 0x00, 0x18, 8, 0x80, END_POSE_A, 0, false},
        {7, 0x00, 0x08, 8, 0x00, WINDOW_HANDLER, 0, false},
        {7, 0x00, 0x10, 7, 0x00, WINDOW_HANDLER, 0, false},
        {7, 0x80, 0x08, 7, 0x00, WINDOW_HANDLER, 0, false},        // related +137 negative
        {7, 0xFF, 0x10, 8, 0x80, END_POSE_A, 0, false},
        {5, 0x00, 0x08, 7, 0x00, WINDOW_HANDLER, 0, false},        // no windows for other types
        {5, 0x00, 0x00, 0, 0x80, END_POSE_A, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << int(c.related_137) << " " << int(c.frame_flags) << " "
                                          << int(c.request) << " " << int(c.anim));
        MoveRun r(c.type);
        r.start(WINDOW_HANDLER);
        r.m.write8(OTHER + 137, c.related_137);
        r.m.write8(ACTOR + 106, c.frame_flags);
        r.m.write8(ACTOR + 161, c.request);
        r.m.write8(ACTOR + 126, c.anim);
        // A distinct hit code, so that its arrival in D1 at the animation end can be recognised.
        r.m.write8(ACTOR + HIT_CODE, 0x3C);
        r.pass();
        EXPECT_EQ(r.handler(), c.handler);
        EXPECT_EQ(r.related_switch(), c.related_switch);
        // Window B alone applies a hit amount; window A just switches the two objects.
        EXPECT_EQ(r.called(SET_BYTE_141), c.hit_amount);
        EXPECT_EQ(r.called(CHECK_BYTES_137_141), c.hit_amount);
        if (c.hit_amount) {  // the related object's hit, with the actor in A3
            // The roles are swapped for these calls: A4 is the object being hit and A3 the one
            // hitting.
            EXPECT_EQ(r.s.recorder.calls()[0].a(4), OTHER);
            EXPECT_EQ(r.s.recorder.calls()[0].a(3), ACTOR);
        }
        const bool ended = c.handler == END_POSE_A;
        EXPECT_EQ(r.called(ACTOR_NOOP), ended);
        if (ended) {
            EXPECT_EQ(r.s.first(ACTOR_NOOP).d0 & 0xFFFF, c.type);
            EXPECT_EQ(r.s.first(ACTOR_NOOP).d1 & 0xFF, 0x3Cu);
            EXPECT_EQ(r.m.read8(ACTOR + 139), 15);
        }
        const auto t = r.s.targets();
        // The tail runs even in the pass that takes a window, so the last three calls are the same
        // in all cases.
        EXPECT_EQ(std::vector<uint32_t>(t.end() - 3, t.end()), TAIL_1);
    }
}

TEST(WindowMove, Type6LeapsAtTheEnd) {
    MoveRun r(6);
    r.start(WINDOW_HANDLER);
    r.m.write8(ACTOR + 126, 0x80);
    r.m.write8(ACTOR + 110, 0x01);  // a move sound is due
    r.pass();
    // The end-of-animation work common to the other types comes first, then gravity and velocity,
    // then the sounds, and the tail last.
    EXPECT_EQ(r.s.targets(), concat({ACTOR_NOOP, SET_GRAVITY_FOR_TYPE, SET_VELOCITY_BY_FACING,
                                     QUEUE_OBJECT_TYPE_SOUND_2, QUEUE_MOVE_SOUND_PAIR},
                                    TAIL_1));
    // In 16.16 fixed point this is -3.0, and the 0x00070000 in +68 is 7.0.
    EXPECT_EQ(r.s.first(SET_VELOCITY_BY_FACING).d0, 0xFFFD0000u);
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00070000u);
    EXPECT_EQ(r.m.read8(ACTOR + 139), 15);
    // Queuing the sound clears its flag, so it is not queued again on the next pass.
    EXPECT_EQ(r.m.read8(ACTOR + 110), 0x00);
    // Type 6 goes to its own handler where the other types get END_POSE_A.
    EXPECT_EQ(r.handler(), 0x066502u);
}

TEST(WindowMove, EntryInsideTheWindowTest) {
    for (uint8_t request : {7, 6}) {
        MoveRun r(7);
        // The entry changes the word at A2 + 0x10 on its way, so A2 has to point at writable
        // memory: 0x0012 becomes 0x6712 there.
        r.m.a(2) = 0x101000;
        r.m.write16(0x101010, 0x0012);
        r.m.write8(ACTOR + 161, request);
        r.m.a(3) = 0x100900;  // loaded again when the window is taken
        ASSERT_TRUE(r.m.call(WINDOW_INSIDE));
        EXPECT_EQ(r.m.read16(0x101010), 0x6712);
        // From this entry the request alone decides between the two runs. No handler was installed
        // beforehand, so a refused window reads 0.
        EXPECT_EQ(r.handler(), request == 7 ? 0x050C3Eu : 0u);
        EXPECT_EQ(r.related_switch(), request == 7 ? 0x80066C6Eu : 0u);
    }
}

TEST(EndPoseHandlers, AllThreeStopTheFighter) {
    for (uint32_t entry : {END_POSE_A, END_POSE_B, END_POSE_C}) {
        SCOPED_TRACE(entry);
        MoveRun r(7);
        r.start(entry);
        r.m.write8(ACTOR + 175, 0xFF);
        r.m.write32(ACTOR + ATTACK_BITS, 0x00001234);
        r.pass();
        // No frame tail in this list: an end pose makes these three calls and nothing else.
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{START_ANIMATION_BY_MOVE, CLEAR_ATTACK_STATE,
                                                        STOP_FIGHTER_MOTION}));
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
        // Each handler leaves itself installed, so the pose goes on until something else replaces
        // it.
        EXPECT_EQ(r.handler(), entry);
    }
}

TEST(FollowupMove, SetUpHandsOverToTheSharedHandler) {
    for (bool pending : {false, true}) {
        MoveRun r(3);
        r.m.write8(ACTOR + FACING, 0x80);
        for (uint32_t field : {182u, 186u, 235u, 245u}) r.m.write8(ACTOR + field, 0x55);
        // A switch waiting on the actor must survive the set-up; the fields and calls are the same
        // in both runs.
        if (pending) r.m.write32(ACTOR + PENDING, 0x80011111);
        ASSERT_TRUE(r.m.call(FOLLOWUP_SETUP));
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST, QUEUE_MOVE_SOUND_B,
                                                        QUEUE_TYPE_SOUND_LIST, SET_TASK_HANDLER}));
        EXPECT_EQ(r.m.read8(ACTOR + 89), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
        for (uint32_t field : {182u, 186u, 235u, 245u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x40000000u);
        // Zero because nothing was installed before the call, and the set-up leaves the handler
        // alone when a switch is pending.
        EXPECT_EQ(r.handler(), pending ? 0u : REACT_STATE_HANDLER_B);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), pending ? 0x80011111u : PHASE1_START);
    }
    MoveRun r(3);
    r.m.d(0) = 0x00012222;
    r.m.d(1) = 0x00013333;
    r.m.d(6) = 0x00000001;
    // Enters close to the end of the set-up: D6 changes from 1 to 0x5B, while D0 and D1 reach
    // SET_TASK_HANDLER unchanged as full longs.
    ASSERT_TRUE(r.m.call(FOLLOWUP_ODD_ENTRY));
    EXPECT_EQ(r.m.d(6), 0x5Bu);
    EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{SET_TASK_HANDLER});
    EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d0, 0x00012222u);
    EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d1, 0x00013333u);
}

TEST(FollowupMove, PhaseOneEndsInTheFollowUpOrInPhaseTwo) {
    for (bool follow : {true, false}) {
        SCOPED_TRACE(follow);
        MoveRun r(3);
        r.m.write16(ACTOR + ACTION, 0x0200);
        r.start(PHASE1_START);
        r.pass();
        EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION, CHECK_FLAG_235}, TAIL_2));
        EXPECT_EQ(r.s.first(SPAWN_MOVE_CHILD).d0, 1u);
        EXPECT_EQ(r.handler(), PHASE1);
        r.follow_up = follow;
        r.pass();
        EXPECT_EQ(r.handler(), PHASE1);  // no animation end yet
        // All bits set, so the 0x7F expected after the follow-up shows that bit 7 alone is
        // cleared.
        r.m.write8(OTHER + 235, 0xFF);
        r.m.write8(ACTOR + 126, 0x80);
        r.pass();
        if (follow) {
            EXPECT_EQ(r.handler(), 0x066756u);
            EXPECT_EQ(r.related_switch(), 0x8006714Cu);
            EXPECT_EQ(r.m.read8(OTHER + 235), 0x7F);
            continue;
        }
        // Phase 2 is installed here but starts on the next pass, unlike the phase starts, which
        // run on into their bodies.
        EXPECT_EQ(r.handler(), PHASE2_START);
        EXPECT_EQ(r.related_switch(), 0x80066DD4u);
        EXPECT_EQ(r.m.read8(OTHER + 235), 0xFF);
        // Raised before the action start, the flag leads to no sound in that pass, so it has to be
        // set again below.
        r.m.write8(ACTOR + 110, 0x01);
        r.pass();  // phase 2 starts: the second child, the next action, the first pass
        EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, TAIL_2));
        EXPECT_EQ(r.s.first(SPAWN_MOVE_CHILD).d0, 2u);
        // Phase 1 moved the action from 0x0200 to 0x0201, and phase 2 steps on from there.
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x0202});
        EXPECT_EQ(r.handler(), PHASE2);
        r.m.write8(ACTOR + 110, 0x01);
        r.pass();
        EXPECT_EQ(r.s.targets(), concat({QUEUE_MOVE_SOUND_PAIR}, TAIL_2));
        r.m.write8(ACTOR + 126, 0x80);
        r.pass();
        EXPECT_EQ(r.handler(), END_POSE_B);
        EXPECT_TRUE(r.actor_actions_flagged());  // both phase starts
    }
}

TEST(FollowupMove, RelatedSwitchOverwritesAPendingOne) {
    MoveRun r(3);
    r.start(PHASE1);
    // The related object's pending switch is replaced, whereas the set-up above keeps one that is
    // waiting on the actor.
    r.m.write32(OTHER + PENDING, 0x80099999);
    r.m.write8(ACTOR + 126, 0x80);
    r.pass();
    EXPECT_EQ(r.related_switch(), 0x80066DD4u);
}

}  // namespace
