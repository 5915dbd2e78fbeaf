// The partner-launch moves A ($0491C2) and B ($049330): the fighter's opening, second phase and
// third action, the partner's start, attack and flight, and the stray entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_3_fixture.h"

namespace {

using namespace block3;

// Runs the routines of two launch moves one at a time, each on a fresh Block3 fixture with seeded
// memory, and compares the recorded service calls, sounds, actions and stored handlers with a row
// of Move. The rows hold the values in which the moves differ, so one test body serves both. On
// the fighter's side each state stores the next in P1 + HANDLER, from start through opening and
// second phase to the third action. The end of the opening writes the partner's start to PARTNER +
// PENDING, and the partner then goes through attack to flight by its own HANDLER. No test relies
// on state left by another.
struct Move {
    uint32_t start, opening, phase_2, third, partner_start, partner_attack, flight, attack_value;
    uint8_t hit_code;
    uint16_t opening_action, phase_2_action, closing_action, partner_action, flight_action, variant;
};
// The values bind by position, so a change in the order of Move's fields must be made in both
// rows. The second line starts at hit_code: here $C2, $C3 and $C4 are the fighter's actions, $87
// and $88 the partner's, and 9 the variant.
const Move A{0x0491C2, 0x0491F8, 0x049248, 0x049268, 0x0492B6, 0x0492EA, 0x04932A, 0x00020000,
             0x56,     0xC2,     0xC3,     0xC4,     0x87,     0x88,     9};
const Move B{0x049330, 0x049366, 0x0493B6, 0x0493D6, 0x049424, 0x049458, 0x049498, 0x00010000,
             0x5A,     0xC6,     0xC7,     0xC8,     0x18,     0x19,     10};

// The start stores the opening as handler and finishes with the tail; the call list leaves no room
// for opening work in the same pass.
TEST(Block3PartnerLaunch, Starts) {
    for (const Move* v : {&A, &B}) {
        SCOPED_TRACE(v->start);
        Block3 b;
        ASSERT_TRUE(b.m.call(v->start));
        EXPECT_EQ(b.routines(), then_tail({RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{v->attack_value}));
        EXPECT_TRUE(b.new_hit_code(v->hit_code));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{v->opening_action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), v->opening);
        EXPECT_TRUE(b.closed());
    }
}

// The opening: a cue sounds $1C6D first; the end replaces whatever the partner had pending
// with its start and the switch bit, and the pass still ends with the state tail.
TEST(Block3PartnerLaunch, Opening) {
    for (const Move* v : {&A, &B}) {
        for (uint8_t cue : {0x00, 0x01}) {
            // $7F sets every bit except bit 7 and must leave the opening running, so bit 7 alone
            // decides the end.
            for (uint8_t anim : {0x00, 0x7F, 0x80}) {
                SCOPED_TRACE(testing::Message() << v->start << " " << int(cue) << " " << int(anim));
                Block3 b;
                b.m.write8(P1 + ACTION_FLAGS, cue);
                b.m.write8(P1 + ANIM_FLAGS, anim);
                // Bit 30 is set in this old value to tell a replacement from a merge: for move A
                // the end must leave exactly $800492B6, with nothing of $40012345 remaining.
                b.m.write32(PARTNER + PENDING, 0x40012345);
                ASSERT_TRUE(b.pass(v->opening));
                EXPECT_EQ(b.routines(), then_tail(cue ? std::vector<uint32_t>{QUEUE_SOUND_COMMAND} : std::vector<uint32_t>{}));
                EXPECT_EQ(b.sounds(), cue ? std::vector<uint16_t>{0x1C6D} : std::vector<uint16_t>{});
                const bool ended = anim & 0x80;
                EXPECT_EQ(b.m.read32(PARTNER + PENDING), ended ? 0x80000000u | v->partner_start : 0x40012345u);
                EXPECT_EQ(b.m.read32(P1 + HANDLER), ended ? v->phase_2 : v->opening);
                EXPECT_TRUE(b.closed());
            }
        }
    }
}

// The second phase moves on within a single pass, while the third action repeats until its
// animation ends.
TEST(Block3PartnerLaunch, SecondPhaseAndThirdAction) {
    for (const Move* v : {&A, &B}) {
        SCOPED_TRACE(v->start);
        Block3 b;
        b.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(b.pass(v->phase_2));
        EXPECT_EQ(b.routines(), then_tail({QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A1F}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{v->phase_2_action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), v->third);
        EXPECT_TRUE(b.closed());

        for (uint8_t cue : {0x00, 0x01}) {
            for (uint8_t anim : {0x00, 0x80}) {
                SCOPED_TRACE(testing::Message() << int(cue) << " " << int(anim));
                Block3 t;
                t.m.write8(P1 + ACTION_FLAGS, cue);
                t.m.write8(P1 + ANIM_FLAGS, anim);
                ASSERT_TRUE(t.pass(v->third));
                std::vector<uint32_t> calls;
                if (cue) calls.push_back(QUEUE_SOUND_COMMAND);
                // The cue and the end are independent. With both set the order is sound, action,
                // END_AFTER_ANIMATION, and the state tail is not run; without the end the tail
                // runs and the handler stays.
                if (anim) {
                    calls.push_back(SET_OBJECT_ACTION);
                    calls.push_back(END_AFTER_ANIMATION);
                    EXPECT_EQ(t.routines(), calls);
                    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{v->closing_action}));
                } else {
                    EXPECT_EQ(t.routines(), then_tail(calls));
                    EXPECT_TRUE(t.closed());
                    EXPECT_EQ(t.m.read32(P1 + HANDLER), v->third);
                }
                EXPECT_EQ(t.sounds(), cue ? std::vector<uint16_t>{0x1C6E} : std::vector<uint16_t>{});
            }
        }
    }
}

