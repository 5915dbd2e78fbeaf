// The two crossings of the perpetual ambient object: the gated one (120 untested passes, then the
// visibility gate) and the turning one (a random leg, a turn, 90 passes back, a turn, the gate).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "37_object_handlers_3/ambient_d_figure_services.h"

namespace {

using namespace ambient_d_figures;

constexpr uint32_t WAIT = 0x01990E, GATED = 0x019AF2, GATED_COUNT = 0x019B08, GATED_GATE = 0x019B16,
                   TURNING = 0x019B2E, FIRST_LEG = 0x019B50, TURN_1 = 0x019B70, SECOND_LEG = 0x019BA8,
                   TURN_2 = 0x019BC8, TURNING_GATE = 0x019BFE, SPEED_TABLE_B = 0x019C90, FRAME_ANGLES = 0x019C70,
                   SET_VEL_X = 0x019C52;
// In 16.16 fixed point this is 2.25 per pass, which the position word shows as a move of 2.
constexpr uint32_t SPEED = 0x00024000;
const std::vector<uint8_t> ANGLES = {0x00, 0x20, 0x40, 0x60, 0x80, 0x90, 0xA0, 0xB0};

// One machine serves a whole test, and loops call reset() between cases. It renews the recordings
// and the fields written below; a test must itself set the handler, countdown or flags it depends
// on.
struct Flight : ::testing::Test {
    GameMachine m;
    AmbientServices s;
    void SetUp() override { reset(); }
    void reset() {
        // This empties the recordings and random queues and makes the object visible again, so a
        // test has to set s.visible and s.random after reset().
        s = {};
        ambient_machine(m, s);
        // The four columns are equal, so the random column does not affect the speed.
        m.patch_rom(SPEED_TABLE_B, {0x0002, 0x4000, 0x0002, 0x4000, 0x0002, 0x4000, 0x0002, 0x4000});
        m.patch_rom(FRAME_ANGLES, byte_words(ANGLES));
        m.write16(TASK + BASE_ACTION, 0x40);
        m.write32(LAYER_SCROLL_X + 8, 0x00030000);
        m.write32(TASK + POS_X, 50 << 16);
    }
    void passes(int n) {
        for (int i = 0; i < n; ++i) run_pass(m);
    }
};

// The first pass sets the count to 120 and runs the counting step at once, so passes 1 to 120 draw
// and take it to 0. Pass 121 borrows and goes on into the gate, whose first visibility test also
// draws.
TEST_F(Flight, GatedCrossingIsUntestedFor120PassesThenGated) {
    s.random = {0x00};
    m.write32(TASK + HANDLER, GATED);
    run_pass(m);
    EXPECT_EQ(m.read32(TASK + VEL_X), SPEED);
    EXPECT_EQ(m.read16(TASK + POS_X), 50 + 3 + 2) << "the scroll of the third layer, then one move";
    EXPECT_EQ(m.read32(TASK + HANDLER), GATED_COUNT);
    passes(119);
    EXPECT_EQ(s.count(DISPLAY), 120);
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 0);
    run_pass(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), GATED_GATE);
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 1) << "the gate runs first on the 121st pass";
    EXPECT_EQ(s.count(DISPLAY), 121);
    s.visible = false;
    run_pass(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), WAIT);
    EXPECT_EQ(s.count(DISPLAY), 121) << "not drawn on the pass it leaves";
}

// The three counted steps count unsigned: $8000 and 1 go on drawing, only 0 ends the step.
TEST_F(Flight, CountedStepsEndOnTheBorrowOnly) {
    struct Case {
        uint32_t step;
        uint16_t count;
        bool ends;
    };
    // 0x8000 becomes 0x7FFF and 1 becomes 0, both without a borrow, so the step stays. 0 becomes
    // 0xFFFF and the handler moves on.
    for (const Case& c : {Case{GATED_COUNT, 0x8000, false}, Case{GATED_COUNT, 1, false}, Case{GATED_COUNT, 0, true},
                          Case{FIRST_LEG, 0x8000, false}, Case{FIRST_LEG, 1, false}, Case{FIRST_LEG, 0, true},
                          Case{SECOND_LEG, 0x8000, false}, Case{SECOND_LEG, 1, false}, Case{SECOND_LEG, 0, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.step << " " << c.count);
        reset();
        m.write32(TASK + HANDLER, c.step);
        m.write16(TASK + COUNTDOWN, c.count);
        run_pass(m);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(m.read32(TASK + HANDLER) != c.step, c.ends);
    }
}

TEST_F(Flight, FirstLegLastsSixtyOneTo188Passes) {
    struct Case { uint8_t random; int passes; };
    // Bit 7 of the random byte has no effect. The low seven bits are added to 60, so 0x7F and 0xFF
    // give a count of 187 and 188 passes, while 0x00 and 0x80 give 60 and 61 passes.
    for (const Case& c : {Case{0xFF, 188}, Case{0x7F, 188}, Case{0x80, 61}, Case{0x00, 61}}) {
        SCOPED_TRACE(int(c.random));
        reset();
        // The first byte picks the speed column and the second the length of the leg, so their
        // order matters.
        s.random = {0x00, c.random};
        m.write32(TASK + HANDLER, TURNING);
        m.write8(TASK + OBJECT_FLAGS, 0);
        run_pass(m);
        EXPECT_EQ(m.read16(TASK + POS_X), 50 + 3 + 2) << "the scroll of the third layer, then one move";
        // With the pass above this makes one less than the full leg, so the handler must still be
        // FIRST_LEG; the next pass borrows and turns.
        passes(c.passes - 2);
        EXPECT_EQ(m.read32(TASK + HANDLER), FIRST_LEG);
        EXPECT_TRUE(s.actions().empty());
        run_pass(m);
        EXPECT_EQ(m.read32(TASK + HANDLER), TURN_1);
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x41});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(s.count(DISPLAY), c.passes) << "the first turning frame is drawn on that pass";
        EXPECT_EQ(s.cos_angles, std::vector<uint8_t>{ANGLES[0]});
    }
}

