// Launch reaction $014F: the head's pass, the shake wait, the take-off, the fall to the landing
// at a landing value of 0 or below, and the idle handler that looks for action requests and
// stops the fighter at the end of the animation.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Runs the launch from HEAD through SHAKE_WAIT, TAKEOFF and AIR to IDLE, mostly by letting HANDLER
// choose the routine of each pass. The head puts the wait into HANDLER and the take-off into
// PENDING, and the wait hands over when its timer runs out. Take-off runs on into the air step and
// landing runs on into the idle code, so those passes show calls of two states. The tests set
// landing_value, the request and ANIM_FLAGS to choose the branch.
constexpr uint32_t HEAD = 0x03C46E, TAKEOFF = 0x03C4C6, AIR = 0x03C4E8, IDLE = 0x03C550,
                   SHAKE_WAIT = 0x03C62C;

struct Chain {
    GameMachine m;
    Services s;
    Chain() {
        stand_in_services(m, s);
        place_fighter(m);
        m.patch_rom(0x03C668, {0x0001, 0xFFFF});
    }
};

TEST(LaunchReaction14f, HeadShakesLinksAndInstallsTheWait) {
    Chain c;
    // Bit 7 is set beforehand and must survive when the head sets bit 6, so the action starts with
    // 0x80 | 0x40 = 0xC0.
    c.m.write8(FIGHTER + OBJECT_FLAGS, 0x80);
    // All ones in the long let the two word checks below prove that both halves were written:
    // attack flags 0 and reaction state 0x4000.
    c.m.write32(FIGHTER + ATTACK_FLAGS, 0xFFFFFFFF);
    ASSERT_TRUE(c.m.call(HEAD));
    EXPECT_EQ(c.m.read8(FIGHTER + STATE_TIMER), 13);
    EXPECT_EQ(c.s.actions(), (std::vector<Action>{{0x014F, 0xC0}}));
    EXPECT_EQ(c.m.read8(FIGHTER + LINK_STATE), 1);
    EXPECT_EQ(c.m.read16(FIGHTER + ATTACK_FLAGS), 0);
    EXPECT_EQ(c.m.read16(FIGHTER + REACTION_STATE), 0x4000);
    EXPECT_EQ(c.m.read32(FIGHTER + HANDLER), SHAKE_WAIT);
    EXPECT_EQ(c.m.read32(FIGHTER + PENDING), TAKEOFF);
    // The order matters as well as the set of calls: the action starts before the links are reset,
    // and UPDATE and HIT_LIST close the pass. The second and third return addresses lie below
    // HEAD, so those two calls come from a shared routine in front of it.
    EXPECT_EQ(c.s.recorded_calls(), (std::vector<RecordedCall>{{SET_ACTION, 0x03C484},
                                                    {CALL_LINKED_ROUTINE, 0x03C444},
                                                    {RESET_ACTOR_LINKS, 0x03C44E},
                                                    {TARGET_PLAYER_ENTRY, 0x03C49A},
                                                    {SET_TASK_HANDLER, 0x03C4AC},
                                                    {ACTOR_SET_141, 0x03C4B2},
                                                    {ACTOR_CHECK_137_141, 0x03C4B8},
                                                    {UPDATE, 0x03C4BE},
                                                    {HIT_LIST, 0x03C4C4}}));
}

TEST(LaunchReaction14f, PendingSwitchKeepsTheCurrentHandler) {
    Chain c;
    c.m.write32(FIGHTER + HANDLER, 0x00031D1A);
    // The top bit of PENDING marks a switch that is already waiting. The head must then leave both
    // HANDLER and PENDING alone, yet still finish its pass with one HIT_LIST call.
    c.m.write32(FIGHTER + PENDING, 0x80031234);
    ASSERT_TRUE(c.m.call(HEAD));
    EXPECT_EQ(c.m.read32(FIGHTER + HANDLER), 0x00031D1Au);
    EXPECT_EQ(c.m.read32(FIGHTER + PENDING), 0x80031234u);
    EXPECT_EQ(c.s.count(HIT_LIST), 1);
}

