// The lane probes and lane follow-up states, the lane stick commands and the action-list wait,
// with the entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// Drives a request chain one state call at a time and checks what each call leaves in the state
// long, the stick and button bytes and the registers. The depth lane and the attack bits steer the
// moves: the release state leads to the lane watch, the $1F38 wait to the action-list wait, and
// the stick heads through the two bit 10 states to that same list wait. Tests set the state long
// before a waiting state runs, because a state that holds leaves it unchanged. Entries inside
// instructions are checked by their effect on a data register.
constexpr uint32_t RELEASE_B = 0x05EC72, PICK_BUTTON = 0x05EC92, PROBE = 0x05ECB2, WATCH_LANE = 0x05ECC8,
                   WAIT_1F38 = 0x05ECF8, WAIT_1F38_OR = 0x05ECFE, WAIT_1F38_ROL = 0x05ED0C, BIT_10 = 0x05ED76,
                   BIT_10_CLEAR = 0x05ED8C, ACTION_LIST = 0x05ED9E, LANE_STICK_INNER = 0x05ED20;

// Bit 0 of the random byte decides alone: $FE is large but even and gives 5, $81 is odd and gives
// 8. The stick is preset to 6 to show that picking a button also centres it.
TEST(LaneProbes, TheRandomButtonIs8OnAnOddByteAnd5OnAnEvenOne) {
    for (uint8_t random : {uint8_t{0}, uint8_t{1}, uint8_t{0xFE}, uint8_t{0x81}}) {
        SCOPED_TRACE(int(random));
        RequestChainMachine c;
        c.set_cb8(cb::STICK, 6);
        c.m.d(0) = 0xABCD0000;
        ASSERT_TRUE(c.state(PICK_BUTTON, {random}));
        EXPECT_EQ(c.cb8(cb::STICK), 0);
        EXPECT_EQ(c.cb8(cb::BUTTONS), random & 1 ? 8 : 5);
        EXPECT_EQ(c.m.d(1) & 0xFF, random & 1 ? 8u : 5u);
        EXPECT_EQ(c.m.d(0) & 0xFF, random & 1u);
    }
}

TEST(LaneProbes, TheProbeAnswersZeroOnlyOnTheOtherLaneWithBit11) {
    struct Case {
        uint8_t lane;
        uint32_t attack_bits;
        uint32_t d0;
    };
    // Lane 1 with bit 11 ($0800) gives 0, while lane 0 with the same bit gives 1. The last case
    // sets every bit except 11 and still gives 1, so no other bit can stand in for it. Lane $80
    // shows that a nonzero lane counts even when its sign bit is set.
    for (const Case& k : {Case{0, 0x00000800, 1}, Case{1, 0x00000800, 0}, Case{0x80, 0xFFFFFFFF, 0},
                          Case{1, 0xFFFFF7FF, 1}}) {
        SCOPED_TRACE(testing::Message() << int(k.lane) << " " << k.attack_bits);
        RequestChainMachine c;
        c.set_f8(tb::DEPTH_LANE, k.lane);
        c.set_f32(tb::ATTACK_BITS, k.attack_bits);
        ASSERT_TRUE(c.state(PROBE));
        EXPECT_EQ(c.m.d(0), k.d0);
        // Z must agree with D0, since the sequences that wait on this probe branch on the flag.
        EXPECT_EQ(c.m.flag(FLAG_Z), k.d0 == 0 ? 1 : 0);
    }
}

