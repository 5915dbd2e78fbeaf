// The third jump: the start and take-off, the rising handlers reading the input, the air-move
// pass with its direction change, the second arc and descent, the apex handler's pass and the
// landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

// The same addresses serve as the entry a test runs and as the value it expects from handler(), so
// a stage is checked by whether it leaves its successor installed.
constexpr uint32_t START = 0x037DD6, START_MASKED = 0x037DEE, TAKE_OFF = 0x037E2E, RISING_A = 0x037E9C,
                   RISING_B = 0x037F42, AIR_MOVES = 0x037EDA, SECOND_ARC_WAIT = 0x037FB2, SECOND_ARC = 0x037FD4,
                   DESCENT = 0x038044, AFTER_APEX = 0x038C2C, LANDING = 0x038C8A, LANDED = 0x038CE4;
constexpr uint32_t Y_MOTION = 0x038606, JUMP_SOUND = 0x07190E, GRAVITY_STEP = 0x00EFCE, LOOKUP_A = 0x03871A,
                   LOOKUP_B1 = 0x038782, LOOKUP_B2 = 0x03876C, FACING_POINTER = 0x038952,
                   AIR_LOOKUP_A = 0x038864, AIR_LOOKUP_B = 0x038898, DIRECTION_B = 0x038912,
                   DISPATCH_170 = 0x0328AE;

// The defaults describe an uneventful frame in the air: no lookup finds a code, the gravity step
// answers 1 in D0 and the vertical speed stays above zero. A test changes just the field whose
// branch it wants to take.
struct Jump : Mover {
    bool code_a = false, code_b1 = false, code_b2 = false, air_move = false, direction_changed = false;
    int32_t gravity_d0 = 1;
    uint32_t vspeed_after = 0x10000;
    // The callbacks capture this and read the fields when they are called, so a test can set a
    // field after construction. For the same reason a Jump must stay where it was built: a copy's
    // callbacks would still read the original's fields.
    Jump() {
        // 0x04 is the Z bit of the 68000 condition codes. These lookups answer Z clear for a code
        // found and Z set for none.
        record(LOOKUP_A, [this](GameMachine& g) { set_ccr(g, code_a ? 0 : 0x04); });
        record(LOOKUP_B1, [this](GameMachine& g) { set_ccr(g, code_b1 ? 0 : 0x04); });
        record(LOOKUP_B2, [this](GameMachine& g) { set_ccr(g, code_b2 ? 0 : 0x04); });
        // D6 carries the number of the air move along with the flag. Number 2 selects the third
        // long of a pointer table, at offset 2 * 4 = 8, which is where the ROM patches below put
        // their targets.
        record(AIR_LOOKUP_A, [this](GameMachine& g) {
            g.d(6) = air_move ? 2 : 0;
            set_ccr(g, air_move ? 0 : 0x04);
        });
        record(AIR_LOOKUP_B, [this](GameMachine& g) {
            g.d(6) = air_move ? 2 : 0;
            set_ccr(g, air_move ? 0 : 0x04);
        });
        record(DIRECTION_B, [this](GameMachine& g) {
            g.d(0) = 5;
            set_ccr(g, direction_changed ? 0 : 0x04);
        });
        // The handlers use two results of this step: a vertical speed of 0 in memory marks the
        // apex, and 0 in D0 marks the landing. The tests drive the two separately through
        // vspeed_after and gravity_d0.
        record(GRAVITY_STEP, [this](GameMachine& g) {
            g.d(0) = static_cast<uint32_t>(gravity_d0);
            g.write32(P1 + VSPEED, vspeed_after);
        });
        record({Y_MOTION, JUMP_SOUND, FACING_POINTER, DISPATCH_170, 0x0FF200, 0x0FF300});
        // A pointer is placed as two words, high word first, so {0x000F, 0xF200} reads back as
        // 0x000FF200. The two tables get different targets, which lets a test tell which table was
        // used.
        m.patch_rom(0x038B80 + 8, {0x000F, 0xF200});   // air move 2 through $038B80
        m.patch_rom(0x038C0C + 8, {0x000F, 0xF300});   // air move 2 through $038C0C
    }
};

