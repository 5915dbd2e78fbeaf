// The high jump with its drop-to-ground handler, the push slide (start, step, wait and end) and
// the leap start with its step.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "movement_state_fixture.h"

namespace {

using namespace movement_states;

// Checks the high jump, the push slide and the leap from their start routines to the handlers that
// end them. Each start routine runs its calls and leaves its step address in PENDING, with
// SET_TASK_HANDLER called near the end. The step sets the speeds and falls into the following air
// or wait handler in the same pass. MovementRun records each call with its return address, so
// route() fixes both the order and the call sites. Outcomes of GRAVITY_STEP and
// CHECK_PLAYER_REQUEST are injected through flags and effects to choose each branch.
constexpr uint32_t HIGH_JUMP = 0x06154E, HIGH_JUMP_STEP = 0x0615D0, DROP_TO_GROUND = 0x0615F6;
constexpr uint32_t PUSH_SLIDE = 0x06164C, PUSH_SLIDE_STEP = 0x0616EE, PUSH_SLIDE_WAIT = 0x061718;
constexpr uint32_t PUSH_SLIDE_END = 0x061764, REACT_START_B = 0x061792, LEAP_STEP = 0x061820;
constexpr uint32_t LEAP_AIR = 0x061842, LEAP_ACTIONS = 0x061788, REQUEST_BYTES = 0x108A88;

TEST(HighJump, StartsWithTheStepPendingAndItsFirstPassThrowsTheActor) {
    MovementRun r;
    r.dirty_prologue_fields();
    r.m.write8(ACTOR + 175, 0);
    // Must be armed before the call: it checks the prologue fields at the moment STOP_MOTION is
    // reached, when later code has not yet changed them.
    r.expect_prologue_at(STOP_MOTION, false);
    r.expect_action(0x01E2);
    ASSERT_TRUE(r.m.call(HIGH_JUMP));
    const std::vector<RecordedCall> expected = {
        {STOP_MOTION, 0x06156A},     {SET_OBJECT_ACTION, 0x06157E},     {CALL_LINKED, 0x061582},
        {FACE_RELATED, 0x061586},    {TARGET_PLAYER_ENTRY, 0x06159C},   {UPDATE_FIGHTER_OBJECT, 0x0615A2},
        {ADD_TO_HIT_LIST, 0x0615A8}, {SET_TASK_HANDLER, 0x0615C6},      {SET_BYTE_141, 0x0615CA},
        {CHECK_BYTES_137_141, 0x0615CE},
    };
    EXPECT_EQ(r.route(), expected);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00006008u);
    EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
    // The throw has not happened yet; its speeds are set only when this pending step runs.
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), HIGH_JUMP_STEP);

    MovementRun step;
    ASSERT_TRUE(step.m.call(HIGH_JUMP_STEP));
    // The return address 0x0615FA belongs to DROP_TO_GROUND at $0615F6, so the step runs on into
    // that handler without waiting for another pass.
    EXPECT_EQ(step.route(), (std::vector<RecordedCall>{{SET_VEL_X, 0x0615EC}, {SET_UNIT_SPEED, 0x0615F0},
                                                       {PUT_ON_GROUND, 0x0615FA}, {GRAVITY_STEP, 0x061600},
                                                       {UPDATE_FIGHTER_OBJECT, 0x061644},
                                                       {ADD_TO_HIT_LIST, 0x06164A}}));
    // Signed 16.16 values: a horizontal speed of -3.0, a vertical speed of 7.0 and a gravity of
    // 0.40625.
    EXPECT_EQ(step.s.first(SET_VEL_X).d0, 0xFFFD0000u);
    EXPECT_EQ(step.m.read32(ACTOR + VSPEED), 0x00070000u);
    EXPECT_EQ(step.m.read32(ACTOR + GRAVITY), 0x00006800u);
    EXPECT_EQ(step.m.read32(ACTOR + HANDLER), DROP_TO_GROUND);
}

