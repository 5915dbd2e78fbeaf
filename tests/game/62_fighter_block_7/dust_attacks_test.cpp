// The two steered attacks with dust effects: the start, the three phases, the steered frames
// with the dust countdown and its alternation, the two plays of the last action and the branch
// into the closing phase.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dust_attack_fixture.h"

namespace {

using namespace block7;

struct Move {
    const char* name;
    uint32_t start, phase1, phase2, phase3;
    uint32_t attack_data;
    uint8_t hit, last_hit, record_offset, reload;
    uint16_t first_action, phase2_sound;
    bool sound_before_action;  // dust_attack_b queues its phase-2 sound before the action
    bool clears_steering;      // dust_attack starts its last phase with the fighter not steered
    uint32_t dust_step, phase3_branch_back;  // the loop head and the address of the branch to it
};
const Move MOVES[] = {
    {"dust_attack", 0x0504BA, 0x0504F6, 0x050544, 0x0505F6, 0x200000, 70, 71, 0, 3, 0xB2, 0x1CA6, false, true,
     0x050574, 0x050632},
    {"dust_attack_b", 0x0507D0, 0x05080C, 0x05085A, 0x050904, 0x100000, 74, 75, 12, 4, 0xB6, 0x1CA7, true, false,
     0x05088A, 0x050940},
};
const std::vector<uint32_t> STEERED = {READ_SLOT_BYTES, UPDATE_FIGHTER, HIT_LIST};

TEST(Block7DustAttacks, StartRunsTheFirstPhase) {
    for (uint8_t byte_175 : {0, 1})
        for (const Move& mv : MOVES) {
            SCOPED_TRACE(testing::Message() << mv.name << " +175 " << int(byte_175));
            Block7 b;
            b.set_marks();
            b.m.write8(P1 + RECORD_OFFSET, 0x55);
            b.m.write8(P1 + BYTE_175, byte_175);
            ASSERT_TRUE(b.m.call(mv.start));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                           UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), mv.attack_data);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.first_action}));
            EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.hit}));
            EXPECT_TRUE(b.marks_cleared_at_actions());
            EXPECT_EQ(b.m.read8(P1 + RECORD_OFFSET), mv.record_offset);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.phase1);
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), byte_175 ? 0 : 1);
        }
}

TEST(Block7DustAttacks, FirstPhaseEndStartsTheSteeredPhase) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block7 b;
        b.m.write8(P1 + DUST_TURN, 0x37);
        b.m.write8(P1 + HIT_CODE, mv.hit);
        b.end_animation();
        ASSERT_TRUE(b.pass(mv.phase1));
        std::vector<uint32_t> expected = mv.sound_before_action
                                             ? std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION}
                                             : std::vector<uint32_t>{SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND};
        expected.insert(expected.end(), STEERED.begin(), STEERED.end());
        EXPECT_EQ(b.routines(), expected);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(mv.first_action + 1)}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{mv.phase2_sound}));
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.hit}));  // kept from the start
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.phase2);
        EXPECT_EQ(b.m.read8(P1 + DUST_TURN), 0);
        EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), mv.reload - 1);  // the run-on frame counted
    }
}

TEST(Block7DustAttacks, FirstPhaseNeitherSteersNorSpawns) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block7 b;
        b.m.write8(P1 + DUST_COUNT, 0);
        b.m.write32(P1 + VEL_X, 0x1234);
        b.m.write8(P1 + STEER_STATE, 1);
        ASSERT_TRUE(b.pass(mv.phase1));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), 0);
        EXPECT_EQ(b.vel_x(), 0x1234);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.phase1);
    }
}

// Every steered frame marks +183 when the fighter's own +175 is 0 (the globals at A5 hold the
// opposite).
TEST(Block7DustAttacks, SteeredFramesMarkByte183) {
    for (const Move& mv : MOVES)
        for (uint32_t handler : {mv.phase2, mv.phase3})
            for (uint8_t byte_175 : {0, 1}) {
                SCOPED_TRACE(testing::Message() << mv.name << " " << std::hex << handler << " +175 " << int(byte_175));
                Block7 b;
                b.m.write8(P1 + DUST_COUNT, 5);
                b.m.write8(P1 + BYTE_175, byte_175);
                b.m.write8(0x108000 + BYTE_175, byte_175 ^ 1);
                ASSERT_TRUE(b.pass(handler));
                EXPECT_EQ(b.routines(), STEERED);
                EXPECT_EQ(b.m.read8(P1 + BYTE_183), byte_175 ? 0 : 1);
                EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), 4);
            }
}

