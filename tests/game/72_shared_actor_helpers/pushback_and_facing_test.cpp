// The push-back hit reaction with its continuation and handler, the hand-over to the fighter
// state, and the facing and countdown subroutines.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hit_state_fixture.h"

namespace {

using namespace hit_states;

// Each case calls an entry address of the 68000 code, or runs one pass of it as a handler, then
// checks the actor's fields, the registers and the recorded service calls. The reaction is a chain
// of handlers: PUSHBACK_START hands PUSHBACK_CONTINUE to SET_TASK_HANDLER, the continuation
// installs PUSHBACK, and that one installs ENTER_FIGHTER_STATE, which ends in FIGHTER_HANDLER.
// Runs are built anew for each case, so fields must be written before the call. The facing and
// countdown tests use the plain HitStateRun, because FACE_RELATED has to run its own code there
// instead of being recorded.
constexpr uint32_t PUSHBACK_START = 0x0621C4, PUSHBACK_INSIDE_EVENT = 0x062200;
constexpr uint32_t PUSHBACK_INSIDE_STORE = 0x062218, PUSHBACK_CONTINUE = 0x06226C, PUSHBACK = 0x06227E;
constexpr uint32_t ENTER_FIGHTER_STATE = 0x0622E2, FIGHTER_HANDLER = 0x039F1C, PUSHBACK_MOTION = 0x0622F2;
constexpr uint32_t PUSHBACK_SPEEDS = 0x06230A, FACE_FIRST = 0x06235C, COUNT_DOWN_232 = 0x06237E;

struct PushbackRun : HitStateRun {
    PushbackRun()
        : HitStateRun({FACE_RELATED, RESET_ACTOR_LINKS, LOOKUP_2C0480, SET_BYTE_141, CHECK_BYTES_137_141,
                       SPAWN_CHILD_TASK_B, PUSH_RELATED_OBJECT, RESET_FIGHTER_MOTION, FIGHTER_HANDLER,
                       SET_AUX_MOTION_FROM_TABLE}) {
        // The start passes this D0 on as its object action, so 0x01B4 must turn up again in
        // actions().
        s.effects[LOOKUP_2C0480] = [](GameMachine& g) { g.d(0) = 0x0000'01B4; };
    }
};

TEST(PushbackReaction, TheStartFacesChoosesTheDepthModeAndHandsOver) {
    struct Case {
        uint8_t byte_226;
        uint8_t mode;
    };
    // The mode is 3 minus the number in bits 1 and 2 of +226: 0x02 gives 3 - 1 = 2 and 0x06 gives
    // 3 - 3 = 0. 0xF9 has both bits clear, so the other bits must not matter and the mode is 3.
    for (const Case c : {Case{0x00, 3}, Case{0x02, 2}, Case{0x04, 1}, Case{0x06, 0}, Case{0xF9, 3}}) {
        PushbackRun r;
        r.m.write8(ACTOR + BYTE_226, c.byte_226);
        r.m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
        ASSERT_TRUE(r.m.call(PUSHBACK_START));
        EXPECT_EQ(r.byte(DEPTH_MODE), c.mode) << int(c.byte_226);
        EXPECT_EQ(r.targets(),
                  (std::vector<uint32_t>{RESET_ACTOR_LINKS, LOOKUP_2C0480, SET_OBJECT_ACTION, CALL_LINKED, QUEUE_SOUND,
                                         MOVE_PLAYER_EVENT_BYTE, FACE_RELATED, SET_AUX_MOTION_FROM_TABLE,
                                         UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SET_TASK_HANDLER, TARGET_PLAYER_ENTRY,
                                         SPAWN_HIT_SPARK, SET_BYTE_141, CHECK_BYTES_137_141}));
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x01B4}));
        EXPECT_TRUE(r.every_action_flagged());
        // D0 carries the handler to run now and D1 the one that follows it, so swapping the two
        // would break the chain.
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d0, REACT_STATE_HANDLER);
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d1, PUSHBACK_CONTINUE);
        // The flags begin as all ones, so this value shows that the long is overwritten and not
        // merely masked.
        EXPECT_EQ(r.field32(ATTACK_FLAGS), 0x00000010u);
    }
}

