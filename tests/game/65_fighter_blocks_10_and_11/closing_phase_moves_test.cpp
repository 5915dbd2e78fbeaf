// Block 10's moves at $054DF4 ($BA, $BB, $BC) and $054F12 ($BE, $BF on the extra speed, $C0),
// the closing phase they share (the effect $041020, sounds on frame events 0 and 1, then
// end_fighter_move), the branch back into it with its budget test, and the entries inside the
// update call and the exit steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_fixture.h"
#include "game_checks.h"

namespace {

using namespace blocks;

// Checks two moves that use different actions but finish in one shared state at $054EC2. The first
// passes through $054E2A and $054E64, the second through $054F48 and $054FAC, and the second joins
// the first by a branch from $054FFA to $054EAA, just before the closing effect is created. The
// end mark $80 in the animation byte takes a move to its next action and, in the closing state,
// ends it. CLOSING_STEP is the stepping tail of that state, expected whichever move led there.
const std::vector<RecordedCall> CLOSING_STEP = stepped(0x054EFE, 0x054F04);

TEST(ClosingPhaseMoves, StartPasses) {
    struct Case {
        uint32_t entry;
        std::vector<RecordedCall> calls;
        uint32_t attack_data;
        uint8_t hit_code;
        uint16_t action;
        uint32_t handler;
    };
    const Case cases[] = {
        {0x054DF4,
         std::vector<RecordedCall>{{RESET, 0x054DFA}, {ATTACK_DATA, 0x054E06}, {SET_ACTION, 0x054E24}} + stepped(0x054E38, 0x054E3E),
         0x00080000, 78, 0xBA, 0x054E2A},
        {0x054F12,
         std::vector<RecordedCall>{{RESET, 0x054F18}, {ATTACK_DATA, 0x054F24}, {SET_ACTION, 0x054F42}} + stepped(0x054F56, 0x054F5C),
         0x00040000, 82, 0xBE, 0x054F48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Block b;
        b.m.write8(P1 + ANIM, 0x80);
        b.m.write8(P1 + B168, 1);
        b.m.write8(P1 + B169, 1);
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.calls, c.calls);
        EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA_F), c.attack_data);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), c.hit_code);
        EXPECT_EQ(b.m.read8(P1 + B168), 0);
        EXPECT_EQ(b.m.read8(P1 + B169), 0);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.handler(), c.handler);
        EXPECT_EQ(b.m.read8(P1 + B183), 1);
    }
}

TEST(ClosingPhaseMoves, StatePasses) {
    // The slide puts a motion step ahead of the usual update and hit list.
    const std::vector<RecordedCall> bb_steps = stepped(0x054E86, 0x054E8C), bf_steps = {
        {MOTION_STEP, 0x054FD0}, {UPDATE, 0x054FD6}, {HIT_LIST, 0x054FDC}};
    // The end mark wins over the frame events: with $80 and event 0 set, $BB goes on to $BC
    // without its sound, and the closing state ends with $03 untouched. Without the mark the
    // closing state takes the two bits separately, so $03 queues $1A22, then $1C88, and leaves 0,
    // while $BB clears bit 0 alone and leaves $02 as it was.
    const StatePass cases[] = {
        {"$BA running", 0x054E2A, 0x01, 0x00, stepped(0x054E38, 0x054E3E), {}, {}, 0x054E2A, 0, 0x01},
        {"$BA ended: $BB stepped at once, no sound", 0x054E2A, 0x01, 0x80,
         std::vector<RecordedCall>{{SET_ACTION, 0x054E5E}} + bb_steps, {}, {0xBB}, 0x054E64},
        {"$BB frame event 0", 0x054E64, 0x01, 0x00, std::vector<RecordedCall>{{SOUND, 0x054E80}} + bb_steps, {0x1AD8}, {},
         0x054E64, 0, 0x00},
        {"$BB leaves frame event 1", 0x054E64, 0x02, 0x00, bb_steps, {}, {}, 0x054E64, 0, 0x02},
        {"$BB ended: $BC and the closing phase", 0x054E64, 0x01, 0x80,
         std::vector<RecordedCall>{{SET_ACTION, 0x054EAA}, {CREATE_TASK, 0x054EBC}} + CLOSING_STEP, {}, {0xBC}, 0x054EC2},
        {"closing, both frame events", 0x054EC2, 0x03, 0x00,
         std::vector<RecordedCall>{{SOUND, 0x054EE4}, {SOUND, 0x054EF8}} + CLOSING_STEP, {0x1A22, 0x1C88}, {}, 0x054EC2, 0,
         0x00},
        {"closing, frame event 1", 0x054EC2, 0x02, 0x00, std::vector<RecordedCall>{{SOUND, 0x054EF8}} + CLOSING_STEP,
         {0x1C88}, {}, 0x054EC2, 0, 0x00},
        {"closing, frame event 0", 0x054EC2, 0x01, 0x00, std::vector<RecordedCall>{{SOUND, 0x054EE4}} + CLOSING_STEP,
         {0x1A22}, {}, 0x054EC2, 0, 0x00},
        {"closing, running", 0x054EC2, 0x00, 0x00, CLOSING_STEP, {}, {}, 0x054EC2},
        {"closing ended: the events stay", 0x054EC2, 0x03, 0x80, {{END_MOVE, END}}, {}, {}, 0x054EC2, 0, 0x03},
        {"$BE running", 0x054F48, 0x00, 0x00, stepped(0x054F56, 0x054F5C), {}, {}, 0x054F48},
        {"$BF frame event 0", 0x054FAC, 0x01, 0x00, std::vector<RecordedCall>{{SOUND, 0x054FCA}} + bf_steps, {0x1AD8}, {},
         0x054FAC, 0, 0x00},
        {"$BF running", 0x054FAC, 0x00, 0x00, bf_steps, {}, {}, 0x054FAC},
        {"$BF ended: $C0 and the closing phase, no motion step", 0x054FAC, 0x01, 0x80,
         std::vector<RecordedCall>{{SET_ACTION, 0x054FFA}, {CREATE_TASK, 0x054EBC}} + CLOSING_STEP, {}, {0xC0}, 0x054EC2},
    };
    for (const StatePass& c : cases) expect_state_pass(c);
}

