// set_motion_from_step_table: the child's row (+182) and step (+164) pick 12 bytes of the table
// behind the routine; gravity and vertical speed are stored, the horizontal speed goes to the
// facing setter in D0, with A0 just past the step, A3 = +152 and D1 = the step.
#include <gtest/gtest.h>

#include <cstdint>

#include "linked_object_fixture.h"

namespace {

using namespace block6;

constexpr uint32_t SET_MOTION = 0x04CC40;

TEST(StepTableMotion, ReadsTheRowAndStepOfTheChild) {
    struct Case {
        uint8_t row;
        uint16_t step;
    };
    for (const Case c : {Case{0, 0}, Case{1, 12}, Case{2, 24}, Case{3, 24}, Case{3, 0}}) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " step " << c.step);
        Block6 b;
        b.patch_step_table();
        b.m.write8(CHILD + 182, c.row);
        b.m.write16(CHILD + COUNTDOWN, c.step);
        b.m.write32(CHILD + LINKED_OBJECT, 0x00100777);
        b.m.d(1) = 0xFFFFFFFF;
        b.m.d(0) = 0xFFFFFFFF;
        b.m.a(4) = CHILD;
        ASSERT_TRUE(b.m.call(SET_MOTION));
        EXPECT_EQ(b.m.read32(CHILD + GRAVITY), Block6::step_value(c.row, c.step, 0));
        EXPECT_EQ(b.m.read32(CHILD + VSPEED), Block6::step_value(c.row, c.step, 1));
        const services::ServiceCall call = b.s.calls_to(SET_VEL_X).at(0);
        EXPECT_EQ(call.d(0), Block6::step_value(c.row, c.step, 2));
        EXPECT_EQ(call.d(1), c.step);  // zero-extended
        EXPECT_EQ(call.a(0), STEP_TABLE + 36u * c.row + c.step + 12u);
        EXPECT_EQ(call.a(3), 0x00100777u);
        EXPECT_EQ(call.return_address, 0x04CC6Cu);
    }
}

TEST(StepTableMotion, AZeroLongIsStoredAsZero) {
    Block6 b;
    b.m.patch_rom(STEP_TABLE + 36 + 12, {0, 0, 0, 0, 0, 0});
    b.m.write8(CHILD + 182, 1);
    b.m.write16(CHILD + COUNTDOWN, 12);
    b.m.write32(CHILD + GRAVITY, 0x12345678);
    b.m.write32(CHILD + VSPEED, 0x12345678);
    b.m.a(4) = CHILD;
    ASSERT_TRUE(b.m.call(SET_MOTION));
    EXPECT_EQ(b.m.read32(CHILD + GRAVITY), 0u);
    EXPECT_EQ(b.m.read32(CHILD + VSPEED), 0u);
    EXPECT_EQ(b.s.calls_to(SET_VEL_X).at(0).d(0), 0u);
    EXPECT_EQ(b.s.calls_to(SET_VEL_X).at(0).flags[FLAG_Z], 1);
}

// No bounds check: row 4 reads the 36 bytes past the table.
TEST(StepTableMotion, RowsPastTheTableAreReadAsTheyLie) {
    Block6 b;
    b.m.patch_rom(STEP_TABLE + 144, {0x0A0B, 0x0C0D, 0x1A1B, 0x1C1D, 0x2A2B, 0x2C2D});
    b.m.write8(CHILD + 182, 4);
    b.m.a(4) = CHILD;
    ASSERT_TRUE(b.m.call(SET_MOTION));
    EXPECT_EQ(b.m.read32(CHILD + GRAVITY), 0x0A0B0C0Du);
    EXPECT_EQ(b.m.read32(CHILD + VSPEED), 0x1A1B1C1Du);
    EXPECT_EQ(b.s.calls_to(SET_VEL_X).at(0).d(0), 0x2A2B2C2Du);
}

}  // namespace
