// The reactions that push an actor back along its depth line, the handlers that return it to the
// line at pos_y = 24.0, the depth motion setters and the launched actor's air handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hit_state_fixture.h"

namespace {

using namespace hit_states;

// Covers two reactions that move an actor off its depth line, and the handlers that bring it back
// and end the motion. A reaction runs its calls, then passes SET_TASK_HANDLER the shake state in
// D0 and the handler to follow it in D1. The follow-up handlers share one depth step, which tests
// DEPTH_MODE and pos_y, and on reaching the line fixes the position and zeroes both speed and
// mode. DepthRun records the service calls; start() selects a handler and pass() runs it once.
// Other tests enter between or inside instructions and depend on the flags and registers they set
// first.
constexpr uint32_t REACT_E = 0x061F98, EFFECT_FOLLOWUP = 0x06200E, DEPTH_RETURN = 0x062014;
constexpr uint32_t DEPTH_CLAMP = 0x06201A, DEPTH_CLAMP_BRANCH = 0x062020, DEPTH_CLAMP_INSIDE = 0x06202C;
constexpr uint32_t DEPTH_CLAMP_INSIDE_B = 0x06203C, STOP_FIGHTER = 0x06208C, AUX_AND_DEPTH = 0x062096;
constexpr uint32_t AUX_AND_DEPTH_INSIDE = 0x0620A0, REACT_F = 0x0620BA, LAUNCH_TAIL = 0x06212C;
constexpr uint32_t LAUNCH_AIR = 0x062132, JUMP_AND_DEPTH = 0x0621A0, INSIDE_UPDATE_CALL = 0x062054;
constexpr uint32_t DEPTH_SPEEDS_A = 0x0620AE, DEPTH_SPEEDS_B = 0x0621B8;
// 24.0 in 16.16 fixed point: 0x18 is 24 in the high word.
constexpr uint32_t LINE = 0x00180000;

// Adds the services these routines use to the ones HitStateRun already records, such as
// CALL_LINKED and QUEUE_SOUND, which appear in the expected calls without being listed here.
struct DepthRun : HitStateRun {
    DepthRun()
        : HitStateRun({FACE_RELATED, SET_BYTE_141, CHECK_BYTES_137_141, STOP_AND_CONTINUE_MOTION,
                       SET_AUX_MOTION_FROM_TABLE, SET_JUMP_MOTION_BY_TYPE, PUSH_RELATED_OBJECT, RESET_FIGHTER_MOTION,
                       STOP_FIGHTER_MOTION, SELECT_NEXT_STATE}) {}
};

TEST(DepthReturnStates, ReactionEPushesBackAndHandsOverToTheShakeState) {
    DepthRun r;
    for (uint32_t f : {170u, 171u, 172u}) r.m.write8(ACTOR + f, 0x11);
    r.m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
    r.m.write8(ACTOR + BYTE_175, 0);
    ASSERT_TRUE(r.m.call(REACT_E));
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{STOP_AND_CONTINUE_MOTION, CALL_LINKED, QUEUE_SOUND, FACE_RELATED,
                                                  SET_AUX_MOTION_FROM_TABLE, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST,
                                                  SET_TASK_HANDLER, TARGET_PLAYER_ENTRY, SPAWN_HIT_SPARK, SET_BYTE_141,
                                                  CHECK_BYTES_137_141}));
    for (uint32_t f : {170u, 171u, 172u}) EXPECT_EQ(r.byte(f), 0) << f;
    EXPECT_EQ(r.call_of(STOP_AND_CONTINUE_MOTION).a(3), OTHER);  // the related object, for the callees
    EXPECT_EQ(r.field32(ATTACK_BITS), 0x80000000u);
    // The flags started as all ones, so this value shows that the long is replaced, not merged.
    EXPECT_EQ(r.field32(ATTACK_FLAGS), 0x00001000u);
    EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d0, REACT_STATE_HANDLER);
    EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d1, EFFECT_FOLLOWUP);
    EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1AD8u);
    EXPECT_EQ(r.byte(BYTE_183), 0);  // this reaction does not test +175
    EXPECT_EQ(r.s.first(SET_BYTE_141).return_address, 0x062008u);
}

