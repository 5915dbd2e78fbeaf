// The random-behaviour object: the dispatcher's table jump and the repeat, single-action, turn
// and hop behaviours, run pass by pass with the services stood in.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t DISPATCHER = 0x01345C, BEHAVIOUR_TABLE = 0x01346C, RANDOM_NIBBLE = 0x072E76;
constexpr uint32_t REPEAT_STATE = 0x013492, WAIT_END = 0x0134A8, PAUSE = 0x0134CC;
constexpr uint32_t A7_WAIT = 0x01351E, TURN_ENTRY = 0x013534, REPEAT_COUNT = 128;
constexpr uint32_t SINGLE_ACTION_BEHAVIOUR = 0x013544;

// One pass of the task runner: the object's handler called once.
void pass(GameMachine& m) { ASSERT_TRUE(m.call(m.read32(TASK + HANDLER))); }

void end_animation(GameMachine& m) { m.write8(TASK + ANIM_FLAGS, 0x80); }

TEST(RandomBehaviourObject, DispatcherJumpsThroughTheTableByBitsTwoToFour) {
    struct Case {
        uint8_t random;
        int slot;
    };
    for (Case c : {Case{0x00, 0}, Case{0x04, 1}, Case{0x10, 4}, Case{0x1C, 7}, Case{0xE3, 0},
                   Case{0xFF, 7}, Case{0x6B, 2}}) {
        SCOPED_TRACE(c.random);
        GameMachine m;
        Services s;
        object_machine(m, s);
        // Slots 0-6 lead to addresses of the test's own; the last long's low word is placed as
        // code (the entry at $01348A), so slot 7 keeps its target, the exit behaviour $013622.
        std::vector<uint16_t> table;
        std::vector<uint32_t> targets;
        for (uint32_t i = 0; i < 7; ++i) {
            targets.push_back(0x01F000 + i * 0x10);
            table.push_back(static_cast<uint16_t>(targets.back() >> 16));
            table.push_back(static_cast<uint16_t>(targets.back()));
        }
        table.push_back(0x0001);
        targets.push_back(0x013622);
        m.patch_rom(BEHAVIOUR_TABLE, table);
        int reached = -1;
        for (int i = 0; i < 8; ++i)
            m.stand_in(targets[static_cast<size_t>(i)], [&reached, i](GameMachine& g) {
                reached = i;
                EXPECT_EQ(g.a(4), TASK);
            });
        s.random.push_back(c.random);
        ASSERT_TRUE(m.call(DISPATCHER));
        EXPECT_EQ(reached, c.slot);
    }
}

TEST(RandomBehaviourObject, TableStepKeepsTheUpperWordOfD0) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.patch_rom(BEHAVIOUR_TABLE + 0x1C, {0x0001, 0x3622});
    m.d(0) = 0xABCD00FF;
    m.run_block(0x013462);
    EXPECT_EQ(m.d(0), 0xABCD001Cu);
    EXPECT_EQ(m.a(0), 0x013622u);
    EXPECT_EQ(m.pc(), 0x013622u);
}

// The whole repeat behaviour: action $A5 twice, each followed by its pause, then the nibble
// decides between the dispatcher and action $A7 with the turn.
TEST(RandomBehaviourObject, RepeatPlaysA5TwiceWithPausesThenTurnsOnlyOnNibble15) {
    for (uint16_t nibble : {uint16_t{0}, uint16_t{14}, uint16_t{15}}) {
        SCOPED_TRACE(nibble);
        GameMachine m;
        Services s;
        object_machine(m, s);
        s.stand_in(RANDOM_NIBBLE, [nibble](services::ServiceContext& g) {
            g.d(0) = nibble;
        });
        m.write8(TASK + FACING, 0x80);
        m.write32(TASK + HANDLER, 0x01348C);
        for (int play = 0; play < 2; ++play) {
            pass(m);  // the action starts; the new animation is seen running in the same pass
            EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_END);
            for (int frame = 0; frame < 3; ++frame) pass(m);
            EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_END);
            end_animation(m);
            pass(m);  // the pause starts and counts once in the frame the action ended
            EXPECT_EQ(m.read16(TASK + COUNTDOWN), 29);
            for (int frame = 0; frame < 29; ++frame) pass(m);
            EXPECT_EQ(m.read32(TASK + HANDLER), PAUSE);
            EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0);
            s.forget_routines();
            pass(m);  // the 31st decrement borrows
            EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0xFFFF);
            EXPECT_EQ(m.read16(TASK + REPEAT_COUNT), 1 - play);
            // On 15, action $A7 starts in the same pass and its wait updates and displays.
            std::vector<uint32_t> first{UPDATE, DISPLAY}, last{UPDATE, DISPLAY, RANDOM_NIBBLE};
            if (nibble == 15) last.insert(last.end(), {SET_ACTION, UPDATE, DISPLAY});
            EXPECT_EQ(s.routines(), play == 0 ? first : last);
            if (play == 0) {
                EXPECT_EQ(m.read32(TASK + HANDLER), REPEAT_STATE);
            }
        }
        if (nibble != 15) {
            EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xA5, 0xA5}));
            EXPECT_EQ(m.read32(TASK + HANDLER), DISPATCHER);
            EXPECT_EQ(m.read8(TASK + FACING), 0x80);
            continue;
        }
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xA5, 0xA5, 0xA7}));
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK + HANDLER), A7_WAIT);
        for (int frame = 0; frame < 3; ++frame) pass(m);  // the handler stays while $A7 runs
        EXPECT_EQ(m.read32(TASK + HANDLER), A7_WAIT);
        EXPECT_EQ(m.read8(TASK + FACING), 0x80);
        end_animation(m);
        s.forget_routines();
        pass(m);  // updated, displayed and turned in the frame the action ends
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(m.read8(TASK + FACING), 0x00);
        EXPECT_EQ(m.read32(TASK + HANDLER), DISPATCHER);
    }
}

