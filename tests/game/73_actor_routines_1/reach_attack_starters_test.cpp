// The reach attack starters: the planned attack when the related object is within the reach of
// the pair of types and keeps +142 at the move's threshold, the fallback otherwise; the reach test,
// the threshold tests and the window move's set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "actor_routines_fixture.h"

namespace {

using namespace actor_routines;

// Calls each reach attack starter by address and checks whether it commits its attack or jumps to
// its fallback. A starter loads the values listed in Member into registers and joins a shared
// path: the reach test, the threshold test on the related object's +142, then the attack's set-up
// and COMMIT_STARTED_MOVE. A failure of either test leaves through the address in A1 instead.
// ReachRun builds the two objects and patches the reach and threshold tables, so that a test picks
// the outcome with four numbers. The two tests, the facing copy and the window move's set-up are
// also entered on their own.
struct Member {
    uint32_t entry;
    uint16_t hit_code, action;
    uint32_t flags, bits, fallback;
};
// Hit code, action and flags go together: 0x38 with 0xD7, 0x39 with 0xD9, 0x3A with 0xDC and 0x3D
// with 0xE7. Rows that share them differ in bits and fallback; bits is 0x10000000 exactly where
// the fallback is 0x064DB0 or 0x064DBC.
constexpr Member MEMBERS[] = {
    {0x064B1E, 0x38, 0xD7, 0x80000000, 0x80000000, 0x064DAA}, {0x064B3C, 0x38, 0xD7, 0x80000000, 0x80000000, 0x064DB6},
    {0x064B5A, 0x38, 0xD7, 0x80000000, 0x10000000, 0x064DB0}, {0x064B78, 0x38, 0xD7, 0x80000000, 0x80000000, 0x064DD4},
    {0x064BB4, 0x39, 0xD9, 0x40000000, 0x80000000, 0x064DAA}, {0x064BD2, 0x39, 0xD9, 0x40000000, 0x80000000, 0x064DB6},
    {0x064BF0, 0x39, 0xD9, 0x40000000, 0x80000000, 0x064DAA}, {0x064C0E, 0x39, 0xD9, 0x40000000, 0x10000000, 0x064DBC},
    {0x064C2C, 0x39, 0xD9, 0x40000000, 0x80000000, 0x064DC2}, {0x064C4A, 0x3A, 0xDC, 0x20000000, 0x80000000, 0x064DC2},
    {0x064C68, 0x3A, 0xDC, 0x20000000, 0x80000000, 0x064DAA}, {0x064CA4, 0x3D, 0xE7, 0x02000000, 0x80000000, 0x064DB6},
    {0x064CC2, 0x3D, 0xE7, 0x02000000, 0x10000000, 0x064DBC}, {0x064CE0, 0x3D, 0xE7, 0x02000000, 0x80000000, 0x064DC2},
    {0x064CFE, 0x3D, 0xE7, 0x02000000, 0x80000000, 0x064DCE}, {0x064D1C, 0x3D, 0xE7, 0x02000000, 0x80000000, 0x064DDA},
};
// The fallbacks and the move starts they jump to.
constexpr std::pair<uint32_t, uint32_t> FALLBACKS[] = {
    {0x064DAA, 0x033BBA}, {0x064DB0, 0x034332}, {0x064DB6, 0x033C26}, {0x064DBC, 0x0343D6},
    {0x064DC2, 0x038090}, {0x064DCE, 0x033E82}, {0x064DD4, 0x033E42}, {0x064DDA, 0x033C92}};
// INNER_064B28 lies 10 bytes into the first member. START_AT_BRA is the last four bytes of the
// member at 0x064BF0, just before the next one at 0x064C0E.
constexpr uint32_t INNER_064B28 = 0x064B28, START_AT_BRA = 0x064C0A, TEST_REACH = 0x064DE0;
constexpr uint32_t CHECK_142 = 0x0659DA, COMPARE_142 = 0x0659FE, START_REACTION_MOVE = 0x065A7E;
constexpr uint32_t REACH_BLOCKS = 0x064E42, THRESHOLDS = 0x065A0E, FIXED_THRESHOLD = 0x065A58;
constexpr uint32_t SPAWN_MOVE_CHILD = 0x068254, COMMIT_STARTED_MOVE = 0x034578;
constexpr uint32_t QUEUE_MOVE_SOUND_B = 0x070B52, QUEUE_TYPE_SOUND_LIST = 0x070F38;
constexpr uint32_t REACT_STATE_HANDLER_B = 0x060332, WINDOW_MOVE_START = 0x065AD2;

uint32_t fallback_target(uint32_t fallback) {
    for (auto [at, target] : FALLBACKS)
        if (at == fallback) return target;
    // Zero equals no target in the table, so an unlisted fallback makes the comparison in the
    // caller fail.
    return 0;
}

// The actor (type 2) and the related object (type 3) at a distance, with a reach block whose row
// for type 3 gives `reach` in every column, and thresholds of `threshold` for every move.
struct ReachRun {
    // Declared before s, which is built from it: members are initialised in declaration order.
    GameMachine m;
    // The last eight addresses are the fallback targets, listed so that a jump to one of them is
    // recorded like a call.
    ActorServices s{m, {CLEAR_ATTACK_STATE, SET_OBJECT_ACTION, SPAWN_MOVE_CHILD, COMMIT_STARTED_MOVE,
                        0x033BBA, 0x034332, 0x033C26, 0x0343D6, 0x038090, 0x033E82, 0x033E42, 0x033C92}};
    ReachRun(int16_t distance, int16_t reach, uint8_t threshold, uint8_t related_142) {
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        m.write16(ACTOR + TYPE, 2);
        m.write16(OTHER + TYPE, 3);
        m.write16(ACTOR + 32, 0x0100);
        // The sum is cut to a word, so a distance of 0x7FFF gives x = 0x80FF; a word subtraction
        // recovers the distance.
        m.write16(OTHER + 32, static_cast<uint16_t>(0x0100 + distance));
        // The table holds one long pointer per type, so type 2's is at byte 8, and the two words
        // form 0x00101000.
        m.patch_rom(REACH_BLOCKS + 8, {0x0010, 0x1000});  // type 2's block at $101000
        // A block has 16 bytes per related type, eight word columns each. Type 3's row therefore
        // starts at 0x101030.
        for (uint32_t col = 0; col < 8; ++col) m.write16(0x101000 + 3 * 16 + 2 * col, static_cast<uint16_t>(reach));
        // Thresholds are bytes but the patch takes words, so each word carries the value twice:
        // 0x10 becomes 0x1010.
        std::vector<uint16_t> bytes(8, static_cast<uint16_t>(threshold << 8 | threshold));
        m.patch_rom(THRESHOLDS + 16, bytes);  // type 2's row
        m.write8(OTHER + 142, related_142);
    }
    bool started() const {
        const auto t = s.targets();
        return std::find(t.begin(), t.end(), COMMIT_STARTED_MOVE) != t.end();
    }
};

TEST(ReachAttackStarters, EachMemberStartsItsAttackInReach) {
    for (const Member& member : MEMBERS) {
        SCOPED_TRACE(member.entry);
        // Both tests sit on their inclusive limits: a distance of 20 against a reach of 20, and
        // +142 equal to the threshold.
        ReachRun r(-20, 20, 0x10, 0x10);
        r.m.write8(ACTOR + 132, 0x80);
        // 0xFB has every bit set but bit 2, which would make the reach test refuse. Masking off
        // bits 5-7 leaves 0x1B.
        r.m.write8(ACTOR + 205, 0xFB);
        r.m.write32(ACTOR + 52, 0x12345678);
        fill_motion(r.m, 0);
        uint8_t byte_205_at_clear = 0;
        // Sampled at the moment of the call, because the later write of ATTACK_FLAGS covers +205
        // and hides what the mask did.
        r.s.effects[CLEAR_ATTACK_STATE] = [&](GameMachine& g) { byte_205_at_clear = g.read8(ACTOR + 205); };
        ASSERT_TRUE(r.m.call(member.entry));
        EXPECT_EQ(byte_205_at_clear, 0x1B);  // bits 5-7 cleared before the attack state is
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{CLEAR_ATTACK_STATE, SET_OBJECT_ACTION, SPAWN_MOVE_CHILD,
                                                        COMMIT_STARTED_MOVE}));
        EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, member.action);
        EXPECT_EQ(r.s.first(SPAWN_MOVE_CHILD).d0, 0u);
        // The commit routine is reached by a jump, so it returns straight to the starter's caller.
        EXPECT_EQ(r.s.first(COMMIT_STARTED_MOVE).return_address, GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), member.bits);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), member.flags);  // +205 ends 0 whatever the mask left
        EXPECT_EQ(r.m.read8(ACTOR + HIT_CODE), member.hit_code);
        // The seed was put in +132 alone; facing, +89 and +133 all take their value from it.
        EXPECT_EQ(r.m.read8(ACTOR + FACING), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 89), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
        EXPECT_EQ(r.m.read32(ACTOR + 52), 0u);
        EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
    }
}