// What reset_actor_links finds: A3 the first related object, the three action bytes cleared
// beside +169 and +173, and only bits 5-7 of +205 cleared, while a later step overwrites the long.
TEST(PushbackReaction, TheFieldsAreSetBeforeTheLinksAreReset) {
    PushbackRun r;
    uint32_t a3 = 0;
    std::vector<uint8_t> bytes;
    uint32_t long_202 = 0;
    // The fields are sampled while the call is being made, since ATTACK_FLAGS holds another value
    // once the start returns.
    r.s.effects[RESET_ACTOR_LINKS] = [&](GameMachine& g) {
        a3 = g.a(3);
        for (uint32_t at = 169; at <= 173; ++at) bytes.push_back(g.read8(ACTOR + at));
        long_202 = g.read32(ACTOR + ATTACK_FLAGS);
    };
    for (uint32_t at = 169; at <= 173; ++at) r.m.write8(ACTOR + at, 0x11);
    r.m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
    // A junk A3 proves that the routine loads the related object itself and does not rely on its
    // caller.
    r.m.a(3) = 0x00ABCDEF;
    ASSERT_TRUE(r.m.call(PUSHBACK_START));
    EXPECT_EQ(a3, OTHER);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x11, 0, 0, 0, 0x11}));
    EXPECT_EQ(long_202, 0xFFFFFF1Fu);
    EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1AD8u);
}

TEST(PushbackReaction, TheCheckResultDecidesTheAttackFields) {
    for (const bool holds : {true, false}) {
        PushbackRun r;
        r.s.effects[CHECK_BYTES_137_141] = [holds](GameMachine& g) {
            g.d(0) = holds ? 0 : 0xFFFFFFFF;
            g.flag(FLAG_Z) = holds;
        };
        r.m.write8(ACTOR + 167, 0x22);
        r.m.write8(ACTOR + 182, 0x33);
        r.m.write32(ACTOR + ATTACK_BITS, 0x44);
        ASSERT_TRUE(r.m.call(PUSHBACK_START));
        EXPECT_EQ(r.byte(167), holds ? 0 : 0x22);
        EXPECT_EQ(r.byte(182), holds ? 0 : 0x33);
        // When the check holds, the whole long is replaced (0x44 becomes 0x1000); when it fails,
        // +167, +182 and this long keep their old values. ATTACK_FLAGS gets the same value either
        // way.
        EXPECT_EQ(r.field32(ATTACK_BITS), holds ? 0x00001000u : 0x44u);
        EXPECT_EQ(r.field32(ATTACK_FLAGS), 0x00000010u);
    }
}

TEST(PushbackReaction, EntriesInsideItsInstructionsRunTheirDecodedWordsFirst) {
    {
        PushbackRun r;
        r.m.d(3) = 0x00;
        ASSERT_TRUE(r.m.call(PUSHBACK_INSIDE_EVENT));  // ORI.B #$84,D3
        EXPECT_EQ(r.m.d(3), 0x84u);
        // With FACE_RELATED as the first call, the steps before it, MOVE_PLAYER_EVENT_BYTE among
        // them, are passed over by this entry.
        EXPECT_EQ(r.targets().front(), FACE_RELATED);
    }
    PushbackRun s;
    s.m.d(7) = 0x00000001;
    s.m.write8(ACTOR + DEPTH_MODE, 0x77);
    // The swallowed immediate is itself a BSR.W: its displacement 0xD6 counts from 0x06221C and
    // gives 0x0622F2, so the call of PUSHBACK_MOTION is what is lost here.
    ASSERT_TRUE(s.m.call(PUSHBACK_INSIDE_STORE));  // ORI.L #$610000D6,D7, no store, no call
    EXPECT_EQ(s.m.d(7), 0x610000D7u);
    EXPECT_EQ(s.byte(DEPTH_MODE), 0x77);
    EXPECT_EQ(s.targets().front(), UPDATE_FIGHTER_OBJECT);
}

TEST(PushbackReaction, TheContinuationSpawnsTwoEffectsAndRunsTheHandler) {
    PushbackRun r;
    // A push-back speed other than zero keeps the handler from handing over in this same pass.
    r.m.write32(ACTOR + AUX_VEL_X, 1);
    r.start(PUSHBACK_CONTINUE);
    r.pass();
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{SPAWN_CHILD_TASK_B, SPAWN_EFFECT_AT_OBJECT, UPDATE_FIGHTER_OBJECT,
                                                  ADD_TO_HIT_LIST, PUSH_RELATED_OBJECT}));
    EXPECT_EQ(r.handler(), PUSHBACK);
}

// The continuation's code runs on through the handler it installs up to that handler's first
// call in one block: the handler's entry on the way does not cut it.
TEST(PushbackReaction, TheContinuationRunsIntoTheHandlersFirstCallInOneBlock) {
    PushbackRun r;
    r.m.write8(ACTOR + DEPTH_MODE, 1);
    r.m.write32(ACTOR + POS_Y, 0x00040000);
    // The block starts behind the two spawn calls, six bytes before the PUSHBACK entry at
    // 0x06227E.
    r.m.run_block(0x062278);
    EXPECT_EQ(r.m.pc(), UPDATE_FIGHTER_OBJECT);
    // The long on the stack is the return address of the call, which shows that the block ended at
    // a call inside the handler.
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x0622BAu);
    EXPECT_EQ(r.handler(), PUSHBACK);
    EXPECT_EQ(r.field32(POS_Y), 0x00080000u);
}