TEST(ThirdJump, StartsClearThePlaceAndRunTheTakeOffWait) {
    struct Case {
        uint32_t entry;
        bool saves_facing;
    };
    // The entries do progressively less. START clears +170 and +171 and copies FACING into
    // FACING_SAVED; START_MASKED skips that but still clears VEL_X; 0x037E0E leaves VEL_X at 7 as
    // well. All three clear HEIGHT, start action 8 and install TAKE_OFF.
    for (const Case& c : {Case{START, true}, Case{START_MASKED, false}, Case{0x037E0E, false}}) {
        Jump t;
        t.m.write8(P1 + FACING, 0x80);
        t.m.write8(P1 + FACING_SAVED, 0x11);
        t.m.write32(P1 + HEIGHT, 0x50000);
        t.m.write32(P1 + VEL_X, 7);
        t.m.d(1) = 0xE0;
        t.m.write8(P1 + 170, 5);
        t.m.write8(P1 + 171, 5);
        t.m.write8(P1 + 172, 5);
        ASSERT_TRUE(t.pass(c.entry));
        EXPECT_EQ(t.m.read8(P1 + 171), c.entry == START ? 0 : 5);
        EXPECT_EQ(t.m.read8(P1 + 170), c.entry == START ? 0 : 5);
        // The neighbour keeps its 5 for every entry, so the clear made by START must not reach
        // past +171.
        EXPECT_EQ(t.m.read8(P1 + 172), 5);
        EXPECT_EQ(t.m.read32(P1 + HEIGHT), 0u);
        EXPECT_EQ(t.m.read8(P1 + ROW), 6);
        EXPECT_EQ(t.actions, (std::vector<uint16_t>{8}));
        EXPECT_EQ(t.handler(), TAKE_OFF);
        EXPECT_EQ(t.m.read8(P1 + FACING_SAVED), c.saves_facing ? 0x80 : 0x11);
        EXPECT_EQ(t.m.read32(P1 + VEL_X), c.entry == 0x037E0E ? 7u : 0u);
        if (c.entry == START_MASKED) {
            EXPECT_EQ(t.m.read8(P1 + 205), 0);
        }
    }
}

TEST(ThirdJump, TakeOffChoosesTheRisingHandlerByTheGameBit) {
    for (bool bit : {true, false}) {
        SCOPED_TRACE(bit);
        Jump t;
        // Bit 2 of this byte picks the handler: set gives RISING_A, clear gives RISING_B.
        t.m.write8(0x10E003, bit ? 0x04 : 0);
        // The high bit of ANIM stands for an animation that has ended, which is what lets the
        // take-off go on to the rise.
        t.m.write8(P1 + ANIM, 0x80);
        t.m.write8(P1 + ROW, 6);
        ASSERT_TRUE(t.pass(TAKE_OFF));
        EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x00800000u);
        EXPECT_EQ(t.actions, (std::vector<uint16_t>{10}));
        EXPECT_EQ(t.handler(), bit ? RISING_A : RISING_B);
        // The drop from 6 to 5 is the one count that a rising pass makes in the table of the next
        // test, so the take-off runs on into the rising handler within the same pass.
        EXPECT_EQ(t.m.read8(P1 + ROW), 5);
    }
}

