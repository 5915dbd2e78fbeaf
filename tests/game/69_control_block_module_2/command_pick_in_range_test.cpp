// The command pick within a distance class: the heads' set-up, and each way a frame of
// command_pick_in_range goes (time-out, the other lane or a tie, the target class, the 30-frame
// recheck, the mode test with its mode-2 entry and the pick of a command from the type's rows).
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Runs the command pick from its three heads and straight from PICK_IN_RANGE, then checks the
// control block and the recorded calls for the way each frame went. A frame first takes one off
// COUNTDOWN; after that a class of 4 and up is judged before the target, and the target before the
// recheck. A time-out, or a class that has not grown past the noted one, leads to the mode test,
// where mode 1 goes on to ENTER_MODE_2 or to a random draw from the weight tables and the other
// modes tried end the sequence.
constexpr uint32_t PICK_IN_RANGE = 0x05D4F6;
constexpr uint32_t WEIGHTS = 0x05C4F0, CODES = 0x05C560, TIED_WEIGHTS = 0x05C528, TIED_CODES = 0x05C598;

TEST(CommandPickInRange, TheHeadsSetTheirTargetAndRunTheFirstFrame) {
    for (uint32_t head : {0x05D4C2u, 0x05D4CAu, 0x05D4D2u}) {
        // The heads lie 8 bytes apart and hold the targets 1, 2 and 3: $05D4CA gives 8 / 8 + 1 =
        // 2.
        uint8_t class_limit = static_cast<uint8_t>((head - 0x05D4C2) / 8 + 1);
        SCOPED_TRACE(class_limit);
        CommandStateMachine c;
        c.set_cb8(cb::DISTANCE_CLASS, 0);
        c.set_cb16(cb::HOLD_FRAMES, 0x5A5A);  // the bytes around the class differ from it
        c.set_cb8(cb::DISTANCE_CLASS + 1, 0x5B);
        // The stale 9 must give way to the current class, 0; a read one byte off would note $5A or
        // $5B instead.
        c.set_cb8(cb::NOTED_CLASS, 9);
        ASSERT_TRUE(c.state(head));
        EXPECT_EQ(c.cb8(cb::CLASS_LIMIT), class_limit);
        EXPECT_EQ(c.cb8(cb::STICK), 7);
        // The head runs on into the first frame, so both counts have already lost one: 90 has
        // become 89 and 30 has become 29.
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), 89);
        EXPECT_EQ(c.cb16(cb::RECHECK), 29);
        EXPECT_EQ(c.cb8(cb::NOTED_CLASS), 0);
        EXPECT_EQ(c.state_long(), PICK_IN_RANGE);
        EXPECT_FALSE(c.ended());
    }
}

// pick and pick_tied differ only in the pair of tables the draw reads; LINKED selects the tied
// pair.
enum class Outcome { stays, ends, mode_2, pick, pick_tied };

