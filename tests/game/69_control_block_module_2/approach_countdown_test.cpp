// The approach countdown: the heads' set-up and the end on the target class (signed) or on the
// 90th run.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// The heads store this address as the state, and each later run enters here.
constexpr uint32_t APPROACH = 0x05D59A;

TEST(ApproachCountdown, TheHeadsHoldStick4AndNoteTheClass) {
    for (uint32_t head : {0x05D56Cu, 0x05D574u, 0x05D57Cu}) {
        // The heads lie 8 bytes apart, one per limit: 0x05D574 - 0x05D56C is 8, hence limit 1.
        uint8_t class_limit = static_cast<uint8_t>((head - 0x05D56C) / 8);
        SCOPED_TRACE(class_limit);
        CommandStateMachine c;
        c.set_cb8(cb::CLASS_LIMIT, 0x55);
        // Class 3 is above each head's limit of 0, 1 or 2, so the approach cannot end during the
        // head's own call.
        c.set_cb8(cb::DISTANCE_CLASS, 3);
        ASSERT_TRUE(c.state(head));
        EXPECT_EQ(c.cb8(cb::CLASS_LIMIT), class_limit);
        EXPECT_EQ(c.cb8(cb::STICK), 4);
        // The head's call already counts as one run, leaving 89 of 90.
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), 89);
        EXPECT_EQ(c.cb8(cb::NOTED_CLASS), 3);
        EXPECT_EQ(c.state_long(), APPROACH);
    }
}

TEST(ApproachCountdown, ItEndsOnceClassLimitIsAtLeastTheClassSigned) {
    struct Case {
        uint8_t class_limit, distance_class;
        bool ends;
    };
    // As signed bytes 0x80 is -128 and 0xFF is -1, so both are within any of the limits and end
    // the approach at once.
    for (const Case& k : {Case{0, 0, true}, Case{0, 1, false}, Case{2, 1, true}, Case{1, 2, false},
                          Case{0, 0x80, true}, Case{2, 0xFF, true}}) {
        SCOPED_TRACE(testing::Message() << int(k.class_limit) << " against " << int(k.distance_class));
        CommandStateMachine c;
        c.set_state(APPROACH);
        c.set_cb16(cb::COUNTDOWN, 10);
        c.set_cb8(cb::CLASS_LIMIT, k.class_limit);
        c.set_cb8(cb::DISTANCE_CLASS, k.distance_class);
        c.set_cb8(cb::STICK, 4);
        ASSERT_TRUE(c.state(APPROACH));
        EXPECT_EQ(c.ended(), k.ends);
        if (!k.ends) {
            EXPECT_EQ(c.cb8(cb::STICK), 4);
        }
    }
}

TEST(ApproachCountdown, TheNinetiethRunEndsAndACountOfZeroWraps) {
    CommandStateMachine c;
    c.set_cb8(cb::DISTANCE_CLASS, 3);
    ASSERT_TRUE(c.state(0x05D574));
    // The head's call is the first run; 89 more bring the count from 89 to 0. Class 3 stays above
    // limit 1, so only the count can end it.
    int runs = 1;
    while (!c.ended() && runs < 100) {
        ASSERT_TRUE(c.state(APPROACH));
        ++runs;
    }
    EXPECT_EQ(runs, 90);

    CommandStateMachine w;
    w.set_state(APPROACH);
    w.set_cb8(cb::DISTANCE_CLASS, 3);
    // The end is tested after the subtraction, so 0 becomes 0xFFFF and the approach goes on.
    w.set_cb16(cb::COUNTDOWN, 0);
    ASSERT_TRUE(w.state(APPROACH));
    EXPECT_FALSE(w.ended());
    EXPECT_EQ(w.cb16(cb::COUNTDOWN), 0xFFFF);
}

}  // namespace
