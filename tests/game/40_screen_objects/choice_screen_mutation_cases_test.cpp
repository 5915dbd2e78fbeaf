// Cases that the mutation runs over the choice screen's controller showed to be needed: the
// button test takes bits 4-7 of D6 only, whatever the upper byte of D6 holds when the handler
// runs (read_player_input_by_slot writes only its low byte); the delay ends on the borrow of its
// count alone, not on a count that is merely negative.
#include <gtest/gtest.h>

#include <cstdint>

#include "40_screen_objects/choice_screen_controller_services.h"

namespace {

using namespace choice_screen;

TEST(ChoiceScreenInputMutationCases, ButtonTestIgnoresTheUpperByteOfD6) {
    for (uint32_t upper : {0x0000FF00u, 0x00000100u, 0xFFFF0F00u}) {
        SCOPED_TRACE(upper);
        Controller t(0x020058);
        t.m.write8(TASK + SLOT_INDEX, 0);
        t.m.write16(TASK + CURSOR, 2);
        t.m.write8(ARCADE_MODE, 0);
        t.input(0, 0, 0, 0);
        t.m.d(6) = upper;
        t.pass();
        EXPECT_EQ(t.handler(), 0x020058u) << "no button, no choice";
        EXPECT_TRUE(t.s.sounds.empty());
        EXPECT_EQ(t.m.d(6) & 0xFFFF, 0u) << "D6.w keeps the newly pressed buttons A-D only";
    }
}

TEST(ChoiceScreenOpeningMutationCases, DelayEndsOnTheBorrowNotOnANegativeCount) {
    struct Case {
        uint16_t count, count_after;
        bool ends;
    };
    for (const Case& c : {Case{0x8000, 0x7FFF, false}, Case{0xFFFF, 0xFFFE, false}, Case{0x8001, 0x8000, false},
                          Case{0x0001, 0x0000, false}, Case{0x0000, 0xFFFF, true}}) {
        SCOPED_TRACE(c.count);
        Controller t(0x020026);
        t.m.write16(TASK + COUNTDOWN, c.count);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), c.count_after);
        EXPECT_EQ(t.handler(), c.ends ? 0x02003Cu : 0x020026u);
        EXPECT_EQ(t.m.read16(TASK + PHASE), c.ends ? 0xFFDC : 0);
    }
}

}  // namespace
