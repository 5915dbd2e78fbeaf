// The growing object of the mode-1 sequence's phase $0205 (grows to scale $E0, bounces while it
// grows to $FF, lands, pauses 60 passes) and its late, scale and overlay children, which follow
// it through their parent link.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"
#include "39_screen_sequences/piece_action_check.h"

namespace {

using namespace stage_objects;

constexpr uint32_t GROWER = TASK, CHILD = 0x100600;
constexpr uint32_t SCALE = 114, GROW_SIGNAL = 128, SCALE_RATE = 130;
constexpr uint32_t GROWER_START = 0x01E422, GROW_STEP = 0x01E482, BOUNCE_GROW = 0x01E4C4,
                   BOUNCE_FALL = 0x01E50E, LANDING_PAUSE = 0x01E53E, GROWN_IDLE = 0x01E552;
constexpr uint32_t LATE_START = 0x01E560, LATE_WAIT = 0x01E576, LATE_IDLE = 0x01E5A2,
                   SCALE_START = 0x01E5B0, SCALE_WAIT = 0x01E5D0, SCALE_PLAY = 0x01E60E,
                   SCALE_IDLE = 0x01E64C, OVERLAY_START = 0x01E66A, OVERLAY_FOLLOW = 0x01E68A;
constexpr uint32_t RECORD = 0x01E6B4;

struct Scene {
    GameMachine m;
    Services s;

    Scene() {
        s.install(m);
        check_bit_6_at_every_action(s);
        m.write16(CHILD + 10, static_cast<uint16_t>(GROWER - 0x100000));
    }
    void pass(uint32_t block) {
        m.a(4) = block;
        ASSERT_TRUE(m.call(m.read32(block)));
    }
    uint32_t handler(uint32_t block) const { return m.read32(block); }
    uint16_t scale(uint32_t block) const { return m.read16(block + SCALE); }
};

// The whole life of the growing object from a record scale of $B0.
TEST(GrowingObject, GrowsBouncesLandsAndSignalsInTheStatedPasses) {
    Scene t;
    t.m.write32(GROWER, GROWER_START);
    t.m.write16(GROWER + SCALE, 0x00B0);  // as the record would leave it
    t.m.write16(GROWER + GROW_SIGNAL, 0x5555);
    t.pass(GROWER);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{LATE_START, 0x9020, GROWER},
                                                 {SCALE_START, 0x9030, GROWER},
                                                 {OVERLAY_START, 0x9040, GROWER}}));
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x151});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read16(GROWER + DISPLAY_ATTR), 0x0020);
    EXPECT_EQ(t.m.read16(GROWER + GROW_SIGNAL), 0);
    EXPECT_EQ(t.scale(GROWER), 0x00B2);  // the first growth step runs in the same pass
    EXPECT_EQ(t.handler(GROWER), GROW_STEP);
    EXPECT_EQ(t.s.count(DISPLAY), 1);

    int passes = 1;
    while (t.handler(GROWER) == GROW_STEP) {
        t.pass(GROWER);
        ++passes;
    }
    // $B0 + 2 x 24 = $E0: the bounce starts in the 24th pass, and its first growth (2, the
    // whole rate) in the same pass.
    EXPECT_EQ(passes, 24);
    EXPECT_EQ(t.handler(GROWER), BOUNCE_GROW);
    EXPECT_EQ(t.m.read16(GROWER + GROW_SIGNAL), 0x1238);
    EXPECT_EQ(t.scale(GROWER), 0x00E2);
    EXPECT_EQ(t.m.read32(GROWER + SCALE_RATE), 0x0001FF00u);
    EXPECT_EQ(t.m.read32(GROWER + GRAVITY), 0xFFFFFE00u);
    EXPECT_EQ(t.m.read32(GROWER + VEL_HEIGHT), 0xFFFFC800u);  // vspeed -$3800, stepped once
    EXPECT_EQ(t.s.count(GRAVITY_STEP), 1);

    // Then one per pass (the rate's integer word is 1) up to $FF: 29 more passes.
    int bounce = 0;
    while (t.handler(GROWER) == BOUNCE_GROW) {
        t.pass(GROWER);
        ++bounce;
        ASSERT_LT(bounce, 100);
    }
    EXPECT_EQ(bounce, 29);
    EXPECT_EQ(t.scale(GROWER), 0x00FF);
    EXPECT_EQ(t.m.read32(GROWER + GRAVITY), 0x00000100u);
    EXPECT_EQ(t.m.read32(GROWER + VEL_HEIGHT), 0x00002800u);  // second vspeed, stepped once
    EXPECT_EQ(t.handler(GROWER), BOUNCE_FALL);
    EXPECT_LT(static_cast<int32_t>(t.m.read32(GROWER + HEIGHT)), 0);

    int fall = 0;
    while (t.handler(GROWER) == BOUNCE_FALL) {
        t.pass(GROWER);
        ++fall;
        ASSERT_LT(fall, 1000);
    }
    EXPECT_EQ(t.handler(GROWER), LANDING_PAUSE);
    EXPECT_EQ(t.m.read32(GROWER + HEIGHT), 0u);
    EXPECT_EQ(t.m.read32(GROWER + VEL_HEIGHT), 0u);
    EXPECT_EQ(t.m.read16(GROWER + COUNTDOWN), 59);  // the landing pass counts as the first

    for (int i = 2; i < 60; ++i) t.pass(GROWER);
    EXPECT_EQ(t.handler(GROWER), LANDING_PAUSE);
    EXPECT_EQ(t.m.read16(GROWER + GROW_SIGNAL), 0x1238);
    t.pass(GROWER);  // the 60th pass from the landing
    EXPECT_EQ(t.m.read16(GROWER + GROW_SIGNAL), 0x3457);
    EXPECT_EQ(t.handler(GROWER), GROWN_IDLE);
    const int drawn = t.s.count(DISPLAY);
    t.pass(GROWER);
    EXPECT_EQ(t.handler(GROWER), GROWN_IDLE);
    EXPECT_EQ(t.s.count(DISPLAY), drawn + 1);
}

