// The attached object of the hold move: the attach, the three follows (actions $83, $84, $85)
// with the owner's +140 letting go at once, and the turn ($C2, $07, $C3) that leads back into
// the last follow.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "handed_over_moves_fixture.h"

namespace {

using namespace handed_over;

constexpr uint32_t ATTACH = 0x04F30E, FIRST_FOLLOW = 0x04F342, SECOND_FOLLOW = 0x04F39E, LAST_FOLLOW_START = 0x04F3FE,
                   LAST_FOLLOW = 0x04F42A, TURN_C2 = 0x04F488, TURN_07 = 0x04F4CA, TURN_C3 = 0x04F522,
                   TURN_C3_END = 0x04F534;

TEST(HoldAttachedObject, AttachCopiesTheOwnersSideBitAndFollowsAtOnce) {
    for (uint8_t owner_bits : {uint8_t{0x03}, uint8_t{0xFE}}) {
        SCOPED_TRACE(int(owner_bits));
        HandedOver b;
        b.m.write8(P1 + BYTE_112, owner_bits);
        b.m.write8(LINKED + ANIM_FLAGS, 0x80);  // cleared by the action start
        ASSERT_TRUE(b.object_pass(ATTACH));
        EXPECT_EQ(b.routines(), with({ATTACH_TO_OWNER, SET_OBJECT_ACTION}, follow_calls()));
        EXPECT_EQ(b.m.read16(LINKED + OFFSET_ROW), 0x001C);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_112), owner_bits & 1);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_117), 0x84);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0083}));
        EXPECT_EQ(b.object_handler(), FIRST_FOLLOW);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 1);
    }
}

// A frame of a follow, from the owner's +140, the animation flags and bit 0 of +110.
TEST(HoldAttachedObject, FollowFrames) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t owner_140, anim, action_flags;
        std::vector<uint32_t> routines;
        uint32_t next;
        std::vector<uint16_t> sounds, actions;
        uint8_t byte_117, owner_160;
    };
    const std::vector<uint32_t> follow = follow_calls();
    const Case cases[] = {
        {"first: follows", FIRST_FOLLOW, 0, 0x7F, 1, follow, FIRST_FOLLOW, {}, {}, 0x84, 0},
        {"first: the owner lets go", FIRST_FOLLOW, 0x80, 0x80, 0, {DETACH}, FIRST_FOLLOW, {}, {}, 0x84, 0},
        {"first: ends", FIRST_FOLLOW, 0, 0x80, 0, with({SET_OBJECT_ACTION}, follow), SECOND_FOLLOW, {}, {0x0084}, 0, 0},
        {"second: follows", SECOND_FOLLOW, 0, 0x5F, 0, follow, SECOND_FOLLOW, {}, {}, 0x84, 0},
        {"second: sound", SECOND_FOLLOW, 0, 0x00, 0x03, with({QUEUE_SOUND_COMMAND}, follow), SECOND_FOLLOW, {0x1A21}, {},
         0x84, 0},
        {"second: the owner lets go", SECOND_FOLLOW, 1, 0xA0, 1, {DETACH}, SECOND_FOLLOW, {}, {}, 0x84, 0},
        {"second: turn", SECOND_FOLLOW, 0, 0x20, 1, {SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}, TURN_C2, {}, {0x00C2},
         0, 0},
        {"second: turn before the end", SECOND_FOLLOW, 0, 0xA0, 0, {SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}, TURN_C2,
         {}, {0x00C2}, 0, 0},
        {"second: last follow", SECOND_FOLLOW, 0, 0x80, 1, with({SET_OBJECT_ACTION}, follow), LAST_FOLLOW, {}, {0x0085},
         0x84, 3},
        {"last: follows", LAST_FOLLOW, 0, 0x7F, 1, follow, LAST_FOLLOW, {}, {}, 0x84, 0},
        {"last: the owner lets go", LAST_FOLLOW, 1, 0, 0, {DETACH}, LAST_FOLLOW, {}, {}, 0x84, 0},
        {"last: ends", LAST_FOLLOW, 0, 0x80, 0, {DETACH}, LAST_FOLLOW, {}, {}, 0x84, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandedOver b;
        b.m.write8(P1 + BYTE_140, c.owner_140);
        b.m.write8(LINKED + ANIM_FLAGS, c.anim);
        b.m.write8(LINKED + ACTION_FLAGS, c.action_flags);
        b.m.write8(LINKED + BYTE_117, 0x84);
        ASSERT_TRUE(b.object_pass(c.entry));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.object_handler(), c.next);
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.actions(), c.actions);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_117), c.byte_117);
        EXPECT_EQ(b.m.read8(P1 + BYTE_160), c.owner_160);
        if (c.actions.empty() && c.entry == SECOND_FOLLOW && c.routines != std::vector<uint32_t>{DETACH}) {
            EXPECT_EQ(b.m.read8(LINKED + ACTION_FLAGS), c.action_flags & 0xFE);
        }
        if (c.routines.back() == HIT_LIST && c.next != TURN_C2) {
            EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 1);
        }
    }
}

