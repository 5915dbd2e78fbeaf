// move_effect_61's start (its action and bound owner action from the owner's variant bit and
// attack data) and the owner-action effect tail, with the entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"

namespace {

using namespace effects;
using word_entries::pushed;
using word_entries::run_one;

constexpr uint32_t START = 0x040910, TAIL = 0x04097C, FOLLOW_OWNER_HANDLER = 0x03F0F2;

TEST(OwnerActionEffectTail, ActionChoiceFromTheOwner) {
    // Byte +200 is the third byte of the attack long +198: its bit 6 is bit 14 of the long.
    struct Case { uint32_t attack; uint16_t action, bound; uint32_t d7; };
    for (const Case& k : std::vector<Case>{{0x00024000, 0xD6, 0xD0, 0x5A5A5A5A}, {0x00020000, 0xD2, 0xB2, 0x00020000},
                                          {0x00010000, 0xD4, 0xB6, 0}, {0xFF55BFFF, 0xD4, 0xB6, 0},
                                          {0x0080BF00, 0xD2, 0xB2, 0x00800000}}) {
        Effect e;
        e.fill_motion();
        e.place_owner(10, 20, 30, 0);
        e.m.write32(OWNER + ATTACK_DATA, k.attack);
        e.m.write16(OWNER + ACTION, k.bound);  // still in the action: the first frame is shown
        e.m.d(7) = 0x5A5A5A5A;
        e.m.d(6) = 0x66666666;  // both masks are formed in D7 alone
        ASSERT_TRUE(e.run(START));
        SCOPED_TRACE(testing::Message() << std::hex << k.attack);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
        EXPECT_EQ(e.m.d(7), k.d7);
        EXPECT_EQ(e.m.d(6), 0x66666666u);
        EXPECT_EQ(e.handler(), FOLLOW_OWNER_HANDLER);
        e.expect_motion_cleared();
        EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x04093E},
                                                           {SET_OBJECT_ACTION, 0x04098C},
                                                           {UPDATE_OBJECT, 0x0409A0},
                                                           {ADD_TO_DISPLAY_LIST, 0x0409A6}}));
    }
}

TEST(OwnerActionEffectTail, EndsAtOnceWhenTheOwnerLeftTheAction) {
    Effect e;
    e.m.d(0) = 0xD7;
    e.m.d(1) = 0xD0;
    e.m.write16(OWNER + ACTION, 0xD1);
    ASSERT_TRUE(e.run(TAIL));
    EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0xD0);
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, REMOVE_TASK}));
    EXPECT_EQ(e.handler(), FOLLOW_OWNER_HANDLER);
    // The end is a backward branch: at the budget the block stops at end_effect.
    Effect f;
    f.m.write16(OWNER + ACTION, 1);
    run_one(f, 0x04098C);
    EXPECT_EQ(f.m.pc(), CHECK_OWNER_ANIMATION);
    EXPECT_EQ(pushed(f.m), 0x040996u);
    Effect g;
    g.m.flag(FLAG_Z) = 0;
    run_one(g, 0x040996, 0);
    EXPECT_EQ(g.m.pc(), END_EFFECT);
}

TEST(OwnerActionEffectTail, EntriesInsideInstructions) {
    {   // ORI.B #$C8 into D6, then the always-taken BNE.W into the tail.
        Effect e;
        e.m.d(6) = 0x01;
        e.m.d(1) = 0x1234;
        run_one(e, 0x040948);
        EXPECT_EQ(e.m.d(6), 0xC9u);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0x1234);
        EXPECT_EQ(e.m.pc(), SET_OBJECT_ACTION);
        EXPECT_EQ(pushed(e.m), 0x04098Cu);
    }
    {   // ORI.B #$DC into D0, then the handler store and the owner test.
        Effect e;
        e.m.d(0) = 0x100;
        run_one(e, 0x040988);
        EXPECT_EQ(e.m.d(0), 0x1DCu);
        EXPECT_EQ(e.handler(), FOLLOW_OWNER_HANDLER);
        EXPECT_EQ(pushed(e.m), 0x040996u);
    }
    {   // ORI.B #$C0 into D1 skips the record: the clears follow.
        Effect e;
        e.fill_motion();
        e.m.d(1) = 0x0F;
        run_one(e, 0x04090C);
        EXPECT_EQ(e.m.d(1), 0xCFu);
        EXPECT_EQ(e.m.read32(EFFECT + AUX_VEL_X), 0u);
        EXPECT_EQ(pushed(e.m), 0x04093Eu);
    }
    {   // From the clear of +80 on.
        Effect e;
        e.fill_motion();
        run_one(e, 0x040914);
        EXPECT_EQ(e.m.read32(EFFECT + AUX_VEL_X), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + AUX_ACCEL_X), 0u);
    }
    {   // MOVE.L (A4)+,-(A4): the long read and written back in place; the record is A0's.
        Effect e;
        e.m.write32(EFFECT, 0x89ABCDEF);
        e.m.a(0) = 0x2222;
        run_one(e, 0x040906);
        EXPECT_EQ(e.m.read32(EFFECT), 0x89ABCDEFu);
        EXPECT_EQ(e.m.a(4), EFFECT);
        EXPECT_EQ(e.m.a(0), 0x2222u);
        EXPECT_EQ(e.m.flag(FLAG_N), 1);
        EXPECT_EQ(pushed(e.m), 0x040910u);
    }
    {   // BCS.S on the tag's last word: with carry set, only the PC changes (an odd address).
        Effect e;
        e.m.flag(FLAG_C) = 1;
        run_one(e, 0x040900);
        EXPECT_EQ(e.m.pc(), 0x040943u);
        EXPECT_EQ(e.m.a(7), word_entries::STACK_TOP);
    }
    {   // Carry clear: ORI.B #$FA,(A4)+, then the long read and written back at the even address
        // below the odd A4, which ends one above its value at entry.
        Effect e;
        e.m.flag(FLAG_C) = 0;
        e.m.write32(EFFECT, 0x01020304);
        run_one(e, 0x040900);
        EXPECT_EQ(e.m.read32(EFFECT), 0xFB020304u);
        EXPECT_EQ(e.m.a(4), EFFECT + 1);
        EXPECT_EQ(e.m.pc(), INIT_OBJECT_FROM_RECORD);
        EXPECT_EQ(pushed(e.m), 0x040910u);
    }
}

TEST(OwnerActionEffectTail, FirstHandlerRunsTheRomWords) {
    // The tag stores are the ROM's; stand-in stores whose second long ends in $6541.
    Effect e;
    e.m.patch_rom(0x0408F4, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x6541});
    run_one(e, 0x0408F4);
    EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x4D4F5645u);
    EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x46586541u);
    EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
    EXPECT_EQ(pushed(e.m), 0x040910u);
    Effect f;
    f.m.patch_rom(0x0408F4, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x6541});
    f.m.a(7) = word_entries::STACK_TOP;
    expect_verified_block(f.m, 0x0408F4);
}

}  // namespace