// After the child is spawned the facing is copied with the reads the starter makes: +132 for
// +88, +132 again for +89, then +88 for +89 once more, before +133 and vel_x.
TEST(ReachAttackStarters, FacingCopiedFromItsSourcesInOrder) {
    GameMachine m;
    m.a(4) = ACTOR;
    // Four different bytes, so that the logged values tell which source each read used and whether
    // it came before or after a write.
    m.write8(ACTOR + 132, 0x80);
    m.write8(ACTOR + 88, 0x01);
    m.write8(ACTOR + 89, 0x02);
    m.write8(ACTOR + 133, 0x00);
    m.write32(ACTOR + 52, 0x12345678);
    const uint32_t stack = m.a(7);
    access_log_begin();
    m.run_block(0x064D8A);
    std::vector<LoggedAccess> seen;
    // Keeps accesses to +88 through +133. The clear of +52 falls outside that range and is checked
    // by its value further down.
    for (const LoggedAccess& a : end_access_log(stack, 8))
        if (a.addr >= ACTOR + 88 && a.addr <= ACTOR + 133) seen.push_back(a);
    // The second write of +89 stores the value already there, so memory alone cannot show it. The
    // read of +88 gives 0x80, not the seeded 0x01, which places it after the first copy.
    const std::vector<LoggedAccess> expected = {
        {false, ACTOR + 132, 0x80, 1}, {true, ACTOR + 88, 0x80, 1}, {false, ACTOR + 132, 0x80, 1},
        {true, ACTOR + 89, 0x80, 1},   {false, ACTOR + 88, 0x80, 1}, {true, ACTOR + 89, 0x80, 1},
        {true, ACTOR + 133, 0x80, 1},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(m.read32(ACTOR + 52), 0u);
    EXPECT_EQ(m.pc(), COMMIT_STARTED_MOVE);
}

TEST(ReachAttackStarters, OutOfReachOrUnderTheThresholdTakesTheFallback) {
    for (const Member& member : MEMBERS) {
        for (int variant = 0; variant < 2; ++variant) {
            SCOPED_TRACE(::testing::Message() << member.entry << " " << variant);
            // Each variant fails one test and passes the other: distance 21 against reach 20 with
            // threshold 0, then distance 20 in reach but +142 = 0x10 under a threshold of 0x11.
            ReachRun r(variant == 0 ? 21 : 20, 20, variant == 0 ? 0 : 0x11, 0x10);
            r.m.write8(ACTOR + 171, 0x55);
            ASSERT_TRUE(r.m.call(member.entry));
            // A single recorded target means that no part of the attack was started before the
            // refusal.
            EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{fallback_target(member.fallback)});
            EXPECT_EQ(r.m.read8(ACTOR + 171), 0x55);
            // A1 still holds the fallback address the member loaded, which is where the shared
            // path leaves to.
            EXPECT_EQ(r.m.a(1), member.fallback);
        }
    }
}

