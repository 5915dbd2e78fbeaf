// The burst spawner's hidden wait and launch gate, the launch itself, the 121-pass rest and the
// entries that start inside those instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

#include "burst_swaying_signal_services.h"
#include "game_checks.h"

namespace {

using namespace object_services;

constexpr uint32_t SPAWNER = 0x013C2A, SPAWNER_ODD = 0x013C3C, WAIT_RELEASE = 0x013CAA,
                   REST_START = 0x013D30, REST = 0x013D3C, REST_BRANCH = 0x013D40, CHILD = 0x013D4E,
                   CHILD_WATCH = 0x013D82, CHILD_PLAY = 0x013DA2, POSITIONS = 0x013C1A;
constexpr uint32_t RANDOM_BYTE = 0x072E80, COUNTER = 0x100A44, BYTE_A = 0x105692, BYTE_B = 0x105696;

struct Spawner {
    GameMachine m;
    ServiceLog log;
    std::deque<uint32_t> random;
    int draws = 0;
    Spawner() {
        stand_in_object_services(m, log);
        m.stand_in(RANDOM_BYTE, [this](GameMachine& g) {
            ++draws;
            g.d(0) = random.empty() ? 0 : random.front();
            if (!random.empty()) random.pop_front();
        });
        m.patch_rom(POSITIONS, {0x0010, 0x0020, 0x0030, 0x0040, 0x0050, 0x0060, 0x0070, 0xFF80});
        m.a(4) = BLOCK;
        m.a(5) = 0x108000;
        m.write32(BLOCK, SPAWNER);
        m.write16(BLOCK + 128, 0xFFFF);   // left by the last child of the previous launch
    }
};

// The gate: a counter of zero draws nothing; then one chance in four, then an 8-bit sum of $34
// (its carry dropped).
TEST(BurstSpawner, LaunchGate) {
    struct Case {
        uint16_t counter;
        uint32_t draw;
        uint8_t a, b;
        int draws;
        bool launches;
    };
    const Case cases[] = {
        {0x0000, 0x00, 0x34, 0x00, 0, false}, {0x0001, 0x01, 0x34, 0x00, 1, false},
        {0x8000, 0x03, 0x34, 0x00, 1, false}, {0x0001, 0xFC, 0x33, 0x00, 1, false},
        {0x0001, 0x04, 0x20, 0x14, 2, true},  {0xFFFF, 0x00, 0xF0, 0x44, 2, true},
        {0x0001, 0x00, 0x35, 0xFF, 2, true},  {0x0001, 0x00, 0x00, 0x35, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << " " << c.draw << " " << int(c.a) << "+" << int(c.b));
        Spawner s;
        s.m.write16(COUNTER, c.counter);
        s.m.write8(BYTE_A, c.a);
        s.m.write8(BYTE_B, c.b);
        s.random = {c.draw, 0};
        ASSERT_TRUE(s.m.call(SPAWNER));
        EXPECT_EQ(s.draws, c.draws);
        EXPECT_EQ(s.m.read32(BLOCK), c.launches ? WAIT_RELEASE : SPAWNER);
        EXPECT_EQ(s.log.created().size(), c.launches ? 1u : 0u);
        EXPECT_EQ(s.log.updates() + s.log.displays(), 0);   // hidden either way
    }
}

// The launch: record, action $0B, a fixed position chosen by bits 1-3 of the second draw, the
// jump's speed and gravity, the child with this object as parent, and the signal word cleared.
TEST(BurstSpawner, LaunchPlacesAtATablePositionAndStartsTheChild) {
    struct Case {
        uint32_t draw;
        uint16_t x;
    };
    for (const Case& c : {Case{0x00, 0x0010}, Case{0x01, 0x0010}, Case{0x02, 0x0020}, Case{0xF5, 0x0030},
                          Case{0x0E, 0xFF80}, Case{0xFFFFFFFF, 0xFF80}}) {
        SCOPED_TRACE(c.draw);
        Spawner s;
        s.m.write16(COUNTER, 1);
        s.m.write8(BYTE_A, 0x34);
        s.m.write32(BLOCK + 32, 0x12345678);
        s.random = {0x00, c.draw};
        ASSERT_TRUE(s.m.call(SPAWNER));
        EXPECT_EQ(s.log.records(), std::vector<uint32_t>{0x0142B8});
        EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x000B});
        EXPECT_TRUE(s.log.action_flag_set());
        EXPECT_EQ(s.m.read32(BLOCK + 32), (uint32_t(c.x) << 16) | 0x5678u);   // fraction kept
        EXPECT_EQ(s.m.read32(BLOCK + 68), 0x000C0000u);
        EXPECT_EQ(s.m.read32(BLOCK + 72), 0x00004000u);
        EXPECT_EQ(s.log.created(), (std::vector<Created>{{CHILD, 0x6105, BLOCK}}));
        EXPECT_EQ(s.m.read16(BLOCK + 128), 0);
        EXPECT_EQ(s.m.read32(BLOCK), WAIT_RELEASE);
    }
}

