// The chain of bouncing effects: the set-ups, the wait for action $30 with the successor and the
// linked object's +140, the flight steered by the creator's state, the stop at the point, the
// rise and the countdown, the landings, the end with remove_task, and the fall with the jumps
// toward the target point.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bouncing_effect_fixture.h"

namespace {

using namespace bounce6;

// The expected addresses of one effect. The start handler is the one the wait installs when the
// linked object's +140 cuts it short, the successor is the set-up of the task made when the wait
// ends by itself, and the action is the one played in the bounces.
struct Effect {
    uint32_t setup, waiting, start_handler;
    uint8_t number;
    uint32_t successor;
    uint16_t action;
};
// The order of the rows is the chain: a successor is the set-up of the next row, such as 0x04E3E6
// after effect 0. The last row has zeros for start handler and successor, which the tests read as
// none.
const Effect EFFECTS[] = {{0x04E36C, 0x04E38C, 0x04E3DA, 0, 0x04E3E6, 0x0033},
                          {0x04E3E6, 0x04E406, 0x04E448, 1, 0x04E454, 0x0032},
                          {0x04E454, 0x04E474, 0x04E4B4, 2, 0x04E4C0, 0x0033},
                          {0x04E4C0, 0x04E4E0, 0, 3, 0, 0x0032}};

// The set-up runs on into the first frame of the wait, so the update and the display follow in the
// same pass. All four effects use the same record address; the stored number tells them apart.
TEST(Block6BouncingEffects, SetUpPlacesTheEffectAndWaits) {
    for (const Effect& e : EFFECTS) {
        Bouncing b;
        b.m.write8(EFFECT + NUMBER, 0x77);
        ASSERT_TRUE(b.effect_pass(e.setup));
        EXPECT_EQ(b.s.calls_to(INIT_FROM_RECORD).at(0).a(0), 0x04EA3Eu);
        EXPECT_EQ(b.m.read8(EFFECT + NUMBER), e.number);
        EXPECT_EQ(b.m.read32(EFFECT + SECOND_OBJECT), LINKED);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
        EXPECT_EQ(b.handler_of(EFFECT), e.waiting);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{INIT_FROM_RECORD, SET_OBJECT_ACTION, UPDATE_OBJECT, DISPLAY}));
    }
}

// The end shows as bit 7 of the animation flags. The new task gets the effect in D6 and 0x6000 in
// the low word of D7, whose high word passes through unchanged. Gravity 0x1000 plus the number
// shows that row 0 of the effect's own table was loaded.
TEST(Block6BouncingEffects, TheEndOfActionThirtyMakesTheSuccessorAndBounces) {
    for (const Effect& e : EFFECTS) {
        Bouncing b;
        b.m.write8(EFFECT + NUMBER, e.number);
        b.m.write8(EFFECT + ANIM_FLAGS, 0x80);
        b.m.d(7) = 0xABCD1234;
        ASSERT_TRUE(b.effect_pass(e.waiting));
        if (e.successor) {
            ASSERT_EQ(b.task_handlers(), (std::vector<uint32_t>{e.successor}));
            EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).d(7), 0xABCD6000u);
            EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).d(6), EFFECT);
        } else {
            EXPECT_EQ(b.s.count(CREATE_TASK), 0);
        }
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{e.action}));
        EXPECT_EQ(b.m.read32(EFFECT + GRAVITY), 0x00001000u + e.number);
        EXPECT_EQ(b.handler_of(EFFECT), FLIGHT);
    }
}

TEST(Block6BouncingEffects, WaitingFramesOnlyUpdateAndShow) {
    for (const Effect& e : EFFECTS) {
        Bouncing b;
        ASSERT_TRUE(b.effect_pass(e.waiting));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
        EXPECT_EQ(b.handler_of(EFFECT), e.waiting);
    }
}

