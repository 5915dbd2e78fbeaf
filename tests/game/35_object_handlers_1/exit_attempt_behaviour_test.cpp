// The hopping object's exit behaviour: the fall-back to the repeat behaviour by draw count and
// position, the landing and the removal at the end of the final action.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

// Checks the last stages of an object's behaviour: the decision to leave or go back to the repeat
// behaviour, the start of the wait, the landing and the removal. The decision and the wait are run
// as single blocks that stop at the next service call, which is then read as a target and a return
// address. The landing and final handlers are called whole, and the service log gives their order
// of calls.
constexpr uint32_t PICK_COUNT = 130, REPEAT_BEHAVIOUR = 0x01348C;

TEST(ExitAttemptBehaviour, LeavesOnlyFromTheFourthDrawAndInsideTheMiddleStretch) {
    struct Case {
        uint16_t count_before;
        uint16_t pos_x;
        bool leaves;
    };
    // The count is raised before it is tested, so 3 becomes 4 and leaves. It is compared as
    // signed: $7FFF becomes $8000, reads as negative and stays. X may run from 240 to 652, both
    // ends included.
    const Case cases[] = {
        {0, 400, false}, {2, 400, false},  {3, 400, true},   {3, 239, false}, {3, 240, true},
        {3, 652, true},  {3, 653, false},  {7, 0x8000, false}, {0xFFFF, 400, false}, {0x7FFF, 400, false},
    };
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(TASK + PICK_COUNT, c.count_before);
        m.write16(TASK + POS_X, c.pos_x);
        m.run_block(0x013622);
        // The raised count is stored on both paths, so a refused attempt still counts towards the
        // fourth.
        EXPECT_EQ(m.read16(TASK + PICK_COUNT), static_cast<uint16_t>(c.count_before + 1));
        if (c.leaves) {
            EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x013654})) << c.count_before << " " << c.pos_x;
            EXPECT_EQ(m.d(0) & 0xFFFF, 0xA5u);
            EXPECT_TRUE(m.read8(TASK + OBJECT_FLAGS) & 0x40);
        } else {
            EXPECT_EQ(m.pc(), REPEAT_BEHAVIOUR) << c.count_before << " " << c.pos_x;
        }
    }
}

TEST(ExitAttemptBehaviour, AfterTheActionStartWaits180FramesAndDisplaysAtOnce) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    // This is the return address of the action call that ends the block above, so the two tests
    // join up.
    m.run_block(0x013654);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 180u);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x013660u);
    // The pending call sits at $013660 itself, the handler just stored, so the object is updated
    // in this same frame and the count is still a full 180.
    EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, 0x013666}));
}

TEST(ExitLandingHandler, FallsWhileAboveTheGround) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, 0x01371E);
    m.write32(TASK + HEIGHT, 0x00080000);
    m.write32(TASK + VSPEED, 0xFFFF0000);
    ASSERT_TRUE(m.call(0x01371E));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01371Eu);
    EXPECT_TRUE(s.sounds().empty());
}

// D0 = 0 (vspeed exactly cancels the height) already counts as landed.
TEST(ExitLandingHandler, LandingStopsTheFallPlaysTheFinalActionAndKeepsVelX) {
    // With a speed of -1.0 the two heights give exactly 0 and -0.5.
    for (uint32_t height : {0x00010000u, 0x00008000u}) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x01371E);
        m.write32(TASK + HEIGHT, height);
        m.write32(TASK + VSPEED, 0u - 0x00010000u);
        m.write32(TASK + VEL_X, 0x00018000);
        m.write32(TASK + VEL_Y, 0x00004000);
        ASSERT_TRUE(m.call(0x01371E));
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, QUEUE_SOUND, SET_ACTION, UPDATE, DISPLAY}));
        EXPECT_EQ(s.sounds(), (std::vector<uint16_t>{0x18D3}));
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xA6}));
        EXPECT_FALSE(s.action_without_bit_6());
        // The height is set to zero and not left at the sum, so the -0.5 case does not end below
        // the ground.
        EXPECT_EQ(m.read32(TASK + HEIGHT), 0u);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
        EXPECT_EQ(m.read32(TASK + VEL_Y), 0u);
        EXPECT_EQ(m.read32(TASK + VEL_X), 0x00018000u);
        EXPECT_EQ(m.read32(TASK + POS_X), 0x00018000u);  // moved by vel_x in the landing frame
        EXPECT_EQ(m.read32(TASK + HANDLER), 0x013764u);
    }
}

TEST(ExitFinalActionHandler, ShowsTheActionThenRemovesTheTaskWithoutDrawing) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, 0x013764);
    ASSERT_TRUE(m.call(0x013764));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));

    // Clearing the log keeps the first pass's update and display out of the check on the second.
    s.forget_routines();
    m.write8(TASK + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(m.call(0x013764));
    // Here the removal routine is reached in the same pass that finds the action ended, before any
    // update or display.
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
}

}  // namespace
