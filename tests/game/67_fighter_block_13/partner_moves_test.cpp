// Partner moves 1, 2 and 3: the set-up by type, the wait that commands the partner in the frame
// the gesture ends, the follow-up a pass later and the end of the move; and the block's entries
// that begin inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "67_fighter_block_13/block13_fixture.h"

namespace {

using namespace block13;

// One move start with what it must set up for one fighter type. The last field is the wait handler
// it installs, which is also where its first frame tail runs.
struct MoveStart {
    uint32_t entry;
    uint16_t type;
    uint32_t attack_data;
    uint8_t hit_code;
    uint16_t action, voice;
    uint32_t wait;
};

// In these rows the type changes the voice and nothing else: $1EB5 for type 12, $1ECE for types 13
// and 7. Attack data, hit code and action follow the move.
TEST(B13PartnerMoves, MovesOneAndTwoStartByType) {
    for (const MoveStart& c : {MoveStart{0x056778, 12, 0x200000, 0x46, 0xB2, 0x1EB5, 0x0567E2},
                               MoveStart{0x056778, 13, 0x200000, 0x46, 0xB2, 0x1ECE, 0x0567E2},
                               MoveStart{0x056948, 12, 0x100000, 0x4A, 0xB6, 0x1EB5, 0x0569B2},
                               MoveStart{0x056948, 7, 0x100000, 0x4A, 0xB6, 0x1ECE, 0x0569B2}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " type " << c.type);
        Block13 b;
        b.m.write16(FIGHTER + TYPE, c.type);
        // Non-zero values here make the later zeros evidence of a clear by the start handler.
        b.m.write8(FIGHTER + MOVE_STAGE, 5);
        b.m.write8(FIGHTER + MOVE_SUBSTAGE, 6);
        ASSERT_TRUE(b.turn(c.entry));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_ACTION, QUEUE_SOUND,
                                                        QUEUE_SOUND, CREATE_TASK, UPDATE, HIT_LIST}));
        EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{c.attack_data}));
        EXPECT_EQ(b.m.read8(FIGHTER + HIT_CODE), c.hit_code);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 0);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_SUBSTAGE), 0);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        // The order counts: the voice chosen by type is queued before $1EEB, which is the same in
        // all four rows.
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{c.voice, 0x1EEB}));
        // The recorded call keeps the registers as they were on entry, so the arguments can be
        // checked after the turn: the task in A6, a word in D7 and the fighter's address in D6.
        const services::ServiceCall task = b.s.calls_to(CREATE_TASK).at(0);
        EXPECT_EQ(task.a(6), EFFECT_TASK);
        EXPECT_EQ(task.word(REG_D0 + 7), 0x6000);
        EXPECT_EQ(task.d(6), FIGHTER);
        EXPECT_EQ(b.handler(), c.wait);
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);
    }
}

// The return addresses pin each call to its place in the code, which a list of routines alone
// cannot do. The last two, $056808 and $05680E, lie inside the wait at $0567E2, so the start runs
// on into the wait in the same frame.
TEST(B13PartnerMoves, MoveOneChainsItsResumePoints) {
    Block13 b;
    ASSERT_TRUE(b.turn(0x056778));
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{RESET_FIGHTER_ACTION, 0x05677E}, {SET_ATTACK_DATA, 0x05678A},
                                                       {SET_ACTION, 0x0567A8}, {QUEUE_SOUND, 0x0567C0},
                                                       {QUEUE_SOUND, 0x0567CA}, {CREATE_TASK, 0x0567DC},
                                                       {UPDATE, 0x056808}, {HIT_LIST, 0x05680E}}));
}

// A wait handler with the address it commands the partner to run, the handler it installs for the
// fighter, and the return address of UPDATE in its frame tail.
struct Wait {
    uint32_t entry, strike, follow_up, update_return;
};

