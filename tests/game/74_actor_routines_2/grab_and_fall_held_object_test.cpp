// The object held in a grab-and-fall move: its two starts, the hold, the wait for the grabbing
// actor's height to reach 0, the drop, the opposite +141 adjustments of the two drops and the
// hand-over to the release chain in the pass of either drop.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

// Checks the held side of a grab, where ACTOR is the held object and OTHER the one holding it, by
// running single passes from chosen handler addresses. START leads to HOLD_STATE, which keeps
// itself installed, and START_B leads to WAIT_STATE, which drops the object once the holder's
// height is 0. DROP_STATE is entered directly. Both drops adjust +141 from the holder's attack
// bits and hand over to RELEASE_REACTION within the same pass. Services are replaced by recorded
// calls, and where a handler needs a result the test supplies it through an effect.
constexpr uint32_t START_B = 0x067FA4, START_B_CALL = 0x068000, WAIT_STATE = 0x068016;
constexpr uint32_t START = 0x06808A, HOLD_STATE = 0x0680FC, DROP_STATE = 0x068104;

TEST(GrabAndFall, HeldObjectStartsFaceAwayAndPlayTheReactionAction) {
    struct Case {
        uint32_t entry;
        std::vector<uint32_t> returns;  // clear_attack_state, the reaction lookup, the action
        uint32_t next;
        std::vector<uint32_t> tail_returns;
    };
    // The two starts do the same set-up from separate copies of the code, so the services match
    // while the return addresses differ. The tail addresses show that each start runs on into its
    // next state in the same pass.
    const Case cases[] = {{START, {0x0680AC, 0x0680EA, 0x0680F6}, HOLD_STATE, {0x068146, 0x06814C}},
                          {START_B, {0x067FC6, 0x068004, 0x068010}, WAIT_STATE, {0x068026, 0x06802C}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ChainRun r;
        // The lookup's answer comes back in D0, and the action played must be that value, 0x0155.
        r.s.effects[STORE_REACTION_CODE] = [](GameMachine& g) { g.d(0) = 0x0155; };
        r.m.write8(OTHER + FACING, 0x05);
        r.m.write8(OTHER + HIT_CODE, 0x3C);
        // START_B reaches the wait state in this pass. With the holder's height at 0 it would drop
        // at once and WAIT_STATE would not be left as the handler.
        r.m.write32(OTHER + HEIGHT, 0x00100000);
        r.m.write8(ACTOR + FACING, 0x42);
        r.m.write8(ACTOR + OBJECT_FLAGS, 0x00);
        fill_motion(r.m, 0x07070707);
        // D2 is filled beforehand so that the zero seen at the lookup proves the start clears it.
        r.m.d(2) = 0xFFFF;
        r.start(c.entry);
        r.pass();
        EXPECT_EQ(r.targets(), then_tail({CLEAR_ATTACK_STATE, STORE_REACTION_CODE, SET_OBJECT_ACTION}));
        for (size_t n = 0; n < 3; ++n) EXPECT_EQ(r.s.calls()[n].return_address, c.returns[n]) << n;
        EXPECT_EQ(r.s.calls()[3].return_address, c.tail_returns[0]);
        EXPECT_EQ(r.s.calls()[4].return_address, c.tail_returns[1]);
        const services::ServiceCall& lookup = r.s.recorder.calls()[1];
        EXPECT_EQ(lookup.d(2), 0u);
        EXPECT_EQ(lookup.a(3), OTHER);
        EXPECT_EQ(r.m.read8(ACTOR + REACTION_CODE), 0x3C);  // stored before the lookup
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0155}));
        EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x80}));  // bit 7, not bit 6
        // The holder's 0x05 with bit 7 flipped is 0x85; the actor's former facing, 0x42, is saved
        // at +89.
        EXPECT_EQ(r.m.read8(ACTOR + FACING), 0x85);
        EXPECT_EQ(r.m.read8(ACTOR + 89), 0x42);
        EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 234), 0xFF);
        EXPECT_EQ(r.m.read8(ACTOR + 168), 0xFF);
        EXPECT_EQ(r.m.read8(ACTOR + 140), 3);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00000400u);
        EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
        EXPECT_EQ(r.handler(), c.next);
    }
}

