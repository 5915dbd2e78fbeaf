// The turnaround reaction: the start with its action by mode code, hit mark and sounds, the two
// action states with their frame-event sounds, the one-pass count between them and the end that
// turns the actor round and hands it back to the fighter code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

// Runs the turnaround reaction one state at a time and compares the service calls with their
// return addresses and register values, then the actor fields and the handler left behind. The
// path goes from the start into the shared wait, which keeps the first entry as the pending
// handler, then through the first action, a short count and the second action to the end, where
// the facing is reversed and the fighter code takes over. An action state moves on when
// end_animation has been called before the pass.
constexpr uint32_t START_TURNAROUND = 0x067830, FIRST_ENTRY = 0x0678A6, FIRST_STATE = 0x0678C2;
constexpr uint32_t COUNT_STATE = 0x0678D6, SECOND_STATE = 0x0678FA, BODY_BRANCH = 0x067900;

TEST(Turnaround, StartPicksItsActionByModeCodeAndWaitsInTheSharedWait) {
    struct Case {
        uint8_t mode_code;
        uint16_t action;
    };
    // The mode code is compared as a whole byte: $93 is 19 with bit 7 set and still gets action
    // 185, as do the neighbours 18 and 20.
    for (const Case& c : {Case{19, 181}, Case{0, 185}, Case{18, 185}, Case{20, 185}, Case{0x93, 185}}) {
        SCOPED_TRACE(int(c.mode_code));
        ChainRun r;
        r.m.write8(ACTOR + 230, c.mode_code);
        r.m.write8(ACTOR + FACING, 0x80);
        r.m.write8(ACTOR + HOLD_FLAGS, 0x01);
        r.m.write8(ACTOR + REACTION_FLAGS, 0xFF);
        r.m.write8(ACTOR + 245, 0xFF);
        r.start(START_TURNAROUND);
        r.pass();
        // The third value of a call is D0. The action number stays in it through the next two
        // calls, then it takes the wait's address; the sound numbers replace its low word only, so
        // the wait's upper word $0006 remains and $1A4E is seen as $00061A4E.
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_OBJECT_ACTION, 0x06786C, c.action, 0},
                                                         {UPDATE_FIGHTER_OBJECT, 0x067872, c.action, 0},
                                                         {ADD_TO_HIT_LIST, 0x067878, c.action, 0},
                                                         {SET_TASK_HANDLER, 0x06788A, ACTOR_WAIT, FIRST_ENTRY},
                                                         {SPAWN_HIT_MARK, 0x067890, ACTOR_WAIT, FIRST_ENTRY},
                                                         {QUEUE_SOUND, 0x06789A, 0x00061A4E, FIRST_ENTRY},  // the word on the handler's
                                                         {QUEUE_SOUND, 0x0678A4, 0x00061E57, FIRST_ENTRY}}));
        EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
        EXPECT_EQ(r.m.read8(ACTOR + HOLD_FLAGS), 0x81);
        EXPECT_EQ(r.m.read8(ACTOR + 89), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
        EXPECT_EQ(r.m.read8(ACTOR + REACTION_FLAGS), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 245), 0);
        EXPECT_EQ(r.handler(), ACTOR_WAIT);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), FIRST_ENTRY);
    }
}

TEST(Turnaround, PendingSwitchKeepsTheHandler) {
    ChainRun r;
    // The top bit marks a switch that is already waiting. The start must not overwrite it, so both
    // the handler and the pending long stay as they were.
    r.m.write32(ACTOR + PENDING, 0x80012345);
    r.start(START_TURNAROUND);
    r.pass();
    EXPECT_EQ(r.handler(), START_TURNAROUND);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), 0x80012345u);
}

TEST(Turnaround, FirstEntryStartsAction179AndRunsTheBody) {
    ChainRun r;
    r.m.write8(ACTOR + HOLD_FLAGS, 0xC5);
    r.start(FIRST_ENTRY);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_OBJECT_ACTION, 0x0678BC, 179, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x06795E, 179, 0},
                                                     {ADD_TO_HIT_LIST, 0x067964, 179, 0}}));
    EXPECT_EQ(r.m.read8(ACTOR + HOLD_FLAGS), 0x05);
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));  // bit 6 set before action 179
    EXPECT_EQ(r.handler(), FIRST_STATE);
}

