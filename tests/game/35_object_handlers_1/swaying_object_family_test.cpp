// The swaying object family: the turn and random pause, three rising waves with the amplitude
// growing by 8.0 each, the 60-pass drift, three sinking waves shrinking it again, and over.
#include <gtest/gtest.h>

#include <cstdint>

#include "burst_swaying_signal_services.h"

namespace {

using namespace object_services;

constexpr uint32_t CREATE_A = 0x013EA0, CYCLE = 0x013F00, PAUSE = 0x013F36, RISE = 0x013F78, DRIFT = 0x013FE0,
                   SINK = 0x014016;

struct Sway {
    GameMachine m;
    ServiceLog log;
    explicit Sway(uint32_t nibble = 0) {
        stand_in_object_services(m, log, nibble);
        m.a(4) = BLOCK;
    }
    uint32_t amplitude() const { return m.read32(BLOCK + 130); }
};

TEST(SwayingObject, ConstructorA) {
    Sway s;
    ASSERT_TRUE(s.m.call(CREATE_A));
    EXPECT_EQ(s.log.records(), std::vector<uint32_t>{0x0142D4});
    EXPECT_EQ(s.amplitude(), 0x00100000u);
    EXPECT_EQ(s.m.read32(BLOCK + 134), 0x00002000u);
    EXPECT_EQ(s.m.read32(BLOCK), CYCLE);
    EXPECT_EQ(s.log.updates() + s.log.displays(), 0);
    EXPECT_TRUE(s.log.actions().empty());
}

// The turn toggles the facing, clears both velocities and sets ((nibble AND 15) + 3) x 64,
// decremented once in the same pass by the pause step.
TEST(SwayingObject, TurnSetsTheRandomPause) {
    struct Case {
        uint32_t nibble;
        uint8_t facing, facing_after;
        uint16_t countdown;
    };
    for (const Case& c : {Case{0, 0x00, 0x80, 191}, Case{15, 0x80, 0x00, 1151}, Case{0xFFFFFFF5, 0x81, 0x01, 511}}) {
        SCOPED_TRACE(c.nibble);
        Sway s(c.nibble);
        s.m.write32(BLOCK, CYCLE);
        s.m.write8(BLOCK + 88, c.facing);
        s.m.write32(BLOCK + 52, 0x11111111);
        s.m.write32(BLOCK + 60, 0x22222222);
        ASSERT_TRUE(s.m.call(CYCLE));
        EXPECT_EQ(s.m.read8(BLOCK + 88), c.facing_after);
        EXPECT_EQ(s.m.read32(BLOCK + 52), 0u);
        EXPECT_EQ(s.m.read32(BLOCK + 60), 0u);
        EXPECT_EQ(s.m.read16(BLOCK + 22), c.countdown);
        EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x005A});
        EXPECT_TRUE(s.log.action_flag_set());
        EXPECT_EQ(s.m.read32(BLOCK), PAUSE);
        EXPECT_EQ(s.log.updates(), 1);
        EXPECT_EQ(s.log.displays(), 1);
    }
}

// The pause's borrow starts action $59 and the first rising step at angle 1.
TEST(SwayingObject, PauseEndsIntoTheRisingSway) {
    for (uint8_t facing : {0x00, 0x80}) {
        SCOPED_TRACE(int(facing));
        Sway s;
        s.m.write32(BLOCK, PAUSE);
        s.m.write16(BLOCK + 22, 0);
        s.m.write8(BLOCK + 88, facing);
        s.m.write32(BLOCK + 32, 0x00A08000);
        s.m.write8(BLOCK + 128, 0x77);
        s.m.write32(BLOCK + 130, 0x00100000);
        s.m.write32(BLOCK + 134, 0x00002000);
        ASSERT_TRUE(s.m.call(PAUSE));
        const uint32_t signed_amp = facing ? 0xFFF00000u : 0x00100000u;
        EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x0059});
        EXPECT_TRUE(s.log.action_flag_set());
        EXPECT_EQ(s.m.read32(BLOCK + 138), 0x00A08000u);
        EXPECT_EQ(s.m.read8(BLOCK + 128), 1);
        EXPECT_EQ(s.m.read16(BLOCK + 22), 2);
        EXPECT_EQ(s.m.read32(BLOCK + 60), 0x00002000u);
        EXPECT_EQ(s.log.sines(), (std::vector<SineCall>{{signed_amp, 1}}));
        EXPECT_EQ(s.m.read32(BLOCK + 32), 0x00A08000u + sine_stub(signed_amp, 1));
        EXPECT_EQ(s.m.read32(BLOCK), RISE);
        EXPECT_EQ(s.log.updates(), 1);
        EXPECT_EQ(s.log.displays(), 1);
    }
}

