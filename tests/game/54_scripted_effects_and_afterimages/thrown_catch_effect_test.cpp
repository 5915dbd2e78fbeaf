// The thrown catch effect: the owner's two cues, the throw, the catch before the gravity step,
// the carry that copies the target's integer words, the ground carry to the screen edge, and
// the landing with its 19 lying calls; and the entries that start inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;

constexpr uint32_t CATCH = 0x041EBE, WAIT = 0x041F18, FIRST_CUE = 0x041F40, THROW_CUE = 0x041F78,
                   FLIGHT = 0x041FF0, CARRIED = 0x04202E, GROUND = 0x042076, LYING = 0x0420E2;
constexpr uint32_t TARGET = OTHER, TARGET_FIELD = 152, LYING_COUNT = 164, FRAME_DATA = 106;

struct Catch : ScriptedEffect {
    Catch() {
        actions_start();
        m.write32(EFFECT + TARGET_FIELD, TARGET);
        m.write32(OWNER + TARGET_FIELD, TARGET);
    }
};

TEST(ThrownCatchEffect, OwnerCuesAreSeenInTurn) {
    struct Case { uint8_t phase; uint16_t owner_action; uint32_t next; std::vector<uint16_t> actions; };
    for (const Case& k : std::vector<Case>{{ENTRANCE_PHASE, 0x1C2, WAIT, {0x7B}},
                                          {0x33, 0x1C1, FIRST_CUE, {0x7B, 0x7B}},
                                          {0x33, 0x1C3, FIRST_CUE, {0x7B, 0x7B}},  // $1C3 without $1C2
                                          {0x33, 0x1C2, THROW_CUE, {0x7B, 0x7B, 0x7C}}}) {
        SCOPED_TRACE(testing::Message() << int(k.phase) << " " << std::hex << k.owner_action);
        Catch e;
        // Each action's flag is checked on its own: the stand-in clears bit 6 again.
        e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
        e.m.write8(SCENE_PHASE, k.phase);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.m.write8(EFFECT + SIDE_BYTE, 9);
        ASSERT_TRUE(e.run(CATCH));
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
        EXPECT_EQ(e.actions(), k.actions);
        EXPECT_EQ(e.handler(), k.next);
        EXPECT_TRUE(services::every_action_flagged(e.s));
    }
}

TEST(ThrownCatchEffect, ThrowFromTheOwner) {
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x80}}) {
        SCOPED_TRACE(int(facing));
        Catch e;
        e.m.write32(EFFECT + HANDLER, THROW_CUE);
        e.m.write32(EFFECT + TARGET_FIELD, 0);
        e.m.write16(OWNER + ACTION, 0x1C3);
        e.place_owner(150, 60, 10, facing);
        ASSERT_TRUE(e.run(THROW_CUE));
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), facing ? 150 - 32 : 150 + 32);
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 10 + 48);
        EXPECT_EQ(e.m.read32(EFFECT + TARGET_FIELD), TARGET);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_X), (facing & 0x80) ? 0xFFFD8000u : 0x00028000u);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x2800u);
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x20800u - 0x2800u);  // the flight's first step
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x7D}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), FLIGHT);
    }
}

TEST(ThrownCatchEffect, CatchComesBeforeTheGravityStep) {
    struct Case { uint8_t signal; uint32_t target_height; uint32_t next; std::vector<uint16_t> actions; };
    for (const Case& k : std::vector<Case>{{0x08, 0x10000, CARRIED, {0x7E}},
                                          {0xF7, 0x10000, FLIGHT, {}},
                                          {0x08, 0, GROUND, {0x7E, 0xB7}}}) {
        SCOPED_TRACE(testing::Message() << int(k.signal) << " " << k.target_height);
        Catch e;
        // Each action's flag is checked on its own: the stand-in clears bit 6 again.
        e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
        e.m.write32(EFFECT + HANDLER, FLIGHT);
        e.m.write8(TARGET + FRAME_DATA, k.signal);
        e.m.write32(TARGET + HEIGHT, k.target_height);
        e.m.write32(TARGET + POS_X, 0x00400000);
        e.m.write32(EFFECT + VSPEED, 0x8000);
        e.m.write32(EFFECT + GRAVITY, 0x100);
        ASSERT_TRUE(e.run(FLIGHT));
        EXPECT_EQ(e.handler(), k.next);
        EXPECT_EQ(e.actions(), k.actions);
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), k.next == FLIGHT ? 0x7F00u : 0x8000u);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x100u);  // not cleared at the catch
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
    }
}