// The depth bounds of the handler: 8.0 from below in mode 1, 34.0 from above otherwise (signed).
TEST(PushbackReaction, TheHandlerKeepsTheActorInsideItsDepthBound) {
    struct Case {
        uint8_t mode;
        uint32_t pos_y;
        uint32_t after;
    };
    // Positions are 16.16 fixed point, so 0x00220000 is 34.0. In the last case 0x80000000 -
    // 0x00080000 leaves 0x7FF80000, which looks positive, so a test of the sign bit alone would
    // miss that the actor is below its bound.
    const Case cases[] = {{1, 0x0007FFFF, 0x00080000}, {1, 0x00080000, 0x00080000}, {1, 0xFFFF0000, 0x00080000},
                          {1, 0x00300000, 0x00300000}, {0, 0x00220001, 0x00220000}, {0, 0x00220000, 0x00220000},
                          {2, 0x00300000, 0x00220000}, {3, 0xFFFF0000, 0xFFFF0000},
                          {1, 0x80000000, 0x00080000}};  // the difference overflows: below by the sign and V
    for (const Case c : cases) {
        PushbackRun r;
        r.m.write8(ACTOR + DEPTH_MODE, c.mode);
        r.m.write32(ACTOR + POS_Y, c.pos_y);
        r.m.write32(ACTOR + VEL_Y, 0x1234);
        r.m.write32(ACTOR + AUX_VEL_X, 1);
        r.start(PUSHBACK);
        r.pass();
        EXPECT_EQ(r.field32(POS_Y), c.after) << int(c.mode) << " " << std::hex << c.pos_y;
        // The depth speed is cleared only when the position was corrected; an actor exactly on the
        // bound keeps 0x1234.
        EXPECT_EQ(r.field32(VEL_Y), c.after == c.pos_y ? 0x1234u : 0u);
        EXPECT_EQ(r.handler(), PUSHBACK);
    }
}

TEST(PushbackReaction, TheHandlerHandsOverWhenThePushBackHasRunOut) {
    // The push-back speed is left unset here, in contrast to the bound test above, and that makes
    // the pass hand over. +183 becomes 1 only for a +175 of zero.
    for (const uint8_t phase : {0x00, 0xFF}) {
        PushbackRun r;
        r.m.write8(ACTOR + BYTE_175, phase);
        r.start(PUSHBACK);
        r.pass();
        EXPECT_EQ(r.handler(), ENTER_FIGHTER_STATE);
        EXPECT_EQ(r.byte(BYTE_183), phase == 0 ? 1 : 0);
    }
    PushbackRun r;
    r.start(ENTER_FIGHTER_STATE);
    r.pass();
    // The state resets the motion, then installs the fighter handler and runs it within the same
    // pass.
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{RESET_FIGHTER_MOTION, FIGHTER_HANDLER}));
    EXPECT_EQ(r.handler(), FIGHTER_HANDLER);
}

TEST(PushbackReaction, ThePushBackMotionReadsItsFourLongsByTheMode) {
    for (const uint8_t mode : {0, 1, 2, 3, 6}) {
        PushbackRun r;
        // The patch fills three longs, for modes 0 to 2; the long for mode 3 lies beyond them.
        r.m.patch_rom(PUSHBACK_SPEEDS, {0x0001, 0x1111, 0x0002, 0x2222, 0x0003, 0x3333});
        r.m.write8(ACTOR + DEPTH_MODE, mode);
        r.m.d(0) = 0xABCD0000;
        ASSERT_TRUE(r.m.call(PUSHBACK_MOTION));
        // Only the low two bits select the long: mode 6 counts as 2 and reads at offset 8. The
        // index replaces the low word of D0 and leaves the upper word 0xABCD.
        const uint32_t index = (mode & 3) * 4u;
        EXPECT_EQ(r.field32(VEL_Y), r.m.read32(PUSHBACK_SPEEDS + index)) << int(mode);
        EXPECT_EQ(r.m.d(0), 0xABCD0000u | index);
    }
    PushbackRun r;  // the fourth long is the first long of the facing routine
    r.m.write8(ACTOR + DEPTH_MODE, 3);
    ASSERT_TRUE(r.m.call(PUSHBACK_MOTION));
    EXPECT_EQ(r.field32(VEL_Y), r.m.read32(FACE_RELATED));
}

