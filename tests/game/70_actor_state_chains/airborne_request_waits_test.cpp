// The stick-arming stubs and the airborne request waits behind them: the $00FC0000 waits, the
// descent requests, the bit-17 and routine-list-timer chain and the landing command.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// Follows air commands from the stub that arms the stick to the request or button press that
// closes them. A stub names its wait state, and the wait then polls attack bits, the sign of the
// height velocity or the routine-list timer, leaving its state in place until the condition holds.
// The descent waits store an action request and pass on to AWAIT_REQUEST_TAKEN. The bit-17 chain
// runs through TIMER to LANDING, which hands over to $05DB66 or $05DB7A, the states that the
// two-stage command tests call AWAIT_BIT_WAIT and AWAIT_BIT_CLEAR.
constexpr uint32_t ARM_8 = 0x05E754, ARM_8_INNER = 0x05E764, DESCENT_4 = 0x05E796, DESCENT_8 = 0x05E7C8,
                   BIT_17 = 0x05E7FA, BIT_17_BRANCH = 0x05E800, TIMER = 0x05E80E, LANDING = 0x05E824,
                   BITS_7 = 0x05E8D2, DESCENT_7 = 0x05E8EC;

TEST(AirborneRequestWaits, EachStubArmsTheStickAndNamesItsWait) {
    struct Stub {
        uint32_t entry;
        uint8_t stick;
        uint32_t next;
    };
    const Stub stubs[] = {{0x05E72C, 2, DESCENT_4}, {0x05E740, 2, ARM_8},     {0x05E76E, 8, DESCENT_4},
                          {0x05E782, 8, ARM_8},     {0x05E7B4, 2, DESCENT_8}, {0x05E7E6, 2, BIT_17},
                          {0x05E85A, 1, DESCENT_7}, {0x05E86E, 2, DESCENT_7}, {0x05E882, 8, DESCENT_7},
                          {0x05E896, 1, BITS_7},    {0x05E8AA, 2, BITS_7},    {0x05E8BE, 8, BITS_7}};
    for (const Stub& k : stubs) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        RequestChainMachine c;
        c.m.d(0) = 0x1111;
        ASSERT_TRUE(c.state(k.entry));
        EXPECT_EQ(c.cb8(cb::NOTED_CLASS), 0xFF);
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_EQ(c.state_long(), k.next);
        EXPECT_EQ(c.m.d(0), 0x1111u);
        // N clear shows that the $FF for NOTED_CLASS is not the last value moved; the nonzero
        // state address leaves both flags clear.
        EXPECT_EQ(c.m.flag(FLAG_N) | c.m.flag(FLAG_Z), 0);
    }
}

TEST(AirborneRequestWaits, TheFc0000WaitsReleaseTheStickOnTheFirstBit) {
    // The first two are the lowest and highest bits of $00FC0000, and the last two have only bits
    // outside it.
    for (uint32_t bits : {0x00040000u, 0x00800000u, 0x00030000u, 0xFF03FFFFu}) {
        SCOPED_TRACE(bits);
        bool moves = (bits & 0x00FC0000) != 0;
        RequestChainMachine a;
        a.set_state(ARM_8);
        a.set_cb8(cb::STICK, 2);
        a.set_f32(tb::ATTACK_BITS, bits);
        ASSERT_TRUE(a.state(ARM_8));
        EXPECT_EQ(a.state_long(), moves ? DESCENT_4 : ARM_8);
        EXPECT_EQ(a.cb8(cb::STICK), moves ? 8 : 2);
        EXPECT_EQ(a.m.d(0), bits & 0x00FC0000);

        // BITS_7 releases the stick to 0 where ARM_8 changes it to 8, and it goes straight on into
        // DESCENT_7.
        RequestChainMachine r;
        r.set_state(BITS_7);
        r.set_cb8(cb::STICK, 2);
        r.set_f32(tb::ATTACK_BITS, bits);
        r.set_f16(tb::VEL_HEIGHT, 0);  // still rising: the descent wait holds
        ASSERT_TRUE(r.state(BITS_7));
        EXPECT_EQ(r.state_long(), moves ? DESCENT_7 : BITS_7);
        EXPECT_EQ(r.cb8(cb::STICK), moves ? 0 : 2);
        EXPECT_EQ(r.f8(tb::ACTION_REQUEST), 0);
    }
    RequestChainMachine inner;
    inner.set_cb8(cb::STICK, 2);
    // Entered past the bit test, so it arms stick 8 although no attack bit was set here.
    ASSERT_TRUE(inner.state(ARM_8_INNER));
    EXPECT_EQ(inner.cb8(cb::STICK), 8);
    EXPECT_EQ(inner.cb8(cb::NOTED_CLASS), 0xFF);
    EXPECT_EQ(inner.state_long(), DESCENT_4);
}

