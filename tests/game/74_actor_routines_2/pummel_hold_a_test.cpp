// The first pummel hold: the set-up, the grab, the strikes with the decision after each, the
// release or finishing blow, the end state, the frame tail and the entries inside its code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hold_fixture.h"

namespace {

using namespace holds;

// Drives the first pummel hold state by state: a test stores a handler, runs a pass and checks the
// service calls in order, the actor's next handler and the state handed to the held object. The
// grab leads to a strike, and the end of a strike's animation picks another strike, the release or
// the finishing blow; the last two share one state that leads to the end state. Start entries go
// on into their running state within the same pass. The actor changes state by its handler, the
// held object by a pending address with bit 31 set.
constexpr uint32_t SETUP = 0x066096, GRAB_START = 0x0660F4, GRAB = 0x066110, STRIKE_START = 0x066152;
constexpr uint32_t STRIKE = 0x066172, CUT_SHORT = 0x0661D4, RELEASE_START = 0x06622E;
constexpr uint32_t FINISH_START = 0x066246, FINISH = 0x066262, END_STATE = 0x0662C2;
constexpr uint32_t HELD_STRIKE = 0x066ED8, HELD_CUT_SHORT = 0x066EF8, HELD_FULL = 0x066F12;
constexpr uint32_t HELD_RELEASED = 0x066F40;
// These calls close a pass of the grab, strike and finish states, in this order. The set-up and
// the end state do not make them.
const std::vector<uint32_t> TAIL = {SPAWN_EFFECT_BY_FLAG, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST};

TEST(PummelA, SetUpHandsTheActorToTheSharedPreludeWithTheTypesCount) {
    HoldRun r(4);
    r.strike_count(6);
    r.m.write8(ACTOR + FACING, 0x81);
    // The fields start at $55 so that a missing clear shows. DONE and TIMER are among them: a new
    // hold has to begin with no strikes and no input counted.
    for (uint32_t field : {235u, 182u, 186u, 245u, DONE, TIMER}) r.m.write8(ACTOR + field, 0x55);
    ASSERT_TRUE(r.m.call(SETUP));
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST, QUEUE_TYPE_SOUND_LIST_B, SET_TASK_HANDLER}));
    EXPECT_EQ(r.m.read8(ACTOR + 89), 0x81);
    EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
    for (uint32_t field : {235u, 182u, 186u, 245u, DONE, TIMER}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x02000000u);
    EXPECT_EQ(r.m.read8(ACTOR + TOTAL), 6);
    // Total and limit both start at the type's count. Input can lower the limit later, while the
    // total keeps the full number that earns the finishing blow.
    EXPECT_EQ(r.m.read8(ACTOR + LIMIT), 6);
    // The actor does not enter the grab at once: it runs the shared handler first, and the grab's
    // address waits in the pending field without bit 31.
    EXPECT_EQ(r.handler(), REACT_STATE_HANDLER_B);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), GRAB_START);
}

TEST(PummelA, SetUpWithASwitchPendingKeepsTheHandlerButWritesTheFields) {
    HoldRun r(4);
    r.strike_count(2);
    r.start(0x00012345);
    // Bit 31 marks a switch that is already requested, and the earlier request wins: neither the
    // handler nor the pending address is replaced. The field stores do not depend on it.
    r.m.write32(ACTOR + PENDING, 0x80054321);
    ASSERT_TRUE(r.m.call(SETUP));
    EXPECT_EQ(r.handler(), 0x00012345u);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), 0x80054321u);
    EXPECT_EQ(r.m.read8(ACTOR + LIMIT), 2);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
}

TEST(PummelA, GrabStartsWithChild1AndRunsTheGrabStateInTheSamePass) {
    HoldRun r;
    r.start(GRAB_START);
    r.pass();
    EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, TAIL));
    EXPECT_EQ(r.spawned_children(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x00E8}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.handler(), GRAB);
    EXPECT_EQ(r.s.first(SPAWN_EFFECT_BY_FLAG).return_address, 0x0662E6u);
}

