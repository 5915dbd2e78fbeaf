// The hit chain from the jump state to the recovery: jump state, ground slam, ground wait and
// fall-and-land steps, the timed state, the hand-back to the fighter handler, the recovery state
// with its two chains, and the two action starters.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hit_state_fixture.h"

namespace {

using namespace hit_states;

// Addresses of 68000 code and tables. The entries named INSIDE or INNER start partway through an
// instruction, so the words from there decode as other code than the normal entry: GROUND_STEP is
// 0x062440, and GROUND_STEP_INSIDE is two bytes later at 0x062442, where the tests expect an
// ORI.L.
constexpr uint32_t JUMP_STATE = 0x06239C, GROUND_SLAM = 0x0623E0, GROUND_SLAM_INSIDE = 0x0623FC;
constexpr uint32_t INNER_062400 = 0x062400, GROUND_WAIT = 0x06241A, GROUND_WAIT_BRANCH = 0x062426;
constexpr uint32_t GROUND_STEP = 0x062440, GROUND_STEP_INSIDE = 0x062442, TIMED_STATE = 0x06248A;
constexpr uint32_t TIMED_COUNT = 0x0624A6, RETURN_TO_FIGHTER = 0x0624AE, DISPLAY_TAIL = 0x06250A;
constexpr uint32_t RECOVER_TYPE_9 = 0x062534, RECOVER_A = 0x0625AC, RECOVER_PAUSE_A = 0x0625E0;
constexpr uint32_t RECOVER_WAIT_A = 0x0625F6, HIT_REACTION = 0x06260E, HIT_REACTION_FROM_TEST = 0x062618;
constexpr uint32_t INNER_06266C = 0x06266C, RECOVER_PAUSE_B = 0x062688, RECOVER_WAIT_B = 0x06269C;
constexpr uint32_t RECOVER_FINISH = 0x0626B0, INNER_062700 = 0x062700, ACTION_TABLE_250 = 0x06271E;
constexpr uint32_t ACTION_TABLE_226 = 0x062870, TABLE_WORDS_06280A = 0x06280A;
constexpr uint32_t FIGHTER_HANDLER = 0x037A40, TYPE_9_HANDLER = 0x067312, FIGHTER_ROUTINE = 0x0448C2;

// The routines in the constructor's list are recorded when called, so a test can compare their
// order through targets() and read their registers. START_ACTION_BY_226 is in the list, so the
// test of that starter's own result uses a plain HitStateRun instead.
struct ChainRun : HitStateRun {
    ChainRun()
        : HitStateRun({SET_MOTION_FROM_TABLES, SET_UNIT_SPEED, PUT_OBJECT_ON_GROUND, START_ACTOR_ANIMATION,
                       START_ACTION_BY_226, TYPE_9_HANDLER, CHECK_ACTION_REQUEST_B, FIGHTER_ROUTINE,
                       STOP_FIGHTER_MOTION}) {}
};

// What targets() holds when an entry makes no other recorded call. The comparison is by order as
// well as content, so the object update has to come before the hit list.
const std::vector<uint32_t> TAIL = {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST};

TEST(HitChainStates, TheJumpStateHandsOverToTheShakeWithTheSlamAsContinuation) {
    ChainRun r;
    r.start(JUMP_STATE);
    r.pass();
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{SET_MOTION_FROM_TABLES, SET_UNIT_SPEED, SET_OBJECT_ACTION,
                                                  SET_TASK_HANDLER, ADD_TO_DISPLAY_LIST}));
    // D1 tells the two jumps of the chain apart: 0 here, and 4 when the ground wait sets the
    // second jump.
    EXPECT_EQ(r.s.first(SET_MOTION_FROM_TABLES).d1, 0u);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x150}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.field32(ATTACK_BITS), 0x00200000u);
    EXPECT_EQ(r.field32(ATTACK_FLAGS), 0x00046000u);
    EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d0, REACT_STATE_HANDLER);
    // The continuation travels in D1 beside the handler in D0, so the slam does not become the
    // task handler directly; REACT_STATE_HANDLER is installed first.
    EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d1, GROUND_SLAM);
    // The return address shows which call site was used. The display tail starts at 0x06250A and
    // its call is six bytes long, so 0x06250A + 6 = 0x062510 means the jump state reached the list
    // through the shared tail.
    EXPECT_EQ(r.s.first(ADD_TO_DISPLAY_LIST).return_address, 0x062510u);
}

