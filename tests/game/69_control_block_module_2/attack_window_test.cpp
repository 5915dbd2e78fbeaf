// test_landing_window, the attack window (await_attack, attack_window_wait, watch_attack) and
// the button re-press chain with the per-type request of request_or_landing_press.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Addresses of the routines and states under test; a state's address is also the value found in
// the state long while that state waits for its next call.
constexpr uint32_t TEST_LANDING_WINDOW = 0x05D9E0, AWAIT_ATTACK = 0x05D966, WINDOW_WAIT = 0x05D972,
                   WATCH_ATTACK = 0x05D996, SET_RELEASE = 0x05D922, RELEASE = 0x05D92A, REPRESS = 0x05D958,
                   REQUEST_OR_LANDING = 0x05E248, REQUEST_TABLE = 0x05E44E, AWAIT_REQUEST_TAKEN = 0x05E52E,
                   LANDING_PRESS_4 = 0x05DAC8;

TEST(AttackWindow, TheLandingWindowTestsTheSignOfTheHeightDifference) {
    struct Case {
        uint32_t attack_bits, vel_height;
        uint16_t height;
        uint32_t d7;
    };
    // D7 is 1 with no bit of 0x00FC0000 set, at any height. With such a bit the fighter must be
    // falling and height - 16 must be negative as a word: 15 gives -1 and passes, 16 gives 0 and
    // fails. 0x8000 - 16 wraps to 0x7FF0, a positive sign, so that very low height fails too.
    for (const Case& k : {Case{0x00040000, 0xFFFF0000, 15, 1}, Case{0x00040000, 0xFFFF0000, 16, 0},
                          Case{0x00040000, 0x00000000, 16, 0}, Case{0x00040000, 0x00000000, 0, 0},
                          Case{0xFF03FFFF, 0xFFFF0000, 0, 1}, Case{0xFF03FFFF, 0, 100, 1},
                          Case{0x00800000, 0xFFFF0000, 0xFFF0, 1}, Case{0x00040000, 0xFFFF0000, 0x8000, 0},
                          Case{0x00040000, 0x80000000, 0x800F, 0}}) {
        SCOPED_TRACE(testing::Message() << k.attack_bits << " " << k.vel_height << " " << k.height);
        CommandStateMachine c;
        // Junk in all four bytes shows that the answer fills the whole of D7, not just its low
        // part.
        c.m.d(7) = 0xDEADBEEF;
        c.m.flag(FLAG_X) = 1;
        c.set_f32(tb::ATTACK_BITS, k.attack_bits);
        c.set_f32(tb::VEL_HEIGHT, k.vel_height);
        c.set_f16(tb::HEIGHT, k.height);
        ASSERT_TRUE(c.state(TEST_LANDING_WINDOW));
        EXPECT_EQ(c.m.d(7), k.d7);
        EXPECT_EQ(c.m.flag(FLAG_Z), k.d7 == 0 ? 1 : 0);
        EXPECT_EQ(c.m.flag(FLAG_N) | c.m.flag(FLAG_V) | c.m.flag(FLAG_C), 0);
        // X has to survive the test, while N, V and C come back clear and Z mirrors D7.
        EXPECT_EQ(c.m.flag(FLAG_X), 1);
    }
}

TEST(AttackWindow, TheWindowClosesOnThe120thCallWithoutAnAttack) {
    CommandStateMachine c;
    ASSERT_TRUE(c.state(AWAIT_ATTACK));
    EXPECT_EQ(c.state_long(), WINDOW_WAIT);
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 119);
    // AWAIT_ATTACK already waits once in its own call, so 119 more calls bring the count to 0 and
    // close the window at 120.
    int calls = 1;
    while (!c.ended() && calls < 200) {
        ASSERT_TRUE(c.state(WINDOW_WAIT));
        ++calls;
    }
    EXPECT_EQ(calls, 120);

    CommandStateMachine w;
    w.set_state(WINDOW_WAIT);
    w.set_cb16(cb::COUNTDOWN, 0);
    ASSERT_TRUE(w.state(WINDOW_WAIT));
    EXPECT_FALSE(w.ended());
    EXPECT_EQ(w.cb16(cb::COUNTDOWN), 0xFFFF);
    // Counting down from 0 borrows, which sets both X and C; the window stays open with the count
    // at 0xFFFF.
    EXPECT_EQ(w.m.flag(FLAG_X) & w.m.flag(FLAG_C), 1);
}

