// Follow-up request chains: the start waits, the follow-up request on bit 7 of handler_flags,
// the withdrawal while the attack runs and the end, for both chains; the head of chain B.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// The addresses of one chain's three wait states in the order they run, the request it posts, and
// the hit code on which the end wait takes that request back.
struct Chain {
    uint32_t start, window, end_wait;
    uint8_t follow_up, withdraw_on;
};
// Chain A withdraws on hit code 0, which here is a real value to match and not a mark for "none";
// chain B withdraws on 0x43.
const Chain CHAINS[] = {{0x05E61C, 0x05E642, 0x05E676, 4, 0x00}, {0x05E6AA, 0x05E6D0, 0x05E704, 2, 0x43}};
constexpr uint32_t START_B = 0x05E69C;

TEST(FollowUpChains, TheStartWaitsAsTheRequestWaitDoes) {
    struct Case {
        const char* what;
        uint8_t hit_code, request;
        uint32_t attack_bits;
        int outcome;  // 0 end, 1 stay, 2 window
        uint32_t d0;
    };
    // D0 shows how far the wait got. A pending request leaves it untouched, a lapsed one leaves
    // the masked attack bits, and a started attack leaves the hit code. 0x0000FFFF masks to 0, so
    // no bit of the low word keeps the wait alive.
    const Case cases[] = {
        {"pending", 0, 1, 0, 1, 0xD0D0D0D0},
        {"lapsed with bit 18", 0, 0, 0x00040000, 1, 0x00040000},
        {"lapsed", 0, 0, 0x0000FFFF, 0, 0},
        {"started", 0x43, 0, 0, 2, 0x43},
    };
    for (const Chain& ch : CHAINS) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            RequestChainMachine c;
            c.set_state(ch.start);
            c.m.d(0) = 0xD0D0D0D0;
            c.set_f8(tb::HIT_CODE, k.hit_code);
            c.set_f8(tb::ACTION_REQUEST, k.request);
            c.set_f32(tb::ATTACK_BITS, k.attack_bits);
            ASSERT_TRUE(c.state(ch.start));
            EXPECT_EQ(c.ended(), k.outcome == 0);
            // An ended sequence has its state cleared to 0. In the started case the attack is
            // still on and bit 7 is clear, so the chain rests in the window.
            EXPECT_EQ(c.state_long(), k.outcome == 0 ? 0 : k.outcome == 1 ? ch.start : ch.window);
            EXPECT_EQ(c.m.d(0), k.d0);
        }
    }
}

TEST(FollowUpChains, AStartedAttackWithItsWindowUpRunsAllThreeStatesInOneCall) {
    for (const Chain& ch : CHAINS) {
        RequestChainMachine c;
        c.set_state(ch.start);
        // 0x10 counts as a running attack and is the withdraw code of neither chain, so the
        // request just posted is still there after the end wait has run.
        c.set_f8(tb::HIT_CODE, 0x10);
        c.set_f8(tb::HANDLER_FLAGS, 0x80);
        Block b = c.block(ch.start);
        EXPECT_EQ(c.state_long(), ch.end_wait);
        EXPECT_EQ(c.f8(tb::ACTION_REQUEST), ch.follow_up);
        EXPECT_EQ(c.f8(tb::REQUEST_FRAMES), 16);
        EXPECT_EQ(b.instructions, 17u);
        // Both chains run the same 17 instructions; the one that withdraws on a nonzero code costs
        // 4 cycles more.
        EXPECT_EQ(b.cycles, ch.withdraw_on ? 238 : 234);
    }
}

TEST(FollowUpChains, TheWindowPostsOnBit7AndEndsWithoutAnAttack) {
    for (const Chain& ch : CHAINS) {
        RequestChainMachine quiet;
        quiet.set_state(ch.window);
        // All bits but 7 are set, so a test of the whole byte instead of bit 7 would post a
        // request here.
        quiet.set_f8(tb::HANDLER_FLAGS, 0x7F);
        ASSERT_TRUE(quiet.state(ch.window));
        EXPECT_TRUE(quiet.ended());
        EXPECT_EQ(quiet.f8(tb::ACTION_REQUEST), 0);

        RequestChainMachine busy;
        busy.set_state(ch.window);
        // One byte inside the attack data is enough to count as an attack and hold the window.
        busy.set_f8(tb::ATTACK_DATA + 2, 1);
        ASSERT_TRUE(busy.state(ch.window));
        EXPECT_FALSE(busy.ended());
        EXPECT_EQ(busy.state_long(), ch.window);

        // Bit 7 with no attack: the request is posted, then the end wait ends the sequence.
        RequestChainMachine late;
        late.set_state(ch.window);
        late.set_f8(tb::HANDLER_FLAGS, 0x80);
        ASSERT_TRUE(late.state(ch.window));
        EXPECT_TRUE(late.ended());
        EXPECT_EQ(late.f8(tb::ACTION_REQUEST), ch.follow_up);
    }
}