struct ScaleCase {
    uint16_t scale_before;
    uint32_t handler_after;
    uint16_t scale_after;
};

// The growth step adds 2 before a signed compare with $E0.
TEST(GrowingObject, GrowthStepComparesAfterAddingAndSigned) {
    const ScaleCase cases[] = {
        {0x00DC, GROW_STEP, 0x00DE},
        {0x00DE, BOUNCE_GROW, 0x00E2},   // reaches $E0: bounce at once, +2 from the rate
        {0x8000, GROW_STEP, 0x8002},     // negative: keeps growing
        {0x7FFF, GROW_STEP, 0x8001},     // overflows to negative
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.scale_before);
        Scene t;
        t.m.write32(GROWER, GROW_STEP);
        t.m.write16(GROWER + SCALE, c.scale_before);
        t.pass(GROWER);
        EXPECT_EQ(t.handler(GROWER), c.handler_after);
        EXPECT_EQ(t.scale(GROWER), c.scale_after);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
}

struct RateCase {
    uint32_t rate;
    uint16_t scale_before, scale_after;
    uint32_t handler_after;
};

// The rate keeps falling: an integer word of 0 stops the growth, a negative rate shrinks the
// scale by 1; reaching $FF (signed) ends the growth at exactly $FF.
TEST(GrowingObject, BounceGrowthFollowsTheRatesIntegerWord) {
    const RateCase cases[] = {
        {0x00000080, 0x00F0, 0x00F0, BOUNCE_GROW},
        {0xFFFF8000, 0x00F0, 0x00EF, BOUNCE_GROW},
        {0x00030000, 0x00FD, 0x00FF, BOUNCE_FALL},  // $100 clipped to $FF
        {0x00010000, 0x00FE, 0x00FF, BOUNCE_FALL},
        {0x00010000, 0xFFF0, 0xFFF1, BOUNCE_GROW},  // signed: negative is below $FF
        {0x00010000, 0x7FFF, 0x8000, BOUNCE_GROW},  // overflows to negative: still below
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.rate);
        Scene t;
        t.m.write32(GROWER, BOUNCE_GROW);
        t.m.write32(GROWER + SCALE_RATE, c.rate);
        t.m.write16(GROWER + SCALE, c.scale_before);
        t.m.write32(GROWER + HEIGHT, 0xFFF00000);  // in the air
        t.pass(GROWER);
        EXPECT_EQ(t.scale(GROWER), c.scale_after);
        EXPECT_EQ(t.m.read32(GROWER + SCALE_RATE), c.rate - 0x100);
        EXPECT_EQ(t.handler(GROWER), c.handler_after);
        EXPECT_EQ(t.s.count(GRAVITY_STEP), 1);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
}

