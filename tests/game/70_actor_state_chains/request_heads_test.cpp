// Request heads that call request_action_by_type: the countdowns to a press, the type-11
// presses, the held command_b with its count of ten and the count past zero, the fixed
// follow-up state, and the entry inside the count's state store.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// COUNT_TEN_RETURN lies $10 bytes into COUNT_TEN, after its request, and COUNT_MISDECODE lies
// inside the state store of COUNT_PAST_ZERO, so the tests enter both in mid-routine.
constexpr uint32_t HOLD_THEN_REQUEST = 0x05E3A8, COUNT_TEN = 0x05E3CC, COUNT_TEN_RETURN = 0x05E3DC,
                   COUNT_PAST_ZERO = 0x05E3F6, COUNT_MISDECODE = 0x05E40A, REQUEST_THEN_FOLLOW_UP = 0x05E60E,
                   FOLLOW_UP_START_A = 0x05E61C;

TEST(RequestHeads, CountdownHeadsPressOnTheNthCountAfterARequest) {
    struct Case {
        uint32_t head, countdown_state;
        uint16_t frames;
        uint8_t stick;
    };
    // The heads come in pairs: both of a pair arm the same countdown state and differ in the
    // frames alone, while the stick value goes with the countdown state.
    const Case cases[] = {{0x05E2B8, 0x05E2F4, 39, 3}, {0x05E2D6, 0x05E2F4, 117, 3},
                          {0x05E312, 0x05E34E, 39, 2}, {0x05E330, 0x05E34E, 117, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.head);
        RequestChainMachine c;
        c.set_f16(tb::TYPE, 4);
        c.request_code(4, 2, 0x12);
        ASSERT_TRUE(c.state(k.head));
        EXPECT_EQ(c.f8(tb::ACTION_REQUEST), 0x12);
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), k.frames);
        EXPECT_EQ(c.state_long(), k.countdown_state);
        // The head's own run does not count down. With 39 frames these 38 runs bring the count
        // from 39 to 1 without a press, and the next run, the 39th, presses.
        for (int i = 1; i < k.frames; ++i) ASSERT_TRUE(c.state(k.countdown_state));
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), 1);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
        EXPECT_EQ(c.state_long(), k.countdown_state);
        ASSERT_TRUE(c.state(k.countdown_state));
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 3);
        EXPECT_EQ(c.state_long(), AWAIT_ATTACK);

        // Without a move the sequence has ended and the countdown is left alone.
        RequestChainMachine f;
        f.set_f16(tb::TYPE, 4);
        f.request_code(4, 2, 0);
        // A marker: had the head armed its countdown in spite of the failed request, 39 or 117
        // would stand here afterwards.
        f.set_cb16(cb::COUNTDOWN, 0x1234);
        ASSERT_TRUE(f.state(k.head));
        EXPECT_TRUE(f.ended());
        EXPECT_EQ(f.state_long(), 0u);
        EXPECT_EQ(f.cb16(cb::COUNTDOWN), 0x1234);
    }
}

TEST(RequestHeads, TheType11HeadsPressOnlyForType11WithARequest) {
    struct Case {
        uint32_t head;
        int column;
        uint32_t press;
    };
    for (const Case& k : {Case{0x05E1F4, 2, 0x05E2FE}, Case{0x05E218, 3, 0x05E358}}) {
        // Types 10 and 12 lie on either side of 11, so a range test in place of the equality would
        // show.
        for (uint16_t type : {uint16_t{11}, uint16_t{10}, uint16_t{12}}) {
            for (uint8_t code : {uint8_t{0x21}, uint8_t{0}}) {
                SCOPED_TRACE(testing::Message() << std::hex << k.head << " type " << type << " code " << int(code));
                RequestChainMachine c;
                c.set_f16(tb::TYPE, type);
                c.request_code(type, k.column, code);
                ASSERT_TRUE(c.state(k.head));
                // The request code decides first: 0 ends the sequence for type 11 too. With a
                // code, type 11 gets the press state and the others keep the wait for the request.
                uint32_t expected = code == 0 ? 0 : type == 11 ? k.press : AWAIT_REQUEST_TAKEN;
                EXPECT_EQ(c.state_long(), expected);
                EXPECT_EQ(c.ended(), code == 0);
            }
        }
    }
}

