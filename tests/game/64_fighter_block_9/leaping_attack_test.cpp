// The preceding block's per-frame handler at $0528D8, the record move at $052900, the leaping
// attack from $052942 and the words before it that the ROM holds and its entries run.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_9_fixture.h"

namespace {

using namespace block9;

constexpr uint32_t PRECEDING_HANDLER = 0x0528D8, RECORD_MOVE = 0x052900, START = 0x052942, GROUND = 0x052978,
                   AIRBORNE = 0x0529F4;

TEST(Block9LeapingAttack, StartRunsTheFirstGroundPass) {
    Block9 b;
    b.m.write8(P1 + 168, 0x11);
    b.m.write8(P1 + 169, 0x22);
    b.m.write8(P1 + ANIM_FLAGS, 0x80);  // cleared by the action start: the pass steps the frame
    ASSERT_TRUE(b.m.call(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00800000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AA}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x3E);
    EXPECT_EQ(b.m.read8(P1 + 168), 0);
    EXPECT_EQ(b.m.read8(P1 + 169), 0);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), GROUND);
    EXPECT_EQ(b.m.read8(P1 + 183), 1);
}

TEST(Block9LeapingAttack, TakeOffWhenTheGroundActionHasEnded) {
    Block9 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(GROUND));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, CREATE_TASK, SET_VEL_X, SET_OBJECT_ACTION,
                                                   GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A8E}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x040B60}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00048000u);
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00008000u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x00070000u);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AB}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), AIRBORNE);
}

// The airborne pass: the cue bit queues $1E12 before the gravity step; D0 at 0 and below lands.
TEST(Block9LeapingAttack, AirbornePasses) {
    struct Case {
        uint8_t cue;
        int32_t gravity;
        std::vector<uint32_t> routines;
    };
    const std::vector<uint32_t> in_air = {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST};
    const std::vector<uint32_t> landing = {GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION};
    const Case cases[] = {
        {0x00, 1, in_air},
        {0x01, 0x00020000, {QUEUE_SOUND_COMMAND, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
        {0x00, 0, landing},
        {0x00, -1, landing},
        {0x03, 0, {QUEUE_SOUND_COMMAND, GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.cue) << " " << c.gravity);
        Block9 b;
        b.gravity_result = c.gravity;
        b.m.write8(P1 + ACTION_FLAGS, c.cue);
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(AIRBORNE));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), c.cue & 0xFE);
        if (c.cue & 1) {
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E12}));
        }
        const bool landed = c.gravity <= 0;
        if (landed) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AC}));
            for (uint32_t f : {60u, 40u, 68u, 72u, 52u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
            EXPECT_EQ(b.m.read32(P1 + 56), 0x11111111u);  // only five of the motion longs
            EXPECT_EQ(b.m.read32(P1 + 76), 0x11111111u);
        } else {
            EXPECT_EQ(b.m.read32(P1 + HEIGHT), 0x11111111u);
        }
    }
}

// The frame step marks +183 only while +175 is 0, in each of this part's copies of it.
TEST(Block9LeapingAttack, FrameStepMarksWhile175IsZero) {
    for (uint8_t byte_175 : {0x00, 0x01, 0x80}) {
        for (uint32_t entry : {GROUND, AIRBORNE, PRECEDING_HANDLER}) {
            SCOPED_TRACE(testing::Message() << int(byte_175) << " " << std::hex << entry);
            Block9 b;
            b.m.write8(P1 + 175, byte_175);
            b.m.write8(P1 + 183, 0x55);
            ASSERT_TRUE(b.pass(entry));
            EXPECT_EQ(b.m.read8(P1 + 183), byte_175 == 0 ? 1 : 0x55);
        }
    }
}

TEST(Block9PrecedingBlockHandler, EndsTheMoveOnceTheAnimationHasEnded) {
    Block9 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    b.m.write8(P1 + 183, 0x55);
    ASSERT_TRUE(b.pass(PRECEDING_HANDLER));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{END_MOVE}));
    EXPECT_EQ(b.m.read8(P1 + 183), 0x55);
    Block9 running;
    ASSERT_TRUE(running.pass(PRECEDING_HANDLER));
    EXPECT_EQ(running.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(running.s.calls_to(UPDATE_FIGHTER).at(0).return_address, 0x0528ECu);
}

TEST(Block9RecordMove, HandsTheRecordToTheLibrary) {
    Block9 b;
    ASSERT_TRUE(b.m.call(RECORD_MOVE));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{START_FROM_RECORD}));
    EXPECT_EQ(b.s.calls_to(START_FROM_RECORD).at(0).a(0), 0x05290Eu);
}

