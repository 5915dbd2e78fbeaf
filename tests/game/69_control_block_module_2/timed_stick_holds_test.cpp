// Timed stick holds: the heads' counts and hold states, the split by the type's chance of
// direction 0 (the sign of the byte difference), a hold that lasts its count less one frame, and
// the entry inside hold_stick_0's stick write.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Checks sequences that hold stick 0 or 5 for a counted number of frames. A head loads the count
// and picks the hold state, either fixed or drawn from a random nibble and the type's chance byte,
// and runs on into the hold within the same call. A hold call first takes one off the count, then
// either writes the stick again or, at zero, resets the control block. A head's own call thus uses
// up the first frame, which is why the checks expect the loaded count less one.
constexpr uint32_t HOLD_STICK_0 = 0x05D1FC, HOLD_STICK_5 = 0x05D234, CHANCES = 0x05C464;

TEST(TimedStickHolds, TheFixedHeadsLoadTheirCountAndRunTheFirstFrame) {
    struct Case {
        uint32_t head;
        uint16_t frames;
        uint32_t state;
        uint8_t stick;
    };
    for (const Case& k : {Case{0x05D1D4, 30, HOLD_STICK_0, 0}, Case{0x05D1E2, 60, HOLD_STICK_0, 0},
                          Case{0x05D1F0, 18, HOLD_STICK_0, 0}, Case{0x05D20C, 30, HOLD_STICK_5, 5},
                          Case{0x05D21A, 60, HOLD_STICK_5, 5}, Case{0x05D228, 18, HOLD_STICK_5, 5}}) {
        SCOPED_TRACE(k.head);
        CommandStateMachine c;
        c.set_cb8(cb::STICK, 9);
        ASSERT_TRUE(c.state(k.head));
        EXPECT_EQ(c.cb16(cb::HOLD_FRAMES), k.frames - 1);
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_FALSE(c.ended());
    }
}

TEST(TimedStickHolds, TheChanceIsTestedOnTheSignOfTheByteDifference) {
    struct Case {
        uint8_t chance, nibble;
        uint32_t state;
    };
    // The nibble minus the chance is taken as a byte, and a set bit 7 picks stick 0: 4 - 5 gives
    // $FF and 0 - 128 gives $80, both negative, but 0 - 129 wraps to $7F and 3 - 240 to $13, so
    // stick 5 is held.
    for (const Case& k : {Case{0, 0, HOLD_STICK_5}, Case{0, 15, HOLD_STICK_5}, Case{5, 4, HOLD_STICK_0},
                          Case{5, 5, HOLD_STICK_5}, Case{16, 15, HOLD_STICK_0}, Case{128, 0, HOLD_STICK_0},
                          Case{129, 0, HOLD_STICK_5}, Case{129, 1, HOLD_STICK_0}, Case{240, 3, HOLD_STICK_5}}) {
        SCOPED_TRACE(testing::Message() << int(k.chance) << " against " << int(k.nibble));
        CommandStateMachine c;
        c.rom_bytes(CHANCES + 2, {k.chance, 0x77});  // type 1's slot; its second byte is not read
        ASSERT_TRUE(c.state(0x05D194, {k.nibble}));
        EXPECT_EQ(c.state_long(), k.state);
        // 30 left after the head's own frame means that this head loaded 31.
        EXPECT_EQ(c.cb16(cb::HOLD_FRAMES), 30);
        EXPECT_EQ(c.cb8(cb::STICK), k.state == HOLD_STICK_0 ? 0 : 5);
    }
}

TEST(TimedStickHolds, TheTypeDoubledIsASignedWordOffsetIntoTheChances) {
    struct Case {
        uint16_t type;
        uint32_t slot;
    };
    // Type $FFFF doubles to $FFFE: the slot two bytes before the table.
    for (const Case& k : {Case{0, CHANCES}, Case{3, CHANCES + 6}, Case{0xFFFF, CHANCES - 2}}) {
        SCOPED_TRACE(k.type);
        CommandStateMachine c;
        // Chance 0 cannot pick stick 0 against nibble 15, since 15 - 0 is positive, but 16 can,
        // since 15 - 16 is $FF; a read from the wrong slot therefore shows up as HOLD_STICK_5.
        for (uint32_t slot : {CHANCES - 2, CHANCES, CHANCES + 2, CHANCES + 6}) c.rom_bytes(slot, {0, 0});
        c.rom_bytes(k.slot, {16, 0});
        c.set_f16(tb::TYPE, k.type);
        c.m.d(1) = 0xABCD0000;
        ASSERT_TRUE(c.state(0x05D19C, {15}));
        EXPECT_EQ(c.state_long(), HOLD_STICK_0);
    }
}

