// The extra-velocity slide (action 5, then 4, until the extra velocity runs out) and the lunge
// move: the wind-up, the ground and air attacks, their recoveries and the shared end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

constexpr uint32_t SLIDE_START = 0x0373E4, SLIDE_WAIT = 0x03741C, SLIDE_HANDLER = 0x03743A;
constexpr uint32_t LUNGE = 0x037476, WIND_UP = 0x0374DA, GROUND = 0x037538, GROUND_RECOVERY = 0x0375FC,
                   AIR = 0x037644, LANDED = 0x037758;
constexpr uint32_t GRAVITY_STEP = 0x00EFCE, REQUEST_BY_TYPE = 0x0373CE;

// Stands in for the routines the slides and the lunge call. A hook either gives the answer a test
// chose through a field, as a register value or as the 68000's Z flag, or logs the D0 it was
// called with, so a test sets the fields first and reads the vectors after the pass.
struct Slides : Mover {
    uint8_t button = 0;
    int32_t gravity_answer = 1;
    bool type_request = false;
    std::vector<uint32_t> velocities, extra_vel, extra_accel;
    Slides() {
        // Z is set when no button came, so button 0 lets the slide carry on to UPDATE and a
        // nonzero button sends it to the dispatch at $0371E0.
        record(SHIFT_BUTTON, [this](GameMachine& g) {
            g.write8(P1 + 130, button);
            set_ccr(g, button ? 0 : 0x04);
        });
        record(GRAVITY_STEP, [this](GameMachine& g) { g.d(0) = static_cast<uint32_t>(gravity_answer); });
        record(REQUEST_BY_TYPE, [this](GameMachine& g) { set_ccr(g, type_request ? 0x04 : 0); });
        record(SET_VEL_BY_FACING, [this](GameMachine& g) { velocities.push_back(g.d(0)); });
        // The value is stored as well as logged, because the slide handler reads EXTRA_VEL from
        // the fighter to decide whether the slide goes on.
        record(SET_EXTRA_VEL, [this](GameMachine& g) {
            extra_vel.push_back(g.d(0));
            g.write32(P1 + EXTRA_VEL, g.d(0));
        });
        record(SET_EXTRA_ACCEL, [this](GameMachine& g) { extra_accel.push_back(g.d(0)); });
        record(MOTION_STEP);
        // Type 1 makes the per-type tables give their second entry: at four bytes a type the speed
        // is the long at $0371A6 + 4, patched to $00020000. An index that was ignored or scaled
        // wrongly would miss it.
        m.write16(P1 + 16, 1);
        m.patch_rom(0x0371A6 + 4, {0x0002, 0x0000});
    }
};

TEST(ExtraSlide, StartsActionFiveWithTheTypesSpeed) {
    Slides t;
    t.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(t.pass(SLIDE_START));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{5}));
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for the action start, no other
    EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x10000000u);
    EXPECT_EQ(t.extra_vel, (std::vector<uint32_t>{0x00020000}));
    EXPECT_EQ(t.extra_accel, (std::vector<uint32_t>{0x00007000}));
    EXPECT_EQ(t.handler(), SLIDE_WAIT);
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{SET_ACTION, SET_EXTRA_VEL, SET_EXTRA_ACCEL, MOTION_STEP, SLOT_BYTES,
                                                  SHIFT_BUTTON, UPDATE, HIT_LIST}));
}

TEST(ExtraSlide, WaitSwitchesToActionFourAndTheSlideEndsOrDispatches) {
    Slides t;
    t.m.write32(P1 + EXTRA_VEL, 0x1000);
    t.m.write8(P1 + ANIM, 0x80);
    t.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(t.pass(SLIDE_WAIT));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{4}));
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);
    EXPECT_EQ(t.handler(), SLIDE_HANDLER);

    Slides d;
    d.button = 3;
    d.m.write32(P1 + EXTRA_VEL, 0x1000);
    ASSERT_TRUE(d.pass_until(SLIDE_HANDLER, 0x0371E0));
    EXPECT_FALSE(d.called(UPDATE));

    Slides e;
    // With no extra velocity left the slide ends before any motion step; ROW and +175 start at 3
    // so that their zeros must come from the ending.
    e.m.write32(P1 + EXTRA_VEL, 0);
    e.m.write8(P1 + ROW, 3);
    e.m.write8(P1 + B175, 3);
    ASSERT_TRUE(e.pass_until(SLIDE_HANDLER, CLEAR_ATTACK));
    EXPECT_EQ(e.m.read32(P1 + ATTACK), 0x80000000u);
    EXPECT_EQ(e.m.read8(P1 + ROW), 0);
    EXPECT_EQ(e.m.read8(P1 + B175), 0);
    EXPECT_FALSE(e.called(MOTION_STEP));
}