// With the linked object's byte set, the first three effects take up the flight at once and make
// no task. Bit 7 of their own animation flags then decides about the action: while clear, the
// bounce action is set; once set, no action call is made.
TEST(Block6BouncingEffects, TheLinkedObjectsByte140StartsTheBouncesWithoutASuccessor) {
    for (const Effect& e : EFFECTS)
        for (uint8_t ended : {0x00, 0x80}) {
            Bouncing b;
            b.m.write8(LINKED + LINKED_ENDS, 0x01);
            b.m.write8(EFFECT + NUMBER, e.number);
            b.m.write8(EFFECT + ANIM_FLAGS, ended);
            ASSERT_TRUE(b.effect_pass(e.waiting));
            if (!e.start_handler) {  // the last effect ignores +140
                EXPECT_EQ(b.handler_of(EFFECT), ended ? FLIGHT : e.waiting);
                continue;
            }
            EXPECT_EQ(b.s.count(CREATE_TASK), 0);
            EXPECT_EQ(b.actions(), ended ? std::vector<uint16_t>{} : std::vector<uint16_t>{e.action});
            EXPECT_EQ(b.handler_of(EFFECT), FLIGHT);
        }
}

TEST(Block6BouncingEffects, LaterEffectsWaitThroughALoopHeadAtTheSharedFrame) {
    for (const Effect& e : EFFECTS) {
        Bouncing b;
        b.m.write8(EFFECT + NUMBER, e.number);
        b.m.a(4) = EFFECT;
        b.m.write32(EFFECT + HANDLER, e.waiting);
        // With a budget of zero the run stops at the first backward jump. The shared frame lies
        // inside effect 0's code, between its wait and its start handler, so the later effects
        // have to jump back to it.
        b.m.run_block(e.waiting, 0);
        // effect 0 runs forward into the update; the others branch back to $04E3C6 and stop there
        EXPECT_EQ(b.m.pc(), e.number == 0 ? UPDATE_OBJECT : 0x04E3C6u) << e.number;
        EXPECT_EQ(b.handler_of(EFFECT), e.waiting);
    }
}

TEST(Block6BouncingEffects, AStartHandlerCutByTheBudgetIsTheNextFramesHandler) {
    for (const Effect& e : EFFECTS) {
        if (!e.start_handler) continue;
        Bouncing b;
        b.m.write8(LINKED + LINKED_ENDS, 0x01);
        b.m.write8(EFFECT + NUMBER, e.number);
        b.m.a(4) = EFFECT;
        b.m.write32(EFFECT + HANDLER, e.waiting);
        // The zero budget stops the run after the start handler has been stored but before an
        // action is set. The stored address lets the next frame resume there.
        b.m.run_block(e.waiting, 0);
        EXPECT_EQ(b.handler_of(EFFECT), e.start_handler);
        EXPECT_EQ(b.m.read32(0x108000), 0u);
        EXPECT_TRUE(b.actions().empty());
    }
}

TEST(Block6BouncingEffects, SecondEffectsWaitFromItsTestUsesA3AsItFindsIt) {
    Bouncing b;
    // Byte +140 is set at TARGET, not at LINKED, and the entry lies four bytes into the second
    // effect's wait. Reaching the flight shows that the test goes through the A3 it was given.
    b.m.write8(TARGET + LINKED_ENDS, 0x01);
    b.m.a(3) = TARGET;
    ASSERT_TRUE(b.effect_pass(0x04E40A));
    EXPECT_EQ(b.handler_of(EFFECT), FLIGHT);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0032}));
}

TEST(Block6BouncingEffects, EnteredInTheTableTheLongsOrD4) {
    Bouncing b;
    // Read as code, each long is an ORI.B to D4. Together they add 0x80, 0x40, 0x30 and 0x0C,
    // which is 0xFC, so the low byte 0x01 becomes 0xFD and N is set. After these 16 bytes
    // execution runs on into the first set-up at 0x04E36C.
    b.m.patch_rom(BOUNCE_TABLES, {0x0004, 0x0080, 0x0004, 0x0040, 0x0004, 0x0030, 0x0004, 0x000C});
    b.m.d(4) = 0x12345601;
    b.m.a(4) = EFFECT;
    b.m.write32(EFFECT + HANDLER, 0x04E35C);
    ASSERT_TRUE(b.m.call(0x04E35C));
    services::ServiceCall init = b.s.calls_to(INIT_FROM_RECORD).at(0);
    EXPECT_EQ(init.d(4), 0x123456FDu);
    EXPECT_EQ(init.flags[FLAG_N], 1);
    EXPECT_EQ(init.a(0), 0x04EA3Eu);
    EXPECT_EQ(b.handler_of(EFFECT), 0x04E38Cu);
    expect_verified_block(b.m, 0x04E35C);
}