TEST(ThirdJump, RisingHandlers) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t count;
        bool a, b1, b2;
        uint32_t vspeed;
        uint32_t handler_after;
        uint8_t count_after;
    };
    // Handler A tests the count first, as a signed byte: 0 and 0x80 (-128) are not above zero, so
    // both go to the air moves uncounted, while 3 becomes 2. Handler B looks for its first code
    // before counting, which is why that case still ends with 3.
    const Case cases[] = {
        {"A: no code, rising", RISING_A, 3, false, false, false, 0x10000, RISING_A, 2},
        {"A: a code: late air, whose pass counts", RISING_A, 3, true, false, false, 0x10000, SECOND_ARC_WAIT, 2},
        {"A: count out: air moves", RISING_A, 0, false, false, false, 0x10000, AIR_MOVES, 0},
        {"A: $80 is negative", RISING_A, 0x80, false, false, false, 0x10000, AIR_MOVES, 0x80},
        {"A: apex", RISING_A, 3, false, false, false, 0, AFTER_APEX, 2},
        {"B: first code: air moves", RISING_B, 3, false, true, false, 0x10000, AIR_MOVES, 3},
        {"B: second code: late air", RISING_B, 3, false, false, true, 0x10000, SECOND_ARC_WAIT, 2},
        {"B: no code", RISING_B, 3, false, false, false, 0x10000, RISING_B, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Jump t;
        t.code_a = c.a;
        t.code_b1 = c.b1;
        t.code_b2 = c.b2;
        t.vspeed_after = c.vspeed;
        // The handler field has to hold the entry beforehand, because a pass that stays in its
        // stage does not need to write it and the comparison below would then see the fixture's
        // value.
        t.m.write32(P1 + HANDLER, c.entry);
        t.m.write8(P1 + ROW, c.count);
        t.m.write32(P1 + VSPEED, 0x10000);
        ASSERT_TRUE(t.pass(c.entry));
        EXPECT_EQ(t.handler(), c.handler_after);
        EXPECT_EQ(t.m.read8(P1 + ROW), c.count_after);
        // The change to late air also writes the ATTACK long, so the handler address alone does
        // not prove the whole transition.
        if (c.handler_after == SECOND_ARC_WAIT) {
            EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x00100000u);
        }
        if (c.handler_after == AFTER_APEX) {
            EXPECT_EQ(t.actions, (std::vector<uint16_t>{11}));
        }
    }
}