TEST(ExtraSlide, SlidePassSetsPlus183OnlyWhilePlus175IsClear) {
    struct Case {
        uint8_t b175, b174, b183_after;
    };
    // +174 holds the opposite of +175 in both cases. If +174 were the gate the two results would
    // swap: $33 kept in the first and 1 written in the second.
    for (const Case& c : {Case{0, 1, 1}, Case{1, 0, 0x33}}) {
        Slides t;
        t.m.write32(P1 + EXTRA_VEL, 0x1000);
        t.m.write8(P1 + B175, c.b175);
        t.m.write8(P1 + B174, c.b174);
        t.m.write8(P1 + B183, 0x33);
        ASSERT_TRUE(t.pass(SLIDE_HANDLER));
        EXPECT_EQ(t.targets(), (std::vector<uint32_t>{MOTION_STEP, SLOT_BYTES, SHIFT_BUTTON, UPDATE, HIT_LIST}));
        EXPECT_EQ(t.m.read8(P1 + B183), c.b183_after);
    }
}

TEST(LungeMove, SetUpAndWindUp) {
    Slides t;
    t.m.write8(P1 + FACE_TO, 0x80);
    for (uint32_t f : {HEIGHT, VEL_X, VEL_Y, EXTRA_VEL, EXTRA_ACCEL}) t.m.write32(P1 + f, 7);
    ASSERT_TRUE(t.pass(LUNGE));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x13}));
    EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x02000000u);
    EXPECT_EQ(t.m.read8(P1 + B175), 0xFF);
    EXPECT_EQ(t.m.read8(P1 + B183), 0);  // +175 set: the closing step leaves +183
    EXPECT_EQ(t.handler(), WIND_UP);
    for (uint32_t f : {HEIGHT, VEL_X, VEL_Y, EXTRA_VEL, EXTRA_ACCEL}) EXPECT_EQ(t.m.read32(P1 + f), 0u);
    // GET_REQUEST after SET_ACTION shows that the set-up runs on into the wind-up's own request
    // check in the same pass.
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{SET_ACTION, GET_REQUEST, UPDATE, HIT_LIST}));

    Slides r;
    r.request = true;
    // A request for which the lookup takes no move doesn't break off the wind-up, which goes on to
    // UPDATE; bit 7 of ANIM is clear, so the attack doesn't start either.
    r.lookup_takes = false;
    r.m.write8(P1 + ANIM, 0);
    ASSERT_TRUE(r.pass(WIND_UP));
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{GET_REQUEST, LOOKUP_MOVE, UPDATE, HIT_LIST}));
}

TEST(LungeMove, AttackOnTheGroundOrInTheAir) {
    for (bool air : {false, true}) {
        SCOPED_TRACE(air);
        Slides t;
        t.m.patch_rom(0x0375CE, {static_cast<uint16_t>(air ? 0x0001 : 0x0000)});  // type 1's byte
        // Each type has two longs, so type 1 starts 8 bytes in. $00030000 is the speed expected in
        // both cases; $FFFF8000, which is -$8000 and so works against that speed, is used on the
        // ground only.
        t.m.patch_rom(0x037552 + 8, {0x0003, 0x0000, 0xFFFF, 0x8000});
        t.m.patch_rom(0x037660 + 8, {0x0000, 0x4000, 0x0008, 0x0000});
        t.m.write8(P1 + ANIM, 0x80);
        t.m.write8(P1 + 212, 5);
        t.m.write8(P1 + OBJ_FLAGS, 0);
        t.m.d(2) = 0xFFFF0000;  // cleared whole before the type is shifted into it and added to A0
        ASSERT_TRUE(t.pass(WIND_UP));
        EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x14}));
        EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for the attack's action, no other
        EXPECT_EQ(t.m.read8(P1 + 212), 0);
        EXPECT_TRUE(t.called(ATTACK_SOUND));
        EXPECT_EQ(t.velocities, (std::vector<uint32_t>{0x00030000}));
        if (air) {
            EXPECT_EQ(t.handler(), AIR);
            EXPECT_EQ(t.m.read32(P1 + GRAVITY), 0x00004000u);
            EXPECT_EQ(t.m.read32(P1 + VSPEED), 0x00080000u);
            EXPECT_TRUE(t.extra_accel.empty());
        } else {
            EXPECT_EQ(t.handler(), GROUND);
            EXPECT_EQ(t.extra_accel, (std::vector<uint32_t>{0xFFFF8000}));
        }
    }
}