// The branch to the display tail stays in the jump state's block up to the tail's call.
TEST(HitChainStates, TheJumpStateRunsThroughItsBranchToTheDisplayCallInOneBlock) {
    ChainRun r;
    // Starts four bytes before GROUND_SLAM, at the end of the jump state. After one block the PC
    // must already be at the call's target with the return address on the stack; a block that
    // stopped at the branch would leave the PC at the tail.
    r.m.run_block(0x0623DC);
    EXPECT_EQ(r.m.pc(), ADD_TO_DISPLAY_LIST);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x062510u);
}

// The branch back to $0624AE from the recovery state and from the hit reaction is a loop head:
// with budget left the block runs the short reset inline up to its call; with the budget spent
// it stops there with that PC, having written nothing of the reset.
TEST(HitChainStates, TheBranchBackToTheShortResetTestsTheBudget) {
    for (const uint32_t entry : {0x06251Cu, HIT_REACTION_FROM_TEST}) {
        for (const bool spent : {false, true}) {
            ChainRun r;
            // A non-negative byte 137 together with bit 2 of byte 203 selects the short reset from
            // both entries. Byte 171 gets a nonzero marker, because the reset clears it and so
            // shows whether any of it has run.
            r.m.write8(ACTOR + BYTE_137, 0);
            r.m.write8(ACTOR + 203, 0x04);
            r.m.write8(ACTOR + 171, 0x22);
            // The second argument is the cycle limit. Passing the current cycle count leaves no
            // budget at all, while INT64_MAX can't be reached in the test.
            r.m.run_block(entry, spent ? cpu.cycles : INT64_MAX);
            if (spent) {
                EXPECT_EQ(r.m.pc(), RETURN_TO_FIGHTER) << std::hex << entry;
                EXPECT_EQ(r.byte(171), 0x22);
            } else {
                EXPECT_EQ(r.m.pc(), CLEAR_ATTACK_STATE) << std::hex << entry;
                EXPECT_EQ(r.m.read32(r.m.a(7)), 0x0624E8u);
                EXPECT_EQ(r.byte(171), 0);
            }
        }
    }
}

TEST(HitChainStates, TheSlamLandsIntoTheGroundWait) {
    for (const bool airborne : {true, false}) {
        ChainRun r;
        r.airborne = airborne;
        // Every motion field starts at 3, so the checks after the landing can tell a cleared field
        // from one left alone.
        r.fill_all_motion(0x3);
        r.start(GROUND_SLAM);
        r.pass();
        EXPECT_EQ(r.call_of(PUT_OBJECT_ON_GROUND).a(3), OTHER);
        // While airborne the state only repeats the ground and gravity steps and keeps its own
        // handler. The landing work below happens in the pass where the object is no longer
        // airborne.
        if (airborne) {
            EXPECT_EQ(r.targets(), ending({PUT_OBJECT_ON_GROUND, GRAVITY_STEP}));
            EXPECT_EQ(r.handler(), GROUND_SLAM);
            continue;
        }
        EXPECT_EQ(r.targets(), ending({PUT_OBJECT_ON_GROUND, GRAVITY_STEP, START_ACTION_BY_226, SPAWN_SMOKE_MANAGER}));
        EXPECT_EQ(r.field32(HEIGHT), 0u);
        EXPECT_EQ(r.field32(VEL_HEIGHT), 0u);
        EXPECT_EQ(r.field32(VEL_X), 3u);  // only the height and its velocity are cleared
        EXPECT_EQ(r.field32(VSPEED), 3u);
        EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
        // The landing loads the count that GROUND_WAIT uses up, so the two states have to agree on
        // this byte.
        EXPECT_EQ(r.byte(PAUSE), 3);
        EXPECT_EQ(r.handler(), GROUND_WAIT);
    }
}

