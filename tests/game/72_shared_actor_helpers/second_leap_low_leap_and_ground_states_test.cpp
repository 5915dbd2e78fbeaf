// The second leap and the low leap (start, closing and step), and the ground hit, bounce and
// lying states with their count-downs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "movement_state_fixture.h"

namespace {

using namespace movement_states;

// Each test enters the 68000 code at a fixed address and checks the actor's fields and the route
// of recorded calls. One chain goes from REACT_START_C over KNOCKUP_ARC to KNOCKUP_FALL, another
// from REACT_START_D over LOW_LEAP to LOW_LEAP_AIR, and both end in SELECT_NEXT_STATE on landing.
// GROUND_HIT goes over ANIM_WAIT and COUNT_STEP to RECOVERY_STATE; BOUNCE_START goes over
// SHORT_COUNT, BOUNCE_FALL, LYING and LYING_COUNTDOWN to the same state. Hooks in the effects
// table check what is already done when a call is made, so they must be set before the run.
constexpr uint32_t REACT_START_C = 0x0618A0, KNOCKUP_ARC = 0x061930, KNOCKUP_FALL = 0x061952;
constexpr uint32_t REACT_START_D = 0x0619B0, LOW_LEAP = 0x061A34, LOW_LEAP_AIR = 0x061A5A;
constexpr uint32_t GROUND_HIT = 0x061A9E, ANIM_WAIT = 0x061AC6, COUNT_STEP = 0x061AEA;
constexpr uint32_t BOUNCE_START = 0x061B0C, SHORT_COUNT = 0x061B44, BOUNCE_FALL = 0x061B5C;
constexpr uint32_t LYING = 0x061BA4, LYING_COUNTDOWN = 0x061BDE, RECOVERY_STATE = 0x062512;
constexpr uint32_t KNOCKAWAY_ACTIONS = 0x060FC8, STACK = 0x10F000;

TEST(ReactStartC, TheKnockAwayActionByBits1And2Of226) {
    const struct {
        uint8_t byte_226;
        uint16_t action;
    } cases[] = {{0x00, 0x0150}, {0x03, 0x0152}, {0xFC, 0x0154}, {0x07, 0x266C}};  // 6: the next code word
    // Bits 1 and 2 of +226 form a byte offset into a table of words: 0x03 gives offset 2, 0xFC
    // gives 4. 0x07 gives 6, which is past the three actions, and the word found there is used all
    // the same.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte_226));
        MovementRun r;
        r.dirty_prologue_fields();
        // This write must come before expect_prologue_at, which captures +175 at that moment as
        // the value to find unchanged. The zero also decides +183 further down, which becomes 1
        // only in this case.
        r.m.write8(ACTOR + 175, 0);
        r.m.write8(ACTOR + 226, c.byte_226);
        r.expect_prologue_at(STOP_MOTION, false);
        r.expect_action(c.action);
        ASSERT_TRUE(r.m.call(REACT_START_C));
        // The return addresses tie each call to its place in the code, so a call made from another
        // place fails even when the order is right.
        const std::vector<RecordedCall> expected = {
            {STOP_MOTION, 0x0618BC},           {SET_OBJECT_ACTION, 0x0618D8},   {CALL_LINKED, 0x0618DC},
            {FACE_RELATED, 0x0618E0},          {TARGET_PLAYER_ENTRY, 0x0618F6}, {SPAWN_HIT_SPARK, 0x0618FC},
            {UPDATE_FIGHTER_OBJECT, 0x061902}, {ADD_TO_HIT_LIST, 0x061908},     {SET_TASK_HANDLER, 0x061926},
            {SET_BYTE_141, 0x06192A},          {CHECK_BYTES_137_141, 0x06192E},
        };
        EXPECT_EQ(r.route(), expected);
        // A0 still points to the action table at the end, because the recorded services do not
        // disturb it; a rewrite of the routine has to leave it there too.
        EXPECT_EQ(r.m.a(0), KNOCKAWAY_ACTIONS);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
        // The long began as all ones and was masked by the prologue, and a later step replaces it
        // as a whole.
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00006000u);
        EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), KNOCKUP_ARC);
    }
}