TEST(Block6BouncingEffects, NoFurtherRowEndsTheEffect) {
    Bouncing b;
    b.bounce_rows(2, {});
    b.m.write8(EFFECT + NUMBER, 2);
    ASSERT_TRUE(b.effect_pass(BOUNCE));
    EXPECT_EQ(b.m.read8(EFFECT + STATE), 1);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
    EXPECT_EQ(b.handler_of(EFFECT), END_WAIT);
}

// The state acts as a signed byte: zero and the negative 0x80 and 0xFF leave the flight alone, 1
// ends it and 3 changes to the fall. The other positive values tried keep the flight but add the
// follower step.
TEST(Block6BouncingEffects, TheCreatorsStateSteersTheFlight) {
    struct Case {
        uint8_t state;
        uint32_t handler;
        int follower_steps;
    } cases[] = {{0x00, FLIGHT, 0}, {0x80, FLIGHT, 0}, {0xFF, FLIGHT, 0}, {0x01, END_WAIT, 0},
                 {0x03, FALL, 1},   {0x02, FLIGHT, 1}, {0x04, FLIGHT, 1}, {0x7F, FLIGHT, 1}};
    for (const Case& c : cases) {
        Bouncing b;
        b.creator_state(c.state);
        b.m.write32(EFFECT + HEIGHT, 0x00100000);
        b.m.write16(TARGET + POS_X, 0x0400);  // the stop point far ahead
        ASSERT_TRUE(b.effect_pass(FLIGHT));
        EXPECT_EQ(b.handler_of(EFFECT), c.handler) << int(c.state);
        EXPECT_EQ(b.s.count(FOLLOWER_STEP), c.follower_steps) << int(c.state);
        if (c.handler == FLIGHT) {
            EXPECT_EQ(b.routines().back(), DISPLAY);
        }
    }
}

// The point is the target's x plus the offset of the effect number, or minus it when the facing
// byte is not zero: number 0 gives 0x0100 + 0x10 = 0x0110, so 0x010F flies on. The comparison is
// signed: target 0x7FE0 puts the point at 0x7FF0, and 0x8010 is negative, hence not past it.
TEST(Block6BouncingEffects, TheStopComesAtOrPastThePointInTheDirectionOfTravel) {
    struct Case {
        uint8_t number, facing;
        uint16_t target_x, own_x;
        bool stops;
    } cases[] = {
        {0, 0x00, 0x0100, 0x0110, true},  {0, 0x00, 0x0100, 0x010F, false}, {4, 0x00, 0x0100, 0x0111, true},
        {1, 0x00, 0x0100, 0x011F, false}, {1, 0x80, 0x0100, 0x00E0, true},  {1, 0x80, 0x0100, 0x00E1, false},
        {3, 0x01, 0x0100, 0x00C0, true},  {0, 0x00, 0x7FE0, 0x8010, false}, {0, 0x80, 0x8010, 0x7FF0, false},
    };
    for (const Case& c : cases) {
        Bouncing b;
        b.creator_state(2);
        b.m.write8(EFFECT + NUMBER, c.number);
        b.m.write8(EFFECT + FACING, c.facing);
        b.m.write16(TARGET + POS_X, c.target_x);
        b.m.write16(EFFECT + POS_X, c.own_x);
        b.m.write16(EFFECT + ACTION, 0x0033);
        b.set_motion_of(EFFECT, 0x11111111);
        ASSERT_TRUE(b.effect_pass(FLIGHT));
        if (!c.stops) {
            EXPECT_EQ(b.handler_of(EFFECT), FLIGHT) << c.own_x;
            continue;
        }
        EXPECT_EQ(b.actions().at(0), 0x0037) << c.own_x;
        if (c.number > 3) continue;  // the rise reads its table by the whole of +182
        EXPECT_EQ(b.handler_of(EFFECT), RISE);
        EXPECT_EQ(b.m.read8(EFFECT + STATE), 2);
        EXPECT_EQ(b.m.read32(EFFECT + VEL_HEIGHT), 0x00018000u);
        for (uint32_t f : {VEL_X, VSPEED, GRAVITY}) EXPECT_EQ(b.m.read32(EFFECT + f), 0u);
        EXPECT_EQ(b.m.read32(EFFECT + VEL_Y), 0x11111111u);
        EXPECT_EQ(b.s.count(services::GRAVITY_STEP), 0);
    }
}