TEST(HitChainStates, EntriesInsideTheSmokeCallSetTheWaitWithoutTheLanding) {
    {
        ChainRun r;
        r.m.d(6) = 0x01;
        r.m.flag(FLAG_X) = 0;
        ASSERT_TRUE(r.m.call(GROUND_SLAM_INSIDE));  // ORI #$B9,CCR, then ORI.B #$62,D6
        // The OR works on the value already in D6: 0x01 | 0x62 = 0x63. The second entry below
        // starts with 0x80 and gives 0x80 | 0x62 = 0xE2.
        EXPECT_EQ(r.m.d(6), 0x63u);
        EXPECT_EQ(r.targets(), TAIL);
        EXPECT_EQ(r.handler(), GROUND_WAIT);
        EXPECT_EQ(r.byte(PAUSE), 3);
    }
    ChainRun s;
    s.m.d(6) = 0x80;
    ASSERT_TRUE(s.m.call(INNER_062400));
    EXPECT_EQ(s.m.d(6), 0xE2u);
    // This entry still writes the scroll counter and installs the wait, although the ground and
    // gravity steps of a normal slam pass come before it.
    EXPECT_EQ(s.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(s.handler(), GROUND_WAIT);
}

TEST(HitChainStates, TheGroundWaitCountsThreePassesThenSetsTheSecondJump) {
    ChainRun r;
    r.m.write8(ACTOR + PAUSE, 3);
    r.start(GROUND_WAIT);
    for (int pass = 1; pass <= 3; ++pass) {
        // Each pass starts a fresh call record, so targets() describes the latest pass alone. The
        // count goes 3, 2, 1, 0, and the pass that reaches 0 does the jump set-up itself rather
        // than leaving it to the next one.
        r.pass();
        if (pass < 3) {
            EXPECT_EQ(r.targets(), ending({PUT_OBJECT_ON_GROUND})) << pass;
            EXPECT_EQ(r.handler(), GROUND_WAIT);
        }
    }
    EXPECT_EQ(r.targets(), ending({PUT_OBJECT_ON_GROUND, SET_MOTION_FROM_TABLES, QUEUE_TYPE_SOUND_FOR_STAGE}));
    EXPECT_EQ(r.s.first(SET_MOTION_FROM_TABLES).d1, 4u);
    EXPECT_EQ(r.handler(), GROUND_STEP);
}

TEST(HitChainStates, TheGroundWaitCountIsSigned) {
    // All three counts end the wait at once: 0x00 becomes 0xFF (-1), 0x81 becomes 0x80 (-128) and
    // 0x82 becomes 0x81 (-127). Read as unsigned, 0x82 would mean 130 passes of waiting.
    for (const uint8_t count : {0x00, 0x81, 0x82}) {
        ChainRun r;
        r.m.write8(ACTOR + PAUSE, count);
        r.start(GROUND_WAIT);
        r.pass();
        const bool ends = static_cast<int8_t>(count - 1) <= 0;
        EXPECT_EQ(r.handler(), ends ? GROUND_STEP : GROUND_WAIT) << int(count);
    }
    ChainRun r;  // the branch entry takes the flags it finds
    // With Z, N and V all clear the 68000's signed "greater than" condition holds, so the branch
    // treats the count as still running and goes straight to the tail. The count byte itself is
    // not read at this entry.
    r.m.flag(FLAG_Z) = 0;
    r.m.flag(FLAG_N) = 0;
    r.m.flag(FLAG_V) = 0;
    ASSERT_TRUE(r.m.call(GROUND_WAIT_BRANCH));
    EXPECT_EQ(r.targets(), TAIL);
}

TEST(HitChainStates, TheFallAndLandStepQueuesTheLandingAndInstallsTheTimedState) {
    for (const bool airborne : {true, false}) {
        ChainRun r;
        r.airborne = airborne;
        r.fill_all_motion(0x3);
        r.start(GROUND_STEP);
        r.pass();
        if (airborne) {
            EXPECT_EQ(r.targets(), ending({PUT_OBJECT_ON_GROUND, GRAVITY_STEP}));
            EXPECT_EQ(r.handler(), GROUND_STEP);
        } else {
            EXPECT_EQ(r.targets(),
                      ending({PUT_OBJECT_ON_GROUND, GRAVITY_STEP, QUEUE_TYPE_SOUND_FOR_STAGE, SPAWN_SMOKE_MANAGER}));
            // Unlike the slam, which leaves the X velocity and VSPEED at 3, this landing stops all
            // motion, so nothing carries over into the timed state.
            EXPECT_TRUE(r.all_motion_is(0));
            EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
            EXPECT_EQ(r.handler(), TIMED_STATE);
        }
        EXPECT_EQ(r.call_of(PUT_OBJECT_ON_GROUND).a(3), OTHER);
    }
    ChainRun r;  // inside the A3 load: ORI.L #$61001DC4,(A4) on the handler long
    r.m.write32(ACTOR + HANDLER, 0x00000001);
    r.airborne = true;
    ASSERT_TRUE(r.m.call(GROUND_STEP_INSIDE));
    // The OR merges with the handler already there: 0x00000001 | 0x61001DC4 = 0x61001DC5. The
    // ground step is missing from the calls checked next, so this entry goes on directly to
    // gravity.
    EXPECT_EQ(r.handler(), 0x61001DC5u);
    EXPECT_EQ(r.targets(), ending({GRAVITY_STEP}));
}

TEST(HitChainStates, TheTimedStateCountsTwentyTwoRunsBeforeTheShortReset) {
    ChainRun r;
    r.m.write32(ACTOR + HEIGHT, 7);
    r.start(TIMED_STATE);
    r.pass();
    EXPECT_EQ(r.field32(HEIGHT), 0u);
    EXPECT_EQ(r.field32(ATTACK_BITS), 4u);
    // The first pass leaves 20. Runs 2 to 21 bring that to 0, which still keeps the state, and run
    // 22 makes it -1 and resets, which gives the 22 runs in all.
    EXPECT_EQ(r.byte(PAUSE), 20);
    EXPECT_EQ(r.handler(), TIMED_COUNT);
    EXPECT_EQ(r.targets(), ending({START_ACTOR_ANIMATION}));
    for (int run = 2; run <= 21; ++run) r.pass();
    EXPECT_EQ(r.handler(), TIMED_COUNT);
    EXPECT_EQ(r.byte(PAUSE), 0);
    r.pass();  // the count goes below zero on the 22nd run
    EXPECT_EQ(r.handler(), FIGHTER_HANDLER);
    EXPECT_EQ(r.targets(), ending({CLEAR_ATTACK_STATE}));
}

TEST(HitChainStates, TheCountOfTheTimedStateIsTestedForSign) {
    // Only bit 7 of the decremented byte counts here. 0x01 becomes 0x00 and stays, 0x81 becomes
    // 0x80 and resets, 0x80 becomes 0x7F and stays. The ground wait differs: it already ends at
    // zero.
    for (const uint8_t count : {0x01, 0x81, 0x80}) {
        ChainRun r;
        r.m.write8(ACTOR + PAUSE, count);
        r.start(TIMED_COUNT);
        r.pass();
        const bool resets = ((count - 1) & 0x80) != 0;
        EXPECT_EQ(r.handler(), resets ? FIGHTER_HANDLER : TIMED_COUNT) << int(count);
    }
}

TEST(HitChainStates, TheReturnToTheFighterClearsTheReactionAndInstallsItsHandler) {
    ChainRun r;
    r.m.write8(ACTOR + 205, 0xFF);
    // The upper three bytes are a marker. The reset masks byte 205 through the low byte of D1,
    // 0xFF & 0x1F = 0x1F, and must leave the rest of the register as it was: 0x12345600 becomes
    // 0x1234561F.
    r.m.d(1) = 0x12345600;
    r.fill_all_motion(0x3);
    r.m.write32(ACTOR + HEIGHT, 0x3);
    for (uint32_t f : {170u, 171u, 175u, 236u}) r.m.write8(ACTOR + f, 0x22);
    r.start(RETURN_TO_FIGHTER);
    r.pass();
    EXPECT_EQ(r.byte(205), 0x1F);
    EXPECT_EQ(r.m.d(1), 0x1234561Fu);
    for (uint32_t f : {52u, 56u, 60u, 76u, 80u, 68u}) EXPECT_EQ(r.field32(f), 0u) << f;
    // The height survives the short reset, although the motion fields around it are cleared. An
    // object that is handed back above the ground keeps its position.
    EXPECT_EQ(r.field32(HEIGHT), 3u);
    for (uint32_t f : {170u, 171u, 175u, 236u}) EXPECT_EQ(r.byte(f), 0) << f;
    EXPECT_EQ(r.byte(142), 0xFF);
    EXPECT_EQ(r.handler(), FIGHTER_HANDLER);
    EXPECT_EQ(r.targets(), ending({CLEAR_ATTACK_STATE}));
}

TEST(HitChainStates, TheDisplayTailOnlyAddsTheObjectToTheDisplayList) {
    ChainRun r;
    ASSERT_TRUE(r.m.call(DISPLAY_TAIL));
    // This is an exact list without the usual ending, so the tail must not update the object or
    // add it to the hit list.
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}));
}

