// The push strike move: the start with the player's move mark, the push at the end of $CE, the
// double strike with its sounds and children, the afterimage set-up, the leap with its two
// gravity steps at the top, and the landing; and the entries inside the push's instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "leap_fixture.h"

namespace {

using namespace block7;

constexpr uint32_t START = 0x051366, S1 = 0x0513C0, S2 = 0x0513E2, S3 = 0x051438, S4 = 0x051480, S5 = 0x0514B6,
                   S6 = 0x0514FA, S7 = 0x051534, S8 = 0x051560, S9 = 0x05159A, S10 = 0x0515DE, S11 = 0x051628,
                   S12 = 0x051684, S13 = 0x0516FC, S14 = 0x051734, CHILD = 0x0407C6, AFTERIMAGE_TASK = 0x042C0A;
constexpr uint32_t AFTERIMAGE_STATE = 0x108A4C, AFTERIMAGE_RECORDS = 0x108A50, AFTERIMAGE_AUX = 0x108A60,
                   AFTERIMAGE_ROUTINE = 0x108A64, AFTERIMAGE_WORK = 0x108A74;
const std::vector<uint32_t> TAIL = {UPDATE_FIGHTER, HIT_LIST};
constexpr uint32_t Q = QUEUE_SOUND_COMMAND, A = SET_OBJECT_ACTION;

TEST(Block7PushStrike, StartMarksThePlayersByte) {
    for (uint8_t side : {0, 1}) {
        Block7Leaps b;
        b.set_marks();
        b.m.write8(P1 + SIDE, side);
        b.m.write8(PLAYER_MARKS + (1 - side), 0x11);
        ASSERT_TRUE(b.m.call(START));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, A, Q, Q, UPDATE_FIGHTER,
                                                       HIT_LIST}));
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00004000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCE}));
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{98}));
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A26, 0x1CAE}));
        EXPECT_EQ(b.m.read8(PLAYER_MARKS + side), 0xFF);
        EXPECT_EQ(b.m.read8(PLAYER_MARKS + (1 - side)), 0x11);
        EXPECT_EQ(b.handler(), S1);
    }
}

TEST(Block7PushStrike, StatePasses) {
    const StatePass cases[] = {
        {"S1 event", S1, 0x08, 0x00, {CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}, S2, {}, {}, {}},
        {"S1 waits", S1, 0xF7, 0x7F, TAIL, S1, {}, {}, {}},
        {"S1 ends first", S1, 0x00, 0x80, {SET_VEL_X, A, UPDATE_FIGHTER, HIT_LIST}, S3, {}, {207}, {98}},
        {"the push", S2, 0x00, 0x80, {SET_VEL_X, A, UPDATE_FIGHTER, HIT_LIST}, S3, {}, {207}, {98}},
        {"S3 waits", S3, 0x08, 0x7F, TAIL, S3, {}, {}, {}},
        {"S3 ends", S3, 0x00, 0x80, {A, UPDATE_FIGHTER, HIT_LIST}, S4, {}, {208}, {99}},
        {"S4 event", S4, 0x08, 0x00, {Q, Q, CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}, S5, {0x1A26, 0x1A26}, {}, {}},
        {"S4 ends first", S4, 0x00, 0x80, {Q, A, UPDATE_FIGHTER, HIT_LIST}, S6, {0x1A26}, {207}, {0x77}},
        {"S5 ends", S5, 0x00, 0x80, {Q, A, UPDATE_FIGHTER, HIT_LIST}, S6, {0x1A26}, {207}, {0x77}},
        {"S6 waits", S6, 0x00, 0x00, TAIL, S6, {}, {}, {}},
        {"S6 ends", S6, 0x00, 0x80, {A, UPDATE_FIGHTER, HIT_LIST}, S7, {}, {208}, {0x77}},
        {"S7 event", S7, 0x08, 0x00, {Q, CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}, S8, {0x1A26}, {}, {}},
        {"S7 ends first", S7, 0x00, 0x80, {A, UPDATE_FIGHTER, HIT_LIST}, S9, {}, {207}, {0x77}},
        {"S8 ends", S8, 0x00, 0x80, {A, UPDATE_FIGHTER, HIT_LIST}, S9, {}, {207}, {0x77}},
        {"S9 ends", S9, 0x00, 0x80, {Q, A, UPDATE_FIGHTER, HIT_LIST}, S10, {0x1CAF}, {209}, {0x77}},
        {"S10 waits", S10, 0x08, 0x7F, TAIL, S10, {}, {}, {}},
        {"S10 ends", S10, 0x00, 0x80, {A, UPDATE_FIGHTER, HIT_LIST}, S11, {}, {217}, {100}},
        {"S10's end from the +169 clear", 0x051606, 0x00, 0x00, {A, UPDATE_FIGHTER, HIT_LIST}, S11, {}, {217}, {0x77}},
        {"S11 waits", S11, 0x00, 0x5F, TAIL, S11, {}, {}, {}},
        {"S11 ends first", S11, 0x00, 0x80, {Q, Q, A, SET_VEL_X, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}, S13,
         {0x1A23, 0x1CB0}, {218}, {101}},
        {"S12 ends", S12, 0x00, 0x80, {Q, Q, A, SET_VEL_X, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}, S13,
         {0x1A23, 0x1CB0}, {218}, {101}},
        {"S13 rising", S13, 0x00, 0x80, {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}, S13, {}, {}, {}},
        {"S14 falling", S14, 0x00, 0x80, {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}, S14, {}, {}, {}},
    };
    for (const StatePass& c : cases) expect_state_pass(c);
}