TEST(ReactStartC, EntriesInsideTheClosing) {
    MovementRun bytes;
    bytes.m.a(0) = 0x102002;
    bytes.m.write8(0x102001, 0x77);
    // The entry is the last word of the six-byte call that returns to 0x061908, so ADD_TO_HIT_LIST
    // is not called. A0 steps down twice, reading at 0x102001 and writing at 0x102000.
    ASSERT_TRUE(bytes.m.call(0x061906));  // MOVE.B -(A0),-(A0), then the closing
    EXPECT_EQ(bytes.m.a(0), 0x102000u);
    EXPECT_EQ(bytes.m.read8(0x102000), 0x77);
    EXPECT_EQ(bytes.s.targets().front(), SET_TASK_HANDLER);

    // The entry lies behind the test of +175 but before its branch, so the Z flag given by the
    // caller decides +183. The 0xFF in +175 would give 0 in both cases if it were read.
    for (uint8_t z : {0, 1}) {
        SCOPED_TRACE(int(z));
        MovementRun branch;
        branch.m.write8(ACTOR + 175, 0xFF);  // not read on this entry
        set_ccr(branch.m, z ? 0x04 : 0x00);
        ASSERT_TRUE(branch.m.call(0x06190C));
        EXPECT_EQ(branch.m.read8(ACTOR + 183), z ? 1 : 0);
        EXPECT_EQ(branch.s.first(SET_TASK_HANDLER).d1, KNOCKUP_ARC);
    }

    MovementRun d1;
    d1.m.d(6) = 0x01;
    // The load of D1 is consumed as the operand of the ORI, so the caller's D1 goes to
    // SET_TASK_HANDLER as the next handler. This odd value shows that nothing else loads it.
    d1.m.d(1) = 0x22222222;
    ASSERT_TRUE(d1.m.call(0x06191C));  // ORI.B #$30,D6; D1 not loaded
    EXPECT_EQ(d1.m.d(6), 0x31u);
    EXPECT_EQ(d1.s.first(SET_TASK_HANDLER).d1, 0x22222222u);
    EXPECT_EQ(d1.route().front(), (RecordedCall{SET_TASK_HANDLER, 0x061926}));

    // ORI.L into the long at A7 and into the long at A7 + 34 + D0.W, then the call with D1 loaded.
    MovementRun stack;
    stack.m.a(7) = STACK;
    stack.m.d(0) = 4;
    stack.m.write32(STACK, 0x00000001);
    stack.m.write32(STACK + 38, 0x80000000);
    // A single block is run instead of a call, because the first ORI changes the long at A7, where
    // a call would have its return address.
    stack.m.run_block(0x06190A);
    EXPECT_EQ(stack.m.read32(STACK), 0x6606197Du);
    // The index is 34 + 4 = 38, and 0x80000000 ORed with the immediate keeps its top bit, so the
    // old contents are merged and not overwritten.
    EXPECT_EQ(stack.m.read32(STACK + 38), 0xA03C0006u);
    EXPECT_EQ(stack.m.d(1), KNOCKUP_ARC);
    EXPECT_EQ(stack.m.a(7), STACK - 4);
    // The call has pushed its return address one long below the starting stack pointer, which is
    // the same return address as on the regular path.
    EXPECT_EQ(stack.m.read32(STACK - 4), 0x061926u);
    EXPECT_EQ(stack.m.pc(), SET_TASK_HANDLER);
}