TEST(TimedStickHolds, AHoldLeavesTheFlagsOfItsStickWriteAndTheCountsBorrowInX) {
    struct Case {
        uint32_t hold;
        uint16_t frames;
        uint8_t z, x;
    };
    // The stick write sets Z for 0 and clears it for 5 but leaves X alone, so X still tells
    // whether the count borrowed: 5 - 1 does not, 0 - 1 does.
    for (const Case& k : {Case{HOLD_STICK_0, 5, 1, 0}, Case{HOLD_STICK_0, 0, 1, 1}, Case{HOLD_STICK_5, 5, 0, 0},
                          Case{HOLD_STICK_5, 0, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << k.hold << " from " << k.frames);
        CommandStateMachine c;
        c.set_cb16(cb::HOLD_FRAMES, k.frames);
        c.m.flag(FLAG_N) = 1;
        c.m.flag(FLAG_V) = 1;
        c.m.flag(FLAG_C) = 1;
        Block b = c.block(k.hold);
        EXPECT_EQ(b.instructions, 4u);
        EXPECT_EQ(b.cycles, 60);
        EXPECT_EQ(c.m.flag(FLAG_Z), k.z);
        EXPECT_EQ(c.m.flag(FLAG_X), k.x);
        EXPECT_EQ(c.m.flag(FLAG_N) | c.m.flag(FLAG_V) | c.m.flag(FLAG_C), 0);
    }
}

TEST(TimedStickHolds, TheHeadOfOneEndsInItsOwnCallWithoutWritingTheStick) {
    CommandStateMachine c;
    c.set_cb8(cb::STICK, 9);
    c.set_cb8(cb::BUTTONS, 7);
    ASSERT_TRUE(c.state(0x05D18C, {0}));
    EXPECT_TRUE(c.ended());
    EXPECT_EQ(c.cb16(cb::HOLD_FRAMES), 0);
    EXPECT_EQ(c.s.calls_to(RESET_CONTROL_BLOCK).at(0).return_address, END_RETURN);
}

TEST(TimedStickHolds, NinetyOneFramesHoldTheStickOnNinetyAndEndOnTheLast) {
    CommandStateMachine c;
    c.rom_bytes(CHANCES + 2, {16, 0});
    ASSERT_TRUE(c.state(0x05D1A4, {0}));
    int frames = 1;
    // The head's call leaves 90, so the ninetieth pass of this loop reaches 0; the limit of 200
    // stops a hold that never ends from looping for good.
    while (!c.ended() && frames < 200) {
        c.set_cb8(cb::STICK, 9);  // whatever changed it meanwhile is written over
        ASSERT_TRUE(c.state(c.state_long()));
        ++frames;
        if (!c.ended()) {
            EXPECT_EQ(c.cb8(cb::STICK), 0);
        }
    }
    EXPECT_EQ(frames, 91);
}

TEST(TimedStickHolds, TheHoldStatesCountTheWordDown) {
    for (uint32_t hold : {HOLD_STICK_0, HOLD_STICK_5}) {
        SCOPED_TRACE(hold);
        CommandStateMachine c;
        c.set_state(hold);
        c.set_cb16(cb::HOLD_FRAMES, 0);  // not left by the heads: wraps and holds on
        ASSERT_TRUE(c.state(hold));
        EXPECT_EQ(c.cb16(cb::HOLD_FRAMES), 0xFFFF);
        EXPECT_FALSE(c.ended());
        c.set_cb16(cb::HOLD_FRAMES, 1);
        ASSERT_TRUE(c.state(hold));
        EXPECT_TRUE(c.ended());
    }
}

TEST(TimedStickHolds, TheEntryInsideTheStickWriteRaisesA6AndWritesTheButtons) {
    // 2 goes down to 1 and the hold goes on; 1 goes down to 0 and the reset is called, with A6
    // already raised.
    for (uint16_t frames : {2, 1}) {
        SCOPED_TRACE(frames);
        CommandStateMachine c;
        // The entry ORs the byte at displacement $3D7C from A0, so A0 is set back by that much to
        // hit $105000, where $80 becomes $F5.
        c.m.a(0) = 0x105000 - 0x3D7C;
        c.m.write8(0x105000, 0x80);
        c.set_state(0x00AB0000);
        c.set_cb16(cb::HOLD_FRAMES, frames);
        c.set_cb8(cb::STICK, 9);
        ASSERT_TRUE(c.state(0x05D208));
        EXPECT_EQ(c.m.a(6), BLOCK_0 + 1);
        EXPECT_EQ(c.m.read8(0x105000), 0xF5);
        EXPECT_EQ(c.cb16(cb::HOLD_FRAMES), frames - 1);
        if (frames == 2) {
            EXPECT_EQ(c.state_long(), HOLD_STICK_5);  // the top byte ORed with $12, then written over
            // With A6 one byte higher, the hold's 5 lands in BUTTONS and STICK keeps its 9.
            EXPECT_EQ(c.cb8(cb::BUTTONS), 5);
            EXPECT_EQ(c.cb8(cb::STICK), 9);
        } else {
            EXPECT_EQ(c.s.calls_to(RESET_CONTROL_BLOCK).at(0).a(6), BLOCK_0 + 1);
        }
    }
}

}  // namespace