// The hit-code stores clear +168 and +169; the end of S10 stops the push.
TEST(Block7PushStrike, StrikeSetUpsAndThePushStop) {
    for (uint32_t state : {S2, S3, S10, S12}) {
        Block7Leaps b;
        b.set_marks();
        b.m.write32(P1 + VEL_X, 0x00034000);
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(b.pass(state));
        EXPECT_TRUE(b.marks_cleared_at_actions()) << std::hex << state;
        if (state == S10) {
            EXPECT_EQ(b.long_at(A, VEL_X), 0u);
        }
    }
    Block7Leaps b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(S2));
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00034000u);
}

TEST(Block7PushStrike, EventBitsAndChildren) {
    for (uint32_t state : {S1, S4, S7}) {
        Block7Leaps b;
        b.m.write8(P1 + FRAME_FLAGS, 0x18);
        ASSERT_TRUE(b.pass(state));
        EXPECT_EQ(b.m.read8(P1 + FRAME_FLAGS), 0x10) << std::hex << state;
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{CHILD}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
    }
}

// Bit 5 of +126 in S11: the player's afterimage globals, then the ZANZO task with A0 at the work
// area; the other player's globals are left alone. D0 comes in with every bit set: only the
// side, zero-extended, indexes the tables.
TEST(Block7PushStrike, AfterimageSetUp) {
    for (uint8_t side : {0, 1}) {
        SCOPED_TRACE(int(side));
        Block7Leaps b;
        b.m.write8(P1 + SIDE, side);
        b.m.write8(AFTERIMAGE_AUX + side, 0x55);
        b.m.write8(P1 + ANIM_FLAGS, 0x20);
        b.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(b.pass(S11));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read8(AFTERIMAGE_STATE + side), 2);
        EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + side), 0);
        EXPECT_EQ(b.m.read32(AFTERIMAGE_RECORDS + 4 * side), 0x000517ACu);
        EXPECT_EQ(b.m.read32(AFTERIMAGE_ROUTINE + 4 * side), 0x00043160u);
        EXPECT_EQ(b.m.read8(AFTERIMAGE_STATE + (1 - side)), 0);
        EXPECT_EQ(b.m.read32(AFTERIMAGE_RECORDS + 4 * (1 - side)), 0u);
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{AFTERIMAGE_TASK}));
        EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).a(0), AFTERIMAGE_WORK);
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_EQ(b.handler(), S12);
    }
}

// The launch values, then S13 while the vertical speed is not below zero; the pass in which it
// goes below zero turns to 1.0 along the facing and runs S14's gravity step too.
TEST(Block7PushStrike, LeapAndItsTop) {
    Block7Leaps b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(S12));
    EXPECT_EQ(b.long_at(SET_VEL_X, GRAVITY), 0x00004800u);
    EXPECT_EQ(b.long_at(SET_VEL_X, VSPEED), 0x00070800u);
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x0002D000u);
    for (uint32_t vspeed : {0x00000000u, 0x00000001u, 0x7FFFFFFFu}) {
        Block7Leaps c;
        c.m.write32(P1 + VSPEED, vspeed);
        ASSERT_TRUE(c.pass(S13));
        EXPECT_EQ(c.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST})) << vspeed;
    }
    for (uint32_t vspeed : {0xFFFFFFFFu, 0x80000000u}) {
        Block7Leaps c;
        c.m.write32(P1 + VSPEED, vspeed);
        ASSERT_TRUE(c.pass(S13));
        EXPECT_EQ(c.routines(), (std::vector<uint32_t>{GRAVITY_STEP, SET_VEL_X, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(c.d0_at(SET_VEL_X), 0x00010000u);
        EXPECT_EQ(c.handler(), S14);
    }
}

// A gravity result of 0 or below lands: afterimage_aux of the player := 2, the type's sound,
// action 219, every motion long cleared after the action start, and no update before the end.
TEST(Block7PushStrike, Landing) {
    for (int32_t d0 : {0, -1, INT32_MIN}) {
        for (uint8_t side : {0, 1}) {
            Block7Leaps b;
            b.gravity_result = d0;
            b.m.write8(P1 + SIDE, side);
            b.set_motion(0x55555555);
            ASSERT_TRUE(b.pass(S14));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, A, END_AFTER_ANIMATION}));
            EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + side), 2);
            EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + (1 - side)), 0);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{219}));
            EXPECT_EQ(b.long_at(A, VEL_X), 0x55555555u);
            EXPECT_TRUE(b.motion_cleared());
        }
    }
}

