// Attack starts for hit codes 9 to 12: attack fields, hit code, action, then the move-condition
// check of the stationary attack body they hand over to.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Runs four attack-start routines from their entry addresses and checks the fields they leave and
// the routines they call. The Start fixture seeds nonzero values, then records the action call,
// the move-condition call and the points where that second call returns. A start sets its fields,
// passes the action in D0 and then reaches the move-condition check. Two further tests enter
// midway, where the skipped steps show as seeds left in place.
constexpr uint32_t SET_ACTION = 0x00E9DC, MATCH = 0x0346C0;

struct Start : Fighters {
    Start() {
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
        record(MATCH);
        // The stationary attack bodies' first frames are not built here: stood in at the
        // return points of the move-condition call, they only return.
        record({0x03442E, 0x03457C});
        m.write8(P1 + 171, 4);
        m.write8(P1 + 170, 3);
        // The start clears the top three bits and keeps the low five, so 0xE5 must end as 0x05.
        m.write8(P1 + 205, 0xE5);
        m.write32(P1 + 198, 0x11111111);
        m.write8(P1 + 168, 1);
        m.write8(P1 + 169, 1);
        m.d(0) = 0xABCD0000;
    }
};

TEST(AttackStarts, EachStartSetsItsFieldsAndHandsOver) {
    struct Case {
        uint32_t entry;
        uint32_t extent;
        uint8_t code;
        uint16_t action;
        uint32_t set_action_return, match_return;
    };
    // Codes 9 and 11 continue in one body, 10 and 12 in the other, as the two return addresses
    // show. The extent bit moves right by one per code.
    const Case cases[] = {
        {0x0342E0, 0x08000000, 9, 0x6C, 0x03432E, 0x03442E},
        {0x034332, 0x04000000, 10, 0x6D, 0x034380, 0x03457C},
        {0x034384, 0x02000000, 11, 0x6E, 0x0343D2, 0x03442E},
        {0x0343D6, 0x01000000, 12, 0x6F, 0x034424, 0x03457C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        Start s;
        ASSERT_TRUE(s.m.call(c.entry));
        EXPECT_EQ(std::vector<RecordedCall>(s.calls.begin(), s.calls.begin() + 2),
                  (std::vector<RecordedCall>{{SET_ACTION, c.set_action_return}, {MATCH, c.match_return}}));
        // The return point being recorded last shows that control came back from the check and
        // entered the expected body.
        EXPECT_EQ(s.calls.back().target, c.match_return);
        EXPECT_EQ(s.m.read32(P1 + 194), c.extent);
        EXPECT_EQ(s.m.read32(P1 + 198), 0u);
        EXPECT_EQ(s.m.read32(P1 + 190), 0x10000000u);
        EXPECT_EQ(s.m.read8(P1 + 180), c.code);
        EXPECT_EQ(s.m.read8(P1 + 168), 0);
        EXPECT_EQ(s.m.read8(P1 + 169), 0);
        EXPECT_EQ(s.m.read8(P1 + 171), 0);
        EXPECT_EQ(s.m.read8(P1 + 170), 0);
        EXPECT_EQ(s.m.read8(P1 + 205), 0x05);
        EXPECT_EQ(s.m.read8(P1 + 127), 0x40);
        EXPECT_EQ(s.m.read16(P1 + 96), c.action);
        EXPECT_EQ(s.m.d(0), 0xABCD0000u | c.action);
    }
}

TEST(AttackStarts, ResumeFromTheHitCodeStoreKeepsTheEarlierFields) {
    Start s;
    // This address lies 0x30 bytes into the start for code 10, past the clears, so the seeds must
    // remain.
    ASSERT_TRUE(s.m.call(0x034362));
    EXPECT_EQ(s.m.read8(P1 + 180), 10);
    EXPECT_EQ(s.m.read8(P1 + 205), 0xE5);
    EXPECT_EQ(s.m.read8(P1 + 171), 4);
    EXPECT_EQ(s.m.read32(P1 + 198), 0x11111111u);
    EXPECT_EQ(s.calls[1], (RecordedCall{MATCH, 0x03457C}));
}

// Inside the hit-code store of code 12: three ORIs, then the action call.
TEST(AttackStarts, EntryInsideTheCode12Store) {
    Start s;
    s.m.d(4) = 0x10;
    s.m.a(0) = 0x102000;
    s.m.write32(P1 + 44 + 0x10, 0x00000100);
    s.m.write32(0x102000 + 0x8EC, 0x80000000);
    s.m.d(6) = 0x80;
    // The load of action 0x6F is swallowed as an ORI operand here, so the action call stores the
    // caller's 0xFFFF.
    s.m.d(0) = 0x0000FFFF;
    ASSERT_TRUE(s.m.call(0x03440A));
    EXPECT_EQ(s.m.read32(P1 + 44 + 0x10), 0x422C01A9u);
    EXPECT_EQ(s.m.read32(0x102000 + 0x8EC), 0xB03C006Fu);
    EXPECT_EQ(s.m.d(6), 0xFFu);
    EXPECT_EQ(std::vector<RecordedCall>(s.calls.begin(), s.calls.begin() + 2),
              (std::vector<RecordedCall>{{SET_ACTION, 0x034424}, {MATCH, 0x03457C}}));
    EXPECT_EQ(s.m.read16(P1 + 96), 0xFFFF);
}

}  // namespace