// The run-on frame of the phase start is the first steered frame: the first dust comes on the
// frame the countdown passes below zero, of the second kind with its sound, then alternately.
TEST(Block7DustAttacks, DustEveryFewSteeredFramesAlternately) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block7 b;
        b.end_animation();
        ASSERT_TRUE(b.pass(mv.phase1));
        std::vector<int> dust_frames;
        std::vector<uint32_t> kinds;
        for (int frame = 2; frame <= 3 * (mv.reload + 1); ++frame) {
            const size_t before = b.count(CREATE_TASK);
            const size_t sounds_before = b.count(QUEUE_SOUND_COMMAND);
            ASSERT_TRUE(b.pass(mv.phase2));
            if (b.count(CREATE_TASK) == before) {
                EXPECT_EQ(b.count(QUEUE_SOUND_COMMAND), sounds_before);
                continue;
            }
            dust_frames.push_back(frame);
            const uint32_t kind = b.task_handlers().back();
            kinds.push_back(kind);
            EXPECT_EQ(b.routines().back(), CREATE_TASK);
            EXPECT_EQ(b.count(QUEUE_SOUND_COMMAND) - sounds_before, kind == DUST_SECOND ? 1u : 0u);
            EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), mv.reload);
        }
        const int every = mv.reload + 1;
        EXPECT_EQ(dust_frames, (std::vector<int>{every, 2 * every, 3 * every}));
        EXPECT_EQ(kinds, (std::vector<uint32_t>{DUST_SECOND, DUST_FIRST, DUST_SECOND}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{mv.phase2_sound, 0x1A24, 0x1A24}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
    }
}

// The countdown is tested as a signed byte after the subtraction.
TEST(Block7DustAttacks, CountdownIsASignedByteTest) {
    struct Case {
        uint8_t count, turn;
        bool spawns;
        uint32_t kind;
    };
    const Case CASES[] = {
        {0x00, 0, true, DUST_SECOND}, {0xFF, 1, true, DUST_FIRST},  {0x80, 0, true, DUST_SECOND},
        {0xC0, 3, true, DUST_FIRST},  {0x01, 0, false, 0},          {0x7F, 0, false, 0},
        {0x02, 1, false, 0},
    };
    for (const Move& mv : MOVES)
        for (const Case& c : CASES) {
            SCOPED_TRACE(testing::Message() << mv.name << " count " << int(c.count) << " turn " << int(c.turn));
            Block7 b;
            b.m.write8(P1 + DUST_COUNT, c.count);
            b.m.write8(P1 + DUST_TURN, c.turn);
            ASSERT_TRUE(b.m.call(mv.dust_step));
            if (c.spawns) {
                EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{c.kind}));
                EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), mv.reload);
                EXPECT_EQ(b.m.read8(P1 + DUST_TURN), (c.turn + 1) & 1);
                EXPECT_EQ(b.sounds(), c.kind == DUST_SECOND ? std::vector<uint16_t>{0x1A24} : std::vector<uint16_t>{});
            } else {
                EXPECT_TRUE(b.routines().empty());
                EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), static_cast<uint8_t>(c.count - 1));
                EXPECT_EQ(b.m.read8(P1 + DUST_TURN), c.turn);
            }
        }
}

// A full task list creates nothing; the move goes on with the countdown reloaded and the
// alternation advanced.
TEST(Block7DustAttacks, FullTaskListStillAdvancesTheDust) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block7 b;
        b.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0xFFFFFFFF; });
        b.m.write8(P1 + DUST_COUNT, 0);
        ASSERT_TRUE(b.m.call(mv.dust_step));
        b.m.write8(P1 + DUST_COUNT, 0);
        ASSERT_TRUE(b.m.call(mv.dust_step));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{DUST_SECOND, DUST_FIRST}));
        EXPECT_EQ(b.m.read8(P1 + DUST_TURN), 0);
        EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), mv.reload);
    }
}

