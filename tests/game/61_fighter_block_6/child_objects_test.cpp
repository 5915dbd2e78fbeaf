// The four children of the linked object: the start with the child's index and the common
// set-up, the three bounces on the child's row of the step table, the rest, the follow-up of the
// parent's action $0119 and the release when the parent's +186 is $FF.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "linked_object_fixture.h"

namespace {

using namespace block6;

constexpr uint32_t BOUNCE_1 = 0x04CAB0, BOUNCE_2 = 0x04CB68, BOUNCE_3 = 0x04CBC2, REST = 0x04CC0A,
                   FOLLOW_WAIT = 0x04CB14, RELEASE_FALL = 0x04CDD6, DRIFT_FRAME = 0x04CE26, SET_MOTION = 0x04CC40;

// A child of the linked object, the linked object playing `action`.
struct Children : Block6 {
    Children() {
        patch_step_table();
        m.write16(CHILD + PARENT, 0x0500);
        m.write16(LINKED + ACTION, 0x0031);
        m.write32(LINKED + LINKED_OBJECT, 0x00100700);
        m.write32(LINKED + OPPONENT, 0x00100800);
        m.write8(LINKED + BYTE_112, 0x01);
    }
};

TEST(ChildObjects, EachStartSetsItsIndexAndTheCommonSetUp) {
    const uint32_t starts[] = {0x04CA18, 0x04CA22, 0x04CA2C, 0x04CA36};
    for (uint8_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(int(index));
        Children b;
        b.m.write16(LINKED + ACTION, 0x0123);
        b.set_motion_of(CHILD, 0x22222222);
        b.m.write16(CHILD + COUNTDOWN, 0x5555);
        b.m.write8(CHILD + 182, 0xEE);
        b.gravity_result = 1;
        ASSERT_TRUE(b.pass_of(CHILD, starts[index]));
        EXPECT_EQ(b.m.read8(CHILD + 182), index);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{INIT_FROM_RECORD, COPY_PARENT_POSITION, SET_OBJECT_ACTION,
                                                       SET_VEL_X, GRAVITY_STEP, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(b.s.calls_to(INIT_FROM_RECORD).at(0).a(0), OBJECT_RECORD);
        EXPECT_EQ(b.s.calls_to(INIT_FROM_RECORD).at(0).memory8(182), index);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0123}));
        EXPECT_EQ(b.m.read32(CHILD + LINKED_OBJECT), 0x00100700u);
        EXPECT_EQ(b.m.read32(CHILD + OPPONENT), 0x00100800u);
        EXPECT_EQ(b.m.read8(CHILD + BYTE_112), 0x01);
        EXPECT_EQ(b.m.read16(CHILD + COUNTDOWN), 0);
        // the first step of the child's row, with the motion cleared before it
        EXPECT_EQ(b.m.read32(CHILD + GRAVITY), Block6::step_value(index, 0, 0));
        EXPECT_EQ(b.m.read32(CHILD + VSPEED), Block6::step_value(index, 0, 1));
        EXPECT_EQ(b.d0s(SET_VEL_X), (std::vector<uint32_t>{Block6::step_value(index, 0, 2)}));
        for (uint32_t f : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y, VEL_HEIGHT, HEIGHT})
            EXPECT_EQ(b.m.read32(CHILD + f), 0u) << f;
        EXPECT_EQ(b.handler_of(CHILD), BOUNCE_1);
    }
}

