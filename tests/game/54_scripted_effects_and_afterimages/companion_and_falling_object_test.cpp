// The companion run chain (start at the edge behind, run until the owner's $1C3, jump, land,
// dash until past the far edge, park) and the falling object (placement, fall, landing).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;
using services::CREATE_TASK;

// Runs two chains of object states by address on a simulated machine: each test writes the fields
// a state reads, calls run at that state's address, then checks the fields, the handler left for
// the next frame and the recorded service calls. The companion goes from RUN_START through RUN,
// JUMP and DASH to parking, while FALLING_OBJECT hands over to FALLING_OBJECT_FALL. A state often
// runs its successor's first step in the same call, so several expected speeds already contain one
// gravity step. Positions and speeds are 16.16 fixed point: 0x00030000 is 3.0.
constexpr uint32_t RUN_START = 0x0420F8, RUN = 0x042194, JUMP = 0x042206, DASH = 0x042252,
                   PARK_ATTACHED_OBJECT = 0x046A70, RUN_SHADOW = 0x042288;
constexpr uint32_t FALLING_OBJECT = 0x042334, FALLING_OBJECT_FALL = 0x0423B6;

struct Companion : ScriptedEffect {
    Companion() {
        actions_start();
        s.stand_in(UPDATE_FIGHTER_OBJECT).stand_in(HIT_LIST).stand_in(PARK_ATTACHED_OBJECT);
        s.stand_in(CREATE_TASK, nullptr, 16, true);
    }
};

TEST(CompanionRunChain, StartsAtTheEdgeBehindItsOwner) {
    struct Case { uint8_t facing; uint32_t pos_x, vel_x; };
    // With scroll_x at 0x50 (80), facing 0 starts at 80 and any non-zero facing at 80 + 320 = 400
    // (0x190). The speed looks at bit 7 alone: 0x80 turns 3.0 into -3.0 (0xFFFD0000), while 0x01
    // starts at the right edge and still moves right.
    for (const Case& k : std::vector<Case>{{0x00, 0x00500000, 0x00030000},
                                          {0x01, 0x01900000, 0x00030000},  // the whole byte places
                                          {0x80, 0x01900000, 0xFFFD0000}}) {
        SCOPED_TRACE(int(k.facing));
        Companion e;
        e.m.write32(SCROLL_X, 0x00500000);
        // Non-zero motion fields beforehand make the zero checks below prove a real clear.
        e.fill_motion();
        e.m.write8(OWNER + FACING, k.facing);
        // These three bytes start at 1 for the same reason: the start has to reset each of them.
        e.m.write8(EFFECT + SIDE_BYTE, 1);
        e.m.write8(EFFECT + SPRITE_MODE, 1);
        e.m.write8(EFFECT + END_SIGNAL, 1);
        ASSERT_TRUE(e.run(RUN_START));
        EXPECT_EQ(e.m.read32(EFFECT + POS_X), k.pos_x);
        EXPECT_EQ(e.m.read32(EFFECT + POS_Y), 0x00220000u);
        EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), 0u);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_X), k.vel_x);
        for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y, VEL_HEIGHT, VSPEED, GRAVITY})
            EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
        EXPECT_EQ(e.m.read8(EFFECT + SPRITE_MODE), 0);
        auto create = e.s.calls_to(CREATE_TASK).at(0);
        // Read from the recorded call rather than from memory after the run, so the end signal
        // must already be clear at the moment the shadow task is created.
        EXPECT_EQ(create.memory8(END_SIGNAL), 0);
        EXPECT_EQ(create.a(6), RUN_SHADOW);
        EXPECT_EQ(create.word(REG_D0 + 7), 0x6000);
        // The new task receives the companion itself as its parent, not the companion's owner.
        EXPECT_EQ(create.d(6), EFFECT);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x24}));
        EXPECT_EQ(e.handler(), RUN);
        EXPECT_EQ(e.routines().back(), HIT_LIST);  // the first run step, not drawn
        EXPECT_EQ(e.s.count(ADD_TO_DISPLAY_LIST), 0);
    }
}