TEST(Block6BouncingEffects, ALandingPlaysTheLandingActionThenTheNextRow) {
    Bouncing b;
    b.gravity_result = 0;
    b.m.write16(EFFECT + ACTION, 0x0032);
    b.m.write16(EFFECT + ROW, 0);
    b.set_motion_of(EFFECT, 0x11111111);
    // The landing advances ROW to 1 in this pass, but that row is loaded only after the landing's
    // animation has ended.
    ASSERT_TRUE(b.effect_pass(FLIGHT));
    EXPECT_TRUE(b.motion_cleared_of(EFFECT));
    EXPECT_EQ(b.m.read16(EFFECT + ROW), 1);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0034}));
    EXPECT_EQ(b.handler_of(EFFECT), LANDING_WAIT);
    EXPECT_EQ(b.s.count(UPDATE_OBJECT), 1);  // the landing wait's first frame

    b.s.clear();
    ASSERT_TRUE(b.effect_pass(LANDING_WAIT));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
    b.s.clear();
    b.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    // Positive again, because the bounce goes straight into a flight frame, which would otherwise
    // land a second time in this pass.
    b.gravity_result = 0x10000;
    ASSERT_TRUE(b.effect_pass(LANDING_WAIT));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0032}));
    EXPECT_EQ(b.m.read32(EFFECT + GRAVITY), 0x00003000u);
    EXPECT_EQ(b.handler_of(EFFECT), FLIGHT);
}

TEST(Block6BouncingEffects, EachActionChangeSetsBitSixOfTheObjectFlagsFirst) {
    struct Case {
        const char* what;
        uint32_t entry;
        void (*set_up)(Bouncing&);
    } cases[] = {
        {"landing", FLIGHT, [](Bouncing& b) { b.gravity_result = 0; }},
        {"landing played", LANDING_WAIT,
         [](Bouncing& b) {
             b.m.write8(EFFECT + ANIM_FLAGS, 0x80);
             b.gravity_result = 0x10000;
         }},
        {"stop", FLIGHT,
         [](Bouncing& b) {
             b.creator_state(2);
             b.m.write16(TARGET + POS_X, 0x0100);
             b.m.write16(EFFECT + POS_X, 0x0110);
         }},
        {"last effect's wait", 0x04E4E0,
         [](Bouncing& b) {
             b.m.write8(EFFECT + NUMBER, 3);
             b.m.write8(EFFECT + ANIM_FLAGS, 0x80);
             b.gravity_result = 0x10000;
         }},
    };
    for (const Case& c : cases) {
        Bouncing b;
        c.set_up(b);
        // Cleared after the set-up, so the bit seen at the action call must come from the tested
        // code.
        b.m.write8(EFFECT + OBJ_FLAGS, 0x00);
        ASSERT_TRUE(b.effect_pass(c.entry));
        // One call is required first: with no action recorded, a check over all actions would have
        // nothing to refuse.
        EXPECT_EQ(b.s.count(SET_OBJECT_ACTION), 1) << c.what;
        EXPECT_TRUE(services::every_action_flagged(b.s)) << c.what;
    }
}

