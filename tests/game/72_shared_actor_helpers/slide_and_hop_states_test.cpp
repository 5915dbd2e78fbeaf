// The push-back reaction start with its slide, and the hop state: its two starts, the sound
// step, the count-down and the air step.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "movement_state_fixture.h"

namespace {

using namespace movement_states;

// Runs routines of the emulated machine by program address and checks the calls they make, with
// their return addresses, and the actor fields they leave. The reaction and hop starts put a
// shared reaction handler in HANDLER and their own next step in PENDING; the tests then enter that
// step directly instead of playing the reaction through. From there the push-back start runs into
// its slide, and the sound step runs into the hop step, whose count leads to the air step. A fresh
// MovementRun per case keeps fields from leaking between cases.
constexpr uint32_t REACT_START_A = 0x0612F4, PUSHBACK_START = 0x061378, PUSHBACK_SLIDE = 0x06139C;
constexpr uint32_t HOP_WITH_SOUND = 0x0613D2, HOP = 0x061466, HOP_SOUND_STEP = 0x061458, HOP_STEP = 0x0614EC;
constexpr uint32_t HOP_COUNT = 0x06151A, HOP_AIR = 0x061526;

TEST(ReactStartA, PushesBackWithTheSlidePendingBehindTheShake) {
    MovementRun r;
    r.dirty_prologue_fields();
    r.expect_prologue_at(STOP_MOTION, false);
    r.expect_action(0x0252);
    ASSERT_TRUE(r.m.call(REACT_START_A));
    const std::vector<RecordedCall> expected = {
        {STOP_MOTION, 0x061310},     {SET_OBJECT_ACTION, 0x061320},     {CALL_LINKED, 0x061324},
        {FACE_RELATED, 0x061328},    {TARGET_PLAYER_ENTRY, 0x06133E},   {SPAWN_HIT_SPARK, 0x061344},
        {UPDATE_FIGHTER_OBJECT, 0x06134A}, {ADD_TO_HIT_LIST, 0x061350}, {SET_TASK_HANDLER, 0x06136E},
        {SET_BYTE_141, 0x061372},    {CHECK_BYTES_137_141, 0x061376},
    };
    EXPECT_EQ(r.route(), expected);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00002000u);
    // Byte +183 follows whether +175 was zero on entry: it is 0 here, and 1 in the hop starts'
    // test, which writes 0 to +175 first.
    EXPECT_EQ(r.m.read8(ACTOR + 183), 0);  // +175 was $EE
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT_STATE_HANDLER);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), PUSHBACK_START);
}

TEST(ReactStartA, InsideTheAttackBitsStoreD0IsOredAndTheBitsKept) {
    MovementRun r;
    r.m.d(0) = 0xFFFF0041;
    r.m.write32(ACTOR + ATTACK_BITS, 0x12345678);
    // The entry lies two bytes past 0x061328, where FACE_RELATED returns, so it lands inside the
    // instruction that stores ATTACK_BITS. That store never happens and the old value must
    // survive, while the later store of ATTACK_FLAGS still runs.
    ASSERT_TRUE(r.m.call(0x06132A));
    EXPECT_EQ(r.s.first(TARGET_PLAYER_ENTRY).return_address, 0x06133Eu);
    // 0x41 | 0xBE = 0xFF in the low byte. Both operations are byte sized, so the upper 24 bits of
    // D0 pass through unchanged.
    EXPECT_EQ(r.s.first(TARGET_PLAYER_ENTRY).d0, 0xFFFF00FFu);  // OR.B D0,D0 then ORI.B #$BE
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x12345678u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00002000u);
}

// Speeds are 16.16 fixed point: 0xFFFC0000 is -4.0 and 0x00008000 is +0.5. The acceleration has
// the opposite sign to the speed, so it works as a brake that would use up 4.0 in eight steps.
struct PushbackCase {
    uint8_t facing;
    uint32_t aux_vel_x, aux_accel_x;
};

