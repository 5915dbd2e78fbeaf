// The two hold moves: the reach, which hands the +152 object over at the end of its animation,
// the countdown of 180 or 240 frames that the object's byte +160 in the fighter can end early,
// and the finish.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "handed_over_moves_fixture.h"

namespace {

using namespace handed_over;

constexpr uint32_t HOLD_START = 0x04F1DC, HOLD_REACH = 0x04F212, HOLD_FIRST = 0x04F258, HOLD = 0x04F282,
                   HOLD_FINISH = 0x04F2CC, HOLD_OBJECT = 0x04F30E;
constexpr uint32_t SECOND_START = 0x04F54C, SECOND_REACH = 0x04F582, SECOND_HOLD_START = 0x04F5BE,
                   SECOND_HOLD = 0x04F610, SECOND_OBJECT = 0x04F652, HOLD_EFFECT_TASK = 0x04060A;

const std::vector<uint32_t> frame = {UPDATE_FIGHTER, HIT_LIST};

TEST(HoldMoves, StartsSetTheAttackAndRunTheReach) {
    struct Case {
        uint32_t entry, attack, reach;
        uint8_t hit;
        uint16_t action;
    };
    for (const Case& c : {Case{HOLD_START, 0x00040000, HOLD_REACH, 0x52, 0x00BE},
                          Case{SECOND_START, 0x00020000, SECOND_REACH, 0x56, 0x00C2}}) {
        SCOPED_TRACE(c.entry);
        HandedOver b;
        b.set_marks();
        b.m.write8(P1 + ANIM_FLAGS, 0x80);  // cleared by the action start
        ASSERT_TRUE(b.pass(c.entry));
        expect_move_start(b, c.attack, c.hit, c.action, c.reach);
    }
}

// The word at $04F208 is the JSR's operand: ORI.B #$DC,D0, then the handler store and the reach.
TEST(HoldMoves, EntryInsideTheStartsCall) {
    HandedOver b;
    b.m.a(4) = P1;
    b.m.d(0) = 0x12345600;
    ASSERT_TRUE(b.m.call(0x04F208));
    EXPECT_EQ(b.handler(), HOLD_REACH);
    EXPECT_EQ(b.routines(), frame);
    EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).d(0), 0x123456DCu);
}

// The reach of either move goes on until bit 7 of +126; that frame hands the +152 object over
// and still updates and checks the end.
TEST(HoldMoves, ReachFrames) {
    struct Case {
        uint32_t entry;
        uint8_t anim;
        std::vector<uint32_t> routines;
        uint32_t next, pending;
        std::vector<uint16_t> sounds;
    };
    const Case cases[] = {
        {HOLD_REACH, 0x7F, frame, HOLD_REACH, 0, {}},
        {HOLD_REACH, 0x80, with({QUEUE_SOUND_COMMAND}, frame), HOLD_FIRST, 0x80000000 | HOLD_OBJECT, {0x1CCF}},
        {SECOND_REACH, 0x7F, frame, SECOND_REACH, 0, {}},
        {SECOND_REACH, 0x80, frame, SECOND_HOLD_START, 0x80000000 | SECOND_OBJECT, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(c.anim));
        HandedOver b;
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.handler(), c.next);
        EXPECT_EQ(b.m.read32(LINKED + PENDING), c.pending);
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
    }
}

TEST(HoldMoves, FirstHoldFrameLoadsTheCountWithoutAnEndCheck) {
    HandedOver b;
    ASSERT_TRUE(b.pass(HOLD_FIRST));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00BF}));
    EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), 180);
    EXPECT_EQ(b.handler(), HOLD);
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0x55);
}

TEST(HoldMoves, SecondHoldStartCreatesTheEffectTask) {
    HandedOver b;
    b.m.d(7) = 0xABCD0000;
    ASSERT_TRUE(b.pass(SECOND_HOLD_START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{CREATE_TASK, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, UPDATE_FIGHTER,
                                                   HIT_LIST}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{HOLD_EFFECT_TASK}));
    EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).d(7), 0xABCD6000u);
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CCB}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C3}));
    EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), 240);
    EXPECT_EQ(b.handler(), SECOND_HOLD);
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
}

