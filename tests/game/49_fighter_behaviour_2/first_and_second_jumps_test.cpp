// The first and second jumps: starts, take-off waits, rising handlers, air-attack states with
// their apex, the second-arc wait and second arc, and the descent to the landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

constexpr uint32_t XY_MOTION = 0x038BA0, X_FROM_TYPE = 0x038D28, Y_MOTION = 0x038606, JUMP_SOUND = 0x07190E,
                   GRAVITY_STEP = 0x00EFCE, LOOKUP_A = 0x03871A, LOOKUP_B1 = 0x038782, LOOKUP_B2 = 0x03876C,
                   FACING_POINTER = 0x038952, AIR_LOOKUP_A = 0x038864, AIR_LOOKUP_B = 0x038898,
                   AFTER_APEX = 0x038C2C, LANDED = 0x038CE4;

// The addresses of one jump family.
struct Family {
    uint32_t start, second_entry, take_off, rising_a, rising_b, air_attack, wait, second_arc, descent;
    uint16_t take_off_action, apex_action, arc_action, descent_action;
    uint32_t take_off_bits, code_bits;
};
const Family FIRST{0x038090, 0x0380A0, 0x0380E8, 0x038168, 0x03820C, 0x0381A4, 0x038278, 0x03829A, 0x03830A,
                   0x0C, 13, 0x18, 25, 0x00400000, 0x00080000};
const Family SECOND{0x038356, 0x038362, 0x0383AE, 0x03841A, 0x0384C0, 0x038456, 0x03852C, 0x03854E, 0x0385BA,
                    14, 15, 0x1A, 27, 0x00200000, 0x00040000};

struct Jumps : Mover {
    bool code_a = false, code_b1 = false, code_b2 = false, air_move = false;
    int32_t gravity_d0 = 1;
    uint32_t vspeed_after = 0x10000;
    Jumps() {
        record(LOOKUP_A, [this](GameMachine& g) { set_ccr(g, code_a ? 0 : 0x04); });
        record(LOOKUP_B1, [this](GameMachine& g) { set_ccr(g, code_b1 ? 0 : 0x04); });
        record(LOOKUP_B2, [this](GameMachine& g) { set_ccr(g, code_b2 ? 0 : 0x04); });
        for (uint32_t lookup : {AIR_LOOKUP_A, AIR_LOOKUP_B}) {
            record(lookup, [this](GameMachine& g) {
                g.d(6) = air_move ? 2 : 0;
                set_ccr(g, air_move ? 0 : 0x04);
            });
        }
        record(GRAVITY_STEP, [this](GameMachine& g) {
            g.d(0) = static_cast<uint32_t>(gravity_d0);
            g.write32(P1 + VSPEED, vspeed_after);
        });
        record({XY_MOTION, X_FROM_TYPE, Y_MOTION, JUMP_SOUND, FACING_POINTER});
    }
};

TEST(FirstAndSecondJumps, StartsAndTakeOff) {
    for (const Family* f : {&FIRST, &SECOND}) {
        for (uint32_t entry : {f->start, f->second_entry}) {
            Jumps t;
            t.m.write8(P1 + FACING, 0x80);
            t.m.write8(P1 + FACING_SAVED, 0x11);
            t.m.write32(P1 + HEIGHT, 5);
            t.m.write8(P1 + OBJ_FLAGS, 0);
            t.m.write8(P1 + 171, 0x55);
            t.m.write8(P1 + 170, 0x55);
            ASSERT_TRUE(t.pass(entry));
            // The first jump's second entry starts after the clear of +171.
            EXPECT_EQ(t.m.read8(P1 + 171), f == &FIRST && entry == f->second_entry ? 0x55 : 0);
            EXPECT_EQ(t.m.read8(P1 + 170), 0);
            EXPECT_EQ(t.actions, (std::vector<uint16_t>{8}));
            EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for the action start, no other
            EXPECT_EQ(t.m.read8(P1 + ROW), 6);
            EXPECT_EQ(t.m.read32(P1 + HEIGHT), 0u);
            EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x00020000u);
            EXPECT_EQ(t.handler(), f->take_off);
            EXPECT_EQ(t.m.read8(P1 + FACING_SAVED), entry == f->start ? 0x80 : 0x11);
        }
        for (bool bit : {true, false}) {
            Jumps t;
            t.m.write8(0x10E003, bit ? 4 : 0);
            t.m.write8(P1 + ANIM, 0x80);
            t.m.write8(P1 + ROW, 6);
            t.m.write8(P1 + 205, 0x04);
            t.m.write8(P1 + OBJ_FLAGS, 0);
            ASSERT_TRUE(t.pass(f->take_off));
            EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);
            EXPECT_EQ(t.m.read32(P1 + ATTACK), f->take_off_bits);
            EXPECT_EQ(t.actions, (std::vector<uint16_t>{f->take_off_action}));
            EXPECT_EQ(t.handler(), bit ? f->rising_a : f->rising_b);
            EXPECT_EQ(t.m.read8(P1 + ROW), 5);
            EXPECT_EQ(t.called(X_FROM_TYPE), f == &FIRST);
            if (f == &FIRST) {
                EXPECT_EQ(t.m.read8(P1 + 205), 0);
            }
        }
    }
}

