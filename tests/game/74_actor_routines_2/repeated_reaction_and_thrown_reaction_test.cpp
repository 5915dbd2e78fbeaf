// The repeated reaction (first action for the hit code, the counted loop at the fighter's
// position, the last action) and the thrown reaction (flight, landing, ground, rise, recovery),
// pass by pass through their shared update tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "field_write_order.h"
#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

// Apart from the two decode entries, these are states the tests start in or expect as the handler.
// One pass can run from one state into the next, so a handler read after a pass may already be the
// following state.
constexpr uint32_t START_REPEATED = 0x06714C, REPEATED_WAIT = 0x067170, REPEATED_LOOP = 0x0671C2;
// 0x067220 is two bytes before the return address 0x067222 of the last call in the loop's end, so
// a run from there starts inside that call's own operand.
constexpr uint32_t STACK_DECODE = 0x067220, REACTION_IDLE = 0x067226;
constexpr uint32_t START_THROWN = 0x06722A, THROWN_AIRBORNE = 0x067262, THROWN_LANDING_DECODE = 0x067280;
constexpr uint32_t THROWN_DOWN = 0x0672BC, THROWN_RISE = 0x0672EC, THROWN_RISE_END = 0x067312;
constexpr uint32_t THROWN_RECOVER = 0x067372, THROWN_RECOVERED = 0x067396;

const std::vector<uint32_t> TAIL = then_tail({});

// A3 as update_fighter_object found it: the related fighter, loaded by the state itself.
uint32_t a3_at_update(const ChainRun& r) {
    for (const services::ServiceCall& c : r.s.recorder.calls())
        if (c.routine == UPDATE_FIGHTER_OBJECT) return c.a(3);
    ADD_FAILURE() << "no update";
    return 0;
}

TEST(RepeatedReaction, StartPlaysTheActionForTheHitCodeAndWaitsOnTheInputTest) {
    ChainRun r;
    r.s.effects[STORE_REACTION_CODE] = [](GameMachine& g) { g.d(0) = 0x0140; };
    r.m.write8(ACTOR + OBJECT_FLAGS, 0x00);
    r.start(START_REPEATED);
    r.pass();
    // The third call returns to 0x067178, past REPEATED_WAIT at 0x067170: the start falls through
    // into the waiting state and tests the input in the same pass.
    EXPECT_EQ(r.s.calls(),
              (std::vector<ServiceCall>{{STORE_REACTION_CODE, 0x06715E, 0, 0},
                                        {SET_OBJECT_ACTION, 0x06716A, 0x0140, 0},
                                        {CHECK_INPUT_MATCH, 0x067178, 0x0140, 0},
                                        {UPDATE_FIGHTER_OBJECT, 0x0673C2, 0x0140, 0},
                                        {ADD_TO_HIT_LIST, 0x0673C8, 0x0140, 0}}));
    EXPECT_EQ(r.s.recorder.calls()[0].d(2), 2u);             // the hit code raised by 2 below 59
    EXPECT_EQ(r.s.recorder.calls()[0].a(3), OTHER);
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x80}));  // bit 7, not bit 6
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00000100u);
    EXPECT_EQ(r.handler(), REPEATED_WAIT);
}

// While the first action runs, the state makes the input call and the tail. When the animation
// ends it copies the position, adds 1 to the action, here 0x0150 to 0x0151, and loads a repeat
// count of 4.
TEST(RepeatedReaction, FirstActionEndTakesAllThreePositionLongsAndStartsTheLoop) {
    ChainRun r;
    r.start(REPEATED_WAIT);
    r.pass();
    EXPECT_EQ(r.targets(), then_tail({CHECK_INPUT_MATCH}));  // running: only the tail
    EXPECT_EQ(r.handler(), REPEATED_WAIT);

    r.m.write32(OTHER + 32, 0x01234567);
    r.m.write32(OTHER + 36, 0x00180000);
    r.m.write32(OTHER + 40, 0x00058000);
    r.m.write16(ACTOR + ACTION, 0x0150);
    r.end_animation();
    r.pass();
    EXPECT_EQ(r.targets(), then_tail({CHECK_INPUT_MATCH, SET_OBJECT_ACTION, SET_BYTE_141, CHECK_BYTES_137_141}));
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0151}));
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x80}));
    EXPECT_EQ(r.m.read32(ACTOR + 32), 0x01234567u);
    EXPECT_EQ(r.m.read32(ACTOR + 36), 0x00180000u);
    EXPECT_EQ(r.m.read32(ACTOR + 40), 0x00058000u);
    EXPECT_EQ(r.m.read8(ACTOR + REPEAT_COUNT), 4);
    EXPECT_EQ(r.handler(), REPEATED_LOOP);
}

