// The owner-matched effect types: the bound action and the action chosen by the owner's attack
// data, the motion clear, the owner's side bit, the handler and the first owner test.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// Checks the first pass of effects that choose an action and a bound action from the owner's
// attack data. Mask types test the bits 0x00AA0000 and Bit14 types test 0x4000; the result selects
// the true or the false pair in TYPES. The pass then initialises the effect, copies the position,
// starts the action and compares the owner's action with the bound one, which decides between
// update and display or removal. Two effects have tests of their own: one uses a range of actions,
// the other installs its handler after the owner test.
enum class Choice { Mask, Bit14 };

// The _true and _false pairs belong to the outcome of the attack test. The _return fields are the
// return addresses expected on the recorded calls, which tie each call to its place in the ROM.
struct Type {
    uint32_t first;
    Choice test;
    uint16_t bound_true, bound_false, action_true, action_false;
    uint32_t handler;
    uint32_t init_return, action_return, update_return;
    bool tagged;
};

const std::vector<Type> TYPES = {
    {0x03EE72, Choice::Mask, 0x00AB, 0x00AF, 0x00CC, 0x00CD, 0x03EF22, 0x03EE8E, 0x03EF04, 0x03EF18, true},
    {0x03EF58, Choice::Mask, 0x00B3, 0x00B7, 0x00CE, 0x00D0, 0x03F006, 0x03EF74, 0x03EFEA, 0x03EFFE, true},
    {0x03F03A, Choice::Mask, 0x00B4, 0x00B8, 0x00CF, 0x00D1, 0x03F0E8, 0x03F056, 0x03F0CC, 0x03F0E0, true},
    {0x03F234, Choice::Mask, 0x00BB, 0x00BF, 0x0110, 0x0111, 0x03F006, 0x03F250, 0x03F2C6, 0x03F2DA, true},
    {0x03F3B0, Choice::Bit14, 0x00CF, 0x00CB, 0x0091, 0x003D, 0x03F006, 0x03F3CC, 0x03F430, 0x03F444, true},
    {0x03F44C, Choice::Bit14, 0x00D0, 0x00CC, 0x0092, 0x003E, 0x03F6A6, 0x03F468, 0x03F4CC, 0x03F4E0, true},
};

TEST(OwnerMatchedEffectTypes, ChoiceByTheOwnersAttackData) {
    // The attack data: a mask bit, a bit outside the mask only, bit 14 only, none.
    for (const Type& t : TYPES) {
        for (uint32_t attack : {0x00020000u, 0x00010000u, 0x00004000u, 0x00800000u, 0u}) {
            // The mask covers bits 17, 19, 21 and 23. 0x00020000 and 0x00800000 therefore choose
            // the true pair for Mask types, while 0x00010000 is bit 16 and does not; 0x00004000
            // does so for Bit14 types alone.
            bool chosen = t.test == Choice::Mask ? (attack & 0x00AA0000) != 0 : (attack & 0x4000) != 0;
            uint16_t bound = chosen ? t.bound_true : t.bound_false;
            Effect e;
            e.fill_motion();
            e.m.write32(OWNER + ATTACK_DATA, attack);
            e.m.write8(OWNER + SIDE_BYTE, 0xFF);
            // The owner must already be in the expected bound action, or the first owner test
            // would remove the effect before the update and display calls checked below.
            e.m.write16(OWNER + ACTION, bound);
            e.m.write32(EFFECT + HANDLER, t.first);
            ASSERT_TRUE(e.run(t.first));
            SCOPED_TRACE(testing::Message() << std::hex << t.first << " " << attack);
            EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), bound);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{chosen ? t.action_true : t.action_false}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            // The owner's 0xFF arrives as 1: bit 0 is kept and the other bits are dropped.
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 1);
            e.expect_motion_cleared();
            EXPECT_EQ(e.handler(), t.handler);
            EXPECT_EQ(e.s.registers(INIT_OBJECT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{SHARED_EFFECT_RECORD}));
            // The position copy returns 46 bytes after the initialisation in all six types, for
            // example 0x03EE8E + 46 = 0x03EEBC. The display call follows the update directly, and
            // a JSR with a long address is 6 bytes.
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, t.init_return},
                                                               {COPY_PARENT_POSITION, t.init_return + 46},
                                                               {SET_OBJECT_ACTION, t.action_return},
                                                               {UPDATE_OBJECT, t.update_return},
                                                               {ADD_TO_DISPLAY_LIST, t.update_return + 6}}));
            // The tag: the longs the first handler's two stores carry.
            EXPECT_EQ(e.m.read32(EFFECT + TAG), e.m.read32(t.first + 2));
            // A store of a long constant takes 8 bytes with the constant at +2, so the second one
            // is at 8 + 2 = 10. Reading both from the ROM keeps their values out of the test.
            EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), e.m.read32(t.first + 10));
            if (t.test == Choice::Mask) {
                EXPECT_EQ(e.m.d(7), attack & 0x00AA0000);
            }
        }
    }
}

// No bound action in TYPES is 1, so the owner test fails for each type. The handler is stored by
// then, which is why it is still expected after the removal.
TEST(OwnerMatchedEffectTypes, OwnerInAnotherActionEndsTheFirstFrame) {
    for (const Type& t : TYPES) {
        Effect e;
        e.m.write16(OWNER + ACTION, 0x0001);
        ASSERT_TRUE(e.run(t.first));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{INIT_OBJECT_FROM_RECORD, COPY_PARENT_POSITION,
                                                        SET_OBJECT_ACTION, REMOVE_TASK}))
            << std::hex << t.first;
        EXPECT_EQ(e.handler(), t.handler);
    }
}

