// Reaction states released at the end of the pose: the pose with bit 7 and the related object,
// animating until the animation ends, then the reaction code, the sound and actor routines (the
// $01C8 chain also clears the motion and turns round) and the release code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Runs two reactions that hold a pose until the animation ends and then release the fighter. The
// first pass sets the pose and the related object; setting bit 7 of the animation flags makes the
// second pass release. Both reactions share the release's call order, but only the $01C8 one
// clears the motion, on both passes, and turns the fighter round.
constexpr uint32_t RELATED_OBJECT = 156;

TEST(ReleaseAtPoseEnd, PoseUntilTheAnimationEndsThenRelease) {
    struct Case {
        uint32_t head, handler;
        uint16_t pose;
        uint8_t code;
        bool clears_and_turns;
    };
    for (const Case& c : {Case{0x03DB4E, 0x03DB92, 0x01C8, 66, true}, Case{0x03DDF2, 0x03DE0E, 0x01CB, 83, false}}) {
        SCOPED_TRACE(c.head);
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        s.stand_in(RELEASE_TAIL);
        place_fighter(m);
        fill_motion(m, 0x10001000);
        m.write32(FIGHTER + HANDLER, c.head);
        pass(m);
        EXPECT_EQ(m.read32(FIGHTER + RELATED_OBJECT), HOLDER);
        EXPECT_EQ(s.actions(), (std::vector<Action>{{c.pose, 0x80}}));
        EXPECT_EQ(m.read32(FIGHTER + HANDLER), c.handler);
        for (uint32_t field : MOTION) EXPECT_EQ(m.read32(FIGHTER + field), c.clears_and_turns ? 0u : 0x10001000u) << field;
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
        s.forget_calls();
        // A second fill value, different from the first, shows that the release clears the motion
        // again by itself, or in the $01CB case leaves it alone.
        fill_motion(m, 0x20002000);
        m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        m.write8(FIGHTER + FACING, 0x80);
        m.write16(FIGHTER + ACTION, 0x01C4);
        // With action $01C4 in place, this step number turns up in SIDE_FLAGS after the release.
        m.write8(FIGHTER + MOVE_STEP, 7);
        m.write8(FIGHTER + REACTION_ENTRY, 1);
        m.write16(FIGHTER + REACTION_MOVE, 1);
        pass(m);
        EXPECT_EQ(m.read8(FIGHTER + REACTION_CODE), c.code);
        EXPECT_EQ(m.read8(FIGHTER + REACTION_ENTRY), 0);
        EXPECT_EQ(m.read16(FIGHTER + REACTION_MOVE), 0);
        for (uint32_t field : MOTION) EXPECT_EQ(m.read32(FIGHTER + field), c.clears_and_turns ? 0u : 0x20002000u) << field;
        EXPECT_EQ(m.read8(FIGHTER + FACING), c.clears_and_turns ? 0x00 : 0x80);
        EXPECT_EQ(m.read8(FIGHTER + SIDE_FLAGS), 7);
        EXPECT_EQ(s.actions().back(), (Action{0x0193, 0xC0}));
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{TYPE_SOUND_WORD, ACTOR_SET_141, ACTOR_CHECK_137_141, SET_ACTION,
                                                      RELEASE_TAIL}));
    }
}

TEST(ReleaseAtPoseEnd, EntryInsideTheHandlerStore) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    place_fighter(m);
    m.d(3) = 0x01;
    const Counters before = counters();
    // Execution starts at the operand of the handler store. The stored address 0x0003DE0E then
    // reads as the instruction ORI.B #$0E,D3, so D3 becomes 0x01 | 0x0E = 0x0F.
    m.run_block(0x03DE0A);
    expect_added(before, 54, 4);
    EXPECT_EQ(m.d(3), 0x0Fu);
}

}  // namespace