TEST(ThrownCatchEffect, CarriedTakesTheTargetsIntegerWords) {
    for (uint32_t state : {CARRIED, GROUND}) {
        Catch e;
        e.m.write32(EFFECT + HANDLER, state);
        e.m.write32(EFFECT + POS_X, 0x00001234);
        e.m.write32(TARGET + POS_X, 0x0050FFFF);
        e.m.write32(TARGET + POS_Y, 0x00300000);
        e.m.write32(TARGET + HEIGHT, 0x00200000);
        e.m.write8(TARGET + FACING, 0x81);
        ASSERT_TRUE(e.run(state));
        EXPECT_EQ(e.m.read32(EFFECT + POS_X), 0x00501234u);
        EXPECT_EQ(e.m.read16(EFFECT + POS_Y), 0x30);
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 0x20);
        EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x81);
        EXPECT_EQ(e.handler(), state);
    }
    // On the ground, past the screen edge ahead: the end tail.
    Catch g;
    g.m.write32(EFFECT + HANDLER, GROUND);
    g.m.write32(EFFECT + POS_X, 0x01600000);
    ASSERT_TRUE(g.run(GROUND));
    EXPECT_EQ(g.handler(), REMOVE_TASK);
    EXPECT_EQ(g.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
}

TEST(ThrownCatchEffect, LandsAndLiesFor19Calls) {
    Catch e;
    e.m.write32(EFFECT + HANDLER, FLIGHT);
    e.m.write32(EFFECT + VSPEED, 0);
    e.fill_motion();
    e.m.write32(EFFECT + VSPEED, 0xFFFF0000);
    e.m.write32(EFFECT + HEIGHT, 0x8000);
    ASSERT_TRUE(e.run(FLIGHT));
    for (uint32_t field : MOTION_LONGS) EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
    EXPECT_EQ(e.m.read8(EFFECT + SPRITE_MODE), 0x84);
    EXPECT_EQ(e.m.read16(EFFECT + LYING_COUNT), 17);  // the landing call lies once already
    int calls = 1;
    while (e.handler() == LYING && calls < 40) {
        ASSERT_TRUE(e.run(LYING));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        ++calls;
    }
    EXPECT_EQ(calls, 19);
    EXPECT_EQ(e.handler(), REMOVE_TASK);
}

TEST(ThrownCatchEffect, LyingEndsOnTheBorrowOnly) {
    // The count is unsigned: only a word of 0 borrows; $8000 and up lie on.
    struct Case { uint16_t count; bool ends; };
    for (const Case& k : std::vector<Case>{{0, true}, {1, false}, {0x8000, false}, {0xFFFF, false}}) {
        SCOPED_TRACE(k.count);
        Catch e;
        e.m.write32(EFFECT + HANDLER, LYING);
        e.m.write16(EFFECT + LYING_COUNT, k.count);
        ASSERT_TRUE(e.run(LYING));
        EXPECT_EQ(e.m.read16(EFFECT + LYING_COUNT), static_cast<uint16_t>(k.count - 1));
        EXPECT_EQ(e.handler(), k.ends ? REMOVE_TASK : LYING);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    }
}

TEST(ThrownCatchEffect, EntriesInsideInstructions) {
    // Inside the gravity call: the landing test on D0 ORed with $CE.
    for (uint32_t d0 : {0xFFFFFF00u, 0x00000000u}) {
        Catch e;
        e.m.write32(EFFECT + HANDLER, FLIGHT);
        e.m.d(0) = d0;
        ASSERT_TRUE(e.run(0x042000));
        EXPECT_EQ(e.handler(), d0 ? LYING : FLIGHT) << d0;
    }
    // Inside the catch's action call: the carried state without action $7E.
    Catch c;
    c.m.write32(TARGET + HEIGHT, 0x10000);
    ASSERT_TRUE(c.run(0x042024));
    EXPECT_TRUE(c.actions().empty());
    EXPECT_EQ(c.handler(), CARRIED);
    // Inside the handler store: the copy from A3 as it stands, the handler unchanged.
    for (uint32_t entry : {0x04202Cu, 0x042030u}) {
        Catch h;
        h.m.write32(EFFECT + HANDLER, 0x0BADBAD0);
        h.m.a(6) = 0x100000;
        h.m.a(0) = 0x100A00;
        h.m.a(3) = TARGET;
        h.m.write16(TARGET + POS_X, 0x77);
        ASSERT_TRUE(h.run(entry));
        EXPECT_EQ(h.m.read16(EFFECT + POS_X), 0x77) << entry;
        EXPECT_EQ(h.handler(), 0x0BADBAD0u) << entry;
        EXPECT_EQ(h.m.a(0), 0x100A04u) << entry;
    }
    // Inside the SUBQ of the lying count: A4 lowered by 4 for the rest of the call.
    Catch l;
    l.m.write32(EFFECT - 4, 0);
    ASSERT_TRUE(l.run(0x0420E4));
    EXPECT_EQ(l.m.a(4), EFFECT - 4);
    EXPECT_EQ(l.m.read32(EFFECT - 4), 0x6500CB5Eu);
    EXPECT_EQ(l.s.calls_to(UPDATE_OBJECT).at(0).a(4), EFFECT - 4);
}

}  // namespace
