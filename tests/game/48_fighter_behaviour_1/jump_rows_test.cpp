// Jump rows: the jump action from the row's block, the airborne step, landing and recovery.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Follows a jump from its parameter block through the air to landing and recovery. Each step
// leaves the address of the next handler in the fighter's first long, and the test calls that
// handler as the next frame. The Jump fixture stands in for the services; its height field is what
// the gravity call returns in D0, and so decides whether the fighter is still in the air.
constexpr uint32_t START = 0x034D00, START_INSIDE = 0x034D04, SEQUENCE_INSIDE = 0x034D0A, AIRBORNE = 0x034D28,
                   RECOVERY = 0x034DAE;
constexpr uint32_t SET_ACTION = 0x00E9DC, SET_VELOCITY = 0x00EFA6, GRAVITY = 0x00EFCE, TYPE_SOUND = 0x071AEC,
                   UPDATE = 0x00EA14, HIT_LIST = 0x031120, MOVE_SOUND = 0x0710FA, VOICE = 0x06FA4E;
constexpr uint32_t BLOCK = 0x102000;

struct Jump : Fighters {
    int32_t height = 4;
    std::vector<uint32_t> velocities;
    Jump() {
        // Writes the action word to +96 so that the test can read back which action was asked for.
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
        record(SET_VELOCITY, [this](GameMachine& g) { velocities.push_back(g.d(0)); });
        record(GRAVITY, [this](GameMachine& g) { g.d(0) = static_cast<uint32_t>(height); });
        record({TYPE_SOUND, UPDATE, HIT_LIST, MOVE_SOUND, VOICE});
        // The block is packed: an action word, then longs at +2, +6 and +10. The first two longs
        // go to +68 and +72, the third to the velocity service.
        m.write16(BLOCK, 0x0030);
        m.write32(BLOCK + 2, 0x00050000);
        m.write32(BLOCK + 6, 0x00004000);
        m.write32(BLOCK + 10, 0x00018000);
    }
};

TEST(JumpRows, JumpThenLandThenRecover) {
    Jump j;
    j.m.a(0) = BLOCK;
    ASSERT_TRUE(j.m.call(START));
    // Gravity, update and hit list already run in the starting frame, since the start goes on into
    // the airborne step.
    EXPECT_EQ(j.targets(), (std::vector<uint32_t>{SET_ACTION, SET_VELOCITY, GRAVITY, UPDATE, HIT_LIST}));
    EXPECT_EQ(j.m.read16(P1 + 96), 0x0030);
    EXPECT_EQ(j.m.read32(P1 + 68), 0x00050000u);
    EXPECT_EQ(j.m.read32(P1 + 72), 0x00004000u);
    EXPECT_EQ(j.velocities, std::vector<uint32_t>{0x00018000});
    EXPECT_EQ(j.m.read32(P1), AIRBORNE);

    j.calls.clear();
    // A height of 0 already counts as landed.
    j.height = 0;
    j.m.write32(P1 + 52, 0x1234);
    ASSERT_TRUE(j.m.call(AIRBORNE));
    EXPECT_EQ(j.targets(), (std::vector<uint32_t>{GRAVITY, TYPE_SOUND, SET_ACTION, UPDATE, HIT_LIST}));
    // Landing asks for the action after the jump's own: 0x0030 + 1 = 0x0031.
    EXPECT_EQ(j.m.read16(P1 + 96), 0x0031);
    EXPECT_EQ(j.m.read32(P1 + 52), 0u);
    EXPECT_EQ(j.m.read32(P1 + 68), 0u);
    EXPECT_EQ(j.m.read32(P1), RECOVERY);

    j.calls.clear();
    ASSERT_TRUE(j.m.call(RECOVERY));
    EXPECT_EQ(j.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

// A frame in the air ends with the end test: byte +183 := 1 when byte +175 is 0, else it stays.
TEST(JumpRows, AirborneFrameEndsWithTheEndOfFrameTest) {
    for (const uint8_t b175 : {0, 1}) {
        SCOPED_TRACE(b175);
        Jump j;
        j.m.a(0) = BLOCK;
        j.m.write8(P1 + 175, b175);
        j.m.write8(P1 + 183, 0);
        ASSERT_TRUE(j.m.call(START));
        EXPECT_EQ(j.m.read8(P1 + 183), b175 == 0 ? 1 : 0);
    }
}

TEST(JumpRows, EntriesInsideTheStart) {
    {
        Jump j;  // ORI.B #$7F,D6, then the action call with D0 as found
        // The skipped load would have moved A0 past the action word, so the test sets it to the
        // first long itself.
        j.m.a(0) = BLOCK + 2;
        j.m.d(0) = 0x0077;
        j.m.d(6) = 0;
        ASSERT_TRUE(j.m.call(START_INSIDE));
        EXPECT_EQ(j.m.d(6), 0x7Fu);
        EXPECT_EQ(j.m.read16(P1 + 96), 0x0077);
        EXPECT_EQ(j.m.read32(P1 + 68), 0x00050000u);
    }
    {
        Jump j;  // ORI.B #$DC,D0, then the block's longs
        j.m.a(0) = BLOCK + 2;
        j.m.d(0) = 0x01;
        ASSERT_TRUE(j.m.call(SEQUENCE_INSIDE));
        EXPECT_EQ(j.m.read32(P1 + 68), 0x00050000u);
        // The action call lies before this entry, so the velocity call must be the first one
        // recorded.
        EXPECT_EQ(j.calls[0].target, SET_VELOCITY);
    }
}

}  // namespace