TEST(DropToGround, LandingKeepsVelXAndNeverMarks183) {
    for (uint8_t ccr : {IN_THE_AIR, LANDED_AT_ZERO, LANDED_BELOW}) {
        for (uint8_t byte_175 : {0x00, 0x01}) {
            SCOPED_TRACE(::testing::Message() << int(ccr) << " " << int(byte_175));
            MovementRun r;
            r.gravity_ccr = ccr;
            r.set_all_motion();
            r.m.write8(ACTOR + 175, byte_175);
            r.m.write8(ACTOR + 183, 0x55);
            r.m.write8(ACTOR + 140, 0x44);
            r.m.write8(ACTOR + 236, 0x33);
            // The state bytes must be settled before the next state is chosen: +175 at 0xFF, and
            // +140 and +236 cleared. Checking inside the effect catches a wrong order that the
            // final values would hide.
            r.s.effects[SELECT_NEXT_STATE] = [](GameMachine& g) {
                EXPECT_EQ(g.read8(ACTOR + 175), 0xFF);
                EXPECT_EQ(g.read8(ACTOR + 140) | g.read8(ACTOR + 236), 0);
            };
            ASSERT_TRUE(r.m.call(DROP_TO_GROUND));
            const bool lands = ccr != IN_THE_AIR;
            std::vector<RecordedCall> expected = {{PUT_ON_GROUND, 0x0615FA}, {GRAVITY_STEP, 0x061600}};
            if (lands) expected.push_back({SELECT_NEXT_STATE, 0x061630});
            expected.push_back({UPDATE_FIGHTER_OBJECT, 0x061644});
            expected.push_back({ADD_TO_HIT_LIST, 0x06164A});
            EXPECT_EQ(r.route(), expected);
            // VEL_X is left out on purpose, since this landing keeps the horizontal speed.
            const std::vector<uint32_t> cleared = {VEL_Y, VEL_HEIGHT, AUX_VEL_X, AUX_ACCEL_X, VSPEED, HEIGHT};
            EXPECT_EQ(r.cleared_motion(), lands ? cleared : std::vector<uint32_t>{});
            // Only an airborne pass with +175 at zero marks +183. A landing has already put 0xFF
            // in +175, so the same test fails there even when the byte started at zero.
            EXPECT_EQ(r.m.read8(ACTOR + 183), !lands && byte_175 == 0 ? 1 : 0x55);
            EXPECT_EQ(r.m.read8(ACTOR + 140), lands ? 0 : 0x44);
        }
    }
}