TEST(ReachAttackStarters, TheFallbacksJumpToTheMoveStarts) {
    for (auto [at, target] : FALLBACKS) {
        ReachRun r(0, 0, 0, 0);
        ASSERT_TRUE(r.m.call(at));
        EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{target});
        // The return address is the test's own, so the fallback jumps and adds no return of its
        // own.
        EXPECT_EQ(r.s.calls()[0].return_address, GameMachine::RETURN_SENTINEL);
    }
}

TEST(ReachAttackStarters, EntriesInsideAMemberAndAtItsBranch) {
    // Distance 5 with reach 20 and zero thresholds passes both tests, so the register values go
    // right through to the attack.
    ReachRun r(5, 20, 0, 0);
    r.m.d(0) = 0x00000001;
    r.m.d(6) = 0x00000001;
    r.m.d(7) = 0x0000003A;  // the caller's hit code
    // Register roles at this point: D4 ends up in ATTACK_BITS, D7 in HIT_CODE, D6 supplies the
    // action and A1 the fallback.
    r.m.d(4) = 0x00400000;
    r.m.d(5) = 0x00000010;
    r.m.a(1) = 0x064DC2;
    ASSERT_TRUE(r.m.call(INNER_064B28));
    EXPECT_EQ(r.m.d(6), 0xABu);  // D0 is used up by the reach test
    EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, 0xABu);  // D6 ORed with $AA
    EXPECT_EQ(r.m.read8(ACTOR + HIT_CODE), 0x3A);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00400000u);

    ReachRun b(100, 20, 0, 0);  // at the BRA.W: the shared test with the registers as they are
    // At distance 100 the reach test fails, so A1 alone decides the outcome: 0x064DB0 jumps on to
    // 0x034332.
    b.m.a(1) = 0x064DB0;
    ASSERT_TRUE(b.m.call(START_AT_BRA));
    EXPECT_EQ(b.s.targets(), std::vector<uint32_t>{0x034332u});
}