// Classes compare as signed bytes: $80 is -128 and has not grown past a noted 0, while 1 has grown
// past a noted $FF, which is -1. At a recheck a grown class waits on, but with the fighters linked
// or the class at 4 and up growth ends the sequence.
TEST(CommandPickInRange, EachFrameEndsWaitsEntersMode2OrPicksACommand) {
    struct Case {
        const char* what;
        uint16_t countdown, mode;
        uint8_t distance_class, class_limit, noted_class;
        uint16_t recheck;
        // other_lane goes into the opponent's DEPTH_LANE and turns a pick into the mode-2 entry.
        // The rows named for a grown or not grown class in the other lane leave it 0 and get there
        // through distance_class 4 or 5.
        uint8_t linked, other_lane;
        Outcome outcome;
        // Stays 5 when the frame is settled before the recheck, drops to 4 on a plain wait, and is
        // reloaded with 30 when a count of 1 runs out.
        uint16_t recheck_after;
    };
    const Case cases[] = {
        {"time-out, mode 3", 0, 3, 1, 2, 0, 5, 0, 0, Outcome::ends, 5},
        {"time-out, mode 1, other lane", 0, 1, 1, 2, 0, 5, 0, 1, Outcome::mode_2, 5},
        {"time-out, mode 1", 0, 1, 1, 2, 0, 5, 0, 0, Outcome::pick, 5},
        {"time-out, mode 1, tied", 0, 1, 1, 2, 0, 5, 1, 0, Outcome::pick_tied, 5},
        {"target reached", 5, 1, 2, 2, 0, 5, 0, 0, Outcome::ends, 5},
        {"past the target", 5, 1, 3, 2, 0, 5, 0, 0, Outcome::ends, 5},
        {"waiting", 5, 1, 1, 2, 0, 5, 0, 0, Outcome::stays, 4},
        {"a count of $8000 is no time-out", 0x8000, 1, 1, 2, 0, 5, 0, 0, Outcome::stays, 4},
        {"recheck, class grown", 5, 1, 1, 2, 0, 1, 0, 0, Outcome::stays, 30},
        {"recheck, not grown, mode 0", 5, 0, 1, 2, 1, 1, 0, 0, Outcome::ends, 30},
        {"recheck, not grown, mode 1", 5, 1, 1, 3, 2, 1, 0, 0, Outcome::pick, 30},
        {"recheck, negative class", 5, 1, 0x80, 1, 0x80, 1, 0, 0, Outcome::pick, 30},
        {"recheck, negative class against noted 0", 5, 1, 0x80, 1, 0, 1, 0, 0, Outcome::pick, 30},
        {"recheck, class 1 against a negative noted class", 5, 1, 1, 2, 0xFF, 1, 0, 0, Outcome::stays, 30},
        {"other lane, grown", 5, 1, 4, 2, 3, 5, 0, 0, Outcome::ends, 5},
        {"other lane, not grown", 5, 1, 5, 2, 5, 5, 0, 0, Outcome::pick, 5},
        {"class 4 exactly, not grown", 5, 1, 4, 2, 4, 5, 0, 0, Outcome::pick, 5},
        {"class 3 at target 3, not grown", 5, 1, 3, 3, 3, 5, 0, 0, Outcome::ends, 5},
        {"other lane, not grown, mode 2", 5, 2, 5, 2, 5, 5, 0, 0, Outcome::ends, 5},
        {"tied, grown", 5, 1, 1, 2, 0, 5, 1, 0, Outcome::ends, 5},
        {"tied, not grown", 5, 1, 1, 2, 1, 5, 1, 0, Outcome::pick_tied, 5},
        {"tied, negative class against noted 0", 5, 1, 0x80, 2, 0, 5, 1, 0, Outcome::pick_tied, 5},
        {"tied, not grown, other fighter in the other lane", 5, 1, 1, 2, 1, 5, 1, 1, Outcome::mode_2, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CommandStateMachine c;
        c.set_state(PICK_IN_RANGE);
        c.set_cb16(cb::COUNTDOWN, k.countdown);
        c.set_cb16(cb::MODE, k.mode);
        c.set_cb8(cb::DISTANCE_CLASS, k.distance_class);
        c.set_cb8(cb::CLASS_LIMIT, k.class_limit);
        c.set_cb8(cb::NOTED_CLASS, k.noted_class);
        c.set_cb16(cb::RECHECK, k.recheck);
        c.set_f8(tb::LINKED, k.linked);
        c.set_f8(tb::DEPTH_LANE, k.other_lane, OPPONENT);
        ASSERT_TRUE(c.state(PICK_IN_RANGE, {0}));
        // The cast wraps the time-out rows: 0 - 1 is $FFFF. The $8000 row steps to $7FFF and must
        // go on waiting.
        EXPECT_EQ(c.cb16(cb::COUNTDOWN), static_cast<uint16_t>(k.countdown - 1));
        EXPECT_EQ(c.cb16(cb::RECHECK), k.recheck_after);
        EXPECT_EQ(c.ended(), k.outcome == Outcome::ends);
        EXPECT_EQ(c.s.count(ENTER_MODE_2), k.outcome == Outcome::mode_2 ? 1 : 0);
        bool picks = k.outcome == Outcome::pick || k.outcome == Outcome::pick_tied;
        // Has to be an ASSERT, because the at(0) below needs a recorded draw.
        ASSERT_EQ(c.s.count(RANDOM_NIBBLE), picks ? 1 : 0);
        if (picks) {
            bool tied = k.outcome == Outcome::pick_tied;
            const services::ServiceCall draw = c.s.calls_to(RANDOM_NIBBLE).at(0);
            EXPECT_EQ(draw.a(0), (tied ? TIED_WEIGHTS : WEIGHTS) + 4);  // type 1
            EXPECT_EQ(draw.a(1), (tied ? TIED_CODES : CODES) + 4);
            EXPECT_EQ(draw.return_address, PICK_FOLLOW_UP);
        }
        if (k.outcome == Outcome::stays) {
            EXPECT_EQ(c.state_long(), PICK_IN_RANGE);
        }
    }
}

// The head's frame leaves 89, frame 90 leaves 0, and frame 91 finds that 0 and times out. Rechecks
// fall on frames 30, 60 and 90; if one of them noted the new class 1, the next would see no growth
// and end early in mode 0.
TEST(CommandPickInRange, TheTimeOutComesOnThe91stFrame) {
    CommandStateMachine c;
    c.set_cb16(cb::MODE, 0);
    c.set_cb8(cb::DISTANCE_CLASS, 0);
    ASSERT_TRUE(c.state(0x05D4CA));
    c.set_cb8(cb::DISTANCE_CLASS, 1);  // grown, still short of the target: every recheck waits on
    int frames = 1;
    // The bound of 100 stops the loop if the time-out never comes.
    while (!c.ended() && frames < 100) {
        ASSERT_TRUE(c.state(PICK_IN_RANGE));
        ++frames;
    }
    EXPECT_EQ(frames, 91);
}

TEST(CommandPickInRange, TheMode2EntryLeavesTheRoutineBeforeItsSetUp) {
    CommandStateMachine c;
    c.set_cb16(cb::COUNTDOWN, 0);
    c.set_cb16(cb::MODE, 1);
    c.set_f8(tb::DEPTH_LANE, 1, OPPONENT);
    // With a budget of 0 the block hands back at the jump, so MODE still holds 1 and the counts
    // cover this routine's time-out path alone.
    Block b = c.block(PICK_IN_RANGE, 0);
    EXPECT_EQ(b.next_pc, ENTER_MODE_2);
    EXPECT_EQ(c.cb16(cb::MODE), 1);
    EXPECT_EQ(b.instructions, 6u);
    EXPECT_EQ(b.cycles, 72);
}

}  // namespace
