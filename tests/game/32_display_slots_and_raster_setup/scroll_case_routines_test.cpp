// The view's horizontal scroll decision: the two margin tests that build the class in D7, and
// the scroll case routines that turn the fighters' distance from the margin lines (or their
// midpoint's distance from the view's centre) into scroll_speed_x, scaled by scale_scroll_speed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Positions and speeds are 16.16 fixed point: $00100000 is 16.0 pixels and $0000C000 is 0.75. The
// view and the fighters each hold x at offset 32, and a fighter's distance from the view's left
// edge is his x minus scroll_x.
constexpr uint32_t VIEW = 0x100A00, LEFT_FIGHTER = 0x100400, RIGHT_FIGHTER = 0x100500;
constexpr uint32_t SCROLL_X = VIEW + 32, SCROLL_SPEED_X = VIEW + 48;
// The global at the speed's offset from A5: the case routines clear the speed of A4 only.
constexpr uint32_t GLOBALS_AT_SPEED_OFFSET = 0x108000 + 48;
constexpr uint32_t SCALE_SCROLL_SPEED = 0x01039A, ANGLE_FROM_DELTA = 0x072DEE;
constexpr uint32_t TEST_LEFT_MARGIN = 0x0102F2, TEST_RIGHT_MARGIN = 0x0102FE;
constexpr uint32_t SCROLL_CASE_LEFT = 0x010310, SCROLL_CASE_RIGHT = 0x010330, SCROLL_CASE_CENTRE = 0x010350;

// The registers display_slot_step leaves for the case routines.
void view_and_fighters(GameMachine& m, uint32_t scroll_x, uint32_t left_x, uint32_t right_x) {
    // A4, A1 and A2 must be set before a case routine is entered at its own address, since the
    // routine reads the view and both fighters through them.
    m.a(4) = VIEW;
    m.a(1) = LEFT_FIGHTER;
    m.a(2) = RIGHT_FIGHTER;
    m.write32(SCROLL_X, scroll_x);
    m.write32(LEFT_FIGHTER + 32, left_x);
    m.write32(RIGHT_FIGHTER + 32, right_x);
    m.write32(SCROLL_SPEED_X, 0xDEADBEEF);  // every case routine clears it first
    // This word and the two neighbours below get a pattern that expect_only_the_speed_written
    // looks for later. A clear made through A5 instead of A4, or a store at the wrong offset,
    // would destroy it.
    m.write32(GLOBALS_AT_SPEED_OFFSET, 0x5A5A5A5A);
    m.write32(SCROLL_SPEED_X - 4, 0x5A5A5A5A);  // the fields on either side of the speed
    m.write32(SCROLL_SPEED_X + 4, 0x5A5A5A5A);
}

// Has a meaning only after view_and_fighters has planted the pattern on the same machine. It does
// not check the speed itself, which each test compares on its own.
void expect_only_the_speed_written(GameMachine& m) {
    EXPECT_EQ(m.read32(GLOBALS_AT_SPEED_OFFSET), 0x5A5A5A5Au);
    EXPECT_EQ(m.read32(SCROLL_SPEED_X - 4), 0x5A5A5A5Au);
    EXPECT_EQ(m.read32(SCROLL_SPEED_X + 4), 0x5A5A5A5Au);
}

// angle_from_delta for two points on one line (y = 0), as the case routine uses it: the length
// of the vector between the integer parts, and an angle byte with bit 7 set when the second
// point lies at the smaller x. The points it was given are kept for the test.
struct AngleCall {
    // The registers as the routine found them: x and y of the first point in D0 and D1, x and y of
    // the second in D2 and D3, with the pixels in the high word.
    uint32_t d0, d1, d2, d3;
};

