// The release flight of a held object: the wait for the end of its action, the launch with its
// extra velocity in the facing direction, the first motion step in the launch frame, and the
// screen test of step_until_off_screen that detaches it once outside.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_1_fixture.h"
#include "task_block.h"

namespace {

using namespace block1;

constexpr uint32_t HELD = 0x100600, OWNER = 0x100400, WAIT = 0x046406, FLIGHT = 0x046478;
using task_block::POS_X, task_block::EXTRA_VEL_X, task_block::EXTRA_ACCEL_X;
constexpr uint32_t MOVE_INDEX = 188, EXIT_MARGINS = 0x046BC8;
constexpr uint32_t SCROLL_X = 0x108000 - 0x75E0;

struct Flight : Block1 {
    Flight() {
        m.a(4) = HELD;
        m.write16(HELD + PARENT, 0x0400);
        m.write8(OWNER + CHILD, 1);
        m.write16(HELD + MOVE_INDEX, 2);
        m.patch_rom(EXIT_MARGINS + 8, {0x0000, 0x0000});
        m.write32(SCROLL_X, 0);
        m.write32(HELD + POS_X, 0x00A00000);
    }
};

TEST(ReleaseFlight, WaitsForTheEndOfTheAction) {
    Flight f;
    f.m.write32(HELD + HANDLER, WAIT);
    ASSERT_TRUE(f.m.call(WAIT));
    EXPECT_EQ(f.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(f.m.read32(HELD + HANDLER), WAIT);
    EXPECT_EQ(f.m.read8(HELD + CLOSING_MARK), 1);
}

// The launch frame: effect task, action $15, the velocities, and the first step by 1.25 pixels.
TEST(ReleaseFlight, LaunchSpeedsUpInTheFacingDirection) {
    struct Case {
        uint8_t facing;
        int32_t moved, extra_after, accel;
    };
    const Case cases[] = {
        {0x00, 0x14000, 0x19400, 0x5400},
        {0x80, -0x14000, -0x19400, -0x5400},
        {0x01, 0x14000, 0xEC00, -0x5400},  // runs down: non-zero facing with bit 7 clear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.facing));
        Flight f;
        f.m.write8(HELD + FACING, c.facing);
        f.m.write8(HELD + ANIM_FLAGS, 0x80);
        f.m.write32(HELD + HANDLER, WAIT);
        ASSERT_TRUE(f.m.call(WAIT));
        EXPECT_EQ(f.routines(), (std::vector<uint32_t>{CREATE_TASK, SET_OBJECT_ACTION, SET_VEL_X, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(f.task_handlers(), (std::vector<uint32_t>{0x03F140}));
        EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).d(6), HELD);
        EXPECT_EQ(f.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x15);
        EXPECT_EQ(f.d0_at(SET_VEL_X), 0u);
        EXPECT_EQ(f.m.read32(HELD + POS_X), static_cast<uint32_t>(0x00A00000 + c.moved));
        EXPECT_EQ(f.m.read32(HELD + EXTRA_VEL_X), static_cast<uint32_t>(c.extra_after));
        EXPECT_EQ(f.m.read32(HELD + EXTRA_ACCEL_X), static_cast<uint32_t>(c.accel));
        EXPECT_EQ(f.m.read32(HELD + HANDLER), FLIGHT);
        EXPECT_EQ(f.m.read8(HELD + CHILD), 2);  // in flight
    }
}

// Past the edge in its facing direction the object is detached from its owner and parked.
TEST(ReleaseFlight, DetachesOnceOutsideTheScreen) {
    struct Case {
        uint8_t facing;
        uint32_t pos_x;
        bool outside;
    };
    const Case cases[] = {
        {0x00, 0x013F0000, false},
        {0x00, 0x01400000, true},
        {0x80, 0x00010000, false},
        {0x80, 0x00000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " " << std::hex << c.pos_x);
        Flight f;
        f.m.write8(HELD + FACING, c.facing);
        f.m.write32(HELD + POS_X, c.pos_x);
        f.m.write32(HELD + HANDLER, FLIGHT);
        ASSERT_TRUE(f.m.call(FLIGHT));
        EXPECT_EQ(f.m.read32(HELD + HANDLER), c.outside ? PARKED : FLIGHT);
        EXPECT_EQ(f.m.read8(OWNER + CHILD), c.outside ? 0 : 1);
    }
}

TEST(ReleaseFlight, BranchBackToTheDetachStopsThereWhenTheBudgetIsSpent) {
    Flight f;
    f.m.write32(HELD + POS_X, 0x01500000);
    f.m.d(0) = 0;
    f.m.d(1) = 0;
    f.m.a(7) -= 4;
    f.m.run_block(0x046B62, 0);
    EXPECT_EQ(f.m.pc(), 0x046A70u);
    EXPECT_EQ(f.m.read8(OWNER + CHILD), 1);
}

// $04640C is the branch on bit 7 entered with Z as found, $046410 the update call itself.
TEST(ReleaseFlight, EntriesAtTheBranchAndTheCall) {
    Flight f;
    set_ccr(f.m, 0x00);  // Z clear, as if bit 7 were set: the launch
    f.m.a(7) -= 4;
    f.m.run_block(0x04640C);
    EXPECT_EQ(f.m.pc(), CREATE_TASK);
    Flight g;
    g.m.a(7) -= 4;
    g.m.run_block(0x046410);
    EXPECT_EQ(g.m.pc(), UPDATE_FIGHTER);
    EXPECT_EQ(g.m.read32(g.m.a(7)), 0x046416u);
}

}  // namespace