TEST(ReachTest, DistanceStateBitsAndTheColumn) {
    struct Case {
        int16_t distance, reach;
        uint8_t related_135, related_192, related_hit, own_205;
        uint16_t d7;
        bool in_reach;
    };
    // The limit is inclusive and holds on both sides. When the related +135 is non-zero, bit 2 of
    // its +192 must be set and its hit code must be 0; with +135 at 0 neither matters, as the row
    // with hit code 9 shows. Bit 2 of the actor's own +205 refuses by itself, while 0xFB, every
    // other bit, does not.
    const Case cases[] = {
        {20, 20, 0, 0, 0, 0, 0x38, true},     {-20, 20, 0, 0, 0, 0, 0x38, true},
        {21, 20, 0, 0, 0, 0, 0x38, false},    {-21, 20, 0, 0, 0, 0, 0x3F, false},
        {0, 0, 0, 0, 0, 0, 0x38, true},       {5, 20, 1, 0x04, 0, 0, 0x38, true},
        {5, 20, 1, 0xFB, 0, 0, 0x38, false},  {5, 20, 0x80, 0x04, 1, 0, 0x38, false},
        {5, 20, 0, 0, 9, 0, 0x38, true},      {5, 20, 0, 0, 0, 0x04, 0x38, false},
        {5, 20, 0, 0, 0, 0xFB, 0x38, true},   {0x7FFF, 0x7FFF, 0, 0, 0, 0, 0x38, true},
        {0, -1, 0, 0, 0, 0, 0x38, false},     // a negative limit: the signed test fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distance << " " << c.reach << " " << int(c.related_135) << " "
                                          << int(c.related_192) << " " << int(c.related_hit) << " " << int(c.own_205));
        ReachRun r(c.distance, c.reach, 0, 0);
        r.m.write8(OTHER + 135, c.related_135);
        r.m.write8(OTHER + 192, c.related_192);
        r.m.write8(OTHER + HIT_CODE, c.related_hit);
        r.m.write8(ACTOR + 205, c.own_205);
        r.m.d(7) = c.d7;
        ASSERT_TRUE(r.m.call(TEST_REACH));
        // The result is a full long, 0 or -1, and the Z flag agrees with it, so a caller can
        // branch without testing D1 again.
        EXPECT_EQ(r.m.d(1), c.in_reach ? 0u : 0xFFFFFFFFu);
        EXPECT_EQ((ccr() & 0x04) != 0, c.in_reach);
        // A3 is left on the related object whether or not it was in reach.
        EXPECT_EQ(r.m.a(3), OTHER);
    }
    // The column is D7 AND 7: only column 5 (D7 = $3D) is within reach here.
    ReachRun r(30, 20, 0, 0);
    // Distance 30 exceeds the 20 in the other columns but not this 40. D7 = 0x45 also selects
    // column 5, since 0x45 AND 7 is 5.
    r.m.write16(0x101000 + 3 * 16 + 2 * 5, 40);
    for (uint16_t d7 : {0x38, 0x3D, 0x45}) {
        r.m.d(7) = d7;
        ASSERT_TRUE(r.m.call(TEST_REACH));
        EXPECT_EQ(r.m.d(1), (d7 & 7) == 5 ? 0u : 0xFFFFFFFFu) << d7;
    }
}

