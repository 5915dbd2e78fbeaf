// Block 1's take-over moves with the voices $1C2C and $1C2D: the fighter's states, the switch of
// the second object to its held state through the pending handler, the held state attached to
// its owner, and the release of move A into the flight off screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_1_fixture.h"

namespace {

using namespace block1;

constexpr uint32_t SECOND = 0x100600, PENDING = 12, MOVE_INDEX = 188, DISPLAY_FLAGS = 116, BYTE_112 = 112;
constexpr uint32_t ATTACH = 0x04693C, SET_X_FROM_TABLE = 0x046A90;

struct Member {
    const char* name;
    uint32_t start, take_over, second_state, third_state, fourth_state, held_state, release;
    uint32_t attack;
    uint8_t hit_code;
    uint16_t first_action, second_action, fourth_action, move_index;
    bool display_bit;
};

const Member MEMBERS[] = {
    {"A", 0x046128, 0x04615C, 0x0461AC, 0x0461C2, 0x0461FC, 0x046234, 0x046270, 0x00020000, 86, 0xC2, 0xC3, 0xC4, 1,
     true},
    {"B", 0x0462C4, 0x0462F8, 0x046348, 0x04635E, 0x046398, 0x0463D0, 0x046406, 0x00010000, 90, 0xC6, 0xC7, 0xC8, 2,
     false},
};

struct TakeOver : Block1 {
    TakeOver() : Block1({ATTACH, SET_X_FROM_TABLE}) {
        m.write32(P1 + 152, SECOND);
        m.write32(SECOND, 0x012344);  // the second object's own handler
    }
};

TEST(TakeOverMoves, StartRunsTheTakeOverState) {
    for (const Member& mb : MEMBERS) {
        SCOPED_TRACE(mb.name);
        TakeOver t;
        t.m.write8(P1 + 168, 0x11);
        t.m.write8(P1 + 169, 0x22);  // the action reset leaves +169: only the start clears it
        ASSERT_TRUE(t.m.call(mb.start));
        EXPECT_EQ(t.m.read8(P1 + 168), 0);
        EXPECT_EQ(t.m.read8(P1 + 169), 0);
        EXPECT_EQ(t.routines(), (std::vector<uint32_t>{SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(t.s.calls_to(SET_ATTACK_DATA).at(0).d(7), mb.attack);
        EXPECT_EQ(t.m.read8(P1 + HIT_CODE), mb.hit_code);
        EXPECT_EQ(t.actions(), (std::vector<uint16_t>{mb.first_action}));
        EXPECT_EQ(t.m.read32(P1 + HANDLER), mb.take_over);
        EXPECT_EQ(t.m.read32(SECOND + PENDING), 0u);
    }
}

// At the end of the first action the second object gets its held state as a pending handler
// with the switch bit, never as its handler; the fighter goes to its second state.
TEST(TakeOverMoves, TakeOverSwitchesTheSecondObjectThroughItsPendingHandler) {
    for (const Member& mb : MEMBERS) {
        for (const uint8_t cue : {0x00, 0x01}) {
            for (const bool ended : {false, true}) {
                SCOPED_TRACE(testing::Message() << mb.name << " cue " << int(cue) << " ended " << ended);
                TakeOver t;
                t.m.write32(SECOND + PENDING, 0x40FFFFFF);
                t.m.write8(P1 + ACTION_FLAGS, cue);
                t.m.write8(P1 + ANIM_FLAGS, ended ? 0x80 : 0);
                ASSERT_TRUE(t.pass(mb.take_over));
                EXPECT_EQ(t.sounds(), cue ? std::vector<uint16_t>{0x1C2C} : std::vector<uint16_t>{});
                EXPECT_EQ(t.routines().back(), HIT_LIST);
                EXPECT_EQ(t.m.read32(SECOND + PENDING), ended ? (0x80000000u | mb.held_state) : 0x40FFFFFFu);
                EXPECT_EQ(t.m.read32(SECOND), 0x012344u);
                EXPECT_EQ(t.m.read32(P1 + HANDLER), ended ? mb.second_state : mb.take_over);
                EXPECT_EQ(t.m.read8(P1 + CLOSING_MARK), 1);
            }
        }
    }
}

// The second state starts the second action and runs the third at once; the third starts the
// fourth action when the second ends and runs the fourth, which cannot end in that frame.
TEST(TakeOverMoves, SecondThirdAndFourthStates) {
    for (const Member& mb : MEMBERS) {
        SCOPED_TRACE(mb.name);
        TakeOver t;
        t.m.write8(P1 + ANIM_FLAGS, 0x80);  // cleared by the second action's start
        ASSERT_TRUE(t.pass(mb.second_state));
        EXPECT_EQ(t.actions(), (std::vector<uint16_t>{mb.second_action}));
        EXPECT_EQ(t.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(t.m.read32(P1 + HANDLER), mb.third_state);
        TakeOver e;
        e.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.pass(mb.third_state));
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{mb.fourth_action}));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(e.m.read32(P1 + HANDLER), mb.fourth_state);
    }
}

TEST(TakeOverMoves, FourthStateVoiceOrEnd) {
    for (const Member& mb : MEMBERS) {
        for (const uint8_t cue : {0x00, 0x01}) {
            SCOPED_TRACE(testing::Message() << mb.name << " cue " << int(cue));
            TakeOver t;
            t.m.write8(P1 + ACTION_FLAGS, cue);
            ASSERT_TRUE(t.pass(mb.fourth_state));
            EXPECT_EQ(t.sounds(), cue ? std::vector<uint16_t>{0x1C2D} : std::vector<uint16_t>{});
            EXPECT_EQ(t.m.read32(P1 + HANDLER), mb.fourth_state);
            EXPECT_EQ(t.m.read8(P1 + CLOSING_MARK), 1);
        }
        TakeOver end;
        end.m.write8(P1 + ANIM_FLAGS, 0x80);
        end.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(end.pass(mb.fourth_state));
        EXPECT_TRUE(end.sounds().empty());
        EXPECT_EQ(end.m.read32(P1 + HANDLER), NEUTRAL);  // end_fighter_move ran
        TakeOver budget;
        budget.m.write8(P1 + ANIM_FLAGS, 0x80);
        budget.m.a(7) -= 4;
        budget.m.run_block(mb.fourth_state, 0);
        EXPECT_EQ(budget.m.pc(), END_MOVE);
    }
}

// The held state, in the second object: the move index, the attachment, the sound, the owner's
// byte +112 masked to bit 0, action $14, then the release state at once.
TEST(TakeOverMoves, HeldStateAttachesAndStartsAction14) {
    for (const Member& mb : MEMBERS) {
        SCOPED_TRACE(mb.name);
        TakeOver t;
        t.s.stand_in(ATTACH, [](services::ServiceContext& g) { g.a(3) = P1; });
        t.s.stand_in(SET_OBJECT_ACTION, services::service_effects::starts_action(), 16, true);
        t.m.a(4) = SECOND;
        t.m.write8(P1 + BYTE_112, 0xA7);
        t.m.write8(SECOND + DISPLAY_FLAGS, 0x01);
        t.m.write32(SECOND, mb.held_state);
        ASSERT_TRUE(t.m.call(mb.held_state));
        EXPECT_EQ(t.m.read16(SECOND + MOVE_INDEX), mb.move_index);
        EXPECT_EQ(t.s.calls_to(ATTACH).at(0).return_address, mb.held_state + 10);
        EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{0x1A15}));
        EXPECT_EQ(t.m.read8(SECOND + BYTE_112), 0x01);
        EXPECT_EQ(t.m.read8(SECOND + DISPLAY_FLAGS), mb.display_bit ? 0x81 : 0x01);
        EXPECT_EQ(t.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x14);
        EXPECT_EQ(t.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(OBJECT_FLAGS) & 0x40, 0x40);
        EXPECT_EQ(t.m.read32(SECOND), mb.release);
        EXPECT_EQ(t.routines().back(), HIT_LIST);  // the release state's first pass
    }
}

