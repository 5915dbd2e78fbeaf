// The grabbing actor's grab throw and grab and fall, pass by pass: the set-ups that switch the
// victim, the move child and the hold effect, the falls and landings, the hop and the stop, and
// the common tail with its move sound pair on frame event 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

// Enters the two grab chains at fixed code addresses on an emulated 68000 machine, then checks the
// calls they make and the fields they write. The grab throw runs START_GRAB_THROW,
// GRAB_THROW_SPAWN, GRAB_THROW_ACTION, GRAB_THROW_FALL and GRAB_THROW_LANDED. The grab and fall
// runs GRAB_FALL_FIRST_STEP, SNAP, HOLD, DESCENT and HOP. Both meet in HOP_AIR and end in RECOVER.
// A state hands on through the actor's handler field, and the victim is steered through its
// pending field. ACTOR is the grabber and OTHER its victim.
constexpr uint32_t START_GRAB_THROW = 0x067C7C, GRAB_THROW_SPAWN = 0x067D10, GRAB_THROW_ACTION = 0x067D2C;
constexpr uint32_t GRAB_THROW_FALL = 0x067D4E, GRAB_THROW_LANDED = 0x067D96, GRAB_FALL_FIRST_STEP = 0x067D9A;
constexpr uint32_t GRAB_FALL_DECODE = 0x067D9C, GRAB_FALL_HIT_LIST_DECODE = 0x067E08;
constexpr uint32_t SNAP = 0x067E2E, HOLD = 0x067E6C, DESCENT = 0x067E98, HOP = 0x067ED6;
constexpr uint32_t HOP_AIR = 0x067F22, RECOVER = 0x067F62;
constexpr uint32_t GRABBED_FALL_REACTION_B = 0x067FA4, GRABBED_FALL_REACTION = 0x06808A, GRABBED_DROP = 0x068104;
constexpr uint32_t HOLD_EFFECT_START = 0x0683AC;

// The attack fields both set-ups write.
void expect_grab_fields(const GameMachine& m) {
    // These values hold only after dirty_grab_fields has run. Bytes 89 and 133 are expected at
    // 0x80, which matches the facing that helper writes, and the zeros prove a write because the
    // helper filled those places with other values.
    EXPECT_EQ(m.read8(ACTOR + HIT_CODE), 58);
    EXPECT_EQ(m.read8(ACTOR + 169), 0);
    EXPECT_EQ(m.read8(ACTOR + 168), 0);
    EXPECT_EQ(m.read32(ACTOR + 194), 0x00040000u);
    EXPECT_EQ(m.read32(ACTOR + 198), 0u);
    EXPECT_EQ(m.read32(ACTOR + ATTACK_FLAGS), 0x20000000u);
    EXPECT_EQ(m.read8(ACTOR + 175), 0xFF);
    EXPECT_EQ(m.read8(ACTOR + 234), 0xFF);
    EXPECT_EQ(m.read8(ACTOR + 89), 0x80);
    EXPECT_EQ(m.read8(ACTOR + 133), 0x80);
    EXPECT_EQ(m.read8(ACTOR + 245), 0);
    EXPECT_EQ(m.read8(ACTOR + TIMER), 0);
    EXPECT_EQ(motion(m), std::vector<uint32_t>(6, 0));
}

// The list is taken by value, so the insertion changes a copy and the caller's vector can be used
// again for the next case.
std::vector<uint32_t> concat_front(uint32_t first, std::vector<uint32_t> rest) {
    rest.insert(rest.begin(), first);
    return rest;
}

// Puts non-zero values where the set-ups must leave zeros. Without this a field that was never
// cleared would still pass, since it could have been 0 from the start.
void dirty_grab_fields(GameMachine& m) {
    for (uint32_t field : {169u, 168u, 245u, 139u}) m.write8(ACTOR + field, 0x5A);
    m.write32(ACTOR + 198, 0x12345678);
    m.write8(ACTOR + FACING, 0x80);
    fill_motion(m, 0x01010101);
}