// The depth-line step of both handlers, by depth mode and pos_y (unsigned compares, both ends
// included).
TEST(DepthReturnStates, TheDepthLineStepClampsOnTheSideTheModeGives) {
    struct Case {
        uint8_t mode;
        uint32_t pos_y;
        bool clamps;
    };
    // Mode 0 never clamps. Mode 1 clamps when pos_y is at or beyond LINE; the other nonzero modes
    // tried, 2 and 0xFF, clamp when it is at or below. 0x80000000 tells the compare type apart:
    // signed it would be negative and both of its results would flip.
    const Case cases[] = {{0, 0x00300000, false}, {0, 0x00100000, false}, {1, LINE - 1, false},
                          {1, LINE, true},        {1, 0x80000000, true},  {0xFF, LINE + 1, false},
                          {0xFF, LINE, true},     {2, 0x00100000, true},  {0xFF, 0x80000000, false}};
    for (const uint32_t handler : {DEPTH_CLAMP, LAUNCH_AIR}) {
        for (const Case c : cases) {
            DepthRun r;
            r.m.write8(ACTOR + DEPTH_MODE, c.mode);
            r.m.write32(ACTOR + POS_Y, c.pos_y);
            r.m.write32(ACTOR + VEL_Y, 0x00008000);
            // A slide speed that is not zero keeps the clamp handler from handing over during the
            // pass.
            r.m.write32(ACTOR + AUX_VEL_X, 1);
            r.start(handler);
            r.pass();
            EXPECT_EQ(r.field32(POS_Y), c.clamps ? LINE : c.pos_y)
                << std::hex << handler << " " << int(c.mode) << " " << c.pos_y;
            EXPECT_EQ(r.field32(VEL_Y), c.clamps ? 0u : 0x00008000u);
            // Zeroing the mode ends the depth step: later passes find mode 0 and leave pos_y
            // alone.
            EXPECT_EQ(r.byte(DEPTH_MODE), c.clamps ? 0 : c.mode);
        }
    }
}

TEST(DepthReturnStates, TheFollowUpSpawnsTheEffectAndRunsTheClampHandler) {
    DepthRun r;
    r.m.write32(ACTOR + AUX_VEL_X, 1);
    r.start(EFFECT_FOLLOWUP);
    r.pass();
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{SPAWN_EFFECT_AT_OBJECT, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST,
                                                  PUSH_RELATED_OBJECT}));
    // The handler is replaced during this pass, so the effect is spawned only once.
    EXPECT_EQ(r.handler(), DEPTH_CLAMP);
    // +183 is marked because +175 is zero here; the hand-over test below seeds +175 with 0xFF and
    // expects no mark.
    EXPECT_EQ(r.byte(BYTE_183), 1);
}

// From the return point after the effect, the handler store, the depth-line step and the update
// call are one block: the clamp handler's entry on the way does not cut it.
TEST(DepthReturnStates, TheDepthReturnStepRunsToTheUpdateCallInOneBlock) {
    DepthRun r;
    r.m.write8(ACTOR + DEPTH_MODE, 2);
    r.m.write32(ACTOR + POS_Y, LINE - 1);
    r.m.write32(ACTOR + VEL_Y, 0x5555);
    r.m.run_block(DEPTH_RETURN);
    // The block stops on arrival at the callee, before it has run, so the return address of the
    // call is still on top of the stack.
    EXPECT_EQ(r.m.pc(), UPDATE_FIGHTER_OBJECT);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x062058u);
    EXPECT_EQ(r.handler(), DEPTH_CLAMP);
    EXPECT_EQ(r.field32(POS_Y), LINE);
    EXPECT_EQ(r.field32(VEL_Y), 0u);
    EXPECT_EQ(r.byte(DEPTH_MODE), 0);
}

TEST(DepthReturnStates, TheClampHandlerHandsOverOnceTheSlideAndTheAnimationHaveEnded) {
    struct Case {
        uint32_t aux_vel_x;
        uint8_t anim;
        bool hands_over;
    };
    // Both conditions are needed: a moving slide or an unfinished animation alone keeps the
    // handler in place.
    for (const Case c : {Case{1, 0x80, false}, Case{0, 0x00, false}, Case{0, 0x80, true}}) {
        DepthRun r;
        r.m.write32(ACTOR + AUX_VEL_X, c.aux_vel_x);
        r.m.write8(ACTOR + ANIM_FLAGS, c.anim);
        r.m.write8(ACTOR + BYTE_175, 0xFF);
        r.start(DEPTH_CLAMP);
        r.pass();
        EXPECT_EQ(r.handler(), c.hands_over ? STOP_FIGHTER : DEPTH_CLAMP);
        EXPECT_EQ(r.byte(BYTE_183), 0);
    }
    DepthRun r;
    r.start(STOP_FIGHTER);
    r.pass();
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{RESET_FIGHTER_MOTION, STOP_FIGHTER_MOTION}));
}

