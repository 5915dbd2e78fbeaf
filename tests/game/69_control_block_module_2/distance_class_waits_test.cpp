// Distance-class waits: what each head sets, the signed class test, the frame limits (the
// flagged wait raising done_mask first) and the second entry of the short flagged head.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Checks the waits that hold a stick position until the fighter's distance class falls to a target
// or a frame count runs out. A head writes target, stick, state and, except through the second
// flagged entry, the count, then runs its wait in the same frame. WAIT and WAIT_FLAGGED count in
// HOLD_FRAMES, WAIT_90 in COUNTDOWN. Both ways out go through the reset and then raise DONE_FLAG;
// a time-out of the flagged wait also leaves DONE_MASK at $FF.
constexpr uint32_t WAIT = 0x05D300, WAIT_TEST = 0x05D308, WAIT_FLAGGED = 0x05D316, WAIT_90 = 0x05D4AC;

// Class 3 lies above the targets 0 to 2, so no head ends at once and what it wrote can still be
// read. The counts are seen after one frame: 180 shows as 179, 9 as 8 and 90 as 89.
TEST(DistanceClassWaits, TheHeadsSetTheirTargetStickAndLimitAndWaitAtOnce) {
    struct Case {
        uint32_t head;
        uint8_t class_limit, stick;
        uint32_t state;
        uint32_t counter;
        uint16_t left;
    };
    for (const Case& k : {Case{0x05D244, 0, 0, WAIT, cb::HOLD_FRAMES, 179}, Case{0x05D260, 1, 0, WAIT, cb::HOLD_FRAMES, 179},
                          Case{0x05D27C, 2, 0, WAIT, cb::HOLD_FRAMES, 179}, Case{0x05D2B4, 0, 5, WAIT, cb::HOLD_FRAMES, 179},
                          Case{0x05D2CE, 1, 5, WAIT, cb::HOLD_FRAMES, 179}, Case{0x05D2E8, 2, 5, WAIT, cb::HOLD_FRAMES, 179},
                          Case{0x05D298, 2, 0, WAIT_FLAGGED, cb::HOLD_FRAMES, 8}, Case{0x05D47E, 0, 3, WAIT_90, cb::COUNTDOWN, 89},
                          Case{0x05D486, 1, 3, WAIT_90, cb::COUNTDOWN, 89}, Case{0x05D48E, 2, 3, WAIT_90, cb::COUNTDOWN, 89}}) {
        SCOPED_TRACE(k.head);
        CommandStateMachine c;
        c.set_cb8(cb::DISTANCE_CLASS, 3);
        c.set_cb8(cb::NOTED_CLASS, 0x44);
        // If the wait read this stale $55 (85), class 3 would count as met and the sequence would
        // end.
        c.set_cb8(cb::CLASS_LIMIT, 0x55);  // the head writes it before the wait reads it
        c.set_cb8(cb::CHOICE, 0x66);
        c.set_cb8(cb::STICK, 9);
        c.set_cb8(cb::STICK - 1, 0x66);  // its neighbours stay
        c.set_cb8(cb::BUTTONS, 0x77);
        ASSERT_TRUE(c.state(k.head));
        EXPECT_EQ(c.cb8(cb::STICK - 1), 0x66);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 0x77);
        EXPECT_FALSE(c.ended());
        EXPECT_EQ(c.cb8(cb::CLASS_LIMIT), k.class_limit);
        EXPECT_EQ(c.cb8(cb::CHOICE), 0x66);
        EXPECT_EQ(c.cb8(cb::STICK), k.stick);
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_EQ(c.cb16(k.counter), k.left);
        // Only the heads that lead to WAIT_90 note the class; the others must leave the $44 alone.
        EXPECT_EQ(c.cb8(cb::NOTED_CLASS), k.state == WAIT_90 ? 3 : 0x44);
    }
}

// Unlike the command pick, which ends at or above its target, these waits end at or below it.
// Signed bytes decide: class $80 (-128) meets target 0, yet class 0 does not meet target $80. An
// unsigned test would turn both round.
TEST(DistanceClassWaits, TheWaitEndsOnceTheClassIsAtOrBelowTheTargetSigned) {
    struct Case {
        uint8_t class_limit, distance_class;
        bool ends;
    };
    for (const Case& k : {Case{1, 2, false}, Case{1, 1, true}, Case{1, 0, true}, Case{0, 0x80, true},
                          Case{2, 0xFF, true}, Case{0, 4, false}, Case{0x80, 0, false}}) {
        for (uint32_t wait : {WAIT, WAIT_TEST, WAIT_FLAGGED, WAIT_90}) {
            SCOPED_TRACE(testing::Message() << wait << ": " << int(k.class_limit) << " against " << int(k.distance_class));
            CommandStateMachine c;
            c.set_state(wait);
            // Both counters start at 5, far from running out, so the class alone can end the wait;
            // DONE_MASK must then stay 0 even for the flagged one.
            c.set_cb16(cb::HOLD_FRAMES, 5);
            c.set_cb16(cb::COUNTDOWN, 5);
            c.set_cb8(cb::CLASS_LIMIT, k.class_limit);
            c.set_cb8(cb::DISTANCE_CLASS, k.distance_class);
            ASSERT_TRUE(c.state(wait));
            EXPECT_EQ(c.ended(), k.ends);
            EXPECT_EQ(c.cb8(cb::DONE_MASK), 0);
        }
    }
}

