// The partner-attack moves A ($049DF0) and B ($049EFE, with its second phase $049F70): the
// fighter's states and the partner's attack starts $049EC6 and $049FD4.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_4_fixture.h"

namespace {

using namespace block4;

TEST(Block4PartnerAttack, MoveStartsAndTheHandOverAtTheFirstActionsEnd) {
    struct Move {
        // first_state and next belong to the fighter, partner_state to the partner. The fighter
        // only leaves the partner's state pending; the partner does not run in this pass.
        uint32_t start, first_state, next, partner_state;
        uint32_t attack_data;
        uint8_t hit_code;
        uint16_t first;
    };
    for (const Move& v : {Move{0x049DF0, 0x049E26, 0x049E62, 0x049EC6, 0x00200000, 0x46, 0xB2},
                          Move{0x049EFE, 0x049F34, 0x049F70, 0x049FD4, 0x00100000, 0x4A, 0xB6}}) {
        SCOPED_TRACE(v.start);
        Block4 b;
        ASSERT_TRUE(b.pass(v.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{v.attack_data}));
        EXPECT_TRUE(b.new_hit_code(v.hit_code));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{v.first}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), v.first_state);

        // The end: the partner's state pending, the next phase installed, the tail; a cue of
        // this action is never heard.
        Block4 e;
        e.m.write8(P1 + ANIM_FLAGS, 0x80);
        // Bit 0 is set to show that the first state does not look at it: no sound is queued and
        // the bit is still there afterwards.
        e.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(e.pass(v.first_state));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_TRUE(e.object_switching_to(PARTNER, v.partner_state));
        EXPECT_EQ(e.m.read32(P1 + HANDLER), v.next);
        EXPECT_EQ(e.m.read8(P1 + ACTION_FLAGS), 0x01);
        EXPECT_TRUE(e.closed());

        Block4 n;
        ASSERT_TRUE(n.pass(v.first_state));
        // Without the end bit the partner must not be touched, or it would attach too early.
        EXPECT_EQ(n.m.read32(PARTNER + PENDING), 0u);
        EXPECT_EQ(n.m.read32(P1 + HANDLER), v.first_state);
    }
}

TEST(Block4PartnerAttack, SecondActionsQueueTheirCueAndCloseWithoutATailOfTheirOwn) {
    struct Phase {
        uint32_t start, state;
        // action is set when the phase starts, closing when its animation ends.
        uint16_t action, closing;
    };
    for (const Phase& p : {Phase{0x049E62, 0x049E78, 0xB3, 0xB4}, Phase{0x049F70, 0x049F86, 0xB7, 0xB8}}) {
        SCOPED_TRACE(p.start);
        Block4 b;
        ASSERT_TRUE(b.pass(p.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{p.action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), p.state);

        Block4 c;
        // Only bit 0 is consumed: 0x03 becomes 0x02, and the other flag has to survive.
        c.m.write8(P1 + ACTION_FLAGS, 0x03);
        ASSERT_TRUE(c.pass(p.state));
        EXPECT_EQ(c.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(c.sounds(), (std::vector<uint16_t>{0x1E29}));
        EXPECT_EQ(c.m.read8(P1 + ACTION_FLAGS), 0x02);

        // The cue in the ending pass: the sound before the closing action.
        Block4 e;
        e.m.write8(P1 + ACTION_FLAGS, 0x01);
        e.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.pass(p.state));
        // The closing path ends with END_AFTER_ANIMATION in place of UPDATE_FIGHTER and HIT_LIST.
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{p.closing}));
        // The tail would have left 1 in the closing mark, so 0x55 confirms that it did not run.
        EXPECT_EQ(e.m.read8(P1 + CLOSING_MARK), 0x55);
    }
}

TEST(Block4PartnerAttack, PartnerStartsAttachWithTheirVariantAndTheOwnersSideBit) {
    struct Start {
        uint32_t entry;
        uint16_t variant, action;
    };
    for (const Start& v : {Start{0x049EC6, 15, 0x14D}, Start{0x049FD4, 16, 0x14E}}) {
        SCOPED_TRACE(v.entry);
        // Just bit 0 of the owner's byte is passed on: 0xFE gives 0 and 0x01 gives 1. The
        // partner's own byte starts at 0xFF, so the check also shows that it is replaced and not
        // merged.
        for (uint8_t owner_side : {uint8_t{0xFE}, uint8_t{0x01}}) {
            Block4 b;
            b.m.write8(P1 + SIDE_FLAGS, owner_side);
            b.m.write8(PARTNER + SIDE_FLAGS, 0xFF);
            ASSERT_TRUE(b.pass_in(PARTNER, v.entry));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{ATTACH_TO_OWNER, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION,
                                                           FINISH_CHILD}));
            EXPECT_EQ(b.m.read16(PARTNER + VARIANT_INDEX), v.variant);
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A3D}));
            EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), owner_side & 1);
            EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), v.action);
            // The flags are read as they were at the call: bit 6 has to be set before
            // SET_OBJECT_ACTION runs, and a check after the pass could not show that order.
            EXPECT_NE(b.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(OBJECT_FLAGS) & 0x40, 0);
        }
    }
}

TEST(Block4PartnerAttack, StrayEntriesOfMoveB) {
    // $049F08: D7 kept, $B9 into D0 and $96 into D3, no attack data.
    Block4 a;
    a.m.d(7) = 0x00000777;
    a.m.d(0) = 0xAAAA0000;
    // 0x01 | 0x96 = 0x97 in the low byte, with the upper 24 bits kept.
    a.m.d(3) = 0xBBBBBB01;
    ASSERT_TRUE(a.m.call(0x049F08));
    EXPECT_EQ(a.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(a.m.d(7), 0x00000777u);
    EXPECT_EQ(a.m.d(3), 0xBBBBBB97u);
    // The 0xB9 put into D0 is gone by the time of the call, because the action number 0xB6 is
    // loaded over the low word; the upper word 0xAAAA stays.
    EXPECT_EQ(a.s.calls_to(SET_OBJECT_ACTION).at(0).d(0), 0xAAAA00B6u);
    // The entry skips the reset and the attack data, but the hit code is still stored.
    EXPECT_TRUE(a.new_hit_code(0x4A));

    // $049F20: the long at A6 + D0.w + $7F ORed with $08EC0006, the action D0 holds, bit 6 kept.
    Block4 b;
    b.m.a(6) = 0x104000;
    b.m.d(0) = 0x00000001;  // A6 + 1 + $7F = $104080
    // The seed has bits outside the constant as well as zeros inside it: 0x00100001 | 0x08EC0006 =
    // 0x08FC0007.
    b.m.write32(0x104080, 0x00100001);
    b.m.write8(P1 + OBJECT_FLAGS, 0x00);
    ASSERT_TRUE(b.m.call(0x049F20));
    EXPECT_EQ(b.m.read32(0x104080), 0x08FC0007u);
    // Bit 6 of OBJECT_FLAGS is clear at the call, so actions() gives the marker 0xDEAD. The next
    // case sets the bit and gets the number itself.
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xDEAD}));
    EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x0001);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x049F34u);

    // $049F24: $7F into D6, the action D0 holds, bit 6 kept.
    Block4 c;
    c.m.d(6) = 0x80;
    c.m.d(0) = 0x0123;
    c.m.write8(P1 + OBJECT_FLAGS, 0x40);
    ASSERT_TRUE(c.m.call(0x049F24));
    EXPECT_EQ(c.m.d(6) & 0xFF, 0xFFu);
    EXPECT_EQ(c.actions(), (std::vector<uint16_t>{0x0123}));
}

}  // namespace
