// The weighted choice of the next state: the row of weights by the distance between class_limit
// and distance_class, the walk of the random nibble down it (past the row when the weights are
// spent), and the heads that store the picked state or jump to it.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

constexpr uint32_t PICK = 0x05D440, WALK = 0x05D46A, WALK_LOOP = 0x05D46C, WEIGHTS = 0x05C384,
                   STORE_POINTERS = 0x05D390, JUMP_POINTERS = 0x05D400;
constexpr uint32_t SUB_TABLE = 0x109000;  // the sub-table the tests' pointer tables name

// Weight rows of type 1 in which row r draws index r for any random number below 16.
void weights_drawing_their_row(CommandStateMachine& c) {
    c.rom_bytes(WEIGHTS + 16, {16, 0, 0, 0, 0, 16, 0, 0, 0, 0, 16, 0, 0, 0, 0, 16});
}

TEST(WeightedChoice, TheRowIsTheClassDistanceAndThree) {
    struct Case {
        uint8_t class_limit, distance_class;
        uint8_t row;
    };
    for (const Case& k : {Case{2, 2, 0}, Case{0, 5, 1}, Case{5, 0, 1}, Case{0, 4, 0}, Case{4, 0, 0},
                          Case{3, 1, 2}, Case{0, 3, 3}, Case{1, 0, 1},
                          // 3 - $82 overflows to $81: its sign, not the signed order, decides the NEG
                          Case{3, 0x82, 3}}) {
        SCOPED_TRACE(testing::Message() << int(k.class_limit) << " against " << int(k.distance_class));
        CommandStateMachine c;
        weights_drawing_their_row(c);
        c.set_cb8(cb::CLASS_LIMIT, k.class_limit);
        c.set_cb8(cb::DISTANCE_CLASS, k.distance_class);
        ASSERT_TRUE(c.state(PICK, {9}));
        EXPECT_EQ(c.cb8(cb::CHOICE), k.row);
        EXPECT_EQ(c.m.d(1) & 0xFFFF, k.row);
    }
}

TEST(WeightedChoice, TheTypeTimesSixteenIsASignedWordOffsetIntoTheWeights) {
    struct Case {
        uint16_t type;
        uint32_t row;
    };
    // Type $0FFF shifts to $FFF0: the block of rows sixteen bytes before the table.
    for (const Case& k : {Case{0, WEIGHTS}, Case{3, WEIGHTS + 48}, Case{0x0FFF, WEIGHTS - 16}}) {
        SCOPED_TRACE(k.type);
        CommandStateMachine c;
        for (uint32_t row : {WEIGHTS - 16, WEIGHTS, WEIGHTS + 16, WEIGHTS + 48})
            c.rom_bytes(row, {16, 0, 0, 0});
        c.rom_bytes(k.row, {0, 0, 16, 0});
        c.set_f16(tb::TYPE, k.type);
        c.set_cb8(cb::CLASS_LIMIT, 1);
        c.set_cb8(cb::DISTANCE_CLASS, 1);  // row 0
        c.m.d(0) = 0xABCD0000;  // the word read leaves the upper half, which the offset ignores
        ASSERT_TRUE(c.state(PICK, {9}));
        EXPECT_EQ(c.cb8(cb::CHOICE), 2);
    }
}

TEST(WeightedChoice, TheNibbleFallsBelowTheRunningSumAndZeroWeightsAreSkipped) {
    struct Case {
        uint8_t nibble;
        uint8_t index;
    };
    // Weights 0, 5, 0, 11: a weight of 0 is never drawn.
    for (const Case& k : {Case{0, 1}, Case{4, 1}, Case{5, 3}, Case{15, 3}}) {
        SCOPED_TRACE(int(k.nibble));
        CommandStateMachine c;
        c.rom_bytes(WEIGHTS + 16, {0, 5, 0, 11});
        ASSERT_TRUE(c.state(PICK, {k.nibble}));
        EXPECT_EQ(c.cb8(cb::CHOICE), k.index);
    }
}

TEST(WeightedChoice, SpentWeightsWalkOnPastTheRowAndTheIndexWraps) {
    CommandStateMachine c;
    // Row 0 of type 1 sums to 4; the walk goes on into row 1 and stops at its second byte.
    c.rom_bytes(WEIGHTS + 16, {1, 1, 1, 1, 0, 16, 0, 0});
    ASSERT_TRUE(c.state(PICK, {7}));
    EXPECT_EQ(c.cb8(cb::CHOICE), 1);  // five bytes passed, AND 3
}

