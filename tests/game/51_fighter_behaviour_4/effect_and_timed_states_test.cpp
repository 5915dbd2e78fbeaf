// Effect-spawning and timed reaction states: the $0229 pose with its one bound effect, the $01E2
// hand-over to the shake wait with the timed launch, and the entries inside the JSR at $03E104.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Calls reaction routines by address with their services stood in, then checks the fields and
// calls they leave. The first two tests follow a state from its opening to the handler it
// installs, and the third starts in the middle of an instruction, where operand words execute as
// opcodes.
constexpr uint32_t RELATED_OBJECT = 156;

TEST(EffectAndTimedStates, SpawnOnceThenIdle) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    place_fighter(m);
    ASSERT_TRUE(m.call(0x03DDB2));
    EXPECT_EQ(m.read32(FIGHTER + RELATED_OBJECT), HOLDER);
    EXPECT_EQ(s.actions(), (std::vector<Action>{{0x0229, 0x80}}));
    EXPECT_EQ(s.count(SPAWN_BOUND_EFFECT), 1);
    EXPECT_EQ(m.read32(FIGHTER + HANDLER), 0x03DDE4u);
    s.forget_calls();
    pass(m);
    EXPECT_EQ(s.recorded_calls(), (std::vector<RecordedCall>{{UPDATE, 0x03DDEA}, {HIT_LIST, 0x03DDF0}}));

    // Re-entering at 0x03DDCE with bit 7 of ANIM_FLAGS set must neither spawn a second effect nor
    // change the handler.
    m.write32(FIGHTER + HANDLER, 0x03DDCE);
    m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    s.forget_calls();
    pass(m);
    EXPECT_EQ(s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    EXPECT_EQ(m.read32(FIGHTER + HANDLER), 0x03DDCEu);
}

TEST(EffectAndTimedStates, TimedHandOverToTheShakeWait) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    place_fighter(m);
    ASSERT_TRUE(m.call(0x03E0CA));
    EXPECT_EQ(m.read8(FIGHTER + STATE_TIMER), 12);
    EXPECT_EQ(s.actions(), (std::vector<Action>{{0x01E2, 0x40}}));
    EXPECT_EQ(m.read8(FIGHTER + LINK_STATE), 1);
    EXPECT_EQ(m.read32(FIGHTER + ATTACK_FLAGS), 8u);
    // The shake wait runs first as HANDLER, while the routine that follows it is parked in
    // PENDING.
    EXPECT_EQ(m.read32(FIGHTER + HANDLER), 0x03C62Cu);
    EXPECT_EQ(m.read32(FIGHTER + PENDING), 0x03E120u);
    EXPECT_EQ(s.recorded_calls().back(), (RecordedCall{HIT_LIST, 0x03E11C}));
}

TEST(EffectAndTimedStates, EntriesInsideTheActorCall) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    place_fighter(m);
    // The JSR's address 0x00062B8A, run as code, is ORI.B #$8A,D6, so 0x01 becomes 0x8B and
    // ACTOR_SET_141 is never called.
    m.d(6) = 0x00000001;
    ASSERT_TRUE(m.call(0x03E106));
    EXPECT_EQ(m.d(6), 0x8Bu);
    EXPECT_EQ(s.targets(), (std::vector<uint32_t>{ACTOR_CHECK_137_141, UPDATE, HIT_LIST}));

    GameMachine w;
    Services t;
    stand_in_services(w, t);
    place_fighter(w);
    // Two bytes further on, 0x2B8A stores A2 at A5 + D4 - 71, taking the next JSR's opcode as its
    // index word. That JSR is lost too, and its address runs as ORI.B #$4C,D6.
    w.a(2) = 0xCAFEF00D;
    w.a(5) = 0x108000;
    w.d(4) = 0x00000100;
    w.d(6) = 0;
    ASSERT_TRUE(w.call(0x03E108));
    EXPECT_EQ(w.read32(0x108000 + 0x100 - 71 - 1), 0xCAFEF00Du);  // odd address: the even one below
    EXPECT_EQ(w.d(6), 0x4Cu);
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

}  // namespace
