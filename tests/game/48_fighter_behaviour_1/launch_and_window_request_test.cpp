// Launch set-up and take-off from an action parameter block, and the request window's test.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Tests the helpers that prepare and carry out a launch, and the one that serves a request during
// a window. Set-up clears the motion longs and parks the block's values, two in the fighter and
// one in a table by player; take-off later reads them back, so the two calls must come in this
// order for the same fighter. The window helper compares the request byte at +161 with a ROM byte
// chosen by the type word at +16, and dispatches on a match.
constexpr uint32_t SETUP = 0x03502C, TAKE_OFF = 0x035084, WINDOW = 0x035202, WINDOW_FROM_TYPE = 0x035204,
                   WINDOW_INSIDE = 0x035206;
constexpr uint32_t SET_ACTION = 0x00E9DC, SET_VELOCITY = 0x00EFA6, DISPATCH = 0x0448C2;
constexpr uint32_t LAUNCH_VELOCITY = 0x108A44, BLOCK = 0x102000;

struct Launch : Fighters {
    std::vector<uint32_t> velocities;
    Launch() {
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
        record(SET_VELOCITY, [this](GameMachine& g) { velocities.push_back(g.d(0)); });
        record(DISPATCH);
        m.write16(BLOCK, 0x0123);
        m.write32(BLOCK + 2, 0x00060000);
        m.write32(BLOCK + 6, 0x00008000);
        m.write32(BLOCK + 10, 0x00024000);
    }
};

TEST(LaunchAndWindowRequest, SetUpParksTheBlockThenTakeOffAppliesIt) {
    for (uint8_t player : {0, 1}) {
        SCOPED_TRACE(int(player));
        Launch l;
        l.m.write8(P1 + 136, player);
        for (uint32_t at : {40u, 52u, 56u, 60u, 68u, 72u, 76u, 80u}) l.m.write32(P1 + at, 0x1111);
        // The other player's slot gets a marker, so a set-up that uses the wrong index is caught.
        l.m.write32(LAUNCH_VELOCITY + 4 * (player ^ 1), 0x5555);
        l.m.a(0) = BLOCK;
        ASSERT_TRUE(l.m.call(SETUP));
        // The longs were filled with 0x1111 before the call, so zeros here come from the set-up
        // itself.
        for (uint32_t at : {40u, 52u, 56u, 60u, 68u, 72u, 76u, 80u}) EXPECT_EQ(l.m.read32(P1 + at), 0u) << at;
        EXPECT_EQ(l.m.read16(P1 + 96), 0x0123);
        EXPECT_EQ(l.m.read32(P1 + 216), 0x00060000u);
        EXPECT_EQ(l.m.read32(P1 + 220), 0x00008000u);
        EXPECT_EQ(l.m.read32(LAUNCH_VELOCITY + 4 * player), 0x00024000u);
        EXPECT_EQ(l.m.read32(LAUNCH_VELOCITY + 4 * (player ^ 1)), 0x5555u);
        EXPECT_EQ(l.m.a(0), LAUNCH_VELOCITY);
        EXPECT_EQ(l.m.d(1), 4u * player);
        EXPECT_EQ(l.calls[0].return_address, 0x035062u);

        // Junk in the upper half of D0 must not leak into the velocity, which is checked as a full
        // long.
        l.m.d(0) = 0xABCD0000;
        ASSERT_TRUE(l.m.call(TAKE_OFF));
        // Take-off moves to the action after the set-up's own: 0x0123 + 1 = 0x0124.
        EXPECT_EQ(l.m.read16(P1 + 96), 0x0124);
        EXPECT_EQ(l.m.read32(P1 + 68), 0x00060000u);
        EXPECT_EQ(l.m.read32(P1 + 72), 0x00008000u);
        EXPECT_EQ(l.velocities, std::vector<uint32_t>{0x00024000});
        EXPECT_EQ(l.calls.back().return_address, 0x0350BAu);
    }
}

TEST(LaunchAndWindowRequest, WindowServesTheTypesRequest) {
    struct Case {
        uint8_t table_byte, request;
        bool dispatched;
    };
    // A table byte of 0 serves no request and returns with Z set; a mismatch such as 5 against 6
    // returns with Z clear. The 0x85 case shows that D2 is zero-extended, not sign-extended.
    const Case cases[] = {{0, 5, false}, {5, 5, true}, {5, 6, false}, {0x85, 0x85, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.table_byte) << " " << int(c.request));
        Launch l;
        // Type 2 reads the byte at table offset 2, which is the high half of the patched word.
        l.m.patch_rom(0x035226 + 2, {static_cast<uint16_t>(c.table_byte << 8)});
        l.m.write16(P1 + 16, 2);
        l.m.write8(P1 + 161, c.request);
        l.m.d(2) = 0xFFFFFFFF;
        ASSERT_TRUE(l.m.call(WINDOW));
        EXPECT_EQ(l.calls.size(), c.dispatched ? 1u : 0u);
        EXPECT_EQ(l.m.d(2), c.table_byte);
        if (!c.dispatched) {
            EXPECT_EQ(ccr() & 0x04, c.table_byte ? 0 : 0x04);
        }
    }
    Launch l;  // from the type load: D2's upper bits stay
    l.m.patch_rom(0x035226 + 2, {0x0700});
    l.m.write16(P1 + 16, 2);
    l.m.d(2) = 0xFFFFFF00;
    ASSERT_TRUE(l.m.call(WINDOW_FROM_TYPE));
    EXPECT_EQ(l.m.d(2), 0xFFFFFF07u);
}

TEST(LaunchAndWindowRequest, EntryInsideTheTypeLoad) {
    Launch l;
    l.m.a(0) = 0x102100;
    l.m.write8(0x102100, 0x40);
    const uint32_t a4 = 0x102200;
    // This entry writes through A4, so A4 is pointed at spare memory instead of the fighter, and
    // it steps on by one byte.
    l.m.a(4) = a4;
    l.m.write8(a4, 0x01);
    ASSERT_TRUE(l.m.call(WINDOW_INSIDE));
    EXPECT_EQ(l.m.read8(0x102100), 0x7B);
    EXPECT_EQ(l.m.read8(a4), 0x05);
    EXPECT_EQ(l.m.a(4), a4 + 1);
}

}  // namespace