// A height of 0 or more at the landing test lands at once (the whole height long and the
// vertical velocity cleared) and steps the pause in that pass.
TEST(GrowingObject, HeightAtOrAboveZeroLandsAtOnce) {
    for (uint32_t height : {0u, 0x00028000u}) {
        SCOPED_TRACE(height);
        Scene t;
        t.m.write32(GROWER, BOUNCE_FALL);
        t.m.write32(GROWER + HEIGHT, height);
        t.m.write32(GROWER + VSPEED, 0x00001234);
        t.m.write32(GROWER + GRAVITY, 0x100);
        t.pass(GROWER);
        EXPECT_EQ(t.handler(GROWER), LANDING_PAUSE);
        EXPECT_EQ(t.m.read32(GROWER + HEIGHT), 0u);
        EXPECT_EQ(t.m.read32(GROWER + VEL_HEIGHT), 0u);
        EXPECT_EQ(t.m.read16(GROWER + COUNTDOWN), 59);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
}

TEST(LateChild, HiddenUntilTheSignal3457ThenActionAndDrawnEveryPass) {
    Scene t;
    t.m.write32(CHILD, LATE_START);
    t.m.write16(GROWER + GROW_SIGNAL, 0x1238);
    t.pass(CHILD);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD});
    EXPECT_EQ(t.scale(CHILD), 0x00FF);
    EXPECT_EQ(t.handler(CHILD), LATE_WAIT);
    t.pass(CHILD);
    EXPECT_TRUE(t.s.actions().empty());
    EXPECT_EQ(t.s.count(UPDATE), 0);
    EXPECT_EQ(t.s.count(DISPLAY), 0);

    t.m.write16(GROWER + GROW_SIGNAL, 0x3457);
    t.pass(CHILD);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x150});
    EXPECT_EQ(t.handler(CHILD), LATE_IDLE);
    t.pass(CHILD);
    EXPECT_EQ(t.s.count(DISPLAY), 2);
    EXPECT_FALSE(t.s.action_without_bit_6());
}

TEST(ScaleChild, CopiesTheScalePlays153AtTheBounceAnd154AfterIt) {
    Scene t;
    t.m.write32(CHILD, SCALE_START);
    t.m.write16(GROWER + SCALE, 0x00C4);
    t.pass(CHILD);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x152});
    EXPECT_EQ(t.scale(CHILD), 0x00C4);
    EXPECT_EQ(t.handler(CHILD), SCALE_WAIT);

    t.m.write16(GROWER + SCALE, 0x00E2);
    t.m.write16(GROWER + GROW_SIGNAL, 0x1238);
    t.pass(CHILD);
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x152, 0x153}));
    EXPECT_EQ(t.handler(CHILD), SCALE_PLAY);
    EXPECT_EQ(t.scale(CHILD), 0x00E2);  // copied in the play steps of the same pass

    t.m.write16(GROWER + SCALE, 0x00E3);
    t.pass(CHILD);
    EXPECT_EQ(t.scale(CHILD), 0x00E3);
    t.m.write8(CHILD + ANIM_FLAGS, 0x80);
    t.m.write16(GROWER + SCALE, 0x00F0);
    t.pass(CHILD);
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x152, 0x153, 0x154}));
    EXPECT_EQ(t.handler(CHILD), SCALE_IDLE);
    EXPECT_EQ(t.scale(CHILD), 0x00F0);
    t.m.write16(GROWER + SCALE, 0x00FF);
    t.pass(CHILD);
    EXPECT_EQ(t.scale(CHILD), 0x00FF);
    EXPECT_EQ(t.s.count(DISPLAY), 5);
    EXPECT_FALSE(t.s.action_without_bit_6());
}

TEST(ScaleChild, MissingTheBounceSignalKeepsItWaiting) {
    Scene t;
    t.m.write32(CHILD, SCALE_WAIT);
    t.m.write16(GROWER + GROW_SIGNAL, 0x3457);
    t.m.write16(GROWER + SCALE, 0x00FF);
    t.pass(CHILD);
    t.pass(CHILD);
    EXPECT_EQ(t.handler(CHILD), SCALE_WAIT);
    EXPECT_TRUE(t.s.actions().empty());
    EXPECT_EQ(t.scale(CHILD), 0x00FF);
}

TEST(OverlayChild, CopiesPositionLongsAndScaleEveryPass) {
    Scene t;
    t.m.write32(CHILD, OVERLAY_START);
    t.m.write32(GROWER + POS_X, 0x00501234);
    t.m.write32(GROWER + POS_Y, 0x00608000);
    t.m.write32(GROWER + HEIGHT, 0x00070000);
    t.m.write16(GROWER + SCALE, 0x00B4);
    t.pass(CHILD);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x189});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.handler(CHILD), OVERLAY_FOLLOW);
    EXPECT_EQ(t.m.read32(CHILD + POS_X), 0x00501234u);
    EXPECT_EQ(t.m.read32(CHILD + POS_Y), 0x00608000u);
    EXPECT_EQ(t.m.read32(CHILD + HEIGHT), 0u);  // the height is not followed
    EXPECT_EQ(t.scale(CHILD), 0x00B4);
    t.m.write32(GROWER + POS_X, 0x00520000);
    t.pass(CHILD);
    EXPECT_EQ(t.m.read32(CHILD + POS_X), 0x00520000u);
    EXPECT_EQ(t.s.count(DISPLAY), 2);
}