// The recovery state and the hit reaction: by byte +137, bit 2 of +203 and the partner's type and
// move.
TEST(HitChainStates, TheRecoveryStateChoosesItsWayOut) {
    struct Case {
        uint32_t entry;
        uint8_t byte_137;
        uint8_t byte_203;
        uint16_t partner_type;
        uint8_t move;
        uint32_t handler;
        std::vector<uint16_t> actions;
    };
    // A negative byte 137 leads to the pause. Otherwise bit 2 of byte 203 gives the short reset.
    // With that bit clear, the recovery state needs partner type 9 and move 0x53 or 0x42 to leave
    // for TYPE_9_HANDLER; move 0x43 or type 8 falls back to the pause. The hit reaction ignores
    // type and move, as its last row shows.
    const Case cases[] = {
        {RECOVERY_STATE, 0x80, 0x04, 9, 0x53, RECOVER_PAUSE_A, {}},
        {RECOVERY_STATE, 0x00, 0x04, 9, 0x53, FIGHTER_HANDLER, {}},
        {RECOVERY_STATE, 0x7F, 0x00, 9, 0x53, TYPE_9_HANDLER, {0x1A5}},
        {RECOVERY_STATE, 0x00, 0x00, 9, 0x42, TYPE_9_HANDLER, {0x1A2}},
        {RECOVERY_STATE, 0x00, 0x00, 9, 0x43, RECOVER_PAUSE_A, {}},
        {RECOVERY_STATE, 0x00, 0x00, 8, 0x53, RECOVER_PAUSE_A, {}},
        {HIT_REACTION, 0x80, 0x04, 0, 0, RECOVER_PAUSE_B, {}},
        {HIT_REACTION, 0x00, 0x04, 0, 0, FIGHTER_HANDLER, {}},
        {HIT_REACTION, 0x00, 0x00, 9, 0x53, RECOVER_PAUSE_B, {}},
    };
    for (const Case& c : cases) {
        ChainRun r;
        r.m.write8(ACTOR + BYTE_137, c.byte_137);
        r.m.write8(ACTOR + 203, c.byte_203);
        // The type is read from the partner object, while the move number is in the actor's own
        // byte 233.
        r.m.write16(THIRD + TYPE, c.partner_type);
        r.m.write8(ACTOR + 233, c.move);
        r.m.write8(ACTOR + 234, 0x11);
        // Nonzero markers, so that the clears checked below can be seen.
        for (uint32_t f : {140u, 170u, 171u}) r.m.write8(ACTOR + f, 0x22);
        r.m.write8(ACTOR + 206, 0xFF);
        r.fill_all_motion(0x00030003);
        r.start(c.entry);
        r.pass();
        EXPECT_EQ(r.handler(), c.handler) << std::hex << c.entry << " " << int(c.byte_137) << " " << int(c.move);
        EXPECT_EQ(r.actions(), c.actions);
        EXPECT_EQ(r.targets().front(), MOVE_PLAYER_EVENT_BYTE);
        EXPECT_EQ(r.byte(234), 0);  // cleared first on every way out
        // The way out through type 9 skips the shared reset, so the motion fields and bytes 170
        // and 171 are not checked for it.
        if (c.handler != TYPE_9_HANDLER) {
            for (uint32_t f : {170u, 171u}) EXPECT_EQ(r.byte(f), 0) << f;
            for (uint32_t f : {52u, 56u, 60u, 76u, 80u, 68u}) EXPECT_EQ(r.field32(f), 0u) << f;
        }
        if (c.handler == RECOVER_PAUSE_A || c.handler == RECOVER_PAUSE_B) {
            EXPECT_EQ(r.byte(140), 0);
        }
        if (c.handler == RECOVER_PAUSE_A || c.handler == RECOVER_PAUSE_B) {
            EXPECT_EQ(r.byte(BYTE_175), 0xFF);
            EXPECT_EQ(r.field32(ATTACK_BITS), 4u);
            EXPECT_EQ(r.field32(ATTACK_FLAGS), 0x00010000u);
            EXPECT_EQ(r.byte(PAUSE), 4);  // 5, counted once in the pass that set it
            EXPECT_EQ(r.byte(234), 0);
            // Byte 206 is masked rather than cleared: 0xFF & 0x3F, so the low six bits survive and
            // the top two are dropped.
            EXPECT_EQ(r.byte(206), 0x3F);
        }
    }
}