// A wrap changes the amplitude first; the third wrap ends the phase without writing pos_x and
// starts the drift with the sine of angle 1 as its velocity, counting 60 from that pass.
TEST(SwayingObject, RisingWrapsAndTheDriftStart) {
    struct Case {
        uint8_t angle;
        uint16_t waves;
        uint32_t amplitude_after;
        bool ends;
    };
    for (const Case& c : {Case{254, 2, 0x00100000, false}, Case{255, 2, 0x00180000, false},
                          Case{255, 0, 0x00180000, true}}) {
        SCOPED_TRACE(testing::Message() << int(c.angle) << " " << c.waves);
        Sway s;
        s.m.write32(BLOCK, RISE);
        s.m.write8(BLOCK + 128, c.angle);
        s.m.write16(BLOCK + 22, c.waves);
        s.m.write32(BLOCK + 130, 0x00100000);
        s.m.write32(BLOCK + 138, 0x00500000);
        s.m.write32(BLOCK + 32, 0x12345678);
        s.m.write32(BLOCK + 60, 0x00002000);
        s.m.write8(BLOCK + 88, 0x80);
        ASSERT_TRUE(s.m.call(RISE));
        EXPECT_EQ(s.amplitude(), c.amplitude_after);
        const uint32_t neg = 0u - c.amplitude_after;
        const uint8_t angle = static_cast<uint8_t>(c.angle + 1);
        EXPECT_EQ(s.log.updates(), 1);
        EXPECT_EQ(s.log.displays(), 1);
        if (c.ends) {
            EXPECT_EQ(s.log.sines(), (std::vector<SineCall>{{neg, 1}}));
            EXPECT_EQ(s.m.read32(BLOCK + 32), 0x12345678u);
            EXPECT_EQ(s.m.read32(BLOCK + 52), sine_stub(neg, 1));
            EXPECT_EQ(s.m.read32(BLOCK + 60), 0u);
            EXPECT_EQ(s.m.read16(BLOCK + 22), 59);
            EXPECT_EQ(s.m.read32(BLOCK), DRIFT);
        } else {
            EXPECT_EQ(s.log.sines(), (std::vector<SineCall>{{neg, angle}}));
            EXPECT_EQ(s.m.read32(BLOCK + 32), 0x00500000u + sine_stub(neg, angle));
            EXPECT_EQ(s.m.read16(BLOCK + 22), c.angle == 255 ? c.waves - 1 : c.waves);
            EXPECT_EQ(s.m.read32(BLOCK), RISE);
        }
    }
}

// The pause and the drift count down to a borrow: $8000 is just a large count.
TEST(SwayingObject, PauseAndDriftEndOnlyOnABorrow) {
    for (uint32_t handler : {PAUSE, DRIFT}) {
        SCOPED_TRACE(handler);
        Sway s;
        s.m.write32(BLOCK, handler);
        s.m.write16(BLOCK + 22, 0x8000);
        ASSERT_TRUE(s.m.call(handler));
        EXPECT_EQ(s.m.read16(BLOCK + 22), 0x7FFF);
        EXPECT_EQ(s.m.read32(BLOCK), handler);
        EXPECT_TRUE(s.log.actions().empty());
        EXPECT_EQ(s.log.updates(), 1);
        EXPECT_EQ(s.log.displays(), 1);
    }
}

