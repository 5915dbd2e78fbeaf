// The follow-up selectors: the index each member keeps, the finish step it runs, the wait for
// the attack bits $01FC0000 and the 18-frame countdown that jumps through follow_up_table.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Entry addresses in index order: the member at position n stores n. The spacing is not even, 10
// bytes for the first two and 8 after that, so an address cannot be computed from n.
constexpr uint32_t MEMBERS[19] = {0x05F182, 0x05F18C, 0x05F196, 0x05F19E, 0x05F1A6, 0x05F1AE, 0x05F1B6,
                                  0x05F1BE, 0x05F1C6, 0x05F1CE, 0x05F1D6, 0x05F1DE, 0x05F1E6, 0x05F1EE,
                                  0x05F1F6, 0x05F1FE, 0x05F206, 0x05F20E, 0x05F216};
// MISDECODE lies 4 bytes into MEMBERS[16], in the middle of its instructions.
constexpr uint32_t MISDECODE = 0x05F20A, RETURN_POINT = 0x05F220, AWAIT_BITS = 0x05F228,
                   COUNTDOWN_STATE = 0x05F248, FOLLOW_UP_TABLE = 0x05F260, FINISH_STEP = 0x05D6A6;

// The members share the call of the finish step. The last one reaches it in 2 instructions, while
// the other 18 need one more instruction and 10 more cycles to get there.
TEST(FollowUpSelectors, EachMemberKeepsItsIndexAndRunsTheFinishStep) {
    for (uint16_t n = 0; n < 19; ++n) {
        SCOPED_TRACE(n);
        CommandStateMachine c;
        c.set_cb8(cb::DISTANCE_CLASS, 2);
        // A value that no member stores, so that the write of index 0 shows as well.
        c.set_cb16(cb::FOLLOW_UP, 0xFFFF);
        Block b = c.block(MEMBERS[n]);
        EXPECT_EQ(b.next_pc, FINISH_STEP);
        EXPECT_EQ(c.pushed(), RETURN_POINT);
        EXPECT_EQ(b.instructions, n == 18 ? 2u : 3u);
        EXPECT_EQ(b.cycles, n == 18 ? 34 : 44);
        EXPECT_EQ(c.cb16(cb::FOLLOW_UP), n);
        // The block stopped at the finish step with its return address still on the stack. It is
        // dropped here so that the second run, which goes through the finish step, starts from the
        // original stack.
        c.m.a(7) += 4;
        ASSERT_TRUE(c.state(MEMBERS[n]));
        EXPECT_EQ(c.state_long(), AWAIT_BITS);
        EXPECT_EQ(c.f8(tb::COMMAND_A), 1);
        EXPECT_EQ(c.f8(tb::COMMAND_A_FRAMES), 6);
        EXPECT_EQ(c.cb8(cb::STICK), 3);
        EXPECT_EQ(c.cb8(cb::NOTED_CLASS), 2);
    }
}

// This entry lies past the index store, so FOLLOW_UP keeps its old value, but the run still
// reaches the shared call. One of the ORs goes through A1, which therefore has to point at a byte
// the test can check: 0x41 | 0x38 = 0x79.
TEST(FollowUpSelectors, InsideTheSixteenthMemberTwoOriBRunFirst) {
    CommandStateMachine c;
    c.m.a(1) = 0x10C001;
    c.m.write8(0x10C001, 0x41);
    c.set_cb16(cb::FOLLOW_UP, 0x1234);
    uint8_t rom_byte = c.m.read8(0x003D7C);
    Block b = c.block(MISDECODE);
    EXPECT_EQ(b.instructions, 4u);
    EXPECT_EQ(b.cycles, 64);
    EXPECT_EQ(b.next_pc, FINISH_STEP);
    EXPECT_EQ(c.pushed(), RETURN_POINT);
    EXPECT_EQ(c.m.read8(0x10C001), 0x79);
    EXPECT_EQ(c.m.read8(0x003D7C), rom_byte);  // the write into program ROM changes nothing
    EXPECT_EQ(c.cb16(cb::FOLLOW_UP), 0x1234);
}

