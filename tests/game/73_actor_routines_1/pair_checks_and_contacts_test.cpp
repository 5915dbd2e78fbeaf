// The per-frame pair checks (the counters, the contact tests of each side and of the partners),
// the push-apart of the two fighters with the body box records, the contact registration and its
// handlers, and the debug display of the action words.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_routines_fixture.h"

namespace {

using namespace actor_routines;

// Code addresses that the tests call directly. Several lie a few bytes inside another routine, as
// CLASS_KIND2_ENTRY does two bytes after CLASS_KIND2, so that call() can check what happens when
// control arrives there with registers already set.
constexpr uint32_t RUN_STEPS = 0x0643B0, COUNT_DOWN_BOTH = 0x0643D8, COUNT_DOWN = 0x0643E2;
constexpr uint32_t COUNT_UP_BOTH = 0x064420, COUNT_UP = 0x06442A, CHECK_P1 = 0x064462, CHECK_P2 = 0x0644CA;
constexpr uint32_t CHECK_PARTNERS = 0x064530, PUSH_APART = 0x064570, PUSH_APART_BODY = 0x064584;
constexpr uint32_t PUSH_INSIDE = 0x0645EA, PUSH_MASK = 0x0645EC, PUSH_NEG = 0x0645FA, SELECT_BOX = 0x064628;
constexpr uint32_t STORE_BOXES = 0x064664, DISPATCH = 0x064684, LINK_BOTH = 0x064716, IGNORE = 0x064736;
constexpr uint32_t CLASS_KIND2 = 0x06473A, CLASS_KIND2_ENTRY = 0x06473C, CLASS_KIND4 = 0x064778;
constexpr uint32_t KIND4 = 0x06478C, KIND1 = 0x0647A2, CLASS_KIND5 = 0x0647C8, CHECK_CLASS = 0x0647F6;
constexpr uint32_t CHECK_CLASS_ENTRY = 0x064808, MASK_GUARD = 0x064840, RETURN_ZERO = 0x064844;
// Each address in TABLE_CODE lies on a four-byte boundary of one of two routine tables, at $064260
// and $0642D0. The second table ends exactly at PRINT, so running through it as code leads into
// the display.
constexpr uint32_t PRINT = 0x064340, TABLE_CODE[] = {0x06426C, 0x0642AC, 0x0642C8, 0x064308};

// The four blocks are $100 bytes apart. Player 1 is paired with SLOT3 and player 2 with SLOT4,
// which is why an attack by player 1 is tested against SLOT4 and one by player 2 against SLOT3.
constexpr uint32_t P1 = 0x100400, P2 = 0x100500, SLOT3 = 0x100600, SLOT4 = 0x100700;
constexpr uint32_t TEST_OBJECT_BOXES = 0x00EFFE, PRINT_PAIR_NUMBERS = 0x05BA3E, TEST_BOX_RECORD = 0x00F0D4;
// CONTACT_RESULT holds the outcome of the frame and blocks the push-apart when nonzero.
// CONTACT_FLAG is one byte per player index, and CONTACT_BOXES holds two longs per player index.
constexpr uint32_t CONTACT_RESULT = 0x108D46, CONTACT_FLAG = 0x108A9D, CONTACT_BOXES = 0x108D26;
// HANDLERS holds 28 longs indexed by box kind. CLASSES gives one byte per fighter type, and that
// byte indexes the longs at CLASS_TABLES, which point to tables indexed by the defender's box
// kind.
constexpr uint32_t HANDLERS = 0x0646A4, CLASSES = 0x064850, CLASS_TABLES = 0x06485E;
constexpr uint32_t QUEUE_TEXT = services::QUEUE_TEXT, QUEUE_HEX = 0x00187C;

// Word +246 counts down to 0 and byte +142 counts up to $FF, and both stay at their ends. The same
// three bytes, +140, +203 and +206, hold both of them still.
TEST(PairCounters, CountDown246AndUp142WithTheirStops) {
    struct Case {
        uint16_t w246;
        uint8_t b142, b140, b203, b206;
        uint16_t after246;
        uint8_t after142;
        bool clears144;
    };
    // A nonzero +140 stops the counters, and so does +203 at $FF but not at $FE. For +206, $3F
    // lets them run while $40 and $80 each stop them. The step from $8000 to $7FFF shows that a
    // word with its top bit set still counts down as a large number. +144 is cleared in the row
    // where the counters arrive at their ends, not in the row that starts there.
    const Case cases[] = {
        {2, 0x10, 0, 0, 0, 1, 0x11, false},    {1, 0xFE, 0, 0, 0, 0, 0xFF, true},
        {0, 0xFF, 0, 0, 0, 0, 0xFF, false},    {5, 0x10, 1, 0, 0, 5, 0x10, false},
        {5, 0x10, 0, 0xFF, 0, 5, 0x10, false}, {5, 0x10, 0, 0xFE, 0x3F, 4, 0x11, false},
        {5, 0x10, 0, 0, 0x40, 5, 0x10, false}, {5, 0x10, 0, 0, 0x80, 5, 0x10, false},
        {0x8000, 0x7F, 0, 0, 0, 0x7FFF, 0x80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w246 << " " << int(c.b142) << " " << int(c.b140) << " "
                                          << int(c.b203) << " " << int(c.b206));
        GameMachine m;
        // Both blocks get the same values, so a routine that served one player alone would fail on
        // the other.
        for (uint32_t block : {P1, P2}) {
            m.write16(block + 246, c.w246);
            m.write8(block + 142, c.b142);
            m.write8(block + 140, c.b140);
            m.write8(block + 203, c.b203);
            m.write8(block + 206, c.b206);
            // $99 is a nonzero mark, which makes a clear of +144 visible as well as the absence of
            // one.
            m.write8(block + 144, 0x99);
        }
        ASSERT_TRUE(m.call(COUNT_DOWN_BOTH));
        ASSERT_TRUE(m.call(COUNT_UP_BOTH));
        // Each of the two calls covers player 1 and then player 2, and A4 is left on the second
        // block.
        EXPECT_EQ(m.a(4), P2);
        for (uint32_t block : {P1, P2}) {
            EXPECT_EQ(m.read16(block + 246), c.after246);
            EXPECT_EQ(m.read8(block + 142), c.after142);
            EXPECT_EQ(m.read8(block + 144), c.clears144 ? 0 : 0x99);
        }
    }
}

// The contact tests with test_object_boxes answering contact or not per (attacker, defender)
// pair and the contact handler stood in through the handler table.
struct ContactRun {
    GameMachine m;
    // The effects set below capture this object, so a ContactRun has to stay where it was built
    // and must not be copied or moved.
    ActorServices s{m, {TEST_OBJECT_BOXES, PRINT_PAIR_NUMBERS, TEST_BOX_RECORD, 0x0FE000}};
    std::vector<std::pair<uint32_t, uint32_t>> touching;  // (A4, A3) pairs that report a contact
    std::vector<std::pair<uint32_t, uint32_t>> tested;
    // The handler's D0 decides whether the contact counts: nonzero registers it, while 0 leaves
    // the frame without a result.
    uint32_t handler_result = 0xFFFFFFFF;

