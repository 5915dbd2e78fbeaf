// The flagged and held-command sequences and the countdown button presses: the release and the
// move byte, the held command_b with its wait on $E000, the counts on bit 15 and the presses
// that hand over to await_attack, and the entry inside the command_b_frames write.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// FLAGGED_RETURN and HOLD_22_INNER are extra entries inside the sequences that start at FLAGGED
// and HOLD_22; entering there skips the steps before them.
constexpr uint32_t FLAGGED = 0x05E90E, FLAGGED_RETURN = 0x05E912, FLAG_BIT_3 = 0x05E920, MOVE_CLEAR = 0x05E932,
                   HOLD_22 = 0x05E93C, HOLD_22_INNER = 0x05E948, E000_CLEAR = 0x05E95A, EXTRA_COMMAND = 0x05EA3E;

TEST(HeldCommandPresses, TheFlaggedSequenceEndsOnceTheMoveByteIsClearedAgain) {
    RequestChainMachine c;
    c.set_cb8(cb::STICK, 4);
    c.set_cb8(cb::BUTTONS, 2);
    ASSERT_TRUE(c.state(FLAGGED));
    EXPECT_TRUE(c.released());
    EXPECT_EQ(c.f8(tbx::MOVE_HIGH), 1);
    EXPECT_EQ(c.state_long(), FLAG_BIT_3);
    // Every bit but 3 is up, and the wait must still hold.
    c.set_f8(tbx::ATTACK_FLAGS_LOW, 0xF7);
    ASSERT_TRUE(c.state(FLAG_BIT_3));
    EXPECT_EQ(c.state_long(), FLAG_BIT_3);
    c.set_f8(tbx::ATTACK_FLAGS_LOW, 0x08);
    ASSERT_TRUE(c.state(FLAG_BIT_3));
    EXPECT_EQ(c.state_long(), MOVE_CLEAR);
    EXPECT_FALSE(c.ended());
    // The move byte is still the 1 that the sequence wrote itself, so this wait holds until
    // something else clears it.
    ASSERT_TRUE(c.state(MOVE_CLEAR));
    EXPECT_FALSE(c.ended());
    c.set_f8(tbx::MOVE_HIGH, 0);
    ASSERT_TRUE(c.state(MOVE_CLEAR));
    EXPECT_TRUE(c.ended());

    // With the flag up and the byte already clear the sequence ends in the same call.
    RequestChainMachine q;
    q.set_f8(tbx::ATTACK_FLAGS_LOW, 0x08);
    Block b = q.block(FLAG_BIT_3);
    EXPECT_EQ(b.next_pc, RESET_CONTROL_BLOCK);
    EXPECT_EQ(b.cycles, 86);
    EXPECT_EQ(b.instructions, 6u);

    RequestChainMachine r;
    // Entered behind the release, the sequence still writes the move byte but leaves stick and
    // buttons as they were.
    ASSERT_TRUE(r.state(FLAGGED_RETURN));
    EXPECT_FALSE(r.released());
    EXPECT_EQ(r.f8(tbx::MOVE_HIGH), 1);
}

TEST(HeldCommandPresses, TheHeldCommand22EndsWhenNoBitOfE000IsUp) {
    RequestChainMachine c;
    c.set_cb8(cb::STICK, 4);
    ASSERT_TRUE(c.state(HOLD_22));
    EXPECT_EQ(c.cb8(cb::STICK), 0);
    EXPECT_EQ(c.f8(tbx::COMMAND_B), 0x22);
    EXPECT_EQ(c.f8(tbx::COMMAND_B_FRAMES), 6);
    EXPECT_EQ(c.cb8(cb::BUSY), 0xFF);
    EXPECT_EQ(c.state_long(), E000_CLEAR);
    // The mask 0xE000 is bits 13 to 15, and any one of them keeps the hold alive. 0xFFFF1FFF has
    // every other bit set and still ends it, with D0 = 0.
    for (uint32_t bits : {0x00002000u, 0x00008000u, 0xFFFF1FFFu, 0u}) {
        SCOPED_TRACE(bits);
        RequestChainMachine w;
        w.set_state(E000_CLEAR);
        w.set_f32(tb::ATTACK_BITS, bits);
        ASSERT_TRUE(w.state(E000_CLEAR));
        EXPECT_EQ(w.ended(), (bits & 0xE000) == 0);
        EXPECT_EQ(w.m.d(0), bits & 0xE000);
    }
}

