// Jump commands and the air button: what the heads and tails set, the wait for the jump, the
// stick released while falling, the wait on bit 16 into the follow-up check, and the air button
// by variant and param_7 once test_landing_window returns 0.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// A head writes its settings and installs either a wait for the jump or JUMP_AIR directly. The
// waits pass on to JUMP_AIR once the fighter is airborne, JUMP_AIR passes on to
// AWAIT_AIR_BIT_CLEAR when bit 16 is up, and that state runs the follow-up check when the bit
// drops. AIR_BUTTON_STEP picks a button byte from the table at AIR_BUTTONS.
constexpr uint32_t JUMP_AIR = 0x05D888, AWAIT_AIR_BIT_CLEAR = 0x05D8A8, AIR_BUTTON_STEP = 0x05D8CE,
                   AIR_BUTTONS = 0x05D91C;

TEST(JumpCommands, TheHeadsAndTailsSetVariantStartFlagNotedClassStickAndState) {
    // A 0 for variant or start_flag means that the entry does not write the field, so the value
    // put there beforehand must survive.
    struct Case {
        uint32_t entry;
        uint8_t variant, start_flag, noted, stick;
        uint32_t state;
    };
    const uint8_t N = 3;  // the distance class noted
    // Noted class is either a copy of the distance class (N) or the constant 0xFF. The last two
    // rows enter 6 bytes after $05D794 and $05D7CC, behind the write of the start flag, so 0x55
    // stays while the rest of the tail works as before.
    for (const Case& k : {Case{0x05D71C, 1, 0, N, 1, 0x05D7AE}, Case{0x05D726, 2, 0, N, 1, 0x05D7AE},
                          Case{0x05D730, 1, 0, 0xFF, 2, 0x05D838}, Case{0x05D73A, 2, 0, 0xFF, 2, 0x05D838},
                          Case{0x05D744, 1, 0, N, 8, 0x05D86E}, Case{0x05D74E, 2, 0, N, 8, 0x05D86E},
                          Case{0x05D758, 1, 0, 0xFF, 1, JUMP_AIR}, Case{0x05D762, 2, 0, 0xFF, 1, JUMP_AIR},
                          Case{0x05D76C, 1, 0, 0xFF, 2, JUMP_AIR}, Case{0x05D776, 2, 0, 0xFF, 2, JUMP_AIR},
                          Case{0x05D780, 1, 0, N, 8, JUMP_AIR}, Case{0x05D78A, 2, 0, N, 8, JUMP_AIR},
                          Case{0x05D794, 0, 0xFF, N, 1, 0x05D7AE}, Case{0x05D81E, 0, 0xFF, 0xFF, 2, 0x05D838},
                          Case{0x05D854, 0, 0xFF, N, 8, 0x05D86E}, Case{0x05D7CC, 0, 0xFF, 0xFF, 1, JUMP_AIR},
                          Case{0x05D7E8, 0, 0xFF, 0xFF, 2, JUMP_AIR}, Case{0x05D804, 0, 0xFF, N, 8, JUMP_AIR},
                          Case{0x05D79A, 0, 0, N, 1, 0x05D7AE}, Case{0x05D7D2, 0, 0, 0xFF, 1, JUMP_AIR}}) {
        SCOPED_TRACE(k.entry);
        CommandStateMachine c;
        c.set_cb8(cb::DISTANCE_CLASS, N);
        // 0x77 and 0x55 are values that no row expects as written, so a stray write cannot pass
        // unnoticed.
        c.set_cb8(cb::AIR_VARIANT, 0x77);  // what a head does not write stays
        c.set_cb8(cb::START_FLAG, 0x55);
        ASSERT_TRUE(c.state(k.entry));
        EXPECT_EQ(c.cb8(cb::AIR_VARIANT), k.variant ? k.variant : 0x77);
        EXPECT_EQ(c.cb8(cb::START_FLAG), k.start_flag ? k.start_flag : 0x55);
        EXPECT_EQ(c.cb8(cb::NOTED_CLASS), k.noted);
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_EQ(c.state_long(), k.state);
    }
}

