// The roaming object's behaviours: the two hops with their landing, the single action, the high
// leap with its rare leaving, and the two walks toward the screen centre with their brakes.
#include <gtest/gtest.h>

#include "roaming_object_fixture.h"

namespace {

using namespace roaming;

// Each take-off does all its work in one pass: it stores gravity and launch speed, starts action
// $86 and hands over to the animation wait, with the airborne handler parked as the pending one.
// The values are 16.16 fixed point. A hop launches at 2.875 and loses 0.125 a pass, so its speed
// reaches 0 after 23 passes. The leap launches at 5.46875 and loses 0.15625, which takes 35.
TEST(RoamingBehaviours, TakeOffsSetTheLaunchAndWaitForTheAction) {
    struct Case {
        uint32_t start, gravity, vspeed, airborne;
    } cases[] = {
        {0x012872, 0x00002000, 0x0002E000, 0x0128B2},
        {0x012918, 0x00002000, 0x0002E000, 0x012958},
        {0x012986, 0x00002800, 0x00057800, 0x0129C6},
    };
    for (const Case& c : cases) {
        Object o;
        o.pass(c.start);
        EXPECT_EQ(o.log, (Log{"action 86", "update", "display"}));
        EXPECT_EQ(o.m.read32(o.at(GRAVITY)), c.gravity);
        EXPECT_EQ(o.m.read32(o.at(VSPEED)), c.vspeed);
        EXPECT_EQ(o.handler(), ANIM_END_WAIT);
        EXPECT_EQ(o.pending(), c.airborne);
    }
}

// The airborne entry runs once to start its action and store the step as handler. Later passes
// enter the step directly, so the action is not restarted on each frame.
TEST(RoamingBehaviours, HopsFlyUntilGravityReportsTheGroundThenLand) {
    struct Case {
        uint32_t airborne, action, step;
    } cases[] = {{0x0128B2, 0x87, 0x0128C8}, {0x012958, 0x89, 0x01296E}};
    for (const Case& c : cases) {
        Object o;
        o.m.write32(o.at(GRAVITY), 0x2000);
        o.m.write32(o.at(VSPEED), 0x2E000);
        o.pass(c.airborne);
        // The log holds hex digits as text, so action $87 is matched by the decimal number 87
        // turned into a string.
        EXPECT_EQ(o.log, (Log{"action " + std::to_string(c.action == 0x87 ? 87 : 89), "update", "display"}));
        EXPECT_EQ(o.handler(), c.step);
        // Falling but still above the ground: height + speed > 0.
        o.m.write32(o.at(VSPEED), 0xFFFF0000);
        // The speed is -1.0 and the height one 65536th above 1.0, so the sum is 1: the smallest
        // result that still counts as flying.
        o.m.write32(o.at(HEIGHT), 0x00010001);
        o.pass();
        EXPECT_EQ(o.log, (Log{"update", "display"}));
        // Height + speed exactly 0: lands in this pass, the landing's frame tail only.
        o.m.write32(o.at(VSPEED), 0xFFFF8000);
        o.m.write32(o.at(HEIGHT), 0x00008000);
        o.pass();
        EXPECT_EQ(o.log, (Log{"action 88", "update", "display"}));
        EXPECT_EQ(o.m.read32(o.at(HEIGHT)), 0u);
        // The gravity step has just copied -0.5 into this field, so the landing must clear it
        // again, or the object would keep a downward velocity while on the ground.
        EXPECT_EQ(o.m.read32(o.at(VEL_HEIGHT)), 0u);
        EXPECT_EQ(o.m.read32(o.at(VSPEED)), 0xFFFF8000u - 0x2000) << "vspeed and gravity stay";
        EXPECT_EQ(o.m.read32(o.at(GRAVITY)), 0x2000u);
        EXPECT_EQ(o.handler(), ANIM_END_WAIT);
        EXPECT_EQ(o.pending(), IDLE);
    }
}

// The three airborne steps land when gravity_step's result is 0 or below (signed) and fly on
// while it is above 0.
TEST(RoamingBehaviours, AirborneStepsLandOnAResultOfZeroOrLess) {
    // The rising row ends on the speed alone, as the gravity step ignores the height while the
    // speed is above 0. In the falling rows the result is speed plus height: -16.0 and -16.0 give
    // the -32.0 of the last one.
    struct Case {
        const char* what;
        uint32_t vspeed, height;
        bool lands;
    } results[] = {
        {"rising", 0x00010000, 0x00200000, false},
        {"falling, result 1/65536", 0xFFFF0000, 0x00010001, false},
        {"falling, result 0", 0xFFFF8000, 0x00008000, true},
        {"falling, result -1/65536", 0xFFFF0000, 0x0000FFFF, true},
        {"falling, result -32.0", 0xFFF00000, 0xFFF00000, true},
    };
    // The steps of both hops and of the staying leap share one outcome: action $88, height 0, and
    // the idle after the animation wait.
    for (uint32_t step : {0x0128C8u, 0x01296Eu, 0x0129EEu}) {
        for (const Case& c : results) {
            SCOPED_TRACE(testing::Message() << std::hex << step << " " << c.what);
            Object o;
            // Storing the step as handler skips the airborne entry, so no action other than the
            // landing's can appear in the log.
            o.m.write32(BLOCK, step);
            o.m.write32(o.at(GRAVITY), 0x2000);
            o.m.write32(o.at(VSPEED), c.vspeed);
            o.m.write32(o.at(HEIGHT), c.height);
            o.pass();
            if (c.lands) {
                EXPECT_EQ(o.log, (Log{"action 88", "update", "display"}));
                EXPECT_EQ(o.m.read32(o.at(HEIGHT)), 0u);
                EXPECT_EQ(o.handler(), ANIM_END_WAIT);
                EXPECT_EQ(o.pending(), IDLE);
            } else {
                EXPECT_EQ(o.log, (Log{"update", "display"}));
                EXPECT_EQ(o.handler(), step);
            }
        }
    }
}

// Hop B lands through the code at $0128E0. With a budget of 0 the machine stops on the way there,
// and the program counter must already name the landing so that a later run picks up exactly at
// that point.
TEST(RoamingBehaviours, HopBLandingWithTheBudgetSpentResumesAtTheLanding) {
    Object o;
    o.m.write32(o.at(VSPEED), 0);
    o.m.write32(o.at(HEIGHT), 0);
    o.m.write32(BLOCK, 0x01296E);
    // The block is entered directly and not through a call, so the return address has to be pushed
    // by hand for the final return to end at the sentinel.
    o.m.a(7) -= 4;
    o.m.write32(o.m.a(7), GameMachine::RETURN_SENTINEL);
    o.m.flag(FLAG_Z) = 1;  // gravity_step's flags: on the ground
    o.m.flag(FLAG_N) = 0;
    o.m.flag(FLAG_V) = 0;
    o.m.run_block(0x012974, 0);
    EXPECT_EQ(o.m.pc(), 0x0128E0u);
    // Clearing here proves that the action, update and display below come from the resumed run.
    o.log.clear();
    ASSERT_TRUE(o.m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(o.log, (Log{"action 88", "update", "display"}));
}

// Entered in the middle of a call, the words read as other instructions. A byte is copied from A0
// + $4EB9 to the address in A1, which advances by one, and $F8 is merged into D0, turning $01 into
// $F9. The update call is consumed by this, so only the display call is left.
TEST(RoamingBehaviours, LandingTailInsideTheCallOnlyDisplays) {
    Object o;
    o.m.a(0) = 0x100000;
    o.m.write8(0x104EB9, 0x5A);
    o.m.a(1) = 0x102000;
    o.m.d(0) = 0x00000001;
    o.pass(0x012908);
    EXPECT_EQ(o.log, (Log{"display"}));
    EXPECT_EQ(o.m.read8(0x102000), 0x5A);
    EXPECT_EQ(o.m.a(1), 0x102001u);
    EXPECT_EQ(o.m.d(0), 0x000000F9u);
}

// This behaviour has no step of its own: one pass starts action $8A and parks the idle as the
// pending handler.
TEST(RoamingBehaviours, SingleActionReturnsToTheIdle) {
    Object o;
    o.pass(0x012A9A);
    EXPECT_EQ(o.log, (Log{"action 8A", "update", "display"}));
    EXPECT_EQ(o.handler(), ANIM_END_WAIT);
    EXPECT_EQ(o.pending(), IDLE);
}

// The leap draws a whole random byte and looks at its low four bits alone, so $0C and $FC both
// leave while $1F, with nibble 15, stays. The log must therefore show "random" and not "nibble".
// The first pass goes straight on into its step, which is why gravity has already been taken from
// the speed once.
TEST(RoamingBehaviours, LeapLeavesOnlyOnNibbleTwelve) {
    for (uint8_t value : {0x0C, 0xFC, 0x0B, 0x0D, 0x00, 0x1F}) {
        Object o;
        o.m.write32(o.at(GRAVITY), 0x2800);
        o.m.write32(o.at(VSPEED), 0x57800);
        o.m.write16(o.at(DISPLAY_ATTR), 0x2000);
        o.randoms = {value};
        o.pass(0x0129C6);
        bool leaves = (value & 15) == 12;
        EXPECT_EQ(o.log, (Log{"action 8D", "random", "update", "display"})) << int(value);
        EXPECT_EQ(o.handler(), leaves ? 0x012A0Cu : 0x0129EEu) << int(value);
        EXPECT_EQ(o.m.read16(o.at(DISPLAY_ATTR)), 0x2000) << "still rising on the first pass";
        EXPECT_EQ(o.m.read32(o.at(VSPEED)), 0x57800u - 0x2800);
    }
}

// The switch depends on the speed this pass moves with, not on the one left after gravity. A speed
// of 1 is stored back as a negative value, yet the object still counts as rising. Only the top
// digit of the attribute changes, $2345 to $3345, so the lower twelve bits must survive.
TEST(RoamingBehaviours, LeavingRiseSwitchesDisplayListPastTheTop) {
    for (uint32_t speed : {0x00000001u, 0x00000000u, 0xFFFFF000u}) {
        Object o;
        o.m.write32(BLOCK, 0x012A0C);
        o.m.write32(o.at(VSPEED), speed);
        o.m.write32(o.at(GRAVITY), 0x2800);
        // A height of 16.0 keeps the gravity step's result above 0 even for the falling speed, so
        // the ground cannot be what triggers the switch.
        o.m.write32(o.at(HEIGHT), 0x00100000);
        o.m.write16(o.at(DISPLAY_ATTR), 0x2345);
        o.pass();
        bool past_top = static_cast<int32_t>(speed) <= 0;
        EXPECT_EQ(o.log, (Log{"update", "display"}));
        EXPECT_EQ(o.m.read16(o.at(DISPLAY_ATTR)), past_top ? 0x3345 : 0x2345) << speed;
        EXPECT_EQ(o.handler(), past_top ? 0x012A20u : 0x012A0Cu) << speed;
    }
}

// Only the whole part of the height is compared. $FFE0FFFF is a hair above -32 as a fraction, but
// its upper word is -32, so it leaves; $FFE10000 has -31 and keeps falling. Ground level plays no
// part in this step.
TEST(RoamingBehaviours, LeavingFallEndsAtHeightMinus32) {
    struct Case {
        uint32_t height_after;
        bool leaves;
    } cases[] = {{0xFFE10000, false}, {0xFFE0FFFF, true}, {0xFFE00000, true}, {0xFF000000, true},
                 // The compare is signed: a height above the ground keeps falling, $8000 leaves.
                 {0x00100000, false}, {0x7FFF0000, false}, {0x80000000, true}};
    for (const Case& c : cases) {
        Object o;
        o.m.write32(BLOCK, 0x012A20);
        o.m.write32(o.at(VSPEED), 0xFFFF1234);
        o.m.write32(o.at(GRAVITY), 0x2800);
        o.m.write32(o.at(HEIGHT), c.height_after);  // the stand-in's update moves nothing
        // The nonzero fraction shows that the whole long is cleared on leaving, not just its upper
        // word.
        o.m.write32(o.at(POS_Y), 0x00305678);
        o.m.write8(o.at(DISPLAY_FLAGS), 0x01);
        o.m.write16(o.at(SCALE), 0x1234);
        o.pass();
        if (!c.leaves) {
            EXPECT_EQ(o.log, (Log{"update", "display"})) << c.height_after;
            EXPECT_EQ(o.handler(), 0x012A20u);
            continue;
        }
        EXPECT_EQ(o.log, (Log{"action 109", "sound 18CC", "update", "display"})) << c.height_after;
        EXPECT_EQ(o.m.read32(o.at(HEIGHT)), 0x00200000u);
        EXPECT_EQ(o.m.read32(o.at(POS_Y)), 0u);
        EXPECT_EQ(o.m.read32(o.at(VEL_HEIGHT)), 0u);
        // Bit 7 is added and the bit already set is kept, while the scale below is replaced
        // outright.
        EXPECT_EQ(o.m.read8(o.at(DISPLAY_FLAGS)), 0x81);
        EXPECT_EQ(o.m.read16(o.at(SCALE)), 0x40E0);
        EXPECT_EQ(o.m.read32(o.at(VSPEED)), 0xFFFF1234u - 0x2800) << "not cleared";
        EXPECT_EQ(o.handler(), 0x012A7Au);

        // Starting action $109 cleared the animation flags, so the end of that animation has to be
        // raised by hand before the last handler will move on.
        o.m.write8(o.at(ANIM_FLAGS), 0x80);
        o.pass();
        EXPECT_TRUE(o.log.empty()) << "nothing drawn in the removing pass";
        EXPECT_EQ(o.handler(), 0x001326u);
    }
}

// The distance to x = 160 gives both the direction and the number of cycles, rounded down. In the
// slow walk 48 pixels give 2 and 23 give 0, as a division by 24 does; in the fast walk 71 give 1
// and 35 give 0, which fits 36. Left of the centre the facing becomes $00, right of it $80, and
// exactly on it the fast walk leaves the old $33 alone.
TEST(RoamingBehaviours, WalkStartsTurnAndCountCycles) {
    struct Case {
        uint32_t start, speed, next;
        uint16_t pos_x;
        uint16_t cycles;
        uint8_t facing;
    } cases[] = {
        {0x012ACA, 0x00018000, 0x012B0C, 160 - 48, 2, 0x00},
        {0x012ACA, 0x00018000, 0x012B0C, 160 + 23, 0, 0x80},
        {0x012B4C, 0x00048000, 0x012B8E, 160 + 71, 1, 0x80},
        {0x012B4C, 0x00048000, 0x012B8E, 160 - 35, 0, 0x00},
        {0x012B4C, 0x00048000, 0x012B8E, 160, 0, 0x33},
    };
    for (const Case& c : cases) {
        Object o;
        o.m.write16(o.at(POS_X), c.pos_x);
        o.m.write8(o.at(FACING), 0x33);
        o.pass(c.start);
        EXPECT_EQ(o.log, (Log{"action 84", "update", "display"}));
        EXPECT_EQ(o.m.read32(o.at(SPEED_X)), c.speed);
        EXPECT_EQ(o.countdown(), c.cycles) << c.pos_x;
        EXPECT_EQ(o.m.read8(o.at(FACING)), c.facing) << c.pos_x;
        EXPECT_EQ(o.handler(), ANIM_END_WAIT);
        EXPECT_EQ(o.pending(), c.next);
    }
}

// A count of 1 allows one more cycle: the first pass lowers it to 0, and the second borrows and
// brakes at once without starting action $8B. The brake step is a 32nd of the speed, $48000 / 32 =
// $2400, and is first subtracted in the pass that sets it up.
TEST(RoamingBehaviours, FastWalkCyclesThenBrakesByA32ndUntilTheBorrow) {
    Object o;
    o.m.write32(o.at(SPEED_X), 0x00048000);
    o.m.write8(o.at(FACING), 0x80);
    o.m.write16(o.at(COUNTDOWN), 1);
    o.pass(0x012B8E);
    EXPECT_EQ(o.log, (Log{"action 8B", "update", "display"}));
    // Facing $80 negates the speed of 4.5 into a velocity of -4.5; the stored speed itself stays
    // positive.
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFB8000u);
    EXPECT_EQ(o.handler(), ANIM_END_WAIT);
    EXPECT_EQ(o.pending(), 0x012B8Eu);
    // Entering the cycle again by address takes the place of the animation wait, which would hand
    // over to the pending handler.
    o.pass(0x012B8E);
    EXPECT_EQ(o.log, (Log{"action 83", "update", "display"}));
    EXPECT_EQ(o.m.read32(o.at(BRAKE_STEP)), 0x2400u);
    EXPECT_EQ(o.handler(), 0x012C6Eu);
    EXPECT_EQ(o.m.read32(o.at(SPEED_X)), 0x00048000u - 0x2400);
    // Starts at 1 because the braking set-up above already made the first subtraction. The limit
    // of 100 keeps a brake that does not stop from hanging the test.
    int passes = 1;
    while (o.handler() == 0x012C6E && passes < 100) {
        o.pass();
        ++passes;
    }
    EXPECT_EQ(passes, 33) << "32 passes reach 0, the 33rd stops";
    EXPECT_EQ(o.log, (Log{"update", "display"}));
    EXPECT_EQ(o.handler(), IDLE);
    EXPECT_EQ(o.m.read32(o.at(SPEED_X)), 0u);
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0u);
}

