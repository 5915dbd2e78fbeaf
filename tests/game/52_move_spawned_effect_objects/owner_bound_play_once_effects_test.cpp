// move_effect_34 and move_effect_35: action and bound action, the shared tail with the handler
// store and the first owner test, and the entry inside the handler store.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

TEST(OwnerBoundPlayOnceEffects, FirstFrameOnTheOwnerOrRemoved) {
    struct Case { uint32_t entry; uint16_t action, bound; uint32_t init_return, action_return; };
    for (const Case& k : std::vector<Case>{{0x03FBB2, 0x0152, 0x00B0, 0x03FBBE, 0x03FBFC},
                                          {0x04060E, 0x0153, 0x00C3, 0x040616, 0x040654}}) {
        for (bool matches : {true, false}) {
            Effect e;
            e.fill_motion();
            e.m.a(0) = SHARED_EFFECT_RECORD;
            e.m.write32(EFFECT + HANDLER, 0x0BADBAD);
            e.m.write16(OWNER + ACTION, matches ? k.bound : k.bound + 1);
            ASSERT_TRUE(e.run(k.entry));
            SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << matches);
            e.expect_motion_cleared();
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
            EXPECT_EQ(e.handler(), 0x0003F0F2u);
            std::vector<RecordedCall> want = {{INIT_OBJECT_FROM_RECORD, k.init_return},
                                              {COPY_PARENT_POSITION, k.init_return + 46},
                                              {SET_OBJECT_ACTION, k.action_return}};
            if (matches) {
                want.push_back({UPDATE_OBJECT, 0x03FC16});
                want.push_back({ADD_TO_DISPLAY_LIST, 0x03FC1C});
            }
            auto got = e.recorded();
            if (!matches) {
                ASSERT_EQ(got.back().target, REMOVE_TASK);
                got.pop_back();
            }
            EXPECT_EQ(got, want);
        }
    }
}

TEST(OwnerBoundPlayOnceEffects, BudgetAndTheEntryInsideTheHandlerStore) {
    // $040654 at the budget: the bound action written, the handler not yet.
    Effect e;
    e.m.write32(EFFECT + HANDLER, 0x04060A);
    e.m.run_block(0x040654, 0);
    EXPECT_EQ(e.m.pc(), 0x03FC02u);
    EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0x00C3);
    EXPECT_EQ(e.handler(), 0x04060Au);
    // The first owner test's end: inline the jump to remove_task, at the budget $03EC5A.
    for (auto [budget, pc] : std::vector<std::pair<int64_t, uint32_t>>{{INT64_MAX, REMOVE_TASK}, {0, END_EFFECT}}) {
        Effect f;
        f.m.flag(FLAG_Z) = 0;
        f.m.run_block(0x03FC0C, budget);
        EXPECT_EQ(f.m.pc(), pc);
    }
    // $03FC04: ORI.B #$F2,D3 and the owner test with the handler unchanged.
    Effect g;
    g.m.d(3) = 0xAABB0001;
    g.m.write32(EFFECT + HANDLER, 0x0BADBAD);
    g.m.write16(EFFECT + BOUND_ACTION, 0x00B0);
    g.m.write16(OWNER + ACTION, 0x00B0);
    ASSERT_TRUE(g.run(0x03FC04));
    EXPECT_EQ(g.m.d(3), 0xAABB00F3u);
    EXPECT_EQ(g.handler(), 0x0BADBADu);
    EXPECT_EQ(g.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
}

}  // namespace
