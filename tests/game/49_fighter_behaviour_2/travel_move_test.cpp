// The travel move: the start-up stage (action $10), the travel stage's set-up and per-frame
// handler with its count, dispatches and inputs, and the slide-out stage to the end of the move.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

// Each set-up runs straight on into its per-frame handler, so one pass from a set-up address
// already contains the handler's first frame. The expected counts and call lists below depend on
// this.
constexpr uint32_t STARTUP = 0x037086, STARTUP_HANDLER = 0x0370C6, TRAVEL_SETUP = 0x037112,
                   TRAVEL_HANDLER = 0x03714A, SLIDE_START = 0x0372B4, SLIDE_HANDLER = 0x03730A;
constexpr uint32_t DIRECTION_C = 0x03723A, REQUEST_BY_TYPE = 0x0373CE, END_OF_SLIDE = 0x0376D0;

// Built around type 3, whose table entries the constructor patches. The vectors log the D0 handed
// to each motion setter.
struct Travel : Mover {
    uint8_t button = 0, direction = 0;
    bool type_request = false;
    std::vector<uint32_t> velocities, extra_vel, extra_accel;
    Travel() {
        record(SHIFT_BUTTON, [this](GameMachine& g) {
            g.write8(P1 + 130, button);
            set_ccr(g, button ? 0 : 0x04);
        });
        record(DIRECTION_C, [this](GameMachine& g) {
            g.d(0) = direction;
            set_ccr(g, direction ? 0 : 0x04);
        });
        record(REQUEST_BY_TYPE, [this](GameMachine& g) { set_ccr(g, type_request ? 0x04 : 0); });
        record(SET_VEL_BY_FACING, [this](GameMachine& g) { velocities.push_back(g.d(0)); });
        record(SET_EXTRA_VEL, [this](GameMachine& g) { extra_vel.push_back(g.d(0)); });
        record(SET_EXTRA_ACCEL, [this](GameMachine& g) { extra_accel.push_back(g.d(0)); });
        record(MOTION_STEP);
        m.write16(P1 + 16, 3);
        m.patch_rom(0x037104, {0x0005});                         // type 3: 5 frames
        // The tables hold four bytes per type, so type 3 is at offset 12. The words join to a
        // speed of 0x00048000, and in the next table to an acceleration of 0xFFFFF000, which is
        // -0x1000 and so works against that speed.
        m.patch_rom(0x0371A6 + 12, {0x0004, 0x8000});            // type 3's speed
        m.patch_rom(0x037372 + 12, {0xFFFF, 0xF000});            // type 3's slide acceleration
    }
};

TEST(TravelMove, StartUpSetsTheFacingAndStartsActionTen) {
    Travel t;
    t.m.write8(P1 + FACE_TO, 0x80);
    t.m.write8(P1 + 212, 7);
    t.m.write32(P1 + VEL_X, 0x1234);
    ASSERT_TRUE(t.pass(STARTUP));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x10}));
    EXPECT_EQ(t.m.read8(P1 + FACING), 0x80);
    EXPECT_EQ(t.m.read8(P1 + FACING_SAVED), 0x80);
    EXPECT_EQ(t.m.read8(P1 + LOCK), 0x80);
    EXPECT_EQ(t.m.read8(P1 + 212), 0);
    EXPECT_EQ(t.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x01000000u);
    EXPECT_EQ(t.handler(), STARTUP_HANDLER);
    // The calls after SET_ACTION belong to the start-up handler, reached in the same pass.
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{SET_ACTION, GET_REQUEST, UPDATE, HIT_LIST}));

    Travel u;
    // Entry 0x0370B4 takes the action number from D0 and skips the clearing of +212, so both
    // sevens must come through unchanged.
    u.m.d(0) = 7;
    u.m.write8(P1 + 212, 7);
    ASSERT_TRUE(u.pass(0x0370B4));
    EXPECT_EQ(u.actions, (std::vector<uint16_t>{7}));
    EXPECT_EQ(u.m.read8(P1 + 212), 7);
}