// The facing routine: by the first related object's own facing while it is off the ground and
// the second related object is a player side, else by the integer x positions.
TEST(FacingRoutines, TheActorFacesItsRelatedObjects) {
    struct Case {
        uint8_t index_156;
        uint32_t height_148;
        uint8_t facing_148;
        uint16_t x_148;
        uint8_t expected;
    };
    // Off the ground, the actor takes the related object's facing byte with bit 7 flipped, so 0x05
    // gives 0x85. By position it gets 0x80 when its own x is not less, signed: 0x0100 against
    // 0x0100 gives 0x80, against 0x0101 gives 0. An index of 2 goes by position even with a height
    // set.
    const Case cases[] = {
        {0, 0x00010000, 0x80, 0x0000, 0x00}, {1, 0x00010000, 0x05, 0x0000, 0x85}, {0x80, 0x00010000, 0x81, 0, 0x01},
        {2, 0x00010000, 0x80, 0x0100, 0x80}, {0, 0, 0x80, 0x0100, 0x80},          {0, 0, 0x80, 0x0101, 0x00},
        {3, 0, 0x00, 0x00FF, 0x80},          {0, 0, 0x00, 0x8000, 0x80},
        {0, 0x00008000, 0x05, 0x0000, 0x85},  // off the ground by the low word of the height alone
    };
    for (const Case c : cases) {
        HitStateRun r;
        r.m.write8(THIRD + PLAYER_INDEX, c.index_156);
        r.m.write32(OTHER + HEIGHT, c.height_148);
        r.m.write8(OTHER + FACING, c.facing_148);
        r.m.write16(OTHER + POS_X, c.x_148);
        r.m.write16(ACTOR + POS_X, 0x0100);
        r.m.write8(ACTOR + FACING, 0x3C);
        r.m.a(3) = 0x00ABCDEF;
        r.m.d(0) = 0x12345678;
        ASSERT_TRUE(r.m.call(FACE_RELATED));
        EXPECT_EQ(r.byte(FACING), c.expected) << int(c.index_156) << " " << std::hex << c.x_148;
        EXPECT_EQ(r.m.a(3), 0x00ABCDEFu);
        EXPECT_EQ(r.m.d(0), 0x12345678u);  // the routine keeps the registers it uses
    }
}

TEST(FacingRoutines, TheFirstRelatedObjectIsFacedByASignedCompareOfTheLongs) {
    struct Case {
        uint32_t own;
        uint32_t other;
        uint8_t facing;
    };
    // Here equal positions give 0, unlike FACE_RELATED, and the fraction counts: 0x00100001 is
    // already greater than 0x00100000.
    for (const Case c : {Case{0x00100000, 0xFFF00000, 0x80}, Case{0x00100000, 0x00100000, 0x00},
                         Case{0x00100000, 0x00100001, 0x00}, Case{0x00100001, 0x00100000, 0x80}}) {
        HitStateRun r;
        r.m.write32(ACTOR + POS_X, c.own);
        r.m.write32(OTHER + POS_X, c.other);
        r.m.a(3) = 0x1234;
        ASSERT_TRUE(r.m.call(FACE_FIRST));
        EXPECT_EQ(r.byte(FACING), c.facing);
        // The facing lands in the low byte of D0 over the actor's own x: 0x00100001 comes back as
        // 0x00100080.
        EXPECT_EQ(r.m.d(0), (c.own & 0xFFFFFF00) | c.facing);
        EXPECT_EQ(r.m.a(3), 0x1234u);
        EXPECT_EQ(r.m.flag(FLAG_N) != 0, c.facing == 0x80);
    }
}

TEST(FacingRoutines, TheCountdownOf232EndsThePhaseWhenItReachesZero) {
    struct Case {
        uint8_t count;
        uint8_t after;
        uint8_t phase;
    };
    // A count of zero is left alone and must not end the phase again. 0x80 goes to 0x7F without
    // ending it, so the byte is not treated as negative.
    for (const Case c : {Case{0, 0, 0x11}, Case{1, 0, 0xFF}, Case{2, 1, 0x11}, Case{0x80, 0x7F, 0x11}}) {
        HitStateRun r;
        r.m.write8(ACTOR + 232, c.count);
        r.m.write8(ACTOR + BYTE_175, 0x11);
        ASSERT_TRUE(r.m.call(COUNT_DOWN_232));
        EXPECT_EQ(r.byte(232), c.after) << int(c.count);
        EXPECT_EQ(r.byte(BYTE_175), c.phase);
        if (c.count == 0) {
            EXPECT_NE(r.m.flag(FLAG_Z), 0);
        }
    }
}

}  // namespace
