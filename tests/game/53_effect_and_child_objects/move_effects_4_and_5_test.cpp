// move_effect_4 and move_effect_5: the action pairs chosen from the owner, the first frame's
// owner test, the attached, held, detached and closing states, and the entries inside their
// instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"

namespace {

using namespace effects;
using word_entries::pushed;
using word_entries::run_one;

constexpr uint32_t FOLLOW_OWNER_HANDLER = 0x03F0F2;
constexpr uint32_t E4_START = 0x0409C4, E4_HANDLER = 0x040A5C, E4_DETACHED = 0x040A88;
constexpr uint32_t E5_START = 0x040ABC, E5_HANDLER = 0x040B26;
constexpr uint32_t BYTES = 0x100A00;

// Byte +200 is the third byte of the owner's attack long +198: bit 6 of it is bit 14.
TEST(MoveEffect4, ActionPairsFromTheOwner) {
    struct Case { uint32_t attack; uint16_t action, bound; uint32_t d7; };
    for (const Case& k : std::vector<Case>{{0x00004000, 0xD7, 0xD0, 0x5A5A5A5A}, {0x00020000, 0xD3, 0xB3, 0x00020000},
                                          {0x00010000, 0xD5, 0xB7, 0}, {0x00AABFFF, 0xD3, 0xB3, 0x00AA0000}}) {
        Effect e;
        e.fill_motion();
        e.m.write32(OWNER + ATTACK_DATA, k.attack);
        e.m.write16(OWNER + ACTION, k.bound);
        e.m.d(7) = 0x5A5A5A5A;
        ASSERT_TRUE(e.run(E4_START));
        SCOPED_TRACE(testing::Message() << std::hex << k.attack);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
        EXPECT_EQ(e.m.d(7), k.d7);
        EXPECT_EQ(e.handler(), E4_HANDLER);
        e.expect_motion_cleared();
        EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x0409F2}, {SET_OBJECT_ACTION, 0x040A40},
                                                           {UPDATE_OBJECT, 0x040A54}, {ADD_TO_DISPLAY_LIST, 0x040A5A}}));
    }
    // The owner already in another action: the effect ends in its first frame.
    Effect e;
    e.m.write16(OWNER + ACTION, 0x55);
    ASSERT_TRUE(e.run(E4_START));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{COPY_PARENT_POSITION, SET_OBJECT_ACTION, REMOVE_TASK}));
    // Entered at the last step, D1 becomes $B7 whatever it held.
    Effect f;
    f.m.d(1) = 0xFFFFFFFF;
    run_one(f, 0x040A2C);
    EXPECT_EQ(f.m.d(1), 0xFFFF00B7u);
    EXPECT_EQ(f.m.read16(EFFECT + BOUND_ACTION), 0xB7);
    EXPECT_EQ(pushed(f.m), 0x040A40u);
}

