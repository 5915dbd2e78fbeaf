// The four reaction state handlers: waiting, starting, holding with its timer and releasing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Runs the reaction state handlers at their ROM addresses and checks the fighter's fields and the
// recorded calls afterwards. Byte +170 of P1 holds the state: 0 waits, an attack moves it to 1, a
// direction change or the animation's end to 2, and an expired timer in +172 to 3, from where it
// returns to 2 or ends at 0. The tests do not chain these steps; they set up the fields for one
// state, run its handler once and compare.
constexpr uint32_t WAIT = 0x0328DA, START = 0x03292C, START_ORI = 0x032938, HOLD = 0x03296A, RELEASE = 0x0329F6;
// The table's four longs end at 0x0328D7 and one more word follows before WAIT, so a run started
// here falls through into the wait handler.
constexpr uint32_t TABLE_ENTRY = 0x0328C8;
constexpr uint32_t BY_DIRECTION = 0x0329CC, FROM_TABLE = 0x0329D2, SELECT = 0x03237C, SET_ACTION = 0x00E9DC;

struct Reacting : Fighters {
    Reacting() {
        record({BY_DIRECTION, FROM_TABLE, SELECT});
        // Stores the low word of D0 in +96 of the object in A4, which lets the release test see
        // which action was asked for.
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
        m.a(3) = P2;
        // Starting from a non-zero velocity makes a handler that clears +52 distinguishable from
        // one that leaves it alone.
        m.write32(P1 + 52, 0x00030000);
    }
    void attack(uint8_t b160, uint8_t hit_code) {
        m.write8(P2 + 160, b160);
        m.write8(P2 + 180, hit_code);
    }
    // The handlers compare +128 with +129, so equal bytes are the steady case and 3 against 4 is a
    // change.
    void direction(bool changed) {
        m.write8(P1 + 128, 3);
        m.write8(P1 + 129, changed ? 4 : 3);
    }
};

TEST(ReactionHandlers, WaitStartsOnAnAttack) {
    struct Case {
        uint8_t b160, hit;
        uint32_t bits;
        std::vector<uint32_t> calls;
        uint8_t state;
        uint32_t vel;
    };
    // A non-zero +160 enters state 1 and clears the velocity, while the rows with just a hit code
    // enter state 1 and keep it. Bit 28 with no attack stays in state 0 but selects and sets an
    // action; with hit code 5 the same bit no longer does so.
    const Case cases[] = {
        {0, 0, 0, {}, 0, 0x30000},
        {0, 0, 0x10000000, {SELECT, SET_ACTION}, 0, 0x30000},
        {1, 0, 0, {BY_DIRECTION}, 1, 0},
        {0, 0x80, 0x00400000, {BY_DIRECTION}, 1, 0x30000},
        {0, 5, 0x10200000, {BY_DIRECTION}, 1, 0x30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.b160) << " " << int(c.hit) << " " << std::hex << c.bits);
        Reacting r;
        r.attack(c.b160, c.hit);
        r.m.write32(P1 + 190, c.bits);
        // The preset 9 shows that the timer is reset on entering state 1 and is left alone
        // otherwise.
        r.m.write8(P1 + 172, 9);
        ASSERT_TRUE(r.m.call(WAIT));
        EXPECT_EQ(r.targets(), c.calls);
        EXPECT_EQ(r.m.read8(P1 + 170), c.state);
        EXPECT_EQ(r.m.read8(P1 + 172), c.state ? 0 : 9);
        EXPECT_EQ(r.m.read32(P1 + 52), c.vel);
        EXPECT_EQ(r.m.read8(P1 + 127), c.calls.size() == 2 ? 0x40 : 0);
    }
}

TEST(ReactionHandlers, StartMovesOnOnADirectionChangeOrTheAnimationEnd) {
    struct Case {
        bool changed;
        uint8_t anim;
        bool moves;
    };
    // The pair 0x80 and 0x7F shows that bit 7 of +126 marks the animation's end and the lower bits
    // do not count.
    const Case cases[] = {{false, 0x00, false}, {true, 0x00, true}, {false, 0x80, true}, {false, 0x7F, false}};
    for (const Case& c : cases) {
        Reacting r;
        r.direction(c.changed);
        r.m.write8(P1 + 126, c.anim);
        r.m.write8(P1 + 170, 1);
        ASSERT_TRUE(r.m.call(START));
        EXPECT_EQ(r.targets(), c.moves ? std::vector<uint32_t>{FROM_TABLE} : std::vector<uint32_t>{});
        EXPECT_EQ(r.m.read8(P1 + 170), c.moves ? 2 : 1);
        EXPECT_EQ(r.m.read8(P1 + 172), c.moves ? 4 : 0);
        // The velocity is cleared even in the rows where the state does not move on.
        EXPECT_EQ(r.m.read32(P1 + 52), 0u);
    }
}

// Entered on the velocity rule's displacement word: ORI.B #$AC,D6, ORI.B #$2C into the byte at
// A4 + D0.w - 128, then the compare with the caller's D0.
TEST(ReactionHandlers, StartEntryInsideTheVelocityRule) {
    Reacting r;
    r.m.d(6) = 0x01;
    r.m.d(0) = 0x0085;  // +5 from the fighter, compared with +129
    r.m.write8(P1 + 5, 0x01);
    r.m.write8(P1 + 129, 0x85);
    r.m.write8(P1 + 126, 0);
    ASSERT_TRUE(r.m.call(START_ORI));
    EXPECT_EQ(r.m.d(6), 0xADu);
    EXPECT_EQ(r.m.read8(P1 + 5), 0x2D);
    EXPECT_TRUE(r.calls.empty());  // equal and the animation running
    // This entry lies behind the velocity clear of START, so +52 keeps the value from the
    // constructor.
    EXPECT_EQ(r.m.read32(P1 + 52), 0x00030000u);
}

