// The timed move and slide states' return points held with the standing reset's code: the store
// entry inside the request call, the animation test after a request, the request paths, the
// countdown at its negative values and the button code's precedence over a direction in both states.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

constexpr uint32_t STORE_ENTRY = 0x0370CA, AFTER_LOOKUP = 0x0370D4, TIMED_HANDLER = 0x03714A,
                   SLIDE_HANDLER = 0x03730A, DIRECTION_C = 0x03723A, REQUEST_BY_TYPE = 0x0373CE;
constexpr uint32_t COMMAND = 0x0FF000, DIRECTION_ROUTINE = 0x0FF100;

struct Timed : Mover {
    uint8_t button = 0, direction = 0;
    bool type_request = false;
    Timed() {
        record(SHIFT_BUTTON, [this](GameMachine& g) {
            g.write8(P1 + 130, button);
            set_ccr(g, button ? 0 : 0x04);
        });
        record(DIRECTION_C, [this](GameMachine& g) {
            g.d(0) = direction;
            set_ccr(g, direction ? 0 : 0x04);
        });
        record(REQUEST_BY_TYPE, [this](GameMachine& g) { set_ccr(g, type_request ? 0x04 : 0); });
        record({MOTION_STEP, COMMAND, DIRECTION_ROUTINE});
        m.write16(P1 + 16, 3);
        m.patch_rom(0x037214, {0x0001});              // type 3: command row 1
        m.patch_rom(0x037228, {0x0005});              // row 1, button code 2: command 5
        m.patch_rom(0x031F60 + 20, {0x000F, 0xF000});
        m.patch_rom(0x0372A2 + 4, {0x000F, 0xF100});  // direction byte 1
        m.write16(0x108A88, 0x1111);
    }
};

// Entered on the low word of the request call: MOVEM.W of D1-D3/A0-A2/A5-A6 to A0 + $4EB9 (bit 0
// of each address cleared), ORI.B #$DC into D3, then the request-less path with Z clear.
TEST(TimedMoveAndSlide, StoreEntryWritesEightWordsThenTestsTheAnimation) {
    Timed t;
    const uint32_t base = 0x106000;
    t.m.a(0) = base - 0x4EB9;
    const uint32_t a0 = t.m.a(0);
    t.m.d(1) = 0xAAAA1001;
    t.m.d(2) = 0xAAAA2002;
    t.m.d(3) = 0xAAAA3003;
    t.m.a(1) = 0x00114004;
    t.m.a(2) = 0x00115005;
    t.m.a(6) = 0x00116006;
    t.m.write8(P1 + ANIM, 0x00);
    ASSERT_TRUE(t.pass(STORE_ENTRY));
    const uint16_t expected[] = {0x1001, 0x2002, 0x3003, static_cast<uint16_t>(a0), 0x4004, 0x5005, 0x8000, 0x6006};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.m.read16(base + 2 * i), expected[i]) << i;
    EXPECT_EQ(t.m.d(3), 0xAAAA30DFu);
    EXPECT_EQ(t.calls, (std::vector<RecordedCall>{{UPDATE, 0x0370EC}, {HIT_LIST, 0x0370F2}}));
}

TEST(TimedMoveAndSlide, AfterTheLookupZDecidesAndThenTheAnimationEnd) {
    {
        Timed t;  // Z set: no move took the request
        set_ccr(t.m, 0x04);
        ASSERT_TRUE(t.pass_until(AFTER_LOOKUP, RUN_REQUEST));
        EXPECT_TRUE(t.calls.empty());
    }
    {
        Timed t;  // Z clear and the animation ended: the attack sound, returning into the set-up
        set_ccr(t.m, 0x00);
        t.m.write8(P1 + ANIM, 0x80);
        ASSERT_TRUE(t.pass_until(AFTER_LOOKUP, ATTACK_SOUND));
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x037118u);
    }
}