// A withdrawal clears the request and its frame count together and does not end the sequence. The
// end comes only when no attack field is left.
TEST(FollowUpChains, TheEndWaitWithdrawsTheRequestOnItsHitCode) {
    for (const Chain& ch : CHAINS) {
        for (uint8_t hit : {uint8_t{0}, uint8_t{0x43}, uint8_t{0x44}}) {
            SCOPED_TRACE(testing::Message() << std::hex << ch.end_wait << " hit " << int(hit));
            RequestChainMachine c;
            c.set_state(ch.end_wait);
            c.set_f8(tb::HIT_CODE, hit);
            // Keeps an attack running when the hit code is 0. Without it the sequence would end,
            // and chain A's withdrawal on 0 could not be seen.
            c.set_f8(tb::ATTACK_AUX, 1);
            c.set_f8(tb::ACTION_REQUEST, 4);
            c.set_f8(tb::REQUEST_FRAMES, 9);
            ASSERT_TRUE(c.state(ch.end_wait));
            EXPECT_FALSE(c.ended());
            bool withdrawn = hit == ch.withdraw_on;
            EXPECT_EQ(c.f8(tb::ACTION_REQUEST), withdrawn ? 0 : 4);
            EXPECT_EQ(c.f8(tb::REQUEST_FRAMES), withdrawn ? 0 : 9);
        }
        RequestChainMachine over;
        over.set_state(ch.end_wait);
        over.set_f8(tb::ACTION_REQUEST, 4);
        ASSERT_TRUE(over.state(ch.end_wait));
        EXPECT_TRUE(over.ended());
        // Hit code 0 is chain A's withdraw code, yet the request stays: once the attack is over
        // the chain ends without withdrawing anything.
        EXPECT_EQ(over.f8(tb::ACTION_REQUEST), 4);
    }
}

TEST(FollowUpChains, TheWindowAndEndWaitsCountEveryByteOfTheAttackFields) {
    for (const Chain& ch : CHAINS) {
        for (uint32_t wait : {ch.window, ch.end_wait}) {
            for (uint32_t field : ATTACK_FIELDS) {
                SCOPED_TRACE(testing::Message() << std::hex << wait << " field " << std::dec << field);
                RequestChainMachine c;
                c.set_state(wait);
                // With the hit code at 0, the field set on the next line is what has to hold the
                // wait.
                c.set_f8(tb::HIT_CODE, 0);
                c.attack_field(field, field == tb::HIT_CODE ? 0x10 : 1);
                ASSERT_TRUE(c.state(wait));
                EXPECT_FALSE(c.ended());
                EXPECT_EQ(c.state_long(), wait);
            }
        }
    }
}

// A request code of 0 is a failed request. The sequence then ends, but the start wait is stored
// after all, so the state is not 0 as it is after the other ends.
TEST(FollowUpChains, ChainBStartsWithColumn1AndAlwaysStoresItsStartWait) {
    for (uint8_t code : {uint8_t{0x51}, uint8_t{0}}) {
        SCOPED_TRACE(int(code));
        RequestChainMachine c;
        c.set_f16(tb::TYPE, 7);
        c.request_code(7, 1, code);
        ASSERT_TRUE(c.state(START_B));
        EXPECT_EQ(c.f8(tb::ACTION_REQUEST), code);
        EXPECT_EQ(c.state_long(), CHAINS[1].start);
        EXPECT_EQ(c.ended(), code == 0);
        // After a failed request the next call ends the sequence again.
        c.m.write8(BLOCK_0 + cb::DONE_FLAG, 0);
        ASSERT_TRUE(c.state(CHAINS[1].start));
        EXPECT_EQ(c.ended(), code == 0);
    }
}

}  // namespace