// The turn's frames follow no owner, test no +140 and have no end check.
TEST(HoldAttachedObject, TurnFrames) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t anim, action_flags, frame;
        std::vector<uint32_t> routines;
        uint32_t next;
        std::vector<uint16_t> sounds, actions;
    };
    const std::vector<uint32_t> frame = {UPDATE_FIGHTER, HIT_LIST};
    const Case cases[] = {
        {"$C2 plays", TURN_C2, 0x7F, 0, 0, frame, TURN_C2, {}, {}},
        {"$C2 with the sound", TURN_C2, 0x00, 1, 0, with({QUEUE_SOUND_COMMAND}, frame), TURN_C2, {0x1A21}, {}},
        {"$C2 ends", TURN_C2, 0x80, 1, 0, with({QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION}, frame), TURN_07, {0x1A21},
         {0x0007}},
        {"$07 plays", TURN_07, 0x00, 1, 0, with({QUEUE_SOUND_COMMAND}, frame), TURN_07, {0x1A21}, {}},
        {"$07 ends", TURN_07, 0x80, 0, 0, with({QUEUE_SOUND_COMMAND, SET_VEL_X, SET_OBJECT_ACTION}, frame), TURN_C3,
         {0x1A30}, {0x00C3}},
        {"$C3 before the event", TURN_C3, 0x00, 0, 0xF7, frame, TURN_C3, {}, {}},
        {"$C3 after the event", TURN_C3_END, 0x00, 0, 0x08, frame, TURN_C3_END, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandedOver b;
        b.m.write8(P1 + BYTE_140, 1);
        b.m.write8(LINKED + ANIM_FLAGS, c.anim);
        b.m.write8(LINKED + ACTION_FLAGS, c.action_flags);
        b.m.write8(LINKED + FRAME_FLAGS, c.frame);
        b.m.write32(LINKED + VEL_X, 0x00012345);
        ASSERT_TRUE(b.object_pass(c.entry));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.object_handler(), c.next);
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.actions(), c.actions);
        EXPECT_EQ(b.m.read32(LINKED + VEL_X), 0x00012345u);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 0x55);
        EXPECT_EQ(b.m.read8(LINKED + ACTION_FLAGS), c.actions.empty() ? (c.action_flags & 0xFE) : 0);
        if (b.s.count(SET_VEL_X) != 0) {
            EXPECT_EQ(b.s.registers(SET_VEL_X, REG_D0), (std::vector<uint32_t>{0x00008000}));
        }
    }
}

// Bit 3 of +106 turns the velocity round once; the handler then skips the test.
TEST(HoldAttachedObject, ActionC3NegatesTheVelocityOnce) {
    for (uint32_t vel : {0x00008000u, 0xFFFF8000u, 0u}) {
        SCOPED_TRACE(vel);
        HandedOver b;
        b.m.write32(LINKED + VEL_X, vel);
        b.m.write8(LINKED + FRAME_FLAGS, 0x08);
        ASSERT_TRUE(b.object_pass(TURN_C3));
        EXPECT_EQ(b.m.read32(LINKED + VEL_X), 0u - vel);
        EXPECT_EQ(b.object_handler(), TURN_C3_END);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).flags[FLAG_X], vel != 0 ? 1 : 0);  // X from the NEG.L
        ASSERT_TRUE(b.next_object_pass());
        EXPECT_EQ(b.m.read32(LINKED + VEL_X), 0u - vel);
    }
}

// The end of $C3 branches back into the last follow's start, at either handler.
TEST(HoldAttachedObject, EndOfTheTurnStartsTheLastFollow) {
    for (uint32_t entry : {TURN_C3, TURN_C3_END}) {
        SCOPED_TRACE(entry);
        HandedOver b;
        b.m.write8(LINKED + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(b.object_pass(entry));
        EXPECT_EQ(b.routines(), with({SET_OBJECT_ACTION}, follow_calls()));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0085}));
        EXPECT_EQ(b.m.read8(LINKED + BYTE_117), 0x84);
        EXPECT_EQ(b.m.read8(P1 + BYTE_160), 3);
        EXPECT_EQ(b.object_handler(), LAST_FOLLOW);
    }
    // The branch back is a loop head: a routine that has used up its budget leaves there.
    HandedOver b;
    b.m.a(4) = LINKED;
    b.m.write8(LINKED + ANIM_FLAGS, 0x80);
    b.m.run_block(TURN_C3_END, 0);
    EXPECT_EQ(b.m.pc(), LAST_FOLLOW_START);
}

// The words from $04F3FA decode as ORI.L #$4E75197C,(-124,A7,D0.W) and ORI.W #$366C,(10,A5,D0.W),
// then the last follow's start goes on from its ADDA.L with A3 as the caller left it.
TEST(HoldAttachedObject, EntryInsideTheEndCheck) {
    HandedOver b;
    b.m.a(4) = LINKED;
    b.m.a(7) = 0x10F004;  // 0x10F000 once the return address is pushed
    b.m.d(0) = 0xFFFF0100;
    b.m.a(3) = 0x00000400;  // the fighter's offset: $100000 is added
    b.m.write32(0x10F000 + 0x100 - 124, 0x01000002);
    b.m.write16(0x108000 + 0x100 + 10, 0x8001);
    ASSERT_TRUE(b.m.call(0x04F3FA));
    EXPECT_EQ(b.m.read32(0x10F000 + 0x100 - 124), 0x4F75197Eu);
    EXPECT_EQ(b.m.read16(0x108000 + 0x100 + 10), 0xB66Du);
    EXPECT_EQ(b.m.read8(P1 + BYTE_160), 3);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0085}));
    EXPECT_EQ(b.object_handler(), LAST_FOLLOW);
}

// ORI.B #$A6,D0 from the JSR's operand is overwritten by the action number's MOVE.W.
TEST(HoldAttachedObject, EntryInsideTheVelocityCall) {
    HandedOver b;
    b.m.a(4) = LINKED;
    b.m.d(0) = 0x12340000;
    ASSERT_TRUE(b.m.call(0x04F508));
    EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).d(0), 0x123400C3u);
    EXPECT_EQ(b.object_handler(), TURN_C3);
}

}  // namespace