// The frame that brings the count to 0 is the one that ends the wait: 2 goes to 1 and waits, 1
// goes to 0 and ends. A start of 90 thus lasts 90 frames here, where the command pick's time-out
// comes on frame 91.
TEST(DistanceClassWaits, TheFrameLimitEndsTheWaitAndOnlyTheFlaggedOneRaisesDoneMask) {
    struct Case {
        uint32_t wait, counter;
        uint8_t done_mask;
    };
    for (const Case& k : {Case{WAIT, cb::HOLD_FRAMES, 0}, Case{WAIT_FLAGGED, cb::HOLD_FRAMES, 0xFF},
                          Case{WAIT_90, cb::COUNTDOWN, 0}}) {
        SCOPED_TRACE(k.wait);
        CommandStateMachine c;
        c.set_state(k.wait);
        c.set_cb8(cb::CLASS_LIMIT, 0);
        c.set_cb8(cb::DISTANCE_CLASS, 3);
        c.set_cb16(cb::HOLD_FRAMES, 2);
        c.set_cb16(cb::COUNTDOWN, 2);
        ASSERT_TRUE(c.state(k.wait));
        EXPECT_FALSE(c.ended());
        ASSERT_TRUE(c.state(k.wait));
        EXPECT_TRUE(c.ended());
        EXPECT_EQ(c.cb8(cb::DONE_MASK), k.done_mask);
    }
}

// The end's writes in their order: the reset, stood in to record done_mask and done_flag as it
// finds them, must see the flagged time-out's done_mask already raised and done_flag not yet.
TEST(DistanceClassWaits, TheFlaggedTimeOutRaisesDoneMaskBeforeTheResetAndDoneFlagAfterIt) {
    struct Case {
        uint32_t entry;
        uint16_t frames;
        uint8_t distance_class, done_mask;
    };
    // The third row ends the flagged wait by its class with 5 frames left, so DONE_MASK stays down
    // there.
    for (const Case& k : {Case{WAIT_FLAGGED, 1, 3, 0xFF}, Case{0x05D29E, 1, 3, 0xFF}, Case{WAIT_FLAGGED, 5, 0, 0},
                          Case{WAIT, 1, 3, 0}, Case{WAIT_90, 1, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << k.entry << " with " << k.frames << " frames left");
        CommandStateMachine c;
        // Two bytes are watched because DONE_MASK (29) and DONE_FLAG (30) are neighbours.
        c.s.stand_in_watching(RESET_CONTROL_BLOCK, BLOCK_0 + cb::DONE_MASK, 2, reset_effect);
        c.set_state(k.entry);
        c.set_cb8(cb::CLASS_LIMIT, 0);
        c.set_cb8(cb::DISTANCE_CLASS, k.distance_class);
        c.set_cb16(cb::HOLD_FRAMES, k.frames);
        c.set_cb16(cb::COUNTDOWN, k.frames);
        // $5A is neither the reset's 0 nor the end's $FF, so seeing it at the reset proves that
        // DONE_FLAG had not been written yet.
        c.set_cb8(cb::DONE_FLAG, 0x5A);
        ASSERT_TRUE(c.state(k.entry));
        EXPECT_TRUE(c.ended());
        // Comparing with a list of one value also requires that the reset ran exactly once.
        EXPECT_EQ(c.s.watched8(RESET_CONTROL_BLOCK, BLOCK_0 + cb::DONE_MASK), std::vector<uint8_t>{k.done_mask});
        EXPECT_EQ(c.s.watched8(RESET_CONTROL_BLOCK, BLOCK_0 + cb::DONE_FLAG), std::vector<uint8_t>{0x5A});
        EXPECT_EQ(c.cb8(cb::DONE_MASK), k.done_mask);  // the reset keeps it
    }
}

// $05D29E lies 6 bytes into the flagged head at $05D298 and skips the load of the count, so
// whatever HOLD_FRAMES held before decides how long the wait lasts.
TEST(DistanceClassWaits, TheSecondFlaggedEntryKeepsTheCountItFinds) {
    CommandStateMachine c;
    c.set_cb8(cb::DISTANCE_CLASS, 3);
    c.set_cb16(cb::HOLD_FRAMES, 1);
    ASSERT_TRUE(c.state(0x05D29E));
    EXPECT_TRUE(c.ended());
    EXPECT_EQ(c.cb8(cb::DONE_MASK), 0xFF);

    // A count of 0 is no time-out: it wraps to $FFFF and the wait goes on, since only a result of
    // 0 ends it.
    CommandStateMachine w;
    w.set_cb8(cb::DISTANCE_CLASS, 3);
    w.set_cb16(cb::HOLD_FRAMES, 0);
    ASSERT_TRUE(w.state(0x05D29E));
    EXPECT_FALSE(w.ended());
    EXPECT_EQ(w.cb16(cb::HOLD_FRAMES), 0xFFFF);
    EXPECT_EQ(w.state_long(), WAIT_FLAGGED);
}

TEST(DistanceClassWaits, AHeadWhoseTargetIsMetEndsInItsOwnFrame) {
    CommandStateMachine c;
    c.set_cb8(cb::DISTANCE_CLASS, 0);
    // The block leaves by the call to the reset, before the reset has run, so the head's own
    // writes and the pushed return address can still be read.
    Block b = c.block(0x05D2B4);
    EXPECT_EQ(b.next_pc, RESET_CONTROL_BLOCK);
    EXPECT_EQ(c.pushed(), END_RETURN);
    EXPECT_EQ(c.cb8(cb::STICK), 5);  // written before the end clears it
}

}  // namespace
