// Vertical jump rows and the hop: rise, hop on bit 5 of the animation, landing actions and
// recovery; the entries inside the handler store and the landing reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t START = 0x034DD2, STEP = 0x034DF6, HOP_STEP = 0x034E72, RECOVERY = 0x034EE0,
                   STORE_INSIDE = 0x034E6E, RESET_INSIDE = 0x034EBA;
constexpr uint32_t SET_ACTION = 0x00E9DC, SET_VELOCITY = 0x00EFA6, GRAVITY = 0x00EFCE, TYPE_SOUND = 0x071AEC,
                   UPDATE = 0x00EA14, HIT_LIST = 0x031120, MOVE_SOUND = 0x0710FA, VOICE = 0x06FA4E;
constexpr uint32_t BLOCK = 0x102000;

struct Vertical : Fighters {
    std::vector<int32_t> heights;  // what each gravity_step returns, in turn
    std::vector<uint32_t> velocities;
    Vertical() {
        record(SET_ACTION, [](GameMachine& g) {
            g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
            EXPECT_TRUE(g.read8(g.a(4) + 127) & 0x40);  // set before every action
        });
        record(SET_VELOCITY, [this](GameMachine& g) { velocities.push_back(g.d(0)); });
        record(GRAVITY, [this](GameMachine& g) {
            g.d(0) = static_cast<uint32_t>(heights.empty() ? 1 : heights.front());
            if (!heights.empty()) heights.erase(heights.begin());
        });
        record({TYPE_SOUND, UPDATE, HIT_LIST, MOVE_SOUND, VOICE});
        m.write16(BLOCK, 0x0050);
        m.write32(BLOCK + 2, 0x00040000);
        m.write32(BLOCK + 6, 0x00003000);
    }
};

TEST(VerticalJumpRows, RiseLandAndTheHop) {
    {
        Vertical v;  // the jump, rising
        v.m.a(0) = BLOCK;
        v.m.write32(P1 + 52, 7);
        ASSERT_TRUE(v.m.call(START));
        EXPECT_EQ(v.targets(), (std::vector<uint32_t>{SET_ACTION, GRAVITY, UPDATE, HIT_LIST}));
        EXPECT_EQ(v.m.read32(P1 + 68), 0x00040000u);
        EXPECT_EQ(v.m.read32(P1 + 72), 0x00003000u);
        EXPECT_EQ(v.m.read32(P1 + 52), 0u);
        EXPECT_EQ(v.m.read32(P1), STEP);
    }
    {
        Vertical v;  // landed straight from the jump: action n + 1 in place, landing action n + 2
        v.heights = {0};
        v.m.write16(P1 + 96, 0x0050);
        ASSERT_TRUE(v.m.call(STEP));
        EXPECT_EQ(v.targets(), (std::vector<uint32_t>{GRAVITY, TYPE_SOUND, SET_ACTION, UPDATE, HIT_LIST}));
        EXPECT_EQ(v.m.read16(P1 + 96), 0x0052);
        EXPECT_EQ(v.m.read32(P1), RECOVERY);
    }
    {
        Vertical v;  // the hop, still rising after the new gravity step
        v.heights = {5, 3};
        v.m.write16(P1 + 96, 0x0050);
        v.m.write8(P1 + 126, 0x20);
        ASSERT_TRUE(v.m.call(STEP));
        EXPECT_EQ(v.targets(),
                  (std::vector<uint32_t>{GRAVITY, SET_VELOCITY, SET_ACTION, GRAVITY, UPDATE, HIT_LIST}));
        EXPECT_EQ(v.velocities, std::vector<uint32_t>{0xFFFE0000});
        EXPECT_EQ(v.m.read16(P1 + 96), 0x0051);
        EXPECT_EQ(v.m.read32(P1 + 68), 0x00036000u);
        EXPECT_EQ(v.m.read32(P1 + 72), 0x00004800u);
        EXPECT_EQ(v.m.read32(P1), HOP_STEP);
    }
    {
        Vertical v;  // the hop lands: landing action n + 2 from the hop's n + 1
        v.heights = {-1};
        v.m.write16(P1 + 96, 0x0051);
        ASSERT_TRUE(v.m.call(HOP_STEP));
        EXPECT_EQ(v.targets(), (std::vector<uint32_t>{GRAVITY, TYPE_SOUND, SET_ACTION, UPDATE, HIT_LIST}));
        EXPECT_EQ(v.m.read16(P1 + 96), 0x0052);
    }
}

TEST(VerticalJumpRows, EntriesInsideInstructions) {
    {
        Vertical v;  // ORI.B #$72,D3, then the hop's gravity step
        v.m.d(3) = 0x01;
        ASSERT_TRUE(v.m.call(STORE_INSIDE));
        EXPECT_EQ(v.m.d(3), 0x73u);
        EXPECT_EQ(v.targets().front(), GRAVITY);
    }
    {
        Vertical v;  // ORI #$AC,CCR, ORI.B #$AC into the byte at A0 + 68, then the rest of the reset
        v.m.a(0) = 0x102100;
        v.m.write8(0x102144, 0x01);
        for (uint32_t at : {40u, 68u, 72u, 76u}) v.m.write32(P1 + at, 0x1111);
        v.m.write16(P1 + 96, 0x0010);
        ASSERT_TRUE(v.m.call(RESET_INSIDE));
        EXPECT_EQ(v.m.read8(0x102144), 0xAD);
        EXPECT_EQ(v.m.read32(P1 + 72), 0u);
        EXPECT_EQ(v.m.read32(P1 + 40), 0x1111u);
        EXPECT_EQ(v.m.read32(P1 + 68), 0x1111u);
        EXPECT_EQ(v.m.read32(P1 + 76), 0x1111u);
        EXPECT_EQ(v.m.read16(P1 + 96), 0x0011);
    }
}

}  // namespace