// Bit 6 is tested before the count is touched: a count of 2 with flags 0x40 ends the loop and
// stays 2. Otherwise the byte is lowered and the loop ends at exactly 0, so 0 wraps to 255 and
// 0x80 goes to 0x7F, and both repeat.
TEST(RepeatedReaction, LoopRepeatsWhileTheCountLastsAndBit6CutsItShort) {
    struct Case {
        uint8_t count, reaction_flags;
        bool repeats;
        uint8_t count_after;
    };
    // 0x7F and 0xBF are opposites around bit 6: 0x7F has it set and ends the loop, 0xBF has the
    // seven others set and does not.
    const Case cases[] = {{4, 0x00, true, 3},  {2, 0x00, true, 1},  {1, 0x00, false, 0},
                          {0, 0x00, true, 255}, {2, 0x40, false, 2}, {1, 0x7F, false, 1},
                          {3, 0xBF, true, 2},  {0x80, 0x00, true, 0x7F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << int(c.count) << " flags " << int(c.reaction_flags));
        ChainRun r;
        r.m.write8(ACTOR + REPEAT_COUNT, c.count);
        r.m.write8(ACTOR + REACTION_FLAGS, c.reaction_flags);
        r.m.write16(ACTOR + ACTION, 0x0151);
        r.end_animation();
        r.start(REPEATED_LOOP);
        r.pass();
        // A repeat starts 0x0151 again and the end starts 0x0152, the next action. The two
        // branches have their own copies of the first three calls, which the return addresses tell
        // apart, and then meet in the same tail.
        EXPECT_EQ(r.s.calls(),
                  (std::vector<ServiceCall>{
                      {SET_OBJECT_ACTION, c.repeats ? 0x0671EEu : 0x067210u, c.repeats ? 0x0151u : 0x0152u, 0},
                      {SET_BYTE_141, c.repeats ? 0x0671F4u : 0x06721Cu, c.repeats ? 0x0151u : 0x0152u, 0},
                      {CHECK_BYTES_137_141, c.repeats ? 0x0671FAu : 0x067222u, c.repeats ? 0x0151u : 0x0152u, 0},
                      {UPDATE_FIGHTER_OBJECT, 0x0673C2, c.repeats ? 0x0151u : 0x0152u, 0},
                      {ADD_TO_HIT_LIST, 0x0673C8, c.repeats ? 0x0151u : 0x0152u, 0}}));
        EXPECT_EQ(r.m.read8(ACTOR + REPEAT_COUNT), c.count_after);
        EXPECT_EQ(r.handler(), c.repeats ? REPEATED_LOOP : REACTION_IDLE);
        EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x80}));
        // Index 1 is the set_byte_141 call: A3 must hold the other fighter by then, not just at
        // the tail.
        EXPECT_EQ(r.s.recorder.calls()[1].a(3), OTHER);
    }
}