TEST(PummelA, GrabStateServesBothSoundBitsAndHandsTheFirstStrikeAtItsEnd) {
    struct Case {
        uint8_t flags;
        bool ended;
        std::vector<uint32_t> sounds;
    };
    const Case cases[] = {{0x00, false, {}},
                          {0x01, false, {QUEUE_TYPE_SOUND_FROM_TABLE_B}},
                          {0x02, false, {QUEUE_TYPE_SOUND_FROM_TABLE}},
                          {0x03, true, {QUEUE_TYPE_SOUND_FROM_TABLE_B, QUEUE_TYPE_SOUND_FROM_TABLE}}};
    for (const Case& c : cases) {
        HoldRun r;
        r.start(GRAB);
        // Bit 7 is set beside the sound bits to show that just the served bits are cleared: $83
        // ends as $80.
        r.m.write8(ACTOR + ACTION_FLAGS, c.flags | 0x80);
        if (c.ended) r.end_animation();
        r.pass();
        SCOPED_TRACE(int(c.flags));
        EXPECT_EQ(r.s.targets(), concat(c.sounds, TAIL));
        EXPECT_EQ(r.m.read8(ACTOR + ACTION_FLAGS), 0x80);
        EXPECT_EQ(r.handler(), c.ended ? STRIKE_START : GRAB);
        // Both objects change over in one pass: as the actor moves to the strike start, the held
        // object gets its strike state. While the animation runs, neither is switched.
        EXPECT_EQ(r.held_switch(), c.ended ? 0x80000000u | HELD_STRIKE : 0u);
    }
}

TEST(PummelA, StrikeStartPlaysAStrikeAndCountsHeldInputInTheSamePass) {
    HoldRun r;
    r.start(STRIKE_START);
    r.m.write8(ACTOR + 245, 0x33);
    r.m.write8(HELD + 19, 1);
    r.m.write8(SLOT_TABLE + 4 + 1, 0x01);  // the held object pushes a direction
    r.pass();
    EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, TAIL));
    EXPECT_EQ(r.spawned_children(), (std::vector<uint32_t>{2}));
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x00E9}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.handler(), STRIKE);
    // The strike start clears what was left at +245, while the timer ends at 1 because the strike
    // state already counts the held object's input in this pass.
    EXPECT_EQ(r.m.read8(ACTOR + 245), 0);
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 1);
}

// The decision at the end of a strike animation: the handler, the held object's state and the
// bits of +235 from the strikes done, the total, the limit and the damage check.
struct Decision {
    uint8_t done_before, total, limit;
    bool check_ends;
    // Here held is the bare state address; the test adds bit 31 before comparing it with the
    // pending switch.
    uint32_t handler, held;
    uint8_t flags_235;
};

TEST(PummelA, TheDecisionAfterEachStrike) {
    // The strike is counted first. A count below the limit means another strike; otherwise a count
    // equal to the total means the finish, and anything else the release. So {1, 3, 2} counts to
    // 2, which is neither below 2 nor equal to 3, and is cut short, while {2, 3, 1} reaches 3 and
    // finishes. With {0, 0, 0} the count of 1 is already past the total of 0, so that is a release
    // too.
    const Decision cases[] = {
        {0, 1, 1, false, FINISH_START, HELD_FULL, 0x80},        // count 1: one strike, then the finish
        {0, 0, 0, false, RELEASE_START, HELD_CUT_SHORT, 0x40},  // count 0: cut short at once
        {0, 3, 3, false, STRIKE_START, HELD_STRIKE, 0x00},      // more strikes to come
        {1, 3, 2, false, RELEASE_START, HELD_CUT_SHORT, 0x40},  // input lowered the limit to the strikes done
        {2, 3, 1, false, FINISH_START, HELD_FULL, 0x80},        // lowered, but the full count is reached anyway
        {0, 3, 3, true, RELEASE_START, HELD_RELEASED, 0x80},    // the damage check wins over the count
        {2, 3, 3, true, RELEASE_START, HELD_RELEASED, 0x80},
        {0x7F, 5, 5, false, STRIKE_START, HELD_STRIKE, 0x00},  // +237 wraps to -128: signed, below +239
        {0, 3, 0xFF, false, RELEASE_START, HELD_CUT_SHORT, 0x40},  // a limit lowered past 0 is -1
    };
    for (const Decision& c : cases) {
        HoldRun r;
        r.start(STRIKE);
        r.check_ends_hold = c.check_ends;
        r.m.write8(ACTOR + DONE, c.done_before);
        r.m.write8(ACTOR + TOTAL, c.total);
        r.m.write8(ACTOR + LIMIT, c.limit);
        r.end_animation();
        r.pass();
        SCOPED_TRACE(testing::Message() << int(c.done_before) << "/" << int(c.total) << "/" << int(c.limit)
                                        << (c.check_ends ? " check" : ""));
        EXPECT_EQ(r.handler(), c.handler);
        EXPECT_EQ(r.held_switch(), 0x80000000u | c.held);
        EXPECT_EQ(r.m.read8(ACTOR + FLAGS_235), c.flags_235);
        // The damage check comes before the count, so a strike that ends the hold is not added to
        // the strikes done.
        EXPECT_EQ(r.m.read8(ACTOR + DONE), c.check_ends ? c.done_before : static_cast<uint8_t>(c.done_before + 1));
        EXPECT_EQ(r.checked, (std::vector<std::pair<uint32_t, uint32_t>>{{HELD, ACTOR}}));
        EXPECT_EQ(r.s.targets(), concat({SET_BYTE_141, CHECK_BYTES_137_141}, TAIL));
        // The check is recorded with the held object first and the actor second, yet A4 has to be
        // the actor's block again when the pass is over.
        EXPECT_EQ(r.m.a(4), ACTOR);
    }
}