TEST(KnockupArc, ThrowsUpAndBackThenFallsUntilTheLanding) {
    MovementRun r;
    r.m.write8(ACTOR + 175, 0);
    ASSERT_TRUE(r.m.call(KNOCKUP_ARC));
    // The arc runs on into the fall, so the first gravity step belongs to the pass that sets the
    // speeds.
    EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{SET_VEL_X, 0x06194C}, {GRAVITY_STEP, 0x061958},
                                                    {UPDATE_FIGHTER_OBJECT, 0x061992},
                                                    {ADD_TO_HIT_LIST, 0x061998}}));
    // In 16.16 fixed point this is -1.5, the upward speed below is 6.5 and the gravity 0.3125 for
    // each step.
    EXPECT_EQ(r.s.first(SET_VEL_X).d0, 0xFFFE8000u);
    EXPECT_EQ(r.m.read32(ACTOR + VSPEED), 0x00068000u);
    EXPECT_EQ(r.m.read32(ACTOR + GRAVITY), 0x00005000u);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), KNOCKUP_FALL);
    EXPECT_EQ(r.m.read8(ACTOR + 183), 1);  // vel_height zero, +175 zero

    // Both flag sets mean "not greater than zero", so a height of exactly zero lands just as one
    // below it does.
    for (uint8_t ccr : {LANDED_AT_ZERO, LANDED_BELOW}) {
        SCOPED_TRACE(int(ccr));
        MovementRun land;
        land.gravity_ccr = ccr;
        land.set_all_motion();
        land.m.write8(ACTOR + 140, 0x44);
        land.m.write8(ACTOR + 236, 0x33);
        // SELECT_NEXT_STATE must find the motion already cleared and the phase byte ended;
        // clearing after the call could wipe out what the next state has set.
        land.s.effects[SELECT_NEXT_STATE] = [&land](GameMachine& g) {
            EXPECT_EQ(land.cleared_motion().size(), 7u);
            EXPECT_EQ(g.read8(ACTOR + 175), 0xFF);
            EXPECT_EQ(g.read8(ACTOR + 140) | g.read8(ACTOR + 236), 0);
        };
        ASSERT_TRUE(land.m.call(KNOCKUP_FALL));
        EXPECT_EQ(land.route(), (std::vector<RecordedCall>{{GRAVITY_STEP, 0x061958}, {SELECT_NEXT_STATE, 0x06198C},
                                                           {UPDATE_FIGHTER_OBJECT, 0x061992},
                                                           {ADD_TO_HIT_LIST, 0x061998}}));
        // The landing leaves vel_height at zero as well, but +175 is 0xFF by then and +183 stays
        // clear.
        EXPECT_EQ(land.m.read8(ACTOR + 183), 0);
    }

    // A falling pass (vel_height negative) never marks +183.
    MovementRun falling;
    // This is -0.5, a downward speed, while +175 is left at its initial value.
    falling.m.write32(ACTOR + VEL_HEIGHT, 0xFFFF8000);
    ASSERT_TRUE(falling.m.call(KNOCKUP_FALL));
    EXPECT_EQ(falling.m.read8(ACTOR + 183), 0);
}

// The arc's first pass is one block up to the call of set_velocity_x_by_facing; it does not stop
// at $061940, where the second leap's own code enters the same instructions.
TEST(KnockupArc, TheFirstPassRunsAsOneBlockToTheSpeedCall) {
    MovementRun r;
    r.m.run_block(KNOCKUP_ARC);
    EXPECT_EQ(r.m.pc(), SET_VEL_X);
    // The pushed return address matches the first call in the route of the full pass, so both ways
    // of running the code meet at the same call.
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x06194Cu);
    EXPECT_EQ(r.m.d(0), 0xFFFE8000u);
}

TEST(KnockupArc, EntryInsideTheLandingClears) {
    MovementRun r;
    r.set_all_motion();
    r.m.a(0) = 0x102000;
    r.m.d(4) = 0x00000001;
    r.m.write16(0x102000, 0x0001);
    r.m.write8(0x102000 + 175, 0x01);
    r.m.write8(ACTOR + 140, 0x44);
    // The opcode words 0x42AC of the CLR.L instructions are taken as immediates here: 0x0001 ORed
    // with 0x42AC gives 0x42AD, and for the byte at +175 from A0 it is 0x2C, giving 0x2D.
    ASSERT_TRUE(r.m.call(0x06196C));
    EXPECT_EQ(r.m.read16(0x102000), 0x42ADu);
    EXPECT_EQ(r.m.d(4), 0x42ADu);
    EXPECT_EQ(r.m.read8(0x102000 + 175), 0x2Du);
    // None of the seven motion longs is cleared on this entry, yet the byte clears and the end of
    // the phase that come after it still run.
    EXPECT_TRUE(r.cleared_motion().empty());
    EXPECT_EQ(r.m.read8(ACTOR + 140), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
    EXPECT_EQ(r.route().front(), (RecordedCall{SELECT_NEXT_STATE, 0x06198C}));
}

TEST(ReactStartD, TheLowLeapStartsBehindTheShake) {
    MovementRun r;
    r.dirty_prologue_fields();
    // Zero makes the closing set +183 to 1, and it has to be written before the prologue check
    // captures it.
    r.m.write8(ACTOR + 175, 0);
    r.expect_prologue_at(STOP_MOTION, false);
    // This start has one fixed action and does not look it up by +226 as REACT_START_C does.
    r.expect_action(0x0193);
    ASSERT_TRUE(r.m.call(REACT_START_D));
    const std::vector<RecordedCall> expected = {
        {STOP_MOTION, 0x0619CC},           {SET_OBJECT_ACTION, 0x0619DC},   {CALL_LINKED, 0x0619E0},
        {FACE_RELATED, 0x0619E4},          {TARGET_PLAYER_ENTRY, 0x0619FA}, {SPAWN_HIT_SPARK, 0x061A00},
        {UPDATE_FIGHTER_OBJECT, 0x061A06}, {ADD_TO_HIT_LIST, 0x061A0C},     {SET_TASK_HANDLER, 0x061A2A},
        {SET_BYTE_141, 0x061A2E},          {CHECK_BYTES_137_141, 0x061A32},
    };
    EXPECT_EQ(r.route(), expected);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
    // The prologue leaves 0xFFFFFF1F in this long; the closing then stores a value of its own,
    // with one bit fewer than the 0x6000 of REACT_START_C.
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00002000u);
    EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), LOW_LEAP);
}

