// The reactions a holder installs in the object it holds: the release stubs, the next action and
// its wait, the release steps with the holder's pause or the bounce and its landing, the repeat of
// the running action and the start of the launch.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "hold_fixture.h"

namespace {

using namespace holds;

// Enters the reactions at fixed code addresses on an emulated 68000 machine and checks calls,
// fields and the next handler. ACTOR is the held object whose code runs, while HELD, despite its
// name, is the holder that A3 points to. NEXT_ACTION leads to RELEASE_WAIT, whose end runs the
// release steps. After the code-word lookup these split on the reaction byte: either the holder
// pauses and the object waits for BOUNCE_LAUNCH, or the object bounces at once through
// BOUNCE_AIRBORNE to BOUNCE_DOWN. The repeat and the launch are separate entries.
constexpr uint32_t TO_FALL = 0x066C6E, TO_VOICE = 0x066C7C, NEXT_ACTION = 0x066DD4, RELEASE_WAIT = 0x066DF0;
constexpr uint32_t REPEAT_ACTION = 0x066ED8, BEGIN_LAUNCH = 0x066EF8, VOICE_ON_FLAG = 0x066FBC;
constexpr uint32_t AFTER_LOOKUP = 0x0674B6, LOOKUP_REACTION_BYTE = 0x0675F2, SET_REACTION_MOTION = 0x06761C;
constexpr uint32_t FLIP_FACING = 0x06766E, BOUNCE_LAUNCH = 0x067508, BOUNCE_AIRBORNE = 0x067514;
constexpr uint32_t BOUNCE_DOWN = 0x067570, START_LAUNCH = 0x066F08;
const std::vector<uint32_t> UPDATE = {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST};

// Both bytes start at 0xFF so that the zeros prove a clear. The fighter state is the single call
// recorded, so the stubs do nothing else through the services.
TEST(HeldObjectReactions, TheReleaseStubsClearTwoBytesAndJumpToTheFighterStates) {
    struct Case {
        uint32_t entry, target;
    };
    for (const Case& c : {Case{TO_FALL, FIGHTER_FALL_STATE}, Case{TO_VOICE, FIGHTER_VOICE_ACTION_STATE}}) {
        HoldRun r;
        r.m.write8(ACTOR + 234, 0xFF);
        r.m.write8(ACTOR + 175, 0xFF);
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{c.target}));
        EXPECT_EQ(r.m.read8(ACTOR + 234), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0);
    }
}

// The running action 0xFFFF shows the wrap: adding 1 in a word gives 0x0000, with no carry into a
// larger number. The start is flagged with bit 7 here, while the release steps use bit 6.
TEST(HeldObjectReactions, NextActionPlaysActionPlusOneAndWaitsForItsEnd) {
    HoldRun r;
    r.m.write16(ACTOR + ACTION, 0xFFFF);
    r.start(NEXT_ACTION);
    r.pass();
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0000}));  // a word addition
    EXPECT_EQ(r.object_flags_at_action, (std::vector<uint8_t>{0x80}));
    // The check of the actions above has already proved that the start was called, so this loop
    // cannot pass by finding nothing.
    for (const services::ServiceCall& c : r.s.recorder.calls()) {
        if (c.routine == SET_OBJECT_ACTION) {
            EXPECT_EQ(c.d(11), HELD);  // A3: the holder, loaded first
        }
    }
    EXPECT_EQ(r.handler(), RELEASE_WAIT);
    EXPECT_EQ(r.s.targets(), concat({SET_OBJECT_ACTION}, UPDATE));
}

// Both timers get 15, the holder's and the object's own. The release then runs in the same pass,
// without waiting for the newly installed handler to be called.
TEST(HeldObjectReactions, TheWaitsEndSetsBothCountsAndRunsTheRelease) {
    HoldRun r;
    r.s.record(AFTER_LOOKUP);  // the release steps are followed from their first call on
    r.start(RELEASE_WAIT);
    r.end_animation();
    r.pass();
    EXPECT_EQ(r.m.read8(HELD + TIMER), 15);
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 15);
    EXPECT_EQ(r.handler(), RELEASE_REACTION);
    const std::vector<uint32_t> targets = r.s.targets();
    // Stops the test before the three-element slice below could read past the end of a shorter
    // list.
    ASSERT_GE(targets.size(), 3u);
    EXPECT_EQ(std::vector<uint32_t>(targets.begin(), targets.begin() + 3),
              (std::vector<uint32_t>{SET_BYTE_141, CHECK_BYTES_137_141, LOOKUP_CODE_WORD}));
    EXPECT_EQ(r.s.first(LOOKUP_CODE_WORD).return_address, AFTER_LOOKUP);
}

