// The player request check: type 6, action flag bit 2, the player's byte at $108A86 and request
// 10 together mark the player's byte at $108A88 and answer -1.
#include <gtest/gtest.h>

#include <cstdint>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t CHECK = 0x0314F8, OFFSET_ENTRY = 0x031506, FROM_PLAYER_BYTE = 0x03150C, FROM_REQUEST = 0x03151E;
constexpr uint32_t ALLOWED = 0x108A86, MARKED = 0x108A88;

TEST(PlayerRequestCheck, AllFourConditionsMarkThePlayerAndAnswerMinusOne) {
    struct Case {
        uint16_t type;
        uint8_t action_flags;
        uint8_t player;
        uint8_t allowed;
        uint8_t request;
        bool hit;
    };
    const Case cases[] = {
        {6, 0x04, 0, 1, 10, true},   {6, 0xFF, 1, 0x80, 10, true}, {7, 0x04, 0, 1, 10, false},
        {6, 0xFB, 0, 1, 10, false},  {6, 0x04, 0, 0, 10, false},   {6, 0x04, 1, 0, 10, false},
        {6, 0x04, 0, 1, 0, false},   {6, 0x04, 0, 1, 11, false},   {6, 0x04, 0, 1, 0x8A, false},
        {0x0106, 0x04, 0, 1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << int(c.action_flags) << " " << int(c.player) << " "
                                        << int(c.allowed) << " " << int(c.request));
        Fighters f;
        f.m.write16(P1 + 16, c.type);
        f.m.write8(P1 + 110, c.action_flags);
        f.m.write8(P1 + 136, c.player);
        f.m.write8(ALLOWED + c.player, c.allowed);
        f.m.write8(ALLOWED + (c.player ^ 1), 1);
        f.m.write8(P1 + 161, c.request);
        f.m.write16(MARKED, 0x0102);
        f.m.d(0) = 0x55555555;
        ASSERT_TRUE(f.m.call(CHECK));
        EXPECT_EQ(f.m.d(0), c.hit ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(ccr() & 0x0F, c.hit ? 0x08 : 0x04);
        EXPECT_EQ(f.m.read16(MARKED), c.hit ? (c.player ? 0x01FF : 0xFF02) : 0x0102);
    }
}

TEST(PlayerRequestCheck, LaterEntriesSkipTheEarlierTests) {
    Fighters f;
    f.m.write16(P1 + 16, 1);  // neither type nor action flag are looked at
    f.m.write8(P1 + 136, 1);
    f.m.write8(ALLOWED + 1, 1);
    f.m.write8(P1 + 161, 10);
    f.m.write8(MARKED + 1, 0xFF);
    ASSERT_TRUE(f.m.call(FROM_PLAYER_BYTE));
    EXPECT_EQ(f.m.d(0), 0xFFFFFFFFu);
    EXPECT_EQ(f.m.read8(MARKED + 1), 0xFF);
    EXPECT_EQ(f.m.a(0), MARKED);
    EXPECT_EQ(f.m.d(1), 10u);

    Fighters g;
    g.m.write8(P1 + 136, 0);  // the allowed byte is not looked at either
    g.m.write8(P1 + 161, 10);
    ASSERT_TRUE(g.m.call(FROM_REQUEST));
    EXPECT_EQ(g.m.d(0), 0xFFFFFFFFu);
    EXPECT_EQ(g.m.read8(MARKED), 0xFF);
}

// Entered on the bit test's displacement word: the word at A6 + 56 is ORed with $6700, then the
// check goes on from the player's byte.
TEST(PlayerRequestCheck, OffsetEntryOrsTheWordAtA6Plus56) {
    Fighters f;
    f.m.a(6) = 0x102000;
    f.m.write16(0x102038, 0x0081);
    f.m.write8(P1 + 136, 0);
    ASSERT_TRUE(f.m.call(OFFSET_ENTRY));
    EXPECT_EQ(f.m.read16(0x102038), 0x6781);
    EXPECT_EQ(f.m.d(0), 0u);  // the player's byte is 0
    EXPECT_EQ(f.m.a(0), ALLOWED);
}

}  // namespace