// The sign survives the division: -4.5 / 32 is -0.140625, or $FFFFDC00. Because of that sign the
// set-up picks the handler at $012C94, whose stop condition is the reverse of the one at $012C6E.
TEST(RoamingBehaviours, NegativeBrakeStepTakesTheOtherBrake) {
    Object o;
    o.m.write32(o.at(SPEED_X), 0xFFFB8000);  // -4.5
    o.m.write16(o.at(COUNTDOWN), 0);
    o.m.write32(BLOCK, 0x012B9A);
    o.pass();
    EXPECT_EQ(o.m.read32(o.at(BRAKE_STEP)), 0xFFFFDC00u);
    EXPECT_EQ(o.handler(), 0x012C94u);
    // The subtraction of a negative step borrows while the speed stays below zero.
    EXPECT_EQ(o.m.read32(o.at(SPEED_X)), 0xFFFB8000u + 0x2400);
    EXPECT_EQ(o.log, (Log{"action 83", "update", "display"}));
    // Speed and step are now equal, so this pass subtracts down to exactly 0.
    o.m.write32(o.at(SPEED_X), 0xFFFFDC00);
    o.pass();
    EXPECT_EQ(o.handler(), IDLE) << "reaching zero does not borrow: stop";
    EXPECT_EQ(o.m.read32(o.at(SPEED_X)), 0u);
}

