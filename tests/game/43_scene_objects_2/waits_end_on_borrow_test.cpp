// Every wait of these scenes ends on the borrow of its count (the word was 0), not on its sign:
// counts of $8000 and $FFFF, negative as signed words, keep each state waiting for another pass.
#include <gtest/gtest.h>

#include <cstdint>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

// Each case gets a new Controller whose block is placed directly in the waiting state, so one pass
// runs one decrement. The two counts catch different wrong tests: $FFFF becomes $FFFE, still
// negative, which a test of the result's sign would take as the end; $8000 becomes $7FFF, which a
// signed test of the count before the decrement would let through.
TEST(SceneWaits, EndOnTheBorrowNotOnTheSign) {
    struct Case {
        // count is a full address, not an offset from block, because two rows name $108016
        // directly.
        uint32_t state, block, count;
    };
    const Case cases[] = {
        {0x025BE8, MASTER, MASTER + COUNTDOWN}, {0x025C36, MASTER, MASTER + COUNTDOWN},
        {0x025C84, MASTER, MASTER + COUNTDOWN}, {0x025D40, MASTER, MASTER + COUNTDOWN},
        {0x026214, MASTER, MASTER + COUNTDOWN}, {0x026252, MASTER, MASTER + COUNTDOWN},
        {0x02628A, MASTER, MASTER + COUNTDOWN}, {0x0262C0, MASTER, MASTER + COUNTDOWN},
        {0x026318, MASTER, MASTER + COUNTDOWN}, {0x026462, MASTER, MASTER + COUNTDOWN},
        {0x0264D0, MASTER, MASTER + COUNTDOWN}, {0x026510, MASTER, MASTER + COUNTDOWN},
        {0x0265B6, MASTER, MASTER + COUNTDOWN}, {0x0265F0, MASTER, MASTER + COUNTDOWN},
        {0x02665A, MASTER, MASTER + COUNTDOWN}, {0x026AD0, MASTER, 0x108016},
        {0x026AEE, MASTER, 0x108016},           {0x026BD2, MASTER, MASTER + COUNTDOWN},
        {0x026C04, MASTER, MASTER + COUNTDOWN}, {0x026C92, MASTER, MASTER + COUNTDOWN},
        {0x026DCC, MASTER, MASTER + COUNTDOWN}, {0x026E3E, MASTER, MASTER + COUNTDOWN},
        {0x026E78, MASTER, MASTER + COUNTDOWN}, {0x02737E, MASTER, MASTER + COUNTDOWN},
        {0x0273F0, MASTER, MASTER + COUNTDOWN}, {0x025DFC, FIGURE, FIGURE + COUNTDOWN},
        {0x026850, FIGURE, FIGURE + COUNTDOWN}, {0x026FF4, FIGURE, FIGURE + COUNTDOWN},
    };
    for (const Case& c : cases) {
        for (uint16_t count : {uint16_t{0x8000}, uint16_t{0xFFFF}}) {
            Controller t;
            t.m.write32(c.block, c.state);
            t.m.write16(c.count, count);
            t.pass(c.block);
            // An unchanged handler alone would also fit a state that did nothing, so the count
            // must have dropped by exactly one as well.
            EXPECT_EQ(t.handler(c.block), c.state) << std::hex << c.state << " " << count;
            EXPECT_EQ(t.m.read16(c.count), static_cast<uint16_t>(count - 1)) << std::hex << c.state;
        }
    }
}

}  // namespace
