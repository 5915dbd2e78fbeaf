// The one-action effect types: the owner loop with its restart, the spot effects and the table
// effect that follows its owner, and the entries inside the table effect's call.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// Starts effects that play a single action from fixed ROM addresses, with an owner object set up
// in memory, and checks the effect's fields and the recorded calls. The handler left in the effect
// tells where its next pass goes on, so the loop test begins at the handler that the start test
// expects. The spot effects hand over to PLAY_HANDLER and the table effect to FOLLOW_HANDLER. The
// last test enters in the middle of an instruction, where flags, cycles and the program counter
// are the result.
constexpr uint32_t LOOP_HANDLER = 0x03F196, PLAYER_1_OBJECT = 148, PLAYER_2_OBJECT = 152;

TEST(OneActionEffectTypes, OwnerLoopStartsActionSixteenOnTheOwner) {
    Effect e;
    e.fill_motion();
    e.place_owner(12, 34, 56, 0x80);
    // 0xFE has bit 0 clear, so finding it again in the effect shows that the whole byte is copied,
    // not bit 0 alone.
    e.m.write8(OWNER + SIDE_BYTE, 0xFE);
    ASSERT_TRUE(e.run(0x03F140));
    EXPECT_EQ(e.s.registers(INIT_OBJECT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{0x03F1D2}));
    e.expect_motion_cleared();
    EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0xFE);
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0016}));
    EXPECT_TRUE(services::every_action_flagged(e.s));
    EXPECT_EQ(e.handler(), LOOP_HANDLER);
    EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03F1D0}));
}

TEST(OneActionEffectTypes, OwnerLoopRestartsOnlyInActionFifteenWithThePlayerTwoByte) {
    // byte_160 is read through the owner's pointer at +152, not from the owner itself. Row 1 does
    // not restart because the animation flag is clear, though the other two conditions hold. Rows
    // 3 and 4 each break one of those conditions: the handler changes to $001326, yet the effect
    // is still updated and displayed in that pass.
    struct Case { uint8_t anim; uint16_t owner_action; uint8_t byte_160; std::vector<uint32_t> calls; uint32_t handler; };
    const std::vector<Case> cases = {
        {0x00, 0x0015, 1, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, LOOP_HANDLER},
        {0x80, 0x0015, 1, {COPY_PARENT_POSITION, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, LOOP_HANDLER},
        {0x80, 0x0015, 0, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, 0x001326},
        {0x80, 0x0016, 1, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, 0x001326},
    };
    for (const Case& k : cases) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, LOOP_HANDLER);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.m.write32(OWNER + PLAYER_2_OBJECT, OTHER);
        e.m.write8(OTHER + 160, k.byte_160);
        e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
        ASSERT_TRUE(e.run(LOOP_HANDLER));
        EXPECT_EQ(e.routines(), k.calls) << int(k.anim) << " " << k.owner_action << " " << int(k.byte_160);
        EXPECT_EQ(e.handler(), k.handler);
    }
}

TEST(OneActionEffectTypes, SpotEffectsPlayWhereTheOwnerStood) {
    Effect e;
    e.fill_motion();
    e.place_owner(50, 60, 70, 0);
    e.m.write8(OWNER + SIDE_BYTE, 0x07);
    ASSERT_TRUE(e.run(0x03F1E0));
    e.expect_motion_cleared();
    EXPECT_TRUE(services::every_action_flagged(e.s));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0157}));
    EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x84);
    EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
    EXPECT_EQ(e.handler(), PLAY_HANDLER);
    EXPECT_EQ(e.m.read16(EFFECT + POS_X), 50);

    // Facing 0 gives x = 50 + 4 = 54, while 0x01 and 0x80 both give 50 - 4 = 46, so the test is
    // for nonzero and not for one bit. A byte_188 of 5 selects action 0x000C; 4 and 0 select
    // 0x000D.
    struct Case { uint8_t facing, byte_188; int16_t x; uint16_t action; };
    for (const Case& k : std::vector<Case>{{0x00, 5, 54, 0x000C}, {0x01, 5, 46, 0x000C},
                                          {0x80, 4, 46, 0x000D}, {0x00, 0, 54, 0x000D}}) {
        Effect f;
        f.fill_motion();
        f.place_owner(50, 60, 70, k.facing);
        f.m.write8(OWNER + 188, k.byte_188);
        f.m.write8(OWNER + SIDE_BYTE, 0x07);
        ASSERT_TRUE(f.run(0x03F336));
        EXPECT_EQ(f.m.read16(EFFECT + POS_X), k.x) << int(k.facing);
        EXPECT_EQ(f.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_TRUE(services::every_action_flagged(f.s));
        f.expect_motion_cleared();
        EXPECT_EQ(f.m.read8(EFFECT + SIDE_BYTE), 0x07);
        EXPECT_EQ(f.m.read8(EFFECT + DISPLAY_BYTE), 0x84);
        EXPECT_EQ(f.handler(), PLAY_HANDLER);
    }
}

TEST(OneActionEffectTypes, TableActionByThePlayerOnesType) {
    for (uint16_t type : {uint16_t{0}, uint16_t{3}}) {
        Effect e;
        // Known table words make the expected action follow from the index: type 3 picks the
        // fourth entry, 0x0100 + 3 = 0x0103.
        e.m.patch_rom(0x03F31A, {0x0100, 0x0101, 0x0102, 0x0103});
        e.m.write32(OWNER + PLAYER_1_OBJECT, OTHER);
        e.m.write16(OTHER + 16, type);
        e.m.write8(OWNER + SIDE_BYTE, 0x09);
        e.fill_motion();
        ASSERT_TRUE(e.run(0x03F2E2));
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(0x0100 + type)}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0x09);
        EXPECT_EQ(e.m.read32(EFFECT + AUX_VEL_X), 0x11111111u);  // no motion clear
        EXPECT_EQ(e.handler(), FOLLOW_HANDLER);
        EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03ECAE}));
    }
}

TEST(OneActionEffectTypes, EntriesInsideTheTableEffectsCall) {
    // N different from V: no branch, on at $03F2F4 after 8 cycles.
    Effect e;
    e.m.flag(FLAG_N) = 1;
    e.m.flag(FLAG_V) = 0;
    int64_t before = cpu.cycles;
    e.m.run_block(0x03F2F2);
    // The untaken branch accounts for 8 cycles, so a larger count shows that the block ran on past
    // it.
    EXPECT_EQ(cpu.cycles - before > 8, true);
    EXPECT_EQ(e.s.count(SET_OBJECT_ACTION), 0);
    // N = V: the branch to $03F276, an illegal instruction: the exception with that address.
    Effect f;
    f.m.flag(FLAG_N) = 0;
    f.m.flag(FLAG_V) = 0;
    f.m.run_block(0x03F2F2, 0);
    EXPECT_EQ(f.m.pc(), 0x03F276u);
    f.m.run_block(0x03F276);
    EXPECT_EQ(f.m.pc(), f.m.read32(4 * 4));
    // The 68000 pushes the program counter first and the status word on top of it, so the faulting
    // address lies 2 bytes above A7. The handler address checked before comes from vector 4, the
    // long at address 16.
    EXPECT_EQ(f.m.read32(f.m.a(7) + 2), 0x03F276u);
}

}  // namespace