// The switch is a write to the victim's pending long, bit 31 joined to the address: 0x80000000 |
// 0x067FA4 = 0x80067FA4. The victim's current handler must stay 0x00055555 during the pass. The
// second case starts with a switch already pending and shows that the grab overwrites it.
TEST(GrabThrow, StartStepsTheGrabberOnceAndSwitchesTheVictimAtTheEndOfThePass) {
    for (uint32_t victim_pending : {0x00000000u, 0x80012346u}) {
        ChainRun r;
        dirty_grab_fields(r.m);
        r.m.write32(OTHER + HANDLER, 0x00055555);
        r.m.write32(OTHER + PENDING, victim_pending);
        r.start(START_GRAB_THROW);
        r.pass();
        // The third value of a call is D0 as the routine found it. The sound code 0x1E20 therefore
        // shows up again in the later calls, as nothing reloads D0 in between. The return
        // addresses tell which call site was used.
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{QUEUE_SOUND, 0x067C86, 0x1E20, 0},
                                                         {QUEUE_MOVE_SOUND_B, 0x067CE2, 0x1E20, 0},
                                                         {UPDATE_FIGHTER_OBJECT, 0x067CE8, 0x1E20, 0},
                                                         {ADD_TO_HIT_LIST, 0x067CEE, 0x1E20, 0}}));
        EXPECT_EQ(r.m.read8(ACTOR + HIT_CODE), 58);  // set before the move sound reads it
        expect_grab_fields(r.m);
        EXPECT_EQ(r.m.read32(OTHER + RELATED), ACTOR);
        EXPECT_EQ(r.m.read32(OTHER + PENDING), 0x80000000u | GRABBED_FALL_REACTION_B);
        EXPECT_EQ(r.m.read32(OTHER + HANDLER), 0x00055555u);
        EXPECT_EQ(r.handler(), GRAB_THROW_SPAWN);
    }
}

// D0 is filled with 0x12345678 so that the 0 seen by the child spawn proves a clear of the whole
// long. The action start then sees 0x00DC with a clean upper half. The state runs on into the
// action's first pass, so the update and hit list calls belong to the same pass.
TEST(GrabThrow, SpawnPassCreatesTheMoveChildAndRunsTheFirstActionPass) {
    ChainRun r;
    r.start(GRAB_THROW_SPAWN);
    r.m.d(0) = 0x12345678;
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SPAWN_MOVE_CHILD, 0x067D16, 0, 0},
                                                     {SET_OBJECT_ACTION, 0x067D26, 0x00DC, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067F9C, 0x00DC, 0},
                                                     {ADD_TO_HIT_LIST, 0x067FA2, 0x00DC, 0}}));
    // The flags byte is sampled when the action starts, so bit 6 has to be set before that call
    // and not after it.
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
    EXPECT_EQ(r.handler(), GRAB_THROW_ACTION);
}

// Bit 0 asks for the sound pair and is used up by the answer, while bit 1 belongs to something
// else and must survive: 0x03 becomes 0x02. With 0x00 the pass makes just the two closing calls.
TEST(GrabThrow, RunningPassesAnswerFrameEvent0WithTheMoveSoundPair) {
    for (uint16_t events : {0x0000, 0x0001, 0x0003}) {
        SCOPED_TRACE(events);
        ChainRun r;
        r.m.write8(ACTOR + ACTION_FLAGS, static_cast<uint8_t>(events));
        r.start(GRAB_THROW_ACTION);
        r.pass();
        const bool pair = events & 1;
        EXPECT_EQ(r.targets(), pair ? then_tail({QUEUE_MOVE_SOUND_PAIR}) : then_tail({}));
        if (pair) {
            // This return address lies directly before the update call of the common tail, which
            // shows that the pair is queued by the tail and ahead of the update.
            EXPECT_EQ(r.s.calls()[0].return_address, 0x067F96u);
        }
        EXPECT_EQ(r.m.read8(ACTOR + ACTION_FLAGS), events & 0xFE);
        EXPECT_EQ(r.handler(), GRAB_THROW_ACTION);
    }
}