// Unlike the fast walk, this one parks its step at $012B18, not the cycle's entry, as the pending
// handler. When the count runs out, a random byte picks the ending: the usual brake with action
// $82, or for 0 the fast walk's brake.
TEST(RoamingBehaviours, SlowWalkCyclesAndItsTwoEndings) {
    Object o;
    o.m.write32(o.at(SPEED_X), 0x00018000);
    o.m.write16(o.at(COUNTDOWN), 1);
    o.pass(0x012B0C);
    EXPECT_EQ(o.log, (Log{"action 81", "update", "display"}));
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0x00018000u);
    EXPECT_EQ(o.handler(), ANIM_END_WAIT);
    EXPECT_EQ(o.pending(), 0x012B18u);

    // Cycles done, random byte not 0: action $82 and 16 passes of a 16th.
    o.randoms = {0x40};
    o.m.write32(BLOCK, 0x012B18);
    o.pass();
    EXPECT_EQ(o.log, (Log{"random", "action 82", "update", "display"}));
    // A 16th of the speed: $18000 / 16 = $1800.
    EXPECT_EQ(o.m.read32(o.at(BRAKE_STEP)), 0x1800u);
    EXPECT_EQ(o.handler(), 0x012BFEu);
    int passes = 1;
    while (o.handler() == 0x012BFE && passes < 100) {
        o.pass();
        ++passes;
    }
    // The set-up pass is one of the 16, and the pass that reaches 0 also changes the handler. The
    // brake at $012C6E needs an extra pass for its borrow.
    EXPECT_EQ(passes, 16);
    EXPECT_EQ(o.handler(), 0x012C2Cu);
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0u);
    // The action start cleared the animation flags, so this pass finds the animation still
    // running.
    o.pass();
    EXPECT_EQ(o.handler(), 0x012C2Cu) << "waits for the end of action $82";
    o.m.write8(o.at(ANIM_FLAGS), 0x80);
    o.pass();
    EXPECT_EQ(o.log, (Log{"update", "display"}));
    EXPECT_EQ(o.handler(), IDLE);

    // Random byte 0: the fast walk's brake instead.
    Object rare;
    rare.m.write32(rare.at(SPEED_X), 0x00018000);
    rare.m.write16(rare.at(COUNTDOWN), 0);
    rare.randoms = {0x00};
    rare.pass(0x012B18);
    EXPECT_EQ(rare.log, (Log{"random", "action 83", "update", "display"}));
    // The same speed is now divided by 32: $18000 / 32 = $0C00.
    EXPECT_EQ(rare.m.read32(rare.at(BRAKE_STEP)), 0x0C00u);
    EXPECT_EQ(rare.handler(), 0x012C6Eu);
}