TEST(TakeOverMoves, ReleaseOfMoveA) {
    TakeOver wait;
    wait.m.a(4) = SECOND;
    ASSERT_TRUE(wait.pass(0x046270));
    EXPECT_EQ(wait.s.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    TakeOver t;
    t.m.a(4) = SECOND;
    t.m.write8(SECOND + ANIM_FLAGS, 0x80);
    t.m.write32(SECOND + HANDLER, 0x046270);
    ASSERT_TRUE(t.m.call(0x046270));
    const std::vector<uint32_t> r = t.routines();
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(std::vector<uint32_t>(r.begin(), r.begin() + 3),
              (std::vector<uint32_t>{CREATE_TASK, SET_OBJECT_ACTION, SET_X_FROM_TABLE}));
    EXPECT_EQ(t.m.read8(SECOND + CHILD), 2);  // step_until_off_screen ran: in flight
    EXPECT_EQ(t.task_handlers(), (std::vector<uint32_t>{0x03F140}));
    EXPECT_EQ(t.s.calls_to(CREATE_TASK).at(0).d(6), SECOND);
    EXPECT_EQ(t.s.calls_to(CREATE_TASK).at(0).word(REG_D0 + 7), 0x6000);
    EXPECT_EQ(t.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x15);
    EXPECT_EQ(t.m.read32(SECOND + HANDLER), 0x0462C0u);
}

// $046306 is move B's voice call entered at the call itself, with D0 as found.
TEST(TakeOverMoves, VoiceCallOfMoveBEnteredAtTheCall) {
    TakeOver t;
    t.m.d(0) = 0x00001234;
    t.m.a(7) -= 4;
    t.m.run_block(0x046306);
    EXPECT_EQ(t.m.pc(), QUEUE_SOUND_COMMAND);
    EXPECT_EQ(t.m.d(0), 0x00001234u);
    EXPECT_EQ(t.m.read32(t.m.a(7)), 0x04630Cu);
}

// $046402 is the handler store of move B's held state entered at its address: ORI.B #6,D4, then
// the release flight's first test.
TEST(TakeOverMoves, HandlerStoreOfMoveBEnteredAsCode) {
    TakeOver t;
    t.m.a(4) = SECOND;
    t.m.d(4) = 0x00000011;
    ASSERT_TRUE(t.m.call(0x046402));
    EXPECT_EQ(t.m.d(4), 0x00000017u);
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
}

}  // namespace