TEST(B13PartnerMoves, TheWaitCommandsThePartnerWhenTheGestureEnds) {
    for (const Wait& c : {Wait{0x0567E2, 0x056882, 0x05681C, 0x056808}, Wait{0x0569B2, 0x056A52, 0x0569EC, 0x0569D8},
                          Wait{0x056F46, 0x0571C2, 0x056F82, 0x056F6E}}) {
        // The old pending values cover an empty field, one without the top bit and one with it.
        // Each must survive while the gesture runs and be replaced whole when it ends, not merged
        // with the new address.
        for (uint32_t before : {0x00000000u, 0x7FFFFFFFu, 0xC0123456u}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << before);
            Block13 b;
            b.m.write32(FIGHTER + HANDLER, c.entry);
            b.m.write32(PARTNER + PENDING, before);
            ASSERT_TRUE(b.turn(c.entry));
            EXPECT_EQ(b.recorded(), frame_tail(c.update_return));
            EXPECT_EQ(b.pending(PARTNER), before);
            EXPECT_EQ(b.handler(), c.entry);

            b.end_animation();
            ASSERT_TRUE(b.turn(c.entry));
            EXPECT_EQ(b.recorded(), frame_tail(c.update_return));  // the tail runs in that frame too
            // The top bit is set on the handler's address, so $056882 is stored as $80056882.
            EXPECT_EQ(b.pending(PARTNER), c.strike | 0x80000000u);
            EXPECT_EQ(b.handler(), c.follow_up);
            // The follow-up is only installed in this frame. Its action starts when the handler
            // runs on the next pass.
            EXPECT_TRUE(b.actions().empty());
        }
    }
}

TEST(B13PartnerMoves, TheStepMarkWaitsForItsHold) {
    for (uint8_t hold : {0, 1, 0xFF}) {
        Block13 b;
        b.m.write8(FIGHTER + STEP_MARK_HOLD, hold);
        // The 7 tells an untouched mark from one set to 1. Both 1 and $FF as the hold keep the
        // mark as it was.
        b.m.write8(FIGHTER + STEP_MARK, 7);
        ASSERT_TRUE(b.turn(0x0567E2));
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), hold ? 7 : 1) << int(hold);
    }
}

// A follow-up handler with the action it plays, the recovery wait it installs and the return
// address of its action call.
struct FollowUp {
    uint32_t entry;
    uint16_t type, action;
    uint32_t recover_wait, action_return;
};

TEST(B13PartnerMoves, FollowUpSoundsTheSameForBothTypesAndRecovers) {
    for (const FollowUp& c : {FollowUp{0x05681C, 12, 0xB3, 0x05684A, 0x056844}, FollowUp{0x05681C, 3, 0xB3, 0x05684A, 0x056844},
                              FollowUp{0x0569EC, 12, 0xB7, 0x056A1A, 0x056A14}, FollowUp{0x0569EC, 3, 0xB7, 0x056A1A, 0x056A14}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " type " << c.type);
        Block13 b;
        b.m.write16(FIGHTER + TYPE, c.type);
        // The fighter's animation end still stands when this handler is entered, as it does after
        // the wait that installs it. The recovery wait must not take that old end for its own.
        b.end_animation();
        ASSERT_TRUE(b.turn(c.entry));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A58}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        // The sound is call 0, so the action is call 1, and its return address is the same for
        // both types.
        EXPECT_EQ(b.s.recorded().at(1), (RecordedCall{SET_ACTION, c.action_return}));
        EXPECT_EQ(b.handler(), c.recover_wait);
        // The action start cleared the animation flags: its first frame is a frame tail.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND, SET_ACTION, UPDATE, HIT_LIST}));
    }
}

// The recovery runs plain frame tails until its animation ends, then starts a last action and
// jumps to the shared wait. As a jump leaves no return address of its own, the sentinel is seen
// there.
TEST(B13PartnerMoves, TheRecoveryEndsThroughTheSharedWait) {
    for (auto [entry, last, update_return, last_return] :
         {std::tuple{0x05684Au, uint16_t{0xB4}, 0x056858u, 0x05687Cu}, std::tuple{0x056A1Au, uint16_t{0xB8}, 0x056A28u, 0x056A4Cu}}) {
        Block13 b;
        ASSERT_TRUE(b.turn(entry));
        EXPECT_EQ(b.recorded(), frame_tail(update_return));
        b.end_animation();
        ASSERT_TRUE(b.turn(entry));
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{SET_ACTION, last_return},
                                                           {WAIT_THEN_NEUTRAL, GameMachine::RETURN_SENTINEL}}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{last}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
    }
}