// Both walks count their cycles in a word and end only on its borrow: with $8000 and up a cycle
// still starts, and the step comes back after the animation wait.
TEST(RoamingBehaviours, WalkCyclesEndOnlyOnTheBorrow) {
    struct Walk {
        uint32_t step, next_cycle;
    };
    for (const Walk& w : {Walk{0x012B18, 0x012B18}, Walk{0x012B9A, 0x012B8E}}) {
        // A count of 1 falls to 0 and still gets its cycle. $8001 falls to $8000, which is
        // negative as a signed word, so a test of the sign would end the walk too early.
        for (uint16_t count : {uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << w.step << " count " << count);
            Object o;
            o.m.write32(BLOCK, w.step);
            o.m.write16(o.at(COUNTDOWN), count);
            o.pass();
            EXPECT_EQ(o.countdown(), uint16_t(count - 1));
            EXPECT_EQ(o.handler(), ANIM_END_WAIT);
            // The slow walk's step repeats itself, while the fast walk goes back to its cycle
            // entry, a little before the step.
            EXPECT_EQ(o.pending(), w.next_cycle);
        }
    }
}

TEST(RoamingBehaviours, EntriesInsideTheWalkInstructions) {
    // $012C24: ORI.B #$BC into 1(A4,D0.W), D6 from 2092(A4), then the stop wait's idle switch.
    Object o;
    o.m.d(0) = 0x0010;
    o.m.write8(BLOCK + 0x11, 0x01);
    o.m.write32(BLOCK + 2092, 0xCAFEF00D);
    // The handler starts out as the stop wait, so that the change to the idle can be seen.
    o.m.write32(BLOCK, 0x012C2C);
    o.pass(0x012C24);
    EXPECT_EQ(o.m.read8(BLOCK + 0x11), 0xBD);
    EXPECT_EQ(o.m.d(6), 0xCAFEF00Du);
    EXPECT_EQ(o.handler(), IDLE);
    EXPECT_EQ(o.log, (Log{"update", "display"}));

    // $012C0C: ORI.B #$A2,D0, then the shared update/display tail.
    Object p;
    // The merge is byte wide, so the $01 in the upper byte of the word must remain.
    p.m.d(0) = 0x0100;
    p.pass(0x012C0C);
    EXPECT_EQ(p.m.d(0), 0x01A2u);
    EXPECT_EQ(p.log, (Log{"update", "display"}));
}

}  // namespace

