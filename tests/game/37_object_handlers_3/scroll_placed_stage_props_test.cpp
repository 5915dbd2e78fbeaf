// The scroll-placed props: first place below the lower threshold, second above the upper, and
// neither moved nor drawn in between (signed compares of the layer scroll word).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "37_object_handlers_3/ambient_d_figure_services.h"

namespace {

using namespace ambient_d_figures;

// What one pass should leave in the block; for a hidden prop, or a field the prop does not set,
// the expected value is the marker written beforehand.
struct Place { bool drawn; uint16_t x, y; uint8_t facing; };

// `scroll_word` is the address of the layer scroll word this prop should read: prop 1 follows the
// first layer, props 2 and 3 the third.
struct PropCase { uint32_t handler; uint32_t scroll_word; int16_t scroll; Place place; };

constexpr uint32_t PROP_1 = 0x019D1E, PROP_2 = 0x019D7E, PROP_3 = 0x019DE6;
constexpr uint32_t FIRST_LAYER = 0x100A4C, THIRD_LAYER = 0x100A54;
// These markers differ from every coordinate and facing a prop stores, so an untouched field can
// be told from a written one.
constexpr uint16_t KEEP_X = 0x1111, KEEP_Y = 0x2222;
constexpr uint8_t KEEP_FACING = 0x55;

TEST(ScrollPlacedProps, ThresholdsChooseThePlaceOrHideTheProp) {
    const Place hidden{false, KEEP_X, KEEP_Y, KEEP_FACING};
    // Each threshold is tested on both sides. Prop 1 hides at 272 alone, prop 2 from 113 to 248
    // and prop 3 from 192 to 326, ends included. Only prop 1 sets the facing, and it leaves Y as
    // it was. In the overflow rows the sign of the 16-bit difference misleads: -0x8000 - 113 wraps
    // to +32655, yet the scroll is below the threshold, so the compare has to take overflow into
    // account.
    const PropCase cases[] = {
        {PROP_1, FIRST_LAYER, 271, {true, 240, KEEP_Y, 0x80}},   {PROP_1, FIRST_LAYER, 272, hidden},
        {PROP_1, FIRST_LAYER, 273, {true, 624, KEEP_Y, 0x00}},   {PROP_1, FIRST_LAYER, -0x8000, {true, 240, KEEP_Y, 0x80}},
        {PROP_2, THIRD_LAYER, 112, {true, 81, 100, KEEP_FACING}}, {PROP_2, THIRD_LAYER, 113, hidden},
        {PROP_2, THIRD_LAYER, 248, hidden},                      {PROP_2, THIRD_LAYER, 249, {true, 580, 80, KEEP_FACING}},
        {PROP_2, THIRD_LAYER, -1, {true, 81, 100, KEEP_FACING}},  {PROP_3, THIRD_LAYER, 191, {true, 160, 176, KEEP_FACING}},
        {PROP_3, THIRD_LAYER, 192, hidden},                      {PROP_3, THIRD_LAYER, 326, hidden},
        {PROP_3, THIRD_LAYER, 327, {true, 678, 102, KEEP_FACING}}, {PROP_3, THIRD_LAYER, -0x7000, {true, 160, 176, KEEP_FACING}},
        // Scroll words whose subtraction of a threshold overflows: still the first place.
        {PROP_2, THIRD_LAYER, -0x8000, {true, 81, 100, KEEP_FACING}}, {PROP_3, THIRD_LAYER, -0x8000, {true, 160, 176, KEEP_FACING}},
        {PROP_3, THIRD_LAYER, -0x7FC1, {true, 160, 176, KEEP_FACING}},
    };
    for (const PropCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << std::dec << " scroll " << c.scroll);
        GameMachine m;
        AmbientServices s;
        ambient_machine(m, s);
        m.write16(c.scroll_word, static_cast<uint16_t>(c.scroll));
        // The other layer's word on the other side of every threshold shows which one is read.
        m.write16(c.scroll_word == FIRST_LAYER ? THIRD_LAYER : FIRST_LAYER, static_cast<uint16_t>(c.scroll > 200 ? 0 : 400));
        m.write16(TASK + POS_X, KEEP_X);
        // Nonzero fractions reveal a store that is too wide: writing the place as a long would
        // replace 0x1234 and 0x5678, while a word store leaves them.
        m.write16(TASK + POS_X + 2, 0x1234);
        m.write16(TASK + POS_Y, KEEP_Y);
        m.write16(TASK + POS_Y + 2, 0x5678);
        m.write8(TASK + FACING, KEEP_FACING);
        m.write32(TASK + HANDLER, c.handler);
        run_pass(m);
        EXPECT_EQ(s.count(UPDATE), c.place.drawn ? 1 : 0);
        EXPECT_EQ(s.count(DISPLAY), c.place.drawn ? 1 : 0);
        EXPECT_EQ(m.read16(TASK + POS_X), c.place.x);
        EXPECT_EQ(m.read16(TASK + POS_Y), c.place.y);
        EXPECT_EQ(m.read8(TASK + FACING), c.place.facing);
        EXPECT_EQ(m.read16(TASK + POS_X + 2), 0x1234) << "fractions stay";
        EXPECT_EQ(m.read16(TASK + POS_Y + 2), 0x5678);
        // The handler stays even when the prop is hidden, so the prop is not removed and a later
        // pass can place it again once the scroll leaves the gap.
        EXPECT_EQ(m.read32(TASK + HANDLER), c.handler);
    }
}

TEST(ScrollPlacedProps, SetUpInitialisesStartsTheActionAndPlacesAtOnce) {
    // Set-up does not end its pass after installing the handler; it runs on into the placing code,
    // so a prop created in view appears without a pass of delay.
    struct Case { uint32_t init, handler, record; uint16_t action; uint32_t scroll_word; };
    for (const Case& c : {Case{0x019D00, PROP_1, 0x019E98, 0xC5, FIRST_LAYER}, Case{0x019D60, PROP_2, 0x019EA6, 0x27, THIRD_LAYER},
                          Case{0x019DC8, PROP_3, 0x019EB4, 0x28, THIRD_LAYER}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.init);
        GameMachine m;
        AmbientServices s;
        ambient_machine(m, s);
        // Scroll 0 is below all three lower thresholds (272, 113 and 192), so each prop takes its
        // first place and one display is expected.
        m.write16(c.scroll_word, 0);
        m.write32(TASK + HANDLER, c.init);
        run_pass(m);
        EXPECT_EQ(s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK + HANDLER), c.handler);
        EXPECT_EQ(s.count(DISPLAY), 1) << "the handler's rule applies on the set-up pass";
    }
}

}  // namespace