// A hold frame: the first move ends on +160 = 3 before the count, on the borrow, or on +160 = 0
// after the count; the second ends only on the borrow or +160 = 0. The first move's end runs the
// finish at once, the second's finishes through $0458FE.
TEST(HoldMoves, HoldFrames) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t state;
        uint16_t count, count_after;
        bool ends;
    };
    const Case cases[] = {
        {"first: holding", HOLD, 1, 5, 4, false},
        {"first: state 3", HOLD, 3, 5, 5, true},
        {"first: state 0", HOLD, 0, 5, 4, true},
        {"first: count 1", HOLD, 1, 1, 0, false},
        {"first: count 0 borrows", HOLD, 1, 0, 0xFFFF, true},
        {"first: count $8000", HOLD, 2, 0x8000, 0x7FFF, false},
        {"first: state $83", HOLD, 0x83, 5, 4, false},
        {"second: holding", SECOND_HOLD, 1, 5, 4, false},
        {"second: state 3 holds", SECOND_HOLD, 3, 5, 4, false},
        {"second: state 0", SECOND_HOLD, 0, 5, 4, true},
        {"second: count 0 borrows", SECOND_HOLD, 1, 0, 0xFFFF, true},
        {"second: count $8000", SECOND_HOLD, 1, 0x8000, 0x7FFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandedOver b;
        b.m.write8(P1 + BYTE_160, c.state);
        b.m.write16(P1 + COUNTDOWN, c.count);
        b.m.write8(P1 + ANIM_FLAGS, 0x80);  // the finish's first test sees it cleared by the action start
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), c.count_after);
        const bool first = c.entry == HOLD;
        if (!c.ends) {
            EXPECT_EQ(b.routines(), frame);
            EXPECT_EQ(b.handler(), c.entry);
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
        } else if (first) {
            EXPECT_EQ(b.routines(), with({SET_OBJECT_ACTION}, frame));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C0}));
            EXPECT_EQ(b.handler(), HOLD_FINISH);
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C4}));
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0x55);
        }
    }
}

// With +160 held at 1, the first hold ends on its 181st frame and the second on its 241st.
TEST(HoldMoves, CountdownsLastTheirFullLength) {
    struct Case {
        uint32_t start, hold;
        int frames;
    };
    for (const Case& c : {Case{HOLD_FIRST, HOLD, 181}, Case{SECOND_HOLD_START, SECOND_HOLD, 241}}) {
        SCOPED_TRACE(c.hold);
        HandedOver b;
        b.m.write8(P1 + BYTE_160, 1);
        ASSERT_TRUE(b.pass(c.start));
        int frames = 0;
        while (b.handler() == c.hold && b.s.count(END_AFTER_ANIMATION) == 0 && frames < 400) {
            ASSERT_TRUE(b.next_pass());
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), 0xFFFF);
    }
}

TEST(HoldMoves, FinishWaitsForTheAnimationThenSetsTheAttackPointer) {
    for (uint8_t anim : {uint8_t{0x7F}, uint8_t{0x80}}) {
        SCOPED_TRACE(int(anim));
        HandedOver b;
        b.m.write8(P1 + ANIM_FLAGS, anim);
        b.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(b.pass(HOLD_FINISH));
        if (anim & 0x80) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
            EXPECT_EQ(b.s.registers(SET_ATTACK_POINTER, REG_D0), (std::vector<uint32_t>{7}));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C1}));
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0x55);
        } else {
            EXPECT_EQ(b.routines(), frame);
            EXPECT_EQ(b.handler(), HOLD_FINISH);
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
        }
    }
}

// The end check writes +183 only while +175 is zero, and leaves the TST.B's N and Z.
TEST(HoldMoves, EndCheckLeavesByte183WhenByte175IsSet) {
    for (uint32_t entry : {HOLD_REACH, HOLD, SECOND_REACH, SECOND_HOLD})
        for (uint8_t mark : {uint8_t{0x00}, uint8_t{0x80}}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << int(mark));
            HandedOver b;
            b.m.write8(P1 + BYTE_160, 1);
            b.m.write16(P1 + COUNTDOWN, 5);
            b.m.write8(P1 + BYTE_175, mark);
            ASSERT_TRUE(b.pass(entry));
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), mark == 0 ? 1 : 0x55);
            EXPECT_EQ(b.m.flag(FLAG_N), mark == 0x80 ? 1 : 0);
        }
}

// ROXR.B #5,D4 from the JSR's last word: with X set and D4's low byte 0, D4 gets $08 and X, C
// clear; then the hit list.
TEST(HoldMoves, EntryInsideTheSecondHoldsUpdateCall) {
    HandedOver b;
    b.m.a(4) = P1;
    b.m.d(4) = 0x12345600;
    b.m.flag(FLAG_X) = 1;
    b.m.write8(P1 + BYTE_175, 1);
    ASSERT_TRUE(b.m.call(0x04F5FA));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{HIT_LIST}));
    const services::ServiceCall hit = b.s.calls_to(HIT_LIST).at(0);
    EXPECT_EQ(hit.d(4), 0x12345608u);
    EXPECT_EQ(hit.ccr(), 0x00);
}

}  // namespace