TEST(DropToGround, EntriesInsideTheLandingClears) {
    // ORI.B #$AC,($3C).W: a byte of ROM, read and written back; the CLR.L 60(A4) is skipped.
    MovementRun inside;
    set_ccr(inside.m, LANDED_AT_ZERO);
    inside.set_all_motion();
    ASSERT_TRUE(inside.m.call(0x061604));
    // Two bytes separate these entries: from $061604 the clear of VEL_HEIGHT is swallowed as an
    // operand, while from $061606 it runs normally. Both start too late for VEL_Y.
    EXPECT_EQ(inside.cleared_motion(), (std::vector<uint32_t>{AUX_VEL_X, AUX_ACCEL_X, VSPEED, HEIGHT}));
    EXPECT_EQ(ccr() & 0x08, 0x08);

    MovementRun later;
    later.set_all_motion();
    ASSERT_TRUE(later.m.call(0x061606));
    EXPECT_EQ(later.cleared_motion(), (std::vector<uint32_t>{VEL_HEIGHT, AUX_VEL_X, AUX_ACCEL_X, VSPEED, HEIGHT}));
    EXPECT_EQ(later.s.targets(), (std::vector<uint32_t>{SELECT_NEXT_STATE, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));

    MovementRun bits;
    bits.m.d(3) = 0x00000001;
    ASSERT_TRUE(bits.m.call(0x061646));
    // Entered inside the hit-list call, the remaining bytes only merge 0x20 into D3, and no call
    // is made.
    EXPECT_EQ(bits.m.d(3), 0x21u);
    EXPECT_TRUE(bits.s.calls().empty());
}

struct AttackBitsCase {
    uint8_t byte_226, byte_227;
    uint32_t attack_bits;
};

TEST(PushSlide, StartsWithTheSoundAndAttackBitsByStateBytes) {
    // Bits 3-5 of +226 equal to 4 give 0x80000000 at once; 0xE7 still has 4 there. Otherwise the
    // low two bits of +227 decide: exactly 1 gives 0x10000000, as with 0xFD, and 0, 2 or 3 give
    // 0x80000000.
    const AttackBitsCase cases[] = {
        {0x20, 0x01, 0x80000000}, {0xE7, 0x01, 0x80000000},  // bits 3-5 equal to 4: +227 not read
        {0x18, 0x01, 0x10000000}, {0x00, 0xFD, 0x10000000},
        {0x18, 0x00, 0x80000000}, {0x18, 0x02, 0x80000000}, {0x18, 0x03, 0x80000000},
    };
    for (const AttackBitsCase& c : cases) {
        for (uint8_t byte_175 : {0x00, 0xEE}) {
            SCOPED_TRACE(::testing::Message() << std::hex << int(c.byte_226) << " " << int(c.byte_227) << " "
                                              << int(byte_175));
            MovementRun r;
            r.dirty_prologue_fields();
            r.m.write8(ACTOR + 175, byte_175);
            r.m.write8(ACTOR + 183, 0x55);
            r.expect_prologue_at(STOP_AND_CONTINUE, false);
            r.m.write8(ACTOR + 226, c.byte_226);
            r.m.write8(ACTOR + 227, c.byte_227);
            ASSERT_TRUE(r.m.call(PUSH_SLIDE));
            const std::vector<RecordedCall> expected = {
                {STOP_AND_CONTINUE, 0x061668},     {CALL_LINKED, 0x06166C},     {QUEUE_SOUND, 0x061676},
                {FACE_RELATED, 0x06167A},          {TARGET_PLAYER_ENTRY, 0x0616B4}, {SPAWN_HIT_SPARK, 0x0616BA},
                {UPDATE_FIGHTER_OBJECT, 0x0616C0}, {ADD_TO_HIT_LIST, 0x0616C6}, {SET_TASK_HANDLER, 0x0616E4},
                {SET_BYTE_141, 0x0616E8},          {CHECK_BYTES_137_141, 0x0616EC},
            };
            EXPECT_EQ(r.route(), expected);
            EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1AD8u);
            EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), c.attack_bits);
            EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00008000u);
            // A nonzero +175 leaves the 0x55 seed in place, so +183 is written only when +175 is
            // zero.
            EXPECT_EQ(r.m.read8(ACTOR + 183), byte_175 ? 0x55 : 1);
            // The shake state runs first and the slide step waits in PENDING until it is done.
            EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT_STATE_HANDLER);
            EXPECT_EQ(r.m.read32(ACTOR + PENDING), PUSH_SLIDE_STEP);
        }
    }
}

TEST(PushSlide, TheStepSlidesAgainstTheFacing) {
    for (uint8_t facing : {0x00, 0x01, 0x80}) {
        SCOPED_TRACE(int(facing));
        MovementRun r;
        r.m.write8(ACTOR + FACING, facing);
        r.m.write32(ACTOR + AUX_VEL_X, 1);
        ASSERT_TRUE(r.m.call(PUSH_SLIDE_STEP));
        EXPECT_EQ(r.route().front(), (RecordedCall{SPAWN_EFFECT, 0x0616F4}));
        // Facing is tested for zero or nonzero as a whole byte, so 0x01 and 0x80 act alike. The
        // acceleration has the opposite sign and divides the speed exactly: $183F * 32 = $307E0.
        // Adding it 32 times therefore lands on zero, which the wait handler needs to finish.
        EXPECT_EQ(r.m.read32(ACTOR + AUX_VEL_X), facing ? 0x000307E0u : 0xFFFCF820u);
        EXPECT_EQ(r.m.read32(ACTOR + AUX_ACCEL_X), facing ? 0xFFFFE7C1u : 0x0000183Fu);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), PUSH_SLIDE_WAIT);  // aux_vel_x not zero
        // The request check comes second, right after the effect, because the step runs on into
        // the wait handler in the same pass.
        EXPECT_EQ(r.s.targets()[1], CHECK_PLAYER_REQUEST);
    }
}

