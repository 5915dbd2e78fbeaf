// Block 1's take-over move with the voices $1C2E and $1C2F: the start, the switch of the second
// object through its pending handler, the second and third states that end through
// finish_action_then_end_move, the held state that finishes as a child, and the entries inside
// the instructions of the take-over and the second state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_1_fixture.h"

namespace {

using namespace block1;

constexpr uint32_t START = 0x046482, TAKE_OVER = 0x0464B6, SECOND_STATE = 0x046506, THIRD_STATE = 0x04651C,
                   HELD_STATE = 0x046568, ATTACH = 0x04693C;
constexpr uint32_t SECOND = 0x100600, PENDING = 12;

struct Mover : Block1 {
    Mover() : Block1({ATTACH}) {
        m.write32(P1 + 152, SECOND);
        m.write32(SECOND, 0x012344);
    }
};

TEST(TakeOverMove1C2E, StartRunsTheTakeOverState) {
    Mover t;
    t.m.write8(P1 + 168, 0x11);
    t.m.write8(P1 + 169, 0x22);  // the action reset leaves +169: only the start clears it
    ASSERT_TRUE(t.m.call(START));
    EXPECT_EQ(t.m.read8(P1 + 168), 0);
    EXPECT_EQ(t.m.read8(P1 + 169), 0);
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00008000u);
    EXPECT_EQ(t.m.read8(P1 + HIT_CODE), 0x5E);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0xCA}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), TAKE_OVER);
}

TEST(TakeOverMove1C2E, TakeOverWritesOnlyThePendingHandler) {
    for (const uint8_t cue : {0x00, 0x01}) {
        for (const bool ended : {false, true}) {
            SCOPED_TRACE(testing::Message() << "cue " << int(cue) << " ended " << ended);
            Mover t;
            t.m.write8(P1 + ACTION_FLAGS, cue);
            t.m.write8(P1 + ANIM_FLAGS, ended ? 0x80 : 0);
            ASSERT_TRUE(t.pass(TAKE_OVER));
            EXPECT_EQ(t.sounds(), cue ? std::vector<uint16_t>{0x1C2E} : std::vector<uint16_t>{});
            EXPECT_EQ(t.m.read32(SECOND + PENDING), ended ? 0x80046568u : 0u);
            EXPECT_EQ(t.m.read32(SECOND), 0x012344u);
            EXPECT_EQ(t.m.read32(P1 + HANDLER), ended ? SECOND_STATE : TAKE_OVER);
            EXPECT_EQ(t.routines().back(), HIT_LIST);
            EXPECT_EQ(t.m.read8(P1 + CLOSING_MARK), 1);
        }
    }
}

TEST(TakeOverMove1C2E, SecondAndThirdStates) {
    Mover t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);  // cleared by action $CB's start: no end in that frame
    ASSERT_TRUE(t.pass(SECOND_STATE));
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0xCB}));
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), THIRD_STATE);
    for (const uint8_t cue : {0x00, 0x01}) {
        SCOPED_TRACE(static_cast<int>(cue));
        Mover e;
        e.m.write8(P1 + ACTION_FLAGS, cue);
        e.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.pass(THIRD_STATE));
        EXPECT_EQ(e.sounds(), cue ? std::vector<uint16_t>{0x1C2F} : std::vector<uint16_t>{});  // before the end test
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xCC}));
        EXPECT_EQ(e.m.read32(P1 + HANDLER), FINISH_WAIT);  // went on into the ending, which waits
        EXPECT_EQ(e.routines().back(), HIT_LIST);
    }
    Mover budget;
    budget.m.a(7) -= 4;
    budget.m.run_block(0x046564, 0);
    EXPECT_EQ(budget.m.pc(), FINISH_ACTION);
}

TEST(TakeOverMove1C2E, HeldStateAttachesAndFinishesAsAChild) {
    Mover t;
    t.s.stand_in(ATTACH, [](services::ServiceContext& g) { g.a(3) = P1; });
    t.m.a(4) = SECOND;
    t.m.a(2) = P2;  // not the owner: only A3 from the attach may be read
    t.m.write8(P1 + 112, 0xFF);
    t.m.write8(P2 + 112, 0x00);
    t.m.write32(SECOND, HELD_STATE);
    ASSERT_TRUE(t.m.call(HELD_STATE));
    EXPECT_EQ(t.m.read16(SECOND + 188), 3);
    EXPECT_EQ(t.s.calls_to(ATTACH).at(0).return_address, 0x046572u);
    EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{0x1A14}));
    EXPECT_EQ(t.m.read8(SECOND + 112), 0x01);  // the owner's byte, masked to bit 0
    EXPECT_EQ(t.m.read8(SECOND + 117), 0x84);
    EXPECT_EQ(t.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x17);
    EXPECT_TRUE(services::every_action_flagged(t.s));
    EXPECT_EQ(t.m.read32(SECOND), 0x04592Eu);  // the child finish
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{ATTACH, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, MARK_BYTE_168,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    Mover budget;
    budget.m.a(4) = SECOND;
    budget.m.a(7) -= 4;
    budget.m.run_block(0x04659E, 0);
    EXPECT_EQ(budget.m.pc(), FINISH_CHILD);
}

TEST(TakeOverMove1C2E, EntriesInsideInstructions) {
    // $0464EA: BCS.S on the carry as found: set, the hit list call; clear, the update call.
    for (const uint8_t carry : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(carry));
        Mover t;
        set_ccr(t.m, carry);
        t.m.a(7) -= 4;
        t.m.run_block(0x0464EA);
        EXPECT_EQ(t.m.pc(), carry ? HIT_LIST : UPDATE_FIGHTER);
        EXPECT_EQ(t.m.read32(t.m.a(7)), carry ? 0x0464F8u : 0x0464F2u);
    }
    // $046500: ORI.B #$B7,D1, then the RTS.
    {
        Mover t;
        t.m.d(1) = 0x11111100;
        t.m.write8(P1 + CLOSING_MARK, 0x55);
        ASSERT_TRUE(t.m.call(0x046500));
        EXPECT_EQ(t.m.d(1), 0x111111B7u);
        EXPECT_EQ(t.m.flag(FLAG_N), 1);
        EXPECT_EQ(t.m.read8(P1 + CLOSING_MARK), 0x55);
    }
    // $04650A: the second state from its BSET with D0 as found.
    {
        Mover t;
        t.m.d(0) = 0x00000099;
        t.m.a(7) -= 4;
        t.m.run_block(0x04650A);
        EXPECT_EQ(t.m.pc(), SET_OBJECT_ACTION);
        EXPECT_EQ(t.m.d(0), 0x99u);
        EXPECT_EQ(t.m.read8(P1 + OBJECT_FLAGS) & 0x40, 0x40);
    }
    // $046512: ORI.B #$DC,D0, then the third state's handler store and its start.
    {
        Mover t;
        t.m.d(0) = 0x00000001;
        t.m.a(7) -= 4;
        t.m.run_block(0x046512);
        EXPECT_EQ(t.m.read32(P1 + HANDLER), THIRD_STATE);
        EXPECT_EQ(t.m.pc(), UPDATE_FIGHTER);
    }
    // $0464D4: the take-over from its load of A3, whatever bit 7.
    {
        Mover t;
        t.m.a(7) -= 4;
        t.m.run_block(0x0464D4);
        EXPECT_EQ(t.m.read32(SECOND + PENDING), 0x80046568u);
        EXPECT_EQ(t.m.read32(P1 + HANDLER), SECOND_STATE);
        EXPECT_EQ(t.m.pc(), UPDATE_FIGHTER);
    }
}

}  // namespace