TEST(FirstAndSecondJumps, RisingHandlersAndTheAirAttackState) {
    struct Case {
        const char* name;
        bool variant_b;
        uint8_t count;
        bool a, b1, b2;
        uint32_t vspeed;
        int which;  // 0 rising stays, 1 air attack, 2 second-arc wait, 3 after the apex
        uint8_t count_after;
    };
    const Case cases[] = {
        {"A: counting", false, 3, false, false, false, 0x10000, 0, 2},
        {"A: count out", false, 0, false, false, false, 0x10000, 1, 0},
        {"A: a code", false, 3, true, false, false, 0x10000, 2, 2},
        {"B: gated code", true, 3, false, true, false, 0x10000, 1, 3},
        {"B: code", true, 3, false, false, true, 0x10000, 2, 2},
        {"B: counting to the apex", true, 3, false, false, false, 0, 3, 2},
        {"A: falling below zero: the apex", false, 3, false, false, false, 0xFFFF0000, 3, 2},
        {"A: $80 is negative: count out", false, 0x80, false, false, false, 0x10000, 1, 0x80},
        {"B: count out", true, 0, false, false, false, 0x10000, 1, 0},
        {"B: $80 is negative: count out", true, 0x80, false, false, false, 0x10000, 1, 0x80},
    };
    for (const Family* f : {&FIRST, &SECOND}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Jumps t;
            t.code_a = c.a;
            t.code_b1 = c.b1;
            t.code_b2 = c.b2;
            t.vspeed_after = c.vspeed;
            const uint32_t entry = c.variant_b ? f->rising_b : f->rising_a;
            t.m.write32(P1 + HANDLER, entry);
            t.m.write8(P1 + ROW, c.count);
            ASSERT_TRUE(t.pass(entry));
            const uint32_t expected[] = {entry, f->air_attack, f->wait, AFTER_APEX};
            EXPECT_EQ(t.handler(), expected[c.which]);
            EXPECT_EQ(t.m.read8(P1 + ROW), c.count_after);
            if (c.which == 2) {
                EXPECT_EQ(t.m.read32(P1 + ATTACK), f->code_bits);
            }
            if (c.which == 3) {
                EXPECT_EQ(t.actions, (std::vector<uint16_t>{f->apex_action}));
            }
        }
    }
}

// A pass of the air-attack state that keeps rising ends with the closing step: byte +183 := 1
// when byte +175 is 0, else it stays.
TEST(FirstAndSecondJumps, AirAttackPassEndsWithTheClosingStep) {
    for (const Family* f : {&FIRST, &SECOND}) {
        for (const uint8_t b175 : {0, 1}) {
            SCOPED_TRACE(b175);
            Jumps t;
            t.m.write32(P1 + HANDLER, f->air_attack);
            t.m.write8(P1 + B175, b175);
            t.m.write8(P1 + B183, 0x33);
            ASSERT_TRUE(t.pass(f->air_attack));
            EXPECT_EQ(t.handler(), f->air_attack);
            EXPECT_TRUE(t.called(UPDATE));
            EXPECT_EQ(t.m.read8(P1 + B183), b175 == 0 ? 1 : 0x33);
        }
    }
}

// The request check of each handler: no request skips the lookup; a request whose lookup answers
// Z clear goes on with the pass; one that answers Z set leaves for run_request_routine.
TEST(FirstAndSecondJumps, RequestChecksOfTheHandlers) {
    for (const Family* f : {&FIRST, &SECOND}) {
        for (uint32_t handler : {f->take_off, f->air_attack, f->second_arc, f->descent}) {
            for (int state = 0; state < 3; ++state) {
                SCOPED_TRACE(handler * 4 + state);
                Jumps t;
                t.request = state > 0;
                t.lookup_takes = state == 2;
                t.record(RUN_REQUEST);
                t.m.write32(P1 + HANDLER, handler);
                if (state == 2) {
                    ASSERT_TRUE(t.pass_until(handler, RUN_REQUEST));
                    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{GET_REQUEST, LOOKUP_MOVE}));
                } else {
                    ASSERT_TRUE(t.pass(handler));
                    EXPECT_EQ(t.called(LOOKUP_MOVE), state == 1);
                    EXPECT_TRUE(t.called(UPDATE));
                }
            }
        }
    }
}

