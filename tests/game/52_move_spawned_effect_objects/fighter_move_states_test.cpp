// The bounce move's handler states on the fighter: the hold count with scroll_block_counter 6,
// the switch to the gravity fall, and the settling count that ends through reset_fighter_motion.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// Steps the bounce move's handlers on a fighter block: a counted hold at 0x03E8AE, the gravity
// fall at 0x03E8C2 and a counted settling at 0x03E92C. Both counts use the same timer byte and
// write the scroll block counter while they run. The hold goes over to the fall within the pass
// that ends it, and the settling leaves through RESET_FIGHTER_MOTION and MOVE_EXIT.
constexpr uint32_t BOUNCE_TIMER = 139, SCROLL_BLOCK_COUNTER = 0x100A44;

// The fighter sits in the block the base class calls EFFECT, because A4 already points there.
struct Fighter : Effect {
    Fighter() {
        for (uint32_t r : {UPDATE_FIGHTER_OBJECT, HIT_LIST, RESET_FIGHTER_MOTION, MOVE_EXIT}) s.stand_in(r);
        // A marker value, so a pass that does not write the counter can be told from one that
        // does.
        m.write16(SCROLL_BLOCK_COUNTER, 0x1234);
        m.write32(EFFECT + VSPEED, 0x10000);  // still rising: no landing in these passes
        m.write32(EFFECT + GRAVITY, 0x4800);
    }
};

TEST(FighterMoveStates, BounceHoldCountsThenFalls) {
    struct Case { uint8_t timer, after; bool falls; };
    // The pass that finds 0 ends the hold, so a timer of 8 holds for eight passes and falls on the
    // ninth. 0x80 also ends it, although the decrement gives 0x7F: the timer counts as signed, and
    // -128 is already below the limit.
    for (const Case& k : std::vector<Case>{{8, 7, false}, {1, 0, false}, {0, 0xFF, true}, {0x80, 0x7F, true}}) {
        Fighter f;
        f.m.write32(EFFECT + HANDLER, 0x03E8AE);
        f.m.write8(EFFECT + BOUNCE_TIMER, k.timer);
        ASSERT_TRUE(f.run(0x03E8AE));
        EXPECT_EQ(f.m.read8(EFFECT + BOUNCE_TIMER), k.after);
        EXPECT_EQ(f.m.read16(SCROLL_BLOCK_COUNTER), 6);
        EXPECT_EQ(f.handler(), k.falls ? 0x03E8C2u : 0x03E8AEu);
        std::vector<RecordedCall> want = {{UPDATE_FIGHTER_OBJECT, 0x03E8D4}, {HIT_LIST, 0x03E8DA}};
        EXPECT_EQ(f.recorded(), want) << int(k.timer);
        EXPECT_EQ(f.m.read32(EFFECT + VSPEED) != 0x10000u, k.falls);  // gravity_step ran
    }
}

TEST(FighterMoveStates, GravityHandlerStepsTheFall) {
    Fighter f;
    f.m.write32(EFFECT + GRAVITY, 0x4800);
    ASSERT_TRUE(f.run(0x03E8C2));
    EXPECT_EQ(f.m.read32(EFFECT + VSPEED), 0x10000u - 0x4800u);
    // The height moves by the speed from before this step's gravity.
    EXPECT_EQ(f.m.read32(EFFECT + VEL_HEIGHT), 0x10000u);
    EXPECT_EQ(f.s.recorded().front(), (RecordedCall{UPDATE_FIGHTER_OBJECT, 0x03E8D4}));
}

TEST(FighterMoveStates, SettlingCountEndsThroughResetFighterMotion) {
    struct Case { uint8_t timer, after; bool ends; };
    for (const Case& k : std::vector<Case>{{6, 5, false}, {1, 0, false}, {0, 0xFF, true}, {0x80, 0x7F, true}}) {
        Fighter f;
        f.m.write8(EFFECT + BOUNCE_TIMER, k.timer);
        ASSERT_TRUE(f.run(0x03E92C));
        EXPECT_EQ(f.m.read8(EFFECT + BOUNCE_TIMER), k.after);
        if (k.ends) {
            EXPECT_EQ(f.recorded().front(), (RecordedCall{RESET_FIGHTER_MOTION, 0x03E93A}));
            EXPECT_EQ(f.routines().back(), MOVE_EXIT);
            // The ending pass leaves the counter alone, unlike the hold above, which writes its 6
            // even on the pass that switches to the fall.
            EXPECT_EQ(f.m.read16(SCROLL_BLOCK_COUNTER), 0x1234);
        } else {
            EXPECT_EQ(f.recorded(), (std::vector<RecordedCall>{{UPDATE_FIGHTER_OBJECT, 0x03E94C}, {HIT_LIST, 0x03E952}}));
            EXPECT_EQ(f.m.read16(SCROLL_BLOCK_COUNTER), 4);
        }
    }
}

}  // namespace