TEST(DepthReturnStates, TheBranchEntryTakesZFromTheTestItFollows) {
    DepthRun r;
    r.m.write8(ACTOR + DEPTH_MODE, 1);
    r.m.write32(ACTOR + POS_Y, 0x00300000);
    r.m.write32(ACTOR + AUX_VEL_X, 1);
    // Z set claims that the mode was zero, so the clamp is skipped although the field holds 1. The
    // first call therefore changes neither mode nor position, and the same machine can be reused
    // with Z clear.
    r.m.flag(FLAG_Z) = 1;
    ASSERT_TRUE(r.m.call(DEPTH_CLAMP_BRANCH));
    EXPECT_EQ(r.field32(POS_Y), 0x00300000u);
    r.m.flag(FLAG_Z) = 0;
    ASSERT_TRUE(r.m.call(DEPTH_CLAMP_BRANCH));
    EXPECT_EQ(r.field32(POS_Y), LINE);
}

TEST(DepthReturnStates, EntriesInsideTheComparesRunTheClampWithA4OneLower) {
    for (const uint32_t entry : {DEPTH_CLAMP_INSIDE, DEPTH_CLAMP_INSIDE_B}) {
        DepthRun r;
        r.m.a(0) = 0x100900;
        r.m.write8(0x100900, 0x5A);
        r.m.write8(ACTOR - 1, 0x01);
        r.m.write32(ACTOR + POS_Y, 0x12345678);
        ASSERT_TRUE(r.m.call(entry));
        // Entering inside a compare makes its bytes run as an instruction that lowers A4 by one.
        // Nothing restores it, so the rest of the pass, including the update call, works on a
        // block one byte lower.
        EXPECT_EQ(r.m.a(4), ACTOR - 1);
        EXPECT_EQ(r.m.read8(ACTOR - 1), entry == DEPTH_CLAMP_INSIDE ? 0x1F : 0x13);
        EXPECT_EQ(r.m.read8(0x100900), 0x5A);
        EXPECT_EQ(r.m.a(0), entry == DEPTH_CLAMP_INSIDE ? 0x100901u : 0x100900u);
        // The long stores go to the even address below: pos_y of the block one lower.
        EXPECT_EQ(r.m.read32(ACTOR - 2 + POS_Y), LINE);
        EXPECT_EQ(r.call_of(UPDATE_FIGHTER_OBJECT).a(4), ACTOR - 1);
    }
}

TEST(DepthReturnStates, InsideTheUpdateCallD0GetsItsBitsAndTheHitListCallFollows) {
    DepthRun r;
    r.m.d(0) = 0x100;
    r.m.write32(ACTOR + AUX_VEL_X, 1);
    ASSERT_TRUE(r.m.call(INSIDE_UPDATE_CALL));
    // The bits 0x14 are merged into D0: 0x100 becomes 0x114. The update call itself is missing
    // from the list because its instruction was entered part-way.
    EXPECT_EQ(r.m.d(0), 0x114u);
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{ADD_TO_HIT_LIST, PUSH_RELATED_OBJECT}));
}