// Move 3 by type. Here the type changes the attack data, hit code and both actions as well as the
// voice, unlike moves 1 and 2.
struct MoveThree {
    uint16_t type;
    uint32_t attack_data;
    uint8_t hit_code;
    uint16_t action, voice, follow_up;
};

TEST(B13PartnerMoves, MoveThreeByType) {
    // Type 12 has its own row. Types 13 and $FFFF share the other, so neither a neighbouring
    // number nor one with the sign bit set is taken for 12.
    for (const MoveThree& c : {MoveThree{12, 0x8000, 0x5E, 0xCA, 0x1EB7, 0xCB}, MoveThree{13, 0x20000, 0x56, 0xC2, 0x1ED0, 0xC3},
                               MoveThree{0xFFFF, 0x20000, 0x56, 0xC2, 0x1ED0, 0xC3}}) {
        SCOPED_TRACE(c.type);
        Block13 b;
        b.m.write16(FIGHTER + TYPE, c.type);
        b.m.write8(FIGHTER + MOVE_STAGE, 1);
        b.m.write8(FIGHTER + MOVE_SUBSTAGE, 1);
        ASSERT_TRUE(b.turn(0x056EC8));
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 0);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_SUBSTAGE), 0);
        EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{c.attack_data}));
        EXPECT_EQ(b.m.read8(FIGHTER + HIT_CODE), c.hit_code);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{c.voice}));  // neither $1EEB nor an effect task
        EXPECT_EQ(b.s.count(CREATE_TASK), 0);
        EXPECT_EQ(b.handler(), 0x056F46u);
        // $056F74 lies in the frame tail of the wait at $056F46, six bytes after its UPDATE return
        // at $056F6E, so the start has run on into that wait.
        EXPECT_EQ(b.recorded().back(), (RecordedCall{HIT_LIST, 0x056F74}));

        // The follow-up is entered directly, without the wait between. It needs the type written
        // above, which picks its action: $CB for type 12, $C3 for the other two.
        ASSERT_TRUE(b.turn(0x056F82));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.follow_up}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.handler(), 0x056FC0u);
        // The list begins with the action: this follow-up queues no sound of its own, whereas
        // those of moves 1 and 2 queue $1A58 first.
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{SET_ACTION, 0x056FA0}, {UPDATE, 0x056FAC}, {HIT_LIST, 0x056FB2}}));
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);
    }
}