// The entry at the first branch acts on the Z flag it finds, not on the attack fields.
TEST(AttackWindow, TheResumeEntryTakesTheZFlagItFinds) {
    for (int z : {0, 1}) {
        SCOPED_TRACE(z);
        CommandStateMachine c;
        c.set_state(WINDOW_WAIT);
        c.set_cb16(cb::COUNTDOWN, 5);
        c.set_f8(tb::HIT_CODE, z ? 0x40 : 0);  // the opposite of what the flag says
        // With Z clear the hit code is 0 here, and without this bit the watch entered in the same
        // call would end at once.
        c.set_f32(tb::ATTACK_BITS, 0x00010000);  // holds the watch that follows
        c.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(c.state(0x05D984));
        EXPECT_EQ(c.state_long(), z ? WINDOW_WAIT : WATCH_ATTACK);
        // Only the waiting branch counts down; going over to the watch leaves the count at 5.
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), z ? 4 : 5);
    }
}

TEST(AttackWindow, AnyAttackFieldOpensTheWatchInTheSameCall) {
    // The offsets +3 and +1 place the byte inside the longs, so a test of only the first byte or
    // word would miss at least one of them.
    for (uint32_t field : {tb::HIT_CODE, tb::ATTACK_AUX, tb::ATTACK_EXTENT + 3, tb::ATTACK_DATA + 1}) {
        SCOPED_TRACE(field);
        CommandStateMachine c;
        c.set_state(WINDOW_WAIT);
        // One more count would close the window, so this shows that the attack is tested before
        // the count is lowered.
        c.set_cb16(cb::COUNTDOWN, 1);
        c.set_f8(field, 0x40);
        ASSERT_TRUE(c.state(WINDOW_WAIT));
        EXPECT_EQ(c.state_long(), WATCH_ATTACK);
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), 1);
        EXPECT_FALSE(c.ended());
    }
}

