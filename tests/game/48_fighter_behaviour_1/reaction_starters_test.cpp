// State starters that allow reactions and their frame tails, with the standing state's
// direction-code 5 path that start_action_5_or_7 shares.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t RESTART = 0x03260C, ACTION_2 = 0x0326C4, ACTION_5_OR_7 = 0x032722, CODE_5 = 0x03277E,
                   REVERSE = 0x032814, REVERSE_REACTING = 0x03284A, CHECK_TAIL = 0x032880, STANCE = 0x03341A,
                   STANCE_DATA = 0x033406;
constexpr uint32_t SELECT = 0x03237C, SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14, HIT_LIST = 0x031120,
                   SET_VELOCITY = 0x00EFA6, DISPATCH_170 = 0x0328AE;
constexpr uint32_t VELOCITY_TABLE = 0x0327DA;

struct Starters : Fighters {
    std::vector<uint32_t> velocities;
    Starters() {
        // Returns action 0x44 in the low word and keeps the high word of D0, which the stance test
        // relies on when it checks that 0xABCD survives.
        record(SELECT, [](GameMachine& g) { g.d(0) = (g.d(0) & 0xFFFF0000) | 0x0044; });
        record(SET_ACTION, [](GameMachine& g) {
            g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
            EXPECT_TRUE(g.read8(g.a(4) + 127) & 0x40);
        });
        // The callback holds a pointer to this fixture, so the object must stay where it was
        // constructed while the machine runs.
        record(SET_VELOCITY, [this](GameMachine& g) { velocities.push_back(g.d(0)); });
        record({UPDATE, HIT_LIST, DISPATCH_170});
        m.write8(P1 + 133, 0x80);
        m.write8(P1 + 171, 3);
        m.write8(P1 + 170, 2);
        m.write8(P1 + 205, 0xE1);
    }
};

TEST(ReactionStarters, RestartOnlyAfterTheAnimationEnded) {
    // With bit 7 of +126 clear the restart is skipped but the frame tail still runs, and +183
    // becomes 1 in both cases.
    for (uint8_t anim : {0x00, 0x80}) {
        Starters s;
        s.m.write8(P1 + 126, anim);
        s.m.write32(P1 + 190, 0x55);
        ASSERT_TRUE(s.m.call(RESTART));
        if (anim) {
            EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SELECT, SET_ACTION, UPDATE, HIT_LIST}));
            // The old bits 0x55 are replaced as a whole, not merged with bit 28.
            EXPECT_EQ(s.m.read32(P1 + 190), 0x10000000u);
            EXPECT_EQ(s.m.read8(P1 + 133), 0);
            EXPECT_EQ(s.m.read16(P1 + 96), 0x44);
        } else {
            EXPECT_EQ(s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
            EXPECT_EQ(s.m.read32(P1 + 190), 0x55u);
            EXPECT_EQ(s.m.read8(P1 + 133), 0x80);
        }
        EXPECT_EQ(s.m.read8(P1 + 183), 1);
    }
}

TEST(ReactionStarters, ActionTwoAtSpeed) {
    Starters s;
    // The starter passes the long at +64 on as the velocity without changing it.
    s.m.write32(P1 + 64, 0x00028000);
    s.m.write8(P1 + 175, 1);
    ASSERT_TRUE(s.m.call(ACTION_2));
    EXPECT_EQ(s.velocities, std::vector<uint32_t>{0x00028000});
    EXPECT_EQ(s.m.read16(P1 + 96), 2);
    EXPECT_EQ(s.m.read32(P1 + 190), 0x40000000u);
    EXPECT_EQ(s.m.read8(P1 + 171), 0);
    EXPECT_EQ(s.m.read8(P1 + 170), 0);
    // The top three bits go and the others stay: 0xE1 becomes 0x01.
    EXPECT_EQ(s.m.read8(P1 + 205), 0x01);
    EXPECT_EQ(s.m.read8(P1 + 133), 0);
    EXPECT_EQ(s.m.read8(P1 + 183), 0);  // +175 set: +183 untouched
}