TEST(ThirdJump, AirMovePassAndDirectionChange) {
    struct Case {
        const char* name;
        uint32_t entry;
        bool air_move;
        // Goes into the other fighter's MOVE_CODE. Zero there keeps the pass from calling the
        // direction routine at all.
        uint8_t other_hit;
        bool changed;
        uint8_t b205;
        int32_t gravity_d0;
        // The address at which the pass is cut off, used for the air moves since their targets are
        // mere markers; 0 lets the pass run to its end.
        uint32_t stop;
        uint32_t handler_after;
    };
    const Case cases[] = {
        {"air move", AIR_MOVES, true, 0, false, 0, 1, 0x0FF200, AIR_MOVES},
        {"no hit code: gravity of the rise", AIR_MOVES, false, 0, false, 0, 1, 0, AIR_MOVES},
        // The long +202 := $20 writes its low byte +205 as well, so the bit-5 test that follows finds
        // the bit set whatever +205 held.
        {"direction change, +205 clear before", AIR_MOVES, false, 3, true, 0, 1, 0, 0x039404},
        {"direction change with bit 5", AIR_MOVES, false, 3, true, 0x20, 1, 0, 0x039404},
        {"direction unchanged: no path", AIR_MOVES, false, 3, false, 0, 1, 0, AIR_MOVES},
        {"after the apex: direction unchanged", AFTER_APEX, false, 3, false, 0, 1, 0, AFTER_APEX},
        {"after the apex: landing", AFTER_APEX, false, 0, false, 0, 0, 0, LANDED},
        {"after the apex: air move", AFTER_APEX, true, 0, false, 0, 1, 0x0FF200, AFTER_APEX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Jump t;
        t.air_move = c.air_move;
        t.direction_changed = c.changed;
        t.gravity_d0 = c.gravity_d0;
        t.m.write32(P1 + HANDLER, c.entry);
        t.m.write8(fighter::P2 + MOVE_CODE, c.other_hit);
        t.m.write8(P1 + 205, c.b205);
        t.m.write8(P1 + 170, 9);
        t.m.patch_rom(0x0389A0 + 4, {0x0001});  // direction code 5 takes the path, code 4 does not
        if (c.stop != 0) {
            ASSERT_TRUE(t.pass_until(c.entry, c.stop));
        } else {
            ASSERT_TRUE(t.pass(c.entry));
        }
        EXPECT_EQ(t.handler(), c.handler_after);
        // The direction bytes are looked at only while the other fighter (+148) holds a hit code.
        EXPECT_EQ(t.called(DIRECTION_B), c.other_hit != 0);
        if (c.changed) {
            // +170 started at 9, so the 0 here comes from the direction change itself and not from
            // the fixture.
            EXPECT_EQ(t.m.read8(P1 + 170), 0);
            EXPECT_EQ(t.m.read32(P1 + 202), 0x20u);
            EXPECT_TRUE(t.called(DISPATCH_170));
            EXPECT_EQ(t.m.read8(P1 + 205), 0x20);
        }
    }
}

// Rising handler A's own request check, after the count: no request, or a request whose lookup
// answers Z clear, goes on to the gravity step of the rise; Z set leaves for run_request_routine.
TEST(ThirdJump, RequestCheckOfRisingHandlerA) {
    // State 0 has no request, state 1 has a request that the lookup turns down, and state 2 has
    // one that it accepts.
    for (int state = 0; state < 3; ++state) {
        SCOPED_TRACE(state);
        Jump t;
        t.request = state > 0;
        t.lookup_takes = state == 2;
        t.record(RUN_REQUEST);
        t.m.write32(P1 + HANDLER, RISING_A);
        t.m.write8(P1 + ROW, 3);
        if (state == 2) {
            ASSERT_TRUE(t.pass_until(RISING_A, RUN_REQUEST));
            EXPECT_FALSE(t.called(GRAVITY_STEP));
        } else {
            ASSERT_TRUE(t.pass(RISING_A));
            EXPECT_TRUE(t.called(GRAVITY_STEP));
        }
        EXPECT_EQ(t.called(LOOKUP_MOVE), state > 0);
        // The count falls from 3 to 2 in all three states, even when the pass leaves for the
        // request, because it is made before the check.
        EXPECT_EQ(t.m.read8(P1 + ROW), 2);
    }
}

// The request check of each handler: no request skips the lookup; a request whose lookup answers
// Z clear goes on with the pass; one that answers Z set leaves for run_request_routine.
TEST(ThirdJump, RequestChecksOfTheHandlers) {
    for (uint32_t handler : {TAKE_OFF, AIR_MOVES, SECOND_ARC, DESCENT, AFTER_APEX}) {
        for (int state = 0; state < 3; ++state) {
            // Multiplying by 4 leaves room for the state in the low two bits, so each failure
            // label is unique: dividing it by 4 gives the handler and the remainder gives the
            // state.
            SCOPED_TRACE(handler * 4 + state);
            Jump t;
            t.request = state > 0;
            t.lookup_takes = state == 2;
            t.record(RUN_REQUEST);
            t.m.write32(P1 + HANDLER, handler);
            if (state == 2) {
                ASSERT_TRUE(t.pass_until(handler, RUN_REQUEST));
                // The list is compared whole, so an accepted request must leave before any
                // gravity, motion or update routine has been called.
                EXPECT_EQ(t.targets(), (std::vector<uint32_t>{GET_REQUEST, LOOKUP_MOVE}));
            } else {
                ASSERT_TRUE(t.pass(handler));
                EXPECT_EQ(t.called(LOOKUP_MOVE), state == 1);
                EXPECT_TRUE(t.called(UPDATE));
            }
        }
    }
}

// A changed direction whose code has a zero byte in $0389A0 takes no direction-change handler:
// the path's own gravity step and frame tail run.
TEST(ThirdJump, DirectionChangeWithoutAHandlerForTheCode) {
    Jump t;
    t.direction_changed = true;
    t.record(DIRECTION_B, [](GameMachine& g) {
        g.d(0) = 4;
        set_ccr(g, 0);
    });
    t.m.write32(P1 + HANDLER, AIR_MOVES);
    t.m.write8(fighter::P2 + MOVE_CODE, 3);
    t.m.patch_rom(0x0389A0 + 4, {0x0001});  // code 4: 0, code 5: 1
    ASSERT_TRUE(t.pass(AIR_MOVES));
    EXPECT_EQ(t.handler(), AIR_MOVES);
    EXPECT_FALSE(t.called(DISPATCH_170));
    EXPECT_TRUE(t.called(GRAVITY_STEP));
    EXPECT_TRUE(t.called(UPDATE));
}

TEST(ThirdJump, SecondArcAndDescent) {
    Jump t;
    // A count of 0 ends the wait at once, and the same pass starts the second arc. With a count of
    // 3 the rising cases above show the wait staying installed and counting to 2.
    t.m.write8(P1 + ROW, 0);
    t.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(t.pass(SECOND_ARC_WAIT));
    EXPECT_TRUE(t.called(Y_MOTION));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x16}));
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for action $16, no other
    EXPECT_EQ(t.handler(), SECOND_ARC);

    // The second arc counts +167 down only while it is above zero as a signed byte.
    struct Count {
        uint8_t before, after;
    };
    // 0x7F is 127, the largest positive byte, and counts to 0x7E. 0x80 is -128 and stays, so
    // replacing the signed test by a test for non-zero would turn it into 0x7F.
    for (const Count& c : {Count{3, 2}, Count{1, 0}, Count{0, 0}, Count{0x80, 0x80}, Count{0x7F, 0x7E}}) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Jump k;
        k.m.write8(P1 + ROW, c.before);
        ASSERT_TRUE(k.pass(SECOND_ARC));
        EXPECT_EQ(k.m.read8(P1 + ROW), c.after);
        EXPECT_TRUE(k.called(UPDATE));
    }

    // Its closing step: +183 := 1 only while +175 is clear.
    struct Closing {
        uint8_t b175, b176, b183_after;
    };
    // +176 is given the opposite state of +175, so reading a word or the wrong byte would fail.
    // The 0x33 placed in +183 shows that the second case leaves the byte alone instead of clearing
    // it.
    for (const Closing& c : {Closing{0, 1, 1}, Closing{1, 0, 0x33}}) {
        Jump k;
        k.m.write8(P1 + B175, c.b175);
        k.m.write8(P1 + B175 + 1, c.b176);
        k.m.write8(P1 + B183, 0x33);
        ASSERT_TRUE(k.pass(SECOND_ARC));
        EXPECT_EQ(k.m.read8(P1 + B183), c.b183_after);
    }

    Jump a;
    // A vertical speed of 0 after the gravity step is the apex of the second arc: action 0x17
    // starts and the descent takes over.
    a.vspeed_after = 0;
    a.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(a.pass(SECOND_ARC));
    EXPECT_EQ(a.actions, (std::vector<uint16_t>{0x17}));
    EXPECT_EQ(a.m.read8(P1 + OBJ_FLAGS), 0x40);
    EXPECT_EQ(a.handler(), DESCENT);

    Jump d;
    // D0 = 0 from the gravity step means the ground was reached. The descent then goes through the
    // landing in the same pass, which is why the handler found afterwards is already LANDED.
    d.gravity_d0 = 0;
    for (uint32_t f : {VSPEED, GRAVITY, VEL_X, VEL_H, HEIGHT}) d.m.write32(P1 + f, 5);
    d.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(d.pass(DESCENT));
    EXPECT_EQ(d.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for the landing's action 9
    for (uint32_t f : {VSPEED, GRAVITY, VEL_X, VEL_H, HEIGHT}) EXPECT_EQ(d.m.read32(P1 + f), 0u);
    EXPECT_EQ(d.handler(), LANDED);
    EXPECT_EQ(d.actions, (std::vector<uint16_t>{9}));

    Jump m;
    m.air_move = true;
    ASSERT_TRUE(m.pass_until(DESCENT, 0x0FF300));
    // The long on top of the stack is the return address, so the air move is entered by a call and
    // would come back to 0x038C0A, just before the pointer table at 0x038C0C.
    EXPECT_EQ(m.m.read32(m.m.a(7)), 0x038C0Au);
}

TEST(ThirdJump, LandingWaitsForItsAnimationThenStops) {
    Jump t;
    t.m.write8(P1 + 205, 0xFF);
    ASSERT_TRUE(t.pass(LANDING));
    EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x00010000u);
    // 0xFF becomes 0x1F: the landing clears the top three bits of +205 and must keep the lower
    // five.
    EXPECT_EQ(t.m.read8(P1 + 205), 0x1F);
    EXPECT_EQ(t.handler(), LANDED);
    EXPECT_TRUE(t.called(OBJECT_TYPE_SOUND));
    EXPECT_TRUE(t.called(UPDATE));

    Jump e;
    // With the animation marked as ended, LANDED writes the ATTACK long and leaves through
    // 0x03116A.
    e.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(e.pass_until(LANDED, 0x03116A));
    EXPECT_EQ(e.m.read32(P1 + ATTACK), 0x80000000u);
}

}  // namespace