TEST(ReactStartD, EntriesInsideTheClosing) {
    MovementRun d3;
    d3.m.d(3) = 0x01;
    // A +175 other than zero skips the store into +183, so the 0x55 put there must survive.
    d3.m.write8(ACTOR + 175, 0x01);
    d3.m.write8(ACTOR + 183, 0x55);
    // The two address words of the call at 0x061A06 decode as an ORI.B into D3, which turns 0x01
    // into 0x21 and replaces the call.
    ASSERT_TRUE(d3.m.call(0x061A08));
    EXPECT_EQ(d3.m.d(3), 0x21u);
    EXPECT_EQ(d3.m.read8(ACTOR + 183), 0x55);
    EXPECT_EQ(d3.s.first(SET_TASK_HANDLER).d1, LOW_LEAP);

    MovementRun stack;
    stack.m.a(7) = STACK;
    // The index word is sign-extended: 34 - 2 = 32, which is why the long to be changed lies at
    // STACK + 32. Read as unsigned it would land far above.
    stack.m.d(0) = 0xFFFE;  // index -2
    stack.m.write32(STACK + 32, 0x00000001);
    stack.m.run_block(0x061A16);
    EXPECT_EQ(stack.m.read32(STACK + 32), 0x203C0007u);
    EXPECT_EQ(stack.m.d(1), LOW_LEAP);
    // Only the pushed return address is checked, since the block ends at the call of
    // SET_TASK_HANDLER.
    EXPECT_EQ(stack.m.read32(STACK - 4), 0x061A2Au);

    MovementRun bytes;
    bytes.m.a(6) = 0x102000;
    // The displacement 0x6100 is the opcode of the swallowed BSR, so the byte goes to 0x100000 +
    // 0x6100 = 0x106100.
    bytes.m.a(0) = 0x100000;
    bytes.m.write8(0x102000, 0x5A);
    bytes.m.write8(ACTOR, 0xA5);
    ASSERT_TRUE(bytes.m.call(0x061A2C));  // MOVE.B (A6)+,$6100(A0); MOVE.B (A4)+,D2; RTS
    EXPECT_EQ(bytes.m.read8(0x106100), 0x5A);
    EXPECT_EQ(bytes.m.a(6), 0x102001u);
    EXPECT_EQ(bytes.m.d(2) & 0xFF, 0xA5u);
    // A4 is the actor pointer elsewhere, but here it serves as a source address and moves on by
    // one, so it no longer points to the start of the actor.
    EXPECT_EQ(bytes.m.a(4), ACTOR + 1);
    EXPECT_TRUE(bytes.s.calls().empty());
}