TEST(PushbackSlide, SpeedsAgainstTheFacingThenSlidesUntilTheAnimationEnds) {
    // Facing is tested as a whole byte against zero. 0x01 has a clear sign bit and 0x80 has a
    // clear bit 0, yet both must give the mirrored pair, so a test of either single bit would fail
    // here.
    const PushbackCase cases[] = {{0x00, 0xFFFC0000, 0x00008000},
                                  {0x01, 0x00040000, 0xFFFF8000},
                                  {0x80, 0x00040000, 0xFFFF8000}};
    for (const PushbackCase& c : cases) {
        SCOPED_TRACE(int(c.facing));
        MovementRun r;
        r.m.write8(ACTOR + FACING, c.facing);
        ASSERT_TRUE(r.m.call(PUSHBACK_START));
        EXPECT_EQ(r.m.read32(ACTOR + AUX_VEL_X), c.aux_vel_x);
        EXPECT_EQ(r.m.read32(ACTOR + AUX_ACCEL_X), c.aux_accel_x);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), PUSHBACK_SLIDE);
        EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{UPDATE_FIGHTER_OBJECT, 0x0613CA},
                                                        {ADD_TO_HIT_LIST, 0x0613D0}}));
        // X is bit 4 of the condition codes, and the shift drops N, Z, V and C below it. NEG sets
        // X for a nonzero operand; with facing 0 nothing is negated and X is expected clear.
        EXPECT_EQ(ccr() >> 4, c.facing ? 1 : 0);  // the second NEG leaves X set
    }
}

TEST(PushbackSlide, TheEndOfTheAnimationClearsAllMotionBeforeTheNextState) {
    // Bit 7 alone marks the end of the animation: 0x7F has all the other bits set and must still
    // keep sliding.
    for (uint8_t anim : {0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(int(anim));
        MovementRun r;
        r.m.write8(ACTOR + ANIM_FLAGS, anim);
        r.set_all_motion();
        // This check runs at the moment the next state is selected, so it proves the order:
        // clearing the seven motion fields after the call would wipe whatever the new state had
        // set up. The route comparison below makes sure the call really takes place.
        r.s.effects[SELECT_NEXT_STATE] = [&r](GameMachine&) { EXPECT_EQ(r.cleared_motion().size(), 7u); };
        ASSERT_TRUE(r.m.call(PUSHBACK_SLIDE));
        const bool ended = anim & 0x80;
        std::vector<RecordedCall> expected;
        // The ended case does not return early. It selects the next state and then goes through
        // the same update and hit list calls as a sliding pass.
        if (ended) expected.push_back({SELECT_NEXT_STATE, 0x0613C4});
        expected.push_back({UPDATE_FIGHTER_OBJECT, 0x0613CA});
        expected.push_back({ADD_TO_HIT_LIST, 0x0613D0});
        EXPECT_EQ(r.route(), expected);
        EXPECT_EQ(r.cleared_motion().size(), ended ? 7u : 0u);
    }
}

// The slide's start and its per-pass handler each run as one block up to their first call: the
// update while the animation runs, actor_select_next_state once it has ended.
TEST(PushbackSlide, OneBlockRunsOnToTheFirstCall) {
    const struct {
        uint32_t entry;
        uint8_t anim;
        uint32_t call, return_address;
    } cases[] = {{PUSHBACK_START, 0x00, UPDATE_FIGHTER_OBJECT, 0x0613CA},
                 {PUSHBACK_SLIDE, 0x00, UPDATE_FIGHTER_OBJECT, 0x0613CA},
                 {PUSHBACK_SLIDE, 0x80, SELECT_NEXT_STATE, 0x0613C4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry << " " << int(c.anim));
        MovementRun r;
        r.m.write8(ACTOR + ANIM_FLAGS, c.anim);
        // run_block stops on arrival at the first call, before the called routine does anything,
        // so the return address is still on top of the stack at A7.
        r.m.run_block(c.entry);
        EXPECT_EQ(r.m.pc(), c.call);
        EXPECT_EQ(r.m.read32(r.m.a(7)), c.return_address);
    }
}

// The two starts make the same calls in the same order, so the return addresses are what tells
// which copy of the code ran.
struct HopStart {
    uint32_t entry;
    uint32_t step;
    std::vector<uint32_t> returns;  // of the eleven calls in order
};

TEST(HopStart, BothStartsInstallTheirStepAndStoreTheFlagsLast) {
    const HopStart starts[] = {
        {HOP_WITH_SOUND, HOP_SOUND_STEP,
         {0x0613EE, 0x0613FE, 0x061402, 0x061406, 0x061414, 0x06141A, 0x061420, 0x06143E, 0x06144A, 0x06144E}},
        {HOP, HOP_STEP,
         {0x061482, 0x061492, 0x061496, 0x06149A, 0x0614A8, 0x0614AE, 0x0614B4, 0x0614D2, 0x0614DE, 0x0614E2}},
    };
    const uint32_t targets[] = {STOP_MOTION,           SET_OBJECT_ACTION, CALL_LINKED,      FACE_RELATED,
                                TARGET_PLAYER_ENTRY,   UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SET_TASK_HANDLER,
                                SET_BYTE_141,          CHECK_BYTES_137_141};
    for (const HopStart& h : starts) {
        // Only 0xFF in +137 cuts the start short: it then ends after the eighth call,
        // SET_TASK_HANDLER, and ATTACK_FLAGS keeps 0xFFFFFF1F. 0xFE and 0x7F guard against a test
        // of the sign or of a few bits.
        for (uint8_t byte_137 : {0x00, 0x7F, 0xFE, 0xFF}) {
            SCOPED_TRACE(::testing::Message() << std::hex << h.entry << " " << int(byte_137));
            MovementRun r;
            r.dirty_prologue_fields();
            r.m.write8(ACTOR + 175, 0);
            r.m.write8(ACTOR + 137, byte_137);
            r.expect_prologue_at(STOP_MOTION, false);
            r.expect_action(0x0253);
            r.s.effects[SET_TASK_HANDLER] = [](GameMachine& g) {
                EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0xFFFFFF1Fu);  // not yet stored
            };
            ASSERT_TRUE(r.m.call(h.entry));
            std::vector<RecordedCall> expected;
            const size_t calls = byte_137 == 0xFF ? 8 : 10;
            for (size_t i = 0; i < calls; ++i) expected.push_back({targets[i], h.returns[i]});
            EXPECT_EQ(r.route(), expected);
            EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
            EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), byte_137 == 0xFF ? 0xFFFFFF1Fu : 0x00006000u);
            EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
            EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT_STATE_HANDLER);
            EXPECT_EQ(r.m.read32(ACTOR + PENDING), h.step);
        }
    }
}

