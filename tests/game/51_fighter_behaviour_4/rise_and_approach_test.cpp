// Rise-and-approach: the rise to height 300, the steering toward 28 beside the other object and
// the placing there once arrived, the 300-pass count while the holder stays attached, the drop
// and the landing through the actor check and the release code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"
#include "task_block.h"

namespace {

using namespace fighter_reactions;

// Tests a reaction that lifts the fighter, steers it beside another object, holds it there for a
// counted time and then drops it. The handler long moves from HEAD to RISING, HOLDING and FALLING,
// and most tests plant one of these to enter a stage directly. The other object is reached through
// the holder, whose attach flag must stay set for the hold to last.
constexpr uint32_t OTHER = 0x100800, HEAD = 0x03D004, RISING = 0x03D03A, HOLDING = 0x03D04E, FALLING = 0x03D0CE;
using task_block::POS_Y;
constexpr uint32_t VEL_HEIGHT_FIELD = 60, PLAYER_2_OBJECT = 152, ATTACH_FLAG = 160;

struct Rise {
    GameMachine m;
    Services s;
    Rise() {
        stand_in_services(m, s);
        s.stand_in(RELEASE_TAIL);
        place_fighter(m);
        m.write32(HOLDER + PLAYER_2_OBJECT, OTHER);
        m.write8(HOLDER + ATTACH_FLAG, 1);
        // Positions are 16.16 longs, so the word at POS_X is the whole part: 0x0080 = 128 for the
        // other object and 0x0040 = 64 for the fighter.
        m.write32(OTHER + POS_X, 0x00800000);
        m.write32(OTHER + POS_Y, 0x00300000);
        m.write32(FIGHTER + POS_X, 0x00400000);
    }
};

TEST(RiseAndApproach, HeadRisesAndStartsTheCount) {
    Rise r;
    ASSERT_TRUE(r.m.call(HEAD));
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_HEIGHT_FIELD), 0x70000u);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01E9, 0x40}}));
    EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 1);
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), RISING);
    // The count starts at 300 and its first decrement falls in the same call as the head.
    EXPECT_EQ(r.m.read16(FIGHTER + INPUT_COUNTER), 299);
    EXPECT_EQ(r.m.read32(FIGHTER + EXTRA_VEL_X), 0x10000u);  // the target lies to the right
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0x10000u);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{CALL_LINKED_ROUTINE, RESET_ACTOR_LINKS, ACTOR_SET_141, SET_ACTION,
                                                    UPDATE, HIT_LIST}));
}

TEST(RiseAndApproach, StopsRisingAtTheHeightWord300) {
    struct Case {
        uint32_t height;
        bool stops;
    };
    // Only the height's upper word is compared, as a signed number: 0x012BFFFF is still 299 and
    // keeps rising, 0x012C is 300 and stops, and 0x8000 is negative and goes on rising.
    for (const Case& c : {Case{0x012BFFFF, false}, Case{0x012C0000, true}, Case{0x7FFF0000, true}, Case{0x80000000, false}}) {
        SCOPED_TRACE(c.height);
        Rise r;
        r.m.write32(FIGHTER + HANDLER, RISING);
        r.m.write32(FIGHTER + HEIGHT, c.height);
        r.m.write32(FIGHTER + VEL_HEIGHT_FIELD, 0x70000);
        // A count of 10 keeps the timed drop out of this pass.
        r.m.write16(FIGHTER + INPUT_COUNTER, 10);
        pass(r.m);
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_HEIGHT_FIELD), c.stops ? 0u : 0x70000u);
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), c.stops ? HOLDING : RISING);
    }
}