TEST(LowLeap, ThrowsLowAndTheLandingKeepsVelX) {
    MovementRun first;
    // The leap has to begin from the ground, so a height left over from before must be cleared by
    // the start.
    first.m.write32(ACTOR + HEIGHT, 0x00010000);
    ASSERT_TRUE(first.m.call(LOW_LEAP));
    EXPECT_EQ(first.route(), (std::vector<RecordedCall>{{SET_VEL_X, 0x061A54}, {GRAVITY_STEP, 0x061A60},
                                                        {UPDATE_FIGHTER_OBJECT, 0x061A96},
                                                        {ADD_TO_HIT_LIST, 0x061A9C}}));
    EXPECT_EQ(first.s.first(SET_VEL_X).d0, 0xFFFE8000u);
    EXPECT_EQ(first.m.read32(ACTOR + HEIGHT), 0u);
    // The upward speed is 3.0 against 6.5 in the knock-up arc, and the gravity 0.4375 against
    // 0.3125, so this leap is lower and shorter at the same backward speed.
    EXPECT_EQ(first.m.read32(ACTOR + VSPEED), 0x00030000u);
    EXPECT_EQ(first.m.read32(ACTOR + GRAVITY), 0x00007000u);
    EXPECT_EQ(first.m.read32(ACTOR + HANDLER), LOW_LEAP_AIR);

    for (uint8_t ccr : {LANDED_AT_ZERO, LANDED_BELOW}) {  // not greater, signed
        SCOPED_TRACE(int(ccr));
        MovementRun land;
        land.gravity_ccr = ccr;
        land.set_all_motion();
        land.m.write8(ACTOR + 140, 0x44);
        land.m.write8(ACTOR + 236, 0x33);
        // This marker shows that the low leap's fall does not write +183, neither in the air step
        // nor on landing.
        land.m.write8(ACTOR + 183, 0x55);
        ASSERT_TRUE(land.m.call(LOW_LEAP_AIR));
        EXPECT_EQ(land.route(), (std::vector<RecordedCall>{{GRAVITY_STEP, 0x061A60}, {SELECT_NEXT_STATE, 0x061A90},
                                                           {UPDATE_FIGHTER_OBJECT, 0x061A96},
                                                           {ADD_TO_HIT_LIST, 0x061A9C}}));
        // VEL_X is the one motion long missing from the list, so the actor still moves sideways
        // after this landing, unlike after KNOCKUP_FALL.
        EXPECT_EQ(land.cleared_motion(), (std::vector<uint32_t>{VEL_Y, VEL_HEIGHT, AUX_VEL_X, AUX_ACCEL_X, VSPEED, HEIGHT}));
        EXPECT_EQ(land.m.read8(ACTOR + 175), 0xFF);
        EXPECT_EQ(land.m.read8(ACTOR + 140), 0);
        EXPECT_EQ(land.m.read8(ACTOR + 236), 0);
        EXPECT_EQ(land.m.read8(ACTOR + 183), 0x55);
    }
}

TEST(GroundHit, StartsTheHitActionAndWaitsForItsAnimation) {
    MovementRun r;
    r.m.write32(ACTOR + HEIGHT, 0x00010000);
    // The counter is zeroed first so that the 9 found below can only come from this pass.
    r.m.write16(SCROLL_BLOCK_COUNTER, 0);
    ASSERT_TRUE(r.m.call(GROUND_HIT));
    EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{START_ACTION_BY_226, 0x061AA6},
                                                    {TYPE_SOUND_FOR_STAGE, 0x061ABA}, {SPAWN_SMOKE, 0x061AC0},
                                                    {UPDATE_FIGHTER_OBJECT, 0x061B04},
                                                    {ADD_TO_HIT_LIST, 0x061B0A}}));
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 4u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), ANIM_WAIT);
}

TEST(GroundHit, TheEndedAnimationStartsTwelvePassesOfCountDown) {
    MovementRun r;
    // Bit 7 of this byte marks the animation as ended.
    r.m.write8(ACTOR + ANIM_FLAGS, 0x80);
    r.m.write32(ACTOR + HANDLER, ANIM_WAIT);
    ASSERT_TRUE(r.m.call(ANIM_WAIT));
    EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{START_ACTOR_ANIMATION, 0x061AD2},
                                                    {TYPE_SOUND_FOR_STAGE, 0x061AD8}, {SPAWN_SMOKE, 0x061ADE},
                                                    {UPDATE_FIGHTER_OBJECT, 0x061B04},
                                                    {ADD_TO_HIT_LIST, 0x061B0A}}));
    // The count is set to 12 and decreased in the same pass, so 11 remains after the first one.
    EXPECT_EQ(r.m.read8(ACTOR + PAUSE_FRAMES), 11);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), COUNT_STEP);
    // These bytes are filled only now, after the count has begun, so the zeros found at the end
    // come from the last pass and not from the start.
    r.m.write8(ACTOR + 140, 0x44);
    r.m.write8(ACTOR + 236, 0x33);
    // Ten more passes bring the count from 11 to 1, and the handler must still be the count step.
    for (int pass = 2; pass <= 11; ++pass) r.s.frame();
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), COUNT_STEP);
    r.s.frame();  // the twelfth pass counting the first
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RECOVERY_STATE);
    EXPECT_EQ(r.m.read8(ACTOR + 140) | r.m.read8(ACTOR + 236), 0);
    // The last pass installs the recovery state but does not run it: the usual update and hit list
    // calls are all it makes.
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
}

