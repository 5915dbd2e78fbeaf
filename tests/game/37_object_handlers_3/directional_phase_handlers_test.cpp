// The four directional phases: how long each lasts, when it hands over to the continuation in
// +12, which action it plays and which entry of the direction table sets the velocities.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "37_object_handlers_3/ambient_d_figure_services.h"

namespace {

using namespace ambient_d_figures;

// Phases 1, 3 and 4 have a start entry and a separate entry for later passes. Phase 2 has one
// entry that it runs again on each pass, which is why its action is set anew each time.
// CONTINUATION is compared with HANDLER but not run by these tests.
constexpr uint32_t PHASE_1 = 0x019678, PHASE_1_PASS = 0x01969C, PHASE_2 = 0x0196B6, PHASE_3 = 0x0196EA,
                   PHASE_3_PASS = 0x019702, PHASE_4 = 0x019722, PHASE_4_PASS = 0x01973A,
                   DIRECTION = 0x01975A, DIRECTION_TABLE = 0x019788, CONTINUATION = 0x01956E;

// Entry i holds angle 8 * i + 4, so each index gives its own velocity.
std::vector<uint8_t> direction_angles() {
    // Eighteen entries cover the phases: entry 0 for phase 1, entry 1 for phase 2, then 2 +
    // counter and 10 + counter for phases 3 and 4, which reach 9 and 17 with a counter of 7. The
    // largest angle, 8 * 17 + 4 = 140, still fits a byte.
    std::vector<uint8_t> angles;
    for (int i = 0; i < 18; ++i) angles.push_back(static_cast<uint8_t>(8 * i + 4));
    return angles;
}

// The base action 0x30 makes phase n play 0x30 + n. The speed of 2.0 is the length that the table
// angle splits into a horizontal and a vertical velocity.
struct Phase : ::testing::Test {
    GameMachine m;
    AmbientServices s;
    void SetUp() override {
        ambient_machine(m, s);
        m.patch_rom(DIRECTION_TABLE, byte_words(direction_angles()));
        m.write16(TASK + BASE_ACTION, 0x30);
        m.write32(TASK + PENDING, CONTINUATION);
        m.write32(TASK + SPEED_X, 0x00020000);
    }
    // A full turn is 256 angle steps, so a facing of 0x80 adds half a turn and negates the cosine.
    // The sum wraps in a byte: 140 + 0x80 becomes 12. The sine takes the plain table angle, so the
    // facing must not reach the vertical part.
    void expect_velocity_of_entry(int entry, uint8_t facing = 0) {
        const uint8_t angle = static_cast<uint8_t>(8 * entry + 4);
        EXPECT_EQ(static_cast<int32_t>(m.read32(TASK + VEL_X)), times_cos(0x20000, static_cast<uint8_t>(angle + facing)));
        EXPECT_EQ(static_cast<int32_t>(m.read32(TASK + VEL_HEIGHT)), times_sin(0x20000, angle));
    }
};

TEST_F(Phase, OneLastsNinetyOnePassesAndMovesAlongEntryZero) {
    m.write32(TASK + HANDLER, PHASE_1);
    run_pass(m);
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x31});
    EXPECT_FALSE(s.action_without_bit_6());
    expect_velocity_of_entry(0);
    // The pass that brings the count to 0 does not switch yet; the next one borrows and does. So
    // pass 90 leaves a count of 0 and pass 91 hands over. Checking both sides of the switch
    // catches a length that is off by one.
    for (int pass = 2; pass <= 90; ++pass) run_pass(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), PHASE_1_PASS) << "pass 90 is still phase 1";
    run_pass(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), CONTINUATION) << "the 91st pass switches";
    EXPECT_EQ(s.count(UPDATE), 91) << "and still moves the object";
    EXPECT_EQ(s.count(DISPLAY), 91);
    EXPECT_EQ(s.actions().size(), 1u) << "the action is set once";
}

// Phase 1's count is unsigned: a count of $8000 goes on, only the borrow from 0 switches.
TEST_F(Phase, OnesCountEndsOnTheBorrowOnly) {
    // The step from 0x8000 to 0x7FFF overflows as a signed subtraction but makes no unsigned
    // borrow, so a signed test would end the phase here. Count 1 steps to 0 and goes on, and 0
    // wraps to 0xFFFF and switches.
    for (uint16_t count : {uint16_t{0x8000}, uint16_t{1}, uint16_t{0}}) {
        SCOPED_TRACE(count);
        m.write32(TASK + HANDLER, PHASE_1_PASS);
        m.write16(TASK + 22, count);
        run_pass(m);
        EXPECT_EQ(m.read16(TASK + 22), static_cast<uint16_t>(count - 1));
        EXPECT_EQ(m.read32(TASK + HANDLER), count == 0 ? CONTINUATION : PHASE_1_PASS);
    }
}