// Only a borrow ends a phase: a wave count of $8000 (negative, but no borrow) keeps swaying.
TEST(SwayingObject, WaveCountEndsOnlyOnABorrow) {
    for (uint32_t handler : {RISE, SINK}) {
        SCOPED_TRACE(handler);
        Sway s;
        s.m.write32(BLOCK, handler);
        s.m.write8(BLOCK + 128, 255);
        s.m.write16(BLOCK + 22, 0x8000);
        s.m.write32(BLOCK + 130, 0x00200000);
        s.m.write32(BLOCK + 138, 0x00500000);
        ASSERT_TRUE(s.m.call(handler));
        EXPECT_EQ(s.m.read16(BLOCK + 22), 0x7FFF);
        EXPECT_EQ(s.amplitude(), handler == RISE ? 0x00280000u : 0x00180000u);
        EXPECT_EQ(s.log.sines(), (std::vector<SineCall>{{s.amplitude(), 0}}));
        EXPECT_EQ(s.m.read32(BLOCK + 32), 0x00500000u);
        EXPECT_EQ(s.m.read32(BLOCK), handler);
    }
}

// The drift's borrow starts the sinking phase: centre from pos_x, vel_height negated, vel_x kept.
TEST(SwayingObject, DriftEndsIntoTheSinkingSway) {
    Sway s;
    s.m.write32(BLOCK, DRIFT);
    s.m.write16(BLOCK + 22, 0);
    s.m.write32(BLOCK + 32, 0x00C00000);
    s.m.write32(BLOCK + 52, 0x00001800);
    s.m.write8(BLOCK + 128, 0x42);
    s.m.write32(BLOCK + 130, 0x00280000);
    s.m.write32(BLOCK + 134, 0x00002400);
    ASSERT_TRUE(s.m.call(DRIFT));
    EXPECT_EQ(s.m.read32(BLOCK + 138), 0x00C00000u);
    EXPECT_EQ(s.m.read8(BLOCK + 128), 1);
    EXPECT_EQ(s.m.read16(BLOCK + 22), 2);
    EXPECT_EQ(s.m.read32(BLOCK + 60), 0xFFFFDC00u);
    EXPECT_EQ(s.m.read32(BLOCK + 52), 0x00001800u);
    EXPECT_EQ(s.m.read32(BLOCK + 32), 0x00C00000u + sine_stub(0x00280000, 1));
    EXPECT_EQ(s.m.read32(BLOCK), SINK);
    EXPECT_EQ(s.log.updates(), 1);
}

// The third sinking wrap turns at once: facing toggled, velocities cleared, a new pause.
TEST(SwayingObject, ThirdSinkingWrapTurnsInTheSamePass) {
    Sway s(4);
    s.m.write32(BLOCK, SINK);
    s.m.write8(BLOCK + 128, 255);
    s.m.write16(BLOCK + 22, 0);
    s.m.write8(BLOCK + 88, 0x00);
    s.m.write32(BLOCK + 32, 0x00700000);
    s.m.write32(BLOCK + 52, 0x00001800);
    s.m.write32(BLOCK + 60, 0xFFFFDC00);
    s.m.write32(BLOCK + 130, 0x00280000);
    ASSERT_TRUE(s.m.call(SINK));
    EXPECT_EQ(s.amplitude(), 0x00200000u);
    EXPECT_TRUE(s.log.sines().empty());
    EXPECT_EQ(s.m.read32(BLOCK + 32), 0x00700000u);
    EXPECT_EQ(s.m.read8(BLOCK + 88), 0x80);
    EXPECT_EQ(s.m.read32(BLOCK + 52), 0u);
    EXPECT_EQ(s.m.read32(BLOCK + 60), 0u);
    EXPECT_EQ(s.m.read16(BLOCK + 22), 7 * 64 - 1);
    EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x005A});
    EXPECT_EQ(s.m.read32(BLOCK), PAUSE);
    EXPECT_EQ(s.log.updates(), 1);
}

