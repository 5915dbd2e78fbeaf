// The waits after an action request: await_request_taken and the watch it leads to, the
// steering pair with stick_by_relative_side, and the end tail's return point.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// WATCH_HEAD stores WATCH_REQUESTED_ATTACK as the state and runs on into it, six bytes further.
// STEER_RETURN is two bytes into STEER, past the call that sets the stick.
constexpr uint32_t WATCH_HEAD = 0x05E54E, STEER = 0x05E5B4, STEER_RETURN = 0x05E5B6, STICK_BY_SIDE = 0x05E5E0;

TEST(RequestOutcomeWaits, AwaitRequestTakenMovesOnWaitsOrEnds) {
    struct Case {
        const char* what;
        uint8_t hit_code, request;
        uint32_t attack_bits;
        uint32_t state;  // 0: ended
        // D0 shows how far the run got: the fill $D0D0D0D0 survives while a request is pending,
        // and a lapsed request leaves the attack long masked with $00FF0000, so $80800000 gives
        // $00800000.
        uint32_t d0;
    };
    const Case cases[] = {
        {"the attack started: watch it at once", 0x21, 0x05, 0, WATCH_REQUESTED_ATTACK, 0x21},
        {"request pending", 0, 0x05, 0x00FF0000, AWAIT_REQUEST_TAKEN, 0xD0D0D0D0},
        {"lapsed, bit 16 still up", 0, 0, 0x00010000, AWAIT_REQUEST_TAKEN, 0x00010000},
        {"lapsed, bit 23 still up", 0, 0, 0x80800000, AWAIT_REQUEST_TAKEN, 0x00800000},
        {"lapsed, bits outside $00FF0000 only", 0, 0, 0xFF00FFFF, 0, 0},
        {"lapsed", 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RequestChainMachine c;
        c.set_state(AWAIT_REQUEST_TAKEN);
        c.m.d(0) = 0xD0D0D0D0;
        c.set_f8(tb::HIT_CODE, k.hit_code);
        c.set_f8(tb::ACTION_REQUEST, k.request);
        c.set_f32(tb::ATTACK_BITS, k.attack_bits);
        ASSERT_TRUE(c.state(AWAIT_REQUEST_TAKEN));
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_EQ(c.ended(), k.state == 0);
        EXPECT_EQ(c.m.d(0), k.d0);
    }
}

TEST(RequestOutcomeWaits, TheWatchEndsOnceTheAttackIsOverOnTheGround) {
    struct Case {
        const char* what;
        uint8_t stop_flag, handler_flags;
        uint32_t field;  // an attack field set to 1, or 0 for none
        uint32_t height, attack_bits;
        bool ends;
    };
    const Case cases[] = {
        {"over on the ground", 0, 0, 0, 0, 0, true},
        {"hit_code", 0, 0, tb::HIT_CODE, 0, 0, false},
        {"attack_aux", 0, 0, tb::ATTACK_AUX, 0, 0, false},
        {"the long at +194", 0, 0, tb::ATTACK_EXTENT + 3, 0, 0, false},
        {"the long at +198", 0, 0, tb::ATTACK_DATA, 0, 0, false},
        {"in the air", 0, 0, 0, 0x00000001, 0, false},
        {"bit 16 of the attack long", 0, 0, 0, 0, 0x00010000, false},
        {"bit 24 does not hold it", 0, 0, 0, 0, 0x01000000, true},
        {"stop flag with bit 7 ends an attack", 1, 0x80, tb::HIT_CODE, 0x00010000, 0, true},
        {"stop flag without bit 7", 0x80, 0x7F, tb::HIT_CODE, 0, 0, false},
        {"bit 7 without the stop flag", 0, 0x80, tb::HIT_CODE, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (uint32_t entry : {WATCH_REQUESTED_ATTACK, WATCH_HEAD}) {
            RequestChainMachine c;
            c.set_state(0x0FF000);
            c.set_cb8(cb::STOP_ON_HANDLER, k.stop_flag);
            c.set_f8(tb::HANDLER_FLAGS, k.handler_flags);
            if (k.field) c.set_f8(k.field, 1);
            c.set_f32(tb::HEIGHT, k.height);
            c.set_f32(tb::ATTACK_BITS, k.attack_bits);
            ASSERT_TRUE(c.state(entry));
            EXPECT_EQ(c.ended(), k.ends);
            // Only the head writes the state long, so a watch entered directly and still holding
            // leaves the marker $0FF000 there.
            uint32_t stays = entry == WATCH_HEAD ? WATCH_REQUESTED_ATTACK : 0x0FF000u;
            EXPECT_EQ(c.state_long(), k.ends ? 0 : stays);
        }
    }
}

TEST(RequestOutcomeWaits, TheSteeringWaitSteersInTheFrameTheAttackStarts) {
    RequestChainMachine c;
    c.set_state(AWAIT_REQUEST_TAKEN_STEER);
    c.set_f8(tb::HIT_CODE, 3);
    c.set_f16(tbx::POS_X, 0x0120);
    c.set_f16(tbx::POS_X, 0x0100, OPPONENT);
    c.set_f8(tbx::FACING, 0x80);
    ASSERT_TRUE(c.state(AWAIT_REQUEST_TAKEN_STEER));
    // One run both moves the state on and sets the stick; without that the first frame of the
    // attack would pass unsteered.
    EXPECT_EQ(c.state_long(), STEER);
    EXPECT_EQ(c.cb8(cb::STICK), 3);
    EXPECT_FALSE(c.ended());

    // Without an attack it waits or ends as await_request_taken does.
    RequestChainMachine w;
    w.set_state(AWAIT_REQUEST_TAKEN_STEER);
    w.set_f8(tb::ACTION_REQUEST, 9);
    ASSERT_TRUE(w.state(AWAIT_REQUEST_TAKEN_STEER));
    EXPECT_EQ(w.state_long(), AWAIT_REQUEST_TAKEN_STEER);
    // The same machine runs on with the request lapsed: bit 22 of the attack long keeps it
    // waiting, and clearing that bit ends it.
    w.set_f8(tb::ACTION_REQUEST, 0);
    w.set_f32(tb::ATTACK_BITS, 0x00400000);
    ASSERT_TRUE(w.state(AWAIT_REQUEST_TAKEN_STEER));
    EXPECT_EQ(w.state_long(), AWAIT_REQUEST_TAKEN_STEER);
    w.set_f32(tb::ATTACK_BITS, 0);
    ASSERT_TRUE(w.state(AWAIT_REQUEST_TAKEN_STEER));
    EXPECT_TRUE(w.ended());
}

TEST(RequestOutcomeWaits, SteeringGoesOnUntilTheAttackIsOverWithoutAStopFlag) {
    RequestChainMachine c;
    c.set_state(STEER);
    // This pair of values ends WATCH_REQUESTED_ATTACK at once. Here it stays set throughout, to
    // show that STEER does not look at it.
    c.set_cb8(cb::STOP_ON_HANDLER, 1);
    c.set_f8(tb::HANDLER_FLAGS, 0x80);
    c.set_f8(tb::ATTACK_AUX, 1);
    c.set_f16(tbx::POS_X, 0x0100);
    c.set_f16(tbx::POS_X, 0x0120, OPPONENT);
    ASSERT_TRUE(c.state(STEER));
    EXPECT_FALSE(c.ended());
    EXPECT_EQ(c.cb8(cb::STICK), 3);  // smaller x, facing 0
    // From here one condition at a time holds the steering: first the height, then bit 17 of the
    // attack long. It ends only when the attack fields, the height and the masked bits are all
    // zero.
    c.set_f8(tb::ATTACK_AUX, 0);
    c.set_f32(tb::HEIGHT, 0x00010000);
    ASSERT_TRUE(c.state(STEER));
    EXPECT_FALSE(c.ended());
    c.set_f32(tb::HEIGHT, 0);
    c.set_f32(tb::ATTACK_BITS, 0x00020000);
    ASSERT_TRUE(c.state(STEER));
    EXPECT_FALSE(c.ended());
    c.set_f32(tb::ATTACK_BITS, 0xFF00FFFF);  // no bit of $00FF0000
    ASSERT_TRUE(c.state(STEER));
    EXPECT_TRUE(c.ended());

    // The return point alone tests the attack without steering.
    RequestChainMachine r;
    // Steering stores 0, 3 or 7, so a 9 that survives shows that the stick was not written.
    r.set_cb8(cb::STICK, 9);
    r.set_f8(tb::HIT_CODE, 1);
    ASSERT_TRUE(r.state(STEER_RETURN));
    EXPECT_EQ(r.cb8(cb::STICK), 9);
    EXPECT_EQ(r.m.d(0), 1u);
}

TEST(RequestOutcomeWaits, TheSteeringReturnHoldsOnEveryAttackField) {
    // Each byte is set alone. The two longs are probed at their first and last bytes, +194 and
    // +197, +198 and +201, so a test narrower than a long fails.
    for (uint32_t field : ATTACK_FIELDS) {
        SCOPED_TRACE(field);
        RequestChainMachine c;
        c.set_state(STEER);
        c.attack_field(field, 1);
        ASSERT_TRUE(c.state(STEER_RETURN));
        EXPECT_FALSE(c.ended());
        EXPECT_EQ(c.state_long(), STEER);
    }
}

TEST(RequestOutcomeWaits, TheStickFollowsTheSideByTheSignedXCompare) {
    struct Case {
        uint16_t x, other_x;
        uint8_t facing;
        uint8_t stick;
        uint8_t d0;  // after the EOR
    };
    // The greater x gives $80 and the smaller gives 0, and this is exclusive-ORed with the facing
    // byte: 0 stores stick 3, anything else stores 7. For x $0011 against $0010 and facing $81,
    // $80 ^ $81 = $01, so 7.
    const Case cases[] = {
        {0x0040, 0x0040, 0x80, 0, 0x40},    // the same x: D0 keeps the x word
        {0x0010, 0xFFF0, 0x80, 3, 0x00},    // signed: $0010 is the greater
        {0x0010, 0xFFF0, 0x00, 7, 0x80},
        {0xFFF0, 0x0010, 0x00, 3, 0x00},
        {0xFFF0, 0x0010, 0x80, 7, 0x80},
        {0x8000, 0x7FFF, 0x00, 3, 0x00},    // $8000 is the least word
        {0x0011, 0x0010, 0x81, 7, 0x01},    // a facing byte of $81 matches neither
        {0x0010, 0x0011, 0x81, 7, 0x81},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << " " << k.other_x << " " << int(k.facing));
        RequestChainMachine c;
        c.m.d(0) = 0x12345678;
        c.m.d(1) = 0xABCDEF00;
        // A stick value that no path stores: for equal x the routine must write 0, not leave the
        // stick alone.
        c.set_cb8(cb::STICK, 0x55);
        c.set_f16(tbx::POS_X, k.x);
        c.set_f16(tbx::POS_X, k.other_x, OPPONENT);
        c.set_f8(tbx::FACING, k.facing);
        ASSERT_TRUE(c.state(STICK_BY_SIDE));
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_EQ(c.m.d(0) & 0xFF, k.d0);
        EXPECT_EQ(c.m.d(0) >> 16, 0x1234u);
        // Equal x returns before the facing byte is loaded, so D1 stays whole; otherwise only its
        // low byte changes.
        EXPECT_EQ(c.m.d(1), k.x == k.other_x ? 0xABCDEF00u : (0xABCDEF00u | k.facing));
    }
}

TEST(RequestOutcomeWaits, TheEndTailLeavesNoStateAndRaisesDoneFlag) {
    RequestChainMachine c;
    c.set_state(WATCH_REQUESTED_ATTACK);
    // A single block stops at the jump to the reset with END_RETURN pushed, so the reset itself
    // does not run here and the code at the return point is tested as a block of its own below.
    Block b = c.block(WATCH_REQUESTED_ATTACK);
    EXPECT_EQ(b.next_pc, RESET_CONTROL_BLOCK);
    EXPECT_EQ(c.pushed(), END_RETURN);
    EXPECT_EQ(b.cycles, 176);
    EXPECT_EQ(b.instructions, 14u);

    RequestChainMachine r;
    r.m.write8(BLOCK_0 + cb::DONE_FLAG, 0);
    Block e = r.block(END_RETURN);
    EXPECT_EQ(r.cb8(cb::DONE_FLAG), 0xFF);
    EXPECT_EQ(e.cycles, 32);
    // N and Z follow the $FF stored as a byte: bit 7 is set and the value is not zero.
    EXPECT_EQ(r.m.flag(FLAG_N), 1);
    EXPECT_EQ(r.m.flag(FLAG_Z), 0);
}

}  // namespace