TEST(MoveEffect4, AttachedHeldAndDetached) {
    struct Case { uint8_t frame_bits, anim, hold; uint16_t owner_action; std::vector<uint32_t> routines; uint32_t handler; };
    const uint16_t BOUND = 0xB3;
    for (const Case& k : std::vector<Case>{
             {0x00, 0x00, 0x00, BOUND, {COPY_PARENT_POSITION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, E4_HANDLER},
             {0x00, 0x00, 0x00, 0xB4, {COPY_PARENT_POSITION, REMOVE_TASK}, E4_HANDLER},
             {0x00, 0x80, 0x00, BOUND, {COPY_PARENT_POSITION, REMOVE_TASK}, E4_HANDLER},
             // Held: the hold of the owner-hold states saves the handler and only shows the effect.
             {0x00, 0x00, 0x80, BOUND, {COPY_PARENT_POSITION, COPY_PARENT_POSITION, ADD_TO_DISPLAY_LIST}, 0x03ED36},
             // Bit 3 of +106: let go, in the same call, without the owner copy or test.
             {0x08, 0x00, 0x80, 0xB4, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, E4_DETACHED},
             {0x08, 0x80, 0x00, BOUND, {REMOVE_TASK}, E4_DETACHED}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, E4_HANDLER);
        e.m.write16(EFFECT + BOUND_ACTION, BOUND);
        e.m.write8(EFFECT + FRAME_FLAGS, k.frame_bits);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        e.m.write8(OWNER + HOLD_FLAGS, k.hold);
        e.m.write16(OWNER + ACTION, k.owner_action);
        ASSERT_TRUE(e.run(E4_HANDLER));
        SCOPED_TRACE(testing::Message() << std::hex << int(k.frame_bits) << " " << int(k.anim) << " " << int(k.hold));
        EXPECT_EQ(e.routines(), k.routines);
        EXPECT_EQ(e.handler(), k.handler);
        if (k.hold && !k.frame_bits) {
            EXPECT_EQ(e.m.read32(EFFECT + RESUME_HANDLER), E4_HANDLER);
        }
    }
    // Detached: only its own animation ends it, the owner is not looked at.
    for (uint8_t anim : {uint8_t{0x00}, uint8_t{0x80}}) {
        Effect e;
        e.m.write8(EFFECT + ANIM_FLAGS, anim);
        ASSERT_TRUE(e.run(E4_DETACHED));
        EXPECT_EQ(e.routines(), anim ? (std::vector<uint32_t>{REMOVE_TASK}) : (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    }
    for (int64_t budget : {int64_t{0}, INT64_MAX}) {
        Effect e;
        e.m.write8(EFFECT + ANIM_FLAGS, 0x80);
        run_one(e, E4_DETACHED, budget);
        EXPECT_EQ(e.m.pc(), budget == 0 ? END_EFFECT : REMOVE_TASK);
    }
    // From the end test's branch, with the Z flag found.
    Effect e;
    e.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    e.m.flag(FLAG_Z) = 1;
    run_one(e, 0x040A8E);
    EXPECT_EQ(e.m.pc(), UPDATE_OBJECT);
    EXPECT_EQ(pushed(e.m), 0x040A98u);
}

TEST(MoveEffect4, EntriesInsideInstructions) {
    {   // ORI.L into the long at A3 + D0.w - 121 and into the long at A2 + 6, then D1 := $B7.
        Effect e;
        e.m.a(3) = BYTES;
        e.m.d(0) = 0x00000079;  // A3 + $79 - 121
        e.m.a(2) = BYTES + 0x40;
        e.m.write32(BYTES, 0x00000001);
        e.m.write32(BYTES + 0x46, 0x10000000);
        run_one(e, 0x040A1C);
        EXPECT_EQ(e.m.read32(BYTES), 0x2E2B00C7u);
        EXPECT_EQ(e.m.read32(BYTES + 0x46), 0x10006600u);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0xB7);
        EXPECT_EQ(e.m.pc(), SET_OBJECT_ACTION);
    }
    for (uint32_t entry : {0x040A50u, 0x040A94u}) {
        Effect e;
        e.m.d(0) = 0x01;
        run_one(e, entry);
        EXPECT_EQ(e.m.d(0), 0xF9u);
        EXPECT_EQ(e.m.pc(), ADD_TO_DISPLAY_LIST);
        EXPECT_EQ(pushed(e.m), entry == 0x040A50 ? 0x040A5Au : 0x040A9Eu);
    }
    {   // The first handler's tag stores are the ROM's: stand-in stores.
        Effect e;
        e.m.patch_rom(0x0409A8, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3034, 0x001C});
        run_one(e, 0x0409A8);
        EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x46583034u);
        EXPECT_EQ(pushed(e.m), E4_START);
        Effect f;
        f.m.patch_rom(0x0409A8, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3034, 0x001C});
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, 0x0409A8);
    }
}

TEST(MoveEffect5, StartAttachedAndClosing) {
    // Without the variant bit: action $D4 bound to the owner's $D3.
    Effect e;
    e.fill_motion();
    e.m.write16(OWNER + ACTION, 0xD3);
    ASSERT_TRUE(e.run(E5_START));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xD4}));
    EXPECT_TRUE(services::every_action_flagged(e.s));
    EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0xD3);
    EXPECT_EQ(e.handler(), E5_HANDLER);
    e.expect_motion_cleared();
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x040AEA}, {SET_OBJECT_ACTION, 0x040B0A},
                                                       {UPDATE_OBJECT, 0x040B1E}, {ADD_TO_DISPLAY_LIST, 0x040B24}}));
    // With it: the owner-action tail with D0 and D1 as they stood.
    Effect f;
    f.m.write32(OWNER + ATTACK_DATA, 0x00004000);
    f.m.write16(OWNER + ACTION, 0x34);
    f.m.d(0) = 0x12;
    f.m.d(1) = 0x34;
    ASSERT_TRUE(f.run(E5_START));
    EXPECT_EQ(f.actions(), (std::vector<uint16_t>{0x12}));
    EXPECT_EQ(f.m.read16(EFFECT + BOUND_ACTION), 0x34);
    EXPECT_EQ(f.handler(), FOLLOW_OWNER_HANDLER);
    // The handler: the end when the owner leaves $D3, the closing action when the animation ends.
    struct Case { uint16_t owner_action; uint8_t anim; std::vector<RecordedCall> calls; uint32_t handler; };
    for (const Case& k : std::vector<Case>{
             {0xD3, 0x00, {{COPY_PARENT_POSITION, 0x040B3E}, {UPDATE_OBJECT, 0x040B44}, {ADD_TO_DISPLAY_LIST, 0x040B4A}}, E5_HANDLER},
             {0xD2, 0x00, {{REMOVE_TASK, GameMachine::RETURN_SENTINEL}}, E5_HANDLER},
             {0xD3, 0x80, {{SET_OBJECT_ACTION, 0x040B5C}, {COPY_PARENT_POSITION, 0x03ECA2}, {UPDATE_OBJECT, 0x03ECA8},
                           {ADD_TO_DISPLAY_LIST, 0x03ECAE}}, REMOVE_TASK}}) {
        Effect g;
        g.m.write32(EFFECT + HANDLER, E5_HANDLER);
        g.m.write16(EFFECT + BOUND_ACTION, 0xD3);
        g.m.write16(OWNER + ACTION, k.owner_action);
        g.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        ASSERT_TRUE(g.run(E5_HANDLER));
        SCOPED_TRACE(testing::Message() << std::hex << k.owner_action << " " << int(k.anim));
        EXPECT_EQ(g.recorded(), k.calls);
        EXPECT_EQ(g.handler(), k.handler);
        if (k.anim) {
            EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0xF9}));
            EXPECT_TRUE(services::every_action_flagged(g.s));
        }
    }
    // The branch to the follow-owner loop meets the budget.
    for (int64_t budget : {int64_t{0}, INT64_MAX}) {
        Effect g;
        run_one(g, 0x040B5C, budget);
        EXPECT_EQ(g.m.pc(), budget == 0 ? START_FOLLOW_OWNER : COPY_PARENT_POSITION);
        if (budget) {
            EXPECT_EQ(g.handler(), FOLLOW_HANDLER);
        }
    }
}

