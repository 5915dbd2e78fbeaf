// Held reaction with turn: the link test, the held set-up, the pose by the other object's
// variant flags, and the turn: toward the other object, then round when the other faces away
// (its whole facing byte tested, the x words compared signed, equal words no turn).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t HEAD = 0x03E3EC, FACE_OBJECT = 0x031772, VARIANT_FLAGS = 200, RELATED_OBJECT = 156;

struct Turn : ReactionRig {
    std::vector<uint8_t> hold_at_face;
    Turn() {
        s.stand_in(FACE_OBJECT, [this](services::ServiceContext& g) {
            hold_at_face.push_back(g.read8(g.a(4) + FACING_HOLD));
            g.a(3) = g.read32(g.a(4) + PLAYER_1_OBJECT);
            g.write8(g.a(4) + FACING, 0x00);  // turned toward the other object
        });
    }
};

TEST(HeldReactionWithTurn, LinkedOtherHandsOver) {
    Turn t;
    t.m.write8(HOLDER + LINK_STATE, 1);
    ASSERT_TRUE(t.m.call(HEAD));
    EXPECT_EQ(t.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});
    EXPECT_EQ(t.m.read8(FIGHTER + HOLD_MARK), 0);
}

TEST(HeldReactionWithTurn, HeldPoseByTheVariantFlags) {
    for (uint8_t variant : {0x80, 0x7F}) {
        Turn t;
        t.m.write8(HOLDER + VARIANT_FLAGS, variant);
        ASSERT_TRUE(t.m.call(HEAD));
        EXPECT_EQ(t.s.actions(), (std::vector<Action>{{static_cast<uint16_t>(variant & 0x80 ? 0x01D3 : 0x022D), 0x80}}));
        EXPECT_EQ(t.m.read8(FIGHTER + HOLD_MARK), 0xFF);
        EXPECT_EQ(t.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
        EXPECT_EQ(t.m.read32(FIGHTER + RELATED_OBJECT), HOLDER);
        EXPECT_EQ(t.hold_at_face, std::vector<uint8_t>{0});  // cleared before the turn
        EXPECT_EQ(t.m.read8(FIGHTER + FACING_HOLD), 0x80);
        EXPECT_EQ(t.m.read32(FIGHTER + HANDLER), 0x03E456u);
        EXPECT_EQ(t.s.recorded_calls().back(), (RecordedCall{HIT_LIST, 0x03E462}));
    }
}

TEST(HeldReactionWithTurn, TurnsRoundWhenTheOtherFacesAway) {
    struct Case {
        uint8_t other_facing;
        uint16_t other_x, own_x;
        uint8_t facing_after;
    };
    for (const Case& c : {Case{0x00, 0x0090, 0x0080, 0x80}, Case{0x00, 0x0070, 0x0080, 0x00}, Case{0x00, 0x0080, 0x0080, 0x00},
                          Case{0x80, 0x0070, 0x0080, 0x80}, Case{0x01, 0x0070, 0x0080, 0x80}, Case{0x80, 0x0090, 0x0080, 0x00},
                          Case{0x80, 0x0080, 0x0080, 0x00}, Case{0x00, 0x0001, 0xFFFF, 0x80}}) {
        SCOPED_TRACE(testing::Message() << int(c.other_facing) << " " << c.other_x << " " << c.own_x);
        Turn t;
        t.m.write8(HOLDER + FACING, c.other_facing);
        t.m.write16(HOLDER + POS_X, c.other_x);
        t.m.write16(FIGHTER + POS_X, c.own_x);
        ASSERT_TRUE(t.m.call(0x03E418));  // from the facing hold, without the link test
        EXPECT_EQ(t.m.read8(FIGHTER + FACING), c.facing_after);
        EXPECT_EQ(t.m.read8(FIGHTER + FACING_SAVED), 0x00);
    }
}

}  // namespace
