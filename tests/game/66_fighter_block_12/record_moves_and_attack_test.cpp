// The three record-started moves, the table words taken as code, and the attack at $055732.
#include <gtest/gtest.h>

#include "block_12_fixture.h"

namespace {

using namespace block12;

// Each stub changes only A0 and jumps to start_move_from_record.
TEST(RecordMoves, EachStubPointsA0AtItsRecord) {
    struct Case {
        uint32_t entry, record;
    };
    for (const Case& c : {Case{0x0556F0, 0x05570E}, Case{0x0556FA, 0x055712}, Case{0x055704, 0x055716}}) {
        SCOPED_TRACE(c.entry);
        Block12 f;
        for (int n = 0; n < 8; ++n) f.m.d(n) = 0x11111111u * (n + 1);
        f.m.flag(FLAG_Z) = 1;
        f.m.flag(FLAG_C) = 1;
        f.pass(c.entry);
        EXPECT_EQ(f.targets(), std::vector<uint32_t>{START_FROM_RECORD});
        const services::ServiceCall jump = f.s.calls().at(0);
        EXPECT_EQ(jump.a(0), c.record);
        for (int n = 0; n < 8; ++n) EXPECT_EQ(jump.d(n), 0x11111111u * (n + 1)) << n;
        EXPECT_EQ(jump.flags[FLAG_Z], 1);
        EXPECT_EQ(jump.flags[FLAG_C], 1);
    }
}

TEST(RecordMoves, AttackSetsItsDataThenSoundAfterTheAction) {
    Block12 f;
    f.m.write8(P1 + 168, 0x55);
    f.m.write8(P1 + 169, 0x55);
    f.pass(0x055732);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{RESET_ACTION, 0x055738, 0},
                                            {SET_ATTACK_DATA, 0x055744, 0},
                                            {SET_ACTION, 0x055762, 0x00AA},
                                            {QUEUE_SOUND, 0x05576C, 0x1E92},
                                            {END_AFTER_ANIMATION, GameMachine::RETURN_SENTINEL, 0x1E92}}));
    EXPECT_EQ(f.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00800000u);
    EXPECT_EQ(f.s.calls_to(SET_ACTION).at(0).memory8(HIT_CODE), 0x3E);
    EXPECT_EQ(f.m.read8(P1 + 168), 0);
    EXPECT_EQ(f.m.read8(P1 + 169), 0);
    EXPECT_TRUE(f.actions_flagged());
}

// The table words from $055716 and $05571A run as the ROM has them: stand-in words that decode as
// the description says (SUBI.B #$D5,D0, ORI.B #$FE,D5, ORI.B #$A6,D4, four instructions that
// change no register) end in the attack's call of reset_fighter_action, resuming at $055738.
TEST(RecordMoves, TableWordsRunIntoTheAttacksReset) {
    for (uint32_t entry : {0x055716u, 0x05571Au}) {
        SCOPED_TRACE(entry);
        Block12 f;
        f.m.patch_rom(0x055716, {0x0400, 0x00D5, 0x0005, 0x00FE, 0x0004, 0x00A6, 0x4A6C, 0x0000, 0x4A6C, 0x0000,
                                 0x4A6C, 0x0000, 0x4A6C, 0x0000});  // the TST.W 0(A4) change no register
        f.m.d(0) = 0x123456D4;
        f.m.d(4) = 0x00000001;
        f.m.d(5) = 0x00000000;
        f.m.pc() = entry;
        f.m.run_block(entry);
        EXPECT_EQ(f.m.pc(), RESET_ACTION);
        EXPECT_EQ(f.m.read32(f.m.a(7)), 0x055738u);
        EXPECT_EQ(f.m.d(0), entry == 0x055716 ? 0x123456FFu : 0x123456D4u);
        EXPECT_EQ(f.m.d(4), 0xA7u);
        EXPECT_EQ(f.m.d(5), 0xFEu);
        expect_verified_block(f.m, entry);
    }
}

}  // namespace
