// The actor jump-table routines at the start of the band: the table's first longs entered as
// code, the $00AC pose with bit 5 of anim_flags before the actor code's divert, and the step of
// byte 169 that clears bit 4 of the flag byte +106.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

TEST(ActorJumpTableRoutines, TableEnteredAsCodeChangesOnlyD3AndD5) {
    GameMachine m;
    for (int r = 0; r < 8; ++r) m.d(r) = 0x11111100u * (r + 1);
    for (int r = 0; r < 7; ++r) m.a(r) = 0x22222200u + r;
    const std::vector<uint32_t> before_regs = registers();
    m.flag(FLAG_X) = 1;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x012344);
    const Counters before = counters();
    m.run_block(0x03C024);
    expect_added(before, 48, 5);
    expect_registers_kept(before_regs, {3, 5});
    EXPECT_EQ(m.d(3), (0x44444400u | 0x7E));
    EXPECT_EQ(m.d(5), (0x66666600u | 0xFE));
    EXPECT_EQ(ccr(), 0x10);  // X kept, N from D3's bit 7 (0), Z V C clear
    EXPECT_EQ(m.pc(), 0x012344u);
}

TEST(ActorJumpTableRoutines, PoseAcMarksBit5AndDiverts) {
    for (uint8_t anim : {0x00, 0x20}) {
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        place_fighter(m);
        m.write8(FIGHTER + ANIM_FLAGS, anim);
        ASSERT_TRUE(m.call(0x03C036));
        EXPECT_EQ(s.actions(), (std::vector<Action>{{0x00AC, 0x40}}));
        EXPECT_EQ(m.read8(FIGHTER + ANIM_FLAGS), 0x20);
        EXPECT_EQ(s.recorded_calls(), (std::vector<RecordedCall>{{SET_ACTION, 0x03C046},
                                                      {UPDATE_OBJECT, 0x03C04C},
                                                      {ACTOR_DIVERT, GameMachine::RETURN_SENTINEL}}));
    }
}

TEST(ActorJumpTableRoutines, StepOfByte169ClearsBit4) {
    for (uint8_t flags : {0xFF, 0x10, 0x00}) {
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        place_fighter(m);
        m.write8(FIGHTER + HOLDER_FLAGS, flags);
        ASSERT_TRUE(m.call(0x03C058));
        EXPECT_EQ(m.read8(FIGHTER + HOLDER_FLAGS), flags & 0xEF);
        EXPECT_EQ(s.recorded_calls(), (std::vector<RecordedCall>{{ACTOR_STEP_BYTE_169, 0x03C05E}}));
    }
}

}  // namespace