// The turn behaviour's own entry runs the same turn without an update or a display; two turns
// restore the facing.
TEST(RandomBehaviourObject, TurnEntryInvertsTheFacingWithoutDisplay) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write8(TASK + FACING, 0x81);
    m.d(0) = 0x12345678;
    ASSERT_TRUE(m.call(TURN_ENTRY));
    EXPECT_EQ(m.read8(TASK + FACING), 0x01);
    EXPECT_EQ(m.read32(TASK + HANDLER), DISPATCHER);
    EXPECT_TRUE(s.routines().empty());
    EXPECT_EQ(m.d(0), 0x12345678u);
    ASSERT_TRUE(m.call(TURN_ENTRY));
    EXPECT_EQ(m.read8(TASK + FACING), 0x81);
}

TEST(RandomBehaviourObject, SingleActionPlaysA4ThenReturnsToTheDispatcher) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    ASSERT_TRUE(m.call(0x013544));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xA4}));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01355Au);
    pass(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01355Au);
    end_animation(m);
    pass(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), DISPATCHER);
    EXPECT_EQ(s.count(DISPLAY), 3);
}

// Entered inside the handler store: ORI.B #$5A,D1, then the wait's update call.
TEST(RandomBehaviourObject, EntryInsideTheSingleActionStoreOrsIntoD1) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.d(1) = 0x12345680;
    m.run_block(0x013556);
    EXPECT_EQ(m.d(1), 0x123456DAu);
    EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, 0x013560}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0u);
}

// Entered on the table's last word: MOVE.W -(A2),D3, then the repeat behaviour's start.
TEST(RandomBehaviourObject, EntryOnTheTablesLastWordRunsMoveThenTheRepeatStart) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.a(2) = 0x100302;
    m.write16(0x100300, 0xBEEF);
    m.d(3) = 0x11110000;
    m.run_block(0x01348A);
    EXPECT_EQ(m.a(2), 0x100300u);
    EXPECT_EQ(m.d(3), 0x1111BEEFu);
    EXPECT_EQ(m.read16(TASK + REPEAT_COUNT), 2);
    EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x0134A2}));
}

TEST(RandomBehaviourObject, HopSetsItsSpeedsStartsA1AndWaitsForTheTakeOffFrame) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    ASSERT_TRUE(m.call(0x01357A));
    EXPECT_EQ(m.read32(TASK + SPEED_X), 0x00010000u);
    EXPECT_EQ(m.read32(TASK + GRAVITY), 0x00002000u);
    EXPECT_EQ(m.read32(TASK + VSPEED), 0x00010000u);
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xA1}));
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0135A8u);
}

// The action is started with bit 6 of the object flags set, as every other action start.
TEST(RandomBehaviourObject, SingleActionBehaviourSetsTheActionFlag) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write8(TASK + OBJECT_FLAGS, 0x00);
    ASSERT_TRUE(m.call(SINGLE_ACTION_BEHAVIOUR));
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0xA4});
    EXPECT_FALSE(s.action_without_bit_6());
}

// The last pause's borrow with the nibble 15: action $A7 starts with bit 6 of the object flags
// set, also when they were clear.
TEST(RandomBehaviourObject, ActionA7IsStartedWithTheActionFlagSet) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    s.stand_in(RANDOM_NIBBLE, [](services::ServiceContext& g) { g.d(0) = 15; });
    m.write32(TASK + HANDLER, PAUSE);
    m.write16(TASK + COUNTDOWN, 0);
    m.write16(TASK + REPEAT_COUNT, 1);
    m.write8(TASK + OBJECT_FLAGS, 0x00);
    pass(m);
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0xA7});
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read8(TASK + OBJECT_FLAGS), 0x40);
    EXPECT_EQ(m.read32(TASK + HANDLER), A7_WAIT);
}

// The pause counts down by the borrow, not the sign: a countdown of $8000 goes on as $7FFF and
// the repeat count stays.
TEST(RandomBehaviourObject, PauseOf8000GoesOnCounting) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, PAUSE);
    m.write16(TASK + COUNTDOWN, 0x8000);
    m.write16(TASK + REPEAT_COUNT, 1);
    pass(m);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0x7FFF);
    EXPECT_EQ(m.read16(TASK + REPEAT_COUNT), 1);
    EXPECT_EQ(m.read32(TASK + HANDLER), PAUSE);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
}

}  // namespace