TEST(Block6BouncingEffects, TheWordsOfTheLandingActionCallOrD0) {
    Bouncing b;
    b.m.d(0) = 0x12345601;
    b.m.a(4) = EFFECT;
    // BOUNCE lies before this entry, so the zero budget stops the run on the way back to it and D0
    // can still be seen. The OR changes the low byte, 0x01 to 0xDD, and leaves the upper 24 bits.
    b.m.run_block(0x04E7F0, 0);
    EXPECT_EQ(b.m.d(0), 0x123456DDu);
    EXPECT_EQ(b.m.pc(), BOUNCE);
}

// Equality is enough here: the limit of type 0 is 0x0040, and a height of 0x0040 ends the rise.
// The compare is signed, so 0xFFF0 counts as below. Doubling type 0x8001 gives 0x10002, cut to
// 0x0002, the offset of the second word.
TEST(Block6BouncingEffects, TheRiseEndsAtTheHeightOfItsTable) {
    struct Case {
        uint16_t type, height;
        bool reached;
    } cases[] = {{0, 0x0040, true}, {0, 0x003F, false}, {1, 0x0050, true}, {1, 0x0041, false}, {0, 0xFFF0, false},
                 {0x8001, 0x0050, true}};  // doubled as a word: the index of type 1
    for (const Case& c : cases) {
        Bouncing b;
        b.heights(1, {0x0040, 0x0050});
        b.m.write8(EFFECT + NUMBER, 1);
        b.m.write16(TARGET + TYPE, c.type);
        b.m.write16(EFFECT + HEIGHT, c.height);
        b.m.write32(EFFECT + VEL_HEIGHT, 0x00018000);
        ASSERT_TRUE(b.effect_pass(RISE));
        EXPECT_EQ(b.s.count(FOLLOWER_STEP), 1);
        EXPECT_EQ(b.handler_of(EFFECT), c.reached ? COUNTDOWN : RISE) << c.height;
        if (!c.reached) continue;
        EXPECT_EQ(b.m.read32(EFFECT + VEL_HEIGHT), 0u);
        // ROW, the bounce row during the flight, is reused as the countdown, so the row number is
        // lost from here on.
        EXPECT_EQ(b.m.read16(EFFECT + ROW), 180);
        EXPECT_EQ(b.m.read8(EFFECT + STATE), 4);
        EXPECT_EQ(b.columns(), (std::vector<uint32_t>{2}));
        EXPECT_EQ(b.routines().back(), DISPLAY);
    }
}

// The decrement is stored on the last run too, 0 becoming 0xFFFF. The end depends on the borrow,
// not the sign: 0x8000 gives 0x7FFF and goes on. A start of 180 thus ends on the 181st run.
TEST(Block6BouncingEffects, TheCountdownEndsOnTheRunThatFindsZero) {
    for (uint16_t count : {0, 1, 180, 0x8000}) {
        Bouncing b;
        b.m.write16(EFFECT + ROW, count);
        ASSERT_TRUE(b.effect_pass(COUNTDOWN));
        bool ends = count == 0;
        EXPECT_EQ(b.handler_of(EFFECT), ends ? END_WAIT : COUNTDOWN) << count;
        EXPECT_EQ(b.s.count(NUMBERED_BIT), ends ? 0 : 1);
        EXPECT_EQ(b.m.read16(EFFECT + ROW), static_cast<uint16_t>(count - 1));
    }
}