// A bounce frame: the parent's +186 of $FF releases the child before any gravity step; in the
// air the flight frame; a landing takes the next step of the row and runs the next bounce.
TEST(ChildObjects, BounceFrames) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint16_t step;
        uint8_t parent_186;
        std::vector<int32_t> gravity;
        std::vector<uint32_t> routines;
        uint32_t next;
        uint16_t step_after;
    };
    const std::vector<uint32_t> flight = {GRAVITY_STEP, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST};
    const Case cases[] = {
        {"first bounce flies", BOUNCE_1, 0, 0x00, {1}, flight, BOUNCE_1, 0},
        {"second bounce flies", BOUNCE_2, 12, 0xFE, {1}, flight, BOUNCE_2, 12},
        {"third bounce flies", BOUNCE_3, 24, 0x7F, {1}, flight, BOUNCE_3, 24},
        {"first landing", BOUNCE_1, 0, 0x00, {0, 1}, {GRAVITY_STEP, SET_VEL_X, GRAVITY_STEP, UPDATE_OBJECT,
                                                      ADD_TO_DISPLAY_LIST}, BOUNCE_2, 12},
        {"second landing", BOUNCE_2, 12, 0x00, {-5, 1}, {GRAVITY_STEP, SET_VEL_X, GRAVITY_STEP, UPDATE_OBJECT,
                                                        ADD_TO_DISPLAY_LIST}, BOUNCE_3, 24},
        {"third landing rests", BOUNCE_3, 24, 0x00, {0}, {GRAVITY_STEP, ADD_TO_DISPLAY_LIST}, REST, 59},
        {"third landing below 0", BOUNCE_3, 24, 0x00, {-1}, {GRAVITY_STEP, ADD_TO_DISPLAY_LIST}, REST, 59},
        {"first landing below 0", BOUNCE_1, 0, 0x00, {int32_t(0x80000000), 1},
         {GRAVITY_STEP, SET_VEL_X, GRAVITY_STEP, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, BOUNCE_2, 12},
        {"released in the first bounce", BOUNCE_1, 0, 0xFF, {1}, {GRAVITY_STEP, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST},
         RELEASE_FALL, 0},
        {"released in the third bounce", BOUNCE_3, 24, 0xFF, {1}, {GRAVITY_STEP, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST},
         RELEASE_FALL, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Children b;
        b.set_motion_of(CHILD, 0x11111111);
        b.m.write8(CHILD + 182, 2);
        b.m.write16(CHILD + COUNTDOWN, c.step);
        b.m.write8(LINKED + BYTE_186, c.parent_186);
        b.m.write16(CHILD + HEIGHT, 0x0010);  // above the ground
        b.m.write32(CHILD + VEL_X, 0x00018000);
        b.gravity_results.assign(c.gravity.begin(), c.gravity.end());
        ASSERT_TRUE(b.pass_of(CHILD, c.entry));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.handler_of(CHILD), c.next);
        EXPECT_EQ(b.m.read16(CHILD + COUNTDOWN), c.step_after);
        if (c.routines.size() == 5) {  // a relaunch from the row's next step
            EXPECT_EQ(b.d0s(SET_VEL_X), (std::vector<uint32_t>{Block6::step_value(2, c.step_after, 2)}));
            EXPECT_EQ(b.m.read32(CHILD + VSPEED), Block6::step_value(2, c.step_after, 1));
            for (uint32_t f : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT})
                EXPECT_EQ(b.long_at(SET_VEL_X, f), 0u) << f;  // the landing cleared the motion first
        }
        if (c.next == RELEASE_FALL) {
            EXPECT_EQ(b.m.read32(CHILD + VEL_X), 0xFFFE8000u);
            EXPECT_EQ(b.m.read8(CHILD + BYTE_117), 0x84);
        }
        if (c.next == REST) {
            EXPECT_EQ(b.m.read8(CHILD + BYTE_117), 0x84);
            for (uint32_t f : {VEL_X, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}) EXPECT_EQ(b.m.read32(CHILD + f), 0u) << f;
            for (uint32_t f : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y})
                EXPECT_EQ(b.m.read32(CHILD + f), 0x11111111u) << f;  // only five longs at the rest
        }
    }
}

// A flight frame follows the parent's action $0119: the motion stopped, action $0119 and the
// wait.
TEST(ChildObjects, FlightFrameFollowsTheParentsAction0119) {
    Children b;
    b.m.write16(LINKED + ACTION, 0x0119);
    b.set_motion_of(CHILD, 0x33333333);
    b.gravity_result = 1;
    ASSERT_TRUE(b.pass_of(CHILD, BOUNCE_2));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0119}));
    for (uint32_t f : {VEL_HEIGHT, VEL_X, VSPEED, GRAVITY}) EXPECT_EQ(b.m.read32(CHILD + f), 0u) << f;
    EXPECT_EQ(b.m.read32(CHILD + HEIGHT), 0x33333333u);
    EXPECT_EQ(b.handler_of(CHILD), FOLLOW_WAIT);

}

