// The two-stage commands: the direction-hold stubs, the button states of the attack-bit and
// timer kinds, the follow states on bit 16, and the entries inside a stub and after an RTS.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Walks commands that first hold a direction and then press a button. A stub sets the stick,
// clears the buttons and installs a button state; that state waits for an airborne bit of
// ATTACK_BITS or for ROUTINE_LIST_TIMER to be zero, presses its button and moves on to AWAIT_BIT.
// From there the chain waits for bit 16 to be set and then, in AWAIT_BIT_CLEAR, for it to clear,
// which ends the sequence. The tests enter each stage directly, so fields that a prior stage would
// leave are set by hand where they matter.
constexpr uint32_t AWAIT_BIT = 0x05DB5A, AWAIT_BIT_WAIT = 0x05DB66, AWAIT_BIT_CLEAR = 0x05DB7A;
constexpr uint32_t ATTACK_BIT_STATES[] = {0x05DB86, 0x05DBAA, 0x05DBCE, 0x05DBF2};
constexpr uint32_t TIMER_STATES[] = {0x05DC16, 0x05DC2E, 0x05DC46, 0x05DC5E};
// Shares its index with both state arrays: $05DBAA and $05DC2E, at index 1, both press 3.
constexpr uint8_t BUTTONS[] = {1, 3, 2, 4};

TEST(TwoStageCommands, EachStubHoldsItsDirectionAndInstallsItsButtonState) {
    // The stubs lie 20 bytes apart, ordered by kind, then direction, then button, so the address
    // runs on through all three loops; timer kind, direction 2, index 2 is number 18 counted from
    // 0 and sits at $05DDDE.
    uint32_t stub = 0x05DC76;
    for (const uint32_t* states : {ATTACK_BIT_STATES, TIMER_STATES}) {
        for (uint8_t direction : {1, 2, 8}) {
            for (int i = 0; i < 4; ++i, stub += 20) {
                SCOPED_TRACE(stub);
                CommandStateMachine c;
                c.set_cb8(cb::BUTTONS, 9);
                c.m.flag(FLAG_X) = 1;
                ASSERT_TRUE(c.state(stub));
                EXPECT_EQ(c.cb8(cb::STICK), direction);
                EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
                EXPECT_EQ(c.state_long(), states[i]);
                EXPECT_EQ(c.m.flag(FLAG_X), 1);
            }
        }
    }
}

// A stub is one block up to its RTS, the one whose button write holds an entry included.
TEST(TwoStageCommands, EachStubRunsToItsReturnInOneBlock) {
    for (uint32_t stub = 0x05DC76; stub <= 0x05DE42; stub += 20) {
        SCOPED_TRACE(testing::Message() << std::hex << stub);
        CommandStateMachine c;
        // Read before the block runs, because the RTS pops this return address off the stack.
        const uint32_t caller = c.m.read32(c.m.a(7));
        Block b = c.block(stub);
        EXPECT_EQ(b.instructions, 4u);
        EXPECT_EQ(b.cycles, 68);
        EXPECT_EQ(b.next_pc, caller);
    }
}

TEST(TwoStageCommands, TheAttackBitKindPressesOnceTheFighterIsAirborne) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ATTACK_BIT_STATES[i]);
        CommandStateMachine c;
        c.set_state(ATTACK_BIT_STATES[i]);
        c.set_cb8(cb::STICK, 2);
        c.set_f32(tb::ATTACK_BITS, 0xFF03FFFF);  // every bit but $00FC0000
        ASSERT_TRUE(c.state(ATTACK_BIT_STATES[i]));
        EXPECT_EQ(c.state_long(), ATTACK_BIT_STATES[i]);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
        c.set_f32(tb::ATTACK_BITS, 0x00040000);
        ASSERT_TRUE(c.state(ATTACK_BIT_STATES[i]));
        EXPECT_EQ(c.state_long(), AWAIT_BIT);
        EXPECT_EQ(c.cb8(cb::STICK), 0);
        EXPECT_EQ(c.cb8(cb::BUTTONS), BUTTONS[i]);
    }
    CommandStateMachine n;  // the NOP after the wait of $05DBF2, then its press
    n.set_cb8(cb::STICK, 2);
    ASSERT_TRUE(n.state(0x05DC00));
    EXPECT_EQ(n.cb8(cb::STICK), 0);
    EXPECT_EQ(n.cb8(cb::BUTTONS), 4);
    EXPECT_EQ(n.state_long(), AWAIT_BIT);
}