TEST_F(Phase, TwoRestartsItsActionAndEndsAboveHeight256) {
    struct Case { int16_t height; uint32_t handler_after; };
    // Height 256 itself keeps the phase and 257 ends it, so the test is strictly greater. The
    // height of -300 must count as below the limit, which an unsigned comparison would get wrong.
    for (const Case& c : {Case{255, PHASE_2}, Case{256, PHASE_2}, Case{257, CONTINUATION}, Case{-300, PHASE_2}}) {
        SCOPED_TRACE(c.height);
        // A fresh recorder for each case lets the checks below demand exactly one action and one
        // display.
        s = {};
        ambient_machine(m, s);
        m.write8(TASK + OBJECT_FLAGS, 0);
        m.write32(TASK + HANDLER, PHASE_2);
        m.write16(TASK + HEIGHT, static_cast<uint16_t>(c.height));
        // A fraction word that would give the other answer if it were compared instead.
        m.write16(TASK + HEIGHT + 2, c.handler_after == CONTINUATION ? 0 : 0x7FFF);
        run_pass(m);
        EXPECT_EQ(m.read32(TASK + HANDLER), c.handler_after);
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x32});
        EXPECT_FALSE(s.action_without_bit_6());
        expect_velocity_of_entry(1);
        EXPECT_EQ(s.count(DISPLAY), 1) << "drawn on the switching pass too";
    }
}

TEST_F(Phase, ThreeAndFourFollowTheFrameCounterAndEndAfterTheScript) {
    struct Case { uint32_t start, per_pass; uint16_t action; int base; };
    // The last field is the table entry used with frame counter 0: phase 3 starts at entry 2 and
    // phase 4 at entry 10.
    for (const Case& c : {Case{PHASE_3, PHASE_3_PASS, 0x33, 2}, Case{PHASE_4, PHASE_4_PASS, 0x34, 10}}) {
        SCOPED_TRACE(c.action);
        s = {};
        ambient_machine(m, s);
        m.write8(TASK + OBJECT_FLAGS, 0);
        m.write32(TASK + HANDLER, c.start);
        m.write8(TASK + FRAME_COUNTER, 0);
        run_pass(m);
        EXPECT_EQ(m.read32(TASK + HANDLER), c.per_pass) << "the start pass never ends the phase";
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(s.action_without_bit_6());
        expect_velocity_of_entry(c.base);
        // The velocity is looked up again on each pass: counter 5 moves phase 3 to entry 7 with
        // angle 60, and phase 4 to entry 15 with angle 124.
        m.write8(TASK + FRAME_COUNTER, 5);
        run_pass(m);
        EXPECT_EQ(m.read32(TASK + HANDLER), c.per_pass);
        expect_velocity_of_entry(c.base + 5);
        // Bit 7 of ANIM_FLAGS is the end signal. The pass that sees it switches the handler and
        // still draws, which makes three displays for three passes.
        m.write8(TASK + ANIM_FLAGS, 0x80);  // the script ended during the last animation step
        run_pass(m);
        EXPECT_EQ(m.read32(TASK + HANDLER), CONTINUATION);
        EXPECT_EQ(s.count(DISPLAY), 3);
    }
}

TEST_F(Phase, AMirroredObjectGetsTheOtherHorizontalSignAndTheSameVertical) {
    // Counter 3 selects entry 2 + 3 = 5, whose angle is 8 * 5 + 4 = 44. The horizontal lookup then
    // uses 0x80 + 44 = 172, whose cosine is the negative of that of 44.
    m.write8(TASK + FRAME_COUNTER, 3);
    m.write8(TASK + FACING, 0x80);
    m.write32(TASK + HANDLER, PHASE_3_PASS);
    run_pass(m);
    expect_velocity_of_entry(5, 0x80);
    EXPECT_EQ(static_cast<int32_t>(m.read32(TASK + VEL_X)), -times_cos(0x20000, 5 * 8 + 4));
    EXPECT_EQ(s.cos_angles, std::vector<uint8_t>{0x80 + 44});
    EXPECT_EQ(s.sin_angles, std::vector<uint8_t>{44}) << "the facing does not turn the vertical part";
}

TEST_F(Phase, DirectionIndexAddsTheFrameCounterToTheLowByteOnly) {
    m.write8(TASK + FRAME_COUNTER, 7);
    // The base index comes in D7 and the sum is left there: 3 + 7 = 10 = 0x0A. The pattern 0x1234
    // in the upper word shows that the rest of the register survives.
    m.d(7) = 0x12340003;
    ASSERT_TRUE(m.call(DIRECTION));
    expect_velocity_of_entry(10);
    EXPECT_EQ(m.d(7), 0x1234000Au);
}

}  // namespace