// The last phase plays its action twice: the first end starts it again before the steered
// frame, the second goes on to the closing phase instead of a steered frame.
TEST(Block7DustAttacks, LastPhasePlaysTwiceThenCloses) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block7 b;
        b.set_marks();
        b.m.write8(P1 + STEER_STATE, 1);
        b.m.write8(P1 + DUST_COUNT, 2);
        b.m.write8(P1 + DUST_TURN, 1);
        b.steer(PUSH_NEGATIVE);
        b.end_animation();
        ASSERT_TRUE(b.pass(mv.phase2));
        const uint16_t last = static_cast<uint16_t>(mv.first_action + 2);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, READ_SLOT_BYTES, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{last}));
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.last_hit}));
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_EQ(b.m.read16(P1 + REPEATS), 2);
        // From state 0 the push starts at once; a state kept from before brakes first.
        EXPECT_EQ(b.m.read8(P1 + STEER_STATE), mv.clears_steering ? 2 : 0);
        EXPECT_EQ(b.vel_x(), mv.clears_steering ? -RECORDS[0].acceleration : 0);
        EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), 1);  // carried over, counted on the run-on frame
        EXPECT_EQ(b.m.read8(P1 + DUST_TURN), 1);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.phase3);

        b.s.clear();
        ASSERT_TRUE(b.pass(mv.phase3));
        EXPECT_EQ(b.routines(), STEERED);
        EXPECT_EQ(b.m.read16(P1 + REPEATS), 2);

        b.s.clear();
        b.end_animation();
        ASSERT_TRUE(b.pass(mv.phase3));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, READ_SLOT_BYTES, UPDATE_FIGHTER, HIT_LIST,
                                                       CREATE_TASK}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{last}));
        EXPECT_EQ(b.m.read16(P1 + REPEATS), 1);

        b.s.clear();
        b.end_animation();
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(mv.phase3));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_ATTACK_POINTER, SET_OBJECT_ACTION,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{last, 0xB5}));
        EXPECT_EQ(b.m.read16(P1 + REPEATS), 0);
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x05068Cu);
    }
}

// At the branch back to the dust step the budget is tested: with none left the block stops at
// the loop head, and the step runs once when the dispatcher comes back.
TEST(Block7DustAttacks, BudgetAtTheBranchBackToTheDustStep) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block7 b;
        b.m.write8(P1 + DUST_COUNT, 0);
        b.m.write8(P1 + BYTE_175, 1);
        b.m.a(7) = 0x10F000;
        b.m.run_block(mv.phase3_branch_back, 0);
        EXPECT_EQ(b.m.pc(), mv.dust_step);
        EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), 0);
        ASSERT_TRUE(b.m.call(mv.dust_step));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{DUST_SECOND}));
        EXPECT_EQ(b.m.read8(P1 + DUST_COUNT), mv.reload);
    }
}

// The second end of the last action leaves for the closing phase; where that branch goes back
// the budget is tested, and either way the closing phase runs from its start at the next dispatch.
TEST(Block7DustAttacks, BranchToTheClosingPhase) {
    for (uint32_t after_action : {0x050610u, 0x05091Eu}) {
        SCOPED_TRACE(testing::Message() << std::hex << after_action);
        for (int64_t budget : {int64_t{0}, INT64_MAX}) {
            Block7 b;
            b.m.write16(P1 + REPEATS, 1);
            b.m.run_block(after_action, budget);
            EXPECT_EQ(b.m.pc(), HALT_AND_RECOVER);
            EXPECT_EQ(b.m.read16(P1 + REPEATS), 0);
            EXPECT_TRUE(b.routines().empty());
        }
        Block7 b;  // any other count goes on with the steered frame
        b.m.write16(P1 + REPEATS, 0);
        b.m.run_block(after_action);
        EXPECT_EQ(b.m.read16(P1 + REPEATS), 0xFFFF);
        EXPECT_EQ(b.m.pc(), LOAD_STEER_RECORD);
    }
}

}  // namespace