TEST(HopStart, EntriesInsideTheStart) {
    MovementRun action;
    action.m.d(0) = 0x00000001;
    // The four-byte ORI.B ends at 0x0613FE, where SET_OBJECT_ACTION normally returns, so that call
    // is skipped and CALL_LINKED comes first. 0x01 | 0xDC = 0xDD.
    ASSERT_TRUE(action.m.call(0x0613FA));  // ORI.B #$DC,D0, then the rest of the start
    EXPECT_EQ(action.s.first(CALL_LINKED).d0, 0x000000DDu);
    EXPECT_EQ(action.s.first(CALL_LINKED).return_address, 0x061402u);
    EXPECT_EQ(action.s.targets().front(), CALL_LINKED);

    // MOVEA.L D4,A7: the call that follows pushes its return address below D4.
    MovementRun stack;
    stack.m.d(4) = 0x10F000;
    // run_block is used because the stack pointer is replaced: the run ends at the call, so
    // nothing has to return through the new stack. The push goes to 0x10F000 - 4 = 0x10EFFC.
    stack.m.run_block(0x061400);
    EXPECT_EQ(stack.m.a(7), 0x10EFFCu);
    EXPECT_EQ(stack.m.read32(0x10EFFC), 0x061406u);
    EXPECT_EQ(stack.m.pc(), FACE_RELATED);

    MovementRun closing;
    closing.m.write8(ACTOR + 183, 0x55);
    closing.m.write8(ACTOR + 137, 0xFF);
    // This entry comes after the store of +183, so the marker 0x55 stays, and 0xFF in +137 ends
    // the routine right after the handler is set.
    ASSERT_TRUE(closing.m.call(0x06142C));
    EXPECT_EQ(closing.route(), (std::vector<RecordedCall>{{SET_TASK_HANDLER, 0x06143E}}));
    EXPECT_EQ(closing.m.read32(ACTOR + PENDING), HOP_SOUND_STEP);
    EXPECT_EQ(closing.m.read8(ACTOR + 183), 0x55);
}

