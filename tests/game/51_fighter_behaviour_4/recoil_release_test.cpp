// Immediate release with a recoil pose: the head's release and pose with bit 7, the restarted
// pose with bit 6, the wait for the animation's end, the turn, action $0193 at 1.5 and the slide
// tail; the entry inside the velocity call.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Follows a recoil reaction from its head, which releases at once and sets a pose, through the
// pose's restart and the wait for the animation's end to the slide. Handler addresses and flag
// bytes are planted between passes to reach each stage. The address here is where the slide tail
// is cut off and recorded, so it closes the last call list.
constexpr uint32_t SLIDE_RETURN = 0x03E87A;

struct Recoil {
    GameMachine m;
    Services s;
    Recoil() {
        stand_in_services(m, s);
        s.stand_in(SLIDE_RETURN);
        place_fighter(m);
    }
};

TEST(RecoilRelease, ReleasePoseWaitAndSlide) {
    Recoil r;
    r.m.write32(FIGHTER + HANDLER, 0x03DC64);
    // Nonzero motion fields let the later check tell cleared fields from ones that were never set.
    fill_motion(r.m, 0x10001000);
    pass(r.m);
    EXPECT_EQ(r.m.read8(FIGHTER + REACTION_CODE), 75);
    EXPECT_EQ(r.m.read32(FIGHTER + 156), HOLDER);  // related_object := player_1_object
    expect_motion_cleared(r.m);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01F5, 0x80}}));
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03DCD0u);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{TYPE_SOUND_WORD, ACTOR_SET_141, ACTOR_CHECK_137_141, SET_ACTION,
                                                    SPAWN_BOUND_EFFECT, UPDATE, HIT_LIST}));
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);  // the restart tests the bit the stand-in leaves alone
    r.m.write8(FIGHTER + OBJECT_FLAGS, 0);
    r.s.forget_calls();
    pass(r.m);
    // forget_calls leaves the action list alone, so index 0 is still the head's pose and index 1
    // is the restart.
    EXPECT_EQ(r.s.actions()[1], (Action{0x01F5, 0x40}));
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x00);
    r.s.forget_calls();
    r.s.forget_actions();
    // Jumps straight to the wait; with bit 7 of the animation flags clear, a pass there only
    // updates and runs the hit list.
    r.m.write32(FIGHTER + HANDLER, 0x03DCE6);
    pass(r.m);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.m.write8(FIGHTER + FACING, 0x80);
    r.m.write32(FIGHTER + HEIGHT, 0x1000);
    r.s.forget_calls();
    pass(r.m);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING), 0x00);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x0193, 0x40}}));
    EXPECT_EQ(r.s.velocity_x_asked(), 0x18000u);
    EXPECT_EQ(r.m.read32(FIGHTER + HEIGHT), 0u);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_ACTION, SET_VELOCITY_X_BY_FACING, TYPE_SOUND_FOR_STAGE,
                                                    SLIDE_RETURN}));
}

TEST(RecoilRelease, ShiftEntryInsideTheVelocityCall) {
    struct Case {
        uint32_t d7, d6, d6_after;
        uint8_t x_after;
        int64_t cycles;
    };
    // The entry lands on a left shift of D6 by the count in D7, at 2 cycles a step: 134 + 2 * 32 =
    // 198. A count of 0 keeps X, 32 steps push the lone 1 bit out into X, and a 33rd shifts out a
    // 0.
    for (const Case& c : {Case{0, 0x12345678, 0x12345678, 1, 134}, Case{32, 0x00000001, 0, 1, 198},
                          Case{33, 0x00000001, 0, 0, 200}}) {
        SCOPED_TRACE(c.d7);
        GameMachine m;
        place_fighter(m);
        m.d(7) = c.d7;
        m.d(6) = c.d6;
        m.flag(FLAG_X) = 1;
        const Counters before = counters();
        m.run_block(0x03DD10);
        expect_added(before, c.cycles, 7);
        EXPECT_EQ(m.d(6), c.d6_after);
        EXPECT_EQ(m.flag(FLAG_X), c.x_after);
    }
}

}  // namespace