// Entered inside the ANDI.W: D3.b |= 4 (N from its bit 7, V and C cleared), then the RTS.
TEST(BurstSpawner, EntryInsideTheDrawMask) {
    for (uint32_t d3 : {0x00000000u, 0x12345680u}) {
        SCOPED_TRACE(d3);
        Spawner s;
        s.m.d(3) = d3;
        set_ccr(s.m, 0x13);
        ASSERT_TRUE(s.m.call(SPAWNER_ODD));
        EXPECT_EQ(s.m.d(3), d3 | 4);
        EXPECT_EQ(ccr() & 0x0F, d3 & 0x80 ? 0x08 : 0x00);
        EXPECT_EQ(s.draws, 0);
        EXPECT_EQ(s.m.read32(BLOCK), SPAWNER);
    }
}

// The rest: 120 set, decremented in the same pass; the 121st decrement (from 0) lies in wait again.
TEST(BurstSpawner, RestLastsFor121Decrements) {
    Spawner s;
    s.m.write32(BLOCK, REST_START);
    int passes = 0;
    while (s.m.read32(BLOCK) != SPAWNER && passes < 200) {
        ASSERT_TRUE(s.m.call(s.m.read32(BLOCK)));
        ++passes;
        if (passes == 1) {
            EXPECT_EQ(s.m.read16(BLOCK + 22), 119);
            EXPECT_EQ(s.m.read32(BLOCK), REST);
        }
    }
    EXPECT_EQ(passes, 121);
    EXPECT_EQ(s.m.read16(BLOCK + 128), 0xFFFF);   // the rest does not look at the signal
    EXPECT_EQ(s.log.updates() + s.log.displays(), 0);
    EXPECT_TRUE(s.log.created().empty());
}

// Entered at the BCS.S, the carry as found decides.
TEST(BurstSpawner, RestBranchEntryFollowsTheCarry) {
    for (bool carry : {false, true}) {
        SCOPED_TRACE(carry);
        Spawner s;
        s.m.write32(BLOCK, REST);
        s.m.write16(BLOCK + 22, 7);
        set_ccr(s.m, carry ? 0x01 : 0x00);
        ASSERT_TRUE(s.m.call(REST_BRANCH));
        EXPECT_EQ(s.m.read32(BLOCK), carry ? SPAWNER : REST);
        EXPECT_EQ(s.m.read16(BLOCK + 22), 7);
    }
}

// The child's per-frame handler entered at its own start: the signal bit before the end bit.
TEST(BurstSpawner, ChildHandlerSignalsTheParent) {
    constexpr uint32_t PARENT = 0x100C00;
    struct Case {
        uint8_t action_flags, anim_flags;
        uint16_t signal;
        uint32_t handler;
        int updates;
    };
    for (const Case& k : {Case{0x00, 0x00, 0x0000, CHILD_WATCH, 1}, Case{0x01, 0x00, 0xFFFF, CHILD_PLAY, 1},
                          Case{0x01, 0x80, 0xFFFF, REMOVE_TASK, 0}}) {
        SCOPED_TRACE(testing::Message() << int(k.action_flags) << " " << int(k.anim_flags));
        Spawner s;
        s.m.write32(BLOCK, CHILD_WATCH);
        s.m.write16(BLOCK + 10, PARENT & 0xFFFF);
        s.m.write16(PARENT + 128, 0);
        s.m.write8(BLOCK + 110, k.action_flags);
        s.m.write8(BLOCK + 126, k.anim_flags);
        ASSERT_TRUE(s.m.call(CHILD_WATCH));
        EXPECT_EQ(s.m.read16(PARENT + 128), k.signal);
        EXPECT_EQ(s.m.read32(BLOCK), k.handler);
        EXPECT_EQ(s.log.updates(), k.updates);
        EXPECT_EQ(s.log.displays(), k.updates);
    }
}

}  // namespace