// The creator's state is tested before the phase does its own work: the count of 5 is not lowered
// and no follower step, numbered bit or nearness call is made. The end clears four motion fields
// but leaves VEL_Y, the height and ROW.
TEST(Block6BouncingEffects, CreatorStateOneEndsEveryLaterPhase) {
    for (uint32_t handler : {RISE, COUNTDOWN, FALL, GROUND_WAIT, JUMP}) {
        Bouncing b;
        b.creator_state(1);
        b.set_motion_of(EFFECT, 0);
        b.m.write16(EFFECT + ROW, 5);
        b.m.write32(EFFECT + VEL_Y, 0x22222222);
        b.m.write32(EFFECT + HEIGHT, 0x00200000);
        for (uint32_t f : {VEL_X, VEL_HEIGHT, VSPEED, GRAVITY}) b.m.write32(EFFECT + f, 0x11111111);
        ASSERT_TRUE(b.effect_pass(handler));
        EXPECT_EQ(b.handler_of(EFFECT), END_WAIT) << handler;
        EXPECT_EQ(b.m.read8(EFFECT + STATE), 1);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
        for (uint32_t f : {VEL_X, VEL_HEIGHT, VSPEED, GRAVITY}) EXPECT_EQ(b.m.read32(EFFECT + f), 0u);
        EXPECT_EQ(b.m.read32(EFFECT + VEL_Y), 0x22222222u);
        EXPECT_EQ(b.m.read32(EFFECT + HEIGHT), 0x00200000u);
        EXPECT_EQ(b.m.read16(EFFECT + ROW), 5);
        EXPECT_EQ(b.s.count(FOLLOWER_STEP) + b.s.count(NUMBERED_BIT) + b.s.count(NEARNESS), 0);
    }
}

TEST(Block6BouncingEffects, TheEndPlaysThenHandsTheTaskToRemoveTask) {
    Bouncing b;
    ASSERT_TRUE(b.effect_pass(END_WAIT));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
    EXPECT_EQ(b.handler_of(EFFECT), END_WAIT);
    b.s.clear();
    b.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.effect_pass(END_WAIT));
    // Once the animation has ended, the pass just replaces the handler; nothing is updated or
    // shown any more.
    EXPECT_TRUE(b.routines().empty());
    EXPECT_EQ(b.handler_of(EFFECT), 0x00001326u);
}

TEST(Block6BouncingEffects, CreatorStateThreeFallsOrTurnsAtOnceOnTheGround) {
    for (uint32_t height : {0x00010000u, 0x00000000u, 0xFFFF0000u}) {
        Bouncing b;
        b.creator_state(3);
        b.m.write32(EFFECT + HEIGHT, height);
        b.set_motion_of(EFFECT, 0x11111111);
        b.m.write32(EFFECT + HEIGHT, height);
        b.m.write8(EFFECT + BYTE_133, 0x44);
        ASSERT_TRUE(b.effect_pass(FLIGHT));
        EXPECT_EQ(b.m.read8(EFFECT + STATE), 3);
        if (height == 0x00010000u) {  // in the air: the fall's first frame, still in the air
            EXPECT_EQ(b.handler_of(EFFECT), FALL);
            EXPECT_EQ(b.s.count(FOLLOWER_STEP), 1);
            continue;
        }
        // A height of zero or below skips the fall and its landing: the turn is made and
        // GROUND_WAIT installed within the pass, but the motion is not cleared and no stance
        // action is asked for.
        EXPECT_EQ(b.handler_of(EFFECT), GROUND_WAIT);
        EXPECT_EQ(b.m.read8(EFFECT + BYTE_133), 0);
        EXPECT_EQ(b.s.count(TURN_TO_POINT), 1);
        EXPECT_TRUE(b.columns().empty());
        EXPECT_EQ(b.m.read32(EFFECT + VEL_X), 0x11111111u);
        EXPECT_EQ(b.actions(), std::vector<uint16_t>{});
    }
}