// $0528E8 is the call at $0528E6 entered at its address word: ORI.B #$14,D0, then the hit list.
TEST(Block9LeapingAttack, CallOperandEnteredAsCode) {
    Block9 b;
    b.m.d(0) = 0x12345601;
    set_ccr(b.m, 0x1F);
    b.m.pc() = 0x0528E8;
    b.m.run_block(0x0528E8);
    EXPECT_EQ(b.m.pc(), HIT_LIST);
    EXPECT_EQ(b.m.d(0), 0x12345615u);
    EXPECT_EQ(ccr(), 0x10);  // X kept, N Z V C cleared
    EXPECT_EQ(b.m.read32(b.m.a(7)), 0x0528F2u);
}

// The words from $05290A run in the ROM's own form: the test image holds ANDI.B and the record's
// SUBI.B as placed and, after them, twelve ORI.B that have the stated net effect.
void patch_ori_words(GameMachine& m) {
    m.patch_rom(0x052912, {0x0006, 0x0080, 0x0006, 0x0008, 0x0005, 0x0002, 0x0004, 0x0000,
                           0x0006, 0x0000, 0x0005, 0x0000, 0x0004, 0x0000, 0x0006, 0x0080,
                           0x0005, 0x0000, 0x0005, 0x00F0, 0x0005, 0x000C, 0x0004, 0x00A6});
}

TEST(Block9LeapingAttack, RecordWordsEnteredAsCode) {
    struct Case {
        uint32_t entry;
        uint32_t d4, d5, d6;
    };
    const Case cases[] = {
        {0x052912, 0x0A0A0AA6, 0x0B0B0BFF, 0x0C0C0C8C},
        {0x052936, 0x0A0A0AA6, 0x0B0B0BFD, 0x0C0C0C04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Block9 b;
        patch_ori_words(b.m);
        b.m.d(4) = 0x0A0A0A00;
        b.m.d(5) = 0x0B0B0B01;
        b.m.d(6) = 0x0C0C0C04;
        set_ccr(b.m, 0x15);
        b.m.pc() = c.entry;
        b.m.run_block(c.entry);
        EXPECT_EQ(b.m.pc(), RESET_FIGHTER_ACTION);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x052948u);
        EXPECT_EQ(b.m.d(4), c.d4);
        EXPECT_EQ(b.m.d(5), c.d5);
        EXPECT_EQ(b.m.d(6), c.d6);
        EXPECT_EQ(ccr(), 0x18);  // X kept, N set
        expect_verified_block(b.m, c.entry);
    }
    Block9 b;
    patch_ori_words(b.m);
    b.m.d(0) = 0x000000D6;
    b.m.pc() = 0x05290E;
    b.m.run_block(0x05290E);  // SUBI.B #$D5,D0 first
    EXPECT_EQ(b.m.pc(), RESET_FIGHTER_ACTION);
    EXPECT_EQ(b.m.d(0) & 0xFF, 0x01u);
    expect_verified_block(b.m, 0x05290E);
}

// $052908 is the JMP's address word entered as BVC.S back to $0528E8, whose budget test it
// meets first; with V set it runs the words after the JMP down to the call at $052942.
TEST(Block9LeapingAttack, JumpOperandEnteredAsBranchBack) {
    Block9 b;
    b.m.d(0) = 0x01;
    set_ccr(b.m, 0x00);
    b.m.pc() = 0x052908;
    b.m.run_block(0x052908, 0);
    EXPECT_EQ(b.m.pc(), 0x0528E8u);
    EXPECT_EQ(b.m.d(0), 0x01u);
    b.m.pc() = 0x052908;
    b.m.run_block(0x052908);
    EXPECT_EQ(b.m.pc(), HIT_LIST);
    EXPECT_EQ(b.m.d(0), 0x15u);
    expect_verified_block(b.m, 0x052908);

    Block9 v;
    patch_ori_words(v.m);
    v.m.d(0) = 0xFF;
    set_ccr(v.m, 0x02);
    v.m.pc() = 0x052908;
    v.m.run_block(0x052908);
    EXPECT_EQ(v.m.pc(), RESET_FIGHTER_ACTION);
    EXPECT_EQ(v.m.d(0) & 0xFF, (0xD3 - 0xD5) & 0xFF);  // ANDI.B #$D3, then SUBI.B #$D5
    EXPECT_EQ(v.m.read32(v.m.a(7)), 0x052948u);
}

}  // namespace