TEST(DepthReturnStates, TheDepthSettersReadTheirTablesByTheLowTwoBitsOfTheMode) {
    struct Case {
        uint8_t mode;
        uint32_t offset;
    };
    for (const uint32_t setter : {AUX_AND_DEPTH, JUMP_AND_DEPTH}) {
        const uint32_t table = setter == AUX_AND_DEPTH ? DEPTH_SPEEDS_A : DEPTH_SPEEDS_B;
        // The offset is (mode & 3) * 4, so 5 gives 4 and 3 gives 12. Offset 12 lies just past the
        // six patched words; for the first table that is REACT_F itself. The expected speed is
        // therefore read back from ROM instead of being written out.
        for (const Case c : {Case{0, 0}, Case{2, 8}, Case{5, 4}, Case{3, 12}}) {
            DepthRun r;
            r.m.patch_rom(table, {0x0001, 0x1111, 0x0002, 0x2222, 0x0003, 0x3333});
            r.m.write8(ACTOR + DEPTH_MODE, c.mode);
            ASSERT_TRUE(r.m.call(setter));
            EXPECT_EQ(r.field32(VEL_Y), r.m.read32(table + c.offset)) << std::hex << setter << " " << int(c.mode);
            EXPECT_EQ(r.m.d(0) & 0xFFFF, c.offset);
            EXPECT_EQ(r.targets(), (std::vector<uint32_t>{setter == AUX_AND_DEPTH ? SET_AUX_MOTION_FROM_TABLE
                                                                                  : SET_JUMP_MOTION_BY_TYPE}));
        }
    }
}

TEST(DepthReturnStates, EnteredInsideTheMaskTheIndexIsDoubledOnce) {
    DepthRun r;
    r.m.patch_rom(DEPTH_SPEEDS_A, {0x0001, 0x1111, 0x0002, 0x2222, 0x0003, 0x3333});
    // The first doubling is skipped, so 2 becomes 4 and selects the second long. A full run would
    // double twice.
    r.m.d(0) = 2;
    r.m.d(3) = 0x01;
    ASSERT_TRUE(r.m.call(AUX_AND_DEPTH_INSIDE));
    EXPECT_EQ(r.m.d(3), 0x41u);
    EXPECT_EQ(r.field32(VEL_Y), 0x00022222u);
}

TEST(DepthReturnStates, ReactionFLaunchesWithoutMarkingTheAttackTest) {
    {
        DepthRun r;
        r.m.write8(ACTOR + BYTE_175, 0);
        r.m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
        for (uint32_t f : {170u, 171u, 172u, 173u}) r.m.write8(ACTOR + f, 0x11);
        ASSERT_TRUE(r.m.call(REACT_F));
        for (uint32_t f : {170u, 171u, 172u}) EXPECT_EQ(r.byte(f), 0) << f;
        // +173 is seeded with its neighbours to show that the clears stop at +172.
        EXPECT_EQ(r.byte(173), 0x11);
        EXPECT_EQ(r.call_of(STOP_AND_CONTINUE_MOTION).a(3), OTHER);  // the related object, for the callees
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{STOP_AND_CONTINUE_MOTION, CALL_LINKED, MOVE_PLAYER_EVENT_BYTE,
                                                      FACE_RELATED, SET_JUMP_MOTION_BY_TYPE, UPDATE_FIGHTER_OBJECT,
                                                      ADD_TO_HIT_LIST, SET_TASK_HANDLER, TARGET_PLAYER_ENTRY,
                                                      SPAWN_HIT_SPARK, SET_BYTE_141, CHECK_BYTES_137_141}));
        EXPECT_EQ(r.byte(BYTE_175), 0xFF);
        EXPECT_EQ(r.byte(BYTE_183), 0);
        EXPECT_EQ(r.field32(ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(r.field32(ATTACK_FLAGS), 0x00003000u);
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d1, LAUNCH_AIR);
        EXPECT_EQ(r.s.first(CHECK_BYTES_137_141).return_address, 0x062130u);
    }
    DepthRun t;
    ASSERT_TRUE(t.m.call(LAUNCH_TAIL));
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{CHECK_BYTES_137_141}));
}

TEST(DepthReturnStates, TheLaunchedActorLandsWhenTheGravityStepSaysSo) {
    for (const bool airborne : {true, false}) {
        DepthRun r;
        // Decides what the recorded gravity step reports, and so which way the handler branches.
        r.airborne = airborne;
        r.fill_all_motion(0x5);
        r.start(LAUNCH_AIR);
        r.pass();
        std::vector<uint32_t> calls = {GRAVITY_STEP};
        if (!airborne) calls.push_back(SELECT_NEXT_STATE);
        EXPECT_EQ(r.targets(), ending(calls));
        // Landing must clear every motion field; in the air the filled values stay.
        EXPECT_EQ(r.all_motion_is(0), !airborne);
    }
}

}  // namespace