// The end of the action and the first gravity step share one pass, with the vertical speed at +68
// cleared on the way. The landing pass differs from the others: it ends in the display list call,
// without the fighter update and the hit list.
TEST(GrabThrow, ActionEndStartsTheFallAndItsLandingDrawsOnly) {
    ChainRun r;
    r.m.write32(ACTOR + 68, 0x00020000);
    r.end_animation();
    // One answer is scripted, so the first gravity step reports the air and the next one, with the
    // list used up, reports a result of 0 and lands.
    r.airborne = {true};
    r.start(GRAB_THROW_ACTION);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{QUEUE_SOUND, 0x067D40, 0x1A94, 0},
                                                     {SET_GRAVITY_FOR_TYPE, 0x067D44, 0x1A94, 0},
                                                     {GRAVITY_STEP, 0x067D54, 0x1A94, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067F9C, 0x1A94, 0},
                                                     {ADD_TO_HIT_LIST, 0x067FA2, 0x1A94, 0}}));
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0u);
    EXPECT_EQ(r.handler(), GRAB_THROW_FALL);

    // Both heights start above the ground, the actor at 1.0 and the victim at 48.0 in 16.16 fixed
    // point, so the landing has to clear both. Frame event 0 is set as well, and its sound pair
    // comes from the landing's own call site, 0x067D8E, because this pass does not go through the
    // common tail.
    r.m.write32(ACTOR + HEIGHT, 0x00010000);
    r.m.write32(OTHER + HEIGHT, 0x00300000);
    r.m.write32(ACTOR + 68, 0x00010000);
    r.m.write8(ACTOR + ACTION_FLAGS, 0x01);
    r.pass();  // exactly 0: landed
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{GRAVITY_STEP, 0x067D54, 0x1A94, 0},
                                                     {QUEUE_SOUND, 0x067D7E, 0x1E1E, 0},
                                                     {QUEUE_MOVE_SOUND_PAIR, 0x067D8E, 0x1E1E, 0},
                                                     {ADD_TO_DISPLAY_LIST, 0x067D94, 0x1E1E, 0}}));
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(OTHER + HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0u);
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 15);
    EXPECT_EQ(r.handler(), GRAB_THROW_LANDED);
}

// Enters the hop behind its height clear, so the 2.0 written here must still be there afterwards.
// D0 shows how the values are loaded: 0xFFFD8000 is a speed of -2.5, and the action number 0x00DD
// then replaces just the low word, giving 0xFFFD00DD.
TEST(GrabThrow, LandedStateGoesOnInTheHopAfterItsHeightClear) {
    ChainRun r;
    r.m.write32(ACTOR + HEIGHT, 0x00020000);
    r.airborne = {true};
    r.start(GRAB_THROW_LANDED);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_GRAVITY_FOR_TYPE, 0x067EF2, 0, 0},
                                                     {SET_VELOCITY_BY_FACING, 0x067F06, 0xFFFD8000, 0},
                                                     {QUEUE_OBJECT_TYPE_SOUND_2, 0x067F0C, 0xFFFD8000, 0},
                                                     {SET_OBJECT_ACTION, 0x067F1C, 0xFFFD00DD, 0},
                                                     {GRAVITY_STEP, 0x067F28, 0xFFFD00DD, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067F9C, 0xFFFD00DD, 0},
                                                     {ADD_TO_HIT_LIST, 0x067FA2, 0xFFFD00DD, 0}}));
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0x00020000u);  // the hop's own clear is skipped
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00080000u);
    EXPECT_EQ(r.handler(), HOP_AIR);
}

// Uses the same field checks as the grab throw's start, but with sound 0x1CBC, with
// GRABBED_FALL_REACTION for the victim and with SNAP as the next state. A switch already pending
// in the victim is again overwritten.
TEST(GrabAndFall, FirstStepQueuesItsSoundAndSetsUpTheGrab) {
    for (uint32_t victim_pending : {0x00000000u, 0x80012346u}) {
        ChainRun r;
        dirty_grab_fields(r.m);
        r.m.write32(OTHER + PENDING, victim_pending);
        r.start(GRAB_FALL_FIRST_STEP);
        r.pass();
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{QUEUE_SOUND, 0x067DA4, 0x1CBC, 0},
                                                         {QUEUE_MOVE_SOUND_B, 0x067E00, 0x1CBC, 0},
                                                         {UPDATE_FIGHTER_OBJECT, 0x067E06, 0x1CBC, 0},
                                                         {ADD_TO_HIT_LIST, 0x067E0C, 0x1CBC, 0}}));
        expect_grab_fields(r.m);
        EXPECT_EQ(r.m.read32(OTHER + RELATED), ACTOR);
        EXPECT_EQ(r.m.read32(OTHER + PENDING), 0x80000000u | GRABBED_FALL_REACTION);
        EXPECT_EQ(r.handler(), SNAP);
    }
}