    ContactRun() {
        std::vector<uint16_t> table;
        // All 28 entries become $000FE000, so whichever box kind the dispatch reads, it lands on
        // the one replaced handler.
        for (int i = 0; i < 28; ++i) table.insert(table.end(), {0x000F, 0xE000});
        m.patch_rom(HANDLERS, table);
        s.effects[TEST_OBJECT_BOXES] = [this](GameMachine& g) {
            // The pair is recorded before the answer is worked out, so misses appear in the list
            // too and the order of the tests can be compared.
            tested.push_back({g.a(4), g.a(3)});
            bool hit = false;
            for (auto p : touching) hit |= p == std::make_pair(g.a(4), g.a(3));
            // A set Z flag means contact. The same convention holds for TEST_BOX_RECORD, whose
            // effect below clears Z so that the push-apart makes its call but moves nobody.
            g.flag(FLAG_Z) = hit;
            g.a(1) = 0x101000;  // the defender's record
            g.a(2) = 0x101008;
        };
        s.effects[0x0FE000] = [this](GameMachine& g) { g.d(0) = handler_result; };
        s.effects[TEST_BOX_RECORD] = [](GameMachine& g) { g.flag(FLAG_Z) = 0; };
        m.write8(P1 + PLAYER_INDEX, 0);
        m.write8(P2 + PLAYER_INDEX, 1);
        m.write8(SLOT3 + PLAYER_INDEX, 3);
        m.write8(SLOT4 + PLAYER_INDEX, 3);
        // A fighter with +180 at zero is not tested as a defender, so both start at 1 to make them
        // reachable.
        m.write8(P1 + 180, 1);
        m.write8(P2 + 180, 1);
    }
};

// +183 is a side's request for a test, and +160 of the opposing player says whether that player's
// partner is tested first. A contact with the partner ends that side's check before the fighter is
// reached.
TEST(PairChecks, EachSideAgainstThePartnerFirstThenTheFighter) {
    struct Case {
        uint8_t p1_183, p2_183, p1_160, p2_160;
        std::vector<std::pair<uint32_t, uint32_t>> touching;
        std::vector<std::pair<uint32_t, uint32_t>> tested;
    };
    // In the first row both partners are enabled but nobody made a request, so nothing is tested.
    // In the last row player 1's contact does not suppress player 2's own test, so the two pairs
    // are tested in turn.
    const Case cases[] = {
        {0, 0, 1, 1, {}, {}},
        {1, 0, 0, 0, {}, {{P1, P2}}},
        {1, 0, 0, 1, {}, {{P1, SLOT4}, {P1, P2}}},
        {1, 0, 0, 1, {{P1, SLOT4}}, {{P1, SLOT4}}},
        {0, 1, 1, 0, {}, {{P2, SLOT3}, {P2, P1}}},
        {0, 1, 1, 0, {{P2, SLOT3}}, {{P2, SLOT3}}},
        {1, 1, 0, 0, {{P1, P2}}, {{P1, P2}, {P2, P1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.p1_183) << int(c.p2_183) << int(c.p1_160) << int(c.p2_160));
        ContactRun r;
        r.touching = c.touching;
        r.m.write8(P1 + 183, c.p1_183);
        r.m.write8(P2 + 183, c.p2_183);
        r.m.write8(P1 + 160, c.p1_160);
        r.m.write8(P2 + 160, c.p2_160);
        // The stale $55 proves that the result is cleared at the start of each run; otherwise it
        // would survive in the rows without a contact and block the push-apart.
        r.m.write8(CONTACT_RESULT, 0x55);
        r.m.a(4) = 0x123456;
        ASSERT_TRUE(r.m.call(RUN_STEPS));
        EXPECT_EQ(r.tested, c.tested);
        // The requests are used up whether or not a test hit, so they have to be set again for the
        // next frame.
        EXPECT_EQ(r.m.read8(P1 + 183), 0);
        EXPECT_EQ(r.m.read8(P2 + 183), 0);
        EXPECT_EQ(r.m.read8(CONTACT_RESULT), c.touching.empty() ? 0 : 0xFF);
        // The steps move A4 between the fighters but give the caller its own value back.
        EXPECT_EQ(r.m.a(4), 0x123456u);
        // print_object_pair_numbers with player 2, and the push-apart only without a contact
        EXPECT_EQ(r.s.recorder.calls()[0].routine, PRINT_PAIR_NUMBERS);
        EXPECT_EQ(r.s.recorder.calls()[0].a(4), P2);
        const auto routines = r.s.targets();
        // The box record test is called by the push-apart, so its presence among the targets tells
        // that the step got past its guards.
        const bool pushed = std::find(routines.begin(), routines.end(), TEST_BOX_RECORD) != routines.end();
        EXPECT_EQ(pushed, c.touching.empty());
    }
}

// Attacker byte +175 stops the side before any test. On the defenders, a nonzero +168 on either
// one, a nonzero +229 on the partner or a zero +180 on the fighter removes just that defender, and
// the other one is still tested.
TEST(PairChecks, DefenderAndAttackerBytesStopTheTest) {
    struct Case {
        uint8_t p1_175, p2_168, p2_180, slot4_168, slot4_229;
        std::vector<std::pair<uint32_t, uint32_t>> tested;
    };
    // No pair is set as touching here, so an allowed partner test misses and goes on to the
    // fighter. A list that ends at SLOT4 therefore means that player 2 was refused by its own
    // bytes.
    const Case cases[] = {
        {1, 0, 1, 0, 0, {}},
        {0, 1, 1, 0, 0, {{P1, SLOT4}}},
        {0, 0, 0, 0, 0, {{P1, SLOT4}}},
        {0, 0, 1, 1, 0, {{P1, P2}}},
        {0, 0, 1, 0, 2, {{P1, P2}}},
    };
    for (const Case& c : cases) {
        ContactRun r;
        r.m.write8(P1 + 183, 1);
        r.m.write8(P2 + 160, 1);
        r.m.write8(P1 + 175, c.p1_175);
        r.m.write8(P2 + 168, c.p2_168);
        r.m.write8(P2 + 180, c.p2_180);
        r.m.write8(SLOT4 + 168, c.slot4_168);
        r.m.write8(SLOT4 + 229, c.slot4_229);
        ASSERT_TRUE(r.m.call(CHECK_P1));
        EXPECT_EQ(r.tested, c.tested);
        // The request is cleared even in the row where +175 stops the side at once.
        EXPECT_EQ(r.m.read8(P1 + 183), 0);
    }
}

// Player 2's attack: player 1's +168 keeps it out of the defender test as well.
TEST(PairChecks, PlayerOnesDefenderByteStopsPlayerTwosTest) {
    // Player 1's +160 stays 0, so SLOT3 is left out and the expected list depends on +168 alone.
    for (uint8_t p1_168 : {0, 1}) {
        SCOPED_TRACE(int(p1_168));
        ContactRun r;
        r.m.write8(P2 + 183, 1);
        r.m.write8(P1 + 168, p1_168);
        r.m.write8(P1 + 180, 1);
        ASSERT_TRUE(r.m.call(CHECK_P2));
        const std::vector<std::pair<uint32_t, uint32_t>> expected =
            p1_168 ? std::vector<std::pair<uint32_t, uint32_t>>{} : std::vector<std::pair<uint32_t, uint32_t>>{{P2, P1}};
        EXPECT_EQ(r.tested, expected);
        EXPECT_EQ(r.m.read8(P2 + 183), 0);
    }
}

// The dispatch sets the player's contact flag before it jumps to the handler, so the flag stays
// set even when the handler returns 0. The frame result remains 0 in that case, and the push-apart
// runs as the last step.
TEST(PairChecks, AnIgnoredContactStillPushesApart) {
    ContactRun r;
    r.handler_result = 0;
    r.touching = {{P1, P2}};
    r.m.write8(P1 + 183, 1);
    ASSERT_TRUE(r.m.call(RUN_STEPS));
    EXPECT_EQ(r.m.read8(CONTACT_RESULT), 0);
    EXPECT_EQ(r.s.targets().back(), TEST_BOX_RECORD);
    EXPECT_EQ(r.m.read8(CONTACT_FLAG), 1);  // the dispatch marked player 1
}

// The partners are tested in one direction, SLOT3 as the attacker and SLOT4 as the defender. That
// is why +175 matters on SLOT3 and +168 on SLOT4, and why a single test is expected.
TEST(PairChecks, PartnersNeedBothSideFlagsAndBothRequests) {
    struct Case {
        uint8_t p1_160, p2_160, s3_183, s4_183, s3_175, s4_168;
        bool tested;
    };
    const Case cases[] = {{1, 1, 1, 1, 0, 0, true}, {0, 1, 1, 1, 0, 0, false}, {1, 0, 1, 1, 0, 0, false},
                          {1, 1, 1, 0, 0, 0, false}, {1, 1, 1, 1, 1, 0, false}, {1, 1, 1, 1, 0, 1, false}};
    for (const Case& c : cases) {
        ContactRun r;
        r.touching = {{SLOT3, SLOT4}};
        r.m.write8(P1 + 160, c.p1_160);
        r.m.write8(P2 + 160, c.p2_160);
        r.m.write8(SLOT3 + 183, c.s3_183);
        r.m.write8(SLOT4 + 183, c.s4_183);
        r.m.write8(SLOT3 + 175, c.s3_175);
        r.m.write8(SLOT4 + 168, c.s4_168);
        r.m.write8(0x101000, 0x21);
        r.m.write8(0x101008, 0x22);
        ASSERT_TRUE(r.m.call(CHECK_PARTNERS));
        EXPECT_EQ(r.tested.size(), c.tested ? 1u : 0u);
        // Both requests are cleared in all the rows, including those where a missing side flag or
        // request prevented the test.
        EXPECT_EQ(r.m.read8(SLOT3 + 183), 0);
        EXPECT_EQ(r.m.read8(SLOT4 + 183), 0);
        EXPECT_EQ(r.m.read8(SLOT3 + 229), c.tested ? 5 : 0);  // linked by contact_link_both_kind5
        // A link between the partners leaves the frame result at 0, so it does not keep the two
        // fighters from being pushed apart.
        EXPECT_EQ(r.m.read8(CONTACT_RESULT), 0);
    }
}

// Both fighters' body boxes from one table row each, and the overlap reported.
struct PushRun {
    GameMachine m;
    ActorServices s{m, {TEST_BOX_RECORD}};
    bool overlap = true;
    PushRun(int8_t extent1, int8_t extent2) {
        // The flag is read at the time of the call, so a test can change overlap after
        // construction and before it calls the routine.
        s.effects[TEST_BOX_RECORD] = [this](GameMachine& g) { g.flag(FLAG_Z) = overlap; };
        // A record is eight bytes long and its offset is the type times 8. Two different types
        // give each fighter a record of its own, at +8 and +16.
        m.write16(P1 + TYPE, 1);
        m.write16(P2 + TYPE, 2);
        // Ground table $0648EE: type 1's record with its extents at bytes 3 and 4.
        // Both extent bytes (3 and 4) alike: which one faces the other fighter does not matter here.
        const uint8_t b1 = static_cast<uint8_t>(extent1), b2 = static_cast<uint8_t>(extent2);
        // The ROM is patched in big-endian words: the low byte of the second word is byte 3 and
        // the high byte of the third is byte 4.
        m.patch_rom(0x0648EE + 8, {0x0000, b1, static_cast<uint16_t>(b1 << 8), 0});
        m.patch_rom(0x0648EE + 16, {0x0000, b2, static_cast<uint16_t>(b2 << 8), 0});
        m.write8(P1 + 106, 0x80);  // index = not_mirrored (0): byte 3
        m.write8(P2 + 106, 0x00);  // index = not_mirrored (0): byte 3
    }
};

// Positions at +32 are 16.16 fixed point and an extent byte counts in units of 4.0. The overlap is
// four times the sum of the extents less the distance, and each fighter moves by half of it.
TEST(PushApart, HalfTheOverlapEachWay) {
    {
        // Extents 3 and 2 reach 20.0 and the fighters stand 14.0 apart, which leaves 6.0 of
        // overlap. Player 1 goes from 16.0 to 13.0 and player 2 from 30.0 to 33.0.
        PushRun r(3, 2);
        r.m.write32(P1 + 32, 0x00100000);
        r.m.write32(P2 + 32, 0x001E0000);
        ASSERT_TRUE(r.m.call(PUSH_APART));
        EXPECT_EQ(r.m.read32(P1 + 32), 0x000D0000u);
        EXPECT_EQ(r.m.read32(P2 + 32), 0x00210000u);
    }
    {
        PushRun r(3, 2);
        r.m.write32(P1 + 32, 0x00100000);
        r.m.write32(P2 + 32, 0x001D0000);
        ASSERT_TRUE(r.m.call(PUSH_APART));
        EXPECT_EQ(r.m.read32(P1 + 32), 0x000C8000u);  // 7.0 of overlap: 3.5 each
        EXPECT_EQ(r.m.read32(P2 + 32), 0x00208000u);
    }
    {
        // The reach is 4.0 + 4.0 with no distance to subtract, so each fighter moves 4.0. A tie
        // needs this fixed choice of direction, or the two would have no side to part to.
        PushRun r(1, 1);  // equal positions: no exchange, player 1 moves left
        r.m.write32(P1 + 32, 0x00400000);
        r.m.write32(P2 + 32, 0x00400000);
        ASSERT_TRUE(r.m.call(PUSH_APART));
        EXPECT_EQ(r.m.read32(P1 + 32), 0x003C0000u);
        EXPECT_EQ(r.m.read32(P2 + 32), 0x00440000u);
    }
    {
        // The routine orders the fighters by position, so here player 2 is the one moved left. The
        // byte $F8 is -8 and counts by its magnitude.
        PushRun r(2, -8);  // player 2 on the left: its record's $F8 counts as 32.0
        r.m.write32(P1 + 32, 0x00500000);
        r.m.write32(P2 + 32, 0x00300000);
        ASSERT_TRUE(r.m.call(PUSH_APART));
        // 8.0 + 32.0 - 32.0 = 8.0 of overlap
        EXPECT_EQ(r.m.read32(P2 + 32), 0x002C0000u);
        EXPECT_EQ(r.m.read32(P1 + 32), 0x00540000u);
    }
    {
        // The fighters are 1.0 apart with a reach of 20.0, yet nothing moves: the box record test
        // has to report an overlap before the extents are used.
        PushRun r(3, 2);
        r.overlap = false;
        r.m.write32(P1 + 32, 0x00100000);
        r.m.write32(P2 + 32, 0x00110000);
        ASSERT_TRUE(r.m.call(PUSH_APART));
        EXPECT_EQ(r.m.read32(P1 + 32), 0x00100000u);
        EXPECT_EQ(r.m.read32(P2 + 32), 0x00110000u);
    }
}

// Each fighter's whole height long picks its own table: a height in the upper word alone is in the air.
TEST(PushApart, EachFightersHeightPicksItsTable) {
    constexpr uint32_t GROUND = 0x0648EE, AIR = 0x0649CE;
    struct Case {
        uint32_t height1, height2;
        uint32_t table1, table2;
    };
    const Case cases[] = {
        {0, 0, GROUND, GROUND},
        {0x00010000, 0, AIR, GROUND},
        {0, 0x00010000, GROUND, AIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.height1 << " " << c.height2);
        PushRun r(3, 2);
        // $00010000 has a zero low word, so a test of that word alone would wrongly take the
        // fighter for one on the ground.
        r.m.write32(P1 + 40, c.height1);
        r.m.write32(P2 + 40, c.height2);
        r.m.write32(P1 + 36, 0x00208000);  // the longs beside the height are not zero
        r.m.write32(P2 + 36, 0x00208000);
        r.m.write32(P1 + 44, 0x00008000);
        r.m.write32(P2 + 44, 0x00008000);
        ASSERT_TRUE(r.m.call(PUSH_APART));
        ASSERT_EQ(r.s.targets(), std::vector<uint32_t>{TEST_BOX_RECORD});
        const services::ServiceCall& test = r.s.recorder.calls()[0];
        // Both positions are 0, so no exchange takes place: A2 holds the record of player 1 as the
        // left fighter and A1 that of player 2 as the right one.
        EXPECT_EQ(test.a(2), c.table1 + 8);   // type 1
        EXPECT_EQ(test.a(1), c.table2 + 16);  // type 2
    }
}

// A nonzero frame result or a nonzero +234 on either fighter ends the step before the boxes are
// compared. The value $80 shows that the top bit of +234 counts as well.
TEST(PushApart, GuardsOnTheFrameResultAndByte234) {
    for (int guard = 0; guard < 3; ++guard) {
        PushRun r(3, 2);
        if (guard == 0) r.m.write8(CONTACT_RESULT, 1);
        if (guard == 1) r.m.write8(P1 + 234, 1);
        if (guard == 2) r.m.write8(P2 + 234, 0x80);
        ASSERT_TRUE(r.m.call(PUSH_APART));
        EXPECT_TRUE(r.s.targets().empty()) << guard;
    }
}

// Bit 7 of +106 and the mirror byte +113 together choose the extent, and changing either one
// switches between bytes 3 and 4. The left and right fighters use opposite senses because their
// facing edges are on opposite sides.
TEST(PushApart, ExtentIndexByFrameFlagAndMirroring) {
    struct Case {
        uint8_t flags1, mirror1, flags2, mirror2;
        int byte1, byte2;  // which extent byte of each record is used
    };
    const Case cases[] = {{0x80, 0, 0x00, 0, 3, 3}, {0x80, 1, 0x00, 1, 4, 4}, {0x00, 0, 0x80, 0, 4, 4},
                          {0x00, 1, 0x80, 1, 3, 3}};
    for (const Case& c : cases) {
        PushRun r(0, 0);
        // The values 1, 4, 2 and 8 give a different sum for every pairing. Bytes 3 and 3 give 4 *
        // 3 = 12.0, bytes 4 and 4 give 48.0, and a mixed choice would give 36.0 or 24.0.
        r.m.patch_rom(0x0648EE + 8, {0x0000, 0x0001, 0x0400, 0});   // bytes 3, 4 of type 1: 1, 4
        r.m.patch_rom(0x0648EE + 16, {0x0000, 0x0002, 0x0800, 0});  // type 2: 2, 8
        r.m.write8(P1 + 106, c.flags1);
        r.m.write8(P1 + 113, c.mirror1);
        r.m.write8(P2 + 106, c.flags2);
        r.m.write8(P2 + 113, c.mirror2);
        r.m.write32(P1 + 32, 0x00100000);
        r.m.write32(P2 + 32, 0x00100000);
        ASSERT_TRUE(r.m.call(PUSH_APART));
        const uint32_t sum = 4u * ((c.byte1 == 3 ? 1 : 4) + (c.byte2 == 3 ? 2 : 8));
        // The fighters start at the same place, so the distance between them afterwards is the
        // whole overlap, with no need to look at the halves.
        EXPECT_EQ(r.m.read32(P2 + 32) - r.m.read32(P1 + 32), sum << 16);
    }
}

// These entries skip the ordering and the box test, so the caller has to supply the fighters in A3
// and A4 and their records in A1 and A2. D2 selects the left fighter's extent and D3 the right
// one's.
TEST(PushApart, EntriesInsideTheExtentSteps) {
    struct Case {
        uint32_t entry;
        uint32_t d0, d1, d2, d3;
        uint32_t moved;  // each fighter's share of the overlap
    };
    const Case cases[] = {
        {PUSH_INSIDE, 4, 4, 0, 0, 0x00060000},          // 8.0 + 4.0, after the OR into the record
        {PUSH_MASK, 0, 0, 0xFF01, 0x0102, 0x000C0000},  // D2 masked to 1: byte 4 (20.0) + 4.0
        {PUSH_NEG, 0, 0, 0xFE, 0, 0x00060000},          // $FE negated: 8.0 + 4.0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(1) = 0x101000;  // the right fighter's record
        m.a(2) = 0x101100;  // the left fighter's
        m.a(3) = P2;
        m.a(4) = P1;
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        m.d(3) = c.d3;
        m.write8(0x101000 + 3, 1);
        m.write16(0x101004, 0x1000);
        m.write8(0x101100 + 3, 2);
        m.write8(0x101100 + 4, 5);
        m.write32(P1 + 32, 0x00500000);
        m.write32(P2 + 32, 0x00500000);
        ASSERT_TRUE(m.call(c.entry));
        // Entering at PUSH_INSIDE adds the bits $0242 to the word at +4 of A1's record, $1000
        // becoming $1242. The other two entries lie beyond that write and leave the word alone.
        EXPECT_EQ(m.read16(0x101004), c.entry == PUSH_INSIDE ? 0x1242 : 0x1000);
        EXPECT_EQ(m.read32(P1 + 32), 0x00500000u - c.moved);
        EXPECT_EQ(m.read32(P2 + 32), 0x00500000u + c.moved);
    }
}

// On the ground the attack bits in D1 choose the table and D2 is ignored; in the air it is the
// other way round. The five tables are $70 bytes apart, which is room for fourteen records of
// eight bytes.
TEST(SelectBoxRecord, TableByHeightAndStateBits) {
    struct Case {
        uint32_t height, attack_bits, attack_data;
        uint32_t table;
    };
    // $E3FF1FBB is the complement of $1C00E044, the ground bits that matter: $E000 leads to
    // $064A3E and $1C000044 to $06495E. In the air, $00003FFF in D2 keeps the plain table while
    // $00004000 or $00800000 selects $064AAE. Any nonzero height counts as in the air, including 1
    // and a negative one.
    const Case cases[] = {
        {0, 0, 0xFFFFFFFF, 0x0648EE},          {0, 0x00002000, 0, 0x064A3E},
        {0, 0x00008000, 0, 0x064A3E},          {0, 0x04000000, 0x00FFC000, 0x06495E},
        {0, 0x00000044, 0x0000E000, 0x06495E}, {0, 0xE3FF1FBB, 0, 0x0648EE},
        {1, 0x1C000044, 0x00003FFF, 0x0649CE}, {0xFFFF0000, 0, 0x00004000, 0x064AAE},
        {0x00010000, 0x0000E000, 0x00800000, 0x064AAE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.height << " " << c.attack_bits << " " << c.attack_data);
        GameMachine m;
        // The type is in the low word alone. It is multiplied by 8 as a word, 3 becoming $18, and
        // the $1234 above it has to come through unchanged.
        m.d(0) = 0x12340003;
        m.d(1) = c.attack_bits;
        m.d(2) = c.attack_data;
        m.d(3) = c.height;
        ASSERT_TRUE(m.call(SELECT_BOX));
        EXPECT_EQ(m.a(0), c.table + 24);
        EXPECT_EQ(m.d(0), 0x12340018u);
    }
}

// Each player has an eight-byte entry at CONTACT_BOXES: the first long is its box as an attacker
// and the second its box as a defender. A contact writes one long in each entry, so contacts in
// opposite directions do not overwrite each other.
TEST(ContactRegistration, StoreBoxesByPlayer) {
    for (bool player_2_attacks : {true, false}) {
        SCOPED_TRACE(player_2_attacks);
        GameMachine m;
        m.a(4) = player_2_attacks ? P2 : P1;
        m.a(3) = player_2_attacks ? P1 : P2;
        m.a(2) = 0x00064900;
        m.a(1) = 0x00064A00;
        m.write8(P2 + PLAYER_INDEX, 1);
        m.write8(P1 + PLAYER_INDEX, 0);
        ASSERT_TRUE(m.call(STORE_BOXES));
        const uint32_t attacker = player_2_attacks ? 8 : 0, defender = player_2_attacks ? 0 : 8;
        EXPECT_EQ(m.read32(CONTACT_BOXES + attacker), 0x00064900u);     // the attacker's box
        EXPECT_EQ(m.read32(CONTACT_BOXES + defender + 4), 0x00064A00u); // the defender's box
        EXPECT_EQ(m.read32(CONTACT_BOXES + defender), 0u);
        EXPECT_EQ(m.read32(CONTACT_BOXES + attacker + 4), 0u);
    }
}

TEST(ContactRegistration, DispatchMarksThePlayerAndJumpsByTheLowFiveBits) {
    // $25 and $05 must reach the same handler because the upper three bits are masked off. $1B is
    // 27, the last of the 28 entries.
    for (uint8_t kind : {0x05, 0x25, 0x1B}) {
        GameMachine m;
        std::vector<uint16_t> table;
        // The targets are spaced 16 bytes apart, so the address reached identifies the index: kind
        // 5 goes to $0FE050 and kind $1B to $0FE1B0.
        for (uint16_t i = 0; i < 28; ++i) table.insert(table.end(), {0x000F, static_cast<uint16_t>(0xE000 + 16 * i)});
        m.patch_rom(HANDLERS, table);
        const uint32_t target = 0x0FE000 + 16u * (kind & 0x1F);
        ActorServices s{m, {target}};
        m.a(4) = P2;
        m.a(1) = 0x101000;
        m.write8(P2 + PLAYER_INDEX, 1);
        m.write8(0x101000, kind);
        ASSERT_TRUE(m.call(DISPATCH));
        EXPECT_EQ(s.targets(), std::vector<uint32_t>{target}) << int(kind);
        // The dispatch jumps instead of calling, so the handler returns straight to the caller of
        // the dispatch and its D0 and flags arrive there untouched.
        EXPECT_EQ(s.calls()[0].return_address, GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.read8(CONTACT_FLAG + 1), 1);
        EXPECT_EQ(m.read8(CONTACT_FLAG), 0);
    }
}

// The handlers with A4 the attacker, A3 the defender, A2 and A1 their records, and the class
// tables of attacker type 3 (class 1, its table at $101200).
struct HandlerRun {
    GameMachine m;
    HandlerRun(uint8_t attacker_kind, uint8_t defender_kind, uint8_t class_value) {
        m.a(4) = P1;
        m.a(3) = P2;
        m.a(2) = 0x101000;
        m.a(1) = 0x101008;
        m.write8(0x101000, attacker_kind);
        m.write8(0x101008, defender_kind);
        m.write16(P1 + TYPE, 3);
        patch_byte(m, CLASSES + 3, 1);
        // The pointer is the long $00101200, which puts the class table in RAM, where the
        // constructor can write the one entry for the defender's kind.
        m.patch_rom(CLASS_TABLES + 4, {0x0010, 0x1200});
        m.write8(0x101200 + defender_kind, class_value);
        // Distinct nonzero values in +142 show which fighter's counter a handler clears and which
        // one it keeps.
        m.write8(P1 + 142, 0x33);
        m.write8(P2 + 142, 0x44);
    }
    struct Outcome {
        uint8_t attacker_142, defender_142, attacker_228, defender_229, attacker_230, defender_231;
        uint32_t attacker_156, defender_156;
        bool operator==(const Outcome&) const = default;
    };
    Outcome outcome() const {
        return {m.read8(P1 + 142), m.read8(P2 + 142), m.read8(P1 + 228), m.read8(P2 + 229),
                m.read8(P1 + 230), m.read8(P2 + 231), m.read32(P1 + 156), m.read32(P2 + 156)};
    }
};

// The test framework finds this function by its name and argument type and uses it to show an
// outcome in a failure message, in place of raw bytes.
void PrintTo(const HandlerRun::Outcome& o, std::ostream* os) {
    *os << std::hex << "{142 " << int(o.attacker_142) << "/" << int(o.defender_142) << " 228 " << int(o.attacker_228)
        << " 229 " << int(o.defender_229) << " 230 " << int(o.attacker_230) << " 231 " << int(o.defender_231)
        << " 156 " << o.attacker_156 << "/" << o.defender_156 << "}";
}

// Without a match the attacker's +142 is cleared and the handler's own number goes to +228 and
// +229. With a match the defender's +142 is cleared instead and both bytes become 6. Either way D0
// is -1 and Z is clear, which reports the contact as registered.
TEST(ContactHandlers, OutcomeByClassMatch) {
    struct Case {
        uint32_t handler;
        uint8_t attacker_kind, defender_kind, class_value;
        uint32_t attack_bits;
        HandlerRun::Outcome outcome;
    };
    const uint8_t K = 0x07;
    // The two CLASS_KIND2 rows without a match differ in the attack bits: one bit inside $00FC0000
    // gives the defender 2, and all the bits outside that mask still give it 3. KIND1 and KIND4
    // make no class check, so kind $13 with class 1 does not turn into 6 there. KIND4 also starts
    // after the steps that clear +142 and store the box kinds, so those bytes keep their values.
    const Case cases[] = {
        // no class match (the defender's box kind is not 20 and the attacker's not 19)
        {CLASS_KIND2, 0x03, K, 2, 0x00040000, {0, 0x44, 2, 2, 0x03, K, P2, 0}},
        {CLASS_KIND2, 0x03, K, 2, 0xFF03FFFF, {0, 0x44, 2, 3, 0x03, K, P2, 0}},
        {CLASS_KIND2_ENTRY, 0x03, K, 2, 0, {0, 0x44, 2, 3, 0x03, K, P2, 0}},
        {CLASS_KIND4, 0x03, K, 1, 0, {0, 0x44, 4, 4, 0x03, K, P2, 0}},
        {CLASS_KIND5, 0x03, K, 1, 0, {0, 0x44, 5, 5, 0x03, K, P2, P1}},
        // a match: the attacker's kind 19 expects class 1
        {CLASS_KIND2, 0x13, K, 1, 0, {0x33, 0, 6, 6, 0x13, K, P2, 0}},
        {CLASS_KIND4, 0x13, K, 1, 0, {0x33, 0, 6, 6, 0x13, K, P2, 0}},
        {CLASS_KIND5, 0x13, K, 1, 0, {0x33, 0, 6, 6, 0x13, K, P2, 0}},
        // kind 19 expects class 1 even when the defender's kind is 20
        {CLASS_KIND2, 0x13, 0x14, 2, 0x00FC0000, {0, 0x44, 2, 2, 0x13, 0x14, P2, 0}},
        {CLASS_KIND2, 0x03, 0x14, 2, 0x00FC0000, {0x33, 0, 6, 6, 0x03, 0x14, P2, 0}},
        {KIND1, 0x13, K, 1, 0, {0, 0x44, 1, 1, 0x13, K, P2, 0}},
        {KIND4, 0x13, K, 1, 0, {0x33, 0x44, 4, 4, 0, 0, P2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.handler << " kinds " << int(c.attacker_kind) << "/"
                                          << int(c.defender_kind) << " class " << int(c.class_value));
        HandlerRun r(c.attacker_kind, c.defender_kind, c.class_value);
        r.m.write32(P1 + ATTACK_BITS, c.attack_bits);
        ASSERT_TRUE(r.m.call(c.handler));
        EXPECT_EQ(r.outcome(), c.outcome);
        EXPECT_EQ(r.m.d(0), 0xFFFFFFFFu);
        EXPECT_EQ(ccr() & 0x04, 0);
    }
}

// Here both box kinds go to +231 of their own fighter and both get 5 at +229, whereas the other
// handlers use +230 and +228 on the attacker's side. The ignoring handler writes neither link nor
// kind; it returns 0 with Z set.
TEST(ContactHandlers, LinkBothAndIgnore) {
    HandlerRun r(0x0A, 0x0B, 0);
    ASSERT_TRUE(r.m.call(LINK_BOTH));
    EXPECT_EQ(r.m.read8(P1 + 231), 0x0A);
    EXPECT_EQ(r.m.read8(P2 + 231), 0x0B);
    EXPECT_EQ(r.m.read8(P1 + 229), 5);
    EXPECT_EQ(r.m.read8(P2 + 229), 5);
    EXPECT_EQ(r.m.read32(P1 + 156), P2);
    EXPECT_EQ(r.m.read32(P2 + 156), P1);
    EXPECT_EQ(r.m.d(0), 0xFFFFFFFFu);
    HandlerRun i(0x0A, 0x0B, 0);
    i.m.d(0) = 0x1234;
    ASSERT_TRUE(i.m.call(IGNORE));
    EXPECT_EQ(i.m.d(0), 0u);
    EXPECT_EQ(ccr() & 0x04, 0x04);
    EXPECT_EQ(i.m.read8(P1 + 228), 0);
}

// A match returns 0 with Z set. Attacker kind $13 looks for class 1 and, failing that, defender
// kind $14 looks for class 2. With neither kind the check ends without a match and D0 keeps the
// caller's $ABCD.
TEST(CheckContactClass, ClassTablesAndTheType5Guard) {
    struct Case {
        uint32_t entry;
        uint16_t type;
        uint8_t attacker_kind, defender_kind, class_value;
        uint32_t guard;
        uint32_t d1;  // the caller's D1 for the entry inside
        bool z;
        uint32_t d0;
    };
    // A failed comparison leaves the class that was read in D0, such as 2 in the second row, and a
    // type without a class gives -1. For type 5 a matching class is not enough: either bit of
    // $03000000 in the defender's long at +194 turns the match into a nonzero result.
    const Case cases[] = {
        {CHECK_CLASS, 3, 0x13, 0x30, 1, 0, 0, true, 0},
        {CHECK_CLASS, 3, 0x13, 0x30, 2, 0, 0, false, 2},
        {CHECK_CLASS, 3, 0x01, 0x14, 2, 0, 0, true, 0},
        {CHECK_CLASS, 3, 0x01, 0x15, 2, 0, 0, false, 0xABCD},
        {CHECK_CLASS, 4, 0x13, 0x30, 1, 0, 0, false, 0xFFFFFFFF},  // no class table for type 4
        {CHECK_CLASS, 5, 0x13, 0x30, 1, 0x00FFFFFF, 0, true, 0},
        {CHECK_CLASS, 5, 0x13, 0x30, 1, 0x01000000, 0, false, 0x01000000},
        {CHECK_CLASS, 5, 0x13, 0x30, 1, 0x02000000, 0, false, 0x02000000},
        {CHECK_CLASS_ENTRY, 3, 0x01, 0x30, 7, 0, 7, true, 0},
        {CHECK_CLASS_ENTRY, 3, 0x13, 0x30, 7, 0, 1, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry << " type " << c.type << " kinds "
                                          << int(c.attacker_kind) << "/" << int(c.defender_kind));
        HandlerRun r(c.attacker_kind, c.defender_kind, c.class_value);
        r.m.write16(P1 + TYPE, c.type);
        patch_byte(r.m, CLASSES + 5, 1);  // type 5 shares class 1
        patch_byte(r.m, CLASSES + 4, 0);  // type 4 has none
        r.m.write32(P2 + 194, c.guard);
        r.m.d(0) = 0xABCD;
        r.m.d(1) = c.d1;
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ((ccr() & 0x04) != 0, c.z);
        EXPECT_EQ(r.m.d(0), c.d0);
    }
}

// The last steps on their own: the first keeps bits 24 and 25 of D0, so $0312FFFF becomes
// $03000000 with Z clear, and the second drops D0 entirely and sets Z.
TEST(CheckContactClass, TailEntries) {
    GameMachine m;
    m.d(0) = 0x0312FFFF;
    ASSERT_TRUE(m.call(MASK_GUARD));
    EXPECT_EQ(m.d(0), 0x03000000u);
    EXPECT_EQ(ccr() & 0x04, 0);
    m.d(0) = 0x12345678;
    ASSERT_TRUE(m.call(RETURN_ZERO));
    EXPECT_EQ(m.d(0), 0u);
    EXPECT_EQ(ccr() & 0x04, 0x04);
}

// The debug display: the caption and both fighters' words, with the queue services stood in.
TEST(ActionWordDisplay, QueuedOnlyWithBit5) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        GameMachine m;
        ActorServices s{m, {QUEUE_TEXT, QUEUE_HEX}};
        // $DF is every bit except bit 5, so the other debug switches together must not turn the
        // display on.
        m.write8(0x10E001, on ? 0x20 : 0xDF);
        m.write16(P1 + 96, 0x0123);
        m.write16(P1 + 98, 0x1234);
        m.write16(P2 + 96, 0x0ABC);
        m.write16(P2 + 98, 0x0001);
        m.a(4) = 0x100800;
        ASSERT_TRUE(m.call(PRINT));
        if (!on) {
            EXPECT_TRUE(s.targets().empty());
            EXPECT_EQ(m.a(4), 0x100800u);
            // Nothing was queued in this pass, so the checks below, which index the recorded
            // calls, have to be skipped.
            continue;
        }
        const auto& c = s.recorder.calls();
        ASSERT_EQ(c.size(), 5u);
        EXPECT_EQ(c[0].routine, QUEUE_TEXT);
        EXPECT_EQ(c[0].a(0), 0x0643A2u);
        EXPECT_EQ(c[0].word(REG_D0), 0x7F00);
        EXPECT_EQ(c[0].word(REG_D0 + 1), 6);
        EXPECT_EQ(c[0].word(REG_D0 + 2), 1);
        EXPECT_EQ(c[0].word(REG_D0 + 3), 0x719B);
        // Each fighter has a row, player 1 at $729B and player 2 $80 further on, with the word
        // from +96 first and the one from +98 in the next position.
        const uint16_t addresses[] = {0x729B, 0x729C, 0x731B, 0x731C};
        const uint16_t values[] = {0x0123, 0x1234, 0x0ABC, 0x0001};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c[1 + i].routine, QUEUE_HEX);
            EXPECT_EQ(c[1 + i].word(REG_D0 + 3), addresses[i]);
            EXPECT_EQ(c[1 + i].word(REG_D0 + 7), values[i]);
            EXPECT_EQ(c[1 + i].word(REG_D0 + 1), 2);
            EXPECT_EQ(c[1 + i].word(REG_D0), 0x7F00);
        }
        // Unlike the pass with the bit clear, a drawn display does not restore A4 and leaves it on
        // player 2.
        EXPECT_EQ(m.a(4), P2);
    }
}

