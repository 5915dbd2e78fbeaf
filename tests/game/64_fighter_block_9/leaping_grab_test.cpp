// The leaping grab from $052A5E and the two grab tests, check_grab_target_a ($052B7A) and
// check_grab_target_b ($053B64), with their shared failure exit at $052C14.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "block_9_fixture.h"

namespace {

using namespace block9;

constexpr uint32_t START = 0x052A5E, GROUND = 0x052A9A, AIRBORNE = 0x052B04, RIDING = 0x052C68;
constexpr uint32_t GRAB_TEST_A = 0x052B7A, GRAB_TEST_B = 0x053B64, GRAB_FAILS = 0x052C14;

// The second machine does not continue the first: it enters the ground state directly with the end
// mark set, so each half can fail on its own.
TEST(Block9LeapingGrab, StartAndTakeOff) {
    Block9 b;
    ASSERT_TRUE(b.m.call(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00400000u);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x42);
    EXPECT_EQ(b.m.read8(P1 + 206) & 0x20, 0x20);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AE}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), GROUND);

    Block9 t;
    // Bit 7 marks the action as ended. The ground pass then takes off and goes on into the first
    // airborne step, which is why GRAVITY_STEP is already in this pass's list.
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(t.pass(GROUND));
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{0x1A8E}));
    // Read as 16.16 numbers, like the positions, these are 4.5 across, 0.5 of gravity and 7.0
    // upward.
    EXPECT_EQ(t.d0_at(SET_VEL_X), 0x00048000u);
    EXPECT_EQ(t.m.read32(P1 + GRAVITY), 0x00008000u);
    EXPECT_EQ(t.m.read32(P1 + VSPEED), 0x00070000u);
    EXPECT_EQ(t.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x00AF}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), AIRBORNE);
    EXPECT_TRUE(services::every_action_flagged(t.s));
}