// Both entries lie inside an instruction, so the bytes there run as different instructions before
// the normal flow is picked up again. The first starts two bytes into the step and loses its sound
// call. The second starts two bytes into the hit list call, so that call is gone too, but the
// clear of byte 245 and the switch to SNAP still follow.
TEST(GrabAndFall, DecodesInsideTheFirstStepAndTheHitListCall) {
    ChainRun r;
    r.m.a(6) = 0x100900;
    r.m.d(7) = 0x12345640;
    ASSERT_TRUE(r.m.call(GRAB_FALL_DECODE));
    EXPECT_EQ(r.m.read8(0x100900), 0xB9);
    EXPECT_EQ(r.s.recorder.calls()[0].d(7), 0x12345642u);  // ORI.B #$02 before the set-up
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{QUEUE_MOVE_SOUND_B, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.handler(), SNAP);

    ChainRun h;
    // D3 starts at 1 and ends at 0x21, so the decoded instruction adds bit 5 and keeps the bit
    // that was there.
    h.m.d(3) = 0x00000001;
    h.m.a(3) = OTHER;
    h.m.write8(ACTOR + 245, 0x77);
    ASSERT_TRUE(h.m.call(GRAB_FALL_HIT_LIST_DECODE));
    EXPECT_EQ(h.m.d(3), 0x21u);
    EXPECT_EQ(h.m.read8(ACTOR + 245), 0);
    EXPECT_EQ(h.handler(), SNAP);
}

// Only the high words are copied from the victim. The position 0x01238000 over 0x00001111 gives
// 0x01231111: the whole part 0x0123 is the victim's and the fraction 0x1111 stays the actor's. The
// two fractions differ so that a copy of the full long would be noticed.
TEST(GrabAndFall, SnapCopiesTheIntegerPositionOnceAndCreatesTheHoldEffect) {
    ChainRun r;
    r.m.write32(OTHER + POS_X, 0x01238000);
    r.m.write32(OTHER + HEIGHT, 0x00454000);
    r.m.write32(ACTOR + POS_X, 0x00001111);
    r.m.write32(ACTOR + HEIGHT, 0x00002222);
    r.start(SNAP);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_OBJECT_ACTION, 0x067E4E, 220, 0},
                                                     {CREATE_TASK, 0x067E66, 220, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067F9C, 220, 0},
                                                     {ADD_TO_HIT_LIST, 0x067FA2, 220, 0}}));
    // Index 1 is the task creation, behind the action start in the list above. Its registers are
    // read from the recorded call, since they may have changed by the end of the pass. D6 carries
    // the grabber's address to the new task.
    const services::ServiceCall& create = r.s.recorder.calls()[1];
    EXPECT_EQ(create.a(6), HOLD_EFFECT_START);
    EXPECT_EQ(create.word(REG_D0 + 7), 0x6000);
    EXPECT_EQ(create.d(6), ACTOR);
    EXPECT_EQ(r.m.read32(ACTOR + POS_X), 0x01231111u);
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0x00452222u);
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 15);
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
    EXPECT_EQ(r.handler(), HOLD);
}

// The hold's end queues two sounds, clears the vertical speed and takes the first descent step in
// the same pass. The landing comes one pass later and, unlike the grab throw's, still makes the
// usual update and hit list calls.
TEST(GrabAndFall, HoldEndFallsAndTheLandingHandsTheVictimItsDrop) {
    ChainRun r;
    r.end_animation();
    r.airborne = {true};
    r.m.write32(ACTOR + 68, 0x00030000);
    r.start(HOLD);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{QUEUE_SOUND, 0x067E80, 0x1CBE, 0},
                                                     {QUEUE_SOUND, 0x067E8A, 0x1A94, 0},
                                                     {SET_GRAVITY_FOR_TYPE, 0x067E8E, 0x1A94, 0},
                                                     {GRAVITY_STEP, 0x067E9E, 0x1A94, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067F9C, 0x1A94, 0},
                                                     {ADD_TO_HIT_LIST, 0x067FA2, 0x1A94, 0}}));
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0u);  // the descent starts from vspeed 0
    EXPECT_EQ(r.handler(), DESCENT);

    // The victim's pending long starts with GRABBED_FALL_REACTION and other top bits, 0x4006808A.
    // The landing must replace the whole long with 0x80068104 and not merge into it.
    fill_motion(r.m, 0x05050505);
    r.m.write32(OTHER + PENDING, 0x4006808A);
    r.pass();  // exactly 0: landed
    EXPECT_EQ(r.targets(), then_tail({GRAVITY_STEP}));
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.m.read32(OTHER + PENDING), 0x80000000u | GRABBED_DROP);
    EXPECT_EQ(r.handler(), HOP);
}

