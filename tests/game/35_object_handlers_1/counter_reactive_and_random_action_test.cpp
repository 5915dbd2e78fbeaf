// The counter-reactive object's constructor, jump and end wait, the entry inside the dropping
// object's record, and the random-action object, with the services stood in.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t RESTART = 0x013AC8;
constexpr uint32_t ACTION_TABLE = 0x013C0A;

TEST(CounterReactiveObject, CreateLoadsItsRecordAndStartsTheIdleAction) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.run_block(0x013ABA);
    EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x013AC2}));
    EXPECT_EQ(m.a(0), 0x01428Eu);
    m.a(7) += 4;
    m.run_block(0x013AC2);
    EXPECT_EQ(m.read32(TASK + HANDLER), RESTART);
    EXPECT_EQ(m.d(0) & 0xFFFF, 0x74u);
    EXPECT_TRUE(m.read8(TASK + OBJECT_FLAGS) & 0x40);
    EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x013AD8}));
}

TEST(CounterReactiveObject, AirStepsGravity) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.run_block(0x013B6A);
    EXPECT_EQ(pending_call(m), (RecordedCall{GRAVITY_STEP, 0x013B70}));
}

// After landing the period counts a word down and ends only on its borrow: $8000 counts on.
TEST(CounterReactiveObject, LandedPeriodEndsOnlyOnTheBorrow) {
    for (uint16_t count : {0, 1, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(testing::Message() << std::hex << count);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(TASK + COUNTDOWN, count);
        m.d(0) = 0;  // the gravity step's answer: on the ground
        m.run_block(0x013B70);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), uint16_t(count - 1));
        if (count == 0) {
            EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x013BA4}));
            EXPECT_EQ(m.d(0) & 0xFFFF, 0x76u);
        } else {
            EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, 0x013B8C}));
        }
    }
}

TEST(CounterReactiveObject, EndWaitDrawsUntilTheActionHasEndedThenGoesBackToIdle) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, 0x013BAA);
    ASSERT_TRUE(m.call(0x013BAA));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x013BAAu);

    // Ended: the branch back to the idle action's start at $013AC8.
    m.write8(TASK + ANIM_FLAGS, 0x80);
    m.run_block(0x013BAA);
    EXPECT_EQ(m.pc(), RESTART);
}

// The dropping object's record lies just before the constructor. Stand-in words that fit what
// its entry does (two ORs that leave the byte at A0 as it is, an OR.L into D0) run on into the
// constructor's record load and call.
TEST(CounterReactiveObject, EntryInsideTheDroppingRecordRunsIntoTheConstructorCall) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.patch_rom(0x013AAC, {0x0010, 0x0000, 0x0010, 0x0000, 0x0080, 0x41FA, 0x07FF});
    m.a(0) = 0x100200;
    m.write8(0x100200, 0x5A);
    m.d(0) = 0x00000100;
    m.run_block(0x013AAC);
    EXPECT_EQ(m.read8(0x100200), 0x5A);
    EXPECT_EQ(m.d(0), 0x41FA07FFu);
    EXPECT_EQ(m.a(0), 0x01428Eu);  // the OR.L ends at the constructor's record load, which runs
    EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x013AC2}));
    expect_verified_block(m, 0x013AAC);
}

TEST(RandomActionObject, PickReadsTheTableEntryOfTheLowThreeBits) {
    const std::vector<uint16_t> table{0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087};
    struct Case {
        uint8_t byte;
        uint16_t action;
    };
    const Case cases[] = {{0x00, 0x0080}, {0x07, 0x0087}, {0xF9, 0x0081}, {0x0C, 0x0084}};
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.patch_rom(ACTION_TABLE, table);
        s.random = {c.byte};
        m.write32(TASK + HANDLER, 0x013BD0);
        ASSERT_TRUE(m.call(0x013BD0));
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{c.action})) << std::hex << int(c.byte);
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK + HANDLER), 0x013BF2u);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{RANDOM_BYTE, SET_ACTION, UPDATE, DISPLAY}));
    }
}

TEST(RandomActionObject, CreateLoadsItsRecordAndDrawsTheFirstAction) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.patch_rom(ACTION_TABLE, {0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017});
    // The handler is the pick by the time the first action is drawn.
    uint32_t handler_at_draw = 0;
    m.stand_in(RANDOM_BYTE, [&](GameMachine& g) {
        handler_at_draw = g.read32(TASK + HANDLER);
        g.d(0) = 0x03;
    });
    ASSERT_TRUE(m.call(0x013BC2));
    EXPECT_EQ(handler_at_draw, 0x013BD0u);
    EXPECT_EQ(s.records(), (std::vector<uint32_t>{0x01429C}));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x13}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x013BF2u);
}

// When the action has ended a new one starts in the same pass, and the pass still draws; the
// same entry drawn again restarts its action.
TEST(RandomActionObject, PlayStartsANewActionInThePassTheLastOneEnds) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.patch_rom(ACTION_TABLE, {0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017});
    m.write32(TASK + HANDLER, 0x013BF2);
    ASSERT_TRUE(m.call(0x013BF2));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));

    s.forget_routines();
    s.random = {0x05, 0x0D};
    for (int i = 0; i < 2; ++i) {
        m.write8(TASK + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(m.call(0x013BF2));
    }
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x15, 0x15}));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{RANDOM_BYTE, SET_ACTION, UPDATE, DISPLAY, RANDOM_BYTE, SET_ACTION,
                                              UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x013BF2u);
}

}  // namespace