TEST(TravelMove, StartUpHandlerPasses) {
    struct Case {
        const char* name;
        bool request, takes;
        uint8_t anim, b175;
        std::vector<uint32_t> calls;
        uint8_t b183;
    };
    // The closing step sets +183 to 1 only when +175 is clear and the pass gets that far, so an
    // accepted request leaves it at 0. When the animation has ended, GET_REQUEST is listed twice:
    // once for the start-up handler and once for the travel handler that follows in the same pass.
    const Case cases[] = {
        {"waiting", false, false, 0, 0, {GET_REQUEST, UPDATE, HIT_LIST}, 1},
        {"+175 set keeps +183", false, false, 0, 1, {GET_REQUEST, UPDATE, HIT_LIST}, 0},
        {"request without a move", true, false, 0, 0, {GET_REQUEST, LOOKUP_MOVE, UPDATE, HIT_LIST}, 1},
        {"request with a move", true, true, 0, 0, {GET_REQUEST, LOOKUP_MOVE, RUN_REQUEST}, 0},
        {"animation ended: travel starts", false, false, 0x80, 0,
         {GET_REQUEST, ATTACK_SOUND, SET_VEL_BY_FACING, SET_ACTION, GET_REQUEST, SLOT_BYTES, SHIFT_BUTTON, DIRECTION_C,
          UPDATE, HIT_LIST},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Travel t;
        t.request = c.request;
        t.lookup_takes = c.takes;
        t.m.write8(P1 + ANIM, c.anim);
        t.m.write8(P1 + B175, c.b175);
        if (c.calls.back() == RUN_REQUEST) {
            ASSERT_TRUE(t.pass_until(STARTUP_HANDLER, RUN_REQUEST));
            // The pass stops on reaching RUN_REQUEST, before that call is logged, so it is added
            // by hand to make the list comparable with the table.
            t.calls.push_back({RUN_REQUEST, 0});
        } else {
            ASSERT_TRUE(t.pass(STARTUP_HANDLER));
        }
        EXPECT_EQ(t.targets(), c.calls);
        EXPECT_EQ(t.m.read8(P1 + B183), c.b183);
    }
}

TEST(TravelMove, TravelSetUpTakesTheTypesCountAndSpeed) {
    Travel t;
    t.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(t.pass(TRAVEL_SETUP));
    EXPECT_EQ(t.velocities, (std::vector<uint32_t>{0x00048000}));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x11}));
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for the action start, no other
    EXPECT_EQ(t.m.read8(P1 + ROW), 4);  // 5, counted once by the handler's first pass
    EXPECT_EQ(t.handler(), TRAVEL_HANDLER);
    // A0 still points at the base of the speed table after the pass, not at the type's entry.
    EXPECT_EQ(t.m.a(0), 0x0371A6u);
}

TEST(TravelMove, TravelHandlerCountsDispatchesAndSlides) {
    struct Case {
        const char* name;
        uint8_t count, button, direction;
        uint32_t stop;
        uint8_t count_after;
    };
    // The count is lowered first and then tested as signed. 3 gives 2 and goes on; 1 gives 0 and 0
    // gives 0xFF (-1), both ending the travel. 0x80 gives 0x7F with overflow, so the signed test
    // still sees a value below zero and slides out.
    const Case cases[] = {
        {"counting", 3, 0, 0, 0, 2},
        {"last frame: slide-out", 1, 0, 0, SET_ACTION, 0},
        {"zero: slide-out", 0, 0, 0, SET_ACTION, 0xFF},
        {"$80 overflows to $7F: slide-out", 0x80, 0, 0, SET_ACTION, 0x7F},
        {"a button code", 3, 2, 0, 0x0FF000, 2},
        {"a direction code", 3, 0, 1, 0x0FF100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Travel t;
        t.button = c.button;
        t.direction = c.direction;
        t.m.write8(P1 + ROW, c.count);
        // The button path goes through three tables: type 3 reads row 1, row 1 with code 2 reads
        // move 5, and move 5 selects the long at 5 * 4 = 20, the marker 0x0FF000. Direction code 1
        // needs a single step, to the long at 1 * 4, the marker 0x0FF100.
        t.m.patch_rom(0x037214, {0x0001});                       // type 3: row 1
        t.m.patch_rom(0x037228, {0x0005});                       // row 1, code 2: move 5
        t.m.patch_rom(0x031F60 + 20, {0x000F, 0xF000});
        t.m.patch_rom(0x0372A2 + 4, {0x000F, 0xF100});
        if (c.stop != 0) {
            ASSERT_TRUE(t.pass_until(TRAVEL_HANDLER, c.stop));
        } else {
            ASSERT_TRUE(t.pass(TRAVEL_HANDLER));
            EXPECT_EQ(t.targets(), (std::vector<uint32_t>{GET_REQUEST, SLOT_BYTES, SHIFT_BUTTON, DIRECTION_C, UPDATE,
                                                          HIT_LIST}));
        }
        EXPECT_EQ(t.m.read8(P1 + ROW), c.count_after);
        // A dispatch by button or by direction stores 4 as a long at +202. Its low byte lands in
        // +205, so bit 2 of that byte is set as well.
        if (c.button || c.direction) {
            EXPECT_EQ(t.m.read32(P1 + 202), 4u);
        }
        if (c.stop == SET_ACTION) {
            EXPECT_EQ(t.m.d(0) & 0xFFFF, 0x12u);
        }
    }
}

TEST(TravelMove, SlideOutRunsTheExtraVelocityOutThenEndsTheMove) {
    Travel t;
    for (uint32_t f : {HEIGHT, VEL_X, VEL_Y, VEL_H, VSPEED, GRAVITY, AUX_VEL, AUX_ACCEL}) t.m.write32(P1 + f, 9);
    ASSERT_TRUE(t.pass(SLIDE_START));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x12}));
    EXPECT_EQ(t.extra_vel, (std::vector<uint32_t>{0x00048000}));
    EXPECT_EQ(t.extra_accel, (std::vector<uint32_t>{0xFFFFF000}));
    EXPECT_EQ(t.handler(), 0x031D1Au);  // the move already ended: the neutral handler
    for (uint32_t f : {HEIGHT, VEL_X, VEL_Y, VEL_H, VSPEED, GRAVITY, AUX_VEL, AUX_ACCEL}) EXPECT_EQ(t.m.read32(P1 + f), 0u);
    // The extra velocity is not set by the stood-in setter: +216 is 0, so the first pass already ended the move.
    EXPECT_FALSE(t.called(MOTION_STEP));

    Travel u;
    // A non-zero extra velocity keeps the slide going, so the whole frame runs: both request
    // checks, the inputs, the motion step and the update.
    u.m.write32(P1 + EXTRA_VEL, 0x8000);
    ASSERT_TRUE(u.pass(SLIDE_HANDLER));
    EXPECT_EQ(u.targets(), (std::vector<uint32_t>{GET_REQUEST, REQUEST_BY_TYPE, SLOT_BYTES, SHIFT_BUTTON, DIRECTION_C,
                                                  MOTION_STEP, UPDATE, HIT_LIST}));

    Travel v;
    v.m.write32(P1 + EXTRA_VEL, 0x8000);
    v.type_request = true;
    // +136 is used as an index from 0x108A88: with 1, the byte at 0x108A89 becomes 0xFF and the
    // one before it must stay 0.
    v.m.write8(P1 + 136, 1);
    ASSERT_TRUE(v.pass_until(SLIDE_HANDLER, RUN_REQUEST));
    EXPECT_EQ(v.m.read8(0x108A89), 0xFF);
    EXPECT_EQ(v.m.read8(0x108A88), 0);

    Travel w;
    // An extra velocity of 0 ends the move. ROW, B175 and HEIGHT get non-zero values first so that
    // their clearing can be seen.
    w.m.write32(P1 + EXTRA_VEL, 0);
    w.m.write8(P1 + ROW, 4);
    w.m.write8(P1 + B175, 4);
    w.m.write32(P1 + HEIGHT, 9);
    ASSERT_TRUE(w.pass_until(SLIDE_HANDLER, 0x03116A));
    EXPECT_EQ(w.m.read32(P1 + ATTACK), 0x80000000u);
    EXPECT_EQ(w.m.read8(P1 + ROW), 0);
    EXPECT_EQ(w.m.read8(P1 + B175), 0);
    EXPECT_EQ(w.m.read32(P1 + HEIGHT), 0u);
    // The return address on the stack shows that 0x03116A is entered by a call, with more of the
    // ending to run from 0x03206C.
    EXPECT_EQ(w.m.read32(w.m.a(7)), 0x03206Cu);
}

