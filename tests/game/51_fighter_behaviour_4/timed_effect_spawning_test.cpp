// Reaction with timed effect spawning: the pose by the other object's variant flags, and the
// countdown in move_step that spawns an effect whenever it goes negative (signed) and restarts at 5.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t HEAD = 0x03E4AA, HANDLER_ADDRESS = 0x03E4D2, VARIANT_FLAGS = 200;

TEST(TimedEffectSpawning, PoseByTheVariantFlags) {
    for (uint8_t variant : {0x80, 0x00}) {
        ReactionRig r;
        r.m.write8(HOLDER + VARIANT_FLAGS, variant);
        r.m.write8(FIGHTER + MOVE_STEP, 3);
        ASSERT_TRUE(r.m.call(HEAD));
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{static_cast<uint16_t>(variant ? 0x01D4 : 0x022E), 0x80}}));
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), HANDLER_ADDRESS);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 2);
        EXPECT_EQ(r.s.recorded_calls().back(), (RecordedCall{HIT_LIST, 0x03E4E0}));
    }
}

TEST(TimedEffectSpawning, SpawnsWhenTheCountGoesNegative) {
    struct Case {
        uint8_t step, after;
        bool spawns;
    };
    for (const Case& c : {Case{0, 5, true}, Case{1, 0, false}, Case{0x80, 0x7F, false}, Case{0x81, 5, true},
                          Case{0xFF, 5, true}, Case{6, 5, false}}) {
        SCOPED_TRACE(int(c.step));
        ReactionRig r;
        r.m.write32(FIGHTER + HANDLER, HANDLER_ADDRESS);
        r.m.write8(FIGHTER + MOVE_STEP, c.step);
        pass(r.m);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), c.after);
        EXPECT_EQ(r.s.tasks().size(), c.spawns ? 1u : 0u);
        if (c.spawns) {
            EXPECT_EQ(r.s.tasks()[0].handler, 0x0413A2u);
            EXPECT_EQ(r.s.tasks()[0].priority, 0x6000);
            EXPECT_EQ(r.s.tasks()[0].parent, FIGHTER);
        }
        EXPECT_EQ(r.s.count(UPDATE), 1);
    }
    ReactionRig period;
    period.m.write32(FIGHTER + HANDLER, HANDLER_ADDRESS);
    period.m.write8(FIGHTER + MOVE_STEP, 0);
    for (int i = 0; i < 13; ++i) pass(period.m);
    EXPECT_EQ(period.s.tasks().size(), 3u);  // passes 1, 7 and 13
}

}  // namespace