TEST(ReactionStarters, ActionFiveOrSevenByAttackBit28) {
    for (uint32_t bits : {0x00000000u, 0x10000000u}) {
        Starters s;
        // Type 3 selects the long at 4 * 3 = 12 bytes into the table, high word first, so the
        // velocity is 0xFFFE8000.
        s.m.patch_rom(VELOCITY_TABLE + 4 * 3, {0xFFFE, 0x8000});
        s.m.write16(P1 + 16, 3);
        s.m.write32(P1 + 190, bits);
        ASSERT_TRUE(s.m.call(ACTION_5_OR_7));
        EXPECT_EQ(s.m.read8(P1 + 205), 0x01);
        EXPECT_EQ(s.m.read8(P1 + 133), 0);
        if (bits) {
            EXPECT_EQ(s.velocities, std::vector<uint32_t>{0xFFFE8000});
            EXPECT_EQ(s.m.read16(P1 + 96), 7);
            EXPECT_EQ(s.m.read32(P1 + 190), 0x04000000u);
            // This return address lies beyond CODE_5, which shows that the bit 28 branch runs the
            // shared code there. Without bit 28 no velocity is set and action 5 is taken instead
            // of 7.
            EXPECT_EQ(s.calls[0].return_address, 0x0327A6u);
        } else {
            EXPECT_TRUE(s.velocities.empty());
            EXPECT_EQ(s.m.read16(P1 + 96), 5);
            EXPECT_EQ(s.m.read32(P1 + 190), 4u);
        }
    }
}

TEST(ReactionStarters, StandingCodeFiveActsOnlyOnAnEndedHitState) {
    struct Case {
        uint32_t bits;
        uint8_t anim;
        bool acts;
    };
    // Bit 6 or bit 28 permits the action, but only with the animation ended. The last row sets
    // every bit except 28, 6 and 2 and still does nothing, so none of the other bits can trigger
    // it.
    const Case cases[] = {{0, 0x80, false}, {0x00000040, 0, false}, {0x00000040, 0x80, true},
                          {0x10000000, 0x80, true}, {0xEFFFFFBB, 0x80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.bits << " " << int(c.anim));
        Starters s;
        s.m.write32(P1 + 190, c.bits);
        s.m.write8(P1 + 126, c.anim);
        ASSERT_TRUE(s.m.call(CODE_5));
        if (c.acts) {
            EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SET_VELOCITY, SET_ACTION, UPDATE, HIT_LIST}));
            EXPECT_EQ(s.m.read32(P1 + 190), 0x04000000u);
        } else {
            // When it does not act, the tail still runs and the attack bits stay as they were. The
            // return addresses pin the two calls to this path's own tail.
            EXPECT_EQ(s.calls, (std::vector<RecordedCall>{{UPDATE, 0x0327C4}, {HIT_LIST, 0x0327CA}}));
            EXPECT_EQ(s.m.read32(P1 + 190), c.bits);
        }
    }
}

