// Fixed-pose reaction states: each chain records the other fighter as related object, starts its
// pose with bit 7 or bit 6, and its handler only animates; the entry inside the $01CD chain's
// BSET changes D7 and starts whatever action D0 holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t RELATED_OBJECT = 156;

TEST(FixedPoseReactions, PoseThenAnimateOnly) {
    struct Case {
        uint32_t head, handler;
        uint16_t action;
        uint8_t flags;
    };
    for (const Case& c : {Case{0x03DD88, 0x03DDA4, 0x01CA, 0x80}, Case{0x03DEAC, 0x03DEC8, 0x01F4, 0x40},
                          Case{0x03DED6, 0x03DEF2, 0x01CD, 0x80}, Case{0x03DFEC, 0x03E008, 0x022C, 0x40},
                          Case{0x03E016, 0x03E032, 0x01F2, 0x80}}) {
        SCOPED_TRACE(c.head);
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        place_fighter(m);
        m.write32(FIGHTER + HANDLER, c.head);
        pass(m);
        EXPECT_EQ(m.read32(FIGHTER + RELATED_OBJECT), HOLDER);
        EXPECT_EQ(s.actions(), (std::vector<Action>{{c.action, c.flags}}));
        EXPECT_EQ(m.read32(FIGHTER + HANDLER), c.handler);
        // The second number is the return address of a six-byte call. For handler 0x03DDA4 the
        // three are 0x03DD9E, 0x03DDAA and 0x03DDB0, so the head runs straight on into its handler
        // within one pass.
        EXPECT_EQ(s.recorded_calls(), (std::vector<RecordedCall>{{SET_ACTION, c.handler - 6},
                                                      {UPDATE, c.handler + 6},
                                                      {HIT_LIST, c.handler + 12}}));
        s.forget_calls();
        // A marker in place of HOLDER shows that the second pass no longer stores the related
        // object.
        m.write32(FIGHTER + RELATED_OBJECT, 0x12345678);
        pass(m);
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        EXPECT_EQ(m.read32(FIGHTER + RELATED_OBJECT), 0x12345678u);
    }
}

TEST(FixedPoseReactions, EntryInsideTheBset) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    place_fighter(m);
    // The low byte 0x80 becomes 0xFF, as an OR with 0x7F gives, and the upper three bytes must
    // survive. The entry lies behind the store of the related object, which therefore stays 0.
    m.d(7) = 0xAAAA0080;
    m.d(0) = 0x0000BEEF;
    ASSERT_TRUE(m.call(0x03DEE2));
    EXPECT_EQ(m.d(7), 0xAAAA00FFu);
    EXPECT_EQ(s.actions(), (std::vector<Action>{{0xBEEF, 0x00}}));
    EXPECT_EQ(m.read32(FIGHTER + RELATED_OBJECT), 0u);
    EXPECT_EQ(m.read32(FIGHTER + HANDLER), 0x03DEF2u);
}

TEST(FixedPoseReactions, UpdateHandlerOfTheSpawnChain) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    place_fighter(m);
    // Starting at the handler itself skips the head, so no action may be started here.
    m.write32(FIGHTER + HANDLER, 0x03DB40);
    pass(m);
    EXPECT_EQ(s.recorded_calls(), (std::vector<RecordedCall>{{UPDATE, 0x03DB46}, {HIT_LIST, 0x03DB4C}}));
}

}  // namespace
