// Drifting hold with a timed end: the drift and pose, 60 counted passes before action $0150, the
// release bit that wins over the count with its second shake wait (8 or 10 by the attack data),
// and the entry inside the shake wait's handler load.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t DRIFT = 0x03D1CA, DRIFT_HANDLER = 0x03D1FE;

struct Drift {
    GameMachine m;
    Services s;
    // D0 given to the two setters, call by call.
    std::vector<uint32_t> secondary() const { return s.values({SET_SECONDARY_X_VELOCITY, SET_SECONDARY_X_ACCELERATION}); }
    Drift() {
        stand_in_services(m, s);
        place_fighter(m);
    }
};

TEST(DriftHold13b, SixtyCountedPassesThenAction150) {
    Drift d;
    d.m.write32(FIGHTER + HANDLER, DRIFT);
    d.s.landing_value = 1;
    pass(d.m);
    EXPECT_EQ(d.secondary(), (std::vector<uint32_t>{0xFFFE4000, 0xFFFFE000}));
    EXPECT_EQ(d.s.actions(), (std::vector<Action>{{0x013B, 0x40}}));
    EXPECT_EQ(d.m.read32(FIGHTER + HANDLER), DRIFT_HANDLER);
    EXPECT_EQ(d.m.read16(FIGHTER + INPUT_COUNTER), 59);  // the first count in the same pass
    int passes = 1;
    while (d.s.actions().size() == 1 && passes < 100) {
        pass(d.m);
        ++passes;
    }
    EXPECT_EQ(passes, 61);
    EXPECT_EQ(d.s.actions().back(), (Action{0x0150, 0x40}));
    EXPECT_EQ(d.m.read32(FIGHTER + HANDLER), 0x03C60Cu);  // the launch ran in that pass
    EXPECT_EQ(d.m.read16(FIGHTER + INPUT_COUNTER), 0xFFFF);
}

TEST(DriftHold13b, ReleaseWinsAndShakesAgain) {
    struct Case {
        uint32_t attack_data;
        uint8_t timer;
    };
    for (const Case& c : {Case{0, 10}, Case{0x00020000, 8}, Case{0x00800000, 8}, Case{0xFF55FFFF, 10}}) {
        SCOPED_TRACE(c.attack_data);
        Drift d;
        d.m.write32(FIGHTER + HANDLER, DRIFT_HANDLER);
        d.m.write8(HOLDER + HOLDER_FLAGS, 0x10);
        d.m.write16(FIGHTER + INPUT_COUNTER, 0);
        d.m.write32(FIGHTER + ATTACK_DATA, c.attack_data);
        d.m.write8(FIGHTER + REACTION_CODE, 4);
        d.m.write8(FIGHTER + REACTION_ENTRY, 4);
        d.m.write16(FIGHTER + REACTION_MOVE, 4);
        pass(d.m);
        EXPECT_EQ(d.m.read16(FIGHTER + INPUT_COUNTER), 0);  // not counted
        EXPECT_EQ(d.m.read8(FIGHTER + STATE_TIMER), c.timer);
        EXPECT_EQ(d.m.d(7), c.attack_data & 0x00AA0000);
        EXPECT_EQ(d.m.read8(FIGHTER + REACTION_CODE), 5);
        EXPECT_EQ(d.m.read8(FIGHTER + REACTION_ENTRY), 0);
        EXPECT_EQ(d.m.read16(FIGHTER + REACTION_MOVE), 0);
        EXPECT_EQ(d.m.read32(FIGHTER + HANDLER), 0x03C62Cu);
        EXPECT_EQ(d.m.read32(FIGHTER + PENDING), 0x03D280u);
        EXPECT_EQ(d.s.targets(), (std::vector<uint32_t>{TYPE_SOUND_WORD, RANDOM_REACTION_SOUND, ACTOR_SET_141,
                                                        ACTOR_CHECK_137_141, SET_TASK_HANDLER, UPDATE, HIT_LIST}));
        EXPECT_TRUE(d.s.actions().empty());
    }
}

TEST(DriftHold13b, EndAfterTheSecondWait) {
    Drift d;
    d.m.write32(FIGHTER + HANDLER, 0x03D280);
    d.s.landing_value = 1;
    pass(d.m);
    EXPECT_EQ(d.s.actions(), (std::vector<Action>{{0x0150, 0x40}}));
    EXPECT_EQ(d.m.read32(FIGHTER + HANDLER), 0x03C60Cu);
}

TEST(DriftHold13b, EntryInsideTheHandlerLoad) {
    Drift d;
    d.m.d(0) = 0x00012345;
    d.m.d(3) = 0xAAAAAA01;
    ASSERT_TRUE(d.m.call(0x03D1AC));
    EXPECT_EQ(d.m.d(3), 0xAAAAAA2Du);
    EXPECT_EQ(d.m.read32(FIGHTER + HANDLER), 0x00012345u);  // D0 as it was
    EXPECT_EQ(d.m.read32(FIGHTER + PENDING), 0x03D1CAu);
}

}  // namespace