TEST(PushSlide, TheWaitEndsWhenAuxVelXIsExactlyZero) {
    // The nonzero values each fill just one half of the long, so testing a single word would end
    // the slide too early for one of them.
    for (uint32_t aux_vel_x : {0x00000000u, 0x00000001u, 0xFFFF0000u}) {
        for (uint8_t byte_175 : {0x00, 0xFF}) {
            SCOPED_TRACE(::testing::Message() << std::hex << aux_vel_x << " " << int(byte_175));
            MovementRun r;
            // Stands for no pending request: D0 is zero and Z is set.
            r.s.effects[CHECK_PLAYER_REQUEST] = [](GameMachine& g) {
                g.d(0) = 0;
                set_ccr(g, 0x04);
            };
            r.m.write32(ACTOR + HANDLER, PUSH_SLIDE_WAIT);
            r.m.write32(ACTOR + AUX_VEL_X, aux_vel_x);
            r.m.write8(ACTOR + 175, byte_175);
            ASSERT_TRUE(r.m.call(PUSH_SLIDE_WAIT));
            EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{CHECK_PLAYER_REQUEST, 0x06171E},
                                                            {UPDATE_FIGHTER_OBJECT, 0x06173C},
                                                            {ADD_TO_HIT_LIST, 0x061742},
                                                            {PUSH_RELATED, 0x061752}}));
            // Only the handler changes on the last pass; the update, hit-list and push calls still
            // run, and the end routine follows on the next pass.
            EXPECT_EQ(r.m.read32(ACTOR + HANDLER), aux_vel_x ? PUSH_SLIDE_WAIT : PUSH_SLIDE_END);
            EXPECT_EQ(r.m.read8(ACTOR + 183), byte_175 ? 0 : 1);
        }
    }
}

TEST(PushSlide, ATakenRequestMarksThePlayersByteAndDispatchesIt) {
    for (uint8_t player : {0, 1}) {
        SCOPED_TRACE(int(player));
        MovementRun r;
        // Stands for a taken request: D0 is negative and N is set.
        r.s.effects[CHECK_PLAYER_REQUEST] = [](GameMachine& g) {
            g.d(0) = 0xFFFFFFFF;
            set_ccr(g, 0x08);
        };
        r.m.write8(ACTOR + PLAYER_INDEX, player);
        // One word write clears the bytes of both players, so a mark on the wrong side would show.
        r.m.write16(REQUEST_BYTES, 0);
        r.m.write32(ACTOR + HANDLER, PUSH_SLIDE_WAIT);
        ASSERT_TRUE(r.m.call(PUSH_SLIDE_WAIT));
        // The dispatcher sees the caller's own return address, so it is reached by a jump and
        // returns past the wait handler. That is why no update or hit-list call follows.
        EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{CHECK_PLAYER_REQUEST, 0x06171E},
                                                        {DISPATCH_REQUESTED, GameMachine::RETURN_SENTINEL}}));
        EXPECT_EQ(r.m.read8(REQUEST_BYTES + player), 0xFF);
        EXPECT_EQ(r.m.read8(REQUEST_BYTES + 1 - player), 0x00);
        // D0 held all ones after the check, so this proves that it is reloaded with the player
        // index as a full long.
        EXPECT_EQ(r.s.first(DISPATCH_REQUESTED).d0, player);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), PUSH_SLIDE_WAIT);
    }
}

