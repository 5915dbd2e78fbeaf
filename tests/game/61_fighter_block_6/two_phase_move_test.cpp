// The two-phase move: action $AA until its animation ends, the linked object at +152 switched
// to its launch at that end, then action $AB with sound $1CC8 on bit 0 of +110, and at its end
// action $AC and the finish at $0458FE. The lead-in at $04C6FA runs the ROM's own words.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "linked_object_fixture.h"

namespace {

using namespace block6;

constexpr uint32_t START = 0x04C72A, FIRST_PHASE = 0x04C764, SECOND_START = 0x04C7A0, SECOND_PHASE = 0x04C7B6;

TEST(TwoPhaseMove, StartSetsTheAttackAndRunsTheFirstFrame) {
    Block6 b;
    b.set_marks();
    b.m.write8(P1 + BYTE_186, 0x55);
    ASSERT_TRUE(b.pass(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{0x00400000}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AA}));
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{0x3E}));
    EXPECT_TRUE(b.marks_cleared_at_actions());
    EXPECT_EQ(b.m.read8(P1 + BYTE_186), 0);
    EXPECT_EQ(b.handler(), FIRST_PHASE);
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);  // +175 was clear
    EXPECT_EQ(b.m.read32(LINKED + PENDING), 0u);
}

// A frame of either phase: the end of the animation changes the phase, and the frame still
// runs the update, the hit list and the end check except when the second phase ends.
TEST(TwoPhaseMove, FramesOfBothPhases) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t action_flags, anim;
        std::vector<uint32_t> routines;
        uint32_t next;
        uint32_t linked_pending;
        std::vector<uint16_t> sounds, actions;
        uint8_t action_flags_after;
    };
    const std::vector<uint32_t> frame = {UPDATE_FIGHTER, HIT_LIST};
    const Case cases[] = {
        {"first phase goes on", FIRST_PHASE, 0x01, 0x00, frame, FIRST_PHASE, 0, {}, {}, 0x01},
        {"first phase ends", FIRST_PHASE, 0x00, 0x80, frame, SECOND_START, 0x8004C804, {}, {}, 0x00},
        {"second phase, no sound", SECOND_PHASE, 0x02, 0x7F, frame, SECOND_PHASE, 0, {}, {}, 0x02},
        {"second phase with the sound", SECOND_PHASE, 0x03, 0x00,
         {QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}, SECOND_PHASE, 0, {0x1CC8}, {}, 0x02},
        {"second phase ends", SECOND_PHASE, 0x00, 0x80, {SET_OBJECT_ACTION, END_AFTER_ANIMATION}, SECOND_PHASE, 0,
         {}, {0x00AC}, 0x00},
        {"second phase ends with the sound", SECOND_PHASE, 0x01, 0x80,
         {QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}, SECOND_PHASE, 0, {0x1CC8}, {0x00AC}, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.handler(), c.next);
        EXPECT_EQ(b.m.read32(LINKED + PENDING), c.linked_pending);
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.actions(), c.actions);
        if (c.actions.empty()) {
            EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), c.action_flags_after);
        }
    }
}

TEST(TwoPhaseMove, SecondPhaseStartsActionAbAndRunsItsFirstFrame) {
    Block6 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);  // cleared by the action change
    ASSERT_TRUE(b.pass(SECOND_START));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AB}));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.handler(), SECOND_PHASE);
}

// The end check writes +183 only while +175 is zero, and leaves N and Z of the TST.B.
TEST(TwoPhaseMove, EndCheckLeavesByte183WhenByte175IsSet) {
    for (uint8_t mark : {uint8_t{0x00}, uint8_t{0x80}, uint8_t{0x01}}) {
        SCOPED_TRACE(int(mark));
        Block6 b;
        b.m.write8(P1 + BYTE_175, mark);
        b.m.write8(P1 + BYTE_183, 0x42);
        ASSERT_TRUE(b.pass(FIRST_PHASE));
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), mark == 0 ? 1 : 0x42);
        EXPECT_EQ(b.m.flag(FLAG_N), mark == 0x80 ? 1 : 0);
        EXPECT_EQ(b.m.flag(FLAG_Z), 0);
    }
}

// The lead-in's 48 bytes are data run as code; stand-in words with the stated net effect (twelve
// ORI.B #$FE,D4, [12/96]) show the routine runs the loaded words up to the call at $04C72A.
TEST(TwoPhaseMove, LeadInRunsTheRomsWords) {
    for (uint8_t low : {uint8_t{0x01}, uint8_t{0x00}}) {
        SCOPED_TRACE(int(low));
        Block6 b;
        std::vector<uint16_t> words;
        for (int i = 0; i < 12; ++i) words.insert(words.end(), {0x0004, 0x00FE});
        b.m.patch_rom(0x04C6FA, words);
        b.m.d(4) = 0x12345600u | low;
        b.m.pc() = 0x04C6FA;
        b.m.a(7) = 0x10F000;
        const Counters before = counters();
        b.m.run_block(0x04C6FA);
        expect_added(before, 96 + 20, 13);
        EXPECT_EQ(b.m.d(4), 0x123456FEu | low);
        EXPECT_EQ(b.m.pc(), RESET_FIGHTER_ACTION);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x04C730u);
        EXPECT_EQ(ccr(), 0x08);  // N set, Z V C clear, X kept clear
        b.m.d(4) = 0x12345600u | low;
        b.m.a(7) = 0x10F000;
        expect_verified_block(b.m, 0x04C6FA);
    }
}

}  // namespace