TEST(OwnerMatchedEffectTypes, MoveEffect1TakesBothBoundsAndTheRangeTest) {
    struct Case { uint32_t attack; uint16_t owner; uint16_t bound, bound_2, action; bool ends; };
    // 0x00080000 is bit 19, inside the mask, and gives the bounds 0x00AA and 0x00AC. The owner's
    // 0x00AB equals neither and passes by range, and 0x00AD is above both and ends. 0x00010000 is
    // outside the mask and gives 0x00AE and 0x00B0.
    for (const Case& k : std::vector<Case>{{0x00080000, 0x00AB, 0x00AA, 0x00AC, 0x0143, false},
                                          {0x00080000, 0x00AD, 0x00AA, 0x00AC, 0x0143, true},
                                          {0x00010000, 0x00B0, 0x00AE, 0x00B0, 0x0144, false},
                                          {0x00010000, 0x00B1, 0x00AE, 0x00B0, 0x0144, true}}) {
        Effect e;
        e.fill_motion();
        // The side byte has no part in ending the effect; the two values just cover bit 0 clear
        // and set.
        e.m.write8(OWNER + SIDE_BYTE, k.ends ? 0xFE : 0xFF);
        e.m.write32(OWNER + ATTACK_DATA, k.attack);
        e.m.write16(OWNER + ACTION, k.owner);
        ASSERT_TRUE(e.run(0x03ED84));
        SCOPED_TRACE(testing::Message() << std::hex << k.attack << " " << k.owner);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION_2), k.bound_2);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_EQ(e.handler(), 0x03EE3Au);
        e.expect_motion_cleared();
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), k.ends ? 0 : 1);
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.routines().back(), k.ends ? REMOVE_TASK : ADD_TO_DISPLAY_LIST);
        EXPECT_EQ(e.m.read32(EFFECT + TAG), e.m.read32(0x03ED86));
        EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), e.m.read32(0x03ED8E));
    }
    // Entered at $03EE06 with D0 set by the caller: the false bounds, then the action start.
    Effect e;
    // D0 carries the action number up to the action start, so an arbitrary value has to come out
    // as the action.
    e.m.d(0) = 0x0777;
    ASSERT_TRUE(e.run(0x03EE06));
    EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0x00AE);
    EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION_2), 0x00B0);
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0777}));
}

TEST(OwnerMatchedEffectTypes, PlainTypeInstallsItsHandlerOnlyAfterTheTest) {
    // The owner's side byte: bit 0 of its +112 survives (its +113 stays 0).
    struct Case { uint32_t attack; uint16_t owner; uint16_t bound, action; bool ends; uint8_t side, kept; };
    for (const Case& k : std::vector<Case>{{0x00200000, 0x00AB, 0x00AB, 0x00D8, false, 0x02, 0},
                                          {0x00000001, 0x00AF, 0x00AF, 0x00D9, false, 0xFF, 1},
                                          {0x00000001, 0x00AB, 0x00AF, 0x00D9, true, 0x01, 1}}) {
        Effect e;
        e.fill_motion();
        e.m.write32(EFFECT + HANDLER, 0x03F5FE);
        e.m.write32(OWNER + ATTACK_DATA, k.attack);
        // In the last row the owner is in 0x00AB, which would match after a mask hit, but attack
        // bit 0 is outside the mask and binds 0x00AF, so the effect ends.
        e.m.write16(OWNER + ACTION, k.owner);
        e.m.write8(OWNER + SIDE_BYTE, k.side);
        ASSERT_TRUE(e.run(0x03F5FE));
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), k.kept);
        e.expect_motion_cleared();
        // The handler store comes after the owner test here, so an effect that ends still holds
        // its starting address.
        EXPECT_EQ(e.handler(), k.ends ? 0x03F5FEu : 0x03F6A6u);
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0u);
        if (k.ends) {
            EXPECT_EQ(e.routines().back(), REMOVE_TASK);
            EXPECT_EQ(e.s.count(UPDATE_OBJECT), 0);
        } else {
            EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03F6A4}));
        }
    }
}

TEST(OwnerMatchedEffectTypes, EntriesInsideInstructions) {
    // $03EF06: ORI.B #$22,D3, then the owner test of move_effect_21.
    Effect e;
    // The byte OR changes the low byte alone: 0x01 | 0x22 = 0x23.
    e.m.d(3) = 0x12345601;
    e.m.write16(EFFECT + BOUND_ACTION, 0x00AB);
    e.m.write16(OWNER + ACTION, 0x00AB);
    ASSERT_TRUE(e.run(0x03EF06));
    EXPECT_EQ(e.m.d(3), 0x12345623u);
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{UPDATE_OBJECT, 0x03EF18}, {ADD_TO_DISPLAY_LIST, 0x03EF1E}}));
    // $03F000: ORI.B #$EE,D0 and the return.
    Effect f;
    // 0x11 | 0xEE = 0xFF in the low byte, and its top bit sets N.
    f.m.d(0) = 0xFFFF0011;
    ASSERT_TRUE(f.run(0x03F000));
    EXPECT_EQ(f.m.d(0), 0xFFFF00FFu);
    EXPECT_TRUE(f.m.flag(FLAG_N));
    EXPECT_TRUE(f.routines().empty());
}

}  // namespace