TEST(FollowUpSelectors, TheAttackBitsStartTheCountdown) {
    struct Case {
        uint32_t bits;
        bool seen;
    };
    // The mask covers bits 18 to 24. The cases take both ends of it, the neighbours 17 and 25, and
    // 0xFE03FFFF, which is every bit outside the mask.
    for (const Case& k : {Case{0, false}, Case{0x00020000, false}, Case{0x00040000, true}, Case{0x01000000, true},
                          Case{0x02000000, false}, Case{0xFE03FFFF, false}, Case{0x01FC0000, true}}) {
        SCOPED_TRACE(k.bits);
        CommandStateMachine c;
        c.set_state(AWAIT_BITS);
        c.set_f8(tb::COMMAND_A, 1);
        c.set_f32(tb::ATTACK_BITS, k.bits);
        Counters before = counters();
        ASSERT_TRUE(c.state(AWAIT_BITS));
        expect_added(before, k.seen ? 132 : 54, k.seen ? 9 : 4);
        EXPECT_EQ(c.state_long(), k.seen ? COUNTDOWN_STATE : AWAIT_BITS);
        EXPECT_EQ(c.f8(tb::COMMAND_A), k.seen ? 0 : 1);
        if (k.seen) {
            // The countdown state runs in the same call that sees the bits, so the first of the 18
            // frames is already counted.
            EXPECT_EQ(c.cb16(cb::COUNTDOWN), 17);
        } else {
            EXPECT_EQ(c.m.d(0), k.bits & 0x01FC0000u);
        }
    }
}

TEST(FollowUpSelectors, TheCountdownJumpsThroughTheTableWhenItRunsOut) {
    for (uint16_t n : {uint16_t{0}, uint16_t{7}, uint16_t{18}}) {
        SCOPED_TRACE(n);
        CommandStateMachine c;
        // Only the entry for this index is patched, so reaching SOME_STATE proves that the right
        // one was read.
        c.m.patch_rom(FOLLOW_UP_TABLE + 4u * n, {0x000F, 0xF000});  // SOME_STATE
        c.set_state(COUNTDOWN_STATE);
        c.set_cb16(cb::FOLLOW_UP, n);
        c.set_cb16(cb::COUNTDOWN, 17);
        c.m.d(0) = 0xFFFF0000;  // the index is D0.W: the upper word is kept, out of the index
        int calls = 0;
        // The limit of 40 calls turns a countdown that never runs out into a failed check instead
        // of an endless loop.
        while (c.s.count(SOME_STATE) == 0 && calls < 40) {
            ASSERT_TRUE(c.state(COUNTDOWN_STATE));
            ++calls;
        }
        EXPECT_EQ(calls, 17);
        // The index is scaled by 4 in the low word only: for n = 18 the result is 0xFFFF0048.
        EXPECT_EQ(c.m.d(0), 0xFFFF0000u | (4u * n));
        EXPECT_EQ(c.m.a(0), SOME_STATE);
        // The table state is entered by a jump, so it returns straight to the caller of the
        // countdown state.
        EXPECT_EQ(c.s.calls_to(SOME_STATE).at(0).return_address, GameMachine::RETURN_SENTINEL);
    }
    // A countdown that comes out at 0 or below jumps at once; $8000 - 1 overflows and jumps too.
    struct Case {
        uint16_t count;
        bool jumps;
    };
    // The test is signed and made after the decrement: 2 becomes 1 and waits, 1 becomes 0 and
    // jumps, 0 becomes -1 and jumps as well.
    for (const Case& k : {Case{0, true}, Case{1, true}, Case{2, false}, Case{0x8000, true}, Case{0x8001, true},
                          Case{0xFFFF, true}}) {
        SCOPED_TRACE(k.count);
        CommandStateMachine c;
        c.m.patch_rom(FOLLOW_UP_TABLE, {0x000F, 0xF000});
        c.set_cb16(cb::COUNTDOWN, k.count);
        Block b = c.block(COUNTDOWN_STATE);
        EXPECT_EQ(b.next_pc == SOME_STATE, k.jumps);
        EXPECT_EQ(b.instructions, k.jumps ? 7u : 3u);
        EXPECT_EQ(b.cycles, k.jumps ? 72 : 40);
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), static_cast<uint16_t>(k.count - 1));
    }
}

}  // namespace