namespace {

using namespace roaming;

// With a handler switch pending (bit 7 of byte +12) set_task_handler stores nothing, so the
// walk step's own handler store is what stays.
TEST(RoamingBehaviours, WalkStepHandlerStaysWhileASwitchIsPending) {
    struct Case {
        uint32_t cycle, step;
    } cases[] = {{0x012B8E, 0x012B9A}, {0x012B0C, 0x012B18}};
    for (const Case& c : cases) {
        Object o;
        o.m.write32(o.at(SPEED_X), 0x00018000);
        o.m.write16(o.at(COUNTDOWN), 3);
        // The top byte of this long is byte +12, so $80 there sets bit 7 and the request for the
        // animation wait is dropped. The cycle must have stored its step before making that
        // request, or the old handler would still be there. The count falls from 3 to 2 all the
        // same.
        o.m.write32(o.at(PENDING), 0x80FFFF00);
        o.pass(c.cycle);
        EXPECT_EQ(o.handler(), c.step);
        EXPECT_EQ(o.pending(), 0x80FFFF00u);
        EXPECT_EQ(o.countdown(), 2);
    }
}

// The fast walk's two brakes as later passes see them: the task runner enters the handler with
// whatever D0 the previous task left, so each pass must take its step from the block's brake
// step, not from a register that the braking set-up happened to leave holding it.

TEST(RoamingBehaviours, EachBrakePassSubtractsTheStoredStepWhateverD0Holds) {
    struct Case {
        const char* what;
        uint32_t handler;
        uint32_t speed, step;  // after the braking set-up's own pass
        int passes_to_stop;    // handler passes, the stop included
    };
    const Case cases[] = {
        // 4.5 braked by a 32nd: 31 more steps reach 0, the 32nd borrows and stops.
        {"positive speed, brake at $012C6E", 0x012C6E, 0x00048000 - 0x2400, 0x00002400, 32},
        // -4.5 braked by a negative 32nd: the step that reaches exactly 0 does not borrow: stop.
        {"negative speed, brake at $012C94", 0x012C94, 0xFFFB8000 + 0x2400, 0xFFFFDC00, 31},
    };
    const uint32_t d0_on_entry[] = {0x00000000, 0x12345678, 0xFFFF0000};
    for (const Case& c : cases) {
        for (uint32_t d0 : d0_on_entry) {
            SCOPED_TRACE(testing::Message() << c.what << ", D0 on entry $" << std::hex << d0);
            Object o;
            o.m.write32(BLOCK, c.handler);
            o.m.write32(o.at(SPEED_X), c.speed);
            o.m.write32(o.at(BRAKE_STEP), c.step);
            uint32_t speed = c.speed;
            int passes = 0;
            while (o.handler() == c.handler && passes < 40) {
                // Set again before each pass, as the handler itself may leave the step in D0 and
                // hide a wrong source.
                o.m.d(0) = d0;
                o.pass();
                ++passes;
                // The stopping pass writes 0 in place of the difference, so the running value is
                // compared only while the handler stays.
                if (o.handler() == c.handler) {
                    // Unsigned wraparound makes this work for both signs: subtracting $FFFFDC00 is
                    // the same as adding $2400.
                    speed -= c.step;
                    ASSERT_EQ(o.m.read32(o.at(SPEED_X)), speed) << "pass " << passes;
                    EXPECT_EQ(o.m.read32(o.at(VEL_X)), speed) << "pass " << passes;
                }
            }
            EXPECT_EQ(passes, c.passes_to_stop);
            EXPECT_EQ(o.handler(), IDLE);
            EXPECT_EQ(o.m.read32(o.at(SPEED_X)), 0u);
            EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0u);
        }
    }
}

