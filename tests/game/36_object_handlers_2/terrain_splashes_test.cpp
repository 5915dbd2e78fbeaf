// The two terrain splashes: their first turns, which take the actor's place once, and the handler
// the first kind ends with.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t SPLASH_A = 0x017FE8, SPLASH_B = 0x017F8C, SPLASH_A_HANDLER = 0x018032,
                   SPLASH_B_HANDLER = 0x017FCA, RECORD_DECODE = 0x017FD8;
constexpr uint32_t PARENT = 0x100600;

// The actor at X 300.25, Y 150.5, height 40.75; the splash's block holds a record's Y.
void set_actor(GameMachine& m) {
    m.write16(TASK + 10, static_cast<uint16_t>(PARENT));
    m.write32(PARENT + POS_X, 0x012C4000);
    m.write32(PARENT + POS_Y, 0x00968000);
    m.write32(PARENT + HEIGHT, 0x0028C000);
    m.write32(TASK + POS_Y, 0x00501234);
}

TEST(TerrainSplashA, PlaysAboveTheActorFromItsFirstTurn) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    set_actor(m);
    ASSERT_TRUE(m.call(SPLASH_A));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{QUEUE_SOUND, INIT_OBJECT, SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(s.sounds(), std::vector<uint16_t>{0x18D7});
    EXPECT_EQ(s.records(), std::vector<uint32_t>{0x018052});
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x001E});
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + POS_X), 0x012C4000u);
    EXPECT_EQ(m.read32(TASK + POS_Y), 0x00968000u);
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0x0048C000u);  // 32 higher, the actor's fraction
    EXPECT_EQ(m.read32(TASK + HANDLER), SPLASH_A_HANDLER);
}

TEST(TerrainSplashA, EndsOnThePassItsActionHasEnded) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, SPLASH_A_HANDLER);
        m.write8(TASK + ANIM_FLAGS, ended ? 0x80 : 0x7F);
        ASSERT_TRUE(m.call(SPLASH_A_HANDLER));
        EXPECT_EQ(s.routines(), (ended ? std::vector<uint32_t>{} : std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(m.read32(TASK + HANDLER), ended ? REMOVE_TASK : SPLASH_A_HANDLER);
    }
}

// The parent word is sign-extended before $100000 is added.
TEST(TerrainSplashA, ParentWordIsSignExtended) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write16(TASK + 10, 0x8100);
    ASSERT_TRUE(m.call(0x01800A));
    EXPECT_EQ(m.a(3), 0x0F8100u);
    EXPECT_EQ(m.read32(TASK + POS_X), m.read32(0x0F8100 + POS_X));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
}

TEST(TerrainSplashB, StaysAtTheActorsXAndHeightWithItsOwnY) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    set_actor(m);
    ASSERT_TRUE(m.call(SPLASH_B));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, QUEUE_SOUND, UPDATE, DISPLAY}));
    EXPECT_EQ(s.records(), std::vector<uint32_t>{0x017FD8});
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x010A});
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(s.sounds(), std::vector<uint16_t>{0x18CE});
    EXPECT_EQ(m.read32(TASK + POS_X), 0x012C4000u);
    EXPECT_EQ(m.read32(TASK + POS_Y), 0x00501234u);
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0x0028C000u);
    EXPECT_EQ(m.read32(TASK + HANDLER), SPLASH_B_HANDLER);
    // Later passes: animated and displayed, never removed by its own code.
    Services later;
    object_machine(m, later);
    m.write8(TASK + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(m.call(SPLASH_B_HANDLER));
    EXPECT_EQ(later.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), SPLASH_B_HANDLER);
}

// Splash B's record entered as code, with stand-in words of the decoded shape: the byte at (A0)
// and the word below it rewritten unchanged, D0 ORed with $4E7130FF, a compare taking the
// constructor's first word, then MOVE.B (A7),(A4)+ and splash A's sound call.
TEST(TerrainSplashA, RecordEnteredAsCode) {
    GameMachine m;
    m.patch_rom(RECORD_DECODE, {0x0010, 0x0000, 0x0060, 0x0000, 0x0080, 0x4E71, 0x30FF, 0x0C01});
    m.a(4) = TASK;
    m.a(0) = 0x100502;
    m.write16(0x100500, 0x8001);
    m.write8(0x100502, 0x00);
    m.a(7) = 0x10EF00;
    m.write8(0x10EF00, 0xA5);
    m.d(0) = 0x00000100;
    m.run_block(RECORD_DECODE);
    EXPECT_EQ(m.a(0), 0x100500u);
    EXPECT_EQ(m.read16(0x100500), 0x8001);
    EXPECT_EQ(m.d(0), 0x4E7131FFu);
    EXPECT_EQ(m.read8(TASK), 0xA5);
    EXPECT_EQ(m.a(4), TASK + 1);
    EXPECT_EQ(ccr() & 0x0F, 0x08);
    EXPECT_EQ(pending_call(m), (RecordedCall{QUEUE_SOUND, 0x017FF2}));
    m.pc() = RECORD_DECODE;
    m.a(0) = 0x100502;
    m.a(4) = TASK;
    m.a(7) = 0x10EF00;
    expect_verified_block(m, RECORD_DECODE);
}

}  // namespace