TEST(PummelA, AStrikeStillRunningOnlyCountsInputAndRunsTheTail) {
    HoldRun r;
    r.start(STRIKE);
    r.m.write8(ACTOR + ACTION_FLAGS, 0x03);
    r.pass();
    // Without an ended animation the damage check and the decision are both skipped, so their two
    // calls are missing here.
    EXPECT_EQ(r.s.targets(), concat({QUEUE_TYPE_SOUND_C}, TAIL));
    EXPECT_EQ(r.m.read8(ACTOR + ACTION_FLAGS), 0x02);  // bit 1 is not served here
    EXPECT_EQ(r.handler(), STRIKE);
    EXPECT_EQ(r.held_switch(), 0u);
}

TEST(PummelA, ReleaseAndFinishStartTheirActionsAndRunTheFinishState) {
    struct Case {
        uint32_t start;
        std::vector<uint32_t> children;
        uint16_t action;
    };
    // The release spawns no move child and the finishing blow spawns child 3. Both then use the
    // same state, which tells them apart by the action number set here.
    const Case cases[] = {{RELEASE_START, {}, 0x01E5}, {FINISH_START, {3}, 0x00EA}};
    for (const Case& c : cases) {
        HoldRun r;
        r.start(c.start);
        r.pass();
        EXPECT_EQ(r.spawned_children(), c.children);
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_TRUE(r.every_action_flagged());
        EXPECT_EQ(r.handler(), FINISH);
        EXPECT_EQ(r.s.targets().back(), ADD_TO_HIT_LIST);
    }
}

TEST(PummelA, OnlyTheFinishingBlowsHitFramesCallTheDamageRoutines) {
    struct Case {
        uint16_t action;
        uint8_t action_flags, frame_flags;
        std::vector<uint32_t> before_tail;
        uint8_t flags_left;
    };
    // With action $00EA, bits 0 and 1 each queue a step sound and frame flag $10 calls the damage
    // routines. With $01E5, bit 0 queues a different sound, bit 1 stays set, so $03 leaves $02,
    // and the frame flag does nothing. $00E9 shows that the frame flag alone is not enough.
    const Case cases[] = {
        {0x00EA, 0x03, 0x00, {QUEUE_STEP_SOUND_F, QUEUE_STEP_SOUND_E}, 0x00},
        {0x00EA, 0x00, 0x10, {SET_BYTE_141, CHECK_BYTES_137_141}, 0x00},
        {0x00EA, 0x02, 0x10, {QUEUE_STEP_SOUND_E, SET_BYTE_141, CHECK_BYTES_137_141}, 0x00},
        {0x01E5, 0x03, 0x10, {QUEUE_TYPE_SOUND_C}, 0x02},
        {0x00E9, 0x00, 0x10, {}, 0x00},
    };
    for (const Case& c : cases) {
        HoldRun r;
        r.start(FINISH);
        r.check_ends_hold = true;  // ignored here
        r.m.write16(ACTOR + ACTION, c.action);
        r.m.write8(ACTOR + ACTION_FLAGS, c.action_flags);
        r.m.write8(ACTOR + FRAME_FLAGS, c.frame_flags);
        r.pass();
        SCOPED_TRACE(testing::Message() << std::hex << c.action << " " << int(c.action_flags));
        EXPECT_EQ(r.s.targets(), concat(c.before_tail, TAIL));
        EXPECT_EQ(r.m.read8(ACTOR + ACTION_FLAGS), c.flags_left);
        EXPECT_EQ(r.handler(), FINISH);
        EXPECT_EQ(r.m.a(4), ACTOR);
        // Cases without damage calls record no check, and front() must not be read from an empty
        // list.
        if (!r.checked.empty()) {
            EXPECT_EQ(r.checked.front(), (std::pair<uint32_t, uint32_t>{HELD, ACTOR}));
        }
    }
}