TEST(AttackWindow, TheWatchEndsWhenTheAttackIsOverOnTheGround) {
    struct Case {
        const char* what;
        uint8_t stop_flag, handler_flags;
        uint32_t height, vel_height, attack_bits;
        uint8_t hit_code;
        bool ends;
        uint8_t stick;
    };
    // The watch holds while a hit code or a bit of 0x00FF0000 remains, or while the height long is
    // not zero. Falling lets go of the stick without ending the watch. The stop flag together with
    // bit 7 of the handler flags ends it even during an attack; neither does so alone.
    const Case cases[] = {
        {"over on the ground", 0, 0, 0, 0, 0, 0, true, 0},
        {"attack under way", 0, 0, 0, 0, 0, 1, false, 6},
        {"only bit 16 of the attack long", 0, 0, 0, 0, 0x00010000, 0, false, 6},
        {"bit 24 does not hold it", 0, 0, 0, 0, 0x01000000, 0, true, 0},
        {"no bit outside $00FF0000 holds it", 0, 0, 0, 0, 0xFF00FFFF, 0, true, 0},
        {"bit 23 holds it", 0, 0, 0, 0, 0x00800000, 0, false, 6},
        {"airborne, rising", 0, 0, 0x00010000, 0x00010000, 0, 0, false, 6},
        {"airborne, falling", 0, 0, 0x00010000, 0xFFFF0000, 0, 0, false, 0},
        {"a height fraction is airborne", 0, 0, 0x00000001, 0, 0, 0, false, 6},
        {"only the high word of vel_height falls", 0, 0, 0x00010000, 0x0000FFFF, 0, 0, false, 6},
        {"stop flag, bit 7 up, attack under way", 1, 0x80, 0, 0, 0, 1, true, 0},
        {"stop flag, bit 7 down", 1, 0x40, 0, 0, 0, 1, false, 6},
        {"bit 7 up without the stop flag", 0, 0x80, 0, 0, 0, 1, false, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CommandStateMachine c;
        c.set_state(WATCH_ATTACK);
        // A stick code of 6 shows the difference between a stick left alone and one released to 0.
        c.set_cb8(cb::STICK, 6);
        c.set_cb8(cb::STOP_ON_HANDLER, k.stop_flag);
        c.set_f8(tb::HANDLER_FLAGS, k.handler_flags);
        c.set_f32(tb::HEIGHT, k.height);
        c.set_f32(tb::VEL_HEIGHT, k.vel_height);
        c.set_f32(tb::ATTACK_BITS, k.attack_bits);
        c.set_f8(tb::HIT_CODE, k.hit_code);
        ASSERT_TRUE(c.state(WATCH_ATTACK));
        EXPECT_EQ(c.ended(), k.ends);
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
    }
}

TEST(AttackWindow, TheReleaseChainKeepsTheButtonsForOneFrame) {
    CommandStateMachine c;
    ASSERT_TRUE(c.state(SET_RELEASE));
    EXPECT_EQ(c.state_long(), RELEASE);
    c.set_cb8(cb::BUTTONS, 3);
    // A nonzero lane makes the release wait with the buttons still down; only lane 0 lets it go
    // on.
    c.set_f8(tb::DEPTH_LANE, 1);
    ASSERT_TRUE(c.state(RELEASE));
    EXPECT_EQ(c.state_long(), RELEASE);  // waits in the other lane
    EXPECT_EQ(c.cb8(cb::BUTTONS), 3);
    c.set_f8(tb::DEPTH_LANE, 0);
    ASSERT_TRUE(c.state(RELEASE));
    EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
    // The buttons move to the follow-up byte so that the next state can press them again.
    EXPECT_EQ(c.cb8(cb::FOLLOW_UP), 3);
    EXPECT_EQ(c.state_long(), REPRESS);
    // A value other than the 3 just saved proves that the re-press reads this byte at the time it
    // runs.
    c.set_cb8(cb::FOLLOW_UP, 2);  // what a state writing the word in between leaves
    ASSERT_TRUE(c.state(REPRESS));
    EXPECT_EQ(c.cb8(cb::BUTTONS), 2);
    EXPECT_EQ(c.state_long(), AWAIT_ATTACK);
}

TEST(AttackWindow, TheReleaseStateWatchesAnAttackAlreadyUnderWay) {
    // hit_code, attack_aux, and a byte anywhere in +194..+201
    for (uint32_t field : {tb::HIT_CODE, tb::ATTACK_AUX, tb::ATTACK_EXTENT, tb::ATTACK_EXTENT + 2, tb::ATTACK_DATA + 3}) {
        SCOPED_TRACE(field);
        CommandStateMachine c;
        c.set_cb8(cb::BUTTONS, 3);
        c.set_f8(field, 1);
        ASSERT_TRUE(c.state(RELEASE));
        EXPECT_EQ(c.state_long(), WATCH_ATTACK);
        // The release is given up before the buttons are touched, so they stay pressed into the
        // watch.
        EXPECT_EQ(c.cb8(cb::BUTTONS), 3);
        EXPECT_FALSE(c.ended());
    }
}

TEST(AttackWindow, TheLandingReturnPressesButton4OnZ) {
    for (uint8_t lane : {0, 1}) {
        SCOPED_TRACE(lane);
        CommandStateMachine c;
        c.set_f8(tb::DEPTH_LANE, lane);
        c.set_cb8(cb::STICK, 7);
        // Z clear makes the entry return with nothing written: the stick stays at 7 and no state
        // is stored.
        c.m.flag(FLAG_Z) = 0;
        ASSERT_TRUE(c.state(0x05DAE8));
        EXPECT_EQ(c.cb8(cb::STICK), 7);
        EXPECT_EQ(c.state_long(), 0u);
        c.m.flag(FLAG_Z) = 1;
        ASSERT_TRUE(c.state(0x05DAE8));
        EXPECT_EQ(c.cb8(cb::STICK), 0);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 4);
        // In the other lane the press goes through the release chain, which waits for lane 0;
        // otherwise the attack window opens directly.
        EXPECT_EQ(c.state_long(), lane ? RELEASE : AWAIT_ATTACK);
    }
}