TEST(LaunchReaction14f, FourteenShakePassesThenTakeOffAndFallUntilLanded) {
    // Both facings expect the same requested velocity, because the launch code passes one signed
    // value and leaves the mirroring to the service.
    for (uint8_t facing : {0x00, 0x80}) {
        SCOPED_TRACE(int(facing));
        Chain c;
        c.m.write8(FIGHTER + FACING_TO_RELATED, facing);
        ASSERT_TRUE(c.m.call(HEAD));
        int shakes = 0;
        while (c.m.read32(FIGHTER + HANDLER) == SHAKE_WAIT && shakes < 100) {
            pass(c.m);
            ++shakes;
        }
        // A timer of 13 gives fourteen passes, one more than its value. The last of them only
        // installs TAKEOFF; the take-off itself waits for the next pass.
        EXPECT_EQ(shakes, 14);
        EXPECT_EQ(c.m.read32(FIGHTER + HANDLER), TAKEOFF);
        c.s.forget_calls();
        // Any positive value would do here: it keeps both air steps from landing.
        c.s.landing_value = 5;
        pass(c.m);  // take-off and the first air step
        EXPECT_EQ(c.m.read32(FIGHTER + GRAVITY), 0x4000u);
        // This is 4.0 in 16.16, with the 0.25 of gravity set beside it.
        EXPECT_EQ(c.m.read32(FIGHTER + VSPEED), 0x40000u);
        EXPECT_EQ(c.s.velocity_x_asked(), 0xFFFD4000u);  // -2.75, the service negates it by the facing
        EXPECT_EQ(c.m.read32(FIGHTER + HANDLER), AIR);
        EXPECT_EQ(c.s.targets(), (std::vector<uint32_t>{SET_VELOCITY_X_BY_FACING, GRAVITY_STEP, UPDATE, HIT_LIST}));
        pass(c.m);
        EXPECT_EQ(c.s.count(GRAVITY_STEP), 2);
        EXPECT_EQ(c.m.read32(FIGHTER + HANDLER), AIR);
    }
}

