// The swaying floater's two constructors, its whole cycle from constructor b, and the entries
// into the swing-back code (at the turn count store, inside the SUBI.L, the display tail).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "burst_swaying_signal_services.h"
#include "game_checks.h"

namespace {

using namespace object_services;

constexpr uint32_t CONSTRUCTOR_A = 0x013EC0, CONSTRUCTOR_B = 0x013EE0, TURN = 0x013F00, HOVER = 0x013F36,
                   SWING_OUT = 0x013F78, DRIFT = 0x013FE0, SWING_BACK_ENTRY = 0x014000,
                   SWING_BACK = 0x014016, ODD_ENTRY = 0x014022, DISPLAY_TAIL = 0x014050;

struct Floater {
    GameMachine m;
    ServiceLog log;
    explicit Floater(uint32_t nibble = 0) {
        stand_in_object_services(m, log, nibble);
        m.a(4) = BLOCK;
    }
    uint32_t amplitude() const { return m.read32(BLOCK + 130); }
};

TEST(SwayFloater, Constructors) {
    struct Case {
        uint32_t entry, record, amplitude, drift;
    };
    for (const Case& c : {Case{CONSTRUCTOR_A, 0x0142E2, 0x000E0000, 0x00001400},
                          Case{CONSTRUCTOR_B, 0x0142F0, 0x00120000, 0x00002400}}) {
        SCOPED_TRACE(c.entry);
        Floater f;
        ASSERT_TRUE(f.m.call(c.entry));
        EXPECT_EQ(f.log.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(f.amplitude(), c.amplitude);
        EXPECT_EQ(f.m.read32(BLOCK + 134), c.drift);
        EXPECT_EQ(f.m.read32(BLOCK), TURN);
        EXPECT_TRUE(f.log.actions().empty());
        EXPECT_EQ(f.log.updates() + f.log.displays(), 0);
    }
}

// One whole cycle (nibble 0): each state's first step runs in the pass that ends the state before
// it, so the hover handler runs 192 passes after the turn's, each swing 767 and the drift 60; the
// last swing-back pass turns and makes the first hover step.
TEST(SwayFloater, WholeCycleRestoresTheAmplitude) {
    Floater f;
    ASSERT_TRUE(f.m.call(CONSTRUCTOR_B));
    f.m.write32(BLOCK + 32, 0x00500000);
    std::map<uint32_t, int> passes;
    uint32_t amplitude_in_drift = 0;
    int turns = 0;
    ASSERT_TRUE(f.m.call(TURN));   // the first turn and hover step
    ++turns;
    for (int pass = 0; pass < 4000 && turns < 2; ++pass) {
        const uint32_t handler = f.m.read32(BLOCK);
        ++passes[handler];
        if (handler == DRIFT) amplitude_in_drift = f.amplitude();
        ASSERT_TRUE(f.m.call(handler));
        if (handler == SWING_BACK && f.m.read32(BLOCK) == HOVER) ++turns;
    }
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(passes[HOVER], 192);
    EXPECT_EQ(passes[SWING_OUT], 767);
    EXPECT_EQ(amplitude_in_drift, 0x002A0000u);   // 18.0 + 3 x 8.0
    EXPECT_EQ(passes[DRIFT], 60);
    EXPECT_EQ(passes[SWING_BACK], 767);
    EXPECT_EQ(f.amplitude(), 0x00120000u);
    EXPECT_EQ(f.m.read8(BLOCK + 88) & 0x80, 0x00);   // two turns
    EXPECT_EQ(f.m.read32(BLOCK + 52), 0u);
    EXPECT_EQ(f.m.read32(BLOCK + 60), 0u);
    EXPECT_EQ(f.log.actions().back(), 0x005A);
}

// Entered at the turn count store: the angle found is stepped; a wrap shrinks the amplitude before
// the offset (0 at angle 0) is taken.
TEST(SwayFloater, SwingBackEntryAtTheTurnCount) {
    struct Case {
        uint8_t angle, facing;
        uint32_t amplitude_after, pos_x;
    };
    const uint32_t saved = 0x00400000;
    for (const Case& c : {Case{0xFF, 0x00, 0x00100000, saved}, Case{0x04, 0x00, 0x00180000, saved + 0x1800 * 5},
                          Case{0x04, 0x80, 0x00180000, saved - 0x1800 * 5}}) {
        SCOPED_TRACE(testing::Message() << int(c.angle) << " " << int(c.facing));
        Floater f;
        f.m.write32(BLOCK + 138, saved);
        f.m.write32(BLOCK + 130, 0x00180000);
        f.m.write32(BLOCK + 134, 0x00002400);
        f.m.write8(BLOCK + 128, c.angle);
        f.m.write8(BLOCK + 88, c.facing);
        ASSERT_TRUE(f.m.call(SWING_BACK_ENTRY));
        EXPECT_EQ(f.amplitude(), c.amplitude_after);
        EXPECT_EQ(f.m.read16(BLOCK + 22), c.angle == 0xFF ? 1 : 2);
        EXPECT_EQ(f.m.read32(BLOCK + 60), 0xFFFFDC00u);
        EXPECT_EQ(f.m.read32(BLOCK + 32), c.pos_x);
        EXPECT_EQ(f.m.read32(BLOCK), SWING_BACK);
        EXPECT_EQ(f.log.updates(), 1);
        EXPECT_EQ(f.log.displays(), 1);
    }
}

// Entered inside the SUBI.L: D0.b |= $82, the amplitude is left alone, then the turn count; on its
// borrow the turn and the first hover step follow, otherwise the swing position at the angle found.
TEST(SwayFloater, OddEntryInsideTheAmplitudeStep) {
    for (uint16_t count : {0, 3}) {
        SCOPED_TRACE(count);
        Floater f(5);
        f.m.write32(BLOCK, SWING_BACK);
        f.m.write16(BLOCK + 22, count);
        f.m.write32(BLOCK + 130, 0x00100000);
        f.m.write32(BLOCK + 138, 0x00300000);
        f.m.write8(BLOCK + 128, 0x02);
        f.m.write8(BLOCK + 88, 0x80);
        f.m.write32(BLOCK + 60, 0xFFFFEC00);
        ASSERT_TRUE(f.m.call(ODD_ENTRY));
        EXPECT_EQ(f.amplitude(), 0x00100000u);
        EXPECT_EQ(f.log.updates(), 1);
        EXPECT_EQ(f.log.displays(), 1);
        if (count == 0) {
            EXPECT_EQ(f.m.read8(BLOCK + 88), 0x00);
            EXPECT_EQ(f.m.read32(BLOCK + 60), 0u);
            EXPECT_EQ(f.m.read16(BLOCK + 22), (5 + 3) * 64 - 1);
            EXPECT_EQ(f.log.actions(), std::vector<uint16_t>{0x005A});
            EXPECT_EQ(f.m.read32(BLOCK), HOVER);
        } else {
            EXPECT_EQ(f.m.read16(BLOCK + 22), 2);
            EXPECT_EQ(f.m.read32(BLOCK + 32), 0x00300000u - 0x1000 * 2);
            EXPECT_EQ(f.m.read32(BLOCK), SWING_BACK);
        }
    }
}

TEST(SwayFloater, DisplayTail) {
    for (uint32_t entry : {DISPLAY_TAIL, DISPLAY_TAIL + 6}) {
        SCOPED_TRACE(entry);
        Floater f;
        ASSERT_TRUE(f.m.call(entry));
        EXPECT_EQ(f.log.displays(), entry == DISPLAY_TAIL ? 1 : 0);
        EXPECT_EQ(f.log.updates(), 0);
    }
}

}  // namespace