// The lane branch goes back to set_release_state: at the budget the block stops there, with the
// stick and button written and the state not yet stored.
TEST(AttackWindow, AtTheBudgetTheLandingReturnStopsAtSetReleaseState) {
    CommandStateMachine c;
    // A known state beforehand shows that the block stopped before SET_RELEASE could store its
    // own.
    c.set_state(LANDING_PRESS_4);
    c.set_f8(tb::DEPTH_LANE, 1);
    c.m.flag(FLAG_Z) = 1;
    Block b = c.block(0x05DAE8, 0);
    EXPECT_EQ(b.next_pc, SET_RELEASE);
    EXPECT_EQ(b.instructions, 5u);
    EXPECT_EQ(c.cb8(cb::BUTTONS), 4);
    EXPECT_EQ(c.state_long(), LANDING_PRESS_4);
}

TEST(AttackWindow, RequestOrLandingPressHandsType5NearTheGroundToTheLandingPress) {
    struct Case {
        const char* what;
        uint16_t type, height;
        uint32_t attack_bits;
        uint8_t request;
        uint32_t state;  // 0: ended
    };
    // Only type 5 in the landing window with a height under 40 gets the press. The height compares
    // unsigned here: 0xFFF0 is 65520, not -16, so it takes the request. A request byte of 0 ends
    // the sequence.
    const Case cases[] = {
        {"type 1 requests", 1, 0, 0, 0x33, AWAIT_REQUEST_TAKEN},
        {"type 1 without a request", 1, 0, 0, 0x00, 0},
        {"type 5 on the ground", 5, 0, 0, 0x33, AWAIT_ATTACK},
        {"type 5 at height 39", 5, 39, 0, 0x33, AWAIT_ATTACK},
        {"type 5 at height 40", 5, 40, 0, 0x33, AWAIT_REQUEST_TAKEN},
        {"type 5 at a negative height", 5, 0xFFF0, 0, 0x33, AWAIT_REQUEST_TAKEN},
        {"type 5 airborne, not landing", 5, 0, 0x00040000, 0x33, AWAIT_REQUEST_TAKEN},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CommandStateMachine c;
        c.set_f16(tb::TYPE, k.type);
        c.set_f16(tb::HEIGHT, k.height);
        c.set_f32(tb::ATTACK_BITS, k.attack_bits);
        // Rows are 16 bytes per type and the request is the third byte written, at table + 16 x
        // type + 6: offset 22 for type 1 and 86 for type 5.
        c.rom_bytes(REQUEST_TABLE - 2 + 16 * k.type + 6, {0x00, 0x00, k.request, 0x00});
        ASSERT_TRUE(c.state(REQUEST_OR_LANDING));
        EXPECT_EQ(c.state_long(), k.state);
        if (k.state == AWAIT_REQUEST_TAKEN) {
            EXPECT_EQ(c.f8(tb::ACTION_REQUEST), k.request);
            EXPECT_EQ(c.f8(tb::REQUEST_FRAMES), 0x20);
        }
        if (k.state == AWAIT_ATTACK) {
            EXPECT_EQ(c.cb8(cb::BUTTONS), 4);
            // The landing press takes the place of the request, so the row's 0x33 must not reach
            // the fighter.
            EXPECT_EQ(c.f8(tb::ACTION_REQUEST), 0);
        }
        EXPECT_EQ(c.ended(), k.state == 0);
    }
}

TEST(AttackWindow, AtTheBudgetTheLandingHandOverStopsAfterStoringTheState) {
    CommandStateMachine c;
    c.set_f16(tb::TYPE, 5);
    // Z clear selects the landing branch at this entry.
    c.m.flag(FLAG_Z) = 0;
    Block b = c.block(0x05E254, 0);
    EXPECT_EQ(b.next_pc, LANDING_PRESS_4);
    EXPECT_EQ(c.state_long(), LANDING_PRESS_4);
    // The press itself belongs to the next block, so at this point the state is stored but no
    // button is down.
    EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
}

}  // namespace
