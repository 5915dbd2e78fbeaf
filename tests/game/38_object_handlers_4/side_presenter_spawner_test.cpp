// The side presenter spawner for a computer lead: type order and presenter by the human's side,
// and the 121-pass wait before it tells the dispatcher.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t SPAWNER = 0x01A9C2, WAIT = 0x01AA20;
constexpr uint32_t OWN = 0x100700, PARENT = 0x100800;
constexpr uint32_t MATCH_SIDES = 0x1041D6, OPPONENT_TYPE = 0x105662, PLAYER_TYPE = 0x105664;
constexpr uint32_t SIDE_1_TYPE = 0x100410, SIDE_2_TYPE = 0x100510;

struct Spawner {
    GameMachine m;
    Services s;

    explicit Spawner(uint16_t sides) {
        s.install(m);
        m.a(4) = OWN;
        m.write16(OWN + 10, static_cast<uint16_t>(PARENT));
        m.write16(MATCH_SIDES, sides);
        m.write16(SIDE_1_TYPE, 0x0011);
        m.write16(SIDE_2_TYPE, 0x0022);
    }
};

TEST(SidePresenterSpawner, TypesAndPresenterFollowTheHumanSide) {
    struct Case {
        uint16_t sides;
        uint16_t opponent, player;
        Created presenter;
    };
    const Case cases[] = {
        {1, 0x0022, 0x0011, {0x01A4AC, 0x7001, OWN}},
        {2, 0x0011, 0x0022, {0x01A4FA, 0x7002, OWN}},
        {3, 0x0011, 0x0022, {0x01A4FA, 0x7002, OWN}},
        {0x0101, 0x0011, 0x0022, {0x01A4FA, 0x7002, OWN}},  // a word compare, not a byte one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides);
        Spawner t(c.sides);
        ASSERT_TRUE(t.m.call(SPAWNER));
        EXPECT_EQ(t.m.read16(OPPONENT_TYPE), c.opponent);
        EXPECT_EQ(t.m.read16(PLAYER_TYPE), c.player);
        EXPECT_EQ(t.s.created(), std::vector<Created>{c.presenter});
        EXPECT_EQ(t.m.read16(OWN + COUNTDOWN), 120);
        EXPECT_EQ(t.m.read32(OWN + HANDLER), WAIT);
        EXPECT_EQ(t.m.read16(PARENT + 34), 0);
    }
}

// The signal comes on the 121st pass after the creation pass, also when no presenter was made.
TEST(SidePresenterSpawner, SignalsOnThe121stPassAndEnds) {
    for (uint16_t sides : {uint16_t{1}, uint16_t{2}}) {
        SCOPED_TRACE(sides);
        Spawner t(sides);
        ASSERT_TRUE(t.m.call(SPAWNER));
        int pass = 0;
        while (t.m.read16(PARENT + 34) == 0 && pass < 300) {
            ++pass;
            ASSERT_TRUE(t.m.call(t.m.read32(OWN + HANDLER)));
        }
        EXPECT_EQ(pass, 121);
        EXPECT_EQ(t.m.read16(PARENT + 34), 0xFFF0);
        EXPECT_EQ(t.m.read32(OWN + HANDLER), REMOVE_TASK);
        EXPECT_EQ(t.s.count(REMOVE_TASK), 0);  // stored for the next pass, not called
    }
}

}  // namespace