// A count byte decreased by SUBQ.B #1 and tested for exactly zero (BNE): 0 wraps to $FF.
struct ZeroCountCase {
    uint8_t count;
    bool ends;
};
// 0x81 becomes 0x80, which is negative as a signed byte, and must still go on; a signed test would
// end it too early.
constexpr ZeroCountCase ZERO_COUNTS[] = {{0x01, true}, {0x00, false}, {0x02, false}, {0x81, false}};

TEST(GroundHit, CountDownsEndAtExactlyZero) {
    // Both entries have code of their own but must behave alike, so one table of cases covers the
    // two.
    for (uint32_t entry : {COUNT_STEP, LYING_COUNTDOWN}) {
        for (const ZeroCountCase& c : ZERO_COUNTS) {
            SCOPED_TRACE(::testing::Message() << std::hex << entry << " " << int(c.count));
            MovementRun r;
            r.m.write32(ACTOR + HANDLER, entry);
            r.m.write8(ACTOR + PAUSE_FRAMES, c.count);
            r.m.write8(ACTOR + 140, 0x44);
            r.m.write8(ACTOR + 236, 0x33);
            ASSERT_TRUE(r.m.call(entry));
            // The cast reproduces the wrap in a byte: 0 - 1 is expected as 0xFF and not as -1.
            EXPECT_EQ(r.m.read8(ACTOR + PAUSE_FRAMES), uint8_t(c.count - 1));
            EXPECT_EQ(r.m.read32(ACTOR + HANDLER), c.ends ? RECOVERY_STATE : entry);
            // +140 and +236 are cleared only in the pass that ends the count; up to then they keep
            // their values.
            EXPECT_EQ(r.m.read8(ACTOR + 140), c.ends ? 0 : 0x44);
            EXPECT_EQ(r.m.read8(ACTOR + 236), c.ends ? 0 : 0x33);
            EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
        }
    }
}

// Entered with the count at 0, the first pass leaves $FF and 255 more passes follow before the
// handler changes.
TEST(GroundHit, ACountEnteredAtZeroWrapsToAFull256Passes) {
    for (uint32_t entry : {COUNT_STEP, LYING_COUNTDOWN}) {
        SCOPED_TRACE(::testing::Message() << std::hex << entry);
        MovementRun r;
        r.m.write32(ACTOR + HANDLER, entry);
        r.m.write8(ACTOR + PAUSE_FRAMES, 0);
        r.s.frame();
        EXPECT_EQ(r.m.read8(ACTOR + PAUSE_FRAMES), 0xFF);
        // These 254 passes take the count from 0xFF down to 1; the one after them is the 256th and
        // reaches zero.
        for (int pass = 2; pass <= 255; ++pass) r.s.frame();
        EXPECT_EQ(r.m.read8(ACTOR + PAUSE_FRAMES), 1);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), entry);
        r.s.frame();
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RECOVERY_STATE);
    }
}

TEST(GroundHit, EntriesInsideTheUpdateTail) {
    MovementRun d3;
    d3.m.d(3) = 0x01;
    // The entry is the address part of the last call in the tail, so the call becomes an ORI.B of
    // 0x20 into D3 and the return follows directly.
    ASSERT_TRUE(d3.m.call(0x061B06));
    EXPECT_EQ(d3.m.d(3), 0x21u);
    MovementRun bytes;
    bytes.m.a(0) = 0x102002;
    bytes.m.write8(0x102001, 0x77);
    // This is the last word of that same call: the byte at 0x102001 is copied down to 0x102000 and
    // A0 has dropped by two.
    ASSERT_TRUE(bytes.m.call(0x061B08));
    EXPECT_EQ(bytes.m.read8(0x102000), 0x77);
    EXPECT_EQ(bytes.m.a(0), 0x102000u);
    MovementRun ret;
    ASSERT_TRUE(ret.m.call(0x061B0A));
    // On these three entries the routine returns without reaching a service, even though the
    // regular tail would add the actor to the hit list.
    EXPECT_TRUE(d3.s.calls().empty() && bytes.s.calls().empty() && ret.s.calls().empty());
}

