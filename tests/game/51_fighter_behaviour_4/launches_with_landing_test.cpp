// Launch reactions with landing: the facing from facing_to_related, the launch values, the fall,
// and the landing's effect count (written through A5), reaction code, sound (only for $01F7),
// turn and release code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Runs two launch reactions in emulated game code, with the service routines replaced by
// recorders. One pass starts at the head and must set facing, gravity and speeds, and a second
// pass must land. The recorder's landing value picks the path: 1 keeps the fighter falling, while
// 0 or -1 lands it. The constant is the effect count's address when A5 holds 0x108000, since
// 0x108000 - 0x2948 = 0x1056B8.
constexpr uint32_t LANDING_EFFECT_COUNT = 0x1056B8;

TEST(LaunchesWithLanding, LaunchFallAndLand) {
    struct Case {
        uint32_t head, handler;
        uint16_t pose;
        uint32_t vspeed, speed;
        uint8_t effects, code;
        bool sound;
    };
    for (const Case& c : {Case{0x03DF02, 0x03DF40, 0x01F6, 0x8F000, 0x40000, 1, 94, false},
                          Case{0x03E042, 0x03E080, 0x01F7, 0xB6000, 0x50000, 3, 98, true}}) {
        SCOPED_TRACE(c.head);
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        s.stand_in(RELEASE_TAIL);
        place_fighter(m);
        m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
        m.write32(FIGHTER + HANDLER, c.head);
        // A landing value of 1 keeps the fighter airborne, so this pass covers the launch and the
        // first gravity step and still reaches UPDATE and HIT_LIST.
        s.landing_value = 1;
        pass(m);
        EXPECT_EQ(m.read8(FIGHTER + FACING), 0x80);
        EXPECT_EQ(m.read8(FIGHTER + FACING_SAVED), 0x80);
        EXPECT_EQ(m.read32(FIGHTER + GRAVITY), 0x6800u);
        EXPECT_EQ(m.read32(FIGHTER + VSPEED), c.vspeed);
        EXPECT_EQ(s.velocity_x_asked(), c.speed);
        EXPECT_EQ(s.actions(), (std::vector<Action>{{c.pose, 0x40}}));
        EXPECT_EQ(m.read32(FIGHTER + HANDLER), c.handler);
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SET_VELOCITY_X_BY_FACING, SET_ACTION, GRAVITY_STEP, UPDATE, HIT_LIST}));
        EXPECT_EQ(m.read8(LANDING_EFFECT_COUNT), 0);
        s.forget_calls();
        s.landing_value = 0;
        pass(m);
        EXPECT_EQ(m.read8(LANDING_EFFECT_COUNT), c.effects);
        EXPECT_EQ(m.read8(FIGHTER + REACTION_CODE), c.code);
        // Landing flips the facing that the launch had set, from 0x80 to 0x00.
        EXPECT_EQ(m.read8(FIGHTER + FACING), 0x00);
        std::vector<uint32_t> landing{GRAVITY_STEP};
        if (c.sound) landing.push_back(TYPE_SOUND_WORD);
        for (uint32_t t : {ACTOR_SET_141, ACTOR_CHECK_137_141, SET_ACTION, RELEASE_TAIL}) landing.push_back(t);
        EXPECT_EQ(s.targets(), landing);
        EXPECT_EQ(s.actions().back(), (Action{0x0193, 0x40}));
    }
}

TEST(LaunchesWithLanding, EffectCountIsWrittenThroughA5) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    place_fighter(m);
    // Moving A5 by 0x1000 moves the written byte to 0x1066B8, so an absolute address in the
    // routine would show up as a change at the usual one.
    m.a(5) = 0x109000;
    m.write32(FIGHTER + HANDLER, 0x03DF40);
    s.landing_value = -1;
    s.stand_in(RELEASE_TAIL);
    pass(m);
    EXPECT_EQ(m.read8(0x109000 - 0x2948), 1);
    EXPECT_EQ(m.read8(LANDING_EFFECT_COUNT), 0);
}

}  // namespace