// Without an ended animation the loop leaves its count alone, so 3 stays 3. The idle state
// likewise keeps its own handler.
TEST(RepeatedReaction, RunningLoopAndIdleStateOnlyRunTheTail) {
    for (uint32_t state : {REPEATED_LOOP, REACTION_IDLE}) {
        ChainRun r;
        r.m.write8(ACTOR + REPEAT_COUNT, 3);
        r.start(state);
        r.pass();
        EXPECT_EQ(r.targets(), TAIL);
        EXPECT_EQ(r.s.calls()[0].return_address, 0x0673C2u);
        EXPECT_EQ(r.handler(), state);
        EXPECT_EQ(r.m.read8(ACTOR + REPEAT_COUNT), 3);
    }
}

TEST(RepeatedReaction, DecodeInsideTheLastCallMovesTheStackToTheBlock) {
    ChainRun r;
    r.m.run_block(STACK_DECODE);
    EXPECT_EQ(r.m.a(7), ACTOR - 4);  // MOVEA.L A4,A7, then the tail's call pushed its return
    // A call pushes a long, so with A7 at the actor block the return address lands in the four
    // bytes just below it.
    EXPECT_EQ(r.m.read32(ACTOR - 4), 0x0673C2u);
    EXPECT_EQ(r.m.pc(), UPDATE_FIGHTER_OBJECT);
}

// With bit 6 set the action, motion and next state are the same; only the changes to +203, +246
// and +144 are left out.
TEST(ThrownReaction, StartSetsTheAttackFlagsUnlessBit6Skips) {
    for (uint8_t reaction_flags : {0x00, 0x40}) {
        SCOPED_TRACE(int(reaction_flags));
        ChainRun r;
        r.m.write8(ACTOR + REACTION_FLAGS, reaction_flags);
        r.m.write8(ACTOR + 203, 0x01);
        r.m.write16(ACTOR + 246, 0x1234);
        r.m.write8(ACTOR + 144, 0x56);
        r.m.write8(ACTOR + OBJECT_FLAGS, 0x80);
        r.m.write32(ACTOR + HANDLER, START_THROWN);
        r.pass();
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_REACTION_MOTION, 0x067230, 0, 0},
                                                         {SET_OBJECT_ACTION, 0x067240, 0x01DA, 0},
                                                         {UPDATE_FIGHTER_OBJECT, 0x0673C2, 0x01DA, 0},
                                                         {ADD_TO_HIT_LIST, 0x0673C8, 0x01DA, 0}}));
        EXPECT_EQ(r.s.recorder.calls()[0].d(2), 0u);  // the first speed set
        EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0xC0}));
        EXPECT_EQ(r.handler(), THROWN_AIRBORNE);
        const bool set_up = reaction_flags == 0;
        EXPECT_EQ(r.m.read8(ACTOR + 203), set_up ? 0x05 : 0x01);
        EXPECT_EQ(r.m.read16(ACTOR + 246), set_up ? 0 : 0x1234);
        EXPECT_EQ(r.m.read8(ACTOR + 144), set_up ? 0 : 0x56);
    }
}

TEST(ThrownReaction, FlightGoesOnWhileAboveGroundAndLandsOnAZeroResult) {
    ChainRun r;
    r.airborne = {true};
    r.start(THROWN_AIRBORNE);
    r.pass();
    EXPECT_EQ(r.targets(), then_tail({GRAVITY_STEP}));
    EXPECT_EQ(r.handler(), THROWN_AIRBORNE);

    r.fill_landing_fields(0x11111111);
    r.m.write8(ACTOR + 234, 0x77);
    r.m.write16(SCROLL_BLOCK_COUNTER, 0);
    r.m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
    r.pass();  // gravity_step answers exactly 0: landed
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{GRAVITY_STEP, 0x067268, 0, 0},
                                                     {QUEUE_SOUND_FOR_STAGE, 0x067272, 0, 0},
                                                     {SPAWN_SMOKE_MANAGER, 0x067278, 0, 0},
                                                     {START_ACTOR_ANIMATION, 0x0672B0, 0, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x0673C2, 0, 0},
                                                     {ADD_TO_HIT_LIST, 0x0673C8, 0, 0}}));
    EXPECT_EQ(r.landing_fields(), std::vector<uint32_t>(7, 0));
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 7);
    EXPECT_EQ(r.m.read8(ACTOR + 234), 0);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 4u);
    // Index 3 is the animation start: the landing must have loaded A3 with the other fighter by
    // then.
    EXPECT_EQ(r.s.recorder.calls()[3].a(3), OTHER);
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 11);  // 12, and the ground state's first count this pass
    EXPECT_EQ(r.handler(), THROWN_DOWN);
}