TEST(PummelA, FinishStateMovesToTheEndStateWhenTheAnimationEnds) {
    HoldRun r;
    r.start(FINISH);
    r.m.write16(ACTOR + ACTION, 0x01E5);
    r.end_animation();
    r.pass();
    EXPECT_EQ(r.handler(), END_STATE);
    // The tail still runs in the pass that changes the handler; the end state itself first runs in
    // the next one.
    EXPECT_EQ(r.s.targets(), TAIL);
}

TEST(PummelA, EndStateRestartsTheMoveAnimationAndStopsWithoutTheTail) {
    HoldRun r;
    r.start(END_STATE);
    // The set-up leaves $FF in this byte, and the end state has to clear it again.
    r.m.write8(ACTOR + 175, 0xFF);
    // Two passes show that the state repeats: it stores no next handler, so the same three calls
    // come again until something else moves the actor on.
    for (int pass = 0; pass < 2; ++pass) {
        r.pass();
        EXPECT_EQ(r.s.targets(),
                  (std::vector<uint32_t>{START_ANIMATION_BY_MOVE, CLEAR_ATTACK_STATE, STOP_FIGHTER_MOTION}));
        EXPECT_EQ(r.handler(), END_STATE);
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
    }
}

TEST(PummelA, ResumeAtTheCutShortRowAndAtTheFullCountsSwitchBit) {
    HoldRun r;
    // The entry lies past the start of the strike state, so A3, through which the held object is
    // reached, has to be supplied.
    r.m.a(3) = HELD;
    r.start(STRIKE);
    ASSERT_TRUE(r.m.call(CUT_SHORT));
    EXPECT_EQ(r.handler(), RELEASE_START);
    EXPECT_EQ(r.held_switch(), 0x80000000u | HELD_CUT_SHORT);
    EXPECT_EQ(r.m.read8(ACTOR + FLAGS_235), 0x40);

    HoldRun s;
    s.m.a(3) = HELD;
    // The address is stored before the request bit, and this entry does just the second part:
    // $00001234 becomes $80001234.
    s.m.write32(HELD + PENDING, 0x00001234);
    ASSERT_TRUE(s.m.call(0x066206));
    EXPECT_EQ(s.held_switch(), 0x80001234u);
    EXPECT_EQ(s.s.targets(), TAIL);
}

TEST(PummelA, EntriesTwoBytesIntoAnInstruction) {
    struct Case {
        uint32_t entry;
        int reg;
        uint8_t or_value;
        std::vector<uint32_t> targets;
    };
    // $066100 comes after the child spawn, so the action start is its first call. $066208 lies two
    // bytes into the instruction at $066206 that sets bit 31 of the held object's pending long, so
    // D7 is changed and no switch is requested.
    const Case cases[] = {
        {0x066100, 6, 0x7F, concat({SET_OBJECT_ACTION}, TAIL)},
        {0x066120, 1, 0x6E, concat({QUEUE_TYPE_SOUND_FROM_TABLE}, TAIL)},
        {0x06616A, 0, 0xDC, TAIL},
        {0x066208, 7, 0x0C, TAIL},
    };
    for (const Case& c : cases) {
        HoldRun r;
        r.m.a(3) = HELD;
        // The low byte starts at 0, so after the OR it equals the value that was ORed in.
        r.m.d(c.reg) = 0x11111100;
        r.m.write8(ACTOR + 245, 0x77);
        ASSERT_TRUE(r.m.call(c.entry));
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        EXPECT_EQ(r.s.targets(), c.targets);
        EXPECT_EQ(r.held_switch(), 0u);  // $066208 sets no switch
        // The register is not compared for this entry; the check is that +245 is still cleared.
        if (c.entry == 0x06616A) {
            EXPECT_EQ(r.m.read8(ACTOR + 245), 0);
        } else {
            EXPECT_EQ(r.m.d(c.reg) & 0xFF, c.or_value);
        }
    }
}

}  // namespace