// Entries that begin inside an instruction run the decoded words, then the code they fall in with.
TEST(B13MisalignedEntries, EachRunsItsDecodedInstructionThenTheRealCode) {
    {   // $056810: two long ORs into the stack area, then the follow-up's sound choice with D0 as found.
        for (uint16_t type : {12, 5}) {
            Block13 b;
            b.m.write16(FIGHTER + TYPE, type);
            b.m.a(4) = FIGHTER;
            // The decoded instructions write relative to A7, so the stack is put at a known
            // address. With D1 at $10 the second write lands at $10E800 + $10 + 88 = $10E868.
            b.m.a(7) = 0x10E800;
            b.m.d(1) = 0x10;
            b.m.d(0) = 0x1234;
            b.m.run_block(0x056810);
            EXPECT_EQ(b.m.read32(0x10E800), 0x6606197Cu);                 // A7 + 1, made even
            EXPECT_EQ(b.m.read32(0x10E800 + 0x10 + 88), 0x4E75303Cu);     // A7 + D1 + 88
            EXPECT_EQ(b.m.pc(), QUEUE_SOUND);
            EXPECT_EQ(b.m.read32(b.m.a(7)), 0x056834u);
            // Type 12 reaches the call with D0 as it came in, while type 5 loads $1A58 on its own
            // path. The entry therefore does not give the same sound for both types, though the
            // regular follow-up does.
            EXPECT_EQ(b.m.d(0) & 0xFFFF, type == 12 ? 0x1234u : 0x1A58u);
        }
    }
    // One entry with a register before and after its decoded OR. A next_pc of 0 means that just
    // the register is compared; where those two entries go on is checked further down.
    struct Case {
        uint32_t entry;
        int reg;          // the data register the decoded OR changes
        uint32_t before, after;
        uint32_t next_pc, return_address;
    };
    // The OR must stay within its operand size: $12340001 becomes $12346F0F, with the high word as
    // it was. The row with $AA expects no change, because the OR adds no bit that is not already
    // set.
    for (const Case& c : {Case{0x056B0A, 4, 0xAAAA0001, 0xAAAA0055, RESET_FIGHTER_ACTION, 0x056B14},
                          Case{0x056E00, 0, 0x11110001, 0x111100CF, 0, 0},
                          Case{0x056E06, 4, 0x12340001, 0x12346F0F, UPDATE, 0x056E10},
                          Case{0x056F0E, 2, 0x000000AA, 0x000000AA, SET_ATTACK_DATA, 0x056F18},
                          Case{0x056F70, 3, 0x00000001, 0x00000021, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Block13 b;
        b.m.a(4) = FIGHTER;
        b.m.a(7) = 0x10F000;
        b.m.d(c.reg) = c.before;
        b.m.write32(FIGHTER + VSPEED, 0x10000);  // still rising at $056E04
        b.m.run_block(c.entry);
        EXPECT_EQ(b.m.d(c.reg), c.after);
        if (c.next_pc) {
            EXPECT_EQ(b.m.pc(), c.next_pc);
            EXPECT_EQ(b.m.read32(b.m.a(7)), c.return_address);
        }
    }
    {   // $056E00 goes on with the top test; $056F70 with the step mark and RTS.
        Block13 b;
        // The loop above ran this entry with a speed of $10000, still rising. At 0 the same code
        // takes the other branch, so both outcomes of the test are covered.
        b.m.write32(FIGHTER + VSPEED, 0);
        b.m.a(4) = FIGHTER;
        b.m.run_block(0x056E00);
        EXPECT_EQ(b.m.pc(), SET_ATTACK_POINTER);  // not rising any more: the top
        Block13 t;
        t.m.write8(FIGHTER + STEP_MARK, 0);
        // This path calls no service and ends in an RTS, so it is run as a whole turn and the list
        // of routines stays empty.
        ASSERT_TRUE(t.turn(0x056F70));
        EXPECT_EQ(t.m.read8(FIGHTER + STEP_MARK), 1);
        EXPECT_TRUE(t.routines().empty());
    }
    {   // $056A06: a long OR at A7 + D0.w + 127, then set_object_action with D0 unchanged.
        Block13 b;
        b.m.a(4) = FIGHTER;
        b.m.a(7) = 0x10E800;
        // The index is the low word, so the $FFFF above it must not count. The address is $10E800
        // + $101 + 127 = $10E980.
        b.m.d(0) = 0xFFFF0101;  // D0.w = $0101
        b.m.run_block(0x056A06);
        EXPECT_EQ(b.m.read32(0x10E800 + 0x101 + 127), 0x08EC0006u);
        EXPECT_EQ(b.m.pc(), SET_ACTION);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x056A14u);
    }
    {   // $056CB8: the condition codes and a byte at A0 + 68, then only the last clear.
        Block13 b;
        b.m.a(4) = FIGHTER;
        b.m.a(0) = 0x100900;
        b.m.write8(0x100900 + 68, 0x01);
        // The three fields get the same value, so the checks show which clear was run. The entry
        // begins inside the run of clears that a landing makes: height and speed keep $12345678
        // and gravity alone becomes 0.
        for (uint32_t f : {HEIGHT, VSPEED, GRAVITY}) b.m.write32(FIGHTER + f, 0x12345678);
        b.m.run_block(0x056CB8);
        EXPECT_EQ(b.m.read8(0x100900 + 68), 0xADu);
        EXPECT_EQ(b.m.read32(FIGHTER + GRAVITY), 0u);
        EXPECT_EQ(b.m.read32(FIGHTER + HEIGHT), 0x12345678u);
        EXPECT_EQ(b.m.read32(FIGHTER + VSPEED), 0x12345678u);
        EXPECT_EQ(b.m.pc(), SET_ACTION);
        // $BD is the landing action of leaping attack 1, so the code reached is the rest of that
        // landing, with its own load of D0.
        EXPECT_EQ(b.m.d(0) & 0xFFFF, 0xBDu);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x056CD6u);
    }
}

}  // namespace
