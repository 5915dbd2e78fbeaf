// Repeated presses of button 3, commands from per-type tables and the two-step table commands.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Three families are covered. The repeated presses alternate between RELEASE_CHECK and
// REPEAT_PRESS until the count is used up or the attack is over. The type tables feed SET_COMMAND,
// which writes stick and button and goes on to AWAIT_ATTACK. The two-step chains give their table
// command twice and finish in AWAIT_HIT_CLEAR.
constexpr uint32_t FIRST_PRESS = 0x05DE70, RELEASE_CHECK = 0x05DE84, REPEAT_PRESS = 0x05DEB4,
                   AWAIT_ATTACK = 0x05D966, SET_COMMAND = 0x05DFB2, AWAIT_HIT_CLEAR = 0x05DF7A;

TEST(RepeatedPresses, TheHeadsSetTheCountAndPressAtOnce) {
    for (uint32_t head : {0x05DE56u, 0x05DE64u}) {
        SCOPED_TRACE(head);
        CommandStateMachine c;
        c.set_cb8(cb::STICK, 5);
        ASSERT_TRUE(c.state(head));
        // The two heads differ in the count alone: 0xFFFF for the first, a single repeat for the
        // second.
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), head == 0x05DE56 ? 0xFFFF : 1);
        EXPECT_EQ(c.cb8(cb::STICK), 0);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 3);
        EXPECT_EQ(c.state_long(), RELEASE_CHECK);
    }
}

TEST(RepeatedPresses, TheReleaseEndsOnlyWhenExtentAndDataAreBothZero) {
    struct Case {
        uint32_t extent, data;
        uint8_t handler_flags;
        uint16_t count;
        uint32_t state;  // 0: ended
    };
    // An end needs both longs to be 0, and a single bit in either half of either long prevents it.
    // While the attack lasts, bit 7 of the handler flags and a count other than 0 are both needed
    // to move on to the repeat; with a count of 0 the state stays until the attack is over.
    for (const Case& k : {Case{0, 0, 0x80, 5, 0}, Case{0, 1, 0x00, 5, RELEASE_CHECK}, Case{0x00010000, 0, 0x7F, 5, RELEASE_CHECK},
                          Case{0x00000001, 0, 0x00, 5, RELEASE_CHECK}, Case{0, 0x01000000, 0x00, 5, RELEASE_CHECK},
                          Case{0, 1, 0x80, 0, RELEASE_CHECK}, Case{0, 1, 0x80, 1, REPEAT_PRESS}}) {
        SCOPED_TRACE(testing::Message() << k.extent << " " << k.data << " " << int(k.handler_flags) << " " << k.count);
        CommandStateMachine c;
        c.set_state(RELEASE_CHECK);
        c.set_cb8(cb::BUTTONS, 3);
        c.set_cb16(cb::COUNTDOWN, k.count);
        c.set_f32(tb::ATTACK_EXTENT, k.extent);
        c.set_f32(tb::ATTACK_DATA, k.data);
        c.set_f8(tb::HIT_CODE, 1);  // not part of this test
        c.set_f8(tb::HANDLER_FLAGS, k.handler_flags);
        ASSERT_TRUE(c.state(RELEASE_CHECK));
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_EQ(c.ended(), k.state == 0);
        // The button is released in every row, including the one that ends.
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
        // The check reads the count without lowering it; that happens with the repeated press.
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), k.count);
    }
}

// The head presses once with count 1. The release check then sees the attack, bit 7 and the count
// and installs the repeat, which presses again and leaves the count at 0. The remaining calls stay
// in the release check, because the attack data never clears here.
TEST(RepeatedPresses, StartedWithOneRepeatTheChainPressesTwice) {
    CommandStateMachine c;
    c.set_f32(tb::ATTACK_DATA, 1);
    c.set_f8(tb::HANDLER_FLAGS, 0x80);
    ASSERT_TRUE(c.state(0x05DE64));
    int presses = 1;
    for (int call = 0; call < 10; ++call) {
        ASSERT_TRUE(c.state(c.state_long()));
        if (c.cb8(cb::BUTTONS) == 3) ++presses;
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 0);
    EXPECT_EQ(c.state_long(), RELEASE_CHECK);
}