// The slide-out set-up on its own, up to the extra velocity: the ten motion longs cleared before
// action $12 (bit 6 of +127 set for it), and +52 cleared once more after the action start.
TEST(TravelMove, SlideOutSetUpClearsTheMotionAroundTheActionStart) {
    Travel t;
    const uint32_t longs[] = {AUX_VEL, AUX_ACCEL, EXTRA_VEL, EXTRA_ACCEL, VEL_X, VEL_Y, VEL_H, HEIGHT, VSPEED, GRAVITY};
    for (uint32_t f : longs) t.m.write32(P1 + f, 0x12345678);
    t.m.write8(P1 + OBJ_FLAGS, 0);
    std::vector<uint32_t> at_action;
    t.record(SET_ACTION, [&](GameMachine& g) {
        for (uint32_t f : longs) at_action.push_back(g.read32(P1 + f));
        g.write32(P1 + VEL_X, 0x12345678);  // as if the action start had moved it
    });
    ASSERT_TRUE(t.pass_until(SLIDE_START, SET_EXTRA_VEL));
    // Having exactly ten values also proves that the action was started just once before the stop.
    EXPECT_EQ(at_action, std::vector<uint32_t>(10, 0u));
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);
    EXPECT_EQ(t.m.read32(P1 + VEL_X), 0u);
}

TEST(TravelMove, EndOfTheSlideAtTheBudgetLeavesForStopMotion) {
    Travel t;
    t.m.write32(P1 + EXTRA_VEL, 0);
    // The return address is pushed by hand, A7 first and then the long, as a 68000 call would do
    // it, because run_block is used here in place of pass.
    t.m.a(7) -= 4;
    t.m.write32(t.m.a(7), GameMachine::RETURN_SENTINEL);
    // The limit equals the cycles already spent, so the budget is used up from the start. The
    // block still stores ATTACK, but then leaves with the program counter on STOP_MOTION instead
    // of running that routine.
    t.m.run_block(0x037320, cpu.cycles);
    EXPECT_EQ(t.m.pc(), STOP_MOTION);
    EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x80000000u);
}

}  // namespace