TEST(ThrownReaction, TheLandingClearsTheMotionLongsInItsOrder) {
    ChainRun r;
    r.fill_landing_fields(0x11111111);
    r.start(THROWN_AIRBORNE);
    access_log_begin();
    r.pass();
    // After the seven motion longs come +234, the attack bits and the timer. The timer is written
    // twice in this pass, 12 and then 11, yet has one place in the list.
    const std::vector<uint32_t> order = {52, 56, 60, 76, 80, 68, 40, 234, ATTACK_BITS, TIMER};
    EXPECT_EQ(field_write_order(end_access_log(0, 0), ACTOR, order), order);
    EXPECT_EQ(r.handler(), THROWN_DOWN);
}

TEST(ThrownReaction, FlightLandsOnANegativeResultToo) {
    // Below the ground: N set, Z, V and C clear. The signed test lands; an unsigned one would not.
    ChainRun r;
    // A signed less-or-equal test holds if Z is set or N differs from V, as here. The unsigned one
    // needs Z or C, and both are clear.
    r.s.effects[GRAVITY_STEP] = [](GameMachine& g) {
        g.flag(FLAG_N) = 1;
        g.flag(FLAG_Z) = 0;
        g.flag(FLAG_V) = 0;
        g.flag(FLAG_C) = 0;
    };
    r.start(THROWN_AIRBORNE);
    r.pass();
    EXPECT_EQ(r.targets(), then_tail({GRAVITY_STEP, QUEUE_SOUND_FOR_STAGE, SPAWN_SMOKE_MANAGER, START_ACTOR_ANIMATION}));
    EXPECT_EQ(r.handler(), THROWN_DOWN);
}

// Entering at 0x067280 runs into the middle of the clears: the first two are passed by and the
// other five are still done, followed by the animation start and the normal next state.
TEST(ThrownReaction, LandingDecodeOrsIntoTheIndexedByteAndKeepsTheFirstTwoSpeeds) {
    ChainRun r;
    r.fill_landing_fields(0x11111111);
    r.m.write8(ACTOR + 100, 0x01);
    // The instruction adds 56 to D0, so 44 here makes it hit +100, away from the fields checked
    // below.
    r.m.d(0) = 100 - 56;
    ASSERT_TRUE(r.m.call(THROWN_LANDING_DECODE));
    EXPECT_EQ(r.m.read8(ACTOR + 100), 0xAD);  // the byte at A4 + 56 + D0.w
    EXPECT_EQ(r.landing_fields(), (std::vector<uint32_t>{0x11111111, 0x11111111, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.targets(), then_tail({START_ACTOR_ANIMATION}));
    EXPECT_EQ(r.handler(), THROWN_DOWN);
}

// The count ends at exactly 0. Without bit 6 the timer is reloaded with 4, +203 gets bit 0 and the
// rise counts to 3 in the same pass; with bit 6 the state goes to the hit reaction and leaves the
// timer at 0.
TEST(ThrownReaction, GroundPhaseEndsInTheRiseOrInTheHitReaction) {
    struct Case {
        uint8_t timer, reaction_flags;
        uint32_t handler;
        uint8_t timer_after, flags_203;
    };
    const Case cases[] = {{2, 0x00, THROWN_DOWN, 1, 0x00},
                          {1, 0x00, THROWN_RISE, 3, 0x01},  // 4, and the rise's first count this pass
                          {1, 0x40, ACTOR_HIT_REACTION, 0, 0x00},
                          {0, 0x00, THROWN_DOWN, 255, 0x00},
                          {0x80, 0x00, THROWN_DOWN, 0x7F, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.timer) << " " << int(c.reaction_flags));
        ChainRun r;
        r.m.write8(ACTOR + TIMER, c.timer);
        r.m.write8(ACTOR + REACTION_FLAGS, c.reaction_flags);
        // With A3 cleared, finding OTHER at the update proves that the state loaded it.
        r.m.a(3) = 0;
        r.start(THROWN_DOWN);
        r.pass();
        EXPECT_EQ(r.targets(), TAIL);
        EXPECT_EQ(r.handler(), c.handler);
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), c.timer_after);
        EXPECT_EQ(r.m.read8(ACTOR + 203), c.flags_203);
        // The tail does not load A3: at the end of the ground phase it is the related fighter.
        if (c.timer == 1) {
            EXPECT_EQ(r.s.recorder.calls()[0].a(3), OTHER);  // update_fighter_object
        }
    }
}