TEST(TwoStageCommands, EachAirborneBitAlonePressesTheAttackBitKind) {
    for (int i = 0; i < 4; ++i) {
        // Bits 18 to 23 make up $00FC0000, and one of them is enough.
        for (int bit = 18; bit <= 23; ++bit) {
            SCOPED_TRACE(testing::Message() << ATTACK_BIT_STATES[i] << " bit " << bit);
            CommandStateMachine c;
            c.set_state(ATTACK_BIT_STATES[i]);
            c.set_f32(tb::ATTACK_BITS, 1u << bit);
            ASSERT_TRUE(c.state(ATTACK_BIT_STATES[i]));
            EXPECT_EQ(c.state_long(), AWAIT_BIT);
            EXPECT_EQ(c.cb8(cb::BUTTONS), BUTTONS[i]);
        }
    }
}

TEST(TwoStageCommands, TheTimerKindPressesOnlyAtZeroAndKeepsTheStick) {
    for (int i = 0; i < 4; ++i) {
        // $80 is negative as a byte yet still holds, so the press depends on zero and not on the
        // sign.
        for (uint8_t timer : {1, 0x80, 0}) {
            SCOPED_TRACE(testing::Message() << TIMER_STATES[i] << " timer " << int(timer));
            CommandStateMachine c;
            c.set_state(TIMER_STATES[i]);
            c.set_cb8(cb::STICK, 8);
            c.set_f8(tb::ROUTINE_LIST_TIMER, timer);
            ASSERT_TRUE(c.state(TIMER_STATES[i]));
            EXPECT_EQ(c.state_long(), timer == 0 ? AWAIT_BIT : TIMER_STATES[i]);
            EXPECT_EQ(c.cb8(cb::BUTTONS), timer == 0 ? BUTTONS[i] : 0);
            EXPECT_EQ(c.cb8(cb::STICK), 8);
        }
    }
}

TEST(TwoStageCommands, TheFollowStatesTrackBit16) {
    struct Case {
        uint32_t entry, vel_height;
        uint8_t byte_191;
        uint8_t stick;
        uint32_t state;  // 0: ended
    };
    // A negative high word of the velocity releases the stick in AWAIT_BIT whether or not bit 16
    // is set, but $00008000 does not, as its high word is 0. AWAIT_BIT_WAIT starts past that check
    // and keeps the 8. $FE has bit 16 clear, and the other bits of that byte do not hold the
    // sequence.
    for (const Case& k : {Case{AWAIT_BIT, 0x00008000, 0x00, 8, AWAIT_BIT}, Case{AWAIT_BIT, 0xFFFF0000, 0x00, 0, AWAIT_BIT},
                          Case{AWAIT_BIT, 0xFFFF0000, 0x01, 0, AWAIT_BIT_CLEAR}, Case{AWAIT_BIT, 0, 0x01, 8, AWAIT_BIT_CLEAR},
                          Case{AWAIT_BIT_WAIT, 0xFFFF0000, 0x01, 8, AWAIT_BIT_CLEAR},
                          Case{AWAIT_BIT_CLEAR, 0, 0x01, 8, AWAIT_BIT_CLEAR}, Case{AWAIT_BIT_CLEAR, 0, 0xFE, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << k.entry << " " << k.vel_height << " " << int(k.byte_191));
        CommandStateMachine c;
        c.set_state(k.entry);
        c.set_cb8(cb::STICK, 8);
        c.set_cb8(cb::BUTTONS, 3);
        c.set_f32(tb::VEL_HEIGHT, k.vel_height);
        // The long is stored high byte first, so bit 0 of its second byte is bit 16.
        c.set_f8(tb::ATTACK_BITS + 1, k.byte_191);
        ASSERT_TRUE(c.state(k.entry));
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_EQ(c.ended(), k.state == 0);
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_EQ(c.cb8(cb::BUTTONS), k.state == 0 ? 0 : 3);  // held until the end
    }
}

TEST(TwoStageCommands, TheEntryInsideAStubOrsMemoryAndDoublesD6) {
    for (uint32_t a1 : {0x105000u, 0x105001u}) {
        SCOPED_TRACE(a1);
        CommandStateMachine c;
        c.m.a(1) = a1;
        c.m.write8(a1 + 5, 0x01);
        // The word doubling $8000 + $8000 leaves 0 with a carry out and a sign change, hence C, X,
        // V and Z, while the upper half $1234 is untouched.
        c.m.d(6) = 0x12348000;
        c.m.flag(FLAG_X) = 0;
        ASSERT_TRUE(c.state(0x05DDE8));
        EXPECT_EQ(c.m.read8(a1 + 5), 0xBD);
        EXPECT_EQ(c.m.d(6), 0x12340000u);
        EXPECT_EQ(c.m.flag(FLAG_X), 1);
        EXPECT_EQ(c.m.flag(FLAG_C), 1);
        EXPECT_EQ(c.m.flag(FLAG_V), 1);
        EXPECT_EQ(c.m.flag(FLAG_Z), 1);
        EXPECT_EQ(c.state_long(), 0u);
    }
}

}  // namespace