// The partner attaches with its variant, takes the owner's side bit alone, and starts its attack.
TEST(Block3PartnerLaunch, PartnerStart) {
    for (const Move* v : {&A, &B}) {
        // The two values differ only in bit 0, so the partner must end with 1 and then 0. The $AA
        // it held before shows that its old bits are dropped too.
        for (uint8_t side : {0xFF, 0xFE}) {
            SCOPED_TRACE(testing::Message() << v->start << " " << int(side));
            Block3 b;
            b.m.write8(P1 + SIDE_FLAGS, side);
            b.m.write8(PARTNER + SIDE_FLAGS, 0xAA);
            // An ended animation is already flagged, yet the handler must stop at the attack: the
            // start does not run on into the attack's end test in the same pass.
            b.m.write8(PARTNER + ANIM_FLAGS, 0x80);
            ASSERT_TRUE(b.partner_pass(v->partner_start));
            EXPECT_EQ(b.routines(), then_tail({ATTACH_TO_OWNER, SET_OBJECT_ACTION}));
            EXPECT_EQ(b.s.calls_to(ATTACH_TO_OWNER).at(0).a(4), PARTNER);
            EXPECT_EQ(b.m.read16(PARTNER + VARIANT), v->variant);
            EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), side & 1);
            EXPECT_EQ(b.m.read8(PARTNER + RECORD_FLAGS), 0x84);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{v->partner_action}));
            EXPECT_EQ(b.m.read32(PARTNER + HANDLER), v->partner_attack);
            EXPECT_TRUE(b.partner_closed());
        }
    }
    Block3 e;  // $04943C: move B's start from the record flags on
    // This entry is called directly, so the test itself puts the partner in A4.
    e.m.a(4) = PARTNER;
    // The entry lies past the attach, side and variant steps, so $AA and $1234 must come through
    // unchanged.
    e.m.write8(PARTNER + SIDE_FLAGS, 0xAA);
    e.m.write16(PARTNER + VARIANT, 0x1234);
    ASSERT_TRUE(e.m.call(0x04943C));
    EXPECT_EQ(e.routines(), then_tail({SET_OBJECT_ACTION}));
    EXPECT_EQ(e.m.read8(PARTNER + RECORD_FLAGS), 0x84);
    EXPECT_EQ(e.m.read8(PARTNER + SIDE_FLAGS), 0xAA);
    EXPECT_EQ(e.m.read16(PARTNER + VARIANT), 0x1234);
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x18}));
    EXPECT_EQ(e.m.read32(PARTNER + HANDLER), B.partner_attack);
}

TEST(Block3PartnerLaunch, PartnerAttackAndFlight) {
    for (const Move* v : {&A, &B}) {
        // The calls are the same for both values; only the mark differs.
        for (uint8_t closing_check : {0x00, 0x01}) {
            SCOPED_TRACE(testing::Message() << v->start << " " << int(closing_check));
            Block3 b;  // the attack goes on: the tail, its mark only while +175 is zero
            b.m.write8(PARTNER + CLOSING_CHECK, closing_check);
            ASSERT_TRUE(b.partner_pass(v->partner_attack));
            EXPECT_EQ(b.routines(), then_tail({}));
            EXPECT_EQ(b.partner_closed(), closing_check == 0);
        }
        Block3 e;  // the attack ends: the flight action and speed, then the flight in the same pass
        e.m.write8(PARTNER + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.partner_pass(v->partner_attack));
        // RUN_PROJECTILE takes the place of the state tail here, hence the bare list without
        // then_tail.
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_X_VEL_FROM_TABLE, RUN_PROJECTILE}));
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{v->flight_action}));
        EXPECT_EQ(e.m.read32(PARTNER + HANDLER), v->flight);
        // A later flight pass makes only the projectile call, so the action and speed are set
        // once, at the change from attack to flight.
        Block3 f;
        ASSERT_TRUE(f.partner_pass(v->flight));
        EXPECT_EQ(f.routines(), (std::vector<uint32_t>{RUN_PROJECTILE}));
    }
}

TEST(Block3PartnerLaunch, StrayEntries) {
    Block3 a;  // $049208: an OR of 2 into D7, then the opening from its end test
    // $80 OR 2 gives $82 with the upper bytes kept. The value is read at the UPDATE_FIGHTER call,
    // so it must also survive the opening's end.
    a.m.d(7) = 0x12345680;
    a.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(a.m.call(0x049208));
    EXPECT_EQ(a.s.calls_to(UPDATE_FIGHTER).at(0).d(7), 0x12345682u);
    EXPECT_EQ(a.m.read32(PARTNER + PENDING), 0x800492B6u);
    EXPECT_EQ(a.m.read32(P1 + HANDLER), A.phase_2);
    EXPECT_TRUE(a.closed());

    Block3 t;  // $0493FC: an OR of $20 into D3, then the mark step
    t.m.d(3) = 0x00000001;
    ASSERT_TRUE(t.m.call(0x0493FC));
    EXPECT_EQ(t.m.d(3), 0x21u);
    EXPECT_TRUE(t.closed());
    // The mark appears with no service called, so the entered code writes it itself.
    EXPECT_TRUE(t.routines().empty());

    Block3 r;  // $04930C: the RTS alone
    ASSERT_TRUE(r.m.call(0x04930C));
    EXPECT_TRUE(r.routines().empty());
    // No mark after a bare return also shows that the fixture starts unmarked, which gives the
    // closed() checks above their meaning.
    EXPECT_FALSE(r.closed());
}

}  // namespace
