// Scene set 11 figure: the starter's globals and task, then the figure's three handlers: set up
// and not drawn, then latch the slot mask once and draw, then only update and draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/scene_and_menu_services.h"

namespace {

using namespace stage_objects;
using namespace scene_menu;

constexpr uint32_t START = 0x01BBB6, FIGURE_INIT = 0x01BBE2, FIGURE_LATCH = 0x01BC04, FIGURE = 0x01BC16;
constexpr uint32_t RECORD = 0x01BC24;
constexpr uint32_t FLOW = 0x100600;

TEST(SceneSet11Figure, StarterSetsTheScreenAndCreatesTheFigure) {
    GameMachine m;
    SceneServices s;
    s.install(m);
    m.write8(SCREEN_STATE, 0);
    m.write8(BYTE_104198, 0);
    // A4 holds the starting task, and the figure's creation record must name it as the parent.
    m.a(4) = FLOW;
    ASSERT_TRUE(m.call(START));
    EXPECT_EQ(m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(s.palette_sets, (std::vector<uint16_t>{11}));
    EXPECT_EQ(m.read8(BYTE_104198), 0xF0);
    EXPECT_EQ(s.created(), (std::vector<Created>{{FIGURE_INIT, 0x8000, FLOW}}));
}

TEST(SceneSet11Figure, FigureIsFirstDrawnOnItsSecondPassAndLatchesTheMaskOnce) {
    GameMachine m;
    SceneServices s;
    object_machine(m, s);
    m.write8(TASK + OBJECT_FLAGS, 0);
    m.write32(TASK + HANDLER, FIGURE_INIT);
    // Runs whichever handler the previous pass stored, so the order of the passes is itself under
    // test. A4 is loaded again for each call.
    auto pass = [&] {
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    };
    m.write8(SLOT_MASK, 0x03);
    m.write8(SLOT_MASK_LATCHED, 0x00);
    pass();
    EXPECT_EQ(s.records(), (std::vector<uint32_t>{RECORD}));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x46}));
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(s.count(UPDATE) + s.count(DISPLAY), 0);
    EXPECT_EQ(m.read8(SLOT_MASK_LATCHED), 0x00);
    EXPECT_EQ(m.read32(TASK + HANDLER), FIGURE_LATCH);

    pass();
    EXPECT_EQ(m.read8(SLOT_MASK_LATCHED), 0x03);
    // The copy is taken before bit 7 is set: 0x03 goes to the latched byte unchanged, then the
    // mask becomes 0x03 | 0x80 = 0x83.
    EXPECT_EQ(m.read8(SLOT_MASK), 0x83);
    EXPECT_EQ(s.count(UPDATE), 1);
    EXPECT_EQ(s.count(DISPLAY), 1);
    EXPECT_EQ(m.read32(TASK + HANDLER), FIGURE);

    // Bit 7 is clear here, so a second latch would show as 0x11 in the latched byte and 0x91 in
    // the mask.
    m.write8(SLOT_MASK, 0x11);  // another task changes the mask later
    pass();
    pass();
    EXPECT_EQ(m.read8(SLOT_MASK_LATCHED), 0x03);
    EXPECT_EQ(m.read8(SLOT_MASK), 0x11);
    EXPECT_EQ(s.count(UPDATE), 3);
    EXPECT_EQ(s.count(DISPLAY), 3);
    EXPECT_EQ(s.actions().size(), 1u);
    EXPECT_EQ(m.read32(TASK + HANDLER), FIGURE);
}

}  // namespace