// Entries inside instructions: $01E506 and $01E548 (inside the two stores before the handler
// stores of the bounce and the pause) and $01E61C (the second half of the parent address).
TEST(GrowingObjectInsideEntries, RunTheDecodedWordsIntoTheirCalls) {
    {
        Scene t;
        t.m.a(4) = GROWER;
        t.m.a(2) = 0x10C000;
        t.m.d(0) = 0xFFFF0010;
        t.m.d(6) = 0x11223361;  // $61 << 2: bit 6 goes to C and X
        t.m.write16(0x10C010, 0x0001);
        t.m.run_block(0x01E506);
        EXPECT_EQ(t.m.read16(0x10C010), 0x28BD);  // at (A2 + 1 + D0.w) with bit 0 cleared
        EXPECT_EQ(t.m.d(6), 0x11223384u);
        EXPECT_EQ(t.m.flag(FLAG_C), 1);
        EXPECT_EQ(t.m.flag(FLAG_X), 1);
        EXPECT_EQ(pending_call(t.m), (RecordedCall{GRAVITY_STEP, 0x01E514}));
    }
    {
        Scene t;
        t.m.a(4) = GROWER;
        t.m.write16(t.m.a(7), 0x8010);
        t.m.d(0) = 0x00000100;
        t.m.d(2) = 0x5555C001;
        t.m.flag(FLAG_X) = 1;
        t.m.run_block(0x01E548);
        EXPECT_EQ(t.m.a(2), 0xFFFF8010u);
        EXPECT_EQ(t.m.d(0), 0x28BC0101u);
        EXPECT_EQ(t.m.d(2), 0x55550007u);  // ROXL.W #2 with X = 1: $C001 -> $0007, X = C = 1
        EXPECT_EQ(t.m.flag(FLAG_C), 1);
        EXPECT_EQ(pending_call(t.m), (RecordedCall{UPDATE, 0x01E558}));
    }
    {
        Scene t;
        t.m.a(4) = CHILD;
        t.m.a(3) = GROWER - 0x100000;
        t.m.write16(GROWER + SCALE, 0x00D0);
        t.m.run_block(0x01E61C);
        EXPECT_EQ(t.m.a(3), GROWER);
        EXPECT_EQ(t.scale(CHILD), 0x00D0);
        EXPECT_EQ(pending_call(t.m), (RecordedCall{UPDATE, 0x01E62E}));
    }
}

// Entered at the first byte of the init record, the ROM's words run as instructions up to the
// first trio piece's call of set_object_action. Stand-in words that fit the stated effects: two
// byte ORs with 0, ORI.B #$B0,D0, then BCLR #26,D0 whose bit number word is the trio piece's LEA.
TEST(InitRecordDecode, RunsTheRecordAndTheTrioSetUpWordsIntoTheActionCall) {
    Scene t;
    t.m.patch_rom(RECORD, {0x0011, 0x0000, 0x0010, 0x0000, 0x0000, 0x00B0, 0x0880,
                           0x41FA, 0x0072,                              // LEA $01E736(PC),A0
                           0x4EB9, 0x0001, 0x21C0,                      // JSR init_object_from_record
                           0x303C, 0x0155, 0x08EC, 0x0006, 0x007F,      // action $155, bit 6
                           0x4EB9, 0x0000, 0xE9DC});                    // JSR set_object_action
    constexpr uint32_t BYTES = 0x10C100, TARGET = 0x10C200;
    t.m.a(4) = GROWER;
    t.m.a(0) = BYTES;
    t.m.a(1) = BYTES + 1;
    t.m.a(2) = TARGET - 1 - 0xB1;  // D0.w is $00B1 by then
    t.m.a(5) = 0x108000;
    t.m.d(0) = 0x04000001;  // bit 26 set
    t.m.write16(TARGET, 0x0100);
    t.m.write8(0x108000, 0x00);
    t.m.run_block(RECORD);
    EXPECT_EQ(pending_call(t.m), (RecordedCall{SET_ACTION, 0x01E6DC}));
    EXPECT_EQ(t.m.d(0), 0x000000B1u);                   // OR $B0, bit 26 cleared
    EXPECT_EQ(t.m.read16(TARGET), 0x4FB9);              // (A2 + 1 + D0.w) with bit 0 cleared, OR $4EB9
    EXPECT_EQ(t.m.read8(0x108000), 0x02);               // bit ($B1 AND 7) = 1 inverted
    EXPECT_TRUE(t.m.read8(GROWER + OBJECT_FLAGS) & 0x40);
}

}  // namespace