TEST(RequestHeads, TheHeldCommandCountsTenThenRequestsColumn6) {
    RequestChainMachine c;
    c.set_cb8(cb::STICK, 5);
    c.set_f16(tb::TYPE, 6);
    c.request_code(6, 6, 0x66);
    // COUNT_TEN checks this code after its request; $B1 would keep the request's own wait and the
    // second count would not start.
    c.set_cb8(cbx::COMMAND_CODE, 0xB0);
    ASSERT_TRUE(c.state(HOLD_THEN_REQUEST));
    EXPECT_EQ(c.cb8(cb::STICK), 0);
    EXPECT_EQ(c.f8(tbx::COMMAND_B), 0x22);
    EXPECT_EQ(c.f8(tbx::COMMAND_B_FRAMES), 6);
    EXPECT_EQ(c.cb8(cb::BUSY), 0xFF);
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 10);
    EXPECT_EQ(c.state_long(), COUNT_TEN);
    // Nine runs take the count from 10 to 1 and request nothing. The tenth brings it to 0, sends
    // the column 6 code and arms the second count with 5.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(c.state(COUNT_TEN));
    EXPECT_EQ(c.f8(tb::ACTION_REQUEST), 0);
    EXPECT_EQ(c.state_long(), COUNT_TEN);
    ASSERT_TRUE(c.state(COUNT_TEN));
    EXPECT_EQ(c.f8(tb::ACTION_REQUEST), 0x66);
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 5);
    EXPECT_EQ(c.state_long(), COUNT_PAST_ZERO);
    // The sixth run presses: the count must go below 0.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(c.state(COUNT_PAST_ZERO));
        EXPECT_EQ(c.state_long(), COUNT_PAST_ZERO);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0);
    }
    ASSERT_TRUE(c.state(COUNT_PAST_ZERO));
    // The word runs 5, 4, 3, 2, 1, 0 and then wraps to $FFFF.
    EXPECT_EQ(c.cb16(cb::COUNTDOWN), 0xFFFF);
    EXPECT_EQ(c.cb8(cb::BUTTONS), 3);
    EXPECT_EQ(c.state_long(), AWAIT_ATTACK);
}

TEST(RequestHeads, TheReturnAfterColumn6KeepsTheRequestStateOnlyForCodeB1) {
    struct Case {
        const char* what;
        uint8_t command_code, table_byte;
        uint32_t state;
        bool ended;
    };
    const Case cases[] = {
        {"code $B1 keeps the body's state", 0xB1, 0x61, AWAIT_REQUEST_TAKEN, false},
        {"code $B0 counts on", 0xB0, 0x61, COUNT_PAST_ZERO, false},
        {"code $B2 counts on", 0xB2, 0x61, COUNT_PAST_ZERO, false},
        // The reset clears the command code (stood in: it is left as it was here), so a failed
        // request still re-arms the count after the sequence has ended.
        {"a failed request re-arms after the end", 0x00, 0x00, COUNT_PAST_ZERO, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RequestChainMachine c;
        c.set_f16(tb::TYPE, 3);
        c.request_code(3, 6, k.table_byte);
        c.set_cb8(cbx::COMMAND_CODE, k.command_code);
        c.set_cb16(cb::COUNTDOWN, 1);
        ASSERT_TRUE(c.state(COUNT_TEN));
        // The request leaves AWAIT_REQUEST_TAKEN in the state long, and the code after it
        // overwrites that with COUNT_PAST_ZERO and sets the count to 5 unless the command code is
        // $B1.
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_EQ(c.ended(), k.ended);
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), k.state == COUNT_PAST_ZERO ? 5 : 0);
    }
    RequestChainMachine r;
    r.set_cb8(cbx::COMMAND_CODE, 0xB1);
    // A marker state: entered at the return point with $B1, the routine must leave the state long
    // as it finds it.
    r.set_state(0x0FF000);
    ASSERT_TRUE(r.state(COUNT_TEN_RETURN));
    EXPECT_EQ(r.state_long(), 0x0FF000u);
}

TEST(RequestHeads, TheColumn3HeadAlwaysGoesOnToTheFollowUpChain) {
    for (uint8_t code : {uint8_t{0x33}, uint8_t{0}}) {
        SCOPED_TRACE(int(code));
        RequestChainMachine c;
        c.set_f16(tb::TYPE, 9);
        c.request_code(9, 3, code);
        ASSERT_TRUE(c.state(REQUEST_THEN_FOLLOW_UP));
        // The follow-up state is stored after the request whatever its outcome, so with code 0 the
        // sequence counts as ended and still has a state.
        EXPECT_EQ(c.state_long(), FOLLOW_UP_START_A);
        EXPECT_EQ(c.f8(tb::ACTION_REQUEST), code);
        EXPECT_EQ(c.ended(), code == 0);
    }
}

TEST(RequestHeads, TheEntryInsideTheStoreAddsD4BelowTheBlock) {
    RequestChainMachine c;
    // The addition is by word on the two bytes just below the block: $7FFF + $0001 = $8000, a
    // signed overflow without a carry, hence V and N set and C clear. The $FFFF in the upper half
    // of D4 must not take part.
    c.m.write16(BLOCK_0 - 2, 0x7FFF);
    c.m.d(4) = 0xFFFF0001;
    ASSERT_TRUE(c.state(COUNT_MISDECODE));
    EXPECT_EQ(c.m.a(6), BLOCK_0 - 2);
    EXPECT_EQ(c.m.read16(BLOCK_0 - 2), 0x8000);
    EXPECT_EQ(c.m.flag(FLAG_V), 1);
    EXPECT_EQ(c.m.flag(FLAG_N), 1);
    EXPECT_EQ(c.m.flag(FLAG_C), 0);
}

}  // namespace