TEST(Turnaround, FrameEventsAreAnsweredWithSoundsAndCleared) {
    struct Case {
        uint16_t action_flags;
        std::vector<uint16_t> sounds;
        std::vector<uint32_t> returns;
    };
    // Bit 0 gives $1A94 and bit 1 gives $1E5B, in that order when both are set. $FC has neither
    // bit, so it gives no sound and comes back whole: the clear touches the two answered bits
    // alone.
    const Case cases[] = {{0x0000, {}, {}},
                          {0x0001, {0x1A94}, {0x067946}},
                          {0x0002, {0x1E5B}, {0x067958}},
                          {0x0003, {0x1A94, 0x1E5B}, {0x067946, 0x067958}},
                          {0x00FC, {}, {}}};
    for (uint32_t state : {FIRST_STATE, SECOND_STATE}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << state << " " << c.action_flags);
            ChainRun r;
            r.m.write8(ACTOR + ACTION_FLAGS, static_cast<uint8_t>(c.action_flags));
            r.start(state);
            r.pass();
            EXPECT_EQ(r.sounds(), c.sounds);
            std::vector<uint32_t> returns;
            for (const ServiceCall& call : r.s.calls())
                if (call.target == QUEUE_SOUND) returns.push_back(call.return_address);
            EXPECT_EQ(returns, c.returns);
            EXPECT_EQ(r.m.read8(ACTOR + ACTION_FLAGS), c.action_flags & 0xFC);
            EXPECT_EQ(r.targets().back(), ADD_TO_HIT_LIST);
            EXPECT_EQ(r.handler(), state);
        }
    }
}

TEST(Turnaround, FirstActionEndCountsOnceAndStartsAction180InThatPass) {
    ChainRun r;
    r.end_animation();
    r.start(FIRST_STATE);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_OBJECT_ACTION, 0x0678F4, 180, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x06795E, 180, 0},
                                                     {ADD_TO_HIT_LIST, 0x067964, 180, 0}}));
    // 14 is one count down from 15. That count is not zero, so the count state starts action 180
    // at once, in the pass that saw the first action end.
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 14);
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));  // bit 6 set before action 180
    EXPECT_EQ(r.handler(), SECOND_STATE);
}

TEST(Turnaround, CountStateAtOneOnlyDrawsAndAtZeroWraps) {
    struct Case {
        uint8_t timer, after;
        bool starts;
    };
    // The state starts action 180 when the count after the subtraction is not zero. 1 goes to 0,
    // and the pass just draws the actor; 0 wraps to 255 and 2 goes to 1, and both start it.
    for (const Case& c : {Case{1, 0, false}, Case{0, 255, true}, Case{2, 1, true}}) {
        SCOPED_TRACE(int(c.timer));
        ChainRun r;
        r.m.write8(ACTOR + TIMER, c.timer);
        r.start(COUNT_STATE);
        r.pass();
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), c.after);
        if (c.starts) {
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{180}));
            EXPECT_EQ(r.handler(), SECOND_STATE);
        } else {
            EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{ADD_TO_DISPLAY_LIST, 0x0678E2, 0, 0}}));
            EXPECT_EQ(r.handler(), COUNT_STATE);
        }
    }
}

TEST(Turnaround, EndTurnsTheActorRoundAndHandsItToTheFighterCode) {
    struct Case {
        uint8_t facing, after;
    };
    for (const Case& c : {Case{0x80, 0x00}, Case{0x00, 0x80}, Case{0x81, 0x01}, Case{0x7F, 0xFF}}) {
        SCOPED_TRACE(int(c.facing));
        ChainRun r;
        r.m.write8(ACTOR + FACING, c.facing);
        r.m.write16(ACTOR + 230, 0x1305);
        r.m.write8(ACTOR + 175, 0xFF);
        r.m.write8(ACTOR + 133, 0x80);
        r.end_animation();
        r.s.effects[CLEAR_ATTACK_STATE] = [](GameMachine& g) { g.d(0) = 0xABCD1234; };
        r.start(SECOND_STATE);
        r.pass();
        // D0.w := 0 keeps the upper word.
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{CLEAR_ATTACK_STATE, 0x067908, 0, 0},
                                                         {SET_OBJECT_ACTION, 0x06792C, 0xABCD0000, 0},
                                                         {FIGHTER_RESUME, GameMachine::RETURN_SENTINEL, 0xABCD0000, 0}}));
        EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
        EXPECT_EQ(r.m.read8(ACTOR + FACING), c.after);
        EXPECT_EQ(r.m.read16(ACTOR + 230), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 133), 0);
    }
}

TEST(Turnaround, BranchEntryFollowsTheFlagsItFinds) {
    for (bool ended : {false, true}) {
        ChainRun r;
        // The entry begins at the branch, after the animation test, so the flags are supplied
        // here: Z set means the action still runs and leads to the update, Z clear leads to the
        // end.
        set_ccr(r.m, ended ? 0x00 : 0x04);
        ASSERT_TRUE(r.m.call(BODY_BRANCH));
        EXPECT_EQ(r.targets().front(), ended ? CLEAR_ATTACK_STATE : UPDATE_FIGHTER_OBJECT);
    }
}

}  // namespace