// The release steps from the return of the code-word lookup, with the reaction byte's answer.
struct Release {
    HoldRun r;
    // Replaces the three reaction helpers with recorded calls, so that the bool alone picks the
    // branch. Registers and the holder's handler are then set up as the steps before this entry
    // would leave them.
    explicit Release(bool reaction_byte) {
        r.s.record(LOOKUP_REACTION_BYTE);
        r.s.record(SET_REACTION_MOTION);
        r.s.record(FLIP_FACING);
        // The bool is captured by value because the effect is called long after the constructor
        // has returned. D0 and the condition codes agree: a 0 comes with CCR 0x04, the Z bit, and
        // a 1 with Z clear.
        r.s.effects[LOOKUP_REACTION_BYTE] = [reaction_byte](GameMachine& g) {
            g.d(0) = reaction_byte ? 1 : 0;
            set_ccr(g, reaction_byte ? 0x00 : 0x04);
        };
        r.m.a(3) = HELD;
        r.m.d(0) = 0x0199;  // the action the lookup returned
        r.m.write32(HELD + HANDLER, 0x00045678);
    }
};

// The holder's handler is saved at +240 before the pause is made pending, so 0x00045678 must be
// found there. The held object gets the wait handler, with BOUNCE_LAUNCH as the state to follow,
// and no gravity step runs in this pass.
TEST(HeldObjectReactions, AReactionBytePausesTheHolderWhileTheHeldObjectWaits) {
    Release k(true);
    k.r.m.write32(HELD + PENDING, 0x80011111);  // already pending: overwritten all the same
    ASSERT_TRUE(k.r.m.call(AFTER_LOOKUP));
    EXPECT_EQ(k.r.actions(), (std::vector<uint16_t>{0x0199}));
    EXPECT_EQ(k.r.object_flags_at_action, (std::vector<uint8_t>{0x40}));
    EXPECT_EQ(k.r.m.read32(HELD + 240), 0x00045678u);
    EXPECT_EQ(k.r.m.read32(HELD + PENDING), 0x80000000u | HOLDER_PAUSE_HANDLER);
    EXPECT_EQ(k.r.handler(), ACTOR_WAIT_HANDLER);
    EXPECT_EQ(k.r.own_switch(), BOUNCE_LAUNCH);
    EXPECT_EQ(k.r.m.read16(SCROLL_BLOCK_COUNTER), 7);
    EXPECT_EQ(k.r.s.targets(),
              concat({SET_OBJECT_ACTION, LOOKUP_REACTION_BYTE, SET_TASK_HANDLER, SPAWN_BOUND_EFFECT,
                      SPAWN_SMOKE_MANAGER, QUEUE_TYPE_SOUND_FOR_STAGE},
                     UPDATE));
}

// The results 1, 0 and -1 cover both sides of the limit: 1 stays in BOUNCE_AIRBORNE with its
// fields untouched, and 0 and -1 land. Launch, first gravity step and landing can all fall in this
// one call.
TEST(HeldObjectReactions, NoReactionByteBouncesTheHeldObjectAndLandsOnZeroOrLess) {
    for (int32_t result : {1, 0, -1}) {
        Release k(false);
        k.r.gravity_result = result;
        for (uint32_t field : {56u, 60u, 40u}) k.r.m.write32(ACTOR + field, 0x12345678);
        k.r.m.write8(ACTOR + 234, 0xFF);
        uint16_t d0_at_flip = 0;
        // D0 is caught at the moment of the call, since the action start that follows loads it
        // again.
        k.r.s.effects[FLIP_FACING] = [&](GameMachine& g) { d0_at_flip = static_cast<uint16_t>(g.d(0)); };
        // Each start clears +127, so every start shows the bit its own step set.
        std::vector<uint8_t> flags_at_start;
        k.r.s.effects[SET_OBJECT_ACTION] = [&](GameMachine& g) {
            flags_at_start.push_back(g.read8(ACTOR + OBJECT_FLAGS));
            g.write8(ACTOR + OBJECT_FLAGS, 0);
        };
        ASSERT_TRUE(k.r.m.call(AFTER_LOOKUP));
        SCOPED_TRACE(result);
        const bool landed = result <= 0;
        std::vector<uint32_t> expected = {SET_OBJECT_ACTION, LOOKUP_REACTION_BYTE, SET_REACTION_MOTION,
                                          services::GRAVITY_STEP};
        if (landed) expected = concat(expected, {FLIP_FACING, SET_OBJECT_ACTION, SPAWN_SMOKE_MANAGER,
                                                 QUEUE_TYPE_SOUND_FOR_STAGE});
        EXPECT_EQ(k.r.s.targets(), concat(expected, UPDATE));
        EXPECT_EQ(k.r.handler(), landed ? BOUNCE_DOWN : BOUNCE_AIRBORNE);
        for (uint32_t field : {56u, 60u, 40u})
            EXPECT_EQ(k.r.m.read32(ACTOR + field), landed ? 0u : 0x12345678u) << field;
        EXPECT_EQ(k.r.m.read8(ACTOR + 234), landed ? 0 : 0xFF);
        EXPECT_EQ(k.r.m.read8(ACTOR + TIMER), landed ? 3 : 0);
        EXPECT_EQ(k.r.m.read16(SCROLL_BLOCK_COUNTER), landed ? 7 : 0);
        if (landed) {
            EXPECT_EQ(d0_at_flip, 0x01E0);
            EXPECT_EQ(k.r.actions(), (std::vector<uint16_t>{0x0199, 0x0193}));
        }
        // The parentheses give a count and a value, so a landing expects 0x40 twice and a flight
        // expects it once. The landing has to set bit 6 anew for its second start.
        const std::vector<uint8_t> bit_6_at_each_start(landed ? 2 : 1, 0x40);
        EXPECT_EQ(flags_at_start, bit_6_at_each_start);
    }
}