// The steps before this entry are skipped: the stick keeps its 4 and neither command_b nor its
// frames are written. The OR touches the low byte of D6 alone, 0x00 | 0xD7, and the busy mark and
// the next state follow as usual.
TEST(HeldCommandPresses, TheEntryInsideTheFramesWriteOnlyOrsD6AndGoesOn) {
    RequestChainMachine c;
    c.m.d(6) = 0xAAAA0100;
    c.set_cb8(cb::STICK, 4);
    ASSERT_TRUE(c.state(HOLD_22_INNER));
    EXPECT_EQ(c.m.d(6), 0xAAAA01D7u);
    EXPECT_EQ(c.cb8(cb::STICK), 4);
    EXPECT_EQ(c.f8(tbx::COMMAND_B), 0);
    EXPECT_EQ(c.f8(tbx::COMMAND_B_FRAMES), 0);
    EXPECT_EQ(c.cb8(cb::BUSY), 0xFF);
    EXPECT_EQ(c.state_long(), E000_CLEAR);
}

// The hold and the entry inside its frames write each run to their RTS in one block, the
// write they share included.
TEST(HeldCommandPresses, TheHoldAndItsInnerEntryRunToTheirReturnInOneBlock) {
    struct Case {
        uint32_t entry;
        uint64_t instructions;
        int64_t cycles;
    };
    for (const Case& k : {Case{HOLD_22, 6, 100}, Case{HOLD_22_INNER, 4, 60}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        RequestChainMachine c;
        // Read before the run, because the RTS takes this address off the stack.
        const uint32_t caller = c.m.read32(c.m.a(7));
        Block b = c.block(k.entry);
        EXPECT_EQ(b.instructions, k.instructions);
        EXPECT_EQ(b.cycles, k.cycles);
        EXPECT_EQ(b.next_pc, caller);
        EXPECT_EQ(c.state_long(), E000_CLEAR);
    }
}

// Both sequences differ only in their addresses and in the buttons they press. The count starts at
// 2, so the press comes on the second call that has bit 15 up.
TEST(HeldCommandPresses, TheCountdownsCountOnlyCallsWithBit15AndPressAtZero) {
    struct Seq {
        uint32_t start, count, wait;
        uint8_t buttons;
    };
    for (const Seq& q : {Seq{0x05E96A, 0x05E992, 0x05E9B4, 1}, Seq{0x05E9D4, 0x05E9FC, 0x05EA1E, 3}}) {
        SCOPED_TRACE(testing::Message() << std::hex << q.start);
        RequestChainMachine c;
        c.set_cb8(cb::STICK, 4);
        c.set_cb8(cb::BUTTONS, 2);
        ASSERT_TRUE(c.state(q.start));
        EXPECT_EQ(c.cb8(cb::STICK), 0);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
        EXPECT_EQ(c.f8(tbx::COMMAND_B), 0x22);
        EXPECT_EQ(c.f8(tbx::COMMAND_B_FRAMES), 6);
        EXPECT_EQ(c.cb8(cb::BUSY), 0xFF);
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), 2);
        EXPECT_EQ(c.state_long(), q.count);
        c.set_f32(tb::ATTACK_BITS, 0xFFFF7FFF);  // no bit 15: no count
        ASSERT_TRUE(c.state(q.count));
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), 2);
        c.set_f32(tb::ATTACK_BITS, 0x00008000);
        ASSERT_TRUE(c.state(q.count));
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), 1);
        EXPECT_EQ(c.state_long(), q.count);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
        ASSERT_TRUE(c.state(q.count));
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), 0);
        EXPECT_EQ(c.cb8(cb::BUTTONS), q.buttons);
        EXPECT_EQ(c.state_long(), q.wait);  // no attack yet: the wait holds
        // A second call without an attack shows that the wait keeps the buttons pressed.
        ASSERT_TRUE(c.state(q.wait));
        EXPECT_EQ(c.state_long(), q.wait);
        EXPECT_EQ(c.cb8(cb::BUTTONS), q.buttons);
        // Sets the second byte of the field, so the wait has to look at more than the first.
        c.set_f8(tb::ATTACK_EXTENT + 1, 2);
        ASSERT_TRUE(c.state(q.wait));
        EXPECT_EQ(c.state_long(), AWAIT_ATTACK);

        // At the press with the attack already under way the window follows in the same call.
        RequestChainMachine a;
        // A count of 1 reaches 0 in this call. The press and the attack wait then run at once, and
        // the hit code lets the wait pass.
        a.set_cb16(cb::COUNTDOWN, 1);
        a.set_f32(tb::ATTACK_BITS, 0x00008000);
        a.set_f8(tb::HIT_CODE, 1);
        ASSERT_TRUE(a.state(q.count));
        EXPECT_EQ(a.state_long(), AWAIT_ATTACK);

        // Entered with 0 the count wraps and goes on.
        RequestChainMachine w;
        w.set_state(q.count);
        w.set_f32(tb::ATTACK_BITS, 0x00008000);
        ASSERT_TRUE(w.state(q.count));
        // The press needs a count of exactly 0 after the decrement. 0 - 1 gives 0xFFFF, which is
        // not 0, so the sequence goes on counting; the follow-up countdown, by contrast, jumps at
        // 0 or below.
        EXPECT_EQ(w.cb16(cb::COUNTDOWN), 0xFFFF);
        EXPECT_EQ(w.state_long(), q.count);
    }
}