TEST(TimedMoveAndSlide, TimedMoveRequestsAndCountdown) {
    struct Case {
        const char* name;
        bool request, lookup_takes;
        uint8_t count;
        uint32_t stop;  // 0: the pass returns
        uint8_t count_after;
    };
    const Case cases[] = {
        {"a request no move takes", true, true, 3, RUN_REQUEST, 3},
        {"a request a move took: the countdown goes on", true, false, 3, 0, 2},
        {"$FF is negative: slide-out at once", false, false, 0xFF, SET_ACTION, 0xFE},
        {"$81 to $80: slide-out", false, false, 0x81, SET_ACTION, 0x80},
        {"2 to 1 goes on", false, false, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timed t;
        t.request = c.request;
        t.lookup_takes = c.lookup_takes;
        t.m.write8(P1 + ROW, c.count);
        if (c.stop) {
            ASSERT_TRUE(t.pass_until(TIMED_HANDLER, c.stop));
        } else {
            ASSERT_TRUE(t.pass(TIMED_HANDLER));
            EXPECT_TRUE(t.called(HIT_LIST));
        }
        EXPECT_EQ(t.m.read8(P1 + ROW), c.count_after);
    }
}

// The count run out: the ten motion longs are cleared before action $12 starts.
TEST(TimedMoveAndSlide, CountRunOutClearsTheMotionBeforeTheSlideAction) {
    Timed t;
    const uint32_t longs[] = {AUX_VEL, AUX_ACCEL, EXTRA_VEL, EXTRA_ACCEL, VEL_X, VEL_Y, VEL_H, HEIGHT, VSPEED, GRAVITY};
    for (uint32_t at : longs) t.m.write32(P1 + at, 0x12345678);
    t.m.write8(P1 + ROW, 1);
    ASSERT_TRUE(t.pass_until(TIMED_HANDLER, SET_ACTION));
    for (uint32_t at : longs) EXPECT_EQ(t.m.read32(P1 + at), 0u) << at;
    EXPECT_EQ(t.m.d(0) & 0xFFFF, 0x12u);
    EXPECT_TRUE(t.m.read8(P1 + OBJ_FLAGS) & 0x40);
}

// After action $12: the extra velocity and acceleration from the type's routines, the slide's
// handler installed, and its first pass in the same frame, ending with the frame test.
TEST(TimedMoveAndSlide, SlideSetUpInstallsItsHandlerAndRunsItsFirstPass) {
    for (uint8_t b175 : {0, 1}) {
        SCOPED_TRACE(int(b175));
        Timed t;
        t.record(SET_EXTRA_VEL, [](GameMachine& g) { g.write32(P1 + EXTRA_VEL, g.d(0)); });
        t.m.patch_rom(0x0371A6 + 12, {0x0004, 0x8000});  // type 3's speed
        t.m.patch_rom(0x037372 + 12, {0xFFFF, 0xF000});  // type 3's slide acceleration
        t.m.write32(P1 + VEL_X, 0x00030003);
        t.m.write8(P1 + B175, b175);
        t.m.write8(P1 + 176, 0);
        t.m.write8(P1 + B183, 0);
        ASSERT_TRUE(t.pass(0x0372EC));
        EXPECT_EQ(t.handler(), 0x03730Au);
        EXPECT_EQ(t.m.read32(P1 + VEL_X), 0u);
        EXPECT_EQ(t.m.read32(P1 + EXTRA_VEL), 0x00048000u);
        EXPECT_EQ(t.calls, (std::vector<RecordedCall>{{SET_EXTRA_VEL, 0x0372FA}, {SET_EXTRA_ACCEL, 0x037304},
                                                      {GET_REQUEST, 0x037310}, {REQUEST_BY_TYPE, 0x03732C},
                                                      {SLOT_BYTES, 0x037334}, {SHIFT_BUTTON, 0x037338},
                                                      {DIRECTION_C, 0x037340}, {MOTION_STEP, 0x037348},
                                                      {UPDATE, 0x037350}, {HIT_LIST, 0x037356}}));
        EXPECT_EQ(t.m.read8(P1 + B183), b175 ? 0 : 1);
    }
}

// A button code and a direction in the same pass: the command runs, the direction is not decoded.
TEST(TimedMoveAndSlide, ButtonCodeWinsOverADirectionInBothStates) {
    for (uint32_t handler : {TIMED_HANDLER, SLIDE_HANDLER}) {
        SCOPED_TRACE(handler);
        Timed t;
        t.button = 2;
        t.direction = 1;
        t.m.write8(P1 + ROW, 3);
        t.m.write32(P1 + EXTRA_VEL, 0x00010000);
        ASSERT_TRUE(t.pass_until(handler, COMMAND));
        EXPECT_FALSE(t.called(DIRECTION_C));
        EXPECT_EQ(t.m.read32(P1 + 202), 4u);
        EXPECT_EQ(t.m.read16(0x108A88), 0x1111);
    }
}

TEST(TimedMoveAndSlide, SlideMarksThePlayerOnlyOnATypeRequest) {
    for (bool type_request : {false, true}) {
        SCOPED_TRACE(type_request);
        Timed t;
        t.type_request = type_request;
        t.m.write32(P1 + EXTRA_VEL, 0xFFFF0000);  // negative is non-zero too
        if (type_request) {
            ASSERT_TRUE(t.pass_until(SLIDE_HANDLER, RUN_REQUEST));
        } else {
            ASSERT_TRUE(t.pass(SLIDE_HANDLER));
            EXPECT_TRUE(t.called(MOTION_STEP));
        }
        EXPECT_EQ(t.m.read16(0x108A88), type_request ? 0xFF11 : 0x1111);
        EXPECT_EQ(t.called(SLOT_BYTES), !type_request);
    }
}

}  // namespace