// The whole move from the push, with animation 217 never setting bit 5: no afterimage globals
// but afterimage_aux at the landing.
TEST(Block7PushStrike, WholeMoveWithoutTheAfterimage) {
    Block7Leaps b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(S2));
    const std::vector<std::pair<uint8_t, uint8_t>> passes = {{0, 0x80}, {0x08, 0}, {0, 0x80}, {0, 0x80}, {0x08, 0},
                                                             {0, 0x80}, {0, 0x80}, {0, 0x80}, {0, 0x80}};
    for (const auto& [frame, anim] : passes) {
        b.m.write8(P1 + FRAME_FLAGS, frame);
        b.m.write8(P1 + ANIM_FLAGS, anim);
        ASSERT_TRUE(b.next_pass());
    }
    EXPECT_EQ(b.handler(), S13);
    b.m.write32(P1 + VSPEED, 0xFFFF0000);
    b.gravity_result = 0;
    ASSERT_TRUE(b.next_pass());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{207, 208, 207, 208, 207, 209, 217, 218, 219}));
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{98, 99, 99, 99, 99, 99, 100, 101, 101}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A26, 0x1A26, 0x1A26, 0x1A26, 0x1CAF, 0x1A23, 0x1CB0}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{CHILD, CHILD}));
    EXPECT_EQ(b.m.read8(AFTERIMAGE_STATE), 0);
    EXPECT_EQ(b.m.read32(AFTERIMAGE_RECORDS), 0u);
    EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX), 2);
    EXPECT_EQ(b.s.routines().back(), END_AFTER_ANIMATION);
}

TEST(Block7PushStrike, InsideEntries) {
    {   // Two ORI.Ls, then the push's call with D0 as found.
        Block7Leaps b;
        b.m.d(4) = 0;
        b.m.a(0) = 0x100000;
        b.m.write32(P1 + POS_X_FIELD, 0x00000100);
        b.m.d(0) = 0x00077777;
        ASSERT_TRUE(b.m.call(0x05140C));
        EXPECT_EQ(b.m.read32(P1 + POS_X_FIELD), 0x422C01A9u);
        EXPECT_EQ(b.m.read32(0x104000), 0x203C0003u);
        EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00077777u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{207}));
    }
    {   // ASL.L D7,D6: a count of 40 leaves 0; 4 shifts by four.
        for (const auto& [count, result] : std::vector<std::pair<uint32_t, uint32_t>>{{40, 0}, {4, 0x23456780}}) {
            Block7Leaps b;
            b.m.d(7) = count;
            b.m.d(6) = 0x12345678;
            ASSERT_TRUE(b.m.call(0x051420));
            EXPECT_EQ(b.s.calls_to(A).at(0).d(6), result) << count;
        }
    }
    {   // The +175 branch on the Z flag it finds; ORI.B #$B7,D1 inside the store, then RTS.
        for (uint8_t z : {0, 1}) {
            Block7Leaps b;
            b.m.flag(FLAG_Z) = z;
            ASSERT_TRUE(b.m.call(0x0513FC));
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), z ? 1 : 0);
        }
        Block7Leaps b;
        b.m.d(1) = 0x00000100;
        ASSERT_TRUE(b.m.call(0x051400));
        EXPECT_EQ(b.m.d(1), 0x000001B7u);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0);
        EXPECT_TRUE(b.routines().empty());
    }
    {   // BLT.S of S13 on the flags it finds.
        for (uint8_t n : {0, 1}) {
            Block7Leaps b;
            b.m.flag(FLAG_N) = n;
            b.m.flag(FLAG_V) = 0;
            ASSERT_TRUE(b.m.call(0x051706));
            EXPECT_EQ(b.routines().at(0), n ? SET_VEL_X : UPDATE_FIGHTER);
        }
    }
    {   // BNE.W of S6 on the Z flag it finds.
        for (uint8_t z : {0, 1}) {
            Block7Leaps b;
            b.m.flag(FLAG_Z) = z;
            ASSERT_TRUE(b.m.call(0x051500));
            EXPECT_EQ(b.routines().at(0), z ? UPDATE_FIGHTER : A);
        }
    }
}

}  // namespace