TEST(CompanionRunChain, RunsUntilTheOwnersCueThenJumpsAndLands) {
    struct Case { uint8_t marker; uint16_t owner_action; std::vector<uint16_t> sounds; uint32_t next; };
    // Two independent triggers: bit 0 of the action flags plays 0x18C2, and owner action 0x1C3
    // plays 0x18C9 and starts the jump. When both occur in one frame, the marker's sound is queued
    // before the jump's.
    for (const Case& k : std::vector<Case>{{1, 0x1C2, {0x18C2}, RUN}, {0, 0x1C3, {0x18C9}, JUMP},
                                          {1, 0x1C3, {0x18C2, 0x18C9}, JUMP}}) {
        Companion e;
        e.m.write32(EFFECT + HANDLER, RUN);
        e.m.write8(EFFECT + ACTION_FLAGS, k.marker);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.m.write32(EFFECT + POS_X, 0x7FFF0000);  // no edge test while running
        ASSERT_TRUE(e.run(RUN));
        EXPECT_EQ(e.sounds(), k.sounds);
        EXPECT_EQ(e.handler(), k.next);
        EXPECT_EQ(e.routines().back(), HIT_LIST);
        if (k.next == JUMP) {
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x25}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x4800u);
            // The jump starts at 0x4C800 (4.78125) and its first step runs in this call, taking
            // off gravity 0x4800 once and leaving 0x48000 (4.5).
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x4C800u - 0x4800u);
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), 0x28000u);
        }
    }
    // The landing keeps running at 4.0 in the same call; a marker of the jump is not served.
    Companion j;
    j.m.write32(EFFECT + HANDLER, JUMP);
    j.m.write8(EFFECT + ACTION_FLAGS, 1);
    j.m.write8(EFFECT + FACING, 0x80);
    // A vertical speed of 0 at height 0 already counts as landed, so this is the boundary case of
    // the landing test.
    j.m.write32(EFFECT + VSPEED, 0);
    j.m.write32(EFFECT + HEIGHT, 0);
    j.m.write32(EFFECT + GRAVITY, 0x4800);
    ASSERT_TRUE(j.run(JUMP));
    EXPECT_EQ(j.handler(), DASH);
    for (uint32_t field : {VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}) EXPECT_EQ(j.m.read32(EFFECT + field), 0u) << field;
    // Facing 0x80 has bit 7 set, so the dash speed of 4.0 is stored as -4.0.
    EXPECT_EQ(j.m.read32(EFFECT + VEL_X), 0xFFFC0000u);
    EXPECT_EQ(j.actions(), (std::vector<uint16_t>{0x24}));
    EXPECT_TRUE(services::every_action_flagged(j.s));
    // In the air: stepped as a fighter and entered in the hit list.
    Companion a;
    a.m.write32(EFFECT + HANDLER, JUMP);
    // The smallest positive speed is enough to count as rising, which keeps the jump from landing.
    a.m.write32(EFFECT + VSPEED, 1);
    a.m.write8(EFFECT + ACTION_FLAGS, 1);
    ASSERT_TRUE(a.run(JUMP));
    EXPECT_EQ(a.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, HIT_LIST}));  // no marker sound
    // The marker bit stays set because the jump state neither serves nor clears it.
    EXPECT_EQ(a.m.read8(EFFECT + ACTION_FLAGS), 1);
    EXPECT_EQ(a.handler(), JUMP);
}

TEST(CompanionRunChain, DashParksPastTheFarEdge) {
    struct Case { uint8_t facing; uint32_t pos_x; bool parks; };
    // With scroll at 0 the limits lie 32 beyond the 320-wide screen: 352 (0x160) when facing
    // right, -32 (0xFFE0) when facing left. Both are inclusive and compare the full signed long,
    // so one fraction unit short of either (0x015FFFFF, 0xFFE00001) keeps the dash going.
    for (const Case& k : std::vector<Case>{{0x00, 0x01600000, true}, {0x00, 0x015FFFFF, false},
                                          {0x80, 0xFFE00000, true}, {0x80, 0xFFE00001, false}}) {
        SCOPED_TRACE(testing::Message() << int(k.facing) << " " << std::hex << k.pos_x);
        Companion e;
        e.m.write32(EFFECT + HANDLER, DASH);
        e.m.write8(EFFECT + FACING, k.facing);
        e.m.write32(EFFECT + POS_X, k.pos_x);
        ASSERT_TRUE(e.run(DASH));
        // Parking raises the same signal that the start clears before it creates the shadow task.
        EXPECT_EQ(e.m.read8(EFFECT + END_SIGNAL), k.parks ? 0xFF : 0x00);
        // The parking frame skips the fighter update and the hit-list entry altogether.
        EXPECT_EQ(e.routines(), k.parks ? (std::vector<uint32_t>{PARK_ATTACHED_OBJECT})
                                        : (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, HIT_LIST}));
    }
    // The dash serves the animation's sound marker before the edge test.
    for (uint8_t marker : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x81}}) {
        SCOPED_TRACE(int(marker));
        Companion e;
        e.m.write32(EFFECT + HANDLER, DASH);
        e.m.write8(EFFECT + ACTION_FLAGS, marker);
        // 160 is mid-screen, far from both limits, so the dash cannot park and hide the result of
        // the marker.
        e.m.write32(EFFECT + POS_X, 0x00A00000);
        ASSERT_TRUE(e.run(DASH));
        // Serving the marker clears bit 0 and leaves the other flags alone: 0x81 becomes 0x80.
        EXPECT_EQ(e.m.read8(EFFECT + ACTION_FLAGS), marker & 0xFE);
        EXPECT_EQ(e.sounds(), (marker & 1) ? std::vector<uint16_t>{0x18C2} : std::vector<uint16_t>{});
        EXPECT_EQ(e.handler(), DASH);
    }
}

