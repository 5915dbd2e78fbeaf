// The steering of the block-7 steered attacks: the record load, the dispatch by direction code,
// the three steering routines against every steering state, and the entries inside the tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dust_attack_fixture.h"
#include "game_checks.h"

namespace {

using namespace block7;

constexpr SteerRecord R = RECORDS[0];

TEST(Block7Steering, LoadSteerRecord) {
    for (uint8_t offset : {0, 12}) {
        Block7 b;
        b.m.write8(P1 + RECORD_OFFSET, offset);
        b.m.d(7) = 0xFFFFFFFF;
        ASSERT_TRUE(b.m.call(LOAD_STEER_RECORD));
        EXPECT_EQ(b.m.d(7), offset);
        EXPECT_EQ(b.m.a(1), STEER_RECORDS + offset);
    }
    Block7 b;  // from $0506CE all 32 bits of D7 count
    b.m.d(7) = 0x00010004;
    ASSERT_TRUE(b.m.call(0x0506CE));
    EXPECT_EQ(b.m.a(1), STEER_RECORDS + 0x00010004);
}

// Each code picks the routine its table byte names; 14 and 15 brake. D7 keeps its upper word, and
// what D0 held before does not move the table's index.
TEST(Block7Steering, DispatchByDirectionCode) {
    for (uint32_t code = 0; code < 16; ++code) {
        SCOPED_TRACE(code);
        Block7 b;
        const uint8_t index = code < 14 ? static_cast<uint8_t>(code % 3) : 0;
        b.m.write8(P1 + STEER_STATE, 0);
        b.m.write32(P1 + VEL_X, 0);
        b.m.a(1) = STEER_RECORDS;
        b.m.d(7) = 0xABCD0000u | 0xFFF0u | code;
        b.m.d(0) = 0x00FF0000u;  // the dispatch clears all of D0 before the table index goes in
        b.m.d(1) = 0x5A5A5A5Au;
        ASSERT_TRUE(b.m.call(STEER_DISPATCH));
        EXPECT_EQ(b.m.d(7), 0xABCD0000u | code);
        const int32_t expected[] = {0, R.acceleration, -R.acceleration};
        EXPECT_EQ(b.vel_x(), expected[index]);
        EXPECT_EQ(b.m.read8(P1 + STEER_STATE), index);
    }
}

// What each routine does to the speed and the state, the record being {$8000, $4000, $30000}.
TEST(Block7Steering, RoutinesAgainstTheState) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint8_t state;
        int32_t speed;
        int32_t new_speed;
        uint8_t new_state;
    };
    const Case CASES[] = {
        {"brake, still", STEER_BRAKE, 0, 0x12345, 0x12345, 0},
        {"brake, positive", STEER_BRAKE, 1, 0x10000, 0xC000, 1},
        {"brake, positive to exactly 0", STEER_BRAKE, 1, 0x4000, 0, 0},
        {"brake, positive past 0", STEER_BRAKE, 1, 0x1000, 0, 0},
        {"brake, already 0 in state 1", STEER_BRAKE, 1, 0, 0, 0},
        {"brake, negative", STEER_BRAKE, 2, -0x10000, -0xC000, 2},
        {"brake, negative to exactly 0", STEER_BRAKE, 2, -0x4000, 0, 0},
        {"brake, negative past 0", STEER_BRAKE, 2, -0x1000, 0, 0},
        {"brake, state 3", STEER_BRAKE, 3, -0x10000, -0xC000, 3},
        {"brake, state 255", STEER_BRAKE, 255, 0x10, 0, 0},
        {"push +, from still keeps the speed", STEER_PUSH_POSITIVE, 0, 0x1000, 0x9000, 1},
        {"push +, going on", STEER_PUSH_POSITIVE, 1, 0x20000, 0x28000, 1},
        {"push +, reaching the top", STEER_PUSH_POSITIVE, 1, 0x28000, 0x30000, 1},
        {"push +, held at the top", STEER_PUSH_POSITIVE, 1, 0x2C000, 0x30000, 1},
        {"push +, from still with a negative speed left", STEER_PUSH_POSITIVE, 0, -0x10000, -0x8000, 1},
        {"push +, a speed near the negative limit", STEER_PUSH_POSITIVE, 0, INT32_MIN, INT32_MIN + 0x8000, 1},
        {"push +, against negative", STEER_PUSH_POSITIVE, 2, -0x10000, -0xC000, 2},
        {"push +, against negative to 0", STEER_PUSH_POSITIVE, 2, -0x4000, 0, 0},
        {"push +, state 3 brakes upward", STEER_PUSH_POSITIVE, 3, -0x8000, -0x4000, 3},
        {"push -, from still", STEER_PUSH_NEGATIVE, 0, -0x1000, -0x9000, 2},
        {"push -, going on", STEER_PUSH_NEGATIVE, 2, -0x20000, -0x28000, 2},
        {"push -, reaching the top", STEER_PUSH_NEGATIVE, 2, -0x28000, -0x30000, 2},
        {"push -, held at the top", STEER_PUSH_NEGATIVE, 2, -0x2C000, -0x30000, 2},
        {"push -, from still with a positive speed left", STEER_PUSH_NEGATIVE, 0, 0x10000, 0x8000, 2},
        {"push -, a speed near the positive limit", STEER_PUSH_NEGATIVE, 0, INT32_MAX, INT32_MAX - 0x8000, 2},
        {"push -, against positive", STEER_PUSH_NEGATIVE, 1, 0x10000, 0xC000, 1},
        {"push -, against positive to 0", STEER_PUSH_NEGATIVE, 1, 0x4000, 0, 0},
        {"push -, state 3 brakes downward", STEER_PUSH_NEGATIVE, 3, 0x8000, 0x4000, 3},
        {"push -, state 200 brakes downward", STEER_PUSH_NEGATIVE, 200, 0x1000, 0, 0},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        Block7 b;
        b.m.write8(P1 + STEER_STATE, c.state);
        b.m.write32(P1 + VEL_X, static_cast<uint32_t>(c.speed));
        b.m.a(1) = STEER_RECORDS;
        ASSERT_TRUE(b.m.call(c.routine));
        EXPECT_EQ(b.vel_x(), c.new_speed);
        EXPECT_EQ(b.m.read8(P1 + STEER_STATE), c.new_state);
    }
}