// The hop is entered at its start here, so the height of 3.0 is cleared, in contrast to the entry
// through the landed state. The timer drops from 15 to 0 in this pass.
TEST(GrabAndFall, HopEndsTheHoldEffectAndJumpsOff) {
    for (uint16_t events : {0x0000, 0x0001}) {
        SCOPED_TRACE(events);
        ChainRun r;
        r.m.write8(ACTOR + TIMER, 15);
        r.m.write32(ACTOR + HEIGHT, 0x00030000);
        r.m.write8(ACTOR + ACTION_FLAGS, static_cast<uint8_t>(events));
        r.airborne = {true};
        r.start(HOP);
        r.pass();
        std::vector<uint32_t> expected = {SET_GRAVITY_FOR_TYPE, SET_VELOCITY_BY_FACING, QUEUE_OBJECT_TYPE_SOUND_2,
                                          SET_OBJECT_ACTION, GRAVITY_STEP};
        // The pair comes first, before gravity and speed are set, and is expected once. Its return
        // address 0x067EEA is the hop's own call site and not the one in the common tail.
        if (events) expected.insert(expected.begin(), QUEUE_MOVE_SOUND_PAIR);
        EXPECT_EQ(r.targets(), then_tail(expected));
        if (events) {
            EXPECT_EQ(r.s.calls()[0].return_address, 0x067EEAu);
        }
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{221}));
        EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), 0);
        EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
        EXPECT_EQ(r.handler(), HOP_AIR);
    }
}

// Landing clears seven longs, the height and the six motion longs, before action 9 starts. RECOVER
// stays installed after the animation has ended, so the second round of the loop has to give the
// same calls and fields as the first.
TEST(GrabAndFall, LastLandingStartsAction9AndTheStopRepeatsEveryPass) {
    ChainRun r;
    r.fill_landing_fields(0x06060606);
    r.start(HOP_AIR);
    r.pass();  // exactly 0: landed
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{GRAVITY_STEP, 0x067F28, 0, 0},
                                                     {SET_OBJECT_ACTION, 0x067F56, 9, 0},
                                                     {QUEUE_OBJECT_TYPE_SOUND, 0x067F5C, 9, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067F9C, 9, 0},
                                                     {ADD_TO_HIT_LIST, 0x067FA2, 9, 0}}));
    EXPECT_EQ(r.landing_fields(), std::vector<uint32_t>(7, 0));
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
    EXPECT_EQ(r.handler(), RECOVER);

    r.m.write8(ACTOR + 234, 0xFF);
    r.m.write8(ACTOR + 175, 0xFF);
    r.end_animation();
    for (int pass = 0; pass < 2; ++pass) {
        r.pass();
        // The stop sees the caller's sentinel as its return address, so it is jumped to as the
        // last act of the pass. That is why neither the update nor the hit list call follows.
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{CLEAR_ATTACK_STATE, 0x067F78, 9, 0},
                                                         {STOP_FIGHTER_MOTION, GameMachine::RETURN_SENTINEL, 9, 0}}));
        EXPECT_EQ(r.m.read8(ACTOR + 234), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(r.handler(), RECOVER);
    }
}

// Signed greater than on the 68000 means Z clear and N equal to V. Z is 0 in all three results,
// which leaves the decision to N and V: 1 and 1 stays in the air, while 1 and 0 or 0 and 1 lands.
// A test of N alone would get the last two rows wrong.
TEST(GrabAndFall, EveryAirborneStateTakesOnlyASignedGreaterThanResultAsInTheAir) {
    struct Case {
        uint32_t state, landed_next;
    };
    struct Result {
        uint8_t n, v;
        bool in_the_air;
    };
    const Case states[] = {{GRAB_THROW_FALL, GRAB_THROW_LANDED}, {DESCENT, HOP}, {HOP_AIR, RECOVER}};
    // Below the ground (N set, no overflow) lands; N and V both set is still greater than 0.
    const Result results[] = {{1, 0, false}, {1, 1, true}, {0, 1, false}};
    for (const Case& c : states) {
        for (const Result& res : results) {
            SCOPED_TRACE(testing::Message() << std::hex << c.state << " N " << int(res.n) << " V " << int(res.v));
            ChainRun r;
            r.s.effects[GRAVITY_STEP] = [res](GameMachine& g) {
                g.flag(FLAG_Z) = 0;
                g.flag(FLAG_N) = res.n;
                g.flag(FLAG_V) = res.v;
            };
            r.start(c.state);
            r.pass();
            EXPECT_EQ(r.handler(), res.in_the_air ? c.state : c.landed_next);
        }
    }
}