TEST(LaneProbes, TheFollowUpStatesEndOnTheNearLane) {
    RequestChainMachine b;
    b.set_state(RELEASE_B);
    b.set_f8(tb::DEPTH_LANE, 1);
    b.set_f8(tb::COMMAND_A, 2);
    // Every bit but 8 is set, so the state has to hold. With $0100 alone it moves on to the lane
    // watch and clears command_a.
    b.set_f32(tb::ATTACK_BITS, 0xFFFFFEFF);
    ASSERT_TRUE(b.state(RELEASE_B));
    EXPECT_EQ(b.state_long(), RELEASE_B);
    b.set_f32(tb::ATTACK_BITS, 0x00000100);
    ASSERT_TRUE(b.state(RELEASE_B));
    EXPECT_EQ(b.state_long(), WATCH_LANE);
    EXPECT_EQ(b.f8(tb::COMMAND_A), 0);
    b.set_f8(tb::DEPTH_LANE, 0);
    b.set_state(RELEASE_B);
    ASSERT_TRUE(b.state(RELEASE_B));
    EXPECT_TRUE(b.ended());

    struct Case {
        const char* what;
        uint8_t lane;
        uint32_t attack_bits;
        bool listed, ends;
    };
    // $0318 is bits 3, 4, 8 and 9, and $FFFFFCE7 is its complement. The watch holds while the lane
    // is nonzero, one of these bits is set and the action is not in the list.
    const Case cases[] = {
        {"holds", 1, 0x00000008, false, false},
        {"holds on bit 9", 2, 0x00000200, false, false},
        {"near lane", 0, 0x00000318, false, true},
        {"no bit of $0318", 1, 0xFFFFFCE7, false, true},
        {"a listed action", 1, 0x00000010, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RequestChainMachine c;
        c.set_state(WATCH_LANE);
        c.set_f8(tb::DEPTH_LANE, k.lane);
        c.set_f32(tb::ATTACK_BITS, k.attack_bits);
        c.action_listed = k.listed;
        ASSERT_TRUE(c.state(WATCH_LANE));
        EXPECT_EQ(c.ended(), k.ends);
        // The list search comes last: it is not called when the lane or the bits have already
        // ended the state.
        EXPECT_EQ(c.s.count(FIND_ACTION_IN_LIST), k.lane && (k.attack_bits & 0x318) ? 1 : 0);
    }
}

TEST(LaneProbes, The1F38WaitMovesOnOnceTheBitsAreClear) {
    // $1F38 covers bits 3 to 5 and 8 to 12. Bits 12 and 3 each hold the wait, while bit 16 and the
    // complement $FFFFE0C7 let it pass.
    for (uint32_t bits : {0x00010000u, 0x00001000u, 0x00000008u, 0xFFFFE0C7u}) {
        SCOPED_TRACE(bits);
        RequestChainMachine c;
        c.set_state(WAIT_1F38);
        c.set_f32(tb::ATTACK_BITS, bits);
        ASSERT_TRUE(c.state(WAIT_1F38));
        EXPECT_EQ(c.state_long(), (bits & 0x1F38) ? WAIT_1F38 : ACTION_LIST);
        EXPECT_FALSE(c.ended());
    }
    RequestChainMachine o;
    o.m.d(0) = 0x12340001;
    o.set_state(0x0FF000);
    ASSERT_TRUE(o.state(WAIT_1F38_OR));
    // $01 with $38 ORed in is $39, and the upper word of D0 is kept. The state long written
    // beforehand also stays.
    EXPECT_EQ(o.m.d(0), 0x12340039u);
    EXPECT_EQ(o.state_long(), 0x0FF000u);

    RequestChainMachine r;
    r.m.d(6) = 0x84000001;
    r.m.flag(FLAG_X) = 1;
    ASSERT_TRUE(r.state(WAIT_1F38_ROL));
    // Rotating $84000001 left by 6 brings the top bits 100001 ($21) round below the shifted $40,
    // which gives $61. The last bit rotated out is 1, so C is set, and ROL leaves X alone.
    EXPECT_EQ(r.m.d(6), 0x00000061u);
    EXPECT_EQ(r.m.flag(FLAG_C), 1);
    EXPECT_EQ(r.m.flag(FLAG_X), 1);
}

TEST(LaneStickCommands, TheHeadsWriteTheFirstCodeAndOnOtherLanesTheSecond) {
    struct Head {
        uint32_t entry;
        uint8_t first, second;
    };
    for (const Head& h : {Head{0x05ED10, 1, 5}, Head{0x05ED32, 2, 4}, Head{0x05ED54, 8, 6}}) {
        for (uint8_t lane : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{0xFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << h.entry << " lane " << int(lane));
            RequestChainMachine c;
            c.set_cb8(cb::STICK, 9);
            c.set_f8(tb::DEPTH_LANE, lane);
            ASSERT_TRUE(c.state(h.entry));
            EXPECT_EQ(c.ended(), lane == 0);
            // Lane 1 gets the first code, lanes 2 and $FF the second. On lane 0 the chain ends and
            // the preset 9 is cleared.
            EXPECT_EQ(c.cb8(cb::STICK), lane == 0 ? 0 : lane == 1 ? h.first : h.second);
            EXPECT_EQ(c.state_long(), lane == 0 ? 0 : BIT_10);
            EXPECT_EQ(c.m.d(0) & 0xFF, lane);
        }
    }
    RequestChainMachine i;
    i.m.d(1) = 0x100;
    ASSERT_TRUE(i.state(LANE_STICK_INNER));
    EXPECT_EQ(i.m.d(1), 0x106u);
    // This entry lies inside the head at $05ED10, so the stick gets that head's second code
    // without its lane test.
    EXPECT_EQ(i.cb8(cb::STICK), 5);
    EXPECT_EQ(i.state_long(), BIT_10);
}

TEST(LaneStickCommands, Bit10ReleasesTheStickAndNeedsAnotherFrameToClear) {
    RequestChainMachine c;
    c.set_state(BIT_10);
    c.set_cb8(cb::STICK, 4);
    // All bits except 10 are set, so the stick must stay at 4 until bit 10 itself appears.
    c.set_f32(tb::ATTACK_BITS, 0xFFFFFBFF);
    ASSERT_TRUE(c.state(BIT_10));
    EXPECT_EQ(c.state_long(), BIT_10);
    EXPECT_EQ(c.cb8(cb::STICK), 4);
    c.set_f32(tb::ATTACK_BITS, 0x00000400);
    ASSERT_TRUE(c.state(BIT_10));
    EXPECT_EQ(c.cb8(cb::STICK), 0);
    EXPECT_EQ(c.state_long(), BIT_10_CLEAR);
    ASSERT_TRUE(c.state(BIT_10_CLEAR));
    EXPECT_EQ(c.state_long(), BIT_10_CLEAR);
    c.set_f32(tb::ATTACK_BITS, 0);
    c.set_f16(control_block::ACTION, 0x4A);
    ASSERT_TRUE(c.state(BIT_10_CLEAR));
    EXPECT_EQ(c.state_long(), ACTION_LIST);  // and the list wait ran at once
    EXPECT_FALSE(c.ended());
    c.set_f16(control_block::ACTION, 0x4B);
    // $4B is not a listed action, so the list wait reached within this same call ends the chain.
    ASSERT_TRUE(c.state(BIT_10_CLEAR));
    EXPECT_TRUE(c.ended());
}

TEST(LaneStickCommands, TheActionListWaitHoldsOnTheEightActions) {
    for (uint16_t action : {0x2C, 0x2F, 0x44, 0x47, 0x4A, 0x4D, 0x224, 0x227}) {
        SCOPED_TRACE(action);
        RequestChainMachine c;
        c.set_state(ACTION_LIST);
        c.set_f16(control_block::ACTION, action);
        ASSERT_TRUE(c.state(ACTION_LIST));
        EXPECT_FALSE(c.ended());
        EXPECT_EQ(c.state_long(), ACTION_LIST);
    }
    // These come close to listed values: $12C shares its low byte with $2C, $24 is the low byte of
    // $224, and $226 is one below $227. They end the wait because the whole action word is
    // compared.
    for (uint16_t action : {0x00, 0x2D, 0x12C, 0x24, 0x2C2C, 0x226}) {
        SCOPED_TRACE(action);
        RequestChainMachine c;
        c.set_state(ACTION_LIST);
        c.set_f16(control_block::ACTION, action);
        ASSERT_TRUE(c.state(ACTION_LIST));
        EXPECT_TRUE(c.ended());
    }
}

}  // namespace
