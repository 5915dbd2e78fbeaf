// The owner-bound effects of fighter block 9: the bound types hand over to the owner-tracking
// handler or end at once, the following types take the owner's byte +112 and go into the
// follow-owner loop, move_effect_73 ends once its owner is on the ground, and the entries inside
// their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"

namespace {

using namespace effects;
using word_entries::pushed;
using word_entries::run_one;

constexpr uint32_t TRACKING_HANDLER = 0x03F006, M73_HANDLER = 0x040CF2;

TEST(FighterBlock9OwnerEffects, BoundTypesHandOverOrEndAtOnce) {
    struct Type { uint32_t start, action_start; uint16_t bound, action; uint32_t returns[4]; };
    for (const Type& k : std::vector<Type>{{0x040B7C, 0x040BAA, 0xAB, 0x75, {0x040BC4, 0x040BCE, 0x040BD8, 0x040BDE}},
                                          {0x040C60, 0x040C8E, 0xB3, 0x76, {0x040CA8, 0x040CB2, 0x040CBC, 0x040CC2}},
                                          {0x040D66, 0x040D94, 0xBB, 0x79, {0x040DAE, 0x040DB8, 0x040DC2, 0x040DC8}}}) {
        for (bool owner_in_action : {true, false}) {
            Effect e;
            e.fill_motion();
            e.m.write8(EFFECT + SIDE_BYTE, 0x55);
            e.m.write16(OWNER + ACTION, owner_in_action ? k.bound : k.bound + 1);
            ASSERT_TRUE(e.run(k.start));
            SCOPED_TRACE(testing::Message() << std::hex << k.start << " " << owner_in_action);
            e.expect_motion_cleared();
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
            EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.handler(), TRACKING_HANDLER);
            std::vector<RecordedCall> calls{{COPY_PARENT_POSITION, k.action_start}, {SET_OBJECT_ACTION, k.returns[0]}};
            if (owner_in_action) {
                calls.push_back({UPDATE_OBJECT, k.returns[2]});
                calls.push_back({ADD_TO_DISPLAY_LIST, k.returns[3]});
            } else {
                calls.push_back({REMOVE_TASK, GameMachine::RETURN_SENTINEL});
            }
            EXPECT_EQ(e.recorded(), calls);
        }
    }
    // The end meets the budget.
    Effect e;
    e.m.flag(FLAG_Z) = 0;
    run_one(e, 0x040DB8, 0);
    EXPECT_EQ(e.m.pc(), END_EFFECT);
}

TEST(FighterBlock9OwnerEffects, FollowingTypesTakeTheOwnersByte) {
    struct Type { uint32_t first, action_start, action_return; uint16_t action; };
    for (const Type& k : std::vector<Type>{{0x040D1E, 0x040D30, 0x040D46, 0x78}, {0x040DCA, 0x040DDC, 0x040DF2, 0x7A},
                                          {0x040DF6, 0x040E08, 0x040E1E, 0x100}}) {
        Effect e;
        e.m.write8(OWNER + SIDE_BYTE, 0x80);
        e.m.write8(EFFECT + ANIM_FLAGS, 0x00);
        ASSERT_TRUE(e.run(k.first));
        SCOPED_TRACE(testing::Message() << std::hex << k.first);
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0x80);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), FOLLOW_HANDLER);
        EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, k.action_start - 6},
                                                           {COPY_PARENT_POSITION, k.action_start},
                                                           {SET_OBJECT_ACTION, k.action_return},
                                                           {COPY_PARENT_POSITION, 0x03ECA2},
                                                           {UPDATE_OBJECT, 0x03ECA8},
                                                           {ADD_TO_DISPLAY_LIST, 0x03ECAE}}));
        // The branch to the follow-owner loop meets the budget.
        Effect f;
        run_one(f, k.action_return, 0);
        EXPECT_EQ(f.m.pc(), START_FOLLOW_OWNER);
    }
    // move_effect_74's byte copy leaves N set and Z clear before the action load.
    Effect e;
    e.m.a(3) = OWNER;
    e.m.write8(OWNER + SIDE_BYTE, 0x80);
    e.m.d(0) = 0xFFFF0000;
    run_one(e, 0x040D30);
    EXPECT_EQ(e.m.d(0), 0xFFFF0078u);
    // move_effect_76 entered at its flag set starts whatever action D0 holds.
    Effect f;
    f.m.d(0) = 0x1234;
    run_one(f, 0x040E12);
    EXPECT_EQ(f.m.d(0), 0x1234u);
    EXPECT_EQ(f.m.pc(), SET_OBJECT_ACTION);
    EXPECT_EQ(pushed(f.m), 0x040E1Eu);
    // move_effect_7 from its later clears, into the attach code.
    for (uint32_t entry : {0x040C04u, 0x040C10u, 0x040C14u}) {
        Effect g;
        g.fill_motion();
        run_one(g, entry);
        EXPECT_EQ(g.m.read32(EFFECT + AUX_ACCEL_X), 0x11111111u);
        EXPECT_EQ(g.m.read32(EFFECT + EXTRA_VEL_X), entry == 0x040C04 ? 0u : 0x11111111u);
        EXPECT_EQ(g.m.read32(EFFECT + VEL_Y), entry == 0x040C14 ? 0x11111111u : 0u);
        EXPECT_EQ(g.m.read32(EFFECT + GRAVITY), 0u);
        EXPECT_EQ(pushed(g.m), 0x040C2Au);
    }
}