// Chain A entered at its start: +175 := $FF, +234 cleared after clear_attack_state, and the
// five-pass pause counts its first pass at once.
TEST(HitChainStates, ChainAFromItsStartClears234AfterTheAttackState) {
    ChainRun r;
    r.m.write8(ACTOR + 234, 0x11);
    r.m.write8(ACTOR + 235, 0x22);
    r.start(RECOVER_A);
    r.pass();
    EXPECT_EQ(r.byte(234), 0);
    // The neighbouring byte keeps its marker, so the clear of byte 234 must stay one byte wide.
    EXPECT_EQ(r.byte(235), 0x22);
    EXPECT_EQ(r.byte(BYTE_175), 0xFF);
    EXPECT_EQ(r.byte(PAUSE), 4);
    EXPECT_EQ(r.handler(), RECOVER_PAUSE_A);
    EXPECT_EQ(r.targets(), ending({CLEAR_ATTACK_STATE}));
}

TEST(HitChainStates, TheRecoveryPauseStartsTheActionThenWaitsForItsEnd) {
    struct Case {
        uint32_t pause;
        uint32_t wait;
        uint16_t action;
    };
    for (const Case c : {Case{RECOVER_PAUSE_A, RECOVER_WAIT_A, 0x12F}, Case{RECOVER_PAUSE_B, RECOVER_WAIT_B, 0x1C6}}) {
        for (const uint8_t count : {0x01, 0x00, 0x02, 0x81}) {
            // Here the starter is recorded instead of run, so D0 can be checked as the chain
            // passed it, before the starter swaps it for another action according to byte 250.
            HitStateRun r({START_ACTION_BY_250});
            r.m.write8(ACTOR + PAUSE, count);
            r.start(c.pause);
            r.pass();
            // The same signed test as in the ground wait: 0x01 gives 0, 0x00 gives -1 and 0x81
            // gives -128, which all start the action; 0x02 gives 1 and waits one more pass.
            const bool starts = static_cast<int8_t>(count - 1) <= 0;
            EXPECT_EQ(r.handler(), starts ? c.wait : c.pause) << std::hex << c.pause << " " << int(count);
            if (starts) {
                EXPECT_EQ(r.s.first(START_ACTION_BY_250).d0 & 0xFFFF, c.action);
            }
        }
        HitStateRun r;
        // Bit 7 of the animation flags is what lets the wait state move on. Byte 250 is cleared on
        // the same pass, so the choice made through it does not reach a later action.
        r.m.write8(ACTOR + ANIM_FLAGS, 0x80);
        r.m.write8(ACTOR + BYTE_250, 3);
        r.start(c.wait);
        r.pass();
        EXPECT_EQ(r.handler(), RECOVER_FINISH);
        EXPECT_EQ(r.byte(BYTE_250), 0);
    }
}