// Counting ends on a negative byte, not on 0: a timer of 1 takes one pass to reach 0 and a second
// to reach 0xFF, which starts the rise.
TEST(ThrownReaction, RiseStartsItsActionWhenTheTimerGoesBelowZero) {
    ChainRun r;
    r.m.write8(ACTOR + TIMER, 1);
    r.start(THROWN_RISE);
    r.pass();
    EXPECT_EQ(r.targets(), TAIL);  // 1 to 0: still counting (BPL)
    EXPECT_EQ(r.handler(), THROWN_RISE);

    r.s.effects[LOOKUP_ACTION_BY_PARITY] = [](GameMachine& g) { g.d(0) = 0x01DE; };
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{LOOKUP_ACTION_BY_PARITY, 0x0672FC, 0, 0},
                                                     {SET_OBJECT_ACTION, 0x067308, 0x01DE, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x0673C2, 0x01DE, 0},
                                                     {ADD_TO_HIT_LIST, 0x0673C8, 0x01DE, 0}}));
    EXPECT_EQ(r.s.recorder.calls()[0].a(3), OTHER);
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 0xFF);
    EXPECT_EQ(r.handler(), THROWN_RISE_END);
}

TEST(ThrownReaction, RiseTimerIsTestedByItsSignNotByBorrow) {
    // $81 goes to $80, negative: the rise starts; $80 goes to $7F: still counting.
    struct Case {
        uint8_t timer;
        bool rises;
    };
    // The start value 0x81 is the telling one: lowering it by 1 sets N but makes no borrow. With
    // 0x80 the signed subtraction overflows and leaves N clear, so a test of N alone keeps
    // counting.
    for (const Case& c : {Case{0x81, true}, Case{0x80, false}, Case{0x00, true}}) {
        SCOPED_TRACE(int(c.timer));
        ChainRun r;
        r.m.write8(ACTOR + TIMER, c.timer);
        r.start(THROWN_RISE);
        r.pass();
        EXPECT_EQ(r.targets(), c.rises ? then_tail({LOOKUP_ACTION_BY_PARITY, SET_OBJECT_ACTION}) : TAIL);
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), uint8_t(c.timer - 1));
        EXPECT_EQ(r.handler(), c.rises ? THROWN_RISE_END : THROWN_RISE);
    }
}