TEST(ThresholdTests, PerMoveAndFixedThresholdAgainstRelated142) {
    struct Case {
        uint8_t threshold, related_142;
        bool met;
    };
    // The comparison is unsigned: 0xFF meets a threshold of 0x10, though as a signed byte it would
    // be -1. Equality counts as met.
    const Case cases[] = {{0x10, 0x10, true}, {0x10, 0x0F, false}, {0x00, 0x00, true},
                          {0x10, 0xFF, true}, {0xFF, 0xFF, true},  {0xFF, 0xFE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.threshold) << " " << int(c.related_142));
        ReachRun r(0, 0, 0, c.related_142);
        // A type has eight threshold bytes, indexed by hit code minus 0x38, so type 2 with 0x3B
        // reads byte 2 * 8 + 3 = 19.
        patch_byte(r.m, THRESHOLDS + 2 * 8 + (0x3B - 0x38), c.threshold);
        r.m.d(7) = 0x3B;
        ASSERT_TRUE(r.m.call(CHECK_142));
        // Here 0 means met and 1 means under, in D0; the reach test answers with 0 or -1 in D1.
        EXPECT_EQ(r.m.d(0), c.met ? 0u : 1u);
        EXPECT_EQ(r.m.a(3), OTHER);
        ReachRun f(0, 0, 0, c.related_142);
        patch_byte(f.m, FIXED_THRESHOLD, c.threshold);
        ASSERT_TRUE(f.m.call(COMPARE_142));
        EXPECT_EQ(f.m.d(0), c.met ? 0u : 1u);
        EXPECT_EQ((ccr() & 0x04) != 0, c.met);
    }
}

TEST(StartReactionMove, PreparesTheWindowMoveAndHandsItOver) {
    // A switch already waiting on the actor changes what is installed, but not the calls made or
    // the fields prepared.
    for (bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        GameMachine m;
        ActorServices s{m, {ADD_TO_DISPLAY_LIST, QUEUE_MOVE_SOUND_B, QUEUE_TYPE_SOUND_LIST, SET_TASK_HANDLER}};
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        m.write8(ACTOR + FACING, 0x80);
        for (uint32_t field : {182u, 186u, 235u, 245u}) m.write8(ACTOR + field, 0x77);
        // A recognisable old handler, so the pending case can show that it was left in place.
        m.write32(ACTOR + HANDLER, 0x00012345);
        if (pending) m.write32(ACTOR + PENDING, 0x80054321);
        ASSERT_TRUE(m.call(START_REACTION_MOVE));
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST, QUEUE_MOVE_SOUND_B, QUEUE_TYPE_SOUND_LIST,
                                                      SET_TASK_HANDLER}));
        EXPECT_EQ(m.read8(ACTOR + 89), 0x80);
        EXPECT_EQ(m.read8(ACTOR + 133), 0x80);
        EXPECT_EQ(m.read8(ACTOR + 175), 0xFF);
        for (uint32_t field : {182u, 186u, 235u, 245u}) EXPECT_EQ(m.read8(ACTOR + field), 0) << field;
        EXPECT_EQ(m.read32(ACTOR + ATTACK_FLAGS), 0x80000000u);
        EXPECT_EQ(m.a(3), OTHER);
        EXPECT_EQ(m.read32(ACTOR + HANDLER), pending ? 0x00012345u : REACT_STATE_HANDLER_B);
        // With a switch waiting, both longs stay untouched and that switch still takes effect.
        // Otherwise the shared handler is installed and WINDOW_MOVE_START waits in PENDING.
        EXPECT_EQ(m.read32(ACTOR + PENDING), pending ? 0x80054321u : WINDOW_MOVE_START);
    }
}

}  // namespace