TEST(MoveEffect5, EntriesInsideInstructions) {
    {   // ASL.L D0,D4 with D0 = 0: D4 kept, C cleared, and the branch follows D4's Z.
        for (uint32_t d4 : {0u, 5u}) {
            Effect e;
            e.m.d(0) = 0;
            e.m.d(4) = d4;
            e.m.flag(FLAG_C) = 1;
            run_one(e, 0x040B0C);
            EXPECT_EQ(e.m.d(4), d4);
            EXPECT_EQ(e.m.flag(FLAG_C), 0);
            EXPECT_EQ(e.m.pc(), d4 ? REMOVE_TASK : UPDATE_OBJECT);
        }
    }
    {   // LSL.W #8,D2, then the handler store.
        Effect e;
        e.m.d(2) = 0x123456AB;
        run_one(e, 0x040B10);
        EXPECT_EQ(e.m.d(2), 0x1234AB00u);
        EXPECT_EQ(e.handler(), E5_HANDLER);
        EXPECT_EQ(pushed(e.m), 0x040B1Eu);
    }
    {   // ORI.B #$26 into D4: the handler store skipped.
        Effect e;
        e.m.d(4) = 0;
        e.m.write32(EFFECT + HANDLER, 0x77);
        run_one(e, 0x040B14);
        EXPECT_EQ(e.m.d(4), 0x26u);
        EXPECT_EQ(e.handler(), 0x77u);
    }
    struct Case { uint32_t entry; uint32_t d0, d0_after, d6_after; };
    for (const Case& k : std::vector<Case>{{0x040AF8, 0x00000001, 0x303C00D5, 0}, {0x040B00, 0x42, 0x42, 0x7F},
                                          {0x040B06, 0x01, 0xDD, 0}}) {
        Effect e;
        e.m.d(0) = k.d0;
        e.m.d(6) = 0;
        run_one(e, k.entry);
        EXPECT_EQ(e.m.d(0), k.d0_after) << std::hex << k.entry;
        EXPECT_EQ(e.m.d(6), k.d6_after);
        // The decode on the call's address word joins at the return point, where its block ends.
        if (k.entry == 0x040B06) {
            EXPECT_EQ(e.m.pc(), 0x040B0Au);
        } else {
            EXPECT_EQ(e.m.pc(), SET_OBJECT_ACTION) << std::hex << k.entry;
            EXPECT_EQ(pushed(e.m), 0x040B0Au) << std::hex << k.entry;
        }
    }
    {   // MOVE.L $4E75(A6),(A2)+, then the closing action.
        Effect e;
        e.m.a(6) = BYTES - 0x4E75;
        e.m.a(2) = BYTES + 0x20;
        e.m.write32(BYTES, 0x0BADF00D);
        run_one(e, 0x040B48);
        EXPECT_EQ(e.m.read32(BYTES + 0x20), 0x0BADF00Du);
        EXPECT_EQ(e.m.a(2), BYTES + 0x24);
        EXPECT_EQ(e.m.d(0) & 0xFFFF, 0xF9u);
        EXPECT_EQ(pushed(e.m), 0x040B5Cu);
    }
    {   // ORI.B to the absolute byte $3C, then the clears from +40.
        Effect e;
        e.fill_motion();
        run_one(e, 0x040AD2);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), 0u);
        EXPECT_EQ(pushed(e.m), 0x040AEAu);
    }
    {
        Effect e;
        e.m.patch_rom(0x040AA0, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3035, 0x001C});
        run_one(e, 0x040AA0);
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x4D4F5645u);
        EXPECT_EQ(pushed(e.m), E5_START);
        Effect f;
        f.m.patch_rom(0x040AA0, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3035, 0x001C});
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, 0x040AA0);
    }
}

}  // namespace