TEST(ClosingPhaseMoves, EffectsOfTheClosingPhaseAndTheSlide) {
    {
        Block b;
        b.m.write8(P1 + ANIM, 0x80);
        ASSERT_TRUE(b.pass(0x054E64));
        // The StatePass cases see that a task was created but not which one; its handler is
        // checked here.
        ASSERT_EQ(b.tasks.size(), 1u);
        EXPECT_EQ(b.tasks[0].handler, 0x041020u);
    }
    {
        Block b;
        b.m.write8(P1 + ANIM, 0x80);
        ASSERT_TRUE(b.pass(0x054F48));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{CREATE_TASK, 0x054F7E}, {EXTRA_VEL, 0x054F8A}, {EXTRA_ACCEL, 0x054F96},
                                                      {SET_ACTION, 0x054FA6}, {MOTION_STEP, 0x054FD0}, {UPDATE, 0x054FD6},
                                                      {HIT_LIST, 0x054FDC}}));
        // The extra speed is set first, then its acceleration, both before $BF starts and takes
        // its first motion step.
        EXPECT_EQ(b.d0_at_motion, (std::vector<uint32_t>{0x00048000, 0x00002600}));
        ASSERT_EQ(b.tasks.size(), 1u);
        EXPECT_EQ(b.tasks[0].handler, 0x04158Au);
        EXPECT_TRUE(b.sounds.empty());
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xBF}));
        EXPECT_EQ(b.handler(), 0x054FACu);
    }
}

TEST(ClosingPhaseMoves, BranchBackIntoTheClosingPhaseTestsTheBudget) {
    {
        Block b;
        b.m.a(7) = 0x10F000;
        // With a budget given, the block stops at the branch target before running it, and the
        // stack pointer is as it was.
        b.m.run_block(0x054FFA, cpu.cycles);
        EXPECT_EQ(b.m.pc(), 0x054EAAu);
        EXPECT_EQ(b.m.a(7), 0x10F000u);
    }
    {
        Block b;
        b.m.a(7) = 0x10F000;
        // Without one it runs on through the branch up to the create_task call, whose return
        // address is then on top of the stack.
        b.m.run_block(0x054FFA);
        EXPECT_EQ(b.m.pc(), CREATE_TASK);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x054EBCu);
        EXPECT_EQ(b.m.a(6), 0x041020u);
    }
}

TEST(ClosingPhaseMoves, EntriesInsideTheUpdateCallAndTheExitSteps) {
    {
        Block b;  // the call's operand words: ORI.B #$14,D0, then the hit list and the exit steps
        // The call's address words, $0000 and $EA14, read as an instruction that uses the low byte
        // $14: $01 OR $14 is $15, and the upper 24 bits stay.
        b.m.d(0) = 0xAAAA0001;
        ASSERT_TRUE(b.pass(0x054EFA));
        EXPECT_EQ(b.m.d(0), 0xAAAA0015u);
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{HIT_LIST, 0x054F04}}));
        EXPECT_EQ(b.m.read8(P1 + B183), 1);
    }
    for (uint8_t ccr_z : {0x04, 0x00}) {
        Block b;  // the branch of the exit steps, on Z as found
        // Nonzero, so that the store of 1 with Z set must follow from the flag given here, not
        // from a new test of this byte.
        b.m.write8(P1 + B175, 1);
        b.m.write8(P1 + B183, 0x44);
        set_ccr(b.m, ccr_z);
        ASSERT_TRUE(b.pass(0x054F08));
        EXPECT_EQ(b.m.read8(P1 + B183), ccr_z ? 1 : 0x44);
    }
}

}  // namespace