void stand_in_angle_from_delta(GameMachine& m, std::vector<AngleCall>& calls) {
    m.stand_in(ANGLE_FROM_DELTA, [&calls](GameMachine& g) {
        // The arguments are recorded first, because D0 and D1 are also the result registers and
        // are overwritten below.
        calls.push_back({g.d(0), g.d(1), g.d(2), g.d(3)});
        // The unsigned difference wraps and is then read as signed, so a second point on the left
        // gives a negative dx. From $00B00000 to $00880000 the difference is $FFD80000, which
        // gives -40.
        const int32_t dx = static_cast<int32_t>(g.d(2) - g.d(0)) >> 16;
        const uint32_t length = static_cast<uint32_t>(dx < 0 ? -dx : dx);
        // The length goes back to the high word to match the 16.16 speed: 40 pixels become
        // $00280000. It carries no sign; the direction is in the angle byte alone.
        g.d(1) = length << 16;
        g.d(0) = dx < 0 ? 0x80 : 0x00;
        g.a(6) = 0xC02000;
    });
}

// The left test adds 1 when the distance is at most 80, the right test adds 2 when it is at least
// 240. Both compare as signed words, so $8000 is -32768: it counts for the left margin and not for
// the right one.
TEST(MarginTests, CountTheClassBitsOnSignedWordDistances) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint16_t distance;
        uint32_t added;
        // Skipping the add runs one instruction less and costs 34 cycles instead of 40, so the
        // counters also show which way the branch went.
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"left: exactly 80", TEST_LEFT_MARGIN, 80, 1, 40, 4},
        {"left: 81", TEST_LEFT_MARGIN, 81, 0, 34, 3},
        {"left: $8000 counts as negative", TEST_LEFT_MARGIN, 0x8000, 1, 40, 4},
        {"left: -3, fighter left of the view", TEST_LEFT_MARGIN, 0xFFFD, 1, 40, 4},
        {"right: exactly 240", TEST_RIGHT_MARGIN, 240, 2, 40, 4},
        {"right: 239", TEST_RIGHT_MARGIN, 239, 0, 34, 3},
        {"right: $8000 counts as negative", TEST_RIGHT_MARGIN, 0x8000, 0, 34, 3},
        {"right: $7FFF", TEST_RIGHT_MARGIN, 0x7FFF, 2, 40, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.d(0) = 0xABCD0000u | c.distance;  // only the word counts
        // D7 starts nonzero to tell adding from setting: a left hit must turn 1 into 2, where
        // storing 1 or or-ing bit 0 would leave 1. The high word must come through unchanged.
        m.d(7) = 0x00050001;
        // The snapshots come after the registers are loaded and right before the call, otherwise
        // the set-up would show up as changes made by the routine. D7 is the one register excepted
        // below.
        const std::vector<uint32_t> before_regs = registers();
        const Counters before = counters();
        ASSERT_TRUE(m.call(c.routine));
        EXPECT_EQ(m.d(7), 0x00050001u + c.added);
        expect_added(before, c.cycles, c.instructions);
        expect_registers_kept(before_regs, {7});
    }
}

// One machine serves all four calls, so each expected D7 builds on the one before: the add at
// $0102FA gives 1, the bare return keeps it, the skipped count keeps it, and the last call makes
// 3.
TEST(MarginTests, MidRoutineEntriesAddOrReturn) {
    GameMachine m;
    m.d(7) = 0;
    ASSERT_TRUE(m.call(0x0102FA));
    EXPECT_EQ(m.d(7), 1u);
    ASSERT_TRUE(m.call(0x0102FC));
    EXPECT_EQ(m.d(7), 1u);
    // $010302 branches on the flags it finds: less skips the count, anything else adds 2.
    set_ccr(m, 0x08);  // N
    ASSERT_TRUE(m.call(0x010302));
    EXPECT_EQ(m.d(7), 1u);
    set_ccr(m, 0x00);
    ASSERT_TRUE(m.call(0x010302));
    EXPECT_EQ(m.d(7), 3u);
}

