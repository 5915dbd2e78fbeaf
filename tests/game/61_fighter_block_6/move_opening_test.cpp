// The move's opening: the start, the hand-over to the block at +152 at the end of action $B6,
// the second phase with its one random sound, and the third phase that the count of 300 or a
// clear +160 ends; and the JMP behind the landing effects' call with its ORI.B entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// These tests follow the opening through the handlers stored in the fighter, from START to THIRD,
// one pass at a time. Animation flags, action flags, the count and the byte at LINK decide when a
// phase gives way to the next. Some changes run the next phase's step in the same pass, while the
// end of the first phase waits for the next pass. Recorded calls are pairs of routine and return
// address, which shows which phase's code made the call.
constexpr uint32_t START = 0x04DB0E, FIRST = 0x04DB44, SECOND_START = 0x04DB7E, SOUND_WAIT = 0x04DB94,
                   SECOND_PHASE = 0x04DBA6, THIRD = 0x04DBE4, RANDOM_SOUND = 0x04DC20;

TEST(Block6MoveOpening, StartRunsTheFirstFrame) {
    Split b;
    ASSERT_TRUE(b.pass(START));
    EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{0x00100000}));
    EXPECT_TRUE(b.new_hit_code(0x4A));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B6}));
    EXPECT_EQ(b.handler_of(P1), FIRST);
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{RESET_FIGHTER_ACTION, 0x04DB14}, {SET_ATTACK_DATA, 0x04DB20},
                                                       {SET_OBJECT_ACTION, 0x04DB3E}, {UPDATE_FIGHTER, 0x04DB6A},
                                                       {HIT_LIST, 0x04DB70}}));
    EXPECT_TRUE(b.closed());
}

// PENDING is zeroed first so that an early hand-over would show. At the animation's end the other
// block gets its value, but the fighter still finishes an ordinary frame and SECOND_START runs on
// the next pass.
TEST(Block6MoveOpening, FirstPhaseHandsOverAtItsEnd) {
    for (uint8_t anim : {0x00, 0x80}) {
        Split b;
        b.m.write8(P1 + ANIM_FLAGS, anim);
        b.m.write32(SECOND + PENDING, 0);
        ASSERT_TRUE(b.pass(FIRST));
        EXPECT_EQ(b.m.read32(SECOND + PENDING), anim ? 0x8004DC3Cu : 0u);
        EXPECT_EQ(b.handler_of(P1), anim ? SECOND_START : FIRST);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    }
}

// The sound consumes bit 0 of ACTION_FLAGS and moves the handler on to SECOND_PHASE, so it cannot
// repeat from SOUND_WAIT.
TEST(Block6MoveOpening, SecondPhaseSoundsOnceAndWaitsForTheEnd) {
    Split b;
    b.s.stand_in(RANDOM_SOUND);
    ASSERT_TRUE(b.pass(SECOND_START));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B7}));
    EXPECT_EQ(b.handler_of(P1), SOUND_WAIT);  // bit 0 of +110 clear: no sound yet
    EXPECT_EQ(b.s.count(RANDOM_SOUND), 0);
    b.s.clear();
    b.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(b.pass(SOUND_WAIT));
    EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x00);
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{RANDOM_SOUND, 0x04DBA0}, {UPDATE_FIGHTER, 0x04DBB4},
                                                       {HIT_LIST, 0x04DBBA}}));
    EXPECT_EQ(b.handler_of(P1), SECOND_PHASE);
}

// The third phase runs in this same pass, so the count of 300 already reads 299. LINK must be set
// here, or that phase would end at once.
TEST(Block6MoveOpening, SoundWaitMovesStraightOnWhenTheAnimationEnds) {
    Split b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    b.m.write8(P1 + LINK, 1);
    ASSERT_TRUE(b.pass(SOUND_WAIT));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B8}));
    EXPECT_EQ(b.m.read16(P1 + COUNT), 299);
    EXPECT_EQ(b.handler_of(P1), THIRD);
}

// The end comes on the borrow, not on zero or on the sign: 1 leaves 0 and goes on, 0 ends, and
// 0x8000 leaves 0x7FFF and goes on. A clear LINK ends the phase even with 5 left.
TEST(Block6MoveOpening, ThirdPhaseEndsOnTheBorrowOrAClearLink) {
    struct Case {
        uint16_t count;
        uint8_t link;
        bool ends;
    };
    for (const Case c : {Case{1, 1, false}, Case{0, 1, true}, Case{5, 0, true}, Case{0x8000, 1, false}}) {
        Split b;
        b.m.write16(P1 + COUNT, c.count);
        b.m.write8(P1 + LINK, c.link);
        ASSERT_TRUE(b.pass(THIRD));
        if (c.ends) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B9}));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
            EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_TRUE(b.closed());
        }
    }
}

// Only the low byte of D0 changes, from 0x01 to 0xDD; the upper word 0xFFFF reaches the service
// intact.
TEST(Block6MoveOpening, OriEntryInsideTheLastCallOfTheEffects) {
    Split b;
    b.m.a(4) = CHILD;
    b.m.d(0) = 0xFFFF0001;
    ASSERT_TRUE(b.m.call(0x04DB04));
    EXPECT_EQ(b.s.calls_to(ANIMATE_THEN_REMOVE).at(0).d(0), 0xFFFF00DDu);
}

}  // namespace