// The brakes stop on the carry of the subtraction, an unsigned borrow, not on the sign of the
// result: a speed that is negative as a signed long is a large unsigned one.
TEST(RoamingBehaviours, BrakesStopOnTheUnsignedBorrow) {
    // The two handlers read the carry in opposite ways: $012C6E stops when there is a borrow,
    // $012C94 when there is none. In the last row -0.125 minus -0.140625 passes zero to +0.015625,
    // and the missing borrow is what reveals it.
    struct Case {
        const char* what;
        uint32_t handler, speed, step;
        bool stops;
    };
    const Case cases[] = {
        {"$012C6E: speed -1.0 is above the step unsigned: no borrow", 0x012C6E, 0xFFFF0000, 0x2400, false},
        {"$012C6E: speed equal to the step reaches 0 without a borrow", 0x012C6E, 0x2400, 0x2400, false},
        {"$012C6E: speed one below the step borrows", 0x012C6E, 0x23FF, 0x2400, true},
        {"$012C94: positive speed minus a negative step borrows", 0x012C94, 0x1000, 0xFFFFDC00, false},
        {"$012C94: speed -0.125 minus the step -0.140625 does not borrow", 0x012C94, 0xFFFFE000, 0xFFFFDC00, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object o;
        o.m.write32(BLOCK, c.handler);
        o.m.write32(o.at(SPEED_X), c.speed);
        o.m.write32(o.at(BRAKE_STEP), c.step);
        // D0 agrees with the stored step here, so the outcome hangs on the carry alone and not on
        // where the step is read from.
        o.m.d(0) = c.step;
        o.pass();
        EXPECT_EQ(o.log, (Log{"update", "display"}));
        EXPECT_EQ(o.handler(), c.stops ? IDLE : c.handler);
        // On a stop the difference is thrown away: $23FF - $2400 would leave $FFFFFFFF, but 0 is
        // stored.
        EXPECT_EQ(o.m.read32(o.at(SPEED_X)), c.stops ? 0u : c.speed - c.step);
        EXPECT_EQ(o.m.read32(o.at(VEL_X)), c.stops ? 0u : c.speed - c.step);
    }
}

}  // namespace