// Rising handler A's own request check, after the count: no request goes on to the gravity step;
// a request whose lookup answers Z clear does too; one that answers Z set leaves for
// run_request_routine.
TEST(FirstAndSecondJumps, RequestCheckOfRisingHandlerA) {
    for (const Family* f : {&FIRST, &SECOND}) {
        for (int state = 0; state < 3; ++state) {
            SCOPED_TRACE(testing::Message() << std::hex << f->rising_a << " " << state);
            Jumps t;
            t.request = state > 0;
            t.lookup_takes = state == 2;
            t.record(RUN_REQUEST);
            t.m.write32(P1 + HANDLER, f->rising_a);
            t.m.write8(P1 + ROW, 3);
            if (state == 2) {
                ASSERT_TRUE(t.pass_until(f->rising_a, RUN_REQUEST));
                EXPECT_FALSE(t.called(GRAVITY_STEP));
            } else {
                ASSERT_TRUE(t.pass(f->rising_a));
                EXPECT_TRUE(t.called(GRAVITY_STEP));
                EXPECT_TRUE(t.called(UPDATE));
            }
            EXPECT_EQ(t.called(LOOKUP_MOVE), state > 0);
            EXPECT_EQ(t.m.read8(P1 + ROW), 2);
        }
    }
}

// The air-attack state looks at the direction bytes while the other fighter (+148) holds a hit
// code: a change reported there takes the direction-change path (handler $039404 for a direction
// code whose table byte is non-zero); no change goes on with the pass.
TEST(FirstAndSecondJumps, AirAttackDirectionChange) {
    constexpr uint32_t DIRECTION_B = 0x038912, DISPATCH_170 = 0x0328AE;
    for (const Family* f : {&FIRST, &SECOND}) {
        for (bool changed : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::hex << f->air_attack << " " << changed);
            Jumps t;
            t.record(DIRECTION_B, [changed](GameMachine& g) {
                g.d(0) = 5;
                set_ccr(g, changed ? 0 : 0x04);
            });
            t.record(DISPATCH_170);
            t.m.write32(P1 + HANDLER, f->air_attack);
            t.m.write8(fighter::P2 + MOVE_CODE, 3);
            t.m.patch_rom(0x0389A0 + 4, {0x0001});  // direction code 5 takes the path
            ASSERT_TRUE(t.pass(f->air_attack));
            EXPECT_TRUE(t.called(DIRECTION_B));
            EXPECT_EQ(t.handler(), changed ? 0x039404u : f->air_attack);
        }
    }
}

// The descent lands when the gravity step leaves D0 zero or negative (signed).
TEST(FirstAndSecondJumps, DescentLandsBelowZeroToo) {
    for (const Family* f : {&FIRST, &SECOND}) {
        for (int32_t d0 : {-1, -0x10000}) {
            Jumps d;
            d.gravity_d0 = d0;
            ASSERT_TRUE(d.pass(f->descent));
            EXPECT_EQ(d.handler(), LANDED) << std::hex << f->descent << " " << d0;
        }
    }
}

TEST(FirstAndSecondJumps, SecondArcDescentAndLanding) {
    for (const Family* f : {&FIRST, &SECOND}) {
        for (uint8_t count : {0, 0x80}) {  // zero or negative as a signed byte: the second arc starts
            Jumps w;
            w.m.write8(P1 + ROW, count);
            w.m.write8(P1 + OBJ_FLAGS, 0);
            ASSERT_TRUE(w.pass(f->wait));
            EXPECT_EQ(w.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for the arc's action
            EXPECT_TRUE(w.called(Y_MOTION));
            EXPECT_EQ(w.actions, (std::vector<uint16_t>{f->arc_action}));
            EXPECT_EQ(w.handler(), f->second_arc);
        }

        Jumps k;
        k.m.write32(P1 + HANDLER, f->wait);
        k.m.write8(P1 + ROW, 2);
        ASSERT_TRUE(k.pass(f->wait));
        EXPECT_FALSE(k.called(Y_MOTION));
        EXPECT_EQ(k.m.read8(P1 + ROW), 1);
        EXPECT_EQ(k.handler(), f->wait);

        Jumps s;  // still rising: the frame tail and its closing step
        s.m.write8(P1 + B183, 0x33);
        ASSERT_TRUE(s.pass(f->second_arc));
        EXPECT_TRUE(s.called(UPDATE));
        EXPECT_EQ(s.m.read8(P1 + B183), 1);

        Jumps a;
        a.vspeed_after = 0;
        ASSERT_TRUE(a.pass(f->second_arc));
        EXPECT_EQ(a.actions, (std::vector<uint16_t>{f->descent_action}));
        EXPECT_EQ(a.handler(), f->descent);

        Jumps d;
        d.gravity_d0 = 0;
        ASSERT_TRUE(d.pass(f->descent));
        EXPECT_EQ(d.handler(), LANDED);

        Jumps m;
        m.air_move = true;
        m.m.patch_rom(0x038C0C + 8, {0x000F, 0xF300});
        ASSERT_TRUE(m.pass_until(f->descent, 0x0FF300));
        EXPECT_EQ(m.m.read32(m.m.a(7)), 0x038C0Au);
    }
}

}  // namespace