TEST(HitChainStates, EveryChainPassQueuesADueSoundOnce) {
    for (const uint8_t flags : {0x01, 0x00}) {
        HitStateRun r;
        r.m.write8(ACTOR + ACTION_FLAGS, flags);
        r.start(RECOVER_WAIT_B);
        r.pass();
        EXPECT_EQ(r.targets(), ending(flags ? std::vector<uint32_t>{QUEUE_TYPE_SOUND_D} : std::vector<uint32_t>{}));
        // The flag byte is cleared in the pass that queues the sound, which is why the next pass
        // would not queue it again.
        EXPECT_EQ(r.byte(ACTION_FLAGS), 0);
    }
}

TEST(HitChainStates, TheFinishLeavesForTheFighterCodeByTheRequestCheck) {
    for (const bool z : {true, false}) {
        ChainRun r;
        // The request check answers through the Z flag, so the effect sets it directly to drive
        // both branches.
        r.s.effects[CHECK_ACTION_REQUEST_B] = [z](GameMachine& g) { g.flag(FLAG_Z) = z; };
        r.m.write8(ACTOR + BYTE_175, 1);
        r.m.write8(ACTOR + BYTE_236, 1);
        r.start(RECOVER_FINISH);
        r.pass();
        // Neither ending call is expected: the finish hands control to the fighter code instead of
        // returning through the common ending.
        EXPECT_EQ(r.targets(),
                  (std::vector<uint32_t>{CHECK_ACTION_REQUEST_B, z ? STOP_FIGHTER_MOTION : FIGHTER_ROUTINE}));
        EXPECT_EQ(r.field32(ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(r.byte(BYTE_175), 0);
        EXPECT_EQ(r.byte(BYTE_236), 0);
    }
}

TEST(HitChainStates, EntriesInsideTheRecoveryInstructions) {
    {
        ChainRun r;  // ORI.B #$48,(A0), then the type-9 move test
        // The misaligned entry writes through A0, so A0 must point at writable memory. The byte
        // there shows the OR: 0x01 | 0x48 = 0x49.
        r.m.a(0) = 0x100900;
        r.m.write8(0x100900, 0x01);
        r.m.write8(ACTOR + 233, 0x42);
        r.start(RECOVER_TYPE_9);
        ASSERT_TRUE(r.m.call(RECOVER_TYPE_9));
        EXPECT_EQ(r.m.read8(0x100900), 0x49);
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x1A2}));
    }
    HitStateRun s;  // three ORIs, then the chain B set-up with its first count
    s.m.a(0) = 0x100900;
    s.m.write16(0x100900, 0x0001);
    // An unlikely old count, to prove that the set-up reloads it. It becomes 5 and is counted once
    // in the same call, leaving 4.
    s.m.write8(ACTOR + PAUSE, 0x77);
    s.m.write8(ACTOR + ACTION_FLAGS, 1);
    ASSERT_TRUE(s.m.call(INNER_06266C));
    EXPECT_EQ(s.m.read16(0x100900), 0x42AD);
    EXPECT_EQ(s.byte(PAUSE), 4);
    EXPECT_EQ(s.handler(), RECOVER_PAUSE_B);
    EXPECT_EQ(s.targets(), ending({QUEUE_TYPE_SOUND_D}));
}