// With the other object at 128 and facing 0 the target is 100: 99 moves right at 1.0, 101 moves
// left at -1.0, and 100 arrives. Facing 0x01 puts the target at 156, so any nonzero byte counts
// and not just bit 7. Position 0x8000 is negative in the signed comparison and therefore moves
// right.
TEST(RiseAndApproach, SteersTowardTheTargetWord) {
    struct Case {
        uint8_t other_facing;
        uint16_t own_pos;
        uint32_t speed;
        uint8_t arrived;
    };
    // The target is the other object's word - 28 when it faces 0, + 28 otherwise.
    for (const Case& c : {Case{0, 0x0080 - 28, 0, 1}, Case{0, 0x0080 - 29, 0x10000, 0}, Case{0, 0x0080 - 27, 0xFFFF0000, 0},
                          Case{0x80, 0x0080 + 28, 0, 1}, Case{0x01, 0x0080, 0x10000, 0}, Case{0, 0x8000, 0x10000, 0}}) {
        SCOPED_TRACE(testing::Message() << int(c.other_facing) << " " << c.own_pos);
        Rise r;
        r.m.write8(OTHER + FACING, c.other_facing);
        r.m.write16(FIGHTER + POS_X, c.own_pos);
        r.m.write32(FIGHTER + EXTRA_VEL_X, 0x12345678);
        r.m.a(3) = HOLDER;
        ASSERT_TRUE(r.m.call(0x03D0F4));
        EXPECT_EQ(r.m.read32(FIGHTER + EXTRA_VEL_X), c.speed);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), c.arrived);
    }
    // Once MOVE_STEP is 1 the steering leaves the speed untouched, even though the fighter is not
    // at the target here.
    Rise there;
    there.m.write8(FIGHTER + MOVE_STEP, 1);
    there.m.write32(FIGHTER + EXTRA_VEL_X, 0x12345678);
    there.m.a(3) = HOLDER;
    ASSERT_TRUE(there.m.call(0x03D0F4));
    EXPECT_EQ(there.m.read32(FIGHTER + EXTRA_VEL_X), 0x12345678u);
}

TEST(RiseAndApproach, ArrivedIsPlacedBesideTheOtherObject) {
    for (uint8_t facing : {0x00, 0x80}) {
        Rise r;
        r.m.write32(FIGHTER + HANDLER, HOLDING);
        r.m.write8(FIGHTER + MOVE_STEP, 1);
        r.m.write8(FIGHTER + FACING, facing);
        r.m.write16(FIGHTER + INPUT_COUNTER, 10);
        pass(r.m);
        // Placement goes by the fighter's own facing, unlike the steering, which reads the other
        // object's: 0x80 gives 128 - 28 = 100 and 0x00 gives 128 + 28 = 156.
        EXPECT_EQ(r.m.read16(FIGHTER + POS_X), facing ? 0x0080 - 28 : 0x0080 + 28);
        EXPECT_EQ(r.m.read16(FIGHTER + POS_Y), 0x0030);
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
    }
}

TEST(RiseAndApproach, CountWhileAttachedThenDrop) {
    struct Case {
        uint8_t attached;
        uint16_t counter, after;
        bool released;
    };
    // The count is lowered first and the sign of the result decides: 1 becomes 0 and holds, 0
    // becomes 0xFFFF and drops, and 0x8000 wraps to 0x7FFF and holds. With the attach flag clear
    // the drop comes at once and the count stays at 5.
    for (const Case& c : {Case{1, 1, 0, false}, Case{1, 0, 0xFFFF, true}, Case{1, 0x8000, 0x7FFF, false},
                          Case{0, 5, 5, true}}) {
        SCOPED_TRACE(testing::Message() << int(c.attached) << " " << c.counter);
        Rise r;
        r.m.write32(FIGHTER + HANDLER, HOLDING);
        r.m.write8(HOLDER + ATTACH_FLAG, c.attached);
        r.m.write16(FIGHTER + INPUT_COUNTER, c.counter);
        r.m.write32(FIGHTER + VSPEED, 0x1234);
        r.s.landing_value = 1;
        pass(r.m);
        EXPECT_EQ(r.m.read16(FIGHTER + INPUT_COUNTER), c.after);
        if (c.released) {
            EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01F0, 0x40}}));
            EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), 0x8000u);
            EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0u);
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
            EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), FALLING);
            // The drop runs on into the fall, so the first gravity step belongs to the same pass.
            EXPECT_EQ(r.s.count(GRAVITY_STEP), 1);
        } else {
            EXPECT_TRUE(r.s.actions().empty());
            EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), HOLDING);
        }
    }
}

TEST(RiseAndApproach, LandsThroughTheActorCheck) {
    Rise r;
    r.m.write32(FIGHTER + HANDLER, FALLING);
    r.s.landing_value = 0;
    pass(r.m);
    // The landing pass ends in the release code, without the UPDATE and HIT_LIST calls of a pass
    // that stays in the reaction.
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, ACTOR_CHECK_137_141, SET_ACTION, RELEASE_TAIL}));
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x0193, 0x40}}));
}

}  // namespace