TEST_F(Flight, TurnsToggleTheFacingAndEndFacingTheFirstWayAgain) {
    m.write32(TASK + SPEED_X, SPEED);
    m.write32(TASK + HANDLER, TURN_1);
    // Frame 2 has angle 0x40, a quarter of the 256-unit circle, so the cosine brings the X
    // velocity to 0 in mid-turn.
    m.write8(TASK + FRAME_COUNTER, 2);
    run_pass(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), TURN_1);
    EXPECT_EQ(static_cast<int32_t>(m.read32(TASK + VEL_X)), times_cos(SPEED, ANGLES[2]));
    // Bit 7 tells the turn that its animation has ended. The step then toggles the facing and sets
    // the full speed in the new direction instead of a cosine share of it.
    m.write8(TASK + ANIM_FLAGS, 0x80);
    m.write8(TASK + OBJECT_FLAGS, 0);
    run_pass(m);
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read8(TASK + FACING), 0x80);
    EXPECT_EQ(m.read32(TASK + VEL_X), 0u - SPEED);
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x42});
    EXPECT_EQ(m.read32(TASK + HANDLER), SECOND_LEG);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 89) << "the second leg ran at once";
    m.write8(TASK + FRAME_COUNTER, 0);
    EXPECT_EQ(s.count(DISPLAY), 2);
    m.write8(TASK + OBJECT_FLAGS, 0);
    // The first pass of the leg took the count from 90 to 89. Of these 90 passes, 89 bring it to 0
    // and the last one borrows and starts the second turn.
    passes(90);
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + HANDLER), TURN_2) << "91 passes of the second leg";
    EXPECT_EQ(s.actions().back(), 0x43);
    EXPECT_EQ(s.cos_angles.back(), static_cast<uint8_t>(ANGLES[0] + 0x80)) << "the facing turns the frame angle";
    m.write8(TASK + ANIM_FLAGS, 0x80);
    m.write8(TASK + OBJECT_FLAGS, 0);
    run_pass(m);
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read8(TASK + FACING), 0x00);
    EXPECT_EQ(m.read32(TASK + VEL_X), SPEED);
    EXPECT_EQ(s.actions().back(), 0x40) << "the base action again";
    EXPECT_EQ(m.read32(TASK + HANDLER), TURNING_GATE);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 90) << "set once more, unused by the gate";
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 1) << "the gate ran at once";
}

TEST_F(Flight, AGateThatFindsTheObjectOutsideSendsItBackUndrawn) {
    for (uint32_t gate : {GATED_GATE, TURNING_GATE}) {
        for (bool visible : {true, false}) {
            reset();
            // Set after reset(), which would put it back to true.
            s.visible = visible;
            m.write32(TASK + HANDLER, gate);
            run_pass(m);
            EXPECT_EQ(m.read32(TASK + HANDLER), visible ? gate : WAIT);
            EXPECT_EQ(s.count(DISPLAY), visible ? 1 : 0);
        }
    }
}

TEST_F(Flight, FrameAngleUsesTheWholeFrameCounterAndTheFacing) {
    m.write32(TASK + SPEED_X, SPEED);
    m.write8(TASK + FRAME_COUNTER, 6);
    // A facing other than 0 or 0x80 shows that the whole byte is added to the frame angle: 0xA0 +
    // 0x10 = 0xB0.
    m.write8(TASK + FACING, 0x10);
    // Ones in the upper part of D0 would spoil the table index if the routine did not clear them
    // before using the frame byte.
    m.d(0) = 0xFFFFFFFF;
    ASSERT_TRUE(m.call(SET_VEL_X));
    EXPECT_EQ(s.cos_angles, std::vector<uint8_t>{static_cast<uint8_t>(ANGLES[6] + 0x10)});
    EXPECT_EQ(static_cast<int32_t>(m.read32(TASK + VEL_X)), times_cos(SPEED, ANGLES[6] + 0x10));
}

}  // namespace