// Entry at the call itself, past the set-up: the call takes four bytes, so the lookup returns to
// 0x068004, the same address as in the full start.
TEST(GrabAndFall, HeldObjectCallEntryReturnsIntoTheActionStart) {
    ChainRun r;
    ASSERT_TRUE(r.m.call(START_B_CALL));
    EXPECT_EQ(r.s.calls()[0].target, STORE_REACTION_CODE);
    EXPECT_EQ(r.s.calls()[0].return_address, 0x068004u);
}

TEST(GrabAndFall, BothDropsAdjustByte141InOppositeSensesAndHandOverToTheRelease) {
    struct Case {
        uint32_t state;
        uint32_t attack_bits;
        uint8_t byte_141;
    };
    // The deciding mask is 0x001C0000, bits 18 to 20. From 0x0A, DROP_STATE adds 8 when none of
    // them is set (0x12) and leaves the byte alone otherwise, while WAIT_STATE subtracts 8 when
    // one is set (0x02) and leaves it alone otherwise. 0xFFE3FFFF has all the other bits set and
    // must act like 0.
    const Case cases[] = {{DROP_STATE, 0x00000000, 0x12}, {DROP_STATE, 0xFFE3FFFF, 0x12},
                          {DROP_STATE, 0x00040000, 0x0A}, {DROP_STATE, 0x00100000, 0x0A},
                          {WAIT_STATE, 0x00000000, 0x0A}, {WAIT_STATE, 0x00080000, 0x02},
                          {WAIT_STATE, 0x001C0000, 0x02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << c.attack_bits);
        ChainRun r;
        // The adjustment is made to the value this service stores, so the effect supplies a known
        // 0x0A in place of whatever the byte held.
        r.s.effects[SET_BYTE_141] = [](GameMachine& g) { g.write8(ACTOR + 141, 0x0A); };
        r.m.write32(OTHER + ATTACK_BITS, c.attack_bits);
        r.m.write32(OTHER + POS_X, 0x00770000);
        r.m.write32(OTHER + HEIGHT, 0);
        r.m.write32(ACTOR + HEIGHT, 0x00330000);
        r.m.write8(ACTOR + 251, 0x55);
        r.m.write16(ACTOR + 254, 0x5555);
        r.m.write8(ACTOR + OBJECT_FLAGS, 0x80);
        r.start(c.state);
        r.pass();
        const bool drop = c.state == DROP_STATE;
        EXPECT_EQ(r.targets(), then_tail(drop ? std::vector<uint32_t>{SET_GRAVITY_FOR_TYPE, SET_BYTE_141, CHECK_BYTES_137_141}
                                              : std::vector<uint32_t>{QUEUE_SOUND_FOR_STAGE, SET_BYTE_141,
                                                                      CHECK_BYTES_137_141}));
        // The fourth address is the same for both, because by then each path has reached the
        // closing calls they share.
        const std::vector<uint32_t> returns = drop ? std::vector<uint32_t>{0x068118, 0x06811E, 0x06813A, 0x068146}
                                                   : std::vector<uint32_t>{0x068052, 0x068066, 0x068082, 0x068146};
        for (size_t n = 0; n < returns.size(); ++n) EXPECT_EQ(r.s.calls()[n].return_address, returns[n]) << n;
        EXPECT_EQ(r.m.read8(ACTOR + 141), c.byte_141);
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), 15);
        EXPECT_EQ(r.m.read8(ACTOR + 251), 0);
        EXPECT_EQ(r.m.read16(ACTOR + 254), 0);
        EXPECT_EQ(r.handler(), RELEASE_REACTION);
        // The two drops treat the object differently: DROP_STATE zeroes its height and leaves the
        // flags alone, while the wait's drop copies the holder's x to +44, keeps the height and
        // turns flags 0x80 into 0x60.
        if (drop) {
            EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
            EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS), 0x80);
        } else {
            EXPECT_EQ(r.m.read32(ACTOR + 44), 0x00770000u);
            EXPECT_EQ(r.m.read32(ACTOR + 48), 0u);
            EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0x00330000u);
            EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS), 0x60);
        }
    }
}