TEST(ReactionHandlers, HoldKeepsItsTimerWhileAttackedThenReleases) {
    struct Case {
        uint8_t b160, hit;
        bool changed;
        uint8_t timer;
        std::vector<uint32_t> calls;
        uint8_t state, timer_after;
    };
    // An attack reloads the timer to 4, whereas a direction change alone makes its call and leaves
    // the timer at 2. Without either the timer counts 4, 3, 2, 1, 0 while the state stays 2, and
    // the next run borrows to 0xFF and moves to state 3.
    const Case cases[] = {
        {1, 0, false, 2, {BY_DIRECTION}, 2, 4}, {0, 1, true, 2, {FROM_TABLE}, 2, 4},
        {0, 0, true, 2, {FROM_TABLE}, 2, 2},    {0, 0, false, 4, {}, 2, 3},
        {0, 0, false, 1, {}, 2, 0},             {0, 0, false, 0, {FROM_TABLE}, 3, 0xFF},
        {0, 0, false, 0x90, {}, 2, 0x8F},  // no borrow: a timer of $90 only counts down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.b160) << " " << int(c.hit) << " " << c.changed << " " << int(c.timer));
        Reacting r;
        r.m.a(3) = 0;  // the hold step loads the other fighter itself
        r.attack(c.b160, c.hit);
        r.direction(c.changed);
        r.m.write8(P1 + 170, 2);
        r.m.write8(P1 + 172, c.timer);
        ASSERT_TRUE(r.m.call(HOLD));
        EXPECT_EQ(r.targets(), c.calls);
        EXPECT_EQ(r.m.read8(P1 + 170), c.state);
        EXPECT_EQ(r.m.read8(P1 + 172), c.timer_after);
        EXPECT_EQ(r.m.a(3), P2);
    }
}

TEST(ReactionHandlers, ReleaseEndsTheReactionOrGoesBackToHolding) {
    struct Case {
        uint8_t b160;
        bool changed;
        uint8_t anim;
        uint32_t bits;
        std::vector<uint32_t> calls;
        uint8_t state;
    };
    // A new attack returns to state 2. Otherwise a direction change or bit 7 of +126 ends the
    // reaction, and with neither the handler stays in state 3.
    const Case cases[] = {
        {1, false, 0, 0, {BY_DIRECTION}, 2},
        {0, false, 0, 0, {}, 3},
        {0, true, 0, 0, {}, 0},
        {0, false, 0x80, 0x00400000, {SET_ACTION}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.b160) << " " << c.changed << " " << int(c.anim));
        Reacting r;
        r.attack(c.b160, 0);
        r.direction(c.changed);
        r.m.write8(P1 + 126, c.anim);
        r.m.write32(P1 + 190, c.bits);
        r.m.write8(P1 + 170, 3);
        r.m.write8(P1 + 171, 7);
        // Ending clears the top three bits of +205 and keeps the rest: 0xE5 becomes 0x05.
        r.m.write8(P1 + 205, 0xE5);
        r.m.write8(P1 + 130, 1);
        r.m.write8(P1 + 127, 0x01);
        ASSERT_TRUE(r.m.call(RELEASE));
        EXPECT_EQ(r.targets(), c.calls);
        EXPECT_EQ(r.m.read8(P1 + 170), c.state);
        const bool ended = c.state == 0;
        EXPECT_EQ(r.m.read8(P1 + 130), ended ? 0xFF : 1);
        EXPECT_EQ(r.m.read8(P1 + 171), ended ? 0 : 7);
        EXPECT_EQ(r.m.read8(P1 + 205), ended ? 0x05 : 0xE5);
        if (!c.calls.empty() && c.calls[0] == SET_ACTION) {
            EXPECT_EQ(r.m.read16(P1 + 96), 0x012D);
            EXPECT_EQ(r.m.d(0), 0x0040012Du);
        }
        EXPECT_EQ(r.m.read8(P1 + 127), c.calls == std::vector<uint32_t>{SET_ACTION} ? 0x41 : 0x01);
        EXPECT_EQ(r.m.read32(P1 + 52), c.bits ? 0x00030000u : 0u);
    }
}

// Entered at the state table: its longs run as ORI.B into D3 (net $FE), then the wait step.
TEST(ReactionHandlers, TableEntryOrsD3ThenWaits) {
    Reacting r;
    // Puts a NOP into the word between the table and the wait step so that execution passes over
    // it.
    r.m.patch_rom(0x0328D8, {0x4E71});
    r.m.d(3) = 0x01;
    r.attack(1, 0);
    ASSERT_TRUE(r.m.call(TABLE_ENTRY));
    // The low bytes of the four handler addresses combine as $DA | $2C | $6A | $F6 = $FE, and $01
    // | $FE gives $FF.
    EXPECT_EQ(r.m.d(3), 0xFFu);
    EXPECT_EQ(r.targets(), std::vector<uint32_t>{BY_DIRECTION});
}

}  // namespace