// A fall that lands does clear the motion and asks for column 1. The wait after it lasts until bit
// 7 of the animation flags is set; then the jump starts.
TEST(Block6BouncingEffects, TheGroundPhaseClearsTheMotionTurnsAndJumps) {
    Bouncing b;
    b.gravity_result = 0;
    b.set_motion_of(EFFECT, 0x11111111);
    ASSERT_TRUE(b.effect_pass(FALL));
    EXPECT_TRUE(b.motion_cleared_of(EFFECT));
    EXPECT_EQ(b.columns(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(b.s.count(TURN_TO_POINT), 1);
    EXPECT_EQ(b.handler_of(EFFECT), GROUND_WAIT);

    b.s.clear();
    ASSERT_TRUE(b.effect_pass(GROUND_WAIT));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
    b.s.clear();
    b.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    b.m.write8(EFFECT + FACING, 0x80);
    b.near = true;
    ASSERT_TRUE(b.effect_pass(GROUND_WAIT));
    EXPECT_EQ(b.m.read32(EFFECT + GRAVITY), 0u);  // near at once: the jump stops before its step
    // Column 0 comes from the jump's start and column 2 from its stop. Both fall in one pass
    // because the jump runs its first frame at once and tests the nearness before gravity.
    EXPECT_EQ(b.columns(), (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(b.m.read32(EFFECT + VEL_X), 0u);
    EXPECT_EQ(b.m.read8(EFFECT + STATE), 4);
    EXPECT_EQ(b.handler_of(EFFECT), COUNTDOWN);
    EXPECT_EQ(b.s.count(services::GRAVITY_STEP), 0);
}

TEST(Block6BouncingEffects, TheJumpStartsWithItsSpeedsByTheFacing) {
    for (uint8_t facing : {0x00, 0x80}) {
        Bouncing b;
        b.m.write8(EFFECT + ANIM_FLAGS, 0x80);
        b.m.write8(EFFECT + FACING, facing);
        b.gravity_result = 0x100;
        ASSERT_TRUE(b.effect_pass(GROUND_WAIT));
        // The same values as the second object's reach hop: 1.6875 upward and 2.5 forward, with
        // 0xFFFD8000 as -2.5 for the other facing.
        EXPECT_EQ(b.m.read32(EFFECT + GRAVITY), 0x00004800u);
        EXPECT_EQ(b.m.read32(EFFECT + VSPEED), 0x0001B000u);
        EXPECT_EQ(b.m.read32(EFFECT + VEL_X), facing ? 0xFFFD8000u : 0x00028000u);
        EXPECT_EQ(b.handler_of(EFFECT), JUMP);
        EXPECT_EQ(b.s.count(FOLLOWER_STEP), 1);
    }
}

TEST(Block6BouncingEffects, AJumpThatLandsWithoutBeingNearTurnsAgain) {
    Bouncing b;
    // A negative result lands just as zero does. Without nearness the effect returns to the ground
    // wait, from which it turns and jumps again.
    b.gravity_result = -1;
    b.set_motion_of(EFFECT, 0x11111111);
    ASSERT_TRUE(b.effect_pass(JUMP));
    EXPECT_TRUE(b.motion_cleared_of(EFFECT));
    EXPECT_EQ(b.columns(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(b.handler_of(EFFECT), GROUND_WAIT);
}

TEST(Block6BouncingEffects, EntriesInsideTheHandlerStoreAndTheGravityCall) {
    Bouncing b;
    b.m.d(4) = 0x12345601;
    b.m.a(4) = EFFECT;
    // The entry is the immediate long 0x0004E8D6 of a handler store, which reads as ORI.B #$D6,D4,
    // so 0x01 becomes 0xD7.
    b.m.run_block(0x04E8D2);
    EXPECT_EQ(b.m.d(4), 0x123456D7u);

    // This entry lies after the gravity call, so the D0 set here stands for its result. The
    // negative value lands; 1 stays in the air, makes the follower step and leaves the handler
    // field at 0.
    for (uint32_t d0 : {0x00000001u, 0x80000000u}) {
        Bouncing c;
        c.m.d(0) = d0;
        c.m.a(4) = EFFECT;
        ASSERT_TRUE(c.m.call(0x04E948));
        EXPECT_EQ(c.handler_of(EFFECT), d0 & 0x80000000u ? GROUND_WAIT : 0u) << d0;
        EXPECT_EQ(c.s.count(FOLLOWER_STEP), d0 & 0x80000000u ? 0 : 1);
    }
}

}  // namespace