// The real scale routine runs here. Raw is the margin line minus the fighter's distance, and the
// scaled raw is negated for the speed. With scroll_x 16.0 and the left fighter at 56.0 the
// distance is 40.0, raw is 80.0 - 40.0 = 40.0, an eighth of it is 5.0, and the speed is -5.0 or
// $FFFB0000.
TEST(ScrollCaseRoutines, EdgeCasesSetTheSpeedFromTheMarginLines) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint32_t scroll_x, left_x, right_x;
        // The scaling is not continuous at the 2.5 pixel limit: a raw value of $27FFF passes
        // whole, while $28000 drops to $5000, about a third of a pixel. The cases on both sides
        // pin that step down.
        uint32_t speed;
    };
    const Case cases[] = {
        {"left on the 80.0 line: raw 0", SCROLL_CASE_LEFT, 0x00100000, 0x00600000, 0x01000000, 0},
        {"left raw $27FFF is used whole", SCROLL_CASE_LEFT, 0x00100000, 0x00600000 - 0x27FFF, 0x01000000,
         static_cast<uint32_t>(-0x27FFF)},
        {"left raw $28000 is divided by 8", SCROLL_CASE_LEFT, 0x00100000, 0x00600000 - 0x28000, 0x01000000,
         static_cast<uint32_t>(-0x5000)},
        {"left at 40 pixels: -(40.0 / 8)", SCROLL_CASE_LEFT, 0x00100000, 0x00380000, 0x01000000, 0xFFFB0000},
        {"left 80.75 right of the edge: view moves right by the fraction", SCROLL_CASE_LEFT, 0x00100000,
         0x0060C000, 0x01000000, 0x0000C000},
        {"right 250.0 right of the edge: +$14000", SCROLL_CASE_RIGHT, 0x00100000, 0, 0x010A0000, 0x00014000},
        {"right at 241: +1.0, not divided", SCROLL_CASE_RIGHT, 0x00100000, 0, 0x01010000, 0x00010000},
        {"right on the 240.0 line: 0", SCROLL_CASE_RIGHT, 0x00100000, 0, 0x01000000, 0},
        {"right 260.0 with a negative scroll_x", SCROLL_CASE_RIGHT, 0xFFF60000, 0, 0x00FA0000,
         0x00028000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        view_and_fighters(m, c.scroll_x, c.left_x, c.right_x);
        ASSERT_TRUE(m.call(c.routine));
        EXPECT_EQ(m.read32(SCROLL_SPEED_X), c.speed);
        // The result has to be in D1 as well as in memory, and it is the value after the negation,
        // not the raw one.
        EXPECT_EQ(m.d(1), c.speed);
        EXPECT_EQ(m.read32(SCROLL_X), c.scroll_x);  // the speed is applied later
        expect_only_the_speed_written(m);
    }
}

// Stops at the call to see what the edge cases above cannot show: the unscaled value in D1, still
// with the sign of line minus distance. For the right fighter 240.0 - 284.0 gives -44.0.
TEST(ScrollCaseRoutines, LeftAndRightLeaveAtTheScaleCallWithTheRawSpeed) {
    struct Case {
        uint32_t routine;
        uint32_t raw;
        uint32_t return_address;
    };
    // scroll_x 16.0; left fighter at 36.5 (raw 80.0 - 20.5), right fighter at 300.0 (raw 240.0 - 284.0).
    const Case cases[] = {
        {SCROLL_CASE_LEFT, 0x00500000 - 0x00148000, 0x010328},
        {SCROLL_CASE_RIGHT, static_cast<uint32_t>(0x00F00000 - 0x011C0000), 0x010348},
    };
    for (const Case& c : cases) {
        GameMachine m;
        // One set-up serves both routines, since each reads its own fighter: the left one stands
        // 20.5 pixels from the view's edge and the right one 284.0.
        view_and_fighters(m, 0x00100000, 0x00248000, 0x012C0000);
        const Counters before = counters();
        // run_block ends where the block hands over control, so the scale routine has not run yet:
        // PC stands on its entry and the return address lies on top of the stack.
        m.run_block(c.routine);
        EXPECT_EQ(m.pc(), SCALE_SCROLL_SPEED);
        EXPECT_EQ(m.read32(m.a(7)), c.return_address);
        EXPECT_EQ(m.d(1), c.raw);
        // The speed is already cleared when the call is made, replacing the $DEADBEEF of the
        // set-up; the final value is stored only after the return.
        EXPECT_EQ(m.read32(SCROLL_SPEED_X), 0u);
        expect_added(before, 94, 6);
    }
}