TEST(WeightedChoice, ABudgetExitInTheWalkResumesAtItsLoopHead) {
    CommandStateMachine c;
    c.rom_bytes(WEIGHTS + 16, {0, 0, 0, 16});
    c.m.a(0) = WEIGHTS + 16;
    c.m.d(0) = 9;
    Block first = c.block(WALK, 0);
    EXPECT_EQ(first.next_pc, WALK_LOOP);
    EXPECT_EQ(first.instructions, 5u);  // MOVEQ and one pass
    EXPECT_EQ(first.cycles, 34);
    int passes = 1;
    for (Block b = c.block(WALK_LOOP, 0); b.next_pc == WALK_LOOP; b = c.block(WALK_LOOP, 0)) ++passes;
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(c.cb8(cb::CHOICE), 3);
}

TEST(WeightedChoice, TheClassHeadsStoreThePickedStateForTheNextFrame) {
    for (uint32_t head : {0x05D35Eu, 0x05D366u, 0x05D36Eu}) {
        uint8_t class_limit = static_cast<uint8_t>((head - 0x05D35E) / 8);
        SCOPED_TRACE(class_limit);
        CommandStateMachine c;
        c.set_cb8(cb::DISTANCE_CLASS, class_limit);  // row 0
        c.rom_bytes(WEIGHTS + 16, {0, 0, 16, 0});     // index 2
        c.rom_long(STORE_POINTERS + 4 * class_limit, SUB_TABLE);
        c.m.write32(SUB_TABLE + 8, SOME_STATE);
        ASSERT_TRUE(c.state(head, {3}));
        EXPECT_EQ(c.cb8(cb::CLASS_LIMIT), class_limit);
        EXPECT_EQ(c.state_long(), SOME_STATE);
        EXPECT_EQ(c.s.count(SOME_STATE), 0);  // not run in this frame
    }
}

TEST(WeightedChoice, TheJumpHeadsStoreThePickedStateAndRunIt) {
    for (uint32_t head : {0x05D3CCu, 0x05D3D4u, 0x05D3DCu}) {
        uint8_t class_limit = static_cast<uint8_t>((head - 0x05D3CC) / 8 + 1);
        SCOPED_TRACE(class_limit);
        CommandStateMachine c;
        c.set_cb8(cb::DISTANCE_CLASS, class_limit);
        c.rom_bytes(WEIGHTS + 16, {0, 16, 0, 0});  // index 1
        c.rom_long(JUMP_POINTERS + 4 * class_limit, SUB_TABLE);
        c.m.write32(SUB_TABLE + 4, OTHER_STATE);
        ASSERT_TRUE(c.state(head, {3}));
        EXPECT_EQ(c.cb8(cb::CLASS_LIMIT), class_limit);
        EXPECT_EQ(c.state_long(), OTHER_STATE);
        EXPECT_EQ(c.s.count(OTHER_STATE), 1);
    }
}

TEST(WeightedChoice, TheJumpLeavesTheFlagsOfThePickedStateLong) {
    struct Case {
        uint32_t state;
        uint8_t z;
    };
    for (const Case& k : {Case{OTHER_STATE, 0}, Case{0, 1}}) {
        SCOPED_TRACE(k.state);
        CommandStateMachine c;
        c.set_cb8(cb::CLASS_LIMIT, 2);
        c.rom_long(JUMP_POINTERS + 8, SUB_TABLE);
        c.m.write32(SUB_TABLE + 12, k.state);
        c.m.d(1) = 3;
        c.m.flag(FLAG_N) = 1;
        c.m.flag(FLAG_V) = 1;
        c.m.flag(FLAG_C) = 1;
        Block b = c.block(0x05D3E6);
        EXPECT_EQ(b.next_pc, k.state);
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_EQ(c.m.flag(FLAG_Z), k.z);
        EXPECT_EQ(c.m.flag(FLAG_N) | c.m.flag(FLAG_V) | c.m.flag(FLAG_C), 0);
        EXPECT_EQ(b.instructions, 10u);
        EXPECT_EQ(b.cycles, 88);
    }
}

}  // namespace