TEST(Bounce, StartsTheCountDownThenSetsTheBounceMotion) {
    MovementRun r;
    r.set_all_motion();
    r.m.write8(ACTOR + 175, 0);
    ASSERT_TRUE(r.m.call(BOUNCE_START));
    EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{START_ACTION_BY_226, 0x061B16}, {SPAWN_SMOKE, 0x061B34},
                                                    {TYPE_SOUND_FOR_STAGE, 0x061B3A},
                                                    {UPDATE_FIGHTER_OBJECT, 0x061BF8},
                                                    {ADD_TO_HIT_LIST, 0x061BFE}}));
    // The sideways and auxiliary speeds are left as they were, since the actor waits first and
    // SET_MOTION_FROM_TABLES is called only after the count.
    EXPECT_EQ(r.cleared_motion(), (std::vector<uint32_t>{VEL_Y, VEL_HEIGHT, HEIGHT}));
    // No pass has been counted yet, in contrast to ANIM_WAIT, which counts within the pass that
    // sets the number.
    EXPECT_EQ(r.m.read8(ACTOR + PAUSE_FRAMES), 3);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), SHORT_COUNT);

    // The count-down from 3: the motion is set in its third pass.
    for (int pass = 1; pass <= 2; ++pass) {
        r.s.frame();
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST})) << pass;
    }
    // The count goes 3, 2, 1, 0, and the pass that reaches zero sets the motion and changes the
    // handler. The fall itself does not begin yet: GRAVITY_STEP is not in this route.
    r.s.frame();
    EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{SET_MOTION_FROM_TABLES, 0x061B52},
                                                    {UPDATE_FIGHTER_OBJECT, 0x061BF8},
                                                    {ADD_TO_HIT_LIST, 0x061BFE}}));
    EXPECT_EQ(r.s.first(SET_MOTION_FROM_TABLES).d1, 4u);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), BOUNCE_FALL);

    MovementRun later;
    // The entry lies behind the return of the sound call and before SHORT_COUNT, so the tail is
    // run without counting.
    ASSERT_TRUE(later.m.call(0x061B40));
    EXPECT_EQ(later.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
}

TEST(Bounce, TheShortCountIsSigned) {
    // 0x80 - 1 leaves 0x7F, which looks positive, but the overflow makes a signed compare treat it
    // as not greater than zero. COUNT_STEP and LYING_COUNTDOWN test for exact zero instead, so the
    // three must not share one test.
    for (const CountCase& c : SIGNED_COUNTS) {  // $80 - 1 overflows: not greater
        SCOPED_TRACE(int(c.count));
        MovementRun r;
        r.m.write32(ACTOR + HANDLER, SHORT_COUNT);
        r.m.write8(ACTOR + PAUSE_FRAMES, c.count);
        ASSERT_TRUE(r.m.call(SHORT_COUNT));
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), c.ends ? BOUNCE_FALL : SHORT_COUNT);
        EXPECT_EQ(r.s.targets().front(), c.ends ? SET_MOTION_FROM_TABLES : UPDATE_FIGHTER_OBJECT);
    }
}

TEST(Bounce, TheFallLandsWithAllMotionClearedThenLies) {
    for (uint8_t ccr : {IN_THE_AIR, LANDED_AT_ZERO, LANDED_BELOW}) {
        SCOPED_TRACE(int(ccr));
        MovementRun r;
        r.gravity_ccr = ccr;
        r.set_all_motion();
        r.m.write32(ACTOR + ATTACK_BITS, 0x12345678);
        r.m.write32(ACTOR + HANDLER, BOUNCE_FALL);
        // The motion has to be cleared before the object is updated, or the landed actor would be
        // updated with its old speeds; in the air nothing may be cleared.
        r.s.effects[UPDATE_FIGHTER_OBJECT] = [&r, ccr](GameMachine&) {
            EXPECT_EQ(r.cleared_motion().size(), ccr == IN_THE_AIR ? 0u : 7u);
        };
        ASSERT_TRUE(r.m.call(BOUNCE_FALL));
        const bool lands = ccr != IN_THE_AIR;
        std::vector<RecordedCall> expected = {{GRAVITY_STEP, 0x061B62}};
        if (lands) {
            // The effects come after the clears and before the common tail, and only on a landing.
            expected.push_back({SPAWN_SMOKE, 0x061B96});
            expected.push_back({TYPE_SOUND_FOR_STAGE, 0x061B9C});
        }
        expected.push_back({UPDATE_FIGHTER_OBJECT, 0x061BF8});
        expected.push_back({ADD_TO_HIT_LIST, 0x061BFE});
        EXPECT_EQ(r.route(), expected);
        // In the air the attack bits keep the old value; the landing replaces the long as a whole.
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), lands ? 4u : 0x12345678u);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), lands ? LYING : BOUNCE_FALL);
    }
}