TEST(HeldObjectReactions, TheLandingClearsItsFieldsInOrderAndLeavesTheXSpeed) {
    Release k(false);
    k.r.gravity_result = 0;
    k.r.m.write32(ACTOR + 52, 0x00030000);
    access_log_begin();
    ASSERT_TRUE(k.r.m.call(AFTER_LOOKUP));
    const std::vector<LoggedAccess> accesses = end_access_log(0, 0);
    // The X speed at +52 is listed although it must not be written. Any write to it would then
    // appear in the result and break the comparison, which a check of the final value alone might
    // miss.
    const std::vector<std::pair<uint32_t, uint32_t>> fields = {
        {ACTOR + 234, 1}, {ACTOR + 52, 4},    {ACTOR + 56, 4}, {ACTOR + 60, 4},
        {ACTOR + 40, 4},  {ACTOR + TIMER, 1}, {SCROLL_BLOCK_COUNTER, 2}};
    EXPECT_EQ(fields_in_write_order(accesses, fields),
              (std::vector<uint32_t>{ACTOR + 234, ACTOR + 56, ACTOR + 60, ACTOR + 40, ACTOR + TIMER,
                                     SCROLL_BLOCK_COUNTER}));
    EXPECT_EQ(k.r.m.read32(ACTOR + 52), 0x00030000u);
}

// The same action number 0x0144 is started again, not the next one. Bit 1 of the action flags asks
// for the voice and is answered in the same pass, after which the flags are 0.
TEST(HeldObjectReactions, RepeatRestartsTheRunningActionAndServesTheVoiceBit) {
    for (uint8_t flags : {0x00, 0x02}) {
        HoldRun r;
        r.m.write16(ACTOR + ACTION, 0x0144);
        r.start(REPEAT_ACTION);
        uint8_t flags_at_start = 0;
        r.s.effects[SET_OBJECT_ACTION] = [&](GameMachine& g) {
            flags_at_start = g.read8(ACTOR + OBJECT_FLAGS);
            // The request is written by the action start itself, so the voice can only be heard if
            // the state reads the flags after that call.
            g.write8(ACTOR + ACTION_FLAGS, flags);  // the new frame's request
        };
        r.pass();
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0144}));
        EXPECT_EQ(flags_at_start & 0x80, 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 237), 8);
        EXPECT_EQ(r.handler(), VOICE_ON_FLAG);
        EXPECT_EQ(r.s.targets(), concat(flags ? std::vector<uint32_t>{SET_OBJECT_ACTION, RANDOM_PICK_VOICE}
                                              : std::vector<uint32_t>{SET_OBJECT_ACTION},
                                        UPDATE));
        EXPECT_EQ(r.m.read8(ACTOR + ACTION_FLAGS), 0);
    }
}

// The launch follows in the same pass: gravity, then speed, then the first gravity step. The
// handler left behind is therefore already the one for the flight.
TEST(HeldObjectReactions, BeginLaunchStartsAction014FAndRunsOnIntoTheLaunch) {
    HoldRun r;
    r.start(BEGIN_LAUNCH);
    r.pass();
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x014F}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.handler(), 0x066F68u);
    EXPECT_EQ(r.s.targets(), concat({SET_OBJECT_ACTION, SET_GRAVITY_FOR_TYPE, SET_VELOCITY_BY_FACING,
                                     services::GRAVITY_STEP},
                                    UPDATE));
}

// The entry lies behind the writes of the two counts and the handler, so timer and handler stay 0
// while the release calls still follow. D6 starts at 0 so that 0x86 shows exactly the bits the
// decoded instruction puts in.
TEST(HeldObjectReactions, TheDecodeAtTheReleaseStoreSkipsTheCountsAndTheHandler) {
    HoldRun r;
    r.s.record(AFTER_LOOKUP);
    r.m.a(3) = HELD;
    r.m.d(6) = 0;
    ASSERT_TRUE(r.m.call(0x066E0A));
    EXPECT_EQ(r.m.d(6), 0x86u);
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 0);
    const std::vector<uint32_t> targets = r.s.targets();
    ASSERT_GE(targets.size(), 3u);
    EXPECT_EQ(std::vector<uint32_t>(targets.begin(), targets.begin() + 3),
              (std::vector<uint32_t>{SET_BYTE_141, CHECK_BYTES_137_141, LOOKUP_CODE_WORD}));
    EXPECT_EQ(r.handler(), 0u);
}

}  // namespace