TEST(HeldCommandPresses, TheAttackWaitsAfterThePressTakeAnyAttackField) {
    for (uint32_t wait : {0x05E9B4u, 0x05EA1Eu}) {
        // D0 as the caller left it does not count: the test clears it first.
        RequestChainMachine quiet;
        quiet.set_state(wait);
        // Stale bits in D0 would look like an attack if the wait merged the fields into it without
        // clearing it first.
        quiet.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(quiet.state(wait));
        EXPECT_EQ(quiet.state_long(), wait);
        EXPECT_EQ(quiet.m.d(0), 0u);
        for (uint32_t field : ATTACK_FIELDS) {
            SCOPED_TRACE(testing::Message() << std::hex << wait << " field " << field);
            RequestChainMachine c;
            c.set_state(wait);
            c.set_f8(field, 0x01);
            ASSERT_TRUE(c.state(wait));
            EXPECT_EQ(c.state_long(), AWAIT_ATTACK);
        }
    }
}

// Unlike the hold of command 0x22, this step leaves buttons and the busy mark alone and goes
// straight to the attack wait.
TEST(HeldCommandPresses, TheExtraCommandArmsFlag170AndTheExtraFlag) {
    RequestChainMachine c;
    c.set_cb8(cb::STICK, 4);
    c.set_cb8(cb::BUTTONS, 2);
    c.set_cb8(cb::BUSY, 0x11);
    // Starts with all bits up to show that the long is overwritten and not ORed: only 0x00000080
    // remains.
    c.set_f32(tb::ATTACK_FLAGS, 0xFFFFFFFF);
    ASSERT_TRUE(c.state(EXTRA_COMMAND));
    EXPECT_EQ(c.cb8(cb::STICK), 0);
    EXPECT_EQ(c.f8(tbx::COMMAND_B), 0x20);
    EXPECT_EQ(c.f8(tbx::COMMAND_B_FRAMES), 6);
    EXPECT_EQ(c.f8(tbx::FLAG_170), 1);
    EXPECT_EQ(c.f32(tb::ATTACK_FLAGS), 0x00000080u);
    EXPECT_EQ(c.cb8(cb::BUTTONS), 2);
    EXPECT_EQ(c.cb8(cb::BUSY), 0x11);
    EXPECT_EQ(c.state_long(), AWAIT_ATTACK);
}

}  // namespace