TEST(TypeTableCommands, TheSelectorsWriteTheTypesPairFromTheirTable) {
    for (int i = 0; i < 8; ++i) {
        // Selectors are 6 bytes apart and their tables 28 bytes, room for 14 pairs of stick and
        // button.
        uint32_t selector = 0x05DF84 + 6 * static_cast<uint32_t>(i), table = 0x05E0EC + 28 * static_cast<uint32_t>(i);
        SCOPED_TRACE(selector);
        CommandStateMachine c;
        // The expected pair is the second one, at offset 2. The first pair has different bytes, so
        // an index left at 0 would be noticed.
        c.rom_bytes(table, {0x11, 0x12, static_cast<uint8_t>(0x20 + i), static_cast<uint8_t>(0x30 + i)});
        ASSERT_TRUE(c.state(selector));
        EXPECT_EQ(c.cb8(cb::STICK), 0x20 + i);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0x30 + i);
        EXPECT_EQ(c.state_long(), AWAIT_ATTACK);
    }
}

TEST(TypeTableCommands, TheTypeDoublesAsASignedWord) {
    struct Case {
        uint16_t type;
        uint32_t entry_at;
        uint8_t x;
    };
    // The index is the type added to itself in 16 bits and then sign-extended. 0x8000 doubles to 0
    // with the carry in X, and 0x4000 doubles to 0x8000, which is -0x8000 and reaches below the
    // table start.
    for (const Case& k : {Case{0, 0x109000, 0}, Case{0x8000, 0x109000, 1}, Case{0x4000, 0x109000 - 0x8000, 0}}) {
        SCOPED_TRACE(k.type);
        CommandStateMachine c;
        c.m.a(0) = 0x109000;
        c.m.d(0) = 0x12340000;  // the upper word stays out of the index and is kept
        // One word holds a pair, the stick in the high byte and the button in the low byte.
        c.m.write16(k.entry_at, 0x0405);
        c.set_f16(tb::TYPE, k.type);
        ASSERT_TRUE(c.state(SET_COMMAND));
        EXPECT_EQ(c.cb8(cb::STICK), 4);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 5);
        EXPECT_EQ(c.m.flag(FLAG_X), k.x);
        EXPECT_EQ(c.m.d(0), 0x12340000u | static_cast<uint16_t>(2 * k.type));
    }
}

TEST(TypeTableCommands, TheCopyUsesTable5AndInstallsItsOwnState) {
    CommandStateMachine c;
    // This is the table that the fifth selector uses, $05E0EC + 4 x 28. The copy differs in the
    // state it installs, $05E012 instead of AWAIT_ATTACK.
    c.rom_bytes(0x05E15C, {0x00, 0x00, 0x07, 0x08});
    ASSERT_TRUE(c.state(0x05DFF4));
    EXPECT_EQ(c.cb8(cb::STICK), 7);
    EXPECT_EQ(c.cb8(cb::BUTTONS), 8);
    EXPECT_EQ(c.state_long(), 0x05E012u);

    CommandStateMachine r;  // the writes entered with A0 and D0 as they stand
    r.m.a(0) = 0x109000;
    // D0 is already the doubled index at this entry, so 6 picks the word at $109006 and the type
    // is not read.
    r.m.d(0) = 6;
    r.m.write16(0x109006, 0x0102);
    ASSERT_TRUE(r.state(0x05DFFE));
    EXPECT_EQ(r.cb8(cb::STICK), 1);
    EXPECT_EQ(r.cb8(cb::BUTTONS), 2);
    EXPECT_EQ(r.state_long(), 0x05E012u);
}