TEST(PushSlide, TheEndClearsTheStateBytesAndHandsBackToTheFighter) {
    MovementRun r;
    for (uint32_t field : {175u, 140u, 171u, 170u, 236u, 230u, 231u}) r.m.write8(ACTOR + field, 0xEE);
    r.m.write8(ACTOR + 206, 0xFF);
    ASSERT_TRUE(r.m.call(PUSH_SLIDE_END));
    EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{STOP_FIGHTER_MOTION, GameMachine::RETURN_SENTINEL}}));
    for (uint32_t field : {175u, 140u, 171u, 170u, 236u, 230u, 231u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    // Bits 6 and 7 are cleared and the rest kept: 0xFF becomes 0x3F, and below 0xC1 becomes 0x01.
    EXPECT_EQ(r.m.read8(ACTOR + 206), 0x3F);

    MovementRun last;
    last.m.write8(ACTOR + 175, 0xEE);
    last.m.write8(ACTOR + 206, 0xC1);
    // This entry lies past the byte clears, so +175 keeps its seed and only the mask on +206 takes
    // effect.
    ASSERT_TRUE(last.m.call(0x06177C));
    EXPECT_EQ(last.m.read8(ACTOR + 175), 0xEE);
    EXPECT_EQ(last.m.read8(ACTOR + 206), 0x01);
}

TEST(ReactStartB, TheLeapActionByBits0And1Of227) {
    for (uint8_t byte_227 : {0x00, 0x05, 0x02, 0xFF}) {
        SCOPED_TRACE(int(byte_227));
        MovementRun r;
        r.m.patch_rom(LEAP_ACTIONS, {0x0101, 0x0202, 0x0303, 0x0404});
        r.dirty_prologue_fields();
        r.m.write8(ACTOR + 175, 0);
        r.m.write8(ACTOR + 227, byte_227);
        r.expect_prologue_at(STOP_MOTION, false);
        // Rebuilds the patched table entry from the low two bits: 0x05 gives index 1 and 0x0202,
        // 0xFF gives index 3 and 0x0404.
        r.expect_action(0x0101 * ((byte_227 & 3) + 1));
        ASSERT_TRUE(r.m.call(REACT_START_B));
        const std::vector<RecordedCall> expected = {
            {STOP_MOTION, 0x0617AE},         {SET_OBJECT_ACTION, 0x0617C8},     {CALL_LINKED, 0x0617CC},
            {FACE_RELATED, 0x0617D0},        {TARGET_PLAYER_ENTRY, 0x0617E6},   {SPAWN_HIT_SPARK, 0x0617EC},
            {UPDATE_FIGHTER_OBJECT, 0x0617F2}, {ADD_TO_HIT_LIST, 0x0617F8},     {SET_TASK_HANDLER, 0x061816},
            {SET_BYTE_141, 0x06181A},        {CHECK_BYTES_137_141, 0x06181E},
        };
        EXPECT_EQ(r.route(), expected);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00006000u);
        EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), LEAP_STEP);
    }
}

TEST(ReactStartB, EntriesInsideTheClosing) {
    MovementRun d1;
    // Junk that must not reach the call, since D1 is loaded again after the merge. The +183 seed
    // also survives, because the marking lies before this entry.
    d1.m.d(1) = 0x12345600;
    d1.m.write8(ACTOR + 183, 0x55);
    ASSERT_TRUE(d1.m.call(0x061800));  // ORI.B #$B7,D1, then D1 reloaded
    EXPECT_EQ(d1.s.first(SET_TASK_HANDLER).d0, REACT_STATE_HANDLER);
    EXPECT_EQ(d1.s.first(SET_TASK_HANDLER).d1, LEAP_STEP);
    EXPECT_EQ(d1.m.read8(ACTOR + 183), 0x55);

    MovementRun a2;
    a2.m.a(2) = 0x102001;
    a2.m.d(0) = 0x00060522;
    ASSERT_TRUE(a2.m.call(0x061808));  // BTST D2,-(A2)
    // A byte-sized bit test with predecrement lowers A2 by one and does not write memory.
    EXPECT_EQ(a2.m.a(2), 0x102000u);
    EXPECT_EQ(a2.s.first(SET_TASK_HANDLER).d1, LEAP_STEP);

    MovementRun d6;
    d6.m.d(6) = 0x00000001;
    d6.m.d(0) = 0x11111111;
    d6.m.d(1) = 0x22222222;
    ASSERT_TRUE(d6.m.call(0x06180C));  // ORI.B #$20,D6, then the call with D0 and D1 as found
    EXPECT_EQ(d6.m.d(6), 0x21u);
    // Both loads lie before this entry, so whatever the registers held is passed on as the
    // handlers.
    EXPECT_EQ(d6.s.first(SET_TASK_HANDLER).d0, 0x11111111u);
    EXPECT_EQ(d6.s.first(SET_TASK_HANDLER).d1, 0x22222222u);
    EXPECT_EQ(d6.route().back(), (RecordedCall{CHECK_BYTES_137_141, 0x06181E}));
}