TEST(ReactionStarters, ReverseActionsAndTheReactionCheck) {
    struct Case {
        uint32_t entry;
        uint8_t b205;
        uint32_t speed;
        bool reacts;
    };
    // REVERSE leaves +205 as it is and reacts only if bit 6 or 7 was already set. REVERSE_REACTING
    // writes 0x80 to the long at +202 first, so it reacts even from zero.
    const Case cases[] = {{REVERSE, 0x20, 0x00018000, false}, {REVERSE, 0x40, 0x00018000, true},
                          {REVERSE, 0x80, 0, true},           {REVERSE_REACTING, 0x00, 0x00010000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(c.b205));
        Starters s;
        // Memory is big-endian, so the low byte of the long at +202 is byte +205.
        s.m.write32(P1 + 202, c.b205);
        s.m.write32(P1 + 176, c.speed);
        ASSERT_TRUE(s.m.call(c.entry));
        // The velocity is the speed at +176 negated: 0x00018000 becomes 0xFFFE8000.
        EXPECT_EQ(s.velocities, std::vector<uint32_t>{static_cast<uint32_t>(-static_cast<int32_t>(c.speed))});
        EXPECT_EQ(s.m.read16(P1 + 96), 3);
        EXPECT_EQ(s.m.read32(P1 + 190), 0x20000000u);
        EXPECT_EQ(s.m.read8(P1 + 170), 0);
        EXPECT_EQ(s.m.read8(P1 + 171), 3);  // the class stays
        EXPECT_EQ(s.m.read32(P1 + 202), c.entry == REVERSE ? c.b205 : 0x80u);
        std::vector<uint32_t> tail;
        if (c.reacts) tail.push_back(DISPATCH_170);
        tail.push_back(UPDATE);
        tail.push_back(HIT_LIST);
        std::vector<uint32_t> got = s.targets();
        // Compares only the end of the call list, because the calls that set up the velocity and
        // the action come before the tail.
        EXPECT_EQ(std::vector<uint32_t>(got.end() - static_cast<long>(tail.size()), got.end()), tail);
    }
    Starters s;
    s.m.write32(P1 + 202, 0x000000C0);
    ASSERT_TRUE(s.m.call(CHECK_TAIL));
    EXPECT_EQ(s.calls, (std::vector<RecordedCall>{{DISPATCH_170, 0x032892}, {UPDATE, 0x032898}, {HIT_LIST, 0x03289E}}));
    Starters t;  // only bits 6 and 7 of byte +205 allow reactions
    t.m.write32(P1 + 202, 0xFFFFFF3F);
    ASSERT_TRUE(t.m.call(CHECK_TAIL));
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

TEST(ReactionStarters, ReactingStanceTakesTheHitAction) {
    Starters s;
    // Non-zero bits in both halves show that the whole long is cleared, not just one word.
    s.m.write32(P1 + 52, 0x00018001);  // both words non-zero
    s.m.write8(P1 + 132, 0x80);
    s.m.d(0) = 0xABCD0000;
    ASSERT_TRUE(s.m.call(STANCE));
    EXPECT_EQ(s.m.read8(P1 + 133), 0);
    EXPECT_EQ(s.m.read8(P1 + 132), 0x80);  // only the lock beside it is cleared
    // clear_hit_attack_bits (real) acts on the attack bit 28 just set and takes the action of
    // the stood-in select_action_from_related_object.
    EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SELECT, SET_ACTION, DISPATCH_170, UPDATE, HIT_LIST}));
    EXPECT_EQ(s.m.read16(P1 + 96), 0x44);
    // The stance sets bit 6 of +205 itself, which is why its tail goes through DISPATCH_170.
    EXPECT_EQ(s.m.read32(P1 + 202), 0x40u);
    EXPECT_EQ(s.m.read32(P1 + 190), 0x10000000u);
    EXPECT_EQ(s.m.read32(P1 + 52), 0u);
    EXPECT_EQ(s.m.read8(P1 + 170), 0);
    EXPECT_EQ(s.m.d(0) >> 16, 0xABCDu);
}

// Twenty bytes before the stance: stand-in words for the stated BTSTs and the ANDI.B on (A0).
TEST(ReactionStarters, DataEntryBeforeTheStance) {
    Starters s;
    // Five instructions of four bytes fill the 20 bytes exactly, so execution runs on into the
    // stance at 0x03341A.
    s.m.patch_rom(STANCE_DATA, {0x0810, 0x0007, 0x0810, 0x0007, 0x0810, 0x0000, 0x0810, 0x0007, 0x0210, 0x0010});
    s.m.a(0) = 0x102000;
    s.m.write8(0x102000, 0x93);
    ASSERT_TRUE(s.m.call(STANCE_DATA));
    // The BTSTs leave the byte alone and the ANDI keeps bit 4: 0x93 & 0x10 = 0x10.
    EXPECT_EQ(s.m.read8(0x102000), 0x10);
    EXPECT_EQ(s.m.read32(P1 + 202), 0x40u);
}

}  // namespace