// An airborne pass: the grab test runs only on grab frames and only while D0 is above 0.
TEST(Block9LeapingGrab, AirbornePasses) {
    struct Case {
        int32_t gravity;
        uint8_t frame_flags;
        bool grab;
        std::vector<uint32_t> routines;
    };
    // $08 is the grab bit alone and $F7 is every bit but that one, so the fourth row shows that a
    // willing grab test is not even called. In the last row D0 is 0 on a grab frame, and the
    // landing wins over the grab.
    const Case cases[] = {
        {1, 0x00, false, {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
        {1, 0x08, false, {GRAVITY_STEP, GRAB_TEST_A, UPDATE_FIGHTER, HIT_LIST}},
        {1, 0x08, true, {GRAVITY_STEP, GRAB_TEST_A, QUEUE_SOUND_COMMAND, QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}},
        {1, 0xF7, true, {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
        {0, 0x08, true, {GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gravity << " " << int(c.frame_flags) << " " << c.grab);
        Block9 b;
        b.gravity_result = c.gravity;
        b.m.write8(P1 + FRAME_FLAGS, c.frame_flags);
        const bool grab = c.grab;
        // The pass reads the answer from the flags, not from D0: $04 sets Z and reports a grab,
        // $00 reports none.
        b.s.stand_in(GRAB_TEST_A, [grab](services::ServiceContext& g) { set_ccr(g.m, grab ? 0x04 : 0x00); });
        b.set_motion(0x11111111);
        b.m.write8(P1 + 183, 0x55);
        ASSERT_TRUE(b.pass(AIRBORNE));
        EXPECT_EQ(b.routines(), c.routines);
        // The grab is recognised by the length of its list, the only one with six calls. A new
        // case with six calls that is no grab would be checked against the wrong values.
        if (c.routines.size() == 6) {  // the grab
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A74, 0x1CEE}));
            // This set has +56 where the landing's set below has +40. The fighter stops in mid-air
            // and keeps its height for the ride.
            for (uint32_t f : {52u, 56u, 60u, 68u, 72u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
            EXPECT_EQ(b.m.read32(P1 + HEIGHT), 0x11111111u);
            // The stored handler is $052C68, the first riding pass; riding_and_release_test.cpp
            // gives the name RIDING to the state after it, $052C90.
            EXPECT_EQ(b.m.read32(P1 + HANDLER), RIDING);
            EXPECT_TRUE(b.opponent_switching_to(0x03DA7E));
            EXPECT_EQ(b.m.read8(P1 + 183), 0x55);  // no +175 test on this path
        } else if (c.gravity <= 0) {
            EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B0}));
            for (uint32_t f : {60u, 40u, 68u, 72u, 52u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
        } else {
            EXPECT_EQ(b.m.read8(P1 + 183), 1);
            // A pass without a grab must leave the opponent alone, so its PENDING long stays 0.
            EXPECT_EQ(b.m.read32(P2 + PENDING), 0u);
        }
    }
}

// $052B16 is the bit-3 branch entered with the flags as they stand; $052B2C the hit-list
// call's address word entered as MOVE.B -(A0),-(A0).
TEST(Block9LeapingGrab, EntriesInsideTheAirbornePass) {
    for (uint8_t z : {0x04, 0x00}) {
        Block9 b;
        b.s.stand_in(GRAB_TEST_A, [](services::ServiceContext& g) { set_ccr(g.m, 0x00); });
        set_ccr(b.m, z);
        ASSERT_TRUE(b.m.call(0x052B16));
        EXPECT_EQ(b.routines(), z ? (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST})
                                  : (std::vector<uint32_t>{GRAB_TEST_A, UPDATE_FIGHTER, HIT_LIST}));
    }
    Block9 b;
    // The read steps A0 down from $100802 to $100801 and fetches $9C, then the write steps it down
    // again and stores at $100800. After that the rest of the pass runs and marks +183.
    b.m.a(0) = 0x100802;
    b.m.write8(0x100801, 0x9C);
    ASSERT_TRUE(b.m.call(0x052B2C));
    EXPECT_EQ(b.m.a(0), 0x100800u);
    EXPECT_EQ(b.m.read8(0x100800), 0x9C);
    EXPECT_EQ(b.m.read8(P1 + 183), 1);
}

// The bounds of one grab test, all inclusive: the greatest X distance in front, the highest and
// lowest height of the fighter, and the smallest +142 of the opponent. That byte is compared
// unsigned, since $FF passes.
struct Limits {
    uint32_t entry;
    int16_t range, highest, lowest;
    uint8_t least_142;
};
// The second test reaches less far than the first, 48 against 64, but accepts a wider band of
// heights, 24 to 72 against 32 to 64.
constexpr Limits TEST_A{GRAB_TEST_A, 64, 64, 32, 8}, TEST_B{GRAB_TEST_B, 48, 72, 24, 12};

// A fighter at X 200 facing larger X, the opponent on the ground at the greatest distance, all
// its bits clear and hit code 0: a grab.
void grabbable(Block9& b, const Limits& l) {
    b.m.write16(P1 + POS_X, 200);
    b.m.write16(P1 + HEIGHT, static_cast<uint16_t>(l.lowest));
    // This gives X 264 for the first test and 248 for the second; one more is already out of
    // reach.
    b.m.write16(P2 + POS_X, static_cast<uint16_t>(200 + l.range));
    b.m.write8(P2 + 142, l.least_142);
    b.m.write32(P2 + ATTACK_BITS, 0x80000000);  // outside the mask $00001F38
    // This is the exact complement of the mask, so a test that looked at even one bit outside it
    // would refuse the grab.
    b.m.write32(P2 + 202, 0xFFFE00E7);          // outside the mask $0001FF18
    // A recognisable value, so that a failure which returns before touching D0 can be told from
    // one that wrote it.
    b.m.d(0) = 0x12345678;
}

// One change to the grabbable set-up and its expected outcome. D0 is compared only when the grab
// fails, so the value given for a grab is never read.
struct GrabCase {
    const char* what;
    std::function<void(Block9&, const Limits&)> change;
    bool grab;
    uint32_t d0;  // 0: the failure exit's 1; otherwise what D0 keeps
};

TEST(Block9GrabTests, LimitsAndBlockers) {
    const uint32_t keeps = 0x12345678;
    // The D0 left by a failure shows how far the test got. An airborne opponent leaves it
    // untouched, the flags at +202 leave their masked long, and distance, height and +142 leave
    // the shared exit's 1. A level opponent fails with either facing, so the distance must be at
    // least 1.
    const GrabCase cases[] = {
        {"at the limits", [](Block9&, const Limits&) {}, true, 0x00},
        {"highest", [](Block9& b, const Limits& l) { b.m.write16(P1 + HEIGHT, static_cast<uint16_t>(l.highest)); }, true, 0},
        {"one further", [](Block9& b, const Limits& l) { b.m.write16(P2 + POS_X, static_cast<uint16_t>(201 + l.range)); }, false, 1},
        {"level", [](Block9& b, const Limits&) { b.m.write16(P2 + POS_X, 200); }, false, 1},
        {"level, mirrored", [](Block9& b, const Limits&) { b.m.write16(P2 + POS_X, 200); b.m.write8(P1 + FACING, 0x80); }, false, 1},
        {"behind", [](Block9& b, const Limits&) { b.m.write16(P2 + POS_X, 190); }, false, 1},
        {"behind, mirrored", [](Block9& b, const Limits&) { b.m.write16(P2 + POS_X, 190); b.m.write8(P1 + FACING, 0x01); }, true, 0},
        {"in front, mirrored", [](Block9& b, const Limits&) { b.m.write8(P1 + FACING, 0x80); }, false, 1},
        {"too high", [](Block9& b, const Limits& l) { b.m.write16(P1 + HEIGHT, static_cast<uint16_t>(l.highest + 1)); }, false, 1},
        {"too low", [](Block9& b, const Limits& l) { b.m.write16(P1 + HEIGHT, static_cast<uint16_t>(l.lowest - 1)); }, false, 1},
        {"below zero", [](Block9& b, const Limits&) { b.m.write16(P1 + HEIGHT, 0xFFF0); }, false, 1},
        {"opponent in the air", [](Block9& b, const Limits&) { b.m.write32(P2 + HEIGHT, 1); }, false, keeps},
        {"opponent attack flags", [](Block9& b, const Limits&) { b.m.write32(P2 + 202, 0x00010000); }, false, 0x00010000},
        {"+142 one short", [](Block9& b, const Limits& l) { b.m.write8(P2 + 142, l.least_142 - 1); }, false, 1},
        {"+142 at $FF", [](Block9& b, const Limits&) { b.m.write8(P2 + 142, 0xFF); }, true, 0},
        {"+135 set", [](Block9& b, const Limits&) { b.m.write8(P2 + 135, 1); }, false, 0xFFFF},
        {"opponent attack bits", [](Block9& b, const Limits&) { b.m.write32(P2 + ATTACK_BITS, 0x00000008); }, false, 0xFFFF},
    };
    for (const Limits& l : {TEST_A, TEST_B}) {
        for (const GrabCase& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << l.entry << " " << c.what);
            Block9 b;
            grabbable(b, l);
            c.change(b, l);
            ASSERT_TRUE(b.m.call(l.entry));
            EXPECT_EQ((ccr() & 0x04) != 0, c.grab);
            EXPECT_TRUE(b.s.calls_to(LOOKUP_TYPE_BYTE).empty());
            // $FFFF is a marker for a value that depends on the test: D0 is then expected to be 8
            // for the first and 12 for the second, equal to the +142 byte that grabbable stored.
            const uint32_t d0 = c.d0 == 0xFFFF ? l.least_142 : c.d0;
            if (!c.grab) {
                EXPECT_EQ(b.m.d(0), d0);
            }
            // A3 points at the opponent after a failure as well as after a grab.
            EXPECT_EQ(b.m.a(3), P2);
        }
    }
}

// A non-zero hit code of the opponent is looked up in the fighter's type table.
TEST(Block9GrabTests, HitCodeLookedUp) {
    for (const Limits& l : {TEST_A, TEST_B}) {
        for (uint8_t found : {0x00, 0x05}) {
            Block9 b;
            grabbable(b, l);
            b.m.write8(P2 + HIT_CODE, 0x9A);
            // Only the low byte of D0 is replaced, and Z follows the byte found: 0 allows the
            // grab, 5 refuses it. The value $9A checked below is D0 as it stood at the call.
            b.s.stand_in(LOOKUP_TYPE_BYTE, [found](services::ServiceContext& g) {
                g.d(0) = (g.d(0) & 0xFFFFFF00) | found;
                set_ccr(g.m, found ? 0x00 : 0x04);
            });
            ASSERT_TRUE(b.m.call(l.entry));
            ASSERT_EQ(b.s.calls_to(LOOKUP_TYPE_BYTE).size(), 1u);
            EXPECT_EQ(b.s.calls_to(LOOKUP_TYPE_BYTE)[0].d(0), 0x9Au);
            EXPECT_EQ((ccr() & 0x04) != 0, found == 0);
        }
    }
}

// check_grab_target_b's failures branch back to $052C14 and test the budget there.
TEST(Block9GrabTests, SecondTestFailsThroughTheBudgetTest) {
    Block9 b;
    grabbable(b, TEST_B);
    // Height 100 is above the limit of 72, while the distance of 48 still passes, so the failure
    // comes after D0 has received the distance.
    b.m.write16(P1 + HEIGHT, 100);
    b.m.pc() = GRAB_TEST_B;
    b.m.run_block(GRAB_TEST_B, 0);
    EXPECT_EQ(b.m.pc(), GRAB_FAILS);
    EXPECT_EQ(b.m.d(0), 48u);  // the X distance, not yet the failure's 1
    b.m.run_block(GRAB_FAILS);
    EXPECT_EQ(b.m.d(0), 1u);
}

// $053B7C runs the second test from its facing comparison, with D0 and D1 as they stand.
TEST(Block9GrabTests, SecondTestFromTheFacingComparison) {
    Block9 b;
    grabbable(b, TEST_B);
    // The skipped opening would have loaded A3, so it has to be set by hand. D0 is the fighter's X
    // and D1 the opponent's: 140 - 100 = 40 is within 48, 149 - 100 = 49 is not. The X words in
    // memory would pass both times, so the second result shows that the registers are used.
    b.m.a(3) = P2;
    b.m.d(0) = 100;
    b.m.d(1) = 140;
    ASSERT_TRUE(b.m.call(0x053B7C));
    EXPECT_TRUE(ccr() & 0x04);
    b.m.d(0) = 100;
    b.m.d(1) = 149;
    ASSERT_TRUE(b.m.call(0x053B7C));
    EXPECT_EQ(b.m.d(0), 1u);
}

}  // namespace