// The back edge to the turn stops at the budget with PC $013F00 when the budget is spent.
TEST(SwayingObject, BackEdgeToTheTurnStopsAtTheBudget) {
    Sway s;
    s.m.write8(BLOCK + 128, 255);
    s.m.write16(BLOCK + 22, 0);
    s.m.run_block(SINK, 0);
    EXPECT_EQ(s.m.pc(), CYCLE);
    EXPECT_EQ(s.m.read8(BLOCK + 88), 0);   // the turn has not run yet
}

// Entries: $014012 ORs $16 into D1.b and runs the sinking step; $014032 negates D0 as found.
TEST(SwayingObject, EntriesInsideTheSinkingCode) {
    {
        Sway s;
        s.m.d(1) = 0x12345600;
        s.m.write8(BLOCK + 128, 9);
        s.m.write16(BLOCK + 22, 2);
        s.m.write32(BLOCK + 130, 0x00100000);
        s.m.write32(BLOCK, 0x00ABCDEF);
        ASSERT_TRUE(s.m.call(0x014012));
        EXPECT_EQ(s.m.read32(BLOCK), 0x00ABCDEFu);   // entered past the handler store
        EXPECT_EQ(s.m.read8(BLOCK + 128), 10);
        EXPECT_EQ(s.log.sines(), (std::vector<SineCall>{{0x00100000, 10}}));
    }
    {
        Sway s;
        s.m.d(0) = 0x00030000;
        s.m.d(1) = 0x12345616;
        s.m.write8(BLOCK + 88, 0x80);
        s.m.write8(BLOCK + 128, 64);
        s.m.write32(BLOCK + 130, 0x00100000);
        s.m.write32(BLOCK + 138, 0x00400000);
        ASSERT_TRUE(s.m.call(0x014032));
        EXPECT_EQ(s.log.sines(), (std::vector<SineCall>{{0xFFFD0000, 64}}));
        EXPECT_EQ(s.m.read32(BLOCK + 32), 0x00400000u + sine_stub(0xFFFD0000, 64));
        EXPECT_EQ(s.log.displays(), 1);
    }
}

// A whole cycle pass by pass, named by the handler each pass leaves: 768 rising steps (the first
// in the pause's borrow pass, the last starting the drift), 60 drift counts, 768 sinking steps
// (the first in the drift's borrow pass, the last turning); the amplitude ends where it started.
TEST(SwayingObject, WholeCycleReturnsToItsStart) {
    Sway s(0);
    s.m.write32(BLOCK, CYCLE);
    s.m.write32(BLOCK + 130, 0x000E0000);
    s.m.write32(BLOCK + 134, 0x00001400);
    std::vector<std::pair<uint32_t, int>> phases;   // handler after each pass, run-length
    uint32_t highest = 0;
    for (int pass = 0; pass < 2000 && !(pass > 0 && s.m.read32(BLOCK) == PAUSE && phases.size() > 3); ++pass) {
        ASSERT_TRUE(s.m.call(s.m.read32(BLOCK)));
        highest = std::max(highest, s.amplitude());
        const uint32_t h = s.m.read32(BLOCK);
        if (phases.empty() || phases.back().first != h) phases.push_back({h, 0});
        ++phases.back().second;
    }
    ASSERT_EQ(phases.size(), 5u);
    EXPECT_EQ(phases[0], (std::pair<uint32_t, int>{PAUSE, 192}));   // the turn's pass and 191 more
    EXPECT_EQ(phases[1], (std::pair<uint32_t, int>{RISE, 767}));    // the borrow pass and 766 more
    EXPECT_EQ(phases[2], (std::pair<uint32_t, int>{DRIFT, 60}));
    EXPECT_EQ(phases[3], (std::pair<uint32_t, int>{SINK, 767}));
    EXPECT_EQ(phases[4].first, PAUSE);
    EXPECT_EQ(highest, 0x000E0000u + 0x00180000u);
    EXPECT_EQ(s.amplitude(), 0x000E0000u);
}

}  // namespace