// Tails D-F go on into jump_air_state in the same call, so a falling fighter's stick is released
// at once and a set bit 16 passes on to await_air_bit_clear; tails A-C only install the wait.
TEST(JumpCommands, TheTailsDToFRunTheAirStateInTheSameCall) {
    struct Case {
        uint32_t entry;
        uint8_t stick;
        uint32_t state;
    };
    // One entry for each of the six tails, A to F. The first three keep the stick they set,
    // because their wait does not look at the falling speed until a later call; the last three
    // have it released to 0 already.
    for (const Case& k : {Case{0x05D71C, 1, 0x05D7AE}, Case{0x05D81E, 2, 0x05D838}, Case{0x05D85A, 8, 0x05D86E},
                          Case{0x05D758, 0, AWAIT_AIR_BIT_CLEAR}, Case{0x05D7E8, 0, AWAIT_AIR_BIT_CLEAR},
                          Case{0x05D80A, 0, AWAIT_AIR_BIT_CLEAR}}) {
        SCOPED_TRACE(k.entry);
        CommandStateMachine c;
        // Negative as a signed long, which is what counts as falling.
        c.set_f32(tb::VEL_HEIGHT, 0xFFFF0000);  // falling
        c.set_f32(tb::ATTACK_BITS, 0x00010000);  // bit 16, not airborne: no air button
        ASSERT_TRUE(c.state(k.entry));
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_FALSE(c.ended());
    }
}

// Three calls for each wait: one that must change nothing, one that leaves the ground, and one
// that leaves the ground with bit 16 already up.
TEST(JumpCommands, TheJumpWaitReleasesTheStickOnceAirborneAndRunsTheAirState) {
    for (uint32_t wait : {0x05D7AEu, 0x05D838u, 0x05D86Eu}) {
        SCOPED_TRACE(wait);
        CommandStateMachine c;
        c.set_state(wait);
        c.set_cb8(cb::STICK, 2);
        // All bits outside the airborne mask are set, so a test with too wide a mask would end the
        // wait here.
        c.set_f32(tb::ATTACK_BITS, 0xFF03FFFF);  // not airborne: no bit of $00FC0000
        ASSERT_TRUE(c.state(wait));
        EXPECT_EQ(c.state_long(), wait);
        EXPECT_EQ(c.cb8(cb::STICK), 2);
        // Bit 23, the top bit of the mask; a single bit of it is enough to count as airborne.
        c.set_f32(tb::ATTACK_BITS, 0x00800000);
        ASSERT_TRUE(c.state(wait));
        EXPECT_EQ(c.state_long(), JUMP_AIR);
        EXPECT_EQ(c.cb8(cb::STICK), 0);
        // the air state runs in the same call: bit 16 already set hands over to the bit-clear wait
        c.set_state(wait);
        c.set_f32(tb::ATTACK_BITS, 0x00810000);
        ASSERT_TRUE(c.state(wait));
        EXPECT_EQ(c.state_long(), AWAIT_AIR_BIT_CLEAR);
        EXPECT_FALSE(c.ended());
    }
}

TEST(JumpCommands, TheAirStateReleasesTheStickWhileFallingAndWaitsForBit16) {
    struct Case {
        uint32_t vel_height;
        uint8_t byte_191;
        uint8_t stick;
        uint32_t state;
    };
    // Falling is the sign of the whole long: 0x0000FFFF is positive and keeps the stick,
    // 0xFFFF0000 and 0x80000000 release it. The release and the wait on bit 16 are independent, so
    // the last row does both in one call.
    for (const Case& k : {Case{0x00000000, 0x00, 8, JUMP_AIR}, Case{0x0000FFFF, 0x00, 8, JUMP_AIR},
                          Case{0xFFFF0000, 0x00, 0, JUMP_AIR}, Case{0x00010000, 0x01, 8, AWAIT_AIR_BIT_CLEAR},
                          Case{0x80000000, 0x01, 0, AWAIT_AIR_BIT_CLEAR}}) {
        SCOPED_TRACE(k.vel_height);
        CommandStateMachine c;
        c.set_state(JUMP_AIR);
        c.set_cb8(cb::STICK, 8);
        c.set_f32(tb::VEL_HEIGHT, k.vel_height);
        // The second byte of the attack long holds bits 16 to 23, so bit 16 is bit 0 of this byte.
        c.set_f8(tb::ATTACK_BITS + 1, k.byte_191);
        ASSERT_TRUE(c.state(JUMP_AIR));
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_FALSE(c.ended());
    }
}