TEST(AirborneRequestWaits, TheDescentWaitsRequestOnANegativeIntegerVelocity) {
    struct Wait {
        uint32_t entry;
        uint8_t request, frames;
        bool clears_stick;
    };
    const Wait waits[] = {{DESCENT_4, 4, 16, false}, {DESCENT_8, 8, 16, false}, {DESCENT_7, 7, 32, true}};
    for (const Wait& w : waits) {
        // Only the high word's sign counts: $FFFF8000 is half a unit below zero and triggers,
        // while $00007FFF has a high word of 0 and keeps waiting.
        for (uint32_t vel : {0xFFFF8000u, 0x80000000u, 0x00007FFFu, 0x00000000u, 0x7FFFFFFFu}) {
            SCOPED_TRACE(testing::Message() << std::hex << w.entry << " vel " << vel);
            bool descends = (vel & 0x80000000u) != 0;
            RequestChainMachine c;
            c.set_state(w.entry);
            c.set_cb8(cb::STICK, 8);
            c.set_f32(tb::VEL_HEIGHT, vel);
            ASSERT_TRUE(c.state(w.entry));
            EXPECT_EQ(c.state_long(), descends ? AWAIT_REQUEST_TAKEN : w.entry);
            EXPECT_EQ(c.f8(tb::ACTION_REQUEST), descends ? w.request : 0);
            EXPECT_EQ(c.f8(tb::REQUEST_FRAMES), descends ? w.frames : 0);
            // Request 7 lets go of the stick; requests 4 and 8 keep it held.
            EXPECT_EQ(c.cb8(cb::STICK), descends && w.clears_stick ? 0 : 8);
        }
    }
    // The $FC0000 wait of request 7 runs the descent wait in the same call.
    RequestChainMachine c;
    c.set_f32(tb::ATTACK_BITS, 0x00100000);
    c.set_f32(tb::VEL_HEIGHT, 0xFFFF0000);
    ASSERT_TRUE(c.state(BITS_7));
    EXPECT_EQ(c.f8(tb::ACTION_REQUEST), 7);
    EXPECT_EQ(c.state_long(), AWAIT_REQUEST_TAKEN);
}

TEST(AirborneRequestWaits, Bit17ThenTheTimerThenTheRelease) {
    RequestChainMachine c;
    c.set_state(BIT_17);
    // Bit 16 alone does not satisfy the wait for bit 17.
    c.set_f32(tb::ATTACK_BITS, 0x00010000);
    ASSERT_TRUE(c.state(BIT_17));
    EXPECT_EQ(c.state_long(), BIT_17);
    c.set_f32(tb::ATTACK_BITS, 0x00020000);
    ASSERT_TRUE(c.state(BIT_17));
    EXPECT_EQ(c.state_long(), TIMER);
    c.set_cb8(cb::STICK, 2);
    c.set_f8(tb::ROUTINE_LIST_TIMER, 0x80);  // negative still counts as running
    ASSERT_TRUE(c.state(TIMER));
    EXPECT_EQ(c.state_long(), TIMER);
    EXPECT_EQ(c.cb8(cb::STICK), 2);
    c.set_f8(tb::ROUTINE_LIST_TIMER, 0);
    ASSERT_TRUE(c.state(TIMER));
    EXPECT_EQ(c.state_long(), LANDING);
    EXPECT_EQ(c.cb8(cb::STICK), 0);

    // Entered at the branch it decides on the Z flag it finds.
    for (uint8_t z : {uint8_t{0}, uint8_t{1}}) {
        RequestChainMachine b;
        b.set_state(0x0FF000);
        // Bit 17 is set on both passes, so staying put with Z at 1 shows that the branch does not
        // read the bits again.
        b.set_f32(tb::ATTACK_BITS, 0x00020000);
        b.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(b.state(BIT_17_BRANCH));
        EXPECT_EQ(b.state_long(), z ? 0x0FF000u : TIMER);
    }
}

TEST(AirborneRequestWaits, TheLandingCommandFollowsBit16AndParam7) {
    struct Case {
        uint8_t param_7;
        bool bit_16;
        uint32_t state;
    };
    // A set bit 16 leads to $05DB7A whatever PARAM_7 holds. With it clear, 0 and 2 press while 1
    // and 3 wait, and $82 waiting too shows that the whole byte counts and not just its low bits.
    const Case cases[] = {{0, false, 0x05DB66}, {2, false, 0x05DB66}, {1, false, LANDING},
                          {3, false, LANDING},  {0x82, false, LANDING}, {0, true, 0x05DB7A},
                          {1, true, 0x05DB7A},  {0xFF, true, 0x05DB7A}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.param_7) << " " << k.bit_16);
        RequestChainMachine c;
        c.set_state(LANDING);
        c.set_cb8(cb::PARAM_7, k.param_7);
        c.set_f32(tb::ATTACK_BITS, k.bit_16 ? 0x00010000 : 0xFFFEFFFF);
        ASSERT_TRUE(c.state(LANDING));
        EXPECT_EQ(c.state_long(), k.state);
        // Stick 5 and button 4 go out only on the way to $05DB66; the other outcomes leave both at
        // 0.
        bool presses = k.state == 0x05DB66;
        EXPECT_EQ(c.cb8(cb::STICK), presses ? 5 : 0);
        EXPECT_EQ(c.cb8(cb::BUTTONS), presses ? 4 : 0);
    }
}

}  // namespace