TEST(FighterBlock9OwnerEffects, Type73FollowsWhileTheOwnerIsAboveTheGround) {
    struct Case { uint32_t height; uint32_t handler; };
    for (const Case& k : std::vector<Case>{{0x00000001, M73_HANDLER}, {0x00000000, REMOVE_TASK}, {0xFFFF0000, REMOVE_TASK},
                                          {0x7FFF0000, M73_HANDLER}, {0x80000000, REMOVE_TASK}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, M73_HANDLER);
        e.m.write32(OWNER + HEIGHT, k.height);
        ASSERT_TRUE(e.run(M73_HANDLER));
        EXPECT_EQ(e.handler(), k.handler) << std::hex << k.height;
        // Still moved and shown in the frame that installs remove_task.
        EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x040D10}, {UPDATE_OBJECT, 0x040D16},
                                                           {ADD_TO_DISPLAY_LIST, 0x040D1C}}));
    }
    // The first frame: the record, the owner's position and byte, action $77, then the handler.
    Effect e;
    e.m.write32(OWNER + HEIGHT, 0x00050000);
    e.m.write8(OWNER + SIDE_BYTE, 0x01);
    ASSERT_TRUE(e.run(0x040CC4));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x77}));
    EXPECT_TRUE(services::every_action_flagged(e.s));
    EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0x01);
    EXPECT_EQ(e.handler(), M73_HANDLER);
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{INIT_OBJECT_FROM_RECORD, COPY_PARENT_POSITION, SET_OBJECT_ACTION,
                                                   COPY_PARENT_POSITION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
}

TEST(FighterBlock9OwnerEffects, EntriesInsideInstructions) {
    {   // ASR.W #8,D4 on the displacement of move_effect_7's branch, then move_effect_71's first
        // handler, whose tag stores are the ROM's.
        Effect e;
        e.m.patch_rom(0x040C44, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3731, 0x001C});
        e.m.d(4) = 0x00008000;
        run_one(e, 0x040C42);
        EXPECT_EQ(e.m.d(4), 0x0000FF80u);
        EXPECT_EQ(e.m.flag(FLAG_X), 0);
        EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x46583731u);
        EXPECT_EQ(pushed(e.m), 0x040C60u);
        Effect f;
        f.m.patch_rom(0x040C44, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3731, 0x001C});
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, 0x040C42);
    }
    for (uint32_t first : {0x040B60u, 0x040BE0u, 0x040C44u, 0x040D4Au}) {
        Effect e;
        e.m.patch_rom(first, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3030, 0x001C});
        e.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(e.m, first);
    }
    {   // From the clear of +220 on only the last seven longs are cleared.
        Effect e;
        e.fill_motion();
        run_one(e, 0x040C6C);
        EXPECT_EQ(e.m.read32(EFFECT + EXTRA_VEL_X), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + EXTRA_ACCEL_X), 0u);
        EXPECT_EQ(pushed(e.m), 0x040C8Eu);
    }
    {   // MOVE.B -(A6),-(A1) on the handler store's low word: the store is skipped.
        Effect e;
        e.m.a(6) = 0x100A11;
        e.m.a(1) = 0x100A21;
        e.m.write8(0x100A10, 0x99);
        e.m.write32(EFFECT + HANDLER, 0x777);
        run_one(e, 0x040D08);
        EXPECT_EQ(e.m.read8(0x100A20), 0x99);
        EXPECT_EQ(e.m.a(6), 0x100A10u);
        EXPECT_EQ(e.m.a(1), 0x100A20u);
        EXPECT_EQ(e.handler(), 0x777u);
        EXPECT_EQ(pushed(e.m), 0x040D10u);
    }
    {   // MOVE.L D0 to the ROM's word address $4EB9 and ORI.B #$82 into D4: work RAM unchanged.
        Effect e;
        e.m.a(3) = OWNER;
        e.m.d(0) = 0x12345678;
        e.m.d(4) = 0;
        uint32_t rom_word = e.m.read32(0x004EB8);
        run_one(e, 0x040E00);
        EXPECT_EQ(e.m.read32(0x004EB8), rom_word);
        EXPECT_EQ(e.m.d(4), 0x82u);
        EXPECT_EQ(e.m.d(0), 0x12340100u);
        EXPECT_EQ(e.m.pc(), SET_OBJECT_ACTION);
        EXPECT_EQ(pushed(e.m), 0x040E1Eu);
    }
}

}  // namespace
