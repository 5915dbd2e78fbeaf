// Release and launch after the animation: the pose by the other's variant flags, the wait for
// the animation's end, the release with the reaction code advanced (wrapping at $FF), the two
// launches by bit 6 of the variant flags, the fall, and the entry inside the head's MOVE.L.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t HEAD = 0x03E506, WAIT = 0x03E534, FALL = 0x03E5C2, VARIANT_FLAGS = 200, RELATED_OBJECT = 156;

struct Release : ReactionRig {
    // D0 given to set_velocity_x_by_facing, call by call.
    std::vector<uint32_t> velocities() const { return s.registers(SET_VELOCITY_X_BY_FACING, REG_D0); }
};

TEST(ReleaseAndLaunchAfterAnimation, PoseWaitReleaseAndFall) {
    struct Case {
        uint8_t variant;
        uint16_t pose;
        uint32_t vspeed;
        std::vector<uint32_t> velocities;
    };
    for (const Case& c : {Case{0x80, 0x01D6, 0xD0000, {0xFFFD2000}}, Case{0x00, 0x022F, 0xD0000, {0xFFFD2000}},
                          Case{0xC0, 0x01D6, 0xEA000, {0xFFFD2000, 0xFFFCE000}}}) {
        SCOPED_TRACE(int(c.variant));
        Release r;
        r.m.write8(HOLDER + VARIANT_FLAGS, c.variant);
        r.m.write8(FIGHTER + REACTION_CODE, 0xFF);
        r.m.write32(FIGHTER + HANDLER, HEAD);
        pass(r.m);
        EXPECT_EQ(r.m.read32(FIGHTER + RELATED_OBJECT), HOLDER);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{c.pose, 0x80}}));
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), WAIT);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        r.m.a(3) = 0x100A00;  // the release loads the other fighter again
        r.m.write8(FIGHTER + REACTION_ENTRY, 1);
        r.m.write16(FIGHTER + REACTION_MOVE, 0x0101);
        r.s.landing_value = 1;
        pass(r.m);
        EXPECT_EQ(r.m.read8(FIGHTER + REACTION_CODE), 0x00);
        EXPECT_EQ(r.m.read8(FIGHTER + REACTION_ENTRY), 0);
        EXPECT_EQ(r.m.read16(FIGHTER + REACTION_MOVE), 0);
        EXPECT_EQ(r.s.actions().back(), (Action{0x01E2, 0xC0}));
        EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), 0x6800u);
        EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), c.vspeed);
        EXPECT_EQ(r.velocities(), c.velocities);
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), FALL);
        r.s.forget_calls();
        r.s.landing_value = 0;
        pass(r.m);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, RELEASE_TAIL}));
    }
}

TEST(ReleaseAndLaunchAfterAnimation, EntryInsideTheHeadsMove) {
    for (uint8_t variant : {0x80, 0x00}) {
        Release r;
        constexpr uint32_t OTHER = 0x100900, BYTE = 0x100A00;
        r.m.write8(OTHER + VARIANT_FLAGS, variant);
        r.m.a(3) = OTHER;
        r.m.a(6) = BYTE;
        r.m.d(0) = 0x00001233;  // bit 3 of the byte at A6, and the action when bit 7 is set
        r.m.write32(FIGHTER + HANDLER, 0x00000001);
        r.m.write8(BYTE, 0x01);
        ASSERT_TRUE(r.m.call(0x03E50C));
        EXPECT_EQ(r.m.read8(BYTE), 0x09);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{static_cast<uint16_t>(variant ? 0x1233 : 0x022F), 0x80}}));
        EXPECT_EQ(r.m.read32(FIGHTER + RELATED_OBJECT), 0u);
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), WAIT);  // stored after the OR
    }
}

}  // namespace