// The repeat heads run on through the first press, and the copy and its resume entry through
// the writes, to the RTS in one block; the entries on the way do not cut it.
TEST(TypeTableCommands, TheRepeatHeadsAndTheCopyRunToTheirReturnInOneBlock) {
    struct Case {
        uint32_t entry;
        uint64_t instructions;
        int64_t cycles;
        uint32_t state;
    };
    for (const Case& k : {Case{0x05DE56, 7, 114, RELEASE_CHECK}, Case{0x05DE64, 6, 104, RELEASE_CHECK},
                          Case{0x05DFF4, 7, 104, 0x05E012}, Case{0x05DFFE, 4, 80, 0x05E012}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        CommandStateMachine c;
        c.m.a(0) = 0x109000;
        c.m.d(0) = 0;
        // The return address has to be read before the block runs, since the RTS takes it off the
        // stack. Comparing next_pc with it proves that the block got as far as the RTS.
        const uint32_t caller = c.m.read32(c.m.a(7));
        Block b = c.block(k.entry);
        EXPECT_EQ(b.instructions, k.instructions);
        EXPECT_EQ(b.cycles, k.cycles);
        EXPECT_EQ(b.next_pc, caller);
        EXPECT_EQ(c.state_long(), k.state);
    }
}

TEST(TwoStepTableCommands, EachChainGivesTheCommandTwiceAroundBit7) {
    struct Chain {
        uint32_t first, hold, repress, table;
    };
    // The two chains read the tables that the sixth and seventh selectors use, $05E0EC + 5 x 28
    // and + 6 x 28.
    for (const Chain& k : {Chain{0x05DEC6, 0x05DED6, 0x05DF04, 0x05E178}, Chain{0x05DF20, 0x05DF30, 0x05DF5E, 0x05E194}}) {
        SCOPED_TRACE(k.first);
        CommandStateMachine c;
        c.rom_bytes(k.table, {0x00, 0x00, 0x06, 0x02});
        ASSERT_TRUE(c.state(k.first));
        EXPECT_EQ(c.state_long(), k.hold);
        EXPECT_EQ(c.cb8(cb::STICK), 6);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 2);

        // Without some attack field set the hold would end the command instead of waiting for bit
        // 7.
        c.set_f8(tb::ATTACK_AUX, 1);  // an attack under way, bit 7 down: held
        ASSERT_TRUE(c.state(k.hold));
        EXPECT_EQ(c.state_long(), k.hold);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 2);
        c.set_f8(tb::HANDLER_FLAGS, 0x80);
        ASSERT_TRUE(c.state(k.hold));
        EXPECT_EQ(c.state_long(), k.repress);
        // Only the button is let go between the two presses; the stick keeps its direction, so the
        // second press is a new one with the same stick.
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
        EXPECT_EQ(c.cb8(cb::STICK), 6);

        ASSERT_TRUE(c.state(k.repress));  // bit 7 still up
        EXPECT_EQ(c.state_long(), k.repress);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
        c.set_f8(tb::HANDLER_FLAGS, 0x00);
        // A0 now points away from the table, so the command can come out right only if the
        // re-press loads the address itself.
        c.m.a(0) = 0x100000;  // the table is loaded again, not taken from the first press
        ASSERT_TRUE(c.state(k.repress));
        EXPECT_EQ(c.state_long(), AWAIT_HIT_CLEAR);
        EXPECT_EQ(c.cb8(cb::STICK), 6);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 2);

        // The last wait goes by the hit code. ATTACK_AUX was set to 1 above and is not cleared by
        // the test, yet the command ends as soon as the hit code is 0.
        c.set_f8(tb::HIT_CODE, 9);
        ASSERT_TRUE(c.state(AWAIT_HIT_CLEAR));
        EXPECT_FALSE(c.ended());
        c.set_f8(tb::HIT_CODE, 0);
        ASSERT_TRUE(c.state(AWAIT_HIT_CLEAR));
        EXPECT_TRUE(c.ended());
    }
}

TEST(TwoStepTableCommands, TheHoldEndsAtOnceWithoutAnAttack) {
    for (uint32_t hold : {0x05DED6u, 0x05DF30u}) {
        SCOPED_TRACE(hold);
        CommandStateMachine c;
        c.set_state(hold);
        // Bit 7 is up, which would normally lead on to the re-press, so this shows that the test
        // for an attack comes first.
        c.set_f8(tb::HANDLER_FLAGS, 0x80);
        c.m.d(0) = 0x00000100;  // the ORs start from a cleared D0
        ASSERT_TRUE(c.state(hold));
        EXPECT_TRUE(c.ended());
    }
    for (uint32_t hold : {0x05DED6u, 0x05DF30u}) {
        // The offsets put the single set bit into both halves of the extent and of the data, so a
        // test that read just one word of either long would fail.
        for (uint32_t field : {tb::HIT_CODE, tb::ATTACK_AUX, tb::ATTACK_EXTENT + 1, tb::ATTACK_EXTENT + 3, tb::ATTACK_DATA,
                               tb::ATTACK_DATA + 2}) {
            SCOPED_TRACE(testing::Message() << hold << " " << field);  // any one attack field holds it
            CommandStateMachine c;
            c.set_state(hold);
            c.set_f8(field, 0x10);
            ASSERT_TRUE(c.state(hold));
            EXPECT_FALSE(c.ended());
            EXPECT_EQ(c.state_long(), hold);
        }
    }
    CommandStateMachine r;  // the RTS of the re-press wait on its own
    r.set_state(SOME_STATE);
    ASSERT_TRUE(r.state(0x05DF0C));
    EXPECT_EQ(r.state_long(), SOME_STATE);
}

}  // namespace