TEST(ScrollCaseRoutines, StopScrollClearsTheSpeedOnly) {
    GameMachine m;
    view_and_fighters(m, 0x00100000, 0, 0);
    const std::vector<uint32_t> before_regs = registers();
    const Counters before = counters();
    ASSERT_TRUE(m.call(0x01030A));
    EXPECT_EQ(m.read32(SCROLL_SPEED_X), 0u);
    // On the 68000 a clear sets Z, and the return leaves the flags alone, so Z is still set for
    // the caller.
    EXPECT_EQ(m.flag(FLAG_Z), 1);
    expect_added(before, 40, 2);
    expect_registers_kept(before_regs, {});
}

// The centre is the whole part of scroll_x plus 160.0, the midpoint is half the sum of both
// fighters' x with the fraction dropped. With scroll_x 16.0 and fighters at 120.0 and 312.0 the
// centre is 176, the midpoint 216, the length 40.0 and the speed 40.0 / 8 = 5.0. A midpoint to the
// left gives the same size with a minus sign.
TEST(ScrollCaseCentre, MovesTheViewCentreTowardTheFightersMidpoint) {
    struct Case {
        const char* what;
        uint32_t scroll_x, left_x, right_x;
        uint32_t centre, midpoint;  // the points handed to angle_from_delta (x only)
        uint32_t speed;
        // False for a zero vector: the routine then leaves the speed at the cleared 0 and does not
        // call the scale routine at all.
        bool scaled;
    };
    const Case cases[] = {
        {"midpoint on the centre: zero vector, speed 0", 0x00100000, 0x00500000, 0x01100000, 0x00B00000,
         0x00B00000, 0, false},
        {"midpoint 40 right of the centre: +40 / 8", 0x00100000, 0x00780000, 0x01380000, 0x00B00000,
         0x00D80000, 0x00050000, true},
        {"midpoint 40 left of the centre: -40 / 8", 0x00100000, 0x00280000, 0x00E80000, 0x00B00000,
         0x00880000, 0xFFFB0000, true},
        {"midpoint 2 left: -2.0, used whole", 0x00100000, 0x00500000, 0x010C0000, 0x00B00000, 0x00AE0000,
         0xFFFE0000, true},
        {"fractions of the view and the midpoint are dropped", 0x0010C000, 0x00510000, 0x0110FFFF,
         0x00B00000, 0x00B00000, 0, false},
        {"midpoint 179.5: the fraction goes, 3.0 is divided by 8", 0x00100000, 0x00500000, 0x01170000,
         0x00B00000, 0x00B30000, 0x00006000, true},
        {"a negative midpoint's half rounds toward minus infinity", 0xFF600000, 0xFFFF0000, 0x00000000,
         0x00000000, 0xFFFF0000, 0xFFFF0000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        view_and_fighters(m, c.scroll_x, c.left_x, c.right_x);
        std::vector<AngleCall> angle_calls;
        stand_in_angle_from_delta(m, angle_calls);
        int scale_calls = 0;
        m.stand_in(SCALE_SCROLL_SPEED, [&scale_calls](GameMachine& g) {
            ++scale_calls;
            const int32_t r = static_cast<int32_t>(g.d(1));
            // Same limits as the real routine, 2.5 pixels inclusive on both sides, so the expected
            // speeds agree with those of the edge cases. The shift is arithmetic and keeps the
            // sign.
            if (r >= 0x28000 || r <= -0x28000) g.d(1) = static_cast<uint32_t>(r >> 3);
        });
        // D4 holds a stray value on entry, so a routine that failed to load its own 160.0 there
        // would compute a wrong centre.
        m.d(4) = 0x12345678;
        ASSERT_TRUE(m.call(SCROLL_CASE_CENTRE));
        // An ASSERT rather than an EXPECT, because the lines below index the first recorded call.
        ASSERT_EQ(angle_calls.size(), 1u);
        EXPECT_EQ(angle_calls[0].d0, c.centre);
        EXPECT_EQ(angle_calls[0].d1, 0u);
        EXPECT_EQ(angle_calls[0].d2, c.midpoint);
        EXPECT_EQ(angle_calls[0].d3, 0u);
        EXPECT_EQ(scale_calls, c.scaled ? 1 : 0);
        EXPECT_EQ(m.read32(SCROLL_SPEED_X), c.speed);
        expect_only_the_speed_written(m);
    }
}

// D4 holds the constant 160.0 that is added to the whole part of scroll_x: 16.0 + 160.0 = 176.0 in
// D0. The fighters at 80.0 and 304.0 give the midpoint 192.0 in D2.
TEST(ScrollCaseCentre, HandsAngleFromDeltaTheCentreInD4) {
    GameMachine m;
    view_and_fighters(m, 0x00100000, 0x00500000, 0x01300000);
    const Counters before = counters();
    m.run_block(SCROLL_CASE_CENTRE);
    EXPECT_EQ(m.pc(), ANGLE_FROM_DELTA);
    EXPECT_EQ(m.read32(m.a(7)), 0x010380u);
    EXPECT_EQ(m.d(4), 0x00A00000u);
    EXPECT_EQ(m.d(0), 0x00B00000u);
    EXPECT_EQ(m.d(2), 0x00C00000u);
    expect_added(before, 158, 12);
}

TEST(ScrollCaseCentre, ResumePointsStoreTheSpeed) {
    GameMachine m;
    m.a(4) = VIEW;
    m.d(1) = 0x00012345;
    ASSERT_TRUE(m.call(0x010392));
    EXPECT_EQ(m.read32(SCROLL_SPEED_X), 0x00012345u);
    // The 7 differs from the value in D1, so if the entry at $010396 stored the speed once more
    // instead of just returning, the 7 would be lost.
    m.write32(SCROLL_SPEED_X, 7);
    ASSERT_TRUE(m.call(0x010396));
    EXPECT_EQ(m.read32(SCROLL_SPEED_X), 7u);
    // $010370: the three clears and the call, with D0 and D4 as found.
    m.d(0) = 0x00400000;
    // All bits set make the clears visible: D1 and D3 are cleared whole, while D2 loses only its
    // low word, which drops the fraction and keeps the pixels.
    m.d(1) = m.d(3) = 0xFFFFFFFF;
    m.d(2) = 0x0077ABCD;
    m.run_block(0x010370);
    EXPECT_EQ(m.d(1), 0u);
    EXPECT_EQ(m.d(2), 0x00770000u);
    EXPECT_EQ(m.d(3), 0u);
    EXPECT_EQ(m.d(0), 0x00400000u);
    EXPECT_EQ(m.pc(), ANGLE_FROM_DELTA);
}

TEST(ScrollCaseRoutines, EntriesInsideInstructionsDecodeThenJoin) {
    {
        SCOPED_TRACE("$0102F4: ori.w #$6E00,(A0); ori.b #$47,D4; rts");
        GameMachine m;
        m.a(0) = 0x104000;
        m.write16(0x104000, 0x0101);
        m.d(4) = 0x11111100;
        // The word at $0102FA, which adds 1 to D7 when entered directly, is here the immediate of
        // the ori.b, so D7 must stay 9 and the $47 turns up in D4 instead.
        m.d(7) = 9;
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x0102F4));
        EXPECT_EQ(m.read16(0x104000), 0x6F01);
        EXPECT_EQ(m.d(4), 0x11111147u);
        EXPECT_EQ(m.d(7), 9u);
        expect_added(before, 40, 3);
    }
    {
        SCOPED_TRACE("$01035E: ori.b #$82,-(A0), then on to the call with D2 as found");
        GameMachine m;
        // The fighters' x values do not matter in this block, because the entry lies beyond the
        // code that adds them up; D2 is taken as found. D0 still gets the 160.0 added: 32.0
        // becomes 192.0.
        view_and_fighters(m, 0x00200000, 0, 0);
        m.d(0) = 0x00200000;  // the load of scroll_x is skipped: D0 as found
        m.a(0) = 0x104001;
        m.write8(0x104000, 0x05);
        m.d(2) = 0x00FE1234;  // the asr.l word is the ori.b's immediate: not halved
        const Counters before = counters();
        m.run_block(0x01035E);
        EXPECT_EQ(m.a(0), 0x104000u);
        EXPECT_EQ(m.read8(0x104000), 0x87);
        EXPECT_EQ(m.d(2), 0x00FE0000u);
        EXPECT_EQ(m.d(0), 0x00C00000u);
        EXPECT_EQ(m.pc(), ANGLE_FROM_DELTA);
        expect_added(before, 92, 8);
    }
}

