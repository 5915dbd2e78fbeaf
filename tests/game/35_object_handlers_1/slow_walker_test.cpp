// The slow walker: action $B3 or $B4 by a random bit, -0.375 per pass, removed once its X word
// is -32 or less at the start of a step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "walker_object_fixture.h"

namespace {

using namespace walker;

// Runs one pass per case, from the constructor or directly from the step, and compares the ordered
// log of actions, updates and displays with the handler left behind. The constructor runs on into
// the first step, so a creating pass can already draw or remove the object.
constexpr uint32_t CREATE = 0x0153F4, STEP = 0x015428;

TEST(SlowWalker, ConstructorStartsARandomActionAndTheStep) {
    // Bit 0 alone decides: $02 is nonzero but even, so it gives $B3 like $00.
    for (auto [random, action] : {std::pair<uint8_t, const char*>{0x00, "action B3"}, {0xFF, "action B4"}, {0x02, "action B3"}}) {
        SCOPED_TRACE(random);
        Object o;
        o.m.write32(BLOCK, CREATE);
        o.m.write32(o.at(ACCEL_X), 0x11111111);
        o.m.write16(o.at(POS_X), 100);
        o.randoms = {random};
        o.pass();
        EXPECT_EQ(o.records(), std::vector<uint32_t>{0x015BD8});
        EXPECT_EQ(o.log(), (std::vector<std::string>{action, "update", "display"}));
        EXPECT_EQ(o.m.read32(o.at(ACCEL_X)), 0u);
        // $FFFFA000 is -$6000 in 16.16, and $6000 / $10000 = 0.375.
        EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFFA000u);
        EXPECT_EQ(o.handler(), STEP);
    }
}

TEST(SlowWalker, CreatedOffScreenIsRemovedAfterItsActionStarts) {
    Object o;
    o.m.write32(BLOCK, CREATE);
    // $FFE0 is -32 as a signed word, the first position that removes.
    o.m.write16(o.at(POS_X), 0xFFE0);
    o.randoms = {1};
    o.pass();
    EXPECT_EQ(o.log(), std::vector<std::string>{"action B4"});
    EXPECT_EQ(o.handler(), REMOVE_TASK);
}

TEST(SlowWalker, StepRemovesAtMinus32) {
    struct Case {
        int16_t x;
        uint32_t handler;
        std::vector<std::string> log;
    };
    // -31 and -32 pin the limit from both sides; a removing pass leaves the log empty, with no
    // update or display.
    for (const Case& c : {Case{-32, REMOVE_TASK, {}}, Case{-31, STEP, FRAME_TAIL}, Case{-300, REMOVE_TASK, {}},
                          Case{200, STEP, FRAME_TAIL}}) {
        SCOPED_TRACE(c.x);
        Object o;
        o.m.write32(BLOCK, STEP);
        o.m.write16(o.at(POS_X), static_cast<uint16_t>(c.x));
        o.pass();
        EXPECT_EQ(o.handler(), c.handler);
        EXPECT_EQ(o.log(), c.log);
    }
}

}  // namespace