TEST(Bounce, EntriesInsideTheLandingClears) {
    MovementRun skip;
    skip.set_all_motion();
    ASSERT_TRUE(skip.m.call(0x061B6C));  // ORI.B #$AC,($3C).W: CLR.L 60(A4) not run
    // VEL_X, VEL_Y and VEL_HEIGHT keep their values, because their clears lie before the entry or
    // are swallowed by it; the later clears still run.
    EXPECT_EQ(skip.cleared_motion(), (std::vector<uint32_t>{AUX_VEL_X, AUX_ACCEL_X, VSPEED, HEIGHT}));
    EXPECT_EQ(skip.m.read32(ACTOR + HANDLER), LYING);

    MovementRun inside;
    inside.set_all_motion();
    inside.m.write32(ACTOR + ATTACK_BITS, 0x12345678);
    inside.m.d(4) = 0x00000001;
    inside.m.a(0) = 0x102000;
    inside.m.write8(0x102000, 0x01);
    ASSERT_TRUE(inside.m.call(0x061B7C));
    // In numbers: 0x0001 | 0x42AC = 0x42AD, and 0xAD | 0xBE = 0xBF in the low byte.
    EXPECT_EQ(inside.m.d(4), 0x42BFu);  // ORI.W #$42AC, then ORI.B #$BE
    EXPECT_EQ(inside.m.read8(0x102000), 0x7D);
    EXPECT_TRUE(inside.cleared_motion().empty());
    // The store of the attack bits is swallowed along with the clears, while the scroll counter
    // and the effects after it are still reached.
    EXPECT_EQ(inside.m.read32(ACTOR + ATTACK_BITS), 0x12345678u);
    EXPECT_EQ(inside.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(inside.route().front(), (RecordedCall{SPAWN_SMOKE, 0x061B96}));
}

TEST(Lying, TheEndedAnimationClearsMotionAndStartsTheCountDown) {
    // 0x7F has every bit but the top one set, so the state must wait on bit 7 alone and not on the
    // byte being other than zero.
    for (uint8_t anim : {0x7F, 0x80}) {
        SCOPED_TRACE(int(anim));
        MovementRun r;
        r.set_all_motion();
        r.m.write8(ACTOR + ANIM_FLAGS, anim);
        r.m.write32(ACTOR + HANDLER, LYING);
        // The clears and the count of 12 must be in place before the new animation is started.
        r.s.effects[START_ACTOR_ANIMATION] = [&r](GameMachine& g) {
            EXPECT_EQ(r.cleared_motion().size(), 7u);
            EXPECT_EQ(g.read8(ACTOR + PAUSE_FRAMES), 12);
        };
        ASSERT_TRUE(r.m.call(LYING));
        const bool ended = anim & 0x80;
        std::vector<RecordedCall> expected;
        if (ended) {
            expected.push_back({START_ACTOR_ANIMATION, 0x061BD2});
            expected.push_back({TYPE_SOUND_FOR_STAGE, 0x061BD8});
        }
        expected.push_back({UPDATE_FIGHTER_OBJECT, 0x061BF8});
        expected.push_back({ADD_TO_HIT_LIST, 0x061BFE});
        EXPECT_EQ(r.route(), expected);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), ended ? LYING_COUNTDOWN : LYING);
        if (ended) {
            // The countdown runs on in the same pass, so the 12 seen at the animation call is
            // already 11 at the end.
            EXPECT_EQ(r.m.read8(ACTOR + PAUSE_FRAMES), 11);
        }
    }
}

}  // namespace