TEST(ChildObjects, RestCountdown) {
    struct Case {
        uint16_t count;
        uint16_t parent_action;
        std::vector<uint32_t> routines;
        uint32_t next;
    };
    const Case cases[] = {
        {59, 0x0031, {ADD_TO_DISPLAY_LIST}, REST},
        {2, 0x0118, {ADD_TO_DISPLAY_LIST}, REST},
        {1, 0x0031, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, REMOVE_TASK},
        {0x8000, 0x0031, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, REMOVE_TASK},  // $7FFF with V: not above zero
        {0, 0x0031, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, REMOVE_TASK},
        {2, 0x0119, {SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, FOLLOW_WAIT},
        {1, 0x0119, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, REMOVE_TASK},  // the count wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.parent_action);
        Children b;
        b.m.write16(CHILD + COUNTDOWN, c.count);
        b.m.write16(LINKED + ACTION, c.parent_action);
        ASSERT_TRUE(b.pass_of(CHILD, REST));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.handler_of(CHILD), c.next);
        EXPECT_EQ(b.m.read16(CHILD + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
    }
}

TEST(ChildObjects, FollowWaitRemovesAtTheEndOfTheAnimation) {
    for (uint8_t anim : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0x80}}) {
        SCOPED_TRACE(int(anim));
        Children b;
        b.m.write8(CHILD + ANIM_FLAGS, anim);
        ASSERT_TRUE(b.pass_of(CHILD, FOLLOW_WAIT));
        EXPECT_EQ(b.routines(), (anim & 0x80 ? std::vector<uint32_t>{REMOVE_TASK}
                                            : std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    }
}

// The release: above the ground vel_x reversed and a fall; on the ground, or when the fall
// lands, the ground stop with an extra velocity of -1.125, and the drifting object's first turn
// runs on from $04CE0E in the same pass.
TEST(ChildObjects, ReleaseFallAndGroundStop) {
    {
        Children b;
        b.m.write8(LINKED + BYTE_186, 0xFF);
        b.m.write32(CHILD + HEIGHT, 0x0000FFFF);  // below 1.0: on the ground
        b.m.write32(CHILD + VEL_X, 0x00018000);
        b.m.write32(CHILD + VEL_HEIGHT, 0x44444444);
        b.m.write32(CHILD + VSPEED, 0x44444444);
        ASSERT_TRUE(b.pass_of(CHILD, BOUNCE_2));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_EXTRA_VEL, SET_EXTRA_ACCEL, MOTION_STEP, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(b.d0s(SET_EXTRA_VEL), (std::vector<uint32_t>{0xFFFEE000}));
        EXPECT_EQ(b.d0s(SET_EXTRA_ACCEL), (std::vector<uint32_t>{0xFFFFE000}));
        for (uint32_t f : {VEL_X, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}) EXPECT_EQ(b.m.read32(CHILD + f), 0u) << f;
        EXPECT_EQ(b.m.read8(CHILD + BYTE_117), 0x84);
        EXPECT_EQ(b.m.read16(CHILD + COUNTDOWN), 11);
        EXPECT_EQ(b.handler_of(CHILD), DRIFT_FRAME);
    }
    for (int32_t fall : {1, 0, -1}) {
        SCOPED_TRACE(fall);
        Children b;
        b.gravity_result = fall;
        b.m.write32(CHILD + VEL_X, 0x00018000);
        ASSERT_TRUE(b.pass_of(CHILD, RELEASE_FALL));
        EXPECT_EQ(b.routines(), (fall > 0 ? std::vector<uint32_t>{GRAVITY_STEP, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}
                                         : std::vector<uint32_t>{GRAVITY_STEP, SET_EXTRA_VEL, SET_EXTRA_ACCEL,
                                                                 MOTION_STEP, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(b.m.read32(CHILD + VEL_X), fall > 0 ? 0x00018000u : 0u);  // reversed only at the release
    }
}

// The loop heads: a budget spent at the branch back leaves with the head as the PC, and the
// head run on its own does what the uncut pass does.
TEST(ChildObjects, LoopHeadExitsResumeWhereTheyLeft) {
    {
        Children b;
        b.m.a(4) = CHILD;
        b.m.pc() = 0x04CB82;
        b.m.d(0) = 1;
        b.m.run_block(0x04CB82, 0);
        EXPECT_EQ(b.m.pc(), 0x04CACEu);
    }
    {
        Children b;
        b.m.a(4) = CHILD;
        b.m.write16(CHILD + COUNTDOWN, 5);
        b.m.write16(LINKED + ACTION, 0x0119);
        b.m.pc() = REST;
        b.m.run_block(REST, 0);
        EXPECT_EQ(b.m.pc(), 0x04CAEEu);
        EXPECT_EQ(b.m.read16(CHILD + COUNTDOWN), 4);
        ASSERT_TRUE(b.m.call(0x04CAEE));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0119}));
        EXPECT_EQ(b.handler_of(CHILD), FOLLOW_WAIT);
    }
    {
        Children b;
        b.m.a(4) = CHILD;
        b.m.write16(LINKED + ACTION, 0x0031);
        ASSERT_TRUE(b.m.call(0x04CACE));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    }
}

}  // namespace