TEST(JumpCommands, TheBitClearWaitRunsTheFollowUpCheck) {
    // At most one of the three results is true in a row. With all three false the state is simply
    // still waiting.
    struct Case {
        uint8_t byte_191, distance_class, noted_class, other_lane;
        uint16_t mode;
        bool ends, mode_2, picks;
    };
    // The check runs once bit 16 is down. Class 0 against a noted 0xFF ends the command, while 1
    // against 1 goes on to the mode. Mode 1 then leads to mode 2 if the opponent is in the other
    // lane, or to a random pick if not. Mode 0x0101 ends like mode 2, which shows that the mode is
    // compared as a whole word and not by its low byte.
    for (const Case& k : {Case{0x01, 5, 0, 0, 1, false, false, false}, Case{0x00, 0, 0xFF, 0, 1, true, false, false},
                          Case{0x00, 1, 1, 1, 1, false, true, false}, Case{0x00, 1, 1, 0, 1, false, false, true},
                          Case{0x00, 1, 1, 0, 2, true, false, false}, Case{0x00, 1, 1, 1, 0x0101, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << int(k.distance_class) << " noted " << int(k.noted_class) << " mode "
                                        << k.mode);
        CommandStateMachine c;
        c.set_state(AWAIT_AIR_BIT_CLEAR);
        c.set_cb16(cb::MODE, k.mode);
        c.set_f8(tb::ATTACK_BITS + 1, k.byte_191);
        c.set_cb8(cb::DISTANCE_CLASS, k.distance_class);
        c.set_cb8(cb::NOTED_CLASS, k.noted_class);
        c.set_f8(tb::DEPTH_LANE, k.other_lane, OPPONENT);
        ASSERT_TRUE(c.state(AWAIT_AIR_BIT_CLEAR, {0}));
        EXPECT_EQ(c.ended(), k.ends);
        EXPECT_EQ(c.s.count(ENTER_MODE_2), k.mode_2 ? 1 : 0);
        // One call of the random routine stands for the pick; which command came out of it is not
        // checked here.
        EXPECT_EQ(c.s.count(RANDOM_NIBBLE), k.picks ? 1 : 0);
    }
}

TEST(JumpCommands, TheAirButtonNeedsEachConditionInTurnAndIndexesTheTable) {
    struct Case {
        const char* what;
        uint32_t attack_bits, vel_height;
        uint16_t height;
        uint8_t param_7, variant, reaction_level;
        int button;  // -1: buttons not written
        bool asks;   // test_landing_window called (it rewrites D7)
    };
    // The first four rows fail before the landing test is called, the fifth fails at it: falling
    // at height 15 counts as landing, at height 16 not yet. In the others the index is ((variant -
    // 1) AND 1) + ((2 x param_7) AND 6). For variant 2 and param_7 5 that is 1 + (10 AND 6) = 3,
    // so the button is 0x14.
    const Case cases[] = {
        {"on the ground", 0xFF03FFFF, 0, 50, 0, 1, 0, -1, false},
        {"param_7 negative", 0x00040000, 0, 50, 0x80, 1, 0, -1, false},
        {"no variant", 0x00040000, 0, 50, 0, 0, 0, -1, false},
        {"the other fighter reacting", 0x00040000, 0, 50, 0, 1, 1, -1, false},
        {"falling below 16", 0x00040000, 0xFFFF0000, 15, 0, 1, 0, -1, true},
        {"variant 1, row 0", 0x00040000, 0, 50, 0, 1, 0, 0x11, true},
        {"variant 2, row 0", 0x00040000, 0xFFFF0000, 16, 0, 2, 0, 0x12, true},
        {"variant 1, row 2", 0x00040000, 0, 50, 2, 1, 0, 0x15, true},
        {"variant 2, param_7 5", 0x00040000, 0, 50, 5, 2, 0, 0x14, true},
        {"variant 3 as variant 1", 0x00040000, 0, 50, 0, 3, 0, 0x11, true},
        {"row 3 reads past the table", 0x00040000, 0, 50, 3, 1, 0, 0x2C, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CommandStateMachine c;
        // Six different bytes, so the button found tells which index was read.
        c.rom_bytes(AIR_BUTTONS, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
        c.set_cb8(cb::BUTTONS, 9);
        c.set_f32(tb::ATTACK_BITS, k.attack_bits);
        c.set_f32(tb::VEL_HEIGHT, k.vel_height);
        c.set_f16(tb::HEIGHT, k.height);
        c.set_cb8(cb::PARAM_7, k.param_7);
        c.set_cb8(cb::AIR_VARIANT, k.variant);
        c.set_f8(tb::REACTION_LEVEL, k.reaction_level, OPPONENT);
        // A marker that stays if the landing test is never reached. Otherwise D7 holds its full
        // long result, 1 for landing and 0 for not.
        c.m.d(7) = 0xDEADBEEF;
        ASSERT_TRUE(c.state(AIR_BUTTON_STEP));
        EXPECT_EQ(c.cb8(cb::BUTTONS), k.button < 0 ? 9 : k.button);
        if (k.asks)
            EXPECT_EQ(c.m.d(7), k.button < 0 ? 1u : 0u);
        else
            EXPECT_EQ(c.m.d(7), 0xDEADBEEFu);
    }
}

TEST(JumpCommands, TheAirButtonIndexChangesOnlyTheLowWordsOfD0AndD1) {
    CommandStateMachine c;
    c.rom_bytes(AIR_BUTTONS, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
    // The airborne mask $00FC0000 leaves this long as it is, which puts a known upper word into D0
    // before the index is worked out in its low word.
    c.set_f32(tb::ATTACK_BITS, 0x00C40000);
    c.set_cb8(cb::PARAM_7, 0x02);
    c.set_cb8(cb::AIR_VARIANT, 2);
    // The low word 0x56FF must be gone completely from the result; a byte-sized write would leave
    // the 0x56 behind.
    c.m.d(1) = 0x123456FF;
    ASSERT_TRUE(c.state(AIR_BUTTON_STEP));
    EXPECT_EQ(c.cb8(cb::BUTTONS), 0x16);  // (2 - 1) AND 1 + (2 x 2) AND 6 = 5
    EXPECT_EQ(c.m.d(0), 0x00C40004u);     // the masked attack long keeps its upper word
    EXPECT_EQ(c.m.d(1), 0x12340005u);
}

// This entry lies behind the conditions, so the button is written with no fighter set up as
// airborne and no variant or param_7 given.
TEST(JumpCommands, TheEntryAtTheColumnMaskTakesD0AndD1AsTheyStand) {
    CommandStateMachine c;
    c.rom_bytes(AIR_BUTTONS, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
    c.m.d(0) = 0xABCD0005;  // x 2 AND 6 = 2
    c.m.d(1) = 0x12340003;  // AND 1 = 1
    ASSERT_TRUE(c.state(0x05D908));
    EXPECT_EQ(c.cb8(cb::BUTTONS), 0x14);
    EXPECT_EQ(c.m.d(0), 0xABCD0002u);
    // This 3 is the finished index, column 1 plus row offset 2, and equals the starting value only
    // by the choice of numbers.
    EXPECT_EQ(c.m.d(1), 0x12340003u);
}

}  // namespace