// The routine tables run as ORI.B #imm,D5 and ORI.B #imm,D7 ahead of the display: longs $0005xxyy
// and $0007xxyy patched in so that the net effects are those of the entries.
TEST(ActionWordDisplay, RoutineTablesEnteredAsCode) {
    // $0007 followed by $1000 ORs zero into D7 and so changes nothing. With this filler in both
    // tables, the three longs set below are the only ones with an effect.
    std::vector<uint16_t> first, second;
    for (int i = 0; i < 28; ++i) first.insert(first.end(), {0x0007, 0x1000});
    for (int i = 0; i < 28; ++i) second.insert(second.end(), {0x0007, 0x1000});
    second[0] = 0x0005;
    second[1] = 0x1098;  // index 0: D5 |= $98
    second[3] = 0x1088;  // index 1: D7 |= $88
    second[29] = 0x1072;  // index 14: D7 |= $72
    // The first three entries lie in the first table and run through all of the second, collecting
    // $98 in D5 and $88 | $72 = $FA in D7. The last one enters at index 14 of the second table,
    // ($064308 - $0642D0) / 4, and picks up just the $72.
    const std::pair<uint32_t, uint32_t> expected[] = {{0x98, 0xFA}, {0x98, 0xFA}, {0x98, 0xFA}, {0x00, 0x72}};
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(TABLE_CODE[e]);
        GameMachine m;
        m.patch_rom(0x064260, first);
        m.patch_rom(0x0642D0, second);
        // The low bytes start at 0 so that they show exactly the bits ORed in, while the upper
        // three bytes check that the operations stay byte-sized.
        m.d(5) = 0x55555500;
        m.d(7) = 0x77777700;
        ASSERT_TRUE(m.call(TABLE_CODE[e]));  // debug bit clear: on into the display's RTS
        EXPECT_EQ(m.d(5), 0x55555500u | expected[e].first);
        EXPECT_EQ(m.d(7), 0x77777700u | expected[e].second);

        // A fresh machine with the same patches is used for the block check, so registers changed
        // by the run above cannot affect it.
        GameMachine v;
        v.patch_rom(0x064260, first);
        v.patch_rom(0x0642D0, second);
        expect_verified_block(v, TABLE_CODE[e]);
    }
}

}  // namespace