// The low word of both limits, $00028000 and $FFFD8000, is $8000, which decodes as or.b D0,D0. The
// branch behind it then tests D0 instead of D1: greater or equal after the first limit, less or
// equal after the second.
TEST(ScaleScrollSpeed, EntriesOnTheConstantsBranchOnD0) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t d0;
        uint32_t d1_in, d1_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"$01039E, D0.b >= 0: shifted whatever D1", 0x01039E, 0x00, 0x00000040, 0x00000008, 44, 4},
        {"$01039E, D0.b < 0, D1 small: unchanged", 0x01039E, 0x80, 0x00000040, 0x00000040, 58, 5},
        {"$01039E, D0.b < 0, D1 <= -2.5: shifted", 0x01039E, 0x80, 0xFFFD8000, 0xFFFFB000, 70, 6},
        {"$0103A8, D0.b = 0: shifted", 0x0103A8, 0x00, 0x00000040, 0x00000008, 44, 4},
        {"$0103A8, D0.b < 0: shifted", 0x0103A8, 0xFF, 0xFFFFFFC0, 0xFFFFFFF8, 44, 4},
        {"$0103A8, D0.b > 0: unchanged", 0x0103A8, 0x01, 0x00100000, 0x00100000, 32, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // The $55 above the byte separates a byte test from a word test: $5580 is negative as a
        // byte but positive as a word, and $5500 is zero only as a byte.
        m.d(0) = 0x5500 | c.d0;
        m.d(1) = c.d1_in;
        const Counters before = counters();
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.d(1), c.d1_out);
        expect_added(before, c.cycles, c.instructions);
    }
}

// The routine itself, whose words the entries above share: signed limits of 2.5 pixels. Only
// the cycles are compared, which the interpreter and a translation charge alike.
TEST(ScaleScrollSpeed, SignedLimits) {
    struct Case {
        const char* what;
        uint32_t d1_in, d1_out;
        int64_t cycles;
    };
    const Case cases[] = {
        {"exactly 2.5: divided", 0x00028000, 0x00005000, 54},
        {"just below 2.5: unchanged", 0x00027FFF, 0x00027FFF, 68},
        {"exactly -2.5: divided", 0xFFFD8000, 0xFFFFB000, 80},
        {"-2^31: the first compare overflows, the second shifts", 0x80000000, 0xF0000000, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.d(1) = c.d1_in;
        // The cycle count runs on in the global CPU state, so only the difference across the call
        // is compared.
        const int64_t before = cpu.cycles;
        ASSERT_TRUE(m.call(SCALE_SCROLL_SPEED));
        EXPECT_EQ(m.d(1), c.d1_out);
        EXPECT_EQ(cpu.cycles - before, c.cycles);
    }
}

}  // namespace