// Two codes, 0x42 and 0x53, get the short wait of 18. Their neighbours 0x43 and 0x52 get 42, so
// the codes are matched one by one and not as a range.
TEST(ThrownReaction, RiseEndChoosesTheRecoveryWaitByReactionCode) {
    struct Case {
        uint8_t code, wait;
    };
    for (const Case& c : {Case{0x53, 18}, Case{0x42, 18}, Case{0x52, 42}, Case{0x43, 42}, Case{0x3A, 42}}) {
        SCOPED_TRACE(int(c.code));
        ChainRun r;
        r.m.write8(ACTOR + REACTION_CODE, c.code);
        for (uint32_t field : {175u, 140u, 170u, 171u}) r.m.write8(ACTOR + field, 0xFF);
        r.m.write8(ACTOR + 183, 0);
        r.m.write8(ACTOR + 203, 0x04);
        r.m.write16(ACTOR + ACTION, 0x01DE);
        r.start(THROWN_RISE_END);
        r.pass();
        EXPECT_EQ(r.targets(), TAIL);  // the rise still running
        r.end_animation();
        r.m.a(3) = 0;
        r.pass();
        EXPECT_EQ(r.targets(), then_tail({SET_OBJECT_ACTION}));
        EXPECT_EQ(a3_at_update(r), OTHER);
        EXPECT_EQ(r.s.calls()[0].return_address, 0x06736Au);
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x01DF}));
        EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
        for (uint32_t field : {175u, 140u, 170u, 171u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
        EXPECT_EQ(r.m.read8(ACTOR + 203), 0x02);
        // The wait is read back whole, not one lower: the recovery takes its first count on the
        // next pass.
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), c.wait);
        // The step that sets +183 needs +175 at zero. It was 0xFF before, so the clear has to come
        // first; the other order would leave +183 at 0.
        EXPECT_EQ(r.m.read8(ACTOR + 183), 1);  // +175 was just cleared
        EXPECT_EQ(r.handler(), THROWN_RECOVER);
    }
}

// +183 is set to 1 in passes with +175 at zero and reads 0 with +175 at 0xFF; the timer counts in
// both cases.
TEST(ThrownReaction, RecoveryCountsDownWithTheHitFlagStep) {
    struct Case {
        uint8_t timer, byte_175;
        uint32_t handler;
        uint8_t byte_183;
    };
    // The wait ends when the count reaches exactly 0: 0 wraps to 255 and $80 goes on to $7F.
    const Case cases[] = {{2, 0x00, THROWN_RECOVER, 1},   {2, 0xFF, THROWN_RECOVER, 0},
                          {1, 0x00, THROWN_RECOVERED, 1}, {0, 0x00, THROWN_RECOVER, 1},
                          {0x80, 0x00, THROWN_RECOVER, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.timer) << " " << int(c.byte_175));
        ChainRun r;
        r.m.write8(ACTOR + TIMER, c.timer);
        r.m.write8(ACTOR + 175, c.byte_175);
        r.m.write16(ACTOR + ACTION, 0x01DF);
        r.m.a(3) = 0;
        r.start(THROWN_RECOVER);
        r.pass();
        EXPECT_EQ(a3_at_update(r), OTHER);
        // Only 1 going to 0 leads on; that pass also raises the action by 1, from 0x01DF to
        // 0x01E0.
        const bool next = c.handler == THROWN_RECOVERED;
        EXPECT_EQ(r.targets(), next ? then_tail({SET_OBJECT_ACTION}) : TAIL);
        if (next) {
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x01E0}));
        }
        EXPECT_EQ(r.handler(), c.handler);
        EXPECT_EQ(r.m.read8(ACTOR + 183), c.byte_183);
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), uint8_t(c.timer - 1));
    }
}

TEST(ThrownReaction, RecoveredStateStopsTheFighterMotionOnAnimationEnd) {
    ChainRun r;
    // All ones show which bits are cleared: 0xFFF9FFFF lacks bits 17 and 18, and the rest are
    // kept.
    r.m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
    r.start(THROWN_RECOVERED);
    r.pass();
    EXPECT_EQ(r.targets(), TAIL);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0xFFFFFFFFu);
    r.end_animation();
    r.m.a(3) = 0;
    // The pass that stores the new handler still ends in the tail, so the stop routine first runs
    // one pass later.
    r.pass();
    EXPECT_EQ(r.targets(), TAIL);
    EXPECT_EQ(a3_at_update(r), OTHER);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0xFFF9FFFFu);
    EXPECT_EQ(r.handler(), STOP_FIGHTER_MOTION);
    r.pass();  // stop_fighter_motion is the handler now: no update, no hit list
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{STOP_FIGHTER_MOTION}));
}

}  // namespace
