// Reactions handed to the actor code: the pose and the hand-over with its continuation, the
// launch by the type's record with its gravity, the fall to the landing, the handler tail, and
// the $01E3 head's hand-over on the ground.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

using Reaction = ReactionRig;

// Each head is called once with the mark allowed and once with it inhibited. The two heads share
// their course and differ in the action they set and in the address they leave in PENDING. The
// actor code's handler goes into HANDLER, and PENDING holds the place where the reaction resumes.
TEST(ActorWaitReactions, PoseAndHandOverToTheActorCode) {
    struct Case {
        uint32_t head;
        uint16_t action;
        uint32_t continuation;
        // A mark_inhibit of 0 lets the pass set FRAME_MARK to 1. Both 1 and 0x80 keep it at 0, so
        // the test is for non-zero and not for one particular bit.
        uint8_t mark_inhibit, frame_mark;
    };
    for (const Case& c : {Case{0x03CCCC, 0x01E2, 0x03CD26, 0, 1}, Case{0x03CCCC, 0x01E2, 0x03CD26, 1, 0},
                          Case{0x03CDE6, 0x01E3, 0x03CE4E, 0, 1}, Case{0x03CDE6, 0x01E3, 0x03CE4E, 0x80, 0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.head << " " << int(c.mark_inhibit));
        Reaction r;
        // The fighter has to be off the ground here, because the $01E3 head leaves through
        // ACTOR_TAKE_OVER_ON_GROUND when the height is zero and would set no action.
        r.m.write32(FIGHTER + HEIGHT, 0x00010000);
        r.m.write8(FIGHTER + MARK_INHIBIT, c.mark_inhibit);
        ASSERT_TRUE(r.m.call(c.head));
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{c.action, 0x40}}));
        EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 1);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), ACTOR_REACT_STATE_HANDLER);
        EXPECT_EQ(r.m.read32(FIGHTER + PENDING), c.continuation);
        EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), c.frame_mark);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{CALL_LINKED_ROUTINE, RESET_ACTOR_LINKS, SET_ACTION,
                                                        TARGET_PLAYER_ENTRY, SET_TASK_HANDLER, ACTOR_SET_141,
                                                        ACTOR_CHECK_137_141, UPDATE, HIT_LIST}));
    }
}

// A PENDING value with its top bit set marks a switch already under way. The head must overwrite
// neither that value nor the handler, yet the rest of the pass still runs, which the single
// HIT_LIST call shows.
TEST(ActorWaitReactions, PendingSwitchKeepsTheHandlerButRunsThePass) {
    Reaction r;
    r.m.write32(FIGHTER + HANDLER, 0x00031D1A);
    r.m.write32(FIGHTER + PENDING, 0x80012345);
    ASSERT_TRUE(r.m.call(0x03CCCC));
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x00031D1Au);
    EXPECT_EQ(r.m.read32(FIGHTER + PENDING), 0x80012345u);
    EXPECT_EQ(r.s.count(HIT_LIST), 1);
}

TEST(ActorWaitReactions, Head1e3OnTheGroundGoesToTheActorCode) {
    Reaction r;
    // This odd value is a marker: finding it unchanged after the call, with LINK_STATE still 0,
    // proves that the ground test comes before the head's first writes.
    r.m.write32(FIGHTER + ATTACK_FLAGS, 0x12345678);
    ASSERT_TRUE(r.m.call(0x03CDE6));
    EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER_ON_GROUND});
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 0x12345678u);
    EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 0);
}

// A launch record is eight bytes, the vertical speed as a long and then the horizontal one. The
// launch picks the record by the fighter's type, installs the fall handler and runs the first
// gravity step in the same pass.
TEST(ActorWaitReactions, LaunchByTheTypesRecord) {
    struct Case {
        uint32_t launch, table, gravity, fall_handler;
        uint16_t type;
        // The record is the one expected after the word-sized multiplication. Type 0x2001 times 8
        // is 0x10008, whose low word is 8, so it picks record 1 just as type 1 does.
        uint32_t record;
    };
    for (const Case& c : {Case{0x03CD26, 0x03CD76, 0x6800, 0x03CD4E, 0, 0}, Case{0x03CD26, 0x03CD76, 0x6800, 0x03CD4E, 2, 2},
                          Case{0x03CE4E, 0x03CE9E, 0xC000, 0x03CE76, 1, 1},
                          Case{0x03CE4E, 0x03CE9E, 0xC000, 0x03CE76, 0x2001, 1}}) {  // type x 8 modulo 65,536
        SCOPED_TRACE(testing::Message() << std::hex << c.launch << " " << c.type);
        Reaction r;
        // The twelve words make three records: 0x00030000 with 0xFFFE8000, 0x00044000 with
        // 0xFFFD0000, and 0x00050000 with 0xFFFC0000. All six speeds differ, so a wrong record or
        // swapped halves would show.
        r.m.patch_rom(c.table, {0x0003, 0x0000, 0xFFFE, 0x8000, 0x0004, 0x4000, 0xFFFD, 0x0000, 0x0005, 0x0000, 0xFFFC, 0x0000});
        r.m.write16(FIGHTER + TYPE, c.type);
        r.m.write32(FIGHTER + HANDLER, c.launch);
        // A positive landing value keeps the fighter in the air, so the pass ends with UPDATE and
        // HIT_LIST and not in the release code.
        r.s.landing_value = 1;
        pass(r.m);
        EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), c.gravity);
        EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), r.m.read32(c.table + 8 * c.record));
        EXPECT_EQ(r.s.velocity_x_asked(), r.m.read32(c.table + 8 * c.record + 4));
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), c.fall_handler);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_VELOCITY_X_BY_FACING, GRAVITY_STEP, UPDATE, HIT_LIST}));
        EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
    }
}

TEST(ActorWaitReactions, FallsUntilTheLanding) {
    for (uint32_t fall : {0x03CD4E, 0x03CE76}) {
        for (int32_t landing : {2, 0, -3}) {
            SCOPED_TRACE(testing::Message() << std::hex << fall << " " << landing);
            Reaction r;
            r.m.write32(FIGHTER + HANDLER, fall);
            r.m.write16(FIGHTER + ACTION, 0x01C4);
            // The 5 is a marker for the landing: it turns up in SIDE_FLAGS once the gravity step
            // returns zero or less, while SIDE_FLAGS stays 0 during the fall.
            r.m.write8(FIGHTER + MOVE_STEP, 5);
            r.s.landing_value = landing;
            pass(r.m);
            EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), fall);  // the fall never changes it
            if (landing > 0) {
                EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
                EXPECT_EQ(r.m.read8(FIGHTER + SIDE_FLAGS), 0);
            } else {
                EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, RELEASE_TAIL}));
                EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x0193, 0x40}}));
                EXPECT_EQ(r.m.read8(FIGHTER + SIDE_FLAGS), 5);
            }
        }
    }
}

}  // namespace