TEST(LungeMove, GroundRecoverySlidesTheSpeedOutThenEnds) {
    Slides t;
    t.m.write32(P1 + VEL_X, 0x00030000);
    t.m.write8(P1 + ANIM, 0x80);
    t.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(t.pass(GROUND));
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for action $15, no other
    EXPECT_EQ(t.m.read32(P1 + EXTRA_VEL), 0x00030000u);
    EXPECT_EQ(t.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x15}));
    EXPECT_EQ(t.handler(), GROUND_RECOVERY);
    EXPECT_TRUE(t.called(MOTION_STEP));

    Slides e;
    e.m.write8(P1 + ANIM, 0x80);
    // The animation's end wins over leftover speed: the remaining 5 is dropped to zero and the
    // move ends without waiting for it to run out.
    e.m.write32(P1 + EXTRA_VEL, 5);
    ASSERT_TRUE(e.pass_until(GROUND_RECOVERY, CLEAR_ATTACK));
    EXPECT_EQ(e.m.read32(P1 + EXTRA_VEL), 0u);
    EXPECT_EQ(e.m.read32(P1 + ATTACK), 0x80000000u);

    Slides z;
    // The low byte starts at 00, so the $BE found there must have been loaded by the code; the
    // rest of D0 is left out of the comparison.
    z.m.d(0) = 0x12345600;
    z.m.write8(P1 + B175, 5);
    ASSERT_TRUE(z.pass_until(0x037700, CLEAR_ATTACK));
    EXPECT_EQ(z.m.d(0) & 0xFF, 0xBEu);
    EXPECT_EQ(z.m.read8(P1 + B175), 0);
}

TEST(LungeMove, AirAttackLandsAndTheLandingRecoveryEnds) {
    struct Case {
        const char* name;
        int32_t gravity;
        bool landed;
    };
    // The answer is taken as signed and the landing needs it to be zero or less: 1 stays in AIR, 0
    // and -5 go to LANDED.
    for (const Case& c : {Case{"rising", 1, false}, Case{"exactly zero lands", 0, true}, Case{"below", -5, true}}) {
        SCOPED_TRACE(c.name);
        Slides t;
        t.gravity_answer = c.gravity;
        t.m.write32(P1 + HANDLER, AIR);
        const uint32_t longs[] = {AUX_VEL, AUX_ACCEL, EXTRA_VEL, EXTRA_ACCEL, VEL_X, VEL_Y, VEL_H, HEIGHT, VSPEED, GRAVITY};
        for (uint32_t f : longs) t.m.write32(P1 + f, 0x12345678);
        // ROW and WINDOW are neighbours, as are +175 and +176. All four get 7 to show that the
        // clears are one byte wide and hit the right byte of each pair.
        t.m.write8(P1 + ROW, 7);
        t.m.write8(P1 + WINDOW, 7);
        t.m.write8(P1 + B175, 7);
        t.m.write8(P1 + B175 + 1, 7);
        ASSERT_TRUE(t.pass(AIR));
        EXPECT_EQ(t.handler(), c.landed ? LANDED : AIR);
        EXPECT_EQ(t.called(OBJECT_TYPE_SOUND), c.landed);
        if (c.landed) {
            EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x15}));
            // The landing clears the motion longs, +167 and +175; +166 and +176 stay.
            for (uint32_t f : longs) EXPECT_EQ(t.m.read32(P1 + f), 0u) << f;
            EXPECT_EQ(t.m.read8(P1 + ROW), 0);
            EXPECT_EQ(t.m.read8(P1 + B175), 0);
            EXPECT_EQ(t.m.read8(P1 + WINDOW), 7);
            EXPECT_EQ(t.m.read8(P1 + B175 + 1), 7);
        }
    }
    Slides r;
    r.type_request = true;
    r.m.write8(P1 + 136, 0);
    ASSERT_TRUE(r.pass_until(LANDED, RUN_REQUEST));
    EXPECT_EQ(r.m.read8(0x108A88), 0xFF);

    Slides e;
    // The end of the animation is tested before the type's request, so REQUEST_BY_TYPE isn't
    // called in this pass.
    e.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(e.pass_until(LANDED, CLEAR_ATTACK));
    EXPECT_FALSE(e.called(REQUEST_BY_TYPE));

    for (uint8_t b175 : {0, 1}) {  // the landed pass's closing step
        Slides k;
        k.m.write8(P1 + B175, b175);
        k.m.write8(P1 + B183, 0x33);
        ASSERT_TRUE(k.pass(LANDED));
        EXPECT_TRUE(k.called(UPDATE));
        EXPECT_EQ(k.m.read8(P1 + B183), b175 ? 0x33 : 1);
    }
}

}  // namespace