TEST(HopStep, TheSoundStepQueuesOnceThenTheHopCountsTwelvePasses) {
    MovementRun r;
    // A stale count must be overwritten. The hop step also runs into the count within the same
    // pass, so the 11 read below is twelve less one.
    r.m.write8(ACTOR + PAUSE_FRAMES, 0x99);
    ASSERT_TRUE(r.m.call(HOP_SOUND_STEP));
    EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{QUEUE_SOUND, 0x061462}, {SET_GRAVITY_FOR_TYPE, 0x0614F2},
                                                    {SET_VEL_X, 0x06150E}, {UPDATE_FIGHTER_OBJECT, 0x061546},
                                                    {ADD_TO_HIT_LIST, 0x06154C}}));
    EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1A20u);
    EXPECT_EQ(r.s.first(SET_VEL_X).d0, 0xFFFC0000u);
    EXPECT_EQ(r.m.read32(ACTOR + VEL_HEIGHT), 0x00008000u);
    EXPECT_EQ(r.m.read32(ACTOR + VSPEED), 0x00008000u);
    EXPECT_EQ(r.m.read8(ACTOR + PAUSE_FRAMES), 11);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), HOP_COUNT);
    // Passes 2 to 12 only count; the 13th switches to the air step and runs it.
    for (int pass = 2; pass <= 12; ++pass) {
        r.s.frame();
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST})) << pass;
    }
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), HOP_COUNT);
    r.s.frame();
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), HOP_AIR);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
}

TEST(HopStep, TheCountIsSigned) {
    // The sign of the decremented byte decides. 0x00 becomes 0xFF and ends, but 0x80 becomes 0x7F
    // and goes on, although as a signed subtraction it overflowed; a signed less-than branch would
    // end there.
    const CountCase cases[] = {{0x00, true}, {0x01, false}, {0x02, false}, {0x80, false},
                               {0x81, true}, {0xFF, true}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(int(c.count));
        MovementRun r;
        r.m.write8(ACTOR + PAUSE_FRAMES, c.count);
        r.m.write32(ACTOR + HANDLER, HOP_COUNT);
        ASSERT_TRUE(r.m.call(HOP_COUNT));
        EXPECT_EQ(r.m.read8(ACTOR + PAUSE_FRAMES), uint8_t(c.count - 1));
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), c.ends ? HOP_AIR : HOP_COUNT);
        EXPECT_EQ(r.s.targets().front(), c.ends ? GRAVITY_STEP : UPDATE_FIGHTER_OBJECT);
    }
    MovementRun inside;
    inside.m.d(6) = 0x00000001;
    inside.m.write8(ACTOR + PAUSE_FRAMES, 5);
    // The address operand 0x0006151A of the handler store reads as an ORI.B to D6 when entered
    // here. It ends exactly at HOP_COUNT, so the count runs once, 5 to 4, and 0x01 | 0x1A = 0x1B.
    ASSERT_TRUE(inside.m.call(0x061516));  // ORI.B #$1A,D6, then the count
    EXPECT_EQ(inside.m.d(6), 0x1Bu);
    EXPECT_EQ(inside.m.read8(ACTOR + PAUSE_FRAMES), 4);
}

TEST(HopStep, LandingClearsOnlyTheHeightAndItsSpeed) {
    for (uint8_t ccr : {IN_THE_AIR, LANDED_AT_ZERO, LANDED_BELOW}) {
        SCOPED_TRACE(int(ccr));
        MovementRun r;
        r.gravity_ccr = ccr;
        r.set_all_motion();
        // Height and its speed must already be zero when the gravity for the type is set. The
        // other motion fields are left for the next state, unlike the end of the push-back slide,
        // which clears seven.
        r.s.effects[SET_GRAVITY_FOR_TYPE] = [&r](GameMachine&) {
            EXPECT_EQ(r.cleared_motion(), (std::vector<uint32_t>{VEL_HEIGHT, HEIGHT}));
        };
        ASSERT_TRUE(r.m.call(HOP_AIR));
        const bool lands = ccr != IN_THE_AIR;
        std::vector<RecordedCall> expected = {{GRAVITY_STEP, 0x06152C}};
        if (lands) {
            expected.push_back({SET_GRAVITY_FOR_TYPE, 0x06153C});
            expected.push_back({SELECT_NEXT_STATE, 0x061540});
        }
        expected.push_back({UPDATE_FIGHTER_OBJECT, 0x061546});
        expected.push_back({ADD_TO_HIT_LIST, 0x06154C});
        EXPECT_EQ(r.route(), expected);
        EXPECT_EQ(r.cleared_motion(), (lands ? std::vector<uint32_t>{VEL_HEIGHT, HEIGHT} : std::vector<uint32_t>{}));
    }
}

}  // namespace
