// The rising drifters: five constructors from their own records, still for animation frames
// 0-4, then velocities from two angle tables, removal once the height word reaches 256.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "37_object_handlers_3/ambient_d_figure_services.h"

namespace {

using namespace ambient_d_figures;

constexpr uint32_t HANDLER_ADDR = 0x01983A, DRIFT_STEP = 0x01985E, ANGLES = 0x01989A;
// Both tables are indexed by frame - 5, so their six entries cover frames 5 to 10.
const std::vector<uint8_t> VERTICAL = {0x40, 0x48, 0x50, 0x58, 0x60, 0x68}, HORIZONTAL = {0x00, 0x10, 0x20, 0x30, 0x38, 0x3C};

struct Drifter : ::testing::Test {
    GameMachine m;
    AmbientServices s;
    void SetUp() override {
        ambient_machine(m, s);
        std::vector<uint8_t> bytes = VERTICAL;
        bytes.insert(bytes.end(), HORIZONTAL.begin(), HORIZONTAL.end());
        // The horizontal angles must follow the vertical ones directly. The twelve bytes run from
        // 0x01989A up to 0x0198A6, where the first constructor's record starts, so a longer table
        // would overwrite that record.
        m.patch_rom(ANGLES, byte_words(bytes));
    }
};

TEST_F(Drifter, EachConstructorUsesItsRecordAndWaitsAPassBeforeMoving) {
    // The two arrays run in parallel: constructors lie 32 bytes apart and their records 14 bytes
    // apart.
    const uint32_t ctors[] = {0x01979A, 0x0197BA, 0x0197DA, 0x0197FA, 0x01981A};
    const uint32_t records[] = {0x0198A6, 0x0198B4, 0x0198C2, 0x0198D0, 0x0198DE};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        // One machine serves all five rounds, so the service log is replaced and installed again;
        // otherwise the records and actions compared below would pile up from earlier
        // constructors.
        s = {};
        ambient_machine(m, s);
        m.write8(TASK + OBJECT_FLAGS, 0);
        m.d(0) = 0;
        m.write32(TASK + HANDLER, ctors[i]);
        run_pass(m);
        EXPECT_EQ(s.records(), std::vector<uint32_t>{records[i]});
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{9});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK + HANDLER), HANDLER_ADDR);
        // The constructor only leaves the handler in the block. Moving and drawing start when the
        // next pass dispatches it.
        EXPECT_EQ(s.count(UPDATE) + s.count(DISPLAY), 0);
    }
}

TEST_F(Drifter, FramesBelowFiveKeepTheVelocitiesLaterFramesFollowTheTables) {
    for (uint8_t frame : {0, 4}) {
        m.write8(TASK + FRAME_COUNTER, frame);
        // Two different marker velocities show both that the step stores nothing on these frames
        // and that it does not mix up the two fields.
        m.write32(TASK + VEL_X, 0x11111111);
        m.write32(TASK + VEL_HEIGHT, 0x22222222);
        ASSERT_TRUE(m.call(DRIFT_STEP));
        EXPECT_EQ(m.read32(TASK + VEL_X), 0x11111111u);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0x22222222u);
    }
    // Facing is added to the horizontal angle only. Frame 7 takes index 2: the height velocity
    // uses angle 0x50 for both facings, while the X velocity uses 0x20 unmirrored and 0xA0
    // mirrored.
    for (uint8_t facing : {0x00, 0x80}) {
        for (uint8_t frame : {5, 7, 10}) {
            SCOPED_TRACE(testing::Message() << int(frame) << " facing " << int(facing));
            m.write8(TASK + FRAME_COUNTER, frame);
            m.write8(TASK + FACING, facing);
            ASSERT_TRUE(m.call(DRIFT_STEP));
            const int i = frame - 5;
            EXPECT_EQ(static_cast<int32_t>(m.read32(TASK + VEL_HEIGHT)), times_sin(0x20000, VERTICAL[i]));
            EXPECT_EQ(static_cast<int32_t>(m.read32(TASK + VEL_X)),
                      times_cos(0x18000, static_cast<uint8_t>(HORIZONTAL[i] + facing)));
        }
    }
}

TEST_F(Drifter, HeightOf256EndsTheDrifterWithoutDrawingIt) {
    struct Case { int16_t height; uint32_t handler; int drawn; };
    // The height word is compared as signed: -5 is stored as 0xFFFB, which an unsigned compare
    // with 256 would take for a finished drifter. The limit itself already ends it, so 255 is the
    // last whole height drawn.
    for (const Case& c : {Case{255, HANDLER_ADDR, 1}, Case{256, 0x001326, 0}, Case{-5, HANDLER_ADDR, 1}, Case{0x7FFF, 0x001326, 0}}) {
        SCOPED_TRACE(c.height);
        s = {};
        ambient_machine(m, s);
        m.write32(TASK + HANDLER, HANDLER_ADDR);
        m.write16(TASK + HEIGHT, static_cast<uint16_t>(c.height));
        m.write16(TASK + HEIGHT + 2, c.drawn ? 0x7FFF : 0);  // the other answer, were it compared
        run_pass(m);
        EXPECT_EQ(m.read32(TASK + HANDLER), c.handler);
        // The height is tested before the move, so the ending pass skips the update as well as the
        // display.
        EXPECT_EQ(s.count(UPDATE), c.drawn);
        EXPECT_EQ(s.count(DISPLAY), c.drawn);
    }
}

}  // namespace