TEST(LaunchReaction14f, LandsAtZeroAndBelowClearingTheMotion) {
    struct Case {
        int32_t landing_value;
        bool landed;
    };
    // These longs must all be 0 after a landing and untouched in the air. The list mixes speeds,
    // accelerations and the height, so a single missed clear is reported with its field offset.
    constexpr uint32_t motion[] = {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X,
                                   VEL_Y,     VEL_HEIGHT,  HEIGHT,      VSPEED,        GRAVITY};
    // The landing value is tested as a signed long: INT32_MIN lands and INT32_MAX does not, while
    // 0 already counts as landed.
    for (const Case& k : {Case{1, false}, Case{0, true}, Case{-1, true}, Case{INT32_MIN, true},
                          Case{INT32_MAX, false}}) {
        SCOPED_TRACE(k.landing_value);
        Chain c;
        for (uint32_t field : motion) c.m.write32(FIGHTER + field, 0x11111111);
        c.m.write32(FIGHTER + HANDLER, AIR);
        c.m.write8(FIGHTER + MARK_INHIBIT, 1);
        // With bit 7 clear, the idle code that runs in the landing pass ends in UPDATE and
        // HIT_LIST instead of stopping the fighter.
        c.m.write8(FIGHTER + ANIM_FLAGS, 0x00);
        c.s.landing_value = k.landing_value;
        pass(c.m);
        for (uint32_t field : motion) EXPECT_EQ(c.m.read32(FIGHTER + field), k.landed ? 0u : 0x11111111u) << field;
        if (k.landed) {
            // GET_ACTION_REQUEST is the first call of the idle code, so a request can be seen in
            // the very pass that lands. The landing's own calls come before it, with the motion
            // reset ahead of the new action.
            EXPECT_EQ(c.s.recorded_calls(), (std::vector<RecordedCall>{{GRAVITY_STEP, 0x03C4EE},
                                                            {TYPE_SOUND, 0x03C530},
                                                            {RESET_FIGHTER_MOTION, 0x03C536},
                                                            {SET_ACTION, 0x03C54A},
                                                            {GET_ACTION_REQUEST, 0x03C556},
                                                            {UPDATE, 0x03C57C},
                                                            {HIT_LIST, 0x03C582}}));
            EXPECT_EQ(c.s.actions(), (std::vector<Action>{{9, 0x40}}));
            EXPECT_EQ(c.m.read8(FIGHTER + MARK_INHIBIT), 0);
            EXPECT_EQ(c.m.read32(FIGHTER + HANDLER), IDLE);
        } else {
            EXPECT_EQ(c.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
        }
    }
}

TEST(LaunchReaction14f, InnerLandingEntryLeavesTheFirstLong) {
    Chain c;
    // The first, second and last cleared longs are seeded. The entry lies past the first clear, so
    // AUX_VEL_X keeps its value while the other two become 0.
    c.m.write32(FIGHTER + AUX_VEL_X, 0x12345678);
    c.m.write32(FIGHTER + AUX_ACCEL_X, 0x12345678);
    c.m.write32(FIGHTER + GRAVITY, 0x12345678);
    const Counters before = counters();
    // The block ends on reaching TYPE_SOUND, before that routine runs, so only the clears and the
    // steps up to the call are measured.
    c.m.run_block(0x03C506);
    expect_added(before, 236, 10);
    EXPECT_EQ(c.m.read32(FIGHTER + AUX_VEL_X), 0x12345678u);
    EXPECT_EQ(c.m.read32(FIGHTER + AUX_ACCEL_X), 0u);
    EXPECT_EQ(c.m.read32(FIGHTER + GRAVITY), 0u);
    EXPECT_EQ(c.m.pc(), TYPE_SOUND);
}

TEST(LaunchReaction14f, IdleHandlerRequestsAndAnimationEnd) {
    struct Case {
        uint16_t request;
        bool lookup_finds_move;
        uint8_t anim_flags;
        std::vector<uint32_t> targets;
    };
    // Without a request, bit 7 of ANIM_FLAGS alone decides between the stop and a normal pass;
    // 0x7F shows that the other bits do not count. A request is looked up first: if no move is
    // found it is dispatched and the pass ends there, even at the end of the animation. If a move
    // is found, the animation test follows as if there had been no request.
    const Case cases[] = {
        {0, false, 0x00, {GET_ACTION_REQUEST, UPDATE, HIT_LIST}},
        {0, false, 0x80, {GET_ACTION_REQUEST, STOP_FIGHTER_MOTION}},
        {0, false, 0x7F, {GET_ACTION_REQUEST, UPDATE, HIT_LIST}},
        {5, false, 0x80, {GET_ACTION_REQUEST, LOOKUP_MOVE, DISPATCH_REQUEST}},
        {5, true, 0x00, {GET_ACTION_REQUEST, LOOKUP_MOVE, UPDATE, HIT_LIST}},
        {5, true, 0x80, {GET_ACTION_REQUEST, LOOKUP_MOVE, STOP_FIGHTER_MOTION}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.request << " " << k.lookup_finds_move << " " << int(k.anim_flags));
        Chain c;
        c.m.write32(FIGHTER + HANDLER, IDLE);
        c.m.write8(FIGHTER + ANIM_FLAGS, k.anim_flags);
        c.s.request = k.request;
        c.s.lookup_finds_move = k.lookup_finds_move;
        pass(c.m);
        // The whole call list is compared, so an extra UPDATE after a stop or a dispatch would
        // fail too.
        EXPECT_EQ(c.s.targets(), k.targets);
        EXPECT_EQ(c.m.read32(FIGHTER + HANDLER), IDLE);  // the idle handler stays
    }
}

}  // namespace