TEST(HitChainStates, TheHitReactionFromItsTestEntryTakesTheFullResetWhen137IsNegative) {
    ChainRun r;
    r.m.write8(ACTOR + BYTE_137, 0x80);
    r.m.write8(ACTOR + 203, 0x04);
    r.start(HIT_REACTION);
    ASSERT_TRUE(r.m.call(HIT_REACTION_FROM_TEST));
    EXPECT_EQ(r.field32(ATTACK_FLAGS), 0x00010000u);  // the long written over the cleared bit 2
    EXPECT_EQ(r.handler(), RECOVER_PAUSE_B);
}

TEST(HitChainStates, TheActionStarterBy250) {
    struct Case {
        uint8_t variant;
        uint16_t type;
        uint16_t action;
    };
    const uint16_t before_table = 0x4E75;  // the RTS before the table
    // Variant 0 keeps the action in D0, and variant 1 replaces it with 0x12F. Others, here 2 and
    // 7, read a word by the actor's type: type 2 gives the third word, 0x2222. The type is a
    // signed index, so 0xFFFF is -1 and reads the word just before the table.
    for (const Case c : {Case{0, 2, 0x1C6}, Case{1, 2, 0x12F}, Case{2, 2, 0x2222}, Case{7, 0xFFFF, before_table}}) {
        HitStateRun r;
        r.m.patch_rom(ACTION_TABLE_250, {0x0000, 0x1111, 0x2222});
        r.m.write8(ACTOR + BYTE_250, c.variant);
        r.m.write16(ACTOR + TYPE, c.type);
        r.m.d(0) = 0x1C6;
        ASSERT_TRUE(r.m.call(START_ACTION_BY_250));
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{c.action})) << int(c.variant);
        EXPECT_TRUE(r.every_action_flagged());
    }
    HitStateRun r;  // inside the compare with 1: ORI.B #$FA,D1, then the type path
    r.m.patch_rom(ACTION_TABLE_250, {0x0000, 0x3333});
    r.m.write16(ACTOR + TYPE, 1);
    // Byte 250 is 1, which would give 0x12F from the normal entry. Here the compare has been
    // swallowed by the ORI, so the type decides: type 1 reads 0x3333. D1 shows the OR, 0x01 | 0xFA
    // = 0xFB.
    r.m.write8(ACTOR + BYTE_250, 1);
    r.m.d(1) = 0x01;
    ASSERT_TRUE(r.m.call(INNER_062700));
    EXPECT_EQ(r.m.d(1), 0xFBu);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x3333}));
}