TEST(CompanionRunChain, EntriesPartWayThroughTheStart) {
    // From the clear of +216: +76 and +80 are kept.
    Companion e;
    e.fill_motion();
    ASSERT_TRUE(e.run(0x042100));
    EXPECT_EQ(e.m.read32(EFFECT + AUX_VEL_X), 0x11111111u);
    EXPECT_EQ(e.m.read32(EFFECT + EXTRA_VEL_X), 0u);
    // Inside the facing copy, and at the load of scroll_x: the facing is the effect's own.
    for (uint32_t entry : {0x042134u, 0x042138u}) {
        Companion f;
        f.m.a(0) = 0x100A00;
        f.m.write8(EFFECT + FACING, 0x01);
        f.m.write8(OWNER + FACING, 0x00);
        f.m.write8(EFFECT + SIDE_BYTE, 0x5A);
        ASSERT_TRUE(f.run(entry));
        // The owner faces 0 here, which would give 0; the result 0 + 320 = 320 (0x140) shows that
        // the effect's own facing byte of 0x01 was used.
        EXPECT_EQ(f.m.read32(EFFECT + POS_X), 0x01400000u) << entry;
        // The side byte keeps its value because both entries come after the instruction that
        // clears it.
        EXPECT_EQ(f.m.read8(EFFECT + SIDE_BYTE), 0x5A) << entry;
        EXPECT_EQ(f.m.a(0), entry == 0x042134u ? 0x100A02u : 0x100A00u);
    }
}

TEST(FallingObject, PlacedBesideAndAboveAndFallsFromRest) {
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x80}}) {
        SCOPED_TRACE(int(facing));
        ScriptedEffect e;
        e.fill_motion();
        e.place_owner(100, 50, 10, facing);
        ASSERT_TRUE(e.run(FALLING_OBJECT));
        for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y})
            EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT + 2), 0u);
        // Placement tests the whole facing byte, giving 131 for 0 and 69 for 0x01 or 0x80. The
        // speed below tests bit 7 alone, so 0x01 is placed on the left yet moves right at 1.0.
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), facing ? 100 - 31 : 100 + 31);
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 10 + 71);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_X), (facing & 0x80) ? 0xFFFF0000u : 0x00010000u);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x8000u);
        // From rest, one step of gravity 0x8000 (0.5) gives -0.5, so the fall state has already
        // run once within the creation call.
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0xFFFF8000u);  // one step from rest
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xA3}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), FALLING_OBJECT_FALL);
        EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x0423CE}));
    }
    // An owner at height -71 or below: landed in the creation call.
    ScriptedEffect low;
    low.m.stand_in(0x042412);  // the end-of-animation states that follow the landing
    // The height becomes -71 + 71 = 0 with a speed of 0, which meets the landing test at once;
    // hence both actions and the landing sound appear in a single run.
    low.place_owner(100, 50, -71, 0);
    ASSERT_TRUE(low.run(FALLING_OBJECT));
    EXPECT_EQ(low.actions(), (std::vector<uint16_t>{0xA3, 0xA4}));
    EXPECT_EQ(low.sounds(), (std::vector<uint16_t>{0x18D5}));
}

TEST(FallingObject, LandsOnASignedTestIncludingZero) {
    struct Case { uint32_t vspeed, height; bool lands; };
    // Landing needs a speed that is not positive and a height plus speed of 0 or less, using the
    // speed before gravity is taken off. With -1.0, height 0x10000 sums to 0 and lands, while
    // 0x10001 leaves 1 and does not, although the gravity of 0.5 would have pushed it below. A
    // rising object stays in the air even at the lowest possible height.
    for (const Case& k : std::vector<Case>{{0, 0, true}, {0xFFFF0000, 0x10000, true}, {0xFFFF0000, 0x10001, false},
                                          {1, 0x80000000, false}}) {
        ScriptedEffect e;
        e.fill_motion();  // the landing clears all ten motion longs
        e.m.write32(EFFECT + HANDLER, FALLING_OBJECT_FALL);
        e.m.write32(EFFECT + VSPEED, k.vspeed);
        e.m.write32(EFFECT + HEIGHT, k.height);
        e.m.write32(EFFECT + GRAVITY, 0x8000);
        e.m.write32(EFFECT + VEL_X, 0x10000);
        e.m.stand_in(0x042412);  // the end-of-animation states that follow the landing
        ASSERT_TRUE(e.run(FALLING_OBJECT_FALL));
        SCOPED_TRACE(testing::Message() << std::hex << k.vspeed << " " << k.height);
        if (k.lands) {
            EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x18D5}));
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xA4}));
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{QUEUE_SOUND_COMMAND, 0x0423DA},
                                                               {SET_OBJECT_ACTION, 0x042412}}));
            for (uint32_t field : MOTION_LONGS) EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
            EXPECT_TRUE(services::every_action_flagged(e.s));
        } else {
            EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        }
    }
}

}  // namespace