// Each state is entered directly, so the speed written here is not cleared by the state that
// normally leads to it. The answer is the sum of speed and height: 0xFFFF0000 + 0x00010001 = 1
// stays up, and 0xFFFF0000 + 0x00010000 = 0 lands. In the row ending at 0x7FFFFFFF the result
// looks positive, but V is set and N is clear, so it still lands.
TEST(GrabAndFall, AirborneStatesLandOnTheSumThatGravityStepHandsOver) {
    struct Case {
        uint32_t state, landed_next;
    };
    struct Fall {
        uint32_t vspeed, height;
        bool in_the_air;
    };
    const Case states[] = {{GRAB_THROW_FALL, GRAB_THROW_LANDED}, {DESCENT, HOP}, {HOP_AIR, RECOVER}};
    const Fall falls[] = {
        {0x00000001, 0x00000000, true},   // still rising
        {0x00000000, 0x00010000, true},   // at the top, above the ground
        {0xFFFF0000, 0x00010001, true},   // one fraction step above the ground
        {0x00000000, 0x00000000, false},  // on the ground
        {0xFFFF0000, 0x00010000, false},  // exactly down
        {0xFFFF0000, 0x00008000, false},  // below the ground
        {0x00000000, 0x80000000, false},  // below, with no carry out of the sum
        {0xFFFFFFFF, 0x80000000, false},  // the sum overflows to $7FFFFFFF
        {0x80000000, 0x80000000, false},  // the sum overflows to 0
    };
    for (const Case& c : states) {
        for (const Fall& f : falls) {
            SCOPED_TRACE(testing::Message() << std::hex << c.state << " vspeed " << f.vspeed << " height " << f.height);
            ChainRun r;
            answer_gravity_step_as_stated(r);
            r.m.write32(ACTOR + 68, f.vspeed);
            r.m.write32(ACTOR + HEIGHT, f.height);
            r.start(c.state);
            r.pass();
            EXPECT_EQ(r.handler(), f.in_the_air ? c.state : c.landed_next);
        }
    }
}

// The writes of one pass to the height and motion longs of the actor and its victim, in the order
// they reach the bus (each long's high word stands for it).
std::vector<uint32_t> motion_writes_of_a_pass(ChainRun& r) {
    // A7 is read before the pass, while it still shows where the pushes of this pass begin.
    const uint32_t stack = r.m.a(7);
    access_log_begin();
    r.pass();
    std::vector<uint32_t> out;
    // Writes to other addresses are dropped, and a match is added each time it occurs. A field
    // cleared twice would therefore appear twice and fail the comparison.
    for (const LoggedAccess& a : writes_of(end_access_log(stack, 64)))
        for (uint32_t block : {ACTOR, OTHER})
            for (uint32_t field : {40u, 52u, 56u, 60u, 68u, 76u, 80u})
                if (a.addr == block + field) out.push_back(a.addr);
    return out;
}

// The vertical speed at +68 comes last of the six, although its offset is lower than 76 and 80.
// The grab throw's landing clears the two heights before the speed. DESCENT writes no height, as
// that clear is left to the hop that follows.
TEST(GrabAndFall, SetUpsAndLandingsClearTheirLongsInTheStatedOrder) {
    const std::vector<uint32_t> motion = {ACTOR + 52, ACTOR + 56, ACTOR + 60, ACTOR + 76, ACTOR + 80, ACTOR + 68};
    struct Case {
        uint32_t state;
        std::vector<uint32_t> writes;
    };
    const Case cases[] = {
        {START_GRAB_THROW, motion},
        {GRAB_THROW_FALL, {ACTOR + 40, OTHER + 40, ACTOR + 68}},
        {GRAB_FALL_FIRST_STEP, motion},
        {DESCENT, motion},
        {HOP_AIR, concat_front(ACTOR + 40, motion)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state);
        ChainRun r;  // every gravity_step lands
        r.start(c.state);
        EXPECT_EQ(motion_writes_of_a_pass(r), c.writes);
    }
}

}  // namespace