// The differences are signed with the overflow counted: a brake that overflows past the
// limits of a long still stops on the true result.
TEST(Block7Steering, BrakeComparesTheTrueResult) {
    struct Case {
        uint8_t state;
        int32_t speed, deceleration;
        int32_t new_speed;
    };
    const Case CASES[] = {
        {1, INT32_MIN + 0x100, 0x200, 0},           // the difference overflows to positive: still below 0
        {2, INT32_MAX - 0x100, 0x200, 0},           // the sum overflows to negative: still at or above 0
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(int(c.state));
        Block7 b;
        b.m.patch_rom(STEER_RECORDS + 4, {static_cast<uint16_t>(c.deceleration >> 16), static_cast<uint16_t>(c.deceleration)});
        b.m.write8(P1 + STEER_STATE, c.state);
        b.m.write32(P1 + VEL_X, static_cast<uint32_t>(c.speed));
        b.m.a(1) = STEER_RECORDS;
        ASSERT_TRUE(b.m.call(STEER_BRAKE));
        EXPECT_EQ(b.vel_x(), c.new_speed);
        EXPECT_EQ(b.m.read8(P1 + STEER_STATE), 0);
    }
}

// A reversal takes a braking frame to zero first, then the push from the still state.
TEST(Block7Steering, ReversalTakesTwoFrames) {
    Block7 b;
    b.m.write8(P1 + STEER_STATE, 1);
    b.m.write32(P1 + VEL_X, 0x6000);
    std::vector<int32_t> speeds;
    std::vector<uint8_t> states;
    for (int frame = 0; frame < 3; ++frame) {
        b.m.a(1) = STEER_RECORDS;
        ASSERT_TRUE(b.m.call(STEER_PUSH_NEGATIVE));
        speeds.push_back(b.vel_x());
        states.push_back(b.m.read8(P1 + STEER_STATE));
    }
    EXPECT_EQ(speeds, (std::vector<int32_t>{0x2000, 0, -0x8000}));
    EXPECT_EQ(states, (std::vector<uint8_t>{1, 0, 2}));
}