struct LeapPassCase {
    uint8_t ccr;
    uint16_t vel_height;  // its integer part after the pass
    uint8_t byte_175;
    bool marks_183;
};

TEST(LeapStep, ThrowsTheActorThenMarks183OnlyWhileRisingOrLevel) {
    MovementRun first;
    ASSERT_TRUE(first.m.call(LEAP_STEP));
    // The gravity call returns to $061848, inside LEAP_AIR at $061842, so the first air pass
    // follows the throw at once.
    EXPECT_EQ(first.route(), (std::vector<RecordedCall>{{SET_VEL_X, 0x06183C}, {GRAVITY_STEP, 0x061848},
                                                        {UPDATE_FIGHTER_OBJECT, 0x061882},
                                                        {ADD_TO_HIT_LIST, 0x061888}}));
    // In signed 16.16 the throw is -1.5 across and 6.5 up, with a gravity of 0.3125.
    EXPECT_EQ(first.s.first(SET_VEL_X).d0, 0xFFFE8000u);
    EXPECT_EQ(first.m.read32(ACTOR + VSPEED), 0x00068000u);
    EXPECT_EQ(first.m.read32(ACTOR + GRAVITY), 0x00005000u);
    EXPECT_EQ(first.m.read32(ACTOR + HANDLER), LEAP_AIR);

    // The sign of the speed word decides: 0x7FFF still counts as rising and 0x8000 as falling. A
    // nonzero +175 blocks the mark even at a rising speed.
    const LeapPassCase cases[] = {
        {IN_THE_AIR, 0x0000, 0x00, true},  {IN_THE_AIR, 0x7FFF, 0x00, true}, {IN_THE_AIR, 0x8000, 0x00, false},
        {IN_THE_AIR, 0xFFFF, 0x00, false}, {IN_THE_AIR, 0x0001, 0x01, false},
        {LANDED_AT_ZERO, 0x0001, 0x00, false},  // the landing has set +175
    };
    for (const LeapPassCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.ccr) << " " << c.vel_height << " " << int(c.byte_175));
        MovementRun r;
        r.gravity_ccr = c.ccr;
        r.set_all_motion();
        r.m.write16(ACTOR + VEL_HEIGHT, c.vel_height);
        r.m.write8(ACTOR + 175, c.byte_175);
        r.m.write8(ACTOR + 183, 0x55);
        r.m.write8(ACTOR + 140, 0x44);
        r.m.write8(ACTOR + 236, 0x33);
        const bool lands = c.ccr != IN_THE_AIR;
        // With the speed left at zero the actor would count as level. Restoring 1 makes it rise,
        // so only the 0xFF in +175 can be what prevents the mark.
        if (lands)  // the step's own clear leaves +60 zero; the update puts the speed back
            r.s.effects[UPDATE_FIGHTER_OBJECT] = [c](GameMachine& g) { g.write16(ACTOR + VEL_HEIGHT, c.vel_height); };
        ASSERT_TRUE(r.m.call(LEAP_AIR));
        EXPECT_EQ(r.m.read8(ACTOR + 183), c.marks_183 ? 1 : 0x55);
        if (lands) {
            // With VEL_HEIGHT, which the update refilled, the landing clears seven fields, one
            // more than the landing of the high jump.
            EXPECT_EQ(r.cleared_motion().size(), 6u);  // all but the speed the update wrote
            EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
            EXPECT_EQ(r.m.read8(ACTOR + 140), 0);
            EXPECT_EQ(r.m.read8(ACTOR + 236), 0);
            EXPECT_EQ(r.route()[1], (RecordedCall{SELECT_NEXT_STATE, 0x06187C}));
        } else {
            EXPECT_EQ(r.m.read8(ACTOR + 140), 0x44);
            EXPECT_EQ(r.m.read8(ACTOR + 236), 0x33);
            // In the air there are just the gravity step, the update and the hit-list call.
            EXPECT_EQ(r.s.targets().size(), 3u);
        }
    }
}

}  // namespace