TEST(GrabAndFall, HeldObjectWaitsWhileTheActorIsUpAndTheHoldOnlyUpdates) {
    for (uint32_t state : {WAIT_STATE, HOLD_STATE}) {
        ChainRun r;
        // The whole 32-bit height is tested: here the integer word is 0 and just the lowest
        // fraction bit is set.
        r.m.write32(OTHER + HEIGHT, 0x00000001);  // any non-zero height keeps the wait
        r.m.a(3) = 0x00123456;
        r.start(state);
        r.pass();
        EXPECT_EQ(r.targets(), then_tail({}));
        EXPECT_EQ(r.s.recorder.calls()[0].a(3), OTHER);  // both load the related object first
        EXPECT_EQ(r.handler(), state);
    }
}

TEST(GrabAndFall, ByteAdjustmentsWrap) {
    for (uint32_t state : {DROP_STATE, WAIT_STATE}) {
        ChainRun r;
        const bool drop = state == DROP_STATE;
        // The byte wraps without clamping: 0xFC + 8 is 0x104, kept as 0x04, and 0x03 - 8 is -5,
        // kept as 0xFB. The attack bits below pick the case that adjusts in each state.
        r.s.effects[SET_BYTE_141] = [drop](GameMachine& g) { g.write8(ACTOR + 141, drop ? 0xFC : 0x03); };
        r.m.write32(OTHER + ATTACK_BITS, drop ? 0 : 0x00040000);
        r.start(state);
        r.pass();
        EXPECT_EQ(r.m.read8(ACTOR + 141), drop ? 0x04 : 0xFB);
    }
}

// The address entered is where the wait's drop returns after its last service call. A3 is loaded
// again from there, so the release does not depend on what that service or a caller left in it.
TEST(GrabAndFall, ReleaseEntryLoadsTheRelatedObjectAndHandsOverToTheRelease) {
    ChainRun r;
    r.m.a(3) = 0x00123456;  // whatever the caller left
    r.start(0x068082);
    r.pass();
    EXPECT_EQ(r.targets(), then_tail({}));
    EXPECT_EQ(r.s.calls()[0].return_address, 0x068146u);
    EXPECT_EQ(r.s.recorder.calls()[0].a(3), OTHER);
    EXPECT_EQ(r.handler(), RELEASE_REACTION);
}

TEST(GrabAndFall, HeldObjectClearsItsMotionAndSetsItsDropFlagsInTheStatedOrder) {
    for (uint32_t start : {START, START_B}) {
        SCOPED_TRACE(start);
        ChainRun r;
        // Keeps the START_B pass in its wait, so the drop's own writes stay out of the log.
        r.m.write32(OTHER + HEIGHT, 0x00100000);
        r.start(start);
        const uint32_t stack = r.m.a(7);
        access_log_begin();
        r.pass();
        std::vector<uint32_t> cleared;
        for (const LoggedAccess& a : writes_of(end_access_log(stack, 64)))
            for (uint32_t field : MOTION)
                if (a.addr == ACTOR + field) cleared.push_back(field);
        // Comparing with the MOTION table itself demands its exact order and one clear for each
        // long.
        EXPECT_EQ(cleared, std::vector<uint32_t>(std::begin(MOTION), std::end(MOTION)));
    }
    // The wait state's drop: bit 6 set, bit 7 cleared, bit 5 set, one write each.
    ChainRun r;
    r.m.write8(ACTOR + OBJECT_FLAGS, 0x80);
    r.start(WAIT_STATE);
    const uint32_t stack = r.m.a(7);
    access_log_begin();
    r.pass();
    std::vector<uint32_t> flags;
    for (const LoggedAccess& a : writes_of(end_access_log(stack, 64)))
        if (a.addr == ACTOR + OBJECT_FLAGS) flags.push_back(a.value);
    // Starting from 0x80: bit 6 set gives 0xC0, bit 7 cleared gives 0x40, bit 5 set gives 0x60. A
    // single combined store would end at the same value but fail here.
    EXPECT_EQ(flags, (std::vector<uint32_t>{0xC0, 0x40, 0x60}));
}

}  // namespace