// The state is loaded zero-extended into D0 by the brake and into D1 by the positive push; the
// negative push clears D0 where it means D1, so D1 keeps its upper bits (and entered at $050784
// D0 is kept too). Seen on the way to braking, where neither register is loaded again.
TEST(Block7Steering, StateRegisters) {
    struct Case {
        uint32_t entry;
        uint8_t state;
        uint32_t stop;  // where the block leaves: the braking step, or the RTS's return
        uint32_t d0, d1;
    };
    const Case CASES[] = {
        {STEER_BRAKE, 0, 0, 0x00000000, 0xFFFFFF00},
        {STEER_PUSH_POSITIVE, 2, 0x050734, 0x12345678, 0x00000002},
        {STEER_PUSH_NEGATIVE, 1, 0x050726, 0x00000000, 0xFFFFFF01},
        {0x050784, 1, 0x050726, 0x12345678, 0xFFFFFF01},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Block7 b;
        b.m.write8(P1 + STEER_STATE, c.state);
        b.m.write32(P1 + VEL_X, 0x10000);
        b.m.a(1) = STEER_RECORDS;
        b.m.d(0) = 0x12345678;
        b.m.d(1) = 0xFFFFFF00;
        if (c.stop) {
            b.m.run_block(c.entry);
            EXPECT_EQ(b.m.pc(), c.stop);
        } else {
            ASSERT_TRUE(b.m.call(c.entry));
        }
        EXPECT_EQ(b.m.d(0), c.d0);
        EXPECT_EQ(b.m.d(1), c.d1);
        EXPECT_EQ(b.vel_x(), 0x10000);
    }
}

// The branches back into the braking steps test the budget: with none left the block stops at
// the braking step, which then runs once.
TEST(Block7Steering, BudgetAtTheBranchesBack) {
    struct Case {
        uint32_t routine;
        uint8_t state;
        uint32_t braking;
        int32_t speed, new_speed;
    };
    const Case CASES[] = {
        {STEER_PUSH_POSITIVE, 2, 0x050734, -0x10000, -0xC000},
        {STEER_PUSH_NEGATIVE, 1, 0x050726, 0x10000, 0xC000},
    };
    for (const Case& c : CASES) {
        Block7 b;
        b.m.write8(P1 + STEER_STATE, c.state);
        b.m.write32(P1 + VEL_X, static_cast<uint32_t>(c.speed));
        b.m.a(1) = STEER_RECORDS;
        b.m.run_block(c.routine, 0);
        EXPECT_EQ(b.m.pc(), c.braking);
        EXPECT_EQ(b.vel_x(), c.speed);
        ASSERT_TRUE(b.m.call(c.braking));
        EXPECT_EQ(b.vel_x(), c.new_speed);
    }
}

// Entered inside the braking steps, the decoded words return at once: the speed is unchanged,
// the byte at A4 + D0.w + 18 only read and written back.
TEST(Block7Steering, EntriesInsideTheBrakingStep) {
    for (uint32_t entry : {0x050728u, 0x05072Cu}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        Block7 b;
        b.m.write32(P1 + VEL_X, 0x1234);
        b.m.d(0) = 0x10;
        b.m.d(4) = 0x01;
        b.m.write8(P1 + 0x10 + 18, 0x80);
        ASSERT_TRUE(b.m.call(entry));
        EXPECT_EQ(b.vel_x(), 0x1234);
        EXPECT_EQ(b.m.read8(P1 + 0x10 + 18), 0x80);
        EXPECT_EQ(b.m.flag(FLAG_N) != 0, true);
        EXPECT_EQ(b.m.d(4), entry == 0x050728u ? 0xADu : 0x01u);
    }
}

// The ends of the tables entered as code: the ROM's words, here with a NOP for the two unknown
// bytes at $05070E, run on into steer_brake.
TEST(Block7Steering, EntriesInsideTheTables) {
    struct Case {
        uint32_t entry;
        uint8_t d5;
        bool flips_bit;
    };
    const Case CASES[] = {{0x050700, 0xD2, false}, {0x050702, 0xD2, false}, {0x050708, 0x82, true}, {0x05070A, 0x82, false}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Block7 b;
        b.m.patch_rom(0x05070E, {0x4E71});
        b.m.write8(P1 + STEER_STATE, 1);
        b.m.write32(P1 + VEL_X, 0x10000);
        b.m.a(1) = STEER_RECORDS;
        b.m.a(0) = 0x102000;
        b.m.write8(0x102000, 0x00);
        b.m.d(3) = 2;
        b.m.d(5) = 0;
        ASSERT_TRUE(b.m.call(c.entry));
        EXPECT_EQ(b.m.d(5), c.d5);
        EXPECT_EQ(b.m.read8(0x102000), c.flips_bit ? 0x04 : 0x00);
        EXPECT_EQ(b.vel_x(), 0xC000);  // braked
    }
    for (const Case& c : CASES) {
        Block7 b;
        b.m.patch_rom(0x05070E, {0x4E71});
        b.m.write8(P1 + STEER_STATE, 2);
        b.m.a(1) = STEER_RECORDS;
        b.m.a(0) = 0x102000;
        expect_verified_block(b.m, c.entry);
    }
}

}  // namespace