TEST(HitChainStates, TheActionStarterBy226ReadsItsFourWords) {
    for (const uint8_t byte_226 : {0x00, 0x02, 0x05, 0x07}) {
        HitStateRun r;
        r.m.write8(ACTOR + BYTE_226, byte_226);
        ASSERT_TRUE(r.m.call(START_ACTION_BY_226));
        // The mask with 6 turns the byte into an even offset within four words: 0x00 gives 0, 0x02
        // gives 2, 0x05 gives 4 and 0x07 gives 6. Bit 0 is ignored, so an odd value can't cause an
        // odd word address.
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{r.m.read16(ACTION_TABLE_226 + (byte_226 & 6))})) << int(byte_226);
        EXPECT_EQ(r.m.a(0), ACTION_TABLE_226);
    }
}

TEST(HitChainStates, TheActionTableWordsEnteredAsCodeRunIntoTheStarter) {
    // Eighteen instructions of four bytes fill 72 bytes, from 0x06280A up to 0x062852, where
    // execution runs on into the starter. An OR with zero changes flags but no register value, so
    // the starter still selects by byte 226 alone: 0x02 reads the second word.
    std::vector<uint16_t> words;
    for (int i = 0; i < 17; ++i) words.insert(words.end(), {0x0000, 0x0000});  // ORI.B #0,D0
    words.insert(words.end(), {0x0004, 0x0000});                               // ORI.B #0,D4
    HitStateRun r;
    r.m.patch_rom(TABLE_WORDS_06280A, words);
    r.m.d(4) = 0x80;
    r.m.write8(ACTOR + BYTE_226, 0x02);
    ASSERT_TRUE(r.m.call(TABLE_WORDS_06280A));
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{r.m.read16(ACTION_TABLE_226 + 2)}));
    expect_verified_block(r.m, TABLE_WORDS_06280A);
}

}  // namespace
