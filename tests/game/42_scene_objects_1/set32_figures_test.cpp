// The figures of scene set 32: record, action with bit 6, the fighter's kind and flag byte, the
// changes for fighters above 3 (signed), byte +112, and the hand-over to scene_figure_handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t FIGURE_HANDLER = 0x0258BA;

// What one first handler must leave in the figure for a given fighter word; at_72 tells whether it
// overwrites the Y position with 72.
struct FigureCase {
    uint32_t first;
    uint16_t fighter;
    uint32_t record;
    uint16_t action;
    bool at_72;
    int byte_112;  // -1: the record's value kept
};

TEST(Set32Figures, FirstHandlers) {
    // Fighter 4 raises the action by 4 (0xD9 to 0xDD, 0xDA to 0xDE) and moves the figure to Y 72.
    // 0xFFFF and 0x8000 are negative as signed words, so they behave like fighter 3; an unsigned
    // compare would fail these rows.
    const FigureCase cases[] = {
        {0x02456E, 3, 0x024654, 0x00D9, false, 0x80}, {0x02456E, 4, 0x024654, 0x00DD, true, 0x80},
        {0x02456E, 0xFFFF, 0x024654, 0x00D9, false, 0x80}, {0x0245AA, 3, 0x024654, 0x00DA, false, -1},
        {0x0245AA, 4, 0x024654, 0x00DE, true, -1}, {0x0245AA, 0x8000, 0x024654, 0x00DA, false, -1},
        {0x0245E0, 2, 0x024646, 0x00DC, false, 0x80}, {0x024608, 2, 0x024638, 0x00DB, false, -1},
    };
    for (const FigureCase& c : cases) {
        Scene t;
        t.m.write16(FIGHTER_INDEX, c.fighter);
        // Seeds for byte +112 and Y that no handler writes, so a kept value can be told from a
        // stored one.
        t.m.write8(FIGURE + 112, 0x3C);
        t.m.write16(FIGURE + POS_Y, 0x0011);
        t.m.write32(FIGURE, c.first);
        t.pass(FIGURE);
        SCOPED_TRACE(c.first + c.fighter);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read16(FIGURE + POS_Y), c.at_72 ? 72 : 0x0011);
        EXPECT_EQ(t.m.read8(FIGURE + 112), c.byte_112 < 0 ? 0x3C : c.byte_112);
        EXPECT_EQ(t.handler(FIGURE), FIGURE_HANDLER);
        // The first handler only sets up; the figure is not displayed in that turn.
        EXPECT_EQ(t.s.count(DISPLAY), 0);
    }
}

TEST(Set32Figures, FighterFigureShowsTheFighter) {
    // The flag byte has 0x80 added, not ORed: 0x85 + 0x80 = 0x105, which wraps to 0x05, while an
    // OR would leave 0x85.
    for (uint8_t flags : {0x05, 0x85, 0x00}) {
        Scene t;
        t.m.write16(FIGHTER_INDEX, 9);
        t.m.write8(FIGHTER_FLAGS, flags);
        t.m.write32(FIGURE, 0x02453A);
        t.pass(FIGURE);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x02462A});
        EXPECT_EQ(t.m.read16(FIGURE + 16), 9);
        EXPECT_EQ(t.m.read8(FIGURE + 112), static_cast<uint8_t>(flags + 0x80));
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0022});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.handler(FIGURE), FIGURE_HANDLER);
    }
}

// The resume copy from the setting of bit 6 keeps the D0 it is entered with.
TEST(Set32Figures, SecondFigureFromTheFlagBit) {
    // The call enters past the code that loads the registers, so the test supplies them: A4 the
    // figure, A0 its flag byte for bit 6, D0 the action number. Byte +112 is set after this entry
    // and still becomes 0x80.
    Scene t;
    t.m.a(4) = FIGURE;
    t.m.a(0) = FIGURE + OBJECT_FLAGS;
    t.m.d(0) = 0x0123;
    ASSERT_TRUE(t.m.call(0x024592));
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0123});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read8(FIGURE + 112), 0x80);
}

}  // namespace
