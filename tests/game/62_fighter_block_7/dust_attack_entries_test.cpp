// The entries of the steered attacks inside their instructions, and the two that lead into
// fighter block 9's code: what the decoded words do on the way and the call they join.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dust_attack_fixture.h"

namespace {

using namespace block7;

constexpr uint32_t SCRATCH = 0x102000;  // A0, A2 and A6 point here

// The entries that join a call with the register the call takes as it was.
TEST(Block7DustAttackEntries, CallsMadeWithTheCurrentRegister) {
    struct Case {
        uint32_t entry, routine;
        int reg;
    };
    const Case CASES[] = {
        {0x0504BE, SET_ATTACK_DATA, 7},   {0x0504C6, SET_ATTACK_DATA, 7},   {0x0504D0, SET_OBJECT_ACTION, 0},
        {0x0504E4, SET_OBJECT_ACTION, 0}, {0x05052A, SET_OBJECT_ACTION, 0}, {0x05052E, SET_OBJECT_ACTION, 0},
        {0x050602, SET_OBJECT_ACTION, 0}, {0x050604, SET_OBJECT_ACTION, 0}, {0x050606, SET_OBJECT_ACTION, 0},
        {0x05060A, SET_OBJECT_ACTION, 0}, {0x05082C, QUEUE_SOUND_COMMAND, 0}, {0x050834, QUEUE_SOUND_COMMAND, 0},
        {0x0508EC, SET_OBJECT_ACTION, 0}, {0x05090C, SET_OBJECT_ACTION, 0}, {0x050910, SET_OBJECT_ACTION, 0},
        {0x050918, SET_OBJECT_ACTION, 0},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Block7 b;
        b.m.d(0) = 0x00C3;
        b.m.d(1) = 0;
        b.m.d(4) = 0;
        b.m.d(7) = 0x00345678;
        b.m.a(0) = SCRATCH;
        b.m.a(2) = SCRATCH;
        ASSERT_TRUE(b.m.call(c.entry));
        ASSERT_FALSE(b.s.calls_to(c.routine).empty());
        const services::ServiceCall first = b.s.calls_to(c.routine).at(0);
        EXPECT_EQ(b.routines().at(0), c.routine);
        EXPECT_EQ(first.d(c.reg), c.reg == 7 ? 0x00345678u : 0x00C3u);
    }
}

// What the decoded words leave behind before they join the code.
TEST(Block7DustAttackEntries, DecodedWordsOnTheWay) {
    {
        Block7 b;  // ADDQ.B #3,$2E3C(A0); ORI.B #0,-(A0)
        b.m.a(0) = SCRATCH;
        b.m.write8(SCRATCH + 0x2E3C, 0x10);
        ASSERT_TRUE(b.m.call(0x0504BE));
        EXPECT_EQ(b.m.read8(SCRATCH + 0x2E3C), 0x13);
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).a(0), SCRATCH - 1);
    }
    {
        Block7 b;  // ORI.L to 44(A4,D4.W) and to $08EC(A0), ORI.B #$7F,D6
        b.m.a(0) = SCRATCH;
        b.m.d(4) = 0;
        b.m.d(6) = 0x100;
        ASSERT_TRUE(b.m.call(0x0504D0));
        EXPECT_EQ(b.m.read32(P1 + 44), 0x422C00A9u);
        EXPECT_EQ(b.m.read32(SCRATCH + 0x08EC), 0x303C00B2u);
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).d(6), 0x17Fu);
    }
    {
        Block7 b;  // MOVE.B -(A0),-(A0), then the frame's +175 test
        b.m.a(0) = SCRATCH + 8;
        b.m.write8(SCRATCH + 7, 0x5A);
        ASSERT_TRUE(b.m.call(0x05050A));
        EXPECT_EQ(b.m.read8(SCRATCH + 6), 0x5A);
        EXPECT_EQ(b.m.a(0), SCRATCH + 6);
        EXPECT_TRUE(b.routines().empty());
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
    }
    {
        Block7 b;  // BTST D3,(A2) on the way to the second kind's create_task with the current A6
        b.m.a(6) = 0x00012345;
        ASSERT_TRUE(b.m.call(0x0505B4));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x00012345}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
    }
}

// Entered at the branch of the +175 test, the flags decide: Z set (the byte was 0) marks +183.
TEST(Block7DustAttackEntries, ByteTestBranchTakesTheFlags) {
    for (bool z : {false, true}) {
        SCOPED_TRACE(z);
        Block7 b;
        b.m.write8(P1 + DUST_COUNT, 5);
        b.m.flag(FLAG_Z) = z ? 1 : 0;
        b.m.run_block(0x05056C);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), z ? 1 : 0);
        EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), 4);
    }
}

// ORI.L #..,-(A4) lowers A4 by four: the steered frame that follows works on the block four
// bytes below the fighter's.
TEST(Block7DustAttackEntries, SteeredFrameWithTheLoweredBlock) {
    for (uint32_t entry : {0x050612u, 0x050920u}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        Block7 b;
        b.m.write8(P1 - 4 + SLOT_INDEX, Block7::SLOT);
        b.m.write8(P1 - 4 + DUST_COUNT, 5);
        ASSERT_TRUE(b.m.call(entry));
        ASSERT_EQ(b.routines(), (std::vector<uint32_t>{READ_SLOT_BYTES, UPDATE_FIGHTER, HIT_LIST}));
        for (const services::ServiceCall& c : b.s.calls()) EXPECT_EQ(c.a(4), P1 - 4);
        EXPECT_EQ(b.m.read8(P1 - 4 + BYTE_183), 1);
        EXPECT_EQ(b.m.read8(P1 - 4 + DUST_COUNT), 4);
    }
}

// Entered inside dust_attack's first-kind load, the words branch into block 9: the motion is
// cleared there and action $B5 started, and the move ends as block 9's does.
TEST(Block7DustAttackEntries, FirstMoveIntoBlock9) {
    Block7 b;
    b.m.a(6) = SCRATCH;
    b.m.write16(SCRATCH, 0x0101);
    b.set_motion(0x22222222);
    ASSERT_TRUE(b.m.call(0x050596));
    EXPECT_EQ(b.m.read16(SCRATCH), 0x3F3D);
    EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).a(6), SCRATCH + 2);
    EXPECT_TRUE(b.motion_cleared());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xB5}));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, FINISH_THEN_NEUTRAL}));
}

// Entered inside dust_attack_b's first-kind load, the words branch into block 9's wind-up: hit
// code 78, action $BA, sound $1CDB, its handler, and the handler's first pass.
TEST(Block7DustAttackEntries, SecondMoveIntoBlock9) {
    for (uint8_t byte_175 : {0, 1}) {
        SCOPED_TRACE(int(byte_175));
        Block7 b;
        b.set_marks();
        b.m.a(6) = SCRATCH;
        b.m.write16(SCRATCH, 0x0001);
        b.m.write8(P1 + BYTE_175, byte_175);
        ASSERT_TRUE(b.m.call(0x0508AC));
        EXPECT_EQ(b.m.read16(SCRATCH), 0x3E3D);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{78}));
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xBA}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CDB}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x0534F0u);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), byte_175 ? 0 : 1);
    }
    {
        Block7 b;  // from $053520: block 9's effect with the fighter as its parent
        ASSERT_TRUE(b.m.call(0x053520));
        EXPECT_EQ(b.routines().at(0), CREATE_TASK);
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x040D4A}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
    }
}

}  // namespace
